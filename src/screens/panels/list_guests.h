// The guest list `d_visitor`: the guests inside the resort (the default
// tab) and the special guests inside, eight to a page. A row shows the
// guest's picture, name, mood, money, rest sign and thought bubble and up to
// two buildings it is tied to; the player jumps to the guest or to one of
// the buildings.
#pragma once

#include <string>

#include "screens/panels/paged_list.h"

namespace pq {

class Balon_272;
class Booth;
class Visitor;

// A guest row `note_visitor`.
class GuestRow : public ObjectRow<Visitor> {
 public:
  explicit GuestRow(const std::string& instanceName);
  Booth* booth1() const;
  Booth* booth2() const;

  void hiding() override;
  void updateData() override;

  Clip* pic = nullptr;
  Clip* mood = nullptr;
  TextField* nama_t = nullptr;
  TextField* money_t = nullptr;
  Clip* act = nullptr;
  Balon_272* balon = nullptr;
  Clip* booth1_pic = nullptr;
  Clip* booth2_pic = nullptr;

 private:
  Value booth1_, booth2_;
};

class GuestList : public PagedList {
 public:
  GuestList();
  GuestRow* row(int i) const { return static_cast<GuestRow*>(rows_.at(i)); }
  int _sum_subfile = 0;
  void catchData() override;
  void callDefault() override;
  void gotoPlace(Booth* building);

 protected:
  void buildRows() override;
  Value sourceOf(const std::string& jenis) const override;
  Point hoverOffset() const override { return {5, 6}; }
  TabFeedback tabFeedback() const override { return {true, 0.5, 0.5, false, true}; }
  bool rowClicked(const std::string& n, DisplayObject& target, ListRow* row) override;
  bool rowHovered(const std::string& n, DisplayObject* target, ListRow* row) override;
};

}  // namespace pq

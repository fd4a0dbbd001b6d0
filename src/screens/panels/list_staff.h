// The staff list `d_employee`: the janitor's rooms (the default tab), each
// upgraded or destroyed from its row, and all janitors, each promoted or
// fired from its row; any row leads to its object on the map. The two tabs
// show two sets of eight rows, one set at a time; after a destroy or a fire
// the list starts again from page 1.
#pragma once

#include <string>

#include "screens/panels/list_row_parts.h"
#include "screens/panels/paged_list.h"

namespace pq {

class JanitorRoom;
class Janitor;

// A janitor's-room row `note_janitorRoom`.
class JanitorRoomRow : public ObjectRow<JanitorRoom> {
 public:
  explicit JanitorRoomRow(const std::string& instanceName);
  std::string desc_up;

  void init() override;
  void updateData() override;

  Clip* pic = nullptr;
  TextField* nama_t = nullptr;
  TextField* emp_t = nullptr;
  DisplayObject* star[3] = {};
  Button* btn_upgrade = nullptr;
  Button* btn_destroy = nullptr;
};

// A janitor row `note_employee`.
class JanitorRow : public ObjectRow<Janitor> {
 public:
  explicit JanitorRow(const std::string& instanceName);
  static constexpr double STAMINA_FULL = 50;
  std::string smiley;
  bool rest = false, tired = false;

  void init() override;
  void updateData() override;

  Clip* mood = nullptr;
  Clip* act = nullptr;
  RowBar* bar_stamina = nullptr;
  TextField* nama_t = nullptr;
  TextField* promote_t = nullptr;
  Button* btn_promote = nullptr;
  Button* btn_fire = nullptr;
  DisplayObject* star[3] = {};
};

class StaffList : public PagedList {
 public:
  StaffList();
  JanitorRoomRow* roomRow(int i) const { return static_cast<JanitorRoomRow*>(rows_.at(i)); }
  JanitorRow* janitorRow(int i) const { return janitorRows_.at(i); }

  void upgradeTarget(JanitorRoomRow* row);
  void promoteTarget(JanitorRow* row);
  void destroyTarget(ListRow* row);

 protected:
  void buildRows() override;
  std::vector<ListRow*> pageRows() const override;
  std::vector<ListRow*> otherRows() const override;
  Value sourceOf(const std::string& jenis) const override;
  TabFeedback tabFeedback() const override { return {true, 0.5, 0.5, false, true}; }
  bool rowClicked(const std::string& n, DisplayObject& target, ListRow* row) override;
  bool rowHovered(const std::string& n, DisplayObject* target, ListRow* row) override;

 private:
  std::vector<JanitorRow*> janitorRows_;
};

// A face's display name ("VERY HAPPY") from a catalogue row's `smiley`
// table, or the catalogue's own when the row has none.
std::string faceName(const Value& ref, const std::string& face);

}  // namespace pq

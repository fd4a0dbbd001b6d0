// The building row `Note_booth` of the room and facility lists: the
// building's picture (a click goes to it), kind, display name (edited in
// place), yesterday's and today's income, experience bar, level stars, and
// its upgrade and destroy buttons with the in-use and under-construction
// signs. A stand (`kecuali`) shows no upgrade, stars or experience.
#pragma once

#include <string>

#include "screens/panels/list_row_parts.h"
#include "screens/panels/paged_list.h"

namespace pq {

class Booth;
class BoothRow;

// The list that holds the row whose name is being edited.
struct NameEditHost {
  BoothRow* onfocus = nullptr;
};

class BoothRow : public ListRow {
 public:
  BoothRow(const std::string& instanceName, NameEditHost& host);
  static constexpr double W = 516, H = 44;
  static constexpr double EXP_FULL = 25;  // the experience bar, drawn twice as wide

  bool kecuali = false;
  Booth* dataOb() const;

  void init() override;
  void isi(const Value& entry) override;
  void hiding() override;
  void updateData() override;
  void onEdit();
  void defaultOnEdit();
  bool editing() const { return editing_; }
  void addRP_khususGantiNama(const std::string& kind);

  Clip* pic = nullptr;
  TextField* tag_t = nullptr;
  TextField* name_t = nullptr;
  TextField* lastDayIncome_t = nullptr;
  TextField* todayIncome_t = nullptr;
  RowBar* bar_exp = nullptr;
  DisplayObject* bg_exp = nullptr;
  DisplayObject* star[3] = {};
  DisplayObject* star_back = nullptr;
  Button* btn_upgrade = nullptr;
  DisplayObject* bg_upgrade = nullptr;
  Button* btn_destroy = nullptr;
  DisplayObject* visitor = nullptr;
  DisplayObject* onbuild = nullptr;
  Button* onbutt = nullptr;

 private:
  void nameLook(bool edit);
  NameEditHost& host_;
  DisplayObject* editWell_ = nullptr;
  bool editing_ = false;
};

}  // namespace pq

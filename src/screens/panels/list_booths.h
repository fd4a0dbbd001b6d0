// The room list `d_room` (cottages and lodges on two tabs) and the facility
// list `d_facility` (every facility and stand on one tab): building rows
// that rename, upgrade, destroy and go to their building. After an upgrade
// and a demolition the top bar's upgrade badge of the group is tested again.
#pragma once

#include <string>

#include "screens/panels/list_booth_row.h"

namespace pq {

class BoothList : public PagedList, public NameEditHost {
 public:
  // "Room" (the room list) or "Facility" (the facility list).
  explicit BoothList(const std::string& group);
  const std::string& group() const { return group_; }
  BoothRow* row(int i) const { return static_cast<BoothRow*>(rows_.at(i)); }

  void upgradeTarget(BoothRow* row);
  void destroyTarget(BoothRow* row);

 protected:
  void buildRows() override;
  Point hoverOffset() const override { return {2, 0}; }
  TabFeedback tabFeedback() const override;
  void commitEdit() override;
  bool rowClicked(const std::string& n, DisplayObject& target, ListRow* row) override;
  bool rowHovered(const std::string& n, DisplayObject* target, ListRow* row) override;

 private:
  std::string group_;
};

}  // namespace pq

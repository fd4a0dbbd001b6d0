/*
 * Turns the paged list into a list of buildings, where the group string picks the title, the tabs
 * and the badge to recheck. Clicks arrive in rowClicked with the name of the part hit and lead to
 * renaming, upgrading, destroying or going to the building. The list is itself the host of name
 * edits, so its rows share one onfocus and at most one name is registered as being edited.
 */
#include "screens/panels/list_booths.h"

#include "app/application.h"
#include "art/list_art.h"
#include "pack/instance/booths/booth.h"

namespace pq {

using namespace art::lists;

namespace {

std::vector<ListTabDef> tabsOf(const std::string& group) {
  if (group == "Room") return {{"tab_cottage", "COTTAGES", "Cottage"}, {"tab_lodge", "LODGES", "Lodge"}};
  return {{"tab_facility", "FACILITIES", "Facility"}};
}

}  // namespace

BoothList::BoothList(const std::string& group)
    : PagedList(group == "Room" ? "d_room" : "d_facility", group == "Room" ? "ROOMS" : "FACILITIES", 6,
                tabsOf(group)),
      group_(group) {}

void BoothList::buildRows() {
  // Rows lie 44 + 2 = 46 apart, so the third starts at ROWS_Y + 92.
  for (int i = 0; i < pageSize(); ++i)
    addRow(std::make_shared<BoothRow>("note_" + std::to_string(i + 1), *this), ROWS_X,
           ROWS_Y + i * (BoothRow::H + 2));
}

TabFeedback BoothList::tabFeedback() const {
  if (group_ != "Room") return {};
  return {true, 0.75, 0.25, true, false};
}

void BoothList::commitEdit() {
  if (onfocus) onfocus->defaultOnEdit();
}

void BoothList::upgradeTarget(BoothRow* row) {
  Booth* b = row ? row->dataOb() : nullptr;
  // A refused upgrade returns false and leaves both the row and the badge untouched.
  if (!b || !b->upgrade()) return;
  row->updateData();
  if (main) main->navigator1->checkMoreUpgrade(group_);
}

void BoothList::destroyTarget(BoothRow* row) {
  Booth* b = row ? row->dataOb() : nullptr;
  if (!b) return;
  // Read before destroy, because the building must not be used afterwards. The badge needs a new
  // test only if this building could be upgraded.
  const bool badge = b->canUpgrade;
  Application* m = main;
  b->destroy();
  // The badge is tested once the building is gone.
  if (badge && m) m->navigator1->checkMoreUpgrade(group_);
  catchData_update();
}

bool BoothList::rowClicked(const std::string& n, DisplayObject&, ListRow* r) {
  auto* row = dynamic_cast<BoothRow*>(r);
  if (!row) return false;
  if (n == "name_t") {
    // A click on the name already being edited changes nothing, so the typed text and caret
    // survive. For another row, the open edit is stored first, while onfocus still points to it.
    if (row != onfocus && row->dataOb()) {
      if (onfocus) onfocus->defaultOnEdit();
      row->onEdit();
    }
    return true;
  }
  if (n == "btn_upgrade") {
    upgradeTarget(row);
    row->gelip()->showing();
  } else if (n == "btn_destroy") {
    playSound("destroy1");
    destroyTarget(row);
  } else if (n == "pic" || n == "onbutt" || n == "btn") {
    playSound("zip");
    gotoTarget(row);
  } else {
    return false;
  }
  return true;
}

bool BoothList::rowHovered(const std::string& n, DisplayObject*, ListRow* r) {
  auto* row = dynamic_cast<BoothRow*>(r);
  if (!row) return false;
  if (n == "bar_exp" || n == "bg_exp") {
    // updateData hides the bar for stands alone, so its visibility tells the two tips apart; the
    // track behind it still reacts to the mouse.
    showTip(row->bar_exp->visible ? "Experience" : "Don't have experience");
    return true;
  }
  if (n == "pic" || n == "onbutt" || n == "btn") {
    hoverRow(row, "Click to go to target");
    return true;
  }
  box_over->hiding();
  Booth* b = row->dataOb();
  if (n == "visitor")
    showTip("On used");
  else if (n == "name_t")
    showTip("Click to change name");
  else if (n == "btn_upgrade" && b)
    showTip("Upgrade: $" + std::to_string(b->up_price));
  else
    showTip("");
  return true;
}

}  // namespace pq

/*
 * Twelve recycled rows show one page of plants, and a destroy or a jump takes the plant back from
 * the clicked row's link. PagedList loads, pages and routes the pointer, and calls in here for the
 * rows and for what a click or hover on them means.
 */
#include "screens/panels/list_plants.h"

#include "app/application.h"
#include "art/list_art.h"
#include "pack/instance/plant.h"
#include "screens/panels/list_row_parts.h"

namespace pq {

using namespace art::lists;
namespace lr = listrow;

PlantRow::PlantRow(const std::string& instanceName) : ListRow(instanceName, W, H) {
  buttonMode = true;
  pic = lr::picture(*this, PlantPictures(), "pic", 28, 22, 1);
  // With the pictures blind to the mouse, a click on them counts for the row itself, whose name
  // rowClicked and rowHovered test.
  pic->mouseEnabled = false;
  jenis_c = lr::picture(*this, PlantLabels(), "jenis_c", 56, 14, 1);
  jenis_c->mouseEnabled = false;
  btn_destroy = lr::button(*this, "btn_destroy", art::Tone::Bad, [](Painter& p) { drawDestroyIcon(p, 14); }, 206, 8);
}

Plant* PlantRow::objek() const { return ob<Plant>(); }

void PlantRow::updateData() {
  Plant* plant = objek();
  if (!plant) return;
  const std::string lbl = plant->REF["lbl"].text();
  if (pic->kind().frameOfLabel(lbl) > 0) pic->gotoAndStop(lbl);
  if (jenis_c->kind().frameOfLabel(lbl) > 0) jenis_c->gotoAndStop(lbl);
}

PlantList::PlantList() : PagedList("d_scenery", "PLANTS", 12, {{"tab_scenery", "PLANTS", "Scenery"}}) {}

void PlantList::buildRows() {
  for (int i = 0; i < pageSize(); ++i)
    addRow(std::make_shared<PlantRow>("note_" + std::to_string(i + 1)), ROWS_X + (i / 6) * (PlantRow::W + 8),
           ROWS_Y + (i % 6) * (PlantRow::H + 2));
}

void PlantList::catchData() {
  PagedList::catchData();
  jumlah_ref = entryCount();
}

void PlantList::destroyTarget(PlantRow* row) {
  Plant* plant = row ? row->objek() : nullptr;
  if (!plant) return;
  plant->destroy();
  // Stays on the current page if it still exists, where catchData would return to page 1. This
  // path does not pass through catchData, so jumlah_ref is counted again here.
  catchData_update();
  jumlah_ref = entryCount();
}

bool PlantList::rowClicked(const std::string& n, DisplayObject&, ListRow* r) {
  auto* row = dynamic_cast<PlantRow*>(r);
  if (!row) return false;
  if (n == "btn_destroy") {
    playSound("destroy2");
    destroyTarget(row);
  } else if (n == row->name) {
    playSound("zip");
    gotoTarget(row);
  }
  return true;
}

bool PlantList::rowHovered(const std::string& n, DisplayObject*, ListRow* row) {
  if (n != row->name) return false;
  hoverRow(row, "Click to go to target");
  return true;
}

}  // namespace pq

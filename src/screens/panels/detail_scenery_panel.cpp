/*
 * Shows one map object, a tile or a plant, in a single panel and lets the player destroy it. setup
 * creates parts for both kinds, and fillPanel switches between them each time an object is shown.
 * A click on the destroy button plays a sound and passes to acceptDestroy, which reads the shown
 * object again and leaves closing the panel to that object.
 */
#include "screens/panels/detail_scenery_panel.h"

#include "app/application.h"
#include "art/build_ui_art.h"
#include "art/detail_panel_art.h"
#include "pack/instance/plant.h"
#include "pack/instance/tile.h"

namespace pq {

using namespace art;

// The tutorial outranks canDestroy, so during it even a free tile reads as locked. The second part
// is independent of the first: after the tutorial, a free unwalkable tile with mainJenis 1 reads
// "Available to destroy..." followed by "Can planted." and "Unwalkable Tile".
std::string tileDescription(const Tile& t, bool endTutorial) {
  std::string d;
  if (!endTutorial)
    d = "\nCan't destroy!\nStill on tutorial.";
  else if (t.canDestroy)
    d = "\n\nAvailable to destroy...";
  else
    d = "Can't destroy!\nThere's another object on that tile.";
  if (t.walkable)
    d += "\n(Walkable Tile)";
  else if (t.REF["mainJenis"].num() == 1)
    d += "\nCan planted.\nUnwalkable Tile";
  else
    d += "\n(Unwalkable Tile)";
  return d;
}

SceneryPanel::SceneryPanel() : DetailPanel("DB_object2", SceneryPanelArt(), 625, 400) {}

void SceneryPanel::setup() {
  addTitleAndClose(DB2_W);
  picture(ObjectKindBadge(), "icon_ob", 24, 22);
  // Both pictures occupy the same spot, so fillPanel must keep exactly one of them visible.
  picture(PropertyPictures(), "pic_tile", 58, 81);
  picture(PropertyPictures(), "pic_plant", 58, 81);
  text("desc_t", bodyStyle(10.5, 0x5A3D22), 106, 48, 96, 74);
  TextStyle d2 = bodyStyle(9.5, 0x8A6A45);
  d2.italic = true;
  text("desc2_t", d2, 18, 128, DB2_W - 36, 26);
  addButton("btn_destroy", "DESTROY", DB2_W / 2 - 52, 158, 96, 28, Tone::Bad, 14);
}

bool SceneryPanel::shows(MapObject& ob) const {
  return dynamic_cast<Tile*>(&ob) || dynamic_cast<Plant*>(&ob);
}

void SceneryPanel::fillPanel(MapObject& ob) {
  textNamed("title_t")->setText(ob.REF["nama"].text());
  const std::string lbl = ob.REF["lbl"].text();
  Clip* tile = clipNamed("pic_tile");
  Clip* plant = clipNamed("pic_plant");
  DisplayObject* destroy = getChildByName("btn_destroy");
  // The else branch treats anything that is not a tile as a plant, which holds because shows
  // admits just these two types.
  if (auto* t = dynamic_cast<Tile*>(&ob)) {
    showFrame(clipNamed("icon_ob"), "Tile");
    showFrame(tile, lbl);
    tile->visible = true;
    plant->visible = false;
    const bool end = main->endTutorial;
    setPartEnabled(destroy, end && t->canDestroy);
    textNamed("desc_t")->setText(tileDescription(*t, end));
    // Cleared because the field would otherwise keep the text of a plant shown before.
    textNamed("desc2_t")->setText("");
  } else {
    showFrame(clipNamed("icon_ob"), "Scenery");
    showFrame(plant, lbl);
    tile->visible = false;
    plant->visible = true;
    textNamed("desc_t")->setText("To make your visitors more comfortable by decorating your own plants.");
    textNamed("desc2_t")->setText("(Somehow, it can increase your popularity + research points)");
    // A plant has no condition, but the button is shared and may still be disabled from a tile.
    setPartEnabled(destroy, true);
  }
}

void SceneryPanel::acceptDestroy() {
  MapObject* ob = shown_.get();
  if (!ob) return;
  // The object closes the panel: a plant at once, a tile through the path
  // recompute it may start.
  ob->destroy(false, true);
}

void SceneryPanel::closeByGame() {
  if (main) main->DB_object2_active(false);
}

void SceneryPanel::clicked(const std::string& n, DisplayObject&) {
  if (n == "btn_close") {
    playSound("click3");
    closeByGame();
  } else if (n == "btn_destroy") {
    MapObject* ob = shown_.get();
    if (!ob) return;
    playSound(dynamic_cast<Tile*>(ob) ? "pop1" : "destroy2");
    acceptDestroy();
  }
}

}  // namespace pq

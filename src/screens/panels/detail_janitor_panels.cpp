/*
 * Drives the panel of a single janitor and that of a janitor room, whose fold-out list has a slot
 * for each level of the room. For the room, updateData() refreshes the texts and buttons and ends
 * in showData(), which rebuilds the list through isi() and then places the panel again. Clicks and
 * hovers inside the list arrive at the panel with their target, from which the row is found.
 * hideList keeps the fold state between refreshes, so hiring or firing leaves an open list open.
 */
#include "screens/panels/detail_janitor_panels.h"

#include <algorithm>

#include "app/application.h"
#include "art/detail_panel_art.h"
#include "art/guest_art.h"
#include "art/warning_destroy_art.h"
#include "pack/instance/booths/booth_kinds.h"
#include "pack/instance/janitor.h"

namespace pq {

using namespace art;

// Entries that are not a Janitor are skipped, so the result can be shorter than myJanitor; the
// order is kept. The counter and the list both use this function and therefore agree.
std::vector<Janitor*> roomJanitors(const JanitorRoom& room) {
  std::vector<Janitor*> out;
  for (MapJanitor* m : room.myJanitor)
    if (auto* j = dynamic_cast<Janitor*>(m)) out.push_back(j);
  return out;
}

// ---- DB_object3 ---------------------------------------------------------------------

JanitorPanel::JanitorPanel() : DetailPanel("DB_object3", JanitorPanelArt(), 625, 400) {}

void JanitorPanel::setup() {
  addTitleAndClose(DB3_W);
  picture(JanitorPortrait(), "pic", 58, 126);
  picture(BalloonClip(), "balon", 90, 116);
  picture(MoodFaceClip(), "mood", 124, 74, 2);
  addStars(158, 74, 16, 6.5);
  addShape(
      [this](Painter& p) {
        // Looked up at paint time, so updateData() only has to invalidate the bar. A moodPersen of
        // 60 draws 30 of the 50 available, higher values stop at 50, and no janitor gives 0.
        Janitor* j = shown_.as<Janitor>();
        drawBarFill(p, j ? std::min(50.0, j->moodPersen * 0.5) : 0, 8, 0x4FB8E0);
      },
      108, 114, "bar_stamina");
  text("desc_t", bodyStyle(10.5, 0x5A3D22), 20, 141, DB3_W - 40, 30);
  addButton("btn_promote", "PROMOTE", 18, 180, 90, 26, Tone::Good, 13);
  addButton("btn_fire", "FIRE", 116, 180, 80, 26, Tone::Bad, 13);
}

bool JanitorPanel::shows(MapObject& ob) const { return dynamic_cast<Janitor*>(&ob) != nullptr; }

void JanitorPanel::fillPanel(MapObject& ob) {
  textNamed("title_t")->setText(dynamic_cast<Janitor&>(ob).nama_tampil);
  updateData();
}

void JanitorPanel::updateData() {
  Janitor* j = shown_.as<Janitor>();
  if (!j) return;
  showFrame(clipNamed("mood"), j->smiley_fix);
  Clip* balon = clipNamed("balon");
  balon->visible = j->bubu || j->istirahat;
  if (balon->visible) showFrame(balon, "sleepy");
  if (auto* bar = dynamic_cast<Shape*>(getChildByName("bar_stamina"))) bar->invalidate();
  setPartEnabled(getChildByName("btn_fire"), j->canDestroy);
  // Asked once, so that the button and the line below it cannot disagree.
  const bool can = j->canUpgrade();
  setPartEnabled(getChildByName("btn_promote"), can);
  std::string line;
  // At level 3 the line stays empty, as there is no further promotion to price or refuse.
  if (j->level_ < 3) line = can ? "\nPromote price: " + dollars(j->up_price) : "\nCan't promote now...";
  showStars(*this, j->level_);
  textNamed("desc_t")->setText("Help you to clean your resort.\n" + line);
}

void JanitorPanel::acceptPromote() {
  Janitor* j = shown_.as<Janitor>();
  // promote() returning false leaves the panel as it was.
  if (j && j->promote()) updateData();
}

void JanitorPanel::acceptDestroy() {
  // The janitor is kept before the panel lets go of it.
  Janitor* j = shown_.as<Janitor>();
  Application* m = main;
  // Letting go comes before destroy(), while the janitor is still on the map and its marker and
  // tint can be taken off. The link is then already empty when the game closes the panel below.
  removeSelectObject();
  if (j) j->destroy();
  if (m) m->DB_object3_active(false);
}

void JanitorPanel::closeByGame() {
  if (main) main->DB_object3_active(false);
}

void JanitorPanel::clicked(const std::string& n, DisplayObject&) {
  if (n == "btn_close") {
    playSound("click3");
    closeByGame();
  } else if (n == "btn_fire") {
    playSound("fired");
    acceptDestroy();
  } else if (n == "btn_promote") {
    acceptPromote();
  }
}

// ---- DB_object5 ---------------------------------------------------------------------

JanitorRoomPanel::JanitorRoomPanel() : DetailPanel("DB_object5", JanitorRoomPanelArt(), 600, 400) {}

void JanitorRoomPanel::setup() {
  // The list parts and rows are added before the title, texts and buttons, so those lie above the
  // list in the drawing order.
  auto strip = std::make_shared<Shape>([](Painter& p) { drawListStrip(p); });
  strip->name = "part1";
  strip->y = LIST_Y;
  strip->mouseEnabled = false;
  addChild(strip);
  addShape([](Painter& p) { drawListEdge(p); }, 0, LIST_Y, "part2");
  addShape([](Painter& p) { drawDownMark(p); }, DB5_W / 2, LIST_Y + 6, "_down");
  // Each slot gets two rows, one for an employed janitor and one for hiring; isi() shows at most
  // one of the pair.
  for (int i = 0; i < 3; ++i) {
    jan_[static_cast<size_t>(i)] = std::make_shared<RoomJanitorRow>("jan" + std::to_string(i + 1));
    addJan_[static_cast<size_t>(i)] = std::make_shared<RoomHireRow>("addJan" + std::to_string(i + 1));
    for (DisplayObject* r : {static_cast<DisplayObject*>(jan_[static_cast<size_t>(i)].get()),
                             static_cast<DisplayObject*>(addJan_[static_cast<size_t>(i)].get())})
      r->x = (DB5_W - JAN_ROW_W) / 2;
    addChild(jan_[static_cast<size_t>(i)]);
    addChild(addJan_[static_cast<size_t>(i)]);
  }

  addTitleAndClose(DB5_W);
  picture(DestroyBoothIcons(), "icon_booth", 58, 81);
  addStars(40, 127, 18, 7);
  text("level_t", titleStyle(15, 0x6A4420), 108, 46, 110, 20);
  text("area_t", numberStyle(11, 0x4A3520), 140, 66, 80, 14);
  text("janitor_t", numberStyle(10, 0x4A3520), 108, 86, 120, 14);
  text("upgrade_t", titleStyle(12, shade(ACCENT, -0.3)), 108, 104, 110, 16);
  text("desc_t", bodyStyle(10, 0x5A3D22), 20, 141, DB5_W - 40, 32);
  // SHOW and HIDE share one place, and showData() makes exactly one of them visible.
  addButton("btn_show", "SHOW", 166, 122, 56, 20, Tone::Wood, 11);
  addButton("btn_hide", "HIDE", 166, 122, 56, 20, Tone::Wood, 11);
  addButton("btn_upgrade", "UPGRADE", 14, 178, 74, 24, Tone::Good, 12);
  addButton("btn_rotate", "ROTATE", 92, 178, 64, 24, Tone::Sea, 12);
  addButton("btn_destroy", "DESTROY", 160, 178, 66, 24, Tone::Bad, 12);
}

void JanitorRoomPanel::init(Application& m, bool flag) {
  // The list starts folded in each new game; the flag is set before the base init so that nothing
  // run from there sees an old value.
  hideList = true;
  DetailPanel::init(m, flag);
  for (int i = 0; i < 3; ++i) {
    jan(i).init();
    addJan(i).init();
  }
}

void JanitorRoomPanel::removingAll() {
  // The rows are released before the panel itself, the reverse of the order in init().
  for (int i = 0; i < 3; ++i) jan(i).removingAll();
  DetailPanel::removingAll();
}

bool JanitorRoomPanel::shows(MapObject& ob) const {
  auto* r = dynamic_cast<JanitorRoom*>(&ob);
  return r && r->builded;
}

void JanitorRoomPanel::fillPanel(MapObject& ob) {
  auto& r = dynamic_cast<JanitorRoom&>(ob);
  textNamed("title_t")->setText(r.nama_tampil);
  showFrame(clipNamed("icon_booth"), r.jenis);
  updateData();
  // Needed for hovered(), which shows the balloon for the rows' pictures and promote buttons.
  listenHover();
}

void JanitorRoomPanel::updateData() {
  auto* r = shown_.as<JanitorRoom>();
  if (!r) return;
  // Comes before canDestroy and canUpgrade are read, so that changes it makes to them show on the
  // buttons.
  r->checkForUpgrade(2);
  setPartEnabled(getChildByName("btn_destroy"), r->canDestroy);
  setPartEnabled(getChildByName("btn_upgrade"), r->canUpgrade);
  textNamed("level_t")->setText("LEVEL. " + std::to_string(r->level_));
  textNamed("area_t")->setText(numText(r->areaRangeX) + " x " + numText(r->areaRangeY));
  // The level is also the number of places: a level 2 room with one janitor reads "1/2".
  textNamed("janitor_t")
      ->setText("JANITOR(S) : " + std::to_string(roomJanitors(*r).size()) + "/" + std::to_string(r->level_));
  showStars(*this, r->level_);
  TextField* up = textNamed("upgrade_t");
  if (r->level_ < 3) {
    textNamed("desc_t")->setText(
        "Expand this room area and get more available janitor(s) by upgrade this room.");
    up->setText("Price:" + dollars(r->up_price));
    up->visible = true;
  } else {
    textNamed("desc_t")->setText("Upgrade is MAX.");
    up->visible = false;
  }
  // The list is rebuilt on every refresh because hiring, firing or an upgrade changes which rows
  // belong in it.
  showData();
}

void JanitorRoomPanel::showData() {
  getChildByName("btn_show")->visible = hideList;
  getChildByName("_down")->visible = hideList;
  getChildByName("btn_hide")->visible = !hideList;
  isi(!hideList);
  // Must follow isi(), which changes how far the panel reaches down; the clamp to the play area
  // then works with the new extent.
  positioning();
}

void JanitorRoomPanel::layList(double height) {
  DisplayObject* part1 = getChildByName("part1");
  // The strip is stretched by its scale, so height is a factor on its drawn height. The edge below
  // is set 1 higher than the strip's end, which makes the two overlap without a gap.
  part1->scaleY = height;
  DisplayObject* part2 = getChildByName("part2");
  part2->y = part1->y + height - 1;
  getChildByName("_down")->y = part2->y + 6;
  // Presses anywhere on the panel and its list reach the panel (a drag).
  hitArea = Rect{0, 0, DB5_W, part2->y + LIST_EDGE_H};
}

void JanitorRoomPanel::isi(bool show) {
  auto* r = shown_.as<JanitorRoom>();
  // All six rows are hidden first, so a slot that is no longer used cannot keep an old row on
  // screen.
  for (int i = 0; i < 3; ++i) {
    jan(i).hiding();
    addJan(i).hiding();
  }
  if (!show || !r) {
    // Folded, or without a room, the strip shrinks to a height of 1 and the edge sits right at
    // LIST_Y.
    layList(1);
    return;
  }
  const std::vector<Janitor*> js = roomJanitors(*r);
  const uint32_t c = static_cast<uint32_t>(js.size());
  const double h = JAN_ROW_H;
  for (uint32_t i = 0; i < 3; ++i) {
    const double rowY = LIST_Y + i * h;
    // Filled slots come first, then free ones up to the level. With level 2 and one janitor, slot
    // 0 shows the janitor, slot 1 the hire row, and slot 2 stays hidden.
    if (i < r->level_ && i < c) {
      jan(static_cast<int>(i)).isi(js[i], i);
      jan(static_cast<int>(i)).y = rowY;
    } else if (i < r->level_) {
      addJan(static_cast<int>(i)).isi(*r, i, c);
      addJan(static_cast<int>(i)).y = rowY;
    }
  }
  layList(r->level_ * h);
}

void JanitorRoomPanel::callShowList() {
  hideList = false;
  showData();
}

void JanitorRoomPanel::callHideList() {
  hideList = true;
  showData();
}

void JanitorRoomPanel::addJanitor() {
  auto* r = shown_.as<JanitorRoom>();
  // A refused hire returns false and the list is not rebuilt.
  if (r && r->addJanitorExt(true)) updateData();
}

void JanitorRoomPanel::acceptFire(RoomJanitorRow& row) {
  // The refresh comes after destroy(), so the rows and the counter are built from the room's list
  // as the dismissal leaves it. An empty row causes only the refresh.
  if (Janitor* j = row.janitor()) j->destroy();
  updateData();
}

void JanitorRoomPanel::acceptPromote(RoomJanitorRow& row) {
  Janitor* j = row.janitor();
  if (!j || !j->promote()) return;
  // Only this row is refreshed, as a promotion changes neither the number of janitors nor the
  // room.
  row.updateData();
  if (!main) return;
  // The pointer may still rest on the promote button, so an open balloon gets the price of the
  // next promotion, or is hidden when no further one is possible.
  if (j->canUpgrade()) {
    if (main->balonD->isVisible()) main->balonD->isi(dollars(j->up_price));
  } else {
    main->balonD->hiding();
  }
}

void JanitorRoomPanel::acceptUpgrade() {
  auto* r = shown_.as<JanitorRoom>();
  if (r && r->upgrade()) updateData();
}

void JanitorRoomPanel::acceptDestroy() {
  // The panel is not closed here: once the room has left the map, the link yields null and
  // advanceFrame() asks the game to close it.
  if (auto* r = shown_.as<JanitorRoom>()) r->destroy(true);
}

void JanitorRoomPanel::acceptRotate() {
  if (auto* r = shown_.as<JanitorRoom>()) r->acceptRotate();
}

void JanitorRoomPanel::closeByGame() {
  if (main) main->DB_object5_active(false);
}

void JanitorRoomPanel::clicked(const std::string& n, DisplayObject& target) {
  if (n == "btn_close") {
    playSound("click3");
    closeByGame();
  } else if (n == "btn_destroy") {
    playSound("destroy1");
    acceptDestroy();
  } else if (n == "btn_upgrade") {
    acceptUpgrade();
  } else if (n == "btn_rotate") {
    playSound("click2");
    acceptRotate();
  } else if (n == "btn_show") {
    playSound("click2");
    callShowList();
  } else if (n == "btn_hide") {
    playSound("click2");
    callHideList();
  } else if (n == "btn_janitor") {
    // It does not matter which hire row was pressed, since hiring goes through the room; the test
    // only makes sure that the press came from such a row.
    if (roomHireRowOf(&target)) addJanitor();
  } else if (n == "btn_fire") {
    // The rows use the same button names, so the target and not the name tells which janitor is
    // meant.
    if (RoomJanitorRow* row = roomJanitorRowOf(&target)) {
      playSound("fired");
      acceptFire(*row);
    }
  } else if (n == "btn_promote") {
    if (RoomJanitorRow* row = roomJanitorRowOf(&target)) acceptPromote(*row);
  }
}

void JanitorRoomPanel::hovered(const std::string& n, DisplayObject* target) {
  if (!main) return;
  // A null target, an object outside the rows or a row without a janitor all leave j null, and the
  // balloon is then hidden.
  RoomJanitorRow* row = target ? roomJanitorRowOf(target) : nullptr;
  Janitor* j = row ? row->janitor() : nullptr;
  if (j && n == "btn_promote")
    main->balonD->isi(dollars(j->up_price));
  else if (j && n == "pic")
    main->balonD->isi(row->descOn);
  else
    main->balonD->hiding();
}

}  // namespace pq

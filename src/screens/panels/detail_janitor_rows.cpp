/*
 * Builds the two kinds of row in a janitor room's list and fills them from live game objects. Each
 * constructor creates its named child parts once and leaves the row invisible; isi stores the
 * slot, refreshes the parts and then shows the row. Later refreshes find the parts by name, so the
 * names given in a constructor must match those used by updateData. The two lookup functions at
 * the end lead from a clicked child back to its row.
 */
#include "screens/panels/detail_janitor_rows.h"

#include <algorithm>

#include "art/detail_panel_art.h"
#include "art/ui_art.h"
#include "pack/instance/booths/booth_kinds.h"
#include "pack/instance/janitor.h"

namespace pq {

using namespace art;

namespace {

std::shared_ptr<Button> rowButton(const std::string& n, const std::string& label, double w, Tone tone,
                                  std::function<void(Painter&)> icon = {}) {
  ButtonStyle st;
  st.tone = tone;
  st.fontSize = 10.5;
  st.icon = std::move(icon);
  return std::make_shared<Button>(n, label, w, 22, st);
}

void upArrow(Painter& p) {
  p.polygon({{0, -7}, {6, 0}, {2.4, 0}, {2.4, 6}, {-2.4, 6}, {-2.4, 0}, {-6, 0}});
  p.fill(0xFFFFFF, 1, true);
  p.stroke(0x2E6A2A, 1.2);
}

// A part of a row that ignores the mouse.
template <class T>
T* quietPart(Sprite& row, std::shared_ptr<T> part, const std::string& n, double x, double y) {
  // The returned pointer does not own the part; the row keeps it alive as its child.
  part->name = n;
  part->x = x;
  part->y = y;
  part->mouseEnabled = false;
  row.addChild(part);
  return part.get();
}

// Starts at the child itself and climbs through its parents to the first object of the wanted
// type. A null child skips the loop and gives null.
template <class Row>
Row* rowOf(DisplayObject* child) {
  for (DisplayObject* o = child; o; o = o->parent())
    if (auto* r = dynamic_cast<Row*>(o)) return r;
  return nullptr;
}

}  // namespace

// Prints moodPersen_fix, whereas the row's bar is scaled from moodPersen.
std::string janitorStaminaText(const Janitor& j) {
  return "stamina " + numText(j.moodPersen_fix) + "% (" + j.smiley + ")";
}

// ---- Janitor row ------------------------------------------------------------------

RoomJanitorRow::RoomJanitorRow(const std::string& instanceName) {
  name = instanceName;
  mouseEnabled = false;
  addChild(std::make_shared<Shape>([](Painter& p) { drawJanitorRow(p); }));
  auto pic = makeClip(JanitorHeadIcon(), "pic");
  pic->x = 20;
  pic->y = 17;
  pic->mouseChildren = false;
  addChild(pic);
  quietPart(*this, makeText(bodyStyle(10.5, 0x4A3520), 96, 14), "name_t", 36, 3);
  for (int i = 0; i < 3; ++i)
    quietPart(*this, std::make_shared<Shape>([](Painter& p) { drawStar(p, 0, 0, 4.6); }),
              "star" + std::to_string(i + 1), 42 + i * 12, 25);
  // The painter reads barW_ each time it draws, so a new width shows only after the shape is
  // invalidated.
  quietPart(*this, std::make_shared<Shape>([this](Painter& p) { drawBarFill(p, barW_, 6, 0x4FB8E0); }),
            "bar_stamina", 80, 21);
  auto promote = rowButton("btn_promote", "", 30, Tone::Good, upArrow);
  promote->x = 140;
  promote->y = 6;
  addChild(promote);
  auto fire = rowButton("btn_fire", "FIRE", 40, Tone::Bad);
  fire->x = 176;
  fire->y = 6;
  addChild(fire);
  visible = false;
}

void RoomJanitorRow::init() {
  objek.reset();
  descOn.clear();
  visible = false;
}

// Expects a real janitor, because updateData leaves all parts as they were when the link is empty.
// The link is set first, since updateData reads the janitor back through it.
void RoomJanitorRow::isi(Janitor* janitor, uint32_t slot) {
  nom = slot;
  objek.set(janitor);
  updateData();
  visible = true;
}

void RoomJanitorRow::updateData() {
  Janitor* j = janitor();
  if (!j) return;
  setPartEnabled(getChildByName("btn_fire"), j->canDestroy);
  setPartEnabled(getChildByName("btn_promote"), j->canUpgrade());
  // A moodPersen of 40 gives 40 * 0.01 * 50 = 20 wide; 100 fills the bar at 50 and larger values
  // are capped there.
  barW_ = std::min(50.0, j->moodPersen * 0.01 * 50);
  if (auto* bar = dynamic_cast<Shape*>(getChildByName("bar_stamina"))) bar->invalidate();
  descOn = janitorStaminaText(*j);
  dynamic_cast<TextField*>(getChildByName("name_t"))->setText(j->nama_tampil);
  showStars(*this, j->level_);
}

Janitor* RoomJanitorRow::janitor() const { return objek.as<Janitor>(); }

void RoomJanitorRow::hiding() { visible = false; }

// Unlike hiding, this also drops the link, so janitor() no longer leads to the old janitor.
void RoomJanitorRow::removingAll() {
  objek.reset();
  visible = false;
}

// ---- Hiring row -------------------------------------------------------------------

RoomHireRow::RoomHireRow(const std::string& instanceName) {
  name = instanceName;
  mouseEnabled = false;
  addChild(std::make_shared<Shape>([](Painter& p) { drawHireRow(p); }));
  quietPart(*this, makeText(bodyStyle(11, 0x4A3520), 128, 16), "price_t", 38, 9);
  auto hire = rowButton("btn_janitor", "HIRE", 46, Tone::Good);
  hire->x = 170;
  hire->y = 6;
  addChild(hire);
  visible = false;
}

void RoomHireRow::init() { visible = false; }

// Slots count from zero. With one janitor in the room, count is 1: the row of slot 1 can be used
// and the row of slot 2 is dimmed. _data must be set before updateData, which takes the price from
// it.
void RoomHireRow::isi(const JanitorRoom& room, uint32_t slot, uint32_t count) {
  _data = slot;
  updateData(room);
  setAutoEnabled(slot == count);
  visible = true;
}

void RoomHireRow::updateData(const JanitorRoom& room) {
  // Price levels count from one, so slot 1 shows the hire_price of level 2.
  dynamic_cast<TextField*>(getChildByName("price_t"))
      ->setText("Add more janitor: " + dollars(room.levelValue("hire_price", _data + 1)));
}

void RoomHireRow::setAutoEnabled(bool on) {
  alpha = on ? 1 : 0.5;
  setPartEnabled(getChildByName("btn_janitor"), on, 0.5);
}

void RoomHireRow::hiding() { visible = false; }

RoomJanitorRow* roomJanitorRowOf(DisplayObject* child) { return rowOf<RoomJanitorRow>(child); }
RoomHireRow* roomHireRowOf(DisplayObject* child) { return rowOf<RoomHireRow>(child); }

}  // namespace pq

/*
 * Two sets of rows share the same places, one for rooms and one for janitors, and _jenis decides
 * which set PagedList fills and which it hides. A filled row reads its object in updateData, and
 * the buttons act on that object through the row. An upgrade or a promotion refreshes just its
 * row, while a destroy or a fire reloads the list because the entries themselves change. Clicks
 * and hovers are told apart by the row's class and the name of the part under the pointer.
 */
#include "screens/panels/list_staff.h"

#include <algorithm>

#include "app/application.h"
#include "art/list_art.h"
#include "pack/catalogue.h"
#include "pack/instance/booths/booth_kinds.h"
#include "pack/instance/janitor.h"
#include "screens/panels/list_row_parts.h"

namespace pq {

using namespace art::lists;
namespace lr = listrow;

// The row's own name wins when it is text; otherwise the name comes from the `Smiley` table of the
// catalogue, so a kind need not carry names for its faces.
std::string faceName(const Value& ref, const std::string& face) {
  const Value& own = ref["smiley"][face]["nama"];
  if (own.isText()) return own.text();
  return serbi().dataOb["Smiley"][face]["nama"].text();
}

namespace {

TextStyle rowName() {
  TextStyle s = art::bodyStyle(12, 0x4A3520);
  return s;
}

}  // namespace

// ---- A janitor's-room row ----------------------------------------------------------

JanitorRoomRow::JanitorRoomRow(const std::string& instanceName) : ObjectRow(instanceName) {
  buttonMode = true;
  pic = lr::picture(*this, JanitorRoomPictures(), "pic", 24, 16, 0.9);
  nama_t = lr::text(*this, "nama_t", rowName(), 50, 7, 170, 18);
  lr::shape(*this, [](Painter& p) { drawStarBack(p); }, 250, 16);
  lr::stars(*this, star, 236, 16);
  // Built here and not with lr::shape's defaults, which would make it blind to the mouse:
  // rowHovered explains this sign under the name `clip_emp`. The hit area is a 20 by 18 box
  // centred on the sign.
  auto sign = std::make_shared<Shape>([](Painter& p) { drawStaffSign(p); });
  sign->name = "clip_emp";
  sign->x = 300;
  sign->y = 16;
  sign->hitArea = Rect{-10, -9, 20, 18};
  addChild(sign);
  TextStyle emp = art::numberStyle(12, 0x2A6A7A);
  emp.bold = true;
  emp_t = lr::text(*this, "emp_t", emp, 314, 8, 50, 18);
  btn_upgrade = lr::button(*this, "btn_upgrade", art::Tone::Good, [](Painter& p) { drawUpgradeIcon(p, 13); }, 420,
                           3, 34, 26);
  btn_destroy = lr::button(*this, "btn_destroy", art::Tone::Bad, [](Painter& p) { drawDestroyIcon(p, 13); }, 462,
                           3, 34, 26);
}


// The upgrade tip is kept as text between updates, so a reset must drop it along with the base
// row's state.
void JanitorRoomRow::init() {
  ListRow::init();
  desc_up.clear();
}

void JanitorRoomRow::updateData() {
  JanitorRoom* room = dataOb();
  if (!room) return;
  nama_t->setText(room->nama_tampil);
  btn_destroy->setEnabled(room->canDestroy, 0.35);
  btn_upgrade->setEnabled(room->canUpgrade, 0.35);
  // The picture has frames for levels 1 to 3 only, so the level is held in that range: 0 would
  // give `level_1` and 5 would give `level_3`. The stars below take the level as it is.
  const std::string frame = "level_" + std::to_string(std::clamp<uint32_t>(room->level_, 1, 3));
  pic->gotoAndStop(frame);
  lr::showStars(star, room->level_);
  // The level doubles as the number of janitors the room can hold: a level 2 room with one janitor
  // reads "1/2".
  emp_t->setText(std::to_string(room->myJanitor.size()) + "/" + std::to_string(room->level_));
  // The tip speaks of the next level, which allows one more janitor: a level 2 room offers "Max
  // hire (3)".
  if (room->level_ < 3)
    desc_up = "$" + std::to_string(room->up_price) + " = Upgrade area (" + std::to_string(room->areaRangeX) + "x" +
              std::to_string(room->areaRangeY) + "), Max hire (" + std::to_string(room->level_ + 1) + ")";
}

// ---- A janitor row --------------------------------------------------------------------

JanitorRow::JanitorRow(const std::string& instanceName) : ObjectRow(instanceName) {
  buttonMode = true;
  auto face = lr::picture(*this, JanitorPicture(), "pic", 20, 16, 0.95);
  // The face must take the mouse, because a click on `pic` jumps to the janitor and a hover on it
  // shows a tip.
  face->mouseEnabled = true;
  mood = lr::picture(*this, MoodFaces(), "mood", 48, 16, 1.05);
  nama_t = lr::text(*this, "nama_t", rowName(), 62, 7, 150, 18);
  lr::shape(*this, [](Painter& p) { drawStarBack(p); }, 250, 16);
  lr::stars(*this, star, 236, 16);
  act = lr::picture(*this, RestSign(), "act", 290, 16);
  lr::shape(*this, [](Painter& p) { drawBarTrack(p, STAMINA_FULL + 2, 10); }, 306, 11);
  auto bar = std::make_shared<RowBar>("bar_stamina", STAMINA_FULL, 1, true);
  bar->mouseEnabled = false;
  bar->x = 307;
  bar->y = 12;
  bar_stamina = bar.get();
  addChild(bar);
  TextStyle price = art::numberStyle(10.5, 0x2E6A2E);
  price.bold = true;
  promote_t = lr::text(*this, "promote_t", price, 344, 9, 92, 16);
  btn_promote = lr::button(*this, "btn_promote", art::Tone::Good, [](Painter& p) { drawUpgradeIcon(p, 13); }, 440,
                           3, 32, 26);
  btn_fire = lr::button(*this, "btn_fire", art::Tone::Bad, [](Painter& p) { drawFireIcon(p, 13); }, 478, 3, 32, 26);
}

void JanitorRow::init() {
  ListRow::init();
  smiley.clear();
  rest = tired = false;
}

// Copies the janitor's present state into the row; rest, tired and smiley are also kept as fields
// because rowHovered builds its tips from them later.
void JanitorRow::updateData() {
  Janitor* j = dataOb();
  if (!j) return;
  rest = j->insideRoom;
  // A janitor inside the room counts as resting even when bubu or istirahat is set, so rest and
  // tired are not both true. Either one shows the same sign, and only the tip tells them apart.
  tired = !rest && (j->bubu || j->istirahat);
  const std::string face = rest || tired ? j->smiley_fix : j->smiley;
  act->visible = rest || tired;
  if (act->visible) act->gotoAndStop("sleepy");
  // A face without a frame of its own leaves the clip where it stands.
  if (mood->kind().frameOfLabel(face) > 0) mood->gotoAndStop(face);
  smiley = faceName(j->REF, face);
  // Half of moodPersen, capped at the full 50: 70 gives a bar of 35 and 100 fills it. The low end
  // is held at 0 by setBarWidth.
  bar_stamina->setBarWidth(std::min(STAMINA_FULL, j->moodPersen / 2));
  nama_t->setText(j->nama_tampil);
  btn_fire->setEnabled(j->canDestroy, 0.35);
  // One answer drives both the button and the price, so a price is not shown beside a button that
  // is switched off.
  const bool up = j->canUpgrade();
  btn_promote->setEnabled(up, 0.35);
  promote_t->visible = up;
  if (up) promote_t->setText("Promote: $" + std::to_string(j->up_price));
  lr::showStars(star, j->level_);
}

// ---- The list ---------------------------------------------------------------------

StaffList::StaffList()
    : PagedList("d_employee", "STAFF", 8,
                {{"tab_janitorRoom", "JANITOR'S ROOMS", "JanitorRoom"}, {"tab_janitor", "JANITORS", "janitors"}}) {}

// addRow appends to rows_ whatever the kind of row, so both sets are built into it one after the
// other and then split. The rooms must come first: rows_ keeps them, and setup sizes the hover
// frame from its first row.
void StaffList::buildRows() {
  for (int i = 0; i < pageSize(); ++i)
    addRow(std::make_shared<JanitorRoomRow>("note_room_" + std::to_string(i + 1)), ROWS_X,
           ROWS_Y + i * (JanitorRoomRow::H + 2));
  // With eight rows to a page rows_ holds 16 here: 0 to 7 are rooms and stay, 8 to 15 are janitors
  // and move to janitorRows_. The casts rely on this order. Cutting rows_ drops only pointers, as
  // the rows remain children of the panel.
  const size_t rooms = rows_.size();
  for (int i = 0; i < pageSize(); ++i)
    addRow(std::make_shared<JanitorRow>("note_" + std::to_string(i + 1)), ROWS_X, ROWS_Y + i * (JanitorRow::H + 2));
  // The janitor rows are the second set.
  for (size_t i = rooms; i < rows_.size(); ++i) janitorRows_.push_back(static_cast<JanitorRow*>(rows_[i]));
  rows_.resize(rooms);
}

// Anything but `JanitorRoom`, an empty _jenis included, means the janitor rows. otherRows must
// test the same condition the other way round, or both sets would show on top of each other.
std::vector<ListRow*> StaffList::pageRows() const {
  if (_jenis == "JanitorRoom") return rows_;
  return {janitorRows_.begin(), janitorRows_.end()};
}

std::vector<ListRow*> StaffList::otherRows() const {
  if (_jenis == "JanitorRoom") return {janitorRows_.begin(), janitorRows_.end()};
  return rows_;
}

// Janitors are kept in a list of their own beside `objects`, so only the rooms can use the base
// lookup.
Value StaffList::sourceOf(const std::string& jenis) const {
  if (!main || jenis.empty()) return Value();
  if (jenis == "janitors") return std::as_const(main->game)["janitors"];
  return PagedList::sourceOf(jenis);
}

// Does nothing when the row is empty or the room refuses the upgrade. On success the same row is
// read again, since level, price, stars and tip may all have changed while the page stays as it
// was.
void StaffList::upgradeTarget(JanitorRoomRow* row) {
  JanitorRoom* room = row ? row->dataOb() : nullptr;
  if (!room || !room->upgrade()) return;
  playSound("upgrade");
  row->updateData();
}

void StaffList::promoteTarget(JanitorRow* row) {
  Janitor* j = row ? row->dataOb() : nullptr;
  if (!j || !j->promote()) return;
  row->updateData();
}

// Serves both kinds of row, since target() gives the plain map object. catchData then fills the
// rows afresh, so afterwards this row may be hidden or show another entry and must not be taken
// for the destroyed one.
void StaffList::destroyTarget(ListRow* row) {
  MapObject* ob = row ? row->target() : nullptr;
  if (!ob) return;
  ob->destroy();
  catchData();
}

// The class of the row is tested along with the name because both kinds share names such as `pic`.
// A janitor row jumps from its picture, its mood or its bare surface, a room row from its picture.
bool StaffList::rowClicked(const std::string& n, DisplayObject&, ListRow* row) {
  auto* roomRow = dynamic_cast<JanitorRoomRow*>(row);
  auto* janRow = dynamic_cast<JanitorRow*>(row);
  if (roomRow && n == "btn_upgrade") {
    upgradeTarget(roomRow);
    row->gelip()->showing();
  } else if (roomRow && n == "btn_destroy") {
    playSound("destroy1");
    destroyTarget(row);
  } else if (janRow && n == "btn_promote") {
    promoteTarget(janRow);
    row->gelip()->showing();
  } else if (janRow && n == "btn_fire") {
    playSound("fired");
    destroyTarget(row);
  } else if (n == "pic" || n == "mood" || (janRow && n == row->name)) {
    playSound("zip");
    gotoTarget(row);
  }
  return true;
}

// The sign `act` is visible only while the janitor rests or is tired, so its tip has just two
// wordings to choose from.
bool StaffList::rowHovered(const std::string& n, DisplayObject*, ListRow* row) {
  auto* roomRow = dynamic_cast<JanitorRoomRow*>(row);
  auto* janRow = dynamic_cast<JanitorRow*>(row);
  if (janRow && n == "mood") {
    hoverRow(row, janRow->smiley);
  } else if (n == "pic") {
    hoverRow(row, "Click to go to target");
  } else if (janRow && n == "act") {
    hoverRow(row, janRow->rest ? "sleeping/rest" : "sleepy/tired");
  } else if (roomRow && n == "clip_emp") {
    hoverRow(row, "Total employee in this booth");
  } else if (roomRow && n == "btn_destroy") {
    showTip("It also fire all janitor in this booth");
  } else if (roomRow && n == "btn_upgrade") {
    showTip(roomRow->desc_up);
  } else if (janRow && n == row->name) {
    hoverRow(row, "Click to go to target");
  } else {
    // Tells PagedList that the part has no tip, so it takes away the frame and the balloon left by
    // the last one.
    return false;
  }
  return true;
}

}  // namespace pq

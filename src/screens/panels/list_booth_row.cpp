/*
 * Draws one building of a paged list and lets its name be edited in place. isi links the row to a
 * building and resets the name field, and updateData then sets buttons, signs, income, experience
 * and stars from the building's state. Editing runs from onEdit to defaultOnEdit, which stores the
 * name and undoes everything onEdit set up. The host's onfocus points to the row being edited, so
 * the list can end that edit before another begins.
 */
#include "screens/panels/list_booth_row.h"

#include <algorithm>
#include <cctype>

#include "app/application.h"
#include "art/list_art.h"
#include "art/ui_art.h"
#include "pack/instance/booths/booth.h"
#include "platform/stage.h"
#include "screens/panels/list_row_parts.h"

namespace pq {

using namespace art::lists;
namespace lr = listrow;

namespace {

constexpr double NAME_X = 54, NAME_Y = 20, NAME_W = 118, NAME_H = 19;
constexpr uint32_t NAME_WHITE = 0xFFFFFF, NAME_BLACK = 0x000000;

TextStyle nameStyle() {
  TextStyle s = art::bodyStyle(12, NAME_WHITE);
  s.outlineWidth = 1.6;
  s.outlineColor = 0x3A2410;
  return s;
}

void setButton(Button* b, bool on) { b->setEnabled(on, 0.35); }

std::string money(uint32_t v) { return "$" + std::to_string(v); }

}  // namespace

// ---- The row ----------------------------------------------------------------

BoothRow::BoothRow(const std::string& instanceName, NameEditHost& host) : ListRow(instanceName, W, H), host_(host) {
  auto picture = makeClip(BoothPictures(), "pic");
  picture->x = 27;
  picture->y = 22;
  picture->buttonMode = true;
  // This child, named btn, gives the picture a fixed 44 by 38 click area centred on its origin,
  // whichever frame is showing.
  auto hit = std::make_shared<Sprite>();
  hit->name = "btn";
  hit->buttonMode = true;
  hit->hitArea = Rect{-22, -19, 44, 38};
  picture->addChild(hit);
  pic = picture.get();
  addChild(picture);

  TextStyle tag = art::numberStyle(8.5, 0x6A4A2A);
  tag.bold = true;
  tag_t = lr::text(*this, "tag_t", tag, NAME_X + 2, 4, NAME_W, 14);
  lr::shape(*this, [](Painter& p) { drawNamePlate(p, NAME_W, NAME_H); }, NAME_X, NAME_Y);
  // Lies exactly over the name plate and beneath the text field added next; nameLook shows it
  // during an edit.
  editWell_ = lr::shape(*this, [](Painter& p) { drawEditWell(p, NAME_W, NAME_H); }, NAME_X, NAME_Y);
  editWell_->visible = false;
  auto field = makeText(nameStyle(), NAME_W - 8, NAME_H - 3);
  field->name = "name_t";
  field->x = NAME_X + 4;
  field->y = NAME_Y + 1.5;
  field->multiline = false;
  name_t = field.get();
  addChild(field);

  lr::shape(*this, [](Painter& p) { drawMoneyWell(p, 68, 32, "YESTERDAY"); }, 182, 6);
  lr::shape(*this, [](Painter& p) { drawMoneyWell(p, 62, 32, "TODAY"); }, 256, 6);
  TextStyle cash = art::numberStyle(11, 0x2E6A2E);
  cash.bold = true;
  lastDayIncome_t = lr::text(*this, "lastDayIncome_t", cash, 187, 17, 60, 16);
  todayIncome_t = lr::text(*this, "todayIncome_t", cash, 261, 17, 54, 16);

  star_back = lr::shape(*this, [](Painter& p) { drawStarBack(p); }, 354, 13, "star_back");
  lr::stars(*this, star, 340, 13);
  // The track is 25 * 2 + 2 = 52 wide and the full bar 50, which leaves a margin of 1 at each end.
  bg_exp = lr::shape(*this, [](Painter& p) { drawBarTrack(p, EXP_FULL * 2 + 2, 10); }, 330, 26, "bg_exp", true);
  auto bar = std::make_shared<RowBar>("bar_exp", EXP_FULL, 2, false);
  bar->x = 331;
  bar->y = 27;
  bar_exp = bar.get();
  addChild(bar);

  bg_upgrade = lr::shape(*this, [](Painter& p) {
    p.roundRect(-3, -3, 40, 34, 10);
    p.fill(0xFFE27A, 0.75);
  }, 392, 8, "bg_upgrade");
  btn_upgrade = lr::button(*this, "btn_upgrade", art::Tone::Good, [](Painter& p) { drawUpgradeIcon(p, 14); }, 392, 8);
  btn_destroy = lr::button(*this, "btn_destroy", art::Tone::Bad, [](Painter& p) { drawDestroyIcon(p, 14); }, 434, 8);
  auto inUse = std::make_shared<Shape>([](Painter& p) { drawInUseSign(p); });
  inUse->name = "visitor";
  inUse->x = 451;
  inUse->y = 22;
  inUse->hitArea = Rect{-11, -9, 22, 18};
  visitor = inUse.get();
  addChild(inUse);
  onbuild = lr::shape(*this, [](Painter& p) { drawBuildSign(p); }, 430, 23, "onbuild");
  onbutt = lr::button(*this, "onbutt", art::Tone::Sea, [](Painter& p) { drawGoToIcon(p, 13); }, 494, 22, 28, 28, true);
}

Booth* BoothRow::dataOb() const { return ob<Booth>(); }

void BoothRow::init() {
  ListRow::init();
  kecuali = false;
  name_t->input = false;
}

// Takes either a record holding the building under "ob" or the link itself. An edit still open on
// this row must be ended before this call, because the link and the name text are replaced here
// and the typed name would be lost.
void BoothRow::isi(const Value& entry) {
  link_ = entry.isRecord() ? entry["ob"] : entry;
  gelip()->hiding();
  Booth* b = dataOb();
  if (!b) return hiding();
  // A kind without a frame of its own leaves the picture on its current frame.
  if (pic->kind().frameOfLabel(b->jenis) > 0) pic->gotoAndStop(b->jenis);
  kecuali = b->minibooth;
  tag_t->setText(b->REF["nama"].text());
  name_t->setText(b->nama_tampil);
  // Setting the flag gets defaultOnEdit past its early return. The field already holds the
  // building's own name, so old and typed names are equal and no point is given.
  editing_ = true;  // the display look, the focus and the host's field cleared
  defaultOnEdit();
  updateData();
  visible = true;
}

// The edit is ended before the base class hides the row, so the typed name goes to the building
// the row still links to.
void BoothRow::hiding() {
  if (editing_) defaultOnEdit();
  ListRow::hiding();
}

// There are three cases. A building under construction shows the build sign and neither button; a
// finished stand can be destroyed at any time and has no upgrade; any other finished building
// shows the in-use sign exactly when canDestroy is false.
void BoothRow::updateData() {
  Booth* b = dataOb();
  if (!b) return;
  const bool built = b->builded;
  btn_destroy->visible = built;
  visitor->visible = false;
  onbuild->visible = !built;
  btn_upgrade->visible = bg_upgrade->visible = false;
  if (built && kecuali) {
    setButton(btn_destroy, true);
  } else if (built) {
    setButton(btn_destroy, b->canDestroy);
    visitor->visible = !b->canDestroy;
    // Runs before canUpgrade is read for the button and its glow.
    b->checkForUpgrade();
    btn_upgrade->visible = true;
    setButton(btn_upgrade, b->canUpgrade);
    bg_upgrade->visible = b->canUpgrade;
  }
  lastDayIncome_t->setText(money(b->lastDay_income));
  todayIncome_t->setText(money(b->today_income));
  star_back->visible = !kecuali;
  bg_exp->alpha = kecuali ? 0.45 : 1;  // a stand has no experience
  if (kecuali) {
    bar_exp->setBarWidth(0);
    bar_exp->visible = false;
  } else {
    // With expPoint 50 and expMax 200 the width is 25 * 50 / 200 = 6.25, drawn as 12.5. An expMax
    // of zero gives an empty bar instead of a division by zero, and points above the maximum stop
    // at the full width.
    const double w = b->expMax > 0 ? EXP_FULL * static_cast<double>(b->expPoint) / b->expMax : 0;
    bar_exp->setBarWidth(std::min(EXP_FULL, w));
    bar_exp->visible = true;
  }
  lr::showStars(star, b->level_, !kecuali);
}

void BoothRow::nameLook(bool edit) {
  name_t->style.color = edit ? NAME_BLACK : NAME_WHITE;
  name_t->style.outlineWidth = edit ? 0 : 1.6;
  // The style fields are written directly, so the text has to be told to redraw.
  name_t->invalidate();
  editWell_->visible = edit;
}

void BoothRow::onEdit() {
  if (!dataOb()) return;
  editing_ = true;
  name_t->input = true;
  // Letters are taken as capitals; the stored name keeps A-Z, digits and spaces.
  name_t->restrict = "A-Za-z 0-9";
  name_t->maxChars = 15;
  // The handler rewrites its own field. Should setText raise onChange again, the second pass finds
  // the text already in capitals and returns. The caret is saved and put back so that typing in
  // the middle of a name continues where it was.
  name_t->onChange = [f = name_t] {
    std::string up = f->text();
    for (char& c : up) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (up == f->text()) return;
    const int at = f->caret();
    f->setText(up);
    f->setSelection(at, at);
  };
  name_t->onEnter = [this] { defaultOnEdit(); };
  name_t->setFocus();
  name_t->setSelection(0, 15);
  nameLook(true);
  // Tells the list which row to close when another name is clicked.
  host_.onfocus = this;
}

void BoothRow::defaultOnEdit() {
  if (!editing_) return;
  // Cleared before anything else, so a call that comes back here, for instance through the focus
  // change below, returns at once.
  editing_ = false;
  name_t->input = false;
  Booth* b = dataOb();
  const std::string typed = name_t->text();
  if (b) {
    // An empty name is not stored; the field goes back to the current one.
    if (typed.empty()) {
      name_t->setText(b->nama_tampil);
    } else {
      // The old name is taken first: a first new name gives its point.
      const std::string old = b->nama_tampil;
      b->changeName(typed);
      if (old != typed) addRP_khususGantiNama(b->jenis);
    }
  }
  name_t->setSelection(0, 0);
  nameLook(false);
  name_t->onEnter = nullptr;
  name_t->onChange = nullptr;
  // Another row may have registered itself already, and its entry must stay.
  if (host_.onfocus == this) host_.onfocus = nullptr;
  // The field has no stage while it is off the display, and focus held by another object is left
  // alone.
  if (Stage* s = name_t->stage(); s && s->focus() == name_t) s->setFocus(nullptr);
}

// Cottage and Lodge have flags of their own; every other kind, stands included, shares
// change_facility_name.
void BoothRow::addRP_khususGantiNama(const std::string& kind) {
  Booth* b = dataOb();
  if (!b || !b->main) return;
  const std::string flag = kind == "Cottage" ? "change_cottage_name"
                           : kind == "Lodge" ? "change_lodge_name"
                                             : "change_facility_name";
  b->main->giveFirstPoint(flag);
}

}  // namespace pq

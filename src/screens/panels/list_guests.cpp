/*
 * Lists the guests in the resort, with up to two building pictures per guest that lead to those
 * buildings. GuestRow::updateData works out which buildings to show and keeps them as links, which
 * the list's click and hover handlers read back later. sourceOf picks the game's collection for
 * the chosen tab. Going to a building closes the list first and then moves the view.
 */
#include "screens/panels/list_guests.h"

#include "app/application.h"
#include "art/guest_art.h"
#include "art/list_art.h"
#include "pack/instance/balon.h"
#include "pack/instance/booths/booth.h"
#include "pack/instance/visitor.h"
#include "screens/panels/list_row_parts.h"
#include "screens/panels/list_staff.h"

namespace pq {

using namespace art::lists;
namespace lr = listrow;

namespace {

// A building picture with its go-to button `btn`.
Clip* boothPicture(Sprite& row, const std::string& n, double x) {
  Clip* c = lr::picture(row, BoothPictures(), n, x, 16, 0.72);
  auto hit = std::make_shared<Sprite>();
  // Both pictures of a row use this same name, so handlers must check which picture contains the
  // target.
  hit->name = "btn";
  hit->buttonMode = true;
  hit->hitArea = Rect{-22, -20, 44, 40};
  auto pin = std::make_shared<Shape>([](Painter& p) { drawGoToIcon(p, 11); });
  // The pin ignores the mouse so that the hit is reported for btn and not for the unnamed shape.
  pin->mouseEnabled = false;
  pin->x = 15;
  pin->y = 9;
  hit->addChild(pin);
  c->addChild(hit);
  c->visible = false;
  return c;
}

}  // namespace

// ---- A guest row ----------------------------------------------------------------

GuestRow::GuestRow(const std::string& instanceName) : ObjectRow(instanceName) {
  buttonMode = true;
  pic = lr::picture(*this, GuestPictures(), "pic", 20, 16, 0.95);
  mood = lr::picture(*this, MoodFaces(), "mood", 48, 16, 1.05);
  nama_t = lr::text(*this, "nama_t", art::bodyStyle(12), 62, 7, 190, 18);
  TextStyle cash = art::numberStyle(11.5, 0x2E6A2E);
  cash.bold = true;
  money_t = lr::text(*this, "money_t", cash, 262, 8, 64, 16);
  // Needed for the money tip in rowHovered.
  money_t->mouseEnabled = true;
  act = lr::picture(*this, RestSign(), "act", 340, 16);
  auto bubble = std::make_shared<Balon_272>();
  bubble->x = 374;
  // The offset of 49 shrinks with the bubble's scale: 16 + 35.28 = 51.28.
  bubble->y = 16 + 49 * 0.72;
  bubble->scaleX = bubble->scaleY = 0.72;
  balon = bubble.get();
  addChild(bubble);
  booth1_pic = boothPicture(*this, "booth1_pic", 428);
  booth2_pic = boothPicture(*this, "booth2_pic", 480);
}

Booth* GuestRow::booth1() const { return booth1_.as<Booth>(); }
Booth* GuestRow::booth2() const { return booth2_.as<Booth>(); }

// The links are dropped with the row, so an unused row leads to no building.
void GuestRow::hiding() {
  booth1_ = booth2_ = Value();
  ListRow::hiding();
}

void GuestRow::updateData() {
  Visitor* v = dataOb();
  if (!v) return;
  // Outside 1 to 29 the picture keeps its current frame.
  if (v->jenis >= 1 && v->jenis <= 29) pic->gotoAndStop(static_cast<int>(v->jenis));
  if (mood->kind().frameOfLabel(v->smiley) > 0) mood->gotoAndStop(v->smiley);
  nama_t->setText(v->nama_tampil);
  money_t->setText("$" + std::to_string(v->visual_money));
  act->visible = v->bubu || v->istirahat;
  if (act->visible) act->gotoAndStop("sleepy");

  // An exit as the destination is no building; the lobby is never shown.
  Booth* room = v->bookedRoomLink.get();
  Booth* using_ = v->myob.get();
  Booth* dest = v->destination.get() ? v->destination.booth : nullptr;
  // Turns the lobby into null, so it counts as no building in the choice below.
  auto notLobby = [](Booth* b) { return b && !b->akuLobby ? b : nullptr; };
  Booth* b1 = nullptr;
  Booth* b2 = nullptr;
  // Without a booked room just the first picture is used: the destination while memasuki is set,
  // otherwise the building in use. With a booked room, that room comes first and the second
  // picture shows a different building the guest is using or entering. A guest with a cottage who
  // is in a facility shows both; inside the cottage, only the cottage.
  if (!room) {
    b1 = v->memasuki ? dest : notLobby(using_);
  } else {
    b1 = room;
    if (!using_)
      b2 = v->memasuki && dest != room ? notLobby(dest) : nullptr;
    else
      b2 = using_ != room ? notLobby(using_) : nullptr;
  }
  // Stored even when the picture below stays hidden for lack of a frame.
  booth1_ = b1 ? Value::link(b1) : Value();
  booth2_ = b2 ? Value::link(b2) : Value();
  for (auto [clip, b] : {std::pair{booth1_pic, b1}, std::pair{booth2_pic, b2}}) {
    clip->visible = b && clip->kind().frameOfLabel(b->jenis) > 0;
    if (clip->visible) clip->gotoAndStop(b->jenis);
  }
  // The bubble is updated on both paths, since the row may have shown another guest's bubble
  // before.
  if (v->balon)
    balon->showingKhusus(*v->balon, v->smiley);
  else
    balon->hidingKhusus();
}

// ---- The list ---------------------------------------------------------------------

GuestList::GuestList()
    : PagedList("d_visitor", "GUESTS", 8,
                {{"tab_visitor", "GUESTS", "visitors"}, {"tab_visitorSpecial", "SPECIAL GUESTS", "visitorsSpecial"}}) {}

void GuestList::buildRows() {
  for (int i = 0; i < pageSize(); ++i)
    addRow(std::make_shared<GuestRow>("note_" + std::to_string(i + 1)), ROWS_X, ROWS_Y + i * (GuestRow::H + 2));
}

Value GuestList::sourceOf(const std::string& jenis) const {
  if (!main || jenis.empty()) return Value();
  // as_const selects the read-only lookup, so asking for a collection cannot alter the game's
  // data.
  return std::as_const(main->game)[jenis == "visitors" ? "visitors_insideResort" : "visitorsSpecial_insideResort"];
}

void GuestList::catchData() {
  PagedList::catchData();
  // Counted after the base class has fetched the entries.
  _sum_subfile = entryCount();
}

void GuestList::callDefault() {
  _file = _max_file = _page = _totalPage = _sum_subfile = 0;
  _reference = Value();
  PagedList::callDefault();
}

void GuestList::gotoPlace(Booth* building) {
  if (!building || !main) return;
  // Copied before closing, so the steps after it do not depend on the panel's own member.
  Application* m = main;
  closing();
  m->blackD2->setVisible(false);
  m->gotoTarget(building);
  // Rooms and other buildings count as separate first visits, told apart by akuRoom.
  m->giveFirstPoint(building->akuRoom ? "goto_visitor_room" : "goto_visitor_facility");
}

bool GuestList::rowClicked(const std::string& n, DisplayObject& target, ListRow* r) {
  auto* row = dynamic_cast<GuestRow*>(r);
  if (!row) return false;
  if (n == "btn") {
    playSound("zip");
    // If the hit is not inside the first picture it must come from the second. A building that no
    // longer exists gives null, which gotoPlace ignores.
    gotoPlace(row->booth1_pic->contains(&target) ? row->booth1() : row->booth2());
  } else if (n == "pic" || n == "mood" || n == "money_t" || n == row->name) {
    playSound("zip");
    gotoTarget(row);
  }
  // A click on any other part of a guest row also counts as handled, though nothing happens.
  return true;
}

bool GuestList::rowHovered(const std::string& n, DisplayObject* target, ListRow* r) {
  auto* row = dynamic_cast<GuestRow*>(r);
  Visitor* v = row ? row->dataOb() : nullptr;
  // A row without a guest is left to the caller, so the code below can use v freely.
  if (!v) return false;
  if (n == "mood") {
    hoverRow(row, faceName(v->REF, v->smiley));
  } else if (n == "money_t") {
    hoverRow(row, v->gender + " money");
  } else if (n == "pic") {
    hoverRow(row, v->nama_tampil);
  } else if (n == "act") {
    hoverRow(row, "sleeping/rest");
  } else if (n == "btn") {
    Booth* b = row->booth1_pic->contains(target) ? row->booth1() : row->booth2();
    box_over->hiding();
    // With no building behind the link the tip is emptied, so an earlier text does not linger.
    showTip(b ? "Click to go to " + v->gender + " " + b->jenis : "");
  } else if (n == row->name) {
    hoverRow(row, "Click to go to visitor");
  } else {
    return false;
  }
  return true;
}

}  // namespace pq

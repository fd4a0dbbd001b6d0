/*
 * Shows one guest, with texts and pictures taken from the Visitor when the panel opens; the class
 * has no refresh of its own, so they stay as they were until the next opening. The opening passes
 * its docked flag through place() to positioning(), which puts the panel beside the building panel
 * or at its default corner. Booked room and current facility are read through links that may be
 * empty, and the fill has a branch for that case.
 */
#include "screens/panels/detail_guest_panel.h"

#include <cctype>

#include "app/application.h"
#include "art/detail_panel_art.h"
#include "art/guest_art.h"
#include "pack/catalogue.h"
#include "pack/instance/balon.h"
#include "pack/instance/booths/booth.h"
#include "pack/instance/visitor.h"

namespace pq {

using namespace art;

namespace {

std::string upper(std::string s) {
  // The cast to unsigned char is needed because toupper() is undefined for negative values other
  // than EOF, which a plain char can hold.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::string kindName(const std::string& kind) {
  return std::as_const(serbi().dataOb)["Booth"][kind]["nama"].text();
}

}  // namespace

std::string guestLikesText(const Visitor& v) {
  const Value& likes = std::as_const(v.REF)["likes"];
  std::string out;
  const Value& rooms = likes["Room"];
  // Just the first liked room is listed, and nothing when the list is empty. Facilities are nested
  // one level deeper, so the loop below walks the list held in the first entry.
  if (rooms.size() > 0) out += "- " + kindName(rooms[0].text()) + "\n";
  for (const Value& k : likes["Facility"][0]) out += "- " + kindName(k.text()) + "\n";
  return out;
}

GuestPanel::GuestPanel() : DetailPanel("DB_object4", GuestPanelArt(), 600, 400) {}

void GuestPanel::setup() {
  addTitleAndClose(DB4_W, 13);
  picture(GuestPortraits(), "pic", 58, 132);
  picture(BalloonClip(), "balon", 90, 112);
  picture(MoodFaceClip(), "mood", 122, 70, 1.8);
  text("money_t", titleStyle(14, shade(GOOD, -0.1)), 150, 60, 72, 18);
  picture(SmallBoothPictures(), "bookedRoom", 126, 116);
  // Beside the room's picture up to the panel's inner edge; a long day
  // number wraps onto a second line.
  TextStyle ci = numberStyle(8.5, 0x6A4A2A);
  text("checkIn_t", ci, 144, 106, DB4_W - 16 - 144, 28);
  picture(SmallBoothPictures(), "activityRoom", 44, 190);
  text("likes_t", bodyStyle(10, 0x4A3520), 90, 168, DB4_W - 104, 78);
}

bool GuestPanel::shows(MapObject& ob) const { return dynamic_cast<Visitor*>(&ob) != nullptr; }

void GuestPanel::fillPanel(MapObject& ob) {
  auto& v = dynamic_cast<Visitor&>(ob);
  textNamed("title_t")->setText(upper(v.nama_tampil));
  // Keeps the frame within 1 to 29: a jenis of 0 shows frame 1 and one of 40 shows frame 29.
  if (Clip* pic = clipNamed("pic")) pic->gotoAndStop(static_cast<int>(std::clamp<uint32_t>(v.jenis, 1, 29)));
  showFrame(clipNamed("mood"), v.smiley);
  textNamed("money_t")->setText(dollars(v.visual_money));
  TextField* checkIn = textNamed("checkIn_t");
  if (auto* room = v.bookedRoomLink.get()) {
    showFrame(clipNamed("bookedRoom"), room->jenis);
    checkIn->setText("*Check in @day " + std::to_string(v.dayEnter));
    checkIn->visible = true;
  } else {
    // "null" is a frame label here, not a null pointer.
    showFrame(clipNamed("bookedRoom"), "null");
    checkIn->visible = false;
  }
  Booth* using_ = v.myob.get();
  // The facility appears only when both flags are set and the link still yields a building;
  // otherwise the "null" frame is asked for.
  showFrame(clipNamed("activityRoom"), v.memasuki && v.insideBooth && using_ ? using_->jenis : "null");
  textNamed("likes_t")->setText(guestLikesText(v));
  Clip* balon = clipNamed("balon");
  const std::string kind = v.balon ? v.balon->_jenis : "";
  // The bubble stays hidden when it would repeat the mood face or when the clip has no frame of
  // that name, so the jump below always has a label to go to.
  balon->visible = !kind.empty() && kind != v.smiley && balon->kind().frameOfLabel(kind) > 0;
  if (balon->visible) balon->gotoAndStop(kind);
}

void GuestPanel::positioning(bool docked) {
  if (docked && main) {
    DisplayObject* building = dynamic_cast<DisplayObject*>(main->DB_object1.get());
    const double bx = building ? building->x : 0;
    const double a = bx + 230;
    // Chooses the side with room. A building panel at x = 20 gives a = 250, and 640 - 250 = 390 is
    // above 200, so the guest goes right to x = 300. At x = 300, a = 530 leaves 110, so it goes
    // left to x = 10.
    x = 640 - a > 200 ? a + 50 : a - 520;
    y = building ? building->y : y;
    // A position already stored is not overwritten by docking.
    if (posingx == 0) posingx = x;
    if (posingy == 0) posingy = y;
  } else {
    // Unlike the base class, both coordinates are set again when either one is 0.
    if (posingx == 0 || posingy == 0) {
      posingx = x = right_ - width();
      posingy = y = bottom_ - height();
    }
  }
  if (main) main->cekDB_objectPos(*this);
}

void GuestPanel::closeByGame() {
  if (main) main->DB_object4_active(false);
}

void GuestPanel::clicked(const std::string& n, DisplayObject&) {
  if (n == "btn_close") {
    playSound("click3");
    closeByGame();
  }
}

}  // namespace pq

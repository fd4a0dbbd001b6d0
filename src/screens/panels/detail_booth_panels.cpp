/*
 * Fills and drives the detail panels for buildings: one for a building still under construction,
 * one for rooms, facilities and the lobby, and one for stands. The shows() tests split buildings
 * by builded and minibooth, so no building is accepted by two of these panels. setup() lays out
 * the named children, fillPanel() writes them when a building is opened, and updateData() rewrites
 * the values that change while it stays open. clicked() turns button names into the accept
 * methods, which fetch the building through shown_ each time and do nothing when the link is
 * empty.
 */
#include "screens/panels/detail_booth_panels.h"

#include "app/application.h"
#include "art/detail_panel_art.h"
#include "art/warning_destroy_art.h"
#include "pack/instance/booths/booth.h"
#include "pack/instance/visitor.h"

namespace pq {

using namespace art;

namespace {

// Gives null both for an object that is no Booth and for a Booth still being built, so the callers
// need to test only one pointer.
Booth* builtBooth(MapObject& ob) {
  auto* b = dynamic_cast<Booth*>(&ob);
  return b && b->builded ? b : nullptr;
}

TextStyle valueStyle(double size = 11) { return numberStyle(size, 0x4A3520); }

TextStyle descStyle(double size = 10.5) { return bodyStyle(size, 0x5A3D22); }

// The opening hours on one line.
TextStyle hoursStyle() {
  // DetailPanel::text() puts the field's width into a style only when wrapWidth is 0. The 400 set
  // here survives that, so the hours do not wrap at the 92 or 100 of their fields.
  TextStyle s = valueStyle(9);
  s.wrapWidth = 400;
  return s;
}

}  // namespace

// ---- Texts ------------------------------------------------------------------------

std::string boothPriceText(const Booth& b) {
  if (b.akuLobby) return "-";
  if (b.akuMinimarket) return dollars(b.booked_price) + " - " + dollars(b.max_price);
  return dollars(b.booked_price);
}

// The note about money is added only when money is strictly below the price: with 100 in hand and
// an up_price of 100, short_ is false. It changes the text only; whether the button works is
// decided by canUpgrade in BoothPanel::updateData().
std::string boothDescription(const Booth& b, int32_t money) {
  // Money may be below zero: the comparison is signed.
  const bool short_ = static_cast<int64_t>(money) < static_cast<int64_t>(b.up_price);
  if (b.akuLobby) {
    std::string d = "For check in dan check out room resort.";
    // At level 3 the lobby keeps just its first sentence, while other buildings get the "max" line
    // below.
    if (b.level_ < 3) {
      d += "\nGet faster exp. point and service by upgrade this booth for $" + numText(b.up_price);
      if (short_) d += " (not enough money).";
    }
    return d;
  }
  // Returning here also keeps level_ + 1 below at 3 or less, so levelValue() is not asked here for
  // a level past the last.
  if (b.level_ >= 3) return "\nUpgrade is max.";
  std::string d = "Upgrade this booth for $" + numText(b.up_price);
  if (short_) d += " (not enough money)";
  d += ".\nGet faster exp. point and boost visitor's mood.\nPrice/used: $";
  // Prices are those of the next level. For a minimarket at level 1 the low end is 4 + 1 + 1 = 6
  // and the high end is the booked_price of level 2; other buildings show that single
  // booked_price.
  if (b.akuMinimarket)
    d += numText(4 + b.level_ + 1) + " to $" + numText(b.levelValue("booked_price", b.level_ + 1));
  else
    d += numText(b.levelValue("booked_price", b.level_ + 1));
  return d;
}

std::string standDescription(const Booth& b) {
  std::string d;
  if (b.hasStaff()) d += "Staff's salary: $" + numText(b.levelValue("salary", b.level_)) + "/day.\n";
  // A jenis other than these three reads as "various gifts", so a new kind of stand with its own
  // wording needs a branch here.
  const char* goods = b.jenis == "Icecream" ? "an ice cream"
                      : b.jenis == "Hotdog" ? "a hotdog"
                      : b.jenis == "Taco"   ? "a taco"
                                            : "various gifts";
  d += std::string("This booth is selling ") + goods + " with price $" + numText(b.booked_price) + " to $" +
       numText(b.max_price);
  return d;
}

// ---- DB_object0 ---------------------------------------------------------------------

UnderConstructionPanel::UnderConstructionPanel()
    : DetailPanel("DB_object0", UnderConstructionPanelArt(), 625, 400) {}

void UnderConstructionPanel::setup() {
  picture(DestroyBoothIcons(), "icon_booth", 58, 81);
  text("desc_t", titleStyle(14, 0x6A4420), 108, 48, 96, 22);
  addCloseButton(DB0_W - 18, 18);
}

bool UnderConstructionPanel::shows(MapObject& ob) const {
  auto* b = dynamic_cast<Booth*>(&ob);
  return b && !b->builded;
}

void UnderConstructionPanel::fillPanel(MapObject& ob) {
  // The reference cast throws on a wrong type; it holds because selecting() calls fillPanel() only
  // after shows() has accepted the object.
  auto& b = dynamic_cast<Booth&>(ob);
  showFrame(clipNamed("icon_booth"), b.jenis);
  textNamed("desc_t")->setText(b.REF["nama"].text());
}

void UnderConstructionPanel::closeByGame() {
  if (main) main->DB_object0_active(false);
}

void UnderConstructionPanel::clicked(const std::string& n, DisplayObject&) {
  if (n == "btn_close") closeBuildingPanel();
}

// ---- DB_object1 ---------------------------------------------------------------------

BoothPanel::BoothPanel() : DetailPanel("DB_object1", BoothPanelArt(), 625, 380) {}

void BoothPanel::setup() {
  addTitleAndClose(DB1_W);
  picture(DestroyBoothIcons(), "icon_booth", 58, 81);
  addStars(40, 127, 18, 7);
  text("level_t", titleStyle(15, 0x6A4420), 108, 46, 110, 20);
  text("opened_t", hoursStyle(), 148, 69, 92, 14);
  text("used_t", valueStyle(), 148, 85, 92, 14);
  text("price_t", valueStyle(), 148, 102, 92, 14);
  text("salary_t", valueStyle(), 148, 119, 92, 14);
  addShape(
      [this](Painter& p) {
        // The building is looked up at each paint, so the bar needs only an invalidate() to follow
        // it. The full width is 75: 40 percent gives 30, values above 100 stay at 75, and an empty
        // link draws a width of 0.
        Booth* b = shown_.as<Booth>();
        double w = b ? std::min(75.0, b->getXP(true) * 0.75) : 0;
        drawBarFill(p, w, 8, 0x5CC85A);
      },
      42, 151, "bar_exp");
  text("persen_t", valueStyle(10), 124, 148, 50, 14);
  // The room's check-in tag.
  auto tag = std::make_shared<Sprite>();
  tag->name = "checkIn";
  tag->x = 172;
  tag->y = 144;
  tag->mouseEnabled = tag->mouseChildren = false;
  auto tagArt = std::make_shared<Shape>([](Painter& p) {
    p.roundRect(0, 0, 56, 20, 6);
    p.fill(PASTEL_BLUE, 1, true);
    p.stroke(shade(SEA, -0.3), 1.2);
    p.circle(7, 10, 2.2);
    p.fill(0xFFFFFF, 1, true);
    p.stroke(shade(SEA, -0.3), 0.8);
  });
  tag->addChild(tagArt);
  TextStyle ds = centered(numberStyle(9.5, shade(SEA, -0.5)));
  auto day = makeText(ds, 46, 14);
  // This field is a child of the tag, not of the panel, so updateData() has to look it up through
  // the tag.
  day->name = "day_t";
  day->x = 10;
  day->y = 3;
  tag->addChild(day);
  addChild(tag);
  text("desc_t", descStyle(), 20, 175, DB1_W - 40, 58);
  addButton("btn_upgrade", "UPGRADE", 20, 242, 100, 28, Tone::Good, 14);
  addButton("btn_destroy", "DESTROY", 128, 242, 98, 28, Tone::Bad, 14);
}

bool BoothPanel::shows(MapObject& ob) const {
  Booth* b = builtBooth(ob);
  return b && !b->minibooth && !b->akuJroom;
}

void BoothPanel::fillPanel(MapObject& ob) {
  auto& b = dynamic_cast<Booth&>(ob);
  mainJenis = b.mainJenis;
  // Set at every opening because the same panel serves the lobby and other buildings in turn.
  getChildByName("btn_destroy")->visible = !b.akuLobby;
  showFrame(clipNamed("icon_booth"), b.jenis);
  textNamed("title_t")->setText(b.nama_tampil);
  // Works at this point because selecting() has already set shown_, which updateData() reads
  // instead of taking the object as an argument.
  updateData();
}

void BoothPanel::updateData() {
  Booth* b = shown_.as<Booth>();
  if (!b || !main) return;
  textNamed("level_t")->setText("LEVEL. " + std::to_string(b->level_));
  textNamed("opened_t")->setText(b->_ampm);
  textNamed("used_t")->setText(numText(b->used));
  const double p = b->getXP(true);
  textNamed("persen_t")->setText(numText(p) + "%");
  textNamed("price_t")->setText(boothPriceText(*b));
  textNamed("salary_t")->setText(b->hasStaff() ? dollars(b->levelValue("salary", b->level_)) : "-");
  // Demolition needs both the building's consent and a finished tutorial.
  setPartEnabled(getChildByName("btn_destroy"), main->endTutorial && b->canDestroy);
  DisplayObject* tag = getChildByName("checkIn");
  tag->visible = b->akuRoom;
  // A null customer, or one that is no Visitor, gives null here and the tag reads "EMPTY". The
  // text is written even when the tag is hidden for a building that is no room.
  auto* guest = dynamic_cast<Visitor*>(b->customer);
  dynamic_cast<TextField*>(tag->getChildByName("day_t"))
      ->setText(guest ? "Day " + std::to_string(guest->dayEnter) : "EMPTY");
  if (auto* bar = dynamic_cast<Shape*>(getChildByName("bar_exp"))) bar->invalidate();
  // Must run before canUpgrade is read on the next line, so that a change it makes to the flag
  // reaches the button. The lobby skips this check and uses its flag as it stands.
  if (!b->akuLobby) b->checkForUpgrade(1);
  setPartEnabled(getChildByName("btn_upgrade"), b->canUpgrade);
  showStars(*this, b->level_);
  textNamed("desc_t")->setText(boothDescription(*b, main->money));
}

void BoothPanel::acceptUpgrade() {
  Booth* b = shown_.as<Booth>();
  // The tests run left to right, so upgrade() is tried only with a live building and a game; when
  // it returns false the panel is left unchanged.
  if (!b || !main || !b->upgrade()) return;
  updateData();
  if (!b->akuLobby) main->navigator1->checkMoreUpgrade(mainJenis);
}

void BoothPanel::acceptDestroy() {
  Booth* b = shown_.as<Booth>();
  if (!b || !main) return;
  // The game, the flag and the group are copied before destroy(), so nothing after that call reads
  // the building or the panel's own members.
  Application* m = main;
  const bool badge = b->canUpgrade;
  const std::string group = mainJenis;
  b->destroy(true);
  // The badge is tested once the building has gone from its list.
  if (badge) m->navigator1->checkMoreUpgrade(group);
  if (!m->endTutorial) m->IfSedangGuideS(false);
}

void BoothPanel::closeByGame() {
  if (main) main->DB_object1_active(false);
}

void BoothPanel::clicked(const std::string& n, DisplayObject&) {
  if (n == "btn_close") {
    closeBuildingPanel();
  } else if (n == "btn_upgrade") {
    acceptUpgrade();
  } else if (n == "btn_destroy") {
    playSound("destroy1");
    acceptDestroy();
  }
}

// ---- DB_object6 ---------------------------------------------------------------------

StandPanel::StandPanel() : DetailPanel("DB_object6", StandPanelArt(), 625, 380) {}

void StandPanel::setup() {
  addTitleAndClose(DB6_W);
  picture(DestroyBoothIcons(), "icon_booth", 58, 86);
  text("opened_t", hoursStyle(), 108, 64, 100, 16);
  text("used_t", valueStyle(12), 108, 96, 100, 16);
  text("desc_t", descStyle(10), 20, 129, DB6_W - 40, 42);
  addButton("btn_rotate", "ROTATE", 18, 178, 84, 28, Tone::Sea, 14);
  addButton("btn_destroy", "DESTROY", 118, 178, 84, 28, Tone::Bad, 14);
}

bool StandPanel::shows(MapObject& ob) const {
  Booth* b = builtBooth(ob);
  return b && b->minibooth;
}

void StandPanel::fillPanel(MapObject& ob) {
  textNamed("title_t")->setText(dynamic_cast<Booth&>(ob).nama_tampil);
  updateData();
}

void StandPanel::updateData() {
  Booth* b = shown_.as<Booth>();
  if (!b) return;
  // The picture is chosen here and not in fillPanel(), so each refresh also sets it again from
  // jenis.
  showFrame(clipNamed("icon_booth"), b->jenis);
  textNamed("opened_t")->setText(b->_ampm);
  textNamed("used_t")->setText(numText(b->used));
  textNamed("desc_t")->setText(standDescription(*b));
}

void StandPanel::acceptDestroy() {
  Booth* b = shown_.as<Booth>();
  if (!b || !main) return;
  Application* m = main;
  b->destroy(true);
  if (!m->endTutorial) m->IfSedangGuideS(false);
}

void StandPanel::acceptRotate() {
  // No updateData() follows, since none of the fields it writes depends on which way the stand
  // faces.
  if (Booth* b = shown_.as<Booth>()) b->acceptRotate();
}

void StandPanel::closeByGame() {
  if (main) main->DB_object6_active(false);
}

void StandPanel::clicked(const std::string& n, DisplayObject&) {
  if (n == "btn_close") {
    closeBuildingPanel();
  } else if (n == "btn_destroy") {
    playSound("destroy1");
    acceptDestroy();
  } else if (n == "btn_rotate") {
    playSound("click2");
    acceptRotate();
  }
}

}  // namespace pq

/*
 * Builds the side menus from which rooms, facilities, plants and tiles are chosen. A common base
 * lays out a grid of buttons with prices and, where the layout asks for them, lock covers, "new"
 * badges and counters, kept in maps by kind. The derived menus supply the list of kinds, the price
 * text and the rule for the badges. callDefault puts a menu in its closed state and fills in the
 * prices; opened and closing then slide it in and out. For plants, settingPrice must run after
 * callDefault, which resets the discounts.
 */
#include "screens/hud/build_menus.h"

#include <algorithm>
#include <cmath>

#include "app/application.h"
#include "art/build_ui_art.h"
#include "pack/catalogue.h"
#include "platform/painter.h"
#include "platform/tween.h"

namespace pq {

namespace {

constexpr double PAD = 10;
constexpr double GAP = 4;
constexpr double TITLE_H = 30;
constexpr double PRICE_H = 13;

const Value& booth(const std::string& kind) { return serbi().dataOb["Booth"].at(kind); }

// The order of the listing becomes the order of the buttons in the grid. This list is at the top
// of dataOb, while the plants have theirs inside "Scenery".
std::vector<std::string> facilityKinds() {
  std::vector<std::string> out;
  for (const Value& k : serbi().dataOb["listing"].items()) out.push_back(k.text());
  return out;
}

std::vector<std::string> plantKinds() {
  std::vector<std::string> out;
  for (const Value& k : serbi().dataOb["Scenery"]["listing"].items()) out.push_back(k.text());
  return out;
}

std::vector<std::string> tileKinds() {
  std::vector<std::string> out;
  // The count must agree with the loops in tempLocked and openTempLocked, which look up the
  // buttons by these names and use them directly.
  for (int i = 1; i <= 13; ++i) out.push_back("TILE_" + std::to_string(i));
  return out;
}

}  // namespace

// ---- Count badge ----------------------------------------------------------------

CountBadge::CountBadge() {
  mouseEnabled = mouseChildren = false;
  addChild(std::make_shared<Shape>([](Painter& p) { art::drawCountBadge(p); }));
  TextStyle s = art::numberStyle(8, 0xFFFFFF);
  s.align = TextAlign::Center;
  isi_t = makeText(s, 20, 12, "0");
  isi_t->name = "isi_t";
  isi_t->mouseEnabled = false;
  isi_t->x = -10;
  isi_t->y = -6;
  addChild(isi_t);
  visible = false;
}

// Nothing built yet: the badge keeps out of the way.
void CountBadge::isi(const std::string& text) {
  isi_t->setText(text);
  visible = text != "0" && !text.empty();
}

// ---- Menu ---------------------------------------------------------------------

BuildMenu::BuildMenu(const std::string& instanceName, const std::string& title, const std::string& section,
                     std::vector<std::string> kinds, Layout l)
    : section_(section), kinds_(std::move(kinds)), layout_(l) {
  name = instanceName;
  layer = layer::HUD - 1;
  build(title);
  x = layout_.closedX;
  y = layout_.y;
  visible = false;
}

void BuildMenu::build(const std::string& title) {
  // Rounds up, so a part-filled last row gets its full height: 13 kinds in 7 columns give (13 + 6)
  // / 7 = 2 rows.
  int rows = static_cast<int>((kinds_.size() + layout_.columns - 1) / layout_.columns);
  panelW_ = 2 * PAD + layout_.columns * layout_.cellW + (layout_.columns - 1) * GAP;
  panelH_ = TITLE_H + rows * layout_.cellH + (rows - 1) * GAP + PAD;
  double w = panelW_, h = panelH_;
  auto bg = std::make_shared<Shape>([w, h, title](Painter& p) { art::drawMenuPanel(p, w, h, title); });
  bg->name = "bg";
  addChild(bg);
  const double cw = layout_.cellW, ch = layout_.cellH;
  // The icon's drawing function outlives this method, so it captures copies of the section and the
  // kind, not the menu or a loop reference.
  const std::string section = section_;
  for (size_t i = 0; i < kinds_.size(); ++i) {
    const std::string& kind = kinds_[i];
    double cx = PAD + (i % layout_.columns) * (cw + GAP);
    double cy = TITLE_H + (i / layout_.columns) * (ch + GAP);
    ButtonStyle st;
    st.tone = art::Tone::Sea;
    st.icon = [section, kind, cw, ch](Painter& p) {
      // Moves the picture up by 5.5 units to leave room for the price line below it.
      p.translate(0, -PRICE_H / 2 + 1);
      art::drawKindPicture(p, section, kind, cw - 8, ch - PRICE_H - 8);
    };
    auto entry = std::make_shared<Button>("btn_" + kind, "", cw, ch, st);
    entry->x = cx;
    entry->y = cy;
    // The text stays empty here. priceOf is supplied by the derived menus, which are not yet
    // constructed while the base constructor runs, so refreshPrices fills it in later.
    auto price = makeText(art::menuPriceStyle(), cw, PRICE_H);
    price->mouseEnabled = false;
    price->y = ch - PRICE_H - 5;
    entry->addChild(price);
    prices_[kind] = price;
    addChild(entry);
    buttons_[kind] = entry;
    if (hasLocks()) {
      // The cover has the same place and size as the button, and opened shows one or the other. It
      // carries its own price text because the button's text is hidden along with the button.
      auto lock = std::make_shared<Button>("locked_" + kind, "", cw, ch, st);
      lock->setLocked(true);
      lock->buttonMode = false;
      auto lockPrice = makeText(art::menuPriceStyle(), cw, PRICE_H);
      lockPrice->mouseEnabled = false;
      lockPrice->y = ch - PRICE_H - 5;
      lockPrice->alpha = 0.7;
      lock->addChild(lockPrice);
      coverPrices_[kind] = lockPrice;
      lock->x = cx;
      lock->y = cy;
      lock->visible = false;
      addChild(lock);
      covers_[kind] = lock;
      // Added after the button and the cover, so that it is drawn on top of whichever is showing.
      auto badge = makeClip(art::NewBadge(), "new_" + kind);
      badge->stop();
      badge->mouseEnabled = badge->mouseChildren = false;
      badge->x = cx + cw - 9;
      badge->y = cy + 3;
      badge->visible = false;
      addChild(badge);
      badges_[kind] = badge;
    }
    if (hasCounts()) {
      auto count = std::make_shared<CountBadge>();
      count->name = kind + "_sum";
      count->x = cx + 9;
      count->y = cy + 8;
      addChild(count);
      counts_[kind] = count;
    }
  }
}

Button* BuildMenu::button(const std::string& kind) const {
  auto it = buttons_.find(kind);
  return it == buttons_.end() ? nullptr : it->second.get();
}

// Null for an unknown kind, and for every kind in a menu built without locks.
Button* BuildMenu::cover(const std::string& kind) const {
  auto it = covers_.find(kind);
  return it == covers_.end() ? nullptr : it->second.get();
}

DisplayObject* BuildMenu::newBadge(const std::string& kind) const {
  auto it = badges_.find(kind);
  return it == badges_.end() ? nullptr : it->second.get();
}

CountBadge* BuildMenu::countBadge(const std::string& kind) const {
  auto it = counts_.find(kind);
  return it == counts_.end() ? nullptr : it->second.get();
}

TextField* BuildMenu::priceText(const std::string& kind) const {
  auto it = prices_.find(kind);
  return it == prices_.end() ? nullptr : it->second.get();
}

// Before init has set main, the parent is tried instead; the result is null if that is not the
// game object either, so callers have to test it.
Application* BuildMenu::game() const { return main ? main : dynamic_cast<Application*>(parent()); }

void BuildMenu::init(Application& m, bool flag) { ScreenClip::init(m, flag); }

// Tells whether a kind starts with its "new" badge showing. Here each kind has its own flag; the
// rooms and the plants use other rules.
bool BuildMenu::newAtInit(const std::string& kind) const {
  Application* a = game();
  return a && a->game["UNLOCKED_new"][kind].flag();
}

void BuildMenu::callDefault() {
  // A slide still running would move the menu away from the closed position set below.
  stopTweens();
  x = layout_.closedX;
  y = layout_.y;
  alpha = 1;
  visible = false;
  for (const std::string& kind : kinds_)
    if (DisplayObject* badge = newBadge(kind)) badge->visible = newAtInit(kind);
  refreshPrices();
}

void BuildMenu::refreshPrices() {
  for (const std::string& kind : kinds_) {
    TextField* t = priceText(kind);
    // The style is written directly to the field, so the field is invalidated afterwards. The
    // cover's price gets the new text but keeps its plain style.
    t->style = art::menuPriceStyle(discountedPrice(kind));
    t->setText(priceOf(kind));
    t->invalidate();
    auto it = coverPrices_.find(kind);
    if (it != coverPrices_.end()) it->second->setText(priceOf(kind));
  }
}

// Sets the locks afresh from the game's record at each opening, then slides the menu in over half
// a second. Without a game object the locks stay as they were.
void BuildMenu::opened() {
  Application* a = game();
  if (hasLocks() && a) {
    const Value& unlocked = a->game["UNLOCKED"];
    for (const std::string& kind : kinds_) {
      bool open = unlocked[kind].flag();
      Button* b = button(kind);
      b->visible = open;
      b->mouseEnabled = open;
      cover(kind)->visible = !open;
    }
  }
  // A closing that is still running ends by setting visible to false, so it has to be finished
  // before the menu is made visible again.
  finishTweens();
  visible = true;
  alpha = 0;
  TweenOptions o;
  o.ease = ease::cubicInOut;
  tweenSelf(0.5, {{"x", layout_.openX}, {"alpha", 1.0}}, o);
}

void BuildMenu::closing() {
  Application* a = game();
  if (hasLocks()) {
    // One flag for the whole category now decides the badges: they are switched on or off
    // together, whatever each one showed before.
    bool flag = a && a->game["UNLOCKED_new"][category()].flag();
    for (const std::string& kind : kinds_)
      if (DisplayObject* badge = newBadge(kind)) badge->visible = flag;
  }
  TweenOptions o;
  o.ease = ease::cubicInOut;
  // The menu is hidden only when the slide is over, so that it can be seen moving out. Alpha goes
  // to 1, so there is no fade.
  o.onComplete = [this] { visible = false; };
  tweenSelf(0.25, {{"x", layout_.closedX}, {"alpha", 1.0}}, o);
}

// Marks a kind as new while the game runs. An unknown kind, or a menu without badges, is ignored.
void BuildMenu::acceptNewUnlocked(const std::string& kind) {
  if (DisplayObject* badge = newBadge(kind)) badge->visible = true;
}

void BuildMenu::removingAll() { ScreenClip::removingAll(); }

// ---- Rooms --------------------------------------------------------------------

DialogRoom::DialogRoom()
    : BuildMenu("dialog_room", "ROOMS", "Booth", {"Cottage", "Lodge"}, {42, 137, -30, 2, 74, 80, true, true}) {}

// The two rooms share one flag, so the kind is not looked at and both badges come up together.
bool DialogRoom::newAtInit(const std::string&) const {
  Application* a = game();
  return a && a->game["UNLOCKED_new"]["Room"].flag();
}

// The price of a booth is a list, and the menu shows its first entry.
std::string DialogRoom::priceOf(const std::string& kind) const { return "$" + booth(kind)["price"][0].str(); }

// ---- Facilities -----------------------------------------------------------------

DialogFacility::DialogFacility()
    : BuildMenu("dialog_facility", "FACILITIES", "Booth", facilityKinds(), {42, 85, -50, 6, 56, 62, true, true}) {}

std::string DialogFacility::priceOf(const std::string& kind) const { return "$" + booth(kind)["price"][0].str(); }

// ---- Plants -----------------------------------------------------------------------

DialogScenery::DialogScenery()
    : BuildMenu("dialog_scenery", "PLANTS", "Scenery", plantKinds(), {42, 150, -30, 4, 56, 64, true, false}) {}

// Needs both the plant's own flag and the category's: once "Scenery" is cleared, no plant is
// badged, even if its own flag is still set.
bool DialogScenery::newAtInit(const std::string& kind) const {
  Application* a = game();
  if (!a) return false;
  const Value& flags = a->game["UNLOCKED_new"];
  return flags[kind].flag() && flags["Scenery"].flag();
}

void DialogScenery::callDefault() {
  pricing_.clear();
  discount_.clear();
  for (const std::string& kind : kinds()) {
    // Zero stands for a price not yet worked out, which makes priceOf use the catalogue. This must
    // be done before the base method, which draws the prices.
    pricing_[kind] = 0;
    discount_[kind] = 0;
  }
  BuildMenu::callDefault();
}

void DialogScenery::removingAll() {
  pricing_.clear();
  discount_.clear();
  BuildMenu::removingAll();
}

// Gives -1 for a kind with no entry, as after removingAll. That and 0 both make priceOf fall back
// on the catalogue price.
int DialogScenery::pricing(const std::string& kind) const {
  auto it = pricing_.find(kind);
  return it == pricing_.end() ? -1 : it->second;
}

int DialogScenery::discount(const std::string& kind) const {
  auto it = discount_.find(kind);
  return it == discount_.end() ? 0 : it->second;
}

// Works out each plant's price from the upgrades owned. The plant's label decides which upgrade
// applies to it, and a plant matching none keeps its full price. If extra is not a record, no
// discount is given.
void DialogScenery::settingPrice(const Value& extra) {
  const Value& plants = serbi().dataOb["Scenery"];
  for (const std::string& kind : kinds()) {
    const Value& entry = plants.at(kind);
    std::string label = entry.at("lbl").text();
    // The prefix is 7 characters long, so "_plant_palm" becomes "palm"; a label without it is used
    // as it stands.
    if (label.rfind("_plant_", 0) == 0) label = label.substr(7);
    std::string upgrade;
    if (label == "cedar1" || label == "cedar2")
      upgrade = "leaf";
    else if (label == "palm")
      upgrade = "wallpaper";
    else if (label == "bamboo")
      upgrade = "sauce";
    double price = entry.at("price").num();
    int percent = 0;
    if (!upgrade.empty() && extra.isRecord() && extra[upgrade].flag()) {
      percent = serbi().Extra_Upgrade.at(upgrade).at("val").i();
      // The fraction is dropped in the player's favour: 15 percent off 50 gives 42.5, which
      // becomes 42.
      price = std::trunc(price - percent * 0.01 * price);
    }
    pricing_[kind] = static_cast<int>(price);
    discount_[kind] = percent;
  }
  refreshPrices();
}

std::string DialogScenery::priceOf(const std::string& kind) const {
  int p = pricing(kind);
  if (p <= 0) p = serbi().dataOb["Scenery"].at(kind).at("price").i();
  return "$" + std::to_string(p);
}

// ---- Tiles ------------------------------------------------------------------------

DialogTile::DialogTile() : BuildMenu("dialog_tile", "TILES", "Tile", tileKinds(), {42, 140, -30, 7, 46, 50, false, false}) {}

std::string DialogTile::priceOf(const std::string& kind) const {
  return "$" + serbi().dataOb["Tile"].at(kind).at("price").str();
}

// Disables TILE_5 to TILE_13 and dims them, leaving the first four tiles usable. The buttons stay
// visible, as this menu has no lock covers; openTempLocked undoes it over the same range.
void DialogTile::tempLocked() {
  for (int i = 5; i <= 13; ++i) button("TILE_" + std::to_string(i))->setEnabled(false, 0.75);
}

void DialogTile::openTempLocked() {
  for (int i = 5; i <= 13; ++i) button("TILE_" + std::to_string(i))->setEnabled(true);
}

}  // namespace pq

/*
 * Sells the catalogue's upgrades through six entries that are refilled for each page. opened()
 * reads the listing's size and prevNextData() turns the page into listing indices, handing each
 * record to an entry's isi(), which picks its look. buy() writes the purchase into the game's
 * EXTRA and UNLOCKED_new slots, and the next refill reads the bought looks and new badges from
 * there. opened() dims the screen and pauses the game, and closeShop() undoes both, so the two
 * must stay a pair.
 */
#include "screens/hud/shop_dialog.h"

#include <algorithm>

#include "app/application.h"
#include "art/build_ui_art.h"
#include "art/shop_art.h"
#include "pack/catalogue.h"

namespace pq {

using namespace art;

namespace {

// The header's notes_ array has six places, so the two must change together. The count is even,
// which showUnlockTip() relies on to tell the columns apart.
constexpr int ENTRIES = 6;
constexpr double GAP_X = 12, GAP_Y = 8;
constexpr double GRID_TOP = -SHOP_H / 2 + 48;
constexpr double FOOT_Y = SHOP_H / 2 - 24;
// The strip along a card's foot: the price, the star badge and the buttons.
constexpr double STRIP_Y = NOTE_H - 31;
constexpr uint32_t WHITE_TEXT = 0xFFFFFF, GREY_TEXT = 0xCCCCCC;

TextStyle leftAligned(TextStyle s) {
  s.align = TextAlign::Left;
  return s;
}

// The kind a resort upgrade unlocks, by its catalogue name.
std::string unlockedKindName(const Value& record) {
  const Value& booths = serbi().dataOb["Booth"];
  const std::string kind = record["unlocked"].text();
  // A kind missing from the booth catalogue is shown by its raw key.
  return booths.has(kind) ? booths.at(kind)["nama"].text() : kind;
}

}  // namespace

namespace shopui {

TextPtr quietText(const TextStyle& style, double x, double y, double w, double h) {
  TextPtr t = makeText(style, w, h);
  t->x = x;
  t->y = y;
  t->mouseEnabled = false;
  return t;
}

ButtonStyle buttonStyleOf(Tone tone, double fontSize, bool round) {
  ButtonStyle s;
  s.tone = tone;
  s.fontSize = fontSize;
  s.round = round;
  return s;
}

// The purchase button and the lock get the same place and size. Nothing is hidden here: the caller
// must show the parts that fit its state, as ExtraNote::show() does.
PurchaseParts addPurchaseParts(Sprite& entry, const PurchaseLayout& l) {
  PurchaseParts parts;
  TextStyle pr = numberStyle(l.priceSize, 0xFFF3B0);
  pr.outlineWidth = 2;
  pr.outlineColor = 0x5A3A14;
  parts.price = quietText(pr, l.priceX, l.priceY, 90, 22);
  parts.price->name = "price_t";
  entry.addChild(parts.price);
  parts.purchase = std::make_shared<Button>("btn_purchase", "BUY", l.buttonW, l.buttonH,
                                            buttonStyleOf(l.buyTone, l.buttonH > 24 ? 15 : 14));
  parts.purchase->x = l.buttonX;
  parts.purchase->y = l.buttonY;
  entry.addChild(parts.purchase);
  ButtonStyle lockStyle = buttonStyleOf(Tone::Wood, 14);
  const double lockSize = l.buttonH - 8;
  // The size is captured by value, as the button keeps this painter after the layout has gone. A
  // button 24 high gets a padlock of 16.
  lockStyle.icon = [lockSize](Painter& p) { drawPadlock(p, 0, 1, lockSize); };
  parts.locked = std::make_shared<Button>("btn_locked", "", l.buttonW, l.buttonH, lockStyle);
  parts.locked->x = l.buttonX;
  parts.locked->y = l.buttonY;
  parts.locked->buttonMode = false;
  entry.addChild(parts.locked);
  parts.check = makeClip(BoughtMark(), "checklist");
  parts.check->mouseEnabled = false;
  parts.check->x = l.checkX;
  parts.check->y = l.checkY;
  entry.addChild(parts.check);
  return parts;
}

}  // namespace shopui

using shopui::ancestorOf;
using shopui::quietText;

// ---- star_unlock ---------------------------------------------------------------

StarUnlockBadge::StarUnlockBadge() {
  name = "star_unlock";
  mouseEnabled = mouseChildren = false;
  auto star = makeClip(BadgeStar(), "star1");
  star->stop();
  star->x = 11;
  star->y = 12;
  addChild(star);
  TextStyle s = leftAligned(buttonStyle(11.5));
  text_ = quietText(s, 24, 4, 80, 18);
  text_->name = "star_t";
  addChild(text_);
}

void StarUnlockBadge::isi(uint32_t n) { text_->setText(std::to_string(n) + " to unlock"); }

// ---- note_1 .. note_6 --------------------------------------------------------------

ExtraNote::ExtraNote(const std::string& instanceName) {
  name = instanceName;
  back_ = makeClip(UpgradeCardBack(), "card");
  back_->stop();
  back_->mouseEnabled = false;
  addChild(back_);

  icon_ = makeClip(UpgradeIcons(), "icon_mc");
  icon_->stop();
  icon_->mouseEnabled = icon_->mouseChildren = false;
  icon_->x = 42;
  icon_->y = NOTE_H / 2;
  addChild(icon_);
  // The lock over the icon veils it a little.
  lockIcon_ = std::make_shared<Shape>([](Painter& p) {
    p.circle(0, 0, 31);
    p.fill(0x5E6A76, 0.38);
    p.circle(17, 16, 12);
    p.fill(0xFFFFFF, 0.92, true);
    p.stroke(0x6B7582, 1.2);
    drawPadlock(p, 17, 17, 17);
  });
  lockIcon_->name = "locked_icon";
  lockIcon_->mouseEnabled = false;
  // As a child of the icon, the lock is placed from the icon's own origin and moves with it.
  icon_->addChild(lockIcon_);

  name_ = quietText(leftAligned(buttonStyle(14)), 82, 7, 162, 20);
  name_->name = "name_t";
  addChild(name_);
  TextStyle e = bodyStyle(11, WHITE_TEXT);
  e.outlineWidth = 1.6;
  e.outlineColor = 0x33414A;
  e.wrapWidth = 160;
  effect_ = quietText(e, 82, 27, 162, 32);
  effect_->name = "effect_t";
  effect_->wordWrap = true;
  addChild(effect_);

  star_ = std::make_shared<StarUnlockBadge>();
  star_->x = 84;
  star_->y = STRIP_Y + 1;
  addChild(star_);

  // The values follow the field order of PurchaseLayout: price, button, tone, mark. The button
  // starts 74 from the right edge and is 64 wide, which leaves a margin of 10.
  shopui::PurchaseParts parts = shopui::addPurchaseParts(
      *this, {90, STRIP_Y + 4, 14, NOTE_W - 74, STRIP_Y + 1, 64, 24, Tone::Accent, NOTE_W - 96, STRIP_Y + 13});
  price_ = parts.price;
  purchase_ = parts.purchase;
  locked_ = parts.locked;
  check_ = parts.check;
  visible = false;
}

void ExtraNote::effectColor(uint32_t rgb) {
  if (effect_->style.color == rgb) return;
  effect_->style.color = rgb;
  // The style was changed in place, so the field has to be told to redraw.
  effect_->invalidate();
}

void ExtraNote::isi(Application& main, int index, const std::string& key, const Value& record, bool bought) {
  num = index;
  _data = record;
  temp_str = key;
  // Kept apart from the look: an upgrade already bought shows as bought even if the star level is
  // below its need_star, and _locked is still true then.
  _locked = main.star < record["need_star"].u32();
  name_->setText(record["name"].text());
  effect_->setText(record["effect"].text());
  if (icon_->kind().frameOfLabel(key) > 0) icon_->gotoAndStop(key);
  if (bought) {
    purchase();
  } else if (_locked) {
    star_->isi(record["need_star"].u32());
    show("locked");
  } else {
    const double price = record["price"].num();
    price_->setText("$" + record["price"].str());
    unlocked();
    // Money equal to the price is enough. This reflects the money at the time of filling; buy()
    // checks again at the click.
    purchase_->setEnabled(main.money >= price, 0.5);
  }
  visible = true;
}

void ExtraNote::purchase() { show("bought"); }

void ExtraNote::unlocked() { show("sale"); }

// Sets every part for the new state, since an entry is reused across pages and may come from any
// other look. The state is also the frame label of the card's back, so the strings must match that
// clip's labels.
void ExtraNote::show(const std::string& state) {
  check_->visible = state == "bought";
  purchase_->visible = price_->visible = state == "sale";
  locked_->visible = star_->visible = lockIcon_->visible = state == "locked";
  effectColor(state == "locked" ? GREY_TEXT : WHITE_TEXT);
  back_->gotoAndStop(state);
}

// ---- dialog_extra --------------------------------------------------------------------

DialogExtra::DialogExtra() {
  centreDialog("dialog_extra");
}

void DialogExtra::setup() {
  // The dimmed screen around the shop closes it like its close button.
  addBackgroundButton();

  addDialogPanel(SHOP_W, SHOP_H, "RESORT UPGRADES", 210, [](Painter& p) {
    // The footer's rail under the page buttons.
    drawDivider(p, 30, SHOP_H - 46, SHOP_W - 60);
    for (double sx : {SHOP_W / 2 - 128, SHOP_W / 2 + 128}) drawStar(p, sx, SHOP_H - 24, 6, GOLD);
  });

  for (int i = 0; i < ENTRIES; ++i) {
    auto n = std::make_shared<ExtraNote>("note_" + std::to_string(i + 1));
    // Fills row by row, two to a row: i = 3 lands in the second column of the second row, at
    // NOTE_W + 12 and NOTE_H + 8 from the first entry.
    n->x = -SHOP_W / 2 + 18 + (i % 2) * (NOTE_W + GAP_X);
    n->y = GRID_TOP + (i / 2) * (NOTE_H + GAP_Y);
    addChild(n);
    notes_[i] = n;
    // Straight from one entry's purchase button onto another's the hovered
    // name stays the same; the button's own entering tells.
    ExtraNote* note = n.get();
    // The handler holds a bare pointer because the entry owns the button that owns the handler; a
    // shared pointer would close the circle and the entry would never be freed.
    n->btn_purchase()->onOver([this, note](MouseEvent&) {
      // The hover check keeps tips away while the shop is not listening; opened() turns the
      // listening on.
      if (main && listeningHover()) showUnlockTip(*note);
    });
  }
  // A second loop, so that the badges come after all entries in the child list and no neighbouring
  // card covers them. newBadge() finds them by "new_" plus the entry's name.
  for (int i = 0; i < ENTRIES; ++i) {
    auto b = makeClip(NewBadge(), "new_note_" + std::to_string(i + 1));
    b->stop();
    b->mouseEnabled = b->mouseChildren = false;
    b->x = notes_[i]->x + NOTE_W - 16;
    b->y = notes_[i]->y + 5;
    b->visible = false;
    addChild(b);
  }

  for (bool right : {false, true}) {
    ButtonStyle st = shopui::buttonStyleOf(Tone::Sea, 14, true);
    st.icon = [right](Painter& p) { drawPageArrow(p, right); };
    auto b = std::make_shared<Button>(right ? "btn_next" : "btn_prev", "", 32, 32, st);
    b->x = right ? 70 : -70;
    b->y = FOOT_Y;
    addChild(b);
    auto badge = makeClip(NewBadge(), right ? "new_next" : "new_prev");
    badge->stop();
    badge->x = b->x + 12;
    badge->y = FOOT_Y - 15;
    badge->visible = false;
    addChild(badge);
  }
  page_ = addText("page_t", centered(titleStyle(17, 0x5A3F22)), -40, FOOT_Y - 11, 80, 22, "1/3");
  addCloseButton(SHOP_W / 2 - 10, -SHOP_H / 2 + 10);
}

void DialogExtra::init(Application& m, bool flag) {
  (void)flag;
  main = &m;
  ensureSetup();
  // Three pages of six have room for 18 upgrades; a longer listing needs a higher value here, or
  // its tail cannot be reached.
  maxPage = 3;
  for (const char* b : {"new_next", "new_prev"}) quiet(getChildByName(b));
  // main is already set, so closed() calls main->navigator2 here too; it must exist by the time
  // init() runs.
  closed();
}

// Counts from 1 like the instance names; 0 or 7 gives null.
ExtraNote* DialogExtra::note(int i) const { return i >= 1 && i <= ENTRIES ? notes_[i - 1].get() : nullptr; }

DisplayObject* DialogExtra::newBadge(const std::string& entryName) const {
  return const_cast<DialogExtra*>(this)->getChildByName("new_" + entryName);
}

void DialogExtra::acceptNewUnlocked(const std::string& entryName, bool on) {
  if (DisplayObject* b = newBadge(entryName)) b->visible = on;
}

void DialogExtra::opened() {
  if (!main) return;
  main->blackD->setVisible(true);
  // closed() sets the count to zero, so it is read again before prevNextData() uses it.
  max_data = static_cast<int>(serbi().Extra_Upgrade["listing"].size());
  _page = 1;
  getChildByName("new_next")->visible = false;
  getChildByName("new_prev")->visible = false;
  main->CallAutoPaused();
  prevNextData();
  fadeIn(0.5);
  listenClicks();
  listenHover();
}

// Turns the page if asked and possible, then refills the entries, arrows and badges. With both
// flags false it refreshes the current page without the fade, as opened() does.
void DialogExtra::prevNextData(bool prev, bool next) {
  if (!main) return;
  bool turned = false;
  if (prev && _page > 1) {
    --_page;
    turned = true;
  }
  if (next && _page < maxPage) {
    ++_page;
    turned = true;
  }
  if (turned) {
    finishTweens();
    alpha = 0.75;
    tweenSelf(0.5, {{"alpha", 1.0}});
  }
  getChildByName("btn_prev")->visible = _page > 1;
  getChildByName("btn_next")->visible = _page < maxPage;
  page_->setText(std::to_string(_page) + "/" + std::to_string(maxPage));
  _max_file = std::min(_page * ENTRIES, max_data);
  // The page covers listing indices from _file up to, but not including, _max_file. For 15
  // upgrades page 3 gives 12 and 15.
  _file = _page * ENTRIES - ENTRIES;

  const Value& upgrades = serbi().Extra_Upgrade;
  const Value& order = upgrades["listing"];
  const Value& extra = main->game["EXTRA"];
  const Value& fresh = main->game["UNLOCKED_new"];
  for (int pos = 0; pos < ENTRIES; ++pos) {
    ExtraNote& n = *notes_[pos];
    const int index = _file + pos;
    // A remainder of 0 means a full page, otherwise it is the number of entries in use: 15 % 6 = 3
    // fills the first three and hides the rest. The second test hides all six when the listing is
    // empty.
    if ((_max_file % ENTRIES == 0 || pos < _max_file % ENTRIES) && index < max_data) {
      const std::string key = order[index].text();
      n.isi(*main, index, key, upgrades[key], extra[key].flag());
      acceptNewUnlocked(n.name, fresh[key].flag());
    } else {
      n.hiding();
      acceptNewUnlocked(n.name, false);
    }
  }
  // The arrow badges tell of new upgrades on pages out of sight: before for indices below _file,
  // after for those from _max_file on.
  bool before = false, after = false;
  for (int i = 0; i < max_data; ++i) {
    if (!fresh[order[i].text()].flag()) continue;
    if (i < _file) before = true;
    if (i >= _max_file) after = true;
  }
  getChildByName("new_prev")->visible = before;
  getChildByName("new_next")->visible = after;
}

void DialogExtra::closed() {
  ScreenClip::closed();
  max_data = 0;
  // Runs on each closed(), with the toolbar's navigator told to go back to its default selection.
  if (main) main->navigator2->_selectOnDefault(true);
}

void DialogExtra::removingAll() {
  ScreenClip::removingAll();
  max_data = 0;
}

void DialogExtra::buy(ExtraNote& entry) {
  Application& a = *main;
  const std::string key = entry.temp_str;
  const double price = serbi().Extra_Upgrade[key]["price"].num();
  // Checked before anything is written, so a refusal leaves money, slots and entry as they were.
  if (!a.CheckMoney("", price)) return;
  a.updateRealTime("money", -price);
  a.updateOtherExpend("Extra", price);
  a.game.slot("EXTRA").set(key, true);
  // The stored flag and the badge on the page are cleared together; otherwise the badge would be
  // back at the next refill, or stay until then.
  a.game.slot("UNLOCKED_new").set(key, false);
  acceptNewUnlocked(entry.name, false);
  a.acceptPurchaseToGame(key);
  entry.purchase();
  playSound("coin1");
  // For these three upgrades the navigator is also asked to set the Scenery prices, after the
  // purchase has been handed to the game.
  if (key == "leaf" || key == "sauce" || key == "wallpaper") a.navigator2->settingPrice("Scenery");
}

void DialogExtra::closeShop() {
  Application& a = *main;
  playSound("click3");
  Value& fresh = a.game.slot("UNLOCKED_new");
  // Closing counts the whole listing as seen, including upgrades on pages that were not opened.
  for (const Value& k : serbi().Extra_Upgrade["listing"].items()) fresh.set(k.text(), false);
  for (auto& n : notes_) acceptNewUnlocked(n->name, false);
  finishTweens();
  closed();
  a.blackD->setVisible(false);
  a.RemoveAutoPaused();
}

void DialogExtra::clicked(const std::string& n, DisplayObject& target) {
  if (!main) return;
  if (n == "btn_prev" || n == "btn_next") {
    playSound("glick");
    prevNextData(n == "btn_prev", n == "btn_next");
  } else if (n == "btn_purchase") {
    // All six entries name their button btn_purchase, so the name cannot tell which was clicked;
    // the walk up from the target finds the entry.
    if (ExtraNote* e = ancestorOf<ExtraNote>(&target)) buy(*e);
  } else if (n == "btn_close" || n == "btn_bg") {
    closeShop();
  }
}

void DialogExtra::showUnlockTip(const ExtraNote& entry) {
  // _data is null until isi() has filled the entry, and then there is nothing to name.
  if (entry._data.isNull())
    main->balonD->hiding();
  else
    main->balonD->isi("TO UNLOCKED: " + unlockedKindName(entry._data), entry.num % 2 == 0);
}

void DialogExtra::hovered(const std::string& n, DisplayObject* target) {
  if (!main) return;
  // Leaving a purchase button for anything else gives a null entry, which hides the tip.
  ExtraNote* e = n == "btn_purchase" ? ancestorOf<ExtraNote>(target) : nullptr;
  if (e)
    showUnlockTip(*e);
  else
    main->balonD->hiding();
}

void installShopDialog(Application& app) {
  addScreenOnce<DialogExtra>(app, app.dialog_extra);
}

}  // namespace pq

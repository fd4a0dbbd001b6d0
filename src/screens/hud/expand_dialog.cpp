/*
 * Shows the two land expansions as cards and sells the next one. `init` builds the children and
 * sets the "new" badges from the game's flags; `opened` pauses the game, refreshes the cards
 * through `updateData` and pops the dialog in. Each card works out its own state from the game's
 * expansion level, unlock flags and money. `closing_` marks a pop-out under way, so that a second
 * close doesn't restart it. The close button ends the pause, while a purchase closes the dialog
 * without doing so and passes control to the game object.
 */
#include "screens/hud/expand_dialog.h"

#include "app/application.h"
#include "art/build_ui_art.h"
#include "art/shop_art.h"
#include "pack/catalogue.h"
#include "screens/hud/shop_dialog.h"

namespace pq {

using namespace art;

namespace {

constexpr double OPEN_X = 320, OPEN_Y = 210;
constexpr double STRIP_Y = EXPAND_NOTE_H - 44;
const char* const kRed = "<font color = '#FF0000'>";

// Counts the expansions bought, starting from 0; the texts show it plus one.
uint32_t expandLevel(const Application& a) { return a.game["EXPAND"].u32(); }

}  // namespace

using shopui::ancestorOf;
using shopui::quietText;

// ---- note_expand1, note_expand2 ----------------------------------------------------

ExpandNote::ExpandNote(const std::string& instanceName) {
  name = instanceName;
  back_ = makeClip(ExpandCardBack(), "card");
  back_->stop();
  back_->mouseEnabled = false;
  addChild(back_);

  level_ = quietText(buttonStyle(18), 0, 9, EXPAND_NOTE_W, 24);
  level_->name = "level_t";
  addChild(level_);
  pic_ = makeClip(ExpandLandPictures(), "pic");
  pic_->stop();
  pic_->mouseEnabled = false;
  pic_->x = EXPAND_NOTE_W / 2;
  pic_->y = 74;
  pic_->scaleX = pic_->scaleY = 1.2;
  addChild(pic_);
  TextStyle a = centered(bodyStyle(13, 0xFFFFFF));
  a.outlineWidth = 1.8;
  a.outlineColor = 0x33414A;
  area_ = quietText(a, 0, 116, EXPAND_NOTE_W, 36);
  area_->name = "area_t";
  addChild(area_);

  // The price, both buttons and the check mark share the strip at the card's foot; `show` decides
  // which of them are seen.
  shopui::PurchaseParts parts = shopui::addPurchaseParts(
      *this, {22, STRIP_Y + 8, 15, EXPAND_NOTE_W - 86, STRIP_Y + 4, 68, 26, Tone::Good, EXPAND_NOTE_W / 2 - 30,
              STRIP_Y + 17});
  price_ = parts.price;
  purchase_ = parts.purchase;
  locked_ = parts.locked;
  check_ = parts.check;
}

// The untouched resort is level 1, so expansion 1 is headed "LEVEL 2" and expansion 2 "LEVEL 3".
void ExpandNote::isi(int n, const Value& size, double price, Application& main) {
  n_expand = n;
  level_->setText("LEVEL " + std::to_string(n + 1));
  area_->setText("LARGER AREA\n" + size["ROWS"].str() + " x " + size["COLS"].str());
  price_->setText("$" + Value(price).str());
  pic_->gotoAndStop(n == 2 ? 2 : 1);
  checkIt(price, main);
}

// The state is also a frame label of the card back, so "bought", "sale" and "locked" must match
// its labels.
void ExpandNote::show(const std::string& state) {
  check_->visible = state == "bought";
  price_->visible = state != "bought";
  purchase_->visible = state == "sale";
  locked_->visible = state == "locked";
  back_->gotoAndStop(state);
}

// Expansions sell strictly in order. At level 1, card 1 is bought (1 <= 1) and card 2 is for sale
// if its flag `Expand2` is set (1 == 2 - 1). At level 0, card 2 stays locked even with the flag
// set.
void ExpandNote::checkIt(double price, Application& main) {
  const uint32_t level = expandLevel(main);
  if (n_expand <= static_cast<int>(level)) {
    purchase();
  } else if (main.game["UNLOCKED"]["Expand" + std::to_string(n_expand)].flag() &&
             static_cast<int>(level) == n_expand - 1) {
    show("sale");
    // Money equal to the price is enough.
    purchase_->setEnabled(price <= main.money, 0.5);
  } else {
    show("locked");
  }
}

void ExpandNote::purchase() { show("bought"); }

// ---- expandD ---------------------------------------------------------------------------

DialogExpand::DialogExpand() {
  name = "expandD";
  layer = layer::DIALOGS;
  x = OPEN_X;
  y = OPEN_Y;
  visible = false;
}

void DialogExpand::setup() {
  addDialogPanel(EXPAND_W, EXPAND_H, "EXPAND RESORT", 200, [](Painter& p) {
    drawWell(p, 44, 44, EXPAND_W - 88, 30, 8);
    p.save();
    p.translate(62, 59);
    drawIslandBadge(p);
    p.restore();
  });
  now_ = addText("now_t", centered(titleStyle(14, 0x5A3F22)), -EXPAND_W / 2 + 74, -EXPAND_H / 2 + 51,
                 EXPAND_W - 136, 20, "");
  const double top = -EXPAND_H / 2 + 86;
  note1_ = std::make_shared<ExpandNote>("note_expand1");
  // The cards stand 8 pixels either side of the dialog's centre line, with a gap of 16 between
  // them.
  note1_->x = -EXPAND_NOTE_W - 8;
  note1_->y = top;
  addChild(note1_);
  note2_ = std::make_shared<ExpandNote>("note_expand2");
  note2_->x = 8;
  note2_->y = top;
  addChild(note2_);
  // The badges are children of the dialog, not of the cards, and are added later so that they lie
  // on top. `newBadge` finds them by these names.
  for (const char* key : {"Expand1", "Expand2"}) {
    ExpandNote* n = std::string(key) == "Expand1" ? note1_.get() : note2_.get();
    auto b = makeClip(NewBadge(), std::string("new_") + key);
    b->stop();
    b->mouseEnabled = b->mouseChildren = false;
    b->x = n->x + EXPAND_NOTE_W - 16;
    b->y = n->y + 6;
    b->visible = false;
    addChild(b);
  }
  addCloseButton(EXPAND_W / 2 - 10, -EXPAND_H / 2 + 10);
}

void DialogExpand::init(Application& m, bool flag) {
  (void)flag;
  main = &m;
  ensureSetup();
  // Needs `main` and the badges in place, so it follows `ensureSetup`.
  closeClip("Expand1", true);
  closeClip("Expand2", true);
  hiding();
}

DisplayObject* DialogExpand::newBadge(const std::string& key) const {
  return const_cast<DialogExpand*>(this)->getChildByName("new_" + key);
}

// Only shows the badge; the flag in `UNLOCKED_new` isn't written here.
void DialogExpand::acceptNewUnlocked(const std::string& key) {
  if (DisplayObject* b = newBadge(key)) b->visible = true;
}

void DialogExpand::closeClip(const std::string& key, bool setUp) {
  if (!main) return;
  DisplayObject* b = newBadge(key);
  if (setUp) {
    if (b) b->visible = main->game["UNLOCKED_new"][key].flag();
    return;
  }
  if (b) b->visible = false;
  // Clearing the flag too keeps the badge from coming back at the next `init`.
  main->game.slot("UNLOCKED_new").set(key, false);
}

void DialogExpand::opened() {
  if (!main) return;
  main->CallAutoPaused();
  updateData();
  // Comes before the fields are set, so that what an interrupted closing leaves behind, such as
  // the x of -1000 from `hiding`, is overwritten.
  finishTweens();
  closing_ = false;
  visible = true;
  x = OPEN_X;
  y = OPEN_Y;
  scaleX = scaleY = 0;
  popIn(0.5, ease::elasticInOut);
  listenClicks();
  listenHover();
}

// Refills both cards, so their states and the purchase button follow the level and money at the
// time of the call.
void DialogExpand::updateData() {
  if (!main) return;
  const Application& a = *main;
  const uint32_t level = expandLevel(a);
  const std::string size = std::to_string(a.ROWS) + " x " + std::to_string(a.COLS);
  if (level >= 2)
    now_->setText("MAXIMUM RESORT AREA : " + size);
  else
    now_->setText("RESORT AREA NOW (LEVEL " + std::to_string(level + 1) + ") :" + size);
  const Value& sizes = serbi().EXPAND;
  note1_->isi(1, sizes[1], sizes["price"][1].num(), *main);
  note2_->isi(2, sizes[2], sizes["price"][2].num(), *main);
}

void DialogExpand::closing() {
  // A closing under way is left to finish; a hidden dialog stays hidden.
  if (closing_) return;
  if (!visible) {
    finishTweens();
    hiding();
    return;
  }
  finishTweens();
  closing_ = true;
  // Input stops at once, so a click during the half-second pop-out can't buy or close again.
  stopClicks();
  stopHover();
  popOut(0.5, ease::elasticInOut, [this] { hiding(); });
}

void DialogExpand::closingAuto() {
  // The pause ends as the pop-out starts, not when it finishes.
  if (main) main->RemoveAutoPaused();
  closing();
}

void DialogExpand::hiding() {
  closing_ = false;
  ScreenClip::closed();
  // Parks the dialog off the stage; `opened` puts it back at OPEN_X.
  x = -1000;
}

void DialogExpand::removingAll() {
  closing_ = false;
  ScreenClip::removingAll();
}

void DialogExpand::clicked(const std::string& n, DisplayObject& target) {
  if (!main) return;
  Application& a = *main;
  if (n == "btn_close") {
    playSound("click3");
    // One close clears at most one badge. With both flags set, the first close clears `Expand1`;
    // the next clears `Expand2`, provided `Expand1` is unlocked.
    const Value& fresh = a.game["UNLOCKED_new"];
    if (fresh["Expand1"].flag())
      closeClip("Expand1");
    else if (a.game["UNLOCKED"]["Expand1"].flag() && fresh["Expand2"].flag())
      closeClip("Expand2");
    a.navigator2->_selectOnDefault(true);
    closingAuto();
  } else if (n == "btn_purchase" && ancestorOf<ExpandNote>(&target)) {
    // Uses `closing`, not `closingAuto`, so the pause is still in place when the game object takes
    // over. No expansion number is passed on, since only the card of the next level shows a
    // purchase button.
    closing();
    closeClip("Expand1");
    closeClip("Expand2");
    a.acceptPurchaseExpand();
    a.khususUnlockedExpand2();
  }
}

void DialogExpand::hovered(const std::string& n, DisplayObject* target) {
  if (!main) return;
  // Only the lock of the second card has a hint; hovering over anything else reported here hides
  // the balloon.
  ExpandNote* e = n == "btn_locked" ? ancestorOf<ExpandNote>(target) : nullptr;
  if (e && e == note2_.get())
    main->balonD->isi(std::string("LOCKED: Need ") + kRed + "'8 Resort's Stars'");
  else
    main->balonD->hiding();
}

void installExpandDialog(Application& app) {
  addScreenOnce<DialogExpand>(app, app.expandD);
}

}  // namespace pq

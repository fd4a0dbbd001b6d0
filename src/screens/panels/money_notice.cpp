/*
 * One dialog serves three messages: showing() picks the frame, fills one of two overlapping texts,
 * pauses the game and dims the screen. OK starts the pop out, and when that ends afterClosing
 * undoes the dim and the pause and reports to the game object. leaving_ and dimmed_ carry the
 * state between these steps.
 */
#include "screens/panels/money_notice.h"

#include <cmath>

#include "app/application.h"
#include "art/money_notice_art.h"

namespace pq {

using namespace art;

namespace {

constexpr double OK_W = 116, OK_H = 38;

// Rounds to a whole amount, halves away from zero: 249.5 becomes "250", without the decimals
// to_string would print for a double.
std::string whole(double amount) { return std::to_string(static_cast<long long>(std::llround(amount))); }

}  // namespace

MoneyNotice::MoneyNotice() : PanelClip(MoneyNoticeFrames()) {
  centreDialog("moneyD", layer::NOTICES);
  stop();
}

void MoneyNotice::setup() {
  // The text box starts 30 inside the left edge of the amount field and ends 8 before its right
  // edge. Both texts use it, as only one is visible at a time.
  const double left = MONEY_AMOUNT_X - MONEY_AMOUNT_W / 2 + 30;
  const double w = MONEY_AMOUNT_W - 38, top = MONEY_AMOUNT_Y - 17;
  TextStyle red = centered(titleStyle(26, BAD));
  red.outlineWidth = 2.5;
  red.outlineColor = 0xFFFFFF;
  money_t = addText("money_t", red, left, top, w, 34);
  TextStyle green = centered(titleStyle(26, GOOD));
  green.outlineWidth = 2.5;
  green.outlineColor = 0xFFFFFF;
  bonus_t = addText("bonus_t", green, left, top, w, 34);
  btn_ok = addButton("btn_ok", "OK", -OK_W / 2, MONEY_OK_Y, OK_W, OK_H, Tone::Good, 18);
}

void MoneyNotice::init(Application& m, bool flag) {
  leaving_ = dimmed_ = false;
  ScreenClip::init(m, flag);
}

// Falls back to the parent when main is not set yet, and gives null when the parent is no
// Application; showing() then stops before it pauses or dims anything.
Application* MoneyNotice::game() {
  if (!main) main = dynamic_cast<Application*>(parent());
  return main;
}

void MoneyNotice::showing(double amount, bool bonus_, bool bangkrut_) {
  ensureSetup();
  Application* m = game();
  if (!m) return;
  // A closing still under way ends first (its steps run), then the pause.
  finishTweens();
  m->CallAutoPaused();
  bonus = bonus_;
  bangkrut = bangkrut_;
  if (!bonus) {
    gotoAndStop(bangkrut ? "_bangkrut" : "_defisit");
    bonus_t->visible = false;
    money_t->visible = true;
    // The deficit comes in as a negative number: -250 is turned round and shown as "-$250".
    money_t->setText("-$" + whole(-amount));
    playSound("seat");
  } else {
    gotoAndStop("_bonus");
    bonus_t->visible = true;
    money_t->visible = false;
    bonus_t->setText("$" + whole(amount));
    playSound("cling");
  }
  // Only a dim layer this notice switched on is marked as its own, so closing leaves one that was
  // already up.
  if (!m->blackD->isVisible()) {
    m->blackD->setVisible(true);
    dimmed_ = true;
  }
  leaving_ = false;
  popIn(POP_SECONDS, ease::elasticInOut);
  listenClicks();
}

void MoneyNotice::clicked(const std::string& n, DisplayObject& target) {
  (void)target;
  if (n != "btn_ok" || leaving_ || !main) return;
  leaving_ = true;
  stopClicks();
  playSound("click2");
  closing();
}

void MoneyNotice::closing() {
  leaving_ = true;
  stopClicks();
  popOut(POP_SECONDS, ease::elasticInOut, [this] { afterClosing(); });
}

void MoneyNotice::afterClosing() {
  Application* m = main;
  const bool wasBonus = bonus, wasBankrupt = bangkrut;
  // The order matters: the game object may show the notice again from the last call, so the flags
  // are copied first, and the hide, the dim and the pause are finished before it. Anything done
  // after that call would hit the new notice.
  hiding();
  if (!m) return;
  if (dimmed_) m->blackD->setVisible(false);
  dimmed_ = false;
  m->RemoveAutoPaused_in();
  m->effectAfterMoneyNotice(wasBonus, wasBankrupt);
}

void MoneyNotice::hiding() {
  ensureSetup();
  visible = false;
  scaleX = scaleY = 1;
  stopClicks();
}

void MoneyNotice::removingAll() {
  // Must come before the base class takes the screen down, while main can still reach the dim
  // layer.
  if (dimmed_ && main) main->blackD->setVisible(false);
  dimmed_ = false;
  leaving_ = false;
  ScreenClip::removingAll();
}

void installMoneyNotice(Application& app) {
  addScreenOnce<MoneyNotice>(app, app.moneyD);
}

}  // namespace pq

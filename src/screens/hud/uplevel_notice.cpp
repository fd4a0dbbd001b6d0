#include "screens/hud/uplevel_notice.h"

#include "app/application.h"
#include "art/uplevel_art.h"
#include "art/ui_art.h"

namespace pq {

namespace {

// Out of sight while hidden.
constexpr double HIDDEN_Y = -1000;

TextStyle levelStyle() {
  TextStyle s = art::titleStyle(44, 0xFFFFFF);
  s.outlineWidth = 4;
  s.outlineColor = 0x9A5A12;
  s.align = TextAlign::Center;
  return s;
}

TextStyle bonusStyle() {
  TextStyle s = art::titleStyle(17, 0x5A3A18);
  s.align = TextAlign::Center;
  s.lineSpacing = 7;
  return s;
}

}  // namespace

UplevelNotice::UplevelNotice() {
  name = "uplevelD";
  // Under the dialogs: one open when the star comes keeps its buttons in
  // sight, and the notice shows fully once it closes. Over the panels and
  // lists, which are no dialogs: it shows whole, its OK at hand.
  layer = layer::STAR_NOTICE;
  ensureSetup();
  UplevelNotice::hiding();
}

void UplevelNotice::setup() {
  using namespace art::uplevel;
  addDialogPanel(W, H, "STAR LEVEL UP!", 196, [](Painter& p) { art::drawUplevelBackdrop(p, W, H); });
  addShape([](Painter& p) { art::drawBigStar(p, STAR_X, STAR_Y, STAR_R); });
  level_t = addText("level_t", levelStyle(), STAR_X - 50, STAR_Y - 27, 100, 56, "1");
  auto ribbon = addShape([](Painter& p) { art::drawMaxRibbon(p); }, MAX_X, MAX_Y, "maxt");
  ribbon->rotation = 18;
  maxt = ribbon;
  addShape([](Painter& p) { art::drawBonusPlate(p, PLATE_W, PLATE_H); }, PLATE_X, PLATE_Y);
  bonus_t = addText("bonus_t", bonusStyle(), PLATE_X + 30, PLATE_Y + 5, PLATE_W - 44, PLATE_H - 6, "");
  btn_ok = addButton("btn_ok", "OK", OK_X, OK_Y, OK_W, OK_H, art::Tone::Good, 17);
  x = SHOWN_X;
}

void UplevelNotice::init(Application& m, bool flag) { ScreenClip::init(m, flag); }

void UplevelNotice::init() {
  ensureSetup();
  quiet(bonus_t);
  quiet(level_t);
  hiding();
}

void UplevelNotice::showing(uint32_t level, Application* m, uint32_t money, uint32_t points) {
  ensureSetup();
  level_t->setText(std::to_string(level));
  if (!main && m) main = m;
  bonusLevel = money;
  bonusRP = points;
  bonus_t->setText("RP +" + std::to_string(bonusRP) + "\n+ $" + std::to_string(bonusLevel));
  maxt->visible = level == 11;
  finishTweens();
  playSound("cling");
  x = SHOWN_X;
  y = SHOWN_Y;
  popIn(0.5, ease::elasticInOut);
  listenClicks();
}

void UplevelNotice::clicked(const std::string& childName, DisplayObject&) {
  if (childName != "btn_ok") return;
  playSound("click2");
  closing();
}

void UplevelNotice::closing() {
  finishTweens();
  if (!visible) return;  // a closing already brought to its end
  popOut(0.5, ease::elasticInOut, [this] { hiding(); });
}

void UplevelNotice::hiding() {
  visible = false;
  y = HIDDEN_Y;
  stopClicks();
}

void UplevelNotice::removingAll() {
  finishTweens();
  ScreenClip::removingAll();
}

void installUplevelNotice(Application& app) {
  addScreenOnce<UplevelNotice>(app, app.uplevelD);
}

}  // namespace pq

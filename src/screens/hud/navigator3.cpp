/*
 * Builds the bar's children in setup() and afterwards mostly changes their text, visibility and
 * position. Clicks and hovers arrive as child names, so the names given in setup() are the keys
 * that clicked() and hovered() compare. A click is passed on to the game object `main` or opens
 * one of its dialogs; the bar's own look changes through setters such as settingSpeed() and
 * showPaused(). A mission line passes through isiFlowTeks(), completeTengahFlow(),
 * closingFlowTeks() and completeLeftFlow(), with adaFlowTeks and centerFlow recording how far it
 * has come. init() has to run first, since it stores `main` and registers the pointer handlers.
 */
#include "screens/hud/navigator3.h"

#include "app/application.h"
#include "art/hud_art.h"
#include "art/ui_art.h"
#include "platform/stage.h"
#include "platform/text.h"
#include "platform/tween.h"

namespace pq {

using namespace art::hud;

namespace {

constexpr int GLOW_FRAMES = 24;

// The phase is (frame - 1) / 24, so frame 1 draws 0 and frame 24 draws 23/24. It stops short of 1,
// which leaves no doubled phase where the loop wraps back to frame 1.
const ClipKind& glowKind() {
  static const ClipKind k = ClipKind("ClockGlow", GLOW_FRAMES).art([](Painter& p, int frame) {
    art::drawClockGlow(p, CLOCK_R + 3, (frame - 1.0) / GLOW_FRAMES);
  });
  return k;
}

// Zero is black, a debt red and a gain green, so 0 has to be tested before the sign.
Color moneyColor(int32_t amount) {
  if (amount == 0) return 0x000000;
  return amount < 0 ? 0xFF0000 : 0x006600;
}

// Writing style.color directly does not go through a setter, hence the explicit invalidate(). An
// unchanged colour returns early and spares the redraw when money changes but keeps its sign.
void recolour(TextField* t, Color c) {
  if (t->style.color == c) return;
  t->style.color = c;
  t->invalidate();
}

// A shape that does not take the pointer itself, for parts that are only decoration.
std::shared_ptr<Shape> quietShape(std::function<void(Painter&)> draw, double x, double y) {
  auto s = std::make_shared<Shape>(std::move(draw));
  s->x = x;
  s->y = y;
  s->mouseEnabled = false;
  return s;
}

}  // namespace

// ---- The clock ----------------------------------------------------------------

ClockJam::ClockJam() {
  // The order of the addChild calls is the stacking order: glow, face, short hand, long hand, then
  // the hub that covers the roots of both hands. The members are raw pointers, so they are good
  // only as long as the child list holds the shapes.
  name = "jam";
  mouseChildren = false;
  auto glow = makeClip(glowKind(), "blinking");
  glow->visible = false;
  blinking = glow.get();
  addChild(glow);
  addChild(quietShape([](Painter& p) { art::drawClockFace(p, CLOCK_R); }, 0, 0));
  auto shortHand = quietShape([](Painter& p) { art::drawClockHand(p, CLOCK_R * 0.56, 3.4, 0x4A3520); }, 0, 0);
  shortHand->name = "pendek";
  pendek = shortHand.get();
  addChild(shortHand);
  auto longHand = quietShape([](Painter& p) { art::drawClockHand(p, CLOCK_R * 0.84, 2.2, 0xC0572B); }, 0, 0);
  longHand->name = "panjang";
  panjang = longHand.get();
  addChild(longHand);
  addChild(quietShape(
      [](Painter& p) {
        p.circle(0, 0, 2.2);
        p.fill(0x4A3520);
      },
      0, 0));
  auto sun = quietShape([](Painter& p) { art::drawSun(p, 7.5); }, CLOCK_R * 0.86, -CLOCK_R * 0.8);
  sun->name = "siang";
  siang = sun.get();
  addChild(sun);
  // The moon stands on the very spot of the sun, so only one of the two may be visible; the clock
  // starts by day.
  auto moon = quietShape([](Painter& p) { art::drawMoon(p, 7.5); }, CLOCK_R * 0.86, -CLOCK_R * 0.8);
  moon->name = "malam";
  moon->visible = false;
  malam = moon.get();
  addChild(moon);
}

void ClockJam::jalanJam(double hours) {
  panjang->rotation = hours * 360;
  pendek->rotation = hours * 30;
}

void ClockJam::toSiang() {
  siang->visible = true;
  malam->visible = false;
}

void ClockJam::toMalam() {
  malam->visible = true;
  siang->visible = false;
}

// Restarts the glow from frame 1 each time it is switched on, and stops the clip when it is hidden
// so that it does not go on playing unseen.
void ClockJam::showBlinking(bool on) {
  blinking->visible = on;
  if (on)
    blinking->gotoAndPlay(1);
  else
    blinking->stop();
}

// ---- The bar ----------------------------------------------------------------

Navigator3::Navigator3() {
  name = "navigator3";
  layer = layer::HUD;
  ensureSetup();
}

// Positions are relative to the bar's origin, and negative y values lie above it. Children added
// later cover earlier ones, so moving a block here can change what hides what.
void Navigator3::setup() {
  Shape* wood = addShape([](Painter& p) { art::drawBottomBar(p); }, 0, 0, "bar_bg");
  // Makes the background a pointer target, so the gaps between the buttons count as the bar too.
  wood->mouseEnabled = true;

  // The ticker's pieces are put in above this mark, under the lane's caps.
  auto mark = std::make_shared<Sprite>();
  mark->name = "ticker_lane";
  mark->mouseEnabled = mark->mouseChildren = false;
  tickerMark_ = mark.get();
  addChild(mark);
  auto line = std::make_shared<TickerLine>();
  line->y = TICKER_TOP + 0.5;
  dyn = line.get();
  addTickerPiece(line);
  auto check = std::make_shared<TickerCheck>();
  check->bar = this;
  check->y = TICKER_TOP + TICKER_H / 2;
  cawang = check.get();
  // Placed by index directly above the line, which keeps the tick over the text yet still under
  // the caps added next.
  addChildAt(check, getChildIndex(dyn) + 1);
  addShape([](Painter& p) { art::drawTickerCapLeft(p); });
  addShape([](Painter& p) { art::drawTickerCapRight(p); });
  // The reward, on the plate at the lane's right end beside its coin.
  TextStyle bonusStyle = art::titleStyle(12, 0xFFFFFF);
  bonusStyle.outlineWidth = 2.2;
  bonusStyle.outlineColor = 0x5A3A18;
  // The field starts 24 right of the lane and is STAGE_W - TICKER_RIGHT - 29 wide, so it ends 5
  // short of the stage's right edge.
  bonus_t = addText("bonus_t", bonusStyle, TICKER_RIGHT + 24, TICKER_TOP + 1, STAGE_W - TICKER_RIGHT - 29, 18);
  bonus_t->visible = false;
  TextStyle dayStyle = art::centered(art::titleStyle(14, art::PANEL));
  dayStyle.outlineWidth = 2.4;
  dayStyle.outlineColor = 0x4A2E12;
  day_t = addText("day_t", dayStyle, 3, TICKER_TOP - 0.5, TICKER_LEFT - 9, 18, "DAY 1");

  auto clock = std::make_shared<ClockJam>();
  clock->x = CLOCK_X;
  clock->y = CLOCK_Y;
  jam = clock.get();
  addChild(clock);

  // Pause and play share one place; the speeds stand beside them, each over
  // its lit slot, which shows while its button is hidden.
  const double pcx = TIME_X + 16, pcy = -23;
  ButtonStyle round;
  round.round = true;
  round.tone = art::Tone::Sea;
  round.icon = [](Painter& p) { art::drawPauseGlyph(p, 10, 0xFFFFFF); };
  auto pause = std::make_shared<Button>("btn_pause", "", 26, 26, round);
  round.tone = art::Tone::Good;
  round.icon = [](Painter& p) {
    p.translate(1, 0);
    art::drawPlayGlyph(p, 11, 0xFFFFFF);
  };
  auto play = std::make_shared<Button>("btn_play", "", 26, 26, round);
  for (auto& b : {pause, play}) {
    b->x = pcx;
    b->y = pcy;
    addChild(b);
  }
  btn_pause = pause.get();
  btn_play = play.get();
  btn_play->visible = false;

  Button* speeds[3];
  for (int i = 0; i < 3; ++i) {
    double bx = TIME_X + 33 + i * 24, by = -35;
    // `arrows` is a fresh local captured by value, because the drawing lambdas are kept beyond
    // this pass of the loop. It also ends the button's name, and clicked() reads the speed back
    // from that last digit.
    int arrows = i + 1;
    addShape([arrows](Painter& p) { art::drawSpeedSlot(p, 22, 24, arrows); }, bx, by);
    ButtonStyle st;
    st.tone = art::Tone::Wood;
    st.icon = [arrows](Painter& p) { art::drawSpeedGlyph(p, arrows, 8, 0xFFFFFF); };
    auto b = std::make_shared<Button>("btn_speed" + std::to_string(arrows), "", 22, 24, st);
    b->x = bx;
    b->y = by;
    addChild(b);
    speeds[i] = b.get();
  }
  btn_speed1 = speeds[0];
  btn_speed2 = speeds[1];
  btn_speed3 = speeds[2];

  // Money and popularity.
  TextStyle moneyStyle = art::numberStyle(15, 0x000000);
  dollar = addText("dollar", moneyStyle, MONEY_X + 7, WELL_Y + 13, 14, 20, "$");
  money_t = addText("money_t", moneyStyle, MONEY_X + 19, WELL_Y + 13, MONEY_W - 24, 20, "0");
  addShape([](Painter& p) { art::drawSmile(p, 7.5); }, POP_X + 14, WELL_Y + 23);
  pop_t = addText("pop_t", art::numberStyle(13, 0x4A3520), POP_X + 25, WELL_Y + 15, POP_W - 28, 18, "0%");

  // The dialog buttons.
  struct B {
    const char* name;
    art::Tone tone;
    void (*icon)(Painter&, double);
  };
  // The row order must match the made[] assignments below: each row's index decides both the
  // member that points to the button and its place along the bar.
  const B buttons[] = {{"btn_stat", art::Tone::Sea, art::drawChartIcon},
                       {"btn_legend", art::Tone::Good, art::drawBookIcon},
                       {"btn_acv", art::Tone::Accent, art::drawTrophyIcon},
                       {"btn_follow", art::Tone::Bad, [](Painter& p, double s) { art::drawHeartIcon(p, s); }},
                       {"btn_menu", art::Tone::Wood, art::drawCogIcon}};
  Button* made[5];
  for (int i = 0; i < 5; ++i) {
    ButtonStyle st;
    st.round = true;
    st.tone = buttons[i].tone;
    // The function pointer is copied out because the table is local to setup(), while the style
    // keeps the lambda that uses it.
    auto icon = buttons[i].icon;
    st.icon = [icon](Painter& p) { icon(p, 15); };
    auto b = std::make_shared<Button>(buttons[i].name, "", BUTTON_R * 2, BUTTON_R * 2, st);
    b->x = BUTTONS_X + i * BUTTONS_STEP;
    b->y = -23;
    addChild(b);
    made[i] = b.get();
  }
  btn_stat = made[0];
  btn_legend = made[1];
  btn_acv = made[2];
  btn_follow = made[3];
  btn_menu = made[4];

  // The volume sliders, music above and sound below.
  addShape([](Painter& p) { art::drawNoteIcon(p, 11, art::PANEL); }, SLIDERS_X - 10, -32);
  addShape([](Painter& p) { art::drawSpeaker(p, true, 11, art::PANEL); }, SLIDERS_X - 9, -13);
  auto music = std::make_shared<VolumeSlider>("music_volbar", BAR_SLIDER);
  auto sound = std::make_shared<VolumeSlider>("sound_volbar", BAR_SLIDER);
  const double scale = 0.9;  // the bar's knobs are smaller than the dialogs'
  music->x = sound->x = SLIDERS_X;
  // The grooves stay where they were: the knob lies 4 below the origin.
  music->y = -32 - BAR_SLIDER.knobY * scale;
  sound->y = -13 - BAR_SLIDER.knobY * scale;
  for (auto& s : {music, sound}) {
    s->scaleX = s->scaleY = scale;
    addChild(s);
  }
  music_volbar = music.get();
  sound_volbar = sound.get();
}

// Gives null for a speed outside 1 to 3, so callers must stay in that range or test the result.
Button* Navigator3::speedButton(uint32_t s) const {
  return s == 1 ? btn_speed1 : s == 2 ? btn_speed2 : s == 3 ? btn_speed3 : nullptr;
}

// Inserts directly above the mark, so each new piece goes beneath those inserted earlier this way
// and beneath the caps.
void Navigator3::addTickerPiece(const DisplayPtr& piece) {
  addChildAt(piece, getChildIndex(tickerMark_) + 1);
}

// The report is reached through the game object's own `statD` member, the other dialogs by
// instance name. The result is null before init() or when the dialog is not there, and the callers
// test for that.
ScreenClip* Navigator3::dialog(const std::string& instanceName) const {
  if (!main) return nullptr;
  if (instanceName == "statD") return dynamic_cast<ScreenClip*>(main->statD.get());
  return screenNamed(*main, instanceName);
}

void Navigator3::init(Application& m, bool) {
  // `main` is set first because callDefault() reads the speed and the day from it. The line is
  // initialised before callDefault() hides it, and the sliders before the drag helper is attached
  // to them.
  main = &m;
  ensureSetup();
  visible = true;
  y = 560;
  jenis_flow.clear();
  dyn->init();
  callDefault();
  listenClicks();
  listenHover();
  music_volbar->init(m, "music");
  sound_volbar->init(m, "sound");
  drag_.attach(*this, music_volbar, sound_volbar);
}

void Navigator3::callDefault() {
  // A knob still held from before is let go, so that it does not keep following the pointer after
  // the reset.
  if (drag_.held()) drag_.held()->dragger()->stopDrag();
  if (main) main->autoPausedClip->hiding();
  settingSpeed();
  setDay();
  dyn->hiding();
  bonus_t->visible = false;
  adaFlowTeks = centerFlow = false;
  cawang->init();
}

// Slides the bar from the 560 set by init() up to its resting y in half a second.
void Navigator3::opening() {
  finishTweens();
  tweenSelf(0.5, {{"y", 479.85}});
}

void Navigator3::removingAll() {
  stopTweens();
  // The line has tweens of its own, apart from the bar's. If one were left running, its completion
  // would call back into this bar and from there into the game object.
  tweens().killTweensOf(dyn);
  drag_.detach();
  ScreenClip::removingAll();
}

// Hiding the current speed's button uncovers the lit slot beneath it. At speed 2, buttons 1 and 3
// stay and slot 2 shows; without a game object speed 1 counts as current.
void Navigator3::settingSpeed() {
  uint32_t current = main ? main->speed : 1;
  for (uint32_t s = 1; s <= 3; ++s) speedButton(s)->visible = s != current;
}

void Navigator3::setDay() { day_t->setText("DAY " + std::to_string(main ? main->day : 0)); }

void Navigator3::setMoney(int32_t amount) {
  money_t->setText(std::to_string(amount));
  Color c = moneyColor(amount);
  recolour(money_t, c);
  recolour(dollar, c);
}

void Navigator3::setPopularityText(const std::string& text) { pop_t->setText(text); }

// The two buttons share one spot, so exactly one is shown. clicked() does not swap them itself;
// that is done only here.
void Navigator3::showPaused(bool paused) {
  btn_pause->visible = !paused;
  btn_play->visible = paused;
}

void Navigator3::setSoundMusic() {
  music_volbar->addedBar();
  sound_volbar->addedBar();
}

void Navigator3::statEndDay(bool saved) {
  if (!main) return;
  if (dialog("statD")) {
    main->statD->opened(saved, true);
    return;
  }
  // Without a report on the game screen the day goes on at once, as the
  // report's closing would make it.
  main->closingStatFunction(main->onEndDay, saved, true);
}

// ---- The mission ticker ---------------------------------------------------------

void Navigator3::isiFlowTeks(const std::string& missionKey, const std::string& text, int64_t count,
                             int64_t limit) {
  tweens().killTweensOf(dyn, true);
  // If isi() measures 207, txt_width is 200 and kanan 100, so tengah is 300 - 100 = 200. The line
  // then travels from x 550 to 200 in eight seconds, and its middle rests at 300.
  txt_width = dyn->isi(text, count, limit) - 7;
  jenis_flow = missionKey;
  adaFlowTeks = true;
  kanan = txt_width * 0.5;
  dyn->x = FLOW_START;
  tengah = FLOW_CENTER - kanan;
  TweenOptions o;
  o.ease = ease::quadOut;
  o.onComplete = [this] { completeTengahFlow(); };
  tweens().to(dyn, FLOW_IN_SECONDS, {{"x", tengah}}, o);
}

void Navigator3::setBonusTeks(const std::string& text) {
  bonus_t->setText(text);
  bonus_t->visible = true;
}

void Navigator3::countMissionUpdate(int64_t count) { dyn->counting(count); }

void Navigator3::acceptFlow() { cawang->showing(); }

void Navigator3::completeTengahFlow() {
  // centerFlow and the tick's place are set before the missions are checked, so a check that finds
  // the mission already met works with a line at rest.
  centerFlow = true;
  cawang->setx();
  if (main) main->CheckMissions();
}

// Sends the line out to the left. adaFlowTeks stays true until completeLeftFlow(), so the lane
// counts as taken during the exit, while centerFlow drops at once.
void Navigator3::closingFlowTeks() {
  tweens().killTweensOf(dyn, true);
  bonus_t->visible = false;
  centerFlow = false;
  // The x at which the text's right end reaches 75: a width of 200 gives -125.
  kiri = FLOW_EXIT - txt_width;
  TweenOptions o;
  o.ease = ease::quadOut;
  o.onComplete = [this] { completeLeftFlow(); };
  tweens().to(dyn, FLOW_OUT_SECONDS, {{"x", kiri}}, o);
}

void Navigator3::completeLeftFlow() {
  // The state is cleared before the next mission is asked for. If that call starts a new line at
  // once, clearing afterwards would wipe the new line's key and flag.
  jenis_flow.clear();
  adaFlowTeks = false;
  dyn->hiding();
  if (main) main->setNextMissions();
}

void Navigator3::clickOn(DisplayObject& target) { clicked(nameOf(&target, this), target); }

void Navigator3::hoverOn(DisplayObject* target) { hovered(target ? nameOf(target, this) : "", target); }

void Navigator3::clicked(const std::string& childName, DisplayObject&) {
  if (!main) return;
  Application& m = *main;
  // These steps run for every click on the bar, whatever was hit and even if the wanted dialog
  // turns out to be absent: the tooltip goes, an object being placed is dropped or finished, open
  // object panels close and the toolbar returns to the arrow.
  m.balonD->hiding();
  m.CancelOrDoneTempObject();
  if (m.DB_object1->isVisible() || m.DB_object2->isVisible()) m.CloseAll_DB_objects();
  m.navigator2->_selectOnDefault();

  if (childName == "btn_play") {
    m.PlaySound("click1");
    m.PlaySound("pause");
    m.SettingPauseD();
    m.CallFadeInOutMusic(true, false, m.fadeChangeMusic);
    m.IfSedangGuide(false);
  } else if (childName == "btn_pause") {
    m.PlaySound("click1");
    m.PlaySound("pause");
    m.SettingPauseD(true);
    m.CallFadeInOutMusic(false, true, m.fadeChangeMusic);
    m.IfSedangGuide();
  } else if (childName == "btn_speed1" || childName == "btn_speed2" || childName == "btn_speed3") {
    m.PlaySound("click1");
    // Turns the last character into its number: "btn_speed3" ends in '3', and '3' - '0' is 3.
    m.SettingSpeed(static_cast<uint32_t>(childName.back() - '0'));
  } else if (childName == "btn_legend") {
    ScreenClip* legend = dialog("legendD");
    if (!legend) return;
    m.PlaySound("click1");
    legend->opened();
    m.giveFirstPoint("click_legend");
    m.CallFadeInOutMusic(false, true, m.fadeChangeMusic);
    m.IfSedangGuide();
  } else if (childName == "btn_menu") {
    ScreenClip* menu = dialog("menuD");
    if (!menu) return;
    m.PlaySound("click1");
    menu->opened();
    m.IfSedangGuide();
  } else if (childName == "btn_acv" || childName == "btn_follow") {
    ScreenClip* d = dialog(childName == "btn_acv" ? "acvD" : "followD");
    if (!d) return;
    m.PlaySound("click1");
    d->opened();
    m.CallFadeInOutMusic(false, true, m.fadeChangeMusic);
    m.IfSedangGuide();
  } else if (childName == "btn_stat") {
    if (!dialog("statD")) return;
    m.PlaySound("click1");
    m.statD->opened(false, false);
    m.CallFadeInOutMusic(false, true, m.fadeChangeMusic);
    m.IfSedangGuide();
  }
}

void Navigator3::hovered(const std::string& childName, DisplayObject*) {
  if (!main) return;
  // An empty name means the pointer is over no child; hoverOn() passes one for a null target.
  if (childName.empty()) {
    main->balonD->hiding();
    return;
  }
  main->show_mouse();
  const char* tip = childName == "btn_stat"     ? "View Statistic"
                    : childName == "btn_legend" ? "View Legend, Informations"
                    : childName == "btn_acv"    ? "View Achievements"
                    : childName == "btn_menu"   ? "Settings"
                    : childName == "btn_follow" ? "Follow Us!"
                                                : nullptr;
  // A child without a tip, such as a speed button, hides the tooltip, or the text of the button
  // left before it would stay.
  if (tip)
    main->balonD->isi(tip);
  else
    main->balonD->hiding();
}

}  // namespace pq

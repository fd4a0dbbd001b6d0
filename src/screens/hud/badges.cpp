/*
 * Shows the auto-pause badge, the player's pause sign and the autosave toast. The badge and the
 * toast are frame-driven: a shared clip kind gives the labels and the frames where playback stops,
 * while scripts added in setup set scale, position and alpha for each frame. Callers only jump
 * between labels, and the frame scripts do the rest, including hiding the clip at the end. The
 * pause sign has no timeline and uses a tween instead. The toast also keeps a failed state, which
 * picks its mark, its colours and how long it holds.
 */
#include "screens/hud/badges.h"

#include <algorithm>
#include <cmath>

#include "app/application.h"
#include "art/hud_art.h"
#include "art/ui_art.h"
#include "platform/text.h"
#include "platform/tween.h"

namespace pq {

namespace {

// Both helpers clamp their input, so a caller may pass a time that runs past 1, as pose does for
// the fade-in.
double easeBack(double t) { return ease::backOut(std::clamp(t, 0.0, 1.0)); }
double easeOut(double t) { return ease::quadOut(std::clamp(t, 0.0, 1.0)); }

// ---- The auto-pause badge ----------------------------------------------------

constexpr double BADGE_W = 112, BADGE_H = 26;

// The kind is built once and shared by the badges. Playback rests at frames 1 and 6, so the
// opening started at "anim" does not run on into "closed".
const ClipKind& pausedKind() {
  static const ClipKind k = ClipKind("AutoPausedClip", 12)
                                .label(2, "anim")
                                .label(7, "closed")
                                .script(1, [](Clip& c) { c.stop(); })
                                .script(6, [](Clip& c) { c.stop(); })
                                .script(12, [](Clip& c) {
                                  c.stop();
                                  c.visible = false;
                                });
  return k;
}

// ---- The autosave toast ------------------------------------------------------

const ClipKind& savedKind() {
  static const ClipKind k = ClipKind("AutoSavedClip", AutoSavedClip::LAST_FRAME)
                                .label(1, "stand")
                                .label(2, "anim")
                                .label(AutoSavedClip::HOLD_FRAME, "stopwhile")
                                .label(AutoSavedClip::HOLD_FRAME + 1, "continue_anim")
                                .script(1,
                                        [](Clip& c) {
                                          c.stop();
                                          // A script receives the base Clip, so it needs the cast
                                          // to reach the toast's own members.
                                          if (auto* t = dynamic_cast<AutoSavedClip*>(&c)) t->chk->visible = false;
                                        })
                                .script(AutoSavedClip::HOLD_FRAME, [](Clip& c) { c.stop(); })
                                .script(AutoSavedClip::LAST_FRAME, [](Clip& c) {
                                  c.stop();
                                  if (auto* t = dynamic_cast<AutoSavedClip*>(&c)) t->hiding();
                                });
  return k;
}

constexpr double TOAST_H = 28;

TextStyle toastStyle(Color c) { return art::titleStyle(13.5, c); }

}  // namespace

// ---- AutoPausedClip ------------------------------------------------------------

AutoPausedClip::AutoPausedClip() : PanelClip(pausedKind()) {
  name = "autoPausedClip";
  layer = layer::HUD;
  ensureSetup();
}

void AutoPausedClip::setup() {
  x = 112;
  y = 68;
  // It lies over the map: clicks go through it.
  mouseEnabled = false;
  mouseChildren = false;
  addShape([](Painter& p) { art::drawAutoPauseBadge(p, BADGE_W, BADGE_H); });
  TextField* desc = addText("desc", art::bodyStyle(12, 0x2C5E7A), -BADGE_W / 2 + 27, -8, BADGE_W - 32, 16,
                            "GAME PAUSED");
  (void)desc;
  // The pop in (frames 2 to 6) and the shrink away (7 to 12).
  static const double scales[13] = {0, 0.5, 0.78, 1.04, 1.08, 1.0, 1.0, 0.96, 0.88, 0.78, 0.66, 0.55, 0.5};
  // Both tables are indexed by the frame number, with entry 0 as filler. Frame 4 gives scale 1.08
  // at full alpha, the peak of the pop; frame 9 gives scale 0.78 and alpha 0.45 on the way out.
  static const double alphas[13] = {0, 0.35, 0.75, 1, 1, 1, 1, 0.85, 0.65, 0.45, 0.25, 0.1, 0};
  for (int f = 1; f <= 12; ++f)
    addFrameScript(f, [f](Clip& c) {
      c.scaleX = c.scaleY = scales[f];
      c.alpha = alphas[f];
    });
}

void AutoPausedClip::init(Application& m, bool) {
  main = &m;
  ensureSetup();
  mouseEnabled = false;
  mouseChildren = false;
  hiding();
}

void AutoPausedClip::callPlay() {
  ensureSetup();
  visible = true;
  gotoAndPlay("anim");
}

// Plays frames 7 to 12, the last of which hides the badge. It leaves visible alone, so a badge
// that is already hidden does not flash up.
void AutoPausedClip::closed() {
  ensureSetup();
  gotoAndPlay("closed");
}

// Hides at once, without the shrink, and goes back to the rest frame.
void AutoPausedClip::hiding() {
  ensureSetup();
  visible = false;
  gotoAndStop(1);
}

// ---- PauseScreen ---------------------------------------------------------------

PauseScreen::PauseScreen() {
  name = "pauseD";
  layer = layer::HUD;
  ensureSetup();
}

void PauseScreen::setup() {
  x = 320;
  y = 44;
  mouseEnabled = false;
  mouseChildren = false;
  // A wooden sign hanging from the top bar on two ropes.
  addShape([](Painter& p) {
    for (double rx : {-52.0, 52.0}) {
      p.newPath();
      p.moveTo(rx, 0);
      p.lineTo(rx, 12);
      p.stroke(0x6A4A28, 2.2);
      p.circle(rx, 12, 2);
      p.fill(0x6A4A28);
    }
    art::drawPlank(p, -78, 10, 156, 40, 9);
    p.roundRect(-72, 15, 144, 30, 7);
    p.fillLinear({0, 15}, {0, 45}, {{0, 0xFFFCF2}, {1, art::PANEL}}, true);
    p.stroke(art::FRAME_EDGE, 1.2);
    p.circle(-50, 30, 10.5);
    p.fillRadial({-53, 26}, 16, {{0, 0x7FD0EA}, {1, 0x2F93B8}}, true);
    p.stroke(shade(0x2F93B8, -0.45), 1);
    p.save();
    p.translate(-50, 30);
    art::drawPauseGlyph(p, 10, 0xFFFFFF);
    p.restore();
  });
  TextStyle big = art::titleStyle(21, art::FRAME_EDGE);
  addText("desc", big, -34, 17, 110, 26, "PAUSED");
  visible = false;
}

// Acts on a change only when showing: a second call with true does not restart the drop. Hiding
// takes effect at once, with no animation.
void PauseScreen::setVisible(bool on) {
  ensureSetup();
  if (on && !visible) {
    // A short drop into place.
    finishTweens();
    visible = true;
    alpha = 0;
    y = 34;
    TweenOptions o;
    o.ease = ease::backOut;
    tweenSelf(0.25, {{"alpha", 1}, {"y", 44}}, o);
  } else if (!on) {
    // The drop is ended first, so that it does not go on moving a hidden sign.
    finishTweens();
    visible = false;
  }
}

// ---- AutoSavedClip ---------------------------------------------------------------

AutoSavedClip::AutoSavedClip() : PanelClip(savedKind()) {
  name = "autoSavedClip";
  layer = layer::BANNERS;
  ensureSetup();
}

void AutoSavedClip::setup() {
  x = 536;
  y = 392;
  auto plate = std::make_shared<Shape>();
  plate->name = "bg_saved";
  plate->mouseEnabled = false;
  // The members are plain pointers; the child lists hold the shared pointers that keep these
  // objects alive.
  bg_saved = plate.get();
  addChild(plate);
  auto body = std::make_shared<Sprite>();
  body->name = "clip";
  body->mouseEnabled = body->mouseChildren = false;
  clip = body.get();
  addChild(body);
  auto text = makeText(toastStyle(art::FRAME_EDGE), 10, 18, "");
  text->name = "isi_t";
  text->autoSize = true;
  text->y = -9;
  isi_t = text.get();
  body->addChild(text);
  auto check = std::make_shared<Shape>([](Painter& p) { art::drawCheckBadge(p, 8); });
  check->name = "chk";
  chk = check.get();
  body->addChild(check);
  auto warn = std::make_shared<Shape>([](Painter& p) { art::drawWarnBadge(p, 8); });
  warn->name = "err";
  warn->visible = false;
  err = warn.get();
  body->addChild(warn);
  for (int f = 1; f <= LAST_FRAME; ++f) addFrameScript(f, [this, f](Clip&) { pose(f); });
}

// Sets the look of one frame from its number alone, so it can be called again for the current
// frame at any time. Offsets and alpha go to the plate and the body, not to the toast itself,
// whose own x and y stay fixed.
void AutoSavedClip::pose(int f) {
  // In: a slide from the right with a little overshoot (frames 2 to 10);
  // the check mark pops at 12 to 18; out: a lift with a fade (39 to 47).
  double dx = 0, dy = 0, a = 1;
  if (f <= 1) {
    a = 0;
  } else if (f <= 10) {
    // Frame 2 gives t = 0 and an offset of 60, frame 10 gives t = 1 and an offset of 0. The factor
    // 1.6 ends the fade early: at frame 7, t is 0.625 and the alpha is already full.
    double t = (f - 2) / 8.0;
    dx = 60 * (1 - easeBack(t));
    a = easeOut(t * 1.6);
  } else if (f >= 39) {
    // From frame 39 to 47 t runs from 0 to 1, ending 12 units higher with alpha 0.
    double t = (f - 39) / 8.0;
    dy = -12 * easeOut(t);
    a = 1 - easeOut(t);
  }
  for (DisplayObject* o : {bg_saved, static_cast<DisplayObject*>(clip)}) {
    o->x = dx;
    o->y = dy;
    o->alpha = a;
  }
  // Only the mark in use is scaled; the other keeps its old scale until failed_ changes and pose
  // runs again.
  DisplayObject* mark = failed_ ? err : chk;
  double s = 1;
  if (f < 12)
    s = 0;
  else if (f <= 18)
    s = easeBack((f - 12) / 6.0);
  mark->scaleX = mark->scaleY = s;
}

void AutoSavedClip::init() {
  ensureSetup();
  mouseEnabled = false;
  mouseChildren = false;
  hiding();
}

void AutoSavedClip::hiding() {
  ensureSetup();
  // Drops the delayed release of a failed save, which would otherwise start the closing frames
  // after the toast was hidden.
  tweens().killTweensOf(this);
  gotoAndStop("stand");
  visible = false;
  isi_t->setText("");
}

// Centres the text on x = 0 and fits the mark and the plate around it. For a text 100 wide, the
// text starts at -50, the mark sits at -62 and the plate runs from -75 to 63.
void AutoSavedClip::setText(const std::string& text) {
  isi_t->setText(text);
  textW_ = isi_t->textWidth();
  isi_t->x = -textW_ / 2;
  chk->x = err->x = -(textW_ / 2) - 12;
  const double x0 = -(textW_ / 2) - 25, x1 = textW_ / 2 + 13;
  // The plate's drawing gets a copy of the flag, so failed_ must be set before this method is
  // called.
  const bool bad = failed_;
  static_cast<Shape*>(bg_saved)->setDraw(
      [x0, x1, bad](Painter& p) { art::drawToastPlate(p, x0, x1, TOAST_H, bad); });
}

void AutoSavedClip::isi(const std::string& text) {
  ensureSetup();
  failed_ = false;
  isi_t->style = toastStyle(art::FRAME_EDGE);
  isi_t->invalidate();
  err->visible = false;
  setText(text);
  showing();
}

// Turns the toast into a failure notice. If it is already on screen, the text, mark and plate
// change in place and the slide is not replayed; if it is hidden, it is played from the start.
void AutoSavedClip::isiFailed(const std::string& text) {
  ensureSetup();
  failed_ = true;
  isi_t->style = toastStyle(art::BAD);
  isi_t->invalidate();
  setText(text);
  chk->visible = false;
  err->visible = true;
  if (!visible) {
    showing();
    chk->visible = false;
  }
  // The warning sign was not scaled while the check mark was in use, so the current frame is posed
  // again to give it the right size.
  pose(currentFrame());
}

void AutoSavedClip::showing() {
  ensureSetup();
  // A release still waiting from an earlier failed save would cut this showing short.
  tweens().killTweensOf(this);
  chk->visible = !failed_;
  err->visible = failed_;
  gotoAndPlay("anim");
  visible = true;
}

// Lets the toast go once the save has ended. The jump does not wait for the hold: called at frame
// 5, it goes straight to frame 31 and skips the rest of the opening.
void AutoSavedClip::continueAnim() {
  ensureSetup();
  if (failed_) {
    // Held a while longer so that the player can read it.
    tweens().killTweensOf(this);
    // Any earlier wait was cancelled just before, so a repeated call starts the full time again
    // instead of adding a second release.
    tweens().delayedCall(this, FAILED_HOLD_SECONDS, [this] { gotoAndPlay("continue_anim"); });
    return;
  }
  gotoAndPlay("continue_anim");
}

void AutoSavedClip::removingAll() {
  // The delayed call captures this object, so it must not outlast the game screen.
  tweens().killTweensOf(this);
  ScreenClip::removingAll();
}

}  // namespace pq

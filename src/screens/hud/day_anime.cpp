#include "screens/hud/day_anime.h"

#include "app/application.h"
#include "art/hud_art.h"
#include "art/ui_art.h"
#include "platform/bitmap.h"
#include "platform/stage.h"
#include "platform/text.h"

namespace pq {

namespace {

// The banner stands so that the text comes to rest near the middle of the
// stage: its own x 0 is stage x BANNER_X.
constexpr double BANNER_X = 350;
constexpr double RIBBON_Y = -34, RIBBON_H = 68;

TextStyle bannerStyle() {
  TextStyle s = art::titleStyle(46, 0xFFFFFF);
  s.outlineWidth = 4;
  s.outlineColor = 0x8A4A12;
  return s;
}

}  // namespace

DayAnime::DayAnime() {
  name = "dayAnime";
  // Over the map, under the bars, which frame it.
  layer = layer::HUD - 2;
  ensureSetup();
}

void DayAnime::setup() {
  x = BANNER_X;
  y = 214;
  auto ribbon = std::make_shared<Shape>(
      [](Painter& p) { art::drawDayRibbon(p, -BANNER_X, RIBBON_Y, STAGE_W, RIBBON_H); });
  ribbon_ = ribbon.get();
  addChild(ribbon);
  berita_t = addText("berita_t", bannerStyle(), START_X, -30, 400, 60);
  berita_t->autoSize = true;
  tmp_t = addText("tmp_t", bannerStyle(), 0, -30, 400, 60);
  tmp_t->autoSize = true;
}

void DayAnime::init(Application& m, bool) {
  main = &m;
  ensureSetup();
  mouseEnabled = false;
  mouseChildren = false;
  tmp_t->visible = false;
  hiding();
}

void DayAnime::hiding() {
  visible = false;
  tmp_t->setText("");
  berita_t->x = START_X;
}

double DayAnime::beritaLength() {
  berita_t->x = START_X;
  return tmp_t->textWidth();
}

void DayAnime::isiBerita(const std::string& text) {
  // A scroll still running gives way to this one without letting the day
  // start: the new banner holds the clock until its own end.
  tweens().killTweensOf(berita_t, false);
  finishTweens();
  tmp_t->setText(text);
  berita_t->setText(text);
  kanan = beritaLength();
  kiri = END_RIGHT - kanan;
  visible = true;
  // The ribbon fades in quickly under the text.
  ribbon_->alpha = 0;
  tweens().to(ribbon_, 0.3, {{"alpha", 1}});
  TweenOptions o;
  o.ease = ease::quadOut;
  o.onComplete = [this] { dayAnimeComplete(); };
  tweens().to(berita_t, SCROLL_SECONDS, {{"x", kiri}}, o);
}

void DayAnime::dayAnimeComplete() {
  fadeOutCopy();
  hiding();
  if (main) main->startNewDay();
}

void DayAnime::fadeOutCopy() {
  DisplayObject* host = parent();
  if (!host || !visible) return;
  if (outro_) {
    tweens().killTweensOf(outro_.get());
    outro_->removeFromParent();
  }
  // The ribbon and the text as they stand now, drawn once.
  const std::string text = berita_t->text();
  const double tx = berita_t->x, ty = berita_t->y;
  auto copy = std::make_shared<Shape>([text, tx, ty](Painter& p) {
    art::drawDayRibbon(p, -BANNER_X, RIBBON_Y, STAGE_W, RIBBON_H);
    p.text(text, tx, ty, bannerStyle());
  });
  copy->name = "dayAnimeFade";
  copy->x = x;
  copy->y = y;
  copy->mouseEnabled = false;
  host->addChildAt(copy, host->getChildIndex(this) + 1);
  outro_ = copy;
  TweenOptions o;
  o.onComplete = [this, raw = copy.get()] {
    if (outro_.get() != raw) return;
    outro_->removeFromParent();
    outro_.reset();
  };
  tweens().to(copy.get(), 0.35, {{"alpha", 0}}, o);
}

void DayAnime::removingAll() {
  tweens().killTweensOf(berita_t, false);
  tweens().killTweensOf(ribbon_, false);
  if (outro_) {
    tweens().killTweensOf(outro_.get());
    outro_->removeFromParent();
    outro_.reset();
  }
  ScreenClip::removingAll();
}

}  // namespace pq

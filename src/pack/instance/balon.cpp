/*
 * A balloon clip that starts hidden and is shown for a limited number of animation steps. setBalon
 * chooses the picture, the threshold and the duration, and animation then counts down and shows or
 * hides the clip. The showingKhusus pair and hidingKhusus set picture and visibility directly,
 * without touching the timers.
 */
#include "pack/instance/balon.h"

#include <cmath>

#include "app/application.h"
#include "pack/map/map_art_kinds.h"
#include "platform/random.h"

namespace pq {

namespace {

// A uniform draw from 0 to span, to the nearest whole number.
uint32_t draw(double span) { return static_cast<uint32_t>(std::lround(random01() * span)); }

}  // namespace

Balon_272::Balon_272() : Clip(kindOrEmpty(mapArt().balloonClip)) {
  name = "balon";
  mouseEnabled = false;
  mouseChildren = false;
  stop();
  plainTimeline();
  visible = false;
}

void Balon_272::init(const void* agent, Application* app) {
  par = agent;
  main = app;
  _show = _always = _khusus = false;
  _timer = _timer2 = 0;
  _syarat = 0;
  _jenis.clear();
  stop();
  visible = false;
}

void Balon_272::showLabel(const std::string& label) {
  // An unknown label leaves the current frame in place.
  if (kind().frameOfLabel(label) > 0) gotoAndStop(label);
}

void Balon_272::setBalon(const std::string& kind, int32_t threshold, bool always, bool special) {
  // A change of kind first clears the old run; repeating the same kind just restarts the time.
  if (!_jenis.empty() && _jenis != kind) forceToClose();
  _syarat = threshold;
  _jenis = kind;
  _always = always;
  _khusus = special;
  showLabel(kind);
  if (!special) {
    _timer = 50 + draw(20);
  } else if (threshold == 0) {
    _timer = 200 + draw(100);
  } else if (threshold == -1) {
    // Lasts 15 to 30 steps, and the threshold becomes 7 because -1 served only to select this
    // case.
    _timer = 15 + draw(15);
    _syarat = 7;
  } else {
    _timer = 50 + draw(30);
    _syarat = 7;
  }
}

// Above the threshold the balloon shows until `_timer` runs out, then hides unless `_always` is
// set. At or below it, `_timer2` delays the hiding.
void Balon_272::animation(double row) {
  if (row > _syarat) {
    if (_timer > 0) {
      if (!visible) showing();
      --_timer;
      if (_timer2 > 0) --_timer2;
    } else if (!_always) {
      _show = true;
      if (visible || _timer2) hiding();
    }
  } else if (_timer2 > 0) {
    --_timer2;
  } else if (visible) {
    hiding();
  }
}

void Balon_272::showing() {
  if (_jenis.empty()) return;
  visible = true;
  if (main) main->PlaySound("blub2");
}

void Balon_272::hiding() {
  visible = false;
  _timer2 = 0;
}

void Balon_272::showingPop() {
  if (_jenis.empty()) return;
  // `_show` means the normal time has run out, so `_timer` is refilled with 15 steps.
  if (_show)
    _timer = 15;
  else
    _timer2 = 15;
  visible = true;
}

void Balon_272::forceToClose() {
  _timer = 0;
  _show = false;
  _jenis.clear();
  _always = _khusus = false;
  visible = false;
}

void Balon_272::showingKhusus(const Balon_272& agentBalloon, const std::string& agentFace) {
  // A kind equal to `agentFace` is not shown a second time.
  if (agentBalloon._jenis.empty() || agentBalloon._jenis == agentFace) {
    hidingKhusus();
    return;
  }
  _jenis = agentBalloon._jenis;
  showLabel(_jenis);
  visible = true;
}

void Balon_272::hidingKhusus() {
  _jenis.clear();
  visible = false;
}

void Balon_272::showingKhusus2(const std::string& kind) {
  _jenis = kind;
  showLabel(kind);
  visible = true;
}

}  // namespace pq

#include "platform/rescale.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "platform/bitmap.h"
#include "platform/display.h"
#include "platform/render_cache.h"

namespace pq {

namespace {

constexpr double MIN_SCALE = 1, MAX_SCALE = 8;

// A change goes through the game's work (its frame caches), then the kept
// bitmaps drawn again from them, both on worker threads; then the switch.
struct Rescale {
  RescaleStarter starter;
  double wanted = 0;  // asked for, not yet in use
  std::unique_ptr<RescaleWork> work;
  std::unique_ptr<KeptRedraw> kept;
  bool started = false;
  bool now = false;  // finishRescaleNow under way
};

Rescale& state() {
  static Rescale r;
  return r;
}

bool same(double a, double b) { return std::abs(a - b) < 1e-9; }

void drop() {
  dropRescaleWork();
  state().wanted = 0;
}

// The scale changes now, every kept bitmap with it.
void apply() {
  Rescale& r = state();
  const double scale = r.wanted;
  std::unique_ptr<KeptRedraw> kept = std::move(r.kept);
  drop();
  DisplayObject::setRenderScale(scale);
  kept->apply();
  // The first picture paints the whole screen: its pictures drawn again
  // wait for the next ones.
  gfx::ArtBudget::spendNext();
}

}  // namespace

std::unique_ptr<RescaleWork> rescaleNeedsNoWork() {
  struct None : RescaleWork {
    bool ready() const override { return true; }
    void finish() override {}
  };
  return std::make_unique<None>();
}

void setRescaleStarter(RescaleStarter starter) {
  state().starter = std::move(starter);
  drop();
}

void requestRenderScale(double scale) {
  if (!std::isfinite(scale)) return;
  scale = std::clamp(scale, MIN_SCALE, MAX_SCALE);
  Rescale& r = state();
  if (r.wanted > 0 && same(scale, r.wanted)) return;
  drop();
  if (same(scale, DisplayObject::renderScale())) return;
  r.wanted = scale;
}

double pendingRenderScale() { return state().wanted; }

bool pumpRescale() {
  Rescale& r = state();
  if (!(r.wanted > 0)) return false;
  if (!r.started) {
    if (r.starter) {
      r.work = r.starter(r.wanted);
      if (!r.work) return false;  // the game cannot start it yet
    }
    r.started = true;
  }
  if (r.work) {
    if (!r.work->ready()) return false;
    // The game's new art is in; the kept bitmaps are drawn from it next.
    r.work->finish();
    r.work.reset();
  }
  if (!r.kept) r.kept = std::make_unique<KeptRedraw>(r.wanted);
  if (!r.kept->ready()) return false;
  apply();
  return true;
}

void dropRescaleWork() {
  Rescale& r = state();
  r.kept.reset();
  r.work.reset();
  r.started = false;
}

bool rescaleFinishingNow() { return state().now; }

bool finishRescaleNow() {
  Rescale& r = state();
  struct Now {
    bool& on;
    ~Now() { on = false; }
  } now{r.now};
  r.now = true;
  while (r.wanted > 0) {
    if (pumpRescale()) return true;
    if (!r.started) return false;  // the game cannot start it yet: it stays asked for
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

}  // namespace pq

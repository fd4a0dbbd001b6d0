// Bitmaps that keep the steps they were drawn with, so that a change of
// pixel scale draws them again sharp instead of stretching their pixels.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <thread>
#include <unordered_set>
#include <vector>

#include "platform/bitmap.h"

namespace pq {

namespace {

// The live bitmaps that keep their steps (main thread only).
std::unordered_set<BitmapData*>& keptSet() {
  static std::unordered_set<BitmapData*> s;
  return s;
}

// The kept bitmaps with steps still to run (never destroyed: bitmaps of
// static lifetime leave it last).
std::unordered_set<const BitmapData*>& waitingSet() {
  static auto* s = new std::unordered_set<const BitmapData*>;
  return *s;
}

bool& stepsWaitFlag() {
  static bool wait = true;
  return wait;
}

// Old pixels let go of on a thread of their own: giving back the pages of
// a full-map canvas takes the time of a frame or more.
class Releaser {
 public:
  ~Releaser() { wait(); }
  void hold(std::shared_ptr<uint32_t[]> pixels) { held_.push_back(std::move(pixels)); }
  // Everything held so far goes.
  void release() {
    if (held_.empty()) return;
    wait();
    thread_ = std::thread([p = std::move(held_)]() mutable { p.clear(); });
    held_.clear();
  }

 private:
  void wait() {
    if (thread_.joinable()) thread_.join();
  }
  std::vector<std::shared_ptr<uint32_t[]>> held_;
  std::thread thread_;
};

Releaser& releaser() {
  static Releaser r;
  return r;
}

}  // namespace

void BitmapData::keepSteps() {
  if (kept_) return;
  kept_ = std::make_unique<Kept>();
  // What the pixels hold now is the fill they were made with (a bitmap
  // already drawn on cannot be replayed).
  kept_->fill = px_ && pw_ > 0 && ph_ > 0 ? px_[0] : 0;
  kept_->replayable = version_ == 0;
  keptSet().insert(this);
}

void BitmapData::keepNoMore(BitmapData* b) {
  keptSet().erase(b);
  waitingSet().erase(b);
}

std::vector<BitmapData*> BitmapData::keptBitmaps() {
  return std::vector<BitmapData*>(keptSet().begin(), keptSet().end());
}

void BitmapData::runStep(const Step& step) {
  const bool outer = kept_ && !kept_->inStep;
  if (outer) kept_->inStep = true;
  step(*this);
  if (outer) kept_->inStep = false;
}

void BitmapData::setStepsWait(bool wait) {
  stepsWaitFlag() = wait;
  if (!wait) settleAll();
}

void BitmapData::draw(Step step) {
  const bool keep = kept_ && !kept_->inStep && kept_->replayable;
  if (keep && stepsWaitFlag()) {
    kept_->steps.push_back(std::move(step));
    waitingSet().insert(this);
    return;
  }
  runStep(step);
  if (keep) {
    kept_->steps.push_back(std::move(step));
    kept_->ran = kept_->steps.size();
  }
}

void BitmapData::runWaiting() const {
  auto* self = const_cast<BitmapData*>(this);
  Kept& k = *kept_;
  k.inStep = true;
  while (k.ran < k.steps.size()) k.steps[k.ran++](*self);
  k.inStep = false;
  waitingSet().erase(this);
}

void BitmapData::ranAll() {
  if (!kept_) return;
  kept_->ran = kept_->steps.size();
  waitingSet().erase(this);
}

void BitmapData::settleAll() {
  std::vector<const BitmapData*> all(waitingSet().begin(), waitingSet().end());
  for (const BitmapData* b : all) b->settle();
}

void BitmapData::redrawAt(double scale) {
  if (!(scale > 0) || !std::isfinite(scale) || std::abs(scale - scale_) < 1e-9) return;
  // The old pixels, for a bitmap that can only be resampled.
  std::shared_ptr<BitmapData> old;
  if (!replayable()) {
    old = std::make_shared<BitmapData>(w_, h_, 0, scale_);
    old->sharePixels(*this);
  }
  dropViews();
  scale_ = scale;
  // Pixels of their own, made afresh: to whoever drew on the bitmap before
  // it is a new one.
  id_ = newId();
  version_ = 0;
  changes_ = 0;
  dirty_ = {};
  inkKnown_ = false;
  allocate(0);
  fillKept();
  if (old) {
    runStep([&](BitmapData& b) { b.copyPixels(*old, {0, 0, double(w_), double(h_)}, {0, 0}, false); });
  } else if (kept_) {
    for (const Step& s : kept_->steps) runStep(s);
  }
  ranAll();
  markDirty({0, 0, double(pw_), double(ph_)});
}

void BitmapData::fillKept() {
  if (const uint32_t fill = kept_ ? kept_->fill : 0)
    std::fill_n(px_.get(), static_cast<size_t>(pw_) * ph_, fill);  // kept premultiplied
}

void BitmapData::redrawKept(double scale) {
  for (BitmapData* b : keptBitmaps()) b->redrawAt(scale);
}

bool BitmapData::takePixels(BitmapData& from) {
  if (&from == this || from.w_ != w_ || from.h_ != h_) return false;
  // Steps waiting to read these pixels read them as they were.
  settleAll();
  if (from.surface_) cairo_surface_flush(static_cast<cairo_surface_t*>(from.surface_));
  dropViews();
  from.dropViews();
  scale_ = from.scale_;
  pw_ = from.pw_;
  ph_ = from.ph_;
  releaser().hold(std::move(px_));  // let go of when the kept bitmaps are drawn again
  px_ = std::move(from.px_);
  from.allocate(0);
  inkKnown_ = false;
  markDirty({0, 0, double(pw_), double(ph_)});
  return true;
}

// ---- on worker threads ---------------------------------------------------------

KeptRedraw::KeptRedraw(double scale, int workers) : scale_(scale) {
  releaser().release();  // what the game let go of to make way for its new art
  for (BitmapData* b : BitmapData::keptBitmaps()) {
    if (std::abs(b->scale_ - scale) < 1e-9 || !b->replayable()) continue;
    jobs_.push_back({b, b->id_, b->kept_->clears, b->kept_->steps.size(), b->w_, b->h_, b->kept_->fill, b->huge_,
                     b->kept_->steps, nullptr});
  }
  // The ones with the most steps first, so the last jobs are short.
  std::stable_sort(jobs_.begin(), jobs_.end(), [](const Job& a, const Job& b) { return a.steps > b.steps; });
  if (workers <= 0) workers = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 2u, 5u)) - 1;
  workers = std::min<int>(workers, static_cast<int>(jobs_.size()));
  for (int i = 0; i < workers; ++i) workers_.emplace_back([this] { work(); });
}

KeptRedraw::~KeptRedraw() {
  stop_ = true;
  for (auto& t : workers_)
    if (t.joinable()) t.join();
}

void KeptRedraw::work() {
  for (int i; !stop_ && (i = next_++) < static_cast<int>(jobs_.size());) {
    Job& j = jobs_[i];
    j.fresh = std::make_unique<BitmapData>(j.w, j.h, 0, scale_);
    if (j.huge) j.fresh->useHugePages();
    if (j.fill) std::fill_n(j.fresh->px_.get(), static_cast<size_t>(j.fresh->pw_) * j.fresh->ph_, j.fill);
    for (const BitmapData::Step& s : j.copy) s(*j.fresh);
    j.fresh->ink();  // the renderer's look at a full-map canvas is long too
    ++done_;
  }
}

void KeptRedraw::apply() {
  for (auto& t : workers_) t.join();
  workers_.clear();
  std::unordered_set<const BitmapData*> given;
  for (Job& j : jobs_) {
    BitmapData* b = j.live;
    // Gone, or drawn again already (a new id).
    if (!j.fresh || !keptSet().count(b) || b->id_ != j.id) continue;
    if (!b->replayable() || b->kept_->clears != j.clears) continue;  // drawn again below
    BitmapData& f = *j.fresh;
    if (f.surface_) cairo_surface_flush(static_cast<cairo_surface_t*>(f.surface_));
    f.dropViews();
    b->dropViews();
    b->scale_ = f.scale_;
    b->pw_ = f.pw_;
    b->ph_ = f.ph_;
    releaser().hold(std::move(b->px_));
    b->px_ = std::move(f.px_);
    // A new id tells whoever drew it before that it is a new bitmap.
    b->id_ = BitmapData::newId();
    b->version_ = f.version_;
    b->changes_ = 0;
    b->ink_ = std::move(f.ink_);
    b->inkFresh_ = std::move(f.inkFresh_);
    b->inkVersion_ = f.inkVersion_;
    b->inkKnown_ = f.inkKnown_;
    b->dirty_ = {0, 0, double(b->pw_), double(b->ph_)};
    // The steps it took while the others were drawn.
    for (size_t s = j.steps; s < b->kept_->steps.size(); ++s) b->runStep(b->kept_->steps[s]);
    b->ranAll();
    given.insert(b);
  }
  for (BitmapData* b : BitmapData::keptBitmaps())
    if (!given.count(b)) b->redrawAt(scale_);
  releaser().release();
}

}  // namespace pq

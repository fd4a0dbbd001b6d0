#include "pack/bitmap/blitting_single.h"

#include <algorithm>
#include <chrono>

namespace pq {

BlittingSingle::BlittingSingle(const ClipKind& clip, int width, int height, bool renderNow, double xOffset,
                               double yOffset)
    : WIDTH(width), HEIGHT(height), areaRectangle{0, 0, double(width), double(height)}, capture_(&clip) {
  if (renderNow) {
    matrixDefault(xOffset, yOffset);
    rendering();
  }
}

void BlittingSingle::matrixDefault(double xOffset, double yOffset) {
  matrix = Matrix{};
  matrix.tx = xOffset;
  matrix.ty = yOffset + 1;
}

void BlittingSingle::rendering() {
  if (!capture_) return;
  int frames = capture_->frames();
  captureArray.clear();
  captureArray.reserve(frames);
  for (int f = 1; f <= frames; ++f) {
    auto bmp = std::make_shared<BitmapData>(WIDTH, HEIGHT, 0u);
    bmp->drawFrame(*capture_, f, matrix.tx, matrix.ty, true);
    captureArray.push_back(bmp);
    captureBitmapData = bmp;
  }
  capture_ = nullptr;
}

void BlittingSingle::removingAll() {
  captureBitmapData.reset();
  areaRectangle = {};
  captureArray.clear();
  capture_ = nullptr;
}

const BitmapData* BlittingSingle::frame(int fr) const {
  if (fr < 1 || fr > static_cast<int>(captureArray.size())) return nullptr;
  return captureArray[fr - 1].get();
}

CacheDrawing::CacheDrawing(std::vector<BlittingSingle*> caches, double scale, int workers)
    : caches_(std::move(caches)), scale_(scale) {
  // Every cache gets its empty frames first (so each job writes only its
  // own slot); the largest frames go first, so the last jobs are short.
  for (BlittingSingle* c : caches_) {
    if (!c->capture_) continue;
    const int frames = c->capture_->frames();
    c->captureArray.assign(frames, nullptr);
    for (int f = 1; f <= frames; ++f) jobs_.push_back({c, f});
  }
  std::stable_sort(jobs_.begin(), jobs_.end(), [](const Job& a, const Job& b) {
    return a.cache->WIDTH * a.cache->HEIGHT > b.cache->WIDTH * b.cache->HEIGHT;
  });
  if (workers <= 0) workers = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 2u, 5u)) - 1;
  workers = std::min<int>(workers, static_cast<int>(jobs_.size()));
  for (int i = 0; i < workers; ++i) workers_.emplace_back([this] { work(); });
  if (workers_.empty()) wait();
}

CacheDrawing::~CacheDrawing() {
  stop_ = true;
  for (auto& t : workers_)
    if (t.joinable()) t.join();
}

void CacheDrawing::work() {
  for (int i; !stop_ && (i = next_++) < total();) {
    const Job& j = jobs_[i];
    auto bmp = std::make_shared<BitmapData>(j.cache->WIDTH, j.cache->HEIGHT, 0u, scale_);
    bmp->drawFrameUncached(*j.cache->capture_, j.frame, j.cache->matrix.tx, j.cache->matrix.ty, true);
    j.cache->captureArray[j.frame - 1] = std::move(bmp);
    ++done_;
  }
}

void CacheDrawing::waitUntil(int frames) {
  frames = std::min(frames, total());
  while (!joined_ && done() < frames) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void CacheDrawing::wait() {
  if (joined_) return;
  // The calling thread lends a hand with what is left.
  work();
  for (auto& t : workers_) t.join();
  workers_.clear();
  joined_ = true;
  for (BlittingSingle* c : caches_) {
    if (!c->captureArray.empty()) c->captureBitmapData = c->captureArray.back();
    c->capture_ = nullptr;
  }
}

void stampBitmap(BitmapData& target, const BitmapPtr& src, Point dest) {
  if (!src) return;
  // Kept as a step of the target, so a change of scale stamps the frame
  // again (the cache's bitmap then holds the frame at the new scale).
  target.draw([src, dest](BitmapData& t) {
    // A blank bitmap of the frame's size takes the frame's pixels as they
    // are (shared until either is written to): what drawing over nothing gives.
    if (dest.x == 0 && dest.y == 0 && t.version() == 0 && t.sharePixels(*src)) return;
    t.copyPixels(*src, Rect{0, 0, double(src->width()), double(src->height())}, dest, true);
  });
}

void eraseWithBitmap(BitmapData& target, const BitmapPtr& mask, Point dest) {
  if (!mask) return;
  target.draw([mask, dest](BitmapData& t) {
    t.clearWhereMask(*mask, Rect{0, 0, double(mask->width()), double(mask->height())}, dest);
  });
}

void stampFrame(BitmapData& target, const std::vector<BitmapPtr>& cache, int fr, Point dest) {
  if (fr < 1 || fr > static_cast<int>(cache.size())) return;
  stampBitmap(target, cache[fr - 1], dest);
}

void eraseWithFrame(BitmapData& target, const std::vector<BitmapPtr>& cache, int fr, Point dest) {
  if (fr < 1 || fr > static_cast<int>(cache.size())) return;
  eraseWithBitmap(target, cache[fr - 1], dest);
}

}  // namespace pq

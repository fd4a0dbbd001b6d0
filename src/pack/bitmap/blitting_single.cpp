#include "pack/bitmap/blitting_single.h"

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

void stampFrame(BitmapData& target, const std::vector<BitmapPtr>& cache, int fr, Point dest) {
  if (fr < 1 || fr > static_cast<int>(cache.size()) || !cache[fr - 1]) return;
  const BitmapData& src = *cache[fr - 1];
  target.copyPixels(src, Rect{0, 0, double(src.width()), double(src.height())}, dest, true);
}

void eraseWithFrame(BitmapData& target, const std::vector<BitmapPtr>& cache, int fr, Point dest) {
  if (fr < 1 || fr > static_cast<int>(cache.size()) || !cache[fr - 1]) return;
  const BitmapData& mask = *cache[fr - 1];
  target.clearWhereMask(mask, Rect{0, 0, double(mask.width()), double(mask.height())}, dest);
}

}  // namespace pq

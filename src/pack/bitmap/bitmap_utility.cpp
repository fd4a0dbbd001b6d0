/*
 * Canvas gets its pixels from Blank, which turns on step keeping before the bitmap is handed to
 * anyone who could draw on it.
 */
#include "pack/bitmap/bitmap_utility.h"

namespace pq {

BitmapPtr BitmapUtility::Blank(int width, int height, bool fill) {
  auto data = std::make_shared<BitmapData>(width, height, fill ? 0xFFDDDDDDu : 0u);
  data->keepSteps();
  return data;
}

std::shared_ptr<Bitmap> BitmapUtility::Canvas(int width, int height, bool anchored, double cellSize, int columns,
                                              bool fill) {
  auto bmp = std::make_shared<Bitmap>(Blank(width, height, fill));
  if (anchored) {
    bmp->y = -height;
    // With 10 columns and a cellSize of 32, x becomes -(9 * 32) = -288.
    bmp->x = -(columns - 1) * cellSize;
  }
  return bmp;
}

}  // namespace pq

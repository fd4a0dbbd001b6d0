// A frame cache: every frame of a clip kind drawn once into its own
// transparent bitmap, so map objects copy pixels instead of keeping one
// animated clip each.
#pragma once

#include <memory>
#include <vector>

#include "platform/bitmap.h"
#include "platform/clip.h"
#include "platform/geom.h"

namespace pq {

class BlittingSingle {
 public:
  // Keeps the clip and the size; with renderNow draws every frame with the
  // default transform of the two offsets.
  BlittingSingle(const ClipKind& clip, int width = 0, int height = 0, bool renderNow = true, double xOffset = 0,
                 double yOffset = 24);

  int WIDTH, HEIGHT;
  Rect areaRectangle;                    // (0, 0, WIDTH, HEIGHT): the source of every copy
  Matrix matrix;                         // how the clip is drawn into a frame bitmap
  std::vector<BitmapPtr> captureArray;   // frame n at index n - 1
  BitmapPtr captureBitmapData;           // the frame drawn last

  // A plain translation by (x, y + 1).
  void matrixDefault(double xOffset, double yOffset);
  // Draws frames 1..count of the clip, in order, then lets the clip go.
  void rendering();
  void removingAll();

  // Frame fr (counted from 1), or null when the cache has no such frame.
  const BitmapData* frame(int fr) const;

 private:
  const ClipKind* capture_;
};

// Drawing out of a cache: frame fr of `cache` blended over `target` with its
// top-left at dest. Nothing happens for a frame the cache lacks.
void stampFrame(BitmapData& target, const std::vector<BitmapPtr>& cache, int fr, Point dest);
// Erasing with a cache frame as mask: every target pixel under a non-zero
// pixel of the mask frame becomes transparent.
void eraseWithFrame(BitmapData& target, const std::vector<BitmapPtr>& cache, int fr, Point dest);

}  // namespace pq

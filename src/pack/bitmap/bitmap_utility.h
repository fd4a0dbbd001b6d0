// Blank canvases: every bitmap a map object stamps into, or copies a frame
// into, starts here as a fully transparent bitmap at the render scale. Each
// keeps its drawing steps, so a change of render scale draws it again.
#pragma once

#include <memory>

#include "platform/bitmap.h"
#include "platform/display.h"

namespace pq {

struct BitmapUtility {
  // A display bitmap holding a new transparent bitmap of width by height.
  // When anchored it is placed at y = -height and x = -(columns - 1) * cell,
  // so a full-map bitmap lines up with the map's cells. fill paints it opaque
  // light grey instead.
  static std::shared_ptr<Bitmap> Canvas(int width, int height, bool anchored = false, double cellSize = 0,
                                        int columns = 0, bool fill = false);
  // The bitmap alone.
  static BitmapPtr Blank(int width, int height, bool fill = false);
};

}  // namespace pq

// The drawing back-end behind the display list (platform use only): cairo
// contexts over bitmaps, recorded art, text layouts and the renderer that
// turns a display-object tree into pixels.
#pragma once

#include <cairo.h>
#include <pango/pangocairo.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/bitmap.h"
#include "platform/display.h"
#include "platform/painter.h"
#include "platform/render_cache.h"

namespace pq {

class Stage;

struct Painter::Impl {
  cairo_t* cr = nullptr;
  double scale = 1;  // pixels per stage unit of the target
};

namespace gfx {

// The antialiasing of the art and the filter of scaled bitmaps at the
// render quality (bitmaps drawn unsmoothed stay unfiltered).
cairo_antialias_t artAntialias();
cairo_filter_t bitmapFilter(bool smoothing = true);
// The key the art caches are kept under: the render scale, apart for each
// render quality.
double artCacheKey();

// A cairo context drawing into a bitmap in stage units (antialiased).
cairo_t* createContext(BitmapData& b);

// Art drawn by a function, recorded and cut to its ink rounded out to whole
// pixels at the scale. Frames drawing nothing give an empty (0 by 0) bitmap.
struct Art {
  std::shared_ptr<BitmapData> bitmap;
  Point origin;  // local units of the bitmap's top-left pixel
  Rect bounds;   // the ink, in local units, rounded out to pixels
};
Art recordArt(const std::function<void(Painter&)>& draw, double scale);

// The matrix from a content bitmap's pixels to a target's pixels, for
// content at `origin` in the space m maps to target units; unscaled content
// is put on whole pixels. False when there is nothing to draw.
bool contentMatrix(const BitmapData& b, Point origin, const Matrix& m, double scale, Matrix& dm);
// The target pixels a clip rectangle lets through: the box of the local
// rectangle mapped by m (local -> target units), its edges rounded to whole
// pixels at the scale.
Rect clipPixels(const Rect& local, const Matrix& m, double scale);
// Paints a content bitmap through dm (with its alpha and colour transform);
// vis is its visible box in target pixels. src, when given, is a surface
// of the caller's own over b's pixels (b's own is for the main thread).
void paintContent(cairo_t* cr, const BitmapData& b, const Matrix& dm, const Rect& vis, bool smooth, double alpha,
                  const ColorTransform& ct, cairo_surface_t* src = nullptr);

// Draws obj and its children into cr, whose user space must be the target's
// pixels (identity matrix); scale is the target's pixels per unit. With
// withOwnState, m maps obj's parent space to target units and the object's
// own transform, visibility, alpha and colour transform apply (as for a
// child); without, m maps obj's local units and only its children's state
// applies (drawing one object into a bitmap).
void drawTree(cairo_t* cr, double scale, const DisplayObject& obj, const Matrix& m, bool withOwnState,
              bool smoothing = true);

// Text layouts. cr may be null for measuring only.
PangoLayout* makeLayout(cairo_t* cr, const std::string& s, const TextStyle& style, bool markup, double wrapWidth);
// The layout's logical rectangle in units (x may be > 0 for aligned lines).
Rect layoutExtents(PangoLayout* layout);
// Draws the layout with its top-left at (x, y) in cr's user space: an
// outline under the glyphs when the style has one, then the glyphs.
void showLayout(cairo_t* cr, PangoLayout* layout, const TextStyle& style, double x, double y);

// Makes a string safe for Pango: bad UTF-8 becomes U+FFFD and control
// characters other than newline and tab are dropped.
std::string sanitizeUtf8(const std::string& s);

}  // namespace gfx
}  // namespace pq

// Content of shapes (drawn once, cached per render scale) and bitmaps.
#include "platform/bitmap.h"
#include "platform/display.h"
#include "platform/render.h"

namespace pq {

Content Shape::content() const {
  if (!draw_) return {};
  const double scale = DisplayObject::renderScale();
  if (!cache_ || cachedScale_ != gfx::artCacheKey()) {
    // The old picture may stand in while the frame's art budget is spent.
    if (cache_ && gfx::artMayWait()) return {cache_.get(), origin_, true, true};
    gfx::ArtTimer timer;
    gfx::Art art = gfx::recordArt(draw_, scale);
    cache_ = art.bitmap;
    origin_ = art.origin;
    cachedScale_ = gfx::artCacheKey();
  }
  return {cache_.get(), origin_, true};
}

bool Shape::hitContent(double lx, double ly) const {
  return cache_ ? hitInk({cache_.get(), origin_, true}, lx, ly) : DisplayObject::hitContent(lx, ly);
}

Content Bitmap::content() const {
  if (!data) return {};
  return {data.get(), {0, 0}, smoothing};
}

Rect Bitmap::contentBounds() const {
  if (!data) return {};
  return {0, 0, static_cast<double>(data->width()), static_cast<double>(data->height())};
}

}  // namespace pq

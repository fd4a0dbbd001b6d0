// Clip kinds' frame art: recorded once per (frame, render scale, quality), cut to
// its ink and kept as a bitmap.
#include "platform/clip.h"
#include "platform/painter.h"
#include "platform/render.h"

namespace pq {

struct ClipKind::Cached {
  gfx::Art art;
};

Content ClipKind::frameContent(int frame) const {
  if (!art_) return {};
  const int f = artFrame(frame);
  const double scale = DisplayObject::renderScale();
  auto& slot = cache_[{f, gfx::artCacheKey()}];
  if (!slot) {
    slot = std::make_shared<Cached>();
    slot->art = gfx::recordArt([&](Painter& p) { art_(p, f); }, scale);
  }
  return {slot->art.bitmap.get(), slot->art.origin, true};
}

Rect ClipKind::frameBounds(int frame) const {
  if (!art_) return {};
  frameContent(frame);
  return cache_[{artFrame(frame), gfx::artCacheKey()}]->art.bounds;
}

void ClipKind::drawFrame(Painter& p, int frame) const {
  if (!art_) return;
  p.save();
  art_(p, artFrame(frame));
  p.restore();
}

}  // namespace pq

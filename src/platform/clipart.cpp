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
  if (!cache_.count({f, gfx::artCacheKey()}) && gfx::artMayWait()) {
    // The frame at another scale or quality stands in while the picture's
    // art budget is spent.
    for (auto s = cache_.lower_bound({f, -1e300}); s != cache_.end() && s->first.first == f; ++s)
      if (s->second) return {s->second->art.bitmap.get(), s->second->art.origin, true};
  }
  const gfx::Art& art = recorded(f).art;
  return {art.bitmap.get(), art.origin, true};
}

Content ClipKind::hitFrameContent(int frame) const {
  if (!art_) return {};
  const int f = artFrame(frame);
  auto it = cache_.find({f, gfx::artCacheKey()});
  if (it == cache_.end() || !it->second)
    for (it = cache_.lower_bound({f, -1e300}); it != cache_.end() && it->first.first == f; ++it)
      if (it->second) break;
  const gfx::Art& art = it != cache_.end() && it->first.first == f && it->second ? it->second->art : recorded(f).art;
  return {art.bitmap.get(), art.origin, true};
}

Rect ClipKind::frameBounds(int frame) const {
  if (!art_) return {};
  return recorded(artFrame(frame)).art.bounds;
}

const ClipKind::Cached& ClipKind::recorded(int f) const {
  auto& slot = cache_[{f, gfx::artCacheKey()}];
  if (!slot) {
    gfx::ArtTimer timer;
    slot = std::make_shared<Cached>();
    slot->art = gfx::recordArt([&](Painter& p) { art_(p, f); }, DisplayObject::renderScale());
  }
  return *slot;
}

ClipKind::FrameArt ClipKind::recordFrame(int frame, double scale) const {
  if (!art_) return {};
  const int f = artFrame(frame);
  gfx::Art art = gfx::recordArt([&](Painter& p) { art_(p, f); }, scale);
  return {art.bitmap, art.origin};
}

void ClipKind::drawFrame(Painter& p, int frame) const {
  if (!art_) return;
  p.save();
  art_(p, artFrame(frame));
  p.restore();
}

}  // namespace pq

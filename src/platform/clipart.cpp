// Clip kinds' frame art: recorded once per (frame, render scale, quality), cut to
// its ink and kept as a bitmap.
#include "platform/clip.h"
#include "platform/painter.h"
#include "platform/render.h"

namespace pq {

struct ClipKind::Cached {
  gfx::Art art;
};

namespace {
Content contentOf(const gfx::Art& art) { return {art.bitmap.get(), art.origin, true}; }
}  // namespace

const ClipKind::Cached* ClipKind::atAnyScale(int f) const {
  for (auto s = cache_.lower_bound({f, -1e300}); s != cache_.end() && s->first.first == f; ++s)
    if (s->second) return s->second.get();
  return nullptr;
}

Content ClipKind::frameContent(int frame) const {
  if (!art_) return {};
  const int f = artFrame(frame);
  // The frame at another scale or quality stands in while the picture's art
  // budget is spent.
  if (!cache_.count({f, gfx::artCacheKey()}) && gfx::artMayWait())
    if (const Cached* c = atAnyScale(f)) {
      Content stretched = contentOf(c->art);
      stretched.standIn = true;
      return stretched;
    }
  return contentOf(recorded(f).art);
}

Content ClipKind::hitFrameContent(int frame) const {
  if (!art_) return {};
  const int f = artFrame(frame);
  const Cached* c = cache_.count({f, gfx::artCacheKey()}) ? nullptr : atAnyScale(f);
  return contentOf(c ? c->art : recorded(f).art);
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

/*
 * Prepares the frames of the map's tiles, plants, building floors and walls, and holds the shared
 * record of clip kinds. buildFrameCaches() hangs the work on the application; its constructor sets
 * up one cache per non-null kind and passes them together to a CacheDrawing. The frames reach the
 * application's vectors only in finish().
 */
#include <deque>
#include <memory>
#include <vector>

#include "app/application.h"
#include "pack/bitmap/blitting_single.h"
#include "pack/map/map_art_kinds.h"

namespace pq {

MapArtKinds& mapArt() {
  static MapArtKinds k;
  return k;
}

const ClipKind& kindOrEmpty(const ClipKind* k) {
  static const ClipKind empty("Empty", 1);
  return k ? *k : empty;
}

namespace {

// The four caches of a game object drawn on worker threads; finish() hands
// them over.
class FrameCacheWork : public Application::CacheWork {
 public:
  FrameCacheWork(const MapArtKinds& kinds, double scale) {
    add(kinds.tileClip, 50, 26, 0, 24, &Application::RenderTile);
    add(kinds.sceneryClip, 70, 50, 0, 50, &Application::RenderPlant);
    add(kinds.boothTileClip, 240, 136, 25, 84, &Application::RenderBoothTile);
    add(kinds.wallClip, 240, 136, 25, 84, &Application::RenderWall);
    std::vector<BlittingSingle*> all;
    for (auto& c : caches_) all.push_back(&c.cache);
    drawing_ = std::make_unique<CacheDrawing>(all, scale);
  }
  void finish(Application& app) override {
    // The wait must come first: the workers may still be filling the captureArray moved out below.
    drawing_->wait();
    for (auto& c : caches_) app.*c.into = std::move(c.cache.captureArray);
  }
  void waitFor(int frames) override { drawing_->waitUntil(frames); }
  int done() const override { return drawing_->done(); }
  int total() const override { return drawing_->total(); }

 private:
  struct Cache {
    BlittingSingle cache;
    std::vector<BitmapPtr> Application::*into;
  };
  void add(const ClipKind* k, int w, int h, double tx, double ty, std::vector<BitmapPtr> Application::*into) {
    // A null kind gets no cache, so finish() leaves its Application vector as it was.
    if (!k) return;
    caches_.push_back({BlittingSingle(*k, w, h, false), into});
    caches_.back().cache.matrixDefault(tx, ty);
  }
  std::deque<Cache> caches_;  // stable addresses for the drawing
  // Declared after caches_, so it is destroyed before the caches it points to.
  std::unique_ptr<CacheDrawing> drawing_;
};

}  // namespace

void buildFrameCaches(Application& app, const MapArtKinds& kinds) {
  app.cacheWork = std::make_unique<FrameCacheWork>(kinds, app.cacheScale > 0 ? app.cacheScale : DisplayObject::renderScale());
}

}  // namespace pq

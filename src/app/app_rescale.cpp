// A change of render scale: the game object's frame caches drawn again at
// the new scale on the workers while play goes on; once complete they take
// the old frames' place, in the same bitmaps, so the canvases stamped from
// them draw again sharp.
#include "app/application.h"

namespace pq {

namespace {

class CacheRescale : public RescaleWork {
 public:
  CacheRescale(Application& app, std::unique_ptr<Application::CacheWork> work)
      : app_(app), life_(app.weak_from_this()), work_(std::move(work)) {}

  bool ready() const override { return !work_ || life_.expired() || work_->done() >= work_->total(); }

  void finish() override {
    if (!work_ || life_.expired()) return;
    std::vector<BitmapPtr> Application::*const caches[] = {&Application::RenderTile, &Application::RenderPlant,
                                                           &Application::RenderBoothTile, &Application::RenderWall};
    std::vector<std::vector<BitmapPtr>> old;
    for (auto c : caches) old.push_back(app_.*c);
    work_->finish(app_);
    work_.reset();
    // Each new frame's pixels go into the bitmap the old frame had, where
    // the shapes agree; a cache of another shape is taken as it is.
    for (size_t i = 0; i < old.size(); ++i) {
      std::vector<BitmapPtr>& fresh = app_.*caches[i];
      if (!sameShape(old[i], fresh)) continue;
      for (size_t f = 0; f < fresh.size(); ++f) old[i][f]->takePixels(*fresh[f]);
      fresh = std::move(old[i]);
    }
    app_.plantedGround = app_.RenderTile.size() > 25 ? app_.RenderTile[25] : nullptr;
  }

 private:
  static bool sameShape(const std::vector<BitmapPtr>& a, const std::vector<BitmapPtr>& b) {
    if (a.size() != b.size()) return false;
    for (size_t f = 0; f < a.size(); ++f)
      if (!a[f] || !b[f] || a[f]->width() != b[f]->width() || a[f]->height() != b[f]->height()) return false;
    return true;
  }
  Application& app_;
  std::weak_ptr<DisplayObject> life_;
  std::unique_ptr<Application::CacheWork> work_;
};

}  // namespace

void installRescale(Application& app) {
  std::weak_ptr<DisplayObject> life = app.weak_from_this();
  Application* game = &app;
  setRescaleStarter([life, game](double scale) {
    return life.expired() ? rescaleNeedsNoWork() : game->startRescale(scale);
  });
}

std::unique_ptr<RescaleWork> Application::startRescale(double scale) {
  // The start-up's caches are taken in first, once drawn (at once when a
  // picture waits for the new scale), and caches drawn without a builder
  // wait for it.
  if (cacheWork && cacheWork->done() < cacheWork->total() && !rescaleFinishingNow()) return nullptr;
  waitForCaches();
  if (!cacheBuilder && !RenderTile.empty()) return nullptr;
  std::unique_ptr<CacheWork> work;
  if (cacheBuilder) {
    cacheScale = scale;
    cacheBuilder(*this);
    cacheScale = 0;
    work = std::move(cacheWork);
  }
  return std::make_unique<CacheRescale>(*this, std::move(work));
}

}  // namespace pq

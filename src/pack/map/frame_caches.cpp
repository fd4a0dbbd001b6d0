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

std::vector<std::function<void()>> frameCacheSteps(std::function<Application&()> target, const MapArtKinds& kinds) {
  std::vector<std::function<void()>> steps;
  auto cache = [&](const ClipKind* k, std::vector<BitmapPtr> Application::*field, int w, int h, double dx, double dy) {
    if (k) steps.push_back([target, k, field, w, h, dx, dy] {
      target().*field = BlittingSingle(*k, w, h, true, dx, dy).captureArray;
    });
  };
  cache(kinds.tileClip, &Application::RenderTile, 50, 26, 0, 24);
  cache(kinds.sceneryClip, &Application::RenderPlant, 70, 50, 0, 50);
  cache(kinds.boothTileClip, &Application::RenderBoothTile, 240, 136, 25, 84);
  cache(kinds.wallClip, &Application::RenderWall, 240, 136, 25, 84);
  steps.push_back([target] {
    Application& a = target();
    a.plantedGround = a.RenderTile.size() >= 26 ? a.RenderTile[25] : nullptr;
  });
  return steps;
}

void buildFrameCaches(Application& app, const MapArtKinds& kinds) {
  for (auto& step : frameCacheSteps([&app]() -> Application& { return app; }, kinds)) step();
}

}  // namespace pq

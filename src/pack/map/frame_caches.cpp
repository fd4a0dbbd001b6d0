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

void buildFrameCaches(Application& app, const MapArtKinds& kinds) {
  if (kinds.tileClip) app.RenderTile = BlittingSingle(*kinds.tileClip, 50, 26, true, 0, 24).captureArray;
  if (kinds.sceneryClip) app.RenderPlant = BlittingSingle(*kinds.sceneryClip, 70, 50, true, 0, 50).captureArray;
  if (kinds.boothTileClip)
    app.RenderBoothTile = BlittingSingle(*kinds.boothTileClip, 240, 136, true, 25, 84).captureArray;
  if (kinds.wallClip) app.RenderWall = BlittingSingle(*kinds.wallClip, 240, 136, true, 25, 84).captureArray;
  app.plantedGround = app.RenderTile.size() >= 26 ? app.RenderTile[25] : nullptr;
}

}  // namespace pq

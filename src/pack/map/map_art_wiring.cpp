// The only file of the map that names the game's art, so the map itself
// builds and runs without it.
#include "app/application.h"
#include "art/map_art.h"
#include "pack/map/map_art_kinds.h"

namespace pq {

void useMapArt() {
  MapArtKinds& k = mapArt();
  k.tileClip = &art::TileClip();
  k.sceneryClip = &art::SceneryClip();
  k.sandTile = &art::SandTile();
  k.plantGround = &art::PlantGround();
  k.plantOnFocus = &art::PlantOnFocus();
  k.borderGuide = &art::BorderGuide();
  k.selectD = &art::SelectD();
  k.selectPeople = &art::SelectPeople();
}

void buildMapFrameCaches(Application& app) {
  useMapArt();
  buildFrameCaches(app, mapArt());
}

}  // namespace pq

// The only file of the map that names the game's art, so the map itself
// builds and runs without it.
#include "app/application.h"
#include "art/booth_art.h"
#include "art/car_art.h"
#include "art/guest_art.h"
#include "art/janitor_art.h"
#include "art/map_art.h"
#include "art/room_sign_art.h"
#include "pack/map/map_art_kinds.h"

namespace pq {

// Fills the one shared record in place, so references taken earlier from mapArt() see the new
// kinds too.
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
  // With this and wallClip set, buildFrameCaches() adds the floor and wall caches; each is skipped
  // on its own when null.
  k.boothTileClip = &art::BoothTileClip();
  k.wallClip = &art::BoothWallClip();
  // Kinds that depend on an argument are stored as functions, so boothArt("Lobby") asks
  // art::BoothArt for its clip only when called.
  k.boothArt = [](const std::string& kind) { return &art::BoothArt(kind); };
  k.boothOnFocus = [](int rows, int cols) { return &art::BoothOnFocus(rows, cols); };
  k.boothBlok = &art::BoothBlok();
  k.buildProgressAnim = [](int n) { return &art::BuildProgressAnim(n); };
  k.buildProgressDecor = [](int n) { return &art::BuildProgressDecor(n); };
  k.buildSmoke = &art::BuildSmoke();
  k.lobbyNotif = &art::LobbyNotif();
  k.roomReserved = &art::RoomReservedSign();
  k.roomReservedPic = &art::RoomReservedPic();
  k.visitorClip = [](int kind) { return &art::VisitorClip(kind); };
  k.visitorGround = &art::VisitorGround();
  k.visitorOnFocus = &art::VisitorOnFocus();
  k.balloonClip = &art::BalloonClip();
  k.trashClip = &art::TrashClip();
  k.janitorClip = &art::JanitorClip();
  k.janitorArea = &art::JanitorAreaClip();
  k.mobilClip = &art::MobilClip();
}

void buildMapFrameCaches(Application& app) {
  // Must come first: in a record not yet filled the four cache kinds are null, and the work would
  // hold no cache.
  useMapArt();
  buildFrameCaches(app, mapArt());
}

}  // namespace pq

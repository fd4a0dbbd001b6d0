// The clip kinds the map draws from. Filled by useMapArt() from the game's
// art (src/art/map_art.h); a kind left null draws nothing, so the map also
// runs headless without art.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/clip.h"

namespace pq {

struct MapArtKinds {
  const ClipKind* tileClip = nullptr;
  const ClipKind* sceneryClip = nullptr;
  const ClipKind* boothTileClip = nullptr;  // building floors (with its `ground` child hidden)
  const ClipKind* wallClip = nullptr;       // building walls
  const ClipKind* sandTile = nullptr;
  const ClipKind* plantGround = nullptr;
  const ClipKind* plantOnFocus = nullptr;
  const ClipKind* borderGuide = nullptr;
  const ClipKind* selectD = nullptr;
  const ClipKind* selectPeople = nullptr;
  // Buildings: the art clip of a kind, the hover outline of a footprint
  // (rows, cols), the footprint marker, the construction clips by footprint
  // number 1..6, the one-cell build's dust and the lobby's upgrade badge.
  std::function<const ClipKind*(const std::string& kind)> boothArt;
  std::function<const ClipKind*(int rows, int cols)> boothOnFocus;
  const ClipKind* boothBlok = nullptr;
  std::function<const ClipKind*(int n)> buildProgressAnim;
  std::function<const ClipKind*(int n)> buildProgressDecor;
  const ClipKind* buildSmoke = nullptr;
  const ClipKind* lobbyNotif = nullptr;
  // A room's reserved sign and its picture (frame n: guest kind n).
  const ClipKind* roomReserved = nullptr;
  const ClipKind* roomReservedPic = nullptr;
  // Guests: the body of a guest kind (walk_front, walk_back, stand_front,
  // stand_back), its ground ring and hover marker, the thought balloon (a
  // frame label per balloon kind) and the trash piles (frames 1..3).
  std::function<const ClipKind*(int kind)> visitorClip;
  const ClipKind* visitorGround = nullptr;
  const ClipKind* visitorOnFocus = nullptr;
  const ClipKind* balloonClip = nullptr;
  const ClipKind* trashClip = nullptr;
  // Janitors: the figure (stand, walk and work, front and back; sleepy
  // walks) and the janitor's room's work-area overlay (frame n: level n).
  const ClipKind* janitorClip = nullptr;
  const ClipKind* janitorArea = nullptr;
  // Cars and buses: one frame per label ("Box_arah1", "Bus_arah-12", ...).
  const ClipKind* mobilClip = nullptr;
};

MapArtKinds& mapArt();
// Takes the kinds of src/art/map_art.h.
void useMapArt();
// A kind, or an empty one-frame kind when it is null.
const ClipKind& kindOrEmpty(const ClipKind* k);

class Application;
// The game object's frame caches from the given kinds: RenderTile,
// RenderPlant, and RenderBoothTile / RenderWall when their kinds are set;
// plantedGround is frame 26 of the tile cache.
void buildFrameCaches(Application& app, const MapArtKinds& kinds);
// useMapArt(), then the caches from it. Suits Application::cacheBuilder.
void buildMapFrameCaches(Application& app);

}  // namespace pq

// What the game object asks of the map container. The map container derives
// from GameMap; this base does nothing, so the game runs (without a map)
// until a real one is made by `Application::mapFactory`.
#pragma once

#include "platform/display.h"

namespace pq {

class Application;

class GameMap : public Sprite {
 public:
  ~GameMap() override = default;

  // Hands the game object to the map, which builds its layers and terrain.
  virtual void CatchClipI(Application& app) { (void)app; }
  // Default scenery, lobby, depth lists and exits of a fresh map.
  virtual void initObject() {}
  // Rebuilds every saved object from the records of `game` (a new game:
  // only the path tables).
  virtual void createObjectRecord() {}
  // The full recompute of every path table, run on a paused frame; clears
  // `lemparPath` of the game object when it ends.
  virtual void updateFindingPath2() {}
  // Brings `TileSum` (and its `Sub_Pop`) of `objects` in line with the tiles
  // on the map; the counts are not saved, so a loaded game runs this once
  // its tiles are rebuilt.
  virtual void rebuildTileSums() {}
  // One trash pile of kind 1 on the cell, when the cell is on the map,
  // walkable and clean.
  virtual void createSampah(int row, int column) { (void)row, (void)column; }
  // Releases the map and everything on it.
  virtual void removingAll() {}
};

}  // namespace pq

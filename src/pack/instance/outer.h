// An exit: a cell at the edge of the street where walking guests leave the
// map. Its only target is its own cell; it gets a path table once its
// column lies inside the current map size.
#pragma once

#include <string>

#include "pack/map/path_owner.h"
#include "platform/display.h"
#include "platform/value.h"

namespace pq {

class MapContainer;

class Outer : public Sprite, public PathOwner {
 public:
  Point posisi;  // the centre of its cell
  std::string mainJenis = "Outer";
  Value REF;
  bool idefault = true;
  bool detect = false;  // active: its path table is computed
  MapContainer* parent_ = nullptr;

  void creating(MapContainer& map, Point cell);
  // Activates the exit when its column lies inside map size `level` and
  // takes a fresh copy of the global grid with the lobby's doorway excluded.
  void updatePathVars(int level = 0);
  using PathOwner::updatePathVars;
  void removingAll();
  // The lobby's front door, its neighbour and the street cells before them:
  // a route to an exit never passes through them.
  static bool onLobbyDoorway(int x, int y);

 private:
  void copyGrid();
};

}  // namespace pq

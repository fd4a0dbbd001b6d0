/*
 * Sets up an exit on the map and gives it a walk grid of its own. creating() fixes its cell and
 * position, and updatePathVars() refreshes the grid and turns the exit on.
 */
#include "pack/instance/outer.h"

#include "pack/catalogue.h"
#include "pack/map/map_container.h"
#include "pack/rumus.h"

namespace pq {

namespace {
constexpr int kExcluded[4][2] = {{10, 22}, {10, 23}, {9, 22}, {9, 23}};
}  // namespace

bool Outer::onLobbyDoorway(int x, int y) {
  for (auto& c : kExcluded)
    if (c[0] == x && c[1] == y) return true;
  return false;
}

void Outer::copyGrid() {
  map = parent_->map.walkable;
  // Only this exit's copy is changed; the map's own grid keeps the doorway open.
  for (auto& c : kExcluded) map.set(c[0], c[1], false);
}

void Outer::creating(MapContainer& m, Point cell) {
  parent_ = &m;
  ptile = cell;
  idefault = true;
  name = "outer_" + std::to_string(static_cast<int>(cell.x)) + "_" + std::to_string(static_cast<int>(cell.y));
  tpointAr = {Point{0, 0}};
  clearPaths();
  copyGrid();
  posisi = rumus::findTileCoord_point(cell, 24, true);
  x = posisi.x;
  y = posisi.y;
  // On the map sprite, under the tutorial frame and the selection markers.
  int below = m.borderGuide ? m.getChildIndex(m.borderGuide.get()) : -1;
  if (below >= 0)
    m.addChildAt(shared_from_this(), below);
  else
    m.addChild(shared_from_this());
  mouseEnabled = false;
  mouseChildren = false;
  REF = Value::record({{"mainJenis", "Outer"}});
}

void Outer::updatePathVars(int level) {
  const Value& sizes = serbi().EXPAND;
  int l = level < 0 ? 0 : (level > 2 ? 2 : level);
  int cols = sizes[l]["COLS"].i();
  // With COLS at 20, column 17 turns the exit on and 18 does not; column 1 never does. Nothing
  // here turns `detect` off again, even for a smaller level.
  if (ptile.y <= cols - 3 && ptile.y != 1) detect = true;
  clearPaths();
  if (parent_) copyGrid();
}

void Outer::removingAll() {
  removeFromParent();
  clearPaths();
  parent_ = nullptr;
}

}  // namespace pq

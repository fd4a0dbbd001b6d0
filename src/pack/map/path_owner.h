// Path owners: every place guests and janitors walk to carries its own
// walkable grid and, for each of its targets, a step table filled by the
// map's breadth-first search. Walkers never search; they read the step of
// their cell from their destination's table.
//
// Implemented by path tiles, exits and buildings (a janitor's room with its
// absolute targets and no inside search).
#pragma once

#include <optional>
#include <vector>

#include "pack/map/map_types.h"
#include "platform/geom.h"
#include "platform/value.h"

namespace pq {

// Entrance cells of a building, with `MAP`: its footprint and entrance cells.
struct EntranceList : std::vector<Point> {
  CellMask MAP;
};

// Step tables of the search inside a building, one per entrance.
struct InsidePaths {
  std::vector<StepTable> go;
};

class PathOwner {
 public:
  virtual ~PathOwner() = default;

  Point ptile;                    // anchor cell (x row, y column)
  std::vector<Point> tpointAr;    // targets: offsets from ptile, or cells when absoluteTargets
  bool absoluteTargets = false;   // a janitor's room: its targets are cells
  WalkGrid map;                   // the owner's own walkable grid
  std::vector<StepTable> pathsGo; // one step table per target

  // Buildings other than a janitor's room also search inside their footprint.
  bool searchInside = false;
  EntranceList outPoint;
  InsidePaths pathsInside;

  // Patches one cell of the own grid (a building then runs its area hook).
  virtual void updatePathVars(Point cell, bool walkable) { map.set(cell, walkable); }

  // The start cell of target k.
  Point targetCell(size_t k) const {
    const Point& t = tpointAr[k];
    return absoluteTargets ? t : Point{ptile.x + t.x, ptile.y + t.y};
  }
  // Position of the absolute target on (x, y) in `tpointAr`, or -1 (the short
  // key index of a janitor's room).
  int targetIndex(int x, int y) const;

  // What walkers read: the step from (x, y) toward target k, or none.
  std::optional<Step> step(size_t k, int x, int y) const {
    return k < pathsGo.size() ? pathsGo[k].get(x, y) : std::nullopt;
  }
  // The step from (x, y) toward entrance k inside the building, or none.
  std::optional<Step> stepInside(size_t k, int x, int y) const {
    return k < pathsInside.go.size() ? pathsInside.go[k].get(x, y) : std::nullopt;
  }
  // The record form of one table: "x_y" -> point (dx, dy).
  Value pathsGoValue(size_t k) const { return k < pathsGo.size() ? pathsGo[k].toValue() : Value::record(); }

  // Drops every table.
  void clearPaths() {
    pathsGo.clear();
    pathsInside.go.clear();
  }
};

// The breadth-first search that fills the tables. One instance is kept by
// the map and reused, so a full recompute allocates nothing once warm.
class PathSearch {
 public:
  PathSearch();
  // Recomputes every table of the owner over its own grid: one search per
  // target, then (for a building) one inside search per entrance. cols is the
  // side of the playable square; steps are kept only inside it.
  void findPath(PathOwner& owner, int cols);
  // One search from (sx, sy) over the grid (and within the mask when given),
  // filling table. Cells outside the grid count as unwalkable.
  void search(const WalkGrid& grid, const CellMask* mask, int sx, int sy, StepTable& table, int cols);

 private:
  int bfs(const WalkGrid& grid, const CellMask* mask, int sx, int sy);
  std::vector<uint16_t> queue_;
  std::vector<uint32_t> stamp_;
  std::vector<uint8_t> pred_;
  uint32_t gen_ = 0;
  int firstRing_ = 0;  // queue entries found from the start itself
};

}  // namespace pq

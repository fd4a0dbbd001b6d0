// The initial map: the pre-laid entrance path, the default plants and the
// crab decals, in 50 by 50 coordinates (x row, y column). Static and
// read-only; the far-edge entries are moved in to the playable square by
// the map when it lays them.
#pragma once

#include <vector>

#include "platform/value.h"

namespace pq::zmap {

struct DefaultTile {
  int x, y;
  int jenis;  // tile kind
  bool ipath; // registered as a path tile
};
struct DefaultPlant {
  int x, y;
  int kind;  // "PLANT_" + kind
};
struct Cell {
  int x, y;
};

const std::vector<DefaultTile>& tileDefault();
const std::vector<DefaultPlant>& sceneries();
const std::vector<Cell>& kepiting();

// Lookups by cell (null / 0 / false when the table has none there).
const DefaultTile* tileDefaultAt(int x, int y);
int sceneryAt(int x, int y);
bool kepitingAt(int x, int y);

// The same tables as the record `MAP` {tileDefault, sceneries, kepiting},
// each keyed by "tile_" + x + "_" + y.
const Value& MAP();

}  // namespace pq::zmap

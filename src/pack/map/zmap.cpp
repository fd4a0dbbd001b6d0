/*
 * Holds the fixed starting layout as three tables, each built on its first use and constant from
 * then on. The lookups by cell go through a sorted index made from a table on the first query,
 * while MAP() offers the same data as one frozen record with cell keys. Coordinates are the
 * unshifted ones, so a caller that moves far-edge entries in must look up first and shift
 * afterwards.
 */
#include "pack/map/zmap.h"

#include <map>
#include <utility>

#include "pack/map/map_types.h"

namespace pq::zmap {

const std::vector<DefaultTile>& tileDefault() {
  static const std::vector<DefaultTile> t = [] {
    std::vector<DefaultTile> v;
    // Twelve tiles, rows 10 to 15 by columns 20 and 21, are registered; the two at row 10 that
    // follow are laid but not registered.
    for (int x = 10; x <= 15; ++x)
      for (int y = 20; y <= 21; ++y) v.push_back({x, y, 1, true});
    v.push_back({10, 22, 1, false});
    v.push_back({10, 23, 1, false});
    return v;
  }();
  return t;
}

const std::vector<DefaultPlant>& sceneries() {
  static const std::vector<DefaultPlant> s = [] {
    std::vector<DefaultPlant> v;
    auto add = [&](int kind, std::initializer_list<std::pair<int, int>> cells) {
      for (auto [x, y] : cells) v.push_back({x, y, kind});
    };
    add(7, {{1, 23},  {2, 22},  {3, 11},  {3, 12},  {3, 18},  {3, 27},  {3, 28},  {3, 34},  {3, 35},
            {3, 36},  {6, 7},   {6, 8},   {6, 11},  {6, 12},  {6, 24},  {6, 25},  {6, 26},  {6, 29},
            {6, 30},  {7, 7},   {7, 8},   {10, 46}, {11, 46}, {12, 4},  {12, 46}, {12, 77}, {15, 46},
            {16, 4},  {19, 0},  {19, 1},  {19, 46}, {19, 49}, {21, 48}, {23, 0},  {23, 4},  {23, 49},
            {26, 3},  {29, 7},  {32, 47}, {34, 4},  {34, 48}, {35, 4},  {36, 4},  {45, 12}, {45, 21},
            {45, 29}, {45, 34}, {45, 36}, {45, 37}, {46, 17}, {47, 27}, {48, 21}});
    add(10, {{2, 16}});
    add(11, {{18, 0}, {36, 47}});
    add(12, {{2, 23}, {16, 46}, {17, 46}, {48, 22}});
    add(13, {{2, 29}, {22, 3}, {23, 48}, {45, 17}});
    add(14, {{2, 30}, {18, 1}, {46, 37}, {46, 38}});
    add(15, {{0, 17}, {0, 18}, {0, 26}, {45, 16}, {48, 23}});
    add(16, {{14, 4}, {15, 4}, {30, 49}, {45, 27}, {45, 28}, {45, 35}});
    add(17, {{1, 21}, {15, 1}, {21, 4}});
    return v;
  }();
  return s;
}

// Entries may lie outside the grid, with negative coordinates or ones above 49, so a cell key made
// from them can read "tile_-5_22".
const std::vector<Cell>& kepiting() {
  static const std::vector<Cell> k = {
      {-5, 22}, {-4, 22}, {-3, 28}, {0, 19},  {1, 28},  {2, 35},  {3, 14},  {3, 19},  {13, 3},  {14, 46}, {17, 0},
      {21, 50}, {22, 4},  {23, -4}, {24, 3},  {24, 46}, {24, 55}, {26, 56}, {27, 49}, {29, 0},  {29, 47}, {30, 52},
      {36, 48}, {45, 25}, {45, 39}, {47, 19}, {47, 33}, {49, 33}, {52, 24}, {54, 27}, {55, 26}};
  return k;
}

namespace {
// The static index exists once per element type, not per vector, so each T may serve one table
// only: a second vector of the same T would get the first one's index. The stored pointers stay
// valid because the tables are static and never change.
template <class T>
const std::map<std::pair<int, int>, const T*>& indexOf(const std::vector<T>& v) {
  static const std::map<std::pair<int, int>, const T*> m = [&] {
    std::map<std::pair<int, int>, const T*> r;
    for (auto& e : v) r.emplace(std::pair{e.x, e.y}, &e);
    return r;
  }();
  return m;
}
}  // namespace

const DefaultTile* tileDefaultAt(int x, int y) {
  auto& m = indexOf(tileDefault());
  auto it = m.find({x, y});
  return it == m.end() ? nullptr : it->second;
}

// 0 can mean "no plant" because no table entry uses kind 0.
int sceneryAt(int x, int y) {
  auto& m = indexOf(sceneries());
  auto it = m.find({x, y});
  return it == m.end() ? 0 : it->second->kind;
}

bool kepitingAt(int x, int y) {
  auto& m = indexOf(kepiting());
  return m.count({x, y}) != 0;
}

const Value& MAP() {
  static const Value v = [] {
    Value m = Value::record();
    Value td = Value::record();
    for (auto& t : tileDefault()) td.set(cellKey(t.x, t.y), Value::record({{"jenis", t.jenis}, {"ipath", t.ipath}}));
    Value sc = Value::record();
    for (auto& s : sceneries()) sc.set(cellKey(s.x, s.y), s.kind);
    Value kp = Value::record();
    for (auto& k : kepiting()) kp.set(cellKey(k.x, k.y), true);
    m.set("tileDefault", td);
    m.set("sceneries", sc);
    m.set("kepiting", kp);
    m.freeze();
    return m;
  }();
  return v;
}

}  // namespace pq::zmap

#include <charconv>

#include "pack/map/path_owner.h"

namespace pq {

std::string cellKey(int x, int y) { return "tile_" + std::to_string(x) + "_" + std::to_string(y); }
std::string shortKey(int x, int y) {
  // Built in place: a cell's key fits the string's own buffer.
  char buf[32];
  char* p = std::to_chars(buf, buf + 12, x).ptr;
  *p++ = '_';
  p = std::to_chars(p, buf + sizeof buf, y).ptr;
  return std::string(buf, p);
}

bool parseCellKey(const std::string& key, int& x, int& y, const char* prefix) {
  std::string_view s(key);
  std::string_view pre(prefix);
  if (s.substr(0, pre.size()) != pre) return false;
  s.remove_prefix(pre.size());
  size_t us = s.find('_', 1);
  if (us == std::string_view::npos) return false;
  auto a = std::from_chars(s.data(), s.data() + us, x);
  auto b = std::from_chars(s.data() + us + 1, s.data() + s.size(), y);
  return a.ec == std::errc() && a.ptr == s.data() + us && b.ec == std::errc() && b.ptr == s.data() + s.size();
}

Value WalkGrid::toValue() const {
  Value rows = Value::list();
  for (int x = 0; x < ROWS_MAX; ++x) {
    Value row = Value::list();
    for (int y = 0; y < COLS_MAX; ++y) row.push(get(x, y));
    rows.push(row);
  }
  return rows;
}

std::optional<Step> StepTable::get(const std::string& key) const {
  int x, y;
  if (!parseCellKey(key, x, y, "")) return std::nullopt;
  return get(x, y);
}

Value StepTable::toValue() const {
  Value r = Value::record();
  for (int x = 0; x < ROWS_MAX; ++x)
    for (int y = 0; y < COLS_MAX; ++y) {
      uint8_t s = c_[padIndex(x, y)];
      if (s != STEP_NONE) r.set(shortKey(x, y), Value::point(STEP_DX[s], STEP_DY[s]));
    }
  return r;
}

int PathOwner::targetIndex(int x, int y) const {
  for (size_t i = 0; i < tpointAr.size(); ++i) {
    Point c = targetCell(i);
    if (c.x == x && c.y == y) return static_cast<int>(i);
  }
  return -1;
}

PathSearch::PathSearch() : queue_(PAD_CELLS + 1), stamp_(PAD_CELLS, 0), pred_(PAD_CELLS, STEP_NONE) {}

// Breadth-first search from the start. The start itself is never marked: if
// it is walkable it is found again from its first walkable neighbour. Returns
// the number of cells found; queue_[0, firstRing_) are the start's neighbours.
int PathSearch::bfs(const WalkGrid& grid, const CellMask* mask, int sx, int sy) {
  if (++gen_ == 0) {
    std::fill(stamp_.begin(), stamp_.end(), 0);
    gen_ = 1;
  }
  const uint8_t* g = grid.data();
  const uint8_t* m = mask ? mask->data() : nullptr;
  uint32_t* stamp = stamp_.data();
  uint8_t* pred = pred_.data();
  uint16_t* q = queue_.data();
  int tail = 0;
  for (int d = 1; d <= 4; ++d) {
    int nx = sx + STEP_DX[d], ny = sy + STEP_DY[d];
    if (!inGrid(nx, ny)) continue;
    int p = padIndex(nx, ny);
    if (g[p] && (!m || m[p]) && stamp[p] != gen_) {
      stamp[p] = gen_;
      pred[p] = STEP_BACK[d];
      q[tail++] = static_cast<uint16_t>(p);
    }
  }
  firstRing_ = tail;
  // Every queued cell is a walkable grid cell, so its neighbours lie within
  // the padded border and need no edge test.
  for (int head = 0; head < tail; ++head) {
    int c = q[head];
    for (int d = 1; d <= 4; ++d) {
      int p = c + STEP_OFFSET[d];
      if (g[p] && (!m || m[p]) && stamp[p] != gen_) {
        stamp[p] = gen_;
        pred[p] = STEP_BACK[d];
        q[tail++] = static_cast<uint16_t>(p);
      }
    }
  }
  return tail;
}

void PathSearch::search(const WalkGrid& grid, const CellMask* mask, int sx, int sy, StepTable& table, int cols) {
  table.clear();
  int n = bfs(grid, mask, sx, sy);
  const uint16_t* q = queue_.data();
  if (mask) {
    // Inside a building every found cell steps toward its predecessor.
    for (int i = 0; i < n; ++i) table.setCode(q[i], pred_[q[i]]);
    return;
  }
  // Outside: only cells of the playable square, and no step toward an
  // unwalkable start.
  int from = grid.get(sx, sy) ? 0 : firstRing_;
  for (int i = from; i < n; ++i) {
    int c = q[i];
    if (padRow(c) < cols && padCol(c) < cols) table.setCode(c, pred_[c]);
  }
}

void PathSearch::findPath(PathOwner& o, int cols) {
  o.pathsGo.resize(o.tpointAr.size());
  for (size_t k = 0; k < o.tpointAr.size(); ++k) {
    Point s = o.targetCell(k);
    search(o.map, nullptr, static_cast<int>(s.x), static_cast<int>(s.y), o.pathsGo[k], cols);
  }
  if (!o.searchInside) return;
  o.pathsInside.go.resize(o.outPoint.size());
  for (size_t k = 0; k < o.outPoint.size(); ++k) {
    const Point& s = o.outPoint[k];
    search(o.map, &o.outPoint.MAP, static_cast<int>(s.x), static_cast<int>(s.y), o.pathsInside.go[k], cols);
  }
}

}  // namespace pq

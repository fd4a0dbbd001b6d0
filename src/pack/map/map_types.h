// Typed run-time tables of the map: cells, walkable grids and step tables.
// None of these is ever saved; the state record only holds what the player
// built.
//
// Grids are stored with a border of one unwalkable cell on every side, so a
// search can look at the four neighbours of any grid cell without testing
// the edges: cell (x, y) of the 50 by 50 grid lives at (x + 1) * 52 + y + 1.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "platform/geom.h"
#include "platform/value.h"

namespace pq {

constexpr int ROWS_MAX = 50;
constexpr int COLS_MAX = 50;
constexpr int GRID_CELLS = ROWS_MAX * COLS_MAX;
constexpr int PAD_W = COLS_MAX + 2;
constexpr int PAD_CELLS = (ROWS_MAX + 2) * PAD_W;

inline bool inGrid(int x, int y) { return x >= 0 && x < ROWS_MAX && y >= 0 && y < COLS_MAX; }
inline int padIndex(int x, int y) { return (x + 1) * PAD_W + y + 1; }
inline int padRow(int i) { return i / PAD_W - 1; }
inline int padCol(int i) { return i % PAD_W - 1; }

// A point value naming a grid cell: finite whole coordinates inside the grid.
inline bool cellOf(const Value& p, int& x, int& y) {
  if (!p.isPoint()) return false;
  double px = p.x(), py = p.y();
  if (!(px >= 0 && px < ROWS_MAX && py >= 0 && py < COLS_MAX)) return false;
  if (px != static_cast<int>(px) || py != static_cast<int>(py)) return false;
  x = static_cast<int>(px);
  y = static_cast<int>(py);
  return true;
}

// Keys of the map: "tile_" + x + "_" + y and the short x + "_" + y.
std::string cellKey(int x, int y);
std::string shortKey(int x, int y);
// Parses "tile_x_y" (or "x_y" with the prefix empty); false when malformed.
bool parseCellKey(const std::string& key, int& x, int& y, const char* prefix = "tile_");

// Flags of the padded grid, kept on the heap from the first one set: most
// owners (every tile is one) never set any. Copies are deep.
class CellFlags {
 public:
  CellFlags() = default;
  CellFlags(const CellFlags& o) : c_(o.c_ ? std::make_unique<Cells>(*o.c_) : nullptr) {}
  CellFlags& operator=(const CellFlags& o) {
    if (this != &o) c_ = o.c_ ? std::make_unique<Cells>(*o.c_) : nullptr;
    return *this;
  }
  CellFlags(CellFlags&&) noexcept = default;
  CellFlags& operator=(CellFlags&&) noexcept = default;
  void clear() {
    if (c_) c_->fill(0);
  }
  uint8_t at(int padded) const { return c_ ? (*c_)[padded] : 0; }
  void put(int padded, uint8_t v) {
    if (!c_) {
      if (v == 0) return;
      c_ = std::make_unique<Cells>();
      c_->fill(0);
    }
    (*c_)[padded] = v;
  }
  const uint8_t* data() const { return c_ ? c_->data() : zeros().data(); }
  bool operator==(const CellFlags& o) const { return std::memcmp(data(), o.data(), PAD_CELLS) == 0; }

 private:
  using Cells = std::array<uint8_t, PAD_CELLS>;
  static const Cells& zeros() {
    static const Cells z{};
    return z;
  }
  std::unique_ptr<Cells> c_;
};

// A walkable grid (the global one, or an owner's own copy).
class WalkGrid {
 public:
  void clear() { c_.clear(); }
  // Cells outside the grid read as unwalkable and ignore writes.
  bool get(int x, int y) const { return inGrid(x, y) && c_.at(padIndex(x, y)) != 0; }
  bool get(Point p) const { return get(static_cast<int>(p.x), static_cast<int>(p.y)); }
  void set(int x, int y, bool on) {
    if (inGrid(x, y)) c_.put(padIndex(x, y), on ? 1 : 0);
  }
  void set(Point p, bool on) { set(static_cast<int>(p.x), static_cast<int>(p.y), on); }
  const uint8_t* data() const { return c_.data(); }
  uint8_t at(int padded) const { return c_.at(padded); }
  bool operator==(const WalkGrid& o) const { return c_ == o.c_; }
  // The grid as 50 rows of flags (for debugging and the literal reference).
  Value toValue() const;

 private:
  CellFlags c_;
};

// A unit step (dx, dy) of a step table.
struct Step {
  int dx = 0, dy = 0;
  bool operator==(const Step&) const = default;
};

// Step codes: 0 none, then one per direction in the search's neighbour order.
enum StepCode : uint8_t { STEP_NONE = 0, STEP_XP = 1, STEP_XM = 2, STEP_YP = 3, STEP_YM = 4 };
constexpr int STEP_DX[5] = {0, 1, -1, 0, 0};
constexpr int STEP_DY[5] = {0, 0, 0, 1, -1};
constexpr int STEP_OFFSET[5] = {0, PAD_W, -PAD_W, 1, -1};
// The code of the opposite direction.
constexpr uint8_t STEP_BACK[5] = {STEP_NONE, STEP_XM, STEP_XP, STEP_YM, STEP_YP};

// One step table `pathsGo`[k]: for each cell, the step a walker on it takes
// toward the target, or none.
class StepTable {
 public:
  StepTable() { clear(); }
  void clear() {
    c_.fill(STEP_NONE);
    count_ = 0;
  }
  std::optional<Step> get(int x, int y) const {
    if (!inGrid(x, y)) return std::nullopt;
    uint8_t s = c_[padIndex(x, y)];
    if (s == STEP_NONE) return std::nullopt;
    return Step{STEP_DX[s], STEP_DY[s]};
  }
  std::optional<Step> get(Point p) const { return get(static_cast<int>(p.x), static_cast<int>(p.y)); }
  bool has(int x, int y) const { return inGrid(x, y) && c_[padIndex(x, y)] != STEP_NONE; }
  // Reads a short key "x_y"; a malformed key finds no step.
  std::optional<Step> get(const std::string& key) const;
  uint8_t code(int padded) const { return c_[padded]; }
  void setCode(int padded, uint8_t code) {
    if (c_[padded] == STEP_NONE && code != STEP_NONE) ++count_;
    c_[padded] = code;
  }
  int size() const { return count_; }
  bool empty() const { return count_ == 0; }
  bool operator==(const StepTable& o) const { return c_ == o.c_; }
  // The table as a record "x_y" -> point (dx, dy), in row-major cell order.
  Value toValue() const;

 private:
  std::array<uint8_t, PAD_CELLS> c_;
  int count_ = 0;
};

// A set of cells (a building's `MAP` of footprint and entrance cells).
class CellMask {
 public:
  void clear() { c_.clear(); }
  bool has(int x, int y) const { return inGrid(x, y) && c_.at(padIndex(x, y)) != 0; }
  void add(int x, int y) {
    if (inGrid(x, y)) c_.put(padIndex(x, y), 1);
  }
  void remove(int x, int y) {
    if (inGrid(x, y)) c_.put(padIndex(x, y), 0);
  }
  uint8_t at(int padded) const { return c_.at(padded); }

 private:
  CellFlags c_;
};

}  // namespace pq

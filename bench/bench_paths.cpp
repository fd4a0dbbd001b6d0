// The full path recompute on a fully built level-2 map (50 by 50: a grid of
// paved streets with hundreds of path tiles, a building in every block,
// janitor's rooms, the lobby and the twelve exits), against a reference
// that follows the rules literally: each owner's own grid as rows of flags
// copied by serialisation, predecessor grids, a queue list, and step tables
// keyed by "x_y" text. Both must give identical tables.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/application.h"
#include "pack/co.h"
#include "pack/eventku.h"
#include "pack/instance/outer.h"
#include "pack/instance/tile.h"
#include "pack/map/map_container.h"
#include "platform/random.h"

namespace pq {
namespace {

// A building as buildings set themselves up for the paths: targets, its own
// grid (a copy of the global one with its footprint walkable, or for a
// janitor's room only its work area), and entrances around the footprint.
class BenchBooth : public Sprite, public MapBooth {
 public:
  BenchBooth(std::string kind, std::string list, int rows, int cols, std::vector<Point> targets, bool janitor)
      : kind_(std::move(kind)), list_(std::move(list)), rows_(rows), cols_(cols), janitor_(janitor) {
    // Targets are offsets from ptile unless absoluteTargets is set: a Gym at (15, 14) with the
    // target {0, 3} has its path search started from cell (15, 17).
    tpointAr = std::move(targets);
  }
  const std::string& objectName() const override { return name; }
  DisplayObject* display() override { return this; }
  using MapObject::onOver;

  void creating(MapContainer& m, bool, const Value&, Point cell) override {
    Value& game = m.main->game;
    ptile = cell;
    // The counter is read and then raised, so each building of a kind gets its own number in its
    // name.
    int id = game["ID"][kind_].i();
    game.slot("ID").set(kind_, id + 1);
    name = kind_ + "_" + std::to_string(id);
    rec_ = Value::record({{"jenis", kind_}, {"ptile", Value::point(cell.x, cell.y)}, {"ob", Value::link(this)}});
    if (list_ == "Lobby")
      game.slot("objects").set("Lobby", rec_);
    else
      game.slot("objects").slot(list_).push(rec_);
    if (janitor_) {
      absoluteTargets = true;
      tpointAr.clear();
      // The 11 by 11 square around the room gives 121 targets, stored as map cells rather than
      // offsets, which is why absoluteTargets is set above.
      for (int dx = -5; dx <= 5; ++dx)
        for (int dy = -5; dy <= 5; ++dy) tpointAr.push_back({cell.x + dx, cell.y + dy});
      map.clear();
      for (Point p : tpointAr) map.set(p, m.map.walkable.get(p));
      // The room's own cell is opened in its own grid whatever the global grid says. This must
      // follow the loop, which has just copied the global flag for that cell.
      map.set(cell, true);
      return;
    }
    map = m.map.walkable;
    searchInside = true;
    // The footprint runs from the cell towards smaller x and larger y. A 2 by 3 Gym at (15, 14)
    // covers x 14 to 15 and y 14 to 16; only this building's copy of the grid is opened there.
    for (int i = 0; i < rows_; ++i)
      for (int j = 0; j < cols_; ++j) {
        map.set(int(cell.x) - i, int(cell.y) + j, true);
        outPoint.MAP.add(int(cell.x) - i, int(cell.y) + j);
      }
    // The entrances are the cells along the four sides, without the corners. The Gym at (15, 14)
    // gets the rows x = 16 and x = 13 and the columns y = 13 and y = 17, ten cells in all.
    for (int j = 0; j < cols_; ++j) {
      outPoint.push_back({cell.x + 1, cell.y + j});
      outPoint.push_back({cell.x - rows_, cell.y + j});
    }
    for (int i = 0; i < rows_; ++i) {
      outPoint.push_back({cell.x - i, cell.y - 1});
      outPoint.push_back({cell.x - i, cell.y + cols_});
    }
    // MAP now holds footprint and entrances together, 6 + 10 = 16 cells for a Gym. The inside
    // searches may not leave this set.
    for (Point p : outPoint) outPoint.MAP.add(int(p.x), int(p.y));
  }

 private:
  std::string kind_, list_;
  int rows_, cols_;
  bool janitor_;
  Value rec_;
};

// The game object and a fully built level-2 map.
struct World {
  std::shared_ptr<Application> app;
  MapContainer* map = nullptr;
  std::vector<PathOwner*> owners;  // in recompute order

  World() {
    seedRandom(3);
    // The kinds are registered before the application and its map exist, so that the buildings
    // made below come from these factories. The names must match those given to creatingBooth.
    MapKinds& k = mapKinds();
    k.booths["Lobby"] = [] {
      return std::make_shared<BenchBooth>("Lobby", "Lobby", 4, 2,
                                          std::vector<Point>{{-5, 0}, {-3, 0}, {-3, 1}, {0, -2}, {0, -1}, {0, 0}},
                                          false);
    };
    k.booths["Cottage"] = [] {
      return std::make_shared<BenchBooth>("Cottage", "Cottage", 2, 2, std::vector<Point>{{1, 0}, {1, 1}}, false);
    };
    k.booths["Gym"] = [] {
      return std::make_shared<BenchBooth>("Gym", "Facility", 2, 3,
                                          std::vector<Point>{{1, 0}, {1, 1}, {1, 2}, {0, 3}}, false);
    };
    k.booths["JanitorRoom"] = [] {
      return std::make_shared<BenchBooth>("JanitorRoom", "JanitorRoom", 1, 1, std::vector<Point>{}, true);
    };
    app = std::make_shared<Application>();
    app->mapFactory = [](Application&) { return std::make_shared<MapContainer>(); };
    app->loadDataGame(false);
    app->game.set("EXPAND", 2);
    app->initializatinAreaMap(2);
    app->CatchMapSprite();
    app->MapSprite->initObject();
    map = mapOf(*app);

    // Streets on every fourth row and column of the land, joined to the
    // entrance path; a building in every block between them.
    for (int x = 11; x <= 38; ++x)
      for (int y = 12; y <= 39; ++y) {
        Tile* t = map->map.tile(x, y);
        if ((x % 4 == 0 || y % 4 == 1) && !t->idefault && !map->map.area[x][y].isi)
          map->addNewTile(x, y, 1 + (x + y) % 4);
      }
    // The streets leave blocks of 3 by 3 cells, such as x 13 to 15 and y 14 to 16, so a Gym at
    // (15, 14) fits and its targets fall on the streets at x = 16 and y = 17.
    int n = 0;
    for (int bx = 15; bx <= 35; bx += 4)
      for (int by = 14; by <= 34; by += 4) {
        // Counted before the skip below, so the blocks left out do not shift the kinds of the
        // later ones. The 36 blocks ask for 4 janitor's rooms, 7 gyms and 23 cottages.
        ++n;
        if (bx == 15 && (by == 18 || by == 22)) continue;  // the lobby's corner
        // Tested before the multiples of three, since every multiple of nine is one of those too.
        if (n % 9 == 0)
          map->creatingBooth("JanitorRoom", bx - 1, by + 1);
        else if (n % 3 == 0)
          map->creatingBooth("Gym", bx, by);
        else
          map->creatingBooth("Cottage", bx, by);
      }
    map->updateFindingPath2(false);

    // Plain pointers into the map: the list holds good only while no building, exit or path tile
    // is added or removed.
    owners.push_back(map->lobby.get());
    for (MapBooth* b : map->boothOwners()) owners.push_back(b);
    for (auto& o : map->outerList) owners.push_back(o.get());
    for (Tile* t : map->tilesPath) owners.push_back(t);
  }
  ~World() {
    app->dispatch(Eventku::REMOVING_ALL);
    app->dispatch(Eventku::REMOVING_TILE);
    app->MapSprite->removingAll();
    mapKinds() = MapKinds{};
  }
};

// ---- The reference: the rules followed literally ---------------------------

struct RefOwner {
  PathOwner* src;
  bool exit = false;
  Value ptile, tpointAr, map, paths, pathsGo, outPoint, pathsInside;
};

// Cells off the grid count as blocked. The bounds are tested before the grid is read, so the
// searches can try neighbours beyond the edge.
bool walk(const Value& grid, int x, int y) {
  if (x < 0 || x >= ROWS_MAX || y < 0 || y >= COLS_MAX) return false;
  return grid[x][y].flag();
}

struct Reference {
  int COLS = 50;
  Value globalGrid;  // the global walkable grid as rows of flags
  std::vector<RefOwner> owners;
  Value queue;
  int head = 0, tail = 0;
  // The order of the neighbours settles ties between routes of equal length, because the first
  // cell to reach another stays its predecessor. Another order could give equally short but
  // different tables, and the comparison would fail.
  const int DX[4] = {1, -1, 0, 0};
  const int DY[4] = {0, 0, 1, -1};

  // The owners' grids, targets and entrances are copied here once, so a Reference must be made
  // after the world is complete and does not follow later changes.
  explicit Reference(World& w) {
    COLS = w.map->COLS;
    globalGrid = w.map->map.walkable.toValue();
    for (PathOwner* o : w.owners) {
      RefOwner r;
      r.src = o;
      r.exit = dynamic_cast<Outer*>(o) != nullptr;
      r.ptile = Value::point(o->ptile.x, o->ptile.y);
      r.tpointAr = Value::list();
      for (Point t : o->tpointAr) r.tpointAr.push(Value::point(t.x, t.y));
      r.map = co::cloning(o->map.toValue());  // the owner's own copy
      if (o->searchInside) {
        r.outPoint = Value::list();
        Value keys = Value::record();
        for (Point p : o->outPoint) r.outPoint.push(Value::point(p.x, p.y));
        for (int x = 0; x < 50; ++x)
          for (int y = 0; y < 50; ++y)
            if (o->outPoint.MAP.has(x, y)) keys.set(std::to_string(x) + "_" + std::to_string(y), true);
        r.outPoint.set("MAP", keys);
      }
      owners.push_back(r);
    }
  }

  // Breadth-first search outward from the start cell, leaving in pred the cell each one was
  // reached from. With mapKeys it is held to those cells and pred is keyed by text; without, pred
  // is a grid of rows.
  void search(const Value& grid, int sx, int sy, Value& pred, const Value* mapKeys) {
    queue = Value::list();
    head = tail = 0;
    // The start is neither tested for being walkable nor marked as reached. A walkable start
    // therefore gets a predecessor too, from its first neighbour to be expanded, and so has an
    // entry in the step table.
    int cx = sx, cy = sy;
    while (true) {
      for (int d = 0; d < 4; ++d) {
        int nx = cx + DX[d], ny = cy + DY[d];
        if (mapKeys) {
          std::string key = std::to_string(nx) + "_" + std::to_string(ny);
          if (!mapKeys->has(key) || !walk(grid, nx, ny) || !pred[key].isNull()) continue;
          queue.push(Value::point(nx, ny));
          ++tail;
          pred.set(key, Value::point(cx, cy));
        } else {
          if (!walk(grid, nx, ny) || !pred[nx][ny].isNull()) continue;
          queue.push(Value::point(nx, ny));
          ++tail;
          pred.slot(nx).set(ny, Value::point(cx, cy));
        }
      }
      // Tested only after the current cell's neighbours were tried, so the start is expanded
      // although it was never queued. Cells not reached keep a null predecessor.
      if (head >= tail) break;
      const Value& next = queue[head++];
      cx = static_cast<int>(next.x());
      cy = static_cast<int>(next.y());
    }
  }

  static int sign(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

  void findPath(RefOwner& o) {
    bool absolute = o.src->absoluteTargets;
    o.paths = Value::list();
    o.pathsGo = Value::list();
    // One search for each target, and the tables stand at the same index as their target.
    for (size_t k = 0; k < o.tpointAr.size(); ++k) {
      Value go = Value::record();
      Value pred = Value::list();
      for (int r = 0; r < COLS; ++r) {
        Value row = Value::list();
        row.resize(COLS_MAX);
        pred.push(row);
      }
      const Value& t = o.tpointAr[k];
      int sx = static_cast<int>(absolute ? t.x() : o.ptile.x() + t.x());
      int sy = static_cast<int>(absolute ? t.y() : o.ptile.y() + t.y());
      search(o.map, sx, sy, pred, nullptr);
      for (int x = 0; x < COLS; ++x)
        for (int y = 0; y < COLS; ++y) {
          if (!walk(o.map, x, y)) continue;
          const Value& p = pred[x][y];
          // The start may itself be blocked, as the search does not test it. Its neighbours would
          // then step onto a blocked cell, so they get no entry.
          if (p.isNull() || !walk(o.map, int(p.x()), int(p.y()))) continue;
          // The search ran outward from the target, so the predecessor is the next cell on the way
          // to it: cell (16, 17) reached from (16, 16) stores the step (0, -1).
          go.set(std::to_string(x) + "_" + std::to_string(y), Value::point(sign(p.x() - x), sign(p.y() - y)));
        }
      o.paths.push(pred);
      o.pathsGo.push(go);
    }
    if (!o.src->searchInside) return;
    o.pathsInside = Value::record({{"go", Value::list()}, {"paths", Value::list()}});
    const Value& keys = o.outPoint["MAP"];
    for (size_t k = 0; k < o.outPoint.size(); ++k) {
      Value go = Value::record();
      Value pred = Value::record();
      // Null marks a cell as not yet reached, as in the grid above.
      for (auto& [key, v] : keys.entries()) pred.set(key, Value());
      const Value& e = o.outPoint[k];
      search(o.map, int(e.x()), int(e.y()), pred, &keys);
      for (auto& [key, v] : keys.entries()) {
        const Value& p = pred[key];
        int x, y;
        // Unlike the outside tables, the predecessor is not tested here, so a step onto a blocked
        // entrance stays in the table.
        if (p.isNull() || !parseCellKey(key, x, y, "") || !walk(o.map, x, y)) continue;
        go.set(key, Value::point(sign(p.x() - x), sign(p.y() - y)));
      }
      o.pathsInside.slot("go").push(go);
      o.pathsInside.slot("paths").push(pred);
    }
  }

  void recompute() {
    for (RefOwner& o : owners) {
      if (o.exit) {
        auto* exit = static_cast<Outer*>(o.src);
        if (!exit->detect) continue;
        // A fresh copy on each recompute, so that closing the four cells leaves the global grid as
        // it was for the other exits.
        o.map = co::cloning(globalGrid);
        for (auto [x, y] : {std::pair{10, 22}, std::pair{10, 23}, std::pair{9, 22}, std::pair{9, 23}})
          o.map.slot(x).set(y, false);
      }
      findPath(o);
    }
  }
};

// Both computed the very same tables.
bool sameTables(World& w, Reference& r, std::string& why) {
  // Needs a recompute of the reference beforehand. It stops at the first difference and leaves its
  // place in why.
  for (RefOwner& o : r.owners) {
    // The recompute passes over these exits too, so the reference has no tables for them.
    if (o.exit && !static_cast<Outer*>(o.src)->detect) continue;
    if (o.pathsGo.size() != o.src->pathsGo.size()) {
      why = "target count";
      return false;
    }
    for (size_t k = 0; k < o.pathsGo.size(); ++k)
      if (!o.pathsGo[k].deepEquals(o.src->pathsGo[k].toValue())) {
        why = "steps of target " + std::to_string(k) + " at " + std::to_string(int(o.src->ptile.x)) + "_" +
              std::to_string(int(o.src->ptile.y));
        return false;
      }
    if (o.src->searchInside)
      for (size_t k = 0; k < o.src->pathsInside.go.size(); ++k) {
        Value inside = o.src->pathsInside.go[k].toValue();
        const Value& ref = o.pathsInside["go"][k];
        // With equal sizes, finding every reference key with the same step below also rules out
        // extra keys on the map's side.
        if (inside.size() != ref.size()) {
          why = "inside steps";
          return false;
        }
        for (auto& [key, v] : ref.entries())
          if (!inside[key].deepEquals(v)) {
            why = "inside step " + key;
            return false;
          }
      }
  }
  (void)w;
  return true;
}

// Made once and kept to the end of the run.
World& world() {
  // Held by pointer, so ~World does not run while the program's other statics are being torn down.
  static World* w = new World;
  return *w;
}

void BM_PathRecompute(benchmark::State& state) {
  World& w = world();
  for (auto _ : state) w.map->updateFindingPath2(false);
  state.counters["owners"] = static_cast<double>(w.owners.size());
  state.counters["pathTiles"] = static_cast<double>(w.map->tilesPath.size());
}
BENCHMARK(BM_PathRecompute)->Unit(benchmark::kMillisecond);

void BM_PathRecomputeReference(benchmark::State& state) {
  World& w = world();
  // Made outside the timed loop, so turning the grids into values is not counted.
  Reference r(w);
  for (auto _ : state) r.recompute();
}
BENCHMARK(BM_PathRecomputeReference)->Unit(benchmark::kMillisecond)->Iterations(3);

// Checks that both give identical tables and reports how much faster the
// map's recompute is.
void BM_PathRecomputeRatio(benchmark::State& state) {
  World& w = world();
  Reference r(w);
  using clock = std::chrono::steady_clock;
  double fast = 0, ref = 0;
  for (auto _ : state) {
    auto t0 = clock::now();
    // The map's recompute is averaged over 20 runs to steady a short time; the reference is timed
    // once.
    const int runs = 20;
    for (int i = 0; i < runs; ++i) w.map->updateFindingPath2(false);
    auto t1 = clock::now();
    r.recompute();
    auto t2 = clock::now();
    fast = std::chrono::duration<double, std::milli>(t1 - t0).count() / runs;
    ref = std::chrono::duration<double, std::milli>(t2 - t1).count();
  }
  std::string why;
  // Compared after the timing, and before any counter is set: differing tables give an error
  // instead of a ratio.
  if (!sameTables(w, r, why)) {
    state.SkipWithError(("tables differ: " + why).c_str());
    return;
  }
  state.counters["fast_ms"] = fast;
  state.counters["reference_ms"] = ref;
  state.counters["ratio"] = ref / fast;
  std::printf("path recompute: %.2f ms, reference %.1f ms, %.0f times faster; %zu owners, %zu path tiles; tables identical\n",
              fast, ref, ref / fast, w.owners.size(), w.map->tilesPath.size());
}
BENCHMARK(BM_PathRecomputeRatio)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pq

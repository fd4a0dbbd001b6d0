// Janitors at the fastest speed on a fully paved level-3 map: up to twelve
// janitor's rooms at level 3 with three janitors each, trash dropped on
// their areas all the time, one displayed frame of their steps and a tick
// of decisions every sixth frame (searches, claims, rests). And the path
// recompute of one janitor's room (121 tables over its own walk map).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "pack/instance/janitor.h"
#include "pack/instance/tile.h"
#include "paved_resort.h"

namespace pq {
namespace {

struct JanitorWorld : PavedResort {
  std::vector<JanitorRoom*> rooms;

  JanitorWorld() : PavedResort(5) {
    // Rooms on a grid of land cells, everything else paved.
    std::vector<Point> spots;
    for (int x = 16; x <= 46 && spots.size() < 12; x += 10)
      for (int y = 6; y <= 44 && spots.size() < 12; y += 10)
        if (map->map.area[x][y].lahan && !map->map.area[x][y].isi) spots.push_back({double(x), double(y)});
    for (int x = 0; x < ROWS_MAX; ++x)
      for (int y = 0; y < COLS_MAX; ++y) {
        bool room = false;
        for (Point p : spots) room = room || (p.x == x && p.y == y);
        if (!room && map->map.area[x][y].lahan && !map->map.area[x][y].isi) map->addNewTile(x, y, 1 + (x + y) % 4);
      }
    for (Point p : spots) {
      auto b = map->creatingBooth("JanitorRoom", static_cast<int>(p.x), static_cast<int>(p.y));
      auto* r = dynamic_cast<JanitorRoom*>(b.get());
      if (!r) continue;
      r->endBuildAnimasi();
      r->upgrade();
      r->upgrade();
      r->addJanitorExt(true);
      r->addJanitorExt(true);
      rooms.push_back(r);
    }
    map->updateFindingPath2(false);
    app->speed_effect = 5;
    // Warm up: every janitor out and at work.
    for (int i = 0; i < 600; ++i) frame();
  }

  void frame() {
    PavedResort::frame([this] {
      app->removeSampahGarbages();
      // A fresh pile somewhere in a room's area every tick.
      JanitorRoom* r = rooms[static_cast<size_t>(random01() * rooms.size())];
      const Value& e = r->myArea[static_cast<int>(random01() * r->myArea.size())];
      if (Tile* t = map->map.tile(static_cast<int>(e["ptile"].x()), static_cast<int>(e["ptile"].y())))
        if (t->walkable && !t->adaSampah) t->createSampah(1 + static_cast<int>(random01() * 3));
    });
  }
};

void BM_JanitorsFrame(benchmark::State& state) {
  JanitorWorld w;
  for (auto _ : state) w.frame();
  state.counters["janitors"] = static_cast<double>(std::as_const(w.app->game)["janitors"].size());
  state.counters["trash"] = static_cast<double>(std::as_const(w.app->game)["sampah"].size());
}
BENCHMARK(BM_JanitorsFrame)->Unit(benchmark::kMicrosecond)->MinTime(2);

void BM_JanitorRoomPaths(benchmark::State& state) {
  JanitorWorld w;
  JanitorRoom& r = *w.rooms.front();
  for (auto _ : state) w.map->findPath(r);
  state.counters["targets"] = static_cast<double>(r.tpointAr.size());
}
BENCHMARK(BM_JanitorRoomPaths)->Unit(benchmark::kMicrosecond)->MinTime(1);

}  // namespace
}  // namespace pq

// One displayed frame of 1000 guests walking on a fully paved level-3 map
// (50 by 50, every land cell a path tile with its own table) at the fastest
// speed: every guest's five steps, the balloons, the body clips, a tick of
// decisions every sixth frame (one tick is 30 clock counts, five a frame)
// and the one re-sort of the depth list before drawing. Nothing is drawn.
// The deciding frame has facilities of every kind among the paving and
// guests that stroll only a few ticks before they choose anew: their
// searches, queues and services run in the ticks.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "pack/catalogue.h"
#include "pack/instance/booths/booth.h"
#include "pack/instance/tile.h"
#include "paved_resort.h"

namespace pq {
namespace {

struct GuestWorld : PavedResort {
  std::vector<Point> paved;
  size_t facilities = 0;

  explicit GuestWorld(int guests, bool deciding = false) : PavedResort(11) {
    // Facilities of every kind, on a grid of sites, before the paving.
    if (deciding) {
      const Value& kinds = serbi().dataOb["listing"];
      std::vector<Booth*> built;
      size_t k = 0;
      for (int x = 14; x < ROWS_MAX - 4; x += 6)
        for (int y = 6; y < COLS_MAX - 4; y += 7) {
          auto b = map->creatingBooth(kinds[static_cast<int>(k % kinds.size())].text(), x, y);
          if (auto* booth = dynamic_cast<Booth*>(b.get())) {
            built.push_back(booth);
            ++k;
          }
        }
      for (int i = 0; i < 600; ++i) stage.step();
      facilities = built.size();
    }
    // Every free land cell paved.
    for (int x = 0; x < ROWS_MAX; ++x)
      for (int y = 0; y < COLS_MAX; ++y)
        if (map->map.area[x][y].lahan && !map->map.area[x][y].isi) {
          map->addNewTile(x, y, 1 + (x + y) % 4);
          paved.push_back({double(x), double(y)});
        }
    map->updateFindingPath2(false);

    // Guests of every kind, spread over the paving, wandering from tile to
    // tile for good.
    for (int i = 0; i < guests; ++i) {
      map->creatingVisitor(1 + i % 29);
      const Value& vs = std::as_const(app->game)["visitors"];
      auto* v = vs[static_cast<int>(vs.size() - 1)]["ob"].as<Visitor>();
      v->enterResort = v->punyaTujuan = v->movingOut = v->moving = false;
      v->destination.reset();
      v->destinationName.clear();
      v->dest_category.clear();
      v->vtile = paved[static_cast<size_t>(random01() * paved.size())];
      v->coordinatePosition();
      // Placed inside at once: the count of guests inside is made once below.
      v->insideResort = true;
      v->jamMaxKeliling = 1;
      v->jamPulang = ~0u;
      v->find_vtile();
      v->activities();
      if (deciding) {
        v->acceptKeliling(1, 3);
      } else {
        v->acceptKeliling(1000000, 1000000);
      }
    }
    app->realTimeResort("visitor");
    app->speed_effect = 5;
    // Warm up: everyone under way, the bags filled.
    for (int i = 0; i < 120; ++i) frame();
  }
};

void BM_GuestsFrame(benchmark::State& state) {
  GuestWorld w(static_cast<int>(state.range(0)));
  for (auto _ : state) w.frame();
  const double guests = static_cast<double>(std::as_const(w.app->game)["visitors"].size());
  state.counters["guests"] = guests;
  // The time per guest (us); 4000 guests should cost about what 1000 do each.
  state.counters["us_per_guest"] =
      benchmark::Counter(guests / 1e6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["trash"] = static_cast<double>(std::as_const(w.app->game)["sampah"].size());
}
// The same number of frames at each size, so both play the same stretch of
// the day and the trash on the ground comes out the same from run to run.
BENCHMARK(BM_GuestsFrame)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond)->Iterations(900);

// The cost per guest at 4000 against 1000, in one run. Each round builds
// both sizes afresh, in turns (first one size first, then the other), and
// plays each the same 60 ticks, timed a tick (six frames) at a time. A
// round's ratio compares the medians of its ticks; the figure is the median
// of the rounds' ratios, so a busy spell on the machine weighs on one round
// at most.
void BM_GuestsPerGuestRatio(benchmark::State& state) {
  using clock = std::chrono::steady_clock;
  constexpr int kRounds = 9, kTicks = 60;
  auto median = [](std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
    return v[v.size() / 2];
  };
  // The median time of a tick's frames, per guest and frame (us).
  auto play = [&](int guests) {
    GuestWorld w(guests);
    std::vector<double> ticks;
    for (int t = 0; t < kTicks; ++t) {
      const auto t0 = clock::now();
      for (int f = 0; f < 6; ++f) w.frame();
      ticks.push_back(std::chrono::duration<double, std::micro>(clock::now() - t0).count() / 6 / guests);
    }
    return median(ticks);
  };
  std::vector<double> small, large, ratios;
  for (auto _ : state)
    for (int r = 0; r < kRounds; ++r) {
      double a, b;
      if (r % 2 == 0) {
        a = play(1000);
        b = play(4000);
      } else {
        b = play(4000);
        a = play(1000);
      }
      small.push_back(a);
      large.push_back(b);
      ratios.push_back(b / a);
    }
  state.counters["us_per_guest_1000"] = median(small);
  state.counters["us_per_guest_4000"] = median(large);
  state.counters["ratio"] = median(ratios);
  state.counters["ratio_low"] = *std::min_element(ratios.begin(), ratios.end());
  state.counters["ratio_high"] = *std::max_element(ratios.begin(), ratios.end());
}
BENCHMARK(BM_GuestsPerGuestRatio)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_GuestsDecidingFrame(benchmark::State& state) {
  GuestWorld w(static_cast<int>(state.range(0)), true);
  uint64_t searches = 0;
  for (auto _ : state) w.frame();
  const Value& vs = std::as_const(w.app->game)["visitors"];
  for (const Value& r : vs)
    if (auto* v = r["ob"].as<Visitor>()) searches += v->collects.size();
  state.counters["guests"] = static_cast<double>(vs.size());
  state.counters["facilities"] = static_cast<double>(w.facilities);
  state.counters["visits"] = static_cast<double>(searches);
}
BENCHMARK(BM_GuestsDecidingFrame)->Arg(1000)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace
}  // namespace pq

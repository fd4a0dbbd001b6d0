// The event bus under many listeners: one owner registering on three names
// and leaving again, beside N owners that listen on the same names (as every
// map cell does). The time per owner should not grow with N.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/events.h"

namespace {

const std::string NAMES[] = {"removingTile", "autoSaved", "endSaved"};

void BM_EventBusOnAndOff(benchmark::State& state) {
  pq::EventBus bus;
  const int listeners = static_cast<int>(state.range(0));
  std::vector<int> owners(static_cast<size_t>(listeners) + 1);
  int calls = 0;
  for (int i = 0; i < listeners; ++i)
    for (const std::string& n : NAMES) bus.on(n, &owners[i], [&calls] { ++calls; });
  const void* mover = &owners.back();
  for (auto _ : state) {
    for (const std::string& n : NAMES) bus.on(n, mover, [&calls] { ++calls; });
    bus.offAll(mover);
  }
  benchmark::DoNotOptimize(calls);
  state.counters["listeners"] = listeners;
}
BENCHMARK(BM_EventBusOnAndOff)->Arg(100)->Arg(10000)->Arg(100000);

// N owners joining a fresh bus on the three names, as a map's cells do when
// it is built (the bus then dropped with them).
void BM_EventBusFill(benchmark::State& state) {
  const int listeners = static_cast<int>(state.range(0));
  std::vector<int> owners(static_cast<size_t>(listeners));
  int calls = 0;
  for (auto _ : state) {
    pq::EventBus bus;
    for (int i = 0; i < listeners; ++i)
      for (const std::string& n : NAMES) bus.on(n, &owners[i], [&calls] { ++calls; });
    benchmark::DoNotOptimize(bus);
  }
  benchmark::DoNotOptimize(calls);
  state.counters["listeners"] = listeners;
}
BENCHMARK(BM_EventBusFill)->Arg(2500);

// Single removals by name, the other way owners leave.
void BM_EventBusOnAndOffByName(benchmark::State& state) {
  pq::EventBus bus;
  const int listeners = static_cast<int>(state.range(0));
  std::vector<int> owners(static_cast<size_t>(listeners) + 1);
  for (int i = 0; i < listeners; ++i)
    for (const std::string& n : NAMES) bus.on(n, &owners[i], [] {});
  const void* mover = &owners.back();
  for (auto _ : state) {
    for (const std::string& n : NAMES) bus.on(n, mover, [] {});
    for (const std::string& n : NAMES) bus.off(n, mover);
  }
  state.counters["listeners"] = listeners;
}
BENCHMARK(BM_EventBusOnAndOffByName)->Arg(100)->Arg(10000)->Arg(100000);

}  // namespace

// Costs of the two whole-state operations of a save: the deep copy and the
// JSON round trip, on a value the size of a full saved game.
#include <benchmark/benchmark.h>

#include "platform/value.h"
#include "saved_game_fixture.h"

namespace {

const pq::Value& fullGame() {
  static const pq::Value game = pq::fixture::makeSavedGame();
  return game;
}

void BM_ValueDeepCopy(benchmark::State& state) {
  const pq::Value& game = fullGame();
  for (auto _ : state) {
    pq::Value copy = game.clone();
    benchmark::DoNotOptimize(copy);
  }
}
BENCHMARK(BM_ValueDeepCopy)->Unit(benchmark::kMillisecond);

void BM_ValueToJson(benchmark::State& state) {
  const pq::Value& game = fullGame();
  size_t bytes = 0;
  for (auto _ : state) {
    std::string text = game.toJson();
    bytes = text.size();
    benchmark::DoNotOptimize(text);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ValueToJson)->Unit(benchmark::kMillisecond);

void BM_ValueJsonRoundTrip(benchmark::State& state) {
  const pq::Value& game = fullGame();
  for (auto _ : state) {
    pq::Value back = pq::Value::fromJson(game.toJson());
    benchmark::DoNotOptimize(back);
  }
}
BENCHMARK(BM_ValueJsonRoundTrip)->Unit(benchmark::kMillisecond);

}  // namespace

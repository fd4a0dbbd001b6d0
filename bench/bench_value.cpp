// Costs of the whole-state operations of a save: the deep copy, the JSON
// text written, read and both, on a value the size of a full saved game.
#include <benchmark/benchmark.h>

#include "json_library_reader.h"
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

// The load alone: the saved text read back into values, by our reader and
// by the JSON library's event reader, the yardstick ours is kept against (it
// stays ours while the library is more than twice as slow).
void load(benchmark::State& state, pq::Value (*read)(std::string_view)) {
  const std::string text = fullGame().toJson();
  for (auto _ : state) {
    pq::Value back = read(text);
    benchmark::DoNotOptimize(back);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
void BM_ValueFromJson(benchmark::State& state) { load(state, &pq::Value::fromJson); }
void BM_ValueFromJsonByLibrary(benchmark::State& state) { load(state, &pq::fixture::fromJsonByLibrary); }
BENCHMARK(BM_ValueFromJson)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ValueFromJsonByLibrary)->Unit(benchmark::kMillisecond);

void BM_ValueJsonRoundTrip(benchmark::State& state) {
  const pq::Value& game = fullGame();
  for (auto _ : state) {
    pq::Value back = pq::Value::fromJson(game.toJson());
    benchmark::DoNotOptimize(back);
  }
}
BENCHMARK(BM_ValueJsonRoundTrip)->Unit(benchmark::kMillisecond);

}  // namespace

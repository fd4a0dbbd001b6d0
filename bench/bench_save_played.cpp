// The end-of-day save and the load of a resort played by the soak: six
// days of random building and guests, then played on to mid-afternoon, so
// the save holds guests inside and outside the resort, queues, janitors,
// trash piles and cars as play leaves them. The load reads the store into a
// fresh game object; the readers parse the same saved text.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "json_library_reader.h"
#include "platform/bitmap.h"
#include "platform/display.h"
#include "platform/render_cache.h"
#include "soak_world.h"

namespace {

struct PlayedResort {
  pq::apptest::TempFolder folder;
  std::unique_ptr<pq::soak::Soak> soak;
  std::string text;  // the saved game's text

  PlayedResort() {
    soak = std::make_unique<pq::soak::Soak>(folder.path(), 1);
    soak->start();
    soak->play(6);
    pq::Application& a = soak->app();
    for (int i = 0; i < 20000 && (a.hourDay < 15 || a.onPaused); ++i) soak->world().frame();
    a.SaveData();
    text = pq::apptest::readBytes(a.myCookies.path());
  }
};

PlayedResort& played() {
  static PlayedResort r;
  return r;
}

void describe(benchmark::State& state) {
  const pq::Value& g = std::as_const(played().soak->app().game);
  state.counters["guests"] = static_cast<double>(g["visitors"].size());
  state.counters["janitors"] = static_cast<double>(g["janitors"].size());
  state.counters["piles"] = static_cast<double>(g["sampah"].size());
  state.counters["bytes"] = static_cast<double>(played().text.size());
}

void BM_SavePlayedResort(benchmark::State& state) {
  pq::Application& a = played().soak->app();
  for (auto _ : state) a.SaveData();
  describe(state);
}
BENCHMARK(BM_SavePlayedResort)->Unit(benchmark::kMillisecond);

void BM_LoadPlayedResort(benchmark::State& state) {
  played();
  pq::Application fresh;
  for (auto _ : state) {
    fresh.CheckLocalData();
    benchmark::DoNotOptimize(fresh.loadDataGame(true));
  }
  describe(state);
}
BENCHMARK(BM_LoadPlayedResort)->Unit(benchmark::kMillisecond);

// The whole restore into the map, as the title menu's load does it: the
// record read and checked, the game screen entered and every saved object
// rebuilt (buildings, guests, janitors, piles, cars with their listeners).
// Each load goes into a fresh game object made outside the timing, at the
// pixel scale given (the map's canvases and art are drawn at it; other
// benchmarks leave the scale where they set it).
void BM_LoadPlayedResortIntoTheMap(benchmark::State& state) {
  PlayedResort& p = played();
  const double scale = pq::DisplayObject::renderScale();
  pq::DisplayObject::setRenderScale(static_cast<double>(state.range(0)));
  const std::string folder = p.folder.path();
  for (auto _ : state) {
    state.PauseTiming();
    auto w = std::make_unique<pq::guesttest::GuestWorld>(folder);
    w->app().waitForCaches();  // the frame caches are drawn outside the timing
    state.ResumeTiming();
    w->game.load();
    state.PauseTiming();
    w.reset();
    state.ResumeTiming();
  }
  pq::DisplayObject::setRenderScale(scale);
  describe(state);
}
BENCHMARK(BM_LoadPlayedResortIntoTheMap)->ArgName("scale")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->MinTime(2);

// The same load and then the first frame of the game screen drawn, as the
// player sees it: what the load leaves to be drawn is counted here. With
// wait:0 the canvases' steps run as they are given.
void BM_LoadPlayedResortAndDrawIt(benchmark::State& state) {
  PlayedResort& p = played();
  const double scale = pq::DisplayObject::renderScale();
  pq::DisplayObject::setRenderScale(static_cast<double>(state.range(0)));
  pq::BitmapData::setStepsWait(state.range(1) != 0);
  const std::string folder = p.folder.path();
  pq::BitmapData screen(pq::STAGE_W, pq::STAGE_H, 0, static_cast<double>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    auto w = std::make_unique<pq::guesttest::GuestWorld>(folder);
    w->app().waitForCaches();
    pq::gfx::StageRenderer renderer;
    state.ResumeTiming();
    w->game.load();
    renderer.render(w->stage, screen);
    state.PauseTiming();
    w.reset();
    state.ResumeTiming();
  }
  pq::BitmapData::setStepsWait(true);
  pq::DisplayObject::setRenderScale(scale);
  describe(state);
}
BENCHMARK(BM_LoadPlayedResortAndDrawIt)
    ->ArgsProduct({{1, 2}, {1, 0}})
    ->ArgNames({"scale", "wait"})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2);

// The saved text alone, by our reader and by the JSON library's event reader.
void read(benchmark::State& state, pq::Value (*reader)(std::string_view)) {
  const std::string& text = played().text;
  for (auto _ : state) {
    pq::Value back = reader(text);
    benchmark::DoNotOptimize(back);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
void BM_ReadPlayedSave(benchmark::State& state) { read(state, &pq::Value::fromJson); }
void BM_ReadPlayedSaveByLibrary(benchmark::State& state) { read(state, &pq::fixture::fromJsonByLibrary); }
BENCHMARK(BM_ReadPlayedSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadPlayedSaveByLibrary)->Unit(benchmark::kMillisecond);

}  // namespace

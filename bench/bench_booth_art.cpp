// Drawing every building picture once at the window's scale, as the game
// does at start-up: the 56 floor frames, the 106 wall frames and the four
// art frames of each of the 21 kinds, each drawn from its vectors (not the
// frame cache) into a fresh 240 by 136 bitmap.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "art/booth_art.h"
#include "pack/catalogue.h"
#include "platform/bitmap.h"
#include "platform/display.h"
#include "platform/painter.h"

namespace {

std::vector<std::string> kindNames() {
  std::vector<std::string> out;
  for (const auto& [name, r] : pq::serbi().dataOb["Booth"].entries())
    if (r.has("ROWS")) out.push_back(name);
  return out;
}

void drawAll(const std::vector<std::string>& kinds) {
  auto frame = [](const pq::ClipKind& k, int f) {
    pq::BitmapData b(240, 136, 0, 2);
    b.paint([&](pq::Painter& p) {
      p.translate(25, 84);
      k.drawFrame(p, f);
    });
    benchmark::DoNotOptimize(b.pixels()[0]);
  };
  for (int f = 1; f <= pq::art::BOOTH_FLOOR_FRAMES; ++f) frame(pq::art::BoothTileClip(), f);
  for (int f = 1; f <= pq::art::BOOTH_WALL_FRAMES; ++f) frame(pq::art::BoothWallClip(), f);
  for (const std::string& k : kinds)
    for (int f = 1; f <= 4; ++f) frame(pq::art::BoothArt(k), f);
}

void BM_BuildingPicturesAtScale2(benchmark::State& state) {
  pq::DisplayObject::setRenderScale(2);
  const auto kinds = kindNames();
  drawAll(kinds);  // the catalogue and the painter table, once
  for (auto _ : state) drawAll(kinds);
}
BENCHMARK(BM_BuildingPicturesAtScale2)->Unit(benchmark::kMillisecond);

}  // namespace

// The pictures of the clips inside buildings: laying out every clip's
// timeline (once per run of the game), and drawing every picture once at
// the window's scale, as the frame cache does the first time each is shown.
#include <benchmark/benchmark.h>

#include <set>
#include <string>
#include <utility>

#include "art/booth_clip_art.h"
#include "platform/bitmap.h"
#include "platform/display.h"
#include "platform/painter.h"

namespace {

const pq::ClipKind& pictures() {
  const pq::art::InsideLayout* l = pq::art::insideLayout("vcustomer1_cottage_139");
  return *l->pictures;
}

void BM_InsideClipPicturesDrawnOnce(benchmark::State& state) {
  pq::DisplayObject::setRenderScale(2);
  const pq::ClipKind& k = pictures();
  for (auto _ : state) {
    for (int f = 1; f <= k.frames(); ++f) {
      pq::BitmapData b(120, 120, 0, 2);
      b.paint([&](pq::Painter& p) {
        p.translate(60, 90);
        k.drawFrame(p, f);
      });
      benchmark::DoNotOptimize(b.pixels()[0]);
    }
  }
  state.counters["pictures"] = k.frames();
}
BENCHMARK(BM_InsideClipPicturesDrawnOnce)->Unit(benchmark::kMillisecond)->Iterations(1);

// The pictures one cottage visit shows: a couple (looks 9 and 10) sitting,
// sleeping and waking, drawn the first time they are shown.
void BM_InsideClipPicturesOfOneRoomVisit(benchmark::State& state) {
  pq::DisplayObject::setRenderScale(2);
  const pq::ClipKind& k = pictures();
  std::set<int> used;
  for (auto [name, look] : {std::pair{"vcustomer1_cottage_139", "v9_"}, std::pair{"vcustomer2_cottage_137", "v10_"}}) {
    const pq::art::InsideLayout* l = pq::art::insideLayout(name);
    std::string current;
    size_t next = 0;
    for (int f = 1; f <= l->frames; ++f) {
      while (next < l->labels.size() && l->labels[next].first <= f) current = l->labels[next++].second;
      if (current.rfind(look, 0) != 0) continue;
      for (int level = 1; level <= 3; ++level)
        if (int pic = l->pictureAt(f, level, 0)) used.insert(pic);
    }
  }
  for (auto _ : state) {
    for (int pic : used) {
      pq::BitmapData b(120, 120, 0, 2);
      b.paint([&](pq::Painter& p) {
        p.translate(60, 90);
        k.drawFrame(p, pic);
      });
      benchmark::DoNotOptimize(b.pixels()[0]);
    }
  }
  state.counters["pictures"] = static_cast<double>(used.size());
}
BENCHMARK(BM_InsideClipPicturesOfOneRoomVisit)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

// A saved resort loaded with the game's own art: the canvases' steps wait
// for their pixels, and the frames drawn after the load are the ones the
// steps drawn at once, as the load gives them, show.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "display_fixture.h"
#include "platform/bitmap.h"
#include "platform/render_cache.h"
#include "visitor_fixture.h"

namespace pq {
namespace {

using guesttest::GuestWorld;

struct LoadedCase {
  const char* name;
  double scale;
};

std::ostream& operator<<(std::ostream& os, const LoadedCase& c) { return os << c.name; }

class LoadedResortFrames : public ::testing::TestWithParam<LoadedCase> {
 protected:
  void TearDown() override { BitmapData::setStepsWait(true); }

  // Expanded once, paved, planted, a gym built; saved mid-morning.
  void saveResort() {
    GuestWorld w(folder.path());
    w.useGameArt(folder.path());
    w.start(1);
    w.gymOnWalkway();
    for (int y = 14; y <= 22; y += 2)
      w.map().CreateNewObject("Scenery", "Scenery_" + std::to_string(y % 8 + 1), {18, double(y)});
    w.map().CreateNewObject("Tile", "Tile_3", {17, 14});
    w.paths();
    w.app().SaveData();
  }

  // The first frame after the load, then one with the build grid and the
  // building blocks shown (canvases hidden at first).
  std::vector<std::vector<uint32_t>> framesAfterLoad(bool wait) {
    BitmapData::setStepsWait(wait);
    GuestWorld w(folder.path());
    w.useGameArt(folder.path());
    w.app().waitForCaches();
    w.load();
    const double scale = GetParam().scale;
    BitmapData screen(STAGE_W, STAGE_H, 0, scale);
    gfx::StageRenderer renderer;
    std::vector<std::vector<uint32_t>> frames;
    auto shot = [&] {
      renderer.render(w.stage, screen);
      frames.emplace_back(screen.pixels(), screen.pixels() + size_t(screen.pixelWidth()) * screen.pixelHeight());
    };
    shot();
    MapContainer& m = w.map();
    m.ShowGrid(true);
    m.blokCanvas->visible = true;
    m.x -= 120;
    shot();
    return frames;
  }

  apptest::TempFolder folder;
};

TEST_P(LoadedResortFrames, AreTheFramesOfTheStepsDrawnAtOnce) {
  testing::RenderScaleGuard scale(GetParam().scale);
  saveResort();
  const auto atOnce = framesAfterLoad(false);
  const auto waited = framesAfterLoad(true);
  ASSERT_EQ(waited.size(), atOnce.size());
  // The map is in the picture: many colours, not an empty screen.
  ASSERT_GT(std::set<uint32_t>(atOnce[0].begin(), atOnce[0].end()).size(), 200u);
  for (size_t f = 0; f < atOnce.size(); ++f) {
    size_t differing = 0;
    for (size_t i = 0; i < atOnce[f].size(); ++i) differing += atOnce[f][i] != waited[f][i];
    EXPECT_EQ(differing, 0u) << "frame " << f + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(Load, LoadedResortFrames,
                         ::testing::Values(LoadedCase{"AtScale1", 1}, LoadedCase{"AtScale2", 2}),
                         [](const ::testing::TestParamInfo<LoadedCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pq

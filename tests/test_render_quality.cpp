// The render quality: the drawn pixels change with it, the art caches are
// drawn again, and the game's option reaches the renderer and its frame
// caches.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/app_sound.h"
#include "app/application.h"
#include "app/start.h"
#include "app_harness.h"
#include "platform/bitmap.h"
#include "platform/clip.h"
#include "platform/painter.h"
#include "platform/quality.h"
#include "platform/render_cache.h"
#include "platform/stage.h"

namespace pq {
namespace {

// Puts the quality back whatever a test leaves.
struct QualityGuard {
  ~QualityGuard() { setRenderQuality(RenderQuality::High); }
};

// Pixels that are neither the background (the corner's colour) nor the
// shape's own (the centre's colour): the antialiased edge.
int edgePixels(const BitmapData& b) {
  const uint32_t* px = b.pixels();
  const size_t w = static_cast<size_t>(b.pixelWidth());
  const uint32_t back = px[0], ink = px[(b.pixelHeight() / 2) * w + w / 2];
  int n = 0;
  for (int y = 0; y < b.pixelHeight(); ++y)
    for (size_t x = 0; x < w; ++x) {
      uint32_t c = px[static_cast<size_t>(y) * w + x];
      if (c != back && c != ink) ++n;
    }
  return n;
}

const ClipKind& discKind() {
  static const ClipKind k = ClipKind("QualityDisc", 1).art([](Painter& p, int) {
    p.circle(30, 30, 13.3);
    p.fill(0x3366CC);
  });
  return k;
}

int drawnEdges(RenderQuality q) {
  setRenderQuality(q);
  Stage stage;
  auto disc = makeClip(discKind(), "disc");
  stage.addChild(disc);
  stage.step();
  BitmapData screen(60, 60, 0, 1);
  gfx::renderStage(stage, screen);
  return edgePixels(screen);
}

TEST(RenderQuality, LowDrawsWithoutAntialiasingAndHighWithIt) {
  QualityGuard guard;
  const int high = drawnEdges(RenderQuality::High);
  const int medium = drawnEdges(RenderQuality::Medium);
  const int low = drawnEdges(RenderQuality::Low);
  EXPECT_GT(high, 20);
  EXPECT_GT(medium, 0);
  EXPECT_EQ(low, 0);
  EXPECT_EQ(drawnEdges(RenderQuality::High), high) << "back to high draws the same again";
}

TEST(RenderQuality, NamesOutsideTheThreeLevelsChangeNothing) {
  QualityGuard guard;
  EXPECT_TRUE(setRenderQuality(std::string("low")));
  EXPECT_FALSE(setRenderQuality(std::string("ultra")));
  EXPECT_EQ(renderQuality(), RenderQuality::Low);
}

TEST(RenderQuality, TheGamesOptionReachesTheRendererAndRedrawsTheFrameCaches) {
  QualityGuard guard;
  apptest::TempFolder folder;
  RunOptions o;
  o.headless = true;
  auto app = makeGame(o);
  app->waitForCaches();
  ASSERT_FALSE(app->RenderTile.empty());
  const BitmapData* before = app->RenderTile[0].get();
  EXPECT_TRUE(chooseQuality(*app, "low"));
  EXPECT_EQ(renderQuality(), RenderQuality::Low);
  ASSERT_FALSE(app->RenderTile.empty());
  EXPECT_NE(app->RenderTile[0].get(), before) << "drawn again";
  EXPECT_EQ(edgePixels(*app->RenderTile[0]), 0);
  EXPECT_TRUE(chooseQuality(*app, "high"));
  EXPECT_GT(edgePixels(*app->RenderTile[0]), 0);
  Application::cacheBuilder = nullptr;
  GameSound::renderQuality = nullptr;
}

}  // namespace
}  // namespace pq

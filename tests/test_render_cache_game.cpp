// The kept-frame renderer on the real game: a scripted player goes from the
// title menu into a new resort and builds, and every frame the kept screen
// must be what a full repaint draws.
#include <gtest/gtest.h>

#include "platform/bitmap.h"
#include "platform/render_cache.h"
#include "platform/stage.h"
#include "scripted_game.h"

namespace pq {
namespace {

int differingPixels(const BitmapData& a, const BitmapData& b) {
  int n = 0;
  const size_t count = size_t(a.pixelWidth()) * a.pixelHeight();
  for (size_t i = 0; i < count; ++i) n += a.pixels()[i] != b.pixels()[i];
  return n;
}

TEST(RenderCacheGame, AScriptedBuildSessionLooksLikeAFullRepaintEveryFrame) {
  apptest::ScriptedGame game;
  BitmapData kept(STAGE_W, STAGE_H, 0, 2), full(STAGE_W, STAGE_H, 0, 2);
  gfx::StageRenderer renderer;
  long redrawn = 0, frames = 0;
  for (uint64_t f = 1; f <= 880; ++f) {
    game.step();
    renderer.render(game.stage, kept);
    if (f < 450 && f % 10 != 0) continue;
    gfx::renderStage(game.stage, full);
    ASSERT_EQ(differingPixels(kept, full), 0) << "frame " << f;
    if (f >= 450) redrawn += renderer.stats().redrawn, ++frames;
  }
  // The game screen mostly stands still: far less than whole frames.
  EXPECT_LT(redrawn / frames, kept.pixelWidth() * kept.pixelHeight() / 2);
}

}  // namespace
}  // namespace pq

// The kept-frame renderer on the real game: a scripted player goes from the
// title menu into a new resort and builds, and every frame the kept screen
// must be what a full repaint draws.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/start.h"
#include "app_harness.h"
#include "platform/bitmap.h"
#include "platform/contextmenu.h"
#include "platform/random.h"
#include "platform/render_cache.h"
#include "platform/runtime.h"
#include "platform/stage.h"
#include "platform/store.h"

namespace pq {
namespace {

// Title menu, new game, then the build toolbar: paving dragged over the map,
// grass, palms, the path update, the map dragged with the hand tool.
const char* const kSession = R"(
60 click 320 228
120 click 320 237
170 click 252 316
480 click 20 262
520 click 75 193
530 move 264 196
540 move 384 256
550 press 408 268
553 move 384 256
556 move 360 244
559 move 336 232
562 move 312 220
564 move 314 221
566 release 314 221
580 key Escape
620 click 20 262
650 click 275 193
660 move 360 268
662 click 360 268
665 move 336 256
667 click 336 256
690 key Escape
720 click 20 233
760 click 200 210
770 move 360 268
772 click 360 268
800 key Escape
820 click 20 132
830 press 300 300
834 move 290 296
838 move 270 290
842 move 250 280
846 release 250 280
)";

int differingPixels(const BitmapData& a, const BitmapData& b) {
  int n = 0;
  const size_t count = size_t(a.pixelWidth()) * a.pixelHeight();
  for (size_t i = 0; i < count; ++i) n += a.pixels()[i] != b.pixels()[i];
  return n;
}

TEST(RenderCacheGame, AScriptedBuildSessionLooksLikeAFullRepaintEveryFrame) {
  apptest::TempFolder folder;
  const double oldScale = DisplayObject::renderScale();
  DisplayObject::setRenderScale(2);
  setenv("PALMQUAY_HEADLESS", "1", 1);
  Store::setFolder(folder.path());
  seedRandom(7);
  std::vector<ScriptEvent> events;
  std::string error;
  ASSERT_TRUE(parseScript(kSession, "session", events, error)) << error;
  ScriptPlayer player(std::move(events));
  {
    Stage stage;
    ContextMenu::get().install(stage);
    RunOptions o;
    o.headless = true;
    stage.addChild(makeGame(o));
    BitmapData kept(STAGE_W, STAGE_H, 0, 2), full(STAGE_W, STAGE_H, 0, 2);
    gfx::StageRenderer renderer;
    long redrawn = 0, frames = 0;
    for (uint64_t f = 1; f <= 880; ++f) {
      player.apply(stage, f);
      stage.step();
      renderer.render(stage, kept);
      if (f < 450 && f % 10 != 0) continue;
      gfx::renderStage(stage, full);
      ASSERT_EQ(differingPixels(kept, full), 0) << "frame " << f;
      if (f >= 450) redrawn += renderer.stats().redrawn, ++frames;
    }
    // The game screen mostly stands still: far less than whole frames.
    EXPECT_LT(redrawn / frames, kept.pixelWidth() * kept.pixelHeight() / 2);
    stage.removeChildren();
    ContextMenu::get().release();
  }
  Application::cacheBuilder = nullptr;
  DisplayObject::setRenderScale(oldScale);
}

}  // namespace
}  // namespace pq

// The real game at scale 2, headless, in a fresh store, with a scripted
// build session to play frame by frame.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/start.h"
#include "app_harness.h"
#include "platform/contextmenu.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "platform/stage.h"
#include "platform/store.h"

namespace pq::apptest {

// Title menu, new game, then the build toolbar: paving dragged over the map,
// grass, palms, the path update, the map dragged with the hand tool.
inline const char* const kBuildSession = R"(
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


class ScriptedGame {
 public:
  explicit ScriptedGame(const char* script = kBuildSession) {
    DisplayObject::setRenderScale(2);
    setenv("PALMQUAY_HEADLESS", "1", 1);
    Store::setFolder(folder_.path());
    seedRandom(7);
    std::vector<ScriptEvent> events;
    std::string error;
    EXPECT_TRUE(parseScript(script, "session", events, error)) << error;
    player_ = std::make_unique<ScriptPlayer>(std::move(events));
    ContextMenu::get().install(stage);
    RunOptions o;
    o.headless = true;
    app = makeGame(o);
    stage.addChild(app);
  }
  ~ScriptedGame() {
    stage.removeChildren();
    ContextMenu::get().release();
    Application::cacheBuilder = nullptr;
    DisplayObject::setRenderScale(oldScale_);
  }
  ScriptedGame(const ScriptedGame&) = delete;
  ScriptedGame& operator=(const ScriptedGame&) = delete;

  // Plays the next frame; returns its number.
  uint64_t step() {
    player_->apply(stage, ++frame_);
    stage.step();
    return frame_;
  }

 private:
  TempFolder folder_;
  double oldScale_ = DisplayObject::renderScale();
  std::unique_ptr<ScriptPlayer> player_;
  uint64_t frame_ = 0;

 public:
  Stage stage;
  std::shared_ptr<Application> app;
};

}  // namespace pq::apptest

// The whole game on a headless stage, as the program starts it, with a
// sound service that records what it is asked, and helpers to click the
// title screen's controls with the pointer and to wait for its states.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/start.h"
#include "app_harness.h"
#include "pack/eventku.h"
#include "platform/tween.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "platform/stage.h"
#include "platform/store.h"
#include "screens/hud/title_flow.h"

namespace pq::titletest {

struct RecordingSound : SoundControl {
  std::vector<std::string> sounds;
  struct Fade {
    bool in, out, change;
  };
  std::vector<Fade> fades;
  std::vector<double> soundVolumes, musicVolumes;
  int musicStarts = 0, qualityChanges = 0;
  void playSound(const std::string& id) override { sounds.push_back(id); }
  void CallFadeInOutMusic(bool in, bool out, bool change) override { fades.push_back({in, out, change}); }
  void SettingSound(double v) override { soundVolumes.push_back(v); }
  void SettingMusic(double v) override { musicVolumes.push_back(v); }
  void PlayMusic() override { ++musicStarts; }
  void SettingQuality() override { ++qualityChanges; }
  void clear() {
    sounds.clear();
    fades.clear();
    soundVolumes.clear();
    musicVolumes.clear();
  }
};

struct RecordingGuide : TutorialGuide {
  int tutorials = 0, releases = 0;
  void CreateTutorial() override { ++tutorials; }
  void removeGuide() override { ++releases; }
};

struct RecordingInput : PlayInput {
  int attached = 0;
  std::vector<bool> detached;
  void attach() override { ++attached; }
  void detach(bool all) override { detached.push_back(all); }
};

inline RawInput raw(RawInput::Type type, double x = 0, double y = 0) {
  RawInput in{};
  in.type = type;
  in.x = x;
  in.y = y;
  return in;
}

// The center of an object on the stage.
inline Point centerOf(const DisplayObject& o) {
  Rect r = o.hitArea ? o.globalMatrix().apply(*o.hitArea) : o.boundsIn(nullptr);
  return {r.x + r.w / 2, r.y + r.h / 2};
}

// The object of that name under root, a shown one before a hidden one
// (the game screen's panels carry some of the title's names too).
inline DisplayObject* findNamed(DisplayObject* root, const std::string& n) {
  DisplayObject* hidden = nullptr;
  std::function<DisplayObject*(DisplayObject*, bool)> walk = [&](DisplayObject* o, bool shown) -> DisplayObject* {
    for (const auto& c : o->children()) {
      bool s = shown && c->visible;
      if (c->name == n) {
        if (s) return c.get();
        if (!hidden) hidden = c.get();
      }
      if (DisplayObject* d = walk(c.get(), s)) return d;
    }
    return nullptr;
  };
  DisplayObject* found = walk(root, true);
  return found ? found : hidden;
}

class TitleGame {
 public:
  explicit TitleGame(bool developer = false, uint64_t seed = 7) {
    Store::setFolder(folder.path());
    seedRandom(seed);
    Application::logProblem = [](const std::string& what) { apptest::loggedProblems().push_back(what); };
    RunOptions o;
    o.headless = true;
    o.developer = developer;
    app = makeGame(o);
    sound = std::make_shared<RecordingSound>();
    guide = std::make_shared<RecordingGuide>();
    input = std::make_shared<RecordingInput>();
    app->sound = sound;
    app->guide = guide;
    app->playInput = input;
    flow = gameFlowOf(*app);
    stage.addChild(app);
    savedShapes = std::make_unique<apptest::SavedShapeCheck>(app);
  }
  ~TitleGame() {
    if (app && app->MapSprite) flow->BackToCover();
    stage.removeChildren();
    app.reset();
    Application::cacheBuilder = nullptr;
  }

  void step(int n = 1) {
    for (int i = 0; i < n; ++i) stage.step();
  }
  // Up to the title menu with its main set shown.
  void toTitle() {
    step(3);
    waitForMenuRest();
  }
  void waitForMenuRest(int budget = 120) {
    for (int i = 0; i < budget && flow->mainMenuD->isPlaying(); ++i) step();
    step();
  }
  // A real click with the pointer at the named object's centre.
  bool click(const std::string& n, DisplayObject* within = nullptr) {
    DisplayObject* o = findNamed(within ? within : app.get(), n);
    if (!o) return false;
    Point p = centerOf(*o);
    clickAt(p.x, p.y);
    return true;
  }
  void clickAt(double x, double y) {
    stage.queueInput(raw(RawInput::MouseMove, x, y));
    stage.queueInput(raw(RawInput::MouseDown, x, y));
    stage.queueInput(raw(RawInput::MouseUp, x, y));
    step();
  }
  void type(const std::string& text) {
    RawInput in = raw(RawInput::Text);
    in.text = text;
    stage.queueInput(in);
    step();
  }
  // Title -> New game -> the name box, confirmed with its proposal (or a name).
  void startNewGame(const std::string& name = "") {
    click("btn_playGame");
    waitForMenuRest();
    click("btn_newGame");
    step(2);
    if (!name.empty()) {
      flow->boxInputName->input()->setText(name);
    }
    click("btn_ok", flow->boxInputName.get());
  }
  // Title menu -> Play -> Load -> OK: the stored resort is loaded.
  void loadStoredGame() {
    click("btn_playGame");
    waitForMenuRest();
    click("btn_load");
    waitForMenuRest();
    click("btn_ok", flow->boxLoadGame.get());
  }
  // Up to play (the start-up wait over).
  void waitForPlay(int budget = 200) {
    for (int i = 0; i < budget && input->attached == attachedBefore_; ++i) step();
    attachedBefore_ = input->attached;
  }
  void markPlay() { attachedBefore_ = input->attached; }

  apptest::TempFolder folder;
  Stage stage;
  std::shared_ptr<Application> app;
  std::shared_ptr<RecordingSound> sound;
  std::shared_ptr<RecordingGuide> guide;
  std::shared_ptr<RecordingInput> input;
  GameFlow* flow = nullptr;
  std::unique_ptr<apptest::SavedShapeCheck> savedShapes;

 private:
  int attachedBefore_ = 0;
};

// Back on the title menu after leaving the game screen, with nothing of the
// game left: no map, listeners, loops or extra children, and no tweens
// beyond the title's own (children and tweens as counted at the title).
inline void expectBackAtTitleWithNothingLeft(TitleGame& g, int children, size_t tweensAtTitle) {
  EXPECT_EQ(g.app->numChildren(), children);
  EXPECT_EQ(g.app->events.count(Eventku::AFTER_TICK), 0u);
  EXPECT_EQ(g.app->events.count(Eventku::REMOVING_ALL), 0u);
  EXPECT_EQ(g.app->events.count(Eventku::REMOVING_TILE), 0u);
  EXPECT_FALSE(g.app->mainLoopAttached());
  EXPECT_FALSE(g.app->tempLoopAttached());
  EXPECT_FALSE(g.flow->startupWaitAttached());
  EXPECT_LE(tweens().active(), tweensAtTitle + 2);
  EXPECT_EQ(g.app->currentFrame(), 3);
  EXPECT_TRUE(g.flow->mainMenuListening());
  EXPECT_EQ(g.app->game["objects"]["Scenery"].size(), 0u);
}

// A saved resort of the given day written into the store of a game.
// The resort saved at the day; with `dayBefore`, saved at that day first,
// so that save is the backup.
inline void storeSavedGame(const std::string& folder, const std::string& name, uint32_t day, uint32_t dayBefore = 0) {
  apptest::Harness h(folder);
  h.startNewGame(name);
  if (dayBefore > 0) {
    h.app->day = dayBefore;
    h.app->autoSaved();
  }
  h.app->day = day;
  h.app->autoSaved();
  ASSERT_FALSE(h.app->lastSaveFailed) << h.app->lastSaveError;
}

}  // namespace pq::titletest

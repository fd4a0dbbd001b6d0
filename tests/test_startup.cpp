// The program's start-up: the preloader's percentage, the splashes in order
// with their links, and the hand-over of the stage to the game object.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>

#include "env_guard.h"
#include "app/application.h"
#include "app/start.h"
#include "app_harness.h"
#include "platform/stage.h"
#include "platform/store.h"
#include "platform/web.h"
#include "screens/guide/startup_screens.h"

using namespace pq;

namespace {

using pq::envtest::EnvGuard;

// Hands the click straight to the object, past the stage's queue and hit test, so the pointer's
// place and the object's visibility play no part.
void clickOn(DisplayObject& o) {
  MouseEvent e{MouseEventType::Click, 0, 0, &o, &o};
  o.dispatchMouse(e);
}

// Joins the visible digits, then "|" and the shadow's frame. substr(3) drops the "no_" of a label
// such as "no_9", so 67 percent reads "67%|3".
std::string shown(const Preloader& p) {
  std::string s;
  for (int i = 0; i < 4; ++i)
    if (p.persen[i]->visible) s += p.persen[i]->currentLabel().substr(3);
  return s + "|" + std::to_string(p.bayang_persen->currentFrame());
}

struct ProgressCase {
  // Becomes part of the test's name, so it must be unique and free of spaces and punctuation.
  const char* name;
  double loaded, total;
  const char* shows;  // digits shown | shadow frame
};
std::ostream& operator<<(std::ostream& o, const ProgressCase& c) { return o << c.name; }

class PreloaderProgress : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(PreloaderProgress, ShowsTheRoundedClampedPercentage) {
  const ProgressCase& c = GetParam();
  Preloader p;
  p.progress(c.loaded, c.total);
  EXPECT_EQ(shown(p), c.shows);
}

// The shadow's frame grows with the number of digits: 2, 3 or 4. 2 of 3 is 66.7 and rounds to 67;
// 9 of 7 is held at 100 and -3 at 0. 0 of 0 shows zero, while 5 of 0 leaves the resting picture as
// it was.
INSTANTIATE_TEST_SUITE_P(
    Cases, PreloaderProgress,
    ::testing::Values(ProgressCase{"OneDigit", 1, 20, "5%|2"}, ProgressCase{"TwoDigitsRounded", 2, 3, "67%|3"},
                      ProgressCase{"Hundred", 7, 7, "100%|4"}, ProgressCase{"AboveAllIsHundred", 9, 7, "100%|4"},
                      ProgressCase{"NegativeIsZero", -3, 7, "0%|2"}, ProgressCase{"NothingOfZeroTotal", 0, 0, "0%|2"},
                      ProgressCase{"InfiniteChangesNothing", 5, 0, "0%|2"}),
    [](const ::testing::TestParamInfo<ProgressCase>& i) { return std::string(i.param.name); });

TEST(PreloaderDraw, RestsOnZeroAndDrawsEachPercentOnce) {
  Preloader p;
  EXPECT_EQ(shown(p), "0%|2");
  p.progress(0, 10);
  EXPECT_EQ(p.tmp_percent, 0);
  p.progress(3, 10);
  EXPECT_EQ(p.strings, "30%");
  // The same percentage again changes nothing, even when its digits were
  // meddled with.
  p.persen[0]->gotoAndStop("no_9");
  // The first digit now reads 9. If this call drew again it would put the 3 back, so "90%" proves
  // that an unchanged percentage is skipped.
  p.progress(3, 10);
  EXPECT_EQ(shown(p), "90%|3");
  p.progress(10, 10);
  EXPECT_EQ(shown(p), "100%|4");
}

// The real start-up on a headless stage.
class Startup : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must come before startGame, so that the game finds its saves in the temporary folder from
    // the start.
    Store::setFolder(folder.path());
    RunOptions o;
    o.headless = true;
    startGame(stage, o);
    main = dynamic_cast<MainTimeline*>(stage.getChildAt(0));
    ASSERT_NE(main, nullptr);
  }
  void TearDown() override {
    stage.removeChildren();
    Application::cacheBuilder = nullptr;
  }
  // Steps until the outer timeline stands on the frame (at most `budget`).
  int stepTo(int frame, int budget = 400) {
    // Returns the steps taken. A frame that is not reached gives the whole budget, which the
    // checks on the count then catch.
    int n = 0;
    while (main->currentFrame() != frame && n < budget) {
      stage.step();
      ++n;
    }
    return n;
  }
  // Declared before the stage and so destroyed after it: the folder outlasts everything on the
  // stage.
  apptest::TempFolder folder;
  Stage stage;
  MainTimeline* main = nullptr;
};

TEST_F(Startup, PreloaderCountsThenTheSplashesPlayInOrderAndTheGameTakesOver) {
  EXPECT_TRUE(stage.startingUp);
  stage.step();
  EXPECT_EQ(main->currentFrame(), 1);
  EXPECT_TRUE(main->preloader->visible);
  EXPECT_GT(main->workTotal(), 1u);
  // One step of the work a frame, shown as it goes.
  std::string seen;
  int last = -1;
  while (main->currentFrame() == 1) {
    stage.step();
    // The new value is stored in last inside the call, so each change is noted once. Starting from
    // -1, even a first 0 counts.
    if (main->preloader->percent != last) seen += std::to_string(last = main->preloader->percent) + " ";
  }
  EXPECT_EQ(main->workDone(), main->workTotal());
  EXPECT_EQ(main->preloader->percent, 100);
  EXPECT_GE(std::count(seen.begin(), seen.end(), ' '), 3) << seen;
  EXPECT_EQ(main->currentFrame(), 3);
  ASSERT_NE(main->game, nullptr);
  EXPECT_EQ(main->game->parent(), nullptr) << "made, not yet on the stage";
  // The preloader fades out over half a second.
  int fade = stepTo(4);
  EXPECT_NEAR(fade, 15, 1);
  EXPECT_EQ(main->currentLabel(), "splash_sponsor");
  EXPECT_TRUE(main->splash_sponsor->visible);
  EXPECT_FALSE(main->preloader->visible);
  // The splash starts on its frame 1, so reaching 87 takes 86 steps; the studio's 68 frames take
  // 67 in the same way.
  EXPECT_NEAR(stepTo(5), 86, 1) << "the sponsor's animation ends at its frame 87";
  EXPECT_FALSE(main->splash_sponsor->visible);
  EXPECT_TRUE(main->splash_qm->visible);
  EXPECT_NEAR(stepTo(6), 67, 1) << "the studio's splash ends at its frame 68";
  EXPECT_TRUE(stage.startingUp);
  stepTo(13);
  EXPECT_FALSE(stage.startingUp);
  EXPECT_EQ(main->game->parent(), main);
  EXPECT_EQ(main->numChildren(), 1) << "the start-up screens are gone";
  // The game object's own timeline starts on the next frame: the title.
  stage.step(), stage.step(), stage.step();
  EXPECT_EQ(main->game->currentLabel(), "menu");
}

TEST_F(Startup, SplashClicksOpenTheirPagesOnlyWhenTheAddressIsSet) {
  EnvGuard sponsor("PALMQUAY_SPONSOR_SITE", nullptr);
  EnvGuard studio("PALMQUAY_STUDIO_SITE", "https://studio.example/");
  // An earlier test may have opened a page already, so the checks compare with this value and not
  // with an empty string.
  std::string before = lastOpenedUrl();
  clickOn(*main->preloader);
  EXPECT_EQ(lastOpenedUrl(), before) << "no sponsor address: nothing opens";
  stepTo(4);
  main->splash_sponsor->clickThis();
  EXPECT_EQ(lastOpenedUrl(), before);
  stepTo(5);
  clickOn(*main->splash_qm);
  EXPECT_EQ(lastOpenedUrl(), "https://studio.example/");
  EXPECT_TRUE(main->splash_qm->anim()->isPlaying()) << "the splash plays on";
}

}  // namespace

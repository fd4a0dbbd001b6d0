// The game's flow clips on the real game screen: a day banner started while
// another scrolls, the auto-pause badge and the player's pause sign as the
// game object drives them, and the autosave toast against the save's mark.
#include "hud_fixture.h"
#include "platform/runtime.h"
#include "test_files.h"

namespace pq::hudtest {
namespace {

class FlowClips : public ::testing::Test {
 protected:
  void SetUp() override {
    g.loadDay(4);
    // The saved day's report, when it opens, is read and closed first.
    if (ScreenClip* report = screenNamed(*g.app, "statD"); report && report->visible) {
      g.step(16);
      report->clickChild("btn_close");
      g.step(16);
    }
    g.waitForBanner();
    g.step(AutoSavedClip::LAST_FRAME + 100);  // the first day's toast is gone
    ASSERT_FALSE(g.app->animeDay);
    ASSERT_FALSE(g.toast->visible);
  }
  Application& app() { return *g.app; }
  HudGame g;
};

TEST_F(FlowClips, ABannerStartedWhileAnotherScrollsHoldsTheClockToItsOwnEnd) {
  app().anime_startNewDay();
  g.step(60);
  uint32_t counter = app().counter;
  app().day += 1;
  app().anime_startNewDay();
  EXPECT_EQ(g.banner->berita_t->text(), "DAY " + std::to_string(app().day));
  EXPECT_DOUBLE_EQ(g.banner->berita_t->x, DayAnime::START_X);
  EXPECT_TRUE(app().animeDay);
  g.step(149);
  EXPECT_TRUE(g.banner->visible);
  EXPECT_TRUE(app().animeDay) << "the first banner's end does not start the day";
  EXPECT_EQ(app().counter, counter);
  g.step();
  EXPECT_FALSE(g.banner->visible);
  EXPECT_FALSE(app().animeDay);
  g.step(3);
  EXPECT_GT(app().counter, counter);
}

// Steps: a CallAutoPaused, r RemoveAutoPaused_in, p the player pauses, q the
// player plays on, b / c / h the badge's callPlay / closed / hiding
// straight; a digit waits that many frames (0 for none, 9 for twelve).
struct BadgeCase {
  const char* name;
  const char* steps;
  bool badgeShown;
  int frame;  // 0: any
  bool signShown;
};
void PrintTo(const BadgeCase& c, std::ostream* os) {
  *os << c.name << ": " << c.steps << " -> badge " << (c.badgeShown ? "shown" : "hidden") << ", sign "
      << (c.signShown ? "shown" : "hidden");
}

class PauseBadge : public FlowClips, public ::testing::WithParamInterface<BadgeCase> {};

TEST_P(PauseBadge, ShowsAndGoesAsTheGameIsHeld) {
  const BadgeCase& c = GetParam();
  for (const char* s = c.steps; *s; ++s) {
    switch (*s) {
      case 'a': app().CallAutoPaused(); break;
      case 'r': app().RemoveAutoPaused_in(); break;
      case 'p': app().SettingPauseD(true); break;
      case 'q': app().SettingPauseD(false); break;
      case 'b': g.badge->callPlay(); break;
      case 'c': g.badge->closed(); break;
      case 'h': g.badge->hiding(); break;
      default: g.step(*s == '9' ? 12 : *s - '0'); break;
    }
  }
  EXPECT_EQ(g.badge->visible, c.badgeShown);
  if (c.frame) {
    EXPECT_EQ(g.badge->currentFrame(), c.frame);
  }
  EXPECT_FALSE(g.badge->isPlaying());
  EXPECT_EQ(app().pauseD->isVisible(), c.signShown);
  EXPECT_FALSE(g.badge->mouseEnabled);
}

const BadgeCase kBadgeCases[] = {
    {"HeldRestsAtItsSixthFrame", "a9", true, 6, false},
    {"LiftedPlaysOutAndHides", "a9r9", false, 12, false},
    {"LiftedAndHeldAgainAtOnce", "a9r0a9", true, 6, false},
    {"HeldAgainWhileItGoes", "a9r3a9", true, 6, false},
    {"TheBarsResetHidesItAtOnce", "b2h", false, 1, false},
    {"ThePlayersPauseShowsTheSignNotTheBadge", "p9", false, 0, true},
    {"AHoldOverThePlayersPauseHidesNoSign", "p9a9", true, 6, true},
    {"LiftingAHoldEndsThePlayersPauseToo", "p9a9r9", false, 12, false},
    {"PlayingOnLiftsTheHold", "a9q9", false, 12, false},
    {"ClosedThenShownAgainStraight", "b9c0b9", true, 6, false},
};

INSTANTIATE_TEST_SUITE_P(Steps, PauseBadge, ::testing::ValuesIn(kBadgeCases),
                         [](const ::testing::TestParamInfo<BadgeCase>& i) { return std::string(i.param.name); });

// The save's mark is what lets the toast go on: held at "stopwhile" for as
// long as the save is not marked done, however long that takes.
TEST_F(FlowClips, TheToastPlaysOutOnlyOnceTheSaveIsMarkedDone) {
  app().alwaysShowReport = false;  // the save itself holds the game
  app().autoSaved();
  ASSERT_FALSE(app().lastSaveFailed);
  app().endrecording = false;  // as if the write were still under way
  g.step(AutoSavedClip::HOLD_FRAME + 150);
  EXPECT_TRUE(g.toast->visible);
  EXPECT_EQ(g.toast->currentLabel(), "stopwhile");
  EXPECT_EQ(g.toast->currentFrame(), AutoSavedClip::HOLD_FRAME);
  EXPECT_TRUE(app().autoPaused);
  app().endrecording = true;
  g.step();
  EXPECT_EQ(g.toast->currentLabel(), "continue_anim");
  EXPECT_FALSE(app().endrecording);
  EXPECT_FALSE(app().autoPaused) << "the hold of the save goes with it";
  g.step(AutoSavedClip::LAST_FRAME - AutoSavedClip::HOLD_FRAME);
  EXPECT_FALSE(g.toast->visible);
  EXPECT_EQ(g.toast->currentLabel(), "stand");
}

TEST_F(FlowClips, ASaveDoneEarlyStillLetsTheToastReachItsHoldFirst) {
  app().autoSaved();
  ASSERT_TRUE(app().endrecording);  // marked done at once
  EXPECT_EQ(g.toast->isi_t->text(), "DAY " + std::to_string(app().day) + " AUTOSAVED");
  // It plays its way in frame by frame and goes on only from its hold.
  ASSERT_EQ(g.toast->currentLabel(), "anim");
  int frames = 0, before = g.toast->currentFrame();
  while (g.toast->currentLabel() == "anim" && frames < 100) {
    before = g.toast->currentFrame();
    g.step();
    ++frames;
  }
  EXPECT_EQ(before, AutoSavedClip::HOLD_FRAME - 1);
  EXPECT_EQ(frames, AutoSavedClip::HOLD_FRAME - 2);
  EXPECT_LE(g.toast->currentFrame(), AutoSavedClip::HOLD_FRAME + 1);
  g.step();
  EXPECT_EQ(g.toast->currentLabel(), "continue_anim");
  g.step(AutoSavedClip::LAST_FRAME);
  EXPECT_FALSE(g.toast->visible);
}

// The banner half-way, the toast at its hold and the badge, as a player
// sees them at the start of a day.
TEST_F(FlowClips, BannerToastAndBadgeDrawnByTheGamesArt) {
  app().CallAutoPaused();
  app().autoSaved();
  app().endrecording = false;  // the toast stays at its hold for the picture
  app().day += 1;
  app().navigator3->setDay();
  app().anime_startNewDay();
  g.step(45);
  ASSERT_EQ(g.toast->currentLabel(), "stopwhile");
  ASSERT_TRUE(g.badge->visible);
  EXPECT_TRUE(renderStageToPng(g.stage, testfiles::besideTheProgram("day_banner_toast.png"), 1));
  EXPECT_TRUE(renderStageToPng(g.stage, testfiles::besideTheProgram("day_banner_toast_x2.png"), 2));
}

}  // namespace
}  // namespace pq::hudtest

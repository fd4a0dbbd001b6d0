// The achievement pop-ups: their texts and frame, playing one after another
// with their open, hold and close times, while paused too, and leaving with
// the game screen.
#include <map>

#include "pack/eventku.h"
#include "test_achievements_fixture.h"

namespace pq::acvtest {
namespace {

// When a pop-up opened, was fully open, began closing and was gone (frame
// numbers; -1 while not reached).
struct Life {
  int shown = -1, open = -1, closing = -1, gone = -1;
};

TEST_F(AchievementGame, APopUpShowsTheTitleAndTheRewardOnItsOwnFrame) {
  // The credits, where the first achievement is earned, lie among the title
  // screens, over the pop-up; the wait screen lies over everything but the
  // covers.
  auto credits = std::make_shared<ScreenClip>();
  auto wait = std::make_shared<ScreenClip>();
  addScreen(*app, credits, layer::TITLE);
  addScreen(*app, wait, layer::WAIT);
  achievements().CheckAchievements("acv_credit", 0);
  app->count_upgrade_booth = 10;
  achievements().CheckAchievements("acv_goodResearch", 0);
  ASSERT_EQ(achievements().achievements.size(), 2u);
  Achievement& credit = *achievements().achievements[0].ob;
  EXPECT_EQ(credit.currentLabel(), "acv_credit");
  EXPECT_EQ(credit.desc_t->text(), "ENTER THE CREDIT\n");
  EXPECT_EQ(credit.bonus_t->text(), "+$1500     RP+2");
  EXPECT_EQ(credit.x, 252);
  EXPECT_EQ(credit.y, 65);
  EXPECT_FALSE(credit.visible) << "queued pop-ups wait hidden";
  EXPECT_FALSE(credit.mouseEnabled || credit.mouseChildren);
  EXPECT_EQ(credit.parent(), app.get());
  EXPECT_LT(app->getChildIndex(&credit), app->getChildIndex(credits.get())) << "under the dialog it was earned in";
  EXPECT_LT(app->getChildIndex(&credit), app->getChildIndex(wait.get()));
  Achievement& research = *achievements().achievements[1].ob;
  EXPECT_EQ(research.currentLabel(), "acv_goodResearch");
  EXPECT_NE(research.currentFrame(), credit.currentFrame());
  EXPECT_EQ(research.bonus_t->text(), "+$7500     RP+5");
}

TEST_F(AchievementGame, ThreeAwardsInOneFramePlayOneAfterAnotherEvenWhilePaused) {
  app->onPaused = true;
  app->autoPaused = true;
  app->count_upgrade_booth = 10;
  app->total_booth = 25;
  achievements().CheckAchievements("acv_credit", 0);
  achievements().CheckAchievements("acv_goodResearch", 0);
  achievements().CheckAchievements("acv_grandResort", 0);
  std::vector<std::shared_ptr<Achievement>> pops;
  for (const AchievementEntry& e : achievements().achievements) pops.push_back(e.ob);
  ASSERT_EQ(pops.size(), 3u);
  std::map<Achievement*, Life> life;
  int completionChecks = 0;
  for (int f = 1; f <= 400 && !achievements().achievements.empty(); ++f) {
    rules->log.clear();
    frame();
    for (const std::string& s : rules->log) completionChecks += s == "mission:complete_acv";
    int shownNow = 0;
    for (auto& p : pops) {
      Life& l = life[p.get()];
      if (p->visible) ++shownNow;
      if (p->visible && l.shown < 0) l.shown = f;
      if (p->standby && l.open < 0) l.open = f;
      if (l.open >= 0 && l.closing < 0 && !stage.hasFrameHandler(p.get())) l.closing = f;
      if (p->garbage && l.gone < 0) l.gone = f;
    }
    EXPECT_LE(shownNow, 1) << "frame " << f;
  }
  EXPECT_TRUE(achievements().achievements.empty());
  for (size_t i = 0; i < pops.size(); ++i) {
    const Life& l = life[pops[i].get()];
    SCOPED_TRACE(pops[i]->jenis);
    // 0.75 s in and 0.5 s out at 30 frames a second; 42 frames held.
    EXPECT_EQ(l.open - l.shown, 23);
    EXPECT_EQ(l.closing - l.open, 42);
    EXPECT_EQ(l.gone - l.closing, 15);
    EXPECT_EQ(pops[i]->parent(), nullptr);
    if (i > 0) {
      EXPECT_EQ(l.shown, life[pops[i - 1].get()].gone) << "the next opens as the last one leaves";
    }
  }
  EXPECT_EQ(life[pops[0].get()].shown, 1);
  EXPECT_EQ(completionChecks, 3) << "each start tests the completion mission";
}

// A modal dialog open before the award, or opened while the pop-up is up:
// the pop-up waits hidden under it however long it stays, and once it is
// closed the pop-up opens and holds its whole time, its completion mission
// tested once.
class PopUpUnderADialog : public AchievementGame, public ::testing::WithParamInterface<int> {};

TEST_P(PopUpUnderADialog, WaitsAndPlaysOnceTheDialogCloses) {
  const int openedAfter = GetParam();
  achievements().CheckAchievements("acv_credit", 0);
  std::shared_ptr<Achievement> pop = achievements().achievements[0].ob;
  int checks = 0;
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) {
      rules->log.clear();
      frame();
      for (const std::string& s : rules->log) checks += s == "mission:complete_acv";
    }
  };
  frames(openedAfter);
  app->statD->setVisible(true);
  ASSERT_TRUE(app->modalDialogOpen());
  for (int f = 0; f < 200; ++f) {
    frames(1);
    ASSERT_FALSE(pop->visible) << "seen under the dialog at frame " << f;
  }
  ASSERT_FALSE(pop->garbage) << "it played out under the dialog";
  app->statD->setVisible(false);
  int shown = -1, open = -1, gone = -1;
  for (int f = 1; f <= 200 && gone < 0; ++f) {
    frames(1);
    if (pop->visible && shown < 0) shown = f;
    if (pop->standby && open < 0) open = f;
    if (pop->garbage) gone = f;
  }
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(open - shown, 23);
  EXPECT_EQ(gone - open, 42 + 15);
  EXPECT_EQ(checks, 1);
}

INSTANTIATE_TEST_SUITE_P(Moments, PopUpUnderADialog, ::testing::Values(0, 10, 40),
                         [](const auto& info) {
                           return info.param == 0 ? std::string("DialogFirst")
                                                  : "DialogAfter" + std::to_string(info.param) + "Frames";
                         });

TEST_F(AchievementGame, APopUpOpensWithAnElasticPopFromNothing) {
  achievements().CheckAchievements("acv_credit", 0);
  Achievement& p = *achievements().achievements[0].ob;
  frame();
  EXPECT_TRUE(p.visible);
  EXPECT_EQ(p.scaleX, 0);
  double peak = 0;
  for (int f = 0; f < 23; ++f) {
    frame();
    peak = std::max(peak, p.scaleX);
    EXPECT_EQ(p.scaleX, p.scaleY);
  }
  EXPECT_GT(peak, 1.0) << "the elastic ease overshoots";
  EXPECT_EQ(p.scaleX, 1);
  EXPECT_TRUE(p.standby);
}

TEST_F(AchievementGame, LeavingTheGameScreenTakesEveryPopUpAway) {
  app->count_upgrade_booth = 10;
  achievements().CheckAchievements("acv_credit", 0);
  achievements().CheckAchievements("acv_goodResearch", 0);
  frame(5);
  std::vector<std::shared_ptr<Achievement>> pops;
  for (const AchievementEntry& e : achievements().achievements) pops.push_back(e.ob);
  app->dispatch(Eventku::REMOVING_ALL);
  EXPECT_TRUE(achievements().achievements.empty());
  EXPECT_EQ(app->events.count(Eventku::REMOVING_ALL), 0u) << "no listener is left behind";
  for (auto& p : pops) {
    EXPECT_EQ(p->parent(), nullptr);
    EXPECT_FALSE(stage.hasFrameHandler(p.get()));
    EXPECT_FALSE(tweens().isTweening(p.get()));
    EXPECT_EQ(p->main, nullptr);
  }
  frame(100);
  // The next game starts with an empty queue and its awards play again.
  achievements().CheckAchievements("acv_grandResort", 0);
  app->total_booth = 25;
  achievements().CheckAchievements("acv_grandResort", 0);
  ASSERT_EQ(achievements().achievements.size(), 1u);
  frame();
  EXPECT_TRUE(achievements().achievements[0].ob->visible);
}

TEST_F(AchievementGame, AGameClosedWithItsWindowWhileAPopUpPlaysLetsGoOfTheStageCleanly) {
  auto window = std::make_unique<Stage>();
  auto game = std::make_shared<Application>();
  game->DefaultGameVars();
  installProgression(*game);
  window->addChild(game);
  game->CheckAchievements("acv_credit");
  for (int i = 0; i < 5; ++i) window->step();
  Achievement* pop = nullptr;
  for (int i = 0; i < game->numChildren(); ++i)
    if (auto* a = dynamic_cast<Achievement*>(game->getChildAt(i))) pop = a;
  ASSERT_NE(pop, nullptr);
  EXPECT_TRUE(window->hasFrameHandler(pop));
  game.reset();
  window.reset();  // the stage goes first and takes the game with it
  SUCCEED();
}

}  // namespace
}  // namespace pq::acvtest

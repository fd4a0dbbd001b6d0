// The star level-up notice in the whole game: a star reached in play pops it
// up with the star and its bonus, neither pausing nor resuming; its OK button closes
// it without changing anything; the highest star shows its ribbon; and
// pictures of it at twice the stage's scale.
#include "app/app_research.h"
#include "hud_fixture.h"
#include "platform/bitmap.h"
#include "screens/hud/uplevel_notice.h"
#include "test_files.h"

namespace pq::hudtest {
namespace {

class NoticeGame : public HudGame {
 public:
  NoticeGame() { notice = dynamic_cast<UplevelNotice*>(app->uplevelD.get()); }
  // A saved resort at play (the report of its saved day closed), the
  // research points just short of a star.
  void playAt(uint32_t points, uint32_t savedStar) {
    titletest::storeSavedGame(folder.path(), "STAR ISLE", 6);
    toTitle();
    app->alwaysShowReport = false;
    loadStoredGame();
    waitForPlay();
    skipReport();
    waitForBanner();
    // The star plants unlocked already, so their points stay out of the sums.
    for (int i = 4; i <= 8; ++i) app->game.slot("UNLOCKED").set("PLANT_" + std::to_string(i), true);
    app->game.slot("totalRP").set("Khusus", points);
    app->star = savedStar;
    app->hitungTotalRP(true);
    sound->clear();
  }
  void gain(uint32_t points) {
    Value& total = app->game.slot("totalRP");
    total.set("Khusus", std::as_const(total)["Khusus"].num() + points);
    app->hitungTotalRP(false, points);
  }
  int played(const std::string& id) const {
    return static_cast<int>(std::count(sound->sounds.begin(), sound->sounds.end(), id));
  }
  UplevelNotice* notice = nullptr;
};

TEST(UplevelNotice, AStarReachedInPlayPopsUpWithItsBonusWhileTheGameRunsOn) {
  NoticeGame g;
  ASSERT_NE(g.notice, nullptr);
  g.playAt(40, 0);
  ASSERT_EQ(g.app->star, 0u);
  EXPECT_FALSE(g.notice->visible);
  bool autoPaused = g.app->autoPaused, paused = g.app->onPaused;

  g.gain(10);
  EXPECT_TRUE(g.notice->visible);
  EXPECT_EQ(g.notice->level_t->text(), "1");
  EXPECT_EQ(g.notice->bonus_t->text(), "RP +5\n+ $500");
  EXPECT_FALSE(g.notice->maxt->visible);
  EXPECT_EQ(g.notice->bonusLevel, 500u);
  EXPECT_EQ(g.notice->bonusRP, 5u);
  EXPECT_EQ(g.played("cling"), 1);
  EXPECT_DOUBLE_EQ(g.notice->scaleX, 0);  // the pop begins
  g.step(16);
  EXPECT_DOUBLE_EQ(g.notice->scaleX, 1);
  // It neither pauses nor resumes the game.
  EXPECT_EQ(g.app->autoPaused, autoPaused);
  EXPECT_EQ(g.app->onPaused, paused);
}

TEST(UplevelNotice, OkClosesItAndClosingChangesNothingInTheGame) {
  NoticeGame g;
  g.playAt(49, 0);
  g.gain(1);
  g.step(16);
  int32_t money = g.app->money;
  uint32_t points = g.app->RP;
  double bonus = g.app->game["MISC"]["Bonus"].num();
  ASSERT_EQ(bonus, 500);

  g.press(g.notice->btn_ok);
  EXPECT_EQ(g.played("click2"), 1);
  EXPECT_TRUE(g.notice->visible);  // shrinking
  g.step(16);
  EXPECT_FALSE(g.notice->visible);
  EXPECT_FALSE(g.notice->listeningClicks());
  EXPECT_EQ(g.app->money, money);
  EXPECT_EQ(g.app->RP, points);
  EXPECT_EQ(g.app->game["MISC"]["Bonus"].num(), bonus);

  // Hidden, it takes no click where its button stood.
  g.sound->clear();
  g.clickAt(UplevelNotice::SHOWN_X, UplevelNotice::SHOWN_Y + 110);
  EXPECT_EQ(g.played("click2"), 0);
}

TEST(UplevelNotice, TheHighestStarShowsItsRibbonAndANewStarRefillsAnOpenNotice) {
  NoticeGame g;
  g.playAt(9999, 9);
  g.gain(1);
  ASSERT_EQ(g.app->star, 10u);
  EXPECT_EQ(g.notice->bonus_t->text(), "RP +500\n+ $34300");
  EXPECT_FALSE(g.notice->maxt->visible);
  g.step(5);

  // Still open: star 11 refills it and plays the opening again.
  g.gain(14000 - g.app->RP);
  ASSERT_EQ(g.app->star, 11u);
  EXPECT_TRUE(g.notice->visible);
  EXPECT_EQ(g.notice->level_t->text(), "11");
  EXPECT_EQ(g.notice->bonus_t->text(), "RP +750\n+ $55500");
  EXPECT_TRUE(g.notice->maxt->visible);
  EXPECT_DOUBLE_EQ(g.notice->scaleX, 0);
  EXPECT_EQ(g.played("cling"), 2);
  EXPECT_EQ(checkStarMatchesPoints(*g.app), "");
}

TEST(UplevelNotice, ALoadedGameAtItsSavedStarShowsNoNotice) {
  NoticeGame g;
  g.playAt(700, 4);
  EXPECT_EQ(g.app->star, 4u);
  EXPECT_FALSE(g.notice->visible);
  EXPECT_EQ(g.played("cling"), 0);
  EXPECT_EQ(g.app->game["MISC"]["Bonus"].num(), 0);
}

TEST(UplevelScreenshot, TheNoticeAtTwiceTheStageScale) {
  struct Case {
    uint32_t points, star;
    const char* file;
  };
  for (Case c : {Case{629, 3, "uplevel_star4.png"}, Case{13999, 10, "uplevel_star11.png"}}) {
    SCOPED_TRACE(c.file);
    NoticeGame g;
    g.playAt(c.points, c.star);
    g.gain(1);
    g.step(20);
    ASSERT_TRUE(g.notice->visible);
    EXPECT_TRUE(testfiles::saveCloseUp(g.stage, UplevelNotice::SHOWN_X, UplevelNotice::SHOWN_Y - 5, 340, 330, 2,
                                       c.file));
  }
}

}  // namespace
}  // namespace pq::hudtest

// A resort that has moved on (stars with their unlocks and bonuses,
// achievements, a resort upgrade, missions cleared) saved, left, loaded
// again and saved at once: the second save writes the same bytes, and the
// loaded game brings back no star, notice or award it had already had.
#include "app/app_research.h"
#include "hud_fixture.h"
#include "test_files.h"

namespace pq::hudtest {
namespace {

TEST(ProgressRoundTrip, AResortThatHasMovedOnLoadsAndSavesTheSameBytes) {
  HudGame g;
  g.loadDay(6, "PROGRESS KEY");
  g.waitForBanner();
  Application& a = *g.app;
  apptest::loggedProblems().clear();

  // Stars one to five, each with its unlocks and bonus.
  for (uint32_t target : {50u, 170u, 340u, 630u, 1090u}) {
    const uint32_t need = target > a.RP ? target - a.RP : 0;
    Value& total = a.game.slot("totalRP");
    total.set("Khusus", std::as_const(total)["Khusus"].num() + need);
    a.hitungTotalRP(false, need);
    g.step(5);
  }
  ASSERT_GE(a.star, 5u);
  a.CheckAchievements("acv_credit");
  a.updateRealTime("money", 260000, "bonus");  // green bucks
  a.game.slot("EXTRA").set("treadmill", true);
  a.acceptPurchaseToGame("treadmill");
  // The first expansion bought, its wait played out.
  ASSERT_TRUE(a.game["UNLOCKED"]["Expand1"].flag());
  a.acceptPurchaseExpand();
  ASSERT_EQ(a.game["EXPAND"].num(), 1);
  // The first three missions cleared.
  int cleared = 0;
  for (Value& m : a.game.slot("Missions"))
    if (cleared < 3) m.set("cleared", true), ++cleared;
  a.dataForMission();
  g.step(300);
  ASSERT_TRUE(a.game["ACV"]["acv_greenBucks"].flag());
  ASSERT_EQ(checkStarMatchesPoints(a), "");

  a.autoSaved();
  ASSERT_FALSE(a.lastSaveFailed) << a.lastSaveError;
  const std::string written = apptest::readBytes(a.myCookies.path());
  const uint32_t star = a.star, rp = a.RP;
  const int32_t money = a.money;
  const double popularity = a.popularity_fix;

  g.flow->BackToCover();
  g.waitForMenuRest();
  g.markPlay();
  g.loadStoredGame();
  for (int i = 0; i < 300 && !(a.isInitObjectRecord && g.flow->startupWaitAttached()); ++i) g.step();
  ASSERT_TRUE(a.isInitObjectRecord);
  EXPECT_EQ(a.star, star);
  EXPECT_EQ(a.RP, rp);
  EXPECT_EQ(a.money, money);
  EXPECT_DOUBLE_EQ(a.popularity_fix, popularity);
  EXPECT_FALSE(a.uplevelD->isVisible());
  EXPECT_EQ(a.misi_complete, 3u);
  EXPECT_EQ(a.COLS, 43u);
  a.autoSaved();
  ASSERT_FALSE(a.lastSaveFailed) << a.lastSaveError;
  EXPECT_EQ(apptest::readBytes(a.myCookies.path()), written);
  EXPECT_TRUE(apptest::loggedProblems().empty()) << apptest::loggedProblems().front();
}

}  // namespace
}  // namespace pq::hudtest

// Janitors themselves: salary by room and janitor level, stamina losses,
// the rest and sleep windows, cleaning steps by level, the nearest
// unclaimed pile, and the bounded choice of a wander cell.
#include <cmath>
#include <tuple>

#include "janitor_fixture.h"

namespace pq::janitortest {
namespace {

using JanitorStaff = JanitorTest;

// The wage has two parts, a base from the room's level (15, 20, 25) and an extra. At hiring the
// extra follows the room's level (5, 10, 15); at promotion it follows the janitor's own.
TEST_F(JanitorStaff, SalaryFollowsTheRoomAtHiringAndTheJanitorAtPromotion) {
  JanitorRoom& r = room();
  EXPECT_EQ(janitor(r).daily_gaji, 20);  // 15 + 5 in a level-1 room
  ASSERT_TRUE(r.upgrade());
  ASSERT_TRUE(r.addJanitorExt(true));
  EXPECT_EQ(janitor(r, 1).daily_gaji, 30);  // 20 + 10
  EXPECT_EQ(janitor(r).daily_gaji, 20) << "a room upgrade keeps the wages";
  ASSERT_TRUE(r.upgrade());
  ASSERT_TRUE(r.addJanitorExt(true));
  Janitor& j = janitor(r, 2);
  EXPECT_EQ(j.daily_gaji, 40);  // 25 + 15
  // The first promotion lowers this wage. Hired in a level-3 room it got 25 + 15 = 40, but a
  // level-2 janitor earns 25 + 10 = 35, and level 3 brings it back to 25 + 15 = 40.
  ASSERT_TRUE(j.promote());
  EXPECT_EQ(j.daily_gaji, 35);
  ASSERT_TRUE(j.promote());
  EXPECT_EQ(j.daily_gaji, 40);
  EXPECT_FALSE(j.promote()) << "nothing to buy at level 3";
  // The running total has to follow each wage change, the drop to 35 included, or it would drift
  // from the sum of the three wages.
  EXPECT_EQ(misc("JanitorSalary"), 20 + 30 + 40);
}

// The stamina is given as a percentage of the maximum, but the loss is in plain stamina units.
struct LossCase {
  double staminaPercent;
  bool working;
  uint32_t level;
  double loss;
};
void PrintTo(const LossCase& c, std::ostream* os) {
  *os << "stamina " << c.staminaPercent << "%, " << (c.working ? "working" : "idle") << ", level " << c.level
      << " -> loss " << c.loss;
}

class JanitorLoss : public JanitorTest, public ::testing::WithParamInterface<LossCase> {};

TEST_P(JanitorLoss, AStaminaLossFollowsItsBand) {
  const LossCase c = GetParam();
  Janitor& j = janitor(room());
  j.level_ = c.level;
  j.maxMood = 3;
  // With a maximum of 3, the 5% case starts at 0.15. That is less than its loss of 0.25, so the
  // expected drop is cut to 0.15 and stamina ends at zero, not below.
  j.mood = 3 * c.staminaPercent / 100;
  j.working = c.working;
  const double before = j.mood;
  j.boostMood();
  EXPECT_NEAR(before - j.mood, std::min(before, c.loss), 1e-9);
}

// The first two cases differ only in working, which costs 0.8 more at level 1 (0.825 against
// 0.025).
INSTANTIATE_TEST_SUITE_P(Bands, JanitorLoss,
                         ::testing::Values(LossCase{100, false, 1, 0.025}, LossCase{100, true, 1, 0.825},
                                           LossCase{60, false, 1, 0.05}, LossCase{40, false, 1, 0.1},
                                           LossCase{30, true, 3, 0.55}, LossCase{15, false, 2, 0.2},
                                           LossCase{5, false, 1, 0.25}),
                         [](const auto& info) {
                           // GoogleTest needs unique names of letters, digits and underscores. The
                           // percentage is cut to a whole number, so cases at 15 and 15.5 with the
                           // same state and level would clash.
                           return "At" + std::to_string(static_cast<int>(info.param.staminaPercent)) +
                                  (info.param.working ? "Cleaning" : "Walking") + "Level" +
                                  std::to_string(info.param.level);
                         });

TEST_F(JanitorStaff, BedtimeAndWakingWindows) {
  Janitor& j = janitor(room());
  j.jamTidur = 21;
  j.menitJamTidur = 30;
  j.jamBangun = 8;
  j.menitBangun = 20;
  struct Case {
    double hour;
    bool bedtime, wake;
  };
  // Bedtime starts at 21:30 and runs past midnight, but is over by 5:30, when neither flag is set.
  // 8.2 is 8:12, where the wake flag is already up although menitBangun is 20.
  for (Case c : {Case{21.0, false, true}, Case{21.5, true, false}, Case{2.0, true, false}, Case{5.5, false, false},
                 Case{8.2, false, true}, Case{12, false, true}}) {
    w->setHour(c.hour);
    // The flags are worked out in the tick, so moving the clock alone would leave those of the
    // previous case.
    j.calculate_tick();
    EXPECT_EQ(j.isJamTidur, c.bedtime) << c.hour;
    EXPECT_EQ(j.isJamBangun, c.wake) << c.hour;
  }
  // It falls asleep at its minute, and after midnight at once.
  w->setHour(21.3);
  j.calculate_tick();
  j.realtimeJamMalam_Tidur();
  // The expected value comes from the app's own minute, so the check holds on whichever side of
  // minute 30 the clock lands.
  EXPECT_EQ(j.bubu, app().minuteDay >= 30u);
  j.bubu = false;
  w->setHour(1);
  j.calculate_tick();
  j.realtimeJamMalam_Tidur();
  EXPECT_TRUE(j.bubu);
  // Home asleep after midnight: not again that evening.
  j.dayBubu = static_cast<int32_t>(app().day);
  j.bubu = false;
  // 22.9 is well past 21:30, so the hour would allow sleep; dayBubu being today is what holds it
  // back.
  w->setHour(22.9);
  j.calculate_tick();
  j.realtimeJamMalam_Tidur();
  EXPECT_FALSE(j.bubu);
}

TEST_F(JanitorStaff, ARestCountsDownInTheRoomAndEndsWithFullStamina) {
  Janitor& j = janitor(room());
  ready(j);
  j.istirahat = true;
  j.mood = 0.5;
  // Cleared so that the true at the end can only come from the calls below.
  j.goDoorBooth = false;
  j.sampaiDiRoom();
  EXPECT_GE(j.istirahatTimer, 23u);
  EXPECT_LE(j.istirahatTimer, 58u);
  // A copy is needed because each tick counts the field itself down.
  const uint32_t ticks = j.istirahatTimer;
  for (uint32_t i = 0; i < ticks; ++i) j.insideRoomActivity_tick();
  // The tick that brings the timer to zero does not yet end the rest; the one after does. A timer
  // of 23 therefore takes 24 ticks.
  EXPECT_TRUE(j.istirahat);
  j.insideRoomActivity_tick();
  EXPECT_FALSE(j.istirahat);
  EXPECT_EQ(j.mood, j.maxMood);
  EXPECT_TRUE(j.goDoorBooth);
}

struct StepsCase {
  int kind;
  uint32_t level;
  bool uniform;
  int steps;
};
void PrintTo(const StepsCase& c, std::ostream* os) {
  *os << "kind " << c.kind << ", level " << c.level << (c.uniform ? ", uniform" : "") << " -> " << c.steps << " steps";
}

class JanitorCleaning : public JanitorTest, public ::testing::WithParamInterface<StepsCase> {};

// The table fits work of 90, 120 and 150 for kinds 1 to 3, and speeds of 1, 1.5 and 2 for levels 1
// to 3, with 1 more for the uniform. Kind 1 at level 3 in uniform takes 90 / (2 + 1) = 30 steps.
TEST_P(JanitorCleaning, APileTakesItsWorkOverTheJanitorsSpeed) {
  const StepsCase c = GetParam();
  JanitorRoom& r = room();
  Janitor& j = janitor(r);
  while (j.level_ < c.level) j.updateLevel();
  if (c.uniform) j.acceptPurchaseUniform();
  Sampah* pile = drop(RX + 1, RY + 1, c.kind);
  ASSERT_TRUE(j.adaSampahOnArea());
  // Setting both flags by hand skips the walk, so only cleaning steps are counted.
  j.punyaTarget = j.truePos = true;
  j.claimAndClean();  // the claim takes its own step
  ASSERT_TRUE(j.working);
  int steps = 0;
  // The cap of 500, far above the longest case of 150, turns a pile that never gets done into a
  // failed check instead of a hang.
  while (!pile->garbage && steps < 500) {
    j.claimAndClean();
    ++steps;
  }
  EXPECT_EQ(steps, c.steps);
}

INSTANTIATE_TEST_SUITE_P(Levels, JanitorCleaning,
                         ::testing::Values(StepsCase{1, 1, false, 90}, StepsCase{3, 1, false, 150},
                                           StepsCase{2, 2, false, 80}, StepsCase{3, 3, false, 75},
                                           StepsCase{3, 1, true, 75}, StepsCase{1, 3, true, 30}),
                         [](const auto& info) {
                           return "Kind" + std::to_string(info.param.kind) + "Level" +
                                  std::to_string(info.param.level) + (info.param.uniform ? "Uniform" : "");
                         });

TEST_F(JanitorStaff, TheSearchTakesTheNearestPileNoOtherJanitorHeadsFor) {
  JanitorRoom& r = room();
  ASSERT_TRUE(r.upgrade());
  ASSERT_TRUE(r.addJanitorExt(true));
  Janitor& a = janitor(r, 0);
  Janitor& b = janitor(r, 1);
  Sampah* far = drop(RX + 3, RY + 3);
  Sampah* nearPile = drop(RX + 1, RY);
  // This pile is one cell away, like nearPile, so only its garbage flag keeps it from being
  // chosen.
  Sampah* done = drop(RX, RY + 1);
  done->garbage = true;
  drop(RX + 6, RY);  // outside the level-2 area (9 by 9)
  ASSERT_TRUE(a.adaSampahOnArea());
  EXPECT_EQ(a.sampahTag.get(), nearPile);
  EXPECT_TRUE(nearPile->onTarget);
  ASSERT_TRUE(b.adaSampahOnArea());
  EXPECT_EQ(b.sampahTag.get(), far);
  // This is the janitor holding nearPile, reached through the room's own list. Releasing must
  // clear the pile's mark, or nobody could take it again.
  Janitor& c = *dynamic_cast<Janitor*>(r.myJanitor[0]);
  c.releaseTarget();
  EXPECT_FALSE(nearPile->onTarget);
  b.releaseTarget();
  // Marked by hand after b let it go, so nearPile is the only pile left for b. Then a finds
  // nothing: one is b's, one is marked, one is done and one lies outside.
  far->onTarget = true;
  EXPECT_TRUE(b.adaSampahOnArea());
  EXPECT_EQ(b.sampahTag.get(), nearPile);
  EXPECT_FALSE(a.adaSampahOnArea()) << "nothing left to take";
}

TEST_F(JanitorStaff, TheWanderCellSearchEndsOnACellWithNoWayOut) {
  JanitorRoom& r = room();
  Janitor& j = janitor(r);
  ASSERT_TRUE(until([&] { return !j.insideRoom; }, 3000));
  ASSERT_TRUE(until([&] { return !j.moving; }, 200, 1000000));
  // The tile under it goes: no bag entry has a step from its cell.
  const int x = static_cast<int>(j.vtile.x), y = static_cast<int>(j.vtile.y);
  m->map.tile(x, y)->destroy();
  w->paths();
  j.tiles_bag.keep.clear();
  // Both searches must return false and leave no cell chosen, rather than keep drawing from a bag
  // where no entry can serve.
  EXPECT_FALSE(j.calculateRandomTag());
  EXPECT_FALSE(j.findDoorTarget());
  EXPECT_FALSE(j.randomTag.isRecord());
}


TEST_F(JanitorStaff, TheTreadmillRaisesTheMaximumForNewJanitorsAndThroughALoad) {
  app().game.slot("EXTRA").set("treadmill", true);
  JanitorRoom& r = room();
  EXPECT_EQ(janitor(r).maxMood, 4);
  EXPECT_EQ(janitor(r).mood, 4);
  save();
  reload();
  // Still 4, not 5: loading must not add the bonus on top of a maximum that already has it. The
  // room is looked up again because the load rebuilds it.
  EXPECT_EQ(janitor(*firstRoom()).maxMood, 4);
}

TEST_F(JanitorStaff, BuyingTheTreadmillLiftsStaminaPastTheMaximum) {
  Janitor& j = janitor(room());
  j.updateLevel();
  j.updateLevel();
  j.mood = j.maxMood;
  ASSERT_EQ(j.maxMood, 5);
  j.acceptPurchaseTreadmill();
  EXPECT_EQ(j.maxMood, 6);
  // Stamina gains 1.5 while the maximum gains 1, so 5 becomes 6.5 against 6 and is not capped.
  EXPECT_EQ(j.mood, 6.5);
}

TEST_F(JanitorStaff, TwoJanitorsHomeAsleepInOneEveningShowTheSleepNoticeOnce) {
  JanitorRoom& r = room();
  ASSERT_TRUE(r.upgrade());
  ASSERT_TRUE(r.addJanitorExt(true));
  size_t shown = 0;
  for (size_t i = 0; i < 2; ++i) {
    Janitor& j = janitor(r, i);
    j.calculate_tick();
    j.bubu = true;
    // The flag belongs to the app, not the janitor. The first one home raises it and the second
    // finds it up, so only a change from false to true counts as a notice.
    const bool before = app().janitorBubu;
    j.sampaiDiRoom();
    if (!before && app().janitorBubu) ++shown;
    EXPECT_EQ(j.dayBubu, static_cast<int32_t>(app().day));
    EXPECT_TRUE(j.insideRoom);
  }
  EXPECT_EQ(shown, 1u);
}

TEST_F(JanitorStaff, AJanitorSavedWithATargetFindsItsPileAgainAndARestingOneWakesAtOnce) {
  JanitorRoom& r = room();
  ASSERT_TRUE(r.upgrade());
  ASSERT_TRUE(r.addJanitorExt(true));
  Janitor& a = janitor(r, 0);
  Janitor& b = janitor(r, 1);
  drop(RX + 2, RY + 2, 3);
  ASSERT_TRUE(a.adaSampahOnArea());
  a.punyaTarget = true;
  a.insideRoom = a.adaDiTujuan = false;
  b.istirahat = true;
  // Had the 40 survived the load, a single tick could not end the rest.
  b.istirahatTimer = 40;
  b.mood = 0.5;
  save();
  reload();
  JanitorRoom* back = firstRoom();
  ASSERT_TRUE(back);
  Janitor& a2 = janitor(*back, 0);
  Janitor& b2 = janitor(*back, 1);
  ASSERT_TRUE(a2.sampahTag.get());
  // The target must be the pile now standing on the tile, not merely one with equal data.
  EXPECT_EQ(a2.sampahTag.get(), m->map.tile(RX + 2, RY + 2)->sampah);
  EXPECT_TRUE(a2.sampahTag.get()->onTarget);
  EXPECT_EQ(a2.targetTag["tile"].text(), shortKey(RX + 2, RY + 2));
  // The rest's countdown is not saved: the first tick in the room ends it.
  ready(b2);
  b2.activities();
  EXPECT_FALSE(b2.istirahat);
  EXPECT_EQ(b2.mood, b2.maxMood);
  EXPECT_TRUE(b2.goDoorBooth);
}


TEST_F(JanitorStaff, TheOneTimePointsForThreeAtLevelThreeAndForTheFirstFiring) {
  JanitorRoom& r = room();
  ASSERT_TRUE(r.upgrade());
  ASSERT_TRUE(r.upgrade());
  ASSERT_TRUE(r.addJanitorExt(true));
  ASSERT_TRUE(r.addJanitorExt(true));
  // Read after the hires, because filling the room earns a JanitorRoom point of its own.
  const double rp = game()["totalRP"]["JanitorRoom"].num();
  for (size_t i = 0; i < 3; ++i) {
    ASSERT_TRUE(janitor(r, i).promote());
    ASSERT_TRUE(janitor(r, i).promote());
  }
  EXPECT_EQ(game()["totalRP"]["JanitorRoom"].num(), rp + 1);
  EXPECT_TRUE(r.RP_reachLevelMaxJanitor);
  const double khusus = game()["totalRP"]["Khusus"].num();
  janitor(r, 0).destroy();
  // The first firing moves the next janitor to place 0, so this fires a second one, which must
  // earn nothing.
  janitor(r, 0).destroy();
  EXPECT_EQ(game()["totalRP"]["Khusus"].num(), khusus + 1);
  EXPECT_EQ(game()["RP_khusus"]["fire_a_janitor"].num(), 1);
}

// A body clip with the janitor's eight labels, one frame each.
const ClipKind& testJanitorKind() {
  // Static because mapArt() is handed its address, which must stay valid after this function
  // returns.
  static const ClipKind k = ClipKind("TestJanitor", 8)
                                .label(1, "stand_front")
                                .label(2, "stand_back")
                                .label(3, "walk_front")
                                .label(4, "walk_back")
                                .label(5, "work_front")
                                .label(6, "work_back")
                                .label(7, "sleepy_front")
                                .label(8, "sleepy_back");
  return k;
}

TEST_F(JanitorStaff, ThePoseFollowsTheMotionAndTheLastStep) {
  mapArt().janitorClip = &testJanitorKind();
  Janitor& j = janitor(room());
  struct Case {
    int dx, dy;
    bool moving, working, tiredHome;
    const char* label;
    bool mirrored;
  };
  // Steps of +x or +y show the back and the others the front; +x and -y are mirrored. The order
  // matters: the 0,0 case has no direction and must keep the front pose of the case before it.
  for (Case c : {Case{0, 1, true, false, false, "walk_back", false}, Case{0, -1, true, false, false, "walk_front", true},
                 Case{1, 0, false, false, false, "stand_back", true}, Case{-1, 0, false, true, false, "work_front", false},
                 Case{0, 0, false, true, false, "work_front", false},
                 Case{0, 1, true, false, true, "sleepy_back", false}}) {
    j.dir(c.dx, c.dy);
    j.moving = c.moving;
    j.working = c.working;
    j.gotoRoom = c.tiredHome;
    j.istirahat = c.tiredHome;
    j.gerakArah();
    EXPECT_EQ(j.mclip->currentLabel(), c.label) << c.dx << "," << c.dy;
    EXPECT_EQ(j.mclip->scaleX < 0, c.mirrored) << c.label;
  }
}

TEST_F(JanitorStaff, ByTheLobbyItIsDrawnBehindIt) {
  Janitor& j = janitor(room());
  for (auto [x, y, behind] : {std::tuple{14, 21, true}, std::tuple{11, 23, true}, std::tuple{13, 21, true},
                              std::tuple{15, 21, false}}) {
    // The cell is derived from the position, so the janitor is put on the tile's centre and
    // find_vtile() is run before the depth is checked.
    j.posisi = m->map.tile(x, y)->centerPoint;
    j.find_vtile();
    ASSERT_EQ(j.vtile, cell(x, y));
    // Cells by the lobby share one fixed depth. One cell further, at 15,21, the depth is again the
    // tile's own y without its sign.
    if (behind)
      EXPECT_EQ(j.bound1, 407.85) << x << "," << y;
    else
      EXPECT_EQ(j.bound1, std::fabs(m->map.tile(x, y)->y));
  }
}

}  // namespace
}  // namespace pq::janitortest

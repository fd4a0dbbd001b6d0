// The clock, the two loops and the tick handler.
#include "app/live_objects.h"
#include "app_harness.h"
#include "pack/eventku.h"

namespace pq {
namespace {

using apptest::Harness;
using apptest::TempFolder;

// One run of the clock: the speed setting, and whether the daily report is shown at the end of
// each day.
struct ClockRun {
  uint32_t speedEffect;
  bool report;
};
// googletest finds this by argument lookup and prints it for a failing parameter, which would
// otherwise appear as raw bytes.
void PrintTo(const ClockRun& c, std::ostream* os) {
  *os << "speed effect " << c.speedEffect << (c.report ? ", with the daily report" : ", no report");
}

class AppClockDays : public ::testing::TestWithParam<ClockRun> {};

TEST_P(AppClockDays, NeverSkipsATickAndEndsEachDayOnce) {
  TempFolder dir;
  Harness h(dir.path());
  Application& a = *h.app;
  h.startNewGame();
  a.speed_effect = GetParam().speedEffect;
  a.alwaysShowReport = GetParam().report;

  std::vector<uint32_t> ticks;
  std::vector<double> endHours;  // the clock when each day ended
  // Only the address of tag matters: it identifies this test as the listener for both events.
  int tag = 0;
  a.events.on(Eventku::AFTER_TICK, &tag, [&] { ticks.push_back(a.sec); });
  uint32_t lastDay = a.day;
  int dayChanges = 0;
  // The day number has already moved on when this event arrives, so each call must see exactly one
  // more than the last. A skipped or repeated day end fails here, at the day it happens.
  a.events.on(Eventku::AFTER_RECLOAD, &tag, [&] {
    ++dayChanges;
    EXPECT_EQ(a.day, lastDay + 1);
    lastDay = a.day;
    endHours.push_back(a.hour);
  });

  h.runUntilDay(4);
  ASSERT_EQ(a.day, 4u);
  // 08:00 of day 1 to midnight of day 3, 18 ticks a game hour.
  ASSERT_EQ(ticks.size(), (16u + 48u) * 18u);
  // The handler registered after the game object's, so it sees every tick.
  for (size_t i = 1; i < ticks.size(); ++i) ASSERT_EQ(ticks[i], ticks[i - 1] + 1) << "tick " << i;
  EXPECT_EQ(dayChanges, 3);
  // Each day ended on the first tick after its midnight.
  ASSERT_EQ(endHours.size(), 3u);
  // hour runs on across days instead of wrapping: the three ends lie just past 24, 48 and 72. The
  // upper bound is FR counter units turned into hours, at 540 units an hour.
  for (size_t d = 0; d < endHours.size(); ++d) {
    EXPECT_GE(endHours[d], 24.0 * (d + 1));
    EXPECT_LT(endHours[d], 24.0 * (d + 1) + static_cast<double>(a.FR) / 540);
  }
  if (GetParam().report) {
    EXPECT_EQ(h.nav3->reports, (std::vector<bool>{true, true, true}));
  } else {
    EXPECT_TRUE(h.nav3->reports.empty());
  }
  // Every end of day saved, naming the day that ended.
  EXPECT_EQ(h.saved->texts, (std::vector<std::string>{"DAY 1 AUTOSAVED", "DAY 2 AUTOSAVED", "DAY 3 AUTOSAVED"}));
  // Four day banners against three saves: the run stops once day 4 has begun, so its banner has
  // been shown but its end has not come.
  EXPECT_EQ(h.dayAnime->texts, (std::vector<std::string>{"DAY 1", "DAY 2", "DAY 3", "DAY 4"}));
}

// A tick is 30 counter units, and the steps 1, 3 and 5 all divide 30. Steps 1 and 5 run both with
// and without the report.
INSTANTIATE_TEST_SUITE_P(App, AppClockDays,
                         ::testing::Values(ClockRun{1, true}, ClockRun{3, true}, ClockRun{5, true},
                                           ClockRun{5, false}, ClockRun{1, false}),
                         [](const ::testing::TestParamInfo<ClockRun>& info) {
                           // googletest accepts only letters, digits and underscores here, and the
                           // names must be unique. The report suffix keeps the two runs of step 1,
                           // and the two of step 5, apart.
                           return "step" + std::to_string(info.param.speedEffect) +
                                  (info.param.report ? "WithReport" : "WithoutReport");
                         });

TEST(AppClock, TimeFieldsFollowTheCounter) {
  TempFolder dir;
  Harness h(dir.path());
  Application& a = *h.app;
  struct Case {
    uint32_t counter;
    double hourDay;
    uint32_t minuteDay, day;
  };
  // Days count from 1, so 38880 units (72 hours) is 00:00 of day 4, and one unit less is still
  // minute 59 of day 3. The last case is 7294 units: 7294 / 540 = 13.507 hours, minute 30.44 cut
  // to 30, and tick 7294 / 30 = 243.
  for (Case c : {Case{540 * 8, 8, 0, 1}, Case{540 * 24 * 3, 0, 0, 4}, Case{540 * 24 * 3 - 1, 23.998148148148148, 59, 3},
                 Case{540 * 13 + 9 * 30 + 4, 13.5 + 4.0 / 540, 30, 1}}) {
    a.counter = c.counter;
    a.CalculateHour();
    EXPECT_NEAR(a.hourDay, c.hourDay, 1e-9) << c.counter;
    EXPECT_EQ(a.minuteDay, c.minuteDay) << c.counter;
    EXPECT_EQ(a.HitungHari(), c.day) << c.counter;
    EXPECT_EQ(a.sec, c.counter / 30) << c.counter;
  }
  EXPECT_EQ(a.CounterHour(3), 1620u);
  EXPECT_EQ(a.counterToTick(59), 1u);
}

// Records what the application asks for and creates no guests, so the tests see the requests
// themselves: the day flag of each walk-in call and the kind of each special guest.
struct FakeArrivals : ArrivalRules {
  std::vector<int> special;
  std::vector<bool> walkIns;
  void visitorFunction(bool daytime) override { walkIns.push_back(daytime); }
  void chanceSpecialVisitor(int kind, int) override { special.push_back(kind); }
};

// Day runs from 6 to 18 with both ends included. Special guests are also asked for at 5.5 and just
// after 18, but not at 5 or 22. A pending path edit stops both kinds of arrival, while the day or
// night event is still sent.
TEST(AppClock, TickSplitsDayAndNightAndGatesArrivals) {
  struct Case {
    double hour;
    bool pathPending;
    bool day;
    bool special;
    bool arrivals;
  };
  const Case cases[] = {
      {6, false, true, true, true},        {18, false, true, true, true},
      {18 + 1.0 / 540, false, false, true, true},  // any later fraction is night
      {5.5, false, false, true, true},     {5, false, false, false, true},
      {22, false, false, false, true},     {23, false, false, false, true},
      {12, true, true, false, false},      {3, true, false, false, false},
  };
  for (const Case& c : cases) {
    TempFolder dir;
    Harness h(dir.path());
    Application& a = *h.app;
    h.startNewGame();
    auto arrivals = std::make_shared<FakeArrivals>();
    a.arrivals = arrivals;
    // Popularity 30 with a medical room lets exactly one special guest through, number 26. The
    // special column can then be checked as one entry or none.
    a.popularity_fix = 30;
    a.game.slot("SUM").set("Medical", 1);
    a.lemparPath = c.pathPending;
    int siang = 0, malam = 0, tag = 0;
    a.events.on(Eventku::SIANG, &tag, [&] { ++siang; });
    a.events.on(Eventku::MALAM, &tag, [&] { ++malam; });
    // The half rounds to the nearest unit. Without it, 18 + 1/540 hours could come out a hair
    // under 9721 and be cut to 9720, which is 18:00 and still day.
    a.counter = static_cast<uint32_t>(c.hour * 540 + 0.5);
    a.CalculateHour();
    a.DoSomethingAfterTick();
    EXPECT_EQ(siang, c.day ? 1 : 0) << c.hour;
    EXPECT_EQ(malam, c.day ? 0 : 1) << c.hour;
    EXPECT_EQ(h.nav3->night, !c.day) << c.hour;
    EXPECT_EQ(arrivals->special, c.special ? std::vector<int>{26} : std::vector<int>{}) << c.hour;
    EXPECT_EQ(arrivals->walkIns, c.arrivals ? std::vector<bool>{c.day} : std::vector<bool>{}) << c.hour;
    EXPECT_TRUE(h.nav3->reports.empty()) << c.hour;
  }
}

// The counter stands five whole days on, far past a midnight, so only the day number 0 can hold
// the end of day back.
TEST(AppClock, DayZeroNeverEndsADay) {
  TempFolder dir;
  Harness h(dir.path());
  Application& a = *h.app;
  h.startNewGame();
  a.day = 0;
  a.counter = 540 * 24 * 5;
  a.CalculateHour();
  a.DoSomethingAfterTick();
  EXPECT_FALSE(a.onEndDay);
  EXPECT_TRUE(h.nav3->reports.empty());
}

// A booth reduced to its level. The game record only links to it, so the test has to keep the
// object alive while the record is read.
class FakeBooth : public Linkable, public LiveBooth {
 public:
  explicit FakeBooth(uint32_t level) : level_(level) {}
  uint32_t boothLevel() const override { return level_; }
  uint32_t level_;
};

// The rows sit on both sides of the limits. With popularity 60 and a level 3 lodge all five guests
// are asked for; at 59 only guest 29 drops out.
TEST(AppClock, SpecialGuestGate) {
  struct Case {
    double popularity;
    uint32_t star;
    std::vector<uint32_t> lodges;  // levels
    bool medical, minimarket, pool;
    std::vector<int> asked;
  };
  const Case cases[] = {
      {9.9, 11, {3, 3, 3}, true, true, true, {}},
      {10, 5, {1}, false, false, false, {25}},
      {10, 4, {1}, true, false, false, {}},  // medical needs 25 popularity
      {25, 0, {}, true, false, false, {26}},
      {40, 0, {1, 1}, false, false, false, {27}},
      {50, 6, {1, 2}, false, true, false, {25, 27, 28}},
      {50, 6, {1, 1}, false, true, false, {25, 27}},  // no lodge of level 2
      {60, 6, {3, 1, 1}, true, true, true, {25, 26, 27, 28, 29}},
      {59, 6, {3, 1, 1}, true, true, true, {25, 26, 27, 28}},
      {60, 6, {2, 2, 2}, false, false, true, {25, 27}},  // no lodge of level 3
  };
  for (const Case& c : cases) {
    TempFolder dir;
    Harness h(dir.path());
    Application& a = *h.app;
    h.startNewGame();
    auto arrivals = std::make_shared<FakeArrivals>();
    a.arrivals = arrivals;
    std::vector<std::unique_ptr<FakeBooth>> booths;
    for (uint32_t level : c.lodges) {
      booths.push_back(std::make_unique<FakeBooth>(level));
      a.game.slot("objects").slot("Lodge").push(
          Value::record({{"jenis", "Lodge"}, {"ob", Value::link(booths.back().get())}}));
    }
    // The lodges were pushed straight into the record, so the room totals are recounted before the
    // gate reads them.
    a.realTimeResort("Room");
    a.popularity_fix = c.popularity;
    a.star = c.star;
    a.game.slot("SUM").set("Medical", c.medical ? 1 : 0);
    a.game.slot("SUM").set("Minimarket", c.minimarket ? 1 : 0);
    a.game.slot("SUM").set("Pool", c.pool ? 1 : 0);
    // Called directly rather than through a tick, so the hour of the day plays no part in the
    // result.
    a.visitorSpecialFunction();
    EXPECT_EQ(arrivals->special, c.asked) << c.popularity << " " << c.star << " " << c.lodges.size();
  }
}

// A pile that takes its own entry out of the list when it is cleaned, which lets the test follow
// removals by the list's size. The other way out, isRemovedWithListeners, is only counted.
class FakeTrash : public Linkable, public LiveTrash {
 public:
  FakeTrash(Application& app, bool garbage) : app_(app), garbage_(garbage) {}
  bool trashGarbage() const override { return garbage_; }
  void isRemovedAndCleaned() override {
    Value& piles = app_.game.slot("sampah");
    for (size_t i = 0; i < piles.size(); ++i)
      if (piles[i]["ob"].linked() == this) piles.removeAt(static_cast<int>(i));
  }
  void isRemovedWithListeners() override { ++releases; }
  int releases = 0;

 private:
  Application& app_;
  bool garbage_;
};

// The list goes from fresh, first, second to fresh, second and then to fresh alone. The
// uncollected pile at the front is passed over and does not block those behind it. The final
// clearing releases it too and leaves the list null.
TEST(AppClock, OneCollectedTrashPileGoesPerTick) {
  TempFolder dir;
  Harness h(dir.path());
  Application& a = *h.app;
  h.startNewGame();
  FakeTrash fresh(a, false), first(a, true), second(a, true);
  for (FakeTrash* t : {&fresh, &first, &second}) a.game.slot("sampah").push(Value::record({{"ob", Value::link(t)}}));
  a.DoSomethingAfterTick();
  ASSERT_EQ(a.game["sampah"].size(), 2u);
  EXPECT_EQ(a.game["sampah"][1]["ob"].linked(), &second);
  a.DoSomethingAfterTick();
  ASSERT_EQ(a.game["sampah"].size(), 1u);
  EXPECT_EQ(a.game["sampah"][0]["ob"].linked(), &fresh);

  a.removeSampahGarbages_All();
  EXPECT_EQ(fresh.releases, 1);
  EXPECT_TRUE(a.game["sampah"].isNull());
}

// Clears the pending flag as part of the recompute. The plain back pointer does not keep the
// application alive.
struct FakeMap : GameMap {
  int recomputes = 0;
  Application* app = nullptr;
  void updateFindingPath2() override {
    ++recomputes;
    app->lemparPath = false;
  }
};

TEST(AppClock, PathRecomputeRunsOnlyOnAPausedFrame) {
  TempFolder dir;
  Harness h(dir.path());
  Application& a = *h.app;
  h.startNewGame();
  auto map = std::make_shared<FakeMap>();
  map->app = &a;
  a.MapSprite = map;
  struct Case {
    bool paused, detailOpen, cardOpen;
    std::string placing;
    bool runs;
  };
  // An open detail panel holds the recompute back even while paused. An open property card does so
  // when a Cottage is being placed, but not for a JanitorRoom.
  for (const Case& c : {Case{false, false, false, "", false}, Case{true, false, false, "", true},
                        Case{true, true, false, "", false}, Case{true, false, true, "Cottage", false},
                        Case{true, false, true, "JanitorRoom", true}}) {
    // One map and one application serve all the rows, so the count and the pending flag are set
    // afresh: a row that recomputes clears the flag.
    map->recomputes = 0;
    a.lemparPath = true;
    a.onPaused = c.paused;
    a.DB_object2->setVisible(c.detailOpen);
    a.propertyD->setVisible(c.cardOpen);
    a.tempObject->sub = c.placing;
    a.MainLoop();
    EXPECT_EQ(map->recomputes, c.runs ? 1 : 0) << c.paused << c.detailOpen << c.cardOpen << c.placing;
  }
}

// With the report off there is no dialog whose closing could end the pause, so a single pass of
// the main loop has to continue the banner, end the recording and lift the pause.
TEST(AppClock, AutosaveBannerContinuesAndReleasesThePauseWhenTheReportIsOff) {
  TempFolder dir;
  Harness h(dir.path());
  Application& a = *h.app;
  h.startNewGame();
  a.alwaysShowReport = false;
  a.autoSaved();
  EXPECT_TRUE(a.autoPaused);  // held from the save until the banner holds
  EXPECT_TRUE(a.endrecording);
  a.MainLoop();
  EXPECT_EQ(h.saved->continued, 1);
  EXPECT_FALSE(a.endrecording);
  EXPECT_FALSE(a.autoPaused);
  EXPECT_FALSE(a.onPaused);
}

// The reduced loop lasts 150 frames: after 149 the clock has not moved, the 150th swaps the loops,
// and the 151st is the first to advance the counter.
TEST(AppClock, ReducedLoopGivesWayToTheMainLoopAtTheFirstBanner) {
  TempFolder dir;
  Harness h(dir.path());
  Application& a = *h.app;
  h.startNewGame();
  EXPECT_TRUE(a.tempLoopAttached());
  EXPECT_FALSE(a.mainLoopAttached());
  uint32_t start = a.counter;
  for (int i = 0; i < 149; ++i) h.frame();
  EXPECT_EQ(a.counter, start);  // the banner stops the clock
  h.frame();
  EXPECT_FALSE(a.tempLoopAttached());
  EXPECT_TRUE(a.mainLoopAttached());
  EXPECT_TRUE(a.ismainloop);
  h.frame();
  EXPECT_EQ(a.counter, start + 1);
}

TEST(AppClock, LoopsRunFromAStage) {
  TempFolder dir;
  // Declared before the harness, so it is destroyed after it and outlives the application that
  // uses it.
  Stage stage;
  Harness h(dir.path());
  Application& a = *h.app;
  a.setFrameStage(&stage);
  h.startNewGame();
  a.startNewDay();
  // The day banner stops the clock; clearing its flag lets the counter move from the very first
  // step.
  a.animeDay = false;
  uint32_t start = a.counter;
  for (int i = 0; i < 10; ++i) stage.step();
  EXPECT_EQ(a.counter, start + 10);
  // Once the main loop is detached, a further stage step must leave the counter alone, which shows
  // that nothing else drives the clock.
  a.removeMainLoop();
  stage.step();
  EXPECT_EQ(a.counter, start + 10);
}

}  // namespace
}  // namespace pq

// The mission rules: which calls test the active mission in each state of
// the ticker, the clearing step and its nesting, the hand-over, and the
// missions that only a day's end can meet.
#include "test_missions_fixture.h"

namespace pq {
namespace {

using missiontest::MissionWorld;

// ---- Routing ------------------------------------------------------------------------

enum class Ticker { Idle, SlidingIn, Resting, SlidingOut };

const char* tickerName(Ticker t) {
  switch (t) {
    case Ticker::Idle: return "Idle";
    case Ticker::SlidingIn: return "SlidingIn";
    case Ticker::Resting: return "Resting";
    case Ticker::SlidingOut: return "SlidingOut";
  }
  return "";
}

struct Route {
  const char* name;
  const char* head;  // the mission on the ticker, its condition met
  Ticker ticker;
  const char* key;   // "" : a re-test
  double n;
  std::vector<int64_t> shown;  // counter refreshes
  bool clears;
};

void put(MissionWorld& w, const Route& r) {
  w.headAt(r.head);
  switch (r.ticker) {
    case Ticker::Idle: w.ticker->idle(); break;
    case Ticker::SlidingIn: w.ticker->slideIn(r.head); break;
    case Ticker::Resting: w.ticker->rest(r.head); break;
    case Ticker::SlidingOut:
      w.ticker->rest(r.head);
      w.ticker->slideOut();
      break;
  }
}

// x_money is met (money 5000) and counts afresh; x_tree (12 plants asked,
// 12 standing) and build_room (no counter, 1 room) take the caller's n in an
// event test.
const Route kRoutes[] = {
    {"ReTestWithNoMission", "x_money", Ticker::Idle, "", 0, {}, false},
    {"ReTestWhileSlidingIn", "x_money", Ticker::SlidingIn, "", 0, {}, false},
    {"ReTestAtRestClears", "x_money", Ticker::Resting, "", 0, {5000}, true},
    {"ReTestWhileSlidingOut", "x_money", Ticker::SlidingOut, "", 0, {}, false},
    {"OwnKeyWhileSlidingInOnlyCounts", "x_money", Ticker::SlidingIn, "x_money", 0, {5000}, false},
    {"OwnKeyAtRestClears", "x_money", Ticker::Resting, "x_money", 0, {5000}, true},
    {"OwnKeyWithNoMission", "x_money", Ticker::Idle, "x_money", 0, {}, false},
    {"OtherKeyAtRest", "x_money", Ticker::Resting, "x_tree", 12, {}, false},
    {"OtherKeyWhileSlidingIn", "x_money", Ticker::SlidingIn, "x_tree", 12, {}, false},
    // A counted mission recounts while sliding in, whatever n says ...
    {"CountedKeyWhileSlidingInRecounts", "x_tree", Ticker::SlidingIn, "x_tree", 3, {12}, false},
    // ... and takes n at rest: an event's own count decides.
    {"CountedKeyAtRestTakesN", "x_tree", Ticker::Resting, "x_tree", 3, {3}, false},
    {"CountedReTestAtRestRecounts", "x_tree", Ticker::Resting, "", 3, {12}, true},
    // Without a target the sliding-in refresh shows the caller's n.
    {"UncountedKeyWhileSlidingInShowsN", "build_room", Ticker::SlidingIn, "build_room", 5, {5}, false},
};

void PrintTo(const Route& c, std::ostream* os) { *os << c.name; }

class MissionRouting : public ::testing::TestWithParam<Route> {};

TEST_P(MissionRouting, TestsTheActiveMissionOnlyWhenTheTickerLetsIt) {
  const Route& r = GetParam();
  MissionWorld w;
  w.app().money = 5000;
  w.plants(12);
  w.cottage();
  w.refresh();
  put(w, r);
  int32_t money = w.app().money;
  w.app().CheckMissions(r.key, r.n);
  EXPECT_EQ(w.ticker->counts, r.shown) << tickerName(r.ticker);
  EXPECT_EQ(w.cleared(r.head), r.clears);
  EXPECT_EQ(w.ticker->checks, r.clears ? 1 : 0);
  EXPECT_EQ(w.app().money - money, r.clears ? serbi().Mission[r.head]["bonus"].i32() : 0);
  EXPECT_EQ(w.head() != r.head, r.clears) << "a cleared mission leaves the head";
}

INSTANTIATE_TEST_SUITE_P(Calls, MissionRouting, ::testing::ValuesIn(kRoutes),
                         [](const ::testing::TestParamInfo<Route>& info) { return std::string(info.param.name); });

// ---- Clearing ---------------------------------------------------------------------------

TEST(MissionClearing, PaysOnceAndNestedCallsDuringThePaymentTestNothing) {
  MissionWorld w;
  // one_janitor is met; the next, x_money, is met too once its bonus is paid.
  w.janitor();
  w.app().money = 2200;
  w.headAt("one_janitor");
  w.ticker->rest("one_janitor");
  const double rp = w.app().game["totalRP"]["Khusus"].num();
  const size_t banners = w.h.notes->banners.size();
  std::vector<std::string> nested;
  // The check mark starts while the cleared mission is still the head: a
  // re-test and an event of the next mission find nothing to test.
  w.ticker->onAccept = [&] {
    nested.push_back(w.head());
    w.app().CheckMissions();
    w.app().CheckMissions("x_money");
  };
  w.app().CheckMissions("one_janitor");

  EXPECT_EQ(nested, std::vector<std::string>{"one_janitor"});
  EXPECT_EQ(w.ticker->checks, 1);
  EXPECT_TRUE(w.cleared("one_janitor"));
  EXPECT_EQ(w.app().money, 2700) << "the bonus of 500, once";
  EXPECT_DOUBLE_EQ(w.app().game["MISC"]["Bonus"].num(), 500);
  EXPECT_EQ(w.app().misi_complete, 7u);
  EXPECT_EQ(w.head(), "x_money");
  EXPECT_FALSE(w.cleared("x_money")) << "not shown yet";
  EXPECT_DOUBLE_EQ(w.app().game["totalRP"]["Khusus"].num(), rp + 1) << "one research point";
  EXPECT_EQ(w.h.notes->banners.size(), banners) << "the next mission waits for the ticker";
}

// Between a clearing and the end of the check mark the ticker still rests
// with the cleared key while the head is already the next mission: neither
// a re-test nor the next mission's event clears that mission unseen.
TEST(MissionClearing, TheNextMissionIsNotTestedBeforeTheTickerShowsIt) {
  MissionWorld w;
  w.app().money = 100;
  w.janitor();
  w.headAt("one_janitor");
  w.ticker->rest("one_janitor");
  w.app().CheckMissions();
  ASSERT_TRUE(w.cleared("one_janitor"));
  w.app().money = 9000;  // x_money met
  for (const char* key : {"", "x_money", "one_janitor"}) w.app().CheckMissions(key);
  w.ticker->slideOut();
  for (const char* key : {"", "x_money", "one_janitor"}) w.app().CheckMissions(key);
  EXPECT_FALSE(w.cleared("x_money"));
  EXPECT_EQ(w.ticker->checks, 1);
  EXPECT_EQ(w.ticker->counts.size(), 1u) << "only the cleared mission's own count was shown";
}

TEST(MissionClearing, DuringTheTutorialPaysButGivesNoResearchPointNorTip) {
  struct Row {
    bool tutorialOver;
    uint32_t clearedBefore;
    bool point, tip;
  };
  const Row rows[] = {{false, 6, false, false}, {true, 3, true, false}, {true, 4, true, true}};
  const char* keys[] = {"build_room", "connect_tiles", "put_scenery", "build_facility", "scenery_grass", "one_stayed",
                        "one_janitor"};
  for (const Row& r : rows) {
    MissionWorld w;
    w.janitor();
    w.cottage();
    w.plant(1, true);
    w.facility("Sauna");
    w.refresh();
    w.app().endTutorial = r.tutorialOver;
    std::string key = keys[r.clearedBefore];
    w.headAt(key);
    Value& tips = w.app().game.slot("Tips").slot("NewOnList");
    while (!tips.empty()) tips.removeAt(0);
    const double rp = w.app().game["totalRP"]["Khusus"].num();
    const int32_t money = w.app().money;
    w.ticker->rest(key);
    w.app().CheckMissions();
    SCOPED_TRACE(key + (r.tutorialOver ? " after the tutorial" : " in the tutorial"));
    ASSERT_TRUE(w.cleared(key));
    EXPECT_EQ(w.app().money - money, serbi().Mission[key]["bonus"].i32());
    EXPECT_DOUBLE_EQ(w.app().game["totalRP"]["Khusus"].num() - rp, r.point ? 1 : 0);
    EXPECT_EQ(w.app().game["Tips"]["NewOnList"].indexOf("clearedMission") >= 0, r.tip);
  }
}

// ---- Hand-over -----------------------------------------------------------------------

TEST(MissionHandOver, RaisesTheBannerAndStartsTheTickerWithTheCountAndReward) {
  MissionWorld w;
  w.plants(5);
  w.refresh();
  w.headAt("x_tree");
  w.ticker->idle();
  w.h.notes->banners.clear();
  w.app().setNextMissions();
  ASSERT_EQ(w.ticker->handed.size(), 1u);
  const auto& h = w.ticker->handed[0];
  EXPECT_EQ(h.key, "x_tree");
  EXPECT_EQ(h.text, "Have 12 plants on your resort ");
  EXPECT_EQ(h.count, 5);
  EXPECT_EQ(h.limit, 12);
  EXPECT_EQ(w.ticker->bonuses, std::vector<std::string>{"$ 1000"});
  EXPECT_EQ(w.h.notes->banners, std::vector<std::string>{"4"});
  EXPECT_TRUE(w.ticker->counts.empty()) << "the hand-over's count goes with the text";

  // A second call finds the mission on the ticker and re-tests it instead.
  w.app().setNextMissions();
  EXPECT_EQ(w.ticker->handed.size(), 1u);
  EXPECT_EQ(w.h.notes->banners.size(), 1u);
}

TEST(MissionHandOver, AMissionAlreadyMetClearsOnlyOnceTheTickerRests) {
  MissionWorld w;
  w.plants(30);
  w.refresh();
  w.headAt("xx_tree");
  w.ticker->idle();
  w.app().setNextMissions();
  ASSERT_EQ(w.ticker->handed.at(0).count, 30);
  // Sliding in: its events and the day's re-test only refresh the counter.
  w.app().CheckMissions("xx_tree", 30);
  w.app().CheckMissions();
  EXPECT_FALSE(w.cleared("xx_tree"));
  // At rest the ticker re-tests it.
  w.ticker->centerFlow = true;
  w.app().CheckMissions();
  EXPECT_TRUE(w.cleared("xx_tree"));
}

TEST(MissionHandOver, ANegativeMoneyCountReachesTheTickerUnchanged) {
  MissionWorld w;
  w.app().money = -350;
  w.headAt("x_money");
  w.ticker->idle();
  w.app().setNextMissions();
  ASSERT_EQ(w.ticker->handed.size(), 1u);
  EXPECT_EQ(w.ticker->handed[0].count, -350);
  EXPECT_EQ(w.ticker->handed[0].limit, 2500);
}

TEST(MissionHandOver, CompleteMissionShowsNinetyThreeOfNinetyFourAndClearsAtItsFirstTest) {
  MissionWorld w;
  w.headAt("complete_mission");
  EXPECT_EQ(w.app().misi_complete, 93u);
  w.ticker->idle();
  w.app().setNextMissions();
  ASSERT_EQ(w.ticker->handed.size(), 1u);
  EXPECT_EQ(w.ticker->handed[0].count, 93);
  EXPECT_EQ(w.ticker->handed[0].limit, 94);
  w.ticker->centerFlow = true;
  w.app().CheckMissions();
  EXPECT_TRUE(w.cleared("complete_mission"));
  EXPECT_EQ(w.app().misi_complete, 94u);
  // After the last one nothing more comes, and every call is ignored.
  w.ticker->idle();
  w.h.notes->banners.clear();
  w.app().setNextMissions();
  w.app().CheckMissions();
  EXPECT_TRUE(w.h.notes->banners.empty());
  EXPECT_EQ(w.ticker->handed.size(), 1u);
}

TEST(MissionHandOver, GolfYardFullUpgradeNamesNoMission) {
  MissionWorld w;
  w.facility("Golf", 3);
  w.headAt("x_poolFullUpgrade");
  w.ticker->rest("x_poolFullUpgrade");
  w.app().CheckMissions("x_golfFullUpgrade");
  EXPECT_TRUE(w.ticker->counts.empty());
  EXPECT_FALSE(MissionRules::knows("x_golfFullUpgrade"));
}

// ---- The day's end -------------------------------------------------------------------

TEST(MissionProfit, OnlyTheDaysEndCanMeetIt) {
  MissionWorld w;
  w.headAt("x_profit");
  w.ticker->rest("x_profit");
  // Re-tests (the ticker's, the new day's) have no gain to test.
  w.app().CheckMissions();
  w.app().reloadDayRecord();
  w.app().CheckMissions("x_profit", 5000);
  EXPECT_FALSE(w.cleared("x_profit")) << "a count is not a gain";
  w.app().checkProfit(999);
  EXPECT_FALSE(w.cleared("x_profit"));
  EXPECT_EQ(w.ticker->counts.back(), 999);
  w.app().checkProfit(1000);
  EXPECT_TRUE(w.cleared("x_profit"));
  EXPECT_FALSE(w.cleared("x_profit2")) << "the next waits for its own turn on the ticker";
}

// ---- Counting --------------------------------------------------------------------------

TEST(MissionCounting, WalkingCountersStopAtTheirTarget) {
  MissionWorld w;
  w.rooms(6, 1, true);
  w.facilities(5, 3);
  for (int i = 0; i < 4; ++i) w.facility("Sauna").today_used = 10;
  for (int i = 0; i < 5; ++i) w.janitor();
  w.plants(4, 8, true);
  MissionRules& r = w.rules();
  EXPECT_EQ(r.hitungBookedRoom(4), 4u);
  EXPECT_EQ(r.hitungBookedRoom(100), 6u);
  EXPECT_EQ(r.countAdaFacilityLevel(3, 2), 2u);
  EXPECT_EQ(r.countTotalCustomer_facility(15), 20u) << "the sum stops once it reaches the target";
  EXPECT_EQ(r.countTotalCustomer_facility(1000), 40u);
  EXPECT_EQ(r.ifAdaJanitorLevel(1, 3), 3u);
  EXPECT_EQ(r.hitungSceneryOnGrass(2), 2u);
  EXPECT_EQ(r.countSubTotalScenery(8, 100), 4u);
}

TEST(MissionCounting, AchievementsCountAndTheCompletionFlagAtFourteen) {
  MissionWorld w;
  Value& acv = w.app().game.slot("ACV");
  int i = 0;
  for (const auto& [key, v] : std::as_const(acv).entries())
    if (key != "completed") acv.set(key, i++ < 14);
  acv.set("completed", false);
  w.app().countTotalAcv();
  EXPECT_EQ(w.app().acv_complete, 14u);
  EXPECT_TRUE(w.app().game["ACV"]["completed"].flag());
  acv.set("acv_credit", false);
  w.app().countTotalAcv();
  EXPECT_EQ(w.app().acv_complete, 13u) << "the completion flag itself is not counted";
  EXPECT_FALSE(w.app().game["ACV"]["completed"].flag());
}

}  // namespace
}  // namespace pq

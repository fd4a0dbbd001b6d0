// The achievement rules at their boundaries, the award steps and their
// order, nested awards, the completed set, the tutorial and the groups.
#include <functional>

#include "test_achievements_fixture.h"

namespace pq::acvtest {
namespace {

// One rule at its boundary: `arrange(app, reach)` sets the state just short
// of the rule (reach false) or just on it (reach true) and returns the value
// the caller would pass.
struct RuleCase {
  // Becomes the last part of the generated test name, so it must be unique in the table and made
  // of letters, digits or underscores.
  const char* name;
  const char* key;
  // Run twice on the same game in the boundary test, first false and then true, so the true call
  // must overwrite whatever the false call left behind.
  std::function<double(Application&, bool reach)> arrange;
};
// googletest finds this through the type's namespace and uses it in failure messages; without it a
// case would print as raw bytes.
void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name << ": " << c.key; }

// Marks the first `facilityKinds` names of the list as built once and writes 0 for the rest, so a
// second call fully replaces the first. The list needs at least 17 names, or 16 and 17 would give
// the same state.
void setKindsBuilt(Application& a, int facilityKinds, bool rooms) {
  Value& sum = a.game.slot("SUM");
  int n = 0;
  for (const std::string& k : kFacilityKinds) sum.set(k, n++ < facilityKinds ? 1 : 0);
  sum.set("Tile", 40);  // tiles are no building kind
  // Without rooms just the cottage count drops to 0, while the lodge stays at 1, so the cottage
  // alone decides the case.
  a.jumlah_cottage = rooms ? 2 : 0;
  a.jumlah_lodge = 1;
}

// Writes the seen flag of each special guest, true for the first n and false for the others, so
// going from 4 to 5 adds exactly one.
void seeSpecialGuests(Application& a, int n) {
  int i = 0;
  for (const std::string& k : kSpecialGuests) a.game.slot("specialVisitor").slot(k).set("pernah", i++ < n);
}

// A rule with several conditions has a row for each one tested: the others are held at a passing
// value while that one moves across its limit. acv_goodResort is tried with shares 49.9 and 50 at
// popularity 17, then with popularity 16.9 and 17 at share 50.
const RuleCase kRules[] = {
    {"CreditAlways", "acv_credit", [](Application&, bool reach) { return reach ? 0.0 : -1.0; }},
    {"GoodResortHappyShare", "acv_goodResort",
     [](Application& a, bool reach) {
       a.popularity_fix = 17;
       return reach ? 50.0 : 49.9;
     }},
    {"GoodResortPopularity", "acv_goodResort",
     [](Application& a, bool reach) {
       a.popularity_fix = reach ? 17 : 16.9;
       return 50.0;
     }},
    {"LoveBeingHereHappyShare", "acv_loveBeingHere",
     [](Application& a, bool reach) {
       a.popularity_fix = 50;
       return reach ? 75.0 : 74.9;
     }},
    {"LoveBeingHerePopularity", "acv_loveBeingHere",
     [](Application& a, bool reach) {
       a.popularity_fix = reach ? 50 : 49.9;
       return 100.0;
     }},
    {"GoodResearchUpgrades", "acv_goodResearch",
     [](Application& a, bool reach) {
       a.count_upgrade_booth = reach ? 10 : 9;
       return 0.0;
     }},
    {"GrowingResortUnlocked", "acv_growingResort", [](Application&, bool reach) { return reach ? 10.0 : 9.0; }},
    {"RookieResortGuests", "acv_rookieResort", [](Application&, bool reach) { return reach ? 10.0 : 9.0; }},
    {"FamousResortSpecialGuests", "acv_famousResort",
     [](Application& a, bool reach) {
       seeSpecialGuests(a, reach ? 5 : 4);
       return 0.0;
     }},
    {"MarvelousResortUnlocked", "acv_marvelousResort", [](Application&, bool reach) { return reach ? 19.0 : 18.0; }},
    {"GrandResortBuildings", "acv_grandResort",
     [](Application& a, bool reach) {
       a.total_booth = reach ? 25 : 24;
       return 0.0;
     }},
    {"AwesomeContractorExpansion", "acv_awesomeContractor",
     [](Application& a, bool reach) {
       a.game.set("EXPAND", reach ? 1 : 0);
       return 0.0;
     }},
    {"ExpertContractorExpansion", "acv_expertContractor",
     [](Application& a, bool reach) {
       // The short side is 1, which is already enough for acv_awesomeContractor, so the two
       // expansion steps are told apart.
       a.game.set("EXPAND", reach ? 2 : 1);
       return 0.0;
     }},
    {"SuperDevKindsBuilt", "acv_superDev",
     [](Application& a, bool reach) {
       a.popularity_fix = 70;
       setKindsBuilt(a, reach ? 17 : 16, true);
       return 0.0;
     }},
    {"SuperDevCottageCounts", "acv_superDev",
     [](Application& a, bool reach) {
       a.popularity_fix = 70;
       // All 17 facility kinds stand in both calls, so the refusal can come from the missing
       // cottages alone.
       setKindsBuilt(a, 17, reach);
       return 0.0;
     }},
    {"SuperDevPopularity", "acv_superDev",
     [](Application& a, bool reach) {
       a.popularity_fix = reach ? 70 : 69.9;
       setKindsBuilt(a, 17, true);
       return 0.0;
     }},
    {"MasterDevPopularity", "acv_masterDev",
     [](Application& a, bool reach) {
       // The prerequisite is written straight into the flags, which pays no bonus and queues no
       // pop-up that would upset the checks on a single award.
       a.game.slot("ACV").set("acv_expertContractor", true);
       a.popularity_fix = reach ? 100 : 99.9;
       return 0.0;
     }},
    {"MasterDevNeedsExpertContractor", "acv_masterDev",
     [](Application& a, bool reach) {
       a.game.slot("ACV").set("acv_expertContractor", reach);
       a.popularity_fix = 100;
       return 0.0;
     }},
    {"GreenBucksMoney", "acv_greenBucks",
     [](Application& a, bool reach) {
       a.money = reach ? 250000 : 249999;
       return 0.0;
     }},
    {"BagOfGoldMoney", "acv_bagOfGold",
     [](Application& a, bool reach) {
       a.game.slot("ACV").set("acv_greenBucks", true);  // its bonus would cross that mark too
       a.money = reach ? 500000 : 499999;
       return 0.0;
     }},
};

class AchievementRule : public AchievementGame, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(AchievementRule, HoldsFromItsBoundaryAndAwardsOnce) {
  const RuleCase& c = GetParam();
  const std::string key = c.key;
  // acv_credit skips the refused half, so the -1.0 in its row is never passed on.
  if (key != "acv_credit") {
    double v = c.arrange(*app, false);
    achievements().CheckAchievements(key, v);
    EXPECT_FALSE(awarded(key)) << "just short of the rule";
    EXPECT_TRUE(rules->only("popup:").empty());
  }
  double v = c.arrange(*app, true);
  // Read after arranging, because the money rows assign the balance themselves and that jump would
  // otherwise count as bonus.
  int32_t before = app->money;
  achievements().CheckAchievements(key, v);
  EXPECT_TRUE(awarded(key)) << "on the boundary";
  // Taken from the catalogue so one check fits all rows. The exact difference also exposes a
  // nested award: acv_greenBucks goes from 250000 to 310000, still below the 500000 mark.
  int32_t bonus = serbi().Achievements.at(key)["bonus"].i32();
  EXPECT_EQ(app->money - before, bonus);
  // Awarded once: a second success changes nothing.
  before = app->money;
  achievements().CheckAchievements(key, v);
  EXPECT_EQ(app->money, before);
  EXPECT_EQ(rules->only("popup:"), std::vector<std::string>{"popup:" + key});
  EXPECT_EQ(achievements().achievements.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Rules, AchievementRule, ::testing::ValuesIn(kRules),
                         [](const ::testing::TestParamInfo<RuleCase>& i) { return std::string(i.param.name); });

TEST_F(AchievementGame, UnknownKeysAndTheCompletedFlagAwardNothing) {
  // 100 is above the share and count limits in the table, so it is the key that must stop the
  // award, not a low value.
  for (const char* key : {"acv_nothing", "completed", ""}) achievements().CheckAchievements(key, 100);
  EXPECT_TRUE(rules->log.empty());
  EXPECT_EQ(app->money, 10000);
  EXPECT_FALSE(awarded("completed"));
}

TEST_F(AchievementGame, AnAwardPaysQueuesItsPopUpThenGivesPointsAndTestsTheMission) {
  achievements().CheckAchievements("acv_credit", 0);
  // Comparing the whole log catches extra steps as well as wrong order. The money missions come
  // before the pop-up because the bonus is paid first, and the nested award test below depends on
  // that order.
  EXPECT_EQ(rules->log, (std::vector<std::string>{"count:1", "mission:x_money", "mission:x_money2",
                                                  "popup:acv_credit", "rp:2", "mission:x_acv"}));
  EXPECT_EQ(app->money, 11500);
  EXPECT_EQ(app->game["MISC"]["Bonus"].num(), 1500) << "counted as the day's bonus";
  // The recorder's hitungTotalRP only logs, so this total has to be raised outside that call.
  EXPECT_EQ(app->game["totalRP"]["Khusus"].num(), 2);
  EXPECT_FALSE(awarded("completed"));
}

TEST_F(AchievementGame, DuringTheTutorialAnAwardPaysButGivesNoPointsThenOrLater) {
  app->endTutorial = false;
  achievements().CheckAchievements("acv_credit", 0);
  EXPECT_TRUE(awarded("acv_credit"));
  EXPECT_EQ(app->money, 11500);
  EXPECT_EQ(rules->only("popup:"), std::vector<std::string>{"popup:acv_credit"});
  EXPECT_TRUE(rules->only("rp:").empty());
  EXPECT_EQ(app->game["totalRP"]["Khusus"].num(), 0);
  // The rule still holds after the tutorial, but the flag is already set, so the repeated call
  // cannot make up the points.
  app->endTutorial = true;
  achievements().CheckAchievements("acv_credit", 0);
  EXPECT_TRUE(rules->only("rp:").empty()) << "no late points";
}

TEST_F(AchievementGame, TheFourteenthAndFifteenthGiveTheirPointsTwiceAndTestTheCompletionMission) {
  // Leaves 13 of the 15 awarded, so acv_credit becomes the fourteenth and sets the completed flag.
  preAwardAllBut({"acv_credit", "acv_grandResort"});
  achievements().CheckAchievements("acv_credit", 0);
  EXPECT_TRUE(awarded("completed"));
  EXPECT_EQ(rules->only("rp:"), (std::vector<std::string>{"rp:2", "rp:2"}));
  EXPECT_EQ(rules->only("mission:"), (std::vector<std::string>{"mission:x_money", "mission:x_money2",
                                                               "mission:x_acv", "mission:complete_acv"}));
  EXPECT_EQ(app->game["totalRP"]["Khusus"].num(), 4);
  // Cleared so that the checks below see the fifteenth award alone.
  rules->log.clear();
  app->total_booth = 25;
  achievements().CheckAchievements("acv_grandResort", 0);
  EXPECT_EQ(rules->only("rp:"), (std::vector<std::string>{"rp:6", "rp:6"}));
  EXPECT_EQ(rules->only("mission:complete_acv").size(), 1u);
}

TEST_F(AchievementGame, CompletingDuringTheTutorialSetsTheFlagWithoutPointsOrMission) {
  preAwardAllBut({"acv_credit", "acv_grandResort"});
  app->endTutorial = false;
  achievements().CheckAchievements("acv_credit", 0);
  EXPECT_TRUE(awarded("completed"));
  EXPECT_TRUE(rules->only("rp:").empty());
  EXPECT_TRUE(rules->only("mission:complete_acv").empty());
}

TEST_F(AchievementGame, ABonusThatCrossesAMoneyMarkAwardsItInsideTheFirstAwardAndItsPopUpComesFirst) {
  // 1000 short of the mark: the 1500 bonus lifts it to 250500, which awards acv_greenBucks, and
  // its 60000 brings 310500, too little for acv_bagOfGold.
  app->setMoney(249000);
  achievements().CheckAchievements("acv_credit", 0);
  EXPECT_TRUE(awarded("acv_greenBucks"));
  EXPECT_EQ(app->money, 249000 + 1500 + 60000);
  EXPECT_EQ(rules->only("popup:"), (std::vector<std::string>{"popup:acv_greenBucks", "popup:acv_credit"}));
  // Stops the test here on a wrong size, since the next lines index into the list.
  ASSERT_EQ(achievements().achievements.size(), 2u);
  EXPECT_EQ(achievements().achievements[0].jenis, "acv_greenBucks");
  EXPECT_EQ(achievements().achievements[1].jenis, "acv_credit");
  // The nested award ran all its steps before the first one went on.
  EXPECT_EQ(rules->only("rp:"), (std::vector<std::string>{"rp:10", "rp:2"}));
}

TEST_F(AchievementGame, AnAwardWhoseBonusAwardsTheFourteenthAlsoGivesItsPointsTwice) {
  // Starts from 12. acv_credit is the thirteenth and its bonus brings acv_greenBucks as the
  // fourteenth, which doubles its 10 points. When the outer award goes on, the count already reads
  // 14, so its 2 points double too. acv_bagOfGold stays out of reach at 310500.
  preAwardAllBut({"acv_credit", "acv_greenBucks", "acv_bagOfGold"});
  app->setMoney(249000);
  achievements().CheckAchievements("acv_credit", 0);
  EXPECT_TRUE(awarded("completed"));
  EXPECT_EQ(app->acv_complete, 14u);
  EXPECT_EQ(rules->only("rp:"), (std::vector<std::string>{"rp:10", "rp:10", "rp:2", "rp:2"}));
  EXPECT_EQ(rules->only("mission:complete_acv").size(), 2u);
}

TEST_F(AchievementGame, TheHappyShareCountsBothListsAndNeedsOneHappyGuest) {
  // Enough popularity for both mood achievements, so the share alone decides between them.
  app->popularity_fix = 60;
  guestsInside("visitors_insideResort", 3, 1);
  guestsInside("visitorsSpecial_insideResort", 0, 2);
  EXPECT_DOUBLE_EQ(achievements().happyPercent(), 50);
  achievements().CheckAchievements_spc("mood_visitor", -1);
  EXPECT_TRUE(awarded("acv_goodResort")) << "3 of 6 happy";
  EXPECT_FALSE(awarded("acv_loveBeingHere"));
  // Adds to the guests already listed: 3 + 6 happy out of 6 + 6 gives 75.
  guestsInside("visitorsSpecial_insideResort", 6, 0);
  EXPECT_DOUBLE_EQ(achievements().happyPercent(), 75);
  achievements().CheckAchievements_spc("mood_visitor", -1);
  EXPECT_TRUE(awarded("acv_loveBeingHere")) << "9 of 12 happy";
}

TEST_F(AchievementGame, NoGuestOrNoHappyGuestGivesNoMoodAchievement) {
  app->popularity_fix = 100;
  // With no guests at all the share has nothing to divide by, and the call must still end without
  // an award.
  achievements().CheckAchievements_spc("mood_visitor", -1);
  guestsInside("visitors_insideResort", 0, 3);
  EXPECT_DOUBLE_EQ(achievements().happyPercent(), 0);
  achievements().CheckAchievements_spc("mood_visitor", -1);
  EXPECT_FALSE(awarded("acv_goodResort"));
  EXPECT_TRUE(rules->log.empty());
}

TEST_F(AchievementGame, TheUnlockedGroupCountsKindsWhenNotGivenACount) {
  rules->unlockedKinds = 10;
  achievements().CheckAchievements_spc("unlocked_booth", -1);
  EXPECT_TRUE(awarded("acv_growingResort"));
  EXPECT_FALSE(awarded("acv_marvelousResort"));
  // The recorder still reports 10 kinds, so reaching 19 proves the argument is used.
  // acv_growingResort is already awarded and gets no second pop-up.
  achievements().CheckAchievements_spc("unlocked_booth", 19);
  EXPECT_TRUE(awarded("acv_marvelousResort")) << "the count given wins";
  EXPECT_EQ(rules->only("popup:"),
            (std::vector<std::string>{"popup:acv_growingResort", "popup:acv_marvelousResort"}));
}

// The last achievement left, of either group, can still be earned once the
// set counts as completed.
struct LastCase {
  const char* name;
  const char* key;
  // Group name handed to CheckAchievements_spc, which must find the one member still open.
  const char* group;
};
void PrintTo(const LastCase& c, std::ostream* os) { *os << c.name << ": " << c.key << " in " << c.group; }

// Both members of each group take a turn as the last one, so an awarded partner may not close the
// group.
const LastCase kLast[] = {
    {"GoodResort", "acv_goodResort", "mood_visitor"},
    {"LoveBeingHere", "acv_loveBeingHere", "mood_visitor"},
    {"GrowingResort", "acv_growingResort", "unlocked_booth"},
    {"MarvelousResort", "acv_marvelousResort", "unlocked_booth"},
};

class LastAchievement : public AchievementGame, public ::testing::WithParamInterface<LastCase> {};

TEST_P(LastAchievement, IsStillAwardedByItsGroupOnceTheSetIsCompleted) {
  const LastCase& c = GetParam();
  preAwardAllBut({c.key});
  // Set by hand because preAwardAllBut leaves this flag out. The recorder does not count it
  // either, so the total goes from 14 to 15.
  app->game.slot("ACV").set("completed", true);
  app->popularity_fix = 100;
  // Guests and unlocked kinds are both prepared, so the same body serves either group: 4 of 4
  // happy, and 19 kinds.
  guestsInside("visitors_insideResort", 4, 0);
  rules->unlockedKinds = 19;
  achievements().CheckAchievements_spc(c.group, -1);
  EXPECT_TRUE(awarded(c.key));
  EXPECT_EQ(app->acv_complete, 15u);
  EXPECT_EQ(rules->only("rp:").size(), 2u) << "the fifteenth gives its points twice";
}

INSTANTIATE_TEST_SUITE_P(Groups, LastAchievement, ::testing::ValuesIn(kLast),
                         [](const ::testing::TestParamInfo<LastCase>& i) { return std::string(i.param.name); });

TEST_F(AchievementGame, AGroupWithBothAchievementsAwardedTestsNothing) {
  // Only these four are awarded, so the set is far from completed and it is the group's own flags
  // that stop the test. preAward also empties the log, which makes the final check cover just the
  // two group calls.
  preAward({"acv_goodResort", "acv_loveBeingHere", "acv_growingResort", "acv_marvelousResort"});
  app->popularity_fix = 100;
  guestsInside("visitors_insideResort", 4, 0);
  rules->unlockedKinds = 19;
  achievements().CheckAchievements_spc("mood_visitor", -1);
  achievements().CheckAchievements_spc("unlocked_booth", -1);
  EXPECT_TRUE(rules->log.empty());
}

}  // namespace
}  // namespace pq::acvtest

// Research points and stars on a game object with the new-game state and
// recording bars, toolbar, banners and notice: the star reached by a gain,
// what each star brings and pays, the plant unlocks by star and percent,
// gains across thresholds, loads, first-time points and trash points.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/app_research.h"
#include "app/application.h"
#include "app_harness.h"
#include "pack/catalogue.h"

namespace pq {
namespace {

using apptest::TempFolder;

// Everything the rules announce, in order, in one log.
using Log = std::vector<std::string>;

struct Nav1 : Navigator1Api {
  std::map<std::string, std::string> texts;
  // Start at -1, a value the bar does not take in these tests, so an expected 0 proves that
  // updateRP() was called.
  double width = -1, percent = -1;
  void setText(const std::string& field, const std::string& text) override { texts[field] = text; }
  void updateRP(double w, double p) override { width = w, percent = p; }
};

struct Nav2 : Navigator2Api {
  // Set by the fixture's reset() before the object is attached; the recorders share one list,
  // which is what lets a test compare the order of icons, banners and notices.
  Log* log = nullptr;
  void tampilkanNewIcon(const std::string& category, const std::string& kind) override {
    // The kind is left out with its colon when empty: "icon Extra" against "icon Scenery:PLANT_5".
    log->push_back("icon " + category + (kind.empty() ? "" : ":" + kind));
  }
};

struct Banners : NotificationQueue {
  Log* log = nullptr;
  void createNotif(int kind, bool, const Value&, const std::string& a, const std::string& b) override {
    log->push_back("banner " + std::to_string(kind) + ":" + a + (b.empty() ? "" : ":" + b));
  }
};

struct Notice : UplevelDApi {
  Log* log = nullptr;
  void showing(uint32_t level, Application* m, uint32_t money, uint32_t points) override {
    log->push_back("notice " + std::to_string(level) + " $" + std::to_string(money) + " RP" + std::to_string(points));
    // The line is logged first and then the real showing() runs, so whatever that sets off is
    // logged after its notice.
    UplevelDApi::showing(level, m, money, points);
  }
};

// The real research rules; missions and achievements only recorded.
struct Rules : ProgressionRules {
  // Bound to one game object by reference, so each new Application needs new Rules.
  explicit Rules(Application& a) : research(a), app(a) {}
  ResearchRules research;
  Application& app;
  Log* log = nullptr;
  std::vector<std::string> missions;
  void hitungTotalRP(bool full, uint32_t n) override { research.hitungTotalRP(full, n); }
  void updateStars(bool force) override { research.updateStars(force); }
  void updateRP() override { research.updateRP(); }
  void unlockedPlant(const std::string& key) override { research.unlockedPlant(key); }
  void CheckMissions(const std::string& key, double value, double) override {
    // Every key goes into missions, but just x_unlocked into the log; the others would otherwise
    // turn up in tests that compare the whole log.
    missions.push_back(key);
    if (key == "x_unlocked") log->push_back("mission x_unlocked " + Value(value).str());
  }
  void CheckAchievements_spc(const std::string& key, double value) override {
    log->push_back("achievement " + key + " " + Value(value).str());
  }
  // UNLOCKED mixes booths with plants and expansions, so a key counts if the Booth data knows it
  // and its flag is on. An entry present but set to false adds nothing.
  uint32_t countUnlockedBooth() override {
    uint32_t n = 0;
    for (const auto& [k, v] : app.game["UNLOCKED"].entries())
      if (serbi().dataOb["Booth"].has(k) && v.flag()) ++n;
    return n;
  }
};

class Research : public ::testing::Test {
 protected:
  Research() { reset(); }

  // A fresh game object with the new-game state and the recorders.
  void reset() {
    log.clear();
    // Set before the game object is made, so loading and saving stay within this test's own
    // folder.
    Store::setFolder(folder.path());
    app = std::make_shared<Application>();
    app->loadDataGame(false);
    app->endTutorial = true;
    nav1 = std::make_shared<Nav1>();
    nav2 = std::make_shared<Nav2>();
    banners = std::make_shared<Banners>();
    notice = std::make_shared<Notice>();
    rules = std::make_shared<Rules>(*app);
    // The log pointers are filled in before the recorders are attached, as they write through them
    // without a check.
    nav2->log = banners->log = notice->log = rules->log = &log;
    app->navigator1 = nav1;
    app->navigator2 = nav2;
    app->notifications = banners;
    app->uplevelD = notice;
    app->progression = rules;
  }

  // A game as saved: these research points (all as special points) at this
  // star, then the start of the game screen's full recount.
  void load(uint32_t points, uint32_t savedStar) {
    // Points, then star, then the recount: the recount compares the star held with the points, so
    // both must be in place. Stars the points reach beyond savedStar are paid here, and a test
    // that wants a quiet start chooses matching values.
    app->game.slot("totalRP").set("Khusus", points);
    app->star = savedStar;
    app->hitungTotalRP(true);
  }
  // A plant unlocked during a test pays a point and writes its own lines. Granting them all
  // beforehand keeps totals and logs down to what the test is about.
  void unlockAllPlants() {
    for (int i = 4; i <= 8; ++i) unlock("PLANT_" + std::to_string(i));
  }
  void unlock(const std::string& key, bool on = true) { app->game.slot("UNLOCKED").set(key, on); }
  bool unlocked(const std::string& key) const { return app->game["UNLOCKED"][key].flag(); }
  bool isNew(const std::string& key) const { return app->game["UNLOCKED_new"][key].flag(); }
  // A gain of special points, as every gain site books it.
  void gain(uint32_t points) {
    Value& total = app->game.slot("totalRP");
    // The counter is raised before the recalculation, which is told the size of the gain; the
    // total in RP and the counters have to agree afterwards.
    total.set("Khusus", std::as_const(total)["Khusus"].num() + points);
    app->hitungTotalRP(false, points);
  }
  double bonusToday() const { return app->game["MISC"]["Bonus"].num(); }
  bool logged(const std::string& line) const { return std::find(log.begin(), log.end(), line) != log.end(); }
  int countStarting(const std::string& prefix) const {
    int n = 0;
    // rfind with position 0 can match nowhere but at the start, so this is a test for the prefix;
    // the result adds 0 or 1.
    for (const std::string& l : log) n += l.rfind(prefix, 0) == 0;
    return n;
  }

  // Declared first and so destroyed last, after the game object that may still use the folder.
  TempFolder folder;
  std::shared_ptr<Application> app;
  std::shared_ptr<Nav1> nav1;
  std::shared_ptr<Nav2> nav2;
  std::shared_ptr<Banners> banners;
  std::shared_ptr<Notice> notice;
  std::shared_ptr<Rules> rules;
  Log log;
};

// Follows one point through the whole chain: the star, its upgrade, the notice, a plant unlocked
// by the new star and its point, and the bonus, with the log fixing the order.
TEST_F(Research, FortyNineToFiftyReachesStarOneWithItsUpgradeNoticePlantAndBonus) {
  // At 49 of 50 this plant is past its half mark. Left locked, it would unlock during the load,
  // and its point would already bring star 1.
  unlock("PLANT_4");
  load(49, 0);
  ASSERT_EQ(app->star, 0u);
  ASSERT_TRUE(log.empty());
  int32_t money = app->money;

  // The gain of a first-time action.
  EXPECT_TRUE(app->giveFirstPoint("click_tips"));

  EXPECT_EQ(app->star, 1u);
  EXPECT_EQ(app->batasRP, 170u);
  // The upgrade of star 1 is flagged new with its banner, then the notice
  // with star 1's amounts, then the plant that 29.4 % unlocks, with its point.
  Log expected = {"icon Extra",       "banner 3:treadmill",         "notice 1 $500 RP5",
                  "icon Scenery:PLANT_5", "banner 2:Scenery:PLANT_5"};
  EXPECT_EQ(log, expected);
  EXPECT_TRUE(isNew("Extra"));
  EXPECT_TRUE(isNew("treadmill"));
  EXPECT_TRUE(unlocked("PLANT_5") && isNew("PLANT_5"));
  // 50 of 170 is 29.4 %, well short of the 75 % this plant needs at star 1.
  EXPECT_FALSE(unlocked("PLANT_6"));
  // Then the bonus: 500 money as today's bonus and 5 points; 50 + 1 + 5.
  EXPECT_EQ(app->money, money + 500);
  EXPECT_EQ(bonusToday(), 500);
  EXPECT_EQ(app->RP, 56u);
  EXPECT_EQ(app->game["totalRP"]["Khusus"].num(), 56);
  EXPECT_EQ(nav1->texts["star_t"], "1");
  EXPECT_EQ(nav1->texts["researchPoint_t"], "56/170");
  // 56 / 170 is 32.94 %, shown with one decimal. The bar's width below is taken from the unrounded
  // ratio, with 70 as its full length.
  EXPECT_DOUBLE_EQ(nav1->percent, 32.9);
  EXPECT_NEAR(nav1->width, 56.0 / 170 * 70, 1e-9);
  EXPECT_EQ(checkStarMatchesPoints(*app), "");
}

// RP equal to each threshold reaches its star, which pays its own amounts.
struct StarCase {
  // nextTarget is the threshold of the following star; star 11 has none after it and keeps its own
  // 14000.
  uint32_t star, threshold, money, points, nextTarget;
};
void PrintTo(const StarCase& c, std::ostream* os) {
  *os << "star " << c.star << ": threshold " << c.threshold << ", money " << c.money << ", points " << c.points
      << ", next " << c.nextTarget;
}

class StarThresholds : public Research, public ::testing::WithParamInterface<StarCase> {};

TEST_P(StarThresholds, ReachedExactlyAtItsThresholdAndPaysItsAmounts) {
  const StarCase c = GetParam();
  unlockAllPlants();
  // The extras that stars bring are granted in advance, so nothing but the star's own upgrade,
  // money and points is left to happen.
  unlock("Lodge");
  unlock("Expand1");
  unlock("Expand2");
  // One point short, with the star below: star 5 starts from 1089 points at star 4, and nothing
  // may be paid by the load.
  load(c.threshold - 1, c.star - 1);
  ASSERT_EQ(app->star, c.star - 1);
  ASSERT_EQ(countStarting("notice"), 0);
  int32_t money = app->money;

  gain(1);

  EXPECT_EQ(app->star, c.star);
  std::string shown = "notice " + std::to_string(c.star) + " $" + std::to_string(c.money) + " RP" +
                      std::to_string(c.points);
  EXPECT_TRUE(logged(shown)) << shown;
  EXPECT_EQ(countStarting("notice"), 1);
  EXPECT_EQ(app->money, money + static_cast<int32_t>(c.money));
  // The star's own points come on top of the threshold: for star 5, 1090 + 40 = 1130. No star pays
  // enough to reach the next one, so exactly one notice is right.
  EXPECT_EQ(app->RP, c.threshold + c.points);
  EXPECT_EQ(app->batasRP, c.nextTarget);
  EXPECT_EQ(nav1->texts["researchPoint_t"], std::to_string(app->RP) + "/" + std::to_string(c.nextTarget));
  // Every star below 11 flags its first upgrade with one banner.
  EXPECT_EQ(countStarting("banner 3:"), c.star < 11 ? 1 : 0);
  EXPECT_EQ(checkStarMatchesPoints(*app), "");
}

// In each row the last number is the threshold of the row after it; a changed threshold has to be
// changed in both places.
INSTANTIATE_TEST_SUITE_P(EachStar, StarThresholds,
                         ::testing::Values(StarCase{1, 50, 500, 5, 170}, StarCase{2, 170, 700, 10, 340},
                                           StarCase{3, 340, 1200, 15, 630}, StarCase{4, 630, 1900, 25, 1090},
                                           StarCase{5, 1090, 3100, 40, 1500}, StarCase{6, 1500, 5000, 60, 2250},
                                           StarCase{7, 2250, 8100, 100, 3500}, StarCase{8, 3500, 13100, 175, 6500},
                                           StarCase{9, 6500, 21200, 300, 10000},
                                           StarCase{10, 10000, 34300, 500, 14000},
                                           StarCase{11, 14000, 55500, 750, 14000}),
                         [](const auto& info) { return "star" + std::to_string(info.param.star); });

TEST_F(Research, StarElevenFillsTheBarWhileTheTextCountsOnAndOffersNothing) {
  unlockAllPlants();
  load(13999, 10);
  log.clear();
  gain(1);
  EXPECT_EQ(app->star, 11u);
  EXPECT_EQ(app->batasRP, 14000u);
  // 14000 + 750 gives 14750. The text goes past the target, but the bar is held at its full 70,
  // where the plain ratio would give 73.75.
  EXPECT_EQ(nav1->texts["researchPoint_t"], "14750/14000");
  EXPECT_DOUBLE_EQ(nav1->width, 70);
  EXPECT_DOUBLE_EQ(nav1->percent, 100);
  EXPECT_EQ(app->RP_persenFix, 100);
  Log expected = {"notice 11 $55500 RP750"};
  EXPECT_EQ(log, expected);
}

// Checks the full order at a star with several gifts: lodge, expansion, upgrades, notice. Both
// upgrades raise an icon, but just the first gets a banner.
TEST_F(Research, StarFiveUnlocksTheLodgeAndTheFirstExpansionWithTheirBadgesBannersAndTip) {
  unlockAllPlants();
  load(1089, 4);
  log.clear();
  gain(1);
  ASSERT_EQ(app->star, 5u);
  EXPECT_TRUE(unlocked("Lodge") && isNew("Lodge"));
  EXPECT_TRUE(unlocked("Expand1") && isNew("Expand1"));
  EXPECT_TRUE(isNew("palm") && isNew("towel") && isNew("Extra"));
  EXPECT_TRUE(app->game["Tips"]["listing"]["expandResort"]["new_tips"].flag());
  EXPECT_TRUE(app->game["Tips"]["listing"]["extraUpgrade"]["new_tips"].flag());
  // The unlocked kinds counted: cottage, sauna, ice cream and now the lodge.
  Log expected = {"icon Room:Lodge",         "banner 2:Room:Lodge",          "mission x_unlocked 4",
                  "achievement unlocked_booth 4", "icon Expand:Expand1", "banner 2:Expand:Expand1",
                  "icon Extra",              "banner 3:palm",                "icon Extra",
                  "notice 5 $3100 RP40"};
  EXPECT_EQ(log, expected);
}

// With the lodge already owned, its icon, banner and mission count must stay away, while the
// expansion of the same star is still announced.
TEST_F(Research, AnUnlockAlreadyGrantedIsSkippedWithoutAnnouncement) {
  unlockAllPlants();
  unlock("Lodge");
  load(1089, 4);
  log.clear();
  gain(1);
  ASSERT_EQ(app->star, 5u);
  EXPECT_EQ(countStarting("icon Room"), 0);
  EXPECT_EQ(countStarting("banner 2:Room"), 0);
  EXPECT_EQ(countStarting("mission x_unlocked"), 0);
  EXPECT_TRUE(logged("banner 2:Expand:Expand1"));
}

// Star 8 unlocks the second expansion in both rounds. What depends on the first purchase is the
// new flag, the icon and the banner.
TEST_F(Research, TheSecondExpansionIsAnnouncedOnlyOnceTheFirstIsBought) {
  for (int bought : {0, 1}) {
    SCOPED_TRACE(bought);
    reset();
    unlockAllPlants();
    app->game.set("EXPAND", bought);
    // Both flags are put to false by hand, so a true one below can come from nothing but the star
    // reached.
    app->game.slot("UNLOCKED_new").set("Expand2", false);
    unlock("Expand2", false);
    load(3499, 7);
    gain(1);
    ASSERT_EQ(app->star, 8u);
    EXPECT_TRUE(unlocked("Expand2"));
    EXPECT_EQ(isNew("Expand2"), bought == 1);
    EXPECT_EQ(logged("banner 2:Expand:Expand2"), bought == 1);
    EXPECT_EQ(logged("icon Expand:Expand2"), bought == 1);
  }
}

// The plants of stars and percents: (star held, points, plant, unlocked).
struct PlantCase {
  const char* name;
  uint32_t star, points;
  const char* plant;
  bool unlocks;
};
void PrintTo(const PlantCase& c, std::ostream* os) {
  *os << c.name << ": star " << c.star << ", points " << c.points << " -> " << c.plant
      << (c.unlocks ? " unlocks" : " stays locked");
}

class PlantUnlocks : public Research, public ::testing::WithParamInterface<PlantCase> {};

TEST_P(PlantUnlocks, ByStarAndPercent) {
  const PlantCase c = GetParam();
  // All plants are granted and the one under test is locked again, so any point or banner seen
  // belongs to it.
  unlockAllPlants();
  unlock(c.plant, false);
  load(c.points, c.star);
  // The points of every case lie within the range of its star, so the load must not move the star
  // and the unlock is judged by percent alone.
  ASSERT_EQ(app->star, c.star);
  EXPECT_EQ(unlocked(c.plant), c.unlocks);
  EXPECT_EQ(isNew(c.plant), c.unlocks);
  EXPECT_EQ(logged(std::string("banner 2:Scenery:") + c.plant), c.unlocks);
  // The unlock's own point.
  EXPECT_EQ(app->RP, c.points + (c.unlocks ? 1 : 0));
  // The unlock's point has to be booked in the counter as well as in RP, or the next full recount
  // would lose it.
  EXPECT_EQ(app->game["totalRP"]["Khusus"].num(), app->RP);
}

// The percent is taken of the current target: 127 of 170 is 74.7 % and stays locked, 128 is 75.3 %
// and unlocks. At star 2, 171 of 340 is just 50.3 %, yet the plant unlocks because its own star
// has passed.
INSTANTIATE_TEST_SUITE_P(
    Plants, PlantUnlocks,
    ::testing::Values(PlantCase{"bamboo_below_half", 0, 24, "PLANT_4", false},
                      PlantCase{"bamboo_at_half", 0, 25, "PLANT_4", true},
                      PlantCase{"cedar1_at_star_one", 1, 50, "PLANT_5", true},
                      PlantCase{"cedar1_not_at_star_zero", 0, 49, "PLANT_5", false},
                      PlantCase{"cedar2_below_75", 1, 127, "PLANT_6", false},
                      PlantCase{"cedar2_at_75_2", 1, 128, "PLANT_6", true},
                      PlantCase{"palm_at_star_two", 2, 170, "PLANT_7", true},
                      PlantCase{"maple_not_at_star_two", 2, 339, "PLANT_8", false},
                      PlantCase{"maple_at_star_three", 3, 340, "PLANT_8", true},
                      // A later star has passed the mark of a plant's own star.
                      PlantCase{"cedar2_at_star_two_below_75", 2, 171, "PLANT_6", true},
                      PlantCase{"bamboo_at_star_one_below_half", 1, 60, "PLANT_4", true}),
    [](const auto& info) { return std::string(info.param.name); });

// 160 + 200 = 360 passes both 170 and 340. Star 2 is announced and paid in full before star 3
// begins, and the 25 points they add leave 385, short of 630.
TEST_F(Research, AGainAcrossTwoThresholdsBringsBothStarsInTurn) {
  unlockAllPlants();
  load(160, 1);
  log.clear();
  int32_t money = app->money;
  gain(200);
  EXPECT_EQ(app->star, 3u);
  EXPECT_EQ(app->batasRP, 630u);
  Log expected = {"icon Extra", "banner 3:leaf",      "notice 2 $700 RP10", "icon Extra",
                  "banner 3:wallpaper", "icon Extra", "notice 3 $1200 RP15"};
  EXPECT_EQ(log, expected);
  EXPECT_TRUE(isNew("leaf") && isNew("wallpaper") && isNew("heater"));
  EXPECT_EQ(app->money, money + 700 + 1200);
  EXPECT_EQ(app->RP, 360u + 10 + 15);
  EXPECT_EQ(checkStarMatchesPoints(*app), "");
}

// Loads five saves whose star is at, below or above what their points give; each star newly
// reached is announced and paid once.
TEST_F(Research, ALoadedGameBringsOnlyTheStarsItHasNotReachedYet) {
  struct Case {
    const char* name;
    uint32_t points, savedStar, star;
    int notices;
    int32_t bonus;
  };
  for (Case c : {Case{"same_star", 200, 2, 2, 0, 0}, Case{"same_star_eleven", 15000, 11, 11, 0, 0},
                 Case{"one_star_on", 200, 1, 2, 1, 700},
                 // Stars 5 and 6 in turn: the lodge of star 5 is not lost.
                 Case{"two_stars_on", 1500, 4, 6, 2, 3100 + 5000},
                 // A saved star above its points (a damaged save): the star
                 // follows the points and nothing is paid again.
                 Case{"star_above_points", 100, 5, 1, 0, 0}}) {
    SCOPED_TRACE(c.name);
    reset();
    unlockAllPlants();
    // Read before the load, since the recount in load() is what pays the bonus.
    int32_t money = app->money;
    load(c.points, c.savedStar);
    EXPECT_EQ(app->star, c.star);
    EXPECT_EQ(countStarting("notice"), c.notices);
    EXPECT_EQ(app->money, money + c.bonus);
    EXPECT_EQ(bonusToday(), c.bonus);
    EXPECT_EQ(nav1->texts["star_t"], std::to_string(c.star));
    // level_ is indexed by the star held and gives the target after it: star 2 gives 340. Star 11
    // has no further target, so its 14000 is written out.
    EXPECT_EQ(app->batasRP, static_cast<uint32_t>(c.star < 11 ? serbi().ResearchPoint["level_"][c.star].num() : 14000));
    if (c.star == 6) {
      EXPECT_TRUE(unlocked("Lodge"));
    }
    EXPECT_EQ(checkStarMatchesPoints(*app), "");
  }
}

// With no points the bar must still be set, to 0 of 50, and no plant, star or notice may be
// announced.
TEST_F(Research, ANewGameStartsAtStarZeroWithAnEmptyBar) {
  app->hitungTotalRP(true);
  EXPECT_EQ(app->star, 0u);
  EXPECT_EQ(app->batasRP, 50u);
  EXPECT_EQ(nav1->texts["star_t"], "0");
  EXPECT_EQ(nav1->texts["researchPoint_t"], "0/50");
  EXPECT_DOUBLE_EQ(nav1->width, 0);
  EXPECT_DOUBLE_EQ(nav1->percent, 0);
  EXPECT_TRUE(log.empty());
}

TEST_F(Research, AFirstTimeActionPaysOnceAndEachCleanedPileOnePoint) {
  load(0, 0);
  EXPECT_TRUE(app->giveFirstPoint("rotate_a_booth"));
  // The second try is refused and adds nothing, which is why the total below is 2 after three
  // calls.
  EXPECT_FALSE(app->giveFirstPoint("rotate_a_booth"));
  EXPECT_TRUE(app->giveFirstPoint("click_legend"));
  EXPECT_EQ(app->game["RP_khusus"]["rotate_a_booth"].num(), 1);
  EXPECT_EQ(app->game["totalRP"]["Khusus"].num(), 2);
  EXPECT_EQ(app->RP, 2u);

  // Drops what the first-time actions reported, so the counts below are those of the two piles.
  rules->missions.clear();
  app->Janitor_addRPTiapCleanSampah(1);
  app->Janitor_addRPTiapCleanSampah(1);
  // Trash points have a counter of their own beside the special one: 2 and 2 make the 4 in RP.
  EXPECT_EQ(app->game["totalRP"]["Janitor"].num(), 2);
  EXPECT_EQ(app->game["MISC"]["SampahDay"].num(), 2);
  EXPECT_EQ(app->RP, 4u);
  // Each pile reports to both missions, so two piles give two entries of either key.
  EXPECT_EQ(std::count(rules->missions.begin(), rules->missions.end(), "x_trash"), 2);
  EXPECT_EQ(std::count(rules->missions.begin(), rules->missions.end(), "x_trash2"), 2);
  EXPECT_EQ(checkStarMatchesPoints(*app), "");
}

TEST_F(Research, TheSoakCheckNamesAStarOrTotalThatDoesNotMatch) {
  // The plants are locked here, so the load also pays their unlock points; the check must hold
  // with those included.
  load(200, 2);
  ASSERT_EQ(checkStarMatchesPoints(*app), "");
  app->star = 3;
  EXPECT_NE(checkStarMatchesPoints(*app).find("star"), std::string::npos);
  // The right star is put back first, so that the total is the one thing wrong in the next check.
  app->star = 2;
  app->RP += 1;  // a gain not booked in any counter
  EXPECT_NE(checkStarMatchesPoints(*app).find("totalRP"), std::string::npos);
}

}  // namespace
}  // namespace pq

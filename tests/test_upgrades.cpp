// Resort upgrades and land expansions as the game applies them: the kind
// each upgrade unlocks, the other popularity of the mood upgrades, the
// gardening recount, the expansion purchase at its price and the second
// expansion marked new.
#include <ostream>
#include <string>

#include "pack/catalogue.h"
#include "popularity_fixture.h"

namespace pq::poptest {
namespace {

// ---- Every upgrade ----------------------------------------------------------------

struct UpgradeCase {
  // Names both the EXTRA flag and the upgrade passed on. It is also the test's suffix, so each
  // must be unique and hold just letters, digits and underscores.
  const char* key;
  // The key under UNLOCKED. Joined to the category it gives the badge, as in Facility/Gym.
  const char* kind;
  const char* category;
  double other;  // added to the other popularity
};
// Google Test finds this overload by the argument's namespace and prints the key on a failure
// instead of the struct's bytes.
void PrintTo(const UpgradeCase& c, std::ostream* os) { *os << c.key; }

class Upgrade : public ::testing::TestWithParam<UpgradeCase> {
 protected:
  apptest::TempFolder folder;
};

// As the shop buys it: the flag is set, then the upgrade applied.
void buy(PopularityGame& g, const std::string& key) {
  // slot makes a missing EXTRA as null and set turns it into a record, so the first purchase needs
  // no preparation.
  g.app().game.slot("EXTRA").set(key, true);
  g.app().acceptPurchaseToGame(key);
}

TEST_P(Upgrade, UnlocksItsKindAndAddsItsPopularity) {
  const UpgradeCase& c = GetParam();
  PopularityGame g(folder.path());
  ASSERT_FALSE(g.game()["UNLOCKED"][c.kind].flag());
  // Drops the checks recorded while the game was set up, so those seen later come from the
  // purchase.
  g.progress->checks.clear();
  buy(g, c.key);
  EXPECT_TRUE(g.game()["UNLOCKED"][c.kind].flag());
  EXPECT_TRUE(g.game()["UNLOCKED_new"][c.category].flag());
  EXPECT_EQ(g.badges->shown, std::vector<std::string>{std::string(c.category) + "/" + c.kind});
  EXPECT_EQ(g.h.notes->banners, std::vector<std::string>{std::string("2:") + c.category});
  EXPECT_TRUE(g.progress->checked("mission:x_unlocked"));
  EXPECT_TRUE(g.progress->checked("achievement:unlocked_booth"));
  EXPECT_TRUE(g.progress->checked("mission:all_extraUpgrade"));
  EXPECT_NEAR(g.pop("Lain"), c.other, 1e-9);
  EXPECT_NEAR(g.app().popularity, c.other, 1e-9);
}

// Each key names its test, as in Shop/Upgrade.UnlocksItsKindAndAddsItsPopularity/heater. The four
// amounts that are not zero, 0.75 + 0.75 + 0.5 + 1, add up to the 3 expected of the mood upgrades
// together.
INSTANTIATE_TEST_SUITE_P(
    Shop, Upgrade,
    ::testing::Values(UpgradeCase{"treadmill", "Gym", "Facility", 0}, UpgradeCase{"leaf", "Bar", "Facility", 0},
                      UpgradeCase{"wallpaper", "Hotdog", "Facility", 0},
                      UpgradeCase{"heater", "Jacuzi", "Facility", 0.75}, UpgradeCase{"sauce", "Taco", "Facility", 0},
                      UpgradeCase{"wine", "Arcade", "Facility", 0}, UpgradeCase{"palm", "IndiaResto", "Facility", 0},
                      UpgradeCase{"towel", "Spa", "Facility", 0.75}, UpgradeCase{"meat", "Giftshop", "Facility", 0},
                      UpgradeCase{"bamboo", "JapanResto", "Facility", 0},
                      UpgradeCase{"aid", "Medical", "Facility", 0.5},
                      UpgradeCase{"uniform", "BaratResto", "Facility", 0},
                      UpgradeCase{"irrigation", "Minimarket", "Facility", 0},
                      UpgradeCase{"wifi", "Pool", "Facility", 1}, UpgradeCase{"gardening", "Golf", "Facility", 0}),
    [](const auto& info) { return std::string(info.param.key); });

using ResortUpgrades = PopularityTest;

TEST_F(ResortUpgrades, AKindAlreadyUnlockedIsNotAnnouncedAgain) {
  // With the kind unlocked beforehand the purchase skips the badge, banner, new mark and unlock
  // mission, yet still adds its popularity and checks the mission for all upgrades.
  app().game.slot("UNLOCKED").set("Jacuzi", true);
  g.progress->checks.clear();
  buy(g, "heater");
  EXPECT_TRUE(g.badges->shown.empty());
  EXPECT_TRUE(g.h.notes->banners.empty());
  EXPECT_FALSE(g.game()["UNLOCKED_new"]["Facility"].flag());
  EXPECT_FALSE(g.progress->checked("mission:x_unlocked"));
  EXPECT_TRUE(g.progress->checked("mission:all_extraUpgrade"));
  EXPECT_NEAR(g.pop("Lain"), 0.75, 1e-9);
}

TEST_F(ResortUpgrades, AnUnknownUpgradeIsReportedAndChangesNothing) {
  apptest::loggedProblems().clear();
  // Kept as text because a copied Value shares its records and would change along with the game.
  const std::string before = app().game["UNLOCKED"].toJson();
  // Called directly, not through buy, so that no EXTRA flag is set for an upgrade that does not
  // exist.
  app().acceptPurchaseToGame("golden_towel");
  ASSERT_EQ(apptest::loggedProblems().size(), 1u);
  EXPECT_NE(apptest::loggedProblems()[0].find("golden_towel"), std::string::npos);
  EXPECT_EQ(app().game["UNLOCKED"].toJson(), before);
  EXPECT_EQ(app().popularity, 0);
}

TEST_F(ResortUpgrades, MoodUpgradesTogetherAddThreeAndTwoExpansionsMakeFive) {
  for (const char* key : {"heater", "towel", "aid", "wifi"}) buy(g, key);
  EXPECT_NEAR(g.pop("Lain"), 3, 1e-9);
  EXPECT_NEAR(app().popularity, 3, 1e-9);
  app().setMoney(20000 + 125000);
  app().acceptPurchaseExpand();
  app().acceptPurchaseExpand();
  EXPECT_EQ(app().game["EXPAND"].i(), 2);
  EXPECT_NEAR(g.pop("Lain"), 5, 1e-9);
  EXPECT_NEAR(g.rules().popularityLain(), 5, 1e-9);
  EXPECT_NEAR(app().popularity, 5, 1e-9);
}

// ---- Gardening ---------------------------------------------------------------------

TEST_F(ResortUpgrades, GardeningRecountsPlantsAndGrassWithTheBonusUnderTheHigherCap) {
  struct Case {
    const char* what;
    double maples;  // besides 12 palms, 30 canna, 40 grass and 20 paving tiles
    double before, after;
  };
  // Without maples: plants 0.14 × 11.5 + 0.06 × 25 and grass 0.035 × 40,
  // then 0.24 × 11.5 + 0.16 × 25 and 0.135 × 40 (paving not recounted).
  const double small = (1.61 + 1.5 + 1.4) * 0.15, smallAfter = (2.76 + 4 + 5.4) * 0.15;
  // Of each kind 10 plants count fully and the rest at 0.75: 12 palms give 10 + 2 × 0.75 = 11.5,
  // 30 canna 25 and 600 maples 452.5. The sum is weighted by 0.15, so the small garden goes from
  // 4.51 × 0.15 = 0.6765 to 12.16 × 0.15 = 1.824.
  const Case cases[] = {
      {"a small garden", 0, small, smallAfter},
      // 600 maples: 0.155 × 452.5 puts the old part past 10, the new past 15.
      {"a garden past both caps", 600, 10, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PopularityGame w(folder.path());
    w.plant(7, 12);
    w.plant(1, 30);
    w.plant(8, c.maples);
    w.pave(5, 40);
    w.pave(1, 20);
    ASSERT_NEAR(w.app().popularity, c.before, 1e-9);
    buy(w, "gardening");
    EXPECT_NEAR(w.app().popularity, c.after, 1e-9);
    // The cap applies to the weighted sum, not to one kind, so the palms have the same value in
    // both gardens.
    EXPECT_NEAR(w.plantValue(7), 0.24 * 11.5, 1e-9);
    EXPECT_NEAR(w.tileValue(5), 0.135 * 40, 1e-9);
    // Grass alone: the 20 paving tiles still add nothing, since the purchase does not recount
    // them.
    EXPECT_NEAR(w.pop("Tile"), 5.4, 1e-9);
    EXPECT_NEAR(w.rules().popularitySceneryEtc(), c.after, 1e-9);
    // A paving kind starts to count its bonus at its next tile.
    w.pave(1, 21);
    // pave takes the kind's new total, hence 21 × 0.1 = 2.1, and with the grass 5.4 + 2.1 = 7.5.
    EXPECT_NEAR(w.tileValue(1), 2.1, 1e-9);
    EXPECT_NEAR(w.pop("Tile"), 7.5, 1e-9);
    EXPECT_NEAR(w.app().popularity, w.rules().countPopularity(), 1e-9);
  }
}

// ---- Land expansion -------------------------------------------------------------------

TEST_F(ResortUpgrades, ExactlyTheExpansionPriceBuysIt) {
  app().setMoney(19999);
  app().acceptPurchaseExpand();
  EXPECT_EQ(g.h.notes->banners, std::vector<std::string>{"1"});
  EXPECT_EQ(app().game["EXPAND"].i(), 0);
  EXPECT_EQ(app().money, 19999);
  EXPECT_EQ(app().COLS, 37u);
  EXPECT_TRUE(g.wait->texts.empty());

  struct Step {
    int32_t money;
    // Expansions bought so far, so the text's level is one higher: 1 goes with Level 2.
    int level;
    uint32_t size;
    // Running totals over both steps: Khusus 5 + 8 = 13, spent 20000 + 125000 = 145000, other 1 +
    // 1 = 2.
    double khusus, spent, other;
    const char* text;
  };
  const Step steps[] = {
      {20000, 1, 43, 5, 20000, 1, "Expanding Resort To Level 2\nArea (43 x 43)"},
      {125000, 2, 50, 13, 145000, 2, "Expanding Resort To Level 3\nArea (50 x 50)"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.text);
    g.h.notes->banners.clear();
    g.progress->checks.clear();
    app().setMoney(s.money);
    app().acceptPurchaseExpand();
    EXPECT_TRUE(g.h.notes->banners.empty());
    EXPECT_EQ(app().money, 0);
    EXPECT_EQ(app().game["EXPAND"].i(), s.level);
    EXPECT_EQ(app().COLS, s.size);
    EXPECT_EQ(app().ROWS, s.size);
    EXPECT_EQ(g.wait->texts.back(), s.text);
    EXPECT_EQ(g.game()["totalRP"]["Khusus"].num(), s.khusus);
    EXPECT_EQ(g.game()["MISC"]["Expand"].num(), s.spent);
    EXPECT_NEAR(g.pop("Lain"), s.other, 1e-9);
    EXPECT_TRUE(app().autoPaused);
    for (const char* key : {"achievement:acv_awesomeContractor", "achievement:acv_expertContractor",
                            "achievement:acv_masterDev", "mission:expand1", "mission:expand2"})
      EXPECT_TRUE(g.progress->checked(key)) << key;
  }
  // Nothing is sold past the largest map.
  app().setMoney(1000000);
  // Money is ample here, so the refusal comes from the level already being 2.
  app().acceptPurchaseExpand();
  EXPECT_EQ(app().game["EXPAND"].i(), 2);
  EXPECT_EQ(app().money, 1000000);
}

TEST_F(ResortUpgrades, AnExpansionCountsMorePlantsOfAKindFully) {
  g.plant(1, 12);
  // 12 plants count as 11.5 on the first map; the larger one raises the full-count limit to at
  // least 12.
  EXPECT_NEAR(g.plantValue(1), 0.06 * (10 + 2 * 0.75), 1e-9);
  const double before = app().popularity;
  app().setMoney(20000);
  app().acceptPurchaseExpand();
  EXPECT_NEAR(g.plantValue(1), 0.06 * 12, 1e-9);
  // 1 for the expansion itself and 0.0045 for the half plant gained, 12 - 11.5, at 0.06 each and
  // weight 0.15.
  EXPECT_NEAR(app().popularity - before, 1 + 0.06 * 0.5 * 0.15, 1e-9);
  EXPECT_NEAR(app().popularity, g.rules().countPopularity(), 1e-9);
}

TEST_F(ResortUpgrades, SecondExpansionMarkedNewOnlyRightAfterTheFirst) {
  struct Case {
    const char* what;
    bool expand1, expand2;
    int level;
    bool marked;
  };
  // The mark needs both kinds unlocked and a level of exactly 1; the rows after the first each
  // break one of these.
  const Case cases[] = {
      {"unlocked before the first was bought", true, true, 1, true},
      {"not yet unlocked", true, false, 1, false},
      {"first not yet bought", true, true, 0, false},
      {"both bought", true, true, 2, false},
      {"first never unlocked", false, true, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    app().game.slot("UNLOCKED").set("Expand1", c.expand1);
    app().game.slot("UNLOCKED").set("Expand2", c.expand2);
    // The cases share one game, and the first leaves the mark set.
    app().game.slot("UNLOCKED_new").set("Expand2", false);
    app().game.set("EXPAND", c.level);
    g.badges->shown.clear();
    app().khususUnlockedExpand2();
    EXPECT_EQ(g.game()["UNLOCKED_new"]["Expand2"].flag(), c.marked);
    EXPECT_EQ(g.badges->shown, c.marked ? std::vector<std::string>{"Expand/Expand2"} : std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace pq::poptest

// Stars from research points and their rewards, the resort upgrades in shop
// order, what each star offers and unlocks, early-build research points and
// the tips dialog's pages.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalogue_fresh_fixture.h"
#include "pack/catalogue.h"
#include "pack/catalogue_lookup.h"
#include "pack/progress.h"

namespace pq {
namespace {

// Checks the values that drive a resort's progress: stars earned from research points, the
// upgrades and kinds that come with a star, points for early builds, and the order of the tips
// pages. The tests call the lookup functions on the catalogue from serbi() and compare the results
// with literal tables, also at and beyond the ends of the valid range. Some compare two sections
// with each other, such as an upgrade and the booth kind it unlocks. The final test damages a
// catalogue one value at a time and expects a complaint that names the place.
std::vector<std::string> textsOf(const Value& list) {
  std::vector<std::string> out;
  for (const Value& v : list) out.push_back(v.text());
  return out;
}

TEST(CatalogueProgress, StarThresholdsAndRewards) {
  const Catalogue& c = serbi();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    double points;
    // A threshold belongs to the star it opens: 49 points are still star 0, 50 are star 1. The
    // target is the threshold of the next star. Star 11 is the last, so it keeps 14000 as its
    // target and more points change nothing. Negative points and NaN count as star 0.
    int star, target;
  } cases[] = {{0, 0, 50},         {49, 0, 50},        {50, 1, 170},       {169.5, 1, 170},   {170, 2, 340},
               {6499, 8, 6500},    {6500, 9, 10000},   {13999, 10, 14000}, {14000, 11, 14000}, {1e7, 11, 14000},
               {-20, 0, 50},       {nan, 0, 50}};
  for (const auto& t : cases) {
    SCOPED_TRACE(t.points);
    int star = starForPoints(c, t.points);
    EXPECT_EQ(star, t.star);
    EXPECT_EQ(starTarget(c, star), t.target);
  }

  // Reward on reaching star n: money and research points.
  const struct {
    int star, money, rp;
  } rewards[] = {{1, 500, 5}, {2, 700, 10}, {3, 1200, 15}, {6, 5000, 60}, {10, 34300, 500}, {11, 55500, 750}};
  for (const auto& r : rewards) {
    SCOPED_TRACE(r.star);
    // The reward lists start with star 1 at entry 0, since star 0 earns nothing. Star 11 therefore
    // reads entry 10, the last one.
    EXPECT_EQ(c.ResearchPoint["bonusLevel"][r.star - 1].i(), r.money);
    EXPECT_EQ(c.ResearchPoint["bonusRP"][r.star - 1].i(), r.rp);
  }
  // The three lists are read with the same star number, so they must stay equally long, one entry
  // for each of the 11 stars.
  for (const char* list : {"level_", "bonusLevel", "bonusRP"}) EXPECT_EQ(c.ResearchPoint[list].size(), 11u);
}

TEST(CatalogueProgress, UpgradesInShopOrderWithPrices) {
  const Value& up = serbi().Extra_Upgrade;
  const struct {
    const char* key;
    const char* name;
    const char* unlocked;
    // The rows stand in shop order, because the loop below compares row i with entry i of the
    // listing.
    int price, needStar, val;  // val -1: none
  } shop[] = {
      {"treadmill", "Secondhand Treadmill", "Gym", 1500, 1, -1},
      {"leaf", "Garnish Leaf", "Bar", 2800, 2, 10},
      {"wallpaper", "Wallpaper", "Hotdog", 3250, 3, 20},
      {"heater", "Water Heater", "Jacuzi", 4250, 3, -1},
      {"sauce", "Barbeque Sauce", "Taco", 3100, 4, 10},
      {"wine", "80 years old wine", "Arcade", 4800, 4, -1},
      {"palm", "Palm Oil", "IndiaResto", 4500, 5, -1},
      {"towel", "Luxury Towel", "Spa", 4500, 5, -1},
      {"meat", "Minced Meat", "Giftshop", 3500, 6, -1},
      {"bamboo", "Bamboo", "JapanResto", 4750, 6, -1},
      {"aid", "First Aid Kit", "Medical", 4950, 6, -1},
      {"uniform", "Cotton Uniform", "BaratResto", 5000, 7, -1},
      {"irrigation", "Premium Irrigation", "Minimarket", 5500, 8, -1},
      {"wifi", "Wi Fi Access", "Pool", 5750, 9, -1},
      {"gardening", "Ornamental gardening", "Golf", 6500, 10, 5},
  };
  const Value& listing = up["listing"];
  // Stops the test here if the count is wrong, since the loop reads entries 0 to 14 without
  // further checks.
  ASSERT_EQ(listing.size(), 15u);
  for (size_t i = 0; i < 15; ++i) {
    const auto& t = shop[i];
    SCOPED_TRACE(t.key);
    EXPECT_EQ(listing[i].text(), t.key);
    const Value& u = up[t.key];
    EXPECT_EQ(u["name"].text(), t.name);
    EXPECT_EQ(u["unlocked"].text(), t.unlocked);
    EXPECT_EQ(u["price"].i(), t.price);
    EXPECT_EQ(u["need_star"].i(), t.needStar);
    // Four upgrades carry a val: leaf, wallpaper, sauce and gardening. For the others the field
    // must be absent, not zero.
    EXPECT_EQ(u.has("val"), t.val >= 0);
    if (t.val >= 0) {
      EXPECT_EQ(u["val"].i(), t.val);
    }
    // Offered at the star it needs, and the unlocked kind names it back.
    EXPECT_GE(upgradesAtStar(serbi(), t.needStar).indexOf(Value(t.key)), 0);
    // The link runs both ways and has to be changed on both sides: treadmill unlocks Gym, and
    // Gym's extraUpgrade is treadmill.
    EXPECT_EQ(serbi().dataOb["Booth"][t.unlocked]["extraUpgrade"].text(), t.key);
  }
  EXPECT_EQ(up["aid"]["effect"].text(), "Boost half bald old man Mood, short haired old lady Mood");
  EXPECT_EQ(up["uniform"]["effect"].text(), "Boost staff' experience");
}

TEST(CatalogueProgress, WhatEachStarOffersAndUnlocks) {
  const Catalogue& c = serbi();
  // Vectors compare in order, so at star 3 wallpaper has to come before heater. Stars with nothing
  // to give, and stars outside the range such as 12 and -1, return empty lists rather than an
  // error.
  const struct {
    int star;
    std::vector<std::string> upgrades, unlocks;
  } cases[] = {
      {0, {}, {"Sauna", "Icecream", "Cottage", "JanitorRoom"}},
      {1, {"treadmill"}, {}},
      {3, {"wallpaper", "heater"}, {}},
      {5, {"palm", "towel"}, {"Lodge", "Expand1"}},
      {6, {"meat", "bamboo", "aid"}, {}},
      {7, {"uniform"}, {}},
      {8, {"irrigation"}, {"Expand2"}},
      {10, {"gardening"}, {}},
      {11, {}, {}},
      {12, {}, {}},
      {-1, {}, {}},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(t.star);
    EXPECT_EQ(textsOf(upgradesAtStar(c, t.star)), t.upgrades);
    EXPECT_EQ(textsOf(unlocksAtStar(c, t.star)), t.unlocks);
  }
}

TEST(CatalogueProgress, PlantPriceCutsReadTheUpgradeValues) {
  const Catalogue& c = serbi();
  // A record of bought upgrades needs just the flags that are set; those it lacks count as not
  // bought.
  Value wallpaper = Value::record({{"wallpaper", true}});
  EXPECT_EQ(plantPrice(c, "PLANT_7", Value::record()), 90);
  // The wallpaper's val is 20, a percentage: 90 less 20 percent, which is 18, leaves 72.
  EXPECT_EQ(plantPrice(c, "PLANT_7", wallpaper), 72);
  // The rest of the menu must keep its catalogue price, which shows that the wallpaper cuts
  // PLANT_7 and no other plant on it.
  for (const Value& key : c.dataOb["Scenery"]["listing"]) {
    if (key.text() == "PLANT_7") continue;
    SCOPED_TRACE(key.text());
    EXPECT_EQ(plantPrice(c, key.text(), wallpaper), c.dataOb["Scenery"][key.text()]["price"].i());
  }
}

TEST(CatalogueProgress, EarlyBuildResearchPoints) {
  const Catalogue& c = serbi();
  // nth says which building of its kind this is, counted from 1. The points depend on it for some
  // kinds: the third Cottage gives 3 where its neighbours give 2, the second and third Lodge give
  // 3 and the fourth 2, and JanitorRoom falls from 2 to 1 at the fourth.
  const struct {
    const char* kind;
    int nth, points;
  } cases[] = {
      {"Cottage", 1, 2},  {"Cottage", 2, 2},     {"Cottage", 3, 3},    {"Cottage", 4, 2},    {"Cottage", 40, 2},
      {"Lodge", 2, 3},    {"Lodge", 3, 3},       {"Lodge", 4, 2},      {"JanitorRoom", 3, 2}, {"JanitorRoom", 4, 1},
      {"Medical", 1, 2},  {"Medical", 2, 2},     {"Medical", 3, 2},    {"Golf", 9, 2},       {"Pool", 1, 2},
      {"Minimarket", 2, 2}, {"Sauna", 1, 1},     {"Arcade", 5, 1},     {"Icecream", 1, 1},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(std::string(t.kind) + " #" + std::to_string(t.nth));
    EXPECT_EQ(buildResearchPoints(c, t.kind, t.nth), t.points);
  }
  // The expansions are read straight from the addPoint table, without a count of earlier builds.
  EXPECT_EQ(c.ResearchPoint["addPoint"]["Expand1"].i(), 5);
  EXPECT_EQ(c.ResearchPoint["addPoint"]["Expand2"].i(), 8);
}

TEST(CatalogueProgress, TipsDialogPages) {
  const Catalogue& c = serbi();
  const Value& pages = c.Tips["listing"];
  ASSERT_EQ(pages.size(), 21u);
  // The same tip fills two pages, entries 10 and 15, which are pages 11 and 16 when counted from
  // 1.
  EXPECT_EQ(pages[10].text(), "upgradeBooth");
  EXPECT_EQ(pages[15].text(), "upgradeBooth");
  // 21 pages with one tip used twice need 20 texts; the listing itself makes the size 21 again.
  EXPECT_EQ(c.Tips.size(), 21u);  // 20 texts and listing
  // Pages count from 1, which leaves 0 free to mean that no page has the key. For upgradeBooth,
  // which has two pages, the later one is the answer, 16 and not 11.
  const struct {
    const char* key;
    int page;
  } cases[] = {{"moveStage", 1},       {"shortcut", 10},      {"upgradeBooth", 16}, {"specialVisitor", 15},
               {"createJanitorRoom", 17}, {"expandResort", 21}, {"nothing", 0}};
  for (const auto& t : cases) {
    SCOPED_TRACE(t.key);
    EXPECT_EQ(tipPage(c, t.key), t.page);
  }
  // Goes through the pages rather than the section's keys, so a page whose tip is missing or empty
  // is caught.
  for (const Value& key : pages) {
    const std::string& text = c.Tips[key.text()].text();
    EXPECT_FALSE(text.empty()) << key.text();
  }
}

using CatalogueProgressChecks = pq::testing::FreshCatalogue;

TEST_F(CatalogueProgressChecks, ReportBrokenProgressValues) {
  // The third part of a case is text the report must contain, so a change of wording in the checks
  // has to be made here too. Some cases break one thing through another: setting page entry 20 to
  // moveStage pushes expandResort off its only page, and a threshold of 100 at entry 4 falls below
  // the 340 at entry 2.
  expectReported({
      {"shop order", [](Catalogue& c) { c.Extra_Upgrade.slot("listing").set(0, "leaf"); }, "Extra_Upgrade.listing"},
      {"offered twice", [](Catalogue& c) { c.Extra_Upgrade.slot("level_3").push("leaf"); }, "leaf offered twice"},
      {"offered at the wrong star", [](Catalogue& c) { c.Extra_Upgrade.slot("wifi").set("need_star", 8); },
       "wifi does not need 9 stars"},
      {"unlocks the wrong kind", [](Catalogue& c) { c.Extra_Upgrade.slot("wine").set("unlocked", "Gym"); },
       "Extra_Upgrade.wine.unlocked"},
      {"val on the wrong upgrade", [](Catalogue& c) { c.Extra_Upgrade.slot("wine").set("val", 5); }, "wine: has a val"},
      {"unknown unlock", [](Catalogue& c) { c.Unlocked.slot("level_5").push("Castle"); }, "Castle"},
      {"thresholds fall", [](Catalogue& c) { c.ResearchPoint.slot("level_").set(4, 100); }, "ResearchPoint.level_"},
      {"bonus not a sum", [](Catalogue& c) { c.ResearchPoint.slot("bonusLevel").set(6, 8000); }, "bonusLevel[6]"},
      {"eleventh star missing", [](Catalogue& c) { c.ResearchPoint.slot("bonusRP").pop(); }, "ResearchPoint.bonusRP"},
      {"tip on no page", [](Catalogue& c) { c.Tips.slot("listing").set(20, "moveStage"); }, "Tips.expandResort"},
      {"page without tip", [](Catalogue& c) { c.Tips.erase("visitorOld"); }, "no tip visitorOld"},
      {"tip too long", [](Catalogue& c) { c.Tips.set("shortcut", "a\nb\nc\nd"); }, "Tips.shortcut"},
  });
}

}  // namespace
}  // namespace pq

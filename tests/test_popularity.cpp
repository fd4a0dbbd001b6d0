// Popularity: the guest-cap bands and their draw, the five capped
// components, the running value moved by capped changes, and the rankings
// of plants and buildings.
#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <ostream>
#include <string>

#include "pack/catalogue.h"
#include "platform/random.h"
#include "popularity_fixture.h"

namespace pq::poptest {
namespace {

// ---- Guest-cap bands ------------------------------------------------------------

struct BandCase {
  // Doubles as the suffix of the test's name through the lambda that ends the suite, so it must be
  // unique within the table and hold only letters and digits, as GoogleTest requires.
  const char* name;
  double fix;
  // Only matters while the shown popularity is below 10. At 4 the upper bound is 6: six cottages
  // leave it there, a seventh lifts it to 8. At 10 even twenty cottages change nothing.
  uint32_t cottages;
  // Both ends are inclusive, so an equal pair such as 2 and 2 leaves the draw no choice.
  uint32_t lo, hi;
};
// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the same namespace as the struct. Without it a failing case would be listed as raw bytes
// instead of its name.
void PrintTo(const BandCase& c, std::ostream* os) { *os << c.name; }

class GuestCapBand : public ::testing::TestWithParam<BandCase> {};

TEST_P(GuestCapBand, BoundsOfTheShownPopularity) {
  const BandCase& c = GetParam();
  const auto band = PopularityRules::guestCapBand(c.fix, c.cottages);
  EXPECT_EQ(band.lo, c.lo);
  EXPECT_EQ(band.hi, c.hi);
}

INSTANTIATE_TEST_SUITE_P(
    Bands, GuestCapBand,
    ::testing::Values(
        BandCase{"Empty", 0, 0, 2, 2}, BandCase{"JustBelowOne", 0.9, 0, 2, 2}, BandCase{"One", 1, 0, 3, 5},
        BandCase{"Two", 2, 0, 4, 6}, BandCase{"Six", 6, 0, 4, 7}, BandCase{"Eight", 8, 0, 5, 8},
        BandCase{"Ten", 10, 0, 6, 9}, BandCase{"TwelvePointNine", 12.9, 0, 6, 9},
        // The product is below the lower bound: two above it.
        BandCase{"Thirteen", 13, 0, 5, 7}, BandCase{"SixteenPointNine", 16.9, 0, 5, 7},
        BandCase{"Seventeen", 17, 0, 8, 10}, BandCase{"Twenty", 20, 0, 9, 11},
        BandCase{"TwentyFourPointNine", 24.9, 0, 9, 11}, BandCase{"TwentyFive", 25, 0, 11, 11},
        BandCase{"ThirtyFourPointNine", 34.9, 0, 11, 15}, BandCase{"ThirtyFive", 35, 0, 14, 22},
        BandCase{"FortyFourPointNine", 44.9, 0, 14, 29}, BandCase{"FortyFive", 45, 0, 17, 33},
        BandCase{"FiftyPointNine", 50.9, 0, 17, 38}, BandCase{"FiftyOne", 51, 0, 19, 40},
        BandCase{"FiftyNinePointNine", 59.9, 0, 19, 47}, BandCase{"Sixty", 60, 0, 20, 51},
        BandCase{"SeventyFourPointNine", 74.9, 0, 20, 63}, BandCase{"SeventyFive", 75, 0, 20, 67},
        BandCase{"EightyFourPointNine", 84.9, 0, 20, 76}, BandCase{"EightyFive", 85, 0, 20, 80},
        BandCase{"EightyNinePointNine", 89.9, 0, 20, 85}, BandCase{"Ninety", 90, 0, 20, 90},
        BandCase{"NinetyFourPointNine", 94.9, 0, 20, 94}, BandCase{"NinetyFive", 95, 0, 20, 95},
        BandCase{"NinetySevenPointNine", 97.9, 0, 20, 95}, BandCase{"NinetyEight", 98, 0, 20, 98},
        BandCase{"NinetyNinePointNine", 99.9, 0, 20, 98}, BandCase{"Hundred", 100, 0, 25, 101},
        // Below 10, more cottages than the upper bound raise it by two.
        BandCase{"EmptyWithThreeCottages", 0, 3, 2, 4}, BandCase{"EmptyWithTwoCottages", 0, 2, 2, 2},
        BandCase{"FourWithSevenCottages", 4, 7, 4, 8}, BandCase{"FourWithSixCottages", 4, 6, 4, 6},
        BandCase{"FourWithFiveCottages", 4, 5, 4, 6}, BandCase{"NinePointNineWithNineCottages", 9.9, 9, 5, 10},
        BandCase{"TenWithTwentyCottages", 10, 20, 6, 9}, BandCase{"ThirteenWithTwentyCottages", 13, 20, 5, 7}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The recompute --------------------------------------------------------------

using Popularity = PopularityTest;

TEST_F(Popularity, NewGameStartsAtZeroWithACapOfTwo) {
  EXPECT_EQ(app().popularity, 0);
  EXPECT_EQ(app().popularity_fix, 0);
  // Zero popularity without cottages has the band 2 to 2, so this holds whatever the random draw
  // returns.
  EXPECT_EQ(app().maxVisitor, 2u);
  for (const auto& [key, value] : g.record().entries()) EXPECT_EQ(value.num(), 0) << key;
}

TEST_F(Popularity, ShownValueRoundsHalfUpAndStopsAtAHundred) {
  struct Case {
    // The running value goes in unrounded, the shown one comes out with one decimal, and the band
    // follows the shown one. 12.94 becomes 12.9 with the band 6 to 9; 12.96 becomes 13 and already
    // has the band 5 to 7.
    double running, shown;
    uint32_t lo, hi;
  };
  const Case cases[] = {
      {12.94, 12.9, 6, 9}, {12.96, 13, 5, 7}, {99.94, 99.9, 20, 98}, {99.95, 100, 25, 101}, {104.2, 100, 25, 101},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.running);
    app().popularity = c.running;
    std::set<uint32_t> drawn;
    // The cap is drawn anew on each call, so both ends can only be observed by repetition. The
    // widest band here, 20 to 98, has 79 values; with even odds, 2000 draws miss a given end with
    // a chance of about one in a hundred billion.
    for (int i = 0; i < 2000; ++i) {
      app().hitungPopularity();
      EXPECT_EQ(app().popularity_fix, c.shown);
      drawn.insert(app().maxVisitor);
    }
    // Every draw within the band, both ends reached; the running value kept.
    EXPECT_EQ(*drawn.begin(), c.lo);
    // The set is ordered, so its first and last elements are the smallest and largest draw.
    // Equality at both ends proves that no draw fell outside and that each bound was hit.
    EXPECT_EQ(*drawn.rbegin(), c.hi);
    EXPECT_EQ(app().popularity, c.running);
  }
}

TEST_F(Popularity, UpdatesTestTheMoodAndMasterAchievementsButTheStartRecountDoesNot) {
  // Clears what setting up the game may already have noted, so that the list holds only the checks
  // made by the calls below.
  g.progress->checks.clear();
  g.recount();
  EXPECT_TRUE(g.progress->checks.empty());
  app().hitungPopularity();
  EXPECT_TRUE(g.progress->checked("achievement:mood_visitor"));
  EXPECT_TRUE(g.progress->checked("achievement:acv_masterDev"));
  // A position of 0 from rfind with start 0 means the text begins with the prefix. No mission may
  // be tested by a popularity update.
  for (const std::string& c : g.progress->checks) EXPECT_NE(c.rfind("mission:", 0), 0u) << c;
}

TEST_F(Popularity, FullRecountSumsTheCappedComponentsAndCutsAtAHundred) {
  struct Case {
    const char* what;
    // Raw sums before weighting. Scenery and tiles are added and count 0.15, buildings 0.6,
    // janitor's rooms 0.1, guests and other 1. The first row gives 30 × 0.15 = 4.5, 50 × 0.6 = 30,
    // 30 × 0.1 = 3, then 7 and 2, which is 46.5 in all.
    double scenery, tile, booth, janitorRooms, visitor, lain;
    int expand;
    bool gardening;
    double popularity;
  };
  // Caps apply after the weight: 60 + 20 scenery and tiles weigh 12 and are cut to 10, while 120
  // with gardening weigh 18 and are cut to 15. With every cap reached the parts are 15 + 60 + 10 +
  // 20 + 10 = 115, which the total cuts to 100.
  const Case cases[] = {
      {"all under their caps", 20, 10, 50, 30, 7, 2, 0, false, 4.5 + 30 + 3 + 7 + 2},
      {"scenery and tiles capped at 10", 60, 20, 0, 0, 0, 0, 0, false, 10},
      {"scenery and tiles capped at 15 with gardening", 60, 60, 0, 0, 0, 0, 0, true, 15},
      {"buildings capped at 60", 0, 0, 150, 0, 0, 0, 0, false, 60},
      {"janitor's rooms capped at 10", 0, 0, 0, 140, 0, 0, 0, false, 10},
      {"guests capped at 20", 0, 0, 0, 0, 31, 0, 0, false, 20},
      {"other capped at 4", 0, 0, 0, 0, 0, 5, 0, false, 4},
      {"other capped at 7 after one expansion", 0, 0, 0, 0, 0, 9, 1, false, 7},
      {"other capped at 10 after two", 0, 0, 0, 0, 0, 12, 2, false, 10},
      {"every cap reached: cut at 100", 200, 0, 200, 200, 40, 20, 2, true, 100},
      {"a negative sum is raised to 0", 0, 0, 0, 0, -5, 0, 0, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // One game serves all rows, so every input is written each time, zeros included. An input left
    // out would carry over from the row before.
    g.setPop("Scenery", c.scenery);
    g.setPop("Tile", c.tile);
    g.setPop("Booth", c.booth);
    g.setPop("JanitorRoom", c.janitorRooms);
    g.setPop("Visitor", c.visitor);
    g.setPop("Lain", c.lain);
    app().game.set("EXPAND", c.expand);
    app().game.slot("EXTRA").set("gardening", c.gardening);
    g.recount();
    EXPECT_NEAR(app().popularity, c.popularity, 1e-9);
  }
}

// ---- Incremental updates ----------------------------------------------------------

struct StepCase {
  const char* name;
  // May be null for a resort left as new. Anything that alters a cap, such as gardening or an
  // expansion, belongs here, so that the starting value is counted with the same caps as the step.
  std::function<void(PopularityGame&)> before;  // the resort before (recounted)
  // Runs after the starting value has been read. Some steps carry checks of their own on the raw
  // sums, which the capped change alone would not reveal.
  std::function<void(PopularityGame&)> step;
  double change;  // of the running value
};
void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class CappedChange : public ::testing::TestWithParam<StepCase> {
 protected:
  // A member of the fixture, so it outlives the game that the test body builds on its path.
  apptest::TempFolder folder;
};

TEST_P(CappedChange, MovesTheRunningValueByTheCappedComponent) {
  PopularityGame g(folder.path());
  const StepCase& c = GetParam();
  if (c.before) c.before(g);
  // Brings the running value in line with the sums that the preparation wrote directly into the
  // record. Without it the difference measured below would start from a stale value.
  g.recount();
  const double start = g.app().popularity;
  c.step(g);
  EXPECT_NEAR(g.app().popularity - start, c.change, 1e-9);
  EXPECT_EQ(g.app().popularity_fix, std::min(100.0, std::round(g.app().popularity * 10) / 10));
  // Wherever it is at most 100 the running value is the full recount.
  if (g.app().popularity <= 100) {
    // The incremental path and the full recount must agree, or errors would build up from one
    // update to the next. Above 100 they differ by design, since the recount cuts its sum and the
    // running value does not, so only the shown value is compared there.
    EXPECT_NEAR(g.app().popularity, g.rules().countPopularity(), 1e-9);
  } else {
    EXPECT_EQ(g.app().popularity_fix, 100);
  }
}

void palms(PopularityGame& g, double n) {
  // A resort whose other plants come to 61.55 besides its palms.
  g.plant(7, n);
  // Added to the total that already holds the palms, not written over it: 2.45 + 61.55 = 64, or
  // 9.6 after the weight of 0.15. With 60 palms the sum is 68.2, which weighs 10.23 and is cut to
  // 10; back at 40 it is 66.1, which weighs 9.915.
  g.setPop("Scenery", g.pop("Scenery") + 61.55);
}

// Expected changes are differences between capped components, not between raw sums. A step that
// crosses a cap therefore moves the value only as far as the cap.
INSTANTIATE_TEST_SUITE_P(
    Steps, CappedChange,
    ::testing::Values(
        StepCase{"OnePalm", nullptr, [](PopularityGame& g) { g.plant(7, 1); }, 0.14 * 0.15},
        // 20 palms (2.45) and the others make 64, component 9.6; 40 palms
        // make 4.55.
        StepCase{"MorePalmsUnderTheCap", [](PopularityGame& g) { palms(g, 20); },
                 [](PopularityGame& g) { g.plant(7, 40); }, (4.55 - 2.45) * 0.15},
        StepCase{"PalmsPastTheCap", [](PopularityGame& g) { palms(g, 20); },
                 [](PopularityGame& g) { g.plant(7, 60); }, 10 - 9.6},
        StepCase{"PalmsBackUnderTheCap", [](PopularityGame& g) { palms(g, 60); },
                 [](PopularityGame& g) { g.plant(7, 40); }, 9.915 - 10},
        StepCase{"GrassTile", nullptr, [](PopularityGame& g) { g.pave(5, 1); }, 0.035 * 0.15},
        StepCase{"PavingCountsNothing", nullptr, [](PopularityGame& g) { g.pave(1, 30); }, 0},
        StepCase{"GrassWithGardeningUnderTheHigherCap",
                 [](PopularityGame& g) {
                   g.app().game.slot("EXTRA").set("gardening", true);
                   // 70 × 0.15 = 10.5 is already above the ordinary cap of 10, so the case can
                   // only pass with the raised cap of 15. The grass has to bring the sum to at
                   // least 100 to reach it.
                   g.setPop("Scenery", 70);
                 },
                 [](PopularityGame& g) { g.pave(5, 300); }, 15 - 10.5},
        // A stale kind value is taken out, but the tiles never fall below 0.
        StepCase{"TilesNeverBelowZero",
                 [](PopularityGame& g) {
                   g.setTiles(1, 0);
                   // The kind claims 0.5 although the tile total is 0. Taking it out and adding 0
                   // for no tiles would leave -0.5 without the lower limit.
                   g.app().game.slot("objects").slot("TileSum").slot("Sub_Pop").set(0, 0.5);
                 },
                 [](PopularityGame& g) {
                   g.app().progression->updateTilePopularity_onAdd(1);
                   EXPECT_EQ(g.pop("Tile"), 0);
                 },
                 0},
        StepCase{"OneSauna", nullptr,
                 [](PopularityGame& g) {
                   // A single building of popularity 5 passes through its kind and group to the
                   // building sum, where 5 × 0.6 gives 3.
                   g.rank("Facility", "Sauna", {{5}});
                   g.app().updatePopularityBooth_onAdd("Facility", "Sauna");
                 },
                 3},
        StepCase{"BuildingsFrom120To90",
                 [](PopularityGame& g) {
                   // The old value sits at all three levels because an update swaps the kind's old
                   // value for its new one in each sum above it. 120 - 120 + 90 leaves 90
                   // buildings, whose weight falls from 72, cut to 60, to 54.
                   for (const char* k : {"Booth", "Facility", "Sauna"}) g.setPop(k, 120);
                 },
                 [](PopularityGame& g) {
                   g.rank("Facility", "Sauna", {{50}, {40}});
                   g.app().updatePopularityBooth_onAdd("Facility", "Sauna");
                   EXPECT_NEAR(g.pop("Booth"), 90, 1e-9);
                 },
                 54 - 60},
        StepCase{"JanitorRoomsPastTheirCap", [](PopularityGame& g) { g.setPop("JanitorRoom", 95); },
                 [](PopularityGame& g) {
                   // The rooms rise from 95 to 105, so their weight goes from 9.5 to 10.5 and is
                   // cut to 10. The raw sum keeps the full 105.
                   g.rank("JanitorRoom", "JanitorRoom", {{50}, {55}});
                   g.app().updatePopularityBooth_onAdd("JanitorRoom", "JanitorRoom");
                   EXPECT_NEAR(g.pop("JanitorRoom"), 105, 1e-9);
                 },
                 0.5},
        StepCase{"OtherUnderItsCap", nullptr,
                 [](PopularityGame& g) { g.app().progression->updateSubLain_Popularity(0.75); }, 0.75},
        StepCase{"OtherAtItsCap", [](PopularityGame& g) { g.setPop("Lain", 3.5); },
                 [](PopularityGame& g) { g.app().progression->updateSubLain_Popularity(1); }, 0.5},
        StepCase{"OtherAfterAnExpansion",
                 [](PopularityGame& g) {
                   // The same sum as in the case before, but one expansion lifts the cap from 4 to
                   // 7. 3.5 + 1 = 4.5 now fits and the step counts in full instead of by half.
                   g.setPop("Lain", 3.5);
                   g.app().game.set("EXPAND", 1);
                 },
                 [](PopularityGame& g) { g.app().progression->updateSubLain_Popularity(1); }, 1},
        StepCase{"GuestsCappedAt20", nullptr,
                 [](PopularityGame& g) {
                   g.app().game.slot("MISC").set("ValueUser", 25);
                   g.app().CollectsVisitorValues();
                 },
                 20},
        // The sum of the components passes 100 and the running value with it.
        StepCase{"PastAHundredBetweenRecounts",
                 [](PopularityGame& g) {
                   // Buildings 60, janitor's rooms 10, guests 20 and other 4 start the resort at
                   // 94. The plants then fill the scenery cap of 10 and take the running value to
                   // 104.
                   g.setPop("Booth", 100);
                   g.setPop("JanitorRoom", 100);
                   g.setPop("Visitor", 20);
                   g.setPop("Lain", 4);
                 },
                 [](PopularityGame& g) {
                   g.plant(8, 1000);
                   EXPECT_NEAR(g.app().popularity, 104, 1e-9);
                   EXPECT_EQ(g.rules().countPopularity(), 100);
                 },
                 10}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Rankings ----------------------------------------------------------------------

struct RankCase {
  const char* name;
  const char* group;
  const char* kind;
  // Raises the number of buildings that count fully: the sixth cottage adds 0.3 before an
  // expansion and its whole popularity of 1 after one.
  int expand;
  // Each entry gives a popularity, then a level that counts as 1 when left out, then whether the
  // building is gone. The order is deliberately unsorted in several rows, so the update has to
  // rank them itself.
  std::vector<PopularityGame::Entry> entries;
  double value;
};
void PrintTo(const RankCase& c, std::ostream* os) { *os << c.name; }

class Ranking : public ::testing::TestWithParam<RankCase> {
 protected:
  apptest::TempFolder folder;
};

TEST_P(Ranking, KindValueFromItsMostPopularBuildings) {
  PopularityGame g(folder.path());
  const RankCase& c = GetParam();
  g.app().game.set("EXPAND", c.expand);
  g.rank(c.group, c.kind, c.entries);
  g.app().updatePopularityBooth_onAdd(c.group, c.kind);
  // Janitor's rooms have no level of kinds: their list hangs directly under the group name, and
  // their sum stays out of the building total. The checks below have to branch for that reason.
  const bool janitorRooms = std::string(c.group) == "JanitorRoom";
  EXPECT_NEAR(g.pop(janitorRooms ? "JanitorRoom" : c.kind), c.value, 1e-9);
  if (!janitorRooms) {
    // Nothing else stands in this new resort, so the kind's value must reappear unchanged in its
    // group and in the building total.
    EXPECT_NEAR(g.pop(c.group), c.value, 1e-9);
    EXPECT_NEAR(g.pop("Booth"), c.value, 1e-9);
  }
  EXPECT_NEAR(g.app().popularity, g.rules().countPopularity(), 1e-9);
  // The list is left ranked, highest first.
  const Value& list = janitorRooms ? g.app().TempList_Pop["JanitorRoom"] : g.app().TempList_Pop[c.group][c.kind];
  // Starts at the second entry, so a list of one or none passes without an index below zero.
  for (size_t i = 1; i < list.size(); ++i)
    EXPECT_GE(list[i - 1]["popularity"].num(), list[i]["popularity"].num());
}

// In the first row the ranking is 5, 4, 3, 2, 1.5 and 1. The first five add up to 15.5 and the
// last, at level 3, brings 1 × 3 × 0.1, which makes 15.8. For ice cream the fourth stand also has
// level 3 but adds only 0.1. A gone cottage of 10 is passed over, so the five behind it all count
// fully and give 15.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Ranking,
    ::testing::Values(
        // Five cottages count fully; the least popular at its level × 0.1.
        RankCase{"SixthCottageAtLevelTimesATenth", "Room", "Cottage", 0,
                 {{1, 3}, {5}, {3}, {4, 2}, {2}, {1.5}}, 15.5 + 1 * 3 * 0.1},
        RankCase{"SixCottagesAfterAnExpansion", "Room", "Cottage", 1, {{1, 3}, {5}, {3}, {4, 2}, {2}, {1.5}}, 16.5},
        RankCase{"SeventhLodgeAfterAnExpansion", "Room", "Lodge", 1,
                 {{6}, {6}, {6}, {6}, {6}, {6}, {2, 2}}, 36 + 2 * 2 * 0.1},
        // Stands: three fully, the rest a tenth whatever their level.
        RankCase{"FourthIceCreamAtATenth", "Facility", "Icecream", 0, {{2}, {3}, {1, 3}, {4}}, 9 + 0.1},
        RankCase{"SecondMedicalCentreByLevel", "Facility", "Medical", 0, {{3, 2}, {5}}, 5 + 3 * 2 * 0.1},
        RankCase{"ThirdSaunaByLevel", "Facility", "Sauna", 0, {{2}, {6}, {4, 3}}, 10 + 0.2},
        // An entry whose building is gone takes no place among the counted.
        RankCase{"GoneBuildingsSkipped", "Room", "Cottage", 0,
                 {{10, 1, true}, {5}, {4}, {3}, {2}, {1}}, 15},
        RankCase{"AllGoneGivesNothing", "Room", "Lodge", 0, {{3, 1, true}, {2, 1, true}}, 0},
        RankCase{"JanitorRoomsAllCountFully", "JanitorRoom", "JanitorRoom", 0,
                 {{3}, {3}, {3}, {3}, {3}, {3}, {3, 2}}, 21}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Popularity, AKindsNewValueReplacesItsOldOneInItsGroup) {
  // Three kinds in two groups, so that a change to one can be seen to leave the others alone. The
  // sums before the growth are sauna 4, bar 3 and cottage 2, thus 7 for the facilities and 9 for
  // all buildings.
  g.rank("Facility", "Sauna", {{4}});
  app().updatePopularityBooth_onAdd("Facility", "Sauna");
  g.rank("Facility", "Bar", {{3}});
  app().updatePopularityBooth_onAdd("Facility", "Bar");
  g.rank("Room", "Cottage", {{2}});
  app().updatePopularityBooth_onAdd("Room", "Cottage");
  // The sauna's building grows: the entry holds the new value.
  app().TempList_Pop.slot("Facility").slot("Sauna").slot(0).set("popularity", 6);
  // Only the difference may reach the sums above: facilities go from 7 to 7 - 4 + 6 = 9 and all
  // buildings from 9 to 11. Adding without removing the old 4 would give 13 and 15.
  app().updatePopularityBooth_onAdd("Facility", "Sauna");
  EXPECT_NEAR(g.pop("Sauna"), 6, 1e-9);
  EXPECT_NEAR(g.pop("Facility"), 9, 1e-9);
  EXPECT_NEAR(g.pop("Room"), 2, 1e-9);
  EXPECT_NEAR(g.pop("Booth"), 11, 1e-9);
  EXPECT_NEAR(app().popularity, 11 * 0.6, 1e-9);
  // Its entry leaves the list (demolished): the kind counts nothing.
  app().TempList_Pop.slot("Facility").slot("Sauna").removeAt(0);
  // The update must also cope with an empty list. The sauna's 6 leaves the sums, and bar 3 and
  // cottage 2 remain, so the popularity is 5 × 0.6 = 3.
  app().updatePopularityBooth_onAdd("Facility", "Sauna");
  EXPECT_NEAR(g.pop("Booth"), 5, 1e-9);
  EXPECT_NEAR(app().popularity, 3, 1e-9);
}

TEST_F(Popularity, EleventhPlantOfAKindCountsThreeQuarters) {
  struct Case {
    int kind;
    double n;
    // Sets how many plants of a kind count fully: 10 without an expansion, 35 after one and 60
    // after two. The rows go just past each limit; eleven maples make 1.55 + 0.11625 = 1.66625.
    int expand;
    double value;
  };
  const double maple = 0.155;
  const Case cases[] = {
      {8, 10, 0, 10 * maple},
      {8, 11, 0, 10 * maple + 0.75 * maple},
      {8, 36, 1, 35 * maple + 0.75 * maple},
      {8, 61, 2, 60 * maple + 0.75 * maple},
      {1, 12, 0, 10 * 0.06 + 2 * 0.75 * 0.06},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.n) + " plants of kind " + std::to_string(c.kind));
    // Has to come before the planting, because the kind's value is worked out from the limit in
    // force at that moment.
    app().game.set("EXPAND", c.expand);
    g.plant(c.kind, c.n);
    EXPECT_NEAR(g.plantValue(c.kind), c.value, 1e-9);
    // Removing all plants must take out exactly what was added, and it leaves an empty resort for
    // the next row, which may use the same kind.
    g.plant(c.kind, 0);
    EXPECT_NEAR(g.pop("Scenery"), 0, 1e-9);
  }
}

}  // namespace
}  // namespace pq::poptest

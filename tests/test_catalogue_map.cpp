// The catalogue as a whole (built once, frozen, checked) and its map tables:
// sizes, expansion prices and the entry and exit cells per map size.
#include <gtest/gtest.h>

#include "pack/catalogue.h"
#include "pack/catalogue_build.h"
#include "pack/catalogue_lookup.h"

namespace pq {
namespace {

// Checks the catalogue as one frozen object and then its map tables: expansion sizes and prices,
// entry and exit cells, tutorial cells and resort names. The tests read the shared catalogue from
// serbi() without changing it, and the duplicate-key test writes to Values of its own. That test
// does touch the shared list of build problems, which selfCheck() also reports, so its fixture
// saves and restores the list. Cells are asked for through enterArrayI() and outerArrayI(), which
// turn stored entries into a row and column for a map level.
TEST(CatalogueLayout, BuiltCatalogueChecksClean) { EXPECT_EQ(selfCheck(serbi()), ""); }

// A missing key and an index past the end both throw at the read, so a misspelt name cannot travel
// on as an empty value. EXPAND and resortName are members beside dataOb, hence a frozen() check
// for each.
TEST(CatalogueLayout, UnknownKeysOfTheFrozenCatalogueThrow) {
  const Value& data = serbi().dataOb;
  EXPECT_THROW(data["Booth"]["Castle"], ValueError);
  EXPECT_THROW(data["Booth"]["cottage"], ValueError);  // keys are exact
  EXPECT_THROW(data["Tile"]["TILE_14"], ValueError);
  EXPECT_THROW(data["Scenery"]["PLANT_18"], ValueError);
  EXPECT_THROW(data["Booth"]["Cottage"]["no_such_value"], ValueError);
  EXPECT_THROW(data["Booth"]["Cottage"]["price"][3], ValueError);
  EXPECT_THROW(serbi().EXPAND["price"][3], ValueError);  // no expansion beyond level 2
  EXPECT_TRUE(data.frozen());
  EXPECT_TRUE(serbi().EXPAND.frozen());
  EXPECT_TRUE(serbi().resortName.frozen());
}

TEST(CatalogueLayout, LookupsShareTheVeryRecord) {
  // Two cottages keep the same record as REF.
  Value ref1 = serbi().dataOb["Booth"]["Cottage"];
  Value ref2 = serbi().dataOb["Booth"]["Cottage"];
  // Both == and identity() look at the record itself, not its content, so a second lookup must
  // lead to the same record.
  EXPECT_TRUE(ref1 == ref2);
  EXPECT_EQ(ref1.identity(), ref2.identity());
  EXPECT_FALSE(ref1 == serbi().dataOb["Booth"]["Lodge"]);
  EXPECT_TRUE(serbi().dataOb["Tile"]["TILE_1"] == serbi().dataOb["Tile"]["TILE_1"]);
  EXPECT_EQ(&serbi(), &serbi());
}

// Each builder goes through put()/rec(), so a key written twice is reported.
class CatalogueBuildProblems : public ::testing::Test {
 protected:
  void SetUp() override {
    serbi();  // built first: building clears the list
    saved_ = catbuild::buildProblems();
    // buildProblems() hands out the list itself, so this empties the shared one and the test can
    // count from zero.
    catbuild::buildProblems().clear();
  }
  // Otherwise the duplicates made by the test would stay listed, and a later selfCheck(serbi()) in
  // the same run would report them.
  void TearDown() override { catbuild::buildProblems() = saved_; }
  // A copy, not a reference, because SetUp() clears the list it was taken from.
  std::vector<std::string> saved_;
};

TEST_F(CatalogueBuildProblems, DuplicateKeysAreReported) {
  Value section = Value::record();
  catbuild::put(section, "Cottage", Value::record(), "Booth");
  EXPECT_TRUE(catbuild::buildProblems().empty());
  catbuild::put(section, "Cottage", Value::record(), "Booth");
  // For a key repeated inside rec() the later value wins, and the repeat is reported.
  Value r = catbuild::rec({{"nama", "A"}, {"fr", 1}, {"fr", 2}});
  EXPECT_EQ(r["fr"].i(), 2);

  // EXPAND is laid out this way too: its price sits beside three numbered levels, and size()
  // counts the numbered entries alone.
  Value list = Value::list({1, 2});
  catbuild::put(list, "price", Value::list({0}));
  catbuild::put(list, "price", Value::list({0}));
  EXPECT_EQ(list.size(), 2u);  // named members stay beside the entries

  // One problem each for Cottage, fr and price. ASSERT ends the test here on a wrong count, before
  // [0] could read an empty list.
  ASSERT_EQ(catbuild::buildProblems().size(), 3u);
  EXPECT_EQ(catbuild::buildProblems()[0], "duplicate key \"Cottage\" in Booth");
  // The catalogue passed in is unchanged; the duplicates show up because selfCheck() reads the
  // shared list.
  std::string report = selfCheck(serbi());
  EXPECT_NE(report.find("duplicate key \"Cottage\" in Booth"), std::string::npos) << report;
  EXPECT_NE(report.find("duplicate key \"fr\""), std::string::npos) << report;
}

TEST(CatalogueMap, MapSizesAndExpansionPrices) {
  const Value& ex = serbi().EXPAND;
  ASSERT_EQ(ex.size(), 3u);
  struct Case { int cols, rows, lahan, price; };
  // lahan is COLS - 21 at each level: 37 - 21 = 16, 43 - 21 = 22 and 50 - 21 = 29.
  const Case cases[] = {{37, 37, 16, 0}, {43, 43, 22, 20000}, {50, 50, 29, 125000}};
  for (int level = 0; level < 3; ++level) {
    SCOPED_TRACE(level);
    EXPECT_EQ(ex[level]["COLS"].i(), cases[level].cols);
    EXPECT_EQ(ex[level]["ROWS"].i(), cases[level].rows);
    ASSERT_TRUE(ex[level]["lahan"].isPoint());
    EXPECT_EQ(ex[level]["lahan"].x(), cases[level].lahan);
    EXPECT_EQ(ex[level]["lahan"].y(), cases[level].lahan);
    EXPECT_EQ(ex["price"][level].i(), cases[level].price);
  }
  // The next expansion from level L costs price[L + 1].
  EXPECT_EQ(ex["price"][0 + 1].i(), 20000);
  // At level 2 the same rule would read price[3], which throws, so a caller has to stop at the
  // last level.
  EXPECT_EQ(ex["price"][1 + 1].i(), 125000);
  EXPECT_EQ(ex["price"].size(), 3u);
}

TEST(CatalogueMap, ResolvedEntryAndExitCells) {
  struct Case {
    bool enter;
    const char* kind;
    int index;
    int rows[3], cols[3];  // by level 0, 1, 2
  };
  // Values that grow with the level are counted back from the far edge: people use column C - 3
  // (37 - 3 = 34), vehicles C - 5 (37 - 5 = 32) or, at index 4, C - 6 (37 - 6 = 31). For people,
  // index 0 enters at the cell where index 3 leaves, and the other way round.
  const Case cases[] = {
      {true, "people", 0, {7, 7, 7}, {3, 3, 3}},
      {true, "people", 2, {9, 9, 9}, {3, 3, 3}},
      {true, "people", 3, {7, 7, 7}, {34, 40, 47}},
      {true, "people", 5, {9, 9, 9}, {34, 40, 47}},
      {false, "people", 0, {7, 7, 7}, {34, 40, 47}},
      {false, "people", 2, {9, 9, 9}, {34, 40, 47}},
      {false, "people", 3, {7, 7, 7}, {3, 3, 3}},
      {false, "people", 5, {9, 9, 9}, {3, 3, 3}},
      {true, "bycar", 0, {6, 6, 6}, {20, 20, 20}},
      {true, "bycar", 2, {6, 6, 6}, {22, 22, 22}},
      {true, "bycar", 3, {7, 7, 7}, {22, 22, 22}},
      {true, "car", 0, {5, 5, 5}, {32, 38, 45}},  // column 0 is C - 5 for vehicles, not C - 3
      {true, "car", 1, {4, 4, 4}, {32, 38, 45}},
      {true, "car", 2, {34, 40, 47}, {5, 5, 5}},
      {true, "car", 3, {34, 40, 47}, {6, 6, 6}},
      {true, "car", 4, {31, 37, 44}, {31, 37, 44}},
      {false, "car", 0, {5, 5, 5}, {1, 1, 1}},
      {false, "car", 1, {4, 4, 4}, {1, 1, 1}},
      {false, "car", 2, {1, 1, 1}, {5, 5, 5}},
      {false, "car", 3, {1, 1, 1}, {6, 6, 6}},
      {false, "car", 4, {1, 1, 1}, {31, 37, 44}},  // row -1 is 1 on the way out
      {false, "bus", 4, {1, 1, 1}, {31, 37, 44}},  // any other kind leaves as a vehicle
  };
  const Catalogue& c = serbi();
  for (const Case& t : cases) {
    for (int level = 0; level < 3; ++level) {
      SCOPED_TRACE(std::string(t.enter ? "enter " : "leave ") + t.kind + " " + std::to_string(t.index) + " level " +
                   std::to_string(level));
      Point p = t.enter ? c.enterArrayI(t.kind, t.index, level) : c.outerArrayI(t.kind, t.index, level);
      // The Point carries the row in x and the column in y.
      EXPECT_EQ(p.x, t.rows[level]);
      EXPECT_EQ(p.y, t.cols[level]);
    }
  }
  // A vehicle drives along the column it shares with its exit.
  EXPECT_EQ(c.enterArrayI("car", 4, 1).y, c.outerArrayI("car", 4, 1).y);
  // The stored placeholders stay as they were.
  EXPECT_EQ(c.enterCar[4].x(), -1);
  // Resolving must not write back: enterCar[4] keeps row -1 although it resolved to 31 at level 0.
  // A stored result would tie the table to one map size.
  EXPECT_EQ(c.enterArray[3].y(), 0);
}

// The indexes that resolve end just before these: 5 for people, 3 for bycar, 4 for car, and 2 for
// the level. An unknown kind throws on the way in, whereas outerArrayI() treats it as a vehicle,
// as the "bus" row above shows.
TEST(CatalogueMap, BadEntryRequestsThrow) {
  const Catalogue& c = serbi();
  EXPECT_THROW(c.enterArrayI("boat", 0, 0), ValueError);
  EXPECT_THROW(c.enterArrayI("people", 6, 0), ValueError);
  EXPECT_THROW(c.enterArrayI("bycar", 4, 0), ValueError);
  EXPECT_THROW(c.outerArrayI("car", 5, 0), ValueError);
  EXPECT_THROW(c.outerArrayI("people", -1, 0), ValueError);
  EXPECT_THROW(c.enterArrayI("car", 0, 3), ValueError);
  EXPECT_THROW(c.outerArrayI("people", 0, -1), ValueError);
}

TEST(CatalogueMap, TutorialCellsAndResortNames) {
  const Catalogue& c = serbi();
  const char* cells[] = {"16_21", "17_21", "17_22", "17_23", "18_22", "18_23"};
  ASSERT_EQ(c.tileTutorial.size(), 6u);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(c.tileTutorial[i].text(), cells[i]);
  ASSERT_EQ(c.resortName.size(), 11u);
  // First, middle and last of the eleven names, so a shifted entry is noticed without listing them
  // all.
  EXPECT_EQ(c.resortName[0].text(), "SUMMER ISLAND");
  EXPECT_EQ(c.resortName[5].text(), "HOME SWEET LAND");
  EXPECT_EQ(c.resortName[10].text(), "QUILLMARK");
}

}  // namespace
}  // namespace pq

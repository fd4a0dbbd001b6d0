// Building kinds: categories and menu order, hours that run past midnight,
// upgrade prices, staff costs, the derived cancellation losses and what the
// self-check finds when a derived value or a frame goes wrong.
#include <gtest/gtest.h>

#include "pack/catalogue.h"
#include "pack/catalogue_lookup.h"

namespace pq {
namespace {

const Value& booth(const char* kind) { return serbi().dataOb["Booth"][kind]; }

TEST(CatalogueBooths, CategoriesAndMenuOrder) {
  struct Case {
    const char* kind;
    const char* mainJenis;
    bool stand;
    int rows, cols, levels;
  };
  const Case cases[] = {
      {"Lobby", "Lobby", false, 4, 2, 3},        {"Cottage", "Room", false, 2, 2, 3},
      {"Lodge", "Room", false, 2, 3, 3},         {"Icecream", "Facility", true, 1, 1, 1},
      {"Giftshop", "Facility", true, 1, 1, 1},   {"Pool", "Facility", false, 3, 4, 3},
      {"Golf", "Facility", false, 4, 4, 3},      {"Medical", "Facility", false, 3, 3, 3},
      {"JanitorRoom", "JanitorRoom", true, 1, 1, 3},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.kind);
    const Value& b = booth(t.kind);
    EXPECT_EQ(b["jenis"].text(), t.kind);
    EXPECT_EQ(b["mainJenis"].text(), t.mainJenis);
    EXPECT_EQ(b["standbooth"].flag(), t.stand);
    EXPECT_EQ(b["ROWS"].i(), t.rows);
    EXPECT_EQ(b["COLS"].i(), t.cols);
    EXPECT_EQ(b["Exp"].size(), static_cast<size_t>(t.levels));
    EXPECT_EQ(b["price"].size(), 3u);
  }
  const char* menu[] = {"Icecream", "Hotdog", "Taco", "Giftshop", "Arcade", "Sauna", "Jacuzi", "Gym", "Pool",
                        "Medical", "Minimarket", "Bar", "Spa", "JapanResto", "BaratResto", "IndiaResto", "Golf"};
  const Value& listing = serbi().dataOb["listing"];
  ASSERT_EQ(listing.size(), 17u);
  for (int i = 0; i < 17; ++i) EXPECT_EQ(listing[i].text(), menu[i]);
  EXPECT_EQ(serbi().dataOb["Booth"].size(), 22u);  // 21 kinds and the shared boostMood
}

TEST(CatalogueBooths, OpeningHoursRunPastMidnight) {
  struct Case {
    const char* kind;
    std::vector<int> open, closed;
  };
  const Case cases[] = {
      {"Bar", {17, 23, 0, 4}, {5, 10, 16}},
      {"Jacuzi", {6, 12, 23}, {0, 3, 5}},
      {"Pool", {6, 23}, {0, 5}},
      {"Icecream", {9, 19}, {8, 20, 23, 0}},
      {"Golf", {6, 16}, {17, 5}},
      {"Minimarket", {0, 5, 12, 23}, {}},
      {"Lobby", {0, 23}, {}},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.kind);
    for (int h : t.open) EXPECT_TRUE(isOpenAt(booth(t.kind), h)) << "hour " << h;
    for (int h : t.closed) EXPECT_FALSE(isOpenAt(booth(t.kind), h)) << "hour " << h;
  }
  EXPECT_EQ(booth("Bar")["opened"].i(), 17);
  EXPECT_EQ(booth("Bar")["closed"].i(), 5);
}

TEST(CatalogueBooths, PricesWagesAndPopularity) {
  // At level L the next upgrade costs price[L]; level 3 offers none.
  const Value& sauna = booth("Sauna");
  EXPECT_EQ(sauna["price"][1].i(), 1440);
  EXPECT_EQ(sauna["price"][2].i(), 1920);
  EXPECT_THROW(sauna["price"][3], ValueError);

  // The lobby pays its two staff members' wages.
  const Value& lobby = booth("Lobby");
  const int lobbyWage[] = {72, 120, 144};
  for (int level = 1; level <= 3; ++level)
    EXPECT_EQ(lobby["salary"][level - 1].i() * lobby["sumStaff"].i(), lobbyWage[level - 1]) << "level " << level;
  EXPECT_FALSE(lobby.has("booked_price"));

  const Value& janitor = booth("JanitorRoom");
  EXPECT_EQ(janitor["hire_price"][2].i(), 250);  // the third janitor
  EXPECT_EQ(janitor["gaji_pokok"][1].i(), 20);
  for (const char* absent : {"booked_price", "sumStaff", "salary", "UT", "extraUpgrade"})
    EXPECT_FALSE(janitor.has(absent)) << absent;

  // Stands: one level, a lowest and highest price, one wage.
  const Value& ice = booth("Icecream");
  EXPECT_EQ(ice["booked_price"][0].i(), 3);
  EXPECT_EQ(ice["booked_price"][1].i(), 9);
  EXPECT_EQ(ice["salary"].size(), 1u);
  EXPECT_EQ(ice["Xmax"].i(), 120);
  EXPECT_FALSE(ice.has("RP_upgrade"));
  EXPECT_EQ(booth("Minimarket")["booked_price"][2].i(), 450);

  // A new cottage starts between the floor and the level-1 value while fewer
  // than drainpop exist, at the floor once that many are built.
  const Value& cottage = booth("Cottage");
  EXPECT_EQ(cottage["drainpop"].i(), 5);
  EXPECT_DOUBLE_EQ(cottage["pop"][3].num(), 0.5);
  EXPECT_DOUBLE_EQ(cottage["pop"][0].num(), 1);

  // A building's shown name is its nic and id with no space between.
  EXPECT_EQ(cottage["nic"].text() + std::to_string(3), "COTTAGE3");
  EXPECT_EQ(booth("Gym")["nic"].text(), "FITNESS C.");
  EXPECT_EQ(booth("JanitorRoom")["nama"].text(), "JANITOR'S ROOM");
}

TEST(CatalogueBooths, UnlockingUpgrades) {
  EXPECT_TRUE(booth("Sauna").has("extraUpgrade"));
  EXPECT_TRUE(booth("Sauna")["extraUpgrade"].isNull());
  EXPECT_TRUE(booth("Icecream")["extraUpgrade"].isNull());
  EXPECT_EQ(booth("BaratResto")["extraUpgrade"].text(), "uniform");
  EXPECT_EQ(booth("Golf")["extraUpgrade"].text(), "gardening");
  for (const char* kind : {"Lobby", "Cottage", "Lodge"}) EXPECT_FALSE(booth(kind).has("extraUpgrade")) << kind;
}

TEST(CatalogueBooths, CancellationLossesAreAQuarterOfServed) {
  const Value& sauna = booth("Sauna")["boostMood"]["canceled"];
  const double expected[3][2] = {{0.00625, 0.01}, {0.0075, 0.0125}, {0.0125, 0.01875}};
  ASSERT_EQ(sauna.size(), 3u);
  for (int l = 0; l < 3; ++l)
    for (int j = 0; j < 2; ++j) EXPECT_DOUBLE_EQ(sauna[l][j].num(), expected[l][j]) << l << "," << j;

  // Every walk-in facility's losses come from its own served pairs.
  for (const Value& kind : serbi().dataOb["listing"]) {
    const Value& b = booth(kind.text().c_str());
    if (b["standbooth"].flag()) continue;
    SCOPED_TRACE(kind.text());
    const Value& served = b["boostMood"]["served"];
    const Value& canceled = b["boostMood"]["canceled"];
    ASSERT_EQ(canceled.size(), 3u);
    for (int l = 0; l < 3; ++l) {
      EXPECT_DOUBLE_EQ(canceled[l][0].num(), served[l][0].num() / 4);
      EXPECT_DOUBLE_EQ(canceled[l][1].num(), served[l][1].num() / 4);
    }
  }
  // Stands keep their own given pairs.
  EXPECT_DOUBLE_EQ(booth("Hotdog")["boostMood"]["canceled"][0].num(), 0.075);
  EXPECT_DOUBLE_EQ(booth("Hotdog")["boostMood"]["canceled"][1].num(), 0.09);
  EXPECT_DOUBLE_EQ(booth("Icecream")["boostMood"]["canceled"][1].num(), 0.075);
  // The lobby's served is one value per level; the shared record sits beside the kinds.
  EXPECT_DOUBLE_EQ(booth("Lobby")["boostMood"]["served"][2].num(), 0.3);
  EXPECT_THROW(booth("Lobby")["boostMood"]["canceled"], ValueError);
  const Value& shared = serbi().dataOb["Booth"]["boostMood"];
  EXPECT_DOUBLE_EQ(shared["targeted"].num(), 0.02);
  EXPECT_DOUBLE_EQ(shared["antri"][2].num(), 0.0125);
  EXPECT_DOUBLE_EQ(shared["masuk"][2].num(), 0.0175);
}

TEST(CatalogueBooths, SelfCheckFindsBrokenDerivedValuesAndFrames) {
  Catalogue broken = serbi();
  broken.dataOb = serbi().dataOb.clone();
  Value booths = broken.dataOb["Booth"];
  booths.slot("Sauna").slot("boostMood").slot("canceled").slot(0).set(0, 0.1);
  booths.slot("Pool").set("wall", 0);
  booths.slot("Bar").set("blok", 51 + 1);
  booths.set("dataOb_typo", Value::record());
  broken.dataOb.slot("listing").set(0, "Lobby");
  std::string report = selfCheck(broken);
  for (const char* expected : {"Booth.Sauna.boostMood.canceled", "Booth.Pool.wall", "Booth.Bar.blok",
                               "expected 21 kinds", "Lobby is not a facility kind", "facility Icecream missing"})
    EXPECT_NE(report.find(expected), std::string::npos) << expected << "\n" << report;
}

}  // namespace
}  // namespace pq

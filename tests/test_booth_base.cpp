// The building base on the map: the lobby of a new resort, numbers that are
// never given out twice, the footprint and exit ring of each size with its
// construction clip, the pool's water, the stands' waiting spots and the
// starting popularity of the first buildings of a kind.
#include <cmath>
#include <string>

#include "booth_fixture.h"
#include "pack/rumus.h"

namespace pq::boothtest {
namespace {

// Builds, finishes, demolishes and reloads buildings in a BoothWorld and checks that the Booth,
// the map's cells, the game record and the map's name lists agree. Every test gets a fresh
// temporary folder and a world started on it; the folder is declared before the world because
// members are built in that order and the world needs its path. Tests of restoring save the first
// world, then load a second one from the same folder.
class BoothBase : public ::testing::Test {
 protected:
  void SetUp() override { m = &w.start(); }
  const Value& game() { return std::as_const(w.app().game); }
  apptest::TempFolder folder;
  BoothWorld w{folder.path()};
  MapContainer* m = nullptr;
};

TEST_F(BoothBase, ANewResortHasItsLobbyAtItsPlace) {
  Booth& lobby = w.lobby();
  EXPECT_EQ(lobby.name, "Lobby_1");
  EXPECT_EQ(lobby.ptile, (Point{14, 22}));
  EXPECT_TRUE(lobby.builded && lobby.opened && lobby.idefault);
  EXPECT_FALSE(lobby.buildMC) << "the lobby is never built";
  // The anchor (14, 22) is the corner with the highest x and lowest y: 4 rows give x 14 to 11, 2
  // columns give y 22 and 23.
  for (int x = 11; x <= 14; ++x)
    for (int y = 22; y <= 23; ++y) EXPECT_EQ(m->map.area[x][y].isi_apa, &lobby) << x << "_" << y;
  EXPECT_EQ(m->map.tile(14, 21)->jenis, 94u) << "entrance tile of level 1";
  EXPECT_EQ(m->map.tile(10, 22)->jenis, 94u);
  EXPECT_TRUE(lobby.map.get(14, 21) && lobby.map.get(10, 22));
  // Only two sides count here; a ring round all four sides of a 4 by 2 footprint would have 12
  // cells.
  EXPECT_EQ(lobby.outPoint.size(), 6u) << "4 beyond the last column, 2 beyond the anchor's row";
  EXPECT_EQ(lobby.outPoint.front(), (Point{14, 24}));
  EXPECT_EQ(lobby.outPoint.back(), (Point{15, 23}));
  EXPECT_TRUE(m->destinationList["Lobby_1"].flag());
  EXPECT_FALSE(m->booths.has("Lobby_1"));
  const Value& rec = game()["objects"]["Lobby"];
  EXPECT_EQ(rec["id"].num(), 1);
  EXPECT_EQ(rec["nama_tampil"].text(), "LOBBY RESORT");
  EXPECT_EQ(rec["ob"].linked(), &lobby);
  // ID holds the next number to give: the lobby took 1.
  EXPECT_EQ(game()["ID"]["Lobby"].num(), 2);
  EXPECT_EQ(lobby.daily_gaji, 72u) << "two clerks at 36";
  EXPECT_EQ(game()["MISC"]["StaffSalary"].num(), 72);
  EXPECT_EQ(w.app().money, 1000000) << "no price";
}

TEST_F(BoothBase, NumbersAreNeverGivenOutTwice) {
  Booth& s1 = w.build("Sauna", 18, 14);
  Booth& s2 = w.build("Sauna", 18, 18);
  EXPECT_EQ(s1.name, "Sauna_1");
  EXPECT_EQ(s1.nama_tampil, "SAUNA1");
  EXPECT_EQ(s2.name, "Sauna_2");
  w.finish(s1);
  w.finish(s2);
  // Demolishing lowers SUM from 2 to 1 but leaves ID at 3, so the next sauna becomes Sauna_3 and
  // not a second Sauna_2.
  s2.destroy();
  EXPECT_FALSE(m->booths.has("Sauna_2"));
  EXPECT_EQ(game()["objects"]["Facility"].size(), 1u);
  EXPECT_EQ(game()["SUM"]["Sauna"].num(), 1);
  EXPECT_FALSE(m->map.area[18][18].isi);
  Booth& s3 = w.build("Sauna", 18, 18);
  EXPECT_EQ(s3.name, "Sauna_3");
  EXPECT_EQ(s3.nama_tampil, "SAUNA3");

  // Restored buildings keep their numbers and draw none.
  w.app().day = 2;
  w.savedBytes();
  BoothWorld again(folder.path());
  again.load();
  ASSERT_TRUE(again.booth("Sauna_1"));
  ASSERT_TRUE(again.booth("Sauna_3"));
  EXPECT_EQ(again.booth("Sauna_3")->id, 3u);
  // 4 was the next number when saved, and the gap at 2 is not refilled: the sauna built next
  // becomes Sauna_4.
  EXPECT_EQ(std::as_const(again.app().game)["ID"]["Sauna"].num(), 4);
  EXPECT_EQ(again.lobby().name, "Lobby_1");
  EXPECT_EQ(again.build("Sauna", 24, 14).name, "Sauna_4");
}

// A stand may be demolished while it is still built: only what exists goes,
// and the count of its kind, never raised, is not lowered.
TEST_F(BoothBase, AStandDemolishedUnderConstructionLeavesNoTrace) {
  Booth& stand = w.build("Taco", 20, 14);
  ASSERT_FALSE(stand.builded);
  const size_t floors = m->lantaiDepth.size();
  stand.destroy(false, true);
  EXPECT_EQ(game()["SUM"]["Taco"].num(), 0);
  EXPECT_TRUE(game()["objects"]["Facility"].empty());
  EXPECT_FALSE(m->map.area[20][14].isi);
  EXPECT_EQ(m->lantaiDepth.size(), floors);
  EXPECT_FALSE(m->booths.has("Taco_1") || m->destinationList.has("Taco_1"));
  EXPECT_EQ(game()["RP_khusus"]["destroy_a_standbooth"].num(), 2);
  for (int f = 0; f < 80; ++f) w.frame();  // its construction does not come back
  EXPECT_EQ(game()["SUM"]["Taco"].num(), 0);
}

// A damaged save: a record without a number, or with one already taken,
// gets the next free number instead of hiding another building.
TEST_F(BoothBase, SavedRecordsWithoutAFreeNumberGetTheNext) {
  Booth& first = w.build("Sauna", 18, 14);
  w.finish(first);
  Value& list = w.app().game.slot("objects").slot("Facility");
  for (int copy = 0; copy < 2; ++copy) {
    Value r = std::as_const(list)[0].clone();
    // ob links to the live first sauna and boothSort to its popularity entry; both are emptied so
    // that the copy stands for a building of its own.
    r.set("ob", Value());
    r.set("boothSort", Value());
    r.set("ptile", Value::point(22, 14 + 4 * copy));
    // Copy 0 keeps the taken id 1 and copy 1 has none: the two kinds of damage.
    if (copy == 1) r.erase("id");
    list.push(r);
  }
  w.app().day = 2;
  w.savedBytes();
  BoothWorld again(folder.path());
  again.load();
  for (const char* n : {"Sauna_1", "Sauna_2", "Sauna_3"}) EXPECT_TRUE(again.booth(n)) << n;
  EXPECT_EQ(again.booth("Sauna_2")->ptile, (Point{22, 14}));
  // The number drawn on loading is also written back into the record. ID was 2 when saved; the two
  // repairs take 2 and 3 and leave 4.
  EXPECT_EQ(std::as_const(again.app().game)["objects"]["Facility"][2]["id"].num(), 3);
  EXPECT_EQ(std::as_const(again.app().game)["ID"]["Sauna"].num(), 4);
}

// ---- Footprints ------------------------------------------------------------

struct FootprintCase {
  const char* kind;
  int x, y;
  int clip;        // BuildProgress n
  size_t ring;     // exit cells
  size_t targets;  // tpointAr entries
};
// GoogleTest finds this by argument lookup when it prints a failing case, so it must stay in the
// namespace of FootprintCase.
void PrintTo(const FootprintCase& c, std::ostream* os) {
  *os << c.kind << " at (" << c.x << ", " << c.y << "): clip " << c.clip << ", ring " << c.ring << ", targets "
      << c.targets;
}

class BoothFootprint : public BoothBase, public ::testing::WithParamInterface<FootprintCase> {};

// The cells it occupies, its exit ring, its targets and the construction
// clip of its footprint.
TEST_P(BoothFootprint, OccupiesItsCellsWithItsRingAndClip) {
  const FootprintCase& c = GetParam();
  Booth& b = w.build(c.kind, c.x, c.y);
  for (uint32_t i = 0; i < b.ROWS; ++i)
    for (uint32_t j = 0; j < b.COLS; ++j) {
      EXPECT_EQ(m->map.area[c.x - i][c.y + j].isi_apa, &b) << i << "," << j;
      EXPECT_EQ(m->map.tile(c.x - i, c.y + j)->jenis, 1u);
    }
  // The ring counts the cells that share an edge with the footprint, without corners: 2 * (rows +
  // columns), so 14 for the 3 by 4 pool.
  EXPECT_EQ(b.outPoint.size(), c.ring);
  for (Point p : b.outPoint) EXPECT_TRUE(b.outPoint.MAP.has(int(p.x), int(p.y)));
  // This count does not follow from the footprint alone: Icecream and JanitorRoom both fill one
  // cell but have 5 and 121 targets.
  EXPECT_EQ(b.tpointAr.size(), c.targets);
  ASSERT_TRUE(b.buildMC);
  EXPECT_EQ(b.buildMC->name, "BuildProgress" + std::to_string(c.clip));
  EXPECT_EQ(b.build1->kind().name(), "BuildProgress" + std::to_string(c.clip));
  EXPECT_EQ(b.buildMC->getChildByName("asap") != nullptr, c.clip == 4) << "the one-cell build's dust";
  EXPECT_EQ(b.getChildIndex(b.buildMC.get()), b.numChildren() - 1) << "on top of the building";
}

// The kind becomes the test's suffix, and GoogleTest wants those unique, so a kind can be listed
// only once.
std::string footprintName(const ::testing::TestParamInfo<FootprintCase>& i) { return i.param.kind; }

INSTANTIATE_TEST_SUITE_P(Kinds, BoothFootprint,
                         ::testing::Values(FootprintCase{"Sauna", 20, 14, 1, 8, 4},
                                           FootprintCase{"Cottage", 20, 14, 1, 8, 4},
                                           FootprintCase{"Lodge", 20, 14, 2, 10, 6},
                                           FootprintCase{"Pool", 20, 14, 3, 14, 12},
                                           FootprintCase{"Icecream", 20, 14, 4, 4, 5},
                                           FootprintCase{"JanitorRoom", 20, 14, 4, 4, 121},
                                           FootprintCase{"Medical", 20, 14, 5, 12, 9},
                                           FootprintCase{"Golf", 20, 14, 6, 16, 12}),
                         footprintName);

TEST_F(BoothBase, ThePoolsWaterIsNeitherWalkableNorInside) {
  Booth& pool = w.build("Pool", 20, 14);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 4; ++j) {
      // From the anchor (20, 14) these are cells (19, 15) and (19, 16).
      bool water = i == 1 && (j == 1 || j == 2);
      EXPECT_EQ(pool.map.get(20 - i, 14 + j), !water) << i << "," << j;
      EXPECT_EQ(pool.outPoint.MAP.has(20 - i, 14 + j), !water) << i << "," << j;
    }
}

TEST_F(BoothBase, AStandsGuestsWaitOnItsFourNeighbours) {
  Booth& stand = w.build("Hotdog", 20, 14);
  EXPECT_FALSE(stand.map.get(20, 14)) << "its own cell";
  EXPECT_TRUE(stand.outPoint.MAP.has(20, 14));
  const Point at = rumus::findTileCoord_point({20, 14});
  auto tileAt = [](Point cell) { return rumus::findTileCoord_point(cell); };
  const char* names[] = {"20_13", "20_15", "19_14", "21_14"};
  ASSERT_EQ(stand.around.size(), 4u);
  // k counts from 1, like the tr_ keys, hub and the argument of targetCell; names and around count
  // from 0. The order of names therefore matters.
  for (int k = 1; k <= 4; ++k) {
    const std::string n = names[k - 1];
    SCOPED_TRACE(n);
    EXPECT_EQ(stand.antri_tr["tr_" + std::to_string(k)].text(), n);
    EXPECT_EQ(stand.antri_tr[n].num(), k);
    EXPECT_EQ(stand.antri[n].toJson(), "[false,false]");
    EXPECT_EQ(stand.around[k - 1]["hub"].num(), k);
    // 5 from the neighbour's centre, toward the stand.
    Point cell = stand.targetCell(static_cast<size_t>(k));
    Point mid = rumus::findTileCoord_point(cell, 24, true);
    Point spot{stand.antri_point[n].x(), stand.antri_point[n].y()};
    EXPECT_NEAR(std::hypot(spot.x - mid.x, spot.y - mid.y), 5, 1e-9);
    // away points from the stand to the neighbour, moved from the spot to the cell's centre. A
    // positive dot product and a zero cross product mean the same direction, so the spot lies on
    // the stand's side.
    Point away{tileAt(cell).x - at.x, tileAt(cell).y - at.y}, moved{mid.x - spot.x, mid.y - spot.y};
    EXPECT_GT(away.x * moved.x + away.y * moved.y, 0);
    EXPECT_NEAR(away.x * moved.y - away.y * moved.x, 0, 1e-9);
  }
}

TEST_F(BoothBase, TheFirstSaunasDrawTheirStartingPopularity) {
  Booth* s[3] = {&w.build("Sauna", 18, 14), &w.build("Sauna", 18, 18), &w.build("Sauna", 22, 14)};
  for (Booth* b : s) w.finish(*b);
  // Finished in the same frame, in the order the map steps them (its depth
  // order): the list holds them in the order they finished.
  const Value& list = std::as_const(w.app().TempList_Pop)["Facility"]["Sauna"];
  ASSERT_EQ(list.size(), 3u);
  Booth* inOrder[3] = {};
  // Entries are matched to buildings by their link, since the order of finishing need not be the
  // order in s.
  for (int i = 0; i < 3; ++i)
    for (Booth* b : s)
      if (list[i]["ob"].linked() == b) inOrder[i] = b;
  ASSERT_TRUE(inOrder[0] && inOrder[1] && inOrder[2]);
  for (int i = 0; i < 2; ++i) {
    EXPECT_GE(inOrder[i]->popularity, 0.15);
    EXPECT_LE(inOrder[i]->popularity, 0.25);
    // 0.18 gives 18 and passes; 0.185 gives 18.5, which rounds to 19 and fails.
    EXPECT_DOUBLE_EQ(inOrder[i]->popularity * 100, std::round(inOrder[i]->popularity * 100)) << "two decimals";
  }
  Booth* third = inOrder[2];
  EXPECT_DOUBLE_EQ(third->popularity, 0.15) << "the third: the lowest";
  EXPECT_EQ(list[2]["id"].num(), third->id);
  // The popularity entry is reached three ways, from the list, the building and the building's
  // record, and all must agree.
  EXPECT_EQ(third->boothSort, list[2]);
  EXPECT_EQ(std::as_const(third->REC)["boothSort"], list[2]);
}

}  // namespace
}  // namespace pq::boothtest

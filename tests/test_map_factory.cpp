// The map's factory: what placing builds, the kind of a new guest, and the
// rebuild of a saved game, which must give back the map as it was saved.
#include <map>
#include <set>

#include "map_fixture.h"
#include "platform/random.h"

namespace pq::maptest {
namespace {

// Everything of the map a saved game must bring back.
struct Snapshot {
  // The three vectors are filled in one walk over the 50 by 50 cells, column by column, so cell
  // (x, y) sits at index x * 50 + y in each and equal vectors mean equal cells.
  std::vector<int> kinds, walk, occupied;
  std::map<std::string, int> plants;
  std::map<std::string, std::string> tables;  // owner name + target -> steps as text
  std::vector<std::string> booths;
  Value tileSum;
  std::vector<std::string> trash;

  static Snapshot of(MapContainer& m) {
    Snapshot s;
    for (int x = 0; x < 50; ++x)
      for (int y = 0; y < 50; ++y) {
        Tile* t = m.map.tile(x, y);
        s.kinds.push_back(int(t->jenis));
        s.walk.push_back(m.map.walkable.get(x, y));
        s.occupied.push_back(m.map.area[x][y].isi);
        if (t->adaSampah) s.trash.push_back(t->name);
      }
    for (auto& [k, p] : m.plants) s.plants[k] = int(p->jenis);
    // Tables are keyed by owner name and target index and held as JSON text, so the tables of two
    // separate games compare by content. Two owners of the same name would overwrite each other
    // here.
    auto tables = [&](const std::string& n, PathOwner& o) {
      for (size_t k = 0; k < o.pathsGo.size(); ++k) s.tables[n + "#" + std::to_string(k)] = o.pathsGoValue(k).toJson();
    };
    tables(m.lobby->objectName(), *m.lobby);
    for (MapBooth* b : m.boothOwners()) tables(b->objectName(), *b);
    for (Tile* t : m.tilesPath) tables(t->name, *t);
    for (auto& o : m.outerList) tables(o->name, *o);
    for (auto& [k, v] : m.booths.entries()) s.booths.push_back(k);
    // Cloned because the snapshot outlives the game it was taken from: the rebuild test compares
    // it after the first MapGame is gone.
    s.tileSum = m.main->game["objects"]["TileSum"].clone();
    return s;
  }
};

class MapFactory : public ::testing::Test {
 protected:
  apptest::TempFolder folder;
};

TEST_F(MapFactory, PlacingBuildsWhatThePlacementHolds) {
  MapGame g(folder.path());
  MapContainer& m = g.start(0);
  m.CreateNewObject("Scenery", "PLANT_2", {20, 15});
  EXPECT_EQ(m.plants.at(cellKey(20, 15))->jenis, 2u);
  // Drops whatever the plant played, so the list checked below holds the booth's sound alone.
  g.sounds->ids.clear();
  m.CreateNewObject("Booth", "Cottage", {18, 16});
  ASSERT_TRUE(m.booths["Cottage_1"].linked());
  EXPECT_TRUE(m.destinationList["Cottage_1"].flag());
  EXPECT_TRUE(m.tabs.ref.at("Cottage_1"));
  EXPECT_EQ(g.sounds->ids, std::vector<std::string>{"build"});
  // An unknown kind builds nothing and fails nothing.
  m.CreateNewObject("Booth", "Castle", {20, 20});
  m.CreateNewObject("Tile", "TILE_99", {20, 20});
  // Kind 80 is the bare sand of the cell, so the unknown tile changed nothing.
  EXPECT_EQ(m.map.tile(20, 20)->jenis, 80u);
}

TEST_F(MapFactory, RebuildFromTheSavedRecordGivesTheSameMap) {
  Snapshot before;
  int32_t money = 0;
  {
    // The first game lives in its own block and is destroyed before the second one opens the same
    // folder; the two share only what was saved there.
    MapGame g(folder.path());
    MapContainer& m = g.start(0);
    Application& a = g.app();
    m.creatingBooth("Cottage", 20, 22);
    m.creatingBooth("Gym", 22, 14);
    // Kinds 1, 2, 3, 4, 1, 2 for x = 16 to 21. With the kind 1 tile at (21, 22) this makes three
    // tiles of kind 1, the count checked at the end.
    for (int x = 16; x <= 21; ++x) m.addNewTile(x, 21, 1 + x % 4);
    m.addNewTile(21, 22, 1);
    // Kinds 9, 10, 11 and 12 for y = 13 to 16, one tile of each.
    for (int y = 13; y <= 16; ++y) m.addNewTile(18, y, 5 + y % 9);
    m.creatingPlant(18, 13, 3);  // on grass
    m.creatingPlant(24, 24, 8);  // on sand
    m.map.tile(18, 21)->createSampah();
    // The record names the same cell as the trash just made, so the saved data and the map agree
    // about it.
    a.game.slot("sampah").push(Value::record({{"jenis", 2}, {"ptile", Value::point(18, 21)}}));
    // Runs after the last placement and before both the save and the snapshot, so the step tables
    // compared later belong to the finished layout.
    m.updateFindingPath2(false);
    a.day = 3;
    a.SaveData();
    ASSERT_FALSE(a.lastSaveFailed) << a.lastSaveError;
    before = Snapshot::of(m);
    money = a.money;
  }
  MapGame g(folder.path());
  MapContainer& m = g.load();
  Snapshot after = Snapshot::of(m);
  EXPECT_EQ(after.kinds, before.kinds);
  EXPECT_EQ(after.walk, before.walk);
  EXPECT_EQ(after.occupied, before.occupied);
  EXPECT_EQ(after.plants, before.plants);
  EXPECT_EQ(after.booths, before.booths);
  EXPECT_EQ(after.trash, before.trash);
  // The counts come back from the tiles; their popularity shares with them.
  for (int k = 0; k < 13; ++k) EXPECT_EQ(after.tileSum[k].num(), before.tileSum[k].num()) << "kind " << k + 1;
  EXPECT_EQ(after.tileSum[0].num(), 3);
  // Index 8 is kind 9, placed once, at (18, 13). A share is a fraction, hence the small tolerance,
  // where the counts are compared exactly.
  EXPECT_NEAR(after.tileSum["Sub_Pop"][8].num(), 0.035, 1e-9);
  // The sizes must be compared before the loop: it walks only the old keys, so it would miss an
  // extra table, and its operator[] adds an empty entry for a missing one.
  EXPECT_EQ(after.tables.size(), before.tables.size());
  for (auto& [k, v] : before.tables) EXPECT_EQ(after.tables[k], v) << k;
  // Restoring charges nothing and plays nothing.
  EXPECT_EQ(g.app().money, money);
  EXPECT_TRUE(g.sounds->ids.empty());
  // Six tiles in the row, one at (21, 22) and four in the column; restoring must not record them a
  // second time.
  EXPECT_EQ(g.app().game["tiles"].size(), 11u);
}

TEST_F(MapFactory, DamagedRecordsAreSkippedAndKept) {
  MapGame g(folder.path());
  MapContainer& m = g.start(0);
  Value& game = g.app().game;
  // Each record pushed here has one defect: an unknown kind, a cell off the grid, kind 0, a
  // position that is text, and an unknown building. They go straight into the game data, past the
  // placing calls.
  game.slot("tiles").push(Value::record({{"jenis", 99}, {"ptile", Value::point(20, 15)}}));
  game.slot("tiles").push(Value::record({{"jenis", 1}, {"ptile", Value::point(-3, 1e9)}}));
  game.slot("objects").slot("Scenery").push(Value::record({{"jenis", 0}, {"ptile", Value::point(20, 16)}}));
  game.slot("objects").slot("Scenery").push(Value::record({{"jenis", 2}, {"ptile", "nowhere"}}));
  game.slot("objects").slot("Cottage").push(Value::record({{"jenis", "Castle"}, {"ptile", Value::point(20, 18)}}));
  g.app().day = 2;
  g.app().SaveData();
  MapGame g2(folder.path());
  MapContainer& m2 = g2.load();
  EXPECT_EQ(m2.map.tile(20, 15)->jenis, 80u);
  EXPECT_EQ(m2.plants.count(cellKey(20, 16)), 0u);
  EXPECT_EQ(m2.booths.size(), 0u);
  // The map ignores the bad records but the loaded data still holds them: both tiles here, both
  // plants below.
  EXPECT_EQ(g2.app().game["tiles"].size(), 2u);
  EXPECT_EQ(g2.app().game["objects"]["Scenery"].size(), 2u);
  (void)m;
}

class MapGuests : public ::testing::Test {
 protected:
  void SetUp() override {
    g = std::make_unique<MapGame>(folder.path());
    m = &g->start(0);
    FakeGuest::kinds().clear();
    // A fixed seed makes each run draw the same guests, so the checks on spread and share below
    // don't vary from run to run.
    seedRandom(11);
  }
  // The list of kinds is static and shared by all fake guests, so it is emptied first. The result
  // is a copy, which a later draw can't change.
  std::vector<int> draw(int n) {
    FakeGuest::kinds().clear();
    for (int i = 0; i < n; ++i) m->newVisitor();
    return FakeGuest::kinds();
  }
  apptest::TempFolder folder;
  std::unique_ptr<MapGame> g;
  MapContainer* m = nullptr;
};

TEST_F(MapGuests, WithoutFreeRoomsAnyKindByTheHour) {
  Application& a = g->app();
  a.day = 3;
  a.hourDay = 12;
  std::set<int> seen;
  for (int k : draw(400)) {
    EXPECT_GE(k, 1);
    EXPECT_LE(k, 24);
    seen.insert(k);
  }
  // With 24 equally likely kinds, one given kind would be missing from 400 draws about once in 25
  // million runs, so a gap means the kind can't be drawn.
  EXPECT_EQ(seen.size(), 24u);
  a.hourDay = 22;
  const Value& quiet = serbi().dataOb["Visitor"]["TanpaOld"];
  for (int k : draw(200)) {
    bool listed = false;
    for (const Value& q : quiet) listed = listed || q.i() == k;
    EXPECT_TRUE(listed) << k;
  }
}

TEST_F(MapGuests, FreeRoomsDecideTheSide) {
  Application& a = g->app();
  a.day = 5;
  a.hourDay = 12;
  auto inList = [](int k, const char* list) {
    for (const Value& v : serbi().dataOb["Visitor"][list])
      if (v.i() == k) return true;
    return false;
  };
  // Three cottages to one lodge: 1 / (3 + 1) is the 0.25 used below.
  a.jumlah_cottage = 3;
  a.jumlah_lodge = 1;
  int lodge = 0, cottage = 0;
  for (int k : draw(2000)) {
    bool l = inList(k, "Lodge"), c = inList(k, "Cottage");
    if (l && !c) ++lodge;
    if (c && !l) ++cottage;
  }
  // l = 0.25: a lodge guest when u > 0.25, three times in four (kinds on
  // both lists are not counted).
  EXPECT_NEAR(double(lodge) / (lodge + cottage), 0.75, 0.05);
  // With no lodge free the split no longer applies, and each of the 200 guests must be on the
  // Cottage list.
  a.jumlah_lodge = 0;
  for (int k : draw(200)) EXPECT_TRUE(inList(k, "Cottage")) << k;
  a.jumlah_lodge = 3;
  for (int k : draw(200)) EXPECT_TRUE(inList(k, "Lodge")) << k;
}

}  // namespace
}  // namespace pq::maptest

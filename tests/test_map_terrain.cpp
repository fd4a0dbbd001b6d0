// The terrain and initial map of a new resort at each size: land, roads,
// fence, default plants, crabs, the walkable set, the pre-laid path, the
// lobby's floor and the twelve exits.
#include <set>
#include <utility>

#include "map_fixture.h"

namespace pq::maptest {
namespace {

using Cells = std::set<std::pair<int, int>>;

struct LevelCase {
  int level;
  int size;            // ROWS = COLS
  int boundX, boundY;  // the land's far edges
};
void PrintTo(const LevelCase& c, std::ostream* os) {
  *os << "level " << c.level << ": size " << c.size << ", bounds " << c.boundX << "/" << c.boundY;
}

class MapTerrainLevels : public ::testing::TestWithParam<LevelCase> {
 protected:
  apptest::TempFolder folder;
};

TEST_P(MapTerrainLevels, LandSquareFenceRingAndRoads) {
  const LevelCase c = GetParam();
  MapGame g(folder.path());
  MapContainer& m = g.start(c.level);
  ASSERT_EQ(m.ROWS, c.size);
  EXPECT_EQ(m.bound_x, c.boundX);
  EXPECT_EQ(m.bound_y, c.boundY);

  for (int x = 0; x < 50; ++x)
    for (int y = 0; y < 50; ++y) {
      bool land = x > 10 && x < c.boundX && y > 11 && y < c.boundY;
      ASSERT_EQ(m.map.area[x][y].lahan, land) << x << "," << y;
      Tile* t = m.map.tile(x, y);
      ASSERT_NE(t, nullptr);
      // The land is sand except where the pre-laid path or the lobby stands.
      if (land && !m.map.area[x][y].isi && !(y >= 20 && y <= 21 && x <= 15)) {
        EXPECT_EQ(t->jenis, 80u);
      }
    }
  // Asphalt runs along rows 4, 5 and columns 5, 6, and along the far band.
  EXPECT_EQ(m.map.tile(4, 30)->jenis, 83u);
  EXPECT_EQ(m.map.tile(30, 6)->jenis, 83u);
  EXPECT_EQ(m.map.tile(c.boundX + 4, 20)->jenis, 83u);
  EXPECT_EQ(m.map.tile(20, c.boundY + 5)->jenis, 83u);
  EXPECT_EQ(m.map.tile(c.boundX + 6, 20)->jenis, 0u);
  // Sidewalk rings the land up to bound2.
  EXPECT_EQ(m.map.tile(8, 20)->jenis, 82u);
  EXPECT_EQ(m.map.tile(c.boundX + 3, 20)->jenis, 82u);

  // The fence: column 11, row 10 (but for the entrance), column bound_y, row bound_x.
  Cells fence;
  for (int r = 10; r <= c.boundX; ++r) fence.insert({r, 11});
  for (int col = 12; col <= c.boundY; ++col)
    if (col < 20 || col > 23) fence.insert({10, col});
  for (int r = 11; r < c.boundX; ++r) fence.insert({r, c.boundY});
  for (int col = 12; col <= c.boundY; ++col) fence.insert({c.boundX, col});
  Cells posts;
  for (auto& [key, p] : m.plants)
    if (p->jenis == 99) posts.insert({int(p->ptile.x), int(p->ptile.y)});
  EXPECT_EQ(posts, fence);
  for (int col = 20; col <= 23; ++col) EXPECT_EQ(m.plants.count(cellKey(10, col)), 0u);
}

INSTANTIATE_TEST_SUITE_P(MapSizes, MapTerrainLevels,
                         ::testing::Values(LevelCase{0, 37, 26, 27}, LevelCase{1, 43, 32, 33},
                                           LevelCase{2, 50, 39, 40}));

class MapTerrain : public ::testing::Test {
 protected:
  apptest::TempFolder folder;
};

TEST_F(MapTerrain, WalkableSetOfANewLevelZeroMap) {
  MapGame g(folder.path());
  MapContainer& m = g.start(0);
  Cells expected;
  for (int x = 7; x <= 9; ++x)
    for (int y = 1; y <= 36; ++y) expected.insert({x, y});
  for (int y = 19; y <= 22; ++y) expected.insert({6, y});
  for (int x = 10; x <= 15; ++x)
    for (int y = 20; y <= 21; ++y) expected.insert({x, y});
  expected.insert({10, 22});
  expected.insert({10, 23});
  // The lobby's two floor cells: (14, 21) is already on the path, (10, 22) too.
  Cells walkable;
  for (int x = 0; x < 50; ++x)
    for (int y = 0; y < 50; ++y)
      if (m.map.walkable.get(x, y)) walkable.insert({x, y});
  EXPECT_EQ(walkable, expected);
  // The palms of (7, 7) and (7, 8) stand on walkable street cells.
  EXPECT_EQ(m.plants.at(cellKey(7, 7))->jenis, 7u);
  EXPECT_TRUE(m.map.walkable.get(7, 8));
  EXPECT_EQ(m.map.tile(14, 21)->jenis, 94u);
  EXPECT_EQ(m.map.tile(10, 22)->jenis, 94u);
}

TEST_F(MapTerrain, PreLaidPathIsDefaultAndOnlyItsColumnsArePathTiles) {
  MapGame g(folder.path());
  MapContainer& m = g.start(0);
  Cells path;
  for (Tile* t : m.tilesPath) path.insert({int(t->ptile.x), int(t->ptile.y)});
  Cells expected;
  for (int x = 10; x <= 15; ++x)
    for (int y = 20; y <= 21; ++y) expected.insert({x, y});
  EXPECT_EQ(path, expected);
  // The side door (14, 21) became lobby floor and stays listed, no longer a path tile.
  EXPECT_FALSE(m.map.tile(14, 21)->ipath);
  EXPECT_TRUE(m.map.tile(12, 20)->ipath);
  EXPECT_FALSE(m.map.tile(10, 23)->ipath);
  EXPECT_EQ(m.map.tile(10, 23)->jenis, 1u);
  EXPECT_TRUE(m.map.tile(12, 20)->idefault);
  EXPECT_EQ(g.app().game["tiles"].size(), 0u);
  // Path tiles have their tables from the first search: (12, 20) reaches its
  // own cell from the street.
  auto s = m.map.tile(12, 20)->step(0, 9, 20);
  ASSERT_TRUE(s);
  EXPECT_EQ(*s, (Step{1, 0}));
}

TEST_F(MapTerrain, DefaultPlantsMovedInFromTheFarEdgeAndSkippedOnATakenCell) {
  struct Case {
    int level;
    std::pair<int, int> cell;
    int kind;  // 0: none
  };
  for (Case c : {Case{0, {32, 34}, 7}, Case{0, {23, 36}, 7}, Case{1, {23, 42}, 7}, Case{2, {23, 49}, 7},
                 Case{0, {32, 12}, 7}, Case{2, {45, 12}, 7}, Case{0, {32, 16}, 15}}) {
    apptest::TempFolder f;
    MapGame g(f.path());
    MapContainer& m = g.start(c.level);
    auto it = m.plants.find(cellKey(c.cell.first, c.cell.second));
    ASSERT_NE(it, m.plants.end()) << c.level << ": " << c.cell.first << "," << c.cell.second;
    EXPECT_EQ(it->second->jenis, static_cast<uint32_t>(c.kind));
    EXPECT_TRUE(it->second->idefault);
  }
  // (32, 47) and (45, 34) both land on (32, 34) at level 0: one plant, the
  // one met first, and no plant is made anywhere else for the second.
  apptest::TempFolder f;
  MapGame g(f.path());
  MapContainer& m = g.start(0);
  int palms = 0;
  for (auto& [k, p] : m.plants) palms += p->jenis == 7;
  // 52 palm entries: (12, 77) lies outside the grid, (45, 34) is skipped.
  EXPECT_EQ(palms, 50);
}

TEST_F(MapTerrain, FrontPlantsAndCrabsWhereTheSizePutsThem) {
  for (auto [level, col] : {std::pair{0, 36}, std::pair{1, 42}, std::pair{2, 49}}) {
    apptest::TempFolder f;
    MapGame g(f.path());
    MapContainer& m = g.start(level);
    EXPECT_EQ(frameAt(*m.accCanvas, m, 27, col), 28) << "level " << level;
    // A palm with row at most 3 stands in the front container.
    Plant* front = m.plants.at(cellKey(3, 27)).get();
    EXPECT_EQ(front->parent(), m.frontContainer.get());
    EXPECT_TRUE(m.tabs.front.ref.count(front->name));
    EXPECT_EQ(m.plants.at(cellKey(20, 11))->parent(), m.objContainer.get());
  }
}

TEST_F(MapTerrain, TerrainAndGridAreStampedIntoTheFullMapBitmaps) {
  MapGame g(folder.path());
  MapContainer& m = g.start(0);
  EXPECT_EQ(m.tileCanvas->data->width(), 2400);
  EXPECT_EQ(m.tileCanvas->x, -1176);
  EXPECT_EQ(m.tileCanvas->y, -1200);
  EXPECT_EQ(frameAt(*m.tileCanvas, m, 20, 15), 7);   // sand
  EXPECT_EQ(frameAt(*m.tileCanvas, m, 8, 20), 8);    // sidewalk
  EXPECT_EQ(frameAt(*m.tileCanvas, m, 4, 20), 9);    // asphalt
  EXPECT_EQ(frameAt(*m.tileCanvas, m, 12, 20), 10);  // pre-laid paving
  EXPECT_EQ(frameAt(*m.tileCanvas, m, 14, 21), 4);   // lobby floor
  EXPECT_EQ(frameAt(*m.gridCanvas, m, 20, 15), 25);
  EXPECT_EQ(frameAt(*m.gridCanvas, m, 8, 20), 0);
  // Sand under bare land gets no decal; a default palm on the street does.
  EXPECT_EQ(frameAt(*m.groundCanvas, m, 7, 7), 26);
  EXPECT_EQ(frameAt(*m.groundCanvas, m, 20, 15), 0);
  EXPECT_FALSE(m.gridCanvas->visible);
  EXPECT_FALSE(m.blokCanvas->visible);
  EXPECT_EQ(m.x, 264);
  EXPECT_EQ(m.y, 700);
  EXPECT_EQ(m.getChildAt(m.numChildren() - 1), m.selectD.get());
  EXPECT_EQ(m.boundHorz, (Point{540, 84}));
  EXPECT_EQ(m.boundVert, (Point{600, 744}));
}

TEST_F(MapTerrain, TwelveExitsActiveByLevel) {
  struct Case {
    int level;
    std::set<int> activeColumns;
  };
  for (Case c : {Case{0, {3, 34}}, Case{1, {3, 34, 40}}, Case{2, {3, 34, 40, 47}}}) {
    apptest::TempFolder f;
    MapGame g(f.path());
    MapContainer& m = g.start(c.level);
    ASSERT_EQ(m.outerList.size(), 12u);
    for (auto& o : m.outerList) {
      bool active = c.activeColumns.count(int(o->ptile.y)) != 0;
      EXPECT_EQ(o->detect, active) << o->name;
      EXPECT_EQ(!o->pathsGo.empty() && !o->pathsGo[0].empty(), active) << o->name;
      EXPECT_TRUE(m.destinationList[o->name].flag());
      EXPECT_EQ(m.outers[o->name].linked(), o.get());
    }
  }
}

TEST_F(MapTerrain, ExitRoutesAvoidTheLobbyDoorway) {
  MapGame g(folder.path());
  MapContainer& m = g.start(0);
  Outer* exit = nullptr;
  for (auto& o : m.outerList)
    if (o->name == "outer_8_34") exit = o.get();
  ASSERT_NE(exit, nullptr);
  for (auto [x, y] : {std::pair{10, 22}, std::pair{10, 23}, std::pair{9, 22}, std::pair{9, 23}})
    EXPECT_FALSE(exit->step(0, x, y)) << x << "," << y;
  // Follow the steps from the far end of the pre-laid path: the walk never
  // enters the excluded cells and ends on the exit.
  int x = 15, y = 20, guard = 0;
  while (!(x == 8 && y == 34) && guard++ < 200) {
    auto s = exit->step(0, x, y);
    ASSERT_TRUE(s) << x << "," << y;
    x += s->dx;
    y += s->dy;
    EXPECT_FALSE(x >= 9 && x <= 10 && y >= 22 && y <= 23) << x << "," << y;
  }
  EXPECT_LT(guard, 200);
}

TEST_F(MapTerrain, TutorialCellsAndBorderGuide) {
  MapGame g(folder.path());
  MapContainer& m = g.start(0);
  m.setBorderGuide("tiles");
  EXPECT_TRUE(m.borderGuide->visible);
  EXPECT_EQ(m.borderGuide->x, 24 * (21 - 17));
  EXPECT_EQ(m.borderGuide->y, -12 * (17 + 21));
  m.ObjectForTutorial();
  EXPECT_FALSE(m.borderGuide->visible);
  EXPECT_EQ(m.borderGuide->x, 24 * (21 - 17));
  int marked = 0;
  for (int x = 0; x < 50; ++x)
    for (int y = 0; y < 50; ++y) marked += m.map.tile(x, y)->tile_tutorial;
  EXPECT_EQ(marked, 6);
  EXPECT_TRUE(m.map.tile(18, 23)->tile_tutorial);
}

TEST_F(MapTerrain, TeardownReleasesTheMapAndItsBitmaps) {
  MapGame g(folder.path());
  MapContainer& m = g.start(0);
  Application& a = g.app();
  ASSERT_EQ(m.parent(), &a);
  a.dispatch(Eventku::REMOVING_ALL);
  a.dispatch(Eventku::REMOVING_TILE);
  EXPECT_EQ(a.events.count(Eventku::REMOVING_TILE), 0u);
  m.removingAll();
  EXPECT_EQ(m.parent(), nullptr);
  EXPECT_FALSE(m.tileCanvas);
  EXPECT_FALSE(m.groundCanvas);
  EXPECT_FALSE(m.accCanvas);
  EXPECT_FALSE(m.gridCanvas);
  EXPECT_FALSE(m.blokCanvas);
  EXPECT_EQ(m.numChildren(), 3);  // only the editor-placed markers remain
  EXPECT_TRUE(m.outerList.empty());
}

}  // namespace
}  // namespace pq::maptest

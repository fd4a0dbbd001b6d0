// Path tables: the breadth-first steps of one owner (corridor, ties, the
// start cell, the inside search, targets past the grid's edge) and how the
// map keeps every owner's tables through edits and recomputes.
#include <algorithm>

#include "map_fixture.h"

namespace pq::maptest {
namespace {

struct Owner : PathOwner {};

WalkGrid openSquare(int x0, int y0, int x1, int y1) {
  WalkGrid g;
  for (int x = x0; x <= x1; ++x)
    for (int y = y0; y <= y1; ++y) g.set(x, y, true);
  return g;
}

TEST(MapPathSearch, StraightCorridorStepsTowardTheTarget) {
  Owner o;
  for (int y = 1; y <= 36; ++y) o.map.set(8, y, true);
  o.ptile = {8, 3};
  o.tpointAr = {{0, 0}};
  PathSearch s;
  s.findPath(o, 37);
  EXPECT_EQ(o.step(0, 8, 1), (Step{0, 1}));
  EXPECT_EQ(o.step(0, 8, 2), (Step{0, 1}));
  for (int y = 4; y <= 36; ++y) EXPECT_EQ(o.step(0, 8, y), (Step{0, -1})) << y;
  // The target itself is found again from its first walkable neighbour in
  // the order x + 1, x - 1, y + 1, y - 1: here (8, 4).
  EXPECT_EQ(o.step(0, 8, 3), (Step{0, 1}));
  EXPECT_FALSE(o.step(0, 8, 0));
  EXPECT_FALSE(o.step(0, 7, 3));
  EXPECT_EQ(o.pathsGo[0].size(), 36);
  // The record form reads the same steps by short key.
  Value v = o.pathsGoValue(0);
  EXPECT_EQ(v.size(), 36u);
  EXPECT_EQ(v["8_1"].x(), 0);
  EXPECT_EQ(v["8_1"].y(), 1);
  EXPECT_EQ(o.pathsGo[0].get(std::string("8_36")), (Step{0, -1}));
}

TEST(MapPathSearch, TiesGoToTheCellTakenFromTheQueueFirst) {
  Owner o;
  o.map = openSquare(9, 9, 11, 11);
  o.ptile = {10, 10};
  o.tpointAr = {{0, 0}};
  PathSearch s;
  s.findPath(o, 50);
  // (11, 11) is two steps away through (11, 10) and through (10, 11); the
  // queue holds (11, 10) first, so that is its way.
  EXPECT_EQ(o.step(0, 11, 11), (Step{0, -1}));
  EXPECT_EQ(o.step(0, 11, 9), (Step{0, 1}));   // (11, 10) is queued before (10, 9)
  EXPECT_EQ(o.step(0, 9, 11), (Step{0, -1}));  // (9, 10) before (10, 11)
  EXPECT_EQ(o.step(0, 9, 9), (Step{0, 1}));    // (9, 10) before (10, 9)
  EXPECT_EQ(o.step(0, 10, 10), (Step{1, 0}));
}

TEST(MapPathSearch, UnwalkableStartGivesNoStepNextToIt) {
  // A stand: its own cell is the target and unwalkable in its grid.
  Owner o;
  o.map = openSquare(5, 5, 9, 9);
  o.map.set(7, 7, false);
  o.ptile = {7, 7};
  o.tpointAr = {{0, 0}};
  PathSearch s;
  s.findPath(o, 50);
  for (auto [x, y] : {std::pair{8, 7}, std::pair{6, 7}, std::pair{7, 8}, std::pair{7, 6}})
    EXPECT_FALSE(o.step(0, x, y)) << x << "," << y;
  EXPECT_FALSE(o.step(0, 7, 7));
  EXPECT_EQ(o.step(0, 9, 7), (Step{-1, 0}));
  EXPECT_EQ(o.step(0, 8, 8), (Step{0, -1}));  // (8, 7) is taken from the queue before (7, 8)
}

TEST(MapPathSearch, StepsOnlyInsideThePlayableSquare) {
  Owner o;
  o.map = openSquare(1, 30, 1, 45);
  o.ptile = {1, 30};
  o.tpointAr = {{0, 0}};
  PathSearch s;
  s.findPath(o, 37);
  EXPECT_TRUE(o.step(0, 1, 36));
  EXPECT_FALSE(o.step(0, 1, 37));
  EXPECT_FALSE(o.step(0, 1, 44));
}

TEST(MapPathSearch, TargetsPastTheGridEdgeAreNeverReadOutsideIt) {
  // A janitor's room near the border: its square reaches past the grid.
  Owner o;
  o.absoluteTargets = true;
  o.map = openSquare(44, 0, 49, 4);
  o.ptile = {47, 2};
  for (int dx = -5; dx <= 5; ++dx)
    for (int dy = -5; dy <= 5; ++dy) o.tpointAr.push_back({47.0 + dx, 2.0 + dy});
  PathSearch s;
  s.findPath(o, 50);
  ASSERT_EQ(o.pathsGo.size(), 121u);
  // (50, 2) lies past the last row: its neighbour (49, 2) gets no step
  // toward it, the cells beyond step toward (49, 2).
  int k = o.targetIndex(50, 2);
  ASSERT_GE(k, 0);
  EXPECT_FALSE(o.step(k, 49, 2));
  EXPECT_EQ(o.step(k, 48, 2), (Step{1, 0}));
  // A target far outside reaches nothing.
  int far = o.targetIndex(52, -3);
  ASSERT_GE(far, 0);
  EXPECT_TRUE(o.pathsGo[far].empty());
  EXPECT_EQ(o.targetIndex(10, 10), -1);
}

TEST(MapPathSearch, InsideSearchStaysInTheFootprintAndEntrances) {
  Owner o;
  o.searchInside = true;
  o.map = openSquare(10, 10, 14, 14);
  o.ptile = {12, 12};
  o.tpointAr = {{0, 0}};
  // Footprint (12..11, 12..13) and two entrances below it.
  for (auto [x, y] : {std::pair{12, 12}, std::pair{12, 13}, std::pair{11, 12}, std::pair{11, 13}})
    o.outPoint.MAP.add(x, y);
  o.outPoint.push_back({13, 12});
  o.outPoint.push_back({13, 13});
  for (Point p : o.outPoint) o.outPoint.MAP.add(int(p.x), int(p.y));
  PathSearch s;
  s.findPath(o, 50);
  ASSERT_EQ(o.pathsInside.go.size(), 2u);
  EXPECT_EQ(o.stepInside(0, 11, 12), (Step{1, 0}));
  EXPECT_EQ(o.stepInside(0, 12, 12), (Step{1, 0}));
  EXPECT_EQ(o.stepInside(0, 11, 13), (Step{0, -1}));
  EXPECT_EQ(o.stepInside(1, 12, 12), (Step{0, 1}));
  // Cells outside MAP take no part, though walkable.
  EXPECT_FALSE(o.stepInside(0, 10, 12));
  EXPECT_FALSE(o.stepInside(0, 14, 12));
}

// Grids and cell sets hold no cells until one is set: such a grid reads
// clear everywhere and equals a cleared one; copies, of either, are their
// own.
TEST(MapCellSets, UnsetGridsReadClearAndCopiesAreTheirOwn) {
  WalkGrid never, cleared;
  cleared.set(3, 4, true);
  cleared.clear();
  never.set(-1, 0, true);  // outside: ignored
  never.set(7, 50, true);
  EXPECT_EQ(never, cleared);
  EXPECT_TRUE(std::all_of(never.data(), never.data() + PAD_CELLS, [](uint8_t c) { return c == 0; }));
  EXPECT_FALSE(never.get(3, 4));

  WalkGrid a = openSquare(2, 2, 6, 6);
  WalkGrid b = a;
  b.set(3, 3, false);
  EXPECT_TRUE(a.get(3, 3));
  EXPECT_FALSE(b.get(3, 3));
  WalkGrid c;
  c = a;
  a.set(2, 2, false);
  EXPECT_TRUE(c.get(2, 2));
  EXPECT_EQ(c.data()[padIndex(6, 6)], 1);
  c = never;
  EXPECT_EQ(c, cleared);
  EXPECT_TRUE(a.get(6, 6));

  Owner o, copy;
  o.outPoint.MAP.add(12, 13);
  copy = o;
  o.outPoint.MAP.remove(12, 13);
  o.outPoint.MAP.add(1, 1);
  EXPECT_TRUE(copy.outPoint.MAP.has(12, 13));
  EXPECT_FALSE(copy.outPoint.MAP.has(1, 1));
  EXPECT_FALSE(o.outPoint.MAP.has(12, 13));
  o.outPoint.MAP.clear();
  EXPECT_FALSE(o.outPoint.MAP.has(1, 1));
}

class MapPaths : public ::testing::Test {
 protected:
  apptest::TempFolder folder;
};

TEST_F(MapPaths, EditsEmptyPathTilesAndKeepBuildingStepsUntilTheRecompute) {
  MapGame g(folder.path());
  MapContainer& m = g.start(0);
  auto cottage = m.creatingBooth("Cottage", 20, 20);
  ASSERT_TRUE(cottage);
  m.updateFindingPath2(false);
  Tile* path = m.map.tile(12, 20);
  ASSERT_TRUE(path->step(0, 9, 20));
  // The cottage's first target (21, 20) lies on sand: unreachable until paved.
  Value before = cottage->pathsGoValue(0);
  ASSERT_GT(before.size(), 0u);

  g.app().adaPathBaru = false;
  m.addNewTile(16, 20, 1);
  EXPECT_TRUE(g.app().adaPathBaru);
  for (Tile* t : m.tilesPath) EXPECT_TRUE(t->pathsGo.empty()) << t->name;
  EXPECT_TRUE(cottage->pathsGoValue(0).deepEquals(before));
  EXPECT_TRUE(cottage->map.get(16, 20));

  m.updateFindingPath2(false);
  EXPECT_TRUE(path->step(0, 9, 20));
  EXPECT_TRUE(m.map.tile(16, 20)->step(0, 15, 20));
  // detectPath leaves the path tiles' tables as they are.
  m.addNewTile(17, 20, 1);
  m.detectPath();
  EXPECT_TRUE(path->pathsGo.empty());
  EXPECT_TRUE(g.app().isPreEnterGame);
}

TEST_F(MapPaths, FullRecomputeFinishesARequest) {
  MapGame g(folder.path());
  MapContainer& m = g.start(0);
  Application& a = g.app();
  a.lemparPath = true;
  a.adaPathBaru = true;
  g.progress->missions.clear();
  m.updateFindingPath2();
  EXPECT_FALSE(a.lemparPath);
  EXPECT_FALSE(a.adaPathBaru);
  ASSERT_FALSE(g.progress->missions.empty());
  EXPECT_EQ(g.progress->missions.back(), "connect_tiles");
}

TEST_F(MapPaths, ConnectedCottageReachesThePreLaidPath) {
  MapGame g(folder.path());
  MapContainer& m = g.start(0);
  auto cottage = m.creatingBooth("Cottage", 20, 22);
  ASSERT_TRUE(cottage);
  // Its first target (21, 22) joins the entrance path by paving (16..21, 21).
  for (int x = 16; x <= 21; ++x) m.addNewTile(x, 21, 1);
  m.addNewTile(21, 22, 1);
  m.updateFindingPath2(false);
  // The connected-rooms mission reads this step on the entrance path.
  EXPECT_TRUE(cottage->step(0, 12, 20));
  int x = 9, y = 20, guard = 0;
  Point t = cottage->targetCell(0);
  while (!(x == t.x && y == t.y) && guard++ < 100) {
    auto s = cottage->step(0, x, y);
    ASSERT_TRUE(s) << x << "," << y;
    x += s->dx;
    y += s->dy;
  }
  EXPECT_LT(guard, 100);
}

}  // namespace
}  // namespace pq::maptest

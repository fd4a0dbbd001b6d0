// Guests walking on the real map: straight moves between cell centres at
// every speed, the path tables of a building, the lobby and the exits, the
// greedy fallback, a target removed on the way, the exit moved by a land
// expansion, wandering between path tiles, and the depth keys.
#include <cmath>
#include <set>

#include "pack/co.h"
#include "pack/rumus.h"
#include "visitor_fixture.h"

namespace pq::guesttest {
namespace {

class GuestMove : public ::testing::Test {
 protected:
  void SetUp() override {
    w = std::make_unique<GuestWorld>(folder.path());
    m = &w->start();
  }
  Application& app() { return w->app(); }
  Booth& gymOnWalkway() { return w->gymOnWalkway(); }
  // A guest on the path at the cell, inside the resort, stepping.
  Visitor& guestAt(int kind, int x, int y) { return w->idleAt(kind, x, y); }

  apptest::TempFolder folder;
  std::unique_ptr<GuestWorld> w;
  MapContainer* m = nullptr;
};

// A cell centre on the map's screen.
Point centre(Point c) { return rumus::findTileCoord_point(c, 24, true); }

TEST_F(GuestMove, FastestSpeedMovesAtMostFiveStepsAFrameAndSnapsOntoEachCentre) {
  // Guest kind 4 walks at the top speed of 2 pixels a step.
  int kind = 0;
  for (int k = 1; k <= 24 && !kind; ++k)
    if (serbi().dataOb["Visitor"]["Visitor" + std::to_string(k)]["speed"].num() == 2) kind = k;
  ASSERT_NE(kind, 0);
  app().speed_effect = 5;
  Visitor& v = w->guest(kind, true);  // a passer-by walks the whole road
  w->wake(v);
  ASSERT_EQ(v.dest_category, "Outer");
  Point before = v.posisi;
  int centres = 0;
  for (int f = 0; f < 600 && !v.garbage; ++f) {
    w->frame();
    double moved = co::distPos(before.x, before.y, v.posisi.x, v.posisi.y);
    // Five steps of 2 pixels, and at most one snap of under 2 more.
    EXPECT_LE(moved, 12) << "frame " << f;
    if (!v.moving && !v.garbage) {
      // Between two moves the guest stands exactly on a centre.
      Point c = centre(v.vtile);
      EXPECT_DOUBLE_EQ(v.posisi.x, c.x);
      EXPECT_DOUBLE_EQ(v.posisi.y, c.y);
      ++centres;
    }
    before = v.posisi;
  }
  EXPECT_TRUE(v.garbage) << "the passer-by reached its exit";
  EXPECT_EQ(v.vtile, v.outer_point);
  EXPECT_GT(centres, 0);
}

TEST_F(GuestMove, StepsOfOneMoveNeverPassTheCentre) {
  Visitor& v = guestAt(4, 12, 20);
  v.dir(1, 0);
  v.setMoveVariables();
  Point target = v.gopoint;
  double last = co::distPos(v.posisi.x, v.posisi.y, target.x, target.y);
  while (v.moving) {
    ASSERT_TRUE(v.ifOnNextTile() || v.moving);
    double d = co::distPos(v.posisi.x, v.posisi.y, target.x, target.y);
    EXPECT_LE(d, last);
    last = d;
  }
  EXPECT_EQ(v.posisi, target);
  EXPECT_EQ(v.vtile, cell(13, 20));
  EXPECT_EQ(v.nama, "13_20");
}

TEST_F(GuestMove, WalkingInEndsOnItsRowOfTheEntrance) {
  Visitor& v = w->guest(1);
  v.destination.reset();
  v.punyaTujuan = v.movingOut = false;
  v.cobaEnterResortDulu();
  const uint32_t row = v.enterResortX;
  ASSERT_GE(row, 12u);
  ASSERT_LE(row, 14u);
  EXPECT_FALSE(v.movingOut);
  app().speed_effect = 3;
  ASSERT_TRUE(w->until([&] { return !v.enterResort; }, 5000));
  EXPECT_EQ(v.vtile.x, row);
  EXPECT_TRUE(v.vtile.y == 20 || v.vtile.y == 21);
  EXPECT_TRUE(v.insideResort);
  EXPECT_FALSE(v.punyaTujuan);
  EXPECT_GE(v.jedaCariTujuan, 8u);
  EXPECT_LE(v.jedaCariTujuan, 12u);
}

TEST_F(GuestMove, GuestWalksTheTablesToABuildingTheLobbyAndAnExit) {
  Booth& gym = gymOnWalkway();
  w->build("Cottage", 22, 17);  // a free room, so a guest may head to check in
  Visitor& v = guestAt(2, 12, 20);
  app().speed_effect = 5;

  v.sendTo(v.targetOf(&gym));
  EXPECT_EQ(v.dest_category, "Gym");
  EXPECT_EQ(v.tpoint, gym.targetCell(gym.center));
  ASSERT_TRUE(w->until([&] { return !v.punyaTujuan; }, 3000))
      << v.nama << " moving " << v.moving << " keliling " << v.keliling << " truePos " << v.truePos << " dest "
      << v.destinationName << " adaJalan " << v.adaJalan;
  EXPECT_TRUE(gym.outPoint.MAP.has(int(v.vtile.x), int(v.vtile.y))) << v.nama;

  v.sendTo(v.targetOf(m->lobby.get()));
  EXPECT_EQ(v.dest_category, "Lobby");
  EXPECT_TRUE(v.checkIn);
  EXPECT_EQ(std::as_const(app().game)["Cottage_booked"].num(), 1);
  ASSERT_TRUE(w->until([&] { return v.antriAtLobbyIn; }, 3000))
      << v.nama << " moving " << v.moving << " keliling " << v.keliling << " truePos " << v.truePos << " dest "
      << v.destinationName << " adaJalan " << v.adaJalan << " ok " << v.ifSyaratTujuanOk() << " step "
      << m->lobby->step(0, 9, 22).has_value() << " tpoint " << v.tpoint.x << "," << v.tpoint.y << " posisi " << v.posisi.x
      << "," << v.posisi.y << " gopoint " << v.gopoint.x << "," << v.gopoint.y << " enterX " << v.enterResortX;
  EXPECT_EQ(v.vtile, cell(9, 22)) << "the lobby's arrival cell";
  // Checked in, it leaves the desk for its room, still holding its count.
  ASSERT_TRUE(w->until([&] { return v.dest_category == "Cottage"; }, 3000)) << v.nama;
  EXPECT_TRUE(v.lobby_cek);
  EXPECT_EQ(std::as_const(app().game)["Cottage_booked"].num(), 1);

  v.sendTo(v.exitTarget());
  EXPECT_TRUE(v.movingOut);
  ASSERT_TRUE(w->until([&] { return v.garbage; }, 6000));
  EXPECT_EQ(v.vtile, v.outer_point);
  EXPECT_FALSE(v.insideResort);
  const uint32_t id = v.id;
  w->tick();  // the tick after the exit ends the guest and its record
  EXPECT_EQ(w->guestById(id), nullptr);
  EXPECT_EQ(w->guests(), 0u);
}

// Steps until the guest is in the middle of a move on the walkway.
void walkIntoRow16(GuestWorld& w, Visitor& v) {
  ASSERT_TRUE(w.until([&] { return v.moving && v.vtile.x >= 16 && v.posisi != centre(v.vtile); }, 3000, 1000000));
}

TEST_F(GuestMove, ATargetRemovedOnTheWayStopsTheGuestMidCell) {
  Booth& gym = gymOnWalkway();
  Visitor& v = guestAt(kindLiking("Gym"), 12, 20);
  v.sendTo(v.targetOf(&gym));
  walkIntoRow16(*w, v);
  const Point at = v.posisi;
  gym.destroy();
  w->frame();
  EXPECT_FALSE(v.moving);
  EXPECT_EQ(v.destinationName, "");
  EXPECT_FALSE(v.destination);
  EXPECT_EQ(v.posisi, at) << "it stops where it stands";
  // The tick finds nothing else of the kind: a short wander, and the
  // target is given up when the wander ends on the spot.
  const double mood = v.mood;
  w->tick();
  EXPECT_TRUE(v.keliling);
  EXPECT_TRUE(v.punyaTujuan);
  ASSERT_TRUE(w->until([&] { return !v.punyaTujuan; }, 20000));
  EXPECT_LT(v.mood, mood - 0.039) << "giving the target up costs 0.04";
  EXPECT_EQ(v.dest_category, "");
}

TEST_F(GuestMove, ATargetRemovedOnTheWayIsReplacedByOneOfTheSameKind) {
  Booth& gym = gymOnWalkway();
  w->pave(17, 15, 17, 15);
  Booth& other = w->build("Gym", 19, 15);
  Visitor& v = guestAt(kindLiking("Gym"), 12, 20);
  v.sendTo(v.targetOf(&gym));
  walkIntoRow16(*w, v);
  gym.destroy();
  w->frame();
  w->tick();
  EXPECT_EQ(v.destinationName, other.name);
  EXPECT_EQ(v.balon->_jenis, "Gym");
  ASSERT_TRUE(w->until([&] { return !v.punyaTujuan; }, 4000));
  EXPECT_TRUE(other.outPoint.MAP.has(int(v.vtile.x), int(v.vtile.y)));
}

// The greedy fallback: the guest stands on (18, 18) inside the resort, its
// target's table has no entry there, and only some neighbours are open.
struct GreedyCase {
  const char* name;
  Point target;
  std::vector<Point> open;  // walkable neighbours, as steps
  Step expected;            // {0, 0}: no step
};
void PrintTo(const GreedyCase& c, std::ostream* os) {
  *os << c.name << ": target (" << c.target.x << ", " << c.target.y << "), " << c.open.size() << " open -> step ("
      << c.expected.dx << ", " << c.expected.dy << ")";
}

class GreedyOrder : public GuestMove, public ::testing::WithParamInterface<GreedyCase> {};

TEST_P(GreedyOrder, PrefersRowsThenColumnsAndNeverStepsAway) {
  const GreedyCase& c = GetParam();
  Booth& gym = gymOnWalkway();
  Visitor& v = guestAt(2, 18, 18);
  v.sendTo(v.targetOf(&gym));
  v.tpoint = c.target;
  gym.pathsGo[gym.center].clear();
  for (Step s : {Step{1, 0}, Step{-1, 0}, Step{0, 1}, Step{0, -1}}) m->map.walkable.set(18 + s.dx, 18 + s.dy, false);
  for (Point s : c.open) m->map.walkable.set(18 + int(s.x), 18 + int(s.y), true);
  v.dirx = v.diry = 0;
  v.jedaCariJalan = 0;
  EXPECT_FALSE(v.ifAdaJalan());
  v.cariJalanTerdekat();
  if (c.expected == Step{0, 0}) {
    EXPECT_FALSE(v.moving);
    EXPECT_EQ(v.jedaCariJalan, 3u);
  } else {
    EXPECT_TRUE(v.moving);
    EXPECT_EQ((Step{v.dirx, v.diry}), c.expected);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GreedyOrder,
    ::testing::Values(GreedyCase{"RowFirst", {22, 22}, {{1, 0}, {0, 1}}, {1, 0}},
                      GreedyCase{"RowBackward", {14, 22}, {{-1, 0}, {0, 1}}, {-1, 0}},
                      GreedyCase{"ColumnWhenRowBlocked", {22, 22}, {{0, 1}, {-1, 0}}, {0, 1}},
                      GreedyCase{"ColumnBackward", {18, 14}, {{0, -1}, {1, 0}}, {0, -1}},
                      GreedyCase{"NeverAway", {22, 22}, {{-1, 0}, {0, -1}}, {0, 0}},
                      GreedyCase{"SameRowUsesColumn", {18, 22}, {{1, 0}, {0, 1}}, {0, 1}},
                      GreedyCase{"BoxedIn", {22, 22}, {}, {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GuestMove, ExitIsTakenAgainAfterTheLandGrows) {
  Visitor& v = w->guest(1);
  // A guest of gate 0 heading out along the road.
  v.io = 0;
  v.updateOuterStage();
  ASSERT_EQ(v.outer_point, cell(7, 34));
  v.vtile = cell(8, 25);
  v.coordinatePosition();
  v.find_vtile();
  v.enterResort = v.keliling = false;
  v.outResort();
  w->wake(v);
  app().speed_effect = 3;
  ASSERT_TRUE(w->until([&] { return v.vtile.y >= 30; }, 3000));
  app().acceptPurchaseExpand();
  w->frames(80);  // the re-zoned map waits two seconds
  app().RemoveAutoPaused();
  ASSERT_EQ(std::as_const(app().game)["EXPAND"].i(), 1);
  ASSERT_TRUE(w->until([&] { return v.garbage; }, 6000));
  EXPECT_EQ(v.outer_point, cell(7, 40));
  EXPECT_EQ(v.vtile, cell(7, 40));
}

TEST_F(GuestMove, WanderBagTakesUpToFourTilesWithAWayAndDropsLostOnes) {
  Visitor& v = guestAt(3, 12, 20);
  v.findAndKeepTileBag();
  ASSERT_EQ(v.tiles_bag.keep.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_TRUE(v.tiles_bag.keep[i]->step(0, 12, 20)) << v.tiles_bag.keep[i]->name;
    for (size_t j = 0; j < i; ++j) EXPECT_NE(v.tiles_bag.keep[i], v.tiles_bag.keep[j]);
  }
  // The first kept tile loses its table: the next one is chosen.
  Tile* lost = v.tiles_bag.keep[0];
  Tile* next = v.tiles_bag.keep[1];
  lost->clearPaths();
  v.keliling = true;
  v.calculateRandomTag();
  EXPECT_EQ(v.randomTag, next);
  EXPECT_EQ(*v.randomTile, next->ptile);
  EXPECT_TRUE(v.moving);
  EXPECT_GE(v.maxTimer, 50u);
  EXPECT_LE(v.maxTimer, 149u);
}

TEST_F(GuestMove, WanderWithoutPathTilesEndsWhenItsTicksRunOut) {
  Visitor& v = guestAt(3, 12, 20);
  for (Tile* t : m->tilesPath) t->clearPaths();
  v.acceptKeliling(2, 2);
  const double mood = v.mood;
  ASSERT_TRUE(w->until([&] { return !v.keliling; }, 2000));
  EXPECT_TRUE(v.tiles_bag.keep.empty());
  EXPECT_FALSE(v.randomTag);
  EXPECT_EQ(v.kelilingTimer, 0);
  EXPECT_NEAR(v.mood, mood - 0.02 - 2 * 0.0000025, 1e-9) << "two wander ticks, and no way: 0.02";
}

TEST_F(GuestMove, WanderVisitsPathTilesAndStandsAWhile) {
  Visitor& v = guestAt(3, 12, 20);
  v.acceptKeliling(40, 40);
  std::set<std::string> stood;
  for (int f = 0; f < 6000 && v.keliling; ++f) {
    if (f % 6 == 0) w->tick();
    w->frame();
    if (v.keliling && v.truePos && v.randomTag) stood.insert(v.nama);
  }
  EXPECT_GE(stood.size(), 2u);
  for (const std::string& c : stood) {
    int x, y;
    ASSERT_TRUE(parseCellKey(c, x, y, ""));
    EXPECT_TRUE(m->map.tile(x, y)->ipath) << c;
  }
}

TEST_F(GuestMove, NoStepWhileTheGamePausesOrTheMapPans) {
  Visitor& v = w->guest(4, true);
  w->wake(v);
  w->frames(3);
  ASSERT_TRUE(v.moving);
  for (auto stop : {&Application::onPaused, &Application::autoPaused, &Application::pausedAnimation}) {
    app().*stop = true;
    Point p = v.posisi;
    w->frames(5);
    EXPECT_EQ(v.posisi, p);
    app().*stop = false;
  }
}

TEST_F(GuestMove, FacingPicksTheSideAndTheMirror) {
  Visitor& v = guestAt(5, 12, 20);
  struct Case {
    int dx, dy;
    double scaleX;
    const char* stand;
  } cases[] = {{0, 1, 1, "stand_back"}, {1, 0, -1, "stand_back"}, {0, -1, -1, "stand_front"}, {-1, 0, 1, "stand_front"}};
  for (const Case& c : cases) {
    v.moving = false;
    v.dir(c.dx, c.dy);
    EXPECT_EQ(v.mclip->scaleX, c.scaleX) << c.dx << "," << c.dy;
    EXPECT_EQ(v.mclip->currentLabel(), c.stand) << c.dx << "," << c.dy;
  }
  v.moving = true;
  v.dir(0, 0);  // no facing: the side stays
  EXPECT_EQ(v.mclip->currentLabel(), "walk_front");
  EXPECT_EQ(v.mclip->scaleX, 1);
}

TEST_F(GuestMove, DepthFollowsTheCellAndTheLobbyCellsGoBehind) {
  Visitor& v = guestAt(5, 16, 20);
  EXPECT_EQ(v.Tab->bound1, std::fabs(m->map.tile(16, 20)->y));
  EXPECT_EQ(v.Tab->bound3, 20);
  v.vtile = cell(14, 21);
  v.coordinatePosition();
  v.find_vtile();
  EXPECT_EQ(v.bound1, 407.85);
  EXPECT_EQ(v.Tab->bound1, 407.85);
  EXPECT_TRUE(m->depthPending());
}

}  // namespace
}  // namespace pq::guesttest

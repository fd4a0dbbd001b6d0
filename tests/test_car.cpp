// Cars and buses on the real map: the passenger cap, the lanes at each map
// size, the drive to the stop and the passengers let out one a tick, the
// day's research points, the far road cleared by a land expansion, and a
// car saved on the road.
#include <map>
#include <set>

#include "art/car_art.h"
#include "pack/instance/car.h"
#include "pack/rumus.h"
#include "visitor_fixture.h"

namespace pq::guesttest {
namespace {

// Sends cars and buses along the roads of a started map and checks lanes, stops, passengers,
// research points, expansion, saving and damaged records. Frames move a car; ticks change its
// state, such as letting a passenger out or removing it at its exit, so a test alternates the two,
// and a new car gets one tick to become ready before it drives. Cars are made through the map and
// then looked up as the newest entry in the game's record list. The passenger cap is checked by
// itself, without a world.
struct CapCase {
  const char* name;
  const char* kind;
  double popularity;
  uint32_t cap;
};
// GoogleTest finds this by the argument's type and uses it to print the case; otherwise a failure
// would show the struct as raw bytes.
void PrintTo(const CapCase& c, std::ostream* os) {
  *os << c.name << ": " << c.kind << ", popularity " << c.popularity << " -> cap " << c.cap;
}

class PassengerCap : public ::testing::TestWithParam<CapCase> {};

TEST_P(PassengerCap, FollowsPopularityUpToTheKindsSeats) {
  const CapCase& c = GetParam();
  EXPECT_EQ(Mobil::passengerCap(c.kind, c.popularity), c.cap);
}

// At 35 both kinds give 3, since neither has reached its limit; at 95 the box stops at 4 while the
// bus gets 8, and full popularity adds no more. The names become part of the test names, so they
// must be unique and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Table, PassengerCap,
                         ::testing::Values(CapCase{"BoxAtZero", "Box", 0, 1}, CapCase{"BusBelowTwenty", "Bus", 19.9, 1},
                                           CapCase{"BoxAt35", "Box", 35, 3}, CapCase{"BusAt35", "Bus", 35, 3},
                                           CapCase{"BoxAt95", "Box", 95, 4}, CapCase{"BusAt95", "Bus", 95, 8},
                                           CapCase{"BusAtFull", "Bus", 100, 8}),
                         [](const auto& info) { return std::string(info.param.name); });

class Cars : public ::testing::Test {
 protected:
  // The car clip is set after the world is made and before the map starts; the reload test keeps
  // the same order.
  void SetUp() override {
    w = std::make_unique<GuestWorld>(folder.path());
    mapArt().mobilClip = &art::MobilClip();
    m = &w->start();
  }
  Application& app() { return w->app(); }
  const Value& carRecords() { return std::as_const(app().game)["objects"]["Mobil"]; }
  // New cars are added at the end of the list, and "ob" in a record leads to the live car. Gives
  // null when the road is empty.
  Mobil* lastCar() {
    const Value& l = carRecords();
    return l.empty() ? nullptr : l[static_cast<int>(l.size() - 1)]["ob"].as<Mobil>();
  }
  Mobil& bringing(const std::string& kind = "Bus", int special = 0) {
    m->creatingCar(kind, false, false, Value(), special);
    return *lastCar();
  }
  // A bringing bus with that many passengers on board.
  Mobil& bus(uint32_t passengers) {
    Mobil& c = bringing("Bus");
    // Both the car and its record are overwritten, so they agree and the count does not depend on
    // the popularity cap.
    c.jumlahV = passengers;
    c.REC.set("jumlahV", passengers);
    return c;
  }
  Mobil& passing() {
    m->creatingCar("Box", true);
    return *lastCar();
  }
  // Frames (with no ticks) until the car has stopped on its goal.
  bool driveToGoal(Mobil& c, int budget = 2000) {
    // Returns at once if the car is already standing on its goal, so a tick must have sent it off
    // again before a second call. False means the budget ran out first.
    for (int i = 0; i < budget && !c.truePos; ++i) w->frame();
    return c.truePos;
  }
  // The guests that came by car.
  size_t carGuests() {
    size_t n = 0;
    for (const Value& r : std::as_const(app().game)["visitors"])
      if (r["car"].flag()) ++n;
    return n;
  }

  apptest::TempFolder folder;
  // Held by pointer so that a test can drop the world and load a new one from the same folder. The
  // map pointer m belongs to this world and must be fetched again afterwards.
  std::unique_ptr<GuestWorld> w;
  MapContainer* m = nullptr;
};

struct Lane {
  Point entry, exit;
  int direction;
};

// The lanes at each map size, as the roads lie.
std::map<int, Lane> lanesAt(int level) {
  // Lane 4 shows the effect: with n = 37 it runs along y = 31, and after the first expansion, with
  // n = 43, along y = 37. Lanes 0 and 1 keep x fixed and only their entry moves with n; lanes 2
  // and 3 keep y fixed.
  const int n = level == 0 ? 37 : level == 1 ? 43 : 50;
  return {{0, {cell(5, n - 5), cell(5, 1), 1}},
          {1, {cell(4, n - 5), cell(4, 1), 1}},
          {2, {cell(n - 3, 5), cell(1, 5), -1}},
          {3, {cell(n - 3, 6), cell(1, 6), -1}},
          {4, {cell(n - 6, n - 6), cell(1, n - 6), -1}}};
}

TEST_F(Cars, PassingCarsTakeTheFourPassingLanesAndBringingOnesLaneZero) {
  std::set<int> seen;
  // The test cannot choose the lane, so it sends enough cars for all four to turn up. No time
  // passes in the loop, so none leaves and the counter ends at 80.
  for (int i = 0; i < 80; ++i) {
    Mobil& c = passing();
    ASSERT_TRUE(c.dummy);
    ASSERT_GE(c.io, 1);
    seen.insert(c.io);
    const Lane lane = lanesAt(0).at(c.io);
    EXPECT_EQ(c.ptile, lane.entry) << c.io;
    EXPECT_EQ(c.outer_point, lane.exit) << c.io;
    EXPECT_EQ(c.arah, lane.direction) << c.io;
    EXPECT_EQ(std::abs(c.dirx) + std::abs(c.diry), 1) << "one unit step along the road";
  }
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4}));
  EXPECT_EQ(app().bus_dummy, 80u);
  Mobil& b = bringing();
  EXPECT_EQ(b.io, 0);
  EXPECT_EQ(b.ptile, cell(5, 32));
  EXPECT_EQ(b.stop_point, cell(5, 19));
  EXPECT_EQ(app().bus_bonus, 1u);
  EXPECT_EQ(b.name, "mobil_" + std::to_string(b.id));
  EXPECT_EQ(std::as_const(app().game)["ID"]["Mobil"].u32(), b.id + 1);
  EXPECT_EQ(b.currentLabel().rfind("Bus_arah1", 0), 0u) << b.currentLabel();
}

TEST_F(Cars, APassingCarDrivesItsRoadAndIsRemovedOnTheTickAfterItsExit) {
  Mobil& c = passing();
  const Lane lane = lanesAt(0).at(c.io);
  // A weak pointer lets the test see the car go without keeping it alive.
  auto life = c.weak_from_this();
  w->tick();  // ready
  std::set<double> across;
  for (int i = 0; i < 3000 && !c.truePos; ++i) {
    w->frame();
    // Collects the coordinate that should stay constant: x on lanes 0 and 1, y on the others. A
    // single value in the set means the car never drifted sideways.
    across.insert(c.io <= 1 ? c.vtile.x : c.vtile.y);
  }
  ASSERT_TRUE(c.truePos && c.movingOut);
  EXPECT_EQ(c.vtile, lane.exit);
  EXPECT_EQ(across.size(), 1u) << "the car keeps to its road";
  EXPECT_LE(c.speed, c.speedMax);
  EXPECT_GT(c.speed, 2) << "it picked up speed on the way";
  EXPECT_EQ(app().bus_dummy, 1u);
  w->tick();
  // The order matters: the car is read only if it still exists.
  EXPECT_TRUE(life.expired() || !c.REC.isRecord());
  EXPECT_EQ(app().bus_dummy, 0u);
  EXPECT_TRUE(carRecords().empty());
  // The entry may be erased or left empty; both count as gone.
  auto entry = m->tabs.ref.find("mobil_0");
  EXPECT_TRUE(entry == m->tabs.ref.end() || !entry->second) << "it left the depth list";
}

TEST_F(Cars, NoStepWhilePausedOrAtTheEndOfDayReport) {
  Mobil& c = passing();
  w->tick();
  w->frames(3);
  const Point at = c.posisi;
  // The two flags are raised one after the other, never together, so each is shown to stop the car
  // by itself.
  app().onPaused = true;
  w->frames(10);
  EXPECT_EQ(c.posisi, at);
  app().onPaused = false;
  app().onEndDay = true;
  w->frames(10);
  EXPECT_EQ(c.posisi, at);
  app().onEndDay = false;
  w->frames(1);
  EXPECT_NE(c.posisi, at);
}

TEST_F(Cars, ABusStopsLetsItsPassengersOutOneATickWaitsTwoAndDrivesOn) {
  Mobil& c = bus(3);
  w->tick();
  ASSERT_TRUE(driveToGoal(c));
  EXPECT_EQ(c.vtile, cell(5, 19));
  EXPECT_EQ(c.posisi, rumus::findTileCoord_point(cell(5, 19), 24, true));
  EXPECT_TRUE(c.udahStop && c.penumpang);
  // A set needs an ordering for its points, so the lambda sorts by x and then y. A guest may
  // appear on any of these four cells beside the stop.
  const std::set<Point, bool (*)(const Point&, const Point&)> dropOff(
      {cell(6, 20), cell(6, 21), cell(6, 22), cell(7, 22)},
      [](const Point& a, const Point& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
  for (int t = 1; t <= 3; ++t) {
    w->tick();
    EXPECT_EQ(c.jumlah_turun, static_cast<uint32_t>(t));
    ASSERT_EQ(carGuests(), static_cast<size_t>(t));
    EXPECT_TRUE(dropOff.count(w->last()->ptile)) << w->last()->ptile.x << "," << w->last()->ptile.y;
  }
  // With three passengers out after tick 3, ticks 4 and 5 are the wait, and the frames show that
  // the bus still stands. Tick 6 clears penumpang and gives it the exit as its next goal.
  w->tick();
  w->tick();
  w->frames(5);
  EXPECT_EQ(c.vtile, cell(5, 19)) << "it waits two ticks after the last one";
  w->tick();
  EXPECT_FALSE(c.penumpang);
  EXPECT_EQ(carGuests(), 3u);
  ASSERT_TRUE(driveToGoal(c));
  EXPECT_EQ(c.vtile, cell(5, 1));
  EXPECT_TRUE(c.movingOut);
  w->tick();
  EXPECT_EQ(app().bus_bonus, 0u);
}

TEST_F(Cars, ASpecialGuestComesAloneInItsOwnCar) {
  Mobil& c = bringing("Box", 27);
  EXPECT_TRUE(c.specialVisitor);
  EXPECT_EQ(c.jumlahV, 1u);
  EXPECT_EQ(c.currentLabel(), "Box_arah1_vip");
  w->tick();
  ASSERT_TRUE(driveToGoal(c));
  w->tick();
  ASSERT_EQ(carGuests(), 1u);
  EXPECT_EQ(w->last()->jenis, 27u);
  EXPECT_TRUE(w->last()->special);
}

TEST_F(Cars, ResearchPointsComeOnceADayForEachSortOfCar) {
  // Takes one car through a whole drop-off: a tick to get ready, the drive, and a tick that lets
  // its single passenger out. A failed ASSERT leaves only this lambda, not the test.
  auto empty = [&](Mobil& c) {
    c.jumlahV = 1;
    w->tick();
    ASSERT_TRUE(driveToGoal(c));
    w->tick();
  };
  auto points = [&] { return std::as_const(app().game)["totalRP"]["Mobil"].num(); };
  // The running total goes 2, 2, 6, 6, 8: ordinary cars share one daily award of 2 whatever their
  // kind, and special guests' cars have a separate one of 4.
  empty(bringing());
  EXPECT_EQ(points(), 2);
  empty(bringing("Box"));
  EXPECT_EQ(points(), 2) << "the second car of the day gives none";
  empty(bringing("Bus", 25));
  EXPECT_EQ(points(), 6) << "a special guest's car gives 4 of its own";
  empty(bringing("Box", 28));
  EXPECT_EQ(points(), 6);
  app().RP_visitorDayMobil = false;  // a new day
  empty(bringing());
  EXPECT_EQ(points(), 8);
}

TEST_F(Cars, ExpandingTheLandTakesTheFarRoadsCarsAndMovesLaneFour) {
  std::vector<std::weak_ptr<DisplayObject>> far, near;
  for (int i = 0; i < 60; ++i) {
    Mobil& c = passing();
    (c.io == 4 ? far : near).push_back(c.weak_from_this());
  }
  ASSERT_FALSE(far.empty());
  // Only frames run from here to the check, and a car is removed at its exit by a tick, so any car
  // missing afterwards was taken by the expansion.
  const size_t stay = near.size();
  app().setMoney(100000);
  app().acceptPurchaseExpand();
  w->frames(80);
  app().RemoveAutoPaused();
  ASSERT_EQ(std::as_const(app().game)["EXPAND"].i(), 1);
  EXPECT_EQ(carRecords().size(), stay);
  EXPECT_EQ(app().bus_dummy, stay);
  for (const Value& r : carRecords()) EXPECT_NE(r["io"].i(), 4);
  Mobil* c = nullptr;
  // Keeps sending cars until one draws lane 4, which must now lie on the larger map's road: 43 - 6
  // = 37.
  for (int i = 0; i < 200 && (!c || c->io != 4); ++i) c = &passing();
  ASSERT_EQ(c->io, 4);
  EXPECT_EQ(c->ptile, lanesAt(1).at(4).entry);
  EXPECT_EQ(c->outer_point, cell(1, 37));
}

TEST_F(Cars, ACarSavedAtItsStopComesBackThereWithItsPassengersOnBoard) {
  Mobil& c = bus(3);
  Mobil& p = passing();
  w->tick();
  ASSERT_TRUE(driveToGoal(c));
  w->tick();
  ASSERT_EQ(c.jumlah_turun, 1u);
  ASSERT_FALSE(p.truePos);
  // These values are copied because the cars are destroyed with the old world before the loaded
  // ones are compared.
  const Point passingAt = p.posisi;
  const int passingLane = p.io;
  const double passingSpeed = p.speed, passingX = p.speedX;
  ASSERT_GT(passingSpeed, 2) << "sped up on its way";
  const std::string c0Label = c.currentLabel();
  app().SaveData();
  ASSERT_FALSE(app().lastSaveFailed) << app().lastSaveError;
  // The old world is gone before the new one is built, so the two never exist side by side.
  w.reset();
  w = std::make_unique<GuestWorld>(folder.path());
  mapArt().mobilClip = &art::MobilClip();
  m = &w->load();
  ASSERT_EQ(carRecords().size(), 2u);
  EXPECT_EQ(app().bus_bonus, 1u);
  EXPECT_EQ(app().bus_dummy, 1u);
  Mobil* bus = carRecords()[0]["ob"].as<Mobil>();
  Mobil* car = carRecords()[1]["ob"].as<Mobil>();
  ASSERT_TRUE(bus && car);
  EXPECT_EQ(bus->vtile, cell(5, 19));
  EXPECT_EQ(bus->jumlahV, 3u);
  EXPECT_EQ(bus->jumlah_turun, 1u);
  EXPECT_EQ(car->posisi, passingAt);
  EXPECT_EQ(car->io, passingLane);
  EXPECT_EQ(car->speed, passingSpeed) << "no speed-up for being loaded";
  EXPECT_EQ(car->speedX, passingX);
  EXPECT_EQ(bus->currentLabel(), c0Label);
  const size_t before = carGuests();
  w->tick();  // ready
  w->tick();
  w->tick();
  // Three were on board and one had left before the save, so two remain to get out. Counting from
  // the figure after loading keeps earlier guests out of the sum.
  EXPECT_EQ(carGuests(), before + 2);
  // Loaded at its stop it waits one tick after the last one.
  w->tick();
  EXPECT_TRUE(bus->penumpang);
  w->tick();
  EXPECT_FALSE(bus->penumpang);
}

// A damaged car record: what is wrong in it, the record's entries.
struct DamagedCase {
  const char* name;
  std::vector<std::pair<const char*, Value>> entries;
};
void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name << ": " << c.entries.size() << " entries"; }

// Cars is already a test class, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class DamagedCar : public Cars, public ::testing::WithParamInterface<DamagedCase> {};

// Whatever is wrong, the car keeps to its road, lets at most its seats out,
// leaves by its exit and frees its place in the counters.
TEST_P(DamagedCar, DrivesItsRoadAndLeaves) {
  // Starts from a sound record of a passing box on lane 1; the case then overwrites or adds
  // entries, so each case lists just what is wrong.
  Value r = Value::record({{"jenis", "Box"}, {"id", 9}, {"io", 1}, {"dummy", true}});
  for (const auto& [k, v] : GetParam().entries) r.set(k, v);
  // The record must be in the list before the car is made from it, because lastCar() looks for the
  // car there.
  app().game.slot("objects").slot("Mobil").push(r);
  m->createObjectRecord_Mobil(r);
  Mobil* c = lastCar();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->jenis, "Box");
  // A lane that does not fit is replaced: 7 becomes 1 for a passing car, and a bringing car has
  // lane 0.
  EXPECT_EQ(c->io, c->dummy ? 1 : 0);
  EXPECT_LE(c->jumlahV, 4u);
  EXPECT_GE(c->speedMax, 7);
  // The counters are added together because a case may turn the car from a passing one into a
  // bringing one.
  const uint32_t made = app().bus_dummy + app().bus_bonus;
  ASSERT_EQ(made, 1u);
  // The car is destroyed during this wait, so c must not be used after it.
  ASSERT_TRUE(w->until([&] { return carRecords().empty(); }, 4000));
  EXPECT_LE(carGuests(), 4u);
  EXPECT_EQ(app().bus_dummy + app().bus_bonus, 0u);
}

// The last case begins in the middle of a drop-off with 50 passengers recorded, which must come
// down to the box's 4 seats.
INSTANTIATE_TEST_SUITE_P(
    Records, DamagedCar,
    ::testing::Values(
        DamagedCase{"UnknownKindAndLane", {{"jenis", "Lorry"}, {"io", 7}}},
        DamagedCase{"PositionOffTheRoad", {{"posisi", Value::point(99999, 5)}, {"moving", true}}},
        DamagedCase{"GoalOffTheRoad",
                    {{"posisi", Value::point(408, -300)}, {"moving", true}, {"gopoint", Value::point(-4000, 9000)}}},
        DamagedCase{"NoTopSpeed", {{"speedMax", 0}, {"speed", 0}}},
        DamagedCase{"StandingOnNoGoal", {{"truePos", true}}},
        DamagedCase{"MorePassengersThanSeats",
                    {{"dummy", false}, {"io", 0}, {"jumlahV", 50}, {"udahStop", true}, {"penumpang", true},
                     {"truePos", true}, {"posisi", Value::point(360, -300)}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pq::guesttest

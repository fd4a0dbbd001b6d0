// Service at a building with real guests: a whole visit walked, queued,
// served, paid and left; the price fixed on joining and drawn at a stand;
// the admission gap with one and two waiters; the service-time floor; the
// history entry; a cancelled visit; guests that give a queue up; a room's
// first and later entries.
#include <set>

#include "visit_fixture.h"

namespace pq::guesttest {
namespace {

using Service = VisitGame;

// The whole path runs on frames, with no state set by hand after sendTo, so the waits follow the
// order a visit takes: insideBooth first, then activityInBooth, then both insideBooth and
// doorBooth clear again.
TEST_F(Service, AGuestWalksToTheGymQueuesIsServedPaysAndLeavesThroughADoor) {
  Booth& g = gym();
  Visitor& v = guestAt(2, 16, 14, 500);
  // Baselines are read before the guest sets off, so the payment shows as a difference whatever
  // the game starts with.
  const double resort = app().money, income = misc("Income");
  app().speed_effect = 3;
  v.sendTo(v.targetOf(&g));
  // The frame limit turns a guest that gets stuck into a failure instead of an endless loop.
  // ASSERT is used because every later check needs this stage to have been reached.
  ASSERT_TRUE(w->until([&] { return v.insideBooth; }, 3000)) << v.nama;
  EXPECT_EQ(g.customer, &v);
  EXPECT_FALSE(g.canDestroy);
  ASSERT_TRUE(w->until([&] { return v.activityInBooth; }, 3000)) << v.nama;
  EXPECT_FALSE(v.visible) << "hidden while the gym's figures show it";
  // Read during the service and kept, since the checks after the visit compare five separate
  // totals with this one amount.
  const int32_t price = v.cost;
  EXPECT_EQ(price, static_cast<int32_t>(g.booked_price));
  // The guest is still on its way out while doorBooth is set, so waiting for insideBooth alone
  // would check its cell and the freed queue too early.
  ASSERT_TRUE(w->until([&] { return !v.insideBooth && !v.doorBooth; }, 6000)) << v.nama;

  EXPECT_TRUE(v.visible);
  EXPECT_EQ(g.used, 1u);
  EXPECT_EQ(g.today_income, static_cast<uint32_t>(price));
  EXPECT_EQ(v.money, 500 - price);
  // At a facility the shown money drops together with the real money. A room bill differs: there
  // visual_money stays behind until the check-out.
  EXPECT_EQ(v.visual_money, 500 - price);
  EXPECT_EQ(misc("Income") - income, price);
  EXPECT_EQ(app().money - resort, price);
  EXPECT_FALSE(g.booked);
  EXPECT_EQ(g.customer, nullptr);
  // The customer keeps its place in visitor_antri during the service, so an empty queue here means
  // that leaving removed it.
  EXPECT_TRUE(g.visitor_antri.empty());
  EXPECT_TRUE(g.canDestroy);
  EXPECT_EQ(v.myob.get(), nullptr);
  ASSERT_EQ(v.collects.size(), 1u);
  EXPECT_EQ(std::as_const(v.collects)[0]["nama"].str(), g.name);
  EXPECT_TRUE(g.outPoint.MAP.has(int(v.vtile.x), int(v.vtile.y))) << "let out on a door cell of the ring";
}

TEST_F(Service, AGuestTakesAPlaceAtAStandIsServedInSightPaysAndFreesThePlace) {
  Booth& stand = w->build("Icecream", 17, 20);
  Visitor& v = guestAt(4, 16, 14, 500);
  app().speed_effect = 3;
  v.sendTo(v.targetOf(&stand));
  ASSERT_TRUE(w->until([&] { return v.antriAtBoothStand; }, 3000)) << v.nama;
  // This text is the key of the guest's queue cell in stand.antri. It is copied while the guest
  // stands there, so the checks after the visit look at the same cell.
  const std::string cell = v.nama;
  EXPECT_TRUE(std::as_const(stand.antri)[cell][static_cast<int>(v.onStand_p)].flag()) << "its place is taken";
  ASSERT_TRUE(w->until([&] { return v.activityInBooth; }, 3000)) << v.nama;
  EXPECT_TRUE(v.visible) << "served in sight at a stand";
  // The bounds are this stand's booked_price of 3 and max_price of 9. The guest's 500 is well
  // above both, so its money does not narrow the draw.
  EXPECT_GE(v.cost, 3);
  EXPECT_LE(v.cost, 9);
  const int32_t price = v.cost;
  ASSERT_TRUE(w->until([&] { return !v.activityInBooth && !v.doorBooth && !v.antriAtBoothStand; }, 3000)) << v.nama;
  // The guest's flags and the stand's booked flag are waited for separately, because the guest may
  // be clear of the stand before the stand is free for the next one.
  ASSERT_TRUE(w->until([&] { return !stand.booked; }, 3000)) << v.nama;
  EXPECT_EQ(stand.used, 1u);
  EXPECT_EQ(v.money, 500 - price);
  EXPECT_EQ(stand.today_income, static_cast<uint32_t>(price));
  // Both places of the cell are checked, not only the one the guest took, so a release of the
  // wrong index would show.
  EXPECT_FALSE(std::as_const(stand.antri)[cell][0].flag());
  EXPECT_FALSE(std::as_const(stand.antri)[cell][1].flag());
  EXPECT_FALSE(v.onStand);
  EXPECT_TRUE(stand.visitor_antri.empty());
}

TEST_F(Service, ThePriceIsFixedOnJoiningAndAStandDrawsItWithinTheGuestsMoney) {
  Booth& g = gym();
  Visitor& v = guestAt(2, 17, 24, 500);
  g.pushAntrian(&v);
  // The second call must not add a second place, or the guest would stay in the queue after being
  // served.
  g.pushAntrian(&v);
  EXPECT_EQ(g.visitor_antri.size(), 1u) << "joined once";
  const int32_t joined = v.cost;
  g.booked_price += 40;  // a level upgrade while it waits
  g.entering0(&v);
  g.entering();
  // out is called directly to end the service without running its timer. The guest pays the amount
  // stored when it joined, not that amount plus 40.
  g.out(nullptr);
  EXPECT_EQ(v.money, 500 - joined);

  Booth& stand = w->build("Icecream", 17, 20);
  ASSERT_EQ(stand.booked_price, 3u);
  ASSERT_EQ(stand.max_price, 9u);
  // Money of 7 lies between the stand's 3 and 9, so the upper end of the draw has to come from the
  // guest and not from max_price.
  Visitor& rich = guestAt(2, 16, 20, 7);
  std::set<int32_t> seen;
  for (int i = 0; i < 300; ++i) {
    // Pushing a guest that is already queued draws its price anew, which is why one guest is
    // enough to sample the range.
    stand.pushAntrian(&rich);
    seen.insert(rich.cost);
  }
  EXPECT_EQ(*seen.begin(), 3);
  EXPECT_EQ(*seen.rbegin(), 7) << "never above the guest's money";
  // With exactly 3 the range shrinks to a single price: the guest can still join, and the draw has
  // one possible result.
  Visitor& poor = guestAt(2, 16, 20, 3);
  stand.pushAntrian(&poor);
  EXPECT_EQ(poor.cost, 3);
}

// ---- The tests on arrival ---------------------------------------------------------------------

struct ArrivalCase {
  const char* name;
  bool stand;
  // The state set up before the guest is tested. The flags can be combined, which shows which
  // reason wins when two apply.
  bool closed, full, poor;
  // What must come out. With both false the guest turns away but the building stays off its
  // BlackList.
  bool joins, blackListed;
};
// GoogleTest finds this overload through the namespace of ArrivalCase and uses it to describe the
// parameter in a failure message.
void PrintTo(const ArrivalCase& c, std::ostream* os) {
  *os << c.name << ": " << (c.stand ? "stand" : "facility") << (c.closed ? ", closed" : "") << (c.full ? ", full" : "")
      << (c.poor ? ", poor guest" : "") << " -> " << (c.joins ? "joins" : "turns away")
      << (c.blackListed ? ", blacklisted" : "");
}

class Arrival : public VisitGame, public ::testing::WithParamInterface<ArrivalCase> {};

// Runs checkIfOnTruePos directly on the cell of arrival, so the walk plays no part in the result.
TEST_P(Arrival, TheBuildingTakesTheGuestOrItGivesUp) {
  const ArrivalCase& c = GetParam();
  Booth& b = c.stand ? w->build("Icecream", 17, 20) : gym();
  // A poor guest has 1, which is below even the stand's lowest price of 3.
  Visitor& v = guestAt(2, 16, 20, c.poor ? 1 : 500);
  // The destination must be set before the position, because the stand's queue cell is read from
  // the guest's tpoint.
  v.newDestination(v.targetOf(&b));
  // On the cell where it is tested: the stand's queue cell, the gym's ring.
  Point at = c.stand ? v.tpoint : cell(17, 24);
  v.vtile = at;
  v.coordinatePosition();
  v.find_vtile();
  if (c.closed) b.opened = false;
  // The places are filled by pushing straight into visitor_antri, so the fillers never go through
  // the arrival test themselves.
  if (c.full)
    for (uint32_t i = 0; i < b.max_antri; ++i) b.visitor_antri.push_back(&guestAt(3, 16, 20));
  // Counted after the filling, so the difference below is the tested guest alone.
  const size_t before = b.visitor_antri.size();
  // Tested twice (a give-up sends it wandering; it comes back).
  for (int twice = 0; twice < 2; ++twice) {
    // Cleared before each check, because giving up the first time leaves the guest wandering. The
    // second pass shows that neither the queue place nor the BlackList entry is doubled.
    v.keliling = false;
    v.checkIfOnTruePos();
  }
  EXPECT_EQ(b.visitor_antri.size() - before, c.joins ? 1u : 0u);
  EXPECT_EQ(c.stand ? v.antriAtBoothStand : v.antriAtBooth, c.joins);
  const Value& black = std::as_const(v.tujuanList)["BlackList"];
  EXPECT_EQ(black.size(), c.blackListed ? 1u : 0u) << "listed once";
  if (c.blackListed) {
    EXPECT_EQ(black[0].str(), b.name);
  }
}

// The two sorts of building list a guest's refusal for opposite reasons. A facility is blacklisted
// when it is too dear, even if it is also full; a stand is blacklisted when it is full, even if it
// is also too dear. A stand that is only too dear, a facility that is only full and a closed
// building of either sort are not listed.
INSTANTIATE_TEST_SUITE_P(
    Cases, Arrival,
    ::testing::Values(ArrivalCase{"FacilityOpen", false, false, false, false, true, false},
                      ArrivalCase{"FacilityClosed", false, true, false, false, false, false},
                      ArrivalCase{"FacilityTooDear", false, false, false, true, false, true},
                      ArrivalCase{"FacilityFull", false, false, true, false, false, false},
                      ArrivalCase{"FacilityFullAndTooDear", false, false, true, true, false, true},
                      ArrivalCase{"StandOpen", true, false, false, false, true, false},
                      ArrivalCase{"StandClosed", true, true, false, false, false, false},
                      ArrivalCase{"StandFull", true, false, true, false, false, true},
                      ArrivalCase{"StandTooDear", true, false, false, true, false, false},
                      ArrivalCase{"StandFullAndTooDear", true, false, true, true, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The admission gap -------------------------------------------------------------------

struct GapCase {
  const char* name;
  bool stand;
  int waiters;
  uint32_t speed;
  // Counted from 1: the value is the number of frame calls made until the building has a customer.
  int admittedOnFrame;
};
void PrintTo(const GapCase& c, std::ostream* os) {
  *os << c.name << ": " << (c.stand ? "stand" : "facility") << ", " << c.waiters << " waiting, speed " << c.speed
      << " -> admitted on frame " << c.admittedOnFrame;
}

class AdmissionGap : public VisitGame, public ::testing::WithParamInterface<GapCase> {};

// Sets the gap by hand and counts frames until someone is let in. The expected frame follows from
// the gap, the number of waiters and, at a stand, the speed.
TEST_P(AdmissionGap, EveryWaitersTryCountsTheGapDown) {
  const GapCase& c = GetParam();
  app().speed_effect = c.speed;
  Booth& b = c.stand ? w->build("Icecream", 17, 20) : gym();
  std::vector<Visitor*> waiting;
  for (int i = 0; i < c.waiters; ++i) {
    Visitor& v = c.stand ? guestAt(2, 16, 20) : guestAt(2, 17, 24);
    if (c.stand) {
      // Guests at a stand are put in the waiting state by hand: destination, place in the queue,
      // then the two flags that mark them as standing there. For a facility queueAt does this
      // work.
      v.newDestination(v.targetOf(&b));
      b.pushAntrian(&v);
      v.antriAtBoothStand = v.truePos = true;
    } else {
      queueAt(v, b);
    }
    waiting.push_back(&v);
  }
  // The previous customer has just left.
  b.jeda_booked = c.stand ? 5 : 10;
  int frame = 0;
  // The cap of 40 is far above the largest expected frame, 11, so a guest that is never admitted
  // fails the test instead of hanging it.
  while (!b.customer && frame < 40) {
    w->frame();
    ++frame;
  }
  EXPECT_EQ(frame, c.admittedOnFrame);
  ASSERT_TRUE(b.customer);
  EXPECT_EQ(b.jeda_booked, c.stand ? 5u : 10u) << "the gap starts again at admission";
  int admitted = 0;
  // memasuki is set on the guest that was let in, so the sum shows whether a second waiter slipped
  // through on the same frame.
  for (Visitor* v : waiting) admitted += v->memasuki ? 1 : 0;
  EXPECT_EQ(admitted, 1) << "one guest at a time";
}

// One waiter takes a facility's gap from 10 to 0 in ten frames and enters on the 11th. Two waiters
// take off two per frame, reach 0 after five and one enters on the 6th. Speed 5 changes nothing at
// a facility, but at a stand it gives five steps a frame: the first frame uses up the gap of 5 and
// the guest enters on the 2nd.
INSTANTIATE_TEST_SUITE_P(Waiters, AdmissionGap,
                         ::testing::Values(GapCase{"OneAtAFacility", false, 1, 1, 11},
                                           GapCase{"TwoAtAFacility", false, 2, 1, 6},
                                           GapCase{"OneAtAFacilityAtTopSpeed", false, 1, 5, 11},
                                           GapCase{"OneAtAStandCountsSteps", true, 1, 5, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The service time ---------------------------------------------------------------------

struct TimeCase {
  const char* name;
  const char* kind;
  int guestKind;
  uint32_t level;
  bool upgrades;
  int32_t price;  // a drawn price (minimarket), 0: none
  // The value used_timer must hold right after entering0, before any of it has run down.
  int32_t ticks;
};
void PrintTo(const TimeCase& c, std::ostream* os) {
  *os << c.name << ": " << c.kind << ", guest kind " << c.guestKind << ", level " << c.level
      << (c.upgrades ? ", upgraded" : "") << ", price " << c.price << " -> " << c.ticks << " ticks";
}

class ServiceTime : public VisitGame, public ::testing::WithParamInterface<TimeCase> {};

// The level and the upgrades are applied before entering0, because that call works out the service
// time.
TEST_P(ServiceTime, BaseLessLevelAndUpgradesWithAFloor) {
  const TimeCase& c = GetParam();
  Booth& b = w->build(c.kind, 19, 24);
  b.level_ = c.level;
  if (c.upgrades) {
    b.acceptPurchaseUniform();
    b.acceptPurchaseTreadmill();
  }
  // For a drawn price the guest gets exactly that much money. The draw never goes above the
  // guest's money, so the wanted price is the top of its range.
  Visitor& v = guestAt(c.guestKind, 17, 24, c.price ? c.price : 1000);
  if (c.price) {
    // Tries seeds in order until the draw gives the wanted price, which keeps the case repeatable.
    // The limit ends the search, and the ASSERT after it reports a price that was never drawn.
    for (uint64_t s = 1; v.cost != c.price && s < 5000; ++s) {
      seedRandom(s);
      b.pushAntrian(&v);
    }
    ASSERT_EQ(v.cost, c.price);
  } else {
    b.pushAntrian(&v);
  }
  b.entering0(&v);
  EXPECT_EQ(b.used_timer, c.ticks);
}

// The floor of 5 limits only the reduction: a base of 10 with upgrades stops at 5, while a base of
// 4 stays at 4 and is not raised. Prices 44 and 45 at the minimarket sit on either side of the
// step between the fixed 10 ticks and a share of the base time.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ServiceTime,
    ::testing::Values(TimeCase{"StandBaseFourStaysFour", "Icecream", 4, 1, true, 0, 4},
                      TimeCase{"StandBaseFourWithoutUpgrades", "Icecream", 4, 1, false, 0, 4},
                      TimeCase{"StandBaseTenWithUpgradesFloorsAtFive", "Icecream", 25, 1, true, 0, 5},
                      TimeCase{"IndiaRestoLevelThreeWithUpgrades", "IndiaResto", 1, 3, true, 0, 20},
                      TimeCase{"JacuziWithoutStaffIgnoresUpgrades", "Jacuzi", 1, 3, true, 0, 20},
                      TimeCase{"MinimarketCheapBuyTakesTenTicks", "Minimarket", 1, 1, false, 44, 10},
                      TimeCase{"MinimarketShareOfTheBaseTime", "Minimarket", 1, 1, false, 45, 16}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- History and cancelling --------------------------------------------------------------------

TEST_F(Service, AGuestServedTwiceInARowKeepsOneHistoryEntry) {
  Booth& g = gym();
  Booth& stand = w->build("Icecream", 17, 20);
  Visitor& v = guestAt(2, 17, 24);
  serve(v, g);
  serve(v, g);
  EXPECT_EQ(v.collects.size(), 1u);
  EXPECT_EQ(g.used, 2u);
  // Only a repeat directly after the same building is merged. With the stand in between, the next
  // gym visit gets its own entry, so gym, stand, gym makes three.
  serve(v, stand);
  serve(v, g);
  ASSERT_EQ(v.collects.size(), 3u);
  const Value& last = std::as_const(v.collects)[2];
  EXPECT_EQ(last["nama"].str(), g.name);
  EXPECT_EQ(last["jenis"].str(), "Gym");
  EXPECT_EQ(last["counter"].num(), 5);
  EXPECT_EQ(last["counter2"].num(), 10);
}

TEST_F(Service, ACancelledVisitCountsNothingAndPaysNothing) {
  Booth& g = gym();
  Visitor& v = guestAt(2, 17, 24, 500);
  // The totals are read before the visit, because cancelling must leave them exactly as they were.
  const double resort = app().money, rp = std::as_const(app().game)["totalRP"]["Facility"].num();
  const uint32_t exp = g.expPoint;
  g.pushAntrian(&v);
  g.entering0(&v);
  g.entering();
  // Set after entering and before out, since out decides whether the visit counts. It also clears
  // the flag, otherwise the next customer's visit would be lost as well.
  g.canceled = true;  // closing time right after admission
  g.out(nullptr);
  EXPECT_EQ(g.used, 0u);
  EXPECT_EQ(g.today_income, 0u);
  EXPECT_EQ(g.expPoint, exp);
  EXPECT_EQ(std::as_const(app().game)["totalRP"]["Facility"].num(), rp);
  EXPECT_EQ(v.money, 500);
  EXPECT_EQ(app().money, resort);
  EXPECT_TRUE(v.collects.empty());
  EXPECT_FALSE(g.canceled);
  EXPECT_FALSE(g.booked);
  EXPECT_TRUE(g.visitor_antri.empty());
  EXPECT_FALSE(v.insideBooth);
}

// ---- Giving a queue up -----------------------------------------------------------------------

struct GiveUpCase {
  const char* name;
  // A plain function pointer is enough, as the lambdas in the cases capture nothing.
  void (*act)(VisitGame&, Booth&, Visitor&);
};
void PrintTo(const GiveUpCase& c, std::ostream* os) { *os << c.name; }

class GiveUp : public VisitGame, public ::testing::WithParamInterface<GiveUpCase> {};

// Each path must remove the leaving guest and only that one. The second guest, queued ahead of it,
// shows that the rest of the queue is untouched.
TEST_P(GiveUp, TheGuestLeavesTheQueueAtOnceAndTheSaveKeepsNoId) {
  Booth& g = gym();
  Visitor& stays = guestAt(2, 17, 24);
  Visitor& v = guestAt(2, 17, 24, 100);
  // Marking the gym as booked keeps both guests waiting, so neither is admitted before the case
  // acts.
  g.booked = true;  // someone is inside, both wait
  queueAt(stays, g);
  queueAt(v, g);
  // Taken before the case runs, because one of the cases destroys the guest and the saved record
  // is searched for its id afterwards.
  const uint32_t id = v.id;
  GetParam().act(*this, g, v);
  ASSERT_EQ(g.visitor_antri.size(), 1u);
  EXPECT_EQ(g.visitor_antri[0], &stays);
  // This event makes the building write its queue into REC as guest ids. An id left there would
  // point to a guest that no longer waits, so the record is searched as well as the live queue.
  app().dispatch(Eventku::AUTO_SAVED);
  for (const Value& saved : std::as_const(g.REC)["visitor_antri"]) EXPECT_NE(saved.num(), id);
  app().dispatch(Eventku::END_SAVED);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, GiveUp,
    ::testing::Values(GiveUpCase{"PriceAboveItsMoney",
                                 [](VisitGame& t, Booth& g, Visitor& v) {
                                   // The gym is freed and the gap set to 0, so that the price is
                                   // the only thing left to refuse the guest.
                                   g.booked = false;
                                   g.jeda_booked = 0;
                                   // The guest has 100, so 200 is out of its reach. The price is
                                   // raised after the guest has queued, which shows that money is
                                   // tested again at the door.
                                   g.booked_price = 200;
                                   v.jeda_frame = 0;
                                   EXPECT_FALSE(v.ifCanEnteringBooth());
                                   EXPECT_FALSE(v.antriAtBooth);
                                   EXPECT_TRUE(v.destinationName.empty());
                                   (void)t;
                                 }},
                      GiveUpCase{"LostItsWay", [](VisitGame&, Booth&, Visitor& v) { v.destinationGakJadi(); }},
                      GiveUpCase{"LeftTheMap", [](VisitGame&, Booth&, Visitor& v) { v.destroy(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Covers the two states a guest can be in when its stand goes: being served and still waiting.
// Both must lose their destination, or they would keep heading for a building that is gone.
TEST_F(Service, ADemolishedStandCallsItsCustomerAndEveryQueuedGuestAway) {
  Booth& stand = w->build("Icecream", 17, 20);
  Visitor& served = guestAt(2, 16, 20);
  Visitor& waits = guestAt(2, 16, 20);
  for (Visitor* v : {&served, &waits}) {
    v->newDestination(v->targetOf(&stand));
    stand.pushAntrian(v);
    v->antriAtBoothStand = true;
  }
  stand.entering0(&served);
  stand.entering();
  // Read while the service is running, so a payment made during the demolition would show as a
  // difference.
  const double resort = app().money;
  stand.destroy();
  for (Visitor* v : {&served, &waits}) {
    EXPECT_FALSE(v->punyaTujuan) << v->name;
    EXPECT_FALSE(v->antriAtBoothStand) << v->name;
    EXPECT_FALSE(v->destination) << v->name;
  }
  EXPECT_FALSE(served.activityInBooth);
  EXPECT_EQ(served.money, 1000) << "a cancelled service is not paid";
  EXPECT_EQ(app().money, resort);
}

// ---- A room's entries ------------------------------------------------------------------------

TEST_F(Service, OnlyARoomsFirstEntryCountsAUseAndTakesTheBill) {
  Booth& room = w->build("Cottage", 22, 17);
  Visitor& v = guestAt(2, 17, 24, 500);
  v.room_category = "Cottage";
  v.newDestination(v.targetOf(&room));
  // entering0 ties the guest and the room together and takes the room off the free list. Nothing
  // is charged until entering.
  room.entering0(&v);
  EXPECT_EQ(v.bookedRoom, &room);
  EXPECT_TRUE(v.memasuki);
  EXPECT_TRUE(v.istirahat);
  EXPECT_EQ(v.istirahatTimer, 15u);
  EXPECT_TRUE(std::as_const(m->rooms)["Cottage"].empty()) << "off the free list";
  room.entering();
  EXPECT_EQ(room.used, 1u);
  EXPECT_EQ(v.room_stay, 1u) << "day 1: one night";
  // The bill is the nights times the room's price, here one night. It is kept in spending_temp, so
  // a later entry can be checked against the same sum.
  EXPECT_EQ(v.spending_temp, static_cast<int32_t>(room.booked_price));
  EXPECT_EQ(v.money, 500 - v.spending_temp);
  EXPECT_EQ(v.visual_money, 500) << "the shown money waits for the check-out";
  EXPECT_TRUE(v.insideRoom);
  // For a room, out ends only this stay inside. The booking lasts until removeBookingData, unlike
  // a facility, where out also frees the building.
  room.out(nullptr);
  EXPECT_TRUE(room.booked) << "still booked while the guest is out";
  EXPECT_FALSE(v.insideRoom);

  // The second entry uses the same two calls. The use count stays at 1 and the money stays where
  // the first bill left it.
  room.entering0(&v);
  room.entering();
  EXPECT_EQ(room.used, 1u);
  EXPECT_EQ(v.money, 500 - v.spending_temp);
  room.out(nullptr);
  // This is the step that gives the room back: it clears the customer and puts the room on the
  // free list once, ready for another guest.
  room.removeBookingData();
  EXPECT_FALSE(room.booked);
  EXPECT_EQ(room.customer, nullptr);
  const Value& free = std::as_const(m->rooms)["Cottage"];
  ASSERT_EQ(free.size(), 1u);
  EXPECT_EQ(free[0].linked(), &room);
}

// The guest is destroyed while still inside, without out or removeBookingData being called here,
// so destroy itself has to release the room. Otherwise the room would stay booked for a guest that
// no longer exists.
TEST_F(Service, AStayingGuestThatLeavesTheMapHandsItsRoomBack) {
  Booth& room = w->build("Cottage", 22, 17);
  Visitor& v = guestAt(2, 17, 24, 500);
  v.room_category = "Cottage";
  v.newDestination(v.targetOf(&room));
  room.entering0(&v);
  room.entering();
  ASSERT_EQ(room.customer, &v);
  v.destroy();
  EXPECT_FALSE(room.booked);
  EXPECT_EQ(room.customer, nullptr);
  EXPECT_TRUE(room.canDestroy);
  EXPECT_EQ(std::as_const(m->rooms)["Cottage"].size(), 1u);
}

TEST_F(Service, ASaveMidQueueComesBackWithTheCustomerAndTheWaitingGuest) {
  Booth& g = gym();
  Visitor& inside = guestAt(2, 17, 24, 500);
  Visitor& waits = guestAt(3, 17, 24, 500);
  inside.newDestination(inside.targetOf(&g));
  g.pushAntrian(&inside);
  g.entering0(&inside);
  g.entering();
  queueAt(waits, g);
  // The ids are copied because they are what links the two worlds: after the load the guests are
  // new objects and have to be looked up again.
  const uint32_t a = inside.id, b = waits.id;
  saveAndLoad();
  Booth* back = nullptr;
  // The gym is searched for by its kind among the loaded facilities, since the reference held
  // before the load belongs to the old world.
  for (const Value& r : std::as_const(app().game)["objects"]["Facility"])
    if (auto* f = r["ob"].as<Booth>(); f && f->jenis == "Gym") back = f;
  ASSERT_TRUE(back);
  Visitor* in = w->guestById(a);
  Visitor* wait = w->guestById(b);
  ASSERT_TRUE(in && wait);
  EXPECT_EQ(back->customer, in);
  // The customer still holds the first place during its service, so one guest inside and one
  // waiting make a queue of two, in the order they joined.
  ASSERT_EQ(back->visitor_antri.size(), 2u);
  EXPECT_EQ(back->visitor_antri[0], in);
  EXPECT_EQ(back->visitor_antri[1], wait);
  EXPECT_TRUE(wait->antriAtBooth);
  EXPECT_EQ(in->myob.get(), back);
  // The service runs out, and the waiting guest is admitted next.
  ASSERT_TRUE(w->until([&] { return back->customer == wait; }, 8000)) << in->nama;
  EXPECT_EQ(back->used, 1u);
  // The first guest gave up its place on leaving. The one that remains belongs to the new
  // customer.
  EXPECT_EQ(back->visitor_antri.size(), 1u);
}

TEST_F(Service, ACheckedInGuestWaitsAtItsRoomWhileAnotherHoldsIt) {
  Booth& room = w->build("Cottage", 18, 20);
  Visitor& holder = guestAt(3, 16, 20);
  // The room is marked as taken by hand, so the holder never has to walk in and cannot leave
  // during the test.
  room.booked = true;
  room.customer = &holder;
  Visitor& v = guestAt(2, 16, 20);
  v.room_category = "Cottage";
  // Marks the guest as already checked in, so the only thing between it and the room is the other
  // guest.
  v.lobby_cek = true;
  v.newDestination(v.targetOf(&room));
  v.siapMasukRoom = v.truePos = true;
  // Several frames are run, because the guest must go on waiting through repeated tries and not
  // just fail the first one.
  w->frames(5);
  EXPECT_TRUE(v.siapMasukRoom) << "it waits on the ring";
  EXPECT_EQ(room.customer, &holder);
  room.removeBookingData();
  // One frame is enough once the room is free: the waiting guest tries again by itself and takes
  // the booking over.
  w->frame();
  EXPECT_FALSE(v.siapMasukRoom);
  EXPECT_EQ(room.customer, &v);
  EXPECT_EQ(v.bookedRoom, &room);
}

struct NightsCase {
  const char* name;
  uint32_t day;
  double popularity;
  // The night counts that must turn up over all the seeds. 0 stands for the most nights of the
  // guest's kind, which is filled in from the data table when the test runs.
  std::set<uint32_t> nights;
};
void PrintTo(const NightsCase& c, std::ostream* os) {
  *os << c.name << ": day " << c.day << ", popularity " << c.popularity << " -> " << c.nights.size() << " night counts";
}

class Nights : public VisitGame, public ::testing::WithParamInterface<NightsCase> {};

// Collects the night counts over many seeds and compares the whole set, so both a count that never
// turns up and one that should not turn up fail the test.
TEST_P(Nights, TheFirstEntryFixesTheNightsAndHoldsTheBill) {
  const NightsCase& c = GetParam();
  app().day = c.day;
  app().popularity = c.popularity;
  std::set<uint32_t> seen;
  for (uint64_t s = 1; s <= 60; ++s) {
    seedRandom(s);
    // A fresh guest is needed for each seed, because the nights are fixed at the first entry and
    // would not be drawn again.
    Visitor& v = guestAt(2, 16, 20, 1000);
    // The first call returns false, draws the nights and takes the bill; later calls return true
    // and charge nothing. One night at 100 leaves 900 of the 1000, and the repeated call must
    // leave it at 900.
    EXPECT_FALSE(v.isRoomStay(100));
    seen.insert(v.room_stay);
    EXPECT_EQ(v.spending_temp, static_cast<int32_t>(v.room_stay * 100));
    EXPECT_EQ(v.money, 1000 - v.spending_temp);
    EXPECT_TRUE(v.isRoomStay(100)) << "a later entry";
    EXPECT_EQ(v.money, 1000 - v.spending_temp);
    v.destroy();
  }
  std::set<uint32_t> expected;
  // The cap of 9 comes from the money: at 100 a night, nine nights cost 900 and stay below 1000,
  // while ten would use all of it.
  for (uint32_t n : c.nights)
    expected.insert(n ? n : std::min<uint32_t>(serbi().dataOb["Visitor"]["Visitor2"]["room_stay"].u32(), 9));
  EXPECT_EQ(seen, expected);
}

// Day 1 gives one night even at popularity 50. On day 2 popularity 7 and 9 still give one night,
// while 50 allows either one night or the longest stay.
INSTANTIATE_TEST_SUITE_P(
    Stays, Nights,
    ::testing::Values(NightsCase{"DayOne", 1, 50, {1}}, NightsCase{"PopularitySeven", 2, 7, {1}},
                      NightsCase{"PopularityNine", 2, 9, {1}},
                      // 0: the kind's own most nights, while they cost less than its money.
                      NightsCase{"Popular", 2, 50, {0, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pq::guesttest

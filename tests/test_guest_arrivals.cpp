// Who comes to the resort: the walk-in band chances by the hour, the gaps by
// popularity (reversed ranges included), the guest cap, the counters of the
// passing and the bringing cars, and the special guests' return days.
#include <map>
#include <set>
#include <string>

#include "app/application.h"
#include "pack/instance/visitor_arrivals.h"
#include "visitor_fixture.h"

namespace pq::guesttest {
namespace {

struct BandCase {
  const char* name;
  double hour;
  // Given by the caller and not derived from the hour; it separates the last daytime band from the
  // first night one, 40 at 18:00 from 30 at 18:30.
  bool daytime;
  double chance;
};
void PrintTo(const BandCase& c, std::ostream* os) {
  *os << c.name << ": hour " << c.hour << (c.daytime ? ", daytime" : ", night") << " -> chance " << c.chance;
}

class BandChance : public ::testing::TestWithParam<BandCase> {};

TEST_P(BandChance, ByTheHourOfDay) {
  EXPECT_EQ(GuestArrivals::bandChance(GetParam().hour, GetParam().daytime), GetParam().chance);
}

// The rows sit on both sides of the limits, and a limit belongs to the later band: 8.9 gives 25
// and 9 gives 50, 20.9 gives 30 and 21 gives 15. After midnight the chance is back at 15 from the
// 5 of the late evening.
INSTANTIATE_TEST_SUITE_P(Cases, BandChance,
                         ::testing::Values(BandCase{"Morning", 6, true, 25}, BandCase{"LateMorning", 8.9, true, 25},
                                           BandCase{"Nine", 9, true, 50}, BandCase{"Afternoon", 14.9, true, 50},
                                           BandCase{"Three", 15, true, 40}, BandCase{"Six", 18, true, 40},
                                           BandCase{"HalfPastSix", 18.5, false, 30},
                                           BandCase{"Evening", 20.9, false, 30}, BandCase{"Nine_PM", 21, false, 15},
                                           BandCase{"HalfPastNine", 21.5, false, 15},
                                           BandCase{"Ten", 22, false, 5}, BandCase{"Midnight", 0, false, 15},
                                           BandCase{"Four", 4, false, 15}),
                         [](const auto& info) { return std::string(info.param.name); });

struct GapCase {
  const char* name;
  // Written to popularity_fix, from which the gap's range is chosen.
  double fix;
  // Moves the upper end of the range; the tests use -1 for the draw after a failed attempt.
  int shift;
  // The complete set of gaps that may come up, each of which must also be drawn.
  std::set<uint32_t> values;
};
void PrintTo(const GapCase& c, std::ostream* os) {
  *os << c.name << ": fix " << c.fix << ", shift " << c.shift << " -> " << c.values.size() << " values";
  if (!c.values.empty()) *os << " " << *c.values.begin() << ".." << *c.values.rbegin();
}

class ArrivalWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    // Every test gets its own world in its own temporary folder. The arrival rules are installed
    // after the start and remain owned by the application; rules only points at them.
    w = std::make_unique<GuestWorld>(folder.path());
    w->start();
    installArrivals(app());
    rules = dynamic_cast<GuestArrivals*>(app().arrivals.get());
    ASSERT_TRUE(rules);
  }
  Application& app() { return w->app(); }
  // The guests and passers-by that came in the ticks.
  std::pair<int, int> walkIns(int ticks, bool daytime = true) {
    int guests = 0, passers = 0;
    // New visitors are appended, so those from this index on came during the ticks. Just the
    // arrival rules are ticked here, not the whole world.
    const size_t before = w->guests();
    for (int i = 0; i < ticks; ++i) rules->visitorFunction(daytime);
    const Value& vs = std::as_const(app().game)["visitors"];
    for (size_t i = before; i < vs.size(); ++i) {
      // An entry without a Visitor object counts as a guest, because only a visitor marked dummy
      // is a passer-by.
      auto* v = vs[static_cast<int>(i)]["ob"].as<Visitor>();
      (v && v->dummy ? passers : guests) += 1;
    }
    return {guests, passers};
  }
  // Declared before the world, so it is destroyed after it and the world's folder lasts as long as
  // the world.
  apptest::TempFolder folder;
  std::unique_ptr<GuestWorld> w;
  GuestArrivals* rules = nullptr;
};

class GapDraw : public ArrivalWorld, public ::testing::WithParamInterface<GapCase> {};

TEST_P(GapDraw, DrawsTheWholeNumbersOfItsBand) {
  const GapCase& c = GetParam();
  app().popularity_fix = c.fix;
  std::set<uint32_t> got;
  // The widest band has 14 values, so 400 draws miss one with a negligible chance.
  for (int i = 0; i < 400; ++i) got.insert(rules->reloadMaxJedaVisitor(c.shift));
  EXPECT_EQ(got, c.values);
}

// Both ends belong to the set.
std::set<uint32_t> span(uint32_t a, uint32_t b) {
  std::set<uint32_t> s;
  for (uint32_t i = a; i <= b; ++i) s.insert(i);
  return s;
}

// For the famous the upper end lies below the lower one. The sets match randomRange from 10 to 8,
// which gives just 9, and from 10 to 7, which gives 8 or 9; a shift of -1 therefore adds a value
// here, while it removes one from the ordinary range 10 to 14.
INSTANTIATE_TEST_SUITE_P(Cases, GapDraw,
                         ::testing::Values(GapCase{"Unknown", 0, 0, span(7, 20)}, GapCase{"Small", 5, 0, span(8, 18)},
                                           GapCase{"Known", 40, 0, span(10, 14)},
                                           GapCase{"KnownAfterAFailedAttempt", 40, -1, span(10, 13)},
                                           GapCase{"Half", 49.9, 0, span(10, 15)},
                                           GapCase{"Famous", 90, 0, {9}},
                                           GapCase{"FamousAfterAFailedAttempt", 90, -1, {8, 9}},
                                           GapCase{"Top", 95, 0, {8, 9}},
                                           GapCase{"TopAfterAFailedAttempt", 95, -1, {7, 8, 9}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ArrivalWorld, AGapOfNineMeansAnAttemptEveryTenTicks) {
  // At 10:00 a popularity of 100 makes every attempt succeed, so no gap
  // is drawn one shorter.
  app().popularity_fix = 90;
  // With popularity_fix at 90 the gap drawn after each success is again 9, so the rhythm holds for
  // all 30 ticks.
  app().popularity = 100;
  app().maxVisitor = 1000;
  app().maxjeda_visitor = 9;
  app().jeda_visitor = 0;
  std::vector<uint32_t> at;
  for (int i = 1; i <= 30; ++i) {
    rules->visitorFunction(true);
    // The counter is back at 0 only after an attempt. It climbs from 1 to 9 in nine ticks, and the
    // tenth takes it past the gap.
    if (app().jeda_visitor == 0) at.push_back(static_cast<uint32_t>(i));
  }
  EXPECT_EQ(at, (std::vector<uint32_t>{10, 20, 30}));
}

struct CapCase {
  const char* name;
  double fix;
  // Whether the guest limit is lowered to the number of guests already there.
  bool atCap;
  bool guests, passers;  // whether any come
};
void PrintTo(const CapCase& c, std::ostream* os) {
  *os << c.name << ": fix " << c.fix << (c.atCap ? ", at the cap" : "") << " -> " << (c.guests ? "guests" : "no guests")
      << ", " << (c.passers ? "passers" : "no passers");
}

class GuestCap : public ArrivalWorld, public ::testing::WithParamInterface<CapCase> {};

TEST_P(GuestCap, WhoComesAtAndBelowTheCap) {
  const CapCase& c = GetParam();
  app().popularity_fix = app().popularity = c.fix;
  seedRandom(21);
  w->setHour(10);
  // Below the cap: room for every arrival; at it, the cap is what is there.
  app().maxVisitor = c.atCap ? static_cast<uint32_t>(w->guests()) : 100000;
  if (c.atCap) w->guest(1, true);
  // Gaps run to 20 at most, so 8000 ticks hold at least about 380 attempts; that makes an expected
  // zero meaningful.
  auto [guests, passers] = walkIns(8000);
  EXPECT_EQ(guests > 0, c.guests) << guests;
  EXPECT_EQ(passers > 0, c.passers) << passers;
}

// At the cap guests stop coming, but passers-by still appear for a middling popularity: 30 brings
// them, while 61 and 2.9 do not.
INSTANTIATE_TEST_SUITE_P(Cases, GuestCap,
                         ::testing::Values(CapCase{"BelowTheCap", 30, false, true, true},
                                           CapCase{"AtTheCapWellKnown", 30, true, false, true},
                                           CapCase{"AtTheCapTooFamous", 61, true, false, false},
                                           CapCase{"AtTheCapUnknown", 2.9, true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ArrivalWorld, GuestsAreAtMostTheirBandShareAndRarerAfterOne) {
  app().popularity_fix = app().popularity = 0;
  app().maxVisitor = 100000;
  seedRandom(8);
  // At 10:00 the band is 50: an attempt brings a guest at most 85 % of 50.
  w->setHour(10);
  // The hour is set in the world, but the daytime flag is passed by hand, so the two must agree:
  // 10:00 uses the default true and 3:00 passes false.
  auto [day, dayPassers] = walkIns(12000);
  EXPECT_GT(dayPassers, 0);
  // At 3:00 the band is 15 and a guest comes only a quarter of the time.
  w->setHour(3);
  auto [night, nightPassers] = walkIns(12000, false);
  // Fatal, because the bounds below make sense only if guests came at all.
  ASSERT_GT(day, 0);
  const double attempts = 12000.0 / 14;  // the mean gap at popularity 0 is 13.5, an attempt every 14.5 ticks
  // 12000 / 14 is about 857 attempts. The day bounds come to about 437 and 180 guests and the
  // night bound to about 44; the last factor in each line is the margin for chance.
  EXPECT_LT(day, attempts * 0.5 * 0.85 * 1.2);
  EXPECT_GT(day, attempts * 0.5 * 0.70 * 0.6);
  EXPECT_LT(night, attempts * 0.15 * 0.85 * 0.25 * 1.6);
  EXPECT_GT(nightPassers, 0);
}

// ---- Cars -----------------------------------------------------------------------

struct CarCase {
  const char* name;
  // Cars already on the map, which decide whether a counter may go on.
  uint32_t passingOnMap, bringingOnMap;
  uint32_t passingCounter, bringingCounter;  // before the tick
  uint32_t passingAfter, bringingAfter;
};
void PrintTo(const CarCase& c, std::ostream* os) {
  *os << c.name << ": on map " << c.passingOnMap << "/" << c.bringingOnMap << ", counters " << c.passingCounter << "/"
      << c.bringingCounter << " -> " << c.passingAfter << "/" << c.bringingAfter;
}

class CarCounters : public ArrivalWorld, public ::testing::WithParamInterface<CarCase> {};

TEST_P(CarCounters, CountTowardTheirGapWhileRoomIsLeft) {
  const CarCase& c = GetParam();
  Application& a = app();
  a.bus_dummy = c.passingOnMap;
  a.bus_bonus = c.bringingOnMap;
  a.bus_counter_dummy = c.passingCounter;
  a.bus_counter_bonus = c.bringingCounter;
  // Fixed gaps, so the table can name the exact tick of an attempt.
  a.bus_jeda_dummy = 5;
  a.bus_jeda_bonus = 7;
  rules->mobilFunction(true);
  EXPECT_EQ(a.bus_counter_dummy, c.passingAfter);
  EXPECT_EQ(a.bus_counter_bonus, c.bringingAfter);
}

// A counter stands still with three passing or two bringing cars on the map, and neither stops the
// other. An attempt comes when the raised counter exceeds its gap: with a gap of 5, a 4 becomes 5
// and waits, and a 5 would become 6 and goes back to 0.
INSTANTIATE_TEST_SUITE_P(Cases, CarCounters,
                         ::testing::Values(CarCase{"BothCount", 0, 0, 0, 0, 1, 1},
                                           CarCase{"ThreePassingCarsStopTheirCounter", 3, 0, 2, 2, 2, 3},
                                           CarCase{"TwoBringingCarsStopTheirCounter", 2, 2, 2, 2, 3, 2},
                                           CarCase{"AtTheGapNoAttemptYet", 0, 0, 4, 6, 5, 7},
                                           CarCase{"PastTheGapAnAttemptAndBackToZero", 0, 0, 5, 7, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ArrivalWorld, AnAttemptDrawsTheNextGapFromTheHoursBand) {
  Application& a = app();
  seedRandom(2);
  struct Band {
    double hour;
    bool daytime;
    // Inclusive limits of the next gap, first for passing cars, then for bringing ones.
    uint32_t low, high, bonusLow, bonusHigh;
  };
  // Passing cars have a range of their own in each of the six bands, while neighbouring bands
  // share the ranges of the bringing cars.
  for (const Band& b : {Band{7, true, 5, 10, 12, 18}, Band{12, true, 7, 12, 12, 18}, Band{16, true, 8, 13, 15, 20},
                        Band{19, false, 9, 15, 15, 20}, Band{3, false, 11, 18, 22, 30}, Band{23, false, 12, 19, 22, 30}}) {
    w->setHour(b.hour);
    for (int i = 0; i < 50; ++i) {
      // Cars that came in earlier rounds would otherwise fill the map and stop the counters.
      a.bus_dummy = 0;
      a.bus_bonus = 0;
      // With counter and gap both at 0, the next tick makes 1, which exceeds the gap, so every
      // round is an attempt and draws anew.
      a.bus_counter_dummy = a.bus_jeda_dummy = 0;
      a.bus_counter_bonus = a.bus_jeda_bonus = 0;
      a.popularity = 0;
      rules->mobilFunction(b.daytime);
      EXPECT_GE(a.bus_jeda_dummy, b.low) << b.hour;
      EXPECT_LE(a.bus_jeda_dummy, b.high) << b.hour;
      EXPECT_GE(a.bus_jeda_bonus, b.bonusLow) << b.hour;
      EXPECT_LE(a.bus_jeda_bonus, b.bonusHigh) << b.hour;
    }
  }
}

struct CarChanceCase {
  const char* name;
  double hour;
  bool daytime;
  double popularity;
  double passing, bringing;
};
void PrintTo(const CarChanceCase& c, std::ostream* os) {
  *os << c.name << ": hour " << c.hour << (c.daytime ? ", daytime" : ", night") << ", popularity " << c.popularity
      << " -> passing " << c.passing << ", bringing " << c.bringing;
}

class CarChance : public ::testing::TestWithParam<CarChanceCase> {};

TEST_P(CarChance, ByTheHourAndPopularity) {
  const CarChanceCase& c = GetParam();
  // The band functions are called directly, without a world, and only the chance of the band they
  // return is compared.
  EXPECT_DOUBLE_EQ(GuestArrivals::passingCarBand(c.hour, c.daytime, c.popularity).chance, c.passing);
  EXPECT_DOUBLE_EQ(GuestArrivals::bringingCarBand(c.hour, c.popularity).chance, c.bringing);
}

// Popularity adds to a base that depends on the hour: at noon, going from 0 to 100 lifts the
// passing chance from 12 to 82 and the bringing chance from 15 to 35.
INSTANTIATE_TEST_SUITE_P(Cases, CarChance,
                         ::testing::Values(CarChanceCase{"SixInTheMorning", 6, true, 100, 75, 5 + 5},
                                           CarChanceCase{"Noon", 12, true, 100, 82, 35},
                                           CarChanceCase{"Three", 15, true, 100, 79, 35},
                                           CarChanceCase{"Evening", 19, false, 100, 47, 20},
                                           CarChanceCase{"Night", 21.5, false, 100, 35, 20},
                                           CarChanceCase{"Late", 23, false, 100, 17, 10},
                                           CarChanceCase{"Unknown", 12, true, 0, 12, 15}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Special guests -------------------------------------------------------------------

struct SpecialCase {
  const char* name;
  bool ada;
  double lastVisit, addDay;
  uint32_t day;
  double lastMood;  // below the kind's maximum by this much (0: at it)
  bool sent;
  // Counted before the division by the kind's maximum mood, as the last check shows.
  double moodRise;  // the charge-up of this call
};
void PrintTo(const SpecialCase& c, std::ostream* os) {
  *os << c.name << ": " << (c.ada ? "listed" : "not listed") << ", last visit " << c.lastVisit << ", day " << c.day
      << " -> " << (c.sent ? "sent" : "not sent") << ", mood rise " << c.moodRise;
}

class SpecialReturn : public ArrivalWorld, public ::testing::WithParamInterface<SpecialCase> {};

TEST_P(SpecialReturn, ComesBackAfterItsDaysOnceCharged) {
  const SpecialCase& c = GetParam();
  Application& a = app();
  // The maximum is read from the game data, so the table can give moods relative to it and
  // survives a change of that data.
  const double M = serbi().dataOb["Visitor"]["Visitor25"]["MAX_MOOD"].num();
  Value& e = a.game.slot("specialVisitor").slot("Visitor25");
  e.set("ada", c.ada);
  e.set("last_visit", c.lastVisit);
  e.set("add_day", c.addDay);
  e.set("last_mood", M - c.lastMood);
  a.day = c.day;
  // A value other than 0, so that a restart of the counter can be seen.
  a.bus_counter_bonus = 4;
  rules->chanceSpecialVisitor(25, 0);
  const Value& after = std::as_const(a.game)["specialVisitor"]["Visitor25"];
  // Sending the guest sets the flag, and a guest already listed keeps it.
  EXPECT_EQ(after["ada"].flag(), c.ada || c.sent);
  EXPECT_EQ(a.bus_counter_bonus, c.sent ? 0u : 4u);
  EXPECT_NEAR(after["last_mood"].num(), M - c.lastMood + c.moodRise / M, 1e-12);
}

// The guest is due once day is greater than last_visit + add_day: with 10 and 1, day 11 waits and
// day 12 is due. When due it charges while its mood is below the maximum and is sent when the mood
// is at it.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpecialReturn,
    ::testing::Values(SpecialCase{"OnTheMapNothingChanges", true, 0, 0, 5, 0.5, false, 0},
                      SpecialCase{"TheDayAfterItsLastDayWaits", false, 10, 1, 11, 0.5, false, 0},
                      SpecialCase{"FromTheSecondDayItCharges", false, 10, 1, 12, 0.5, false, 0.02},
                      SpecialCase{"ChargedItIsSentAndTheGuestCarCounterRestarts", false, 10, 1, 12, 0, true, 0},
                      SpecialCase{"ThreeExtraDays", false, 10, 3, 13, 0, false, 0},
                      SpecialCase{"ThreeExtraDaysOver", false, 10, 3, 14, 0, true, 0},
                      SpecialCase{"NewGameCharges", false, 0, 0, 1, 2, false, 0.02}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ArrivalWorld, UsesOfAKindAreCountedUpToTheTarget) {
  w->pave(16, 14, 16, 26);
  w->pave(17, 24, 17, 24);
  w->pave(17, 15, 17, 15);
  Booth& a = w->build("Gym", 19, 24);
  Booth& b = w->build("Gym", 19, 15);
  a.used = 3;
  b.used = 4;
  // Counting stops as soon as the target is reached: the first gym's 3 already covers 1, so the
  // second is not added. For 5 both are needed, and the full 7 is returned, not cut to the target.
  EXPECT_EQ(rules->countSubTotalUsed("Gym", 1), 3u);
  EXPECT_EQ(rules->countSubTotalUsed("Gym", 5), 7u);
  // A kind that was never built counts as 0.
  EXPECT_EQ(rules->countSubTotalUsed("Sauna", 5), 0u);
}

// A cottage demolished under a held count leaves the count above the free
// cottages only until the next tick.
TEST_F(ArrivalWorld, EachTickBringsTheHeldCountsBackWithinTheFreeRooms) {
  w->pave(16, 14, 16, 26);
  w->pave(17, 17, 17, 17);
  w->pave(17, 20, 17, 20);
  w->build("Cottage", 19, 17);
  Booth& gone = w->build("Cottage", 19, 20);
  // Two held cottages match the two that stand now; the negative lodge count tests the lower
  // limit.
  app().game.set("Cottage_booked", 2);
  app().game.set("Lodge_booked", -1);
  gone.destroy();
  // The demolished cottage must already be gone from the room list, as the tick corrects against
  // that list.
  ASSERT_EQ(std::as_const(w->map().rooms)["Cottage"].size(), 1u);
  // One tick lowers the 2 held cottages to the 1 still free and lifts the lodges from -1 to 0.
  rules->visitorFunction(true);
  EXPECT_EQ(std::as_const(app().game)["Cottage_booked"].num(), 1);
  EXPECT_EQ(std::as_const(app().game)["Lodge_booked"].num(), 0);
}

}  // namespace
}  // namespace pq::guesttest

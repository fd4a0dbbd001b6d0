// A guest's room-stay clock by the tick: the nights counted after the
// check-out hour (the first day never counts), bedtime at the drawn minute
// or at once after midnight, and the ticks inside the room: resting, then
// wanting out; asleep until the wake time, which takes the blanket off.
#include <string>

#include "visitor_fixture.h"

namespace pq::guesttest {
namespace {

class StayClock : public ::testing::Test {
 protected:
  void SetUp() override {
    w = std::make_unique<GuestWorld>(folder.path());
    w->start();
    room = &dynamic_cast<GuestRoom&>(w->build("Cottage", 22, 17));
    g = &w->guest(3);
    g->bookedRoom = room;
    g->bookedRoomLink = {room->weak_from_this(), room};
    g->dayEnter = g->dayStay = 1;
    g->room_stay = 1;
    g->hourOut = 13;
    g->jamMalam = 21;
    g->jamTidur = 22;
    g->menitJamTidur = 30;
  }
  // The clock at the day and hour, and the guest's stay clock for that tick.
  void at(uint32_t day, double hour) {
    w->app().day = day;
    w->setHour(hour);
    g->calculate_tick();
    g->realtimeJamMalam_Tidur_RoomStay();
  }

  apptest::TempFolder folder;
  std::unique_ptr<GuestWorld> w;
  GuestRoom* room = nullptr;
  Visitor* g = nullptr;
};

struct CheckOutCase {
  const char* name;
  uint32_t nights, day;
  double hour;
  bool out;
};
void PrintTo(const CheckOutCase& c, std::ostream* os) {
  *os << c.name << ": " << c.nights << " nights, day " << c.day << ", hour " << c.hour << " -> "
      << (c.out ? "checks out" : "stays");
}

class StayNights : public StayClock, public ::testing::WithParamInterface<CheckOutCase> {};

TEST_P(StayNights, CountsADayAfterItsCheckOutHour) {
  const CheckOutCase& c = GetParam();
  g->room_stay = c.nights;
  // Every day before the one tested has been counted at its check-out hour.
  for (uint32_t d = 2; d < c.day; ++d) at(d, 13.5);
  ASSERT_FALSE(g->checkOut);
  at(c.day, c.hour);
  EXPECT_EQ(g->checkOut, c.out);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StayNights,
    ::testing::Values(CheckOutCase{"FirstDayNeverCounts", 1, 1, 20, false},
                      CheckOutCase{"NextDayBeforeTheHour", 1, 2, 12.9, false},
                      CheckOutCase{"NextDayAfterTheHour", 1, 2, 13.1, true},
                      CheckOutCase{"TwoNightsNotAfterOne", 2, 2, 13.5, false},
                      CheckOutCase{"TwoNightsAfterTwo", 2, 3, 13.5, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct BedtimeCase {
  const char* name;
  double hour;
  bool slept;  // already asleep once today
  bool asleep;
};
void PrintTo(const BedtimeCase& c, std::ostream* os) {
  *os << c.name << ": hour " << c.hour << (c.slept ? ", slept today" : "") << " -> " << (c.asleep ? "asleep" : "awake");
}

class Bedtime : public StayClock, public ::testing::WithParamInterface<BedtimeCase> {};

TEST_P(Bedtime, FallsAsleepAtItsMinuteOrAtOnceAfterMidnight) {
  const BedtimeCase& c = GetParam();
  if (c.slept) g->dayBubu = 1;
  at(1, c.hour);
  EXPECT_EQ(g->bubu, c.asleep);
  if (c.asleep) {
    EXPECT_EQ(g->dayBubu, 1) << "the wake time is drawn for the day";
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, Bedtime,
                         ::testing::Values(BedtimeCase{"EveningBeforeNightHour", 20.9, false, false},
                                           BedtimeCase{"NightBeforeTheMinute", 21.4, false, false},
                                           BedtimeCase{"NightAtTheMinute", 21.6, false, true},
                                           BedtimeCase{"AfterMidnightAtOnce", 0.2, false, true},
                                           BedtimeCase{"AlreadySleptToday", 23.9, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StayClock, ARestingGuestWantsOutWhenItsRestIsOver) {
  g->insideRoom = true;
  g->istirahat = true;
  g->istirahatTimer = 2;
  for (int i = 0; i < 2; ++i) {
    g->insideRoomActivity_tick();
    EXPECT_FALSE(g->goDoorBooth);
  }
  g->insideRoomActivity_tick();
  EXPECT_FALSE(g->istirahat);
  EXPECT_TRUE(g->goDoorBooth);
}

TEST_F(StayClock, ASleeperWakesAtItsTimeTakesTheBlanketOffAndWantsOut) {
  g->insideRoom = true;
  room->booked = true;
  room->customer = g;
  at(1, 23.9);
  ASSERT_TRUE(g->bubu);
  g->insideRoomActivity_tick();
  EXPECT_TRUE(room->matikanLampu) << "the room lays it down and the lights go out";
  g->jamBangun = 8;
  g->menitBangun = 20;
  room->sleeping = true;
  at(2, 8.2);  // 08:12, before its minute
  g->insideRoomActivity_tick();
  EXPECT_TRUE(g->bubu);
  at(2, 8.4);  // 08:24
  g->insideRoomActivity_tick();
  EXPECT_FALSE(g->bubu);
  EXPECT_FALSE(room->sleeping);
  EXPECT_FALSE(room->matikanLampu);
  EXPECT_TRUE(g->goDoorBooth);
}

TEST_F(StayClock, CheckingOutFromInsideTheRoomWantsOutAtOnce) {
  g->insideRoom = g->adaDiTujuan = true;
  at(2, 13.5);
  EXPECT_TRUE(g->checkOut);
  EXPECT_TRUE(g->goDoorBooth);
}

}  // namespace
}  // namespace pq::guesttest

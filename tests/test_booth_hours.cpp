// Opening hours: every kind's open range by the clock, across midnight; the
// hours text; closing with a customer inside; the closed look and tint.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>

#include "booth_money_fixture.h"

namespace pq {
namespace {

using boothtest::BoothGame;
using boothtest::ProbeBooth;

struct HoursCase {
  const char* kind;
  double hour;
  bool open;
};

void PrintTo(const HoursCase& c, std::ostream* os) { *os << c.kind << " at " << c.hour; }

std::string hoursName(const ::testing::TestParamInfo<HoursCase>& info) {
  const HoursCase& c = info.param;
  char buf[64];
  int minutes = static_cast<int>(std::round((c.hour - std::floor(c.hour)) * 60));
  std::snprintf(buf, sizeof buf, "%s_at_%02d%02d_%s", c.kind, static_cast<int>(c.hour), minutes,
                c.open ? "open" : "closed");
  return buf;
}

// Each kind just before, at and after its two edges.
const HoursCase kHours[] = {
    {"Lobby", 3, true},         {"Cottage", 0, true},      {"Lodge", 23, true},        {"Minimarket", 2, true},
    {"JanitorRoom", 4, true},   {"Sauna", 5, false},       {"Sauna", 6, true},         {"Sauna", 19.9, true},
    {"Sauna", 20, false},       {"Gym", 5, false},         {"Gym", 6, true},           {"Gym", 20, true},
    {"Gym", 21, false},         {"Spa", 5, false},         {"Spa", 6, true},           {"Spa", 20, true},
    {"Spa", 21, false},         {"Bar", 0, true},          {"Bar", 4, true},           {"Bar", 5, false},
    {"Bar", 16, false},         {"Bar", 17, true},         {"Bar", 23, true},          {"Jacuzi", 0, false},
    {"Jacuzi", 5, false},       {"Jacuzi", 6, true},       {"Jacuzi", 23.5, true},     {"Pool", 0, false},
    {"Pool", 5, false},         {"Pool", 6, true},         {"Pool", 23, true},         {"Arcade", 9, false},
    {"Arcade", 10, true},       {"Arcade", 20, true},      {"Arcade", 21, false},      {"IndiaResto", 7, false},
    {"IndiaResto", 8, true},    {"IndiaResto", 19, true},  {"IndiaResto", 20, false},  {"JapanResto", 14, false},
    {"JapanResto", 15, true},   {"JapanResto", 21, true},  {"JapanResto", 22, false},  {"BaratResto", 13, false},
    {"BaratResto", 14, true},   {"BaratResto", 20, true},  {"BaratResto", 21, false},  {"Medical", 6, false},
    {"Medical", 7, true},       {"Medical", 22, true},     {"Medical", 23, false},     {"Golf", 5, false},
    {"Golf", 6, true},          {"Golf", 16, true},        {"Golf", 17, false},        {"Icecream", 8, false},
    {"Icecream", 9, true},      {"Icecream", 19, true},    {"Icecream", 20, false},    {"Hotdog", 7, false},
    {"Hotdog", 8, true},        {"Hotdog", 18, true},      {"Hotdog", 19, false},      {"Taco", 11, false},
    {"Taco", 12, true},         {"Taco", 22, true},        {"Taco", 23, false},        {"Giftshop", 12, false},
    {"Giftshop", 13, true},     {"Giftshop", 21, true},    {"Giftshop", 22, false},
};

class BoothHours : public BoothGame, public ::testing::WithParamInterface<HoursCase> {};

// The first tick at the hour decides, coming from the opposite state (the
// clock is first run to an hour where the building is in it).
TEST_P(BoothHours, FollowsTheClock) {
  const HoursCase& c = GetParam();
  ProbeBooth& b = build(c.kind);
  b.looks.clear();
  if (b._openTime == 0) {
    for (double h : {0.0, 5.0, 12.0, 22.0, c.hour}) tickAt(h);
    EXPECT_TRUE(b.opened);
    EXPECT_TRUE(b.looks.empty()) << "an always-open kind never reacts to the clock";
    return;
  }
  for (int h = 0; h < 24 && b.opened == c.open; ++h) tickAt(h);
  ASSERT_NE(b.opened, c.open) << "no hour of the day has the other state";
  b.looks.clear();
  tickAt(c.hour);
  EXPECT_EQ(b.opened, c.open);
  EXPECT_EQ(b.closedAnim, !c.open);
  EXPECT_EQ(b.looks, std::vector<bool>{c.open}) << "the kind's look follows the decision";
}

INSTANTIATE_TEST_SUITE_P(Kinds, BoothHours, ::testing::ValuesIn(kHours), hoursName);

using BoothHoursText = BoothGame;

TEST_F(BoothHoursText, PanelsShowTheHours) {
  EXPECT_EQ(build("Sauna", false)._ampm, "06.00 am-08.00 pm");
  EXPECT_EQ(build("Pool", false)._ampm, "06.00 am-00.00 am");
  EXPECT_EQ(build("Bar", false)._ampm, "05.00 pm-05.00 am");
  EXPECT_EQ(build("Cottage", false)._ampm, "24 Hours");
}

struct CloseCase {
  const char* kind;
  uint32_t ticksServed;
  bool cancelled;
};

void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.kind << " after " << c.ticksServed; }

std::string closeName(const ::testing::TestParamInfo<CloseCase>& info) {
  return std::string(info.param.kind) + "_after_" + std::to_string(info.param.ticksServed) + "_ticks_" +
         (info.param.cancelled ? "cancelled" : "served");
}

class BoothClosing : public BoothGame, public ::testing::WithParamInterface<CloseCase> {};

// A visit only just begun is cancelled at closing time and the closed look
// goes on; one under way runs to its end and the building waits for it.
TEST_P(BoothClosing, WithACustomerInside) {
  const CloseCase& c = GetParam();
  ProbeBooth& b = build(c.kind);
  tickAt(c.kind == std::string("Sauna") ? 19 : 19.5);
  seat(b, c.ticksServed);
  b.looks.clear();
  tickAt(20);
  EXPECT_FALSE(b.opened);
  EXPECT_EQ(b.canceled, c.cancelled);
  EXPECT_EQ(b.closedAnim, c.cancelled);
  EXPECT_EQ(b.looks.size(), c.cancelled ? 1u : 0u);
}

const CloseCase kClosing[] = {
    {"Sauna", 0, true},  {"Sauna", 1, true},     {"Sauna", 2, false},
    {"Sauna", 9, false}, {"Icecream", 0, true}, {"Icecream", 1, false},
};

INSTANTIATE_TEST_SUITE_P(Kinds, BoothClosing, ::testing::ValuesIn(kClosing), closeName);

using BoothClosedLook = BoothGame;

// Closed: darkened once and the closed look on every tick; open again: the
// tint cleared once and the open look shown.
TEST_F(BoothClosedLook, NightAndMorning) {
  ProbeBooth& b = build("Sauna");
  tickAt(12);
  b.looks.clear();
  tickAt(21);
  tickAt(22);
  EXPECT_TRUE(b.closedAnim);
  EXPECT_FALSE(b.mclip->colorTransform.identity()) << "a closed building is darkened";
  EXPECT_EQ(b.looks, (std::vector<bool>{false, false}));
  tickAt(6);
  tickAt(7);
  EXPECT_FALSE(b.closedAnim);
  EXPECT_TRUE(b.mclip->colorTransform.identity());
  EXPECT_EQ(b.looks, (std::vector<bool>{false, false, true})) << "the open look once, on the first open tick";
}

// A customer whose visit is already cancelled does not hold the closing.
TEST_F(BoothClosedLook, CancelledVisitDoesNotWait) {
  ProbeBooth& b = build("Sauna");
  tickAt(12);
  seat(b, 10);
  b.canceled = true;
  tickAt(20);
  EXPECT_TRUE(b.closedAnim);
}

// Under construction the state follows the clock without any reaction; the
// finished building then shows its state at once.
TEST_F(BoothClosedLook, UnderConstructionOnlyFollowsTheClock) {
  tickAt(22);
  ProbeBooth& b = build("Sauna", false);
  tickAt(23);
  EXPECT_FALSE(b.opened);
  EXPECT_FALSE(b.closedAnim);
  EXPECT_TRUE(b.looks.empty());
  finishBuilding(b);
  EXPECT_FALSE(b.opened);
  EXPECT_TRUE(b.closedAnim);
  EXPECT_FALSE(b.mclip->colorTransform.identity());
}

}  // namespace
}  // namespace pq

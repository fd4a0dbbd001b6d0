// The walk-in facilities' own rules: the minimarket's drawn price and the
// service time each guest's own price buys, the golf yard taking one guest
// where the others take two, and the pool's water cells that no guest ever
// walks or arrives on.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "pack/instance/booths/booth_clips.h"
#include "visit_fixture.h"

namespace pq::guesttest {
namespace {

using Rules = VisitGame;

// ---- The minimarket --------------------------------------------------------------------

struct PriceCase {
  const char* name;
  uint32_t level;
  int32_t money;
  // Both ends are inclusive and both have to turn up among the draws. The high end is the smaller
  // of the level's top price and the guest's money, so at level 1 a guest with 60 reaches 60 and
  // one with 5000 stops at 150.
  int32_t low, high;  // what the draws reach, both ends seen
};
void PrintTo(const PriceCase& c, std::ostream* os) {
  *os << c.name << ": level " << c.level << ", money " << c.money << " -> " << c.low << ".." << c.high;
}

class MinimarketPrice : public VisitGame, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(MinimarketPrice, DrawnFromTheLevelsRangeWithinTheGuestsMoney) {
  const PriceCase& c = GetParam();
  Booth& b = w->build("Minimarket", 21, 23);
  b.level_ = c.level;
  // Setting level_ alone is not enough: this call brings the booth's prices in line with the
  // level, so it has to come before any price is read or drawn.
  b.acceptLevelObject();
  EXPECT_EQ(b.booked_price, 4 + c.level) << "the lowest price";
  Visitor& v = guestAt(1, 16, 20, c.money);
  std::set<int32_t> seen;
  // The widest case, 7..450, holds 444 prices. The checks on both ends are exact, so the loop
  // needs many times that number of draws; with far fewer, an end could be missed by chance.
  for (int i = 0; i < 3000; ++i) {
    b.pushAntrian(&v);
    seen.insert(v.cost);
  }
  EXPECT_EQ(*seen.begin(), c.low);
  EXPECT_EQ(*seen.rbegin(), c.high);
  // The same guest was pushed 3000 times and still holds one place: joining again draws a new
  // price into cost without adding a second queue entry. joinAt relies on this.
  EXPECT_EQ(b.visitor_antri.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Money, MinimarketPrice,
    ::testing::Values(PriceCase{"HoldsExactlyTheLowestPrice", 1, 5, 5, 5},
                      PriceCase{"HoldsLessThanTheTopPrice", 1, 60, 5, 60},
                      PriceCase{"HoldsMoreThanTheTopPrice", 1, 5000, 5, 150},
                      PriceCase{"LevelTwoRange", 2, 5000, 6, 192},
                      PriceCase{"LevelThreeRange", 3, 5000, 7, 450}),
    [](const auto& info) { return std::string(info.param.name); });

// Draws until the guest's price is the one wanted.
void joinAt(Booth& b, Visitor& v, int32_t price) {
  // Reseeding before each try makes the search repeatable: the same booth, level and money find
  // the wanted price at the same seed. The generator is left just after the matching draw, so
  // later random choices in the test follow from that seed.
  for (uint64_t s = 1; s < 20000; ++s) {
    seedRandom(s);
    b.pushAntrian(&v);
    if (v.cost == price) return;
  }
  // FAIL works only in a function returning void, so the drawn price is left in v.cost instead of
  // being returned. It ends this helper alone; the calling test carries on with the last price
  // drawn.
  FAIL() << "no draw gave " << price;
}

struct ShareCase {
  const char* name;
  int32_t price;
  int32_t ticks;  // guest kind 1 (55 ticks at a minimarket), level 1
};
void PrintTo(const ShareCase& c, std::ostream* os) {
  *os << c.name << ": price " << c.price << " -> " << c.ticks << " ticks";
}

class MinimarketTime : public VisitGame, public ::testing::WithParamInterface<ShareCase> {};

TEST_P(MinimarketTime, ThePriceBuysItsShareOfTheGuestsTime) {
  const ShareCase& c = GetParam();
  Booth& b = w->build("Minimarket", 21, 23);
  // The expected ticks are worked out as shares of a top price of 150, so the cases mean nothing
  // if this differs, and the test stops here.
  ASSERT_EQ(b.max_price, 150u);
  Visitor& v = guestAt(1, 16, 20, 5000);
  joinAt(b, v, c.price);
  b.entering0(&v);
  EXPECT_EQ(b.used_timer, c.ticks);
}

// At 45 the share is 45 / 150 = 0.3, and 55 x 0.3 = 16.5 is cut to 16; at 75 it is 27.5, cut to
// 27. The same sum for 44 would also give 16, but 10 is expected: below three tenths of the top
// price the guest gets ten ticks.
INSTANTIATE_TEST_SUITE_P(Prices, MinimarketTime,
                         ::testing::Values(ShareCase{"LowestPriceTenTicks", 5, 10},
                                           ShareCase{"JustBelowThreeTenthsTenTicks", 44, 10},
                                           ShareCase{"ThreeTenthsOfTheTop", 45, 16},
                                           ShareCase{"HalfTheTop", 75, 27},
                                           ShareCase{"TheTopPriceTheWholeTime", 150, 55}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Rules, AMinimarketGuestIsServedForItsOwnPriceNotTheNextGuestsAndPaysIt) {
  Booth& b = w->build("Minimarket", 21, 23);
  Visitor& first = guestAt(1, 16, 20, 5000);
  Visitor& second = guestAt(1, 16, 21, 5000);
  joinAt(b, first, 150);
  joinAt(b, second, 5);  // joins before the first is admitted
  EXPECT_EQ(b.visitor_antri.size(), 2u);
  b.entering0(&first);
  // The second guest's draw of 5 is the most recent one at this point. A time taken from the
  // booth's latest price would give 10 ticks here, so the price has to be read from the guest
  // being admitted.
  EXPECT_EQ(b.used_timer, 55) << "the first bought the whole time";
  b.entering();
  // Payment happens in out, which charges the guest inside even though it is passed null. The
  // first visit has to be finished this way before the second guest is admitted.
  b.out(nullptr);
  EXPECT_EQ(first.money, 5000 - 150);
  b.entering0(&second);
  EXPECT_EQ(b.used_timer, 10);
  b.entering();
  b.out(nullptr);
  EXPECT_EQ(second.money, 5000 - 5);
}

TEST_F(Rules, ARestoredMinimarketGuestIsServedItsWholeTimeLessTheLevel) {
  Booth& b = w->build("Minimarket", 21, 23);
  b.level_ = 2;
  b.acceptLevelObject();
  Visitor& v = guestAt(1, 16, 20, 5000);
  // 6 is the lowest price at level 2, far under three tenths of that level's top of 192, so a
  // normal admission gives ten ticks. That makes the restored time below easy to tell apart.
  joinAt(b, v, 6);
  b.entering0(&v);
  EXPECT_EQ(b.used_timer, 10);
  // Marks the guest as already inside, by hand, which is the state bridgeContinue picks up from.
  // The time it sets ignores the price paid: the full 55 ticks less the level's UT value.
  v.activityInBooth = true;
  b.bridgeContinue();
  EXPECT_EQ(b.used_timer, 55 - static_cast<int32_t>(b.levelValue("UT", 2)));
}

// ---- Every facility's price and service time ------------------------------------------------

struct KindRule {
  const char* kind;
  int x, y;
  bool staffed;  // the staff upgrades shorten its service
};
void PrintTo(const KindRule& c, std::ostream* os) {
  *os << c.kind << " at (" << c.x << ", " << c.y << ")" << (c.staffed ? ", staffed" : "");
}

class KindRules : public VisitGame, public ::testing::WithParamInterface<KindRule> {};

TEST_P(KindRules, TheLevelsPriceAndTheTimeLessTheLevelAndTheStaffUpgrades) {
  const KindRule& c = GetParam();
  Booth& b = w->build(c.kind, c.x, c.y);
  b.level_ = 3;
  b.acceptLevelObject();
  b.acceptPurchaseUniform();
  b.acceptPurchaseTreadmill();
  // Both upgrades are applied to every kind, staffed or not. A staffed kind must gain 10 from the
  // two together, and the others must ignore them and stay at 0.
  EXPECT_EQ(b.uniform_val + b.treadmill_val, c.staffed ? 10u : 0u);
  const bool minimarket = b.jenis == "Minimarket";
  const int32_t price = static_cast<int32_t>(minimarket ? b.max_price : b.booked_price);
  // The price list counts from zero, so index 2 is level 3. For the minimarket the entry is the
  // top of the range rather than a fixed price, which is why max_price is compared there.
  EXPECT_EQ(price, std::as_const(b.REF)["booked_price"][2].i32()) << "the level's price";
  Visitor& v = guestAt(1, 16, 14, 5000);
  if (minimarket)
    joinAt(b, v, price);  // the top price buys the whole time
  else
    b.pushAntrian(&v);
  b.entering0(&v);
  const int32_t base = static_cast<int32_t>(v.dataUsedTimer(c.kind));
  const int32_t expected = base - static_cast<int32_t>(b.levelValue("UT", 3)) - (c.staffed ? 10 : 0);
  // Service never drops under 5 ticks: if the reductions left 3, the expected time would still be
  // 5.
  EXPECT_EQ(b.used_timer, std::max(expected, 5));
  b.entering();
  b.out(nullptr);
  EXPECT_EQ(v.money, 5000 - price);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, KindRules,
    ::testing::Values(KindRule{"Arcade", 19, 24, false}, KindRule{"Gym", 19, 24, false},
                      KindRule{"Jacuzi", 19, 24, false}, KindRule{"Golf", 20, 23, false},
                      KindRule{"Bar", 19, 24, true}, KindRule{"BaratResto", 19, 24, true},
                      KindRule{"IndiaResto", 19, 24, true}, KindRule{"JapanResto", 19, 24, true},
                      KindRule{"Medical", 21, 23, true}, KindRule{"Minimarket", 21, 23, true},
                      KindRule{"Pool", 21, 23, false}, KindRule{"Sauna", 19, 24, false},
                      KindRule{"Spa", 19, 24, true}),
    [](const auto& info) { return std::string(info.param.kind); });

// ---- How many guests a facility takes ----------------------------------------------------

struct TakeCase {
  const char* kind;
  int x, y;
  int queued;  // guests already in its queue (the first being served)
  bool chosen;
};
void PrintTo(const TakeCase& c, std::ostream* os) {
  *os << c.kind << " at (" << c.x << ", " << c.y << "), " << c.queued << " queued -> "
      << (c.chosen ? "chosen" : "passed over");
}

class Takes : public VisitGame, public ::testing::WithParamInterface<TakeCase> {};

TEST_P(Takes, AGuestJoinsOnlyWhileTheQueueHasRoom) {
  const TakeCase& c = GetParam();
  Booth& b = w->build(c.kind, c.x, c.y);
  for (int i = 0; i < c.queued; ++i) {
    Visitor& g = guestAt(9, 16, 14 + i);
    queueAt(g, b);
    // Only the first guest is admitted, and it keeps its place in the queue while being served.
    // The limit therefore includes it: the golf yard is full with one guest inside, while the gym
    // and the pool still take one more behind theirs.
    if (i == 0) b.entering0(&g);
  }
  Visitor& v = guestAt(9, 16, 20);
  // antrianBelumMax takes no building, so the guest's destination has to be set first for the
  // answer to concern this one.
  v.newDestination(v.targetOf(&b));
  EXPECT_EQ(v.antrianBelumMax(), c.chosen);
}

INSTANTIATE_TEST_SUITE_P(Kinds, Takes,
                         ::testing::Values(TakeCase{"Golf", 20, 23, 0, true}, TakeCase{"Golf", 20, 23, 1, false},
                                           TakeCase{"Gym", 19, 24, 1, true}, TakeCase{"Gym", 19, 24, 2, false},
                                           TakeCase{"Pool", 19, 22, 1, true}, TakeCase{"Pool", 19, 22, 2, false}),
                         [](const auto& info) {
                           // Test names within a suite must be unique and may not contain spaces
                           // or punctuation. Each kind appears twice, so the queue count is needed
                           // to tell its cases apart.
                           return std::string(info.param.kind) + "With" + std::to_string(info.param.queued) +
                                  "Queued";
                         });

// ---- The pool's water ------------------------------------------------------------------------

TEST_F(Rules, NoGuestWalksOrArrivesOnThePoolsWater) {
  // The pool well below the walk, reached only by a lane down its far end:
  // a guest must cross the pool's length to its service spot.
  w->pave(17, 26, 23, 26);
  Booth& pool = w->build("Pool", 22, 22);
  const Point spot = pool.targetCell(pool.center);
  EXPECT_EQ(spot.x, 21);
  EXPECT_EQ(spot.y, 22);
  // The service spot (21, 22) lies directly behind these two cells when coming from the lane at y
  // = 26. The straight way up column 21 is blocked, so guests have to go round by column 20 or 22.
  const std::vector<Point> water = {{21, 23}, {21, 24}};
  for (int x = 20; x <= 22; ++x)
    for (int y = 22; y <= 25; ++y) {
      const bool wet = x == 21 && (y == 23 || y == 24);
      // Of the pool's 3 x 4 cells only the two wet ones are closed. The pool's own map and the one
      // used by its outPoint must agree on this, cell by cell.
      EXPECT_EQ(pool.map.get(x, y), !wet) << x << "," << y;
      EXPECT_EQ(pool.outPoint.MAP.has(x, y), !wet) << x << "," << y;
    }

  // Three guests in turn, each sent once the one before is inside.
  std::vector<uint32_t> ids;
  int served = 0;
  w->runClock();
  for (int f = 0; f < 9000 && served < 3; ++f) {
    // Equal counts mean nobody is still on the way, so the next guest is sent. Raising served
    // below makes them equal again, and the new guest then replaces ids.back(), so no guest is
    // counted twice.
    if (static_cast<int>(ids.size()) == served) {
      Visitor& v = guestAt(9, 16, 14);
      v.sendTo(v.targetOf(&pool));
      ids.push_back(v.id);
    }
    w->frame();
    for (uint32_t id : ids) {
      Visitor* v = w->guestById(id);
      // Guests served earlier stay in ids so that their way out is watched too; once one has left
      // the resort its id finds nothing.
      if (!v) continue;
      for (const Point& p : water) ASSERT_FALSE(v->vtile == p) << v->nama << " stepped into the water";
    }
    if (Visitor* v = w->guestById(ids.back()); v && v->activityInBooth) {
      ++served;
      EXPECT_EQ(v->vtile, spot) << "served on the service spot";
    }
  }
  EXPECT_EQ(served, 3) << "every guest reached the service spot round the water";
}


// ---- Closing during a service --------------------------------------------------------------

struct CloseCase {
  const char* kind;
  int x, y;
  uint32_t ticks;  // counted by the guest when the building closes
  bool cancelled;
};
void PrintTo(const CloseCase& c, std::ostream* os) {
  *os << c.kind << " at (" << c.x << ", " << c.y << "), closes after " << c.ticks << " ticks -> "
      << (c.cancelled ? "cancelled" : "finished");
}

class ClosingMidService : public VisitGame, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(ClosingMidService, AJustBegunVisitIsCancelledAndTheStaffHidesAtOnce) {
  const CloseCase& c = GetParam();
  Booth& b = w->build(c.kind, c.x, c.y);
  Visitor& v = guestAt(1, 16, 14, 5000);
  b.pushAntrian(&v);
  b.entering0(&v);
  b.entering();
  const InsideClips in = insideClips(*b.mclip);
  ASSERT_NE(in.employee, nullptr);
  w->frames(30);
  // Set after the frames have run, because they may have moved the counter themselves. Writing it
  // just before closing puts the visit exactly on the chosen side of the limit: 1 tick is
  // cancelled, 2 are finished.
  v.boothUsed_counter = c.ticks;
  b.opened = false;
  b.tutupCalled();  // the closing hour
  EXPECT_EQ(b.canceled, c.cancelled);
  EXPECT_EQ(in.employee->visible, !c.cancelled) << "the staff serves on only for a visit under way";
  // The figures still walk back to the centre and the guest steps out.
  for (int f = 0; f < 600 && !v.visible; ++f) {
    b.cekGoOutside();
    w->frame();
  }
  ASSERT_TRUE(v.visible);
  EXPECT_FALSE(in.visitor1->visible);
  // Read before out, since that is the call that takes the money. A cancelled visit goes through
  // the same call and must leave the amount unchanged.
  const int32_t before = v.money;
  b.out(nullptr);
  EXPECT_EQ(v.money, c.cancelled ? before : before - v.cost) << "a cancelled visit pays nothing";
  EXPECT_FALSE(in.employee->visible) << "closed: the staff hides once the guest has gone";
}

INSTANTIATE_TEST_SUITE_P(Staffed, ClosingMidService,
                         ::testing::Values(CloseCase{"Medical", 21, 23, 1, true}, CloseCase{"Medical", 21, 23, 2, false},
                                           CloseCase{"Spa", 19, 24, 0, true}, CloseCase{"Spa", 19, 24, 3, false},
                                           CloseCase{"Bar", 19, 24, 1, true}, CloseCase{"Bar", 19, 24, 2, false}),
                         [](const auto& info) {
                           return std::string(info.param.kind) + "After" + std::to_string(info.param.ticks) + "Ticks";
                         });

TEST_F(Rules, TheMinimarketsStaffStandsFromTheEndOfBuildingAtEveryHour) {
  Booth& b = w->build("Minimarket", 21, 23);
  const InsideClips in = insideClips(*b.mclip);
  ASSERT_NE(in.employee, nullptr);
  for (double hour : {10.0, 22.0, 3.0}) {
    w->setHour(hour);
    b.closingBooth();
    EXPECT_TRUE(b.opened) << hour;
    EXPECT_TRUE(in.employee->visible) << hour;
  }
  w->frames(40);
  EXPECT_EQ(in.employee->currentLabel(), "stand");
}

// ---- The spa's towel --------------------------------------------------------------------------

TEST_F(Rules, TheSpaTowelTakesAnUpgradeDuringTheTreatmentAtOnce) {
  Booth& b = w->build("Spa", 19, 24);
  b.updateLevel();  // to level 2
  ASSERT_EQ(b.level_, 2u);
  const InsideClips in = insideClips(*b.mclip);
  ASSERT_NE(in.selimut, nullptr);
  EXPECT_FALSE(in.selimut->visible) << "no one on the table";
  Visitor& v = guestAt(1, 16, 14, 5000);
  b.pushAntrian(&v);
  b.entering0(&v);
  b.entering();
  w->frames(30);
  ASSERT_TRUE(atLabel(*in.visitor1, 1, "_place"));
  EXPECT_TRUE(in.selimut->visible);
  // The towel's frame number equals the booth's level, 2 here and 3 after the next upgrade.
  EXPECT_EQ(in.selimut->currentFrame(), 2);
  // No frame is run between this call and the checks, so the upgrade itself has to redraw the
  // towel and keep it visible over the resting guest.
  b.updateLevel();  // to level 3 while the guest rests
  EXPECT_TRUE(in.selimut->visible);
  EXPECT_EQ(in.selimut->currentFrame(), 3);
  // The return takes the towel away; the guest steps out.
  for (int f = 0; f < 200 && !v.visible; ++f) {
    b.cekGoOutside();
    // Checked before the next frame runs, so the towel must already be hidden as soon as the
    // figure is off its resting label, not one frame later.
    if (!atLabel(*in.visitor1, 1, "_place")) {
      EXPECT_FALSE(in.selimut->visible);
    }
    w->frame();
  }
  EXPECT_TRUE(v.visible);
  EXPECT_FALSE(in.selimut->visible);
}

}  // namespace
}  // namespace pq::guesttest

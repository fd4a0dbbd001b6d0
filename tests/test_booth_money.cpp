// Building money: the money route by tag, the tip table with and without the
// resort upgrades, the mood effects (a guest below zero mood included), the
// staffed services' upgrades, the state tint and the mirrored art.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "art/booth_art.h"
#include "booth_money_fixture.h"

namespace pq {
namespace {

using boothtest::BoothGame;
using boothtest::ProbeBooth;
using boothtest::TestGuest;

// Shared by the plain money tests and by the tip and mood tables, which add a row parameter to it.
class BoothMoney : public BoothGame {
 protected:
  // Only sets the purchase flags; it does not tell buildings that already stand. Tests therefore
  // buy before they build, or call the building's own accept method.
  void buy(const std::vector<const char*>& upgrades) {
    for (const char* u : upgrades) app().game.slot("EXTRA").set(u, true);
  }
  double rp(const char* part) { return std::as_const(app().game)["totalRP"][part].num(); }
};

// ---- Money route -----------------------------------------------------------

TEST_F(BoothMoney, BuildingChargesItsPrice) {
  // The building is left unfinished, which shows that the price is taken when it is placed and not
  // when construction ends. The same 1000 must appear in the cash, the building's day and the
  // resort's expenses.
  const int32_t money = app().money;
  const double expend = misc()["Expend"].num();
  ProbeBooth& b = build("Cottage", false);
  EXPECT_EQ(app().money, money - 1000);
  EXPECT_EQ(b.today_expend, 1000);
  EXPECT_DOUBLE_EQ(misc()["Expend"].num(), expend + 1000);
}

// One payment of 53 has to show up on every side: the building's total and day, the guest's real
// and shown cash, which both start at 1000, the resort's income and its money.
TEST_F(BoothMoney, PaidServiceGoesToTheBuildingTheDayAndTheResort) {
  ProbeBooth& b = build("Bar");
  TestGuest& g = seat(b, 5);
  const int32_t money = app().money;
  const double income = misc()["Income"].num();
  b.updateMoney("visitor", &g, 53, false, true);
  EXPECT_EQ(b.total_income, 53u);
  EXPECT_EQ(b.today_income, 53u);
  EXPECT_EQ(g.money, 1000 - 53);
  EXPECT_EQ(g.visual_money, 1000 - 53);
  EXPECT_DOUBLE_EQ(misc()["Income"].num(), income + 53);
  EXPECT_EQ(app().money, money + 53);
}

// The room bill was taken from the guest at its first entry: at check-out
// only the tip leaves its cash, while its shown cash drops by the whole bill.
TEST_F(BoothMoney, CheckOutBooksTheRoom) {
  // The payment is handled by the lobby but must be credited to the booked room, so the lobby's
  // own total stays 0.
  ProbeBooth& lobby = build("Lobby");
  ProbeBooth& room = build("Lodge");
  TestGuest& g = seat(lobby, 0);
  g.bookedRoom = &room;
  // The bill of 500 is already gone from the guest's money but not from the shown cash. Of the 504
  // paid, 4 is the tip: real cash goes 500 - 4 = 496 and shown cash 1000 - 504 = 496, so the two
  // agree again after check-out.
  g.spending_temp = 500;
  g.money = 500;
  g.visual_money = 1000;
  const int32_t money = app().money;
  lobby.updateMoney("room", &g, 504);
  EXPECT_EQ(room.total_income, 504u);
  EXPECT_EQ(room.today_income, 504u);
  EXPECT_EQ(lobby.total_income, 0u);
  EXPECT_EQ(g.money, 496);
  EXPECT_EQ(g.visual_money, 496);
  EXPECT_EQ(app().money, money + 504);
  // Without a room the guest still pays and the day still earns.
  g.bookedRoom = nullptr;
  // Read again because the first payment already raised it. The 100 paid without a room reaches
  // the income and the money, 504 + 100 = 604 in all, while the old room keeps its 504.
  const double income = misc()["Income"].num();
  lobby.updateMoney("room", &g, 100);
  EXPECT_EQ(room.total_income, 504u);
  EXPECT_DOUBLE_EQ(misc()["Income"].num(), income + 100);
  EXPECT_EQ(app().money, money + 604);
}

// A tag that the route does not know still changes the resort's money by the amount, but is booked
// neither as income nor as expense, nor to the building. No guest is needed for it.
TEST_F(BoothMoney, UnknownTagOnlyMovesTheMoney) {
  ProbeBooth& b = build("Sauna");
  const int32_t money = app().money;
  const double income = misc()["Income"].num(), expend = misc()["Expend"].num();
  b.updateMoney("refund", nullptr, 40);
  EXPECT_EQ(app().money, money + 40);
  EXPECT_DOUBLE_EQ(misc()["Income"].num(), income);
  EXPECT_DOUBLE_EQ(misc()["Expend"].num(), expend);
  EXPECT_EQ(b.total_income, 0u);
}

// ---- Tips ------------------------------------------------------------------

struct TipCase {
  // Each upgrade that applies adds its own part of at least 1. With wine and meat at the hot dog
  // stand and a ceiling of 6 the tip runs from 1 + 1 = 2 to 6 + 6 = 12, and the guest's cash
  // limits the sum: with 3 in hand it is 2 or 3. At a mood of 80 or 50 percent the ceiling drops
  // by one, and at 49 the tip is 1.
  const char* name;
  const char* kind;    // where the guest pays
  bool forRoom;
  const char* room;    // the guest's room kind at a check-out ("" none)
  std::vector<const char*> upgrades;
  int tip;             // the guest kind's ceiling
  double persen;
  int32_t cash;
  uint32_t low, high;  // every tip in [low, high], both ends reached
};

void PrintTo(const TipCase& c, std::ostream* os) { *os << c.name; }

std::string tipName(const ::testing::TestParamInfo<TipCase>& i) { return i.param.name; }

const TipCase kTips[] = {
    {"NoUpgradeNoTip", "Bar", false, "", {}, 4, 90, 100, 0, 0},
    {"WineUpToTheCeiling", "Bar", false, "", {"wine"}, 4, 90, 100, 1, 4},
    {"WineAtEightyLessOne", "Bar", false, "", {"wine"}, 4, 80, 100, 1, 3},
    {"WineAtFiftyLessOne", "Bar", false, "", {"wine"}, 4, 50, 100, 1, 3},
    {"WineAtFortyNineOne", "Bar", false, "", {"wine"}, 4, 49, 100, 1, 1},
    {"NoCashNoTip", "Bar", false, "", {"wine", "meat"}, 4, 90, 0, 0, 0},
    {"MeatAtHotdog", "Hotdog", false, "", {"meat"}, 6, 90, 100, 1, 6},
    {"WineAndMeatAtHotdog", "Hotdog", false, "", {"wine", "meat"}, 6, 90, 100, 2, 12},
    {"ThreeCashCapsBothParts", "Hotdog", false, "", {"wine", "meat"}, 6, 90, 3, 2, 3},
    {"MeatElsewhereNothing", "Taco", false, "", {"meat"}, 6, 90, 100, 0, 0},
    {"IrrigationAtWestResto", "BaratResto", false, "", {"irrigation"}, 5, 90, 100, 1, 5},
    {"IrrigationElsewhereNothing", "IndiaResto", false, "", {"irrigation"}, 5, 90, 100, 0, 0},
    {"BambooForCottage", "Lobby", true, "Cottage", {"bamboo"}, 5, 90, 100, 1, 5},
    {"BambooNotForLodge", "Lobby", true, "Lodge", {"bamboo"}, 5, 90, 100, 0, 0},
    {"PalmForLodge", "Lobby", true, "Lodge", {"palm"}, 5, 90, 100, 1, 5},
    {"RoomTipNeedsARoom", "Lobby", true, "", {"palm", "bamboo"}, 5, 90, 100, 0, 0},
    {"WineAtCheckOut", "Lobby", true, "Lodge", {"wine"}, 5, 90, 100, 1, 5},
    {"MeatNotAtCheckOut", "Hotdog", true, "Cottage", {"meat"}, 5, 90, 100, 0, 0},
};

class BoothTips : public BoothMoney, public ::testing::WithParamInterface<TipCase> {};

// Upgrades are bought before the building goes up, and the guest's own ceiling is replaced by the
// row's, so the result depends on the table alone.
TEST_P(BoothTips, ByMoodCashAndUpgrades) {
  const TipCase& c = GetParam();
  buy(c.upgrades);
  ProbeBooth& b = build(c.kind, false);
  TestGuest& g = seat(b, 0);
  g.REF.set("tip", c.tip);
  g.setMood(c.persen);
  // An empty name leaves the guest without a room, which is the case where a check-out earns no
  // bamboo or palm tip.
  if (*c.room) g.bookedRoom = &build(c.room, false);
  // The start values lie outside the table's range on the low side and at its bottom on the high
  // side, so the first tip replaces the minimum, and a row that never tips ends with 0 and 0.
  uint32_t lo = 1000, hi = 0;
  // Both ends of the range must really occur, not just hold as limits, hence the many rounds. The
  // widest row needs them most: if both parts are drawn evenly from 1 to 6, a sum of 2 or of 12
  // comes up about once in 36 tries each.
  for (int i = 0; i < 400; ++i) {
    // Restored every round so that the cash limit is the same for each draw.
    g.money = c.cash;
    uint32_t t = b.addUangTip(&g, c.forRoom);
    lo = std::min(lo, t);
    hi = std::max(hi, t);
  }
  EXPECT_EQ(lo, c.low);
  EXPECT_EQ(hi, c.high);
}

INSTANTIATE_TEST_SUITE_P(Table, BoothTips, ::testing::ValuesIn(kTips), tipName);

// ---- Mood effects ---------------------------------------------------------------

struct MoodCase {
  // Equal low and high mean a fixed amount, otherwise the amount is drawn within the limits. The
  // sums in the table keep the base range and the bonus apart: a first liked shop gives 0.2 to 0.5
  // plus 0.25. The rows below zero mood check that the sign holds: a gain stays a gain and a loss
  // stays a loss.
  const char* name;
  const char* kind;
  uint32_t level;
  const char* event;
  std::vector<const char*> upgrades;
  int guestKind;
  double mood;         // raw mood (may be below zero)
  const char* sent;    // the kind of mood event the guest receives
  double low, high;    // the amount lies in [low, high]
};

void PrintTo(const MoodCase& c, std::ostream* os) { *os << c.name; }

std::string moodName(const ::testing::TestParamInfo<MoodCase>& i) { return i.param.name; }

// Guest kind 7: MAX_MOOD 2, liked facilities Giftshop, Icecream, Gym, Sauna
// (first to fourth). Kind 3: MAX_MOOD 2, no liking for the ice cream stand
// nor the medical centre. Kind 12: MAX_MOOD 3, the old look.
const MoodCase kMoods[] = {
    {"QueueSmallGain", "Sauna", 2, "antri", {}, 7, 1.5, "antri", 0.015, 0.015},
    {"QueueBelowZeroStillAGain", "Sauna", 1, "antri", {}, 7, -2, "antri", 0.014, 0.014},
    {"CheckIn", "Lobby", 1, "masuk", {}, 7, 1, "masuk", 0.02, 0.02},
    {"CheckInWifi", "Lobby", 1, "masuk", {"wifi"}, 7, 1, "masuk", 0.07, 0.07},
    {"CheckInWifiBelowZero", "Lobby", 1, "masuk", {"wifi"}, 7, -1, "masuk", 0.07, 0.07},
    {"EnterFacility", "Gym", 3, "masukFacility", {}, 7, 1, "masukFacility", 0.0002, 0.035},
    {"FirstRoomEntry", "Cottage", 1, "masukRoom0", {}, 7, 1, "masukRoom0", 0.02, 0.02},
    {"FirstCottageEntryHeater", "Cottage", 1, "masukRoom0", {"heater", "towel"}, 7, 1, "masukRoom0", 0.17, 0.17},
    {"FirstLodgeEntryTowel", "Lodge", 1, "masukRoom0", {"heater", "towel"}, 7, 1, "masukRoom0", 0.19, 0.19},
    {"LaterLodgeEntryTowel", "Lodge", 2, "masukRoom1", {"towel"}, 7, 1, "masukRoom1", 0.16, 0.175},
    {"CheckOutLevelOne", "Lobby", 1, "checkout", {}, 7, 1, "served", 0.2, 0.2},
    {"CheckOutLevelThreeWifi", "Lobby", 3, "checkout", {"wifi"}, 7, 1, "served", 0.55, 0.75},
    {"CancelledAtStand", "Icecream", 1, "canceled", {}, 7, 2, "canceled", -0.15, -0.1},
    {"CancelledBelowZeroStillALoss", "Icecream", 1, "canceled", {}, 7, -2, "canceled", -0.15, -0.1},
    {"CancelledAtFacility", "Bar", 2, "canceled", {}, 7, 1, "canceled", -0.025, -0.01},
    {"ServedUnliked", "Arcade", 1, "served", {}, 7, 1, "served", 0.04, 0.08},
    {"ServedFirstLiked", "Giftshop", 1, "served", {}, 7, 1, "served", 0.2 + 0.25, 0.5 + 0.25},
    {"ServedFourthLiked", "Sauna", 1, "served", {}, 7, 1, "served", 0.05 + 0.1, 0.08 + 0.1},
    {"ServedLikedBelowZero", "Sauna", 1, "served", {}, 7, -1, "served", 0.05 + 0.1, 0.08 + 0.1},
    {"ServedWifiAtStand", "Icecream", 1, "served", {"wifi"}, 3, 1, "served", 0.3 + 0.025, 0.6 + 0.025},
    {"ServedAidOldLook", "Medical", 1, "served", {"aid"}, 12, 1, "served", 0.09 + 0.25, 0.21 + 0.25},
    {"ServedAidOtherLook", "Medical", 1, "served", {"aid"}, 3, 1, "served", 0.06 + 0.05, 0.14 + 0.05},
    {"CheckInStep", "Lobby", 1, "antrian", {}, 7, 1, "antrian", -0.0000025, -0.0000025},
};

class BoothMoods : public BoothMoney, public ::testing::WithParamInterface<MoodCase> {};

// The guest is not seated; it is handed to the building directly and records every mood event it
// receives with its kind and amount. The kind may differ from the event asked for, as a check-out
// arrives as "served".
TEST_P(BoothMoods, AmountByEvent) {
  const MoodCase& c = GetParam();
  buy(c.upgrades);
  ProbeBooth& b = build(c.kind, false);
  // Here the level number alone is enough, since the amounts follow from it and not from prices or
  // thresholds.
  b.level_ = c.level;
  TestGuest g(c.guestKind);
  for (int i = 0; i < 50; ++i) {
    // Set again before each call, so that every one of the 50 amounts is worked out from the same
    // mood.
    g.mood = c.mood;
    b.boostMoodVisitor(c.event, &g);
  }
  // Exactly one mood event per call. This also keeps the loop below from passing on an empty list.
  ASSERT_EQ(g.moods.size(), 50u);
  for (const auto& [sent, amount] : g.moods) {
    EXPECT_EQ(sent, c.sent);
    // The slack only absorbs rounding and stays far below the smallest amount in the table,
    // 0.0000025. Unlike the tips, the ends of the range need not be reached.
    EXPECT_GE(amount, c.low - 1e-9);
    EXPECT_LE(amount, c.high + 1e-9);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, BoothMoods, ::testing::ValuesIn(kMoods), moodName);

// The event itself must still reach the guest, with an amount of 0.
TEST_F(BoothMoney, LobbyCancelHandsNoAmount) {
  ProbeBooth& lobby = build("Lobby");
  TestGuest g;
  lobby.boostMoodVisitor("lobby_canceled", &g);
  ASSERT_EQ(g.moods.size(), 1u);
  EXPECT_EQ(g.moods[0].first, "lobby_canceled");
  EXPECT_EQ(g.moods[0].second, 0);
}

// ---- Upgrades that shorten staffed services -------------------------------------

TEST_F(BoothMoney, UniformAndTreadmillOnlyForStaff) {
  // The bar has staff and takes a reduction of 5 from each purchase, kept in two separate values.
  // The jacuzzi is told of the same purchases and must ignore them.
  ProbeBooth& bar = build("Bar");
  ProbeBooth& jacuzzi = build("Jacuzi");
  for (Booth* b : {static_cast<Booth*>(&bar), static_cast<Booth*>(&jacuzzi)}) {
    b->acceptPurchaseUniform();
    b->acceptPurchaseTreadmill();
  }
  EXPECT_EQ(bar.uniform_val, 5u);
  EXPECT_EQ(bar.treadmill_val, 5u);
  EXPECT_EQ(jacuzzi.uniform_val, 0u);
  EXPECT_EQ(jacuzzi.treadmill_val, 0u);
  // Bought before the building went up: it starts with the reduction.
  buy({"uniform"});
  // No accept call is made here: the building picks up the flag by itself when it is created.
  EXPECT_EQ(build("Spa", false).uniform_val, 5u);
}

// ---- Tint, selection and mirroring ---------------------------------------------------

ColorTransform tinted(Color c, double strength) { return ColorTransform::tint(c, strength); }

// Checks that a new tint replaces the previous one: a tint laid over an earlier one would end with
// other offsets than the single tint expected here.
void expectTint(const DisplayObject& d, const ColorTransform& want) {
  EXPECT_DOUBLE_EQ(d.colorTransform.rMul, want.rMul);
  EXPECT_DOUBLE_EQ(d.colorTransform.rOff, want.rOff);
  EXPECT_DOUBLE_EQ(d.colorTransform.gOff, want.gOff);
  EXPECT_DOUBLE_EQ(d.colorTransform.bOff, want.bOff);
}

// The first argument of changeColor is the selection and the second the hover. Each combination
// has its own colour and strength, and the last steps show that the opening hours choose the
// colour too.
TEST_F(BoothMoney, TintBySelectionHoverAndHours) {
  ProbeBooth& b = build("Sauna");
  tickAt(12);
  b.selecting(true);
  b.changeColor(true, true);
  expectTint(*b.mclip, tinted(0xFF0099, 0.6));
  b.changeColor(true, false);
  expectTint(*b.mclip, tinted(0xFF0000, 0.25));
  // The floor and wall pieces are separate objects, so the tint has to be applied to them as well
  // as to mclip.
  expectTint(*b.lantaiI, tinted(0xFF0000, 0.25));
  expectTint(*b.wallI, tinted(0xFF0000, 0.25));
  b.changeColor(false, true);
  expectTint(*b.mclip, tinted(0x0066FF, 0.5));
  b.changeColor(false, false);
  EXPECT_TRUE(b.mclip->colorTransform.identity());
  // Closing tints the building without a call to changeColor. Selecting it while closed then gives
  // the darker red 0x660000 at the same strength of 0.25, in place of the 0xFF0000 used by day.
  tickAt(22);
  expectTint(*b.mclip, tinted(0x000000, 0.5));
  b.changeColor(true, false);
  expectTint(*b.mclip, tinted(0x660000, 0.25));
}

TEST_F(BoothMoney, UnfinishedBuildingKeepsFlagsOnly) {
  // Before construction ends the two flags are remembered but the art keeps its own colours.
  ProbeBooth& b = build("Gym", false);
  b.changeColor(true, true);
  EXPECT_TRUE(b.onSelected);
  EXPECT_TRUE(b.onOver);
  EXPECT_TRUE(b.mclip->colorTransform.identity());
}

TEST_F(BoothMoney, HideBuildingsViewShowsTheFootprintWhileHovered) {
  // The footprint needs both conditions: the hidden-buildings view switched on and the pointer
  // over the building. The last step hovers with the view off and must show nothing.
  ProbeBooth& b = build("Gym");
  app().onGeneralAlpha = true;
  b.changeColor(false, true);
  EXPECT_TRUE(b.bloking->visible);
  b.changeColor(false, false);
  EXPECT_FALSE(b.bloking->visible);
  app().onGeneralAlpha = false;
  b.changeColor(false, true);
  EXPECT_FALSE(b.bloking->visible);
}

TEST_F(BoothMoney, MirroringGivesOneResearchPointOnce) {
  // The game's own art is set before the buildings are made, so that mclip has real bounds to
  // compare.
  mapArt().boothArt = [](const std::string& kind) { return &art::BoothArt(kind); };
  ProbeBooth& a = build("Taco");
  ProbeBooth& b = build("JanitorRoom");
  const double khusus = rp("Khusus");
  const Rect before = a.mclip->boundsIn(&a);
  a.acceptRotate();
  EXPECT_EQ(a.mclip->scaleX, -1);
  const Rect after = a.mclip->boundsIn(&a);
  // Flipping around the origin alone would move the art off its cell, so it is shifted as well.
  // The cell's middle is at 24, and a centre at x lands at 48 - x: one at 20 would move to 28.
  EXPECT_NEAR(after.x + after.w / 2, 48 - (before.x + before.w / 2), 1e-6) << "mirrored about its cell's middle";
  EXPECT_NEAR(after.w, before.w, 1e-6);
  EXPECT_DOUBLE_EQ(rp("Khusus"), khusus + 1);
  // The second turn must restore both the scale and the position exactly, so repeated turns do not
  // make the art drift.
  a.acceptRotate();
  b.acceptRotate();
  EXPECT_EQ(a.mclip->scaleX, 1);
  EXPECT_EQ(a.mclip->x, 0);
  EXPECT_EQ(b.mclip->scaleX, -1);
  // Three turns on two buildings still add up to one point, so the reward is remembered for the
  // game and not for each building.
  EXPECT_DOUBLE_EQ(rp("Khusus"), khusus + 1) << "only the first mirroring of the game";
}

}  // namespace
}  // namespace pq

// Experience, levels and upgrades: the prices, thresholds, wages, research
// points and popularity of each level; the experience and research tables;
// the guests' popularity value; the hourly push; the experience bar.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "booth_money_fixture.h"

namespace pq {
namespace {

using boothtest::BoothGame;
using boothtest::nextDrawIn;
using boothtest::ProbeBooth;
using boothtest::TestGuest;

// Records what the buildings push into the popularity rules.
struct PopularityLog : maptest::CountingProgress {
  // Kept in call order, so a test can count the pushes made by one step and read the latest with
  // back().
  std::vector<std::string> pushes;  // category + "/" + kind, or "Lobby"
  void updatePopularityBooth_onAdd(const std::string& category, const std::string& kind) override {
    pushes.push_back(category + "/" + kind);
  }
  void updatePopularityLobby() override { pushes.push_back("Lobby"); }
};

// The log is created with the fixture object, so it exists before SetUp runs. The base SetUp goes
// first, because the log then takes the place of the progression in app() and in harness(), and
// both must point to the same object for its record to agree with what the game pushed.
class BoothLevels : public BoothGame {
 protected:
  void SetUp() override {
    BoothGame::SetUp();
    app().progression = log;
    harness().progress = log;
  }
  // Reads through a const reference, so looking up a category's research points does not go
  // through the writable accessor. Tests take it before and after a step and compare the
  // difference.
  double totalRP(const std::string& category) { return std::as_const(app().game)["totalRP"][category].num(); }
  std::shared_ptr<PopularityLog> log = std::make_shared<PopularityLog>();
};

// ---- Level-ups ---------------------------------------------------------------

struct LevelCase {
  // Three-entry arrays hold levels 1 to 3 and two-entry arrays hold the two upgrades, all indexed
  // by the current level minus one. For the bar, booked[0] is 50 at level 1 while upPrice[0] is
  // the 3000 paid there to reach level 2. The third expMax repeats the second, as no further level
  // follows.
  const char* kind;
  uint32_t booked[3], maxPrice[3];
  uint32_t upPrice[2];  // to levels 2 and 3
  uint32_t expMax[3];
  uint32_t wage[3];     // daily staff wage
  double pop[2];        // popularity step of levels 2 and 3
  uint32_t rp[2];       // research points of levels 2 and 3
};

// GoogleTest finds this by argument-dependent lookup and prints the kind in a failure instead of
// the raw bytes of the struct.
void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.kind; }

// Zeros are expected values too: a kind without staff pays no wage, and a kind without a second
// price has a max_price of 0. The janitor's room has zero thresholds, so its rows check upgrades
// that need payment but no experience.
const LevelCase kLevels[] = {
    {"Cottage", {100, 120, 192}, {0, 0, 0}, {1200, 1440}, {12, 28, 28}, {0, 0, 0}, {1.55, 2}, {3, 8}},
    {"Lodge", {250, 300, 480}, {0, 0, 0}, {3000, 4000}, {13, 30, 30}, {0, 0, 0}, {1.75, 2.25}, {4, 9}},
    {"Bar", {50, 60, 160}, {0, 0, 0}, {3000, 4000}, {35, 98, 98}, {30, 36, 42}, {0.5, 0.75}, {3, 7}},
    {"Minimarket", {5, 6, 7}, {150, 192, 450}, {9600, 12800}, {60, 185, 185}, {31, 39, 43}, {0.75, 1}, {5, 8}},
    {"Medical", {150, 180, 480}, {0, 0, 0}, {9000, 9600}, {30, 90, 90}, {35, 42, 50}, {0.75, 1}, {5, 8}},
    {"Golf", {240, 288, 768}, {0, 0, 0}, {14400, 19200}, {80, 200, 200}, {0, 0, 0}, {0.85, 1}, {8, 10}},
    {"JanitorRoom", {0, 0, 0}, {0, 0, 0}, {500, 800}, {0, 0, 0}, {0, 0, 0}, {1.25, 1.75}, {1, 2}},
};

class BoothLevelUp : public BoothLevels, public ::testing::WithParamInterface<LevelCase> {};

// Two upgrades bought with the experience each needs: at every level the
// prices, threshold and wage of the level; each upgrade paid, with its
// research points, its experience and its popularity step.
TEST_P(BoothLevelUp, PricesWagesPopularityAndResearch) {
  // One building is carried through all three levels, so each round starts from the state the
  // previous upgrade left behind, experience included.
  const LevelCase& c = GetParam();
  ProbeBooth& b = build(c.kind);
  const std::string category = b.mainJenis;
  // Read after the building went up, so it already holds the level 1 wage. That is why the later
  // check takes wage[0] off before adding the current one: a bar at level 2 must give staff - 30 +
  // 36, six more than here.
  double staff = std::as_const(app().game)["MISC"]["StaffSalary"].num();
  for (uint32_t level = 1; level <= 3; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    ASSERT_EQ(b.level_, level);
    EXPECT_EQ(b.booked_price, c.booked[level - 1]);
    EXPECT_EQ(b.max_price, c.maxPrice[level - 1]);
    EXPECT_EQ(b.expMax, c.expMax[level - 1]);
    EXPECT_EQ(b.daily_gaji, c.wage[level - 1]);
    EXPECT_DOUBLE_EQ(misc()["StaffSalary"].num(), staff - c.wage[0] + c.wage[level - 1]);
    // Must come before upPrice is read, since the upgrade arrays have two entries and index 2
    // would be past their end.
    if (level == 3) break;
    EXPECT_EQ(b.up_price, c.upPrice[level - 1]);

    // Exactly the threshold, which must be enough for an offer. For the janitor's room this sets
    // 0, and its check is called with 2 instead of 1.
    b.expPoint = b.expMax;
    b.checkForUpgrade(b.akuJroom ? 2 : 1);
    ASSERT_TRUE(b.canUpgrade);
    // The snapshots are taken after the offer and just before the purchase, so the differences
    // below belong to upgrade() alone.
    const int32_t money = app().money;
    const double expend = misc()["Expend"].num(), rp = totalRP(category), pop = b.popularity;
    const uint32_t exp = b.expPoint;
    const int32_t todayExpend = b.today_expend;
    ASSERT_TRUE(b.upgrade());
    EXPECT_EQ(app().money, money - static_cast<int32_t>(c.upPrice[level - 1]));
    EXPECT_EQ(b.today_expend, todayExpend + static_cast<int32_t>(c.upPrice[level - 1]));
    EXPECT_DOUBLE_EQ(misc()["Expend"].num(), expend + c.upPrice[level - 1]);
    EXPECT_DOUBLE_EQ(totalRP(category), rp + c.rp[level - 1]);
    // Experience is not reset by an upgrade: a bar that buys level 2 with 35 points goes on with
    // 35 + 3 = 38.
    EXPECT_EQ(b.expPoint, exp + c.rp[level - 1]) << "the upgrade's research points count as experience too";
    // The step of the level, then the gain that every experience event brings.
    double gain = static_cast<double>(b.expPoint) / b.expMaxTotal * c.pop[level - 1] * 0.01;
    // The gain uses expPoint as it stands after the upgrade, research points included. For the
    // bar's first upgrade the step is 0.5 and the gain is 38 / expMaxTotal x 0.5 x 0.01. The
    // tolerance covers rounding from adding the two parts separately.
    EXPECT_NEAR(b.popularity, pop + c.pop[level - 1] + gain, 1e-12);
    EXPECT_EQ(app().count_upgrade_booth, 1u) << "counted at the first upgrade only";
  }
  // Far above every threshold in the table, so only the level itself can hold back the offer. The
  // purchase is then tried anyway, to show that upgrade() refuses by itself and takes no money.
  b.expPoint = 100000;
  b.checkForUpgrade(b.akuJroom ? 2 : 1);
  EXPECT_FALSE(b.canUpgrade) << "nothing above level 3";
  const int32_t money = app().money;
  EXPECT_FALSE(b.upgrade());
  EXPECT_EQ(b.level_, 3u);
  EXPECT_EQ(app().money, money);
}

INSTANTIATE_TEST_SUITE_P(Kinds, BoothLevelUp, ::testing::ValuesIn(kLevels),
                         [](const ::testing::TestParamInfo<LevelCase>& i) { return std::string(i.param.kind); });

// The bar has its 35 points and so a valid offer, but 2999 is one short of the 3000 it costs. The
// refusal must come before anything is booked: level, money, popularity and the day's expenses
// stay as they were, and a banner tells the player.
TEST_F(BoothLevels, UpgradeWithoutTheMoneyChangesNothing) {
  ProbeBooth& b = build("Bar");
  b.expPoint = 35;
  b.checkForUpgrade();
  app().setMoney(2999);
  const double pop = b.popularity;
  EXPECT_FALSE(b.upgrade());
  EXPECT_EQ(b.level_, 1u);
  EXPECT_EQ(app().money, 2999);
  EXPECT_EQ(b.popularity, pop);
  EXPECT_EQ(b.today_expend, 2500) << "only the building price";
  ASSERT_FALSE(harness().notes->banners.empty());
  EXPECT_EQ(harness().notes->banners.back(), "1") << "NOT ENOUGH MONEY";
}

// The points above the threshold are kept. 40 passes the 35 needed, the upgrade adds 3 research
// points to make 43, and 98 - 43 leaves 55 to go, so no new offer appears. The bar shows 43 / 98 =
// 43.88 percent, rounded to one decimal as 43.9.
TEST_F(BoothLevels, BarAtFortyPointsNeedsFiftyFiveMore) {
  ProbeBooth& b = build("Bar");
  b.expPoint = 40;
  b.checkForUpgrade();
  ASSERT_TRUE(b.upgrade());
  EXPECT_EQ(b.expPoint, 43u);
  EXPECT_EQ(b.expMax, 98u);
  EXPECT_FALSE(b.canUpgrade);
  EXPECT_DOUBLE_EQ(b.getXP(true), 43.9);
}

// Guests look for the cheapest free room first.
TEST_F(BoothLevels, UpgradedRoomMovesBehindTheCheaperOnes) {
  // Both start at a price of 100 in the order they were built. The upgrade raises the first to
  // 120, so the free list must be put in order again during upgrade() and the second cottage comes
  // to the front.
  ProbeBooth& first = build("Cottage");
  ProbeBooth& second = build("Cottage");
  first.expPoint = 12;
  first.checkForUpgrade();
  ASSERT_TRUE(first.upgrade());
  const Value& free = std::as_const(map->rooms)["Cottage"];
  ASSERT_EQ(free.size(), 2u);
  EXPECT_EQ(free[0].as<Booth>(), &second);
  EXPECT_EQ(free[1].as<Booth>(), &first);
}

// A stand has one level: its offer never turns into a free level-up.
TEST_F(BoothLevels, StandsStayAtTheirOneLevel) {
  // The 50 points are there to invite an offer, so the refusal below rests on the stand having no
  // further level and not on missing experience. The prices must stay at 3 and 10 as well.
  ProbeBooth& b = build("Hotdog");
  b.expPoint = 50;
  b.checkForUpgrade();
  const int32_t money = app().money;
  EXPECT_FALSE(b.upgrade());
  EXPECT_EQ(b.level_, 1u);
  EXPECT_EQ(app().money, money);
  EXPECT_EQ(b.booked_price, 3u);
  EXPECT_EQ(b.max_price, 10u);
}

// The offer shows the upgrade badge of the category's tab and the tip.
TEST_F(BoothLevels, OfferLightsTheTabBadge) {
  // Only switching a badge on is recorded; calls that clear one are ignored, so the list shows
  // exactly which tabs were lit and in which order.
  struct Badges : Navigator1Api {
    std::vector<std::string> on;
    void setNotif(const std::string& tab, bool show) override {
      if (show) on.push_back(tab);
    }
  };
  auto badges = std::make_shared<Badges>();
  app().navigator1 = badges;
  ProbeBooth& sauna = build("Sauna");
  ProbeBooth& cottage = build("Cottage");
  EXPECT_TRUE(badges->on.empty());
  // The sauna needs 32 points. The one gained by the use makes 31 + 1 = 32, so this goes through
  // addExpPoint and shows that gaining experience checks for the offer by itself. The cottage
  // below is given its 12 points directly and needs the explicit check.
  sauna.expPoint = 31;
  sauna.addExpPoint("used");
  cottage.expPoint = 12;
  cottage.checkForUpgrade();
  EXPECT_EQ(badges->on, (std::vector<std::string>{"facility", "room"}));
  const Value& fresh = std::as_const(app().game)["Tips"]["NewOnList"];
  EXPECT_GE(fresh.indexOf("upgradeBooth"), 0);
}

// ---- Experience by event ---------------------------------------------------

struct ExpCase {
  // A row fixes everything the draw depends on. Face and mood percentage are separate columns
  // because some rows pair the same face with different moods: a very happy special guest without
  // history gains at 92 percent for any draw, but at 85 only above 68. The gain is research points
  // for "satisfy" and experience for the other events.
  const char* name;
  const char* kind;
  uint32_t level;
  const char* event;  // "used", "satisfy" (research points) or "masukRoom1"
  bool special;
  const char* face;
  double persen;      // the customer's mood in percent
  bool history;       // the customer has had a service before
  double drawLow, drawHigh;  // the draw r falls in (low, high]
  uint32_t gain;
};

void PrintTo(const ExpCase& c, std::ostream* os) { *os << c.name; }

// Draws a little each side of every bound. Golf at level 3 has the table
// 6, 5, 4, 2; a cottage at level 3 5, 4, 2, 1; a lodge at level 1 3, 2, 1, 1;
// the lobby at level 1 2, 1, 1, 1; a stand 1.
const ExpCase kExp[] = {
    {"OrdinaryAtSaunaVeryHappy", "Sauna", 1, "used", false, "very_happy", 90, false, 0, 100, 1},
    {"OrdinaryAtSaunaVeryUpset", "Sauna", 1, "used", false, "very_upset", 10, false, 0, 100, 1},
    {"GolfVeryHappy", "Golf", 3, "used", false, "very_happy", 90, false, 0, 100, 6},
    {"GolfHappyAbove83", "Golf", 3, "used", false, "happy", 70, false, 83, 86, 6},
    {"GolfHappyUpTo83", "Golf", 3, "used", false, "happy", 70, false, 80, 83, 5},
    {"GolfNeutralAbove88", "Golf", 3, "used", false, "neutral", 60, false, 88, 91, 4},
    {"GolfNeutralUpTo88", "Golf", 3, "used", false, "neutral", 60, false, 85, 88, 2},
    {"GolfNeutralAbove75", "Golf", 3, "used", false, "neutral", 60, false, 75, 78, 2},
    {"GolfNeutralUpTo75", "Golf", 3, "used", false, "neutral", 60, false, 72, 75, 1},
    {"GolfUpsetAbove90", "Golf", 3, "used", false, "upset", 40, false, 90, 93, 2},
    {"GolfUpsetUpTo90", "Golf", 3, "used", false, "upset", 40, false, 87, 90, 1},
    {"SpecialAtStandHappyAbove83", "Icecream", 1, "used", true, "happy", 70, false, 83, 86, 1},
    {"SpecialAtStandHappyUpTo83", "Icecream", 1, "used", true, "happy", 70, false, 80, 83, 0},
    {"RoomOrdinaryAbove90", "Cottage", 1, "masukRoom1", false, "happy", 70, true, 90, 93, 1},
    {"RoomOrdinaryUpTo90", "Cottage", 1, "masukRoom1", false, "happy", 70, true, 87, 90, 0},
    {"RoomSpecialCottageHappyAbove88", "Cottage", 3, "masukRoom1", true, "happy", 70, true, 88, 91, 4},
    {"RoomSpecialCottageHappyAbove82", "Cottage", 3, "masukRoom1", true, "happy", 70, true, 82, 85, 2},
    {"RoomSpecialCottageHappyAbove78", "Cottage", 3, "masukRoom1", true, "happy", 70, true, 79, 82, 1},
    {"RoomSpecialCottageHappyUpTo74", "Cottage", 3, "masukRoom1", true, "happy", 70, true, 71, 74, 0},
    {"RoomSpecialLodgeHappyAbove85", "Lodge", 1, "masukRoom1", true, "happy", 70, true, 85, 88, 2},
    {"RoomSpecialVeryHappyCalm", "Cottage", 1, "masukRoom1", true, "very_happy", 95, true, 0, 68, 1},
    {"RoomSpecialVeryHappyFresh", "Cottage", 1, "masukRoom1", true, "very_happy", 92, false, 0, 100, 1},
    {"RoomSpecialVeryHappyFreshUpTo68", "Cottage", 1, "masukRoom1", true, "very_happy", 85, false, 65, 68, 0},
    {"RoomSpecialVeryHappyFreshAbove68", "Cottage", 1, "masukRoom1", true, "very_happy", 85, false, 68, 71, 1},
    {"LobbyCheckoutVeryHappy", "Lobby", 1, "satisfy", false, "very_happy", 90, false, 0, 100, 2},
    {"LobbyCheckoutVeryUpset", "Lobby", 1, "satisfy", false, "very_upset", 10, false, 0, 100, 1},
    {"StandNeutralAbove82", "Taco", 1, "satisfy", false, "neutral", 60, false, 82, 85, 1},
    {"StandNeutralUpTo82", "Taco", 1, "satisfy", false, "neutral", 60, false, 79, 82, 0},
    {"GolfSpecialVeryHappyAbove65", "Golf", 3, "satisfy", true, "very_happy", 90, false, 65, 68, 5},
    {"GolfSpecialVeryHappyCalm", "Golf", 3, "satisfy", true, "very_happy", 90, false, 62, 65, 4},
    {"GolfVeryHappyCalmLowMood", "Golf", 3, "satisfy", false, "very_happy", 85, false, 72, 75, 1},
    {"SaunaSleepyAbove98", "Sauna", 1, "satisfy", false, "sleepy", 60, false, 98, 100, 1},
    {"SaunaSleepyUpTo98", "Sauna", 1, "satisfy", false, "sleepy", 60, false, 95, 98, 0},
};

class BoothExperience : public BoothLevels, public ::testing::WithParamInterface<ExpCase> {};

// The amount is checked against the total the event feeds: "satisfy" must leave the building's own
// experience alone and raise its category's research points, while the other events raise
// expPoint.
TEST_P(BoothExperience, DrawsByTheTable) {
  const ExpCase& c = GetParam();
  ProbeBooth& b = build(c.kind);
  // The level is set directly and its values loaded by acceptLevelObject(), so the row starts
  // without the payment, research points and popularity that a bought upgrade would bring.
  b.level_ = c.level;
  b.acceptLevelObject();
  // A customer is needed even for the room events, since a room entry with nobody inside adds
  // nothing.
  TestGuest& g = seat(b, 0);
  g.setMood(c.persen);
  g.smiley = c.face;
  g.special = c.special;
  // One earlier entry in the guest's collection is enough to count as history.
  if (c.history) g.collects.push(Value::record({{"nama", "Sauna_9"}}));
  const uint32_t exp = b.expPoint;
  const std::string step = std::string(c.kind) == "Lobby" ? "checkout" : "";
  const double rp = totalRP(b.mainJenis);
  // Placed directly before the event so that no other draw comes in between. The low bound is
  // excluded and the high one included: for a happy guest at the golf course (83, 86] gives 6 and
  // (80, 83] gives 5, so a draw of exactly 83 belongs to the smaller gain.
  nextDrawIn(c.drawLow, c.drawHigh);
  b.addExpPoint(c.event, c.face, step, c.special);
  if (std::string(c.event) == "satisfy") {
    EXPECT_EQ(b.expPoint, exp) << "research points, not experience";
    EXPECT_DOUBLE_EQ(totalRP(b.mainJenis), rp + c.gain);
  } else {
    EXPECT_EQ(b.expPoint, exp + c.gain);
  }
}

// The names become part of the test names, so each must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Tables, BoothExperience, ::testing::ValuesIn(kExp),
                         [](const ::testing::TestParamInfo<ExpCase>& i) { return std::string(i.param.name); });

// Face and special flag are the most favourable ones, so the missing customer is the only reason
// for gaining nothing.
TEST_F(BoothLevels, RoomEntryWithoutCustomerAddsNothing) {
  ProbeBooth& b = build("Lodge");
  b.addExpPoint("masukRoom1", "very_happy", "", true);
  EXPECT_EQ(b.expPoint, 0u);
}

// ---- The guests' popularity value ---------------------------------------------

TEST_F(BoothLevels, ServedFacesMoveTheGuestsValue) {
  // The star rating scales each change: two stars give a factor of 2 x 0.02 = 0.04. With no stars
  // the factor is 0.0085 rather than 0, so a new resort's value still moves. A neutral face leaves
  // the value where it was, and "before" is read again ahead of each step.
  ProbeBooth& bar = build("Bar");
  seat(bar, 0);
  auto value = [&] { return misc()["ValueUser"].num(); };
  app().star = 2;
  double before = value();
  bar.addExpPoint("satisfy", "upset", "", true);
  EXPECT_NEAR(value() - before, -0.000225, 1e-12) << "-1.5 x 1.5 x 0.25 x 0.01 x (2 x 0.02)";
  before = value();
  bar.addExpPoint("satisfy", "neutral", "", false);
  EXPECT_DOUBLE_EQ(value(), before);
  app().star = 0;
  before = value();
  bar.addExpPoint("satisfy", "very_happy", "", false);
  EXPECT_NEAR(value() - before, 2 * 0.25 * 0.01 * 0.0085, 1e-12);
}

// ---- Popularity: growth and the hourly push ----------------------------------

TEST_F(BoothLevels, PopularityGrowsWithExperienceAndIsPushedOncePerHour) {
  // Pushes made while building are cleared first. The helper then sets the clock, causes one
  // experience event and returns how many pushes that event alone made.
  ProbeBooth& b = build("Sauna");
  log->pushes.clear();
  auto pushesAt = [&](double hour) {
    app().hourDay = hour;
    size_t n = log->pushes.size();
    b.addExpPoint("used", "happy");
    return log->pushes.size() - n;
  };
  const double pop = b.popularity;
  EXPECT_EQ(pushesAt(0.5), 0u) << "hour 0 with nothing pushed yet";
  EXPECT_NEAR(b.popularity, pop + 1.0 / 127 * 0.25 * 0.01, 1e-12) << "1 of the 0 + 32 + 95 points";
  EXPECT_EQ(pushesAt(10.25), 1u);
  EXPECT_EQ(log->pushes.back(), "Facility/Sauna");
  EXPECT_DOUBLE_EQ(std::as_const(b.boothSort)["popularity"].num(), b.popularity);
  EXPECT_EQ(pushesAt(10.83), 0u);
  // The whole hour is compared with that of the last push, not the time passed: 10.25, 10.83 and
  // 10.08 all count as hour 10, and only 11 opens the next push.
  EXPECT_EQ(pushesAt(10.08), 0u) << "the same hour of a later day";
  const double unpushed = b.popularity;
  // The sorting record keeps the value of the last push, so between pushes it lags behind the
  // building's own popularity.
  EXPECT_GT(unpushed, std::as_const(b.boothSort)["popularity"].num()) << "growth waits for the next push";
  EXPECT_EQ(pushesAt(11), 1u);
  EXPECT_DOUBLE_EQ(std::as_const(b.boothSort)["popularity"].num(), b.popularity);
}

// ---- The experience bar ----------------------------------------------------------

TEST_F(BoothLevels, ExperienceBar) {
  // The threshold is 12, so 6 points fill half the bar, given as 0.5 or as 50 percent. 30 points
  // would be 250 percent and are cut to 100.
  ProbeBooth& cottage = build("Cottage");
  cottage.expPoint = 6;
  EXPECT_DOUBLE_EQ(cottage.getXP(), 0.5);
  EXPECT_DOUBLE_EQ(cottage.getXP(true), 50);
  cottage.expPoint = 30;
  EXPECT_DOUBLE_EQ(cottage.getXP(true), 100) << "capped";
  // The janitor's room has no threshold to divide by.
  ProbeBooth& room = build("JanitorRoom");
  // With points but a threshold of 0, the division must be avoided and the bar stays empty instead
  // of becoming infinite.
  room.expPoint = 3;
  EXPECT_EQ(room.expMax, 0u);
  EXPECT_DOUBLE_EQ(room.getXP(), 0);
  EXPECT_DOUBLE_EQ(room.getXP(true), 0);
  EXPECT_TRUE(room.canUpgrade) << "upgraded by payment alone";
}

}  // namespace
}  // namespace pq

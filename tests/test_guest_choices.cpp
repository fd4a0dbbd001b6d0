// A guest's choices on the real map: its preference list, the re-visit
// cool-downs, the order of a facility search (reachable and affordable
// first), the medical centre's roll, the leave-chance table, the promise of
// a room count on arrival and the clamp of the held counts.
#include <set>
#include <string>
#include <vector>

#include "app/application.h"
#include "visitor_fixture.h"

namespace pq::guesttest {
namespace {

// Checks how a guest chooses where to go and when to leave, mostly in a game world kept in a
// temporary folder. The base fixture starts a fresh world for each test built on it, and the
// derived ones lay walkways and put up gyms or cottages. A test then sets the guest's money, mood,
// history or lists, calls one decision and reads the result from the guest or from the game's
// shared Cottage_booked count. Re-visit cases settle their rolls with extreme moods and positions,
// while tests that repeat random draws fix the seed first. The leave-chance table is a plain
// function of its inputs and needs no world.
class GuestChoice : public ::testing::Test {
 protected:
  // The world exists only from here on, so a derived fixture has to call this before it paves,
  // builds or asks for a guest.
  void SetUp() override {
    w = std::make_unique<GuestWorld>(folder.path());
    w->start();
  }
  Application& app() { return w->app(); }
  Visitor& guestAt(int kind, int x, int y) { return w->idleAt(kind, x, y); }
  // A record as it stands in a guest's `collects`. The starting counters set the waits seen below:
  // 5 for a building visited earlier, so the fifth test is the first to roll, and 10 for the one
  // visited last, so it is the tenth.
  static Value visit(const std::string& name, const std::string& kind) {
    return Value::record({{"nama", name}, {"jenis", kind}, {"counter", 5}, {"counter2", 10}});
  }

  // Declared before the world because members are destroyed in reverse order: the world goes
  // first, while its folder is still there.
  apptest::TempFolder folder;
  std::unique_ptr<GuestWorld> w;
};

TEST_F(GuestChoice, PreferenceListHoldsEveryFacilityKindOnceOrderedByVisitsAllowed) {
  const Value& listing = serbi().dataOb["listing"];
  for (int kind : {1, 11, 17, 18, 25, 27}) {
    Visitor& v = w->guest(kind);
    const Value& rooms = std::as_const(v.tujuanList)["Room"];
    const Value& liked = serbi().dataOb["Visitor"]["Visitor" + std::to_string(kind)]["likes"]["Room"];
    ASSERT_EQ(rooms.size(), liked.size()) << kind;
    for (size_t i = 0; i < rooms.size(); ++i) {
      EXPECT_EQ(rooms[static_cast<int>(i)]["jenis"], liked[static_cast<int>(i)]) << kind;
      // The room list answers to two kinds of key: a number gives the entry at that place, and a
      // room kind gives the place of its entry. Both must agree with the order of the likes.
      EXPECT_EQ(rooms[liked[static_cast<int>(i)].text()].num(), double(i)) << kind;
    }
    EXPECT_FALSE(rooms["visited"].flag());
    const Value& f = std::as_const(v.tujuanList)["Facility"];
    // Multisets, since a kind that appears twice must count twice; a plain set would hide a
    // duplicate or a missing second entry.
    std::multiset<std::string> got, want;
    for (const Value& e : f) got.insert(e["jenis"].text());
    for (const Value& k : listing) want.insert(k.text());
    // Kind 18 lists the gym twice among its likes.
    if (kind == 18) want.insert("Gym");
    EXPECT_EQ(got, want) << kind;
    // Starts at 1 because each entry is compared with the one before it; the list must never rise
    // in visits allowed.
    for (size_t i = 1; i < f.size(); ++i)
      EXPECT_GE(f[static_cast<int>(i - 1)]["maxVisit"].num(), f[static_cast<int>(i)]["maxVisit"].num()) << kind;
    for (size_t i = 0; i < f.size(); ++i) {
      const std::string& k = f[static_cast<int>(i)]["jenis"].text();
      // A kind's name leads to an index, and the entry at that index must carry the same kind.
      // Comparing the kind and not the index lets this hold for the doubled gym too, whichever of
      // its two entries the name leads to.
      EXPECT_EQ(f[f[k].i()]["jenis"].text(), k) << kind;
      EXPECT_EQ(f[static_cast<int>(i)]["visit"].num(), 0) << kind;
      EXPECT_GE(f[static_cast<int>(i)]["maxVisit"].num(), 1) << kind;
    }
  }
  // A guest made as a passer-by gets no facility entries at all, so code that reads the list must
  // cope with an empty one.
  Visitor& passer = w->guest(1, true);
  EXPECT_TRUE(std::as_const(passer.tujuanList)["Facility"].empty());
}

TEST_F(GuestChoice, TheFirstLikedKindsGetTheMostVisitsAndTheOthersFewer) {
  // Kind 1: a first liked kind drawn gets 7 or 8 (a stand 7 to 9); no
  // unliked kind gets more than the liked ones' floor.
  seedRandom(3);
  // Each round makes a new guest and so a new draw of the limits; one guest would show only one
  // outcome of the range.
  for (int i = 0; i < 30; ++i) {
    Visitor& v = w->guest(1);
    const Value& f = std::as_const(v.tujuanList)["Facility"];
    // The list is sorted by visits allowed, so its first entry holds the highest limit.
    const double top = f[0]["maxVisit"].num();
    EXPECT_GE(top, 7);
    EXPECT_LE(top, 9);
    for (const Value& k : serbi().dataOb["Visitor"]["Visitor1"]["Other"]) {
      const Value& e = f[f[k.text()].i()];
      EXPECT_LE(e["maxVisit"].num(), 5) << k.text();
    }
  }
}

// ---- The re-visit test --------------------------------------------------------------

struct RevisitCase {
  const char* name;
  int history;         // 0: none, 1: visited earlier (another last), 2: visited last, 3: another of the kind last
  int position;        // of the building in the resort's list
  double mood;         // a huge mood makes every roll pass
  const char* results; // P or F per test in a row
  const char* key;     // the counter left
  double counter;
};
// GoogleTest finds this overload through the namespace of the case type and prints a failing case
// in words instead of raw bytes.
void PrintTo(const RevisitCase& c, std::ostream* os) {
  *os << c.name << ": history " << c.history << ", position " << c.position << ", mood " << c.mood
      << " -> " << c.results << ", " << c.key << " " << c.counter;
}

// GuestChoice already derives from Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring a second Test base.
class Revisit : public GuestChoice, public ::testing::WithParamInterface<RevisitCase> {};

// The calls run on one guest in a row because each test changes the counter that the next one
// reads. With counter 5 and a huge mood, four tests only count down, and the fifth reaches zero,
// rolls, passes and leaves 180. If that roll fails the counter becomes 24 instead.
TEST_P(Revisit, CountersFollowTheirSequence) {
  const RevisitCase& c = GetParam();
  Visitor& v = w->guest(1);
  v.setMood(c.mood);
  if (c.history == 1) {
    v.collects.push(visit("Gym_1", "Gym"));
    v.collects.push(visit("Bar_1", "Bar"));
  } else if (c.history == 2) {
    v.collects.push(visit("Bar_1", "Bar"));
    v.collects.push(visit("Gym_1", "Gym"));
  } else if (c.history == 3) {
    v.collects.push(visit("Gym_2", "Gym"));
  }
  std::string got;
  // The expected string also sets how many tests are made. The outcomes are collected and compared
  // as a whole, so a failure shows the full sequence.
  for (const char* r = c.results; *r; ++r) got += v.ifSyaratCollects("Gym_1", "Gym", c.position) ? 'P' : 'F';
  EXPECT_EQ(got, c.results);
  // An empty key means that no counter is checked. Those cases have no record of Gym_1, so there
  // is nothing to read.
  if (*c.key) {
    // Gym_1 was pushed first when visited earlier and second when visited last, which gives its
    // index in `collects`.
    const int at = c.history == 1 ? 0 : 1;
    EXPECT_EQ(v.collects[at][c.key].num(), c.counter);
  }
}

// Position 1000 with mood 0 stands for a roll that fails, and mood 1e6 for one that passes. In the
// long failing case the fifth test sets 24, the next 23 count down to 1, and the one after them
// rolls, fails and sets 24 again. The case names become test names, so they must be unique and
// hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, Revisit,
    ::testing::Values(
        RevisitCase{"FirstFivePositionsPassWithoutARoll", 0, 4, -1e6, "PPP", "", 0},
        RevisitCase{"APositionFarDownIsRolledAndFails", 0, 1000, 0, "FF", "", 0},
        RevisitCase{"AnotherOfTheKindLastWhileNoVisitsCountedPasses", 3, 1000, -1e6, "PP", "", 0},
        RevisitCase{"VisitedEarlierWaitsFourTestsAndPassesAtTheFifth", 1, 0, 1e6, "FFFFP", "counter", 180},
        RevisitCase{"VisitedEarlierFailedRollWaitsTwentyThreeMore", 1, 1000, 0, "FFFFF" "FFFFFFFFFFFFFFFFFFFFFFFF",
                    "counter", 24},
        RevisitCase{"VisitedLastWaitsNineTestsAndPassesAtTheTenth", 2, 0, 1e6, "FFFFFFFFFP", "counter2", 100},
        RevisitCase{"VisitedLastFailedRollWaitsSixtyThreeMore", 2, 1000, 0, "FFFFFFFFFF", "counter2", 64}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GuestChoice, AFailedRollAtZeroIsRolledAgainAtTheTwentyFourthTest) {
  Visitor& v = w->guest(1);
  v.collects.push(visit("Gym_1", "Gym"));
  v.collects.push(visit("Bar_1", "Bar"));
  // With the counter already at zero the first test rolls at once, without a countdown before it.
  v.collects.slot(0).set("counter", 0);
  v.setMood(0);
  EXPECT_FALSE(v.ifSyaratCollects("Gym_1", "Gym", 1000));  // rolled, failed: 24
  // The mood is raised only after the failed roll, so the 23 refusals that follow can come only
  // from the wait and not from a bad roll.
  v.setMood(1e6);
  for (int i = 0; i < 23; ++i) EXPECT_FALSE(v.ifSyaratCollects("Gym_1", "Gym", 0)) << i;
  EXPECT_TRUE(v.ifSyaratCollects("Gym_1", "Gym", 0));
  EXPECT_EQ(v.collects[0]["counter"].num(), 180);
}

// ---- The facility search ------------------------------------------------------------

// Two gyms on a walkway along row 16 (near at 19,24 and far at 19,15 from a
// guest at 16,21), and one off the paths (unreachable, nearest of all).
class Search : public GuestChoice {
 protected:
  // The single tiles in row 17 join the two gyms to the walkway; the third gym gets no paving and
  // stays cut off. Along the row the guest at column 21 is 3 tiles from the branch at 24 and 6
  // from the one at 15, which makes the order of the two clear.
  void SetUp() override {
    GuestChoice::SetUp();
    w->pave(16, 14, 16, 26);
    w->pave(17, 24, 17, 24);
    w->pave(17, 15, 17, 15);
    near = &w->build("Gym", 19, 24);
    far = &w->build("Gym", 19, 15);
    lost = &w->build("Gym", 23, 21);
    // Well below the 100 that the tests give the guest, so price plays no part unless a test
    // changes it.
    for (Booth* b : {near, far, lost}) b->booked_price = 10;
  }
  Booth *near = nullptr, *far = nullptr, *lost = nullptr;
};

struct SearchCase {
  const char* name;
  int nearPrice, farPrice, lostPrice;
  // Passed to `cariFacility` in this order: whether reachable buildings may be chosen, whether
  // unreachable ones may, and whether the choice is limited to those the guest can pay for.
  bool reachable, unreachable, affordOnly;
  int expected;  // 0 none, 1 near, 2 far, 3 the unreachable one
};
void PrintTo(const SearchCase& c, std::ostream* os) {
  *os << c.name << ": prices " << c.nearPrice << "/" << c.farPrice << "/" << c.lostPrice << " -> choice " << c.expected;
}

class SearchOrder : public Search, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(SearchOrder, ReachableAndAffordableFirst) {
  const SearchCase& c = GetParam();
  near->booked_price = static_cast<uint32_t>(c.nearPrice);
  far->booked_price = static_cast<uint32_t>(c.farPrice);
  lost->booked_price = static_cast<uint32_t>(c.lostPrice);
  Visitor& v = guestAt(1, 16, 21);
  // Between the two prices used in the cases: 10 can be paid and 500 cannot.
  v.money = 100;
  // These two assertions prove the map before the search is judged: there is a way to the near gym
  // and none to the cut-off one. Otherwise a broken map would look like a wrong order of choice.
  ASSERT_TRUE(near->step(near->center, 16, 21));
  ASSERT_FALSE(lost->step(lost->center, 16, 21));
  const bool found = v.cariFacility("Gym", c.reachable, c.unreachable, c.affordOnly);
  Booth* want = c.expected == 1 ? near : c.expected == 2 ? far : c.expected == 3 ? lost : nullptr;
  EXPECT_EQ(found, want != nullptr);
  if (want) {
    EXPECT_EQ(v.temp_destination.booth, want);
  }
  // The lists hold the candidates before price and the flags narrow the choice, so the sizes are
  // the same in every case, even where one group is barred or nothing is chosen.
  const Visitor::CandidateLists& l = v.temp_lists.at("Gym");
  EXPECT_EQ(l.path.size(), 2u);
  EXPECT_EQ(l.no_path.size(), 1u);
  // The size check above does not stop the test when it fails, so this guard keeps the indexing in
  // range. The reachable list must run from the shortest distance up.
  if (l.path.size() == 2) {
    EXPECT_LE(l.path[0].dmin, l.path[1].dmin);
  }
}

// The price limit is tried within the reachable group before the search turns to the other. With
// prices 500/10/10 the far gym wins; with 500/500/10 the unreachable one does, unless it is
// barred, and then nothing is found.
INSTANTIATE_TEST_SUITE_P(
    Cases, SearchOrder,
    ::testing::Values(SearchCase{"NearestReachable", 10, 10, 10, true, true, false, 1},
                      SearchCase{"FartherWhenTheNearerIsTooDear", 500, 10, 10, true, true, true, 2},
                      SearchCase{"NearestReachableEvenTooDearWhenAllowed", 500, 500, 10, true, false, false, 1},
                      SearchCase{"UnreachableWhenNoReachableIsAffordable", 500, 500, 10, true, true, true, 3},
                      SearchCase{"NothingReachableAffordableAndUnreachableBarred", 500, 500, 10, true, false, true, 0},
                      SearchCase{"UnreachableOnly", 10, 10, 10, false, true, false, 3},
                      SearchCase{"NothingAffordableAnywhere", 500, 500, 500, true, true, true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Each gym is ruled out for a different reason, one after another, so the remaining choice shows
// which rule worked: near is closed and far is on the guest's own list, which leaves only the
// unreachable one.
TEST_F(Search, ClosedFullAndBlackListedBuildingsAreNoCandidates) {
  Visitor& v = guestAt(1, 16, 21);
  v.money = 100;
  near->opened = false;
  v.tujuanList.slot("BlackList").push(far->name);
  ASSERT_TRUE(v.cariFacility("Gym"));
  EXPECT_EQ(v.temp_destination.booth, lost);
  // A queue limit of zero makes the building full with nobody waiting.
  lost->max_antri = 0;
  // Cleared so that the last check sees what the failed search left behind and not the target of
  // the search before it.
  v.temp_destination.reset();
  EXPECT_FALSE(v.cariFacility("Gym"));
  EXPECT_FALSE(v.temp_destination);
}

// The same guest searches three times, so candidates kept from an earlier search would show up
// here as a wrong choice. Unreachable buildings are barred, which keeps the cut-off gym out of the
// answer.
TEST_F(Search, ADemolishedBuildingLeavesTheSearchAndANewOneJoinsIt) {
  Visitor& v = guestAt(1, 16, 21);
  v.money = 100;
  ASSERT_TRUE(v.cariFacility("Gym", true, false));
  EXPECT_EQ(v.temp_destination.booth, near);
  near->destroy();
  w->paths();
  ASSERT_TRUE(v.cariFacility("Gym", true, false));
  EXPECT_EQ(v.temp_destination.booth, far);
  // Branches off one tile from the guest's column, nearer than the gym at column 15. The new gym
  // also needs its own price, since the fixture priced only its three.
  w->pave(17, 20, 17, 20);
  Booth& nearer = w->build("Gym", 19, 20);
  nearer.booked_price = 10;
  ASSERT_TRUE(v.cariFacility("Gym", true, false));
  EXPECT_EQ(v.temp_destination.booth, &nearer);
}

// ---- The medical centre -------------------------------------------------------------

struct MedicalCase {
  const char* name;
  bool old;
  bool usedUp;
  bool expectAny;
};
void PrintTo(const MedicalCase& c, std::ostream* os) {
  *os << c.name << ": " << (c.old ? "old" : "young") << (c.usedUp ? ", visits used up" : "") << " -> "
      << (c.expectAny ? "some rolls" : "no rolls");
}

class MedicalRoll : public GuestChoice, public ::testing::WithParamInterface<MedicalCase> {};

TEST_P(MedicalRoll, OldGuestsPassTheVisitLimitButStillRoll) {
  const MedicalCase& c = GetParam();
  w->pave(16, 14, 16, 26);
  w->pave(17, 24, 17, 24);
  // Free of charge, so a guest's money cannot turn a passed roll into a failed search.
  w->build("Medical", 19, 24).booked_price = 0;
  // Takes the first kind from 1 to 24 whose `old` flag matches the case; the loop stops once one
  // is found.
  int kind = 0;
  for (int k = 1; k <= 24 && !kind; ++k)
    if (serbi().dataOb["Visitor"]["Visitor" + std::to_string(k)]["old"].flag() == c.old) kind = k;
  Visitor& v = guestAt(kind, 16, 21);
  Value& f = v.tujuanList.slot("Facility");
  Value& e = f.slot(std::as_const(f)["Medical"].i());
  // Setting the visits made equal to the visits allowed uses up the limit.
  if (c.usedUp) e.set("visit", std::as_const(e)["maxVisit"].num());
  const double prob = std::as_const(v.REF)["medical_prob"].num();
  seedRandom(5);
  int found = 0;
  // Enough for the tolerance of 0.03: at 3000 tries the standard deviation of the share is at most
  // about 0.009. A chance of 20, for example, would give an expected share of 21/101, or about
  // 0.21.
  const int tries = 3000;
  for (int i = 0; i < tries; ++i) found += v.cariFacility("Medical") ? 1 : 0;
  if (!c.expectAny) {
    EXPECT_EQ(found, 0);
  } else {
    // The roll of 0..101 at most the kind's chance.
    EXPECT_NEAR(double(found) / tries, (prob + 1) / 101, 0.03) << "chance " << prob;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, MedicalRoll,
                         ::testing::Values(MedicalCase{"YoungWithVisitsLeft", false, false, true},
                                           MedicalCase{"YoungUsedUp", false, true, false},
                                           MedicalCase{"OldWithVisitsLeft", true, false, true},
                                           MedicalCase{"OldUsedUp", true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The leave-chance table ---------------------------------------------------------

struct LeaveCase {
  const char* name;
  Visitor::LeaveState s;
  double chance;
};
void PrintTo(const LeaveCase& c, std::ostream* os) {
  *os << c.name << ": " << (c.s.old ? "old" : "young") << (c.s.timeUp ? ", time up" : "") << (c.s.night ? ", night" : "")
      << (c.s.veryUpset ? ", very upset" : "") << ", money " << c.s.money << ", places " << c.s.placesUsed
      << " -> chance " << c.chance;
}

class LeaveTable : public ::testing::TestWithParam<LeaveCase> {};

// The order of the rows matters as much as their limits. An old guest after midnight with 249 gets
// 100, yet a very upset one with only 100 gets 90, so the upset row is tested before the money
// row. Pairs such as 99 and 100, or 249 and 250, fix the exact edge of a money limit.
TEST_P(LeaveTable, FirstRowThatHoldsGivesTheChance) {
  EXPECT_DOUBLE_EQ(Visitor::leaveChance(GetParam().s), GetParam().chance);
}

// old, timeUp, night, afterMidnight, veryUpset, money, places, tickTimer, jamPulang
INSTANTIATE_TEST_SUITE_P(
    Cases, LeaveTable,
    ::testing::Values(
        LeaveCase{"OldTimeUpAtNight", {true, true, true, false, false, 5000, 3, 0, 0}, 100},
        LeaveCase{"OldTimeUpByDayPoor", {true, true, false, false, false, 99, 3, 0, 0}, 100},
        LeaveCase{"OldTimeUpByDay", {true, true, false, false, false, 100, 3, 0, 0}, 95},
        LeaveCase{"TimeUpAfterMidnight", {false, true, true, true, false, 250, 3, 0, 0}, 90},
        LeaveCase{"TimeUpAfterMidnightPoor", {false, true, true, true, false, 249, 3, 0, 0}, 100},
        LeaveCase{"TimeUpAtNight", {false, true, true, false, false, 200, 3, 0, 0}, 85},
        LeaveCase{"TimeUpAtNightVeryUpset", {false, true, true, false, true, 5000, 3, 0, 0}, 100},
        LeaveCase{"TimeUpByDay", {false, true, false, false, false, 5000, 3, 0, 0}, 60},
        LeaveCase{"TimeUpByDayVeryUpsetFewPlaces", {false, true, false, false, true, 5000, 4, 0, 0}, 80},
        LeaveCase{"TimeUpByDayVeryUpsetManyPlaces", {false, true, false, false, true, 5000, 5, 0, 0}, 75},
        LeaveCase{"OldAfterMidnight", {true, false, true, true, false, 250, 3, 0, 0}, 80},
        LeaveCase{"OldAfterMidnightPoor", {true, false, true, true, false, 249, 3, 0, 0}, 100},
        LeaveCase{"OldAfterMidnightVeryUpset", {true, false, true, true, true, 100, 3, 0, 0}, 90},
        LeaveCase{"AfterMidnight", {false, false, true, true, false, 10, 3, 0, 0}, 60},
        LeaveCase{"AfterMidnightVeryUpset", {false, false, true, true, true, 10, 7, 0, 0}, 75},
        LeaveCase{"OldAtNight", {true, false, true, false, false, 10, 3, 0, 0}, 10},
        LeaveCase{"OldAtNightVeryUpsetOnePlace", {true, false, true, false, true, 10, 1, 0, 0}, 65},
        LeaveCase{"OldAtNightVeryUpsetFourPlaces", {true, false, true, false, true, 10, 4, 0, 0}, 30},
        LeaveCase{"OldAtNightVeryUpsetFivePlaces", {true, false, true, false, true, 10, 5, 0, 0}, 15},
        LeaveCase{"AtNight", {false, false, true, false, false, 10, 3, 0, 0}, 2},
        LeaveCase{"AtNightVeryUpsetOnePlace", {false, false, true, false, true, 10, 1, 0, 0}, 45},
        LeaveCase{"AtNightVeryUpsetTwoPlaces", {false, false, true, false, true, 10, 2, 0, 0}, 15},
        LeaveCase{"ByDayNoPlaceLongInside", {false, false, false, false, false, 10, 0, 81, 100}, 40},
        LeaveCase{"ByDayNoPlaceJustIn", {false, false, false, false, false, 10, 0, 50, 100}, 0},
        LeaveCase{"OldByDayNoPlaceVeryUpsetLongInside", {true, false, false, false, true, 10, 0, 66, 100}, 40},
        LeaveCase{"OldByDayNoPlaceVeryUpsetJustIn", {true, false, false, false, true, 10, 0, 25, 100}, 0},
        LeaveCase{"ByDayPlacesUsed", {false, false, false, false, true, 10, 1, 0, 0}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The first move and the room promise ----------------------------------------------

class FirstMove : public GuestChoice {
 protected:
  // Three cottages, each with its own branch from the walkway, so three is the number of free
  // rooms that the held count is measured against.
  void SetUp() override {
    GuestChoice::SetUp();
    w->pave(16, 14, 16, 26);
    for (int y : {17, 20, 23}) {
      w->pave(17, y, 17, y);
      cottages.push_back(&w->build("Cottage", 19, y));
    }
  }
  double held() { return std::as_const(app().game)["Cottage_booked"].num(); }
  // Guests that like only cottages first (kind 1 likes a cottage first).
  int cottageKind() {
    for (int k = 1; k <= 24; ++k)
      if (serbi().dataOb["Visitor"]["Visitor" + std::to_string(k)]["likes"]["Room"][0].text() == "Cottage") return k;
    return 0;
  }
  std::vector<Booth*> cottages;
};

TEST_F(FirstMove, GuestsArePromisedCottagesUntilTheHeldCountReachesTheFreeOnes) {
  const int kind = cottageKind();
  ASSERT_GT(kind, 0);
  for (int i = 0; i < 3; ++i) {
    Visitor& v = w->arrive(kind);
    EXPECT_TRUE(v.canBookedRoom) << i;
    EXPECT_EQ(v.room_category, "Cottage");
    EXPECT_EQ(v.dest_category, "Lobby");
    EXPECT_EQ(held(), i + 1);
  }
  Visitor& fourth = w->arrive(kind);
  // The fourth guest may still be promised another kind of room; only a further cottage is ruled
  // out, and the count must stay at 3.
  EXPECT_FALSE(fourth.canBookedRoom && fourth.room_category == "Cottage");
  EXPECT_EQ(held(), 3);
}

// The count must stay at 0 as well: a promise refused for its price may not hold a room that
// others could take.
TEST_F(FirstMove, AGuestThatCannotPayIsPromisedNoRoom) {
  for (Booth* c : cottages) c->booked_price = 1000000;
  Visitor& v = w->arrive(cottageKind());
  EXPECT_FALSE(v.canBookedRoom);
  EXPECT_EQ(held(), 0);
}

TEST_F(FirstMove, AFullCheckInLineOrAGuestThatHadARoomSkipsTheRooms) {
  auto* lobby = dynamic_cast<Lobby*>(w->map().lobby.get());
  ASSERT_TRUE(lobby);
  Visitor& had = w->arrive(cottageKind());
  // Frees the guest to decide again; its arrival had already given it a target and the one held
  // count seen at the end.
  had.punyaTujuan = false;
  had.tujuanList.slot("Room").set("visited", true);
  EXPECT_FALSE(had.ifCanCheckIn());
  std::vector<Visitor*> bound;
  // Passers-by fill the line because they take no room count, which would spoil the final check.
  // The limit of 20 turns a line that never fills into a failed assertion instead of an endless
  // loop.
  for (int i = 0; !lobby->checkFull("in") && i < 20; ++i) {
    Visitor& g = w->arrive(1, true);
    lobby->checkDataQueue("in", &g);
  }
  ASSERT_TRUE(lobby->checkFull("in"));
  seedRandom(9);
  for (int i = 0; i < 20; ++i) {
    Visitor& v = w->arrive(cottageKind());
    EXPECT_FALSE(v.canBookedRoom);
    // It walks in, heads for a facility or passes by.
    EXPECT_TRUE(v.punyaTujuan);
  }
  // Only the guest promised before the line filled holds a count.
  EXPECT_EQ(held(), 1);
}

// The cottages are priced out of reach so that no promise of a room hides the choice being tested.
// The rounds alternate kinds 26 and 27 and add a guest of kind 2 by car each time.
TEST_F(FirstMove, ASpecialGuestOrOneByCarNeverOnlyPassesBy) {
  for (Booth* c : cottages) c->booked_price = 1000000;
  seedRandom(4);
  for (int i = 0; i < 40; ++i) {
    Visitor& s = w->arrive(26 + i % 2);
    EXPECT_FALSE(s.movingOut) << i;
    Visitor& c = w->arrive(2, false, true);
    EXPECT_FALSE(c.movingOut) << i;
  }
}

struct ClampCase {
  const char* name;
  double before;
  // Only the sign counts: below zero moves a held count from cottage to lodge, above zero moves
  // one from lodge to cottage, and zero runs the clamp alone.
  int change;
  double after;
};
void PrintTo(const ClampCase& c, std::ostream* os) {
  *os << c.name << ": " << c.before << " + " << c.change << " -> " << c.after;
}

class HeldClamp : public FirstMove, public ::testing::WithParamInterface<ClampCase> {};

// The mend: a count pushed below zero is 0 again, so it blocks no promise.
TEST_P(HeldClamp, HeldCountStaysBetweenZeroAndTheFreeRooms) {
  const ClampCase& c = GetParam();
  Visitor& v = guestAt(2, 16, 21);
  app().game.set("Cottage_booked", c.before);
  v.room_category = "Cottage";
  if (c.change == 0) {
    v.checkTempBookedCount();
  } else {
    v.moveHeldCount(c.change < 0 ? "Cottage" : "Lodge", c.change < 0 ? "Lodge" : "Cottage");
  }
  EXPECT_EQ(held(), c.after);
}

// The upper limit is the fixture's three free cottages: 7 is cut to 3, and a count of 3 that is
// raised stays at 3. The lower limit is zero, so lowering a count of 0 does not leave -1.
INSTANTIATE_TEST_SUITE_P(Cases, HeldClamp,
                         ::testing::Values(ClampCase{"BelowZeroIsZero", -2, 0, 0},
                                           ClampCase{"LoweredFromZeroStaysZero", 0, -1, 0},
                                           ClampCase{"AboveTheFreeRoomsIsTheirNumber", 7, 0, 3},
                                           ClampCase{"RaisedAtTheCapStaysThere", 3, 1, 3},
                                           ClampCase{"InRangeKept", 2, 0, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// The promise adds one to the stored -1 and gives 0. The count is not lifted to zero beforehand,
// which would have left 1.
TEST_F(FirstMove, ACountBelowZeroInASaveBlocksNoPromise) {
  app().game.set("Cottage_booked", -1);
  Visitor& v = w->arrive(cottageKind());
  EXPECT_TRUE(v.canBookedRoom);
  EXPECT_EQ(held(), 0);
}

}  // namespace
}  // namespace pq::guesttest

// A guest's mood events, its face and balloon on a change, the hygiene
// countdown, and littering: the chance by face, the pile's kind, the cells
// and hours where nothing is dropped, and stepping on trash.
#include <set>

#include "visitor_fixture.h"

namespace pq::guesttest {
namespace {

// Checks how events move a guest's mood and how mood, place and hour decide whether it litters.
// The plain rules are tables run through static functions of Visitor, while the rest place a guest
// in a started world and read its fields and the game's list of piles. A test that reads the face
// after setMood calls moodChanging or boostMood first. Littering is a matter of chance, so tests
// that want a draw set hygieneCounter to 0 before each chanceBuangSampah and repeat it many times.
struct MoodCase {
  const char* kind;
  // Passed for each kind, though only some use it; the others get a 5 or 9 that would stand out in
  // the result if it were used.
  double value;
  bool holdsTarget;
  double change;  // for a mood of 2
};
void PrintTo(const MoodCase& c, std::ostream* os) {
  *os << c.kind << " value " << c.value << (c.holdsTarget ? ", holds a target" : ", no target") << " -> " << c.change;
}

class MoodEvents : public ::testing::TestWithParam<MoodCase> {};

TEST_P(MoodEvents, ChangeTheMoodByTheirKind) {
  const MoodCase& c = GetParam();
  // The tolerance has to be this small to tell the two keliling changes apart, which differ by
  // 0.0000025.
  EXPECT_NEAR(Visitor::moodEventChange(c.kind, c.value, 2, c.holdsTarget), c.change, 1e-12);
}

// served, sampah and masukFacility return the value itself. keliling costs half as much without a
// target: 0.0000025 instead of 0.000005.
INSTANTIATE_TEST_SUITE_P(Table, MoodEvents,
                         ::testing::Values(MoodCase{"served", 0.15, false, 0.15},
                                           MoodCase{"targeted", 9, false, 0.04},
                                           MoodCase{"none", 5, false, 0},
                                           MoodCase{"cariJalan", 5, false, -0.02},
                                           MoodCase{"cariTujuan", 5, false, -0.01},
                                           MoodCase{"keliling", 5, true, -0.000005},
                                           MoodCase{"keliling", 5, false, -0.0000025},
                                           MoodCase{"cancel_dest", 5, false, -0.04},
                                           MoodCase{"sampah", -0.075, false, -0.075},
                                           MoodCase{"antriStand", 5, false, -0.01},
                                           MoodCase{"ups", 5, false, -0.01},
                                           MoodCase{"masukFacility", 0.03, false, 0.03}),
                         [](const auto& info) {
                           // keliling appears twice and test names must be unique within a suite,
                           // hence the suffix.
                           return std::string(info.param.kind) + (info.param.holdsTarget ? "WithTarget" : "");
                         });

class GuestMood : public ::testing::Test {
 protected:
  void SetUp() override {
    w = std::make_unique<GuestWorld>(folder.path());
    m = &w->start();
  }
  // A guest standing inside the resort at the cell.
  Visitor& guestAt(int kind, int x, int y) {
    Visitor& v = w->guest(kind);
    GuestWorld::placeIdle(v, x, y);
    return v;
  }
  // The const view selects the read-only operator[], so counting cannot alter the game's data.
  size_t piles() const { return std::as_const(w->app().game)["sampah"].size(); }

  apptest::TempFolder folder;
  std::unique_ptr<GuestWorld> w;
  // Borrowed from the world, so it is valid only as long as w is.
  MapContainer* m = nullptr;
};

TEST_F(GuestMood, PercentageAndFaceFollowTheMoodUnbounded) {
  Visitor& v = guestAt(1, 12, 20);
  v.setMood(v.maxMood * 0.5);
  v.moodChanging();
  EXPECT_EQ(v.smiley, "upset");
  // Each call adds its value unchanged, 8 in all, and nothing stops the percentage at 100.
  for (int i = 0; i < 40; ++i) v.boostMood("served", 0.2);
  EXPECT_GT(v.persenMood, 100);
  EXPECT_EQ(v.smiley, "very_happy");
  EXPECT_EQ(v.balon->_jenis, "very_happy") << "a new face shows in the balloon";
  EXPECT_EQ(v.balon->_syarat, 7);
}

TEST_F(GuestMood, TheLobbysCancelCapsButNeverRaises) {
  Visitor& v = guestAt(1, 12, 20);
  for (int i = 0; i < 30; ++i) {
    // Every round starts above the three possible caps, so the call has to lower the mood to one
    // of them.
    v.setMood(v.maxMood * 0.9);
    v.boostMood("lobby_canceled");
    const double share = v.mood / v.maxMood;
    EXPECT_TRUE(share == 0.3 || share == 0.5 || share == 0.6) << share;
  }
  // Below the lowest cap of 0.3, so the mood must stay as it is.
  v.setMood(v.maxMood * 0.2);
  v.boostMood("lobby_canceled");
  EXPECT_DOUBLE_EQ(v.mood, v.maxMood * 0.2);
  EXPECT_EQ(v.balon->_jenis, v.smiley) << "the face shows even when the mood stays";
  // Threshold 0 and a time of at least 200 mark the special lobby call; an ordinary change of face
  // stores 7.
  EXPECT_EQ(v.balon->_syarat, 0);
  EXPECT_GE(v.balon->_timer, 200u);
}

struct LitterCase {
  const char* name;
  double chance;
  // Mood in percent; the test derives the face from it with checkMood, so the two cannot disagree.
  double persen;
  double threshold;
};
void PrintTo(const LitterCase& c, std::ostream* os) {
  *os << c.name << ": chance " << c.chance << ", persen " << c.persen << " -> threshold " << c.threshold;
}

class LitterThreshold : public ::testing::TestWithParam<LitterCase> {};

TEST_P(LitterThreshold, AddsTheFaceTermToTheHygieneChance) {
  const LitterCase& c = GetParam();
  EXPECT_NEAR(Visitor::litterThreshold(c.chance, checkMood(c.persen), c.persen), c.threshold, 1e-12);
}

// Each threshold is written as hygiene chance plus face term. The term shrinks as the mood rises:
// 3.2 at 20 percent, 1 at 50, 0.4 at 60, 0.3 at 70 and nothing for a very happy guest.
INSTANTIATE_TEST_SUITE_P(Faces, LitterThreshold,
                         ::testing::Values(LitterCase{"VeryUpsetHygiene1", 3, 20, 3 + 3.2},
                                           LitterCase{"Upset", 2, 50, 2 + 1},
                                           LitterCase{"Neutral", 2.5, 60, 2.5 + 0.4},
                                           LitterCase{"Happy", 1, 70, 1 + 0.3},
                                           LitterCase{"VeryHappy", 3, 90, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GuestMood, FirstLitteringTestAfterFiftyRunsThenTheKindsCountdown) {
  w->pave(16, 14, 16, 16);
  Visitor& v = guestAt(1, 16, 15);
  v.setMood(v.maxMood * 0.7);  // happy: the full countdown
  v.moodChanging();
  // Without this flag chanceBuangSampah leaves the countdown alone.
  v.insideResort = true;
  ASSERT_EQ(v.hygieneCounter, 50);
  // Fifty calls only count down to 0; the next one makes the test and reloads the counter from
  // hygCounter.
  for (int i = 0; i < 50; ++i) v.chanceBuangSampah();
  EXPECT_EQ(v.hygieneCounter, 0);
  v.chanceBuangSampah();
  EXPECT_EQ(v.hygieneCounter, v.hygCounter);
  v.setMood(v.maxMood * 0.4);
  v.moodChanging();
  ASSERT_EQ(v.smiley, "upset");
  v.setHygieneCounter();
  // The cast drops the fraction: a hygCounter of 50 would give 37, not 37.5.
  EXPECT_EQ(v.hygieneCounter, static_cast<int32_t>(v.hygCounter * 0.75));
  v.setMood(v.maxMood * 0.2);
  v.moodChanging();
  v.setHygieneCounter();
  EXPECT_EQ(v.hygieneCounter, static_cast<int32_t>(v.hygCounter * 0.5));
}

TEST_F(GuestMood, LitterIsDroppedByChanceOfKindOneWhenCheerful) {
  // Column 16 lies outside the entrance area, where no litter falls; the edge case further down
  // still counts column 15 as part of it.
  w->pave(16, 14, 16, 16);
  Visitor& v = guestAt(1, 16, 15);
  v.insideResort = true;
  int tests = 0;
  for (; tests < 4000 && piles() == 0; ++tests) {
    // Mood and countdown are set again each round, so every call is a draw under the same
    // conditions. The loop ends at the first pile.
    v.setMood(v.maxMood * 0.6);
    v.hygieneCounter = 0;
    v.chanceBuangSampah();
  }
  ASSERT_EQ(piles(), 1u) << "dropped within " << tests << " tests";
  const Value& pile = std::as_const(w->app().game)["sampah"][0];
  EXPECT_EQ(pile["jenis"].i(), 1);
  EXPECT_EQ(pile["ptile"].x(), 16);
  EXPECT_EQ(pile["ptile"].y(), 15);
  EXPECT_TRUE(m->map.tile(16, 15)->adaSampah);
  // No second pile on a cell that holds one.
  for (int i = 0; i < 2000; ++i) {
    v.hygieneCounter = 0;
    v.chanceBuangSampah();
  }
  EXPECT_EQ(piles(), 1u);
}

TEST_F(GuestMood, AnUnhappyGuestDropsThePileOfItsHygieneList) {
  w->pave(16, 14, 16, 26);
  Visitor& v = guestAt(1, 16, 14);
  v.insideResort = true;
  const int hygiene = serbi().dataOb["Visitor"]["Visitor1"]["hygiene"].i();
  // Hygiene counts from 1 and the list from 0, hence the minus one.
  const Value& list = serbi().dataOb["Visitor"]["HYGIENE_RANGE"]["sampah"][hygiene - 1];
  std::set<int> kinds;
  // A cell holds one pile at most, so the guest is moved along 13 cells to collect enough piles
  // for several kinds to turn up.
  for (int y = 14; y <= 26; ++y) {
    v.vtile = cell(16, y);
    v.coordinatePosition();
    v.find_vtile();
    for (int i = 0; i < 2000 && !m->map.tile(16, y)->adaSampah; ++i) {
      v.setMood(v.maxMood * 0.3);
      v.hygieneCounter = 0;
      v.chanceBuangSampah();
    }
  }
  for (const Value& p : std::as_const(w->app().game)["sampah"]) kinds.insert(p["jenis"].i());
  for (int k : kinds) {
    bool listed = false;
    for (const Value& e : list) listed = listed || e.i() == k;
    EXPECT_TRUE(listed) << k;
  }
  // More than one kind shows that the pile is drawn from the list and not fixed, as it is for a
  // cheerful guest.
  EXPECT_GT(kinds.size(), 1u);
}

struct QuietCase {
  const char* name;
  double hour;
  int x, y;
  // False when the call returns before touching the countdown, as it does at night; true when the
  // countdown goes on and only the drop is ruled out.
  bool countdownRuns;
};
void PrintTo(const QuietCase& c, std::ostream* os) {
  *os << c.name << ": hour " << c.hour << " at (" << c.x << ", " << c.y << ") -> "
      << (c.countdownRuns ? "countdown runs" : "countdown held");
}

class QuietLitter : public GuestMood, public ::testing::WithParamInterface<QuietCase> {};

TEST_P(QuietLitter, NothingIsDroppedThere) {
  const QuietCase& c = GetParam();
  w->pave(16, 14, 16, 16);
  Visitor& v = guestAt(1, c.x, c.y);
  v.insideResort = true;
  w->setHour(c.hour);
  // A low mood raises the litter chance, so an empty list after 500 draws points to the place or
  // the hour.
  v.setMood(v.maxMood * 0.1);
  for (int i = 0; i < 500; ++i) {
    v.hygieneCounter = 0;
    v.chanceBuangSampah();
    if (!c.countdownRuns) {
      // A countdown that ran would have been reloaded from 0 to hygCounter.
      EXPECT_EQ(v.hygieneCounter, 0);
    }
  }
  EXPECT_EQ(piles(), 0u);
}

// Each case changes one condition: the entrance cells are tried at noon, and the night hours at
// (16, 15), where litter does fall by day. Hour 22 is already quiet and 4.9 still is.
INSTANTIATE_TEST_SUITE_P(Cases, QuietLitter,
                         ::testing::Values(QuietCase{"EntranceArea", 12, 12, 20, true},
                                           QuietCase{"EntranceAreaEdge", 12, 15, 21, true},
                                           QuietCase{"TenAtNight", 22, 16, 15, false},
                                           QuietCase{"BeforeFive", 4.9, 16, 15, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GuestMood, OutsideTheResortTheTestDoesNotRun) {
  Visitor& v = w->guest(1, true);
  // Any value above 0 will do, since a running countdown would lower it to 2.
  v.hygieneCounter = 3;
  v.chanceBuangSampah();
  EXPECT_EQ(v.hygieneCounter, 3);
}

TEST_F(GuestMood, SteppingOntoTrashCostsItsMoodOncePerEntry) {
  w->pave(16, 14, 16, 16);
  m->map.tile(16, 15)->createSampah(3);
  // Placed one cell before the pile, so the mood read next is still free of its cost.
  Visitor& v = guestAt(1, 16, 14);
  const double mood = v.mood;
  // One step down the column, from (16, 14) to (16, 15); the loop then moves the guest until it
  // has arrived.
  v.dir(0, 1);
  v.setMoveVariables();
  while (v.moving) v.ifOnNextTile();
  ASSERT_EQ(v.vtile, cell(16, 15));
  // The pile of kind 3 costs 0.1, charged once although the move takes repeated calls.
  EXPECT_NEAR(v.mood, mood - 0.1, 1e-12);
  v.find_vtile();  // standing on it costs nothing more
  EXPECT_NEAR(v.mood, mood - 0.1, 1e-12);
}

}  // namespace
}  // namespace pq::guesttest

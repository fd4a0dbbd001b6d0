// The thought balloon: show times by kind of call, the row threshold, a new
// kind replacing the old, the pop-up on hover, the sound when it shows by
// itself, the panels' copy of an agent's balloon, and a guest's balloon at
// the fastest speed.
#include <set>

#include "visitor_fixture.h"

namespace pq::guesttest {
namespace {

// Tests set a kind on the balloon with setBalon, step it with animation at a chosen row and read
// its public fields back. The show time is drawn at random, so a test reads _timer right after the
// call and compares later steps with that value. Sounds are counted from the list the test world
// keeps, which is why init ties the balloon to that world's app before each test. The last test
// leaves this bare balloon and runs whole frames with a guest's own one.
class Balloon : public ::testing::Test {
 protected:
  void SetUp() override {
    w = std::make_unique<GuestWorld>(folder.path());
    w->start();
    b.init(this, &w->app());
  }
  // Counts since the world started, as nothing here empties the list; a test that has already
  // shown a balloon must compare with an earlier count.
  int blubs() const {
    int n = 0;
    for (const std::string& id : w->game.sounds->ids) n += id == "blub2";
    return n;
  }
  // Steps at the row until the balloon hides; the steps it was shown.
  int shownSteps(double row, int budget = 1000) {
    int n = 0;
    for (int i = 0; i < budget; ++i) {
      b.animation(row);
      // Read after the step, so the step that hides the balloon is not counted, and one that never
      // shows gives 0 at once.
      if (!b.visible) return n;
      ++n;
    }
    return n;
  }

  // Declared before the world so that it is destroyed after it; the world is built on this
  // folder's path.
  apptest::TempFolder folder;
  std::unique_ptr<GuestWorld> w;
  Balon_272 b;
};

struct TimingCase {
  const char* name;
  int32_t threshold;
  bool special;
  uint32_t low, high;
  // The threshold the balloon ends up with, which can differ from the one passed: special calls
  // with -1 or 1 both store 7, while 0 stays 0.
  int32_t rowThreshold;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TimingCase; without it a failing case prints as raw bytes.
void PrintTo(const TimingCase& c, std::ostream* os) {
  *os << c.name << ": threshold " << c.threshold << (c.special ? ", special" : "") << " -> " << c.low << ".." << c.high
      << ", row threshold " << c.rowThreshold;
}

class BalloonTiming : public Balloon, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(BalloonTiming, ShowTimeAndThresholdFollowTheCall) {
  const TimingCase& c = GetParam();
  std::set<uint32_t> seen;
  // The widest range, 200 to 300, has 101 values, so 3000 even draws will practically always hit
  // both ends.
  for (int i = 0; i < 3000; ++i) {
    b.forceToClose();
    b.setBalon("happy", c.threshold, false, c.special);
    ASSERT_GE(b._timer, c.low);
    ASSERT_LE(b._timer, c.high);
    seen.insert(b._timer);
    EXPECT_EQ(b._syarat, c.rowThreshold);
  }
  EXPECT_TRUE(seen.count(c.low) && seen.count(c.high)) << "both ends are drawn";
}

INSTANTIATE_TEST_SUITE_P(Calls, BalloonTiming,
                         ::testing::Values(TimingCase{"Plain", 7, false, 50, 70, 7},
                                           TimingCase{"LobbyCancel", 0, true, 200, 300, 0},
                                           TimingCase{"AfterService", -1, true, 15, 30, 7},
                                           TimingCase{"CantOrLeaving", 1, true, 50, 80, 7}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Balloon, WaitsOnTheRoadAndRunsOnceBeyondTheThreshold) {
  b.setBalon("Gym", 7);
  const uint32_t time = b._timer;
  // Row 7 equals the threshold and does not count as beyond it. 200 steps is more than the longest
  // plain time of 70, so a timer that ran here would have expired.
  for (int i = 0; i < 200; ++i) b.animation(7);
  EXPECT_FALSE(b.visible);
  EXPECT_EQ(b._timer, time);
  EXPECT_EQ(blubs(), 0);
  EXPECT_EQ(shownSteps(8), static_cast<int>(time));
  EXPECT_EQ(blubs(), 1) << "showing by itself plays the sound once";
  EXPECT_TRUE(b._show);
  EXPECT_EQ(b._jenis, "Gym") << "an expired balloon keeps its kind";
}

TEST_F(Balloon, ANewKindReplacesTheOldAndTheSameKindRestartsItsTime) {
  b.setBalon("happy", 7);
  shownSteps(8);
  ASSERT_TRUE(b._show);
  b.setBalon("happy", 7);
  EXPECT_TRUE(b._show) << "the same kind is not closed first";
  // The first time was used up above, so a value of 50 or more proves a fresh draw.
  EXPECT_GE(b._timer, 50u);
  b.setBalon("Outer", 7);
  EXPECT_FALSE(b._show);
  EXPECT_EQ(b._jenis, "Outer");
  b.animation(8);
  EXPECT_TRUE(b.visible);
}

TEST_F(Balloon, HoverShowsItAgainForFifteenStepsWithoutSound) {
  b.setBalon("happy", 7);
  shownSteps(8);
  const int before = blubs();
  b.showingPop();
  EXPECT_TRUE(b.visible);
  EXPECT_EQ(b._timer, 15u);
  EXPECT_EQ(shownSteps(8), 15);
  EXPECT_EQ(blubs(), before);
  // Not yet shown: the pop-up time runs even on the road.
  b.setBalon("Taco", 7);
  b.showingPop();
  EXPECT_EQ(b._timer2, 15u);
  // Row 3 is below the threshold of 7, where animation alone would keep the balloon hidden.
  EXPECT_EQ(shownSteps(3), 15);
  EXPECT_EQ(blubs(), before);
  b.forceToClose();
  b.showingPop();
  EXPECT_FALSE(b.visible) << "nothing to show";
}

TEST_F(Balloon, PanelCopiesTheAgentsBalloonUnlessItIsTheFace) {
  Balon_272 panel;
  b.setBalon("Gym", 7);
  // The second argument is the face: a balloon of that kind is not copied and hides the panel's.
  panel.showingKhusus(b, "happy");
  EXPECT_TRUE(panel.visible);
  EXPECT_EQ(panel._jenis, "Gym");
  b.setBalon("happy", 7);
  panel.showingKhusus(b, "happy");
  EXPECT_FALSE(panel.visible);
  b.forceToClose();
  panel.showingKhusus(b, "happy");
  EXPECT_FALSE(panel.visible);
  panel.showingKhusus2("sleepy");
  EXPECT_TRUE(panel.visible);
  EXPECT_EQ(panel._jenis, "sleepy");
}

TEST_F(Balloon, AtTheFastestSpeedAGuestsBalloonStaysUpAFifthOfTheFrames) {
  auto framesShown = [&](uint32_t speed) {
    Visitor& v = w->guest(4);
    v.keliling = v.enterResort = v.punyaTujuan = v.movingOut = false;
    v.vtile = cell(12, 20);
    v.coordinatePosition();
    v.find_vtile();
    w->wake(v);
    w->app().speed_effect = speed;
    v.balon->forceToClose();
    v.balon->setBalon("Gym", 7);
    // Taken before the frames run it down; the 400 frames outlast the longest plain time of 70
    // even at speed 1.
    const uint32_t time = v.balon->_timer;
    int n = 0;
    for (int f = 0; f < 400; ++f) {
      w->frame();
      if (v.balon->visible) ++n;
    }
    return std::pair<int, uint32_t>(n, time);
  };
  auto [slow, t1] = framesShown(1);
  auto [fast, t5] = framesShown(5);
  EXPECT_EQ(slow, static_cast<int>(t1));
  // Whole frames cannot match the fraction: a time of 63 gives 12.6, and both 12 and 13 pass.
  EXPECT_NEAR(fast, t5 / 5.0, 1);
}

}  // namespace
}  // namespace pq::guesttest

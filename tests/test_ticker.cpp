// The mission ticker of the bottom bar in a loaded game: the line slides in,
// rests with its counter, plays the check mark, slides out and asks for the
// next mission; with the real rules a mission already met is cleared only
// once it rests, and the next one waits for its own turn.
#include "hud_fixture.h"
#include "platform/text.h"

namespace pq::hudtest {
namespace {

// Counts what the ticker asks of the rules.
struct CountingRules : ProgressionRules {
  std::vector<std::string> checks;
  int handOvers = 0;
  void CheckMissions(const std::string& key, double, double) override { checks.push_back(key); }
  void setNextMissions() override { ++handOvers; }
};

class TickerGame : public HudGame {
 public:
  // A loaded resort at play, the ticker emptied and, with own rules, the
  // mission rules replaced by a counter.
  explicit TickerGame(bool ownRules = true) {
    loadDay(3);
    waitForBanner();
    if (ownRules) {
      rules = std::make_shared<CountingRules>();
      app->progression = rules;
    }
    tweens().killTweensOf(nav3->dyn);
    nav3->callDefault();
    nav3->jenis_flow.clear();
  }
  // Frames while the condition holds (at most budget); gives the frames run.
  int stepWhile(const std::function<bool()>& cond, int budget = 600) {
    int n = 0;
    while (n < budget && cond()) step(), ++n;
    return n;
  }
  std::shared_ptr<CountingRules> rules;
};

TEST(Ticker, TheLineSlidesInRestsWithItsCounterAndLeavesForTheNext) {
  TickerGame g;
  Navigator3& n = *g.nav3;
  n.isiFlowTeks("x_tree", "Have 12 plants on your resort ", 3, 12);
  n.setBonusTeks("$ 1000");
  EXPECT_EQ(n.dyn->isi_t->text(), "Have 12 plants on your resort ");
  EXPECT_EQ(n.dyn->count_t->text(), "(3/12)");
  EXPECT_TRUE(n.dyn->count_t->visible);
  EXPECT_TRUE(n.dyn->visible);
  EXPECT_TRUE(n.bonus_t->visible);
  EXPECT_EQ(n.bonus_t->text(), "$ 1000");
  EXPECT_DOUBLE_EQ(n.dyn->x, 550);
  EXPECT_TRUE(n.adaFlowTeks);
  EXPECT_FALSE(n.centerFlow);
  EXPECT_EQ(n.jenis_flow, "x_tree");
  // The counter stands right behind the text.
  const double w = n.dyn->_lebar;
  EXPECT_NEAR(n.dyn->count_t->x + n.dyn->countdum_t->textWidth(), w, 1e-9);
  EXPECT_NEAR(n.dyn->count_t->x, n.dyn->isi_t->textWidth(), 2.5);

  // Eight seconds to the middle; the rules are asked once, without a key.
  int frames = g.stepWhile([&] { return !n.centerFlow; });
  EXPECT_EQ(frames, 8 * 30);
  EXPECT_NEAR(n.dyn->x, 300 - (w - 7) / 2, 1e-9);
  EXPECT_EQ(g.rules->checks, std::vector<std::string>{""});
  EXPECT_NEAR(n.cawang->x, n.dyn->x + w, 1e-9) << "the check mark stands after the counter";

  // A new count changes the text, not the place.
  const double at = n.dyn->count_t->x;
  n.countMissionUpdate(11);
  EXPECT_EQ(n.dyn->count_t->text(), "(11/12)");
  EXPECT_DOUBLE_EQ(n.dyn->count_t->x, at);

  // Met: the check mark plays, then the line slides out in a second.
  g.step(60);
  EXPECT_TRUE(n.centerFlow) << "it rests as long as the mission is not met";
  n.acceptFlow();
  EXPECT_TRUE(n.cawang->visible);
  EXPECT_EQ(n.cawang->currentLabel(), "anime");
  frames = g.stepWhile([&] { return n.centerFlow; });
  EXPECT_EQ(frames, TickerCheck::FRAMES - 2);
  EXPECT_FALSE(n.cawang->visible);
  EXPECT_EQ(n.cawang->currentLabel(), "stand");
  EXPECT_FALSE(n.bonus_t->visible) << "the reward goes as the slide-out begins";
  EXPECT_TRUE(n.adaFlowTeks);
  EXPECT_EQ(g.rules->handOvers, 0);
  // (the slide-out's first frame runs in the check mark's last one)
  frames = g.stepWhile([&] { return n.adaFlowTeks; });
  EXPECT_NEAR(frames, 30, 1);
  EXPECT_NEAR(n.dyn->x, 75 - (w - 7), 1e-9);
  EXPECT_FALSE(n.dyn->visible);
  EXPECT_EQ(n.jenis_flow, "");
  EXPECT_EQ(g.rules->handOvers, 1);
  EXPECT_EQ(g.rules->checks.size(), 1u);
}

TEST(Ticker, AMissionWithoutALimitShowsItsTextAlone) {
  TickerGame g;
  Navigator3& n = *g.nav3;
  n.isiFlowTeks("build_room", "Build a room on your resort ", 1, 0);
  EXPECT_FALSE(n.dyn->count_t->visible);
  EXPECT_FALSE(n.dyn->syarat);
  EXPECT_NEAR(n.dyn->_lebar, n.dyn->isi_t->textWidth(), 1e-9);
  n.countMissionUpdate(4);
  EXPECT_FALSE(n.dyn->count_t->visible);
}

TEST(Ticker, ASecondCheckRestartsTheCheckMark) {
  TickerGame g;
  Navigator3& n = *g.nav3;
  n.isiFlowTeks("x_tree", "Have 12 plants on your resort ", 12, 12);
  g.stepWhile([&] { return !n.centerFlow; });
  n.acceptFlow();
  g.step(20);
  n.acceptFlow();
  EXPECT_EQ(n.cawang->currentFrame(), 2);
  int frames = g.stepWhile([&] { return n.centerFlow; });
  EXPECT_EQ(frames, TickerCheck::FRAMES - 2);
}

TEST(Ticker, AfterTheBarsReleaseTheCheckMarkStillEndsButCallsNoRules) {
  TickerGame g;
  Navigator3& n = *g.nav3;
  n.isiFlowTeks("x_tree", "Have 12 plants on your resort ", 12, 12);
  g.stepWhile([&] { return !n.centerFlow; });
  n.acceptFlow();
  g.step(10);
  n.removingAll();
  g.step(TickerCheck::FRAMES + 40);
  EXPECT_FALSE(n.cawang->visible);
  EXPECT_FALSE(n.adaFlowTeks) << "the slide-out ran to its end";
  EXPECT_EQ(g.rules->handOvers, 0);
  EXPECT_EQ(g.rules->checks.size(), 1u);
  n.init(*g.app);  // back on the game screen for the fixture's own leaving
}

TEST(Ticker, AMetMissionClearsOnlyAtRestAndTheNextWaitsForItsOwnTurn) {
  TickerGame g(false);
  Application& a = *g.app;
  Navigator3& n = *g.nav3;
  // x_money2 is the head and met; the next, odessa_plink, is met too.
  Value& missions = a.game.slot("Missions");
  for (Value& m : missions) m.set("cleared", m["initial"].text() != "x_money2" && m["initial"].text() != "odessa_plink");
  a.dataForMission();
  ASSERT_EQ(a.Mission_Temp.size(), 2u);
  a.money = 150000;
  a.game.slot("specialVisitor").slot("Visitor27").set("ada", true);
  auto cleared = [&](const char* key) {
    for (const Value& m : a.game["Missions"].items())
      if (m["initial"].text() == key) return m["cleared"].flag();
    return false;
  };

  a.setNextMissions();
  EXPECT_EQ(n.jenis_flow, "x_money2");
  EXPECT_EQ(n.dyn->count_t->text(), "(150000/100000)");
  EXPECT_EQ(n.bonus_t->text(), "$ 10000");
  // Sliding in: its own events and the re-tests clear nothing.
  for (int i = 0; i < 8; ++i) {
    g.step(25);
    a.CheckMissions("x_money2");
    a.CheckMissions();
  }
  EXPECT_FALSE(cleared("x_money2"));
  g.stepWhile([&] { return !n.centerFlow; });
  EXPECT_TRUE(cleared("x_money2"));
  EXPECT_EQ(a.money, 160000);
  EXPECT_TRUE(n.cawang->visible);

  // While the check mark plays the ticker still shows x_money2: neither a
  // re-test nor odessa_plink's own event clears that mission unseen.
  for (int i = 0; i < 3; ++i) {
    g.step(10);
    a.CheckMissions();
    a.CheckMissions("odessa_plink");
  }
  EXPECT_FALSE(cleared("odessa_plink"));
  const size_t notices = a.Notif_Temp["belum"].size() + a.Notif_Temp["tampil"].size();
  g.stepWhile([&] { return n.jenis_flow == "x_money2"; });
  EXPECT_FALSE(cleared("odessa_plink"));

  // Handed over with its banner, it clears once it has come to rest.
  EXPECT_EQ(n.jenis_flow, "odessa_plink");
  EXPECT_EQ(n.dyn->isi_t->text(), "'Odessa Plink' inside your resort ");
  EXPECT_FALSE(n.dyn->count_t->visible);
  EXPECT_EQ(a.Notif_Temp["belum"].size() + a.Notif_Temp["tampil"].size(), notices + 1) << "NEW MISSION";
  int frames = g.stepWhile([&] { return !cleared("odessa_plink"); });
  EXPECT_EQ(frames, 8 * 30);
  EXPECT_EQ(a.misi_complete, 94u);
  EXPECT_TRUE(a.Mission_Temp.empty());
}

}  // namespace
}  // namespace pq::hudtest

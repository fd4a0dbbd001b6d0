// The deferred path recompute around building: edits only patch the
// grids, one full recompute runs per build session behind "Updating Path",
// and nothing resumes the game before it has run (the play button and the
// closing report included).
#include "build_fixture.h"

namespace pq::buildtest {
namespace {

// Records each mission test with a look at the map taken at that moment.
struct MissionProbe : apptest::FakeProgression {
  std::function<void(const std::string&)> probe;
  void CheckMissions(const std::string& key, double v, double e) override {
    FakeProgression::CheckMissions(key, v, e);
    if (probe) probe(key);
  }
};

class BuildPaths : public ::testing::Test {
 protected:
  void SetUp() override {
    b = std::make_unique<BuildGame>(folder.path());
    m = &b->play();
    probe = std::make_shared<MissionProbe>();
    app().progression = probe;
  }
  Application& app() { return b->app(); }
  // Paves (16 .. 15 + n, 20) from the pre-laid path with one press and a
  // drag (the last move stays on the last cell, so it is painted too).
  void pave(int n) {
    b->pick("TILE_1");
    b->clickAt(16, 20);
    for (int x = 17; x <= 15 + n; ++x) b->move(x, 20, true);
    b->move(15 + n, 20, true);
  }
  int detailClosings() {
    int n = 0;
    for (auto& d : b->g.h->details) n += d->closings;
    return n;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) b->frame();
  }

  apptest::TempFolder folder;
  std::unique_ptr<BuildGame> b;
  CountingMap* m = nullptr;
  std::shared_ptr<MissionProbe> probe;
};

TEST_F(BuildPaths, OneRecomputePerBuildSessionBehindTheWaitScreen) {
  Application& a = app();
  pave(3);
  ASSERT_EQ(a.game["tiles"].size(), 3u);
  // Placing never searches: the path tiles only had their grids patched.
  EXPECT_EQ(m->recomputes, 0);
  EXPECT_TRUE(a.adaPathBaru);
  for (Tile* t : m->tilesPath) EXPECT_TRUE(t->pathsGo.empty()) << t->name;
  EXPECT_TRUE(m->map.tile(16, 20)->map.get(18, 20));
  frames(3);  // still placing: the card holds the request back
  EXPECT_EQ(m->recomputes, 0);
  EXPECT_TRUE(a.onPaused);

  bool tablesReady = false, flagsClear = false;
  probe->probe = [&](const std::string& key) {
    if (key != "connect_tiles") return;
    tablesReady = m->map.tile(18, 20)->step(0, 9, 20).has_value() && m->lobby->step(0, 9, 20).has_value();
    flagsClear = !a.lemparPath && !a.adaPathBaru && !b->wait->isVisible();
  };
  a.CancelOrDoneTempObject();  // Esc
  EXPECT_EQ(b->wait->texts, std::vector<std::string>{"Updating Path"});
  EXPECT_TRUE(b->wait->isVisible());
  EXPECT_TRUE(a.lemparPath);
  EXPECT_TRUE(a.onPaused);
  EXPECT_FALSE(m->gridCanvas->visible);
  const int closedBefore = detailClosings();

  b->frame();
  EXPECT_EQ(m->recomputes, 1);
  EXPECT_TRUE(tablesReady);  // every table was filled before the mission test
  EXPECT_TRUE(flagsClear);
  EXPECT_FALSE(a.onPaused);
  EXPECT_FALSE(a.autoPaused);
  EXPECT_GT(detailClosings(), closedBefore);  // the full resume closes the panels
  // Walkers read the new tiles' steps toward the entrance path.
  auto s = m->map.tile(12, 20)->step(0, 18, 20);
  ASSERT_TRUE(s);
  EXPECT_EQ(*s, (Step{-1, 0}));

  frames(90);
  EXPECT_EQ(m->recomputes, 1);
  EXPECT_GT(b->arrivals->walkIns, 0);
}

TEST_F(BuildPaths, EndingAPlacementResumesOrRequestsByKind) {
  struct Case {
    const char* kind;
    int x, y;  // where one is built (x < 0: none)
    bool recompute, waitShown;
  };
  const Case cases[] = {
      {"TILE_5", 22, 13, false, false},   // grass: unwalkable, nothing to search
      {"PLANT_1", 22, 15, false, false},
      {"TILE_1", -1, 0, true, false},     // a walkable kind always asks, quietly when nothing changed
      {"TILE_1", 22, 17, true, true},
      {"Cottage", -1, 0, false, false},   // a building only when one was built
      {"Cottage", 24, 22, true, true},
  };
  Application& a = app();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + (c.x >= 0 ? " built" : " not built"));
    m->recomputes = 0;
    b->wait->texts.clear();
    b->pick(c.kind);
    if (c.x >= 0) {
      b->clickAt(c.x, c.y);
      EXPECT_TRUE(m->map.area[c.x][c.y].isi);
    }
    a.CancelOrDoneTempObject();
    EXPECT_EQ(!b->wait->texts.empty(), c.waitShown);
    EXPECT_EQ(a.onPaused, c.recompute);
    b->frame();
    EXPECT_EQ(m->recomputes, c.recompute ? 1 : 0);
    EXPECT_FALSE(a.onPaused);
    EXPECT_FALSE(a.pathPending());
    EXPECT_FALSE(b->wait->isVisible());
  }
}

TEST_F(BuildPaths, TheTutorialServesTheRequestAtOnce) {
  Application& a = app();
  a.endTutorial = false;
  pave(2);
  a.CancelOrDoneTempObject();
  EXPECT_EQ(m->recomputes, 1);
  EXPECT_FALSE(a.pathPending());
  EXPECT_FALSE(b->wait->isVisible());
  EXPECT_FALSE(a.onPaused);
}

// The play button (after it has ended the placing) while a recompute is
// pending: the pause holds, the recompute runs on the next frame and then
// resumes the game, so the wait screen goes and arrivals come again.
TEST_F(BuildPaths, PlayButtonCannotResumeAroundAPendingRecompute) {
  Application& a = app();
  struct Case {
    const char* what;
    int paved;  // 0: a walkable kind picked and put back
  };
  for (const Case& c : {Case{"stale tables", 2}, Case{"a request alone", 0}}) {
    SCOPED_TRACE(c.what);
    m->recomputes = 0;
    b->arrivals->walkIns = 0;
    if (c.paved)
      pave(c.paved);
    else
      b->pick("TILE_2");
    a.CancelOrDoneTempObject();
    a.SettingPauseD(false);  // play
    EXPECT_TRUE(a.onPaused);
    EXPECT_TRUE(a.autoPaused);
    EXPECT_TRUE(b->g.h->nav3->paused);
    a.RemoveAutoPaused_in();  // a panel closing by itself: held too
    a.RemoveAutoPaused();
    EXPECT_TRUE(a.onPaused);
    EXPECT_TRUE(a.lemparPath);
    b->frame();
    EXPECT_EQ(m->recomputes, 1);
    EXPECT_FALSE(a.onPaused);
    EXPECT_FALSE(a.lemparPath);
    EXPECT_FALSE(b->wait->isVisible());
    frames(90);
    EXPECT_GT(b->arrivals->walkIns, 0);
    EXPECT_EQ(m->recomputes, 1);
  }
  // Stale tables under the destroy tool: play changes nothing; leaving the
  // tool asks for the recompute, which then resumes.
  a.ChangeCursor("destroy");
  a.CallAutoPaused();
  m->map.tile(17, 20)->destroy();
  ASSERT_TRUE(a.adaPathBaru);
  a.SettingPauseD(false);
  EXPECT_TRUE(a.onPaused);
  b->frame();
  EXPECT_EQ(m->recomputes, 1);  // nothing asked for yet
  a.checkDariNavigator2(true);
  a.ChangeCursor("none");
  b->frame();
  EXPECT_EQ(m->recomputes, 2);
  EXPECT_FALSE(a.onPaused);
}

// Closing a report while the tables are stale: the flag is not dropped;
// the recompute is asked for and runs before the game resumes.
TEST_F(BuildPaths, ClosingTheReportRunsThePendingRecomputeFirst) {
  Application& a = app();
  auto& h = *b->g.h;
  pave(3);
  a.CancelOrDoneTempObject();
  b->frame();
  ASSERT_FALSE(a.pathPending());

  // The report opened from the bottom bar while the destroy tool has taken
  // a tile away: closing it keeps the pause, and the recompute runs.
  a.ChangeCursor("destroy");
  a.CallAutoPaused();
  m->map.tile(18, 20)->destroy();
  a.navigator3->statEndDay(false);
  h.reportOpen = false;  // closed by the player, not by the harness
  h.statD->setVisible(false);
  a.closingStatFunction(false, false, false);
  EXPECT_TRUE(a.onPaused);
  EXPECT_TRUE(a.lemparPath);
  EXPECT_TRUE(a.adaPathBaru);
  EXPECT_TRUE(b->wait->isVisible());
  const int before = m->recomputes;
  b->frame();
  EXPECT_EQ(m->recomputes, before + 1);
  EXPECT_FALSE(m->map.tile(18, 20)->ipath);
  EXPECT_TRUE(m->map.tile(17, 20)->step(0, 12, 20));
  EXPECT_TRUE(a.onPaused);  // the destroy tool still holds the pause
  a.checkDariNavigator2(true);
  a.ChangeCursor("none");
  EXPECT_FALSE(a.onPaused);

  // The end-of-day report: a tile laid while it is up has its table when
  // the next day starts running.
  h.runUntilReport();
  ASSERT_TRUE(h.reportOpen);
  m->CreateNewObject("Tile", "1", {18, 20});
  ASSERT_TRUE(a.adaPathBaru);
  Tile* t = m->map.tile(18, 20);
  EXPECT_TRUE(t->pathsGo.empty());
  const uint32_t day = a.day;
  const uint32_t counter = a.counter;
  h.closeReport();
  EXPECT_EQ(a.day, day + 1);
  EXPECT_TRUE(a.onPaused);
  EXPECT_TRUE(a.lemparPath);
  b->frame();
  EXPECT_FALSE(a.pathPending());
  EXPECT_TRUE(t->step(0, 16, 20));
  EXPECT_FALSE(a.onPaused);
  EXPECT_EQ(a.counter, counter);  // no clock count ran before the recompute
}

}  // namespace
}  // namespace pq::buildtest

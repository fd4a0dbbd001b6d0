// Entering the game screen from the title menu and leaving it again: the
// order of the set-up and of the teardown, what a new game and a load lead
// to, the settings that return to their defaults, the stored resort kept as
// the backup, and ten rounds in and out that leave nothing behind.
#include "disk_full.h"
#include "pack/eventku.h"
#include "title_fixture.h"

namespace pq::titletest {
namespace {

using Log = std::vector<std::string>;

class RecordingScreen : public ScreenClip {
 public:
  RecordingScreen(const std::string& n, Log& log) : log_(log) { name = n; }
  void init(Application& m, bool flag) override {
    ScreenClip::init(m, flag);
    log_.push_back("init " + name + (flag ? " true" : ""));
  }
  void removingAll() override {
    ScreenClip::removingAll();
    log_.push_back("release " + name);
  }

 private:
  Log& log_;
};

class RecordingBar : public RecordingScreen, public Navigator1Api {
 public:
  explicit RecordingBar(Log& log) : RecordingScreen("navigator1", log), log_(log) {}
  void opening() override { log_.push_back("opening navigator1"); }
  bool isVisible() const override { return visible; }
  void setVisible(bool on) override { visible = on; }

 private:
  Log& log_;
};

class RecordingReport : public RecordingScreen, public StatDApi {
 public:
  explicit RecordingReport(Log& log) : RecordingScreen("statD", log) {}
  bool isVisible() const override { return visible; }
  void setVisible(bool on) override { visible = on; }
};

class RecordingMap : public GameMap {
 public:
  explicit RecordingMap(Log& log) : log_(log) {}
  void CatchClipI(Application&) override { log_.push_back("map CatchClipI"); }
  void initObject() override { log_.push_back("map initObject"); }
  void createObjectRecord() override { log_.push_back("map createObjectRecord"); }
  void removingAll() override { log_.push_back("map removingAll"); }

 private:
  Log& log_;
};

// A map whose restore meets a value it cannot use: in the lobby and tiles
// laid with the map, or in the objects restored after.
class StoppingMap : public RecordingMap {
 public:
  StoppingMap(Log& log, bool early) : RecordingMap(log), early_(early) {}
  void initObject() override {
    if (early_) throw ValueError("value is not a record (key \"in\")");
  }
  void createObjectRecord() override { throw ValueError("value is not a list"); }

 private:
  bool early_;
};

struct Recorded {
  Log log;
  int owner = 0;
  void install(TitleGame& g) {
    for (const char* n : {"uplevelD", "legendD", "menuD", "followD", "acvD", "warningExitD"}) {
      // The recording screen takes the place of the game's own.
      if (DisplayObject* real = g.app->getChildByName(n)) real->removeFromParent();
      addScreen(*g.app, std::make_shared<RecordingScreen>(n, log), layer::DIALOGS);
    }
    auto bar = std::make_shared<RecordingBar>(log);
    g.app->navigator1 = bar;
    addScreen(*g.app, bar, layer::HUD);
    auto report = std::make_shared<RecordingReport>(log);
    g.app->statD = report;
    addScreen(*g.app, report, layer::DIALOGS);
    g.app->mapFactory = [this](Application&) { return std::make_shared<RecordingMap>(log); };
    for (const char* e : {Eventku::REMOVING_ALL, Eventku::REMOVING_TILE})
      g.app->events.on(e, &owner, [this, e] { log.push_back(std::string("event ") + e); });
  }
};

TEST(TitleFlow, SetUpThenTeardownRunInTheirOrder) {
  TitleGame g;
  Recorded r;
  r.install(g);
  g.toTitle();
  g.startNewGame("ORDER BAY");
  // The wait screen shows from the pre-load frame on.
  EXPECT_TRUE(g.flow->waitLayar->visible);
  EXPECT_EQ(g.flow->waitLayar->desc()->text(), "build map");
  for (int i = 0; i < 12 && !g.app->MapSprite; ++i) g.step();
  ASSERT_TRUE(g.app->MapSprite);
  EXPECT_EQ(g.app->currentFrame(), 11);
  EXPECT_EQ(g.app->getChildIndex(g.app->MapSprite.get()), 0);
  g.step();
  EXPECT_EQ(g.flow->waitLayar->desc()->text(), "initialize objects");
  EXPECT_TRUE(g.flow->waitLayar->visible);
  g.waitForPlay();
  EXPECT_FALSE(g.flow->waitLayar->visible);
  EXPECT_EQ(g.guide->tutorials, 1);

  const Log setUp = {"init uplevelD",
                     "init navigator1",
                     "init legendD",
                     "init menuD",
                     "init statD",
                     "init followD",
                     "init acvD true",
                     "init warningExitD",
                     "map CatchClipI",
                     "map initObject",
                     "map createObjectRecord",
                     "opening navigator1"};
  EXPECT_EQ(r.log, setUp);

  r.log.clear();
  g.flow->BackToCover();
  const Log teardown = {"release uplevelD",      "release followD",     "release statD",
                        "release warningExitD",  "release menuD",       "release acvD",
                        "release legendD",       "release navigator1",  "event removingAll",
                        "event removingTile",    "map removingAll"};
  EXPECT_EQ(r.log, teardown);
  EXPECT_FALSE(g.app->MapSprite);
  EXPECT_EQ(g.app->currentFrame(), 3);
  ASSERT_FALSE(g.input->detached.empty());
  EXPECT_EQ(g.input->detached, (std::vector<bool>{true, false}));
  EXPECT_EQ(g.guide->releases, 1);
  EXPECT_TRUE(g.flow->mainMenuListening());
}

TEST(TitleFlow, ReturningToTheTitleResetsSpeedReportAndMute) {
  TitleGame g;
  g.toTitle();
  g.startNewGame("SPEEDY SHORES");
  g.waitForPlay();
  g.app->speed = 5;
  g.app->speed_effect = 5;
  g.app->alwaysShowReport = false;
  g.app->isMuteAll = true;
  g.app->musicVol = 0.4;
  g.flow->BackToCover();
  g.waitForMenuRest();
  EXPECT_EQ(g.app->speed, 1u);
  EXPECT_EQ(g.app->speed_effect, 1u);
  EXPECT_TRUE(g.app->alwaysShowReport);
  EXPECT_FALSE(g.app->isMuteAll);
  EXPECT_EQ(g.app->musicVol, 0.4);  // the volumes keep their values
  EXPECT_EQ(g.app->jenisMusic, 1u);
  EXPECT_TRUE(g.flow->mainMenuD->button("btn_playGame")->visible);
}

TEST(TitleFlow, ANewGameStartsOnDayZeroWithTheOpeningAndTutorial) {
  TitleGame g;
  g.toTitle();
  g.startNewGame("FRESH START");
  g.waitForPlay();
  EXPECT_EQ(g.app->playerName, "FRESH START");
  EXPECT_FALSE(g.app->endTutorial);
  EXPECT_FALSE(g.app->opening_anime);
  EXPECT_TRUE(g.app->opening_ending);
  EXPECT_EQ(g.app->money, 10000);
  EXPECT_EQ(g.guide->tutorials, 1);
  EXPECT_EQ(g.input->attached, 1);
  EXPECT_TRUE(g.app->canStartPan);
  EXPECT_FALSE(g.flow->scene->visible);
  EXPECT_FALSE(g.flow->btnMusic->visible);
}

TEST(TitleFlow, LoadingResumesTheStoredResortWithItsFirstReport) {
  TitleGame g;
  storeSavedGame(g.folder.path(), "HARBOUR LIGHTS", 3);
  auto nav3 = std::make_shared<apptest::FakeNav3>();
  g.app->navigator3 = nav3;
  g.toTitle();
  g.loadStoredGame();
  g.waitForPlay();
  EXPECT_EQ(g.app->playerName, "HARBOUR LIGHTS");
  EXPECT_TRUE(g.app->endTutorial);
  EXPECT_EQ(g.guide->tutorials, 0);
  ASSERT_TRUE(g.app->MapSprite);
  EXPECT_EQ(nav3->reports.size(), 1u);
  // Loading does not touch the store.
  EXPECT_TRUE(g.app->adaSave);
}

TEST(TitleFlow, ANewResortOverAStoredOneKeepsItAsTheBackup) {
  TitleGame g;
  storeSavedGame(g.folder.path(), "OLD HAVEN", 3);
  const std::string stored = apptest::readBytes(g.app->myCookies.path());
  g.toTitle();
  g.startNewGame("NEW HAVEN");
  // The stored game is gone at once, the load button dark ...
  EXPECT_FALSE(std::filesystem::exists(g.app->myCookies.path()));
  EXPECT_FALSE(g.flow->mainMenuD->button("btn_load")->mouseEnabled);
  // ... but its file is the backup.
  EXPECT_EQ(apptest::readBytes(g.app->myCookies.backupPath()), stored);
  g.waitForPlay();
  g.app->day = 1;
  g.app->autoSaved();
  ASSERT_FALSE(g.app->lastSaveFailed);
  EXPECT_EQ(apptest::readBytes(g.app->myCookies.backupPath()), stored);
}

TEST(TitleFlow, TenRoundsInAndOutLeaveNothingBehind) {
  TitleGame g;
  storeSavedGame(g.folder.path(), "ROUND ROBIN", 2);
  g.toTitle();
  const int children = g.app->numChildren();
  const size_t tweensAtTitle = tweens().active();
  for (int round = 0; round < 10; ++round) {
    SCOPED_TRACE(round);
    if (round < 5) {
      g.loadStoredGame();
    } else {
      g.startNewGame("ROUND " + std::string(1, static_cast<char>('A' + round)));
    }
    g.waitForPlay();
    ASSERT_TRUE(g.app->MapSprite);
    std::weak_ptr<GameMap> map = g.app->MapSprite;
    g.step(5);
    g.flow->BackToCover();
    g.waitForMenuRest();
    EXPECT_TRUE(map.expired());
    expectBackAtTitleWithNothingLeft(g, children, tweensAtTitle);
  }
}


// On a full disk a new resort still keeps the stored one as the backup:
// keeping it needs no room. The new resort's save fails and says so.
TEST(TitleFlow, OnAFullDiskANewResortKeepsTheStoredOne) {
  TitleGame g;
  storeSavedGame(g.folder.path(), "OLD HAVEN", 3);
  const std::string stored = apptest::readBytes(g.app->myCookies.path());
  g.toTitle();
  {
    testdisk::DiskFull full;
    g.startNewGame("NEW HAVEN");
    g.waitForPlay();
    g.app->day = 1;
    g.app->autoSaved();
  }
  EXPECT_TRUE(g.app->lastSaveFailed);
  EXPECT_FALSE(g.app->lastSaveError.empty());
  EXPECT_EQ(apptest::readBytes(g.app->myCookies.backupPath()), stored);
  EXPECT_FALSE(std::filesystem::exists(g.app->myCookies.path()));
}

// A restore that stops on a saved value: the game goes back to the title,
// which tells why, puts the file aside and offers the backup; that loads.
class TitleRestoreStops : public ::testing::TestWithParam<bool> {};

TEST_P(TitleRestoreStops, ReturnsToTheTitleAndOffersTheBackup) {
  const bool early = GetParam();
  Recorded r;  // outlives the game, whose teardown it records
  TitleGame g;
  r.install(g);
  storeSavedGame(g.folder.path(), "HARBOUR LIGHTS", 3, 2);
  const std::string stored = apptest::readBytes(g.app->myCookies.path());
  int maps = 0;
  g.app->mapFactory = [&](Application&) -> std::shared_ptr<GameMap> {
    if (maps++ == 0) return std::make_shared<StoppingMap>(r.log, early);
    return std::make_shared<RecordingMap>(r.log);
  };
  g.toTitle();
  g.loadStoredGame();
  for (int i = 0; i < 40 && g.app->currentLabel() != "menu"; ++i) g.step();
  g.waitForMenuRest();
  EXPECT_FALSE(g.app->MapSprite);
  EXPECT_EQ(g.app->savedGameState, SavedGameState::FromBackup);
  EXPECT_NE(g.app->savedGameProblem.find(early ? "key \"in\"" : "value is not a list"), std::string::npos)
      << g.app->savedGameProblem;
  EXPECT_TRUE(g.flow->saveNote->visible);
  EXPECT_EQ(apptest::readBytes(g.app->savedGameSetAside), stored);
  EXPECT_TRUE(g.app->adaSave);
  g.loadStoredGame();
  g.waitForPlay();
  EXPECT_EQ(g.app->day, 2u);
  EXPECT_TRUE(g.app->MapSprite);
}

INSTANTIATE_TEST_SUITE_P(Steps, TitleRestoreStops, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "InTheLobbyAndTiles" : "InTheObjects");
                         });

}  // namespace
}  // namespace pq::titletest

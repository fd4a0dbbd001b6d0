// The tutorial of a new game, on the whole game with the pointer: its steps
// in order with what each waits for and what it opens or locks, the
// tutorial cells' placing test, the skip at every step, quitting and
// starting afresh, a loaded game without it; and the opening before it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/app_sound.h"
#include "app/app_tutorial.h"
#include "app/application.h"
#include "app/start.h"
#include "app_harness.h"
#include "pack/instance/booths/booth.h"
#include "pack/instance/temporary_object.h"
#include "pack/map/map_container.h"
#include "pack/rumus.h"
#include "platform/random.h"
#include "platform/stage.h"
#include "platform/store.h"
#include "platform/tween.h"
#include "screens/guide/guide_dialog.h"
#include "screens/guide/opening.h"
#include "screens/hud/navigator2.h"
#include "screens/hud/title_flow.h"
#include "title_fixture.h"

namespace pq {
namespace {

using titletest::centerOf;
using titletest::findNamed;
using titletest::raw;

// The whole game on a headless stage with the guided tutorial, its own
// input and sound.
class TutorialGame {
 public:
  explicit TutorialGame(bool opening = false) {
    Store::setFolder(folder.path());
    seedRandom(7);
    RunOptions o;
    o.headless = true;
    o.tutorial = true;
    app = makeGame(o);
    flow = gameFlowOf(*app);
    if (!opening) flow->playOpening = nullptr;
    stage.addChild(app);
  }
  ~TutorialGame() {
    if (app && app->MapSprite) flow->BackToCover();
    stage.removeChildren();
    app.reset();
    Application::cacheBuilder = nullptr;
  }
  void step(int n = 1) {
    for (int i = 0; i < n; ++i) stage.step();
  }
  void clickAt(Point p) {
    stage.queueInput(raw(RawInput::MouseMove, p.x, p.y));
    step();
    stage.queueInput(raw(RawInput::MouseDown, p.x, p.y));
    stage.queueInput(raw(RawInput::MouseUp, p.x, p.y));
    step();
  }
  // Two moves: the first one over the map after a menu only leaves the menu.
  void moveTo(Point p) {
    stage.queueInput(raw(RawInput::MouseMove, p.x + 0.5, p.y));
    step();
    stage.queueInput(raw(RawInput::MouseMove, p.x, p.y));
    step();
  }
  bool click(const std::string& n) {
    DisplayObject* o = findNamed(app.get(), n);
    if (!o) return false;
    clickAt(centerOf(*o));
    return true;
  }
  // Title -> Play -> New game -> OK, up to the tutorial's first step.
  void newGame() {
    step(3);
    for (int i = 0; i < 120 && flow->mainMenuD->isPlaying(); ++i) step();
    click("btn_playGame");
    for (int i = 0; i < 120 && flow->mainMenuD->isPlaying(); ++i) step();
    click("btn_newGame");
    step(2);
    click("btn_ok");
    for (int i = 0; i < 600 && !app->GuideD; ++i) step();
    step(20);
  }
  // A new game up to "navi_room" with a cottage's ghost held.
  void toCottageGhost() {
    newGame();
    for (int i = 0; i < 4; ++i) clickBox();
    click("btn_room");
    step(15);
    pick("dialog_room", "btn_Cottage");
  }
  GuideTutorial& guide() { return dynamic_cast<GuideTutorial&>(*app->guide); }
  GuideDialog* dialog() { return dynamic_cast<GuideDialog*>(app->GuideD.get()); }
  Navigator2& nav() { return dynamic_cast<Navigator2&>(*app->navigator2); }
  bool toolOpen(const std::string& t) { return nav().tool(t)->visible && nav().tool(t)->mouseEnabled; }
  // The stage point of a map cell's centre.
  Point cellPoint(Point cell) {
    MapContainer* m = mapOf(*app);
    return m->localToGlobal(rumus::findTileCoord_point(cell, rumus::SIZE_, true));
  }
  // Moves the held ghost so that its anchor is on the cell, and clicks.
  void buildAt(Point anchor) {
    const TemporaryObject& ghost = TemporaryObject::of(*app);
    Point mouseCell{anchor.x + ghost.CPOINT.x, anchor.y + ghost.CPOINT.y};
    moveTo(cellPoint(mouseCell));
    clickAt(cellPoint(mouseCell));
  }
  // The held ghost's verdict with its anchor on the cell.
  bool validAt(Point anchor) {
    const TemporaryObject& ghost = TemporaryObject::of(*app);
    Point p = cellPoint({anchor.x + ghost.CPOINT.x, anchor.y + ghost.CPOINT.y});
    moveTo(p);
    return ghost.truePos;
  }
  void clickBox() {
    clickAt(centerOf(*dialog()->Guide));
    step(20);
  }
  // A build menu's entry: the room tool's cottage, the tile tool's first
  // paving, the plant tool's first plant.
  void pick(const std::string& menu, const std::string& entry) {
    DisplayObject* m = findNamed(app.get(), menu);
    ASSERT_NE(m, nullptr) << menu;
    DisplayObject* e = findNamed(m, entry);
    ASSERT_NE(e, nullptr) << entry;
    clickAt(centerOf(*e));
    step(10);  // the menu closes; the ghost shows at the first move after
  }

  apptest::TempFolder folder;
  Stage stage;
  std::shared_ptr<Application> app;
  GameFlow* flow = nullptr;
};

// One row of the walk: the step shown, what the player does to pass it,
// whether a click on the box passes it, the tool it opens (or "").
struct WalkRow {
  const char* step;
  const char* action;
  bool clicks;
  const char* opens;
};

const WalkRow kWalk[] = {
    {"introduction", "box", true, ""},      {"introduction2", "box", true, ""},
    {"intro_area", "box", true, ""},        {"intro_room", "box", true, ""},
    {"open_room", "tool room", false, "room"}, {"navi_room", "cottage", false, "room"},
    {"intro_tiles", "box", true, ""},       {"intro_tiles2", "box", true, ""},
    {"open_tiles", "tool tile", false, "tile"}, {"navi_tiles", "tiles", false, "tile"},
    {"open_scenery", "tool scenery", false, "scenery"}, {"navi_scenery", "plant", false, "scenery"},
    {"intro_extra", "box", true, ""},       {"intro_tips", "box", true, ""},
    {"intro_drag", "box", true, ""},        {"navi_all", "box", true, ""},
    {"guide_bye", "box", true, ""},         {"to_top", "wait", true, ""},
};

void act(TutorialGame& g, const WalkRow& r) {
  const std::string a = r.action;
  if (a == "box") {
    g.clickBox();
  } else if (a.rfind("tool ", 0) == 0) {
    g.click("btn_" + a.substr(5));
    g.step(15);
  } else if (a == "cottage") {
    g.pick("dialog_room", "btn_Cottage");
    g.buildAt({18, 22});
  } else if (a == "tiles") {
    g.pick("dialog_tile", "btn_TILE_1");
    g.buildAt({16, 21});
    g.buildAt({17, 21});
  } else if (a == "plant") {
    g.pick("dialog_scenery", "btn_PLANT_1");
    g.buildAt({20, 14});
  } else {
    g.step(40);
  }
  g.step(5);
}

TEST(TutorialWalk, EveryStepInOrderWaitsForItsActionAndOpensItsTool) {
  TutorialGame g;
  g.newGame();
  ASSERT_NE(g.dialog(), nullptr);
  EXPECT_FALSE(g.app->endTutorial);
  EXPECT_EQ(g.app->day, 1u);
  EXPECT_TRUE(g.app->tempLoopAttached());
  EXPECT_FALSE(g.app->mainLoopAttached()) << "the clock stands while the tutorial runs";
  for (const WalkRow& r : kWalk) {
    SCOPED_TRACE(r.step);
    ASSERT_EQ(g.guide().current(), r.step);
    EXPECT_EQ(g.dialog()->canClick, r.clicks);
    if (*r.opens) {
      EXPECT_TRUE(g.toolOpen(r.opens));
    }
    // The placing test is the tutorial's until the plant step.
    const std::string s = r.step;
    const auto& order = GuideTutorial::steps();
    const auto at = std::find(order.begin(), order.end(), s) - order.begin();
    EXPECT_EQ(g.app->useTileTutorial, at < 10);
    if (!r.clicks && s.rfind("open_", 0) == 0) {
      // A click on the box does not pass a step that waits for the tools.
      g.clickBox();
      EXPECT_EQ(g.guide().current(), r.step);
    }
    act(g, r);
    EXPECT_TRUE(g.app->tutorial[r.step].flag());
    if (*r.opens && s.rfind("navi_", 0) == 0) {
      EXPECT_FALSE(g.toolOpen(r.opens)) << "locked once done";
    }
    if (g.app->endTutorial) break;
  }
  EXPECT_TRUE(g.app->endTutorial);
  EXPECT_EQ(g.app->GuideD, nullptr);
  EXPECT_EQ(g.app->game["objects"]["Cottage"].size(), 1u);
  EXPECT_EQ(g.app->game["SUM"]["Tile"].num(), 2);
  EXPECT_EQ(g.app->game["objects"]["Scenery"].size(), 1u);
  for (const char* t : {"room", "tile", "scenery", "facility", "janitorRoom", "destroy", "extra", "expand", "tips"})
    EXPECT_TRUE(g.toolOpen(t)) << t;
  EXPECT_TRUE(g.app->animeDay) << "the first day's banner plays";
}

bool overlap(const Rect& a, const Rect& b) {
  return a.x < b.right() && b.x < a.right() && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The mission bar is pointed at while the steps speak of the missions (the
// first room to build, the farewell), and once the room stands the text box
// and its example leave the room and the cells of its two tiles in sight.
TEST(TutorialLayout, TheMissionPointerAndTheBoxLeaveWhatTheStepIsAbout) {
  const std::vector<std::string> pointed = {"intro_room", "open_room", "navi_room", "guide_bye"};
  TutorialGame g;
  g.newGame();
  for (const WalkRow& r : kWalk) {
    SCOPED_TRACE(r.step);
    ASSERT_EQ(g.guide().current(), r.step);
    GuideDialog* d = g.dialog();
    const bool wanted = std::find(pointed.begin(), pointed.end(), r.step) != pointed.end();
    EXPECT_EQ(d->mission->visible, wanted) << "the mission pointer";
    const Value& cottages = std::as_const(g.app->game)["objects"]["Cottage"];
    const std::string s = r.step;
    const bool told = s != "navi_all" && s != "guide_bye" && s != "to_top";  // the box back in the middle
    if (cottages.size() > 0 && told && d->Guide->visible) {
      const Rect box = d->Guide->boundsIn(nullptr);
      auto* room = cottages[0]["ob"].as<Booth>();
      ASSERT_NE(room, nullptr);
      ASSERT_NE(room->mclip, nullptr);
      EXPECT_FALSE(overlap(box, room->mclip->boundsIn(nullptr))) << "the box covers the room";
      for (Point cell : {Point{16, 21}, Point{17, 21}}) {
        const Point c = g.cellPoint(cell);
        EXPECT_FALSE(overlap(box, Rect{c.x - 24, c.y - 12, 48, 24})) << "the box covers a tile's cell";
      }
    }
    act(g, r);
    if (g.app->endTutorial) break;
  }
  EXPECT_TRUE(g.app->endTutorial);
}

TEST(TutorialCells, BuildingIsLimitedToTheSixCellsUntilThePlantStep) {
  TutorialGame g;
  g.toCottageGhost();
  ASSERT_TRUE(TemporaryObject::of(*g.app).ada);
  // The 2 by 2 cottage fits only with its anchor on (18, 22).
  EXPECT_TRUE(g.validAt({18, 22}));
  for (Point p : {Point{17, 22}, Point{18, 21}, Point{16, 21}, Point{20, 16}, Point{0, 0}}) EXPECT_FALSE(g.validAt(p));
  // The anchor on the map's first row: the footprint's rows above it are
  // outside the map, and the test says no without reading them.
  EXPECT_FALSE(g.validAt({0, 22}));
  g.buildAt({18, 22});
  EXPECT_EQ(g.guide().current(), "intro_tiles");
  g.clickBox();
  g.clickBox();
  g.click("btn_tile");
  g.step(15);
  g.pick("dialog_tile", "btn_TILE_1");
  for (Point p : {Point{16, 21}, Point{17, 21}}) EXPECT_TRUE(g.validAt(p));
  for (Point p : {Point{18, 22}, Point{16, 22}, Point{15, 21}, Point{20, 14}}) EXPECT_FALSE(g.validAt(p));
  g.buildAt({16, 21});
  EXPECT_FALSE(g.validAt({16, 21})) << "a built cell is taken";
  EXPECT_EQ(g.guide().current(), "navi_tiles") << "one tile is not enough";
  g.buildAt({17, 21});
  EXPECT_EQ(g.guide().current(), "open_scenery");
  EXPECT_FALSE(g.app->useTileTutorial);
  g.click("btn_scenery");
  g.step(15);
  g.pick("dialog_scenery", "btn_PLANT_1");
  EXPECT_TRUE(g.validAt({20, 14})) << "a plant goes anywhere the normal test allows";
}

TEST(TutorialSteps, OnlyTheCurrentStepMovesItOn) {
  TutorialGame g;
  g.newGame();
  g.guide().ShowedGuide("intro_area");  // late or early: nothing
  g.guide().ShowedGuide("endGuide");
  EXPECT_EQ(g.guide().current(), "introduction");
  g.guide().ShowedGuide("introduction");
  g.guide().ShowedGuide("introduction");  // repeated: nothing more
  EXPECT_EQ(g.guide().current(), "introduction2");
  // A tool check outside its step does nothing either.
  g.app->checkingGuide("btn_room", true);
  EXPECT_EQ(g.guide().current(), "introduction2");
}

TEST(TutorialSteps, TheGreetingShowsTheResortsNameAsPlainText) {
  EXPECT_EQ(GuideDialog::stepText("introduction", "<b>Bay</b>").rfind("Hi, <b>Bay</b>", 0), 0u);
  TutorialGame g;
  g.newGame();
  EXPECT_EQ(g.dialog()->Guide->isi_t->text().rfind("Hi, " + g.app->playerName, 0), 0u);
}

// The skip at every step before the farewell.
class TutorialSkip : public ::testing::TestWithParam<int> {};

TEST_P(TutorialSkip, EndsTheTutorialOnceAndOpensEveryTool) {
  TutorialGame g;
  g.newGame();
  for (int i = 0; i < GetParam(); ++i) g.guide().ShowedGuide(g.guide().current());
  g.step(20);
  ASSERT_FALSE(g.app->endTutorial);
  ASSERT_TRUE(g.dialog()->btn_skip->visible);
  g.click("btn_skip");
  g.click("btn_skip");  // the second click changes nothing
  g.step(40);
  EXPECT_TRUE(g.app->endTutorial);
  EXPECT_EQ(g.app->GuideD, nullptr);
  EXPECT_FALSE(g.app->useTileTutorial);
  for (const char* t : {"room", "tile", "scenery", "facility", "extra", "tips"}) EXPECT_TRUE(g.toolOpen(t)) << t;
  g.step(200);
  EXPECT_TRUE(g.app->mainLoopAttached()) << "the banner ends and the clock runs";
}

INSTANTIATE_TEST_SUITE_P(Steps, TutorialSkip, ::testing::Range(0, 17),
                         [](const ::testing::TestParamInfo<int>& i) { return GuideTutorial::steps()[i.param]; });

TEST(TutorialSkipPlacing, ASkipWhileAGhostIsHeldLeavesItWithTheNormalTest) {
  TutorialGame g;
  g.toCottageGhost();
  EXPECT_FALSE(g.validAt({20, 16}));
  g.click("btn_skip");
  g.step(40);
  EXPECT_TRUE(g.app->endTutorial);
  EXPECT_TRUE(TemporaryObject::of(*g.app).ada) << "still placing";
  EXPECT_TRUE(g.validAt({20, 16}));
}

TEST(TutorialLife, QuittingMidwayAndANewGameStartsItAfresh) {
  TutorialGame g;
  g.newGame();
  for (int i = 0; i < 5; ++i) g.clickBox();
  ASSERT_EQ(g.guide().current(), "open_room");
  g.flow->BackToCover();
  g.step(5);
  EXPECT_EQ(g.app->GuideD, nullptr);
  EXPECT_EQ(findNamed(g.app.get(), "GuideD"), nullptr);
  g.newGame();
  ASSERT_NE(g.dialog(), nullptr);
  EXPECT_EQ(g.guide().current(), "introduction");
  EXPECT_FALSE(g.app->tutorial["introduction2"].flag());
}

TEST(TutorialLife, ALoadedGameNeverShowsIt) {
  apptest::TempFolder store;
  titletest::storeSavedGame(store.path(), "Stored Bay", 3);
  TutorialGame g;
  Store::setFolder(store.path());
  g.step(3);
  for (int i = 0; i < 120 && g.flow->mainMenuD->isPlaying(); ++i) g.step();
  g.click("btn_playGame");
  for (int i = 0; i < 120 && g.flow->mainMenuD->isPlaying(); ++i) g.step();
  g.click("btn_load");
  for (int i = 0; i < 120 && g.flow->mainMenuD->isPlaying(); ++i) g.step();
  g.click("btn_ok");
  g.step(200);
  ASSERT_TRUE(g.app->MapSprite);
  EXPECT_TRUE(g.app->endTutorial);
  EXPECT_EQ(g.app->GuideD, nullptr);
  EXPECT_EQ(g.app->opening, nullptr);
}

TEST(TutorialJanitorGuide, OnlyTheFirstJanitorsRoomOfTheGameBringsIt) {
  TutorialGame g;
  g.newGame();
  g.click("btn_skip");
  g.step(200);
  auto buildRoom = [&](Point at) {
    g.click("btn_janitorRoom");
    g.step(5);
    if (!TemporaryObject::of(*g.app).ada) {
      g.click("btn_janitorRoom");
      g.step(5);
    }
    g.step(10);
    g.buildAt(at);
    g.step(5);
  };
  buildRoom({20, 14});
  ASSERT_NE(g.app->GuideIn, nullptr) << "the first room";
  EXPECT_TRUE(g.app->autoPaused);
  g.step(40);
  g.clickAt({320, 240});
  g.step(30);
  EXPECT_EQ(g.app->GuideIn, nullptr);
  buildRoom({14, 16});
  EXPECT_EQ(g.app->game["objects"]["JanitorRoom"].size(), 2u);
  EXPECT_EQ(g.app->GuideIn, nullptr) << "a second room brings nothing";
}

// ---- The opening ---------------------------------------------------------------

TEST(OpeningAnimation, PlaysItsSoundsShowsItsButtonAndHandsOverBeforeLeaving) {
  TutorialGame g(true);
  auto sounds = std::make_shared<titletest::RecordingSound>();
  g.app->sound = sounds;
  g.step(3);
  for (int i = 0; i < 120 && g.flow->mainMenuD->isPlaying(); ++i) g.step();
  g.click("btn_playGame");
  for (int i = 0; i < 120 && g.flow->mainMenuD->isPlaying(); ++i) g.step();
  g.click("btn_newGame");
  g.step(2);
  g.click("btn_ok");
  const size_t mark = sounds->sounds.size();
  for (int i = 0; i < 400 && !g.app->opening; ++i) g.step();
  auto op = std::dynamic_pointer_cast<Opening>(g.app->opening);
  ASSERT_NE(op, nullptr);
  auto* wait = dynamic_cast<DisplayObject*>(g.app->waitLayar.get());
  EXPECT_EQ(g.app->getChildIndex(op.get()) + 1, g.app->getChildIndex(wait)) << "just below the wait screen";
  EXPECT_TRUE(g.app->opening_anime);
  // The opening's own sounds, with the frame each was heard on.
  std::vector<std::pair<int, std::string>> heard;
  size_t seen = mark;
  auto listen = [&] {
    for (; seen < sounds->sounds.size(); ++seen) {
      const std::string& id = sounds->sounds[seen];
      if (id == "car1" || id == "build" || id == "cengkling") heard.emplace_back(op->currentFrame(), id);
    }
  };
  listen();
  bool buttonSeen = false;
  int buttonFrom = 0;
  for (int i = 0; i < 400 && g.app->opening; ++i) {
    g.step();
    if (!g.app->opening) break;
    listen();
    if (!buttonSeen && op->btn_sponsor->visible) buttonSeen = true, buttonFrom = op->currentFrame();
  }
  EXPECT_EQ(buttonFrom, 21);
  std::vector<std::pair<int, std::string>> want = {{2, "car1"}, {72, "build"}, {136, "cengkling"}};
  EXPECT_EQ(heard, want);
  EXPECT_TRUE(g.app->opening_ending);
  EXPECT_FALSE(g.app->opening_anime);
  EXPECT_EQ(op->parent(), nullptr) << "gone after handing over";
  EXPECT_NE(g.app->GuideD, nullptr) << "the tutorial follows";
}

// ---- Music by the moment ----------------------------------------------------------

// The music a game plays, as the sound service asks the player for it.
struct MusicLog : SoundOutput {
  std::vector<std::string> tracks;
  int next = 1;
  int play(const std::string& name, double, int, std::function<void()>) override {
    if (name.rfind("BGMusic", 0) == 0 && (tracks.empty() || tracks.back() != name)) tracks.push_back(name);
    return next++;
  }
  void setVolume(int, double) override {}
  void stop(int) override {}
};

TEST(TutorialMusic, TheTitleTheOpeningTheTutorialAndTheDayEachHaveTheirTrack) {
  TutorialGame g(true);
  auto log = std::make_shared<MusicLog>();
  installSound(*g.app, log);
  g.newGame();
  ASSERT_NE(g.dialog(), nullptr);
  g.step(120);
  EXPECT_EQ(log->tracks, (std::vector<std::string>{"BGMusic1", "BGMusic4", "BGMusic5"}));
  EXPECT_EQ(g.app->jenisMusic, 5u);
  EXPECT_TRUE(g.app->sedangGuide);
  g.click("btn_skip");
  g.step(200);
  EXPECT_EQ(log->tracks.back(), "BGMusic2") << "the day's track once the tutorial is over";
  EXPECT_FALSE(g.app->sedangGuide);
}

}  // namespace
}  // namespace pq

// The real game screen driven with the pointer like a player: a new resort,
// every build menu and toolbar tool opened and closed, paving, grass and a
// palm laid on the map, day 1 played to its autosave, back to the title
// through the in-game menu and the resort loaded again. What was saved comes
// back, and saving it again writes the same bytes. The tool cursors are
// checked on the same screen: in every mode a pointer shows.
#include "app/app_tutorial.h"
#include "app/map_input.h"
#include "hud_fixture.h"
#include "pack/instance/mouse1.h"
#include "pack/rumus.h"
#include "screens/hud/build_menus.h"
#include "screens/hud/navigator2.h"

namespace pq::hudtest {
namespace {

// The title flow with the game's own pointer input and tutorial guide.
class PlayerGame : public HudGame {
 public:
  PlayerGame() {
    useMapInput(*app);
    app->guide = std::make_shared<SkipTutorial>(*app);
    nav2 = dynamic_cast<Navigator2*>(app->navigator2.get());
  }

  // Frames until the clock runs (the start-up wait and the day banner over).
  bool waitForClock(int budget = 600) {
    for (int i = 0; i < budget; ++i) {
      if (app->ismainloop && !app->animeDay && app->endTutorial && !app->onPaused) return true;
      step();
    }
    return false;
  }
  void tool(const std::string& s) {
    press(nav2->tool(s));
    step(15);  // menus slide in and out
  }
  void entry(BuildMenu& menu, const std::string& name) {
    press(menu.getChildByName(name));
    step(2);
  }
  // The stage point of a cell's centre.
  Point cellAt(Point cell) { return app->MapSprite->localToGlobal(rumus::findTileCoord_point(cell, 24, true)); }
  void moveTo(Point p) {
    stage.queueInput(titletest::raw(RawInput::MouseMove, p.x, p.y));
    step();
  }
  void clickCell(Point cell) {
    Point p = cellAt(cell);
    moveTo(p);
    clickAt(p.x, p.y);
  }
  void key(int code) {
    RawInput in = titletest::raw(RawInput::KeyDown);
    in.key = code;
    stage.queueInput(in);
    step();
    in.type = RawInput::KeyUp;
    stage.queueInput(in);
    step();
  }
  // Esc ends the placing; the path tables are rebuilt while the card slides out.
  void done() {
    key(KEY_ESCAPE);
    step(45);
  }
  // The in-game menu's exit, confirmed.
  void leaveToTitle() {
    press(nav3->btn_menu);
    step(10);
    press(screenNamed(*app, "menuD")->getChildByName("btn_exit"));
    step(10);
    press(screenNamed(*app, "warningExitD")->getChildByName("btn_yes"));
    waitForMenuRest();
  }
  Mouse1* cursor() { return dynamic_cast<Mouse1*>(app->mouseCursor.get()); }

  Navigator2* nav2 = nullptr;
};

// What the autosave copies, as the game held it at that moment.
struct Resort {
  uint32_t day = 0;
  int32_t money = 0;
  std::string tiles, plants, unlocked, unlockedNew;

  static Resort of(const Application& a) {
    const Value& g = a.game;
    Resort r;
    r.day = a.day;
    r.money = a.money;
    Value tiles = Value::list(), plants = Value::list();
    for (const Value& t : g["tiles"].items())
      tiles.push(Value::record({{"ptile", t["ptile"]}, {"jenis", t["jenis"]}, {"fr", t["fr"]}}));
    for (const Value& p : g["objects"]["Scenery"].items())
      plants.push(Value::record({{"ptile", p["ptile"]}, {"jenis", p["jenis"]}}));
    r.tiles = tiles.toJson();
    r.plants = plants.toJson();
    r.unlocked = g["UNLOCKED"].toJson();
    r.unlockedNew = g["UNLOCKED_new"].toJson();
    return r;
  }
};

void expectSameResort(const Resort& got, const Resort& want) {
  EXPECT_EQ(got.day, want.day);
  EXPECT_EQ(got.money, want.money);
  EXPECT_EQ(got.tiles, want.tiles);
  EXPECT_EQ(got.plants, want.plants);
  EXPECT_EQ(got.unlocked, want.unlocked);
  EXPECT_EQ(got.unlockedNew, want.unlockedNew);
}

TEST(PlayerRoundTrip, ANewResortPlayedToItsAutosaveLoadsAsItWasSaved) {
  PlayerGame g;
  apptest::loggedProblems().clear();
  g.toTitle();
  g.startNewGame("ROUND TRIP BAY");
  ASSERT_TRUE(g.waitForClock());
  Application& a = *g.app;
  ASSERT_EQ(a.day, 1u);

  // Every tool of the toolbar opened and closed: the four build menus among them.
  for (const std::string& s : Navigator2::toolNames()) {
    SCOPED_TRACE(s);
    g.tool(s);
    g.tool(s);
    if (a.tempObject->ada) g.done();  // the janitor room's ghost
  }
  g.tool("arrowMouse");
  g.step(30);

  // Paving off the laid path, a grass cell and a palm on it.
  const int32_t before = a.money;
  g.tool("tile");
  g.entry(*g.nav2->dialog_tile, "btn_TILE_1");
  for (Point c : {Point{16, 20}, Point{17, 20}}) g.clickCell(c);
  g.done();
  g.tool("tile");
  g.entry(*g.nav2->dialog_tile, "btn_TILE_5");
  g.clickCell({17, 23});
  g.done();
  g.tool("scenery");
  g.entry(*g.nav2->dialog_scenery, "btn_PLANT_1");
  g.clickCell({17, 23});
  g.done();
  ASSERT_EQ(a.game["tiles"].size(), 3u);
  ASSERT_EQ(a.game["objects"]["Scenery"].size(), 1u);
  ASSERT_LT(a.money, before);

  // Day 1 at the fastest speed, up to its report, closed: the autosave.
  Resort saved;
  int saves = 0;
  a.events.on(Eventku::END_SAVED, &saved, [&] {
    saved = Resort::of(a);
    ++saves;
  });
  g.press(g.nav3->btn_speed3);
  for (int i = 0; i < 20000 && saves == 0; ++i) {
    g.step();
    g.skipReport();
  }
  a.events.off(Eventku::END_SAVED, &saved);
  ASSERT_EQ(saves, 1);
  ASSERT_FALSE(a.lastSaveFailed) << a.lastSaveError;
  EXPECT_EQ(saved.day, 1u);
  EXPECT_EQ(g.savedShapes->checked, 1);  // the shared check saw the end of day
  const std::string written = apptest::readBytes(a.myCookies.path());

  // Back to the title through the in-game menu, and the resort loaded again.
  g.leaveToTitle();
  ASSERT_FALSE(a.MapSprite);
  EXPECT_TRUE(a.adaSave);
  EXPECT_EQ(a.savedGameState, SavedGameState::Ok) << a.savedGameProblem;
  g.loadStoredGame();
  // The loaded resort with its map rebuilt, before its next day begins.
  for (int i = 0; i < 300 && !(a.isInitObjectRecord && g.flow->startupWaitAttached()); ++i) g.step();
  ASSERT_TRUE(a.isInitObjectRecord);
  expectSameResort(Resort::of(a), saved);
  // Saving what was loaded writes the very same file.
  a.autoSaved();
  ASSERT_FALSE(a.lastSaveFailed) << a.lastSaveError;
  EXPECT_EQ(apptest::readBytes(a.myCookies.path()), written);
  // The saved day's report comes first; closed, play goes on with day 2.
  for (int i = 0; i < 300 && !a.statD->isVisible(); ++i) g.step();
  g.skipReport();
  ASSERT_TRUE(g.waitForClock());
  EXPECT_EQ(a.day, 2u);
  EXPECT_EQ(a.game["tiles"].size(), 3u);
  EXPECT_TRUE(apptest::loggedProblems().empty()) << apptest::loggedProblems().front();
}

// The system arrow (frame 0), or the tool's own cursor of that frame on the
// game at the pointer.
void expectPointer(PlayerGame& g, int frame, Point at) {
  Mouse1* c = g.cursor();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(g.stage.cursorVisible, frame == 0);
  EXPECT_EQ(c->visible, frame != 0);
  if (frame == 0) return;
  EXPECT_EQ(c->parent(), g.app.get());
  EXPECT_EQ(c->currentFrame(), frame);
  EXPECT_FALSE(c->boundsIn(nullptr).empty());
  EXPECT_DOUBLE_EQ(c->x, at.x);
  EXPECT_DOUBLE_EQ(c->y, at.y);
}

TEST(PlayerCursor, EveryToolShowsAPointerOverTheMapAndTheToolbar) {
  PlayerGame g;
  g.toTitle();
  g.startNewGame("POINTER POINT");
  ASSERT_TRUE(g.waitForClock());
  ASSERT_NE(g.cursor(), nullptr) << "the game screen sets up the tool cursors";
  struct Case {
    const char* tool;
    int overMap;  // the cursor frame over the map: 0 the system arrow
  };
  const Point onMap = g.cellAt({18, 22});
  const Point onToolbar = centerOf(*g.nav2->tool("tips"));
  for (Case c : {Case{"arrowMouse", 0}, Case{"dragMouse", 1}, Case{"destroy", 2}, Case{"arrowMouse", 0},
                 Case{"destroy", 2}, Case{"dragMouse", 1}}) {
    SCOPED_TRACE(c.tool);
    g.tool(c.tool);
    g.moveTo(onMap);
    g.moveTo({onMap.x + 1, onMap.y});
    expectPointer(g, c.overMap, {onMap.x + 1, onMap.y});
    g.moveTo(onToolbar);  // over the toolbar the tool's cursor stays
    expectPointer(g, c.overMap, onToolbar);
  }
  // Leaving with a tool on: the title has the system arrow, no tool cursor.
  g.tool("destroy");
  g.moveTo(onMap);
  g.leaveToTitle();
  EXPECT_TRUE(g.stage.cursorVisible);
  EXPECT_EQ(g.cursor()->parent(), nullptr);
}

}  // namespace
}  // namespace pq::hudtest

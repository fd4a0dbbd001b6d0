// The keyboard shortcuts, the camera and the game speed, driven through the
// stage: key panning with its acceleration and friction, the map's bounds
// at each level, drag panning, the glide to an object, and walkers standing
// still while the map moves and the clock runs on.
#include <cmath>

#include "map_input_fixture.h"
#include "platform/text.h"

namespace pq::inputtest {
namespace {

class MapCameraTest : public ::testing::Test {
 protected:
  Application& a() { return t.app(); }
  MapContainer& start(int level = 0) {
    MapContainer& m = t.start(level);
    // Clears the request for a path recompute, which would otherwise bring up the wait screen
    // during the frames a test counts.
    a().adaPathBaru = false;
    return m;
  }
  InputGame t;
};

TEST(MapShortcuts, EachKeyBelongsToOneAction) {
  // The arrows and their letters give the same action, as do Esc and M. An empty string means the
  // key has no shortcut.
  const std::vector<std::pair<int, std::string>> cases = {
      {KEY_LEFT, "MoveLeft"},  {'A', "MoveLeft"},   {KEY_RIGHT, "MoveRight"}, {'D', "MoveRight"},
      {KEY_UP, "MoveUp"},      {'W', "MoveUp"},     {KEY_DOWN, "MoveDown"},   {'S', "MoveDown"},
      {'V', "ArrowMouse"},     {'H', "DragMouse"},  {KEY_ESCAPE, "Escape"},   {'M', "Escape"},
      {'Q', "Hide"},           {'B', ""},           {KEY_RETURN, ""},         {KEY_SPACE, ""},
  };
  for (const auto& [code, action] : cases) EXPECT_EQ(Application::shortcutAction(code), action) << code;
}

TEST_F(MapCameraTest, ToolKeysSwitchToolsAndEscapeEndsPlacingOrQuickDestroy) {
  start();
  t.keyDown('H');
  EXPECT_TRUE(a().onMouseDrag);
  t.keyDown('V');
  EXPECT_FALSE(a().onMouseDrag);
  EXPECT_EQ(t.toolbar->calls, (std::vector<std::string>{"dragMouse", "arrowMouse"}));
  t.keyDown('Q');
  EXPECT_EQ(t.topBar->hideClicks, 1);

  // Esc with nothing to end does nothing.
  t.sounds().clear();
  t.keyDown(KEY_ESCAPE);
  EXPECT_TRUE(t.sounds().empty());
  // While placing: the placement ends.
  a().CreateTemporary("Tile", serbi().dataOb["Tile"]["TILE_2"], "2");
  ASSERT_TRUE(a().tempObject->ada);
  // M stands in for Esc here, so both keys of the action are tried in this test.
  t.keyDown('M');
  EXPECT_FALSE(a().tempObject->ada);
  EXPECT_EQ(t.sounds().back(), "glick");
  // With the destroy tool: the tool is left.
  t.toolbar->destroyTool();
  t.keyDown(KEY_ESCAPE);
  EXPECT_FALSE(a().onMouseDestroy);
  EXPECT_EQ(t.toolbar->calls.back(), "leaveDestroy");
}

TEST_F(MapCameraTest, KeysTypedIntoATextFieldAreNotShortcuts) {
  start();
  auto field = makeText(TextStyle{}, 100, 20);
  field->input = true;
  t.stage.addChild(field);
  t.stage.setFocus(field.get());
  t.keyDown('H');
  t.keyDown('D');
  EXPECT_FALSE(a().onMouseDrag);
  EXPECT_FALSE(a().isRight);
  // The same key works once the focus is gone, which shows that the focused field alone held it
  // back.
  t.stage.setFocus(nullptr);
  t.keyDown('D');
  EXPECT_TRUE(a().isRight);
}

TEST_F(MapCameraTest, HeldKeysAccelerateToTheirLimitAndFrictionStopsThem) {
  start();
  std::vector<double> xs, ys;
  // Both keys are queued before the first step, so both speeds already count in frame one.
  t.queueKey(KEY_RIGHT);
  t.queueKey('S');
  for (int i = 0; i < 14; ++i) {
    t.step();
    xs.push_back(a().xspeed);
    ys.push_back(a().yspeed);
  }
  // The values follow from a gain of 2 a frame while the speed is below 10, less 0.5 friction: 0 +
  // 2 - 0.5 = 1.5, and 9.5 + 2 - 0.5 = 11. At 10 or more only friction acts, so the speed swings
  // between 9.5 and 11. Down gains 4 and peaks at 13. Steps of 0.5 are exact in a double, so plain
  // equality holds.
  EXPECT_EQ(xs, (std::vector<double>{1.5, 3, 4.5, 6, 7.5, 9, 10.5, 10, 9.5, 11, 10.5, 10, 9.5, 11}));
  EXPECT_EQ(ys, (std::vector<double>{3.5, 7, 10.5, 10, 9.5, 13, 12.5, 12, 11.5, 11, 10.5, 10, 9.5, 13}));
  EXPECT_TRUE(a().pausedAnimation);
  EXPECT_TRUE(a().stageAutoPaused->isVisible());

  // Released (caps lock on: the same codes), each speed falls to exactly 0.
  t.keyUp(KEY_RIGHT);
  t.keyUp('S');
  // Starts at 2 to count the frames of the two releases. The limit of 100 in the loop ends the
  // test if a speed never reaches 0.
  int frames = 2;
  while ((a().xspeed != 0 || a().yspeed != 0) && frames < 100) {
    t.step();
    ++frames;
  }
  EXPECT_EQ(a().xspeed, 0);
  EXPECT_EQ(a().yspeed, 0);
  EXPECT_LE(frames, 27);  // 13 / 0.5 frames at most
  // The pause is lifted only in a frame that finds the map at rest, so one more step is needed.
  t.step();
  EXPECT_FALSE(a().pausedAnimation);
  EXPECT_FALSE(a().stageAutoPaused->isVisible());
}

TEST_F(MapCameraTest, WalkersStandStillWhileTheMapMovesAndTheClockRunsOn) {
  start();
  uint32_t before = a().counter;
  t.keyDown('A');
  t.step(5);
  EXPECT_TRUE(a().pausedAnimation);
  EXPECT_FALSE(a().tidakPaused());
  // One frame for the key press and five for the steps: the clock counts although the walkers are
  // paused.
  EXPECT_EQ(a().counter, before + 6);
  // With the player's pause the keys do not pan; dragging still does.
  t.keyUp('A');
  // Friction needs at most 22 frames from the top sideways speed of 11, so the map is at rest
  // before its position is noted.
  t.step(40);
  a().SettingPauseD(true);
  double x0 = a().MapSprite->x;
  t.keyDown(KEY_RIGHT);
  t.step(5);
  EXPECT_EQ(a().MapSprite->x, x0);
  t.keyUp(KEY_RIGHT);
  a().ChangeCursor("drag");
  Point p = t.at({20, 20});
  t.input(RawInput::MouseDown, p);
  t.step();
  t.input(RawInput::MouseMove, {p.x - 30, p.y - 20});
  t.step();
  EXPECT_EQ(a().MapSprite->x, x0 - 30);
  EXPECT_TRUE(a().pausedAnimation);
  t.input(RawInput::MouseUp, {p.x - 30, p.y - 20});
  t.step();
  EXPECT_FALSE(a().pausedAnimation);
}

TEST_F(MapCameraTest, DraggingKeepsTheGrabbedPointUnderThePointerUntilABound) {
  MapContainer& m = start();
  a().ChangeCursor("drag");
  Point p = t.at({20, 20});
  // Taken before the press, in map coordinates: if the map follows the pointer, the point under it
  // keeps these coordinates.
  Point grabbed = m.globalToLocal(p);
  t.input(RawInput::MouseDown, p);
  t.step();
  for (Point d : {Point{40, 10}, Point{-25, 35}, Point{60, -30}}) {
    p = {p.x + d.x, p.y + d.y};
    t.input(RawInput::MouseMove, p);
    t.step();
    Point under = m.globalToLocal(p);
    EXPECT_NEAR(under.x, grabbed.x, 1);
    EXPECT_NEAR(under.y, grabbed.y, 1);
  }
  // A long drag stops at the bound.
  t.input(RawInput::MouseMove, {p.x + 600, p.y});
  t.step();
  EXPECT_EQ(m.x, m.boundHorz.x);
  t.input(RawInput::MouseUp, {p.x + 600, p.y});
  t.step();
  EXPECT_TRUE(a().canStartPan);
}

TEST(MapPanLimits, KeyPanningStopsAtTheBoundsOfEachLevel) {
  struct Case {
    int level;
    double maxX, minX, minY, maxY;
  };
  const std::vector<Case> cases = {{0, 540, 84, 600, 744}, {1, 637, -38, 590, 900}, {2, 746, -172, 580, 1080}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    InputGame t;
    MapContainer& m = t.start(c.level);
    auto hold = [&](int key) {
      t.keyDown(key);
      // At about 10 a frame, 120 frames cover some 1200, more than the widest range of 918 at
      // level 2. The 30 frames after the release let friction end the motion before the opposite
      // key is pressed.
      t.step(120);
      t.keyUp(key);
      t.step(30);
    };
    // The map moves against the view: looking left pushes it right, to its largest x, and looking
    // up gives its largest y.
    hold(KEY_LEFT);
    EXPECT_EQ(m.x, c.maxX);
    hold(KEY_RIGHT);
    EXPECT_EQ(m.x, c.minX);
    hold(KEY_UP);
    EXPECT_EQ(m.y, c.maxY);
    hold(KEY_DOWN);
    EXPECT_EQ(m.y, c.minY);
  }
}

TEST_F(MapCameraTest, DirectionKeysWaitWhileAListIsOpenButReleasesCount) {
  start();
  t.keyDown('D');
  ASSERT_TRUE(a().isRight);
  a().d_room->setVisible(true);
  // The release must count while the list is open, or isRight would stay set and the map would pan
  // on with no key held.
  t.keyUp('D');
  EXPECT_FALSE(a().isRight);
  t.keyDown('W');
  EXPECT_FALSE(a().isUp);
  a().d_room->setVisible(false);
  t.keyDown('W');
  EXPECT_TRUE(a().isUp);
}

TEST_F(MapCameraTest, TheGlideBringsAnObjectNearItsPointOrStopsAtABound) {
  MapContainer& m = start();
  m.creatingPlant(14, 16, 2);
  m.creatingPlant(11, 26, 2);
  Plant* middle = m.plants.at(cellKey(14, 16)).get();
  a().gotoTarget(middle);
  EXPECT_TRUE(a().autoGeser);
  EXPECT_TRUE(t.panel(2).isVisible());
  int frames = 0;
  while (a().autoGeser && frames < 300) {
    t.step();
    ++frames;
  }
  EXPECT_FALSE(a().autoGeser);
  // The target is dropped when the glide ends, so no pointer to the plant is kept that could
  // outlive it.
  EXPECT_EQ(a().autoTarget, nullptr);
  Point screen = m.localToGlobal({middle->x, middle->y});
  EXPECT_NEAR(screen.x, 200, 16);
  EXPECT_NEAR(screen.y, 330, 16);

  // The far corner of the land cannot be brought there: the glide stops
  // on the bounds.
  a().DB_object2_active(false);
  a().gotoTarget(m.plants.at(cellKey(11, 26)).get());
  // The frame count runs on from the first glide, which used at most 300, so this one has at least
  // 300 left.
  while (a().autoGeser && frames < 600) {
    t.step();
    ++frames;
  }
  EXPECT_FALSE(a().autoGeser);
  EXPECT_EQ(m.x, m.boundHorz.y);
  EXPECT_EQ(m.y, m.boundVert.y);
}

TEST_F(MapCameraTest, SpeedsStepTheClockByOneThreeOrFive) {
  start();
  struct Case {
    uint32_t speed, counts;
  };
  // Speed 7 is not a known setting and falls back to one count a frame. At speed 3 the ten frames
  // add 50.
  for (const Case& c : std::vector<Case>{{1, 1}, {2, 3}, {3, 5}, {7, 1}}) {
    a().SettingSpeed(c.speed);
    EXPECT_EQ(a().speed_effect, c.counts);
    uint32_t before = a().counter;
    t.step(10);
    EXPECT_EQ(a().counter, before + 10 * c.counts) << c.speed;
  }
  EXPECT_EQ(t.bottomBar->speedShown, 4);
  a().SettingSpeed(3, true);
  // The four calls in the loop brought speedShown to 4; a call with true as its second argument
  // leaves it there.
  EXPECT_EQ(t.bottomBar->speedShown, 4);
}

}  // namespace
}  // namespace pq::inputtest

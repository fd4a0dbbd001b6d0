// Hover, focus and the detail-panel dispatch, driven through the stage: the
// pointer's cell and its highlight, the one focused object, clicks that open
// the panel of the object's kind, the pause the panels hold and the
// first-click research points.
#include <algorithm>

#include "map_input_fixture.h"

namespace pq::inputtest {
namespace {

// Matches by text over the whole list, so the position of the tip and any others queued beside it
// do not matter; an empty list gives false.
bool tipQueued(Application& a, const std::string& key) {
  const Value& q = a.game["Tips"]["NewOnList"];
  return std::any_of(q.items().begin(), q.items().end(), [&](const Value& v) { return v.text() == key; });
}

// The tests share one small layout with known cells: paving at (18, 16), a plant on grass at (19,
// 18), a plant on sand at (23, 20) and a cottage. Each test gets its own game, so whatever it
// moves or selects does not reach the next one.
class MapSelect : public ::testing::Test {
 protected:
  void SetUp() override {
    m = &t.start(0);
    m->addNewTile(18, 16, 2);                   // paving
    m->addNewTile(19, 18, 5);                   // grass
    // Comes after the grass of the same cell, since the plant is meant to stand on that tile.
    m->creatingPlant(19, 18, 1);                // a plant on the grass
    m->creatingPlant(23, 20, 2);                // a plant on the sand
    cottage = t.booth("Cottage", 22, 14);       // rows 21..22, columns 14..15
    t.map().lobby->REF = serbi().dataOb["Booth"]["Lobby"];
    // Laying paving marks the paths as pending, and a click on nothing leaves the panels alone
    // while they are, so the mark is cleared before any test clicks.
    a().adaPathBaru = false;
    // The sounds of laying the objects are dropped here; the click test counts from an empty list.
    t.sounds().clear();
  }
  Application& a() { return t.app(); }
  // at() throws for a cell without a plant, so a wrong cell stops the test instead of handing on a
  // null pointer. The map keeps ownership of the plant.
  Plant* plantAt(int x, int y) { return m->plants.at(cellKey(x, y)).get(); }

  // Owns the whole game; m and cottage below are plain pointers into it.
  InputGame t;
  MapContainer* m = nullptr;
  MapBooth* cottage = nullptr;
};

TEST_F(MapSelect, HoverFocusesTheCellsObjectAndSetsTheHighlight) {
  struct Case {
    Point cell;
    const char* frame;
    std::string focus;  // object name, "" for none
  };
  // The cases run in order on one game, so each also checks that the previous focus is given up.
  // Paving in focus keeps a frame of its own, while a plant or a building turns the frame to
  // "none".
  const std::vector<Case> cases = {
      {{20, 15}, "true", ""},               // free land
      {{8, 15}, "default", ""},             // sidewalk
      {{18, 16}, "tile", "tile_18_16"},     // the player's paving
      {{19, 18}, "none", "plant_19_18"},    // grass with a plant: the plant
      {{23, 20}, "none", "plant_23_20"},    // a plant on sand
      {{21, 15}, "none", "Cottage_1"},      // any cell of the footprint
      {{22, 14}, "none", "Cottage_1"},
      {{12, 23}, "none", "Lobby_1"},
      {{20, 15}, "true", ""},               // and away again
  };
  for (const Case& c : cases) {
    t.hover(c.cell);
    SCOPED_TRACE(cellKey(int(c.cell.x), int(c.cell.y)));
    EXPECT_EQ(a().mouseTile, c.cell);
    EXPECT_EQ(a().mousingFrame, c.frame);
    // No focus is compared as an empty name, which keeps the null pointer from being followed.
    EXPECT_EQ(a().focusing ? a().focusing->objectName() : "", c.focus);
  }
  // Only the focused object shows the hover look.
  t.hover({19, 18});
  EXPECT_TRUE(plantAt(19, 18)->onOver);
  t.hover({23, 20});
  EXPECT_FALSE(plantAt(19, 18)->onOver);
  EXPECT_TRUE(plantAt(23, 20)->onOver);
}

// Only the pointer's cell is updated out there: mouseTile becomes (40, 20), while the focus and
// the frame stay those of the paving hovered before.
TEST_F(MapSelect, HoverOutsideThePlayableSquareKeepsTheFocus) {
  t.hover({18, 16});
  ASSERT_NE(a().focusing, nullptr);
  t.hover({40, 20});  // beyond row 36 at this level
  EXPECT_EQ(a().mouseTile, (Point{40, 20}));
  EXPECT_EQ(a().focusing->objectName(), "tile_18_16");
  EXPECT_EQ(a().mousingFrame, "tile");
}

TEST_F(MapSelect, TheAgentDrawnOnTopTakesTheFocus) {
  auto j = t.janitor({8, 20});
  auto g = t.guest({8, 20});
  t.hover({8, 20});
  EXPECT_EQ(a().focusing, g.get());
  EXPECT_EQ(a().mousingFrame, "none");
  // The guest was on top as the later child. Moving the janitor to the last index reverses the
  // drawing order, and a new hover on the same cell must then pick the janitor.
  m->objContainer->setChildIndex(j.get(), m->objContainer->numChildren() - 1);
  t.hover({8, 20});
  EXPECT_EQ(a().focusing, j.get());
  // A janitor in its room and a guest inside a building are never focused.
  j->insideRoom = true;
  g->insideBooth = true;
  t.hover({8, 20});
  EXPECT_EQ(a().focusing, nullptr);
  EXPECT_EQ(a().mousingFrame, "default");
  // Cleared before memasuki is set, so that memasuki alone has to keep the guest out of focus.
  g->insideBooth = false;
  g->memasuki = true;
  t.hover({8, 20});
  EXPECT_EQ(a().focusing, nullptr);
}

TEST_F(MapSelect, AGuestWalkingUnderAStillPointerTakesAndGivesBackTheFocus) {
  t.hover({23, 20});
  ASSERT_EQ(a().focusing, plantAt(23, 20));
  auto g = t.guest({23, 19});
  g->put({23, 20});
  // The pointer has not moved, so no input event would look at the cell again; the call does what
  // a hover otherwise would.
  a().MouseOnObject();  // the guest entered the cell
  EXPECT_EQ(a().focusing, g.get());
  EXPECT_FALSE(plantAt(23, 20)->onOver);
  g->put({23, 21});
  a().MouseOnObject();
  EXPECT_EQ(a().focusing, plantAt(23, 20));
}

TEST_F(MapSelect, WithTheDragToolTheFocusFreezesAndAClickPans) {
  t.hover({18, 16});
  a().ChangeCursor("drag");
  t.hover({20, 15});
  EXPECT_EQ(a().focusing->objectName(), "tile_18_16");
  Point p = t.at({20, 15});
  t.input(RawInput::MouseDown, p);
  t.step();
  EXPECT_FALSE(t.panel(2).isVisible());
  // Holding the button is enough to start the pan, without any movement. The animation waits from
  // the press and both flags return on release.
  EXPECT_FALSE(a().canStartPan);
  EXPECT_TRUE(a().pausedAnimation);
  t.input(RawInput::MouseUp, p);
  t.step();
  EXPECT_TRUE(a().canStartPan);
  EXPECT_FALSE(a().pausedAnimation);
}

TEST_F(MapSelect, AClickOpensThePanelOfTheObjectsKind) {
  auto j = t.janitor({8, 20});
  auto g = t.guest({8, 24});
  MapBooth* stand = t.booth("Icecream", 24, 20);
  MapBooth* room = t.booth("JanitorRoom", 24, 24);
  a().adaPathBaru = false;
  struct Case {
    Point cell;
    int panel;
    MapObject* ob;
    const char* flag;
  };
  // Plants and tiles share panel 2, the cottage and the lobby panel 1, while the stand and the
  // janitor's room have their own. The flags are grouped differently: three of the buildings share
  // "click_a_booth".
  const std::vector<Case> cases = {
      {{23, 20}, 2, plantAt(23, 20), "click_a_scenery"},
      {{18, 16}, 2, m->map.tile(18, 16), "click_a_tile"},
      {{8, 24}, 4, g.get(), "click_a_visitor"},
      {{8, 20}, 3, j.get(), "click_a_janitor"},
      {{21, 14}, 1, cottage, "click_a_booth"},
      {{12, 22}, 1, m->lobby.get(), "click_lobby"},
      {{24, 20}, 6, stand, "click_a_booth"},
      {{24, 24}, 5, room, "click_a_booth"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flag);
    double before = a().game["totalRP"]["Khusus"].num();
    // Read before the click, which sets the flag. For "click_a_booth" the cottage finds 0 and adds
    // a point; the stand and the room find 1 and add none.
    bool first = a().game["RP_khusus"][c.flag].num() == 0;
    t.click(c.cell);
    // Exactly one panel may be open, so each click must also close the panel of the case before,
    // with no click on empty land between them.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(t.panel(i).isVisible(), i == c.panel) << "panel " << i;
    EXPECT_EQ(t.panel(c.panel).ob, c.ob);
    EXPECT_TRUE(c.ob->onSelected);
    EXPECT_TRUE(a().autoPaused);
    EXPECT_EQ(a().focusing, nullptr);  // opening drops the hover focus
    EXPECT_EQ(a().game["RP_khusus"][c.flag].num(), 1);
    EXPECT_EQ(a().game["totalRP"]["Khusus"].num(), before + (first ? 1 : 0));
  }
  EXPECT_TRUE(tipQueued(a(), "clickVisitor"));
  EXPECT_TRUE(tipQueued(a(), "janitor1"));
  // One sound for each of the eight clicks, whether or not the click earned a point.
  EXPECT_EQ(std::count(t.sounds().begin(), t.sounds().end(), "glick"), 8);
}

TEST_F(MapSelect, TheFirstClickOnAKindGivesOneResearchPoint) {
  t.click({23, 20});
  t.click({19, 18});
  t.click({23, 20});
  EXPECT_EQ(a().game["RP_khusus"]["click_a_scenery"].num(), 1);
  // Two different plants and three clicks still give one point, as the flag belongs to the kind
  // and not to the object. Counting the 1s passes over gains of 0.
  EXPECT_EQ(std::count(t.progress->rpGains.begin(), t.progress->rpGains.end(), 1u), 1);
  // The flag is part of the saved record (of a played day: day 0 is never saved).
  a().day = 1;
  a().SaveData();
  EXPECT_EQ(a().gameRecord["RP_khusus"]["click_a_scenery"].num(), 1);
}

TEST_F(MapSelect, ClickingNothingClosesThePanelsAndResumesUnlessPathsArePending) {
  t.click({23, 20});
  ASSERT_TRUE(t.panel(2).isVisible());
  a().adaPathBaru = true;
  t.click({20, 15});
  EXPECT_TRUE(t.panel(2).isVisible());
  EXPECT_TRUE(a().autoPaused);
  a().adaPathBaru = false;
  // Emptied so that the list compared below holds just the return to the default tool made by this
  // second click.
  t.toolbar->calls.clear();
  t.click({20, 15});
  EXPECT_FALSE(t.panel(2).isVisible());
  EXPECT_FALSE(a().autoPaused);
  EXPECT_FALSE(plantAt(23, 20)->onSelected);
  EXPECT_EQ(t.toolbar->calls, std::vector<std::string>{"default"});
}

TEST_F(MapSelect, ARoomWithItsGuestOpensBothPanelsWhichHoldThePauseTogether) {
  // The guest stands far from the cottage, so panel 4 can only open through the cottage's customer
  // and not through the clicked cell.
  auto g = t.guest({30, 30});
  g->insideRoom = true;
  cottage->customer = g.get();
  t.click({21, 15});
  EXPECT_TRUE(t.panel(1).isVisible());
  EXPECT_TRUE(t.panel(4).isVisible());
  EXPECT_EQ(t.panel(4).ob, g.get());
  EXPECT_TRUE(t.panel(4).docked);
  EXPECT_TRUE(t.panel(1).double_ && t.panel(4).double_);
  // Closing one of the pair must not resume the game while the other is still open; only the
  // second closing does.
  a().DB_object1_active(false);
  EXPECT_TRUE(a().autoPaused);
  EXPECT_TRUE(t.panel(4).isVisible());
  a().DB_object4_active(false);
  EXPECT_FALSE(a().autoPaused);
  // The other order.
  t.click({21, 15});
  a().DB_object4_active(false);
  EXPECT_TRUE(a().autoPaused);
  a().DB_object1_active(false);
  EXPECT_FALSE(a().autoPaused);
}

TEST_F(MapSelect, ABuildingUnderConstructionOpensItsOwnPanel) {
  cottage->builded = false;
  t.click({21, 15});
  EXPECT_TRUE(t.panel(0).isVisible());
  EXPECT_FALSE(t.panel(1).isVisible());
  // Finished while the panel is open: the building switches panels.
  cottage->builded = true;
  // Panel 0 goes before panel 1 opens, and the game must be found paused after the pair of calls.
  a().DB_object0_active(false);
  a().DB_object1_active(true, cottage);
  EXPECT_FALSE(t.panel(0).isVisible());
  EXPECT_TRUE(t.panel(1).isVisible());
  EXPECT_TRUE(a().autoPaused);
}

// A jump selects the object as a click would, but the click flag stays 0, so the first real click
// on a plant can still earn its point.
TEST_F(MapSelect, AJumpFromAListOpensThePanelWithoutResearchPoints) {
  Plant* p = plantAt(23, 20);
  a().gotoTarget(p);
  EXPECT_TRUE(t.panel(2).isVisible());
  EXPECT_EQ(t.panel(2).ob, p);
  EXPECT_EQ(a().game["RP_khusus"]["click_a_scenery"].num(), 0);
  EXPECT_TRUE(tipQueued(a(), "exploreObject"));
}

TEST(MapPanelBounds, APanelIsKeptInsideTheScreenArea) {
  Application a;
  struct Case {
    double x, y, wantX, wantY;
  };
  // A 200 by 150 panel: x stays in 45 .. 425, y in 50 .. 250.
  const std::vector<Case> cases = {{100, 100, 100, 100}, {10, 20, 45, 50},   {500, 300, 425, 250},
                                   {425, 250, 425, 250}, {-80, 400, 45, 250}, {600, -5, 425, 50}};
  // A new panel for each case, so no earlier correction carries over. The limits themselves are
  // allowed: (425, 250) stays, while (500, 300) is pulled back to it.
  for (const Case& c : cases) {
    auto panel = std::make_shared<Sprite>();
    // The drawn rectangle gives the otherwise empty sprite its 200 by 150 extent.
    auto face = std::make_shared<Shape>([](Painter& p) {
      p.rect(0, 0, 200, 150);
      p.fill(0xFFFFFF);
    });
    panel->addChild(face);
    panel->x = c.x;
    panel->y = c.y;
    a.cekDB_objectPos(*panel);
    EXPECT_EQ(panel->x, c.wantX) << c.x << "," << c.y;
    EXPECT_EQ(panel->y, c.wantY) << c.x << "," << c.y;
  }
}

}  // namespace
}  // namespace pq::inputtest

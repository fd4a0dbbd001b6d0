// The build toolbar: exactly one tool selected, what choosing a tool again
// does, quick destroy and its three ways out, which tools pause the game,
// the janitor's room tool, the locked expand tool, first-use research
// points, hover texts and the tutorial's hooks.
#include "build_ui_fixture.h"

namespace pq::builduitest {
namespace {

using Names = std::vector<std::string>;

TEST(BuildUiToolbar, AfterInitOnlyTheArrowIsSelectedAndTheBarSlidesIn) {
  BuildUi u;
  EXPECT_EQ(u.selected(), "arrowMouse");
  EXPECT_EQ(u.down(), Names{"arrowMouse"});
  EXPECT_FALSE(u.app().onMouseDestroy);
  EXPECT_FALSE(u.app().quickdestroyNotif->isVisible());
  for (const std::string& s : Navigator2::toolNames()) {
    EXPECT_TRUE(u.tool(s)->visible) << s;
    EXPECT_DOUBLE_EQ(u.tool(s)->y, Navigator2::toolY(s)) << s;
  }
  // The expand tool is covered until the first expansion is unlocked; the
  // tips book and shop were set up by the reset.
  EXPECT_TRUE(u.nav->cover("expand")->visible);
  EXPECT_FALSE(u.nav->cover("room")->visible);
  EXPECT_EQ(u.shop->inits, 1);
  EXPECT_DOUBLE_EQ(u.nav->x, -50);
  u.nav->opening();
  u.frames(15);
  EXPECT_DOUBLE_EQ(u.nav->x, 0);
}

TEST(BuildUiToolbar, ChoosingTheSelectedToolAgain) {
  struct Case {
    std::string tool;
    Names soundsOnSecond;
    std::string after;
  };
  const std::vector<Case> cases = {
      {"room", {"click3"}, "arrowMouse"},     {"facility", {"click3"}, "arrowMouse"},
      {"scenery", {"click3"}, "arrowMouse"},  {"tile", {"click3"}, "arrowMouse"},
      {"tips", {"click3"}, "arrowMouse"},     {"extra", {}, "arrowMouse"},
      {"dragMouse", {}, "dragMouse"},         {"arrowMouse", {}, "arrowMouse"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tool);
    BuildUi u;
    if (c.tool != "arrowMouse") u.click(c.tool);
    EXPECT_EQ(u.selected(), c.tool);
    u.sounds().clear();
    u.click(c.tool);
    EXPECT_EQ(u.sounds(), c.soundsOnSecond);
    EXPECT_EQ(u.selected(), c.after);
    EXPECT_EQ(u.down(), Names{c.after});
  }
  // A menu chosen again closes; the drag tool stays until another is chosen,
  // and V then returns to the arrow with its sound.
  BuildUi u;
  u.click("room");
  u.frames(15);
  EXPECT_TRUE(u.nav->dialog_room->visible);
  u.click("room");
  u.frames(8);
  EXPECT_FALSE(u.nav->dialog_room->visible);
  u.click("dragMouse");
  EXPECT_TRUE(u.app().onMouseDrag);
  u.nav->_selectOnDefault();
  EXPECT_EQ(u.selected(), "dragMouse");
  u.sounds().clear();
  u.nav->selectNavigatorShortcut("arrowMouse");
  EXPECT_EQ(u.selected(), "arrowMouse");
  EXPECT_EQ(u.sounds(), Names{"click3"});
  EXPECT_FALSE(u.app().onMouseDrag);
}

TEST(BuildUiToolbar, QuickDestroyAndItsThreeWaysOut) {
  struct Case {
    std::string how;
    std::string after;
    bool gridAfter;
  };
  const std::vector<Case> cases = {
      {"destroy", "arrowMouse", false},
      {"room", "room", false},
      {"janitorRoom", "janitorRoom", true},  // its placement shows the grid itself
      {"Esc", "arrowMouse", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    BuildUi u;
    u.app().DB_object1->setVisible(true);
    u.click("destroy");
    EXPECT_EQ(u.sounds(), Names{"click2"});
    EXPECT_EQ(u.selected(), "destroy");
    EXPECT_TRUE(u.app().onMouseDestroy);
    EXPECT_TRUE(u.app().quickdestroyNotif->isVisible());
    EXPECT_TRUE(u.app().autoPaused);
    EXPECT_TRUE(u.gridShown());
    EXPECT_FALSE(u.app().DB_object1->isVisible());  // the panel was closed
    if (c.how == "Esc")
      u.nav->removeOnMouseDestroy();
    else
      u.click(c.how);
    EXPECT_EQ(u.selected(), c.after);
    EXPECT_EQ(u.down(), Names{c.after});
    EXPECT_FALSE(u.app().onMouseDestroy);
    EXPECT_FALSE(u.app().quickdestroyNotif->isVisible());
    EXPECT_EQ(u.gridShown(), c.gridAfter);
  }
}

TEST(BuildUiToolbar, WhichToolsPauseTheGame) {
  struct Case {
    std::string tool;
    bool panelOpen;
    bool pausedAfter;
  };
  const std::vector<Case> cases = {
      {"destroy", false, true},   {"dragMouse", true, true},  {"dragMouse", false, false},
      {"room", true, false},      {"tile", true, false},      {"tips", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tool + (c.panelOpen ? " over a panel" : ""));
    BuildUi u;
    if (c.panelOpen) {
      u.app().CallAutoPaused();
      u.app().DB_object3->setVisible(true);
    }
    u.click(c.tool);
    EXPECT_EQ(u.app().autoPaused, c.pausedAfter);
  }
  // Back to the arrow from the drag tool while a panel is open keeps the pause.
  BuildUi u;
  u.click("dragMouse");
  u.app().CallAutoPaused();
  u.app().DB_object4->setVisible(true);
  u.click("arrowMouse");
  EXPECT_TRUE(u.app().autoPaused);
  EXPECT_EQ(u.selected(), "arrowMouse");
}

TEST(BuildUiToolbar, JanitorRoomToolPlacesWithoutAMoneyTestAndGivesWayToTheNextTool) {
  BuildUi u(0);
  u.click("janitorRoom");
  EXPECT_TRUE(u.placing());
  EXPECT_EQ(u.app().tempObject->sub, "JanitorRoom");
  EXPECT_EQ(u.app().tempObject->price, 300u);
  EXPECT_EQ(u.selected(), "janitorRoom");
  EXPECT_EQ(u.down(), Names{"janitorRoom"});
  EXPECT_TRUE(u.bannerTexts().empty());
  EXPECT_TRUE(u.app().propertyD->isVisible());
  // Choosing another tool ends the placement; only that tool shows selected.
  u.click("scenery");
  EXPECT_FALSE(u.placing());
  EXPECT_EQ(u.selected(), "scenery");
  EXPECT_EQ(u.down(), Names{"scenery"});
  // Ending the placement itself shows the arrow again.
  u.click("janitorRoom");
  u.app().CancelOrDoneTempObject();
  EXPECT_EQ(u.selected(), "arrowMouse");
  EXPECT_EQ(u.down(), Names{"arrowMouse"});
}

TEST(BuildUiToolbar, ExpandToolWaitsForItsUnlock) {
  BuildUi u;
  u.hover("expand");
  EXPECT_EQ(u.tip->text, "Expand the Resort (LOCKED): Need <font color = '#FF0000'>'5 Resort's Stars'");
  u.click("expand");
  EXPECT_EQ(u.selected(), "arrowMouse");
  EXPECT_EQ(u.expand->opens, 0);
  EXPECT_TRUE(u.sounds().empty());

  u.app().game.slot("UNLOCKED").set("Expand1", true);
  u.nav->tampilkanNewIcon("Expand", "Expand1");
  EXPECT_FALSE(u.nav->cover("expand")->visible);
  EXPECT_TRUE(u.nav->badge("Expand")->visible);
  EXPECT_EQ(u.expand->unlocked, Names{"Expand1"});
  u.hover("expand");
  EXPECT_EQ(u.tip->text, "Expand the Resort");
  u.click("expand");
  EXPECT_EQ(u.selected(), "expand");
  EXPECT_EQ(u.expand->opens, 1);
  EXPECT_FALSE(u.nav->badge("Expand")->visible);
  EXPECT_FALSE(u.app().game["UNLOCKED_new"]["Expand"].flag());
  EXPECT_EQ(u.sounds(), Names{"pause"});
  // Leaving it closes the dialog the way that also resumes the game.
  u.click("room");
  EXPECT_EQ(u.expand->autoClosings, 1);
}

TEST(BuildUiToolbar, FirstUseOfTipsAndShopGivesOneResearchPointEach) {
  BuildUi u;
  for (int i = 0; i < 2; ++i) {
    u.click("tips");
    u.click("extra");
  }
  const Value& khusus = u.app().game["RP_khusus"];
  EXPECT_EQ(khusus["click_tips"].num(), 1);
  EXPECT_EQ(khusus["click_extraUpgrade"].num(), 1);
  EXPECT_EQ(u.app().game["totalRP"]["Khusus"].num(), 2);
  EXPECT_EQ(u.g.progress->rpGains, (std::vector<uint32_t>{1, 1}));
  // The shop is not closed by leaving its tool; the tips book is.
  EXPECT_EQ(u.shop->closings, 0);
  EXPECT_GE(u.tips->closings, 1);
}

TEST(BuildUiToolbar, HoverTexts) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"tips", "Show tips"},
      {"arrowMouse", "Select arrow  (Shortcut 'V')"},
      {"dragMouse", "Drag screen with mouse (Shortcut 'H')"},
      {"room", "Build Room"},
      {"facility", "Build Facility"},
      {"scenery", "Create Plant"},
      {"tile", "Create Tile"},
      {"janitorRoom", "Create Janitor's Room ($300)"},
      {"destroy", "Quick Destroy"},
      {"extra", "Resort Upgrade"},
  };
  BuildUi u;
  for (const auto& [tool, text] : cases) {
    u.hover(tool);
    EXPECT_EQ(u.tip->text, text) << tool;
  }
  u.nav->overNavigator2("bg");
  EXPECT_FALSE(u.tip->isVisible());
  u.nav->overNavigator2("new_Room");
  EXPECT_FALSE(u.tip->isVisible());
}

TEST(BuildUiToolbar, TutorialRevealsAndLocksTools) {
  BuildUi u;
  u.nav->introduction1();
  Names shown;
  for (const std::string& s : Navigator2::toolNames())
    if (u.tool(s)->visible) shown.push_back(s);
  EXPECT_EQ(shown, (Names{"arrowMouse", "dragMouse"}));
  EXPECT_FALSE(u.nav->dialog_tile->button("TILE_5")->mouseEnabled);
  EXPECT_DOUBLE_EQ(u.nav->dialog_tile->button("TILE_13")->alpha, 0.75);
  EXPECT_TRUE(u.nav->dialog_tile->button("TILE_4")->mouseEnabled);

  // A locked tool takes no clicks and shows no text, but H still works.
  u.nav->tempLocked("dragMouse");
  EXPECT_TRUE(u.nav->cover("dragMouse")->visible);
  u.click("dragMouse");
  EXPECT_EQ(u.selected(), "arrowMouse");
  u.hover("dragMouse");
  EXPECT_FALSE(u.tip->isVisible());
  u.nav->selectNavigatorShortcut("dragMouse");
  EXPECT_EQ(u.selected(), "dragMouse");

  u.nav->openIntroduction("room");
  EXPECT_TRUE(u.tool("room")->visible);
  u.nav->openIntroduction_all();
  for (const std::string& s : Navigator2::toolNames()) {
    EXPECT_TRUE(u.tool(s)->visible) << s;
    EXPECT_TRUE(u.tool(s)->mouseEnabled) << s;
  }
  EXPECT_TRUE(u.nav->cover("expand")->visible);
  EXPECT_FALSE(u.nav->cover("dragMouse")->visible);
  EXPECT_TRUE(u.nav->dialog_tile->button("TILE_5")->mouseEnabled);
}

}  // namespace
}  // namespace pq::builduitest

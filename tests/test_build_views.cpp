// The hide-buildings view, the build view (grid and transparency) and the
// pointer tools with their cursors.
#include "build_fixture.h"
#include "pack/instance/mouse1.h"
#include "platform/stage.h"

namespace pq::buildtest {
namespace {

class BuildViews : public ::testing::Test {
 protected:
  void SetUp() override {
    b = std::make_unique<BuildGame>(folder.path());
    m = &b->start(0);
    cottage = std::dynamic_pointer_cast<AlphaBooth>(m->creatingBooth("Cottage", 20, 13));
    ASSERT_TRUE(cottage);
    cottage->alphaCalls = 0;
  }
  Application& app() { return b->app(); }

  apptest::TempFolder folder;
  std::unique_ptr<BuildGame> b;
  MapContainer* m = nullptr;
  std::shared_ptr<AlphaBooth> cottage;
};

TEST_F(BuildViews, HideBuildingsToggleBannerEveryTimeResearchPointOnce) {
  Application& a = app();
  b->g.sounds->ids.clear();
  for (int i = 0; i < 2; ++i) {
    a.ClickHideObject();
    EXPECT_TRUE(a.onGeneralAlpha);
    EXPECT_TRUE(cottage->hidden);
    a.ClickHideObject();
    EXPECT_FALSE(a.onGeneralAlpha);
    EXPECT_FALSE(cottage->hidden);
  }
  EXPECT_EQ(b->notes().banners, (std::vector<std::string>{"100", "100"}));
  EXPECT_EQ(b->g.sounds->ids, (std::vector<std::string>{"click1", "click3", "click1", "click3"}));
  EXPECT_EQ(a.game["RP_khusus"]["click_hideBuildings"].num(), 1);
  EXPECT_EQ(b->g.progress->rpGains, std::vector<uint32_t>{1});
}

TEST_F(BuildViews, BuildViewShowsTheGridAndNeverUndoesHiddenBuildings) {
  Application& a = app();
  // Placing: grid and transparency on, then off.
  b->pick("TILE_5");
  EXPECT_TRUE(m->gridCanvas->visible);
  EXPECT_TRUE(cottage->hidden);
  a.CancelOrDoneTempObject();
  EXPECT_FALSE(m->gridCanvas->visible);
  EXPECT_FALSE(cottage->hidden);

  // With the view on, the destroy tool shows the grid and leaves the
  // buildings as they are.
  a.ClickHideObject();
  int calls = cottage->alphaCalls;
  a.ChangeCursor("destroy");
  a.ShowGridAndAlpha(true);
  EXPECT_TRUE(m->gridCanvas->visible);
  a.ShowGridAndAlpha(false);
  EXPECT_FALSE(m->gridCanvas->visible);
  a.ChangeCursor("none");
  EXPECT_EQ(cottage->alphaCalls, calls);
  EXPECT_TRUE(cottage->hidden);
  a.ClickHideObject();
  EXPECT_FALSE(cottage->hidden);

  // Q during a placement: the buildings stay hidden when it ends.
  b->pick("TILE_5");
  a.ClickHideObject();
  EXPECT_TRUE(cottage->hidden);
  a.CancelOrDoneTempObject();
  EXPECT_TRUE(cottage->hidden);
  EXPECT_FALSE(m->gridCanvas->visible);
  a.ClickHideObject();
  EXPECT_FALSE(cottage->hidden);
  EXPECT_FALSE(a.onAlphaTransparant);
}

TEST_F(BuildViews, ToolModesAndCursors) {
  Stage stage;
  Application& a = app();
  a.setFrameStage(&stage);
  auto* cursor = dynamic_cast<Mouse1*>(a.mouseCursor.get());
  ASSERT_TRUE(cursor);
  EXPECT_FALSE(cursor->visible);
  struct Case {
    const char* mode;
    bool destroy, drag, custom;
    int frame;
  };
  for (const Case& c : {Case{"destroy", true, false, true, 2}, Case{"drag", false, true, true, 1},
                        Case{"none", false, false, false, 3}, Case{"drag", false, true, true, 1}}) {
    SCOPED_TRACE(c.mode);
    a.ChangeCursor(c.mode);
    EXPECT_EQ(a.onMouseDestroy, c.destroy);
    EXPECT_EQ(a.onMouseDrag, c.drag);
    EXPECT_EQ(a.quickdestroyNotif->isVisible(), c.destroy);
    EXPECT_EQ(stage.cursorVisible, !c.custom);
    EXPECT_EQ(cursor->visible, c.custom);
    EXPECT_EQ(cursor->currentFrame(), c.frame);
  }
  // The drag tool: the hand over the map, the arrow over the bars.
  a.show_mouse(false);
  EXPECT_TRUE(cursor->visible);
  EXPECT_FALSE(stage.cursorVisible);
  a.show_mouse();
  EXPECT_FALSE(cursor->visible);
  EXPECT_TRUE(stage.cursorVisible);
  EXPECT_EQ(cursor->jenis, "drag");  // the arrow leaves the mode alone
  a.show_mouse(false);
  EXPECT_TRUE(cursor->visible);
  // The same mode twice leaves the clip as it is.
  cursor->gotoAndStop(2);
  a.ChangeCursor("drag");
  EXPECT_EQ(cursor->currentFrame(), 2);
  // The arrow tool over the map: the system arrow.
  a.ChangeCursor("none");
  a.show_mouse(false);
  EXPECT_FALSE(cursor->visible);
  EXPECT_TRUE(stage.cursorVisible);
  // Over a report: the hand, both tools left off.
  a.show_mouse(false, false, true);
  EXPECT_TRUE(cursor->visible);
  EXPECT_EQ(cursor->jenis, "drag");
  EXPECT_FALSE(a.onMouseDrag);
  a.setFrameStage(nullptr);
}

}  // namespace
}  // namespace pq::buildtest

// One whole build session, scripted through the real build toolbar, its
// menus and the property card: a new resort, a paving path laid by dragging
// from the pre-laid path, three palms planted on grass, the player stops,
// "Updating Path" shows while the card slides out, one recompute runs, and
// the game runs again, the money down by exactly the prices.
#include "build_fixture.h"
#include "platform/tween.h"
#include "screens/hud/navigator2.h"

namespace pq::buildtest {
namespace {

class Session {
 public:
  explicit Session(const std::string& folder) : b(folder) {}
  // Opens a build menu with its tool and clicks one of its entries.
  void choose(const std::string& tool, const std::string& menu, const std::string& entry) {
    nav->selectNavigator(nav->tool(tool));
    clickEntry(*nav, menu, entry);
  }
  // A frame of the game with its tweens (the card slides on them).
  void frame() {
    b.frame();
    tweens().step();
  }
  BuildGame b;
  std::shared_ptr<Navigator2> nav;
};

TEST(BuildSession, NewResortPavingAndPalmsThenUpdatingPathThenTheGameRuns) {
  apptest::TempFolder folder;
  Session s(folder.path());
  BuildGame& b = s.b;
  Application& a = b.app();
  installBuildUi(a);
  a.waitLayar = b.wait;
  a.notifications = b.g.h->notes;
  s.nav = std::dynamic_pointer_cast<Navigator2>(a.navigator2);
  ASSERT_TRUE(s.nav);
  CountingMap& m = b.play();
  s.nav->init(a);
  const int32_t before = a.money;
  ASSERT_FALSE(a.onPaused);

  // Paving from the end of the pre-laid path at (15, 20), down to (21, 20).
  s.choose("tile", "dialog_tile", "btn_TILE_1");
  ASSERT_TRUE(a.tempObject->ada);
  EXPECT_TRUE(a.onPaused);
  b.clickAt(16, 20);
  for (int x = 17; x <= 21; ++x) {
    b.move(x, 20, true);
    s.frame();
  }
  b.move(21, 20, true);
  // Grass for the palms, from the same menu.
  s.choose("tile", "dialog_tile", "btn_TILE_5");
  EXPECT_EQ(a.tempObject->sub, "5");
  for (int x = 17; x <= 19; ++x) {
    b.clickAt(x, 23);
    s.frame();
  }
  s.choose("scenery", "dialog_scenery", "btn_PLANT_7");
  EXPECT_EQ(a.tempObject->sub, "7");
  for (int x = 17; x <= 19; ++x) {
    b.clickAt(x, 23);
    s.frame();
  }
  EXPECT_EQ(m.recomputes, 0);
  EXPECT_TRUE(a.onPaused);

  // Stop (Esc): the wait screen is up while the card slides out.
  a.CancelOrDoneTempObject();
  EXPECT_TRUE(b.wait->isVisible());
  ASSERT_FALSE(b.wait->texts.empty());
  EXPECT_EQ(b.wait->texts.back(), "Updating Path");
  EXPECT_TRUE(a.onPaused);
  int waited = 0;
  while (m.recomputes == 0 && waited < 60) {
    EXPECT_TRUE(a.onPaused);
    s.frame();
    ++waited;
  }
  EXPECT_EQ(m.recomputes, 1);
  EXPECT_GT(waited, 1);  // not before the card has gone
  EXPECT_FALSE(b.wait->isVisible());
  EXPECT_FALSE(a.onPaused);
  EXPECT_FALSE(a.autoPaused);

  // The game runs, and walkers have their way along the new path.
  const uint32_t counter = a.counter;
  for (int i = 0; i < 90; ++i) s.frame();
  EXPECT_GT(a.counter, counter);
  EXPECT_GT(b.arrivals->walkIns, 0);
  EXPECT_EQ(m.recomputes, 1);
  EXPECT_TRUE(m.map.tile(21, 20)->step(0, 9, 20));

  // Six paving tiles, three grass tiles and three palms, nothing else.
  const int paving = 25, grass = 35, palm = serbi().dataOb["Scenery"]["PLANT_7"]["price"].i();
  EXPECT_EQ(a.money, before - 6 * paving - 3 * grass - 3 * palm);
  EXPECT_EQ(a.game["tiles"].size(), 9u);
  EXPECT_EQ(a.game["objects"]["Scenery"].size(), 3u);
  for (int x = 17; x <= 19; ++x) EXPECT_TRUE(m.map.tile(x, 23)->planted) << x;
  EXPECT_TRUE(b.notes().banners.empty());
}

}  // namespace
}  // namespace pq::buildtest

// The one affordability test and the build menus' use of it: a failed test
// shows "NOT ENOUGH MONEY", charges nothing and starts no placement.
#include "build_fixture.h"
#include "pack/instance/notif.h"
#include "screens/hud/navigator2.h"

namespace pq::buildtest {
namespace {

TEST(BuildMoney, CheckMoneyPassesAtTheAmountAndFailsBelowIt) {
  struct Case {
    int32_t money;
    const char* kind;
    double amount;
    const char* key;
    bool ok;
  };
  const Case cases[] = {
      {34, "Tile", 0, "TILE_5", false},  // grass: catalogue price 35
      {35, "Tile", 0, "TILE_5", true},
      {24, "Tile", 25, "TILE_1", false},  // the placing click passes the price
      {25, "Tile", 25, "TILE_1", true},
      {0, "Tile", 0, "TILE_83", true},  // asphalt costs nothing
      {71, "Scenery", 72, "PLANT_7", false},
      {72, "Scenery", 72, "PLANT_7", true},
      {-500, "Cottage", 0, "", true},  // a building kind alone always passes
      {-500, "Scenery", 0, "PLANT_7", true},
      {999, "", 1000, "", false},  // an upgrade or a hire: the price alone
      {1000, "", 1000, "", true},
  };
  apptest::TempFolder folder;
  BuildGame b(folder.path());
  Application& a = b.app();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " " + c.key + " at " + std::to_string(c.money));
    b.notes().banners.clear();
    a.setMoney(c.money);
    EXPECT_EQ(a.CheckMoney(c.kind, c.amount, c.key), c.ok);
    EXPECT_EQ(a.money, c.money);  // never charged here
    EXPECT_EQ(b.notes().banners, c.ok ? std::vector<std::string>{} : std::vector<std::string>{"1"});
  }
  // Every failing click stacks one more banner.
  b.notes().banners.clear();
  a.setMoney(0);
  for (int i = 0; i < 3; ++i) a.CheckMoney("Tile", 0, "TILE_1");
  EXPECT_EQ(b.notes().banners.size(), 3u);
  // A tile kind nobody can buy is refused without a money banner.
  b.notes().banners.clear();
  a.setMoney(100000);
  EXPECT_FALSE(a.CheckMoney("Tile", 0, "TILE_404"));
  EXPECT_TRUE(b.notes().banners.empty());
}

TEST(BuildMoney, MenuClickWithTooLittleMoneyShowsTheBannerAndStartsNothing) {
  apptest::TempFolder folder;
  BuildGame b(folder.path());
  b.start(0);
  Application& a = b.app();
  installBuildUi(a);
  auto nav = std::dynamic_pointer_cast<Navigator2>(a.navigator2);
  ASSERT_TRUE(nav);
  nav->init(a);
  auto* queue = dynamic_cast<BannerQueue*>(a.notifications.get());
  ASSERT_TRUE(queue);
  b.g.sounds->ids.clear();

  a.setMoney(34);
  clickEntry(*nav, "dialog_tile", "btn_TILE_5");
  ASSERT_EQ(queue->banners().size(), 1u);
  EXPECT_EQ(queue->banners()[0]->jenis, 1u);
  EXPECT_EQ(Notif::textOf(1, "", ""), "NOT ENOUGH MONEY");
  EXPECT_FALSE(a.tempObject->ada);
  EXPECT_FALSE(a.onPaused);
  EXPECT_FALSE(a.propertyD->isVisible());
  EXPECT_EQ(a.money, 34);
  EXPECT_EQ(std::count(b.g.sounds->ids.begin(), b.g.sounds->ids.end(), "click2"), 0);

  a.setMoney(35);
  clickEntry(*nav, "dialog_tile", "btn_TILE_5");
  EXPECT_EQ(queue->banners().size(), 1u);
  EXPECT_TRUE(a.tempObject->ada);
  EXPECT_EQ(a.tempObject->jenis, "Tile");
  EXPECT_EQ(a.tempObject->sub, "5");
  EXPECT_TRUE(a.autoPaused);
  EXPECT_EQ(a.money, 35);  // picking a kind costs nothing
}

}  // namespace
}  // namespace pq::buildtest

// A player's session on the stage with the game's own art: lays a path and
// plants, pans with the keys and by dragging, selects and destroys a tile
// and a plant, switches speeds, and (given the money) expands the land
// twice. Pictures of the stage and of the whole map at each level are saved
// beside the test program.
#include <filesystem>

#include "map_input_fixture.h"
#include "platform/runtime.h"

namespace pq::inputtest {
namespace {

std::string besideTheProgram(const std::string& file) {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? file : (exe.parent_path() / file).string();
}

// The whole map sprite, its playable square in the middle.
bool snapMap(MapContainer& m, const std::string& path) {
  BitmapData pic(2000, 1050, 0xFF202830, 0.6);
  Matrix at;
  at.tx = 1000;
  at.ty = 1050 + (m.ROWS - 37) * 12;
  pic.drawObject(m, at);
  return pic.savePng(path);
}

TEST(MapInputPlay, APlayerPansSelectsDestroysSwitchesSpeedAndExpandsTwice) {
  InputGame t(true);
  MapContainer& m = t.start(0);
  Application& a = t.app();
  a.adaPathBaru = false;
  const Value& ob = serbi().dataOb;

  // A paving path off the entrance and two plants, laid with the pointer.
  a.CreateTemporary("Tile", ob["Tile"]["TILE_2"], "2");
  for (Point c : {Point{16, 20}, Point{17, 20}, Point{18, 20}, Point{18, 19}, Point{18, 18}}) t.click(c);
  t.keyDown(KEY_ESCAPE);
  a.CreateTemporary("Tile", ob["Tile"]["TILE_6"], "6");
  t.click({20, 18});
  t.keyDown(KEY_ESCAPE);
  a.CreateTemporary("Scenery", ob["Scenery"]["PLANT_1"], "1");
  t.click({20, 18});
  t.click({16, 17});
  t.keyDown(KEY_ESCAPE);
  t.step(3);
  ASSERT_EQ(m.map.tile(18, 18)->jenis, 2u);
  ASSERT_EQ(m.plants.count(cellKey(16, 17)), 1u);
  ASSERT_FALSE(a.autoPaused);
  EXPECT_TRUE(renderStageToPng(t.stage, besideTheProgram("map_input_play_level0.png")));
  EXPECT_TRUE(snapMap(m, besideTheProgram("map_input_play_level0_map.png")));

  // Keys pan the map, walkers wait, the clock runs on.
  double x0 = m.x, y0 = m.y;
  t.queueKey(KEY_RIGHT);
  t.queueKey('S');
  t.step(12);
  EXPECT_TRUE(a.pausedAnimation);
  t.queueKey(KEY_RIGHT, false);
  t.queueKey('S', false);
  t.step(30);
  EXPECT_LT(m.x, x0);
  EXPECT_LT(m.y, y0);
  EXPECT_FALSE(a.pausedAnimation);

  // The drag tool pans by dragging; the arrow tool selects again.
  t.keyDown('H');
  ASSERT_TRUE(a.onMouseDrag);
  double x1 = m.x, y1 = m.y;
  Point p = t.at({18, 20});
  t.input(RawInput::MouseDown, p);
  t.step();
  for (int i = 1; i <= 5; ++i) {
    t.input(RawInput::MouseMove, {p.x + 12 * i, p.y + 6 * i});
    t.step();
  }
  t.input(RawInput::MouseUp, {p.x + 60, p.y + 30});
  t.step();
  EXPECT_EQ(m.x, x1 + 60);
  EXPECT_EQ(m.y, y1 + 30);
  t.keyDown('V');
  ASSERT_FALSE(a.onMouseDrag);

  // Select the tile, then the plant on the grass, then nothing.
  t.click({18, 18});
  EXPECT_EQ(t.panel(2).ob, m.map.tile(18, 18));
  t.click({20, 18});
  EXPECT_EQ(t.panel(2).ob, m.plants.at(cellKey(20, 18)).get());
  EXPECT_TRUE(m.selectD->visible);
  t.click({22, 24});
  EXPECT_FALSE(t.panel(2).isVisible());
  EXPECT_FALSE(m.selectD->visible);
  EXPECT_FALSE(a.autoPaused);

  // Destroy the plant and a tile, then leave the tool.
  t.toolbar->destroyTool();
  t.click({20, 18});
  t.click({18, 18});
  t.keyDown(KEY_ESCAPE);
  t.step(2);
  EXPECT_EQ(m.plants.count(cellKey(20, 18)), 0u);
  EXPECT_EQ(m.map.tile(18, 18)->jenis, 80u);
  EXPECT_EQ(a.game["RP_khusus"]["destroy_scenery"].num(), 1);
  EXPECT_EQ(a.game["RP_khusus"]["destroy_tile_walkable"].num(), 1);
  EXPECT_FALSE(a.autoPaused);
  EXPECT_FALSE(a.adaPathBaru);

  // Speeds 1, 2 and 3 step the clock by 1, 3 and 5.
  for (uint32_t s : {2u, 3u, 1u}) {
    a.SettingSpeed(s);
    uint32_t before = a.counter;
    t.step(30);
    EXPECT_EQ(a.counter - before, 30 * a.speed_effect);
  }

  // Two expansions, bought with money given here.
  a.setMoney(150000);
  for (int level : {1, 2}) {
    a.expandD->opened();
    a.acceptPurchaseExpand();
    t.step(61);
    EXPECT_EQ(a.game["EXPAND"].i(), level);
    EXPECT_FALSE(t.wait->isVisible());
    EXPECT_FALSE(a.autoPaused);
    // The camera reaches the new far corner.
    t.queueKey(KEY_RIGHT);
    t.queueKey(KEY_UP);
    t.step(150);
    t.queueKey(KEY_RIGHT, false);
    t.queueKey(KEY_UP, false);
    t.step(30);
    EXPECT_EQ(m.x, m.boundHorz.y);
    EXPECT_EQ(m.y, m.boundVert.y);
    std::string n = std::to_string(level);
    EXPECT_TRUE(renderStageToPng(t.stage, besideTheProgram("map_input_play_level" + n + ".png"), 2));
    EXPECT_TRUE(snapMap(m, besideTheProgram("map_input_play_level" + n + "_map.png")));
  }
  EXPECT_EQ(a.money, 150000 - 20000 - 125000);
}

}  // namespace
}  // namespace pq::inputtest

// A new level-0 resort drawn with the game's own art, saved as PNG pictures
// beside the test program: the whole map, and the land close up.
#include <unistd.h>

#include "map_fixture.h"
#include "test_files.h"

namespace pq::maptest {
namespace {

TEST(MapScreenshot, NewLevelZeroMapWithItsArt) {
  apptest::TempFolder folder;
  MapGame g(folder.path());
  useMapArt();
  Application::cacheBuilder = buildMapFrameCaches;
  // The game object builds its caches when it is made.
  g.h = std::make_unique<apptest::Harness>(folder.path());
  useMapContainer(*g.h->app);
  MapContainer& m = g.start(0);
  ASSERT_GE(g.app().RenderTile.size(), 28u);
  ASSERT_GE(g.app().RenderPlant.size(), 19u);
  // A few of the player's tiles and plants beside the default ones.
  for (int x = 16; x <= 18; ++x) m.addNewTile(x, 21, 2);
  m.addNewTile(18, 22, 6);
  m.creatingPlant(18, 22, 3);
  m.creatingPlant(20, 16, 8);

  // The sand, the terrain and the decals are on the map.
  EXPECT_GT(m.sandFill->numChildren(), 0);
  uint32_t road = m.tileCanvas->data->getPixel32(m.drawingPoint(4, 20).x + 24, m.drawingPoint(4, 20).y + 13);
  uint32_t sand = m.tileCanvas->data->getPixel32(m.drawingPoint(20, 15).x + 24, m.drawingPoint(20, 15).y + 13);
  EXPECT_EQ(road >> 24, 0xFFu);
  EXPECT_EQ(sand >> 24, 0xFFu);
  EXPECT_NE(road, sand);

  // The whole playable square, and the land close up at the window's scale.
  EXPECT_TRUE(testfiles::saveCloseUp(m, 0, -450, 1840, 940, 1, "map_new_level0.png"));
  EXPECT_TRUE(testfiles::saveCloseUp(m, 24, -420, 640, 420, 2, "map_new_level0_land.png"));
}

}  // namespace
}  // namespace pq::maptest

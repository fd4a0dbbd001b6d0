// Clicks with the destroy tool: a plant and a tile go at once (with the
// research points of the first destroy of each sort), a tile with trash on
// it stays with "Can't destroy !", a building asks for confirmation and an
// agent is left alone.
#include <algorithm>

#include "map_input_fixture.h"

namespace pq::inputtest {
namespace {

class MapDestroy : public ::testing::Test {
 protected:
  void SetUp() override {
    m = &t.start(0);
    m->addNewTile(18, 16, 2);     // paving, walkable
    m->addNewTile(18, 17, 2);
    m->addNewTile(19, 18, 5);     // grass
    m->creatingPlant(23, 20, 2);  // on sand
    m->creatingPlant(24, 20, 2);
    a().adaPathBaru = false;
    t.toolbar->destroyTool();
    t.sounds().clear();
  }
  Application& a() { return t.app(); }
  double rp(const char* flag) { return a().game["RP_khusus"][flag].num(); }
  double khusus() { return a().game["totalRP"]["Khusus"].num(); }

  InputGame t;
  MapContainer* m = nullptr;
};

TEST_F(MapDestroy, APlantGoesAtOnceAndTheFirstOneGivesAPoint) {
  ASSERT_TRUE(a().onMouseDestroy);
  size_t plants = a().game["objects"]["Scenery"].size();
  t.click({23, 20});
  EXPECT_EQ(m->plants.count(cellKey(23, 20)), 0u);
  EXPECT_EQ(a().game["objects"]["Scenery"].size(), plants - 1);
  EXPECT_EQ(a().focusing, nullptr);
  EXPECT_EQ(t.sounds(), std::vector<std::string>{"destroy2"});
  EXPECT_EQ(rp("destroy_scenery"), 1);
  EXPECT_EQ(khusus(), 1);
  EXPECT_FALSE(t.panel(2).isVisible());  // no panel with the destroy tool
  t.click({24, 20});
  EXPECT_EQ(m->plants.count(cellKey(24, 20)), 0u);
  EXPECT_EQ(khusus(), 1);
  // The cell can be hovered again and holds nothing.
  t.hover({24, 20});
  EXPECT_EQ(a().mousingFrame, "true");
}

TEST_F(MapDestroy, TilesGoWithOnePointPerSortOfTile) {
  struct Case {
    Point cell;
    double walkable, unwalkable, khusus;
  };
  const std::vector<Case> cases = {
      {{18, 16}, 1, 0, 1},  // the first walkable tile
      {{18, 17}, 1, 0, 1},  // a second: no more
      {{19, 18}, 1, 1, 2},  // the first grass tile
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(cellKey(int(c.cell.x), int(c.cell.y)));
    t.sounds().clear();
    t.click(c.cell);
    Tile* tile = m->map.tile(c.cell);
    EXPECT_EQ(tile->jenis, 80u);  // sand again
    EXPECT_FALSE(m->map.areaAt(c.cell)->isi);
    EXPECT_EQ(t.sounds(), std::vector<std::string>{"pop1"});
    EXPECT_EQ(rp("destroy_tile_walkable"), c.walkable);
    EXPECT_EQ(rp("destroy_tile_unwalkable"), c.unwalkable);
    EXPECT_EQ(khusus(), c.khusus);
  }
  EXPECT_EQ(a().game["tiles"].size(), 0u);
  // Destroying only marks the tables stale; leaving the tool runs the
  // recompute behind the wait screen on the next paused frame, then resumes.
  EXPECT_TRUE(a().adaPathBaru);
  EXPECT_TRUE(a().autoPaused);
  t.keyDown(KEY_ESCAPE);
  EXPECT_FALSE(a().onMouseDestroy);
  EXPECT_EQ(t.wait->texts.back(), "Updating Path");
  EXPECT_FALSE(a().adaPathBaru);
  EXPECT_FALSE(a().lemparPath);
  EXPECT_FALSE(t.wait->isVisible());
  EXPECT_FALSE(a().autoPaused);
}

TEST_F(MapDestroy, ATileWithTrashStaysAndSaysSo) {
  m->createSampah(18, 16);
  ASSERT_TRUE(m->map.tile(18, 16)->adaSampah);
  t.click({18, 16});
  EXPECT_EQ(m->map.tile(18, 16)->jenis, 2u);
  EXPECT_EQ(t.banners(), std::vector<std::string>{"6"});
  EXPECT_EQ(rp("destroy_tile_walkable"), 0);
  EXPECT_EQ(a().focusing, m->map.tile(18, 16));
}

TEST_F(MapDestroy, ABuildingAsksForConfirmationAndAnAgentIsLeftAlone) {
  MapBooth* cottage = t.booth("Cottage", 22, 14);
  auto g = t.guest({8, 20});
  t.click({8, 20});
  EXPECT_EQ(a().focusing, g.get());
  EXPECT_FALSE(t.confirm->isVisible());
  EXPECT_TRUE(t.sounds().empty());
  t.click({21, 14});
  EXPECT_TRUE(t.confirm->isVisible());
  EXPECT_EQ(t.confirm->ob, cottage);
  EXPECT_EQ(a().focusing, nullptr);
  EXPECT_EQ(t.sounds(), std::vector<std::string>{"glick"});
  // A second destroy click closes the open confirmation first.
  t.click({23, 20});
  EXPECT_FALSE(t.confirm->isVisible());
  EXPECT_EQ(m->plants.count(cellKey(23, 20)), 0u);
}

}  // namespace
}  // namespace pq::inputtest

// Building drawn with the game's own art, saved as PNG pictures beside the
// test program: ghosts on the build grid in their valid and invalid looks,
// the janitor's room's work area, money texts rising, and the cursors.
#include "build_fixture.h"
#include "test_files.h"
#include "art/build_art.h"
#include "pack/instance/money_clip.h"
#include "pack/rumus.h"
#include "platform/tween.h"

namespace pq::buildtest {
namespace {

using testfiles::besideTheProgram;

class BuildScreenshot : public ::testing::Test {
 protected:
  void SetUp() override {
    tweens().killAll();
    g = std::make_unique<MapGame>(folder.path());
    useMapArt();
    Application::cacheBuilder = buildMapFrameCaches;
    g->h = std::make_unique<apptest::Harness>(folder.path());
    useMapContainer(*g->h->app);
    m = &g->start(0);
    app().endTutorial = true;
    app().initBuildTools();
  }
  void TearDown() override { tweens().killAll(); }
  Application& app() { return g->app(); }
  void point(int x, int y) {
    app().mouseTile = {double(x), double(y)};
    app().CheckTempObjectVal(app().MapSprite.get());
  }
  // The game object drawn at four times the stage scale around a map cell.
  bool snap(int x, int y, const std::string& file) {
    Point c = app().MapSprite->localToGlobal(rumus::findTileCoord_point({double(x), double(y)}, 24, true));
    return testfiles::saveCloseUp(app(), c.x, c.y, 200, 140, 4, file);
  }

  apptest::TempFolder folder;
  std::unique_ptr<MapGame> g;
  MapContainer* m = nullptr;
};

TEST_F(BuildScreenshot, GhostsOnTheGridMoneyTextsAndCursors) {
  const Value& ob = serbi().dataOb;
  for (int x = 16; x <= 18; ++x) m->addNewTile(x, 20, 1);
  m->addNewTile(19, 18, 5);
  m->creatingPlant(19, 18, 7);

  app().CreateTemporary("Tile", ob["Tile"]["TILE_1"], "1");
  point(19, 20);
  ASSERT_TRUE(app().tempObject->visible);
  EXPECT_TRUE(snap(18, 19, "build_ghost_paving_valid.png"));
  point(17, 20);
  EXPECT_TRUE(snap(18, 19, "build_ghost_paving_invalid.png"));
  app().CancelOrDoneTempObject();

  app().CreateTemporary("Booth", ob["Booth"]["Lodge"], "Lodge");
  point(17, 17);
  EXPECT_TRUE(snap(17, 18, "build_ghost_lodge_valid.png"));
  point(16, 18);
  EXPECT_TRUE(snap(17, 18, "build_ghost_lodge_invalid.png"));
  app().CancelOrDoneTempObject();

  app().CreateTemporary("Booth", ob["Booth"]["JanitorRoom"], "JanitorRoom");
  point(21, 16);
  EXPECT_TRUE(snap(21, 16, "build_ghost_janitor_room.png"));
  app().CancelOrDoneTempObject();

  app().CreateTemporary("Scenery", ob["Scenery"]["PLANT_7"], "7");
  m->addNewTile(20, 17, 5);
  for (int i = 0; i < 10; ++i) tweens().step();
  app().insertMoneyClip(12, m->map.tile(18, 16)->centered);
  app().insertMoneyClip(3, m->map.tile(18, 16)->centered, true);
  app().insertMoneyClip("leaving", m->map.tile(21, 19)->centered);
  for (int i = 0; i < 8; ++i) tweens().step();
  point(20, 17);
  EXPECT_TRUE(snap(19, 17, "build_ghost_palm_and_money.png"));

  // The two cursors at four times the stage scale.
  BitmapData cursors(80, 40, 0xFF7FD8E6, 4);
  cursors.drawFrame(art::CursorClip(), 1, 20, 20);
  cursors.drawFrame(art::CursorClip(), 2, 60, 20);
  EXPECT_TRUE(cursors.savePng(besideTheProgram("build_cursors.png")));
}

}  // namespace
}  // namespace pq::buildtest

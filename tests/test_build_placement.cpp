// Placing on the map: the ghost's validity on each kind of cell, the
// placing click with its money test, drag-painting, the footprints and the
// property card.
#include "build_fixture.h"
#include "pack/rumus.h"

namespace pq::buildtest {
namespace {

class BuildPlacement : public ::testing::Test {
 protected:
  void SetUp() override {
    b = std::make_unique<BuildGame>(folder.path());
    m = &b->start(0);
  }
  Application& app() { return b->app(); }
  // Where the ghost stands on a cell: the cell's centre in game-object space.
  Point cellSpot(int x, int y) {
    Point local = rumus::findTileCoord_point({double(x), double(y)}, 24, true);
    return app().globalToLocal(app().MapSprite->localToGlobal(local));
  }
  bool onCell(int x, int y) {
    Point p = cellSpot(x, y);
    return b->ghost().x == p.x && b->ghost().y == p.y;
  }
  // The money test passes; the factory builds the ground the test needs.
  void lay(const char* kind, int x, int y) { m->CreateNewObject("Tile", kind, {double(x), double(y)}); }
  void plant(int x, int y) { m->CreateNewObject("Scenery", "7", {double(x), double(y)}); }

  apptest::TempFolder folder;
  std::unique_ptr<BuildGame> b;
  MapContainer* m = nullptr;
};

TEST_F(BuildPlacement, GhostValidityOnEachKindOfCell) {
  lay("1", 20, 16);  // paving
  lay("5", 20, 17);  // grass
  lay("5", 20, 18);  // grass with a palm on it
  plant(20, 18);
  plant(20, 19);  // a palm on bare sand
  enum Look { Valid, Invalid, OffGrid };
  struct Case {
    const char* what;
    int x, y;
    Look tile, plant;
  };
  const Case cases[] = {
      {"free sand", 20, 15, Valid, Valid},
      {"pre-laid path", 12, 20, Invalid, Invalid},
      {"lobby floor", 12, 22, Invalid, Invalid},
      {"a lobby door cell", 14, 21, Invalid, Invalid},
      {"laid paving", 20, 16, Invalid, Invalid},
      {"laid grass", 20, 17, Invalid, Valid},
      {"planted grass", 20, 18, Invalid, Invalid},
      {"planted sand", 20, 19, Invalid, Invalid},
      {"sidewalk, not land", 8, 15, OffGrid, OffGrid},
      {"fence row, not land", 10, 15, OffGrid, OffGrid},
      {"past the playable rows", 40, 15, OffGrid, OffGrid},
  };
  for (const char* kind : {"TILE_1", "PLANT_7"}) {
    b->pick(kind);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(kind) + " on " + c.what);
      Look want = kind[0] == 'T' ? c.tile : c.plant;
      b->move(c.x, c.y);
      EXPECT_EQ(b->ghost().truePos, want == Valid);
      EXPECT_EQ(onCell(c.x, c.y), want != OffGrid);
      EXPECT_EQ(b->ghost().ground->currentFrameLabel(), want == Valid ? "true" : "false");
    }
    // Off the map the ghost follows the pointer and is never valid.
    b->move(-1, -1);
    EXPECT_FALSE(b->ghost().truePos);
    app().CancelOrDoneTempObject();
  }
}

TEST_F(BuildPlacement, BuildingFootprintGrowsTowardLowerRowsAndHigherColumns) {
  lay("1", 20, 16);
  b->pick("Cottage");
  struct Case {
    const char* what;
    int x, y;
    bool valid, onAnchor;
  };
  const Case cases[] = {
      {"free 2 by 2", 20, 12, true, true},
      {"one cell on the pre-laid path", 16, 19, false, true},
      {"one cell past the land's first row", 11, 14, false, true},
      {"one cell on the paving", 21, 15, false, true},
      {"anchor on the paving", 20, 16, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    b->move(c.x, c.y);
    EXPECT_EQ(b->ghost().truePos, c.valid);
    EXPECT_EQ(onCell(c.x, c.y), c.onAnchor);
  }
}

TEST_F(BuildPlacement, ClickBuildsOnlyWithEnoughMoneyAndTheGhostTurnsInvalid) {
  b->pick("TILE_1");
  app().setMoney(24);
  b->clickAt(20, 15);
  EXPECT_EQ(b->notes().banners, std::vector<std::string>{"1"});
  EXPECT_EQ(app().money, 24);
  EXPECT_FALSE(m->map.area[20][15].isi);
  EXPECT_TRUE(b->ghost().ada);  // placing goes on
  EXPECT_TRUE(b->ghost().truePos);

  app().setMoney(25);
  app().ClickContainerPlacing();
  EXPECT_EQ(app().money, 0);
  EXPECT_TRUE(m->map.area[20][15].isi);
  // Same pointer: the cell is taken, the ghost stays on it, invalid.
  EXPECT_FALSE(b->ghost().truePos);
  EXPECT_TRUE(onCell(20, 15));
  app().ClickContainerPlacing();  // an invalid position does nothing
  EXPECT_EQ(b->g.h->app->game["tiles"].size(), 1u);
  EXPECT_EQ(b->notes().banners.size(), 1u);

  // A building's ghost leaves the grid right after its build.
  app().CancelOrDoneTempObject();
  app().setMoney(100000);
  b->pick("Cottage");
  b->clickAt(20, 12);
  ASSERT_EQ(app().game["objects"]["Cottage"].size(), 1u);
  EXPECT_FALSE(b->ghost().truePos);
  EXPECT_FALSE(onCell(20, 12));
}

TEST_F(BuildPlacement, DragPaintingLaysOneTilePerCellOneEventBehindAndPaysOnce) {
  Application& a = app();
  const int32_t start = a.money;
  b->pick("TILE_1");
  b->clickAt(16, 20);  // press
  for (int x : {17, 18, 18, 19}) b->move(x, 20, true);
  // Released: the last cell reached was never left, so it is not painted.
  for (int x = 16; x <= 18; ++x) EXPECT_EQ(m->map.tile(x, 20)->jenis, 1u) << x;
  EXPECT_EQ(m->map.tile(19, 20)->jenis, 80u);
  EXPECT_EQ(a.game["tiles"].size(), 3u);
  EXPECT_EQ(a.money, start - 3 * 25);

  // A new sweep back over the laid cells pays nothing.
  b->move(18, 20);
  for (int x : {17, 16, 15}) b->move(x, 20, true);
  EXPECT_EQ(a.game["tiles"].size(), 3u);

  // Money for one more tile: painting stops without a banner.
  a.setMoney(30);
  b->move(20, 21);
  for (int x : {21, 22, 23, 24}) b->move(x, 21, true);
  EXPECT_EQ(m->map.tile(20, 21)->jenis, 1u);
  EXPECT_EQ(m->map.tile(21, 21)->jenis, 80u);
  EXPECT_EQ(a.money, 5);
  EXPECT_TRUE(b->notes().banners.empty());
  // Painting is for tiles only, and only with the button held.
  a.setMoney(1000);
  b->move(22, 22);
  b->move(22, 23, false);
  EXPECT_EQ(m->map.tile(22, 22)->jenis, 80u);
  a.CancelOrDoneTempObject();
  b->pick("PLANT_1");
  b->move(23, 22);
  b->move(23, 23, true);
  EXPECT_FALSE(m->map.area[23][22].isi);
}

TEST_F(BuildPlacement, FootprintClipAndJanitorWorkArea) {
  struct Case {
    const char* kind;
    const char* clip;
  };
  for (const Case& c : {Case{"TILE_5", "ground1x1"}, Case{"PLANT_1", "ground1x1"}, Case{"Icecream", "ground1x1"},
                        Case{"Cottage", "ground2x2"}, Case{"Lodge", "ground2x3"}, Case{"Medical", "ground3x3"},
                        Case{"Pool", "ground3x4"}, Case{"Golf", "ground4x4"}, Case{"JanitorRoom", "ground1x1"}}) {
    SCOPED_TRACE(c.kind);
    b->pick(c.kind);
    TemporaryObject& g = b->ghost();
    EXPECT_EQ(g.ground->name, c.clip);
    for (const std::string& n : TemporaryObject::groundR) EXPECT_EQ(g.groundClip(n)->visible, n == c.clip) << n;
    const std::string k = c.kind;
    EXPECT_EQ(g.single, k.rfind("TILE_", 0) == 0 || k.rfind("PLANT_", 0) == 0);
    app().CancelOrDoneTempObject();
    EXPECT_FALSE(g.visible);
    EXPECT_FALSE(g.ada);
  }
  b->pick("JanitorRoom");
  b->move(20, 15);
  EXPECT_TRUE(b->ghost().area_janitor->visible);
  b->move(12, 20);
  EXPECT_FALSE(b->ghost().area_janitor->visible);
}

TEST_F(BuildPlacement, PropertyCardAndThePriceTested) {
  struct Case {
    const char* kind;
    const char* title;
    const char* pic;
    const char* price;
    const char* desc;
  };
  const Case cases[] = {
      {"TILE_5", "GRASS (NO CORNER)", "_tile_grass0", "$35", "CAN PLANTED\nUNWALKABLE"},
      {"TILE_1", "TILE 1", "_tile1", "$25", "\nWALKABLE"},
      {"PLANT_7", "PALM TREE", "_plant_palm", "$90", ""},
      {"Cottage", "COTTAGE", "Cottage", nullptr, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    b->pick(c.kind);
    EXPECT_EQ(b->card->title, c.title);
    EXPECT_EQ(b->card->pic, c.pic);
    if (c.price) {
      EXPECT_EQ(b->card->price, c.price);
    }
    EXPECT_EQ(b->card->desc, c.desc);
    EXPECT_TRUE(b->card->isVisible());
    EXPECT_TRUE(app().autoPaused);
    ASSERT_TRUE(b->card->back);
    b->card->back();  // the card's back button ends placing
    EXPECT_FALSE(b->ghost().ada);
    EXPECT_FALSE(b->card->isVisible());
    EXPECT_FALSE(b->card->back);
  }
  b->pick("Cottage");
  EXPECT_EQ(b->card->price, "$" + serbi().dataOb["Booth"]["Cottage"]["price"][0].str());
  EXPECT_EQ(b->ghost().price, serbi().dataOb["Booth"]["Cottage"]["price"][0].u32());
  app().CancelOrDoneTempObject();

  // A bought upgrade cuts the palm's price: the click tests the cut price,
  // the card still shows the catalogue's.
  app().game.slot("EXTRA").set("wallpaper", true);
  b->pick("PLANT_7");
  EXPECT_EQ(b->card->price, "$90");
  EXPECT_EQ(b->ghost().price, 72u);
  app().setMoney(72);
  b->clickAt(20, 15);
  EXPECT_EQ(app().money, 0);
  EXPECT_TRUE(b->notes().banners.empty());
}

TEST_F(BuildPlacement, NothingStartsForAKindThatCannotBePlaced) {
  app().CreateTemporary("Tile", Value(), "99");
  app().CreateTemporary("Spaceship", serbi().dataOb["Tile"]["TILE_1"], "1");
  EXPECT_FALSE(b->ghost().ada);
  EXPECT_FALSE(app().autoPaused);
  EXPECT_EQ(b->card->opens, 0);
  app().CancelOrDoneTempObject();  // nothing to end: nothing happens
  EXPECT_FALSE(app().autoPaused);
}

}  // namespace
}  // namespace pq::buildtest

// Tiles and plants on the map: what a purchase and a destruction change
// (money, counts, research points, the walkable grid and the path tables),
// the destroy test, trash, visibility and the one-plant-per-cell rule.
#include "map_fixture.h"

namespace pq::maptest {
namespace {

// Starts a level 0 game in a temporary folder and records the money texts the map asks for. Sounds
// and the pending path mark left by the start are cleared, so what a test finds there comes from
// its own actions.
class MapTiles : public ::testing::Test {
 protected:
  void SetUp() override {
    g = std::make_unique<MapGame>(folder.path());
    m = &g->start(0);
    // Keeps every amount but only the latest position, so moneyAt is meaningful right after a
    // single purchase. Expenses arrive as negative amounts.
    m->moneyText = [this](const Value& amount, Point at, bool) {
      moneyTexts.push_back(amount.num());
      moneyAt = at;
    };
    g->sounds->ids.clear();
    g->app().adaPathBaru = false;
  }
  Application& app() { return g->app(); }
  Value& game() { return g->app().game; }
  int count(const std::vector<std::string>& v, const std::string& s) { return int(std::count(v.begin(), v.end(), s)); }

  // Declared before g and therefore destroyed after it: the folder outlives the game that was
  // given its path.
  apptest::TempFolder folder;
  std::unique_ptr<MapGame> g;
  MapContainer* m = nullptr;
  std::vector<double> moneyTexts;
  Point moneyAt;
};

TEST_F(MapTiles, BuyingPavingChargesOccupiesAndMakesAPathTile) {
  int32_t money = app().money;
  // The result is thrown away on purpose: taking the dirty rectangle resets it, so the next call
  // reports only what the purchase drew.
  m->tileCanvas->data->takeDirty();
  m->CreateNewObject("Tile", "1", {20, 15});
  // Only the cell's own rectangle of the full-map bitmap changed.
  Rect dirty = m->tileCanvas->data->takeDirty();
  // The bitmap has its own scale, so positions in map units are multiplied by it before they are
  // compared with the dirty rectangle.
  double s = m->tileCanvas->data->scale();
  Point dp = m->drawingPoint(20, 15);
  EXPECT_LE(dirty.w, 51 * s);
  EXPECT_LE(dirty.h, 27 * s);
  EXPECT_NEAR(dirty.x, dp.x * s, 1);
  Tile* t = m->map.tile(20, 15);
  EXPECT_EQ(app().money, money - 25);
  ASSERT_EQ(moneyTexts, std::vector<double>{-25});
  EXPECT_EQ(moneyAt, t->centerPoint);
  EXPECT_EQ(count(g->sounds->ids, "coin1"), 2);  // the tile's own and the factory's
  EXPECT_TRUE(m->map.area[20][15].isi);
  EXPECT_EQ(m->map.area[20][15].isi_apa, t);
  EXPECT_TRUE(m->map.walkable.get(20, 15));
  EXPECT_TRUE(t->ipath);
  EXPECT_EQ(m->tilesPath.back(), t);
  EXPECT_TRUE(app().adaPathBaru);
  EXPECT_EQ(frameAt(*m->tileCanvas, *m, 20, 15), 10);
  ASSERT_EQ(game()["tiles"].size(), 1u);
  const Value& rec = game()["tiles"][0];
  EXPECT_EQ(rec["jenis"].i(), 1);
  EXPECT_FALSE(rec["idefault"].flag());
  EXPECT_EQ(rec["ob"].linked(), t);
  EXPECT_EQ(game()["SUM"]["Tile"].i(), 1);
  // The sums are indexed by kind minus one: kind 1 is counted at 0, and kind 5 in the next test at
  // 4.
  EXPECT_EQ(game()["objects"]["TileSum"][0].i(), 1);
  EXPECT_EQ(game()["MISC"]["Tile_Expend"].i(), 25);
  EXPECT_EQ(game()["MISC"]["Expend"].i(), 25);
  EXPECT_EQ(g->progress->tileUpdates, std::vector<int>{1});
}

// Grass occupies its cell like paving does, but the cell stays unwalkable, no path owner is added
// and the path tables remain valid.
TEST_F(MapTiles, BuyingGrassChargesMoreAndTouchesNoPath) {
  int32_t money = app().money;
  size_t paths = m->tilesPath.size();
  m->addNewTile(20, 15, 5);
  Tile* t = m->map.tile(20, 15);
  EXPECT_EQ(app().money, money - 35);
  EXPECT_EQ(moneyTexts, std::vector<double>{-35});
  EXPECT_FALSE(m->map.walkable.get(20, 15));
  EXPECT_FALSE(t->ipath);
  EXPECT_EQ(m->tilesPath.size(), paths);
  EXPECT_FALSE(app().adaPathBaru);
  EXPECT_TRUE(m->map.area[20][15].isi);
  EXPECT_EQ(game()["objects"]["TileSum"][4].i(), 1);
}

TEST_F(MapTiles, AllTilesPointComesWithTheEighthKind) {
  // Kinds 9 to 13 come first to show that they do not count: after them and kinds 1 to 7, twelve
  // kinds are laid and there is still no point. Kind 8 completes the set.
  for (int k = 9; k <= 13; ++k) m->addNewTile(20, 12 + k, k);
  for (int k = 1; k <= 7; ++k) m->addNewTile(22, 12 + k, k);
  EXPECT_EQ(game()["RP_khusus"]["all_tile"].i(), 0);
  // Ordinary purchases may report a gain of 0, so the values are checked and not the length of the
  // list.
  for (uint32_t gain : g->progress->rpGains) EXPECT_EQ(gain, 0u);
  m->addNewTile(23, 13, 8);
  EXPECT_EQ(game()["RP_khusus"]["all_tile"].i(), 1);
  EXPECT_EQ(g->progress->rpGains.back(), 1u);
  EXPECT_EQ(game()["totalRP"]["Khusus"].i(), 1);
  m->addNewTile(23, 14, 8);
  EXPECT_EQ(g->progress->rpGains.back(), 0u);
}

TEST_F(MapTiles, DestroyingGrassLeavesThePathsAlone) {
  m->addNewTile(20, 15, 6);
  // The tables are computed first, so that there is something to lose when the grass goes; the
  // tile at (12, 20) must still have its own afterwards.
  m->updateFindingPath2(false);
  int32_t money = app().money;
  app().adaPathBaru = false;
  Tile* t = m->map.tile(20, 15);
  t->destroy();
  EXPECT_FALSE(app().adaPathBaru);
  EXPECT_FALSE(m->map.tile(12, 20)->pathsGo.empty());
  // Destroying gives no money back.
  EXPECT_EQ(app().money, money);
  EXPECT_EQ(t->jenis, 80u);
  EXPECT_FALSE(m->map.area[20][15].isi);
  EXPECT_EQ(frameAt(*m->tileCanvas, *m, 20, 15), 7);
  EXPECT_EQ(game()["tiles"].size(), 0u);
  EXPECT_EQ(game()["SUM"]["Tile"].i(), 0);
  EXPECT_EQ(game()["RP_khusus"]["destroy_tile_unwalkable"].i(), 1);
  EXPECT_EQ(game()["RP_khusus"]["destroy_tile_walkable"].i(), 0);
}

// Two joined paving tiles with computed tables. Removing one has to reach the shared walkable
// grid, the list of path tiles and the data each remaining path tile holds.
TEST_F(MapTiles, DestroyingPavingUnwalksAndMarksThePathsStale) {
  m->addNewTile(16, 20, 1);
  m->addNewTile(17, 20, 2);
  m->updateFindingPath2(false);
  app().adaPathBaru = false;
  Tile* t = m->map.tile(16, 20);
  size_t paths = m->tilesPath.size();
  t->destroy();
  EXPECT_TRUE(app().adaPathBaru);
  EXPECT_FALSE(m->map.walkable.get(16, 20));
  EXPECT_FALSE(t->ipath);
  EXPECT_EQ(m->tilesPath.size(), paths - 1);
  // A route of any remaining tile may have led through the removed one, so all their tables are
  // emptied and not just those of the neighbour.
  for (Tile* p : m->tilesPath) EXPECT_TRUE(p->pathsGo.empty());
  // Each path owner has a grid besides the map's shared one, and the removed cell must be cleared
  // there too.
  EXPECT_FALSE(m->map.tile(17, 20)->map.get(16, 20));
  EXPECT_EQ(t->jenis, 80u);
  EXPECT_EQ(game()["RP_khusus"]["destroy_tile_walkable"].i(), 1);
  // The first destruction of each sort gives one point, once.
  size_t gains = g->progress->rpGains.size();
  m->map.tile(17, 20)->destroy();
  // The second destruction adds no entry at all, not even a gain of 0, so comparing the length is
  // enough here.
  EXPECT_EQ(g->progress->rpGains.size(), gains);
  EXPECT_EQ(game()["totalRP"]["Khusus"].i(), 1);
}

TEST_F(MapTiles, DestroyTestTrashAndGuests) {
  m->addNewTile(20, 15, 1);
  m->addNewTile(20, 16, 5);
  Tile* paving = m->map.tile(20, 15);
  Tile* grass = m->map.tile(20, 16);

  // Trash is refused on grass. On paving a second call keeps the pile already there, which the
  // pointer comparison below confirms.
  grass->createSampah();
  EXPECT_FALSE(grass->adaSampah);
  paving->createSampah();
  ASSERT_TRUE(paving->adaSampah);
  MapTrash* pile = paving->sampah;
  paving->createSampah();
  EXPECT_EQ(paving->sampah, pile);
  // canDestroy holds the result of the last check, so the check is repeated after each change
  // before the flag is read.
  paving->checkIfCanDestroy();
  EXPECT_FALSE(paving->canDestroy);
  paving->sampahBersih();
  paving->checkIfCanDestroy();
  EXPECT_TRUE(paving->canDestroy);

  m->creatingVisitor(3);
  auto* guest = m->visitors[0]["ob"].as<FakeGuest>();
  ASSERT_NE(guest, nullptr);
  // The guest is placed by hand. Standing on paving it blocks the destruction, while on grass, as
  // tried below, it does not.
  guest->vtile = {20, 15};
  paving->checkIfCanDestroy();
  EXPECT_FALSE(paving->canDestroy);
  guest->vtile = {20, 16};
  grass->checkIfCanDestroy();
  EXPECT_TRUE(grass->canDestroy);
}

TEST_F(MapTiles, SavedTileRecordsOnlyHoldLinksWhileTheGameRuns) {
  m->addNewTile(20, 15, 1);
  // A handle to the same record the list holds, so the changes made by the two events show through
  // it.
  Value rec = game()["tiles"][0];
  // The link to the live tile is taken out before saving, which lets the records be written as
  // JSON, and END_SAVED puts it back. Without the second event the record would stay cut off from
  // its tile.
  app().dispatch(Eventku::AUTO_SAVED);
  EXPECT_TRUE(rec["ob"].isNull());
  EXPECT_NO_THROW(game()["tiles"].toJson());
  app().dispatch(Eventku::END_SAVED);
  EXPECT_EQ(rec["ob"].linked(), m->map.tile(20, 15));
}

class MapPlants : public MapTiles {};

TEST_F(MapPlants, OnePlantPerCellAndTheCellBecomesUnwalkable) {
  int32_t money = app().money;
  m->creatingPlant(20, 15, 1);
  EXPECT_EQ(app().money, money - 35);
  Plant* p = m->plants.at(cellKey(20, 15)).get();
  EXPECT_TRUE(m->map.tile(20, 15)->planted);
  EXPECT_EQ(m->map.area[20][15].isi_apa, p);
  EXPECT_FALSE(m->map.walkable.get(20, 15));
  EXPECT_EQ(frameAt(*m->groundCanvas, *m, 20, 15), 26);
  // The cell is taken, so the call is ignored as a whole: the first plant stays, nothing is
  // charged and no second record appears.
  m->creatingPlant(20, 15, 2);
  EXPECT_EQ(m->plants.at(cellKey(20, 15)).get(), p);
  EXPECT_EQ(app().money, money - 35);
  EXPECT_EQ(game()["objects"]["Scenery"].size(), 1u);
  // On a grass tile: no decal, and the plant counts as on grass.
  m->addNewTile(21, 15, 7);
  m->creatingPlant(21, 15, 2);
  Plant* q = m->plants.at(cellKey(21, 15)).get();
  EXPECT_TRUE(q->onGrass);
  EXPECT_EQ(frameAt(*m->groundCanvas, *m, 21, 15), 0);
  // Row plus column times 12: 35 * 12 = 420 for this plant. ydepth is the column alone.
  EXPECT_EQ(p->bound1, (20 + 15) * 12);
  EXPECT_EQ(p->ydepth, 15);
}

TEST_F(MapPlants, PricesFollowTheBoughtUpgrades) {
  // Set before the purchases, as the price is worked out when the plant is bought. The amount
  // charged, the money text and the expense total must agree: 72 + 40 = 112.
  game().slot("EXTRA").set("wallpaper", true);
  int32_t money = app().money;
  m->creatingPlant(20, 15, 7);
  EXPECT_EQ(app().money, money - 72);
  EXPECT_EQ(moneyTexts.back(), -72);
  m->creatingPlant(20, 16, 3);
  EXPECT_EQ(app().money, money - 72 - 40);
  EXPECT_EQ(game()["MISC"]["Scenery_Expend"].i(), 112);
}

TEST_F(MapPlants, ResearchPointsForEverySeventhPlantAndForAllKinds) {
  auto gains = [&] {
    uint32_t n = 0;
    for (uint32_t v : g->progress->rpGains) n += v;
    return n;
  };
  for (int i = 0; i < 6; ++i) m->creatingPlant(20, 12 + i, 1);
  EXPECT_EQ(gains(), 0u);
  m->creatingPlant(20, 18, 1);
  EXPECT_EQ(gains(), 1u);
  // The count drops from 7 to 5 and climbs back to 7 with the two new plants, which must not pay
  // the same point again.
  m->plants.at(cellKey(20, 12))->destroy();
  m->plants.at(cellKey(20, 13))->destroy();
  m->creatingPlant(21, 12, 1);
  m->creatingPlant(21, 13, 1);
  // From here the Scenery total is read instead of the sum of gains, because the first destruction
  // added a special point to that sum.
  EXPECT_EQ(game()["totalRP"]["Scenery"].i(), 1);
  // Seven more bring the count from 7 to 14, the next multiple, and with it the second point.
  for (int i = 0; i < 7; ++i) m->creatingPlant(22, 12 + i, 1);
  EXPECT_EQ(game()["totalRP"]["Scenery"].i(), 2);
  // One of each kind: the all-plants point on the eighth kind, once.
  for (int k = 2; k <= 7; ++k) m->creatingPlant(23, 10 + k, k);
  EXPECT_EQ(game()["RP_khusus"]["all_scenery"].i(), 0);
  m->creatingPlant(23, 18, 8);
  EXPECT_EQ(game()["RP_khusus"]["all_scenery"].i(), 1);
  m->creatingPlant(23, 19, 8);
  EXPECT_EQ(game()["totalRP"]["Khusus"].i(), 2);  // the first destruction and all kinds
}

TEST_F(MapPlants, DestroyingFreesSandButLeavesGrassOccupied) {
  m->addNewTile(21, 15, 7);
  m->creatingPlant(20, 15, 1);
  m->creatingPlant(21, 15, 1);
  int32_t money = app().money;
  // A copy of the shared pointer keeps the plant alive after the map drops it, so its parent and
  // name can still be read below.
  auto sand = m->plants.at(cellKey(20, 15));
  sand->destroy();
  EXPECT_FALSE(m->map.area[20][15].isi);
  // Free sand is land to build on and not a path, so the cell stays unwalkable even when it is
  // empty.
  EXPECT_FALSE(m->map.walkable.get(20, 15));
  EXPECT_FALSE(m->map.tile(20, 15)->planted);
  EXPECT_EQ(frameAt(*m->groundCanvas, *m, 20, 15), 0);
  EXPECT_EQ(sand->parent(), nullptr);
  EXPECT_EQ(m->plants.count(cellKey(20, 15)), 0u);
  // The entry stays in the table under the plant's name and turns false; at() would throw if it
  // had been erased.
  EXPECT_FALSE(m->tabs.ref.at(sand->name));
  EXPECT_TRUE(m->depthPending());
  m->plants.at(cellKey(21, 15))->destroy();
  EXPECT_TRUE(m->map.area[21][15].isi);
  // The cell goes back to the grass tile that was there before the plant, so it still counts as
  // occupied.
  EXPECT_EQ(m->map.area[21][15].isi_apa, m->map.tile(21, 15));
  EXPECT_FALSE(m->map.walkable.get(21, 15));
  EXPECT_EQ(app().money, money);
  EXPECT_EQ(game()["objects"]["Scenery"].size(), 0u);
  EXPECT_EQ(game()["objects"]["Scenery"]["Sum"][0].i(), 0);
  EXPECT_EQ(game()["RP_khusus"]["destroy_scenery"].i(), 1);
  // A new plant fits on the freed grass.
  m->creatingPlant(21, 15, 2);
  EXPECT_EQ(m->plants.count(cellKey(21, 15)), 1u);
}

TEST_F(MapPlants, HiddenBuildingsHidePlantsAndFence) {
  // Set before planting, so the new plant has to start out hidden.
  app().onGeneralAlpha = true;
  m->creatingPlant(20, 15, 1);
  Plant* p = m->plants.at(cellKey(20, 15)).get();
  EXPECT_FALSE(p->canvasI->visible);
  p->selecting(true);
  p->alphaObject();
  EXPECT_TRUE(p->canvasI->visible);
  p->selecting(false);
  // With the destroy tool a hidden plant shows while it is hovered, and disappears again when the
  // focus leaves.
  app().onMouseDestroy = true;
  p->settingFocus();
  EXPECT_TRUE(p->canvasI->visible);
  p->hidingFocus();
  EXPECT_FALSE(p->canvasI->visible);
  app().onGeneralAlpha = false;
  p->alphaObject();
  EXPECT_TRUE(p->canvasI->visible);

  // A fence post the map laid itself. Default scenery is switched through the map's
  // alphaObjectDefault, together with the blokCanvas layer, and not by a call on each plant.
  Plant* post = m->plants.at(cellKey(10, 12)).get();
  ASSERT_TRUE(post->pagar);
  m->alphaObjectDefault(true);
  EXPECT_FALSE(post->canvasI->visible);
  EXPECT_FALSE(m->blokCanvas->visible);
  m->alphaObjectDefault(false);
  EXPECT_TRUE(post->canvasI->visible);
}

TEST_F(MapPlants, HoverAndSelectionTints) {
  m->creatingPlant(20, 15, 1);
  Plant* p = m->plants.at(cellKey(20, 15)).get();
  p->settingFocus();
  EXPECT_TRUE(p->onOver);
  EXPECT_TRUE(p->onfocus->visible);
  EXPECT_FALSE(p->mclip->colorTransform.identity());
  // The tint must be removed completely, back to the identity transform, or the plant would keep
  // its hover colour.
  p->hidingFocus();
  EXPECT_TRUE(p->mclip->colorTransform.identity());
  p->selecting(true);
  // The selection mark belongs to the map and not to the plant, so deselecting has to hide it
  // again.
  EXPECT_TRUE(m->selectD->visible);
  p->selecting(false);
  EXPECT_FALSE(m->selectD->visible);
}

}  // namespace
}  // namespace pq::maptest

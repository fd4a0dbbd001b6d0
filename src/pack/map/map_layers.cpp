// The map sprite's set-up, layers and teardown.
#include <algorithm>
#include <cmath>

#include "app/application.h"
#include "pack/bitmap/bitmap_utility.h"
#include "pack/catalogue.h"
#include "pack/instance/outer.h"
#include "pack/instance/plant.h"
#include "pack/instance/tile.h"
#include "pack/map/map_art_kinds.h"
#include "pack/map/map_container.h"
#include "pack/rumus.h"

namespace pq {

// One table for the whole program, built on the first call. Code that registers a maker during
// static initialisation therefore finds it ready, whatever order the source files are initialised
// in.
MapKinds& mapKinds() {
  static MapKinds k;
  return k;
}

// Null when the application has no map sprite, or one of another class.
MapContainer* mapOf(Application& app) { return dynamic_cast<MapContainer*>(app.MapSprite.get()); }

// The new map is not yet tied to the application; CatchClipI does that and must run before the map
// is used.
void useMapContainer(Application& app) {
  app.mapFactory = [](Application&) { return std::make_shared<MapContainer>(); };
}

// ---- MapModel ----------------------------------------------------------------

MapModel::MapModel() = default;
// Defined in this file, where tile.h is included, so the full Tile type is known when the cells
// are destroyed.
MapModel::~MapModel() = default;

Tile* MapModel::tile(int x, int y) const {
  // The size test covers the time before CatchClipI fills the table and after removingAll empties
  // it; both give null instead of a read past the end.
  if (!inGrid(x, y) || cells.size() != static_cast<size_t>(GRID_CELLS)) return nullptr;
  // Cells of one x lie side by side: if COLS_MAX were 30, cell (2, 5) would be entry 2 * 30 + 5 =
  // 65. A cell without a tile gives null.
  return cells[x * COLS_MAX + y].get();
}

Tile* MapModel::tiles(const std::string& key) const {
  int x, y;
  if (!parseCellKey(key, x, y)) return nullptr;
  return tile(x, y);
}

AreaCell* MapModel::areaAt(int x, int y) {
  if (!inGrid(x, y)) return nullptr;
  // Points into the model's own table, so it must not outlive the model.
  return &area[x][y];
}

// ---- DepthLayer --------------------------------------------------------------

void DepthLayer::advanceFrame() {
  // A pending re-sort is applied before the children advance, so the frame runs over the final
  // child order. owner is null once the map is torn down, and a layer still held elsewhere then
  // merely advances.
  if (owner) owner->flushDepth();
  Sprite::advanceFrame();
}

// ---- MapContainer --------------------------------------------------------------

MapContainer::MapContainer() { name = "MapSprite"; }

// Covers a map destroyed without removingAll. After removingAll the list is empty, so no outer is
// taken down twice.
MapContainer::~MapContainer() {
  for (auto& o : outerList)
    if (o) o->removingAll();
}

Value MapContainer::objects() const { return main ? main->game["objects"] : Value(); }

void MapContainer::PlaySound(const std::string& id) {
  if (main && main->sound) main->sound->playSound(id);
}

void MapContainer::insertMoneyClip(const Value& amount, Point at, bool tip) {
  if (moneyText) moneyText(amount, at, tip);
}

// Turns pointer input off for the object and its children, despite the name. CatchClipI applies it
// to every layer so that the map sprite itself receives the input.
void MapContainer::mouseDetect(DisplayObject& obj) {
  obj.mouseEnabled = false;
  obj.mouseChildren = false;
}

void MapContainer::updatePanjangNow() {
  int e = 0;
  if (main) e = std::clamp(main->game["EXPAND"].i(), 0, 2);
  // Measured from the playable COLS and ROWS, not the full grid behind panjang, so call this again
  // whenever either of them or EXPAND changes.
  panjang0 = (ROWS + COLS) * SIZE_;
  tinggi0 = panjang0 / 2;
  double P = panjang0;
  // With 40 by 40 cells of size 20 and EXPAND 0, P is 1600: the horizontal pair is 400 + 80 = 480
  // and -400 + 480 + 40 = 120, and the vertical pair is 600 and 800 - 120 = 680.
  boundHorz = {P / 4 + 4 * SIZE_ + 25 * e, -P / 4 + 480 + 2 * SIZE_ - 50 * e};
  boundVert = {600.0 - 10 * e, P / 2 - 6 * SIZE_ + 12 * e};
}

namespace {

// The sand under the map: blocks of the sand texture sharing one bitmap.
std::shared_ptr<Sprite> makeSandFill(const Rect& area) {
  auto fill = std::make_shared<Sprite>();
  fill->name = "sandFill";
  const ClipKind* k = mapArt().sandTile;
  Rect tb = k ? k->frameBounds(1) : Rect{};
  int tw = static_cast<int>(std::ceil(tb.w)), th = static_cast<int>(std::ceil(tb.h));
  // A missing or empty texture gives a sprite without children. Leaving here also prevents a
  // division by zero in the block size below.
  if (tw <= 0 || th <= 0) return fill;
  // One block of several textures keeps the number of display objects low.
  int nx = std::max(1, 256 / tw), ny = std::max(1, 256 / th);
  // A 100 by 60 texture fits 2 times across and 4 times down, giving a block of 200 by 240. A
  // texture larger than 256 still gets one copy, through the max with 1.
  auto block = BitmapUtility::Blank(tw * nx, th * ny);
  // Subtracting tb.x and tb.y cancels the frame's own offset, so each copy starts exactly on its
  // place in the block.
  block->draw([k, nx, ny, tw, th, tb](BitmapData& b) {
    for (int i = 0; i < nx; ++i)
      for (int j = 0; j < ny; ++j) b.drawFrame(*k, 1, i * tw - tb.x, j * th - tb.y, false);
  });
  // Steps by whole blocks until the far edge is covered, so the last row and column may reach past
  // the area but leave no gap.
  for (double by = area.y; by < area.bottom(); by += block->height())
    for (double bx = area.x; bx < area.right(); bx += block->width()) {
      auto b = std::make_shared<Bitmap>(block, false);
      b->x = bx;
      b->y = by;
      fill->addChild(b);
    }
  return fill;
}

ClipPtr makeMarker(const ClipKind* k, const char* name) {
  auto c = makeClip(kindOrEmpty(k), name);
  // Stopped so that the marker stays on one frame; the functions that show it choose the frame by
  // label.
  c->stop();
  return c;
}

}  // namespace

// Sets the map up for one application. Later steps build on earlier ones: sizes come before
// bitmaps, and containers, tables and registries before BuildMap, which therefore runs near the
// end.
void MapContainer::CatchClipI(Application& app) {
  // 1. The game object and its sizes.
  main = &app;
  Value& game = app.game;
  SIZE_ = Application::SIZE_;
  int level = std::clamp(game["EXPAND"].i(), 0, 2);
  int cols = static_cast<int>(app.COLS), rows = static_cast<int>(app.ROWS);
  // If either size is unset in the application, both are taken from the catalogue row of the
  // current expansion level.
  if (cols <= 0 || rows <= 0) {
    cols = serbi().EXPAND[level]["COLS"].i();
    rows = serbi().EXPAND[level]["ROWS"].i();
  }
  // The playable square never reaches past the grid.
  COLS = std::clamp(cols, 1, pq::COLS_MAX);
  ROWS = std::clamp(rows, 1, pq::ROWS_MAX);

  // 2. Bitmap sizes, pan limits, drawing offsets.
  panjang = (ROWS_MAX + COLS_MAX) * SIZE_;
  // The bitmaps are sized for the largest grid, whatever part of it is playable. The height is
  // half the width, as cells are drawn twice as wide as high.
  tinggi = panjang / 2;
  updatePanjangNow();
  dimX = (ROWS_MAX - 1) * SIZE_;
  dimY = tinggi - (SIZE_ + 1);

  // 3. Containers and full-map bitmaps.
  const int W = static_cast<int>(panjang), H = static_cast<int>(tinggi);
  objContainer = std::make_shared<DepthLayer>();
  objContainer->name = "objContainer";
  // A plain back pointer, which removingAll clears before it lets go of the layer.
  objContainer->owner = this;
  tileCanvas = BitmapUtility::Canvas(W, H, true, SIZE_, COLS_MAX);
  gridCanvas = BitmapUtility::Canvas(W, H, true, SIZE_, COLS_MAX);
  accCanvas = BitmapUtility::Canvas(W, H, true, SIZE_, COLS_MAX);
  blokCanvas = BitmapUtility::Canvas(W, H, true, SIZE_, COLS_MAX);
  tileCanvas->name = "tileCanvas";
  gridCanvas->name = "gridCanvas";
  accCanvas->name = "accCanvas";
  blokCanvas->name = "blokCanvas";
  Rect sand{-dimX - 100, -tinggi - 100, panjang + 240, tinggi + 240};
  sandFill = makeSandFill(sand);
  // The same rectangle as the sand, so the pointer reaches the map on the sand margin outside the
  // cells too.
  hitArea = sand;
  tileBoothSprite = std::make_shared<Sprite>();
  tileBoothSprite->name = "tileBoothSprite";
  groundCanvas = BitmapUtility::Canvas(W, H, true, SIZE_, COLS_MAX);
  groundCanvas->name = "groundCanvas";
  groundCanvas->data->useHugePages();  // drawn over almost whole

  // 4. The cell tables.
  map.cells.clear();
  // Must hold exactly GRID_CELLS entries, since tile() returns null for any other size.
  map.cells.resize(GRID_CELLS);
  map.walkable.clear();
  plants.clear();

  // 5. Depth lists.
  tabs.clear();
  tabs.front.clear();

  // 6. Registries shared with the state record.
  Value objs = game["objects"];
  // An existing record is kept, so loaded data survives; only a missing or mistyped one is
  // replaced. The same holds for tiles, outers, visitors and janitors below, but not for booths.
  if (!game["destinationList"].isRecord()) game.set("destinationList", Value::record());
  destinationList = game["destinationList"];
  if (!game["tiles"].isList()) game.set("tiles", Value::list());
  tiles = game["tiles"];
  if (!objs["outers"].isRecord()) objs.set("outers", Value::record());
  outers = objs["outers"];
  // A new map holds no building yet: names left by an earlier map of the
  // same game object (a load after play) are not taken.
  objs.set("booths", Value::record());
  booths = objs["booths"];
  if (!game["visitors"].isList()) game.set("visitors", Value::list());
  visitors = game["visitors"];
  if (!game["janitors"].isList()) game.set("janitors", Value::list());
  janitors = game["janitors"];
  lobby.reset();
  lantaiDepth.clear();
  tilesPath.clear();
  rooms = Value::list();
  rooms.set("Cottage", Value::list());
  rooms.set("Lodge", Value::list());

  // 7. The layer stack.
  otherContainer = std::make_shared<Sprite>();
  otherContainer->name = "otherContainer";
  frontContainer = std::make_shared<Sprite>();
  frontContainer->name = "frontContainer";
  pathSprite = std::make_shared<Shape>();
  pathSprite->name = "pathSprite";
  borderGuide = makeMarker(mapArt().borderGuide, "borderGuide");
  selectPeople = makeMarker(mapArt().selectPeople, "selectPeople");
  selectD = makeMarker(mapArt().selectD, "selectD");
  // Children are drawn in the order they are added, so this list is the stacking order, from the
  // sand at the bottom to selectD on top.
  for (DisplayPtr layer : std::initializer_list<DisplayPtr>{
           sandFill, tileCanvas, groundCanvas, blokCanvas, tileBoothSprite, accCanvas, objContainer, gridCanvas,
           otherContainer, frontContainer, pathSprite, borderGuide, selectPeople, selectD}) {
    addChild(layer);
    mouseDetect(*layer);
  }
  blokCanvas->visible = false;
  borderGuide->visible = false;
  selectD->visible = false;
  selectPeople->visible = false;
  selectD->x = selectD->y = 0;
  selectPeople->x = selectPeople->y = 0;
  ShowGrid(false);

  // 8. The terrain.
  ctr_x = 10;
  ctr_y = 11;
  BuildMap();

  // 9. Input goes to the map sprite only; the starting view.
  mouseChildren = false;
  x = 264;
  y = 700;
}

void MapContainer::setBorderGuide(const std::string& label) {
  if (!borderGuide) return;
  if (label.empty()) {
    borderGuide->visible = false;
    return;
  }
  // "room" is anchored at its own cell; every other label shares (17, 21).
  Point cell = label == "room" ? Point{18, 22} : Point{17, 21};
  Point p = rumus::findTileCoord_point(cell, SIZE_, false);
  borderGuide->x = p.x;
  borderGuide->y = p.y;
  // An unknown label leaves the marker on its current frame, yet it is still moved and shown.
  if (borderGuide->kind().frameOfLabel(label) > 0) borderGuide->gotoAndStop(label);
  borderGuide->visible = true;
}

void MapContainer::ShowGrid(bool show) {
  if (gridCanvas) gridCanvas->visible = show;
}

void MapContainer::destroy_outers() {
  for (auto& o : outerList)
    if (o) o->removingAll();
  outerList.clear();
}

void MapContainer::removingAll() {
  // The loop runs over the addresses of the members, so the reset clears the map's own pointers
  // and not copies. The pixel data is dropped separately, which frees it from a canvas that
  // something else still holds.
  for (auto* c : {&tileCanvas, &groundCanvas, &blokCanvas, &accCanvas, &gridCanvas}) {
    if (*c) {
      (*c)->removeFromParent();
      (*c)->data.reset();
      c->reset();
    }
  }
  if (pathSprite) {
    pathSprite->removeFromParent();
    pathSprite.reset();
  }
  if (sandFill) {
    sandFill->removeFromParent();
    sandFill.reset();
  }
  hitArea.reset();
  plants.clear();
  for (auto* c : {&tileBoothSprite, &otherContainer, &frontContainer}) {
    if (*c) {
      (*c)->removeFromParent();
      c->reset();
    }
  }
  if (objContainer) {
    // Cleared first, because a layer held elsewhere would otherwise call flushDepth on a map that
    // may be gone.
    objContainer->owner = nullptr;
    objContainer->removeFromParent();
    objContainer.reset();
  }
  lantaiDepth.clear();
  tilesPath.clear();
  rooms = Value();
  destroy_outers();
  tabs.clear();
  tabs.front.clear();
  lobby.reset();
  // From here on tile() returns null for every cell.
  map.cells.clear();
  removeFromParent();
  // Kept until last so the teardown above still has its application. Afterwards objects() gives an
  // empty Value and PlaySound does nothing.
  main = nullptr;
}

}  // namespace pq

// Land expansion: the map re-zones itself in place for the larger level (the
// far road moves out, the old road and fence become land and sidewalk, the
// fence and the far-edge dressing move to the new edge, the walkable grid
// follows), recomputes every path table, then waits two seconds.
#include <algorithm>

#include "app/application.h"
#include "pack/bitmap/bitmap_utility.h"
#include "pack/bitmap/blitting_single.h"
#include "pack/catalogue.h"
#include "pack/instance/plant.h"
#include "pack/instance/tile.h"
#include "pack/map/map_container.h"
#include "pack/map/zmap.h"
#include "platform/stage.h"

namespace pq {

namespace {

enum Terrain : uint32_t { EMPTY = 0, SAND = 80, SIDEWALK = 82, ASPHALT = 83 };
constexpr int GRID_FRAME = 25;
constexpr int CRAB_FRAME = 28;
constexpr uint32_t FENCE = 99;

}  // namespace

void MapContainer::buatTileDefaultBaru(const std::string& key, int x, int y, const std::string& zone) {
  (void)key;
  Tile* t = map.tile(x, y);
  if (!t) return;
  uint32_t kind = zone == "aspal" ? ASPHALT : zone == "trotoar" ? SIDEWALK : EMPTY;
  if (t->jenis == kind) return;
  t->destroy_onExpand();
  map.area[x][y].lahan = false;
  map.walkable.set(x, y, false);
  t->changeToDefault(kind, false, false, true);
}

void MapContainer::jadikanLahanBaru(const std::string& key, int x, int y) {
  (void)key;
  Tile* t = map.tile(x, y);
  if (!t || t->jenis == SAND) return;
  t->destroy_onExpand();
  t->fjenis2(SAND, false);
  AreaCell& a = map.area[x][y];
  a.lahan = true;
  a.idefault = false;
  t->idefault = false;
  map.walkable.set(x, y, t->walkable);
  t->tileJikaLahan();
  if (gridCanvas && main) stampFrame(*gridCanvas->data, main->RenderTile, GRID_FRAME, drawingPoint(x, y));
}

void MapContainer::acceptExpanding(int level) {
  if (!main) return;
  Application& a = *main;
  level = std::clamp(level, 1, 2);

  // Sizes, pan limits and the new bounds; the old ones are the map's.
  counting_expanding = 0;
  const Value& oldSize = serbi().EXPAND[level - 1];
  const int oldROWS = oldSize["ROWS"].i(), oldCOLS = oldSize["COLS"].i();
  ROWS = std::clamp(static_cast<int>(a.ROWS), 1, pq::ROWS_MAX);
  COLS = std::clamp(static_cast<int>(a.COLS), 1, pq::COLS_MAX);
  updatePanjangNow();
  const Value& lahan = serbi().EXPAND[level]["lahan"];
  const int newLahanX = static_cast<int>(lahan.x()), newLahanY = static_cast<int>(lahan.y());
  bound_update_x = ctr_x + newLahanX;
  bound_update_y = ctr_y + newLahanY;
  bound2_update_x = bound_update_x + 3;
  bound2_update_y = bound_update_y + 3;
  bound3_update_x = bound2_update_x + 2;
  bound3_update_y = bound2_update_y + 2;
  const int ob_x = bound_x, ob_y = bound_y, ob2_x = bound2_x, ob2_y = bound2_y, ob3_x = bound3_x, ob3_y = bound3_y;
  const int bu_x = bound_update_x, bu_y = bound_update_y, b2u_x = bound2_update_x, b2u_y = bound2_update_y,
            b3u_x = bound3_update_x, b3u_y = bound3_update_y;

  // Cars passing on the far road go.
  std::vector<MapCar*> farCars;
  const Value& cars = objects()["Mobil"];
  if (cars.isList())
    for (const Value& r : cars)
      if (auto* c = r["ob"].as<MapCar>(); c && c->io == 4) farCars.push_back(c);
  for (MapCar* c : farCars) c->paksaDestroy();

  // The old far road beyond the new square becomes empty ground.
  for (int x = ROWS; x <= 49; ++x)
    for (int y = ob2_y + 1; y <= ob3_y; ++y) buatTileDefaultBaru(cellKey(x, y), x, y, "kosong");
  for (int x = ob2_x + 1; x <= ob3_x; ++x)
    for (int y = b3u_y; y <= 49; ++y) buatTileDefaultBaru(cellKey(x, y), x, y, "kosong");

  // A new, empty crab layer in the old one's place.
  if (accCanvas) {
    int at = getChildIndex(accCanvas.get());
    auto fresh = BitmapUtility::Canvas(static_cast<int>(panjang), static_cast<int>(tinggi), true, SIZE_, pq::COLS_MAX);
    fresh->name = "accCanvas";
    mouseDetect(*fresh);
    accCanvas->removeFromParent();
    if (at >= 0)
      addChildAt(fresh, at);
    else
      addChild(fresh);
    accCanvas = fresh;
  }

  auto plantAt = [&](int x, int y) -> std::shared_ptr<Plant> {
    auto it = plants.find(cellKey(x, y));
    return it == plants.end() ? nullptr : it->second;
  };

  // One pass over the new square.
  for (int x = -5; x <= ROWS + 4; ++x) {
    for (int y = -4; y <= COLS + 6; ++y) {
      if (x < 0 || y < 0 || x >= ROWS || y >= COLS) continue;
      Tile* t = map.tile(x, y);
      if (!t) continue;
      const std::string key = cellKey(x, y);

      // The old edge dressing.
      if (x > 5 && (y >= oldCOLS - 4 || (y > 6 && x >= oldROWS - 5)))
        if (auto p = plantAt(x, y)) p->destroy(true);

      bool fence = false;
      const bool farRoad = (b2u_y < y && y <= b3u_y) || (b2u_x < x && x <= b3u_x);
      if (farRoad) {
        // The new far road.
        buatTileDefaultBaru(key, x, y, "aspal");
      } else {
        // What is left of the old road.
        bool oldRoad =
            (y > ob2_y && ((y > b3u_y && ob2_x < x && x <= ob3_x) || (y <= ob3_y && (x < 4 || x > b3u_x)))) ||
            (y < 5 && ob2_x < x && x <= ob3_x);
        if (oldRoad) {
          buatTileDefaultBaru(key, x, y, "kosong");
        } else if (5 < x && x <= oldROWS && 6 < y && y <= oldCOLS) {
          // The old fence goes; new land, sidewalk and fence cells.
          if (auto p = plantAt(x, y); p && p->jenis == FENCE &&
                                      ((y == ob_y && ctr_x < x && x <= ob_x) || (x == ob_x && ctr_y < y && y < ob_y)))
            p->destroy(true);
          bool land = false, sidewalk = false;
          if (y >= ob_y) {
            land = y < bu_y && ctr_x < x && x < bu_x;
            fence = (y < bu_y && x == ctr_x) || (y == bu_y && ctr_x <= x && x <= bu_x) || (x == bu_x && y < bu_y);
            sidewalk = !land && (x <= b2u_x || y <= b2u_y);
          } else if (x >= ob_x) {
            land = x < bu_x && ctr_y < y && y < bu_y;
            fence = (x == bu_x && ctr_y <= y && y <= bu_y) || (y == ctr_y && ob_x < x && x <= bu_x);
            sidewalk = !land && (x <= b2u_x || y <= b2u_y);
          }
          if (land)
            jadikanLahanBaru(key, x, y);
          else if (sidewalk || fence)
            buatTileDefaultBaru(key, x, y, "trotoar");
        }
      }
      // The new edge dressing, then the fence post. The dressing also
      // goes on the far road, where a map laid at this size has it.
      int source = 0;
      if (x > 5 && y >= COLS - 4)
        source = zmap::sceneryAt(x, y + 50 - COLS);
      else if (x > 5 && 6 < y && y < COLS - 4 && x >= ROWS - 5)
        source = zmap::sceneryAt(x + 50 - ROWS, y);
      if (source) creatingPlant0(x, y, source, true);
      if (fence) creatingPlant0(x, y, static_cast<int>(FENCE), true);

      // Walkable.
      AreaCell& area = map.area[x][y];
      const bool before = map.walkable.get(x, y);
      bool w = before;
      if (0 < x && y > 0) {
        const bool dropOff = x == 6 && 19 <= y && y <= 22;
        if (!area.lahan && !area.isi && !dropOff) {
          if (x >= 7 && x <= 9)
            w = true;
          else if (!(x == ctr_x && 10 < y && y < 24))
            w = false;
        }
      } else {
        w = false;
      }
      if (w != before) {
        map.walkable.set(x, y, w);
        t->ipath = w;
        t->accept_WalkableREF();
      }
    }
  }

  // The terrain, repainted in the order a new map lays it: redrawing only
  // the re-zoned cells would leave the seams of every erased cell along its
  // neighbours. A building's cells show the ground it stands on.
  if (tileCanvas) {
    BitmapData& canvas = *tileCanvas->data;
    canvas.fillRect({0, 0, double(canvas.width()), double(canvas.height())}, 0);
    const Value& kinds = serbi().dataOb["Tile"];
    for (int x = 0; x < pq::ROWS_MAX; ++x)
      for (int y = 0; y < pq::COLS_MAX; ++y) {
        Tile* t = map.tile(x, y);
        if (!t) continue;
        const AreaCell& cell = map.area[x][y];
        bool underBuilding = cell.isi && dynamic_cast<MapBooth*>(cell.isi_apa);
        uint32_t kind = underBuilding ? t->jdefault : t->jenis;
        const std::string key = "TILE_" + std::to_string(kind);
        if (kinds.has(key)) stampFrame(canvas, a.RenderTile, kinds[key]["fr"].i(), t->dp);
      }
  }

  // The crabs, as a map of this size lays them.
  if (accCanvas)
    for (int x = -5; x <= 54; ++x)
      for (int y = -4; y <= 56; ++y)
        if (zmap::kepitingAt(x, y)) {
          Point s = shiftedCell(x, y);
          stampFrame(*accCanvas->data, a.RenderTile, CRAB_FRAME,
                     drawingPoint(static_cast<int>(s.x), static_cast<int>(s.y)));
        }

  // The new bounds are the map's.
  lahan_x = newLahanX;
  lahan_y = newLahanY;
  bound_x = bu_x;
  bound_y = bu_y;
  bound2_x = b2u_x;
  bound2_y = b2u_y;
  bound3_x = b3u_x;
  bound3_y = b3u_y;

  // Depth order.
  AppliedNewTabs();
  AppliedNewTabsAlwaysFront();

  // Every path table, without the finishing steps of a player's change.
  if (pathSprite) pathSprite->setDraw(nullptr);
  updateFindingPath2(false, false);

  // The closing wait.
  jedaOn_ = true;
  if (Stage* s = a.frameStage()) {
    std::weak_ptr<DisplayObject> self = weak_from_this();
    s->addFrameHandler(&counting_expanding, [self] {
      if (auto m = self.lock()) static_cast<MapContainer*>(m.get())->jedaUpdateResort();
    });
  }
}

void MapContainer::jedaUpdateResort() {
  if (!jedaOn_ || !main) return;
  uint32_t fr = main->FR ? main->FR : 1;
  if (counting_expanding / fr < 2) {
    ++counting_expanding;
    return;
  }
  Application& a = *main;
  removeJedaUpdateResort();
  a.navigator2->_selectOnDefault(true);
  a.waitLayar->hiding();
}

void MapContainer::removeJedaUpdateResort() {
  jedaOn_ = false;
  if (main)
    if (Stage* s = main->frameStage()) s->removeFrameHandler(&counting_expanding);
}

}  // namespace pq

// Terrain, the initial map and the default objects: roads, sidewalk, land,
// walkable grid, default plants, crab decals, pre-laid path, saved tiles,
// the fence, the lobby and the exits.
#include <algorithm>
#include <cstdio>

#include "app/application.h"
#include "pack/bitmap/blitting_single.h"
#include "pack/catalogue.h"
#include "pack/instance/outer.h"
#include "pack/instance/plant.h"
#include "pack/instance/tile.h"
#include "pack/map/map_container.h"
#include "pack/map/zmap.h"

namespace pq {

namespace {

enum Terrain : uint32_t { EMPTY = 0, PAVING = 1, SAND = 80, SIDEWALK = 82, ASPHALT = 83 };
constexpr int GRID_FRAME = 25;  // the build-grid outline of a land cell
constexpr int CRAB_FRAME = 28;

void trace(const std::string& s) { std::fprintf(stderr, "map: %s\n", s.c_str()); }

}  // namespace

bool MapContainer::loadedGame() const { return main && main->day != 0; }

// Moves a far-edge cell in by the difference between the 50-cell grid and the playable size. The
// column test comes first, so a cell past both limits is shifted in y only: with a COLS of 40,
// (46, 48) would become (46, 38). Rows 0 to 5 are returned unchanged.
Point MapContainer::shiftedCell(int x, int y) const {
  if (x > 5 && y >= 46) return {double(x), double(y - (50 - COLS))};
  if (x > 5 && y > 6 && y < 46 && x >= 45) return {double(x - (50 - ROWS)), double(y)};
  return {double(x), double(y)};
}

void MapContainer::BuildMap() {
  Value& game = main->game;
  // 1. The land of the level.
  int level = std::clamp(game["EXPAND"].i(), 0, 2);
  const Value& lahan = serbi().EXPAND[level]["lahan"];
  lahan_x = static_cast<int>(lahan.x());
  lahan_y = static_cast<int>(lahan.y());
  // Land lies strictly between ctr and bound, so a lahan_x of 20 gives 19 rows, ctr_x + 1 to ctr_x
  // + 19. Row bound_x itself is sidewalk and carries the fence; the sidewalk runs on to bound2_x,
  // and two rows of asphalt end at bound3_x.
  bound_x = ctr_x + lahan_x;
  bound_y = ctr_y + lahan_y;
  bound2_x = bound_x + 3;
  bound2_y = bound_y + 3;
  bound3_x = bound2_x + 2;
  bound3_y = bound2_y + 2;

  // Where each saved tile record sits, by cell key.
  Value tilesDat = Value::record();
  const Value& savedTiles = tiles;
  for (size_t i = 0; i < savedTiles.size(); ++i) {
    int tx, ty;
    if (cellOf(savedTiles[i]["ptile"], tx, ty)) tilesDat.set(cellKey(tx, ty), static_cast<int>(i));
  }
  game.set("tilesDat", tilesDat);

  const std::vector<BitmapPtr>& frames = main->RenderTile;
  for (int x = -5; x <= 54; ++x) {
    for (int y = -4; y <= 56; ++y) {
      if (inGrid(x, y)) {
        // 2.1 The area cell and the tile.
        AreaCell& a = map.area[x][y];
        a = AreaCell{};
        a.name = cellKey(x, y);
        auto t = std::make_unique<Tile>();
        t->name = a.name;
        t->idefault = true;
        Tile& tile = *t;
        map.cells[x * COLS_MAX + y] = std::move(t);

        // 2.2 The terrain by the first rule that matches.
        uint32_t kind = EMPTY;
        bool land = false;
        if (x == 4 || x == 5 || y == 5 || y == 6 || (bound2_y < y && y <= bound3_y) ||
            (bound2_x < x && x <= bound3_x)) {
          kind = ASPHALT;
        } else if (6 < y && y <= bound2_y && 5 < x && x <= bound2_x) {
          land = ctr_x < x && x < bound_x && ctr_y < y && y < bound_y;
          kind = land ? SAND : SIDEWALK;
        }
        if (land) {
          a.lahan = true;
          a.idefault = false;
          tile.idefault = false;
          stampFrame(*gridCanvas->data, frames, GRID_FRAME, drawingPoint(x, y));
        }
        tile.creating(*this, {double(x), double(y)}, kind);

        // 2.3 A default plant, moved in from the far edge.
        if (int pk = zmap::sceneryAt(x, y)) {
          // A shifted plant lands on a cell with a lower x or y, which this walk has already reset
          // and filled. If the walk ran the other way, the reset of that area cell would wipe what
          // the plant had set there.
          Point s = shiftedCell(x, y);
          creatingPlant0(static_cast<int>(s.x), static_cast<int>(s.y), pk, true);
        }

        // 2.4 Walkable.
        bool w = tile.walkable;
        if (0 < x && x < ROWS && 0 < y && y < COLS) {
          if (!land) {
            if (x == 6 && 19 <= y && y <= 22)
              w = true;
            else if (x >= 7 && x <= 9)
              w = !a.isi;
            else
              w = false;
          }
        } else {
          w = false;
        }
        // Written before steps 2.5 and 2.6, so whatever laying a tile does to this cell comes
        // last.
        map.walkable.set(x, y, w);
        tile.ipath = w;

        // 2.5 The pre-laid path.
        if (const zmap::DefaultTile* d = zmap::tileDefaultAt(x, y); d && d->jenis != 0)
          tile.changeToDefault(d->jenis, d->ipath, true);

        // 2.6 A saved tile.
        if (land && tilesDat.has(a.name)) {
          // Only land gets here: a record on a cell beyond the current level's land is passed over
          // with no message.
          int i = tilesDat[a.name].i();
          const Value& rec = savedTiles[i];
          int jenis = rec["jenis"].i();
          if (jenis >= 1 && jenis <= 13)
            addNewTile(x, y, jenis, true, rec);
          else
            trace("saved tile at " + a.name + " has no buildable kind (" + rec["jenis"].str() + "); not restored");
        }
      }
      // 3. Crab decals, also outside the grid.
      if (zmap::kepitingAt(x, y)) {
        // The table is looked up by the unshifted cell, and only the drawing moves. An entry such
        // as (24, 55), outside the grid, is thus still drawn, at column 55 - (50 - COLS).
        Point s = shiftedCell(x, y);
        stampFrame(*accCanvas->data, frames, CRAB_FRAME,
                   drawingPoint(static_cast<int>(s.x), static_cast<int>(s.y)));
      }
    }
  }
}

void MapContainer::creatingTile(int x, int y, int kind, bool asDefault, bool ipath, bool reg) {
  Tile* t = map.tile(x, y);
  if (!t) return;
  if (asDefault)
    t->changeToDefault(static_cast<uint32_t>(kind), ipath, reg);
  else
    addNewTile(x, y, kind);
}

void MapContainer::addNewTile(int x, int y, int kind, bool fromRecord, const Value& record) {
  Tile* t = map.tile(x, y);
  if (!t) return;
  t->changeToBuild(static_cast<uint32_t>(kind), fromRecord, record);
}

void MapContainer::creatingPlant(int x, int y, int kind, bool asDefault, bool fromRecord, const Value& record) {
  creatingPlant0(x, y, kind, asDefault, fromRecord, record);
  AppliedNewTabs();
}

// The first plant on a cell stays: a second call for it returns before making anything. The plant
// is only inserted here and the caller runs AppliedNewTabs, as creatingPlant does at once and
// initObject does after the whole batch.
void MapContainer::creatingPlant0(int x, int y, int kind, bool asDefault, bool fromRecord, const Value& record) {
  (void)fromRecord;
  if (!inGrid(x, y)) return;
  std::string key = cellKey(x, y);
  if (plants.count(key)) return;
  auto p = std::make_shared<Plant>();
  plants[key] = p;
  p->idefault = asDefault;
  map.area[x][y].idefault = asDefault;
  bool front = x <= 3 || y <= 4;
  p->creating(*this, record, static_cast<uint32_t>(kind), {double(x), double(y)}, front);
  if (front)
    InsertTabsAlwaysFront(*p);
  else
    InsertTabs(*p);
}

// Fences the land along row 10, column 11, row bound_x and column bound_y, with each corner laid
// once. Row 10 stays open at columns 20 to 23, where the pre-laid path passes. Needs the bounds
// set by BuildMap.
void MapContainer::CreatingSceneryDefault() {
  constexpr int FENCE = 99;
  for (int r = 10; r <= bound_x; ++r) creatingPlant0(r, 11, FENCE, true);
  for (int c = 12; c <= bound_y; ++c)
    if (c < 20 || c > 23) creatingPlant0(10, c, FENCE, true);
  for (int r = 11; r <= bound_x - 1; ++r) creatingPlant0(r, bound_y, FENCE, true);
  for (int c = 12; c <= bound_y; ++c) creatingPlant0(bound_x, c, FENCE, true);
}

// These loops must visit the same cells as CreatingSceneryDefault, or some fence posts would be
// missed. Cells with no plant are skipped.
void MapContainer::alphaObjectDefault(bool hide) {
  auto post = [&](int x, int y) {
    auto it = plants.find(cellKey(x, y));
    if (it != plants.end()) it->second->alphaObject2(hide);
  };
  for (int r = 10; r <= bound_x; ++r) post(r, 11);
  for (int c = 12; c <= bound_y; ++c)
    if (c < 20 || c > 23) post(10, c);
  for (int r = 11; r <= bound_x - 1; ++r) post(r, bound_y);
  for (int c = 12; c <= bound_y; ++c) post(bound_x, c);
  if (blokCanvas) blokCanvas->visible = main && main->onGeneralAlpha;
}

void MapContainer::CreatingLobbyDefault() {
  auto it = mapKinds().booths.find("Lobby");
  if (it == mapKinds().booths.end() || !it->second) return;
  std::shared_ptr<MapBooth> b = it->second();
  if (!b) return;
  Value rec = main->game["objects"]["Lobby"];
  b->creating(*this, loadedGame(), rec, {14, 22});
  b->asDefault();
  InsertTabs(*b);
  destinationList.set(b->objectName(), true);
  lobby = b;
}

void MapContainer::CreatingOuters() {
  const Value& list = serbi().outerArray;
  for (const Value& p : list) {
    int ox = static_cast<int>(p.x()), oy = static_cast<int>(p.y());
    std::vector<Point> cells;
    if (oy == 0) {
      // An entry with y 0 stands for one exit per level, three in all, each 3 columns short of
      // that level's COLS: a COLS of 40 gives column 37.
      for (int l = 0; l < 3; ++l) cells.push_back({double(ox), double(serbi().EXPAND[l]["COLS"].i() - 3)});
    } else {
      cells.push_back({double(ox), double(oy)});
    }
    for (Point c : cells) {
      auto o = std::make_shared<Outer>();
      o->creating(*this, c);
      // Detection starts off, so findPath_outers does not search an exit until something turns it
      // on.
      o->detect = false;
      outers.set(o->name, Value::link(o.get()));
      destinationList.set(o->name, true);
      outerList.push_back(o);
    }
  }
}

// Runs after BuildMap, which makes the tiles and sets the bounds the fence is laid along.
void MapContainer::initObject() {
  updateTilesPath_rec();
  CreatingSceneryDefault();
  CreatingLobbyDefault();
  AppliedNewTabsAlwaysFront();
  AppliedNewTabs();
  AppliedNewTabs_lantai();
  CreatingOuters();
}

void MapContainer::ObjectForTutorial() {
  setBorderGuide("");
  for (const Value& key : serbi().tileTutorial) {
    if (Tile* t = map.tiles("tile_" + key.text())) t->tile_tutorial = true;
  }
}

}  // namespace pq

/*
 * Runs one cell of the map: its terrain, walkability, building record and path membership.
 * creating() ties the cell to its map and computes its screen points, fjenis() loads a catalogue
 * kind, and the changeTo methods and destroy() replace that kind. The cell's own flags, the map's
 * shared walk grid, the tilesPath list and the totals in the game record describe the same tile,
 * so a change of kind has to carry through to each of them. fjenis() updates only the cell and its
 * picture; reklamation() is the step that passes walkability on to the grid.
 */
#include "pack/instance/tile.h"

#include <algorithm>

#include "app/application.h"
#include "pack/bitmap/blitting_single.h"
#include "pack/catalogue.h"
#include "pack/eventku.h"
#include "pack/map/map_container.h"

namespace pq {

namespace {

const Value& tileKind(uint32_t kind) { return serbi().dataOb["Tile"]["TILE_" + std::to_string(kind)]; }

// `showed` of a help tip: `listing` keeps one record per tip, keyed by the
// tip or carrying it under `key`.
bool tipShowed(const Value& game, const std::string& key) {
  // A tip found in neither form counts as not shown yet.
  const Value& listing = game["Tips"]["listing"];
  if (listing.isRecord() && listing.has(key)) return listing[key]["showed"].flag();
  if (listing.isList())
    for (const Value& t : listing)
      if (t["key"].text() == key || t["initial"].text() == key) return t["showed"].flag();
  return false;
}

void addNumber(Value& rec, const std::string& key, double d) { rec.set(key, rec[key].num() + d); }

}  // namespace

Tile::~Tile() {
  // The handlers capture this tile's raw pointer, so they must not outlive it; after removingAll()
  // the flag is false and nothing is left to drop.
  if (listening_ && main) main->events.offAll(this);
}

void Tile::creating(MapContainer& m, Point cell, uint32_t kind) {
  parent_ = &m;
  main = m.main;
  ptile = cell;
  tpointAr = {Point{0, 0}};
  double cx = cell.x, cy = cell.y;
  // Cell (10, 12) gives posisi (48, -264), centerPoint (72, -276) and dp (1224, 911).
  posisi = {24 * (cy - cx), -12 * (cx + cy)};
  centerPoint = {24 * (cy - cx) + 24, -(12 * (cx + cy) + 12)};
  centered = centerPoint;
  dp = {24 * (cy - cx) + 1176, 1175 - 12 * (cx + cy)};
  x = posisi.x;
  y = posisi.y;
  // Draws at once, so the map, the game object and dp have to be set by now; this first kind also
  // becomes the default.
  fjenis(kind);
  ipath = false;
  mapAreaREF = m.map.areaAt(cell);
  parentMapWalkable = &m.map.walkable;
  mapWalkableREF = parentMapWalkable->get(cell);
  adaSampah = false;
  sampah = nullptr;
  if (main) {
    main->events.on(Eventku::REMOVING_TILE, this, [this] { removingAll(); });
    main->events.on(Eventku::AUTO_SAVED, this, [this] { autoSaved(); });
    main->events.on(Eventku::END_SAVED, this, [this] { endSaved(); });
    listening_ = true;
  }
}

// Leaves the walk grid alone, so a caller that changes the terrain must write the new walkability
// there itself. A jdefault of 0 means no default has been chosen yet.
void Tile::fjenis(uint32_t kind, bool draw) {
  REF = tileKind(kind);
  walkable = REF["walkable"].flag();
  plenty = REF["plenty"].flag();
  fr_ = REF["fr"].i();
  jenis = kind;
  if (jdefault == 0) jdefault = kind;
  if (draw) drawOnCanvas();
}

void Tile::fjenis2(uint32_t kind, bool draw) {
  jdefault = kind;
  fjenis(kind, draw);
}

void Tile::drawOnCanvas() {
  if (!parent_ || !main || !parent_->tileCanvas) return;
  stampFrame(*parent_->tileCanvas->data, main->RenderTile, fr_, dp);
}

// Erases with the shape of frame 1 whatever the current kind is; kind 0 means nothing was drawn
// yet.
void Tile::clearBitmap() {
  if (jenis == 0 || !parent_ || !main || !parent_->tileCanvas) return;
  eraseWithFrame(*parent_->tileCanvas->data, main->RenderTile, 1, dp);
}

void Tile::changeToDefault(uint32_t kind, bool path, bool reg, bool expansion) {
  idefault = true;
  if (mapAreaREF) mapAreaREF->idefault = true;
  jdefault = kind;
  // During an expansion the grid is taken as already right: the cell reads its walkability from it
  // instead of writing it, and path and reg have no effect.
  if (expansion) {
    fjenis(kind);
    mapWalkableREF = parentMapWalkable->get(ptile);
    return;
  }
  clearBitmap();
  fjenis(kind);
  parentMapWalkable->set(ptile, walkable);
  mapWalkableREF = walkable;
  ipath = path;
  if (path && reg) insertToTilesPath(false);
}

void Tile::changeToBuild(uint32_t kind, bool fromRecord, const Value& record) {
  if (fromRecord) {
    REC = record;
    REC.set("ob", Value::link(this));
  }
  clearBitmap();
  fjenis(kind);
  // Has to follow fjenis(), because it compares the new kind with the default and writes the new
  // walkability to the grid.
  reklamation();
  planted = false;

  const bool purchase = !fromRecord;
  if (purchase && main) {
    Value rec = Value::record({{"ob", Value::link(this)},
                               {"jenis", static_cast<int>(kind)},
                               {"idefault", idefault},
                               {"ptile", Value::point(ptile.x, ptile.y)}});
    parent_->tiles.push(rec);
    REC = rec;
    // A tile flagged as default still gets a record, but it costs nothing and stays out of the
    // totals.
    if (!idefault) {
      Value& game = main->game;
      addNumber(game.slot("SUM"), "Tile", 1);
      int price = REF["price"].i();
      updateMoney(-price);
      addNumber(game.slot("MISC"), "Tile_Expend", price);
      addNumber(game.slot("MISC"), "Expend", price);
      Value& sums = game.slot("objects").slot("TileSum");
      // Kinds count from 1 and the sums from 0, so kind 13 is slot 12; kinds outside 1 to 13 are
      // not summed.
      if (kind >= 1 && kind <= 13) sums.set(static_cast<int>(kind - 1), sums[static_cast<int>(kind - 1)].num() + 1);
      main->progression->updateTilePopularity_onAdd(static_cast<int>(kind));
      uint32_t gain = 0;
      // The bonus is given once, when kinds 1 to 8 each have at least one tile. This tile is
      // already in the sums, so it can complete the set.
      if (game["RP_khusus"]["all_tile"].num() == 0) {
        bool all = true;
        for (int k = 0; k < 8; ++k) all = all && sums[k].num() > 0;
        if (all) {
          game.slot("RP_khusus").set("all_tile", 1);
          addNumber(game.slot("totalRP"), "Khusus", 1);
          gain = 1;
        }
      }
      main->hitungTotalRP(false, gain);
      parent_->PlaySound("coin1");
    }
  }

  if (walkable) {
    ipath = true;
    // A purchase copies the walk grid now, and reklamation() has already written this cell to it.
    // A restored tile starts with an empty table, which updateOtherTilePath() can fill.
    insertToTilesPath(purchase);
    if (purchase) {
      parent_->updateTilesPath_all(ptile, true);
      if (main) main->adaPathBaru = true;
    }
  }
}

void Tile::reInit() {
  clearBitmap();
  fjenis(jdefault);
}

void Tile::reklamation() {
  // Only a kind other than the default marks the area as occupied; the grid is written in both
  // cases.
  if (jenis != jdefault && mapAreaREF) {
    mapAreaREF->isi = true;
    mapAreaREF->isi_apa = this;
  }
  mapWalkableREF = walkable;
  parentMapWalkable->set(ptile, walkable);
}

void Tile::kosongkanTile() {
  if (mapAreaREF && mapAreaREF->lahan) {
    mapAreaREF->isi = false;
    mapAreaREF->isi_apa = nullptr;
    // A plenty tile claims its cell again at once, so the area ends up occupied after all if the
    // kind is not the default.
    if (plenty) reklamation();
    mapWalkableREF = walkable;
    parentMapWalkable->set(ptile, walkable);
  }
  planted = false;
}

bool Tile::inTilesPath() const {
  if (!parent_) return false;
  auto& tp = parent_->tilesPath;
  return std::find(tp.begin(), tp.end(), this) != tp.end();
}

// Only the shared list and the saved entry are dropped; the callers clear the tile's own paths and
// grid copy.
void Tile::leaveTilesPath() {
  auto& tp = parent_->tilesPath;
  tp.erase(std::remove(tp.begin(), tp.end(), this), tp.end());
  if (main) main->game.slot("tilesDat").erase(name);
}

void Tile::insertToTilesPath(bool copyGrid) {
  if (!parent_) return;
  // A tile already listed is not added twice and keeps its table; only the tip check below runs
  // again.
  if (!inTilesPath()) {
    clearPaths();
    if (copyGrid)
      map = parent_->map.walkable;
    else
      map.clear();
    parent_->tilesPath.push_back(this);
  }
  if (!main) return;
  const Value& game = main->game;
  const Value& objs = game["objects"];
  bool building = objs["Cottage"].size() + objs["Lodge"].size() + objs["Facility"].size() > 0;
  // The tip needs at least 26 path tiles and one cottage, lodge or facility.
  if (!tipShowed(game, "connectTile") && parent_->tilesPath.size() > 25 && building)
    main->TampilkanNewTips("connectTile", true);
}

void Tile::updateOtherTilePath() {
  if (parentMapWalkable) map = *parentMapWalkable;
}

void Tile::updatePathVars(Point cell, bool walk) {
  clearPaths();
  map.set(cell, walk);
}

// mapWalkableREF remembers the last value seen, so the path tiles are told only when the grid has
// really changed.
void Tile::accept_WalkableREF() {
  bool g = parentMapWalkable->get(ptile);
  if (g != mapWalkableREF) {
    mapWalkableREF = g;
    parent_->updateTilesPath_all(ptile, g);
  }
}

// Until reInit() loads the default kind, walkable and jenis still describe the old tile, so the
// path, total and bonus steps have to come before it.
void Tile::destroy(bool expansion, bool fromPanel) {
  if (!parent_) return;
  if (walkable) {
    if (inTilesPath()) leaveTilesPath();
    REC = Value();
    ipath = false;
    clearPaths();
    map.clear();
    parent_->destroyITabs(*this, false, true, true, expansion);
  }
  if (mapAreaREF && mapAreaREF->isi && !idefault && main) {
    Value& game = main->game;
    addNumber(game.slot("SUM"), "Tile", -1);
    Value& sums = game.slot("objects").slot("TileSum");
    if (jenis >= 1 && jenis <= 13) {
      int i = static_cast<int>(jenis - 1);
      // A count never falls below zero, even for a tile it did not count.
      sums.set(i, std::max(0.0, sums[i].num() - 1));
    }
    main->progression->updateTilePopularity_onAdd(static_cast<int>(jenis));
    const char* flag = walkable ? "destroy_tile_walkable" : "destroy_tile_unwalkable";
    // Walkable and unwalkable tiles have separate flags, so each sort earns its point once.
    if (game["RP_khusus"][flag].num() == 0) {
      game.slot("RP_khusus").set(flag, 1);
      addNumber(game.slot("totalRP"), "Khusus", 1);
      main->hitungTotalRP(false, 1);
    }
    mapAreaREF->isi = false;
    mapAreaREF->isi_apa = nullptr;
  }
  if (fromPanel) parent_->lemparPath_DB_TilesSceneries();
  reInit();
  Value& list = parent_->tiles;
  if (list.isList()) {
    for (size_t i = 0; i < list.size(); ++i)
      if (list[i]["ob"].linked() == this) {
        // The search stops here, as the removal shifts the later entries.
        list.removeAt(static_cast<int>(i));
        break;
      }
  }
  REC = Value();
  if (mapAreaREF && mapAreaREF->lahan) tileJikaLahan();
}

// Lighter than destroy(): the record, the totals and the kind stay as they are.
void Tile::destroy_onExpand() {
  if (walkable && inTilesPath()) {
    leaveTilesPath();
    ipath = false;
    clearPaths();
    map.clear();
  }
  clearBitmap();
}

void Tile::tileJikaLahan() {
  if (mapAreaREF && mapAreaREF->lahan) drawOnCanvas();
}

void Tile::checkIfCanDestroy() {
  canDestroy = true;
  if (adaSampah) {
    canDestroy = false;
    return;
  }
  if (!walkable || !parent_) return;
  int px = static_cast<int>(ptile.x), py = static_cast<int>(ptile.y);
  // Guests matter only inside a border of eight cells: with ROWS 50, px runs from 8 to 42. A cell
  // nearer the edge passes without the guest search.
  if (!(7 < px && px < parent_->ROWS - 7 && 7 < py && py < parent_->COLS - 7)) return;
  const Value& vs = parent_->visitors;
  if (!vs.isList()) return;
  for (const Value& r : vs) {
    auto* g = r["ob"].as<MapGuest>();
    if (g && g->vtile.x == ptile.x && g->vtile.y == ptile.y) {
      canDestroy = false;
      return;
    }
  }
}

void Tile::createSampah(int kind, bool fromRecord, const Value& record) {
  if (!parent_) return;
  // A pile restored from its record skips both tests, while a new one needs a walkable cell with
  // no trash on it.
  if (!fromRecord && (adaSampah || !walkable)) return;
  auto& make = mapKinds().sampah;
  if (!make) return;
  auto pile = make();
  if (pile) pile->creating(*parent_, ptile, kind, fromRecord, record);
}

// The pointer is borrowed and does not keep the pile alive, so sampahBersih() has to clear it when
// the pile goes.
void Tile::tileKotor(MapTrash* trash) {
  adaSampah = true;
  sampah = trash;
}

void Tile::sampahBersih() {
  adaSampah = false;
  sampah = nullptr;
}

void Tile::updateMoney(double amount) {
  if (parent_) parent_->insertMoneyClip(amount, centered);
  if (main) main->updateRealTime("money", amount, "money");
}

void Tile::selecting(bool on) {
  onSelected = on;
  if (!parent_ || !parent_->selectD) return;
  auto& s = *parent_->selectD;
  if (on) {
    s.x = posisi.x;
    s.y = posisi.y;
    // A marker without this label keeps its current frame and is still shown.
    if (s.kind().frameOfLabel("Tile") > 0) s.gotoAndStop("Tile");
    s.visible = true;
  } else {
    s.visible = false;
  }
}

// The record's link to the live tile is taken out for the save, and endSaved() puts it back.
void Tile::autoSaved() {
  if (REC.isRecord()) REC.set("ob", Value());
}

void Tile::endSaved() {
  if (REC.isRecord()) REC.set("ob", Value::link(this));
}

// The listeners go first, while main is still set. Afterwards the tile is tied to no map until
// creating() runs again.
void Tile::removingAll() {
  if (main && listening_) main->events.offAll(this);
  listening_ = false;
  if (REC.isRecord()) REC.set("ob", Value());
  REC = Value();
  sampah = nullptr;
  mapAreaREF = nullptr;
  parentMapWalkable = nullptr;
  clearPaths();
  parent_ = nullptr;
  main = nullptr;
}

}  // namespace pq

/*
 * Puts scenery on a map cell, charges for it when bought and undoes its effects when it is
 * destroyed. creating() claims the tile, the area cell and the walk grid, draws the picture and,
 * for a new bought plant, runs purchase(), which adds the record and updates money, counts and
 * points. The record is shared with the `Scenery` list, so the save handlers empty and restore its
 * link through REC. destroy() gives back the tile and the record, and removingAll() then cuts the
 * remaining pointers.
 */
#include "pack/instance/plant.h"

#include <cmath>

#include "app/application.h"
#include "pack/bitmap/bitmap_utility.h"
#include "pack/bitmap/blitting_single.h"
#include "pack/catalogue.h"
#include "pack/catalogue_lookup.h"
#include "pack/co.h"
#include "pack/eventku.h"
#include "pack/instance/tile.h"
#include "pack/map/map_art_kinds.h"
#include "pack/map/map_container.h"

namespace pq {

namespace {
void addNumber(Value& rec, const std::string& key, double d) { rec.set(key, rec[key].num() + d); }
}  // namespace

Plant::Plant() {
  ground = makeClip(kindOrEmpty(mapArt().plantGround), "ground");
  onfocus = makeClip(kindOrEmpty(mapArt().plantOnFocus), "onfocus");
  ground->stop();
  onfocus->stop();
  addChild(ground);
  addChild(onfocus);
}

// Only bought plants register handlers, and those capture this plant, so they are dropped before
// it goes.
Plant::~Plant() {
  if (listening_ && main) main->events.offAll(this);
}

void Plant::creating(MapContainer& m, const Value& record, uint32_t kind, Point cell, bool front) {
  parent_ = &m;
  main = m.main;
  canvasI = BitmapUtility::Canvas(70, 50);
  canvasI->y = -50;
  onSelected = onOver = false;
  // Without a record, `idefault` keeps the value it had before the call. If that is false, the
  // plant counts as newly bought and purchase() runs below.
  if (!record.isNull()) {
    REC = record;
    REC.set("ob", Value::link(this));
    idefault = REC["idefault"].flag();
  }
  jenis = kind;
  pagar = kind == 99;
  ptile = cell;
  int cx = static_cast<int>(cell.x), cy = static_cast<int>(cell.y);
  name = "plant_" + std::to_string(cx) + "_" + std::to_string(cy);

  mapTileREF = m.map.tile(cx, cy);
  mapAreaREF = m.map.areaAt(cx, cy);
  if (mapTileREF) {
    mapTileREF->walkable = false;
    x = mapTileREF->posisi.x;
    y = mapTileREF->posisi.y;
  }
  ydepth = cell.y;
  bound1 = bound2 = std::abs(y);

  // The height of the highlights alone, before the picture is added.
  double h = localBounds().h;
  // The point where money clips appear. A height of 40 gives y - 16; a height of 24 gives y
  // itself.
  centered = {x + 24, y - (h - 24)};

  REF = serbi().dataOb["Scenery"]["PLANT_" + std::to_string(kind)];
  mclip = std::make_shared<Sprite>();
  mclip->name = "mclip";
  mclip->addChild(canvasI);
  addChild(mclip);
  // The picture was added last and would cover the focus highlight, so the highlight is moved back
  // to the top.
  setChildIndex(onfocus.get(), numChildren() - 1);

  // Exits copy this grid for their routes, so it is closed along with the tile's own flag.
  m.map.walkable.set(cx, cy, false);
  if (mapAreaREF && mapAreaREF->lahan) {
    mapAreaREF->isi = true;
    mapAreaREF->isi_apa = this;
  }
  if (mapTileREF && mapTileREF->plenty) mapTileREF->planted = true;

  drawOnCanvas();
  bool grass = mapTileREF && mapTileREF->REF["mainJenis"].num() == 1;
  if (!grass) drawGroundOnCanvas();

  onfocus->visible = false;
  ground->visible = false;
  if (front)
    m.frontContainer->addChild(shared_from_this());
  else
    m.objContainer->addChild(shared_from_this());
  mouseEnabled = false;
  mouseChildren = false;

  // Default scenery stops here: it pays nothing, gets no record and listens to no events.
  if (idefault) {
    alphaObject(main && main->onGeneralAlpha);
    return;
  }
  onGrass = grass;
  if (record.isNull()) purchase();
  if (main) {
    main->events.on(Eventku::AUTO_SAVED, this, [this] {
      if (REC.isRecord()) REC.set("ob", Value());
    });
    main->events.on(Eventku::END_SAVED, this, [this] {
      if (REC.isRecord()) REC.set("ob", Value::link(this));
    });
    main->events.on(Eventku::REMOVING_ALL, this, [this] { removingAll(); });
    listening_ = true;
  }
}

// Records the plant before counting, so the number of plants below includes this one.
void Plant::purchase() {
  if (!main) return;
  Value& game = main->game;
  Value& scenery = game.slot("objects").slot("Scenery");
  Value rec = Value::record({{"ob", Value::link(this)},
                             {"jenis", static_cast<int>(jenis)},
                             {"idefault", idefault},
                             {"ptile", Value::point(ptile.x, ptile.y)}});
  scenery.push(rec);
  REC = rec;
  main->realTimeResort("scenery");
  alphaObject();

  int price = plantPrice(serbi(), "PLANT_" + std::to_string(jenis), game["EXTRA"]);
  updateMoney(-price);
  addNumber(game.slot("MISC"), "Scenery_Expend", price);
  addNumber(game.slot("MISC"), "Expend", price);

  Value& sum = scenery.slot("Sum");
  if (jenis >= 1 && jenis <= 8) sum.set(static_cast<int>(jenis - 1), sum[static_cast<int>(jenis - 1)].num() + 1);
  main->progression->updateSceneryPopularity_onAdd(static_cast<int>(jenis));

  double n = static_cast<double>(scenery.size());
  double r = game["totalRP"]["Scenery"].num();
  // One point for every seven plants, less the points already given: 14 plants with 1 point give
  // (14 - 7) / 7 = 1, while 13 give 0. After plants are destroyed the result can be negative and
  // counts as 0, so buying them again earns nothing twice.
  double g = std::floor((n - 7 * r) / 7);
  uint32_t gain = g > 0 ? static_cast<uint32_t>(g) : 0;
  addNumber(game.slot("totalRP"), "Scenery", gain);

  // A single extra point, given the first time all eight kinds stand at once. The flag in
  // `RP_khusus` keeps it from being given again.
  if (game["RP_khusus"]["all_scenery"].num() == 0) {
    bool all = true;
    for (int k = 0; k < 8; ++k) all = all && sum[k].num() > 0;
    if (all) {
      game.slot("RP_khusus").set("all_scenery", 1);
      addNumber(game.slot("totalRP"), "Khusus", 1);
      gain += 1;
    }
  }
  main->hitungTotalRP(false, gain);
  parent_->PlaySound("coin1");
}

void Plant::drawOnCanvas() {
  if (!main || !canvasI) return;
  int fr = REF["fr"].i();
  stampFrame(*canvasI->data, main->RenderPlant, fr, {0, 0});
}

void Plant::drawGroundOnCanvas() {
  // Decorations 10 to 17 leave no decal; the plants, the palms and the fence posts do.
  if (!(jenis < 10 || jenis == 99)) return;
  if (!main || !main->plantedGround || !parent_ || !parent_->groundCanvas || !mapTileREF) return;
  stampBitmap(*parent_->groundCanvas->data, main->plantedGround, mapTileREF->dp);
}

// The decal is stamped into the map's shared ground canvas, so it would stay behind if only the
// sprite were removed. This needs the tile pointer, hence its early place in destroy().
void Plant::clearGroundBitmap() {
  if (!main || !main->plantedGround || !parent_ || !parent_->groundCanvas || !mapTileREF) return;
  eraseWithBitmap(*parent_->groundCanvas->data, main->plantedGround, mapTileREF->dp);
}

void Plant::alphaObject2(bool hide) {
  if (pagar && canvasI) canvasI->visible = !hide;
}

// Only a fence post obeys `hide`. Other scenery follows the game's general setting: while that is
// on, a plant shows only when selected, or when hovered with the destroy tool.
void Plant::alphaObject(bool hide) {
  if (!canvasI) return;
  if (pagar) {
    canvasI->visible = !hide;
    return;
  }
  if (main && main->onGeneralAlpha)
    canvasI->visible = onSelected || (onOver && main->onMouseDestroy);
  else
    canvasI->visible = true;
}

void Plant::updateMoney(double amount) {
  if (parent_) parent_->insertMoneyClip(amount, centered);
  if (main) main->updateRealTime("money", amount, "money");
}

namespace {
// A highlight clip plays its "showing" label, or goes to "hiding".
void highlight(Clip& c, bool on) {
  c.visible = on;
  const char* label = on ? "showing" : "hiding";
  // A clip without the label is only shown or hidden, and its frame stays as it was.
  if (c.kind().frameOfLabel(label) == 0) return;
  if (on)
    c.gotoAndPlay(label);
  else
    c.gotoAndStop(label);
}
}  // namespace

void Plant::settingFocus() {
  onOver = true;
  highlight(*onfocus, true);
  highlight(*ground, true);
  changeColor(onSelected, onOver);
}

void Plant::hidingFocus() {
  onOver = false;
  highlight(*onfocus, false);
  highlight(*ground, false);
  changeColor(onSelected, onOver);
}

// While scenery is hidden, a change of hover or selection also changes what is visible, so
// alphaObject() runs again.
void Plant::changeColor(bool selected, bool over) {
  co::combineColor(mclip.get(), selected, over, true);
  if (main && main->onGeneralAlpha) alphaObject();
}

// The marker belongs to the map, not to this plant. Selecting moves it here, and deselecting hides
// it wherever it stands.
void Plant::selecting(bool on) {
  onSelected = on;
  if (!parent_ || !parent_->selectD) return;
  auto& s = *parent_->selectD;
  if (on) {
    s.x = x;
    s.y = y;
    std::string lbl = REF["lbl"].text();
    if (s.kind().frameOfLabel(lbl) > 0) s.gotoAndStop(lbl);
    s.visible = true;
  } else {
    s.visible = false;
  }
}

void Plant::acceptGoToTarget() {
  if (main) main->giveFirstPoint("goto_scenery");
}

void Plant::destroy(bool noResort, bool fromPanel) {
  if (!parent_) return;
  // The steps below can release the map's pointer to this plant; this one keeps it alive until the
  // end.
  auto keep = shared_from_this();
  MapContainer& m = *parent_;
  clearGroundBitmap();
  if (mapTileREF) mapTileREF->kosongkanTile();
  if (!idefault && main) {
    Value& game = main->game;
    Value& scenery = game.slot("objects").slot("Scenery");
    for (size_t i = 0; i < scenery.size(); ++i)
      if (scenery[i]["ob"].linked() == this) {
        scenery.removeAt(static_cast<int>(i));
        break;
      }
    main->realTimeResort("scenery");
    Value& sum = scenery.slot("Sum");
    if (jenis >= 1 && jenis <= 8) {
      int i = static_cast<int>(jenis - 1);
      sum.set(i, std::max(0.0, sum[i].num() - 1));
    }
    main->progression->updateSceneryPopularity_onAdd(static_cast<int>(jenis));
    // The first bought plant ever destroyed earns one point, once per game.
    if (game["RP_khusus"]["destroy_scenery"].num() == 0) {
      game.slot("RP_khusus").set("destroy_scenery", 1);
      addNumber(game.slot("totalRP"), "Khusus", 1);
      main->hitungTotalRP(false, 1);
    }
  }
  m.destroyITabs(*this, true, false, false, noResort);
  // Its panel closes as every panel does, lifting the auto-pause.
  if (fromPanel && main) main->DB_object2_active(false);
  // This clears `main` and `parent_`, so it has to come after every step that uses them.
  removingAll();
}

void Plant::removingData() {
  removeFromParent();
  if (parent_) {
    // The cell may hold a different plant by now, so the entry is erased only if it is this one.
    auto it = parent_->plants.find(cellKey(static_cast<int>(ptile.x), static_cast<int>(ptile.y)));
    if (it != parent_->plants.end() && it->second.get() == this) parent_->plants.erase(it);
  }
}

// Handlers go while `main` is still set, and the record's link is emptied before REC is let go, so
// a record that remains in the list points to nothing.
void Plant::removingAll() {
  if (main && listening_) main->events.offAll(this);
  listening_ = false;
  if (canvasI) {
    canvasI->removeFromParent();
    canvasI->data.reset();
    canvasI.reset();
  }
  if (REC.isRecord()) REC.set("ob", Value());
  REC = Value();
  mapTileREF = nullptr;
  mapAreaREF = nullptr;
  parent_ = nullptr;
  main = nullptr;
}

}  // namespace pq

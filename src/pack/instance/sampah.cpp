/*
 * Lays a pile of trash on a tile and keeps its saved record up to date. creating() fills the pile
 * from a record or makes a new one in `sampah` of `game`, then tells the tile about it. The save
 * handlers write the changing fields and take the link out during a save. A pile ends in one of
 * two ways: cleaned, which frees the tile and drops the record, or detached, which leaves both
 * alone.
 */
#include "pack/instance/sampah.h"

#include <cstdio>

#include "app/application.h"
#include "pack/eventku.h"
#include "pack/instance/tile.h"
#include "pack/map/map_art_kinds.h"
#include "pack/map/map_container.h"
#include "pack/rumus.h"

namespace pq {

Sampah::Sampah() : Clip(kindOrEmpty(mapArt().trashClip)) {
  mouseEnabled = false;
  mouseChildren = false;
  stop();
}

Sampah::~Sampah() {
  // The map may be gone already; the game object is reached through its own
  // life link.
  if (!listening_) return;
  if (auto app = appLife_.lock()) static_cast<Application*>(app.get())->events.offAll(this);
}

double Sampah::timingOf(uint32_t kind) { return kind == 3 ? 150 : kind == 2 ? 120 : 90; }
double Sampah::minMoodOf(uint32_t kind) { return kind == 3 ? -0.1 : kind == 2 ? -0.075 : -0.05; }

void Sampah::creating(MapContainer& m, Point cell, int pileKind, bool fromRecord, const Value& record) {
  parent_ = &m;
  rec = fromRecord;
  Application* app = m.main;
  // Any other kind is reported and treated as 1, so the frame, the timing and the mood below
  // always have a valid value.
  if (pileKind < 1 || pileKind > 3) {
    std::fprintf(stderr, "trash: kind %d at %s is not 1 to 3; shown as kind 1\n", pileKind,
                 shortKey(int(cell.x), int(cell.y)).c_str());
    pileKind = 1;
  }
  jenis = static_cast<uint32_t>(pileKind);
  ptile = cell;
  if (fromRecord) {
    REC = record;
    REC.set("ob", Value::link(this));
    const Value& r = REC;
    id = r["id"].u32();
    // Fields missing from a record get the values of a new pile: the time of its kind, a tag made
    // from its cell, and -1 for no janitor.
    timing = r["timing"].isNumber() ? r["timing"].num() : timingOf(jenis);
    tag = r["tag"].isText() ? r["tag"].text() : shortKey(int(cell.x), int(cell.y));
    garbage = r["garbage"].flag();
    onTarget = r["onTarget"].flag();
    onCleaning = r["onCleaning"].flag();
    janitor = r["janitor"].isNumber() ? r["janitor"].i32() : -1;
  } else {
    onTarget = onCleaning = garbage = false;
    janitor = -1;
    Value& game = app->game;
    id = std::as_const(game)["ID"]["Sampah"].u32();
    // The number stored is the next one to use: with 4 stored, this pile is 4 and 5 is left.
    game.slot("ID").set("Sampah", id + 1);
    timing = timingOf(jenis);
    tag = shortKey(int(cell.x), int(cell.y));
    REC = Value::record({{"ob", Value::link(this)},
                         {"id", id},
                         {"ptile", Value::point(cell.x, cell.y)},
                         {"jenis", jenis},
                         {"timing", timing},
                         {"tag", tag},
                         {"garbage", garbage},
                         {"onTarget", onTarget},
                         {"onCleaning", onCleaning},
                         {"janitor", janitor}});
    game.slot("sampah").push(REC);
  }
  name = "sampah_" + std::to_string(id);
  if (kind().frames() >= static_cast<int>(jenis)) gotoAndStop(static_cast<int>(jenis));
  minMood = minMoodOf(jenis);
  posisi = rumus::findTileCoord_point(cell, m.SIZE_, true);
  x = posisi.x;
  y = posisi.y;
  if (m.tileBoothSprite) m.tileBoothSprite->addChild(shared_from_this());
  REF_TILE = m.map.tile(cell);
  if (REF_TILE) REF_TILE->tileKotor(this);
  if (app) {
    app->events.on(Eventku::AUTO_SAVED, this, [this] { autoSaved(); });
    app->events.on(Eventku::END_SAVED, this, [this] { endSaved(); });
    listening_ = true;
    appLife_ = app->weak_from_this();
  }
}

void Sampah::isRemoved() {
  // Hidden rather than taken out: the floor layer keeps the pile alive until
  // the game object removes it.
  visible = false;
}

// The link is emptied last and stays so until endSaved() puts it back.
void Sampah::autoSaved() {
  if (!REC.isRecord()) return;
  REC.set("garbage", garbage);
  REC.set("timing", timing);
  REC.set("onTarget", onTarget);
  REC.set("onCleaning", onCleaning);
  REC.set("janitor", janitor);
  REC.set("ob", Value());
}

void Sampah::endSaved() {
  if (REC.isRecord()) REC.set("ob", Value::link(this));
}

// Listeners are dropped first, as they are reached through `parent_`. REC is let go without
// touching its contents, so callers that need it must use it before this.
void Sampah::release() {
  if (listening_ && parent_ && parent_->main) parent_->main->events.offAll(this);
  listening_ = false;
  REF_TILE = nullptr;
  parent_ = nullptr;
  REC = Value();
}

void Sampah::isRemovedAndCleaned() {
  // Holds the pile alive, since leaving the floor layer can drop the last pointer to it.
  auto self = shared_from_this();
  if (REF_TILE) REF_TILE->sampahBersih();
  if (parent_ && parent_->main) {
    Value list = std::as_const(parent_->main->game)["sampah"];
    // The record is found by comparing with REC, so this has to run before release() clears it.
    for (size_t i = 0; list.isList() && i < list.size(); ++i)
      if (std::as_const(list)[static_cast<int>(i)] == REC) {
        list.removeAt(static_cast<int>(i));
        break;
      }
  }
  release();
  removeFromParent();
}

// The record stays in the list with its link emptied, and the tile is not told.
void Sampah::isRemovedWithListeners() {
  auto self = shared_from_this();
  if (REC.isRecord()) REC.set("ob", Value());
  release();
  removeFromParent();
}

}  // namespace pq

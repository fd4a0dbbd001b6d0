// A janitor's creation (new or from its record), its record and the save
// handlers, hover and selection, firing and teardown.
#include "pack/instance/janitor.h"

#include <cstdio>

#include "app/application.h"
#include "pack/catalogue.h"
#include "pack/co.h"
#include "pack/eventku.h"
#include "pack/instance/balon.h"
#include "pack/instance/booths/booth_kinds.h"
#include "pack/instance/sampah.h"
#include "pack/instance/tile.h"
#include "pack/map/map_art_kinds.h"
#include "pack/rumus.h"

namespace pq {

namespace {

ClipPtr partClip(const ClipKind* kind, const char* name) {
  // Parts start stopped and deaf to the mouse; the janitor's own code decides which frame they
  // show.
  auto c = makeClip(kindOrEmpty(kind), name);
  c->mouseEnabled = false;
  c->mouseChildren = false;
  c->stop();
  return c;
}

// Shows or hides a marker by its "showing" and "hiding" labels.
void showMarker(Clip& c, bool on) {
  c.visible = on;
  const char* label = on ? "showing" : "hiding";
  // A clip without the label is only shown or hidden; its timeline is left as it is.
  if (c.kind().frameOfLabel(label) == 0) return;
  if (on)
    c.gotoAndPlay(label);
  else
    c.gotoAndStop(label);
}

// Stores an absent point as an empty value, which optionalPoint() reads back as absent, so "no
// target" survives a save.
Value pointOrNull(const std::optional<Point>& p) { return p ? Value::point(p->x, p->y) : Value(); }
Value pointValue(Point p) { return Value::point(p.x, p.y); }
std::optional<Point> optionalPoint(const Value& v) {
  if (!v.isPoint()) return std::nullopt;
  return Point{v.x(), v.y()};
}

}  // namespace

Janitor::Janitor() = default;

Janitor::~Janitor() {
  if (main && listening_) main->events.offAll(this);
}

Tile* Janitor::tileAt(Point cell) const { return parent_ ? parent_->map.tile(cell) : nullptr; }

size_t Janitor::roomSlot() const {
  // A result of 0 means either the first place or not in the list, so it cannot serve as a test of
  // membership.
  if (!room) return 0;
  for (size_t i = 0; i < room->myJanitor.size(); ++i)
    if (room->myJanitor[i] == this) return i;
  return 0;
}

void Janitor::creating(MapContainer& m, JanitorRoom& r, bool fromRecord, bool paid, const Value& record) {
  // 1. Map, room, catalogue row, children.
  parent_ = &m;
  // The map, room and main links come first because everything below reads them, including the
  // restore from a record.
  main = m.main;
  room = &r;
  rec = fromRecord;
  jenis = "Janitor";
  REF = serbi().dataOb["Employee"]["Janitor"];
  const MapArtKinds& art = mapArt();
  mclip = partClip(art.janitorClip, "mclip");
  balon = std::make_shared<Balon_272>();
  balon->init(this, main);
  addChild(mclip);
  addChild(balon);
  mouseEnabled = false;
  mouseChildren = false;
  tiles_bag.keep.clear();

  Value& game = main->game;
  if (fromRecord) {
    // 2. From its record.
    REC = record;
    // The saved record carries an empty link, so it is pointed at this object again before use.
    REC.set("ob", Value::link(this));
    initRecVarsCreated();
  } else {
    // 3. New: number, name, first values.
    id = std::as_const(game)["ID"]["Janitor"].u32();
    game.slot("ID").set("Janitor", id + 1);
    nama_tampil = main->drawName("Staff");
    level_ = 1;
    maxMood = maxMoodOf(1);
    mood = maxMood;
    bubu = istirahat = doorBooth = goDoorBooth = gotoRoom = false;
    punyaTarget = working = keliling = moving = truePos = adaJalan = false;
    insideRoom = adaDiTujuan = true;
    expPoint = jeda_cariDoorLagi = istirahatTimer = today_expend = 0;
    daily_gaji = 0;
    dayBubu = -1;
    // The wake and sleep times are drawn before new_record(), so the first record already holds
    // them.
    randomJamBangun();
    randomJamTidur();
    vtile = room->ptile;
    // The computed centre of the cell is the fallback; the tile's own centerPoint replaces it
    // where the map has a tile.
    posisi = rumus::findTileCoord_point(vtile, rumus::SIZE_, true);
    if (Tile* t = tileAt(vtile)) posisi = t->centerPoint;
    new_record();
    game.slot("janitors").push(REC);
  }
  x = posisi.x;
  y = posisi.y;

  // 4. On the map.
  name = "janitor_" + std::to_string(id);
  if (m.objContainer) m.objContainer->addChild(shared_from_this());
  // Only the teardown handler is joined this early. The save and tick handlers are added at the
  // end, when the record, pose and depth entry are in place.
  main->events.on(Eventku::REMOVING_ALL, this, [this] { removingAll(); });
  listening_ = true;
  canDestroy = true;
  acceptLevelObject();
  calculate_tick();
  find_vtile();
  // A janitor inside its room is not drawn; a new one starts there, on the room's cell.
  visible = !insideRoom;
  m.InsertTabs(*this);
  // The entry is found by name, so the name must be set before InsertTabs().
  if (auto it = m.tabs.ref.find(name); it != m.tabs.ref.end()) Tab = it->second;
  inserted = true;
  m.AppliedNewTabs();
  main->realTimeResort("employee");

  // 5. A hired janitor pays its place's hire price.
  if (paid) updateMoney(-static_cast<double>(room->levelValue("hire_price", static_cast<uint32_t>(roomSlot() + 1))));

  // 6. Salary, pose and face.
  if (!fromRecord) {
    daily_gaji = salaryFor(room->level_);
    Value& misc = game.slot("MISC");
    // Only a new janitor adds its pay to the total; a restored one takes daily_gaji from its
    // record and leaves the total alone. destroy() subtracts the same daily_gaji, so a change of
    // one must be matched in the other.
    misc.set("JanitorSalary", std::as_const(misc)["JanitorSalary"].num() + daily_gaji);
    dirx = -1;
    diry = 0;
    moving = false;
    gerakArah();
    moodChanging();
    goDoorBooth = !bubu && !istirahat;
    jedaCariSampah = 0;
    // new_record() ran while the salary was still 0, so the real figure is written over it.
    REC.set("daily_gaji", daily_gaji);
  } else {
    gerakArah();
    moodChanging();
  }

  // 7. Events.
  main->events.on(Eventku::AUTO_SAVED, this, [this] { autoSaved(); });
  main->events.on(Eventku::END_SAVED, this, [this] { endSaved(); });
  main->events.on(Eventku::AFTER_TICK, this, [this] { activities(); });
  main->events.on(Eventku::AFTER_RECLOAD, this, [this] { Boothing(); });
}

// ---- Record -----------------------------------------------------------------------

void Janitor::new_record() {
  // These identity keys are written here and not refreshed by autoSaved(), which fills in the
  // rest. It also blanks "ob", so the link is set once more afterwards.
  REC = Value::record({{"ob", Value::link(this)}, {"jenis", jenis}, {"id", id}, {"nama_tampil", nama_tampil}});
  autoSaved();
  REC.set("ob", Value::link(this));
}

void Janitor::autoSaved() {
  if (!REC.isRecord()) return;
  Value& r = REC;
  r.set("vtile", pointValue(vtile));
  r.set("posisi", pointValue(posisi));
  r.set("doorPoint", pointOrNull(doorPoint));
  r.set("gtpoint", pointValue(gtpoint));
  r.set("gopoint", pointValue(gopoint));
  r.set("sampahTile", pointOrNull(sampahTile));
  r.set("randomTile", pointOrNull(randomTile));
  // The target is saved as the text key of its cell, not as the area entry itself;
  // initRecVarsCreated() finds the entry again from that key.
  r.set("targetTag", sampahTile ? Value(shortKey(int(sampahTile->x), int(sampahTile->y))) : Value());
  r.set("angle", angle);
  r.set("angleX", angleX);
  r.set("angleY", angleY);
  r.set("adaDiTujuan", adaDiTujuan);
  r.set("adaJalan", adaJalan);
  r.set("bubu", bubu);
  r.set("dirx", dirx);
  r.set("diry", diry);
  r.set("doorBooth", doorBooth);
  r.set("daily_gaji", daily_gaji);
  r.set("expPoint", expPoint);
  r.set("goDoorBooth", goDoorBooth);
  r.set("garbage", garbage);
  r.set("gotoRoom", gotoRoom);
  r.set("insideRoom", insideRoom);
  r.set("istirahat", istirahat);
  r.set("jedaCariSampah", jedaCariSampah);
  r.set("jeda_cariDoorLagi", jeda_cariDoorLagi);
  r.set("jamBangun", jamBangun);
  r.set("jamTidur", jamTidur);
  r.set("keliling", keliling);
  r.set("kelilingTimer", kelilingTimer);
  r.set("level_", level_);
  r.set("mood", mood);
  r.set("moving", moving);
  r.set("maxTimer", maxTimer);
  r.set("menitBangun", menitBangun);
  r.set("menitJamTidur", menitJamTidur);
  r.set("punyaTarget", punyaTarget);
  r.set("ptimer", ptimer);
  r.set("speedX", speedX);
  r.set("speedY", speedY);
  r.set("truePos", truePos);
  r.set("tr_tujuan", tr_tujuan);
  r.set("today_expend", today_expend);
  r.set("working", working);
  // The record must not hold the live object while it is saved; endSaved() restores the link.
  r.set("ob", Value());
}

void Janitor::endSaved() {
  if (REC.isRecord()) REC.set("ob", Value::link(this));
}

void Janitor::initRecVarsCreated() {
  const Value& r = std::as_const(REC);
  id = r["id"].u32();
  nama_tampil = r["nama_tampil"].text();
  // Each fallback leans on a value read before it: vtile falls back on the room's cell, posisi on
  // the centre of vtile, gtpoint on vtile and gopoint on posisi. Keep this order.
  auto pt = [&](const char* k, Point fallback) {
    auto p = optionalPoint(r[k]);
    return p ? *p : fallback;
  };
  vtile = pt("vtile", room->ptile);
  posisi = pt("posisi", rumus::findTileCoord_point(vtile, rumus::SIZE_, true));
  gtpoint = pt("gtpoint", vtile);
  gopoint = pt("gopoint", posisi);
  doorPoint = optionalPoint(r["doorPoint"]);
  sampahTile = optionalPoint(r["sampahTile"]);
  randomTile = optionalPoint(r["randomTile"]);
  angle = r["angle"].num();
  angleX = r["angleX"].num();
  angleY = r["angleY"].num();
  adaDiTujuan = r["adaDiTujuan"].flag();
  adaJalan = r["adaJalan"].flag();
  bubu = r["bubu"].flag();
  dirx = r["dirx"].i32();
  diry = r["diry"].i32();
  doorBooth = r["doorBooth"].flag();
  daily_gaji = r["daily_gaji"].i32();
  expPoint = r["expPoint"].u32();
  goDoorBooth = r["goDoorBooth"].flag();
  // The saved flag is ignored: a janitor being restored is in use, whatever the record says.
  garbage = false;
  gotoRoom = r["gotoRoom"].flag();
  insideRoom = r["insideRoom"].flag();
  istirahat = r["istirahat"].flag();
  jedaCariSampah = r["jedaCariSampah"].u32();
  jeda_cariDoorLagi = r["jeda_cariDoorLagi"].u32();
  jamBangun = r["jamBangun"].i32();
  jamTidur = r["jamTidur"].i32();
  keliling = r["keliling"].flag();
  kelilingTimer = r["kelilingTimer"].i32();
  // Levels run from 1 to 3, so a saved 0 becomes 1 and a saved 9 becomes 3. This comes before
  // maxMoodOf(), which takes the level.
  level_ = std::clamp<uint32_t>(r["level_"].u32(), 1, 3);
  mood = r["mood"].num();
  moving = r["moving"].flag();
  maxTimer = r["maxTimer"].u32();
  menitBangun = r["menitBangun"].i32();
  menitJamTidur = r["menitJamTidur"].i32();
  punyaTarget = r["punyaTarget"].flag();
  ptimer = r["ptimer"].u32();
  speedX = r["speedX"].num();
  speedY = r["speedY"].num();
  truePos = r["truePos"].flag();
  tr_tujuan = r["tr_tujuan"].i32();
  today_expend = r["today_expend"].u32();
  working = r["working"].flag();
  maxMood = maxMoodOf(level_);
  istirahatTimer = 0;
  dayBubu = -1;
  // Links again: the wander target and the trash target through the area.
  if (randomTile) randomTag = std::as_const(room->myArea)["REF" + shortKey(int(randomTile->x), int(randomTile->y))];
  if (!randomTag.isRecord()) randomTile.reset(), randomTag = Value();
  const Value& tag = r["targetTag"];
  if (tag.isText()) {
    targetTag = std::as_const(room->myArea)["REF" + tag.text()];
    if (targetTag.isRecord()) {
      const Point c{targetTag["ptile"].x(), targetTag["ptile"].y()};
      if (Tile* tile = tileAt(c))
        if (auto* pile = dynamic_cast<Sampah*>(tile->sampah)) {
          // The weak pointer lets TrashLink::get() return null once the pile is gone, so the raw
          // pointer beside it is not used after that.
          sampahTag.life = pile->weak_from_this();
          sampahTag.ob = pile;
        }
    }
  }
  if (!targetTag.isRecord()) {
    targetTag = Value();
    // The target's cell is not in the area, so the work flags are cleared with it; otherwise the
    // janitor would go on working without a target.
    if (punyaTarget) {
      punyaTarget = working = false;
      sampahTile.reset();
    }
  }
}

// ---- Hover and selection -------------------------------------------------------------

void Janitor::settingFocus() {
  onOver = true;
  // The markers are made on the first hover and kept. The body starts at index 0 and the balloon
  // at 1; putting the ground at 0 moves the body to 1, so onfocus goes in at 2, above the body and
  // below the balloon. The index must be read after the ground is added.
  if (!ground) {
    const MapArtKinds& art = mapArt();
    ground = partClip(art.visitorGround, "ground");
    onfocus = partClip(art.visitorOnFocus, "onfocus");
    addChildAt(ground, 0);
    addChildAt(onfocus, getChildIndex(mclip.get()) + 1);
  }
  showMarker(*onfocus, true);
  showMarker(*ground, true);
  changeColor(onSelected, onOver);
}

void Janitor::hidingFocus() {
  onOver = false;
  // The markers do not exist before the first hover, hence the tests. A selected janitor keeps its
  // selected colour when the hover ends.
  if (onfocus) showMarker(*onfocus, false);
  if (ground) showMarker(*ground, false);
  changeColor(onSelected, onOver);
}

void Janitor::changeColor(bool selected, bool over) {
  co::combineColor(mclip.get(), selected, over, true);
  // The balloon pops up on gaining hover or selection, and not when the colour is merely cleared.
  if ((selected || over) && balon) balon->showingPop();
}

void Janitor::selecting(bool on) {
  onSelected = on;
  if (parent_) {
    if (on)
      parent_->showingSelectD(posisi, "People");
    else
      parent_->hidingSelectD();
  }
  changeColor(onSelected, onOver);
}

void Janitor::acceptGoToTarget() {
  if (main) main->giveFirstPoint("goto_janitor");
}

// ---- Firing and teardown ------------------------------------------------------------

void Janitor::releaseTrash(bool fired) {
  // A pile that is already gone yields null and needs no release. onCleaning is reset only on
  // firing; the other marks are cleared in both cases.
  if (Sampah* pile = sampahTag.get()) {
    pile->onTarget = false;
    if (fired) pile->onCleaning = false;
    pile->janitor = -1;
  }
}

void Janitor::destroy(bool, bool) {
  // removingAll() clears parent_, so a second call after teardown ends here and cannot take the
  // salary off twice.
  if (!main || !parent_) return;
  auto self = shared_from_this();
  Application& app = *main;
  MapContainer& m = *parent_;
  // 1. No more events or steps.
  app.events.offAll(this);
  listening_ = false;
  moveAttached_ = false;
  // 2. The pile it held is free again.
  releaseTrash(true);
  dropTarget();
  // 3. Off its room and off `janitors`.
  if (room) room->destroyJanitor(this);
  Value list = std::as_const(app.game)["janitors"];
  if (list.isList()) {
    // REC is still whole at this point and identifies the entry; it is emptied later, in
    // removingAll(). A record not in the list is passed over.
    int at = list.indexOf(REC);
    if (at >= 0) list.removeAt(at);
  }
  // 4. Its salary is no longer paid.
  Value& misc = app.game.slot("MISC");
  misc.set("JanitorSalary", std::as_const(misc)["JanitorSalary"].num() - daily_gaji);
  // 5.
  app.realTimeResort("employee");
  // 6. The first janitor ever fired gives a research point.
  app.giveFirstPoint("fire_a_janitor");
  // focusing would otherwise go on pointing at a removed janitor.
  if (app.focusing == this) app.focusing = nullptr;
  if (onSelected) m.hidingSelectD();
  // 7. Off the map.
  garbage = true;
  m.destroyITabs(*this, true, false, false);
}

void Janitor::removingData() {
  // Keeps the object alive through both calls, since leaving the display list may release it.
  auto self = shared_from_this();
  removeFromParent();
  removingAll(false);
}

void Janitor::removingAll(bool listeners) {
  if (listeners && main && listening_) main->events.offAll(this);
  // With listeners false, listening_ stays as it was, so the destructor still takes off handlers
  // that remain. main is kept for that purpose.
  if (listeners) listening_ = false;
  moveAttached_ = false;
  sampahTag.reset();
  targetTag = Value();
  randomTag = Value();
  tiles_bag.keep.clear();
  room = nullptr;
  mapTileREF = nullptr;
  REF = Value();
  Tab = nullptr;
  inserted = false;
  parent_ = nullptr;
  // The link is blanked in the record before this object lets go of it, so the record does not
  // keep pointing here.
  if (REC.isRecord()) REC.set("ob", Value());
  REC = Value();
}

}  // namespace pq

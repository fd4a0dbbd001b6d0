// The janitor's room: its work area and private walk map, its janitors
// (the free first one, hiring, firing), the area overlay and its record.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "app/application.h"
#include "pack/instance/booths/booth_kinds.h"
#include "pack/instance/janitor.h"
#include "pack/instance/tile.h"
#include "pack/map/map_art_kinds.h"
#include "pack/map/map_container.h"

namespace pq {

namespace {
// Must equal the largest `half` in settingArea, which is level 3 plus 2. tileArea is built with
// this reach, so a wider level area would find no cells beyond it.
constexpr int kHalfSide = 5;  // of the largest area, 11 by 11
}

// tpointAr stays empty here because the targets depend on where the room stands; settingMapKhusus
// fills them from tileArea.
void JanitorRoom::initial() {
  myArea = Value::list();
  tileArea.clear();
  bindKind("JanitorRoom");
  tpointAr.clear();
  center = 0;
}

void JanitorRoom::overrideVars() {
  myJanitor.clear();
  RP_reachMaxJanitor = RP_reachLevelMaxJanitor = false;
  gajiPokok_janitor = 15;
}

void JanitorRoom::initRecVarsCreated() {
  restoreFields({"myJanitor"});
  const Value& r = REC;
  gajiPokok_janitor = r["gajiPokok_janitor"].u32();
  RP_reachMaxJanitor = r["RP_reachMaxJanitor"].flag();
  RP_reachLevelMaxJanitor = r["RP_reachLevelMaxJanitor"].flag();
  // One null per saved janitor keeps the count right until addJanitor restores them;
  // overrideRecord reads a null as a janitor not restored yet.
  myJanitor.assign(r["myJanitor"].size(), nullptr);
  // Kept apart from `builded`, because addJanitor needs the state at the time of saving.
  savedUnbuilt_ = !r["builded"].flag();
}

// Collects the cells of the largest square around ptile, whatever the level; settingArea later
// picks the part in use. The order, x outside and y inside, fixes the indices kept as tr_center
// and as `tr` in the area entries.
void JanitorRoom::acceptTileKhusus() {
  // Near the map's edge the square is cut to the grid.
  tileArea.clear();
  for (int i = -kHalfSide; i <= kHalfSide; ++i)
    for (int j = -kHalfSide; j <= kHalfSide; ++j) {
      // With ptile.x at 2 the values -3 to -1 are skipped, which leaves 8 of the 11 x values.
      const double x = ptile.x + i, y = ptile.y + j;
      if (x < 0 || y < 0 || x >= ROWS_MAX || y >= COLS_MAX) continue;
      tileArea.push_back({x, y});
    }
}

void JanitorRoom::settingMapKhusus() {
  map.clear();
  for (Point p : tileArea) map.set(p, true);
  tpointAr = tileArea;
  // The room's own cell is searched for, since its index moves when the square is cut. In a full
  // square it is 5 * 11 + 5 = 60; with ptile.x at 2 and y uncut it is 2 * 11 + 5 = 27.
  tr_center = 0;
  for (size_t k = 0; k < tileArea.size(); ++k)
    if (tileArea[k] == ptile) tr_center = static_cast<uint32_t>(k);
  // Comes last: it narrows the map, marked walkable in full above, to the current level's area.
  settingArea();
}

void JanitorRoom::settingArea() {
  // Level 1 gives 3 (7 by 7 cells), level 2 gives 4 (9 by 9) and level 3 gives 5 (11 by 11). The
  // clamp treats level 0 as 1.
  const int half = static_cast<int>(std::clamp<uint32_t>(level_, 1, 3)) + 2;
  areaRangeX = areaRangeY = static_cast<uint32_t>(2 * half + 1);
  myArea = Value::list();
  const WalkGrid* walkable = parent_ ? &parent_->map.walkable : nullptr;
  for (size_t k = 0; k < tileArea.size(); ++k) {
    const Point p = tileArea[k];
    const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
    const bool inside = std::abs(p.x - ptile.x) <= half && std::abs(p.y - ptile.y) <= half;
    // Cells beyond the level's reach are closed in the private map and get no area entry, but they
    // stay in tileArea for a later level.
    if (!inside) {
      map.set(p, false);
      continue;
    }
    // The room's own cell is open even if the resort's grid blocks it, so a janitor can stand
    // there. Without a parent it is the one open cell.
    map.set(p, p == ptile || (walkable && walkable->get(p)));
    const std::string cell = shortKey(x, y);
    Value entry = Value::record({{"tile", cell},
                                 {"tr", static_cast<double>(k)},
                                 {"ptile", Value::point(p.x, p.y)},
                                 {"name", cellKey(x, y)}});
    // Each cell is entered three ways: in list order, as a link to its tile under cellKey, and
    // under "REF" plus its short key. updatePathArea tests for the last of these, so the prefix
    // must stay the same in both places.
    myArea.push(entry);
    myArea.set(cellKey(x, y), Value::link(parent_ ? parent_->map.tile(x, y) : nullptr));
    myArea.set("REF" + cell, entry);
  }
}

// Closes a changed cell that lies outside the current area, so a path laid there does not open the
// private map. Cells inside the area are left as they are.
void JanitorRoom::updatePathArea(Point cell, bool walkable) {
  (void)walkable;
  const std::string key = "REF" + shortKey(static_cast<int>(cell.x), static_cast<int>(cell.y));
  if (!myArea.has(key)) map.set(cell, false);
}

void JanitorRoom::temp_record() {
  main->adaPathBaru = true;
  Value& list = main->game.slot("objects").slot("JanitorRoom");
  // The first janitor's room of the game (no other room's record yet)
  // brings its one-off guide.
  if (list.empty()) main->guide->createGuideInGame();
  Value r = identityRecord();
  r.set("builded", builded);
  r.set("boothSort", Value());
  r.set("canDestroy", canDestroy);
  r.set("gajiPokok_janitor", gajiPokok_janitor);
  r.set("level_", level_);
  r.set("nama_tampil", nama_tampil);
  r.set("opened", opened);
  r.set("popularity", popularity);
  r.set("RP_reachMaxJanitor", RP_reachMaxJanitor);
  r.set("RP_reachLevelMaxJanitor", RP_reachLevelMaxJanitor);
  r.set("today_expend", today_expend);
  r.set("todayPop_kumu", todayPop_kumu);
  // Starts empty; overrideRecord writes the janitors in.
  r.set("myJanitor", Value::list());
  list.push(r);
  REC = r;
  chargeBuild();
  addBuildPoints("JanitorRoom");
}

void JanitorRoom::overrideRecord() {
  Value list = Value::list();
  for (MapJanitor* m : myJanitor)
    if (auto* j = dynamic_cast<Janitor*>(m))
      list.push(Value::record({{"id", j->id},
                               {"nama_tampil", j->nama_tampil},
                               {"today_expend", j->today_expend},
                               {"daily_gaji", j->daily_gaji}}));
  // Janitors never restored keep their entries, so nothing saved is lost.
  if (std::any_of(myJanitor.begin(), myJanitor.end(), [](MapJanitor* m) { return !m; }))
    for (const Value& e : std::as_const(REC)["myJanitor"].items()) {
      // Entries are compared by id, so a janitor already written from its live object is not
      // listed twice.
      bool listed = false;
      for (const Value& mine : list.items()) listed = listed || mine["id"] == e["id"];
      if (!listed) list.push(e.clone());
    }
  // Set after the loop above, which still reads the old list from REC.
  REC.set("myJanitor", list);
  REC.set("RP_reachMaxJanitor", RP_reachMaxJanitor);
  REC.set("RP_reachLevelMaxJanitor", RP_reachLevelMaxJanitor);
  REC.set("gajiPokok_janitor", gajiPokok_janitor);
}

void JanitorRoom::removeOverride() {
  if (REC.isRecord()) REC.set("myJanitor", Value::list());
  tambahArea(false);
  // Drops the pointers without destroying the janitors; destroyJanitors does that.
  myJanitor.clear();
  myArea = Value::list();
  tileArea.clear();
}

void JanitorRoom::acceptGoToTarget() { giveFirstPoint("goto_janitorRoom"); }

// ---- Janitors ------------------------------------------------------------------

void JanitorRoom::addJanitor() {
  // The flag stops a second call from handing out another free janitor. It is set after the parent
  // test, so a call made too early can be repeated.
  if (janitorsAdded_ || !parent_) return;
  janitorsAdded_ = true;
  const bool listed = rec && !std::as_const(REC)["myJanitor"].empty();
  if (listed) {
    creatingJanitor(true, false);
  } else if (!rec || savedUnbuilt_) {
    // A new room, or one saved while it was being built, gets its free
    // first janitor.
    myJanitor.clear();
    creatingJanitor(false, false);
  } else {
    // A finished room saved without janitors stays empty; otherwise each load would bring a new
    // free one.
    myJanitor.clear();
  }
}

void JanitorRoom::creatingJanitor(bool fromRecord, bool hired) {
  if (!parent_ || !main) return;
  if (!fromRecord) {
    auto j = std::make_shared<Janitor>();
    // myJanitor holds bare pointers and owns nothing. The local shared_ptr ends with this block,
    // so the janitor lives on through whatever owner creating() gives it.
    myJanitor.push_back(j.get());
    j->creating(*parent_, *this, false, hired);
    return;
  }
  std::vector<MapJanitor*> found;
  const Value saved = std::as_const(REC)["myJanitor"];
  const Value& records = std::as_const(main->game)["janitors"];
  // Clears the null places left by initRecVarsCreated; each janitor found below is added again.
  myJanitor.clear();
  for (const Value& entry : saved.items()) {
    Value match;
    // Takes the first record with the entry's id that is not yet linked to an object, so a record
    // already in use is passed over.
    for (const Value& r : records.items())
      if (r.isRecord() && r["id"] == entry["id"] && !r["ob"].linked()) {
        match = r;
        break;
      }
    // An entry without a match is reported and left out, and the remaining janitors are still
    // restored.
    if (!match.isRecord()) {
      std::fprintf(stderr, "janitor's room %s: janitor %s has no saved record; skipped\n", name.c_str(),
                   entry["id"].str().c_str());
      continue;
    }
    auto j = std::make_shared<Janitor>();
    myJanitor.push_back(j.get());
    j->creating(*parent_, *this, true, false, match);
  }
}

uint32_t JanitorRoom::hirePrice() const {
  // Turns the count into a price entry from 1 to 3: no janitors give entry 1, one gives 2, two or
  // more give 3.
  const size_t at = std::min<size_t>(myJanitor.size(), 2);
  return toUint32(levelValue("hire_price", static_cast<uint32_t>(at + 1)));
}

bool JanitorRoom::addJanitorExt(bool pay) {
  // A room never holds more than three; one under construction hires
  // nobody (its free janitor comes when it is finished).
  if (!pay || !main || !builded || myJanitor.size() >= 3) return false;
  // The price is taken before creatingJanitor extends the list; afterwards hirePrice would give
  // the next janitor's price.
  if (!main->CheckMoney("", hirePrice())) return false;
  main->PlaySound("adding");
  creatingJanitor(false, true);
  // The research point for a third janitor is given once per room. The flag is saved, so firing
  // one and hiring again earns nothing more.
  if (!RP_reachMaxJanitor && myJanitor.size() == 3) {
    addTo(main->game.slot("totalRP"), "JanitorRoom", 1);
    main->hitungTotalRP(false, 1);
    RP_reachMaxJanitor = true;
  }
  return true;
}

void JanitorRoom::destroyJanitor(MapJanitor* janitor) {
  auto it = std::find(myJanitor.begin(), myJanitor.end(), janitor);
  if (it != myJanitor.end()) myJanitor.erase(it);
}

void JanitorRoom::destroyJanitors() {
  // Works from the front because the list shrinks as it runs. It ends only if destroy() takes the
  // janitor out of myJanitor; null places have nothing to destroy and are erased directly.
  while (!myJanitor.empty()) {
    auto* j = dynamic_cast<Janitor*>(myJanitor.front());
    if (!j) {
      myJanitor.erase(myJanitor.begin());
      continue;
    }
    j->destroy();
  }
}

void JanitorRoom::checkRPJanitorMaxLevel() {
  // Also a single award, for three janitors who are all at level 3. A null place fails the test
  // below, so a half-restored room does not earn it.
  if (!main || RP_reachLevelMaxJanitor || myJanitor.size() != 3) return;
  for (MapJanitor* m : myJanitor) {
    auto* j = dynamic_cast<Janitor*>(m);
    if (!j || j->level_ != 3) return;
  }
  addTo(main->game.slot("totalRP"), "JanitorRoom", 1);
  main->hitungTotalRP(false, 1);
  RP_reachLevelMaxJanitor = true;
}

// ---- Levels and the overlay ------------------------------------------------------

void JanitorRoom::largerArea() {
  // updateLevel has already raised level_ when it calls this, so the base wage and the area are
  // those of the new level.
  gajiPokok_janitor = toUint32(levelValue("gaji_pokok", level_));
  settingArea();
  if (parent_) parent_->findPath(*this);
  areaSelectedShowing();
}

void JanitorRoom::tambahArea(bool add) {
  // The old overlay goes in both cases, so adding twice still leaves one.
  if (area) {
    area->removeFromParent();
    area = nullptr;
  }
  if (!add) return;
  auto clip = makeClip(kindOrEmpty(mapArt().janitorArea), "area");
  // The overlay spreads over neighbouring cells and must not catch the pointer meant for them.
  clip->mouseEnabled = clip->mouseChildren = false;
  clip->x = x + 24;
  clip->y = y - 12;
  clip->alpha = 0.35;
  clip->gotoAndStop(1);
  clip->visible = false;
  if (canvasSprite) canvasSprite->addChild(clip);
  area = clip;
}

void JanitorRoom::areaShowing() {
  auto* clip = dynamic_cast<Clip*>(area.get());
  if (!clip || !builded) return;
  const bool shown = onOver || onSelected;
  // The overlay's frames 1 to 3 follow the level.
  if (shown) clip->gotoAndStop(static_cast<int>(std::clamp<uint32_t>(level_, 1, 3)));
  clip->visible = shown;
}

void JanitorRoom::areaSelectedShowing() { areaShowing(); }

}  // namespace pq

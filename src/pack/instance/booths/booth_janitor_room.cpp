// The janitor's room: its work area and private walk map, and its record.
// Its janitors and the area overlay come with the staff.
#include <algorithm>
#include <cmath>
#include <utility>

#include "app/application.h"
#include "pack/instance/booths/booth_kinds.h"
#include "pack/instance/tile.h"
#include "pack/map/map_container.h"

namespace pq {

namespace {
constexpr int kHalfSide = 5;  // of the largest area, 11 by 11
}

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
  myJanitor.assign(r["myJanitor"].size(), nullptr);
}

void JanitorRoom::acceptTileKhusus() {
  tileArea.clear();
  for (int i = -kHalfSide; i <= kHalfSide; ++i)
    for (int j = -kHalfSide; j <= kHalfSide; ++j) tileArea.push_back({ptile.x + i, ptile.y + j});
}

void JanitorRoom::settingMapKhusus() {
  map.clear();
  for (Point p : tileArea) map.set(p, true);
  tpointAr = tileArea;
  tr_center = static_cast<uint32_t>(tileArea.size() / 2);
  settingArea();
}

void JanitorRoom::settingArea() {
  const int half = static_cast<int>(std::clamp<uint32_t>(level_, 1, 3)) + 2;
  areaRangeX = areaRangeY = static_cast<uint32_t>(2 * half + 1);
  myArea = Value::list();
  const WalkGrid* walkable = parent_ ? &parent_->map.walkable : nullptr;
  for (size_t k = 0; k < tileArea.size(); ++k) {
    const Point p = tileArea[k];
    const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
    const bool inside = std::abs(p.x - ptile.x) <= half && std::abs(p.y - ptile.y) <= half;
    if (!inside) {
      map.set(p, false);
      continue;
    }
    map.set(p, p == ptile || (walkable && walkable->get(p)));
    const std::string cell = shortKey(x, y);
    Value entry = Value::record({{"tile", cell},
                                 {"tr", static_cast<double>(k)},
                                 {"ptile", Value::point(p.x, p.y)},
                                 {"name", cellKey(x, y)}});
    myArea.push(entry);
    myArea.set(cellKey(x, y), Value::link(parent_ ? parent_->map.tile(x, y) : nullptr));
    myArea.set("REF" + cell, entry);
  }
}

void JanitorRoom::updatePathArea(Point cell, bool walkable) {
  (void)walkable;
  const std::string key = "REF" + shortKey(static_cast<int>(cell.x), static_cast<int>(cell.y));
  if (!myArea.has(key)) map.set(cell, false);
}

void JanitorRoom::temp_record() {
  main->adaPathBaru = true;
  Value& list = main->game.slot("objects").slot("JanitorRoom");
  // (The in-game guide's notice at the first room comes with the guide.)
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
  r.set("myJanitor", Value::list());
  list.push(r);
  REC = r;
  chargeBuild();
  addBuildPoints("JanitorRoom");
}

void JanitorRoom::overrideRecord() {
  // One entry per janitor (id, nama_tampil, today_expend, daily_gaji) comes
  // with the staff; until then the saved list is kept as it stands.
  if (!std::as_const(REC)["myJanitor"].isList()) REC.set("myJanitor", Value::list());
  REC.set("RP_reachMaxJanitor", RP_reachMaxJanitor);
  REC.set("RP_reachLevelMaxJanitor", RP_reachLevelMaxJanitor);
  REC.set("gajiPokok_janitor", gajiPokok_janitor);
}

void JanitorRoom::removeOverride() {
  myJanitor.clear();
  myArea = Value::list();
  tileArea.clear();
}

void JanitorRoom::acceptGoToTarget() { giveFirstPoint("goto_janitorRoom"); }

}  // namespace pq

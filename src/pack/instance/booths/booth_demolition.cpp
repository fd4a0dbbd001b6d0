// Demolition of a building (from its panel, the destroy confirmation or a
// management list) and its release, at the end of a demolition or when the
// player leaves the game screen.
#include <utility>

#include "app/application.h"
#include "pack/instance/booths/booth.h"
#include "pack/instance/tile.h"
#include "pack/map/map_container.h"

namespace pq {

// Pays the special points for a demolition. The flag under `RP_khusus` records the first one of
// each category: a first room gives 1 point, a first stand or facility gives 2. Later stands and
// facilities give 1 each, later rooms nothing. So three facilities in a row bring 2 + 1 + 1 = 4
// points, and three rooms bring 1.
void Booth::addRP_khususDestroy() {
  if (!main || akuJroom || akuLobby) return;
  const char* flag = akuRoom ? "destroy_a_room" : minibooth ? "destroy_a_standbooth" : "destroy_a_facility";
  Value& game = main->game;
  Value& khusus = game.slot("RP_khusus");
  uint32_t points = 0;
  if (std::as_const(khusus)[flag].num() == 0) {
    points = akuRoom ? 1 : 2;
    khusus.set(flag, points);
  } else if (!akuRoom) {
    points = 1;
  }
  if (points == 0) return;
  Value& total = game.slot("totalRP");
  addTo(total, "Khusus", points);
  main->hitungTotalRP(false, points);
}

bool Booth::demolitionOffered() const { return !akuLobby && (canDestroy || minibooth); }

void Booth::destroy(bool fromPanel, bool fromConfirm) {
  if (!parent_ || !demolitionOffered()) return;
  // Holds a reference to the building until the method returns, since the steps below drop links
  // to it while its members are still in use.
  auto keep = shared_from_this();
  MapContainer& m = *parent_;
  destroyJanitors();
  // A stand serving a customer cancels the visit; the customer and every
  // queued guest give their target up.
  if (minibooth && !canDestroy && customer) {
    canceled = true;
    auto* served = dynamic_cast<MapGuest*>(customer);
    out(served);
    callAwayQueue(served);
  } else {
    callAwayQueue(nullptr);
  }
  // `ptile` is the corner with the highest x and the lowest y. A 2 by 3 building at (10, 5) frees
  // x 10 and 9, y 5 to 7.
  for (uint32_t i = 0; i < ROWS; ++i)
    for (uint32_t j = 0; j < COLS; ++j) {
      Point cell{ptile.x - i, ptile.y + j};
      if (AreaCell* a = m.map.areaAt(cell)) {
        a->isi = false;
        a->isi_apa = nullptr;
      }
      map.set(cell, false);
      if (Tile* t = m.map.tile(cell)) t->reInit();
    }
  addRP_khususDestroy();
  // Takes the building's daily pay back out of the salary total; clearing the flag keeps it from
  // being subtracted twice.
  if (simpanGaji && main) {
    Value& misc = main->game.slot("MISC");
    addTo(misc, "StaffSalary", -static_cast<double>(daily_gaji));
    simpanGaji = false;
  }
  if (main && main->focusing == this) main->focusing = nullptr;
  m.destroyITabs(*this, true, false, false);
  // Must come before removingAllBooth, which drops the parent, the sheet and the floor image that
  // the erasing needs.
  clearLantai();
  if (main) {
    if (fromPanel) {
      if (akuJroom)
        main->DB_object5_active(false);
      else if (minibooth)
        main->DB_object6_active(false);
      else
        main->DB_object1_active(false);
    }
    if (fromConfirm) main->warningDestroy_active(false);
  }
  removingAllBooth();
}

void Booth::removingData() {
  removeFromParent();
  if (!main || !parent_) return;
  MapContainer& m = *parent_;
  Application& app = *main;
  // Its popularity entry leaves its list.
  if (boothSort.isRecord()) {
    const Value& pop = app.TempList_Pop;
    // Same layout as endBuildAnimasi fills: one flat list for janitor rooms, otherwise a list per
    // `mainJenis` and `jenis`.
    Value list = akuJroom ? pop["JanitorRoom"] : pop[mainJenis][jenis];
    if (list.isList()) {
      int at = list.indexOf(boothSort);
      if (at >= 0) list.removeAt(at);
    }
  }
  if (akuRoom) {
    Value free = std::as_const(m.rooms)[jenis];
    if (free.isList())
      for (size_t i = 0; i < free.size(); ++i)
        if (std::as_const(free)[static_cast<int>(i)].linked() == this) {
          free.removeAt(static_cast<int>(i));
          break;
        }
  }
  const std::string listName = akuRoom ? jenis : mainJenis;
  Value records = std::as_const(app.game)["objects"][listName];
  if (records.isList())
    for (size_t i = 0; i < records.size(); ++i)
      if (std::as_const(records)[static_cast<int>(i)]["ob"].linked() == this) {
        records.removeAt(static_cast<int>(i));
        break;
      }
  // Zero makes endBuildAnimasi draw a new popularity if the building is finished again.
  popularity = 0;
  REC = Value();
  // A stand still under construction was never counted.
  app.updateRealTime(mainJenis, akuFacility && builded ? -1 : 0, jenis);
  if (!akuLobby && builded) app.updatePopularityBooth_onAdd(mainJenis, jenis, false);
  m.destinationList.erase(name);
  m.booths.erase(name);
}

// Drops every link the building holds. The listeners go while `main` is still set, and the
// record's "ob" is cleared before `REC` is let go, so a record that lives on no longer points
// here. `parent_` and `main` go last; methods that test them then return early.
void Booth::removingAllBooth() {
  removeOverride();
  if (main) main->events.offAll(this);
  listening_ = false;
  building_ = false;
  parentMapTiles = nullptr;
  boothSort = Value();
  visitor_antri.clear();
  customer = nullptr;
  clearPaths();
  map.clear();
  outPoint.clear();
  outPoint.MAP.clear();
  tpointAr.clear();
  REF = Value();
  canvasSprite = nullptr;
  if (buildMC) buildMC->removeFromParent();
  buildMC = nullptr;
  build1 = nullptr;
  renderI = renderWallI = nullptr;
  for (auto* b : {&lantaiI, &wallI, &wall_alpha}) {
    if (*b) {
      (*b)->removeFromParent();
      (*b)->data.reset();
    }
    b->reset();
  }
  if (REC.isRecord()) REC.set("ob", Value());
  REC = Value();
  parent_ = nullptr;
  main = nullptr;
}

}  // namespace pq

// The two guest-room kinds: their targets, the hold and their record. The
// stay itself (figures, blanket, lights) comes with the guests.
#include <utility>

#include "app/application.h"
#include "pack/instance/booths/booth_kinds.h"

namespace pq {

void GuestRoom::initRoom(const std::string& kind, std::vector<Point> targets, uint32_t centre) {
  bindKind(kind);
  tpointAr = std::move(targets);
  center = centre;
  temp_booked = matikanLampu = anime_bubu = false;
}

void Cottage::initial() { initRoom("Cottage", {{0, 0}, {-1, 0}, {0, 1}, {-1, 1}}, 1); }

void Lodge::initial() { initRoom("Lodge", {{0, 0}, {-1, 0}, {0, 1}, {-1, 1}, {0, 2}, {-1, 2}}, 3); }

void GuestRoom::overrideVars() {
  sleeping = wake = false;
  startBubu = -1;
}

void GuestRoom::temp_record() {
  main->adaPathBaru = true;
  Value r = newRecord();
  r.set("expPoint", expPoint);
  r.set("level_", level_);
  r.set("nama_tampil", nama_tampil);
  r.set("opened", opened);
  r.set("popularity", popularity);
  r.set("single", single);
  r.set("sleeping", sleeping);
  r.set("simpanGaji", simpanGaji);
  r.set("startBubu", startBubu);
  r.set("temp_booked", temp_booked);
  writeCounts(r);
  r.set("wake", wake);
  main->game.slot("objects").slot(jenis).push(r);
  REC = r;
  chargeBuild();
  addBuildPoints("Room");
}

void GuestRoom::overrideRecord() {
  REC.set("startBubu", startBubu);
  REC.set("sleeping", sleeping);
  REC.set("single", single);
  REC.set("temp_booked", temp_booked);
  REC.set("wake", wake);
  Booth::overrideRecord();
}

void GuestRoom::initRecVarsCreated() {
  restoreFields();
  const Value& r = REC;
  sleeping = r["sleeping"].flag();
  temp_booked = r["temp_booked"].flag();
  wake = r["wake"].flag();
  startBubu = r.has("startBubu") ? r["startBubu"].i32() : -1;
  customer = nullptr;
}

void GuestRoom::removeTempBooked() {
  temp_booked = false;
  if (!main) return;
  addTo(main->game, jenis + "_booked", -1);
}

bool GuestRoom::roomSleeping() {
  // A cottage goes dark when its guest lies down, a lodge under the blanket.
  return akuCottage ? !matikanLampu : !sleeping;
}

void GuestRoom::acceptGoToTarget() { giveFirstPoint(akuCottage ? "goto_cottage" : "goto_lodge"); }

}  // namespace pq

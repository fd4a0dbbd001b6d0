// A guest's stay in its room, by the tick: bedtime and waking, the nights
// of the stay and the check-out, the ticks inside the room, and going back
// to the room to rest or sleep.
#include "app/application.h"
#include "pack/instance/booths/booth_kinds.h"
#include "pack/instance/visitor.h"

namespace pq {

GuestRoom* Visitor::stayRoom() const { return dynamic_cast<GuestRoom*>(bookedRoomLink.get()); }

void Visitor::realtimeJamMalam_Tidur_RoomStay() {
  if (!bookedRoom || !main) return;
  if (checkOut) {
    if (!adaJalan) boostMood("cariJalan");
    return;
  }
  const auto today = static_cast<int32_t>(day);
  // The day of the first entry is never counted.
  if (hourDay > hourOut && dayStay != today) {
    dayStay = today;
    if (dayStay - dayEnter >= static_cast<int32_t>(room_stay)) goCheckOut();
  }
  if (isJamTidur && !bubu && dayBubu != today &&
      (static_cast<int32_t>(main->minuteDay) >= menitJamTidur || tengahMalam))
    oshBubu();
}

void Visitor::oshBubu() {
  bubu = true;
  initBubuTimer();
}

void Visitor::oshBangun() {
  bubu = false;
  if (GuestRoom* room = stayRoom()) room->bukaSelimut();
  if (!istirahat) goDoorBooth = true;
}

void Visitor::insideRoomActivity_tick() {
  GuestRoom* room = stayRoom();
  if (bubu) {
    if (room) room->ditidurkan();
    if (isJamBangun && main && static_cast<int32_t>(main->minuteDay) >= menitBangun) oshBangun();
  } else if (istirahat) {
    if (istirahatTimer > 0) {
      if (room) room->checkDuduk();
      --istirahatTimer;
    } else {
      istirahat = false;
      goDoorBooth = true;
    }
  } else if (goDoorBooth && doorPoint) {
    if (jeda_cariDoorLagi > 0) --jeda_cariDoorLagi;
    if (jeda_cariDoorLagi == 0) doorPoint.reset();
  }
}

void Visitor::goCheckOut() {
  if (!bookedRoom) return;
  checkOut = true;
  if (insideRoom && adaDiTujuan) goDoorBooth = true;
}

void Visitor::backToRoom() {
  GuestRoom* room = stayRoom();
  if (!room || !main) return;
  truePos = false;
  temp_destination = targetOf(room);
  takeFoundTarget(true);
}

bool Visitor::stayIdleChoice() {
  // Checking out, it goes to the desk rather than back to sleep.
  if (!bubu || insideRoom || checkOut || !stayRoom()) return false;
  backToRoom();
  return true;
}

bool Visitor::stayBackToRest() {
  if (!bookedRoom) return false;
  if (jedaBackToRoom > 0) --jedaBackToRoom;
  if (jedaBackToRoom > 0) return false;
  istirahat = true;
  backToRoom();
  return true;
}

void Visitor::stayNothingFound(double roll) {
  if (roll > 25) {
    acceptKeliling(3, 5);
    return;
  }
  jedaBackToRoom = 0;
  istirahat = true;
  backToRoom();
}

}  // namespace pq

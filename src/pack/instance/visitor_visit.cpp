// A guest's side of a visit: the tests on reaching its target, joining a
// facility's queue or a stand's waiting place, admission, the service, the
// way out through a door, and the first and later entries into its room.
#include <algorithm>

#include "app/application.h"
#include "pack/catalogue.h"
#include "pack/co.h"
#include "pack/instance/balon.h"
#include "pack/instance/booths/booth.h"
#include "pack/instance/booths/booth_kinds.h"
#include "pack/instance/visitor.h"
#include "platform/random.h"

namespace pq {

namespace {

// A whole number drawn from the kind's [low, high] entry of a catalogue
// table indexed by guest kind.
int32_t drawKindRange(const char* table, uint32_t kind, int32_t fallbackLow, int32_t fallbackHigh) {
  // Kinds count from 1, so kind 3 reads entry 2. A row that is not a list of at least two values
  // gives way to the caller's own range.
  const Value& row = serbi().dataOb[table][static_cast<int>(kind) - 1];
  if (!row.isList() || row.size() < 2) return co::randomRange(fallbackLow, fallbackHigh);
  return co::randomRange(row[0].i32(), row[1].i32());
}

}  // namespace

// ---- Arrival ---------------------------------------------------------------------------

void Visitor::destinationArrivalTests() {
  // The later stages of a visit are tested first: a guest already queued, entering or cleared for
  // its room gets truePos settled and returns, so calling this again does not queue it twice.
  Booth* b = destination.booth;
  if (!b) return;
  if (siapMasukRoom || antriAtBooth) {
    truePos = true;
    return;
  }
  if (memasuki) {
    truePos = vtile == tpoint;
    return;
  }
  if (antriAtBoothStand || antriAtLobbyIn || antriAtLobbyOut) return;
  if (b->akuLobby) {
    if (vtile != tpoint) return;
    auto* lobby = dynamic_cast<Lobby*>(b);
    if (!lobby) return;
    if (checkIn) {
      if (lobby->checkQueue_in(this) && roomCategoryAda(room_category)) {
        truePos = antriAtLobbyIn = true;
        moving = false;
      }
    } else if (checkOut) {
      truePos = lobby->checkQueue_out(this);
      if (truePos) {
        antriAtLobbyOut = true;
        moving = false;
      }
    }
    return;
  }
  // A stand turns a guest away when its line is full, while the facility branch at the end does
  // nothing then, so that guest is tested again at the next call.
  if (b->minibooth) {
    if (vtile != tpoint) return;
    if (!ifBoothIsOpened()) {
      leavingAntriBooth();
    } else if (!antrianBelumMax()) {
      gaJadiAntriBooth();
    } else if (ifUangCukup()) {
      const int place = b->freeStandPlace(nama);
      if (place < 0) {
        // Both places of this cell are held: another side of the stand with
        // a free place, or none.
        const uint32_t k = findRandom_tr(*b);
        // The new side is taken if it differs from the present one and has a free place. Clearing
        // truePos and moving lets the guest walk on to the new tpoint, where these tests run
        // again.
        const Point c = b->targetCell(k);
        if (static_cast<int32_t>(k) == tr || b->freeStandPlace(shortKey(int(c.x), int(c.y))) < 0) {
          gaJadiAntriBooth();
        } else {
          tr = static_cast<int32_t>(k);
          tpoint = c;
          truePos = moving = false;
        }
        return;
      }
      // The place came from freeStandPlace for this same cell, and nothing between the two calls
      // may take it. truePos stays false here, unlike in a facility's queue.
      b->pushAntrian(this);
      insertAntrianAtStandBooth(static_cast<uint32_t>(place), nama);
      antriAtBoothStand = true;
      truePos = false;
    }
    return;
  }
  if (!onMAPof(*b)) {
    if (b->akuRoom) truePos = false;
    return;
  }
  if (b->akuRoom) {
    // With siapMasukRoom set, the next call ends at the first test and admitAtTarget takes its
    // room branch.
    cost = static_cast<int32_t>(b->booked_price);
    truePos = siapMasukRoom = true;
    return;
  }
  if (!ifBoothIsOpened()) {
    leavingAntriBooth();
  } else if (!ifUangCukup()) {
    gaJadiAntriBooth();
  } else if (antrianBelumMax()) {
    b->pushAntrian(this);
    antriAtBooth = truePos = true;
  }
}

bool Visitor::ifBoothIsOpened() const { return destination.booth && destination.booth->opened; }

bool Visitor::ifUangCukup() const {
  // A price equal to the money is enough here; isRoomStay is stricter and wants money left over.
  return destination.booth && static_cast<int64_t>(destination.booth->booked_price) <= money;
}

bool Visitor::antrianBelumMax() const {
  // With max_antri at 4, a guest may join while 3 wait and is refused once 4 do.
  return destination.booth && destination.booth->visitor_antri.size() < destination.booth->max_antri;
}

void Visitor::insertAntrianAtStandBooth(uint32_t place, const std::string& cell) {
  Booth* b = destination.booth;
  if (!b) return;
  // antri_tr is read in both directions: here from cell to side number, in leaveQueue from "tr_"
  // plus that number back to the cell. A wrong onStand_tr would free some other place.
  const Value& tr_ = std::as_const(b->antri_tr)[cell];
  onStand_tr = tr_.u32();
  onStand_p = place;
  const Value& spot = std::as_const(b->antri_point)[cell];
  onStand = Point{spot.x(), spot.y()};
  b->markStandPlace(cell, place, true);
  // The guest turns towards the building: the direction is the building's cell minus its own.
  dir(static_cast<int>(b->ptile.x) - cellX_, static_cast<int>(b->ptile.y) - cellY_);
}

void Visitor::gaJadiAntriBooth() {
  if (main) main->PlaySound("blub2");
  if (balon) balon->setBalon("cant", 1, false, true);
  // The name goes in once and is saved with tujuanList. leavingAntriBooth adds nothing to this
  // list, so a closed building is not ruled out by it.
  Value& black = tujuanList.slot("BlackList");
  if (black.indexOf(Value(destinationName)) < 0) black.push(destinationName);
  acceptKeliling(2, 3);
}

void Visitor::leavingAntriBooth(bool leaving) {
  if (main) main->PlaySound("blub2");
  if (balon) balon->setBalon(leaving ? "leaving" : "cant", 1, false, true);
  acceptKeliling(2, 3);
}

void Visitor::leaveQueue(bool leavingMap) {
  // A guest that goes for good hands its room back too.
  if (Booth* room = bookedRoomLink.get(); leavingMap && room && room->customer == this) room->removeBookingData();
  Booth* target = destination.get() ? destination.booth : nullptr;
  Booth* inUse = myob.get();
  // Target and building in use are often the same; the second entry is then null, so the queue and
  // place are released once.
  for (Booth* b : {target, inUse == target ? nullptr : inUse}) {
    if (!b) continue;
    if (b->akuLobby) {
      if (auto* lobby = dynamic_cast<Lobby*>(b)) lobby->forgetGuest(this);
      continue;
    }
    // Leaving a queue does not give up a room; that happens above, when the guest leaves the map.
    if (b->akuRoom) continue;
    if (b->customer == this && b->booked) {
      // A guest that goes in the middle of its service is let out unpaid.
      b->canceled = true;
      b->out(nullptr);
    }
    b->popAntrian(this);
    // Resetting onStand marks the place as given back, so a second pass of the loop cannot free it
    // again.
    if (b->minibooth && onStand) {
      const std::string cell = std::as_const(b->antri_tr)["tr_" + std::to_string(onStand_tr)].str();
      b->markStandPlace(cell, onStand_p, false);
      onStand.reset();
    }
  }
}

// ---- Admission -------------------------------------------------------------------------

bool Visitor::ifCanEnteringBooth() {
  Booth* b = destination.get() ? destination.booth : nullptr;
  if (!b || !isDestinationOnList()) {
    causeOfDestroyBooth();
    return false;
  }
  if (b->booked) return false;
  if (static_cast<int64_t>(b->booked_price) > money) {
    causeOfDestroyBooth();
    leavingAntriBooth(false);
    return false;
  }
  // The pause belongs to the building and is shared by its guests. It drops by one per request
  // that passes the tests above: from 5, five requests are refused and the sixth enters and sets
  // it again.
  if (b->jeda_booked > 0) {
    --b->jeda_booked;
    return false;
  }
  b->jeda_booked = b->minibooth ? 3 : 5;
  return true;
}

// True means the guest is in one of the admission stages, even if it was not let in this time;
// false means none applied.
bool Visitor::admitAtTarget() {
  Booth* b = destination.get() ? destination.booth : nullptr;
  if (siapMasukRoom) {
    if (!b) return true;
    if (!bookedRoom)
      if (auto* room = dynamic_cast<GuestRoom*>(b)) room->temp_booked = false;
    // A room booked by another guest keeps this one waiting with siapMasukRoom still set, while
    // its own booked room lets it back in.
    if (!b->booked || bookedRoom == b) {
      b->entering0(this);
      truePos = true;
      siapMasukRoom = false;
    }
    return true;
  }
  if (antriAtBooth) {
    // ifCanEnteringBooth must stay last: it counts down the building's pause and can send the
    // guest away, so it may run only on the one frame that the test before it picks.
    if (b && main && jeda_frame + 1 == main->speed_effect && ifCanEnteringBooth()) {
      b->entering0(this);
      truePos = true;
      antriAtBooth = false;
    }
    return true;
  }
  if (antriAtBoothStand) {
    if (!b) return true;
    // The guest is served from its waiting place, so unlike the facility case below no cell is
    // compared.
    if (memasuki) {
      b->entering();
      adaDiTujuan = true;
    } else if (ifCanEnteringBooth()) {
      b->entering0(this);
      truePos = true;
    }
    return true;
  }
  if (memasuki) {
    if (b && vtile == tpoint) {
      b->entering();
      adaDiTujuan = true;
    } else {
      truePos = moving = false;
    }
    return true;
  }
  return false;
}

// ---- Service and the way out -------------------------------------------------------------

void Visitor::useFacility(Booth* building) {
  if (balon) balon->forceToClose();
  myob = building ? BoothLink{building->weak_from_this(), building} : BoothLink{};
  boothUsed_counter = 0;
  activityInBooth = true;
  // A guest is hidden unless the building is a standbooth; doOnTujuan later picks the way out by
  // this flag.
  visible = building && building->standbooth;
}

uint32_t Visitor::dataUsedTimer(const std::string& kind) const {
  const Value& row = serbi().dataOb["usedTimer"][kind];
  if (!row.isList() || jenis < 1 || jenis > row.size()) return 0;
  return row[static_cast<int>(jenis) - 1].u32();
}

void Visitor::doOnTujuan() {
  // A visible guest gets doorBooth and walks out itself; for a hidden one the building handles the
  // exit.
  auto leaveInside = [&](Booth* b) {
    if (!b) return;
    if (visible) {
      b->wallOnEnter_tick();
      doorBooth = true;
      truePos = false;
    } else {
      b->cekGoOutside();
    }
  };
  if (insideRoom) {
    if (goDoorBooth) leaveInside(myob.get() ? myob.get() : bookedRoomLink.get());
  } else if (antriAtLobbyOut) {
    processing_antriAtLobbyOut();
  } else if (antriAtLobbyIn) {
    processing_antriAtLobbyIn();
  } else if (!antriAtBoothStand && goDoorBooth) {
    leaveInside(myob.get() ? myob.get() : destination.booth);
  }
}

// ---- Rooms -----------------------------------------------------------------------------

void Visitor::startEntering0Room(Booth* room) {
  if (!room || !main) return;
  bookedRoomLink = {room->weak_from_this(), room};
  bookedRoom = room;
  tujuanList.slot("Room").set("visited", true);
  // Both days start equal, so the day of entry is no night. Entering on day 5 with room_stay 2,
  // the count is 1 on day 6 and reaches 2 on day 7, when goCheckOut runs after hourOut.
  dayEnter = dayStay = static_cast<int32_t>(main->day);
  if (parent_) {
    Value free = std::as_const(parent_->rooms)[room->jenis];
    for (size_t i = 0; free.isList() && i < free.size(); ++i)
      if (std::as_const(free)[static_cast<int>(i)].linked() == room) {
        free.removeAt(static_cast<int>(i));
        break;
      }
  }
  lobby_cek = false;
  heldRoomChange(room_category, -1);
  canBookedRoom = false;
  jamTidur = drawKindRange("jamTidur", jenis, 21, 23);
  menitJamTidur = co::randomRange(0, 50);
  jedaCariTujuan = static_cast<uint32_t>(co::randomRange(10, 15));
  jedaBackToRoom = static_cast<uint32_t>(co::randomRange(61, 150));
  hourOut = co::randomRange(12, 14);
}

void Visitor::startActivityRoom(bool first) {
  if (bubu) {
    // After oshBubu has run today this changes nothing, so the waking time already drawn stands.
    initBubuTimer();
  } else {
    istirahat = true;
    istirahatTimer = first ? 15 : static_cast<uint32_t>(drawKindRange("istirahatTimer", jenis, 25, 50));
  }
  // On the first entry startEntering0Room has already drawn this pause.
  if (!first) jedaBackToRoom = static_cast<uint32_t>(co::randomRange(61, 150));
  memasuki = true;
}

// False is no refusal: it means the stay was fixed and paid just now. A nonzero room_stay returns
// true before any charge, so a second call does not charge again.
bool Visitor::isRoomStay(uint32_t pricePerNight) {
  if (room_stay != 0) return true;
  uint32_t nights = 1;
  if (main && main->day >= 2 && main->popularity > 7 && random01() * 100 > 19) {
    const uint32_t from = main->popularity < 10 ? 1 : std::max<uint32_t>(REF["room_stay"].u32(), 1);
    // Takes the longest stay that costs less than the money. At 100 a night with 350 and from at
    // 5, 500 and 400 fail and 300 passes: 3 nights, 50 left. With exactly 300 it would be 2
    // nights.
    for (uint32_t n = from; n >= 1; --n)
      if (static_cast<int64_t>(n) * pricePerNight < money) {
        nights = n;
        break;
      }
  }
  room_stay = nights;
  spending_temp = static_cast<int32_t>(nights * pricePerNight);
  money -= spending_temp;
  return false;
}

void Visitor::useRoom(Booth* room) {
  if (balon) balon->forceToClose();
  myob = room ? BoothLink{room->weak_from_this(), room} : BoothLink{};
  insideRoom = true;
  memasuki = false;
}

void Visitor::initBubuTimer() {
  // dayBubu lets this run once a day, and realtimeJamMalam_Tidur_RoomStay reads it too, so a guest
  // that has woken is not sent to bed again on the same day.
  if (!main || dayBubu == static_cast<int32_t>(main->day)) return;
  dayBubu = static_cast<int32_t>(main->day);
  jamBangun = drawKindRange("jamBangun", jenis, 8, 9);
  menitBangun = co::randomRange(1, 50);
}

}  // namespace pq

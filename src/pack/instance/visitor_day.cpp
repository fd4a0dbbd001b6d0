// A guest's tick: its clock, the order of its decisions, taking and giving
// up targets, the search when idle, the leave chances, wandering by ticks,
// the leaving value, and the end of a guest.
#include "app/application.h"
#include "pack/catalogue.h"
#include "pack/co.h"
#include "pack/instance/balon.h"
#include "pack/instance/booths/booth.h"
#include "pack/instance/booths/booth_kinds.h"
#include "pack/instance/outer.h"
#include "pack/instance/tile.h"
#include "pack/instance/visitor.h"
#include "platform/random.h"

namespace pq {

// ---- Targets ------------------------------------------------------------------

GuestTarget Visitor::targetOf(MapBooth* building) const {
  // A null pointer or a building that is no `Booth` gives an empty target, which `newDestination`
  // ignores. The weak link lets later readers notice that the building is gone.
  GuestTarget t;
  auto* b = dynamic_cast<Booth*>(building);
  if (!b) return t;
  t.life = b->weak_from_this();
  t.owner = b;
  t.booth = b;
  t.name = b->name;
  return t;
}

// Looks for the lobby first, then an exit, then a building of that name.
GuestTarget Visitor::targetNamed(const std::string& n) const {
  if (!parent_) return {};
  if (parent_->lobby && n == parent_->lobby->objectName()) return targetOf(parent_->lobby.get());
  const Value& exits = std::as_const(parent_->outers);
  if (exits.has(n)) {
    GuestTarget t;
    if (auto* o = exits[n].as<Outer>()) {
      t.life = o->weak_from_this();
      t.owner = o;
      t.outer = o;
      t.name = o->name;
    }
    return t;
  }
  return targetOf(boothNamed(n));
}

GuestTarget Visitor::exitTarget() const {
  // The name is built from the exit's cell and must match the key in `outers`: cell (3, 12) gives
  // "outer_3_12".
  return targetNamed("outer_" + std::to_string(static_cast<int>(outer_point.x)) + "_" +
                     std::to_string(static_cast<int>(outer_point.y)));
}

void Visitor::newDestination(const GuestTarget& target) {
  // An empty target changes nothing, so the guest keeps the destination it had.
  if (!target) return;
  destination = target;
  if (target.outer) {
    dest_category = "Outer";
    // The same exit serves for leaving and for entering. `enterResort` tells them apart and must
    // be set before this call.
    movingOut = !enterResort;
    tr = 0;
  } else {
    Booth* b = target.booth;
    if (b->akuLobby) {
      dest_category = "Lobby";
      // Without a room the guest comes to check in at point 0, with one it comes to check out at
      // point 3. The queue flags are cleared before the lobby is told of the guest.
      if (!bookedRoom) {
        tr = 0;
        checkIn = true;
        antriAtLobbyIn = punyaNomorLobby = false;
      } else {
        tr = 3;
        checkOut = true;
        antriAtLobbyOut = punyaNomorLobby = false;
      }
      dilayani = movingOut = false;
      if (auto* lobby = dynamic_cast<Lobby*>(b)) lobby->checkDataQueue(checkIn ? "in" : "out", this);
    } else {
      dest_category = b->jenis;
      // A stand sends the guest to one of its queue cells, another building to its centre point.
      tr = static_cast<int32_t>(b->minibooth ? findRandom_tr(*b) : b->center);
      boostMood("targeted");
    }
  }
  destinationName = target.name;
  // A point number outside the building's list falls back to 0: with three points, 3 becomes 0. A
  // building without points is approached by its own cell.
  if (tr < 0 || static_cast<size_t>(tr) >= target.owner->tpointAr.size()) tr = 0;
  tpoint = target.owner->tpointAr.empty() ? target.owner->ptile : target.owner->targetCell(static_cast<size_t>(tr));
  truePos = moving = false;
  punyaTujuan = true;
}

uint32_t Visitor::findRandom_tr(const Booth& stand) {
  // The stand's queue cells in random order; the first on a path tile wins,
  // first among those with a free place, then among all.
  for (bool needFree : {true, false}) {
    std::vector<const Value*> spots;
    for (const Value& s : std::as_const(stand.around)) spots.push_back(&s);
    while (!spots.empty()) {
      int i = co::randomRangeR(static_cast<int>(spots.size()));
      const Value& s = *spots[static_cast<size_t>(i)];
      auto* t = s["tile"].as<Tile>();
      const bool free = t && stand.freeStandPlace(shortKey(int(t->ptile.x), int(t->ptile.y))) >= 0;
      if (t && t->ipath && !t->pathsGo.empty() && (free || !needFree)) return s["hub"].u32();
      // A spot that failed is taken out, so the draw ends after as many tries as there are cells.
      spots.erase(spots.begin() + i);
    }
  }
  return 1;
}

void Visitor::outResort() { newDestination(exitTarget()); }

void Visitor::cobaEnterResortDulu() {
  punyaTujuan = true;
  // Set ahead of `newDestination`, which would otherwise mark the guest as moving out.
  enterResort = true;
  enterResortX = static_cast<uint32_t>(co::randomRange(12, 14));
  newDestination(exitTarget());
}

void Visitor::sendTo(const GuestTarget& target) {
  if (!target) return;
  keliling = afterActivity = false;
  kelilingTimer = 0;
  enterResort = false;
  // A guest with a room, or one already holding a count, takes no second one.
  if (target.booth && target.booth->akuLobby && !bookedRoom && !canBookedRoom) {
    // Heading to check in holds one count of its first liked room kind.
    const Value& liked = std::as_const(REF)["likes"]["Room"];
    room_category = liked.empty() ? "Cottage" : liked[0].text();
    canBookedRoom = true;
    heldRoomChange(room_category, 1);
  }
  newDestination(target);
}

// ---- The search when idle and the leave chances ----------------------------------------

void Visitor::findDestination() {
  // A guest due to check out goes to the desk before any rest or other search.
  if (checkOut && parent_ && parent_->lobby) {
    main->PlaySound("blub2");
    if (balon) balon->setBalon("checkOut", 7);
    newDestination(targetOf(parent_->lobby.get()));
    return;
  }
  if (stayBackToRest()) return;
  // A pause of 3 skips two calls and searches on the third.
  if (jedaCariTujuan > 0) --jedaCariTujuan;
  if (jedaCariTujuan > 0) return;
  if (lobby_cek) {
    // May send the guest out of the resort, so `movingOut` is asked before a room is looked for.
    ifMasihInginCariRoom();
    if (!movingOut && roomCategoryTersedia_path(room_category)) {
      takeFoundTarget(true);
      heldRoomChange(room_category, 1);
    }
  } else if (searchLikedFacilities(true)) {
    return;
  }
  if (punyaTujuan) return;
  // The purse limits the roll: below 5 it is 0 and the guest does not wander, below 100 it passes
  // 10 about four times in five, above that about nine times in ten. Otherwise the guest stays
  // idle until the next call.
  double r = money < 5 ? 0 : money < 100 ? random01() * 50 : random01() * 100;
  if (bookedRoom) {
    stayNothingFound(r);
  } else if (r > 10) {
    boostMood("cariTujuan");
    acceptKeliling(3, 7);
  }
}

// The chance in percent that an idle guest leaves, for the roll in `idleChoice`. The order of the
// tests matters: `calculate_tick` sets the night flag after midnight too, so midnight has to be
// asked before night. A young guest whose time is up at night with 150 money gets 100, with 300
// and no bad mood 85.
double Visitor::leaveChance(const LeaveState& s) {
  const bool vu = s.veryUpset;
  const int n = s.placesUsed;
  if (s.timeUp) {
    if (s.old) return s.night || s.money < 100 ? 100 : 95;
    if (s.afterMidnight) return vu || s.money < 250 ? 100 : 90;
    if (s.night) return vu || s.money < 200 ? 100 : 85;
    return vu ? (n < 5 ? 80 : 75) : 60;
  }
  if (s.afterMidnight) {
    if (s.old) return vu ? 90 : s.money < 250 ? 100 : 80;
    return vu ? (n < 5 ? 80 : 75) : 60;
  }
  if (s.night) {
    if (s.old) return vu ? (n < 2 ? 65 : n < 5 ? 30 : 15) : 10;
    return vu ? (n < 2 ? 45 : 15) : 2;
  }
  // By day, a guest that has used no place loses patience after a random share of its time, drawn
  // again at each call. With `jamPulang` 1000 and a young guest not upset, the share is 0.5 to
  // 0.8, so the chance is 0 up to tick 500 and 40 beyond 800.
  if (n == 0) {
    const double r = s.old ? (vu ? co::randomRangeDec(0.25, 0.65) : co::randomRangeDec(0.4, 0.7))
                           : (vu ? co::randomRangeDec(0.45, 0.75) : co::randomRangeDec(0.5, 0.8));
    return s.tickTimer > s.jamPulang * r ? 40 : 0;
  }
  return 1;
}

void Visitor::idleChoice() {
  if (stayIdleChoice()) return;
  // After an activity the guest takes one wander, or leaves with 100 money or less, before it
  // searches again.
  if (afterActivity) {
    if (money > 100)
      acceptKeliling(3, 7);
    else
      outResort();
    afterActivity = false;
    return;
  }
  // A guest with a room or a promise of one does not roll for leaving.
  if (!bookedRoom && !canBookedRoom) {
    LeaveState s;
    s.old = old;
    s.timeUp = isJamPulang;
    s.night = sudahMalam;
    s.afterMidnight = tengahMalam;
    s.veryUpset = smiley == "very_upset";
    s.money = money;
    s.placesUsed = static_cast<int>(collects.size());
    s.tickTimer = tickTimer;
    s.jamPulang = jamPulang;
    if (random01() * 100 <= leaveChance(s)) {
      boostMood("ups");
      outResort();
      return;
    }
  }
  findDestination();
}

// ---- Wandering and giving up -------------------------------------------------------------

void Visitor::acceptKeliling(int lowest, int highest) {
  keliling = true;
  kelilingTimer = co::randomRange(lowest, highest);
  jedaCariTujuan = 0;
  // The callers give up only when `truePos` is set and the timer is 0, so clearing it here makes
  // them wait for the end of this wander.
  truePos = false;
  boostMood("keliling");
}

void Visitor::destinationGakJadi() {
  // The queue is left while the destination is still known; the lines below forget it.
  leaveQueue();
  adaDiTujuan = punyaTujuan = afterActivity = false;
  destination.reset();
  temp_destination.reset();
  dest_category.clear();
  destinationName.clear();
  jedaCariTujuan = 0;
  boostMood("cancel_dest");
  // Comes last because it may send the guest out, and the resets above would wipe that new
  // destination.
  if (!bookedRoom && lobby_cek) ifMasihInginCariRoom();
}

void Visitor::causeOfDestroyBooth() {
  leaveQueue();
  antri_point.reset();
  onStand.reset();
  doorPoint.reset();
  memasuki = antriAtBooth = activityInBooth = truePos = antriAtBoothStand = false;
  doorBooth = goDoorBooth = adaDiTujuan = punyaTujuan = moving = false;
  boothUsed_counter = 0;
  destinationName.clear();
  // All activity flags are cleared before this call, since it may already give the guest a new way
  // out.
  destinationGakJadi();
}

// Counts the ticks in a row in which a guest bound for check-in finds no room of its kind. One
// tick in which that is no longer so starts the count again, and at `kNoRoomWait` the guest gives
// up and true ends its tick.
bool Visitor::giveUpCheckInWithoutRoom() {
  if (dest_category != "Lobby" || !checkIn || bookedRoom || lobby_cek || roomCategoryAda(room_category)) {
    noRoomWait_ = 0;
    return false;
  }
  if (++noRoomWait_ < kNoRoomWait) return false;
  noRoomWait_ = 0;
  // Needs the kind, so it runs before `room_category` is cleared; an empty kind would give nothing
  // back.
  heldRoomChange(room_category, -1);
  destinationGakJadi();  // leaves the lobby's bound count while still bound there
  removeLobbyData();
  canBookedRoom = false;
  room_category.clear();
  return true;
}

void Visitor::ifMasihInginCariRoom() {
  if (!main) return;
  const double since = main->hour - jamCheckIn_lobby;
  const double limit = tengahMalam ? 2 : sudahMalam ? 3 : 5;
  // Only whole hours count: by day 5.9 hours are cut to 5 and the guest stays, at 6 it leaves. At
  // night the limit is 3, after midnight 2.
  if (static_cast<int64_t>(since) > limit) {
    boostMood("ups");
    outResort();
  }
}

void Visitor::IfPengenKeRoom() {
  Booth* room = bookedRoomLink.get();
  // Checking out, it goes to the desk rather than back to its room.
  if (!(bubu || istirahat) || insideRoom || checkOut || !room) return;
  main->PlaySound("blub2");
  if (balon) balon->setBalon(room->jenis, 7);
  temp_destination = targetOf(room);
  newDestination(temp_destination);
}

// ---- The tick -----------------------------------------------------------------------

void Visitor::calculate_tick() {
  if (!main) return;
  day = main->day;
  hourDay = main->hourDay;
  hourDayInt = static_cast<uint32_t>(hourDay);
  tengahMalam = hourDay >= 0 && hourDay < 5;
  sudahMalam = tengahMalam || hourDay > jamMalam;
  isJamTidur = sudahMalam || static_cast<int32_t>(hourDayInt) >= jamTidur;
  // With no waking hour set, or during the sleeping hours, this is false; otherwise it needs both
  // an hour past 5 and the guest's own hour.
  isJamBangun = jamBangun == 0 || isJamTidur ? false : hourDay > 5 && static_cast<int32_t>(hourDayInt) >= jamBangun;
  // Time outside the resort does not count towards the hour of going home.
  if (insideResort) {
    tickTimer += main->FR;
    isJamPulang = tickTimer >= jamPulang;
  }
}

void Visitor::activities_dummy() {
  calculate_tick();
  if (garbage) {
    // A guest marked as garbage is ended here only if it is moving out.
    if (movingOut) destroy();
    return;
  }
  if (!readyAction) {
    moveAttached_ = true;
    readyAction = true;
  }
}

// One tick of a guest. The branches run from the most binding state to the freest, and the first
// that fits takes the tick; several flags can be set together, so moving a branch changes which
// one wins. Only a guest that is neither moving nor bound anywhere reaches `idleChoice`.
void Visitor::activities() {
  calculate_tick();
  if (garbage) {
    if (movingOut) destroy();
    return;
  }
  if (!readyAction) {
    moveAttached_ = true;
    readyAction = true;
    return;
  }
  if (enterResort) return;
  realtimeJamMalam_Tidur_RoomStay();
  if (antriAtLobbyIn || antriAtLobbyOut || lobby_checkOut) return;
  if (giveUpCheckInWithoutRoom()) return;
  if (antriAtBooth) {
    boostMood("antriStand");
  } else if (antriAtBoothStand) {
    if (activityInBooth)
      serviceCount();
    else if (!goDoorBooth)
      boostMood("antriStand");
    else if (boothUsed_counter == 0) {
      doorBooth = true;
      antriAtBoothStand = truePos = false;
    }
  } else if (siapMasukRoom) {
  } else if (activityInBooth) {
    serviceCount();
  } else if (doorBooth) {
    doorBooth_tick();
  } else if (memasuki) {  // walking in: nothing this tick
  } else if (insideRoom) {
    insideRoomActivity_tick();
  } else if (insideBooth || adaDiTujuan) {
  } else if (keliling) {
    if (kelilingTimer > 0) {
      --kelilingTimer;
      boostMood("keliling");
    }
    chanceBuangSampah();
  } else if (movingOut) {
    if (!moving && !adaJalan) {
      // A leaving guest without a way takes a short wander, then waits out the pause of 3 before
      // it tries another.
      if (jedaCariJalan > 0) --jedaCariJalan;
      if (jedaCariJalan == 0 && !keliling) {
        boostMood("cariJalan");
        jedaCariJalan = 3;
        acceptKeliling(2, 3);
      }
    }
  } else if (punyaTujuan) {
    tickTargetChecks();
    chanceBuangSampah();
  } else if (!moving) {
    chanceBuangSampah();
    idleChoice();
  }
}

void Visitor::serviceCount() {
  Booth* b = myob.get();
  ++boothUsed_counter;
  // The counter is raised first, so a `used_timer` of 5 ends the service on the fifth tick, and 0
  // or less on the first. A canceled building ends it at once.
  if ((b && b->canceled) || (b && boothUsed_counter >= static_cast<uint32_t>(std::max(b->used_timer, 0)))) {
    goDoorBooth = true;
    activityInBooth = false;
    boothUsed_counter = 0;
  }
}

void Visitor::doorBooth_tick() {
  // Without a door point the guest searches on three ticks, then spends one refilling the pause. A
  // point already found is kept until the pause has run out and then dropped, which starts a new
  // search.
  if (!doorPoint) {
    truePos = false;
    if (jeda_cariDoorLagi > 0) {
      --jeda_cariDoorLagi;
      findingDoorBooth();
    } else {
      boostMood("cariJalan");
      jeda_cariDoorLagi = 3;
    }
  } else if (jeda_cariDoorLagi > 0) {
    --jeda_cariDoorLagi;
  } else {
    doorPoint.reset();
    boostMood("cariJalan");
  }
  if (Booth* b = myob.get()) b->wallOnEnter_tick();
}

// Looks after a guest on its way to a building: whether the building still stands, has a place and
// can be paid. Troubles first bring a wander, and the target is given up only when that wander has
// ended and nothing has changed.
void Visitor::tickTargetChecks() {
  if (dest_category == "Lobby" || dest_category == "Outer") return;
  if (!destinationName.empty() && isDestinationOnList()) {
    Booth* b = destination.booth;
    if (!b || moving) return;
    auto giveUpRoom = [&] {
      b->removeTempBooked();
      // A change of 0 takes nothing off the count; it only brings it back within the free rooms.
      heldRoomChange(room_category, 0);
      destinationGakJadi();
    };
    // The walk to a room, the guest standing: on the spot after a wander it
    // walks on with a way (`onWay` may still give up) and gives up without
    // one; short of it, a missing way brings a short wander.
    auto walkToRoom = [&](auto onWay, auto giveUp) {
      if (adaJalan) {
        if (truePos) {
          kelilingTimer = 0;
          truePos = false;
          onWay();
        }
      } else if (truePos && kelilingTimer == 0) {
        giveUp();
      } else if (!truePos) {
        if (jedaCariJalan > 0) --jedaCariJalan;
        if (jedaCariJalan == 0 && !keliling) {
          boostMood("cariJalan");
          acceptKeliling(2, 3);
        }
      }
    };
    if (lobby_cek) {
      // The room has been taken meanwhile, so a way to it no longer helps.
      if (b->booked) {
        if (truePos && kelilingTimer == 0)
          giveUpRoom();
        else if (!truePos && !keliling)
          acceptKeliling(2, 3);
      } else {
        walkToRoom([&] {
          // The purse may have shrunk during the wander, so the price is asked again.
          if (b->booked_price > static_cast<uint32_t>(std::max(money, 0))) giveUpRoom();
        }, giveUpRoom);
      }
    } else if (b->akuFacility) {
      // A negative purse is raised to 0 first, as the cast to unsigned would turn it into a huge
      // sum.
      const bool afford = b->booked_price <= static_cast<uint32_t>(std::max(money, 0));
      if (b->visitor_antri.size() < b->max_antri) {
        if (adaJalan) {
          if (truePos) {
            kelilingTimer = 0;
            truePos = false;
            // With a way open again, the guest goes on only if it can pay and the building is
            // open.
            if (!afford || !b->opened) destinationGakJadi();
          }
        } else if (truePos && kelilingTimer == 0) {
          destinationGakJadi();
        } else if (!truePos) {
          if (jedaCariJalan > 0) --jedaCariJalan;
          if (jedaCariJalan == 0 && !keliling) acceptKeliling(3, 4 + co::randomRange(0, 3));
        }
      } else if (truePos && kelilingTimer == 0) {
        destinationGakJadi();
      } else if (!truePos && !keliling) {
        acceptKeliling(3, 6);
      }
    } else if (b->akuRoom && b == bookedRoomLink.get()) {
      // Back to its own room, which may be cut off as well.
      walkToRoom([] {}, [&] { destinationGakJadi(); });
    }
    return;
  }
  if (moving) return;
  // The destination is gone.
  if (lobby_cek) {
    // The room is gone, so the promised count is given back before the target is dropped.
    heldRoomChange(room_category, -1);
    destinationGakJadi();
    return;
  }
  // Looks for another building of the same kind, first one with a way, then any it can afford. The
  // kind is read from `dest_category`, which `destinationGakJadi` would clear.
  if (cariFacility(dest_category, true, false, true) || cariFacility(dest_category, true, true, true)) {
    takeFoundTarget(true);
    return;
  }
  if (truePos && kelilingTimer == 0)
    destinationGakJadi();
  else if (!truePos && !keliling)
    acceptKeliling(3, 5);
}

// ---- Leaving the resort and the end of a guest ------------------------------------------

void Visitor::ratePopEffect() {
  // `outCounted` lets a guest count towards the popularity once only.
  if (!movingOut || dummy || outCounted || !main) return;
  outCounted = true;
  // Brings the mood up to date before `smiley` is shown and valued.
  moodChanging();
  if (balon) balon->setBalon(smiley, 7);
  const Value& faces = serbi().dataOb["Smiley"];
  double value = faces.has(smiley) ? faces[smiley]["nilai"].num() : 0;
  if (special) value *= 1.5;
  // A guest that used no place weighs less, depending on the popularity. A value of 10 for a
  // special guest becomes 15, and at popularity 40 and mood 60 it is cut to 2.25. Below 30 a mood
  // of 74 or less keeps its full weight.
  if (collects.empty()) {
    const double fix = main->popularity_fix;
    if (fix < 30) {
      if (persenMood > 74) value *= 0.1;
    } else if (fix < 50) {
      if (persenMood > 40) value *= 0.15;
    } else if (fix < 75) {
      if (persenMood > 30) value *= 0.2;
    } else {
      value *= 0.15;
    }
  }
  main->CollectsOutResortValues(1, value);
}

void Visitor::removeMovingFunction() {
  visible = false;
  moveAttached_ = false;
}

void Visitor::settleDeparture() {
  if (departureSettled_ || !main) return;
  // Set before the work, so a second call neither draws a new return gap nor searches the list
  // again.
  departureSettled_ = true;
  if (special && SPEC_DATA.isRecord()) {
    SPEC_DATA.set("ada", false);
    SPEC_DATA.set("pernah", true);
    SPEC_DATA.set("last_visit", main->day);
    SPEC_DATA.set("last_mood", mood);
    // A mood above 50 percent brings the special guest back sooner; otherwise the mood just stored
    // is replaced by half the maximum.
    if (persenMood > 50) {
      SPEC_DATA.set("add_day", co::randomRange(1, 2));
    } else {
      SPEC_DATA.set("add_day", co::randomRange(2, 3));
      SPEC_DATA.set("last_mood", maxMood / 2);
    }
  }
  Value list = std::as_const(main->game)["visitors"];
  for (size_t i = 0; list.isList() && i < list.size(); ++i)
    if (std::as_const(list)[static_cast<int>(i)] == REC) {
      // Removing shifts the later indexes, so the loop ends here.
      list.removeAt(static_cast<int>(i));
      break;
    }
}

void Visitor::destroy(bool, bool) {
  // Holds the guest alive until the end of this method, even if the calls below drop the last
  // other owner.
  auto self = std::static_pointer_cast<Visitor>(shared_from_this());
  leaveQueue(true);
  removeListeners();
  settleDeparture();
  if (main && main->focusing == this) main->focusing = nullptr;
  if (parent_)
    parent_->destroyITabs(*this, true, false, false);
  else
    removingData();
}

}  // namespace pq

// A guest at the lobby: joining a check-in or the check-out line, walking to
// its place and moving up, being served at the desk, stepping off it to the
// door cell, and the room the desk picks for it.
#include <algorithm>
#include <cmath>

#include "app/application.h"
#include "pack/co.h"
#include "pack/instance/booths/booth.h"
#include "pack/instance/booths/booth_kinds.h"
#include "pack/instance/tile.h"
#include "pack/instance/visitor.h"
#include "pack/rumus.h"

namespace pq {

namespace {

Lobby* lobbyOf(MapContainer* map) { return map ? dynamic_cast<Lobby*>(map->lobby.get()) : nullptr; }

// The limit is inclusive: a point exactly d away counts as reached.
bool within(Point a, Point b, double d) { return co::distPos(a.x, a.y, b.x, b.y) <= d; }

}  // namespace

// ---- Joining a line and walking to the place -------------------------------------------

void Visitor::processing_atLobby() {
  Lobby* lobby = lobbyOf(parent_);
  // With no lobby or no line chosen, clearing truePos takes the guest out of the arrival branch of
  // doSaatPunyaTujuan, so its target can be tested again.
  if (!lobby || !(antriAtLobbyIn || antriAtLobbyOut)) {
    truePos = false;
    return;
  }
  // Once in line this only polls the lobby. Setting adaDiTujuan makes movingActivities choose
  // doOnTujuan ahead of the walk, although punyaTujuan is still set.
  if (punyaNomorLobby) {
    if (lobby->checkDilayani(this)) adaDiTujuan = true;
    return;
  }
  const bool in = antriAtLobbyIn;
  // The guest joins before it asks for a place, and punyaNomorLobby below keeps later steps from
  // joining a second time.
  lobby->addQueue(in ? "in" : "out", this);
  if (in)
    lobby->acceptPositionAntri_In(this);
  else
    lobby->acceptPositionAntri_Out(this);
  punyaNomorLobby = true;
  tpoint = lobby->targetCell(static_cast<size_t>(tr));
  truePos = false;
  // A guest already on the target cell needs no table step. Setting gopoint here lets movingToTR
  // go straight to centring it.
  if (in && vtile == tpoint) {
    moving = true;
    onTPointLobby();
  } else if (auto s = lobby->step(static_cast<size_t>(tr), cellX_, cellY_)) {
    checkMoveVars(s->dx, s->dy, true);
  }
}

void Visitor::onTPointLobby() {
  gtpoint = tpoint;
  Tile* t = tileAt(gtpoint);
  gopoint = t ? t->centerPoint : rumus::findTileCoord_point(gtpoint, rumus::SIZE_, true);
}

void Visitor::movingToTR() {
  Lobby* lobby = lobbyOf(parent_);
  if (!lobby) return;
  // The walk has three phases: cell steps from the lobby's table up to tpoint, centring on tpoint,
  // then, with moving off, the turn toward antri_point.
  if (moving) {
    const Point next{posisi.x + speedX, posisi.y + speedY};
    if (vtile == gtpoint) {
      // Testing the next position as well stops the guest before it oversteps. At 7 from the
      // centre with a speed of 3, next is 4 away, so it snaps now.
      if (within(posisi, gopoint, 5) || within(next, gopoint, 5)) {
        posisi = gopoint;
        updateCoordinate();
        find_vtile();
        moving = false;
      } else {
        posisi = next;
        updateCoordinate();
      }
      return;
    }
    posisi = next;
    updateCoordinate();
    find_vtile();
    if (vtile == tpoint) {
      onTPointLobby();
      const double a = co::angleF(gopoint.x, gopoint.y, posisi.x, posisi.y);
      speedX = co::angleFx(a) * speed;
      speedY = co::angleFy(a) * speed;
    } else if (auto s = lobby->step(static_cast<size_t>(tr), cellX_, cellY_)) {
      checkMoveVars(s->dx, s->dy, true);
    }
    // Without a new step the speeds stay as they were, so the guest keeps its last heading.
    moving = true;
    return;
  }
  // On the line's entry cell: straight to the place.
  if (!antri_point) return;
  if (checkIn)
    dir(1, 0);
  else
    dir(0, 1);
  gtpoint = {vtile.x + dirx, vtile.y + diry};
  const double a = co::angleF(antri_point->x, antri_point->y, posisi.x, posisi.y);
  speedX = co::angleFx(a) * speed;
  speedY = co::angleFy(a) * speed;
  // From here doSaatPunyaTujuan calls movingSmallLobby instead of this method.
  onTRLobby = true;
  moving = true;
}

void Visitor::changePosisiAntrian() {
  // A guest still on its way to the line keeps walking; its new place is
  // where it heads once there.
  if (!onTRLobby || !antri_point) return;
  // truePos must be cleared, or the guest would count as standing in its place and
  // movingSmallLobby would not run.
  truePos = false;
  if (checkIn)
    dir(1, 0);
  else
    dir(0, 1);
  gtpoint = {vtile.x + dirx, vtile.y + diry};
  Tile* t = tileAt(gtpoint);
  gopoint = t ? t->centerPoint : rumus::findTileCoord_point(gtpoint, rumus::SIZE_, true);
  const double a = co::angleF(antri_point->x, antri_point->y, posisi.x, posisi.y);
  speedX = co::angleFx(a) * speed;
  speedY = co::angleFy(a) * speed;
  moving = true;
}

// ---- At the desk -------------------------------------------------------------------------

void Visitor::processing_antriAtLobbyIn() {
  Lobby* lobby = lobbyOf(parent_);
  if (!lobby) return;
  // Stage one is repeated until the lobby's processing leaves cancelFromLobby or lobby_cek set;
  // stage two then walks the guest to the door cell.
  if (!goDoorBooth) {
    lobby->queueProccessIn(this);
    if (cancelFromLobby) {
      // The hold on room_category is given back before the picked room is forgotten.
      heldRoomChange(room_category, -1);
      canBookedRoom = false;
      checkTempBookedCount();
      temp_destination.reset();
      jedaCariTujuan = 0;
      goDoorBooth = true;
      truePos = false;
    } else if (lobby_cek) {
      goDoorBooth = true;
      truePos = false;
    }
    return;
  }
  if (!truePos) {
    goOutLobby();
    return;
  }
  // The place in line is given up only once the guest stands on the door cell.
  lobby->popMyAntrianAtLobby_in(tr);
  stepOffTheDesk();
  if (cancelFromLobby) {
    removeLobbyData();
    boostMood("ups");
    outResort();
    return;
  }
  if (temp_destination)
    if (auto* room = dynamic_cast<GuestRoom*>(temp_destination.booth)) room->temp_booked = true;
  // This clears checkIn, which goOutLobby reads for its direction and door, so it must wait until
  // that walk is over.
  removeLobbyData();
  GuestTarget room = temp_destination;
  if (room)
    newDestination(room);
  else
    outResort();
}

void Visitor::processing_antriAtLobbyOut() {
  Lobby* lobby = lobbyOf(parent_);
  if (!lobby) return;
  if (!goDoorBooth) {
    lobby->queueProccessOut(this);
    if (lobby_checkOut) {
      goDoorBooth = true;
      truePos = false;
    }
    return;
  }
  // The same two stages as check-in, with lobby_checkOut as the signal to leave the desk.
  if (!truePos) {
    goOutLobby();
    return;
  }
  lobby->popMyAntrianAtLobby_out();
  stepOffTheDesk();
  removeLobbyData();
  removeBookedRoomData();
  outResort();
}

void Visitor::stepOffTheDesk() {
  // Clearing adaDiTujuan stops movingActivities from calling doOnTujuan. The old target has to go
  // before newDestination or outResort is called.
  goDoorBooth = adaDiTujuan = false;
  destination.reset();
  dest_category.clear();
  destinationName.clear();
  jedaCariTujuan = 0;
}

void Visitor::goOutLobby() {
  Lobby* lobby = lobbyOf(parent_);
  if (!lobby) return;
  if (moving) {
    const Point next{posisi.x + speedX, posisi.y + speedY};
    if (within(next, gopoint, 2) || within(posisi, gopoint, 2)) {
      posisi = gopoint;
      updateCoordinate();
      find_vtile();
      moving = false;
      // A cell centre that is not the door leaves both moving and truePos false, so the next call
      // walks one cell further.
      truePos = vtile == (checkIn ? lobby->door_in : lobby->door_out);
    } else {
      posisi = next;
      updateCoordinate();
    }
    return;
  }
  // The direction is fixed by the side of the desk, and setMoveVariables does not test whether the
  // cell ahead is walkable.
  if (checkIn)
    dir(0, -1);
  else
    dir(-1, 0);
  setMoveVariables();
}

void Visitor::removeLobbyData() {
  antriAtLobbyIn = punyaNomorLobby = onTRLobby = antriAtLobbyOut = checkIn = checkOut = false;
  antri_point.reset();
}

void Visitor::removeBookedRoomData() {
  // The room drops its booking while the link can still reach it.
  if (Booth* room = bookedRoomLink.get()) room->removeBookingData();
  bookedRoomLink.reset();
  bookedRoom = nullptr;
  istirahat = bubu = memasuki = false;
}

// ---- The room picked at the desk -----------------------------------------------------------

bool Visitor::roomCategoryAda(const std::string& kind) const {
  if (!parent_) return false;
  const Value& free = std::as_const(parent_->rooms)[kind];
  // A kind with no list, or with an empty one, counts as having no room.
  return free.isList() && !free.empty();
}

bool Visitor::roomCategoryTersedia_path(const std::string& kind, bool reachable, bool unreachable) {
  Booth* picked = pickCandidate(insertListTemp("Room", kind), reachable, unreachable, true);
  // On failure temp_destination keeps its earlier value.
  if (!picked) return false;
  temp_destination = targetOf(picked);
  return true;
}

bool Visitor::roomCategoryAda_all_path() {
  // The first kind in the record's order that yields a room wins; room_category is untouched when
  // none does.
  for (const Value& k : std::as_const(REF)["likes"]["Room"]) {
    if (!roomCategoryTersedia_path(k.text())) continue;
    room_category = k.text();
    return true;
  }
  return false;
}

void Visitor::checkTempBookedCount() { heldRoomChange(room_category, 0); }

void Visitor::moveHeldCount(const std::string& from, const std::string& to) {
  // Without this test an unchanged category would still be released and taken again.
  if (from == to) return;
  heldRoomChange(from, -1);
  heldRoomChange(to, 1);
}

}  // namespace pq

// A guest's steps: the frame loop, the straight moves from cell centre to
// cell centre, the lookup of the next step in its target's table (with the
// greedy fallback), walking in from the road and out to the exit, the
// wander tiles, the short moves onto a spot, the door of the building it
// leaves, its facing and its cell and depth. No search runs here: each step
// is a table lookup and a move.
#include <cmath>

#include "app/application.h"
#include "pack/catalogue.h"
#include "pack/co.h"
#include "pack/instance/balon.h"
#include "pack/instance/booths/booth.h"
#include "pack/instance/booths/booth_kinds.h"
#include "pack/instance/outer.h"
#include "pack/instance/sampah.h"
#include "pack/instance/tile.h"
#include "pack/instance/visitor.h"
#include "pack/rumus.h"

namespace pq {

namespace {

// The body's four poses, by motion (stand, walk) and side (front, back).
const char* const kPoses[4] = {"stand_front", "stand_back", "walk_front", "walk_back"};

// Compares squared distances, so 4 means a radius of 2 and no square root is needed.
bool near2(Point a, Point b) {
  double dx = a.x - b.x, dy = a.y - b.y;
  return dx * dx + dy * dy <= 4;
}

// The five cells by the lobby where a guest is drawn behind it.
bool lobbyBackCell(int x, int y) {
  // updateDepth gives these cells a fixed front bound in place of the tile's own.
  return (x == 14 && (y == 21 || y == 22)) || (x == 11 && y == 23) || (x == 13 && (y == 22 || y == 21));
}

}  // namespace

// ---- Frame loop ---------------------------------------------------------------

void Visitor::prefetchFrame() const {
  DisplayObject::prefetchFrame();
  // The step's fields, from `main` to the record's type, and the base's
  // cell and state.
  const char* from = reinterpret_cast<const char*>(&main);
  // The range depends on the order of the class's fields: main has to be declared before REC, and
  // a field moved out of that span is no longer covered. These are hints only, so no result
  // depends on them.
  const char* to = reinterpret_cast<const char*>(&REC);
  for (const char* p = from; p < to; p += 64) __builtin_prefetch(p);
  // The loop stops short of REC, so its line is asked for separately.
  __builtin_prefetch(to);
  __builtin_prefetch(&vtile);
  __builtin_prefetch(&garbage);
}

void Visitor::advanceFrame() {
  // Qualified calls below bypass virtual dispatch and run exactly the named class's version.
  if (!moveAttached_) return;
  // The body and the balloon are read in the steps and walked after them.
  if (mclip) mclip->Clip::prefetchFrame();
  if (balon) balon->Balon_272::prefetchFrame();
  if (dummy)
    movingFunction_dummy();
  else
    movingFunction();
}

void Visitor::movingFunction() {
  if (garbage || !main || !main->tidakPaused()) return;
  const uint32_t steps = main->speed_effect;
  // One frame runs speed_effect steps. A step can end the guest, so garbage and the record are
  // tested again before the next one.
  for (jeda_frame = 0; jeda_frame < steps && !garbage && REC.isRecord(); ++jeda_frame) {
    movingActivities();
    if (!balon->idle()) balon->animation(vtile.x);
  }
  // The pose is refreshed once after the steps, because they may have changed moving without
  // calling dir.
  if (!garbage) gerakArah();
}

void Visitor::movingFunction_dummy() {
  if (garbage || !main || !main->tidakPaused()) return;
  const uint32_t steps = main->speed_effect;
  for (jeda_frame = 0; jeda_frame < steps && !garbage && REC.isRecord(); ++jeda_frame) movingActivities_dummy();
  if (!garbage) gerakArah();
}

void Visitor::movingActivities() {
  // One activity runs per step, and the order matters because several flags can be set together:
  // leaving through a door beats being at the target, which beats wandering, which beats walking.
  if (doorBooth)
    keluarDariBooth();
  else if (adaDiTujuan)
    doOnTujuan();
  else if (keliling)
    processing_keliling();
  else if (punyaTujuan)
    doSaatPunyaTujuan();
}

void Visitor::movingActivities_dummy() {
  if (truePos) {
    // On the exit cell the target is dropped, and garbage ends the step loop at its next test.
    if (movingOut) {
      punyaTujuan = false;
      adaDiTujuan = true;
      destination.reset();
      dest_category.clear();
      destinationName.clear();
      garbage = true;
      removeMovingFunction();
    } else {
      moving = false;
    }
  } else if (moving) {
    // The arrival test runs only at cell centres, where ifOnNextTile returns true.
    if (ifOnNextTile()) checkIfOnTruePos_dummy();
  } else if (ifTujuanStillOnStage() && ifSyaratTujuanOk()) {
    ifAdaJalan();
  }
}

// ---- Walking toward a target --------------------------------------------------------

void Visitor::doSaatPunyaTujuan() {
  if (truePos) {
    if (dest_category == "Lobby") {
      processing_atLobby();
    } else if (enterResort) {
      // Walking in ends here with no target held; jedaCariTujuan is set to a random value from 8
      // to 12.
      enterResort = punyaTujuan = adaDiTujuan = false;
      destination.reset();
      dest_category.clear();
      destinationName.clear();
      jedaCariTujuan = static_cast<uint32_t>(co::randomRange(8, 12));
    } else if (movingOut) {
      punyaTujuan = false;
      adaDiTujuan = true;
      destination.reset();
      dest_category.clear();
      destinationName.clear();
      garbage = true;
      removeMovingFunction();
    } else if (!admitAtTarget()) {
      moving = false;
    }
    return;
  }
  // The stand and lobby moves come before the general moving test, because they use the same flag
  // but do not aim at cell centres through ifOnNextTile.
  if (antriAtBoothStand) {
    movingSmall();
  } else if (punyaNomorLobby) {
    if (onTRLobby)
      movingSmallLobby();
    else
      movingToTR();
  } else if (moving) {
    if (ifOnNextTile()) checkIfOnTruePos();
  } else if (ifTujuanStillOnStage()) {
    if (ifSyaratTujuanOk()) {
      // ifAdaJalan can return false with moving set, when the guest is already on tpoint; the
      // greedy search must not disturb that case.
      if (!ifAdaJalan() && !moving) cariJalanTerdekat();
    } else {
      // A target that is full or closed to this guest sends it wandering instead of leaving it
      // standing.
      acceptKeliling(2, 3);
    }
  }
}

// A guest walking in may have no named destination, so enterResort is tested first and spares it
// the clearing done in isDestinationOnList.
bool Visitor::ifTujuanStillOnStage() { return enterResort || (!destinationName.empty() && isDestinationOnList()); }

bool Visitor::isDestinationOnList() {
  // More than a query: when the name is off the map's list or the link is empty, the target and
  // its name are cleared.
  if (parent_ && !destinationName.empty() && parent_->destinationList.has(destinationName) && destination) return true;
  destination.reset();
  destinationName.clear();
  return false;
}

bool Visitor::onMAPof(const Booth& b) const { return b.outPoint.MAP.has(cellX_, cellY_); }

bool Visitor::ifSyaratTujuanOk() {
  if (enterResort || dest_category == "Outer") return true;
  Booth* b = destination.get() ? destination.booth : nullptr;
  if (!b) return false;
  if (b->akuLobby) {
    auto* lobby = dynamic_cast<Lobby*>(b);
    // Without a booked room this is a check-in, which needs permission to book, a line that
    // accepts the guest and a free room of its category. With one it is a check-out, and only the
    // line is asked.
    if (!bookedRoom) return canBookedRoom && lobby && lobby->checkQueue_in(this) && roomCategoryAda(room_category);
    return lobby && lobby->checkQueue_out(this);
  }
  if (b->akuRoom) {
    if (siapMasukRoom) return false;
    if (memasuki) return true;
    // A room is open to its own customer or when it has none, but not to a guest standing on one
    // of its outPoint cells.
    if (!b->customer || b->customer == this) return !onMAPof(*b);
    return false;
  }
  if (antriAtBooth) return false;
  if (memasuki) return true;
  // With max_antri at 4, three waiting guests leave room for one more and four do not.
  if (b->visitor_antri.size() < b->max_antri) return !onMAPof(*b);
  return false;
}

// ---- Straight moves ---------------------------------------------------------------

void Visitor::setMoveVariables(bool stay) {
  // From cell (5,7) with direction (1,0) the target is (6,7); with stay it is the guest's own
  // cell, which brings it back to the centre.
  gtpoint = stay ? vtile : Point{vtile.x + dirx, vtile.y + diry};
  Tile* t = tileAt(gtpoint);
  gopoint = t ? t->centerPoint : rumus::findTileCoord_point(gtpoint, rumus::SIZE_, true);
  // The angle is taken from the actual position, not from the cell's centre, so a guest standing
  // off centre is brought back in line. Whether the cell is passable is for the caller to test.
  angle = co::angleF(gopoint.x, gopoint.y, posisi.x, posisi.y);
  angleX = co::angleFx(angle);
  angleY = co::angleFy(angle);
  speedX = angleX * speed;
  speedY = angleY * speed;
  moving = true;
}

bool Visitor::ifJalanBelumDihapus() {
  const WalkGrid& shared = parent_->map.walkable;
  // A guest at a door is checked against the shared grid at the door cell, not at its next cell.
  if (doorBooth) return doorPoint && shared.get(*doorPoint);
  if (!destinationName.empty()) {
    if (!isDestinationOnList()) return false;
    // A held target has its own grid, and memasuki skips it. The list test above must come first
    // because it guarantees a destination to read owner from.
    return memasuki || destination.owner->map.get(gtpoint);
  }
  return shared.get(gtpoint);
}

bool Visitor::ifOnNextTile() {
  // Tested on each step, so a path removed in mid-move halts the guest where it stands.
  if (!ifJalanBelumDihapus()) {
    moving = false;
    return false;
  }
  // A guest queued at a booth is held here with moving still set.
  if (!keliling && antriAtBooth && destination.booth) return false;
  Point next{posisi.x + speedX, posisi.y + speedY};
  // Snapping to the exact centre keeps small errors from adding up from cell to cell. At 4 from
  // the centre with a speed of 3, next is 1 away, so the guest arrives now.
  if (near2(next, gopoint) || near2(posisi, gopoint)) {
    posisi = gopoint;
    updateCoordinate();
    find_vtile();
    moving = false;
    return true;
  }
  posisi = next;
  updateCoordinate();
  // The cell is updated during the move too, so it changes at the border, before the centre is
  // reached.
  find_vtile();
  return false;
}

bool Visitor::checkMoveVars(int dx, int dy, bool targetGrid, bool insideGrid) {
  const int nx = cellX_ + dx, ny = cellY_ + dy;
  PathOwner* own = destination.get();
  bool ok;
  // One of three grids decides: the building's own for moves inside it, the target's, or the
  // shared one. A closed cell returns false and leaves direction and speed alone.
  if (insideGrid) {
    Booth* b = myob.get() ? myob.get() : destination.booth;
    ok = b && b->map.get(nx, ny);
  } else if (targetGrid) {
    // Already on the target cell: no step is started, but moving is set so that the next
    // ifOnNextTile can settle the guest and the arrival tests can run.
    if (vtile == tpoint) {
      moving = true;
      return false;
    }
    ok = own && own->map.get(nx, ny);
  } else {
    ok = parent_->map.walkable.get(nx, ny);
  }
  if (!ok) return false;
  dir(dx, dy);
  setMoveVariables();
  return true;
}

bool Visitor::ifAdaJalan() {
  const int x = cellX_, y = cellY_;
  bool started = false;
  PathOwner* own = destination.get();
  // Looks up the step for the guest's cell in table k of its target; no target or no entry means
  // no step.
  auto tableStep = [&](size_t k, bool targetGrid) {
    if (!own) return false;
    auto s = own->step(k, x, y);
    return s && checkMoveVars(s->dx, s->dy, targetGrid);
  };
  // Walking in follows fixed rules: from (8,22) to (8,21), then along rows 20 to 22 by rising x up
  // to enterResortX. Outside those rows the target's table 0 leads.
  if (enterResort) {
    if (x == 8 && y == 22)
      started = checkMoveVars(0, -1);
    else if (y < 20 || y > 22)
      started = tableStep(0, false);
    else if (static_cast<uint32_t>(x) < enterResortX)
      started = checkMoveVars(1, 0);
  } else if (dest_category == "Outer") {
    auto* lobby = lobby_checkOut && parent_ ? dynamic_cast<Lobby*>(parent_->lobby.get()) : nullptr;
    // A guest that has checked out and stands on the lobby's exit door takes one fixed step before
    // the table takes over.
    if (lobby && vtile == lobby->door_out)
      started = checkMoveVars(0, -1);
    else
      started = tableStep(0, false);
  } else if (doorBooth && doorPoint) {
    // Uses the table of the door that findingDoorBooth stored in chosen, and tests the step on the
    // building's inner grid.
    Booth* b = myob.get() ? myob.get() : destination.booth;
    if (b && !b->minibooth)
      if (auto s = b->stepInside(chosen, x, y)) started = checkMoveVars(s->dx, s->dy, false, true);
  } else if (dest_category == "Lobby") {
    // Once either line flag is set, the lobby methods move the guest and no table step is started
    // here.
    if (!antriAtLobbyIn && !antriAtLobbyOut) started = tableStep(static_cast<size_t>(tr), true);
  } else if (Booth* b = own ? destination.booth : nullptr) {
    if (b->akuRoom && x == 11 && y == 22) {
      started = checkMoveVars(0, -1, true);
    } else if (own->step(static_cast<size_t>(tr), x, y) && !(b->akuRoom ? siapMasukRoom : antriAtBooth)) {
      // A guest let in and already on tpoint has arrived without a move.
      if (!memasuki || vtile != tpoint)
        started = tableStep(static_cast<size_t>(tr), true);
      else
        truePos = true;
    }
  }
  // Kept for getRandomJalan, which picks the mood event from it.
  adaJalan = started;
  return started;
}

void Visitor::cariJalanTerdekat() {
  const int x = cellX_, y = cellY_;
  if (dest_category == "Outer") {
    if (enterResort) return;
    // The balloon appears only when jedaCariJalan has run out, so it is not set again on each
    // failed step.
    if (jedaCariJalan == 0) {
      jedaCariJalan = 3;
      balon->setBalon("Outer", 7);
    }
    moving = false;
    return;
  }
  const WalkGrid& shared = parent_->map.walkable;
  if (insideResort) {
    // Greedy choice: first x, then y, and only toward the target. From (5,9) to (8,7) it tries
    // (6,9), then (5,8), and stops if both are closed.
    const int tx = static_cast<int>(tpoint.x), ty = static_cast<int>(tpoint.y);
    if (x < tx && shared.get(x + 1, y) && checkMoveVars(1, 0)) return;
    if (x > tx && shared.get(x - 1, y) && checkMoveVars(-1, 0)) return;
    if (y < ty && shared.get(x, y + 1) && checkMoveVars(0, 1)) return;
    if (y > ty && shared.get(x, y - 1) && checkMoveVars(0, -1)) return;
    if (jedaCariJalan == 0) jedaCariJalan = 3;
    moving = false;
    return;
  }
  // Zero means no entry column was chosen yet; 14 is the default.
  if (enterResortX == 0) enterResortX = 14;
  if (x == 8 && y == 22) {
    checkMoveVars(0, -1);
  } else if (y >= 20 && y <= 22) {
    if (static_cast<uint32_t>(x) < enterResortX) checkMoveVars(1, 0);
  } else {
    // Outside the entry rows the exit's table 0 guides the guest.
    GuestTarget own = exitTarget();
    if (PathOwner* o = own.get())
      if (auto s = o->step(0, x, y)) checkMoveVars(s->dx, s->dy);
  }
}

// ---- Arrival at a cell centre -------------------------------------------------------

void Visitor::checkIfOnTruePos() {
  const int x = cellX_, y = cellY_;
  if (enterResort) {
    // Arrival needs the entry column and row 20 or 21; on row 22 truePos is left as it is.
    if (y >= 20 && y <= 21 && static_cast<uint32_t>(x) == enterResortX)
      truePos = true;
    else if (y < 20 || y > 21)
      truePos = false;
    return;
  }
  if (keliling) {
    // At each centre the wanderer picks a tile if it has none, stops if it has reached it, or
    // follows the tile's table. A tile that no longer gives a step is dropped and another is
    // sought at once.
    if (!randomTag) {
      calculateRandomTag();
    } else if (randomTile && vtile == *randomTile) {
      truePos = true;
    } else if (auto s = randomTag->ipath ? randomTag->step(0, x, y) : std::nullopt) {
      dir(s->dx, s->dy);
      setMoveVariables();
    } else {
      randomTag = nullptr;
      randomTile.reset();
      calculateRandomTag();
    }
    return;
  }
  if (movingOut) {
    checkIfOnTruePos_dummy();
    return;
  }
  // The target's own tests run only while it is still on the map's list; the lookup clears it
  // otherwise.
  if (dest_category != "Outer" && !afterActivity && !destinationName.empty() && isDestinationOnList())
    destinationArrivalTests();
}

void Visitor::checkIfOnTruePos_dummy() {
  if (!movingOut) return;
  if (vtile != outer_point) {
    truePos = false;
    return;
  }
  // Clamped because only levels 0 to 2 are looked up: a stored 5 reads as 2.
  int level = std::clamp(std::as_const(main->game)["EXPAND"].i(), 0, 2);
  Point cell = serbi().outerArrayI("people", io, level);
  if (outer_point.y == cell.y) {
    truePos = true;
  } else {
    // The map grew on the way: the gate's exit is farther out now.
    outer_point = cell;
    if (GuestTarget out = exitTarget()) newDestination(out);
    truePos = false;
  }
}

// ---- Leaving a building through its door ------------------------------------------------

void Visitor::keluarDariBooth() {
  // Until findingDoorBooth has set a door there is nowhere to walk.
  if (!doorPoint) {
    truePos = false;
    return;
  }
  if (truePos) {
    goDoorBooth = adaDiTujuan = punyaTujuan = keliling = false;
    // The building is told before destination is reset, because without myob it is found through
    // that link.
    Booth* b = myob.get() ? myob.get() : destination.booth;
    if (b) b->out(nullptr);
    doorBooth = false;
    insideRoom = false;
    doorPoint.reset();
    destination.reset();
    dest_category.clear();
    destinationName.clear();
    if (!bookedRoom) {
      jedaCariTujuan = 0;
      afterActivity = true;
    } else {
      jedaCariTujuan = 1;
    }
    // Comes after the flags are cleared, since keliling is among them.
    acceptKeliling(3, 5);
    return;
  }
  if (moving) {
    if (ifOnNextTile()) checkIfOnTruePosDoor();
  } else if (jeda_cariDoorLagi > 0) {
    // The route is tried only while jeda_cariDoorLagi is above zero; choosing a door sets it to 3.
    ifAdaJalan();
  }
}

void Visitor::findingDoorBooth() {
  Booth* b = myob.get() ? myob.get() : destination.booth;
  if (!b) return;
  // Where the guest goes next: the lobby, or its room.
  Booth* room = bookedRoomLink.get();
  // A guest without a booked room, or leaving that very room, heads for the lobby; otherwise it
  // heads for its room.
  PathOwner* next = (!room || b == room) && parent_ ? dynamic_cast<PathOwner*>(parent_->lobby.get()) : room;
  if (b->minibooth) {
    // A minibooth has no search: the door is the outPoint cell whose key matches the one stored
    // for the guest's stand.
    const std::string cell = std::as_const(b->antri_tr)["tr_" + std::to_string(onStand_tr)].str();
    for (size_t i = 0; i < b->outPoint.size(); ++i) {
      const Point& p = b->outPoint[i];
      if (shortKey(int(p.x), int(p.y)) != cell) continue;
      adaJalan = true;
      doorPoint = p;
      chosen = static_cast<uint32_t>(i);
      if (onStand_p == 0) {
        setMoveVariables(true);  // from the spot back to the cell's centre
      } else {
        // Already in place, so truePos lets keluarDariBooth finish on its next call.
        moving = false;
        truePos = true;
      }
      return;
    }
    return;
  }
  size_t nextCenter = 0;
  if (auto* nb = dynamic_cast<Booth*>(next)) nextCenter = nb->center;
  // Takes the nearest usable door by |dx| + |dy|. From (5,5), door (7,5) costs 2 and (5,8) costs
  // 3, so the first wins; on a tie the earlier door stays. The index must fit both lists, since
  // chosen is used for the inner tables as well.
  auto choose = [&](bool throughGuest) {
    int best = -1, bestD = 0;
    for (size_t i = 0; i < b->outPoint.size() && i < b->pathsInside.go.size(); ++i) {
      const Point& p = b->outPoint[i];
      const int px = static_cast<int>(p.x), py = static_cast<int>(p.y);
      const StepTable& in = b->pathsInside.go[i];
      if (!in.has(px, py)) continue;
      // The normal pass wants a door from which the next target can be reached; the fallback only
      // wants one the guest can reach from its cell.
      if (throughGuest ? !in.has(cellX_, cellY_) : !(next && next->step(nextCenter, px, py))) continue;
      int d = std::abs(px - cellX_) + std::abs(py - cellY_);
      if (best < 0 || d < bestD) {
        best = static_cast<int>(i);
        bestD = d;
      }
    }
    if (best < 0) return false;
    doorPoint = b->outPoint[static_cast<size_t>(best)];
    chosen = static_cast<uint32_t>(best);
    jeda_cariDoorLagi = 3;
    return true;
  };
  // Any reachable door will do when none leads on to the next target.
  if (!choose(false)) choose(true);
}

void Visitor::checkIfOnTruePosDoor() { truePos = doorPoint && vtile == *doorPoint; }

// ---- Wandering --------------------------------------------------------------------------

void Visitor::processing_keliling() {
  if (truePos) {
    // The guest stands on the tile for maxTimer steps before it moves on.
    if (ptimer < maxTimer) {
      ++ptimer;
      return;
    }
    checkStandByRandomTag();
    if (kelilingTimer <= 0) {
      keliling = false;
      if (movingOut) {
        moving = false;
        // A leaving guest must not keep truePos, or the next step would take this tile for the
        // exit and remove it.
        truePos = false;
      } else {
        truePos = true;
      }
      IfPengenKeRoom();
    } else {
      // With wandering time left, the next step picks another tile.
      truePos = false;
    }
    return;
  }
  if (moving) {
    if (ifOnNextTile()) checkIfOnTruePos();
    return;
  }
  getRandomJalan();
}

void Visitor::getRandomJalan() {
  if (!randomTag) {
    if (!moving && kelilingTimer <= 0) {
      // With the time used up, truePos lets processing_keliling end the wandering. The mood loss
      // is tiny if the last search found a step and 0.02 if not.
      truePos = true;
      boostMood(adaJalan ? "keliling" : "cariJalan");
    } else {
      calculateRandomTag();
    }
  } else if (auto s = randomTag->ipath ? randomTag->step(0, cellX_, cellY_) : std::nullopt) {
    // The interrupted move resumes while its cell is still passable;
    // otherwise the guest turns to the tile's step from where it stands,
    // and gives the tile up when that cell is closed to it as well.
    if (ifJalanBelumDihapus()) {
      // The old cell and speeds are still set, so turning moving back on is enough.
      moving = true;
      return;
    }
    dir(s->dx, s->dy);
    setMoveVariables();
    if (!ifJalanBelumDihapus()) {
      randomTag = nullptr;
      randomTile.reset();
      moving = false;
    }
  } else {
    randomTag = nullptr;
    randomTile.reset();
    moving = false;
  }
}

bool Visitor::adaTilePath(const PathOwner& owner) const {
  // Buildings keep the table to their centre under their own index; other owners use table 0.
  size_t k = 0;
  if (auto* b = dynamic_cast<const Booth*>(&owner)) k = b->center;
  return static_cast<bool>(owner.step(k, cellX_, cellY_));
}

void Visitor::calculateRandomTag() {
  auto& keep = tiles_bag.keep;
  for (;;) {
    // The bag is refilled only when empty, and with tiles that have a step from this very cell, so
    // the loop ends: either the front tile works or the bag stays empty.
    if (keep.empty()) findAndKeepTileBag();
    if (keep.empty()) return;
    Tile* t = keep.front();
    auto s = t->ipath ? t->step(0, cellX_, cellY_) : std::nullopt;
    if (!s) {
      keep.erase(keep.begin());
      continue;
    }
    ptimer = 0;
    const uint32_t inside = main->total_visitorInside;
    // A fuller resort means longer stops: with 40 guests inside, crowd is 10 and maxTimer falls
    // between 60 and 159.
    const uint32_t crowd = inside < 15 ? 0 : inside < 30 ? 5 : inside < 50 ? 10 : inside < 70 ? 15 : 20;
    maxTimer = 50 + crowd + static_cast<uint32_t>(co::randomRangeR(100));
    randomTag = t;
    randomTile = t->ptile;
    dir(s->dx, s->dy);
    setMoveVariables();
    return;
  }
}

void Visitor::findAndKeepTileBag() {
  std::vector<Tile*> candidates;
  // Tiles with no step from the guest's cell are left out.
  for (Tile* t : parent_->tilesPath)
    if (t && t->ipath && t->step(0, cellX_, cellY_)) candidates.push_back(t);
  // Draws up to four tiles; removing each from the candidates keeps a tile from being drawn twice
  // in one refill.
  for (int n = 0; n < 4 && !candidates.empty(); ++n) {
    int i = co::randomRangeR(static_cast<int>(candidates.size()));
    tiles_bag.keep.push_back(candidates[static_cast<size_t>(i)]);
    candidates.erase(candidates.begin() + i);
  }
}

void Visitor::checkStandByRandomTag() {
  ptimer = maxTimer = 0;
  auto& keep = tiles_bag.keep;
  // The tile stayed in the bag during the walk and is taken out only now, so the next pick is a
  // different entry.
  for (auto it = keep.begin(); it != keep.end(); ++it)
    if (*it == randomTag) {
      keep.erase(it);
      break;
    }
  randomTag = nullptr;
  randomTile.reset();
}

// ---- Short moves onto a spot ----------------------------------------------------------------

double Visitor::hitungJarakToPlace(Point p) const {
  // Measured from where the next step would land, so callers stop before overshooting.
  return co::distPos(posisi.x + speedX, posisi.y + speedY, p.x, p.y);
}

void Visitor::movingSmallLobby() {
  if (!moving || !antri_point) return;
  if (hitungJarakToPlace(*antri_point) <= 5) {
    posisi = *antri_point;
    updateCoordinate();
    moving = false;
    truePos = true;
    // Depth is skipped here because it is set just below with an offset from the facing.
    find_vtile(false);
    auto* lobby = parent_ ? dynamic_cast<Lobby*>(parent_->lobby.get()) : nullptr;
    double off = -diry * 0.15;
    // The first two check-out places start from the lobby's bounds, which is why updateDepth is
    // told to keep them.
    if (checkOut && nomorAntrianLobby <= 2 && lobby) {
      bound1 = lobby->bound1;
      bound2 = lobby->bound2;
      updateDepth(off, off, true);
      ydepth = vtile.y;
      lobby->wallOnEnter_tick();
    } else {
      updateDepth(off, off);
    }
    return;
  }
  posisi.x += speedX;
  posisi.y += speedY;
  updateCoordinate();
}

void Visitor::movingSmall() {
  if (!onStand) return;
  // With onStand_p at 1 the guest is put on the spot without walking.
  if (onStand_p == 1) {
    posisi = *onStand;
    updateCoordinate();
    moving = false;
    truePos = true;
    updateDepth();
    return;
  }
  if (moving) {
    if (hitungJarakToPlace(*onStand) <= 20) {
      posisi = *onStand;
      updateCoordinate();
      moving = false;
      truePos = true;
      double off = -diry * 0.15;
      updateDepth(off, off);
    } else {
      posisi.x += speedX;
      posisi.y += speedY;
      updateCoordinate();
    }
    return;
  }
  gtpoint = {vtile.x + dirx, vtile.y + diry};
  Booth* b = destination.booth;
  const Value& v = b ? std::as_const(b->antri_angle)[nama] : Value();
  // The first call only sets the speed, a quarter of the vector stored for the guest's cell; an x
  // of 8 gives 2 per step. Walking starts with the next call.
  speedX = v.x() * 0.25;
  speedY = v.y() * 0.25;
  moving = true;
}

// ---- Facing, body frame and position --------------------------------------------------------

void Visitor::dir(int dx, int dy) {
  dirx = dx;
  diry = dy;
  gerakArah();
}

void Visitor::gerakArah() {
  if (!mclip) return;
  bool back = false, mirrored = false;
  // Two drawn sides serve four directions: (0,1) is the back, (1,0) the back mirrored, (0,-1) the
  // front mirrored and (-1,0) the front as drawn.
  if (dirx == 0 && diry == 1) {
    back = true;
  } else if (dirx == 1 && diry == 0) {
    back = mirrored = true;
  } else if (dirx == 0 && diry == -1) {
    mirrored = true;
  } else if (dirx == -1 && diry == 0) {
  } else {
    // With no direction set, the last side and mirroring are kept.
    back = pose_ == 1 || pose_ == 3;
    mirrored = mclip->scaleX < 0;
  }
  // Index into kPoses: walking with the back shown is 2 + 1 = 3, "walk_back".
  const int pose = (moving ? 2 : 0) + (back ? 1 : 0);
  // Only a new pose touches the clip; otherwise the walk would restart from its first frame on
  // each call.
  if (pose != pose_) {
    pose_ = pose;
    const char* label = kPoses[pose];
    if (mclip->kind().frameOfLabel(label) > 0) {
      if (moving)
        mclip->gotoAndPlay(label);
      else
        mclip->gotoAndStop(label);
    }
  }
  mclip->scaleX = mirrored ? -1 : 1;
}

void Visitor::updateCoordinate(bool apply) {
  if (!apply) return;
  x = posisi.x;
  y = posisi.y;
}

// ---- Cell and depth ------------------------------------------------------------------------

void Visitor::find_vtile(bool withDepth) {
  // findTile takes y before x.
  Point cell = rumus::findTile(posisi.y, posisi.x, rumus::SIZE_);
  const int cx = static_cast<int>(cell.x), cy = static_cast<int>(cell.y);
  // The work below runs on a change of cell, or the first time, while cellX_ is still -1.
  if (cellX_ == -1 || cx != cellX_ || cy != cellY_) {
    vtile_temp = vtile;
    vtile = cell;
    cellX_ = cx;
    cellY_ = cy;
    // Must precede updateDepth, which reads the tile's height from mapTileREF.
    mapTileREF = tileAt(cell);
    ydepth = cell.y;
    nama = shortKey(cx, cy);
    if (withDepth) updateDepth();
    // Only an agent entering or leaving the pointer's cell changes what is
    // under the pointer.
    if (main && (vtile == main->mouseTile || vtile_temp == main->mouseTile)) main->MouseOnObject();
    // A pile lowers or raises the mood once per entry into its cell, by the pile's own value.
    if (mapTileREF && mapTileREF->adaSampah && mapTileREF->sampah)
      if (auto* pile = dynamic_cast<Sampah*>(mapTileREF->sampah)) boostMood("sampah", pile->minMood);
  }
  // Crossing row 9: into or out of the resort.
  if (dummy) return;
  if (!insideResort && cx > 9) {
    // Zero marks a first entry, so a guest that steps out and returns keeps its length of stay and
    // leaving hour. With maxK 12, arrival at 22 draws 3 to 6 and arrival at noon 5 to 12; an old
    // guest gets 2.
    if (jamMaxKeliling == 0) {
      jamEnterResort = static_cast<uint32_t>(main->hourDay);
      const uint32_t maxK = REF["maxK"].u32();
      if (old)
        jamMaxKeliling = 2;
      else if (jamEnterResort > 20 || jamEnterResort < 6)
        jamMaxKeliling = static_cast<uint32_t>(co::randomRange(3, static_cast<int>(maxK / 2)));
      else
        jamMaxKeliling = static_cast<uint32_t>(co::randomRange(5, static_cast<int>(maxK)));
      jamPulang = main->CounterHour(jamMaxKeliling);
    }
    if (old)
      main->TampilkanNewTips("visitorOld", true);
    else if (special)
      main->TampilkanNewTips("specialVisitor", true);
    insideResort = true;
    if (special) {
      main->CheckAchievements("acv_famousResort");
      Value& total = main->game.slot("totalRP");
      total.set("Khusus", std::as_const(total)["Khusus"].num() + 2);
      main->hitungTotalRP(false, 2);
    }
    main->realTimeResort("visitor");
    if (persenMood > 65) main->CheckAchievements_spc("mood_visitor");
  } else if (insideResort && cx <= 9) {
    // The flag flips only on crossing between x 9 and 10, so the counts are refreshed once per
    // crossing.
    insideResort = false;
    main->realTimeResort("visitor");
    ratePopEffect();
  }
}

void Visitor::updateDepth(double offset1, double offset2, bool keep) {
  if (keep) {
    // With keep the offsets are added to the present bounds, so the caller has to set those first;
    // repeated calls would add up.
    bound1 = std::fabs(bound1 + offset1);
    bound2 = std::fabs(bound2 + offset2);
  } else {
    // Without a tile the height is computed from the cell.
    const double ty = mapTileREF ? mapTileREF->y : rumus::findTileCoord_point(vtile, rumus::SIZE_).y;
    bound1 = lobbyBackCell(cellX_, cellY_) ? 407.85 : std::fabs(ty + offset1);
    bound2 = std::fabs(ty + offset2);
  }
  // The sorting entry exists for the map only once the guest is inserted; before that just the
  // guest's own bounds change.
  if (inserted && Tab) {
    Tab->bound1 = bound1;
    Tab->bound2 = bound2;
    Tab->bound3 = ydepth;
    checkDepth();
  }
}

void Visitor::checkDepth() {
  if (parent_) parent_->AppliedNewTabs();
}

}  // namespace pq

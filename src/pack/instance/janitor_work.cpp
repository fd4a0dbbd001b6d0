// A janitor's decisions on each tick and its steps on each frame: stepping
// out of the room, the trash search and the claim, cleaning, wandering
// inside the work area, the walk home, and its facing, cell and depth. It
// walks only on cells open in its room's grid and routes by its room's
// tables; no search runs here but the bounded choice of a wander cell.
#include <cmath>
#include <cstdlib>

#include "app/application.h"
#include "pack/co.h"
#include "pack/instance/balon.h"
#include "pack/instance/booths/booth_kinds.h"
#include "pack/instance/janitor.h"
#include "pack/instance/sampah.h"
#include "pack/instance/tile.h"
#include "pack/rumus.h"

namespace pq {

namespace {

// Compares squared distances, so "near" means within 2 pixels: an offset of (1, 1) gives 2 and
// passes, (2, 1) gives 5 and does not.
bool near2(Point a, Point b) {
  const double dx = a.x - b.x, dy = a.y - b.y;
  return dx * dx + dy * dy <= 4;
}

// The three cells by the lobby where a walker is drawn behind it.
bool lobbyBackCell(int x, int y) { return (x == 14 && y == 21) || (x == 11 && y == 23) || (x == 13 && y == 21); }

Point entryCell(const Value& e) { return {e["ptile"].x(), e["ptile"].y()}; }

}  // namespace

bool Janitor::openInRoom(int x, int y) const { return room && room->map.get(x, y); }

// ---- The tick -------------------------------------------------------------------------

void Janitor::activities() {
  if (!room || !main) return;
  calculate_tick();
  // The first tick only switches movement on; until then advanceFrame does nothing.
  if (!readyAction) {
    moveAttached_ = true;
    readyAction = true;
    return;
  }
  realtimeJamMalam_Tidur();
  if (doorBooth) {
    if (jeda_cariDoorLagi > 0)
      --jeda_cariDoorLagi;
    else
      doorPoint.reset();  // a new door cell is chosen on the next step
    return;
  }
  if (insideRoom) {
    insideRoomActivity_tick();
    return;
  }
  const bool tired = bubu || istirahat;
  // Wandering is tested before tiredness, so a janitor that tires while wandering uses up its
  // wandering ticks before it turns home.
  if (keliling && kelilingTimer > 0) {
    --kelilingTimer;
    boostMood();
  } else if (punyaTarget && !gotoRoom) {
    if (tired) {
      // The pile is given back before the walk home; left marked as a target, it would be passed
      // over by adaSampahOnArea.
      releaseTarget();
      startGoingHome();
    } else if (!adaJalan) {
      // adaJalan is false when the last stepToward found no route. The countdown started by
      // cariJalanTerdekat then runs out, and the pile is given up for a short wander.
      if (jedaCariJalan > 0) {
        --jedaCariJalan;
      } else {
        releaseTarget();
        if (!keliling) acceptKeliling(2, 4);
      }
    }
  } else if (!moving && tired) {
    // gotoRoom stays set through a wander taken for lack of a route, so the walk home resumes when
    // the wander ends.
    if (!gotoRoom) {
      startGoingHome();
    } else if (!adaJalan) {
      if (jedaCariJalan > 0)
        --jedaCariJalan;
      else if (!keliling)
        acceptKeliling(2, 4);
    }
  } else if (!moving && !keliling && !punyaTarget && !gotoRoom) {
    if (jedaCariSampah > 0) {
      --jedaCariSampah;
    } else if (adaSampahOnArea()) {
      punyaTarget = true;
      moving = truePos = false;
    } else {
      acceptKeliling(2, 4);
    }
  }
}

void Janitor::startGoingHome() {
  gotoRoom = true;
  // truePos is shared by every kind of walk. Left over from an earlier arrival, it would make
  // processing_home put the janitor in the room at once.
  truePos = false;
}

// ---- The frame and its steps -------------------------------------------------------------

void Janitor::advanceFrame() {
  if (moveAttached_) movingFunction();
}

void Janitor::movingFunction() {
  if (garbage || !main || !room || !main->tidakPaused()) return;
  // Game speed repeats whole steps instead of lengthening them: at 3 the janitor steps three times
  // in a frame, while its pose is set once afterwards.
  const uint32_t steps = main->speed_effect;
  for (uint32_t i = 0; i < steps && !garbage && REC.isRecord(); ++i) {
    movingActivities();
    if (balon && !balon->idle()) balon->animation(vtile.x);
  }
  if (!garbage) gerakArah();
}

void Janitor::movingActivities() {
  if (!room) return;
  // The order sets the priority: leaving by the door, waiting in the room, wandering, the pile,
  // then the walk home.
  if (doorBooth)
    processing_door();
  else if (adaDiTujuan) {
    if (insideRoom && !bubu && !istirahat && goDoorBooth) {
      doorBooth = true;
      // Cleared so that processing_door does not take an old arrival for having reached the door.
      truePos = false;
    }
  } else if (keliling)
    processing_keliling();
  else if (punyaTarget)
    processing_target();
  else if (gotoRoom)
    processing_home();
}

void Janitor::processing_door() {
  if (!doorPoint) {
    findDoorTarget();
    return;
  }
  if (truePos) {
    goDoorBooth = adaDiTujuan = punyaTarget = keliling = doorBooth = false;
    insideRoom = false;
    visible = true;
    doorPoint.reset();
    acceptKeliling(2, 3);
    return;
  }
  // Out once it reaches the door cell or any cell off the room's own (in
  // practice the first cell it reaches, next to the room).
  if (moving && ifOnNextTile())
    truePos = vtile == *doorPoint || room->outPoint.MAP.has(cellX_, cellY_) || vtile != room->ptile;
}

void Janitor::processing_keliling() {
  if (truePos) {
    // The wander ends only while standing, so a walk in progress is finished even after
    // kelilingTimer has run out. The timer falls in activities(), whereas ptimer counts movement
    // steps.
    if (kelilingTimer <= 0) {
      checkStandByRandomTag();
      keliling = false;
      // With a walk home pending, the standing mark must go, or processing_home would read it as
      // arrival at the room.
      if (gotoRoom) truePos = moving = false;
    } else if (ptimer < maxTimer) {
      ++ptimer;
    } else {
      checkStandByRandomTag();
      truePos = false;
    }
    return;
  }
  if (moving) {
    if (!ifOnNextTile()) return;
    // At each cell centre there are three cases: no goal yet, so one is chosen; goal reached, so
    // it stands; otherwise the table gives the next cell. A goal with no route or a closed next
    // cell is dropped.
    if (!randomTag.isRecord()) {
      calculateRandomTag();
    } else if (randomTile && vtile == *randomTile) {
      truePos = true;
    } else if (auto s = room->step(static_cast<size_t>(tr_tujuan), cellX_, cellY_)) {
      if (!checkMoveVars(s->dx, s->dy)) checkStandByRandomTag();
    } else {
      checkStandByRandomTag();
      calculateRandomTag();
    }
    return;
  }
  if (!randomTag.isRecord()) {
    // With no time left, it is marked as standing so that the next step ends the wander through
    // the branch above.
    if (kelilingTimer <= 0)
      truePos = true;
    else
      calculateRandomTag();
  } else if (auto s = room->step(static_cast<size_t>(tr_tujuan), cellX_, cellY_)) {
    if (!checkMoveVars(s->dx, s->dy)) checkStandByRandomTag();
  } else {
    checkStandByRandomTag();
  }
}

void Janitor::processing_target() {
  // Standing on the pile's cell counts as there, even when it was found
  // under the janitor's feet.
  if (truePos || (!moving && sampahTile && vtile == *sampahTile)) {
    truePos = true;
    claimAndClean();
    return;
  }
  if (moving) {
    if (ifOnNextTile()) truePos = sampahTile && vtile == *sampahTile;
    return;
  }
  Sampah* pile = sampahTag.get();
  if (!pile || pile->garbage || !targetTag.isRecord()) {
    dropTarget();
    return;
  }
  // Another janitor holds the claim. The pile is only forgotten here, because releaseTarget would
  // wipe that janitor's claim.
  if (pile->janitor != -1 && pile->janitor != static_cast<int32_t>(id)) {
    dropTarget();
    return;
  }
  // The room's table comes first; the direct step toward the goal is tried only when the table
  // gives no usable one.
  if (!stepToward(targetTag["tr"].i())) cariJalanTerdekat(*sampahTile);
}

void Janitor::processing_home() {
  if (truePos || (!moving && vtile == room->ptile)) {
    sampaiDiRoom();
    return;
  }
  if (moving) {
    if (ifOnNextTile()) truePos = vtile == room->ptile;
    return;
  }
  if (!stepToward(static_cast<int>(room->tr_center))) cariJalanTerdekat(room->ptile);
}

// ---- Trash ----------------------------------------------------------------------------

bool Janitor::adaSampahOnArea() {
  if (!room || !parent_) return false;
  Value best;
  Sampah* bestPile = nullptr;
  int bestD = 0;
  for (const Value& e : room->myArea.items()) {
    const Point c = entryCell(e);
    Tile* t = parent_->map.tile(c);
    if (!t || !t->adaSampah) continue;
    auto* pile = dynamic_cast<Sampah*>(t->sampah);
    if (!pile || pile->garbage || pile->onTarget) continue;
    // Distance is counted in cells along both axes, and the strict comparison keeps the earlier
    // entry on a tie. From (10, 10), piles at (12, 11) and (10, 13) are both 3 away, so the one
    // listed first wins.
    const int d = std::abs(cellX_ - static_cast<int>(c.x)) + std::abs(cellY_ - static_cast<int>(c.y));
    if (!bestPile || d < bestD) {
      best = e;
      bestPile = pile;
      bestD = d;
    }
  }
  if (!bestPile) return false;
  targetTag = best;
  sampahTag.life = bestPile->weak_from_this();
  sampahTag.ob = bestPile;
  // Marked when chosen, not on arrival, so that other janitors searching meanwhile skip it.
  bestPile->onTarget = true;
  sampahTile = entryCell(best);
  return true;
}

void Janitor::claimAndClean() {
  Sampah* pile = sampahTag.get();
  if (!pile) {
    dropTarget();
    return;
  }
  // The first step on the cell only makes the claim, where -1 means unclaimed; the cleaning starts
  // on the next step.
  if (!working) {
    if (pile->janitor == -1 || pile->janitor == static_cast<int32_t>(id)) {
      pile->onCleaning = true;
      pile->janitor = static_cast<int32_t>(id);
      working = true;
    } else {
      dropTarget();
    }
    return;
  }
  // Each step takes speedWork off the time left: 10 with a speed of 4 goes 6, 2, -2 and is done in
  // three steps.
  if (pile->onCleaning) pile->timing -= speedWork;
  if (pile->timing > 0) return;
  pile->timing = 0;
  // Runs while working is still set, since boostMood reads it for the loss; dropTarget clears it
  // at the end.
  boostMood();
  pile->garbage = true;
  pile->janitor = -1;
  pile->isRemoved();
  if (main) main->Janitor_addRPTiapCleanSampah(1);
  dropTarget();
}

// Forgets the pile without changing it. When the pile must be free for others, releaseTarget does
// that first and then calls this.
void Janitor::dropTarget() {
  punyaTarget = working = truePos = false;
  targetTag = Value();
  sampahTile.reset();
  sampahTag.reset();
}

void Janitor::releaseTarget() {
  if (Sampah* pile = sampahTag.get()) {
    pile->onTarget = false;
    // A pile whose cleaning time is already used up is marked as finished rather than offered
    // again.
    if (pile->timing <= 0) pile->garbage = true;
    pile->janitor = -1;
  }
  dropTarget();
}

// ---- Wandering and the door ----------------------------------------------------------------

void Janitor::acceptKeliling(int low, int high) {
  keliling = true;
  kelilingTimer = co::randomRange(low, high);
  jedaCariSampah = 0;
  truePos = false;
}

void Janitor::findAndKeepTileBag() {
  // tr_now is the table index of the janitor's own cell, and -1 means the cell has none; the bag
  // then stays as it is.
  if (!room || tr_now < 0) return;
  std::vector<Value> candidates;
  for (const Value& e : room->myArea.items()) {
    const Point c = entryCell(e);
    if (c == room->ptile) continue;
    // Asks whether the candidate cell has a route to the janitor's present cell, not the other way
    // round; firstReachable checks the outward route.
    if (room->step(static_cast<size_t>(tr_now), static_cast<int>(c.x), static_cast<int>(c.y)))
      candidates.push_back(e);
  }
  for (int n = 0; n < 4 && !candidates.empty(); ++n) {
    const int i = co::randomRangeR(static_cast<int>(candidates.size()));
    tiles_bag.keep.push_back(candidates[static_cast<size_t>(i)]);
    // Removing the drawn entry keeps one refill from adding it twice. Up to four are drawn, fewer
    // when there are fewer candidates.
    candidates.erase(candidates.begin() + i);
  }
}

namespace {

// The first bag entry the room's tables lead to from (x, y), dropping the
// ones they do not; the bag is refilled at most `refills` times.
template <class Refill>
Value firstReachable(std::vector<Value>& keep, const JanitorRoom& room, int x, int y, int refills, Refill refill,
                     std::optional<Step>& step) {
  int made = 0;
  for (;;) {
    if (keep.empty()) {
      if (made == refills) return Value();
      refill();
      ++made;
      // A refill that adds nothing ends the search, since further tries from the same cell would
      // find the same empty list.
      if (keep.empty()) return Value();
    }
    const Value e = keep.front();
    step = e.isRecord() ? room.step(e["tr"].u32(), x, y) : std::nullopt;
    // The entry is returned but stays in the bag; checkStandByRandomTag takes it out once the goal
    // is reached or dropped.
    if (step) return e;
    keep.erase(keep.begin());
  }
}

}  // namespace

bool Janitor::calculateRandomTag() {
  std::optional<Step> s;
  const Value e = firstReachable(tiles_bag.keep, *room, cellX_, cellY_, kBagRefills, [this] { findAndKeepTileBag(); }, s);
  if (!e.isRecord()) return false;
  ptimer = 0;
  maxTimer = static_cast<uint32_t>(co::randomRange(20, 140));
  randomTag = e;
  randomTile = entryCell(e);
  tr_tujuan = e["tr"].i32();
  // If the next cell is closed, the new goal is dropped at once, yet the result is still true
  // because an entry was found.
  if (!checkMoveVars(s->dx, s->dy)) checkStandByRandomTag();
  return true;
}

bool Janitor::findDoorTarget() {
  std::optional<Step> s;
  const Value e = firstReachable(tiles_bag.keep, *room, cellX_, cellY_, kBagRefills, [this] { findAndKeepTileBag(); }, s);
  if (!e.isRecord()) return false;
  doorPoint = entryCell(e);
  tr_tujuan = e["tr"].i32();
  checkMoveVars(s->dx, s->dy);
  // activities() counts these three ticks down and on the fourth clears doorPoint, so a door cell
  // not reached in time is replaced.
  jeda_cariDoorLagi = 3;
  return true;
}

void Janitor::checkStandByRandomTag() {
  ptimer = maxTimer = 0;
  auto& keep = tiles_bag.keep;
  // The bag is searched before randomTag is emptied, because the entry is found by comparing with
  // it.
  for (auto it = keep.begin(); it != keep.end(); ++it)
    if (*it == randomTag) {
      keep.erase(it);
      break;
    }
  randomTile.reset();
  randomTag = Value();
}

// ---- Moving from cell to cell -------------------------------------------------------------------

bool Janitor::checkMoveVars(int dx, int dy) {
  // Tested before anything changes, so a refusal leaves the direction and the current movement as
  // they were.
  if (!openInRoom(cellX_ + dx, cellY_ + dy)) return false;
  dir(dx, dy);
  setMoveVariables();
  return true;
}

void Janitor::setMoveVariables() {
  gtpoint = {vtile.x + dirx, vtile.y + diry};
  Tile* t = tileAt(gtpoint);
  // Outside the map's tiles the centre is worked out from the cell number, so there is still a
  // point to walk to.
  gopoint = t ? t->centerPoint : rumus::findTileCoord_point(gtpoint, rumus::SIZE_, true);
  angle = co::angleF(gopoint.x, gopoint.y, posisi.x, posisi.y);
  angleX = co::angleFx(angle);
  angleY = co::angleFy(angle);
  speedX = angleX * speed;
  speedY = angleY * speed;
  moving = true;
}

bool Janitor::ifOnNextTile() {
  // On the way out of the door, the cell tested for being open is the door goal, though the
  // movement itself still heads for gopoint.
  const Point next = doorBooth && doorPoint ? *doorPoint : gtpoint;
  // A cell can close during the walk. The janitor then stops where it is, and the false result
  // differs from "still walking" only by moving being off.
  if (!openInRoom(static_cast<int>(next.x), static_cast<int>(next.y))) {
    moving = false;
    return false;
  }
  const Point ahead{posisi.x + speedX, posisi.y + speedY};
  // Testing the next position as well stops it before it steps past the centre: 3 pixels away at
  // speed 2, the next position is 1 away, so it snaps to the centre.
  if (near2(ahead, gopoint) || near2(posisi, gopoint)) {
    posisi = gopoint;
    x = posisi.x;
    y = posisi.y;
    find_vtile();
    moving = false;
    return true;
  }
  posisi = ahead;
  x = posisi.x;
  y = posisi.y;
  find_vtile();
  return false;
}

bool Janitor::stepToward(int target) {
  // activities() reads adaJalan to tell a janitor under way from a stuck one, so it is reset on
  // every try.
  adaJalan = false;
  if (target >= 0)
    if (auto s = room->step(static_cast<size_t>(target), cellX_, cellY_)) adaJalan = checkMoveVars(s->dx, s->dy);
  return adaJalan;
}

void Janitor::cariJalanTerdekat(Point goal) {
  const WalkGrid& shared = parent_->map.walkable;
  const int x = cellX_, y = cellY_, gx = static_cast<int>(goal.x), gy = static_cast<int>(goal.y);
  int dx = 0, dy = 0;
  // Takes one step that brings it closer, sideways before up or down. From (5, 5) to (8, 2) it
  // tries (6, 5), then (5, 4). The map's shared grid is asked here and the room's own grid in
  // checkMoveVars.
  if (gx > x && shared.get(x + 1, y))
    dx = 1;
  else if (gx < x && shared.get(x - 1, y))
    dx = -1;
  else if (gy > y && shared.get(x, y + 1))
    dy = 1;
  else if (gy < y && shared.get(x, y - 1))
    dy = -1;
  if (dx == 0 && dy == 0) {
    // This is reached on every step while stuck, so a wait is drawn only when none is running;
    // drawing it each time would keep putting off the moment of giving up.
    if (jedaCariJalan == 0) jedaCariJalan = static_cast<uint32_t>(co::randomRange(3, 5));
    moving = false;
    return;
  }
  moving = checkMoveVars(dx, dy);
}

// ---- Cell, depth and pose ------------------------------------------------------------------

void Janitor::find_vtile() {
  const Point cell = rumus::findTile(posisi.y, posisi.x, rumus::SIZE_);
  const int cx = static_cast<int>(cell.x), cy = static_cast<int>(cell.y);
  // The tile, table index and depth are refreshed only on entering another cell; -1 marks a
  // janitor not yet placed.
  if (cellX_ == -1 || cx != cellX_ || cy != cellY_) {
    const Point before = vtile;
    vtile = cell;
    cellX_ = cx;
    cellY_ = cy;
    mapTileREF = tileAt(cell);
    ydepth = cell.y;
    nama = shortKey(cx, cy);
    tr_now = room ? room->targetIndex(cx, cy) : -1;
    updateDepth();
    // The old cell counts too, so the object under the mouse is looked up again when the janitor
    // leaves that cell as well as when it enters.
    if (main && (vtile == main->mouseTile || before == main->mouseTile)) main->MouseOnObject();
  }
}

void Janitor::updateDepth() {
  const double ty = mapTileREF ? mapTileREF->y : rumus::findTileCoord_point(vtile, rumus::SIZE_).y;
  bound1 = lobbyBackCell(cellX_, cellY_) ? 407.85 : std::fabs(ty);
  bound2 = std::fabs(ty);
  if (inserted && Tab) {
    Tab->bound1 = bound1;
    Tab->bound2 = bound2;
    // All three bounds are set before AppliedNewTabs is called, so it works from one consistent
    // set.
    Tab->bound3 = ydepth;
    if (parent_) parent_->AppliedNewTabs();
  }
}

void Janitor::dir(int dx, int dy) {
  dirx = dx;
  diry = dy;
}

std::string Janitor::poseLabel() const {
  const char* action = working ? "work" : moving ? "walk" : "stand";
  const std::string side = back_ ? "_back" : "_front";
  // Going home tired, the janitor drags its feet.
  if (moving && !working && gotoRoom && (bubu || istirahat)) return "sleepy" + side;
  return action + side;
}

void Janitor::gerakArah() {
  // Two of the four directions share each side and differ only in mirroring. With no direction
  // set, the last facing is kept.
  if (dirx == 0 && diry == 1) {
    back_ = true, mirrored_ = false;
  } else if (dirx == 0 && diry == -1) {
    back_ = false, mirrored_ = true;
  } else if (dirx == 1 && diry == 0) {
    back_ = true, mirrored_ = true;
  } else if (dirx == -1 && diry == 0) {
    back_ = false, mirrored_ = false;
  }
  if (!mclip) return;
  std::string label = poseLabel();
  // A clip without the sleepy pose uses the walk of the same side: "sleepy_back" becomes
  // "walk_back".
  if (mclip->kind().frameOfLabel(label) == 0 && label.rfind("sleepy", 0) == 0) label = "walk" + label.substr(6);
  // The clip is moved only when the label changes; otherwise the walk would restart at its first
  // frame on each call.
  if (label != pose_) {
    pose_ = label;
    if (mclip->kind().frameOfLabel(label) > 0) {
      if (label.rfind("stand", 0) == 0)
        mclip->gotoAndStop(label);
      else
        mclip->gotoAndPlay(label);
    }
  }
  mclip->scaleX = mirrored_ ? -1 : 1;
}

}  // namespace pq

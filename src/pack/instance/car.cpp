// A car or bus: creation on its lane, the record, the straight drives to
// the stop and to the exit, the passengers let out one a tick, the day's
// research points, depth, and its removal.
#include "pack/instance/car.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/application.h"
#include "pack/catalogue.h"
#include "pack/co.h"
#include "pack/eventku.h"
#include "pack/instance/tile.h"
#include "pack/map/map_art_kinds.h"
#include "pack/map/map_container.h"
#include "pack/rumus.h"
#include "platform/random.h"

namespace pq {

namespace {

void trace(const std::string& s) { std::fprintf(stderr, "car: %s\n", s.c_str()); }

Value pointValue(Point p) { return Value::point(p.x, p.y); }

// Returns nothing for a value that is not a point, so a caller can tell a damaged or absent field
// from a real one and choose its own fallback.
std::optional<Point> pointOf(const Value& v) {
  if (!v.isPoint()) return std::nullopt;
  return Point{v.x(), v.y()};
}

// Cells and screen points share the type Point: ptile, outer_point, stop_point, gtpoint and vtile
// hold cells, while posisi and gopoint hold screen points. Convert here before aiming or measuring
// a distance.
Point centreOf(Point cell) { return rumus::findTileCoord_point(cell, rumus::SIZE_, true); }

// A screen position within half a cell of the straight road from a to b
// (false for positions that are not numbers).
bool onRoad(Point p, Point a, Point b) {
  const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
  // t is how far along the road p projects, held to 0..1 so that the ends count as ends. With a =
  // (0,0), b = (100,0) and p = (120,5), t is 1.2, held to 1, and the distance is taken to b: about
  // 20.6. A road of no length gives t = 0 and avoids dividing by zero.
  const double t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0;
  return co::distPos(p.x, p.y, a.x + t * dx, a.y + t * dy) <= rumus::SIZE_ / 2;
}

}  // namespace

uint32_t Mobil::passengerCap(const std::string& kind, double popularity) {
  // One seat per ten points of popularity, at least one, then cut to the size of the vehicle.
  // Popularity 57 gives 5, so a Bus may carry 5 but a Box 4; popularity 9 truncates to 0 and is
  // raised to 1.
  int n = std::max(1, static_cast<int>(std::trunc(popularity * 0.1)));
  return static_cast<uint32_t>(std::min(n, kind == "Bus" ? 8 : 4));
}

std::string Mobil::frameLabel(const std::string& kind, int direction, int colour) {
  // The colour follows the direction with no separator: Bus, 1, 2 gives "Bus_arah12", and Box, -1
  // gives "Box_arah-1". The labels in the art must match exactly.
  std::string l = kind + "_arah" + std::to_string(direction);
  if (kind == "Bus") l += std::to_string(colour);
  return l;
}

std::string Mobil::labelOf(const std::string& kind, int direction, int colour, bool special) {
  // The special guests' car and coach come in one colour.
  if (special) return kind + "_arah" + std::to_string(direction) + "_vip";
  return frameLabel(kind, direction, colour);
}

Mobil::Mobil() : Clip(kindOrEmpty(mapArt().mobilClip)) {
  // The vehicle takes no mouse input, and its timeline is stopped because each frame is a
  // different look; creating() picks the one to show.
  mouseEnabled = false;
  mouseChildren = false;
  stop();
}

Mobil::~Mobil() {
  // The handlers capture a raw this, so they must not outlive the object. destroy() and
  // removingAll() clear listening_ once they have taken the handlers off.
  if (listening_ && main) main->events.offAll(this);
}

void Mobil::routeCells() {
  // Reads io, so the lane must be final before this runs; both branches of creating() settle it
  // first. EXPAND is held to 0..2, so the lookup gets a level in that range even from a damaged
  // value.
  int level = std::clamp(std::as_const(main->game)["EXPAND"].i(), 0, 2);
  ptile = serbi().enterArrayI("car", io, level);
  outer_point = serbi().outerArrayI("car", io, level);
}

void Mobil::creating(MapContainer& m, const std::string& kind, bool fromRecord, bool passing, const Value& record,
                     int specialKind) {
  parent_ = &m;
  main = m.main;
  rec = fromRecord;
  // From here on jenis is either "Bus" or "Box", which the seat limit, the colour and the frame
  // label rely on.
  jenis = kind == "Bus" ? "Bus" : "Box";
  if (kind != jenis) trace("kind \"" + kind + "\" is not Box or Bus; it drives as a Box");
  // 1-2. The cap and the speeds.
  maxVisitor = passengerCap(jenis, main->popularity);
  // Set before the branch because a record without usable speeds falls back on these values.
  speed = 2;
  speedMax = co::randomRange(7, 10);

  if (fromRecord) {
    REC = record;
    // autoSaved() blanks this link in the record, so a restored car has to put itself back.
    REC.set("ob", Value::link(this));
    const Value& r = REC;
    vtile = pointOf(r["vtile"]).value_or(Point{});
    gtpoint = pointOf(r["gtpoint"]).value_or(Point{});
    gopoint = pointOf(r["gopoint"]).value_or(Point{});
    arah = r["arah"].i32() < 0 ? -1 : 1;
    angle = r["angle"].num();
    angleX = r["angleX"].num();
    angleY = r["angleY"].num();
    colorb = r["colorb"].i32();
    dummy = r["dummy"].flag();
    dirx = r["dirx"].i32();
    diry = r["diry"].i32();
    id = r["id"].u32();
    io = r["io"].i32();
    jumlah_turun = r["jumlah_turun"].u32();
    jumlahV = r["jumlahV"].u32();
    movingOut = r["movingOut"].flag();
    moving = r["moving"].flag();
    penumpang = r["penumpang"].flag();
    speed = r["speed"].isNumber() ? r["speed"].num() : 2;
    speedX = r["speedX"].num();
    speedY = r["speedY"].num();
    if (r["speedMax"].isNumber()) speedMax = r["speedMax"].num();
    jenis_spcVisitor = r["jenis_spcVisitor"].i32();
    truePos = r["truePos"].flag();
    udahStop = r["udahStop"].flag();
    // A damaged lane: a passing car takes lane 1, a bringing one lane 0.
    if (io < 0 || io > 4 || (dummy != (io != 0))) {
      trace("saved lane " + std::to_string(io) + " does not fit the car; its own lane is used");
      io = dummy ? 1 : 0;
    }
    if (jenis_spcVisitor < 25 || jenis_spcVisitor > 29) jenis_spcVisitor = 0;
    // Values a car never has: drawn or set again, so that it drives on and
    // frees its place in the counters.
    const uint32_t seats = jenis == "Bus" ? 8 : 4;
    if (jumlahV < 1 || jumlahV > seats || (jenis_spcVisitor && jumlahV != 1)) {
      trace("saved car with " + std::to_string(jumlahV) + " passengers; it carries 1");
      jumlahV = 1;
    }
    // Equal counts mean that everyone is out, so the car goes on to its countdown instead of
    // letting out more guests than it carries.
    if (jumlah_turun > jumlahV) jumlah_turun = jumlahV;
    // Written as a negated range so that a value that is not a number fails as well. speedMax is
    // repaired first because the check of speed uses it.
    if (!(speedMax >= 7 && speedMax <= 10)) speedMax = co::randomRange(7, 10);
    if (!(speed >= 2 && speed <= speedMax)) speed = 2;
    // stop_point is not in the record, so a bringing car gets it again here; movingStep() needs it
    // for the first goal.
    if (!dummy) stop_point = STOP;
    specialVisitor = jenis_spcVisitor > 0;
    // Must come after the lane is repaired and before the road checks, which measure against ptile
    // and outer_point.
    routeCells();
    std::optional<Point> at = pointOf(r["posisi"]);
    if (at && !onRoad(*at, centreOf(ptile), centreOf(outer_point))) at.reset();
    if (!at) {
      trace("saved car without a position on its road; it starts at its lane's entry");
      vtile = ptile;
      moving = truePos = false;
    }
    posisi = at.value_or(centreOf(ptile));
    // A goal off the road is chosen again; standing on a goal means leaving
    // or letting passengers out.
    if (moving && !onRoad(gopoint, centreOf(ptile), centreOf(outer_point))) moving = false;
    // movingStep() does nothing while truePos is set, and the tick clears it only for a car with
    // udahStop and penumpang. Any other standing car that is not leaving would stay for good, so
    // it is sent to choose a goal again.
    if (truePos && !movingOut && !(udahStop && penumpang)) truePos = moving = false;
    // The angle and speed vector are worked out afresh from the checked position and goal,
    // replacing the saved ones.
    if (moving) aimAt(gopoint);
  } else {
    Value& game = main->game;
    id = std::as_const(game)["ID"]["Mobil"].u32();
    game.slot("ID").set("Mobil", id + 1);
    dummy = passing;
    if (passing) {
      // Lane 1 gets 40 percent of the passing cars, and lanes 2, 3 and 4 get 20 percent each. A
      // draw of 73 takes lane 1 heading 1; a draw of 35 goes to the coin toss between 3 and 2,
      // heading -1.
      double r = random01() * 100;
      if (r >= 60) {
        io = 1;
        arah = 1;
      } else if (r < 20) {
        io = 4;
        arah = -1;
      } else {
        io = random01() < 0.5 ? 3 : 2;
        arah = -1;
      }
    } else {
      io = 0;
      arah = 1;
      stop_point = STOP;
    }
    if (jenis == "Bus") colorb = co::randomRange(1, 2);
    specialVisitor = !passing && specialKind >= 25 && specialKind <= 29;
    jenis_spcVisitor = specialVisitor ? specialKind : 0;
    // A special guest travels alone, and removal of the last passenger also decides which research
    // award applies.
    jumlahV = specialVisitor ? 1 : static_cast<uint32_t>(co::randomRange(1, static_cast<int>(maxVisitor)));
    routeCells();
    dirx = outer_point.x > ptile.x ? 1 : outer_point.x < ptile.x ? -1 : 0;
    diry = outer_point.y > ptile.y ? 1 : outer_point.y < ptile.y ? -1 : 0;
    vtile = ptile;
    posisi = centreOf(ptile);
    // Holds the keys that stay fixed after creation; writeMotion() adds the changing ones before
    // the record joins the list.
    REC = Value::record({{"ob", Value::link(this)},
                         {"arah", arah},
                         {"colorb", colorb},
                         {"dummy", dummy},
                         {"id", id},
                         {"io", io},
                         {"jenis", jenis},
                         {"jumlahV", jumlahV},
                         {"jenis_spcVisitor", jenis_spcVisitor}});
    writeMotion();
    game.slot("objects").slot("Mobil").push(REC);
  }
  if (jenis == "Bus" && colorb != 1 && colorb != 2) colorb = 1;
  if (jenis == "Box") colorb = 0;
  gotoAndStop(labelOf(jenis, arah, colorb, specialVisitor));
  show();

  // 4. On the object layer, in the depth list.
  name = "mobil_" + std::to_string(id);
  if (m.objContainer) m.objContainer->addChild(shared_from_this());
  // A restored car was already on its cell: it keeps its saved speed.
  const double keptSpeed = speed, keptX = speedX, keptY = speedY;
  find_vtile();
  if (fromRecord) speed = keptSpeed, speedX = keptX, speedY = keptY;
  m.InsertTabs(*this);
  // The depth entry is looked up by name, so the name has to be set before InsertTabs().
  // updateDepth() writes to the entry only once inserted_ is true, hence the call after it.
  if (auto it = m.tabs.ref.find(name); it != m.tabs.ref.end()) Tab = it->second;
  inserted_ = true;
  updateDepth();
  // 5. Counted.
  (dummy ? main->bus_dummy : main->bus_bonus) += 1;
  // 6. Listeners (the frame comes through advanceFrame).
  main->events.on(Eventku::AUTO_SAVED, this, [this] { autoSaved(); });
  main->events.on(Eventku::END_SAVED, this, [this] { endSaved(); });
  main->events.on(Eventku::AFTER_TICK, this, [this] { activitiesOnTick(); });
  main->events.on(Eventku::REMOVING_ALL, this, [this] { removingAll(); });
  listening_ = true;
}

void Mobil::show() {
  x = posisi.x;
  y = posisi.y;
}

// ---- The tick ----------------------------------------------------------------------

void Mobil::letOneOut() {
  if (specialVisitor)
    parent_->creatingVisitor(jenis_spcVisitor, false, true);
  else
    parent_->newVisitor(false, true);
  // Counted after each guest; with jumlahV 3 the first two calls return below and the third goes
  // on to the award. Special and ordinary guests have separate flags, so each sort can give its
  // points, 4 and 2.
  ++jumlah_turun;
  if (jumlah_turun < jumlahV) return;
  // The day's research points for the first car to empty.
  Value& total = main->game.slot("totalRP");
  bool& given = specialVisitor ? main->RP_specialVisitorDayMobil : main->RP_visitorDayMobil;
  if (given) return;
  const uint32_t points = specialVisitor ? 4 : 2;
  total.set("Mobil", std::as_const(total)["Mobil"].num() + points);
  main->hitungTotalRP(false, points);
  given = true;
}

void Mobil::activitiesOnTick() {
  if (!main || !REC.isRecord()) return;
  // The first tick only arms the car; advanceFrame() also waits for readyAction, so no step is
  // taken before it.
  if (!readyAction) {
    readyAction = true;
    return;
  }
  // With 3 passengers, ticks 1 to 3 let them out, ticks 4 and 5 run stopCountdown from 2 to 0, and
  // tick 6 clears truePos, which frees movingStep() to head for the exit. stopCountdown is not
  // saved, so a restored car waits one tick instead of two.
  if (udahStop && penumpang) {
    if (jumlah_turun < jumlahV) {
      letOneOut();
    } else if (stopCountdown > 0) {
      --stopCountdown;
    } else {
      penumpang = false;
      truePos = false;
    }
  }
  if (truePos && movingOut) {
    destroy();
    return;
  }
  if (moving && !soundPlayed) {
    soundPlayed = true;
    main->PlaySound("car1");
  }
}

// ---- Steps -------------------------------------------------------------------------

void Mobil::advanceFrame() {
  Clip::advanceFrame();
  if (!readyAction || !main || !main->tidakPaused() || main->onEndDay) return;
  const uint32_t steps = main->speed_effect;
  // speed_effect sets how many steps fit in a frame. The record is tested before each step because
  // removal empties REC.
  for (uint32_t i = 0; i < steps && REC.isRecord(); ++i) movingStep();
}

void Mobil::movingStep() {
  if (truePos) return;
  if (!moving) {
    // A passing car, or one that has made its stop, heads for the exit cell; otherwise the stop
    // comes first. This step only aims, and movement begins with the next.
    gtpoint = dummy || udahStop ? outer_point : stop_point;
    aimAt(centreOf(gtpoint));
    moving = true;
    return;
  }
  // Entering a cell may raise the speed, so this runs before the next position is computed.
  find_vtile();
  const double nx = posisi.x + speedX, ny = posisi.y + speedY;
  // When the next position would lie within one step of the goal, the car is put exactly on it: at
  // speed 4, a point 3 away snaps and one 5 away drives on. Without this it could step past the
  // goal and never arrive.
  if (co::distPos(nx, ny, gopoint.x, gopoint.y) > speed) {
    posisi = {nx, ny};
    show();
    return;
  }
  posisi = gopoint;
  show();
  find_vtile();
  moving = false;
  truePos = true;
  if (dummy || udahStop) {
    // truePos with movingOut asks the next tick to remove the car; truePos alone means waiting at
    // the stop.
    movingOut = true;
  } else {
    penumpang = udahStop = true;
    stopCountdown = 2;
    main->PlaySound("klakson");
  }
}

void Mobil::aimAt(Point goal) {
  gopoint = goal;
  angle = co::angleF(gopoint.x, gopoint.y, posisi.x, posisi.y);
  angleX = co::angleFx(angle);
  angleY = co::angleFy(angle);
  // The vector is the speed times the direction, and find_vtile() scales it again from the same
  // angleX and angleY whenever the speed grows.
  speedX = speed * angleX;
  speedY = speed * angleY;
}

void Mobil::find_vtile() {
  Point cell = rumus::findTile(posisi.y, posisi.x, rumus::SIZE_);
  const int cx = static_cast<int>(cell.x), cy = static_cast<int>(cell.y);
  // Nothing changes within a cell, so speed grows per cell crossed and not per step. The value -1
  // means that no cell has been recorded yet.
  if (cellX_ != -1 && cx == cellX_ && cy == cellY_) return;
  cellX_ = cx;
  cellY_ = cy;
  vtile = cell;
  nama = shortKey(cx, cy);
  updateDepth();
  // Each new cell (and the first) speeds it up.
  speed = std::min(speed + ACCELERATION, speedMax);
  speedX = speed * angleX;
  speedY = speed * angleY;
}

void Mobil::updateDepth() {
  Tile* t = parent_ ? parent_->map.tile(vtile) : nullptr;
  // Without a map tile at the cell, the height comes from the cell's own coordinates, so a depth
  // exists there too.
  const double ty = t ? t->y : rumus::findTileCoord_point(vtile, rumus::SIZE_).y;
  bound1 = bound2 = std::fabs(ty);
  ydepth = vtile.y;
  // removingAll() clears inserted_, Tab and parent_ together, so this test also guards the use of
  // parent_ below.
  if (inserted_ && Tab) {
    Tab->bound1 = bound1;
    Tab->bound2 = bound2;
    Tab->bound3 = ydepth;
    parent_->AppliedNewTabs();
  }
}

// ---- Record ------------------------------------------------------------------------

void Mobil::writeMotion() {
  const std::pair<const char*, Value> keys[] = {{"angle", angle},
                                                {"angleX", angleX},
                                                {"angleY", angleY},
                                                {"dirx", dirx},
                                                {"diry", diry},
                                                {"gopoint", pointValue(gopoint)},
                                                {"gtpoint", pointValue(gtpoint)},
                                                {"jumlah_turun", jumlah_turun},
                                                {"movingOut", movingOut},
                                                {"moving", moving},
                                                {"posisi", pointValue(posisi)},
                                                {"penumpang", penumpang},
                                                {"speed", speed},
                                                {"speedX", speedX},
                                                {"speedY", speedY},
                                                {"speedMax", speedMax},
                                                {"truePos", truePos},
                                                {"udahStop", udahStop},
                                                {"vtile", pointValue(vtile)}};
  for (const auto& [k, v] : keys) REC.set(k, v);
}

void Mobil::autoSaved() {
  if (!REC.isRecord()) return;
  writeMotion();
  REC.set("specialVisitor", specialVisitor);
  // The link to the live object is taken out for the save and put back by endSaved().
  REC.set("ob", Value());
}

void Mobil::endSaved() {
  if (REC.isRecord()) REC.set("ob", Value::link(this));
}

// ---- Removal -----------------------------------------------------------------------

void Mobil::paksaDestroy() {
  // Sets the flags of a car that has reached its exit and removes it at once, without waiting for
  // a tick.
  moving = truePos = movingOut = true;
  destroy();
}

void Mobil::destroy(bool, bool) {
  if (!main) return;
  // Holds the object until the method ends, since removal may let go of the last other reference.
  auto self = shared_from_this();
  if (listening_) main->events.offAll(this);
  listening_ = false;
  uint32_t& count = dummy ? main->bus_dummy : main->bus_bonus;
  // The counter is unsigned, so taking one from zero would wrap to a huge number.
  if (count > 0) --count;
  Value list = std::as_const(main->game)["objects"]["Mobil"];
  for (size_t i = 0; list.isList() && i < list.size(); ++i)
    if (std::as_const(list)[static_cast<int>(i)] == REC) {
      list.removeAt(static_cast<int>(i));
      break;
    }
  if (parent_)
    parent_->destroyITabs(*this, true, false, false);
  else
    removingData();
}

void Mobil::removingData() {
  auto self = shared_from_this();
  // The local reference above keeps the car alive here, as leaving the display list may release
  // it.
  removeFromParent();
  removingAll(false);
}

void Mobil::removingAll(bool listeners) {
  if (listeners && listening_ && main) {
    main->events.offAll(this);
    listening_ = false;
  }
  // The link is cleared in the record before REC is dropped. An empty REC then stops the tick, the
  // steps and the save handlers.
  if (REC.isRecord()) REC.set("ob", Value());
  REC = Value();
  Tab = nullptr;
  inserted_ = false;
  parent_ = nullptr;
}

}  // namespace pq

// A guest's record in `visitors`: the keys of a new guest, the refresh at
// each save, and the restore with its links to buildings, rooms and lobby
// lines looked up again (and dropped when they are gone).
#include <cmath>
#include <cstdio>
#include <variant>

#include "app/application.h"
#include "pack/catalogue.h"
#include "pack/co.h"
#include "pack/instance/booths/booth.h"
#include "pack/instance/booths/booth_kinds.h"
#include "pack/instance/outer.h"
#include "pack/instance/tile.h"
#include "pack/instance/visitor.h"
#include "pack/rumus.h"

namespace pq {

namespace {

void trace(const std::string& s) { std::fprintf(stderr, "guest: %s\n", s.c_str()); }

using Field = std::variant<bool Visitor::*, int32_t Visitor::*, uint32_t Visitor::*, double Visitor::*,
                           std::string Visitor::*, Point Visitor::*, std::optional<Point> Visitor::*>;

// When a key is written: at creation only, or again at every save.
enum class Refresh { Creation, Save };

struct Key {
  const char* key;
  Field field;
  Refresh refresh;
};

// Member pointers of the base class, as fields of the guest.
template <class T>
T Visitor::*own(T MapGuest::*m) {
  return static_cast<T Visitor::*>(m);
}

// Every key of the record but the links, `ob`, `jamMasukRoom` and the lists,
// in the order of a new record.
const std::vector<Key>& recordKeys() {
  using V = Visitor;
  constexpr Refresh C = Refresh::Creation, S = Refresh::Save;
  static const std::vector<Key> keys = {
      {"jenis", &V::jenis, C},
      {"id", &V::id, C},
      {"io", &V::io, C},
      {"dummy", &V::dummy, C},
      {"nama_tampil", &V::nama_tampil, C},
      {"car", &V::car, C},
      {"vtile", own(&MapGuest::vtile), S},
      {"posisi", &V::posisi, S},
      {"tpoint", &V::tpoint, S},
      {"gtpoint", &V::gtpoint, S},
      {"gopoint", &V::gopoint, S},
      {"doorPoint", &V::doorPoint, S},
      {"randomTile", &V::randomTile, S},
      {"antri_point", &V::antri_point, S},
      {"onStand", &V::onStand, S},
      {"angle", &V::angle, S},
      {"angleX", &V::angleX, S},
      {"angleY", &V::angleY, S},
      {"speedX", &V::speedX, S},
      {"speedY", &V::speedY, S},
      {"dirx", &V::dirx, S},
      {"diry", &V::diry, S},
      {"moving", &V::moving, S},
      {"truePos", &V::truePos, S},
      {"adaJalan", &V::adaJalan, S},
      {"punyaTujuan", &V::punyaTujuan, S},
      {"adaDiTujuan", &V::adaDiTujuan, S},
      {"tr", &V::tr, S},
      {"destinationName", &V::destinationName, S},
      {"dest_category", &V::dest_category, S},
      {"keliling", &V::keliling, S},
      {"kelilingTimer", &V::kelilingTimer, S},
      {"maxTimer", &V::maxTimer, S},
      {"ptimer", &V::ptimer, S},
      {"enterResort", &V::enterResort, S},
      {"enterResortX", &V::enterResortX, S},
      {"movingOut", &V::movingOut, S},
      {"outCounted", &V::outCounted, S},
      {"insideResort", &V::insideResort, S},
      {"jedaCariTujuan", &V::jedaCariTujuan, S},
      {"jedaCariJalan", &V::jedaCariJalan, S},
      {"jeda_cariDoorLagi", &V::jeda_cariDoorLagi, S},
      {"afterActivity", &V::afterActivity, S},
      {"antriAtBooth", &V::antriAtBooth, S},
      {"antriAtBoothStand", &V::antriAtBoothStand, S},
      {"onStand_tr", &V::onStand_tr, S},
      {"onStand_p", &V::onStand_p, S},
      {"cost", &V::cost, S},
      {"memasuki", own(&MapGuest::memasuki), S},
      {"insideBooth", own(&MapGuest::insideBooth), S},
      {"activityInBooth", &V::activityInBooth, S},
      {"boothUsed_counter", own(&MapGuest::boothUsed_counter), S},
      {"goDoorBooth", &V::goDoorBooth, S},
      {"doorBooth", &V::doorBooth, S},
      {"canBookedRoom", &V::canBookedRoom, S},
      {"room_category", &V::room_category, S},
      {"checkIn", &V::checkIn, S},
      {"checkOut", &V::checkOut, S},
      {"antriAtLobbyIn", &V::antriAtLobbyIn, S},
      {"antriAtLobbyOut", &V::antriAtLobbyOut, S},
      {"punyaNomorLobby", &V::punyaNomorLobby, S},
      {"nomorAntrianLobby", &V::nomorAntrianLobby, S},
      {"onTRLobby", &V::onTRLobby, S},
      {"dilayani", &V::dilayani, S},
      {"lobby_cek", &V::lobby_cek, S},
      {"lobby_checkOut", &V::lobby_checkOut, S},
      {"cancelFromLobby", &V::cancelFromLobby, S},
      {"siapMasukRoom", &V::siapMasukRoom, S},
      {"insideRoom", own(&MapGuest::insideRoom), S},
      {"istirahat", &V::istirahat, S},
      {"istirahatTimer", &V::istirahatTimer, S},
      {"bubu", &V::bubu, S},
      {"jamTidur", &V::jamTidur, S},
      {"menitJamTidur", &V::menitJamTidur, S},
      {"jamBangun", &V::jamBangun, S},
      {"menitBangun", &V::menitBangun, S},
      {"dayBubu", &V::dayBubu, S},
      {"jedaBackToRoom", &V::jedaBackToRoom, S},
      {"dayEnter", &V::dayEnter, S},
      {"dayStay", &V::dayStay, S},
      {"hourOut", &V::hourOut, S},
      {"room_stay", &V::room_stay, S},
      {"spending_temp", own(&MapGuest::spending_temp), S},
      {"hygieneCounter", &V::hygieneCounter, S},
      {"mood", own(&MapGuest::mood), S},
      {"money", own(&MapGuest::money), S},
      {"visual_money", own(&MapGuest::visual_money), S},
      {"single", &V::single, S},
      {"jamCheckIn_lobby", &V::jamCheckIn_lobby, S},
      {"jamMaxKeliling", &V::jamMaxKeliling, S},
      {"jamEnterResort", &V::jamEnterResort, S},
      {"jamPulang", &V::jamPulang, S},
  };
  return keys;
}

// Where in the key list the four links go (after the points).
constexpr const char* kLinks[] = {"destination", "temp_destination", "bookedRoom", "myob"};

Value pointValue(Point p) { return Value::point(p.x, p.y); }

// A screen position within a cell's reach of the cell's centre (false for
// positions that are not numbers).
bool nearCell(Point pos, Point cell) {
  Point c = rumus::findTileCoord_point(cell, rumus::SIZE_, true);
  return std::fabs(pos.x - c.x) <= rumus::SIZE_ * 2 && std::fabs(pos.y - c.y) <= rumus::SIZE_;
}

Value fieldValue(const Visitor& v, const Field& f) {
  return std::visit(
      [&](auto m) -> Value {
        using T = std::remove_cvref_t<decltype(v.*m)>;
        if constexpr (std::is_same_v<T, Point>)
          return pointValue(v.*m);
        else if constexpr (std::is_same_v<T, std::optional<Point>>)
          return v.*m ? pointValue(*(v.*m)) : Value();
        else
          return Value(v.*m);
      },
      f);
}

void setField(Visitor& v, const Field& f, const Value& x) {
  std::visit(
      [&](auto m) {
        using T = std::remove_cvref_t<decltype(v.*m)>;
        if constexpr (std::is_same_v<T, bool>)
          v.*m = x.flag();
        else if constexpr (std::is_same_v<T, uint32_t>)
          v.*m = x.u32();
        else if constexpr (std::is_same_v<T, int32_t>)
          v.*m = x.i32();
        else if constexpr (std::is_same_v<T, double>)
          v.*m = x.num();
        else if constexpr (std::is_same_v<T, std::string>)
          v.*m = x.str();
        else if constexpr (std::is_same_v<T, Point>) {
          if (x.isPoint()) v.*m = Point{x.x(), x.y()};
        } else {
          v.*m = x.isPoint() ? std::optional<Point>(Point{x.x(), x.y()}) : std::nullopt;
        }
      },
      f);
}

std::string linkName(const GuestTarget& t) { return t ? t.name : std::string(); }

Value nameOrNull(const std::string& n) { return n.empty() ? Value() : Value(n); }

// Compared as the element type: a guest's address as a MapGuest is not its
// address as a Visitor.
template <class T>
bool holds(const std::vector<T*>& line, std::type_identity_t<const T*> who) {
  for (T* g : line)
    if (g == who) return true;
  return false;
}

}  // namespace

// ---- A new record ------------------------------------------------------------------

void Visitor::new_record() {
  Value r = Value::record();
  r.set("ob", Value::link(this));
  for (const Key& k : recordKeys()) {
    r.set(k.key, fieldValue(*this, k.field));
    if (std::string_view(k.key) == "onStand")
      for (const char* l : kLinks) r.set(l, Value());
  }
  r.set("jamMasukRoom", Value());
  r.set("tujuanList", co::cloning(tujuanList));
  main->game.slot("visitors").push(r);
  REC = r;
}

// ---- Save ---------------------------------------------------------------------------

void Visitor::autoSaved() {
  if (!REC.isRecord()) return;
  // A guest at its exit goes at its next tick: the save that comes first
  // leaves it out.
  if (finished()) {
    settleDeparture();
    return;
  }
  const Value& r = REC;
  for (const Key& k : recordKeys())
    if (k.refresh == Refresh::Save && r.has(k.key)) REC.set(k.key, fieldValue(*this, k.field));
  const std::string links[] = {linkName(destination), linkName(temp_destination),
                               bookedRoomLink.get() ? bookedRoomLink.get()->name : std::string(),
                               myob.get() ? myob.get()->name : std::string()};
  for (int i = 0; i < 4; ++i)
    if (r.has(kLinks[i])) REC.set(kLinks[i], nameOrNull(links[i]));
  REC.set("tujuanList", co::cloning(tujuanList));
  REC.set("collects", co::cloning(collects));
  REC.set("ob", Value());
  if (special && SPEC_DATA.isRecord()) {
    SPEC_DATA.set("ada", true);
    SPEC_DATA.set("pernah", true);
  }
}

void Visitor::endSaved() {
  if (REC.isRecord()) REC.set("ob", Value::link(this));
}

// ---- Restore -------------------------------------------------------------------------

Booth* Visitor::boothNamed(const std::string& n) const {
  if (!parent_ || n.empty()) return nullptr;
  const Value& reg = std::as_const(parent_->booths);
  return reg.has(n) ? reg[n].as<Booth>() : nullptr;
}

void Visitor::initRecVarsCreated(bool skip) {
  if (skip || !REC.isRecord()) return;
  const Value& r = REC;
  int32_t savedMoney = money;
  for (const Key& k : recordKeys())
    if (r.has(k.key)) setField(*this, k.field, r[k.key]);
  (void)savedMoney;
  // The kind was checked at creation; the record's may be damaged.
  if (jenis < 1 || jenis > 29) jenis = 1;
  // A couple or one guest is the kind's: a saved flag that disagrees would
  // look up a partner the kind has not.
  const bool kindSingle = std::as_const(REF)["sex"].i() != 3;
  if (single != kindSingle) trace("visitor_" + std::to_string(id) + ": its saved couple flag is not its kind's; mended");
  single = kindSingle;
  setMood(mood);
  name = "visitor_" + std::to_string(id);
  // Saved on its exit cell with its walk over: it goes at its first tick.
  if (movingOut && adaDiTujuan && !punyaTujuan && dest_category.empty() && destinationName.empty()) {
    trace(name + ": saved at its exit with its walk over; it leaves");
    garbage = true;
    removeMovingFunction();
  }
  // A held room count names a room kind or nothing.
  if (!room_category.empty() && room_category != "Cottage" && room_category != "Lodge") {
    trace(name + ": held room kind \"" + room_category + "\" is not a room kind; it holds none");
    room_category.clear();
    canBookedRoom = false;
  }
  if (r["tujuanList"].isList()) tujuanList = co::cloning(r["tujuanList"]);
  collects = r["collects"].isList() ? co::cloning(r["collects"]) : Value::list();

  // The gate's cells at the current map size (a damaged gate: gate 0).
  if (io < 0 || io > 5) {
    trace(name + ": gate " + std::to_string(io) + " is not 0 to 5; gate 0 is used");
    io = 0;
  }
  int level = std::clamp(std::as_const(main->game)["EXPAND"].i(), 0, 2);
  ptile = serbi().enterArrayI("people", io, level);
  updateOuterStage();
  int x, y;
  if (!cellOf(r["vtile"], x, y)) {
    trace(name + ": saved cell is not on the map; it stands at its gate");
    vtile = ptile;
    coordinatePosition(false);
  } else if (!r["posisi"].isPoint() || !nearCell(posisi, vtile)) {
    if (r["posisi"].isPoint()) trace(name + ": saved position is off its cell; it stands on the cell's centre");
    coordinatePosition(false);
  }
  // The wander tile is the path tile of its cell.
  randomTag = nullptr;
  if (randomTile) {
    Tile* t = tileAt(*randomTile);
    if (t && t->ipath && !t->pathsGo.empty())
      randomTag = t;
    else
      randomTile.reset();
  }
  linkRestored();
}

void Visitor::linkRestored() {
  const Value& r = REC;
  const int32_t myId = static_cast<int32_t>(id);
  Lobby* lobby = parent_ ? dynamic_cast<Lobby*>(parent_->lobby.get()) : nullptr;

  // 4. The lobby's lines.
  if (canBookedRoom || checkIn || checkOut || punyaNomorLobby || lobby_cek || lobby_checkOut || cancelFromLobby) {
    if (lobby) lobby->cekBridgeVisitorRecord(this, myId);
    bool inLine = lobby && (holds(lobby->queue.in[0], this) || holds(lobby->queue.in[1], this) ||
                            holds(lobby->queue.out, this));
    if ((punyaNomorLobby || antriAtLobbyIn || antriAtLobbyOut) && !inLine) {
      trace(name + ": its place in a lobby line is gone; it joins the line again");
      antriAtLobbyIn = antriAtLobbyOut = punyaNomorLobby = onTRLobby = dilayani = adaDiTujuan = false;
      truePos = moving = false;
      nomorAntrianLobby = -1;
      antri_point.reset();
      if (dest_category == "Lobby" && lobby) {
        tr = checkOut ? 3 : 0;
        tpoint = lobby->targetCell(static_cast<size_t>(tr));
      }
    }
  }

  // A building link that is gone leaves the guest without it.
  auto lost = [&](const char* what, const std::string& n) {
    trace(name + ": its " + what + " \"" + n + "\" is gone; restored without it");
  };

  // 5. The destination, re-linked by its id.
  const std::string dest = r["destination"].str();
  destination.reset();
  if (!r["destination"].isNull()) {
    if (dest.find("Lobby") != std::string::npos && parent_ && parent_->lobby) {
      destination = targetOf(parent_->lobby.get());
    } else if (dest.find("outer") != std::string::npos) {
      destination = exitTarget();
    } else if (Booth* b = boothNamed(dest)) {
      destination = targetOf(b);
      b->checkOverRecord(this, myId);
    } else {
      lost("destination", dest);
    }
    if (destination) destinationName = destination.name;
  }
  // 6. The candidate target, without re-linking.
  const std::string temp = r["temp_destination"].str();
  temp_destination.reset();
  if (!r["temp_destination"].isNull()) {
    if (temp.find("Lobby") != std::string::npos && parent_ && parent_->lobby)
      temp_destination = targetOf(parent_->lobby.get());
    else if (temp.find("outer") != std::string::npos)
      temp_destination = exitTarget();
    else if (Booth* b = boothNamed(temp))
      temp_destination = targetOf(b);
  }
  // 7. The room.
  bookedRoomLink.reset();
  bookedRoom = nullptr;
  if (!r["bookedRoom"].isNull()) {
    const std::string room = r["bookedRoom"].str();
    Booth* b = boothNamed(room);
    if (b) b->checkOverRecord(this, myId);
    if (b && b->akuRoom && b->customer == this) {
      bookedRoomLink = {b->weak_from_this(), b};
      bookedRoom = b;
    } else {
      lost("room", room);
      insideRoom = istirahat = bubu = siapMasukRoom = false;
      if (dest == room) destination.reset();
    }
  }
  // 8. The building in use, its visit resumed.
  myob.reset();
  Booth* using_ = nullptr;
  if (r["myob"].isNull()) {
    if (destination.booth && insideBooth) using_ = destination.booth;
  } else {
    const std::string n = r["myob"].str();
    if (n.find("Lobby") != std::string::npos && parent_)
      using_ = dynamic_cast<Booth*>(parent_->lobby.get());
    else
      using_ = boothNamed(n);
    if (!using_)
      lost("building in use", n);
    else
      using_->checkOverRecord(this, myId);
  }
  // A queue or service place must still hold the guest.
  Booth* at = using_ ? using_ : destination.booth;
  bool queued = antriAtBooth || antriAtBoothStand || memasuki || insideBooth || activityInBooth;
  if (at && at->akuFacility && queued && !holds(at->visitor_antri, this) && at->customer != this) {
    trace(name + ": its place at " + at->name + " is gone; restored without it");
    at = nullptr;
    using_ = nullptr;
  }
  if (at && at->minibooth && antriAtBoothStand) at->claimStandPlace(this);
  if (using_) {
    myob = {using_->weak_from_this(), using_};
    using_->bridgeContinue();
  }
  // A visit whose building is gone ends where the guest stands.
  bool visiting = queued || doorBooth || goDoorBooth || adaDiTujuan || siapMasukRoom;
  if (visiting && !dummy && !at && !(insideRoom && bookedRoom) && dest_category != "Lobby" &&
      dest_category != "Outer") {
    memasuki = insideBooth = activityInBooth = antriAtBooth = antriAtBoothStand = false;
    doorBooth = goDoorBooth = adaDiTujuan = siapMasukRoom = truePos = moving = punyaTujuan = false;
    doorPoint.reset();
    onStand.reset();
    boothUsed_counter = 0;
    destination.reset();
    destinationName.clear();
    dest_category.clear();
    visible = true;
  }
  if (!destination) {
    // The tick's checks treat a name left without its object as a target gone.
    if (dest_category == "Outer") destination = exitTarget();
  }
}

}  // namespace pq

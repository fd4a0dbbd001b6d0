// The lobby: its fixed place, entrance tiles, desk lines and record. The
// desk's work with guests is booth_lobby_desk.cpp.
#include <algorithm>
#include <utility>

#include "app/application.h"
#include "app/live_objects.h"
#include "pack/instance/booths/booth_kinds.h"
#include "pack/instance/tile.h"
#include "pack/map/map_container.h"
#include "pack/rumus.h"

namespace pq {

namespace {

// Sets up the lobby on the map and carries its desk lines into the record and back. In play the
// lines hold guest pointers; the record holds their ids, leaving out places without a live guest.
// Loading runs in three stages: initRecVarsCreated makes null places as long as the saved lines,
// cekBridgeVisitorRecord puts a returning guest into the place of its id, and dropUnclaimedQueue
// closes the gaps and recounts. The standing spots must be computed before that last stage,
// because it seats guests on them.
Value idsOf(const std::vector<MapGuest*>& guests) {
  Value ids = Value::list();
  for (MapGuest* g : guests)
    if (auto* live = dynamic_cast<LiveGuest*>(g)) ids.push(live->guestId());
  return ids;
}

// A line with the saved number of places, all empty.
std::vector<MapGuest*> placesFor(const Value& ids) { return std::vector<MapGuest*>(ids.size(), nullptr); }

// Puts the guest into the place of its id; false when the id is not there.
bool claim(std::vector<MapGuest*>& line, const Value& ids, MapGuest* guest, int32_t guestId) {
  // Both lengths bound the search, so a line shorter than the id list is not overrun. A taken
  // place is skipped, so a repeated id goes to the next free one.
  for (size_t i = 0; i < ids.size() && i < line.size(); ++i)
    if (ids[static_cast<int>(i)].num() == guestId && !line[i]) {
      line[i] = guest;
      return true;
    }
  return false;
}

void dropEmpty(std::vector<MapGuest*>& line) { line.erase(std::remove(line.begin(), line.end(), nullptr), line.end()); }

}  // namespace

void Lobby::initial() {
  bindKind("Lobby");
  tpointAr = {{-5, 0}, {-3, 0}, {-3, 1}, {0, -2}, {0, -1}, {0, 0}};
  center = 1;
  queue = Lines{};
  posisiAntrian = Spots{};
  opened = true;
  nama_tampil = refEntry("nama").text();
}

// Empties the counters, full flags and lines but leaves posisiAntrian, with its spots and flags,
// as it was.
void Lobby::overrideVars() {
  counter1 = 0;
  counter2 = 0;
  queue_in = queue_out = 0;
  full_queue_in = full_queue_out = false;
  queue = Lines{};
}

// For a lobby at row 10, column 6 this changes tiles (10, 5) and (6, 6); at level 2 the value
// passed is 95.
void Lobby::acceptTileKhusus() {
  if (!parent_) return;
  const int r = static_cast<int>(ptile.x), c = static_cast<int>(ptile.y);
  for (Point d : {Point{double(r), double(c - 1)}, Point{double(r - 4), double(c)}})
    if (Tile* t = parent_->map.tile(d)) t->changeToDefault(93 + level_);
}

// Marks the same two cells that acceptTileKhusus changes, so the offsets in the two methods must
// stay in step.
void Lobby::khususLobby() {
  map.set(ptile.x, ptile.y - 1, true);
  map.set(ptile.x - 4, ptile.y, true);
}

// With the lobby at row 10, column 6, the check-in spots start at row 7 and go back by half a tile
// (7, 6.5, 6, 5.5) in columns 6 and 7. The check-out spots stay on row 10 at columns 6, 5.55, 5.1,
// 4.65 and 4.2.
void Lobby::hitungPosisiAntrian() {
  const double r = ptile.x, c = ptile.y;
  door_in = {r - 3, c - 1};
  door_out = {r - 1, c};
  for (int l = 0; l < 2; ++l) {
    posisiAntrian.in[l].clear();
    for (int j = 0; j < 4; ++j)
      posisiAntrian.in[l].push_back(rumus::findTileCoord_point({r - 3 - 0.5 * j, c + l}, SIZE_, true));
  }
  posisiAntrian.out.clear();
  for (int j = 0; j < 5; ++j) posisiAntrian.out.push_back(rumus::findTileCoord_point({r, c - 0.45 * j}, SIZE_, true));
  // With rec set the spots are still recomputed, but flags already in place are not overwritten
  // with zeros.
  if (rec) return;
  // One flag for every spot of each line.
  posisiAntrian.in_isi = Value::list({Value::list({0, 0, 0, 0}), Value::list({0, 0, 0, 0})});
  posisiAntrian.out_isi = Value::list({0, 0, 0, 0, 0});
}

void Lobby::writeOwnKeys(Value& r) const {
  r.set("daily_gaji", daily_gaji);
  r.set("counter1", counter1);
  r.set("counter2", counter2);
  r.set("queue_in", queue_in);
  r.set("queue_out", queue_out);
  r.set("full_queue_in", full_queue_in);
  r.set("full_queue_out", full_queue_out);
  r.set("in_isi", posisiAntrian.in_isi.clone());
  r.set("out_isi", posisiAntrian.out_isi.clone());
  // The list carries the two lines by index and the joint arrival order under a named key. If
  // guest 7 joins and then guest 9, the lines are [7] and [9] and "urut" is [7, 9].
  Value in = Value::list({idsOf(queue.in[0]), idsOf(queue.in[1])});
  in.set("urut", idsOf(queue.in_urut));
  Value out = idsOf(queue.out);
  out.set("urut", idsOf(queue.out_urut));
  r.set("queue", Value::record({{"in", in}, {"out", out}}));
}

void Lobby::temp_record() {
  Value r = identityRecord();
  for (const auto& [key, v] : std::initializer_list<Value::Entry>{{"booked", booked},
                                                                  {"builded", builded},
                                                                  {"canDestroy", canDestroy},
                                                                  {"expPoint", expPoint},
                                                                  {"level_", level_},
                                                                  {"nama_tampil", nama_tampil},
                                                                  {"opened", opened},
                                                                  {"popularity", popularity},
                                                                  {"simpanGaji", simpanGaji},
                                                                  {"today_income", today_income},
                                                                  {"today_expend", today_expend},
                                                                  {"total_income", total_income},
                                                                  {"todayPop_kumu", todayPop_kumu},
                                                                  {"used", used},
                                                                  {"today_used", today_used}})
    r.set(key, v);
  writeOwnKeys(r);
  main->game.slot("objects").set("Lobby", r);
  REC = r;
}

// Refreshes the lobby's own keys in the existing REC, whereas temp_record builds a new record and
// also stores it among the game's objects.
void Lobby::overrideRecord() { writeOwnKeys(REC); }

void Lobby::initRecVarsCreated() {
  restoreFields({"in_isi", "out_isi", "queue"});
  const Value& r = REC;
  counter1 = r["counter1"].i32();
  counter2 = r["counter2"].u32();
  queue_in = r["queue_in"].i32();
  queue_out = r["queue_out"].i32();
  full_queue_in = r["full_queue_in"].flag();
  full_queue_out = r["full_queue_out"].flag();
  const Value& q = r["queue"];
  queue.in[0] = placesFor(q["in"][0]);
  queue.in[1] = placesFor(q["in"][1]);
  queue.in_urut = placesFor(q["in"]["urut"]);
  queue.out = placesFor(q["out"]);
  queue.out_urut = placesFor(q["out"]["urut"]);
  // A record without a flag list starts with every spot free.
  posisiAntrian.in_isi =
      r["in_isi"].isList() ? r["in_isi"].clone() : Value::list({Value::list({0, 0, 0, 0}), Value::list({0, 0, 0, 0})});
  posisiAntrian.out_isi = r["out_isi"].isList() ? r["out_isi"].clone() : Value::list({0, 0, 0, 0, 0});
}

void Lobby::cekBridgeVisitorRecord(MapGuest* guest, int32_t guestId) {
  // The ids come from REC, so the loaded queue must stay there until the guests have claimed their
  // places; overrideRecord would rewrite it without the places still empty.
  const Value& q = std::as_const(REC)["queue"];
  for (int l = 0; l < 2; ++l)
    if (claim(queue.in[l], q["in"][l], guest, guestId)) {
      claim(queue.in_urut, q["in"]["urut"], guest, guestId);
      return;
    }
  if (claim(queue.out, q["out"], guest, guestId)) claim(queue.out_urut, q["out"]["urut"], guest, guestId);
}

void Lobby::dropUnclaimedQueue() {
  for (auto* line : {&queue.in[0], &queue.in[1], &queue.in_urut, &queue.out, &queue.out_urut}) dropEmpty(*line);
  // A place nobody came back to leaves no gap: the guests behind it move up,
  // so the head of each line stands at the desk again.
  while (posisiAntrian.in_isi.size() < 2) posisiAntrian.in_isi.push(Value::list());
  for (int l = 0; l < 2; ++l) {
    seatLine(queue.in[static_cast<size_t>(l)], posisiAntrian.in[static_cast<size_t>(l)], posisiAntrian.in_isi.slot(l),
             true);
  }
  seatLine(queue.out, posisiAntrian.out, posisiAntrian.out_isi, true);
  // Comes after the seating because checkDilayani, used in the recount, needs the new spot
  // numbers. Saved counts may include guests who did not return, so they are replaced here.
  recountBoundGuests();
}

// Lowers the step counts that the two desk services run up to. With the treadmill as well, 25 and
// 5 steps come off, so the starting counts must be larger than that.
void Lobby::acceptPurchaseUniform() {
  Mwork_in -= 15;
  Mwork_out -= 3;
}

void Lobby::acceptPurchaseTreadmill() {
  Mwork_in -= 10;
  Mwork_out -= 2;
}

void Lobby::out(MapGuest* guest) {
  if (guest) guest->insideBooth = false;
}

}  // namespace pq

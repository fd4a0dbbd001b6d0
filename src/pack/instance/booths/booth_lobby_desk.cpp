// The lobby's desk: the guests bound for each side, the two check-in lines
// and the check-out line with their spots, who is served, the check-in that
// gives a room or turns the guest away, the check-out that books the bill
// into the room's income, and the lines moving up.
#include <algorithm>

#include "app/application.h"
#include "pack/instance/balon.h"
#include "pack/instance/booths/booth_kinds.h"
#include "pack/instance/visitor.h"

namespace pq {

namespace {

// Runs the desk from a guest being counted as bound for it to the guest leaving. checkDataQueue
// counts the guest, addQueue puts it in a line, the acceptPositionAntri methods give it a spot,
// and once checkDilayani holds, repeated calls to a queueProccess method serve it; the
// popMyAntrianAtLobby methods then remove it. The bound counts are kept apart from the line
// lengths. Every join or removal must change both the line and its joint order list, and seatLine
// derives spots and flags from the line afterwards.
Visitor* asVisitor(MapGuest* g) { return dynamic_cast<Visitor*>(g); }

bool holds(const std::vector<MapGuest*>& line, const MapGuest* g) {
  return std::find(line.begin(), line.end(), g) != line.end();
}

// Does nothing when the guest is absent, so callers need not check first.
void drop(std::vector<MapGuest*>& line, const MapGuest* g) {
  auto it = std::find(line.begin(), line.end(), g);
  if (it != line.end()) line.erase(it);
}

// The first step of a service only rings the bell.
bool ringsTheBell(Application& main, Visitor& v) {
  // The ringing call is not counted as a step: with Mwork_out at 5, the check-out completes on the
  // sixth call.
  if (v.dilayani) return false;
  v.dilayani = true;
  main.PlaySound("deskbell");
  return true;
}

}  // namespace

// ---- Bound counts and room in the lines ------------------------------------------------

bool Lobby::checkFull(const std::string& side) const { return side == "in" ? full_queue_in : full_queue_out; }

void Lobby::checkDataQueue(const std::string& side, MapGuest* guest) {
  (void)guest;
  const bool in = side == "in";
  int32_t& count = in ? queue_in : queue_out;
  const int32_t most = static_cast<int32_t>(in ? maxQueue_in : maxQueue_out);
  // The count stops at the limit. With a limit of 5, the fifth guest raises the full flag and a
  // sixth leaves the count at 5.
  if (++count >= most) {
    count = most;
    (in ? full_queue_in : full_queue_out) = true;
  }
}

bool Lobby::checkQueue_in(MapGuest* guest) const {
  (void)guest;
  // The two check-in lines share one limit, and guests standing in them are what is measured here,
  // not the bound count.
  return queue.in[0].size() + queue.in[1].size() < maxQueue_in;
}

bool Lobby::checkQueue_out(MapGuest* guest) const {
  (void)guest;
  return queue.out.size() < maxQueue_out;
}

// ---- Joining a line ----------------------------------------------------------------------

void Lobby::addQueue(const std::string& side, MapGuest* guest) {
  Visitor* v = asVisitor(guest);
  if (side == "in") {
    // A repeated call for a guest already in either line changes nothing, so no guest stands
    // twice.
    if (holds(queue.in[0], guest) || holds(queue.in[1], guest)) return;
    // The shorter line wins and a tie goes to the first: lengths 2 and 1 send the guest to the
    // second line, with tr set to 2.
    const int line = queue.in[0].size() <= queue.in[1].size() ? 0 : 1;
    queue.in[line].push_back(guest);
    queue.in_urut.push_back(guest);
    if (v) v->tr = line + 1;
  } else {
    if (holds(queue.out, guest)) return;
    queue.out.push_back(guest);
    queue.out_urut.push_back(guest);
    if (v) v->tr = 4;
  }
}

void Lobby::seatLine(std::vector<MapGuest*>& line, const std::vector<Point>& spots, Value& flags, bool moveUp) {
  // One flag per spot, whatever an older record held.
  Value fresh = Value::list();
  for (size_t j = 0; j < spots.size(); ++j) fresh.push(j < line.size() ? 1 : 0);
  flags = fresh;
  for (size_t j = 0; j < line.size() && j < spots.size(); ++j) {
    Visitor* v = asVisitor(line[j]);
    // A guest whose number is unchanged is not sent walking again. When the head leaves, numbers 1
    // and 2 become 0 and 1, and both guests get new points. Guests beyond the last spot keep their
    // old number.
    if (!v || v->nomorAntrianLobby == static_cast<int32_t>(j)) continue;
    v->nomorAntrianLobby = static_cast<int32_t>(j);
    v->antri_point = spots[j];
    if (moveUp) v->changePosisiAntrian();
  }
}

void Lobby::acceptPositionAntri_In(MapGuest* guest) {
  Visitor* v = asVisitor(guest);
  const int line = v && v->tr == 2 ? 1 : 0;
  auto& l = queue.in[static_cast<size_t>(line)];
  auto it = std::find(l.begin(), l.end(), guest);
  if (it == l.end()) return;
  // Guests beyond the last spot share it: with maxIn at 4, index 5 gives spot 3. The spots must
  // already be computed, since one is read by this index below.
  const size_t spot = std::min<size_t>(static_cast<size_t>(it - l.begin()), maxIn - 1);
  Value& flags = posisiAntrian.in_isi.slot(line);
  while (flags.size() < maxIn) flags.push(0);
  flags.set(static_cast<int>(spot), 1);
  if (!v) return;
  v->nomorAntrianLobby = static_cast<int32_t>(spot);
  v->antri_point = posisiAntrian.in[static_cast<size_t>(line)][spot];
  v->punyaNomorLobby = true;
}

void Lobby::acceptPositionAntri_Out(MapGuest* guest) {
  Visitor* v = asVisitor(guest);
  auto it = std::find(queue.out.begin(), queue.out.end(), guest);
  if (it == queue.out.end()) return;
  // Clamped as for check-in, so posisiAntrian.out must hold at least maxQueue_out spots.
  const size_t spot = std::min<size_t>(static_cast<size_t>(it - queue.out.begin()), maxQueue_out - 1);
  Value& flags = posisiAntrian.out_isi;
  while (flags.size() < maxQueue_out) flags.push(0);
  flags.set(static_cast<int>(spot), 1);
  if (!v) return;
  v->nomorAntrianLobby = static_cast<int32_t>(spot);
  v->antri_point = posisiAntrian.out[spot];
  v->punyaNomorLobby = true;
}

// Standing at the first spot is not enough. The two check-in lines each have a head, and the joint
// order lets the one who arrived earlier go first.
bool Lobby::checkDilayani(MapGuest* guest) const {
  Visitor* v = asVisitor(guest);
  if (!v || v->nomorAntrianLobby != 0) return false;
  const auto& order = v->checkIn ? queue.in_urut : queue.out_urut;
  return !order.empty() && order.front() == guest;
}

// ---- The two services --------------------------------------------------------------------

void Lobby::queueProccessIn(MapGuest* guest) {
  Visitor* v = asVisitor(guest);
  if (!v || !main || ringsTheBell(*main, *v)) return;
  // At least, not exactly: an upgrade bought during a service may have
  // lowered the count below the steps already served.
  if (++counter1 < static_cast<int32_t>(Mwork_in)) {
    // Every counted step short of the last costs the guest a sliver of mood.
    boostMoodVisitor("antrian", guest);
    return;
  }
  // Copied before the searches, because the second one may leave another kind in room_category and
  // moveHeldCount needs both.
  const std::string asked = v->room_category;
  bool found = v->roomCategoryTersedia_path(asked);
  if (!found && v->roomCategoryAda_all_path()) {
    found = true;
    // The held count follows the guest to the kind it was given.
    v->moveHeldCount(asked, v->room_category);
  }
  if (found) {
    main->PlaySound("blub");
    if (v->balon) v->balon->setBalon(asked, 7);
    boostMoodVisitor("masuk", guest);
    v->lobby_cek = true;
    v->jamCheckIn_lobby = static_cast<int32_t>(main->hour);
    ++used;
    ++today_used;
    // The guest stands in as customer while the points are added, then the former value returns.
    MapObject* was = customer;
    customer = guest;
    addExpPoint("used", guest->smiley, "", guest->special);
    customer = was;
    main->CheckMissions("x_lobbyUsed");
  } else {
    v->cancelFromLobby = true;
    boostMoodVisitor("lobby_canceled", guest);
  }
  // Reset whether a room was found or not, so the next guest starts from zero. The guest stays in
  // line until popMyAntrianAtLobby_in.
  counter1 = 0;
}

void Lobby::queueProccessOut(MapGuest* guest) {
  Visitor* v = asVisitor(guest);
  if (!v || !main || ringsTheBell(*main, *v)) return;
  if (++counter2 < Mwork_out) return;
  counter2 = 0;
  v->lobby_checkOut = true;
  // A negative amount becomes 0 here; cast straight to unsigned it would turn into a huge bill.
  const uint32_t bill = static_cast<uint32_t>(std::max(guest->spending_temp, 0));
  main->insertMoneyClip(Value(bill), this);
  // Worked out before updateMoney below charges the guest, because the tip's size depends on the
  // guest's money.
  const uint32_t tip = addUangTip(guest, true);
  if (tip > 0) main->insertMoneyClip(Value(tip), this, true);
  total_pay = bill;
  total_tip = tip;
  // With a bill of 120 and a tip of 5, the booked room earns 125, while the guest is charged only
  // the 5, the bill having been taken earlier.
  updateMoney("room", guest, static_cast<double>(bill) + tip);
  ++used;
  ++today_used;
  MapObject* was = customer;
  customer = guest;
  addExpPoint("used", guest->smiley, "", guest->special);
  main->PlaySound("coin1");
  boostMoodVisitor("checkout", guest);
  if (v->balon) v->balon->setBalon(guest->smiley, -1, false, true);
  addExpPoint("satisfy", guest->smiley, "checkout", guest->special);
  customer = was;
  // The check avoids a division by zero. With 50 of 200 points and a level value of 4, popularity
  // rises by 0.01.
  if (expMaxTotal > 0)
    popularity += static_cast<double>(expPoint) / expMaxTotal * levelValue("pop", level_) * 0.01;
  reupdatePopularity();
  main->TampilkanNewTips("visitor1");
  main->CheckMissions("x_lobbyUsed");
}

// ---- Leaving the desk ----------------------------------------------------------------------

void Lobby::popMyAntrianAtLobby_in(int line) {
  // Takes the numbering of tr, where 2 is the second line; any other value means the first.
  const size_t l = line == 2 ? 1 : 0;
  auto& q = queue.in[l];
  if (!q.empty()) {
    MapGuest* head = q.front();
    q.erase(q.begin());
    drop(queue.in_urut, head);
  }
  // The bound count falls even if the line was empty, but not below zero.
  queue_in = std::max(queue_in - 1, 0);
  full_queue_in = false;
  seatLine(q, posisiAntrian.in[l], posisiAntrian.in_isi.slot(static_cast<int>(l)), true);
}

void Lobby::popMyAntrianAtLobby_out() {
  auto& q = queue.out;
  if (!q.empty()) {
    MapGuest* head = q.front();
    q.erase(q.begin());
    drop(queue.out_urut, head);
  }
  queue_out = std::max(queue_out - 1, 0);
  full_queue_out = false;
  seatLine(q, posisiAntrian.out, posisiAntrian.out_isi, true);
  // Runs once the last guest has left the check-out line.
  if (q.empty()) wallOnEnter(false);
}

void Lobby::forgetGuest(MapGuest* guest) {
  Visitor* v = asVisitor(guest);
  // A service cut short leaves no steps for the next guest at that desk.
  if (v && v->dilayani && checkDilayani(guest)) {
    if (v->checkIn)
      counter1 = 0;
    else
      counter2 = 0;
  }
  for (size_t l = 0; l < 2; ++l)
    if (holds(queue.in[l], guest)) {
      drop(queue.in[l], guest);
      seatLine(queue.in[l], posisiAntrian.in[l], posisiAntrian.in_isi.slot(static_cast<int>(l)), true);
    }
  drop(queue.in_urut, guest);
  if (holds(queue.out, guest)) {
    drop(queue.out, guest);
    seatLine(queue.out, posisiAntrian.out, posisiAntrian.out_isi, true);
  }
  drop(queue.out_urut, guest);
  // The bound count is lowered only for a visitor still heading for the lobby, the same test
  // boundGuests uses.
  if (!v || v->dest_category != "Lobby") return;
  if (v->checkIn) {
    queue_in = std::max(queue_in - 1, 0);
    full_queue_in = false;
  } else if (v->checkOut) {
    queue_out = std::max(queue_out - 1, 0);
    full_queue_out = false;
  }
}

Lobby::Bound Lobby::boundGuests() const {
  Bound b;
  if (!main) return b;
  for (const Value& r : std::as_const(main->game)["visitors"]) {
    Visitor* v = r["ob"].as<Visitor>();
    if (!v || v->dest_category != "Lobby") continue;
    if (v->checkIn)
      ++b.in;
    else if (v->checkOut)
      ++b.out;
    else
      continue;
    // A guest counts as being served only if the bell has rung for it and it is still first in its
    // order.
    if (v->dilayani && checkDilayani(v)) (v->checkIn ? b.servingIn : b.servingOut) = true;
  }
  return b;
}

void Lobby::recountBoundGuests() {
  const Bound b = boundGuests();
  const auto mostIn = static_cast<int32_t>(maxQueue_in), mostOut = static_cast<int32_t>(maxQueue_out);
  queue_in = std::min(b.in, mostIn);
  // Compared with the uncapped number: 7 bound guests under a limit of 5 give a count of 5 and a
  // full flag.
  full_queue_in = b.in >= mostIn;
  queue_out = std::min(b.out, mostOut);
  full_queue_out = b.out >= mostOut;
  // Steps of a service nobody is at the desk for are not kept.
  if (!b.servingIn) counter1 = 0;
  if (!b.servingOut) counter2 = 0;
}

}  // namespace pq

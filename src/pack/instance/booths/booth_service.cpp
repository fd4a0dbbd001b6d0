// Service at a building: the queue with the price fixed on joining, the
// admission of one guest at a time, the service time, the entry, the exit
// with its payment, tip and history entry, and a room's stay from its first
// entry to its end.
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "app/application.h"
#include "pack/catalogue.h"
#include "pack/co.h"
#include "pack/instance/balon.h"
#include "pack/instance/booths/booth.h"
#include "pack/instance/visitor.h"
#include "pack/map/map_container.h"

namespace pq {

namespace {

Visitor* asVisitor(MapGuest* g) { return dynamic_cast<Visitor*>(g); }

// The guest kind's base service time at a building kind, in ticks.
int32_t baseTime(const std::string& kind, const MapGuest& guest) {
  const int k = std::as_const(guest.REF)["jenis"].i();
  const Value& row = serbi().dataOb["usedTimer"][kind];
  // Kinds count from 1 and the row from 0, so kind 3 reads row[2]. A kind outside the row, or a
  // building without one, gives a time of 0.
  if (k < 1 || !row.isList() || static_cast<size_t>(k) > row.size()) return 0;
  return row[k - 1].i32();
}

// A whole number drawn from the guest's reach of the price range.
int32_t drawPrice(int32_t money, uint32_t low, uint32_t high) {
  // Debt counts as no money. For a range of 20 to 50, a guest with 30 draws between 20 and 30, one
  // with 10 pays 10, and one with -5 pays 0.
  const int64_t cash = std::max(money, 0);
  const int32_t lo = static_cast<int32_t>(std::min<int64_t>(cash, low));
  const int32_t hi = static_cast<int32_t>(std::min<int64_t>(cash, high));
  return lo >= hi ? lo : co::randomRange(lo, hi);
}

// The minimarket's share of the base time a price buys: 10 (ten ticks)
// below 0.3 of the top price, else the price over the top price.
double priceShare(int32_t price, uint32_t top) {
  // NaN stands for no share at all, and serviceTime then keeps the base time.
  if (top == 0) return std::numeric_limits<double>::quiet_NaN();
  // With a top price of 100, a price of 25 gives 10 and a price of 60 gives 0.6. Real shares do
  // not exceed 1 here, which is how serviceTime can tell the 10 apart.
  return price < 0.3 * top ? 10 : static_cast<double>(price) / top;
}

}  // namespace

// ---- The queue ---------------------------------------------------------------------

void Booth::pushAntrian(MapGuest* guest) {
  if (!guest) return;
  if (!akuRoom) {
    int32_t price = static_cast<int32_t>(booked_price);
    if (minibooth || akuMinimarket) price = drawPrice(guest->money, booked_price, max_price);
    if (akuMinimarket) persen_usedtimer = priceShare(price, max_price);
    // The price is kept on the guest, so guests waiting together can each owe a different sum;
    // out() charges this cost.
    if (Visitor* v = asVisitor(guest)) v->cost = price;
  }
  if (std::find(visitor_antri.begin(), visitor_antri.end(), guest) != visitor_antri.end()) return;
  visitor_antri.push_back(guest);
  boostMoodVisitor("antri", guest);
  followQueue();
}

void Booth::popAntrian(MapGuest* guest) {
  auto it = std::find(visitor_antri.begin(), visitor_antri.end(), guest);
  if (it != visitor_antri.end()) visitor_antri.erase(it);
  followQueue();
}

// A finished facility may be pulled down when nobody is served and nobody waits. Rooms are not
// handled here; entering0 and removeBookingData set their flag.
void Booth::followQueue() {
  if (akuFacility && builded) canDestroy = !booked && visitor_antri.empty();
}

void Booth::callAwayQueue(MapGuest* served) {
  // Works on a copy and empties the queue first, so the loop does not depend on visitor_antri
  // while the guests react. The served guest is put in front unless it is already queued.
  std::vector<MapGuest*> guests = visitor_antri;
  if (served && std::find(guests.begin(), guests.end(), served) == guests.end()) guests.insert(guests.begin(), served);
  visitor_antri.clear();
  for (MapGuest* g : guests)
    if (Visitor* v = asVisitor(g)) v->causeOfDestroyBooth();
}

// ---- Admission and the service time ---------------------------------------------------

void Booth::entering0(MapGuest* guest) {
  if (!guest) return;
  Visitor* v = asVisitor(guest);
  booked = true;
  customer = guest;
  if (akuRoom) {
    // Worked out before startEntering0Room, so that startActivityRoom is told the state from
    // before this call.
    const bool first = guest->bookedRoom != this;
    if (first) {
      if (auto* live = dynamic_cast<LiveGuest*>(guest)) single = live->guestSingle();
      if (v) v->startEntering0Room(this);
    }
    if (v) v->startActivityRoom(first);
    canDestroy = false;
    wallOnEnter();
    if (main)
      for (const char* m : {"one_stayed", "x_stayed", "xx_stayed"}) main->CheckMissions(m);
    return;
  }
  guest->memasuki = guest->insideBooth = true;
  if (v) v->antriAtBooth = false;
  jeda_booked = minibooth ? 5 : 10;
  // Reads customer, which therefore has to be set above.
  initUsedTimer();
  canDestroy = false;
  wallOnEnter();
}

// With base 40, share 0.5 and reduction 3 the result is 20 - 3 = 17. A reduction of 18 would leave
// 2 and is raised to 5. A base under 5 is its own floor, so base 4 gives at least 4.
int32_t Booth::serviceTime(int32_t base, double persen, bool minimarket, uint32_t reduction) {
  int32_t t = base;
  if (minimarket && !std::isnan(persen)) t = persen > 1 ? 10 : static_cast<int32_t>(std::floor(persen * base));
  int32_t used = t - static_cast<int32_t>(reduction);
  if (used < 5) used = base < 5 ? base : 5;
  return used;
}

void Booth::initUsedTimer() {
  auto* guest = dynamic_cast<MapGuest*>(customer);
  if (!guest) return;
  // The level's reduction and the two resort-wide values are summed and taken off as whole ticks.
  const uint32_t reduction = toUint32(levelValue("UT", level_)) + uniform_val + treadmill_val;
  // A minimarket guest's time comes from its own price, not from the last
  // guest to join the queue.
  double persen = persen_usedtimer;
  if (akuMinimarket)
    if (Visitor* v = asVisitor(guest)) persen = priceShare(v->cost, max_price);
  used_timer = serviceTime(baseTime(jenis, *guest), persen, akuMinimarket, reduction);
}

// ---- Entry ------------------------------------------------------------------------------

void Booth::entering() {
  auto* guest = dynamic_cast<MapGuest*>(customer);
  if (!guest) return;
  Visitor* v = asVisitor(guest);
  if (akuRoom) {
    // An entry that isRoomStay accepts belongs to a stay already under way, so it earns points and
    // mood but is not counted as a use. A facility counts its use in out() instead.
    if (v && v->isRoomStay(booked_price)) {
      boostMoodVisitor("masukRoom1", guest);
      addExpPoint("masukRoom1");
    } else {
      ++used;
      ++today_used;
      addExpPoint("used", guest->smiley, "", guest->special);
      boostMoodVisitor("masukRoom0", guest);
    }
    if (v) v->useRoom(this);
    enteringAnim();
    reservedCheck(false);
    wallOnEnter(false);
    return;
  }
  if (v) v->useFacility(this);
  boostMoodVisitor("masukFacility", guest);
  enteringAnim();
  wallOnEnter(false);
}

// ---- Exit and payment -------------------------------------------------------------------

void Booth::collectsVisit() {
  auto* guest = dynamic_cast<MapGuest*>(customer);
  if (!guest) return;
  Value& c = guest->collects;
  // Only the latest entry is compared: visits A, A leave one entry, while A, B, A leave three.
  if (!c.empty() && std::as_const(c)[static_cast<int>(c.size() - 1)]["nama"].str() == name) return;
  c.push(Value::record({{"nama", name}, {"jenis", jenis}, {"counter", 5}, {"counter2", 10}}));
}

void Booth::out(MapGuest* guest) {
  auto* c = dynamic_cast<MapGuest*>(customer);
  // Stepping out does not end a stay. The room keeps its customer and booking and shows the
  // reserved sign, until removeBookingData releases it.
  if (akuRoom) {
    if (!c) return;
    c->memasuki = c->insideRoom = c->insideBooth = false;
    if (Visitor* v = asVisitor(c)) v->myob.reset();
    boothStandby();
    wallOnEnter(false);
    reservedCheck(true);
    return;
  }
  if (!booked) return;
  Visitor* v = asVisitor(c);
  // A visit broken off brings no payment, tip, history entry or count, but the release below
  // applies to it too.
  if (c && canceled) {
    if (main) main->insertMoneyClip(Value("leaving"), this);
    boostMoodVisitor("canceled", c);
  } else if (c) {
    ++used;
    ++today_used;
    collectsVisit();
    // The cost is signed and the payment unsigned, so a negative cost is raised to 0 before the
    // cast, where it would turn into a huge sum.
    total_pay = static_cast<uint32_t>(std::max(v ? v->cost : 0, 0));
    if (main) main->insertMoneyClip(Value(total_pay), this);
    total_tip = addUangTip(c);
    if (total_tip > 0 && main) main->insertMoneyClip(Value(total_tip), this, true);
    updateMoney("visitor", c, static_cast<double>(total_pay) + total_tip, false, true);
    boostMoodVisitor("served", c);
    addExpPoint("used", c->smiley, "", c->special);
    if (main) main->PlaySound("coin1");
    if (v && v->balon) v->balon->setBalon(c->smiley, -1, false, true);
    addExpPoint("satisfy", c->smiley, "", c->special);
    if (main) {
      for (const char* m : {"x_customer", "x_customer2", "x_customer3", "x_customer4"}) main->CheckMissions(m);
      if (akuBar || akuBaratResto || jenis == "JapanResto" || jenis == "IndiaResto") main->CheckMissions("first_meal");
      if (akuMinimarket) {
        main->CheckMissions("x_buyers");
        main->CheckMissions("x_buyers2");
      }
      if (akuMedical) {
        main->CheckMissions("x_medicine");
        main->CheckMissions("x_medicine2");
      }
    }
  }
  canceled = false;
  if (v) {
    if (minibooth) {
      // Frees the stand place for the next guest, and needs the cell name and place number that
      // the guest still carries.
      markStandPlace(v->nama, v->onStand_p, false);
      v->onStand.reset();
    }
    v->myob.reset();
  }
  if (c) c->memasuki = c->insideBooth = false;
  popAntrian(c);
  customer = nullptr;
  booked = false;
  canDestroy = true;
  // popAntrian also called this, but while booked was still true. Only now can canDestroy become
  // right for the queue that is left.
  followQueue();  // the next guest may be waiting already
  boothStandby();
  wallOnEnter(false);
  // A building closed during the visit goes on to tutupBooth once its guest has left.
  if (opened)
    outAnim(guest);
  else
    tutupBooth();
}

void Booth::cekGoOutside() {
  if (auto* c = dynamic_cast<Visitor*>(customer)) c->visible = true;
}

// ---- The end of a stay ------------------------------------------------------------------

void Booth::removeBookingData() {
  if (parent_) {
    Value list = std::as_const(parent_->rooms)[jenis];
    if (!list.isList()) {
      parent_->rooms.set(jenis, Value::list());
      list = std::as_const(parent_->rooms)[jenis];
    }
    bool listed = false;
    for (const Value& r : std::as_const(list)) listed = listed || r.linked() == this;
    // A room already on the list is not added again, as a double entry would offer it twice.
    if (!listed) list.push(Value::link(this));
    sortFreeRooms();
  }
  reservedCheck(false);
  canDestroy = true;
  booked = false;
  customer = nullptr;
}

}  // namespace pq

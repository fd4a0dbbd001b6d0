/*
 * Decides, call by call, whether a guest, a passing or guest-bringing car, or a special guest
 * appears on the map, and tallies how much a facility kind was used. Walk-ins and cars follow one
 * pattern: a counter in the application rises until it exceeds its current gap, a percent roll
 * weighted by hour and popularity decides the arrival, then a new gap is drawn and the counter
 * restarts. The map object creates what arrives; the counters, gaps and flags live in the
 * application and its `game` record, so they carry over between calls.
 */
#include "pack/instance/visitor_arrivals.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "app/application.h"
#include "pack/catalogue.h"
#include "pack/co.h"
#include "pack/instance/booths/booth.h"
#include "pack/map/map_container.h"
#include "platform/random.h"

namespace pq {

namespace {
double roll100() { return random01() * 100; }
}  // namespace

double GuestArrivals::bandChance(double h, bool daytime) {
  // Entries 3, 0, 1 by day and 2, 4, 5 by night of the band list.
  const Value& band = serbi().dataOb["Visitor"]["PROB_RANGE"];
  int entry;
  if (daytime)
    entry = h < 9 ? 3 : h < 15 ? 0 : 1;
  else
    entry = h > 18 && h < 21 ? 2 : h < 22 ? 4 : 5;
  return band[entry].num();
}

// The rows are in ascending order and the first limit above `fix` wins, so a limit belongs to the
// next row: 20 gives 10 to 16, and exactly 23 gives 10 to 15.
GuestArrivals::Range GuestArrivals::gapRange(double fix) {
  static const struct {
    double below;
    Range range;
  } bands[] = {{3, {7, 20}},  {7, {8, 18}},  {15, {10, 17}}, {23, {10, 16}}, {30, {10, 15}}, {45, {10, 14}},
               {50, {10, 15}}, {65, {10, 14}}, {75, {10, 13}}, {85, {10, 12}}, {92, {10, 8}}};
  for (const auto& b : bands)
    if (fix < b.below) return b.range;
  return {10, 7};
}

// `shift` moves the upper bound alone: at 20, a shift of -1 draws between 10 and 15 instead of 10
// and 16.
uint32_t GuestArrivals::reloadMaxJedaVisitor(int shift) const {
  const Range r = gapRange(app_.popularity_fix);
  return static_cast<uint32_t>(co::randomRange(r.low, r.high + shift));
}

void GuestArrivals::keepHeldCounts() {
  MapContainer* map = mapOf(app_);
  for (const char* kind : {"Cottage", "Lodge"}) {
    const std::string key = std::string(kind) + "_booked";
    const Value& free = map ? std::as_const(map->rooms)[kind] : Value();
    const double cap = free.isList() ? static_cast<double>(free.size()) : 0;
    const double held = std::as_const(app_.game)[key].num();
    // The negated test also catches NaN, which becomes 0. Five held with three free rooms becomes
    // 3; without a map or a list the cap is 0.
    if (!(held >= 0 && held <= cap)) app_.game.set(key, std::clamp(std::isnan(held) ? 0.0 : held, 0.0, cap));
  }
}

void GuestArrivals::visitorFunction(bool daytime) {
  Application& a = app_;
  MapContainer* map = mapOf(a);
  keepHeldCounts();
  ++a.jeda_visitor;
  const Value& records = std::as_const(a.game)["visitors"];
  a.isMaxVisitor = records.size() >= a.maxVisitor;
  // With the list full, a 2 percent roll can still let the call through, but the first branch
  // below tests the limit again, so that pass can create nothing except through the second.
  a.teruskan = !a.isMaxVisitor || (a.popularity_fix >= 3 && a.popularity_fix <= 60 && roll100() < 2);
  if (!a.teruskan || a.jeda_visitor <= a.maxjeda_visitor) return;
  const double h = a.hourDay;
  const double c = bandChance(h, daytime);
  const double r = roll100();
  // One roll serves both tests. With c = 40, popularity 20 and b = 0.75, up to 30 takes the first
  // branch, above 30 up to 50 the second, and beyond 50 nobody comes.
  if (r <= c + 0.5 * a.popularity) {
    const double b = co::randomRangeDec(0.70, 0.85, 3);
    if (r <= b * c) {
      if (!a.isMaxVisitor && (!(h >= 1 && h < 5) || roll100() <= 25) && map) map->newVisitor(false, false);
    } else if (map) {
      map->newVisitor(true, false);
    }
    a.maxjeda_visitor = reloadMaxJedaVisitor();
  } else {
    a.maxjeda_visitor = reloadMaxJedaVisitor(-1);
  }
  a.jeda_visitor = 0;
}

GuestArrivals::CarBand GuestArrivals::passingCarBand(double h, bool daytime, double p) {
  if (daytime) {
    if (h < 9) return {0.5 * p + 10 + 0.15 * p, {5, 10}};
    if (h < 15) return {0.5 * p + 12 + 0.2 * p, {7, 12}};
    return {0.5 * p + 9 + 0.2 * p, {8, 13}};
  }
  if (h > 18 && h < 21) return {0.25 * p + 7 + 0.15 * p, {9, 15}};
  if (h < 22) return {0.2 * p + 5 + 0.1 * p, {11, 18}};
  return {0.1 * p + 2 + 0.05 * p, {12, 19}};
}

GuestArrivals::CarBand GuestArrivals::bringingCarBand(double h, double p) {
  if (h > 6 && h <= 15) return {15 + 0.2 * p, {12, 18}};
  if (h > 15 && h < 22) return {10 + 0.1 * p, {15, 20}};
  return {5 + 0.05 * p, {22, 30}};
}

void GuestArrivals::mobilFunction(bool daytime) {
  Application& a = app_;
  MapContainer* map = mapOf(a);
  const double p = a.popularity;
  // The increment sits behind the limit test, so the counter stands still while three are out. The
  // gap is redrawn whether or not the roll brings a car.
  if (a.bus_dummy < 3 && ++a.bus_counter_dummy > a.bus_jeda_dummy) {
    const CarBand band = passingCarBand(a.hourDay, daytime, p);
    a.bus_jeda_dummy = static_cast<uint32_t>(co::randomRange(band.gap.low, band.gap.high));
    if (roll100() < band.chance && map) map->newMobil();
    a.bus_counter_dummy = 0;
  }
  if (a.bus_bonus < 2 && ++a.bus_counter_bonus > a.bus_jeda_bonus) {
    const CarBand band = bringingCarBand(a.hourDay, p);
    a.bus_jeda_bonus = static_cast<uint32_t>(co::randomRange(band.gap.low, band.gap.high));
    if (roll100() < band.chance && map) map->newMobil(false);
    a.bus_counter_bonus = 0;
  }
}

void GuestArrivals::chanceSpecialVisitor(int kind, int need) {
  Application& a = app_;
  const std::string key = "Visitor" + std::to_string(kind);
  const Value& e = std::as_const(a.game)["specialVisitor"][key];
  if (!e.isRecord() || e["ada"].flag()) return;
  // The comparison is strict: a last visit on day 10 with 3 days added allows day 14 at the
  // earliest.
  if (!(e["last_visit"].num() + e["add_day"].num() < a.day)) return;
  const Value& row = serbi().dataOb["Visitor"][key];
  const double M = row["MAX_MOOD"].num();
  bool ready = false;
  if (e["last_mood"].num() >= M) {
    if (kind == 25 || need < 1) {
      ready = true;
    } else {
      int built = 0;
      const Value& sum = std::as_const(a.game)["SUM"];
      for (const Value& k : row["likes"]["Facility"][0])
        if (sum[k.text()].num() > 0) ++built;
      ready = built >= need;
    }
  } else if (M > 0) {
    // Below its maximum, the stored mood creeps up on each call that gets this far: with M = 5 by
    // 0.004, so a missing full point takes about 250 calls.
    a.game.slot("specialVisitor").slot(key).set("last_mood", e["last_mood"].num() + 1 / (M * 50));
  }
  if (!ready) return;
  if (MapContainer* map = mapOf(a)) map->newVisitorSpecial(kind);
  a.bus_counter_bonus = 0;
  a.game.slot("specialVisitor").slot(key).set("ada", true);
}

uint32_t GuestArrivals::countSubTotalUsed(const std::string& kind, uint32_t target) const {
  const Value& game = std::as_const(app_.game);
  if (!(game["SUM"][kind].num() >= 1)) return 0;
  uint32_t sum = 0;
  for (const Value& r : game["objects"]["Facility"]) {
    auto* b = r["ob"].as<Booth>();
    if (!b || b->jenis != kind) continue;
    sum += b->used;
    // Stops once the target is met, so the result answers "at least this many" and is no full
    // total: uses of 60, 50 and 30 against 100 return 110.
    if (sum >= target) break;
  }
  return sum;
}

void installArrivals(Application& app) { app.arrivals = std::make_shared<GuestArrivals>(app); }

}  // namespace pq

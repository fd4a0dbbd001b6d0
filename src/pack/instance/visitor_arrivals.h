// Who comes to the resort, tick by tick: walk-ins and passers-by by the
// hour and the popularity up to the guest cap, passing cars and cars that
// bring guests, and the five special guests' returns.
#pragma once

#include <cstdint>

#include "app/services.h"

namespace pq {

class Application;

class GuestArrivals : public ArrivalRules {
 public:
  explicit GuestArrivals(Application& app) : app_(app) {}
  void visitorFunction(bool daytime) override;
  void mobilFunction(bool daytime) override;
  void chanceSpecialVisitor(int kind, int facilities) override;

  // The band chance in percent of a walk-in attempt at an hour of day.
  static double bandChance(double hourDay, bool daytime);
  // The lower and upper ends of the gap by the rounded popularity.
  struct Range {
    int low, high;
  };
  static Range gapRange(double popularityFix);
  // A new gap drawn from the band (the upper end raised by the shift).
  uint32_t reloadMaxJedaVisitor(int shift = 0) const;
  // A passing car's chance in percent and its next gap, by the hour.
  struct CarBand {
    double chance;
    Range gap;
  };
  static CarBand passingCarBand(double hourDay, bool daytime, double popularity);
  static CarBand bringingCarBand(double hourDay, double popularity);
  // The held room counts back between zero and the free rooms of their
  // kind, once a tick: a room demolished or taken by a guest holding the
  // other kind's count leaves no count above the rooms it promises.
  void keepHeldCounts();
  // The uses of a facility kind's buildings, counted up to the target.
  uint32_t countSubTotalUsed(const std::string& kind, uint32_t target = 1) const;

 private:
  Application& app_;
};

// The game object schedules its arrivals with these rules.
void installArrivals(Application& app);

}  // namespace pq

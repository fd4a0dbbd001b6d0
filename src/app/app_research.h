// Research points, stars and unlocks.
//
// Every gain is booked in one counter of `totalRP` and then added to the
// running total `RP` through hitungTotalRP; the star level follows the total
// by the catalogue's thresholds. Each star reached unlocks its kinds, marks
// its resort upgrades new, shows the level-up notice and pays the bonus the
// notice shows. A gain that passes several thresholds goes through them one
// star at a time, so no star's unlocks or bonus are skipped.
#pragma once

#include <cstdint>
#include <string>

namespace pq {

class Application;

class ResearchRules {
 public:
  explicit ResearchRules(Application& app) : app_(app) {}

  // full: `RP` rebuilt from the counters and the star refreshed (forced);
  // else `RP` grows by the points and the star is recomputed.
  void hitungTotalRP(bool fullRecount, uint32_t points);
  void updateStars(bool force);
  // `RP_persenFix` and the top bar's research bar and text.
  void updateRP();
  // Unlocks one plant kind ("PLANT_n") once its star and percent are reached.
  void unlockedPlant(const std::string& key);

 private:
  // What reaching a star brings, up to showing the notice; gives the two
  // amounts the notice keeps.
  void reachStar(uint32_t star, uint32_t& bonusMoney, uint32_t& bonusPoints);
  void unlockEntry(const std::string& key);
  void announceExpand(const std::string& key);
  void offerUpgrades(uint32_t star);
  Application& app_;
};

// A gain of special points: booked in `Khusus` of `totalRP` and added to
// `RP` through the game object's hitungTotalRP.
void giveSpecialRP(Application& app, uint32_t points);

// The soak's check: `RP` equals the sum of the counters of `totalRP`, the
// star is the one its points reach and `batasRP` is that star's target.
// "" when all hold, else what does not.
std::string checkStarMatchesPoints(const Application& app);

}  // namespace pq

/*
 * Adds research points to the total and carries out what the new total brings: stars, unlocks,
 * notices and bonuses. The path is recursive: hitungTotalRP calls updateStars, and a reached
 * star's bonus or a newly unlocked plant gives points that enter hitungTotalRP again. State is
 * therefore stored before each step that can nest, so an inner pass does not repeat the same star
 * or plant. Points must also be booked in a counter of `totalRP`, because a full recount rebuilds
 * `RP` from the counters alone.
 */
#include "app/app_research.h"

#include <algorithm>
#include <utility>

#include "app/application.h"
#include "pack/catalogue.h"
#include "pack/progress.h"

namespace pq {

namespace {

const char* const kStarPlants[] = {"PLANT_4", "PLANT_5", "PLANT_6", "PLANT_7", "PLANT_8"};

// Stars beyond the end of a bonus table bring 0.
uint32_t amountAt(const Value& list, uint32_t index) { return index < list.size() ? list[index].u32() : 0; }

// Books the points only; the caller must also pass them to hitungTotalRP, or `RP` and the counters
// drift apart.
void addKhusus(Application& app, uint32_t points) {
  Value& total = app.game.slot("totalRP");
  total.set("Khusus", std::as_const(total)["Khusus"].num() + points);
}

}  // namespace

void ResearchRules::hitungTotalRP(bool fullRecount, uint32_t points) {
  // Here `points` is ignored and a negative counter counts as 0. The forced update refreshes the
  // target and star text even when the star stays the same.
  if (fullRecount) {
    double sum = 0;
    for (const auto& [key, counter] : std::as_const(app_.game)["totalRP"].entries())
      sum += std::max(0.0, counter.num());
    app_.RP = toUint32(sum);
    updateStars(true);
    return;
  }
  app_.RP += points;
  updateStars(false);
}

void ResearchRules::updateStars(bool force) {
  const Catalogue& c = serbi();
  uint32_t old = app_.star;
  uint32_t reached = static_cast<uint32_t>(starForPoints(c, app_.RP));
  // One star at a time: the stars passed over by one gain come in turn from
  // the bonus payment below, each with its own unlocks and bonus. The star
  // falls only with a damaged save, and then brings nothing.
  uint32_t now = reached > old ? old + 1 : reached;
  bool changed = now != old;
  // Stored before any unlock or bonus, since a nested updateStars compares against it and would
  // otherwise reach this star twice.
  app_.star = now;
  if (changed || force) {
    // Set before updateRP, which divides by this target.
    app_.batasRP = static_cast<uint32_t>(starTarget(c, static_cast<int>(now)));
    updateRP();
    app_.navigator1->setText("star_t", std::to_string(now));
  }
  bool rose = now > old;
  uint32_t bonusMoney = 0, bonusPoints = 0;
  if (rose) reachStar(now, bonusMoney, bonusPoints);

  // Runs on every gain, and before the plants, because unlockedPlant reads the percent computed
  // here.
  updateRP();
  for (const char* plant : kStarPlants) unlockedPlant(plant);
  app_.CheckMissions("stars_5");

  if (!rose) return;
  app_.updateRealTime("money", bonusMoney, "bonus");
  addKhusus(app_, bonusPoints);
  // Called even for a bonus of 0, as this pass brings the next star: with star 3 and points enough
  // for 5, the outer call reaches 4 and this one 5.
  hitungTotalRP(false, bonusPoints);
}

void ResearchRules::reachStar(uint32_t star, uint32_t& bonusMoney, uint32_t& bonusPoints) {
  const Catalogue& c = serbi();
  // From star 11 on there are no unlocks or upgrade offers, but the notice and bonus still come.
  if (star < 11) {
    const Value unlocks = unlocksAtStar(c, static_cast<int>(star));
    for (const Value& entry : unlocks.items()) unlockEntry(entry.text());
    offerUpgrades(star);
  }
  const Value& table = c.ResearchPoint;
  // The tables count from 0, so star 1 reads the first entry.
  app_.uplevelD->showing(star, &app_, amountAt(table["bonusLevel"], star - 1), amountAt(table["bonusRP"], star - 1));
  // The amounts kept now: a nested gain may show the notice again before
  // this star's bonus is paid.
  bonusMoney = app_.uplevelD->bonusLevel;
  bonusPoints = app_.uplevelD->bonusRP;
}

// A key already unlocked returns at once, so its notice and checks do not come twice. Keys that
// are neither a building kind nor an expansion are ignored.
void ResearchRules::unlockEntry(const std::string& key) {
  Application& a = app_;
  if (std::as_const(a.game)["UNLOCKED"][key].flag()) return;
  const Value& booths = serbi().dataOb["Booth"];
  if (booths.has(key)) {
    const Value& kind = booths[key];
    const std::string& group = kind["mainJenis"].text();
    a.game.slot("UNLOCKED").set(key, true);
    a.game.slot("UNLOCKED_new").set(key, true);
    a.navigator2->tampilkanNewIcon(group, key);
    a.createNotif(2, false, Value(), group, key);
    double unlockedKinds = a.countUnlockedBooth();
    a.CheckMissions("x_unlocked", unlockedKinds);
    a.CheckAchievements_spc("unlocked_booth", unlockedKinds);
  } else if (key == "Expand1") {
    a.game.slot("UNLOCKED").set(key, true);
    announceExpand(key);
  } else if (key == "Expand2") {
    a.game.slot("UNLOCKED").set(key, true);
    // Before the first expansion is bought, its purchase announces this one.
    if (std::as_const(a.game)["EXPAND"].num() >= 1) announceExpand(key);
  }
}

void ResearchRules::announceExpand(const std::string& key) {
  app_.TampilkanNewTips("expandResort", true);
  app_.game.slot("UNLOCKED_new").set(key, true);
  app_.navigator2->tampilkanNewIcon("Expand", key);
  app_.createNotif(2, false, Value(), "Expand", key);
}

void ResearchRules::offerUpgrades(uint32_t star) {
  bool first = true;
  const Value offered = upgradesAtStar(serbi(), static_cast<int>(star));
  for (const Value& entry : offered.items()) {
    const std::string& key = entry.text();
    app_.game.slot("UNLOCKED_new").set("Extra", true);
    app_.navigator2->tampilkanNewIcon("Extra");
    app_.game.slot("UNLOCKED_new").set(key, true);
    // Every upgrade offered gets its new mark, but only the first brings a notification and a tip:
    // three upgrades give three marks and one notification.
    if (!first) continue;
    first = false;
    app_.createNotif(3, false, Value(), key);
    app_.TampilkanNewTips("extraUpgrade", true);
  }
}

void ResearchRules::updateRP() {
  Application& a = app_;
  // A target of 0 would make the whole-number division below divide by zero.
  if (a.batasRP == 0) a.batasRP = static_cast<uint32_t>(starTarget(serbi(), static_cast<int>(a.star)));
  double target = a.batasRP;
  // The full bar is 70 wide: 128 of 170 points gives about 52.7. The percent is computed in 64
  // bits because points times 1000 passes the 32-bit range above about 4.29 million.
  double width = std::min(a.RP / target * 70, 70.0);
  // Tenths of a percent in whole numbers, so 128 of 170 reads 75.2 exactly.
  uint64_t tenths = std::min<uint64_t>(static_cast<uint64_t>(a.RP) * 1000 / a.batasRP, 1000);
  a.RP_persenFix = static_cast<double>(tenths) / 10;
  a.navigator1->setText("researchPoint_t", std::to_string(a.RP) + "/" + std::to_string(a.batasRP));
  a.navigator1->updateRP(width, a.RP_persenFix);
}

void ResearchRules::unlockedPlant(const std::string& key) {
  Application& a = app_;
  const Value& plants = serbi().dataOb["Scenery"];
  if (!plants.has(key) || std::as_const(a.game)["UNLOCKED"][key].flag()) return;
  const Value& plant = plants[key];
  double level = plant["unlocked_level"].num();
  // The percent gates a plant within its own star; a later star has passed
  // that mark already (the total only grows).
  bool due = a.star > level || (a.star == level && a.RP_persenFix >= plant["unlocked_persen"].num());
  if (!due) return;
  // Must precede giveSpecialRP below, whose point leads back through updateStars to this method;
  // the flag ends that loop.
  a.game.slot("UNLOCKED").set(key, true);
  a.game.slot("UNLOCKED_new").set(key, true);
  a.navigator2->tampilkanNewIcon("Scenery", key);
  a.createNotif(2, false, Value(), "Scenery", key);
  giveSpecialRP(a, 1);
}

void giveSpecialRP(Application& app, uint32_t points) {
  // Booked before the total grows, so the counters already include the points while any star they
  // reach is handled.
  addKhusus(app, points);
  app.hitungTotalRP(false, points);
}

// Returns the first mismatch only. The sum is compared exactly and without the cut at 0 of the
// full recount, so a negative or fractional counter can show up as a difference.
std::string checkStarMatchesPoints(const Application& app) {
  const Catalogue& c = serbi();
  double sum = 0;
  for (const auto& [key, counter] : app.game["totalRP"].entries()) sum += counter.num();
  if (app.RP != sum)
    return "RP " + std::to_string(app.RP) + " but the counters of totalRP sum to " + Value(sum).str();
  uint32_t star = static_cast<uint32_t>(starForPoints(c, app.RP));
  if (app.star != star)
    return "star " + std::to_string(app.star) + " but RP " + std::to_string(app.RP) + " gives star " +
           std::to_string(star);
  uint32_t target = static_cast<uint32_t>(starTarget(c, static_cast<int>(star)));
  if (app.batasRP != target)
    return "batasRP " + std::to_string(app.batasRP) + " but star " + std::to_string(star) + " aims at " +
           std::to_string(target);
  return "";
}

}  // namespace pq

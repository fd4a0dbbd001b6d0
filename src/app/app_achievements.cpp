#include "app/app_achievements.h"

#include "app/app_research.h"
#include "app/application.h"
#include "pack/catalogue.h"
#include "pack/map/map_object.h"
#include "screens/hud/achievement_popup.h"

namespace pq {

namespace {

constexpr uint32_t kCompletedAt = 14;

// Building kinds present: one for any cottage, one for any lodge, one for
// each facility or stand kind counted in `SUM`.
uint32_t kindsBuilt(const Application& app) {
  uint32_t n = (app.jumlah_cottage > 0 ? 1 : 0) + (app.jumlah_lodge > 0 ? 1 : 0);
  for (const auto& [kind, count] : app.game["SUM"].entries())
    if (kind != "Tile" && count.num() > 0) ++n;
  return n;
}

uint32_t specialGuestsSeen(const Application& app) {
  uint32_t n = 0;
  const Value& special = app.game["specialVisitor"];
  for (const char* k : {"Visitor25", "Visitor26", "Visitor27", "Visitor28", "Visitor29"})
    if (special[k]["pernah"].flag()) ++n;
  return n;
}

bool awarded(const Application& app, const std::string& key) { return app.game["ACV"][key].flag(); }

}  // namespace

AchievementRules::AchievementRules(Application& app) : app_(app) {}

// Each pop-up leaves the queue by itself when the game screen is left; the
// ones still queued go with the rules.
AchievementRules::~AchievementRules() { releaseQueue(); }

bool AchievementRules::ruleHolds(const std::string& key, double value) const {
  const Application& a = app_;
  const double pop = a.popularity_fix;
  if (key == "acv_credit") return true;
  if (key == "acv_goodResort") return pop >= 17 && value >= 50;
  if (key == "acv_loveBeingHere") return pop >= 50 && value >= 75;
  if (key == "acv_goodResearch") return a.count_upgrade_booth >= 10;
  if (key == "acv_growingResort" || key == "acv_rookieResort") return value >= 10;
  if (key == "acv_famousResort") return specialGuestsSeen(a) >= 5;
  if (key == "acv_marvelousResort") return value >= 19;
  if (key == "acv_grandResort") return a.total_booth >= 25;
  if (key == "acv_awesomeContractor") return a.game["EXPAND"].num() >= 1;
  if (key == "acv_expertContractor") return a.game["EXPAND"].num() >= 2;
  if (key == "acv_superDev") return pop >= 70 && kindsBuilt(a) >= 19;
  if (key == "acv_masterDev") return awarded(a, "acv_expertContractor") && pop >= 100;
  if (key == "acv_greenBucks") return a.money >= 250000;
  if (key == "acv_bagOfGold") return a.money >= 500000;
  return false;
}

void AchievementRules::CheckAchievements(const std::string& key, double value) {
  const Value& acv = app_.game["ACV"];
  if (!acv.isRecord() || !acv.has(key) || acv[key].flag()) return;
  if (!serbi().Achievements.has(key)) return;
  if (ruleHolds(key, value)) award(key);
}

void AchievementRules::countTotalAcv() {
  uint32_t n = 0;
  for (const auto& [key, v] : app_.game["ACV"].entries())
    if (key != "completed" && v.flag()) ++n;
  app_.acv_complete = n;
  app_.game.slot("ACV").set("completed", n >= kCompletedAt);
}

void AchievementRules::giveResearchPoints(uint32_t points) {
  if (points > 0) giveSpecialRP(app_, points);
}

void AchievementRules::award(const std::string& key) {
  const Value& entry = serbi().Achievements.at(key);
  app_.game.slot("ACV").set(key, true);
  app_.countTotalAcv();
  // The payment may award a money achievement in between; its pop-up then
  // queues before this one.
  app_.updateRealTime("money", entry["bonus"].num(), "bonus");
  app_.createAchievement(key);
  const uint32_t rp = entry["RP"].u32();
  if (app_.endTutorial) giveResearchPoints(rp);
  app_.CheckMissions("x_acv");
  if (app_.acv_complete >= kCompletedAt) {
    app_.game.slot("ACV").set("completed", true);
    // Every award that finds the set completed gives its points once more.
    if (app_.endTutorial) {
      giveResearchPoints(rp);
      app_.CheckMissions("complete_acv");
    }
  }
}

double AchievementRules::happyPercent() const {
  uint32_t guests = 0, happy = 0;
  for (const char* list : {"visitors_insideResort", "visitorsSpecial_insideResort"})
    for (const Value& g : app_.game[list].items()) {
      ++guests;
      if (const auto* guest = g.as<MapGuest>(); guest && (guest->smiley == "very_happy" || guest->smiley == "happy"))
        ++happy;
    }
  return happy > 0 ? static_cast<double>(happy) / guests * 100 : 0;
}

// Each group stops testing only once both of its achievements are awarded,
// so the last achievement left can still be earned whichever it is.
void AchievementRules::CheckAchievements_spc(const std::string& key, double value) {
  if (key == "unlocked_booth") {
    if (awarded(app_, "acv_growingResort") && awarded(app_, "acv_marvelousResort")) return;
    double n = value < 0 ? static_cast<double>(app_.countUnlockedBooth()) : value;
    CheckAchievements("acv_growingResort", n);
    CheckAchievements("acv_marvelousResort", n);
  } else if (key == "mood_visitor") {
    if (awarded(app_, "acv_goodResort") && awarded(app_, "acv_loveBeingHere")) return;
    double percent = happyPercent();
    CheckAchievements("acv_goodResort", percent);
    CheckAchievements("acv_loveBeingHere", percent);
  }
}

void AchievementRules::createAchievement(const std::string& key) {
  auto popup = std::make_shared<Achievement>();
  popup->creating(app_, key, achievements);
}

void AchievementRules::releaseQueue() {
  AchievementQueue gone;
  gone.swap(achievements);
  for (AchievementEntry& e : gone)
    if (e.ob) e.ob->removingAll();
}

}  // namespace pq

// The resort's progression rules as the game object runs them: popularity
// and the guest cap, research points and stars, resort upgrades, missions
// and achievements. Each concern lives in its own part; this class only
// routes the game object's operations to them.
#pragma once

#include <cstdint>
#include <string>

#include "app/app_achievements.h"
#include "app/app_missions.h"
#include "app/app_popularity.h"
#include "app/app_research.h"
#include "app/services.h"

namespace pq {

class Application;

// Overrides the whole of `ProgressionRules` with one-line forwards and keeps no state beyond the
// four parts. The base versions do nothing, so an operation added there without a forward here
// would compile and silently have no effect.
class Progression : public ProgressionRules {
 public:
  // Each part receives the game object, not its sibling parts. In `installProgression` this runs
  // before `app.progression` is assigned, so a part's constructor cannot reach the new rules
  // through `app`.
  explicit Progression(Application& app) : popularity(app), research(app), missions(app), achievements(app) {}

  // Held by value, so the parts live exactly as long as this object; they are built in the order
  // declared here and destroyed in reverse.
  PopularityRules popularity;
  ResearchRules research;
  MissionRules missions;
  AchievementRules achievements;

  void CheckMissions(const std::string& key, double value, double extra) override {
    missions.CheckMissions(key, value, extra);
  }
  void setNextMissions() override { missions.setNextMissions(); }
  void CheckAchievements(const std::string& key, double value) override { achievements.CheckAchievements(key, value); }
  void CheckAchievements_spc(const std::string& key, double value) override {
    achievements.CheckAchievements_spc(key, value);
  }
  void countTotalAcv() override { achievements.countTotalAcv(); }
  // Answered by the mission part, although it counts building kinds.
  uint32_t countUnlockedBooth() override { return missions.countUnlockedBooth(); }
  void createAchievement(const std::string& key) override { achievements.createAchievement(key); }

  void hitungPopularity(bool fullRecount) override { popularity.hitungPopularity(fullRecount); }
  // Passes on the caller's `app`, not the one bound at construction.
  double popularityVisitor(const Application& app) override { return popularity.popularityVisitor(app); }
  void updatePopularityBooth_onAdd(const std::string& category, const std::string& kind) override {
    popularity.updatePopularityBooth_onAdd(category, kind);
  }
  void updatePopularityLobby() override { popularity.updatePopularityLobby(); }
  // The kind is forwarded unchecked, so callers must keep to 1..13 here and 1..8 for plants.
  void updateTilePopularity_onAdd(int kind) override { popularity.updateTilePopularity_onAdd(kind); }
  void updateSceneryPopularity_onAdd(int kind) override { popularity.updateSceneryPopularity_onAdd(kind); }
  void updateSubLain_Popularity(double amount) override { popularity.updateSubLain_Popularity(amount); }
  void effectExtraExpandTo_SceneryTile(const std::string& reason) override {
    popularity.effectExtraExpandTo_SceneryTile(reason);
  }
  void acceptPurchaseToGame(const std::string& key) override { popularity.acceptPurchaseToGame(key); }
  void khususUnlockedExpand2() override { popularity.khususUnlockedExpand2(); }

  // `points` is unsigned: a caller passing -1 would hand over 4294967295, not a deduction.
  void hitungTotalRP(bool fullRecount, uint32_t points) override { research.hitungTotalRP(fullRecount, points); }
  void updateStars(bool force) override { research.updateStars(force); }
  void updateRP() override { research.updateRP(); }
  // Belongs to research because a plant's unlock depends on star and percent.
  void unlockedPlant(const std::string& key) override { research.unlockedPlant(key); }
};

// Puts the progression rules on the game object.
void installProgression(Application& app);

}  // namespace pq

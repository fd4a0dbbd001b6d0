// The achievements and their pop-ups: one rule per achievement key decides
// when it is earned; an award pays its bonus and research points and queues
// a pop-up. The pop-ups play one after another, the head of the queue first.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

namespace pq {

class Application;
class Achievement;

// One pop-up waiting or playing: the clip and its achievement key (the
// clip keeps its own hold count and state).
struct AchievementEntry {
  std::shared_ptr<Achievement> ob;
  std::string jenis;
};

// The pop-up queue `achievements`; never saved, so a loaded game starts
// without pop-ups.
using AchievementQueue = std::deque<AchievementEntry>;

class AchievementRules {
 public:
  explicit AchievementRules(Application& app);
  ~AchievementRules();
  AchievementRules(const AchievementRules&) = delete;
  AchievementRules& operator=(const AchievementRules&) = delete;

  // Tests one achievement not yet awarded and awards it when its rule holds.
  // `value` is the count or share the caller worked out (guests inside,
  // unlocked kinds, percent of happy guests); rules without one ignore it.
  void CheckAchievements(const std::string& key, double value);
  // The groups "unlocked_booth" (value: unlocked kinds, -1 to count them)
  // and "mood_visitor" (the happy share is counted here).
  void CheckAchievements_spc(const std::string& key, double value);
  void createAchievement(const std::string& key);
  // Sets `acv_complete` and `completed` of `ACV` from the awards in `ACV`.
  void countTotalAcv();

  // Whether the key's rule holds now (the value as CheckAchievements takes it).
  bool ruleHolds(const std::string& key, double value) const;
  // The percent of happy guests among those inside the resort, both lists.
  double happyPercent() const;

  AchievementQueue achievements;

 private:
  void award(const std::string& key);
  void giveResearchPoints(uint32_t points);
  void releaseQueue();
  Application& app_;
};

}  // namespace pq

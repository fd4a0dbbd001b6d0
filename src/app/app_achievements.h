// The achievements and their pop-ups.
#pragma once

#include <string>

namespace pq {

class Application;

class AchievementRules {
 public:
  explicit AchievementRules(Application& app) : app_(app) {}

  void CheckAchievements(const std::string& key, double value) { (void)key, (void)value; }
  void CheckAchievements_spc(const std::string& key, double value) { (void)key, (void)value; }
  void createAchievement(const std::string& key) { (void)key; }

 private:
  Application& app_;
};

}  // namespace pq

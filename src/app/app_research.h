// Research points, stars and unlocks.
#pragma once

#include <cstdint>
#include <string>

namespace pq {

class Application;

class ResearchRules {
 public:
  explicit ResearchRules(Application& app) : app_(app) {}

  void hitungTotalRP(bool fullRecount, uint32_t points) { (void)fullRecount, (void)points; }
  void updateStars(bool force) { (void)force; }
  void updateRP() {}
  void unlockedPlant(const std::string& key) { (void)key; }

 private:
  Application& app_;
};

}  // namespace pq

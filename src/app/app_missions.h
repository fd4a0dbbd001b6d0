// The missions: one active at a time on the ticker, tested by the events
// that may meet it.
#pragma once

#include <cstdint>
#include <string>

namespace pq {

class Application;

class MissionRules {
 public:
  explicit MissionRules(Application& app) : app_(app) {}

  void CheckMissions(const std::string& key, double value, double extra) { (void)key, (void)value, (void)extra; }
  void setNextMissions() {}
  void countTotalAcv() {}
  uint32_t countUnlockedBooth() { return 0; }

 private:
  Application& app_;
};

}  // namespace pq

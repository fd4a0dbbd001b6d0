// The missions: one ordered list, one active at a time on the ticker of the
// bottom bar, tested by the events that may meet it.
//
// `Mission_Temp` of the game object holds the keys of the missions not yet
// cleared, in play order; its head is the only mission ever tested, and
// only while the ticker shows that very mission. Clearing marks the entry
// of `Missions` in `game` itself.
#pragma once

#include <cstdint>
#include <string>

namespace pq {

class Application;
class Value;

class MissionRules {
 public:
  explicit MissionRules(Application& app) : app_(app) {}

  // An event for the active mission: n is a count the caller knows, v an
  // amount (the day's gain). Only a call without a key or with the key on
  // the ticker does anything.
  void CheckMissions(const std::string& key = "", double n = 0, double v = 0);
  // Tests the head of `Mission_Temp`. In peek mode it only computes (and,
  // from an event, shows) the count and returns it; else it shows the count
  // and clears the head when its condition holds.
  int64_t CheckMissions_sub(const std::string& key, double n, double v, bool peek = false, bool fromEvent = false);
  // Hands the next mission to the ticker, or re-tests the one on it.
  void setNextMissions(const std::string& key = "", double n = 0, double v = 0);

  // ---- Counting -------------------------------------------------------------
  // Each counter that stops at t ends its walk once it reaches t.
  uint32_t hitungSceneryOnGrass(uint32_t t) const;
  uint32_t countSubTotalScenery(uint32_t kind, uint32_t t) const;
  uint32_t hitungBookedRoom(uint32_t t) const;
  uint32_t checkOnMeal(uint32_t t) const;
  uint32_t countTotalCustomer_facility(uint32_t t) const;
  uint32_t ifAdaJanitorLevel(uint32_t level, uint32_t t) const;
  uint32_t ifAdaJanitorRoomLevel(uint32_t level, uint32_t t) const;
  uint32_t countAdaFacilityLevel(uint32_t level, uint32_t t) const;
  // `used` summed over the facilities of a kind, stopping at t.
  uint32_t countSubTotalUsed(const std::string& kind, uint32_t t) const;
  uint32_t jumlahExtraUpgrade() const;
  uint32_t countUnlockedBooth() const;
  bool CheckRoomWithPath() const;
  // Facility and stand kinds built (keys of `SUM` but "Tile" above 0), stopping at t.
  uint32_t facilityKindsBuilt(uint32_t t) const;
  // Kinds of every building built: a cottage, a lodge, a janitor's room, and
  // the kinds of `SUM` but "Tile" (0 to 20).
  uint32_t allKindsBuilt() const;
  // The lobby's level and its use count (0 without a lobby).
  uint32_t lobbyLevel() const;
  uint32_t lobbyUsed() const;

  // The count and the verdict of one mission key, as a test would find
  // them (recount: n is ignored and the count taken afresh).
  struct Verdict {
    int64_t count = 0;
    bool met = false;
  };
  Verdict evaluate(const std::string& key, double n, double v, bool recount);
  // The mission keys this part knows a condition for.
  static bool knows(const std::string& key);

 private:
  // The entry of `Missions` with the key, or null.
  Value* entryOf(const std::string& key);
  void clearHead(const std::string& key);
  Application& app_;
};

}  // namespace pq

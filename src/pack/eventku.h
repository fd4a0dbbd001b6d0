// Names of the game's broadcast events. The game object owns the bus
// (pq::EventBus) and is the only sender; listeners register by name.
#pragma once

namespace pq {

struct Eventku {
  static constexpr const char* AFTER_TICK = "afterTick";
  static constexpr const char* SIANG = "siang";
  static constexpr const char* MALAM = "malam";
  static constexpr const char* AUTO_SAVED = "autoSaved";
  static constexpr const char* END_SAVED = "endSaved";
  static constexpr const char* AFTER_RECLOAD = "afterRecLoad";
  static constexpr const char* REMOVING_ALL = "removingAll";
  static constexpr const char* REMOVING_TILE = "removingTile";
  // Never sent; kept so the listeners that name them still compile.
  static constexpr const char* FPS_TICK = "fpsTick";
  static constexpr const char* LOAD_AFTER_VISITOR = "loadAfterVisitor";
  static constexpr const char* LOAD_AFTER_BOOTH = "loadAfterBooth";
  static constexpr const char* CHECK_AFTER_MONEY = "checkAfterMoney";
  static constexpr const char* AFTER_FIRST_STAT = "afterFirstStat";
};

}  // namespace pq

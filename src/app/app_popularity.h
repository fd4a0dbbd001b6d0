// Popularity and the guest cap; the resort upgrades' and expansions'
// effects on the game.
//
// Popularity is the sum of five capped components read from the record
// `popularity` of `game`. The game object keeps it as a running value that
// every change moves by the change of the affected capped component; only
// the start of a game recounts it in full (and cuts it to 0..100), so
// between recounts it may run above 100 while `popularity_fix` shows 100.
#pragma once

#include <cstdint>
#include <string>

namespace pq {

class Application;
class Value;

class PopularityRules {
 public:
  explicit PopularityRules(Application& app) : app_(app) {}

  // The lower and upper bound of the guest cap for a shown popularity and a
  // number of cottages (both bounds included).
  struct CapBand {
    uint32_t lo = 0, hi = 0;
  };
  static CapBand guestCapBand(double popularityFix, uint32_t cottages);

  // Sets `popularity_fix` and draws `maxVisitor`; with fullRecount the
  // running value is first set from the record.
  void hitungPopularity(bool fullRecount);
  // The five capped components of the record, summed, cut to 0..100.
  double countPopularity() const;
  // The same sum before the cut.
  double componentSum() const;
  double popularitySceneryEtc() const;
  double popularityBooth() const;
  double popularityJanitorKumulatif() const;
  double popularityVisitor(const Application& app) const;
  double popularityLain() const;

  // A plant kind (1..8) or tile kind (1..13) changed its count. In init mode
  // the kind's value is only added to its part (the caller has reset it)
  // and the running value is left alone.
  void updateSceneryPopularity_onAdd(int kind, bool recount = true, bool init = false);
  void updateTilePopularity_onAdd(int kind, bool recount = true, bool init = false);
  // A building of the group ("Room", "Facility", "JanitorRoom") and kind
  // was finished, destroyed or changed its popularity.
  void updatePopularityBooth_onAdd(const std::string& group, const std::string& kind);
  void updatePopularityLobby();
  void updateSubLain_Popularity(double amount);
  // Recount of the scenery-and-tile part after "gardening" or an "expand".
  void effectExtraExpandTo_SceneryTile(const std::string& reason);

  // A bought resort upgrade takes effect (the shop took the money and set
  // its flag in `EXTRA`).
  void acceptPurchaseToGame(const std::string& key);
  // After the first expansion: a second one already unlocked is marked new.
  void khususUnlockedExpand2();

 private:
  // The scenery-and-tile cap: 15 with "gardening", else 10.
  double sceneryCap() const;
  double gardeningBonus() const;
  double sceneryKindValue(int kind) const;
  double tileKindValue(int kind) const;
  // Moves the running value by the scenery-and-tile component's change
  // from the old raw sum.
  void moveSceneryComponent(double oldSum);
  // Puts a kind's new value into its part ("Scenery" or "Tile", never below
  // 0) and its entry of `Sub_Pop`.
  void updateKindValue(const char* part, Value& subPop, int kind, double value, bool init);
  void updateSubScenery_popularity(int kind, bool init);
  void updateSubTile_popularity(int kind, bool init);
  // The kind's ranking list of `TempList_Pop`, or null.
  Value* rankingOf(const std::string& group, const std::string& kind);
  void sortOnSubBooth_popularity(const std::string& group, const std::string& kind);
  void updateSubBooth_popularity(const std::string& group, const std::string& kind);
  void updateBooth_TotalPopularity(const std::string& group, double oldGroupValue);
  void updateJanitorRoom_TotalPopularity(double oldValue);
  void afterUpdate();

  Application& app_;
};

}  // namespace pq

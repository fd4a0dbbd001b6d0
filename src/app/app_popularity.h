// Popularity and the guest cap; the resort upgrades' and expansions'
// effects on the game.
#pragma once

#include <string>

namespace pq {

class Application;

class PopularityRules {
 public:
  explicit PopularityRules(Application& app) : app_(app) {}

  void hitungPopularity(bool fullRecount) { (void)fullRecount; }
  double popularityVisitor(const Application& app);
  void updatePopularityBooth_onAdd(const std::string& category, const std::string& kind) { (void)category, (void)kind; }
  void updatePopularityLobby() {}
  void updateTilePopularity_onAdd(int kind) { (void)kind; }
  void updateSceneryPopularity_onAdd(int kind) { (void)kind; }
  void updateSubLain_Popularity(double amount) { (void)amount; }
  void effectExtraExpandTo_SceneryTile(const std::string& reason) { (void)reason; }
  void acceptPurchaseToGame(const std::string& key) { (void)key; }
  void khususUnlockedExpand2() {}

 private:
  Application& app_;
};

}  // namespace pq

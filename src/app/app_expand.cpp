// Buying a land expansion: the money test and payment, the research points
// and popularity of the new level, and the hand-over to the map.
#include "app/application.h"
#include "pack/catalogue.h"
#include "pack/map/map_container.h"

namespace pq {

void Application::updateOtherExpend(const std::string& key, double amount) {
  Value& misc = game.slot("MISC");
  misc.set(key, misc[key].num() + amount);
}

void Application::acceptPurchaseExpand() {
  const Value& sizes = serbi().EXPAND;
  const int level = game["EXPAND"].i() + 1;
  // Nothing is sold beyond the largest map.
  if (level < 1 || level >= static_cast<int>(sizes.size())) return;
  const double price = sizes["price"][level].num();
  if (!CheckMoney("Expand", price)) return;

  updateRealTime("money", -price, "money");
  updateOtherExpend("Expand", price);
  PlaySound("coin1");
  CallAutoPaused();
  game.set("EXPAND", level);
  initializatinAreaMap(static_cast<uint32_t>(level));
  waitLayar->showing2("Expanding Resort To Level " + std::to_string(level + 1) + "\nArea (" + std::to_string(ROWS) +
                      " x " + std::to_string(COLS) + ")");

  const Value& add = serbi().ResearchPoint["addPoint"];
  const std::string rpKey = "Expand" + std::to_string(level);
  uint32_t points = add.has(rpKey) ? add[rpKey].u32() : 0;
  Value& khusus = game.slot("totalRP").slot("Khusus");
  khusus = khusus.num() + points;
  hitungTotalRP(false, points);
  progression->updateSubLain_Popularity(1);
  progression->effectExtraExpandTo_SceneryTile("expand");

  if (MapContainer* m = mapOf(*this)) m->acceptExpanding(level);

  CheckAchievements("acv_awesomeContractor");
  CheckAchievements("acv_expertContractor");
  CheckAchievements("acv_masterDev");
  CheckMissions("expand1");
  CheckMissions("expand2");
}

}  // namespace pq

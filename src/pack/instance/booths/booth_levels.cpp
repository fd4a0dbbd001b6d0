// Experience, levels and upgrades of a building.
#include "pack/instance/booths/booth.h"

namespace pq {

bool Booth::upgrade() { return false; }
void Booth::acceptLevelObject() {}
void Booth::checkForUpgrade(int mode) { (void)mode; }
void Booth::createNotifTab(const std::string& category, bool on) { (void)category, (void)on; }
void Booth::updateLevel() {}
void Booth::upgradePopularity() {}
void Booth::addRP_upgradeLevel() {}
void Booth::addExpPoint(const std::string& event, const std::string& face, const std::string& step, bool special) {
  (void)event, (void)face, (void)step, (void)special;
}
void Booth::reupdatePopularity() {}
double Booth::getXP(bool percent) const {
  (void)percent;
  return 0;
}
std::string Booth::roomlevelType() const { return ""; }

}  // namespace pq

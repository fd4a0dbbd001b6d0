// Money, tips, mood effects, tint and mirroring of a building.
#include "pack/instance/booths/booth.h"

namespace pq {

void Booth::acceptPurchaseUniform() {}
void Booth::acceptPurchaseTreadmill() {}
void Booth::updateMoney(const std::string& tag, MapGuest* guest, double amount, bool setShown, bool addShown) {
  (void)tag, (void)guest, (void)amount, (void)setShown, (void)addShown;
}
uint32_t Booth::addUangTip(MapGuest* guest, bool forRoom) {
  (void)guest, (void)forRoom;
  return 0;
}
void Booth::boostMoodVisitor(const std::string& event, MapGuest* guest) { (void)event, (void)guest; }
void Booth::changeColor(bool selected, bool hovered) {
  onSelected = selected;
  onOver = hovered;
}
void Booth::removeColorSelected() { changeColor(onSelected, false); }
void Booth::selecting(bool on) { onSelected = on; }
void Booth::acceptRotate() {}
uint32_t Booth::hourDay() const { return 0; }
Value Booth::RP_createData() const { return Value(); }
uint32_t Booth::RP_rotate() const { return 0; }
void Booth::RP_rotate(uint32_t v) { (void)v; }
uint32_t Booth::RP_goto_facility() const { return 0; }
void Booth::RP_goto_facility(uint32_t v) { (void)v; }

}  // namespace pq

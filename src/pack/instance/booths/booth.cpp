// Creation of a building, its hover, and the hooks with a body of their own.
#include "pack/instance/booths/booth.h"

namespace pq {

Booth::Booth() = default;
Booth::~Booth() = default;

void Booth::creating(MapContainer& map, bool fromRecord, const Value& record, Point cell) {
  (void)map, (void)fromRecord, (void)record, (void)cell;
}
void Booth::callREF() {}
void Booth::initProperties() {}
void Booth::settingFocus() { onOver = true; }
void Booth::hidingFocus() { onOver = false; }
void Booth::changeName(const std::string& text) { nama_tampil = text; }
std::string Booth::footprintLabel() const { return "x" + std::to_string(ROWS) + "_" + std::to_string(COLS); }
double Booth::levelValue(const char* key, uint32_t level) const {
  (void)key, (void)level;
  return 0;
}
void Booth::overrideRecord() {}
void Booth::out(MapGuest* guest) { (void)guest; }
void Booth::enteringAnim() {}
void Booth::acceptGoToTarget() {}
void Booth::destroy(bool fromPanel, bool fromConfirm) { (void)fromPanel, (void)fromConfirm; }
void Booth::removingData() {}
void Booth::removingAllBooth() {}
void Booth::initUsedTimer() {}
void Booth::bindKind(const std::string& kind) { (void)kind; }
void Booth::placeOnMap() {}
void Booth::listen() {}

void registerBoothKinds() {}

}  // namespace pq

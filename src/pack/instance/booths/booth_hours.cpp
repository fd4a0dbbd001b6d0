// Opening hours of a building.
#include "pack/instance/booths/booth.h"

namespace pq {

void Booth::openTime(uint32_t hour) { _openTime = hour; }
void Booth::openingBooth() {}
void Booth::closingBooth() {}
void Booth::openOrCloseBooth() {}
void Booth::tutupCalled() {}
void Booth::tutupBooth() {}
void Booth::ampm() {}

}  // namespace pq

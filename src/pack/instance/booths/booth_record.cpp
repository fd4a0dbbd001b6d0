// A building's record: the values of a new building, save, restore,
// re-linking its guests and the day's roll-over.
#include "pack/instance/booths/booth.h"

namespace pq {

void Booth::temp_record() {}
void Booth::initRecVarsCreated() {}
void Booth::initFirstVarsCreated() {}
void Booth::autoSaved() {}
void Booth::endSaved() {}
void Booth::checkOverRecord(MapGuest* guest, int32_t guestId) { (void)guest, (void)guestId; }
void Booth::Boothing() {}
void Booth::endDayRecord() {}
void Booth::reloadDayRecord() {}
void Booth::dropUnclaimedQueue() {}

}  // namespace pq

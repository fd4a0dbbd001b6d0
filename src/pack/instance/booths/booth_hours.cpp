// Opening hours of a building: the hours set from the catalogue, the open or
// closed decision on every day and night tick, the reaction to it and the
// hours text of the panels.
#include <cmath>

#include "app/application.h"
#include "pack/catalogue_lookup.h"
#include "pack/instance/booths/booth.h"
#include "pack/instance/visitor.h"
#include "pack/rumus.h"

namespace pq {

void Booth::openTime(uint32_t hour) {
  _openTime = hour;
  OpenBigger = _openTime > _closeTime;
  _maxHour = OpenBigger ? _openTime : _closeTime;
  _minHour = OpenBigger ? _closeTime : _openTime;
  ampm();
}

void Booth::openingBooth() { openOrCloseBooth(); }
void Booth::closingBooth() { openOrCloseBooth(); }

void Booth::openOrCloseBooth() {
  if (_openTime == 0) return;
  opened = isOpenAt(static_cast<int>(_openTime), static_cast<int>(_closeTime), static_cast<int>(hourDay()));
  tutupCalled();
}

void Booth::tutupCalled() {
  if (!builded) return;
  if (opened) {
    if (!closedAnim) return;
    changeColor(onSelected, onOver);
    closedAnim = false;
    tutupBoothKhusus();
    return;
  }
  auto* guest = dynamic_cast<MapGuest*>(customer);
  if (!guest || canceled) {
    tutupBooth();
    return;
  }
  // A visit only just begun is cancelled; one well under way runs to its end
  // and the closed look comes when the customer leaves. A finished activity
  // has its counter back at 0 while the guest walks out: that is no new visit.
  auto* v = dynamic_cast<Visitor*>(guest);
  if (v && v->goDoorBooth && !v->activityInBooth) return;
  const uint32_t threshold = minibooth ? 1 : 2;
  if (guest->boothUsed_counter < threshold) {
    canceled = true;
    tutupBooth();
  }
}

void Booth::tutupBooth() {
  if (!closedAnim) {
    changeColor(onSelected, onOver);
    closedAnim = true;
  }
  tutupBoothKhusus();
}

void Booth::ampm() { _ampm = rumus::hoursText(static_cast<int>(_openTime), static_cast<int>(_closeTime)); }

uint32_t Booth::hourDay() const { return main ? toUint32(std::floor(main->hourDay)) : 0; }

}  // namespace pq

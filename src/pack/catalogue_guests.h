// Small rules that go with the guest kinds' catalogue values.
#pragma once

#include "platform/value.h"

namespace pq {

// A new list: the facility listing less the given kinds. For each given kind
// the first equal entry still in the copy is taken out; kinds not in it are
// passed over. Neither argument changes.
Value otherFacility(const Value& listing, const Value& kinds);

// Entry of `PROB_RANGE` of `Visitor` for a time of day (hour 0..23, minute
// 0..59): 0 from 09:00 to before 15:00, 1 from 15:00 to 18:00 included,
// 2 after 18:00 to before 21:00, 3 from 06:00 to before 09:00, 4 from 21:00 to
// before 22:00 and from midnight to before 06:00, 5 from 22:00 to midnight.
int arrivalChanceEntry(int hour, int minute);

}  // namespace pq

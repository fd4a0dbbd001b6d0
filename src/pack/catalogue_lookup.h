// Small rules that go with the catalogue's values: frame numbers, opening
// hours, plant price cuts and the derived cancellation losses.
#pragma once

#include <string>

#include "pack/catalogue.h"
#include "platform/value.h"

namespace pq {

// Entry of a pre-rendered frame cache for a frame number counted from 1.
// Frame numbers below 1 are never drawn: they throw ValueError instead of
// reading entry -1.
int frameIndex(int frame);

// Opening hours tested against the whole hour of the day: opened 0 is always
// open; opened < closed is open from opened until closed; opened > closed runs
// through midnight until closed (closed 0: until midnight).
bool isOpenAt(int opened, int closed, int hour);
// The same for a building kind record (its `opened` and `closed`).
bool isOpenAt(const Value& kind, int hour);

// price - percent * 0.01 * price, cut down to a whole number.
int cutPrice(int price, double percent);
// The resort upgrade whose purchase cuts the price of a plant kind key
// ("PLANT_4" -> "sauce"), or "" when none does.
std::string plantPriceCutUpgrade(const std::string& plantKey);
// Price of a plant kind given the bought upgrade flags (`EXTRA` of the state
// record): the catalogue price, cut by the upgrade's `val` percent when it is
// bought. An unknown plant key throws ValueError.
int plantPrice(const Catalogue& c, const std::string& plantKey, const Value& extra);

// Cancellation losses of a walk-in facility: each [low, high] pair of its
// `served` list divided by 4, in order.
Value canceledMood(const Value& served);

}  // namespace pq

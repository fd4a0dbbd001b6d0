// Small rules that read the progression tables: stars from research points,
// the lists read at a star change, early-build research points and tip pages.
#pragma once

#include <string>

#include "pack/catalogue.h"
#include "platform/value.h"

namespace pq {

// Stars for a research-point total: the thresholds of `level_` reached,
// counted from the first and stopping at the first one not reached (0..11).
int starForPoints(const Catalogue& c, double points);
// The research bar's target at a star count: the next star's threshold, the
// last threshold once all eleven are reached.
int starTarget(const Catalogue& c, int star);

// The resort upgrades offered at a star (`level_` + star of `Extra_Upgrade`)
// and the unlocks of a star (`level_` + star of `Unlocked`); an empty list
// where the star has none, and for 11 stars or more (no list is read then).
Value upgradesAtStar(const Catalogue& c, int star);
Value unlocksAtStar(const Catalogue& c, int star);

// Research points for the nth building of a kind ever built (n from 1): the
// kind's `addPoint` entry for that build, or 1 for kinds without one.
int buildResearchPoints(const Catalogue& c, const std::string& kind, int nth);

// The tips dialog's page (from 1) that stands for a tip: its last page in
// `listing` of `Tips`, or 0 for a key that has none.
int tipPage(const Catalogue& c, const std::string& key);

}  // namespace pq

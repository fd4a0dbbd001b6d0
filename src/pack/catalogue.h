// The static catalogue `serbi`: every building, tile, plant, guest kind,
// staff table, mood band, mission, achievement, resort upgrade, unlock,
// research-point table, help tip and map size. Built once at start-up,
// frozen (read-only, unknown keys are errors) and shared by every game.
//
// Lookups read as the data is organised:
//   serbi().dataOb["Booth"]["Cottage"]["price"][level - 1]
//   serbi().Mission["listing"][0]
#pragma once

#include <string>

#include "platform/geom.h"
#include "platform/value.h"

namespace pq {

struct Catalogue {
  Value dataOb;         // sections Tile, Scenery, Booth, listing, Smiley, usedTimer,
                        // jamTidur, istirahatTimer, jamBangun, Visitor, Employee
  Value Mission;        // missions by key, plus `listing` (play order)
  Value Achievements;   // achievements by key
  Value Extra_Upgrade;  // resort upgrades by key, plus `listing` and "level_" + star
  Value Unlocked;       // "level_" + star: what a star unlocks
  Value ResearchPoint;  // star thresholds and rewards
  Value Tips;           // help tips by key, plus `listing`
  Value EXPAND;         // 3 map sizes, plus named list `price`
  Value enterArray, outerArray, enterByCar, enterCar, outerCar;  // lists of points
  Value tileTutorial;   // 6 texts "row_col"
  Value resortName;     // 11 default resort names

  // Entry cell for "people", "bycar" or "car" at an expansion level.
  Point enterArrayI(const std::string& kind, int index, int level) const;
  // Exit cell for "people" or (any other kind) vehicles.
  Point outerArrayI(const std::string& kind, int index, int level) const;
};

// The catalogue, built on first use and frozen.
const Catalogue& serbi();

// Mood in percent to its face key: "very_happy", "happy", "neutral",
// "upset" or "very_upset".
std::string checkMood(double mood);

// Builders of the sections, each in its own file; run in this order.
void buildMapTables(Catalogue& c);       // EXPAND, entry and exit tables, tutorial cells, names
void buildTilesAndPlants(Catalogue& c);  // dataOb.Tile, dataOb.Scenery
void buildBooths(Catalogue& c);          // dataOb.Booth, dataOb.listing
void buildGuestsAndStaff(Catalogue& c);  // dataOb.Smiley, usedTimer, sleep tables, Visitor, Employee
void buildMissions(Catalogue& c);        // Mission, Achievements
void buildProgress(Catalogue& c);        // Extra_Upgrade, Unlocked, ResearchPoint, Tips

// Checks the built catalogue (keys unique, list lengths, derived lists equal
// to their sources, drawn frame numbers at least 1). Returns the problems
// found, one a line; empty when all is well.
std::string selfCheck(const Catalogue& c);

}  // namespace pq

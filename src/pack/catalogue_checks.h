// Checks of the guest, staff, mission, achievement, upgrade, unlock,
// research-point and tip sections of the catalogue.
#pragma once

#include <string>

#include "pack/catalogue.h"

namespace pq {

// The problems found in those sections, one a line (each ending in a line
// break); empty when all is well. Keys written twice while building are
// kept in the builders' problem list, which selfCheck() reports.
std::string selfCheckGuestsAndProgress(const Catalogue& c);

}  // namespace pq

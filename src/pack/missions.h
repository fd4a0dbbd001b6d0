// Texts formed from the mission and achievement records, and the missions
// met by the special guests.
#pragma once

#include <string>

#include "platform/value.h"

namespace pq {

// The mission bar's text: `desc`, and when `batas` is 1 or more the counter
// "(" count "/" batas ")" written directly after it.
std::string missionBarText(const Value& mission, double count);
// The mission bar's reward: "$ " and `bonus`.
std::string missionBonusText(const Value& mission);

// The achievement pop-up's second line: "+$" and `bonus`, then, when `RP` is
// above 0, five blanks, "RP+" and `RP`.
std::string achievementRewardText(const Value& achievement);
// The achievements panel's line: `nama`, ": " and `desc`.
std::string achievementPanelText(const Value& achievement);

// Key of the mission met while special guest kind 25..29 is in the resort,
// or "" for any other kind.
std::string specialGuestMission(int guestKind);

}  // namespace pq

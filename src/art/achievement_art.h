// The achievement pop-up's art: a golden medal at the left of a cream plate
// with a ribbon heading; one frame per achievement key (labelled with the
// key), each medal with its own colour and emblem. Drawn around a point
// DROP below the clip's origin, so the plate hangs under the top bar and the
// pop scales from near its middle.
#pragma once

#include <string>
#include <vector>

#include "platform/clip.h"
#include "platform/painter.h"

namespace pq::art {

namespace acv {
// Where the two text fields stand (the clip's coordinates).
constexpr double DROP = 18;
constexpr double TEXT_X = -58, TEXT_W = 180;
constexpr double TITLE_Y = DROP - 15, BONUS_Y = DROP + 6;
}  // namespace acv

// The keys in frame order (frame n shows key n - 1).
const std::vector<std::string>& achievementFrames();
const ClipKind& AchievementClip();
// One medal emblem centred on the origin (for the pop-up and the panel).
void drawAchievementMedal(Painter& p, const std::string& key, double radius);

TextStyle achievementTitleStyle();
TextStyle achievementBonusStyle();

}  // namespace pq::art

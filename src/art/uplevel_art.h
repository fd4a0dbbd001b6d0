// The star level-up notice's look: a festive panel with a sunburst, confetti
// and a big gold star that carries the level, the bonus plate with its coin
// and research icons, and the "MAX" ribbon of the highest star.
//
// Pieces are drawn centred on the origin unless a function says otherwise.
// Sizes are in stage units.
#pragma once

#include "platform/painter.h"

namespace pq::art {

namespace uplevel {
// The notice's panel, centred on the notice's origin.
constexpr double W = 300, H = 268;
// The big star's centre and radius.
constexpr double STAR_X = 0, STAR_Y = -44, STAR_R = 60;
// The bonus plate (top-left corner, size).
constexpr double PLATE_X = -104, PLATE_Y = 30, PLATE_W = 208, PLATE_H = 56;
// The OK button (top-left corner, size).
constexpr double OK_X = -50, OK_Y = 96, OK_W = 100, OK_H = 32;
// The "MAX" ribbon's centre.
constexpr double MAX_X = 66, MAX_Y = -88;
}  // namespace uplevel

// What lies on the paper behind the star: the sunburst's rays, the
// confetti and the sparkles (origin at the panel's top-left corner).
void drawUplevelBackdrop(Painter& p, double w, double h);
// The big star, with its glow, rim, lit face and shine.
void drawBigStar(Painter& p, double cx, double cy, double r);
// The bonus plate w by h from its top-left corner, with a research flask
// before the first line and a coin before the second.
void drawBonusPlate(Painter& p, double w, double h);
// The red "MAX" ribbon of the highest star.
void drawMaxRibbon(Painter& p);

}  // namespace pq::art

// The look of the mission ticker: its check mark's animation.
#pragma once

#include "platform/painter.h"

namespace pq::art {

// One frame of the ticker's check mark, centred on the origin with radius r
// at rest. t runs from 0 (nothing yet) to 1: the green badge pops in with a
// little overshoot, the white tick draws itself from left to right, a ring
// of sparkles bursts and fades, and the badge settles and holds. Below 0
// nothing is drawn.
void drawTickerCheck(Painter& p, double r, double t);

}  // namespace pq::art

// The in-game menu's pictures: the icons of its buttons and the signpost of
// the exit confirmation. Everything is drawn centred on the origin; sizes
// are in stage units.
#pragma once

#include "platform/painter.h"

namespace pq::art {

// A white rolled scroll with lines of writing (the credits).
void drawScrollIcon(Painter& p, double size);
// A white open door with an arrow stepping out of it (leaving the game).
void drawDoorIcon(Painter& p, double size);
// A wooden signpost on a sandy mound, its arrow pointing left with a small
// palm behind: the picture of "back to the title". About 80 by 90 units.
void drawExitSignpost(Painter& p);

}  // namespace pq::art

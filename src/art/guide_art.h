// The tutorial's pictures: the mascot (a hermit crab in a shell), its text
// box, the example pictures, the puffs, the pointer icons beside the tools,
// the arrow, the pointer to the mission bar, and the janitor's-room guide.
#pragma once

#include "platform/clip.h"
#include "platform/painter.h"

namespace pq::art {

// The mascot, its feet at the origin, about 70 tall: six looping stretches
// labelled "stand", "walk_center", "walk_left", "walk_tile", "bush_left"
// and "bye", each jumping back to its own label at its end.
const ClipKind& MascotClip();
// The text box: GUIDE_BOX_W by GUIDE_BOX_H from (GUIDE_BOX_LEFT,
// GUIDE_BOX_TOP) around its origin, the mascot's place on its left, the
// text to the right of it.
constexpr double GUIDE_BOX_W = 300, GUIDE_BOX_H = 120, GUIDE_BOX_LEFT = -190, GUIDE_BOX_TOP = -60;
void drawGuideBox(Painter& p);
// The small "next" mark at the box's lower right (centred on the origin).
void drawGuideNext(Painter& p);
// The example pictures, 120 by 80 from their top-left corner: frames
// labelled "area", "walk_unwalk", "intro_grass" and "tile_blok".
const ClipKind& GuideExampleClip();
// A puff: nothing on frame 1, a 15-frame cloud from frame 2 to 16.
const ClipKind& GuidePuffClip();
// The pointer beside a tool (the tool's centre at the origin): "stand"
// (nothing) and nine looping stretches of nine frames labelled "drag",
// "tips", "room", "tile", "facility", "destroy", "janitor", "extra" and
// "expand" (frames 2..10, 11..19, ...).
const ClipKind& GuideIconClip();
// The arrow, its tip at the origin: a bobbing stretch pointing left
// (label "left") and one pointing up ("top").
const ClipKind& GuideArrowClip();
// The pointer to the mission bar, its tip at the origin, pointing down.
const ClipKind& GuideMissionPointerClip();
// The janitor's-room guide's box, centred on the origin, and its hint.
void drawGuideInGameBox(Painter& p);
void drawClickAnyHint(Painter& p);

}  // namespace pq::art

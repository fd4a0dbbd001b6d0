// The art of building on the map: the footprints under the object being
// placed (valid and invalid looks), the janitor's room's work-area preview,
// the custom pointer cursors and the style of the floating money texts.
#pragma once

#include <string>

#include "platform/clip.h"
#include "platform/painter.h"

namespace pq::art {

// A footprint of rows by columns cells, drawn around the centre of its
// anchor cell at (0, 0); the other cells lie toward lower rows (down-right,
// +24, +12 per row) and higher columns (up-right, +24, -12 per column).
// Frames: 1 "true" (valid, green), 2 "false" (invalid, red), 3 "none"
// (nothing), 4 "over" (the plain outline). Named "ground" + rows + "x" + cols.
const ClipKind& GroundFootprint(int rows, int cols);

// The work area of a janitor's room at level 1 (the 7 by 7 cells around
// it), centred on the room's cell at (0, 0).
const ClipKind& JanitorAreaPreview();

// The custom cursor `Mouse1`: frame 1 the drag hand, 2 the destroy hammer,
// 3 nothing. The pointer's hot spot is (0, 0).
const ClipKind& CursorClip();

// The floating money text in a colour, with the dark outline of text on
// pictures.
TextStyle moneyTextStyle(Color color);

}  // namespace pq::art

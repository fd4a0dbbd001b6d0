// The buildings' vector art as clip kinds.
//
// Space. Every kind here is drawn in a building's own space: the origin is
// the screen point of the building's anchor cell (r, c), the lower-left
// corner of that cell's bounding box, as for a tile frame (map_art.h). The
// footprint cells (r - i, c + j) lie toward +i down-right (+24, +12 per row)
// and toward +j up-right (+24, -12 per column), so a ROWS by COLS footprint
// is the diamond through (0, -12), (24 COLS, -12 COLS - 12),
// (24 (ROWS + COLS), 12 (ROWS - COLS) - 12) and (24 ROWS, 12 ROWS - 12).
//
// Layers of a building on the map, bottom to top: its floor (a frame of the
// floor sheet, in the map's floor layer under every walker); its wall bitmap
// (a frame of the wall sheet, the building's lowest child); its art clip
// `mclip_mc` (furnishings, props, signs, the stands' carts); its hover
// outline `onfocus_mc`. The sheets are cached as 240 by 136 bitmaps with the
// origin at (25, 84) of the bitmap, so a sheet frame must stay within
// x -25..215 and y -84..52.
#pragma once

#include <string>

#include "platform/clip.h"

namespace pq::art {

// The floor sheet `RenderBoothTile`: frames 1..56 at the catalogue's `fr`
// (a kind's level L at `fr` + L - 1; the stands and the janitor's room share
// frame 19) and `blok` (the block images of the hide-buildings view, one per
// footprint: 50 lobby 4x2, 51 2x2, 52 3x3, 53 4x4, 54 3x4, 55 1x1, 56 2x3).
constexpr int BOOTH_FLOOR_FRAMES = 56;
const ClipKind& BoothTileClip();

// The wall sheet `RenderWall`: frames 1..106 at the catalogue's `wall`
// (solid) and `wall_alpha` (see-through: shown while a guest passes the
// doorway), a kind's level L at + L - 1. The stands' and the janitor's
// room's frames (37..46) are never shown and may draw nothing.
constexpr int BOOTH_WALL_FRAMES = 106;
const ClipKind& BoothWallClip();

// A kind's art clip `mclip_mc`, by kind name ("Lobby", "Cottage", ...,
// "JanitorRoom"): frames labelled "level_1", "level_2", "level_3" (the
// finished building at each level) and "_build" (nothing or a fenced plot,
// shown under the construction clip). A stand's or the janitor's room's
// levels may share one picture. An unknown name gives an empty kind.
const ClipKind& BoothArt(const std::string& kind);

// The hover outline `onfocus_mc` of a footprint: frame 1 "showing" (a
// glowing outline of the footprint), frame 2 "hiding" (nothing).
const ClipKind& BoothOnFocus(int rows, int cols);

// The footprint marker `blok` shown in the hide-buildings view while the
// building is hovered: one frame per footprint label "x1_1", "x2_2",
// "x2_3", "x3_3", "x3_4", "x4_4" and "x4_2" (the lobby).
const ClipKind& BoothBlok();

// The construction clips `BuildProgress1`..`BuildProgress6` (n = 1..6) by
// footprint: 1 "x2_2", 2 "x2_3", 3 "x3_4", 4 "x1_1", 5 "x3_3", 6 "x4_4".
// BuildProgressAnim(n) is the clip `build1`: BUILD_FRAMES frames, the
// building rising from a staked plot through scaffolding and dust to its
// finished shell; it does not loop (it stops on its last frame).
// BuildProgressDecor(n) is what stands around it for the whole build
// (fences, a crane or a cement mixer by size), one looping animation.
// BuildSmoke() is the dust cloud `asap` of the one-cell build, looping.
constexpr int BUILD_FRAMES = 75;
const ClipKind& BuildProgressAnim(int n);
const ClipKind& BuildProgressDecor(int n);
const ClipKind& BuildSmoke();

// The lobby's upgrade badge `notif`: frame 1 normal, 2 hovered; drawn from
// the lobby's origin, standing above its roof line.
const ClipKind& LobbyNotif();

}  // namespace pq::art

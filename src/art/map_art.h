// The resort map's vector art as clip kinds, pre-rendered once into the
// map's frame caches and stamped from there.
//
// Registration. A tile frame is drawn with the cell's screen point (the
// lower-left corner of the cell's bounding box) at the clip's origin: the
// diamond runs through (0, -12), (24, -24), (48, -12) and (24, 0), and the
// 50 by 26 tile cache (drawn at offset (0, 25)) holds it from y = 1 to 25.
// A plant frame is drawn for the 70 by 50 plant cache at offset (0, 51): the
// plant stands on its cell's centre at (24, -13) of the clip, which lands on
// the centre of the cell once the cache bitmap is put with its bottom edge
// on the cell's screen point.
//
// Ground tiles meet without seams: each picture is the cell's pattern,
// continued a little past the diamond (0.75 units of height, so neighbours
// overlap by well under a pixel's worth of colour change), and patterns
// repeat cell by cell, so two tiles of one kind read as one surface. The
// erase mask (frame 1) is the diamond drawn 0.75 units inside its edge: it
// never clears a neighbour's pixels, and every ground picture covers all
// of it opaquely, so erase-then-draw leaves no hole.
#pragma once

#include "platform/clip.h"

namespace pq {

// Frames of TileClip(), counted from 1 (the catalogue's `fr`; 23, 27, 29 and
// 30 are extra road pictures the map may stamp over plain asphalt).
namespace tileframe {
constexpr int MASK = 1;            // erase mask of a cell (never shown)
constexpr int TEHEL = 2;           // glazed ceramic tiles
constexpr int TEMP = 3;            // levelled gravel ground
constexpr int LOBBY_1 = 4;         // lobby entrance floor, level 1: cream ceramic
constexpr int LOBBY_2 = 5;         // level 2: marble chequer with brass studs
constexpr int LOBBY_3 = 6;         // level 3: mosaic with a sun medallion
constexpr int SAND = 7;            // the land's sand
constexpr int SIDEWALK = 8;        // concrete slabs
constexpr int ASPHALT = 9;         // street
constexpr int PAVING_1 = 10;       // TILE 1: terracotta squares
constexpr int PAVING_2 = 11;       // TILE 2: stone flags
constexpr int PAVING_3 = 12;       // TILE 3: brick basket weave
constexpr int PAVING_4 = 13;       // TILE 4: wooden deck
constexpr int GRASS_0 = 14;        // full lawn (no corner)
// GRASS 1..4 (15..18): the lawn's corner rounded off at the top, right,
// bottom or left corner of the diamond; GRASS 5..8 (19..22): half a lawn,
// the top, right, bottom or left half of the diamond; sand elsewhere.
constexpr int GRASS_1 = 15;
constexpr int GRASS_2 = 16;
constexpr int GRASS_3 = 17;
constexpr int GRASS_4 = 18;
constexpr int GRASS_5 = 19;
constexpr int GRASS_6 = 20;
constexpr int GRASS_7 = 21;
constexpr int GRASS_8 = 22;
constexpr int ROAD_LINE_ROWS = 23;  // asphalt with a dashed centre line along its upper-left
                                    // edge: row 4 of the road on rows 4 and 5 (or the lower
                                    // row of the far road band)
constexpr int EMPTY = 24;           // beach outside the resort (the sand of SandTile)
constexpr int GRID = 25;            // outline of a buildable cell (build grid)
constexpr int PLANTED_GROUND = 26;  // soil patch under a plant standing on sand
constexpr int ROAD_LINE_COLS = 27;  // the same along its upper-right edge: column 5 of the
                                    // road on columns 5 and 6 (or the far band's lower column)
constexpr int CRAB = 28;            // a little crab on the sand (decal)
constexpr int ZEBRA_COLS = 29;      // asphalt with zebra stripes, on the road of columns 5
                                    // and 6 (and the far one) where walkers cross on rows 7..9
constexpr int ZEBRA_ROWS = 30;      // the same turned for the road of rows 4 and 5
constexpr int COUNT = 30;
}  // namespace tileframe

// Frames of SceneryClip(), counted from 1 (the catalogue's `fr`).
namespace plantframe {
constexpr int CANNA = 1;
constexpr int PINELLIA = 2;
constexpr int WINDMILL_PALM = 3;
constexpr int BAMBOO = 4;
constexpr int CEDAR_1 = 5;
constexpr int CEDAR_2 = 6;
constexpr int PALM = 7;
constexpr int MAPLE = 8;
constexpr int TREES = 9;         // a small grove (label "_trees"; nothing places it)
constexpr int FENCE = 10;        // a planter with a trimmed hedge: one post of the ring
                                 // around the land (PLANT_99)
constexpr int EMPTY = 11;        // draws nothing (label "p_empty")
constexpr int ACC_1 = 12;        // beach umbrella
constexpr int ACC_2 = 13;        // two surfboards standing in the sand
constexpr int ACC_3 = 14;        // hibiscus bush
constexpr int ACC_4 = 15;        // boulders
constexpr int ACC_5 = 16;        // agave
constexpr int ACC_6 = 17;        // dune grass with shells
constexpr int ACC_7 = 18;        // bougainvillea
constexpr int ACC_8 = 19;        // lifebuoy post
// Extra looks of the palm tree for default scenery (leaning left, leaning
// right, young); stamping any of them instead of frame 7 is optional.
constexpr int PALM_B = 20;
constexpr int PALM_C = 21;
constexpr int PALM_D = 22;
constexpr int COUNT = 22;
}  // namespace plantframe

}  // namespace pq

namespace pq::art {

// Ground tiles, decals, grid and mask (tileframe above), the `RenderTile`
// cache; labelled with the catalogue's `lbl` of each tile kind ("_tile1",
// "_sand", "_lobby2", ...).
const ClipKind& TileClip();
// Plants, decorations, the fence and palm variants (plantframe above), the
// `RenderPlant` cache; labelled with the catalogue's `lbl` ("_plant_canna",
// "acc_3", "p_corner", ...).
const ClipKind& SceneryClip();

// Single-frame kinds with the same art as the frames named, for callers
// that want one picture on its own (ghosts, panels, previews).
const ClipKind& PlantedGroundClip();  // = tile frame 26
const ClipKind& CrabClip();           // = tile frame 28
const ClipKind& GridClip();           // = tile frame 25
const ClipKind& FenceClip();          // = plant frame 10

// The beach texture under the whole map (`SandTile`): one frame covering
// exactly (0, 0) to (SAND_FILL_W, SAND_FILL_H) that repeats seamlessly
// when laid edge to edge, unsmoothed.
constexpr int SAND_FILL_W = 96;
constexpr int SAND_FILL_H = 48;
const ClipKind& SandTile();

// A plant's hover highlights (its children `ground` and `onfocus`), drawn
// in the plant's own space (origin at its cell's screen point, like a tile
// frame). PlantGround: frame 1 ("showing") a glowing diamond on the cell,
// frame 2 ("hiding") nothing. PlantOnFocus: frames 1..12 (label "showing"
// on 1) a small arrow bobbing above the plant, looping; frame 13
// ("hiding") nothing. The arrow reaches up to about y = -64.
const ClipKind& PlantGround();
const ClipKind& PlantOnFocus();

// The tutorial frame on the map (`borderGuide`), drawn from the screen point
// of the cell it is moved to: frame "room" rings the 2 by 2 cottage plot
// whose anchor is that cell, frame "tiles" the paving cells (16..18 by
// 21..23 around anchor (17, 21)). Both pulse over frames 1..15 and 16..30.
const ClipKind& BorderGuide();

// The selection marker over the selected object, from the object's screen
// point (a cell's screen point; a building's anchor cell, its footprint
// growing toward lower rows and higher columns). Frames labelled "Tile",
// "People", each plant's `lbl` and each building kind name ("Lobby",
// "Cottage", ... "JanitorRoom"), sized to the footprint.
const ClipKind& SelectD();
// The guest marker: a ring at the guest's feet and an arrow above its head,
// around the guest's position (0, 0). One looping animation.
const ClipKind& SelectPeople();

// An exit's marker at its cell's centre: draws nothing (walkers pass under
// the marker layer, so anything drawn there would float over them).
const ClipKind& ExitMarker();

// The tile highlight under the pointer (`mousing`), around the cell's
// centre at (0, 0): frames labelled "default" (a cell the player cannot
// change), "tile" (a player tile), "none" (an object is under it: a soft
// ring only) and "true" (a free cell).
const ClipKind& CellHighlight();

}  // namespace pq::art

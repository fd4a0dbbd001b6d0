// Drawing helpers of the building art (booth_art.h), in footprint
// coordinates: i runs along the footprint's rows (down-right on screen),
// j along its columns (up-right), z straight up, one unit of i or j a cell.
// The footprint's left corner (i, j) = (0, 0) is the screen point (0, -12)
// of the building space, so a ROWS by COLS footprint spans i 0..ROWS and
// j 0..COLS. The two back walls stand on i = 0 (upper left) and j = COLS
// (upper right); the front edges are i = ROWS and j = 0.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "art/art_util.h"
#include "art/palette.h"
#include "platform/painter.h"

namespace pq::art {

struct P3 {
  double i = 0, j = 0, z = 0;
};

// Footprint point to building space.
inline Point bp(double i, double j, double z = 0) { return {24 * (i + j), -12 + 12 * (i - j) - z}; }
inline Point bp(P3 q) { return bp(q.i, q.j, q.z); }

// A closed polygon of footprint points (starts a new path).
void isoPath(Painter& p, std::initializer_list<P3> pts);
// Fills a polygon and outlines it with the fill's outline shade.
void isoFace(Painter& p, std::initializer_list<P3> pts, Color c, double alpha = 1, double width = 0.7);
// A flat quad at height z over i0..i1 by j0..j1.
void isoPatch(Painter& p, double i0, double j0, double i1, double j1, Color c, double z = 0, double alpha = 1,
              bool outline = true);
// A lit solid: top lightest, the face toward +i darkest, the face toward -j
// the base tone, each outlined.
void isoBox(Painter& p, double i0, double j0, double i1, double j1, double z0, double z1, Color c, bool top = true);
// A soft ground shadow under a footprint rectangle, thrown to the lower right.
void isoShadow(Painter& p, double i0, double j0, double i1, double j1, double alpha = 0.22);
// The footprint diamond of rows by cols, grown outward by `grow` units of
// height (twice as much in width).
void footprintPath(Painter& p, int rows, int cols, double grow = 0);

// A vertical plane: a wall at i = const running along j, or at j = const
// running along i. s is the distance along the wall, z the height.
struct Wall {
  P3 origin;
  double di = 0, dj = 0;  // unit step along the wall
  Point at(double s, double z) const { return bp(origin.i + di * s, origin.j + dj * s, origin.z + z); }
  P3 p3(double s, double z) const { return {origin.i + di * s, origin.j + dj * s, origin.z + z}; }
  // Upper-left wall face at i, from j0 toward +j.
  static Wall alongJ(double i, double j0 = 0) { return {{i, j0, 0}, 0, 1}; }
  // Upper-right wall face at j, from i0 toward +i.
  static Wall alongI(double j, double i0 = 0) { return {{i0, j, 0}, 1, 0}; }
};

// A rectangle on a wall (s0..s1 by z0..z1).
void wallRect(Painter& p, const Wall& w, double s0, double s1, double z0, double z1, Color c, double alpha = 1,
              bool outline = true);
// A framed window with a cross bar, a sill and a glint.
void wallWindow(Painter& p, const Wall& w, double s0, double s1, double z0, double z1, Color frame,
                Color glass = PASTEL_BLUE);
// An arched window or opening: straight sides up to z1, a round top rising
// `rise` above it.
void wallArch(Painter& p, const Wall& w, double s0, double s1, double z0, double z1, double rise, Color fill,
              Color frame);
// A round wall clock centred at (s, z).
void wallClock(Painter& p, const Wall& w, double s, double z, double r, Color rim);
// A pennant flying to the right from the top of its pole at `top`.
void pennant(Painter& p, Point top, double length, double height, Color c);
// Text painted flat on a wall, centred at (s, z), `height` units tall.
void wallText(Painter& p, const Wall& w, double s, double z, const std::string& text, double height, Color c,
              Color outline = 0, double outlineWidth = 0);
// Text lying on the floor plane, centred on (i, j), reading along +j.
void floorText(Painter& p, double i, double j, double z, const std::string& text, double height, Color c);

// The two back walls of a rows by cols room, `height` tall and `thick`
// deep, drawn far to near (the upper-right wall, then the upper-left one);
// `decorate` paints on each wall's inner face right after that wall
// (left: the upper-left wall; length: its inner length).
struct Shell {
  int rows = 2, cols = 2;
  double height = 24, thick = 0.14;
  Color wall = CREAM;
  Color coping = WHITE;  // the wall tops
  Color skirting = 0;    // a band at the foot of the inner faces (0: none)
};
void backWalls(Painter& p, const Shell& s, const std::function<void(const Wall& w, double length, bool left)>& decorate);

// Corner posts and a low rail along the two front edges (i = rows and
// j = 0), with gaps left open: each gap is {from, to} along that edge.
struct Gap {
  double from, to;
};
void frontRail(Painter& p, int rows, int cols, double height, Color c, std::initializer_list<Gap> rightGaps,
               std::initializer_list<Gap> leftGaps, double postEvery = 1);

// A gable roof over i0..i1 by j0..j1 whose eaves stand at z, its ridge
// `rise` higher along i (ridgeAlongI) or along j, overhanging by o; the
// gable end toward the viewer takes the wall colour.
void gableRoof(Painter& p, double i0, double j0, double i1, double j1, double z, double rise, Color roof, Color wall,
               double o, bool ridgeAlongI);

// Floors. The slab fills the footprint (grown a little so the floor meets
// the ground without a seam) and shows a kerb face under its two front
// edges; clipFootprint restricts painting to the footprint (between save()
// and restore()).
void floorSlab(Painter& p, int rows, int cols, Color top, Color kerb, double depth = 2.5);
void clipFootprint(Painter& p, int rows, int cols, double grow = 0);
// Boards running along j, `perCell` to a cell, each with its own tone and
// staggered joints.
void planks(Painter& p, int rows, int cols, int perCell, Color c, uint32_t seed);
// Square tiles, `perCell` by `perCell` to a cell, in two alternating colours
// (the same colour twice for a plain floor) with grout lines.
void floorTiles(Painter& p, int rows, int cols, int perCell, Color a, Color b, Color grout, double groutWidth = 0.5);
// A band just inside the footprint's edge.
void floorBorder(Painter& p, int rows, int cols, double inset, double width, Color c, double alpha = 1);

// Furnishings. Pieces that stand against a back wall say which: Against::I0
// (the upper-left wall, their back at i0) or Against::J1 (the upper-right
// wall, their back at j1).
enum class Against { I0, J1 };
void pottedPlant(Painter& p, double i, double j, double size = 1, Color pot = TERRACOTTA);
void rug(Painter& p, double i0, double j0, double i1, double j1, Color c, Color border, double z = 0.2);
void wallLamp(Painter& p, const Wall& w, double s, double z, Color shadeColor = WINDOW_GLOW);
// A counter: a body with a top slab of another colour overhanging a little.
void counter(Painter& p, double i0, double j0, double i1, double j1, double h, Color body, Color top);
// A sofa (or, short, an armchair) with its back to a wall and two arms.
void sofa(Painter& p, double i0, double j0, double i1, double j1, Color c, Against back, Color cushion = 0);
// A bed with its head to a wall: frame, sheet, pillows (two for a double)
// and a throw folded at its foot.
void bed(Painter& p, double i0, double j0, double i1, double j1, Color frame, Color sheet, Color throwColor,
         Against head, bool twoPillows);
// A round table on one leg, its top at height h.
void roundTable(Painter& p, double i, double j, double r, double h, Color top, Color leg = 0x6A6E74);
// A shelf unit; its goods (coloured from `goods`, or a shop's bright mix)
// face the viewer on the sides given.
void shelf(Painter& p, double i0, double j0, double i1, double j1, double h, Color frame, int levels, uint32_t seed,
           bool goodsOnI1, bool goodsOnJ0, const std::vector<Color>* goods = nullptr);
// A floor lamp with a glowing shade.
void floorLamp(Painter& p, double i, double j, double h, Color shadeColor = CREAM);

}  // namespace pq::art

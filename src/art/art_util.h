// Drawing helpers shared by all of the game's art: cell diamonds, per-cell
// detail from coordinates, soft shadows, outlined fills and plant shapes.
#pragma once

#include <cstdint>
#include <numbers>
#include <vector>

#include "art/palette.h"
#include "platform/geom.h"
#include "platform/painter.h"

namespace pq::art {

constexpr double PI = std::numbers::pi;

// A map cell is a 48 by 24 diamond. In a tile frame the cell's screen point
// (the lower-left corner of its bounding box) is the origin, so the diamond
// runs through (0, -12), (24, -24), (48, -12) and (24, 0).
constexpr double CELL_W = 48;
constexpr double CELL_H = 24;
constexpr double HALF_W = 24;
constexpr double HALF_H = 12;
constexpr Point CELL_CENTER{24, -12};

// Deterministic hashing for details chosen from coordinates: the same inputs
// always give the same value, so nothing flickers between frames.
uint32_t hash3(int a, int b = 0, int c = 0);
double hash01(int a, int b = 0, int c = 0);  // in [0, 1)

// A small deterministic sequence of values from a seed (for laying out the
// specks of one picture). Never seeded from time.
class DetailRng {
 public:
  explicit DetailRng(uint32_t seed) : s_(seed ? seed : 0x9E3779B9u) {}
  uint32_t next();
  double unit();                          // [0, 1)
  double range(double lo, double hi);     // [lo, hi)
  int pick(int n);                        // 0 .. n - 1

 private:
  uint32_t s_;
};

// Cell-relative coordinates (u, v in 0..1) to a point of the cell diamond
// centred on `c`: u runs from the bottom corner toward the right corner
// (the column direction), v from the bottom corner toward the left corner
// (the row direction).
inline Point cellUV(double u, double v, Point c = CELL_CENTER, double hw = HALF_W, double hh = HALF_H) {
  return {c.x + (u - v) * hw, c.y + hh - (u + v) * hh};
}

// Paths (they start a new path).
void diamondPath(Painter& p, double cx, double cy, double hw, double hh);
// The cell diamond of a tile frame, grown outward by `grow` units of height
// (the width grows twice as much); negative values shrink it.
void cellPath(Painter& p, double grow = 0);
// A quadrilateral of cell coordinates (u0..u1 by v0..v1) of the cell at c.
void uvRectPath(Painter& p, double u0, double v0, double u1, double v1, Point c = CELL_CENTER);
// A polygon given in cell coordinates.
void uvPolygonPath(Painter& p, const std::vector<Point>& uv, Point c = CELL_CENTER);
// A scalloped (cloud-like) outline around an ellipse: `bumps` arcs bulging
// outward by `depth` (fraction of the radius); the start angle is rotated by
// `phase` degrees.
void blobPath(Painter& p, double cx, double cy, double rx, double ry, int bumps, double depth, double phase = 0);
// The corners of a star with `points` tips, the first straight up from
// (cx, cy): tips at radius r, notches at r * inner, going clockwise.
std::vector<Point> starPoints(double cx, double cy, double r, double inner, int points = 5);
// A leaf from base to tip, `width` at its widest, curved sideways by `bend`
// (fraction of its length, positive to the left of the base-to-tip line).
void leafPath(Painter& p, Point base, Point tip, double width, double bend = 0);

// Painting.
// A soft shadow ellipse (radial fade), 25-35 % black at its centre.
void softShadow(Painter& p, double cx, double cy, double rx, double ry, double alpha = SHADOW_ALPHA);
// Fills the current path and strokes it with the fill's outline shade.
void fillOutlined(Painter& p, Color fill, double width = 0.8, double alpha = 1);
// Fills the current path with a top-lit linear gradient (lighter at y0,
// darker at y1) and outlines it.
void fillLitOutlined(Painter& p, Color base, double y0, double y1, double width = 0.8);
// Fills the current path with a sphere-like radial light from the upper left
// of the circle (cx, cy, r), then outlines it.
void fillRoundOutlined(Painter& p, Color base, double cx, double cy, double r, double width = 0.8);

// A palm frond: a serrated leaf along a curved spine from base to tip that
// sags by `sag` units at its middle (positive down); `width` at its widest.
void frond(Painter& p, Point base, Point tip, double sag, double width, Color c);
// A pleated fan leaf (windmill palm): a wedge of `pleats` folds between the
// angles (degrees, 0 = right, clockwise) at radius r from the centre.
void fanLeaf(Painter& p, Point center, double r, double fromDeg, double toDeg, int pleats, Color c);
// A small five-petal flower.
void flower(Painter& p, double cx, double cy, double r, Color petals, Color heart);
// A tuft of grass blades standing on (x, y).
void grassTuft(Painter& p, double x, double y, double h, Color c, int blades = 5);

}  // namespace pq::art

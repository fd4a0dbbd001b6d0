// Drawing helpers of the small buildings' art (booth_art_small_*.cpp): the
// building space with heights, lit boxes and round solids, floors with their
// kerb, the open doll-house shell and its see-through look, text lying in a
// wall's plane.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "art/art_util.h"
#include "art/booth_art_kinds.h"
#include "art/palette.h"
#include "platform/painter.h"

namespace pq::art::smallbooth {

// A point of the building space: u cells along the columns (up and right on
// screen), v cells along the rows (down and right), z units up. (0, 0, 0)
// is the building's origin, the left corner of its footprint; the back
// edges are v = 0 (upper left) and u = COLS (upper right).
struct P3 {
  double u, v, z = 0;
};
inline Point at(double u, double v, double z = 0) { return {24 * (u + v), -12 + 12 * (v - u) - z}; }
inline Point at(const P3& q) { return at(q.u, q.v, q.z); }
// Screen half-axes of a flat circle of r cells.
constexpr double ISO_RX = 33.94;  // 24 * sqrt(2)
constexpr double ISO_RY = 16.97;  // 12 * sqrt(2)

// Paths and faces. poly starts a new path; addPoly and addSegment add to
// the current one (many pieces of one colour painted at once).
void poly(Painter& p, std::initializer_list<P3> pts);
void addPoly(Painter& p, std::initializer_list<P3> pts);
void addSegment(Painter& p, P3 a, P3 b);
// Fills a polygon and outlines it in the fill's outline shade.
void face(Painter& p, std::initializer_list<P3> pts, Color c, double alpha = 1, double line = 0.7);
// A flat quad u0..u1 by v0..v1 at height z.
void flat(Painter& p, double u0, double v0, double u1, double v1, double z, Color c, double alpha = 1,
          double line = 0.7);
// A lit box: its left face (u = u0), right face (v = v1) and top.
void box(Painter& p, double u0, double v0, double u1, double v1, double z0, double z1, Color c, bool top = true,
         double line = 0.7);
// A box of the given size (cells, cells, units) centred at (u, v) on z.
void boxAt(Painter& p, double u, double v, double du, double dv, double z, double h, Color c);
// An upright cylinder at (u, v) of radius r cells from z0 to z1, lit from
// the upper left.
void cylinder(Painter& p, double u, double v, double r, double z0, double z1, Color c);
// A flat disc (ellipse) of radius r cells at (u, v, z).
void disc(Painter& p, double u, double v, double r, double z, Color c, double alpha = 1);
// A soft shadow on the floor under an object at (u, v) of radius r cells.
void floorShadow(Painter& p, double u, double v, double r, double alpha = 0.22);
// A ball (sphere-lit circle) of screen radius r at a point.
void ball(Painter& p, Point c, double r, Color col);
// A disc standing upright (a wheel, a weight plate) in the plane u = const
// (facingU) or v = const, centred on c, of screen radius r.
void uprightDisc(Painter& p, P3 c, double r, bool facingU, Color col);
// A short line between two points of the building space.
void line3(Painter& p, P3 a, P3 b, Color c, double w, double alpha = 1);

// Floors. The footprint quad filled with a base colour and its kerb, a
// two-unit edge along the two front sides.
void floorBase(Painter& p, int rows, int cols, Color c, Color kerb);
// A grid of tiles n per cell; checker colours a and b (b may equal a, then
// only grout lines are drawn in `grout`).
void floorTiles(Painter& p, int rows, int cols, int n, Color a, Color b, Color grout, double groutAlpha = 0.5);
// Planks along u (alongU) or along v, w cells wide, with staggered joints.
void floorPlanks(Painter& p, int rows, int cols, double w, Color c, bool alongU, uint32_t seed);
// A border band of width w cells around the footprint's inside.
void floorBorder(Painter& p, int rows, int cols, double w, Color c, double alpha = 1);

// The open doll-house shell: walls along the two back edges of the
// footprint, corner posts, low front rails.
enum class WallSide { Left, Right };  // the back-left (v = 0) or back-right (u = COLS) wall
struct Shell {
  int rows = 2, cols = 2;
  double height = 24;    // wall height
  double thick = 0.12;   // wall thickness (cells)
  Color wall = CREAM;    // inside face colour
  Color cap = WHITE;     // wall tops
  Color post = WHITE;    // corner posts
  double postGrow = 3;   // how far the posts stand above the wall
  Color rail = WHITE;    // front rails
  double railHeight = 5;
  // Front rails' openings: a range of v on the front-left edge (u = 0) and
  // of u on the front-right edge (v = rows); empty ranges for none.
  double gapLeft0 = 0.7, gapLeft1 = 1.3, gapRight0 = 0, gapRight1 = 0;
  // Painted on the inside faces, after the faces and before the tops.
  std::function<void(Painter&)> decorate;
  // Painted last (eaves, lamps, things on the wall tops).
  std::function<void(Painter&)> top;
};
void drawShell(Painter& p, const Shell& s);
// The walls' height at a level (each level stands taller).
inline double wallHeight(int level) { return level >= 3 ? 33 : level == 2 ? 28 : 24; }
// A 2x2 shell of the given height and colours, open at v gap0..gap1 of
// the front-left edge.
Shell makeShell(double height, Color wall, Color cap, Color post, Color rail, double gap0, double gap1);
// The run of a wall's inside face (u on the back-left wall, v on the
// back-right one).
struct Span {
  double a0, a1;
};
Span wallSpan(const Shell& s, WallSide side);
// Draws the picture at 35 % as one layer (the see-through walls: the same
// shell, faded, overlaps painted once).
void faded(Painter& p, const std::function<void(Painter&)>& draw, double alpha = 0.35);

// Points on a wall's inside face: a (u on the back-left wall, v on the
// back-right wall) and height z.
P3 onWall(const Shell& s, WallSide side, double a, double z);
// A quad on a wall's inside face from a0..a1, z0..z1, inset from the face.
void wallQuad(Painter& p, const Shell& s, WallSide side, double a0, double a1, double z0, double z1, Color c,
              double alpha = 1, double line = 0.6);
// A band across a whole wall's face from z0 to z1.
void wallBand(Painter& p, const Shell& s, WallSide side, double z0, double z1, Color c);
// A framed window with panes, or (door) a door reaching the floor.
void wallWindow(Painter& p, const Shell& s, WallSide side, double a0, double a1, double z0, double z1, Color glass,
                Color frame, int panes = 2);
// Horizontal lines along a wall's face every `step` units (logs, boards).
void wallLines(Painter& p, const Shell& s, WallSide side, double step, Color c, double alpha, double width = 0.6);
// Vertical lines along a wall's face every `step` cells.
void wallStripes(Painter& p, const Shell& s, WallSide side, double step, Color c, double alpha, double width = 0.6);
// A slanting roof strip (eave) on top of a wall, leaning back outward.
void wallEave(Painter& p, const Shell& s, WallSide side, double depth, double rise, Color c);

// A striped awning hanging from a wall's top into the room: `depth` cells
// out, `drop` units down, with a scalloped edge.
void wallAwning(Painter& p, const Shell& s, WallSide side, double depth, double drop, Color a, Color b,
                int stripes = 10);
// A lamp on a wall's face with a warm halo.
void wallLamp(Painter& p, const Shell& s, WallSide side, double a, double z, Color shadeColor = WINDOW_GLOW);
// A string of small bulbs hanging along a wall's top.
void bulbString(Painter& p, const Shell& s, WallSide side, double z, const std::vector<Color>& colors);
// A flower of petals (lotus, blossom) around a point.
void petals(Painter& p, Point c, int n, double len, double width, double fromDeg, double toDeg, Color col);

// Text lying in a wall's plane: centred on the point, `side` gives the slope
// (the back-left wall rises to the right, the back-right wall falls).
void planeText(Painter& p, const std::string& s, P3 centre, WallSide side, const TextStyle& st);
// A sign board standing on the back-left wall's top: from a0 to a1 along
// the wall, `low` to `high` above its top, with its text centred (or
// centred from `textFrom` on, leaving room for a picture before it).
struct Sign {
  double a0, a1, low, high;
  Color board;
  std::string text;
  Color ink = WHITE;
  double size = 7;
  Color glow = 0;  // neon: a glowing outline around the letters
  double textFrom = 0;
};
void wallSign(Painter& p, const Shell& s, const Sign& sign);
// A point in the sign's plane: a along the wall, z above the wall's top.
inline P3 signPoint(const Shell& s, double a, double z) { return {a, s.thick / 2, s.height + z}; }

// A text style of the signs.
TextStyle signStyle(double size, Color ink);

// The painters of a walled kind: its floor, its shell by level (drawn solid
// or see-through) and its art.
BoothPainters walledKind(std::function<void(Painter&, int)> floor, std::function<Shell(int)> shell,
                         std::function<void(Painter&, int)> art);

// The groups' registrations (booth_art_small_*.cpp).
void registerLeisure();  // Sauna, Gym, Jacuzi, Arcade, Spa
void registerDining();   // Bar, IndiaResto, JapanResto, BaratResto
void registerStands();   // Icecream, Hotdog, Taco, Giftshop

}  // namespace pq::art::smallbooth

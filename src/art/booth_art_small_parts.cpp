/*
 * Draws small walled stands in an isometric style: solids, floors, walls with their dressings, and
 * signs. Geometry is given in floor units u and v plus a height z, and at() projects it to page
 * points that go into Painter paths. Nothing sorts by depth, so the order of calls decides what
 * covers what, and back parts must be drawn first. The wall helpers take a Shell and a side, and
 * place things by a distance along that wall and a height. walledKind ties it together: its wall
 * painter builds a Shell for the level and hands it to drawShell, which runs the shell's own hooks
 * part-way through and at the end.
 */
#include "art/booth_art_small_parts.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "art/booth_art_util.h"


namespace pq::art::smallbooth {

// Adds to the current path without starting a new one, so several outlines can share one fill or
// stroke. poly is the variant that starts afresh.
void addPoly(Painter& p, std::initializer_list<P3> pts) {
  std::vector<Point> v;
  v.reserve(pts.size());
  for (const P3& q : pts) v.push_back(at(q));
  p.polygon(v);
}

void poly(Painter& p, std::initializer_list<P3> pts) {
  p.newPath();
  addPoly(p, pts);
}

void addSegment(Painter& p, P3 a, P3 b) {
  Point x = at(a), y = at(b);
  p.moveTo(x.x, x.y);
  p.lineTo(y.x, y.y);
}

// A line width of zero or less means no outline. The outline colour is derived from the fill and
// shares its alpha.
void face(Painter& p, std::initializer_list<P3> pts, Color c, double alpha, double line) {
  poly(p, pts);
  p.fill(c, alpha, line > 0);
  if (line > 0) p.stroke(outlineOf(c), line, alpha);
}

void flat(Painter& p, double u0, double v0, double u1, double v1, double z, Color c, double alpha, double line) {
  face(p, {{u0, v0, z}, {u1, v0, z}, {u1, v1, z}, {u0, v1, z}}, c, alpha, line);
}

// Paints just the faces at u0, at v1 and, if asked, the top at z1. The faces at u1, v0 and the
// bottom are turned away from the view, so a box must be drawn after whatever stands behind it.
void box(Painter& p, double u0, double v0, double u1, double v1, double z0, double z1, Color c, bool top,
         double line) {
  face(p, {{u0, v0, z0}, {u0, v1, z0}, {u0, v1, z1}, {u0, v0, z1}}, leftFace(c), 1, line);
  face(p, {{u0, v1, z0}, {u1, v1, z0}, {u1, v1, z1}, {u0, v1, z1}}, rightFace(c), 1, line);
  if (top) face(p, {{u0, v0, z1}, {u1, v0, z1}, {u1, v1, z1}, {u0, v1, z1}}, topFace(c), 1, line);
}

// u and v give the centre of the footprint, but z is the underside, not the middle.
void boxAt(Painter& p, double u, double v, double du, double dv, double z, double h, Color c) {
  box(p, u - du / 2, v - dv / 2, u + du / 2, v + dv / 2, z, z + h, c);
}

void cylinder(Painter& p, double u, double v, double r, double z0, double z1, Color c) {
  Point b = at(u, v, z0), t = at(u, v, z1);
  double rx = ISO_RX * r, ry = ISO_RY * r;
  p.newPath();
  p.moveTo(b.x - rx, t.y);
  p.lineTo(b.x - rx, b.y);
  // A cubic curve reaches three quarters of the way to its control points, so 1.33 * ry dips by
  // about ry and the base matches the ellipse drawn for the top.
  p.curveTo(b.x - rx, b.y + ry * 1.33, b.x + rx, b.y + ry * 1.33, b.x + rx, b.y);
  p.lineTo(b.x + rx, t.y);
  p.closePath();
  p.fillLinear({b.x - rx, 0}, {b.x + rx, 0},
               {{0, shade(c, 0.05)}, {0.35, shade(c, 0.12)}, {1, rightFace(c)}}, true);
  p.stroke(outlineOf(c), 0.7);
  // The top goes on last to hide the straight upper edge of the side.
  p.newPath();
  p.ellipse(t.x, t.y, rx, ry);
  p.fill(topFace(c), 1, true);
  p.stroke(outlineOf(c), 0.7);
}

void disc(Painter& p, double u, double v, double r, double z, Color c, double alpha) {
  Point q = at(u, v, z);
  p.newPath();
  p.ellipse(q.x, q.y, ISO_RX * r, ISO_RY * r);
  p.fill(c, alpha, true);
  p.stroke(outlineOf(c), 0.7, alpha);
}

void floorShadow(Painter& p, double u, double v, double r, double alpha) {
  Point q = at(u, v);
  softShadow(p, q.x + 3, q.y + 1.5, ISO_RX * r * 1.1, ISO_RY * r * 1.1, alpha);
}

// Unlike the other solids, this takes a centre already projected to the page, so r is in page
// units too.
void ball(Painter& p, Point c, double r, Color col) {
  p.newPath();
  p.circle(c.x, c.y, r);
  fillRoundOutlined(p, col, c.x, c.y, r, 0.6);
}

void uprightDisc(Painter& p, P3 c, double r, bool facingU, Color col) {
  std::vector<Point> pts;
  for (int i = 0; i < 20; ++i) {
    // Twenty points, 18 degrees apart. r is in height units, so the part that runs along the floor
    // axis is divided by 26.83 to become floor units, while the z part is used as it is.
    double t = i * PI / 10, a = r / 26.83 * std::cos(t), z = r * std::sin(t);
    pts.push_back(facingU ? at(c.u, c.v + a, c.z + z) : at(c.u + a, c.v, c.z + z));
  }
  p.newPath();
  p.polygon(pts);
  p.fill(col, 1, true);
  p.stroke(outlineOf(col), 0.6);
}

void line3(Painter& p, P3 a, P3 b, Color c, double w, double alpha) {
  Point x = at(a), y = at(b);
  p.newPath();
  p.moveTo(x.x, x.y);
  p.lineTo(y.x, y.y);
  p.stroke(c, w, alpha);
}

// ---- Floors ------------------------------------------------------------------------

void floorBase(Painter& p, int rows, int cols, Color c, Color kerb) {
  const double R = rows, C = cols;
  // The slab hangs below z = 0, so everything standing on the floor can start at height zero. Only
  // the two front edges, u = 0 and v = rows, are visible.
  face(p, {{0, 0, 0}, {0, R, 0}, {0, R, -2.5}, {0, 0, -2.5}}, leftFace(kerb), 1, 0.6);
  face(p, {{0, R, 0}, {C, R, 0}, {C, R, -2.5}, {0, R, -2.5}}, rightFace(kerb), 1, 0.6);
  flat(p, 0, 0, C, R, 0, c, 1, 0.6);
}

void floorTiles(Painter& p, int rows, int cols, int n, Color a, Color b, Color grout, double groutAlpha) {
  const double s = 1.0 / n;
  // With equal colours no tile is filled and only the grout is drawn, so the floor colour must
  // already be down.
  if (a != b)
    for (int i = 0; i < cols * n; ++i)
      for (int j = 0; j < rows * n; ++j) {
        poly(p, {{i * s, j * s}, {(i + 1) * s, j * s}, {(i + 1) * s, (j + 1) * s}, {i * s, (j + 1) * s}});
        p.fill((i + j) % 2 ? b : a);
      }
  p.newPath();
  // Starts at 1 and stops short of the far edge, so the border gets no grout. With cols = 2 and n
  // = 2, s is 0.5 and the lines fall at 0.5, 1 and 1.5.
  for (int i = 1; i < cols * n; ++i) {
    Point x = at(i * s, 0), y = at(i * s, rows);
    p.moveTo(x.x, x.y);
    p.lineTo(y.x, y.y);
  }
  for (int j = 1; j < rows * n; ++j) {
    Point x = at(0, j * s), y = at(cols, j * s);
    p.moveTo(x.x, x.y);
    p.lineTo(y.x, y.y);
  }
  p.stroke(grout, 0.5, groutAlpha);
}

// Lays rows of boards of width w, which must be above zero for the loop to advance. The layout
// depends on the seed and on the order of the rng calls, so adding or moving a draw changes every
// board after it.
void floorPlanks(Painter& p, int rows, int cols, double w, Color c, bool alongU, uint32_t seed) {
  DetailRng rng(seed);
  const double across = alongU ? rows : cols, along = alongU ? cols : rows;
  // Takes distance along the boards first and across them second, so the code below need not care
  // which way they run.
  auto pt = [&](double a, double b) { return alongU ? at(a, b) : at(b, a); };
  int k = 0;
  // The 1e-6 margin keeps rounding residue from starting a sliver of a row at the far edge. The
  // same margin guards the board ends.
  for (double b0 = 0; b0 < across - 1e-6; b0 += w, ++k) {
    double b1 = std::min(across, b0 + w);
    // Each plank a shade apart, so the boards read.
    double a0 = 0;
    // The first board is cut shorter than the rest so that the joints of neighbouring rows are
    // staggered. On a run of 2 with draws of 0.5 and 1.1, the boards are 0 to 0.5, 0.5 to 1.6 and
    // 1.6 to 2.
    double off = rng.range(0.2, 0.9);
    while (a0 < along - 1e-6) {
      double a1 = std::min(along, a0 + off);
      off = rng.range(0.8, 1.3);
      Point q[4] = {pt(a0, b0), pt(a1, b0), pt(a1, b1), pt(a0, b1)};
      p.newPath();
      p.polygon({q[0], q[1], q[2], q[3]});
      p.fill(shade(c, rng.range(-0.06, 0.06)));
      if (a1 < along - 1e-6) {
        p.newPath();
        p.moveTo(q[1].x, q[1].y);
        p.lineTo(q[2].x, q[2].y);
        p.stroke(detailOf(c), 0.5, 0.7);
      }
      a0 = a1;
    }
    if (b1 < across - 1e-6) {
      Point x = pt(0, b1), y = pt(along, b1);
      p.newPath();
      p.moveTo(x.x, x.y);
      p.lineTo(y.x, y.y);
      p.stroke(detailOf(c), 0.55, 0.8);
    }
  }
}

void floorBorder(Painter& p, int rows, int cols, double w, Color c, double alpha) {
  const double R = rows, C = cols;
  p.newPath();
  std::vector<Point> outer = {at(0, 0), at(C, 0), at(C, R), at(0, R)};
  // Listed in the opposite direction to outer, so under a nonzero winding rule the two cancel in
  // the middle and the fill is a ring. Keep the directions opposed when editing either list.
  std::vector<Point> inner = {at(w, w), at(w, R - w), at(C - w, R - w), at(C - w, w)};
  p.polygon(outer);
  p.polygon(inner);
  p.fill(c, alpha);
}

// ---- The shell ---------------------------------------------------------------------

Shell makeShell(double height, Color wall, Color cap, Color post, Color rail, double gap0, double gap1) {
  Shell s;
  s.height = height;
  s.wall = wall;
  s.cap = cap;
  s.post = post;
  s.rail = rail;
  s.gapLeft0 = gap0;
  s.gapLeft1 = gap1;
  return s;
}

// The left wall runs along u and the right wall along v, and both stop at the inner corner. With
// cols = 2 and thick = 0.1, the left span is 0 to 1.9 and the right one starts at 0.1.
Span wallSpan(const Shell& s, WallSide side) {
  return side == WallSide::Left ? Span{0, s.cols - s.thick} : Span{s.thick, static_cast<double>(s.rows)};
}

P3 onWall(const Shell& s, WallSide side, double a, double z) {
  return side == WallSide::Left ? P3{a, s.thick, z} : P3{s.cols - s.thick, a, z};
}

// Takes a0 and a1 as given, with no clamping to wallSpan. The quad sits 0.004 off the wall's inner
// face, towards the room: larger v on the left wall, smaller u on the right.
void wallQuad(Painter& p, const Shell& s, WallSide side, double a0, double a1, double z0, double z1, Color c,
              double alpha, double line) {
  const double e = 0.004;
  if (side == WallSide::Left) {
    double v = s.thick + e;
    face(p, {{a0, v, z0}, {a1, v, z0}, {a1, v, z1}, {a0, v, z1}}, c, alpha, line);
  } else {
    double u = s.cols - s.thick - e;
    face(p, {{u, a0, z0}, {u, a1, z0}, {u, a1, z1}, {u, a0, z1}}, c, alpha, line);
  }
}

void wallBand(Painter& p, const Shell& s, WallSide side, double z0, double z1, Color c) {
  auto [a0, a1] = wallSpan(s, side);
  wallQuad(p, s, side, a0, a1, z0, z1, c, 1, 0);
}

void wallWindow(Painter& p, const Shell& s, WallSide side, double a0, double a1, double z0, double z1, Color glass,
                Color frame, int panes) {
  // A bottom edge at floor level makes this a door: the glass then runs down to z0 with no lower
  // frame, and a handle replaces the sill.
  const bool door = z0 <= 0.01;
  const double ia = 0.05, iz = 1.4;
  wallQuad(p, s, side, a0, a1, z0, z1, frame);
  // The frame is just the border left showing round the glass. A window from z 10 to 30 gets glass
  // from 11.4 to 28.6.
  wallQuad(p, s, side, a0 + ia, a1 - ia, z0 + (door ? 0 : iz), z1 - iz, glass, 1, 0.5);
  // Panes and a glint.
  for (int i = 1; i < panes; ++i) {
    // Bars divide the full framed width evenly, so one pane draws none.
    double a = a0 + (a1 - a0) * i / panes;
    line3(p, onWall(s, side, a, z0 + (door ? 0 : iz)), onWall(s, side, a, z1 - iz), frame, 0.9);
  }
  // For a window from 0.5 to 1.5 the glint starts at 0.7 and ends at 0.88, falling 3.5 on the way.
  double ga = a0 + ia + (a1 - a0) * 0.15;
  line3(p, onWall(s, side, ga, z1 - iz - 1.5), onWall(s, side, ga + (a1 - a0) * 0.18, z1 - iz - 1.5 - 3.5),
        0xFFFFFF, 0.8, 0.6);
  if (!door) {
    // Sill.
    line3(p, onWall(s, side, a0 - 0.03, z0 - 0.4), onWall(s, side, a1 + 0.03, z0 - 0.4), shade(frame, -0.2), 1.3);
  } else {
    // Door handle.
    Point h = at(onWall(s, side, a1 - ia - 0.07, z1 * 0.45));
    p.newPath();
    p.circle(h.x, h.y, 0.8);
    p.fill(GOLD);
  }
}

void wallLines(Painter& p, const Shell& s, WallSide side, double step, Color c, double alpha, double width) {
  auto [a0, a1] = wallSpan(s, side);
  // The step must be above zero. Nothing is drawn at the floor or within 0.5 of the top: a height
  // of 30 with a step of 10 gives lines at 10 and 20.
  for (double z = step; z < s.height - 0.5; z += step) line3(p, onWall(s, side, a0, z), onWall(s, side, a1, z), c, width, alpha);
}

void wallStripes(Painter& p, const Shell& s, WallSide side, double step, Color c, double alpha, double width) {
  auto [a0, a1] = wallSpan(s, side);
  for (double a = a0 + step; a < a1 - 0.02; a += step)
    line3(p, onWall(s, side, a, 0), onWall(s, side, a, s.height), c, width, alpha);
}

void wallEave(Painter& p, const Shell& s, WallSide side, double depth, double rise, Color c) {
  const double h = s.height, C = s.cols, R = s.rows, o = 0.06;
  if (side == WallSide::Left) {
    // The roof slopes up and away from the room. Its outer edge is longer by depth at the corner
    // the walls share, and the right wall's eave does the same, so the two meet on a mitre.
    face(p, {{-o, 0, h}, {C + o, 0, h}, {C + o + depth, -depth, h + rise}, {-o, -depth, h + rise}}, topFace(c));
    // Tile courses.
    for (double k = 0.33; k < 1; k += 0.33)
      line3(p, {-o, -depth * k, h + rise * k}, {C + o + depth * k, -depth * k, h + rise * k}, detailOf(c), 0.6);
    face(p, {{-o, 0, h - 1.6}, {C + o, 0, h - 1.6}, {C + o, 0, h}, {-o, 0, h}}, rightFace(c));
  } else {
    face(p, {{C, -o, h}, {C, R + o, h}, {C + depth, R + o, h + rise}, {C + depth, -o - depth, h + rise}},
         shade(c, 0.05));
    // k takes 0.33, 0.66 and 0.99, so the third course lies almost on the outer edge.
    for (double k = 0.33; k < 1; k += 0.33)
      line3(p, {C + depth * k, -o - depth * k, h + rise * k}, {C + depth * k, R + o, h + rise * k}, detailOf(c), 0.6);
    face(p, {{C, -o, h - 1.6}, {C, R + o, h - 1.6}, {C, R + o, h}, {C, -o, h}}, leftFace(c));
  }
}

// Hangs into the room, the reverse of wallEave: it starts 1.5 above the wall top and falls by drop
// over depth.
void wallAwning(Painter& p, const Shell& s, WallSide side, double depth, double drop, Color a, Color b,
                int stripes) {
  const double h = s.height + 1.5, t = s.thick;
  const double a0 = side == WallSide::Left ? 0.02 : t, a1 = side == WallSide::Left ? s.cols - t : s.rows - 0.02;
  // Points of the awning's top (k = 0) and hanging edge (k = 1) at a.
  auto pt = [&](double a, double k) {
    return side == WallSide::Left ? P3{a, t + depth * k, h - drop * k} : P3{s.cols - t - depth * k, a, h - drop * k};
  };
  for (int i = 0; i < stripes; ++i) {
    double s0 = a0 + (a1 - a0) * i / stripes, s1 = a0 + (a1 - a0) * (i + 1) / stripes;
    Color c = i % 2 ? b : a;
    // The left side is darkened to agree with the shading of the wall itself in drawShell.
    if (side == WallSide::Left) c = shade(c, -0.08);
    poly(p, {pt(s0, 0), pt(s1, 0), pt(s1, 1), pt(s0, 1)});
    p.fill(c);
    // The scallop.
    Point l = at(pt(s0, 1)), r = at(pt(s1, 1));
    p.newPath();
    p.moveTo(l.x, l.y);
    // The control points lie 3.2 below the hanging edge, so the scallop is 2.4 deep at its middle.
    p.curveTo(l.x, l.y + 3.2, r.x, r.y + 3.2, r.x, r.y);
    p.closePath();
    p.fill(c, 1, true);
    p.stroke(outlineOf(a), 0.5);
  }
  // The frame is stroked after the loop, otherwise the stripe fills would cover parts of it.
  poly(p, {pt(a0, 0), pt(a1, 0), pt(a1, 1), pt(a0, 1)});
  p.stroke(outlineOf(a), 0.7);
}

void wallLamp(Painter& p, const Shell& s, WallSide side, double a, double z, Color shadeColor) {
  // The building art's lamp, on this wall's inside face.
  const double e = 0.004;
  // The qualified call selects the outer namespace's function, which shares its name with this
  // one.
  art::wallLamp(p, side == WallSide::Left ? Wall::alongJ(s.thick + e) : Wall::alongI(s.cols - s.thick - e), a, z,
                shadeColor);
}

void bulbString(Painter& p, const Shell& s, WallSide side, double z, const std::vector<Color>& colors) {
  double a0 = side == WallSide::Left ? 0.1 : s.thick + 0.05;
  double a1 = side == WallSide::Left ? s.cols - s.thick - 0.05 : s.rows - 0.1;
  // The wall must leave room for at least one step of 0.18, because n divides below. A run of 2
  // gives n = 11 and so 12 points.
  const int n = static_cast<int>((a1 - a0) / 0.18);
  std::vector<Point> pts;
  for (int i = 0; i <= n; ++i) {
    double a = a0 + (a1 - a0) * i / n;
    // The cord repeats every four steps: the sag is 0, about 1.56, 2.2, about 1.56, then 0 again,
    // as if pinned at each fourth point.
    double sag = 2.2 * std::sin(PI * std::fmod(i / 4.0, 1.0));
    pts.push_back(at(onWall(s, side, a, z - sag)));
  }
  p.newPath();
  p.moveTo(pts[0].x, pts[0].y);
  for (size_t i = 1; i < pts.size(); ++i) p.lineTo(pts[i].x, pts[i].y);
  p.stroke(0x4A4038, 0.5);
  // The two end points carry no bulb. colors must not be empty, since its size is the divisor that
  // cycles through it.
  for (size_t i = 1; i + 1 < pts.size(); ++i) {
    Color c = colors[i % colors.size()];
    p.newPath();
    p.circle(pts[i].x, pts[i].y + 1.2, 2.6);
    p.fillRadial({pts[i].x, pts[i].y + 1.2}, 2.6, {{0, c, 0.5}, {1, c, 0}});
    p.newPath();
    p.circle(pts[i].x, pts[i].y + 1.2, 1);
    p.fill(c);
  }
}

void petals(Painter& p, Point c, int n, double len, double width, double fromDeg, double toDeg, Color col) {
  for (int i = 0; i < n; ++i) {
    // Both end angles are used: five petals from -60 to 60 stand at -60, -30, 0, 30 and 60. A
    // single petal is handled apart because n - 1 would be zero.
    double a = n == 1 ? fromDeg : fromDeg + (toDeg - fromDeg) * i / (n - 1);
    // Saving and restoring for each petal keeps the rotations from adding up.
    p.save();
    p.translate(c.x, c.y);
    p.rotate(a);
    p.newPath();
    // The ellipse's lower tip sits on the origin, so petals turn about c, and an angle of zero
    // points up the page.
    p.ellipse(0, -len / 2, width / 2, len / 2);
    p.fill(i % 2 ? col : shade(col, 0.15), 1, true);
    p.stroke(outlineOf(col), 0.4);
    p.restore();
  }
}

// Works from back to front, and the order matters. The shell's dimensions, gaps and rail height
// must be set beforehand.
void drawShell(Painter& p, const Shell& s) {
  const double t = s.thick, C = s.cols, R = s.rows, h = s.height;
  // Inside faces: the back-left one looks down-right, away from the light.
  face(p, {{0, t, 0}, {C - t, t, 0}, {C - t, t, h}, {0, t, h}}, shade(s.wall, -0.14));
  face(p, {{C - t, t, 0}, {C - t, R, 0}, {C - t, R, h}, {C - t, t, h}}, s.wall);
  // A skirting line where the walls meet the floor.
  line3(p, {0, t, 1}, {C - t, t, 1}, detailOf(s.wall), 1.4, 0.5);
  line3(p, {C - t, t, 1}, {C - t, R, 1}, detailOf(s.wall), 1.4, 0.5);
  // Wall dressings go on here so that the wall tops, posts and rails painted later cover their
  // edges.
  if (s.decorate) s.decorate(p);
  // Wall tops and the wall ends.
  face(p, {{0, 0, h}, {C, 0, h}, {C, R, h}, {C - t, R, h}, {C - t, t, h}, {0, t, h}}, topFace(s.cap));
  face(p, {{0, 0, 0}, {0, t, 0}, {0, t, h}, {0, 0, h}}, leftFace(s.cap));
  face(p, {{C - t, R, 0}, {C, R, 0}, {C, R, h}, {C - t, R, h}}, rightFace(s.cap));
  // Corner posts.
  const double pt = t * 1.5, ph = h + s.postGrow;
  box(p, C - pt, -0.02, C + 0.02, pt - 0.02, 0, ph, s.post);
  box(p, -0.03, -0.03, pt - 0.03, pt - 0.03, 0, ph, s.post);
  box(p, C - pt + 0.03, R - pt + 0.03, C + 0.03, R + 0.03, 0, ph, s.post);
  // Low front rails with their openings, and the front corner post.
  const double rt = 0.09, rh = s.railHeight;
  if (rh > 0) {
    auto leftRail = [&](double v0, double v1) {
      // Drops runs of 0.02 or less, including negative ones, as when an opening reaches the end of
      // the rail.
      if (v1 - v0 > 0.02) box(p, 0, v0, rt, v1, 0, rh, s.rail);
    };
    auto rightRail = [&](double u0, double u1) {
      if (u1 - u0 > 0.02) box(p, u0, R - rt, u1, R, 0, rh, s.rail);
    };
    // An opening exists only if its end lies beyond its start, so equal values leave the rail
    // whole. With rows = 2 and a left gap of 0.8 to 1.4, posts fill 0.7 to 0.8 and 1.4 to 1.5, and
    // the second rail runs from 1.5 to 2.
    bool gapL = s.gapLeft1 > s.gapLeft0, gapR = s.gapRight1 > s.gapRight0;
    leftRail(pt, gapL ? s.gapLeft0 : R);
    if (gapL) {
      box(p, -0.02, s.gapLeft0 - 0.1, rt + 0.02, s.gapLeft0, 0, rh + 2, s.post);
      box(p, -0.02, s.gapLeft1, rt + 0.02, s.gapLeft1 + 0.1, 0, rh + 2, s.post);
      leftRail(s.gapLeft1 + 0.1, R);
    }
    // Stops at C - pt, where the post at the right wall's end begins.
    rightRail(0, gapR ? s.gapRight0 : C - pt);
    if (gapR) {
      box(p, s.gapRight0 - 0.1, R - rt - 0.02, s.gapRight0, R + 0.02, 0, rh + 2, s.post);
      box(p, s.gapRight1, R - rt - 0.02, s.gapRight1 + 0.1, R + 0.02, 0, rh + 2, s.post);
      rightRail(s.gapRight1 + 0.1, C - pt);
    }
    box(p, -0.03, R - 0.13, 0.1, R + 0.03, 0, rh + 2.5, s.post);
  }
  // Runs last, so whatever it paints lies over the posts and rails.
  if (s.top) s.top(p);
}

// The art is drawn at its own strength into a layer, and alpha is applied once to the result.
// Fading each shape separately would let hidden faces show through the ones in front.
void faded(Painter& p, const std::function<void(Painter&)>& draw, double alpha) {
  // One layer over the wall sheet's frame (the recorded art is unbounded).
  p.save();
  p.newPath();
  // Anything drawn outside this rectangle is cut off, so taller or wider shells need it enlarged.
  p.rect(-25, -84, 240, 136);
  p.clipPath();
  p.beginLayer();
  draw(p);
  p.endLayer(alpha);
  p.restore();
}

// ---- Text in a wall's plane --------------------------------------------------------

namespace {

// fn draws around the origin, which stands for centre. On the left wall, ten units to the right
// also rise by five; on the right wall they fall by five.
void inPlane(Painter& p, P3 centre, WallSide side, const std::function<void()>& fn) {
  Point c = at(centre);
  p.save();
  p.translate(c.x, c.y);
  // A shear keeps the text's uprights vertical along the wall's slope.
  p.transform(Matrix{1, side == WallSide::Left ? -0.5 : 0.5, 0, 1, 0, 0});
  fn();
  p.restore();
}

}  // namespace

TextStyle signStyle(double size, Color ink) {
  TextStyle st;
  st.font = "Comic Neue";
  st.size = size;
  st.bold = true;
  st.color = ink;
  st.align = TextAlign::Center;
  return st;
}

void planeText(Painter& p, const std::string& s, P3 centre, WallSide side, const TextStyle& st) {
  inPlane(p, centre, side, [&] {
    // Only the vertical centring is done here. The horizontal part rests on the style's alignment,
    // which signStyle sets to Center.
    TextSize ts = p.measureText(s, st);
    p.text(s, 0, -ts.height / 2, st);
  });
}

void wallSign(Painter& p, const Shell& s, const Sign& g) {
  // Lengths along the wall become page units at 24 each, while heights are used unscaled. A board
  // from 0.2 to 1.7 is 36 wide.
  const double w = 24 * (g.a1 - g.a0), h = g.high - g.low, r = std::min(3.0, h / 3);
  inPlane(p, signPoint(s, (g.a0 + g.a1) / 2, (g.low + g.high) / 2), WallSide::Left, [&] {
    // A thickness edge under the board, then the face and its inner line.
    p.newPath();
    p.roundRect(-w / 2 + 0.8, -h / 2 + 1.2, w, h, r);
    p.fill(shade(g.board, -0.35));
    p.newPath();
    p.roundRect(-w / 2, -h / 2, w, h, r);
    p.fillLinear({0, -h / 2}, {0, h / 2}, {{0, shade(g.board, 0.12)}, {1, shade(g.board, -0.08)}}, true);
    p.stroke(outlineOf(g.board), 0.8);
    p.newPath();
    p.roundRect(-w / 2 + 1.2, -h / 2 + 1.2, w - 2.4, h - 2.4, std::min(2.2, h / 4));
    p.stroke(g.glow ? g.glow : highlightOf(g.board), 0.6, g.glow ? 0.9 : 0.7);
    // Leaves only the lambda, so inPlane still restores the painter and a blank board is drawn.
    if (g.text.empty()) return;
    TextStyle st = signStyle(g.size, g.ink);
    // A glow of zero means none; otherwise it colours both the inner line and the text's outline.
    if (g.glow) {
      st.outlineWidth = 1.6;
      st.outlineColor = g.glow;
    }
    // The text's room; too long a text takes a smaller size (a squeezed
    // font spaces badly).
    double from = g.textFrom > 0 ? 24 * (g.textFrom - g.a0) - w / 2 : -w / 2, room = w / 2 - from - 3;
    // On the board from 0.2 to 1.7, text without a textFrom has from = -18 and room = 33, and is
    // centred on 0. With textFrom at 0.7, from is -6, room is 21 and the centre moves to 6,
    // leaving the left part free.
    TextSize ts = p.measureText(g.text, st);
    if (ts.width > room) {
      st.size *= room / ts.width;
      // Measured again because the smaller size also changes the height used for centring.
      ts = p.measureText(g.text, st);
    }
    p.text(g.text, from + 1.5 + room / 2, -ts.height / 2, st);
  });
}

BoothPainters walledKind(std::function<void(Painter&, int)> floor, std::function<Shell(int)> shell,
                         std::function<void(Painter&, int)> art) {
  BoothPainters b;
  b.floor = std::move(floor);
  // The closure owns the shell factory and calls it at every paint, so each level gets a fresh
  // Shell and no state carries over between paints.
  b.wall = [shell = std::move(shell)](Painter& p, int level, bool seeThrough) {
    Shell s = shell(level);
    if (seeThrough)
      faded(p, [&](Painter& q) { drawShell(q, s); });
    else
      drawShell(p, s);
  };
  b.art = std::move(art);
  return b;
}

}  // namespace pq::art::smallbooth

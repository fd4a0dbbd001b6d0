// Small isometric models of every building kind for the build menus and the
// property card: each reads by its silhouette and one prop (the pool's
// water, the golf yard's flag, the restaurant's awning, the cone on the
// ice-cream stand).
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

#include "art/art_util.h"
#include "art/build_ui_art.h"
#include "art/palette.h"

namespace pq::art {

namespace {

// Cell coordinates: u along the columns (up and right on screen), v along
// the rows (up and left), z up. The front corner of the footprint is the
// origin.
struct Iso {
  double hw = 10;  // half a cell's width
  // One step of u moves 10 right and 5 up, and one step of v moves 10 left and 5 up, since y grows
  // downward. Height z is subtracted in drawing units and is not scaled by hw: at(1, 1, 5) gives
  // (0, -15), 10 up for the two cells and 5 for the height.
  Point at(double u, double v, double z = 0) const { return {(u - v) * hw, -(u + v) * hw / 2 - z}; }
};

using P3 = std::array<double, 3>;

// Projects the points and leaves them as the painter's current path, replacing the path before it.
// The caller fills or strokes it afterwards, and two points are enough for a plain line such as a
// ridge or a neon strip.
void path(Painter& p, const Iso& iso, std::initializer_list<P3> pts) {
  std::vector<Point> v;
  for (const P3& q : pts) v.push_back(iso.at(q[0], q[1], q[2]));
  p.newPath();
  p.polygon(v);
}

// Nothing here sorts by depth, so a face covers whatever was drawn before it. The models therefore
// depend on call order: ground first, then walls, then windows and roof, then the props in front.
void face(Painter& p, const Iso& iso, std::initializer_list<P3> pts, Color c, double alpha = 1) {
  path(p, iso, pts);
  // In these models a fill that passes true as its third argument is followed by a stroke of the
  // same path, so keep such pairs together and start a new path only after the stroke.
  p.fill(c, alpha, true);
  p.stroke(outlineOf(c), 0.7, alpha);
}

// A solid block from (u0, v0) to (u1, v1), z0 to z1: left face (u = u0,
// base tone), right face (v = v0, darker), top (lighter).
void block(Painter& p, const Iso& iso, double u0, double v0, double u1, double v1, double z0, double z1, Color c,
           bool top = true) {
  // The faces away from the viewer are not drawn at all. This needs u0 < u1 and v0 < v1, because
  // the walls are placed at u0 and v0 as the sides nearest the viewer.
  face(p, iso, {{u0, v0, z0}, {u0, v1, z0}, {u0, v1, z1}, {u0, v0, z1}}, leftFace(c));
  face(p, iso, {{u0, v0, z0}, {u1, v0, z0}, {u1, v0, z1}, {u0, v0, z1}}, rightFace(c));
  // Callers pass top = false when a roof will cover the block or when they paint a flat roof of
  // their own colour at the same height.
  if (top) face(p, iso, {{u0, v0, z1}, {u1, v0, z1}, {u1, v1, z1}, {u0, v1, z1}}, topFace(c));
}

// A gable roof over the block, its ridge along u, with an overhang.
void gable(Painter& p, const Iso& iso, double u0, double v0, double u1, double v1, double z, double rise, Color roof,
           Color wall, double o = 0.15) {
  // The ridge runs halfway between the two rows. For the cottage (v 0.3 to 1.8, z 12, rise 9) it
  // lies at v = 1.05 and height 21, and its overhang of 0.22 stretches it from u = 0.08 to 2.02.
  double vm = (v0 + v1) / 2;
  // The far slope goes first, then the wall triangle at u0, then the near slope, so that the near
  // slope overlaps both where they meet.
  face(p, iso, {{u0 - o, v1 + o, z}, {u1 + o, v1 + o, z}, {u1 + o, vm, z + rise}, {u0 - o, vm, z + rise}},
       shade(roof, 0.05));
  // The triangle carries the wall up to the ridge and uses the block's own edges without the
  // overhang, so it continues the left wall drawn by the block.
  face(p, iso, {{u0, v0, z}, {u0, v1, z}, {u0, vm, z + rise}}, leftFace(wall));
  face(p, iso, {{u0 - o, v0 - o, z}, {u1 + o, v0 - o, z}, {u1 + o, vm, z + rise}, {u0 - o, vm, z + rise}},
       rightFace(roof));
  // Ridge line.
  path(p, iso, {{u0 - o, vm, z + rise}, {u1 + o, vm, z + rise}});
  p.stroke(highlightOf(roof), 0.8);
}

// A hipped (pyramid-like) roof: four slopes up to a ridge shortened by `in`.
void hip(Painter& p, const Iso& iso, double u0, double v0, double u1, double v1, double z, double rise, Color roof,
         double o = 0.18) {
  double a0 = u0 - o, a1 = u1 + o, b0 = v0 - o, b1 = v1 + o;
  double um = (u0 + u1) / 2, vm = (v0 + v1) / 2;
  // The ridge is as long as the footprint's extra length along u. The lodge's walls are 2.6 by
  // 1.55, so du is 0.525 and the ridge runs from u = 0.975 to 2.025. Over a square both ends fall
  // on one point and the roof becomes a pyramid.
  double du = std::max(0.0, (u1 - u0) - (v1 - v0)) / 2;
  double dv = std::max(0.0, (v1 - v0) - (u1 - u0)) / 2;
  P3 r0{um - du, vm - dv, z + rise}, r1{um + du, vm + dv, z + rise};
  // Far slopes come before near ones, because the two near slopes have to hide the parts of the
  // far slopes behind them.
  face(p, iso, {{a0, b1, z}, {a1, b1, z}, r1, r0}, shade(roof, 0.12));  // back (+v)
  face(p, iso, {{a1, b0, z}, {a1, b1, z}, r1}, shade(roof, -0.05));     // back right (+u)
  face(p, iso, {{a0, b0, z}, {a0, b1, z}, r0}, leftFace(roof));         // left (-u)
  face(p, iso, {{a0, b0, z}, {a1, b0, z}, r1, r0}, rightFace(roof));    // front right (-v)
}

// A flat patch on the ground (lawn, deck, paving).
void pad(Painter& p, const Iso& iso, double u0, double v0, double u1, double v1, Color c, double z = 0) {
  // The colour is used as given, without the left, right or top shading that a block applies.
  face(p, iso, {{u0, v0, z}, {u1, v0, z}, {u1, v1, z}, {u0, v1, z}}, c);
}

// A window on the left face (u = u0) between v0w..v1w, z0..z1.
void windowLeft(Painter& p, const Iso& iso, double u, double va, double vb, double z0, double z1, Color glass = PASTEL_BLUE) {
  // The 0.01 puts the pane just outside the wall, a tenth of a unit on screen. It does not bring
  // the pane to the front: the window shows because it is drawn after the wall.
  face(p, iso, {{u - 0.01, va, z0}, {u - 0.01, vb, z0}, {u - 0.01, vb, z1}, {u - 0.01, va, z1}}, glass);
  // A glazing bar down the middle of the pane. The version for the right face has none, which lets
  // it serve for doors and counter openings as well.
  path(p, iso, {{u - 0.01, (va + vb) / 2, z0}, {u - 0.01, (va + vb) / 2, z1}});
  p.stroke(0xFFFFFF, 0.6, 0.8);
}

// A window (or door) on the right face (v = v0) between ua..ub, z0..z1.
void windowRight(Painter& p, const Iso& iso, double v, double ua, double ub, double z0, double z1, Color glass = PASTEL_BLUE) {
  face(p, iso, {{ua, v - 0.01, z0}, {ub, v - 0.01, z0}, {ub, v - 0.01, z1}, {ua, v - 0.01, z1}}, glass);
}

// A striped awning slanting out of the right face (v = v0) over ua..ub.
void awningRight(Painter& p, const Iso& iso, double v, double ua, double ub, double z, double drop, Color a, Color b,
                 int stripes = 6) {
  for (int i = 0; i < stripes; ++i) {
    // The span is cut into equal strips by index. The stand's right awning runs from 0.1 to 0.95
    // in 4 stripes, so each is 0.2125 cells wide and the first ends at 0.3125.
    double s0 = ua + (ub - ua) * i / stripes, s1 = ua + (ub - ua) * (i + 1) / stripes;
    Color c = i % 2 ? b : a;
    // The outer edge hangs 0.45 cells in front of the wall and `drop` lower than the inner edge,
    // which gives the slant.
    path(p, iso, {{s0, v, z}, {s1, v, z}, {s1, v - 0.45, z - drop}, {s0, v - 0.45, z - drop}});
    p.fill(c);
  }
  // The stripes are filled without outlines and the whole awning is outlined once here, so no
  // lines appear between the stripes.
  path(p, iso, {{ua, v, z}, {ub, v, z}, {ub, v - 0.45, z - drop}, {ua, v - 0.45, z - drop}});
  p.stroke(outlineOf(a), 0.7);
  // Scalloped edge.
  for (int i = 0; i < stripes; ++i) {
    double s = ua + (ub - ua) * (i + 0.5) / stripes;
    Point c = iso.at(s, v - 0.45, z - drop);
    p.newPath();
    // The radius is half a stripe's width on screen, so neighbouring scallops just meet. With the
    // stand's stripes of 0.2125 cells that is 0.2125 * 10 * 0.5, about 1.06.
    p.circle(c.x, c.y + 0.6, (ub - ua) / stripes * iso.hw * 0.5);
    p.fill(i % 2 ? b : a, 1, true);
    p.stroke(outlineOf(a), 0.5);
  }
}

// Same on the left face (u = u0) over va..vb.
void awningLeft(Painter& p, const Iso& iso, double u, double va, double vb, double z, double drop, Color a, Color b,
                int stripes = 6) {
  // Strips are cut as on the right face, but this side gets no scalloped edge after the outline.
  for (int i = 0; i < stripes; ++i) {
    double s0 = va + (vb - va) * i / stripes, s1 = va + (vb - va) * (i + 1) / stripes;
    path(p, iso, {{u, s0, z}, {u, s1, z}, {u - 0.45, s1, z - drop}, {u - 0.45, s0, z - drop}});
    p.fill(i % 2 ? b : a);
  }
  path(p, iso, {{u, va, z}, {u, vb, z}, {u - 0.45, vb, z - drop}, {u - 0.45, va, z - drop}});
  p.stroke(outlineOf(a), 0.7);
}

// Takes the footprint's size in cells and centres the shadow under it, moved a little right and
// down. A model has to call this before anything else, or the shadow would darken what is already
// drawn.
void shadowUnder(Painter& p, const Iso& iso, double u1, double v1) {
  // For a 2 by 2 footprint the centre is (0, -10) and the shift of (5, 3) puts the shadow at (5,
  // -7).
  Point c = iso.at(u1 / 2, v1 / 2);
  softShadow(p, c.x + iso.hw * 0.5, c.y + iso.hw * 0.3, (u1 + v1) * iso.hw * 0.62, (u1 + v1) * iso.hw * 0.3, 0.22);
}

// A round sign standing on a post above a point.
void roundSign(Painter& p, Point base, double h, double r, Color c, const std::function<void(Painter&)>& symbol) {
  p.newPath();
  p.moveTo(base.x, base.y);
  p.lineTo(base.x, base.y - h);
  p.stroke(0x6A6E74, 1.2);
  p.newPath();
  // The disc's lower edge sits one unit below the top of the post, so the two overlap without a
  // gap. With h = 4 and r = 5 the centre is 8 above the base, the lower edge 3 above it and the
  // post's top 4 above it.
  p.circle(base.x, base.y - h - r + 1, r);
  p.fill(c, 1, true);
  p.stroke(outlineOf(c), 0.8);
  // The symbol is drawn with the disc's centre as its origin, and the saved state is restored so
  // that the shift does not reach later drawing.
  p.save();
  p.translate(base.x, base.y - h - r + 1);
  symbol(p);
  p.restore();
}

// ---- Kinds -----------------------------------------------------------------------

void cottage(Painter& p, const Iso& iso) {
  shadowUnder(p, iso, 2, 2);
  pad(p, iso, -0.1, -0.1, 2.1, 2.1, WOOD_DECK);
  // The walls get no top because the gable below covers them. Its z of 12 repeats this block's
  // height, so change both together or the roof will float or sink.
  block(p, iso, 0.3, 0.3, 1.8, 1.8, 0, 12, CREAM, false);
  windowLeft(p, iso, 0.3, 0.7, 1.2, 4, 8);
  // A door is a window that starts at z = 0 and takes a wood colour in place of the glass.
  windowRight(p, iso, 0.3, 0.6, 1.0, 0, 7.5, shade(WOOD_DECK, -0.1));
  windowRight(p, iso, 0.3, 1.2, 1.6, 4, 8);
  gable(p, iso, 0.3, 0.3, 1.8, 1.8, 12, 9, THATCH, CREAM, 0.22);
  // A palm pot by the door.
  Point pot = iso.at(1.95, 0.1);
  p.newPath();
  p.ellipse(pot.x, pot.y - 1.5, 2.2, 1.6);
  p.fill(TERRACOTTA, 1, true);
  p.stroke(outlineOf(TERRACOTTA), 0.5);
  flower(p, pot.x, pot.y - 4, 1.6, FLOWER_PINK, FLOWER_YELLOW);
}

void lodge(Painter& p, const Iso& iso) {
  shadowUnder(p, iso, 3, 2);
  pad(p, iso, -0.1, -0.1, 3.1, 2.1, STONE);
  block(p, iso, 0.2, 0.25, 2.8, 1.8, 0, 22, WHITE, false);
  // Two storeys of the same windows, with sills at 3 and 12.5. The last right-hand window ends at
  // u = 2.35, exactly where the door of the ground floor begins, so widening either makes them
  // overlap.
  for (double z : {3.0, 12.5}) {
    windowLeft(p, iso, 0.2, 0.55, 0.95, z, z + 5);
    windowLeft(p, iso, 0.2, 1.15, 1.55, z, z + 5);
    for (double u : {0.5, 1.2, 1.9}) windowRight(p, iso, 0.25, u, u + 0.45, z, z + 5.5);
  }
  windowRight(p, iso, 0.25, 2.35, 2.65, 0, 8, shade(WOOD_DECK, -0.1));
  // Balcony rail along the right face.
  path(p, iso, {{0.3, 0.05, 11}, {2.7, 0.05, 11}, {2.7, 0.05, 13}, {0.3, 0.05, 13}});
  p.fill(WOOD_DECK, 0.9, true);
  p.stroke(outlineOf(WOOD_DECK), 0.6);
  hip(p, iso, 0.2, 0.25, 2.8, 1.8, 22, 8, CORAL);
}

// The one-cell stand: a counter with a striped awning and a sign on top.
void stand(Painter& p, const Iso& iso, Color body, Color stripeA, Color stripeB,
           const std::function<void(Painter&, Point)>& sign) {
  // The four one-cell shops share this body and differ in three colours and the sign. The block
  // keeps its top, since the sign stands on a flat roof.
  shadowUnder(p, iso, 1, 1);
  pad(p, iso, -0.05, -0.05, 1.05, 1.05, SIDEWALK);
  block(p, iso, 0.15, 0.15, 0.9, 0.9, 0, 15, body, true);
  // Counter opening on the right face.
  windowRight(p, iso, 0.15, 0.25, 0.8, 6, 11, shade(body, -0.45));
  path(p, iso, {{0.2, 0.08, 6}, {0.85, 0.08, 6}, {0.85, 0.08, 7}, {0.2, 0.08, 7}});
  p.fill(WHITE, 1, true);
  p.stroke(outlineOf(WHITE), 0.5);
  // The awnings hang from 14.5 and drop 3.5, so their outer edge is at height 11, the top of the
  // counter opening.
  awningRight(p, iso, 0.15, 0.1, 0.95, 14.5, 3.5, stripeA, stripeB, 4);
  awningLeft(p, iso, 0.15, 0.15, 0.92, 14.5, 3.5, stripeA, stripeB, 4);
  // The sign receives the screen point of the middle of the roof, (0, -20.2), and draws upward
  // from it with negative y offsets.
  sign(p, iso.at(0.52, 0.52, 15));
}

void coneSign(Painter& p, Point at) {
  p.newPath();
  // The tip reaches one unit below the given point, so the cone looks planted in the roof. The
  // scoops follow later and cover its upper edge.
  p.polygon({{at.x - 3.4, at.y - 8}, {at.x + 3.4, at.y - 8}, {at.x, at.y + 1}});
  p.fill(0xE2A957, 1, true);
  p.stroke(0x8A5A26, 0.7);
  p.newPath();
  p.moveTo(at.x - 2, at.y - 7);
  p.lineTo(at.x + 1, at.y - 2);
  p.moveTo(at.x + 2, at.y - 7);
  p.lineTo(at.x - 1, at.y - 2);
  p.stroke(0x8A5A26, 0.5);
  for (auto [dx, dy, c] : std::initializer_list<std::tuple<double, double, Color>>{
           {-1.8, -9.4, FLOWER_PINK}, {1.8, -9.4, 0xFFF3DC}, {0, -12.2, 0x8B5A3C}}) {
    p.newPath();
    p.circle(at.x + dx, at.y + dy, 2.7);
    p.fill(c, 1, true);
    p.stroke(outlineOf(c), 0.5);
  }
  p.newPath();
  p.circle(at.x + 0.6, at.y - 15, 1);
  p.fill(FLOWER_RED);
}

void hotdogSign(Painter& p, Point at) {
  p.newPath();
  p.roundRect(at.x - 7, at.y - 8, 14, 5, 2.5);
  p.fill(0xE9C27A, 1, true);
  p.stroke(0x8A6A30, 0.6);
  p.newPath();
  // The sausage is one unit longer than the bun at both ends and drawn over it, so its tips stick
  // out.
  p.roundRect(at.x - 8, at.y - 7.2, 16, 3.2, 1.6);
  p.fill(0xC65A3A, 1, true);
  p.stroke(0x6A2A1A, 0.6);
  p.newPath();
  p.moveTo(at.x - 5, at.y - 6);
  p.curveTo(at.x - 3, at.y - 7.4, at.x - 1, at.y - 4.6, at.x + 1, at.y - 6);
  p.curveTo(at.x + 3, at.y - 7.4, at.x + 4, at.y - 4.6, at.x + 5.5, at.y - 6);
  p.stroke(FLOWER_YELLOW, 0.9);
}

void tacoSign(Painter& p, Point at) {
  p.newPath();
  p.moveTo(at.x - 7, at.y - 3);
  p.curveTo(at.x - 7, at.y - 11, at.x + 7, at.y - 11, at.x + 7, at.y - 3);
  p.closePath();
  p.fill(0xF2C25A, 1, true);
  p.stroke(0x9A6A20, 0.7);
  for (double dx : {-4.0, -1.0, 2.0, 4.6}) {
    p.newPath();
    // The filling follows the curve of the shell: pieces further from the middle sit lower. At dx
    // = -4 the centre is 7.2 above the point, at dx = -1 it is 8.25 above.
    p.circle(at.x + dx, at.y - 8.6 + std::abs(dx) * 0.35, 1.5);
    p.fill(dx < 0 ? GRASS : FLOWER_RED);
  }
}

void giftSign(Painter& p, Point at) {
  p.newPath();
  p.rect(at.x - 5, at.y - 10, 10, 8);
  p.fill(0x8E6BD0, 1, true);
  p.stroke(0x4A3A78, 0.7);
  p.newPath();
  p.rect(at.x - 1, at.y - 10, 2, 8);
  p.rect(at.x - 5, at.y - 7, 10, 2);
  p.fill(GOLD);
  p.newPath();
  p.ellipse(at.x - 2, at.y - 11, 2, 1.3);
  p.ellipse(at.x + 2, at.y - 11, 2, 1.3);
  p.fill(GOLD, 1, true);
  p.stroke(shade(GOLD, -0.4), 0.5);
}

// A square two-by-two house: walls, windows on both faces, a roof of a
// kind; returns nothing. The roof is drawn by the caller's function.
void house2(Painter& p, const Iso& iso, Color pad_, Color wall, double height) {
  // The walls always span 0.25 to 1.85 and stop at `height` without a top. The callers repeat both
  // numbers for their roofs, windows and trim, so a change here has to be carried into every model
  // that uses this.
  shadowUnder(p, iso, 2, 2);
  pad(p, iso, -0.1, -0.1, 2.1, 2.1, pad_);
  block(p, iso, 0.25, 0.25, 1.85, 1.85, 0, height, wall, false);
}

void arcade(Painter& p, const Iso& iso) {
  house2(p, iso, ASPHALT, 0x6A4A9E, 18);
  // The flat roof, at the same height of 18 that was passed for the walls.
  face(p, iso, {{0.25, 0.25, 18}, {1.85, 0.25, 18}, {1.85, 1.85, 18}, {0.25, 1.85, 18}}, 0x4A3A6E);
  windowRight(p, iso, 0.25, 0.5, 1.0, 0, 9, 0x2A1E40);
  // Neon strips and a big joystick sign.
  path(p, iso, {{0.3, 0.24, 13}, {1.8, 0.24, 13}});
  p.stroke(0x6AF0FF, 1.4);
  path(p, iso, {{0.24, 0.3, 13}, {0.24, 1.8, 13}});
  p.stroke(0xFF6AD5, 1.4);
  windowLeft(p, iso, 0.25, 0.6, 1.5, 3, 10, 0x2A1E40);
  for (int i = 0; i < 4; ++i) {
    // The four lights sit at v = 0.75, 0.95, 1.15 and 1.35, inside the dark window that runs from
    // 0.6 to 1.5, and halfway up its height of 3 to 10.
    Point q = iso.at(0.24, 0.75 + i * 0.2, 6.5);
    p.newPath();
    p.circle(q.x, q.y, 0.9);
    p.fill(i % 2 ? 0xFFE36A : 0x6AF0FF);
  }
  Point top = iso.at(1.05, 1.05, 18);
  p.newPath();
  p.roundRect(top.x - 6, top.y - 3, 12, 4, 1.5);
  p.fill(0x2A2A34, 1, true);
  p.stroke(0x101014, 0.6);
  p.newPath();
  p.moveTo(top.x - 1, top.y - 2);
  p.lineTo(top.x - 3, top.y - 10);
  p.stroke(0x9A9EA6, 1.6);
  p.newPath();
  // The ball comes after the stick and hides its upper end.
  p.circle(top.x - 3.2, top.y - 11, 2.6);
  p.fill(BAD, 1, true);
  p.stroke(shade(BAD, -0.5), 0.6);
  p.newPath();
  p.circle(top.x + 3, top.y - 1.5, 1.3);
  p.fill(0x6AF0FF);
}

void sauna(Painter& p, const Iso& iso) {
  house2(p, iso, WOOD_DECK, 0xB07444, 14);
  // Log lines.
  for (double z = 3; z < 14; z += 3) {
    path(p, iso, {{0.25, 0.24, z}, {1.85, 0.24, z}});
    p.stroke(0x6A4020, 0.5, 0.7);
    path(p, iso, {{0.24, 0.25, z}, {0.24, 1.85, z}});
    p.stroke(0x6A4020, 0.5, 0.7);
  }
  windowRight(p, iso, 0.25, 0.6, 1.05, 0, 9, 0x5A3418);
  windowLeft(p, iso, 0.25, 0.8, 1.3, 6, 10, 0xFFC98A);
  gable(p, iso, 0.25, 0.25, 1.85, 1.85, 14, 7, 0x7A4A2A, 0xB07444, 0.2);
  // Chimney with steam.
  block(p, iso, 1.3, 1.2, 1.55, 1.45, 16, 26, STONE);
  Point s = iso.at(1.42, 1.32, 26);
  for (int i = 0; i < 3; ++i) {
    p.newPath();
    // The puffs drift right and rise while they grow and fade: radius 2, 2.6, 3.2 and alpha 0.75,
    // 0.57, 0.39.
    p.circle(s.x + i * 1.5, s.y - 3 - i * 3.5, 2 + i * 0.6);
    p.fill(0xFFFFFF, 0.75 - i * 0.18);
  }
}

void jacuzzi(Painter& p, const Iso& iso) {
  shadowUnder(p, iso, 2, 2);
  pad(p, iso, -0.1, -0.1, 2.1, 2.1, WOOD_DECK, 0);
  // The platform is 3 high, so the tub and the towel are placed with z = 3 to stand on its top.
  block(p, iso, 0.1, 0.1, 1.9, 1.9, 0, 3, WOOD_DECK);
  // The round tub.
  Point c = iso.at(1, 1, 3);
  p.newPath();
  // Twice as wide as high, the shape a circle lying on the ground takes in this projection.
  p.ellipse(c.x, c.y, 15, 7.5);
  p.fill(0xE8E4DA, 1, true);
  p.stroke(outlineOf(0xE8E4DA), 0.8);
  p.newPath();
  p.ellipse(c.x, c.y + 0.6, 12, 5.8);
  p.fillRadial({c.x - 3, c.y - 1}, 13, {{0, SHALLOW}, {1, SEA}});
  for (auto [dx, dy, r] : std::initializer_list<std::array<double, 3>>{
           {-5, 0, 1.4}, {-1, 2, 1.1}, {3, -1, 1.5}, {6, 1.5, 1}, {0, -2.5, 0.9}, {-7, 2.5, 0.8}}) {
    p.newPath();
    p.circle(c.x + dx, c.y + dy, r);
    p.fill(0xFFFFFF, 0.85, true);
    p.stroke(SEA, 0.4);
  }
  // Steam.
  for (int i = 0; i < 3; ++i) {
    p.newPath();
    p.moveTo(c.x - 6 + i * 6, c.y - 3);
    p.curveTo(c.x - 8 + i * 6, c.y - 7, c.x - 4 + i * 6, c.y - 9, c.x - 6 + i * 6, c.y - 13);
    p.stroke(0xFFFFFF, 1.2, 0.7);
  }
  // A folded towel.
  Point t = iso.at(1.75, 0.25, 3);
  p.newPath();
  p.roundRect(t.x - 3, t.y - 3, 6, 3, 1);
  p.fill(FLOWER_PINK, 1, true);
  p.stroke(outlineOf(FLOWER_PINK), 0.5);
}

void gym(Painter& p, const Iso& iso) {
  house2(p, iso, STONE, PASTEL_BLUE, 16);
  // The flat roof closes the walls at 16, and the dumbbell is measured from the same height.
  face(p, iso, {{0.25, 0.25, 16}, {1.85, 0.25, 16}, {1.85, 1.85, 16}, {0.25, 1.85, 16}}, 0xE8F2F8);
  windowRight(p, iso, 0.25, 0.4, 1.7, 4, 12, 0x7AB6D6);
  windowLeft(p, iso, 0.25, 0.5, 1.6, 4, 12, 0x7AB6D6);
  path(p, iso, {{0.25, 0.24, 14}, {1.85, 0.24, 14}});
  p.stroke(ACCENT, 2);
  // A dumbbell on the roof.
  Point c = iso.at(1.05, 1.05, 16);
  p.newPath();
  p.moveTo(c.x - 8, c.y - 6);
  p.lineTo(c.x + 8, c.y - 6);
  p.stroke(0x5A5E66, 1.8);
  for (double dx : {-8.0, -5.6, 5.6, 8.0}) {
    p.newPath();
    // The plates are 9 high from 10.5 above the roof point, so they are centred on the bar at 6
    // above it.
    p.roundRect(c.x + dx - 1.1, c.y - 10.5, 2.2, 9, 1);
    p.fill(0x3A3E46, 1, true);
    p.stroke(0x1A1C20, 0.5);
  }
}

void pool(Painter& p, const Iso& iso) {
  shadowUnder(p, iso, 4, 3);
  pad(p, iso, -0.05, -0.05, 4.05, 3.05, 0xF2EEE4);
  // Tiles along the edge.
  for (int u = 0; u < 8; ++u)
    for (int v = 0; v < 6; ++v)
      if ((u + v) % 2 == 0) {
        // Half-cell tiles cover the 4 by 3 paving as 8 by 6 squares, and filling those with an
        // even u + v colours 24 of the 48. They are laid before the basin, which hides the ones in
        // the middle.
        path(p, iso, {{u * 0.5, v * 0.5, 0}, {u * 0.5 + 0.5, v * 0.5, 0}, {u * 0.5 + 0.5, v * 0.5 + 0.5, 0},
                      {u * 0.5, v * 0.5 + 0.5, 0}});
        p.fill(0xE0D8C6, 0.8);
      }
  // The water, sunk a little.
  face(p, iso, {{0.4, 0.4, 0}, {3.6, 0.4, 0}, {3.6, 2.6, 0}, {0.4, 2.6, 0}}, 0x2E9BC0);
  // The surface is inset by 0.05 and lies one unit lower than the basin, so a strip of the darker
  // basin stays visible along the far edges and reads as depth.
  path(p, iso, {{0.45, 0.45, -1}, {3.55, 0.45, -1}, {3.55, 2.55, -1}, {0.45, 2.55, -1}});
  // The gradient runs from the left corner of the basin to its right corner, which is across the
  // screen rather than along one of the cell axes.
  p.fillLinear(iso.at(0.4, 2.6), iso.at(3.6, 0.4), {{0, SHALLOW}, {0.55, SEA}, {1, 0x2E9BC0}});
  // Shimmer.
  for (auto [u, v] : std::initializer_list<std::array<double, 2>>{{1.2, 1.6}, {2.4, 1.0}, {2.9, 2.1}, {1.7, 0.8}}) {
    Point s = iso.at(u, v, -1);
    p.newPath();
    p.moveTo(s.x - 4, s.y);
    p.quadTo(s.x - 2, s.y - 1.5, s.x, s.y);
    p.quadTo(s.x + 2, s.y + 1.5, s.x + 4, s.y);
    p.stroke(0xFFFFFF, 0.9, 0.8);
  }
  // Ladder.
  Point l = iso.at(3.2, 0.4, 0);
  for (double dx : {-2.0, 2.0}) {
    p.newPath();
    p.moveTo(l.x + dx, l.y + 1);
    // Both rails start just below the pool's near edge, arch up and come down 3 to the right.
    p.curveTo(l.x + dx, l.y - 6, l.x + dx + 3, l.y - 6, l.x + dx + 3, l.y - 3);
    p.stroke(0xC9CDD3, 1.2);
  }
  // Umbrella and a lounger on the far side.
  Point u = iso.at(0.3, 2.7, 0);
  p.newPath();
  p.moveTo(u.x, u.y);
  p.lineTo(u.x, u.y - 16);
  p.stroke(0x6A6E74, 1);
  p.newPath();
  p.moveTo(u.x - 10, u.y - 13);
  p.curveTo(u.x - 9, u.y - 21, u.x + 9, u.y - 21, u.x + 10, u.y - 13);
  p.closePath();
  p.fill(BAD, 1, true);
  p.stroke(outlineOf(BAD), 0.7);
  p.newPath();
  p.moveTo(u.x - 3, u.y - 19);
  p.lineTo(u.x - 4, u.y - 13);
  p.lineTo(u.x + 4, u.y - 13);
  p.lineTo(u.x + 3, u.y - 19);
  p.closePath();
  // A white middle panel laid over the red canopy makes it look striped.
  p.fill(0xFFFFFF);
  Point lg = iso.at(3.85, 1.6, 0);
  p.newPath();
  p.polygon({{lg.x - 4, lg.y - 6}, {lg.x + 6, lg.y - 1}, {lg.x + 4, lg.y + 1}, {lg.x - 6, lg.y - 4}});
  p.fill(FLOWER_YELLOW, 1, true);
  p.stroke(outlineOf(FLOWER_YELLOW), 0.6);
}

void medical(Painter& p, const Iso& iso) {
  shadowUnder(p, iso, 3, 3);
  pad(p, iso, -0.1, -0.1, 3.1, 3.1, SIDEWALK);
  block(p, iso, 0.3, 0.3, 2.7, 2.7, 0, 22, WHITE, false);
  face(p, iso, {{0.3, 0.3, 22}, {2.7, 0.3, 22}, {2.7, 2.7, 22}, {0.3, 2.7, 22}}, 0xEDEFEA);
  // A low parapet along the two near edges of the flat roof. The second strip starts at v = 0.55,
  // where the first ends, so they meet at the corner without overlapping.
  block(p, iso, 0.3, 0.3, 2.7, 0.55, 22, 24, TEAL);
  block(p, iso, 0.3, 0.55, 0.55, 2.7, 22, 24, TEAL);
  for (double z : {4.0, 13.0})
    for (double u : {0.6, 1.3, 2.0}) windowRight(p, iso, 0.3, u, u + 0.45, z, z + 6);
  for (double v : {0.8, 1.6}) windowLeft(p, iso, 0.3, v, v + 0.5, 13, 19);
  windowLeft(p, iso, 0.3, 1.0, 1.9, 0, 9, 0x8ACFE0);
  // The red cross on the roof.
  Point c = iso.at(1.6, 1.6, 22);
  p.save();
  p.translate(c.x, c.y);
  // The cross is turned by 45 degrees first and then flattened to half its height, which lays its
  // arms along the rows and columns. Swapping these two calls would skew it instead.
  p.scale(1, 0.5);
  p.rotate(45);
  p.newPath();
  p.rect(-2.6, -8, 5.2, 16);
  p.rect(-8, -2.6, 16, 5.2);
  p.fill(BAD);
  p.restore();
  // And one on the left wall.
  Point w = iso.at(0.29, 0.65, 17);
  p.newPath();
  p.rect(w.x - 0.9, w.y - 3, 1.8, 6);
  p.rect(w.x - 3, w.y - 0.9, 6, 1.8);
  p.fill(BAD);
}

void minimarket(Painter& p, const Iso& iso) {
  shadowUnder(p, iso, 3, 3);
  pad(p, iso, -0.1, -0.1, 3.1, 3.1, SIDEWALK);
  block(p, iso, 0.3, 0.3, 2.7, 2.7, 0, 18, CREAM, false);
  face(p, iso, {{0.3, 0.3, 18}, {2.7, 0.3, 18}, {2.7, 2.7, 18}, {0.3, 2.7, 18}}, 0xE6DCC4);
  windowRight(p, iso, 0.3, 0.45, 2.55, 2, 10, 0x9AD2E2);
  // Bars at u = 0.8, 1.3, 1.8 and 2.3 split the shop window into five panes.
  for (double u = 0.8; u < 2.5; u += 0.5) {
    path(p, iso, {{u, 0.29, 2}, {u, 0.29, 10}});
    p.stroke(0xFFFFFF, 0.8);
  }
  windowLeft(p, iso, 0.3, 0.8, 2.2, 3, 9, 0x9AD2E2);
  awningRight(p, iso, 0.3, 0.35, 2.65, 12.5, 4, GOOD, 0xFFFFFF, 8);
  // The sign board on the roof with a cart.
  face(p, iso, {{0.7, 0.5, 18}, {2.3, 0.5, 18}, {2.3, 0.5, 26}, {0.7, 0.5, 26}}, GOOD);
  // The middle of the sign board, which spans u 0.7 to 2.3 and height 18 to 26. The cart is drawn
  // around this point.
  Point s = iso.at(1.5, 0.5, 22);
  p.newPath();
  p.moveTo(s.x - 5, s.y - 3);
  p.lineTo(s.x - 3, s.y - 3);
  p.lineTo(s.x - 1.5, s.y + 2);
  p.lineTo(s.x + 4.5, s.y);
  p.lineTo(s.x + 5, s.y - 3.5);
  p.lineTo(s.x - 2.4, s.y - 1);
  p.stroke(0xFFFFFF, 1);
  p.newPath();
  p.circle(s.x - 0.8, s.y + 3.3, 0.9);
  p.circle(s.x + 3.6, s.y + 1.6, 0.9);
  p.fill(0xFFFFFF);
}

void bar(Painter& p, const Iso& iso) {
  shadowUnder(p, iso, 2, 2);
  pad(p, iso, -0.1, -0.1, 2.1, 2.1, WOOD_DECK);
  // Bamboo posts and a counter, open at the front.
  block(p, iso, 0.2, 0.2, 1.8, 0.6, 0, 6, BAMBOO);
  block(p, iso, 0.2, 0.6, 0.6, 1.8, 0, 6, BAMBOO);
  // Posts stand at the left, front and right corners, with none at the back one. They are 14 high,
  // the height at which the thatched roof starts.
  for (auto [u, v] : std::initializer_list<std::array<double, 2>>{{0.2, 0.2}, {1.8, 0.2}, {0.2, 1.8}}) {
    block(p, iso, u - 0.08, v - 0.08, u + 0.08, v + 0.08, 0, 14, shade(BAMBOO, -0.1));
  }
  // Bottles on the counter.
  for (int i = 0; i < 4; ++i) {
    // The bottles stand on the counter's top at z = 6, in the middle of its depth of 0.2 to 0.6.
    Point b = iso.at(0.5 + i * 0.3, 0.4, 6);
    p.newPath();
    p.roundRect(b.x - 0.8, b.y - 4, 1.6, 4, 0.6);
    p.fill(i % 2 ? 0x3E9B3E : 0xC65A3A);
  }
  hip(p, iso, 0.1, 0.1, 1.9, 1.9, 14, 8, THATCH, 0.3);
  // A cocktail sign with a straw.
  Point c = iso.at(1.0, 1.0, 22);
  p.newPath();
  p.polygon({{c.x - 5, c.y - 8}, {c.x + 5, c.y - 8}, {c.x, c.y - 2}});
  p.fill(FLOWER_ORANGE, 1, true);
  p.stroke(outlineOf(FLOWER_ORANGE), 0.6);
  p.newPath();
  p.moveTo(c.x, c.y - 2);
  p.lineTo(c.x, c.y + 2);
  p.moveTo(c.x - 3, c.y + 2);
  p.lineTo(c.x + 3, c.y + 2);
  p.stroke(0xFFFFFF, 1);
  p.newPath();
  p.moveTo(c.x + 2, c.y - 7);
  p.lineTo(c.x + 5, c.y - 12);
  p.stroke(BAD, 0.9);
}

void spa(Painter& p, const Iso& iso) {
  house2(p, iso, STONE, 0xF3D6E4, 15);
  windowRight(p, iso, 0.25, 0.5, 1.0, 0, 9, 0xB07AA0);
  windowRight(p, iso, 0.25, 1.2, 1.65, 5, 10);
  windowLeft(p, iso, 0.25, 0.6, 1.5, 5, 10);
  hip(p, iso, 0.25, 0.25, 1.85, 1.85, 15, 8, TEAL, 0.25);
  // A lotus sign.
  Point c = iso.at(0.24, 1.05, 12.5);
  for (double a : {-60.0, -30.0, 0.0, 30.0, 60.0}) {
    p.save();
    p.translate(c.x, c.y + 1);
    p.rotate(a);
    p.newPath();
    // The petal's lower end touches the origin, so turning the canvas fans the five petals out
    // around one shared foot. Later petals overlap the ones to their left.
    p.ellipse(0, -2.6, 1.2, 2.6);
    p.fill(FLOWER_PINK, 1, true);
    p.stroke(outlineOf(FLOWER_PINK), 0.4);
    p.restore();
  }
  // Stones with a candle by the door.
  Point s = iso.at(1.6, 0.0);
  p.newPath();
  p.ellipse(s.x, s.y - 1, 2.8, 1.6);
  p.fill(ROCK, 1, true);
  p.stroke(outlineOf(ROCK), 0.5);
  p.newPath();
  p.ellipse(s.x, s.y - 2.8, 2, 1.2);
  p.fill(shade(ROCK, 0.2), 1, true);
  p.stroke(outlineOf(ROCK), 0.5);
}

void japanResto(Painter& p, const Iso& iso) {
  house2(p, iso, STONE, 0xC9473A, 13);
  windowRight(p, iso, 0.25, 0.45, 1.05, 0, 9, 0xF6E6C8);
  windowLeft(p, iso, 0.25, 0.6, 1.5, 4, 10, 0xF6E6C8);
  for (double u : {0.7, 0.9}) {
    path(p, iso, {{u, 0.24, 0}, {u, 0.24, 9}});
    p.stroke(0x5A2418, 0.6);
  }
  // Two tiers of dark curved roof.
  hip(p, iso, 0.05, 0.05, 2.05, 2.05, 13, 5, 0x2F5E5A, 0.25);
  // The upper storey starts at 16, slightly under the surface of the lower roof, which is about
  // 16.2 high at these walls. It must come after that roof and before its own.
  block(p, iso, 0.6, 0.6, 1.5, 1.5, 16, 20, 0xC9473A, false);
  hip(p, iso, 0.45, 0.45, 1.65, 1.65, 20, 6, 0x2F5E5A, 0.25);
  // A paper lantern.
  Point l = iso.at(1.7, 0.1, 10);
  p.newPath();
  p.moveTo(l.x, l.y - 5);
  p.lineTo(l.x, l.y - 2);
  p.stroke(0x3A2A1E, 0.6);
  p.newPath();
  p.ellipse(l.x, l.y + 1.5, 2.4, 3.4);
  p.fill(0xF05A3A, 1, true);
  p.stroke(outlineOf(0xF05A3A), 0.6);
}

void westResto(Painter& p, const Iso& iso) {
  house2(p, iso, TERRACOTTA, 0xF4E3C6, 16);
  face(p, iso, {{0.25, 0.25, 16}, {1.85, 0.25, 16}, {1.85, 1.85, 16}, {0.25, 1.85, 16}}, 0xDCC8A4);
  windowRight(p, iso, 0.25, 0.45, 1.65, 1, 9, 0xB0DCEA);
  windowLeft(p, iso, 0.25, 0.5, 1.6, 2, 9, 0xB0DCEA);
  awningRight(p, iso, 0.25, 0.3, 1.8, 12, 4, BAD, 0xFFFFFF, 6);
  awningLeft(p, iso, 0.25, 0.3, 1.8, 12, 4, BAD, 0xFFFFFF, 6);
  // A round sign with fork and knife.
  roundSign(p, iso.at(1.05, 1.05, 16), 4, 5, CREAM, [](Painter& q) {
    q.newPath();
    q.moveTo(-1.8, -3);
    q.lineTo(-1.8, 3);
    q.moveTo(1.8, -3);
    q.lineTo(1.8, 3);
    q.stroke(0x6A6E74, 1);
    q.newPath();
    q.moveTo(-2.8, -3);
    q.lineTo(-2.8, -1);
    q.moveTo(-0.8, -3);
    q.lineTo(-0.8, -1);
    q.stroke(0x6A6E74, 0.6);
  });
  // A small table with a parasol by the door.
  Point t = iso.at(1.9, -0.05);
  p.newPath();
  p.ellipse(t.x, t.y - 3, 3, 1.2);
  p.fill(WHITE, 1, true);
  p.stroke(outlineOf(WHITE), 0.5);
}

void indiaResto(Painter& p, const Iso& iso) {
  house2(p, iso, SIDEWALK, 0xF2D7A8, 15);
  face(p, iso, {{0.25, 0.25, 15}, {1.85, 0.25, 15}, {1.85, 1.85, 15}, {0.25, 1.85, 15}}, 0xE8C890);
  // Arched openings.
  for (double u : {0.45, 1.15}) {
    // The two feet of the arch have their own screen heights because the wall slants. Taking the
    // curve's ends from a.y and b.y keeps the arch in line with the wall.
    Point a = iso.at(u, 0.24, 0), b = iso.at(u + 0.45, 0.24, 0);
    p.newPath();
    p.moveTo(a.x, a.y);
    p.lineTo(a.x, a.y - 7);
    p.curveTo(a.x, a.y - 11, b.x, b.y - 11, b.x, b.y - 7);
    p.lineTo(b.x, b.y);
    p.closePath();
    p.fill(0x9A4A2A, 1, true);
    p.stroke(0x5A2A14, 0.5);
  }
  windowLeft(p, iso, 0.25, 0.7, 1.3, 5, 10, 0x9A4A2A);
  // The onion dome.
  Point c = iso.at(1.05, 1.05, 15);
  block(p, iso, 0.75, 0.75, 1.35, 1.35, 15, 18, 0xF2D7A8);
  p.newPath();
  p.moveTo(c.x - 8, c.y - 4);
  p.curveTo(c.x - 10, c.y - 12, c.x - 3, c.y - 14, c.x, c.y - 21);
  p.curveTo(c.x + 3, c.y - 14, c.x + 10, c.y - 12, c.x + 8, c.y - 4);
  p.closePath();
  p.fillRadial({c.x - 3, c.y - 12}, 12, {{0, 0xFFE9A0}, {0.6, GOLD}, {1, shade(GOLD, -0.25)}}, true);
  p.stroke(shade(GOLD, -0.5), 0.8);
  p.newPath();
  p.moveTo(c.x, c.y - 21);
  p.lineTo(c.x, c.y - 25);
  p.stroke(shade(GOLD, -0.4), 0.9);
}

void golf(Painter& p, const Iso& iso) {
  shadowUnder(p, iso, 4, 4);
  // The lawn with a mown stripe pattern.
  face(p, iso, {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}}, GRASS);
  for (int i = 0; i < 4; i += 2) {
    // Darkens the first and third columns. The casts are needed because a braced list of doubles
    // does not accept an int variable, while i + 1.0 is already a double.
    path(p, iso, {{static_cast<double>(i), 0, 0}, {i + 1.0, 0, 0}, {i + 1.0, 4, 0}, {static_cast<double>(i), 4, 0}});
    p.fill(DARK_GRASS, 0.35);
  }
  // The green around the hole.
  Point g = iso.at(2.7, 2.6);
  p.newPath();
  p.ellipse(g.x, g.y, 14, 7);
  p.fill(shade(GRASS, 0.22), 1, true);
  p.stroke(DARK_GRASS, 0.6);
  p.newPath();
  p.ellipse(g.x, g.y, 2, 1);
  p.fill(0x2A2A2A);
  // Sand bunker and a pond.
  Point b = iso.at(1.2, 1.0);
  blobPath(p, b.x, b.y, 9, 4.5, 7, 0.12, 20);
  p.fill(SAND, 1, true);
  p.stroke(WET_SAND, 0.6);
  Point w = iso.at(3.2, 0.9);
  blobPath(p, w.x, w.y, 8, 4, 6, 0.1);
  p.fill(SEA, 1, true);
  p.stroke(shade(SEA, -0.3), 0.6);
  // The flag.
  p.newPath();
  // The pole starts at the centre of the hole, so moving the green moves the flag with it. It is
  // drawn after the bunker and the pond so that neither can cover it.
  p.moveTo(g.x, g.y);
  p.lineTo(g.x, g.y - 26);
  p.stroke(0xF5F5F0, 1.2);
  p.newPath();
  p.polygon({{g.x, g.y - 26}, {g.x + 11, g.y - 22.5}, {g.x, g.y - 19}});
  p.fill(BAD, 1, true);
  p.stroke(outlineOf(BAD), 0.6);
  // A little starter's hut in the corner.
  block(p, iso, 0.2, 3.0, 0.9, 3.8, 0, 9, CREAM, false);
  gable(p, iso, 0.2, 3.0, 0.9, 3.8, 9, 5, CORAL, CREAM, 0.12);
}

void janitorRoom(Painter& p, const Iso& iso) {
  shadowUnder(p, iso, 1, 1);
  pad(p, iso, -0.05, -0.05, 1.05, 1.05, SIDEWALK);
  // Narrower than the stands' body but equally high, with a gable that starts at the same 15.
  block(p, iso, 0.12, 0.12, 0.9, 0.9, 0, 15, 0x8FA6B8, false);
  windowRight(p, iso, 0.12, 0.3, 0.72, 0, 10, 0x5A6E80);
  windowLeft(p, iso, 0.12, 0.35, 0.7, 7, 11);
  gable(p, iso, 0.12, 0.12, 0.9, 0.9, 15, 6, 0x5E6E7E, 0x8FA6B8, 0.12);
  // A broom leaning on the wall and a bucket.
  Point b = iso.at(0.95, 0.05);
  p.newPath();
  p.moveTo(b.x - 2, b.y - 17);
  p.lineTo(b.x + 1, b.y - 2);
  p.stroke(WOOD_DECK, 1.2);
  p.newPath();
  p.polygon({{b.x - 1, b.y - 3}, {b.x + 3, b.y - 3.5}, {b.x + 4, b.y + 1}, {b.x - 1.5, b.y + 1}});
  p.fill(FLOWER_YELLOW, 1, true);
  p.stroke(outlineOf(FLOWER_YELLOW), 0.5);
  Point k = iso.at(0.05, 0.85);
  p.newPath();
  p.polygon({{k.x - 3, k.y - 5}, {k.x + 3, k.y - 5}, {k.x + 2.2, k.y + 0.5}, {k.x - 2.2, k.y + 0.5}});
  p.fill(SEA, 1, true);
  p.stroke(outlineOf(SEA), 0.5);
}

// Built on the first call and shared afterwards. The keys are the kind names that callers pass,
// and some are spelled differently from the function they lead to ("Jacuzi", "BaratResto"), so
// look them up by key.
const std::map<std::string, std::function<void(Painter&, const Iso&)>>& kinds() {
  static const std::map<std::string, std::function<void(Painter&, const Iso&)>> k = {
      {"Cottage", cottage},
      {"Lodge", lodge},
      {"Icecream", [](Painter& p, const Iso& i) { stand(p, i, 0xFBE3EC, FLOWER_PINK, 0xFFFFFF, coneSign); }},
      {"Hotdog", [](Painter& p, const Iso& i) { stand(p, i, 0xFFE9B0, BAD, FLOWER_YELLOW, hotdogSign); }},
      {"Taco", [](Painter& p, const Iso& i) { stand(p, i, 0xE9F4C8, GOOD, FLOWER_ORANGE, tacoSign); }},
      {"Giftshop", [](Painter& p, const Iso& i) { stand(p, i, 0xE6DDF6, 0x8E6BD0, 0xFFFFFF, giftSign); }},
      {"Arcade", arcade},
      {"Sauna", sauna},
      {"Jacuzi", jacuzzi},
      {"Gym", gym},
      {"Pool", pool},
      {"Medical", medical},
      {"Minimarket", minimarket},
      {"Bar", bar},
      {"Spa", spa},
      {"JapanResto", japanResto},
      {"BaratResto", westResto},
      {"IndiaResto", indiaResto},
      {"Golf", golf},
      {"JanitorRoom", janitorRoom},
  };
  return k;
}

// Footprint sizes (columns, rows) of the models.
std::pair<double, double> footprint(const std::string& kind) {
  // These sizes match the ones the models give to their shadow. Any name not listed counts as 2 by
  // 2, so a new model of another size needs a line here or it will be drawn at the wrong scale.
  if (kind == "Lodge") return {3, 2};
  if (kind == "Pool") return {4, 3};
  if (kind == "Golf") return {4, 4};
  if (kind == "Medical" || kind == "Minimarket") return {3, 3};
  if (kind == "Icecream" || kind == "Hotdog" || kind == "Taco" || kind == "Giftshop" || kind == "JanitorRoom")
    return {1, 1};
  return {2, 2};
}

// A name's position decides its frame number, counted from 1, so inserting one in the middle
// shifts the frames after it while the labels stay right. A name without an entry in kinds() would
// give an empty frame.
const std::vector<std::string>& pictureOrder() {
  static const std::vector<std::string> o = {"Cottage", "Lodge",  "Icecream", "Hotdog",   "Taco",       "Giftshop",
                                             "Arcade",  "Sauna",  "Jacuzi",   "Gym",      "Pool",       "Medical",
                                             "Minimarket", "Bar", "Spa",      "JapanResto", "BaratResto", "IndiaResto",
                                             "Golf",    "JanitorRoom"};
  return o;
}

}  // namespace

void drawBuildingIcon(Painter& p, const std::string& kind, double size) {
  auto it = kinds().find(kind);
  // An unknown kind draws nothing and leaves the painter as it was.
  if (it == kinds().end()) return;
  auto [cols, rows] = footprint(kind);
  Iso iso;
  // The model's natural width is (cols + rows) half-cells of 10.
  double natural = (cols + rows) * iso.hw;
  p.save();
  p.scale(size / natural, size / natural);
  it->second(p, iso);
  p.restore();
}

const ClipKind& BuildingPictures() {
  // The clip is made once, on the first call, and later calls return the same object.
  static const ClipKind k = [] {
    const auto& order = pictureOrder();
    ClipKind c("BuildingPictures", static_cast<int>(order.size()));
    c.loops(false);
    // Frames count from 1 while the list counts from 0, hence the + 1 here and the - 1 in the
    // drawing function.
    for (size_t i = 0; i < order.size(); ++i) c.label(static_cast<int>(i) + 1, order[i]);
    c.art([](Painter& p, int frame) {
      const auto& all = pictureOrder();
      // Checked before indexing, so a frame outside the list draws nothing.
      if (frame < 1 || frame > static_cast<int>(all.size())) return;
      const std::string& kind = all[frame - 1];
      auto [cols, rows] = footprint(kind);
      // Larger footprints draw larger, so the stands stay small beside a pool.
      drawBuildingIcon(p, kind, 16 + (cols + rows) * 11);
    });
    return c;
  }();
  return k;
}

}  // namespace pq::art

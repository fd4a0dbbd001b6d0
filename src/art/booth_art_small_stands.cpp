// The four one-cell stands, drawn whole in their art clip (they have no
// walls and stand on the shared one-cell floor). Their levels share one
// picture; the vendor stands behind the counter, toward the back corner.
#include <array>
#include <cmath>

#include "art/booth_art_small_parts.h"

namespace pq::art::smallbooth {

namespace {

constexpr Color CHROME = 0xD0D6DC;
constexpr Color WHEEL = 0x3A3E46;

// Two wheels on the cart's right side (v = v), between u0 and u1.
void wheels(Painter& p, double u0, double u1, double v) {
  for (double u : {u0, u1}) {
    // The centre height equals the radius, 4.5, so the wheel's lowest point meets the floor at z =
    // 0. The steps of 0.01 and 0.015 in v put tyre and hub in front of the cart's side.
    uprightDisc(p, {u, v + 0.01, 4.5}, 4.5, false, WHEEL);
    uprightDisc(p, {u, v + 0.015, 4.5}, 2.2, false, CHROME);
  }
}

// A striped parasol on a pole from a point, radius r cells.
void parasol(Painter& p, P3 foot, double height, double r, Color a, Color b) {
  line3(p, foot, {foot.u, foot.v, foot.z + height}, 0x6A6E74, 1.2);
  Point c = at(foot.u, foot.v, foot.z + height);
  // ISO_RX and ISO_RY turn cells into the rim's screen ellipse: r = 0.55 gives about 18.7 by 9.3
  // units. The hub, 7 units up, then lies inside the rim and the facets meet without overlapping.
  // A radius under about 0.41 would put the hub beyond the far edge.
  const double rx = ISO_RX * r, ry = ISO_RY * r, rise = 7;
  const int n = 8;
  for (int i = 0; i < n; ++i) {
    double a0 = i * 2 * PI / n, a1 = (i + 1) * 2 * PI / n;
    p.newPath();
    p.moveTo(c.x, c.y - rise);
    p.lineTo(c.x + std::cos(a0) * rx, c.y + std::sin(a0) * ry);
    p.lineTo(c.x + std::cos(a1) * rx, c.y + std::sin(a1) * ry);
    p.closePath();
    Color col = i % 2 ? b : a;
    // The far half lies in the shade of the near half's light.
    p.fill(std::sin((a0 + a1) / 2) < 0 ? shade(col, 0.08) : shade(col, -0.08), 1, true);
    p.stroke(outlineOf(a), 0.5);
  }
  for (int i = 0; i < n; ++i) {
    double t = (i + 0.5) * 2 * PI / n;
    // The scallops sit at the facets' middle angles. This test drops the far side: 22.5 to 157.5
    // degrees are drawn, while 202.5 degrees has a sine of about -0.38 and is skipped.
    if (std::sin(t) < -0.2) continue;
    p.newPath();
    p.circle(c.x + std::cos(t) * rx * 0.98, c.y + std::sin(t) * ry * 0.98 + 1, 1.6);
    p.fill(i % 2 ? b : a, 1, true);
    p.stroke(outlineOf(a), 0.4);
  }
  p.newPath();
  p.circle(c.x, c.y - rise - 1, 1.2);
  p.fill(0x6A6E74);
}

// ---- Ice cream --------------------------------------------------------------------

void coneSign(Painter& p, Point at, double k) {
  // The point is already projected: the parameter hides the function at(), so the body cannot call
  // it. The cone's tip lies 2 * k below the point and the rest rises above.
  p.newPath();
  p.polygon({{at.x - 5 * k, at.y - 12 * k}, {at.x + 5 * k, at.y - 12 * k}, {at.x, at.y + 2 * k}});
  p.fillLinear({at.x - 5 * k, 0}, {at.x + 5 * k, 0}, {{0, 0xF2C27A}, {1, 0xC8893A}}, true);
  p.stroke(0x8A5A26, 0.7);
  // The waffle lines reach beyond the cone's slanting sides, so the triangle clips them. The
  // restore has to come before the scoops, which would otherwise be cut to the cone as well.
  p.save();
  p.newPath();
  p.polygon({{at.x - 5 * k, at.y - 12 * k}, {at.x + 5 * k, at.y - 12 * k}, {at.x, at.y + 2 * k}});
  p.clipPath();
  p.newPath();
  for (double d = -12; d < 12; d += 3) {
    p.moveTo(at.x + d * k, at.y - 12 * k);
    p.lineTo(at.x + (d + 8) * k, at.y + 2 * k);
    p.moveTo(at.x + d * k, at.y - 12 * k);
    p.lineTo(at.x + (d - 8) * k, at.y + 2 * k);
  }
  p.stroke(0x9A6A2A, 0.5);
  p.restore();
  // Rows hold an x and y offset in units of k, then a colour. A double holds such an integer
  // exactly, so the cast below loses nothing. The upper scoop comes last to overlap the lower two.
  const std::array<std::array<double, 3>, 3> scoops = {{{-2.6, -14, FLOWER_PINK}, {2.6, -14, 0xFFF3DC}, {0, -18.5, 0x8B5A3C}}};
  for (const auto& s : scoops) {
    Color c = static_cast<Color>(s[2]);
    blobPath(p, at.x + s[0] * k, at.y + s[1] * k, 4.2 * k, 3.8 * k, 7, 0.1, s[0] * 20);
    fillRoundOutlined(p, c, at.x + s[0] * k, at.y + s[1] * k, 4.2 * k, 0.6);
  }
  p.newPath();
  p.circle(at.x + 0.8 * k, at.y - 23 * k, 1.6 * k);
  fillRoundOutlined(p, FLOWER_RED, at.x + 0.8 * k, at.y - 23 * k, 1.6 * k, 0.5);
}

// Level 0 paints nothing; any other level gets the same cart. Nothing is sorted by depth here, so
// the body is painted first and what is fixed to it or stands on it follows.
void icecreamArt(Painter& p, int level) {
  if (level == 0) return;
  constexpr Color PINK = 0xF9C6D8;
  floorShadow(p, 0.5, 0.55, 0.42, 0.25);
  // The cart: a pink freezer box with white stripes and a handle.
  box(p, 0.2, 0.25, 0.8, 0.72, 5, 17, PINK);
  // The stripes repeat the box's planes v = 0.72 and u = 0.2, the two sides the viewer sees, and
  // have to move with it.
  for (double z : {8.0, 12.0}) {
    line3(p, {0.2, 0.72, z}, {0.8, 0.72, z}, WHITE, 1.6);
    line3(p, {0.2, 0.25, z}, {0.2, 0.72, z}, WHITE, 1.6);
  }
  wheels(p, 0.32, 0.68, 0.72);
  line3(p, {0.2, 0.45, 14}, {0.04, 0.45, 19}, CHROME, 1.4);
  line3(p, {0.04, 0.36, 19}, {0.04, 0.56, 19}, 0x3A3E46, 2);
  // Tubs of ice cream under a glass lid.
  const Color tubs[] = {FLOWER_PINK, 0xFFF3DC, 0x8B5A3C, 0x9AE07A, FLOWER_YELLOW, 0x7FD8E6};
  for (int i = 0; i < 6; ++i) {
    // Remainder and integer division lay the tubs out three by two: i = 4 gives column 1, row 1,
    // so u = 0.47 and v = 0.55. The nearer row is painted second.
    double u = 0.3 + (i % 3) * 0.17, v = 0.35 + (i / 3) * 0.2;
    flat(p, u - 0.07, v - 0.08, u + 0.07, v + 0.08, 17, 0xE8EEF2, 1, 0.4);
    Point c = at(u, v, 18);
    blobPath(p, c.x, c.y, 3.2, 1.8, 6, 0.15, i * 30.0);
    p.fill(tubs[i], 1, true);
    p.stroke(outlineOf(tubs[i]), 0.4);
  }
  face(p, {{0.22, 0.27, 20}, {0.78, 0.27, 20}, {0.78, 0.7, 20}, {0.22, 0.7, 20}}, 0xCFF4FF, 0.25, 0.5);
  // The big cone on its pole at the back.
  line3(p, {0.7, 0.3, 20}, {0.7, 0.3, 30}, CHROME, 1.6);
  // coneSign puts the tip 2 * 1.05 = 2.1 units below its point, so height 32 brings it to 29.9,
  // right at the pole's end.
  coneSign(p, at(0.7, 0.3, 32), 1.05);
}

// ---- Hot dog ----------------------------------------------------------------------

void hotdogSign(Painter& p, Point c, double k) {
  p.newPath();
  p.roundRect(c.x - 10 * k, c.y - 6 * k, 20 * k, 7 * k, 3.5 * k);
  p.fillLinear({0, c.y - 6 * k}, {0, c.y + k}, {{0, 0xF6D28A}, {1, 0xD9A04A}}, true);
  p.stroke(0x8A6A30, 0.7);
  p.newPath();
  p.roundRect(c.x - 12 * k, c.y - 4.8 * k, 24 * k, 4.2 * k, 2.1 * k);
  p.fillLinear({0, c.y - 4.8 * k}, {0, c.y - 0.6 * k}, {{0, 0xE0704A}, {1, 0xA8402A}}, true);
  p.stroke(0x6A2A1A, 0.6);
  p.newPath();
  p.moveTo(c.x - 8 * k, c.y - 3 * k);
  // Four waves of 4 * k run from -8 * k to 8 * k, with control points 1.6 * k above and below the
  // middle line. Starting where the last one ended keeps the sauce one stroke.
  for (int i = 0; i < 4; ++i) {
    double x = c.x - 8 * k + i * 4 * k;
    p.curveTo(x + 1 * k, c.y - 4.6 * k, x + 3 * k, c.y - 1.4 * k, x + 4 * k, c.y - 3 * k);
  }
  p.stroke(FLOWER_YELLOW, 1.1 * k);
}

void hotdogArt(Painter& p, int level) {
  if (level == 0) return;
  constexpr Color CART = 0xFFE08A, RED = 0xD63A34;
  floorShadow(p, 0.5, 0.55, 0.42, 0.25);
  box(p, 0.18, 0.28, 0.82, 0.74, 5, 16, CART);
  face(p, {{0.18, 0.74, 5}, {0.82, 0.74, 5}, {0.82, 0.74, 9}, {0.18, 0.74, 9}}, RED, 1, 0.5);
  face(p, {{0.18, 0.28, 5}, {0.18, 0.74, 5}, {0.18, 0.74, 9}, {0.18, 0.28, 9}}, shade(RED, 0.1), 1, 0.5);
  wheels(p, 0.3, 0.7, 0.74);
  // The grill with sausages, buns and the sauce bottles.
  box(p, 0.24, 0.34, 0.6, 0.68, 16, 17, 0x4A4B52);
  for (int i = 0; i < 4; ++i) {
    double v = 0.39 + i * 0.075;
    line3(p, {0.28, v, 17.6}, {0.56, v, 17.6}, 0xB8503A, 2.2);
    line3(p, {0.3, v - 0.01, 18.2}, {0.5, v - 0.01, 18.2}, 0xE0805A, 0.6);
  }
  for (auto [v, c] : std::initializer_list<std::pair<double, Color>>{{0.4, RED}, {0.6, FLOWER_YELLOW}}) {
    cylinder(p, 0.72, v, 0.04, 16, 22, c);
    line3(p, {0.72, v, 22}, {0.72, v, 24}, c, 0.8);
  }
  // From height 16 the pole carries the canopy at 36, and the knob on top ends at about 45. The
  // sign at 48 reaches down 1 unit and so clears it; a longer pole needs the sign raised too.
  parasol(p, {0.82, 0.28, 16}, 20, 0.55, RED, FLOWER_YELLOW);
  // The sausage sign over the parasol.
  hotdogSign(p, at(0.82, 0.28, 48), 1.0);
  (void)level;
}

// ---- Taco -------------------------------------------------------------------------

void tacoSign(Painter& p, Point c, double k) {
  p.newPath();
  p.moveTo(c.x - 10 * k, c.y);
  // With both control points 13 * k up, the curve peaks at three quarters of that, 9.75 * k.
  // Fillings centred up to 11 * k high therefore show above the shell.
  p.curveTo(c.x - 10 * k, c.y - 13 * k, c.x + 10 * k, c.y - 13 * k, c.x + 10 * k, c.y);
  p.closePath();
  p.fillRadial({c.x - 2 * k, c.y - 7 * k}, 12 * k, {{0, 0xFFDC7A}, {1, 0xE0A83A}}, true);
  p.stroke(0x9A6A20, 0.8);
  const std::array<std::array<double, 3>, 6> fill = {{{-6.5, -8, 0}, {-3, -10.5, 1}, {0.5, -11, 2}, {4, -10, 0}, {6.8, -7.5, 1}, {-1.5, -9, 2}}};
  const Color cs[] = {0x5AB83A, FLOWER_RED, 0xFFF3DC};
  for (const auto& f : fill) {
    p.newPath();
    p.circle(c.x + f[0] * k, c.y + f[1] * k, 2 * k);
    p.fill(cs[static_cast<int>(f[2])], 1, true);
    p.stroke(outlineOf(cs[static_cast<int>(f[2])]), 0.4);
  }
  // The arch is stroked again, without its base line, over the fillings, so they look tucked in
  // behind the shell's edge.
  p.newPath();
  p.moveTo(c.x - 10 * k, c.y);
  p.curveTo(c.x - 10 * k, c.y - 13 * k, c.x + 10 * k, c.y - 13 * k, c.x + 10 * k, c.y);
  p.stroke(0xE0A83A, 1.6 * k);
}

// A wide straw hat of a roof over the stall.
void sombrero(Painter& p, P3 c, double r) {
  Point q = at(c);
  const double rx = ISO_RX * r, ry = ISO_RY * r;
  constexpr Color STRAW = 0xE8C46A;
  // The brim, turned up a little at its edge.
  p.newPath();
  p.ellipse(q.x, q.y + 1.5, rx + 1, ry + 1);
  p.fill(shade(STRAW, -0.3), 1);
  p.newPath();
  p.ellipse(q.x, q.y, rx, ry);
  p.fillRadial({q.x - rx * 0.3, q.y - ry * 0.4}, rx * 1.2, {{0, topFace(STRAW)}, {1, shade(STRAW, -0.1)}}, true);
  p.stroke(outlineOf(STRAW), 0.8);
  p.newPath();
  p.ellipse(q.x, q.y, rx * 0.88, ry * 0.88);
  p.stroke(shade(STRAW, -0.15), 0.6);
  // A zigzag band on the brim.
  p.newPath();
  // Even steps use radius 0.78 and odd ones 0.7, which makes 12 teeth. Step 24 lands on step 0, so
  // the band closes without closePath.
  for (int i = 0; i <= 24; ++i) {
    double a = i * 2 * PI / 24, k = i % 2 ? 0.7 : 0.78;
    Point z{q.x + std::cos(a) * rx * k, q.y + std::sin(a) * ry * k};
    if (i == 0)
      p.moveTo(z.x, z.y);
    else
      p.lineTo(z.x, z.y);
  }
  p.stroke(0xD63A34, 1.1);
  // The crown.
  const double cr = rx * 0.36;
  p.newPath();
  // The crown's width follows r, but its height is a fixed 16 units. The last curve sags below the
  // brim's centre, which makes the crown's base look round.
  p.moveTo(q.x - cr, q.y);
  p.curveTo(q.x - cr, q.y - 14, q.x - cr * 0.5, q.y - 16, q.x, q.y - 16);
  p.curveTo(q.x + cr * 0.5, q.y - 16, q.x + cr, q.y - 14, q.x + cr, q.y);
  p.curveTo(q.x + cr * 0.6, q.y + ry * 0.35, q.x - cr * 0.6, q.y + ry * 0.35, q.x - cr, q.y);
  p.closePath();
  p.fillRadial({q.x - cr * 0.4, q.y - 10}, cr * 1.8, {{0, topFace(STRAW)}, {0.7, STRAW}, {1, rightFace(STRAW)}}, true);
  p.stroke(outlineOf(STRAW), 0.8);
  p.newPath();
  p.moveTo(q.x - cr * 0.98, q.y - 4);
  p.curveTo(q.x - cr * 0.5, q.y - 1.5, q.x + cr * 0.5, q.y - 1.5, q.x + cr * 0.98, q.y - 4);
  p.stroke(0x3E9B3E, 2.2);
}

void chili(Painter& p, Point top) {
  p.newPath();
  p.moveTo(top.x, top.y);
  p.curveTo(top.x + 1.6, top.y + 2, top.x + 1.2, top.y + 5, top.x - 0.4, top.y + 7);
  p.curveTo(top.x + 0.2, top.y + 4.5, top.x - 1.2, top.y + 2, top.x, top.y);
  p.fill(0xD63A34, 1, true);
  p.stroke(0x7A1A14, 0.4);
}

void tacoArt(Painter& p, int level) {
  if (level == 0) return;
  constexpr Color ADOBE = 0xE89A5A, TILE_G = 0x3E9B3E;
  floorShadow(p, 0.5, 0.55, 0.45, 0.25);
  // The stall: a back table, room for the cook, an adobe counter with
  // painted tiles at the front, four posts.
  box(p, 0.62, 0.2, 0.8, 0.5, 0, 10, 0x9A6A3A);
  cylinder(p, 0.71, 0.3, 0.05, 10, 13, 0xC8CDD3);
  box(p, 0.2, 0.52, 0.8, 0.78, 0, 13, ADOBE);
  box(p, 0.2, 0.22, 0.3, 0.52, 0, 13, ADOBE);
  for (int i = 0; i < 5; ++i) {
    // The tiles lie 0.001 cells in front of the counter's side at v = 0.78. The last one ends at u
    // = 0.78, short of the corner at 0.8.
    double u = 0.26 + i * 0.11;
    face(p, {{u, 0.781, 4}, {u + 0.08, 0.781, 4}, {u + 0.08, 0.781, 9}, {u, 0.781, 9}}, i % 2 ? TILE_G : 0xF2D25A, 1, 0.4);
  }
  for (int i = 0; i < 4; ++i) {
    double v = 0.28 + i * 0.12;
    face(p, {{0.199, v, 4}, {0.199, v + 0.08, 4}, {0.199, v + 0.08, 9}, {0.199, v, 9}}, i % 2 ? 0xF2D25A : TILE_G, 1, 0.4);
  }
  box(p, 0.17, 0.5, 0.83, 0.81, 13, 14.5, 0x9A6A3A);
  box(p, 0.17, 0.19, 0.33, 0.5, 13, 14.5, 0x9A6A3A);
  // Tacos on the counter.
  for (double u : {0.35, 0.55}) {
    Point c = at(u, 0.62, 14.5);
    p.newPath();
    p.moveTo(c.x - 3.5, c.y);
    p.curveTo(c.x - 3.5, c.y - 4.5, c.x + 3.5, c.y - 4.5, c.x + 3.5, c.y);
    p.closePath();
    p.fill(0xF2C25A, 1, true);
    p.stroke(0x9A6A20, 0.5);
    p.newPath();
    p.circle(c.x - 1, c.y - 3, 1);
    p.circle(c.x + 1.2, c.y - 3.2, 0.9);
    p.fill(0x5AB83A);
  }
  // These points leave z at its default, since the line sets its own heights. The hat follows, so
  // its brim covers the posts' upper ends.
  for (P3 post : {P3{0.22, 0.24}, P3{0.78, 0.24}, P3{0.22, 0.76}, P3{0.78, 0.76}})
    line3(p, {post.u, post.v, 14.5}, {post.u, post.v, 30}, 0x7A4A2A, 1.4);
  sombrero(p, {0.5, 0.5, 30}, 0.62);
  // Chili strings hanging from the brim.
  for (double dx : {-14.0, 14.0}) {
    Point b = at(0.5, 0.5, 30);
    // Pods start 4 units apart and are 7 long, so they overlap into a string. At 14 units to the
    // side the brim's edge is about 7.9 below the hat's centre, so a start at 7 lies just inside
    // it.
    for (int i = 0; i < 3; ++i) chili(p, {b.x + dx + i * 0.6, b.y + 7 + i * 4});
  }
  // The hat's crown ends at 30 + 16 = 46, so the sign's base at 48 stands 2 units above it.
  tacoSign(p, at(0.5, 0.5, 48), 1.0);
  (void)level;
}

// ---- Gift shop ---------------------------------------------------------------------

constexpr Color LILAC = 0xD9CCF2;
constexpr Color PURPLE = 0x8E6BD0;

void giftBox(Painter& p, P3 c, double s, Color box_, Color ribbon) {
  // s is a width in cells, and 26 units per cell give the height: 0.36 makes a box 9.36 units
  // high. The underscore in box_ keeps the parameter from hiding the function called here.
  box(p, c.u - s / 2, c.v - s / 2, c.u + s / 2, c.v + s / 2, c.z, c.z + s * 26, box_, true, 0.6);
  line3(p, {c.u - s / 2, c.v, c.z}, {c.u - s / 2, c.v, c.z + s * 26}, ribbon, 1.4);
  line3(p, {c.u, c.v + s / 2, c.z}, {c.u, c.v + s / 2, c.z + s * 26}, ribbon, 1.4);
  line3(p, {c.u - s / 2, c.v, c.z + s * 26}, {c.u + s / 2, c.v, c.z + s * 26}, ribbon, 1.4);
  line3(p, {c.u, c.v - s / 2, c.z + s * 26}, {c.u, c.v + s / 2, c.z + s * 26}, ribbon, 1.4);
  Point b = at(c.u, c.v, c.z + s * 26);
  for (double dx : {-1.0, 1.0}) {
    p.newPath();
    p.ellipse(b.x + dx * s * 9, b.y - s * 4, s * 9, s * 5);
    p.fill(ribbon, 1, true);
    p.stroke(shade(ribbon, -0.4), 0.5);
  }
}

void tshirt(Painter& p, Point c, Color col) {
  p.newPath();
  p.polygon({{c.x - 2, c.y - 4}, {c.x - 4, c.y - 2.8}, {c.x - 3, c.y - 1.2}, {c.x - 2, c.y - 1.8}, {c.x - 2, c.y + 3},
             {c.x + 2, c.y + 3}, {c.x + 2, c.y - 1.8}, {c.x + 3, c.y - 1.2}, {c.x + 4, c.y - 2.8}, {c.x + 2, c.y - 4}});
  p.fill(col, 1, true);
  p.stroke(outlineOf(col), 0.4);
}

void giftshopArt(Painter& p, int level) {
  if (level == 0) return;
  floorShadow(p, 0.5, 0.55, 0.45, 0.25);
  // A little hut: back panel with shelves, a counter at the front.
  box(p, 0.72, 0.15, 0.86, 0.85, 0, 28, LILAC);
  box(p, 0.15, 0.15, 0.72, 0.28, 0, 28, shade(LILAC, -0.05));
  // Shelves of souvenirs on the back panel.
  for (double z : {12.0, 19.0}) box(p, 0.6, 0.28, 0.72, 0.85, z, z + 1, 0xB98A4E);
  const Color cs[] = {SEA, FLOWER_PINK, FLOWER_YELLOW, GOOD, CORAL};
  // Goods stand at 13 and 20, the tops of the two shelves. The upper row's colour is two places
  // further on, wrapped at the 5 entries of cs: i = 3 takes entry 0. The modulus has to follow the
  // array's length.
  for (int i = 0; i < 4; ++i) {
    Point q = at(0.66, 0.38 + i * 0.13, 13);
    p.newPath();
    p.circle(q.x, q.y - 2.2, 2.2);
    p.fillRadial({q.x - 0.8, q.y - 3}, 2.6, {{0, 0xFFFFFF}, {1, cs[i]}}, true);
    p.stroke(outlineOf(cs[i]), 0.4);
    Point r = at(0.66, 0.4 + i * 0.13, 20);
    p.newPath();
    p.rect(r.x - 1.6, r.y - 4, 3.2, 4);
    p.fill(cs[(i + 2) % 5], 1, true);
    p.stroke(outlineOf(cs[(i + 2) % 5]), 0.4);
  }
  for (int i = 0; i < 3; ++i) tshirt(p, at(0.3 + i * 0.15, 0.29, 22), cs[i + 1]);
  // The counter with postcards and a straw hat.
  box(p, 0.15, 0.55, 0.6, 0.85, 0, 12, PURPLE);
  for (int i = 0; i < 4; ++i) {
    double u = 0.2 + i * 0.1;
    face(p, {{u, 0.851, 3}, {u + 0.07, 0.851, 3}, {u + 0.07, 0.851, 9}, {u, 0.851, 9}}, WHITE, 1, 0.4);
  }
  box(p, 0.13, 0.53, 0.62, 0.87, 12, 13.5, WHITE);
  Point h = at(0.28, 0.7, 13.5);
  p.newPath();
  p.ellipse(h.x, h.y, 5, 2.2);
  p.fill(0xE8C46A, 1, true);
  p.stroke(0x9A7A30, 0.5);
  p.newPath();
  p.ellipse(h.x, h.y - 1.4, 2.6, 1.8);
  p.fill(0xE8C46A, 1, true);
  p.stroke(0x9A7A30, 0.5);
  // A striped roof and the gift-box sign on it.
  face(p, {{0.08, 0.08, 28}, {0.92, 0.08, 28}, {0.92, 0.92, 28}, {0.08, 0.92, 28}}, shade(LILAC, 0.1), 1, 0.7);
  box(p, 0.08, 0.08, 0.92, 0.92, 26, 28, PURPLE);
  // Eight strips of 0.105 fill the roof's side exactly, from 0.08 to 0.92. At the near corner
  // strip 0 of one side meets strip 7 of the other, so the colours go on alternating round it.
  for (int i = 0; i < 8; ++i) {
    double a = 0.08 + i * 0.105;
    Color c = i % 2 ? WHITE : PURPLE;
    face(p, {{a, 0.92, 22}, {a + 0.105, 0.92, 22}, {a + 0.105, 0.92, 26}, {a, 0.92, 26}}, c, 1, 0.4);
    face(p, {{0.08, a, 22}, {0.08, a + 0.105, 22}, {0.08, a + 0.105, 26}, {0.08, a, 26}}, c, 1, 0.4);
  }
  giftBox(p, {0.5, 0.5, 28}, 0.36, PURPLE, GOLD);
  (void)level;
}

}  // namespace

void registerStands() {
  // Held by reference, so the assignments reach the shared table and not a copy. Just the art
  // painter is set; whatever else an entry holds is left as it was.
  auto& t = boothPainters();
  t["Icecream"].art = icecreamArt;
  t["Hotdog"].art = hotdogArt;
  t["Taco"].art = tacoArt;
  t["Giftshop"].art = giftshopArt;
}

}  // namespace pq::art::smallbooth

/*
 * Paints the title screen's artwork: the still seaside scene, the moving pieces laid over it
 * (surf, palm crowns, clouds, gull, glint, flag), the lettering and ribbon, and small icons and a
 * postcard. Everything is vector drawing on the Painter in painter's order, so whatever comes
 * later covers what came before, and the order of the calls is the only depth there is. Buildings
 * and the island go through one isometric projection with boxes, flats, hipped roofs and windows
 * built on it. The scene draws only the palm trunks; their crown points sit in a shared table, so
 * that crowns can be drawn there separately. The surf repeats the beach's outline, so those two
 * must change together.
 */
#include "art/title_art.h"

#include <cmath>
#include <vector>

#include "art/art_util.h"
#include "art/ui_art.h"
#include "platform/text.h"
#include "platform/tween.h"

namespace pq::art {

namespace {

// ---- Small isometric blocks at half the map's cell size ----------------------

constexpr double HW = 12, HH = 6;

// A grid of diamond cells 24 wide and 12 high on screen. Rows run down to the left and columns
// down to the right, so larger r and c are nearer the viewer.
struct Iso {
  double ox, oy;  // screen point of cell (0, 0)'s top corner
  // Height h moves a point straight up the screen. With the island's origin (520, 226), cell (8,
  // 9) lands at x = 520 + (9 - 8) * 12 = 532 and y = 226 + 17 * 6 = 328.
  Point at(double r, double c, double h = 0) const { return {ox + (c - r) * HW, oy + (r + c) * HH - h}; }
};

// Corners must be given in order around the outline, or the polygon crosses itself.
void quad(Painter& p, Point a, Point b, Point c, Point d) { p.polygon({a, b, c, d}); }

// A box on cells [r0, r1) x [c0, c1), h tall; three tones, outlined.
void isoBox(Painter& p, const Iso& g, double r0, double c0, double r1, double c1, double h, Color base,
            double z = 0) {
  // T, R, B and L are the back, right, front and left corners of the floor at height z. The two
  // back walls are never drawn, because the front walls and the top hide them; T serves only the
  // top face. The walls come before the top so that its outline finishes the upper edges.
  Point T = g.at(r0, c0, z), R = g.at(r0, c1, z), B = g.at(r1, c1, z), L = g.at(r1, c0, z);
  auto up = [h](Point q) { return Point{q.x, q.y - h}; };
  Color edge = outlineOf(base);
  quad(p, L, B, up(B), up(L));
  p.fill(leftFace(base), 1, true);
  p.stroke(edge, 0.8);
  quad(p, B, R, up(R), up(B));
  p.fill(rightFace(base), 1, true);
  p.stroke(edge, 0.8);
  quad(p, up(T), up(R), up(B), up(L));
  p.fill(topFace(base), 1, true);
  p.stroke(edge, 0.8);
}

// A flat diamond (tiles, grass, water) on cells [r0, r1) x [c0, c1).
void isoFlat(Painter& p, const Iso& g, double r0, double c0, double r1, double c1, Color fill, double z = 0,
             bool outline = false) {
  // z lifts the whole diamond without giving it sides. Tiles laid next to each other share their
  // edges, and the outline is what separates them.
  quad(p, g.at(r0, c0, z), g.at(r0, c1, z), g.at(r1, c1, z), g.at(r1, c0, z));
  if (outline) {
    p.fill(fill, 1, true);
    p.stroke(outlineOf(fill), 0.7);
  } else {
    p.fill(fill);
  }
}

// A hipped roof over [r0, r1) x [c0, c1) starting at height h: the eaves stick
// out by o cells, the ridge rises rh.
void isoRoof(Painter& p, const Iso& g, double r0, double c0, double r1, double c1, double h, double rh, double o,
             Color base) {
  double R0 = r0 - o, C0 = c0 - o, R1 = r1 + o, C1 = c1 + o;
  // The ridge is inset from the eaves by half the shorter side, which gives the slopes equal runs.
  // The lodge's roof spans 2.1 by 3.1 cells with its eaves, so k = 1.05 and a ridge one cell long
  // remains. On a square plan, such as the cottage's 2.5 by 2.5, the ridge shrinks to a point and
  // each slope becomes a triangle.
  double k = std::min(R1 - R0, C1 - C0) / 2;
  double tr0 = R0 + k, tr1 = R1 - k, tc0 = C0 + k, tc1 = C1 - k;
  Point L = g.at(R1, C0, h), B = g.at(R1, C1, h), Rr = g.at(R0, C1, h);
  Point Lt = g.at(tr1, tc0, h + rh), Bt = g.at(tr1, tc1, h + rh), Rt = g.at(tr0, tc1, h + rh),
        Tt = g.at(tr0, tc0, h + rh);
  Color edge = outlineOf(base);
  // The two hidden back slopes peek out behind a ridge: draw them first.
  Point T = g.at(R0, C0, h);
  // The front slopes must follow the back ones, since they overlap them on screen. The fixed
  // shades make the right front slope the darkest, in keeping with the right walls of the boxes.
  quad(p, T, Rr, Rt, Tt);
  p.fill(shade(base, 0.22), 1, true);
  p.stroke(edge, 0.8);
  quad(p, T, L, Lt, Tt);
  p.fill(shade(base, 0.08), 1, true);
  p.stroke(edge, 0.8);
  quad(p, L, B, Bt, Lt);
  p.fill(shade(base, 0.05), 1, true);
  p.stroke(edge, 0.8);
  quad(p, B, Rr, Rt, Bt);
  p.fill(shade(base, -0.22), 1, true);
  p.stroke(edge, 0.8);
  // Thatch or tile lines on the front slopes.
  for (int i = 1; i < 4; ++i) {
    // Each line joins points the same fraction up the left, front and right hips, at 1/4, 2/4 and
    // 3/4 of the slope, so it bends round the front corner without a break.
    double t = i / 4.0;
    p.newPath();
    p.moveTo(L.x + (Lt.x - L.x) * t, L.y + (Lt.y - L.y) * t);
    p.lineTo(B.x + (Bt.x - B.x) * t, B.y + (Bt.y - B.y) * t);
    p.lineTo(Rr.x + (Rt.x - Rr.x) * t, Rr.y + (Rt.y - Rr.y) * t);
    p.stroke(shade(base, -0.3), 0.6, 0.6);
  }
}

// Windows on a front face: n windows between the face's ends at height y0.
void windowsLeft(Painter& p, const Iso& g, double r, double c0, double c1, double y0, double wh, int n,
                 Color glass) {
  // The left face runs along row r from column c0 to c1.
  for (int i = 0; i < n; ++i) {
    // The wall is split into n equal slots and each window fills the middle 40 percent of its
    // slot. For the cottage, columns 5 to 7 with n = 2 give windows at 5.3 to 5.7 and 6.3 to 6.7.
    // Pass the box's r1 as r, or the windows float off the wall.
    double a = c0 + (c1 - c0) * (i + 0.3) / n, b = c0 + (c1 - c0) * (i + 0.7) / n;
    Point p0 = g.at(r, a, y0), p1 = g.at(r, b, y0);
    quad(p, p0, p1, {p1.x, p1.y - wh}, {p0.x, p0.y - wh});
    p.fill(glass, 1, true);
    p.stroke(0x6A5A4A, 0.6);
  }
}

// The counterpart for the right wall: it runs along column c, which must be the box's c1, from row
// r0 to r1. The glass is darkened to go with the shaded side.
void windowsRight(Painter& p, const Iso& g, double c, double r0, double r1, double y0, double wh, int n,
                  Color glass) {
  for (int i = 0; i < n; ++i) {
    double a = r0 + (r1 - r0) * (i + 0.3) / n, b = r0 + (r1 - r0) * (i + 0.7) / n;
    Point p0 = g.at(a, c, y0), p1 = g.at(b, c, y0);
    quad(p, p0, p1, {p1.x, p1.y - wh}, {p0.x, p0.y - wh});
    p.fill(shade(glass, -0.15), 1, true);
    p.stroke(0x6A5A4A, 0.6);
  }
}

// The foot of the pole stands at (x, y) and s scales the umbrella around it. The pole reaches up
// to 17 * s and the canopy is painted afterwards, covering its upper end.
void umbrella(Painter& p, double x, double y, Color c, double s = 1) {
  softShadow(p, x + 4 * s, y + 1, 10 * s, 3.5 * s, 0.25);
  p.rect(x - 0.7 * s, y - 17 * s, 1.4 * s, 17 * s);
  p.fill(0xEDE6D6);
  p.newPath();
  p.moveTo(x - 12 * s, y - 13 * s);
  p.quadTo(x, y - 24 * s, x + 12 * s, y - 13 * s);
  p.quadTo(x + 6 * s, y - 15 * s, x, y - 13 * s);
  p.quadTo(x - 6 * s, y - 15 * s, x - 12 * s, y - 13 * s);
  p.closePath();
  p.fill(c, 1, true);
  p.stroke(outlineOf(c), 0.7);
  p.newPath();
  p.moveTo(x - 6 * s, y - 17.5 * s);
  p.quadTo(x - 3 * s, y - 16 * s, x, y - 13 * s);
  p.moveTo(x + 6 * s, y - 17.5 * s);
  p.quadTo(x + 3 * s, y - 16 * s, x, y - 13 * s);
  p.stroke(0xFFFFFF, 0.8, 0.7);
}

// A palm trunk from its foot up to the crown point, bending sideways.
void palmTrunk(Painter& p, Point foot, Point top, double width) {
  // The bend grows with the sideways distance between foot and top, so a top straight above the
  // foot gives a straight trunk. c1 and c2 are the control points of the centre line; both edges
  // reuse them with a sideways offset that shrinks from 0.5 to 0.22 of the width.
  double bend = (top.x - foot.x) * 0.35;
  Point c1{foot.x + bend * 0.2, foot.y + (top.y - foot.y) * 0.4};
  Point c2{top.x - bend * 0.4, top.y + (foot.y - top.y) * 0.3};
  p.newPath();
  p.moveTo(foot.x - width / 2, foot.y);
  p.curveTo(c1.x - width * 0.45, c1.y, c2.x - width * 0.3, c2.y, top.x - width * 0.22, top.y);
  p.lineTo(top.x + width * 0.22, top.y);
  p.curveTo(c2.x + width * 0.3, c2.y, c1.x + width * 0.45, c1.y, foot.x + width / 2, foot.y);
  p.closePath();
  p.fillLinear({foot.x - width, 0}, {foot.x + width, 0}, {{0, shade(TRUNK, 0.18)}, {1, shade(TRUNK, -0.25)}}, true);
  p.stroke(outlineOf(TRUNK), 1);
  // Rings.
  for (int i = 1; i < 14; ++i) {
    double t = i / 14.0;
    double mt = 1 - t;
    // The rings need points on the curve itself, so the cubic Bezier of the centre line is
    // evaluated here. It must use the same control points as the outline above. The half width w
    // narrows from 0.5 to 0.22 of the width in step with the edges; halfway up it is 0.36.
    auto bez = [&](double a, double b, double c, double d) {
      return mt * mt * mt * a + 3 * mt * mt * t * b + 3 * mt * t * t * c + t * t * t * d;
    };
    double cx = bez(foot.x, c1.x, c2.x, top.x), cy = bez(foot.y, c1.y, c2.y, top.y);
    double w = width * (0.5 - 0.28 * t);
    p.newPath();
    p.moveTo(cx - w, cy);
    p.quadTo(cx, cy + 2.2, cx + w, cy - 0.5);
    p.stroke(shade(TRUNK, -0.35), 0.9, 0.8);
  }
}

}  // namespace

// ---- The scene ---------------------------------------------------------------

namespace {

// The position is the crown point, where the trunk ends. The order matters: drawTitleScene pairs
// each entry by index with a foot in its own list, so a palm added, removed or moved here needs
// the same change there.
const PalmSpot kPalms[] = {
    {58, 196, 1.25, false},  // tall palm at the left edge
    {600, 232, 1.05, true},  // right edge
    {448, 262, 0.55, false}, // on the island
    {560, 292, 0.5, true},
    {150, 292, 0.6, true},   // on the beach by the pier
};

}  // namespace

// Hands out the static table itself and writes its length to count. The caller must not free it.
const PalmSpot* titlePalms(int& count) {
  count = static_cast<int>(sizeof(kPalms) / sizeof(kPalms[0]));
  return kPalms;
}

// Paints from the far distance to the foreground on a 640 by 480 stage. Neighbouring layers
// overlap on purpose: the sky reaches down to 200 although the sea starts at 186, and the sea
// reaches 386, where the beach already covers it, so no gap shows between them.
void drawTitleScene(Painter& p) {
  // Sky.
  p.rect(0, 0, 640, 200);
  p.fillLinear({0, 0}, {0, 190}, {{0, 0x4FB8E8}, {0.6, 0x8ED6F2}, {1, 0xD4F1F8}});
  // Sun with its glow.
  p.circle(96, 74, 110);
  p.fillRadial({96, 74}, 110, {{0, 0xFFF6C8, 0.85}, {0.35, 0xFFF0B0, 0.35}, {1, 0xFFF0B0, 0}});
  p.circle(96, 74, 30);
  p.fillRadial({88, 66}, 36, {{0, 0xFFFBE0}, {0.7, 0xFFE27A}, {1, 0xFFD24F}});

  // Distant islands on the horizon.
  const double horizon = 186;
  p.newPath();
  p.moveTo(-10, horizon);
  p.curveTo(20, 160, 70, 150, 110, 168);
  p.curveTo(135, 176, 160, 178, 190, horizon);
  p.closePath();
  p.fill(0x78B9A6);
  p.newPath();
  p.moveTo(470, horizon);
  p.curveTo(500, 170, 530, 166, 556, 176);
  p.curveTo(575, 170, 600, 172, 620, horizon);
  p.closePath();
  p.fill(0x86C2B0);

  // Sea.
  p.rect(0, horizon, 640, 200);
  p.fillLinear({0, horizon}, {0, 360}, {{0, 0x2A9BC8}, {0.45, SEA}, {1, SHALLOW}});
  // Long light streaks on the water.
  for (int i = 0; i < 16; ++i) {
    double y = horizon + 6 + i * 8.5;
    double x = hash01(i, 3) * 560;
    double w = 30 + hash01(i, 7) * 70;
    p.roundRect(x, y, w, 1.6, 0.8);
    p.fill(0xFFFFFF, 0.18 + 0.1 * hash01(i, 11));
  }
  // The sun's path on the sea.
  for (int i = 0; i < 8; ++i) {
    // The streaks are centred near the sun's x of 96, widen from 14 to 49 and fade from 0.45 to
    // 0.17 towards the viewer. Odd ones shift by 6 to make the reflection look broken.
    double y = horizon + 4 + i * 7;
    double w = 14 + i * 5;
    p.roundRect(96 - w / 2 + (i % 2) * 6, y, w, 2, 1);
    p.fill(0xFFF6C8, 0.45 - i * 0.04);
  }

  // A sailboat far out.
  p.save();
  p.translate(262, 204);
  p.polygon({{-12, 0}, {12, 0}, {8, 5}, {-8, 5}});
  p.fill(0xFAFAF5, 1, true);
  p.stroke(0x5A6A7A, 0.7);
  p.polygon({{0, -1}, {0, -24}, {11, -2}});
  p.fill(0xFFFFFF, 1, true);
  p.stroke(0x8A9AAA, 0.6);
  p.polygon({{-1.5, -1}, {-1.5, -19}, {-10, -2}});
  p.fill(CORAL, 1, true);
  p.stroke(outlineOf(CORAL), 0.6);
  p.restore();

  // The resort island on the right, in the map's isometric angle.
  Iso g{520, 226};
  // Its sand edge, then the sand on top.
  {
    // The island is 8 rows by 9 columns, and e is the height of its sand edge. The edge and the
    // water ring go down before the top surface, which then covers whatever reaches under it.
    Point T = g.at(0, 0), R = g.at(0, 9), B = g.at(8, 9), L = g.at(8, 0);
    double e = 7;
    quad(p, L, B, {B.x, B.y + e}, {L.x, L.y + e});
    p.fill(WET_SAND, 1, true);
    p.stroke(outlineOf(WET_SAND), 0.8);
    quad(p, B, R, {R.x, R.y + e}, {B.x, B.y + e});
    p.fill(shade(WET_SAND, -0.15), 1, true);
    p.stroke(outlineOf(WET_SAND), 0.8);
    // Shallow water ring around the island.
    p.newPath();
    p.moveTo(L.x - 14, L.y + 6);
    p.lineTo(B.x, B.y + 16);
    p.lineTo(R.x + 14, R.y + 6);
    p.stroke(SHALLOW, 5, 0.7);
    quad(p, T, R, B, L);
    p.fill(SAND, 1, true);
    p.stroke(outlineOf(SAND), 0.8);
    for (int i = 0; i < 40; ++i) {
      double r = hash01(i, 1) * 8, c = hash01(i, 2) * 9;
      Point s = g.at(r, c);
      p.circle(s.x, s.y, 0.7);
      p.fill(WET_SAND);
    }
  }
  // Grass beds.
  isoFlat(p, g, 0.5, 0.5, 3, 3.5, GRASS, 0, true);
  isoFlat(p, g, 5.5, 6.5, 7.5, 8.5, GRASS, 0, true);
  for (int i = 0; i < 18; ++i) {
    Point s = g.at(0.8 + hash01(i, 5) * 2, 0.8 + hash01(i, 6) * 2.5);
    grassTuft(p, s.x, s.y, 3, DARK_GRASS, 3);
  }
  // Paths of terracotta tiles.
  for (int r = 3; r < 8; ++r) isoFlat(p, g, r, 4, r + 1, 5, TERRACOTTA, 0, true);
  // Column 4 is left out because the loop above has already laid the crossing tile (4, 4).
  for (int c = 0; c < 9; ++c)
    if (c != 4) isoFlat(p, g, 4, c, 5, c + 1, TERRACOTTA, 0, true);
  // The pool with its deck.
  isoFlat(p, g, 5, 0.5, 7.8, 3.8, WOOD_DECK, 0, true);
  // The white rim is inset 0.4 cells from the deck and the water another 0.2, so each smaller
  // diamond leaves a border of the one below it.
  isoFlat(p, g, 5.4, 0.9, 7.4, 3.4, 0xF5F5F0, 0, true);
  isoFlat(p, g, 5.6, 1.1, 7.2, 3.2, 0x45C3E8);
  {
    Point a = g.at(5.9, 1.5), b = g.at(6.8, 2.8);
    p.newPath();
    p.moveTo(a.x, a.y);
    p.quadTo((a.x + b.x) / 2, a.y + 3, b.x, b.y);
    p.stroke(0xFFFFFF, 1, 0.6);
  }
  // The cottage (thatch) at the back.
  isoBox(p, g, 1, 5, 3, 7, 14, CREAM);
  // Wall and roof calls repeat the box's numbers: windows on row 3 and column 7, its front edges,
  // and a roof starting at 14, its height. Moving or resizing a building means changing all of its
  // calls.
  windowsLeft(p, g, 3, 5, 7, 5, 5, 2, PASTEL_BLUE);
  windowsRight(p, g, 7, 1, 3, 5, 5, 1, PASTEL_BLUE);
  isoRoof(p, g, 1, 5, 3, 7, 14, 13, 0.25, THATCH);
  // The lodge: two floors, coral roof, a flag.
  isoBox(p, g, 0.5, 1.5, 2.2, 4.2, 26, WHITE);
  windowsLeft(p, g, 2.2, 1.5, 4.2, 4, 6, 3, PASTEL_BLUE);
  windowsLeft(p, g, 2.2, 1.5, 4.2, 15, 6, 3, PASTEL_BLUE);
  windowsRight(p, g, 4.2, 0.5, 2.2, 4, 6, 2, PASTEL_BLUE);
  windowsRight(p, g, 4.2, 0.5, 2.2, 15, 6, 2, PASTEL_BLUE);
  isoRoof(p, g, 0.5, 1.5, 2.2, 4.2, 26, 10, 0.2, CORAL);
  // A beach bar by the path with a teal awning.
  isoBox(p, g, 5.5, 5.2, 7, 6.5, 9, WOOD_DECK);
  isoRoof(p, g, 5.5, 5.2, 7, 6.5, 9, 7, 0.3, TEAL);
  // Umbrellas by the pool and on the beach.
  {
    Point u1 = g.at(7.6, 0.9), u2 = g.at(7.7, 3.6), u3 = g.at(2, 8.3);
    umbrella(p, u1.x, u1.y, CORAL, 0.7);
    umbrella(p, u2.x, u2.y, FLOWER_YELLOW, 0.7);
    umbrella(p, u3.x, u3.y, TEAL, 0.7);
  }

  // The pier on the left, into the sea.
  {
    const Color plank = 0xB7854F;
    for (int i = 0; i < 9; ++i) {
      // Each plank starts where the last one ended, 15 to the right and 7.5 up. That is the 2 to 1
      // slope of the isometric grid, so the pier lines up with the hut. The posts are drawn first
      // so that the planks cover their tops.
      double x0 = 30 + i * 15, y0 = 330 - i * 7.5;
      // Posts.
      p.rect(x0 + 1, y0 + 2, 2.2, 9);
      p.fill(shade(plank, -0.35));
      p.rect(x0 + 12, y0 - 4, 2.2, 9);
      p.fill(shade(plank, -0.35));
      quad(p, {x0, y0}, {x0 + 15, y0 - 7.5}, {x0 + 22, y0 - 4}, {x0 + 7, y0 + 3.5});
      p.fill(i % 2 ? plank : shade(plank, 0.08), 1, true);
      p.stroke(outlineOf(plank), 0.6);
    }
    // The hut at its end.
    Iso h{172, 246};
    isoBox(p, h, 0, 0, 1.6, 1.6, 12, WOOD_DECK);
    isoRoof(p, h, 0, 0, 1.6, 1.6, 12, 11, 0.3, THATCH);
  }

  // The beach in front.
  p.newPath();
  // This upper edge is repeated point for point in drawSurf; change both or the foam leaves the
  // waterline.
  p.moveTo(0, 318);
  p.curveTo(90, 304, 170, 330, 260, 338);
  p.curveTo(360, 346, 440, 338, 520, 352);
  p.curveTo(580, 362, 610, 356, 640, 350);
  p.lineTo(640, 480);
  p.lineTo(0, 480);
  p.closePath();
  p.fillLinear({0, 320}, {0, 480}, {{0, WET_SAND}, {0.08, SAND}, {1, shade(SAND, 0.1)}});
  for (int i = 0; i < 140; ++i) {
    double x = hash01(i, 21) * 640, y = 350 + hash01(i, 22) * 130;
    p.circle(x, y, 0.6 + hash01(i, 23) * 0.6);
    p.fill(hash01(i, 24) > 0.5 ? WET_SAND : 0xFFF0C8, 0.9);
  }
  // A starfish and shells.
  {
    drawStar(p, 212, 452, 8, 0xF08A5A);
    p.ellipse(420, 462, 5, 3.5);
    p.fill(0xFFE8E0, 1, true);
    p.stroke(0xC8A090, 0.7);
    p.ellipse(436, 456, 3.5, 2.5);
    p.fill(0xFFF4D6, 1, true);
    p.stroke(0xC8A890, 0.7);
  }
  // A beach towel and an umbrella in the front.
  {
    p.save();
    p.translate(520, 420);
    p.rotate(-14);
    p.roundRect(-26, -10, 52, 20, 3);
    p.fill(0xFFFFFF, 1, true);
    p.stroke(0xB0B0B0, 0.7);
    for (int i = 0; i < 4; ++i) {
      p.rect(-26 + i * 13, -10, 6.5, 20);
      p.fill(0x3FA6E0);
    }
    p.restore();
    // Drawn after the restore, so the umbrella stands upright in stage coordinates and does not
    // turn with the towel.
    umbrella(p, 560, 412, CORAL, 1.6);
  }

  // Palm trunks (the crowns sway on their own).
  int n = 0;
  const PalmSpot* palms = titlePalms(n);
  // One foot for each entry of kPalms, in the same order; the loop runs to the table's length, so
  // this list must not be shorter. The trunk ends exactly at the crown point, and its width and
  // shadow follow the palm's size.
  const Point feet[] = {{40, 480}, {622, 480}, {452, 302}, {556, 326}, {142, 332}};
  for (int i = 0; i < n; ++i) {
    Point foot = feet[i];
    softShadow(p, foot.x + 10 * palms[i].size, foot.y - 2, 16 * palms[i].size, 4 * palms[i].size, 0.25);
    palmTrunk(p, foot, {palms[i].x, palms[i].y}, 14 * palms[i].size);
  }
}

// The phase is in radians, and a step of 2 * pi is one full wash. The solid foam line moves up to
// 2.2 either way. The dashed line rests 6 higher and moves 1.6 times as far, so the gap between
// them opens and closes: at pi / 2 they start at 320.2 and 315.52.
void drawSurf(Painter& p, double phase) {
  // Foam along the beach curve, shifted by the phase.
  double dy = std::sin(phase) * 2.2;
  p.newPath();
  p.moveTo(0, 318 + dy);
  p.curveTo(90, 304 + dy, 170, 330 + dy, 260, 338 + dy);
  p.curveTo(360, 346 + dy, 440, 338 + dy, 520, 352 + dy);
  p.curveTo(580, 362 + dy, 610, 356 + dy, 640, 350 + dy);
  p.stroke(0xFFFFFF, 3.2, 0.85);
  p.newPath();
  p.moveTo(0, 312 + dy * 1.6);
  p.curveTo(90, 298 + dy * 1.6, 170, 324 + dy * 1.6, 260, 332 + dy * 1.6);
  p.curveTo(360, 340 + dy * 1.6, 440, 332 + dy * 1.6, 520, 346 + dy * 1.6);
  p.curveTo(580, 356 + dy * 1.6, 610, 350 + dy * 1.6, 640, 344 + dy * 1.6);
  p.setDash({10, 7, 3, 9});
  p.stroke(0xFFFFFF, 1.6, 0.55);
  // Clears the dash pattern so that later strokes on this painter come out solid.
  p.setDash({});
}

// The origin is the point where the trunk ends, so the caller translates to the palm's crown point
// first. A negative x scale mirrors the crown for flip. Back fronds, coconuts and front fronds are
// layered in that order, which tucks the nuts in between.
void drawPalmCrown(Painter& p, double size, bool flip) {
  p.save();
  p.scale(flip ? -size : size, size);
  struct F {
    double angle, len, sag;
    Color c;
  };
  const F back[] = {{-150, 52, 16, DARK_GRASS}, {-100, 40, 8, DARK_GRASS}, {-40, 50, 14, DARK_GRASS}};
  const F front[] = {{-175, 58, 26, PALM_LEAF}, {-125, 50, 14, PALM_LEAF}, {-70, 46, 10, 0x5CAE38},
                     {-10, 58, 24, PALM_LEAF},  {25, 48, 26, 0x5CAE38},    {160, 46, 26, 0x5CAE38}};
  auto draw = [&](const F& f) {
    // Angles are in degrees with y pointing down, so negative ones point up; sag then lowers the
    // tip. The frond {-10, 58, 24} ends at about (57.1, 13.9), below the crown's centre although
    // its angle points upwards.
    double a = f.angle * PI / 180;
    Point tip{std::cos(a) * f.len, std::sin(a) * f.len + f.sag};
    frond(p, {0, 0}, tip, f.sag * 0.45, 9, f.c);
  };
  for (const F& f : back) draw(f);
  // Coconuts.
  for (Point c : {Point{-3, 4}, Point{3, 5}, Point{0, 7.5}}) {
    p.circle(c.x, c.y, 3.2);
    fillRoundOutlined(p, 0x7A5A2A, c.x, c.y, 3.2, 0.7);
  }
  for (const F& f : front) draw(f);
  p.restore();
}

// Centred on the origin, with the height fixed at 0.32 of the width. The faint ellipse goes first
// so that it shows only below the cloud and at its edge.
void drawCloud(Painter& p, double w) {
  double h = w * 0.32;
  p.ellipse(4, h * 0.45, w * 0.5, h * 0.28);
  p.fill(0x5A8AA8, 0.12);
  blobPath(p, 0, 0, w / 2, h / 2, 7, 0.28, 10);
  p.fillLinear({0, -h / 2}, {0, h / 2}, {{0, 0xFFFFFF}, {1, 0xE4F0F6}});
}

const ClipKind& GullClip() {
  static const ClipKind k = ClipKind("Gull", 8).art([](Painter& p, int frame) {
    // Frames count from 1 and cover eight steps of a full turn, so frame 8 leads back into frame 1
    // without a repeated pose. The wing tips are level at frame 1, highest at frame 3 (y = -4) and
    // lowest at frame 7. The static clip is built on the first call and shared afterwards.
    double a = std::sin((frame - 1) / 8.0 * 2 * PI);
    double wy = -4 * a;
    p.setRoundJoins(true);
    p.newPath();
    p.moveTo(-9, wy);
    p.quadTo(-4, wy - 2 - 2 * a, 0, 0);
    p.quadTo(4, wy - 2 - 2 * a, 9, wy);
    p.stroke(0x4A5560, 1.8);
    p.circle(0, 0.5, 1.3);
    p.fill(0xFFFFFF);
  });
  return k;
}

const ClipKind& GlintClip() {
  static const ClipKind k = ClipKind("Glint", 40).art([](Painter& p, int frame) {
    // The glint lives in frames 1 to 12, and the other 28 stay empty as the pause between flashes.
    // Its radius follows half a sine wave: 0 at frame 1, 5 at frame 7 and about 1.3 at frame 12.
    if (frame > 12) return;
    double t = std::sin((frame - 1) / 12.0 * PI);
    double r = 5 * t;
    p.polygon({{-r, 0}, {-r * 0.18, -r * 0.18}, {0, -r * 0.8}, {r * 0.18, -r * 0.18}, {r, 0},
               {r * 0.18, r * 0.18}, {0, r * 0.8}, {-r * 0.18, r * 0.18}});
    p.fill(0xFFFFFF, 0.95);
    p.circle(0, 0, r * 0.5);
    p.fill(0xFFFFFF, 0.5);
  });
  return k;
}

const ClipKind& FlagClip() {
  static const ClipKind k = ClipKind("Flag", 12).art([](Painter& p, int frame) {
    double ph = (frame - 1) / 12.0 * 2 * PI;
    p.rect(-0.6, -22, 1.2, 22);
    p.fill(0x8A8F96);
    p.newPath();
    p.moveTo(0.6, -22);
    // The outline runs out along the top edge and back along the bottom. Both edges use the same
    // sine, so the cloth ripples as one piece, while i * 0.25 narrows it from 6.5 at the pole to
    // 3.5 at the free end.
    for (int i = 1; i <= 6; ++i) {
      double x = i * 2.2;
      p.lineTo(x, -22 + std::sin(ph + i * 0.9) * 0.9 + i * 0.25);
    }
    for (int i = 6; i >= 0; --i) {
      double x = i * 2.2;
      // At i = 0 the maximum keeps the corner on the pole's right edge, where the top edge
      // started.
      p.lineTo(std::max(0.6, x), -15.5 + std::sin(ph + i * 0.9) * 0.9 - i * 0.25);
    }
    p.closePath();
    p.fill(ACCENT, 1, true);
    p.stroke(outlineOf(ACCENT), 0.6);
  });
  return k;
}

// ---- Lettering ---------------------------------------------------------------

namespace {

// Shared by measuring and drawing, so that the advance of a letter matches the letter that is
// painted.
TextStyle letterStyle(double size) { return titleStyle(size, 0xFFD23F); }

}  // namespace

// A space gets a fixed share of the size, 16.8 at size 60; other letters take their measured width
// plus 2 percent of air.
double titleLetterAdvance(const std::string& letter, double size) {
  if (letter == " ") return size * 0.28;
  return measureText(letter, letterStyle(size)).width * 1.02;
}

// Builds the letter from stacked copies whose outlines shrink from 0.19 to 0.15 to 0.06 of the
// size, so each earlier copy stays visible as a rim around the next. Reordering them would bury
// the narrower ones.
void drawTitleLetter(Painter& p, const std::string& letter, double size) {
  TextStyle s = letterStyle(size);
  // The chunky base under the letter.
  TextStyle base = s;
  base.color = 0x1F5A6E;
  base.outlineColor = 0x1F5A6E;
  base.outlineWidth = size * 0.19;
  p.text(letter, 1.5, size * 0.08, base);
  // Dark outline and a white rim.
  TextStyle dark = s;
  dark.color = 0x6A3A12;
  dark.outlineColor = 0x6A3A12;
  dark.outlineWidth = size * 0.15;
  p.text(letter, 0, 0, dark);
  TextStyle rim = s;
  rim.outlineColor = 0xFFFFFF;
  rim.outlineWidth = size * 0.06;
  p.text(letter, 0, 0, rim);
  // Sunny yellow at the top into orange at the foot, in thin bands.
  TextSize sz = p.measureText(letter, s);
  const int bands = 16;
  const double top = sz.height * 0.30, bottom = sz.height * 0.80;
  for (int i = 0; i <= bands; ++i) {
    double y0 = top + (bottom - top) * i / bands;
    // Bands overlap by 0.3 to keep seams from showing, and the last runs past the foot to catch
    // what hangs below. For a height of 100 they start at 30 and step by 3.125, with the last from
    // 80 to 110. Above the first band the yellow of the rim copy remains, which is also the first
    // band's colour.
    double y1 = i == bands ? sz.height + 10 : top + (bottom - top) * (i + 1) / bands + 0.3;
    // Each band needs its own save and restore, because clips add up and the next band would
    // otherwise be cut down to nothing but the overlap.
    p.save();
    p.rect(-10, y0, sz.width + 20, y1 - y0);
    p.clipPath();
    TextStyle band = s;
    band.color = mix(0xFFD23F, 0xF5863A, ease::sineInOut(i / double(bands)));
    p.text(letter, 0, 0, band);
    p.restore();
  }
}

void drawTitleRibbon(Painter& p, const std::string& text, double w) {
  const Color c = TEAL;
  double h = 24;
  for (int side : {-1, 1}) {
    // The tails start 4 inside the band's end and reach 18 beyond it, 6 lower than the band, which
    // is painted over them. With w = 200 the right tail runs from 96 to 118 and its notch cuts in
    // to 110.
    double ex = side * (w / 2 + 18);
    double ix = side * (w / 2 - 4);
    p.polygon({{ix, -h / 2 + 6}, {ex, -h / 2 + 6}, {ex - side * 8, 3 + 6}, {ex, h / 2 + 6}, {ix, h / 2 + 6}});
    p.fill(shade(c, -0.25), 1, true);
    p.stroke(outlineOf(c), 1.2);
  }
  p.newPath();
  p.moveTo(-w / 2, -h / 2);
  p.quadTo(0, -h / 2 - 7, w / 2, -h / 2);
  p.lineTo(w / 2, h / 2);
  p.quadTo(0, h / 2 - 7, -w / 2, h / 2);
  p.closePath();
  p.fillLinear({0, -h / 2 - 6}, {0, h / 2}, {{0, shade(c, 0.25)}, {1, shade(c, -0.1)}}, true);
  p.stroke(outlineOf(c), 1.4);
  TextStyle s = buttonStyle(14);
  s.outlineColor = outlineOf(c);
  s.outlineWidth = 2;
  TextSize sz = p.measureText(text, s);
  // The extra 3 upwards follows the band, whose middle is arched about 3.5 above its ends.
  p.text(text, 0, -sz.height / 2 - 3, s);
}

// ---- Icons ---------------------------------------------------------------------

void drawQuillIcon(Painter& p, double size) {
  // The icon is drawn in units of a 20-unit size around the origin and scaled as a whole, line
  // widths included. The gamepad, thumb and play icons work the same way.
  double s = size / 20;
  p.save();
  p.scale(s, s);
  p.rotate(35);
  p.newPath();
  p.moveTo(0, 10);
  p.curveTo(-6, 2, -5, -6, 0, -11);
  p.curveTo(5, -6, 6, 2, 0, 10);
  p.closePath();
  p.fill(0xFFFFFF, 1, true);
  p.stroke(0x5A4A3A, 1);
  p.newPath();
  p.moveTo(0, 12);
  p.lineTo(0, -8);
  p.stroke(0x5A4A3A, 1);
  for (int i = 0; i < 4; ++i) {
    p.newPath();
    p.moveTo(0, 4 - i * 3.5);
    p.lineTo(-3.5, 1 - i * 3.5);
    p.stroke(0xB0A090, 0.8);
  }
  p.restore();
}

void drawGamepadIcon(Painter& p, double size) {
  double s = size / 20;
  p.save();
  p.scale(s, s);
  p.roundRect(-10, -5.5, 20, 11, 5.5);
  p.fill(0xFFFFFF, 1, true);
  p.stroke(0x4A3A2A, 1);
  // This bar and the upright one below share the centre (-4.5, 0) and together form the direction
  // cross.
  p.rect(-7, -1, 5, 2);
  p.fill(0x4A3A2A);
  p.rect(-5.5, -2.5, 2, 5);
  p.fill(0x4A3A2A);
  p.circle(4, -1.5, 1.4);
  p.fill(BAD);
  p.circle(6.5, 1, 1.4);
  p.fill(GOOD);
  p.restore();
}

void drawThumbIcon(Painter& p, double size) {
  double s = size / 20;
  p.save();
  p.scale(s, s);
  p.roundRect(-8, -1, 4, 9, 1);
  p.fill(0xFFFFFF, 1, true);
  p.stroke(0x4A3A2A, 0.9);
  p.newPath();
  p.moveTo(-3, 8);
  p.lineTo(5, 8);
  p.curveTo(7, 8, 8, 6, 7.5, 4.5);
  p.lineTo(8, 0);
  p.curveTo(8.5, -2, 7, -2.5, 5.5, -2.5);
  p.lineTo(1.5, -2.5);
  p.lineTo(2, -6.5);
  p.curveTo(2, -9, -1, -9.5, -1.5, -7);
  p.lineTo(-3, -1);
  p.closePath();
  p.fill(0xFFFFFF, 1, true);
  p.stroke(0x4A3A2A, 0.9);
  p.restore();
}

void drawPlayIcon(Painter& p, double size) {
  double s = size / 20;
  p.save();
  p.scale(s, s);
  p.roundRect(-10, -7, 20, 14, 4);
  p.fill(0xFFFFFF, 1, true);
  p.stroke(0x4A3A2A, 0.9);
  p.polygon({{-2.5, -4}, {4.5, 0}, {-2.5, 4}});
  p.fill(BAD);
  p.restore();
}

void drawCoinIcon(Painter& p, double size) {
  // Sized directly instead of through a scale, so the rim's width argument stays 1 at any size.
  double r = size / 2;
  p.circle(0, 0, r);
  fillRoundOutlined(p, GOLD, 0, 0, r, 1);
  TextStyle s = titleStyle(size * 0.7, shade(GOLD, -0.5));
  s.align = TextAlign::Center;
  TextSize sz = p.measureText("$", s);
  p.text("$", 0, -sz.height / 2, s);
}

// Unlike the icons, this one has its origin at the top left corner. The landscape is placed by
// fractions of w and h, but the house, trunk width and crown keep fixed sizes, so a very small
// card would be crowded by them.
void drawPostcard(Painter& p, double w, double h) {
  p.save();
  p.roundRect(0, 0, w, h, 4);
  p.clipPath();
  p.rect(0, 0, w, h * 0.45);
  p.fillLinear({0, 0}, {0, h * 0.45}, {{0, 0x5FC0EA}, {1, 0xCFEFF8}});
  p.circle(w * 0.78, h * 0.2, h * 0.1);
  p.fill(0xFFE27A);
  p.rect(0, h * 0.45, w, h * 0.3);
  p.fillLinear({0, h * 0.45}, {0, h * 0.75}, {{0, SEA}, {1, SHALLOW}});
  p.newPath();
  p.moveTo(0, h * 0.72);
  p.quadTo(w * 0.5, h * 0.62, w, h * 0.76);
  p.lineTo(w, h);
  p.lineTo(0, h);
  p.closePath();
  p.fill(SAND);
  Iso g{w * 0.55, h * 0.43};
  isoBox(p, g, 0, 0, 1.6, 1.6, 9, CREAM);
  isoRoof(p, g, 0, 0, 1.6, 1.6, 9, 9, 0.25, CORAL);
  palmTrunk(p, {w * 0.2, h * 0.86}, {w * 0.26, h * 0.3}, 5);
  p.save();
  // Must match the top point given to palmTrunk, or the crown comes away from its trunk.
  p.translate(w * 0.26, h * 0.3);
  drawPalmCrown(p, 0.4, false);
  p.restore();
  p.restore();
  // The frame is stroked after the clip is lifted; inside it, the outer half of the white border
  // would be cut off.
  p.roundRect(0, 0, w, h, 4);
  p.stroke(0xFFFFFF, 3);
  p.roundRect(-1.5, -1.5, w + 3, h + 3, 5);
  p.stroke(shade(FRAME, -0.1), 1);
}

}  // namespace pq::art

// The pool (3 by 4: its basin fills the two middle cells of the middle row,
// a deck around it) and the golf yard (4 by 4 of turf with a green, its
// flag and bunkers).
#include <cmath>

#include "art/booth_art_large.h"

namespace pq::art {

namespace {

// ---- Pool -------------------------------------------------------------------

constexpr int PR = 3, PC = 4;
// The basin: the cells (r - 1, c + 1) and (r - 1, c + 2).
constexpr double BI0 = 1, BI1 = 2, BJ0 = 1, BJ1 = 3;
// Heights are measured from the deck at 0, so the water lies 2.5 below it and the basin floor
// another 4.5 below the water.
constexpr double WATER_Z = -2.5, BASIN_Z = -7;

// The order carries the picture: deck, coping as one full patch, then the basin painted over the
// middle of that patch, and last what lies on the coping and the outer edge.
void poolFloor(Painter& p, int level) {
  const Color deck = level == 3 ? WOOD_DECK : 0xF2EEE4;
  floorSlab(p, PR, PC, deck, shade(STONE, -0.25), 2.5);
  p.save();
  clipFootprint(p, PR, PC, 0.3);
  if (level == 3)
    planks(p, PR, PC, 4, WOOD_DECK, 0x9001);
  else
    floorTiles(p, PR, PC, 3, 0xF4F0E6, level == 2 ? 0xE2EEF0 : 0xE8E1D2, 0xD8D0BE, 0.4);
  p.restore();
  // The coping round the basin.
  const double c = 0.12;
  isoPatch(p, BI0 - c, BJ0 - c, BI1 + c, BJ1 + c, level == 3 ? 0xF4F1EA : WHITE, 0, 1, true);
  // Inside the basin's opening: its far walls, tiled, and the water.
  p.save();
  // The opening at deck height becomes the clip. The walls and the water lie lower and so land
  // further down the screen; without the clip they would spill over the near coping.
  isoPath(p, {{BI0, BJ0, 0}, {BI1, BJ0, 0}, {BI1, BJ1, 0}, {BI0, BJ1, 0}});
  p.clipPath();
  const Color tile = level == 1 ? 0x9FD8E6 : 0x5BB8D8;
  // These are the two walls that can be seen from the front, at the low i and the high j side.
  // They reach down to the basin floor, and the water then covers their lower part.
  isoFace(p, {{BI0, BJ0, 0}, {BI0, BJ1, 0}, {BI0, BJ1, BASIN_Z}, {BI0, BJ0, BASIN_Z}}, rightFace(tile));
  isoFace(p, {{BI0, BJ1, 0}, {BI1, BJ1, 0}, {BI1, BJ1, BASIN_Z}, {BI0, BJ1, BASIN_Z}}, leftFace(tile));
  // The water, deeper blue toward the far side.
  isoPath(p, {{BI0, BJ0, WATER_Z}, {BI1, BJ0, WATER_Z}, {BI1, BJ1, WATER_Z}, {BI0, BJ1, WATER_Z}});
  // The gradient runs from the near corner (high i, low j) to the far one (low i, high j).
  p.fillLinear(bp(BI1, BJ0, WATER_Z), bp(BI0, BJ1, WATER_Z), {{0, SHALLOW}, {0.5, SEA}, {1, 0x2E9BC0}});
  // Tile lines on the basin floor seen through the water, and lane marks.
  for (double j = BJ0 + 0.25; j < BJ1; j += 0.25) {
    // Seven lines, from j = 1.25 to 2.75. They are drawn after the water, one unit below its
    // surface, and are faint so that they seem to lie under it.
    Point a = bp(BI0, j, WATER_Z - 1), b = bp(BI1, j, WATER_Z - 1);
    p.newPath();
    p.moveTo(a.x, a.y);
    p.lineTo(b.x, b.y);
    p.stroke(0x2A8FB5, 0.4, 0.35);
  }
  if (level >= 2) {
    // The lane mark follows the middle of the basin, i = 1.5 between 1 and 2, and stops 0.15 short
    // of either end.
    Point a = bp(1.5, BJ0 + 0.15, WATER_Z - 1), b = bp(1.5, BJ1 - 0.15, WATER_Z - 1);
    p.newPath();
    p.moveTo(a.x, a.y);
    p.lineTo(b.x, b.y);
    p.stroke(0x1E6F9A, 2.2, 0.45);
  }
  // Shimmer.
  DetailRng r(0x5EA);
  for (int k = 0; k < 11; ++k) {
    Point s = bp(r.range(BI0 + 0.1, BI1 - 0.1), r.range(BJ0 + 0.1, BJ1 - 0.1), WATER_Z);
    double w = r.range(2.5, 4.5);
    p.newPath();
    p.moveTo(s.x - w, s.y);
    // The first half of the ripple bows up and the second half down, which makes a flat S centred
    // on s.
    p.quadTo(s.x - w / 2, s.y - 1.3, s.x, s.y);
    p.quadTo(s.x + w / 2, s.y + 1.3, s.x + w, s.y);
    p.stroke(0xFFFFFF, 0.8, 0.75);
  }
  // The near edge's shade on the water.
  isoPath(p, {{BI0, BJ0, WATER_Z}, {BI1, BJ0, WATER_Z}, {BI1, BJ0 + 0.08, WATER_Z}, {BI0 + 0.08, BJ0 + 0.08, WATER_Z}});
  // The strip is 0.08 wide along the low j edge. Its inner corner is cut at a slant on the low i
  // side, where the far wall meets it.
  p.fill(0x1E6F9A, 0.25);
  if (level == 3) {
    // Lights under the water.
    for (double j : {1.5, 2.5}) {
      // The lamps sit on the far wall at -4.5, between the water at -2.5 and the floor at -7. The
      // glow fades to zero strength at its rim, so the ellipse shows no hard edge.
      Point q = bp(BI0 + 0.05, j, -4.5);
      p.newPath();
      p.ellipse(q.x, q.y, 6, 3.5);
      p.fillRadial(q, 6, {{0, 0xFFFFFF, 0.8}, {0.4, SHALLOW, 0.6}, {1, SHALLOW, 0}});
    }
  }
  // Lifts the basin's clip. The mosaic lies on the coping, outside the opening, and would be cut
  // away if drawn before this.
  p.restore();
  // A mosaic band on the coping.
  if (level >= 2) {
    for (double t = 0; t < 1; t += 1.0 / 16) {
      // Sixteen diamonds along the near coping, 0.125 of a cell apart; 1/16 is exact in binary, so
      // the loop does not gain or lose one by rounding.
      Point a = bp(BI1 + 0.06, BJ0 + (BJ1 - BJ0) * t);
      diamondPath(p, a.x + 1.5, a.y - 0.75, 1.2, 0.6);
      // The expression is the diamond's number modulo 2. At t = 3/16 it is 3 - 1 * 2 = 1, which
      // gives SEA; at 4/16 it is 4 - 2 * 2 = 0, which gives TEAL.
      p.fill(t * 16 - std::floor(t * 16 / 2) * 2 < 1 ? TEAL : SEA);
    }
  }
  floorBorder(p, PR, PC, 0, 0.05, shade(STONE, -0.3));
}

// Indexed by level directly; slot 0 is only there to keep levels 1..3 in place.
constexpr double POOL_H[] = {0, 8, 10, 10};

void poolWalls(Painter& p, int level) {
  const double h = POOL_H[level];
  const Shell s{.rows = PR, .cols = PC, .height = h, .thick = 0.12, .wall = WHITE,
                .coping = level == 3 ? WOOD_DECK : 0xE8E4DA};
  // Tiles repeat every 0.25 with a 0.02 joint on each side, and int(a * 4) counts them: at a =
  // 0.75 it is 3, odd, so the darker blue. The band ends 2 below the wall top, at 6 on level 1 and
  // at 8 above that.
  backWalls(p, s, [&](const Wall& w, double len, bool) {
    // Blue tiles on the inner face.
    for (double a = 0; a < len - 0.01; a += 0.25)
      wallRect(p, w, a + 0.02, a + 0.23, 1.5, h - 2, (int(a * 4) % 2) ? 0x9FD8E6 : 0xC8EAF2, 1, false);
  });
  if (level >= 2) {
    // Glass panels on top of the low wall.
    auto glass = [&](const Wall& w, double len) {
      // One pane per half cell, standing from the wall top to 7 above it. The rail along the top
      // is stroked afterwards so that it covers the panes' upper edges.
      for (double a = 0; a < len - 0.01; a += 0.5) wallRect(p, w, a + 0.03, a + 0.47, h, h + 7, 0xBFE8F2, 0.45);
      Point a0 = w.at(0, h + 7), a1 = w.at(len, h + 7);
      p.newPath();
      p.moveTo(a0.x, a0.y);
      p.lineTo(a1.x, a1.y);
      p.stroke(0xC9CDD3, 1);
    };
    // The panes stand 0.06 in from the edge, half the wall's thickness of 0.12, and so run along
    // its middle.
    glass(Wall::alongI(PC - 0.06), PR);
    glass(Wall::alongJ(0.06), PC);
  }
  if (level == 3) {
    // A pergola over the back deck: posts and slats.
    for (double i : {0.0, 1.0, 2.0, 3.0}) isoBox(p, std::min(i, 2.9), PC - 0.1, std::min(i, 2.9) + 0.1, PC, h, 22, WOOD_DECK);
    // The limits keep each post inside the footprint: j = 0 gives 0 to 0.1, and j = 3 gives 2.9 to
    // 3. The list stops at 3 because the row above already put a post in the corner at j = 4.
    for (double j : {0.0, 1.0, 2.0, 3.0}) isoBox(p, 0, std::max(j - 0.1, 0.0), 0.1, std::max(j, 0.1), h, 22, WOOD_DECK);
    const Color slat = shade(WOOD_DECK, 0.15);
    // The slats start at 21.2, below the post tops at 22, so they look seated on the posts. They
    // reach 0.38 in from the edge.
    for (double a = 0.15; a < 2.9; a += 0.3) isoBox(p, a, PC - 0.38, a + 0.05, PC, 21.2, 22.2, slat);
    for (double a = 0.15; a < 3.9; a += 0.3) isoBox(p, 0, a, 0.38, a + 0.05, 21.2, 22.2, slat);
  }
}

// A sun lounger: the back raised toward -j or toward -i.
void lounger(Painter& p, double i0, double j0, double i1, double j1, Color cushion, bool backTowardI0) {
  const Color frame = WHITE;
  isoShadow(p, i0, j0, i1, j1, 0.2);
  if (backTowardI0) {
    // The back takes the first 35 percent of the length: from 0.2 to 0.8 it ends at 0.41. It
    // slopes from 10 down to 4, the top of the frame, where the seat begins.
    double im = i0 + (i1 - i0) * 0.35;
    isoBox(p, im, j0, i1, j1, 2, 4, frame);
    isoFace(p, {{i0, j0, 10}, {im, j0, 4}, {im, j1, 4}, {i0, j1, 10}}, cushion);
    isoPatch(p, im, j0 + 0.03, i1 - 0.03, j1 - 0.03, cushion, 4.2, 1, true);
  } else {
    double jm = j0 + (j1 - j0) * 0.35;
    isoBox(p, i0, jm, i1, j1, 2, 4, frame);
    isoPatch(p, i0 + 0.03, jm, i1 - 0.03, j1 - 0.03, cushion, 4.2, 1, true);
    // With the back at the low j end it is nearer to the viewer than the seat, so it has to be
    // painted last.
    isoFace(p, {{i0, j0, 10}, {i1, j0, 10}, {i1, jm, 4}, {i0, jm, 4}}, shade(cushion, 0.1));
  }
}

// A beach umbrella on a pole.
void umbrella(Painter& p, double i, double j, double h, Color a, Color b) {
  Point g = bp(i, j), t = bp(i, j, h);
  softShadow(p, g.x + 6, g.y + 2, 20, 8, 0.18);
  p.newPath();
  p.moveTo(g.x, g.y);
  p.lineTo(t.x, t.y);
  p.stroke(0x6A6E74, 1.1);
  const int n = 8;
  for (int k = 0; k < n; ++k) {
    // Eight wedges share the peak and split the front rim by equal angles, not equal widths. The
    // outermost spans about 1.3 across and the ones beside the middle about 6.5, which makes the
    // flat fan look round.
    double a0 = PI * k / n, a1 = PI * (k + 1) / n;
    p.newPath();
    p.moveTo(t.x, t.y - 5);
    p.lineTo(t.x - std::cos(a0) * 17, t.y + 2 - std::sin(a0) * 2.5);
    p.lineTo(t.x - std::cos(a1) * 17, t.y + 2 - std::sin(a1) * 2.5);
    p.closePath();
    p.fill(k % 2 ? b : a);
  }
  p.newPath();
  p.moveTo(t.x - 17, t.y + 2);
  // The curve's ends match the wedges' rim at 17 to either side. A control point at -12 brings its
  // middle to -5, exactly the peak the wedges meet in, so change these numbers together.
  p.quadTo(t.x, t.y - 12, t.x + 17, t.y + 2);
  p.quadTo(t.x, t.y + 0.5, t.x - 17, t.y + 2);
  p.stroke(outlineOf(a), 0.7);
  p.newPath();
  p.circle(t.x, t.y - 5.5, 1);
  p.fill(0x6A6E74);
}

// An inflatable flamingo floating on the water.
void flamingo(Painter& p, double i, double j) {
  // Only this point is projected, at water height; the body is offsets from it. There is no clip
  // here, so the caller has to choose a place well inside the basin.
  Point q = bp(i, j, WATER_Z);
  const Color pink = FLOWER_PINK;
  p.newPath();
  p.ellipse(q.x, q.y, 8, 3.6);
  p.fill(0x1E6F9A, 0.25);
  p.newPath();
  p.ellipse(q.x, q.y - 1.5, 7, 3.4);
  p.fill(pink, 1, true);
  p.stroke(outlineOf(pink), 0.5);
  p.setRoundJoins(true);
  p.newPath();
  p.moveTo(q.x + 4, q.y - 2);
  p.curveTo(q.x + 7, q.y - 6, q.x + 2, q.y - 10, q.x + 5, q.y - 13);
  // The neck is one path stroked twice, 3 wide and then 2, which leaves a dark rim of 0.5. The
  // head is painted afterwards over its upper end.
  p.stroke(outlineOf(pink), 3);
  p.stroke(pink, 2);
  p.setRoundJoins(false);
  p.newPath();
  p.circle(q.x + 5.4, q.y - 13.2, 1.8);
  p.fill(pink, 1, true);
  p.stroke(outlineOf(pink), 0.5);
  p.newPath();
  p.moveTo(q.x + 6.8, q.y - 13.6);
  p.lineTo(q.x + 9, q.y - 12.4);
  p.lineTo(q.x + 6.8, q.y - 12.4);
  p.closePath();
  p.fill(0x2A2A2E);
}

// A tall white lifeguard's chair with a red-cross sign.
void lifeguardChair(Painter& p, double i, double j) {
  isoShadow(p, i - 0.15, j - 0.15, i + 0.15, j + 0.15, 0.22);
  // The legs go from the far corner (low i, high j) to the near one, so that nearer legs cover
  // farther ones.
  for (auto [di, dj] : {std::pair{-0.12, 0.12}, std::pair{-0.12, -0.12}, std::pair{0.12, 0.12}, std::pair{0.12, -0.12}})
    isoBox(p, i + di - 0.02, j + dj - 0.02, i + di + 0.02, j + dj + 0.02, 0, 16, WHITE);
  for (double z : {5.0, 10.0}) isoBox(p, i + 0.1, j - 0.14, i + 0.14, j + 0.14, z, z + 0.8, WHITE);
  isoBox(p, i - 0.15, j - 0.15, i + 0.15, j + 0.15, 16, 17.2, WHITE);
  isoBox(p, i - 0.15, j + 0.1, i + 0.15, j + 0.15, 17.2, 24, BAD);
  // The plane lies 0.005 in front of the chair's back, which starts at j + 0.1, so the patch sits
  // on its surface.
  wallRect(p, Wall{{i - 0.15, j + 0.095, 0}, 1, 0}, 0.1, 0.2, 19, 22.5, WHITE, 1, false);
}

// The steel ladder down into the basin over its far edge.
void ladder(Painter& p, double j) {
  for (double dj : {-0.09, 0.09}) {
    // Each rail rises from the deck to 7, bends over the edge and drops inside the basin to -4.5,
    // which is 2 below the water.
    Point top = bp(BI0 - 0.05, j + dj, 7), edge = bp(BI0 + 0.12, j + dj, 7), low = bp(BI0 + 0.12, j + dj, WATER_Z - 2);
    p.newPath();
    p.moveTo(bp(BI0 - 0.08, j + dj, 0).x, bp(BI0 - 0.08, j + dj, 0).y);
    p.lineTo(top.x, top.y);
    p.curveTo(top.x + 2, top.y - 2, edge.x - 1, edge.y - 2, edge.x, edge.y);
    p.lineTo(low.x, low.y);
    p.stroke(0x8A8E96, 1.5);
    p.stroke(0xE4E8EC, 0.7);
  }
  for (double z : {WATER_Z + 0.5, 3.0}) {
    Point a = bp(BI0 + 0.12, j - 0.09, z), b = bp(BI0 + 0.12, j + 0.09, z);
    p.newPath();
    p.moveTo(a.x, a.y);
    p.lineTo(b.x, b.y);
    p.stroke(0xC9CDD3, 0.9);
  }
}

void swimRing(Painter& p, double i, double j, Color c) {
  Point q = bp(i, j, WATER_Z);
  p.newPath();
  p.ellipse(q.x, q.y, 6, 3);
  p.ellipse(q.x, q.y, 3, 1.4);
  p.fill(c, 1, true);
  p.stroke(outlineOf(c), 0.5);
  // The four marks sit midway across the band, at 4.5 between the radii 3 and 6 and at 2.2 between
  // 1.4 and 3. Their angles are about a quarter turn apart.
  for (double a : {0.3, 1.9, 3.5, 5.1}) {
    p.newPath();
    p.ellipse(q.x + std::cos(a) * 4.5, q.y + std::sin(a) * 2.2, 1.3, 0.8);
    p.fill(WHITE);
  }
}

// Later shapes cover earlier ones, so the work goes roughly from the back deck (i below 1) over
// the basin to the front deck (i above 2). Keep that order when adding pieces.
void poolArt(Painter& p, int level) {
  if (level == 0) return;
  const Color cushionA = level == 1 ? FLOWER_YELLOW : level == 2 ? 0x4FA3E0 : CORAL;
  // On the back deck: loungers and an umbrella; the ladder on the far edge.
  lounger(p, 0.2, 0.3, 0.8, 0.62, cushionA, true);
  lounger(p, 0.2, 1.2, 0.8, 1.52, cushionA, true);
  if (level >= 2) lounger(p, 0.2, 2.0, 0.8, 2.32, cushionA, true);
  ladder(p, 2.6);
  umbrella(p, 0.45, 3.45, 26, BAD, WHITE);
  pottedPlant(p, 2.7, 3.7, 1.2);
  if (level >= 2) {
    // A diving board over the basin's left end.
    isoBox(p, 1.35, 0.45, 1.65, 0.62, 0, 6, 0xC9CDD3);
    // The board runs from j = 0.5 to 1.25 and so hangs 0.25 over the water, whose edge is at 1. It
    // starts at 6, the top of its block.
    isoBox(p, 1.38, 0.5, 1.62, 1.25, 6, 7.2, 0x4FA3E0);
  }
  swimRing(p, 1.55, 2.35, level == 3 ? FLOWER_YELLOW : BAD);
  if (level == 3) {
    flamingo(p, 1.45, 1.55);
    lifeguardChair(p, 1.3, 3.45);
  }
  // A loungers' row on the front deck too, and towels.
  lounger(p, 2.25, 3.15, 2.85, 3.47, cushionA, true);
  if (level >= 2) {
    lounger(p, 2.25, 2.35, 2.85, 2.67, cushionA, true);
    // The towel lies at 4.4, just above the cushion at 4.2.
    isoPatch(p, 2.45, 2.4, 2.78, 2.6, WHITE, 4.4);
  }
}

// ---- Golf yard ------------------------------------------------------------------

constexpr int G = 4;
constexpr double GREEN_I = 1.25, GREEN_J = 2.7;
// The floor paints the hole here and the art plants the pin here. Both come from the green's
// centre, so moving the green carries them along, to (1.35, 2.88) at present.
constexpr double FLAG_I = GREEN_I + 0.1, FLAG_J = GREEN_J + 0.18;

void golfFloor(Painter& p, int level) {
  floorSlab(p, G, G, GRASS, shade(SOIL, 0.1), 2.5);
  p.save();
  // The stripes run 0.1 past the yard on two sides, and tufts near an edge may lean out; the clip
  // trims both.
  clipFootprint(p, G, G, 0.3);
  // Mown stripes.
  for (int k = 0; k < 8; ++k) {
    // Eight stripes of 0.5 fill exactly the 4 cells of G; another yard size needs another count.
    double j0 = k * 0.5, j1 = j0 + 0.5;
    isoPath(p, {{-0.1, j0, 0}, {G + 0.1, j0, 0}, {G + 0.1, j1, 0}, {-0.1, j1, 0}});
    p.fill(k % 2 ? shade(GRASS, 0.06) : shade(GRASS, -0.04));
  }
  // Speckled turf.
  DetailRng r(0x601F);
  for (int k = 0; k < 90; ++k) {
    Point q = bp(r.range(0, G), r.range(0, G));
    grassTuft(p, q.x, q.y, r.range(1.5, 2.6), k % 3 ? DARK_GRASS : shade(GRASS, 0.15), 3);
  }
  p.restore();
  // The fairway, from the tee toward the green.
  Point f = bp(2.4, 1.8);
  p.save();
  // The blob is drawn around its own origin, so it is moved and turned as a whole. The restore()
  // after it is needed, or everything that follows would be shifted and turned too.
  p.translate(f.x, f.y);
  p.rotate(-8);
  blobPath(p, 0, 0, 46, 17, 9, 0.05, 10);
  p.fill(shade(GRASS, 0.12), 1);
  p.restore();
  // The green, its fringe and the hole.
  Point g = bp(GREEN_I, GREEN_J);
  p.newPath();
  p.ellipse(g.x, g.y, 27, 13);
  p.fill(shade(GRASS, 0.05), 1, true);
  p.stroke(DARK_GRASS, 0.6);
  p.newPath();
  // The smaller ellipse leaves a ring of the first one showing as the fringe, 4 wide at the sides
  // and 2.5 at top and bottom.
  p.ellipse(g.x, g.y, 23, 10.5);
  p.fillRadial({g.x - 6, g.y - 3}, 24, {{0, shade(GRASS, 0.32)}, {1, shade(GRASS, 0.18)}});
  Point hole = bp(FLAG_I, FLAG_J);
  p.newPath();
  p.ellipse(hole.x, hole.y, 2.2, 1.1);
  p.fill(0x2A2A2A, 1, true);
  p.stroke(WHITE, 0.5);
  // Bunkers.
  auto bunker = [&](double i, double j, double rx, double ry, double phase) {
    Point b = bp(i, j);
    blobPath(p, b.x, b.y, rx, ry, 7, 0.12, phase);
    p.fill(WET_SAND, 1, true);
    p.stroke(shade(WET_SAND, -0.3), 0.6);
    // The same phase and point count go to both blobs, so that the inner one follows the outline
    // of the outer and leaves an even darker rim. The radii must be larger than 1.6 and 1.2.
    blobPath(p, b.x - 0.5, b.y - 0.6, rx - 1.6, ry - 1.2, 7, 0.12, phase);
    p.fill(SAND);
    for (int k = 0; k < 3; ++k) {
      p.newPath();
      // Three rake lines, each 0.35 of ry below the last: for ry = 6 their ends lie at -1.8, 0.3
      // and 2.4 from the centre.
      p.moveTo(b.x - rx * 0.5, b.y - ry * 0.3 + k * ry * 0.35);
      p.quadTo(b.x, b.y - ry * 0.6 + k * ry * 0.35, b.x + rx * 0.5, b.y - ry * 0.3 + k * ry * 0.35);
      p.stroke(WET_SAND, 0.4, 0.8);
    }
  };
  bunker(2.3, 3.3, 13, 6, 20);
  bunker(0.8, 1.5, 10, 5, 70);
  if (level >= 2) {
    // A pond with reeds.
    Point w = bp(2.9, 2.3);
    blobPath(p, w.x, w.y, 17, 7.5, 8, 0.08, 0);
    p.fill(shade(SEA, -0.2), 1, true);
    p.stroke(shade(SEA, -0.45), 0.7);
    blobPath(p, w.x - 0.5, w.y - 0.6, 15, 6.2, 8, 0.08, 0);
    p.fillLinear({w.x - 15, w.y}, {w.x + 15, w.y}, {{0, SHALLOW}, {1, SEA}});
    for (double dx : {-8.0, 3.0}) {
      p.newPath();
      p.moveTo(w.x + dx - 3, w.y);
      p.quadTo(w.x + dx, w.y - 1.2, w.x + dx + 3, w.y);
      p.stroke(WHITE, 0.7, 0.8);
    }
  }
  if (level == 3) {
    // A stepping-stone path from the tee to the green.
    for (double t = 0.1; t < 0.95; t += 0.14) {
      // The stones follow a straight line, and the sine sways them by up to 0.08 in j. At t = 0.1
      // the line gives i = 3.125, and the last stone, at t = 0.94, stops short of the green's
      // centre.
      Point s = bp(3.3 + (GREEN_I + 0.3 - 3.3) * t, 0.75 + (GREEN_J - 0.8 - 0.75) * t + std::sin(t * 6) * 0.08);
      p.newPath();
      p.ellipse(s.x, s.y, 3.4, 1.7);
      p.fill(STONE, 1, true);
      p.stroke(shade(STONE, -0.35), 0.5);
    }
  }
  // The tee: a mat of close turf with two markers.
  isoPatch(p, 3.15, 0.35, 3.75, 1.05, shade(GRASS, 0.2), 0, 1, true);
  // The markers stand at either side of the mat, which leaves the middle at j = 0.7 for the ball
  // that golfArt() draws.
  for (double j : {0.45, 0.95}) {
    Point m = bp(3.45, j);
    p.newPath();
    p.circle(m.x, m.y - 1.2, 1.4);
    p.fill(level == 3 ? GOLD : WHITE, 1, true);
    p.stroke(0x6A6E74, 0.4);
  }
  floorBorder(p, G, G, 0, 0.05, DARK_GRASS);
}

void golfWalls(Painter& p, int level) {
  if (level == 1) {
    // A white post-and-rail fence.
    const Color c = WHITE;
    // The small tolerance lets the end post at a = G through, and min() pulls it back to 3.94 so
    // that it stays within the yard.
    for (double a = 0; a <= G + 1e-6; a += 0.5) {
      isoBox(p, std::min(a, G - 0.06), G - 0.06, std::min(a, G - 0.06) + 0.06, G, 0, 9, c);
    }
    // The rails are thinner than the posts and lie within their depth, 0.01 in from either face.
    for (double z : {3.5, 7.0}) isoBox(p, 0, G - 0.05, G, G - 0.01, z, z + 1, c);
    for (double a = 0; a <= G + 1e-6; a += 0.5) isoBox(p, 0, std::min(a, G - 0.06), 0.06, std::min(a, G - 0.06) + 0.06, 0, 9, c);
    for (double z : {3.5, 7.0}) isoBox(p, 0.01, 0, 0.05, G, z, z + 1, c);
    return;
  }
  // A clipped hedge along the two back edges.
  const double h = level == 2 ? 9 : 11, t = 0.28;
  const Color hedge = CEDAR;
  // This hedge takes the whole edge including the corner; the other one stops at G - t so that the
  // two do not overlap there.
  isoBox(p, 0, G - t, G, G, 0, h, hedge);
  isoBox(p, 0, 0, t, G - t, 0, h, hedge);
  DetailRng r(0x4ED6E);
  for (int k = 0; k < 70; ++k) {
    bool right = k % 2;
    double a = r.range(0.05, G - 0.3);
    // The leaf dabs alternate between the two hedges and lie 0.005 in front of the faces turned to
    // the viewer. Heights keep 1 away from the foot and the top, so no dab's centre leaves the
    // face.
    P3 q = right ? P3{a, G - t - 0.005, r.range(1, h - 1)} : P3{t + 0.005, a, r.range(1, h - 1)};
    Point s = bp(q);
    p.newPath();
    p.circle(s.x, s.y, r.range(0.8, 1.5));
    p.fill(shade(hedge, r.range(-0.15, 0.2)), 0.8);
  }
  if (level == 3) {
    // Flowers along the hedge's foot.
    for (double a = 0.3; a < G - 0.2; a += 0.35) {
      Point f = bp(a, G - t - 0.08, 1.5), g = bp(t + 0.08, a, 1.5);
      flower(p, f.x, f.y, 1.5, FLOWER_MAGENTA, FLOWER_YELLOW);
      flower(p, g.x, g.y, 1.5, FLOWER_YELLOW, FLOWER_RED);
    }
  }
}

// The pin with its flag, waving to the right.
void flag(Painter& p, double i, double j, Color c) {
  Point g = bp(i, j), t = bp(i, j, 30);
  p.newPath();
  // The faint shadow comes first, so that the pole, stroked dark and then lighter and narrower,
  // stands on top of it.
  p.moveTo(g.x, g.y);
  p.lineTo(g.x + 10, g.y + 3);
  p.stroke(0x000000, 1.2, 0.15);
  p.newPath();
  p.moveTo(g.x, g.y);
  p.lineTo(t.x, t.y);
  p.stroke(0x6A6E74, 1.6);
  p.stroke(0xF5F5F0, 0.9);
  pennant(p, t, 13, 8, c);
  p.newPath();
  p.circle(t.x, t.y - 0.8, 1);
  p.fill(GOLD);
}

// A bag of clubs standing by the tee.
void clubBag(Painter& p, double i, double j, Color c) {
  Point b = bp(i, j);
  softShadow(p, b.x + 2, b.y + 0.5, 4, 1.8, 0.25);
  // The clubs are painted before the bag. Their shafts start at 8 above the ground and the bag
  // reaches 9, so it hides the lower ends.
  for (double dx : {-1.2, 0.2, 1.4}) {
    p.newPath();
    p.moveTo(b.x + dx * 0.5, b.y - 8);
    p.lineTo(b.x + dx, b.y - 13);
    p.stroke(0xC9CDD3, 0.7);
    p.newPath();
    p.ellipse(b.x + dx + 0.6, b.y - 13.3, 1.1, 0.6);
    p.fill(0x8A8E96);
  }
  p.newPath();
  p.roundRect(b.x - 2.4, b.y - 9, 4.8, 9, 2);
  p.fillLinear({b.x - 2.4, 0}, {b.x + 2.4, 0}, {{0, shade(c, 0.2)}, {1, shade(c, -0.25)}}, true);
  p.stroke(outlineOf(c), 0.6);
  p.newPath();
  p.rect(b.x - 2.4, b.y - 6, 4.8, 1.2);
  p.fill(WHITE, 0.8);
}

// A little electric golf cart.
void golfCart(Painter& p, double i, double j, Color body) {
  // Here (i, j) is the low corner of the cart, not its middle; the body extends 0.55 along i and
  // 0.35 along j from it.
  isoShadow(p, i, j, i + 0.55, j + 0.35, 0.25);
  for (double di : {0.08, 0.45}) {
    // The wheels are centred at height 2, where the body begins, and are painted first, so the
    // body covers their upper part.
    Point w = bp(i + di, j, 2);
    p.newPath();
    p.ellipse(w.x, w.y, 2.4, 2.4);
    p.fill(0x2A2A2E);
  }
  isoBox(p, i, j, i + 0.55, j + 0.35, 2, 6, body);
  isoBox(p, i + 0.3, j + 0.02, i + 0.55, j + 0.33, 6, 9, shade(body, -0.1));
  for (double di : {0.02, 0.5})
    isoBox(p, i + di, j + 0.02, i + di + 0.03, j + 0.05, 6, 15, 0x6A6E74);
  // The roof goes last, resting on the posts' tops at 15 and overhanging the body by 0.02 all
  // round.
  isoBox(p, i - 0.02, j - 0.02, i + 0.57, j + 0.37, 15, 16.2, WHITE);
}

void golfArt(Painter& p, int level) {
  if (level == 0) return;
  flag(p, FLAG_I, FLAG_J, level == 3 ? 0xFFD23F : BAD);
  if (level == 3) {
    // The starter's hut in the left corner.
    isoShadow(p, 0.3, 0.3, 1.0, 0.95, 0.25);
    isoBox(p, 0.3, 0.3, 0.95, 0.95, 0, 13, CREAM, false);
    // The door and the window use planes 0.005 outside the hut's two visible faces, so they lie on
    // the walls and not in them.
    wallRect(p, Wall{{0.3, 0.295, 0}, 1, 0}, 0.18, 0.42, 0, 9, 0x8A5A36);
    wallWindow(p, Wall{{0.955, 0.3, 0}, 0, 1}, 0.2, 0.45, 5, 10, WHITE, 0xA9DCEC);
    gableRoof(p, 0.3, 0.3, 0.95, 0.95, 13, 6, CORAL, CREAM, 0.06, true);
  } else {
    // A bench in the left corner.
    isoBox(p, 0.4, 0.35, 0.95, 0.5, 0, 4, WOOD_DECK);
    // The backrest stands along the bench's near edge, so it is painted after the seat.
    isoBox(p, 0.4, 0.35, 0.95, 0.39, 4, 8, WOOD_DECK);
  }
  if (level >= 2) golfCart(p, 1.8, 0.35, level == 3 ? 0x4FA3E0 : WHITE);
  clubBag(p, 3.4, 1.25, level == 1 ? 0x3E7FC1 : level == 2 ? BAD : 0x2E2E36);
  // A ball on its tee.
  Point b = bp(3.55, 0.7, 1.6);
  p.newPath();
  p.circle(b.x, b.y - 1, 1.3);
  p.fill(WHITE, 1, true);
  p.stroke(0x9A9A9A, 0.4);
}

}  // namespace

// Only the solid walls are passed; makePainters() adds the see-through look for both kinds.
BoothPainters poolPainters() { return makePainters(poolFloor, poolWalls, poolArt); }
BoothPainters golfPainters() { return makePainters(golfFloor, golfWalls, golfArt); }

}  // namespace pq::art

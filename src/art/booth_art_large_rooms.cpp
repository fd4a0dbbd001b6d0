// The guest rooms: the cottage (2 by 2, a thatched bungalow room with a
// bed and a reading chair) and the lodge (2 by 3, a bigger room with a
// double bed and a lounge). The middle of each room stays free for the
// guest figures.
#include <cmath>

#include "art/booth_art_large.h"

namespace pq::art {

namespace {

// An eave over the two back walls of a rows by cols room, rising from just
// inside the walls at z to the outside at z + rise: thatch (strands down
// the slope) or clay tiles (courses along it, with joints).
void eave(Painter& p, int rows, int cols, double z, double rise, double in, Color c, bool tiles) {
  const double R = rows, C = cols, out = 0.08;
  auto lerp = [](P3 a, P3 b, double t) { return P3{a.i + (b.i - a.i) * t, a.j + (b.j - a.j) * t, a.z + (b.z - a.z) * t}; };
  auto line = [&](P3 a, P3 b, Color col, double w) {
    Point pa = bp(a), pb = bp(b);
    p.newPath();
    p.moveTo(pa.x, pa.y);
    p.lineTo(pb.x, pb.y);
    p.stroke(col, w, 0.8);
  };
  // The slope from its outer edge (a0..a1) to its inner edge (b0..b1).
  auto slope = [&](P3 a0, P3 a1, P3 b0, P3 b1, double len, Color top) {
    isoFace(p, {a0, a1, b1, b0}, top);
    if (!tiles) {
      int n = static_cast<int>(len * 9);
      for (int k = 1; k < n; ++k) line(lerp(a0, a1, double(k) / n), lerp(b0, b1, double(k) / n), shade(c, -0.28), 0.45);
      return;
    }
    const int courses = 3;
    for (int k = 1; k <= courses; ++k) {
      double t = double(k) / (courses + 0.3);
      line(lerp(a0, b0, t), lerp(a1, b1, t), shade(c, -0.3), 0.6);
      int n = static_cast<int>(len * 7);
      for (int m = 0; m < n; ++m) {
        double u = (m + (k % 2) * 0.5) / n;
        line(lerp(lerp(a0, a1, u), lerp(b0, b1, u), t - 1.0 / (courses + 0.3)), lerp(lerp(a0, a1, u), lerp(b0, b1, u), t),
             shade(c, -0.22), 0.4);
      }
    }
  };
  // Upper-right wall's eave, then the upper-left one's.
  slope({-out, C + out, z + rise}, {R + out, C + out, z + rise}, {in, C - in, z}, {R + out, C - in, z}, R, shade(c, 0.05));
  slope({-out, -out, z + rise}, {-out, C + out, z + rise}, {in, -out, z}, {in, C - in, z}, C, shade(c, -0.08));
  // The edge along the inside.
  line({in, C - in, z}, {R + out, C - in, z}, shade(c, -0.35), 1.2);
  line({in, -out, z}, {in, C - in, z}, shade(c, -0.35), 1.2);
}

void nightstandLamp(Painter& p, double i, double j, double z);

// A little bedside table with a lamp on it.
void nightstand(Painter& p, double i0, double j0, double i1, double j1, Color wood, bool lamp) {
  isoBox(p, i0, j0, i1, j1, 0, 7, wood);
  isoPath(p, {{i1 + 0.003, j0, 4.5}, {i1 + 0.003, j1, 4.5}});
  p.stroke(outlineOf(wood), 0.5);
  if (lamp) nightstandLamp(p, (i0 + i1) / 2, (j0 + j1) / 2, 7);
}

// A small table lamp standing on a piece of furniture at height z.
void nightstandLamp(Painter& p, double i, double j, double z) {
  Point t = bp(i, j, z);
  p.newPath();
  p.circle(t.x, t.y - 6, 6);
  p.fillRadial({t.x, t.y - 6}, 6, {{0, WINDOW_GLOW, 0.45}, {1, WINDOW_GLOW, 0}});
  p.newPath();
  p.rect(t.x - 0.5, t.y - 4, 1, 4);
  p.fill(0x6A6E74);
  p.newPath();
  p.polygon({{t.x - 1.8, t.y - 7.5}, {t.x + 1.8, t.y - 7.5}, {t.x + 2.8, t.y - 3.5}, {t.x - 2.8, t.y - 3.5}});
  p.fill(CREAM, 1, true);
  p.stroke(outlineOf(CREAM), 0.5);
}

// A framed picture on a wall.
void picture(Painter& p, const Wall& w, double s0, double s1, double z0, double z1, Color frame, Color a, Color b) {
  wallRect(p, w, s0, s1, z0, z1, frame);
  wallRect(p, w, s0 + 0.04, s1 - 0.04, z0 + 1, z1 - 1, a, 1, false);
  wallRect(p, w, s0 + 0.04, s1 - 0.04, z0 + 1, z0 + (z1 - z0) * 0.4, b, 1, false);
}

// A window with two shutters folded open beside it.
void shutteredWindow(Painter& p, const Wall& w, double s0, double s1, double z0, double z1, Color frame, Color shutter) {
  double sw = (s1 - s0) * 0.42;
  for (double a : {s0 - sw - 0.02, s1 + 0.02}) {
    wallRect(p, w, a, a + sw, z0, z1, shutter);
    for (double z = z0 + 1.6; z < z1 - 0.8; z += 1.6) {
      Point m0 = w.at(a + 0.02, z), m1 = w.at(a + sw - 0.02, z);
      p.newPath();
      p.moveTo(m0.x, m0.y);
      p.lineTo(m1.x, m1.y);
      p.stroke(shade(shutter, -0.3), 0.4);
    }
  }
  wallWindow(p, w, s0, s1, z0, z1, frame, 0xA9DCEC);
}

// ---- Cottage ----------------------------------------------------------------

constexpr double COTTAGE_H[] = {0, 22, 25, 28};

void cottageFloor(Painter& p, int level) {
  const Color wood = level == 3 ? 0xC08850 : WOOD_DECK;
  floorSlab(p, 2, 2, wood, shade(wood, -0.3), 2.5);
  p.save();
  clipFootprint(p, 2, 2, 0.3);
  planks(p, 2, 2, level == 3 ? 6 : 5, wood, 0xC077);
  p.restore();
  if (level == 2) rug(p, 0.95, 0.35, 1.75, 1.25, 0xE9A03B, 0xB5542E);
  if (level == 3) {
    // A round woven rug.
    Point c = bp(1.3, 0.95);
    for (auto [r, col] : {std::pair{1.0, 0xB5542E}, {0.82, 0xF2C14E}, {0.58, 0x3FA6A0}, {0.34, 0xF2C14E}}) {
      p.newPath();
      p.ellipse(c.x, c.y, 22 * r, 11 * r);
      p.fill(col, 1, true);
      p.stroke(shade(col, -0.3), 0.5);
    }
  }
  floorBorder(p, 2, 2, 0, 0.05, shade(wood, -0.35));
}

void cottageWalls(Painter& p, int level) {
  const double h = COTTAGE_H[level];
  const Shell s{.height = h, .wall = CREAM, .coping = THATCH, .skirting = shade(WOOD_DECK, -0.15)};
  backWalls(p, s, [&](const Wall& w, double len, bool left) {
    if (level == 3) {
      // Wood panelling up to a dado rail.
      wallRect(p, w, 0, len, 0, 8, shade(WOOD_DECK, 0.1), 1, false);
      for (double a = 0.12; a < len; a += 0.16) {
        Point q0 = w.at(a, 0.5), q1 = w.at(a, 7.5);
        p.newPath();
        p.moveTo(q0.x, q0.y);
        p.lineTo(q1.x, q1.y);
        p.stroke(shade(WOOD_DECK, -0.15), 0.4);
      }
      wallRect(p, w, 0, len, 8, 9, shade(WOOD_DECK, -0.2), 1, false);
    }
    if (left) {
      // Over the bed: a picture, and a little window beside it.
      picture(p, w, 1.15, 1.6, 13, 18.5, WOOD_DECK, SHALLOW, SAND);
      if (level == 1)
        wallWindow(p, w, 0.35, 0.8, 10, 17, WHITE, 0xA9DCEC);
      else
        shutteredWindow(p, w, 0.42, 0.82, 10, 17.5, WHITE, level == 2 ? TEAL : CORAL);
    } else {
      if (level == 1)
        wallWindow(p, w, 0.45, 1.05, 9, 17, WHITE, 0xA9DCEC);
      else
        shutteredWindow(p, w, 0.55, 1.05, 9, 17.5, WHITE, level == 2 ? TEAL : CORAL);
      if (level >= 2) {
        // A flower box under the window.
        isoBox(p, 0.5, 1.78, 1.1, 1.86, 6.5, 8.5, WOOD_DECK);
        for (int n = 0; n < 5; ++n) {
          Point f = bp(0.58 + n * 0.12, 1.82, 9.3);
          flower(p, f.x, f.y, 1.3, n % 2 ? FLOWER_PINK : FLOWER_YELLOW, WHITE);
        }
      }
      if (level == 3) wallLamp(p, w, 1.45, 15);
    }
  });
  // Bamboo corner poles and the thatch eave.
  for (auto [i, j] : {std::pair{0.0, 2.0}, std::pair{0.0, 0.0}, std::pair{2.0, 2.0}}) {
    double i0 = std::min(i, 1.9), j0 = std::max(j - 0.1, 0.0);
    isoBox(p, i0, j0, i0 + 0.1, j0 + 0.1, 0, h + 2, BAMBOO);
  }
  eave(p, 2, 2, h, level == 3 ? 5 : 4, 0.13, THATCH, false);
  if (level == 3) {
    // A carved finial where the eaves meet.
    isoBox(p, -0.06, 1.96, 0.04, 2.06, h + 3, h + 11, shade(WOOD_DECK, -0.1));
    Point t = bp(-0.01, 2.01, h + 11);
    p.newPath();
    p.moveTo(t.x - 3, t.y);
    p.quadTo(t.x, t.y - 7, t.x + 3, t.y);
    p.closePath();
    p.fill(CORAL, 1, true);
    p.stroke(outlineOf(CORAL), 0.5);
  }
  // A low bamboo rail along the front, open at the doorways.
  frontRail(p, 2, 2, 6, level == 1 ? BAMBOO : level == 2 ? WHITE : WOOD_DECK, {{0.55, 1.45}}, {{0.55, 1.45}}, 0.5);
}

void cottageArt(Painter& p, int level) {
  if (level == 0) return;
  const Color wood = level == 3 ? 0x8A5A36 : WOOD_DECK;
  const Color blanket = level == 1 ? 0x7FB7C9 : level == 2 ? FLOWER_ORANGE : CORAL;
  nightstand(p, 0.15, 0.6, 0.42, 0.92, wood, true);
  // The bed, its head to the upper-left wall.
  bed(p, 0.14, 1.0, 1.2, 1.84, wood, WHITE, blanket, Against::I0, true);
  // The reading chair by the window and its side table.
  sofa(p, 1.38, 1.4, 1.8, 1.84, level == 1 ? 0xC98B4A : level == 2 ? TEAL : 0xD9A05B, Against::J1,
       level == 1 ? CREAM : level == 2 ? 0xE6F4F2 : 0xF6E2B8);
  if (level >= 2) pottedPlant(p, 1.86, 1.12, 0.8);
  if (level == 3) {
    roundTable(p, 1.55, 0.35, 0.14, 6, WOOD_DECK);
    Point c = bp(1.55, 0.35, 6);
    p.newPath();
    p.ellipse(c.x, c.y - 1.2, 2, 1.2);
    p.fill(WHITE, 1, true);
    p.stroke(0x9A9A9A, 0.4);
    pottedPlant(p, 0.32, 0.28, 0.9);
  }
}

// ---- Lodge ------------------------------------------------------------------

constexpr double LODGE_H[] = {0, 25, 28, 30};

void lodgeFloor(Painter& p, int level) {
  const Color oak = 0xDDB27A;
  if (level < 3) {
    floorSlab(p, 2, 3, oak, shade(STONE, -0.2), 2.5);
    p.save();
    clipFootprint(p, 2, 3, 0.3);
    planks(p, 2, 3, 4, oak, 0x10D6E);
    p.restore();
  } else {
    floorSlab(p, 2, 3, 0xEDE3CF, shade(STONE, -0.2), 2.5);
    p.save();
    clipFootprint(p, 2, 3, 0.3);
    floorTiles(p, 2, 3, 2, 0xF1E6D0, 0xE7D8BC, 0xD2BE9A, 0.5);
    p.restore();
    floorBorder(p, 2, 3, 0.06, 0.1, CORAL);
  }
  if (level >= 2) rug(p, 0.55, 0.2, 1.6, 1.4, level == 2 ? 0x6FA8C8 : 0xE9DCC0, level == 2 ? WHITE : CORAL);
  floorBorder(p, 2, 3, 0, 0.05, shade(STONE, -0.35));
}

void lodgeWalls(Painter& p, int level) {
  const double h = LODGE_H[level];
  const Shell s{.rows = 2, .cols = 3, .height = h, .wall = WHITE, .coping = level == 3 ? CORAL : WHITE,
                .skirting = shade(CORAL, -0.1)};
  backWalls(p, s, [&](const Wall& w, double len, bool left) {
    // A coral band: under the eave, or between the storeys.
    const double band = level == 3 ? 20.5 : h - 4.5;
    wallRect(p, w, 0, len, band, band + 1.5, CORAL, 1, false);
    if (left) {
      // The long wall: windows over the lounge and over the bed.
      for (double s0 : {0.25, 1.15}) {
        if (level == 1)
          wallWindow(p, w, s0, s0 + 0.55, 11, 20, WHITE, 0xA9DCEC);
        else
          shutteredWindow(p, w, s0 + 0.12, s0 + 0.58, 11, 20, WHITE, CORAL);
      }
      picture(p, w, 2.0, 2.6, 13, 19, level == 3 ? GOLD : WOOD_DECK, 0xF2A65A, 0xF7D27A);
      if (level == 3) {
        // The upper storey's little windows.
        for (double s0 : {0.35, 1.05, 1.75, 2.45}) wallWindow(p, w, s0, s0 + 0.32, 23.2, 27.2, WHITE, 0xA9DCEC);
      }
    } else {
      wallWindow(p, w, 0.55, 1.45, 14, 21, WHITE, 0xA9DCEC);
      if (level >= 2) wallLamp(p, w, 1.75, 17);
      if (level == 3) for (double s0 : {0.35, 1.25}) wallWindow(p, w, s0, s0 + 0.36, 23.2, 27.2, WHITE, 0xA9DCEC);
    }
  });
  eave(p, 2, 3, h, 3, 0.12, level == 1 ? shade(CORAL, -0.05) : CORAL, true);
  frontRail(p, 2, 3, 5, level == 3 ? CORAL : WHITE, {{0.55, 1.45}}, {{0.5, 1.5}}, 0.5);
  if (level == 3) {
    // Lanterns on the front corner posts.
    for (auto [i, j] : {std::pair{2.0, 0.0}, std::pair{0.0, 0.0}}) {
      Point t = bp(std::max(i - 0.07, 0.07), j + 0.07, 7.5);
      p.newPath();
      p.circle(t.x, t.y - 2, 2);
      p.fill(WINDOW_GLOW, 1, true);
      p.stroke(outlineOf(GOLD), 0.5);
    }
  }
}

void lodgeArt(Painter& p, int level) {
  if (level == 0) return;
  const Color wood = level == 3 ? 0x7A4A2A : 0xB07444;
  const Color blanket = level == 1 ? CORAL : level == 2 ? TEAL : 0x8E6BD0;
  const Color sofaC = level == 1 ? 0x7FB7C9 : level == 2 ? 0xE9A03B : 0x3F8FA6;
  // The lounge: a sofa on the long wall, a coffee table, an armchair.
  sofa(p, 0.12, 0.2, 0.55, 1.3, sofaC, Against::I0);
  pottedPlant(p, 0.28, 1.55, level == 1 ? 0.9 : 1.15);
  // The bed, its head to the upper-right wall, with nightstands.
  nightstand(p, 0.14, 2.6, 0.36, 2.86, wood, true);
  bed(p, 0.4, 1.85, 1.45, 2.86, wood, WHITE, blanket, Against::J1, true);
  nightstand(p, 1.5, 2.6, 1.74, 2.86, wood, level >= 2);
  roundTable(p, 0.95, 0.72, 0.16, 4.5, level == 3 ? 0xF4F1EA : WOOD_DECK);
  if (level == 3) {
    Point c = bp(0.95, 0.72, 4.5);
    flower(p, c.x, c.y - 2, 1.6, FLOWER_PINK, FLOWER_YELLOW);
  }
  if (level >= 2) {
    // A low sideboard with a lamp and a vase.
    counter(p, 1.68, 0.18, 1.88, 0.95, 8, wood, level == 3 ? 0xF4F1EA : shade(wood, 0.2));
    Point v = bp(1.78, 0.75, 8);
    p.newPath();
    p.roundRect(v.x - 1.3, v.y - 4, 2.6, 4, 1);
    p.fill(TEAL, 1, true);
    p.stroke(outlineOf(TEAL), 0.4);
    flower(p, v.x, v.y - 5.2, 1.6, FLOWER_YELLOW, FLOWER_ORANGE);
    nightstandLamp(p, 1.78, 0.35, 8);
  }
}

}  // namespace

BoothPainters cottagePainters() { return makePainters(cottageFloor, cottageWalls, cottageArt); }
BoothPainters lodgePainters() { return makePainters(lodgeFloor, lodgeWalls, lodgeArt); }

}  // namespace pq::art

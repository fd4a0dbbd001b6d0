// The medical centre (3 by 3: beds along the upper-right wall, a medicine
// cabinet, the doctor's desk) and the minimarket (3 by 3: wall shelves, a
// gondola, a fridge and the till).
#include <cmath>
#include <vector>

#include "art/booth_art_large.h"

namespace pq::art {

namespace {

constexpr int N = 3;

// A red cross, `size` units across, on a wall.
void wallCross(Painter& p, const Wall& w, double s, double z, double size, Color c) {
  const double ds = size / 24 * 0.5, arm = size * 0.18;
  wallRect(p, w, s - ds * 0.36, s + ds * 0.36, z - size / 2, z + size / 2, c, 1, false);
  wallRect(p, w, s - ds, s + ds, z - arm, z + arm, c, 1, false);
}

// ---- Medical centre -------------------------------------------------------------

constexpr double MED_H[] = {0, 26, 30, 34};
constexpr Color MINT = 0xDFF2EC;

void medicalFloor(Painter& p, int level) {
  floorSlab(p, N, N, 0xEEF6F3, shade(STONE, -0.2), 2.5);
  p.save();
  clipFootprint(p, N, N, 0.3);
  floorTiles(p, N, N, 2, 0xF4F9F7, level == 1 ? 0xE9F2EF : MINT, 0xCADBD5, 0.45);
  p.restore();
  if (level >= 2) {
    // A guide stripe from the door to the beds.
    isoPatch(p, 1.45, 0.0, 1.6, 2.0, TEAL, 0, 0.8, false);
  }
  if (level == 3) {
    // A red cross set in the floor at the entrance.
    Point c = bp(2.45, 1.5);
    p.save();
    p.translate(c.x, c.y);
    p.scale(1, 0.5);
    p.rotate(45);
    p.newPath();
    p.rect(-3, -9, 6, 18);
    p.rect(-9, -3, 18, 6);
    p.fill(BAD, 0.9);
    p.restore();
  }
  floorBorder(p, N, N, 0, 0.05, shade(TEAL, -0.1));
}

void medicalWalls(Painter& p, int level) {
  const double h = MED_H[level];
  const Shell s{.rows = N, .cols = N, .height = h, .wall = WHITE, .coping = level == 3 ? TEAL : WHITE, .skirting = TEAL};
  backWalls(p, s, [&](const Wall& w, double len, bool left) {
    wallRect(p, w, 0, len, h - 5, h - 3.2, TEAL, 1, false);
    if (!left) {
      // Over the beds: a reading lamp each and a window between.
      for (double sc : {0.9, 1.95}) wallLamp(p, w, sc, 17, WHITE);
      wallWindow(p, w, 1.25, 1.6, 12, 21, WHITE, 0xBFE8F2);
      // The red cross on the wall.
      wallRect(p, w, 2.45, 2.95, 10, 20, WHITE);
      wallCross(p, w, 2.7, 15, 8, BAD);
      if (level == 3)
        for (double s0 : {0.3, 1.2, 2.1}) wallWindow(p, w, s0, s0 + 0.45, 26, 31, WHITE, 0xBFE8F2);
    } else {
      // An eye chart and a window.
      wallRect(p, w, 1.3, 1.65, 11, 21, WHITE);
      for (int row = 0; row < 5; ++row) {
        double half = 0.13 - row * 0.022;
        wallRect(p, w, 1.475 - half, 1.475 + half, 19.5 - row * 1.8, 20.3 - row * 1.8, 0x2A2E36, 1, false);
      }
      wallWindow(p, w, 1.95, 2.6, 11, 21, WHITE, 0xBFE8F2);
      if (level >= 2) {
        // An x-ray light box.
        wallRect(p, w, 0.3, 0.95, 21, 26, 0xC9CDD3);
        wallRect(p, w, 0.34, 0.91, 21.6, 25.4, 0xE8F6FA, 1, false);
        wallRect(p, w, 0.55, 0.7, 22, 25, 0xB0C4CC, 1, false);
      }
      if (level == 3)
        for (double s0 : {0.35, 1.25, 2.1}) wallWindow(p, w, s0, s0 + 0.45, 26.5, 31, WHITE, 0xBFE8F2);
    }
  });
  frontRail(p, N, N, 5, level == 3 ? TEAL : WHITE, {{1.0, 2.0}}, {{1.1, 2.0}}, 0.5);
}

void hospitalBed(Painter& p, double i0, double i1, Color throwColor) {
  bed(p, i0, 2.0, i1, N - 0.16, 0xB8C8D4, WHITE, throwColor, Against::J1, false);
  // The bed's wheels.
  for (double i : {i0 + 0.05, i1 - 0.05}) {
    Point w = bp(i, 2.02, 0.6);
    p.newPath();
    p.circle(w.x, w.y, 0.9);
    p.fill(0x3A3E46);
  }
}

void ivStand(Painter& p, double i, double j) {
  Point g = bp(i, j), t = bp(i, j, 22);
  softShadow(p, g.x + 1, g.y + 0.5, 3, 1.4, 0.25);
  p.newPath();
  p.moveTo(g.x - 2.5, g.y);
  p.lineTo(g.x + 2.5, g.y);
  p.moveTo(g.x, g.y);
  p.lineTo(t.x, t.y);
  p.moveTo(t.x - 2.5, t.y);
  p.lineTo(t.x + 2.5, t.y);
  p.stroke(0x8A8E96, 0.9);
  p.newPath();
  p.roundRect(t.x + 0.8, t.y + 0.5, 2.6, 4, 1);
  p.fill(0xE6F4FA, 0.9, true);
  p.stroke(0x8AA8B8, 0.4);
}

// A folding screen of three panels along j at i.
void screenPanels(Painter& p, double i, double j0, double j1, double h, Color c) {
  const int n = 3;
  for (int k = n - 1; k >= 0; --k) {
    double a = j0 + (j1 - j0) * k / n, b = j0 + (j1 - j0) * (k + 1) / n;
    double di = (k % 2) ? 0.05 : 0;
    isoFace(p, {{i + di, a, 0.8}, {i + 0.05 - di, b, 0.8}, {i + 0.05 - di, b, h}, {i + di, a, h}}, k % 2 ? c : shade(c, -0.08));
  }
}

void medicalArt(Painter& p, int level) {
  if (level == 0) return;
  const double h = MED_H[level];
  // Signs on the upper-left wall's top: the cross lightbox and the name.
  Wall top = {{0.07, 0, h}, 0, 1};
  wallRect(p, top, 0.3, 0.9, 0, 14, WHITE);
  wallRect(p, top, 0.36, 0.84, 1, 13, 0xF8FBFA, 1, false);
  wallCross(p, top, 0.6, 7, 10, BAD);
  roofSign(p, top, 1.05, 2.8, 0, 10, "MEDICAL", level == 3 ? TEAL : WHITE, level == 3 ? WHITE : TEAL,
           level == 3 ? WHITE : TEAL, false);
  // The medicine cabinet on the upper-left wall.
  static const std::vector<Color> bottles = {WHITE, 0xF4F1EA, 0xD98B3A, 0x9ED3EA, WHITE, 0xE8463A};
  shelf(p, 0.12, 0.25, 0.4, 1.05, 18, 0xE8ECEE, 3, 0x3ED1, true, false, &bottles);
  isoFace(p, {{0.405, 0.27, 1}, {0.405, 1.03, 1}, {0.405, 1.03, 17}, {0.405, 0.27, 17}}, 0xCFEAF4, 0.35);
  wallCross(p, Wall{{0.41, 0.25, 0}, 0, 1}, 0.4, 15.5, 3, BAD);
  // Waiting seats under the eye chart, a plant beside them.
  for (double j : {1.28, 1.6}) sofa(p, 0.12, j, 0.42, j + 0.28, level == 3 ? TEAL : 0x7FB7C9, Against::I0);
  pottedPlant(p, 0.3, 2.05, level == 1 ? 0.85 : 1.0);
  // The beds along the upper-right wall.
  const Color throwColor = level == 3 ? 0x7FC6D8 : PASTEL_BLUE;
  if (level >= 2) {
    hospitalBed(p, 0.45, 1.15, throwColor);
    ivStand(p, 0.35, 1.85);
    screenPanels(p, 1.32, 2.0, 2.85, 14, MINT);
  }
  hospitalBed(p, 1.55, 2.25, throwColor);
  if (level == 3) {
    // A heart monitor by the bed.
    isoBox(p, 2.38, 2.6, 2.58, 2.82, 0, 9, 0xC9CDD3);
    isoBox(p, 2.38, 2.6, 2.58, 2.82, 9, 15, 0x2A2E36);
    Point a = bp(2.585, 2.64, 12);
    p.newPath();
    p.moveTo(a.x, a.y);
    p.lineTo(a.x + 1.5, a.y - 0.8);
    p.lineTo(a.x + 2, a.y - 3);
    p.lineTo(a.x + 2.6, a.y + 1);
    p.lineTo(a.x + 3.2, a.y - 1.5);
    p.lineTo(a.x + 4.6, a.y - 2.3);
    p.stroke(0x5AF07A, 0.6);
  }
  // The doctor's desk with its screen, near the front.
  counter(p, 2.05, 0.18, 2.6, 0.55, 9, level == 1 ? 0xC9CDD3 : WHITE, level == 3 ? TEAL : 0xE6EAEC);
  isoBox(p, 2.2, 0.28, 2.26, 0.46, 9, 14, 0x3A3E46);
  isoPatch(p, 2.26, 0.3, 2.26, 0.44, 0x9ED3EA, 10, 1, false);
  // A first-aid kit on it.
  isoBox(p, 2.38, 0.26, 2.52, 0.44, 9, 11.5, WHITE);
  wallCross(p, Wall{{2.525, 0.26, 0}, 0, 1}, 0.09, 10.3, 1.8, BAD);
  if (level >= 2) {
    // A water cooler.
    isoBox(p, 0.9, 0.15, 1.12, 0.37, 0, 10, WHITE);
    Point b = bp(1.01, 0.26, 10);
    p.newPath();
    p.roundRect(b.x - 2.4, b.y - 7, 4.8, 7, 2);
    p.fill(0x9ED3EA, 0.85, true);
    p.stroke(0x5A8AA8, 0.5);
  }
}

// ---- Minimarket -------------------------------------------------------------------

constexpr double MART_H[] = {0, 24, 28, 32};

void minimarketFloor(Painter& p, int level) {
  floorSlab(p, N, N, 0xF2F0E8, shade(STONE, -0.2), 2.5);
  p.save();
  clipFootprint(p, N, N, 0.3);
  if (level == 3)
    floorTiles(p, N, N, 2, 0xF2F0E8, 0xD9DDD6, 0xC8CCC4, 0.4);
  else
    floorTiles(p, N, N, 3, 0xFAF8F0, level == 1 ? 0xDDEFD6 : 0xCFE8C6, 0xC8D6C0, 0.35);
  p.restore();
  if (level >= 2) {
    // A welcome mat at the door.
    rug(p, 2.45, 1.1, 2.95, 1.9, GOOD, shade(GOOD, -0.3), 0);
    floorText(p, 2.7, 1.5, 0.2, "WELCOME", 3, WHITE);
  }
  floorBorder(p, N, N, 0, 0.05, shade(GOOD, -0.2));
  if (level == 3) floorBorder(p, N, N, 0.08, 0.08, GOOD, 0.85);
}

// A striped valance hanging along a wall's top.
void valance(Painter& p, const Wall& w, double len, double z, Color a, Color b) {
  const int n = static_cast<int>(std::lround(len / 0.2));
  for (int k = 0; k < n; ++k) {
    double s0 = len * k / n, s1 = len * (k + 1) / n;
    Color c = k % 2 ? b : a;
    wallRect(p, w, s0, s1, z - 3, z, c, 1, false);
    Point m = w.at((s0 + s1) / 2, z - 3);
    p.newPath();
    p.ellipse(m.x, m.y, (s1 - s0) * 12, 1.6);
    p.fill(c, 1, true);
    p.stroke(outlineOf(a), 0.4);
  }
  Point a0 = w.at(0, z), a1 = w.at(len, z);
  p.newPath();
  p.moveTo(a0.x, a0.y);
  p.lineTo(a1.x, a1.y);
  p.stroke(outlineOf(a), 0.6);
}

void minimarketWalls(Painter& p, int level) {
  const double h = MART_H[level];
  const Shell s{.rows = N, .cols = N, .height = h, .wall = CREAM, .coping = level == 3 ? GOOD : WHITE,
                .skirting = shade(GOOD, -0.1)};
  backWalls(p, s, [&](const Wall& w, double len, bool left) {
    valance(p, w, len, h - 1.5, GOOD, WHITE);
    if (left) {
      // A poster over the fridge.
      wallRect(p, w, 0.3, 0.75, 18, 19 + (h - 24) * 0.5 + 2, FLOWER_YELLOW);
      wallText(p, w, 0.525, 19.5 + (h - 24) * 0.25 + 1, "SALE", 2.6, BAD);
    } else {
      // A clock, and windows in the taller levels.
      wallClock(p, w, 2.55, 19.5, 2.8, WHITE);
      if (level >= 2)
        for (double s0 : {0.4, 1.3}) wallWindow(p, w, s0, s0 + 0.55, 18.5, h - 6, WHITE, 0xBFE8F2);
    }
  });
  frontRail(p, N, N, 5, level == 3 ? GOOD : 0xE8E4DA, {{1.0, 2.0}}, {{1.25, 2.0}}, 0.5);
}

// A drinks fridge with a glass door against the upper-left wall.
void fridge(Painter& p, double j0, double j1, double h) {
  const double i0 = 0.12, i1 = 0.42;
  isoShadow(p, i0, j0, i1, j1, 0.2);
  isoBox(p, i0, j0, i1, j1, 0, h, 0xE8ECEE);
  Wall door = {{i1 + 0.005, j0, 0}, 0, 1};
  wallRect(p, door, 0.04, j1 - j0 - 0.04, 1.5, h - 3, 0x7FD0EA);
  static const Color cans[] = {BAD, 0x4FA3E0, FLOWER_YELLOW, GOOD, FLOWER_ORANGE};
  for (int row = 0; row < 4; ++row)
    for (int n = 0; n < 5; ++n) {
      double sc = 0.1 + n * (j1 - j0 - 0.2) / 4.5, z = 3 + row * (h - 6) / 4;
      wallRect(p, door, sc, sc + 0.07, z, z + 2.8, cans[(n + row) % 5], 1, false);
    }
  wallRect(p, door, 0.04, j1 - j0 - 0.04, 1.5, h - 3, 0xFFFFFF, 0.18, false);
  wallRect(p, door, 0.04, j1 - j0 - 0.04, h - 2.6, h - 0.6, GOOD, 1, false);
}

// A crate of fruit.
void fruitCrate(Painter& p, double i0, double j0, Color fruit, uint32_t seed) {
  const double i1 = i0 + 0.3, j1 = j0 + 0.3;
  isoBox(p, i0, j0, i1, j1, 0, 5, WOOD_DECK);
  DetailRng r(seed);
  for (int k = 0; k < 9; ++k) {
    Point q = bp(i0 + 0.06 + r.range(0, 0.18), j0 + 0.06 + r.range(0, 0.18), 5.4);
    p.newPath();
    p.circle(q.x, q.y, 1.4);
    p.fill(fruit, 1, true);
    p.stroke(outlineOf(fruit), 0.4);
  }
}

void minimarketArt(Painter& p, int level) {
  if (level == 0) return;
  const double h = MART_H[level];
  // The name on the upper-right wall's top.
  roofSign(p, Wall{{0, N - 0.07, h}, 1, 0}, 0.35, 2.65, 0, 12, "MINIMARKET", GOOD, WHITE, level == 3 ? GOLD : WHITE);
  // The fridge and the wall shelves.
  fridge(p, 0.15, level == 1 ? 0.75 : 1.05, 18);
  shelf(p, 0.12, level == 1 ? 0.85 : 1.15, 0.42, N - 0.4, 16, 0xE6DCC4, 4, 0x51E1, true, false);
  shelf(p, 0.45, N - 0.4, N - 0.3, N - 0.12, 16, 0xE6DCC4, 4, 0x51E2, false, true);
  // The gondola in the middle.
  shelf(p, 1.2, 1.0, 1.5, 2.05, 11, 0xD6CCB4, 3, 0x51E3, true, true);
  if (level >= 2) shelf(p, 1.85, 1.55, 2.1, 2.2, 9, 0xD6CCB4, 2, 0x51E4, true, true);
  // The till at the front, its cashier standing behind it.
  counter(p, 2.3, 0.18, 2.6, 0.95, 9, level == 3 ? GOOD : 0xB07444, 0xF2F0E8);
  isoBox(p, 2.36, 0.3, 2.54, 0.52, 9, 12, 0x3A3E46);
  isoBox(p, 2.4, 0.34, 2.5, 0.48, 12, 14.5, 0x5A5E66);
  isoPatch(p, 2.4, 0.35, 2.5, 0.47, 0x7FD08A, 14.6, 1, false);
  // A stack of baskets by the door.
  for (int k = 0; k < 3; ++k) isoBox(p, 2.7, 1.05, 2.92, 1.3, k * 2.2, k * 2.2 + 2, BAD);
  if (level >= 2) {
    fruitCrate(p, 2.45, 2.05, FLOWER_ORANGE, 1);
    fruitCrate(p, 2.45, 2.4, FLOWER_RED, 2);
  }
  if (level == 3) {
    fruitCrate(p, 2.1, 2.55, GOOD, 3);
    // A freezer chest.
    isoBox(p, 1.05, 0.15, 1.75, 0.48, 0, 8, WHITE);
    isoPatch(p, 1.08, 0.18, 1.72, 0.45, 0xBFE8F2, 8.1, 0.9);
  }
}

}  // namespace

BoothPainters medicalPainters() { return makePainters(medicalFloor, medicalWalls, medicalArt); }
BoothPainters minimarketPainters() { return makePainters(minimarketFloor, minimarketWalls, minimarketArt); }

}  // namespace pq::art

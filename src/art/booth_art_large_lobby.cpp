// The lobby: 4 rows by 2 columns at the resort's entrance. The check-in
// desk runs across the lobby near its front-right edge, where the two
// check-in lines come in; the check-out desk stands by the anchor cell, its
// line leaving through the front-left edge. The lounge lies between them.
#include <cmath>

#include "art/booth_art_large.h"

namespace pq::art {

namespace {

constexpr int R = 4, C = 2;
constexpr double HEIGHT[] = {0, 34, 38, 42};

struct Look {
  Color wall, coping, trim, desk, deskTop, sofa;
};

Look lookOf(int level) {
  switch (level) {
    case 1: return {CREAM, WHITE, 0xE4CFA6, WOOD_DECK, 0xF4E6C8, 0x7FB7C9};
    case 2: return {WHITE, WHITE, TEAL, shade(TEAL, -0.05), 0xF2F0EA, 0x3F8FA6};
    default: return {0xFFF7E8, 0xFFF4D6, GOLD, 0x8A5A36, 0xF4F1EA, CORAL};
  }
}

void lobbyFloor(Painter& p, int level) {
  const Color grout = 0xDCC6A0;
  floorSlab(p, R, C, 0xF4E4C4, level == 3 ? shade(TEAL, -0.1) : 0xC7AE82);
  p.save();
  clipFootprint(p, R, C, 0.3);
  if (level == 1) {
    floorTiles(p, R, C, 3, 0xFCEACB, 0xF8E3C0, grout);
  } else if (level == 2) {
    floorTiles(p, R, C, 2, 0xF6EEDD, 0x8FC9D9, 0xE4DACA, 0.4);
    for (int i = 1; i < 2 * R; ++i)
      for (int j = 1; j < 2 * C; ++j) {
        Point s = bp(i * 0.5, j * 0.5);
        p.newPath();
        p.ellipse(s.x, s.y, 1.4, 0.8);
        p.fill(GOLD, 1, true);
        p.stroke(shade(GOLD, -0.35), 0.4);
      }
  } else {
    floorTiles(p, R, C, 3, 0xF8EEDC, 0xF3E6CF, 0xE6D6BA, 0.4);
    floorBorder(p, R, C, 0.08, 0.2, TEAL);
    floorBorder(p, R, C, 0.3, 0.03, GOLD);
  }
  p.restore();
  if (level == 3) {
    // A sun medallion in the lounge.
    Point m = bp(2.0, 1.0);
    p.save();
    p.translate(m.x, m.y);
    p.scale(1, 0.5);
    for (int k = 0; k < 16; ++k) {
      double a = k * 22.5 * PI / 180, a0 = a - 0.12, a1 = a + 0.12;
      p.newPath();
      p.moveTo(std::cos(a0) * 9, std::sin(a0) * 9);
      p.lineTo(std::cos(a) * 19, std::sin(a) * 19);
      p.lineTo(std::cos(a1) * 9, std::sin(a1) * 9);
      p.closePath();
      p.fill(k % 2 ? FLOWER_ORANGE : CORAL);
    }
    p.newPath();
    p.circle(0, 0, 9.5);
    p.fillRadial({-2.5, -2.5}, 11, {{0, shade(GOLD, 0.4)}, {1, GOLD}}, true);
    p.stroke(shade(GOLD, -0.35), 0.9);
    p.newPath();
    p.circle(0, 0, 4);
    p.fill(CORAL);
    p.restore();
  }
  // The entrance: a coir mat, then a red runner from the door to the desk.
  if (level == 1) {
    rug(p, 3.35, 0.3, 3.95, 1.7, 0xB89060, 0x8A6A40, 0);
  } else {
    rug(p, 3.18, 0.22, 4.0, 1.78, 0xC2382E, GOLD, 0);
    if (level == 2) rug(p, 1.35, 0.45, 2.45, 1.4, 0x6FB8C8, WHITE, 0);
  }
  floorBorder(p, R, C, 0, 0.05, level == 3 ? shade(TEAL, -0.2) : shade(grout, -0.2));
}

void lobbyWalls(Painter& p, int level) {
  const Look k = lookOf(level);
  const double h = HEIGHT[level];
  const Shell s{.rows = R, .cols = C, .height = h, .wall = k.wall, .coping = k.coping,
                .skirting = level == 1 ? shade(WOOD_DECK, -0.1) : level == 2 ? shade(TEAL, -0.15) : shade(0x8A5A36, 0.1)};
  const Color frame = level == 3 ? GOLD : WHITE;
  backWalls(p, s, [&](const Wall& w, double len, bool left) {
    // A band under the wall top.
    wallRect(p, w, 0, len, h - 5, h - 3, k.trim, 1, false);
    if (level == 3) wallRect(p, w, 0, len, h - 6.2, h - 5.6, CORAL, 1, false);
    if (!left) {
      // The doors out to the resort, behind the check-in desk.
      const double d0 = 2.6, d1 = 3.5;
      wallRect(p, w, d0, d1, 0, 23, frame);
      wallRect(p, w, d0 + 0.06, (d0 + d1) / 2 - 0.01, 0, 21.5, 0x9ED3EA);
      wallRect(p, w, (d0 + d1) / 2 + 0.01, d1 - 0.06, 0, 21.5, 0x9ED3EA);
      wallRect(p, w, d0 + 0.08, d0 + 0.2, 2, 19, 0xFFFFFF, 0.35, false);
      if (level >= 2) wallArch(p, w, d0, d1, 23, 23, 5, shade(0x9ED3EA, 0.2), frame);
      // Windows over the check-out corner and the sofa.
      for (double s0 : {0.3, 1.45}) {
        double s1 = s0 + 0.85;
        if (level == 1) {
          wallWindow(p, w, s0, s1, 11, 25, WHITE, 0xA9DCEC);
        } else {
          wallArch(p, w, s0, s1, 8, 23, 6, 0xA9DCEC, frame);
          wallRect(p, w, s0 + 0.08, s0 + 0.2, 10, 22, 0xFFFFFF, 0.35, false);
          wallRect(p, w, s0 - 0.04, s1 + 0.04, 6.8, 8, shade(frame, -0.1));
        }
      }
      if (level == 3) {
        // Round upper windows, as of a gallery above.
        for (double sc : {0.72, 1.87, 3.05}) {
          Point c = w.at(sc, 35.5);
          p.newPath();
          p.ellipse(c.x, c.y, 4.2, 4.6);
          p.fill(frame, 1, true);
          p.stroke(outlineOf(GOLD), 0.6);
          p.newPath();
          p.ellipse(c.x, c.y, 3.1, 3.5);
          p.fill(0xA9DCEC);
        }
      }
      if (level >= 2) {
        wallLamp(p, w, 1.3, 19);
        wallLamp(p, w, 3.75, 19);
      }
    } else {
      // Behind the check-out desk: the key board, and a clock.
      wallRect(p, w, 0.45, 1.45, 10, 21, shade(WOOD_DECK, -0.15));
      wallRect(p, w, 0.5, 1.4, 10.6, 20.4, shade(WOOD_DECK, 0.1), 1, false);
      static const Color tags[] = {FLOWER_RED, FLOWER_YELLOW, 0x4FA3E0, GOOD, FLOWER_ORANGE};
      for (int row = 0; row < 2; ++row)
        for (int n = 0; n < 5; ++n) {
          double sc = 0.62 + n * 0.17, z = 18.5 - row * 5;
          Point a = w.at(sc, z);
          p.newPath();
          p.circle(a.x, a.y, 0.5);
          p.fill(0x6A6E74);
          p.newPath();
          p.rect(a.x - 0.7, a.y + 0.6, 1.4, 2.2);
          p.fill(tags[(n + row * 2) % 5]);
        }
      wallClock(p, w, 0.95, 27.5, 3.6, level == 3 ? GOLD : 0x5A5E66);
      if (level >= 2) {
        // A painting of the sea.
        wallRect(p, w, 1.52, 1.82, 12, 20, frame);
        wallRect(p, w, 1.55, 1.79, 13, 19, SEA, 1, false);
        wallRect(p, w, 1.55, 1.79, 13, 15, SAND, 1, false);
      }
    }
  });
  // The front: a planter along the front-left edge between the two
  // openings, tall columns at the corners of the entrance.
  const Color planter = level == 3 ? 0xF4F1EA : shade(k.wall, -0.05);
  isoBox(p, 1.2, 0, 2.8, 0.2, 0, 6, planter);
  isoPatch(p, 1.24, 0.03, 2.76, 0.17, SOIL, 6.01, 1, false);
  for (int n = 0; n < 6; ++n) {
    Point b = bp(1.35 + n * 0.27, 0.1, 6);
    blobPath(p, b.x, b.y - 2.5, 4.2, 3.2, 6, 0.18, n * 30);
    p.fill(n % 2 ? PALM_LEAF : shade(PALM_LEAF, 0.15), 1, true);
    p.stroke(outlineOf(PALM_LEAF), 0.5);
    if (level >= 2) flower(p, b.x + 1, b.y - 4, 1.2, n % 2 ? FLOWER_PINK : FLOWER_YELLOW, WHITE);
  }
  auto column = [&](double i0, double j0) {
    const double w = 0.22;
    if (level >= 2) isoBox(p, i0 - 0.03, j0 - 0.03, i0 + w + 0.03, j0 + w + 0.03, 0, 2.5, k.coping);
    isoBox(p, i0, j0, i0 + w, j0 + w, level >= 2 ? 2.5 : 0, h - 2, k.wall);
    isoBox(p, i0 - 0.04, j0 - 0.04, i0 + w + 0.04, j0 + w + 0.04, h - 2, h, level == 3 ? GOLD : k.coping);
    if (level == 3) {
      Point t = bp(i0 + w / 2, j0 + w / 2, h);
      p.newPath();
      p.circle(t.x, t.y - 3, 2.4);
      p.fill(WINDOW_GLOW, 1, true);
      p.stroke(outlineOf(GOLD), 0.5);
    }
  };
  column(R - 0.22, C - 0.22);
  column(R - 0.22, 0);
}

void lobbyArt(Painter& p, int level) {
  if (level == 0) return;  // the lobby is never built
  const Look k = lookOf(level);
  const double h = HEIGHT[level];
  // The sign on the long wall's top.
  Wall top = {{0, C - 0.07, h}, 1, 0};
  if (level == 1)
    roofSign(p, top, 1.0, 3.0, 0, 12, "LOBBY", 0xF7EBCF, 0x7A4A20, WOOD_DECK);
  else if (level == 2)
    roofSign(p, top, 0.8, 3.2, 0, 13, "LOBBY", TEAL, WHITE, WHITE);
  else
    roofSign(p, top, 0.6, 3.4, 0, 15, "LOBBY", CORAL, 0xFFF1B0, GOLD);
  if (level == 3) {
    // Flags at both ends of the long wall.
    for (auto [i, c] : {std::pair{0.2, TEAL}, std::pair{3.8, FLOWER_YELLOW}}) {
      Point b = bp(i, C - 0.07, h), t = bp(i, C - 0.07, h + 24);
      p.newPath();
      p.moveTo(b.x, b.y);
      p.lineTo(t.x, t.y);
      p.stroke(0x8A8E96, 1);
      pennant(p, t, 11, 7, c);
    }
  }
  // The check-out desk by the anchor cell; its clerk stands behind it.
  counter(p, 0.18, 0.86, 1.05, 1.14, 9.5, k.desk, k.deskTop);
  deskBell(p, {0.75, 1.0, 9.6});
  // A ledger on it.
  isoPatch(p, 0.32, 0.92, 0.52, 1.08, 0x7A3A2A, 9.6);
  isoPatch(p, 0.34, 0.94, 0.5, 1.06, WHITE, 9.9, 1, false);
  // A tall plant in the far corner of the lounge, the sofa on the long wall.
  pottedPlant(p, 1.2, 1.74, level == 1 ? 1.0 : 1.25);
  sofa(p, 1.42, 1.42, 2.32, C - 0.15, k.sofa, Against::J1);
  if (level >= 2) {
    roundTable(p, 1.85, 1.0, 0.2, 5, level == 3 ? 0xF4F1EA : WOOD_DECK);
    Point v = bp(1.85, 1.0, 5);
    flower(p, v.x, v.y - 2, 1.6, FLOWER_PINK, FLOWER_YELLOW);
  }
  if (level >= 2) floorLamp(p, 2.45, 1.76, 20, level == 3 ? GOLD : CREAM);
  if (level == 3) sofa(p, 1.35, 0.25, 1.75, 0.75, k.sofa, Against::I0);
  // The check-in desk across the lobby, facing the entrance.
  counter(p, 2.78, 0.12, 3.12, C - 0.12, 10.5, k.desk, k.deskTop);
  if (level == 3) {
    isoPath(p, {{3.125, 0.12, 6}, {3.125, C - 0.12, 6}});
    p.stroke(GOLD, 1.2);
  }
  Wall front = {{3.125, 0, 0}, 0, 1};
  wallRect(p, front, 0.7, 1.3, 4.4, 8.2, level == 1 ? 0xF7EBCF : level == 2 ? WHITE : GOLD);
  wallText(p, front, 1.0, 6.3, "RECEPTION", 2.4, level == 2 ? TEAL : 0x5A3A1A);
  // A screen, the bell and a little vase.
  isoBox(p, 2.84, 0.36, 2.9, 0.6, 10.6, 16, 0x3A3E46);
  isoPatch(p, 2.84, 0.38, 2.84, 0.58, 0x9ED3EA, 11, 1, false);
  deskBell(p, {2.96, 1.0, 10.6});
  if (level >= 2) {
    Point v = bp(2.95, 1.55, 10.5);
    p.newPath();
    p.roundRect(v.x - 1.4, v.y - 4, 2.8, 4, 1);
    p.fill(WHITE, 1, true);
    p.stroke(0x9A9A9A, 0.4);
    flower(p, v.x, v.y - 5.5, 1.8, FLOWER_RED, FLOWER_YELLOW);
  }
  // A rope on two posts keeps the two check-in lines apart: jute on wood,
  // then teal on white, then velvet on gold.
  {
    const uint32_t post = level == 1 ? 0x8A5A2E : level == 2 ? 0xE8EEF0 : GOLD;
    const uint32_t rope = level == 1 ? 0xD9B77A : level == 2 ? TEAL : 0xA8202A;
    for (double i : {3.3, 3.95}) {
      Point g = bp(i, 1.0), t = bp(i, 1.0, 9);
      p.newPath();
      p.moveTo(g.x, g.y);
      p.lineTo(t.x, t.y);
      p.stroke(shade(post, -0.3), 1.6);
      p.stroke(post, 0.9);
      p.newPath();
      p.circle(t.x, t.y - 0.8, 1.2);
      p.fill(post);
    }
    Point a = bp(3.3, 1.0, 8), b = bp(3.95, 1.0, 8), m = bp(3.62, 1.0, 4.5);
    p.newPath();
    p.moveTo(a.x, a.y);
    p.quadTo(m.x, m.y, b.x, b.y);
    p.stroke(rope, 1.2);
  }
  pottedPlant(p, 2.6, 0.3, level == 1 ? 0.9 : 1.1, level == 3 ? 0xF4F1EA : TERRACOTTA);
}

}  // namespace

BoothPainters lobbyPainters() { return makePainters(lobbyFloor, lobbyWalls, lobbyArt); }

}  // namespace pq::art

// The bar and the three restaurants.
#include <array>
#include <cmath>
#include <vector>

#include "art/booth_art_small_parts.h"

namespace pq::art::smallbooth {

namespace {

// The floor painters pass these on as the plot size, but the furniture stands at literal
// coordinates between 0 and 2, and japanFloor draws its mats and edging with plain 2s. A new size
// therefore means moving all of that by hand as well.
constexpr int R2 = 2, C2 = 2;
using enum WallSide;

// ---- Shared furniture --------------------------------------------------------------

// A round table on one leg; a second colour gives a checked cloth.
void roundTable(Painter& p, double u, double v, double r, double h, Color top, Color check = 0) {
  // Parts are painted in order and later ones cover earlier ones: shadow, leg, foot, then the top
  // that hides the end of the leg.
  floorShadow(p, u, v, r, 0.2);
  cylinder(p, u, v, 0.025, 0, h, 0x5A4A3A);
  disc(p, u, v, r * 0.45, 0.2, 0x5A4A3A);
  // The colour value 0 doubles as "no cloth", so black cannot be used as a check colour.
  if (check) {
    // A cloth hanging down a little, checked on top.
    cylinder(p, u, v, r, h - 3, h, top);
    Point c = at(u, v, h);
    // The clip to the table's rim has to end with the restore below, or it would also cut off
    // whatever is painted next.
    p.save();
    p.newPath();
    p.ellipse(c.x, c.y, ISO_RX * r, ISO_RY * r);
    p.clipPath();
    // i and j run from -4 to 3, so some sums are negative. Comparing the remainder with 0 still
    // works for them: -3 % 2 is -1 and -4 % 2 is 0.
    for (int i = -4; i < 4; ++i)
      for (int j = -4; j < 4; ++j)
        if ((i + j) % 2 == 0) {
          // The squares reach 4/3 of the radius from the centre and rely on the clip to trim them.
          // For r = 0.2 a square is 0.067 wide and the pattern spans 0.267 each way.
          double s = r / 3;
          poly(p, {{u + i * s, v + j * s, h}, {u + (i + 1) * s, v + j * s, h}, {u + (i + 1) * s, v + (j + 1) * s, h},
                   {u + i * s, v + (j + 1) * s, h}});
          p.fill(check, 0.9);
        }
    p.restore();
  } else {
    cylinder(p, u, v, r, h - 1.5, h, top);
  }
}

// A square table with a plate or two.
void squareTable(Painter& p, double u, double v, double s, double h, Color top) {
  floorShadow(p, u, v, s * 0.7, 0.2);
  // The legs are 0.03 thick, so -0.05 on the far side gives the same 0.02 inset as +0.02 on the
  // near side. For s = 0.36 they cover -0.16 to -0.13 and 0.13 to 0.16. They end at h - 1.5, where
  // the top begins.
  for (P3 l : {P3{u - s / 2 + 0.02, v - s / 2 + 0.02}, P3{u + s / 2 - 0.05, v - s / 2 + 0.02},
               P3{u - s / 2 + 0.02, v + s / 2 - 0.05}, P3{u + s / 2 - 0.05, v + s / 2 - 0.05}})
    box(p, l.u, l.v, l.u + 0.03, l.v + 0.03, 0, h - 1.5, shade(top, -0.3));
  box(p, u - s / 2, v - s / 2, u + s / 2, v + s / 2, h - 1.5, h, top);
}

// A chair whose back is toward -u, +u, -v or +v (backU, backV of -1, 0, 1).
void chair(Painter& p, double u, double v, int backU, int backV, Color c) {
  // This is half the width of the seat, so a chair covers 0.16 by 0.16 around its point.
  const double s = 0.08;
  for (double du : {-s + 0.015, s - 0.03})
    for (double dv : {-s + 0.015, s - 0.03}) box(p, u + du, v + dv, u + du + 0.02, v + dv + 0.02, 0, 5, shade(c, -0.25));
  box(p, u - s, v - s, u + s, v + s, 5, 6.5, c);
  // backU wins when both directions are set, and with both at 0 the seat gets no back. For a chair
  // at v = 0.35 with backV = -1, the back is centred on v = 0.27 and rises from 6.5 to 12.
  if (backU) {
    double bu = u + backU * s;
    box(p, bu - 0.025, v - s, bu + 0.025, v + s, 6.5, 12, c);
  } else if (backV) {
    double bv = v + backV * s;
    box(p, u - s, bv - 0.025, u + s, bv + 0.025, 6.5, 12, c);
  }
}

// b is a screen point, not a floor point, so callers convert with at() first. Screen y grows
// downwards, which is why the bottle is built with minus signs up from its foot.
void bottle(Painter& p, Point b, Color c, double h = 6) {
  p.newPath();
  // The body takes 62% of the height and the neck 40%, so they overlap a little and leave no gap.
  // With h = 6 the body reaches 3.72 up and the neck starts at 3.6.
  p.roundRect(b.x - 1.1, b.y - h * 0.62, 2.2, h * 0.62, 0.6);
  p.rect(b.x - 0.45, b.y - h, 0.9, h * 0.4);
  p.fill(c, 1, true);
  p.stroke(outlineOf(c), 0.4);
  p.newPath();
  p.moveTo(b.x - 0.4, b.y - h * 0.55);
  p.lineTo(b.x - 0.4, b.y - 1);
  p.stroke(0xFFFFFF, 0.5, 0.6);
}

void pottedPalm(Painter& p, double u, double v, Color pot) {
  floorShadow(p, u, v, 0.12);
  cylinder(p, u, v, 0.08, 0, 5, pot);
  Point c = at(u, v, 5);
  // Six fronds fan out in steps of 32 degrees, from -170 to -10. The sine is negative over that
  // whole range, which on screen means upwards, so the tips all lie above the pot.
  for (int i = 0; i < 6; ++i) {
    double a = -170 + i * 32.0;
    Point tip{c.x + std::cos(a * PI / 180) * 9, c.y + std::sin(a * PI / 180) * 6 - 6};
    frond(p, {c.x, c.y - 5}, tip, 1.5, 3, i % 2 ? PALM_LEAF : shade(PALM_LEAF, 0.15));
  }
  // The trunk comes after the fronds so that it covers the spot where they meet.
  line3(p, {u, v, 5}, {u, v, 10}, TRUNK, 1.4);
}

// ---- Bar --------------------------------------------------------------------------

constexpr Color BAR_FLOOR = 0x8A5A3A;
constexpr Color BAR_WALL = 0xCDB46A;
constexpr Color BAR_WOOD = 0x7A4A2A;
constexpr Color NEON_PINK = 0xFF6AD5;
constexpr Color NEON_CYAN = 0x6AF0FF;

// Level extras add up: level 3 also passes the level 2 test, so it gets both the border and the
// rug.
void barFloor(Painter& p, int level) {
  floorBase(p, R2, C2, BAR_FLOOR, 0x5A3A22);
  floorPlanks(p, R2, C2, 0.18, BAR_FLOOR, true, 41);
  if (level >= 2) floorBorder(p, R2, C2, 0.08, 0x5A3A22, 0.9);
  if (level >= 3) {
    Point c = at(0.6, 1.45);
    p.newPath();
    // A circle on the floor looks like an ellipse in this projection, so the radius 0.42 is scaled
    // by ISO_RX across and ISO_RY down. The rug lies under the small table that barArt places at
    // level 2 and up.
    p.ellipse(c.x, c.y, ISO_RX * 0.42, ISO_RY * 0.42);
    p.fill(0xB83A3A, 1, true);
    p.stroke(0x6A1A1A, 0.6);
    p.newPath();
    p.ellipse(c.x, c.y, ISO_RX * 0.3, ISO_RY * 0.3);
    p.stroke(FLOWER_YELLOW, 0.8, 0.8);
  }
}

Shell barShell(int level) {
  Shell s = makeShell(wallHeight(level), BAR_WALL, shade(BAMBOO, -0.1), 0x9A8A3A, BAMBOO, 0.95, 1.5);
  // The lambda holds its own copy of the shell because s is a local that is gone once the function
  // returns. The copy is taken here, so fields changed further down would not reach it.
  s.decorate = [level, s](Painter& p) {
    // Bamboo stalks with their nodes.
    for (WallSide side : {Left, Right}) {
      wallStripes(p, s, side, 0.1, shade(BAR_WALL, -0.35), 0.6, 0.6);
      for (double z = 6; z < s.height; z += 7) {
        // The fmod term shifts each node up by less than 2, so neighbouring stalks do not line up:
        // a = 0.15 gives 1.95 and a = 0.25 gives 1.25. It depends only on the position, so
        // repeated drawing gives the same pattern, and both ends share it, which keeps the mark
        // level.
        auto [a0, a1] = wallSpan(s, side);
        for (double a = a0 + 0.05; a < a1; a += 0.1)
          line3(p, onWall(s, side, a - 0.035, z + std::fmod(a * 13, 2.0)), onWall(s, side, a + 0.035, z + std::fmod(a * 13, 2.0)),
                shade(BAR_WALL, -0.4), 0.6, 0.7);
      }
    }
    wallWindow(p, s, Right, 1.2, 1.75, 10, 19, 0xFFD89A, BAR_WOOD, 2);
    if (level >= 2) wallLamp(p, s, Right, 0.6, 17);
    if (level >= 3) wallLamp(p, s, Right, 1.0, 22, NEON_PINK);
  };
  // The callback is set at every level but paints nothing below level 2.
  s.top = [level, s](Painter& p) {
    if (level >= 2) {
      // A thatch fringe on the wall tops.
      for (WallSide side : {Left, Right}) wallEave(p, s, side, 0.22, level >= 3 ? 7 : 4, THATCH);
    }
  };
  return s;
}

void barShelf(Painter& p) {
  box(p, 0.2, 0.14, 1.5, 0.26, 0, 14, BAR_WOOD);
  // The boards are 1 thick, so their tops are at 15 and 20. The two bottle rows below use those
  // heights and have to move with the boards.
  for (double z : {14.0, 19.0}) box(p, 0.2, 0.14, 1.5, 0.28, z, z + 1, shade(BAR_WOOD, 0.1));
  const Color cs[] = {0x3E9B3E, 0xC65A3A, 0xE9B949, 0x6AB6E0, 0x8A3A6A, 0xF4F1EA};
  // The colours repeat after six bottles and the heights cycle through 5, 6 and 7. The second row
  // starts three colours further on, so the rows do not match.
  for (int i = 0; i < 10; ++i) bottle(p, at(0.28 + i * 0.12, 0.22, 15), cs[i % 6], 5 + (i % 3));
  for (int i = 0; i < 8; ++i) bottle(p, at(0.32 + i * 0.14, 0.22, 20), cs[(i + 3) % 6], 5 + (i % 2));
}

void barCounter(Painter& p) {
  floorShadow(p, 1.1, 0.85, 0.45, 0.2);
  // The body ends at 11, the top covers 11 to 12.5 and the glasses and shaker stand at 12.5. These
  // heights are linked only by their numbers.
  box(p, 0.35, 0.7, 1.86, 0.9, 0, 11, BAR_WOOD);
  // Bamboo facing and the top.
  for (double u = 0.42; u < 1.86; u += 0.09) line3(p, {u, 0.9, 0.5}, {u, 0.9, 10.5}, shade(BAMBOO, -0.1), 1.4);
  box(p, 0.32, 0.66, 1.88, 0.94, 11, 12.5, 0x9A6A3A);
  // Glasses and a shaker on the counter.
  for (double u : {0.55, 1.25}) {
    // From here on the glass is drawn in screen units around its foot: a triangle with its point
    // 1.5 above the counter, then a stem down to it.
    Point g = at(u, 0.8, 12.5);
    p.newPath();
    p.polygon({{g.x - 1.8, g.y - 4}, {g.x + 1.8, g.y - 4}, {g.x, g.y - 1.5}});
    p.fill(FLOWER_ORANGE, 1, true);
    p.stroke(0xFFFFFF, 0.5);
    p.newPath();
    p.moveTo(g.x, g.y - 1.5);
    p.lineTo(g.x, g.y);
    p.stroke(0xFFFFFF, 0.6);
  }
  cylinder(p, 1.6, 0.8, 0.04, 12.5, 17, 0xC8CDD3);
}

void barStool(Painter& p, double u, double v) {
  floorShadow(p, u, v, 0.08, 0.2);
  line3(p, {u, v, 0}, {u, v, 8}, 0x5A5E66, 1.3);
  disc(p, u, v, 0.06, 0.5, 0x5A5E66);
  cylinder(p, u, v, 0.075, 8, 9.5, BAD);
}

void sofa(Painter& p, double u0, double v0) {
  floorShadow(p, u0 + 0.2, v0 + 0.3, 0.35, 0.2);
  // The back is at the high-u side, so the sofa faces the front-left edge. The arm at low v is
  // painted before the one at high v, because high v is nearer to the viewer.
  box(p, u0, v0, u0 + 0.3, v0 + 0.6, 0, 5, 0x8A3A6A);
  box(p, u0 + 0.22, v0, u0 + 0.34, v0 + 0.6, 0, 11, 0x8A3A6A);
  box(p, u0, v0, u0 + 0.34, v0 + 0.1, 0, 8, 0x8A3A6A);
  box(p, u0, v0 + 0.5, u0 + 0.34, v0 + 0.6, 0, 8, 0x8A3A6A);
}

void tikiTorch(Painter& p, double u, double v, double h) {
  line3(p, {u, v, 0}, {u, v, h}, shade(BAMBOO, -0.35), 1.6);
  Point f = at(u, v, h + 3);
  p.newPath();
  p.circle(f.x, f.y, 5);
  // The glow fades to zero opacity exactly at the circle's radius, so it has no visible rim. It
  // goes down before the flame so that it does not tint it.
  p.fillRadial(f, 5, {{0, WINDOW_GLOW, 0.7}, {1, WINDOW_GLOW, 0}});
  p.newPath();
  p.moveTo(f.x - 1.6, f.y + 2);
  p.curveTo(f.x - 2, f.y - 1, f.x, f.y - 2, f.x, f.y - 4);
  p.curveTo(f.x + 1, f.y - 2, f.x + 2, f.y - 1, f.x + 1.6, f.y + 2);
  p.closePath();
  p.fill(FLOWER_ORANGE, 1, true);
  p.stroke(BAD, 0.5);
}

void barArt(Painter& p, int level) {
  // Level 0 gets no furniture and no sign.
  if (level == 0) return;
  // This shell is built only to give wallSign its measurements. It has to use the same level as
  // the painted walls, since the wall height depends on the level.
  Shell s = barShell(level);
  // The pieces are painted from back to front: shelf at v = 0.2, counter at 0.8, stools at 1.1. A
  // new piece belongs at the place in this order that its position calls for.
  barShelf(p);
  barCounter(p);
  for (double u : {0.6, 1.05, 1.5}) barStool(p, u, 1.1);
  if (level >= 2) {
    sofa(p, 0.12, 1.2);
    squareTable(p, 0.65, 1.5, 0.22, 5, BAR_WOOD);
  }
  if (level >= 3) {
    tikiTorch(p, 1.78, 1.75, 14);
    pottedPalm(p, 1.75, 1.3, TERRACOTTA);
  }
  wallSign(p, s, {0.15, 1.75, 1.5, 11.5, 0x241A2E, "BAR AND LOUNGE", 0xFFF0FA, 7.5, NEON_PINK});
}


// ---- India restaurant ---------------------------------------------------------------

constexpr Color SAFFRON = 0xF29A2E;
constexpr Color INDIA_WALL = 0xF8E2B4;
constexpr Color INDIA_RED = 0xB8362E;
constexpr Color INDIA_TILE = 0xD98B5F;
constexpr Color BRASS = 0xD9A838;

void indiaFloor(Painter& p, int level) {
  floorBase(p, R2, C2, INDIA_TILE, 0x9A5A3A);
  floorTiles(p, R2, C2, 3, INDIA_TILE, shade(INDIA_TILE, -0.06), 0x9A5A3A, 0.6);
  // Cream diamond inlays at the tile corners.
  for (int i = 1; i < 6; ++i)
    for (int j = 1; j < 6; ++j) {
      // The divisor 3 matches the 3 passed to floorTiles, and i from 1 to 5 gives 0.33 to 1.67,
      // which leaves out the outer edge. It must stay a double, as 4 / 3 in whole numbers would be
      // 1.
      Point c = at(i / 3.0, j / 3.0);
      diamondPath(p, c.x, c.y, 2.6, 1.3);
      p.fill(CREAM, 0.95);
    }
  if (level >= 2) floorBorder(p, R2, C2, 0.09, INDIA_RED, 0.9);
  if (level >= 3) {
    // A mandala rug in the middle.
    Point c = at(1.0, 1.05);
    const Color rings[] = {INDIA_RED, SAFFRON, 0x2E6E8E, FLOWER_YELLOW};
    for (int i = 0; i < 4; ++i) {
      // The radii are 0.55, 0.43, 0.31 and 0.19. The largest disc goes first and each later one
      // covers the middle of the last, leaving rings.
      double r = 0.55 - i * 0.12;
      p.newPath();
      p.ellipse(c.x, c.y, ISO_RX * r, ISO_RY * r);
      p.fill(rings[i], 1, true);
      p.stroke(outlineOf(rings[i]), 0.5);
    }
    for (int i = 0; i < 12; ++i) {
      // Twelve dots, 30 degrees apart, sit at radius 0.48, inside the outermost ring, which runs
      // from 0.43 to 0.55.
      double a = i * PI / 6;
      p.newPath();
      p.circle(c.x + std::cos(a) * ISO_RX * 0.48, c.y + std::sin(a) * ISO_RY * 0.48, 1.2);
      p.fill(CREAM);
    }
  }
}

// An arched (onion-topped) window or door on a wall's face.
void archOpening(Painter& p, const Shell& s, WallSide side, double a0, double a1, double z0, double z1, Color fill,
                 Color frame) {
  std::vector<Point> pts;
  // zs is the height where the straight sides end and the arch begins. An opening from 0.35 to 0.8
  // with its top at 20 gives 20 - 0.45 * 14 = 13.7. The sides need zs above z0, so an opening 12
  // high has to stay narrower than about 0.85.
  const double am = (a0 + a1) / 2, zs = z1 - (a1 - a0) * 14;
  pts.push_back(at(onWall(s, side, a0, z0)));
  pts.push_back(at(onWall(s, side, a0, zs)));
  // At k = 1 both factors are 1, so the last point lands exactly on z1. Halfway, at k = 0.5, the
  // curve has climbed about 61% of the way: from 13.7 to roughly 17.5 for a top at 20.
  for (int i = 1; i <= 8; ++i) {
    double k = i / 8.0;
    // An ogee curve up to the point.
    double a = a0 + (am - a0) * k, z = zs + (z1 - zs) * std::pow(std::sin(k * PI / 2), 0.8) * (0.6 + 0.4 * k);
    pts.push_back(at(onWall(s, side, a, z)));
  }
  // The right half mirrors the left and starts at 7, as the tip is already in the list. At i = 0
  // the sine is 0, which gives the top of the right side at zs.
  for (int i = 7; i >= 0; --i) {
    double k = i / 8.0;
    double a = a1 - (a1 - am) * k, z = zs + (z1 - zs) * std::pow(std::sin(k * PI / 2), 0.8) * (0.6 + 0.4 * k);
    pts.push_back(at(onWall(s, side, a, z)));
  }
  pts.push_back(at(onWall(s, side, a1, z0)));
  p.newPath();
  p.polygon(pts);
  p.fill(fill, 1, true);
  p.stroke(frame, 1.6);
}

Shell indiaShell(int level) {
  Shell s = makeShell(wallHeight(level), INDIA_WALL, CREAM, SAFFRON, INDIA_RED, 0.75, 1.35);
  // The rail height has to be set before the two lambdas below, because each one copies the shell
  // as it stands at that moment.
  s.railHeight = 6;
  s.decorate = [level, s](Painter& p) {
    // A painted red border under the wall top.
    for (WallSide side : {Left, Right}) {
      auto [a0, a1] = wallSpan(s, side);
      wallBand(p, s, side, s.height - 4, s.height - 2, INDIA_RED);
      for (double a = a0 + 0.06; a < a1; a += 0.12) {
        // The diamonds are centred at height - 3, the middle of the red band that runs from height
        // - 4 to height - 2.
        Point q = at(onWall(s, side, a, s.height - 3));
        diamondPath(p, q.x, q.y, 1.1, 1.1);
        p.fill(FLOWER_YELLOW);
      }
    }
    archOpening(p, s, Right, 0.35, 0.8, 8, 20, 0x8A3A2A, SAFFRON);
    archOpening(p, s, Right, 1.15, 1.6, 8, 20, 0x8A3A2A, SAFFRON);
    // Starting at 0 makes this one a doorway. The others start at 8 and read as windows.
    archOpening(p, s, Left, 1.2, 1.65, 0, 20, 0x6A2A1A, SAFFRON);
    if (level >= 2) {
      archOpening(p, s, Left, 0.35, 0.75, 8, 19, 0x8A3A2A, SAFFRON);
      wallLamp(p, s, Right, 1.0, 17, BRASS);
    }
  };
  s.top = [level, s](Painter& p) {
    wallAwning(p, s, Left, 0.2, 5, SAFFRON, FLOWER_YELLOW);
    wallAwning(p, s, Right, 0.2, 5, SAFFRON, FLOWER_YELLOW);
    if (level >= 3) {
      // Small onion domes on the corner posts.
      for (Point c : {at(s.cols - 0.09, 0.09, s.height + 3), at(0.06, 0.06, s.height + 3),
                      at(s.cols - 0.06, s.rows - 0.06, s.height + 3)}) {
        p.newPath();
        // The outline climbs the left side to a tip 11 above the base and comes down the right
        // side with the same offsets mirrored.
        p.moveTo(c.x - 4, c.y);
        p.curveTo(c.x - 6, c.y - 5, c.x - 1, c.y - 6, c.x, c.y - 11);
        p.curveTo(c.x + 1, c.y - 6, c.x + 6, c.y - 5, c.x + 4, c.y);
        p.closePath();
        p.fillRadial({c.x - 1.5, c.y - 5}, 7, {{0, 0xFFE9A0}, {0.6, GOLD}, {1, shade(GOLD, -0.3)}}, true);
        p.stroke(shade(GOLD, -0.5), 0.6);
      }
    }
  };
  return s;
}

// The ornamental arch over the entrance (front-left opening).
void indiaArch(Painter& p, const Shell& s, int level) {
  // The posts are 0.1 thick and centred 0.05 outside the opening, so their inner faces line up
  // with its edges and leave the full gap free.
  const double v0 = s.gapLeft0 - 0.05, v1 = s.gapLeft1 + 0.05, top = level >= 3 ? 27 : 24;
  for (double v : {v0, v1}) box(p, -0.04, v - 0.05, 0.08, v + 0.05, 0, top - 8, SAFFRON);
  // The arch as a band in the plane u = 0.
  std::vector<Point> outer, inner;
  const double vm = (v0 + v1) / 2;
  for (int i = 0; i <= 16; ++i) {
    double k = i / 16.0, v = v0 + (v1 - v0) * k;
    // The samples lie (v1 - v0) / 16 apart, so on an arch wider than 0.64 only the middle one gets
    // the extra 2 that forms the peak. With top = 24 the outer edge runs from 17 at the posts to
    // 29 in the middle. The posts end at 16, so the band covers their tops.
    double lift = std::pow(std::sin(k * PI), 0.7) * 10 + (std::abs(v - vm) < 0.04 ? 2 : 0);
    outer.push_back(at(0.02, v, top - 7 + lift));
    inner.push_back(at(0.02, v, top - 12 + lift * 0.8));
  }
  p.newPath();
  p.moveTo(outer[0].x, outer[0].y);
  // The outer edge is followed forwards and the inner one backwards, which closes into a single
  // band. Following both in the same direction would make the outline cross itself.
  for (const Point& q : outer) p.lineTo(q.x, q.y);
  for (auto it = inner.rbegin(); it != inner.rend(); ++it) p.lineTo(it->x, it->y);
  p.closePath();
  p.fill(INDIA_RED, 1, true);
  p.stroke(GOLD, 0.9);
  // Every second sample gets a bead, from 1 to 15. That makes eight and leaves both ends free.
  for (size_t i = 1; i + 1 < outer.size(); i += 2) {
    p.newPath();
    p.circle(outer[i].x, outer[i].y - 0.5, 1.2);
    p.fill(FLOWER_YELLOW, 1, true);
    p.stroke(shade(GOLD, -0.4), 0.3);
  }
  Point tip = at(0.02, vm, top + 3);
  p.newPath();
  p.circle(tip.x, tip.y, 2);
  fillRoundOutlined(p, GOLD, tip.x, tip.y, 2, 0.5);
}

void floorCushion(Painter& p, double u, double v, Color c) {
  box(p, u - 0.08, v - 0.08, u + 0.08, v + 0.08, 0, 2.5, c, true, 0.5);
  Point q = at(u, v, 2.5);
  p.newPath();
  p.circle(q.x, q.y, 0.8);
  p.fill(FLOWER_YELLOW);
}

// z is the height of the surface the plate stands on. Callers pass 9, the same height they give
// the table, so the two have to change together.
void thali(Painter& p, double u, double v, double z) {
  disc(p, u, v, 0.1, z, BRASS);
  const Color bowls[] = {FLOWER_ORANGE, 0x5A9A3A, 0xE8D8B0};
  for (int i = 0; i < 3; ++i) {
    // The offsets place the bowls in a triangle: two at v - 0.03 on either side and one between
    // them at v + 0.04.
    Point c = at(u + (i - 1) * 0.04, v + (i % 2 ? 0.04 : -0.03), z + 0.5);
    p.newPath();
    p.ellipse(c.x, c.y, 1.3, 0.8);
    p.fill(bowls[i], 1, true);
    p.stroke(shade(BRASS, -0.4), 0.3);
  }
}

void brassLamp(Painter& p, double u, double v) {
  floorShadow(p, u, v, 0.1);
  line3(p, {u, v, 0}, {u, v, 12}, BRASS, 1.4);
  disc(p, u, v, 0.07, 0.5, BRASS);
  Point f = at(u, v, 13);
  p.newPath();
  p.circle(f.x, f.y, 5);
  p.fillRadial(f, 5, {{0, WINDOW_GLOW, 0.7}, {1, WINDOW_GLOW, 0}});
  p.newPath();
  p.ellipse(f.x, f.y + 1, 2.6, 1.2);
  p.fill(BRASS, 1, true);
  p.stroke(shade(BRASS, -0.4), 0.4);
  p.newPath();
  p.ellipse(f.x, f.y - 1, 0.8, 1.5);
  p.fill(FLOWER_YELLOW);
}

void indiaArt(Painter& p, int level) {
  if (level == 0) return;
  Shell s = indiaShell(level);
  // A serving table at the back for the waiter's dishes.
  box(p, 1.45, 0.16, 1.86, 0.42, 0, 9, 0x8A4A2A);
  // The plates stand at 9, the top of the serving table just painted.
  for (double u : {1.55, 1.75}) thali(p, u, 0.29, 9);
  squareTable(p, 0.75, 0.65, 0.36, 9, 0x8A4A2A);
  thali(p, 0.75, 0.65, 9);
  chair(p, 0.75, 0.35, 0, -1, INDIA_RED);
  if (level >= 2) {
    squareTable(p, 1.3, 1.35, 0.36, 9, 0x8A4A2A);
    thali(p, 1.3, 1.35, 9);
    chair(p, 1.62, 1.35, 1, 0, INDIA_RED);
    brassLamp(p, 1.8, 0.75);
  }
  if (level >= 3) {
    floorCushion(p, 0.3, 1.55, SAFFRON);
    floorCushion(p, 0.5, 1.75, 0x2E6E8E);
    pottedPalm(p, 1.75, 1.8, BRASS);
  }
  // The arch stands at the front-left edge, nearer to the viewer than the furniture, so it is
  // painted last.
  indiaArch(p, s, level);
}

// ---- Japan restaurant ---------------------------------------------------------------

constexpr Color TATAMI = 0xD9D49A;
constexpr Color TATAMI_EDGE = 0x3A5A3A;
constexpr Color TIMBER = 0x4A3226;
constexpr Color SHOJI = 0xF8F3E6;
constexpr Color JP_RED = 0xD23A2E;
constexpr Color JP_ROOF = 0x3A4A56;

void japanFloor(Painter& p, int level) {
  floorBase(p, R2, C2, TATAMI, 0x8A7A4A);
  // Four mats, each with its dark cloth edge and woven lines.
  const double mats[4][4] = {{0, 0, 1, 2}, {1, 0, 2, 1}, {1, 1, 2, 2}, {0, 0, 0, 0}};
  for (int m = 0; m < 3; ++m) {
    double u0 = mats[m][0], v0 = mats[m][1], u1 = mats[m][2], v1 = mats[m][3];
    // The woven lines follow the longer side of a mat, and a square mat counts as long in u. The 1
    // by 2 mat gets lines along v.
    bool long_u = (u1 - u0) >= (v1 - v0);
    for (double k = 0.06; k < 1; k += 0.06) {
      if (long_u)
        line3(p, {u0, v0 + (v1 - v0) * k}, {u1, v0 + (v1 - v0) * k}, shade(TATAMI, -0.12), 0.4, 0.8);
      else
        line3(p, {u0 + (u1 - u0) * k, v0}, {u0 + (u1 - u0) * k, v1}, shade(TATAMI, -0.12), 0.4, 0.8);
    }
    // The path is only outlined, so the weave stays visible. The inset of 0.02 keeps the edges of
    // neighbouring mats apart, at 0.98 and 1.02, instead of on top of each other.
    poly(p, {{u0 + 0.02, v0 + 0.02}, {u1 - 0.02, v0 + 0.02}, {u1 - 0.02, v1 - 0.02}, {u0 + 0.02, v1 - 0.02}});
    p.stroke(TATAMI_EDGE, 1.5);
  }
  if (level >= 2) {
    // A polished wooden edge along the front.
    flat(p, 0, 0, 0.14, 2, 0, 0x9A6A42, 1, 0.5);
    flat(p, 0, 1.86, 2, 2, 0, 0x9A6A42, 1, 0.5);
  }
  if (level >= 3) {
    for (int i = 0; i < 4; ++i) {
      // The stones are centred on the 0.14 wide wooden edge, at u = 0.07, with v at 0.3, 0.75, 1.2
      // and 1.65. They come after the wood, which would otherwise cover them.
      Point c = at(0.07, 0.3 + i * 0.45);
      p.newPath();
      p.ellipse(c.x, c.y, 2.8, 1.4);
      p.fill(STONE, 1, true);
      p.stroke(outlineOf(STONE), 0.4);
    }
  }
}

Shell japanShell(int level) {
  Shell s = makeShell(wallHeight(level) - 1, SHOJI, TIMBER, TIMBER, TIMBER, 0.8, 1.35);
  s.railHeight = 4;
  s.decorate = [level, s](Painter& p) {
    // Shoji: a timber grid over paper.
    for (WallSide side : {Left, Right}) {
      wallStripes(p, s, side, 0.2, TIMBER, 0.85, 0.7);
      wallLines(p, s, side, 5, TIMBER, 0.85, 0.7);
      auto [a0, a1] = wallSpan(s, side);
      wallBand(p, s, side, 0, 3, TIMBER);
      line3(p, onWall(s, side, a0, s.height - 0.8), onWall(s, side, a1, s.height - 0.8), TIMBER, 1.8);
    }
    // The doorway with its noren: indigo panels with a white crest.
    wallQuad(p, s, Left, 1.2, 1.65, 0, 18, 0x3A2A22, 1, 0.6);
    // The door is 0.45 wide, so each panel takes 0.15 and loses 0.005 on both sides, leaving a
    // slit of 0.01 between them. They cover 10 to 18, the upper part of the doorway.
    for (int i = 0; i < 3; ++i) {
      double a0 = 1.2 + i * 0.15;
      wallQuad(p, s, Left, a0 + 0.005, a0 + 0.145, 10, 18, 0x2E3E6E, 1, 0.5);
    }
    // 1.425 is the middle of the doorway from 1.2 to 1.65, so the crest falls on the centre panel.
    Point c = at(onWall(s, Left, 1.425, 14.5));
    p.newPath();
    p.circle(c.x, c.y, 1.8);
    p.stroke(WHITE, 0.8);
    if (level >= 2) {
      // A hanging scroll.
      wallQuad(p, s, Right, 0.55, 0.85, 6, 19, 0xF4ECD8, 1, 0.6);
      line3(p, onWall(s, Right, 0.55, 19.3), onWall(s, Right, 0.85, 19.3), TIMBER, 1.6);
      line3(p, onWall(s, Right, 0.7, 17), onWall(s, Right, 0.7, 9), 0x2A2A2A, 1.2);
      Point r = at(onWall(s, Right, 0.7, 8));
      p.newPath();
      p.circle(r.x, r.y, 1);
      p.fill(JP_RED);
    }
  };
  s.top = [level, s](Painter& p) {
    // The level 3 test has to come first, since a level 3 room also passes the test for level 2.
    if (level >= 3) {
      // A tiled roof edge with upturned ends.
      wallEave(p, s, Left, 0.26, 6.5, JP_ROOF);
      wallEave(p, s, Right, 0.26, 6.5, JP_ROOF);
      for (Point c : {at(-0.06, -0.26, s.height + 6.5), at(s.cols + 0.26, s.rows + 0.06, s.height + 6.5)}) {
        p.newPath();
        p.moveTo(c.x - 2, c.y + 1);
        // The roof end curls left if its screen x is below 40 and right otherwise. That threshold
        // has to lie between the two ends, so moving the roof or resizing the plot means checking
        // it again.
        p.quadTo(c.x, c.y, c.x + (c.x < 40 ? -3 : 3), c.y - 4);
        p.stroke(JP_ROOF, 2);
      }
    } else if (level >= 2) {
      for (WallSide side : {Left, Right}) wallEave(p, s, side, 0.15, 3, JP_ROOF);
    }
  };
  return s;
}

void lowTable(Painter& p, double u, double v) {
  floorShadow(p, u, v, 0.3, 0.2);
  for (P3 l : {P3{u - 0.2, v - 0.14}, P3{u + 0.17, v - 0.14}, P3{u - 0.2, v + 0.11}, P3{u + 0.17, v + 0.11}})
    box(p, l.u, l.v, l.u + 0.03, l.v + 0.03, 0, 4, TIMBER);
  box(p, u - 0.22, v - 0.16, u + 0.22, v + 0.16, 4, 5.5, 0x6A2A22);
  // Sushi on a board and a tea cup.
  box(p, u - 0.12, v - 0.05, u + 0.06, v + 0.05, 5.5, 6.5, 0xC8955C, true, 0.4);
  // The pieces sit at u - 0.09, u - 0.03 and u + 0.03, centred on the board, which spans u - 0.12
  // to u + 0.06.
  for (int i = 0; i < 3; ++i) {
    Point c = at(u - 0.09 + i * 0.06, v, 7);
    p.newPath();
    p.ellipse(c.x, c.y, 1.3, 0.9);
    p.fill(WHITE, 1, true);
    p.stroke(0x6A6A6A, 0.3);
    p.newPath();
    p.ellipse(c.x, c.y - 0.4, 0.9, 0.5);
    p.fill(i % 2 ? 0xF08A5A : 0x3A5A3A);
  }
  cylinder(p, u + 0.13, v + 0.06, 0.03, 5.5, 7.5, 0x7A9A6A);
}

void zabuton(Painter& p, double u, double v, Color c) {
  box(p, u - 0.09, v - 0.09, u + 0.09, v + 0.09, 0, 1.8, c, true, 0.5);
}

void paperLantern(Painter& p, P3 at3, double scale = 1) {
  // The floor-space point becomes a screen point here. Everything after it is in screen units, and
  // scale multiplies the shape but not the line widths.
  Point c = at(at3);
  p.newPath();
  p.moveTo(c.x, c.y - 6 * scale);
  p.lineTo(c.x, c.y - 3.5 * scale);
  p.stroke(0x2A2A2A, 0.6);
  p.newPath();
  p.circle(c.x, c.y + 1, 7 * scale);
  p.fillRadial({c.x, c.y + 1}, 7 * scale, {{0, WINDOW_GLOW, 0.45}, {1, WINDOW_GLOW, 0}});
  p.newPath();
  p.ellipse(c.x, c.y + 1, 3.2 * scale, 4.2 * scale);
  p.fillRadial({c.x - 1, c.y}, 5 * scale, {{0, 0xFF8A6A}, {0.7, JP_RED}, {1, shade(JP_RED, -0.3)}}, true);
  p.stroke(shade(JP_RED, -0.5), 0.5);
  for (double dy : {-1.5, 1.0, 3.5}) {
    p.newPath();
    p.moveTo(c.x - 3 * scale, c.y + dy * scale);
    p.quadTo(c.x, c.y + (dy + 0.8) * scale, c.x + 3 * scale, c.y + dy * scale);
    p.stroke(shade(JP_RED, -0.35), 0.4);
  }
  // The body is centred 1 below c with a half height of 4.2, so at scale 1 it runs from -3.2 to
  // 5.2. Caps centred at -3.4 and 5.4 cover both ends.
  for (double dy : {-3.4, 5.4}) {
    p.newPath();
    p.rect(c.x - 1.5 * scale, c.y + dy * scale - 0.6, 3 * scale, 1.2);
    p.fill(0x2A2A2A);
  }
}

void bonsai(Painter& p, double u, double v) {
  floorShadow(p, u, v, 0.12);
  box(p, u - 0.1, v - 0.07, u + 0.1, v + 0.07, 0, 3, 0x5A7A8A);
  Point b = at(u, v, 3);
  p.newPath();
  p.moveTo(b.x, b.y);
  p.curveTo(b.x - 2, b.y - 4, b.x + 3, b.y - 6, b.x + 1, b.y - 10);
  p.stroke(TRUNK, 1.5);
  // Each entry holds the x offset, y offset and size of one clump of leaves. They are painted
  // after the trunk and hide its upper end.
  for (auto [dx, dy, r] : std::initializer_list<std::array<double, 3>>{{-4, -9, 3.5}, {3.5, -11, 3.2}, {0, -13.5, 3}}) {
    blobPath(p, b.x + dx, b.y + dy, r * 1.3, r * 0.8, 6, 0.15);
    p.fill(CEDAR, 1, true);
    p.stroke(outlineOf(CEDAR), 0.5);
  }
}

void japanArt(Painter& p, int level) {
  if (level == 0) return;
  Shell s = japanShell(level);
  const double h = s.height;
  // Cushion, table and cushion are painted with v rising, from back to front.
  zabuton(p, 1.25, 0.35, 0x2E3E6E);
  lowTable(p, 1.25, 0.7);
  zabuton(p, 1.25, 1.05, JP_RED);
  if (level >= 2) {
    // This group is laid out along u, so the order runs from high u to low u: 1.62, 1.25, then
    // 0.88. Low u is nearer to the viewer.
    zabuton(p, 1.62, 1.35, 0x2E3E6E);
    lowTable(p, 1.25, 1.45);
    zabuton(p, 0.88, 1.45, JP_RED);
    bonsai(p, 0.28, 0.35);
  }
  // Lanterns hanging from a pole over the back-right wall.
  line3(p, {1.7, 0.15, h + 4}, {1.7, 1.9, h + 4}, TIMBER, 1.6);
  // The lanterns hang relative to the wall height, so they rise with the walls at higher levels.
  paperLantern(p, {1.7, 0.55, h - 2});
  paperLantern(p, {1.7, 1.45, h - 2});
  if (level >= 3) {
    paperLantern(p, {1.7, 1.0, h - 4}, 1.15);
    line3(p, {0.15, 0.12, h + 4}, {1.8, 0.12, h + 4}, TIMBER, 1.6);
    paperLantern(p, {0.5, 0.12, h - 2});
  }
  // The sign: a timber board with a red sun.
  wallSign(p, s, {0.2, 1.0, 1, 10, TIMBER, ""});
  // This is the middle of the board above, which spans 0.2 to 1.0 and 1 to 10. If the board moves,
  // the sun has to be moved by hand.
  Point c = at(signPoint(s, 0.6, 5.5));
  p.newPath();
  p.circle(c.x, c.y, 3.2);
  p.fill(JP_RED, 1, true);
  p.stroke(shade(JP_RED, -0.4), 0.5);
}

// ---- West restaurant ----------------------------------------------------------------

constexpr Color DINER_WALL = 0xF6E8CC;
constexpr Color DINER_RED = 0xD63A34;
constexpr Color CHROME = 0xD0D6DC;
constexpr Color CHECK_DARK = 0x2E2E34;

void westFloor(Painter& p, int level) {
  floorBase(p, R2, C2, 0xF4F1EA, 0x6A6A70);
  floorTiles(p, R2, C2, 4, 0xF4F1EA, CHECK_DARK, 0x8A8A90, 0.3);
  // The wide red border comes first, and at level 3 the narrow chrome one is laid over its outer
  // part. In the opposite order the red would cover the chrome.
  if (level >= 2) floorBorder(p, R2, C2, 0.1, DINER_RED, 0.95);
  if (level >= 3) floorBorder(p, R2, C2, 0.03, CHROME, 1);
}

Shell westShell(int level) {
  Shell s = makeShell(wallHeight(level), DINER_WALL, WHITE, DINER_RED, CHROME, 0.7, 1.25);
  s.decorate = [level, s](Painter& p) {
    for (WallSide side : {Left, Right}) {
      auto [a0, a1] = wallSpan(s, side);
      wallBand(p, s, side, 0, 8, DINER_RED);
      line3(p, onWall(s, side, a0, 8), onWall(s, side, a1, 8), CHROME, 1.6);
    }
    wallWindow(p, s, Right, 0.3, 1.75, 10.5, 19.5, 0xB0DCEA, CHROME, 3);
    // This window reaches down to the floor and serves as the door. It must come after the red
    // band, which would otherwise run across it.
    wallWindow(p, s, Left, 1.25, 1.65, 0, 19, 0xB0DCEA, CHROME, 1);
    if (level >= 2) {
      // A menu board.
      wallQuad(p, s, Left, 0.3, 0.95, 11, 19, 0x2E3A2E, 1, 0.8);
      for (double z : {17.0, 15.0, 13.0}) line3(p, onWall(s, Left, 0.38, z), onWall(s, Left, 0.8, z), 0xF4F1EA, 0.6, 0.8);
    }
  };
  s.top = [level, s](Painter& p) {
    if (level >= 2) {
      wallAwning(p, s, Left, 0.2, 5, DINER_RED, WHITE);
      wallAwning(p, s, Right, 0.2, 5, DINER_RED, WHITE);
    }
  };
  return s;
}

void jukebox(Painter& p, double u, double v) {
  floorShadow(p, u, v, 0.15);
  box(p, u - 0.12, v - 0.1, u + 0.12, v + 0.1, 0, 14, 0x8A3A2A);
  Point c = at(u - 0.12, v, 14);
  p.newPath();
  p.moveTo(c.x - 4.5, c.y + 2);
  p.curveTo(c.x - 4.5, c.y - 6, c.x + 4.5, c.y - 6, c.x + 4.5, c.y + 2);
  p.closePath();
  p.fillLinear({c.x - 4, 0}, {c.x + 4, 0}, {{0, FLOWER_YELLOW}, {0.5, FLOWER_ORANGE}, {1, NEON_PINK}}, true);
  p.stroke(0x5A2A1A, 0.6);
  // The dark panel lies in the plane of the cabinet's low-u side, the one facing the front-left
  // edge.
  face(p, {{u - 0.12, v - 0.07, 5}, {u - 0.12, v + 0.07, 5}, {u - 0.12, v + 0.07, 10}, {u - 0.12, v - 0.07, 10}},
       0x2A2A34, 1, 0.4);
}

void burgerSign(Painter& p, Point c, double k) {
  // Bun, lettuce, patty, cheese, bun.
  p.newPath();
  p.moveTo(c.x - 8 * k, c.y);
  // The control points lie 8 up, but a curve of this shape reaches only three quarters of that, so
  // the bun is 6 * k high. The highest seed, at 5.5, just fits under it.
  p.curveTo(c.x - 8 * k, c.y - 8 * k, c.x + 8 * k, c.y - 8 * k, c.x + 8 * k, c.y);
  p.closePath();
  p.fillRadial({c.x - 2 * k, c.y - 5 * k}, 9 * k, {{0, 0xF6C26A}, {1, 0xD9903A}}, true);
  p.stroke(0x8A5A26, 0.7);
  for (auto [dx, dy] : std::initializer_list<std::array<double, 2>>{{-3, -4}, {0, -5.5}, {3, -4}, {-1, -3}}) {
    p.newPath();
    p.ellipse(c.x + dx * k, c.y + dy * k, 0.7 * k, 0.4 * k);
    p.fill(0xFFF3DC);
  }
  p.newPath();
  p.roundRect(c.x - 8.6 * k, c.y, 17.2 * k, 1.6 * k, 0.8 * k);
  p.fill(0x7AC63A, 1, true);
  p.stroke(0x3A7A1A, 0.5);
  p.newPath();
  p.polygon({{c.x - 7.5 * k, c.y + 1.4 * k}, {c.x + 7.5 * k, c.y + 1.4 * k}, {c.x + 4 * k, c.y + 3.6 * k}});
  p.fill(FLOWER_YELLOW);
  p.newPath();
  // The layers are stacked by their numbers: the patty runs from 1.8 to 4.8 and the lower bun
  // starts at 4.8. A thicker patty means moving the bun down.
  p.roundRect(c.x - 8 * k, c.y + 1.8 * k, 16 * k, 3 * k, 1.4 * k);
  p.fill(0x7A3A22, 1, true);
  p.stroke(0x3A1A0A, 0.5);
  p.newPath();
  p.roundRect(c.x - 7.6 * k, c.y + 4.8 * k, 15.2 * k, 2.6 * k, 1.3 * k);
  p.fill(0xE9A855, 1, true);
  p.stroke(0x8A5A26, 0.6);
}

void westArt(Painter& p, int level) {
  if (level == 0) return;
  Shell s = westShell(level);
  const double h = s.height;
  // A counter with a coffee machine by the back-right wall, for the cook.
  box(p, 1.5, 0.16, 1.86, 0.9, 0, 10, CHROME);
  // The top overhangs the counter by 0.02 on each side and ends at 11.5, the height at which the
  // coffee machine and the cup stand.
  box(p, 1.48, 0.14, 1.88, 0.92, 10, 11.5, DINER_RED);
  box(p, 1.62, 0.22, 1.8, 0.4, 11.5, 17, 0x3A3E46);
  cylinder(p, 1.64, 0.7, 0.06, 11.5, 14, 0xF4F1EA);
  chair(p, 0.6, 0.35, 0, -1, DINER_RED);
  roundTable(p, 0.6, 0.68, 0.2, 10, WHITE, DINER_RED);
  if (level >= 2) {
    jukebox(p, 0.3, 0.3);
    roundTable(p, 1.2, 1.4, 0.2, 10, WHITE, DINER_RED);
    chair(p, 1.55, 1.4, 1, 0, DINER_RED);
  }
  if (level >= 3) {
    pottedPalm(p, 1.75, 1.8, CHROME);
    bulbString(p, s, Left, h + 3, {0xFFF3C8, FLOWER_YELLOW});
    bulbString(p, s, Right, h + 3, {FLOWER_YELLOW, 0xFFF3C8});
  }
  // The sign and a big burger on the corner.
  wallSign(p, s, {0.12, 1.45, 1, 10, DINER_RED, "WEST RESTAURANT"});
  Point c = at(s.cols - 0.05, 0.05, h + 10);
  if (level >= 3) {
    // The glow goes down before the pole and the burger so that it shines behind them.
    p.newPath();
    p.circle(c.x, c.y, 14);
    p.fillRadial(c, 14, {{0, 0xFFE36A, 0.5}, {1, 0xFFE36A, 0}});
  }
  line3(p, {s.cols - 0.05, 0.05, h + 3}, {s.cols - 0.05, 0.05, h + 7}, CHROME, 1.6);
  burgerSign(p, c, level >= 2 ? 1.05 : 0.9);
}

}  // namespace

void registerDining() {
  // The reference matters: the entries have to land in the shared table, and a copy would be lost
  // on return.
  auto& t = boothPainters();
  // Each entry joins three functions that take the same level. The art function builds the shell
  // again for itself, so it has to call the same shell function that is named here.
  t["Bar"] = walledKind(barFloor, barShell, barArt);
  t["IndiaResto"] = walledKind(indiaFloor, indiaShell, indiaArt);
  t["JapanResto"] = walledKind(japanFloor, japanShell, japanArt);
  // The key differs from the function names here: BaratResto is painted by the west functions.
  // Lookups depend on the key, so renaming the functions is harmless but renaming the key is not.
  t["BaratResto"] = walledKind(westFloor, westShell, westArt);
}

}  // namespace pq::art::smallbooth

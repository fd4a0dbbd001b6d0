// The leisure facilities: sauna, gym, jacuzzi, arcade and spa.
#include <algorithm>
#include <cmath>
#include <vector>

#include "art/booth_art_small_parts.h"

namespace pq::art::smallbooth {

namespace {

// These spans go to the floor helpers only. The furniture below is placed with literal coordinates
// on the same 0 to 2 grid, so changing R2 or C2 would resize the floor and leave the objects where
// they are.
constexpr int R2 = 2, C2 = 2;
using enum WallSide;

// Puffs of steam rising from a point.
void steam(Painter& p, Point base, int puffs, double spread, double alpha = 0.75) {
  // Puffs climb the screen, where y grows downwards, 4.2 apart, and sway sideways by a sine of
  // their index. With five puffs the last one sits 3 + 16.8 = 19.8 above the base.
  for (int i = 0; i < puffs; ++i) {
    // k runs from 0 for the first puff to 1 for the last and drives both growth and fading. The
    // max keeps the divisor at 1 when there is a single puff, which then gets k = 0 instead of 0 /
    // 0.
    double k = static_cast<double>(i) / std::max(1, puffs - 1);
    double x = base.x + std::sin(i * 2.1) * spread, y = base.y - 3 - i * 4.2;
    blobPath(p, x, y, 2.4 + k * 2.2, 1.8 + k * 1.6, 6, 0.18, i * 40.0);
    // At the default alpha the fill falls from 0.75 at the bottom to 0.75 * 0.45 = 0.34 at the
    // top, so the column thins out as it widens.
    p.fill(0xFFFFFF, alpha * (1 - 0.55 * k), true);
    p.stroke(0xC8D2DA, 0.5, alpha * (1 - 0.6 * k));
  }
}

// A potted plant at a floor point.
void pottedPlant(Painter& p, double u, double v, Color pot, double size = 1) {
  floorShadow(p, u, v, 0.12 * size);
  cylinder(p, u, v, 0.08 * size, 0, 5 * size, pot);
  Point c = at(u, v, 5 * size);
  for (int i = 0; i < 7; ++i) {
    // Seven leaves fan out from -160 to -22 degrees. Negative angles point up because screen y
    // grows downwards, so no leaf dips below the horizontal.
    double a = -160 + i * 23.0;
    // Odd leaves are longer, 9.5 against 7 before scaling, and bend the opposite way from even
    // ones, which keeps the fan from looking like a regular comb.
    double r = (7 + (i % 2) * 2.5) * size;
    Point tip{c.x + std::cos(a * PI / 180) * r, c.y + std::sin(a * PI / 180) * r * 0.9 - 2};
    leafPath(p, c, tip, 3 * size, (i % 2 ? 0.15 : -0.15));
    p.fill(i % 2 ? PALM_LEAF : shade(PALM_LEAF, 0.18), 1, true);
    p.stroke(outlineOf(PALM_LEAF), 0.5);
  }
}

// A folded towel lying on a surface.
void towel(Painter& p, double u, double v, double z, Color c) {
  // z is the height of the surface underneath and the towel is 2 thick, so a second one stacked on
  // it needs z + 2. The jacuzzi stand does this with 6 and 8.
  box(p, u - 0.1, v - 0.07, u + 0.1, v + 0.07, z, z + 2, c, true, 0.5);
  line3(p, {u - 0.1, v + 0.035, z + 2}, {u + 0.1, v + 0.035, z + 2}, shade(c, -0.2), 0.6);
}

// ---- Sauna ------------------------------------------------------------------------

constexpr Color LOG = 0xB9804E;
constexpr Color LOG_DARK = 0x7A4A28;
constexpr Color PINE = 0xE6BE84;
constexpr Color IRON = 0x4A4B52;
constexpr Color EMBER = 0xFF8A3A;

// Levels add to each other: level 3 gets the border of level 2 as well as the duckboard. The
// planks must come before both, since later drawing covers earlier drawing.
void saunaFloor(Painter& p, int level) {
  floorBase(p, R2, C2, PINE, LOG_DARK);
  floorPlanks(p, R2, C2, 0.2, PINE, false, 11);
  if (level >= 2) floorBorder(p, R2, C2, 0.1, LOG, 0.9);
  if (level >= 3) {
    // A slatted duckboard in front of the benches.
    flat(p, 0.75, 0.75, 1.3, 1.75, 0, shade(LOG, 0.05));
    for (double v = 0.82; v < 1.72; v += 0.13) line3(p, {0.77, v}, {1.28, v}, LOG_DARK, 0.7, 0.7);
  }
}

// The geometry and colours are fixed here, while the detail is stored as two callbacks that draw
// when they are run. Building a shell therefore paints nothing by itself.
Shell saunaShell(int level) {
  Shell s = makeShell(wallHeight(level), LOG, shade(LOG, 0.05), LOG_DARK, LOG, 1.05, 1.6);
  // The callback outlives this function, so it takes s by value; a reference to the local would
  // dangle after the return. The copy is made at this point, so a field changed further down would
  // not reach it. The same holds for the other shells.
  s.decorate = [level, s](Painter& p) {
    for (WallSide side : {Left, Right}) {
      // The spacing of 4 is repeated by the highlight loop below and by the log ends in s.top.
      // Change all three together or the highlights and round ends drift away from the log joints.
      wallLines(p, s, side, 4, LOG_DARK, 0.55, 0.7);
      // Each log's rounded top catches the light.
      for (double z = 2.8; z < s.height - 1; z += 4) {
        auto [a0, a1] = wallSpan(s, side);
        line3(p, onWall(s, side, a0, z), onWall(s, side, a1, z), 0xFFE2B0, 0.6, 0.35);
      }
    }
    // The door with its small window, and a glowing window.
    wallWindow(p, s, Left, 1.15, 1.6, 0, 19, 0x8A5A32, LOG_DARK, 1);
    // This pane lies inside the door drawn just before it, 1.25 to 1.5 within 1.15 to 1.6, so it
    // has to be painted after the door.
    wallQuad(p, s, Left, 1.25, 1.5, 11, 16, 0xFFC98A, 1, 0.5);
    wallWindow(p, s, Right, 0.55, 1.05, 11, 18, WINDOW_GLOW, LOG_DARK, 2);
    if (level >= 2) {
      wallWindow(p, s, Left, 0.35, 0.75, 12, 18, WINDOW_GLOW, LOG_DARK, 2);
      // A round thermometer by the door.
      Point t = at(onWall(s, Left, 0.95, 15));
      // The dial is drawn in screen units around a projected wall point, so its shape is not
      // skewed with the wall. Its place at 0.95 falls in the gap between the window ending at 0.75
      // and the door starting at 1.15.
      p.newPath();
      p.ellipse(t.x, t.y, 2.4, 2.7);
      p.fill(0xF4EEE0, 1, true);
      p.stroke(LOG_DARK, 0.7);
      p.newPath();
      p.moveTo(t.x, t.y);
      p.lineTo(t.x + 1.4, t.y - 1.2);
      p.stroke(BAD, 0.6);
    }
    if (level >= 3) wallWindow(p, s, Right, 1.3, 1.7, 11, 18, WINDOW_GLOW, LOG_DARK, 2);
  };
  s.top = [level, s](Painter& p) {
    // Log ends at the two open wall ends.
    for (double z = 2; z < s.height; z += 4) {
      // The first point is the end of the left wall at u = 0 and the second the front end of the
      // right wall at v = rows. Half the wall thickness centres the log on the cut face.
      for (Point q : {at(0, s.thick / 2, z), at(s.cols - s.thick / 2, s.rows, z)}) {
        p.newPath();
        p.ellipse(q.x, q.y, 1.7, 1.9);
        p.fill(0xE8C08A, 1, true);
        p.stroke(LOG_DARK, 0.5);
      }
    }
    // The eaves come after the log ends so that they overlap the topmost ones.
    if (level >= 3) {
      wallEave(p, s, Left, 0.25, 6, 0x6E4226);
      wallEave(p, s, Right, 0.25, 6, 0x6E4226);
    }
  };
  return s;
}

// The parts are stacked by height: plinth 0 to 2, body 2 to 12, basket 12 to 13.5. h is the wall
// height and is used just for the flue, which ends 12 above it, so the pipe grows with the
// building.
void saunaStove(Painter& p, int level, double h) {
  floorShadow(p, 0.42, 0.45, 0.3);
  // Stone plinth, the iron stove, its glowing door, the stone basket.
  box(p, 0.12, 0.16, 0.7, 0.74, 0, 2, STONE);
  box(p, 0.18, 0.22, 0.64, 0.68, 2, 12, IRON);
  // The door is set at v = 0.681, a hair in front of the body's face at 0.68. The glow that
  // follows is centred on the middle of this door, so moving one means moving the other.
  face(p, {{0.28, 0.681, 3.5}, {0.54, 0.681, 3.5}, {0.54, 0.681, 8.5}, {0.28, 0.681, 8.5}}, EMBER, 1, 0.5);
  Point g = at(0.41, 0.69, 6);
  p.newPath();
  p.ellipse(g.x, g.y, 5, 3.5);
  p.fillRadial(g, 6, {{0, 0xFFE08A, 0.8}, {1, EMBER, 0}});
  box(p, 0.15, 0.19, 0.67, 0.71, 12, 13.5, shade(IRON, 0.2));
  // Starting the generator from a constant keeps the stones from depending on the level or on
  // anything drawn earlier.
  DetailRng rng(5);
  for (int i = 0; i < 9; ++i) {
    // The nine stones form a 3 by 3 grid, with the column from i % 3 and the row from the integer
    // division i / 3. Stone 5 lands in column 2, row 1, at u = 0.52 plus or minus 0.02 and v =
    // 0.42. Just u is jittered.
    double u = 0.24 + (i % 3) * 0.14 + rng.range(-0.02, 0.02), v = 0.28 + (i / 3) * 0.14;
    ball(p, at(u, v, 15), 2.6, i % 2 ? ROCK : shade(ROCK, -0.15));
  }
  // The flue up the corner and the steam.
  cylinder(p, 0.28, 0.3, 0.05, 13.5, h + 12, 0x5A5C64);
  steam(p, at(0.45, 0.45, 16), level >= 2 ? 5 : 4, 2.5);
}

void saunaBucket(Painter& p, double u, double v) {
  floorShadow(p, u, v, 0.1);
  cylinder(p, u, v, 0.09, 0, 5.5, 0xC8955C);
  Point q = at(u, v, 5.5);
  p.newPath();
  // ISO_RX and ISO_RY turn a radius in floor units into screen radii. 0.07 is smaller than the
  // bucket's 0.09, which leaves a wooden rim around the water.
  p.ellipse(q.x, q.y, ISO_RX * 0.07, ISO_RY * 0.07);
  p.fill(SEA);
  line3(p, {u - 0.09, v, 3.5}, {u + 0.09, v, 3.5}, LOG_DARK, 0.7);
  // The ladle.
  line3(p, {u, v, 5}, {u - 0.05, v + 0.2, 13}, LOG_DARK, 1.1);
}

// Both benches have a lower tier up to 6 and an upper tier up to 12. The tiers of the left one
// stop at u = 1.38 and 1.62, exactly where the matching tiers of the other begin, so together they
// form an L without overlapping.
void saunaBench(Painter& p, bool alongLeft) {
  if (alongLeft) {
    box(p, 0.78, 0.14, 1.38, 0.52, 0, 6, LOG);
    box(p, 0.78, 0.14, 1.62, 0.32, 6, 12, LOG);
    for (double u = 0.9; u < 1.38; u += 0.12) line3(p, {u, 0.15, 6}, {u, 0.52, 6}, LOG_DARK, 0.5, 0.6);
  } else {
    box(p, 1.38, 0.14, 1.88, 1.86, 0, 6, LOG);
    box(p, 1.62, 0.14, 1.88, 1.86, 6, 12, LOG);
    for (double v = 0.3; v < 1.86; v += 0.15) {
      line3(p, {1.38, v, 6}, {1.62, v, 6}, LOG_DARK, 0.5, 0.6);
      line3(p, {1.62, v, 12}, {1.88, v, 12}, LOG_DARK, 0.5, 0.6);
    }
  }
}

// Objects are painted roughly from the back to the front, because a later shape covers an earlier
// one. Moving a call can put a rear object on top of a nearer one.
void saunaArt(Painter& p, int level) {
  // Level 0 gets no furniture or sign. The floor and shell functions have no such check.
  if (level == 0) return;
  const double h = wallHeight(level);
  // The shell is built again here just to tell wallSign where the wall is; its callbacks are not
  // run from this function.
  Shell s = saunaShell(level);
  floorShadow(p, 1.6, 1.0, 0.5, 0.15);
  if (level >= 2) saunaBench(p, true);
  saunaBench(p, false);
  saunaStove(p, level, h);
  saunaBucket(p, 0.95, 0.72);
  if (level >= 2) {
    // The heights 6 and 12 are the tops of the two bench tiers, and the u values fall on the lower
    // and the upper tier in turn. Changing the bench heights leaves these towels floating or sunk.
    towel(p, 1.5, 1.7, 6, 0xF4F1EA);
    towel(p, 1.75, 0.35, 12, FLOWER_PINK);
  }
  if (level >= 3) {
    // Firewood by the stove and a fern at the front.
    for (int i = 0; i < 3; ++i) cylinder(p, 0.2 + i * 0.11, 0.95, 0.05, 0, 4 + (i == 1) * 3, 0xA06A3A);
    pottedPlant(p, 0.25, 1.72, TERRACOTTA);
  }
  // The sign on the back-left wall.
  double w = level >= 3 ? 0.95 : 0.8;
  wallSign(p, s, {0.3, 0.3 + w, 1, level >= 3 ? 11.0 : 10.0, 0xC8955C, "SAUNA", 0x4A2A12, level >= 3 ? 8.0 : 7.0});
}

// ---- Gym -------------------------------------------------------------------------

constexpr Color RUBBER = 0x6F7F8E;
constexpr Color GYM_WALL = 0xCFE8F4;
constexpr Color STEEL = 0xB8C0C8;
constexpr Color WEIGHT = 0x3A3E46;
constexpr Color MAPLE = 0xE4BE86;

void gymFloor(Painter& p, int level) {
  floorBase(p, R2, C2, RUBBER, 0x4A5560);
  floorTiles(p, R2, C2, 3, RUBBER, shade(RUBBER, -0.06), 0x4A5560, 0.6);
  if (level >= 2) {
    // A maple stretching area by the back-left wall.
    flat(p, 0.1, 0.1, 1.86, 0.62, 0, MAPLE, 1, 0.5);
    for (double u = 0.3; u < 1.86; u += 0.2) line3(p, {u, 0.1}, {u, 0.62}, detailOf(MAPLE), 0.5, 0.6);
  }
  if (level >= 3) floorBorder(p, R2, C2, 0.07, FLOWER_YELLOW, 0.9);
}

Shell gymShell(int level) {
  Shell s = makeShell(wallHeight(level), GYM_WALL, WHITE, 0x3F6E8E, STEEL, 0.75, 1.3);
  // This must be set before the callbacks are created, since each stores its own copy of s as it
  // is at that moment.
  s.railHeight = 6;
  s.decorate = [level, s](Painter& p) {
    // An orange band, the long windows and a door.
    wallBand(p, s, Left, 7, 9, ACCENT);
    wallBand(p, s, Right, 7, 9, ACCENT);
    // The top edge follows the wall height, so the windows grow with the level while the sill
    // stays at 11, above the orange band.
    wallWindow(p, s, Right, 0.3, 1.75, 11, s.height - 4, 0x8CC8E4, 0x3F6E8E, 4);
    wallWindow(p, s, Left, 1.35, 1.75, 0, 19, 0x8CC8E4, 0x3F6E8E, 1);
    if (level >= 2) {
      // A wall mirror and a clock.
      wallQuad(p, s, Left, 0.2, 1.15, 9.5, s.height - 4, 0xE8F4FA, 1, 0.8);
      line3(p, onWall(s, Left, 0.35, 12), onWall(s, Left, 0.6, 19), 0xFFFFFF, 1.4, 0.8);
      // The clock hangs at 1.25, between the mirror that ends at 1.15 and the door that begins at
      // 1.35.
      Point c = at(onWall(s, Left, 1.25, s.height - 3.5));
      p.newPath();
      p.ellipse(c.x, c.y, 2.4, 2.7);
      p.fill(WHITE, 1, true);
      p.stroke(0x3F6E8E, 0.8);
    }
    if (level >= 3) {
      // High windows of the upper floor.
      for (double a = 0.25; a < 1.6; a += 0.5) wallWindow(p, s, Left, a, a + 0.35, s.height - 3.2, s.height - 0.6, 0x8CC8E4, 0x3F6E8E, 1);
    }
  };
  s.top = [level, s](Painter& p) {
    if (level >= 3) {
      wallEave(p, s, Left, 0.16, 3, 0x3F6E8E);
      wallEave(p, s, Right, 0.16, 3, 0x3F6E8E);
    }
  };
  return s;
}

// v is the rear edge and the machine takes up 0.34 from there. The two calls use 0.45 and 0.95, so
// the first ends at 0.79 and a gap of 0.16 remains.
void treadmill(Painter& p, double v) {
  floorShadow(p, 1.45, v + 0.17, 0.3, 0.18);
  box(p, 1.05, v, 1.78, v + 0.34, 0, 3, 0x4A5058);
  flat(p, 1.1, v + 0.05, 1.7, v + 0.29, 3, 0x2A2E34, 1, 0.4);
  for (double u = 1.2; u < 1.7; u += 0.12) line3(p, {u, v + 0.05, 3}, {u, v + 0.29, 3}, 0x50565E, 0.5);
  // The posts lean: they start at u = 1.74 on the deck and reach 1.66 at height 15, which is
  // inside the console spanning 14 to 17, so their tops are hidden by the box drawn next.
  for (double dv : {0.03, 0.31}) line3(p, {1.74, v + dv, 3}, {1.66, v + dv, 15}, STEEL, 1.6);
  box(p, 1.62, v, 1.76, v + 0.34, 14, 17, 0x3A4048);
  face(p, {{1.62, v + 0.07, 14.6}, {1.62, v + 0.27, 14.6}, {1.62, v + 0.27, 16.4}, {1.62, v + 0.07, 16.4}}, 0x6AF0C8, 1, 0.4);
  line3(p, {1.55, v + 0.02, 12}, {1.55, v + 0.32, 12}, STEEL, 1.2);
}

void dumbbellRack(Painter& p) {
  floorShadow(p, 0.75, 0.3, 0.3, 0.15);
  box(p, 0.3, 0.16, 1.2, 0.42, 0, 1.5, STEEL);
  for (double u : {0.32, 1.16}) box(p, u, 0.16, u + 0.04, 0.42, 1.5, 8, STEEL);
  box(p, 0.3, 0.16, 1.2, 0.42, 7, 8, STEEL);
  // Pairs of dumbbells, small to large, their heads in the weights' colours.
  const Color heads[] = {0x5AB8D9, FLOWER_YELLOW, 0xB8413A, WEIGHT, WEIGHT};
  for (int i = 0; i < 5; ++i) {
    // Size grows with the index, from radius 1.2 to 2.2, so the order of the colour list is also
    // the order of weight. The list needs an entry for each pass of this loop.
    double u = 0.42 + i * 0.16, r = 1.2 + i * 0.25;
    // The two values are the heights the dumbbells rest on, the base and the top rail. Adding r
    // lifts larger ones further so they do not sink in: the largest sits at 8 + 2.2 = 10.2.
    for (double z : {1.5, 8.0}) {
      line3(p, {u, 0.21, z + r}, {u, 0.37, z + r}, 0x8A9098, 1);
      ball(p, at(u, 0.21, z + r), r, heads[i]);
      ball(p, at(u, 0.37, z + r), r, heads[i]);
    }
  }
}

void benchPress(Painter& p) {
  floorShadow(p, 0.7, 1.2, 0.35, 0.18);
  for (double v : {0.95, 1.4}) box(p, 0.64, v, 0.72, v + 0.05, 0, 4, STEEL);
  box(p, 0.58, 0.9, 0.78, 1.5, 4, 6.5, 0xB8413A);
  for (double u : {0.5, 0.86}) line3(p, {u, 0.92, 0}, {u, 0.92, 13}, STEEL, 1.4);
  line3(p, {0.3, 0.92, 13}, {1.08, 0.92, 13}, 0x8A9098, 1.3);
  // Bumper plates, the big ones inside.
  for (double u : {0.34, 0.4, 1.0, 1.06}) {
    // The cut-offs lie halfway between the neighbouring plates, 0.34 and 0.4 on one side, 1.0 and
    // 1.06 on the other. Shifting the plates along the bar requires shifting these too, or a plate
    // gets the wrong size and colour.
    bool outer = u < 0.37 || u > 1.03;
    uprightDisc(p, {u, 0.92, 13}, outer ? 3.4 : 4.4, true, outer ? 0x2F6E9E : WEIGHT);
  }
}

void waterCooler(Painter& p, double u, double v) {
  floorShadow(p, u, v, 0.12);
  box(p, u - 0.09, v - 0.09, u + 0.09, v + 0.09, 0, 11, WHITE);
  cylinder(p, u, v, 0.075, 11, 18, 0x8ED4F0);
  Point q = at(u - 0.09, v, 8);
  p.newPath();
  p.rect(q.x - 1, q.y - 1, 2, 2);
  p.fill(SEA);
}

// Bracket, chain and bag share the axis u = 1.62, v = 1.55. The chain ends at 21, the bag's top,
// and the bag stops at 8, so it hangs clear of the shadow on the floor.
void punchingBag(Painter& p) {
  line3(p, {1.86, 1.55, 27}, {1.62, 1.55, 27}, 0x5A5E66, 1.3);
  line3(p, {1.62, 1.55, 27}, {1.62, 1.55, 21}, 0x8A9098, 0.7);
  floorShadow(p, 1.62, 1.55, 0.1, 0.15);
  cylinder(p, 1.62, 1.55, 0.09, 8, 21, 0xC8413A);
  line3(p, {1.53, 1.55, 12}, {1.71, 1.55, 12}, 0x2A2A2E, 1.6);
}

// Level 1 has the rack and one treadmill, level 2 adds the bench press and water cooler, and level
// 3 brings in the rest. The treadmills are drawn in order of rising v so the nearer one covers the
// farther.
void gymArt(Painter& p, int level) {
  if (level == 0) return;
  Shell s = gymShell(level);
  dumbbellRack(p);
  treadmill(p, 0.45);
  if (level >= 3) treadmill(p, 0.95);
  if (level >= 3) punchingBag(p);
  if (level >= 2) {
    benchPress(p);
    waterCooler(p, 1.7, 1.75);
  }
  if (level >= 3) {
    // A yoga mat and kettlebells at the front.
    flat(p, 0.12, 1.45, 0.42, 1.9, 0, 0x5AC8B4, 1, 0.5);
    for (double v : {1.1, 1.25}) {
      ball(p, at(1.3, v, 2.5), 2.6, WEIGHT);
      Point t = at(1.3, v, 5.5);
      p.newPath();
      // The half turn from 180 to 360 degrees is the upper half of the circle, as y grows
      // downwards, and forms the handle above the ball.
      p.arc(t.x, t.y, 1.3, 180, 360);
      p.stroke(WEIGHT, 0.9);
    }
  }
  wallSign(p, s, {0.15, 1.75, 1, level >= 2 ? 11.0 : 10.0, 0x2F6E9E, "FITNESS CENTER", WHITE, level >= 2 ? 7.5 : 7});
}

// ---- Jacuzzi -----------------------------------------------------------------------

constexpr Color MOSAIC_A = 0xEAF7F9;
constexpr Color MOSAIC_B = 0xBFE6EE;
constexpr Color TEAK = 0xB07A4A;
constexpr Color POOL_TILE = 0x2E9BC0;

void jacuzziFloor(Painter& p, int level) {
  floorBase(p, R2, C2, MOSAIC_A, 0x8FB8C2);
  floorTiles(p, R2, C2, 4, MOSAIC_A, MOSAIC_B, 0x9CC4CC, 0.6);
  if (level >= 2) floorBorder(p, R2, C2, 0.12, TEAL, 0.85);
  if (level >= 3) {
    // A teak deck ring around the tub.
    Point c = at(1.05, 1.0);
    p.newPath();
    // The deck's centre repeats the tub's centre from jacuzziArt, 1.05 and 1.0, and its radius of
    // 0.88 leaves a ring of 0.18 around the tub's 0.7. The two places must be changed together.
    p.ellipse(c.x, c.y, ISO_RX * 0.88, ISO_RY * 0.88);
    p.fill(TEAK, 1, true);
    p.stroke(outlineOf(TEAK), 0.6);
    // The boards are drawn as straight lines across the whole floor and cut to the ellipse by the
    // clip. Without the matching restore, the clip would also cut off whatever is painted
    // afterwards.
    p.save();
    p.newPath();
    p.ellipse(c.x, c.y, ISO_RX * 0.88, ISO_RY * 0.88);
    p.clipPath();
    for (double u = 0.1; u < 2; u += 0.12) line3(p, {u, 0}, {u, 2}, detailOf(TEAK), 0.6, 0.7);
    p.restore();
  }
}

Shell jacuzziShell(int level) {
  // These walls are 2 lower than wallHeight gives for the level; the callbacks read s.height and
  // so follow the reduced value.
  Shell s = makeShell(wallHeight(level) - 2, WHITE, 0xE4F2F4, TEAL, 0xE4F2F4, 0.3, 0.75);
  s.railHeight = 5;
  s.decorate = [level, s](Painter& p) {
    for (WallSide side : {Left, Right}) {
      // Tiles up to a teal band, porthole windows above.
      wallBand(p, s, side, 0, 10, side == Left ? shade(MOSAIC_B, -0.1) : MOSAIC_B);
      wallBand(p, s, side, 10, 12, TEAL);
    }
    // The copy pretends the wall is just 10 high, so the grid lines end at the teal band instead
    // of running to the top. s keeps its real height for the rest of the callback.
    Shell t = s;
    t.height = 10;
    wallStripes(p, t, Left, 0.125, 0x8FB8C2, 0.7, 0.5);
    wallStripes(p, t, Right, 0.125, 0x8FB8C2, 0.7, 0.5);
    wallLines(p, t, Left, 3.3, 0x8FB8C2, 0.7, 0.5);
    wallLines(p, t, Right, 3.3, 0x8FB8C2, 0.7, 0.5);
    // Both branches have to name the vector type, since bare brace lists cannot be the operands of
    // a conditional. Level 1 gets one porthole at 0.9, higher levels two at 0.6 and 1.3.
    for (double a : level >= 2 ? std::vector<double>{0.6, 1.3} : std::vector<double>{0.9}) {
      Point c = at(onWall(s, Right, a, 16.5));
      p.newPath();
      p.ellipse(c.x, c.y, 4.6, 4.8);
      p.fill(TEAL, 1, true);
      p.stroke(outlineOf(TEAL), 0.6);
      p.newPath();
      p.ellipse(c.x, c.y, 3.3, 3.5);
      p.fillRadial({c.x - 1, c.y - 1}, 4, {{0, 0xE8FAFF}, {1, 0x8CC8E4}});
    }
    wallWindow(p, s, Left, 1.2, 1.6, 0, 18, 0x8CC8E4, TEAL, 1);
    if (level >= 2) wallLamp(p, s, Left, 0.7, 17);
  };
  s.top = [level, s](Painter& p) {
    if (level >= 3) {
      // Pergola beams on the wall tops.
      for (double a = 0.2; a < 1.9; a += 0.42) box(p, a, -0.12, a + 0.07, 0.2, s.height, s.height + 2.5, TEAK);
      for (double a = 0.35; a < 1.95; a += 0.42) box(p, s.cols - 0.2, a, s.cols + 0.12, a + 0.07, s.height, s.height + 2.5, TEAK);
      // The long beams start at height + 2.5, the top of the short cross pieces drawn before them,
      // so they rest on those pieces.
      box(p, -0.05, 0.02, s.cols, 0.1, s.height + 2.5, s.height + 4.5, TEAK);
      box(p, s.cols - 0.1, 0.02, s.cols - 0.02, s.rows + 0.05, s.height + 2.5, s.height + 4.5, TEAK);
    }
  };
  return s;
}

void jacuzziArt(Painter& p, int level) {
  if (level == 0) return;
  // The centre and radius of the tub drive the skirt, rim, water, lights and bubbles. The steps,
  // handrail and candles are placed with literals and do not follow them.
  const double cu = 1.05, cv = 1.0, r = 0.7;
  if (level >= 2) {
    // Towels on a stand and a plant, behind the tub.
    box(p, 1.55, 0.16, 1.86, 0.36, 0, 6, TEAK);
    towel(p, 1.7, 0.26, 6, WHITE);
    towel(p, 1.7, 0.26, 8, FLOWER_PINK);
    pottedPlant(p, 0.25, 0.3, 0xEDE8DE);
  }
  floorShadow(p, cu, cv, r, 0.2);
  // The tub: a slatted teak skirt, a stone rim, the bubbling water.
  cylinder(p, cu, cv, r, 0, 7, TEAK);
  Point b = at(cu, cv, 0);
  p.save();
  p.newPath();
  p.rect(b.x - ISO_RX * r, b.y - 20, ISO_RX * r * 2, 40);
  p.clipPath();
  // The seams are spread by equal angles over the front half, so they crowd together towards the
  // sides as on a real cylinder. At i = 0 the line is at the very front; at i = 9 the angle is
  // about 85 degrees, just short of the edge.
  for (int i = -9; i <= 9; ++i) {
    double x = b.x + ISO_RX * r * std::sin(i * PI / 19);
    double yb = b.y + ISO_RY * r * std::cos(i * PI / 19);
    p.newPath();
    p.moveTo(x, yb);
    // The 7 matches the height of the skirt, so each seam runs from the floor to the rim.
    p.lineTo(x, yb - 7);
    p.stroke(detailOf(TEAK), 0.5, 0.8);
  }
  p.restore();
  disc(p, cu, cv, r + 0.02, 7, 0xEDE8DE);
  Point w = at(cu, cv, 6.4);
  p.newPath();
  // The water has radius 0.6 and is painted over the rim disc of 0.72, so what stays visible of
  // the disc is a ring 0.12 wide.
  p.ellipse(w.x, w.y + 0.4, ISO_RX * (r - 0.1), ISO_RY * (r - 0.1));
  p.fillRadial({w.x - 6, w.y - 2}, ISO_RX * r, {{0, SHALLOW}, {0.6, SEA}, {1, POOL_TILE}}, true);
  p.stroke(shade(POOL_TILE, -0.3), 0.6);
  if (level >= 2)
    for (double a : {30.0, 150.0, 270.0}) {
      Point l{w.x + std::cos(a * PI / 180) * ISO_RX * 0.5, w.y + std::sin(a * PI / 180) * ISO_RY * 0.5};
      p.newPath();
      p.circle(l.x, l.y, 4);
      p.fillRadial(l, 4, {{0, 0xFFF6C8, 0.9}, {1, SHALLOW, 0}});
    }
  DetailRng rng(7);
  for (int i = 0; i < 16; ++i) {
    // The square root spreads the bubbles evenly over the area; a plain random distance would
    // bunch them at the centre. The factors cap the distance at 0.55 * 0.85 = 0.47, inside the
    // water's 0.6.
    double a = rng.range(0, 2 * PI), d = std::sqrt(rng.unit()) * 0.85;
    Point q{w.x + std::cos(a) * ISO_RX * (r - 0.15) * d, w.y + std::sin(a) * ISO_RY * (r - 0.15) * d};
    p.newPath();
    p.circle(q.x, q.y, rng.range(0.7, 1.7));
    p.fill(0xFFFFFF, 0.9, true);
    p.stroke(0x9ADCEC, 0.4);
  }
  for (int i = 0; i < 3; ++i) {
    Point q{w.x - 10 + i * 10, w.y - 2 + (i % 2) * 3};
    p.newPath();
    p.moveTo(q.x, q.y - 2);
    p.curveTo(q.x - 3, q.y - 7, q.x + 3, q.y - 10, q.x, q.y - 15);
    p.stroke(0xFFFFFF, 1.6, 0.55);
  }
  // Steps at the front.
  box(p, 0.28, 1.52, 0.58, 1.82, 0, 3.5, 0xEDE8DE);
  if (level >= 3) {
    // The second step stands on the first one's top at 3.5 and is set back towards the tub. The
    // rail rises from the same height and then slopes down towards the water.
    box(p, 0.36, 1.4, 0.6, 1.62, 3.5, 5.5, 0xEDE8DE);
    line3(p, {0.28, 1.5, 3.5}, {0.28, 1.5, 14}, STEEL, 1.2);
    line3(p, {0.28, 1.5, 14}, {0.42, 1.32, 10}, STEEL, 1.2);
  }
  if (level >= 3) {
    for (double v : {1.5, 1.7}) {
      cylinder(p, 1.8, v, 0.03, 0, 4, 0xFFF3DC);
      Point f = at(1.8, v, 5.5);
      p.newPath();
      p.ellipse(f.x, f.y, 0.9, 1.6);
      p.fill(FLOWER_YELLOW);
    }
    // These offsets are in screen units from the water's centre, so the blossoms move along if the
    // tub is moved.
    flower(p, w.x + 5, w.y + 2, 1.6, FLOWER_PINK, FLOWER_YELLOW);
    flower(p, w.x - 7, w.y - 1, 1.4, 0xFFFFFF, FLOWER_YELLOW);
  }
}

// ---- Arcade ------------------------------------------------------------------------

constexpr Color CARPET = 0x2E2A4E;
constexpr Color ARCADE_WALL = 0x5A3E8A;
constexpr Color NEON_CYAN = 0x6AF0FF;
constexpr Color NEON_PINK = 0xFF6AD5;
constexpr Color NEON_YELLOW = 0xFFE36A;

// One tube is three strokes on the same line, from wide to narrow: a faint halo, the colour, and a
// white core. For w = 1.4 the widths are 4.48, 1.4 and 0.49. In the reverse order the colour would
// hide the core.
void neonLine(Painter& p, P3 a, P3 b, Color c, double w = 1.4) {
  line3(p, a, b, c, w * 3.2, 0.25);
  line3(p, a, b, c, w, 1);
  line3(p, a, b, 0xFFFFFF, w * 0.35, 0.8);
}

void arcadeFloor(Painter& p, int level) {
  floorBase(p, R2, C2, CARPET, 0x1E1A34);
  DetailRng rng(23);
  const Color confetti[] = {NEON_CYAN, NEON_PINK, NEON_YELLOW, 0x8AF06A};
  // Every third mark is a dot and the others are dashes, while the colour follows i % 4. As 3 and
  // 4 share no factor, dots and dashes both go through all four colours.
  for (int i = 0; i < 70; ++i) {
    Point q = at(rng.range(0.05, 1.95), rng.range(0.05, 1.95));
    p.newPath();
    if (i % 3 == 0) {
      p.circle(q.x, q.y, 0.9);
    } else {
      p.moveTo(q.x - 1.2, q.y);
      p.lineTo(q.x + 1.2, q.y - 0.6);
    }
    // This test must match the one that built the path: a dot is filled, but a dash is an open
    // line with no area, so it has to be stroked.
    if (i % 3 == 0)
      p.fill(confetti[i % 4], 0.8);
    else
      p.stroke(confetti[i % 4], 0.7, 0.8);
  }
  if (level >= 2) {
    p.newPath();
    std::vector<Point> d = {at(0.12, 0.12), at(1.88, 0.12), at(1.88, 1.88), at(0.12, 1.88)};
    p.polygon(d);
    p.stroke(NEON_CYAN, 0.9, 0.9);
  }
  if (level >= 3) {
    // A star in the middle.
    Point c = at(1.0, 1.05);
    std::vector<Point> star;
    for (int i = 0; i < 10; ++i) {
      // Even points use radius 12 and odd ones 5, which gives five tips, the first pointing
      // straight up. Scaling x by 1.4 and y by 0.7 flattens the star two to one so it appears to
      // lie on the floor; that first tip is 8.4 above the centre.
      double a = -PI / 2 + i * PI / 5, r = i % 2 ? 5.0 : 12.0;
      star.push_back({c.x + std::cos(a) * r * 1.4, c.y + std::sin(a) * r * 0.7});
    }
    p.newPath();
    p.polygon(star);
    p.fill(NEON_YELLOW, 0.85, true);
    p.stroke(shade(NEON_YELLOW, -0.4), 0.6);
  }
}

Shell arcadeShell(int level) {
  Shell s = makeShell(wallHeight(level), ARCADE_WALL, 0x3A2A5E, 0x2A1E40, 0x3A2A5E, 0.9, 1.45);
  s.decorate = [level, s](Painter& p) {
    // This tube stops one wall thickness short of the corner and the one on the right wall starts
    // one thickness in, so they meet at the inner corner.
    neonLine(p, onWall(s, Left, 0.05, s.height - 3), onWall(s, Left, s.cols - s.thick, s.height - 3), NEON_CYAN);
    neonLine(p, onWall(s, Right, s.thick, s.height - 3), onWall(s, Right, s.rows - 0.05, s.height - 3), NEON_PINK);
    wallWindow(p, s, Left, 1.3, 1.7, 0, 18, 0x2A1E40, 0x2A1E40, 1);
    if (level >= 2) {
      // Zigzag neon and a poster.
      std::vector<double> zs = {5, 9, 5, 9, 5, 9, 5};
      // Each pass joins a height to the next, so seven heights give six segments, from 0.1 to 1.06
      // along the wall. Writing the bound as i + 1 keeps zs[i + 1] in range and avoids subtracting
      // from an unsigned size.
      for (size_t i = 0; i + 1 < zs.size(); ++i)
        neonLine(p, onWall(s, Left, 0.1 + i * 0.16, zs[i]), onWall(s, Left, 0.1 + (i + 1) * 0.16, zs[i + 1]), NEON_YELLOW, 1);
      wallQuad(p, s, Left, 0.25, 0.75, 11, 19, 0xF05A8A, 1, 0.7);
      Point c = at(onWall(s, Left, 0.5, 15));
      p.newPath();
      // The arc leaves 60 degrees open, and the lines to and from the centre turn that gap into a
      // wedge-shaped mouth.
      p.arc(c.x, c.y, 3, 30, 330);
      p.lineTo(c.x, c.y);
      p.closePath();
      p.fill(NEON_YELLOW);
    }
    if (level >= 3) {
      neonLine(p, onWall(s, Left, 0.05, 2), onWall(s, Left, s.cols - s.thick, 2), NEON_PINK, 1);
      neonLine(p, onWall(s, Right, s.thick, 2), onWall(s, Right, s.rows - 0.05, 2), NEON_CYAN, 1);
    }
  };
  s.top = [level, s](Painter& p) {
    if (level >= 3) {
      bulbString(p, s, Left, s.height + 1.5, {NEON_YELLOW, NEON_PINK, NEON_CYAN});
      bulbString(p, s, Right, s.height + 1.5, {NEON_CYAN, NEON_YELLOW, NEON_PINK});
    }
  };
  return s;
}

// A cabinet against the back-right wall (screen toward -u) at v, or against
// the back-left wall (screen toward +v) at u.
void cabinet(Painter& p, bool onRightWall, double a, Color body, Color screen) {
  // Depth and width serve both branches, which draw the same cabinet with the roles of u and v
  // exchanged. A change to the screen, panel or buttons has to be made in both to keep the two
  // rows alike.
  const double d = 0.3, w = 0.32;
  if (onRightWall) {
    // The back stays at 1.86 and the front is at 1.56. Screen, marquee and control panel are all
    // placed from that front plane.
    double u0 = 1.86 - d, v0 = a;
    floorShadow(p, u0 + 0.1, v0 + w / 2, 0.25, 0.2);
    box(p, u0, v0, 1.86, v0 + w, 0, 23, body);
    face(p, {{u0, v0 + 0.04, 12}, {u0, v0 + w - 0.04, 12}, {u0, v0 + w - 0.04, 19}, {u0, v0 + 0.04, 19}}, screen, 1, 0.5);
    Point sc = at(u0, v0 + w / 2, 15.5);
    p.newPath();
    p.ellipse(sc.x, sc.y, 7, 6);
    p.fillRadial(sc, 8, {{0, screen, 0.35}, {1, screen, 0}});
    // Little sprites on the screen.
    for (int i = 0; i < 3; ++i) {
      // The small offset puts the sprites just in front of the screen. The middle one sits at 16.5
      // and the outer two at 14.
      Point q = at(u0 - 0.005, v0 + 0.09 + i * 0.07, 14 + (i % 2) * 2.5);
      p.newPath();
      p.rect(q.x - 0.8, q.y - 0.8, 1.6, 1.6);
      p.fill(i == 1 ? NEON_YELLOW : 0xFFFFFF);
    }
    face(p, {{u0, v0, 20}, {u0, v0 + w, 20}, {u0, v0 + w, 23}, {u0, v0, 23}}, NEON_YELLOW, 1, 0.5);
    // The panel sticks out 0.12 from the front and its top is at 11, which is where the stick
    // begins and the buttons rest.
    box(p, u0 - 0.12, v0 + 0.02, u0, v0 + w - 0.02, 9, 11, shade(body, 0.1));
    ball(p, at(u0 - 0.06, v0 + 0.1, 13), 1.3, BAD);
    line3(p, {u0 - 0.06, v0 + 0.1, 11}, {u0 - 0.06, v0 + 0.1, 12.5}, 0x2A2A2E, 0.8);
    for (double dv : {0.18, 0.24}) ball(p, at(u0 - 0.06, v0 + dv, 11.3), 0.8, dv < 0.2 ? NEON_CYAN : NEON_YELLOW);
  } else {
    // Here the front is the plane v1 = 0.44 and detail projects towards larger v. The marquee is
    // pink instead of yellow.
    double u0 = a, v1 = 0.14 + d;
    floorShadow(p, u0 + w / 2, v1 - 0.1, 0.25, 0.2);
    box(p, u0, 0.14, u0 + w, v1, 0, 23, body);
    face(p, {{u0 + 0.04, v1, 12}, {u0 + w - 0.04, v1, 12}, {u0 + w - 0.04, v1, 19}, {u0 + 0.04, v1, 19}}, screen, 1, 0.5);
    Point sc = at(u0 + w / 2, v1, 15.5);
    p.newPath();
    p.ellipse(sc.x, sc.y, 7, 6);
    p.fillRadial(sc, 8, {{0, screen, 0.35}, {1, screen, 0}});
    for (int i = 0; i < 3; ++i) {
      Point q = at(u0 + 0.09 + i * 0.07, v1 + 0.005, 14 + (i % 2) * 2.5);
      p.newPath();
      p.rect(q.x - 0.8, q.y - 0.8, 1.6, 1.6);
      p.fill(i == 1 ? NEON_YELLOW : 0xFFFFFF);
    }
    face(p, {{u0, v1, 20}, {u0 + w, v1, 20}, {u0 + w, v1, 23}, {u0, v1, 23}}, NEON_PINK, 1, 0.5);
    box(p, u0 + 0.02, v1, u0 + w - 0.02, v1 + 0.12, 9, 11, shade(body, 0.1));
    ball(p, at(u0 + 0.1, v1 + 0.06, 13), 1.3, BAD);
    line3(p, {u0 + 0.1, v1 + 0.06, 11}, {u0 + 0.1, v1 + 0.06, 12.5}, 0x2A2A2E, 0.8);
    for (double du : {0.18, 0.24}) ball(p, at(u0 + du, v1 + 0.06, 11.3), 0.8, du < 0.2 ? NEON_CYAN : NEON_YELLOW);
  }
}

void clawMachine(Painter& p, double u0) {
  const double v0 = 0.14, v1 = 0.5, u1 = u0 + 0.36;
  floorShadow(p, (u0 + u1) / 2, 0.35, 0.25, 0.2);
  box(p, u0, v0, u1, v1, 0, 9, NEON_PINK);
  // The glass case with prizes and the claw.
  const Color prizes[] = {NEON_YELLOW, NEON_CYAN, 0x8AF06A, FLOWER_ORANGE, WHITE};
  for (int i = 0; i < 5; ++i) ball(p, at(u0 + 0.08 + (i % 3) * 0.1, v0 + 0.12 + (i / 3) * 0.12, 11), 2.2, prizes[i]);
  // The panes are translucent and come after the prizes, so the prizes are seen tinted through
  // them. The claw is drawn later still and keeps its full colour.
  face(p, {{u0, v0, 9}, {u0, v1, 9}, {u0, v1, 21}, {u0, v0, 21}}, 0xCFF4FF, 0.35, 0.5);
  face(p, {{u0, v1, 9}, {u1, v1, 9}, {u1, v1, 21}, {u0, v1, 21}}, 0xCFF4FF, 0.3, 0.5);
  line3(p, {u0 + 0.2, v0 + 0.2, 21}, {u0 + 0.2, v0 + 0.2, 16}, STEEL, 0.7);
  Point c = at(u0 + 0.2, v0 + 0.2, 16);
  p.newPath();
  p.moveTo(c.x - 2, c.y + 2);
  p.lineTo(c.x, c.y);
  p.lineTo(c.x + 2, c.y + 2);
  p.stroke(STEEL, 0.8);
  // The lid starts at 21, where the cable hangs from, and is slightly wider than the case. Painted
  // last, it covers the upper edges of the glass.
  box(p, u0 - 0.02, v0 - 0.02, u1 + 0.02, v1 + 0.02, 21, 24, NEON_PINK);
}

void danceMachine(Painter& p) {
  floorShadow(p, 0.75, 1.35, 0.35, 0.15);
  box(p, 0.45, 1.05, 1.05, 1.65, 0, 1.5, 0x3A3E46);
  const Color arrows[] = {NEON_PINK, NEON_CYAN, NEON_CYAN, NEON_PINK};
  for (int i = 0; i < 4; ++i) {
    // The pads form a 2 by 2 grid with centres at u 0.6 and 0.9 and v 1.2 and 1.5, balanced around
    // the platform's middle at 0.75 and 1.35.
    double u = 0.6 + (i % 2) * 0.3, v = 1.2 + (i / 2) * 0.3;
    flat(p, u - 0.1, v - 0.1, u + 0.1, v + 0.1, 1.5, arrows[i], 1, 0.4);
  }
  line3(p, {0.45, 1.08, 1.5}, {0.45, 1.08, 12}, STEEL, 1.2);
  line3(p, {0.45, 1.62, 1.5}, {0.45, 1.62, 12}, STEEL, 1.2);
  line3(p, {0.45, 1.08, 12}, {0.45, 1.62, 12}, STEEL, 1.2);
}

// The wall cabinets are drawn by rising v so nearer ones cover farther ones. Each is 0.32 wide, so
// the starts at 0.3, 0.75 and 1.2 leave gaps of 0.13.
void arcadeArt(Painter& p, int level) {
  if (level == 0) return;
  Shell s = arcadeShell(level);
  cabinet(p, false, 0.2, 0x3A2E6E, NEON_CYAN);
  if (level >= 2) clawMachine(p, 0.65);
  cabinet(p, true, 0.3, 0x6E2E5E, 0x8AF06A);
  cabinet(p, true, 0.75, 0x2E4E8E, NEON_PINK);
  if (level >= 3) cabinet(p, true, 1.2, 0x3A2E6E, NEON_YELLOW);
  if (level >= 3) danceMachine(p);
  if (level >= 2) {
    // A round stool before the front cabinet.
    cylinder(p, 1.3, 0.9, 0.02, 0, 5, STEEL);
    cylinder(p, 1.3, 0.9, 0.08, 5, 6.5, BAD);
  }
  wallSign(p, s, {0.2, 1.6, 1, 11, 0x241A3A, "GAMEZONE", 0xFFF0FA, level >= 2 ? 9 : 8.5, NEON_PINK});
}

// ---- Spa --------------------------------------------------------------------------

constexpr Color SPA_WALL = 0xF6DCE8;
constexpr Color SPA_STONE = 0xEDE3D0;
constexpr Color SPA_TEAL = 0x3FA6A0;
constexpr Color BAMBOO_WOOD = 0xC9A46A;

void spaFloor(Painter& p, int level) {
  floorBase(p, R2, C2, SPA_STONE, 0xB8AC94);
  floorTiles(p, R2, C2, 2, SPA_STONE, shade(SPA_STONE, -0.04), 0xC8BCA4, 0.8);
  if (level >= 2) {
    // A pebble border.
    DetailRng rng(31);
    for (int i = 0; i < 44; ++i) {
      // i % 4 picks the edge of the floor and t the place along it, giving 11 pebbles to each
      // edge. For i = 5 the side is 1, so the pebble lies at u = 1.92 and v = t. side is a double
      // just because it shares t's declaration; its small whole values compare exactly.
      double t = rng.range(0.05, 1.95), side = i % 4;
      double u = side == 0 ? t : side == 1 ? 1.92 : side == 2 ? t : 0.08;
      double v = side == 0 ? 0.08 : side == 1 ? t : side == 2 ? 1.92 : t;
      Point q = at(u, v);
      p.newPath();
      p.ellipse(q.x, q.y, rng.range(1.2, 2), rng.range(0.8, 1.2));
      p.fill(shade(ROCK, rng.range(-0.1, 0.25)), 1, true);
      p.stroke(outlineOf(ROCK), 0.3);
    }
  }
  if (level >= 3) {
    // A bamboo mat runner to the tables.
    flat(p, 0.25, 0.8, 1.35, 1.2, 0, BAMBOO_WOOD, 1, 0.5);
    for (double u = 0.35; u < 1.35; u += 0.1) line3(p, {u, 0.8}, {u, 1.2}, detailOf(BAMBOO_WOOD), 0.5, 0.7);
  }
}

Shell spaShell(int level) {
  Shell s = makeShell(wallHeight(level), SPA_WALL, WHITE, SPA_TEAL, BAMBOO_WOOD, 0.3, 0.8);
  s.decorate = [level, s](Painter& p) {
    wallBand(p, s, Left, 0, 3, SPA_TEAL);
    wallBand(p, s, Right, 0, 3, SPA_TEAL);
    wallWindow(p, s, Right, 0.35, 0.85, 10, 19, 0xE6F2F4, SPA_TEAL, 2);
    wallWindow(p, s, Left, 1.25, 1.65, 0, 19, 0xE6F2F4, SPA_TEAL, 1);
    // A lotus painted on the wall.
    Point c = at(onWall(s, Left, 0.6, 13));
    petals(p, c, 5, 6, 3, -60, 60, FLOWER_PINK);
    if (level >= 2) {
      wallLamp(p, s, Right, 1.3, 16);
      wallLamp(p, s, Left, 0.25, 16);
    }
    if (level >= 3) wallWindow(p, s, Right, 1.5, 1.85, 10, 19, 0xE6F2F4, SPA_TEAL, 1);
  };
  s.top = [level, s](Painter& p) {
    if (level >= 2) {
      // Bamboo poles along the wall tops.
      for (WallSide side : {Left, Right}) {
        // The explicit double is needed because braces reject the narrowing of a non-constant
        // integer. The other coordinates are already floating point through the arithmetic.
        P3 a = side == Left ? P3{-0.05, 0.06, s.height + 1.2} : P3{s.cols - 0.06, 0, s.height + 1.2};
        P3 b = side == Left ? P3{double(s.cols), 0.06, s.height + 1.2} : P3{s.cols - 0.06, s.rows + 0.05, s.height + 1.2};
        // The darker, wider stroke goes first, so 0.5 of it shows on each side of the lighter one
        // as an outline.
        line3(p, a, b, shade(BAMBOO, -0.3), 3.2);
        line3(p, a, b, BAMBOO, 2.2);
      }
    }
    if (level >= 3) {
      wallEave(p, s, Left, 0.25, 6, SPA_TEAL);
      wallEave(p, s, Right, 0.25, 6, SPA_TEAL);
    }
  };
  return s;
}

void massageTable(Painter& p, double u0, double v0, double u1, double v1, Color towelColor) {
  floorShadow(p, (u0 + u1) / 2, (v0 + v1) / 2, 0.35, 0.18);
  for (P3 leg : {P3{u0 + 0.04, v0 + 0.04}, P3{u1 - 0.06, v0 + 0.04}, P3{u0 + 0.04, v1 - 0.06}, P3{u1 - 0.06, v1 - 0.06}})
    box(p, leg.u, leg.v, leg.u + 0.03, leg.v + 0.03, 0, 7, BAMBOO_WOOD);
  box(p, u0, v0, u1, v1, 7, 10, 0xF4EEE4);
  // A towel over one end and a rolled pillow.
  bool alongV = v1 - v0 > u1 - u0;
  // The towel covers 45 percent of the longer side and the pillow goes to the opposite end. The
  // table from v 0.75 to 1.6 is 0.85 long, so its towel starts at about 1.22 and its pillow sits
  // at 0.85. A square table takes the else branch.
  if (alongV)
    box(p, u0 - 0.01, v1 - (v1 - v0) * 0.45, u1 + 0.01, v1 + 0.01, 9.5, 10.6, towelColor, true, 0.5);
  else
    box(p, u0 - 0.01, v0 - 0.01, u0 + (u1 - u0) * 0.45, v1 + 0.01, 9.5, 10.6, towelColor, true, 0.5);
  cylinder(p, alongV ? (u0 + u1) / 2 : u1 - 0.1, alongV ? v0 + 0.1 : (v0 + v1) / 2, 0.06, 10, 12, WHITE);
}

void candles(Painter& p, double u, double v, int n) {
  box(p, u - 0.12, v - 0.12, u + 0.12, v + 0.12, 0, 5, BAMBOO_WOOD);
  for (int i = 0; i < n; ++i) {
    // Candles fill two columns row by row. Four fit: a fifth would be centred at v + 0.15, beyond
    // the stand's edge at v + 0.12.
    double cu = u - 0.06 + (i % 2) * 0.11, cv = v - 0.05 + (i / 2) * 0.1;
    // Heights repeat as 3, 4 and 5, and the flame is placed 1.5 above the top of its own candle.
    // The glow is painted before the flame so it stays behind it.
    double hh = 3 + (i % 3);
    cylinder(p, cu, cv, 0.025, 5, 5 + hh, 0xFFF3DC);
    Point f = at(cu, cv, 5 + hh + 1.5);
    p.newPath();
    p.circle(f.x, f.y, 3.5);
    p.fillRadial(f, 3.5, {{0, WINDOW_GLOW, 0.6}, {1, WINDOW_GLOW, 0}});
    p.newPath();
    p.ellipse(f.x, f.y, 0.8, 1.5);
    p.fill(FLOWER_YELLOW);
  }
}

void lotusBowl(Painter& p, double u, double v) {
  floorShadow(p, u, v, 0.2);
  cylinder(p, u, v, 0.18, 0, 5, ROCK);
  disc(p, u, v, 0.14, 5, SEA);
  Point c = at(u, v, 5.5);
  petals(p, c, 6, 4, 2.2, -75, 75, FLOWER_PINK);
  p.newPath();
  p.circle(c.x, c.y - 1, 1);
  p.fill(FLOWER_YELLOW);
}

void rolledTowels(Painter& p, double u0) {
  box(p, u0, 0.14, u0 + 0.5, 0.34, 0, 9, BAMBOO_WOOD);
  const Color cs[] = {WHITE, SPA_TEAL, WHITE, FLOWER_PINK, WHITE};
  for (int i = 0; i < 5; ++i) {
    // The first three rolls make the bottom row and the last two the upper one. The upper row is
    // shifted by 0.08, half the spacing, so its rolls rest over the gaps: offsets 0.15 and 0.31
    // above 0.07, 0.23 and 0.39.
    double u = u0 + 0.07 + (i % 3) * 0.16, z = 10.5 + (i / 3) * 2.6;
    Point c = at(u + (i / 3) * 0.08, 0.26, z);
    p.newPath();
    p.ellipse(c.x, c.y, 2.4, 1.8);
    p.fill(cs[i], 1, true);
    p.stroke(outlineOf(cs[i]), 0.5);
    p.newPath();
    p.ellipse(c.x - 0.6, c.y, 1, 0.8);
    p.stroke(shade(cs[i], -0.2), 0.4);
  }
}

void spaArt(Painter& p, int level) {
  if (level == 0) return;
  Shell s = spaShell(level);
  if (level >= 2) rolledTowels(p, 0.35);
  if (level >= 3) massageTable(p, 0.95, 0.22, 1.55, 0.52, SPA_TEAL);
  massageTable(p, 1.4, 0.75, 1.75, 1.6, FLOWER_PINK);
  candles(p, 1.72, 1.82, level >= 2 ? 4 : 3);
  if (level >= 2) lotusBowl(p, 0.3, 1.55);
  if (level >= 3) pottedPlant(p, 0.25, 0.95, SPA_STONE, 1.1);
  // The sign with a lotus.
  wallSign(p, s, {0.1, 1.8, 1, 14, SPA_TEAL, "SPA\nAND MASSAGE", WHITE, 6.5, 0, 0.5});
  // signPoint works from the same shell as wallSign, and the lotus has to follow the sign or the
  // board would cover it.
  Point c = at(signPoint(s, 0.3, 7.5));
  petals(p, c, 5, 5.5, 2.6, -70, 70, FLOWER_PINK);
}

}  // namespace

// Nothing is painted here; the function stores the floor, shell and art functions of each facility
// in the shared table. The functions above have internal linkage, so this table is how code
// elsewhere gets to them.
void registerLeisure() {
  // The reference matters: with a plain auto the entries would go into a local copy and be lost on
  // return.
  auto& t = boothPainters();
  t["Sauna"] = walledKind(saunaFloor, saunaShell, saunaArt);
  t["Gym"] = walledKind(gymFloor, gymShell, gymArt);
  // The key is spelled differently from the function names. Anything that looks up this entry has
  // to use the same spelling, so do not change it on its own.
  t["Jacuzi"] = walledKind(jacuzziFloor, jacuzziShell, jacuzziArt);
  t["Arcade"] = walledKind(arcadeFloor, arcadeShell, arcadeArt);
  t["Spa"] = walledKind(spaFloor, spaShell, spaArt);
}

}  // namespace pq::art::smallbooth

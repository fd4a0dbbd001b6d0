// Ground tiles of the map: terrain, paving, lawns, lobby floors, road
// markings, the build grid and the decals stamped over the ground.
#include <array>
#include <cmath>
#include <functional>

#include "art/art_util.h"
#include "art/map_art.h"
#include "art/map_art_parts.h"

namespace pq::art {

namespace {

// How far a ground picture runs past its diamond (units of height): enough
// for neighbours to overlap with no see-through seam at any whole scale.
constexpr double BLEED = 0.75;

// The cell and its eight neighbours on the map lattice.
constexpr std::array<Point, 9> LATTICE{{{0, 0},
                                        {24, 12},
                                        {-24, 12},
                                        {24, -12},
                                        {-24, -12},
                                        {48, 0},
                                        {-48, 0},
                                        {0, 24},
                                        {0, -24}}};

// Draws a cell pattern so that it repeats from cell to cell: the pattern of
// the cell centred on `c` is drawn for this cell and its neighbours, clipped
// to the grown diamond, so the strip past the edge is exactly what the
// neighbour of the same kind draws there.
void periodic(Painter& p, const std::function<void(Painter&, Point)>& pattern) {
  p.save();
  cellPath(p, BLEED);
  p.clipPath();
  for (const Point& d : LATTICE) pattern(p, {CELL_CENTER.x + d.x, CELL_CENTER.y + d.y});
  p.restore();
}

void base(Painter& p, Color c) {
  cellPath(p, BLEED);
  p.fill(c);
}

// ---- Sand -------------------------------------------------------------

void sandSpecks(Painter& p, Point c, uint32_t seed, Color tone, int count, double contrast) {
  DetailRng r(seed);
  for (int i = 0; i < count; ++i) {
    Point q = cellUV(r.unit(), r.unit(), c);
    double rad = r.range(0.3, 0.75);
    int kind = r.pick(3);
    Color col = kind == 0 ? shade(tone, -0.18) : kind == 1 ? shade(tone, 0.45) : shade(tone, -0.08);
    p.newPath();
    p.ellipse(q.x, q.y, rad * 1.3, rad * 0.8);
    p.fill(col, contrast);
  }
  // A few pebbles with a lit top.
  for (int i = 0; i < 2; ++i) {
    Point q = cellUV(r.range(0.1, 0.9), r.range(0.1, 0.9), c);
    double rad = r.range(0.55, 0.9);
    p.newPath();
    p.ellipse(q.x + 0.3, q.y + 0.35, rad * 1.2, rad * 0.7);
    p.fill(shade(tone, -0.3), 0.35 * contrast);
    p.newPath();
    p.ellipse(q.x, q.y, rad * 1.15, rad * 0.7);
    p.fill(mix(tone, 0xFFFFFF, 0.35), 0.9 * contrast);
  }
}

void sandPattern(Painter& p, Point c) {
  // Short wind ripples: a lit crest with a soft shade under it.
  p.setRoundJoins(true);
  const Point ripples[4] = {{0.22, 0.3}, {0.68, 0.52}, {0.36, 0.82}, {0.86, 0.12}};
  for (const Point& r : ripples) {
    Point a = cellUV(r.x - 0.17, r.y, c), m = cellUV(r.x, r.y + 0.06, c), b = cellUV(r.x + 0.17, r.y, c);
    p.newPath();
    p.moveTo(a.x, a.y);
    p.quadTo(m.x, m.y, b.x, b.y);
    p.stroke(shade(SAND, 0.35), 0.9, 0.6);
    p.newPath();
    p.moveTo(a.x + 0.3, a.y + 0.9);
    p.quadTo(m.x + 0.3, m.y + 0.9, b.x + 0.3, b.y + 0.9);
    p.stroke(shade(SAND, -0.08), 0.7, 0.45);
  }
  p.setRoundJoins(false);
  sandSpecks(p, c, 0xA11CE, SAND, 16, 0.6);
}

void drawSand(Painter& p) {
  base(p, SAND);
  periodic(p, sandPattern);
}

constexpr Color BEACH = 0xF5E2B0;

void beachPattern(Painter& p, Point c) { sandSpecks(p, c, 0xBEAC4, BEACH, 12, 0.5); }

void drawBeach(Painter& p) {
  base(p, BEACH);
  periodic(p, beachPattern);
}

// ---- Grass ------------------------------------------------------------

void grassPattern(Painter& p, Point c) {
  // Mowing stripes, two per cell along the columns.
  uvRectPath(p, 0, 0, 1, 0.5, c);
  p.fill(shade(GRASS, 0.06));
  uvRectPath(p, 0, 0.5, 1, 1, c);
  p.fill(shade(GRASS, -0.04));
  DetailRng r(0x6A55);
  p.setRoundJoins(true);
  for (int i = 0; i < 18; ++i) {
    Point q = cellUV(r.unit(), r.unit(), c);
    double h = r.range(1.2, 2.2);
    double lean = r.range(-0.6, 0.6);
    p.newPath();
    p.moveTo(q.x - 0.7, q.y);
    p.lineTo(q.x + lean - 0.2, q.y - h);
    p.moveTo(q.x + 0.7, q.y);
    p.lineTo(q.x + lean + 0.5, q.y - h * 0.8);
    p.stroke(i % 3 == 0 ? shade(GRASS, 0.3) : DARK_GRASS, 0.55, 0.8);
  }
  p.setRoundJoins(false);
  // Clover dots.
  for (int i = 0; i < 4; ++i) {
    Point q = cellUV(r.unit(), r.unit(), c);
    p.newPath();
    p.ellipse(q.x, q.y, 0.9, 0.55);
    p.fill(DARK_GRASS, 0.45);
  }
}

// The lawn region of a grass kind in cell coordinates (1 = full lawn).
// Corners: rounded at the top (u = v = 1), right (u = 1, v = 0), bottom
// (u = v = 0) or left (u = 0, v = 1) corner. Halves: top, right, bottom or
// left half of the diamond.
std::vector<Point> lawnShape(int grass) {
  std::vector<Point> uv;
  if (grass >= 1 && grass <= 4) {
    const Point corners[4] = {{1, 1}, {1, 0}, {0, 0}, {0, 1}};
    const Point k = corners[grass - 1];
    const double rad = 0.62;
    const Point sq[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
      const Point s = sq[i];
      if (s.x != k.x || s.y != k.y) {
        uv.push_back(s);
        continue;
      }
      // Replace the corner by a quarter arc between the points `rad` away
      // from it along the edge arrived by and the edge left by.
      const Point prev = sq[(i + 3) % 4], next = sq[(i + 1) % 4];
      const Point in{k.x + (prev.x - k.x) * rad, k.y + (prev.y - k.y) * rad};
      const Point out{k.x + (next.x - k.x) * rad, k.y + (next.y - k.y) * rad};
      const Point ctr{k.x + (k.x > 0.5 ? -rad : rad), k.y + (k.y > 0.5 ? -rad : rad)};
      double from = std::atan2(in.y - ctr.y, in.x - ctr.x);
      double d = std::atan2(out.y - ctr.y, out.x - ctr.x) - from;
      while (d <= -PI) d += 2 * PI;
      while (d > PI) d -= 2 * PI;
      constexpr int N = 10;
      for (int j = 0; j <= N; ++j) {
        double a = from + d * j / N;
        uv.push_back({ctr.x + std::cos(a) * rad, ctr.y + std::sin(a) * rad});
      }
    }
  } else if (grass >= 5 && grass <= 8) {
    switch (grass) {
      case 5: uv = {{1, 0}, {1, 1}, {0, 1}}; break;   // top half
      case 6: uv = {{0, 0}, {1, 0}, {1, 1}}; break;   // right half
      case 7: uv = {{0, 0}, {1, 0}, {0, 1}}; break;   // bottom half
      default: uv = {{0, 0}, {1, 1}, {0, 1}}; break;  // left half
    }
  }
  return uv;
}

// The lawn's inner edge: the part of its outline that crosses the diamond.
std::vector<Point> lawnEdge(int grass, const std::vector<Point>& shape) {
  std::vector<Point> edge;
  if (grass >= 1 && grass <= 4) {
    for (const auto& q : shape) {
      bool corner = (q.x == 0 || q.x == 1) && (q.y == 0 || q.y == 1);
      if (!corner) edge.push_back(q);
    }
  } else if (grass == 5 || grass == 7) {
    edge = {{1, 0}, {0, 1}};
  } else if (grass == 6 || grass == 8) {
    edge = {{0, 0}, {1, 1}};
  }
  return edge;
}

void drawGrass(Painter& p, int grass) {
  if (grass == 0) {
    base(p, GRASS);
    periodic(p, grassPattern);
    return;
  }
  drawSand(p);
  std::vector<Point> shape = lawnShape(grass);
  std::vector<Point> edge = lawnEdge(grass, shape);
  // The lawn's edge casts a thin shadow on the sand below it.
  p.save();
  cellPath(p, BLEED);
  p.clipPath();
  p.save();
  p.translate(0.5, 0.9);
  uvPolygonPath(p, shape);
  p.fill(SHADOW, 0.16);
  p.restore();
  // A grown shape so the lawn also bleeds past the diamond's edges.
  std::vector<Point> grown;
  for (auto q : shape) {
    auto out = [](double t) { return t <= 1e-6 ? t - 0.06 : t >= 1 - 1e-6 ? t + 0.06 : t; };
    grown.push_back({out(q.x), out(q.y)});
  }
  uvPolygonPath(p, grown);
  p.fill(GRASS, 1, true);
  p.clipPath();
  periodic(p, grassPattern);
  p.restore();
  // A darker trimmed edge with a few tufts leaning over the sand.
  p.save();
  cellPath(p, BLEED);
  p.clipPath();
  p.setRoundJoins(true);
  p.newPath();
  for (size_t i = 0; i < edge.size(); ++i) {
    Point q = cellUV(edge[i].x, edge[i].y);
    if (i == 0)
      p.moveTo(q.x, q.y);
    else
      p.lineTo(q.x, q.y);
  }
  p.stroke(DARK_GRASS, 1.1);
  DetailRng r(0x7E0 + grass);
  for (int i = 0; i < 6; ++i) {
    double t = (i + 0.5) / 6;
    double f = t * (edge.size() - 1);
    size_t k = std::min(static_cast<size_t>(f), edge.size() - 2);
    double s = f - k;
    Point a = cellUV(edge[k].x, edge[k].y), b = cellUV(edge[k + 1].x, edge[k + 1].y);
    Point q{a.x + (b.x - a.x) * s, a.y + (b.y - a.y) * s};
    grassTuft(p, q.x + r.range(-0.5, 0.5), q.y + 0.6, r.range(1.8, 2.6), DARK_GRASS, 3);
  }
  p.setRoundJoins(false);
  p.restore();
}

// ---- Paving -----------------------------------------------------------

// Terracotta squares, two by two per cell, with a light grout and a bevel.
void terracottaPattern(Painter& p, Point c) {
  const double g = 0.034;
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) {
      double u0 = i * 0.5 + g, u1 = i * 0.5 + 0.5 - g, v0 = j * 0.5 + g, v1 = j * 0.5 + 0.5 - g;
      double var = (hash01(i, j, 31) - 0.5) * 0.12;
      Color col = shade(TERRACOTTA, var);
      uvRectPath(p, u0, v0, u1, v1, c);
      p.fill(col);
      // Lit upper-left rim, darker lower-right rim.
      p.newPath();
      Point a = cellUV(u0, v1, c), b = cellUV(u1, v1, c), d = cellUV(u0, v0, c);
      p.moveTo(d.x, d.y);
      p.lineTo(a.x, a.y);
      p.lineTo(b.x, b.y);
      p.stroke(shade(col, 0.3), 0.7);
      p.newPath();
      Point e = cellUV(u1, v0, c);
      p.moveTo(b.x, b.y);
      p.lineTo(e.x, e.y);
      p.lineTo(d.x, d.y);
      p.stroke(shade(col, -0.18), 0.7);
      // A soft glaze spot.
      Point m = cellUV((u0 + u1) / 2 + 0.05, (v0 + v1) / 2 + 0.07, c);
      p.newPath();
      p.ellipse(m.x, m.y, 3.2, 1.4);
      p.fill(0xFFFFFF, 0.10);
    }
}

void drawTerracotta(Painter& p) {
  base(p, mix(TERRACOTTA, CREAM, 0.55));
  periodic(p, terracottaPattern);
}

// Stone flags: five irregular stones per cell with grey grout.
void stonePattern(Painter& p, Point c) {
  const Point P{0.35, 0.45}, Q{0.72, 0.38}, R{0.52, 0.74};
  const std::vector<std::vector<Point>> stones = {
      {{0, 0}, {0.45, 0}, P, {0, 0.4}},
      {{0.45, 0}, {1, 0}, {1, 0.55}, Q, P},
      {Q, {1, 0.55}, {1, 1}, {0.6, 1}, R},
      {{0, 0.4}, P, R, {0.6, 1}, {0, 1}},
      {P, Q, R},
  };
  const Color tones[5] = {STONE, shade(STONE, 0.08), mix(STONE, 0xD8C8A8, 0.35), shade(STONE, -0.06),
                          mix(STONE, 0xB8C0C4, 0.3)};
  p.setRoundJoins(true);
  for (size_t i = 0; i < stones.size(); ++i) {
    uvPolygonPath(p, stones[i], c);
    p.fill(tones[i], 1, true);
    p.stroke(shade(STONE, -0.32), 1.3);
    // A lighter worn top.
    Point ctr{0, 0};
    for (auto q : stones[i]) ctr = {ctr.x + q.x, ctr.y + q.y};
    ctr = {ctr.x / stones[i].size(), ctr.y / stones[i].size()};
    Point m = cellUV(ctr.x + 0.03, ctr.y + 0.05, c);
    p.newPath();
    p.ellipse(m.x, m.y, 2.6, 1.1);
    p.fill(0xFFFFFF, 0.16);
  }
  p.setRoundJoins(false);
}

void drawStone(Painter& p) {
  base(p, shade(STONE, -0.32));
  periodic(p, stonePattern);
}

// Bricks in a basket weave: four squares of two bricks, turning each time.
void brickPattern(Painter& p, Point c) {
  const Color grout = mix(BRICK, 0xE8DCC8, 0.6);
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) {
      bool alongU = (i + j) % 2 == 0;
      for (int k = 0; k < 2; ++k) {
        double u0, u1, v0, v1;
        if (alongU) {
          u0 = i * 0.5;
          u1 = u0 + 0.5;
          v0 = j * 0.5 + k * 0.25;
          v1 = v0 + 0.25;
        } else {
          v0 = j * 0.5;
          v1 = v0 + 0.5;
          u0 = i * 0.5 + k * 0.25;
          u1 = u0 + 0.25;
        }
        double var = (hash01(i * 2 + k, j, 57) - 0.5) * 0.16;
        Color col = shade(BRICK, var);
        uvRectPath(p, u0, v0, u1, v1, c);
        p.fill(col, 1, true);
        p.stroke(grout, 0.9);
        // Lit upper edge.
        Point a = cellUV(u0 + 0.02, v1 - 0.025, c), b = cellUV(u1 - 0.02, v1 - 0.025, c);
        p.newPath();
        p.moveTo(a.x, a.y);
        p.lineTo(b.x, b.y);
        p.stroke(shade(col, 0.25), 0.5, 0.8);
      }
    }
}

void drawBrick(Painter& p) {
  base(p, mix(BRICK, 0xE8DCC8, 0.6));
  periodic(p, brickPattern);
}

// Wooden deck: four planks along the columns with staggered butt joints.
void deckPattern(Painter& p, Point c) {
  const double joints[4] = {0.18, 0.66, 0.42, 0.9};
  const Color gap = shade(WOOD_DECK, -0.45);
  for (int k = 0; k < 4; ++k) {
    double v0 = k * 0.25, v1 = v0 + 0.25;
    Color col = shade(WOOD_DECK, (hash01(k, 3, 77) - 0.5) * 0.14);
    uvRectPath(p, -0.05, v0, 1.05, v1, c);
    p.fill(col);
    // Grain.
    for (int g = 0; g < 2; ++g) {
      double vv = v0 + 0.08 + g * 0.09;
      Point a = cellUV(0, vv, c), b = cellUV(1, vv + 0.01, c);
      p.newPath();
      p.moveTo(a.x, a.y);
      p.lineTo(b.x, b.y);
      p.stroke(shade(col, -0.12), 0.45, 0.7);
    }
    // Lit upper edge of the plank, gap below it.
    Point a = cellUV(0, v1 - 0.02, c), b = cellUV(1, v1 - 0.02, c);
    p.newPath();
    p.moveTo(a.x, a.y);
    p.lineTo(b.x, b.y);
    p.stroke(shade(col, 0.25), 0.5);
    a = cellUV(0, v0, c);
    b = cellUV(1, v0, c);
    p.newPath();
    p.moveTo(a.x, a.y);
    p.lineTo(b.x, b.y);
    p.stroke(gap, 0.8);
    // Butt joint with two nails either side.
    double u = joints[k];
    a = cellUV(u, v0, c);
    b = cellUV(u, v1, c);
    p.newPath();
    p.moveTo(a.x, a.y);
    p.lineTo(b.x, b.y);
    p.stroke(gap, 0.7);
    for (double du : {-0.04, 0.04}) {
      Point n = cellUV(u + du, v0 + 0.125, c);
      p.newPath();
      p.circle(n.x, n.y, 0.35);
      p.fill(shade(WOOD_DECK, -0.5), 0.8);
    }
  }
}

void drawDeck(Painter& p) {
  base(p, WOOD_DECK);
  periodic(p, deckPattern);
}

// Concrete slabs, two by two per cell.
void sidewalkPattern(Painter& p, Point c) {
  const double g = 0.02;
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) {
      Color col = shade(SIDEWALK, (hash01(i, j, 91) - 0.5) * 0.06);
      uvRectPath(p, i * 0.5 + g, j * 0.5 + g, i * 0.5 + 0.5 - g, j * 0.5 + 0.5 - g, c);
      p.fill(col);
      Point a = cellUV(i * 0.5 + g, j * 0.5 + 0.5 - g, c), b = cellUV(i * 0.5 + 0.5 - g, j * 0.5 + 0.5 - g, c);
      p.newPath();
      p.moveTo(a.x, a.y);
      p.lineTo(b.x, b.y);
      p.stroke(shade(col, 0.35), 0.6);
    }
  DetailRng r(0x51DE);
  for (int i = 0; i < 10; ++i) {
    Point q = cellUV(r.unit(), r.unit(), c);
    p.newPath();
    p.circle(q.x, q.y, r.range(0.2, 0.4));
    p.fill(shade(SIDEWALK, -0.2), 0.5);
  }
}

void drawSidewalk(Painter& p) {
  base(p, shade(SIDEWALK, -0.14));
  periodic(p, sidewalkPattern);
}

// ---- Streets ----------------------------------------------------------

void asphaltPattern(Painter& p, Point c) {
  DetailRng r(0xA5F);
  for (int i = 0; i < 26; ++i) {
    Point q = cellUV(r.unit(), r.unit(), c);
    double rad = r.range(0.22, 0.5);
    bool light = r.pick(2) == 0;
    p.newPath();
    p.ellipse(q.x, q.y, rad * 1.3, rad * 0.8);
    p.fill(light ? shade(ASPHALT, 0.3) : shade(ASPHALT, -0.25), light ? 0.55 : 0.5);
  }
  // A faint worn patch.
  Point m = cellUV(0.62, 0.34, c);
  p.newPath();
  p.ellipse(m.x, m.y, 6, 2.6);
  p.fill(shade(ASPHALT, 0.08), 0.35);
}

void drawAsphalt(Painter& p) {
  base(p, ASPHALT);
  periodic(p, asphaltPattern);
}

// A dash parallel to one edge, kept clear of the strip a neighbour drawn
// later paints over the edge.
void roadLine(Painter& p, bool upperLeft) {
  drawAsphalt(p);
  if (upperLeft)
    uvRectPath(p, 0.27, 0.895, 0.73, 0.952);
  else
    uvRectPath(p, 0.895, 0.27, 0.952, 0.73);
  p.fill(ROAD_MARKING, 0.92);
}

void zebra(Painter& p, bool barsAlongV) {
  drawAsphalt(p);
  for (int k = 0; k < 3; ++k) {
    double a0 = k / 3.0 + 1 / 12.0, a1 = a0 + 1 / 6.0;
    if (barsAlongV)
      uvRectPath(p, a0, 0.1, a1, 0.9);
    else
      uvRectPath(p, 0.1, a0, 0.9, a1);
    p.fill(ROAD_MARKING, 0.9);
  }
}

// ---- Floors -----------------------------------------------------------

// n by n glazed squares with a sheen.
void glazedSquares(Painter& p, Point c, int n, Color tileCol, double g) {
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      double u0 = double(i) / n + g, u1 = double(i + 1) / n - g, v0 = double(j) / n + g, v1 = double(j + 1) / n - g;
      uvRectPath(p, u0, v0, u1, v1, c);
      p.fill(tileCol);
      Point a = cellUV(u0, v1, c), b = cellUV(u1, v1, c);
      p.newPath();
      p.moveTo(a.x, a.y);
      p.lineTo(b.x, b.y);
      p.stroke(0xFFFFFF, 0.5, 0.7);
    }
}

void drawLobby1(Painter& p) {
  const Color grout = 0xDCC6A0;
  base(p, grout);
  periodic(p, [&](Painter&, Point c) { glazedSquares(p, c, 3, 0xFCEACB, 0.025); });
  // A soft shine across the floor.
  p.save();
  cellPath(p, BLEED);
  p.clipPath();
  p.newPath();
  p.polygon({cellUV(0.1, 0.55), cellUV(0.25, 0.75), cellUV(0.75, 0.25), cellUV(0.55, 0.1)});
  p.fill(0xFFFFFF, 0.25);
  p.restore();
}

void drawLobby2(Painter& p) {
  const Color light = 0xF6EEDD, dark = 0x8FC9D9;
  base(p, light);
  periodic(p, [&](Painter&, Point c) {
    for (int i = 0; i < 2; ++i)
      for (int j = 0; j < 2; ++j) {
        uvRectPath(p, i * 0.5, j * 0.5, i * 0.5 + 0.5, j * 0.5 + 0.5, c);
        p.fill((i + j) % 2 ? dark : light);
      }
    // Marble veins.
    p.setRoundJoins(true);
    Point a = cellUV(0.05, 0.2, c), m = cellUV(0.3, 0.35, c), b = cellUV(0.45, 0.3, c);
    p.newPath();
    p.moveTo(a.x, a.y);
    p.quadTo(m.x, m.y, b.x, b.y);
    p.stroke(0xD8CDB8, 0.5, 0.8);
    a = cellUV(0.55, 0.6, c);
    m = cellUV(0.7, 0.9, c);
    b = cellUV(0.95, 0.8, c);
    p.newPath();
    p.moveTo(a.x, a.y);
    p.quadTo(m.x, m.y, b.x, b.y);
    p.stroke(0xD8CDB8, 0.5, 0.8);
    p.setRoundJoins(false);
    // Brass studs where four squares meet.
    for (Point q : {Point{0, 0}, Point{0.5, 0.5}, Point{0.5, 0}, Point{0, 0.5}}) {
      Point s = cellUV(q.x, q.y, c);
      p.newPath();
      p.ellipse(s.x, s.y, 1.4, 0.8);
      p.fill(GOLD, 1, true);
      p.stroke(shade(GOLD, -0.35), 0.4);
    }
  });
}

void drawLobby3(Painter& p) {
  const Color field = 0xF8EEDC;
  base(p, TEAL);
  periodic(p, [&](Painter&, Point c) {
    // Teal border band with a gold line, cream field inside.
    uvRectPath(p, 0.09, 0.09, 0.91, 0.91, c);
    p.fill(field);
    uvRectPath(p, 0.06, 0.06, 0.94, 0.94, c);
    p.stroke(GOLD, 0.7);
    // Little squares in the band.
    for (int k = 0; k < 4; ++k) {
      double t = 0.125 + k * 0.25;
      for (Point q : {Point{t, 0.045}, Point{t, 0.955}, Point{0.045, t}, Point{0.955, t}}) {
        Point s = cellUV(q.x, q.y, c);
        diamondPath(p, s.x, s.y, 1.1, 0.55);
        p.fill(CREAM, 0.9);
      }
    }
  });
  // Sun medallion in the middle.
  Point m = CELL_CENTER;
  p.save();
  p.translate(m.x, m.y);
  p.scale(1, 0.5);
  for (int i = 0; i < 12; ++i) {
    double a = i * 30 * PI / 180;
    double a0 = a - 0.16, a1 = a + 0.16;
    p.newPath();
    p.moveTo(std::cos(a0) * 5, std::sin(a0) * 5);
    p.lineTo(std::cos(a) * 10.5, std::sin(a) * 10.5);
    p.lineTo(std::cos(a1) * 5, std::sin(a1) * 5);
    p.closePath();
    p.fill(i % 2 ? FLOWER_ORANGE : CORAL);
  }
  p.newPath();
  p.circle(0, 0, 5.5);
  p.fillRadial({-1.5, -1.5}, 7, {{0, shade(GOLD, 0.4)}, {1, GOLD}}, true);
  p.stroke(shade(GOLD, -0.35), 0.8);
  p.newPath();
  p.circle(0, 0, 2.4);
  p.fill(CORAL);
  p.restore();
}

void drawTehel(Painter& p) {
  const Color grout = WHITE;
  base(p, grout);
  periodic(p, [&](Painter&, Point c) { glazedSquares(p, c, 3, PASTEL_BLUE, 0.03); });
}

void drawTemp(Painter& p) {
  const Color ground = mix(WET_SAND, STONE, 0.4);
  base(p, ground);
  periodic(p, [&](Painter&, Point c) {
    DetailRng r(0x7E3F);
    for (int i = 0; i < 22; ++i) {
      Point q = cellUV(r.unit(), r.unit(), c);
      double rad = r.range(0.4, 0.9);
      Color col = r.pick(2) ? shade(ground, 0.25) : shade(ground, -0.2);
      p.newPath();
      p.ellipse(q.x, q.y, rad * 1.2, rad * 0.75);
      p.fill(col, 0.8);
    }
  });
}

void drawMask(Painter& p) {
  cellPath(p, -BLEED);
  p.fill(0xFFFFFF);
}

}  // namespace

// ---- Decals and overlays (shared with the single-frame kinds) -----------

void drawGridCell(Painter& p) {
  p.setRoundJoins(true);
  cellPath(p, -1.1);
  p.fill(0xFFFFFF, 0.10, true);
  p.stroke(0x000000, 1.5, 0.10, true);
  p.stroke(0xFFFFFF, 0.8, 0.8);
  // Brighter corners make the grid easy to follow.
  for (Point q : {Point{2.4, -12}, Point{24, -22.9}, Point{45.6, -12}, Point{24, -1.1}}) {
    p.newPath();
    p.circle(q.x, q.y, 0.9);
    p.fill(0xFFFFFF, 0.95);
  }
  p.setRoundJoins(false);
}

void drawPlantedGround(Painter& p) {
  const Point c = CELL_CENTER;
  // Dark soil ring with a raked lighter top.
  blobPath(p, c.x, c.y + 0.5, 14.5, 7.2, 11, 0.05, 8);
  p.fill(shade(SOIL, -0.25));
  blobPath(p, c.x - 0.3, c.y + 0.1, 13.6, 6.6, 11, 0.05, 20);
  p.fillRadial({c.x - 4, c.y - 2.5}, 15, {{0, shade(SOIL, 0.18)}, {0.7, SOIL}, {1, shade(SOIL, -0.12)}});
  DetailRng r(0x501u);
  for (int i = 0; i < 22; ++i) {
    double a = r.range(0, 2 * PI), d = std::sqrt(r.unit()) * 0.85;
    double x = c.x + std::cos(a) * 12.5 * d, y = c.y + std::sin(a) * 5.8 * d;
    p.newPath();
    p.ellipse(x, y, r.range(0.5, 1.1), r.range(0.3, 0.55));
    p.fill(r.pick(3) ? shade(SOIL, -0.3) : shade(SOIL, 0.35), 0.8);
  }
}

void drawCrab(Painter& p) {
  const double cx = 25, cy = -11;
  softShadow(p, cx + 1.5, cy + 2.2, 7, 2.6, 0.28);
  p.setRoundJoins(true);
  // Legs.
  for (int s : {-1, 1})
    for (int i = 0; i < 3; ++i) {
      double y0 = cy + 0.2 + i * 0.9;
      p.newPath();
      p.moveTo(cx + s * 3.0, y0);
      p.quadTo(cx + s * (5.2 + i * 0.4), y0 - 1.6, cx + s * (6.0 + i * 0.5), y0 + 1.3);
      p.stroke(outlineOf(CRAB), 1.3);
      p.newPath();
      p.moveTo(cx + s * 3.0, y0);
      p.quadTo(cx + s * (5.2 + i * 0.4), y0 - 1.6, cx + s * (6.0 + i * 0.5), y0 + 1.3);
      p.stroke(CRAB, 0.7);
    }
  // Claws on arms.
  for (int s : {-1, 1}) {
    p.newPath();
    p.moveTo(cx + s * 2.5, cy - 1);
    p.quadTo(cx + s * 4.5, cy - 3.5, cx + s * 5.2, cy - 4.2);
    p.stroke(outlineOf(CRAB), 1.5);
    p.newPath();
    p.moveTo(cx + s * 2.5, cy - 1);
    p.quadTo(cx + s * 4.5, cy - 3.5, cx + s * 5.2, cy - 4.2);
    p.stroke(CRAB, 0.8);
    p.newPath();
    p.moveTo(cx + s * 5.4, cy - 3.4);
    p.curveTo(cx + s * 7.6, cy - 3.6, cx + s * 7.6, cy - 6.6, cx + s * 5.6, cy - 7.2);
    p.lineTo(cx + s * 5.8, cy - 5.6);
    p.lineTo(cx + s * 4.4, cy - 6.0);
    p.curveTo(cx + s * 3.6, cy - 4.8, cx + s * 4.2, cy - 3.6, cx + s * 5.4, cy - 3.4);
    p.closePath();
    fillRoundOutlined(p, CRAB, cx + s * 5.8, cy - 5.2, 2.2, 0.6);
  }
  // Body.
  p.newPath();
  p.ellipse(cx, cy, 4.2, 2.8);
  fillRoundOutlined(p, CRAB, cx, cy, 4.2, 0.7);
  // Eyes on stalks.
  for (int s : {-1, 1}) {
    p.newPath();
    p.moveTo(cx + s * 1.1, cy - 2.2);
    p.lineTo(cx + s * 1.4, cy - 4.0);
    p.stroke(outlineOf(CRAB), 0.7);
    p.newPath();
    p.circle(cx + s * 1.45, cy - 4.4, 1.0);
    p.fill(0xFFFFFF, 1, true);
    p.stroke(outlineOf(CRAB), 0.4);
    p.newPath();
    p.circle(cx + s * 1.55 + 0.15, cy - 4.4, 0.5);
    p.fill(0x2A1A14);
  }
  // Smile.
  p.newPath();
  p.arc(cx, cy - 0.4, 1.4, 30, 150);
  p.stroke(outlineOf(CRAB), 0.5);
  p.setRoundJoins(false);
}

void drawTileFrame(Painter& p, int frame) {
  namespace tf = tileframe;
  // Nothing outside what the tile cache keeps (the bleed past the left
  // corner would be cut there anyway).
  p.save();
  p.newPath();
  p.rect(0, -25, 50, 26);
  p.clipPath();
  switch (frame) {
    case tf::MASK: drawMask(p); break;
    case tf::TEHEL: drawTehel(p); break;
    case tf::TEMP: drawTemp(p); break;
    case tf::LOBBY_1: drawLobby1(p); break;
    case tf::LOBBY_2: drawLobby2(p); break;
    case tf::LOBBY_3: drawLobby3(p); break;
    case tf::SAND: drawSand(p); break;
    case tf::SIDEWALK: drawSidewalk(p); break;
    case tf::ASPHALT: drawAsphalt(p); break;
    case tf::PAVING_1: drawTerracotta(p); break;
    case tf::PAVING_2: drawStone(p); break;
    case tf::PAVING_3: drawBrick(p); break;
    case tf::PAVING_4: drawDeck(p); break;
    case tf::ROAD_LINE_ROWS: roadLine(p, true); break;
    case tf::EMPTY: drawBeach(p); break;
    case tf::GRID: drawGridCell(p); break;
    case tf::PLANTED_GROUND: drawPlantedGround(p); break;
    case tf::ROAD_LINE_COLS: roadLine(p, false); break;
    case tf::CRAB: drawCrab(p); break;
    case tf::ZEBRA_COLS: zebra(p, true); break;
    case tf::ZEBRA_ROWS: zebra(p, false); break;
    default:
      if (frame >= tf::GRASS_0 && frame <= tf::GRASS_8) drawGrass(p, frame - tf::GRASS_0);
      break;
  }
  p.restore();
}

void drawBeachTexture(Painter& p, double w, double h) {
  p.newPath();
  p.rect(0, 0, w, h);
  p.fill(BEACH);
  p.save();
  p.newPath();
  p.rect(0, 0, w, h);
  p.clipPath();
  // Specks laid out over the whole texture, each drawn again one period
  // away on every side so that the texture tiles without a seam.
  DetailRng r(0x5A4D);
  struct Speck {
    double x, y, rx, ry;
    Color c;
    double a;
  };
  std::vector<Speck> specks;
  for (int i = 0; i < 70; ++i) {
    double rad = r.range(0.3, 0.8);
    int k = r.pick(4);
    Color c = k == 0 ? shade(BEACH, -0.2) : k == 1 ? shade(BEACH, 0.5) : k == 2 ? shade(BEACH, -0.09) : WET_SAND;
    specks.push_back({r.range(0, w), r.range(0, h), rad * 1.3, rad * 0.8, c, 0.5});
  }
  for (int i = 0; i < 6; ++i) {
    double x = r.range(0, w), y = r.range(0, h);
    specks.push_back({x + 0.3, y + 0.35, 1.2, 0.7, shade(BEACH, -0.3), 0.25});
    specks.push_back({x, y, 1.1, 0.65, mix(BEACH, 0xFFFFFF, 0.4), 0.8});
  }
  for (double ox : {-w, 0.0, w})
    for (double oy : {-h, 0.0, h})
      for (const auto& s : specks) {
        p.newPath();
        p.ellipse(s.x + ox, s.y + oy, s.rx, s.ry);
        p.fill(s.c, s.a);
      }
  p.restore();
}

const ClipKind& TileClip() {
  static const ClipKind k = [] {
    ClipKind c("TileClip", tileframe::COUNT);
    c.label(tileframe::MASK, "_mask")
        .label(tileframe::TEHEL, "_tehel")
        .label(tileframe::TEMP, "_temp")
        .label(tileframe::LOBBY_1, "_lobby1")
        .label(tileframe::LOBBY_2, "_lobby2")
        .label(tileframe::LOBBY_3, "_lobby3")
        .label(tileframe::SAND, "_sand")
        .label(tileframe::SIDEWALK, "_trotoar")
        .label(tileframe::ASPHALT, "_aspal")
        .label(tileframe::PAVING_1, "_tile1")
        .label(tileframe::PAVING_1 + 1, "_tile2")
        .label(tileframe::PAVING_1 + 2, "_tile3")
        .label(tileframe::PAVING_1 + 3, "_tile4")
        .label(tileframe::ROAD_LINE_ROWS, "_road_rows")
        .label(tileframe::EMPTY, "_empty")
        .label(tileframe::GRID, "_outer")
        .label(tileframe::PLANTED_GROUND, "_planted")
        .label(tileframe::ROAD_LINE_COLS, "_road_cols")
        .label(tileframe::CRAB, "_crab")
        .label(tileframe::ZEBRA_COLS, "_zebra_cols")
        .label(tileframe::ZEBRA_ROWS, "_zebra_rows");
    for (int g = 0; g <= 8; ++g) c.label(tileframe::GRASS_0 + g, "_tile_grass" + std::to_string(g));
    c.loops(false).art(drawTileFrame);
    return c;
  }();
  return k;
}

const ClipKind& PlantedGroundClip() {
  static const ClipKind k = ClipKind("PlantedGround", 1).art([](Painter& p, int) { drawPlantedGround(p); });
  return k;
}

const ClipKind& CrabClip() {
  static const ClipKind k = ClipKind("Crab", 1).art([](Painter& p, int) { drawCrab(p); });
  return k;
}

const ClipKind& GridClip() {
  static const ClipKind k = ClipKind("GridCell", 1).art([](Painter& p, int) { drawGridCell(p); });
  return k;
}

const ClipKind& SandTile() {
  static const ClipKind k = ClipKind("SandTile", 1).art([](Painter& p, int) {
    drawBeachTexture(p, SAND_FILL_W, SAND_FILL_H);
  });
  return k;
}

}  // namespace pq::art

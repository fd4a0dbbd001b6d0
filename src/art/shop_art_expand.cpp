// The expansion dialog's pictures: the resort's land seen at the game's
// isometric angle, the part already owned and the ring an expansion adds.
#include <cmath>

#include "art/palette.h"
#include "art/shop_art.h"
#include "art/ui_art.h"

namespace pq::art {

namespace {

// A diamond of half-width hw (half-height hw / 2) centred on (0, cy).
void diamond(Painter& p, double hw, double cy = 0) {
  p.polygon({{0, cy - hw / 2}, {hw, cy}, {0, cy + hw / 2}, {-hw, cy}});
}

void palm(Painter& p, double x, double y, double s) {
  p.ellipse(x + 2 * s, y + 0.5 * s, 3 * s, 1 * s);
  p.fill(SHADOW, 0.25);
  p.newPath();
  p.moveTo(x, y);
  p.quadTo(x + 1.5 * s, y - 4 * s, x + 0.5 * s, y - 8 * s);
  p.stroke(TRUNK, 1.4 * s);
  for (double a : {-160.0, -120.0, -60.0, -20.0}) {
    double r = a * 3.14159265358979 / 180;
    p.newPath();
    p.moveTo(x + 0.5 * s, y - 8 * s);
    p.quadTo(x + 0.5 * s + std::cos(r) * 3 * s, y - 8 * s + std::sin(r) * 3 * s, x + 0.5 * s + std::cos(r) * 5 * s,
             y - 8 * s + std::sin(r) * 1.5 * s + 2 * s);
    p.stroke(PALM_LEAF, 1.6 * s);
  }
}

// A roofed block standing on its front corner (x, y): a units along the
// right-hand side, b along the left, h tall, the roof a little wider.
void block(Painter& p, double x, double y, double a, double b, double h, Color wall, Color roof) {
  const Point f{x, y}, r{x + a, y - a / 2}, l{x - b, y - b / 2}, k{x + a - b, y - a / 2 - b / 2};
  p.polygon({{l.x, l.y - h}, {f.x, f.y - h}, {f.x, f.y}, {l.x, l.y}});
  p.fill(wall, 1, true);
  p.stroke(FRAME_EDGE, 0.8);
  p.polygon({{f.x, f.y - h}, {r.x, r.y - h}, {r.x, r.y}, {f.x, f.y}});
  p.fill(rightFace(wall), 1, true);
  p.stroke(FRAME_EDGE, 0.8);
  p.polygon({{l.x - 2, l.y - h}, {k.x, k.y - h - 2}, {r.x + 2, r.y - h}, {f.x, f.y - h + 1}});
  p.fill(roof, 0.95);
}

// A small pool sunk in the sand, centred on (x, y), hw wide each way.
void pool(Painter& p, double x, double y, double hw) {
  p.save();
  p.translate(x, 0);
  diamond(p, hw + 1.5, y);
  p.fill(WHITE, 1);
  diamond(p, hw, y);
  p.fillLinear({0, y - hw / 2}, {0, y + hw / 2}, {{0, SHALLOW}, {1, SEA}}, true);
  p.stroke(shade(SEA, -0.35), 0.7);
  p.restore();
}

// The owned land: sand with a walkway, palms and the lobby; the larger land
// of a resort already expanded once (`grown`) also has a crossing walkway,
// a cottage, a pool, a lawn and more palms.
void ownedLand(Painter& p, double hw, bool grown) {
  diamond(p, hw + 3, 3);
  p.fill(shade(WET_SAND, -0.25));
  diamond(p, hw);
  p.fillLinear({0, -hw / 2}, {0, hw / 2}, {{0, shade(SAND, 0.08)}, {1, WET_SAND}}, true);
  p.stroke(shade(WET_SAND, -0.4), 1.2);
  // The grid of tiles, faint.
  const int n = grown ? 7 : 6;
  for (int i = 1; i < n; ++i) {
    double t = static_cast<double>(i) / n;
    p.newPath();
    p.moveTo(-hw + hw * t, -hw / 2 * t);
    p.lineTo(hw * t, hw / 2 * (1 - t));
    p.moveTo(hw * t, -hw / 2 * (1 - t));
    p.lineTo(-hw + hw * t, hw / 2 * t);
    p.stroke(shade(WET_SAND, -0.2), 0.6, 0.5);
  }
  if (grown) {
    // A lawn in the far corner.
    p.polygon({{0, -hw / 2 + 3}, {hw * 0.34, -hw / 2 + 3 + hw * 0.17}, {0, -hw / 2 + 3 + hw * 0.34},
               {-hw * 0.34, -hw / 2 + 3 + hw * 0.17}});
    p.fill(GRASS, 1, true);
    p.stroke(DARK_GRASS, 0.8);
  }
  // The walkway, and on the larger land the one crossing it.
  p.polygon({{-hw * 0.5, -hw * 0.25 + 2}, {-hw * 0.5 + 6, -hw * 0.25 - 1}, {hw * 0.5 + 6, hw * 0.25 - 1},
             {hw * 0.5, hw * 0.25 + 2}});
  p.fill(TERRACOTTA, 0.85);
  if (grown) {
    p.polygon({{-hw * 0.5, hw * 0.25 - 1}, {-hw * 0.5 + 6, hw * 0.25 + 2}, {hw * 0.5 + 6, -hw * 0.25 + 2},
               {hw * 0.5, -hw * 0.25 - 1}});
    p.fill(TERRACOTTA, 0.85);
    pool(p, -hw * 0.36, 0, 6);
  }
  // The lobby and its palms.
  block(p, 2, 4, 10, 8, 6, CREAM, CORAL);
  palm(p, -hw * 0.55, 3, 1.1);
  palm(p, hw * 0.45, -4, 1.0);
  palm(p, hw * 0.1, hw * 0.3, 1.2);
  if (grown) {
    // A cottage beside the walkways, and palms on the lawn and the shore.
    block(p, hw * 0.55, hw * 0.12 + 1, 8, 6, 5, CREAM, TEAL);
    palm(p, -hw * 0.1, -hw * 0.28, 0.9);
    palm(p, -hw * 0.78, 2, 1.0);
    palm(p, hw * 0.8, 0, 1.0);
    palm(p, -hw * 0.2, hw * 0.36, 1.1);
  }
}

void drawLand(Painter& p, double ownedHw, double newHw, bool grown) {
  // Waves around the island.
  for (int i = 0; i < 5; ++i) {
    double x = -54 + i * 27, y = (i % 2 ? -30 : 30);
    p.newPath();
    p.moveTo(x - 5, y);
    p.quadTo(x - 2.5, y - 2.5, x, y);
    p.quadTo(x + 2.5, y + 2.5, x + 5, y);
    p.stroke(0xFFFFFF, 1.2, 0.7);
  }
  // The ring the expansion adds: fresh sand under a dashed line.
  diamond(p, newHw + 3, 3);
  p.fill(shade(WET_SAND, -0.15), 0.8);
  diamond(p, newHw);
  p.fill(shade(SAND, 0.12), 1, true);
  p.setDash({4, 3});
  p.stroke(ACCENT, 1.6);
  p.setDash({});
  ownedLand(p, ownedHw, grown);
  // Arrows pointing out to the new edges.
  for (int side : {-1, 1}) {
    double x = side * (ownedHw + newHw) / 2;
    p.save();
    p.translate(x, 0);
    p.polygon({{-side * 4.0, -3}, {side * 3.0, 0}, {-side * 4.0, 3}});
    p.fill(ACCENT, 1, true);
    p.stroke(shade(ACCENT, -0.5), 0.8);
    p.restore();
  }
}

}  // namespace

const ClipKind& ExpandLandPictures() {
  static const ClipKind k = [] {
    ClipKind c("ExpandLandPictures", 2);
    c.loops(false);
    c.label(1, "Expand1");
    c.label(2, "Expand2");
    c.art([](Painter& p, int frame) {
      p.setRoundJoins(true);
      // Half-widths in proportion to the sizes 37, 43 and 50.
      if (frame == 1)
        drawLand(p, 41, 48, false);
      else
        drawLand(p, 48, 56, true);
    });
    return c;
  }();
  return k;
}

void drawIslandBadge(Painter& p) {
  p.circle(0, 0, 15);
  p.fillRadial({-4, -5}, 18, {{0, SHALLOW}, {1, SEA}}, true);
  p.stroke(shade(SEA, -0.45), 1.4);
  diamond(p, 10, 2);
  p.fill(SAND, 1, true);
  p.stroke(shade(WET_SAND, -0.4), 0.9);
  palm(p, 0, 3, 0.9);
}

}  // namespace pq::art

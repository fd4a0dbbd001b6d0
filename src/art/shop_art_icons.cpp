// The fifteen resort-upgrade icons, each a small still life lit from the
// upper left, about 52 units across and centred on the origin.
#include <cmath>
#include <string>
#include <vector>

#include "art/palette.h"
#include "art/shop_art.h"
#include "art/ui_art.h"

namespace pq::art {

namespace {

// Turns degrees into radians for std::cos and std::sin; the angles passed straight to rotate and
// arc below stay in degrees.
constexpr double PI_ = 3.14159265358979323846;

// Fills the current path and then strokes that same path, so the caller builds exactly one shape
// before each call. The outline colour is derived from the fill colour, which keeps an edge in
// step when a tone is changed.
void filled(Painter& p, Color c, double outline = 1.3) {
  p.fill(c, 1, true);
  p.stroke(outlineOf(c), outline);
}

// Called first in each icon, before any rotation or translation, so the shadow lies level and
// everything drawn later covers it. The centre sits at x = 2, a little right of the icon, to agree
// with light from the upper left. The height follows the width: rx = 24 gives a vertical radius of
// 5.28.
void groundShadow(Painter& p, double cy, double rx) {
  p.ellipse(2, cy, rx, rx * 0.22);
  p.fill(SHADOW, 0.2);
}

void shine(Painter& p, double x, double y, double w, double h) {
  // Half the shorter side as corner radius rounds the ends fully, whichever way the strip lies: 10
  // by 4 gets a radius of 2.
  p.roundRect(x, y, w, h, std::min(w, h) / 2);
  p.fill(0xFFFFFF, 0.55);
}

// A bottle: body w wide from y0 to y1, neck nw wide and nh tall.
void bottle(Painter& p, double w, double y0, double y1, double nw, double nh, Color glass) {
  // The outline is centred on x = 0, so callers that want a bottle elsewhere translate first. With
  // y growing downward, the mouth is at y0 - nh and the base at y1. The straight side runs from y0
  // + 8 to y1 - 3, so the body has to be more than 11 tall and the neck more than 4, or the
  // outline folds back on itself. The sauce bottle (y0 = -10, y1 = 23, nh = 10) has its mouth at
  // -20 and its sides from -2 to 20.
  double r = w / 2;
  p.newPath();
  p.moveTo(-nw / 2, y0 - nh);
  p.lineTo(-nw / 2, y0 - 4);
  // The control points lie straight below the neck and straight above the side, so the shoulder
  // leaves and arrives vertically and joins both without a corner. The right-hand curve mirrors
  // it.
  p.curveTo(-nw / 2, y0, -r, y0, -r, y0 + 8);
  p.lineTo(-r, y1 - 3);
  p.quadTo(-r, y1, -r + 3, y1);
  p.lineTo(r - 3, y1);
  p.quadTo(r, y1, r, y1 - 3);
  p.lineTo(r, y0 + 8);
  p.curveTo(r, y0, nw / 2, y0, nw / 2, y0 - 4);
  p.lineTo(nw / 2, y0 - nh);
  p.closePath();
  // The gradient runs across the width only, lighter at the left and darkest at the right, which
  // makes the flat outline read as round glass.
  p.fillLinear({-r, 0}, {r, 0}, {{0, shade(glass, 0.2)}, {0.6, glass}, {1, shade(glass, -0.3)}}, true);
  p.stroke(outlineOf(glass), 1.4);
  shine(p, -r + 2.5, y0 + 8, 3, (y1 - y0) * 0.55);
}

void drawTreadmill(Painter& p) {
  groundShadow(p, 18, 24);
  // The belt deck, slanting up to the front.
  p.polygon({{-24, 16}, {14, 16}, {20, 8}, {-18, 8}});
  filled(p, 0x4A4F57);
  p.polygon({{-24, 16}, {14, 16}, {14, 19}, {-24, 19}});
  filled(p, 0x2F3338);
  // Marks at x = -18, -12, -6, 0 and 6; the strict bound leaves out 12, where the mark would come
  // close to the upright.
  for (double x = -18; x < 12; x += 6) {
    p.rect(x, 10, 1.2, 5);
    p.fill(0x7A818B);
  }
  // The uprights and the handle bar.
  p.polygon({{10, 10}, {14, 10}, {18, -14}, {14, -14}});
  filled(p, 0xB8BEC6);
  p.roundRect(-2, -18, 24, 5, 2.5);
  filled(p, 0xD9412B);
  // The console.
  p.roundRect(8, -26, 18, 11, 3);
  filled(p, 0x5B6470);
  p.roundRect(10.5, -24, 9, 6, 1.5);
  p.fill(0x7FE0A0);
  p.circle(22.5, -21, 1.6);
  p.fill(ACCENT);
}

void drawLeaf(Painter& p) {
  groundShadow(p, 19, 18);
  // The tilt applies to the blade, midrib and veins together, so they can be drawn upright about
  // the origin. The matching restore is needed before the second leaf, which sets its own position
  // and angle.
  p.save();
  p.rotate(-28);
  p.newPath();
  p.moveTo(0, 24);
  p.curveTo(-22, 8, -16, -18, 0, -26);
  p.curveTo(16, -18, 22, 8, 0, 24);
  p.closePath();
  p.fillLinear({-18, 0}, {18, 0}, {{0, 0x8FD45E}, {1, 0x3E8E2A}}, true);
  p.stroke(0x2F6E20, 1.5);
  p.newPath();
  p.moveTo(0, 28);
  p.lineTo(0, -20);
  p.stroke(0xD8F2B0, 1.6);
  // Each pair of veins starts on the midrib at y + 4 and rises 6 units to both sides: for y = -12
  // they go from (0, -8) to (-9, -14) and (9, -14).
  for (double y : {-12.0, -3.0, 6.0, 14.0}) {
    p.newPath();
    p.moveTo(0, y + 4);
    p.lineTo(-9, y - 2);
    p.moveTo(0, y + 4);
    p.lineTo(9, y - 2);
    p.stroke(0xC6EA98, 1.1);
  }
  p.restore();
  // A second, smaller leaf behind.
  p.save();
  // Translating before rotating turns the leaf about its own middle at (14, 8); in the other order
  // it would swing round the icon's origin.
  p.translate(14, 8);
  p.rotate(40);
  p.newPath();
  p.moveTo(0, 10);
  p.curveTo(-9, 3, -7, -8, 0, -12);
  p.curveTo(7, -8, 9, 3, 0, 10);
  p.fill(0x6CBF45, 1, true);
  p.stroke(0x2F6E20, 1.1);
  p.restore();
}

void drawWallpaper(Painter& p) {
  groundShadow(p, 20, 24);
  // The unrolled sheet with its pattern.
  p.polygon({{-8, -14}, {24, -14}, {24, 18}, {-8, 18}});
  p.fill(0xFBE7C4, 1, true);
  p.stroke(shade(0xFBE7C4, -0.4), 1.2);
  // The step of 9 is odd, so y changes between even and odd from row to row and the dots are
  // staggered. Rows -10 and 8 are even and put dots at x = 2, 11 and 20; row -1 leaves a remainder
  // of -1, which counts as true, and puts them at -2, 7 and 16.
  for (double y = -10; y < 16; y += 9)
    for (double x = -2; x < 22; x += 9) {
      p.circle(x + (static_cast<int>(y) % 2 ? 0 : 4), y, 2.4);
      p.fill(CORAL, 0.85);
    }
  // The stripes start at 2, 11 and 20, the dot centres of the even rows, and being half
  // transparent they let the dots show through. They are as tall as the sheet, from -14 to 18.
  for (double x = 2; x < 24; x += 9) {
    p.rect(x, -14, 1.3, 32);
    p.fill(TEAL, 0.5);
  }
  // The roll.
  p.roundRect(-24, -18, 18, 40, 8);
  p.fillLinear({-24, 0}, {-6, 0}, {{0, 0xFFF6E0}, {0.5, 0xF4DDB2}, {1, 0xD9B985}}, true);
  p.stroke(0x8A6A3A, 1.3);
  p.ellipse(-15, -18, 9, 3.5);
  p.fill(0xFFF6E0, 1, true);
  p.stroke(0x8A6A3A, 1.1);
  p.ellipse(-15, -18, 3, 1.3);
  p.fill(0x8A6A3A);
  for (double y : {-8.0, 2.0, 12.0}) {
    p.circle(-15, y, 2.4);
    p.fill(CORAL, 0.85);
  }
}

void drawHeater(Painter& p) {
  groundShadow(p, 22, 18);
  // The tank.
  p.roundRect(-15, -22, 30, 42, 10);
  p.fillLinear({-15, 0}, {15, 0}, {{0, 0xFFFFFF}, {0.55, 0xE4E8EE}, {1, 0xAAB2BE}}, true);
  p.stroke(0x6B7482, 1.4);
  p.roundRect(-15, -8, 30, 4, 1);
  p.fill(0xB8C0CC);
  // The thermometer dial.
  p.circle(0, 6, 7.5);
  p.fill(0xFFFFFF, 1, true);
  p.stroke(0x6B7482, 1.2);
  p.newPath();
  p.arc(0, 6, 5.2, 200, 340);
  p.stroke(0xF0A93C, 2);
  p.newPath();
  p.moveTo(0, 6);
  p.lineTo(4, 2);
  p.stroke(BAD, 1.6);
  // The pipes and a warm flame badge.
  p.rect(-8, -28, 4, 7);
  filled(p, 0xB87333, 1);
  p.rect(4, -28, 4, 7);
  filled(p, 0x4A90C8, 1);
  p.save();
  // Moves the origin to the badge's centre, so the disc and both flames are written symmetrically
  // about zero. The small yellow flame comes after the orange one because it lies inside it.
  p.translate(17, 16);
  p.circle(0, 0, 8);
  filled(p, 0xFFE2B0, 1);
  p.newPath();
  p.moveTo(0, -6);
  p.curveTo(5, -1, 5, 5, 0, 5.5);
  p.curveTo(-5, 5, -5, -1, 0, -6);
  p.fill(0xF26B2A);
  p.newPath();
  p.moveTo(0, -1);
  p.curveTo(2.5, 1.5, 2.5, 4.5, 0, 4.6);
  p.curveTo(-2.5, 4.5, -2.5, 1.5, 0, -1);
  p.fill(0xFFD23F);
  p.restore();
}

void drawSauce(Painter& p) {
  groundShadow(p, 24, 16);
  bottle(p, 24, -10, 23, 9, 10, 0x9B2A1E);
  // Cap.
  p.roundRect(-6, -26, 12, 7, 2);
  filled(p, 0xF2C230, 1.1);
  // Label with a flame.
  p.roundRect(-11, 0, 22, 14, 3);
  filled(p, 0xFFF1D0, 1);
  p.newPath();
  p.moveTo(0, 2);
  p.curveTo(5, 6, 4, 12, 0, 12);
  p.curveTo(-4, 12, -5, 6, 0, 2);
  p.fill(0xF26B2A);
  // A drip of sauce.
  p.newPath();
  p.moveTo(16, -4);
  p.curveTo(20, 2, 20, 6, 16, 7);
  p.curveTo(12, 6, 12, 2, 16, -4);
  filled(p, 0xB3301F, 1);
}

void drawWine(Painter& p) {
  groundShadow(p, 24, 22);
  p.save();
  // The bottle helper draws around x = 0, so the shift makes room for the glass; cap and label
  // stay inside the same save and restore to move along with it.
  p.translate(-6, 0);
  bottle(p, 18, -6, 23, 7, 16, 0x4A1E3A);
  p.roundRect(-4.5, -24, 9, 6, 1.5);
  filled(p, 0xC8A040, 1);
  p.roundRect(-8, 4, 16, 11, 2);
  filled(p, 0xF6E7C6, 0.9);
  p.rect(-5, 8, 10, 1.5);
  p.fill(0x7A2A4A);
  p.restore();
  // A glass of red.
  p.save();
  p.translate(14, 6);
  p.newPath();
  p.moveTo(-8, -12);
  p.lineTo(8, -12);
  p.curveTo(8, 0, 3, 3, 0, 3);
  p.curveTo(-3, 3, -8, 0, -8, -12);
  p.fill(0xFFFFFF, 0.75, true);
  p.stroke(0x8A8F99, 1.1);
  // The wine starts at y = -6, half way down from the rim at -12, and is slightly narrower than
  // the bowl, so a strip of glass stays visible around it.
  p.newPath();
  p.moveTo(-7.2, -6);
  p.lineTo(7.2, -6);
  p.curveTo(6.5, 0, 3, 2.2, 0, 2.2);
  p.curveTo(-3, 2.2, -6.5, 0, -7.2, -6);
  p.fill(0xA3183A);
  p.rect(-0.8, 3, 1.6, 11);
  p.fill(0xB8BEC6);
  p.ellipse(0, 15, 6, 1.8);
  p.fill(0xB8BEC6, 1, true);
  p.stroke(0x8A8F99, 0.9);
  p.restore();
}

void drawPalmOil(Painter& p) {
  groundShadow(p, 24, 18);
  bottle(p, 26, -6, 23, 10, 12, 0xE8A21E);
  p.roundRect(-6.5, -22, 13, 6, 2);
  filled(p, 0x3E8E2A, 1);
  // Label with a palm.
  p.circle(0, 8, 8.5);
  filled(p, 0xFFF6DC, 1);
  p.newPath();
  p.moveTo(0, 14);
  p.quadTo(1.5, 8, 0, 4);
  p.stroke(TRUNK, 1.6);
  // Angles between -180 and 0 have a negative sine, which points up here. Each frond bends through
  // a high control point and ends 2 units lower than its angle alone would give, so it droops: at
  // -150 degrees the tip is near (-5.6, 4.5), just below the crown at y = 4.
  for (double a : {-150.0, -110.0, -70.0, -30.0}) {
    double r = a * PI_ / 180;
    p.newPath();
    p.moveTo(0, 4);
    p.quadTo(std::cos(r) * 4, 4 + std::sin(r) * 5, std::cos(r) * 6.5, 4 + std::sin(r) * 3 + 2);
    p.stroke(PALM_LEAF, 1.8);
  }
  // A golden drop.
  p.newPath();
  p.moveTo(19, -10);
  p.curveTo(24, -3, 23, 2, 19, 2);
  p.curveTo(15, 2, 14, -3, 19, -10);
  filled(p, 0xF2B632, 1);
  shine(p, 16.5, -4, 1.6, 3.5);
}

void drawTowel(Painter& p) {
  groundShadow(p, 22, 24);
  const Color tones[] = {0x8ECFE8, 0xFFFFFF, 0xF5A3B8};
  // Stacks from the bottom: the towels start at y = 12, 1 and -10, each 10 high with a gap of 1,
  // and step 1.5 to the right so that the pile looks hand-laid.
  for (int i = 0; i < 3; ++i) {
    double y = 12 - i * 11;
    double x = -22 + i * 1.5;
    p.roundRect(x, y, 42, 10, 4);
    filled(p, tones[i], 1.2);
    // The stripe near the hem and the roll of the fold.
    p.rect(x + 30, y + 1, 3, 8);
    p.fill(shade(tones[i], -0.22));
    p.roundRect(x + 36, y, 6, 10, 3);
    p.fill(shade(tones[i], -0.12), 1, true);
    p.stroke(outlineOf(tones[i]), 1);
  }
  // A little flower on top of the pile.
  for (int i = 0; i < 5; ++i) {
    // Five petals 72 degrees apart, the first at -90 so that it points straight up, to (-6,
    // -17.4). Neighbouring centres are about 4 apart and the radius is 2.6, so the petals overlap
    // into a ring, and the yellow centre drawn last covers their inner edges.
    double a = (i * 72 - 90) * PI_ / 180;
    p.circle(-6 + std::cos(a) * 3.4, -14 + std::sin(a) * 3.4, 2.6);
    p.fill(FLOWER_PINK, 1, true);
    p.stroke(shade(FLOWER_PINK, -0.4), 0.6);
  }
  p.circle(-6, -14, 1.8);
  p.fill(FLOWER_YELLOW);
}

void drawMeat(Painter& p) {
  groundShadow(p, 18, 26);
  // The plate.
  p.ellipse(0, 10, 26, 10);
  p.fillRadial({-6, 6}, 28, {{0, 0xFFFFFF}, {1, 0xD8DEE6}}, true);
  p.stroke(0x8A94A3, 1.3);
  p.ellipse(0, 10, 18, 6.5);
  p.stroke(0xC0C8D2, 1);
  // A heap of mince and a sprig.
  const Point balls[] = {{-9, 4}, {0, 6}, {9, 4}, {-4, -2}, {5, -2}, {0, -8}};
  // The array's order is the painting order: the three lower balls, then two, then the top one, so
  // each layer overlaps the one beneath it.
  for (Point b : balls) {
    p.circle(b.x, b.y, 6.5);
    p.fillRadial({b.x - 2, b.y - 2.5}, 8, {{0, 0xF2A08A}, {1, 0xC2503E}}, true);
    p.stroke(0x8A3024, 1);
    p.circle(b.x - 1.5, b.y - 1, 1);
    p.fill(0xFFE0D0, 0.8);
    p.circle(b.x + 2, b.y + 1.5, 0.9);
    p.fill(0x8A3024, 0.6);
  }
  p.ellipse(10, -10, 5, 2.4);
  p.fill(0x5DBB4F, 1, true);
  p.stroke(0x2F6E20, 0.8);
}

void drawBamboo(Painter& p) {
  groundShadow(p, 24, 20);
  const double xs[] = {-12, 0, 12};
  const double tops[] = {-20, -27, -16};
  for (int i = 0; i < 3; ++i) {
    double x = xs[i], top = tops[i];
    // The height is measured from the stalk's own top, so all three end at y = 24 whatever their
    // length: a top of -27 gives a height of 51.
    p.roundRect(x - 4, top, 8, 24 - top, 3);
    p.fillLinear({x - 4, 0}, {x + 4, 0}, {{0, 0xC6E27A}, {1, 0x7FA83A}}, true);
    p.stroke(0x4F7A22, 1.2);
    // Joints are counted down from each stalk's top, which keeps neighbours out of line: the first
    // stalk has them at -11, -2, 7 and 16, the second at -18, -9, 0, 9 and 18.
    for (double y = top + 9; y < 22; y += 9) {
      p.roundRect(x - 4.8, y, 9.6, 2.2, 1);
      p.fill(0x5F8A2A);
    }
  }
  // Leaves off the stalks.
  const Point leaves[] = {{-18, -14}, {6, -22}, {18, -10}, {-6, -4}};
  const double angles[] = {-30, 20, 35, -15};
  // leaves and angles are read by the same index, so both arrays and the bound of 4 have to change
  // together.
  for (int i = 0; i < 4; ++i) {
    p.save();
    p.translate(leaves[i].x, leaves[i].y);
    p.rotate(angles[i]);
    p.ellipse(0, 0, 8, 2.6);
    p.fill(0x5AA83A, 1, true);
    p.stroke(0x2F6E20, 0.9);
    p.restore();
  }
}

void drawAid(Painter& p) {
  groundShadow(p, 22, 24);
  // The handle.
  p.newPath();
  p.moveTo(-8, -14);
  p.lineTo(-8, -20);
  p.quadTo(-8, -23, -5, -23);
  p.lineTo(5, -23);
  p.quadTo(8, -23, 8, -20);
  p.lineTo(8, -14);
  p.stroke(0x8A3024, 5);
  // The same path is stroked again, narrower: 5 wide in dark red under 2.6 in bright red leaves an
  // edge of 1.2 on each side. A change to one path has to be made in both. The ends at y = -14
  // disappear behind the case, whose top is at -15.
  p.newPath();
  p.moveTo(-8, -14);
  p.lineTo(-8, -20);
  p.quadTo(-8, -23, -5, -23);
  p.lineTo(5, -23);
  p.quadTo(8, -23, 8, -20);
  p.lineTo(8, -14);
  p.stroke(0xD9412B, 2.6);
  // The case.
  p.roundRect(-24, -15, 48, 36, 6);
  p.fillLinear({0, -15}, {0, 21}, {{0, 0xFFFFFF}, {1, 0xE3E7EC}}, true);
  p.stroke(0x8A94A3, 1.5);
  p.rect(-24, -6, 48, 2);
  p.fill(0xC8CED6);
  // The red cross.
  p.polygon({{-4, -2}, {4, -2}, {4, 4}, {10, 4}, {10, 12}, {4, 12}, {4, 18}, {-4, 18}, {-4, 12}, {-10, 12},
             {-10, 4}, {-4, 4}});
  filled(p, 0xE0413A, 1.2);
}

void drawUniform(Painter& p) {
  groundShadow(p, 23, 22);
  const Color cloth = 0x3FA6A0;
  // The shirt.
  p.polygon({{-9, -20}, {-22, -13}, {-26, -1}, {-17, 2}, {-15, -5}, {-15, 21}, {15, 21}, {15, -5}, {17, 2},
             {26, -1}, {22, -13}, {9, -20}});
  p.setRoundJoins(true);
  p.fillLinear({-26, 0}, {26, 0}, {{0, shade(cloth, 0.18)}, {0.6, cloth}, {1, shade(cloth, -0.22)}}, true);
  p.stroke(outlineOf(cloth), 1.4);
  // The collar and the placket with buttons.
  p.polygon({{-9, -20}, {0, -11}, {9, -20}, {5, -21}, {0, -16}, {-5, -21}});
  filled(p, 0xFFFFFF, 1);
  p.rect(-1, -11, 2, 31);
  p.fill(shade(cloth, -0.25));
  for (double y : {-6.0, 2.0, 10.0}) {
    p.circle(3, y, 1.4);
    p.fill(0xFFFFFF);
  }
  // A name badge.
  p.roundRect(-12, -6, 8, 5, 1.2);
  filled(p, GOLD, 0.8);
}

void drawIrrigation(Painter& p) {
  groundShadow(p, 22, 22);
  // The spray arc of drops.
  for (int i = 0; i < 7; ++i) {
    // Seven drops on an ellipse around (0, -4), from 200 to just under 340 degrees; the fourth, at
    // 269.9, is almost straight above the sprinkler at y = -24.
    double a = (200 + i * 23.3) * PI_ / 180;
    double x = std::cos(a) * 22, y = -4 + std::sin(a) * 20;
    p.newPath();
    p.moveTo(x, y - 3.5);
    p.curveTo(x + 2.6, y, x + 2.2, y + 2.6, x, y + 2.6);
    p.curveTo(x - 2.2, y + 2.6, x - 2.6, y, x, y - 3.5);
    p.fill(0x4AB8E8, 1, true);
    p.stroke(0x1F7FA3, 0.8);
  }
  // Grass tuft.
  p.ellipse(0, 19, 20, 5);
  p.fill(GRASS, 1, true);
  p.stroke(DARK_GRASS, 1);
  // The sprinkler head on its post.
  p.rect(-2.5, -2, 5, 20);
  filled(p, 0x7A818B, 1);
  p.roundRect(-8, -9, 16, 8, 3);
  filled(p, 0xF2C230, 1.2);
  p.circle(0, -10, 3);
  filled(p, 0x5B6470, 1);
}

void drawWifi(Painter& p) {
  groundShadow(p, 22, 20);
  // A round plate with the signal.
  p.circle(0, 0, 22);
  p.fillRadial({-7, -8}, 30, {{0, 0x6FD0F2}, {1, 0x1F7FA3}}, true);
  p.stroke(0x165E7A, 1.6);
  p.circle(0, 9, 3.4);
  p.fill(0xFFFFFF);
  // The strokes have radii 7, 13 and 19 around the dot, so with a width of 3.4 a gap of 2.6
  // remains between them. Each covers 90 degrees centred on 270, straight up.
  for (double r : {8.0, 14.0, 20.0}) {
    p.newPath();
    p.arc(0, 9, r - 1, 225, 315);
    p.stroke(0xFFFFFF, 3.4);
  }
  shine(p, -14, -15, 10, 4);
}

void drawGardening(Painter& p) {
  groundShadow(p, 22, 24);
  // A trimmed round topiary in its pot.
  p.roundRect(-12, 8, 24, 14, 3);
  p.fillLinear({-12, 0}, {12, 0}, {{0, shade(TERRACOTTA, 0.15)}, {1, shade(TERRACOTTA, -0.2)}}, true);
  p.stroke(outlineOf(TERRACOTTA), 1.2);
  p.rect(-14, 6, 28, 5);
  filled(p, TERRACOTTA, 1);
  p.rect(-1.5, 0, 3, 7);
  p.fill(TRUNK);
  // Drawn after the trunk, whose top it covers: the crown reaches down to y = 4 and the trunk
  // starts at 0.
  p.circle(0, -10, 14);
  p.fillRadial({-5, -15}, 18, {{0, 0x8FD45E}, {1, 0x3E8E2A}}, true);
  p.stroke(0x2F6E20, 1.3);
  for (Point f : {Point{-6, -15}, Point{5, -6}, Point{6, -16}, Point{-5, -5}}) {
    p.circle(f.x, f.y, 2.2);
    p.fill(FLOWER_PINK, 1, true);
    p.stroke(0xFFFFFF, 0.6);
  }
  // Shears leaning on the pot.
  p.save();
  // The new origin is the joint of the shears: blades go up from it and grips down, so the
  // rotation leans the whole tool about that point.
  p.translate(17, 4);
  p.rotate(25);
  p.polygon({{-2, -22}, {1, -22}, {1.5, 0}, {-1.5, 0}});
  filled(p, 0xD8DEE6, 0.9);
  p.polygon({{2, -20}, {5, -19}, {2, 0}, {0, 0}});
  filled(p, 0xC0C8D2, 0.9);
  p.roundRect(-4, 0, 4, 12, 2);
  filled(p, BAD, 0.9);
  p.roundRect(1, 0, 4, 12, 2);
  filled(p, BAD, 0.9);
  p.restore();
}

struct Icon {
  const char* key;
  void (*draw)(Painter&);
};

// The order sets the frame numbers: entry i is drawn on frame i + 2, so treadmill is frame 2 and
// gardening frame 16. A new entry in the middle moves the later ones, which matters to anyone
// using numbers instead of labels.
const Icon kIcons[] = {
    {"treadmill", drawTreadmill}, {"leaf", drawLeaf},       {"wallpaper", drawWallpaper}, {"heater", drawHeater},
    {"sauce", drawSauce},         {"wine", drawWine},       {"palm", drawPalmOil},        {"towel", drawTowel},
    {"meat", drawMeat},           {"bamboo", drawBamboo},   {"aid", drawAid},             {"uniform", drawUniform},
    {"irrigation", drawIrrigation}, {"wifi", drawWifi},     {"gardening", drawGardening},
};

}  // namespace

// The clip is built on the first call and kept for the rest of the program, so the returned
// reference stays valid. Frame count and labels both come from kIcons, which makes a new table row
// enough to add an icon.
const ClipKind& UpgradeIcons() {
  static const ClipKind k = [] {
    const int n = static_cast<int>(std::size(kIcons));
    ClipKind c("UpgradeIcons", n + 1);
    c.loops(false);
    for (int i = 0; i < n; ++i) c.label(i + 2, kIcons[i].key);
    c.art([](Painter& p, int frame) {
      // Frame 1 is blank, and the return also keeps the index below from going negative.
      if (frame < 2) return;
      p.setRoundJoins(true);
      kIcons[frame - 2].draw(p);
    });
    return c;
  }();
  return k;
}

}  // namespace pq::art

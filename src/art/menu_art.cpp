/*
 * Paints three small vector pictures straight onto the caller's painter. The two icons share a
 * scheme: they are laid out on a grid about 20 units across and scaled to the requested size
 * between a save and a restore. The signpost takes no size and draws directly in the caller's
 * units. Shapes are painted back to front, so the order of the calls decides what covers what.
 */
#include "art/menu_art.h"

#include <cmath>

#include "art/art_util.h"
#include "art/palette.h"

namespace pq::art {

namespace {

constexpr Color ICON_EDGE = 0x5A4A3A;

}  // namespace

void drawScrollIcon(Painter& p, double size) {
  // A size of 40 gives s = 2, so the rolls, 18 grid units wide, come out 36 wide.
  double s = size / 20;
  p.save();
  p.scale(s, s);
  // The sheet, with its two rolled ends.
  p.roundRect(-7, -8, 14, 16, 1.5);
  p.fill(0xFFFFFF, 1, true);
  p.stroke(ICON_EDGE, 1);
  // Painted after the sheet so that each roll hides its edge: the lower roll spans 6.3 to 10.7 and
  // the sheet ends at 8.
  for (double yy : {-8.5, 8.5}) {
    p.roundRect(-9, yy - 2.2, 18, 4.4, 2.2);
    p.fill(0xF3ECDD, 1, true);
    p.stroke(ICON_EDGE, 1);
  }
  // Writing.
  for (int i = 0; i < 3; ++i) {
    double yy = -3.5 + i * 3.5;
    p.newPath();
    p.moveTo(-4, yy);
    // The last line stops at 1.5 instead of 4, like the short end of a paragraph.
    p.lineTo(i == 2 ? 1.5 : 4, yy);
    p.stroke(0xB0A090, 1.2);
  }
  p.restore();
}

void drawDoorIcon(Painter& p, double size) {
  double s = size / 20;
  p.save();
  p.scale(s, s);
  // The frame and the dark opening.
  p.roundRect(-9, -10, 12, 20, 1.5);
  p.fill(0xFFFFFF, 1, true);
  p.stroke(ICON_EDGE, 1);
  p.rect(-7, -8, 8, 18);
  p.fill(0x6A4A2C);
  // The door swung open toward us.
  p.polygon({{-7, -8}, {-2.5, -6}, {-2.5, 11.5}, {-7, 10}});
  p.fill(0xFFFFFF, 1, true);
  p.stroke(ICON_EDGE, 1);
  p.circle(-3.8, 2, 0.9);
  p.fill(ICON_EDGE);
  // The arrow stepping out.
  p.setRoundJoins(true);
  p.polygon({{1, -1.6}, {6, -1.6}, {6, -5}, {11, 0}, {6, 5}, {6, 1.6}, {1, 1.6}});
  p.fill(0xFFFFFF, 1, true);
  p.stroke(ICON_EDGE, 1);
  p.restore();
}

void drawExitSignpost(Painter& p) {
  // Shadow and the sandy mound the post stands in.
  softShadow(p, 8, 40, 38, 8, 0.25);
  p.ellipse(0, 38, 34, 9);
  p.fillLinear({0, 29}, {0, 47}, {{0, topFace(SAND)}, {1, WET_SAND}}, true);
  p.stroke(outlineOf(SAND), 0.9);
  // A small palm behind the post, its crown above the board.
  p.newPath();
  p.moveTo(19, 36);
  p.curveTo(23, 18, 27, -8, 28, -34);
  p.lineTo(32, -34);
  p.curveTo(32, -8, 29, 18, 26, 36);
  p.closePath();
  fillLitOutlined(p, TRUNK, -34, 36);
  for (int i = 0; i < 4; ++i) {
    // The bark rings climb from y = 24 to -18, and their ends shift right with i to follow the
    // trunk's lean.
    double yy = 24 - i * 14.0;
    p.newPath();
    p.moveTo(21 + i * 1.6, yy);
    p.lineTo(27.5 + i * 1.2, yy - 1.5);
    p.stroke(shade(TRUNK, -0.3), 0.8, 0.7);
  }
  const Point crown{30, -35};
  const double angles[] = {200, 235, 270, 305, 340, 160, 20};
  for (int i = 0; i < 7; ++i) {
    double a = angles[i] * PI / 180;
    double len = i >= 5 ? 24 : 29;
    // With y growing downwards, 200 to 340 degrees point up; the last two fronds are shorter and
    // hang lower. At 270 degrees the tip is (30, -46.4), at 160 degrees about (7.4, -18.1).
    Point tip{crown.x + std::cos(a) * len, crown.y + std::sin(a) * len * 0.6 + (i >= 5 ? 12 : 6)};
    frond(p, crown, tip, 7, 10, i % 2 ? PALM_LEAF : shade(PALM_LEAF, 0.14));
  }
  p.circle(crown.x - 2, crown.y + 2, 2.2);
  p.fill(shade(TRUNK, -0.25));
  p.circle(crown.x + 2, crown.y + 3, 2.2);
  p.fill(shade(TRUNK, -0.15));
  // The post.
  p.roundRect(-5, -30, 10, 70, 2.5);
  p.fillLinear({-5, 0}, {5, 0}, {{0, topFace(TRUNK)}, {1, rightFace(TRUNK)}}, true);
  p.stroke(outlineOf(TRUNK), 1);
  p.circle(0, -31, 5.5);
  fillRoundOutlined(p, shade(TRUNK, -0.05), 0, -31, 5.5, 1);
  // The arrow board, pointing left.
  auto board = [&p](double dx, double dy) {
    p.polygon({{-38 + dx, -8 + dy}, {-24 + dx, -22 + dy}, {30 + dx, -22 + dy}, {30 + dx, 6 + dy},
               {-24 + dx, 6 + dy}});
  };
  board(2, 3);
  p.fill(SHADOW, 0.22);
  board(0, 0);
  p.fillLinear({0, -22}, {0, 6}, {{0, topFace(WOOD_DECK)}, {1, shade(WOOD_DECK, -0.12)}}, true);
  p.stroke(outlineOf(WOOD_DECK), 1.2);
  // Grain and nails.
  for (double yy : {-15.0, -1.0}) {
    p.newPath();
    p.moveTo(-18, yy);
    p.curveTo(-4, yy - 1.5, 10, yy + 1.5, 26, yy);
    p.stroke(shade(WOOD_DECK, -0.18), 0.8, 0.7);
  }
  for (Point n : {Point{-20, -8}, Point{25, -8}}) {
    p.circle(n.x, n.y, 1.4);
    p.fill(shade(FRAME_EDGE, -0.2));
  }
  // A small house on the board: the title menu waits there.
  p.polygon({{-8, -8}, {0, -15}, {8, -8}});
  p.fill(CORAL, 1, true);
  p.stroke(outlineOf(CORAL), 0.9);
  p.rect(-6, -8, 12, 9);
  p.fill(CREAM, 1, true);
  p.stroke(outlineOf(CREAM), 0.9);
  p.rect(-1.8, -4.5, 3.6, 5.5);
  p.fill(TEAL);
}

}  // namespace pq::art

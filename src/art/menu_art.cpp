#include "art/menu_art.h"

#include <cmath>

#include "art/art_util.h"
#include "art/palette.h"

namespace pq::art {

namespace {

constexpr Color ICON_EDGE = 0x5A4A3A;

}  // namespace

void drawScrollIcon(Painter& p, double size) {
  double s = size / 20;
  p.save();
  p.scale(s, s);
  // The sheet, with its two rolled ends.
  p.roundRect(-7, -8, 14, 16, 1.5);
  p.fill(0xFFFFFF, 1, true);
  p.stroke(ICON_EDGE, 1);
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
  // A small palm behind the post.
  p.newPath();
  p.moveTo(20, 36);
  p.curveTo(22, 20, 24, 4, 18, -18);
  p.lineTo(22, -18);
  p.curveTo(28, 4, 26, 20, 25, 36);
  p.closePath();
  fillLitOutlined(p, TRUNK, -18, 36);
  for (int i = 0; i < 5; ++i) {
    double a = (-160 + i * 36) * PI / 180;
    Point tip{20 + std::cos(a) * 24, -20 + std::sin(a) * 14 + 10};
    frond(p, {20, -19}, tip, 5, 7, i % 2 ? PALM_LEAF : shade(PALM_LEAF, 0.12));
  }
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

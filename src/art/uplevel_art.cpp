/*
 * Paints the layers of the star notice from back to front. The backdrop takes the star's centre
 * from the uplevel constants, while drawBigStar takes it from its caller, so both must agree for
 * the rays to spring from the star. The bonus plate and the backdrop carry no wording; the caller
 * adds it on top.
 */
#include "art/uplevel_art.h"

#include <cmath>
#include <vector>

#include "art/art_util.h"
#include "art/palette.h"
#include "art/ui_art.h"

namespace pq::art {

namespace {

// A rounded star: the corners of the polygon softened with quadratic curves.
void roundStarPath(Painter& p, double cx, double cy, double r, double inner = 0.5) {
  // The path code below relies on ten points, outer and inner corners in turn.
  std::vector<Point> pts = starPoints(cx, cy, r, inner);
  auto mid = [](Point a, Point b) { return Point{(a.x + b.x) / 2, (a.y + b.y) / 2}; };
  p.newPath();
  // Starts halfway along the edge between the last corner and the first. Each corner then only
  // steers a curve from one edge's middle to the next, so the curves join smoothly and the tips
  // fall short of r.
  Point start = mid(pts[9], pts[0]);
  p.moveTo(start.x, start.y);
  for (int i = 0; i < 10; ++i) {
    Point corner = pts[i];
    // The modulo leads the last curve back to pts[0], and so to the starting point.
    Point next = mid(pts[i], pts[(i + 1) % 10]);
    p.quadTo(corner.x, corner.y, next.x, next.y);
  }
  p.closePath();
}

// All four curves are pulled towards the centre, which pinches the shape into thin points. With r
// = 7 the tips are 7 units out, but between them the edge passes just 1.75 across and 1.75 down
// from the centre.
void sparkle(Painter& p, double cx, double cy, double r, Color c) {
  p.newPath();
  p.moveTo(cx, cy - r);
  p.quadTo(cx, cy, cx + r, cy);
  p.quadTo(cx, cy, cx, cy + r);
  p.quadTo(cx, cy, cx - r, cy);
  p.quadTo(cx, cy, cx, cy - r);
  p.closePath();
  p.fill(c, 0.95);
}

// One confetti piece: a small tilted ribbon.
void confetto(Painter& p, double cx, double cy, double w, double h, double deg, Color c) {
  p.save();
  // Moving before turning makes the piece spin about its own centre.
  p.translate(cx, cy);
  p.rotate(deg);
  p.newPath();
  p.roundRect(-w / 2, -h / 2, w, h, 1);
  p.fill(c, 1, true);
  p.stroke(shade(c, -0.35), 0.6);
  p.restore();
}

}  // namespace

void drawUplevelBackdrop(Painter& p, double w, double h) {
  using namespace uplevel;
  // For a 300 by 268 panel this gives (150, 90).
  double cx = w / 2 + STAR_X, cy = h / 2 + STAR_Y;
  // The paper area only (inside the frame).
  p.save();
  p.newPath();
  p.roundRect(9, 9, w - 18, h - 18, 10);
  // The clip holds until the restore at the end and trims the long rays. Its inset of 9 equals
  // drawPanel's default border; a panel with another border needs another inset.
  p.clipPath();
  // A warm glow from the star down the paper.
  p.newPath();
  p.rect(0, 0, w, h);
  p.fillRadial({cx, cy}, w * 0.62, {{0, 0xFFE9A8, 1}, {0.55, 0xFFF3D2, 0.9}, {1, PANEL, 0}});
  // Sunburst rays, alternating two pale golds.
  const int rays = 18;
  for (int i = 0; i < rays; ++i) {
    // Each ray fills the first half of its 20 degree slice, so ray 1 runs from 20 to 30 degrees
    // and the glow shows through up to 40.
    double a0 = (i * 360.0 / rays) * PI / 180, a1 = ((i + 0.5) * 360.0 / rays) * PI / 180;
    double len = w;
    p.newPath();
    p.moveTo(cx, cy);
    p.lineTo(cx + std::cos(a0) * len, cy + std::sin(a0) * len);
    p.lineTo(cx + std::cos(a1) * len, cy + std::sin(a1) * len);
    p.closePath();
    // The colour fades out at 0.7 * w, well before the triangle's far edge at about w, so no
    // straight ends show.
    p.fillRadial({cx, cy}, w * 0.7, {{0, 0xFFD76A, 0.55}, {0.6, 0xFFE49A, 0.25}, {1, 0xFFE49A, 0}});
  }
  // Confetti: fixed places so every frame of the notice looks the same.
  struct Piece {
    double x, y, deg;
    Color c;
  };
  // Pieces on the right are measured back from w and follow the panel's width; the heights are
  // fixed.
  const Piece pieces[] = {
      {34, 52, 20, CORAL},          {58, 96, -35, TEAL},        {26, 138, 60, FLOWER_YELLOW},
      {70, 150, 10, FLOWER_PINK},   {40, 196, -20, SEA},        {w - 36, 50, -25, FLOWER_YELLOW},
      {w - 60, 92, 40, FLOWER_PINK}, {w - 28, 128, -60, TEAL},  {w - 72, 160, 15, CORAL},
      {w - 40, 200, 35, GOOD},      {96, 40, 70, GOOD},         {w - 98, 38, -70, SEA},
  };
  for (const Piece& c : pieces) confetto(p, c.x, c.y, 9, 4, c.deg, c.c);
  const Point dots[] = {{48, 74}, {82, 122}, {30, 172}, {w - 50, 70}, {w - 84, 124}, {w - 30, 168}};
  const Color dotColors[] = {SEA, CORAL, FLOWER_PINK, GOOD, FLOWER_YELLOW, TEAL};
  // Dots and colours pair up by index, and 6 is the length of both arrays.
  for (int i = 0; i < 6; ++i) {
    p.newPath();
    p.circle(dots[i].x, dots[i].y, 2.6);
    p.fill(dotColors[i]);
  }
  sparkle(p, cx - 74, cy - 30, 7, 0xFFFFFF);
  sparkle(p, cx + 78, cy + 14, 6, 0xFFFFFF);
  sparkle(p, cx - 60, cy + 36, 4.5, 0xFFF6C8);
  sparkle(p, cx + 64, cy - 44, 4.5, 0xFFF6C8);
  p.restore();
}

void drawBigStar(Painter& p, double cx, double cy, double r) {
  // Glow and a soft drop shadow to the lower right.
  p.newPath();
  p.circle(cx, cy, r * 1.18);
  p.fillRadial({cx, cy}, r * 1.18, {{0, 0xFFF2B0, 0.9}, {0.7, 0xFFE070, 0.35}, {1, 0xFFE070, 0}});
  roundStarPath(p, cx + 3, cy + 4, r, 0.5);
  p.fill(SHADOW, 0.22);
  // Rim, then the lit face a little inside it.
  roundStarPath(p, cx, cy, r, 0.5);
  p.fillLinear({cx, cy - r}, {cx, cy + r}, {{0, 0xF6B93B}, {1, 0xD98A1E}}, true);
  p.stroke(0x9A5A12, 2);
  // At r = 60 the face has radius 49.2; set 1 unit low, it leaves the rim slightly thicker at the
  // top.
  roundStarPath(p, cx, cy + 1, r * 0.82, 0.5);
  p.fillLinear({cx - r * 0.5, cy - r * 0.8}, {cx + r * 0.4, cy + r * 0.7},
               {{0, 0xFFF07A}, {0.5, 0xFFD23F}, {1, 0xF4B02E}});
  // Shine on the upper left arm.
  p.save();
  // Repeats the face's path exactly, so the shine cannot spill onto the rim. Change both together.
  roundStarPath(p, cx, cy + 1, r * 0.82, 0.5);
  p.clipPath();
  p.newPath();
  p.ellipse(cx - r * 0.28, cy - r * 0.42, r * 0.42, r * 0.2);
  p.fill(0xFFFFFF, 0.45);
  p.restore();
}

void drawBonusPlate(Painter& p, double w, double h) {
  drawWell(p, 0, 0, w, h, 10);
  // At h = 56 the icons sit at 16.8 and 40.3, either side of the divider at 28.
  double line1 = h * 0.3, line2 = h * 0.72;
  // Research flask.
  double fx = 26, fy = line1;
  p.newPath();
  p.moveTo(fx - 2.5, fy - 8);
  p.lineTo(fx + 2.5, fy - 8);
  p.lineTo(fx + 2.5, fy - 3);
  p.lineTo(fx + 7, fy + 6);
  p.quadTo(fx + 8, fy + 8, fx + 5.5, fy + 8);
  p.lineTo(fx - 5.5, fy + 8);
  p.quadTo(fx - 8, fy + 8, fx - 7, fy + 6);
  p.lineTo(fx - 2.5, fy - 3);
  p.closePath();
  p.fill(0xEAF6FB, 1, true);
  p.stroke(0x2F7F9A, 1.1);
  p.newPath();
  p.moveTo(fx - 5, fy + 2.5);
  p.lineTo(fx + 5, fy + 2.5);
  p.lineTo(fx + 6.6, fy + 6);
  p.quadTo(fx + 7, fy + 7, fx + 5.5, fy + 7);
  p.lineTo(fx - 5.5, fy + 7);
  p.quadTo(fx - 7, fy + 7, fx - 6.6, fy + 6);
  p.closePath();
  p.fill(SEA);
  p.newPath();
  p.circle(fx - 1.5, fy + 4.5, 1.1);
  p.fill(0xFFFFFF, 0.8);
  // Coin.
  double kx = 26, ky = line2;
  p.newPath();
  p.circle(kx, ky, 7.5);
  p.fillLinear({kx, ky - 7.5}, {kx, ky + 7.5}, {{0, 0xFFE27A}, {1, 0xE0A22A}}, true);
  p.stroke(0x9A6A12, 1.1);
  p.newPath();
  p.circle(kx, ky, 5);
  p.stroke(0xB8821E, 0.8);
  TextStyle d = titleStyle(9, 0x9A6A12);
  d.align = TextAlign::Center;
  p.text("$", kx, ky - 6, d);
  drawDivider(p, 14, h / 2, w - 28);
}

// The size is fixed: with its tails the ribbon spans 72 units, and the band hides the inner 4
// units of each tail.
void drawMaxRibbon(Painter& p) {
  const double w = 54, h = 20;
  // Tails behind the band.
  for (int side : {-1, 1}) {
    p.newPath();
    p.moveTo(side * (w / 2 - 4), -h / 2 + 4);
    p.lineTo(side * (w / 2 + 9), -h / 2 + 4);
    p.lineTo(side * (w / 2 + 4), 2);
    p.lineTo(side * (w / 2 + 9), h / 2 + 4);
    p.lineTo(side * (w / 2 - 4), h / 2 + 4);
    p.closePath();
    p.fill(shade(BAD, -0.25), 1, true);
    p.stroke(shade(BAD, -0.5), 0.8);
  }
  p.newPath();
  p.roundRect(-w / 2, -h / 2, w, h, 4);
  p.fillLinear({0, -h / 2}, {0, h / 2}, {{0, shade(BAD, 0.2)}, {1, BAD}}, true);
  p.stroke(shade(BAD, -0.5), 1);
  TextStyle s = buttonStyle(13);
  s.align = TextAlign::Center;
  p.text("MAX", 0, -h / 2 + 1.5, s);
}

}  // namespace pq::art

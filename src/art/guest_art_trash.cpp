// The three trash piles guests drop on the paths, lying on a cell's centre.
#include <cmath>

#include "art/art_util.h"
#include "art/guest_art.h"

namespace pq::art {

namespace {

// Builds a ragged outline of nine points around a flattened circle. The seed alone fixes the
// jitter, so a piece keeps its shape at each redraw. Adding, dropping or reordering a random draw
// changes the look of all the papers.
void crumpledPaper(Painter& p, double x, double y, double r, Color c, int seed) {
  DetailRng rng(static_cast<uint32_t>(seed));
  std::vector<Point> pts;
  for (int i = 0; i < 9; ++i) {
    // The points are 40 degrees apart and move by at most 0.2 radians, about 11.5 degrees, so
    // neighbours stay at least 17 degrees apart and the outline does not cross itself.
    double a = i * 2 * PI / 9 + rng.range(-0.2, 0.2);
    double k = rng.range(0.7, 1.1);
    pts.push_back({x + std::cos(a) * r * k, y + std::sin(a) * r * 0.7 * k});
  }
  p.setRoundJoins(true);
  p.newPath();
  p.polygon(pts);
  fillLitOutlined(p, c, y - r, y + r, 0.5);
  p.newPath();
  // The creases run from the centre 60 percent of the way to points 1 and 5 and halfway to point
  // 7, so they stay inside the outline. With fewer than eight points these indices would run past
  // the vector.
  p.moveTo(pts[1].x * 0.6 + x * 0.4, pts[1].y * 0.6 + y * 0.4);
  p.lineTo(x, y);
  p.lineTo(pts[5].x * 0.6 + x * 0.4, pts[5].y * 0.6 + y * 0.4);
  p.moveTo(x, y);
  p.lineTo(pts[7].x * 0.5 + x * 0.5, pts[7].y * 0.5 + y * 0.5);
  p.stroke(detailOf(c), 0.35);
  p.setRoundJoins(false);
}

// A paper cup on its side (lid and straw), mouth toward the left.
void paperCup(Painter& p, double x, double y) {
  p.save();
  p.translate(x, y);
  // The cup is drawn lying along the x axis and then turned as a whole; save and restore keep the
  // turn from reaching the next item.
  p.rotate(-18);
  p.newPath();
  p.moveTo(-4, -2.4);
  p.lineTo(3.4, -1.7);
  p.lineTo(3.4, 1.7);
  p.lineTo(-4, 2.4);
  p.closePath();
  fillLitOutlined(p, WHITE, -2.4, 2.4, 0.5);
  p.newPath();
  p.rect(-1.4, -2.2, 1.6, 4.4);
  p.fill(BAD);
  p.newPath();
  p.ellipse(-4.1, 0, 0.8, 2.5);
  fillOutlined(p, 0xE8E2D6, 0.4);
  p.newPath();
  p.moveTo(-4.4, -0.5);
  p.lineTo(-6.8, -2.4);
  p.stroke(0x3FA6A0, 0.6);
  p.restore();
}

void sodaCan(Painter& p, double x, double y) {
  p.save();
  p.translate(x, y);
  p.rotate(12);
  p.newPath();
  p.roundRect(-3.6, -1.8, 7.2, 3.6, 0.8);
  // The gradient runs across the can's short side, light to dark, which makes the flat shape look
  // round.
  p.fillLinear({0, -1.8}, {0, 1.8}, {{0, 0xF27A6A}, {0.4, 0xD9412B}, {1, 0x9A2A1A}}, true);
  p.stroke(0x6A1A10, 0.45);
  p.newPath();
  p.rect(-0.6, -1.8, 1.6, 3.6);
  p.fill(0xFAFAF5, 0.9);
  p.newPath();
  p.ellipse(3.6, 0, 0.6, 1.8);
  fillOutlined(p, 0xC9C3B6, 0.35);
  p.newPath();
  p.moveTo(-3, -1.2);
  p.lineTo(3, -1.2);
  p.stroke(0xFFFFFF, 0.4, 0.6);
  p.restore();
}

void bananaPeel(Painter& p, double x, double y) {
  const Color c = 0xF5D23A;
  p.setRoundJoins(true);
  // Three flaps spread out from the stalk.
  const double ang[3] = {-150, -30, 80};
  for (double a : ang) {
    // The front flap is shorter, and the 0.6 on y flattens the peel onto the ground: at 80 degrees
    // the tip lies about 0.56 right of the centre and 1.89 below it.
    double r = a == 80 ? 3.2 : 4.4;
    Point tip{x + std::cos(a * PI / 180) * r, y + std::sin(a * PI / 180) * r * 0.6};
    leafPath(p, {x, y}, tip, 2.4, 0.08);
    fillLitOutlined(p, c, y - 3, y + 2, 0.45);
    p.newPath();
    p.circle(tip.x, tip.y, 0.45);
    p.fill(0x5A3A1E);
  }
  // Painted after the flaps, so it covers the place where they meet.
  p.newPath();
  p.ellipse(x, y, 1.1, 0.8);
  fillOutlined(p, 0xE8E0B0, 0.4);
  p.newPath();
  p.moveTo(x + 0.6, y - 0.4);
  p.lineTo(x + 1.6, y - 1.6);
  p.stroke(0x6A4A20, 0.8);
  p.setRoundJoins(false);
}

void bottle(Painter& p, double x, double y) {
  p.save();
  p.translate(x, y);
  p.rotate(-30);
  p.newPath();
  p.moveTo(-4, -1.5);
  p.lineTo(1.2, -1.5);
  p.lineTo(2.4, -0.6);
  p.lineTo(4, -0.6);
  p.lineTo(4, 0.6);
  p.lineTo(2.4, 0.6);
  p.lineTo(1.2, 1.5);
  p.lineTo(-4, 1.5);
  p.closePath();
  p.fill(0x7FC8A0, 0.85, true);
  p.stroke(0x3A7A5A, 0.45);
  p.newPath();
  p.rect(-2.8, -1.5, 2.4, 3);
  p.fill(FLOWER_YELLOW);
  p.newPath();
  p.moveTo(-3.6, -0.8);
  p.lineTo(1, -0.8);
  p.stroke(0xFFFFFF, 0.4, 0.7);
  p.restore();
}

void snackBox(Painter& p, double x, double y) {
  // A squashed chip box: its top and two sides.
  const Color c = 0x4F86C6;
  p.newPath();
  // The three faces share the corner at x + 0.2, y + 0.6, and both sides are 1.4 tall. Moving a
  // corner here means moving its partners in the two side faces, or gaps open.
  p.polygon({{x - 3, y - 0.8}, {x, y - 2.3}, {x + 3.2, y - 0.9}, {x + 0.2, y + 0.6}});
  p.fill(topFace(c), 1, true);
  p.stroke(outlineOf(c), 0.4);
  p.newPath();
  p.polygon({{x - 3, y - 0.8}, {x + 0.2, y + 0.6}, {x + 0.2, y + 2.0}, {x - 3, y + 0.6}});
  p.fill(leftFace(c), 1, true);
  p.stroke(outlineOf(c), 0.4);
  p.newPath();
  p.polygon({{x + 0.2, y + 0.6}, {x + 3.2, y - 0.9}, {x + 3.2, y + 0.5}, {x + 0.2, y + 2.0}});
  p.fill(rightFace(c), 1, true);
  p.stroke(outlineOf(c), 0.4);
  p.newPath();
  p.circle(x + 0.1, y - 0.9, 0.8);
  p.fill(FLOWER_YELLOW);
}

// kind is the clip's frame number; 3 and anything else unlisted get the largest pile. Within a
// pile the shadow comes first, and later items cover earlier ones.
void drawTrash(Painter& p, int kind) {
  p.save();
  // Scales about the origin, so a shadow given as 10 comes out as 11.5.
  p.scale(1.15, 1.15);
  switch (kind) {
    case 1:
      softShadow(p, 1.5, 1.2, 9, 3, 0.22);
      crumpledPaper(p, 4.5, 0.4, 2.8, 0xF5B64A, 7);
      paperCup(p, -1.5, -0.6);
      break;
    case 2:
      softShadow(p, 1.2, 1.2, 10, 3.2, 0.22);
      bananaPeel(p, -4, -0.8);
      sodaCan(p, 3.8, 0.6);
      break;
    default:
      softShadow(p, 0.5, 1.5, 10, 3.6, 0.25);
      crumpledPaper(p, -5.4, 0.8, 2.4, 0xFAFAF5, 3);
      bottle(p, 2.2, -1.6);
      snackBox(p, -1.2, -1.2);
      crumpledPaper(p, 4.4, 1.6, 2.2, 0xF0A6C0, 11);
      crumpledPaper(p, 0.6, 2.0, 2.0, 0xC9C3B6, 5);
      p.newPath();
      p.moveTo(-3.4, 2.8);
      p.quadTo(-2.2, 1.6, -0.8, 3.2);
      p.stroke(0x3FA6A0, 0.6);
      break;
  }
  p.restore();
}

}  // namespace

// The three frames are three different piles, not an animation. The stop on frame 1 holds the clip
// there until other code picks a frame. The kind is built on the first call and shared from then
// on.
const ClipKind& TrashClip() {
  static const ClipKind k = ClipKind("Sampah", 3)
                                .loops(false)
                                .script(1, [](Clip& c) { c.stop(); })
                                .art([](Painter& p, int frame) { drawTrash(p, frame); });
  return k;
}

}  // namespace pq::art

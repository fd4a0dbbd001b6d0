// Plants, decorations and the fence of the map.
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "art/art_util.h"
#include "art/map_art.h"
#include "art/map_art_parts.h"

namespace pq::art {

namespace {

// Where the plant stands: its cell's centre in plant-frame coordinates.
constexpr double BX = 24, BY = -13;

// Degrees start at the right and turn towards larger y, which is down the screen, so -90 is
// straight up. polar({24, -13}, -90, 5, 4) gives {24, -17}. Separate radii let callers flatten a
// circle into an ellipse.
Point polar(Point c, double deg, double rx, double ry) {
  double a = deg * PI / 180;
  return {c.x + std::cos(a) * rx, c.y + std::sin(a) * ry};
}

// Begins a path of its own, so finish with the current path before calling this. It sets no join
// style; callers that want round joins switch them on around it.
void line(Painter& p, Point a, Point b, Color c, double w, double alpha = 1) {
  p.newPath();
  p.moveTo(a.x, a.y);
  p.lineTo(b.x, b.y);
  p.stroke(c, w, alpha);
}

// A stroke with a darker outline under it (stems, poles).
void outlinedStroke(Painter& p, const std::vector<Point>& pts, Color c, double w) {
  // Needs at least one point, since pts[0] is read without a check. Round joins are switched off
  // at the end, not put back to what they were, so a caller that wants them must set them again
  // after this call.
  p.setRoundJoins(true);
  // Pass 0 lays the outline colour 1.0 wider than the stroke and pass 1 covers its middle, leaving
  // a rim of 0.5 on each side.
  for (int pass = 0; pass < 2; ++pass) {
    p.newPath();
    p.moveTo(pts[0].x, pts[0].y);
    // Exactly three points make a curve: the middle one is a control point that pulls the stroke
    // without lying on it. Any other count is joined by straight lines, so adding a fourth point
    // to a stem turns its bend into corners.
    if (pts.size() == 3)
      p.quadTo(pts[1].x, pts[1].y, pts[2].x, pts[2].y);
    else
      for (size_t i = 1; i < pts.size(); ++i) p.lineTo(pts[i].x, pts[i].y);
    if (pass == 0)
      p.stroke(outlineOf(c), w + 1.0);
    else
      p.stroke(c, w);
  }
  p.setRoundJoins(false);
}

// A leaf filled with a lit-to-shaded sweep across it, outlined.
void leaf(Painter& p, Point base, Point tip, double width, double bend, Color c) {
  leafPath(p, base, tip, width, bend);
  // The sweep runs between the corners of the box around base and tip, taken by min and max. The
  // lit end therefore stays at the upper left whichever way the leaf points, where a base-to-tip
  // sweep would turn with it.
  p.fillLinear({std::min(base.x, tip.x), std::min(base.y, tip.y)}, {std::max(base.x, tip.x), std::max(base.y, tip.y)},
               {{0, topFace(c)}, {1, rightFace(c)}}, true);
  p.stroke(outlineOf(c), 0.6);
  // Midrib.
  Point m{(base.x + tip.x) / 2 + (base.y - tip.y) * bend * 0.5, (base.y + tip.y) / 2 + (tip.x - base.x) * bend * 0.5};
  // The control point m is the middle of the base-tip line, pushed sideways by half of bend times
  // the leaf's length. From (0, 0) to (10, 0) with bend 0.1 it is (5, 0.5), so a positive bend
  // bows a leaf that points right downwards. The curve itself reaches half that offset.
  p.newPath();
  p.moveTo(base.x, base.y);
  p.quadTo(m.x, m.y, tip.x, tip.y);
  p.stroke(highlightOf(c), 0.45, 0.7);
}

// ---- Bought plants ------------------------------------------------------

void canna(Painter& p) {
  softShadow(p, BX + 5, BY + 2, 11, 4);
  const Color g = 0x4FA83A, bronze = 0x6E8C34;
  // Back leaves, then front leaves.
  leaf(p, {BX - 1, BY - 2}, {BX - 9, BY - 22}, 6.5, -0.08, shade(g, -0.12));
  leaf(p, {BX + 1, BY - 2}, {BX + 9, BY - 24}, 6.5, 0.08, shade(bronze, -0.05));
  leaf(p, {BX, BY - 2}, {BX + 1, BY - 27}, 6.0, 0.05, shade(g, -0.05));
  // Flower stalks with their blooms.
  struct Bloom {
    Point top;
    Color petals;
  };
  const Bloom blooms[3] = {{{BX - 4, BY - 28}, FLOWER_RED}, {{BX + 4, BY - 31}, FLOWER_ORANGE}, {{BX + 0.5, BY - 26}, CORAL}};
  // The control point sits straight below the bloom, so each stalk leaves the clump at a slant and
  // arrives upright. The stalks get a loop of their own before the blooms, which keeps a later
  // stalk from crossing an earlier flower.
  for (const auto& b : blooms) outlinedStroke(p, {{BX, BY - 4}, {b.top.x, (BY + b.top.y) / 2}, b.top}, 0x5C9A35, 1.0);
  for (const auto& b : blooms) {
    for (int i = 0; i < 6; ++i) {
      // Six petals, 32 degrees apart and centred on straight up: i = 0 gives -170 and i = 5 gives
      // -10. None points down, which leaves the stalk in view.
      double a = -90 + (i - 2.5) * 32;
      Point tip = polar(b.top, a, 5.2, 4.6);
      leaf(p, {b.top.x, b.top.y + 1}, tip, 3.2, (i % 2 ? 0.12 : -0.12), i % 2 ? b.petals : shade(b.petals, 0.12));
    }
    p.newPath();
    p.circle(b.top.x, b.top.y - 0.5, 1.0);
    p.fill(FLOWER_YELLOW);
  }
  // These come after the stalks on purpose: they cover the place where stalks and back leaves meet
  // the ground.
  leaf(p, {BX - 1, BY - 1}, {BX - 12, BY - 13}, 6.0, -0.1, g);
  leaf(p, {BX + 1, BY - 1}, {BX + 12, BY - 12}, 6.0, 0.1, shade(g, 0.05));
  leaf(p, {BX, BY}, {BX - 3, BY - 17}, 5.6, -0.05, shade(bronze, 0.1));
  leaf(p, {BX, BY}, {BX + 4, BY - 16}, 5.6, 0.05, g);
}

void pinellia(Painter& p) {
  softShadow(p, BX + 4, BY + 2, 13, 4);
  const Color g = 0x86C442;
  // Arrowhead leaves on thin stalks, all around a low clump.
  const double angles[9] = {200, 225, 250, 275, 300, 325, 345, 215, 310};
  // Paired with angles by index, so both arrays must change together. The last two entries are the
  // short inner leaves, which the i >= 7 test below darkens.
  const double reach[9] = {12, 11, 9, 8, 9, 11, 12, 7, 7};
  for (int i = 0; i < 9; ++i) {
    Point tip = polar({BX, BY - 2}, angles[i], reach[i] * 1.2, reach[i] * 0.9);
    // Lifts the leaf above the ellipse before the stalk is drawn, because the stalk and all three
    // lobes are placed from this same tip.
    tip.y -= 4;
    outlinedStroke(p, {{BX, BY}, {(BX + tip.x) / 2, tip.y + 2}, tip}, 0x6FA836, 0.6);
    // Mirrors the lobes so that they point away from the clump. No angle in the list is exactly
    // 270, so each leaf has a clear side.
    double dir = angles[i] > 270 ? 1 : -1;
    // For the first seven leaves i % 3 - 1 runs through -1, 0 and 1, giving tints of -0.07, 0 and
    // 0.07 so that neighbours differ.
    Color c = i >= 7 ? shade(g, -0.1) : shade(g, (i % 3 - 1) * 0.07);
    // Three-part leaf: a long middle lobe and two side lobes.
    leaf(p, tip, {tip.x + dir * 5.5, tip.y - 1.5}, 2.8, 0, c);
    leaf(p, tip, {tip.x + dir * 2.0, tip.y - 4.5}, 2.4, 0, shade(c, 0.08));
    leaf(p, tip, {tip.x + dir * 4.0, tip.y + 2.5}, 2.4, 0, shade(c, -0.06));
  }
  // Hooded spathes with their long tails.
  for (int i = 0; i < 3; ++i) {
    // Places the three at BX - 4, BX + 0.5 and BX + 5, with the middle one standing 4 higher.
    double x = BX - 4 + i * 4.5, y = BY - 13 - (i == 1 ? 4 : 0);
    outlinedStroke(p, {{x - 0.5, BY - 2}, {x, y + 4}, {x, y}}, 0x7FB040, 0.7);
    p.newPath();
    p.moveTo(x, y);
    p.curveTo(x - 2.4, y - 1, x - 1.8, y - 5, x + 0.3, y - 6.2);
    p.curveTo(x + 1.5, y - 4.5, x + 1.3, y - 1.5, x, y);
    p.closePath();
    fillOutlined(p, 0xD8E6A0, 0.5);
    p.newPath();
    p.moveTo(x + 0.3, y - 6.2);
    p.quadTo(x + 2.5, y - 9, x + 4.5, y - 8.2);
    p.stroke(0x9AB84C, 0.5);
  }
}

void windmillPalm(Painter& p) {
  softShadow(p, BX + 8, BY + 1, 15, 5);
  const Point top{BX + 1, BY - 23};
  // Hairy trunk.
  p.newPath();
  p.moveTo(BX - 2.6, BY);
  p.lineTo(BX + 2.6, BY);
  p.lineTo(top.x + 1.8, top.y);
  p.lineTo(top.x - 1.8, top.y);
  p.closePath();
  p.fillLinear({BX - 3, 0}, {BX + 3, 0}, {{0, shade(0x6E4A2C, 0.2)}, {1, shade(0x6E4A2C, -0.25)}}, true);
  p.stroke(outlineOf(0x6E4A2C), 0.7);
  // The rings follow the trunk's taper and drift by hand-matched steps. The last, i = 7, lies 22.3
  // above the foot with half-width 1.97, just under the trunk's top at 23. A change to the trunk's
  // shape needs new steps here.
  for (int i = 0; i < 8; ++i) {
    double y = BY - 2 - i * 2.9;
    double w = 2.6 - i * 0.09;
    p.newPath();
    p.moveTo(BX - w + i * 0.1, y);
    p.quadTo(BX + i * 0.1, y - 1.4, BX + w + i * 0.1, y + 0.3);
    p.stroke(0x4A2F1B, 0.7, 0.8);
  }
  const Color leafC = 0x58A23C;
  struct Fan {
    double dir, reach;
    bool back;
  };
  // Fans on long stalks all round the top, the back ones darker.
  const Fan fans[] = {{-128, 9, true}, {-52, 9, true}, {-90, 8, true}, {188, 11, false},
                      {-8, 11, false}, {140, 8, false}, {40, 8, false}};
  // Back fans go in pass 0 and front fans in pass 1, so the order of entries in the array only
  // matters within each group.
  for (int pass = 0; pass < 2; ++pass)
    for (const auto& f : fans) {
      if (f.back != (pass == 0)) continue;
      Point end = polar(top, f.dir, f.reach, f.reach * 0.75);
      outlinedStroke(p, {top, end}, 0x7C9A3A, 0.7);
      Color c = f.back ? shade(leafC, -0.15) : leafC;
      // The fan opens 62 degrees to either side of its stalk's own direction, so it always faces
      // away from the crown.
      fanLeaf(p, end, 8.5, f.dir - 62, f.dir + 62, 9, c);
    }
  // The crown's heart.
  p.newPath();
  // Painted last to hide the point where the stalks meet.
  p.circle(top.x, top.y, 1.8);
  p.fill(0x6E4A2C);
}

void bamboo(Painter& p) {
  softShadow(p, BX + 6, BY + 1.5, 13, 4.5);
  struct Culm {
    double x0, x1, top;
  };
  // x0 and x1 are the culm's x at foot and tip, and top is an absolute y, not a height: -47 is 34
  // above BY. The outer culms come first, so the taller middle pair is painted over them.
  const Culm culms[] = {{BX - 6.5, BX - 12, -38}, {BX + 6.5, BX + 12, -39}, {BX - 4.5, BX - 8, -45},
                        {BX + 4.5, BX + 8, -44}, {BX - 1.5, BX - 3, -47}, {BX + 1.5, BX + 3, -46}};
  const Color leafC = 0x5CA53A;
  // t = 0 is the foot, at BY + 0.5, and t = 1 the tip, at c.top. Sprays, culm strokes and joints
  // all take their places from here, so they stay on the culm when its lean changes.
  auto pointOn = [](const Culm& c, double t) { return Point{c.x0 + (c.x1 - c.x0) * t, BY + 0.5 + (c.top - BY - 0.5) * t}; };
  // Sprays of drooping leaves, drawn behind and in front of the culms.
  auto sprays = [&](bool back) {
    for (const auto& c : culms) {
      double side = (c.x1 < c.x0) ? -1 : 1;
      for (double t : {0.62, 0.8, 0.97}) {
        Point n = pointOn(c, t);
        for (int k = 0; k < 4; ++k) {
          // Even k belongs to the back call and odd k to the front one, so every spray has leaves
          // on both sides of its culm.
          bool isBack = k % 2 == 0;
          if (isBack != back) continue;
          // The two formulas mirror each other: 10, 32, 54, 76 degrees on the right and 170, 148,
          // 126, 104 on the left.
          double ang = side > 0 ? 10 + k * 22 : 170 - k * 22;  // hanging out and down
          Point tip = polar(n, ang, 8.0 - k * 0.6, 5.5);
          leaf(p, n, tip, 2.0, -side * 0.12, back ? shade(leafC, -0.15) : shade(leafC, (k - 1) * 0.06));
        }
      }
    }
  };
  sprays(true);
  for (const auto& c : culms) {
    Point a = pointOn(c, 0), b = pointOn(c, 1);
    Color col = BAMBOO;
    p.setRoundJoins(true);
    // Three strokes on one line: a 3.2 outline, a 2.2 body that leaves 0.5 of it showing on each
    // side, and a thin highlight moved 0.5 to the left, towards the light.
    line(p, a, b, outlineOf(col), 3.2);
    line(p, a, b, col, 2.2);
    line(p, {a.x - 0.5, a.y}, {b.x - 0.5, b.y}, highlightOf(col), 0.6, 0.8);
    p.setRoundJoins(false);
    // Gives six joints, at t = 0.14, 0.30 and so on up to 0.94. The next step, 1.10, would lie
    // beyond the tip.
    for (double t = 0.14; t < 0.98; t += 0.16) {
      Point n = pointOn(c, t);
      line(p, {n.x - 1.4, n.y + 0.2}, {n.x + 1.4, n.y - 0.2}, shade(col, -0.4), 0.7);
    }
  }
  sprays(false);
}

// A conifer of stacked serrated tiers.
void conifer(Painter& p, double baseY, double topY, double baseHalfW, int tiers, Color c, double droop) {
  // Trunk foot.
  p.newPath();
  p.rect(BX - 1.6, baseY - 3, 3.2, 4);
  fillOutlined(p, TRUNK, 0.6);
  // Tiers are painted from the ground up, so each one lies over the tier below it.
  for (int i = 0; i < tiers; ++i) {
    double t0 = double(i) / tiers, t1 = double(i + 1) / tiers;
    double y0 = baseY - 1.5 + (topY - baseY) * t0 * 0.92;  // tier foot
    // The factor 1.08 stretches each peak a little into the next tier's range. For the last tier
    // it would give t1 = 1.08, so the min holds the tree's tip at exactly topY.
    double y1 = baseY + (topY - baseY) * std::min(1.0, t1 * 1.08);  // tier peak
    // Width shrinks with the height of the tier's foot. For cedar1, with baseHalfW 11 and four
    // tiers, the half-widths are 11, 9.02, 7.04 and 5.06.
    double hw = baseHalfW * (1 - t0 * 0.72);
    // Peak, then the serrated skirt from right to left.
    std::vector<Point> poly{{BX, y1}};
    const int teeth = 5;
    // Eleven points cross the skirt. Even k drops 0.6 and odd k rises 1.6, and since both ends are
    // even, the outer corners are tooth tips. The droop term is zero at the ends and largest in
    // the middle, where it lowers the skirt by the full droop.
    for (int k = 0; k <= teeth * 2; ++k) {
      double s = double(k) / (teeth * 2);
      double x = BX + hw - 2 * hw * s;
      double y = y0 + (k % 2 ? -1.6 : 0.6) + droop * std::sin(PI * s);
      poly.push_back({x, y});
    }
    p.setRoundJoins(true);
    p.newPath();
    p.polygon(poly);
    p.fill(c, 1, true);
    p.stroke(outlineOf(c), 0.7);
    // Shaded right half.
    p.save();
    // The shade and light shapes are rough and reach past the tier, the shade by 3 on the right,
    // so the tier's own outline serves as the clip. The restore below must come before the next
    // tier, or that tier would be cut to this one's shape.
    p.newPath();
    p.polygon(poly);
    p.clipPath();
    p.newPath();
    p.polygon({{BX + 0.5, y1}, {BX + hw + 3, y0 - 3}, {BX + hw + 3, y0 + 4}, {BX + 0.5, y0 + 4}});
    p.fill(rightFace(c), 0.85);
    // Light on the left flank.
    p.newPath();
    p.polygon({{BX - 0.5, y1 + 1}, {BX - hw * 0.75, y0 - 0.5}, {BX - hw * 0.45, y0 - 0.5}, {BX - 0.5, y1 + 4}});
    p.fill(topFace(c), 0.7);
    p.restore();
    p.setRoundJoins(false);
  }
}

void cedar1(Painter& p) {
  softShadow(p, BX + 6, BY + 1.5, 10, 3.8);
  conifer(p, BY, BY - 35, 11, 4, 0x3E9A4C, 0.8);
}

void cedar2(Painter& p) {
  softShadow(p, BX + 8, BY + 1.5, 15, 4.5);
  conifer(p, BY, BY - 37, 15.5, 4, 0x2E7E5E, 2.4);
  // Frosty tips catching the light.
  DetailRng r(0xCED2);
  for (int i = 0; i < 12; ++i) {
    double t = r.unit();
    double y = BY - 4 - t * 30;
    // Follows the tree's taper: half-width 14 near the ground, 3.5 at t = 1. The x below only
    // subtracts from BX, which keeps the specks on the lit left side.
    double hw = 14 * (1 - t * 0.75);
    double x = BX - hw * r.range(0.2, 0.95);
    p.newPath();
    p.ellipse(x, y, 1.2, 0.6);
    p.fill(0xBFE3C8, 0.7);
  }
}

// The coconut palm, drawn in several looks.
void palm(Painter& p, double lean, double height, int fronds, bool nuts, double frondLen) {
  softShadow(p, BX + 10 + lean * 0.2, BY + 1, 17, 5);
  const Point foot{BX, BY};
  const Point crown{BX + lean, BY - height};
  // The control point takes only 15% of the lean, so the trunk rises nearly upright and bends
  // mostly near the crown. With lean 10 the trunk's middle is 3.25 to the side, where a straight
  // one would be at 5.
  const Point ctrl{BX + lean * 0.15, BY - height * 0.55};
  // Ringed trunk: a tapered band along a curve.
  auto at = [&](double t) {
    // Quadratic curve from foot (t = 0) through the pull of ctrl to crown (t = 1). The trunk's
    // edges and its rings both sample it, which keeps the rings on the trunk.
    double s = 1 - t;
    return Point{s * s * foot.x + 2 * s * t * ctrl.x + t * t * crown.x, s * s * foot.y + 2 * s * t * ctrl.y + t * t * crown.y};
  };
  const int N = 12;
  std::vector<Point> left, right;
  for (int i = 0; i <= N; ++i) {
    double t = double(i) / N;
    Point q = at(t);
    // Half-width falls from 2.9 at the foot to 1.7 at the crown. The ring loop below repeats this
    // formula, so change both together or the rings will miss the edges.
    double w = 2.9 - 1.2 * t;
    left.push_back({q.x - w, q.y});
    right.push_back({q.x + w, q.y});
  }
  p.newPath();
  p.moveTo(left[0].x, left[0].y);
  for (auto& q : left) p.lineTo(q.x, q.y);
  // The right edge is walked from crown to foot, so the two edges join into one loop. In forward
  // order the outline would cross itself.
  for (auto it = right.rbegin(); it != right.rend(); ++it) p.lineTo(it->x, it->y);
  p.closePath();
  p.fillLinear({BX - 3, 0}, {BX + 3 + lean, 0}, {{0, shade(TRUNK, 0.2)}, {0.5, TRUNK}, {1, shade(TRUNK, -0.25)}}, true);
  p.stroke(outlineOf(TRUNK), 0.7);
  for (int i = 1; i < N; ++i) {
    Point q = at(double(i) / N);
    double w = 2.9 - 1.2 * double(i) / N;
    p.newPath();
    p.moveTo(q.x - w, q.y);
    p.quadTo(q.x, q.y + 1.1, q.x + w, q.y - 0.2);
    p.stroke(shade(TRUNK, -0.35), 0.6, 0.8);
  }
  // Fronds: the back ones first, a little darker.
  struct F {
    double dx, dy, sag;
    bool back;
  };
  std::vector<F> all = {{-12, -6.5, -4.5, true}, {14, -7, -4.5, true}, {1, -8.5, -2, true},
                        {-18, 6, -5, false},    {21, 6, -5, false},   {-10, 11, -3, false},
                        {12, 12, -3, false},    {2, 9, -1.5, false},  {-19, -1, -5.5, false}, {22, -0.5, -5.5, false}};
  // Shortening cuts from the tail, so the list's order decides which fronds go: 9 drops the last
  // one, 8 also the one before it. The three back fronds stand first and are kept longest. A count
  // above 10 still draws 10.
  if (fronds < static_cast<int>(all.size())) all.resize(fronds);
  for (int pass = 0; pass < 2; ++pass)
    for (const auto& f : all) {
      if (f.back != (pass == 0)) continue;
      double k = frondLen;
      Point tip{crown.x + f.dx * k, crown.y + f.dy * k};
      Color c = f.back ? shade(PALM_LEAF, -0.14) : PALM_LEAF;
      // Length and sag scale with k, but width only with its square root, so small palms keep
      // fuller fronds: k = 0.78 gives a width of about 4.6, where plain scaling would give 4.1.
      frond(p, crown, tip, f.sag * k, 5.2 * std::sqrt(k), c);
    }
  if (nuts) {
    // The offsets are measured from the crown, and the nuts follow the fronds so that they hang in
    // front of them.
    for (Point q : {Point{-1.6, 1.8}, Point{1.6, 1.6}, Point{0, 3}}) {
      p.newPath();
      p.circle(crown.x + q.x, crown.y + q.y, 1.7);
      fillRoundOutlined(p, 0x8A5A2B, crown.x + q.x, crown.y + q.y, 1.7, 0.5);
    }
  }
  // The crown's heart.
  p.newPath();
  p.circle(crown.x, crown.y - 0.3, 1.6);
  p.fill(shade(PALM_LEAF, 0.2));
}

void maple(Painter& p) {
  softShadow(p, BX + 9, BY + 1, 16, 5);
  // Trunk and two branches.
  p.newPath();
  p.moveTo(BX - 2.2, BY);
  p.lineTo(BX + 2.2, BY);
  p.lineTo(BX + 1.4, BY - 14);
  p.lineTo(BX - 1.4, BY - 14);
  p.closePath();
  p.fillLinear({BX - 2, 0}, {BX + 2, 0}, {{0, shade(0x7A5032, 0.2)}, {1, shade(0x7A5032, -0.25)}}, true);
  p.stroke(outlineOf(0x7A5032), 0.7);
  outlinedStroke(p, {{BX, BY - 12}, {BX - 3, BY - 17}, {BX - 6, BY - 20}}, 0x7A5032, 1.4);
  outlinedStroke(p, {{BX, BY - 12}, {BX + 3, BY - 17}, {BX + 6, BY - 21}}, 0x7A5032, 1.4);
  // Crown: a darker base mass, then many small lit clusters.
  blobPath(p, BX + 0.5, BY - 24, 16, 12.5, 12, 0.09, 10);
  p.fill(shade(MAPLE_RED, -0.28), 1, true);
  p.stroke(outlineOf(MAPLE_RED), 0.8);
  struct Cl {
    double x, y, r;
    Color c;
  };
  const Color orange = 0xEE7A2E, amber = 0xF4A93A;
  // Painted in list order: the darker, lower clusters first and the amber top last, each
  // overlapping the ones before it.
  const Cl cl[] = {{BX + 9, BY - 20, 5, shade(MAPLE_RED, -0.12)}, {BX - 9, BY - 21, 5, shade(MAPLE_RED, -0.05)},
                   {BX + 2, BY - 19, 5, shade(MAPLE_RED, -0.1)},  {BX - 4, BY - 26, 5.5, MAPLE_RED},
                   {BX + 7, BY - 27, 5.5, MAPLE_RED},             {BX + 1, BY - 31, 5.5, orange},
                   {BX - 7, BY - 31, 4.5, orange},                {BX + 9, BY - 32, 4, shade(MAPLE_RED, 0.1)},
                   {BX - 2, BY - 33.5, 3.8, amber}};
  for (const auto& c : cl) {
    // The last argument is the seed of the bumps. Taking it from x gives clusters at different x
    // different outlines without another column in the table.
    blobPath(p, c.x, c.y, c.r, c.r * 0.8, 7, 0.14, c.x * 7);
    fillRoundOutlined(p, c.c, c.x, c.y, c.r, 0.45);
  }
  // Little five-pointed leaves catching the light.
  DetailRng r(0x3A91E);
  for (int i = 0; i < 9; ++i) {
    // The square root spreads the leaves evenly over the disc; a plain unit() would crowd them at
    // the centre. The factor 0.8 holds them inside the rim, at most 9.6 across and 7.2 up or down.
    // Separate initialisers also fix the order of the two draws, which arguments of one call would
    // not.
    double a = r.range(0, 2 * PI), d = std::sqrt(r.unit()) * 0.8;
    double x = BX + std::cos(a) * 12 * d, y = BY - 26 + std::sin(a) * 9 * d;
    p.newPath();
    for (int k = 0; k < 10; ++k) {
      // Ten points, 36 degrees apart, alternate between radius 1.4 and 0.55, starting with an
      // outer point at the top.
      double ang = (-90 + k * 36) * PI / 180, rr = k % 2 ? 0.55 : 1.4;
      if (k == 0)
        p.moveTo(x + std::cos(ang) * rr, y + std::sin(ang) * rr);
      else
        p.lineTo(x + std::cos(ang) * rr, y + std::sin(ang) * rr);
    }
    p.closePath();
    p.fill(r.pick(2) ? FLOWER_YELLOW : 0xFFC08A, 0.9);
  }
}

void grove(Painter& p) {
  softShadow(p, BX + 8, BY + 1, 17, 5);
  // Everything scales with r, and y is the foot. The trunk reaches 0.9 r up and the crown's
  // underside is about 0.6 r up, so for r = 8 they overlap by roughly 2.4 and no gap shows. The
  // crown must follow the trunk to hide its top.
  auto tree = [&](double x, double y, double r, Color c) {
    p.newPath();
    p.rect(x - 1.2, y - r * 0.9, 2.4, r * 0.9 + 1);
    fillOutlined(p, TRUNK, 0.5);
    blobPath(p, x, y - r * 1.5, r, r * 0.9, 8, 0.1, x * 11);
    fillRoundOutlined(p, c, x, y - r * 1.5, r, 0.7);
  };
  tree(BX - 7, BY - 3, 8, 0x5AA83A);
  tree(BX + 8, BY - 2, 9, 0x4E9A3E);
  // A low bush in front of both trees, drawn last so that it fills the space between the trunks.
  blobPath(p, BX, BY - 2, 8, 5, 7, 0.12, 30);
  fillRoundOutlined(p, 0x6DBA45, BX, BY - 3, 8, 0.7);
}

// ---- Fence ----------------------------------------------------------------

// A low wooden planter with a trimmed, flowering hedge: one post of the
// hedge ring around the land.
void hedgePost(Painter& p) {
  softShadow(p, BX + 5, BY + 2, 15, 5.5, 0.28);
  const double hw = 14, hh = 7, h = 3.6;
  const Color wood = 0xB9875A, g = 0x4E9F3A;
  // Corners of the planter's ground diamond: left, front, right and back. The set below is the
  // same diamond raised by h. Only the two faces that meet at the front corner are painted,
  // because the others point away from the viewer.
  const Point L{BX - hw, BY}, B{BX, BY + hh}, R{BX + hw, BY}, T{BX, BY - hh};
  const Point L2{L.x, L.y - h}, B2{B.x, B.y - h}, R2{R.x, R.y - h}, T2{T.x, T.y - h};
  p.setRoundJoins(true);
  p.newPath();
  p.polygon({L, B, B2, L2});
  p.fill(leftFace(wood), 1, true);
  p.stroke(outlineOf(wood), 0.7);
  p.newPath();
  p.polygon({B, R, R2, B2});
  p.fill(rightFace(wood), 1, true);
  p.stroke(outlineOf(wood), 0.7);
  // Plank seams and a lit rim.
  line(p, {L.x, L.y - h / 2}, {B.x, B.y - h / 2}, shade(wood, -0.3), 0.5, 0.8);
  line(p, {B.x, B.y - h / 2}, {R.x, R.y - h / 2}, shade(wood, -0.45), 0.5, 0.8);
  p.newPath();
  p.polygon({L2, T2, R2, B2});
  p.fill(shade(SOIL, -0.1), 1, true);
  p.stroke(topFace(wood), 0.9);
  // The hedge: a rounded, bumpy cushion with a lighter crown.
  const Point hc{BX, BY - h - 3.6};
  // At 9.2 high against the box's 7, the cushion hides the soil at the back. Its half-width of
  // 13.2 stays just inside the box's 14, so the side corners of the rim remain visible.
  blobPath(p, hc.x, hc.y, hw - 0.8, hh + 2.2, 12, 0.07, 8);
  p.fillRadial({hc.x - 5, hc.y - 5}, 19, {{0, highlightOf(g)}, {0.3, topFace(g)}, {0.7, g}, {1, rightFace(g)}}, true);
  p.stroke(outlineOf(g), 0.8);
  blobPath(p, hc.x - 1.5, hc.y - 2.2, hw - 5, hh - 1, 9, 0.09, 25);
  p.fill(topFace(g), 0.75);
  // Leaf texture.
  DetailRng r(0x4ED6E);
  for (int i = 0; i < 22; ++i) {
    double a = r.range(0, 2 * PI), d = std::sqrt(r.unit()) * 0.85;
    double x = hc.x + std::cos(a) * (hw - 2) * d, y = hc.y + std::sin(a) * (hh + 1) * d;
    p.newPath();
    p.ellipse(x, y, 1.2, 0.7);
    // True for the upper-left half of the cushion, as y grows downwards: 225 degrees gives about
    // -1.41 and is lit, 45 degrees gives 1.41 and is shaded.
    bool lit = std::cos(a) + std::sin(a) < 0;
    p.fill(lit ? shade(g, 0.35) : shade(g, -0.18), 0.8);
  }
  // Little blossoms.
  const Point blooms[4] = {{-6, -2}, {2, -4.5}, {7, -0.5}, {-1, 1.5}};
  for (int i = 0; i < 4; ++i)
    flower(p, hc.x + blooms[i].x, hc.y + blooms[i].y, 1.5, i % 2 ? FLOWER_PINK : 0xFFFFFF, FLOWER_YELLOW);
  p.setRoundJoins(false);
}

// ---- Decorations -----------------------------------------------------------

void umbrella(Painter& p) {
  // Shade on the sand.
  softShadow(p, BX + 9, BY + 1, 17, 6.5, 0.26);
  // Towel.
  p.save();
  // The towel's points are relative to this origin, and the save and restore around it keep the
  // shift from reaching the pole and canopy.
  p.translate(BX - 4, BY + 2.5);
  p.newPath();
  p.polygon({{-7, 0}, {3, -5}, {9, -2}, {-1, 3}});
  p.fill(TEAL, 1, true);
  p.stroke(outlineOf(TEAL), 0.6);
  line(p, {-4.5, -1.2}, {5.5, -6.2 + 2.5}, WHITE, 1.0, 0.9);
  p.restore();
  // Pole.
  outlinedStroke(p, {{BX + 1, BY + 1}, {BX + 0.5, BY - 28}}, 0xEDE4D3, 1.1);
  // Canopy: eight panels alternating coral and white.
  const Point c{BX + 0.5, BY - 29};
  const double rx = 17, ry = 7.5, rise = 5;
  // Each panel runs from one shared apex, rise above the centre, to a 45-degree piece of the rim,
  // so neighbours share an edge exactly.
  for (int i = 0; i < 8; ++i) {
    double a0 = i * 45, a1 = a0 + 45;
    Point e0 = polar(c, a0, rx, ry), e1 = polar(c, a1, rx, ry);
    Point mid = polar(c, (a0 + a1) / 2, rx * 1.02, ry * 1.02);
    p.newPath();
    p.moveTo(c.x, c.y - rise);
    p.lineTo(e0.x, e0.y);
    // The control point lies 2% outside the rim and 2.2 lower, which makes each hem sag between
    // its two ribs.
    p.quadTo(mid.x, mid.y + 2.2, e1.x, e1.y);
    p.closePath();
    Color col = i % 2 ? WHITE : CORAL;
    // Tests the panel's middle angle: panels 0 to 3 (22.5 to 157.5 degrees) face the viewer, while
    // 4 to 7 are the far side and are darkened.
    bool front = (a0 + a1) / 2 > 0 && (a0 + a1) / 2 < 180;
    p.fill(front ? col : shade(col, -0.12), 1, true);
    p.stroke(outlineOf(CORAL), 0.6);
  }
  p.newPath();
  p.circle(c.x, c.y - rise - 0.5, 1.3);
  fillOutlined(p, CORAL, 0.5);
}

void surfboards(Painter& p) {
  softShadow(p, BX + 7, BY + 1.5, 12, 4.2);
  auto board = [&](double x, double tilt, double len, Color body, Color stripe) {
    p.save();
    // The origin moves to the board's foot before the rotation, so the board tilts about its foot.
    // In the other order the foot would swing away from BY. Inside, the board stands along
    // negative y, with its nose at -len.
    p.translate(x, BY);
    p.rotate(tilt);
    p.newPath();
    p.moveTo(0, 1);
    p.curveTo(-4.2, -2, -4.4, -len * 0.7, 0, -len);
    p.curveTo(4.4, -len * 0.7, 4.2, -2, 0, 1);
    p.closePath();
    p.fillLinear({-4, 0}, {4, 0}, {{0, topFace(body)}, {0.6, body}, {1, rightFace(body)}}, true);
    p.stroke(outlineOf(body), 0.7);
    line(p, {0, -1}, {0, -len + 2}, stripe, 1.1);
    p.newPath();
    p.moveTo(-3.6, -len * 0.55);
    p.quadTo(0, -len * 0.5, 3.6, -len * 0.55);
    p.stroke(WHITE, 1.4, 0.95);
    p.restore();
  };
  board(BX - 4, -8, 30, FLOWER_YELLOW, CORAL);
  board(BX + 4, 7, 33, TEAL, WHITE);
  // Sand heaped at their feet.
  p.newPath();
  // Drawn after both boards because it has to bury their pointed tails, which reach just below BY.
  p.ellipse(BX, BY + 0.5, 9, 2.5);
  p.fill(shade(SAND, -0.06));
}

void hibiscus(Painter& p) {
  softShadow(p, BX + 6, BY + 1.5, 15, 5);
  const Color g = 0x4C9C38;
  blobPath(p, BX, BY - 11, 15, 10, 10, 0.1, 5);
  p.fill(shade(g, -0.2), 1, true);
  p.stroke(outlineOf(g), 0.8);
  // Only the first entry names std::tuple, and the braced ones take its type. Keep its values
  // written as doubles: with 7 in place of 7.0 the radius would become an int and 7.5 would be cut
  // to 7.
  for (auto [x, y, r] : {std::tuple{BX - 6.0, BY - 11.0, 7.0}, {BX + 6.0, BY - 10.0, 7.5}, {BX, BY - 16.0, 7.5}}) {
    blobPath(p, x, y, r, r * 0.8, 7, 0.12, x * 5);
    fillRoundOutlined(p, g, x, y, r, 0.5);
  }
  // Big red blooms with a yellow stamen.
  for (auto [x, y, s] : {std::tuple{BX - 8.0, BY - 13.0, 1.0}, {BX + 2.0, BY - 19.0, 1.1}, {BX + 8.0, BY - 12.0, 1.0},
                         {BX - 2.0, BY - 9.0, 0.9}, {BX + 9.5, BY - 18.0, 0.8}}) {
    for (int i = 0; i < 5; ++i) {
      double a = -90 + i * 72;
      // The petals are circles set around the centre, 72 degrees apart from the top, and s scales
      // their distance, their size and the stamen together.
      Point tip = polar({x, y}, a, 3.2 * s, 2.6 * s);
      p.newPath();
      p.circle(tip.x, tip.y, 1.9 * s);
      p.fill(i % 2 ? FLOWER_RED : shade(FLOWER_RED, 0.1), 1, true);
      p.stroke(outlineOf(FLOWER_RED), 0.4);
    }
    p.newPath();
    p.circle(x, y, 1.2 * s);
    p.fill(shade(FLOWER_RED, -0.35));
    line(p, {x, y}, {x + 1.6 * s, y - 2.2 * s}, FLOWER_YELLOW, 0.7);
    p.newPath();
    p.circle(x + 1.7 * s, y - 2.4 * s, 0.6);
    p.fill(FLOWER_YELLOW);
  }
}

void boulders(Painter& p) {
  softShadow(p, BX + 6, BY + 2, 16, 5);
  auto rock = [&](double x, double y, double rx, double ry, Color c, double seed) {
    blobPath(p, x, y, rx, ry, 6, 0.05, seed);
    // This takes a single radius, so a wide rock passes the larger of its two. The centre is
    // raised by a fifth of ry.
    fillRoundOutlined(p, c, x, y - ry * 0.2, std::max(rx, ry), 0.8);
    // A crack and a speck of moss.
    p.newPath();
    p.moveTo(x - rx * 0.2, y - ry * 0.6);
    p.lineTo(x, y - ry * 0.1);
    p.lineTo(x - rx * 0.1, y + ry * 0.3);
    p.stroke(shade(c, -0.3), 0.5, 0.8);
  };
  // Ordered from the back, with the smallest y first, so the nearest rock overlaps the other two.
  rock(BX - 5, BY - 5, 9, 7, ROCK, 10);
  rock(BX + 7, BY - 3, 7, 5, shade(ROCK, 0.08), 40);
  rock(BX - 1, BY + 1, 5, 3.5, mix(ROCK, 0xC8B89A, 0.4), 70);
  p.newPath();
  p.ellipse(BX - 7, BY - 10, 3, 1.3);
  p.fill(0x7FB04A, 0.8);
  grassTuft(p, BX + 12, BY, 4, 0x6DAE44, 5);
  grassTuft(p, BX - 13, BY - 1, 3.5, 0x6DAE44, 4);
}

void agave(Painter& p) {
  softShadow(p, BX + 6, BY + 1.5, 14, 4.5);
  const Color c = 0x6FA88E;
  // Leaves fanning out from the heart; the ones at the back first.
  const double angs[] = {-160, -20, -125, -55, -90, -105, -75, 180, 0, 160, 20, 140, 40};
  for (double a : angs) {
    double reach = (a > 100 || a < -150 || (a > -30 && a < 60)) ? 14 : 17;
    // Negative angles rise almost unflattened, while the rest are squashed to 0.4, as if lying
    // towards the viewer. At -90 the tip is 17.85 above the heart; at 40 it is 3.6 below, and the
    // lift of 2 that follows leaves 1.6.
    Point tip = polar({BX, BY - 3}, a, reach, reach * (a < 0 ? 1.05 : 0.4));
    if (a >= 0) tip.y -= 2;
    Color col = a < -60 && a > -120 ? shade(c, -0.05) : a >= 0 ? shade(c, 0.06) : c;
    leaf(p, {BX, BY - 1}, tip, 4.2, a < -90 ? 0.06 : -0.06, col);
    p.newPath();
    p.circle(tip.x, tip.y, 0.55);
    p.fill(0x5A3A22);
  }
  // Pale edges.
  p.newPath();
  p.ellipse(BX, BY - 2, 3, 1.5);
  p.fill(shade(c, 0.3));
}

void duneGrass(Painter& p) {
  softShadow(p, BX + 5, BY + 1.5, 14, 4, 0.22);
  const Color blade = 0x9CBF5A;
  auto tuft = [&](double x, double y, double h, int n) {
    p.setRoundJoins(true);
    for (int i = 0; i < n; ++i) {
      // Runs from 0 to 1 across the tuft. A single blade is handled apart because n - 1 would
      // divide by zero; 0.5 makes it stand upright.
      double t = n == 1 ? 0.5 : double(i) / (n - 1);
      double lean = (t - 0.5) * h * 0.9;
      p.newPath();
      p.moveTo(x + (t - 0.5) * 2, y);
      // The outer blades reach 0.8 h and the middle of the tuft the full h, which rounds its top.
      p.quadTo(x + lean * 0.3, y - h * 0.6, x + lean, y - h * (0.8 + 0.2 * std::sin(PI * t)));
      p.stroke(outlineOf(blade), 1.5);
      // The same curve again, thinner, over its dark outline. Finishing each blade before the next
      // lets the next one's outline separate the two. Both copies of the curve must stay equal.
      p.newPath();
      p.moveTo(x + (t - 0.5) * 2, y);
      p.quadTo(x + lean * 0.3, y - h * 0.6, x + lean, y - h * (0.8 + 0.2 * std::sin(PI * t)));
      p.stroke(i % 2 ? blade : shade(blade, 0.15), 0.8);
    }
    // Seed heads.
    for (int i = 0; i < 2; ++i) {
      double tx = x + (i ? 2.5 : -2) , ty = y - h * 1.05;
      line(p, {x, y - h * 0.3}, {tx, ty}, 0xB9A46A, 0.5);
      p.newPath();
      p.ellipse(tx, ty - 1.2, 0.9, 2.0);
      fillOutlined(p, 0xD8C080, 0.4);
    }
    p.setRoundJoins(false);
  };
  tuft(BX - 7, BY - 2, 11, 7);
  tuft(BX + 6, BY - 4, 13, 8);
  tuft(BX + 1, BY + 2, 8, 6);
  // A pink shell and a starfish.
  p.save();
  p.translate(BX - 10, BY + 3);
  p.newPath();
  p.moveTo(0, 0);
  p.curveTo(-3, -1, -2.5, -4.5, 0, -4.5);
  p.curveTo(2.5, -4.5, 3, -1, 0, 0);
  p.closePath();
  fillOutlined(p, 0xF7B7B0, 0.5);
  for (double dx : {-1.2, 0.0, 1.2}) line(p, {0, -0.3}, {dx, -4.0}, shade(0xF7B7B0, -0.25), 0.4);
  p.restore();
  p.save();
  p.translate(BX + 12, BY + 1.5);
  // Flattens the star so that it seems to lie on the sand. It stays within the save and restore,
  // so later drawing is not squashed.
  p.scale(1, 0.6);
  p.newPath();
  for (int i = 0; i < 10; ++i) {
    double a = (-90 + i * 36) * PI / 180;
    double r = i % 2 ? 1.4 : 3.6;
    if (i == 0)
      p.moveTo(std::cos(a) * r, std::sin(a) * r);
    else
      p.lineTo(std::cos(a) * r, std::sin(a) * r);
  }
  p.closePath();
  fillOutlined(p, FLOWER_ORANGE, 0.6);
  p.restore();
}

void bougainvillea(Painter& p) {
  softShadow(p, BX + 7, BY + 1.5, 15, 5);
  const Color g = 0x4A9636;
  // Woody stems.
  outlinedStroke(p, {{BX, BY}, {BX - 2, BY - 8}, {BX - 4, BY - 14}}, 0x7A5032, 1.2);
  outlinedStroke(p, {{BX, BY}, {BX + 2, BY - 8}, {BX + 5, BY - 15}}, 0x7A5032, 1.2);
  blobPath(p, BX, BY - 20, 14, 13, 10, 0.1, 15);
  p.fill(shade(g, -0.2), 1, true);
  p.stroke(outlineOf(g), 0.8);
  for (auto [x, y, r] : {std::tuple{BX - 6.0, BY - 19.0, 7.0}, {BX + 6.0, BY - 18.0, 7.0}, {BX, BY - 27.0, 7.5}}) {
    blobPath(p, x, y, r, r * 0.85, 7, 0.12, x * 3);
    fillRoundOutlined(p, g, x, y, r, 0.5);
  }
  // Masses of magenta bracts.
  DetailRng r(0xB06A);
  for (int i = 0; i < 16; ++i) {
    // The square root spreads the bracts evenly over the ellipse instead of heaping them in the
    // middle. The angle is reused below as the seed for each bract's outline.
    double a = r.range(0, 2 * PI), d = std::sqrt(r.unit());
    double x = BX + std::cos(a) * 11 * d, y = BY - 21 + std::sin(a) * 10 * d;
    double s = r.range(2.2, 3.4);
    blobPath(p, x, y, s, s * 0.8, 5, 0.25, a * 50);
    // Pink when i is a multiple of 3, which makes 6 of the 16 pink and 10 magenta.
    fillRoundOutlined(p, i % 3 ? FLOWER_MAGENTA : FLOWER_PINK, x, y, s, 0.4);
  }
}

void lifebuoy(Painter& p) {
  softShadow(p, BX + 5, BY + 1.5, 10, 3.5);
  const Color wood = 0xA8794A;
  // Post with a little roof.
  p.newPath();
  p.rect(BX - 1.8, BY - 30, 3.6, 30.5);
  p.fillLinear({BX - 2, 0}, {BX + 2, 0}, {{0, topFace(wood)}, {0.5, wood}, {1, rightFace(wood)}}, true);
  p.stroke(outlineOf(wood), 0.7);
  p.newPath();
  p.polygon({{BX - 5, BY - 29}, {BX, BY - 34}, {BX + 5, BY - 29}});
  fillOutlined(p, TEAL, 0.7);
  // The ring: red and white quarters.
  const Point c{BX, BY - 19};
  const double ro = 7, ri = 3.8;
  for (int i = 0; i < 8; ++i) {
    double a0 = i * 45, a1 = a0 + 45;
    p.newPath();
    p.arc(c.x, c.y, ro, a0, a1);
    // The inner arc runs backwards, from a1 to a0, so outer and inner arcs close into a band. Run
    // forwards, the sides would cross.
    p.arc(c.x, c.y, ri, a1, a0);
    p.closePath();
    // Filled without a stroke; the two full circles below give the ring its outline, so no lines
    // appear between the colours.
    p.fill(i % 2 ? WHITE : FLOWER_RED);
  }
  p.newPath();
  p.circle(c.x, c.y, ro);
  p.stroke(outlineOf(FLOWER_RED), 0.7);
  p.newPath();
  p.circle(c.x, c.y, ri);
  p.stroke(outlineOf(FLOWER_RED), 0.6);
  // Rope looped round the ring and hung from the post.
  p.newPath();
  p.circle(c.x, c.y, (ro + ri) / 2);
  p.setDash({1.2, 1.6});
  p.stroke(0xE8D9B0, 0.5);
  // The empty pattern turns dashes off again. Without it, the hanging rope and the shine would be
  // dashed too.
  p.setDash({});
  line(p, {c.x, c.y - ro}, {c.x, c.y - ro - 3}, 0xE8D9B0, 0.7);
  // A shine.
  p.newPath();
  p.arc(c.x, c.y, ro - 1, 200, 250);
  p.stroke(0xFFFFFF, 0.8, 0.6);
}

}  // namespace

// Frames without a case, like EMPTY, draw nothing, so a new plantframe number stays blank until it
// gets a case here.
void drawPlantFrame(Painter& p, int frame) {
  namespace pf = plantframe;
  switch (frame) {
    case pf::CANNA: canna(p); break;
    case pf::PINELLIA: pinellia(p); break;
    case pf::WINDMILL_PALM: windmillPalm(p); break;
    case pf::BAMBOO: bamboo(p); break;
    case pf::CEDAR_1: cedar1(p); break;
    case pf::CEDAR_2: cedar2(p); break;
    // The arguments are lean, height, frond count, nuts and frond scale. The other palm looks
    // below differ only in these; a negative lean tilts the trunk to the left.
    case pf::PALM: palm(p, 5, 26, 10, true, 1.0); break;
    case pf::MAPLE: maple(p); break;
    case pf::TREES: grove(p); break;
    case pf::FENCE: hedgePost(p); break;
    case pf::EMPTY: break;
    case pf::ACC_1: umbrella(p); break;
    case pf::ACC_2: surfboards(p); break;
    case pf::ACC_3: hibiscus(p); break;
    case pf::ACC_4: boulders(p); break;
    case pf::ACC_5: agave(p); break;
    case pf::ACC_6: duneGrass(p); break;
    case pf::ACC_7: bougainvillea(p); break;
    case pf::ACC_8: lifebuoy(p); break;
    case pf::PALM_B: palm(p, -3, 25, 10, true, 0.92); break;
    case pf::PALM_C: palm(p, 10, 26, 9, false, 1.0); break;
    case pf::PALM_D: palm(p, 2, 17, 8, false, 0.78); break;
    default: break;
  }
}

const ClipKind& SceneryClip() {
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // reference. The language runs this initialiser once even if several threads arrive together.
  static const ClipKind k = [] {
    namespace pf = plantframe;
    ClipKind c("SceneryClip", pf::COUNT);
    c.label(pf::CANNA, "_plant_canna")
        .label(pf::PINELLIA, "_plant_pinelia")
        .label(pf::WINDMILL_PALM, "_plant_windmill")
        .label(pf::BAMBOO, "_plant_bamboo")
        .label(pf::CEDAR_1, "_plant_cedar1")
        .label(pf::CEDAR_2, "_plant_cedar2")
        .label(pf::PALM, "_plant_palm")
        .label(pf::MAPLE, "_plant_maple")
        .label(pf::TREES, "_trees")
        .label(pf::FENCE, "p_corner")
        .label(pf::EMPTY, "p_empty")
        .label(pf::PALM_B, "_palm_b")
        .label(pf::PALM_C, "_palm_c")
        .label(pf::PALM_D, "_palm_d");
    // Relies on ACC_1 to ACC_8 being consecutive frame numbers: i = 0 labels ACC_1 as acc_1 and i
    // = 7 labels ACC_1 + 7 as acc_8.
    for (int i = 0; i < 8; ++i) c.label(pf::ACC_1 + i, "acc_" + std::to_string(i + 1));
    // drawPlantFrame is passed on as it is, so this clip's frames are plantframe numbers.
    c.loops(false).art(drawPlantFrame);
    return c;
  }();
  return k;
}

const ClipKind& FenceClip() {
  // This clip has a single frame of its own, whose number is not a plantframe number, so the
  // lambda ignores it and always asks for FENCE.
  static const ClipKind k = ClipKind("Fence", 1).art([](Painter& p, int) { drawPlantFrame(p, plantframe::FENCE); });
  return k;
}

}  // namespace pq::art

/*
 * Supplies the drawing helpers that the art code shares: repeatable noise for varying details,
 * outlines for cells and organic shapes, and ready-painted plants and shadows. The functions named
 * for a path leave it current, and the caller fills or strokes it; the plant and shadow functions
 * paint for themselves. Angles are in degrees and y grows downward, so -90 points up. The helpers
 * that turn round joins on turn them off again before they return, whatever the setting was
 * before.
 */
#include "art/art_util.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pq::art {

namespace {
Point add(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
Point sub(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
Point mul(Point a, double k) { return {a.x * k, a.y * k}; }
double len(Point a) { return std::hypot(a.x, a.y); }
}  // namespace

// The same three numbers give the same result on every run, so a detail chosen by position doesn't
// change between redraws. Changing a constant or the order of arguments changes the details
// picked. Negative inputs are fine, as the cast to unsigned wraps.
uint32_t hash3(int a, int b, int c) {
  uint32_t h = 0x811C9DC5u;
  auto mixIn = [&](int v) {
    uint32_t x = static_cast<uint32_t>(v);
    // Multiplying carries changes toward the high bits only; the shifts bring them back down so
    // that the low bits vary too.
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    x ^= x >> 16;
    h = (h ^ x) * 0x01000193u;
  };
  mixIn(a);
  mixIn(b);
  mixIn(c);
  h ^= h >> 13;
  h *= 0x5BD1E995u;
  h ^= h >> 15;
  return h;
}

// Keeps the top 24 bits and divides by 2 to the 24th, so the result runs from 0 up to, but not
// including, 1.
double hash01(int a, int b, int c) { return (hash3(a, b, c) >> 8) / 16777216.0; }

// Each call advances the state, so the order of calls decides the details drawn. The state must
// not start at zero, since zero maps to itself.
uint32_t DetailRng::next() {
  // xorshift32
  s_ ^= s_ << 13;
  s_ ^= s_ >> 17;
  s_ ^= s_ << 5;
  return s_;
}

double DetailRng::unit() { return (next() >> 8) / 16777216.0; }
double DetailRng::range(double lo, double hi) { return lo + (hi - lo) * unit(); }
// Gives 0 to n - 1. For n of 0 or less it returns 0 without advancing the generator.
int DetailRng::pick(int n) { return n <= 0 ? 0 : static_cast<int>(next() % static_cast<uint32_t>(n)); }

void diamondPath(Painter& p, double cx, double cy, double hw, double hh) {
  p.newPath();
  p.polygon({{cx - hw, cy}, {cx, cy - hh}, {cx + hw, cy}, {cx, cy + hh}});
}

void cellPath(Painter& p, double grow) {
  // A grow of 1 widens the diamond by 2 on each side and heightens it by 1; a negative value
  // shrinks it.
  diamondPath(p, CELL_CENTER.x, CELL_CENTER.y, HALF_W + 2 * grow, HALF_H + grow);
}

void uvRectPath(Painter& p, double u0, double v0, double u1, double v1, Point c) {
  p.newPath();
  // The corners go round in order; swapping two would make the outline cross itself.
  p.polygon({cellUV(u0, v0, c), cellUV(u1, v0, c), cellUV(u1, v1, c), cellUV(u0, v1, c)});
}

void uvPolygonPath(Painter& p, const std::vector<Point>& uv, Point c) {
  std::vector<Point> pts;
  pts.reserve(uv.size());
  for (const auto& q : uv) pts.push_back(cellUV(q.x, q.y, c));
  p.newPath();
  p.polygon(pts);
}

// Draws one curve per bump, starting and ending on the ellipse, with control points pushed
// outward. On a circle with 6 bumps and depth 0.2 the controls lie at 1.25 times the radius, but
// the crest reaches only about 1.11. Fewer than 3 bumps count as 3.
void blobPath(Painter& p, double cx, double cy, double rx, double ry, int bumps, double depth, double phase) {
  p.newPath();
  bumps = std::max(bumps, 3);
  auto at = [&](double deg, double k) {
    double a = deg * PI / 180;
    return Point{cx + std::cos(a) * rx * k, cy + std::sin(a) * ry * k};
  };
  const double step = 360.0 / bumps;
  Point start = at(phase, 1);
  p.moveTo(start.x, start.y);
  for (int i = 0; i < bumps; ++i) {
    double a0 = phase + i * step, a1 = a0 + step;
    Point c1 = at(a0 + step * 0.2, 1 + depth * 1.25);
    Point c2 = at(a1 - step * 0.2, 1 + depth * 1.25);
    Point e = at(a1, 1);
    p.curveTo(c1.x, c1.y, c2.x, c2.y, e.x, e.y);
  }
  p.closePath();
}

void leafPath(Painter& p, Point base, Point tip, double width, double bend) {
  Point d = sub(tip, base);
  double l = len(d);
  // A leaf of no length has no direction, and the division below would fail.
  if (l <= 0) return;
  Point n{-d.y / l, d.x / l};  // to the left of base->tip (screen: y down)
  Point b = mul(n, bend * l);
  // Control points sit 0.25 and 0.72 along the leaf, offset to both sides and shifted together by
  // the bend. Halfway along, each side is 0.39 of width from the centre line, so a width of 6
  // gives a leaf about 4.7 across.
  Point a1 = add(add(add(base, mul(d, 0.25)), mul(n, width * 0.62)), b);
  Point a2 = add(add(add(base, mul(d, 0.72)), mul(n, width * 0.42)), b);
  Point b2 = add(add(sub(base, mul(n, width * 0.42)), mul(d, 0.72)), b);
  Point b1 = add(add(sub(base, mul(n, width * 0.62)), mul(d, 0.25)), b);
  p.newPath();
  p.moveTo(base.x, base.y);
  p.curveTo(a1.x, a1.y, a2.x, a2.y, tip.x, tip.y);
  p.curveTo(b2.x, b2.y, b1.x, b1.y, base.x, base.y);
  p.closePath();
}

void softShadow(Painter& p, double cx, double cy, double rx, double ry, double alpha) {
  if (rx <= 0 || ry <= 0) return;
  p.save();
  p.translate(cx, cy);
  // The gradient is circular, so a circle of radius rx is squashed to ry. The check above keeps rx
  // from being zero in this division.
  p.scale(1, ry / rx);
  p.newPath();
  p.circle(0, 0, rx);
  p.fillRadial({0, 0}, rx, {{0, SHADOW, alpha}, {0.55, SHADOW, alpha * 0.8}, {1, SHADOW, 0}});
  p.restore();
}

void fillOutlined(Painter& p, Color fill, double width, double alpha) {
  p.fill(fill, alpha, true);
  p.stroke(outlineOf(fill), width, alpha);
}

void fillLitOutlined(Painter& p, Color base, double y0, double y1, double width) {
  p.fillLinear({0, y0}, {0, y1}, {{0, topFace(base)}, {0.55, base}, {1, rightFace(base)}}, true);
  p.stroke(outlineOf(base), width);
}

void fillRoundOutlined(Painter& p, Color base, double cx, double cy, double r, double width) {
  // The light's centre lies up and to the left, so the lower right rim falls in the darkest tone.
  p.fillRadial({cx - r * 0.35, cy - r * 0.4}, r * 1.45,
               {{0, highlightOf(base)}, {0.35, topFace(base)}, {0.7, base}, {1, rightFace(base)}}, true);
  p.stroke(outlineOf(base), width);
}

namespace {
// Point and tangent of a quadratic curve.
Point quadAt(Point a, Point c, Point b, double t) {
  double s = 1 - t;
  return {s * s * a.x + 2 * s * t * c.x + t * t * b.x, s * s * a.y + 2 * s * t * c.y + t * t * b.y};
}
Point quadTan(Point a, Point c, Point b, double t) {
  return {2 * (1 - t) * (c.x - a.x) + 2 * t * (b.x - c.x), 2 * (1 - t) * (c.y - a.y) + 2 * t * (b.y - c.y)};
}
}  // namespace

void frond(Painter& p, Point base, Point tip, double sag, double width, Color c) {
  Point mid = mul(add(base, tip), 0.5);
  // A quadratic curve passes halfway between its control point and the midpoint of its ends, hence
  // the doubling: a sag of 5 puts the control 10 lower.
  Point ctrl{mid.x, mid.y + 2 * sag};  // the curve's middle sags by `sag`
  constexpr int N = 14;
  std::vector<Point> left, right;
  for (int i = 0; i <= N; ++i) {
    double t = static_cast<double>(i) / N;
    Point q = quadAt(base, ctrl, tip, t);
    Point tg = quadTan(base, ctrl, tip, t);
    double l = std::max(len(tg), 1e-6);
    Point n{-tg.y / l, tg.x / l};
    // The width swells and fades along the frond. The cap at 1 keeps the sine from turning
    // negative near the tip, where the fractional power would give NaN.
    double prof = std::pow(std::sin(PI * std::min(1.0, t * 1.08)), 0.75);
    if (t > 0.93) prof *= (1 - t) / 0.07;
    double w = width * 0.5 * prof;
    // Serrated edges: every other point tucks in.
    double kL = (i % 2 == 0) ? 1.0 : 0.45;
    double kR = (i % 2 == 1) ? 1.0 : 0.45;
    // Leaflets sweep toward the tip.
    Point fwd = mul(tg, 0.05 / std::max(l, 1e-6) * width);
    // The long points alternate between the sides, and those alone are pushed toward the tip, by
    // 0.05 of the width.
    left.push_back(add(add(q, mul(n, w * kL)), i % 2 == 0 ? fwd : Point{}));
    right.push_back(add(sub(q, mul(n, w * kR)), i % 2 == 1 ? fwd : Point{}));
  }
  p.newPath();
  p.moveTo(base.x, base.y);
  for (const auto& q : left) p.lineTo(q.x, q.y);
  // Walks the right side back from tip to base so that the outline closes without crossing.
  for (auto it = right.rbegin(); it != right.rend(); ++it) p.lineTo(it->x, it->y);
  p.closePath();
  p.setRoundJoins(true);
  double top = std::min({base.y, tip.y, ctrl.y}) - width * 0.5;
  double bottom = std::max({base.y, tip.y, ctrl.y}) + width * 0.5;
  p.fillLinear({0, top}, {0, bottom}, {{0, topFace(c)}, {0.6, c}, {1, rightFace(c)}}, true);
  p.stroke(outlineOf(c), 0.7);
  // Midrib.
  p.newPath();
  p.moveTo(base.x, base.y);
  p.quadTo(ctrl.x, ctrl.y, tip.x, tip.y);
  p.stroke(highlightOf(c), 0.6, 0.8);
  p.setRoundJoins(false);
}

void fanLeaf(Painter& p, Point center, double r, double fromDeg, double toDeg, int pleats, Color c) {
  pleats = std::max(pleats, 2);
  p.setRoundJoins(true);
  const double span = (toDeg - fromDeg) / pleats;
  auto at = [&](double deg, double rr) {
    double a = deg * PI / 180;
    return Point{center.x + std::cos(a) * rr, center.y + std::sin(a) * rr * 0.8};
  };
  // The whole fan first (for its outline), then its folds in two tones.
  std::vector<Point> outline{center};
  for (int i = 0; i < pleats; ++i) {
    double a0 = fromDeg + i * span, am = a0 + span / 2;
    // Middle pleats are longest. With 6 pleats the first reaches 0.85r and the third 0.99r before
    // the valley and peak factors. The two loops below repeat this formula and must match it, or
    // the folds would leave the outline.
    double rr = r * (0.8 + 0.2 * std::sin(PI * (i + 0.5) / pleats));
    outline.push_back(at(a0, rr * 0.72));
    outline.push_back(at(am, rr * 1.12));
  }
  outline.push_back(at(toDeg, r * 0.6));
  p.newPath();
  p.polygon(outline);
  p.fill(c, 1, true);
  p.stroke(outlineOf(c), 0.7);
  // Lightens half of every other pleat, from its valley to its peak.
  for (int i = 0; i < pleats; i += 2) {
    double a0 = fromDeg + i * span, am = a0 + span / 2;
    double rr = r * (0.8 + 0.2 * std::sin(PI * (i + 0.5) / pleats));
    p.newPath();
    p.polygon({center, at(a0, rr * 0.72), at(am, rr * 1.12)});
    p.fill(topFace(c), 0.9);
  }
  // Folds radiating from the stalk.
  for (int i = 0; i < pleats; ++i) {
    double am = fromDeg + i * span + span / 2;
    double rr = r * (0.8 + 0.2 * std::sin(PI * (i + 0.5) / pleats));
    Point e = at(am, rr * 1.0);
    p.newPath();
    p.moveTo(center.x, center.y);
    p.lineTo(e.x, e.y);
    p.stroke(rightFace(c), 0.4, 0.8);
  }
  p.setRoundJoins(false);
}

void flower(Painter& p, double cx, double cy, double r, Color petals, Color heart) {
  for (int i = 0; i < 5; ++i) {
    // Petals start at the top and go round in steps of 72 degrees, on a ring flattened to 0.8 in
    // height.
    double a = (-90 + i * 72) * PI / 180;
    p.newPath();
    p.circle(cx + std::cos(a) * r * 0.55, cy + std::sin(a) * r * 0.55 * 0.8, r * 0.5);
    p.fill(petals);
  }
  p.newPath();
  p.circle(cx, cy, r * 0.32);
  p.fill(heart);
}

void grassTuft(Painter& p, double x, double y, double h, Color c, int blades) {
  p.setRoundJoins(true);
  for (int i = 0; i < blades; ++i) {
    // A single blade stands in the middle, which also avoids dividing by zero. Three blades with h
    // 10 lean by -4.5, 0 and 4.5 and rise 7.5, 10 and 7.5.
    double t = blades == 1 ? 0.5 : static_cast<double>(i) / (blades - 1);
    double lean = (t - 0.5) * h * 0.9;
    double bx = x + (t - 0.5) * h * 0.35;
    p.newPath();
    p.moveTo(bx - 0.45, y);
    p.quadTo(bx + lean * 0.3, y - h * 0.6, bx + lean, y - h * (0.75 + 0.25 * std::sin(PI * t)));
    p.quadTo(bx + lean * 0.3 + 0.2, y - h * 0.5, bx + 0.45, y);
    p.closePath();
    p.fill(i % 2 ? c : shade(c, 0.12));
  }
  p.setRoundJoins(false);
}

std::vector<Point> starPoints(double cx, double cy, double r, double inner, int points) {
  std::vector<Point> pts;
  for (int i = 0; i < points * 2; ++i) {
    // Outer and inner points alternate from the top: five points make ten corners 36 degrees
    // apart.
    double a = (-90 + i * (180.0 / points)) * PI / 180;
    double rr = i % 2 ? r * inner : r;
    pts.push_back({cx + std::cos(a) * rr, cy + std::sin(a) * rr});
  }
  return pts;
}

}  // namespace pq::art

// Small geometry and colour types shared by the platform layer and the game.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace pq {

struct Point {
  double x = 0, y = 0;
  bool operator==(const Point&) const = default;
};

struct Rect {
  double x = 0, y = 0, w = 0, h = 0;
  bool empty() const { return w <= 0 || h <= 0; }
  double right() const { return x + w; }
  double bottom() const { return y + h; }
  bool contains(double px, double py) const { return px >= x && px < x + w && py >= y && py < y + h; }
  Rect united(const Rect& o) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    double l = std::min(x, o.x), t = std::min(y, o.y);
    return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
  }
  Rect intersected(const Rect& o) const {
    double l = std::max(x, o.x), t = std::max(y, o.y);
    double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
    if (r <= l || b <= t) return {};
    return {l, t, r - l, b - t};
  }
  bool operator==(const Rect&) const = default;
};

// 2D affine matrix: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // this after m: first m, then this.
  Matrix operator*(const Matrix& m) const {
    return {a * m.a + c * m.b, b * m.a + d * m.b, a * m.c + c * m.d,
            b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
  }
  Matrix inverted() const {
    double det = a * d - b * c;
    if (det == 0) return {};
    double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  Rect apply(const Rect& r) const;
};

inline Rect Matrix::apply(const Rect& r) const {
  if (r.empty()) return {};
  Point p[4] = {apply(Point{r.x, r.y}), apply(Point{r.right(), r.y}), apply(Point{r.x, r.bottom()}),
                apply(Point{r.right(), r.bottom()})};
  double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
  for (auto& q : p) {
    l = std::min(l, q.x);
    t = std::min(t, q.y);
    rr = std::max(rr, q.x);
    bb = std::max(bb, q.y);
  }
  return {l, t, rr - l, bb - t};
}

// Colours are 0xRRGGBB; with alpha 0xAARRGGBB where a function says so.
using Color = uint32_t;

inline double channel(Color c, int shift) { return ((c >> shift) & 0xFF) / 255.0; }

// Lightens (f > 0) or darkens (f < 0) a colour by a fraction: +0.15 is 15 % lighter.
inline Color shade(Color c, double f) {
  auto ch = [&](int s) {
    double v = channel(c, s);
    v = f >= 0 ? v + (1 - v) * f : v * (1 + f);
    return static_cast<Color>(std::lround(std::clamp(v, 0.0, 1.0) * 255)) << s;
  };
  return ch(16) | ch(8) | ch(0);
}

inline Color mix(Color a, Color b, double t) {
  auto ch = [&](int s) {
    double v = channel(a, s) * (1 - t) + channel(b, s) * t;
    return static_cast<Color>(std::lround(std::clamp(v, 0.0, 1.0) * 255)) << s;
  };
  return ch(16) | ch(8) | ch(0);
}

// A colour transform: each channel v becomes v * mul + off (off in 0..1).
// A tint of colour C at strength A is mul = 1 - A, off = A * C.
struct ColorTransform {
  double rMul = 1, gMul = 1, bMul = 1, aMul = 1;
  double rOff = 0, gOff = 0, bOff = 0, aOff = 0;
  bool identity() const {
    return rMul == 1 && gMul == 1 && bMul == 1 && aMul == 1 && rOff == 0 && gOff == 0 && bOff == 0 && aOff == 0;
  }
  static ColorTransform tint(Color c, double strength) {
    ColorTransform t;
    t.rMul = t.gMul = t.bMul = 1 - strength;
    t.rOff = strength * channel(c, 16);
    t.gOff = strength * channel(c, 8);
    t.bOff = strength * channel(c, 0);
    return t;
  }
  // this after o
  ColorTransform concat(const ColorTransform& o) const {
    ColorTransform r;
    r.rMul = rMul * o.rMul;
    r.gMul = gMul * o.gMul;
    r.bMul = bMul * o.bMul;
    r.aMul = aMul * o.aMul;
    r.rOff = rOff + rMul * o.rOff;
    r.gOff = gOff + gMul * o.gOff;
    r.bOff = bOff + bMul * o.bOff;
    r.aOff = aOff + aMul * o.aOff;
    return r;
  }
  bool operator==(const ColorTransform&) const = default;
};

}  // namespace pq

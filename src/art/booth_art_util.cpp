#include "art/booth_art_util.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace pq::art {

void isoPath(Painter& p, std::initializer_list<P3> pts) {
  std::vector<Point> v;
  v.reserve(pts.size());
  for (const P3& q : pts) v.push_back(bp(q));
  p.newPath();
  p.polygon(v);
}

void isoFace(Painter& p, std::initializer_list<P3> pts, Color c, double alpha, double width) {
  isoPath(p, pts);
  p.fill(c, alpha, true);
  p.stroke(outlineOf(c), width, alpha);
}

void isoPatch(Painter& p, double i0, double j0, double i1, double j1, Color c, double z, double alpha, bool outline) {
  isoPath(p, {{i0, j0, z}, {i1, j0, z}, {i1, j1, z}, {i0, j1, z}});
  if (outline) {
    p.fill(c, alpha, true);
    p.stroke(outlineOf(c), 0.6, alpha);
  } else {
    p.fill(c, alpha);
  }
}

void isoBox(Painter& p, double i0, double j0, double i1, double j1, double z0, double z1, Color c, bool top) {
  isoFace(p, {{i0, j0, z0}, {i1, j0, z0}, {i1, j0, z1}, {i0, j0, z1}}, leftFace(c));
  isoFace(p, {{i1, j0, z0}, {i1, j1, z0}, {i1, j1, z1}, {i1, j0, z1}}, rightFace(c));
  if (top) isoFace(p, {{i0, j0, z1}, {i1, j0, z1}, {i1, j1, z1}, {i0, j1, z1}}, topFace(c));
}

void isoShadow(Painter& p, double i0, double j0, double i1, double j1, double alpha) {
  Point c = bp((i0 + i1) / 2 + 0.12, (j0 + j1) / 2 - 0.05);
  double w = ((i1 - i0) + (j1 - j0)) * 24 * 0.55, h = ((i1 - i0) + (j1 - j0)) * 12 * 0.5;
  softShadow(p, c.x + 2, c.y + 1, w, h, alpha);
}

void footprintPath(Painter& p, int rows, int cols, double grow) {
  Point l = bp(0, 0), t = bp(0, cols), r = bp(rows, cols), b = bp(rows, 0);
  p.newPath();
  p.polygon({{l.x - 2 * grow, l.y}, {t.x, t.y - grow}, {r.x + 2 * grow, r.y}, {b.x, b.y + grow}});
}

void wallRect(Painter& p, const Wall& w, double s0, double s1, double z0, double z1, Color c, double alpha,
              bool outline) {
  p.newPath();
  p.polygon({w.at(s0, z0), w.at(s1, z0), w.at(s1, z1), w.at(s0, z1)});
  if (outline) {
    p.fill(c, alpha, true);
    p.stroke(outlineOf(c), 0.6, alpha);
  } else {
    p.fill(c, alpha);
  }
}

void wallWindow(Painter& p, const Wall& w, double s0, double s1, double z0, double z1, Color frame, Color glass) {
  const double fs = 0.05, fz = 1.0;
  wallRect(p, w, s0, s1, z0, z1, frame);
  wallRect(p, w, s0 + fs, s1 - fs, z0 + fz, z1 - fz, glass);
  // A glint across the upper pane.
  p.newPath();
  Point a = w.at(s0 + fs + (s1 - s0) * 0.12, z1 - fz - 1), b = w.at(s0 + fs + (s1 - s0) * 0.42, z1 - fz - 1);
  Point c = w.at(s0 + fs + (s1 - s0) * 0.22, z0 + (z1 - z0) * 0.45), d = w.at(s0 + fs + (s1 - s0) * 0.05, z0 + (z1 - z0) * 0.45);
  p.polygon({a, b, c, d});
  p.fill(0xFFFFFF, 0.35);
  // Cross bars.
  double sm = (s0 + s1) / 2, zm = (z0 + z1) / 2;
  p.newPath();
  Point m0 = w.at(sm, z0 + fz), m1 = w.at(sm, z1 - fz), h0 = w.at(s0 + fs, zm), h1 = w.at(s1 - fs, zm);
  p.moveTo(m0.x, m0.y);
  p.lineTo(m1.x, m1.y);
  p.moveTo(h0.x, h0.y);
  p.lineTo(h1.x, h1.y);
  p.stroke(frame, 0.9);
  // The sill.
  wallRect(p, w, s0 - 0.04, s1 + 0.04, z0 - 1.2, z0, shade(frame, -0.08));
}

void wallArch(Painter& p, const Wall& w, double s0, double s1, double z0, double z1, double rise, Color fill,
              Color frame) {
  const int steps = 12;
  std::vector<Point> pts;
  pts.push_back(w.at(s0, z0));
  for (int k = 0; k <= steps; ++k) {
    double t = PI * k / steps;
    double s = (s0 + s1) / 2 - std::cos(t) * (s1 - s0) / 2;
    pts.push_back(w.at(s, z1 + std::sin(t) * rise));
  }
  pts.push_back(w.at(s1, z0));
  p.newPath();
  p.polygon(pts);
  p.fill(fill, 1, true);
  p.stroke(frame, 1.1);
}

namespace {

// The shear that lays text x along a wall (or a floor edge) and keeps its y
// upright (or along the other edge).
void textOnPlane(Painter& p, Point at, Matrix m, const std::string& text, double height, Color c, Color outline,
                 double outlineWidth) {
  TextStyle st;
  st.font = "Comic Neue";
  st.bold = true;
  st.size = height / 0.72;
  st.color = c;
  st.align = TextAlign::Center;
  st.outlineWidth = outlineWidth;
  st.outlineColor = outline;
  TextSize sz = p.measureText(text, st);
  p.save();
  p.translate(at.x, at.y);
  p.transform(m);
  p.text(text, 0, -sz.height / 2, st);
  p.restore();
}

}  // namespace

void wallText(Painter& p, const Wall& w, double s, double z, const std::string& text, double height, Color c,
              Color outline, double outlineWidth) {
  Point d = {24 * (w.di + w.dj), 12 * (w.di - w.dj)};
  textOnPlane(p, w.at(s, z), {1, d.y / d.x, 0, 1, 0, 0}, text, height, c, outline, outlineWidth);
}

void floorText(Painter& p, double i, double j, double z, const std::string& text, double height, Color c) {
  // x along +j (24, -12), y along +i (24, 12), both per 24 units of x.
  textOnPlane(p, bp(i, j, z), {1, -0.5, 1, 0.5, 0, 0}, text, height, c, 0, 0);
}

void backWalls(Painter& p, const Shell& s, const std::function<void(const Wall&, double, bool)>& decorate) {
  const double R = s.rows, C = s.cols, t = s.thick, h = s.height;
  auto skirt = [&](const Wall& w, double len) {
    if (s.skirting) wallRect(p, w, 0, len, 0, 2.2, s.skirting, 1, false);
  };
  // Upper-right wall: inner face toward -j, its end cap at i = R.
  isoFace(p, {{0, C - t, 0}, {R, C - t, 0}, {R, C - t, h}, {0, C - t, h}}, leftFace(s.wall));
  isoFace(p, {{R, C - t, 0}, {R, C, 0}, {R, C, h}, {R, C - t, h}}, rightFace(s.wall));
  Wall right = Wall::alongI(C - t);
  skirt(right, R);
  if (decorate) decorate(right, R, false);
  isoFace(p, {{0, C - t, h}, {R, C - t, h}, {R, C, h}, {0, C, h}}, topFace(s.coping));
  // Upper-left wall: inner face toward +i, its end cap at j = 0.
  isoFace(p, {{t, 0, 0}, {t, C - t, 0}, {t, C - t, h}, {t, 0, h}}, rightFace(s.wall));
  isoFace(p, {{0, 0, 0}, {t, 0, 0}, {t, 0, h}, {0, 0, h}}, leftFace(s.wall));
  Wall left = Wall::alongJ(t);
  skirt(left, C - t);
  if (decorate) decorate(left, C - t, true);
  isoFace(p, {{0, 0, h}, {t, 0, h}, {t, C - t, h}, {0, C - t, h}}, topFace(s.coping));
}

void frontRail(Painter& p, int rows, int cols, double height, Color c, std::initializer_list<Gap> rightGaps,
               std::initializer_list<Gap> leftGaps, double postEvery) {
  const double R = rows, C = cols, w = 0.07, q = 0.07;
  // A point a along an edge: the lower-left edge (j = 0) runs along +i, the
  // lower-right edge (i = R) along -j; both run far to near.
  auto post = [&](bool leftEdge, double a) {
    double i = leftEdge ? a : R, j = leftEdge ? 0 : C - a;
    isoBox(p, std::clamp(i - q, 0.0, R - 2 * q), std::clamp(j - q, 0.0, C - 2 * q), std::clamp(i + q, 2 * q, R),
           std::clamp(j + q, 2 * q, C), 0, height + 1, shade(c, -0.05));
  };
  auto run = [&](bool leftEdge) {
    const double len = leftEdge ? R : C;
    const std::initializer_list<Gap>& gaps = leftEdge ? leftGaps : rightGaps;
    // Rails, cut by the gaps.
    std::vector<std::pair<double, double>> pieces{{0, len}};
    for (const Gap& g : gaps) {
      std::vector<std::pair<double, double>> next;
      for (auto [x0, x1] : pieces) {
        if (g.to <= x0 || g.from >= x1) {
          next.push_back({x0, x1});
          continue;
        }
        if (g.from > x0) next.push_back({x0, g.from});
        if (g.to < x1) next.push_back({g.to, x1});
      }
      pieces = next;
    }
    for (auto [x0, x1] : pieces)
      for (double z : {height * 0.45, height - 1.1}) {
        if (leftEdge)
          isoBox(p, x0, 0, x1, w, z, z + 1.1, c);
        else
          isoBox(p, R - w, C - x1, R, C - x0, z, z + 1.1, c);
      }
    // Posts: evenly spaced where the rail runs, and at the gap ends.
    std::vector<double> at;
    int n = std::max(1, static_cast<int>(std::lround(len / postEvery)));
    for (int k = 1; k <= n; ++k) at.push_back(len * k / n);
    for (const Gap& g : gaps)
      for (double a : {g.from, g.to})
        if (a > 1e-6 && a < len - 1e-6) at.push_back(a);
    std::sort(at.begin(), at.end());
    for (double a : at) {
      bool inside = std::any_of(gaps.begin(), gaps.end(), [&](const Gap& g) { return a > g.from + 1e-6 && a < g.to - 1e-6; });
      if (!inside) post(leftEdge, a);
    }
  };
  run(true);
  run(false);
}

void pottedPlant(Painter& p, double i, double j, double size, Color pot) {
  Point b = bp(i, j);
  softShadow(p, b.x + 2, b.y + 1, 5 * size, 2.4 * size, 0.25);
  // The pot.
  p.newPath();
  p.moveTo(b.x - 3.2 * size, b.y - 5 * size);
  p.lineTo(b.x + 3.2 * size, b.y - 5 * size);
  p.lineTo(b.x + 2.4 * size, b.y);
  p.lineTo(b.x - 2.4 * size, b.y);
  p.closePath();
  p.fillLinear({b.x - 3 * size, 0}, {b.x + 3 * size, 0}, {{0, shade(pot, 0.1)}, {1, shade(pot, -0.2)}}, true);
  p.stroke(outlineOf(pot), 0.6);
  p.newPath();
  p.ellipse(b.x, b.y - 5 * size, 3.2 * size, 1.2 * size);
  p.fill(shade(SOIL, -0.1));
  // Leaves fanning out.
  for (int k = 0; k < 7; ++k) {
    double a = (-150 + k * 20) * PI / 180;
    Point tip{b.x + std::cos(a) * 8 * size, b.y - 5 * size + std::sin(a) * 10 * size};
    leafPath(p, {b.x, b.y - 5 * size}, tip, 2.6 * size, k % 2 ? 0.15 : -0.15);
    Color c = k % 2 ? PALM_LEAF : shade(PALM_LEAF, 0.18);
    p.fill(c, 1, true);
    p.stroke(outlineOf(PALM_LEAF), 0.5);
  }
}

void rug(Painter& p, double i0, double j0, double i1, double j1, Color c, Color border, double z) {
  isoPatch(p, i0, j0, i1, j1, border, z);
  const double m = 0.08;
  isoPatch(p, i0 + m, j0 + m, i1 - m, j1 - m, c, z, 1, false);
  isoPath(p, {{i0 + 2 * m, j0 + 2 * m, z}, {i1 - 2 * m, j0 + 2 * m, z}, {i1 - 2 * m, j1 - 2 * m, z}, {i0 + 2 * m, j1 - 2 * m, z}});
  p.stroke(border, 0.6, 0.8);
}

void wallLamp(Painter& p, const Wall& w, double s, double z, Color shadeColor) {
  Point a = w.at(s, z);
  p.newPath();
  p.circle(a.x, a.y, 4.5);
  p.fillRadial(a, 4.5, {{0, shadeColor, 0.45}, {1, shadeColor, 0}});
  p.newPath();
  p.moveTo(a.x - 1.6, a.y + 1.5);
  p.lineTo(a.x + 1.6, a.y + 1.5);
  p.lineTo(a.x + 1, a.y - 1.8);
  p.lineTo(a.x - 1, a.y - 1.8);
  p.closePath();
  p.fill(shadeColor, 1, true);
  p.stroke(outlineOf(shadeColor), 0.5);
}

}  // namespace pq::art

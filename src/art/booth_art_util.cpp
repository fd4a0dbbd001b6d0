/*
 * Paints walls, roofs, floors, furniture and lettering by projecting (i, j, z) points to the
 * screen with bp and handing the outlines to the Painter. Faces, patches and boxes are built on
 * isoPath, wall pieces on the points a Wall gives for a distance along it and a height, and
 * furniture mostly on stacked boxes. There is no depth sorting: what is painted later covers what
 * came before, so larger pieces are put together from far to near, where near means larger i and
 * smaller j. Random variation comes from a seed the caller passes, so the same arguments repeat
 * the same picture.
 */
#include "art/booth_art_util.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace pq::art {

// Replaces the Painter's current path and paints nothing, so the caller has to fill, stroke or
// clip it next. Two points are enough for a line, as the roof's ridge and the counter's plinth use
// it.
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

// Paints just the sides toward the viewer, j = j0 and i = i1, then the top. The bounds must be
// given in rising order: swapped ones would put these faces on the hidden sides.
void isoBox(Painter& p, double i0, double j0, double i1, double j1, double z0, double z1, Color c, bool top) {
  isoFace(p, {{i0, j0, z0}, {i1, j0, z0}, {i1, j0, z1}, {i0, j0, z1}}, leftFace(c));
  isoFace(p, {{i1, j0, z0}, {i1, j1, z0}, {i1, j1, z1}, {i1, j0, z1}}, rightFace(c));
  if (top) isoFace(p, {{i0, j0, z1}, {i1, j0, z1}, {i1, j1, z1}, {i0, j1, z1}}, topFace(c));
}

// The centre moves 0.12 along i and back 0.05 along j, toward the viewer, before the small screen
// offset. The size depends on the sum of the sides: 1 by 0.5 and 0.75 by 0.75 both give 19.8 by 9.
void isoShadow(Painter& p, double i0, double j0, double i1, double j1, double alpha) {
  Point c = bp((i0 + i1) / 2 + 0.12, (j0 + j1) / 2 - 0.05);
  double w = ((i1 - i0) + (j1 - j0)) * 24 * 0.55, h = ((i1 - i0) + (j1 - j0)) * 12 * 0.5;
  softShadow(p, c.x + 2, c.y + 1, w, h, alpha);
}

// grow is in screen units and counts double sideways, matching the 2:1 slope of the edges, so the
// enlarged outline stays parallel to the footprint. The corners go round as left, top, right,
// bottom.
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
  // The glass is laid over a full frame, leaving a border of 0.05 cells and 1 unit. A window has
  // to be wider than 0.1 cells and taller than 2 units, or the inset turns inside out.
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
  // Traces a half ellipse from s0 to s1 standing on z1, so the arch's full height is z1 + rise.
  // Step 0 gives (s0, z1), step 6 the middle at z1 + rise, step 12 (s1, z1).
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

// Just the centre comes from the wall; the face is drawn upright on the screen without the wall's
// slant, and the hands are fixed.
void wallClock(Painter& p, const Wall& w, double s, double z, double r, Color rim) {
  Point c = w.at(s, z);
  p.newPath();
  p.ellipse(c.x, c.y, r, r * 1.08);
  p.fill(rim, 1, true);
  p.stroke(outlineOf(rim), 0.5);
  p.newPath();
  p.ellipse(c.x, c.y, r * 0.78, r * 0.84);
  p.fill(WHITE);
  p.newPath();
  p.moveTo(c.x, c.y);
  p.lineTo(c.x, c.y - r * 0.62);
  p.moveTo(c.x, c.y);
  p.lineTo(c.x + r * 0.45, c.y + r * 0.16);
  p.stroke(0x2A2E36, 0.6);
}

void pennant(Painter& p, Point t, double length, double height, Color c) {
  const double l = length, h = height;
  p.newPath();
  p.moveTo(t.x, t.y);
  // t is the upper corner at the pole and the cloth flies to the right. It narrows from the full
  // height to 0.55 of it at the free end.
  p.curveTo(t.x + l * 0.38, t.y - h * 0.2, t.x + l * 0.62, t.y + h * 0.3, t.x + l, t.y + h * 0.15);
  p.lineTo(t.x + l * 0.95, t.y + h * 0.7);
  p.curveTo(t.x + l * 0.62, t.y + h * 0.85, t.x + l * 0.38, t.y + h * 0.45, t.x, t.y + h);
  p.closePath();
  p.fill(c, 1, true);
  p.stroke(outlineOf(c), 0.5);
}

namespace {

// The shear that lays text x along a wall (or a floor edge) and keeps its y
// upright (or along the other edge).
void textOnPlane(Painter& p, Point at, Matrix m, const std::string& text, double height, Color c, Color outline,
                 double outlineWidth) {
  TextStyle st;
  st.font = "Comic Neue";
  st.bold = true;
  // The font size is larger than the height asked for: 3.6 gives a size of 5.
  st.size = height / 0.72;
  st.color = c;
  st.align = TextAlign::Center;
  st.outlineWidth = outlineWidth;
  st.outlineColor = outline;
  TextSize sz = p.measureText(text, st);
  p.save();
  // Moving to the anchor before applying the matrix makes the slant turn about that point; the
  // other way round the anchor itself would shift. save and restore keep both from reaching later
  // drawing.
  p.translate(at.x, at.y);
  p.transform(m);
  p.text(text, 0, -sz.height / 2, st);
  p.restore();
}

}  // namespace

void wallText(Painter& p, const Wall& w, double s, double z, const std::string& text, double height, Color c,
              Color outline, double outlineWidth) {
  // One cell along the wall, in screen units: along j it is (24, -12), a slope of -0.5, and along
  // i (24, 12), a slope of 0.5. The matrix adds slope * x to y. A direction with di + dj = 0 would
  // divide by zero.
  Point d = {24 * (w.di + w.dj), 12 * (w.di - w.dj)};
  textOnPlane(p, w.at(s, z), {1, d.y / d.x, 0, 1, 0, 0}, text, height, c, outline, outlineWidth);
}

// The matrix sends text x to (1, -0.5) and text y to (1, 0.5), so (10, 0) lands at (10, -5) and
// the lettering reads along +j. It gets no outline.
void floorText(Painter& p, double i, double j, double z, const std::string& text, double height, Color c) {
  // x along +j (24, -12), y along +i (24, 12), both per 24 units of x.
  textOnPlane(p, bp(i, j, z), {1, -0.5, 1, 0.5, 0, 0}, text, height, c, 0, 0);
}

void backWalls(Painter& p, const Shell& s, const std::function<void(const Wall&, double, bool)>& decorate) {
  const double R = s.rows, C = s.cols, t = s.thick, h = s.height;
  // A skirting colour of 0 means none is painted.
  auto skirt = [&](const Wall& w, double len) {
    if (s.skirting) wallRect(p, w, 0, len, 0, 2.2, s.skirting, 1, false);
  };
  // Soft shade on the floor at the walls' feet: deeper under the upper-left
  // wall, which stands against the light.
  auto shadeStrip = [&](P3 a, P3 b, P3 c, P3 d, double alpha) {
    isoPath(p, {a, b, c, d});
    // The gradient runs from a to d, so a and b have to lie at the wall's foot and c and d out on
    // the floor, where the shade fades to nothing.
    p.fillLinear(bp(a), bp(d), {{0, SHADOW, alpha}, {1, SHADOW, 0}});
  };
  shadeStrip({t, 0, 0}, {t, C - t, 0}, {t + 0.4, C - t, 0}, {t + 0.4, 0, 0}, 0.2);
  shadeStrip({0, C - t, 0}, {R, C - t, 0}, {R, C - t - 0.25, 0}, {0, C - t - 0.25, 0}, 0.1);
  // Upper-right wall: inner face toward -j, its end cap at i = R.
  isoFace(p, {{0, C - t, 0}, {R, C - t, 0}, {R, C - t, h}, {0, C - t, h}}, leftFace(s.wall));
  isoFace(p, {{R, C - t, 0}, {R, C, 0}, {R, C, h}, {R, C - t, h}}, rightFace(s.wall));
  Wall right = Wall::alongI(C - t);
  skirt(right, R);
  // Runs after the inside face and before the coping, which therefore covers decoration reaching
  // above the wall. This wall's first t cells are hidden by the upper-left wall painted later, so
  // decoration at s below t is lost. The flag is true for the upper-left wall.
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

// Gaps are distances from the edge's far end: i itself on the left edge, but C - j on the right
// one. Both edges end at the near corner (R, 0), where each puts a post.
void frontRail(Painter& p, int rows, int cols, double height, Color c, std::initializer_list<Gap> rightGaps,
               std::initializer_list<Gap> leftGaps, double postEvery) {
  const double R = rows, C = cols, w = 0.06, q = 0.04;
  // A point a along an edge: the lower-left edge (j = 0) runs along +i, the
  // lower-right edge (i = R) along -j; both run far to near.
  auto post = [&](bool leftEdge, double a) {
    double i = leftEdge ? a : R, j = leftEdge ? 0 : C - a;
    // Clamping shifts a post at an edge or corner inward without thinning it: with R = 2 and i =
    // 2, the range 1.96 to 2.04 becomes 1.92 to 2, still 0.08 wide.
    isoBox(p, std::clamp(i - q, 0.0, R - 2 * q), std::clamp(j - q, 0.0, C - 2 * q), std::clamp(i + q, 2 * q, R),
           std::clamp(j + q, 2 * q, C), 0, height + 0.6, shade(c, -0.05));
  };
  auto run = [&](bool leftEdge) {
    const double len = leftEdge ? R : C;
    const std::initializer_list<Gap>& gaps = leftEdge ? leftGaps : rightGaps;
    // Rails, cut by the gaps.
    std::vector<std::pair<double, double>> pieces{{0, len}};
    // Each gap is cut from the pieces left by the gaps before it, so their order is free and they
    // may overlap. A length of 2 with a gap from 0.7 to 1.3 leaves 0 to 0.7 and 1.3 to 2. A gap
    // from 0 to 0 changes nothing.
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
      for (auto [z0, z1] : {std::pair{height * 0.4, height * 0.4 + 0.9}, std::pair{height - 1.4, height}}) {
        // A height of 5 gives bars at 2 to 2.9 and 3.6 to 5. On the right edge x1 goes first
        // because j falls as the distance grows, and isoBox needs rising bounds.
        if (leftEdge)
          isoBox(p, x0, 0, x1, w, z0, z1, c);
        else
          isoBox(p, R - w, C - x1, R, C - x0, z0, z1, c);
      }
    // Posts: evenly spaced where the rail runs, and at the gap ends.
    std::vector<double> at;
    // Rounding fits whole intervals to the edge: 2 cells at 0.7 make 3, with posts at 0.67, 1.33
    // and 2. There is at least one interval, and postEvery has to be above zero.
    int n = std::max(1, static_cast<int>(std::lround(len / postEvery)));
    for (int k = 1; k <= n; ++k) at.push_back(len * k / n);
    for (const Gap& g : gaps)
      for (double a : {g.from, g.to})
        if (a > 1e-6 && a < len - 1e-6) at.push_back(a);
    std::sort(at.begin(), at.end());
    for (double a : at) {
      // Drops the evenly spaced posts that fall within an opening. The small tolerance keeps those
      // standing exactly at a gap's ends, which were added on purpose.
      bool inside = std::any_of(gaps.begin(), gaps.end(), [&](const Gap& g) { return a > g.from + 1e-6 && a < g.to - 1e-6; });
      if (!inside) post(leftEdge, a);
    }
  };
  run(true);
  run(false);
}

void gableRoof(Painter& p, double i0, double j0, double i1, double j1, double z, double rise, Color roof, Color wall,
               double o, bool ridgeAlongI) {
  // Both branches paint the far slope, then the one gable that faces the viewer, then the near
  // slope, whose overhang o covers the gable's upper edge. The ridge is left as the current path
  // for the stroke at the end.
  if (ridgeAlongI) {
    double jm = (j0 + j1) / 2;
    P3 r0{i0 - o, jm, z + rise}, r1{i1 + o, jm, z + rise};
    isoFace(p, {{i0 - o, j1 + o, z}, {i1 + o, j1 + o, z}, r1, r0}, shade(roof, -0.1));
    isoFace(p, {{i1, j0, z}, {i1, j1, z}, {i1, jm, z + rise}}, rightFace(wall));
    isoFace(p, {{i0 - o, j0 - o, z}, {i1 + o, j0 - o, z}, r1, r0}, shade(roof, 0.05));
    isoPath(p, {r0, r1});
  } else {
    double im = (i0 + i1) / 2;
    P3 r0{im, j0 - o, z + rise}, r1{im, j1 + o, z + rise};
    isoFace(p, {{i0 - o, j0 - o, z}, {i0 - o, j1 + o, z}, r1, r0}, shade(roof, 0.12));
    isoFace(p, {{i0, j0, z}, {i1, j0, z}, {im, j0, z + rise}}, leftFace(wall));
    isoFace(p, {{i1 + o, j0 - o, z}, {i1 + o, j1 + o, z}, r1, r0}, rightFace(roof));
    isoPath(p, {r0, r1});
  }
  p.stroke(highlightOf(roof), 0.8);
}

// The floor's surface stays at z = 0 and the kerb hangs below it, down to -depth. The top is grown
// by 0.25 to cover the seam along the kerb.
void floorSlab(Painter& p, int rows, int cols, Color top, Color kerb, double depth) {
  const double R = rows, C = cols;
  // The kerb under the front edges, then the top.
  isoFace(p, {{0, 0, 0}, {R, 0, 0}, {R, 0, -depth}, {0, 0, -depth}}, kerb);
  isoFace(p, {{R, 0, 0}, {R, C, 0}, {R, C, -depth}, {R, 0, -depth}}, shade(kerb, -0.18));
  footprintPath(p, rows, cols, 0.25);
  p.fill(top);
}

// The clip stays in force after the return: the caller has to save before this call and restore
// once the floor is painted.
void clipFootprint(Painter& p, int rows, int cols, double grow) {
  footprintPath(p, rows, cols, grow);
  p.clipPath();
}

void planks(Painter& p, int rows, int cols, int perCell, Color c, uint32_t seed) {
  DetailRng r(seed);
  const int n = rows * perCell;
  for (int k = 0; k < n; ++k) {
    double i0 = double(k) / perCell, i1 = double(k + 1) / perCell;
    // A random start before the edge staggers the joints from row to row. Boards also run past the
    // far end, since nothing is trimmed here, so the caller needs a clip. With a start of -0.6 and
    // a length of 1.2 the first joint falls at 0.6.
    double j = -r.unit() * 1.2;
    while (j < cols) {
      double len = r.range(0.9, 1.6);
      isoPath(p, {{i0, j, 0}, {i1, j, 0}, {i1, j + len, 0}, {i0, j + len, 0}});
      p.fill(shade(c, r.range(-0.07, 0.06)), 1, true);
      p.stroke(detailOf(c), 0.45);
      // Grain.
      Point a = bp((i0 + i1) / 2, j + len * 0.2), b = bp((i0 + i1) / 2 + 0.02, j + len * 0.7);
      p.newPath();
      p.moveTo(a.x, a.y);
      p.lineTo(b.x, b.y);
      p.stroke(shade(c, -0.12), 0.35, 0.6);
      j += len;
    }
  }
}

void floorTiles(Painter& p, int rows, int cols, int perCell, Color a, Color b, Color grout, double groutWidth) {
  const double s = 1.0 / perCell;
  for (int i = 0; i < rows * perCell; ++i)
    for (int j = 0; j < cols * perCell; ++j) {
      isoPath(p, {{i * s, j * s, 0}, {(i + 1) * s, j * s, 0}, {(i + 1) * s, (j + 1) * s, 0}, {i * s, (j + 1) * s, 0}});
      // The parity runs on across cell borders, so the checker has no seams; equal colours leave
      // just the grout pattern.
      p.fill((i + j) % 2 ? b : a, 1, true);
      p.stroke(grout, groutWidth);
    }
}

void floorBorder(Painter& p, int rows, int cols, double inset, double width, Color c, double alpha) {
  const double R = rows, C = cols, a = inset, b = inset + width;
  p.newPath();
  // The outer and inner outlines run in opposite directions, so the inside stays open under a
  // nonzero winding fill. An inset of 0.1 and a width of 0.15 give a band from 0.1 to 0.25. The
  // width has to be above zero, or both loops would run the same way.
  for (double m : {a, b}) {
    Point q[4] = {bp(m, m), bp(m, C - m), bp(R - m, C - m), bp(R - m, m)};
    if (m == a) {
      p.moveTo(q[0].x, q[0].y);
      for (int k = 1; k < 4; ++k) p.lineTo(q[k].x, q[k].y);
    } else {
      p.moveTo(q[0].x, q[0].y);
      for (int k = 3; k >= 1; --k) p.lineTo(q[k].x, q[k].y);
    }
    p.closePath();
  }
  p.fill(c, alpha);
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
    // Seven leaves spread from -150 to -30 degrees; negative angles point up because screen y
    // grows downward. Leaf 3 stands upright.
    double a = (-150 + k * 20) * PI / 180;
    Point tip{b.x + std::cos(a) * 8 * size, b.y - 5 * size + std::sin(a) * 10 * size};
    leafPath(p, {b.x, b.y - 5 * size}, tip, 2.6 * size, k % 2 ? 0.15 : -0.15);
    Color c = k % 2 ? PALM_LEAF : shade(PALM_LEAF, 0.18);
    p.fill(c, 1, true);
    p.stroke(outlineOf(PALM_LEAF), 0.5);
  }
}

void rug(Painter& p, double i0, double j0, double i1, double j1, Color c, Color border, double z) {
  // Three nested shapes, each 0.08 cells further in. The innermost line needs sides longer than
  // 0.32 cells.
  isoPatch(p, i0, j0, i1, j1, border, z);
  const double m = 0.08;
  isoPatch(p, i0 + m, j0 + m, i1 - m, j1 - m, c, z, 1, false);
  isoPath(p, {{i0 + 2 * m, j0 + 2 * m, z}, {i1 - 2 * m, j0 + 2 * m, z}, {i1 - 2 * m, j1 - 2 * m, z}, {i0 + 2 * m, j1 - 2 * m, z}});
  p.stroke(border, 0.6, 0.8);
}

void wallLamp(Painter& p, const Wall& w, double s, double z, Color shadeColor) {
  Point a = w.at(s, z);
  // The halo goes first, so the shade stays crisp on top of it. Both are drawn upright on the
  // screen; the wall gives just the point.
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

void counter(Painter& p, double i0, double j0, double i1, double j1, double h, Color body, Color top) {
  isoShadow(p, i0, j0, i1, j1, 0.2);
  // The body stops 1.4 below h, where the slab painted last takes over, so h is the finished
  // worktop height. A counter of 9 has a body of 7.6.
  isoBox(p, i0, j0, i1, j1, 0, h - 1.4, body);
  // A recessed plinth line and panels on the two faces toward the viewer.
  isoPath(p, {{i0, j0 - 0.005, 1.6}, {i1, j0 - 0.005, 1.6}});
  p.stroke(detailOf(body), 0.5);
  isoPath(p, {{i1 + 0.005, j0, 1.6}, {i1 + 0.005, j1, 1.6}});
  p.stroke(outlineOf(body), 0.5);
  isoBox(p, i0 - 0.03, j0 - 0.03, i1 + 0.03, j1 + 0.03, h - 1.4, h, top);
}

void sofa(Painter& p, double i0, double j0, double i1, double j1, Color c, Against back, Color cushion) {
  const double t = 0.12, seat = 4.5, top = 9, arm = 6.5;
  // A cushion colour of 0 asks for a lighter shade of the sofa's own.
  if (!cushion) cushion = shade(c, 0.12);
  isoShadow(p, i0, j0, i1, j1, 0.22);
  if (back == Against::J1) {
    isoBox(p, i0, j1 - t, i1, j1, 0, top, c);
    isoBox(p, i0, j0, i0 + t, j1 - t, 0, arm, shade(c, -0.05));
    isoBox(p, i0 + t, j0, i1 - t, j1 - t, 0, seat, c);
    // About one cushion per 0.4 cells between the arms, and at least one: a sofa 1.2 long has 0.96
    // free, which rounds to 2 cushions of 0.48, less 0.02 at both ends.
    int n = std::max(1, static_cast<int>(std::lround((i1 - i0 - 2 * t) / 0.4)));
    for (int k = 0; k < n; ++k) {
      double a = i0 + t + (i1 - i0 - 2 * t) * k / n + 0.02, b = i0 + t + (i1 - i0 - 2 * t) * (k + 1) / n - 0.02;
      isoBox(p, a, j0 + 0.02, b, j1 - t - 0.02, seat, seat + 1.2, cushion);
    }
    isoBox(p, i1 - t, j0, i1, j1, 0, arm, shade(c, -0.05));
  } else {
    isoBox(p, i0, j0, i0 + t, j1, 0, top, c);
    isoBox(p, i0 + t, j1 - t, i1, j1, 0, arm, shade(c, -0.05));
    isoBox(p, i0 + t, j0 + t, i1, j1 - t, 0, seat, c);
    int n = std::max(1, static_cast<int>(std::lround((j1 - j0 - 2 * t) / 0.4)));
    // Counts down because larger j lies farther away, so nearer cushions cover those behind. The
    // arm at j0 follows last for the same reason.
    for (int k = n - 1; k >= 0; --k) {
      double a = j0 + t + (j1 - j0 - 2 * t) * k / n + 0.02, b = j0 + t + (j1 - j0 - 2 * t) * (k + 1) / n - 0.02;
      isoBox(p, i0 + t + 0.02, a, i1 - 0.02, b, seat, seat + 1.2, cushion);
    }
    isoBox(p, i0 + t, j0, i1, j0 + t, 0, arm, shade(c, -0.05));
  }
}

void bed(Painter& p, double i0, double j0, double i1, double j1, Color frame, Color sheet, Color throwColor,
         Against head, bool twoPillows) {
  const double hb = 0.08, base = 4, mat = 7.5;
  isoShadow(p, i0, j0, i1, j1, 0.22);
  auto pillow = [&](double a0, double b0, double a1, double b1) {
    isoBox(p, a0, b0, a1, b1, mat, mat + 2, WHITE);
  };
  if (head == Against::I0) {
    isoBox(p, i0, j0, i0 + hb, j1, 0, 15, frame);
    isoBox(p, i0 + hb, j0, i1, j1, 0, base, frame);
    isoBox(p, i0 + hb, j0 + 0.03, i1 - 0.02, j1 - 0.03, base, mat, sheet);
    double w = j1 - j0;
    if (twoPillows) {
      pillow(i0 + hb + 0.05, j1 - w / 2 + 0.03, i0 + hb + 0.28, j1 - 0.07);
      pillow(i0 + hb + 0.05, j0 + 0.07, i0 + hb + 0.28, j0 + w / 2 - 0.03);
    } else {
      pillow(i0 + hb + 0.05, j0 + w * 0.2, i0 + hb + 0.28, j1 - w * 0.2);
    }
    // The throw covers the 28 % next to the foot: on a bed from 0 to 2 it starts at 1.44. It
    // begins below the mattress top and ends above it, so it seems to wrap the sides.
    double f = i1 - (i1 - i0) * 0.28;
    isoBox(p, f, j0 + 0.02, i1 - 0.01, j1 - 0.02, mat - 0.6, mat + 0.5, throwColor);
    isoBox(p, i1 - 0.04, j0, i1, j1, 0, base + 2.5, shade(frame, -0.05));
  } else {
    isoBox(p, i0, j1 - hb, i1, j1, 0, 15, frame);
    isoBox(p, i0, j0, i1, j1 - hb, 0, base, frame);
    isoBox(p, i0 + 0.03, j0 + 0.02, i1 - 0.03, j1 - hb, base, mat, sheet);
    double w = i1 - i0;
    if (twoPillows) {
      pillow(i0 + 0.07, j1 - hb - 0.28, i0 + w / 2 - 0.03, j1 - hb - 0.05);
      pillow(i0 + w / 2 + 0.03, j1 - hb - 0.28, i1 - 0.07, j1 - hb - 0.05);
    } else {
      pillow(i0 + w * 0.2, j1 - hb - 0.28, i1 - w * 0.2, j1 - hb - 0.05);
    }
    double f = j0 + (j1 - j0) * 0.28;
    isoBox(p, i0 + 0.02, j0 + 0.01, i1 - 0.02, f, mat - 0.6, mat + 0.5, throwColor);
    isoBox(p, i0, j0, i1, j0 + 0.04, 0, base + 2.5, shade(frame, -0.05));
  }
}

void roundTable(Painter& p, double i, double j, double r, double h, Color top, Color leg) {
  Point g = bp(i, j), t = bp(i, j, h);
  softShadow(p, g.x + 2, g.y + 1, r * 30, r * 15, 0.22);
  p.newPath();
  p.ellipse(g.x, g.y, r * 12, r * 6);
  p.fill(shade(leg, -0.1), 0.9);
  p.newPath();
  // The leg hangs h units down from the table top's centre to reach the foot, which relies on one
  // unit of z being one screen unit.
  p.rect(t.x - 0.8, t.y, 1.6, h);
  p.fill(leg);
  p.newPath();
  // A darker copy 1 unit lower shows as the table's edge. The factors 34 and 17 are those of a
  // flat circle of r cells.
  p.ellipse(t.x, t.y + 1, r * 34, r * 17);
  p.fill(shade(top, -0.25));
  p.newPath();
  p.ellipse(t.x, t.y, r * 34, r * 17);
  p.fill(topFace(top), 1, true);
  p.stroke(outlineOf(top), 0.6);
}

void shelf(Painter& p, double i0, double j0, double i1, double j1, double h, Color frame, int levels, uint32_t seed,
           bool goodsOnI1, bool goodsOnJ0, const std::vector<Color>* goods) {
  static const std::vector<Color> mix = {FLOWER_RED, FLOWER_YELLOW, 0x4FA3E0, GOOD,
                                         FLOWER_ORANGE, FLOWER_PINK, 0x8E6BD0, WHITE};
  // A null or empty goods list falls back to the built-in mix, so the random pick below has at
  // least one colour to choose from.
  const std::vector<Color>& palette = goods && !goods->empty() ? *goods : mix;
  isoShadow(p, i0, j0, i1, j1, 0.2);
  isoBox(p, i0, j0, i1, j1, 0, h, frame);
  DetailRng r(seed);
  auto row = [&](const Wall& w, double len, double z0, double z1) {
    double s = 0.03;
    // Goods go in from the left until the next one would not fit, which leaves a bare stretch at
    // the end. They fill 55 to 100 % of the clear height.
    while (s < len - 0.06) {
      double wdt = r.range(0.07, 0.14);
      if (s + wdt > len - 0.03) break;
      Color c = palette[r.pick(static_cast<int>(palette.size()))];
      double top = z0 + (z1 - z0 - 0.8) * r.range(0.55, 1.0);
      wallRect(p, w, s, s + wdt, z0, top, c, 1, true);
      s += wdt + 0.015;
    }
  };
  for (int k = 0; k < levels; ++k) {
    // One unit is kept free at the bottom and top and the rest is split evenly: a height of 20
    // with 3 levels gives 1 to 7, 7 to 13 and 13 to 19. The dark recess ends 0.6 lower, leaving a
    // board in the frame's colour.
    double z0 = 1 + (h - 2) * k / levels, z1 = 1 + (h - 2) * (k + 1) / levels;
    // Both faces draw from the same random sequence, so turning one off also changes the goods on
    // the other.
    if (goodsOnJ0) {
      Wall w = {{i0, j0 - 0.01, 0}, 1, 0};
      wallRect(p, w, 0.02, i1 - i0 - 0.02, z0, z1 - 0.6, shade(frame, -0.35), 1, false);
      row(w, i1 - i0, z0, z1);
    }
    if (goodsOnI1) {
      Wall w = {{i1 + 0.01, j0, 0}, 0, 1};
      wallRect(p, w, 0.02, j1 - j0 - 0.02, z0, z1 - 0.6, shade(frame, -0.45), 1, false);
      row(w, j1 - j0, z0, z1);
    }
  }
}

void floorLamp(Painter& p, double i, double j, double h, Color shadeColor) {
  Point g = bp(i, j), t = bp(i, j, h);
  softShadow(p, g.x + 1.5, g.y + 0.5, 3.5, 1.6, 0.25);
  p.newPath();
  p.ellipse(g.x, g.y, 2.2, 1);
  p.fill(0x5A5E66);
  p.newPath();
  p.moveTo(g.x, g.y);
  p.lineTo(t.x, t.y);
  p.stroke(0x5A5E66, 0.9);
  p.newPath();
  // The glow covers the top of the pole and the shade then covers the glow's middle. Its colour is
  // fixed, whatever shade colour is passed.
  p.circle(t.x, t.y - 2, 7);
  p.fillRadial({t.x, t.y - 2}, 7, {{0, WINDOW_GLOW, 0.5}, {1, WINDOW_GLOW, 0}});
  p.newPath();
  p.polygon({{t.x - 2, t.y - 5}, {t.x + 2, t.y - 5}, {t.x + 3.2, t.y + 0.5}, {t.x - 3.2, t.y + 0.5}});
  p.fill(shadeColor, 1, true);
  p.stroke(outlineOf(shadeColor), 0.5);
}

}  // namespace pq::art

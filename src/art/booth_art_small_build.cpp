// The construction clips: a staked, fenced plot where a plain shell rises
// floor by floor behind scaffolding, with dust; the life around the site (a
// crane or a cement mixer, cones, a worker waving a flag); the dust cloud of
// the one-cell build.
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "art/booth_art.h"
#include "art/booth_art_small_parts.h"

namespace pq::art::smallbooth {

namespace {

constexpr Color SOIL_LIGHT = 0xB08458;
constexpr Color CONCRETE = 0xD9D2C4;
constexpr Color SLAB = 0xB5AE9F;
constexpr Color POLE = 0x8A9098;
constexpr Color PLANK = 0xC8955C;
constexpr Color BARRIER = 0xF29F3D;
constexpr Color HARD_HAT = 0xFFD23F;
constexpr Color VEST = 0xF5923A;
constexpr Color SKIN = 0xF2C29A;

// A construction site by the clip number n: its footprint and the shell
// that rises on it.
struct Site {
  int rows, cols;
  int floors;
  double floorH;
  double inset() const { return rows == 1 ? 0.16 : 0.14; }
  double height() const { return floors * floorH; }
  bool big() const { return rows * cols >= 9; }
};

Site siteOf(int n) {
  switch (n) {
    case 2: return {2, 3, 2, 12};
    case 3: return {3, 4, 2, 11};
    case 4: return {1, 1, 1, 15};
    case 5: return {3, 3, 3, 12};
    case 6: return {4, 4, 2, 11};
    default: return {2, 2, 2, 12};
  }
}

double clamp01(double x) { return std::clamp(x, 0.0, 1.0); }
double easeOut(double x) { return 1 - (1 - x) * (1 - x); }
double easeInOut(double x) { return x * x * (3 - 2 * x); }

// ---- The animation ------------------------------------------------------------------

void stake(Painter& p, double u, double v, double h) {
  line3(p, {u, v, 0}, {u, v, h}, 0x8A5A30, 1.6);
  line3(p, {u, v, h - 1.2}, {u, v, h}, BAD, 1.8);
}

// The fence: barrier panels (white with orange stripes, on two feet) along
// the back edges (before the shell) or the front edges (after it), popping
// up one by one over the first frames. Painted a colour at a time.
void fence(Painter& p, const Site& s, int frame, bool front) {
  const double R = s.rows, C = s.cols, o = 0.05, h = 6;
  std::vector<std::pair<P3, P3>> panels;
  int k = 0;
  auto edge = [&](P3 a, P3 b, int n, double gapFrom, double gapTo) {
    for (int i = 0; i < n; ++i, ++k) {
      double t0 = static_cast<double>(i) / n, t1 = static_cast<double>(i + 1) / n;
      if ((t1 > gapFrom && t0 < gapTo) || frame < 3 + k / 2) continue;
      panels.push_back({{a.u + (b.u - a.u) * t0, a.v + (b.v - a.v) * t0}, {a.u + (b.u - a.u) * t1, a.v + (b.v - a.v) * t1}});
    }
  };
  const int perCell = 2;
  if (!front) {
    edge({-o, -o}, {C + o, -o}, s.cols * perCell, 2, 2);
    edge({C + o, -o}, {C + o, R + o}, s.rows * perCell, 2, 2);
  } else {
    // An opening on the front-left side for the workers.
    double g0 = s.rows == 1 ? 2 : 0.3, g1 = s.rows == 1 ? 2 : 0.3 + 1.0 / s.rows;
    edge({-o, -o}, {-o, R + o}, s.rows * perCell, g0, g1);
    edge({-o, R + o}, {C + o, R + o}, s.cols * perCell, 2, 2);
  }
  if (panels.empty()) return;
  p.newPath();
  for (const auto& [a, b] : panels) addPoly(p, {{a.u, a.v, 2}, {b.u, b.v, 2}, {b.u, b.v, h}, {a.u, a.v, h}});
  p.fill(WHITE, 1, true);
  p.stroke(outlineOf(WHITE), 0.5);
  p.newPath();
  for (const auto& [a, b] : panels)
    for (int i = 0; i < 3; ++i) {
      double k0 = (i * 2 + 0.5) / 6, k1 = (i * 2 + 1.5) / 6;
      auto lerp = [&](double t, double z) { return P3{a.u + (b.u - a.u) * t, a.v + (b.v - a.v) * t, z}; };
      addPoly(p, {lerp(k0, 2), lerp(k1 - 0.08, 2), lerp(k1, h), lerp(k0 + 0.08, h)});
    }
  p.fill(BARRIER);
  p.newPath();
  for (const auto& [a, b] : panels)
    for (const P3& f : {a, b}) addSegment(p, {f.u, f.v, 0}, {f.u, f.v, h});
  p.stroke(0x6A6E74, 1);
}

void puff(Painter& p, Point c, double age, double size, double alpha = 0.9) {
  // age 0..1: grows and fades.
  double r = size * (0.6 + 0.9 * easeOut(age)), a = alpha * (1 - age * age);
  if (a <= 0.02) return;
  for (int i = 0; i < 3; ++i) {
    double dx = (i - 1) * r * 0.7, dy = -age * size * 0.8 - (i == 1 ? r * 0.35 : 0);
    blobPath(p, c.x + dx, c.y + dy, r * (i == 1 ? 1 : 0.8), r * (i == 1 ? 0.8 : 0.65), 6, 0.16, i * 50 + age * 90);
    p.fill(0xE9E0CC, a, true);
    p.stroke(0xB8AC94, 0.5, a);
  }
}

// Dust puffs at the shell's foot: each starts at a frame and lasts 14.
void dust(Painter& p, const Site& s, int frame) {
  const int starts[] = {9, 17, 25, 34, 42, 50, 58, 66};
  const double R = s.rows, C = s.cols;
  // The one-cell site has its own looping dust cloud.
  if (s.rows == 1) return;
  for (int i = 0; i < 8; ++i) {
    int age = frame - starts[i];
    if (age < 0 || age >= 14) continue;
    double k = hash01(i, s.rows, s.cols);
    // Along the two front sides, alternating.
    P3 at3 = i % 2 ? P3{0.05, R * (0.2 + 0.6 * k), 0} : P3{C * (0.2 + 0.6 * k), R - 0.05, 0};
    puff(p, at(at3), age / 14.0, 7 + s.rows);
  }
}

void windowsOn(Painter& p, const Site& s, double u0, double v0, double u1, double v1, double upTo, bool glazed) {
  for (int f = 0; f < s.floors; ++f) {
    double z0 = f * s.floorH + 4, z1 = f * s.floorH + s.floorH - 2.5;
    if (upTo < z1 + 0.5) break;
    Color c = glazed ? PASTEL_BLUE : 0x5A6270;
    for (double v = v0 + 0.25; v + 0.25 <= v1; v += 0.5)
      face(p, {{u0 - 0.005, v, z0}, {u0 - 0.005, v + 0.22, z0}, {u0 - 0.005, v + 0.22, z1}, {u0 - 0.005, v, z1}}, c, 1, 0.5);
    for (double u = u0 + 0.25; u + 0.25 <= u1; u += 0.5)
      face(p, {{u, v1 + 0.005, z0}, {u + 0.22, v1 + 0.005, z0}, {u + 0.22, v1 + 0.005, z1}, {u, v1 + 0.005, z1}}, c, 1, 0.5);
  }
}

// Scaffolding along the two front faces, up to `top`, fading by alpha.
void scaffold(Painter& p, const Site& s, double u0, double v1, double vFrom, double uTo, double top) {
  if (top <= 1) return;
  const double o = 0.1, step = s.rows == 1 ? 0.35 : 0.5;
  std::vector<double> vs, us;
  for (double v = vFrom; v <= v1 + 1e-6; v += step) vs.push_back(std::min(v, v1));
  if (vs.back() < v1 - 0.05) vs.push_back(v1);
  for (double u = u0; u <= uTo + 1e-6; u += step) us.push_back(std::min(u, uTo));
  if (us.back() < uTo - 0.05) us.push_back(uTo);
  // Planks at each floor.
  p.newPath();
  for (double z = s.floorH; z < top - 1; z += s.floorH) {
    addPoly(p, {{u0 - o - 0.07, vFrom, z}, {u0 - o + 0.05, vFrom, z}, {u0 - o + 0.05, v1 + o, z}, {u0 - o - 0.07, v1 + o, z}});
    addPoly(p, {{u0 - o, v1 + o - 0.05, z}, {uTo, v1 + o - 0.05, z}, {uTo, v1 + o + 0.07, z}, {u0 - o, v1 + o + 0.07, z}});
  }
  p.fill(PLANK, 1, true);
  p.stroke(outlineOf(PLANK), 0.4);
  p.newPath();
  for (double v : vs) addSegment(p, {u0 - o, v, 0}, {u0 - o, v, top});
  for (double u : us) addSegment(p, {u, v1 + o, 0}, {u, v1 + o, top});
  p.stroke(POLE, 1);
  // Ledgers, and a diagonal brace in every other bay.
  p.newPath();
  for (double z = 5; z < top; z += 6) {
    addSegment(p, {u0 - o, vFrom, z}, {u0 - o, v1, z});
    addSegment(p, {u0, v1 + o, z}, {uTo, v1 + o, z});
  }
  for (size_t i = 0; i + 1 < vs.size(); i += 2) addSegment(p, {u0 - o, vs[i], 0}, {u0 - o, vs[i + 1], std::min(top, 12.0)});
  for (size_t i = 0; i + 1 < us.size(); i += 2) addSegment(p, {us[i], v1 + o, 0}, {us[i + 1], v1 + o, std::min(top, 12.0)});
  p.stroke(POLE, 0.7);
}

void buildFrame(Painter& p, const Site& s, int frame) {
  const double R = s.rows, C = s.cols, in = s.inset(), H = s.height();
  const double u0 = in, v0 = in, u1 = C - in, v1 = R - in;
  // The plot: dug soil, corner stakes with a string.
  double soil = 0.4 + 0.6 * clamp01((frame - 1) / 4.0);
  flat(p, -0.02, -0.02, C + 0.02, R + 0.02, 0, SOIL_LIGHT, soil, 0);
  for (Color c : {SOIL, ROCK}) {
    DetailRng rng(static_cast<uint32_t>(s.rows * 31 + s.cols + c));
    p.newPath();
    for (int i = 0; i < 3 * s.rows * s.cols; ++i) {
      Point q = at(rng.range(0.05, C - 0.05), rng.range(0.05, R - 0.05));
      p.ellipse(q.x, q.y, rng.range(0.8, 1.8), rng.range(0.5, 0.9));
    }
    p.fill(c, 0.7 * soil);
  }
  const P3 corners[] = {{0, 0}, {C, 0}, {C, R}, {0, R}};
  for (int i = 0; i < 4; ++i)
    if (frame >= 1 + i) stake(p, corners[i].u, corners[i].v, 7);
  if (frame >= 5) {
    p.newPath();
    std::vector<Point> ring;
    for (const P3& c : corners) ring.push_back(at(c.u, c.v, 5));
    p.polygon(ring);
    p.stroke(WHITE, 0.6, 0.9);
  }
  fence(p, s, frame, false);
  // The foundation, then the open shell rising between its corner columns.
  double base = 3 * easeOut(clamp01((frame - 10) / 7.0));
  if (base > 0.1) box(p, u0 - 0.04, v0 - 0.04, u1 + 0.04, v1 + 0.04, 0, base, SLAB);
  double rise = easeInOut(clamp01((frame - 17) / 48.0));
  double h = 3 + (H - 3) * rise;
  if (frame >= 17) {
    const double t = 0.1, col = std::min(H + 2, h + 5);
    // Inside: the last floor cast, the back corner's column (seen above
    // the walls only), the back walls' inner faces.
    double slab = std::max(3.0, std::floor((h - 1) / s.floorH) * s.floorH);
    flat(p, u0 + t, v0 + t, u1 - t, v1 - t, slab, SLAB, 1, 0.4);
    box(p, u1 - 0.05, v0 - 0.05, u1 + 0.05, v0 + 0.05, 3, col, SLAB);
    if (h > slab + 0.5) {
      face(p, {{u0 + t, v0 + t, slab}, {u1 - t, v0 + t, slab}, {u1 - t, v0 + t, h}, {u0 + t, v0 + t, h}},
           shade(CONCRETE, -0.16), 1, 0.5);
      face(p, {{u1 - t, v0 + t, slab}, {u1 - t, v1 - t, slab}, {u1 - t, v1 - t, h}, {u1 - t, v0 + t, h}},
           shade(CONCRETE, -0.04), 1, 0.5);
    }
    face(p, {{u0, v0, h}, {u1, v0, h}, {u1, v1, h}, {u1 - t, v1, h}, {u1 - t, v0 + t, h}, {u0, v0 + t, h}},
         topFace(CONCRETE), 1, 0.5);
    // The front walls with their cast floor bands and the freshest courses.
    box(p, u0, v0, u0 + t, v1, 3, h, CONCRETE);
    box(p, u0, v1 - t, u1, v1, 3, h, CONCRETE);
    for (int f = 1; f <= s.floors; ++f) {
      double z = f * s.floorH;
      if (z > h + 0.01) break;
      face(p, {{u0, v0, z - 1.6}, {u0, v1, z - 1.6}, {u0, v1, z}, {u0, v0, z}}, leftFace(SLAB), 1, 0.4);
      face(p, {{u0, v1, z - 1.6}, {u1, v1, z - 1.6}, {u1, v1, z}, {u0, v1, z}}, rightFace(SLAB), 1, 0.4);
    }
    for (double z = std::floor(h / 3) * 3; z > h - 7 && z > 3; z -= 3) {
      line3(p, {u0, v0, z}, {u0, v1, z}, shade(CONCRETE, -0.2), 0.5);
      line3(p, {u0, v1, z}, {u1, v1, z}, shade(CONCRETE, -0.25), 0.5);
    }
    windowsOn(p, s, u0, v0, u1, v1, h, frame >= 70);
    for (P3 c : {P3{u0, v0}, P3{u0, v1}, P3{u1, v1}})
      box(p, c.u - 0.05, c.v - 0.05, c.u + 0.05, c.v + 0.05, 3, col, SLAB);
    // A coral cornice on the wall tops once the shell is up.
    if (frame >= 67) {
      double k = easeOut(clamp01((frame - 67) / 6.0)), o = 0.04 * k, z1 = H + 2.2 * k;
      box(p, u0 - o, v0 - o, u1 + o, v0 + t + o, H, z1, CORAL);
      box(p, u1 - t - o, v0 - o, u1 + o, v1 + o, H, z1, CORAL);
      box(p, u0 - o, v0 - o, u0 + t + o, v1 + o, H, z1, CORAL);
      box(p, u0 - o, v1 - t - o, u1 + o, v1 + o, H, z1, CORAL);
    }
  }
  // Scaffolding climbs with the shell and comes down at the end.
  if (frame >= 19 && frame < 72) {
    double top = std::min(H + 5, h + 6);
    if (frame > 65) top *= 1 - (frame - 65) / 7.0;
    scaffold(p, s, u0, v1, v0, u1, top);
  }
  fence(p, s, frame, true);
  dust(p, s, frame);
}

// ---- The life around the site ------------------------------------------------------

void cone(Painter& p, double u, double v) {
  Point b = at(u, v);
  softShadow(p, b.x + 1.5, b.y + 0.8, 4, 1.8, 0.25);
  p.newPath();
  p.ellipse(b.x, b.y, 3.6, 1.6);
  p.fill(0x3A3E46);
  p.newPath();
  p.moveTo(b.x - 2.6, b.y - 0.5);
  p.lineTo(b.x - 0.5, b.y - 8);
  p.lineTo(b.x + 0.5, b.y - 8);
  p.lineTo(b.x + 2.6, b.y - 0.5);
  p.closePath();
  p.fillLinear({b.x - 2.6, 0}, {b.x + 2.6, 0}, {{0, 0xFF9A4A}, {1, 0xD9652A}}, true);
  p.stroke(0x8A3A14, 0.5);
  p.newPath();
  p.moveTo(b.x - 1.8, b.y - 3.2);
  p.lineTo(b.x + 1.8, b.y - 3.2);
  p.lineTo(b.x + 1.3, b.y - 5);
  p.lineTo(b.x - 1.3, b.y - 5);
  p.closePath();
  p.fill(WHITE);
}

// A worker in a hard hat and vest waving a flag (phase 0..1 of the wave).
void worker(Painter& p, Point f, double phase) {
  softShadow(p, f.x + 1.5, f.y, 5, 2, 0.28);
  // Legs, body, head, hat.
  p.newPath();
  p.moveTo(f.x - 1.6, f.y);
  p.lineTo(f.x - 1.2, f.y - 6);
  p.moveTo(f.x + 1.6, f.y);
  p.lineTo(f.x + 1.2, f.y - 6);
  p.stroke(0x3A4A6A, 1.8);
  p.newPath();
  p.roundRect(f.x - 3, f.y - 12.5, 6, 7, 2);
  p.fill(VEST, 1, true);
  p.stroke(shade(VEST, -0.45), 0.5);
  p.newPath();
  p.moveTo(f.x - 3, f.y - 9);
  p.lineTo(f.x + 3, f.y - 9);
  p.stroke(0xF4F4C8, 0.9);
  p.newPath();
  p.circle(f.x, f.y - 15, 2.6);
  p.fill(SKIN, 1, true);
  p.stroke(shade(SKIN, -0.45), 0.5);
  p.newPath();
  p.arc(f.x, f.y - 15.6, 2.9, 180, 360);
  p.closePath();
  p.fill(HARD_HAT, 1, true);
  p.stroke(shade(HARD_HAT, -0.45), 0.5);
  p.newPath();
  p.moveTo(f.x - 3.8, f.y - 15.6);
  p.lineTo(f.x + 3.8, f.y - 15.6);
  p.stroke(shade(HARD_HAT, -0.2), 1);
  // The arm and the waving flag.
  double a = (-60 + 40 * std::sin(phase * 2 * PI)) * PI / 180;
  Point hand{f.x + 2.5 + std::cos(a) * 5.5, f.y - 11.5 + std::sin(a) * 5.5};
  p.newPath();
  p.moveTo(f.x + 2.5, f.y - 11.5);
  p.lineTo(hand.x, hand.y);
  p.stroke(SKIN, 1.4);
  Point tip{hand.x + std::cos(a) * 6, hand.y + std::sin(a) * 6};
  p.newPath();
  p.moveTo(hand.x, hand.y);
  p.lineTo(tip.x, tip.y);
  p.stroke(0x6A4A2A, 0.8);
  double wave = std::sin(phase * 4 * PI) * 1.5;
  p.newPath();
  p.moveTo(tip.x, tip.y);
  p.quadTo(tip.x + 2.5, tip.y - 1 + wave, tip.x + 5, tip.y + 0.5);
  p.lineTo(tip.x + 4.4, tip.y + 4);
  p.quadTo(tip.x + 2, tip.y + 2.5 + wave, tip.x - 0.2, tip.y + 3.2);
  p.closePath();
  p.fill(BAD, 1, true);
  p.stroke(shade(BAD, -0.45), 0.4);
}

// A cement mixer at a floor point, its drum turning with the phase.
void mixer(Painter& p, double u, double v, double phase) {
  Point b = at(u, v);
  softShadow(p, b.x + 2, b.y + 1, 11, 4, 0.28);
  // The frame and wheels.
  p.newPath();
  p.moveTo(b.x - 7, b.y - 1);
  p.lineTo(b.x + 6, b.y - 4);
  p.stroke(0x4A4E56, 1.4);
  for (double dx : {-6.0, 5.0}) {
    p.newPath();
    p.ellipse(b.x + dx, b.y - 1.5 + (dx > 0 ? -2.5 : 0), 2, 2.4);
    p.fill(0x2A2A2E, 1, true);
    p.stroke(0x101014, 0.4);
  }
  p.newPath();
  p.moveTo(b.x - 4, b.y - 3);
  p.lineTo(b.x - 1, b.y - 9);
  p.moveTo(b.x + 3, b.y - 4);
  p.lineTo(b.x + 1, b.y - 9);
  p.stroke(0x4A4E56, 1.2);
  // The tilted drum.
  p.save();
  p.translate(b.x, b.y - 13);
  p.rotate(-28);
  p.newPath();
  p.moveTo(-8, -5.5);
  p.lineTo(4, -4.5);
  p.lineTo(8, -2.6);
  p.lineTo(8, 2.6);
  p.lineTo(4, 4.5);
  p.lineTo(-8, 5.5);
  p.closePath();
  p.fillLinear({0, -6}, {0, 6}, {{0, 0xFFB86A}, {0.45, BARRIER}, {1, 0xB8651A}}, true);
  p.stroke(0x7A3A0A, 0.6);
  p.clipPath();
  // Stripes running around the drum as it turns.
  for (int i = 0; i < 3; ++i) {
    double y = -6 + std::fmod(phase * 12 + i * 4, 12.0);
    p.newPath();
    p.moveTo(-9, y);
    p.lineTo(9, y + 2);
    p.stroke(0xFFF3DC, 1.1, 0.8);
  }
  p.restore();
  p.save();
  p.translate(b.x, b.y - 13);
  p.rotate(-28);
  p.newPath();
  p.ellipse(8, 0, 1.4, 2.6);
  p.fill(0x4A3A2A, 1, true);
  p.stroke(0x2A1A0A, 0.4);
  p.restore();
}

// A tower crane standing left of the site, its hook swinging.
void crane(Painter& p, const Site& s, double phase) {
  const double H = s.height();
  const P3 foot{-0.55, s.rows * 0.35, 0};
  // Tall enough for the jib to pass over the site's back corner.
  const double top = H + 12 * s.cols + 12 * (foot.v - foot.u) + 30;
  Point b = at(foot), t = at(foot.u, foot.v, top);
  softShadow(p, b.x + 2, b.y + 1, 8, 3, 0.3);
  // The lattice mast.
  for (double dx : {-2.2, 2.2}) {
    p.newPath();
    p.moveTo(b.x + dx, b.y);
    p.lineTo(t.x + dx, t.y);
    p.stroke(HARD_HAT, 1.3);
  }
  p.newPath();
  for (double y = b.y; y > t.y + 4; y -= 5) {
    p.moveTo(b.x - 2.2, y);
    p.lineTo(b.x + 2.2, y - 5);
  }
  p.stroke(shade(HARD_HAT, -0.3), 0.6);
  // Jib over the site and the counter-jib with its weight.
  double swing = std::sin(phase * 2 * PI) * 0.04;
  double reach = 24 * (s.cols + s.rows) * 0.62;
  Point jibEnd{t.x + reach, t.y + reach * swing};
  p.newPath();
  p.moveTo(t.x - 14, t.y + 1);
  p.lineTo(jibEnd.x, jibEnd.y);
  p.stroke(HARD_HAT, 2);
  p.newPath();
  p.moveTo(t.x, t.y - 8);
  p.lineTo(jibEnd.x, jibEnd.y);
  p.moveTo(t.x, t.y - 8);
  p.lineTo(t.x - 14, t.y + 1);
  p.stroke(shade(HARD_HAT, -0.3), 0.6);
  p.newPath();
  p.moveTo(t.x, t.y + 2);
  p.lineTo(t.x, t.y - 9);
  p.stroke(HARD_HAT, 1.6);
  p.newPath();
  p.rect(t.x - 15, t.y, 5, 4.5);
  p.fill(0x6A6E74, 1, true);
  p.stroke(0x3A3E46, 0.5);
  p.newPath();
  p.roundRect(t.x - 3.5, t.y - 2, 6, 5, 1);
  p.fill(0x4A9AD0, 1, true);
  p.stroke(0x1A4A70, 0.5);
  // The trolley, the cable and a pallet of bricks going up and down.
  double tx = t.x + reach * (0.55 + 0.15 * std::sin(phase * 2 * PI));
  double ty = t.y + (tx - t.x) * swing;
  double drop = 14 + 6 * std::sin(phase * 2 * PI + 1);
  p.newPath();
  p.moveTo(tx, ty);
  p.lineTo(tx, ty + drop);
  p.stroke(0x3A3E46, 0.6);
  p.newPath();
  p.rect(tx - 5, ty + drop, 10, 4);
  p.fill(BRICK, 1, true);
  p.stroke(outlineOf(BRICK), 0.5);
  p.newPath();
  p.moveTo(tx - 5, ty + drop + 2);
  p.lineTo(tx + 5, ty + drop + 2);
  p.stroke(0xF4E4D4, 0.5);
}

void decorFrame(Painter& p, const Site& s, int n, int frame, int frames) {
  const double phase = (frame - 1) / static_cast<double>(frames);
  const double R = s.rows, C = s.cols;
  if (s.big()) crane(p, s, phase);
  if (n != 4) mixer(p, C + 0.35, R - 0.35, phase);
  // Cones at the front corner and the worker with the flag by the gate.
  cone(p, -0.25, R + 0.05);
  cone(p, 0.2, R + 0.3);
  if (s.rows > 1) cone(p, C * 0.6, R + 0.3);
  Point w = at(-0.3, s.rows == 1 ? 0.5 : 0.3 + 0.5 / s.rows);
  worker(p, w, phase);
}

}  // namespace

constexpr int DECOR_FRAMES = 24;
constexpr int SMOKE_FRAMES = 16;

// The clip kinds, one per site.
ClipKind buildAnim(int n) {
  ClipKind k("BuildProgressAnim" + std::to_string(n), BUILD_FRAMES);
  k.loops(false);
  k.art([s = siteOf(n)](Painter& p, int f) { buildFrame(p, s, f); });
  // The site changes every other frame (half the pictures to draw).
  for (int f = 2; f <= BUILD_FRAMES; f += 2) k.sameArt(f, f - 1);
  return k;
}

ClipKind buildDecor(int n) {
  ClipKind k("BuildProgressDecor" + std::to_string(n), DECOR_FRAMES);
  k.art([s = siteOf(n), n](Painter& p, int f) { decorFrame(p, s, n, f, DECOR_FRAMES); });
  return k;
}

ClipKind buildSmoke() {
  ClipKind k("BuildSmoke", SMOKE_FRAMES);
  k.art([](Painter& p, int f) {
    // Four puffs around the cell, each a quarter of the loop apart.
    const P3 spots[] = {{0.2, 0.8}, {0.75, 0.85}, {0.15, 0.3}, {0.8, 0.35}};
    for (int i = 0; i < 4; ++i) {
      double age = std::fmod((f - 1) / static_cast<double>(SMOKE_FRAMES) + i * 0.25, 1.0);
      puff(p, at(spots[i]), age, 4.5, 0.7);
    }
  });
  return k;
}

}  // namespace pq::art::smallbooth

namespace pq::art {

namespace {

// One kind per clip number n (1..6), made when first asked for.
const ClipKind& perSite(int n, std::array<std::unique_ptr<ClipKind>, 7>& kinds, ClipKind (*make)(int)) {
  n = std::clamp(n, 1, 6);
  if (!kinds[n]) kinds[n] = std::make_unique<ClipKind>(make(n));
  return *kinds[n];
}

}  // namespace

const ClipKind& BuildProgressAnim(int n) {
  static std::array<std::unique_ptr<ClipKind>, 7> kinds;
  return perSite(n, kinds, smallbooth::buildAnim);
}

const ClipKind& BuildProgressDecor(int n) {
  static std::array<std::unique_ptr<ClipKind>, 7> kinds;
  return perSite(n, kinds, smallbooth::buildDecor);
}

const ClipKind& BuildSmoke() {
  static const ClipKind k = smallbooth::buildSmoke();
  return k;
}

}  // namespace pq::art

// Cars and buses: lit boxes in the map's isometric space with cabins,
// windows, wheels and lights, in two directions.
#include "art/car_art.h"

#include <cmath>

#include "art/art_util.h"

namespace pq::art {

namespace {

// A vehicle's own space: s along its length (forward positive, in cells),
// t across it (toward the viewer's side positive, in cells), h up (pixels).
struct View {
  double m;  // 1: direction 1, -1: mirrored for direction -1
  Point at(double s, double t, double h) const { return {m * (-HALF_W * s + HALF_W * t), HALF_H * s + HALF_H * t - h}; }
};

struct Body {
  double s0, s1, t0, t1, h0, h1;
};

void quad(Painter& p, Point a, Point b, Point c, Point d, Color fill, double line = 0.6) {
  p.newPath();
  p.polygon({a, b, c, d});
  p.fill(fill);
  p.newPath();
  p.polygon({a, b, c, d});
  p.stroke(outlineOf(fill), line);
}

// The three faces a viewer sees of a box: its side, its front and its top.
// The front and side take the left or the right tone by where they face.
void box(Painter& p, const View& v, const Body& b, Color c, Color topC = 0) {
  const Color frontTone = v.m > 0 ? leftFace(c) : rightFace(c);
  const Color sideTone = v.m > 0 ? rightFace(c) : leftFace(c);
  quad(p, v.at(b.s0, b.t1, b.h0), v.at(b.s1, b.t1, b.h0), v.at(b.s1, b.t1, b.h1), v.at(b.s0, b.t1, b.h1), sideTone);
  quad(p, v.at(b.s1, b.t0, b.h0), v.at(b.s1, b.t1, b.h0), v.at(b.s1, b.t1, b.h1), v.at(b.s1, b.t0, b.h1), frontTone);
  quad(p, v.at(b.s0, b.t0, b.h1), v.at(b.s1, b.t0, b.h1), v.at(b.s1, b.t1, b.h1), v.at(b.s0, b.t1, b.h1),
       topC ? topC : topFace(c));
}

// A pane on the side (t fixed) between s0..s1 and h0..h1.
void sidePane(Painter& p, const View& v, double t, double s0, double s1, double h0, double h1, Color c, double a = 1) {
  p.newPath();
  p.polygon({v.at(s0, t, h0), v.at(s1, t, h0), v.at(s1, t, h1), v.at(s0, t, h1)});
  p.fill(c, a);
}

// A pane on the front (s fixed) between t0..t1 and h0..h1.
void frontPane(Painter& p, const View& v, double s, double t0, double t1, double h0, double h1, Color c, double a = 1) {
  p.newPath();
  p.polygon({v.at(s, t0, h0), v.at(s, t1, h0), v.at(s, t1, h1), v.at(s, t0, h1)});
  p.fill(c, a);
}

// A wheel on the near side, round in the plane of the side.
void wheel(Painter& p, const View& v, double t, double s, double r) {
  std::vector<Point> rim, hub;
  const double cellLen = std::sqrt(HALF_W * HALF_W + HALF_H * HALF_H);
  for (int i = 0; i < 16; ++i) {
    double a = i * 2 * PI / 16;
    rim.push_back(v.at(s + std::cos(a) * r / cellLen, t, r + std::sin(a) * r));
    hub.push_back(v.at(s + std::cos(a) * r * 0.45 / cellLen, t + 0.01, r + std::sin(a) * r * 0.45));
  }
  p.newPath();
  p.polygon(rim);
  p.fill(0x2E2F33);
  p.stroke(0x18191C, 0.5);
  p.newPath();
  p.polygon(hub);
  p.fill(0xC9C3B6);
}

void glassSheen(Painter& p, const View& v, double t, double s0, double s1, double h0, double h1) {
  // A light diagonal streak across a side window.
  double w = (s1 - s0);
  p.newPath();
  p.polygon(
      {v.at(s0 + w * 0.25, t, h0), v.at(s0 + w * 0.45, t, h0), v.at(s0 + w * 0.65, t, h1), v.at(s0 + w * 0.45, t, h1)});
  p.fill(0xFFFFFF, 0.35);
}

constexpr Color GLASS = 0x3C5F78;

// The small car: a rounded hatchback with a cabin, or (vip) a long black
// limousine with gold trim and a pennant.
void drawCar(Painter& p, double m, bool vip) {
  View v{m};
  const double L = vip ? 0.95 : 0.66, W = 0.3;
  const Color paint = vip ? 0x2B2C35 : CORAL;
  softShadow(p, m * 3, 3, vip ? 30 : 22, 9, 0.28);
  // Lower body.
  box(p, v, {-L, L, -W, W, 2.5, 9.5}, paint);
  // Cabin.
  const double c0 = vip ? -L * 0.62 : -L * 0.78, c1 = vip ? L * 0.28 : L * 0.22;
  box(p, v, {c0, c1, -W * 0.86, W * 0.86, 9.5, 16}, paint, vip ? 0x3A3B46 : topFace(paint));
  // Windows: windshield on the cabin front, panes on its side.
  frontPane(p, v, c1, -W * 0.72, W * 0.72, 10.5, 15.2, GLASS);
  frontPane(p, v, c1, -W * 0.1, W * 0.3, 11, 15, 0xFFFFFF, 0.25);
  const double ts = W * 0.86;
  const int panes = vip ? 3 : 2;
  const double gap = 0.05, span = (c1 - c0 - gap * (panes + 1)) / panes;
  for (int i = 0; i < panes; ++i) {
    double s0 = c0 + gap + i * (span + gap);
    sidePane(p, v, ts, s0, s0 + span, 10.8, 15, GLASS);
    glassSheen(p, v, ts, s0, s0 + span, 10.8, 15);
  }
  // Trim along the side: a white line, gold on the limousine.
  sidePane(p, v, W, -L, L, 6.2, 7.2, vip ? GOLD : WHITE, vip ? 1 : 0.85);
  // Door seam.
  p.newPath();
  Point a = v.at(c0 + (c1 - c0) * 0.5, W, 3.2), b = v.at(c0 + (c1 - c0) * 0.5, W, 9.3);
  p.moveTo(a.x, a.y);
  p.lineTo(b.x, b.y);
  p.stroke(detailOf(rightFace(paint)), 0.5);
  // Lights and grille on the front.
  frontPane(p, v, L, -W * 0.85, -W * 0.45, 6.5, 8.3, 0xFFF6C8);
  frontPane(p, v, L, W * 0.45, W * 0.85, 6.5, 8.3, 0xFFF6C8);
  frontPane(p, v, L, -W * 0.3, W * 0.3, 4, 6, vip ? GOLD : 0x4A4B50);
  // Bumper.
  frontPane(p, v, L, -W, W, 2.5, 3.6, 0x5A5C62);
  // Wheels.
  wheel(p, v, W + 0.005, -L * 0.62, 3.2);
  wheel(p, v, W + 0.005, L * 0.62, 3.2);
  if (vip) {
    // A pennant on the front wing.
    Point base = v.at(L * 0.8, W * 0.7, 9.5), top = v.at(L * 0.8, W * 0.7, 17);
    p.newPath();
    p.moveTo(base.x, base.y);
    p.lineTo(top.x, top.y);
    p.stroke(0xC9C3B6, 0.6);
    p.newPath();
    p.moveTo(top.x, top.y);
    p.lineTo(top.x - m * 5, top.y + 1.4);
    p.lineTo(top.x, top.y + 2.8);
    p.closePath();
    fillOutlined(p, FLOWER_MAGENTA, 0.4);
  }
}

// The bus: a long box with a band of windows, a door by the front, a sign
// over the windshield and a unit on the roof. Colour 1 sunny yellow, 2
// teal; the vip coach white and gold.
void drawBus(Painter& p, double m, int colour, bool vip) {
  View v{m};
  const double L = 1.2, W = 0.38;
  const Color paint = vip ? WHITE : colour == 2 ? TEAL : 0xF2B33D;
  const Color stripe = vip ? GOLD : colour == 2 ? CREAM : WHITE;
  softShadow(p, m * 4, 4, 40, 13, 0.28);
  box(p, v, {-L, L, -W, W, 3, 24}, paint);
  // Window band on the side, door near the front.
  const double wb0 = 13.5, wb1 = 21;
  const double doorS0 = L - 0.42, doorS1 = L - 0.2;
  int panes = 5;
  double s = -L + 0.12;
  const double span = (doorS0 - 0.08 - s) / panes;
  for (int i = 0; i < panes; ++i) {
    sidePane(p, v, W, s + 0.03, s + span - 0.03, wb0, wb1, GLASS);
    glassSheen(p, v, W, s + 0.03, s + span - 0.03, wb0, wb1);
    s += span;
  }
  // Stripe below the windows.
  sidePane(p, v, W, -L, L, 9.5, 11.5, stripe);
  if (vip) sidePane(p, v, W, -L, L, 7.6, 8.4, shade(GOLD, -0.2));
  // Door: two glass leaves.
  sidePane(p, v, W, doorS0, doorS1, 4, 21, shade(GLASS, 0.1));
  p.newPath();
  Point d0 = v.at((doorS0 + doorS1) / 2, W, 4), d1 = v.at((doorS0 + doorS1) / 2, W, 21);
  p.moveTo(d0.x, d0.y);
  p.lineTo(d1.x, d1.y);
  p.stroke(outlineOf(paint), 0.5);
  // Windshield, sign and lights on the front.
  frontPane(p, v, L, -W * 0.85, W * 0.85, 11, 20.5, GLASS);
  frontPane(p, v, L, -W * 0.2, W * 0.35, 12, 20, 0xFFFFFF, 0.22);
  frontPane(p, v, L, -W * 0.7, W * 0.7, 21.2, 23.3, 0x2A2A2A);
  frontPane(p, v, L, -W * 0.5, W * 0.5, 21.7, 22.8, vip ? GOLD : ACCENT);
  frontPane(p, v, L, -W * 0.9, -W * 0.55, 5.5, 7.5, 0xFFF6C8);
  frontPane(p, v, L, W * 0.55, W * 0.9, 5.5, 7.5, 0xFFF6C8);
  frontPane(p, v, L, -W, W, 3, 4.4, 0x5A5C62);
  // A unit on the roof.
  box(p, v, {-L * 0.45, L * 0.15, -W * 0.55, W * 0.55, 24, 26.5}, vip ? STONE : SIDEWALK);
  // Wheels.
  wheel(p, v, W + 0.005, -L * 0.68, 3.8);
  wheel(p, v, W + 0.005, L * 0.62, 3.8);
}

struct Entry {
  const char* label;
  bool bus;
  double m;
  int colour;
  bool vip;
};

const std::vector<Entry>& entries() {
  static const std::vector<Entry> e = {
      {"Box_arah1", false, 1, 0, false},    {"Box_arah-1", false, -1, 0, false},
      {"Bus_arah11", true, 1, 1, false},    {"Bus_arah12", true, 1, 2, false},
      {"Bus_arah-11", true, -1, 1, false},  {"Bus_arah-12", true, -1, 2, false},
      {"Box_arah1_vip", false, 1, 0, true}, {"Box_arah-1_vip", false, -1, 0, true},
      {"Bus_arah1_vip", true, 1, 0, true},  {"Bus_arah-1_vip", true, -1, 0, true},
  };
  return e;
}

}  // namespace

const std::vector<std::string>& mobilLabels() {
  static const std::vector<std::string> l = [] {
    std::vector<std::string> out;
    for (const Entry& e : entries()) out.push_back(e.label);
    return out;
  }();
  return l;
}

const ClipKind& MobilClip() {
  static const ClipKind k = [] {
    const auto& e = entries();
    ClipKind c("Mobil", static_cast<int>(e.size()));
    for (size_t i = 0; i < e.size(); ++i) c.label(static_cast<int>(i + 1), e[i].label);
    c.loops(false).script(1, [](Clip& clip) { clip.stop(); }).art([](Painter& p, int frame) {
      const auto& all = entries();
      if (frame < 1 || frame > static_cast<int>(all.size())) return;
      const Entry& en = all[static_cast<size_t>(frame - 1)];
      if (en.bus)
        drawBus(p, en.m, en.colour, en.vip);
      else
        drawCar(p, en.m, en.vip);
    });
    return c;
  }();
  return k;
}

}  // namespace pq::art

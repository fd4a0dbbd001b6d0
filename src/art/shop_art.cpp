// The shop's and the expansion dialog's cards, marks and small pieces.
#include "art/shop_art.h"

#include <cmath>

#include "art/palette.h"
#include "art/ui_art.h"

namespace pq::art {

namespace {

struct CardTone {
  const char* label;
  Color top, bottom;
};

// For sale: the sea blue of the build menus' entries; locked: a dim slate;
// bought: a fresh green.
const CardTone kTones[] = {
    {"sale", 0x3FB3D6, 0x2186AE},
    {"locked", 0x98A3AE, 0x717C88},
    {"bought", 0x5DBB4F, 0x3C8F35},
};

void drawCard(Painter& p, double w, double h, const CardTone& t) {
  // A soft shadow to the lower right.
  for (int i = 3; i >= 1; --i) {
    p.roundRect(2 - i * 0.6, 3 - i * 0.6, w + i * 1.2, h + i * 1.2, 12 + i);
    p.fill(SHADOW, 0.07);
  }
  p.roundRect(0, 0, w, h, 12);
  p.fillLinear({0, 0}, {0, h}, {{0, t.top}, {1, t.bottom}}, true);
  p.stroke(shade(t.bottom, -0.42), 1.8);
  // A glossy top band and a light rim.
  p.roundRect(3, 2.5, w - 6, h * 0.34, 10);
  p.fill(0xFFFFFF, 0.16);
  p.roundRect(1.6, 1.6, w - 3.2, h - 3.2, 10.5);
  p.stroke(0xFFFFFF, 1, 0.35);
}

void drawIconWell(Painter& p, double cx, double cy, double r) {
  p.circle(cx + 1, cy + 2, r);
  p.fill(SHADOW, 0.18);
  p.circle(cx, cy, r);
  p.fillRadial({cx - r * 0.3, cy - r * 0.35}, r * 1.3, {{0, 0xFFFFFF}, {1, 0xF3E6C8}}, true);
  p.stroke(shade(FRAME, -0.15), 2);
  p.circle(cx, cy, r - 3);
  p.stroke(0xFFFFFF, 1, 0.8);
}

ClipKind cardKind(const char* name, double w, double h, bool iconWell) {
  ClipKind c(name, 3);
  c.loops(false);
  for (int i = 0; i < 3; ++i) c.label(i + 1, kTones[i].label);
  c.art([w, h, iconWell](Painter& p, int frame) {
    const CardTone& t = kTones[(frame - 1) % 3];
    drawCard(p, w, h, t);
    if (iconWell) {
      drawIconWell(p, 42, h / 2, 33);
      // The strip the price and the buttons sit on.
      p.roundRect(82, h - 34, w - 90, 27, 8);
      p.fill(shade(t.bottom, -0.3), 0.35);
    } else {
      // The sea window the land picture sits in.
      p.roundRect(12, 36, w - 24, 76, 10);
      p.fillLinear({0, 36}, {0, 112}, {{0, SHALLOW}, {1, SEA}}, true);
      p.stroke(shade(t.bottom, -0.35), 1.4);
      p.roundRect(12, h - 44, w - 24, 34, 9);
      p.fill(shade(t.bottom, -0.3), 0.35);
    }
  });
  return c;
}

}  // namespace

const ClipKind& UpgradeCardBack() {
  static const ClipKind k = cardKind("UpgradeCardBack", NOTE_W, NOTE_H, true);
  return k;
}

const ClipKind& ExpandCardBack() {
  static const ClipKind k = cardKind("ExpandCardBack", EXPAND_NOTE_W, EXPAND_NOTE_H, false);
  return k;
}

const ClipKind& BoughtMark() {
  static const ClipKind k = ClipKind("BoughtMark", 1).art([](Painter& p, int) {
    // The ribbon behind the seal.
    p.roundRect(-6, -10, 76, 20, 6);
    p.fillLinear({0, -10}, {0, 10}, {{0, 0xFFFFFF}, {1, 0xE6F4DF}}, true);
    p.stroke(shade(GOOD, -0.35), 1.4);
    TextStyle s = titleStyle(12, shade(GOOD, -0.25));
    p.text("OWNED", 20, -8, s);
    // The seal with its tick.
    p.circle(1, 2, 15);
    p.fill(SHADOW, 0.2);
    p.circle(0, 0, 15);
    p.fillRadial({-4, -5}, 20, {{0, 0x7ED36A}, {1, 0x2F8A2C}}, true);
    p.stroke(0xFFFFFF, 2.2, 1, true);
    p.stroke(shade(GOOD, -0.5), 0.8);
    p.newPath();
    p.moveTo(-7, 0);
    p.lineTo(-2, 6);
    p.lineTo(8, -6);
    p.setRoundJoins(true);
    p.stroke(0xFFFFFF, 3.6);
  });
  return k;
}

const ClipKind& BadgeStar() {
  static const ClipKind k = ClipKind("BadgeStar", 1).art([](Painter& p, int) {
    p.circle(0, 0, 11);
    p.fill(shade(FRAME_EDGE, -0.1), 0.55);
    drawStar(p, 0, 0.5, 9.5, GOLD);
    p.circle(-2.5, -2.5, 2);
    p.fill(0xFFFFFF, 0.6);
  });
  return k;
}

void drawPageArrow(Painter& p, bool right) {
  double d = right ? 1 : -1;
  p.polygon({{-5 * d, -8}, {6 * d, 0}, {-5 * d, 8}});
  p.setRoundJoins(true);
  p.fill(0xFFFFFF, 1, true);
  p.stroke(0x6A4420, 1.2);
}

}  // namespace pq::art

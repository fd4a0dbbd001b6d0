/*
 * Builds the shared text styles and draws the common widgets as stacks of painter shapes laid back
 * to front, so the order of the calls decides what shows. Many edges and highlights are shaded
 * from one base colour, which for buttons comes from toneColor. A fill whose outline is stroked
 * next passes true as its last argument. The clips are built on their first call and shared after
 * that.
 */
#include "art/ui_art.h"

#include <algorithm>
#include <cmath>

#include "art/art_util.h"
#include "platform/stage.h"

namespace pq::art {

// ---- Text styles ---------------------------------------------------------

namespace {

TextStyle boldStyle(const char* font, double size, Color color) {
  TextStyle s;
  s.font = font;
  s.bold = true;
  s.size = size;
  s.color = color;
  return s;
}

}  // namespace

TextStyle titleStyle(double size, Color color) { return boldStyle("Comic Neue", size, color); }

TextStyle buttonStyle(double size) {
  TextStyle s = titleStyle(size, 0xFFFFFF);
  s.outlineWidth = 2.2;
  s.outlineColor = 0x6A4420;
  s.align = TextAlign::Center;
  return s;
}

TextStyle bodyStyle(double size, Color color) { return boldStyle("Comic Neue", size, color); }

TextStyle numberStyle(double size, Color color) { return boldStyle("DejaVu Sans", size, color); }

TextStyle centered(TextStyle s) {
  s.align = TextAlign::Center;
  return s;
}

// ---- Panels --------------------------------------------------------------

namespace {

// Stacks six translucent rectangles, largest first, so the edge fades while the middle gathers all
// six layers. With spread 6 they grow by 6, 5, 4, 3, 2 and 1 units a side. At alpha 0.32 each
// layer has about 0.053, and ordinary blending brings the middle to about 0.28, a little under
// alpha.
void softRectShadow(Painter& p, double x, double y, double w, double h, double r, double spread, double alpha) {
  const int steps = 6;
  for (int i = steps; i >= 1; --i) {
    double g = spread * i / steps;
    p.roundRect(x - g, y - g, w + 2 * g, h + 2 * g, r + g);
    p.fill(SHADOW, alpha / steps);
  }
}

}  // namespace

// The frame is painted as a full slab and the paper later covers its middle, which leaves a wooden
// ring `border` wide.
void drawPanel(Painter& p, double w, double h, double radius, double border) {
  // Shadow to the lower right.
  softRectShadow(p, 5, 7, w, h, radius, 6, 0.32);
  // The wooden frame.
  p.roundRect(0, 0, w, h, radius);
  p.fillLinear({0, 0}, {0, h}, {{0, shade(FRAME, 0.22)}, {0.5, FRAME}, {1, shade(FRAME, -0.12)}}, true);
  p.stroke(FRAME_EDGE, 2.2);
  // Bamboo joints along the frame: short darker bands with a light rim.
  const double step = 46;
  // The joints keep clear of the rounded corners. At w = 264 and radius 16 they stand at 26, 72,
  // 118, 164 and 210; a panel no wider than 2 * radius + 14 gets none.
  for (double x = radius + 10; x < w - radius - 4; x += step) {
    for (double y0 : {0.0, h - border}) {
      p.rect(x, y0 + 1.2, 2.2, border - 2.4);
      p.fill(shade(FRAME, -0.28), 0.9);
      p.rect(x + 2.2, y0 + 1.2, 1.2, border - 2.4);
      p.fill(shade(FRAME, 0.35), 0.7);
    }
  }
  for (double y = radius + 10; y < h - radius - 4; y += step) {
    for (double x0 : {0.0, w - border}) {
      p.rect(x0 + 1.2, y, border - 2.4, 2.2);
      p.fill(shade(FRAME, -0.28), 0.9);
      p.rect(x0 + 1.2, y + 2.2, border - 2.4, 1.2);
      p.fill(shade(FRAME, 0.35), 0.7);
    }
  }
  // A light line on the frame's top edge.
  p.roundRect(1.6, 1.6, w - 3.2, h - 3.2, radius - 1.5);
  p.stroke(shade(FRAME, 0.4), 1, 0.55);
  // The paper.
  double ir = std::max(4.0, radius - border * 0.6);
  // With the default radius 16 and border 9 the paper's corners get 16 - 5.4 = 10.6; the floor of
  // 4 keeps them round when the border is thick for its radius.
  p.roundRect(border, border, w - 2 * border, h - 2 * border, ir);
  p.fillLinear({0, border}, {0, h - border}, {{0, 0xFFFCF2}, {1, shade(PANEL, -0.04)}}, true);
  p.stroke(FRAME_EDGE, 1.4);
  // An inner shadow under the frame's top edge.
  p.roundRect(border + 1, border + 1, w - 2 * border - 2, 5, ir - 1);
  p.fill(FRAME_EDGE, 0.10);
}

void drawTitlePlate(Painter& p, double cx, double y, double w, double h) {
  double x = cx - w / 2;
  // Ribbon tails.
  for (int side : {-1, 1}) {
    // Each tail starts 6 units inside the plate, where the plate drawn later hides the join, and
    // ends 12 units outside it. The notch point lies 6 units back from the tip, halfway between
    // the tail's top and bottom.
    double ex = side < 0 ? x - 12 : x + w + 12;
    double ix = side < 0 ? x + 6 : x + w - 6;
    p.polygon({{ix, y + 6}, {ex, y + 6}, {ex + side * -6, y + h / 2 + 3}, {ex, y + h}, {ix, y + h}});
    p.fill(shade(ACCENT, -0.22), 1, true);
    p.stroke(shade(ACCENT, -0.5), 1.2);
  }
  softRectShadow(p, x + 2, y + 3, w, h, h / 2.5, 3, 0.25);
  p.roundRect(x, y, w, h, h / 2.5);
  p.fillLinear({0, y}, {0, y + h}, {{0, shade(ACCENT, 0.28)}, {0.55, ACCENT}, {1, shade(ACCENT, -0.12)}}, true);
  p.stroke(shade(ACCENT, -0.5), 1.6);
  p.roundRect(x + 3, y + 2.5, w - 6, h * 0.38, h / 4);
  p.fill(0xFFFFFF, 0.22);
}

// The white fill is opaque, so the well has to be drawn before whatever goes in it.
void drawWell(Painter& p, double x, double y, double w, double h, double radius) {
  p.roundRect(x, y, w, h, radius);
  p.fill(0xFFFFFF, 1, true);
  p.stroke(shade(FRAME, -0.1), 1.6);
  p.roundRect(x + 1.5, y + 1.5, w - 3, 4, radius - 1);
  p.fill(FRAME_EDGE, 0.12);
}

// A dark strip with a light one touching it below looks carved; together they take 2.2 units down
// from y.
void drawDivider(Painter& p, double x, double y, double w) {
  p.rect(x, y, w, 1.2);
  p.fill(shade(FRAME, -0.1), 0.6);
  p.rect(x, y + 1.2, w, 1);
  p.fill(0xFFFFFF, 0.9);
}

// ---- Buttons -------------------------------------------------------------

Color toneColor(Tone t) {
  switch (t) {
    case Tone::Accent: return ACCENT;
    case Tone::Good: return 0x4FAF45;
    case Tone::Bad: return 0xE0553A;
    case Tone::Sea: return 0x2FA3C9;
    case Tone::Wood: return FRAME;
  }
  // The switch names every Tone; this return only serves a value outside the enum.
  return ACCENT;
}

// The lip stays put and the face moves: top + lip is 3.5 in every state, so the lip's bottom edge
// is always at h. A pressed face drops by 2.5 and leaves 1 unit of lip showing instead of 3.5.
// Change top and lip together, or the whole button will seem to jump.
void drawButton(Painter& p, double w, double h, Tone tone, Face face) {
  Color base = toneColor(tone);
  if (face == Face::Hover) base = shade(base, 0.14);
  if (face == Face::Pressed) base = shade(base, -0.08);
  const double lip = face == Face::Pressed ? 1 : 3.5;
  const double top = face == Face::Pressed ? 2.5 : 0;
  // Buttons under 24 high get corners of half their height; taller ones stop at 12.
  const double r = std::min(h / 2, 12.0);
  const double bodyH = h - 3.5;
  // Drop shadow and the lip under the face.
  p.roundRect(2, top + 3 + lip, w - 1, bodyH, r);
  p.fill(SHADOW, 0.22);
  p.roundRect(0, top + lip, w, bodyH, r);
  p.fill(shade(base, -0.38), 1, true);
  p.stroke(shade(base, -0.55), 1.4);
  // The face.
  p.roundRect(0, top, w, bodyH, r);
  p.fillLinear({0, top}, {0, top + bodyH}, {{0, shade(base, 0.30)}, {0.5, base}, {1, shade(base, -0.10)}}, true);
  p.stroke(shade(base, -0.55), 1.4);
  // Gloss on the upper half.
  p.roundRect(4, top + 2.5, w - 8, bodyH * 0.40, std::max(2.0, r - 3));
  p.fill(0xFFFFFF, face == Face::Pressed ? 0.14 : 0.28);
}

void drawRoundButton(Painter& p, double r, Tone tone, Face face) {
  Color base = toneColor(tone);
  if (face == Face::Hover) base = shade(base, 0.14);
  if (face == Face::Pressed) base = shade(base, -0.08);
  double dy = face == Face::Pressed ? 1.5 : 0;
  p.circle(2, 3 + dy, r);
  p.fill(SHADOW, 0.25);
  // The rim peeks out 2.5 units below a raised face. When pressed, both circles are centred at
  // 1.5, so the face covers the rim completely.
  p.circle(0, (face == Face::Pressed ? 1.5 : 2.5), r);
  p.fill(shade(base, -0.4));
  p.circle(0, dy, r);
  p.fillRadial({-r * 0.35, dy - r * 0.4}, r * 1.5, {{0, shade(base, 0.35)}, {0.6, base}, {1, shade(base, -0.15)}}, true);
  p.stroke(shade(base, -0.55), 1.4);
  p.ellipse(0, dy - r * 0.45, r * 0.62, r * 0.32);
  p.fill(0xFFFFFF, 0.3);
}

void drawCloseButton(Painter& p, Face face) {
  drawRoundButton(p, CLOSE_R, Tone::Bad, face);
  // This must equal the face's shift in drawRoundButton, or the cross would slide on the button
  // when pressed.
  double dy = face == Face::Pressed ? 1.5 : 0;
  double a = CLOSE_R * 0.42;
  p.setRoundJoins(true);
  // The same cross is stroked twice, wide and dark, then narrow and white, which leaves a dark
  // edge of (5.2 - 3.2) / 2 = 1 unit.
  for (int pass = 0; pass < 2; ++pass) {
    p.newPath();
    p.moveTo(-a, dy - a);
    p.lineTo(a, dy + a);
    p.moveTo(a, dy - a);
    p.lineTo(-a, dy + a);
    if (pass == 0)
      p.stroke(shade(toneColor(Tone::Bad), -0.55), 5.2);
    else
      p.stroke(0xFFFFFF, 3.2);
  }
}

// The script on frame 1 stops the clip there, so it rests on the normal face instead of running
// through the three.
const ClipKind& CloseButtonClip() {
  static const ClipKind k = ClipKind("CloseButton", 3)
                                .label(1, "normal")
                                .label(2, "over")
                                .label(3, "down")
                                .script(1, [](Clip& c) { c.stop(); })
                                .art([](Painter& p, int frame) {
                                  drawCloseButton(p, frame == 1 ? Face::Normal
                                                     : frame == 2 ? Face::Hover
                                                                  : Face::Pressed);
                                });
  return k;
}

// ---- Small pieces ----------------------------------------------------------

void drawPadlock(Painter& p, double cx, double cy, double size) {
  // The lock is laid out for a size of 18 and scaled from there: size 36 doubles everything, so
  // the 15 wide body becomes 30.
  double s = size / 18.0;
  p.save();
  p.translate(cx, cy);
  p.scale(s, s);
  // Shackle.
  p.newPath();
  p.moveTo(-5, -1);
  p.lineTo(-5, -5);
  p.curveTo(-5, -11.5, 5, -11.5, 5, -5);
  p.lineTo(5, -1);
  p.stroke(0x5B5F66, 4.2);
  // The same shackle again, narrower and lighter, leaves a dark rim. The body drawn next hides its
  // open ends, which reach 1 unit below the body's top.
  p.newPath();
  p.moveTo(-5, -1);
  p.lineTo(-5, -5);
  p.curveTo(-5, -11.5, 5, -11.5, 5, -5);
  p.lineTo(5, -1);
  p.stroke(0xC9CDD3, 2.2);
  // Body.
  p.roundRect(-7.5, -2, 15, 11, 2.5);
  p.fillLinear({0, -2}, {0, 9}, {{0, 0xF6CF5A}, {1, 0xC9962A}}, true);
  p.stroke(0x7A5A14, 1.3);
  // Keyhole.
  p.circle(0, 2.4, 1.8);
  p.fill(0x5A4010);
  p.rect(-0.8, 2.8, 1.6, 3.4);
  p.fill(0x5A4010);
  p.restore();
}

const ClipKind& PadlockClip() {
  static const ClipKind k = ClipKind("Padlock", 1).art([](Painter& p, int) { drawPadlock(p, 0, 0, 18); });
  return k;
}

// The rectangle starts at the current origin, so the painter must be at the stage's top-left
// corner.
void drawDim(Painter& p, double alpha) {
  p.rect(0, 0, STAGE_W, STAGE_H);
  p.fill(0x10141C, alpha);
}

void drawSpeaker(Painter& p, bool on, double size, Color c) {
  double s = size / 14.0;
  p.save();
  p.scale(s, s);
  p.polygon({{-7, -2.5}, {-3.5, -2.5}, {1.5, -6.5}, {1.5, 6.5}, {-3.5, 2.5}, {-7, 2.5}});
  p.fill(c);
  if (on) {
    for (double r : {4.5, 7.5}) {
      p.newPath();
      p.arc(1.5, 0, r, -45, 45);
      p.stroke(c, 1.8);
    }
  } else {
    p.newPath();
    p.moveTo(3.5, -3.5);
    p.lineTo(8.5, 3.5);
    p.moveTo(8.5, -3.5);
    p.lineTo(3.5, 3.5);
    p.stroke(c, 2);
  }
  p.restore();
}

void drawStar(Painter& p, double cx, double cy, double r, Color fill) {
  p.polygon(starPoints(cx, cy, r, 0.45));
  p.fill(fill, 1, true);
  p.stroke(shade(fill, -0.45), 1);
}

}  // namespace pq::art

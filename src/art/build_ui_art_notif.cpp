// Banner art: the nine frame pieces of the body and the icons.
#include <cmath>

#include "art/art_util.h"
#include "art/build_ui_art.h"
#include "art/palette.h"

namespace pq::art {

namespace {

constexpr Color BANNER_TEXT = 0x5A3A1E;
constexpr double RADIUS = 4;
constexpr double BORDER = 1.6;

// The banner's whole rounded frame, drawn so that the part (x, y) of it
// falls on the piece's origin; the piece clips to its own box.
// Rows of the body from top to bottom get a lighter, the plain and a
// deeper cream, so the body reads softly lit from above.
constexpr Color ROW_TOP = 0xFFFCF2;
constexpr Color ROW_MID = PANEL;
constexpr Color ROW_LOW = 0xF5E6C4;

void frameSlice(Painter& p, double w, double h, double ox, double oy, double fw, double fh, Color inner) {
  p.save();
  p.newPath();
  p.rect(0, 0, w, h);
  p.clipPath();
  p.translate(-ox, -oy);
  p.newPath();
  p.roundRect(0, 0, fw, fh, RADIUS);
  p.fill(FRAME);
  p.newPath();
  p.roundRect(BORDER, BORDER, fw - 2 * BORDER, fh - 2 * BORDER, RADIUS - 1.2);
  p.fill(inner);
  p.newPath();
  p.roundRect(0.4, 0.4, fw - 0.8, fh - 0.8, RADIUS);
  p.stroke(FRAME_EDGE, 0.8);
  p.restore();
}

void iconDisc(Painter& p, Color c) {
  softShadow(p, 1.2, 1.8, 9, 9, 0.25);
  p.newPath();
  p.circle(0, 0, 8.6);
  p.fillRadial({-3, -3.5}, 12, {{0, highlightOf(c)}, {0.6, c}, {1, shade(c, -0.18)}}, true);
  p.stroke(outlineOf(c), 1);
  p.newPath();
  p.ellipse(-2.2, -4.4, 4, 2);
  p.fill(0xFFFFFF, 0.35);
}

void glyph(Painter& p, const std::string& s, double size, Color c, double dy = 0) {
  TextStyle st;
  st.size = size;
  st.color = c;
  st.bold = true;
  st.align = TextAlign::Center;
  st.outlineWidth = 1.6;
  st.outlineColor = shade(c, -0.7);
  TextSize m = p.measureText(s, st);
  p.text(s, 0, -m.height / 2 + dy, st);
}

void plainIcon(Painter& p) {
  iconDisc(p, ACCENT);
  glyph(p, "!", 12, 0xFFFFFF, 0.5);
}

// Hidden buildings: a faded house with a dashed outline.
void hideIcon(Painter& p) {
  iconDisc(p, TEAL);
  p.newPath();
  p.polygon({{-5, 0}, {0, -4.8}, {5, 0}, {3.8, 0}, {3.8, 4.6}, {-3.8, 4.6}, {-3.8, 0}});
  p.fill(0xFFFFFF, 0.35, true);
  p.setDash({1.6, 1.2});
  p.stroke(0xFFFFFF, 1.1);
  p.setDash({});
  p.newPath();
  p.moveTo(-6, 5.5);
  p.lineTo(6, -5.5);
  p.stroke(0xFFFFFF, 1.6);
}

void coin(Painter& p, double cx, double cy, double r) {
  p.newPath();
  p.circle(cx, cy, r);
  p.fillRadial({cx - r / 3, cy - r / 3}, r * 1.4, {{0, 0xFFF0A8}, {0.6, GOLD}, {1, shade(GOLD, -0.2)}}, true);
  p.stroke(shade(GOLD, -0.45), 0.8);
}

void moneyIcon(Painter& p) {
  iconDisc(p, BAD);
  glyph(p, "$", 11, 0xFFFFFF, -0.5);
  p.newPath();
  p.polygon({{3.2, 2.4}, {7.2, 2.4}, {5.2, 6}});
  p.fill(0xFFFFFF);
}

void bonusIcon(Painter& p) {
  iconDisc(p, GOOD);
  coin(p, -0.8, 0.4, 5.2);
  glyph(p, "$", 7.5, 0xFFFFFF, 0.4);
  p.newPath();
  p.rect(3.6, -6.6, 4.6, 1.4);
  p.rect(5.2, -8.2, 1.4, 4.6);
  p.fill(0xFFFFFF);
}

struct Portrait {
  Color back, skin, hair, extra;
  int style;  // 0 sun hat, 1 top hat, 2 curls with flower, 3 cap, 4 bald with beard
};

void portrait(Painter& p, const Portrait& f) {
  iconDisc(p, f.back);
  p.save();
  p.newPath();
  p.circle(0, 0, 8.2);
  p.clipPath();
  // Shoulders.
  p.newPath();
  p.ellipse(0, 9.5, 7, 4.5);
  p.fill(f.extra);
  // Head.
  p.newPath();
  p.circle(0, 0.6, 4.6);
  p.fill(f.skin, 1, true);
  p.stroke(outlineOf(f.skin), 0.6);
  p.newPath();
  p.circle(-1.6, 0.4, 0.6);
  p.circle(1.6, 0.4, 0.6);
  p.fill(0x3A2A1E);
  p.newPath();
  p.moveTo(-1.5, 2.4);
  p.quadTo(0, 3.4, 1.5, 2.4);
  p.stroke(0x7A3A2A, 0.6);
  switch (f.style) {
    case 0:  // wide sun hat
      p.newPath();
      p.ellipse(0, -3.2, 8, 2);
      p.fill(f.hair, 1, true);
      p.stroke(outlineOf(f.hair), 0.5);
      p.newPath();
      p.ellipse(0, -4.6, 4, 2.6);
      p.fill(f.hair, 1, true);
      p.stroke(outlineOf(f.hair), 0.5);
      p.newPath();
      p.rect(-4, -4, 8, 1);
      p.fill(FLOWER_PINK);
      break;
    case 1:  // top hat and monocle
      p.newPath();
      p.rect(-5.2, -3.8, 10.4, 1.4);
      p.rect(-3.4, -9, 6.8, 5.4);
      p.fill(f.hair, 1, true);
      p.stroke(outlineOf(f.hair), 0.5);
      p.newPath();
      p.circle(1.6, 0.4, 1.4);
      p.stroke(GOLD, 0.6);
      break;
    case 2:  // curls and a flower
      for (int i = 0; i < 7; ++i) {
        double a = PI * (1.05 + i * 0.15);
        p.newPath();
        p.circle(std::cos(a) * 4.4, -0.6 + std::sin(a) * 4.4, 1.9);
        p.fill(f.hair);
      }
      flower(p, 3.6, -3.6, 1.8, FLOWER_RED, FLOWER_YELLOW);
      break;
    case 3:  // cap with sunglasses
      p.newPath();
      p.moveTo(-4.6, -1.8);
      p.curveTo(-4.6, -6.6, 4.6, -6.6, 4.6, -1.8);
      p.lineTo(8, -1.6);
      p.lineTo(8, -0.8);
      p.lineTo(-4.6, -1);
      p.closePath();
      p.fill(f.hair, 1, true);
      p.stroke(outlineOf(f.hair), 0.5);
      p.newPath();
      p.roundRect(-3.6, -0.4, 3, 1.8, 0.6);
      p.roundRect(0.6, -0.4, 3, 1.8, 0.6);
      p.fill(0x22262A);
      break;
    default:  // bald with a white beard
      p.newPath();
      p.moveTo(-4.4, 1.4);
      p.quadTo(-4, 6.6, 0, 6.8);
      p.quadTo(4, 6.6, 4.4, 1.4);
      p.quadTo(0, 3.6, -4.4, 1.4);
      p.fill(f.hair);
      p.newPath();
      p.ellipse(-1.6, -2.6, 1.6, 0.7);
      p.fill(0xFFFFFF, 0.5);
      break;
  }
  p.restore();
}

}  // namespace

TextStyle notifTextStyle() {
  TextStyle s;
  s.font = "Comic Neue";
  s.size = 11;
  s.bold = true;
  s.color = BANNER_TEXT;
  return s;
}

const ClipKind& NotifIcon() {
  static const ClipKind k = [] {
    ClipKind c("NotifIcon", 9);
    c.label(1, "plain").label(2, "_qm").label(3, "_money").label(4, "_bonus");
    for (int g = 25; g <= 29; ++g) c.label(g - 20, "special" + std::to_string(g));
    c.loops(false);
    c.art([](Painter& p, int frame) {
      static const Portrait faces[5] = {
          {FLOWER_PINK, 0xF6D2B4, 0xF4E2A6, 0xE86A8E, 0},  // 25: sun hat
          {0x6A7FD0, 0xF1CDB0, 0x2E2E38, 0x4A4A58, 1},     // 26: top hat
          {FLOWER_ORANGE, 0xC98E66, 0x3A2418, 0xF5D35A, 2}, // 27: curls
          {SEA, 0xE8B995, 0xD9412B, 0xFAFAF5, 3},          // 28: cap
          {0x8E6BB8, 0xF0C9A8, 0xF4F4F0, 0x6A4E8E, 4},     // 29: beard
      };
      switch (frame) {
        case 1: plainIcon(p); break;
        case 2: hideIcon(p); break;
        case 3: moneyIcon(p); break;
        case 4: bonusIcon(p); break;
        default: portrait(p, faces[(frame - 5) % 5]); break;
      }
    });
    return c;
  }();
  return k;
}

void drawNotifPiece(Painter& p, int index, double w, double h) {
  if (w <= 0 || h <= 0) return;
  // The frame the slices come from: big enough that each piece sees only
  // its own corner or edge.
  const double big = 400;
  switch (index) {
    case 4: frameSlice(p, w, h, 0, 0, big, big, ROW_TOP); break;               // top-left
    case 7: frameSlice(p, w, h, big - w, 0, big, big, ROW_TOP); break;         // top-right
    case 5: frameSlice(p, w, h, 0, big - h, big, big, ROW_LOW); break;         // bottom-left
    case 8: frameSlice(p, w, h, big - w, big - h, big, big, ROW_LOW); break;   // bottom-right
    case 1: frameSlice(p, w, h, big / 2, 0, big, big, ROW_TOP); break;         // top edge
    case 2: frameSlice(p, w, h, big / 2, big - h, big, big, ROW_LOW); break;   // bottom edge
    case 6: frameSlice(p, w, h, 0, big / 2, big, big, ROW_MID); break;         // left edge
    case 9: frameSlice(p, w, h, big - w, big / 2, big, big, ROW_MID); break;   // right edge
    default:                                                                    // centre
      p.newPath();
      p.rect(0, 0, w, h);
      p.fill(ROW_MID);
      break;
  }
}

}  // namespace pq::art

#include "art/money_notice_art.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "art/hud_art.h"
#include "art/palette.h"
#include "art/ui_art.h"

namespace pq::art {

namespace {

constexpr Color PIG = 0xF6A9C1;
constexpr Color PIG_GREY = 0xD8BFC6;
constexpr Color SACK = 0xD9A95A;

struct FaceArt {
  const char* label;
  const char* title;
  const char* message;
  Color tone;  // the message's colour
  void (*picture)(Painter&);
};

const FaceArt kFaces[] = {
    {"_defisit", "DEFICIT!",
     "Your resort starts the day in the red. Spend carefully and bring in more guests!", 0x7A3A22,
     drawDeficitPicture},
    {"_bangkrut", "BANKRUPT!",
     "Still in the red, and the government will not help any more. Turn a profit soon!", shade(BAD, -0.3),
     drawBankruptPicture},
    {"_bonus", "SUBSIDY!",
     "Good news! The government helps your resort through hard times with a subsidy of", shade(GOOD, -0.35),
     drawSubsidyPicture},
};

// A four-pointed sparkle centred on (cx, cy).
void sparkle(Painter& p, double cx, double cy, double r, Color c = 0xFFF4B0) {
  const double k = r * 0.28;
  p.polygon({{cx, cy - r}, {cx + k, cy - k}, {cx + r, cy}, {cx + k, cy + k}, {cx, cy + r}, {cx - k, cy + k},
             {cx - r, cy}, {cx - k, cy - k}});
  p.fill(c, 1, true);
  p.stroke(shade(GOLD, -0.3), 0.8);
}

void coinAt(Painter& p, double cx, double cy, double r) {
  p.save();
  p.translate(cx, cy);
  drawCoin(p, r);
  p.restore();
}

// A coin seen edge-on as it tumbles.
void tiltedCoin(Painter& p, double cx, double cy, double rx, double ry) {
  p.ellipse(cx, cy, rx, ry);
  p.fillRadial({cx - rx * 0.3, cy - ry * 0.4}, std::max(rx, ry) * 1.5, {{0, 0xFFEBA0}, {1, shade(GOLD, -0.1)}}, true);
  p.stroke(shade(GOLD, -0.5), 1);
}

// The piggy bank, facing right, its body centred on the origin.
void drawPig(Painter& p, Color body, bool sad) {
  const Color edge = outlineOf(body);
  // Shadow on the ground.
  p.ellipse(2, 31, 36, 6);
  p.fill(SHADOW, 0.22);
  // The far legs, then the body, then the near legs.
  for (double lx : {-16.0, 14.0}) {
    p.roundRect(lx + 5, 14, 10, 16, 4);
    p.fill(shade(body, -0.25), 1, true);
    p.stroke(edge, 1.2);
  }
  // The curly tail.
  p.newPath();
  p.moveTo(-34, -2);
  p.curveTo(-44, -6, -46, 4, -40, 5);
  p.curveTo(-35, 6, -37, -3, -43, -1);
  p.stroke(edge, 2);
  p.ellipse(0, 0, 36, 26);
  p.fillRadial({-12, -12}, 46, {{0, highlightOf(body)}, {0.55, body}, {1, shade(body, -0.18)}}, true);
  p.stroke(edge, 1.6);
  for (double lx : {-22.0, 8.0}) {
    p.roundRect(lx, 16, 11, 16, 4);
    p.fill(body, 1, true);
    p.stroke(edge, 1.2);
    p.rect(lx + 1, 28, 9, 3);
    p.fill(shade(body, -0.3));
  }
  // The ear.
  p.polygon({{10, -22}, {22, -34}, {24, -18}});
  p.fill(shade(body, -0.08), 1, true);
  p.stroke(edge, 1.3);
  p.polygon({{14, -22}, {21, -29}, {22, -20}});
  p.fill(shade(body, -0.25));
  // The snout with its nostrils.
  p.ellipse(34, 3, 8, 9.5);
  p.fill(shade(body, -0.12), 1, true);
  p.stroke(edge, 1.3);
  for (double ny : {-0.5, 6.5}) {
    p.ellipse(35, ny, 1.8, 2.4);
    p.fill(shade(body, -0.55));
  }
  // The eye: bright, or shut and sorry.
  if (sad) {
    p.newPath();
    p.moveTo(15, -7);
    p.quadTo(19, -3, 23, -7);
    p.stroke(0x3A2A2A, 1.8);
    p.newPath();
    p.moveTo(14, -13);
    p.lineTo(22, -15);
    p.stroke(0x3A2A2A, 1.4);
  } else {
    p.circle(19, -7, 3.4);
    p.fill(0x2A2020);
    p.circle(20.2, -8.3, 1.2);
    p.fill(0xFFFFFF);
  }
  // A rosy cheek.
  p.ellipse(22, 6, 5, 3.2);
  p.fill(0xF0607F, sad ? 0.15 : 0.35);
  // The coin slot on the back.
  p.roundRect(-12, -25, 18, 4, 2);
  p.fill(shade(body, -0.5));
}

void drawSubsidy(Painter& p);

}  // namespace

void drawDeficitPicture(Painter& p) {
  // A chart line falling behind the pig, ending in an arrow.
  p.setRoundJoins(true);
  const Point chart[] = {{-48, -44}, {-22, -30}, {-8, -40}, {18, -12}, {34, -20}, {46, 4}};
  for (auto [color, width] : {std::pair<Color, double>{shade(BAD, -0.35), 7}, {BAD, 4.5}}) {
    p.newPath();
    p.moveTo(chart[0].x, chart[0].y);
    for (const Point& pt : chart) p.lineTo(pt.x, pt.y);
    p.stroke(color, width);
  }
  p.polygon({{52, 16}, {37, 7}, {52, 0}});
  p.fill(BAD, 1, true);
  p.stroke(shade(BAD, -0.35), 1.4);
  p.save();
  p.translate(-6, 10);
  p.scale(0.9, 0.9);
  drawPig(p, PIG, true);
  p.restore();
  // Coins tumbling out of the slot.
  tiltedCoin(p, -22, -26, 6.5, 3);
  coinAt(p, -34, -40, 6.5);
  tiltedCoin(p, -44, -14, 3, 6.5);
}

void drawBankruptPicture(Painter& p) {
  p.save();
  p.translate(0, 8);
  p.scale(0.9, 0.9);
  drawPig(p, PIG_GREY, true);
  // The crack down its side and a plaster across it.
  p.setRoundJoins(true);
  p.newPath();
  p.moveTo(-4, -26);
  p.lineTo(-10, -14);
  p.lineTo(-2, -6);
  p.lineTo(-12, 4);
  p.lineTo(-5, 12);
  p.lineTo(-11, 24);
  p.stroke(0x5A3A44, 2.2);
  p.save();
  p.translate(-16, -16);
  p.rotate(-30);
  p.roundRect(-12, -4.5, 24, 9, 3);
  p.fill(0xF3D6B0, 1, true);
  p.stroke(0xB58F6A, 1);
  for (double dx : {-3.0, 0.0, 3.0}) {
    p.circle(dx, 0, 0.8);
    p.fill(0xB58F6A);
  }
  p.restore();
  p.restore();
  // Two chips broken off, on the ground before it.
  for (const auto& chip : {std::pair<double, double>{-40, 40}, {36, 38}}) {
    p.polygon({{chip.first, chip.second}, {chip.first + 7, chip.second - 4}, {chip.first + 9, chip.second + 2},
               {chip.first + 3, chip.second + 4}});
    p.fill(PIG_GREY, 1, true);
    p.stroke(outlineOf(PIG_GREY), 1);
  }
  // A moth flutters out of the empty slot.
  p.save();
  p.translate(26, -40);
  for (int side : {-1, 1}) {
    p.ellipse(side * 5, 0, 5, 3.6);
    p.fill(0xE8E0D2, 1, true);
    p.stroke(0x8A7E6C, 0.9);
  }
  p.ellipse(0, 0, 1.6, 4);
  p.fill(0x6A5E4C);
  p.restore();
  // A stamp across the corner.
  p.save();
  p.translate(-18, -36);
  p.rotate(-14);
  p.roundRect(-30, -11, 60, 22, 4);
  p.fill(0xFFFFFF, 0.55, true);
  p.stroke(BAD, 2.4);
  TextStyle s = titleStyle(12, BAD);
  s.align = TextAlign::Center;
  p.text("NO AID", 0, -8, s);
  p.restore();
}

void drawSubsidyPicture(Painter& p) {
  p.save();
  p.translate(2, 2);
  p.scale(0.92, 0.92);
  drawSubsidy(p);
  p.restore();
}

namespace {

void drawSubsidy(Painter& p) {
  // The town hall behind: steps, columns, the pediment and its flag.
  const Color hall = 0xF4EFE4, hallEdge = 0x9A8F7C;
  p.rect(-46, -16, 60, 34);
  p.fill(hall, 1, true);
  p.stroke(hallEdge, 1.2);
  for (int i = 0; i < 4; ++i) {
    double cx = -40 + i * 15;
    p.rect(cx, -12, 6, 28);
    p.fillLinear({cx, 0}, {cx + 6, 0}, {{0, 0xFFFFFF}, {1, 0xD9D2C4}}, true);
    p.stroke(hallEdge, 0.8);
  }
  p.polygon({{-52, -16}, {-16, -38}, {20, -16}});
  p.fill(0xFBF7EF, 1, true);
  p.stroke(hallEdge, 1.3);
  p.circle(-16, -24, 4);
  p.fill(GOLD, 1, true);
  p.stroke(shade(GOLD, -0.4), 0.8);
  p.rect(-54, 18, 72, 5);
  p.fill(STONE, 1, true);
  p.stroke(hallEdge, 1);
  p.newPath();
  p.moveTo(-16, -38);
  p.lineTo(-16, -54);
  p.stroke(0x6A5A48, 1.4);
  p.polygon({{-16, -54}, {-2, -50}, {-16, -45}});
  p.fill(TEAL, 1, true);
  p.stroke(shade(TEAL, -0.4), 0.8);
  // The money bag in front, tied with a red ribbon.
  p.ellipse(24, 36, 26, 5);
  p.fill(SHADOW, 0.22);
  p.newPath();
  p.moveTo(16, -8);
  p.curveTo(-4, 6, -2, 36, 22, 36);
  p.curveTo(48, 36, 50, 6, 30, -8);
  p.closePath();
  p.fillRadial({16, 4}, 40, {{0, 0xF2D08C}, {0.6, SACK}, {1, shade(SACK, -0.2)}}, true);
  p.stroke(shade(SACK, -0.45), 1.5);
  // Its neck and top.
  p.polygon({{16, -8}, {10, -20}, {18, -16}, {23, -22}, {28, -16}, {36, -20}, {30, -8}});
  p.fill(shade(SACK, 0.05), 1, true);
  p.stroke(shade(SACK, -0.45), 1.3);
  p.roundRect(13, -11, 20, 5, 2);
  p.fill(FLOWER_RED, 1, true);
  p.stroke(shade(FLOWER_RED, -0.4), 0.9);
  TextStyle dollar = titleStyle(24, shade(SACK, -0.55));
  dollar.align = TextAlign::Center;
  p.text("$", 23, 2, dollar);
  // Coins stacked beside it and a shine.
  for (int i = 0; i < 3; ++i) tiltedCoin(p, 52, 30 - i * 4.5, 9, 3.5);
  coinAt(p, -2, 28, 7);
  sparkle(p, 44, -14, 6);
  sparkle(p, 2, -6, 4);
  sparkle(p, 56, 8, 3.5);
}

}  // namespace

const ClipKind& MoneyNoticeFrames() {
  static const ClipKind k = [] {
    ClipKind c("MoneyNoticeFrames", 4);
    c.loops(false);
    for (int i = 0; i < 3; ++i) c.label(i + 2, kFaces[i].label);
    c.sameArt(1, 2);
    c.art([](Painter& p, int frame) {
      const FaceArt& f = kFaces[std::clamp(frame - 2, 0, 2)];
      p.save();
      p.translate(-MONEY_W / 2, -MONEY_H / 2);
      drawPanel(p, MONEY_W, MONEY_H);
      drawTitlePlate(p, MONEY_W / 2, 8, 170, 30);
      TextStyle t = buttonStyle(17);
      t.align = TextAlign::Center;
      p.text(f.title, MONEY_W / 2, 12, t);
      // The picture in its well, with a soft sun behind it.
      const double wx = 20, wy = 48, ww = 126, wh = 126;
      drawWell(p, wx, wy, ww, wh, 10);
      p.circle(wx + ww / 2, wy + wh / 2, 52);
      p.fillRadial({wx + ww / 2, wy + wh / 2}, 52, {{0, 0xFFF1C8, 0.9}, {1, 0xFFF1C8, 0}});
      p.save();
      p.translate(wx + ww / 2, wy + wh / 2 + 4);
      f.picture(p);
      p.restore();
      // The wording and the amount's well.
      TextStyle m = bodyStyle(13, f.tone);
      m.wrapWidth = 172;
      p.text(f.message, 160, 50, m);
      const double ax = MONEY_W / 2 + MONEY_AMOUNT_X - MONEY_AMOUNT_W / 2;
      const double ay = MONEY_H / 2 + MONEY_AMOUNT_Y - MONEY_AMOUNT_H / 2;
      drawWell(p, ax, ay, MONEY_AMOUNT_W, MONEY_AMOUNT_H, 8);
      coinAt(p, ax + 18, ay + MONEY_AMOUNT_H / 2, 9);
      drawDivider(p, 22, MONEY_H / 2 + MONEY_OK_Y - 8, MONEY_W - 44);
      p.restore();
    });
    return c;
  }();
  return k;
}

}  // namespace pq::art

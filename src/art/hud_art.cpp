/*
 * Paints the parts of the on-screen display from shapes at each call: the wooden bars, the tabs
 * and their icons, the clock, the buttons' glyphs, the banner and the message plates. The bars and
 * the ticker caps take their places from the layout constants in hud. The small pieces draw around
 * a local origin, or at the position they are given, and leave placing to the caller. What changes
 * in play, such as a selected tab, a filled length or a glow's phase, comes in as a parameter,
 * since nothing is stored here. The ticker's text belongs between the bottom bar and the two caps,
 * which hide its ends.
 */
#include "art/hud_art.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "art/art_util.h"
#include "art/ui_art.h"
#include "platform/stage.h"

namespace pq::art {

using namespace hud;

namespace {

constexpr Color INK = 0x4A3520;          // dark brown text and lines on paper
constexpr Color SLOT = 0x8E6534;         // the sunken wood of the bars' slots
constexpr Color NIGHT = 0x27406B;

// A shadow strip that fades to nothing. With down set it is darkest at its top, as under the top
// bar; otherwise it is darkest at its bottom, as above the bottom bar.
void softBand(Painter& p, double x, double y, double w, double h, bool down, double alpha) {
  p.rect(x, y, w, h);
  if (down)
    p.fillLinear({0, y}, {0, y + h}, {{0, SHADOW, alpha}, {1, SHADOW, 0}});
  else
    p.fillLinear({0, y + h}, {0, y}, {{0, SHADOW, alpha}, {1, SHADOW, 0}});
}

// A sunken slot of darker wood (where tabs and buttons sit).
void drawSlot(Painter& p, double x, double y, double w, double h, double r) {
  p.roundRect(x, y, w, h, r);
  p.fillLinear({0, y}, {0, y + h}, {{0, shade(SLOT, -0.12)}, {1, shade(SLOT, 0.06)}}, true);
  p.stroke(shade(FRAME_EDGE, -0.1), 1.2);
  // The shadow under the slot's upper rim is a fixed 4 tall, so a slot should be clearly taller
  // than that. The max keeps the corner radius at 1 or more when r is small.
  p.roundRect(x + 1, y + 1, w - 2, 4, std::max(1.0, r - 1));
  p.fill(SHADOW, 0.18);
  // The light lip under the slot.
  p.newPath();
  // This lip lies 0.8 below the given height, so a slot needs a little free wood beneath it.
  p.moveTo(x + r, y + h + 0.8);
  p.lineTo(x + w - r, y + h + 0.8);
  p.stroke(shade(FRAME, 0.35), 1, 0.6);
}

// A paper well with a small caption above its value.
void captionWell(Painter& p, double x, double y, double w, double h, const char* caption) {
  // Draws the well and its caption but no value; the value has to go below the caption, in the
  // space left.
  drawWell(p, x, y, w, h, 7);
  TextStyle cap = numberStyle(7.5, shade(FRAME, -0.15));
  cap.font = "DejaVu Sans";
  p.text(caption, x + 7, y + 2.5, cap);
}

// Builds an open path and does not paint it, so the caller strokes it right after. An empty list
// leaves an empty path.
void polyline(Painter& p, std::initializer_list<Point> pts) {
  p.newPath();
  bool first = true;
  for (const Point& q : pts) {
    if (first)
      p.moveTo(q.x, q.y);
    else
      p.lineTo(q.x, q.y);
    first = false;
  }
}

}  // namespace

// ---- Bars ------------------------------------------------------------------

void drawPlank(Painter& p, double x, double y, double w, double h, double radius) {
  p.roundRect(x, y, w, h, radius);
  p.fillLinear({0, y}, {0, y + h},
               {{0, shade(FRAME, 0.26)}, {0.12, shade(FRAME, 0.10)}, {0.7, FRAME}, {1, shade(FRAME, -0.16)}}, true);
  p.stroke(FRAME_EDGE, 1.6);
  // Grain: long soft strokes chosen from fixed seeds, so they never move.
  DetailRng rng(0xB4A7u + static_cast<uint32_t>(w * 7 + h));
  // One grain stroke for each full 40 of width: 200 gives five, and under 40 gives none.
  for (int i = 0; i < static_cast<int>(w / 40); ++i) {
    double gx = x + rng.range(4, w - 60);
    double gy = y + rng.range(h * 0.2, h * 0.85);
    double gl = rng.range(30, 90);
    p.newPath();
    p.moveTo(gx, gy);
    // The min ends a stroke 4 before the right edge: on a plank 200 wide, a stroke from 138 with
    // length 90 stops at 196 and not at 228.
    p.curveTo(gx + gl * 0.3, gy - 1.2, gx + gl * 0.7, gy + 1.2, std::min(x + w - 4, gx + gl), gy);
    p.stroke(shade(FRAME, -0.22), 0.8, 0.35);
  }
  // Lit top edge and dark lower edge.
  p.rect(x + radius * 0.5, y + 1.4, w - radius, 1.2);
  p.fill(shade(FRAME, 0.45), 0.7);
  p.rect(x + radius * 0.5, y + h - 3, w - radius, 1.6);
  p.fill(FRAME_EDGE, 0.45);
}

void drawTopBar(Painter& p) {
  softBand(p, 0, TOP_H, STAGE_W, 7, true, 0.32);
  // The plank reaches 2 past the top and both sides of the stage, which puts its outline there out
  // of sight. Its lower edge still falls exactly on TOP_H, where the shadow band starts.
  drawPlank(p, -2, -2, STAGE_W + 4, TOP_H + 2, 0);
  // Bamboo pegs at the two ends.
  for (double px : {3.0, STAGE_W - 3.0}) {
    p.circle(px, TOP_H / 2, 1.8);
    p.fill(FRAME_EDGE, 0.8);
  }
  drawSlot(p, NAME_X, NAME_Y, NAME_W, NAME_H, 8);
  // Four steps plus one tab width cover five tabs, and the extra 6 leaves a margin of 3 at each
  // end. Another tab means changing the 4.
  drawSlot(p, TAB_X - 3, TAB_Y - 1, TAB_STEP * 4 + TAB_W + 6, TAB_H + 2, 9);
}

void drawBottomBar(Painter& p) {
  // The bar's lower edge is y = 0 and its parts lie at negative y, so the caller first moves the
  // origin to the bottom of the stage.
  const double top = -BOTTOM_H;
  softBand(p, 0, top - 7, STAGE_W, 7, false, 0.32);
  drawPlank(p, -2, top, STAGE_W + 4, BOTTOM_H + 2, 0);
  // The seam between the ticker row and the lower row.
  p.rect(0, TICKER_TOP + TICKER_H + 1.5, STAGE_W, 1.3);
  p.fill(FRAME_EDGE, 0.35);
  p.rect(0, TICKER_TOP + TICKER_H + 2.8, STAGE_W, 1);
  p.fill(shade(FRAME, 0.4), 0.5);
  // The ticker lane: a paper strip sunk into the wood.
  double lx = TICKER_LEFT - 6, lw = TICKER_RIGHT - TICKER_LEFT + 12;
  p.roundRect(lx, TICKER_TOP, lw, TICKER_H, 6);
  p.fillLinear({0, TICKER_TOP}, {0, TICKER_TOP + TICKER_H}, {{0, shade(PANEL, -0.07)}, {1, PANEL}}, true);
  p.stroke(shade(FRAME_EDGE, -0.05), 1.3);
  p.roundRect(lx + 1, TICKER_TOP + 1, lw - 2, 3.5, 4);
  p.fill(FRAME_EDGE, 0.14);
  // The clock's socket.
  p.circle(CLOCK_X + 1, CLOCK_Y + 1.5, CLOCK_R + 4);
  p.fill(SHADOW, 0.25);
  // The time slot, the money and the popularity.
  drawSlot(p, TIME_X, WELL_Y + 1, TIME_W, WELL_H - 2, 9);
  captionWell(p, MONEY_X, WELL_Y, MONEY_W, WELL_H, "MONEY");
  captionWell(p, POP_X, WELL_Y, POP_W, WELL_H, "POPULARITY");
  // Room for five round buttons: four steps, one diameter and a margin of 5 at each end. It starts
  // one radius further left because BUTTONS_X is the first button's centre.
  drawSlot(p, BUTTONS_X - BUTTON_R - 5, WELL_Y + 1, BUTTONS_STEP * 4 + 2 * BUTTON_R + 10, WELL_H - 2, 9);
  // The width is worked out so that the slot ends 5 before the stage's right edge wherever
  // SLIDERS_X is.
  drawSlot(p, SLIDERS_X - 19, WELL_Y + 1, STAGE_W - SLIDERS_X + 14, WELL_H - 2, 9);
}

namespace {

// Draws the raised plate of a ticker cap. It stands 1.5 above and below the lane, so it covers the
// lane's outline too.
void capPlate(Painter& p, double x, double w) {
  double y = TICKER_TOP - 1.5, h = TICKER_H + 3;
  p.roundRect(x + 1.5, y + 2, w, h, 8);
  p.fill(SHADOW, 0.25);
  p.roundRect(x, y, w, h, 8);
  p.fillLinear({0, y}, {0, y + h}, {{0, shade(FRAME, 0.18)}, {1, shade(FRAME, -0.14)}}, true);
  p.stroke(FRAME_EDGE, 1.4);
  p.roundRect(x + 2.5, y + 1.8, w - 5, 4, 3);
  p.fill(0xFFFFFF, 0.18);
}

}  // namespace

void drawTickerCapLeft(Painter& p) {
  // Covers the lane left of TICKER_LEFT (the ticker slides out under it).
  p.rect(-2, TICKER_TOP - 3, TICKER_LEFT - 2, TICKER_H + 6);
  // The gradient starts at the top of the bar and not at the top of this patch, so the wood has a
  // tone that fits its height in the bar. The right cap does the same.
  p.fillLinear({0, -BOTTOM_H}, {0, TICKER_TOP + TICKER_H + 3}, {{0, shade(FRAME, 0.22)}, {1, FRAME}});
  capPlate(p, 3, TICKER_LEFT - 9);
}

void drawTickerCapRight(Painter& p) {
  double x = TICKER_RIGHT;
  p.rect(x, TICKER_TOP - 3, STAGE_W - x + 2, TICKER_H + 6);
  p.fillLinear({0, -BOTTOM_H}, {0, TICKER_TOP + TICKER_H + 3}, {{0, shade(FRAME, 0.22)}, {1, FRAME}});
  // The plate keeps 3 free on each side, and the coin below is drawn after it so that it lies on
  // top.
  capPlate(p, x + 3, STAGE_W - x - 6);
  p.save();
  p.translate(x + 15, TICKER_TOP + TICKER_H / 2);
  drawCoin(p, 7);
  p.restore();
}

void drawTabShelf(Painter& p, double w, double h) {
  p.roundRect(0, 0, w, h, 10);
  p.fill(0xFFE9B8, 0.55, true);
  p.stroke(ACCENT, 2, 0.9);
}

// ---- Top bar pieces ----------------------------------------------------------

void drawTab(Painter& p, double w, double h, bool selected) {
  const double r = 8;
  if (!selected) {
    // A tab that is not selected looks raised: it casts a shadow, is 2 shorter than h to leave
    // room for it, and has a light gloss on top.
    p.roundRect(1, 2.5, w - 1, h - 2, r);
    p.fill(SHADOW, 0.3);
    p.roundRect(0, 0, w, h - 2, r);
    p.fillLinear({0, 0}, {0, h - 2}, {{0, shade(FRAME, 0.34)}, {0.5, shade(FRAME, 0.12)}, {1, shade(FRAME, -0.1)}},
                 true);
    p.stroke(FRAME_EDGE, 1.3);
    p.roundRect(3, 2, w - 6, (h - 2) * 0.38, r - 3);
    p.fill(0xFFFFFF, 0.22);
  } else {
    // The selected tab has the colour of paper, sits 1.5 lower and gets a dark strip in place of
    // the gloss, so it looks pressed in.
    p.roundRect(0, 1.5, w, h - 1.5, r);
    p.fillLinear({0, 1.5}, {0, h}, {{0, shade(PANEL, -0.1)}, {1, PANEL}}, true);
    p.stroke(shade(ACCENT, -0.2), 2);
    p.roundRect(1.5, 3, w - 3, 4, r - 2);
    p.fill(FRAME_EDGE, 0.16);
  }
}

void drawTabIcon(Painter& p, const std::string& kind, double size) {
  // The icons are drawn on a grid of 20 units around the origin, so a size of 30 scales them by
  // 1.5, outlines included.
  double s = size / 20.0;
  p.save();
  p.scale(s, s);
  if (kind == "employee") {
    // Broom behind him.
    p.newPath();
    p.moveTo(6, -9);
    p.lineTo(9, 8);
    p.stroke(TRUNK, 1.8);
    p.polygon({{6.5, 5}, {11.5, 4}, {13, 10}, {7, 10.5}});
    fillOutlined(p, THATCH);
    // Body in the blue uniform, head with a cap.
    p.roundRect(-6, 0, 11, 10, 3.5);
    fillOutlined(p, 0x3F7FC4);
    p.circle(-0.5, -4.5, 5);
    fillOutlined(p, 0xF6C9A0);
    p.roundRect(-6, -10, 11, 4.5, 2);
    fillOutlined(p, 0x2C5E99);
    p.rect(-0.5, -6.5, 7, 1.6);
    p.fill(0x2C5E99);
  } else if (kind == "visitor") {
    p.roundRect(-6.5, 1, 13, 9.5, 4);
    fillOutlined(p, CORAL);
    p.circle(0, -3.5, 5);
    fillOutlined(p, 0xF6C9A0);
    // The hat follows the head so that it hides the top of it: brim, then crown, then the band
    // across both.
    p.ellipse(0, -7.5, 9.5, 2.6);
    fillOutlined(p, FLOWER_YELLOW);
    p.ellipse(0, -9, 4.8, 3.2);
    fillOutlined(p, FLOWER_YELLOW);
    p.rect(-4.6, -8.6, 9.2, 1.4);
    p.fill(CORAL);
  } else if (kind == "room") {
    p.polygon({{-8, -1}, {0, -10}, {8, -1}});
    fillOutlined(p, THATCH);
    p.rect(-6.5, -1, 13, 10.5);
    fillOutlined(p, CREAM);
    p.rect(-2, 3, 4, 6.5);
    fillOutlined(p, TRUNK);
    p.rect(3, 1, 2.6, 2.6);
    fillOutlined(p, WINDOW_GLOW);
    p.rect(-5.6, 1, 2.6, 2.6);
    fillOutlined(p, WINDOW_GLOW);
  } else if (kind == "scenery") {
    // The trunk is stroked twice along the same curve, 3.4 under 2.2, for a rim of 0.6 on each
    // side. The fronds come later and hide its upper end.
    p.newPath();
    p.moveTo(-1, 10);
    p.curveTo(-1, 4, 1, -2, 0.5, -5);
    p.stroke(outlineOf(TRUNK), 3.4);
    p.newPath();
    p.moveTo(-1, 10);
    p.curveTo(-1, 4, 1, -2, 0.5, -5);
    p.stroke(TRUNK, 2.2);
    frond(p, {0.5, -5}, {-10, -1}, 1.5, 5, PALM_LEAF);
    frond(p, {0.5, -5}, {10, -1.5}, 1.5, 5, PALM_LEAF);
    frond(p, {0.5, -5}, {-6, -11}, -1, 4.5, DARK_GRASS);
    frond(p, {0.5, -5}, {7, -10.5}, -1, 4.5, DARK_GRASS);
    p.ellipse(0, 10, 6, 1.6);
    p.fill(SHADOW, 0.3);
  } else {  // facility: a pool under a beach umbrella
    p.ellipse(0, 6, 10, 4.4);
    fillOutlined(p, SHALLOW);
    p.ellipse(0, 6.3, 7, 2.6);
    p.fill(SEA);
    p.newPath();
    p.moveTo(2, 8);
    p.lineTo(-1.5, -6);
    p.stroke(FRAME_EDGE, 1.6);
    p.newPath();
    p.moveTo(-10, -4);
    p.curveTo(-8, -12, 5, -13, 7, -6);
    p.curveTo(2, -7.5, -5, -6.5, -10, -4);
    fillOutlined(p, CORAL);
    p.newPath();
    p.moveTo(-3, -11.2);
    p.curveTo(-3.5, -8, -2.5, -6.5, -2.5, -6.3);
    p.stroke(0xFFFFFF, 1.4);
  }
  p.restore();
}

void drawRpTrack(Painter& p, double w, double h) {
  // The track reaches 1.5 past w by h on all sides, so a fill drawn at the same origin with the
  // same height sits inside it with a dark rim.
  p.roundRect(-1.5, -1.5, w + 3, h + 3, (h + 3) / 2);
  p.fill(shade(FRAME_EDGE, -0.25), 1, true);
  p.stroke(shade(FRAME_EDGE, -0.4), 1);
  p.roundRect(-0.5, -0.5, w + 1, 3, 1.5);
  p.fill(SHADOW, 0.3);
}

void drawRpFill(Painter& p, double w, double h) {
  // w is the filled length, not the track's. Nothing earned means nothing drawn, not even an
  // outline.
  if (w <= 0) return;
  // The radius follows the smaller side: a fill of 3 by 10 gets 1.5, where half the height would
  // be wider than the shape itself.
  p.roundRect(0, 0, w, h, std::min(w, h) / 2);
  p.fillLinear({0, 0}, {0, h}, {{0, 0xB9F08F}, {0.5, 0x6CC84A}, {1, GOOD}}, true);
  p.stroke(shade(GOOD, -0.35), 0.8);
  // The gloss is 3 narrower than the fill; the test leaves it more than 1 wide and keeps it from
  // turning negative.
  if (w > 4) {
    p.roundRect(1.5, 0.8, w - 3, h * 0.35, h * 0.2);
    p.fill(0xFFFFFF, 0.4);
  }
}

void drawHideIcon(Painter& p, bool hidden, double size) {
  double s = size / 18.0;
  p.save();
  p.scale(s, s);
  if (!hidden) {
    p.polygon({{-9, -1}, {0, -9}, {9, -1}});
    fillOutlined(p, CORAL);
    p.rect(-6.5, -1, 13, 9.5);
    fillOutlined(p, CREAM);
    p.rect(-2, 2.5, 4, 6);
    fillOutlined(p, TRUNK);
  } else {
    // While the buildings are hidden the house is just a dashed outline, and the empty list below
    // ends the dashes so that later strokes come out solid.
    p.setDash({2.2, 1.8});
    p.polygon({{-9, -1}, {0, -9}, {9, -1}});
    p.stroke(0xFFFFFF, 1.5);
    p.rect(-6.5, -1, 13, 9.5);
    p.stroke(0xFFFFFF, 1.5);
    p.setDash({});
    // A tile diamond shows through.
    diamondPath(p, 0, 7.5, 8, 3.2);
    p.fill(TERRACOTTA);
  }
  p.restore();
}

void drawGlobeIcon(Painter& p, double size) {
  double r = size / 2;
  p.circle(0, 0, r);
  p.fillRadial({-r * 0.4, -r * 0.4}, r * 1.6, {{0, 0xA9E6F5}, {1, SEA}}, true);
  p.stroke(0xFFFFFF, 1.3);
  p.newPath();
  p.ellipse(0, 0, r * 0.45, r);
  p.stroke(0xFFFFFF, 1);
  p.newPath();
  p.moveTo(-r, 0);
  p.lineTo(r, 0);
  p.stroke(0xFFFFFF, 1);
  p.newPath();
  p.ellipse(-r * 0.2, -r * 0.15, r * 0.35, r * 0.25);
  p.fill(GRASS);
}

void drawCaptionPlate(Painter& p, double w, double h, double notchX) {
  p.roundRect(2, 3, w, h, 7);
  p.fill(SHADOW, 0.25);
  // The notch is outlined first and the plate painted over its base. The small rectangle at the
  // end then wipes out the plate's edge between the two, so they look like one piece.
  p.newPath();
  // notchX counts from the plate's left edge. The notch is 12 wide and the corners have a radius
  // of 7, so it sits on the straight edge only from 13 to w - 13.
  p.moveTo(notchX - 6, 0.5);
  p.lineTo(notchX, -6);
  p.lineTo(notchX + 6, 0.5);
  p.closePath();
  p.fill(PANEL, 1, true);
  p.stroke(FRAME_EDGE, 1.2);
  p.roundRect(0, 0, w, h, 7);
  p.fill(PANEL, 1, true);
  p.stroke(FRAME_EDGE, 1.2);
  p.rect(notchX - 5, 0, 10, 2);
  p.fill(PANEL);
}

void drawUpgradeBadge(Painter& p, double r) {
  p.circle(1, 1.5, r);
  p.fill(SHADOW, 0.3);
  p.circle(0, 0, r);
  p.fillRadial({-r * 0.3, -r * 0.4}, r * 1.5, {{0, 0x9BE07A}, {1, GOOD}}, true);
  p.stroke(0xFFFFFF, 1.4);
  p.polygon({{0, -r * 0.6}, {r * 0.55, 0}, {r * 0.22, 0}, {r * 0.22, r * 0.58}, {-r * 0.22, r * 0.58},
             {-r * 0.22, 0}, {-r * 0.55, 0}});
  p.fill(0xFFFFFF);
}

// ---- Bottom bar pieces -------------------------------------------------------

void drawClockFace(Painter& p, double r) {
  // The brass rim.
  p.circle(0, 0, r + 3.2);
  p.fillRadial({-r * 0.5, -r * 0.6}, r * 2, {{0, 0xFFE7A0}, {0.5, GOLD}, {1, shade(GOLD, -0.35)}}, true);
  p.stroke(shade(GOLD, -0.55), 1.2);
  // The face.
  p.circle(0, 0, r);
  p.fillRadial({-r * 0.3, -r * 0.4}, r * 1.4, {{0, 0xFFFFFF}, {1, shade(PANEL, -0.06)}}, true);
  p.stroke(shade(GOLD, -0.45), 1);
  for (int i = 0; i < 12; ++i) {
    // Sine for x and minus cosine for y count the hours clockwise from the top: i = 3 gives 90
    // degrees, a mark on the right.
    double a = i * 30 * PI / 180;
    // Every third mark is longer, starting at 0.72 of the radius and not 0.82; all of them end at
    // 0.92.
    double r0 = i % 3 == 0 ? r * 0.72 : r * 0.82;
    p.newPath();
    p.moveTo(std::sin(a) * r0, -std::cos(a) * r0);
    p.lineTo(std::sin(a) * r * 0.92, -std::cos(a) * r * 0.92);
    p.stroke(INK, i % 3 == 0 ? 1.6 : 0.9);
  }
}

void drawClockHand(Painter& p, double length, double width, Color c) {
  // The hand points straight up from its pivot at the origin, with a tail of 2.5 below it. The
  // caller turns the painter to set the time.
  p.polygon({{-width / 2, 2.5}, {-width * 0.3, -length * 0.8}, {0, -length}, {width * 0.3, -length * 0.8},
             {width / 2, 2.5}});
  p.fill(c, 1, true);
  p.stroke(shade(c, -0.3), 0.5);
}

void drawSun(Painter& p, double r) {
  p.circle(0, 0, r);
  p.fillRadial({-r * 0.3, -r * 0.3}, r * 1.4, {{0, 0xC6EEFA}, {1, 0x6CC7E8}}, true);
  p.stroke(shade(0x6CC7E8, -0.45), 1);
  for (int i = 0; i < 8; ++i) {
    // Eight rays, 45 degrees apart. They start at 0.52 of the radius, clear of the sun's disc at
    // 0.38, and end at 0.82, inside the blue dial.
    double a = i * 45 * PI / 180;
    p.newPath();
    p.moveTo(std::cos(a) * r * 0.52, std::sin(a) * r * 0.52);
    p.lineTo(std::cos(a) * r * 0.82, std::sin(a) * r * 0.82);
    p.stroke(FLOWER_ORANGE, 1.4);
  }
  p.circle(0, 0, r * 0.38);
  p.fill(FLOWER_YELLOW, 1, true);
  p.stroke(FLOWER_ORANGE, 0.8);
}

void drawMoon(Painter& p, double r) {
  p.circle(0, 0, r);
  p.fillRadial({-r * 0.3, -r * 0.3}, r * 1.4, {{0, shade(NIGHT, 0.3)}, {1, NIGHT}}, true);
  p.stroke(shade(NIGHT, -0.4), 1);
  // A crescent.
  p.newPath();
  // The inner circle is smaller and shifted right by a quarter of r, so the crescent is thickest
  // on its left: from -0.6 r to -0.23 r.
  p.arc(0, 0, r * 0.6, 60, 300);
  p.arc(r * 0.25, -r * 0.1, r * 0.48, 270, 90);
  p.closePath();
  p.fill(0xFFF1C2);
  p.circle(r * 0.42, r * 0.38, 0.9);
  p.fill(0xFFFFFF, 0.9);
}

void drawClockGlow(Painter& p, double r, double phase) {
  // The alpha swings between 0.35 and 1: phase 0 gives 0.35, 0.5 gives 1, and 1 is back at 0.35. A
  // phase that wraps from 1 to 0 therefore shows no jump.
  double a = 0.35 + 0.65 * (0.5 - 0.5 * std::cos(phase * 2 * PI));
  double outer = r + 11;
  p.circle(0, 0, outer);
  // The light is strongest exactly at the face's edge and fades both inward and outward. For r =
  // 22 the outer radius is 33 and the bright stop lies at two thirds.
  p.fillRadial({0, 0}, outer, {{0, 0xFFF3B0, 0}, {r / outer, 0xFFEA8A, a}, {1, 0xFFD27A, 0}});
  p.circle(0, 0, r + 2.2);
  p.stroke(0xFFF8D0, 2.6, a);
}

void drawPauseGlyph(Painter& p, double size, Color c) {
  double h = size, w = size * 0.28;
  // The bars run from 0.45 to 1.45 bar widths on either side of the middle, so the glyph is
  // centred: size 10 gives bars of 2.8 with a gap of 2.52.
  p.roundRect(-w * 1.45, -h / 2, w, h, 1.2);
  p.fill(c);
  p.roundRect(w * 0.45, -h / 2, w, h, 1.2);
  p.fill(c);
}

void drawPlayGlyph(Painter& p, double size, Color c) {
  double h = size;
  p.polygon({{-h * 0.36, -h / 2}, {h * 0.5, 0}, {-h * 0.36, h / 2}});
  p.fill(c);
}

void drawSpeedGlyph(Painter& p, int arrows, double size, Color c) {
  double h = size, w = h * 0.55;
  // Neighbouring arrows overlap by a quarter of their width, which is why x advances by 0.75 w
  // below. For size 8 and two arrows, w is 4.4 and the total 7.7: they start at -3.85 and -0.55,
  // and the last ends at 3.85. The two factors must add up to 1 or the row drifts off centre.
  double total = w * arrows - (arrows - 1) * w * 0.25;
  double x = -total / 2;
  for (int i = 0; i < arrows; ++i) {
    p.polygon({{x, -h / 2}, {x + w, 0}, {x, h / 2}});
    p.fill(c);
    x += w * 0.75;
  }
}

void drawSpeedSlot(Painter& p, double w, double h, int arrows) {
  p.roundRect(0, 2, w, h - 2, 6);
  p.fillLinear({0, 2}, {0, h}, {{0, shade(ACCENT, -0.3)}, {1, shade(ACCENT, -0.05)}}, true);
  p.stroke(shade(ACCENT, -0.55), 1.2);
  p.roundRect(1.5, 3, w - 3, 3, 2);
  p.fill(SHADOW, 0.25);
  p.save();
  p.translate(w / 2, h / 2 + 1.5);
  drawSpeedGlyph(p, arrows, 8, 0xFFF8E7);
  p.restore();
}

void drawChartIcon(Painter& p, double size) {
  double s = size / 14.0;
  p.save();
  p.scale(s, s);
  // In each bar the top and the height add up to 6, where the base line starts. Keep that sum when
  // changing a bar, or it will float or run through the base.
  p.rect(-6, -1, 3.4, 7);
  p.fill(0xFFFFFF);
  p.rect(-1.7, -5, 3.4, 11);
  p.fill(0xFFFFFF);
  p.rect(2.6, -2.5, 3.4, 8.5);
  p.fill(0xFFFFFF);
  p.rect(-7, 6, 14, 1.4);
  p.fill(0xFFFFFF);
  p.restore();
}

void drawBookIcon(Painter& p, double size) {
  double s = size / 14.0;
  p.save();
  p.scale(s, s);
  p.newPath();
  p.moveTo(0, -4);
  // The right page mirrors the left with the sign of x turned, so an edit to one curve needs the
  // same edit in its partner.
  p.curveTo(-2.5, -6, -5.5, -6, -7.5, -5);
  p.lineTo(-7.5, 5.5);
  p.curveTo(-5.5, 4.5, -2.5, 4.5, 0, 6.5);
  p.curveTo(2.5, 4.5, 5.5, 4.5, 7.5, 5.5);
  p.lineTo(7.5, -5);
  p.curveTo(5.5, -6, 2.5, -6, 0, -4);
  p.closePath();
  p.fill(0xFFFFFF);
  p.newPath();
  p.moveTo(0, -3.5);
  p.lineTo(0, 6);
  p.stroke(0x2A6F8F, 1);
  for (double y : {-2.0, 0.5, 3.0}) {
    p.newPath();
    p.moveTo(-5.5, y);
    p.lineTo(-1.8, y + 0.6);
    p.moveTo(5.5, y);
    p.lineTo(1.8, y + 0.6);
    p.stroke(0x8FC9DE, 0.9);
  }
  p.restore();
}

void drawTrophyIcon(Painter& p, double size) {
  double s = size / 14.0;
  p.save();
  p.scale(s, s);
  for (int side : {-1, 1}) {
    p.newPath();
    // Each handle is the outer half of a circle, centred on the cup's side. The cup is filled
    // afterwards and covers the inner ends.
    p.arc(side * 5, -2.5, 2.6, side < 0 ? 90 : -90, side < 0 ? 270 : 90);
    p.stroke(0xFFFFFF, 1.5);
  }
  p.newPath();
  p.moveTo(-5, -6);
  p.lineTo(5, -6);
  p.curveTo(5, 0, 3, 2, 0, 2.5);
  p.curveTo(-3, 2, -5, 0, -5, -6);
  p.closePath();
  p.fill(0xFFFFFF);
  p.rect(-1, 2, 2, 2.6);
  p.fill(0xFFFFFF);
  p.roundRect(-4, 4.4, 8, 2.6, 1);
  p.fill(0xFFFFFF);
  p.restore();
}

void drawHeartIcon(Painter& p, double size, Color c) {
  double s = size / 14.0;
  p.save();
  p.scale(s, s);
  p.newPath();
  p.moveTo(0, 6);
  p.curveTo(-4, 3, -7.5, 0, -7, -3);
  p.curveTo(-6.5, -6.5, -2, -7, 0, -3.5);
  p.curveTo(2, -7, 6.5, -6.5, 7, -3);
  p.curveTo(7.5, 0, 4, 3, 0, 6);
  p.closePath();
  p.fill(c);
  p.restore();
}

void drawCogIcon(Painter& p, double size) {
  double s = size / 14.0;
  p.save();
  p.scale(s, s);
  std::vector<Point> pts;
  for (int i = 0; i < 32; ++i) {
    double a = i * PI / 16;
    // Points go in pairs, two at radius 7 and two at 5.2. Four points make one tooth, so 32 give
    // eight teeth with flat tops.
    double rr = (i / 2) % 2 == 0 ? 7 : 5.2;
    pts.push_back({std::cos(a + PI / 16) * rr, std::sin(a + PI / 16) * rr});
  }
  p.polygon(pts);
  p.fill(0xFFFFFF);
  p.circle(0, 0, 2.4);
  // The hub is painted in a wood tone and is not a real hole, so it looks like one only on a
  // background of about that colour.
  p.fill(shade(FRAME, -0.2));
  p.restore();
}

void drawNoteIcon(Painter& p, double size, Color c) {
  double s = size / 14.0;
  p.save();
  p.scale(s, s);
  p.ellipse(-3.5, 4.5, 2.8, 2.1);
  p.fill(c);
  p.ellipse(4, 3, 2.8, 2.1);
  p.fill(c);
  p.polygon({{-1.2, 4.5}, {-1.2, -5}, {6.3, -7}, {6.3, 3}, {5, 3}, {5, -4.2}, {0.2, -3}, {0.2, 4.5}});
  p.fill(c);
  p.restore();
}

void drawSmile(Painter& p, double r) {
  p.circle(0, 0, r);
  p.fillRadial({-r * 0.35, -r * 0.4}, r * 1.5, {{0, 0xFFF08A}, {1, 0xF7C531}}, true);
  p.stroke(shade(0xF7C531, -0.45), 1);
  p.circle(-r * 0.33, -r * 0.2, r * 0.13);
  p.fill(INK);
  p.circle(r * 0.33, -r * 0.2, r * 0.13);
  p.fill(INK);
  p.newPath();
  // With y downward, angles from 25 to 155 pass through the bottom of the circle, so the mouth
  // curves up at its ends.
  p.arc(0, r * 0.05, r * 0.5, 25, 155);
  p.stroke(INK, std::max(1.0, r * 0.14));
}

void drawCoin(Painter& p, double r) {
  p.circle(0.8, 1.2, r);
  p.fill(SHADOW, 0.25);
  p.circle(0, 0, r);
  p.fillRadial({-r * 0.35, -r * 0.4}, r * 1.5, {{0, 0xFFEBA0}, {1, shade(GOLD, -0.1)}}, true);
  p.stroke(shade(GOLD, -0.5), 1);
  p.circle(0, 0, r * 0.7);
  p.stroke(shade(GOLD, -0.25), 0.8);
  // The sign's size and its offset both follow r, so it stays in place on the coin: at r = 7 the
  // type size is 8.4.
  TextStyle t = numberStyle(r * 1.2, shade(GOLD, -0.55));
  t.align = TextAlign::Center;
  p.text("$", 0, -r * 0.78, t);
}

// ---- Day banner, badges and toast -------------------------------------------

void drawDayRibbon(Painter& p, double x0, double y, double w, double h) {
  // Soft shadow, the ribbon of warm sunset colours, white stitched edges.
  p.rect(x0, y + h, w, 8);
  p.fillLinear({0, y + h}, {0, y + h + 8}, {{0, SHADOW, 0.28}, {1, SHADOW, 0}});
  p.rect(x0, y, w, h);
  p.fillLinear({0, y}, {0, y + h}, {{0, 0xFFC46B, 0.94}, {0.5, ACCENT, 0.94}, {1, 0xE27F2D, 0.94}});
  // One row of stitches 4 inside each edge. The dash is cleared after the loop so that later
  // strokes are solid again.
  for (double ey : {y + 4.0, y + h - 4.0}) {
    p.setDash({6, 4});
    p.newPath();
    p.moveTo(x0, ey);
    p.lineTo(x0 + w, ey);
    p.stroke(0xFFF8E7, 1.4, 0.85);
  }
  p.setDash({});
  p.rect(x0, y, w, 1.6);
  p.fill(0xFFFFFF, 0.6);
  p.rect(x0, y + h - 1.6, w, 1.6);
  p.fill(shade(ACCENT, -0.45), 0.6);
}

void drawBadgePlate(Painter& p, double w, double h, Color fill, Color edge) {
  // The plate is centred on the origin and its ends are half circles. The gloss is 8 narrower than
  // the plate, so w has to be well above that.
  double x = -w / 2, y = -h / 2, r = h / 2;
  p.roundRect(x + 2, y + 3, w, h, r);
  p.fill(SHADOW, 0.3);
  p.roundRect(x, y, w, h, r);
  p.fillLinear({0, y}, {0, y + h}, {{0, shade(fill, 0.12)}, {1, shade(fill, -0.06)}}, true);
  p.stroke(edge, 2);
  p.roundRect(x + 4, y + 2.5, w - 8, h * 0.35, r * 0.6);
  p.fill(0xFFFFFF, 0.35);
}

void drawAutoPauseBadge(Painter& p, double w, double h) {
  drawBadgePlate(p, w, h, PANEL, FRAME_EDGE);
  // Puts the disc in the left round end: for 100 by 24 its centre is -37 and its radius 8. The
  // rest of the plate stays free; no text is drawn here.
  double cx = -w / 2 + h / 2 + 1;
  p.circle(cx, 0, h / 2 - 4);
  p.fillRadial({cx - 3, -4}, h, {{0, 0x7FD0EA}, {1, 0x2F93B8}}, true);
  p.stroke(shade(0x2F93B8, -0.45), 1);
  p.save();
  p.translate(cx, 0);
  drawPauseGlyph(p, h * 0.36, 0xFFFFFF);
  p.restore();
}

void drawToastPlate(Painter& p, double x0, double x1, double h, bool failed) {
  // Unlike the badge plate, this one takes its left and right ends, so it need not be centred on x
  // = 0; it is centred on y only.
  double w = x1 - x0, y = -h / 2, r = h / 2;
  p.roundRect(x0 + 2, y + 3, w, h, r);
  p.fill(SHADOW, 0.3);
  p.roundRect(x0, y, w, h, r);
  p.fillLinear({0, y}, {0, y + h}, {{0, failed ? Color{0xFFF1EC} : Color{0xFFFCF2}}, {1, failed ? Color{0xFBD9CF} : shade(PANEL, -0.05)}},
               true);
  p.stroke(failed ? BAD : FRAME_EDGE, failed ? 2.4 : 1.8);
  p.roundRect(x0 + 4, y + 2.5, w - 8, h * 0.32, r * 0.6);
  p.fill(0xFFFFFF, 0.5);
}

void drawCheckBadge(Painter& p, double r) {
  p.circle(0, 0, r);
  p.fillRadial({-r * 0.3, -r * 0.4}, r * 1.5, {{0, 0x9BE07A}, {1, GOOD}}, true);
  p.stroke(shade(GOOD, -0.45), 1);
  p.setRoundJoins(true);
  polyline(p, {{-r * 0.45, 0}, {-r * 0.1, r * 0.38}, {r * 0.5, -r * 0.35}});
  // The tick gets thinner with the badge, but not below 1.6: at r = 5 the plain rule would give
  // 1.4.
  p.stroke(0xFFFFFF, std::max(1.6, r * 0.28));
}

void drawWarnBadge(Painter& p, double r) {
  p.circle(0, 0, r);
  p.fillRadial({-r * 0.3, -r * 0.4}, r * 1.5, {{0, 0xF59A80}, {1, BAD}}, true);
  p.stroke(shade(BAD, -0.45), 1);
  // The bar of the exclamation mark ends at 0.12 r and its dot starts at 0.27 r, which keeps a gap
  // between them at any size.
  p.roundRect(-r * 0.13, -r * 0.58, r * 0.26, r * 0.7, r * 0.1);
  p.fill(0xFFFFFF);
  p.circle(0, r * 0.42, r * 0.15);
  p.fill(0xFFFFFF);
}

}  // namespace pq::art

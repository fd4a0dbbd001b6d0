/*
 * Draws the pieces of a scrolling report dialog, which the caller stacks in layers. The panel, its
 * window and the window's shading are placed around the dialog's centre, while the paper, track,
 * knob, check box and tick start at their own top-left corner. The panel is painted in two passes
 * so that the scrolling body can lie between them: plain paper behind, then the frame with a hole
 * over the window. Positions come from the header's constants, which keep the column heads in line
 * with the body's columns.
 */
#include "art/report_art.h"

#include "art/hud_art.h"
#include "art/palette.h"
#include "art/ui_art.h"

namespace pq::art {

namespace {

// The panel's top-left corner, (-238, -186), used to shift corner-based drawing to the centred
// origin.
constexpr double LEFT = -REPORT_W / 2, TOP = -REPORT_H / 2;
constexpr double VIEW_X = REPORT_BODY_X, VIEW_Y = REPORT_HT;
constexpr Color INK = 0x5A3F22;
constexpr Color HEAD = 0x2F7F8F;  // the column heads' teal band

// Everything but the window: the outer box clockwise, the window against it.
void outsideWindowPath(Painter& p) {
  p.newPath();
  p.moveTo(-400, -300);
  p.lineTo(400, -300);
  p.lineTo(400, 300);
  p.lineTo(-400, 300);
  p.closePath();
  p.moveTo(VIEW_X, VIEW_Y);
  p.lineTo(VIEW_X, VIEW_Y + REPORT_VIEW_H);
  p.lineTo(VIEW_X + REPORT_VIEW_W, VIEW_Y + REPORT_VIEW_H);
  p.lineTo(VIEW_X + REPORT_VIEW_W, VIEW_Y);
  p.closePath();
}

// A little open ledger book with a green up arrow: the title's emblem.
void drawLedgerEmblem(Painter& p, double cx, double cy) {
  p.save();
  p.translate(cx, cy);
  p.polygon({{-15, -9}, {0, -6}, {0, 11}, {-15, 8}});
  p.fill(WHITE, 1, true);
  p.stroke(FRAME_EDGE, 1.3);
  p.polygon({{15, -9}, {0, -6}, {0, 11}, {15, 8}});
  p.fill(CREAM, 1, true);
  p.stroke(FRAME_EDGE, 1.3);
  for (double ly : {-2.0, 2.0, 6.0}) {
    p.newPath();
    p.moveTo(-12, ly - 3);
    p.lineTo(-3, ly - 1.5);
    p.stroke(shade(PASTEL_BLUE, -0.25), 1);
  }
  // Bars of a small chart on the right page.
  const double bars[] = {4, 7, 11};
  for (int i = 0; i < 3; ++i) {
    // The bars stand on a common base at y = 7, so each top is 7 minus its height: 3, 0 and -4.
    p.rect(3.5 + i * 3.6, 7 - bars[i], 2.6, bars[i]);
    p.fill(i == 2 ? GOOD : ACCENT);
  }
  p.restore();
}

// A sunken plate for the day shown.
void drawDayPlate(Painter& p) {
  drawWell(p, -74, REPORT_DAY_Y - 14, 148, 28, 9);
  // A tiny calendar page at the plate's left.
  p.save();
  p.translate(-58, REPORT_DAY_Y);
  p.roundRect(-8, -8, 16, 16, 2.5);
  p.fill(WHITE, 1, true);
  p.stroke(FRAME_EDGE, 1.1);
  p.roundRect(-8, -8, 16, 5, 2);
  p.fill(BAD);
  for (double rx : {-4.0, 4.0}) {
    p.rect(rx - 0.8, -10, 1.6, 4);
    p.fill(FRAME_EDGE);
  }
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 3; ++c) {
      p.rect(-5 + c * 4, 0 + r * 3.5, 2.2, 2);
      p.fill(shade(STONE, -0.2));
    }
  p.restore();
}

void drawColumnHeads(Painter& p) {
  // The band is 21 high and ends at -71.65, exactly where the window's rim begins, 3 above the
  // view.
  const double y = VIEW_Y - 24;
  p.roundRect(VIEW_X - 2, y, REPORT_BAR_X + REPORT_BAR_W + 4 - VIEW_X, 21, 6);
  p.fillLinear({0, y}, {0, y + 21}, {{0, shade(HEAD, 0.18)}, {1, HEAD}}, true);
  p.stroke(shade(HEAD, -0.35), 1.2);
  TextStyle s = titleStyle(11.5, 0xFFFFFF);
  s.outlineWidth = 2;
  s.outlineColor = shade(HEAD, -0.45);
  auto head = [&](const char* t, double x, TextAlign a) {
    s.align = a;
    // The column offsets are in body units; adding VIEW_X puts each head over its column. INCOME,
    // for one, ends at -208.4 + 268 = 59.6.
    p.text(t, VIEW_X + x, y + 3, s);
  };
  head("DESCRIPTION", REPORT_DESC_X, TextAlign::Left);
  head("GUESTS", REPORT_GUESTS_X, TextAlign::Center);
  head("INCOME", REPORT_INCOME_R, TextAlign::Right);
  head("EXPENSE", REPORT_EXPEND_R, TextAlign::Right);
  head("GAIN", REPORT_GAIN_R, TextAlign::Right);
}

void drawSumWell(Painter& p, double x, double w, const char* label, bool coin) {
  drawWell(p, x, REPORT_SUM_Y, w, REPORT_SUM_H, 10);
  p.save();
  p.translate(x + 19, REPORT_SUM_Y + REPORT_SUM_H / 2);
  if (coin) {
    drawCoin(p, 10);
  } else {
    // A small safe for the balance.
    p.roundRect(-10, -9, 20, 18, 3);
    p.fill(shade(STONE, -0.15), 1, true);
    p.stroke(shade(STONE, -0.55), 1.2);
    p.circle(0, 0, 4.2);
    p.fill(GOLD, 1, true);
    p.stroke(shade(GOLD, -0.45), 1);
  }
  p.restore();
  p.text(label, x + 35, REPORT_SUM_Y + 11, titleStyle(13, INK));
}

}  // namespace

// Call with front false before the body and with front true after it. The second pass covers
// whatever part of the body sticks out of the window but lies under the panel.
void drawReportPanel(Painter& p, bool front) {
  if (!front) {
    // Only the window's paper: the body covers it as far as it reaches.
    p.rect(VIEW_X, VIEW_Y, REPORT_VIEW_W, REPORT_VIEW_H);
    p.fill(PANEL);
    return;
  }
  p.save();
  // The clip must be set before any of the frame is drawn, or the panel's fill would paint over
  // the body. The outer save and restore confine it to this call.
  outsideWindowPath(p);
  p.clipPath();
  p.save();
  p.translate(LEFT, TOP);
  drawPanel(p, REPORT_W, REPORT_H);
  drawTitlePlate(p, REPORT_W / 2, 8, 200, 30);
  TextStyle t = buttonStyle(17);
  t.align = TextAlign::Center;
  p.text("DAILY REPORT", REPORT_W / 2 + 10, 12.5, t);
  p.restore();
  drawLedgerEmblem(p, -80, TOP + 23);
  drawDayPlate(p);
  drawColumnHeads(p);
  // The window's carved rim and the bar's groove beside it.
  p.roundRect(VIEW_X - 3, VIEW_Y - 3, REPORT_VIEW_W + 6, REPORT_VIEW_H + 6, 4);
  p.fill(shade(PANEL, -0.12));
  p.roundRect(VIEW_X - 3, VIEW_Y - 3, REPORT_VIEW_W + 6, REPORT_VIEW_H + 6, 4);
  p.stroke(shade(FRAME, -0.1), 1.4);
  drawSumWell(p, VIEW_X, 200, "EARNINGS", true);
  // The width is worked out from the scroll bar's right edge: the well runs from 3.6 to 220,
  // leaving a gap of 12 after the earnings well.
  drawSumWell(p, VIEW_X + 212, REPORT_BAR_X + REPORT_BAR_W - VIEW_X - 212, "BALANCE", false);
  drawDivider(p, VIEW_X + 4, REPORT_OPTION_Y - 3.5, REPORT_VIEW_W + 8);
  p.restore();
}

// The origin is the body's top-left corner. With no rows the sheet still gets its plain fill and
// the column guides.
void drawReportPaper(Painter& p, double w, double h, const std::vector<ReportBand>& rows) {
  p.rect(0, 0, w, h);
  p.fill(PANEL);
  const Color tones[] = {0xFFFDF5, 0xF7EEDB};
  for (size_t i = 0; i < rows.size(); ++i) {
    const ReportBand& b = rows[i];
    // Each band reaches 2.5 beyond its row above and below, so rows spaced 5 apart meet without a
    // gap. A row at y = 20 with h = 15 is banded from 17.5 to 37.5, with its rule on the lower
    // edge.
    p.rect(0, b.y - 2.5, w, b.h + 5);
    p.fill(tones[i % 2]);
    // The dotted rule under each row.
    p.setDash({1.5, 2.5});
    p.newPath();
    p.moveTo(4, b.y + b.h + 2.5);
    p.lineTo(w - 4, b.y + b.h + 2.5);
    p.stroke(shade(FRAME, 0.25), 0.8);
    // Back to solid lines, or the column guides below would come out dotted too.
    p.setDash({});
  }
  // The money columns' faint guides.
  for (double x : {REPORT_GUESTS_X + 24, REPORT_INCOME_R + 4, REPORT_EXPEND_R + 4}) {
    p.newPath();
    p.moveTo(x, 0);
    p.lineTo(x, h);
    p.stroke(shade(FRAME, 0.35), 0.7, 0.6);
  }
}

void drawReportWindowShade(Painter& p) {
  const Color edge = shade(FRAME, -0.35);
  p.rect(VIEW_X, VIEW_Y, REPORT_VIEW_W, 7);
  p.fillLinear({0, VIEW_Y}, {0, VIEW_Y + 7}, {{0, edge, 0.28}, {1, edge, 0}});
  const double bottom = VIEW_Y + REPORT_VIEW_H;
  p.rect(VIEW_X, bottom - 6, REPORT_VIEW_W, 6);
  // The gradient runs upwards, so the dark end sits against the lower rim and fades into the view.
  p.fillLinear({0, bottom}, {0, bottom - 6}, {{0, edge, 0.22}, {1, edge, 0}});
}

void drawReportTrack(Painter& p) {
  p.roundRect(0, 0, REPORT_BAR_W, REPORT_VIEW_H, REPORT_BAR_W / 2);
  p.fillLinear({0, 0}, {REPORT_BAR_W, 0}, {{0, shade(PANEL, -0.22)}, {1, shade(PANEL, -0.1)}}, true);
  p.stroke(shade(FRAME, -0.15), 1.1);
}

// The knob is 160 - 145 = 15 high, so at the full travel of 145 its foot meets the track's end.
// Pressing darkens only the face; the outline and grip lines keep their colours.
void drawReportKnob(Painter& p, bool pressed) {
  const Color c = pressed ? shade(ACCENT, -0.12) : ACCENT;
  p.roundRect(1, 0.5, REPORT_BAR_W - 2, REPORT_KNOB_H - 1, (REPORT_BAR_W - 2) / 2);
  p.fillLinear({0, 0}, {REPORT_BAR_W, 0}, {{0, shade(c, 0.25)}, {1, shade(c, -0.1)}}, true);
  p.stroke(shade(ACCENT, -0.4), 1.1);
  for (double gy : {-2.5, 0.0, 2.5}) {
    p.newPath();
    p.moveTo(4.5, REPORT_KNOB_H / 2 + gy);
    p.lineTo(REPORT_BAR_W - 4.5, REPORT_KNOB_H / 2 + gy);
    p.stroke(shade(ACCENT, -0.35), 0.8);
  }
}

void drawReportCheckBox(Painter& p) {
  p.roundRect(0, 0, 16, 16, 4);
  p.fill(WHITE, 1, true);
  p.stroke(FRAME_EDGE, 1.4);
}

void drawReportTick(Painter& p) {
  p.setRoundJoins(true);
  p.newPath();
  p.moveTo(3, 8.5);
  p.lineTo(6.8, 12.5);
  p.lineTo(14.5, 2);
  // The same path is stroked twice, wide and dark, then narrow and bright, which leaves a border
  // of 0.9 on each side.
  p.stroke(shade(GOOD, -0.3), 4.2);
  p.newPath();
  p.moveTo(3, 8.5);
  p.lineTo(6.8, 12.5);
  p.lineTo(14.5, 2);
  p.stroke(GOOD, 2.4);
}

void drawReportArrow(Painter& p, bool left, double size) {
  const double s = size / 2, d = left ? -1 : 1;
  // The sign d mirrors the triangle. For size 20 pointing left, the tip is at x = -10 and the base
  // at x = 6, with the base 20 high.
  p.polygon({{d * s, 0}, {-d * s * 0.6, -s}, {-d * s * 0.6, s}});
  p.fill(0xFFFFFF, 1, true);
  p.stroke(0x000000, 1, 0.3);
}

}  // namespace pq::art

// The daily report's art: the ledger panel drawn around the dialog's
// centre, its window onto the scrolling body, the body's ruled paper, the
// scroll bar and the option's check box.
#pragma once

#include <vector>

#include "platform/painter.h"

namespace pq::art {

// The panel, centred on the origin.
constexpr double REPORT_W = 476, REPORT_H = 372;
// The window the body scrolls behind (dialog units): its top is the
// body's top position `HT`, its height the view `H`.
constexpr double REPORT_HT = -68.65, REPORT_VIEW_H = 160;
constexpr double REPORT_BODY_X = -208.4, REPORT_VIEW_W = 408;
// Soft shading along the window's top and bottom edges, drawn over the
// body so rows slide in and out under the frame.
void drawReportWindowShade(Painter& p);
// The scroll bar's track left of the panel's right edge; the knob's travel.
constexpr double REPORT_BAR_X = 206, REPORT_BAR_W = 14;
constexpr double REPORT_KNOB_TRAVEL = 145, REPORT_KNOB_H = REPORT_VIEW_H - REPORT_KNOB_TRAVEL;
// The five columns of a row (body units): the description's left edge,
// the guests' centre and the right edges of the three money columns.
constexpr double REPORT_DESC_X = 8, REPORT_DESC_W = 168;
constexpr double REPORT_GUESTS_X = 188;
constexpr double REPORT_INCOME_R = 268, REPORT_EXPEND_R = 334, REPORT_GAIN_R = 400;
// Where the dialog's own texts sit (dialog units).
constexpr double REPORT_DAY_Y = -118;
constexpr double REPORT_SUM_Y = 104, REPORT_SUM_H = 38;
constexpr double REPORT_OPTION_Y = 150;

// The whole panel: frame, title plate, the day's plate, the column heads,
// the window's sunken rim and the wells of the earnings and the balance.
// With `front` the window is left open, so the body below shows through
// and whatever of it lies outside the window stays hidden.
void drawReportPanel(Painter& p, bool front);
// The body's paper, w by h: a ruled band behind each row (top and height
// of each in `rows`), alternating in tone.
struct ReportBand {
  double y, h;
};
void drawReportPaper(Painter& p, double w, double h, const std::vector<ReportBand>& rows);
// Soft shading along the window's top and bottom edges, drawn over the
// body so rows slide in and out under the frame.
void drawReportWindowShade(Painter& p);
// The scroll bar's track (origin at its top-left) and its knob (the same).
void drawReportTrack(Painter& p);
void drawReportKnob(Painter& p, bool pressed);
// The option's box (16 by 16 from the origin) and its tick.
void drawReportCheckBox(Painter& p);
void drawReportTick(Painter& p);
// The day buttons' arrows, pointing left or right, centred on the origin.
void drawReportArrow(Painter& p, bool left, double size);

}  // namespace pq::art

// The look of the bars around the game screen: the wooden top and bottom
// bars, the list tabs and their icons, the clock face with its hands and its
// sun and moon, the time buttons, the bottom bar's button icons, the day
// banner, the pause badges and the autosave toast.
//
// Icons are drawn centred on the origin; bars and plates from the top-left
// corner unless a function says otherwise. Sizes are in stage units.
#pragma once

#include <string>

#include "art/palette.h"
#include "platform/clip.h"
#include "platform/painter.h"

namespace pq::art {

// ---- Bars ------------------------------------------------------------------

// Where the pieces of the bars stand (the bars' own coordinates).
namespace hud {
// Top bar: 46 tall from y 0, a soft shadow below.
constexpr double TOP_H = 46;
constexpr double NAME_X = 6, NAME_Y = 4, NAME_W = 200, NAME_H = 38;
constexpr double TAB_X = 212, TAB_Y = 4, TAB_W = 56, TAB_H = 38, TAB_STEP = 58;
constexpr double ALPHA_X = 512, ALPHA_Y = 5;          // the hide toggle (36 by 36)
constexpr double SPONSOR_X = 554, SPONSOR_Y = 7;      // the sponsor button (80 by 32)
// Bottom bar: 70 tall, drawn above its origin (y -70 .. 0).
constexpr double BOTTOM_H = 70;
constexpr double TICKER_TOP = -67, TICKER_H = 20;     // the mission ticker's lane
constexpr double TICKER_LEFT = 88, TICKER_RIGHT = 552;
constexpr double CLOCK_X = 29, CLOCK_Y = -23, CLOCK_R = 18;
constexpr double TIME_X = 58, TIME_W = 108;            // pause / play and speeds
constexpr double MONEY_X = 172, MONEY_W = 120;
constexpr double POP_X = 298, POP_W = 80;
constexpr double WELL_Y = -42, WELL_H = 37;
constexpr double BUTTONS_X = 399, BUTTONS_STEP = 33, BUTTON_R = 14;
constexpr double SLIDERS_X = 572;
}  // namespace hud

// A wooden plank w by h with light grain, a lit top edge and a dark lower
// edge (the bars' body).
void drawPlank(Painter& p, double x, double y, double w, double h, double radius = 0);
// The top bar: the plank, its shadow on the map, the sunken slots of the
// name and of the tabs.
void drawTopBar(Painter& p);
// The bottom bar (above its origin): the plank, the ticker lane and the
// wells of the money and the popularity.
void drawBottomBar(Painter& p);
// The plates at the two ends of the ticker lane, drawn over the ticker:
// the day plate at the left, the reward plate at the right.
void drawTickerCapLeft(Painter& p);
void drawTickerCapRight(Painter& p);
// The light backdrop behind the tabs while a list is open.
void drawTabShelf(Painter& p, double w, double h);

// ---- Top bar pieces ----------------------------------------------------------

// A tab w by h: raised wood (selected false) or pressed cream paper with an
// orange rim (selected true).
void drawTab(Painter& p, double w, double h, bool selected);
// The icons of the five tabs, about `size` tall: "employee" (a janitor with
// his broom), "visitor" (a guest in a sun hat), "room" (a cottage),
// "scenery" (a palm) and "facility" (a beach umbrella over a pool).
void drawTabIcon(Painter& p, const std::string& kind, double size = 20);
// The research bar's sunken track (w by h) and its fill of width w.
void drawRpTrack(Painter& p, double w, double h);
void drawRpFill(Painter& p, double w, double h);
// A house, whole (hidden false) or as a dashed ghost (hidden true): the
// hide-buildings toggle's icon.
void drawHideIcon(Painter& p, bool hidden, double size = 18);
// A small globe: the sponsor button's icon.
void drawGlobeIcon(Painter& p, double size = 14);
// The sponsor caption's plate (w by h, a notch pointing up at notchX).
void drawCaptionPlate(Painter& p, double w, double h, double notchX);
// The upgrade badge: a round green badge with an up arrow, radius r.
void drawUpgradeBadge(Painter& p, double r);

// ---- Bottom bar pieces -------------------------------------------------------

// The clock: the face of radius r with its hour marks (the hands are apart).
void drawClockFace(Painter& p, double r);
// A hand pointing up from the origin (rotated by its display object).
void drawClockHand(Painter& p, double length, double width, Color c);
// The day and night icons, radius r.
void drawSun(Painter& p, double r);
void drawMoon(Painter& p, double r);
// The glow around the clock while a day begins (phase 0..1 of one pulse).
void drawClockGlow(Painter& p, double r, double phase);
// Time glyphs centred on the origin, about `size` tall.
void drawPauseGlyph(Painter& p, double size, Color c);
void drawPlayGlyph(Painter& p, double size, Color c);
// 1, 2 or 3 arrows.
void drawSpeedGlyph(Painter& p, int arrows, double size, Color c);
// The lit slot under a speed button (shown as the button of the current
// speed is hidden): a sunken orange face with the glyph.
void drawSpeedSlot(Painter& p, double w, double h, int arrows);
// Button icons: report (a chart), legend (a book), achievements (a cup),
// follow (a heart), menu (a cog); white, about `size` tall.
void drawChartIcon(Painter& p, double size);
void drawBookIcon(Painter& p, double size);
void drawTrophyIcon(Painter& p, double size);
void drawHeartIcon(Painter& p, double size, Color c = 0xFFFFFF);
void drawCogIcon(Painter& p, double size);
void drawNoteIcon(Painter& p, double size, Color c);
// The popularity's smiling face and the money's coin, radius r.
void drawSmile(Painter& p, double r);
void drawCoin(Painter& p, double r);

// ---- Day banner, badges and toast -------------------------------------------

// The day banner's ribbon across the stage, from x0 (w wide), top at y.
void drawDayRibbon(Painter& p, double x0, double y, double w, double h);
// A small rounded badge plate centred on the origin (w by h) with an edge
// in `edge`.
void drawBadgePlate(Painter& p, double w, double h, Color fill, Color edge);
// The auto-pause badge's plate with its pause sign (without text).
void drawAutoPauseBadge(Painter& p, double w, double h);
// The autosave toast's plate from x0 to x1 (height h, centred on y 0);
// failed draws it with the red edge of a save that did not happen.
void drawToastPlate(Painter& p, double x0, double x1, double h, bool failed);
// A round green check mark and a round red warning sign, radius r.
void drawCheckBadge(Painter& p, double r);
void drawWarnBadge(Painter& p, double r);

}  // namespace pq::art

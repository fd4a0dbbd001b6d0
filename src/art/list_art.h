// The art of the five management lists: the frame's tabs, row plates,
// hover frame and highlight, the little signs and bars of the rows, and the
// pictures they show (buildings, janitor's rooms by level, janitors, guests,
// plants, mood faces).
//
// Sizes are stage units; the list panel is centred on its origin, a row's
// origin is its top-left corner.
#pragma once

#include <string>

#include "platform/clip.h"
#include "platform/painter.h"

namespace pq::art::lists {

// ---- The frame ------------------------------------------------------------

constexpr double LIST_W = 560, LIST_H = 372;   // the panel
constexpr double LIST_CY = 18;                 // its centre below the stage's
constexpr double ROWS_X = -LIST_W / 2 + 22;    // the rows' left edge
constexpr double ROWS_Y = -LIST_H / 2 + 62;    // the first row's top
constexpr double ROWS_W = LIST_W - 44;         // the width of the row area
constexpr double ROWS_H = 276;                 // its height
constexpr double TABS_Y = -LIST_H / 2 + 24;    // the tabs' top
constexpr double TAB_W = 118, TAB_H = 30;
constexpr double PAGER_Y = LIST_H / 2 - 17;    // the page bar's middle

// A tab: frame 1 wood (not selected), frame 2 paper (selected); its top-left
// corner at the origin, TAB_W by TAB_H.
const ClipKind& ListTab();
// The paper well behind the rows.
void drawRowsWell(Painter& p);
// The page counter's plate, centred on the origin.
void drawPagerPlate(Painter& p, double w, double h);
// A page arrow (left or right) on its round button, centred on the origin.
void drawArrowIcon(Painter& p, bool right);

// ---- Rows -------------------------------------------------------------------

// A row's plate: w by h from the origin; `tone` 0 plain, 1 a little darker
// (every other row reads apart).
void drawRowPlate(Painter& p, double w, double h, int tone);
// The hover frame laid over a row (`box_over`): an accent outline w by h.
void drawHoverFrame(Painter& p, double w, double h);
// The highlight (`gelip`) at full strength: a white glow w by h.
void drawFlash(Painter& p, double w, double h);
// A dark name plate (white names read on it), w by h from the origin.
void drawNamePlate(Painter& p, double w, double h);
// The white field a name is edited in.
void drawEditWell(Painter& p, double w, double h);
// A small caption-and-value well ("YESTERDAY $120").
void drawMoneyWell(Painter& p, double w, double h, const std::string& caption);
// A bar's empty track (experience, stamina), w by h from the origin.
void drawBarTrack(Painter& p, double w, double h);
// A bar's fill of width w (green for experience, orange-to-green for stamina).
void drawBarFill(Painter& p, double w, double h, bool stamina);
// The three level stars' background, centred on the origin.
void drawStarBack(Painter& p);

// ---- Icons on row buttons and signs (centred on the origin) -------------

void drawUpgradeIcon(Painter& p, double size = 12);
void drawDestroyIcon(Painter& p, double size = 12);  // a wrecking ball
void drawFireIcon(Painter& p, double size = 12);     // a pink slip
void drawGoToIcon(Painter& p, double size = 12);     // a map pin
void drawInUseSign(Painter& p);                      // a guest inside: a person on a tag
void drawBuildSign(Painter& p);                      // under construction: a hard hat
void drawRestSign(Painter& p);                       // asleep or resting: "Zz" on a moon
void drawStaffSign(Painter& p);                      // janitors hired: a broom and a person
// The rest sign `act` as a clip: one frame labelled "sleepy".
const ClipKind& RestSign();

// ---- Pictures (centred on the origin, about 40 by 34) -------------------

// A building kind's picture, one frame per kind labelled by its name (the
// rooms, the 17 facilities and stands, "JanitorRoom").
const ClipKind& BoothPictures();
// The janitor's room's picture by level: frames "level_1" .. "level_3".
const ClipKind& JanitorRoomPictures();
// A janitor's portrait (one frame).
const ClipKind& JanitorPicture();
// A guest's portrait, frame n for the kind n (1..29).
const ClipKind& GuestPictures();
// A plant's picture, one frame per plant kind labelled by its `lbl`
// ("_plant_canna" ..).
const ClipKind& PlantPictures();
// A plant kind's name plate: frames labelled like PlantPictures, each with
// the kind's catalogue name.
const ClipKind& PlantLabels();
// The mood faces, labelled "very_happy", "happy", "neutral", "upset",
// "very_upset", "sleepy" (about 14 across).
const ClipKind& MoodFaces();

}  // namespace pq::art::lists

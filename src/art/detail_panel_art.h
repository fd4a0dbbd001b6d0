// The detail panels' art: the background of each of the seven panels (the
// destroy confirmation's wooden frame on cream paper, with the captions of
// its fields), the pieces they share (stars, bars, faces, figures, small
// building pictures) and the janitor list's rows.
//
// Every background is drawn with its top-left corner at the origin; the
// pictures are centred on the origin unless a function says otherwise.
#pragma once

#include <string>

#include "platform/clip.h"
#include "platform/painter.h"

namespace pq::art {

// Panel sizes.
constexpr double DB0_W = 214, DB0_H = 160;  // under construction
constexpr double DB1_W = 246, DB1_H = 282;  // room, facility, lobby
constexpr double DB2_W = 214, DB2_H = 196;  // tile or plant
constexpr double DB3_W = 214, DB3_H = 216;  // janitor
constexpr double DB4_W = 230, DB4_H = 262;  // guest
constexpr double DB5_W = 240, DB5_H = 214;  // janitor's room, above its list
constexpr double DB6_W = 220, DB6_H = 214;  // stand

// One-frame backgrounds of the panels, with their fixed captions.
const ClipKind& UnderConstructionPanelArt();
const ClipKind& BoothPanelArt();
const ClipKind& SceneryPanelArt();
const ClipKind& JanitorPanelArt();
const ClipKind& GuestPanelArt();
const ClipKind& JanitorRoomPanelArt();
const ClipKind& StandPanelArt();

// A gold star (radius r) and the empty slot it fills, centred on the origin.
void drawStarSlot(Painter& p, double r);
// A bar's trough w by h with its top-left at the origin.
void drawBarTrough(Painter& p, double w, double h);
// The bar's fill w by h (w may be 0) with its top-left at the origin.
void drawBarFill(Painter& p, double w, double h, Color c);

// Small pictures of building kinds fitted into about 30 by 27: frame 1
// "null" (an empty dashed ring: none), then one frame per kind labelled as
// in DestroyBoothIcons ("Lobby", "Cottage", ...).
const ClipKind& SmallBoothPictures();
// The tile panel's badge `icon_ob`, a round sign about 26 across: frame
// "Tile" (a paving diamond) and frame "Scenery" (a leaf).
const ClipKind& ObjectKindBadge();
// The guest figures, standing, facing the viewer, feet at the origin, at
// twice their map size: frame n is guest kind n (1..29).
const ClipKind& GuestPortraits();
// The janitor, standing, feet at the origin, at twice its map size.
const ClipKind& JanitorPortrait();
// A janitor's head in its cap, about 22 across (the janitor row's `pic`).
const ClipKind& JanitorHeadIcon();

// The janitor row `jan1`..`jan3` (JAN_ROW_W by JAN_ROW_H) and the hiring
// row `addJan1`..`addJan3` of the janitor list, top-left at the origin.
constexpr double JAN_ROW_W = 222, JAN_ROW_H = 34;
void drawJanitorRow(Painter& p);
void drawHireRow(Painter& p);
// The janitor list's stretched background (a strip 1 unit tall that is
// scaled to the list's height) and its lower edge, both DB5_W - 16 wide.
void drawListStrip(Painter& p);
constexpr double LIST_EDGE_H = 14;
void drawListEdge(Painter& p);
// The folded list's mark `_down`: a small chevron pointing down.
void drawDownMark(Painter& p);

}  // namespace pq::art

// The shared look of every panel, dialog and button: the wooden frame on
// cream paper, the rounded buttons with their hover and pressed faces, the
// round close button, the dim layer, the padlock and the text styles.
//
// Everything is drawn with the top-left corner of the piece at the origin
// unless a function says otherwise. Sizes are in stage units.
#pragma once

#include <string>

#include "art/palette.h"
#include "platform/clip.h"
#include "platform/painter.h"

namespace pq::art {

// ---- Text styles ---------------------------------------------------------

// Comic Neue Bold, for titles and buttons.
TextStyle titleStyle(double size = 20, Color color = FRAME_EDGE);
// White Comic Neue Bold with a dark outline, for text on buttons and pictures.
TextStyle buttonStyle(double size = 15);
// Comic Neue for running text on panels (dark brown).
TextStyle bodyStyle(double size = 13, Color color = 0x4A3520);
// DejaVu Sans for small numbers and dense figures.
TextStyle numberStyle(double size = 11, Color color = 0x4A3520);
// Centres a style (returns a copy).
TextStyle centered(TextStyle s);

// ---- Panels --------------------------------------------------------------

// The one panel: a soft shadow, a rounded bamboo/wood frame (#B98A4E with a
// darker edge #7A5530) and the cream paper (#FFF8E7) inside, `border` units
// in from the outer edge.
void drawPanel(Painter& p, double w, double h, double radius = 16, double border = 9);
// A ribbon-like title plate (accent orange on wood), centred at x = w / 2
// of a panel, top at y; the caller draws the title text on it.
void drawTitlePlate(Painter& p, double cx, double y, double w, double h = 30);
// A sunken field on the paper (input boxes, value wells).
void drawWell(Painter& p, double x, double y, double w, double h, double radius = 6);
// A thin carved divider line on the paper.
void drawDivider(Painter& p, double x, double y, double w);

// ---- Buttons -------------------------------------------------------------

enum class Face { Normal, Hover, Pressed };

// Button colours: accent orange, good green, bad red, sea blue, wood.
enum class Tone { Accent, Good, Bad, Sea, Wood };
Color toneColor(Tone t);

// A rounded button w by h in a tone and face.
void drawButton(Painter& p, double w, double h, Tone tone, Face face);
// A round button of radius r centred on the origin (sound toggles, badges).
void drawRoundButton(Painter& p, double r, Tone tone, Face face);
// The close button's face: a round red button with a white cross, radius
// CLOSE_R, centred on the origin.
constexpr double CLOSE_R = 13;
void drawCloseButton(Painter& p, Face face);
// Three frames: 1 normal, 2 hover, 3 pressed (labels "normal", "over",
// "down"), centred on the origin.
const ClipKind& CloseButtonClip();

// ---- Small pieces ----------------------------------------------------------

// A padlock `size` tall centred on (cx, cy).
void drawPadlock(Painter& p, double cx, double cy, double size = 18);
// One frame: the padlock at 18 tall, centred on the origin.
const ClipKind& PadlockClip();
// The dim layer over the whole stage (black at 45 %).
void drawDim(Painter& p, double alpha = 0.45);
// Speaker icons for the sound toggles, centred on the origin.
void drawSpeaker(Painter& p, bool on, double size = 14, Color c = 0xFFFFFF);
// A small gold star centred on (cx, cy).
void drawStar(Painter& p, double cx, double cy, double r, Color fill = GOLD);

}  // namespace pq::art

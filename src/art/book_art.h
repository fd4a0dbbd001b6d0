// The art of the two books of the game screen: the tips book that slides
// out beside the build toolbar, and the legend's five pages with the
// special guests' pictures. Sizes are in stage units.
#pragma once

#include <string>

#include "platform/clip.h"
#include "platform/painter.h"

namespace pq::art {

// ---- Page turning ------------------------------------------------------------

// A white arrow for a page button, pointing right (forward) or left,
// centred on the origin.
void drawPageArrow(Painter& p, bool forward, double size = 12);

// ---- Tips book ---------------------------------------------------------------

namespace tips {
constexpr double W = 250, H = 172;
// The written page inside the frame (the book's coordinates).
constexpr double PAGE_X = 12, PAGE_Y = 20, PAGE_W = W - 24, PAGE_H = 108;
}  // namespace tips

// The book: a side panel with its "TIPS" plate and a ruled page with a
// bookmark, top-left corner at the origin.
void drawTipsBook(Painter& p);
TextStyle tipTextStyle();
// The placeholder of a tip not raised yet: a sealed scroll with a question
// mark and "Not discovered yet", centred on the origin (about 150 by 80).
const ClipKind& TipPlaceholder();

// ---- Legend ------------------------------------------------------------------

namespace legend {
constexpr double W = 460, H = 318;
// The page area, centred on the dialog's origin.
constexpr double PAGE_W = 416, PAGE_H = 226, PAGE_TOP = -H / 2 + 34;
}  // namespace legend

// The legend's pages, frames 1 to 5: guests, moods, what guests think, the
// resort's figures and the heading of the special guests (whose pictures
// lie over it). Drawn around the dialog's origin.
const ClipKind& LegendPages();
// A special guest's picture, 70 by 80 centred on the origin: frames
// labelled "Visitor25_on" .. "Visitor29_on" (the guest in colour on a sunny
// plate) and "Visitor25_off" .. "Visitor29_off" (a shadow and a question
// mark).
const ClipKind& SpecialGuestPictures();
TextStyle specialNameStyle();

}  // namespace pq::art

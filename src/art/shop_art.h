// The art of the resort-upgrade shop and the expansion dialog: their panels,
// the entry cards in their three states, the fifteen upgrade icons, the
// bought mark, the star badge and the pictures of the resort's land.
#pragma once

#include "platform/clip.h"
#include "platform/painter.h"

namespace pq::art {

// ---- Resort-upgrade shop ----------------------------------------------------

// The shop's panel (drawn with its top-left at the origin).
constexpr double SHOP_W = 548;
constexpr double SHOP_H = 396;
// One entry card, top-left at the origin.
constexpr double NOTE_W = 250;
constexpr double NOTE_H = 94;
// The card behind an entry: labels "sale" (frame 1), "locked" and "bought".
const ClipKind& UpgradeCardBack();
// The upgrade icons `icon_mc`: frame 1 blank, then one frame per upgrade
// key ("treadmill" .. "gardening"), each about 52 units, centred on the
// origin.
const ClipKind& UpgradeIcons();
// The bought mark `checklist`: a green tick seal with an "OWNED" ribbon,
// centred on the origin.
const ClipKind& BoughtMark();
// The star of the star badge (`star1`), centred on the origin.
const ClipKind& BadgeStar();
// A white page arrow, centred on the origin, pointing right or left.
void drawPageArrow(Painter& p, bool right);

// ---- Expansion dialog -------------------------------------------------------

constexpr double EXPAND_W = 456;
constexpr double EXPAND_H = 312;
constexpr double EXPAND_NOTE_W = 196;
constexpr double EXPAND_NOTE_H = 200;
// The card behind an expansion entry: labels "sale", "locked", "bought".
const ClipKind& ExpandCardBack();
// The resort's land from above, an island in the sea with the current
// land and the ring it gains: frame 1 the first expansion, frame 2 the
// second (labels "Expand1", "Expand2"), centred on the origin, about 120
// by 70.
const ClipKind& ExpandLandPictures();
// The small island beside the dialog's current-size text, centred.
void drawIslandBadge(Painter& p);

}  // namespace pq::art

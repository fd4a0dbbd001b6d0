// The art of the build side of the game screen: the notification banners,
// the build toolbar with its eleven tools, lock covers and "new" badges, the
// four build menus with a picture of every kind, and the property card.
#pragma once

#include <string>

#include "platform/clip.h"
#include "platform/painter.h"

namespace pq::art {

// ---- Banners ----------------------------------------------------------------

TextStyle notifTextStyle();
// The banner icon `iconic`: frame 1 the plain icon; labels "_qm" (hidden
// buildings), "_money" (a deficit), "_bonus" (a subsidy) and "special25" to
// "special29" (the special guests' portraits). Drawn centred on the origin.
const ClipKind& NotifIcon();
// One of the nine frame pieces (1..9, as laid out by the banner body) at
// the size code gave it.
void drawNotifPiece(Painter& p, int index, double w, double h);

// ---- Build toolbar ----------------------------------------------------------

// The bar's background: a bamboo strip from y = 62 to 404 of the screen,
// 42 wide, drawn with its top-left at the origin of the bar.
void drawToolbarBack(Painter& p);
// A tool by its short name ("tips", "arrowMouse", "dragMouse", "room",
// "facility", "scenery", "tile", "janitorRoom", "destroy", "expand",
// "extra"): two frames, 1 normal and 2 selected, drawn centred on the origin
// (a 28 by 28 button).
const ClipKind& ToolClip(const std::string& shortName);
// The lock cover `_locked` of a tool (a dimming veil with a padlock),
// centred on the origin.
const ClipKind& ToolLockCover();
// A "new" badge, its centre at the origin.
const ClipKind& NewBadge();

// ---- Build menus ------------------------------------------------------------

// A menu panel w by h with its title plate, top-left at the origin.
void drawMenuPanel(Painter& p, double w, double h, const std::string& title);
// Price text on an entry (white with a dark outline, centred in its box).
TextStyle menuPriceStyle(bool discounted = false);
// The built-count badge (a small round tag), centred on the origin.
void drawCountBadge(Painter& p);
// The picture of a kind of a catalogue section ("Booth": the building kind
// names; "Scenery": "PLANT_1" ..; "Tile": "TILE_1" ..), fitted into w by h
// and centred on the origin.
void drawKindPicture(Painter& p, const std::string& section, const std::string& kind, double w, double h);
// A building kind's picture ("Cottage", "Lodge", the 17 facility kinds,
// "JanitorRoom"), a small isometric model whose footprint's front corner
// stands on (0, 0), about `size` wide.
void drawBuildingIcon(Painter& p, const std::string& kind, double size);
// Picture clip of buildings: one frame per kind, labelled by the kind name,
// each drawing drawBuildingIcon at 60 wide.
const ClipKind& BuildingPictures();

// ---- Property card and quick-destroy notice ---------------------------------

TextStyle cardTitleStyle();
TextStyle cardPriceStyle();
TextStyle cardDescStyle();
// The card's body (CARD_W by CARD_H), centred on the origin.
constexpr double CARD_W = 150;
constexpr double CARD_H = 132;
void drawPropertyCard(Painter& p);
// The card's picture `pic`: one frame per placeable kind, labelled with the
// tile and plant labels ("_tile1", "_plant_palm", "_aspal", ...) and the
// building kind names ("Cottage", "Pool", "JanitorRoom", ...), each fitted
// into about 64 by 60 and centred on the origin.
const ClipKind& PropertyPictures();
// The quick-destroy notice, one frame, centred on the origin's x, its top at y 0.
const ClipKind& QuickDestroyNotice();

}  // namespace pq::art

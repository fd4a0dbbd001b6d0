// The painters of the lobby, the rooms, the large facilities and the
// janitor's room, one function per kind, each in its own file
// (booth_art_large_<kind>.cpp); booth_art_large.cpp registers them.
#pragma once

#include <functional>

#include "art/booth_art_kinds.h"
#include "art/booth_art_util.h"

namespace pq::art {

BoothPainters lobbyPainters();
BoothPainters cottagePainters();
BoothPainters lodgePainters();
BoothPainters poolPainters();
BoothPainters golfPainters();
BoothPainters medicalPainters();
BoothPainters minimarketPainters();
BoothPainters janitorRoomPainters();

// The see-through walls are the solid walls painted as one layer at this
// strength.
constexpr double SEE_THROUGH_ALPHA = 0.35;

// Painters from a floor, a wall and an art function of the level; the wall
// function's see-through variant is made here.
BoothPainters makePainters(std::function<void(Painter&, int)> floor, std::function<void(Painter&, int)> wall,
                           std::function<void(Painter&, int)> art);

// A sign board standing on a wall top (the wall's plane, s0..s1 along it,
// its foot at z), with its text; `posts` gives it two legs.
void roofSign(Painter& p, const Wall& w, double s0, double s1, double z, double height, const std::string& text,
              Color board, Color letters, Color frame, bool posts = true);
// A small brass desk bell at a point.
void deskBell(Painter& p, P3 at);

}  // namespace pq::art

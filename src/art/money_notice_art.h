// The money notice's art: one panel with three faces — the deficit (a piggy
// bank losing its coins), the bankrupt warning (the piggy bank cracked) and
// the government subsidy (a money bag before the town hall).
#pragma once

#include "platform/clip.h"
#include "platform/painter.h"

namespace pq::art {

// The notice's size; drawn centred on the origin.
constexpr double MONEY_W = 340;
constexpr double MONEY_H = 250;
// Where the amount stands: the well's centre, from the notice's centre.
constexpr double MONEY_AMOUNT_X = 62, MONEY_AMOUNT_Y = 34;
constexpr double MONEY_AMOUNT_W = 168, MONEY_AMOUNT_H = 40;
// The OK button's top, from the notice's centre.
constexpr double MONEY_OK_Y = MONEY_H / 2 - 56;

// Frame 1 rests (the deficit's look); labels "_defisit" (2), "_bangkrut" (3)
// and "_bonus" (4).
const ClipKind& MoneyNoticeFrames();

// The three pictures alone, about 110 by 100, centred on the origin.
void drawDeficitPicture(Painter& p);
void drawBankruptPicture(Painter& p);
void drawSubsidyPicture(Painter& p);

}  // namespace pq::art

// The destroy confirmation's art: the panel with its four state frames and
// the picture of every building kind shown in its description block.
#pragma once

#include "platform/clip.h"
#include "platform/painter.h"

namespace pq::art {

// The confirmation's size; drawn with its top-left at the origin.
constexpr double WARN_W = 264;
constexpr double WARN_H = 226;
// Frame 1 rests (the question's look); labels "_booth" (the question),
// "_default", "_build" and "_used" (the three reasons it cannot be done).
const ClipKind& WarningDestroyFrames();
// One frame per building kind, labelled with the kind ("Lobby", "Cottage",
// ...), each fitted into about 60 by 54 and centred on the origin.
const ClipKind& DestroyBoothIcons();

}  // namespace pq::art

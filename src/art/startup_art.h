// The pictures of the program's start-up and of a new resort's first
// moment: the preloader (its backdrop, digits and their shadow), the
// sponsor's and the studio's splashes, and the opening animation of the
// resort being built.
#pragma once

#include "platform/clip.h"
#include "platform/painter.h"

namespace pq::art {

// The preloader's backdrop over the whole stage: sky, sea, the game's name
// and the well the digits stand in (centred on PRELOAD_DIGITS_X/Y).
void drawPreloaderBackdrop(Painter& p);
constexpr double PRELOAD_DIGITS_X = 320, PRELOAD_DIGITS_Y = 330;
constexpr double PRELOAD_DIGIT_W = 30;
// One character of the percentage: eleven frames labelled "no_0" to "no_9"
// and "no_%", centred on the origin.
const ClipKind& PreloaderDigitClip();
// The shadow behind the digits: frame n fits n characters (1 to 4), its
// left end at the origin.
const ClipKind& PreloaderShadowClip();

// The sponsor's animation: 87 frames over the whole stage (a sun rising out
// of the sea, the sponsor's name).
const ClipKind& SponsorSplashClip();
// The studio's splash: 68 frames over the whole stage (a quill writing the
// studio's name).
const ClipKind& StudioSplashClip();

// The opening: 176 frames over the whole stage, labelled "anime" at frame 2:
// a tractor drives onto the sand (2..70), the lobby goes up in a cloud of
// dust (72..135) and stands finished with sparkles (136..176).
const ClipKind& OpeningClip();
// The opening's sponsor button (its centre at the origin) and its hover
// caption, 12 frames, labelled "anime" at frame 2 (it rises and rests).
void drawOpeningSponsorButton(Painter& p);
const ClipKind& SponsorCaptionClip();

}  // namespace pq::art

// The follow dialog's art: the two pages' icons (two frames each: 1 not
// followed, dull; 2 followed, bright with a heart) and the notice shown when
// a page cannot be opened. Centred on the origin; sizes in stage units.
#pragma once

#include "platform/clip.h"
#include "platform/painter.h"

namespace pq::art {

namespace follow {
constexpr double ICON_R = 34;
constexpr double NOTICE_W = 300, NOTICE_H = 150;
}  // namespace follow

// `likeSponsor`: the sponsor's games page (a gamepad); `likeQM`: the
// studio's page (a quill). Frames 1 and 2.
const ClipKind& SponsorPageIcon();
const ClipKind& StudioPageIcon();
// The "FOLLOWED" mark that replaces a like button, centred on the origin.
void drawFollowedMark(Painter& p);
// The failure notice's plate with its warning sign and message, centred.
void drawFailedNotice(Painter& p);

}  // namespace pq::art

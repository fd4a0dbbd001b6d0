// The title screen's pictures: the sunny resort scene behind the menu, its
// moving pieces (palm crowns, clouds, gulls, glints on the water, the surf),
// the big "Palm Quay" lettering and the small icons of the title buttons.
#pragma once

#include <string>

#include "platform/clip.h"
#include "platform/painter.h"

namespace pq::art {

// The still scene: sky, sea, the island resort, beach and the palm trunks
// (their crowns are separate pieces that sway). 640 by 480.
void drawTitleScene(Painter& p);
// The sunny band of the sea in front of the horizon, redrawn as the sea
// shimmers: the surf line along the beach, drawn around y = 0.
void drawSurf(Painter& p, double phase);

// A palm crown whose fronds hang from (0, 0); `size` scales it (1: a tall
// palm), `flip` mirrors it.
void drawPalmCrown(Painter& p, double size, bool flip);
// Where the palms of the scene stand: the crown point, size and mirror.
struct PalmSpot {
  double x, y, size;
  bool flip;
};
const PalmSpot* titlePalms(int& count);

// A soft cloud about w wide, centred on the origin.
void drawCloud(Painter& p, double w);
// A gull: 8 frames of flapping, centred on the origin.
const ClipKind& GullClip();
// A glint of sun on the water: 40 frames (mostly nothing, one sparkle).
const ClipKind& GlintClip();
// The flag on the resort's lodge: 12 frames of waving, pole foot at (0, 0).
const ClipKind& FlagClip();

// One letter of the title lettering (drawn from its top-left corner), and
// the spacing of the whole word.
void drawTitleLetter(Painter& p, const std::string& letter, double size);
double titleLetterAdvance(const std::string& letter, double size);
// The ribbon under the title with its line of text, centred on (0, 0).
void drawTitleRibbon(Painter& p, const std::string& text, double w);

// Icons of the title's buttons, centred on the origin.
void drawQuillIcon(Painter& p, double size);
void drawGamepadIcon(Painter& p, double size);
void drawThumbIcon(Painter& p, double size);
void drawPlayIcon(Painter& p, double size);
void drawCoinIcon(Painter& p, double size);

// A little postcard of the resort for the load box, w by h from the origin.
void drawPostcard(Painter& p, double w, double h);

}  // namespace pq::art

/*
 * Builds two clips, the confirmation panel in its states and the building pictures for its
 * description block. Both put an extra frame first, so table rows and building pictures are
 * shifted against the clip's frame numbers. The panel leaves its well empty for the picture and
 * text laid over it.
 */
#include "art/warning_destroy_art.h"

#include <algorithm>
#include <string>
#include <vector>

#include "art/build_ui_art.h"
#include "art/palette.h"
#include "art/ui_art.h"

namespace pq::art {

namespace {

struct StateArt {
  const char* label;
  const char* title;
  const char* message;
  bool question;
};

// Row i is drawn on frame i + 2, so the order here sets the frame order. A new row also needs the
// clip's frame count, the label loop and the clamp in WarningDestroyFrames raised.
const StateArt kStates[] = {
    {"_booth", "DEMOLISH?", "Tear this building down for good? Nothing is refunded.", true},
    {"_default", "CAN'T DEMOLISH", "This building came with your resort. It always stays.", false},
    {"_build", "CAN'T DEMOLISH", "It is still being built. Wait until the work is done.", false},
    {"_used", "CAN'T DEMOLISH", "A guest is using it right now. Try again once it is free.", false},
};

// A round sign beside the message: a red "?" for the question, an orange
// "!" for a reason.
void drawBadge(Painter& p, double cx, double cy, bool question) {
  p.circle(cx, cy, 17);
  p.fill(question ? BAD : ACCENT, 1, true);
  p.stroke(shade(question ? BAD : ACCENT, -0.35), 2);
  TextStyle s = buttonStyle(20);
  s.align = TextAlign::Center;
  p.text(question ? "?" : "!", cx, cy - 13, s);
}

void drawState(Painter& p, const StateArt& st) {
  drawPanel(p, WARN_W, WARN_H);
  drawTitlePlate(p, WARN_W / 2, 8, 170, 30);
  TextStyle t = buttonStyle(16);
  t.align = TextAlign::Center;
  p.text(st.title, WARN_W / 2, 13, t);
  // The well the description block sits in.
  drawWell(p, 18, 46, WARN_W - 36, 70, 8);
  drawDivider(p, 22, 124, WARN_W - 44);
  drawBadge(p, 40, 149, st.question);
  TextStyle m = bodyStyle(12, st.question ? shade(BAD, -0.3) : 0x6A4A2A);
  // The text starts at 64 and wraps at 64 + 178 = 242, level with the divider's right end.
  m.wrapWidth = WARN_W - 86;
  p.text(st.message, 64, 134, m);
}

// The sign comes last because it overlaps both the roof and the wall.
void drawLobbyIcon(Painter& p) {
  // A two-storey front desk house with an orange roof and a sign.
  p.roundRect(-26, -10, 52, 32, 3);
  p.fill(CREAM, 1, true);
  p.stroke(FRAME_EDGE, 1.4);
  p.polygon({{-31, -9}, {0, -27}, {31, -9}});
  p.fill(TERRACOTTA, 1, true);
  p.stroke(shade(TERRACOTTA, -0.35), 1.4);
  for (double wx : {-19.0, 9.0}) {
    p.rect(wx, -5, 10, 8);
    p.fill(PASTEL_BLUE, 1, true);
    p.stroke(FRAME_EDGE, 1);
  }
  p.rect(-6, 6, 12, 16);
  p.fill(WOOD_DECK, 1, true);
  p.stroke(FRAME_EDGE, 1);
  p.roundRect(-14, -19, 28, 9, 2);
  p.fill(TEAL, 1, true);
  p.stroke(shade(TEAL, -0.35), 1);
}

}  // namespace

const ClipKind& WarningDestroyFrames() {
  static const ClipKind k = [] {
    ClipKind c("WarningDestroyFrames", 5);
    c.loops(false);
    for (int i = 0; i < 4; ++i) c.label(i + 2, kStates[i].label);
    c.sameArt(1, 2);
    c.art([](Painter& p, int frame) {
      // Frame 1 gives -1 and is clamped to row 0, the same picture as frame 2; frame 5 gives row
      // 3.
      int i = std::clamp(frame - 2, 0, 3);
      drawState(p, kStates[i]);
    });
    return c;
  }();
  return k;
}

const ClipKind& DestroyBoothIcons() {
  static const ClipKind k = [] {
    const ClipKind& pics = BuildingPictures();
    ClipKind c("DestroyBoothIcons", pics.frames() + 1);
    c.loops(false);
    c.label(1, "Lobby");
    // Building picture f moves to frame f + 1 and keeps its label, as the lobby takes frame 1.
    for (int f = 1; f <= pics.frames(); ++f) c.label(f + 1, pics.labelAt(f));
    c.art([](Painter& p, int frame) {
      if (frame == 1) {
        drawLobbyIcon(p);
        return;
      }
      const ClipKind& all = BuildingPictures();
      Rect b = all.frameBounds(frame - 1);
      // Empty bounds draw nothing, which also keeps zero out of the divisions below.
      if (b.w <= 0 || b.h <= 0) return;
      // The tightest limit wins: a 120 by 54 picture is scaled by 0.5, while a 20 by 20 one stops
      // at 1.4 and becomes 28 by 28.
      double s = std::min({1.4, 60 / b.w, 54 / b.h});
      p.save();
      p.scale(s, s);
      // The picture's middle moves to the origin, in unscaled units because the scale is already
      // set.
      p.translate(-(b.x + b.w / 2), -(b.y + b.h / 2));
      all.drawFrame(p, frame - 1);
      p.restore();
    });
    return c;
  }();
  return k;
}

}  // namespace pq::art

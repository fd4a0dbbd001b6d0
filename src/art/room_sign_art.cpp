// The reserved sign of the guest rooms: a cream tag on a coral cord with a
// little brass key, and a round window showing the guest who has the room.
#include "art/room_sign_art.h"

#include "art/art_util.h"
#include "art/guest_art.h"
#include "art/palette.h"

namespace pq::art {

namespace {

// Where the tag hangs in the room's coordinates: over the front corner of
// the roof, clear of the doorway.
constexpr double TAG_X = 48, TAG_Y = -78;
constexpr double TAG_W = 30, TAG_H = 20;
// The picture's round window, left on the tag.
constexpr double WIN_X = TAG_X - 6.5, WIN_Y = TAG_Y + 1, WIN_R = 7.2;

void drawTag(Painter& p) {
  const double x0 = TAG_X - TAG_W / 2, y0 = TAG_Y - TAG_H / 2;
  softShadow(p, TAG_X + 1.5, y0 + TAG_H + 4, TAG_W * 0.42, 2.4, 0.22);
  // The cord from two pins to the tag's top corners.
  p.newPath();
  p.moveTo(x0 + 4, y0 + 1);
  p.lineTo(TAG_X, y0 - 7);
  p.lineTo(x0 + TAG_W - 4, y0 + 1);
  p.stroke(shade(CORAL, -0.2), 1.3);
  p.newPath();
  p.circle(TAG_X, y0 - 7, 1.6);
  p.fill(ACCENT, 1, true);
  p.stroke(outlineOf(ACCENT), 0.6);
  // The tag.
  p.newPath();
  p.roundRect(x0, y0, TAG_W, TAG_H, 4.5);
  p.fillLinear({x0, y0}, {x0, y0 + TAG_H}, {{0, WHITE}, {1, CREAM}}, true);
  p.stroke(shade(CORAL, -0.1), 1.4);
  p.newPath();
  p.roundRect(x0 + 2, y0 + 2, TAG_W - 4, TAG_H - 4, 3);
  p.stroke(CORAL, 0.6, 0.7);
  // The window's rim.
  p.newPath();
  p.circle(WIN_X, WIN_Y, WIN_R + 1.1);
  p.fill(shade(CORAL, -0.1));
  p.newPath();
  p.circle(WIN_X, WIN_Y, WIN_R);
  p.fill(PASTEL_BLUE);
  // The key on the right: bow, shaft and two teeth.
  const double kx = TAG_X + 5.5, ky = TAG_Y - 2.5;
  p.newPath();
  p.circle(kx, ky, 2.6);
  p.stroke(shade(ACCENT, -0.15), 1.5);
  p.newPath();
  p.moveTo(kx, ky + 2.6);
  p.lineTo(kx, ky + 9);
  p.moveTo(kx, ky + 6.3);
  p.lineTo(kx + 2.4, ky + 6.3);
  p.moveTo(kx, ky + 8.6);
  p.lineTo(kx + 2, ky + 8.6);
  p.stroke(shade(ACCENT, -0.15), 1.4);
}

}  // namespace

const ClipKind& RoomReservedSign() {
  static const ClipKind k = [] {
    ClipKind c("RoomReserved", 1);
    c.loops(false).art([](Painter& p, int) { drawTag(p); });
    return c;
  }();
  return k;
}

const ClipKind& RoomReservedPic() {
  static const ClipKind k = [] {
    ClipKind c("RoomReservedPic", 29);
    c.loops(false).art([](Painter& p, int frame) {
      p.save();
      p.newPath();
      p.circle(WIN_X, WIN_Y, WIN_R);
      p.clipPath();
      // Head and shoulders: the figure's feet well below the window.
      const bool couple = isCoupleKind(frame);
      const double s = couple ? 0.55 : 0.7;
      p.translate(WIN_X, WIN_Y + 22 * s);
      p.scale(s, s);
      drawGuestFigure(p, frame, Pose::Stand);
      p.restore();
    });
    return c;
  }();
  return k;
}

}  // namespace pq::art

/*
 * Draws the follow dialog's two page icons and its two messages. The icons are cached two-frame
 * kinds that share pageIcon and differ in tone and emblem, while the mark and the notice are
 * painted directly around the origin.
 */
#include "art/follow_art.h"

#include "art/art_util.h"
#include "art/hud_art.h"
#include "art/palette.h"
#include "art/title_art.h"
#include "art/ui_art.h"

namespace pq::art {

namespace {

using namespace follow;

// Only frame 2 counts as followed; any other frame gets the dull grey disc, whatever tone is
// passed. The emblem callback receives the painter and a size slightly above the radius.
void pageIcon(Painter& p, int frame, Color tone, void (*emblem)(Painter&, double)) {
  bool followed = frame == 2;
  Color disc = followed ? tone : 0xB7AC9A;
  p.newPath();
  p.circle(2, 3, ICON_R);
  p.fill(SHADOW, 0.22);
  p.newPath();
  p.circle(0, 0, ICON_R);
  p.fillRadial({-ICON_R * 0.35, -ICON_R * 0.4}, ICON_R * 1.4, {{0, shade(disc, 0.35)}, {1, disc}}, true);
  p.stroke(0xFFFFFF, 3, 1, true);
  p.stroke(shade(disc, -0.45), 1.2);
  emblem(p, ICON_R * 1.05);
  if (followed) {
    p.save();
    // The heart's centre is about 23 right and 23 up, some 32.7 from the middle, so it straddles
    // the disc's rim at 34.
    p.translate(ICON_R * 0.68, -ICON_R * 0.68);
    p.newPath();
    p.circle(0, 0, 12);
    p.fill(0xFFFFFF, 1, true);
    p.stroke(shade(BAD, -0.3), 1);
    drawHeartIcon(p, 14, BAD);
    p.restore();
  }
}

}  // namespace

const ClipKind& SponsorPageIcon() {
  static const ClipKind k = ClipKind("likeSponsor", 2).art([](Painter& p, int f) {
    pageIcon(p, f, SEA, drawGamepadIcon);
  });
  return k;
}

const ClipKind& StudioPageIcon() {
  static const ClipKind k = ClipKind("likeQM", 2).art([](Painter& p, int f) {
    pageIcon(p, f, ACCENT, drawQuillIcon);
  });
  return k;
}

void drawFollowedMark(Painter& p) {
  p.newPath();
  p.roundRect(-58, -16, 116, 32, 16);
  p.fillLinear({0, -16}, {0, 16}, {{0, shade(GOOD, 0.35)}, {1, GOOD}}, true);
  p.stroke(shade(GOOD, -0.45), 1.2);
  p.save();
  p.translate(-38, 0);
  drawCheckBadge(p, 10);
  p.restore();
  TextStyle s = buttonStyle(14);
  s.align = TextAlign::Center;
  // Text is placed by its top, so half the measured height centres it vertically. Its middle is at
  // x 10 to make room for the check badge.
  TextSize m = p.measureText("FOLLOWED", s);
  p.text("FOLLOWED", 10, -m.height / 2, s);
}

void drawFailedNotice(Painter& p) {
  p.save();
  // drawPanel starts at its top-left corner, so the origin moves there to centre the plate.
  p.translate(-NOTICE_W / 2, -NOTICE_H / 2);
  drawPanel(p, NOTICE_W, NOTICE_H, 14, 8);
  p.restore();
  p.save();
  p.translate(-NOTICE_W / 2 + 44, -NOTICE_H / 2 + 52);
  drawWarnBadge(p, 18);
  p.restore();
  TextStyle head = titleStyle(17, shade(BAD, -0.2));
  p.text("Sorry!", -NOTICE_W / 2 + 76, -NOTICE_H / 2 + 26, head);
  TextStyle body = bodyStyle(12, 0x4A3520);
  // The body starts at x -74 and wraps at 200, ending 24 short of the plate's right edge.
  body.wrapWidth = NOTICE_W - 100;
  p.text("The page could not be opened, so no bonus was paid. Please try again later.",
         -NOTICE_W / 2 + 76, -NOTICE_H / 2 + 50, body);
}

}  // namespace pq::art

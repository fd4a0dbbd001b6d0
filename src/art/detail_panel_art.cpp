/*
 * Paints the fixed artwork of the detail panels and the janitor list: frames, captions, empty star
 * slots and bar troughs, with no live values. The panel functions hand a lambda to
 * panelBackground, which runs drawBase and then the lambda, so a panel's own pieces lie on top of
 * the frame and well. Clip kinds are function-local statics, built on the first call and returned
 * by reference afterwards. The plain draw functions keep no state and paint around the painter's
 * current origin, so their caller translates first.
 */
#include "art/detail_panel_art.h"

#include <algorithm>
#include <functional>

#include "art/art_util.h"
#include "art/guest_art.h"
#include "art/janitor_art.h"
#include "art/palette.h"
#include "art/ui_art.h"
#include "art/warning_destroy_art.h"

namespace pq::art {

namespace {

constexpr Color CAPTION = 0x9A7448;

// A small caption in capitals above or beside a value.
void caption(Painter& p, const char* text, double x, double y) { p.text(text, x, y, numberStyle(8.5, CAPTION)); }

// The common background: the frame, the title plate and the well the
// object's picture sits in.
void drawBase(Painter& p, double w, double h, double plateW, double wellH = 70) {
  drawPanel(p, w, h);
  drawTitlePlate(p, w / 2 - 8, 8, plateW, 28);
  // With the default height the well spans x 16..100 and y 46..116. The panels below place
  // captions from x 108 and dividers under the well by these numbers, so moving it means moving
  // them too.
  drawWell(p, 16, 46, 84, wellH, 8);
}

// A one-frame background kind.
ClipKind panelKind(const char* name, std::function<void(Painter&)> draw) {
  ClipKind c(name, 1);
  c.loops(false);
  // The callable is moved into the art closure, so the kind owns it. The frame number is dropped
  // because there is just one frame.
  c.art([draw = std::move(draw)](Painter& p, int) { draw(p); });
  return c;
}

// A panel's background kind, made once: the common background and then the
// panel's own pieces. Each caller's lambda is its own type, so each panel
// keeps its own kind.
template <class Pieces>
const ClipKind& panelBackground(const char* name, double w, double h, double plateW, double wellH, Pieces pieces) {
  // The static belongs to one instantiation, that is, to one Pieces type, and its arguments count
  // on the first call alone. Two callers passing the same type, such as plain function pointers of
  // one signature, would share the first caller's picture. The outer lambda captures by value
  // because it outlives this call.
  static const ClipKind k = panelKind(name, [=](Painter& p) {
    drawBase(p, w, h, plateW, wellH);
    pieces(p);
  });
  return k;
}

// drawBarTrough works from the origin, so the move is wrapped in save and restore to keep the
// offset from reaching later pieces.
void troughAt(Painter& p, double x, double y, double w, double h) {
  p.save();
  p.translate(x, y);
  drawBarTrough(p, w, h);
  p.restore();
}

// Slot centres lie at x0, x0 + step and x0 + 2 * step. The booth panel's 40 and 18 give 40, 58 and
// 76, centred under the well, whose middle is at 16 + 84 / 2 = 58.
void starRow(Painter& p, double x0, double y, double step, double r) {
  for (int i = 0; i < 3; ++i) {
    p.save();
    p.translate(x0 + i * step, y);
    drawStarSlot(p, r);
    p.restore();
  }
}

// A yellow-and-black barrier across the under-construction panel.
void drawBarrier(Painter& p, double x, double y, double w, double h) {
  p.roundRect(x, y, w, h, 3);
  p.fill(FLOWER_YELLOW, 1, true);
  p.stroke(shade(FLOWER_YELLOW, -0.5), 1.2);
  // The outline is laid down again as the clip path, so the slanted stripes end at the rounded
  // edge. The restore at the end lifts the clip.
  p.save();
  p.roundRect(x, y, w, h, 3);
  p.clipPath();
  // Stripes are h wide and start 2 * h apart, so dark and yellow bands are equally broad. Starting
  // one h to the left fills the corner that the slant would leave bare. For x = 18, w = 178, h =
  // 12, sx runs from 6 to 174, which makes eight stripes.
  for (double sx = x - h; sx < x + w; sx += 2 * h) {
    p.polygon({{sx, y + h}, {sx + h, y}, {sx + 2 * h, y}, {sx + h, y + h}});
    p.fill(0x3A3028, 0.85);
  }
  p.restore();
}

void drawStandIcons(Painter& p) {
  // A curved arrow for the rotate hint is on the button; the panel shows
  // a little awning over its well.
  for (int i = 0; i < 6; ++i) {
    // Six triangles hang from the well's top edge at y 46, each 14 wide and starting where the
    // last one ended, covering x 18..102. Even ones are coral, odd ones cream.
    p.polygon({{18.0 + i * 14, 46}, {32.0 + i * 14, 46}, {25.0 + i * 14, 54}});
    p.fill(i % 2 ? CREAM : CORAL, 0.95, true);
    p.stroke(shade(CORAL, -0.4), 0.8);
  }
}

}  // namespace

void drawStarSlot(Painter& p, double r) {
  p.polygon(starPoints(0, 0, r, 0.45));
  p.fill(shade(PANEL, -0.12), 1, true);
  p.stroke(shade(FRAME, -0.05), 1);
}

void drawBarTrough(Painter& p, double w, double h) {
  // The trough reaches 1 unit beyond w by h on each side, so a drawBarFill of the same size at the
  // same origin leaves a rim visible. A height of 8 gives a shape 10 tall with corner radius 5,
  // fully round ends.
  p.roundRect(-1, -1, w + 2, h + 2, (h + 2) / 2);
  p.fill(shade(PANEL, -0.16), 1, true);
  p.stroke(shade(FRAME, -0.2), 1);
}

void drawBarFill(Painter& p, double w, double h, Color c) {
  // An empty or nearly empty bar draws nothing, not even an outline; negative widths end here as
  // well.
  if (w <= 0.05) return;
  // The radius is also held to half the width, so a short fill keeps a valid shape: w = 4 with h =
  // 8 uses 2, while w = 75 uses 4.
  double r = std::min(h / 2, w / 2);
  p.roundRect(0, 0, w, h, r);
  p.fillLinear({0, 0}, {0, h}, {{0, highlightOf(c)}, {0.5, c}, {1, shade(c, -0.15)}}, true);
  p.stroke(outlineOf(c), 0.7);
}

const ClipKind& UnderConstructionPanelArt() {
  // This background prints its own title, since the wording is fixed; the other panels leave the
  // plate blank.
  return panelBackground("UnderConstructionPanel", DB0_W, DB0_H, 160, 70, [](Painter& p) {
    TextStyle t = centered(buttonStyle(13));
    p.text("UNDER CONSTRUCTION", DB0_W / 2 - 8, 14, t);
    TextStyle s = bodyStyle(10.5, 0x6A4A2A);
    // Wrapping at 96 from x 108 keeps the text left of x 204, inside the panel's width of 214.
    s.wrapWidth = 96;
    p.text("The builders are still at work. It opens when the work is done.", 108, 72, s);
    drawBarrier(p, 18, 126, DB0_W - 36, 12);
  });
}

const ClipKind& BoothPanelArt() {
  return panelBackground("BoothPanel", DB1_W, DB1_H, 176, 70, [](Painter& p) {
    starRow(p, 40, 127, 18, 7);
    caption(p, "OPEN", 108, 70);
    caption(p, "USED", 108, 87);
    caption(p, "PRICE", 108, 104);
    caption(p, "SALARY", 108, 121);
    drawDivider(p, 16, 140, DB1_W - 32);
    caption(p, "EXP", 18, 150);
    // A fill for this bar must use the same origin, (42, 151), and the same full size, 75 by 8, to
    // sit inside the trough.
    troughAt(p, 42, 151, 75, 8);
    drawWell(p, 14, 170, DB1_W - 28, 66, 6);
  });
}

const ClipKind& SceneryPanelArt() {
  return panelBackground("SceneryPanel", DB2_W, DB2_H, 150, 70, [](Painter& p) {
    drawDivider(p, 16, 124, DB2_W - 32);
  });
}

const ClipKind& JanitorPanelArt() {
  // The well is 86 high here and ends at y 132, so the lower well starts at 138 instead of the 124
  // used on the stand panel.
  return panelBackground("JanitorPanel", DB3_W, DB3_H, 150, 86, [](Painter& p) {
    caption(p, "MOOD", 108, 48);
    starRow(p, 158, 74, 16, 6.5);
    caption(p, "STAMINA", 108, 100);
    troughAt(p, 108, 114, 50, 8);
    drawWell(p, 14, 138, DB3_W - 28, 34, 6);
  });
}

const ClipKind& GuestPanelArt() {
  // A well 92 high ends at y 138, which is why the divider is at 146 and the lower captions at
  // 154.
  return panelBackground("GuestPanel", DB4_W, DB4_H, 176, 92, [](Painter& p) {
    caption(p, "MOOD", 108, 46);
    caption(p, "CASH", 150, 46);
    caption(p, "ROOM", 108, 86);
    drawDivider(p, 16, 146, DB4_W - 32);
    caption(p, "USING NOW", 18, 154);
    caption(p, "LIKES", 90, 154);
    p.roundRect(22, 168, 44, 40, 6);
    p.fill(0xFFFFFF, 0.8, true);
    p.stroke(shade(FRAME, -0.1), 1.2);
  });
}

const ClipKind& JanitorRoomPanelArt() {
  return panelBackground("JanitorRoomPanel", DB5_W, DB5_H, 176, 70, [](Painter& p) {
    starRow(p, 40, 127, 18, 7);
    caption(p, "AREA", 108, 68);
    drawWell(p, 14, 138, DB5_W - 28, 36, 6);
  });
}

const ClipKind& StandPanelArt() {
  return panelBackground("StandPanel", DB6_W, DB6_H, 160, 70, [](Painter& p) {
    // The awning is drawn after the common background, so it covers the well's upper edge.
    drawStandIcons(p);
    caption(p, "OPEN", 108, 50);
    caption(p, "USED", 108, 84);
    drawWell(p, 14, 124, DB6_W - 28, 50, 6);
  });
}

// ---- Pictures ----------------------------------------------------------------

const ClipKind& SmallBoothPictures() {
  static const ClipKind k = [] {
    const ClipKind& icons = DestroyBoothIcons();
    ClipKind c("SmallBoothPictures", icons.frames() + 1);
    c.loops(false);
    c.label(1, "null");
    // Labels are copied from the icons one frame later, because frame 1 is taken by "null". The
    // icon at frame 2 is therefore found here at frame 3, and the art subtracts 1 again to draw
    // it.
    for (int f = 1; f <= icons.frames(); ++f) c.label(f + 1, icons.labelAt(f));
    c.art([](Painter& p, int frame) {
      if (frame == 1) {
        p.circle(0, 0, 12);
        p.stroke(shade(FRAME, -0.05), 1.4, 0.8);
        p.rect(-5, -0.8, 10, 1.6);
        p.fill(shade(FRAME, -0.05), 0.8);
        return;
      }
      p.save();
      p.scale(0.5, 0.5);
      DestroyBoothIcons().drawFrame(p, frame - 1);
      p.restore();
    });
    return c;
  }();
  return k;
}

const ClipKind& ObjectKindBadge() {
  static const ClipKind k = [] {
    ClipKind c("ObjectKindBadge", 2);
    c.loops(false);
    c.label(1, "Tile").label(2, "Scenery");
    c.art([](Painter& p, int frame) {
      p.circle(0, 0, 13);
      // Frame 1 is the tile sign; any other frame number falls to the scenery leaf, both here and
      // below.
      p.fill(frame == 1 ? TERRACOTTA : GRASS, 1, true);
      p.stroke(FRAME_EDGE, 1.6);
      if (frame == 1) {
        p.polygon({{0, -7}, {10, 0}, {0, 7}, {-10, 0}});
        p.fill(STONE, 1, true);
        p.stroke(shade(STONE, -0.45), 1);
      } else {
        leafPath(p, {-5, 6}, {6, -7}, 8, 0.2);
        p.fill(PALM_LEAF, 1, true);
        p.stroke(shade(PALM_LEAF, -0.4), 1);
      }
    });
    return c;
  }();
  return k;
}

const ClipKind& GuestPortraits() {
  static const ClipKind k = [] {
    ClipKind c("GuestPortraits", GUEST_KINDS);
    c.loops(false);
    c.art([](Painter& p, int frame) {
      // The shadow is painted before the scaling, so its size is in final units and does not
      // double with the figure.
      softShadow(p, 2, 1, 16, 5, 0.25);
      p.save();
      p.scale(2, 2);
      // The frame number is passed straight on as the guest kind, so the frame count must stay
      // equal to GUEST_KINDS.
      drawGuestFigure(p, frame, Pose::Stand, 1, Side::Front);
      p.restore();
    });
    return c;
  }();
  return k;
}

const ClipKind& JanitorPortrait() {
  static const ClipKind k = panelKind("JanitorPortrait", [](Painter& p) {
    softShadow(p, 2, 1, 14, 5, 0.25);
    p.save();
    p.scale(2, 2);
    drawJanitor(p, JanitorPose::Stand, 1, false);
    p.restore();
  });
  return k;
}

const ClipKind& JanitorHeadIcon() {
  static const ClipKind k = panelKind("JanitorHeadIcon", [](Painter& p) {
    // The head and cap of the janitor figure, cut out of its portrait.
    p.circle(0, 0, 11);
    p.fill(0xFFFFFF, 1, true);
    p.stroke(shade(TEAL, -0.3), 1.2);
    p.save();
    // The clip is set before the move and scaling, so its radius of 10 is in icon units and leaves
    // a white margin inside the ring of 11.
    p.circle(0, 0, 10);
    p.clipPath();
    // The feet go to y 33, far below the clip. At scale 1.25 the window y -10..10 shows the figure
    // from about -34.4 to -18.4, centred on 33 / 1.25 = 26.4 above the feet.
    p.translate(0, 33);
    p.scale(1.25, 1.25);
    drawJanitor(p, JanitorPose::Stand, 1, false);
    p.restore();
  });
  return k;
}

// ---- The janitor list ------------------------------------------------------------

void drawJanitorRow(Painter& p) {
  p.roundRect(2, 2, JAN_ROW_W - 4, JAN_ROW_H - 4, 6);
  p.fill(0xFFFFFF, 0.9, true);
  p.stroke(shade(FRAME, -0.1), 1);
  troughAt(p, 80, 21, 50, 6);
  // Slot centres fall at x 42, 54 and 66, ending before the trough at 80.
  for (int i = 0; i < 3; ++i) {
    p.save();
    p.translate(42 + i * 12, 25);
    drawStarSlot(p, 4.6);
    p.restore();
  }
}

void drawHireRow(Painter& p) {
  p.roundRect(2, 2, JAN_ROW_W - 4, JAN_ROW_H - 4, 6);
  p.fill(shade(PANEL, -0.03), 1, true);
  p.setDash({4, 3});
  p.stroke(shade(FRAME, -0.1), 1.2);
  // The dash pattern stays on the painter until it is cleared, so it is reset after each dashed
  // stroke; otherwise later outlines would be broken too.
  p.setDash({});
  // An empty place: a dashed head with a plus.
  p.circle(20, 17, 10);
  p.setDash({3, 2});
  p.stroke(shade(TEAL, -0.2), 1.2);
  p.setDash({});
  p.rect(15, 16, 10, 2.4);
  p.fill(TEAL, 1);
  p.rect(18.8, 12.2, 2.4, 10);
  p.fill(TEAL, 1);
}

void drawListStrip(Painter& p) {
  const double w = DB5_W;
  // Only rectangles of the full height are used, since they stay true when the strip is stretched
  // vertically. Order matters: the paper covers the wooden middle and leaves 9 units at each side,
  // then the dark lines go over both.
  p.rect(0, 0, w, 1);
  p.fill(FRAME, 1);
  p.rect(9, 0, w - 18, 1);
  p.fill(shade(PANEL, -0.04), 1);
  p.rect(0, 0, 1.1, 1);
  p.fill(FRAME_EDGE, 1);
  p.rect(w - 1.1, 0, 1.1, 1);
  p.fill(FRAME_EDGE, 1);
  p.rect(9, 0, 1, 1);
  p.fill(FRAME_EDGE, 0.8);
  p.rect(w - 10, 0, 1, 1);
  p.fill(FRAME_EDGE, 0.8);
}

void drawListEdge(Painter& p) {
  const double w = DB5_W, h = LIST_EDGE_H;
  // Shadow, the wooden lower rim, and the paper running into it from above.
  p.roundRect(5, 4, w, h, 12);
  p.fill(SHADOW, 0.2);
  // The rim starts 14 above the origin to overlap the strip, which hides the seam.
  p.roundRect(0, -14, w, h + 14, 12);
  p.fillLinear({0, -14}, {0, h}, {{0, FRAME}, {1, shade(FRAME, -0.12)}}, true);
  p.stroke(FRAME_EDGE, 2.2);
  // The paper has the same tone and the same x range, 9 to w - 9, as in drawListStrip, and the
  // lines at 9.5 continue the strip's inner lines. Change both functions together.
  p.rect(9, -14, w - 18, 14);
  p.fill(shade(PANEL, -0.04), 1);
  p.moveTo(9.5, -14);
  p.lineTo(9.5, 0);
  p.moveTo(w - 9.5, -14);
  p.lineTo(w - 9.5, 0);
  p.moveTo(9.5, 0.5);
  p.lineTo(w - 9.5, 0.5);
  p.stroke(FRAME_EDGE, 1);
}

void drawDownMark(Painter& p) {
  p.polygon({{-7, -3}, {7, -3}, {0, 4}});
  p.fill(shade(FRAME, 0.3), 1, true);
  p.stroke(FRAME_EDGE, 1);
}

}  // namespace pq::art

/*
 * Paints the widgets, signs and portraits of the management lists with vector calls, and wraps
 * those shown as pictures in clip kinds. The plain draw functions paint straight into the caller's
 * coordinates. The clip functions build a static ClipKind on the first call and return that same
 * object afterwards, with an art callback that turns the frame number into something to draw.
 * Where frames stand for named kinds, frame n is entry n - 1 of a list, which also supplies the
 * label. Kinds taken from the catalogue are read once, so it has to be loaded before the first of
 * those calls, and later changes to it are not picked up.
 */
#include "art/list_art.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "art/art_util.h"
#include "art/build_ui_art.h"
#include "art/guest_art.h"
#include "art/hud_art.h"
#include "art/janitor_art.h"
#include "art/ui_art.h"
#include "pack/catalogue.h"

namespace pq::art::lists {

namespace {

constexpr Color INK = 0x4A3520;
constexpr Color PAPER_DARK = 0xF3E6C8;

// Lays the path without painting it; the caller strokes it afterwards with its own colour and
// width.
void line(Painter& p, Point a, Point b) {
  p.newPath();
  p.moveTo(a.x, a.y);
  p.lineTo(b.x, b.y);
}

// The planted kinds' `lbl` values in catalogue order, with their names.
struct PlantKind {
  // `key` finds the catalogue row and the picture, `lbl` becomes the frame label, and `nama` is
  // the text shown to the player.
  std::string key, lbl, nama;
};

// Both plant clips number their frames from this one cached list, so a given frame means the same
// plant in each.
const std::vector<PlantKind>& plantKinds() {
  static const std::vector<PlantKind> kinds = [] {
    std::vector<PlantKind> out;
    const Value& plants = serbi().dataOb["Scenery"];
    for (const Value& key : plants["listing"].items()) {
      const Value& row = plants[key.text()];
      out.push_back({key.text(), row["lbl"].text(), row["nama"].text()});
    }
    return out;
  }();
  return kinds;
}

}  // namespace

// ---- The frame ------------------------------------------------------------

const ClipKind& ListTab() {
  // The stop on frame 1 keeps a new tab from playing on into the selected look.
  static const ClipKind k = ClipKind("ListTab", 2)
                                .script(1, [](Clip& c) { c.stop(); })
                                .art([](Painter& p, int frame) { drawTab(p, TAB_W, TAB_H, frame == 2); });
  return k;
}

void drawRowsWell(Painter& p) {
  // Leaves a margin of 6 on every side of the row area: x starts at -258 - 6 = -264 and the width
  // is 516 + 12 = 528, which ends at +264.
  drawWell(p, ROWS_X - 6, ROWS_Y - 6, ROWS_W + 12, ROWS_H + 12, 9);
}

void drawPagerPlate(Painter& p, double w, double h) {
  p.roundRect(-w / 2, -h / 2, w, h, h / 2);
  p.fillLinear({0, -h / 2}, {0, h / 2}, {{0, shade(FRAME, 0.25)}, {1, shade(FRAME, -0.08)}}, true);
  p.stroke(FRAME_EDGE, 1.2);
}

void drawArrowIcon(Painter& p, bool right) {
  // Multiplying each x by -1 mirrors the triangle, so the tip at x = 5 lands at -5 for the left
  // arrow.
  const double s = right ? 1 : -1;
  p.polygon({{-3.5 * s, -6}, {5 * s, 0}, {-3.5 * s, 6}});
  p.fill(0xFFFFFF, 1, true);
  p.stroke(0x2A5A6A, 0.8);
}

// ---- Rows -------------------------------------------------------------------

void drawRowPlate(Painter& p, double w, double h, int tone) {
  // The shadow goes down first. The face above it stops at w - 1 and h - 1.5, so a thin strip of
  // shadow stays visible along the right and bottom edges.
  p.roundRect(1, 1.5, w - 1, h - 1, 7);
  p.fill(SHADOW, 0.12);
  p.roundRect(0, 0, w - 1, h - 1.5, 7);
  const Color base = tone ? PAPER_DARK : shade(PANEL, -0.02);
  p.fillLinear({0, 0}, {0, h}, {{0, shade(base, 0.04)}, {1, shade(base, -0.04)}}, true);
  p.stroke(shade(FRAME, 0.2), 1);
}

void drawHoverFrame(Painter& p, double w, double h) {
  // The accent line runs just outside the plate's face and the thin white one just inside it, so
  // the frame reads on both row tones.
  p.roundRect(-1, -1, w + 1, h, 8);
  p.stroke(ACCENT, 2.4);
  p.roundRect(1, 1, w - 3, h - 4, 6);
  p.stroke(0xFFFFFF, 1, 0.7);
}

void drawFlash(Painter& p, double w, double h) {
  // Same rectangle and corner radius as the face in drawRowPlate; change them together or the glow
  // will spill over the plate or fall short of it.
  p.roundRect(0, 0, w - 1, h - 1.5, 7);
  p.fillLinear({0, 0}, {w, h}, {{0, 0xFFFFFF, 0.15}, {0.5, 0xFFF6C8, 0.85}, {1, 0xFFFFFF, 0.15}});
}

void drawNamePlate(Painter& p, double w, double h) {
  p.roundRect(0, 0, w, h, 5);
  p.fillLinear({0, 0}, {0, h}, {{0, shade(FRAME_EDGE, 0.1)}, {1, shade(FRAME_EDGE, -0.12)}}, true);
  p.stroke(shade(FRAME_EDGE, -0.3), 0.8);
  p.roundRect(2, 1.2, w - 4, h * 0.35, 3);
  p.fill(0xFFFFFF, 0.1);
}

void drawEditWell(Painter& p, double w, double h) {
  p.roundRect(0, 0, w, h, 5);
  p.fill(0xFFFFFF, 1, true);
  p.stroke(ACCENT, 1.6);
}

void drawMoneyWell(Painter& p, double w, double h, const std::string& caption) {
  drawWell(p, 0, 0, w, h, 6);
  TextStyle cap = numberStyle(6.5, shade(FRAME, -0.2));
  p.text(caption, 5, 1.5, cap);
}

void drawBarTrack(Painter& p, double w, double h) {
  p.roundRect(0, 0, w, h, h / 2);
  p.fill(shade(FRAME_EDGE, 0.25), 1, true);
  p.stroke(FRAME_EDGE, 0.8);
}

void drawBarFill(Painter& p, double w, double h, bool stamina) {
  // The minimum width below would otherwise leave a dot in an empty bar.
  if (w <= 0) return;
  const Color c = stamina ? 0xF2B23D : 0x5CC85A;
  // The inset of 0.8 keeps the track's rim visible. The width never drops below the height, so a
  // short fill becomes a disc and not a shape narrower than its round ends: with h = 8 and w = 3
  // it is 6.4 wide with radius 3.2.
  p.roundRect(0.8, 0.8, std::max(h - 1.6, w - 1.6), h - 1.6, (h - 1.6) / 2);
  p.fillLinear({0, 0}, {0, h}, {{0, shade(c, 0.3)}, {1, shade(c, -0.12)}});
}

void drawStarBack(Painter& p) {
  p.roundRect(-23, -8, 46, 16, 8);
  p.fill(shade(FRAME_EDGE, 0.05), 1, true);
  p.stroke(shade(FRAME_EDGE, -0.3), 0.8);
}

// ---- Icons ------------------------------------------------------------------

void drawUpgradeIcon(Painter& p, double size) {
  // The sized icons are drawn on a grid of 12 units and scaled to fit, so size 18 gives a factor
  // of 1.5. The save and restore keep that scale from reaching the caller's later drawing.
  const double s = size / 12;
  p.save();
  p.scale(s, s);
  p.polygon({{0, -6}, {5.5, 0}, {2.2, 0}, {2.2, 6}, {-2.2, 6}, {-2.2, 0}, {-5.5, 0}});
  p.fill(0xFFFFFF, 1, true);
  p.stroke(shade(GOOD, -0.4), 0.8);
  p.restore();
}

void drawDestroyIcon(Painter& p, double size) {
  const double s = size / 12;
  p.save();
  p.scale(s, s);
  // The chain and the ball.
  line(p, {-5, -6}, {-1, -1.5});
  p.stroke(0xFFFFFF, 1.2);
  p.newPath();
  p.circle(1.5, 2, 4.3);
  p.fill(0x3A3A3A, 1, true);
  p.stroke(0xFFFFFF, 1);
  p.newPath();
  p.circle(0.2, 0.6, 1.3);
  p.fill(0xFFFFFF, 0.5);
  p.restore();
}

void drawFireIcon(Painter& p, double size) {
  const double s = size / 12;
  p.save();
  p.scale(s, s);
  p.roundRect(-4.5, -6, 9, 12, 1.2);
  p.fill(0xFFE3EC, 1, true);
  p.stroke(0x9A2A3A, 0.8);
  for (double y : {-3.0, -0.5, 2.0}) {
    line(p, {-2.8, y}, {2.8, y});
    p.stroke(0xC0506A, 0.8);
  }
  p.restore();
}

void drawGoToIcon(Painter& p, double size) {
  const double s = size / 12;
  p.save();
  p.scale(s, s);
  p.newPath();
  // Starts at the pin's point, goes up the left side, over the top and down the right. The point
  // is at y = 6.5 and the top at -6.5, which centres the pin on the origin.
  p.moveTo(0, 6.5);
  p.quadTo(-5, 0.5, -5, -1.5);
  p.quadTo(-5, -6.5, 0, -6.5);
  p.quadTo(5, -6.5, 5, -1.5);
  p.quadTo(5, 0.5, 0, 6.5);
  p.closePath();
  p.fill(0xFFFFFF, 1, true);
  p.stroke(0x2A5A6A, 0.8);
  p.newPath();
  p.circle(0, -1.8, 1.9);
  p.fill(BAD);
  p.restore();
}

void drawInUseSign(Painter& p) {
  p.roundRect(-11, -9, 22, 18, 5);
  p.fill(0xFFE08A, 1, true);
  p.stroke(shade(ACCENT, -0.35), 1);
  p.newPath();
  p.circle(0, -3.2, 2.6);
  p.fill(INK);
  p.newPath();
  p.moveTo(-4.5, 6);
  p.quadTo(0, -3, 4.5, 6);
  p.closePath();
  p.fill(INK);
}

void drawBuildSign(Painter& p) {
  // A hard hat over a striped plank.
  p.roundRect(-16, 2, 32, 7, 2);
  p.fill(0xFFD23F, 1, true);
  p.stroke(0x6A4A10, 0.8);
  for (double x = -13; x < 16; x += 7) {
    p.polygon({{x, 2}, {x + 3.5, 2}, {x + 1, 9}, {x - 2.5, 9}});
    p.fill(0x3A3A3A);
  }
  // The dome comes before the brim, whose band from y = -0.5 to 2.5 covers the dome's lower edge
  // at y = 1.
  p.newPath();
  p.moveTo(-9, 1);
  p.quadTo(-9, -10, 0, -10);
  p.quadTo(9, -10, 9, 1);
  p.closePath();
  p.fill(0xF5923A, 1, true);
  p.stroke(0x8A4A10, 0.9);
  p.roundRect(-11, -0.5, 22, 3, 1.5);
  p.fill(0xF5923A, 1, true);
  p.stroke(0x8A4A10, 0.8);
}

void drawRestSign(Painter& p) {
  p.newPath();
  p.circle(0, 0, 8);
  p.fill(0x3A5AA8, 1, true);
  p.stroke(0x22346A, 0.8);
  TextStyle st;
  st.font = "Comic Neue";
  st.bold = true;
  st.size = 8;
  st.color = 0xFFFFFF;
  // The offset centres these two letters by hand for this font at size 8, so changing either needs
  // a new offset.
  p.text("Zz", -5.5, -5.5, st);
}

void drawStaffSign(Painter& p) {
  p.roundRect(-10, -9, 20, 18, 5);
  p.fill(0xD8F0F5, 1, true);
  p.stroke(0x2A6A7A, 1);
  // The handle is stroked first so that the broom's head covers its lower end.
  line(p, {4, -6}, {6.5, 5});
  p.stroke(TRUNK, 1.4);
  p.polygon({{4.5, 3}, {8.5, 2.5}, {9, 7}, {5, 7.5}});
  p.fill(0xD6B26A);
  p.newPath();
  p.circle(-2.5, -3, 2.5);
  p.fill(0x2A6A7A);
  p.newPath();
  p.moveTo(-7, 7);
  p.quadTo(-2.5, -2, 2, 7);
  p.closePath();
  p.fill(0x2A6A7A);
}

const ClipKind& RestSign() {
  static const ClipKind k =
      ClipKind("ListRestSign", 1).label(1, "sleepy").loops(false).art([](Painter& p, int) { drawRestSign(p); });
  return k;
}

// ---- Pictures ------------------------------------------------------------------

namespace {

constexpr double PIC_W = 40, PIC_H = 34;

// The order fixes the frame numbers: Cottage is 1, Lodge 2, the catalogue's listing starts at 3
// and JanitorRoom comes last.
std::vector<std::string> boothPictureKinds() {
  std::vector<std::string> kinds = {"Cottage", "Lodge"};
  for (const Value& k : serbi().dataOb["listing"].items()) kinds.push_back(k.text());
  kinds.push_back("JanitorRoom");
  return kinds;
}

// A round paper badge the portraits stand in.
void portraitBack(Painter& p, double r) {
  p.newPath();
  p.circle(0, 0, r);
  // The bright spot sits up and to the left. For r = 15 it is at (-4.5, -6) and the gradient ends
  // 21 away, so the tint reaches full strength just before the lower right rim.
  p.fillRadial({-r * 0.3, -r * 0.4}, r * 1.4, {{0, 0xFFFFFF}, {1, shade(SHALLOW, 0.1)}}, true);
  p.stroke(shade(FRAME, -0.1), 1.2);
}

}  // namespace

const ClipKind& BoothPictures() {
  // Static because the art callback below reads it each time a frame is drawn, long after this
  // function has returned. It must also be ready before the clip, which takes its frame count and
  // labels from it.
  static const std::vector<std::string> kinds = boothPictureKinds();
  static const ClipKind k = [] {
    ClipKind c("ListBoothPictures", static_cast<int>(kinds.size()));
    c.loops(false).script(1, [](Clip& clip) { clip.stop(); });
    for (size_t i = 0; i < kinds.size(); ++i) c.label(static_cast<int>(i) + 1, kinds[i]);
    c.art([](Painter& p, int frame) {
      if (frame < 1 || frame > static_cast<int>(kinds.size())) return;
      softShadow(p, 2, 11, 17, 5, 0.18);
      drawKindPicture(p, "Booth", kinds[frame - 1], PIC_W, PIC_H);
    });
    return c;
  }();
  return k;
}

const ClipKind& JanitorRoomPictures() {
  static const ClipKind k = [] {
    ClipKind c("ListJanitorRoomPictures", 3);
    c.loops(false).script(1, [](Clip& clip) { clip.stop(); });
    for (int i = 1; i <= 3; ++i) c.label(i, "level_" + std::to_string(i));
    c.art([](Painter& p, int frame) {
      softShadow(p, 2, 11, 17, 5, 0.18);
      // Each level a little larger, with its number on a tag.
      const double grow = 0.82 + 0.09 * frame;
      // Level 2 has the nominal 40 by 34; level 1 is scaled by 0.91 to about 36 by 31, and level 3
      // by 1.09 to about 44 by 37.
      drawKindPicture(p, "Booth", "JanitorRoom", PIC_W * grow, PIC_H * grow);
      p.newPath();
      p.circle(14, 10, 6);
      p.fill(0x2A6A7A, 1, true);
      p.stroke(0xFFFFFF, 1);
      TextStyle st = numberStyle(7.5, 0xFFFFFF);
      st.bold = true;
      st.align = TextAlign::Center;
      // A box 12 wide starting at x = 8 has its middle at 14, the centre of the tag.
      st.wrapWidth = 12;
      p.text(std::to_string(frame), 8, 5, st);
    });
    return c;
  }();
  return k;
}

const ClipKind& JanitorPicture() {
  static const ClipKind k = ClipKind("ListJanitorPicture", 1).loops(false).art([](Painter& p, int) {
    portraitBack(p, 15);
    p.save();
    // Moves the feet down to y = 13 before scaling, so the 13 itself is not scaled. A figure 33
    // tall then reaches up to about 13 - 0.78 * 33 = -12.7, inside the badge's radius of 15.
    p.translate(0, 13);
    p.scale(0.78, 0.78);
    drawJanitor(p, JanitorPose::Stand, 1, false);
    p.restore();
  });
  return k;
}

const ClipKind& GuestPictures() {
  static const ClipKind k = [] {
    // The frame number is passed on as the guest kind itself, with no table between, so this count
    // has to follow the range of kinds.
    ClipKind c("ListGuestPictures", 29);
    c.loops(false).script(1, [](Clip& clip) { clip.stop(); });
    c.art([](Painter& p, int frame) {
      portraitBack(p, 15);
      p.save();
      p.translate(0, 13);
      // Couples are drawn smaller so that two figures fit the same badge.
      const double s = isCoupleKind(frame) ? 0.58 : 0.74;
      p.scale(s, s);
      drawGuestFigure(p, frame, Pose::Stand);
      p.restore();
    });
    return c;
  }();
  return k;
}

namespace {

// A clip of one frame per plant kind, labelled by its `lbl`.
ClipKind plantClip(const char* name, void (*draw)(Painter&, const PlantKind&)) {
  const auto& kinds = plantKinds();
  ClipKind c(name, static_cast<int>(kinds.size()));
  c.loops(false).script(1, [](Clip& clip) { clip.stop(); });
  for (size_t i = 0; i < kinds.size(); ++i) c.label(static_cast<int>(i) + 1, kinds[i].lbl);
  // `draw` is captured by value because the callback outlives this call. It is a plain function
  // pointer, so the lambdas handed in cannot capture anything.
  c.art([draw](Painter& p, int frame) {
    const auto& all = plantKinds();
    if (frame >= 1 && frame <= static_cast<int>(all.size())) draw(p, all[frame - 1]);
  });
  return c;
}

}  // namespace

const ClipKind& PlantPictures() {
  static const ClipKind k = plantClip("ListPlantPictures", [](Painter& p, const PlantKind& plant) {
    softShadow(p, 1, 13, 12, 4, 0.2);
    // The picture is looked up by the catalogue key, not by the `lbl` that names the frame.
    drawKindPicture(p, "Scenery", plant.key, 36, 34);
  });
  return k;
}

const ClipKind& PlantLabels() {
  static const ClipKind k = plantClip("ListPlantLabels", [](Painter& p, const PlantKind& plant) {
    TextStyle st = buttonStyle(11);
    // Left alignment makes names of any length begin at the origin.
    st.align = TextAlign::Left;
    p.text(plant.nama, 0, 0, st);
  });
  return k;
}

const ClipKind& MoodFaces() {
  // Each name is both the frame label and the argument to drawMoodFace, so a renamed face has to
  // be changed there too. The order sets the frames: "neutral" is 3 and "sleepy" 6.
  static const std::vector<std::string> faces = {"very_happy", "happy", "neutral", "upset", "very_upset", "sleepy"};
  static const ClipKind k = [] {
    ClipKind c("ListMoodFaces", static_cast<int>(faces.size()));
    c.loops(false).script(1, [](Clip& clip) { clip.stop(); });
    for (size_t i = 0; i < faces.size(); ++i) c.label(static_cast<int>(i) + 1, faces[i]);
    c.art([](Painter& p, int frame) {
      if (frame < 1 || frame > static_cast<int>(faces.size())) return;
      drawMoodFace(p, faces[frame - 1]);
    });
    return c;
  }();
  return k;
}

}  // namespace pq::art::lists

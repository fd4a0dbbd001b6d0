/*
 * Draws the tutorial's pictures from plain shapes and wraps the moving ones in clip kinds. Each
 * kind is a static built on the first call and handed out by reference. The kinds with labelled
 * loops get their frames from loopingStretches, and their art callbacks turn the frame number back
 * into a pose or a phase, so the lengths used in both places have to agree. A picture depends on
 * the frame alone; nothing is remembered between frames. The boxes and small marks are plain
 * functions that draw around the painter's current origin.
 */
#include "art/guide_art.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "art/art_util.h"
#include "art/palette.h"
#include "art/ui_art.h"

namespace pq::art {

namespace {

// Frames in one mascot stretch. The clip's layout, the split of a frame into pose and step, and
// the phase in drawMascot all use it, so changing it here keeps the three in step.
constexpr int STRETCH = 10;
// The position in this list is the pose number that drawMascot switches on: "walk_center" is 1 and
// "bye" is 5. Reordering it changes which picture a label shows.
const char* const kMascotLabels[] = {"stand", "walk_center", "walk_left", "walk_tile", "bush_left", "bye"};
const char* const kIconLabels[] = {"drag", "tips", "room", "tile", "facility", "destroy", "janitor", "extra", "expand"};

// A kind made of looping stretches: each label starts a stretch of `len`
// frames (after `first` frames of their own) whose last frame jumps back to
// the label.
ClipKind loopingStretches(const std::string& name, const char* const* labels, int count, int len, int first) {
  // Frames count from 1. With nine labels, a length of 9 and one frame in front, the clip has 82
  // frames; the first label starts at 2 and jumps back on 10, the second runs from 11 to 19.
  ClipKind k(name, first + count * len);
  for (int i = 0; i < count; ++i) {
    std::string label = labels[i];
    int start = first + i * len + 1;
    k.label(start, label);
    // The label is captured by value, because the script runs long after this loop's string is
    // gone.
    k.script(start + len - 1, [label](Clip& c) { c.gotoAndPlay(label); });
  }
  return k;
}

// Draws a claw whose tips point along +x before the turn, so an angle near 180 points it left. A
// larger open value spreads the tips: the upper one moves by 4 per unit, the lower one by 3.
void claw(Painter& p, double x, double y, double angle, double open) {
  p.save();
  p.translate(x, y);
  p.rotate(angle);
  p.ellipse(0, 0, 7, 5.5);
  p.fill(CRAB, 1, true);
  p.stroke(shade(CRAB, -0.4), 1.2);
  p.polygon({{4, -2}, {11, -4 - open * 4}, {9, 0}});
  p.fill(CRAB, 1, true);
  p.stroke(shade(CRAB, -0.4), 1);
  p.polygon({{4, 2}, {11, 4 + open * 3}, {9, 0.5}});
  p.fill(shade(CRAB, -0.08), 1, true);
  p.stroke(shade(CRAB, -0.4), 1);
  p.restore();
}

void arm(Painter& p, double x0, double y0, double x1, double y1) {
  p.newPath();
  p.moveTo(x0, y0);
  p.lineTo(x1, y1);
  p.stroke(shade(CRAB, -0.25), 3.2);
}

void drawMascot(Painter& p, int pose, int f) {
  // One full turn over the ten steps, so step 9 leads smoothly into step 0 when the stretch loops.
  double ph = f / double(STRETCH) * 2 * 3.14159265;
  double bob = std::sin(ph) * 1.5;
  double sway = pose == 1 ? std::sin(ph) * 4 : 0;
  p.save();
  // Sway moves the whole figure with its shadow. The bob is applied later, after shadow and legs,
  // so the shadow stays on the ground.
  p.translate(sway, 0);
  // Shadow.
  p.ellipse(0, 0, 26, 6);
  p.fill(SHADOW, 0.22);
  // Legs.
  for (int i = 0; i < 3; ++i) {
    // Three legs on each side, at 14, 8 and 2 from the middle. Only their upper ends carry the bob
    // and the feet stay at y = 0, so the legs bend as the body moves. The two sides step in
    // opposite directions.
    double lx = -14 + i * 6, step = std::sin(ph + i) * (pose == 1 ? 2 : 0.6);
    p.newPath();
    p.moveTo(lx, -12 + bob);
    p.lineTo(lx - 6, -2 + step);
    p.lineTo(lx - 9, 0);
    p.stroke(shade(CRAB, -0.3), 2.2);
    p.newPath();
    p.moveTo(-lx, -12 + bob);
    p.lineTo(-lx + 6, -2 - step);
    p.lineTo(-lx + 9, 0);
    p.stroke(shade(CRAB, -0.3), 2.2);
  }
  // Everything drawn from here on rises and falls with the body.
  p.translate(0, bob);
  // The shell on its back: a coral spiral.
  p.circle(8, -38, 22);
  p.fillRadial({2, -46}, 28, {{0, 0xFFD9B0}, {0.6, CORAL}, {1, shade(CORAL, -0.25)}});
  p.circle(8, -38, 22);
  p.stroke(shade(CORAL, -0.45), 1.6);
  p.newPath();
  // The spiral makes 2.25 turns while its radius grows from 2 to 18.8, so it stays inside the
  // shell's radius of 22.
  for (int i = 0; i <= 40; ++i) {
    double t = i / 40.0 * 4.5 * 3.14159265;
    double r = 2 + i * 0.42;
    double x = 8 + std::cos(t) * r, y = -38 + std::sin(t) * r;
    if (i == 0)
      p.moveTo(x, y);
    else
      p.lineTo(x, y);
  }
  p.stroke(shade(CORAL, -0.4), 1.4);
  // Body.
  p.ellipse(-4, -18, 20, 12);
  p.fill(CRAB, 1, true);
  p.stroke(shade(CRAB, -0.4), 1.4);
  p.ellipse(-8, -22, 8, 4);
  p.fill(0xFFFFFF, 0.25);
  // Eyes on stalks.
  for (double ex : {-12.0, 2.0}) {
    p.newPath();
    p.moveTo(ex, -26);
    p.lineTo(ex - 1, -38);
    p.stroke(shade(CRAB, -0.3), 2.2);
    p.circle(ex - 1, -41, 5);
    p.fill(0xFFFFFF, 1, true);
    p.stroke(0x4A3520, 1.1);
    // In the two poses that point left the pupils look left as well.
    p.circle(ex - 1 + (pose == 2 || pose == 4 ? -1.6 : 0.6), -41, 2.3);
    p.fill(0x2A2A2A);
  }
  // A smile.
  p.newPath();
  p.moveTo(-11, -14);
  p.quadTo(-5, -9, 1, -14);
  p.stroke(0x5A1E10, 1.4);
  // Claws by pose.
  double wave = std::sin(ph * 2);
  switch (pose) {
    case 1:  // waving
      // In each pose an arm is drawn before its claw, so the claw covers the arm's end. Move the
      // arm's end and the claw's centre together.
      arm(p, 8, -18, 18, -30);
      claw(p, 20, -34, -60 + wave * 20, 0.5 + wave * 0.3);
      arm(p, -20, -16, -26, -8);
      claw(p, -28, -7, 160, 0.3);
      break;
    case 2:  // pointing left
    case 4:
      arm(p, -20, -18, -34, -26);
      claw(p, -38, -28, 200 + wave * 6, 0.8);
      arm(p, 10, -16, 18, -8);
      claw(p, 20, -7, 20, 0.3);
      if (pose == 4) {
        // A little bush held up.
        p.circle(-50, -36, 7);
        p.fill(DARK_GRASS, 1, true);
        p.stroke(shade(DARK_GRASS, -0.35), 1);
        p.circle(-45, -40, 5);
        p.fill(GRASS);
        p.circle(-48, -39, 1.6);
        p.fill(FLOWER_PINK);
      }
      break;
    case 3:  // holding a tile up
      arm(p, -18, -20, -14, -38);
      arm(p, 8, -20, 4, -38);
      // The tile moves up and down by 1 while the claws stay still; they are painted after it and
      // so appear to grip it.
      p.polygon({{-5, -56 + wave}, {13, -47 + wave}, {-5, -38 + wave}, {-23, -47 + wave}});
      p.fill(TERRACOTTA, 1, true);
      p.stroke(shade(TERRACOTTA, -0.4), 1.2);
      claw(p, -15, -40, -100, 0.2);
      claw(p, 5, -40, -80, 0.2);
      break;
    case 5:  // bye: both claws up
      arm(p, 8, -18, 18, -32);
      claw(p, 20, -36, -60 + wave * 25, 0.6);
      arm(p, -20, -18, -28, -32);
      claw(p, -30, -36, -120 - wave * 25, 0.6);
      break;
    default:
      arm(p, 10, -16, 18, -8);
      claw(p, 20, -7, 20, 0.3);
      arm(p, -20, -16, -26, -8);
      claw(p, -28, -7, 160, 0.3);
  }
  p.restore();
}

// w is half the width, and the half height is half of that: the default 24 gives a tile of 48 by
// 24.
void tileDiamond(Painter& p, double cx, double cy, Color c, double w = 24) {
  p.polygon({{cx - w, cy}, {cx, cy - w / 2}, {cx + w, cy}, {cx, cy + w / 2}});
  p.fill(c, 1, true);
  p.stroke(shade(c, -0.35), 1);
}

void examplePicture(Painter& p, int frame) {
  p.roundRect(0, 0, 120, 80, 8);
  p.fill(0xEAF6FF, 1, true);
  p.stroke(FRAME, 1.6);
  switch (frame) {
    case 1: {  // area: sand inside the hedges
      p.polygon({{10, 44}, {60, 19}, {110, 44}, {60, 69}});
      p.fill(SAND, 1, true);
      p.stroke(WET_SAND, 1);
      // Each step places one bush on each of the two back edges. The last bush of the left edge
      // and the first of the right one meet at the corner (60, 19).
      for (int i = 0; i < 9; ++i) {
        double t = i / 8.0;
        p.circle(10 + 50 * t, 44 - 25 * t, 4);
        p.fill(DARK_GRASS);
        p.circle(60 + 50 * t, 19 + 25 * t, 4);
        p.fill(DARK_GRASS);
      }
      break;
    }
    case 2: {  // walkable and unwalkable
      tileDiamond(p, 36, 40, STONE, 22);
      tileDiamond(p, 84, 40, GRASS, 22);
      TextStyle ok = centered(titleStyle(16, GOOD));
      p.text("\u2713", 36, 52, ok);
      TextStyle no = centered(titleStyle(16, BAD));
      p.text("\u2717", 84, 52, no);
      break;
    }
    case 3: {  // a plant on grass
      tileDiamond(p, 60, 50, GRASS, 30);
      p.rect(58, 22, 4, 26);
      p.fill(TRUNK);
      p.circle(60, 22, 12);
      p.fill(PALM_LEAF, 1, true);
      p.stroke(shade(PALM_LEAF, -0.3), 1);
      break;
    }
    default: {  // two tiles to the new room
      tileDiamond(p, 38, 52, TERRACOTTA, 18);
      tileDiamond(p, 56, 43, TERRACOTTA, 18);
      p.polygon({{62, 30}, {92, 15}, {112, 25}, {82, 40}});
      p.fill(CREAM, 1, true);
      p.stroke(shade(CREAM, -0.35), 1);
      p.polygon({{62, 30}, {82, 40}, {82, 56}, {62, 46}});
      p.fill(CREAM, 1, true);
      p.stroke(shade(CREAM, -0.35), 1);
      p.polygon({{82, 40}, {112, 25}, {112, 41}, {82, 56}});
      p.fill(shade(CREAM, -0.12), 1, true);
      p.stroke(shade(CREAM, -0.35), 1);
      // The roof comes last, because it overlaps the top edges of the walls.
      p.polygon({{58, 30}, {88, 9}, {116, 24}, {84, 42}});
      p.fill(CORAL, 1, true);
      p.stroke(shade(CORAL, -0.35), 1);
    }
  }
}

// The finger points left and its tip lies 10 to the left of x, so callers place the palm and not
// the tip.
void pointerHand(Painter& p, double x, double y) {
  p.save();
  p.translate(x, y);
  p.roundRect(0, -5, 14, 10, 4);
  p.fill(0xFFE0C0, 1, true);
  p.stroke(0x8A5A36, 1.2);
  p.roundRect(-10, -2.5, 14, 5, 2.5);
  p.fill(0xFFE0C0, 1, true);
  p.stroke(0x8A5A36, 1.2);
  p.restore();
}

}  // namespace

const ClipKind& MascotClip() {
  static const ClipKind k = [] {
    ClipKind c = loopingStretches("Mascot", kMascotLabels, 6, STRETCH, 0);
    // Frames start at 1, hence the - 1: frame 23 gives pose 2, step 2.
    c.art([](Painter& p, int frame) { drawMascot(p, (frame - 1) / STRETCH, (frame - 1) % STRETCH); });
    return c;
  }();
  return k;
}

void drawGuideBox(Painter& p) {
  p.save();
  p.translate(GUIDE_BOX_LEFT, GUIDE_BOX_TOP);
  drawPanel(p, GUIDE_BOX_W, GUIDE_BOX_H, 18, 8);
  // The mascot's sand patch.
  p.ellipse(42, GUIDE_BOX_H - 22, 34, 10);
  p.fill(SAND, 0.9);
  p.restore();
}

void drawGuideNext(Painter& p) {
  p.circle(0, 0, 11);
  p.fill(ACCENT, 1, true);
  p.stroke(shade(ACCENT, -0.4), 1.4);
  p.polygon({{-3, -5}, {5, 0}, {-3, 5}});
  p.fill(0xFFFFFF);
}

const ClipKind& GuideExampleClip() {
  static const ClipKind k = ClipKind("GuideExample", 4)
                                .label(1, "area")
                                .label(2, "walk_unwalk")
                                .label(3, "intro_grass")
                                .label(4, "tile_blok")
                                .loops(false)
                                .art(examplePicture);
  return k;
}

const ClipKind& GuidePuffClip() {
  static const ClipKind k = ClipKind("GuidePuff", 16).loops(false).art([](Painter& p, int frame) {
    if (frame < 2) return;
    // t goes from 0 on frame 2 to 1 on frame 16, where the alpha reaches 0, so the last frame is
    // already empty. Meanwhile the six balls drift from 6 to 22 and shrink from 7 to 3.5.
    double t = (frame - 2) / 14.0;
    double a = 1 - t;
    for (int i = 0; i < 6; ++i) {
      double ang = i / 6.0 * 2 * 3.14159265;
      double r = 6 + t * 16;
      p.circle(std::cos(ang) * r, std::sin(ang) * r, 7 * (1 - t * 0.5));
      p.fill(0xFFFFFF, 0.9 * a);
    }
    p.circle(0, 0, 10 * (1 - t));
    p.fill(0xFFF6C8, a);
  });
  return k;
}

const ClipKind& GuideIconClip() {
  static const ClipKind k = [] {
    ClipKind c = loopingStretches("GuideIcon", kIconLabels, 9, 9, 1);
    c.label(1, "stand");
    c.art([](Painter& p, int frame) {
      if (frame == 1) return;
      // The remainder gives all nine stretches the same motion. The labels differ in name only, so
      // a caller can ask for a tool by its label.
      double t = ((frame - 2) % 9) / 9.0;
      double pulse = 0.5 + 0.5 * std::sin(t * 2 * 3.14159265);
      p.circle(0, 0, 19 + pulse * 3);
      p.stroke(FLOWER_YELLOW, 3, 0.5 + 0.5 * pulse);
      // One pulse drives both parts: the ring's radius goes from 19 to 22 and the fingertip from
      // 20 to 24, so the hand backs away as the ring grows.
      pointerHand(p, 30 + pulse * 4, 0);
    });
    return c;
  }();
  return k;
}

const ClipKind& GuideArrowClip() {
  static const ClipKind k = [] {
    // The array may be local because loopingStretches copies each label into a string.
    const char* const labels[] = {"left", "top"};
    ClipKind c = loopingStretches("GuideArrow", labels, 2, 12, 0);
    c.art([](Painter& p, int frame) {
      bool up = frame > 12;
      // The remainder is taken before the division, so both stretches run through the same phase.
      // The added 4 keeps the bob between 0 and 8.
      double bob = std::sin((frame - 1) % 12 / 12.0 * 2 * 3.14159265) * 4 + 4;
      p.save();
      if (up) {
        // Moving before turning keeps the bob vertical on the screen; the other way round the
        // arrow would slide sideways.
        p.translate(0, bob);
        p.rotate(90);
      } else {
        p.translate(bob, 0);
      }
      p.polygon({{0, 0}, {16, -13}, {16, -6}, {38, -6}, {38, 6}, {16, 6}, {16, 13}});
      p.fill(SHADOW, 0.25);
      p.polygon({{-2, -2}, {14, -15}, {14, -8}, {36, -8}, {36, 4}, {14, 4}, {14, 11}});
      p.fill(BAD, 1, true);
      p.stroke(0xFFFFFF, 2.2);
      p.restore();
    });
    return c;
  }();
  return k;
}

const ClipKind& GuideMissionPointerClip() {
  static const ClipKind k = ClipKind("GuideMissionPointer", 12).art([](Painter& p, int frame) {
    double bob = std::sin((frame - 1) / 12.0 * 2 * 3.14159265) * 4;
    p.save();
    p.translate(0, -bob);
    p.polygon({{0, 0}, {-12, -16}, {-5, -16}, {-5, -34}, {5, -34}, {5, -16}, {12, -16}});
    p.fill(FLOWER_YELLOW, 1, true);
    p.stroke(shade(FLOWER_YELLOW, -0.5), 1.8);
    p.restore();
  });
  return k;
}

void drawGuideInGameBox(Painter& p) {
  p.save();
  // Puts the origin at the panel's top-left corner, so the 380 by 220 box is centred on the
  // caller's origin and what follows counts from the corner.
  p.translate(-190, -110);
  drawPanel(p, 380, 220, 18, 9);
  drawTitlePlate(p, 190, -8, 220);
  TextStyle t = centered(buttonStyle(15));
  p.text("Janitor's room", 190, -3, t);
  // A broom and a bin.
  p.rect(40, 70, 5, 70);
  p.fill(TRUNK);
  p.polygon({{30, 140}, {55, 140}, {60, 168}, {25, 168}});
  p.fill(FLOWER_YELLOW, 1, true);
  p.stroke(shade(FLOWER_YELLOW, -0.45), 1.2);
  p.roundRect(70, 124, 26, 44, 4);
  p.fill(TEAL, 1, true);
  p.stroke(shade(TEAL, -0.4), 1.2);
  TextStyle body = bodyStyle(14);
  // The text starts at 112, so lines of 250 end at 362 and leave 18 to the panel's edge. A broom
  // or bin moved further right would run into it.
  body.wrapWidth = 250;
  p.text("Your first janitor's room! Its janitors sweep up the trash guests leave inside its marked area.",
         112, 44, body);
  p.text("Hire more from its panel, and build more rooms as the resort grows.", 112, 124, body);
  p.restore();
}

void drawClickAnyHint(Painter& p) {
  TextStyle s = centered(buttonStyle(13));
  p.text("click anywhere to go on", 0, 0, s);
}

}  // namespace pq::art

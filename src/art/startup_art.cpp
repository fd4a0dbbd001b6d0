/*
 * Paints the start-up pictures, from the loading backdrop and its digit strip through two splashes
 * to the opening scene with its button and caption. Animated pictures are worked out afresh from
 * the frame number, with ramp turning a span of frames into progress from 0 to 1, so no drawing
 * depends on the frame before it. Painting runs back to front: later shapes cover earlier ones.
 * Where a shape is both filled and outlined, fill gets true as its third argument and the stroke
 * follows at once. Each clip function builds its ClipKind on the first call and returns that same
 * static object afterwards.
 */
#include "art/startup_art.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "art/art_util.h"
#include "art/palette.h"
#include "art/title_art.h"
#include "art/ui_art.h"

namespace pq::art {

namespace {

double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }
// 0 before `from`, 1 after `to`, smooth between.
double ramp(int frame, int from, int to) {
  // The max keeps the divisor at 1 or more, so equal ends give a one-frame step instead of a
  // division by zero.
  double t = clamp01(double(frame - from) / double(std::max(1, to - from)));
  // Eases in and out with zero slope at both ends: ramp(4, 2, 10) has t = 0.25 and gives about
  // 0.16, while the midpoint, frame 6, gives exactly 0.5.
  return t * t * (3 - 2 * t);
}

void skyAndSea(Painter& p, double horizon, Color top, Color low) {
  p.rect(0, 0, 640, horizon);
  p.fillLinear({0, 0}, {0, horizon}, {{0, top}, {1, low}});
  p.rect(0, horizon, 640, 480 - horizon);
  p.fillLinear({0, horizon}, {0, 480}, {{0, 0x2A9BC8}, {0.5, SEA}, {1, SHALLOW}});
  for (int i = 0; i < 10; ++i) {
    double y = horizon + 10 + i * 14;
    // The remainders scatter the glints yet depend only on i, so they stay put from frame to frame
    // instead of flickering.
    p.rect(40 + (i * 97) % 420, y, 80 + (i * 37) % 90, 1.6);
    p.fill(0xFFFFFF, 0.22);
  }
}

void centredText(Painter& p, const std::string& s, double cx, double y, TextStyle st) {
  st.align = TextAlign::Center;
  p.text(s, cx, y, st);
}

// A low, wide isometric slab of sand (the resort's land) centred on (cx, cy).
void sandIsland(Painter& p, double cx, double cy, double w) {
  // Half as high as wide keeps the 2:1 isometric slope: w = 300 gives a diamond 300 by 150.
  double h = w / 2;
  p.polygon({{cx - w / 2, cy}, {cx, cy - h / 2}, {cx + w / 2, cy}, {cx, cy + h / 2}});
  p.fill(SAND, 1, true);
  p.stroke(WET_SAND, 2);
  // The two strips hang 10 units below the lower edges and give the slab its thickness.
  p.polygon({{cx - w / 2, cy}, {cx, cy + h / 2}, {cx, cy + h / 2 + 10}, {cx - w / 2, cy + 10}});
  p.fill(WET_SAND);
  p.polygon({{cx + w / 2, cy}, {cx, cy + h / 2}, {cx, cy + h / 2 + 10}, {cx + w / 2, cy + 10}});
  p.fill(shade(WET_SAND, -0.12));
}

void tractor(Painter& p, double x, double y, int frame) {
  double bob = std::sin(frame * 0.9) * 0.8;
  p.save();
  // Everything below is relative to this origin, so the bob moves shadow, body and wheels
  // together.
  p.translate(x, y + bob);
  // Shadow.
  p.ellipse(2, 14, 30, 6);
  p.fill(SHADOW, 0.25);
  // Body and cab.
  p.roundRect(-24, -14, 38, 18, 4);
  p.fill(FLOWER_YELLOW, 1, true);
  p.stroke(shade(FLOWER_YELLOW, -0.45), 1.4);
  p.roundRect(-4, -32, 18, 20, 3);
  p.fill(shade(FLOWER_YELLOW, -0.08), 1, true);
  p.stroke(shade(FLOWER_YELLOW, -0.45), 1.4);
  p.rect(0, -28, 10, 9);
  p.fill(PASTEL_BLUE);
  // The blade in front.
  p.polygon({{-34, -8}, {-26, -10}, {-26, 8}, {-36, 10}});
  p.fill(0x8A8F96, 1, true);
  p.stroke(0x55585C, 1.2);
  // Exhaust puffs.
  for (int i = 0; i < 3; ++i) {
    // Each puff lives 12.5 frames (1 / 0.08) and the three run a third of a cycle apart. As t goes
    // from 0 to 1 a puff rises, grows from radius 3 to 9 and fades out, so the jump back to 0 is
    // not seen.
    double t = std::fmod(frame * 0.08 + i / 3.0, 1.0);
    p.circle(-14 + t * 6, -22 - t * 26, 3 + t * 6);
    p.fill(0xFFFFFF, 0.55 * (1 - t));
  }
  // Wheels.
  for (double wx : {-16.0, 8.0}) {
    double r = wx > 0 ? 9 : 7;
    p.circle(wx, 6, r);
    p.fill(0x3A3A3A, 1, true);
    p.stroke(0x1E1E1E, 1);
    p.circle(wx, 6, r * 0.45);
    p.fill(0x9A9A9A);
  }
  p.restore();
}

// The lobby from the front-left: rising from 0 (nothing) to 1 (finished).
void lobby(Painter& p, double cx, double base, double built) {
  // Works in stages: walls alone up to 0.55, then windows and door fade in until 0.75, then the
  // roof and sign. Each early return leaves out the later stages.
  if (built <= 0) return;
  double h = 70 * built;
  // Walls.
  p.polygon({{cx - 60, base}, {cx, base + 26}, {cx, base + 26 - h}, {cx - 60, base - h}});
  p.fill(CREAM, 1, true);
  p.stroke(shade(CREAM, -0.35), 1.4);
  p.polygon({{cx + 60, base}, {cx, base + 26}, {cx, base + 26 - h}, {cx + 60, base - h}});
  p.fill(shade(CREAM, -0.12), 1, true);
  p.stroke(shade(CREAM, -0.35), 1.4);
  if (built < 0.55) return;
  // Windows and the door.
  double wa = clamp01((built - 0.55) / 0.2);
  for (int i = 0; i < 3; ++i) {
    double x = cx - 50 + i * 16;
    double y = base - 44 + i * 7;
    p.polygon({{x, y}, {x + 10, y + 4}, {x + 10, y + 18}, {x, y + 14}});
    p.fill(WINDOW_GLOW, wa);
  }
  p.polygon({{cx + 14, base + 14}, {cx + 30, base + 8}, {cx + 30, base - 18}, {cx + 14, base - 12}});
  p.fill(TRUNK, wa);
  if (built < 0.75) return;
  // The roof.
  double ra = clamp01((built - 0.75) / 0.25);
  // Uses the finished wall height of 70, not h, so the eaves and sign hold still while only the
  // peak rises, by 40 * ra.
  double top = base - 70;
  p.polygon({{cx - 70, top + 2}, {cx, top + 32}, {cx + 70, top + 2}, {cx, top - 40 * ra}});
  p.fill(CORAL, 1, true);
  p.stroke(shade(CORAL, -0.35), 1.6);
  p.polygon({{cx, top + 32}, {cx + 70, top + 2}, {cx, top - 40 * ra}});
  p.fill(shade(CORAL, -0.15));
  // The sign.
  p.roundRect(cx - 34, top + 44, 68, 16, 4);
  p.fill(TEAL, ra, true);
  p.stroke(shade(TEAL, -0.4), 1, ra);
  centredText(p, "LOBBY", cx, top + 45, buttonStyle(10));
}

void dustCloud(Painter& p, double cx, double base, int frame) {
  for (int i = 0; i < 9; ++i) {
    double ang = i * 0.7 + frame * 0.05;
    // Base radii are 14, 20 and 26 and the sine adds at most 3 either way, so a puff never shrinks
    // below 11.
    double r = 14 + (i % 3) * 6 + std::sin(frame * 0.3 + i) * 3;
    double x = cx + std::cos(ang) * (50 + (i % 4) * 12);
    double y = base - 10 + std::sin(ang) * 18 - (i % 2) * 20;
    p.circle(x, y, r);
    p.fill(0xF4E7C8, 0.8);
    p.circle(x - r * 0.3, y - r * 0.3, r * 0.5);
    p.fill(0xFFFFFF, 0.5);
  }
}

void sparkle(Painter& p, double x, double y, double r) {
  if (r <= 0) return;
  // Four points at distance r alternate with four inner corners at 0.2 * r on each axis, which
  // makes a thin star.
  p.polygon({{x - r, y}, {x - r * 0.2, y - r * 0.2}, {x, y - r}, {x + r * 0.2, y - r * 0.2}, {x + r, y},
             {x + r * 0.2, y + r * 0.2}, {x, y + r}, {x - r * 0.2, y + r * 0.2}});
  p.fill(0xFFFBE0, 0.95);
}

}  // namespace

// ---- Preloader ---------------------------------------------------------------

void drawPreloaderBackdrop(Painter& p) {
  skyAndSea(p, 250, 0x4FB8E8, 0xCDEFF8);
  p.circle(520, 90, 34);
  p.fillRadial({512, 82}, 40, {{0, 0xFFFBE0}, {0.7, 0xFFE27A}, {1, 0xFFD24F}});
  sandIsland(p, 320, 262, 300);
  for (int i = 0; i < 3; ++i) {
    double x = 250 + i * 60;
    p.save();
    // The origin goes to the foot of the trunk, then 50 up to its top, where the crown is drawn.
    // The save and restore keep the palms from adding up their offsets.
    p.translate(x, 246 - i * 4);
    p.rect(-2, -50, 4, 50);
    p.fill(TRUNK);
    p.translate(0, -50);
    drawPalmCrown(p, 0.55, i == 1);
    p.restore();
  }
  TextStyle st = titleStyle(46, WHITE);
  st.outlineWidth = 5;
  st.outlineColor = FRAME_EDGE;
  centredText(p, "Palm Quay", 320, 96, st);
  p.roundRect(196, 300, 248, 60, 14);
  p.fill(SHADOW, 0.25);
  p.roundRect(192, 296, 248, 60, 14);
  p.fill(PANEL, 0.95, true);
  p.stroke(FRAME, 3);
  centredText(p, "making the island...", 320, 370, bodyStyle(14, 0x24566A));
}

const ClipKind& PreloaderDigitClip() {
  static const ClipKind k = [] {
    ClipKind c("PreloaderDigit", 11);
    // Frames count from 1, so digit d sits on frame d + 1: "no_0" is frame 1, "no_9" is frame 10
    // and the percent sign is frame 11. The art below undoes this with frame - 1, and the two must
    // change together.
    for (int i = 0; i < 10; ++i) c.label(i + 1, "no_" + std::to_string(i));
    c.label(11, "no_%");
    c.art([](Painter& p, int frame) {
      std::string ch = frame == 11 ? "%" : std::to_string(frame - 1);
      TextStyle st = titleStyle(34, ACCENT);
      st.outlineWidth = 4;
      st.outlineColor = FRAME_EDGE;
      st.align = TextAlign::Center;
      p.text(ch, 0, -22, st);
    });
    c.loops(false);
    return c;
  }();
  return k;
}

const ClipKind& PreloaderShadowClip() {
  static const ClipKind k = ClipKind("PreloaderShadow", 4).loops(false).art([](Painter& p, int frame) {
    // Frame n makes the pill n digits wide plus 16 of padding, growing rightwards from x = 0.
    double w = frame * PRELOAD_DIGIT_W + 16;
    p.roundRect(0, -22, w, 44, 20);
    p.fill(0x2A6F8A, 0.22);
  });
  return k;
}

// ---- Splashes ------------------------------------------------------------------

const ClipKind& SponsorSplashClip() {
  static const ClipKind k = ClipKind("SponsorSplash", 87).loops(false).art([](Painter& p, int frame) {
    p.rect(0, 0, 640, 480);
    p.fillLinear({0, 0}, {0, 480}, {{0, 0x0F4C75}, {0.55, 0x3282B8}, {1, 0xBBE1FA}});
    // The sun rises out of the sea.
    double rise = ramp(frame, 1, 40);
    // The sun climbs from y = 300 to 190. The sea is painted after it from y = 300 down, so it
    // seems to rise out of the water; with radius 54 it clears that line from about frame 21.
    double sy = 300 - 110 * rise;
    p.circle(320, sy, 150);
    p.fillRadial({320, sy}, 150, {{0, 0xFFF3C4, 0.7 * rise}, {1, 0xFFF3C4, 0}});
    p.circle(320, sy, 54);
    p.fillRadial({306, sy - 14}, 64, {{0, 0xFFFBE0}, {0.7, 0xFFC94F}, {1, 0xF29F3D}});
    // The sea in front, with two waves.
    p.rect(0, 300, 640, 180);
    p.fillLinear({0, 300}, {0, 480}, {{0, 0x1B6CA8}, {1, 0x0F4C75}});
    for (int w = 0; w < 2; ++w) {
      double ph = frame * 0.12 + w * 2;
      p.newPath();
      p.moveTo(0, 300 + w * 22);
      // 640 is a multiple of 16, so the crest ends exactly on the right edge before the path
      // closes along the bottom.
      for (int x = 0; x <= 640; x += 16) p.lineTo(x, 300 + w * 22 + std::sin(ph + x * 0.03) * 5);
      p.lineTo(640, 480);
      p.lineTo(0, 480);
      p.closePath();
      p.fill(w == 0 ? 0x3282B8 : 0x1B6CA8, 0.9);
    }
    // The name.
    double a = ramp(frame, 30, 55);
    if (a > 0) {
      TextStyle st = titleStyle(50, WHITE);
      st.outlineWidth = 6;
      st.outlineColor = 0x0F4C75;
      // Both lines are drawn at full strength into one layer and fade together through the value
      // given to endLayer.
      p.beginLayer();
      centredText(p, "ISLAND PLAY", 320, 330 + (1 - a) * 20, st);
      centredText(p, "presents", 320, 396, bodyStyle(18, 0xEAF6FF));
      p.endLayer(a);
    }
    // Fade out at the end.
    double out = ramp(frame, 78, 87);
    if (out > 0) {
      p.rect(0, 0, 640, 480);
      p.fill(0x000000, out);
    }
  });
  return k;
}

const ClipKind& StudioSplashClip() {
  static const ClipKind k = ClipKind("StudioSplash", 68).loops(false).art([](Painter& p, int frame) {
    p.rect(0, 0, 640, 480);
    p.fill(0xFFF8E7);
    double in = ramp(frame, 1, 8);
    // The written stroke under the name grows as the quill moves.
    double t = ramp(frame, 4, 40);
    double x0 = 180, x1 = 460;
    double qx = x0 + (x1 - x0) * t;
    p.newPath();
    p.moveTo(x0, 300);
    // Steps of 6 can stop just short of qx; the quill, drawn over the tip, hides the gap.
    for (double x = x0; x <= qx; x += 6) p.lineTo(x, 300 + std::sin((x - x0) * 0.05) * 6);
    p.stroke(0x2C3E50, 3, in);
    // The quill.
    p.save();
    // Same wave formula as the stroke, so the nib stays on the line. Change both together.
    p.translate(qx, 300 + std::sin((qx - x0) * 0.05) * 6);
    drawQuillIcon(p, 90);
    p.restore();
    double a = ramp(frame, 20, 40);
    if (a > 0) {
      p.beginLayer();
      centredText(p, "Quillmark", 320, 200, titleStyle(58, 0x2C3E50));
      centredText(p, "games made by hand", 320, 320, bodyStyle(16, 0x5D6D7E));
      p.endLayer(a);
    }
    double out = ramp(frame, 58, 68);
    if (out > 0 || in < 1) {
      p.rect(0, 0, 640, 480);
      // One black cover serves both fades: frame 1 has in = 0 and is fully black, frames 8 to 58
      // have no cover, and frame 68 is black again.
      p.fill(0x000000, std::max(out, 1 - in));
    }
  });
  return k;
}

// ---- Opening ---------------------------------------------------------------------

const ClipKind& OpeningClip() {
  // Timeline: the tractor drives until 66 and waits until 80, the lobby rises from 72 to 132, and
  // the finish starts at 136. These spans overlap on purpose of the drawing order below, so shift
  // them as a set.
  static const ClipKind k = ClipKind("Opening", 176).label(2, "anime").loops(false).art([](Painter& p, int frame) {
    skyAndSea(p, 170, 0x4FB8E8, 0xD4F1F8);
    p.circle(90, 70, 30);
    p.fillRadial({82, 62}, 36, {{0, 0xFFFBE0}, {0.7, 0xFFE27A}, {1, 0xFFD24F}});
    p.save();
    p.translate(230 + frame * 0.3, 80);
    drawCloud(p, 120);
    p.restore();
    sandIsland(p, 320, 300, 520);
    // Palms on the corners of the land.
    for (auto [x, y, flip] : {std::tuple{130.0, 300.0, false}, std::tuple{510.0, 300.0, true}}) {
      p.save();
      p.translate(x, y);
      p.rect(-2.5, -60, 5, 60);
      p.fill(TRUNK);
      p.translate(0, -60);
      drawPalmCrown(p, 0.6, flip);
      p.restore();
    }
    const double cx = 340, base = 296;
    // The tractor drives in and levels the ground.
    if (frame <= 80) {
      double t = ramp(frame, 2, 66);
      tractor(p, 40 + (cx - 120 - 40) * t, 330, frame);
    } else {
      // At frame 80 both branches give x = 220, y = 330, so the tractor leaves without a jump.
      tractor(p, cx - 120 - (frame - 80) * 2.2, 330 + (frame - 80) * 0.3, frame);
    }
    // The lobby goes up.
    double built = ramp(frame, 72, 132);
    lobby(p, cx, base, built);
    // Drawn after the lobby so that it covers the building work, and gone on the frame the
    // sparkles start.
    if (frame >= 72 && frame < 136) dustCloud(p, cx, base, frame);
    // Finished: sparkles and the name of the day.
    if (frame >= 136) {
      double s = ramp(frame, 136, 150);
      for (int i = 0; i < 5; ++i) {
        double ph = (frame - 136) * 0.25 + i * 1.3;
        // The pulse swings between 0.2 and 1, so full-grown sparkles range from 1.8 to 9. On frame
        // 136 s is 0 and sparkle draws nothing.
        sparkle(p, cx - 80 + i * 40, base - 100 - (i % 2) * 30, 9 * s * (0.6 + 0.4 * std::sin(ph)));
      }
      TextStyle st = titleStyle(34, WHITE);
      st.outlineWidth = 5;
      st.outlineColor = FRAME_EDGE;
      p.beginLayer();
      centredText(p, "Your resort is open!", 320, 400, st);
      p.endLayer(s);
    }
  });
  return k;
}

void drawOpeningSponsorButton(Painter& p) {
  drawRoundButton(p, 22, Tone::Sea, Face::Normal);
  p.circle(0, 2, 9);
  p.fillRadial({-3, -1}, 11, {{0, 0xFFFBE0}, {1, 0xFFC94F}});
  // The bar crosses the lower part of the sun, like a horizon.
  p.rect(-12, 6, 24, 3);
  p.fill(0xFFFFFF, 0.8);
}

const ClipKind& SponsorCaptionClip() {
  static const ClipKind k = ClipKind("SponsorCaption", 12).label(2, "anime").loops(false).art([](Painter& p, int frame) {
    // Frame 1 is blank, the hidden state; the "anime" label on frame 2 starts the reveal, which is
    // complete at frame 10.
    if (frame == 1) return;
    double t = ramp(frame, 2, 10);
    p.save();
    p.translate(0, (1 - t) * 8);
    p.roundRect(-70, -14, 140, 28, 10);
    p.fill(PANEL, t, true);
    p.stroke(FRAME, 1.6, t);
    p.beginLayer();
    centredText(p, "More games: Island Play", 0, -8, bodyStyle(12, FRAME_EDGE));
    p.endLayer(t);
    p.restore();
  });
  return k;
}

}  // namespace pq::art

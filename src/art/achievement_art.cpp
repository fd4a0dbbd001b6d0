// The achievement pop-up: plate, ribbon heading, medal and the fifteen
// emblems.
#include "art/achievement_art.h"

#include <array>
#include <cmath>

#include "art/art_util.h"
#include "art/palette.h"
#include "art/ui_art.h"

namespace pq::art {

namespace {

constexpr Color TEXT_BROWN = 0x5A3A1E;
constexpr Color MEDAL_GOLD = 0xF2C14E;
constexpr Color RIBBON_RED = 0xE05A47;
constexpr Color RIBBON_BLUE = 0x3F8FD0;

// Plate and medal are laid out before the clip shifts everything down by acv::DROP. The plate is
// 232 by 54. A medal of radius 29 at x -94 spans -123 to -65, so it hangs over the plate's left
// edge at -100 and stops short of the text fields, which begin at acv::TEXT_X, -58.
constexpr double PLATE_L = -100, PLATE_R = 132, PLATE_T = -26, PLATE_B = 28;
constexpr double MEDAL_X = -94, MEDAL_Y = 2, MEDAL_R = 29;

// A row ties a key to its medal colour, and the row's place in kLooks sets the frame number and
// label. A new row also needs a branch in emblem(), or its medal shows the plain star.
struct Look {
  const char* key;
  Color disc;
};

// Each medal's inner colour, in frame order.
constexpr Look kLooks[] = {
    {"acv_credit", 0xF06BA8},           {"acv_goodResort", 0x4DB6E8},     {"acv_loveBeingHere", 0xE8463A},
    {"acv_goodResearch", 0x7E6BD0},     {"acv_growingResort", 0x5AA83A},  {"acv_rookieResort", 0xF5923A},
    {"acv_famousResort", 0xB04FC0},     {"acv_marvelousResort", 0x3FA6A0}, {"acv_grandResort", 0xD98B5F},
    {"acv_awesomeContractor", 0xE0A030}, {"acv_expertContractor", 0x6E7C8A}, {"acv_superDev", 0x2F8FB0},
    {"acv_masterDev", 0x8A3FB8},        {"acv_greenBucks", 0x3E9B3E},     {"acv_bagOfGold", 0xC0562E},
};

// Compares the text of the keys, row by row. A key that isn't in the table gets ACCENT, so a medal
// can still be drawn for it.
Color discOf(const std::string& key) {
  for (const Look& l : kLooks)
    if (key == l.key) return l.disc;
  return ACCENT;
}

// Fills the current path white with a soft outline in the disc's shade.
void emblemFill(Painter& p, Color disc, Color fill = 0xFFFFFF, double width = 1.1) {
  // The stroke outlines the same path, hence the true here; fills with no stroke after them leave
  // it out. The caller builds the path first.
  p.fill(fill, 1, true);
  p.stroke(shade(disc, -0.45), width);
}

// Leaves the star as the current path for the caller to fill. The inner radius is a fraction of r,
// so a smaller value gives thinner points.
void star(Painter& p, double cx, double cy, double r, double inner = 0.45, int points = 5) {
  p.newPath();
  p.polygon(starPoints(cx, cy, r, inner, points));
}

// Builds the path from the bottom tip at cy + 0.9s up the left lobe to the notch at cy - 0.45s,
// then mirrors it back down. With cy 1 and s 9.5 the tip is at y 9.55 and the notch at about -3.3.
void heartPath(Painter& p, double cx, double cy, double s) {
  p.newPath();
  p.moveTo(cx, cy + s * 0.9);
  p.curveTo(cx - s * 1.4, cy - s * 0.1, cx - s * 0.7, cy - s * 1.15, cx, cy - s * 0.45);
  p.curveTo(cx + s * 0.7, cy - s * 1.15, cx + s * 1.4, cy - s * 0.1, cx, cy + s * 0.9);
  p.closePath();
}

void sparkle(Painter& p, double cx, double cy, double r) {
  star(p, cx, cy, r, 0.28, 4);
  p.fill(0xFFFBE0);
}

// Serves two emblems, which differ in the eyes alone. The face has radius 11 around the origin,
// and the later features are painted over it, so the order matters.
void smileFace(Painter& p, Color disc, bool heartEyes) {
  p.newPath();
  p.circle(0, 0, 11);
  p.fillRadial({-3.5, -4}, 15, {{0, 0xFFF3A0}, {0.7, FLOWER_YELLOW}, {1, shade(FLOWER_YELLOW, -0.15)}}, true);
  p.stroke(shade(disc, -0.5), 1.1);
  if (heartEyes) {
    heartPath(p, -4, -2.5, 2.6);
    p.fill(FLOWER_RED);
    heartPath(p, 4, -2.5, 2.6);
    p.fill(FLOWER_RED);
  } else {
    p.newPath();
    p.ellipse(-3.8, -3, 1.3, 1.8);
    p.ellipse(3.8, -3, 1.3, 1.8);
    p.fill(0x3A2A1E);
  }
  p.newPath();
  p.moveTo(-6, 2);
  p.quadTo(0, 9.5, 6, 2);
  p.closePath();
  p.fill(0x7A2A1E, 1, true);
  p.stroke(0x5A2014, 0.8);
  p.newPath();
  p.ellipse(-7, 3, 1.8, 1.1);
  p.ellipse(7, 3, 1.8, 1.1);
  p.fill(FLOWER_PINK, 0.55);
}

// The house stands on the line by and grows upward. For w 11, h 16 and by 12 the wall's top is at
// -4 and the roof's peak at about -10. The roof overhangs by 2 on each side and starts 0.5 below
// the wall's top, which hides the wall's upper outline.
void house(Painter& p, Color disc, double cx, double by, double w, double h, Color roof) {
  p.newPath();
  p.rect(cx - w / 2, by - h, w, h);
  emblemFill(p, disc, CREAM, 0.9);
  p.newPath();
  p.polygon({{cx - w / 2 - 2, by - h + 0.5}, {cx, by - h - w * 0.55}, {cx + w / 2 + 2, by - h + 0.5}});
  emblemFill(p, disc, roof, 0.9);
  p.newPath();
  p.rect(cx - w * 0.16, by - h * 0.5, w * 0.32, h * 0.5);
  p.fill(shade(disc, -0.2));
}

void banknote(Painter& p, double x, double y, double w, double h) {
  p.newPath();
  p.roundRect(x, y, w, h, 1.5);
  p.fill(0xA8E07A, 1, true);
  p.stroke(0x2E6E2A, 0.9);
  p.newPath();
  p.circle(x + w / 2, y + h / 2, h * 0.3);
  p.fill(0x5AA83A);
}

void coinAt(Painter& p, double cx, double cy, double r) {
  p.newPath();
  p.circle(cx, cy, r);
  p.fillRadial({cx - r / 3, cy - r / 3}, r * 1.4, {{0, 0xFFF0A8}, {0.6, GOLD}, {1, shade(GOLD, -0.25)}}, true);
  p.stroke(shade(GOLD, -0.5), 0.8);
}

// Centred on x 0, with cy moving it up or down. The brim is drawn after the dome and covers its
// flat base. The dome's curve peaks at cy - 7.5, so the ridge, which starts at cy - 8.5, stands 1
// unit proud of it.
void hardHat(Painter& p, Color disc, double cy) {
  p.newPath();
  p.moveTo(-10, cy + 3);
  p.curveTo(-10, cy - 11, 10, cy - 11, 10, cy + 3);
  p.closePath();
  emblemFill(p, disc, FLOWER_YELLOW);
  p.newPath();
  p.roundRect(-13, cy + 2, 26, 3.4, 1.5);
  emblemFill(p, disc, shade(FLOWER_YELLOW, -0.1));
  p.newPath();
  p.rect(-1.6, cy - 8.5, 3.2, 10);
  p.fill(shade(FLOWER_YELLOW, -0.22));
}

void badgeNumber(Painter& p, Color disc, const char* n, double cx, double cy) {
  p.newPath();
  p.circle(cx, cy, 5.4);
  emblemFill(p, disc, RIBBON_RED, 0.9);
  TextStyle s;
  s.size = 8.5;
  s.color = 0xFFFFFF;
  s.align = TextAlign::Center;
  // Text is placed by its top edge, so the measured height is needed to centre the digit
  // vertically; the Center alignment handles the horizontal.
  TextSize m = p.measureText(n, s);
  p.text(n, cx, cy - m.height / 2, s);
}

// Emblems are drawn around the origin in their own units, which drawAchievementMedal scales by
// 1.22 * r / MEDAL_R. The coloured disc has radius 0.76r, which comes to about 18 of these units
// at any medal size, so that is the room an emblem has. Later shapes cover earlier ones within
// each branch.
void emblem(Painter& p, const std::string& key, Color disc) {
  if (key == "acv_credit") {  // a heart that says hello
    heartPath(p, 0, 1, 9.5);
    emblemFill(p, disc, 0xFFFFFF, 1.2);
    heartPath(p, 0, 1, 5.5);
    p.fill(FLOWER_PINK);
    sparkle(p, 9, -8, 4.2);
  } else if (key == "acv_goodResort") {
    smileFace(p, disc, false);
  } else if (key == "acv_loveBeingHere") {
    smileFace(p, disc, true);
  } else if (key == "acv_goodResearch") {  // a building with an upgrade arrow
    house(p, disc, -3, 10, 14, 9, CORAL);
    p.newPath();
    p.polygon({{8, 1}, {8, -4}, {5, -4}, {10, -11}, {15, -4}, {12, -4}, {12, 1}});
    emblemFill(p, disc, 0x7CE07A);
  } else if (key == "acv_growingResort") {  // a sprout
    p.newPath();
    p.ellipse(0, 9, 10, 3.2);
    p.fill(SOIL, 1, true);
    p.stroke(shade(SOIL, -0.4), 0.8);
    p.newPath();
    p.moveTo(0, 8);
    p.quadTo(-1, 0, 0, -5);
    p.stroke(0x2E6E2A, 2);
    // The leaves take opposite bends because the normal in leafPath turns with the leaf's
    // direction. It points upward for the left leaf and downward for the right one, so 0.2 and
    // -0.2 make both arch upward.
    leafPath(p, {0, -3}, {-11, -9}, 6, 0.2);
    emblemFill(p, disc, 0x8FD860);
    leafPath(p, {0, -5}, {10, -12}, 6, -0.2);
    emblemFill(p, disc, 0x8FD860);
  } else if (key == "acv_rookieResort") {  // three guests
    const Color shirts[3] = {SEA, FLOWER_RED, FLOWER_YELLOW};
    // The middle guest comes last in the arrays and stands 3 units lower, so it is painted in
    // front of the other two.
    const double xs[3] = {-8, 8, 0}, ys[3] = {0, 0, 3};
    for (int i = 0; i < 3; ++i) {
      p.newPath();
      p.ellipse(xs[i], ys[i] + 9, 5.5, 5);
      emblemFill(p, disc, shirts[i], 0.9);
      p.newPath();
      p.circle(xs[i], ys[i] - 1, 4.2);
      emblemFill(p, disc, 0xF6D2B4, 0.9);
    }
  } else if (key == "acv_famousResort") {  // a star with shades
    star(p, 0, 1, 13, 0.48);
    p.fillRadial({-3, -3}, 15, {{0, 0xFFF6B0}, {0.7, FLOWER_YELLOW}, {1, GOLD}}, true);
    p.stroke(shade(disc, -0.5), 1.1);
    p.newPath();
    p.roundRect(-6.4, -1.4, 5.4, 3.2, 1.2);
    p.roundRect(1, -1.4, 5.4, 3.2, 1.2);
    p.fill(0x2A2A34);
    p.newPath();
    p.moveTo(-1, -0.4);
    p.lineTo(1, -0.4);
    p.stroke(0x2A2A34, 0.9);
  } else if (key == "acv_marvelousResort") {  // an open padlock
    // The shackle is stroked twice along one path, dark at 4.4 and then light at 2.6, which leaves
    // a dark edge of 0.9 on each side. The two paths must stay alike. The right leg ends at y -8,
    // well above the body's top at -3, and that gap makes the lock look open; the body hides the
    // left leg's end.
    p.newPath();
    p.moveTo(-6, -2);
    p.lineTo(-6, -6);
    p.curveTo(-6, -14, 6, -14, 6, -8);
    p.stroke(shade(disc, -0.45), 4.4);
    p.newPath();
    p.moveTo(-6, -2);
    p.lineTo(-6, -6);
    p.curveTo(-6, -14, 6, -14, 6, -8);
    p.stroke(0xE8E8EE, 2.6);
    p.newPath();
    p.roundRect(-10, -3, 20, 15, 2.5);
    p.fillLinear({0, -3}, {0, 12}, {{0, 0xFFF0A8}, {1, GOLD}}, true);
    p.stroke(shade(disc, -0.5), 1.1);
    p.newPath();
    p.circle(0, 3, 2.2);
    p.fill(shade(GOLD, -0.55));
    p.newPath();
    p.rect(-0.8, 3, 1.6, 4.5);
    p.fill(shade(GOLD, -0.55));
  } else if (key == "acv_grandResort") {  // a row of buildings
    house(p, disc, -9, 11, 8, 10, TEAL);
    house(p, disc, 9, 11, 8, 10, THATCH);
    // The tall house is drawn last so that it overlaps its neighbours, whose walls end at x -5 and
    // 5 while its own reach to -5.5 and 5.5.
    house(p, disc, 0, 12, 11, 16, CORAL);
  } else if (key == "acv_awesomeContractor") {
    hardHat(p, disc, 2);
    badgeNumber(p, disc, "2", 10, 9);
  } else if (key == "acv_expertContractor") {  // a hard hat over a crossed hammer and wrench
    // Each tool is turned inside its own save and restore. Without them the second turn would add
    // to the first, and the hat and badge would come out tilted.
    p.save();
    p.rotate(-40);
    p.newPath();
    p.roundRect(-1.5, -4, 3, 17, 1.2);
    emblemFill(p, disc, TRUNK, 0.8);
    p.newPath();
    p.roundRect(-6, -7, 12, 5, 1.2);
    emblemFill(p, disc, 0xC9CED6, 0.8);
    p.restore();
    p.save();
    p.rotate(40);
    p.newPath();
    p.roundRect(-1.5, -4, 3, 17, 1.2);
    emblemFill(p, disc, 0xC9CED6, 0.8);
    p.newPath();
    p.circle(0, -5, 4.2);
    emblemFill(p, disc, 0xC9CED6, 0.8);
    p.newPath();
    p.rect(-1.4, -10, 2.8, 5);
    // The wrench's jaws are no real hole: a small rectangle in the medal's own colour is painted
    // over the head.
    p.fill(discOf(key));
    p.restore();
    hardHat(p, disc, -5);
    badgeNumber(p, disc, "3", 10, 9);
  } else if (key == "acv_superDev") {  // a trophy
    p.newPath();
    p.moveTo(-9, -10);
    p.lineTo(9, -10);
    p.curveTo(9, 0, 5, 4, 0, 4);
    p.curveTo(-5, 4, -9, 0, -9, -10);
    p.closePath();
    p.fillLinear({-9, 0}, {9, 0}, {{0, 0xFFF0A8}, {0.5, GOLD}, {1, shade(GOLD, -0.2)}}, true);
    p.stroke(shade(disc, -0.5), 1.1);
    p.newPath();
    // The handles are half circles of radius 4 centred on the bowl's upper corners in x, with
    // their open sides facing each other across the bowl.
    p.arc(-9, -5, 4, 90, 270);
    p.stroke(GOLD, 1.8);
    p.newPath();
    p.arc(9, -5, 4, -90, 90);
    p.stroke(GOLD, 1.8);
    p.newPath();
    p.rect(-1.8, 4, 3.6, 4);
    p.roundRect(-7, 8, 14, 4, 1);
    emblemFill(p, disc, GOLD, 0.9);
    star(p, 0, -4, 3.6);
    p.fill(0xFFFFFF);
  } else if (key == "acv_masterDev") {  // a crown
    p.newPath();
    p.polygon({{-12, 7}, {-12, -6}, {-6, 0}, {0, -10}, {6, 0}, {12, -6}, {12, 7}});
    p.fillLinear({0, -10}, {0, 7}, {{0, 0xFFF0A8}, {1, GOLD}}, true);
    p.stroke(shade(disc, -0.5), 1.1);
    p.newPath();
    p.rect(-12, 7, 24, 4);
    emblemFill(p, disc, shade(GOLD, -0.1), 0.9);
    for (double gx : {-6.0, 0.0, 6.0}) {
      p.newPath();
      p.circle(gx, 3, 1.7);
      // The exact comparison with 0 holds because the positions are literals, not computed values.
      p.fill(gx == 0 ? FLOWER_RED : SEA);
    }
  } else if (key == "acv_greenBucks") {  // a stack of notes
    // Each note sits 3 units right of and 5 above the one before, so half the height of the lower
    // ones stays in view. The last note spans x -6 to 15, and the dollar sign's 4.5 is its middle;
    // move them together.
    banknote(p, -12, 1, 21, 10);
    banknote(p, -9, -4, 21, 10);
    banknote(p, -6, -9, 21, 10);
    TextStyle s;
    s.size = 8;
    s.color = 0xFFFFFF;
    s.outlineWidth = 1.4;
    s.outlineColor = 0x2E6E2A;
    s.align = TextAlign::Center;
    p.text("$", 4.5, -9, s);
  } else if (key == "acv_bagOfGold") {  // a money bag with coins
    p.newPath();
    p.moveTo(-4, -8);
    p.curveTo(-14, -2, -13, 12, 0, 12);
    p.curveTo(13, 12, 14, -2, 4, -8);
    p.closePath();
    p.fillRadial({-3, -1}, 15, {{0, 0xE8C79A}, {1, 0xB4874E}}, true);
    p.stroke(shade(disc, -0.5), 1.1);
    p.newPath();
    // The neck narrows to meet the sack's opening at y -8 and is drawn after the sack, so its
    // outline closes the top.
    p.polygon({{-5, -13}, {5, -13}, {3, -8}, {-3, -8}});
    emblemFill(p, disc, 0xC89A5E, 0.9);
    TextStyle s;
    s.size = 11;
    s.color = GOLD;
    s.outlineWidth = 1.5;
    s.outlineColor = 0x6A4A1E;
    s.align = TextAlign::Center;
    TextSize m = p.measureText("$", s);
    p.text("$", 0, 3 - m.height / 2, s);
    coinAt(p, 10, 9, 4);
    coinAt(p, -11, 10, 3.4);
  } else {
    // Keys without a branch above end here.
    star(p, 0, 0, 12);
    emblemFill(p, disc);
  }
}

// Drawn before the medal, which hides the upper ends: the inner corners lie within r, while the
// lower ones, at 1.25r and 1.3r, hang out below the rim. The sign s mirrors the shape, giving a
// red tail on the left and a blue one on the right.
void ribbonTails(Painter& p, double cx, double cy, double r) {
  const Color tones[2] = {RIBBON_RED, RIBBON_BLUE};
  for (int side = 0; side < 2; ++side) {
    double s = side ? 1 : -1;
    p.newPath();
    p.polygon({{cx + s * r * 0.1, cy + r * 0.4},
               {cx + s * r * 0.62, cy + r * 0.3},
               {cx + s * r * 0.78, cy + r * 1.25},
               {cx + s * r * 0.5, cy + r * 1.05},
               {cx + s * r * 0.3, cy + r * 1.3}});
    p.fillLinear({cx, cy}, {cx, cy + r * 1.3}, {{0, tones[side]}, {1, shade(tones[side], -0.2)}}, true);
    p.stroke(outlineOf(tones[side]), 0.9);
  }
}

void plate(Painter& p) {
  const double w = PLATE_R - PLATE_L, h = PLATE_B - PLATE_T;
  // Soft shadow to the lower right.
  p.newPath();
  // The layers go down back to front: shadow, frame, then the cream panel 3.5 units inside the
  // frame. The corner radius drops from 11 to 8 so that the border keeps nearly the same width
  // around the corners.
  p.roundRect(PLATE_L + 3, PLATE_T + 4, w, h, 11);
  p.fill(SHADOW, 0.22);
  p.newPath();
  p.roundRect(PLATE_L, PLATE_T, w, h, 11);
  p.fillLinear({0, PLATE_T}, {0, PLATE_B}, {{0, shade(FRAME, 0.18)}, {1, shade(FRAME, -0.12)}}, true);
  p.stroke(FRAME_EDGE, 1.2);
  p.newPath();
  p.roundRect(PLATE_L + 3.5, PLATE_T + 3.5, w - 7, h - 7, 8);
  p.fillLinear({0, PLATE_T}, {0, PLATE_B}, {{0, 0xFFFDF4}, {0.55, PANEL}, {1, 0xF5E6C4}}, true);
  p.stroke(shade(GOLD, -0.1), 1.1);
  // A few gold sparkles on the plate's right end.
  for (auto [sx, sy, sr] : {std::array<double, 3>{PLATE_R - 13, PLATE_T + 13, 4.6},
                            std::array<double, 3>{PLATE_R - 22, PLATE_B - 12, 3.2},
                            std::array<double, 3>{PLATE_R - 8, PLATE_B - 15, 2.2}}) {
    // The sparkles are placed from the plate's right, top and bottom edges, so they follow if the
    // plate is resized.
    star(p, sx, sy, sr, 0.3, 4);
    p.fill(GOLD, 0.9);
  }
}

void heading(Painter& p) {
  // The ribbon is centred at x 30, right of the plate's own middle at 16, because the medal takes
  // up the left. It runs from y -35 to -20 across the plate's top edge at -26, and ends 5 units
  // above the title field.
  const double cx = 30, top = PLATE_T - 9, w = 118, h = 15;
  // The ribbon's folded ends.
  for (double s : {-1.0, 1.0}) {
    double ex = cx + s * w / 2;
    p.newPath();
    // The ends sit 3 units lower than the band and are drawn first, in a darker tone, so they seem
    // to fold behind it. The point at 7 between two at 11 cuts the notch.
    p.polygon({{ex, top + 3}, {ex + s * 11, top + 3}, {ex + s * 7, top + h / 2 + 3}, {ex + s * 11, top + h + 3},
               {ex, top + h + 3}});
    p.fill(shade(ACCENT, -0.22), 1, true);
    p.stroke(outlineOf(ACCENT), 0.8);
  }
  p.newPath();
  p.roundRect(cx - w / 2, top, w, h, 3);
  p.fillLinear({0, top}, {0, top + h}, {{0, highlightOf(ACCENT)}, {1, ACCENT}}, true);
  p.stroke(outlineOf(ACCENT), 0.9);
  TextStyle s;
  s.size = 10;
  s.color = 0xFFFFFF;
  s.outlineWidth = 1.6;
  s.outlineColor = shade(ACCENT, -0.5);
  s.align = TextAlign::Center;
  TextSize m = p.measureText("ACHIEVEMENT!", s);
  p.text("ACHIEVEMENT!", cx, top + (h - m.height) / 2, s);
}

}  // namespace

// Built from kLooks on the first call and kept for the whole run, so the returned reference stays
// valid.
const std::vector<std::string>& achievementFrames() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> k;
    for (const Look& l : kLooks) k.push_back(l.key);
    return k;
  }();
  return keys;
}

// Paints from back to front: tails, shadow, rim, disc, emblem, shine. Sizes follow r, but the
// shadow's offset and the line widths set here don't, so they weigh more on a small medal.
void drawAchievementMedal(Painter& p, const std::string& key, double r) {
  const Color disc = discOf(key);
  ribbonTails(p, 0, 0, r);
  softShadow(p, 2, 3, r, r, 0.28);
  // The golden rim with its notched edge.
  p.newPath();
  // The 48 points lie 7.5 degrees apart and alternate between r and 0.95r, which gives 24 notches.
  // For r 29 the low points are at 27.55.
  for (int i = 0; i < 48; ++i) {
    double a = i * PI / 24;
    double rr = i % 2 ? r : r * 0.95;
    if (i == 0)
      p.moveTo(rr, 0);
    else
      p.lineTo(std::cos(a) * rr, std::sin(a) * rr);
  }
  p.closePath();
  p.fillRadial({-r / 3, -r / 3}, r * 1.5, {{0, 0xFFF3B8}, {0.55, MEDAL_GOLD}, {1, shade(MEDAL_GOLD, -0.3)}}, true);
  p.stroke(shade(MEDAL_GOLD, -0.5), 1);
  p.newPath();
  p.circle(0, 0, r * 0.76);
  p.fillRadial({-r / 4, -r / 4}, r, {{0, highlightOf(disc)}, {0.65, disc}, {1, shade(disc, -0.22)}}, true);
  p.stroke(shade(MEDAL_GOLD, -0.45), 1.2);
  p.save();
  p.scale(1.22 * r / MEDAL_R, 1.22 * r / MEDAL_R);
  emblem(p, key, disc);
  p.restore();
  // The shine across the upper left.
  p.newPath();
  p.ellipse(-r * 0.3, -r * 0.48, r * 0.34, r * 0.14);
  p.fill(0xFFFFFF, 0.35);
}

const ClipKind& AchievementClip() {
  static const ClipKind k = [] {
    const auto& keys = achievementFrames();
    ClipKind c("Achievement", static_cast<int>(keys.size()));
    // Labels count frames from 1, so the key at index 0 labels frame 1.
    for (size_t i = 0; i < keys.size(); ++i) c.label(static_cast<int>(i) + 1, keys[i]);
    c.loops(false);
    c.art([](Painter& p, int frame) {
      const auto& all = achievementFrames();
      p.translate(0, acv::DROP);
      plate(p);
      heading(p);
      p.save();
      p.translate(MEDAL_X, MEDAL_Y);
      // Turns the frame number back into an index: frame 1 gives 0 and frame 15 gives 14. The
      // remainder keeps the index inside the list.
      drawAchievementMedal(p, all[static_cast<size_t>(frame - 1) % all.size()], MEDAL_R);
      p.restore();
    });
    return c;
  }();
  return k;
}

// The title field starts at y 3 and the bonus field at 24, so one line of this style has 21 units
// before it meets the bonus.
TextStyle achievementTitleStyle() { return titleStyle(15, TEXT_BROWN); }
TextStyle achievementBonusStyle() { return titleStyle(13, GOOD); }

}  // namespace pq::art

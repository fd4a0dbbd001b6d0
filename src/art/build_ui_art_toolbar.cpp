// Toolbar art: the bamboo bar, the eleven tool buttons with their icons,
// the lock cover and the "new" badge.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>

#include "art/art_util.h"
#include "art/build_ui_art.h"
#include "art/palette.h"
#include "art/ui_art.h"

namespace pq::art {

namespace {

// Draws the toolbar's back panel, its tool buttons with their icons, the lock cover and the "new"
// badge. Icons are built from paths around the origin, and the button art shifts that origin to
// suit the raised or pressed face before drawing one. A tool's short name selects both its cached
// clip and its icon. The button size here is shared by the buttons and the lock cover, so a change
// moves both together.
constexpr double TOOL_W = 32;
constexpr double TOOL_H = 27;
constexpr Color INK = 0x4A2E16;  // icon outlines

// Fills and then strokes the current path, so the caller must have built the path first. The ink
// goes on last and stays visible over the edge of the fill.
void inked(Painter& p, Color fill, double width = 1.2) {
  p.fill(fill, 1, true);
  p.stroke(INK, width);
}

void iconTips(Painter& p) {
  // A light bulb with rays.
  p.newPath();
  p.moveTo(-3.2, 3.2);
  p.curveTo(-3.2, 0.6, -6.2, -1, -6.2, -4.4);
  p.curveTo(-6.2, -8.4, -3.2, -10, 0, -10);
  p.curveTo(3.2, -10, 6.2, -8.4, 6.2, -4.4);
  p.curveTo(6.2, -1, 3.2, 0.6, 3.2, 3.2);
  p.closePath();
  inked(p, 0xFFE36A);
  p.newPath();
  p.ellipse(-2.2, -6.2, 1.8, 2.4);
  p.fill(0xFFFFFF, 0.7);
  p.newPath();
  p.roundRect(-3.4, 3.4, 6.8, 4.2, 1.2);
  inked(p, 0xC9CDD3);
  p.newPath();
  p.moveTo(-3.4, 5.5);
  p.lineTo(3.4, 5.5);
  p.stroke(INK, 0.8);
  // Angles are in degrees with y pointing down, so negative ones point up. The rays run from
  // radius 8.4 to 10.6 around (0, -4.4): at -30 that is from about (7.3, -8.6) to (9.2, -9.7).
  for (double a : {-150.0, -115.0, -65.0, -30.0}) {
    double r = a * PI / 180;
    p.newPath();
    p.moveTo(std::cos(r) * 8.4, -4.4 + std::sin(r) * 8.4);
    p.lineTo(std::cos(r) * 10.6, -4.4 + std::sin(r) * 10.6);
    p.stroke(0xFFF4B0, 1.6);
  }
}

void iconArrow(Painter& p) {
  p.newPath();
  p.polygon({{-4.5, -9}, {5.8, 1.2}, {1.2, 1.6}, {4, 7.4}, {1.6, 8.6}, {-1.2, 2.8}, {-4.5, 6}});
  p.setRoundJoins(true);
  inked(p, 0xFFFFFF, 1.4);
}

void iconHand(Painter& p) {
  p.setRoundJoins(true);
  p.newPath();
  // Palm and four fingers, spread: the grab to move the map.
  p.moveTo(-5.6, 1.2);
  // The lines run along the sides of the fingers and the curves round their tips. As it is all one
  // closed path, the ink follows the silhouette and doesn't cut the fingers off from the palm.
  p.lineTo(-7.6, -2.6);
  p.curveTo(-8.6, -4.6, -6, -5.8, -5, -3.8);
  p.lineTo(-3.6, -1.4);
  p.lineTo(-4.2, -7.4);
  p.curveTo(-4.4, -9.6, -1.6, -9.8, -1.4, -7.6);
  p.lineTo(-0.9, -2.6);
  p.lineTo(-0.6, -9);
  p.curveTo(-0.5, -11.2, 2.3, -11.2, 2.2, -9);
  p.lineTo(2, -2.6);
  p.lineTo(3, -7.8);
  p.curveTo(3.4, -9.9, 6.1, -9.4, 5.7, -7.3);
  p.lineTo(4.8, -2);
  p.lineTo(6, -4.6);
  p.curveTo(7, -6.4, 9.2, -5.2, 8.3, -3.3);
  p.lineTo(5.6, 3.4);
  p.curveTo(4.6, 6.6, 2.4, 8.4, -0.8, 8.4);
  p.curveTo(-3.4, 8.4, -4.6, 5.6, -5.6, 1.2);
  p.closePath();
  inked(p, 0xFFFFFF, 1.3);
}

void iconRoom(Painter& p) {
  p.setRoundJoins(true);
  p.newPath();
  p.rect(-6.5, -2.5, 13, 10);
  inked(p, CREAM);
  p.newPath();
  // The roof comes down to -1.6 while the walls start at -2.5, so it has to be drawn after them to
  // cover their top edge.
  p.polygon({{-9.5, -1.6}, {0, -10}, {9.5, -1.6}});
  inked(p, CORAL);
  p.newPath();
  p.roundRect(-2, 1.2, 4, 6.3, 1);
  inked(p, WOOD_DECK, 0.9);
  p.newPath();
  p.rect(3.2, 0.4, 2.6, 2.6);
  inked(p, PASTEL_BLUE, 0.8);
}

void iconFacility(Painter& p) {
  // A beach umbrella over a little table.
  p.setRoundJoins(true);
  p.newPath();
  p.moveTo(0, -4);
  p.lineTo(0, 8);
  // The same line is stroked wide in ink and then narrow in white, which leaves 0.7 of ink on
  // either side of the pole.
  p.stroke(INK, 2.6);
  p.newPath();
  p.moveTo(0, -4);
  p.lineTo(0, 8);
  p.stroke(0xFFFFFF, 1.2);
  p.newPath();
  p.moveTo(-10, -2.5);
  p.curveTo(-9, -9, 9, -9, 10, -2.5);
  p.quadTo(6.6, -4.4, 3.3, -2.5);
  p.quadTo(0, -4.4, -3.3, -2.5);
  p.quadTo(-6.6, -4.4, -10, -2.5);
  p.closePath();
  inked(p, 0xFFFFFF);
  p.save();
  p.newPath();
  // The clip is the dome closed by a straight line at -2.5, which cuts off the wedges below, since
  // they run on to -1.
  p.moveTo(-10, -2.5);
  p.curveTo(-9, -9, 9, -9, 10, -2.5);
  p.closePath();
  p.clipPath();
  for (double sx : {-6.6, 3.3}) {
    p.newPath();
    p.polygon({{0, -8.6}, {sx, -1}, {sx + 3.3, -1}});
    p.fill(BAD);
  }
  p.restore();
  p.newPath();
  // The red wedges have covered part of the dome's outline, so its upper arc is inked again.
  p.moveTo(-10, -2.5);
  p.curveTo(-9, -9, 9, -9, 10, -2.5);
  p.stroke(INK, 1.2);
  p.newPath();
  p.ellipse(0, 6.4, 5.6, 1.8);
  inked(p, WOOD_DECK, 1);
}

void iconPlant(Painter& p) {
  p.setRoundJoins(true);
  p.newPath();
  p.moveTo(-1, 9);
  p.curveTo(-1, 3, 0, -2, 1.6, -5);
  p.lineTo(3, -4.6);
  p.curveTo(1.6, -1.6, 1.2, 3, 1.4, 9);
  p.closePath();
  inked(p, TRUNK, 1);
  // Each triple is a leaf's tip and its sag. A positive sag pushes the middle down so the leaf
  // droops, a negative one arches it up.
  for (auto [tx, ty, sag] : std::initializer_list<std::array<double, 3>>{
           {-9, -2, 2.5}, {-7, -9.5, -1}, {1.6, -11, -1.2}, {9, -7.5, 0.5}, {9.6, 0, 3}}) {
    Point base{2, -5};
    Point tip{tx, ty};
    p.newPath();
    double mx = (base.x + tip.x) / 2, my = (base.y + tip.y) / 2 + sag;
    double nx = -(tip.y - base.y), ny = tip.x - base.x;
    // Turns the normal into a unit vector, so a tip must never equal the base at (2, -5). For the
    // tip (-9, -2) with sag 2.5 the middle is (-3.5, -1), and the two control points land near
    // (-4.3, -3.9) and (-2.7, 1.9), one on each side of the leaf.
    double len = std::hypot(nx, ny);
    nx /= len;
    ny /= len;
    p.moveTo(base.x, base.y);
    p.quadTo(mx + nx * 3, my + ny * 3, tip.x, tip.y);
    p.quadTo(mx - nx * 3, my - ny * 3, base.x, base.y);
    p.closePath();
    inked(p, GRASS, 1);
  }
  p.newPath();
  p.ellipse(0.4, 9, 5, 1.6);
  p.fill(SOIL);
}

void iconTile(Painter& p) {
  // A two-by-two patch of paving seen from above, with its edge showing.
  const double hw = 5.4, hh = 2.9, th = 2.2;
  auto cell = [&](double cx, double cy, Color c) {
    p.newPath();
    p.polygon({{cx - hw, cy}, {cx, cy - hh}, {cx + hw, cy}, {cx, cy + hh}});
    p.fill(c, 1, true);
    p.stroke(shade(c, -0.35), 0.7);
  };
  // The patch's sides.
  p.newPath();
  p.polygon({{-2 * hw, 0}, {0, 2 * hh}, {0, 2 * hh + th}, {-2 * hw, th}});
  p.fill(shade(TERRACOTTA, -0.15), 1, true);
  p.stroke(INK, 1);
  p.newPath();
  p.polygon({{0, 2 * hh}, {2 * hw, 0}, {2 * hw, th}, {0, 2 * hh + th}});
  p.fill(shade(TERRACOTTA, -0.35), 1, true);
  p.stroke(INK, 1);
  cell(0, -hh, TERRACOTTA);
  cell(-hw, 0, CREAM);
  cell(hw, 0, CREAM);
  cell(0, hh, TERRACOTTA);
  p.newPath();
  // The outer outline comes last, over the thinner edges the cells drew in their own colours.
  p.polygon({{-2 * hw, 0}, {0, -2 * hh}, {2 * hw, 0}, {0, 2 * hh}});
  p.stroke(INK, 1.2);
  // A grass tuft beside it: tiles of both kinds.
  grassTuft(p, 6.5, -3.5, 6, GRASS, 5);
}

void iconJanitor(Painter& p) {
  p.setRoundJoins(true);
  // Broom leaning over a bucket.
  p.newPath();
  p.moveTo(-7, -10);
  p.lineTo(2, 3);
  p.stroke(INK, 3);
  p.newPath();
  p.moveTo(-7, -10);
  p.lineTo(2, 3);
  p.stroke(WOOD_DECK, 1.6);
  p.newPath();
  p.polygon({{-0.5, 1}, {4.5, -2}, {8.6, 5.4}, {2.6, 8.6}});
  inked(p, FLOWER_YELLOW, 1);
  p.newPath();
  p.polygon({{-9, -1}, {-1, -1}, {-2.2, 8.5}, {-7.8, 8.5}});
  inked(p, SEA, 1.1);
  p.newPath();
  // The ellipse spans -9 to -1, just the width of the bucket's top edge, and so reads as its open
  // mouth.
  p.ellipse(-5, -1, 4, 1.2);
  inked(p, shade(SEA, 0.3), 0.9);
}

void iconDestroy(Painter& p) {
  p.setRoundJoins(true);
  p.save();
  p.rotate(-38);
  p.newPath();
  p.roundRect(-1.6, -3, 3.2, 13, 1.2);
  inked(p, TRUNK, 1);
  p.newPath();
  p.roundRect(-7.5, -8.5, 15, 6, 1.5);
  inked(p, 0xB7BCC4, 1.2);
  p.newPath();
  p.rect(-7.5, -8.5, 3, 6);
  p.fill(0xE5E8EC, 0.8);
  p.restore();
  // Cracks where it struck.
  p.newPath();
  p.moveTo(4, 9);
  p.lineTo(6.4, 6.2);
  p.lineTo(5.6, 4);
  p.lineTo(8.6, 1.6);
  // A second start at a corner of the first crack makes a branch, and one stroke draws both.
  p.moveTo(6.4, 6.2);
  p.lineTo(9.4, 6.6);
  p.stroke(0xFFFFFF, 1.3);
}

// The direction should have a length of about 1: the tip lies 4 times the vector ahead of (x, y)
// and the base corners 3.4 times to each side, so a longer vector enlarges the head.
void arrowHead(Painter& p, double x, double y, double dx, double dy) {
  double nx = -dy, ny = dx;
  p.newPath();
  p.polygon({{x + dx * 4, y + dy * 4}, {x + nx * 3.4, y + ny * 3.4}, {x - nx * 3.4, y - ny * 3.4}});
  inked(p, 0xFFFFFF, 1);
}

void iconExpand(Painter& p) {
  p.newPath();
  p.polygon({{-6.5, 0}, {0, -3.6}, {6.5, 0}, {0, 3.6}});
  inked(p, SAND, 1);
  p.newPath();
  p.polygon({{-3, 0}, {0, -1.7}, {3, 0}, {0, 1.7}});
  p.fill(GRASS);
  const double d = 0.894, e = 0.447;  // a 2:1 diagonal
  // The signs give the four diagonals. For sx 1 and sy -1 the shaft runs from (4.6, -2.6) to (8.4,
  // -4.5), and the arrow's tip ends near (12, -6.3).
  for (int sx : {-1, 1})
    for (int sy : {-1, 1}) {
      double x0 = sx * 4.6, y0 = sy * 2.6;
      double x1 = sx * 8.4, y1 = sy * 4.5;
      p.newPath();
      p.moveTo(x0, y0);
      p.lineTo(x1, y1);
      p.stroke(INK, 2.8);
      p.newPath();
      p.moveTo(x0, y0);
      p.lineTo(x1, y1);
      p.stroke(0xFFFFFF, 1.2);
      arrowHead(p, x1, y1, sx * d, sy * e);
    }
}

void iconExtra(Painter& p) {
  drawStar(p, -1, 0.5, 9, GOLD);
  p.newPath();
  p.circle(-1, 0.5, 2.2);
  p.fill(0xFFF3B0);
  // A green arrow going up: the resort gets better.
  p.setRoundJoins(true);
  p.newPath();
  p.polygon({{5, 9}, {5, 2.6}, {2.6, 2.6}, {7, -3}, {11.4, 2.6}, {9, 2.6}, {9, 9}});
  inked(p, 0x5CC24A, 1.1);
}

// A name not listed here draws nothing, which leaves its button without an icon.
void drawIcon(Painter& p, const std::string& s) {
  if (s == "tips") iconTips(p);
  else if (s == "arrowMouse") iconArrow(p);
  else if (s == "dragMouse") iconHand(p);
  else if (s == "room") iconRoom(p);
  else if (s == "facility") iconFacility(p);
  else if (s == "scenery") iconPlant(p);
  else if (s == "tile") iconTile(p);
  else if (s == "janitorRoom") iconJanitor(p);
  else if (s == "destroy") iconDestroy(p);
  else if (s == "expand") iconExpand(p);
  else if (s == "extra") iconExtra(p);
}

}  // namespace

void drawToolbarBack(Painter& p) {
  p.save();
  p.translate(-14, 60);
  drawPanel(p, 58, 346, 12, 6);
  p.restore();
  // The dividers are drawn after the restore, so they use the toolbar's own coordinates, in which
  // the panel covers y 60 to 406.
  drawDivider(p, 6, 154, 30);
  drawDivider(p, 6, 305, 30);
  drawDivider(p, 6, 338, 30);
}

const ClipKind& ToolClip(const std::string& shortName) {
  static std::map<std::string, std::unique_ptr<ClipKind>> kinds;
  // The first request for a name inserts an empty slot, filled below. Entries are never removed,
  // so the returned reference stays valid as more tools are added.
  auto& k = kinds[shortName];
  if (!k) {
    k = std::make_unique<ClipKind>("Tool_" + shortName, 2);
    // The name is captured by value because the art function outlives this call. The stop on frame
    // 1 keeps the clip from running on into the pressed frame.
    k->loops(false).script(1, [](Clip& c) { c.stop(); }).art([shortName](Painter& p, int frame) {
      bool on = frame == 2;
      p.save();
      p.translate(-TOOL_W / 2, -TOOL_H / 2);
      drawButton(p, TOOL_W, TOOL_H, on ? Tone::Accent : Tone::Wood, on ? Face::Pressed : Face::Normal);
      p.restore();
      p.save();
      // The icon sits 2.4 lower on frame 2, so it goes down with the pressed face.
      p.translate(0, on ? 0.8 : -1.6);
      p.scale(1.04, 1.04);
      drawIcon(p, shortName);
      p.restore();
    });
  }
  return *k;
}

const ClipKind& ToolLockCover() {
  static const ClipKind k = ClipKind("ToolLock", 1).art([](Painter& p, int) {
    p.newPath();
    // Stops 3.5 short of the button's height, leaving its lower edge uncovered. The corner radius
    // works out as min(13.5, 12) = 12.
    p.roundRect(-TOOL_W / 2, -TOOL_H / 2, TOOL_W, TOOL_H - 3.5, std::min(TOOL_H / 2, 12.0));
    p.fill(0x2A2420, 0.55);
    drawPadlock(p, 0, -1, 15);
  });
  return k;
}

const ClipKind& NewBadge() {
  static const ClipKind k = ClipKind("NewBadge", 1).art([](Painter& p, int) {
    p.save();
    p.rotate(-12);
    p.newPath();
    p.roundRect(-11, -5.5, 22, 11, 5.5);
    p.fillLinear({0, -5.5}, {0, 5.5}, {{0, shade(BAD, 0.25)}, {1, shade(BAD, -0.1)}}, true);
    p.stroke(0xFFFFFF, 1.4, 1, true);
    // The thin dark line runs along the middle of the white one, leaving 0.4 of white on either
    // side.
    p.stroke(shade(BAD, -0.5), 0.6);
    TextStyle s = titleStyle(8, 0xFFFFFF);
    s.align = TextAlign::Center;
    TextSize m = p.measureText("NEW", s);
    p.text("NEW", 0, -m.height / 2, s);
    p.restore();
  });
  return k;
}

}  // namespace pq::art

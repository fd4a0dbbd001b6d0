#include "art/build_art.h"

#include <map>
#include <memory>
#include <mutex>
#include <utility>

#include "art/art_util.h"
#include "art/palette.h"

namespace pq::art {

namespace {

// The outer corners of a rows by columns block whose anchor cell is centred
// on (0, 0): left, top, right, bottom.
std::vector<Point> blockCorners(int rows, int cols) {
  return {{-HALF_W, 0},
          {HALF_W * (cols - 1), -HALF_H * cols},
          {HALF_W * (rows + cols - 1), HALF_H * (rows - cols)},
          {HALF_W * (rows - 1), HALF_H * rows}};
}

Point cellCentre(int r, int c) { return {HALF_W * (c + r), HALF_H * (r - c)}; }

void footprint(Painter& p, int rows, int cols, int frame) {
  if (frame == 3) return;
  const bool valid = frame == 1;
  const bool plain = frame == 4;
  const Color base = plain ? WHITE : valid ? GOOD : BAD;
  const Color light = highlightOf(base);
  // The block: a soft tinted floor...
  p.newPath();
  p.polygon(blockCorners(rows, cols));
  if (!plain) p.fill(base, 0.22, true);
  p.stroke(outlineOf(base), 2.6, 0.6);
  // ... each cell marked by an inset diamond, lighter toward its top ...
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      Point m = cellCentre(r, c);
      diamondPath(p, m.x, m.y, HALF_W - 3, HALF_H - 1.5);
      if (!plain) p.fillLinear({m.x, m.y - HALF_H}, {m.x, m.y + HALF_H}, {{0, light, 0.30}, {1, base, 0.06}}, true);
      p.stroke(light, 0.9, 0.8);
    }
  // ... and a bright rim on the whole block.
  p.newPath();
  p.polygon(blockCorners(rows, cols));
  p.stroke(light, 1.4, 1);
  if (plain || valid) return;
  // Invalid: a small cross over the anchor cell tells it at a glance.
  p.newPath();
  p.moveTo(-6, -3);
  p.lineTo(6, 3);
  p.moveTo(6, -3);
  p.lineTo(-6, 3);
  p.stroke(outlineOf(BAD), 3.4, 0.9);
  p.newPath();
  p.moveTo(-6, -3);
  p.lineTo(6, 3);
  p.moveTo(6, -3);
  p.lineTo(-6, 3);
  p.stroke(WHITE, 1.6, 0.95);
}

void janitorArea(Painter& p) {
  // 7 by 7 cells around the room's cell: a diamond of 3.5 cells each way.
  const double hw = HALF_W * 7, hh = HALF_H * 7;
  diamondPath(p, 0, 0, hw, hh);
  p.fillRadial({0, 0}, hw, {{0, PASTEL_BLUE, 0.12}, {0.7, PASTEL_BLUE, 0.28}, {1, shade(TEAL, 0.4), 0.4}}, true);
  p.setDash({6, 4});
  p.stroke(shade(TEAL, 0.1), 1.8, 0.95);
  p.setDash({});
}

// The drag hand: an open glove, palm toward the viewer, fingertips up; the
// hot spot sits at the middle of the palm's top edge.
void dragHand(Painter& p) {
  const Color glove = WHITE, edge = shade(FRAME_EDGE, -0.1);
  p.save();
  p.translate(-8, -2);
  softShadow(p, 11, 21, 10, 3.5, 0.22);
  // Fingers (index .. little), then the thumb and the palm.
  const double fx[4] = {3.5, 7.5, 11.5, 15.3};
  const double ftop[4] = {-7.5, -9.5, -8.5, -5.5};
  for (int i = 0; i < 4; ++i) {
    p.newPath();
    p.roundRect(fx[i] - 1.9, ftop[i], 3.8, 12 - ftop[i] * 0.2, 1.9);
    p.fill(glove, 1, true);
    p.stroke(edge, 1.1);
  }
  p.newPath();
  p.moveTo(1.5, 9);
  p.curveTo(-2.5, 7, -3.5, 3.5, -1, 2.5);
  p.curveTo(1, 2, 2.5, 4, 3.5, 6);
  p.closePath();
  p.fill(glove, 1, true);
  p.stroke(edge, 1.1);
  p.newPath();
  p.roundRect(1.4, 2.5, 16, 14, 5);
  p.fill(glove, 1, true);
  p.stroke(edge, 1.1);
  // Knuckle creases and a cuff in the interface's wood colour.
  for (int i = 0; i < 3; ++i) {
    p.newPath();
    p.moveTo(fx[i] + 2, 4.5);
    p.lineTo(fx[i] + 2, 7.5);
    p.stroke(shade(STONE, -0.15), 0.8, 0.8);
  }
  p.newPath();
  p.roundRect(2.5, 15.5, 14, 4.2, 1.5);
  p.fill(ACCENT, 1, true);
  p.stroke(outlineOf(ACCENT), 1);
  p.restore();
}

// The destroy cursor: a wooden-handled sledgehammer swinging down toward the
// hot spot, with a red badge so the mode reads even over red roofs.
void destroyHammer(Painter& p) {
  softShadow(p, 12, 20, 9, 3, 0.22);
  p.save();
  p.translate(9, 2);
  p.rotate(-35);
  // Handle.
  p.newPath();
  p.roundRect(-1.8, -2, 3.6, 19, 1.4);
  fillLitOutlined(p, TRUNK, -2, 17, 1);
  // Head: a steel block, lit from the upper left.
  p.newPath();
  p.roundRect(-8, -8, 16, 7.5, 1.6);
  p.fillLinear({-8, -8}, {-8, -0.5}, {{0, shade(STONE, 0.25)}, {1, shade(STONE, -0.3)}}, true);
  p.stroke(outlineOf(STONE), 1.1);
  p.newPath();
  p.moveTo(-6.5, -6.8);
  p.lineTo(6.5, -6.8);
  p.stroke(WHITE, 0.9, 0.7);
  p.restore();
  // Badge: a red disc with a white bar (remove).
  p.newPath();
  p.circle(0, 0, 5.2);
  fillRoundOutlined(p, BAD, 0, 0, 5.2, 1);
  p.newPath();
  p.roundRect(-3, -0.9, 6, 1.8, 0.9);
  p.fill(WHITE);
}

}  // namespace

const ClipKind& GroundFootprint(int rows, int cols) {
  static std::mutex lock;
  static std::map<std::pair<int, int>, std::unique_ptr<ClipKind>> kinds;
  std::lock_guard<std::mutex> g(lock);
  auto& k = kinds[{rows, cols}];
  if (!k) {
    k = std::make_unique<ClipKind>("ground" + std::to_string(rows) + "x" + std::to_string(cols), 4);
    k->label(1, "true").label(2, "false").label(3, "none").label(4, "over").loops(false);
    k->script(1, [](Clip& c) { c.stop(); });
    k->art([rows, cols](Painter& p, int frame) { footprint(p, rows, cols, frame); });
  }
  return *k;
}

const ClipKind& JanitorAreaPreview() {
  static const ClipKind k = ClipKind("area_janitor", 1).art([](Painter& p, int) { janitorArea(p); });
  return k;
}

const ClipKind& CursorClip() {
  static const ClipKind k = ClipKind("Mouse1", 3)
                                .label(1, "drag")
                                .label(2, "destroy")
                                .label(3, "none")
                                .loops(false)
                                .script(1, [](Clip& c) { c.stop(); })
                                .art([](Painter& p, int frame) {
                                  if (frame == 1) dragHand(p);
                                  if (frame == 2) destroyHammer(p);
                                });
  return k;
}

TextStyle moneyTextStyle(Color color) {
  TextStyle s;
  s.size = 13;
  s.bold = true;
  s.color = color;
  s.align = TextAlign::Center;
  s.outlineWidth = 2.5;
  s.outlineColor = shade(color, -0.65);
  return s;
}

}  // namespace pq::art

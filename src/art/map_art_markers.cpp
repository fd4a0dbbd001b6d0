// Markers on the map: the tile highlight under the pointer, plant hover
// highlights, selection markers, the tutorial frame and the exit marker.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "art/art_util.h"
#include "art/map_art.h"
#include "art/map_art_parts.h"
#include "platform/bitmap.h"
#include "platform/display.h"

namespace pq::art {

namespace {

constexpr Color MARK = 0xFFE27A;       // warm gold of selection marks
constexpr Color MARK_EDGE = 0xC9801F;  // its darker rim

// A glowing outline of a diamond (centre, half sizes): a soft wide halo, a
// dark rim for contrast on light ground and a bright line.
void glowDiamond(Painter& p, double cx, double cy, double hw, double hh, Color c, double fillAlpha,
                 double alpha = 1) {
  p.setRoundJoins(true);
  diamondPath(p, cx, cy, hw, hh);
  p.fill(c, fillAlpha * alpha, true);
  p.stroke(c, 3.2, 0.28 * alpha, true);
  p.stroke(shade(c, -0.45), 1.8, 0.5 * alpha, true);
  p.stroke(c, 1.1, alpha);
  p.setRoundJoins(false);
}

// Corner brackets just outside a diamond.
void brackets(Painter& p, double cx, double cy, double hw, double hh, Color c, double len = 0.28) {
  p.setRoundJoins(true);
  const Point v[4] = {{cx - hw, cy}, {cx, cy - hh}, {cx + hw, cy}, {cx, cy + hh}};
  for (int pass = 0; pass < 2; ++pass)
    for (int i = 0; i < 4; ++i) {
      Point a = v[i], prev = v[(i + 3) % 4], next = v[(i + 1) % 4];
      Point pa{a.x + (prev.x - a.x) * len, a.y + (prev.y - a.y) * len};
      Point na{a.x + (next.x - a.x) * len, a.y + (next.y - a.y) * len};
      p.newPath();
      p.moveTo(pa.x, pa.y);
      p.lineTo(a.x, a.y);
      p.lineTo(na.x, na.y);
      if (pass == 0)
        p.stroke(shade(c, -0.5), 3.0, 0.7);
      else
        p.stroke(c, 1.6);
    }
  p.setRoundJoins(false);
}

// A small downward arrow with its tip at (x, y).
void downArrow(Painter& p, double x, double y, double size, Color c) {
  p.setRoundJoins(true);
  p.newPath();
  p.polygon({{x, y},
             {x - size, y - size},
             {x - size * 0.42, y - size},
             {x - size * 0.42, y - size * 1.9},
             {x + size * 0.42, y - size * 1.9},
             {x + size * 0.42, y - size},
             {x + size, y - size}});
  p.fillLinear({0, y - size * 1.9}, {0, y}, {{0, highlightOf(c)}, {1, c}}, true);
  p.stroke(shade(c, -0.5), 0.9);
  p.setRoundJoins(false);
}

// ---- The tile highlight --------------------------------------------------

void cellHighlight(Painter& p, int frame) {
  switch (frame) {
    case 1:  // default: a cell the player cannot change
      p.setDash({2.5, 2});
      glowDiamond(p, 0, 0, 22.5, 11.25, 0xE8E4DA, 0.10, 0.85);
      p.setDash({});
      break;
    case 2:  // tile: a player tile
      glowDiamond(p, 0, 0, 23, 11.5, MARK, 0.22);
      brackets(p, 0, 0, 24.5, 12.25, 0xFFFFFF, 0.22);
      break;
    case 3:  // none: an object under the pointer
      glowDiamond(p, 0, 0, 22, 11, 0xFFFFFF, 0.0, 0.55);
      break;
    default:  // true: a free cell
      glowDiamond(p, 0, 0, 23, 11.5, 0xA8F07A, 0.25);
      brackets(p, 0, 0, 24.5, 12.25, 0xFFFFFF, 0.22);
      break;
  }
}

// ---- Plant hover ---------------------------------------------------------

void plantGroundGlow(Painter& p) {
  p.save();
  p.translate(CELL_CENTER.x, CELL_CENTER.y);
  p.scale(1, 0.5);
  p.newPath();
  p.circle(0, 0, 23);
  p.fillRadial({0, 0}, 23, {{0, 0x9CF0FF, 0.45}, {0.7, 0x6FD8F0, 0.25}, {1, 0x6FD8F0, 0}});
  p.restore();
  glowDiamond(p, CELL_CENTER.x, CELL_CENTER.y, 22, 11, 0xBFF4FF, 0.0, 0.9);
}

void plantFocusArrow(Painter& p, int frame) {
  // Bobs up and down over twelve frames.
  double t = (frame - 1) / 11.0;  // frame 12 jumps back to 1 at once
  double bob = std::sin(t * 2 * PI) * 2.0;
  double y = -53 + bob;
  softShadow(p, 24, y + 1.5, 4, 1.2, 0.2);
  downArrow(p, 24, y, 4.5, ACCENT);
}

// ---- Selection markers ---------------------------------------------------

struct SelectFrame {
  std::string label;
  enum Kind { TILE, PEOPLE, PLANT, BUILDING } kind;
  int plantFrame = 0;
  int rows = 1, cols = 1;
};

const std::vector<SelectFrame>& selectFrames() {
  static const std::vector<SelectFrame> frames = [] {
    std::vector<SelectFrame> f;
    f.push_back({"Tile", SelectFrame::TILE});
    f.push_back({"People", SelectFrame::PEOPLE});
    const char* plants[] = {"_plant_canna", "_plant_pinelia", "_plant_windmill", "_plant_bamboo",
                            "_plant_cedar1", "_plant_cedar2",  "_plant_palm",     "_plant_maple"};
    for (int i = 0; i < 8; ++i) f.push_back({plants[i], SelectFrame::PLANT, i + 1});
    f.push_back({"_trees", SelectFrame::PLANT, plantframe::TREES});
    f.push_back({"p_corner", SelectFrame::PLANT, plantframe::FENCE});
    for (int i = 0; i < 8; ++i) f.push_back({"acc_" + std::to_string(i + 1), SelectFrame::PLANT, plantframe::ACC_1 + i});
    struct B {
      const char* name;
      int rows, cols;
    };
    const B booths[] = {{"Lobby", 4, 2},      {"Cottage", 2, 2},    {"Lodge", 2, 3},      {"Icecream", 1, 1},
                        {"Hotdog", 1, 1},     {"Taco", 1, 1},       {"Giftshop", 1, 1},   {"Arcade", 2, 2},
                        {"Sauna", 2, 2},      {"Jacuzi", 2, 2},     {"Gym", 2, 2},        {"Pool", 3, 4},
                        {"Medical", 3, 3},    {"Minimarket", 3, 3}, {"Bar", 2, 2},        {"Spa", 2, 2},
                        {"JapanResto", 2, 2}, {"BaratResto", 2, 2}, {"IndiaResto", 2, 2}, {"Golf", 4, 4},
                        {"JanitorRoom", 1, 1}};
    for (const auto& b : booths) f.push_back({b.name, SelectFrame::BUILDING, 0, b.rows, b.cols});
    return f;
  }();
  return frames;
}

// The selection mark of a plant: a glowing diamond on its cell and a gold
// halo around its silhouette, both kept off the plant itself (the marker
// lies over it). Drawn in the plant's own space, where its picture sits one
// unit lower than in the plant frame.
void plantSelection(Painter& p, int plantFrame) {
  const double scale = std::max(1.0, DisplayObject::renderScale());
  const int W = 80, H = 64;
  const double ox = 5, oy = 58;  // plant-frame origin inside the work bitmaps
  BitmapData shape(W, H, 0, scale);
  shape.paint([&](Painter& q) {
    q.translate(ox, oy);
    drawPlantFrame(q, plantFrame);
  });
  BitmapData mark(W, H, 0, scale);
  mark.paint([&](Painter& q) {
    q.translate(ox, oy);
    glowDiamond(q, CELL_CENTER.x, CELL_CENTER.y - 1, 22, 11, MARK, 0.18);
  });
  const int pw = shape.pixelWidth(), ph = shape.pixelHeight();
  const uint32_t* src = shape.pixels();
  std::vector<uint8_t> inside(static_cast<size_t>(pw) * ph);
  for (size_t i = 0; i < inside.size(); ++i) inside[i] = (src[i] >> 24) > 40 ? 1 : 0;
  const int R = static_cast<int>(std::ceil(2.2 * scale));
  const double core = scale * 1.1;
  uint32_t* out = mark.pixels();
  for (int y = 0; y < ph; ++y)
    for (int x = 0; x < pw; ++x) {
      uint32_t& px = out[static_cast<size_t>(y) * pw + x];
      if (inside[static_cast<size_t>(y) * pw + x]) {
        px = 0;
        continue;
      }
      // Distance (in pixels) to the silhouette, up to the halo's width.
      double best = R + 1;
      for (int dy = -R; dy <= R; ++dy) {
        int yy = y + dy;
        if (yy < 0 || yy >= ph) continue;
        for (int dx = -R; dx <= R; ++dx) {
          int xx = x + dx;
          if (xx < 0 || xx >= pw || !inside[static_cast<size_t>(yy) * pw + xx]) continue;
          best = std::min(best, std::hypot(dx, dy));
        }
      }
      if (best > R) continue;
      // A bright line next to the silhouette, a darker glow fading outward.
      double a = best <= core ? 1.0 : 0.6 * std::max(0.0, 1 - (best - core) / (R - core + 0.5));
      Color c = best <= core ? MARK : MARK_EDGE;
      uint32_t A = static_cast<uint32_t>(std::lround(a * 255));
      auto ch = [&](int shift) {
        uint32_t s = (((c >> shift) & 0xFF) * A + 127) / 255;
        uint32_t d = ((px >> shift) & 0xFF) * (255 - A) / 255;
        return std::min<uint32_t>(255, s + d) << shift;
      };
      uint32_t alpha = std::min<uint32_t>(255, A + (px >> 24) * (255 - A) / 255);
      px = (alpha << 24) | ch(16) | ch(8) | ch(0);
    }
  // A fresh copy, so no drawing surface holds stale pixels of it.
  p.drawBitmap(*mark.clone(), -ox, -oy + 1);
}

void selectMarker(Painter& p, int frame) {
  const auto& frames = selectFrames();
  if (frame < 1 || frame > static_cast<int>(frames.size())) return;
  const SelectFrame& f = frames[frame - 1];
  switch (f.kind) {
    case SelectFrame::TILE:
      glowDiamond(p, CELL_CENTER.x, CELL_CENTER.y, 23, 11.5, MARK, 0.25);
      brackets(p, CELL_CENTER.x, CELL_CENTER.y, 25, 12.5, 0xFFFFFF, 0.22);
      downArrow(p, CELL_CENTER.x, CELL_CENTER.y - 16, 4, ACCENT);
      break;
    case SelectFrame::PEOPLE:
      // A janitor stands on the cell's screen point, the figure above it.
      glowDiamond(p, 0, 0, 12, 6, MARK, 0.2);
      downArrow(p, 0, -40, 4, ACCENT);
      break;
    case SelectFrame::PLANT:
      plantSelection(p, f.plantFrame);
      break;
    case SelectFrame::BUILDING: {
      // The footprint from the anchor cell toward lower rows and higher
      // columns: its corners from the anchor cell's screen point.
      const double R = f.rows, C = f.cols;
      const Point L{0, -12}, T{C * 24, -C * 12 - 12}, Rt{(R + C) * 24, (R - C) * 12 - 12}, B{R * 24, R * 12 - 12};
      const Point ctr{(L.x + Rt.x) / 2, (T.y + B.y) / 2};
      p.setRoundJoins(true);
      p.newPath();
      p.polygon({L, T, Rt, B});
      p.fill(MARK, 0.16, true);
      p.stroke(MARK, 3.2, 0.28, true);
      p.stroke(shade(MARK, -0.45), 1.8, 0.5, true);
      p.stroke(MARK, 1.2);
      // Brackets at the four corners.
      const Point v[4] = {L, T, Rt, B};
      for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < 4; ++i) {
          Point a = v[i], prev = v[(i + 3) % 4], next = v[(i + 1) % 4];
          double lp = 10 / std::hypot(prev.x - a.x, prev.y - a.y), ln = 10 / std::hypot(next.x - a.x, next.y - a.y);
          Point dir{a.x - ctr.x, a.y - ctr.y};
          double dl = std::hypot(dir.x, dir.y);
          Point out{a.x + dir.x / dl * 2.5, a.y + dir.y / dl * 1.25};
          p.newPath();
          p.moveTo(out.x + (prev.x - a.x) * lp, out.y + (prev.y - a.y) * lp);
          p.lineTo(out.x, out.y);
          p.lineTo(out.x + (next.x - a.x) * ln, out.y + (next.y - a.y) * ln);
          if (pass == 0)
            p.stroke(shade(MARK, -0.5), 3.2, 0.7);
          else
            p.stroke(0xFFFFFF, 1.7);
        }
      p.setRoundJoins(false);
      break;
    }
  }
}

void selectPeople(Painter& p, int frame) {
  double t = (frame - 1) / 12.0;
  double pulse = 0.5 + 0.5 * std::sin(t * 2 * PI);
  glowDiamond(p, 0, 0, 11 + pulse * 1.5, 5.5 + pulse * 0.75, MARK, 0.22);
  downArrow(p, 0, -40 + pulse * 2, 4, ACCENT);
}

// ---- Tutorial frame ------------------------------------------------------

void guideFrame(Painter& p, int frame) {
  bool room = frame <= 15;
  double t = ((room ? frame : frame - 15) - 1) / 15.0;
  double pulse = 0.5 + 0.5 * std::sin(t * 2 * PI);
  std::vector<Point> quad;
  Point arrowAt;
  if (room) {
    // The 2 by 2 plot of the first cottage, anchored on the marked cell.
    quad = {{0, -12}, {48, -36}, {96, -12}, {48, 12}};
    arrowAt = {48, -40};
  } else {
    // The two cells for the first tiles: this cell and the one a row lower.
    quad = {{0, -12}, {24, -24}, {72, 0}, {48, 12}};
    arrowAt = {36, -20};
  }
  const Color c = 0x7FE3FF;
  p.setRoundJoins(true);
  p.newPath();
  p.polygon(quad);
  p.fill(c, 0.16 + 0.12 * pulse, true);
  p.stroke(c, 4.5, 0.2 + 0.2 * pulse, true);
  p.setDash({5, 3});
  p.stroke(shade(c, -0.55), 2.2, 0.6, true);
  p.stroke(0xFFFFFF, 1.3);
  p.setDash({});
  p.setRoundJoins(false);
  downArrow(p, arrowAt.x, arrowAt.y - pulse * 3, 5.5, ACCENT);
}

}  // namespace

const ClipKind& CellHighlight() {
  static const ClipKind k = ClipKind("CellHighlight", 4)
                                .label(1, "default")
                                .label(2, "tile")
                                .label(3, "none")
                                .label(4, "true")
                                .loops(false)
                                .art(cellHighlight);
  return k;
}

const ClipKind& PlantGround() {
  static const ClipKind k = ClipKind("PlantGround", 2)
                                .label(1, "showing")
                                .label(2, "hiding")
                                .script(1, [](Clip& c) { c.stop(); })
                                .art([](Painter& p, int frame) {
                                  if (frame == 1) plantGroundGlow(p);
                                });
  return k;
}

const ClipKind& PlantOnFocus() {
  static const ClipKind k = ClipKind("PlantOnFocus", 13)
                                .label(1, "showing")
                                .label(13, "hiding")
                                .script(12, [](Clip& c) { c.gotoAndPlay(1); })
                                .script(13, [](Clip& c) { c.stop(); })
                                .art([](Painter& p, int frame) {
                                  if (frame <= 12) plantFocusArrow(p, frame);
                                });
  return k;
}

const ClipKind& SelectD() {
  static const ClipKind k = [] {
    const auto& frames = selectFrames();
    ClipKind c("SelectD", static_cast<int>(frames.size()));
    for (size_t i = 0; i < frames.size(); ++i) c.label(static_cast<int>(i) + 1, frames[i].label);
    c.loops(false).art(selectMarker);
    return c;
  }();
  return k;
}

const ClipKind& SelectPeople() {
  static const ClipKind k = ClipKind("SelectPeople", 12).art(selectPeople);
  return k;
}

const ClipKind& BorderGuide() {
  static const ClipKind k = ClipKind("BorderGuide", 30)
                                .label(1, "room")
                                .label(16, "tiles")
                                .script(15, [](Clip& c) { c.gotoAndPlay(1); })
                                .script(30, [](Clip& c) { c.gotoAndPlay(16); })
                                .art(guideFrame);
  return k;
}

const ClipKind& ExitMarker() {
  static const ClipKind k("ExitMarker", 1);
  return k;
}

}  // namespace pq::art

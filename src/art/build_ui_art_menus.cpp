// Build menu and property card art: the menu panels, prices and count
// badges, the pictures of every kind, the card and the quick-destroy notice.
#include <algorithm>
#include <cmath>
#include <vector>

#include "art/art_util.h"
#include "art/build_ui_art.h"
#include "art/map_art.h"
#include "art/palette.h"
#include "art/ui_art.h"
#include "pack/catalogue.h"

namespace pq::art {

namespace {

// Draws the build menu's panels, badges and kind pictures, the property card and the quick-destroy
// notice. A section name picks a clip and a kind's label picks the frame in it; an unknown section
// gives null, which the callers test before drawing. Menu pictures and card pictures then share
// one fitting step that scales and centres the frame. The card's frame numbers follow a list built
// once, on first use, from the game data, so later changes to that data don't reach it.
const ClipKind* sectionClip(const std::string& section) {
  if (section == "Booth") return &BuildingPictures();
  if (section == "Scenery") return &SceneryClip();
  if (section == "Tile") return &TileClip();
  return nullptr;
}

// The frame label of a kind in its section's clip.
std::string labelOf(const std::string& section, const std::string& kind) {
  // A Booth kind is its own label, so no table is read. Other sections keep the label under "lbl",
  // and a kind absent from the table gives an empty string.
  if (section == "Booth") return kind;
  const Value& s = serbi().dataOb[section];
  if (!s.has(kind)) return "";
  return s.at(kind)["lbl"].text();
}

// Draws a frame of a clip kind fitted into w by h, centred on the origin.
void drawFitted(Painter& p, const ClipKind& kind, int frame, double w, double h, double maxScale) {
  if (frame <= 0) return;
  Rect b = kind.frameBounds(frame);
  // Empty bounds would make the scale below divide by zero.
  if (b.w <= 0 || b.h <= 0) return;
  // The smallest of the three keeps the proportions and fits both sides. Bounds of 100 by 40 in a
  // 58 by 54 box with a cap of 1.6 give min(1.6, 0.58, 1.35) = 0.58, so the art comes out 58 by
  // 23.2.
  double s = std::min({maxScale, w / b.w, h / b.h});
  p.save();
  p.scale(s, s);
  // This follows the scale, so the offset is in the art's own units. It brings the middle of the
  // bounds to the origin wherever the art's own origin lies.
  p.translate(-(b.x + b.w / 2), -(b.y + b.h / 2));
  kind.drawFrame(p, frame);
  p.restore();
}

double maxScaleOf(const std::string& section) { return section == "Booth" ? 1.6 : section == "Tile" ? 0.85 : 1.0; }

// The labels of the card's picture clip, in frame order, with the section
// each comes from.
struct CardPicture {
  std::string label, section, kind;
};

const std::vector<CardPicture>& cardPictures() {
  static const std::vector<CardPicture> pics = [] {
    std::vector<CardPicture> v;
    // Position in this list is the frame number less one: these tiles take frames 1 to 13, the two
    // named tiles 14 and 15, and scenery starts at 16. Inserting an entry renumbers those after
    // it.
    for (int i = 1; i <= 13; ++i) {
      std::string k = "TILE_" + std::to_string(i);
      v.push_back({labelOf("Tile", k), "Tile", k});
    }
    v.push_back({"_aspal", "Tile", "TILE_83"});
    v.push_back({"_trotoar", "Tile", "TILE_82"});
    for (const Value& k : serbi().dataOb["Scenery"]["listing"].items())
      v.push_back({labelOf("Scenery", k.text()), "Scenery", k.text()});
    v.push_back({"Cottage", "Booth", "Cottage"});
    v.push_back({"Lodge", "Booth", "Lodge"});
    for (const Value& k : serbi().dataOb["listing"].items()) v.push_back({k.text(), "Booth", k.text()});
    v.push_back({"JanitorRoom", "Booth", "JanitorRoom"});
    return v;
  }();
  return pics;
}

}  // namespace

void drawMenuPanel(Painter& p, double w, double h, const std::string& title) {
  drawPanel(p, w, h, 12, 7);
  TextStyle s = buttonStyle(13);
  TextSize m = p.measureText(title, s);
  // Leaves 28 beyond the text but never less than 70: a title 50 wide gets a plate of 78, one 30
  // wide gets 70.
  double plateW = std::max(70.0, m.width + 28);
  drawTitlePlate(p, w / 2, -7, plateW, 22);
  p.text(title, w / 2, -7 + (22 - m.height) / 2, s);
}

TextStyle menuPriceStyle(bool discounted) {
  TextStyle s = buttonStyle(10);
  s.outlineWidth = 2;
  s.outlineColor = 0x1E4A5E;
  if (discounted) s.color = 0xFFE36A;
  return s;
}

void drawCountBadge(Painter& p) {
  p.newPath();
  p.circle(0.8, 1.2, 7.2);
  p.fill(SHADOW, 0.25);
  p.newPath();
  p.circle(0, 0, 7);
  p.fillRadial({-2, -2.5}, 9, {{0, shade(FRAME_EDGE, 0.35)}, {1, FRAME_EDGE}}, true);
  p.stroke(0xFFFFFF, 1.3);
}

void drawKindPicture(Painter& p, const std::string& section, const std::string& kind, double w, double h) {
  const ClipKind* clip = sectionClip(section);
  if (!clip) return;
  drawFitted(p, *clip, clip->frameOfLabel(labelOf(section, kind)), w, h, maxScaleOf(section));
}

// ---- Property card --------------------------------------------------------------

TextStyle cardTitleStyle() {
  TextStyle s = buttonStyle(12);
  return s;
}

TextStyle cardPriceStyle() {
  TextStyle s = titleStyle(17, 0x2E7D32);
  s.outlineWidth = 0;
  return s;
}

TextStyle cardDescStyle() {
  TextStyle s = bodyStyle(10, 0x6A4A2A);
  s.lineSpacing = 1;
  return s;
}

void drawPropertyCard(Painter& p) {
  p.save();
  // The card is centred on the caller's origin; after this shift the coordinates count from its
  // top left corner.
  p.translate(-CARD_W / 2, -CARD_H / 2);
  drawPanel(p, CARD_W, CARD_H, 12, 7);
  // The title strip.
  p.newPath();
  p.roundRect(10, 7, CARD_W - 20, 20, 8);
  p.fillLinear({0, 7}, {0, 27}, {{0, shade(ACCENT, 0.25)}, {1, shade(ACCENT, -0.08)}}, true);
  p.stroke(shade(ACCENT, -0.5), 1.2);
  // The picture's well.
  drawWell(p, 10, 32, 64, 62, 8);
  p.restore();
}

const ClipKind& PropertyPictures() {
  static const ClipKind k = [] {
    const auto& pics = cardPictures();
    ClipKind c("PropertyPictures", static_cast<int>(pics.size()));
    c.loops(false);
    for (size_t i = 0; i < pics.size(); ++i) c.label(static_cast<int>(i) + 1, pics[i].label);
    c.art([](Painter& p, int frame) {
      const auto& all = cardPictures();
      // Frames count from 1, so frame 0 would index before the start of the list.
      if (frame < 1 || frame > static_cast<int>(all.size())) return;
      const CardPicture& pic = all[frame - 1];
      const ClipKind* clip = sectionClip(pic.section);
      if (!clip) return;
      double maxScale = pic.section == "Booth" ? 1.6 : pic.section == "Tile" ? 1.15 : 1.1;
      // The 58 by 54 box is smaller than the 64 by 62 well on the card, which leaves a margin
      // around the picture.
      drawFitted(p, *clip, clip->frameOfLabel(pic.label), 58, 54, maxScale);
    });
    return c;
  }();
  return k;
}

const ClipKind& QuickDestroyNotice() {
  static const ClipKind k = ClipKind("QuickDestroyNotice", 1).art([](Painter& p, int) {
    const std::string head = "QUICK DESTROY";
    const std::string line = "Click a building, plant or tile to remove it  -  Esc or M to stop";
    TextStyle hs = buttonStyle(13);
    TextStyle ls = bodyStyle(10, 0xFFF8E7);
    TextSize hm = p.measureText(head, hs), lm = p.measureText(line, ls);
    // The texts sit 10 right of centre to make room for the hammer. With a longest line of 300 the
    // notice is 344 wide, leaving 32 on the left and 12 on the right.
    double w = std::max(hm.width, lm.width) + 44;
    double h = 40;
    p.newPath();
    p.roundRect(-w / 2 + 3, 4, w, h, 12);
    p.fill(SHADOW, 0.25);
    p.newPath();
    p.roundRect(-w / 2, 0, w, h, 12);
    p.fillLinear({0, 0}, {0, h}, {{0, shade(BAD, 0.2)}, {1, shade(BAD, -0.15)}}, true);
    p.stroke(shade(BAD, -0.55), 1.6);
    // Warning stripes along the bottom edge.
    p.save();
    p.newPath();
    p.roundRect(-w / 2, 0, w, h, 12);
    p.clipPath();
    // Each step of 12 holds a dark and a yellow slanted band, 6 wide apiece. The run starts and
    // ends beyond the notice, and the clip trims it to the rounded corners.
    for (double x = -w / 2 - 10; x < w / 2 + 10; x += 12) {
      p.newPath();
      p.polygon({{x, h}, {x + 6, h}, {x + 10, h - 5}, {x + 4, h - 5}});
      p.fill(0x2A2420, 0.55);
      p.newPath();
      p.polygon({{x + 6, h}, {x + 12, h}, {x + 16, h - 5}, {x + 10, h - 5}});
      p.fill(FLOWER_YELLOW, 0.85);
    }
    p.restore();
    p.newPath();
    p.roundRect(-w / 2 + 4, 3, w - 8, 12, 8);
    p.fill(0xFFFFFF, 0.18);
    // A little hammer on the left.
    p.save();
    p.translate(-w / 2 + 18, 19);
    p.rotate(-35);
    p.newPath();
    p.roundRect(-1.5, -2, 3, 12, 1);
    p.fill(TRUNK, 1, true);
    p.stroke(0x3A2410, 0.8);
    p.newPath();
    p.roundRect(-7, -7, 14, 5.5, 1.4);
    p.fill(0xC9CDD3, 1, true);
    p.stroke(0x3A3E44, 0.9);
    p.restore();
    p.text(head, 10, 3, centered(hs));
    p.text(line, 10, 20, centered(ls));
  });
  return k;
}

}  // namespace pq::art

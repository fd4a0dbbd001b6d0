/*
 * Paints the pages of two in-game books from vector primitives and hands them out as clip kinds or
 * plain draw calls. A legend frame goes through one entry painter, which lays down the paper and
 * then either walks a table of picture rows or runs a hand-placed page. Small helpers for
 * captions, paragraphs, headings and figures keep the pages alike; those that move or scale the
 * painter save and restore it, so later drawing starts from the same origin. The clip kinds are
 * built on first use and kept in function-local statics, so callers may hold the returned
 * references.
 */
#include "art/book_art.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "art/art_util.h"
#include "art/build_ui_art.h"
#include "art/guest_art.h"
#include "art/hud_art.h"
#include "art/palette.h"
#include "art/ui_art.h"

namespace pq::art {

namespace {

constexpr Color INK = 0x4A3520;
constexpr Color SOFT_INK = 0x8A6A48;
constexpr Color PAGE_LINE = 0xE8D8B8;

// ---- Pieces ----------------------------------------------------------------

void sandOval(Painter& p, double rx, double ry) {
  p.newPath();
  p.ellipse(0, 0, rx, ry);
  // The light's centre sits up and to the left of the oval's middle. The final true accompanies
  // the fills in this file that a stroke of the same outline follows.
  p.fillRadial({-rx * 0.3, -ry * 0.4}, rx * 1.2, {{0, shade(SAND, 0.25)}, {1, SAND}}, true);
  p.stroke(shade(SAND, -0.25), 1);
}

void caption(Painter& p, const std::string& text, double x, double y, double size = 10, Color c = INK) {
  TextStyle s = centered(titleStyle(size, c));
  p.text(text, x, y, s);
}

// Here x is the left edge of the column, while centred text is anchored at its middle, hence x + w
// / 2. The legend passes x = -184 and w = 368, which puts the anchor at 0.
void paragraph(Painter& p, const std::string& text, double x, double y, double w) {
  TextStyle s = bodyStyle(12, INK);
  s.wrapWidth = w;
  s.align = TextAlign::Center;
  p.text(text, x + w / 2, y, s);
}

void heading(Painter& p, const std::string& text) {
  using namespace legend;
  TextStyle s = centered(titleStyle(17, shade(ACCENT, -0.3)));
  p.text(text, 0, PAGE_TOP + 6, s);
  drawDivider(p, -PAGE_W / 2 + 40, PAGE_TOP + 30, PAGE_W - 80);
}

// A balloon of the guests' thought balloons, its cloud centred on (x, y).
void balloonAt(Painter& p, const std::string& label, double x, double y, double size = 1.3) {
  // A label the balloon clip does not know gives no positive frame and draws nothing; the row page
  // still prints its caption.
  const ClipKind& b = BalloonClip();
  int f = b.frameOfLabel(label);
  if (f <= 0) return;
  p.save();
  p.translate(x, y);
  p.scale(size, size);
  // Coming after the scale, this shift grows with the balloon: at size 1.3 it moves the cloud down
  // 63.7 units, cancelling its scaled height above the origin.
  p.translate(0, 49);  // the cloud's middle sits 49 above the agent's feet
  b.drawFrame(p, f);
  p.restore();
}

void figureAt(Painter& p, int kind, double x, double y, double size = 1.6) {
  p.save();
  p.translate(x, y);
  // The oval is painted before the scale, so it stays 20 by 7 whatever the figure's size.
  sandOval(p, 20, 7);
  p.scale(size, size);
  drawGuestFigure(p, kind, Pose::Stand);
  p.restore();
}

// ---- The legend's pages ----------------------------------------------------------

// The pages that show a row of pictures, each with its name (and a note
// below it), and a paragraph under the row.
struct RowItem {
  // Read for balloon pages; figure pages use kind instead and leave this empty.
  const char* label;  // a balloon's label, or the name of a figure
  const char* name;
  const char* note = nullptr;
  int kind = 0;  // a figure's guest kind
};

struct RowPage {
  // Heights here are measured down from PAGE_TOP, which is -125, so a textY of 146 lands at y =
  // 21.
  const char* title;
  bool figures;          // guest figures, else balloons
  double picY, picSize;  // below the page's top
  // For a row centred on the dialog, x0 is -step * (count - 1) / 2: five moods spaced 82 apart
  // start at -164 and end at 164. Adding or removing an item means changing both numbers' fit.
  double x0, step;       // the first picture's x, the spacing
  double nameY, nameSize;
  std::span<const RowItem> items;
  const char* text;
  double textY;
};

constexpr RowItem kGuestKinds[] = {
    {"", "SINGLES", nullptr, 2}, {"", "GROWN-UPS", nullptr, 9}, {"", "COUPLES", nullptr, 19}, {"", "ELDERS", nullptr, 13}};
// The percentages are plain text and are not computed from any mood value, so they must be kept in
// step by hand.
constexpr RowItem kMoods[] = {{"very_happy", "VERY HAPPY", "above 80%"},
                              {"happy", "HAPPY", "above 65%"},
                              {"neutral", "NEUTRAL", "above 55%"},
                              {"upset", "UPSET", "above 35%"},
                              {"very_upset", "VERY UPSET", "35% or less"}};
constexpr RowItem kThoughts[] = {{"Cottage", "WANTS A ROOM"}, {"Pool", "WANTS TO SWIM"}, {"IndiaResto", "HUNGRY"},
                                 {"sleepy", "SLEEPY"},       {"checkOut", "CHECKING OUT"}, {"cant", "CAN'T PAY"}};

// The order matters: entry 0 is legend frame 1, entry 1 is frame 2 and entry 2 is frame 3.
constexpr RowPage kRowPages[] = {
    {"GUESTS", true, 108, 1.6, -150, 100, 120, 10, kGuestKinds,
     "Guests walk in, or come by car and by bus. A guest who books a room checks in at the lobby and "
     "stays some nights; the others only visit your facilities and stroll around.",
     146},
    {"MOODS", false, 78, 1.3, -164, 82, 112, 10, kMoods,
     "A guest's mood shows in its balloon. Good service, short queues and a clean resort keep guests "
     "happy, and happy guests make your resort popular.",
     150},
    {"WHAT GUESTS THINK", false, 80, 1.2, -165, 66, 110, 9, kThoughts,
     "A balloon over a guest tells what it is looking for. A guest who cannot find or afford what it "
     "wants gives up and grows upset.",
     146},
};

void rowPage(Painter& p, const RowPage& page) {
  using namespace legend;
  heading(p, page.title);
  int i = 0;
  for (const RowItem& item : page.items) {
    double x = page.x0 + i++ * page.step;
    if (page.figures)
      figureAt(p, item.kind, x, PAGE_TOP + page.picY, page.picSize);
    else
      balloonAt(p, item.label, x, PAGE_TOP + page.picY, page.picSize);
    caption(p, item.name, x, PAGE_TOP + page.nameY, page.nameSize);
    if (item.note) caption(p, item.note, x, PAGE_TOP + page.nameY + 14, 9, SOFT_INK);
  }
  paragraph(p, page.text, -PAGE_W / 2 + 24, PAGE_TOP + page.textY, PAGE_W - 48);
}

void pageResort(Painter& p) {
  using namespace legend;
  heading(p, "YOUR RESORT");
  // The four pictures share this line, at y = -49, in columns 100 apart from -150 to 150; names
  // follow 24 below it and notes 38 below.
  const double y = PAGE_TOP + 76;
  // Trash.
  p.save();
  p.translate(-150, y);
  sandOval(p, 22, 9);
  p.scale(1.4, 1.4);
  TrashClip().drawFrame(p, 3);
  p.restore();
  caption(p, "TRASH", -150, y + 24);
  caption(p, "janitors clean it", -150, y + 38, 9, SOFT_INK);
  // Popularity.
  p.save();
  p.translate(-50, y);
  drawSmile(p, 15);
  p.restore();
  caption(p, "POPULARITY", -50, y + 24);
  caption(p, "brings more guests", -50, y + 38, 9, SOFT_INK);
  // Research and stars.
  drawStar(p, 50, y - 2, 16);
  caption(p, "STARS", 50, y + 24);
  caption(p, "earned by research", 50, y + 38, 9, SOFT_INK);
  // Money.
  p.save();
  p.translate(150, y);
  drawCoin(p, 15);
  p.restore();
  caption(p, "MONEY", 150, y + 24);
  caption(p, "paid by your guests", 150, y + 38, 9, SOFT_INK);
  paragraph(p,
            "Every first try of a new action, every upgrade and every happy guest gives research points. Each "
            "star pays a bonus and unlocks new buildings, plants and resort upgrades.",
            -PAGE_W / 2 + 24, PAGE_TOP + 150, PAGE_W - 48);
}

void pageSpecials(Painter& p) {
  using namespace legend;
  heading(p, "SPECIAL GUESTS");
  // Starting at y = 51, the text leaves the band between the divider and itself free for the
  // pictures laid over the page.
  paragraph(p, "Five famous guests visit now and then. Each one you have welcomed shows here.",
            -PAGE_W / 2 + 24, PAGE_TOP + 176, PAGE_W - 48);
}

void drawLegendPage(Painter& p, int frame) {
  using namespace legend;
  // The page: a lighter sheet with a soft edge.
  p.newPath();
  p.roundRect(-PAGE_W / 2, PAGE_TOP, PAGE_W, PAGE_H, 8);
  p.fill(shade(PANEL, 0.4), 1, true);
  p.stroke(PAGE_LINE, 1.2);
  // Frames 1 to 3 index the row table directly, so a new row page needs its own case as well as a
  // table entry. Frame 5 arrives through the default.
  switch (frame) {
    case 1:
    case 2:
    case 3: rowPage(p, kRowPages[frame - 1]); break;
    case 4: pageResort(p); break;
    default: pageSpecials(p); break;
  }
}

}  // namespace

// ---- Page turning ------------------------------------------------------------------

void drawPageArrow(Painter& p, bool forward, double size) {
  p.save();
  // Mirroring about the origin turns the right-pointing glyph to the left.
  if (!forward) p.scale(-1, 1);
  drawPlayGlyph(p, size, 0xFFFFFF);
  p.restore();
}

// ---- Tips book ------------------------------------------------------------------------

void drawTipsBook(Painter& p) {
  using namespace tips;
  drawMenuPanel(p, W, H, "TIPS");
  // The ruled page.
  p.newPath();
  p.roundRect(PAGE_X, PAGE_Y, PAGE_W, PAGE_H, 6);
  p.fill(shade(PANEL, 0.5), 1, true);
  p.stroke(PAGE_LINE, 1.2);
  // With the page at y = 20 and 108 high, the rules fall at 42, 59, 76, 93 and 110; the next, 127,
  // would pass the limit of 122.
  for (double ly = PAGE_Y + 22; ly < PAGE_Y + PAGE_H - 6; ly += 17) {
    p.newPath();
    p.moveTo(PAGE_X + 8, ly);
    p.lineTo(PAGE_X + PAGE_W - 8, ly);
    p.stroke(PAGE_LINE, 0.8);
  }
  // The bookmark ribbon hanging from the page's top.
  p.newPath();
  p.moveTo(PAGE_X + PAGE_W - 30, PAGE_Y - 2);
  p.lineTo(PAGE_X + PAGE_W - 20, PAGE_Y - 2);
  p.lineTo(PAGE_X + PAGE_W - 20, PAGE_Y + 18);
  // This middle point lies 4 units above the two lower corners and cuts the ribbon's swallowtail.
  p.lineTo(PAGE_X + PAGE_W - 25, PAGE_Y + 14);
  p.lineTo(PAGE_X + PAGE_W - 30, PAGE_Y + 18);
  p.closePath();
  p.fill(BAD, 1, true);
  p.stroke(shade(BAD, -0.4), 0.8);
}

TextStyle tipTextStyle() {
  TextStyle s = bodyStyle(13, INK);
  s.wrapWidth = tips::PAGE_W - 50;  // clear of the bookmark
  return s;
}

const ClipKind& TipPlaceholder() {
  static const ClipKind k = ClipKind("TipPlaceholder", 1).art([](Painter& p, int) {
    // A rolled scroll tied with a red band.
    p.newPath();
    p.roundRect(-46, -30, 92, 44, 8);
    p.fillLinear({0, -30}, {0, 14}, {{0, 0xF7E9C8}, {1, 0xE6CF9E}}, true);
    p.stroke(shade(FRAME, -0.1), 1.2);
    // The end rolls are centred at -8 with a radius of 22, so they span -30 to 14, exactly the
    // height of the sheet between them.
    for (double ex : {-46.0, 46.0}) {
      p.newPath();
      p.ellipse(ex, -8, 6, 22);
      p.fill(0xEAD6A8, 1, true);
      p.stroke(shade(FRAME, -0.1), 1.1);
    }
    p.newPath();
    p.rect(-5, -30, 10, 44);
    p.fill(BAD, 0.9);
    drawPadlock(p, 0, -4, 20);
    caption(p, "?", -28, -22, 20, shade(FRAME, -0.2));
    caption(p, "?", 28, -22, 20, shade(FRAME, -0.2));
    caption(p, "Not discovered yet", 0, 22, 12, SOFT_INK);
  });
  return k;
}

// ---- Legend ---------------------------------------------------------------------------

const ClipKind& LegendPages() {
  static const ClipKind k = ClipKind("LegendPages", 5).art(drawLegendPage);
  return k;
}

const ClipKind& SpecialGuestPictures() {
  static const ClipKind k = [] {
    ClipKind c("SpecialGuestPictures", 10);
    for (int n = 25; n <= 29; ++n) {
      // Two frames per guest, met first: guest 27 gets frame 5 for "_on" and frame 6 for "_off".
      // The painter below undoes this arithmetic, so the two must change together.
      c.label((n - 25) * 2 + 1, "Visitor" + std::to_string(n) + "_on");
      c.label((n - 25) * 2 + 2, "Visitor" + std::to_string(n) + "_off");
    }
    c.art([](Painter& p, int frame) {
      // Integer division gives both frames of a pair the same guest: frames 5 and 6 yield 25 + 2 =
      // 27. Odd frames are the met ones.
      int kind = 25 + (frame - 1) / 2;
      bool met = frame % 2 == 1;
      p.newPath();
      p.roundRect(-34, -40, 68, 80, 10);
      if (met)
        p.fillRadial({-10, -24}, 70, {{0, 0xFFF1B8}, {1, 0xF6C65B}}, true);
      else
        p.fillLinear({0, -40}, {0, 40}, {{0, 0xD9CDB6}, {1, 0xBFAF93}}, true);
      p.stroke(met ? shade(GOLD, -0.35) : shade(FRAME, -0.1), 1.6);
      p.save();
      p.translate(0, 26);
      sandOval(p, 22, 7);
      p.scale(1.9, 1.9);
      if (met) {
        drawGuestFigure(p, kind, Pose::Stand);
      } else {
        // A shadow of somebody standing, not yet met.
        p.newPath();
        // Head and body are sized before the 1.9 scale. The head's top at -32 ends up at 26 - 60.8
        // = -34.8, just inside the plate's upper edge at -40.
        p.ellipse(0, -26, 5.5, 6);
        p.fill(0x7A6A55, 0.75);
        p.newPath();
        p.roundRect(-6.5, -20, 13, 20, 5);
        p.fill(0x7A6A55, 0.75);
      }
      p.restore();
      // Drawn after the restore, so its position and size are in the plate's own units, on top of
      // the silhouette.
      if (!met) caption(p, "?", 0, -36, 24, 0xFFFFFF);
    });
    return c;
  }();
  return k;
}

TextStyle specialNameStyle() { return centered(titleStyle(11, INK)); }

}  // namespace pq::art

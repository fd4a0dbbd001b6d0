// The thought balloon over guests and janitors: a little cloud with a trail
// of bubbles, holding a mood face, a building, or a trouble sign.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "art/art_util.h"
#include "art/build_ui_art.h"
#include "art/guest_art.h"

namespace pq::art {

namespace {

// The cloud's centre and the box its picture fits in.
constexpr double BX = 0, BY = -49;
// These are upper limits: buildingPicture scales a picture evenly until it touches one of them.
constexpr double PIC_W = 22, PIC_H = 16;

// Paints the empty balloon around (BX, BY), in the space where the agent's feet are the origin. It
// has to come before the picture, which it would otherwise cover.
void cloud(Painter& p) {
  const Color edge = 0x6A9AB8;
  softShadow(p, BX + 1.2, BY + 2, 14, 11, 0.18);
  // The trail of bubbles toward the head, smallest last.
  const Point trail[2] = {{BX - 3.0, BY + 12.4}, {BX - 4.6, BY + 15.0}};
  const double radius[2] = {1.9, 1.15};
  for (int i = 0; i < 2; ++i) {
    p.newPath();
    p.circle(trail[i].x, trail[i].y, radius[i]);
    p.fill(0xFFFFFF, 1, true);
    p.stroke(edge, 0.7);
  }
  blobPath(p, BX, BY, 12.6, 9.6, 9, 0.12, -10);
  p.fillRadial({BX - 4, BY - 5}, 18, {{0, 0xFFFFFF}, {0.7, 0xFBFDFF}, {1, 0xE6F2FA}}, true);
  p.stroke(edge, 0.8);
}

// ---- Faces ------------------------------------------------------------------

struct Face {
  Color color;
  // Any value without its own case in moodFace is drawn as the small o.
  int mouth;  // 2 open grin, 1 smile, 0 flat, -1 frown, -2 deep frown, 3 small o
  // happyEyes is tested first, so it wins if closedEyes is set as well; brows are independent of
  // both.
  bool happyEyes, brows, closedEyes;
};

// The face is built at the cloud's centre, not at the origin, so callers wanting it on its own
// first translate by (-BX, -BY).
void moodFace(Painter& p, const Face& f) {
  const double r = 6.8, cx = BX, cy = BY;
  p.newPath();
  p.circle(cx, cy, r);
  fillRoundOutlined(p, f.color, cx, cy, r, 0.8);
  // The ink is a dark shade of the face's own colour, so a new face needs no separate line colour.
  const Color ink = shade(f.color, -0.7);
  // Round joins are switched off again at the end, because no save and restore surrounds this
  // function and the setting would carry over to later strokes.
  p.setRoundJoins(true);
  // Eyes.
  for (double ex : {cx - 2.4, cx + 2.4}) {
    p.newPath();
    if (f.happyEyes) {
      p.moveTo(ex - 1.3, cy - 1.0);
      // With y growing downward, a control point above the ends arches the eye upward; the closed
      // eye below puts it under the ends, so the lid sags. The mouths follow the same rule.
      p.quadTo(ex, cy - 2.9, ex + 1.3, cy - 1.0);
      p.stroke(ink, 0.95);
    } else if (f.closedEyes) {
      p.moveTo(ex - 1.3, cy - 1.6);
      p.quadTo(ex, cy - 0.4, ex + 1.3, cy - 1.6);
      p.stroke(ink, 0.85);
    } else {
      p.ellipse(ex, cy - 1.5, 0.95, 1.3);
      p.fill(ink);
    }
  }
  if (f.brows) {
    p.newPath();
    // The outer ends are higher than the inner ones (4.3 against 3.2 above the centre), which
    // gives the angry slant.
    p.moveTo(cx - 3.8, cy - 4.3);
    p.lineTo(cx - 1.2, cy - 3.2);
    p.moveTo(cx + 3.8, cy - 4.3);
    p.lineTo(cx + 1.2, cy - 3.2);
    p.stroke(ink, 0.9);
  }
  // Mouth.
  p.newPath();
  switch (f.mouth) {
    case 2:
      p.moveTo(cx - 3.4, cy + 1.2);
      p.quadTo(cx, cy + 6.4, cx + 3.4, cy + 1.2);
      p.closePath();
      p.fill(0x8A2A2A, 1, true);
      p.stroke(ink, 0.7);
      p.newPath();
      p.ellipse(cx, cy + 3.4, 1.5, 0.7);
      p.fill(0xF07C7C);
      break;
    case 1:
      p.moveTo(cx - 3, cy + 1.6);
      p.quadTo(cx, cy + 4.6, cx + 3, cy + 1.6);
      p.stroke(ink, 0.95);
      break;
    case 0:
      p.moveTo(cx - 2.6, cy + 2.6);
      p.lineTo(cx + 2.6, cy + 2.6);
      p.stroke(ink, 0.95);
      break;
    case -1:
      p.moveTo(cx - 2.8, cy + 3.8);
      p.quadTo(cx, cy + 1.4, cx + 2.8, cy + 3.8);
      p.stroke(ink, 0.95);
      break;
    case -2:
      p.moveTo(cx - 3.2, cy + 4.2);
      p.quadTo(cx, cy + 0.4, cx + 3.2, cy + 4.2);
      p.closePath();
      p.fill(0x6A1A1A, 1, true);
      p.stroke(ink, 0.8);
      break;
    default:
      p.ellipse(cx + 0.6, cy + 3, 1.1, 1.2);
      p.fill(ink);
      break;
  }
  p.setRoundJoins(false);
  // A shine.
  p.newPath();
  // The shine comes last, so it lies over the brows and eyes as well as the skin.
  p.ellipse(cx - 2.6, cy - 4.4, 2.0, 1.0);
  p.fill(0xFFFFFF, 0.4);
}

void sleepyZ(Painter& p) {
  TextStyle st;
  st.font = "Comic Neue";
  st.size = 6;
  st.bold = true;
  st.color = 0x3A5AA8;
  st.outlineWidth = 1.2;
  st.outlineColor = 0xFFFFFF;
  // The letters climb to the upper right of the face, the second one smaller and higher, reusing
  // the same style with a new size.
  p.text("z", BX + 5.0, BY - 9.2, st);
  st.size = 4.5;
  p.text("z", BX + 8.4, BY - 11.8, st);
}

// ---- Buildings ---------------------------------------------------------------

// A building kind's menu picture, fitted into the cloud.
void buildingPicture(Painter& p, const std::string& kind) {
  const ClipKind& pics = BuildingPictures();
  int f = pics.frameOfLabel(kind);
  // Frame 0 means the label is unknown. Nothing is drawn then, so the balloon shows an empty
  // cloud.
  if (!f) return;
  Rect b = pics.frameBounds(f);
  // Empty bounds must stop here, since their width and height are divisors on the next line.
  if (b.empty()) return;
  // The smaller ratio keeps the proportions. Bounds of 44 by 40 give min(0.5, 0.4) = 0.4, a
  // picture of 17.6 by 16.
  double k = std::min(PIC_W / b.w, PIC_H / b.h);
  p.save();
  // Moves the middle of the bounds onto the cloud's centre. The translation precedes the scaling,
  // so the middle has to be multiplied by k here.
  p.translate(BX - (b.x + b.w / 2) * k, BY - (b.y + b.h / 2) * k);
  p.scale(k, k);
  pics.drawFrame(p, f);
  p.restore();
}

// ---- Troubles and errands ------------------------------------------------------

void suitcase(Painter& p) {
  const Color c = 0xB8614A;
  double x = BX - 7, y = BY - 4.2, w = 14, h = 10;
  // The handle is drawn first and reaches 0.8 below the case's top edge, so the case covers its
  // lower end and it looks attached.
  p.newPath();
  p.roundRect(BX - 2.6, y - 3, 5.2, 3.8, 1.2);
  p.stroke(outlineOf(c), 1.3);
  p.newPath();
  p.roundRect(x, y, w, h, 1.8);
  fillLitOutlined(p, c, y, y + h, 0.8);
  // The two straps are centred 3.2 in from either end of the case.
  for (double sx : {x + 3.2, x + w - 3.2}) {
    p.newPath();
    p.rect(sx - 0.8, y, 1.6, h);
    p.fill(0xE9C79A);
  }
  p.newPath();
  p.roundRect(x + w - 4.8, y + 3.2, 3.4, 2.4, 0.4);
  fillOutlined(p, WHITE, 0.4);
  // A travel sticker.
  p.newPath();
  p.circle(x + 6.6, y + 6.6, 1.5);
  fillOutlined(p, FLOWER_YELLOW, 0.4);
}

void exitArrow(Painter& p) {
  // A door frame with an arrow stepping out of it.
  const Color door = 0x3E9B3E;
  p.newPath();
  p.roundRect(BX - 7, BY - 6.5, 7.5, 13, 0.8);
  p.fill(shade(door, 0.55), 1, true);
  p.stroke(outlineOf(door), 0.9);
  p.newPath();
  p.rect(BX - 5.6, BY - 5, 4.7, 11.5);
  p.fill(0x2A3A2A);
  p.setRoundJoins(true);
  p.newPath();
  // The shaft begins inside the dark doorway and the tip ends at BX + 8, well past the frame's
  // right edge at BX + 0.5, so the arrow reads as leaving.
  p.polygon({{BX - 3.5, BY - 1.6}, {BX + 2.5, BY - 1.6}, {BX + 2.5, BY - 4.6}, {BX + 8, BY + 0.4},
             {BX + 2.5, BY + 5.4}, {BX + 2.5, BY + 2.4}, {BX - 3.5, BY + 2.4}});
  p.fillLinear({0, BY - 5}, {0, BY + 5}, {{0, shade(door, 0.35)}, {1, door}}, true);
  p.stroke(outlineOf(door), 0.8);
  p.setRoundJoins(false);
}

void noSign(Painter& p) {
  const Color red = BAD;
  p.newPath();
  p.circle(BX, BY, 6.4);
  p.fill(0xFFFFFF, 1, true);
  p.stroke(red, 2.4);
  p.newPath();
  // The bar's ends lie about 6.2 from the centre, within the ring's band of 5.2 to 7.6, so bar and
  // ring join without a gap.
  p.moveTo(BX - 4.4, BY + 4.4);
  p.lineTo(BX + 4.4, BY - 4.4);
  p.stroke(red, 2.4);
  p.newPath();
  // The ring's stroke of 2.4 around radius 6.4 ends at 7.6, exactly where this thin outline runs.
  p.circle(BX, BY, 7.6);
  p.stroke(outlineOf(red), 0.5);
}

void wavingHand(Painter& p) {
  const Color skin = 0xF2C8A2;
  p.save();
  p.translate(BX + 0.5, BY + 1);
  p.rotate(-14);
  // Palm, then four fingers and the thumb.
  p.setRoundJoins(true);
  const double fx[4] = {-3.0, -1.0, 1.0, 3.0}, fl[4] = {4.8, 6.0, 5.8, 4.6};
  // The first pass lays down wider dark strokes for the whole hand, the second covers them with
  // narrower skin. Outlining finger by finger would leave dark seams where fingers, thumb and palm
  // meet. A finger keeps a rim of (2.5 - 1.7) / 2 = 0.4 on each side.
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < 4; ++i) {
      p.newPath();
      p.moveTo(fx[i] * 0.8, -1);
      p.lineTo(fx[i], -1 - fl[i]);
      p.stroke(pass == 0 ? outlineOf(skin) : skin, pass == 0 ? 2.5 : 1.7);
    }
    p.newPath();
    p.moveTo(-3.2, 1.5);
    p.lineTo(-6.2, -1.2);
    p.stroke(pass == 0 ? outlineOf(skin) : skin, pass == 0 ? 2.6 : 1.8);
    p.newPath();
    p.roundRect(-3.6, -2.2, 7.2, 6.8, 2.4);
    if (pass == 0)
      p.stroke(outlineOf(skin), 0.9);
    else
      p.fill(skin);
  }
  p.setRoundJoins(false);
  p.newPath();
  // The cuff starts at 4.4, just above the palm's lower edge at 4.6, and so hides it.
  p.rect(-3.4, 4.4, 6.8, 2.2);
  p.fill(TEAL);
  p.restore();
  // Motion lines.
  p.setRoundJoins(true);
  // These are drawn after the restore, so they are not tilted with the hand. Each round adds an
  // arc at the upper left and one at the upper right, with radius 8.4 and then 10.2.
  for (int i = 0; i < 2; ++i) {
    double r = 8.4 + i * 1.8;
    p.newPath();
    p.arc(BX + 0.5, BY + 2, r, 200, 240);
    // Moves to the second arc's starting point so that no line joins the two arcs. arc takes
    // degrees, while cos and sin need radians.
    p.moveTo(BX + 0.5 + r * std::cos(300 * PI / 180), BY + 2 + r * std::sin(300 * PI / 180));
    p.arc(BX + 0.5, BY + 2, r, 300, 340);
    p.stroke(0x6A9AB8, 0.8);
  }
  p.setRoundJoins(false);
}

// The order must match kFaceNames and the first six entries of balloonLabels, because faces are
// looked up by position.
const Face kFaces[] = {
      {0x5CC85A, 2, true, false, false},   // very_happy
      {0xB8D84A, 1, false, false, false},  // happy
      {0xFFD23F, 0, false, false, false},  // neutral
      {0xF5A03A, -1, false, false, false}, // upset
      {0xE8463A, -2, false, true, false},  // very_upset
      {0xA8C4EE, 3, false, false, true},   // sleepy
};
const char* const kFaceNames[] = {"very_happy", "happy", "neutral", "upset", "very_upset", "sleepy"};

// Faces are tried first, then the four signs. Any other label is taken for a building kind, and
// one that BuildingPictures lacks draws nothing.
void balloonPicture(Painter& p, const std::string& label) {
  for (int i = 0; i < 6; ++i)
    if (label == kFaceNames[i]) {
      moodFace(p, kFaces[i]);
      // Index 5 is "sleepy", the one face that gets the floating letters.
      if (i == 5) sleepyZ(p);
      return;
    }
  if (label == "checkOut") return suitcase(p);
  if (label == "Outer") return exitArrow(p);
  if (label == "cant") return noSign(p);
  if (label == "leaving") return wavingHand(p);
  buildingPicture(p, label);
}

}  // namespace

void drawMoodFace(Painter& p, const std::string& face) {
  const auto& labels = balloonLabels();
  // Searches just the six face labels, so a building or sign name returns here even though
  // balloonPicture could draw it.
  if (std::find(labels.begin(), labels.begin() + 6, face) == labels.begin() + 6) return;
  p.save();
  p.translate(-BX, -BY);
  // Going through balloonPicture gives the sleepy face its letters; MoodFaceClip calls moodFace
  // directly and shows the face without them.
  balloonPicture(p, face);
  p.restore();
}

const std::vector<std::string>& balloonLabels() {
  // Positions fix the frames of BalloonClip: entry i is frame i + 2, so the 29 labels make 30
  // frames. The six faces must stay in front, since drawMoodFace searches that range.
  static const std::vector<std::string> labels = {
      "very_happy", "happy",      "neutral",    "upset",    "very_upset", "sleepy",  "Cottage",
      "Lodge",      "Sauna",      "Gym",        "Bar",      "Jacuzi",     "Arcade",  "IndiaResto",
      "Spa",        "JapanResto", "BaratResto", "Medical",  "Minimarket", "Pool",    "Golf",
      "Icecream",   "Hotdog",     "Taco",       "Giftshop", "checkOut",   "Outer",   "cant",
      "leaving"};
  return labels;
}

const ClipKind& MoodFaceClip() {
  static const ClipKind k = [] {
    ClipKind c("MoodFace", 6);
    c.loops(false);
    for (int i = 0; i < 6; ++i) c.label(i + 1, kFaceNames[i]);
    c.art([](Painter& p, int frame) {
      // Guards the table lookup below, which has exactly six entries.
      if (frame < 1 || frame > 6) return;
      p.save();
      p.translate(-BX, -BY);
      moodFace(p, kFaces[frame - 1]);
      p.restore();
    });
    return c;
  }();
  return k;
}

const ClipKind& BalloonClip() {
  static const ClipKind k = [] {
    const auto& labels = balloonLabels();
    ClipKind c("Balon_272", static_cast<int>(labels.size()) + 1);
    // Frame 1 stays unlabelled and blank, so labels start at 2; "Cottage", entry 6, becomes frame
    // 8.
    for (size_t i = 0; i < labels.size(); ++i) c.label(static_cast<int>(i) + 2, labels[i]);
    c.script(1, [](Clip& clip) { clip.stop(); }).loops(false);
    c.art([](Painter& p, int frame) {
      const auto& all = balloonLabels();
      // Frame 1 leaves before the cloud is painted, so a resting balloon is invisible. The upper
      // bound keeps frame - 2 inside the list.
      if (frame < 2 || frame > static_cast<int>(all.size()) + 1) return;
      cloud(p);
      balloonPicture(p, all[frame - 2]);
    });
    return c;
  }();
  return k;
}

}  // namespace pq::art

// What each guest looks like: the 21 single looks, and the painters of
// heads, faces, hair, hats, glasses, clothes patterns and carried props.
#include <array>
#include <cmath>

#include "art/art_util.h"
#include "art/guest_art_parts.h"

namespace pq::art::guest {

namespace {

constexpr Color SKIN_FAIR = 0xF7D7BF, SKIN_LIGHT = 0xF2C8A2, SKIN_TAN = 0xE3AE84, SKIN_OLIVE = 0xD9A273,
                SKIN_BROWN = 0xB97C52, SKIN_DARK = 0x8A5634;
// facialHair compares the hair colour with the literal value of HAIR_WHITE, so a change to that
// shade has to be made there too.
constexpr Color HAIR_BLOND = 0xEBC35E, HAIR_BROWN = 0x6B4428, HAIR_BLACK = 0x2B2220, HAIR_GINGER = 0xC8642A,
                HAIR_AUBURN = 0x8E3B24, HAIR_GREY = 0xB9B9C2, HAIR_WHITE = 0xF2F0EA;
constexpr Color EYE = 0x2A1E18;

// Starts a look with every other field at its default. Each entry of the table begins with this
// call, so nothing carries over from the entry before it, though they share one variable.
Look make(bool woman, bool old, Build b) {
  Look l;
  l.woman = woman;
  l.old = old;
  l.build = b;
  return l;
}

// The array is indexed by the kind itself, so slot 0 is unused and slots 17 to 24, the couples,
// keep a default look. lookOf keeps callers away from those. It is built once, on first use.
const Look* table() {
  static const std::array<Look, 30> looks = [] {
    std::array<Look, 30> t;
    Look l;
    // 1: young woman, long blond hair, coral sundress with white flowers, straw tote.
    l = make(true, false, Build::Slim);
    l.skin = SKIN_FAIR, l.hairColor = HAIR_BLOND, l.hair = Hair::Long;
    // A dress has no lower garment to colour: torso and skirt both take the top colour and the
    // pattern.
    l.wear = Wear::Dress, l.top = CORAL, l.pattern = Pattern::Floral, l.patternColor = 0xFFF3E6;
    l.shoes = 0xE8A07A, l.prop = Prop::Tote, l.propColor = THATCH;
    t[1] = l;
    // 2: young man in a teal flowered shirt and khaki shorts, a camera.
    l = make(false, false, Build::Average);
    l.skin = SKIN_LIGHT, l.hairColor = HAIR_BROWN, l.hair = Hair::Short;
    l.wear = Wear::ShirtShorts, l.top = TEAL, l.pattern = Pattern::Floral, l.patternColor = FLOWER_YELLOW;
    l.bottom = 0xC9B27C, l.shoes = 0x6B4A30, l.prop = Prop::Camera, l.propColor = 0x33363B;
    t[2] = l;
    // 3: young woman, black bun, lime top and white shorts, sunglasses.
    l = make(true, false, Build::Petite);
    l.skin = SKIN_OLIVE, l.hairColor = HAIR_BLACK, l.hair = Hair::Bun, l.eyes = Eyes::Sunglasses;
    // A tank top brings bare arms, and leg() adds shorts in the bottom colour to it.
    l.wear = Wear::Tank, l.top = 0x9CD34A, l.bottom = WHITE, l.shoes = 0xF5F5F0;
    t[3] = l;
    // 4: broad young man, ginger, red tank top, blue board shorts, cap on backwards.
    l = make(false, false, Build::Broad);
    l.skin = SKIN_LIGHT, l.hairColor = HAIR_GINGER, l.hair = Hair::Short, l.hat = Hat::CapBack,
    l.hatColor = 0xF4F4F0;
    l.wear = Wear::Tank, l.top = BAD, l.bottom = 0x2F6FB8, l.pattern = Pattern::Plain, l.shoes = 0x3A3A40;
    t[4] = l;
    // 5: woman with a yellow headscarf, orange blouse, purple skirt.
    l = make(true, false, Build::Average);
    // The curls show only when she lies or swims, because the scarf hides all hair and is taken
    // off in those two poses.
    l.skin = SKIN_DARK, l.hairColor = HAIR_BLACK, l.hair = Hair::Curly, l.hat = Hat::Scarf, l.hatColor = 0xFFD23F;
    l.wear = Wear::TopSkirt, l.top = FLOWER_ORANGE, l.bottom = 0x7A4AA8, l.shoes = 0x5A3A2A;
    t[5] = l;
    // 6: tall man, yellow polo, grey shorts, sunglasses.
    l = make(false, false, Build::Tall);
    l.skin = SKIN_BROWN, l.hairColor = HAIR_BLACK, l.hair = Hair::Crop, l.eyes = Eyes::Sunglasses;
    // The trim is the colour of the collar's edge; without one, it is derived from the shirt.
    l.wear = Wear::ShirtShorts, l.top = 0xFFD23F, l.trim = 0xE0A82A, l.bottom = 0x7E848C, l.shoes = 0xFAFAF5;
    t[6] = l;
    // 7: sporty woman, red ponytail, sky-blue top, white skirt, pink backpack.
    l = make(true, false, Build::Slim);
    l.skin = SKIN_FAIR, l.hairColor = HAIR_GINGER, l.hair = Hair::Ponytail;
    l.wear = Wear::TopSkirt, l.top = 0x6EC6F0, l.bottom = WHITE, l.shoes = 0xF06BA8;
    l.prop = Prop::Backpack, l.propColor = FLOWER_PINK;
    t[7] = l;
    // 8: tall blond man, white linen shirt, navy trousers, straw fedora.
    l = make(false, false, Build::Tall);
    l.skin = SKIN_FAIR, l.hairColor = HAIR_BLOND, l.hair = Hair::Short, l.hat = Hat::Fedora, l.hatColor = 0xE9CD86;
    // The trim is used twice here, for the collar and for the band of the fedora.
    l.wear = Wear::ShirtTrousers, l.top = 0xFAFAF5, l.bottom = 0x2E3E6A, l.shoes = 0x7A5530, l.trim = 0x2E3E6A;
    t[8] = l;
    // 9: stout, half-bald man with a moustache, orange flowered shirt, a coconut drink.
    l = make(false, false, Build::Stout);
    // Stout is the one build with a belly, which torsoPath pushes out toward the facing.
    l.skin = SKIN_TAN, l.hairColor = HAIR_BROWN, l.hair = Hair::HalfBald, l.beard = Beard::Moustache;
    l.wear = Wear::ShirtShorts, l.top = FLOWER_ORANGE, l.pattern = Pattern::Floral, l.patternColor = 0xFFF3DC;
    l.bottom = 0x8A6A4A, l.shoes = 0x5A4030, l.prop = Prop::Drink, l.propColor = 0x8A5A36;
    t[9] = l;
    // 10: woman, auburn updo, magenta dress, pearls, gold handbag.
    l = make(true, false, Build::Average);
    l.skin = SKIN_LIGHT, l.hairColor = HAIR_AUBURN, l.hair = Hair::Updo, l.necklace = true;
    l.wear = Wear::Dress, l.top = FLOWER_MAGENTA, l.shoes = 0x8A2A5A, l.prop = Prop::Handbag, l.propColor = GOLD;
    t[10] = l;
    // 11: old man, half-bald with a white fringe, glasses, beige cardigan, walking stick.
    l = make(false, true, Build::Average);
    l.skin = SKIN_LIGHT, l.hairColor = HAIR_WHITE, l.hair = Hair::HalfBald, l.eyes = Eyes::Glasses;
    // Long sleeves are a field of their own, so the same kind of shirt can be drawn as a cardigan
    // or jacket.
    l.wear = Wear::ShirtTrousers, l.longSleeves = true, l.top = 0xD8C49A, l.bottom = 0x6E5A44,
    l.shoes = 0x4A3424, l.prop = Prop::Stick, l.propColor = 0x8A5A36;
    t[11] = l;
    // 12: old lady, short grey hair, lilac blouse, long plum skirt, handbag.
    l = make(true, true, Build::Average);
    l.skin = SKIN_FAIR, l.hairColor = HAIR_GREY, l.hair = Hair::ShortCurls;
    l.wear = Wear::LongSkirt, l.top = 0xC2A6E0, l.bottom = 0x6A4A70, l.shoes = 0x4A3A3A,
    l.prop = Prop::Handbag, l.propColor = 0x9A3A3A;
    t[12] = l;
    // 13: old man with a white moustache, flat cap, navy jacket, walking stick.
    l = make(false, true, Build::Slim);
    l.skin = SKIN_TAN, l.hairColor = HAIR_GREY, l.hair = Hair::Short, l.hat = Hat::FlatCap, l.hatColor = 0x8A7458;
    l.beard = Beard::Moustache, l.wear = Wear::ShirtTrousers, l.longSleeves = true, l.top = 0x3E4E7A,
    l.bottom = 0x9A9A94, l.shoes = 0x3A2A20, l.prop = Prop::Stick, l.propColor = 0x5A3A22;
    t[13] = l;
    // 14: old lady, short white hair, glasses, pink cardigan, teal skirt, pearls.
    l = make(true, true, Build::Stout);
    l.skin = SKIN_LIGHT, l.hairColor = HAIR_WHITE, l.hair = Hair::ShortCurls, l.eyes = Eyes::Glasses;
    l.necklace = true, l.wear = Wear::LongSkirt, l.longSleeves = true, l.top = 0xF4A6C0, l.bottom = 0x3F8A88,
    l.shoes = 0x6A4A3A;
    t[14] = l;
    // 15: tall old man, half-bald, sunglasses, pink flowered shirt, white trousers, stick.
    l = make(false, true, Build::Tall);
    l.skin = SKIN_FAIR, l.hairColor = HAIR_GREY, l.hair = Hair::HalfBald, l.eyes = Eyes::Sunglasses;
    l.wear = Wear::ShirtTrousers, l.top = FLOWER_PINK, l.pattern = Pattern::Floral, l.patternColor = 0xFFF6FA,
    l.bottom = 0xF2EEE4, l.shoes = 0x8A6A4A, l.prop = Prop::Cane, l.propColor = 0x5A3A22;
    t[15] = l;
    // 16: old lady, short grey-blue perm under a mint visor, blue dotted dress.
    l = make(true, true, Build::Petite);
    l.skin = SKIN_BROWN, l.hairColor = 0xC8CEDC, l.hair = Hair::ShortCurls, l.hat = Hat::Visor,
    l.hatColor = 0x7FD8B6;
    l.wear = Wear::Dress, l.top = 0x4F86C6, l.pattern = Pattern::Dots, l.patternColor = 0xFFFFFF,
    l.shoes = 0xFAFAF5;
    t[16] = l;
    // 25 Brisella: a huge straw sun hat with a pink band, a long pink gown, star sunglasses.
    l = make(true, false, Build::Slim);
    // The sun hat also decides the shape of the glasses: eyewear draws pink stars for anyone who
    // wears this hat with sunglasses.
    l.skin = SKIN_FAIR, l.hairColor = 0xC8863A, l.hair = Hair::Long, l.hat = Hat::SunHat, l.hatColor = 0xF4E2A6,
    l.eyes = Eyes::Sunglasses, l.wear = Wear::LongDress, l.top = 0xE86A8E, l.trim = 0xFFD6E4,
    l.pattern = Pattern::Dots, l.patternColor = 0xFFD6E4, l.shoes = 0xE86A8E, l.necklace = true;
    t[25] = l;
    // 26 Mr. Gumbo: portly, black top hat and tailcoat, monocle, curled moustache, a cane.
    l = make(false, false, Build::Stout);
    // The trim colours both the bow tie and the band of the top hat.
    l.skin = 0xF1CDB0, l.hairColor = 0x9A9490, l.hair = Hair::Short, l.hat = Hat::TopHat, l.hatColor = 0x2E2E38,
    l.eyes = Eyes::Monocle, l.beard = Beard::Curled, l.wear = Wear::Suit, l.top = 0x3A3A4A, l.bottom = 0x3A3A4A,
    l.trim = BAD, l.shoes = 0x1E1E24, l.prop = Prop::Cane, l.propColor = 0x1E1E24;
    t[26] = l;
    // 27 Odessa Plink: a cloud of curls with a red flower, a long yellow gown, bangles.
    l = make(true, false, Build::Average);
    // This hair style brings its own red flower, which drawHead adds; no field of the look asks
    // for it.
    l.skin = 0xC98E66, l.hairColor = 0x3A2418, l.hair = Hair::BigCurls, l.wear = Wear::LongDress,
    l.top = 0xF5D35A, l.pattern = Pattern::Stripes, l.patternColor = FLOWER_ORANGE, l.trim = 0xE8553A,
    l.shoes = 0xB8614A, l.necklace = true;
    t[27] = l;
    // 28 Cyrus Mubble: red cap, sunglasses, white shirt, red shorts, a surfboard.
    l = make(false, false, Build::Average);
    // With this prop makeRig fixes the near hand beside the body, so that arm doesn't swing as he
    // walks.
    l.skin = 0xE8B995, l.hairColor = HAIR_BROWN, l.hair = Hair::Short, l.hat = Hat::Cap, l.hatColor = BAD,
    l.eyes = Eyes::Sunglasses, l.wear = Wear::ShirtShorts, l.top = 0xFAFAF5, l.trim = BAD, l.bottom = BAD,
    l.shoes = 0xFAFAF5, l.prop = Prop::Surfboard, l.propColor = SEA;
    t[28] = l;
    // 29 Thaddeus Prong: tall, bald, a long white beard, a purple robe and a tall staff.
    l = make(false, false, Build::Tall);
    // The hair needs two painters: from the front it falls behind the head, and from behind it
    // becomes a braid over the back.
    l.skin = 0xF0C9A8, l.hairColor = 0xF4F4F0, l.hair = Hair::BaldLong, l.beard = Beard::Long, l.wear = Wear::Robe,
    l.top = 0x7E5CB0, l.bottom = 0x6A4E8E, l.trim = GOLD, l.pattern = Pattern::Dots, l.patternColor = 0xF2D46A,
    l.shoes = 0x4A3424, l.prop = Prop::Staff, l.propColor = 0x8A5A36;
    t[29] = l;
    return t;
  }();
  return looks.data();
}

}  // namespace

// Returns null for kinds below 1 or above 29 and for the couples, 17 to 24, which have no look of
// their own; coupleLook gives the two looks to ask for instead. The pointer leads into the static
// table, so it stays valid and must not be freed.
const Look* lookOf(int kind) {
  if (kind < 1 || kind > 29 || (kind >= 17 && kind <= 24)) return nullptr;
  return &table()[kind];
}

// ---- Heads ----------------------------------------------------------------

namespace {

// Angles are in degrees and, with y downward, run clockwise on the screen: 0 is right, 90 is down,
// 180 is left and 270 is the top. All the hair arcs below are given this way.
Point onCircle(double cx, double cy, double r, double deg) {
  double a = deg * PI / 180;
  return {cx + std::cos(a) * r, cy + std::sin(a) * r};
}

// Fills and outlines the path that is already laid, so the caller must build it first. The centre
// and radius only place the shine, up and to the left; they don't change the shape.
void hairFill(Painter& p, Color c, double cx, double cy, double r) {
  p.fillRadial({cx - r * 0.3, cy - r * 0.55}, r * 1.6, {{0, highlightOf(c)}, {0.3, topFace(c)}, {0.75, c}, {1, rightFace(c)}},
               true);
  p.stroke(outlineOf(c), 0.6);
}

// The hair over the skull: from angle a0 clockwise over the top to a1 on a
// circle grown by `grow`, then back along the hairline (front: over the
// ear and across the forehead; back: across the nape).
void capPath(Painter& p, const Rig& r, double a0, double a1, double grow, double fringe = 0) {
  const double cx = r.head.x, cy = r.head.y, R = r.headR;
  const bool front = r.side == Side::Front;
  // The start point is kept because the hairline has to lead back to it exactly, whatever the
  // angle and growth.
  Point s = onCircle(cx, cy, R + grow, a0);
  p.newPath();
  p.moveTo(s.x, s.y);
  p.arc(cx, cy, R + grow, a0, a1);
  // The fringe value moves the middle of the front hairline: 0.12 lowers it and -0.15 raises it,
  // which bares more forehead. From behind it has no effect.
  if (front) {
    p.quadTo(cx + R * 0.55, cy + R * 0.1, cx + R * 0.28, cy - R * 0.08);
    p.quadTo(cx - R * 0.35, cy - R * (0.72 - fringe), s.x, s.y);
  } else {
    p.quadTo(cx + R * 0.5, cy + R * 0.85, s.x, s.y);
  }
  p.closePath();
}

void cap(Painter& p, const Look& l, const Rig& r, double grow = 0.7, double fringe = 0) {
  // From the front the arc covers 196 degrees, from just above the left edge over the top to 28
  // degrees below the right one, because the face looks left and the hair reaches farther down
  // behind the ear. From behind it covers 270 degrees. End angles above 360 keep the arc running
  // clockwise over the top.
  if (r.side == Side::Front)
    capPath(p, r, 192, 388, grow, fringe);
  else
    capPath(p, r, 112, 382, grow);
  hairFill(p, l.hairColor, r.head.x, r.head.y, r.headR);
  if (r.side == Side::Back) {
    // A few strands, so the back of a head reads as hair.
    const double cx = r.head.x, cy = r.head.y, R = r.headR;
    p.newPath();
    for (double k : {-0.45, 0.0, 0.42}) {
      p.moveTo(cx + k * R, cy - R * 0.85);
      p.quadTo(cx + k * R * 1.25, cy, cx + k * R * 1.1, cy + R * 0.6);
    }
    p.stroke(detailOf(l.hairColor), 0.4, 0.7);
  }
}

// Little curls along the top of the head.
void curlRow(Painter& p, const Look& l, const Rig& r, double from, double to, int n, double size) {
  for (int i = 0; i < n; ++i) {
    // Spreads the curls evenly with one on each end, so n must be at least 2. From 195 to 330 with
    // n = 6 the step is 135 / 5 = 27 degrees.
    double a = from + (to - from) * i / (n - 1);
    Point q = onCircle(r.head.x, r.head.y, r.headR + 0.3, a);
    p.newPath();
    p.circle(q.x, q.y, size);
    hairFill(p, l.hairColor, q.x, q.y, size);
  }
}

// Hair volume behind the head (long hair, curls, tails).
void backVolume(Painter& p, const Look& l, const Rig& r) {
  const double cx = r.head.x, cy = r.head.y, R = r.headR;
  const bool front = r.side == Side::Front;
  // The minus sign lets the hair swing against the facing. Only the lower points of the shapes add
  // it, so the roots stay fixed to the head.
  const double sway = -r.dirX * r.sway * 0.6;
  switch (l.hair) {
    case Hair::Long: {
      if (!front) return;  // from behind it falls over the back (drawn with the head)
      p.newPath();
      p.moveTo(cx - R * 0.95, cy - R * 0.1);
      p.curveTo(cx - R * 1.1, cy + R * 0.9, cx - R * 0.7 + sway, cy + R + 3.8, cx + sway, cy + R + 4.2);
      p.lineTo(cx + R * 1.0 + sway, cy + R + 3.6);
      p.curveTo(cx + R * 1.35, cy + R * 0.8, cx + R * 1.2, cy - R * 0.5, cx + R * 0.4, cy - R * 0.95);
      p.closePath();
      // Slightly darker than the hair on top, so the part behind the head reads as farther away.
      hairFill(p, shade(l.hairColor, -0.08), cx, cy, R * 1.3);
      break;
    }
    case Hair::BaldLong: {
      // From behind, this hair is the braid that hairOnTop draws over the back.
      if (!front) return;
      p.newPath();
      p.moveTo(cx + R * 0.2, cy - R * 0.2);
      p.quadTo(cx + R * 1.2, cy - R * 0.4, cx + R * 1.25, cy + R * 0.6);
      p.curveTo(cx + R * 1.3, cy + R + 2, cx + R * 0.9 + sway, cy + R + 3.6, cx + R * 0.4 + sway, cy + R + 3.8);
      p.lineTo(cx - R * 0.3, cy + R * 0.6);
      p.closePath();
      hairFill(p, shade(l.hairColor, -0.06), cx + R, cy, R * 1.2);
      break;
    }
    case Hair::Ponytail: {
      // Seen from behind, the tail hangs in front of the head and torso, so hairOnTop draws it
      // instead.
      if (!front) return;
      double s2 = sway * 1.6;
      p.newPath();
      p.moveTo(cx + R * 0.55, cy - R * 0.75);
      p.curveTo(cx + R * 1.7, cy - R * 0.9, cx + R * 1.6 + s2, cy + R * 0.4, cx + R * 1.05 + s2, cy + R * 1.2);
      p.curveTo(cx + R * 1.25 + s2, cy + R * 0.3, cx + R * 1.0, cy - R * 0.25, cx + R * 0.55, cy - R * 0.2);
      p.closePath();
      hairFill(p, l.hairColor, cx + R, cy, R);
      break;
    }
    // Unlike the long styles, this volume is drawn for both sides, since it ends at the jaw and
    // never covers the back.
    case Hair::Bob: {
      p.newPath();
      p.moveTo(cx - R * 1.0, cy - R * 0.2);
      p.curveTo(cx - R * 1.15, cy + R * 0.6, cx - R * 0.9, cy + R * 0.95, cx - R * 0.55, cy + R * 0.95);
      p.lineTo(cx + R * 0.9, cy + R * 0.95);
      p.curveTo(cx + R * 1.2, cy + R * 0.7, cx + R * 1.2, cy - R * 0.3, cx + R * 0.5, cy - R * 0.9);
      p.closePath();
      hairFill(p, shade(l.hairColor, -0.08), cx, cy, R * 1.2);
      break;
    }
    case Hair::BigCurls: {
      // From the front the face looks left, so the mass of curls is moved to the right, toward the
      // back of the head. From behind it is centred.
      double ox = front ? R * 0.35 : 0;
      blobPath(p, cx + ox, cy - R * 0.1, R * 1.62, R * 1.42, 12, 0.1, 8);
      hairFill(p, l.hairColor, cx + ox, cy - R * 0.1, R * 1.6);
      break;
    }
    case Hair::Curly:
    case Hair::ShortCurls: {
      // Both styles share one shape and differ only in size: 1.12 of the head's radius for the
      // longer curls and 1.08 for the short ones.
      double k = l.hair == Hair::Curly ? 1.12 : 1.08;
      double ox = front ? R * 0.18 : 0;
      blobPath(p, cx + ox, cy - R * 0.12, R * k, R * k * 0.98, 10, 0.09, 12);
      hairFill(p, l.hairColor, cx + ox, cy, R * k);
      break;
    }
    // The other styles lie close to the skull, so hairOnTop alone draws them.
    default: break;
  }
}

// The hair drawn over the head.
void hairOnTop(Painter& p, const Look& l, const Rig& r) {
  // Runs after the skull, ear and face are painted, so it can cover their upper parts. Styles that
  // hang down behind the body are drawn here only from the back, where backVolume leaves them out.
  const double cx = r.head.x, cy = r.head.y, R = r.headR;
  const bool front = r.side == Side::Front;
  const double sway = -r.dirX * r.sway * 0.6;
  switch (l.hair) {
    case Hair::Short: cap(p, l, r); break;
    // Cropped hair stands off the skull by 0.25 instead of 0.7 and has a lower hairline.
    case Hair::Crop: cap(p, l, r, 0.25, 0.12); break;
    case Hair::Spiky: {
      cap(p, l, r, 0.5);
      // Five spikes stand at 200, 230, 260, 290 and 320 degrees, each 24 degrees wide at its foot.
      // The feet lie inside the skull's edge, at 0.9 of the radius, so no gap shows between a
      // spike and the cap.
      for (int i = 0; i < 5; ++i) {
        double a = 200 + i * 30;
        Point b0 = onCircle(cx, cy, R * 0.9, a - 12), b1 = onCircle(cx, cy, R * 0.9, a + 12);
        Point tip = onCircle(cx, cy, R + 2.0, a);
        p.newPath();
        p.polygon({b0, tip, b1});
        hairFill(p, l.hairColor, cx, cy, R);
      }
      break;
    }
    case Hair::HalfBald: {
      // A fringe round the back and the sides; the crown shines.
      if (front) {
        // Round the back of the head from above the ear to the nape...
        p.newPath();
        // The arc runs from 318 to 412 degrees, which is 52 past the full turn: from the upper
        // right, down the back of the head, to the nape.
        Point s = onCircle(cx, cy, R + 0.5, 318);
        p.moveTo(s.x, s.y);
        p.arc(cx, cy, R + 0.5, 318, 412);
        p.quadTo(cx + R * 0.62, cy + R * 0.35, cx + R * 0.5, cy - R * 0.1);
        p.quadTo(cx + R * 0.62, cy - R * 0.45, s.x, s.y);
        p.closePath();
        hairFill(p, l.hairColor, cx, cy, R);
        // ... and a tuft at the temple.
        p.newPath();
        p.moveTo(cx - R * 1.02, cy - R * 0.3);
        p.quadTo(cx - R * 1.12, cy + R * 0.05, cx - R * 0.86, cy + R * 0.22);
        p.quadTo(cx - R * 0.8, cy - R * 0.05, cx - R * 1.02, cy - R * 0.3);
        p.closePath();
        hairFill(p, l.hairColor, cx, cy, R);
      } else {
        // A horseshoe round the lower back of the head, ear to ear.
        p.newPath();
        // Starting at -8 and ending at 188 takes the arc through 90, the bottom, so the crown
        // stays bare.
        Point s = onCircle(cx, cy, R + 0.5, -8);
        p.moveTo(s.x, s.y);
        p.arc(cx, cy, R + 0.5, -8, 188);
        p.quadTo(cx - R * 0.7, cy + R * 0.05, cx - R * 0.1, cy + R * 0.38);
        p.quadTo(cx + R * 0.6, cy + R * 0.05, s.x, s.y);
        p.closePath();
        hairFill(p, l.hairColor, cx, cy, R);
      }
      // The shine is drawn from both sides, after the fringe, as a half-clear white spot on the
      // bare crown.
      dot(p, cx - R * 0.25, cy - R * 0.62, R * 0.28, 0xFFFFFF, 0.45);
      break;
    }
    case Hair::Bald: dot(p, cx - R * 0.3, cy - R * 0.55, R * 0.3, 0xFFFFFF, 0.5); break;
    case Hair::BaldLong:
      // A bald crown; from behind, a thin fringe and a long braid down the back.
      if (!front) {
        p.newPath();
        Point s = onCircle(cx, cy, R + 0.4, 0);
        p.moveTo(s.x, s.y);
        p.arc(cx, cy, R + 0.4, 0, 180);
        p.quadTo(cx, cy + R * 1.2, s.x, s.y);
        p.closePath();
        hairFill(p, l.hairColor, cx, cy, R);
        // Four overlapping knots make the braid. With t going 0, 1/3, 2/3, 1, each lies lower and
        // is narrower (1.25 down to 0.95), and takes more of the sway, so the root is still and
        // the tip swings most.
        for (int i = 0; i < 4; ++i) {
          double t = i / 3.0;
          Point q{cx + sway * t, cy + R * 0.85 + t * 5.2};
          p.newPath();
          p.ellipse(q.x, q.y, 1.25 - t * 0.3, 1.05);
          hairFill(p, l.hairColor, q.x, q.y, 1.2);
        }
      }
      dot(p, cx - R * 0.3, cy - R * 0.55, R * 0.3, 0xFFFFFF, 0.5);
      break;
    case Hair::Long:
      if (front) {
        cap(p, l, r, 0.8, -0.05);
      } else {
        // From behind, skull cap and falling hair are one shape: the arc goes over the top from
        // left to right, then the curves run down to the hem and back up to the start. It covers
        // the shoulders because the head is painted after the torso.
        p.newPath();
        p.moveTo(cx - R * 1.05, cy);
        p.arc(cx, cy, R + 0.8, 180, 360);
        p.curveTo(cx + R * 1.2, cy + R * 0.9, cx + R * 1.0 + sway, cy + R + 3.2, cx + R * 0.8 + sway, cy + R + 4.4);
        p.quadTo(cx + sway, cy + R + 5.2, cx - R * 0.85 + sway, cy + R + 4.2);
        p.curveTo(cx - R * 1.05 + sway, cy + R + 3.0, cx - R * 1.15, cy + R * 0.8, cx - R * 1.05, cy);
        p.closePath();
        hairFill(p, l.hairColor, cx, cy, R * 1.3);
        p.newPath();
        p.moveTo(cx - R * 0.2, cy - R * 0.6);
        p.quadTo(cx - R * 0.1 + sway, cy + R, cx - R * 0.15 + sway, cy + R + 4);
        p.moveTo(cx + R * 0.45, cy - R * 0.4);
        p.quadTo(cx + R * 0.5 + sway, cy + R, cx + R * 0.45 + sway, cy + R + 3.6);
        p.stroke(detailOf(l.hairColor), 0.45, 0.8);
      }
      break;
    case Hair::Ponytail:
      cap(p, l, r, 0.6, -0.1);
      if (!front) {
        double s2 = sway * 1.4;
        p.newPath();
        p.moveTo(cx - R * 0.35, cy - R * 0.25);
        p.curveTo(cx - R * 0.5 + s2, cy + R * 0.9, cx + s2, cy + R + 2.5, cx + s2 * 1.3, cy + R + 4);
        p.curveTo(cx + R * 0.4 + s2, cy + R + 2.0, cx + R * 0.45, cy + R * 0.6, cx + R * 0.35, cy - R * 0.25);
        p.closePath();
        hairFill(p, l.hairColor, cx, cy + R, R);
        p.newPath();
        // The hair tie is drawn last, so it covers the place where the tail meets the cap.
        p.ellipse(cx, cy - R * 0.22, R * 0.42, R * 0.2);
        p.fill(FLOWER_PINK);
      }
      break;
    case Hair::Bun: {
      cap(p, l, r, 0.5, -0.15);
      // From the front the bun sits up and to the right, behind the turned face; from behind it
      // sits on the back of the head. It is drawn after the cap and so lies on top of it.
      Point b = front ? Point{cx + R * 0.5, cy - R * 0.95} : Point{cx, cy - R * 0.55};
      p.newPath();
      p.circle(b.x, b.y, R * 0.46);
      hairFill(p, l.hairColor, b.x, b.y, R * 0.46);
      break;
    }
    case Hair::Updo: {
      Point b{cx + (front ? R * 0.25 : 0), cy - R * 1.02};
      p.newPath();
      p.ellipse(b.x, b.y, R * 0.62, R * 0.5);
      hairFill(p, l.hairColor, b.x, b.y, R * 0.6);
      // Here the cap comes after the bun and covers its lower edge, so the hair seems to be
      // gathered upward. The gold pin has to follow both.
      cap(p, l, r, 0.6, -0.1);
      dot(p, b.x + R * 0.45, b.y + R * 0.3, 0.7, GOLD);
      break;
    }
    case Hair::Bob:
      if (front) {
        p.newPath();
        Point s = onCircle(cx, cy, R + 0.8, 185);
        p.moveTo(s.x, s.y);
        p.arc(cx, cy, R + 0.8, 185, 390);
        p.quadTo(cx + R * 0.5, cy + R * 0.1, cx + R * 0.3, cy - R * 0.2);
        // A straight line instead of a curve gives this style its level fringe. The cap's shared
        // path can't do this, so the front has a path of its own.
        p.lineTo(cx - R * 0.95, cy - R * 0.25);
        p.closePath();
        hairFill(p, l.hairColor, cx, cy, R);
      } else {
        cap(p, l, r, 0.9);
      }
      break;
    case Hair::Curly:
    case Hair::ShortCurls:
      if (front) {
        // From the front only the curls along the top are added; the blob from backVolume already
        // gives the mass behind them.
        curlRow(p, l, r, 195, 330, 6, R * 0.3);
      } else {
        capPath(p, r, 100, 400, 0.6);
        hairFill(p, l.hairColor, cx, cy, R);
        // The curls go on round to 400 degrees, or 40 past the right edge, so that the rim of the
        // cap below is hidden on that side too.
        curlRow(p, l, r, 140, 400, 8, R * 0.32);
      }
      break;
    case Hair::BigCurls:
      if (front) {
        curlRow(p, l, r, 190, 335, 6, R * 0.36);
      } else {
        capPath(p, r, 90, 410, 0.8);
        hairFill(p, l.hairColor, cx, cy, R);
        curlRow(p, l, r, 120, 420, 10, R * 0.4);
      }
      break;
  }
}

void face(Painter& p, const Look& l, const Rig& r) {
  const double cx = r.head.x, cy = r.head.y, R = r.headR;
  // The features are centred 0.22 of the radius toward the facing, which turns the face: with a
  // radius of 5.6 they move 1.23 to the left. facialHair and eyewear repeat this offset and must
  // keep to it, or beard and glasses slip off the face.
  const double fx = cx + r.dirX * R * 0.22;
  const double ey = cy + R * 0.12;
  // Cheeks.
  dot(p, fx - R * 0.55, cy + R * 0.42, R * 0.17, 0xF0707A, 0.35);
  dot(p, fx + R * 0.5, cy + R * 0.42, R * 0.17, 0xF0707A, 0.35);
  // Eyes.
  for (double ex : {fx - R * 0.3, fx + R * 0.3}) {
    // Set by drawPosed for a lying figure. A closed eye is a short curve bent downward, and the
    // loop goes on at once, so no pupil or glint is added.
    if (r.eyesClosed) {
      p.newPath();
      p.moveTo(ex - 0.7, ey);
      p.quadTo(ex, ey + 0.6, ex + 0.7, ey);
      p.stroke(EYE, 0.5);
      continue;
    }
    p.newPath();
    p.ellipse(ex, ey, 0.62, 0.85);
    p.fill(EYE);
    dot(p, ex + 0.2, ey - 0.35, 0.22, 0xFFFFFF);
  }
  // Brows on old faces.
  if (l.old) {
    p.newPath();
    p.moveTo(fx - R * 0.45, ey - 1.5);
    p.lineTo(fx - R * 0.15, ey - 1.7);
    p.moveTo(fx + R * 0.15, ey - 1.7);
    p.lineTo(fx + R * 0.45, ey - 1.5);
    p.stroke(shade(l.hairColor, -0.25), 0.45);
  }
  // Nose and mouth.
  p.newPath();
  p.moveTo(fx + r.dirX * 0.2, ey + 0.9);
  p.quadTo(fx + r.dirX * 0.7, ey + 1.5, fx, ey + 1.7);
  p.stroke(shade(l.skin, -0.3), 0.4);
  p.newPath();
  p.moveTo(fx - 1.0, cy + R * 0.52);
  p.quadTo(fx, cy + R * 0.52 + 1.0, fx + 1.0, cy + R * 0.52);
  p.stroke(l.woman ? 0xC8404A : 0x8A3A2A, 0.55);
}

void ear(Painter& p, const Look& l, const Rig& r) {
  const double R = r.headR;
  // From the front the head is turned to the left, so the visible ear lies well inside the circle
  // on the right. From behind it sits near the edge, on the side the figure faces.
  double ex = r.head.x + (r.side == Side::Front ? R * 0.52 : R * 0.86);
  double ey = r.head.y + R * 0.15;
  p.newPath();
  p.ellipse(ex, ey, R * 0.15, R * 0.21);
  fillOutlined(p, shade(l.skin, -0.06), 0.4);
}

void facialHair(Painter& p, const Look& l, const Rig& r) {
  // Beards are drawn from the front only; from behind the head would hide them.
  if (l.beard == Beard::None || r.side != Side::Front) return;
  const double cx = r.head.x, cy = r.head.y, R = r.headR;
  const double fx = cx + r.dirX * R * 0.22;
  // A plain moustache on hair of exactly this white takes a slightly darker tone. Other beards and
  // colours use the hair colour as it is.
  const Color c = l.beard == Beard::Moustache && l.hairColor == 0xF2F0EA ? 0xE8E6E0 : l.hairColor;
  if (l.beard == Beard::Long) {
    double sway = -r.dirX * r.sway * 0.5;
    p.newPath();
    p.moveTo(cx - R * 0.9, cy + R * 0.05);
    // The beard is fixed at the cheeks, and only its lower points take the sway, so it swings from
    // the chin. Its tip hangs 6.5 below the bottom of the head, over the chest, which is painted
    // earlier.
    p.curveTo(cx - R * 0.9, cy + R * 1.1, fx - 1.5 + sway, cy + R + 4, fx + sway, cy + R + 6.5);
    p.curveTo(fx + 2 + sway, cy + R + 4, cx + R * 0.75, cy + R * 1.0, cx + R * 0.62, cy + R * 0.2);
    p.quadTo(fx + 1, cy + R * 0.75, fx, cy + R * 0.72);
    p.quadTo(fx - 1.5, cy + R * 0.75, cx - R * 0.9, cy + R * 0.05);
    p.closePath();
    hairFill(p, c, cx, cy + R, R);
    p.newPath();
    p.moveTo(fx - 1, cy + R + 1);
    p.quadTo(fx - 0.6 + sway, cy + R + 3.5, fx + sway, cy + R + 5.5);
    p.moveTo(fx + 1.2, cy + R + 0.5);
    p.quadTo(fx + 1.2 + sway, cy + R + 2.5, fx + 0.8 + sway, cy + R + 4);
    p.stroke(detailOf(c), 0.4, 0.8);
  }
  // The moustache (also over a long beard).
  double my = cy + R * 0.4;
  // The upper edge dips in the middle under the nose and the lower edge is nearly flat, so the
  // shape thins out to both ends.
  p.newPath();
  p.moveTo(fx - 1.9, my + 0.5);
  p.quadTo(fx - 1, my - 0.7, fx, my - 0.1);
  p.quadTo(fx + 1, my - 0.7, fx + 1.9, my + 0.5);
  p.quadTo(fx, my + 0.6, fx - 1.9, my + 0.5);
  p.closePath();
  fillOutlined(p, c, 0.35);
  // The curls are open strokes that begin just inside the moustache's tips and turn up and back,
  // so they join it without a gap.
  if (l.beard == Beard::Curled) {
    p.newPath();
    p.moveTo(fx - 1.8, my + 0.4);
    p.curveTo(fx - 3.2, my + 0.6, fx - 3.4, my - 0.8, fx - 2.6, my - 0.9);
    p.moveTo(fx + 1.8, my + 0.4);
    p.curveTo(fx + 3.2, my + 0.6, fx + 3.4, my - 0.8, fx + 2.6, my - 0.9);
    p.stroke(outlineOf(c), 0.55);
  }
}

void eyewear(Painter& p, const Look& l, const Rig& r) {
  if (l.eyes == Eyes::Plain || r.side != Side::Front) return;
  const double cx = r.head.x, cy = r.head.y, R = r.headR;
  // The same centre and height as the eyes in face(), so the lenses lie over them.
  const double fx = cx + r.dirX * R * 0.22, ey = cy + R * 0.12;
  switch (l.eyes) {
    case Eyes::Sunglasses: {
      bool star = l.hat == Hat::SunHat;  // Brisella's are pink stars
      Color lens = star ? 0xD63C8F : 0x1E2228;
      for (double ex : {fx - R * 0.34, fx + R * 0.34}) {
        p.newPath();
        if (star) {
          std::vector<Point> pts;
          // Ten points, 36 degrees apart, alternate between radius 1.75 and 0.85. Starting at -90
          // puts the first outer point at the top, which makes an upright star with five tips.
          for (int i = 0; i < 10; ++i) pts.push_back(onCircle(ex, ey, i % 2 ? 0.85 : 1.75, -90 + i * 36));
          p.polygon(pts);
        } else {
          p.roundRect(ex - 1.2, ey - 0.8, 2.4, 1.7, 0.7);
        }
        p.fill(lens, 1, true);
        p.stroke(outlineOf(lens), 0.35);
        dot(p, ex - 0.4, ey - 0.2, 0.3, 0xFFFFFF, 0.7);
      }
      // One path holds the bridge between the lenses and the side arm, which runs back to the
      // right until it reaches the ear.
      p.newPath();
      p.moveTo(fx - 0.3, ey - 0.3);
      p.lineTo(fx + 0.3, ey - 0.3);
      p.moveTo(fx + R * 0.34 + 1.2, ey - 0.4);
      p.lineTo(cx + R * 0.55, ey - 0.6);
      p.stroke(lens, 0.45);
      break;
    }
    case Eyes::Glasses:
      p.newPath();
      p.circle(fx - R * 0.32, ey, 1.15);
      p.circle(fx + R * 0.32, ey, 1.15);
      p.moveTo(fx - R * 0.32 + 1.15, ey);
      p.lineTo(fx + R * 0.32 - 1.15, ey);
      p.moveTo(fx + R * 0.32 + 1.15, ey - 0.2);
      p.lineTo(cx + R * 0.5, ey - 0.3);
      p.stroke(0x4A3A34, 0.45);
      break;
    case Eyes::Monocle:
      p.newPath();
      // Centred exactly on the right eye, at 0.3 of the radius. The glass is only 0.35 opaque, so
      // the eye drawn before it still shows.
      p.circle(fx + R * 0.3, ey, 1.35);
      p.fill(0xFFFFFF, 0.35, true);
      p.stroke(GOLD, 0.55);
      p.newPath();
      p.moveTo(fx + R * 0.3 + 1.0, ey + 1.0);
      // The chain ends 3 below the shoulder line, on the chest, and so needs the torso to be
      // painted before the head.
      p.quadTo(cx + R * 0.7, cy + R * 1.2, cx + R * 0.4, r.shoulderY + 3);
      p.stroke(GOLD, 0.35);
      break;
    default: break;
  }
}

// ---- Hats -----------------------------------------------------------------

void brimEllipse(Painter& p, double x, double y, double rx, double ry, Color c) {
  p.newPath();
  p.ellipse(x, y, rx, ry);
  p.fillLinear({x, y - ry}, {x, y + ry}, {{0, topFace(c)}, {1, rightFace(c)}}, true);
  p.stroke(outlineOf(c), 0.55);
}

void hat(Painter& p, const Look& l, const Rig& r) {
  const double cx = r.head.x, cy = r.head.y, R = r.headR;
  const bool front = r.side == Side::Front;
  const Color c = l.hatColor;
  switch (l.hat) {
    case Hat::None: break;
    case Hat::Cap:
    case Hat::CapBack: {
      // The brim points forward (Cap) or back (CapBack); it shows in front of
      // the dome when it points at the viewer's side of the head.
      double bx = l.hat == Hat::Cap ? r.dirX : -r.dirX;
      // A cap worn forward shows its brim over the dome from the front and behind it from the
      // back; a cap worn backward does the reverse. For CapBack seen from the front the test is
      // false != true, so the brim goes first and the dome covers its root.
      bool brimFirst = (l.hat == Hat::Cap) != front;
      auto brim = [&] {
        p.newPath();
        p.moveTo(cx + bx * R * 0.2, cy - R * 0.45);
        p.quadTo(cx + bx * R * 1.5, cy - R * 0.55, cx + bx * R * 1.75, cy - R * 0.15);
        p.quadTo(cx + bx * R * 1.1, cy - R * 0.05, cx + bx * R * 0.2, cy - R * 0.2);
        p.closePath();
        fillOutlined(p, shade(c, -0.12), 0.5);
      };
      if (brimFirst) brim();
      p.newPath();
      p.moveTo(cx - R * 1.05, cy - R * 0.28);
      p.curveTo(cx - R * 1.05, cy - R * 1.45, cx + R * 1.05, cy - R * 1.45, cx + R * 1.05, cy - R * 0.28);
      p.quadTo(cx, cy - R * 0.5, cx - R * 1.05, cy - R * 0.28);
      p.closePath();
      fillRoundOutlined(p, c, cx, cy - R * 0.6, R);
      dot(p, cx, cy - R * 1.08, 0.6, shade(c, -0.25));
      if (!brimFirst) brim();
      break;
    }
    case Hat::Fedora:
    case Hat::SunHat: {
      bool sun = l.hat == Hat::SunHat;
      // Both hats share one construction and differ in proportion. The sun hat's brim reaches 2.35
      // head radii to each side against 1.5, and its crown is 2.8 high against 4.2.
      double by = cy - R * (sun ? 0.62 : 0.58);
      double rx = R * (sun ? 2.35 : 1.5), ry = R * (sun ? 0.62 : 0.42);
      // The brim comes first, so the crown drawn next stands on it and hides its middle.
      brimEllipse(p, cx, by, rx, ry, c);
      if (sun) {
        // Straw weave on the brim.
        p.newPath();
        p.ellipse(cx, by, rx * 0.78, ry * 0.75);
        p.stroke(detailOf(c), 0.35, 0.8);
      }
      double h = sun ? 2.8 : 4.2, w0 = R * (sun ? 0.95 : 0.9), w1 = R * (sun ? 0.8 : 0.72);
      p.newPath();
      p.moveTo(cx - w0, by);
      p.lineTo(cx - w1, by - h);
      p.quadTo(cx, by - h - (sun ? 1.6 : 0.4), cx + w1, by - h);
      p.lineTo(cx + w0, by);
      p.quadTo(cx, by + 1.2, cx - w0, by);
      p.closePath();
      fillLitOutlined(p, c, by - h, by);
      if (!sun) {
        p.newPath();
        p.moveTo(cx - w1 * 0.2, by - h - 0.1);
        p.lineTo(cx + w1 * 0.25, by - h + 1.2);
        p.stroke(detailOf(c), 0.5);
      }
      // The band.
      Color band = sun ? FLOWER_PINK : (l.trim ? l.trim : 0x6B4A30);
      // The band follows the curve of the crown's foot and is slightly narrower than the crown, so
      // it stays within the outline.
      p.newPath();
      p.moveTo(cx - w0 * 0.98, by - 0.3);
      p.quadTo(cx, by + 0.9, cx + w0 * 0.98, by - 0.3);
      p.lineTo(cx + w0 * 0.92, by - 1.5);
      p.quadTo(cx, by - 0.3, cx - w0 * 0.92, by - 1.5);
      p.closePath();
      p.fill(band);
      if (sun) {
        // The flowers sit on the right from the front and on the left from behind, which is the
        // same spot on the hat seen from either side.
        double fx = cx + (front ? w0 * 0.7 : -w0 * 0.7);
        flower(p, fx, by - 1, 2.0, FLOWER_PINK, FLOWER_YELLOW);
        flower(p, fx + (front ? 2.3 : -2.3), by - 0.2, 1.4, 0xFFFFFF, FLOWER_YELLOW);
      }
      break;
    }
    case Hat::Visor: {
      // Only a band round the head, without a crown, so the hair drawn before it stays visible
      // above.
      p.newPath();
      p.moveTo(cx - R * 1.02, cy - R * 0.3);
      p.quadTo(cx, cy - R * 0.85, cx + R * 1.02, cy - R * 0.3);
      p.lineTo(cx + R * 1.0, cy - R * 0.05);
      p.quadTo(cx, cy - R * 0.55, cx - R * 1.0, cy - R * 0.05);
      p.closePath();
      fillOutlined(p, c, 0.45);
      // The peak points at the viewer's left, like the face, and can't be seen from behind.
      if (front) {
        p.newPath();
        p.moveTo(cx - R * 0.2, cy - R * 0.45);
        p.quadTo(cx - R * 1.6, cy - R * 0.5, cx - R * 1.8, cy - R * 0.05);
        p.quadTo(cx - R * 1.0, cy + R * 0.0, cx + R * 0.1, cy - R * 0.15);
        p.closePath();
        fillOutlined(p, shade(c, 0.1), 0.45);
      }
      break;
    }
    case Hat::FlatCap: {
      double fx = r.dirX;
      p.newPath();
      p.moveTo(cx - R * 1.08, cy - R * 0.2);
      p.curveTo(cx - R * 1.1, cy - R * 1.3, cx + R * 1.1, cy - R * 1.3, cx + R * 1.1, cy - R * 0.2);
      p.quadTo(cx, cy - R * 0.5, cx - R * 1.08, cy - R * 0.2);
      p.closePath();
      fillRoundOutlined(p, c, cx, cy - R * 0.6, R);
      if (front) {
        p.newPath();
        // The peak follows the facing and is drawn after the crown, so it lies in front of it.
        // From behind it is left out.
        p.moveTo(cx + fx * R * 0.1, cy - R * 0.42);
        p.quadTo(cx + fx * R * 1.2, cy - R * 0.45, cx + fx * R * 1.45, cy - R * 0.2);
        p.quadTo(cx + fx * R * 0.8, cy - R * 0.12, cx + fx * R * 0.1, cy - R * 0.22);
        p.closePath();
        fillOutlined(p, shade(c, -0.15), 0.45);
      }
      // Tweed flecks.
      for (int i = 0; i < 6; ++i)
        dot(p, cx - R * 0.7 + i * R * 0.28, cy - R * (0.6 + 0.25 * ((i * 7) % 3) / 2.0), 0.28, shade(c, 0.3));
      break;
    }
    case Hat::TopHat: {
      double by = cy - R * 0.72;
      // The whole hat sits 0.2 to the right of the head's centre; each part adds the same 0.2, so
      // they must be moved together.
      brimEllipse(p, cx + 0.2, by, R * 1.2, R * 0.32, c);
      double w = R * 0.72, h = 7.2;
      p.newPath();
      p.moveTo(cx + 0.2 - w, by);
      p.lineTo(cx + 0.2 - w * 0.92, by - h);
      p.quadTo(cx + 0.2, by - h - 0.8, cx + 0.2 + w * 0.92, by - h);
      p.lineTo(cx + 0.2 + w, by);
      p.quadTo(cx + 0.2, by + 0.9, cx + 0.2 - w, by);
      p.closePath();
      // Uses stronger steps of light than the other hats, from 0.35 lighter to 0.3 darker, so that
      // a nearly black hat still looks round.
      p.fillLinear({cx - w, 0}, {cx + w, 0}, {{0, shade(c, 0.35)}, {0.4, c}, {1, shade(c, -0.3)}}, true);
      p.stroke(shade(c, -0.5), 0.55);
      p.newPath();
      // Drawn after the crown's outline, so the band runs across its full width just above the
      // brim.
      p.moveTo(cx + 0.2 - w * 0.99, by - 1.8);
      p.quadTo(cx + 0.2, by - 0.8, cx + 0.2 + w * 0.99, by - 1.8);
      p.lineTo(cx + 0.2 + w, by - 0.4);
      p.quadTo(cx + 0.2, by + 0.6, cx + 0.2 - w, by - 0.4);
      p.closePath();
      p.fill(l.trim ? l.trim : BAD);
      break;
    }
    case Hat::Scarf: {
      p.newPath();
      if (front) {
        // The front opening leaves the face free, while the cloth reaches down over the ear on the
        // right. From behind the scarf covers the head to the nape. It hides the whole hairline,
        // which is why the hair is not drawn under it.
        p.moveTo(cx - R * 1.08, cy + R * 0.05);
        p.curveTo(cx - R * 1.25, cy - R * 1.55, cx + R * 1.3, cy - R * 1.5, cx + R * 1.12, cy + R * 0.4);
        p.quadTo(cx + R * 0.6, cy + R * 0.5, cx + R * 0.35, cy - R * 0.05);
        p.quadTo(cx - R * 0.3, cy - R * 0.62, cx - R * 1.08, cy + R * 0.05);
      } else {
        p.moveTo(cx - R * 1.12, cy + R * 0.35);
        p.curveTo(cx - R * 1.3, cy - R * 1.5, cx + R * 1.3, cy - R * 1.5, cx + R * 1.12, cy + R * 0.35);
        p.quadTo(cx, cy + R * 0.75, cx - R * 1.12, cy + R * 0.35);
      }
      p.closePath();
      fillRoundOutlined(p, c, cx, cy - R * 0.6, R);
      for (int i = 0; i < 5; ++i) dot(p, cx - R * 0.6 + i * R * 0.3, cy - R * (0.85 + (i % 2) * 0.2), 0.45, BAD);
      // The knot and its two tails at the back of the head.
      double kx = cx + (front ? R * 0.95 : 0), ky = cy + (front ? -R * 0.1 : -R * 0.25);
      double sway = -r.dirX * r.sway * 0.8;
      // The two tails are mirror images, with k as the side. Both start at the knot and take the
      // full sway at their ends; the knot is drawn after them to cover where they meet.
      for (double k : {-1.0, 1.0}) {
        p.newPath();
        p.moveTo(kx, ky);
        p.quadTo(kx + k * 1.2 + sway, ky + 2, kx + k * 1.6 + sway, ky + 3.8);
        p.lineTo(kx + k * 0.4 + sway, ky + 3.4);
        p.closePath();
        fillOutlined(p, shade(c, -0.08), 0.4);
      }
      p.newPath();
      p.circle(kx, ky, 1.1);
      fillOutlined(p, c, 0.4);
      break;
    }
  }
}

}  // namespace

void drawBackHair(Painter& p, const Look& l, const Rig& r) {
  // Hair is left out under a scarf, since it would stick out around it. Lying and swimming figures
  // wear no hat, so their hair must come back. drawHead tests the same condition for the hair on
  // top, and the two must agree or half of the hair goes missing.
  if (l.hat != Hat::Scarf || r.pose == Pose::Lie || r.pose == Pose::Swim) backVolume(p, l, r);
}

// Builds the head in layers from the skull outward, so each later part covers the ones before. The
// ear goes before the hair, which may hide it, and the hat comes last to cover the crown. Back
// hair is not drawn here, as it has to go under the body.
void drawHead(Painter& p, const Look& l, const Rig& r) {
  const double cx = r.head.x, cy = r.head.y, R = r.headR;
  p.newPath();
  p.circle(cx, cy, R);
  fillRoundOutlined(p, l.skin, cx, cy, R, 0.65);
  ear(p, l, r);
  if (r.side == Side::Front) face(p, l, r);
  if (l.hat != Hat::Scarf || r.pose == Pose::Lie || r.pose == Pose::Swim) hairOnTop(p, l, r);
  if (l.hair == Hair::BigCurls) {
    // The flower is on the right from the front and on the left from behind, so it stays on the
    // same side of her head. It depends on the hair style alone and is kept in every pose.
    Point fl = r.side == Side::Front ? Point{cx + R * 0.9, cy - R * 0.7} : Point{cx - R * 0.8, cy - R * 0.8};
    flower(p, fl.x, fl.y, 2.2, FLOWER_RED, FLOWER_YELLOW);
  }
  facialHair(p, l, r);
  eyewear(p, l, r);
  // Hats come off in bed and in the water, but glasses stay on.
  if (r.pose != Pose::Lie && r.pose != Pose::Swim) hat(p, l, r);
}

}  // namespace pq::art::guest

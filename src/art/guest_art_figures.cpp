// The guests' figures: posing a look (stand, walk, sit, lie, swim), drawing
// its body and clothes, couples walking hand in hand, and the body clips.
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "art/art_util.h"
#include "art/guest_art.h"
#include "art/guest_art_parts.h"

namespace pq::art {

namespace guest {

namespace {

// Body measures in the figure's own drawing units. The three W values are half widths, since the
// outlines run from minus to plus that value. The field order matters, because dimsOf fills the
// struct with bare brace lists.
struct Dims {
  double legLen, torsoLen, shoulderW, waistW, hipW, belly, headR;
};

// The build sets all seven measures, then sex and age are added on top, so they combine freely.
// Look 16 (petite, old, woman) gets legs 8.3 - 0.7 = 7.6, shoulders 3.6 - 0.4 = 3.2, hips 3.4 +
// 0.3 = 3.7 and a head radius of 5.4 - 0.15 = 5.25.
Dims dimsOf(const Look& l) {
  Dims d{9, 9, 4.2, 3.4, 3.6, 0, 5.6};
  switch (l.build) {
    case Build::Slim: d = {9.5, 8.8, 3.8, 3.0, 3.3, 0, 5.5}; break;
    case Build::Average: break;
    case Build::Broad: d = {9, 9.4, 5.2, 3.8, 3.8, 0, 5.6}; break;
    case Build::Stout: d = {8.4, 9, 4.7, 4.6, 4.4, 1.7, 5.7}; break;
    case Build::Tall: d = {10.6, 10, 4.3, 3.5, 3.7, 0, 5.6}; break;
    case Build::Petite: d = {8.3, 8.3, 3.6, 2.9, 3.4, 0, 5.4}; break;
  }
  if (l.woman) {
    d.shoulderW -= 0.4;
    d.waistW -= 0.3;
    d.hipW += 0.3;
  }
  if (l.old) {
    d.legLen -= 0.7;
    d.torsoLen -= 0.5;
    d.headR -= 0.15;
  }
  return d;
}

Point lerp(Point a, Point b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
Point mid(Point a, Point b) { return lerp(a, b, 0.5); }

// A quadratic curve cut at t: the control and end points of its first part.
std::pair<Point, Point> firstPart(Point a, Point c, Point b, double t) {
  // De Casteljau's split. With a = (0,0), c = (2,4), b = (4,0) and t = 0.5, c1 is (1,2), c2 is
  // (3,2) and the cut falls at (2,2). The part drawn from a lies exactly on the whole curve, so a
  // sleeve or trouser leg follows its limb.
  Point c1 = lerp(a, c, t), c2 = lerp(c, b, t);
  return {c1, lerp(c1, c2, t)};
}

// Props that are not listed, such as the tote, camera and backpack, leave the near arm its full
// swing.
bool holdsInHand(Prop p) {
  return p == Prop::Stick || p == Prop::Cane || p == Prop::Staff || p == Prop::Handbag || p == Prop::Drink ||
         p == Prop::Surfboard;
}

// A robe counts as a dress here and as trousers in leg(), so it paints a skirt in the top colour
// over legs in the bottom colour.
bool isDress(Wear w) { return w == Wear::Dress || w == Wear::LongDress || w == Wear::Robe; }
bool isSkirt(Wear w) { return w == Wear::TopSkirt || w == Wear::LongSkirt; }
bool longHem(Wear w) { return w == Wear::LongDress || w == Wear::Robe || w == Wear::LongSkirt; }

}  // namespace

// Works out every joint of one figure for one frame; the painters below only read them. Y grows
// downward. On its feet a figure has the ground at y = 0 and its hips at minus the leg length,
// while a seated one has its hips at the origin, so the caller places the seat there.
Rig makeRig(const Look& l, Pose pose, int frame, Side side) {
  Rig r;
  // A lying figure always shows its face; the side only turns it end for end.
  if (pose == Pose::Lie) {
    // The flip has to be noted before the side is overwritten on the next line, or both ends of a
    // bed would look the same.
    r.lieFlipped = side == Side::Back;
    side = Side::Front;
  }
  r.side = side;
  r.pose = pose;
  // Front faces down and to the left, Back up and to the right. The half step in y against a full
  // step in x follows the 2:1 slant of the floor.
  r.dirX = side == Side::Front ? -1 : 1;
  r.dirY = side == Side::Front ? 0.5 : -0.5;
  const Dims d = dimsOf(l);
  r.shoulderW = d.shoulderW;
  r.waistW = d.waistW;
  r.hipW = d.hipW;
  r.belly = d.belly;
  r.headR = d.headR;
  const int poses = visitorframe::WALK_POSES;
  // Frames count from 1 and wrap. In C++ the remainder of a negative number is negative, so the
  // cycle length is added and the remainder taken again: frame 0 becomes the last pose instead of
  // a negative index.
  const int f = ((frame - 1) % poses + poses) % poses;
  const double phi = 2 * PI * f / poses;
  // The sine moves the limbs to and fro and the cosine lifts the feet. Both stay 0 outside Walk,
  // which lets the same leg and arm formulas serve a still figure.
  const double s = pose == Pose::Walk ? std::sin(phi) : 0, c = pose == Pose::Walk ? std::cos(phi) : 0;
  const double hipX = l.woman ? 1.3 : 1.5;
  const double armLen = l.old ? 7.1 : 7.6;
  const double stoop = l.old ? 1.1 : 0;
  const int idle = ((frame - 1) % 4 + 4) % 4;  // the small motions of the other poses

  // Both thighs get the same offset, so the knees stay as far apart as the hips. The shins then
  // drop 5.6, which puts the feet at y = 8.0 from the front (2.4 + 5.6) and 4.0 from behind (-1.6
  // + 5.6).
  if (pose == Pose::Sit) {
    r.hipY = 0;
    r.hipN = {hipX, 0};
    r.hipF = {-hipX, 0};
    Point thigh = side == Side::Front ? Point{-3.4, 2.4} : Point{3.2, -1.6};
    r.kneeN = {r.hipN.x + thigh.x, r.hipN.y + thigh.y};
    r.kneeF = {r.hipF.x + thigh.x, r.hipF.y + thigh.y};
    r.footN = {r.kneeN.x - r.dirX * 0.3, r.kneeN.y + 5.6};
    r.footF = {r.kneeF.x - r.dirX * 0.3, r.kneeF.y + 5.6};
  } else {
    // The body is highest, by 0.6, when the legs pass each other (c is 1 or -1) and back at its
    // normal height at full stride (c is 0). Squaring gives two rises for each cycle, one for each
    // step.
    double bob = pose == Pose::Walk ? -0.6 * c * c : 0;
    r.hipY = -d.legLen + bob;
    r.hipN = {hipX, r.hipY};
    r.hipF = {-hipX, r.hipY};
    const double stride = l.old ? 1.7 : 2.4;
    // Moves a foot along the facing direction from a point just inside its hip. For a man seen
    // from the front at full stride, the near foot lands at x = 1.35 - 2.4 = -1.05 and y = 0.5 *
    // 2.4 * 0.6 = 0.72.
    auto foot = [&](Point hip, double swing, double lift) {
      return Point{hip.x * 0.9 + r.dirX * swing * stride, r.dirY * swing * stride * 0.6 - lift};
    };
    // A foot is lifted only while it travels forward, and the two conditions exclude each other,
    // so one foot is always on the ground.
    double liftN = std::max(0.0, c) * 1.4, liftF = std::max(0.0, -c) * 1.4;
    r.footN = foot(r.hipN, s, liftN);
    r.footF = foot(r.hipF, -s, liftF);
    // The knee starts halfway between hip and foot and is pushed toward the facing, further when
    // the foot is lifted, so the leg never bends backward.
    auto knee = [&](Point hip, Point ft, double lift) {
      Point m = mid(hip, ft);
      return Point{m.x + r.dirX * (0.35 + lift * 0.7), m.y};
    };
    r.kneeN = knee(r.hipN, r.footN, liftN);
    r.kneeF = knee(r.hipF, r.footF, liftF);
  }
  r.waistY = r.hipY - d.torsoLen * 0.45;
  r.shoulderY = r.hipY - d.torsoLen;
  r.shN = {d.shoulderW - 0.7, r.shoulderY + 1.1};
  r.shF = {-d.shoulderW + 0.7, r.shoulderY + 1.1};

  // Arms swing against the legs; a hand holding something swings less.
  bool nearProp = holdsInHand(l.prop) && (pose == Pose::Stand || pose == Pose::Walk);
  // A hanging hand rises a little at either end of its swing, as on a real arm of fixed length.
  // The outward offset keeps it clear of the body.
  auto hand = [&](Point sh, double swing, double outward) {
    return Point{sh.x + outward + r.dirX * swing * 2.0, sh.y + armLen - std::abs(swing) * 0.4 + r.dirY * swing * 1.0};
  };
  // The near leg swings with s, so the near arm takes -s and the far arm s.
  r.handN = hand(r.shN, -s * (nearProp ? 0.35 : 1), 0.7);
  r.handF = hand(r.shF, s, -0.7);
  if (pose == Pose::Sit) {
    // Hands rest on the lap; on frame 2 the near hand goes up to the mouth.
    r.handN = {r.kneeN.x * 0.55 + 0.8, r.hipY - 1.2};
    r.handF = {r.kneeF.x * 0.55 - 0.6, r.hipY - 1.0};
    if (idle == 1) r.handN = {r.dirX * 1.5 + 1.0, r.shoulderY + 1.5};
  }
  // Uses phi directly, because s and c are 0 in this pose. The surface lies 4.2 below the
  // shoulders, and drawPosed shifts the body by the same 4.2 to bring it to y = 0; the two numbers
  // must change together.
  if (pose == Pose::Swim) {
    // Breaststroke: the hands sweep out and back just under the surface.
    const double surface = r.shoulderY + 4.2;
    double sweep = std::cos(phi), lift = std::max(0.0, std::sin(phi));
    r.handN = {r.shN.x + 2.4 + sweep * 1.4, surface - 0.2 - lift * 0.8};
    r.handF = {r.shF.x - 2.4 - sweep * 1.4, surface - 0.2 - lift * 0.8};
  }
  const bool onFeet = pose == Pose::Stand || pose == Pose::Walk;
  // Props that need a fixed grip replace the swung hand. This has to come before the elbows, which
  // are derived from the hands.
  if (l.prop == Prop::Drink && onFeet) r.handN = {r.shN.x + 0.3 + r.dirX * 1.6, r.shN.y + 4.4};
  if (l.prop == Prop::Surfboard && onFeet) r.handN = {r.shN.x + 2.0, r.shN.y + 6.2};
  // The elbow sits near the middle of the arm, pushed away from the facing and away from the body,
  // the opposite way to the knee.
  r.elbowN = {mid(r.shN, r.handN).x - r.dirX * 0.5 + 0.5, mid(r.shN, r.handN).y + 0.4};
  r.elbowF = {mid(r.shF, r.handF).x - r.dirX * 0.5 - 0.5, mid(r.shF, r.handF).y + 0.4};
  if (l.prop == Prop::Drink && onFeet) r.elbowN = {r.shN.x + 1.2, r.shN.y + 4.6};

  // The head overlaps the shoulders slightly, as only 0.86 of its radius is counted. A stoop
  // carries it 1.1 forward and 0.77 down.
  r.head = {r.dirX * (0.3 + stoop), r.shoulderY - 0.6 - d.headR * 0.86 + stoop * 0.7};
  if (pose == Pose::Sit && idle == 3) r.head.x += r.dirX * 0.6;  // a glance around
  // Hair, skirts and scarf tails multiply this to trail behind the step, and hang still whenever
  // it is 0.
  r.sway = s;
  return r;
}

namespace {

// ---- Body ---------------------------------------------------------------

void shoe(Painter& p, const Look& l, const Rig& r, Point ft) {
  p.newPath();
  p.ellipse(ft.x + r.dirX * 0.6, ft.y - 0.4, 1.65, 1.0);
  fillOutlined(p, l.shoes, 0.5);
}

void leg(Painter& p, const Look& l, const Rig& r, Point hip, Point knee, Point ft) {
  // Chooses the control point so that the curve passes through the knee at its middle. For hip
  // (0,-8), knee (1,-4) and foot (0,0) it is (2,-4), and the curve's midpoint is then (0 + 2 * 2 +
  // 0) / 4 = 1 in x, which is the knee.
  Point ctrl = {2 * knee.x - (hip.x + ft.x) / 2, 2 * knee.y - (hip.y + ft.y) / 2};
  const bool trousers = l.wear == Wear::ShirtTrousers || l.wear == Wear::Suit || l.wear == Wear::Robe;
  const double w = l.build == Build::Stout || l.build == Build::Broad ? 2.8 : 2.5;
  limb(p, hip, ctrl, ft, trousers ? l.bottom : l.skin, w);
  // Shorts are a second, wider limb over the skin. Since the knee is at 0.5 of the curve, 0.45
  // ends just above it; when seated the cloth runs to 0.75.
  if (l.wear == Wear::ShirtShorts || l.wear == Wear::Tank) {
    auto [c1, e] = firstPart(hip, ctrl, ft, r.pose == Pose::Sit ? 0.75 : 0.45);
    limb(p, hip, c1, e, l.bottom, w + 1.0);
  } else if (r.pose == Pose::Sit && (isDress(l.wear) || isSkirt(l.wear))) {
    // A seated skirt covers the thighs.
    auto [c1, e] = firstPart(hip, ctrl, ft, longHem(l.wear) ? 1.0 : 0.8);
    limb(p, hip, c1, e, isDress(l.wear) ? l.top : l.bottom, w + 1.6);
  }
  // Painted after the leg, so the shoe covers the rounded end of the limb.
  shoe(p, l, r, ft);
}

void arm(Painter& p, const Look& l, Point sh, Point elbow, Point hand) {
  Point ctrl = {2 * elbow.x - (sh.x + hand.x) / 2, 2 * elbow.y - (sh.y + hand.y) / 2};
  const bool sleeves = l.longSleeves || l.wear == Wear::Suit || l.wear == Wear::Robe;
  const double w = l.build == Build::Broad ? 2.4 : 2.1;
  if (sleeves) {
    limb(p, sh, ctrl, hand, l.top, l.wear == Wear::Robe ? w + 0.9 : w + 0.3);
  } else {
    limb(p, sh, ctrl, hand, l.skin, w);
    // Tank tops and both dress cuts leave the arm bare; other clothes without long sleeves get a
    // short sleeve over the first 0.38 of the arm. A robe has already taken the long-sleeve
    // branch.
    if (l.wear != Wear::Tank && l.wear != Wear::Dress && l.wear != Wear::LongDress) {
      auto [c1, e] = firstPart(sh, ctrl, hand, 0.38);
      limb(p, sh, c1, e, l.top, w + 0.9);
    }
  }
  dot(p, hand.x, hand.y, 1.15, l.skin);
  p.newPath();
  p.circle(hand.x, hand.y, 1.15);
  p.stroke(outlineOf(l.skin), 0.45);
}

// The skirt of a dress or a skirt, from the waist to its hem.
struct SkirtShape {
  // The top and hem are heights, wl and hl the half widths at those heights, and sway the sideways
  // shift of the hem alone.
  double top, hem, wl, hl, sway;
};

SkirtShape skirtShape(const Look& l, const Rig& r) {
  double top = isDress(l.wear) ? r.waistY : r.waistY + 0.6;
  // A long hem stops 1.3 above the ground, whatever the leg length. A short one on a standing
  // figure ends halfway down the leg: with hips at -9 it is at -4.5. On a seat the short hem falls
  // 2.2 below the hips.
  double hem = longHem(l.wear) ? -1.3 : r.hipY + (r.pose == Pose::Sit ? 2.2 : (-r.hipY) * 0.5);
  if (r.pose == Pose::Sit) hem = std::min(hem, 3.0);
  double flare = longHem(l.wear) ? 2.8 : 2.1;
  double sway = -r.dirX * r.sway * 0.7;
  return {top, hem, r.waistW + r.belly * 0.5, r.hipW + flare, sway};
}

void skirtPath(Painter& p, const Look& l, const Rig& r) {
  auto [top, hem, wl, hl, sway] = skirtShape(l, r);
  p.newPath();
  p.moveTo(-wl, top);
  p.curveTo(-wl - 0.6, (top + hem) / 2, -hl + sway, hem - 2, -hl + sway, hem);
  p.quadTo(sway, hem + 1.1, hl + sway, hem);
  p.curveTo(hl + sway, hem - 2, wl + 0.6, (top + hem) / 2, wl, top);
  p.closePath();
}

void skirt(Painter& p, const Look& l, const Rig& r, Color c) {
  auto [top, hem, wl, hl, sway] = skirtShape(l, r);
  skirtPath(p, l, r);
  p.fillLinear({-hl, 0}, {hl, 0}, {{0, topFace(c)}, {0.5, c}, {1, rightFace(c)}}, true);
  // The pattern belongs to the top's cloth, so it runs on into a dress but not onto a separate
  // skirt. The path is laid again afterwards, because the stroke needs the outline and not what
  // the pattern painted.
  if (isDress(l.wear) && l.pattern != Pattern::Plain) {
    p.save();
    p.clipPath();
    drawClothesPattern(p, l, {-hl - 2, top - 1, 2 * hl + 4, hem - top + 3});
    p.restore();
    skirtPath(p, l, r);
  }
  p.stroke(outlineOf(c), 0.6);
  // A fold or two.
  p.newPath();
  p.moveTo(-wl * 0.3, top + 2);
  p.quadTo(-hl * 0.35 + sway * 0.5, (top + hem) / 2 + 1, -hl * 0.45 + sway, hem);
  p.moveTo(wl * 0.5, top + 2);
  p.quadTo(hl * 0.45 + sway * 0.5, (top + hem) / 2 + 1, hl * 0.55 + sway, hem);
  p.stroke(detailOf(c), 0.4, 0.7);
  if (l.trim && longHem(l.wear)) {
    p.newPath();
    p.moveTo(-hl + sway, hem - 1.3);
    p.quadTo(sway, hem - 0.2, hl + sway, hem - 1.3);
    p.stroke(l.trim, 1.1);
  }
}

void torso(Painter& p, const Look& l, const Rig& r) {
  Color c = l.top;
  torsoPath(p, r);
  p.fillLinear({-r.shoulderW, 0}, {r.shoulderW, 0}, {{0, topFace(c)}, {0.45, c}, {1, rightFace(c)}}, true);
  // The clip lets the pattern and waistband be drawn as plain rectangles and still end at the
  // body's edge. It is lifted before the outline, which would otherwise lose its outer half.
  p.save();
  p.clipPath();
  drawClothesPattern(p, l, {-r.shoulderW - 3, r.shoulderY - 1, 2 * r.shoulderW + 6, r.hipY - r.shoulderY + 3});
  // Trousers' or shorts' waistband under a shirt's hem.
  if (l.wear == Wear::ShirtShorts || l.wear == Wear::ShirtTrousers || l.wear == Wear::Tank || l.wear == Wear::Suit) {
    p.newPath();
    // The band starts 1.3 above the hips and the torso ends about 1.2 below them, so roughly 2.5
    // of the lower garment's colour shows.
    p.rect(-r.hipW - 2, r.hipY - 1.3, 2 * r.hipW + 4, 4);
    p.fill(l.bottom);
    p.newPath();
    p.moveTo(-r.hipW - 2, r.hipY - 1.3);
    p.lineTo(r.hipW + 2, r.hipY - 1.3);
    p.stroke(outlineOf(l.bottom), 0.5);
  }
  p.restore();
  torsoPath(p, r);
  p.stroke(outlineOf(c), 0.65);
  const bool front = r.side == Side::Front;
  const double nx = r.dirX * 0.6;  // the neckline turns with the face
  if (l.wear == Wear::Suit && front) {
    // Shirt front, lapels and a bow tie.
    p.newPath();
    p.moveTo(nx - 1.6, r.shoulderY + 0.4);
    p.lineTo(nx + 1.6, r.shoulderY + 0.4);
    p.lineTo(nx, r.waistY + 0.5);
    p.closePath();
    p.fill(WHITE);
    p.newPath();
    // The four corners are joined crosswise, so the shape crosses itself in the middle and fills
    // as the two halves of a bow.
    p.moveTo(nx - 1.4, r.shoulderY + 1.2);
    p.lineTo(nx - 1.2, r.shoulderY + 2.0);
    p.lineTo(nx + 1.2, r.shoulderY + 1.2);
    p.lineTo(nx + 1.4, r.shoulderY + 2.0);
    p.closePath();
    // A trim of 0 means none was chosen, so a pure black trim can't be asked for.
    p.fill(l.trim ? l.trim : BAD);
    dot(p, nx, r.waistY + 1.8, 0.35, GOLD);
    dot(p, nx, r.waistY + 3.3, 0.35, GOLD);
  } else if (front && (l.wear == Wear::ShirtShorts || l.wear == Wear::ShirtTrousers)) {
    // An open collar.
    p.newPath();
    p.moveTo(nx - 1.8, r.shoulderY + 0.2);
    p.lineTo(nx, r.shoulderY + 2.2);
    p.lineTo(nx + 1.8, r.shoulderY + 0.2);
    p.stroke(l.trim ? l.trim : detailOf(c), 0.6);
    p.newPath();
    p.moveTo(nx - 1.0, r.shoulderY + 0.3);
    p.lineTo(nx, r.shoulderY + 1.6);
    p.lineTo(nx + 1.0, r.shoulderY + 0.3);
    p.closePath();
    p.fill(l.skin);
  }
  if (l.necklace && front) {
    // Seven beads run from 27 to about 153 degrees. With y downward those angles lie below the
    // centre, so the string hangs in a curve under the neck.
    for (int i = 0; i < 7; ++i) {
      double a = PI * (0.15 + i * 0.117);
      dot(p, nx + std::cos(a) * 2.2, r.shoulderY + 0.2 + std::sin(a) * 1.8, 0.42, 0xFFF8EE);
    }
  }
}

// The neck between the shoulders and the head.
void neck(Painter& p, const Look& l, const Rig& r) {
  p.newPath();
  // Follows half of the head's sideways offset, so it joins a head that leans forward to shoulders
  // that stay centred.
  p.roundRect(r.head.x * 0.5 - 1.3, r.shoulderY - 2.2, 2.6, 3.2, 1.0);
  p.fill(shade(l.skin, -0.1));
}

}  // namespace

// The torso's outline alone, without paint; the caller fills, clips or strokes it. A positive grow
// pushes the outline outward on all sides.
void torsoPath(Painter& p, const Rig& r, double grow) {
  const double sw = r.shoulderW + grow, ww = r.waistW + grow, hw = r.hipW + grow;
  const double top = r.shoulderY + 0.3 - grow, bottom = r.hipY + 1.2 + grow;
  // The belly bulges toward the facing.
  const double bf = r.belly * 1.2, bb = r.belly * 0.5;
  // The facing side gets 1.2 of the belly and the other side 0.5. A stout figure (1.7) seen from
  // the front bulges 2.04 on the left and 0.85 on the right.
  const double wl = r.dirX < 0 ? ww + bf : ww + bb, wr = r.dirX < 0 ? ww + bb : ww + bf;
  p.newPath();
  p.moveTo(-sw, top + 1.2);
  p.quadTo(-sw, top, -sw + 1.6, top);
  p.lineTo(sw - 1.6, top);
  p.quadTo(sw, top, sw, top + 1.2);
  p.curveTo(sw, r.waistY - 1, wr, r.waistY - 1, wr, r.waistY + 0.5);
  p.curveTo(wr, bottom - 1.5, hw, bottom - 1, hw, bottom);
  p.quadTo(0, bottom + 0.6, -hw, bottom);
  p.curveTo(-hw, bottom - 1, -wl, bottom - 1.5, -wl, r.waistY + 0.5);
  p.curveTo(-wl, r.waistY - 1, -sw, r.waistY - 1, -sw, top + 1.2);
  p.closePath();
}

// Strokes the curve twice, first 0.9 wider in the outline colour and then in the fill colour,
// which leaves a rim of 0.45 on each side. Round joins are off when it returns, so a caller that
// wants them must set them again.
void limb(Painter& p, Point a, Point ctrl, Point b, Color c, double w) {
  p.setRoundJoins(true);
  for (int pass = 0; pass < 2; ++pass) {
    p.newPath();
    p.moveTo(a.x, a.y);
    p.quadTo(ctrl.x, ctrl.y, b.x, b.y);
    p.stroke(pass == 0 ? outlineOf(c) : c, pass == 0 ? w + 0.9 : w);
  }
  p.setRoundJoins(false);
}

void dot(Painter& p, double x, double y, double r, Color c, double alpha) {
  p.newPath();
  p.circle(x, y, r);
  p.fill(c, alpha);
}

namespace {

// One person in a pose, standing on its origin.
void drawPerson(Painter& p, const Look& l, const Rig& r) {
  // Seats, beds and water are the caller's; only a figure on its feet casts a shadow.
  if (r.pose == Pose::Stand || r.pose == Pose::Walk) softShadow(p, 2.2, 0.3, 7, 2.4);
  // Everything is painted from back to front, so the order of the calls is the depth order. The
  // skirt goes under the torso, and the near arm over the front prop so that its hand covers the
  // grip.
  drawBackHair(p, l, r);
  drawBehindProp(p, l, r);
  arm(p, l, r.shF, r.elbowF, r.handF);
  if (r.pose != Pose::Swim) {
    // The leg that is farther from the viewer first.
    bool nearFirst = r.side == Side::Back ? false : r.footN.y < r.footF.y;
    if (nearFirst) leg(p, l, r, r.hipN, r.kneeN, r.footN);
    leg(p, l, r, r.hipF, r.kneeF, r.footF);
    if (!nearFirst) leg(p, l, r, r.hipN, r.kneeN, r.footN);
  }
  if (isDress(l.wear)) skirt(p, l, r, l.top);
  if (isSkirt(l.wear)) skirt(p, l, r, l.bottom);
  torso(p, l, r);
  drawFrontProp(p, l, r);
  arm(p, l, r.shN, r.elbowN, r.handN);
  neck(p, l, r);
  drawHead(p, l, r);
}

// One person in any pose: a lying body is turned onto the row axis, a
// swimmer shows only what is above the water.
void drawPosed(Painter& p, const Look& l, Rig& r, int frame) {
  p.save();
  if (r.pose == Pose::Lie) {
    // Eyes are open on frames 1 and 2 and closed on 3 and 4, then it repeats. This is set on the
    // rig because face() reads it from there.
    r.eyesClosed = ((frame - 1) % 4 + 4) % 4 >= 2;
    // The angles differ by 180, so the head points the opposite way along the same line. The shift
    // of 15 acts along the body, about half its height, and centres it on the origin instead of
    // standing it on its feet.
    p.rotate(r.lieFlipped ? 116.6 : -63.4);
    p.translate(0, 15);
  }
  if (r.pose == Pose::Swim) {
    p.newPath();
    // The clip is set before the bobbing shift, so the waterline stays fixed near y = 0 while the
    // swimmer moves up and down through it.
    p.rect(-20, -50, 40, 50.2);
    p.clipPath();
    double bob = std::sin(2 * PI * (frame - 1) / visitorframe::WALK_POSES) * 0.5;
    p.translate(0, -r.shoulderY - 4.2 + bob);
    // Swimwear: bare shoulders, or a swimsuit in the top's colour.
    Look swimmer = l;
    swimmer.wear = Wear::Tank;
    swimmer.longSleeves = false;
    swimmer.necklace = false;
    if (!l.woman) swimmer.top = l.skin, swimmer.pattern = Pattern::Plain;
    drawPerson(p, swimmer, r);
    p.restore();
    return;
  }
  drawPerson(p, l, r);
  p.restore();
}

// Where the partners of a couple stand: abreast, the first a little behind.
constexpr Point PARTNER_A{-4, -2}, PARTNER_B{4, 2};

// Draws both partners from their own looks and rigs. Standing or walking, the joined hand is the
// middle of the two hands, lowered by 0.6, worked out in the couple's space and then moved back
// into each partner's own.
void drawCouple(Painter& p, int kind, Pose pose, int frame, Side side) {
  const Look* a = lookOf(coupleLook(kind, 0));
  const Look* b = lookOf(coupleLook(kind, 1));
  if (!a || !b) return;
  Point oa = PARTNER_A, ob = PARTNER_B;
  if (pose == Pose::Lie) oa = {-5, 2.5}, ob = {5, -2.5};
  Rig ra = makeRig(*a, pose, frame, side), rb = makeRig(*b, pose, frame, side);
  if (pose == Pose::Stand || pose == Pose::Walk) {
    // Hand in hand: the first's near hand meets the second's far hand.
    Point ha{ra.handN.x + oa.x, ra.handN.y + oa.y}, hb{rb.handF.x + ob.x, rb.handF.y + ob.y};
    Point m = mid(ha, hb);
    m.y += 0.6;
    ra.handN = {m.x - oa.x, m.y - oa.y};
    rb.handF = {m.x - ob.x, m.y - ob.y};
    // The elbows made by makeRig belong to the old hand positions, so they are placed anew.
    ra.elbowN = {mid(ra.shN, ra.handN).x, mid(ra.shN, ra.handN).y + 0.8};
    rb.elbowF = {mid(rb.shF, rb.handF).x, mid(rb.shF, rb.handF).y + 0.8};
    ra.nearHolds = rb.farHolds = true;
  }
  for (auto [l, r, o] : {std::tuple{a, &ra, oa}, std::tuple{b, &rb, ob}}) {
    p.save();
    p.translate(o.x, o.y);
    drawPosed(p, *l, *r, frame);
    p.restore();
  }
}

// Two rings half a cycle apart grow from 0.75 to 1.35 of the width while fading out. On frame 1
// the first has opacity 0.7 and the second, halfway, 0.35, so one appears as the other vanishes.
void swimRipples(Painter& p, double w, int frame) {
  double t = ((frame - 1) % visitorframe::WALK_POSES) / double(visitorframe::WALK_POSES);
  for (int i = 0; i < 2; ++i) {
    double k = std::fmod(t + i * 0.5, 1.0);
    p.newPath();
    p.ellipse(0, 0, w * (0.75 + 0.6 * k), 2.4 * (0.75 + 0.6 * k));
    p.stroke(0xFFFFFF, 0.7, 0.7 * (1 - k));
  }
}

}  // namespace

}  // namespace guest

using namespace guest;

bool isCoupleKind(int kind) { return kind >= 17 && kind <= 24; }

// Gives the look of one partner; any partner but 0 means the second. Kind 21 is row 4, so its
// looks are 9 and 10. A kind that is not a couple is returned unchanged.
int coupleLook(int kind, int partner) {
  static const int looks[8][2] = {{2, 1}, {4, 3}, {6, 5}, {8, 7}, {9, 10}, {11, 12}, {13, 14}, {15, 16}};
  if (!isCoupleKind(kind)) return kind;
  return looks[kind - 17][partner ? 1 : 0];
}

// Draws nothing for a kind out of range. Ripples go first so that the swimmer covers their middle.
void drawGuestFigure(Painter& p, int look, Pose pose, int frame, Side side) {
  if (look < 1 || look > GUEST_KINDS) return;
  const bool couple = isCoupleKind(look);
  if (pose == Pose::Swim) {
    p.save();
    swimRipples(p, couple ? 13 : 8, frame);
    p.restore();
  }
  if (couple) {
    drawCouple(p, look, pose, frame, side);
    return;
  }
  const Look* l = lookOf(look);
  if (!l) return;
  Rig r = makeRig(*l, pose, frame, side);
  drawPosed(p, *l, r, frame);
}

// The clips are built on the first call and never changed after it, so the returned references
// stay valid. Unknown kinds share one empty clip of a single frame.
const ClipKind& VisitorClip(int kind) {
  static const ClipKind empty("Visitor0", 1);
  if (kind < 1 || kind > GUEST_KINDS) return empty;
  static const std::vector<ClipKind> kinds = [] {
    using namespace visitorframe;
    std::vector<ClipKind> v;
    v.reserve(GUEST_KINDS);
    for (int i = 1; i <= GUEST_KINDS; ++i) {
      ClipKind c("Visitor" + std::to_string(i), COUNT);
      c.label(STAND_FRONT, "stand_front").label(STAND_BACK, "stand_back");
      c.label(WALK_FRONT, "walk_front").label(WALK_BACK, "walk_back");
      c.script(STAND_FRONT, [](Clip& clip) { clip.stop(); });
      c.script(STAND_BACK, [](Clip& clip) { clip.stop(); });
      for (int start : {WALK_FRONT, WALK_BACK}) {
        c.script(start, [](Clip& clip) { clip.play(); });
        c.script(start + WALK_LEN, [start](Clip& clip) { clip.gotoAndPlay(start); });
        // Frames within a hold reuse the art of its first frame: with a hold of 3, k = 5 maps to 5
        // - 2 = 3. The closing frame k = WALK_LEN maps to the start, which needs WALK_LEN to be a
        // multiple of WALK_HOLD.
        for (int k = 0; k <= WALK_LEN; ++k)
          if (k % WALK_HOLD || k == WALK_LEN) c.sameArt(start + k, start + k % WALK_LEN - k % WALK_HOLD);
      }
      // The kind is captured by value, since the painter runs long after the loop variable is
      // gone.
      c.art([i](Painter& p, int frame) {
        if (frame == STAND_FRONT || frame == STAND_BACK) {
          drawGuestFigure(p, i, Pose::Stand, 1, frame == STAND_FRONT ? Side::Front : Side::Back);
          return;
        }
        bool front = frame < WALK_BACK;
        int k = frame - (front ? WALK_FRONT : WALK_BACK);
        drawGuestFigure(p, i, Pose::Walk, k / WALK_HOLD + 1, front ? Side::Front : Side::Back);
      });
      v.push_back(c);
    }
    return v;
  }();
  return kinds[kind - 1];
}

namespace {

void groundRing(Painter& p) {
  const Color c = 0x7FE3FF;
  p.save();
  // Halving the height turns the circles into ellipses lying on the floor: radius 15 becomes 30
  // wide and 15 high.
  p.scale(1, 0.5);
  p.newPath();
  p.circle(0, 0, 15);
  p.fillRadial({0, 0}, 15, {{0, c, 0.05}, {0.65, c, 0.22}, {1, c, 0}});
  p.newPath();
  p.circle(0, 0, 12.5);
  p.stroke(c, 3.2, 0.35, true);
  p.stroke(0xFFFFFF, 1.1, 0.95);
  p.restore();
}

void focusArrow(Painter& p, int frame) {
  // Frame 13 would equal frame 1, so the jump from 12 back to 1 shows no jerk. The arrow's middle
  // moves between -44.2 and -41.8.
  double t = (frame - 1) / 12.0;
  double y = -43 + std::sin(t * 2 * PI) * 1.2;  // the arrow's middle
  softShadow(p, 1, y + 2, 3.5, 1.1, 0.18);
  p.setRoundJoins(true);
  p.newPath();
  p.polygon({{-3.4, y - 4}, {3.4, y - 4}, {3.4, y - 0.6}, {5.4, y - 0.6}, {0, y + 4.2}, {-5.4, y - 0.6},
             {-3.4, y - 0.6}});
  p.fillLinear({0, y - 4}, {0, y + 4}, {{0, 0xFFFFFF}, {1, 0xBFF4FF}}, true);
  p.stroke(0x2F8FB0, 0.9);
  p.setRoundJoins(false);
}

}  // namespace

const ClipKind& VisitorGround() {
  static const ClipKind k = ClipKind("VisitorGround", 2)
                                .label(1, "showing")
                                .label(2, "hiding")
                                .script(1, [](Clip& c) { c.stop(); })
                                .script(2, [](Clip& c) { c.stop(); })
                                .art([](Painter& p, int frame) {
                                  if (frame == 1) groundRing(p);
                                });
  return k;
}

// Frame 12 jumps back to 1, so the arrow bobs for as long as it plays. Frame 13 draws nothing and
// stops; it is entered by its label.
const ClipKind& VisitorOnFocus() {
  static const ClipKind k = ClipKind("VisitorOnFocus", 13)
                                .label(1, "showing")
                                .label(13, "hiding")
                                .script(12, [](Clip& c) { c.gotoAndPlay(1); })
                                .script(13, [](Clip& c) { c.stop(); })
                                .art([](Painter& p, int frame) {
                                  if (frame <= 12) focusArrow(p, frame);
                                });
  return k;
}

}  // namespace pq::art

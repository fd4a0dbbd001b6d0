// What guests carry (bags, a camera, sticks, a drink, a surfboard, a staff)
// and the patterns on their clothes.
#include <cmath>

#include "art/art_util.h"
#include "art/guest_art_parts.h"

namespace pq::art::guest {

namespace {

// Names the props that handProp draws at a hand. Both passes ask this list first, so a new hand
// prop needs an entry here as well as a case in handProp; with the case alone it would not be
// drawn.
bool handHeld(Prop p) {
  return p == Prop::Stick || p == Prop::Cane || p == Prop::Staff || p == Prop::Handbag || p == Prop::Drink ||
         p == Prop::Surfboard;
}

void line(Painter& p, Point a, Point b, Color c, double w) {
  p.newPath();
  p.moveTo(a.x, a.y);
  p.lineTo(b.x, b.y);
  p.stroke(c, w);
}

// A pole with an outline from the hand to the ground (or up), and its top.
void pole(Painter& p, Point a, Point b, Color c, double w) {
  p.setRoundJoins(true);
  // The outline goes down first and 0.8 wider, so 0.4 of it shows on each side: a pole of 0.9 lies
  // on a dark stroke of 1.7. Swapping the two lines would hide the colour.
  line(p, a, b, outlineOf(c), w + 0.8);
  line(p, a, b, c, w);
  // Round joins are switched off here, not put back to what they were, so a caller that wants them
  // on has to set them again.
  p.setRoundJoins(false);
}

// h is the hand that carries the prop, handF from the behind pass or handN from the front pass.
// The ground is y = 0 and up is negative, so h.y - 2 lies above the hand; multiplying by dirX
// turns an offset with the figure.
void handProp(Painter& p, const Look& l, const Rig& r, Point h) {
  const Color c = l.propColor;
  // Stick, cane and staff reach down to the ground, so they need a figure on its feet. These are
  // the same two poses in which carries lets them through.
  const bool stands = r.pose == Pose::Stand || r.pose == Pose::Walk;
  switch (l.prop) {
    case Prop::Stick:
    case Prop::Cane: {
      if (!stands) return;
      // Planted a little ahead of the hand; a crook (stick) or a gold knob (cane).
      Point foot{h.x + r.dirX * 1.4, 0};
      pole(p, {h.x, h.y - 0.6}, foot, c, 0.9);
      if (l.prop == Prop::Stick) {
        // The crook is one curve built twice, stroked at 1.6 and then at 0.9, which leaves a rim
        // of 0.35 on each side. Change both copies together or the rim comes apart from the wood.
        p.newPath();
        p.moveTo(h.x, h.y - 0.6);
        p.quadTo(h.x - r.dirX * 0.2, h.y - 2.4, h.x - r.dirX * 1.6, h.y - 1.2);
        p.stroke(outlineOf(c), 1.6);
        p.newPath();
        p.moveTo(h.x, h.y - 0.6);
        p.quadTo(h.x - r.dirX * 0.2, h.y - 2.4, h.x - r.dirX * 1.6, h.y - 1.2);
        p.stroke(c, 0.9);
      } else {
        p.newPath();
        p.circle(h.x, h.y - 1.2, 0.95);
        fillRoundOutlined(p, GOLD, h.x, h.y - 1.2, 0.95, 0.4);
        dot(p, foot.x, -0.3, 0.5, GOLD);
      }
      break;
    }
    case Prop::Staff: {
      if (!stands) return;
      // The staff leans: its top sits 0.8 behind the hand and 18.5 above it, its foot 0.9 ahead
      // and just below the ground line.
      Point top{h.x - r.dirX * 0.8, h.y - 18.5}, foot{h.x + r.dirX * 0.9, 0.3};
      pole(p, top, foot, c, 1.3);
      // A curl of wood holding a glowing gem.
      p.newPath();
      // This curl is not multiplied by dirX, so it bulges to the right of the pole whichever way
      // the figure faces. It too is drawn twice, 1.9 under 1.1.
      p.moveTo(top.x, top.y + 0.5);
      p.curveTo(top.x + 2.6, top.y - 0.5, top.x + 2.2, top.y - 4.2, top.x, top.y - 4.4);
      p.stroke(outlineOf(c), 1.9);
      p.newPath();
      p.moveTo(top.x, top.y + 0.5);
      p.curveTo(top.x + 2.6, top.y - 0.5, top.x + 2.2, top.y - 4.2, top.x, top.y - 4.4);
      p.stroke(c, 1.1);
      p.newPath();
      // The glow comes before the gem so that it shines from behind it, and its alpha falls to 0
      // at the radius of 4.2 so that no edge shows.
      p.circle(top.x, top.y - 1.8, 4.2);
      p.fillRadial({top.x, top.y - 1.8}, 4.2, {{0, 0xF0E0FF, 0.8}, {1, 0xB890FF, 0}});
      p.newPath();
      p.polygon({{top.x, top.y - 4.0}, {top.x + 1.5, top.y - 1.8}, {top.x, top.y + 0.4}, {top.x - 1.5, top.y - 1.8}});
      p.fillLinear({top.x - 1, top.y - 3}, {top.x + 1, top.y}, {{0, 0xE8D8FF}, {1, 0x8E5CE0}}, true);
      p.stroke(0x5A3A9A, 0.4);
      break;
    }
    case Prop::Handbag: {
      Point b{h.x, h.y + 2.3};
      p.newPath();
      // The handle's ends lie 0.3 inside the bag, which is painted over them next. With its
      // control point 1.5 above the hand, the arc peaks at 0.25 * 1.4 - 0.5 * 1.5 + 0.25 * 1.4 =
      // -0.05, so it passes right through the hand.
      p.moveTo(h.x - 1.3, b.y - 0.9);
      p.quadTo(h.x, h.y - 1.5, h.x + 1.3, b.y - 0.9);
      p.stroke(outlineOf(c), 0.55);
      p.newPath();
      p.roundRect(b.x - 1.9, b.y - 1.2, 3.8, 2.9, 0.7);
      fillLitOutlined(p, c, b.y - 1.2, b.y + 1.7, 0.5);
      line(p, {b.x - 1.9, b.y - 0.2}, {b.x + 1.9, b.y - 0.2}, detailOf(c), 0.4);
      dot(p, b.x, b.y + 0.2, 0.35, GOLD);
      break;
    }
    case Prop::Drink: {
      // A coconut with a straw and a paper umbrella.
      Point q{h.x + r.dirX * 0.4, h.y - 1.6};
      p.newPath();
      p.circle(q.x, q.y, 2.3);
      fillRoundOutlined(p, c, q.x, q.y, 2.3, 0.45);
      p.newPath();
      p.ellipse(q.x, q.y - 1.6, 1.4, 0.5);
      p.fill(0xFFF3DC);
      line(p, {q.x + 0.2, q.y - 1.2}, {q.x + 1.4, q.y - 4.6}, FLOWER_PINK, 0.5);
      p.newPath();
      p.moveTo(q.x - 1.7, q.y - 3.0);
      p.quadTo(q.x - 0.5, q.y - 5.2, q.x + 0.8, q.y - 3.6);
      p.closePath();
      fillOutlined(p, FLOWER_YELLOW, 0.35);
      line(p, {q.x - 0.45, q.y - 4.1}, {q.x - 0.3, q.y - 1.4}, 0x9A6B3F, 0.35);
      break;
    }
    case Prop::Surfboard: {
      // Held upright under the arm, its nose above the head.
      double x = r.shoulderW + 2.2, y0 = -1.2, y1 = r.head.y - r.headR - 1;
      // y0 is the lower end and so the larger number, which keeps ry positive: with y1 = -31.2 the
      // centre is -16.2 and the half length 15.
      double my = (y0 + y1) / 2, ry = (y0 - y1) / 2;
      p.save();
      p.translate(x, my);
      // The turn follows the move to the board's centre, so the board tilts about its own middle,
      // to opposite sides in the front and back views.
      p.rotate(r.side == Side::Front ? 6 : -6);
      p.newPath();
      p.ellipse(0, 0, 2.5, ry);
      p.fillLinear({-2.5, 0}, {2.5, 0}, {{0, highlightOf(c)}, {0.5, c}, {1, rightFace(c)}}, true);
      p.stroke(outlineOf(c), 0.6);
      p.newPath();
      p.moveTo(0, -ry + 0.8);
      p.lineTo(0, ry - 0.8);
      p.stroke(0xFFFFFF, 0.9);
      p.newPath();
      p.moveTo(-2.1, ry * 0.25);
      p.lineTo(2.1, ry * 0.25 - 1);
      p.stroke(FLOWER_YELLOW, 1.2);
      p.restore();
      break;
    }
    default: break;
  }
}

}  // namespace

// Decides which pass draws a hand prop. drawBehindProp draws it when this is true and
// drawFrontProp when it is false, so it appears once. The surfboard is left out and therefore goes
// to the front pass.
bool propInFarHand(const Look& l, const Rig& r) { return handHeld(l.prop) && r.nearHolds && l.prop != Prop::Surfboard; }

namespace {
// What a figure still carries in a pose: everything on its feet; seated,
// only what sits in the lap or on the body; nothing in bed or in the water.
bool carries(const Look& l, const Rig& r) {
  if (r.pose == Pose::Stand || r.pose == Pose::Walk) return true;
  return r.pose == Pose::Sit && (l.prop == Prop::Camera || l.prop == Prop::Handbag || l.prop == Prop::Drink);
}
}  // namespace

// Paints a prop in the far hand and, in the front view, the edge of a backpack; the other props
// are left to drawFrontProp.
void drawBehindProp(Painter& p, const Look& l, const Rig& r) {
  if (!carries(l, r)) return;
  const bool front = r.side == Side::Front;
  if (propInFarHand(l, r)) handProp(p, l, r, r.handF);
  if (l.prop == Prop::Backpack && front) {
    // The pack shows past the shoulder on the back's side.
    p.newPath();
    // The strip starts 1.8 inside the shoulder and is 3.2 wide, so 1.4 of it sticks out past the
    // body.
    p.roundRect(r.shoulderW - 1.8, r.shoulderY + 0.8, 3.2, r.waistY - r.shoulderY + 2.2, 1.2);
    fillLitOutlined(p, l.propColor, r.shoulderY, r.waistY, 0.55);
  }
}

void drawFrontProp(Painter& p, const Look& l, const Rig& r) {
  if (!carries(l, r)) return;
  const bool front = r.side == Side::Front;
  const Color c = l.propColor;
  switch (l.prop) {
    case Prop::Tote: {
      // A straw tote on the near shoulder with a striped towel in it.
      double x0 = r.shoulderW - 0.8, x1 = x0 + 5.2, y0 = r.waistY - 0.5, y1 = r.hipY + 2.5;
      // The sway moves the bag, the towel and the lower strap ends but not the strap tops, so the
      // tote swings from the shoulder.
      double sw = -r.dirX * r.sway * 0.4;
      p.newPath();
      p.moveTo(r.shN.x - 0.6, r.shN.y - 0.6);
      p.lineTo(x0 + 0.8 + sw, y0);
      // A second moveTo puts both straps in one path, so a single stroke draws them. The bag is
      // painted later and covers their lower ends.
      p.moveTo(r.shN.x + 0.4, r.shN.y - 0.8);
      p.lineTo(x1 - 0.8 + sw, y0);
      p.stroke(outlineOf(c), 0.6);
      p.newPath();
      p.rect(x0 + 1.2 + sw, y0 - 1.6, 2.6, 2);
      p.fill(0x6EC6F0, 1, true);
      p.stroke(0x3A86A8, 0.35);
      p.newPath();
      p.moveTo(x0 + sw, y0);
      p.lineTo(x1 + sw, y0);
      p.lineTo(x1 - 0.6 + sw, y1);
      p.lineTo(x0 + 0.6 + sw, y1);
      p.closePath();
      fillLitOutlined(p, c, y0, y1, 0.55);
      // Three weave lines at the quarters of the height: for y0 = -10 and y1 = -6 they fall at -9,
      // -8 and -7.
      for (int i = 1; i < 4; ++i) {
        double y = y0 + (y1 - y0) * i / 4;
        line(p, {x0 + 0.3 + sw, y}, {x1 - 0.3 + sw, y}, detailOf(c), 0.3);
      }
      break;
    }
    case Prop::Camera:
      if (front) {
        // Strap from the near shoulder; the camera on the chest.
        p.newPath();
        p.moveTo(r.shN.x - 0.5, r.shN.y - 0.8);
        p.quadTo(r.dirX * 0.2, r.waistY - 0.5, -r.shoulderW + 1, r.shoulderY + 1.0);
        p.stroke(0x2A2A2E, 0.45);
        double x = r.dirX * 0.8, y = r.waistY - 1.4;
        p.newPath();
        p.roundRect(x - 2, y - 1.3, 4, 2.7, 0.5);
        fillLitOutlined(p, c, y - 1.3, y + 1.4, 0.45);
        p.newPath();
        p.circle(x + r.dirX * 0.3, y + 0.1, 1.0);
        fillRoundOutlined(p, 0x6A8AA8, x, y, 1.0, 0.4);
        dot(p, x + 1.3, y - 1.6, 0.45, 0xD0D0D0);
      } else {
        // From behind the body hides the camera, so just the strap is drawn, crossing the back.
        p.newPath();
        p.moveTo(-r.shoulderW + 1, r.shoulderY + 0.8);
        p.quadTo(0, r.waistY - 1, r.shoulderW - 0.4, r.waistY + 1.5);
        p.stroke(0x2A2A2E, 0.5);
      }
      break;
    case Prop::Backpack:
      if (front) {
        for (double x : {-r.shoulderW + 1.4, r.shoulderW - 1.2}) {
          p.newPath();
          p.moveTo(x, r.shoulderY + 0.2);
          // The sign test bends each strap toward the middle. With shoulderW = 5 they start at
          // -3.6 and 3.8 and end at -3.2 and 3.4.
          p.quadTo(x + 0.3 * (x > 0 ? -1 : 1), r.shoulderY + 3, x + 0.4 * (x > 0 ? -1 : 1), r.waistY + 0.5);
          p.stroke(shade(l.propColor, -0.2), 0.9);
        }
      } else {
        // w is half the pack's width, so the pack spans -w to w; its pocket fills the lower half
        // and stops 0.6 short of the bottom.
        double w = r.shoulderW * 0.85, y0 = r.shoulderY + 0.8, y1 = r.waistY + 2.6;
        p.newPath();
        p.roundRect(-w, y0, 2 * w, y1 - y0, 1.6);
        fillLitOutlined(p, c, y0, y1, 0.6);
        p.newPath();
        p.roundRect(-w * 0.6, (y0 + y1) / 2, w * 1.2, (y1 - y0) / 2 - 0.6, 0.8);
        fillOutlined(p, shade(c, -0.1), 0.45);
        line(p, {-w * 0.4, (y0 + y1) / 2 + 0.5}, {w * 0.4, (y0 + y1) / 2 + 0.5}, 0xFFFFFF, 0.35);
      }
      break;
    default:
      // Hand props reach this branch, along with props that have no case above; those not in
      // handHeld draw nothing.
      if (handHeld(l.prop) && !propInFarHand(l, r)) handProp(p, l, r, r.handN);
      break;
  }
}

// Only the start of each stripe and the centre of each flower or dot is tested against the area.
// Motifs can therefore reach past its edges, and a clip set by the caller is what would trim them
// to the garment.
void drawClothesPattern(Painter& p, const Look& l, const Rect& area) {
  const Color c = l.patternColor;
  const double x0 = area.x, x1 = area.right(), y0 = area.y, y1 = area.bottom();
  switch (l.pattern) {
    case Pattern::Plain: break;
    case Pattern::Floral: {
      int n = 0;
      for (double y = y0 + 1.2; y < y1; y += 3.1, ++n)
        for (double x = x0 + (n % 2) * 1.6; x < x1; x += 3.2) {
          flower(p, x, y, 0.85, c, FLOWER_YELLOW);
        }
      break;
    }
    case Pattern::Stripes:
      for (double y = y0 + 1.5; y < y1; y += 2.2) {
        p.newPath();
        p.rect(x0, y, x1 - x0, 0.8);
        p.fill(c, 0.9);
      }
      break;
    case Pattern::Dots: {
      int n = 0;
      for (double y = y0 + 1; y < y1; y += 2.4, ++n)
        for (double x = x0 + (n % 2) * 1.3; x < x1; x += 2.6) dot(p, x, y, 0.45, c, 0.9);
      break;
    }
  }
}

}  // namespace pq::art::guest

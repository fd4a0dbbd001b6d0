// Staff figures inside buildings: the guest figures' skeleton and head with
// a uniform of each trade (nurse, shopkeeper, masseuse, cooks, barman,
// vendors) and the arm moves of serving.
#include <cmath>

#include "art/art_util.h"
#include "art/booth_clip_art_parts.h"
#include "art/guest_art_parts.h"

namespace pq::art::inside {

namespace {

using guest::Look;
using guest::Rig;

// The look is what the guest drawing functions read, while the other fields are drawn by the code
// here. Colour 0 stands for no apron, so pure black cannot be an apron colour. uniform and
// trousers have no initializer, so each case of dressOf has to set both.
struct Dress {
  Look look;
  Color uniform;
  Color apron = 0;     // 0: none
  Color trousers;
  int hat = 0;         // 0 none, 1 chef's toque, 2 nurse's cap, 3 headband, 4 paper cap
  Color hatColor = WHITE;
};

// Starts from a bare head, because hatOf draws the trade's own hat over the finished head. The
// switch has no default, so a new Uniform needs its own case.
Dress dressOf(Uniform u) {
  Dress d;
  Look& l = d.look;
  l.hat = guest::Hat::None;
  switch (u) {
    case Uniform::Nurse:
      l.woman = true, l.hair = guest::Hair::Bun, l.hairColor = 0x4A2E1E, l.skin = 0xF0C8A8;
      d.uniform = 0xE8F4F8, d.trousers = 0xE8F4F8, d.hat = 2;
      break;
    case Uniform::Shopkeeper:
      l.hair = guest::Hair::Short, l.hairColor = 0x2E2018, l.skin = 0xD9A47A;
      d.uniform = 0x5AB06A, d.apron = 0xFFF3DC, d.trousers = 0x3E4A5A, d.hat = 4, d.hatColor = 0x5AB06A;
      break;
    case Uniform::Masseuse:
      l.woman = true, l.hair = guest::Hair::Ponytail, l.hairColor = 0x1E1410, l.skin = 0xE2B48E;
      d.uniform = 0x7FCFC4, d.trousers = 0xF4F1EA, d.hat = 3, d.hatColor = 0xF4F1EA;
      break;
    case Uniform::Chef:
      l.hair = guest::Hair::Crop, l.hairColor = 0x3A2418, l.skin = 0xF2C8A2, l.beard = guest::Beard::Moustache;
      d.uniform = WHITE, d.apron = 0xD63A34, d.trousers = 0x3A3E46, d.hat = 1;
      break;
    case Uniform::Barman:
      l.hair = guest::Hair::Short, l.hairColor = 0x1E1410, l.skin = 0xC98E64;
      d.uniform = WHITE, d.apron = 0x2E2A2A, d.trousers = 0x2E2A2A;
      // The only uniform that sets trim, which makes drawStaff paint the bow tie in front view.
      l.trim = 0xB8403A;
      break;
    case Uniform::Waiter:
      l.woman = true, l.hair = guest::Hair::Bob, l.hairColor = 0x6A3A22, l.skin = 0xF2D0B0;
      d.uniform = 0xFAFAF5, d.apron = 0x3F8FA6, d.trousers = 0x2E3440;
      break;
    case Uniform::Sushi:
      l.hair = guest::Hair::Crop, l.hairColor = 0x141010, l.skin = 0xF0D0A8;
      d.uniform = WHITE, d.apron = 0x2E3E6A, d.trousers = 0x2E3E6A, d.hat = 3, d.hatColor = 0xD63A34;
      break;
    case Uniform::Curry:
      l.hair = guest::Hair::Short, l.hairColor = 0x141010, l.skin = 0xB07A52, l.beard = guest::Beard::Moustache;
      d.uniform = 0xF5923A, d.apron = 0xFFF3DC, d.trousers = 0xFFF3DC, d.hat = 1;
      break;
    case Uniform::Vendor:
      l.hair = guest::Hair::Short, l.hairColor = 0x4A2E1E, l.skin = 0xE8B890;
      d.uniform = 0xF06BA8, d.apron = WHITE, d.trousers = 0x3A4A6A, d.hat = 4, d.hatColor = 0xD63A34;
      break;
    case Uniform::Gift:
      l.woman = true, l.hair = guest::Hair::Long, l.hairColor = 0x8A5A2A, l.skin = 0xF2C8A2;
      d.uniform = 0x8E6BD0, d.trousers = 0x3A3E5A;
      break;
  }
  // Runs after the switch, since it copies the colours chosen there into the look that the guest
  // functions receive.
  l.wear = guest::Wear::ShirtTrousers;
  l.top = d.uniform;
  l.bottom = d.trousers;
  l.shoes = 0x3A2A22;
  return d;
}

// Turns the elbow, a point on the limb, into a control point: a quadratic curve with this ctrl
// passes through the elbow at its halfway point. For a (0, 0), elbow (2, 4) and b (0, 8), ctrl is
// (4, 4) and the curve's middle is (2, 4).
void limbWith(Painter& p, Point a, Point elbow, Point b, Color c, double w) {
  Point ctrl = {2 * elbow.x - (a.x + b.x) / 2, 2 * elbow.y - (a.y + b.y) / 2};
  guest::limb(p, a, ctrl, b, c, w);
}

void hand(Painter& p, Point h, Color skin) {
  guest::dot(p, h.x, h.y, 1.15, skin);
  p.newPath();
  p.circle(h.x, h.y, 1.15);
  p.stroke(outlineOf(skin), 0.45);
}

void arm(Painter& p, const Dress& d, Point sh, Point elbow, Point h) {
  limbWith(p, sh, elbow, h, d.look.skin, 2.1);
  // Short sleeves.
  Point e{sh.x + (elbow.x - sh.x) * 0.7, sh.y + (elbow.y - sh.y) * 0.7};
  // The sleeve covers the first 70% of the line from shoulder to elbow. Its bend point is the
  // exact midpoint, so it stays straight, and its width of 3.0 hides the 2.1 wide skin beneath.
  limbWith(p, sh, {(sh.x + e.x) / 2, (sh.y + e.y) / 2}, e, d.uniform, 3.0);
  hand(p, h, d.look.skin);
}

// Offsets are mostly multiples of the head radius, so hats scale with the head; smaller y is
// higher up.
void hatOf(Painter& p, const Dress& d, const Rig& r) {
  const Point h = r.head;
  const double R = r.headR;
  switch (d.hat) {
    case 1: {  // a tall pleated toque
      p.newPath();
      p.rect(h.x - R * 0.8, h.y - R * 1.05, R * 1.6, R * 0.5);
      fillOutlined(p, WHITE, 0.5);
      blobPath(p, h.x, h.y - R * 1.55, R * 1.0, R * 0.65, 5, 0.12);
      fillOutlined(p, WHITE, 0.5);
      break;
    }
    case 2: {  // a small white cap with a red cross
      p.newPath();
      p.roundRect(h.x - R * 0.7, h.y - R * 1.25, R * 1.4, R * 0.5, 1);
      fillOutlined(p, WHITE, 0.5);
      p.newPath();
      p.rect(h.x - 0.4, h.y - R * 1.22, 0.8, R * 0.44);
      p.rect(h.x - 1.1, h.y - R * 1.07, 2.2, 0.8);
      p.fill(BAD);
      break;
    }
    case 3: {  // a headband
      p.newPath();
      p.moveTo(h.x - R * 0.98, h.y - R * 0.35);
      p.quadTo(h.x, h.y - R * 0.75, h.x + R * 0.98, h.y - R * 0.35);
      p.stroke(d.hatColor, 1.6);
      break;
    }
    case 4: {  // a paper cap with a brim toward the face
      p.newPath();
      p.moveTo(h.x - R * 0.95, h.y - R * 0.45);
      p.quadTo(h.x, h.y - R * 1.45, h.x + R * 0.95, h.y - R * 0.45);
      p.closePath();
      fillOutlined(p, d.hatColor, 0.5);
      p.newPath();
      p.ellipse(h.x + r.dirX * R * 0.75, h.y - R * 0.45, R * 0.55, R * 0.18);
      fillOutlined(p, shade(d.hatColor, -0.1), 0.4);
      break;
    }
    default:
      break;
  }
}

}  // namespace

// One cycle of a move runs over t from 0 to 1. The rig is posed first and then painted from back
// to front, so the order of the drawing calls decides what overlaps what.
void drawStaff(Painter& p, Uniform u, StaffMove m, double t, Side side, bool mirror) {
  const Dress d = dressOf(u);
  const Look& l = d.look;
  // Maps t to a pose from 1 to WALK_POSES, and t = 1 wraps to pose 1. With 8 poses, t = 0.5 would
  // give pose 5. t must not be negative, as the remainder would keep its sign.
  const int walkFrame = static_cast<int>(t * visitorframe::WALK_POSES) % visitorframe::WALK_POSES + 1;
  Rig r = guest::makeRig(l, m == StaffMove::Walk ? Pose::Walk : Pose::Stand, walkFrame, side);
  const double wave = std::sin(2 * PI * t);
  switch (m) {
    case StaffMove::Stand:
    case StaffMove::Walk:
      break;
    case StaffMove::Serve:  // the near hand forward at chest height, busy
      // The hands move in opposite phase: the near one swings between 3.0 and 5.4 below its
      // shoulder while the far one goes from 5.8 to 4.2.
      r.handN = {r.shN.x + r.dirX * 3.2 + 1.0, r.shN.y + 4.2 + wave * 1.2};
      r.elbowN = {r.shN.x + 1.4, r.shN.y + 4.6};
      r.handF = {r.shF.x + r.dirX * 2.6, r.shF.y + 5.0 - wave * 0.8};
      r.elbowF = {r.shF.x - 0.6, r.shF.y + 4.4};
      break;
    case StaffMove::Wave:  // the near hand up, waving
      r.handN = {r.shN.x + 2.2 + wave * 1.4, r.shN.y - 5.5};
      r.elbowN = {r.shN.x + 2.6, r.shN.y - 0.8};
      break;
    case StaffMove::Reach:  // both hands forward and down, kneading
      r.handN = {r.shN.x + r.dirX * 3.6 + 0.6, r.shN.y + 6.4 + wave * 1.0};
      r.handF = {r.shF.x + r.dirX * 3.6 - 0.2, r.shF.y + 6.4 - wave * 1.0};
      r.elbowN = {r.shN.x + 0.8, r.shN.y + 4.0};
      r.elbowF = {r.shF.x - 0.4, r.shF.y + 4.0};
      break;
    case StaffMove::Bow: {  // head and shoulders dip forward
      // Half a sine wave gives one dip and return per cycle. At t = 0.5 the head is 2.2 lower and
      // 1.32 forward, the shoulders 1.1 lower and the hands 0.88 lower; hips and legs stay put.
      double k = std::sin(PI * t) * 2.2;
      r.head.y += k;
      r.head.x += r.dirX * k * 0.6;
      r.shoulderY += k * 0.5;
      r.shN.y += k * 0.5;
      r.shF.y += k * 0.5;
      r.handN.y += k * 0.4;
      r.handF.y += k * 0.4;
      break;
    }
  }
  p.save();
  // Flips the whole figure about x = 0, so the poses above need no mirrored variant.
  if (mirror) p.scale(-1, 1);
  softShadow(p, 2.2, 0.3, 7, 2.4, 0.3);
  guest::drawBackHair(p, l, r);
  arm(p, d, r.shF, r.elbowF, r.handF);
  // The far leg comes first so that the near one overlaps it.
  for (auto [hip, knee, foot] : {std::tuple{r.hipF, r.kneeF, r.footF}, std::tuple{r.hipN, r.kneeN, r.footN}}) {
    limbWith(p, hip, knee, foot, d.trousers, 2.6);
    p.newPath();
    p.ellipse(foot.x + r.dirX * 0.6, foot.y - 0.4, 1.65, 1.0);
    fillOutlined(p, l.shoes, 0.5);
  }
  guest::torsoPath(p, r);
  p.fillLinear({-r.shoulderW, 0}, {r.shoulderW, 0},
               {{0, topFace(d.uniform)}, {0.45, d.uniform}, {1, rightFace(d.uniform)}}, true);
  p.save();
  // Uses the torso outline as the clip, so the apron and tie cannot spill past the body. The inner
  // restore drops the clip but keeps the mirroring.
  p.clipPath();
  if (d.apron && side == Side::Front) {
    p.newPath();
    p.rect(-r.waistW - 0.2, r.waistY - 0.5, 2 * r.waistW + 0.4, r.hipY - r.waistY + 3);
    p.fill(d.apron);
  }
  if (l.trim && side == Side::Front) {  // a waistcoat's edges and a bow tie
    p.newPath();
    p.moveTo(-1.6, r.shoulderY + 0.6);
    p.lineTo(-1.2, r.shoulderY + 1.4);
    p.lineTo(1.2, r.shoulderY + 0.6);
    p.lineTo(1.6, r.shoulderY + 1.4);
    p.closePath();
    p.fill(l.trim);
  }
  p.restore();
  // The apron and tie replaced the current path, so the torso is traced again; stroking after the
  // clip ends keeps the outline's full width and puts it over the apron's edge.
  guest::torsoPath(p, r);
  p.stroke(outlineOf(d.uniform), 0.65);
  if (d.apron && side == Side::Front) {
    // Apron strings and a bib.
    p.newPath();
    // Ends 0.4 below the waist, overlapping the skirt part that starts 0.5 above it, so no gap
    // shows.
    p.rect(-1.6, r.shoulderY + 1.8, 3.2, r.waistY - r.shoulderY - 1.4);
    fillOutlined(p, d.apron, 0.4);
  }
  arm(p, d, r.shN, r.elbowN, r.handN);
  if (m == StaffMove::Serve) {
    // A plate or a glass in the near hand.
    p.newPath();
    // Placed relative to the near hand, so it bobs with the serving motion.
    p.ellipse(r.handN.x + r.dirX * 0.8, r.handN.y - 1.2, 2.8, 0.9);
    fillOutlined(p, WHITE, 0.4);
  }
  p.newPath();
  // The neck sits at half the head's sideways offset, bridging body and head in a bow; the head
  // drawn next covers its top.
  p.roundRect(r.head.x * 0.5 - 1.3, r.shoulderY - 2.2, 2.6, 3.2, 1.0);
  p.fill(shade(l.skin, -0.1));
  guest::drawHead(p, l, r);
  hatOf(p, d, r);
  p.restore();
}

}  // namespace pq::art::inside

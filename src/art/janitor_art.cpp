// The janitor: a guest-style figure in a teal shirt, dark work trousers, a
// cap and a name badge, with a long broom; and the work-area overlay of
// the janitor's room.
#include "art/janitor_art.h"

#include <cmath>
#include <string>

#include "art/art_util.h"
#include "art/guest_art_parts.h"
#include "art/palette.h"

namespace pq::art {

namespace {

using namespace guest;

// Paints a sweeping figure out of simple shapes and wraps it in a looping clip, plus a second clip
// that paints a tiled diamond of selectable size. A clip frame is turned into a pose, a pose
// number and a facing; drawJanitor then takes a joint rig for these, shifts some joints, and
// paints the parts from back to front. Hands and broom share the same points, so joints have to be
// settled before painting starts. The colours below and one shared look keep head, limbs and torso
// matching.
const Color UNIFORM = TEAL;
const Color TROUSERS = 0x2F4E5C;
const Color BROOM_STICK = 0xC8955C;
const Color BRISTLES = 0xE9C46A;

// Built on the first call and then shared by reference, so the limb helpers and drawJanitor read
// the same skin, shoe and cap colours.
const Look& janitorLook() {
  static const Look l = [] {
    Look j;
    j.build = Build::Average;
    j.skin = 0xE3AE84;
    j.hairColor = 0x4A3222;
    j.hair = Hair::Short;
    j.hat = Hat::Cap;
    j.hatColor = UNIFORM;
    j.wear = Wear::ShirtTrousers;
    j.top = UNIFORM;
    j.bottom = TROUSERS;
    j.shoes = 0x3A2E28;
    j.trim = WHITE;
    return j;
  }();
  return l;
}

Point lerpP(Point a, Point b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

void leg(Painter& p, Point hip, Point knee, Point ft, double dirX) {
  // Places the control point so that a quadratic curve from hip to foot passes through the knee at
  // its midpoint. With hip (0,0), knee (1,3) and foot (0,6) it is (2,3), and the curve's middle is
  // (0 + 2*2 + 0) / 4 = 1 across. Using the knee itself as control point would flatten the bend.
  const Point ctrl{2 * knee.x - (hip.x + ft.x) / 2, 2 * knee.y - (hip.y + ft.y) / 2};
  limb(p, hip, ctrl, ft, TROUSERS, 2.7);
  p.newPath();
  p.ellipse(ft.x + dirX * 0.6, ft.y - 0.4, 1.75, 1.05);
  fillOutlined(p, janitorLook().shoes, 0.5);
}

void arm(Painter& p, Point sh, Point elbow, Point hand) {
  const Look& l = janitorLook();
  // Same construction as in leg: the curve runs through the elbow instead of merely being pulled
  // towards it.
  const Point ctrl{2 * elbow.x - (sh.x + hand.x) / 2, 2 * elbow.y - (sh.y + hand.y) / 2};
  limb(p, sh, ctrl, hand, l.skin, 2.1);
  // Short sleeves of the uniform shirt.
  const Point c1 = lerpP(sh, ctrl, 0.4), e = lerpP(c1, lerpP(ctrl, hand, 0.4), 0.4);
  // The points c1 and e split the arm's curve at 0.4, so the sleeve follows the first part of the
  // arm exactly, whatever the bend. Its 3.0 width covers the 2.1 wide arm below it.
  limb(p, sh, c1, e, UNIFORM, 3.0);
  dot(p, hand.x, hand.y, 1.2, l.skin);
  p.newPath();
  p.circle(hand.x, hand.y, 1.2);
  p.stroke(outlineOf(l.skin), 0.45);
}

void torso(Painter& p, const Rig& r) {
  torsoPath(p, r);
  p.fillLinear({-r.shoulderW, 0}, {r.shoulderW, 0}, {{0, topFace(UNIFORM)}, {0.45, UNIFORM}, {1, rightFace(UNIFORM)}},
               true);
  // Clipping to the torso lets the waistband and belt be plain rectangles, 2 units wider than the
  // hips on each side, without spilling over the body's edge.
  p.save();
  p.clipPath();
  // Work trousers' waistband with a belt.
  p.newPath();
  p.rect(-r.hipW - 2, r.hipY - 1.4, 2 * r.hipW + 4, 4);
  p.fill(TROUSERS);
  p.newPath();
  p.rect(-r.hipW - 2, r.hipY - 1.4, 2 * r.hipW + 4, 0.9);
  p.fill(0x3A2E28);
  p.restore();
  // The belt rectangles replaced the current path, so the torso is traced again. Stroking after
  // the restore keeps the clip from cutting off the outer half of the outline.
  torsoPath(p, r);
  p.stroke(outlineOf(UNIFORM), 0.65);
  if (r.side == Side::Front) {
    const double nx = r.dirX * 0.6;
    // A white collar and a little name badge.
    p.newPath();
    p.moveTo(nx - 1.9, r.shoulderY + 0.2);
    p.lineTo(nx, r.shoulderY + 2.0);
    p.lineTo(nx + 1.9, r.shoulderY + 0.2);
    p.stroke(WHITE, 0.8);
    p.newPath();
    p.roundRect(nx + 0.9, r.shoulderY + 2.6, 2.0, 1.3, 0.3);
    p.fill(WHITE);
    p.newPath();
    p.rect(nx + 1.2, r.shoulderY + 3.0, 1.4, 0.35);
    p.fill(TEAL);
  } else {
    // A pale stripe across the back of the shirt.
    p.newPath();
    p.moveTo(-r.shoulderW + 0.6, r.shoulderY + 3.6);
    p.lineTo(r.shoulderW - 0.6, r.shoulderY + 3.6);
    p.stroke(highlightOf(UNIFORM), 0.9);
  }
}

// The broom from its grip to its head on the ground: a stick and a fan of
// straw bound with a red band.
void broom(Painter& p, Point grip, Point head, bool headInFront) {
  const double dx = head.x - grip.x, dy = head.y - grip.y;
  const double len = std::sqrt(dx * dx + dy * dy);
  // The stick continues 6 units past the grip, away from the head. For grip (0,0) and head (3,4),
  // len is 5 and the top lands at (-3.6,-4.8). Grip and head must be different points, since len
  // is a divisor.
  const Point top{grip.x - dx / len * 6, grip.y - dy / len * 6};
  auto stick = [&] {
    p.newPath();
    p.moveTo(top.x, top.y);
    p.lineTo(head.x, head.y - 2.6);
    // The wide dark stroke goes first; the narrower one on top leaves 0.35 of it showing as a rim
    // on each side.
    p.stroke(outlineOf(BROOM_STICK), 1.6);
    p.stroke(BROOM_STICK, 0.9);
  };
  auto bristles = [&] {
    p.newPath();
    p.moveTo(head.x - 1.6, head.y - 3.2);
    p.lineTo(head.x + 1.6, head.y - 3.2);
    p.lineTo(head.x + 3.4, head.y + 0.4);
    p.quadTo(head.x, head.y + 1.4, head.x - 3.4, head.y + 0.4);
    p.closePath();
    p.fillLinear({head.x, head.y - 3.2}, {head.x, head.y + 1}, {{0, BRISTLES}, {1, shade(BRISTLES, -0.15)}}, true);
    p.stroke(outlineOf(BRISTLES), 0.5);
    for (double t : {-1.8, -0.6, 0.6, 1.8}) {
      p.newPath();
      p.moveTo(head.x + t * 0.6, head.y - 2.4);
      p.lineTo(head.x + t, head.y + 0.6);
      p.stroke(detailOf(BRISTLES), 0.35);
    }
    p.newPath();
    p.rect(head.x - 1.7, head.y - 3.6, 3.4, 0.9);
    p.fill(BAD);
  };
  // Whichever part is nearer the viewer is painted last: the straw hides the stick's lower end in
  // front, and the stick overlaps the straw when seen from behind.
  if (headInFront) {
    stick();
    bristles();
  } else {
    bristles();
    stick();
  }
}

// A little dust cloud kicked up while sweeping.
void dust(Painter& p, Point at, int frame) {
  // Three puffs about a third of a turn apart spread and fade over three poses. Pose 3 gives t = 0
  // (distance 2, strongest), pose 1 gives 1/3 (distance 3), and pose 2 gives 2/3 (distance 4,
  // faintest).
  const double t = (frame % 3) / 3.0;
  for (int i = 0; i < 3; ++i) {
    const double a = i * 2.1 + frame * 0.7;
    dot(p, at.x + std::cos(a) * (2 + 3 * t), at.y - 1 - 1.5 * t - i * 0.6, 0.9 + 0.5 * t, 0xE8DCC0, 0.7 * (1 - t));
  }
}

}  // namespace

void drawJanitor(Painter& p, JanitorPose pose, int frame, bool back) {
  const Look& l = janitorLook();
  const Side side = back ? Side::Back : Side::Front;
  // The sleepy pose borrows the walking rig, while sweeping starts from the standing one and
  // replaces its arm joints below.
  const bool walking = pose == JanitorPose::Walk || pose == JanitorPose::Sleepy;
  Rig r = makeRig(l, walking ? Pose::Walk : Pose::Stand, frame, side);
  Point broomHead, grip;
  bool broomFirst = back;  // behind the body when walking away
  if (pose == JanitorPose::Sweep) {
    // Both hands on the stick, the head swinging across in front.
    const int poses = janitorframe::SWEEP_POSES;
    // Pose numbers start at 1, so the first pose has phase 0 with the head centred. A quarter of
    // the cycle later the phase is 1 and the head is 4.5 units to the right.
    const double phase = std::sin(2 * PI * ((frame - 1) % poses) / poses);
    broomHead = {r.dirX * 7.5 + phase * 4.5, r.dirY * 7.5 + 2.2 + std::fabs(phase) * 0.6};
    const Point upper{r.shN.x + r.dirX * 1.2, r.shN.y + 3.2};
    grip = upper;
    // Both hands lie on the line from grip to broom head, at 12% and 42% of its length, so they
    // stay on the stick as it swings. The elbows are then recomputed from the moved hands.
    r.handN = lerpP(upper, broomHead, 0.12);
    r.handF = lerpP(upper, broomHead, 0.42);
    r.elbowN = {r.shN.x + 0.8, (r.shN.y + r.handN.y) / 2 + 1.2};
    r.elbowF = {r.shF.x + r.dirX * 1.5, (r.shF.y + r.handF.y) / 2 + 1.4};
    r.head.x += r.dirX * 0.5;
    r.head.y += 0.5;  // looking down at the floor
    broomFirst = back;
  } else {
    // Carried in the near hand, the head trailing on the ground behind.
    grip = r.handN;
    broomHead = {r.handN.x - r.dirX * 5.5, 0.6 - r.dirY * 2.5};
    if (pose == JanitorPose::Sleepy) broomHead = {r.handN.x - r.dirX * 7.5, 1.0 - r.dirY * 3};
  }
  // Must come before painting, because both the neck and drawHead read the head position.
  if (pose == JanitorPose::Sleepy) {
    r.eyesClosed = true;
    r.head.y += 1.2;
    r.head.x += r.dirX * 0.8;
  }

  softShadow(p, 2.2, 0.3, 7, 2.4);
  if (broomFirst) broom(p, grip, broomHead, false);
  arm(p, r.shF, r.elbowF, r.handF);
  // Seen from the front, the leg whose foot is higher on the screen is painted first, so the other
  // overlaps it. From behind, the far leg always goes first.
  const bool nearFirst = side == Side::Back ? false : r.footN.y < r.footF.y;
  if (nearFirst) leg(p, r.hipN, r.kneeN, r.footN, r.dirX);
  leg(p, r.hipF, r.kneeF, r.footF, r.dirX);
  if (!nearFirst) leg(p, r.hipN, r.kneeN, r.footN, r.dirX);
  torso(p, r);
  p.newPath();
  // The neck follows half of the head's sideways shift, bridging a leaning head and the torso. It
  // is painted between the two so that the head covers its top.
  p.roundRect(r.head.x * 0.5 - 1.3, r.shoulderY - 2.2, 2.6, 3.2, 1.0);
  p.fill(shade(l.skin, -0.1));
  drawHead(p, l, r);
  if (!broomFirst) broom(p, grip, broomHead, true);
  // Painted after the body and the broom, so the near hand closes over the stick.
  arm(p, r.shN, r.elbowN, r.handN);
  if (pose == JanitorPose::Sweep) dust(p, broomHead, frame);
  if (pose == JanitorPose::Sleepy && !back) {
    // A drowsy droop: a little sweat-drop of tiredness by the cap.
    dot(p, r.head.x - r.dirX * 5.8, r.head.y - 2.5, 0.9, 0xBFE3F2);
  }
}

const ClipKind& JanitorClip() {
  using namespace janitorframe;
  static const ClipKind k = [] {
    ClipKind c("Janitor", COUNT);
    c.label(STAND_FRONT, "stand_front").label(STAND_BACK, "stand_back");
    c.script(STAND_FRONT, [](Clip& clip) { clip.stop(); });
    c.script(STAND_BACK, [](Clip& clip) { clip.stop(); });
    struct Cycle {
      int start, len, hold;
      const char* label;
    };
    const Cycle cycles[] = {{WALK_FRONT, WALK_LEN, WALK_HOLD, "walk_front"},
                            {WALK_BACK, WALK_LEN, WALK_HOLD, "walk_back"},
                            {WORK_FRONT, SWEEP_LEN, SWEEP_HOLD, "work_front"},
                            {WORK_BACK, SWEEP_LEN, SWEEP_HOLD, "work_back"},
                            {SLEEPY_FRONT, SLEEPY_LEN, SLEEPY_HOLD, "sleepy_front"},
                            {SLEEPY_BACK, SLEEPY_LEN, SLEEPY_HOLD, "sleepy_back"}};
    for (const Cycle& cy : cycles) {
      // Copied into a local because the script below captures it by value and runs long after this
      // loop has ended.
      const int start = cy.start;
      c.label(start, cy.label);
      c.script(start, [](Clip& clip) { clip.play(); });
      // Each cycle takes len + 1 frames: the extra one at start + len only jumps back to the
      // start.
      c.script(start + cy.len, [start](Clip& clip) { clip.gotoAndPlay(start); });
      // Frames within a hold share the art of the hold's first frame: with a hold of 3, offset 4
      // maps to 3. The jump frame maps to the start, as the art callback below has no case for it.
      // The length must be a multiple of the hold, or that last mapping would land before the
      // start.
      for (int i = 0; i <= cy.len; ++i)
        if (i % cy.hold || i == cy.len) c.sameArt(start + i, start + i % cy.len - i % cy.hold);
    }
    c.art([](Painter& p, int frame) {
      if (frame == STAND_FRONT || frame == STAND_BACK) {
        drawJanitor(p, JanitorPose::Stand, 1, frame == STAND_BACK);
        return;
      }
      auto in = [&](int start, int len) { return frame >= start && frame < start + len; };
      if (in(WALK_FRONT, WALK_LEN) || in(WALK_BACK, WALK_LEN)) {
        // Testing one bound is enough inside this branch, provided the back cycle's frames come
        // after the front cycle's. The offset divided by the hold gives the pose: with a hold of
        // 3, offsets 0 to 2 give pose 1 and 3 to 5 give pose 2.
        const bool back = frame >= WALK_BACK;
        drawJanitor(p, JanitorPose::Walk, (frame - (back ? WALK_BACK : WALK_FRONT)) / WALK_HOLD + 1, back);
      } else if (in(WORK_FRONT, SWEEP_LEN) || in(WORK_BACK, SWEEP_LEN)) {
        const bool back = frame >= WORK_BACK;
        drawJanitor(p, JanitorPose::Sweep, (frame - (back ? WORK_BACK : WORK_FRONT)) / SWEEP_HOLD + 1, back);
      } else if (in(SLEEPY_FRONT, SLEEPY_LEN) || in(SLEEPY_BACK, SLEEPY_LEN)) {
        const bool back = frame >= SLEEPY_BACK;
        drawJanitor(p, JanitorPose::Sleepy, (frame - (back ? SLEEPY_BACK : SLEEPY_FRONT)) / SLEEPY_HOLD + 1, back);
      }
    });
    return c;
  }();
  return k;
}

namespace {

// The square of side n cells around the room's cell: a soft teal field,
// the cells' lines faint, a dashed rim.
void workArea(Painter& p, int n) {
  const double hw = HALF_W * n, hh = HALF_H * n;
  diamondPath(p, 0, 0, hw, hh);
  p.fillRadial({0, 0}, hw, {{0, PASTEL_BLUE, 0.35}, {0.75, PASTEL_BLUE, 0.55}, {1, TEAL, 0.75}}, true);
  p.newPath();
  // Draws the n - 1 inner lines in each direction. At t = 0 or 1 they would fall on the diamond's
  // edges, which the rim covers.
  for (int i = 1; i < n; ++i) {
    const double t = static_cast<double>(i) / n;
    // Lines of constant row and of constant column across the diamond.
    p.moveTo(-hw + t * hw, -t * hh);
    p.lineTo(t * hw, hh - t * hh);
    p.moveTo(-hw + t * hw, t * hh);
    p.lineTo(t * hw, -hh + t * hh);
  }
  p.stroke(WHITE, 0.8, 0.7);
  diamondPath(p, 0, 0, hw, hh);
  p.setDash({6, 4});
  p.stroke(shade(TEAL, -0.2), 2.2, 1);
  // Clears the dash so that the middle cell's outline is solid.
  p.setDash({});
  // The room's own cell marked in the middle.
  diamondPath(p, 0, 0, HALF_W, HALF_H);
  p.stroke(WHITE, 1.4, 0.9);
}

}  // namespace

const ClipKind& JanitorAreaClip() {
  // Frames 1, 2 and 3 give sides of 7, 9 and 11 cells. The side has to stay odd for the marked
  // middle cell to line up with the grid.
  static const ClipKind k = ClipKind("Area", 3)
                                .label(1, "level_1")
                                .label(2, "level_2")
                                .label(3, "level_3")
                                .script(1, [](Clip& c) { c.stop(); })
                                .art([](Painter& p, int frame) { workArea(p, 5 + 2 * frame); });
  return k;
}

}  // namespace pq::art

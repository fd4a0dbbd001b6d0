// The guests' art: the 29 walking figures, their hover ring and marker, the
// thought balloon and the trash piles, as clip kinds cached frame by frame.
//
// Space. Every guest kind here is drawn around the guest's position, the
// point where its feet touch the ground (for a walker on the map, the centre
// of its cell). x grows to the right, y downward; a figure stands upward
// from y = 0 to about y = -31 (elderly guests about -29; a top hat, a
// surfboard or a staff up to -37), and its shadow falls to the lower right
// of the feet.
//
// Sides. "front" faces the viewer and walks toward the lower left of the
// screen (the row direction, (-2, +1)); "back" turns away and walks toward
// the upper right ((+2, -1)). The other two facings are the same frames
// mirrored by the caller (horizontal scale -1 about x = 0): front mirrored
// walks toward the lower right, back mirrored toward the upper left.
//
// Looks. Guest kinds 1..16 and 25..29 are single people (looks); kinds
// 17..24 are couples, drawn as their two looks walking abreast: the first
// partner (`jenis1`) half a step behind on the left at (-4, -2), the second
// (`jenis2`) in front on the right at (+4, +2), hand in hand.
#pragma once

#include <string>
#include <vector>

#include "platform/clip.h"
#include "platform/painter.h"

namespace pq::art {

constexpr int GUEST_KINDS = 29;

// Frames of VisitorClip(kind), counted from 1. The walk cycles play by
// themselves once their label is reached, even through gotoAndStop (the
// label's frame script starts them), so a caller only goes to a label when
// the motion or side changes. Each cycle is followed by one frame that is
// never shown: entering it jumps back to the cycle's first frame. The stand
// frames stop.
namespace visitorframe {
constexpr int WALK_POSES = 8;  // drawn poses of one walk cycle (two steps)
constexpr int WALK_HOLD = 2;   // timeline frames each pose is held
constexpr int WALK_LEN = WALK_POSES * WALK_HOLD;
constexpr int STAND_FRONT = 1;
constexpr int STAND_BACK = 2;
constexpr int WALK_FRONT = 3;                         // .. WALK_FRONT + WALK_LEN - 1, then the jump
constexpr int WALK_BACK = WALK_FRONT + WALK_LEN + 1;  // .. WALK_BACK + WALK_LEN - 1, then the jump
constexpr int COUNT = WALK_BACK + WALK_LEN;
}  // namespace visitorframe

// The body clip `mclip`, named "Visitor" + kind (1..29), labelled
// "stand_front", "stand_back", "walk_front" and "walk_back". Kinds outside
// 1..29 give an empty kind (no frames drawn) named "Visitor0".
const ClipKind& VisitorClip(int kind);

// Whether a guest kind is a couple (17..24), and its two looks (the
// catalogue's `jenis1` and `jenis2`; for a single kind both are the kind).
bool isCoupleKind(int kind);
int coupleLook(int kind, int partner);  // partner 0 or 1

// The ground ring `ground` under a hovered guest, around its feet (wide
// enough for a couple, about 30 by 15): frame 1 "showing" (stops), frame 2
// "hiding" (nothing).
const ClipKind& VisitorGround();

// The hover marker `onfocus`: frames 1..12 (label "showing" on 1) a small
// arrow bobbing above the head, its tip near y = -39 and its top near -48,
// looping; frame 13 "hiding" draws nothing and stops.
const ClipKind& VisitorOnFocus();

// The thought balloon `Balon_272`, drawn in the agent's space above its
// head: the cloud spans about x -15..15 and y -61..-37, the trail of little
// bubbles runs down to y = -34, just over the head. Frame 1 stops the clip
// and draws nothing; every other frame is one balloon kind, labelled:
// "very_happy", "happy", "neutral", "upset", "very_upset", "sleepy" (round
// faces), "Cottage", "Lodge" and the 17 facility and stand kind names
// (Sauna, Gym, Bar, Jacuzi, Arcade, IndiaResto, Spa, JapanResto,
// BaratResto, Medical, Minimarket, Pool, Golf, Icecream, Hotdog, Taco,
// Giftshop; small building pictures), "checkOut" (a suitcase), "Outer" (an
// exit arrow), "cant" (a red no-sign), "leaving" (a waving hand). The clip
// never plays: callers go to a label and stop.
const ClipKind& BalloonClip();
// The balloon's six faces on their own, centred on the origin (radius
// about 7): frames labelled "very_happy", "happy", "neutral", "upset",
// "very_upset", "sleepy".
const ClipKind& MoodFaceClip();
// The labels of BalloonClip's frames 2.. in frame order.
const std::vector<std::string>& balloonLabels();
// One of the balloon's six faces ("very_happy" .. "sleepy") without its
// cloud, centred on the origin, about 14 across; other names draw nothing.
void drawMoodFace(Painter& p, const std::string& face);

// The trash pile `Sampah`: frames 1..3 are the kinds 1..3 (a paper cup and
// a wrapper; a soda can and a banana peel; a small heap of litter), lying
// on the cell's centre at the origin, within about x -13..13, y -8..6.
// It never plays.
const ClipKind& TrashClip();

// ---- The figures themselves --------------------------------------------

enum class Pose {
  Stand,  // upright, feet at the origin
  Walk,   // frame 1..WALK_POSES of the walk cycle, feet at the origin
  Sit,    // seated: the origin is the seat under the hips; the thighs point
          // along the side's walking direction, the shins hang down to y ~ +8;
          // frames 1, 3 hands in the lap, 2 a hand at the mouth (eating,
          // drinking), 4 a glance aside
  Lie,    // lying on the back along the row axis, face up (head at the upper
          // left, feet at the lower right, the body's middle at the origin,
          // within about x -17..17, y -13..16; no hat, nothing carried);
          // "back" turns it end for end. Frames 1, 2 awake, 3, 4 asleep
  Swim,   // head and shoulders above water, the surface at y = 0, with
          // ripples round it; no hat; frames 1..WALK_POSES one bob
};

enum class Side { Front, Back };

// Draws a guest kind (1..29; a couple as its two looks side by side) in a
// pose, unmirrored. `frame` picks the step of an animated pose (Walk and
// Swim 1..WALK_POSES, Sit and Lie 1..4 as above; out-of-range frames wrap).
// Unknown kinds draw nothing.
void drawGuestFigure(Painter& p, int look, Pose pose, int frame = 1, Side side = Side::Front);

}  // namespace pq::art

// The janitor's art: the figure in its teal uniform and cap with its broom,
// and the janitor's room's work-area overlay, as clip kinds cached frame by
// frame.
//
// The figure is drawn like the guests (guest_art.h): around the point where
// its feet touch the ground, standing up to about y = -33, "front" walking
// toward the lower left, "back" toward the upper right; the other facings
// are the same frames mirrored by the caller.
#pragma once

#include "platform/clip.h"
#include "platform/painter.h"

namespace pq::art {

namespace janitorframe {
constexpr int WALK_POSES = 8, WALK_HOLD = 2, WALK_LEN = WALK_POSES * WALK_HOLD;
constexpr int SWEEP_POSES = 6, SWEEP_HOLD = 3, SWEEP_LEN = SWEEP_POSES * SWEEP_HOLD;
constexpr int SLEEPY_HOLD = 3, SLEEPY_LEN = WALK_POSES * SLEEPY_HOLD;
constexpr int STAND_FRONT = 1;
constexpr int STAND_BACK = 2;
constexpr int WALK_FRONT = 3;                             // a cycle, then one frame that jumps back
constexpr int WALK_BACK = WALK_FRONT + WALK_LEN + 1;
constexpr int WORK_FRONT = WALK_BACK + WALK_LEN + 1;
constexpr int WORK_BACK = WORK_FRONT + SWEEP_LEN + 1;
constexpr int SLEEPY_FRONT = WORK_BACK + SWEEP_LEN + 1;
constexpr int SLEEPY_BACK = SLEEPY_FRONT + SLEEPY_LEN + 1;
constexpr int COUNT = SLEEPY_BACK + SLEEPY_LEN;
}  // namespace janitorframe

enum class JanitorPose { Stand, Walk, Sweep, Sleepy };

// Draws the janitor in a pose (frame 1.. of the pose's cycle), unmirrored.
void drawJanitor(Painter& p, JanitorPose pose, int frame, bool back);

// The body clip `mclip` of a janitor, labelled "stand_front", "stand_back",
// "walk_front", "walk_back", "work_front", "work_back" (sweeping) and
// "sleepy_front", "sleepy_back" (a drowsy walk, eyes shut, head down). The
// cycles play by themselves once their label is reached; the stand frames
// stop.
const ClipKind& JanitorClip();

// The work-area overlay `Area` of a janitor's room: frame n shows the
// square of level n (7, 9 and 11 cells a side) centred on the room's cell
// at the origin. Frame 1 stops it.
const ClipKind& JanitorAreaClip();

}  // namespace pq::art

// The art of the clips inside buildings (see booth_clips.h): for each clip,
// its frames as data (labels, frame cues, and per frame one cached picture
// and where it stands) and the pictures themselves, guest figures in their
// poses, staff at work and props, drawn once per picture and cached.
//
// Space. A clip sits at the origin of its building's art, so the points of
// its frames are building-space points (booth_art.h): a figure's feet, a
// seat under the hips, a swimmer's water line.
#pragma once

#include <string>
#include <vector>

#include "art/guest_art.h"
#include "platform/clip.h"

namespace pq::art {

// What a frame asks of its clip when it is reached (the clip classes carry
// them out).
enum class InsideCue {
  Stop,          // stop here
  PakaiSelimut,  // stop; the room's blanket on
  BukaSelimut,   // the room's blanket off; plays on
  StartBall,     // stop; the golf ball starts its swing
  Replay,        // stop; play from the label `arg` (a segment again)
  AnimePlace,    // spa: stop on the treatment pose (label `arg`)
  ShowTowel,     // stop; the spa's towel on, at the building's level
  HideTowel,     // the spa's towel off; plays on
  StopOnStand,   // stop on "stand"
  SwingAgain,    // ball: stop; the swing of the building's level again
};

struct InsideCueAt {
  int frame;
  InsideCue cue;
  std::string arg;
};

// A frame's picture: picture number (0: nothing) and where it stands.
// `more`: while the frame shows, the picture and these take turns, each for
// `hold` displayed frames (an idle motion of a stopped clip); or, with
// `byLevel`, the building's level picks one (level 1 the picture, level 2
// and 3 the next ones).
struct InsideFrame {
  InsideFrame() = default;
  InsideFrame(int pic, Point where) : picture(pic), at(where) {}
  int picture = 0;
  Point at;
  std::vector<int> more;
  int hold = 1;
  bool byLevel = false;
};

struct InsideLayout {
  std::string name;
  int frames = 1;
  std::vector<std::pair<int, std::string>> labels;
  std::vector<InsideCueAt> cues;
  std::vector<InsideFrame> frame;  // frame[f - 1]
  const ClipKind* pictures = nullptr;
  // The picture a frame shows at a building level and display tick.
  int pictureAt(int f, uint32_t level, uint64_t tick) const;
};

// A clip's layout by its name (booth_clips.h); null when unknown.
const InsideLayout* insideLayout(const std::string& name);

// The clips a building kind holds in its art: child name, clip name, and
// the child it sits in ("" for the art itself), back to front.
struct InsideChild {
  std::string child;
  std::string clip;
  std::string parent;
};
const std::vector<InsideChild>& insideChildren(const std::string& kind);

// Every clip name, for the tests and the contact sheet.
std::vector<std::string> insideClipNames();

}  // namespace pq::art

// A change of the render scale while the program runs (a resized window, a
// move to another display). The game's art is drawn again at the new scale
// in the background while play goes on at the old one (the window shows
// its frame stretched); once the new art is complete, the bitmaps that keep
// their drawing steps are drawn again from it in the background too, and
// then the scale changes between two frames. Main thread only.
#pragma once

#include <functional>
#include <memory>

namespace pq {

// The game's share of a change: art being drawn at the new scale.
class RescaleWork {
 public:
  virtual ~RescaleWork() = default;
  virtual bool ready() const = 0;
  // Takes the new art in, between two frames, while the old scale is still
  // in use (the kept bitmaps are then drawn again from it).
  virtual void finish() = 0;
};

// Starts the game's work for a scale; null when it cannot start yet (it is
// asked again next frame). Without a starter a change needs no work.
using RescaleStarter = std::function<std::unique_ptr<RescaleWork>(double scale)>;
void setRescaleStarter(RescaleStarter starter);
// Work that is complete at once, for a starter with nothing to draw.
std::unique_ptr<RescaleWork> rescaleNeedsNoWork();

// Asks for a render scale (bounded to 1..8). The scale in use, or the one
// already under way, asks for nothing; a different one replaces the work
// under way.
void requestRenderScale(double scale);
// The scale asked for and not yet in use (0: none).
double pendingRenderScale();
// Between two frames: starts the work asked for and, once it is complete,
// changes the render scale. True when the scale changed.
bool pumpRescale();
// True while finishRescaleNow runs: a game asked to start its work then
// may wait for what would hold the start back.
bool rescaleFinishingNow();
// Drops the work under way, its workers stopped, and keeps the scale asked
// for: the work starts again at the next frame. For a game object that goes
// and for the program's end, before what the workers draw from is gone.
void dropRescaleWork();
// Waits for the work under way and changes the scale now (for pictures
// that must not depend on how fast the drawing went). True when it changed;
// false, the request kept, when the game cannot start the work yet.
bool finishRescaleNow();

}  // namespace pq

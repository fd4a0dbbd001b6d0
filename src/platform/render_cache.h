// Drawing the whole stage into a bitmap of STAGE_W by STAGE_H units: a full
// repaint, or a renderer that keeps its frame and redraws what changed.
#pragma once

#include <cstdint>
#include <memory>

namespace pq {

class BitmapData;
class Stage;
struct ColorTransform;

namespace gfx {

// The stage's background colour (ARGB) behind the display list.
constexpr uint32_t STAGE_BACKGROUND = 0xFFFFFFFF;

// Applies v -> v * mul + off to every channel of premultiplied pixels
// (computed on the un-premultiplied colour, in fixed point: within one unit
// of the exact sums). The alpha offset only applies to pixels that are not
// fully transparent.
void applyColorTransform(uint32_t* px, int w, int h, int strideBytes, const ColorTransform& ct);

// Repaints the whole stage into the bitmap.
void renderStage(const Stage& stage, BitmapData& target);

// A budget for art drawn again under a new key (another scale or quality)
// within one picture: while one is in force and spent, artMayWait() says
// the old drawing may be shown in the new one's place (stretched), to be
// drawn again in a later picture. Without one, the default, everything is
// drawn at once. ArtTimer spends the time of its life on the budget.
class ArtBudget {
 public:
  explicit ArtBudget(double ms);
  ~ArtBudget();
  // How many drawings this budget has put off so far.
  int putOff() const;
  // The next budget is spent from the start: for the picture right after a
  // change of scale, which has all of the screen to paint.
  static void spendNext();
  ArtBudget(const ArtBudget&) = delete;
  ArtBudget& operator=(const ArtBudget&) = delete;
};
bool artMayWait();
class ArtTimer {
 public:
  ArtTimer();
  ~ArtTimer();
  ArtTimer(const ArtTimer&) = delete;
  ArtTimer& operator=(const ArtTimer&) = delete;

 private:
  int64_t start_;
};

// Draws a stage into one target frame after frame, redrawing only what
// changed since the frame before; the pixels are the ones renderStage
// paints. A target that someone else drew on is painted whole.
class StageRenderer {
 public:
  StageRenderer();
  ~StageRenderer();
  StageRenderer(const StageRenderer&) = delete;
  StageRenderer& operator=(const StageRenderer&) = delete;
  void render(const Stage& stage, BitmapData& target);
  // Forgets the last frame: the next render paints everything.
  void reset();

  // What the last render did.
  struct Stats {
    int entries = 0;       // objects with content drawn on the target
    int baseEntries = 0;   // ... of them kept composited in the base layer
    bool baseScrolled = false;
    long redrawn = 0;      // target pixels drawn again
    long baseRedrawn = 0;  // base layer pixels drawn again
  };
  Stats stats() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace gfx
}  // namespace pq

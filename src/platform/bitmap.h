// Off-screen bitmaps: premultiplied ARGB pixels at a pixel scale (stage units
// times scale = pixels). Operations take stage units.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/geom.h"

namespace pq {

class Painter;
class Clip;
class ClipKind;
class DisplayObject;

class BitmapData {
 public:
  // A bitmap of w by h stage units, filled with the ARGB colour (default
  // transparent), at the given pixel scale (default: the render scale).
  BitmapData(int w, int h, uint32_t fillArgb = 0, double scale = 0);
  ~BitmapData();
  BitmapData(const BitmapData&) = delete;
  BitmapData& operator=(const BitmapData&) = delete;
  std::shared_ptr<BitmapData> clone() const;

  int width() const { return w_; }
  int height() const { return h_; }
  double scale() const { return scale_; }
  int pixelWidth() const { return pw_; }
  int pixelHeight() const { return ph_; }
  int stride() const { return pw_ * 4; }
  // Writes through pixels() must be followed by markDirty of what changed.
  uint32_t* pixels() {
    own();
    return px_.get();
  }
  const uint32_t* pixels() const {
    settle();
    return px_.get();
  }
  // Makes this bitmap show src's pixels (same size and scale), sharing them
  // until either is written to; false (and nothing done) when they differ
  // in size or scale.
  bool sharePixels(const BitmapData& src);
  // Large pixels kept on huge pages from now on (when the system has them):
  // far fewer faults the first time they are drawn on, but each huge page
  // touched is taken whole. For a canvas drawn over most of its area.
  void useHugePages();

  // ARGB of the pixel under the stage-unit point (un-premultiplied).
  uint32_t getPixel32(double x, double y) const;
  void setPixel32(double x, double y, uint32_t argb);

  void fillRect(const Rect& r, uint32_t argb);
  // Copies a rectangle of src to dest; with mergeAlpha the source is
  // composited over what is there, else it replaces it.
  void copyPixels(const BitmapData& src, const Rect& srcRect, Point dest, bool mergeAlpha = true);
  // Clears (to transparent) every pixel of this bitmap at dest + p whose
  // pixel p in the mask's srcRect is not zero.
  void clearWhereMask(const BitmapData& mask, const Rect& srcRect, Point dest);
  // Draws a clip kind's frame (or an object with its children) through a
  // translation, with smoothing. drawObject places the object by m alone:
  // its own transform, alpha and colour transform are not used.
  void drawFrame(const ClipKind& kind, int frame, double tx, double ty, bool smoothing = true);
  // The same pixels, from art recorded for this bitmap alone (the kind's
  // cache is neither read nor filled): safe on worker threads, each drawing
  // its own bitmaps.
  void drawFrameUncached(const ClipKind& kind, int frame, double tx, double ty, bool smoothing = true);
  void drawObject(const DisplayObject& obj, const Matrix& m, bool smoothing = true);
  // Vector drawing straight into the bitmap.
  void paint(const std::function<void(Painter&)>& fn);

  // Changed area since the last takeDirty() (in pixels), for uploaders.
  Rect takeDirty();
  void markDirty(const Rect& pixelRect);
  uint64_t version() const {
    settle();
    return version_;
  }
  // The pixels changed after the given version (a rectangle covering them,
  // possibly larger), for renderers that keep what they drew.
  Rect changedSince(uint64_t version) const;
  // Unique among all bitmaps of the run (an address may be reused).
  uint64_t id() const { return id_; }
  // Where the pixels have ink: for each band of INK_BAND rows, the columns
  // from its first to past its last pixel that is not fully transparent
  // (x1 >= x2: none). Kept up to date through the changes, band by band:
  // ink(y0, y1) looks only at the bands meeting pixel rows [y0, y1), and
  // only those are sure to be up to date in what it gives. Once they are,
  // asking again for them (the pixels unchanged) writes nothing, so
  // threads may then ask at once.
  struct InkSpan {
    int x1 = 0, x2 = 0;
  };
  static constexpr int INK_BAND = 32;
  const std::vector<InkSpan>& ink() const { return ink(0, ph_); }
  const std::vector<InkSpan>& ink(int y0, int y1) const;

  bool savePng(const std::string& path) const;

  // Kept drawing, for a change of pixel scale. A bitmap that keeps its
  // steps (keepSteps(), on a bitmap not yet drawn on) records every step
  // given to draw() and can be drawn again from them at another scale,
  // sharp (redrawAt). A fillRect of the whole bitmap forgets the steps
  // before it. Any other write makes the bitmap unable to replay: redrawAt
  // then resamples its pixels instead. The steps of a replayable bitmap wait
  // until its pixels (or its version) are first looked at, then run in the
  // order given; a canvas never shown is never drawn. Main thread only.
  using Step = std::function<void(BitmapData&)>;
  void keepSteps();
  bool keepsSteps() const { return kept_ != nullptr; }
  bool replayable() const { return kept_ && kept_->replayable; }
  size_t keptSteps() const { return kept_ ? kept_->steps.size() : 0; }
  void draw(Step step);  // runs the step (now or when the pixels are needed) and keeps it
  // Runs the steps still waiting, of this bitmap or of every bitmap.
  void settle() const {
    if (kept_ && kept_->ran < kept_->steps.size() && !kept_->inStep) runWaiting();
  }
  static void settleAll();
  // Whether steps wait for their pixels to be needed (the default) or run
  // as they are given.
  static void setStepsWait(bool wait);
  void redrawAt(double scale);
  // Every live bitmap that keeps its steps, drawn again at the scale (see
  // KeptRedraw for the same on worker threads).
  static void redrawKept(double scale);
  static std::vector<BitmapData*> keptBitmaps();
  // Takes the pixels of a bitmap of the same size in units (at any scale),
  // as if they had been drawn here; `from` is left blank. False when the
  // sizes differ.
  bool takePixels(BitmapData& from);

  // Platform use: a cairo surface and a pixman image over the pixels
  // (opaque here).
  void* surface() const;
  void* pixmanImage() const;

 private:
  int w_, h_;
  double scale_;
  int pw_, ph_;
  // Large pixel buffers are pages of their own, given back when freed;
  // pages never written take no memory.
  struct Free {
    size_t mappedBytes = 0;  // 0: from malloc
    void operator()(uint32_t* p) const;
  };
  static std::shared_ptr<uint32_t[]> newPixels(size_t n, bool zeroed, bool huge);
  bool huge_ = false;
  void clearPixels(size_t from, size_t to);
  // Shared with other bitmaps after sharePixels; every write first takes a
  // copy of its own (own()).
  std::shared_ptr<uint32_t[]> px_;
  void own() {
    settle();
    if (kept_ && !kept_->inStep) kept_->replayable = false;
    if (px_.use_count() > 1) unshare();
  }
  struct Kept {
    uint32_t fill;
    std::vector<Step> steps;
    size_t ran = 0;  // steps [0, ran) are in the pixels
    uint64_t clears = 0;  // whole fillRects, each forgetting the steps before it
    bool replayable = true;
    bool inStep = false;
  };
  friend class KeptRedraw;
  void fillKept();
  std::unique_ptr<Kept> kept_;
  void allocate(uint32_t fillArgb);
  void runStep(const Step& step);
  void runWaiting() const;
  void ranAll();
  static void keepNoMore(BitmapData* b);
  static uint64_t newId();
  void unshare();
  void dropViews();
  Rect dirty_;
  uint64_t version_ = 0;
  uint64_t id_;
  // The latest changes, oldest first; the oldest two merge when it is full.
  struct Change {
    uint64_t version;
    Rect rect;
  };
  static constexpr int HISTORY = 8;
  Change history_[HISTORY];
  int changes_ = 0;
  mutable void* surface_ = nullptr;
  mutable void* pixman_ = nullptr;
  mutable std::vector<InkSpan> ink_;
  mutable std::vector<uint8_t> inkFresh_;  // by band: ink_ holds its pixels' ink
  mutable uint64_t inkVersion_ = 0;
  mutable bool inkKnown_ = false;
  void blitArt(const BitmapData& b, Point origin, bool artSmoothing, double tx, double ty, bool smoothing);
};

using BitmapPtr = std::shared_ptr<BitmapData>;

// Every bitmap that keeps its steps, drawn again at a scale on worker
// threads into pixels of its own while the live bitmaps go on being shown
// and drawn on (the steps' sources must not change meanwhile). apply(),
// between two frames, gives each live bitmap its new pixels, then draws the
// steps it took since; a bitmap made or cleared since, or one that cannot
// replay, is drawn again there and then. The destructor stops the workers.
class KeptRedraw {
 public:
  explicit KeptRedraw(double scale, int workers = 0);
  ~KeptRedraw();
  KeptRedraw(const KeptRedraw&) = delete;
  KeptRedraw& operator=(const KeptRedraw&) = delete;
  bool ready() const { return done_.load() >= static_cast<int>(jobs_.size()); }
  void apply();

 private:
  struct Job {
    BitmapData* live;
    uint64_t id, clears;
    size_t steps;
    int w, h;
    uint32_t fill;  // premultiplied
    bool huge;
    std::vector<BitmapData::Step> copy;
    std::unique_ptr<BitmapData> fresh;
  };
  void work();
  double scale_;
  std::vector<Job> jobs_;
  std::atomic<int> next_{0}, done_{0};
  std::atomic<bool> stop_{false};
  std::vector<std::thread> workers_;
};
inline BitmapPtr makeBitmap(int w, int h, uint32_t fillArgb = 0) { return std::make_shared<BitmapData>(w, h, fillArgb); }

}  // namespace pq

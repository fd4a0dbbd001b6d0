// A frame cache: every frame of a clip kind drawn once into its own
// transparent bitmap, so map objects copy pixels instead of keeping one
// animated clip each.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "platform/bitmap.h"
#include "platform/clip.h"
#include "platform/geom.h"

namespace pq {

class BlittingSingle {
 public:
  // Keeps the clip and the size; with renderNow draws every frame with the
  // default transform of the two offsets.
  BlittingSingle(const ClipKind& clip, int width = 0, int height = 0, bool renderNow = true, double xOffset = 0,
                 double yOffset = 24);

  int WIDTH, HEIGHT;
  Rect areaRectangle;                    // (0, 0, WIDTH, HEIGHT): the source of every copy
  Matrix matrix;                         // how the clip is drawn into a frame bitmap
  std::vector<BitmapPtr> captureArray;   // frame n at index n - 1
  BitmapPtr captureBitmapData;           // the frame drawn last

  // A plain translation by (x, y + 1).
  void matrixDefault(double xOffset, double yOffset);
  // Draws frames 1..count of the clip, in order, then lets the clip go.
  void rendering();
  void removingAll();

  // Frame fr (counted from 1), or null when the cache has no such frame.
  const BitmapData* frame(int fr) const;

  // The clip still to draw (null once drawn or let go).
  const ClipKind* clip() const { return capture_; }

 private:
  friend class CacheDrawing;
  const ClipKind* capture_;
};

// Frame caches drawn on worker threads: each frame of each cache is a job
// of its own, drawn into its own bitmap from art recorded for it alone, so
// the pixels are the ones rendering() draws. Starts at once; done() and
// total() count the frames for a progress bar. wait() returns once every
// frame is drawn (the caches' captureArray complete); the destructor stops
// the workers after the frames under way and joins them.
class CacheDrawing {
 public:
  // The caches must outlive the drawing; each is drawn with the transform
  // its matrix holds, at the given pixel scale.
  CacheDrawing(std::vector<BlittingSingle*> caches, double scale, int workers = 0);
  ~CacheDrawing();
  CacheDrawing(const CacheDrawing&) = delete;
  CacheDrawing& operator=(const CacheDrawing&) = delete;

  void wait();
  // Returns once at least that many frames are drawn (or all there are).
  void waitUntil(int frames);
  int done() const { return done_.load(); }
  int total() const { return static_cast<int>(jobs_.size()); }

 private:
  struct Job {
    BlittingSingle* cache;
    int frame;
  };
  void work();
  std::vector<BlittingSingle*> caches_;
  std::vector<Job> jobs_;
  double scale_;
  std::atomic<int> next_{0}, done_{0};
  std::atomic<bool> stop_{false};
  std::vector<std::thread> workers_;
  bool joined_ = false;
};

// Drawing out of a cache: frame fr of `cache` blended over `target` with its
// top-left at dest. Nothing happens for a frame the cache lacks. A target
// never drawn on, of the frame's size, shares the frame's pixels instead of
// copying them.
void stampFrame(BitmapData& target, const std::vector<BitmapPtr>& cache, int fr, Point dest);
// Erasing with a cache frame as mask: every target pixel under a non-zero
// pixel of the mask frame becomes transparent.
void eraseWithFrame(BitmapData& target, const std::vector<BitmapPtr>& cache, int fr, Point dest);
// The same with one bitmap; on a target that keeps its steps, each is kept.
void stampBitmap(BitmapData& target, const BitmapPtr& src, Point dest);
void eraseWithBitmap(BitmapData& target, const BitmapPtr& mask, Point dest);

}  // namespace pq

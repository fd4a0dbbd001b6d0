// Timelines: clips with numbered frames (from 1), frame labels, scripts that
// run when a frame is reached, and art drawn per frame.
//
// A clip kind is defined in code once and shared by every instance:
//
//   const ClipKind& coinKind() {
//     static const ClipKind k = ClipKind("Coin", 8)
//         .label(1, "spin").label(8, "end")
//         .script(8, [](Clip& c) { c.stop(); })
//         .art([](Painter& p, int frame) { ... draw frame ... });
//     return k;
//   }
//   auto coin = std::make_shared<Clip>(coinKind());
//
// Frame art is drawn once per (kind, frame, render scale) and cached.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display.h"

namespace pq {

class Clip;
class Painter;

class ClipKind {
 public:
  using ArtFn = std::function<void(Painter&, int frame)>;
  using ScriptFn = std::function<void(Clip&)>;

  explicit ClipKind(std::string name, int frames = 1);

  // Builder calls.
  ClipKind& label(int frame, std::string name);
  ClipKind& script(int frame, ScriptFn fn);
  ClipKind& art(ArtFn fn);
  // Frames whose art is the same as an earlier frame's (shares the cache).
  ClipKind& sameArt(int frame, int asFrame);
  // Whether playing loops back to frame 1 after the last (default true).
  ClipKind& loops(bool on);

  const std::string& name() const { return name_; }
  int frames() const { return frames_; }
  int frameOfLabel(const std::string& label) const;  // 0 when unknown
  std::string labelAt(int frame) const;               // label on exactly that frame, or ""
  std::string currentLabelAt(int frame) const;        // last label at or before the frame
  const ScriptFn* scriptAt(int frame) const;
  bool hasArt() const { return static_cast<bool>(art_); }
  bool loopsBack() const { return loops_; }
  // Cached art of a frame at the render scale (never null for a kind with
  // art; an empty bitmap when the frame draws nothing).
  Content frameContent(int frame) const;
  // The same for a hit test, which any scale's picture answers: a frame not
  // yet recorded at a new scale is left to the drawing and its budget.
  Content hitFrameContent(int frame) const;
  Rect frameBounds(int frame) const;
  // Draws the art of a frame straight into a painter (no cache).
  void drawFrame(Painter& p, int frame) const;
  // The art of a frame drawn afresh at the scale, cut to its ink as the
  // cache does, and not kept: several threads may call it at once.
  struct FrameArt {
    std::shared_ptr<BitmapData> bitmap;  // null for a kind without art
    Point origin;
  };
  FrameArt recordFrame(int frame, double scale) const;

 private:
  int artFrame(int frame) const;
  std::string name_;
  int frames_;
  std::map<int, std::string> labels_;
  std::map<int, ScriptFn> scripts_;
  std::map<int, int> sameArt_;
  ArtFn art_;
  bool loops_ = true;
  struct Cached;
  const Cached& recorded(int artFrame) const;  // at the render scale, recorded when missing
  const Cached* atAnyScale(int artFrame) const;  // at some scale or quality, or null
  mutable std::map<std::pair<int, double>, std::shared_ptr<Cached>> cache_;
};

class Clip : public DisplayObject {
 public:
  explicit Clip(const ClipKind& kind);
  const ClipKind& kind() const { return *kind_; }

  int currentFrame() const { return frame_; }
  int totalFrames() const { return kind_->frames(); }
  std::string currentLabel() const;       // last label at or before the current frame
  std::string currentFrameLabel() const;  // label on exactly the current frame, or ""
  bool isPlaying() const { return playing_; }

  void play() {
    playing_ = true;
    walkSkip_ = false;
  }
  void stop() {
    playing_ = false;
    syncWalkSkip();
  }
  // Go to a frame (1..total) or a label and keep playing or stop. The target
  // frame's script runs at once (also from inside another frame's script).
  void gotoAndPlay(int frame);
  void gotoAndPlay(const std::string& label);
  void gotoAndStop(int frame);
  void gotoAndStop(const std::string& label);
  void nextFrame();
  void prevFrame();

  // Scripts of this instance, beside the kind's (both run: kind's first).
  void addFrameScript(int frame, ClipKind::ScriptFn fn);
  void clearFrameScripts();

  // Advances one frame while playing (wrapping or stopping at the end). The
  // first call after creation does not advance: it runs frame 1's script,
  // as a clip placed on the stage first shows and runs its first frame.
  void advanceFrame() override;
  // For a clip whose advanceFrame is Clip's own: the frame walk may pass it
  // over while it is stopped.
  void plainTimeline() {
    plain_ = true;
    syncWalkSkip();
  }
  void prefetchFrame() const override {
    prefetchOwn();
    __builtin_prefetch(&frame_);
  }
  Content content() const override;
  bool hitContent(double lx, double ly) const override;

 protected:
  void enterFrame(int frame);

 private:
  const ClipKind* kind_;
  int frame_ = 1;
  bool playing_ = true;
  bool justPlaced_ = true;
  bool entered_ = false;  // some frame's scripts have run since creation
  bool plain_ = false;
  int scriptDepth_ = 0;
  std::map<int, std::vector<ClipKind::ScriptFn>> scripts_;
  void syncWalkSkip() { walkSkip_ = plain_ && !playing_ && !justPlaced_; }
};

using ClipPtr = std::shared_ptr<Clip>;
inline ClipPtr makeClip(const ClipKind& kind, const std::string& name = "") {
  auto c = std::make_shared<Clip>(kind);
  c->name = name;
  c->plainTimeline();
  return c;
}

}  // namespace pq

// Timeline logic of clips: the kind's builder, labels, frame scripts and
// play / stop / go-to. The per-frame art cache lives in clipart.cpp.
#include "platform/clip.h"

#include <algorithm>
#include <stdexcept>

namespace pq {

namespace {

// Scripts that keep jumping to frames whose scripts jump again stop here.
constexpr int kMaxScriptDepth = 32;

// Counts nested enterFrame calls on one clip. The destructor gives the level back on every way
// out, early returns and a throwing script included.
struct DepthGuard {
  int& depth;
  explicit DepthGuard(int& d) : depth(d) { ++depth; }
  ~DepthGuard() { --depth; }
};

}  // namespace

// A count below 1 becomes 1, so frame 1 exists in every kind and the clamps to 1..frames have a
// valid range.
ClipKind::ClipKind(std::string name, int frames) : name_(std::move(name)), frames_(std::max(1, frames)) {}

static void checkFrame(const std::string& kind, int frame, int frames) {
  if (frame < 1 || frame > frames)
    throw std::out_of_range("clip kind " + kind + ": frame " + std::to_string(frame) + " is not in 1.." +
                            std::to_string(frames));
}

// A second label on the same frame replaces the first.
ClipKind& ClipKind::label(int frame, std::string name) {
  checkFrame(name_, frame, frames_);
  labels_[frame] = std::move(name);
  return *this;
}

ClipKind& ClipKind::script(int frame, ScriptFn fn) {
  checkFrame(name_, frame, frames_);
  scripts_[frame] = std::move(fn);
  return *this;
}

ClipKind& ClipKind::art(ArtFn fn) {
  art_ = std::move(fn);
  return *this;
}

ClipKind& ClipKind::sameArt(int frame, int asFrame) {
  checkFrame(name_, frame, frames_);
  checkFrame(name_, asFrame, frames_);
  if (frame != asFrame) sameArt_[frame] = asFrame;
  return *this;
}

ClipKind& ClipKind::loops(bool on) {
  loops_ = on;
  return *this;
}

// The map is ordered by frame, so a label used twice gives its lowest frame. 0 is no valid frame,
// which lets the label overloads of go-to test the result directly.
int ClipKind::frameOfLabel(const std::string& label) const {
  for (auto& [f, l] : labels_)
    if (l == label) return f;
  return 0;
}

std::string ClipKind::labelAt(int frame) const {
  auto it = labels_.find(frame);
  return it == labels_.end() ? std::string() : it->second;
}

std::string ClipKind::currentLabelAt(int frame) const {
  // The first label past the frame, so the one before it is the answer. With labels on 1 and 8,
  // frame 5 gives the label of 1; a frame before the first label gives "".
  auto it = labels_.upper_bound(frame);
  if (it == labels_.begin()) return {};
  return std::prev(it)->second;
}

// With 3 shared as 2 and 2 shared as 1, frame 3 gives 1. Frames out of range are clamped, not
// refused as in the builder calls.
int ClipKind::artFrame(int frame) const {
  frame = std::clamp(frame, 1, frames_);
  // Follow the chain of shared frames (a cycle stops after one round).
  for (int i = 0; i < frames_; ++i) {
    auto it = sameArt_.find(frame);
    if (it == sameArt_.end()) break;
    frame = it->second;
  }
  return frame;
}

const ClipKind::ScriptFn* ClipKind::scriptAt(int frame) const {
  auto it = scripts_.find(frame);
  // An empty function counts as no script, so enterFrame can call what it gets without a further
  // test.
  return it == scripts_.end() || !it->second ? nullptr : &it->second;
}

Clip::Clip(const ClipKind& kind) : kind_(&kind) {}

std::string Clip::currentLabel() const { return kind_->currentLabelAt(frame_); }

std::string Clip::currentFrameLabel() const { return kind_->labelAt(frame_); }

void Clip::gotoAndPlay(int frame) {
  // Set before the frame is entered, so that a stop() in the target frame's script has the last
  // word.
  playing_ = true;
  walkSkip_ = false;
  frame = std::clamp(frame, 1, totalFrames());
  // Going to the frame the clip is on does not run its scripts again. A new clip has entered_
  // false, so there even frame 1 gets its scripts run.
  if (frame == frame_ && entered_) return;
  enterFrame(frame);
}

void Clip::gotoAndStop(int frame) {
  playing_ = false;
  syncWalkSkip();
  frame = std::clamp(frame, 1, totalFrames());
  if (frame == frame_ && entered_) return;
  enterFrame(frame);
}

void Clip::gotoAndPlay(const std::string& label) {
  // An unknown label changes nothing, not even whether the clip plays.
  if (int f = kind_->frameOfLabel(label)) gotoAndPlay(f);
}

void Clip::gotoAndStop(const std::string& label) {
  if (int f = kind_->frameOfLabel(label)) gotoAndStop(f);
}

void Clip::nextFrame() {
  // Stops the clip on the last frame too, where there is no frame to move to.
  playing_ = false;
  syncWalkSkip();
  if (frame_ < totalFrames()) enterFrame(frame_ + 1);
}

void Clip::prevFrame() {
  playing_ = false;
  syncWalkSkip();
  if (frame_ > 1) enterFrame(frame_ - 1);
}

void Clip::addFrameScript(int frame, ClipKind::ScriptFn fn) {
  if (frame < 1 || frame > totalFrames() || !fn) return;
  scripts_[frame].push_back(std::move(fn));
}

void Clip::clearFrameScripts() { scripts_.clear(); }

void Clip::enterFrame(int frame) {
  // The frame is set before any script runs, so scripts see the new frame and can go elsewhere
  // from it through a nested call.
  frame_ = frame;
  entered_ = true;
  // At the depth limit the clip still moves to the frame; just its scripts are left out.
  if (scriptDepth_ >= kMaxScriptDepth) return;
  const auto* kindScript = kind_->scriptAt(frame);
  if (!kindScript && scripts_.empty()) return;  // nothing runs on this frame
  // A script may take this clip off the list and drop its last owner.
  auto keep = weak_from_this().lock();
  DepthGuard guard(scriptDepth_);
  if (kindScript) (*kindScript)(*this);
  if (frame_ != frame) return;  // the kind's script went elsewhere
  auto it = scripts_.find(frame);
  if (it == scripts_.end()) return;
  auto fns = it->second;  // scripts may add or clear scripts
  for (auto& fn : fns) {
    fn(*this);
    // A script that went elsewhere has already run the target's scripts in its nested call, so the
    // rest of this frame's list is dropped.
    if (frame_ != frame) return;
  }
}

void Clip::advanceFrame() {
  // The first call uses up justPlaced_, which until then keeps walkSkip_ off even for a stopped
  // clip. If a go-to came earlier, entered_ is set and the scripts do not run twice.
  if (justPlaced_) {
    justPlaced_ = false;
    syncWalkSkip();
    if (!entered_) enterFrame(frame_);
    return;
  }
  if (!playing_) return;
  int total = totalFrames();
  if (frame_ < total) {
    enterFrame(frame_ + 1);
  } else if (!kind_->loopsBack()) {
    playing_ = false;
    syncWalkSkip();
  } else if (total > 1) {
    enterFrame(1);
  }
}

Content Clip::content() const {
  if (!kind_->hasArt()) return {};
  return kind_->frameContent(frame_);
}

bool Clip::hitContent(double lx, double ly) const {
  return kind_->hasArt() && hitInk(kind_->hitFrameContent(frame_), lx, ly);
}

}  // namespace pq

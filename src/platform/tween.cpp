/*
 * Moves plain doubles along easing curves, counted in whole frames. New tweens and delayed calls
 * go into tweens_, or into pending_ while step() runs, and each step() counts their frames, lets
 * begin() record start values, lets apply() write the eased ones and then runs the callbacks.
 * During a step a kill only marks a tween dead; the dead are erased and the pending ones moved
 * over when the step ends, so references into tweens_ hold throughout. A newer tween takes a
 * shared target away from an older one of the same owner.
 */
#include "platform/tween.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>

#include "platform/display.h"
#include "platform/stage.h"

namespace pq {

namespace ease {

namespace {
constexpr double kPi = std::numbers::pi;
constexpr double kBack = 1.70158;

// Elastic with amplitude 1: the phase shift is a quarter period.
double elastic(double t, double period) {
  // With the shift at a quarter period the sine is -1 at t = 0 whatever the period is, so
  // elasticIn, which negates this at t - 1, arrives at exactly 1.
  double s = period / 4;
  return std::pow(2, 10 * t) * std::sin((t - s) * 2 * kPi / period);
}
}  // namespace

double linear(double t) { return t; }
double quadIn(double t) { return t * t; }
double quadOut(double t) { return t * (2 - t); }
double quadInOut(double t) { return t < 0.5 ? 2 * t * t : -1 + (4 - 2 * t) * t; }
double cubicIn(double t) { return t * t * t; }
double cubicOut(double t) {
  double u = t - 1;
  return u * u * u + 1;
}
double cubicInOut(double t) {
  if (t < 0.5) return 4 * t * t * t;
  double u = 2 * t - 2;
  return 0.5 * u * u * u + 1;
}
double quartOut(double t) {
  double u = t - 1;
  return 1 - u * u * u * u;
}
double quintOut(double t) {
  double u = t - 1;
  return u * u * u * u * u + 1;
}
double sineIn(double t) { return 1 - std::cos(t * kPi / 2); }
double sineOut(double t) { return std::sin(t * kPi / 2); }
double sineInOut(double t) { return -0.5 * (std::cos(kPi * t) - 1); }
// The curve itself only reaches 1 - 2^-10, about 0.999, at t = 1, so the end is set to 1 by hand.
double expoOut(double t) { return t >= 1 ? 1 : 1 - std::pow(2, -10 * t); }
// Goes below 0 first: t = 0.5 gives 0.25 * (1.35079 - 1.70158), about -0.088, so the value backs
// away from its goal before it moves there.
double backIn(double t) { return t * t * ((kBack + 1) * t - kBack); }
double backOut(double t) {
  double u = t - 1;
  return u * u * ((kBack + 1) * u + kBack) + 1;
}
double backInOut(double t) {
  double s = kBack * 1.525;
  double u = t * 2;
  if (u < 1) return 0.5 * (u * u * ((s + 1) * u - s));
  u -= 2;
  return 0.5 * (u * u * ((s + 1) * u + s) + 2);
}
double elasticIn(double t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  return -elastic(t - 1, 0.3);
}
double elasticOut(double t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  double s = 0.3 / 4;
  return std::pow(2, -10 * t) * std::sin((t - s) * 2 * kPi / 0.3) + 1;
}
// Both halves meet at u = 0: the sine is -1 there, so the first tends to 0.5 and the second gives
// -0.5 + 1 = 0.5.
double elasticInOut(double t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  double p = 0.45, s = p / 4;
  double u = t * 2 - 1;
  if (u < 0) return -0.5 * elastic(u, p);
  return 0.5 * std::pow(2, -10 * u) * std::sin((u - s) * 2 * kPi / p) + 1;
}
// Four arcs of one parabola, each shifted to touch 1 where the next begins. At t = 2 / 2.75 the
// second has 0.5 / 2.75 left after its shift, which gives 0.25 + 0.75 = 1.
double bounceOut(double t) {
  const double n = 7.5625, d = 2.75;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5 / d;
    return n * t * t + 0.75;
  }
  if (t < 2.5 / d) {
    t -= 2.25 / d;
    return n * t * t + 0.9375;
  }
  t -= 2.625 / d;
  return n * t * t + 0.984375;
}

// A null result stored as the ease of a tween runs as linear, see apply().
Fn byName(const std::string& name) {
  static const std::map<std::string, Fn> names = {
      {"linear", linear},       {"quadIn", quadIn},       {"quadOut", quadOut},
      {"quadInOut", quadInOut}, {"cubicIn", cubicIn},     {"cubicOut", cubicOut},
      {"cubicInOut", cubicInOut}, {"quartOut", quartOut}, {"quintOut", quintOut},
      {"strong", quintOut},     {"sineIn", sineIn},       {"sineOut", sineOut},
      {"sineInOut", sineInOut}, {"expoOut", expoOut},     {"backIn", backIn},
      {"backOut", backOut},     {"backInOut", backInOut}, {"elasticIn", elasticIn},
      {"elasticOut", elasticOut}, {"elasticInOut", elasticInOut}, {"bounceOut", bounceOut},
  };
  auto it = names.find(name);
  return it == names.end() ? nullptr : it->second;
}

}  // namespace ease

namespace {

// Takes the properties of t out of the other live tweens of its owner that
// animate now (started, or due to start without a delay); one left with
// nothing to tween ends silently.
template <class T>
void takeOver(std::vector<T>& list, const T& t, bool onlyStarted) {
  for (auto& o : list) {
    if (&o == &t || o.dead || o.owner != t.owner || o.props.empty()) continue;
    // A tween still in its delay keeps its properties for now; it does its own taking over in
    // begin().
    if (!o.started && (onlyStarted || o.delayFrames > 0)) continue;
    // Walks backwards so that an erase does not shift the entries still to be checked.
    for (size_t i = o.props.size(); i-- > 0;) {
      bool taken = false;
      for (auto& p : t.props) taken = taken || p.target == o.props[i].target;
      if (!taken) continue;
      o.props.erase(o.props.begin() + static_cast<long>(i));
      // start is empty until begin() fills it. After that it must lose the same index as props,
      // because apply() pairs the two by position.
      if (i < o.start.size()) o.start.erase(o.start.begin() + static_cast<long>(i));
    }
    if (o.props.empty()) o.dead = true;
  }
}

int framesOf(double seconds) {
  // Negative, zero and non-finite times count as no frames; the cap at a million seconds bounds
  // the product before the cast.
  if (!std::isfinite(seconds) || seconds <= 0) return 0;
  return static_cast<int>(std::lround(std::min(seconds, 1e6) * FR));
}

}  // namespace

int Tweener::to(const void* owner, double seconds, std::vector<TweenProp> props, TweenOptions opts) {
  Tween t;
  t.id = nextId_++;
  t.owner = owner;
  // At least one frame, so apply() never gets a division by zero and a tween of 0 seconds ends on
  // its first running frame.
  t.totalFrames = std::max(1, framesOf(seconds));
  t.delayFrames = framesOf(opts.delay);
  std::erase_if(props, [](const TweenProp& p) { return p.target == nullptr; });
  if (opts.from) {
    // Jump to the given values now (also while the delay runs) and end on
    // the current ones.
    for (auto& p : props) {
      // With the target at 50 and a given value of 0, this writes 0 now and eases back to 50.
      double now = *p.target;
      *p.target = opts.round ? std::round(p.to) : p.to;
      p.to = now;
    }
  }
  t.props = std::move(props);
  t.opts = std::move(opts);
  // One that starts at once takes its properties over now, so the older
  // tween does not write them once more.
  if (t.delayFrames == 0)
    for (auto* list : {&tweens_, &pending_}) takeOver(*list, t, false);
  (stepping_ ? pending_ : tweens_).push_back(std::move(t));
  return nextId_ - 1;
}

int Tweener::to(DisplayObject* obj, double seconds, std::vector<std::pair<std::string, double>> props,
                TweenOptions opts) {
  // Ids start at 1, so 0 tells the caller that no tween was made.
  if (!obj) return 0;
  std::vector<TweenProp> fields;
  for (auto& [name, v] : props) {
    if (name == "x") fields.push_back({&obj->x, v});
    else if (name == "y") fields.push_back({&obj->y, v});
    else if (name == "alpha") fields.push_back({&obj->alpha, v});
    else if (name == "scaleX") fields.push_back({&obj->scaleX, v});
    else if (name == "scaleY") fields.push_back({&obj->scaleY, v});
    else if (name == "scale") {
      fields.push_back({&obj->scaleX, v});
      fields.push_back({&obj->scaleY, v});
    } else if (name == "rotation") fields.push_back({&obj->rotation, v});
    else throw std::invalid_argument("tween: no property \"" + name + "\" on a display object");
  }
  int id = to(static_cast<const void*>(obj), seconds, std::move(fields), std::move(opts));
  // Held weakly: by its shared_ptr, or else by its link token (which dies
  // with the object too).
  std::weak_ptr<void> life = obj->weak_from_this();
  if (life.expired()) life = obj->linkToken();
  for (auto* list : {&tweens_, &pending_})
    for (auto& t : *list)
      if (t.id == id) {
        // The targets point into the object, so step() and killTweensOf() check this before they
        // write.
        t.life = life;
        t.guarded = true;
      }
  return id;
}

int Tweener::delayedCall(const void* owner, double seconds, std::function<void()> fn) {
  Tween t;
  t.id = nextId_++;
  t.owner = owner;
  t.totalFrames = 0;
  t.delayFrames = std::max(1, framesOf(seconds));
  t.call = std::move(fn);
  (stepping_ ? pending_ : tweens_).push_back(std::move(t));
  return nextId_ - 1;
}

void Tweener::killTweensOf(const void* owner, bool complete) {
  // Callbacks are gathered and run after the loops, since they may add or kill tweens and so
  // change the lists being walked.
  std::vector<std::function<void()>> finish;
  for (auto* list : {&tweens_, &pending_})
    for (auto& t : *list) {
      if (t.dead || t.owner != owner) continue;
      t.dead = true;
      if (!complete) continue;
      if (t.call) {
        finish.push_back(t.call);
        continue;
      }
      if (t.guarded && t.life.expired()) continue;
      for (auto& p : t.props) *p.target = t.opts.round ? std::round(p.to) : p.to;
      if (t.opts.onComplete) finish.push_back(t.opts.onComplete);
    }
  if (!stepping_) std::erase_if(tweens_, [](const Tween& t) { return t.dead; });
  for (auto& f : finish)
    if (f) f();
}

// Leaves the targets at their last written values and runs no onComplete.
void Tweener::kill(int id) {
  for (auto* list : {&tweens_, &pending_})
    for (auto& t : *list)
      if (t.id == id) t.dead = true;
  if (!stepping_) std::erase_if(tweens_, [](const Tween& t) { return t.dead; });
}

bool Tweener::isTweening(const void* owner) const {
  for (auto* list : {&tweens_, &pending_})
    for (auto& t : *list)
      if (!t.dead && t.owner == owner && !(t.guarded && t.life.expired())) return true;
  return false;
}

void Tweener::killAll() {
  for (auto* list : {&tweens_, &pending_})
    for (auto& t : *list) t.dead = true;
  if (!stepping_) {
    tweens_.clear();
    pending_.clear();
  }
}

size_t Tweener::active() const {
  size_t n = 0;
  for (auto* list : {&tweens_, &pending_})
    for (auto& t : *list)
      if (!t.dead && !(t.guarded && t.life.expired())) ++n;
  return n;
}

void Tweener::begin(Tween& t) {
  t.started = true;
  t.start.clear();
  // Read here and not in to(), so a delayed tween starts from what its targets hold once the delay
  // is over.
  for (auto& p : t.props) t.start.push_back(*p.target);
  // A delayed tween takes its properties over when it starts.
  if (t.delayFrames > 0)
    for (auto* list : {&tweens_, &pending_}) takeOver(*list, t, true);
}

void Tweener::apply(Tween& t, double progress) {
  // The last frame lands exactly on the end value. From 10 to 20 with quadOut, progress 0.5 gives
  // e = 0.75 and v = 17.5, written as 18 when rounding.
  double e = progress >= 1 ? 1 : (t.opts.ease ? t.opts.ease(progress) : progress);
  for (size_t i = 0; i < t.props.size(); ++i) {
    double v = t.start[i] + (t.props[i].to - t.start[i]) * e;
    *t.props[i].target = t.opts.round ? std::round(v) : v;
  }
}

void Tweener::step() {
  if (stepping_) return;
  struct Done {
    Tweener& tw;
    // Runs on every way out, also when a callback throws, so stepping_ does not stay set.
    ~Done() {
      tw.stepping_ = false;
      std::erase_if(tw.tweens_, [](const Tween& t) { return t.dead; });
      for (auto& t : tw.pending_)
        if (!t.dead) tw.tweens_.push_back(std::move(t));
      tw.pending_.clear();
    }
  } done{*this};
  stepping_ = true;
  // Callbacks only mark tweens dead and add new ones to pending_, so
  // tweens_ keeps its size and its elements in place.
  const size_t n = tweens_.size();
  for (size_t i = 0; i < n; ++i) {
    Tween& t = tweens_[i];
    if (t.dead) continue;
    if (t.guarded && t.life.expired()) {
      t.dead = true;
      continue;
    }
    ++t.elapsed;
    if (t.call) {
      if (t.elapsed < t.delayFrames) continue;
      // Dead before the call, so fn sees it as finished and a completing kill from inside fn
      // cannot run it again.
      t.dead = true;
      auto fn = t.call;
      fn();
      continue;
    }
    // A delay of 3 frames lets elapsed 1 to 3 pass and moves on the 4th with k = 1, while a
    // delayed call of 3 frames fires on the 3rd.
    if (t.elapsed <= t.delayFrames) continue;
    if (!t.started) begin(t);
    int k = t.elapsed - t.delayFrames;
    double progress = std::min(1.0, static_cast<double>(k) / t.totalFrames);
    apply(t, progress);
    if (t.opts.onUpdate) {
      auto fn = t.opts.onUpdate;
      fn();
    }
    // onUpdate may have killed this tween, in which case onComplete must not follow.
    if (progress >= 1 && !t.dead) {
      t.dead = true;
      if (t.opts.onComplete) {
        auto fn = t.opts.onComplete;
        fn();
      }
    }
  }
}

Tweener& tweens() {
  static Tweener t;
  return t;
}

}  // namespace pq

// Tweens: numeric properties eased over a time counted in frames at FR, so
// every run is deterministic. Stepped once per frame by the stage.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace pq {

class DisplayObject;

namespace ease {
using Fn = double (*)(double t);  // t in 0..1 -> eased progress
double linear(double t);
double quadIn(double t);
double quadOut(double t);
double quadInOut(double t);
double cubicIn(double t);
double cubicOut(double t);
double cubicInOut(double t);
double quartOut(double t);
double quintOut(double t);  // "strong"
double sineIn(double t);
double sineOut(double t);
double sineInOut(double t);
double expoOut(double t);
double backIn(double t);
double backOut(double t);
double backInOut(double t);
double elasticIn(double t);
double elasticOut(double t);
double elasticInOut(double t);
double bounceOut(double t);
// By name ("linear", "quadOut", "elasticInOut", ...); nullptr when unknown.
Fn byName(const std::string& name);
}  // namespace ease

struct TweenProp {
  double* target;
  double to;
};

struct TweenOptions {
  ease::Fn ease = ease::quadOut;
  double delay = 0;     // seconds
  bool round = false;   // rounded values
  bool from = false;    // tween from the given values to the current ones
  std::function<void()> onUpdate;
  std::function<void()> onComplete;
};

class Tweener {
 public:
  // Tweens the properties over seconds. owner keys killTweensOf (usually the
  // object whose fields are tweened). Returns an id.
  int to(const void* owner, double seconds, std::vector<TweenProp> props, TweenOptions opts = {});
  // Display-object shorthand: props by name ("x", "y", "alpha", "scaleX",
  // "scaleY", "scale" (both), "rotation").
  int to(DisplayObject* obj, double seconds, std::vector<std::pair<std::string, double>> props,
         TweenOptions opts = {});
  // Calls fn after seconds.
  int delayedCall(const void* owner, double seconds, std::function<void()> fn);
  void killTweensOf(const void* owner, bool complete = false);
  void kill(int id);
  bool isTweening(const void* owner) const;
  void killAll();
  // One frame.
  void step();
  size_t active() const;

 private:
  struct Tween {
    int id;
    const void* owner;
    int totalFrames;
    int delayFrames;
    int elapsed = 0;
    bool started = false;
    bool dead = false;
    std::vector<TweenProp> props;
    std::vector<double> start;
    TweenOptions opts;
    std::function<void()> call;  // delayed call
    std::weak_ptr<void> life;     // a display object's: the tween ends when it is gone
    bool guarded = false;
  };
  void begin(Tween& t);
  void apply(Tween& t, double progress);
  std::vector<Tween> tweens_;
  std::vector<Tween> pending_;
  bool stepping_ = false;
  int nextId_ = 1;
};

// The one tweener of the program (stepped by the stage each frame).
Tweener& tweens();

}  // namespace pq

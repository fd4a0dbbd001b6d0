#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/tween.h"

using namespace pq;

TEST(Easing, KnownValuesOfEveryEase) {
  // Values at t = 0.25, 0.5, 0.75 (from the usual closed forms); every ease
  // starts at 0 and ends at 1.
  struct Row {
    const char* name;
    double at[3];
  };
  const Row rows[] = {
      {"linear", {0.25, 0.5, 0.75}},
      {"quadIn", {0.0625, 0.25, 0.5625}},
      {"quadOut", {0.4375, 0.75, 0.9375}},
      {"quadInOut", {0.125, 0.5, 0.875}},
      {"cubicIn", {0.015625, 0.125, 0.421875}},
      {"cubicOut", {0.578125, 0.875, 0.984375}},
      {"cubicInOut", {0.0625, 0.5, 0.9375}},
      {"quartOut", {0.68359375, 0.9375, 0.99609375}},
      {"quintOut", {0.7626953125, 0.96875, 0.9990234375}},
      {"sineIn", {0.07612046749, 0.2928932188, 0.6173165676}},
      {"sineOut", {0.3826834324, 0.7071067812, 0.9238795325}},
      {"sineInOut", {0.1464466094, 0.5, 0.8535533906}},
      {"expoOut", {0.8232233047, 0.96875, 0.9944757283}},
      {"backIn", {-0.0641365625, -0.0876975, 0.1825903125}},
      {"backOut", {0.8174096875, 1.0876975, 1.064136563}},
      {"backInOut", {-0.09968184375, 0.5, 1.099681844}},
      {"elasticIn", {-0.005524271728, -0.015625, 0.08838834765}},
      {"elasticOut", {0.9116116524, 1.015625, 1.005524272}},
      {"elasticInOut", {0.01196944442, 0.5, 0.9880305556}},
      {"bounceOut", {0.47265625, 0.765625, 0.97265625}},
  };
  for (const Row& r : rows) {
    ease::Fn f = ease::byName(r.name);
    ASSERT_NE(f, nullptr) << r.name;
    EXPECT_NEAR(f(0), 0, 1e-9) << r.name;
    EXPECT_NEAR(f(1), 1, 1e-9) << r.name;
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(f(0.25 * (i + 1)), r.at[i], 1e-8) << r.name << " at " << 0.25 * (i + 1);
  }
  EXPECT_EQ(ease::byName("strong"), ease::quintOut);
  EXPECT_EQ(ease::byName("wobble"), nullptr);
}

namespace {
TweenOptions linear() {
  TweenOptions o;
  o.ease = ease::linear;
  return o;
}
}  // namespace

TEST(Tweener, CountsFramesAtTheFrameRate) {
  Tweener tw;
  double v = 10;
  std::string log;
  TweenOptions o = linear();
  o.onUpdate = [&] { log += "u"; };
  o.onComplete = [&] { log += "c"; };
  tw.to(&v, 0.1, {{&v, 40}}, o);  // 3 frames
  EXPECT_EQ(v, 10);                // nothing before the first step
  std::vector<double> seen;
  for (int i = 0; i < 4; ++i) {
    tw.step();
    seen.push_back(v);
  }
  EXPECT_EQ(seen, (std::vector<double>{20, 30, 40, 40}));
  EXPECT_EQ(log, "uuuc");
  EXPECT_EQ(tw.active(), 0u);

  // Zero seconds still takes one frame; a delay waits whole frames.
  double w = 0;
  TweenOptions d = linear();
  d.delay = 2.0 / 30;
  tw.to(&w, 0, {{&w, 5}}, d);
  tw.step();
  tw.step();
  EXPECT_EQ(w, 0);
  tw.step();
  EXPECT_EQ(w, 5);
}

TEST(Tweener, RoundedAndFromTweens) {
  Tweener tw;
  double v = 0;
  TweenOptions r = linear();
  r.round = true;
  tw.to(&v, 0.1, {{&v, 10}}, r);
  tw.step();
  EXPECT_EQ(v, 3);  // 3.33
  tw.step();
  EXPECT_EQ(v, 7);  // 6.67

  // A 'from' tween jumps to the given value at once, even while delayed,
  // and ends on the value the property had.
  double a = 100;
  TweenOptions f = linear();
  f.from = true;
  f.delay = 1.0 / 30;
  tw.to(&a, 2.0 / 30, {{&a, 0}}, f);
  EXPECT_EQ(a, 0);
  tw.step();
  EXPECT_EQ(a, 0);
  tw.step();
  EXPECT_EQ(a, 50);
  tw.step();
  EXPECT_EQ(a, 100);
}

TEST(Tweener, NewTweenTakesOverTheSamePropertyOfItsOwner) {
  Tweener tw;
  struct Obj {
    double x = 0, y = 0;
  } o;
  std::string log;
  TweenOptions first = linear();
  first.onComplete = [&] { log += "first "; };
  tw.to(&o, 10.0 / 30, {{&o.x, 100}, {&o.y, 100}}, first);
  tw.step();
  tw.step();
  EXPECT_EQ(o.x, 20);

  TweenOptions second = linear();
  second.onComplete = [&] { log += "second "; };
  tw.to(&o, 2.0 / 30, {{&o.x, 0}}, second);
  tw.step();
  EXPECT_EQ(o.x, 10);  // from 20 towards 0
  EXPECT_EQ(o.y, 30);  // still the first tween's
  for (int i = 0; i < 10; ++i) tw.step();
  EXPECT_EQ(o.x, 0);
  EXPECT_EQ(o.y, 100);
  EXPECT_EQ(log, "second first ");

  // Fully overwritten, the older tween ends without completing; a delayed
  // tween takes over only when it starts.
  log.clear();
  TweenOptions a = linear();
  a.onComplete = [&] { log += "a "; };
  tw.to(&o, 4.0 / 30, {{&o.x, 40}}, a);
  TweenOptions b = linear();
  b.delay = 2.0 / 30;
  b.onComplete = [&] { log += "b "; };
  tw.to(&o, 1.0 / 30, {{&o.x, -5}}, b);
  tw.step();
  tw.step();
  EXPECT_EQ(o.x, 20);  // a ran while b waited
  tw.step();
  EXPECT_EQ(o.x, -5);
  for (int i = 0; i < 5; ++i) tw.step();
  EXPECT_EQ(o.x, -5);
  EXPECT_EQ(log, "b ");

  // Another owner's tween of the same field is left alone.
  int other = 0;
  tw.to(&o, 2.0 / 30, {{&o.y, 0}}, linear());
  tw.to(&other, 1.0 / 30, {{&o.y, 50}}, linear());
  tw.step();
  tw.step();
  EXPECT_EQ(o.y, 0);
}

TEST(Tweener, KillsDelayedCallsAndCompletionOrder) {
  Tweener tw;
  std::string log;
  double a = 0, b = 0;
  int owner = 0;
  TweenOptions oa = linear();
  oa.onComplete = [&] { log += "a "; };
  TweenOptions ob = linear();
  ob.onComplete = [&] { log += "b "; };
  tw.to(&b, 1.0 / 30, {{&b, 1}}, ob);
  tw.to(&a, 1.0 / 30, {{&a, 1}}, oa);
  tw.delayedCall(&owner, 0, [&] { log += "call0 "; });
  tw.delayedCall(&owner, 2.0 / 30, [&] { log += "call2 "; });
  EXPECT_TRUE(tw.isTweening(&owner));
  tw.step();
  EXPECT_EQ(log, "b a call0 ");
  tw.step();
  EXPECT_EQ(log, "b a call0 call2 ");
  EXPECT_FALSE(tw.isTweening(&owner));

  // Killing: plain kill stops where it is; complete jumps to the end and
  // reports completion (delayed calls are made).
  log.clear();
  double x = 0, y = 0;
  TweenOptions ox = linear();
  ox.onComplete = [&] { log += "x "; };
  int idX = tw.to(&x, 1, {{&x, 30}}, ox);
  tw.to(&y, 1, {{&y, 30}}, ox);
  tw.delayedCall(&y, 1, [&] { log += "late "; });
  tw.step();
  tw.kill(idX);
  tw.killTweensOf(&y, true);
  EXPECT_EQ(x, 1);
  EXPECT_EQ(y, 30);
  EXPECT_EQ(log, "x late ");
  tw.step();
  EXPECT_EQ(x, 1);
  EXPECT_EQ(tw.active(), 0u);
}

TEST(Tweener, CallbacksMayStartAndKillTweensDuringAStep) {
  Tweener tw;
  std::string log;
  double v = 0, w = 0;
  int id = 0;
  TweenOptions self = linear();
  self.onUpdate = [&] {
    log += "u ";
    tw.kill(id);  // its own: no completion
  };
  self.onComplete = [&] { log += "never "; };
  id = tw.to(&v, 1.0 / 30, {{&v, 1}}, self);

  TweenOptions chain = linear();
  chain.onComplete = [&] {
    log += "first ";
    TweenOptions next = linear();
    next.onComplete = [&] { log += "next "; };
    tw.to(&w, 1.0 / 30, {{&w, 9}}, next);  // starts on the following step
    tw.killAll();                            // kills nothing started after it
  };
  tw.to(&w, 1.0 / 30, {{&w, 1}}, chain);
  tw.step();
  EXPECT_EQ(log, "u first ");
  EXPECT_EQ(w, 1);
  tw.step();
  EXPECT_EQ(log, "u first ");  // killAll in the callback also took the new one
  EXPECT_EQ(w, 1);

  // A tween added by a callback (and not killed) runs from the next step.
  log.clear();
  TweenOptions again = linear();
  again.onComplete = [&] {
    log += "one ";
    TweenOptions two = linear();
    two.onComplete = [&] { log += "two "; };
    tw.to(&w, 1.0 / 30, {{&w, 20}}, two);
  };
  tw.to(&w, 1.0 / 30, {{&w, 10}}, again);
  tw.step();
  EXPECT_EQ(log, "one ");
  EXPECT_EQ(w, 10);
  tw.step();
  EXPECT_EQ(log, "one two ");
  EXPECT_EQ(w, 20);
}

TEST(Tweener, DisplayObjectTweensByNameEndWhenTheObjectIsGone) {
  Tweener tw;
  auto s = makeSprite("s");
  bool completed = false;
  TweenOptions o = linear();
  o.onComplete = [&] { completed = true; };
  tw.to(s.get(), 2.0 / 30, {{"x", 10}, {"scale", 3}, {"alpha", 0}, {"rotation", 90}}, o);
  tw.step();
  EXPECT_EQ(s->x, 5);
  EXPECT_EQ(s->scaleX, 2);
  EXPECT_EQ(s->scaleY, 2);
  EXPECT_EQ(s->alpha, 0.5);
  EXPECT_EQ(s->rotation, 45);
  EXPECT_TRUE(tw.isTweening(s.get()));
  s.reset();
  tw.step();  // must not write into the freed object
  EXPECT_FALSE(completed);
  EXPECT_EQ(tw.active(), 0u);

  // One not owned by a shared_ptr is followed through its link token.
  auto* raw = new Sprite();
  tw.to(raw, 1, {{"y", 100}}, o);
  delete raw;
  tw.step();
  EXPECT_EQ(tw.active(), 0u);

  Sprite plain;
  EXPECT_THROW(tw.to(&plain, 1, {{"width", 3}}), std::invalid_argument);
}

#include <gtest/gtest.h>

#include <string>

#include "platform/clip.h"
#include "platform/stage.h"

using namespace pq;

namespace {

std::string g_log;

void logFrame(Clip& c) { g_log += std::to_string(c.currentFrame()) + " "; }

// 5 frames: labels on 1 and 3, every frame logs itself.
ClipKind loggingKind(bool loops) {
  ClipKind k("Walker", 5);
  k.label(1, "start").label(3, "middle").loops(loops);
  for (int f = 1; f <= 5; ++f) k.script(f, logFrame);
  return k;
}

std::string advance(Clip& c, int times) {
  g_log.clear();
  for (int i = 0; i < times; ++i) c.advanceFrame();
  return g_log;
}

}  // namespace

TEST(Timeline, LabelsOfAKind) {
  ClipKind k("Door", 10);
  k.label(1, "closed").label(4, "opening").label(9, "open");
  EXPECT_EQ(k.frameOfLabel("opening"), 4);
  EXPECT_EQ(k.frameOfLabel("missing"), 0);
  EXPECT_EQ(k.labelAt(4), "opening");
  EXPECT_EQ(k.labelAt(5), "");
  EXPECT_EQ(k.currentLabelAt(8), "opening");
  EXPECT_EQ(k.currentLabelAt(10), "open");
  EXPECT_THROW(k.label(11, "past"), std::out_of_range);
  EXPECT_THROW(k.script(0, [](Clip&) {}), std::out_of_range);

  Clip c(k);
  c.gotoAndStop(6);
  EXPECT_EQ(c.currentLabel(), "opening");
  EXPECT_EQ(c.currentFrameLabel(), "");
  ClipKind plain("Plain", 3);
  EXPECT_EQ(Clip(plain).currentLabel(), "");
}

TEST(Timeline, PlaysOneFrameEachStepAndRunsScriptsOnArrival) {
  const ClipKind looping = loggingKind(true);
  Clip c(looping);
  // The first step shows frame 1 and runs its script without advancing.
  EXPECT_EQ(advance(c, 1), "1 ");
  EXPECT_EQ(c.currentFrame(), 1);
  EXPECT_EQ(advance(c, 6), "2 3 4 5 1 2 ");
  EXPECT_TRUE(c.isPlaying());

  const ClipKind once = loggingKind(false);
  Clip d(once);
  EXPECT_EQ(advance(d, 7), "1 2 3 4 5 ");
  EXPECT_EQ(d.currentFrame(), 5);
  EXPECT_FALSE(d.isPlaying());

  // A one-frame looping clip does not re-run its only frame.
  ClipKind single("Single", 1);
  single.script(1, logFrame);
  Clip s(single);
  EXPECT_EQ(advance(s, 3), "1 ");
}

TEST(Timeline, GotoRunsTheTargetScriptAtOnce) {
  const ClipKind kind = loggingKind(true);
  Clip c(kind);
  advance(c, 1);
  g_log.clear();
  c.gotoAndStop("middle");
  EXPECT_EQ(g_log, "3 ");
  EXPECT_FALSE(c.isPlaying());
  EXPECT_EQ(advance(c, 2), "");  // stopped

  g_log.clear();
  c.gotoAndStop(3);  // already there: no second run
  c.gotoAndPlay("unknown label");
  EXPECT_EQ(g_log, "");
  EXPECT_FALSE(c.isPlaying());

  c.gotoAndPlay(99);  // clamped to the last frame
  EXPECT_EQ(g_log, "5 ");
  EXPECT_EQ(advance(c, 1), "1 ");

  g_log.clear();
  c.nextFrame();
  c.nextFrame();
  c.prevFrame();
  EXPECT_EQ(g_log, "2 3 2 ");
  EXPECT_FALSE(c.isPlaying());
}

TEST(Timeline, GotoBeforeTheFirstStepShowsThatFrameFirst) {
  const ClipKind kind = loggingKind(true);
  Clip c(kind);
  g_log.clear();
  c.gotoAndPlay(4);
  EXPECT_EQ(g_log, "4 ");
  EXPECT_EQ(advance(c, 1), "");  // frame 4 is shown, its script not run again
  EXPECT_EQ(advance(c, 1), "5 ");
}

TEST(Timeline, ScriptsJumpFromInsideScripts) {
  // Frame 3 jumps back to "loop" (2) while playing: 1 2 3 2 3 ...; frame 5
  // is never reached. Instance scripts run after the kind's.
  ClipKind k("Jumper", 5);
  k.label(2, "loop");
  for (int f = 1; f <= 5; ++f) k.script(f, logFrame);
  k.script(3, [](Clip& c) {
    logFrame(c);
    c.gotoAndPlay("loop");
  });
  Clip c(k);
  c.addFrameScript(2, [](Clip&) { g_log += "i "; });
  c.addFrameScript(3, [](Clip&) { g_log += "never "; });
  EXPECT_EQ(advance(c, 4), "1 2 i 3 2 i 3 2 i ");
  c.clearFrameScripts();
  EXPECT_EQ(advance(c, 1), "3 2 ");
}

TEST(Timeline, RunawayGotoRecursionIsCut) {
  int runs = 0;
  ClipKind k("PingPong", 2);
  k.script(1, [&](Clip& c) {
    ++runs;
    c.gotoAndPlay(2);
  });
  k.script(2, [&](Clip& c) {
    ++runs;
    c.gotoAndPlay(1);
  });
  Clip c(k);
  c.advanceFrame();
  EXPECT_GT(runs, 2);
  EXPECT_LT(runs, 100);
}

TEST(Timeline, ScriptsMayRemoveTheirClipAndItsSiblingsDuringAStep) {
  std::string log;
  Stage stage;
  auto holder = makeSprite("holder");
  stage.addChild(holder);
  ClipKind killer("Killer", 2);
  killer.script(1, [&](Clip& c) {
    log += "killer ";
    DisplayObject* parent = c.parent();
    parent->removeChildren();  // itself and the clip after it, both dropped
    parent->addChild(makeSprite("fresh"));
  });
  ClipKind victim("Victim", 2);
  victim.script(1, [&](Clip&) { log += "victim "; });
  holder->addChild(makeClip(victim, "before"));
  holder->addChild(makeClip(killer, "killer"));
  holder->addChild(makeClip(victim, "after"));
  stage.step();
  EXPECT_EQ(log, "victim killer ");
  ASSERT_EQ(holder->numChildren(), 1);
  EXPECT_EQ(holder->getChildAt(0)->name, "fresh");
  stage.step();
  EXPECT_EQ(log, "victim killer ");
}

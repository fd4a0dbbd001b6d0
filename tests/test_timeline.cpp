/*
 * Checks clip timelines at two levels: single clips advanced by hand, and clips stepped by a
 * stage's walk over its display tree. Frame scripts append to a log string, so one comparison
 * covers which scripts ran, in what order and how often. The first tests share a global log that
 * has to be cleared between phases; the later ones keep a local log captured by their scripts. Two
 * parameterized suites run small actions before or during a step and compare the whole log, with
 * bars marking the ends of steps.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/clip.h"
#include "platform/stage.h"

using namespace pq;

namespace {

// Shared by the tests that use logFrame. A goto writes here outside advance(), so a test clears it
// by hand before checking what a goto ran.
std::string g_log;

void logFrame(Clip& c) { g_log += std::to_string(c.currentFrame()) + " "; }

// 5 frames: labels on 1 and 3, every frame logs itself.
ClipKind loggingKind(bool loops) {
  ClipKind k("Walker", 5);
  k.label(1, "start").label(3, "middle").loops(loops);
  for (int f = 1; f <= 5; ++f) k.script(f, logFrame);
  return k;
}

// Clears the log before stepping, not after, so the result holds these steps alone, while their
// entries stay in g_log until the next clear.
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
  // Frames count from 1, which leaves 0 free to mean that no frame has the label.
  EXPECT_EQ(k.frameOfLabel("missing"), 0);
  EXPECT_EQ(k.labelAt(4), "opening");
  EXPECT_EQ(k.labelAt(5), "");
  // labelAt wants a label on that very frame; currentLabelAt reaches back to the nearest one at or
  // before it, so frame 8 still belongs to "opening" from frame 4.
  EXPECT_EQ(k.currentLabelAt(8), "opening");
  EXPECT_EQ(k.currentLabelAt(10), "open");
  // Frames 1 to 10 are valid here; 11 and 0 lie just outside either end.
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
  // Four steps reach frame 5, the fifth wraps to 1 and the sixth shows 2.
  EXPECT_EQ(advance(c, 6), "2 3 4 5 1 2 ");
  EXPECT_TRUE(c.isPlaying());

  const ClipKind once = loggingKind(false);
  Clip d(once);
  // Five of the seven steps log a frame. Arriving at the last frame ends play, and the two steps
  // left over run nothing.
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
  // The step above left "1 " in the log, which would otherwise precede the goto's own entry.
  g_log.clear();
  c.gotoAndStop("middle");
  EXPECT_EQ(g_log, "3 ");
  EXPECT_FALSE(c.isPlaying());
  EXPECT_EQ(advance(c, 2), "");  // stopped

  g_log.clear();
  c.gotoAndStop(3);  // already there: no second run
  // An unknown label changes neither the frame nor the play state: the clip stays stopped although
  // the call asks it to play.
  c.gotoAndPlay("unknown label");
  EXPECT_EQ(g_log, "");
  EXPECT_FALSE(c.isPlaying());

  c.gotoAndPlay(99);  // clamped to the last frame
  EXPECT_EQ(g_log, "5 ");
  // The clamped goto left the clip playing on frame 5, so the next step wraps to 1.
  EXPECT_EQ(advance(c, 1), "1 ");

  g_log.clear();
  // The clip is playing on frame 1 here. Each of the three calls moves one frame and runs that
  // frame's script at once, and the clip ends up stopped.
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
  // Replaces the logging script the loop set on frame 3, so it has to log the frame itself; were
  // both kept, 3 would appear twice per visit.
  k.script(3, [](Clip& c) {
    logFrame(c);
    c.gotoAndPlay("loop");
  });
  Clip c(k);
  c.addFrameScript(2, [](Clip&) { g_log += "i "; });
  // The kind's script has already moved the clip to frame 2 when this one's turn comes, so it is
  // dropped.
  c.addFrameScript(3, [](Clip&) { g_log += "never "; });
  // By step: "1", then "2 i", then "3 2 i" twice, because the jump runs frame 2's scripts within
  // the step that reached frame 3.
  EXPECT_EQ(advance(c, 4), "1 2 i 3 2 i 3 2 i ");
  // Removes only the scripts added to this clip; the kind's own still run, hence "3 2" without the
  // "i".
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
  // A goto runs its target's script at once, so the two scripts nest without end unless cut. The
  // bounds are loose on purpose: nested gotos do run, but the exact depth is not fixed here.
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
    // Fetched before the removal, which takes this clip off the parent as well.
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
  // "before" had advanced when the killer ran; "after" was still to come and must be skipped.
  EXPECT_EQ(log, "victim killer ");
  ASSERT_EQ(holder->numChildren(), 1);
  EXPECT_EQ(holder->getChildAt(0)->name, "fresh");
  stage.step();
  EXPECT_EQ(log, "victim killer ");
}

// What a script in one clip does to the others while the frame walk is on
// them: holder { first, second, third } and, beside it, shelf { }. The walk
// visits bare pointers, so whatever is taken off must live until its former
// parent's children are done, as it did when the walk held each child.
struct WalkCase {
  const char* name;
  // kids holds a second owner of each logged clip, so an action that wants a clip destroyed must
  // also reset or clear its entry.
  std::function<void(DisplayObject& holder, DisplayObject& shelf, std::vector<DisplayPtr>& kids)> act;
  const char* log;  // one step: clips as they advance, "~name" as they go
};

void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.name; }

class FrameWalk : public ::testing::TestWithParam<WalkCase> {};

TEST_P(FrameWalk, ChildrenTakenOffMidWalk) {
  const WalkCase& wc = GetParam();
  std::string log;
  struct Logged : Clip {
    std::string* log;
    Logged(const ClipKind& k, std::string* l) : Clip(k), log(l) {}
    // Writes through a pointer, so the log must outlive every clip; the test declares it outside
    // the block that holds the stage.
    ~Logged() override { *log += "~" + name + " "; }
  };
  ClipKind kind("Logged", 2);
  kind.script(1, [&](Clip& c) { log += c.name + " "; });
  {
    Stage stage;
    auto holder = makeSprite("holder");
    auto shelf = makeSprite("shelf");
    stage.addChild(holder);
    stage.addChild(shelf);
    std::vector<DisplayPtr> kids;
    for (const char* n : {"first", "second", "third"}) {
      auto c = std::make_shared<Logged>(kind, &log);
      c->name = n;
      holder->addChild(c);
      kids.push_back(c);
    }
    ClipKind actor("Actor", 2);
    DisplayObject* h = holder.get();
    DisplayObject* s = shelf.get();
    // Logs nothing of its own, so the actor never appears in the expected strings.
    actor.script(1, [&](Clip&) { wc.act(*h, *s, kids); });
    // At index 1 the action runs when "first" has advanced and "second" and "third" have not,
    // giving both an earlier and a later sibling to drop.
    holder->addChildAt(makeClip(actor, "actor"), 1);  // first, actor, second, third
    // With this reference kept, a holder taken off the stage would survive the step and hide when
    // its children go.
    holder.reset();  // the stage's alone
    shelf.reset();
    stage.step();
    log += "| ";
  }
  // Clips still alive after the step log their "~name" when the block ends, behind the bar. The
  // cut keeps the text up to and including "| ".
  EXPECT_EQ(log.substr(0, log.find("| ") + 2), wc.log);
}

INSTANTIATE_TEST_SUITE_P(
    Step, FrameWalk,
    ::testing::Values(
        WalkCase{"LaterSiblingDroppedIsSkippedAndGoesWhenTheLayerIsDone",
                 [](DisplayObject& h, DisplayObject&, std::vector<DisplayPtr>& kids) {
                   h.removeChild(kids[1].get());
                   kids[1].reset();
                 },
                 "first third ~second | "},
        WalkCase{"EarlierSiblingDroppedGoesWhenTheLayerIsDone",
                 [](DisplayObject& h, DisplayObject&, std::vector<DisplayPtr>& kids) {
                   h.removeChild(kids[0].get());
                   kids[0].reset();
                 },
                 "first second third ~first | "},
        WalkCase{"SiblingPutBackIsStillVisited",
                 [](DisplayObject& h, DisplayObject&, std::vector<DisplayPtr>& kids) {
                   DisplayPtr keep = h.removeChild(kids[2].get());
                   kids[2].reset();
                   h.addChild(keep);
                 },
                 "first second third | "},
        WalkCase{"SiblingMovedToALaterLayerIsVisitedThere",
                 [](DisplayObject&, DisplayObject& shelf, std::vector<DisplayPtr>& kids) {
                   // The new parent takes the clip from the holder. The shelf is walked after the
                   // holder, so "second" advances once, after "third".
                   shelf.addChild(kids[1]);
                   kids[1].reset();
                 },
                 "first third second | "},
        WalkCase{"WholeLayerDroppedFinishesItsChildrenFirst",
                 [](DisplayObject& h, DisplayObject&, std::vector<DisplayPtr>& kids) {
                   // Leaves the holder as the clips' only owner, so removing it from the stage
                   // would destroy them mid-walk if the walk did not keep the layer.
                   kids.clear();
                   h.removeFromParent();
                 },
                 "first second third ~first ~second ~third | "},
        WalkCase{"ChildMovedAwayAndDroppedStaysUntilTheLayerIsDone",
                 [](DisplayObject&, DisplayObject& shelf, std::vector<DisplayPtr>& kids) {
                   // The clip is last dropped by the shelf, yet it must live until the holder's
                   // walk ends, since that walk may still point to it.
                   shelf.addChild(kids[2]);
                   shelf.removeChild(kids[2].get());
                   kids[2].reset();
                 },
                 "first second ~third | "},
        WalkCase{"SiblingDroppedInsideAnotherStagesStepGoesWhenTheLayerIsDone",
                 [](DisplayObject& h, DisplayObject&, std::vector<DisplayPtr>& kids) {
                   // This stage's step begins and ends inside the outer one. Its end must not
                   // release "second", which the outer walk still has ahead of it.
                   Stage inner;
                   ClipKind dropper("Dropper", 2);
                   dropper.script(1, [&](Clip&) {
                     h.removeChild(kids[1].get());
                     kids[1].reset();
                   });
                   inner.addChild(makeClip(dropper, "dropper"));
                   inner.step();
                 },
                 "first third ~second | "}),
    [](const ::testing::TestParamInfo<WalkCase>& i) { return std::string(i.param.name); });

// A stopped clip in the frame walk: passed over while it does nothing, but
// never when a step of it, or of its children, would do something. The clip
// "a" is set up before it is placed on the stage, then acted on before each
// step; every frame's script logs "name:frame".
struct StoppedCase {
  const char* name;
  std::function<void(Clip& a, const ClipKind& kind)> setup;
  // Runs before the stage's step of the same index, counted from 0, so whatever a goto logs here
  // falls into that step's section.
  std::function<void(Clip& a, const ClipKind& kind, int step)> act;
  int steps;
  const char* log;  // steps split by "| "
  bool loops = true;     // whether the logged kind loops
  bool ownStep = false;  // "a" is of a kind with its own step, which logs "tick"
};

void PrintTo(const StoppedCase& c, std::ostream* os) { *os << c.name; }

class StoppedInTheWalk : public ::testing::TestWithParam<StoppedCase> {};

namespace {

struct Ticking : Clip {
  using Clip::Clip;
  // Set after construction, as the inherited constructors know nothing of it; it must point to a
  // log before the first step.
  std::string* log = nullptr;
  void advanceFrame() override {
    Clip::advanceFrame();
    *log += "tick ";
  }
};

void noAct(Clip&, const ClipKind&, int) {}

}  // namespace

TEST_P(StoppedInTheWalk, StepsAsTheTimelineSays) {
  const StoppedCase& sc = GetParam();
  std::string log;
  ClipKind kind("Logged", 3);
  kind.loops(sc.loops);
  for (int f = 1; f <= 3; ++f) kind.script(f, [&](Clip& c) { log += c.name + ":" + std::to_string(c.currentFrame()) + " "; });
  Stage stage;
  auto holder = makeSprite("holder");
  stage.addChild(holder);
  ClipPtr a;
  if (sc.ownStep) {
    auto t = std::make_shared<Ticking>(kind);
    t->log = &log;
    a = t;
  } else {
    a = makeClip(kind);
  }
  a->name = "a";
  // Comes before the clip joins the stage, yet a goto in here runs its script at once and logs
  // ahead of the first bar.
  sc.setup(*a, kind);
  holder->addChild(a);
  for (int i = 0; i < sc.steps; ++i) {
    sc.act(*a, kind, i);
    stage.step();
    log += "| ";
  }
  EXPECT_EQ(log, sc.log);
}

INSTANTIATE_TEST_SUITE_P(
    Step, StoppedInTheWalk,
    ::testing::Values(
        StoppedCase{"StoppedBeforeItsFirstStepStillShowsFrameOneOnce", [](Clip& a, const ClipKind&) { a.stop(); },
                    noAct, 3, "a:1 | | | "},
        StoppedCase{"PlayedAgainItAdvancesOnTheNextStep", [](Clip&, const ClipKind&) {},
                    [](Clip& a, const ClipKind&, int i) {
                      // Steps 2 and 3 stay empty. play() before step 4 resumes from frame 2, so
                      // that step shows 3 and the next wraps to 1.
                      if (i == 2) a.stop();
                      if (i == 4) a.play();
                    },
                    6, "a:1 | a:2 | | | a:3 | a:1 | "},
        StoppedCase{"GoneToAFrameAndPlayingItKeepsOn", [](Clip& a, const ClipKind&) { a.gotoAndStop(2); },
                    [](Clip& a, const ClipKind&, int i) {
                      // The first step was already spent showing frame 2, so this goto logs frame
                      // 1 and the step right after it advances to 2.
                      if (i == 2) a.gotoAndPlay(1);
                    },
                    4, "a:2 | | a:1 a:2 | a:3 | "},
        StoppedCase{"StoppedByItsLastFrameThenPlayedFromTheStart", [](Clip&, const ClipKind&) {},
                    [](Clip& a, const ClipKind&, int i) {
                      // The kind does not loop: it stops itself on frame 3, leaving steps 3 and 4
                      // empty until the goto starts it again.
                      if (i == 5) a.gotoAndPlay(1);
                    },
                    7, "a:1 | a:2 | a:3 | | | a:1 a:2 | a:3 | ", false},
        StoppedCase{"ItsChildrenStillStep",
                    [](Clip& a, const ClipKind& k) {
                      a.stop();
                      // The child shares the kind but not the stop, so it plays on to frame 3
                      // while its parent rests on 1.
                      a.addChild(makeClip(k, "inner"));
                    },
                    noAct, 3, "a:1 inner:1 | inner:2 | inner:3 | "},
        StoppedCase{"AChildAddedLaterStepsFromThen", [](Clip& a, const ClipKind&) { a.stop(); },
                    [](Clip& a, const ClipKind& k, int i) {
                      // Added after the clip has been idle for a step; the child must still be
                      // walked in the very step that follows.
                      if (i == 2) a.addChild(makeClip(k, "inner"));
                    },
                    4, "a:1 | | inner:1 | inner:2 | "},
        StoppedCase{"AKindWithItsOwnStepStepsWhileStopped", [](Clip& a, const ClipKind&) { a.stop(); }, noAct, 3,
                    "a:1 tick | tick | tick | ", true, true}),
    [](const ::testing::TestParamInfo<StoppedCase>& i) { return std::string(i.param.name); });

// A change of render scale: bitmaps that keep their drawing steps draw
// again sharp at the new scale (their steps waiting until the pixels are
// needed), the change waits for the game's art without holding up the
// frames, and the game's own canvases all replay.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "app/application.h"
#include "app_harness.h"
#include "pack/bitmap/bitmap_utility.h"
#include "pack/bitmap/blitting_single.h"
#include "platform/bitmap.h"
#include "platform/painter.h"
#include "platform/render_cache.h"
#include "platform/rescale.h"
#include "platform/stage.h"
#include "scripted_game.h"

namespace pq {
namespace {

// Puts the render scale and the starter back whatever a test leaves.
struct ScaleGuard {
  // Read when the guard is made, so a test declares its guard ahead of its first setRenderScale();
  // made later, it would remember the changed scale and put that back.
  double old = DisplayObject::renderScale();
  ~ScaleGuard() {
    // The starters set in these tests hold references to a test's locals or to its fixture, so the
    // starter goes before anything later can request a scale and call into them.
    setRescaleStarter(nullptr);
    DisplayObject::setRenderScale(old);
  }
};

// The sizes are compared first and && stops there, so memcmp reads the same byte count, 4 a pixel,
// from both bitmaps. Scale is not part of the answer: two bitmaps of equal pixel size and content
// match, so callers check scale() on their own.
bool samePixels(const BitmapData& a, const BitmapData& b) {
  return a.pixelWidth() == b.pixelWidth() && a.pixelHeight() == b.pixelHeight() &&
         std::memcmp(a.pixels(), b.pixels(), size_t(a.pixelWidth()) * a.pixelHeight() * 4) == 0;
}

// ---- bitmaps that keep their steps ---------------------------------------------

// A frame of a cache drawn at a scale: a diamond with a dot, antialiased.
BitmapPtr frameAt(double scale, uint32_t colour) {
  // 50 by 26 is the size in drawing units; the scale multiplies the pixels, so scale 2 gives 100
  // by 52. The path below stays in drawing units, which gives every scale the same picture at
  // another sharpness.
  auto b = std::make_shared<BitmapData>(50, 26, 0, scale);
  b->paint([colour](Painter& p) {
    p.moveTo(25, 1);
    p.lineTo(49, 13);
    p.lineTo(25, 25);
    p.lineTo(1, 13);
    p.closePath();
    p.fill(colour);
    p.circle(25, 13, 4.3);
    p.fill(0xFFFFFF);
  });
  return b;
}

// Two cache frames whose pixels can be swapped for their drawing at
// another scale, as the game's frame caches are.
struct Frames {
  // Entry 0 is the blue frame and entry 1 the orange one; stampFrame and eraseWithFrame are asked
  // for them by the numbers 1 and 2.
  std::vector<BitmapPtr> cache;
  explicit Frames(double scale) : cache{frameAt(scale, 0x3366CC), frameAt(scale, 0xCC6633)} {}
  void redrawAt(double scale) {
    Frames fresh(scale);
    // The new pixels go into the bitmaps already in the cache, not into new ones, so whoever holds
    // a pointer to a frame finds the new drawing through it.
    for (size_t i = 0; i < cache.size(); ++i) cache[i]->takePixels(*fresh.cache[i]);
  }
};

// draw runs twice in a test, once on the canvas that keeps its steps and once on a plain bitmap at
// the target scale, so it has to use drawing units and carry nothing from one run to the next.
struct StepsCase {
  const char* name;
  std::function<void(BitmapData&, const std::vector<BitmapPtr>&)> draw;
};

// Lets gtest show the case by name when it fails, instead of dumping the bytes of the struct.
std::ostream& operator<<(std::ostream& os, const StepsCase& c) { return os << c.name; }

class KeptSteps : public ::testing::TestWithParam<StepsCase> {};

// The canvas takes its steps at scale 1 and is then redrawn at 2.5; a second bitmap takes the same
// steps at 2.5 from the start. The scale is not a whole number on purpose of coverage: a step at
// (25, 13) lands on pixel 62.5, 32.5, so replay and first drawing must treat halves alike to match
// byte for byte.
TEST_P(KeptSteps, DrawnAgainAtAnotherScaleTheyEqualAFreshDrawingThere) {
  const StepsCase& c = GetParam();
  Frames frames(1);
  auto canvas = std::make_shared<BitmapData>(120, 60, 0, 1);
  canvas->keepSteps();
  c.draw(*canvas, frames.cache);
  // Without this the test could go on with a canvas that is merely stretched, and the mismatch
  // below would not say why.
  ASSERT_TRUE(canvas->replayable());
  // The frames change first because the canvas's steps draw from them; in the other order the
  // replay would work from frames still at scale 1.
  frames.redrawAt(2.5);
  canvas->redrawAt(2.5);

  Frames fresh(2.5);
  // This bitmap does not keep steps, so it shows plain drawing with no replay involved.
  auto expected = std::make_shared<BitmapData>(120, 60, 0, 2.5);
  c.draw(*expected, fresh.cache);
  EXPECT_EQ(canvas->scale(), 2.5);
  EXPECT_TRUE(samePixels(*canvas, *expected));
}

INSTANTIATE_TEST_SUITE_P(
    Rescale, KeptSteps,
    ::testing::Values(
        StepsCase{"OneFrameOnABlankBitmapOfItsSize",
                  [](BitmapData& b, const std::vector<BitmapPtr>& f) { stampFrame(b, f, 1, {0, 0}); }},
        StepsCase{"OverlappingFramesInTheOrderDrawn",
                  [](BitmapData& b, const std::vector<BitmapPtr>& f) {
                    // Frames are 50 wide, so these cover x 30 to 80, 10 to 60 and 55 to 105. Each
                    // overlaps a neighbour, and a replay in another order would show different
                    // pixels on top.
                    stampFrame(b, f, 2, {30, 10});
                    stampFrame(b, f, 1, {10, 4});
                    stampFrame(b, f, 2, {55, 20});
                  }},
        StepsCase{"AFrameErasedThroughAnotherAsMask",
                  [](BitmapData& b, const std::vector<BitmapPtr>& f) {
                    stampFrame(b, f, 1, {10, 10});
                    stampFrame(b, f, 2, {40, 16});
                    // The mask covers x 25 to 75 and y 13 to 39, which cuts into both frames
                    // stamped before it. The erase has to be replayed as a step of its own, after
                    // them.
                    eraseWithFrame(b, f, 1, {25, 13});
                  }},
        StepsCase{"ClearedWholeThenDrawnAgain",
                  [](BitmapData& b, const std::vector<BitmapPtr>& f) {
                    stampFrame(b, f, 1, {0, 0});
                    // Covers the whole bitmap with transparent pixels, so nothing of the first
                    // frame may come back in the replay.
                    b.fillRect({0, 0, double(b.width()), double(b.height())}, 0);
                    stampFrame(b, f, 2, {0, 0});
                  }},
        StepsCase{"PartlyFilledUnderAFrame",
                  [](BitmapData& b, const std::vector<BitmapPtr>& f) {
                    // Half-transparent red over part of the canvas: it does not wipe out what came
                    // earlier and must stay under the frame stamped next.
                    b.fillRect({5, 5, 40, 20}, 0x80FF0000);
                    stampFrame(b, f, 1, {12, 8});
                  }}),
    [](const ::testing::TestParamInfo<StepsCase>& info) { return std::string(info.param.name); });

// copyPixels() called directly is not recorded, so a replay would lose it. The canvas reports
// itself as not replayable, and redrawAt() must then scale the pixels it has.
TEST(Rescale, ABitmapWrittenOutsideItsStepsIsResampledInstead) {
  Frames frames(1);
  auto canvas = std::make_shared<BitmapData>(50, 26, 0, 1);
  canvas->keepSteps();
  stampFrame(*canvas, frames.cache, 1, {0, 0});
  canvas->copyPixels(*frames.cache[1], {0, 0, 50, 26}, {0, 0});  // not a kept step
  EXPECT_FALSE(canvas->replayable());
  // At y 20 the diamond runs from x 15 to 35 and the dot has ended near y 17.3, so (25, 20) lies
  // in plain colour. Stretching blends nothing there and the value can be compared exactly.
  const uint32_t centre = canvas->getPixel32(25, 20);
  canvas->redrawAt(2);
  EXPECT_EQ(canvas->pixelWidth(), 100);
  EXPECT_EQ(canvas->getPixel32(25, 20), centre) << "the old picture, stretched";
}

// A canvas cleared and stamped for the length of a game would otherwise grow without end: 200
// rounds of two steps make 400. A clear of the whole bitmap makes all earlier steps pointless, so
// two remain.
TEST(Rescale, ACanvasClearedOverAndOverKeepsOnlyItsLastSteps) {
  Frames frames(1);
  auto canvas = BitmapUtility::Blank(50, 26);
  for (int i = 0; i < 200; ++i) {
    canvas->fillRect({0, 0, 50, 26}, 0);
    stampFrame(*canvas, frames.cache, 1 + i % 2, {0, 0});
  }
  EXPECT_EQ(canvas->keptSteps(), 2u);
}

// Steps that wait for their pixels: however the canvas is first looked at,
// what is seen is what the steps drawn at once give.
struct LookCase {
  const char* name;
  // What the look sees of the canvas (stamped from the frames).
  std::function<std::vector<uint32_t>(const BitmapPtr&, Frames&)> look;
};

std::ostream& operator<<(std::ostream& os, const LookCase& c) { return os << c.name; }

// Copies the pixels out, as the canvas may be gone by the time they are compared. The two pointers
// in braces pick the vector's range constructor, since a pointer cannot become a uint32_t element.
std::vector<uint32_t> pixelsOf(const BitmapData& b) {
  return {b.pixels(), b.pixels() + size_t(b.pixelWidth()) * b.pixelHeight()};
}

class WaitingSteps : public ::testing::TestWithParam<LookCase> {
 protected:
  // The switch is static and shared by all bitmaps, and ScaleGuard does not cover it, so it is
  // turned on again here for the tests that follow.
  void TearDown() override { BitmapData::setStepsWait(true); }
  // The canvas's steps: overlapping frames, one erased through another.
  static std::vector<uint32_t> seen(bool wait, const LookCase& c) {
    // Set before the first stamp, because the switch decides what happens to the steps as they are
    // taken.
    BitmapData::setStepsWait(wait);
    Frames frames(1);
    auto canvas = BitmapUtility::Blank(120, 60);
    stampFrame(*canvas, frames.cache, 2, {30, 10});
    stampFrame(*canvas, frames.cache, 1, {10, 4});
    eraseWithFrame(*canvas, frames.cache, 1, {40, 20});
    stampFrame(*canvas, frames.cache, 2, {55, 20});
    // Nothing has read the canvas up to here, so with waiting on, the look is the first to need
    // its pixels. A read added above this line would make the waiting run prove nothing.
    return c.look(canvas, frames);
  }
};

// Runs the same steps and the same look twice, with waiting off for the reference and on for the
// check.
TEST_P(WaitingSteps, TheFirstLookSeesWhatTheStepsDrawnAtOnceGive) {
  ScaleGuard guard;
  // Blank() makes its canvas at the current render scale; 1 matches the frames, which are drawn at
  // scale 1.
  DisplayObject::setRenderScale(1);
  const std::vector<uint32_t> atOnce = seen(false, GetParam());
  // Two looks that both saw an empty canvas would be equal too, so the reference must hold
  // something other than zeros.
  ASSERT_TRUE(std::any_of(atOnce.begin(), atOnce.end(), [](uint32_t p) { return p != 0; }));
  EXPECT_EQ(seen(true, GetParam()), atOnce);
}

INSTANTIATE_TEST_SUITE_P(
    Rescale, WaitingSteps,
    ::testing::Values(
        LookCase{"ItsPixels", [](const BitmapPtr& b, Frames&) { return pixelsOf(*b); }},
        LookCase{"PixelsOneByOne",
                 [](const BitmapPtr& b, Frames&) {
                   std::vector<uint32_t> v;
                   // Every third pixel both ways, 40 by 20, gives 800 reads. The first one finds
                   // the steps waiting; the others must agree with it.
                   for (int y = 0; y < b->height(); y += 3)
                     for (int x = 0; x < b->width(); x += 3) v.push_back(b->getPixel32(x, y));
                   return v;
                 }},
        LookCase{"ItsInk",
                 [](const BitmapPtr& b, Frames&) {
                   std::vector<uint32_t> v;
                   // The ends of the spans are strung together in order, so a missing or extra
                   // span changes the length of the list as well as its values.
                   for (const auto& s : b->ink()) v.insert(v.end(), {uint32_t(s.x1), uint32_t(s.x2)});
                   return v;
                 }},
        LookCase{"CopiedOntoAnother",
                 [](const BitmapPtr& b, Frames&) {
                   // An opaque background makes both kinds of pixel tell: what the canvas covers
                   // and what it leaves transparent.
                   BitmapData to(120, 60, 0xFF204060, 1);
                   to.copyPixels(*b, {0, 0, 120, 60}, {0, 0});
                   return pixelsOf(to);
                 }},
        LookCase{"AsAMask",
                 [](const BitmapPtr& b, Frames&) {
                   BitmapData to(120, 60, 0xFF204060, 1);
                   // Here the canvas is read as a mask, not as a picture. On an opaque background
                   // the cleared places stand out from the rest.
                   to.clearWhereMask(*b, {0, 0, 120, 60}, {0, 0});
                   return pixelsOf(to);
                 }},
        LookCase{"AClone", [](const BitmapPtr& b, Frames&) { return pixelsOf(*b->clone()); }},
        LookCase{"OnTheStage",
                 [](const BitmapPtr& b, Frames&) {
                   Stage stage;
                   auto shown = std::make_shared<Bitmap>(b);
                   // Moved off the origin, so the picture has to pass through the stage's placing
                   // and is not a plain copy of the canvas.
                   shown->x = 7;
                   stage.addChild(shown);
                   BitmapData screen(STAGE_W, STAGE_H, 0, 1);
                   gfx::renderStage(stage, screen);
                   return pixelsOf(screen);
                 }},
        LookCase{"AfterAWriteOfItsOwn",
                 [](const BitmapPtr& b, Frames& f) {
                   // The copy covers x 60 to 110 and y 30 to 56, over the last frame stamped at
                   // (55, 20). The waiting steps must be drawn before it; drawn later they would
                   // land on top of the copy.
                   b->copyPixels(*f.cache[0], {0, 0, 50, 26}, {60, 30});
                   return pixelsOf(*b);
                 }},
        LookCase{"AfterItsFramesTookTheirPixelsAtAnotherScale",
                 [](const BitmapPtr& b, Frames& f) {
                   // The steps were taken while the frames were at scale 1, and the canvas stays
                   // at that scale. It must show the frames' old pixels although they are replaced
                   // before anyone looks.
                   f.redrawAt(2);
                   return pixelsOf(*b);
                 }}),
    [](const ::testing::TestParamInfo<LookCase>& info) { return std::string(info.param.name); });

// Drawn again on worker threads while the live canvases go on being
// drawn on: what they took meanwhile is in their new pixels too.
struct MeanwhileCase {
  const char* name;
  bool madeMeanwhile;  // the canvas is made after the workers started
  // before runs ahead of the KeptRedraw and meanwhile after it was made. before may be null when
  // madeMeanwhile is set, as the test then never calls it; calling an empty std::function would
  // throw.
  std::function<void(BitmapData&, const std::vector<BitmapPtr>&)> before, meanwhile;
};

std::ostream& operator<<(std::ostream& os, const MeanwhileCase& c) { return os << c.name; }

class KeptRedrawMeanwhile : public ::testing::TestWithParam<MeanwhileCase> {};

// Stamps land on the live canvas between the start of the redraw and apply(). The result is
// compared with a bitmap that took before and meanwhile in one go at scale 2, so a step lost or
// drawn twice at the handover would show.
TEST_P(KeptRedrawMeanwhile, TheNewPixelsEqualAFreshDrawingOfEveryStep) {
  const MeanwhileCase& c = GetParam();
  Frames frames(1);
  auto other = BitmapUtility::Blank(120, 60);  // keeps a worker busy
  for (int i = 0; i < 40; ++i) stampFrame(*other, frames.cache, 1 + i % 2, {double(i), double(i % 30)});
  std::shared_ptr<BitmapData> canvas;
  // One way of making the canvas for two moments: ahead of the redraw, or after it has started,
  // when the redraw cannot have known of the canvas at its start.
  auto make = [&] {
    canvas = std::make_shared<BitmapData>(120, 60, 0, 1);
    canvas->keepSteps();
  };
  if (!c.madeMeanwhile) make();
  if (canvas) c.before(*canvas, frames.cache);
  frames.redrawAt(2);  // the caches are in before the canvases are drawn again
  KeptRedraw redraw(2, 1);
  if (!canvas) make();
  c.meanwhile(*canvas, frames.cache);
  while (!redraw.ready()) std::this_thread::yield();
  // Called once ready() is true, and on this thread: up to here the live canvas was free to be
  // drawn on, and now it gets its new pixels.
  redraw.apply();

  Frames fresh(2);
  auto expected = std::make_shared<BitmapData>(120, 60, 0, 2);
  if (!c.madeMeanwhile) c.before(*expected, fresh.cache);
  c.meanwhile(*expected, fresh.cache);
  EXPECT_EQ(canvas->scale(), 2);
  EXPECT_TRUE(samePixels(*canvas, *expected));
  // The bystander is redrawn by the same pass, although nothing was drawn on it meanwhile.
  EXPECT_EQ(other->scale(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Rescale, KeptRedrawMeanwhile,
    ::testing::Values(
        MeanwhileCase{"StampedWhileTheOthersWereDrawn", false,
                      [](BitmapData& b, const std::vector<BitmapPtr>& f) { stampFrame(b, f, 1, {10, 10}); },
                      [](BitmapData& b, const std::vector<BitmapPtr>& f) { stampFrame(b, f, 2, {30, 18}); }},
        MeanwhileCase{"ClearedAndDrawnAgainMeanwhile", false,
                      [](BitmapData& b, const std::vector<BitmapPtr>& f) { stampFrame(b, f, 1, {10, 10}); },
                      [](BitmapData& b, const std::vector<BitmapPtr>& f) {
                        // The stamp from before is already part of the redraw when this clear
                        // comes, and the new pixels must not bring it back.
                        b.fillRect({0, 0, double(b.width()), double(b.height())}, 0);
                        stampFrame(b, f, 2, {40, 20});
                      }},
        MeanwhileCase{"MadeWhileTheOthersWereDrawn", true, nullptr,
                      [](BitmapData& b, const std::vector<BitmapPtr>& f) { stampFrame(b, f, 2, {5, 5}); }}),
    [](const ::testing::TestParamInfo<MeanwhileCase>& info) { return std::string(info.param.name); });

// ---- art drawn again over several pictures ---------------------------------------

// A target, and shapes on a grid of cells of its size (the full stage's is
// painted in bands on threads, the shapes then stretched across them).
struct BudgetCase {
  const char* name;
  int w, h;
  double cell, radius;
};
void PrintTo(const BudgetCase& c, std::ostream* os) { *os << c.name; }

class RescaleUnderABudget : public ::testing::TestWithParam<BudgetCase> {};

// Pictures are rendered with a budget that lets little art be redrawn at a time, until the kept
// frame equals a full repaint. This shows that drawings put off are remembered and made up for
// later, with no old stretched pixels left behind.
TEST_P(RescaleUnderABudget, TheKeptFrameCatchesUpWithAFullRepaint) {
  const BudgetCase& c = GetParam();
  ScaleGuard guard;
  DisplayObject::setRenderScale(1);
  Stage stage;
  for (int i = 0; i < 30; ++i) {
    auto s = std::make_shared<Shape>([i, &c](Painter& p) {
      // The radius grows by 0 to 4, so it stays within 8 in a cell of 20 and 34 in a cell of 96:
      // shapes differ but do not touch. The colour factor runs from 1 to 7, which keeps each byte
      // from overflowing into the next.
      p.circle(c.cell / 2, c.cell / 2, c.radius + i % 5);
      p.fill(0x102030 * (i % 7 + 1));
    });
    // Thirty shapes in 6 columns and 5 rows; with cells of 20 they take up 120 by 100 of the 140
    // by 120 target.
    s->x = c.cell * (i % 6);
    s->y = c.cell * (i / 6);
    stage.addChild(s);
  }
  BitmapData before(c.w, c.h, 0, 1);
  gfx::StageRenderer renderer;
  // A first picture at scale 1 gives the renderer the drawings that are stretched after the
  // change.
  renderer.render(stage, before);
  DisplayObject::setRenderScale(2);
  BitmapData kept(c.w, c.h, 0, 2), full(c.w, c.h, 0, 2);
  renderer.reset();
  int pictures = 0;
  bool sharp = false;
  // One drawing a picture for 30 shapes leaves room below 40; the cap makes a frame that never
  // catches up fail instead of looping for ever.
  while (!sharp && pictures < 40) {
    {
      // The budget applies for as long as the object lives. The inner block ends it before the
      // full repaint, which must draw all its art sharp to be a measure.
      gfx::ArtBudget none(0);  // one drawing a picture
      renderer.render(stage, kept);
    }
    ++pictures;
    gfx::renderStage(stage, full);
    sharp = samePixels(kept, full);
  }
  EXPECT_TRUE(sharp);
  EXPECT_GT(pictures, 1) << "the old drawings stood in at first";
}

INSTANTIATE_TEST_SUITE_P(Rescale, RescaleUnderABudget,
                         ::testing::Values(BudgetCase{"SmallTarget", 140, 120, 20, 4},
                                           BudgetCase{"FullStage", STAGE_W, STAGE_H, 96, 30}),
                         [](const ::testing::TestParamInfo<BudgetCase>& info) { return std::string(info.param.name); });

// ---- the change of scale between frames ------------------------------------------

struct FakeWork : RescaleWork {
  // Points at the fixture's flag, so a test can declare the work complete after handing it over.
  bool* ready_;
  std::vector<double>* finishedAt;
  FakeWork(bool* r, std::vector<double>* f) : ready_(r), finishedAt(f) {}
  bool ready() const override { return *ready_; }
  // Notes the scale in use at the moment of the call, which lets a test tell whether the work was
  // taken in before or after the change.
  void finish() override { finishedAt->push_back(DisplayObject::renderScale()); }
};

class RescaleFlow : public ::testing::Test {
 protected:
  void SetUp() override {
    DisplayObject::setRenderScale(2);
    setRescaleStarter([this](double scale) -> std::unique_ptr<RescaleWork> {
      // Noted before the refusal below, so the list counts the times the game was asked and not
      // the works that were made.
      started.push_back(scale);
      if (!canStart) return nullptr;
      return std::make_unique<FakeWork>(&ready, &finishedAt);
    });
  }
  // As a member it is made before SetUp() sets scale 2, so it remembers the scale from before the
  // test; declared first, it is also the last of these members to go.
  ScaleGuard guard;
  bool canStart = true, ready = false;
  std::vector<double> started, finishedAt;
};

TEST_F(RescaleFlow, TheOldScaleStaysUntilTheWorkIsCompleteThenChangesBetweenFrames) {
  auto canvas = BitmapUtility::Blank(50, 26);
  requestRenderScale(3);
  // The work is started by the first pump and not ready, so all five frames pass without a change.
  for (int frame = 0; frame < 5; ++frame) EXPECT_FALSE(pumpRescale());
  EXPECT_EQ(DisplayObject::renderScale(), 2);
  EXPECT_EQ(canvas->scale(), 2);
  EXPECT_EQ(started, std::vector<double>{3}) << "started once";
  ready = true;
  EXPECT_TRUE(finishRescaleNow());
  EXPECT_EQ(DisplayObject::renderScale(), 3);
  EXPECT_EQ(finishedAt, std::vector<double>{2}) << "taken in before the change";
  EXPECT_EQ(canvas->scale(), 3) << "kept bitmaps drawn again";
  // Zero is the answer when no change is asked for.
  EXPECT_EQ(pendingRenderScale(), 0);
}

TEST_F(RescaleFlow, AGameNotReadyToStartIsAskedAgainNextFrame) {
  canStart = false;
  requestRenderScale(3);
  EXPECT_FALSE(pumpRescale());
  EXPECT_FALSE(pumpRescale());
  // With no work to wait on, the call has to return false instead of blocking.
  EXPECT_FALSE(finishRescaleNow()) << "nothing to wait for yet";
  EXPECT_EQ(pendingRenderScale(), 3);
  canStart = ready = true;
  EXPECT_TRUE(finishRescaleNow());
  // Two pumps, the refused finish and the finish that succeeds each asked once: 4.
  EXPECT_EQ(started.size(), 4u);
}

TEST_F(RescaleFlow, RequestsThatChangeNothingStartNothing) {
  requestRenderScale(2);
  EXPECT_EQ(pendingRenderScale(), 0) << "the scale in use";
  requestRenderScale(3);
  pumpRescale();
  requestRenderScale(3);
  pumpRescale();
  EXPECT_EQ(started.size(), 1u) << "the scale under way";
  requestRenderScale(2);
  EXPECT_EQ(pendingRenderScale(), 0) << "back to the scale in use: the work is dropped";
  // If the dropped work were still held, it would now count as complete and the pump would switch
  // to 3.
  ready = true;
  EXPECT_FALSE(pumpRescale());
  EXPECT_EQ(DisplayObject::renderScale(), 2);
}

TEST_F(RescaleFlow, ANewScaleReplacesTheWorkUnderWay) {
  requestRenderScale(3);
  pumpRescale();
  requestRenderScale(4);
  // No pump lies between the second request and the finish, so finishRescaleNow() starts the work
  // for 4 itself. The work for 3 is let go without its finish() being called, hence a single entry
  // in finishedAt.
  ready = true;
  EXPECT_TRUE(finishRescaleNow());
  EXPECT_EQ(started, (std::vector<double>{3, 4}));
  EXPECT_EQ(finishedAt.size(), 1u);
  EXPECT_EQ(DisplayObject::renderScale(), 4);
}

TEST_F(RescaleFlow, ThePictureThatSwitchesPutsOffTheArtDrawnAgain) {
  Stage stage;
  auto shape = std::make_shared<Shape>([](Painter& p) {
    p.roundRect(2, 3, 40, 20, 5);
    p.fill(0x3080C0);
  });
  shape->x = 10;
  stage.addChild(shape);
  gfx::StageRenderer renderer;
  BitmapData before(80, 40, 0, 2);
  // Gives the renderer a drawing at scale 2, which it can stretch in the first picture after the
  // switch.
  renderer.render(stage, before);
  requestRenderScale(3);
  ready = true;
  ASSERT_TRUE(finishRescaleNow());
  BitmapData screen(80, 40, 0, 3), full(80, 40, 0, 3);
  std::vector<int> putOff;
  for (int picture = 0; picture < 2; ++picture) {
    gfx::ArtBudget budget(8);
    renderer.render(stage, screen);
    // Read while the budget still lives: one shape put off in the first picture, none in the
    // second, which draws it sharp.
    putOff.push_back(budget.putOff());
  }
  EXPECT_EQ(putOff, (std::vector<int>{1, 0})) << "stretched in the first picture only";
  gfx::renderStage(stage, full);
  EXPECT_TRUE(samePixels(screen, full));
}

// ---- the game ------------------------------------------------------------------

// A gate in front of the game's own work: the test says when it is ready.
struct GatedWork : RescaleWork {
  std::unique_ptr<RescaleWork> inner;
  const bool* open;
  // The gate is looked at first, so the real work is not even asked while the test holds it shut,
  // however early it is done.
  bool ready() const override { return *open && inner->ready(); }
  void finish() override { inner->finish(); }
};

// Plays a real game up to step 900, asks for a new scale and goes on playing with the work held
// back. After the gate opens, the tiles and all kept canvases must be at scale 3, including those
// drawn on during the wait.
TEST(RescaleGame, PlayGoesOnWhileTheArtIsDrawnAgainAndEveryCanvasIsDrawnAtTheNewScale) {
  ScaleGuard guard;
  apptest::ScriptedGame game;
  Application& app = *game.app;
  while (game.step() < 900) {
  }
  // Everything the map stamped can be drawn again from its steps.
  ASSERT_FALSE(BitmapData::keptBitmaps().empty());
  for (BitmapData* b : BitmapData::keptBitmaps()) EXPECT_TRUE(b->replayable()) << b->width() << "x" << b->height();

  bool open = false;
  setRescaleStarter([&](double scale) -> std::unique_ptr<RescaleWork> {
    auto inner = app.startRescale(scale);
    // Passing the null on means "not yet", and the request is tried again on the next pump.
    if (!inner) return nullptr;
    auto w = std::make_unique<GatedWork>();
    w->inner = std::move(inner);
    w->open = &open;
    return w;
  });
  const auto clock = app.counter;
  requestRenderScale(3);
  for (int i = 0; i < 60; ++i) {
    // The gate is shut, so none of these 60 frames may switch, even if the game's own work has
    // finished by then.
    EXPECT_FALSE(pumpRescale());
    game.step();
  }
  EXPECT_EQ(DisplayObject::renderScale(), 2);
  EXPECT_GT(app.counter, clock) << "the game's clock went on";
  open = true;
  EXPECT_TRUE(finishRescaleNow());
  EXPECT_EQ(DisplayObject::renderScale(), 3);
  for (const BitmapPtr& b : app.RenderTile) EXPECT_EQ(b->scale(), 3);
  for (BitmapData* b : BitmapData::keptBitmaps()) EXPECT_EQ(b->scale(), 3);
}

// The start-up's caches, still being drawn when a new scale is asked for:
// nothing starts until they are complete, then they are taken in before the
// caches are drawn at the new scale.
struct DrawingCaches : Application::CacheWork {
  int drawn = 0;
  // The flag lives in the test, because the work belongs to the game object and may be destroyed
  // once taken in.
  bool* finished;
  explicit DrawingCaches(bool* f) : finished(f) {}
  void finish(Application& app) override {
    *finished = true;
    // Three entries that share one bitmap; the tests look at their number, not at their pictures.
    app.RenderTile.assign(3, makeBitmap(50, 26));
  }
  // Returns at once and leaves done() as it was, so a caller that waits must go on to finish()
  // without the count ever reaching the total.
  void waitFor(int) override {}
  int done() const override { return drawn; }
  int total() const override { return 3; }
};

TEST(RescaleGame, TheStartUpsCachesAreTakenInOnceDrawnThenTheNewScaleStarts) {
  ScaleGuard guard;
  Application::cacheBuilder = nullptr;
  auto app = std::make_shared<Application>();
  int built = 0;
  // cacheBuilder is static and this lambda refers to a local, so the test sets it back to null
  // before it ends.
  Application::cacheBuilder = [&](Application&) { ++built; };
  bool finished = false;
  auto own = std::make_unique<DrawingCaches>(&finished);
  // Kept to move the count after ownership has passed to the game object; not to be used once the
  // work is taken in.
  DrawingCaches* startUp = own.get();
  app->cacheWork = std::move(own);
  startUp->drawn = 2;
  // 2 of 3 are drawn, so startRescale() refuses and must leave everything untouched: nothing taken
  // in, nothing built.
  EXPECT_EQ(app->startRescale(3), nullptr) << "one frame still to draw";
  EXPECT_FALSE(finished);
  EXPECT_EQ(built, 0);
  startUp->drawn = 3;
  EXPECT_NE(app->startRescale(3), nullptr);
  EXPECT_TRUE(finished) << "taken in first";
  EXPECT_EQ(app->RenderTile.size(), 3u);
  EXPECT_EQ(built, 1);
  Application::cacheBuilder = nullptr;
}

// A picture that waits for a new scale asked for while the start-up's caches
// are still being drawn (a script's screenshot on the title) waits for them
// too, so it shows the new scale however fast the drawing went; a frame
// does not wait.
TEST(RescaleGame, APictureThatWaitsForTheNewScaleTakesTheStartUpsCachesInAtOnce) {
  ScaleGuard guard;
  Application::cacheBuilder = nullptr;
  auto app = std::make_shared<Application>();
  installRescale(*app);
  Application::cacheBuilder = [](Application&) {};
  bool finished = false;
  auto own = std::make_unique<DrawingCaches>(&finished);
  own->drawn = 1;
  app->cacheWork = std::move(own);
  requestRenderScale(3);
  // 1 of 3 is drawn, so a frame gets false and moves on.
  EXPECT_FALSE(pumpRescale());
  EXPECT_FALSE(finished) << "a frame waited for the start-up's caches";
  EXPECT_TRUE(finishRescaleNow());
  EXPECT_TRUE(finished);
  EXPECT_EQ(DisplayObject::renderScale(), 3);
  Application::cacheBuilder = nullptr;
}

// A game object that goes while its art is being drawn at a new scale stops
// the workers first (at the program's end they would go on drawing from
// what is already gone); the scale asked for stays and starts again.
struct FlaggedCaches : Application::CacheWork {
  bool* gone;
  explicit FlaggedCaches(bool* g) : gone(g) {}
  // The destructor is the sign the test waits for: the flag turns true when the work is destroyed,
  // whoever owned it then.
  ~FlaggedCaches() override { *gone = true; }
  void finish(Application&) override {}
  void waitFor(int) override {}
  // 0 of 1 for good, so the drawing at the new scale stays under way until its owner drops it.
  int done() const override { return 0; }
  int total() const override { return 1; }
};

// The work is started and left unfinished, then the block ends and the game object goes with it.
// The work must be gone by then, while the request itself survives.
TEST(RescaleGame, AGameObjectThatGoesStopsTheDrawingOfItsArtAtTheNewScale) {
  ScaleGuard guard;
  bool gone = false;
  Application::cacheBuilder = nullptr;
  {
    auto app = std::make_shared<Application>();
    installRescale(*app);
    Application::cacheBuilder = [&gone](Application& a) { a.cacheWork = std::make_unique<FlaggedCaches>(&gone); };
    requestRenderScale(3);
    EXPECT_FALSE(pumpRescale());
    EXPECT_FALSE(gone) << "still drawing";
  }
  // Cleared before the request is taken up again, so the finish below does not call a builder made
  // for the game object that has gone.
  Application::cacheBuilder = nullptr;
  EXPECT_TRUE(gone) << "the drawing outlived its game object";
  EXPECT_EQ(pendingRenderScale(), 3);
  EXPECT_TRUE(finishRescaleNow()) << "started again without the game object";
  EXPECT_EQ(DisplayObject::renderScale(), 3);
}

}  // namespace
}  // namespace pq

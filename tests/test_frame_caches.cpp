// The frame caches drawn on worker threads: byte for byte the frames the
// single-threaded drawing makes through the kinds' own art caches, for each
// of the game's four caches at the window's scale.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "pack/bitmap/blitting_single.h"
#include "pack/map/map_art_kinds.h"
#include "platform/display.h"
#include "platform/painter.h"
#include "platform/render_cache.h"
#include "platform/stage.h"

namespace pq {
namespace {

struct CacheCase {
  const char* name;
  // A pointer to member lets the table name a kind before the art is loaded; the test resolves it
  // through mapArt() once SetUp has run.
  const ClipKind* MapArtKinds::*kind;
  int width, height;
  double tx, ty;
};
void PrintTo(const CacheCase& c, std::ostream* os) { *os << c.name; }

class FrameCachesOnThreads : public ::testing::TestWithParam<CacheCase> {
 protected:
  void SetUp() override {
    // The scale is shared by all display objects, so it is saved here and put back in TearDown, or
    // later tests would draw at scale 2.
    oldScale_ = DisplayObject::renderScale();
    DisplayObject::setRenderScale(2);
    useMapArt();
  }
  void TearDown() override { DisplayObject::setRenderScale(oldScale_); }
  double oldScale_ = 1;
};

TEST_P(FrameCachesOnThreads, DrawTheSameBytesAsOneThread) {
  const CacheCase& c = GetParam();
  const ClipKind& kind = *(mapArt().*c.kind);
  // The false leaves the frames undrawn. The offset has to be set before CacheDrawing starts,
  // because the workers draw with it.
  BlittingSingle threaded(kind, c.width, c.height, false);
  threaded.matrixDefault(c.tx, c.ty);
  {
    // The inner scope ends the drawing object before the frames are compared.
    CacheDrawing drawing({&threaded}, 2, 4);
    EXPECT_EQ(drawing.total(), kind.frames());
    drawing.wait();
    EXPECT_EQ(drawing.done(), drawing.total());
  }
  // Draws the same frames on this thread, inside the constructor, as the reference for the
  // comparison.
  BlittingSingle single(kind, c.width, c.height, true, c.tx, c.ty);
  ASSERT_EQ(threaded.captureArray.size(), single.captureArray.size());
  // The threaded cache must end in the state a finished one has: the last frame is current and no
  // clip is held.
  EXPECT_EQ(threaded.captureBitmapData, threaded.captureArray.back());
  EXPECT_EQ(threaded.clip(), nullptr);
  for (size_t f = 0; f < single.captureArray.size(); ++f) {
    const BitmapData& a = *threaded.captureArray[f];
    const BitmapData& b = *single.captureArray[f];
    // Equal sizes are asserted first, since memcmp reads both buffers over the length of one, at
    // four bytes a pixel.
    ASSERT_EQ(a.pixelWidth(), b.pixelWidth());
    ASSERT_EQ(a.pixelHeight(), b.pixelHeight());
    EXPECT_EQ(std::memcmp(a.pixels(), b.pixels(), size_t(a.pixelWidth()) * a.pixelHeight() * 4), 0)
        << "frame " << f + 1;
    EXPECT_EQ(a.ink().size(), b.ink().size());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Caches, FrameCachesOnThreads,
    ::testing::Values(CacheCase{"Tiles", &MapArtKinds::tileClip, 50, 26, 0, 24},
                      CacheCase{"Scenery", &MapArtKinds::sceneryClip, 70, 50, 0, 50},
                      CacheCase{"BuildingFloors", &MapArtKinds::boothTileClip, 240, 136, 25, 84},
                      CacheCase{"BuildingWalls", &MapArtKinds::wallClip, 240, 136, 25, 84}),
    [](const ::testing::TestParamInfo<CacheCase>& i) { return std::string(i.param.name); });

// Let go of before it is done: the workers stop after the frames under way.
TEST(FrameCachesOnThreadsStopped, LettingGoEarlyStopsTheWorkers) {
  useMapArt();
  BlittingSingle walls(*mapArt().wallClip, 240, 136, false);
  walls.matrixDefault(25, 84);
  int done = 0, total = 0;
  {
    // There is no wait() here: the end of the scope destroys the drawing with frames possibly
    // still open. The cache was declared earlier and so outlives the workers.
    CacheDrawing drawing({&walls}, 1, 2);
    total = drawing.total();
  }
  for (const auto& f : walls.captureArray) done += f != nullptr;
  // Fast workers may finish everything before the scope ends, so only an upper bound can be
  // checked; frames not reached stay null.
  EXPECT_LE(done, total);
  // The array has its full length even when frames are missing, so an index stays valid but its
  // pointer may be null.
  EXPECT_EQ(walls.captureArray.size(), size_t(total));
}

// A frame stamped into a blank bitmap of its size is shared, not copied:
// whatever writes to either side afterwards leaves the other as it was.
struct Write {
  const char* name;
  // Must change at least one pixel of the bitmaps used here, or the test's own guard fails.
  std::function<void(BitmapData&)> apply;
};
void PrintTo(const Write& w, std::ostream* os) { *os << w.name; }

class SharedFramePixels : public ::testing::TestWithParam<std::tuple<Write, bool>> {};

// Returns an independent copy of the pixels, so a later write to the bitmap cannot change the
// snapshot.
std::vector<uint32_t> copyOf(const BitmapData& b) {
  return {b.pixels(), b.pixels() + size_t(b.pixelWidth()) * b.pixelHeight()};
}

TEST_P(SharedFramePixels, WritingToOneSideLeavesTheOther) {
  const auto& [write, toFrame] = GetParam();
  std::vector<BitmapPtr> cache = {std::make_shared<BitmapData>(20, 10, 0, 2)};
  cache[0]->fillRect({2, 2, 12, 6}, 0xC0308050);
  BitmapData stamped(20, 10, 0, 2);
  // Frames are numbered from 1, so frame 1 is cache[0].
  stampFrame(stamped, cache, 1, {0, 0});
  ASSERT_EQ(copyOf(stamped), copyOf(*cache[0]));
  // Sharing must still count as a change of the stamped bitmap, although no pixel was copied.
  EXPECT_GT(stamped.version(), 0u);
  BitmapData& written = toFrame ? *cache[0] : stamped;
  const BitmapData& other = toFrame ? stamped : *cache[0];
  // Both snapshots have to be taken before the write.
  const std::vector<uint32_t> before = copyOf(other), was = copyOf(written);
  write.apply(written);
  // Guards the test itself: a write without effect would leave the other side unchanged and pass
  // for nothing.
  EXPECT_NE(copyOf(written), was) << "the write changed nothing";
  EXPECT_EQ(copyOf(other), before);
}

// Built on the first call and then reused by several writes as their source, so nothing may write
// to it.
std::vector<BitmapPtr>& solidFrame() {
  static std::vector<BitmapPtr> f = {std::make_shared<BitmapData>(20, 10, 0xFF102030, 2)};
  return f;
}

// Each entry reaches the pixels by a different route, and each route has to give the bitmap its
// own pixels before it writes.
const Write kWrites[] = {
    {"FillRect", [](BitmapData& b) { b.fillRect({0, 0, 5, 5}, 0xFFFFFFFF); }},
    {"SetPixel", [](BitmapData& b) { b.setPixel32(1, 1, 0xFF00FF00); }},
    {"CopyPixels", [](BitmapData& b) { b.copyPixels(*solidFrame()[0], {0, 0, 6, 6}, {3, 3}, false); }},
    {"StampedAgain", [](BitmapData& b) { stampFrame(b, solidFrame(), 1, {0, 0}); }},
    {"ClearedByMask", [](BitmapData& b) { eraseWithFrame(b, solidFrame(), 1, {0, 0}); }},
    {"Painted",
     [](BitmapData& b) {
       b.paint([](Painter& p) {
         p.circle(10, 5, 4);
         p.fill(0xFF0000);
       });
     }},
    {"PixelsWritten",
     [](BitmapData& b) {
       // The write goes through a raw pointer, so the separation must already have happened when
       // pixels() returns; markDirty comes too late for it.
       b.pixels()[3] = 0xFF112233;
       b.markDirty({3, 0, 1, 1});
     }},
    {"DrawnAsAStage",
     [](BitmapData& b) {
       Stage stage;
       gfx::renderStage(stage, b);
     }},
};

// Eight writes on either side of the sharing give 16 tests.
INSTANTIATE_TEST_SUITE_P(Writes, SharedFramePixels, ::testing::Combine(::testing::ValuesIn(kWrites), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<Write, bool>>& i) {
                           return std::string(std::get<0>(i.param).name) + (std::get<1>(i.param) ? "_ToTheFrame" : "_ToTheCopy");
                         });

// Only a blank bitmap of the frame's size shares; others are drawn over.
TEST(SharedFramePixelsOnly, WhereDrawingOverNothingGivesTheFrame) {
  // The frame is half transparent on purpose. Over opaque blue the result must have alpha 0xFF,
  // whereas sharing the frame would leave 0x80.
  std::vector<BitmapPtr> cache = {std::make_shared<BitmapData>(20, 10, 0x80FF0000, 2)};
  BitmapData drawnOn(20, 10, 0, 2), offset(20, 10, 0, 2), larger(30, 10, 0, 2);
  drawnOn.fillRect({0, 0, 2, 2}, 0xFF0000FF);
  stampFrame(drawnOn, cache, 1, {0, 0});
  EXPECT_EQ(drawnOn.getPixel32(1, 1) >> 24, 0xFFu) << "drawn over what was there";
  // Shifted by 4, the frame does not cover the pixel at 2, which must stay empty.
  stampFrame(offset, cache, 1, {4, 0});
  EXPECT_EQ(offset.getPixel32(2, 2), 0u);
  stampFrame(larger, cache, 1, {0, 0});
  // Column 25 lies beyond the 20 wide frame, so the larger bitmap keeps its blank margin.
  EXPECT_EQ(larger.getPixel32(25, 2), 0u);
  EXPECT_EQ(larger.getPixel32(2, 2), cache[0]->getPixel32(2, 2));
  // A clone must be independent as well: clearing it leaves the frame's alpha at 0x80.
  auto twin = cache[0]->clone();
  twin->fillRect({0, 0, 20, 10}, 0);
  EXPECT_EQ(cache[0]->getPixel32(2, 2) >> 24, 0x80u);
}

}  // namespace
}  // namespace pq

// The small buildings' art and the construction clips: each level of a
// facility is richer than the one before, the nine two-by-two facilities
// look unlike each other, the stands are whole in their art clip, and the
// construction rises on its footprint once while the life around it loops.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "art/booth_art.h"
#include "pack/catalogue.h"
#include "platform/bitmap.h"
#include "platform/clip.h"
#include "platform/display.h"
#include "platform/painter.h"

namespace pq {
namespace {

class SmallBoothArt : public ::testing::Test {
 protected:
  void SetUp() override {
    oldScale_ = DisplayObject::renderScale();
    DisplayObject::setRenderScale(2);
  }
  void TearDown() override { DisplayObject::setRenderScale(oldScale_); }
  double oldScale_ = 1;
};

const std::vector<std::string> FACILITIES = {"Sauna", "Gym",        "Bar",       "Jacuzi",    "Arcade",
                                             "IndiaResto", "Spa", "JapanResto", "BaratResto"};
const std::vector<std::string> STANDS = {"Icecream", "Hotdog", "Taco", "Giftshop"};

// A picture drawn into a 240 by 136 bitmap at scale 2 with the building's
// origin at (25, 84), as the wall and floor sheets keep it.
struct Picture {
  std::shared_ptr<BitmapData> b = std::make_shared<BitmapData>(240, 136, 0, 2);
  explicit Picture(const std::function<void(Painter&)>& draw) {
    b->paint([&](Painter& p) {
      p.translate(25, 84);
      draw(p);
    });
  }
  uint32_t at(size_t i) const { return b->pixels()[i]; }
  size_t size() const { return static_cast<size_t>(b->pixelWidth()) * b->pixelHeight(); }
  int ink() const {
    int n = 0;
    for (size_t i = 0; i < size(); ++i) n += (at(i) >> 24) > 40;
    return n;
  }
};

Picture facility(const std::string& kind, int level) {
  const Value& ref = serbi().dataOb["Booth"][kind];
  return Picture([&](Painter& p) {
    art::BoothTileClip().drawFrame(p, ref["fr"].i() + level - 1);
    art::BoothWallClip().drawFrame(p, ref["wall"].i() + level - 1);
    art::BoothArt(kind).drawFrame(p, level);
  });
}

// Share of the pixels inked in either picture that differ clearly.
double difference(const Picture& a, const Picture& b) {
  int both = 0, differ = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    uint32_t x = a.at(i), y = b.at(i);
    if ((x >> 24) < 40 && (y >> 24) < 40) continue;
    ++both;
    int d = 0;
    for (int s : {0, 8, 16, 24}) d = std::max(d, std::abs(static_cast<int>((x >> s) & 0xFF) - static_cast<int>((y >> s) & 0xFF)));
    differ += d > 60;
  }
  return both ? static_cast<double>(differ) / both : 0;
}

TEST_F(SmallBoothArt, EachLevelOfAFacilityIsRicherThanTheOneBefore) {
  for (const std::string& kind : FACILITIES) {
    SCOPED_TRACE(kind);
    const Value& ref = serbi().dataOb["Booth"][kind];
    int lastInk = 0;
    double lastTop = 0;
    for (int level = 1; level <= 3; ++level) {
      SCOPED_TRACE("level " + std::to_string(level));
      // More furnishings and trim, taller walls.
      int ink = Picture([&](Painter& p) {
                  art::BoothWallClip().drawFrame(p, ref["wall"].i() + level - 1);
                  art::BoothArt(kind).drawFrame(p, level);
                }).ink();
      double top = art::BoothWallClip().frameBounds(ref["wall"].i() + level - 1).y;
      if (level > 1) {
        EXPECT_GT(ink, lastInk * 1.05);
        EXPECT_LT(top, lastTop - 2);
      }
      lastInk = ink;
      lastTop = top;
    }
    // The construction shows the plot: the art's "_build" frame is empty.
    EXPECT_TRUE(art::BoothArt(kind).frameBounds(art::BoothArt(kind).frameOfLabel("_build")).empty());
  }
}

TEST_F(SmallBoothArt, TheNineFacilitiesLookUnlikeEachOther) {
  std::vector<Picture> pictures;
  for (const std::string& kind : FACILITIES) pictures.push_back(facility(kind, 1));
  for (size_t i = 0; i < FACILITIES.size(); ++i)
    for (size_t j = i + 1; j < FACILITIES.size(); ++j)
      EXPECT_GT(difference(pictures[i], pictures[j]), 0.4) << FACILITIES[i] << " and " << FACILITIES[j];
}

TEST_F(SmallBoothArt, StandsAreWholeInTheirArtOverTheirCell) {
  const Value& booths = serbi().dataOb["Booth"];
  for (const std::string& kind : STANDS) {
    SCOPED_TRACE(kind);
    const ClipKind& art = art::BoothArt(kind);
    Rect r = art.frameBounds(1);
    ASSERT_FALSE(r.empty());
    // Over its cell (x 0..48), tall enough to rise above the guests around
    // it, and the same if mirrored about the cell's middle.
    EXPECT_GT(r.x, -4);
    EXPECT_LT(r.right(), 52);
    EXPECT_LT(r.y, -50);
    EXPECT_LT(std::abs((r.x + r.right()) / 2 - 24), 8);
    for (int level = 2; level <= 3; ++level) EXPECT_EQ(difference(Picture([&](Painter& p) { art.drawFrame(p, 1); }),
                                                                 Picture([&](Painter& p) { art.drawFrame(p, level); })),
                                                       0);
    EXPECT_TRUE(art.frameBounds(art.frameOfLabel("_build")).empty());
    // No walls of their own.
    EXPECT_TRUE(art::BoothWallClip().frameBounds(booths[kind]["wall"].i()).empty());
  }
  for (size_t i = 0; i < STANDS.size(); ++i)
    for (size_t j = i + 1; j < STANDS.size(); ++j)
      EXPECT_GT(difference(Picture([&](Painter& p) { art::BoothArt(STANDS[i]).drawFrame(p, 1); }),
                           Picture([&](Painter& p) { art::BoothArt(STANDS[j]).drawFrame(p, 1); })),
                0.4)
          << STANDS[i] << " and " << STANDS[j];
}

// ---- Construction ------------------------------------------------------------------

struct Site {
  int n;
  const char* label;
  int rows, cols;
  bool crane;
};
void PrintTo(const Site& c, std::ostream* os) {
  *os << "site " << c.n << " " << c.label << ": " << c.rows << "x" << c.cols << (c.crane ? ", crane" : "");
}

class BuildClipArt : public SmallBoothArt, public ::testing::WithParamInterface<Site> {};

TEST_P(BuildClipArt, RisesOnceOnItsFootprint) {
  const Site s = GetParam();
  const ClipKind& anim = art::BuildProgressAnim(s.n);
  EXPECT_EQ(&anim, &art::BuildProgressAnim(s.n));
  EXPECT_EQ(anim.frames(), art::BUILD_FRAMES);
  EXPECT_FALSE(anim.loopsBack());
  const double width = 24.0 * (s.rows + s.cols);
  for (int f = 1; f <= anim.frames(); ++f) {
    SCOPED_TRACE("frame " + std::to_string(f));
    Rect r = anim.frameBounds(f);
    ASSERT_FALSE(r.empty());
    // On the footprint (fence, dust and all).
    EXPECT_GT(r.x, -12);
    EXPECT_LT(r.right(), width + 12);
    EXPECT_LT(r.bottom(), 12.0 * s.rows - 12 + 16);
  }
  // The shell climbs (its scaffold and columns a little ahead of it), and
  // ends as wide as its footprint.
  auto ink = [&](int f) { return Picture([&](Painter& p) { anim.drawFrame(p, f); }).ink(); };
  EXPECT_LT(anim.frameBounds(75).y, anim.frameBounds(20).y - 5);
  EXPECT_GT(ink(45), ink(20));
  EXPECT_GT(ink(75), ink(20));
  Rect last = anim.frameBounds(75);
  EXPECT_GT(last.w, width - 8);
  EXPECT_GT(difference(Picture([&](Painter& p) { anim.drawFrame(p, 74); }),
                       Picture([&](Painter& p) { anim.drawFrame(p, 60); })),
            0.05);
}

TEST_P(BuildClipArt, LifeAroundTheSiteLoops) {
  const Site s = GetParam();
  const ClipKind& decor = art::BuildProgressDecor(s.n);
  EXPECT_EQ(&decor, &art::BuildProgressDecor(s.n));
  EXPECT_TRUE(decor.loopsBack());
  ASSERT_GT(decor.frames(), 8);
  EXPECT_GT(difference(Picture([&](Painter& p) { decor.drawFrame(p, 1); }),
                       Picture([&](Painter& p) { decor.drawFrame(p, decor.frames() / 2); })),
            0.02);
  // The last frame leads back into the first as one frame into the next:
  // nothing jumps at the loop.
  std::vector<Picture> frames;
  for (int f = 1; f <= decor.frames(); ++f) frames.emplace_back([&](Painter& p) { decor.drawFrame(p, f); });
  double step = 0;
  for (size_t f = 0; f + 1 < frames.size(); ++f) step = std::max(step, difference(frames[f], frames[f + 1]));
  EXPECT_LE(difference(frames.back(), frames.front()), step * 1.2);
  // A crane over the big sites stands above the finished shell.
  double shellTop = art::BuildProgressAnim(s.n).frameBounds(75).y;
  if (s.crane)
    EXPECT_LT(decor.frameBounds(1).y, shellTop - 10);
  else
    EXPECT_GT(decor.frameBounds(1).y, shellTop - 10);
}

INSTANTIATE_TEST_SUITE_P(Footprints, BuildClipArt,
                         ::testing::Values(Site{1, "x2_2", 2, 2, false}, Site{2, "x2_3", 2, 3, false},
                                           Site{3, "x3_4", 3, 4, true}, Site{4, "x1_1", 1, 1, false},
                                           Site{5, "x3_3", 3, 3, true}, Site{6, "x4_4", 4, 4, true}),
                         [](const ::testing::TestParamInfo<Site>& i) { return std::string(i.param.label); });

TEST_F(SmallBoothArt, OneKindPerSiteAndALoopingDustCloud) {
  for (int a = 1; a <= 6; ++a)
    for (int b = a + 1; b <= 6; ++b) EXPECT_NE(&art::BuildProgressAnim(a), &art::BuildProgressAnim(b));
  const ClipKind& smoke = art::BuildSmoke();
  EXPECT_TRUE(smoke.loopsBack());
  ASSERT_GT(smoke.frames(), 4);
  for (int f = 1; f <= smoke.frames(); ++f) EXPECT_FALSE(smoke.frameBounds(f).empty()) << "frame " << f;
  EXPECT_GT(difference(Picture([&](Painter& p) { smoke.drawFrame(p, 1); }),
                       Picture([&](Painter& p) { smoke.drawFrame(p, smoke.frames() / 2 + 1); })),
            0.05);
}

}  // namespace
}  // namespace pq

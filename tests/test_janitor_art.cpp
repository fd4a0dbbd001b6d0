// The janitor's art: the body clip has the labels the janitor shows, its
// cycles play by themselves and stand where the figure stands, the poses
// differ, the work-area overlay grows by level, and every frame of the
// contact sheet shows the janitor inside its cell; the sheet
// (janitor_art_sheet.png) is written when PQ_SHEETS names a folder.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "art/janitor_art.h"
#include "art_sheet_check.h"
#include "display_fixture.h"
#include "platform/bitmap.h"
#include "platform/clip.h"
#include "platform/display.h"
#include "platform/painter.h"

namespace pq {
namespace {

class JanitorArt : public testing::AtRenderScale2 {};

const char* const kLabels[] = {"stand_front", "stand_back", "walk_front", "walk_back",
                               "work_front",  "work_back",  "sleepy_front", "sleepy_back"};

TEST_F(JanitorArt, EveryPoseLabelStandsOnTheFeetAndTheCyclesPlay) {
  const ClipKind& k = art::JanitorClip();
  for (const char* label : kLabels) {
    SCOPED_TRACE(label);
    const int f = k.frameOfLabel(label);
    ASSERT_GT(f, 0);
    const Rect b = k.frameBounds(f);
    // About a guest's height, around the feet, broom included.
    EXPECT_LT(b.y, -28);
    EXPECT_GT(b.y, -40);
    EXPECT_LT(b.bottom(), 9);
    EXPECT_LT(b.w, 34);
    Clip c(k);
    c.gotoAndStop(label);
    const bool cycle = std::string(label).rfind("stand", 0) != 0;
    EXPECT_EQ(c.isPlaying(), cycle);
    if (!cycle) continue;
    // Forty frames later it is still in its own cycle.
    for (int i = 0; i < 40; ++i) c.advanceFrame();
    EXPECT_EQ(c.currentLabel(), label);
  }
}

TEST_F(JanitorArt, SweepingAndDrowsyFramesDifferFromWalking) {
  const ClipKind& k = art::JanitorClip();
  auto bounds = [&](const char* label, int offset = 0) { return k.frameBounds(k.frameOfLabel(label) + offset); };
  // The drowsy walk hangs lower; sweeping holds the broom out in front.
  EXPECT_NE(bounds("walk_front").h, bounds("sleepy_front").h);
  EXPECT_NE(bounds("stand_front").x, bounds("work_front").x);
}

TEST_F(JanitorArt, TheAreaOverlayGrowsByTwoCellsALevel) {
  const ClipKind& k = art::JanitorAreaClip();
  ASSERT_EQ(k.frames(), 3);
  for (int level = 1; level <= 3; ++level) {
    const Rect b = k.frameBounds(level);
    const double side = 5 + 2 * level;
    // The rim's stroke adds a few units.
    EXPECT_NEAR(b.w, 48 * side, 8) << level;
    EXPECT_NEAR(b.h, 24 * side, 8) << level;
    EXPECT_NEAR(b.x + b.w / 2, 0, 2) << "centred on the room's cell";
  }
}

TEST_F(JanitorArt, EveryFrameOfTheSheetShowsTheJanitorInsideItsCell) {
  using namespace art::janitorframe;
  const ClipKind& k = art::JanitorClip();
  std::vector<artsheet::Cell> cells;
  for (const char* label : kLabels) {
    const int f = k.frameOfLabel(label);
    const bool stand = std::string(label).rfind("stand", 0) == 0;
    const int poses = stand ? 1 : std::string(label).rfind("work", 0) == 0 ? SWEEP_POSES : WALK_POSES;
    const int hold = std::string(label).rfind("work", 0) == 0 ? SWEEP_HOLD
                     : std::string(label).rfind("sleepy", 0) == 0 ? SLEEPY_HOLD
                                                                 : WALK_HOLD;
    for (int i = 0; i < poses; ++i)
      cells.push_back({std::string(label) + " " + std::to_string(i + 1), [&k, g = f + i * hold](Painter& p) { k.drawFrame(p, g); }});
  }
  cells.push_back({"walk_front mirrored", [&k](Painter& p) {
                     p.scale(-1, 1);
                     k.drawFrame(p, WALK_FRONT);
                   }});
  constexpr double CW = 46, CH = 58;
  // The cell around the figure's feet, 8 units above its bottom.
  EXPECT_EQ(artsheet::problems(cells, Rect{-CW / 2, -(CH - 8), CW, CH}, 2, true), "");
  const std::string path = artsheet::askedPath("janitor_art_sheet.png");
  if (path.empty()) return;
  const size_t perRow = 8;
  const size_t rows = (cells.size() + perRow - 1) / perRow;
  BitmapData sheet(static_cast<int>(CW * perRow), static_cast<int>(CH * rows + 300), 0xFFE9F4F7, 2);
  sheet.paint([&](Painter& p) {
    for (size_t n = 0; n < cells.size(); ++n) {
      const double x = (n % perRow) * CW, y = (n / perRow) * CH;
      p.newPath();
      p.rect(x + 0.5, y + 0.5, CW - 1, CH - 1);
      p.fill(n % 2 ? 0xF2E6C4 : 0xEEDDB4);
      p.save();
      p.translate(x + CW / 2, y + CH - 8);
      cells[n].draw(p);
      p.restore();
    }
    p.save();
    p.translate(CW * perRow / 2, CH * rows + 150);
    p.scale(0.5, 0.5);
    for (int level = 3; level >= 1; --level) art::JanitorAreaClip().drawFrame(p, level);
    p.restore();
  });
  EXPECT_TRUE(sheet.savePng(path));
}

}  // namespace
}  // namespace pq

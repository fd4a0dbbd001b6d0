// Every achievement's pop-up, fully open with its texts, drawn with the
// game's art on one sheet at twice the stage size and saved beside the test
// program; each look has its own medal.
#include <set>

#include "art/achievement_art.h"
#include "platform/bitmap.h"
#include "test_achievements_fixture.h"
#include "test_files.h"

namespace pq::acvtest {
namespace {

// The medal of a pop-up, drawn alone: its pixels as one string.
std::string medalPixels(Achievement& pop) {
  BitmapData pic(64, 64, 0, 2);
  Matrix m;
  m.tx = 32 + 94;
  m.ty = 32 - 2 - art::acv::DROP;
  pop.x = pop.y = 0;
  pic.drawObject(pop, m);
  const uint32_t* px = pic.pixels();
  return std::string(reinterpret_cast<const char*>(px), pic.pixelWidth() * pic.pixelHeight() * sizeof(uint32_t));
}

TEST_F(AchievementGame, EveryAchievementHasItsOwnLookOnTheSheet) {
  const auto& keys = art::achievementFrames();
  ASSERT_EQ(keys.size(), 15u);
  constexpr double cellW = 280, cellH = 80;
  BitmapData sheet(static_cast<int>(cellW * 2), static_cast<int>(cellH * 8), 0xFF3FB7D9, 2);
  std::set<std::string> medals;
  for (size_t i = 0; i < keys.size(); ++i) {
    auto pop = std::make_shared<Achievement>();
    pop->creating(*app, keys[i], achievements().achievements);
    EXPECT_EQ(pop->currentLabel(), keys[i]);
    pop->visible = true;
    Matrix m;
    m.tx = (i % 2) * cellW + 125;
    m.ty = (i / 2) * cellH + 42 - art::acv::DROP;
    sheet.drawObject(*pop, m);
    medals.insert(medalPixels(*pop));
  }
  EXPECT_EQ(medals.size(), keys.size()) << "two achievements share a medal";
  EXPECT_TRUE(sheet.savePng(testfiles::besideTheProgram("achievement_popups.png")));
}

}  // namespace
}  // namespace pq::acvtest

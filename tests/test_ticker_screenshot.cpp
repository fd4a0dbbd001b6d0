// The mission ticker drawn by the game's own art, saved as PNG pictures
// beside the test program: a long mission with its counter and the largest
// reward at rest, and its check mark popping, bursting and settled.
#include "hud_fixture.h"
#include "platform/bitmap.h"
#include "platform/runtime.h"
#include "test_files.h"

namespace pq::hudtest {
namespace {

using testfiles::besideTheProgram;

// The ticker's lane at three times the stage's scale.
bool laneCloseUp(Stage& stage, const std::string& file) {
  return testfiles::saveCloseUp(stage, 320, 404 + 17, 640, 34, 3, file);
}

TEST(TickerScreenshot, ALongMissionAtRestAndItsCheckMark) {
  HudGame g;
  g.loadDay(5, "PALM QUAY RESORT");
  g.waitForBanner();
  Navigator3& n = *g.nav3;
  // Without the rules, so the ticker only does what it is told.
  g.app->progression = std::make_shared<ProgressionRules>();
  tweens().killTweensOf(n.dyn);
  n.callDefault();
  n.isiFlowTeks("x_customer4", "Have customers using facility 200 times in a day ", 137, 200);
  n.setBonusTeks("$ 100000");
  for (int i = 0; i < 300 && !n.centerFlow; ++i) g.step();
  ASSERT_TRUE(n.centerFlow);
  EXPECT_TRUE(renderStageToPng(g.stage, besideTheProgram("ticker_rest.png"), 1));
  EXPECT_TRUE(laneCloseUp(g.stage, "ticker_rest_lane.png"));
  EXPECT_LE(n.bonus_t->x + n.bonus_t->textWidth(), 637) << "the reward fits its plate";
  n.countMissionUpdate(200);
  n.acceptFlow();
  const std::pair<int, const char*> shots[] = {{5, "ticker_check_pop.png"}, {17, "ticker_check_burst.png"},
                                               {30, "ticker_check_held.png"}};
  int at = 0;
  for (const auto& [frame, file] : shots) {
    g.step(frame - at);
    at = frame;
    EXPECT_TRUE(laneCloseUp(g.stage, file));
  }
}

}  // namespace
}  // namespace pq::hudtest

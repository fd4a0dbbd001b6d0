// The game screen with its bars drawn by the game's own art, saved as PNG
// pictures beside the test program: the resort at play, a day beginning
// (banner and toast), and the game held by the player and by a panel with
// a day that could not be saved.
#include <sys/stat.h>
#include <unistd.h>

#include "disk_full.h"
#include "hud_fixture.h"
#include "test_files.h"
#include "platform/bitmap.h"
#include "platform/runtime.h"

namespace pq::hudtest {
namespace {

using testfiles::besideTheProgram;

// A close-up of a part of the stage, at three times the stage's scale.
bool closeUp(Stage& stage, double x0, double y0, int w, int h, const std::string& file) {
  return testfiles::saveCloseUp(stage, x0 + w / 2.0, y0 + h / 2.0, w, h, 3, file);
}

TEST(HudScreenshot, TheGameScreenWithItsBars) {
  HudGame g;
  g.loadDay(11, "PALM QUAY RESORT");
  g.waitForBanner();
  g.step(20);
  Application& a = *g.app;
  a.updateRealTime("money", 2345);
  a.navigator1->setText("employee_t", "2(5)");
  a.navigator1->setText("visitor_t", "38");
  a.navigator1->setText("room_t", "12");
  a.navigator1->setText("scenery_t", "164");
  a.navigator1->setText("facility_t", "9");
  a.navigator1->setText("star_t", "4");
  a.navigator1->setText("researchPoint_t", "812/1090");
  a.navigator1->updateRP(52.2, 74.5);
  a.navigator1->setNotif("room", true);
  a.navigator3->setPopularityText("67.5%");
  g.press(g.nav3->btn_speed2);
  g.tickAt(14.25);
  g.step(30);
  EXPECT_TRUE(renderStageToPng(g.stage, besideTheProgram("hud_play.png"), 1));
  EXPECT_TRUE(renderStageToPng(g.stage, besideTheProgram("hud_play_x2.png"), 2));
  EXPECT_TRUE(closeUp(g.stage, 0, 0, 320, 60, "hud_play_top_left.png"));
  EXPECT_TRUE(closeUp(g.stage, 320, 0, 320, 60, "hud_play_top_right.png"));
  EXPECT_TRUE(closeUp(g.stage, 0, 400, 320, 80, "hud_play_bottom_left.png"));
  EXPECT_TRUE(closeUp(g.stage, 320, 400, 320, 80, "hud_play_bottom_right.png"));

  // Evening, with the sponsor caption and a tooltip up.
  g.tickAt(20.5);
  g.stage.queueInput({RawInput::MouseMove, 594, 22, 0, ""});
  g.step(12);
  a.balonD->isi("Follow Us!");
  EXPECT_TRUE(renderStageToPng(g.stage, besideTheProgram("hud_evening.png"), 1));
}

TEST(HudScreenshot, AListOpenFromItsTab) {
  HudGame g;
  auto list = std::make_shared<StandInScreen>("d_room");
  addScreen(*g.app, list, layer::LISTS);
  g.app->d_room = list;
  g.loadDay(4, "SUNNY BAY");
  g.waitForBanner();
  g.press(g.nav1->tab("btn_room")->getChildByName("btn"));
  g.press(g.nav1->btn_alpha->btn_normal);
  g.step(10);
  EXPECT_TRUE(closeUp(g.stage, 0, 0, 320, 90, "hud_list_open_left.png"));
  EXPECT_TRUE(closeUp(g.stage, 320, 0, 320, 90, "hud_list_open_right.png"));
}

TEST(HudScreenshot, ADayBegins) {
  HudGame g;
  g.loadDay(4, "SUNNY BAY");
  g.waitForBanner();
  g.step(10);
  g.app->autoSaved();
  g.app->animeDay = true;
  g.banner->isiBerita("DAY 5");
  g.app->navigator3->showBlinking(true);
  g.step(38);
  EXPECT_TRUE(renderStageToPng(g.stage, besideTheProgram("hud_new_day.png"), 1));
  EXPECT_TRUE(renderStageToPng(g.stage, besideTheProgram("hud_new_day_x2.png"), 2));
  EXPECT_TRUE(closeUp(g.stage, 0, 400, 330, 80, "hud_new_day_clock.png"));
  g.step(60);
  EXPECT_TRUE(renderStageToPng(g.stage, besideTheProgram("hud_new_day_later.png"), 1));
}

TEST(HudScreenshot, PausedWithADayNotSaved) {
  HudGame g;
  g.loadDay(4, "SUNNY BAY");
  g.waitForBanner();
  g.press(g.nav3->btn_pause);
  g.app->CallAutoPaused();
  {
    testdisk::DiskFull full;
    g.app->autoSaved();
  }
  g.step(30);
  g.app->updateRealTime("money", -12500);
  g.step(30);
  EXPECT_TRUE(renderStageToPng(g.stage, besideTheProgram("hud_paused.png"), 1));
  EXPECT_TRUE(renderStageToPng(g.stage, besideTheProgram("hud_paused_x2.png"), 2));
}

}  // namespace
}  // namespace pq::hudtest

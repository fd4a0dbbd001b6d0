// The whole game on a headless stage with the bars around the game screen
// and the build toolbar, entered through the title menu like a player
// would, plus small stand-ins for the lists and dialogs the bars open.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/application.h"
#include "pack/instance/notif.h"
#include "screens/hud/badges.h"
#include "screens/hud/day_anime.h"
#include "screens/hud/hud_bars.h"
#include "screens/hud/navigator1.h"
#include "screens/hud/navigator2.h"
#include "screens/hud/navigator3.h"
#include "title_fixture.h"

namespace pq::hudtest {

using titletest::centerOf;
using titletest::findNamed;

// A list or dialog that only records how the bars drive it.
class StandInScreen : public ScreenClip, public PanelApi {
 public:
  explicit StandInScreen(const std::string& n) { name = n; }
  std::vector<std::string> calls;
  void init(Application& m, bool flag = false) override {
    ScreenClip::init(m, flag);
    calls.push_back("init");
  }
  void opened() override {
    visible = true;
    calls.push_back("opened");
  }
  void closing() override {
    visible = false;
    calls.push_back("closing");
  }
  bool isVisible() const override { return visible; }
  void setVisible(bool on) override { visible = on; }
};

// The tooltip as the bars use it.
struct RecordingTooltip : TooltipApi {
  std::vector<std::string> texts;
  void isi(const std::string& text, bool right) override {
    texts.push_back(text);
    TooltipApi::isi(text, right);
  }
};

class HudGame : public titletest::TitleGame {
 public:
  explicit HudGame(bool developer = false) : TitleGame(developer) {
    // The game's start-up puts both on the game object; these only make sure.
    if (!dynamic_cast<Navigator2*>(app->navigator2.get())) installBuildUi(*app);
    installHudBars(*app);
    nav1 = dynamic_cast<Navigator1*>(app->navigator1.get());
    nav3 = dynamic_cast<Navigator3*>(app->navigator3.get());
    banner = dynamic_cast<DayAnime*>(app->dayAnime.get());
    toast = dynamic_cast<AutoSavedClip*>(app->autoSavedClip.get());
    badge = dynamic_cast<AutoPausedClip*>(app->autoPausedClip.get());
  }

  // A stored resort of the given day, loaded from the title menu, up to the
  // moment play starts (the saved day's report skipped, the banner of the
  // next day begun).
  void loadDay(uint32_t day, const std::string& name = "SUNNY BAY") {
    titletest::storeSavedGame(folder.path(), name, day);
    toTitle();
    loadStoredGame();
    waitForPlay();
    skipReport();
  }
  // Closes the daily report on show with its close button, in the frame
  // it opened, its shrink brought to the end.
  void skipReport() {
    auto* report = dynamic_cast<ScreenClip*>(app->statD.get());
    if (!report || !report->visible) return;
    report->clickChild("btn_close");
    report->finishTweens();
  }
  // Frames until the day banner has run and the clock goes.
  void waitForBanner(int budget = 400) {
    for (int i = 0; i < budget && app->animeDay; ++i) step();
    for (int i = 0; i < budget && noticesComing(); ++i) step();
  }
  // A notice (the "NEW MISSION" of the ticker's first mission, say) is still
  // to slide in with its sound.
  bool noticesComing() const {
    const Value& q = app->Notif_Temp;
    if (!q["belum"].empty()) return true;
    for (const Value& n : q["tampil"].items())
      if (auto* b = n.as<Notif>(); b && !b->tampilkan) return true;
    return false;
  }
  // A real click at the centre of a child of the bars.
  void press(DisplayObject* o) {
    ASSERT_NE(o, nullptr);
    Point p = centerOf(*o);
    clickAt(p.x, p.y);
  }
  // Puts the clock at an hour of the current day.
  void setHour(double hour, uint32_t countsBefore = 0) {
    app->counter = static_cast<uint32_t>((24.0 * (app->HitungHari() - 1) + hour) * 540) - countsBefore;
    app->CalculateHour();
  }
  // One frame that brings the clock to the hour, on a tick.
  void tickAt(double hour) {
    setHour(hour, app->speed_effect);
    step();
  }

  Navigator1* nav1 = nullptr;
  Navigator3* nav3 = nullptr;
  DayAnime* banner = nullptr;
  AutoSavedClip* toast = nullptr;
  AutoPausedClip* badge = nullptr;
};

}  // namespace pq::hudtest

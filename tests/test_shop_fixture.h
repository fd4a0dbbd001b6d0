// A loaded resort on the headless stage with the resort-upgrade shop and
// the expansion dialog as the game installs them, opened from the build
// toolbar with real clicks. The progression rules are the game's own,
// wrapped to record the purchases handed to them.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "app/progression.h"
#include "hud_fixture.h"
#include "pack/catalogue.h"
#include "screens/hud/expand_dialog.h"
#include "screens/hud/shop_dialog.h"

namespace pq::shoptest {

struct RecordingRules : Progression {
  using Progression::Progression;
  std::vector<std::string> calls;
  // Off: missions and achievements are not tested, so no bonus moves the money.
  bool awards = true;
  void CheckMissions(const std::string& key, double value, double extra) override {
    if (awards) Progression::CheckMissions(key, value, extra);
  }
  void CheckAchievements(const std::string& key, double value) override {
    if (awards) Progression::CheckAchievements(key, value);
  }
  void acceptPurchaseToGame(const std::string& key) override {
    calls.push_back("acceptPurchaseToGame " + key);
    Progression::acceptPurchaseToGame(key);
  }
  void khususUnlockedExpand2() override {
    calls.push_back("khususUnlockedExpand2");
    Progression::khususUnlockedExpand2();
  }
};

// The tooltip's text and side ("" while hidden).
struct RecTip : TooltipApi {
  std::string text;
  bool right = false;
  void isi(const std::string& t, bool r) override {
    text = t;
    right = r;
    setVisible(true);
  }
  void hiding() override {
    text.clear();
    setVisible(false);
  }
};

class ShopGame : public hudtest::HudGame {
 public:
  ShopGame() {
    rules = std::make_shared<RecordingRules>(*app);
    app->progression = rules;
    nav2 = dynamic_cast<Navigator2*>(app->navigator2.get());
    shop = dynamic_cast<DialogExtra*>(app->dialog_extra.get());
    expand = dynamic_cast<DialogExpand*>(app->expandD.get());
  }

  // A resort of day 3 loaded and running, with the star level and money given.
  void play(uint32_t star, int32_t money) {
    loadDay(3);
    // The saved day's report, where it shows, closed as a player would.
    if (app->statD->isVisible())
      if (ScreenClip* report = screenNamed(*app, "statD")) {
        step(20);
        press(report->getChildByName("btn_close"));
      }
    waitForBanner();
    step(20);  // the bars have slid in
    setStar(star);
    app->setMoney(money);
    sound->sounds.clear();
  }
  // The star level with just the research points it takes, so that the
  // next gain of a point keeps it.
  void setStar(uint32_t star) {
    const double need = star ? serbi().ResearchPoint["level_"][static_cast<int>(star) - 1].num() : 0;
    Value& total = app->game.slot("totalRP");
    total.set("Khusus", 0);
    double others = 0;
    for (const auto& [key, counter] : std::as_const(app->game)["totalRP"].entries()) others += counter.num();
    total.set("Khusus", std::max(0.0, need - others));
    app->RP = static_cast<uint32_t>(std::max(need, others));
    app->star = star;
  }
  bool clockRuns() {
    uint32_t before = app->counter;
    step(3);
    return app->counter != before;
  }
  // The toolbar's tool, clicked where it is on the screen; then the
  // opening's tween to its end.
  void chooseTool(const std::string& s) {
    press(nav2->tool(s));
    step(20);
  }
  void pressIn(DisplayObject* parent, const std::string& child) {
    ASSERT_NE(parent, nullptr);
    DisplayObject* o = parent->getChildByName(child);
    ASSERT_NE(o, nullptr) << child;
    press(o);
  }
  // The pointer moved onto a child (the hover handlers run).
  void hoverOn(DisplayObject* o) {
    ASSERT_NE(o, nullptr);
    Point p = hudtest::centerOf(*o);
    stage.queueInput(titletest::raw(RawInput::MouseMove, p.x, p.y));
    step();
  }
  std::vector<std::string> bannerTexts() {
    std::vector<std::string> out;
    for (const Value& r : app->game["notif"].items()) out.push_back(r["strings"].text());
    return out;
  }
  std::string selectedTool() { return nav2->shortName(nav2->_select); }

  std::shared_ptr<RecordingRules> rules;
  Navigator2* nav2 = nullptr;
  DialogExtra* shop = nullptr;
  DialogExpand* expand = nullptr;
};

}  // namespace pq::shoptest

// The daily report on the game screen, driven with the pointer like a
// player would: the three occasions it opens on and what closing does in
// each (a save and a new day, a new day only, nothing but resuming), one
// close however often the player clicks, the previous and today buttons,
// the earnings and balance coloured by sign, the option's switch, and the
// body dragged by its bar and by its paper, and a long body seen only
// through the report's window.
#include <memory>
#include <string>
#include <vector>

#include "art/report_art.h"
#include "hud_fixture.h"
#include "pack/eventku.h"
#include "platform/bitmap.h"
#include "platform/render_cache.h"
#include "screens/panels/stat_dialog.h"

namespace pq::hudtest {
namespace {

class ReportGame : public HudGame {
 public:
  ReportGame() {
    app->events.on(Eventku::AUTO_SAVED, this, [this] { ++saves; });
  }
  ~ReportGame() {
    if (app) app->events.offAll(this);
  }
  StatDialog* report() { return dynamic_cast<StatDialog*>(app->statD.get()); }
  DisplayObject* part(const std::string& n) { return report()->getChildByName(n); }
  TextField* text(const std::string& n) { return report()->child<TextField>(n); }
  void pressPart(const std::string& n) { press(part(n)); }
  // The report's close, then its shrink to the end.
  void closeReport(const std::string& by = "btn_close") {
    if (by == "btn_bg")
      clickAt(40, 240);  // the dimmed screen beside the panel
    else
      pressPart(by);
    step(20);
  }
  // A stored resort loaded up to the report of its saved day.
  void loadWithReport(uint32_t savedDay) {
    titletest::storeSavedGame(folder.path(), "SUNNY BAY", savedDay);
    toTitle();
    loadStoredGame();
    waitForPlay();
    step(20);
  }
  // A loaded resort in play, the report of the saved day closed.
  void playing(uint32_t savedDay) {
    loadDay(savedDay);
    waitForBanner();
  }
  // Runs the clock into the next day, up to the day's end.
  void toDayEnd() {
    app->speed = 3;
    app->speed_effect = 5;
    setHour(23.9);
    const uint32_t d = app->day;
    for (int i = 0; i < 200 && !report()->visible && app->day == d; ++i) step();
    step(20);
  }
  bool clockRuns() {
    uint32_t before = app->counter;
    step(3);
    return app->counter != before;
  }
  int saves = 0;
};

struct Occasion {
  const char* name;
  bool saves;       // closing saves the day
  bool newDay;      // and starts the next one
};
void PrintTo(const Occasion& c, std::ostream* os) {
  *os << c.name << (c.saves ? ": saves" : ": no save") << (c.newDay ? ", new day" : "");
}

class ReportOccasions : public ::testing::TestWithParam<Occasion> {};

TEST_P(ReportOccasions, OpensPausedAndClosingHandsBackToTheDay) {
  const Occasion& o = GetParam();
  ReportGame g;
  const std::string name = o.name;
  if (name == "after_a_load") {
    g.loadWithReport(3);
  } else {
    g.playing(3);
    ASSERT_EQ(g.app->day, 4u);
    if (name == "at_the_days_end")
      g.toDayEnd();
    else {
      g.press(g.nav3->btn_stat);
      g.step(20);
    }
  }
  StatDialog* r = g.report();
  ASSERT_NE(r, nullptr);
  ASSERT_TRUE(r->visible);
  EXPECT_DOUBLE_EQ(r->scaleX, 1);
  EXPECT_TRUE(g.app->autoPaused);
  EXPECT_TRUE(g.flow->blackD->visible);
  EXPECT_FALSE(g.clockRuns());
  // The day on show: the loaded day, the day ending, or today.
  const uint32_t shown = name == "after_a_load" ? 3 : 4;
  EXPECT_EQ(g.text("day_t")->text(), "DAY - " + std::to_string(shown));
  EXPECT_EQ(r->_saved, o.saves);
  EXPECT_EQ(r->_nextDay, o.newDay);
  // No look back while a day is being closed.
  EXPECT_EQ(g.part("btn_prev")->visible, name == "from_the_bottom_bar");
  EXPECT_FALSE(g.part("btn_today")->visible);

  const int savesBefore = g.saves;
  g.closeReport();
  EXPECT_FALSE(r->visible);
  EXPECT_FALSE(g.flow->blackD->visible);
  EXPECT_FALSE(g.app->onEndDay);
  EXPECT_EQ(g.saves - savesBefore, o.saves ? 1 : 0);
  EXPECT_EQ(g.app->day, shown + (o.newDay ? 1 : 0));
  EXPECT_EQ(g.app->animeDay, o.newDay);  // the new day's banner runs
  g.waitForBanner();
  EXPECT_TRUE(g.clockRuns());
  if (o.saves) {
    EXPECT_EQ(g.app->gameRecord["day"].num(), shown);
  }
}

INSTANTIATE_TEST_SUITE_P(DailyReport, ReportOccasions,
                         ::testing::Values(Occasion{"from_the_bottom_bar", false, false},
                                           Occasion{"at_the_days_end", true, true},
                                           Occasion{"after_a_load", false, true}),
                         [](const ::testing::TestParamInfo<Occasion>& i) { return std::string(i.param.name); });

TEST(DailyReport, ADoubleClickClosesTheDayOnce) {
  for (const char* closer : {"btn_bg", "btn_close"}) {
    SCOPED_TRACE(closer);
    ReportGame g;
    g.playing(3);
    g.toDayEnd();
    ASSERT_TRUE(g.report()->visible);
    const int savesBefore = g.saves;
    const uint32_t day = g.app->day;
    // Two clicks a frame apart, the second while the report shrinks.
    if (std::string(closer) == "btn_bg") {
      g.clickAt(40, 240);
      EXPECT_TRUE(g.report()->closingBegun());
      g.clickAt(40, 240);
    } else {
      g.pressPart(closer);
      g.pressPart(closer);
    }
    g.step(20);
    EXPECT_EQ(g.saves - savesBefore, 1);
    EXPECT_EQ(g.app->day, day + 1);
    EXPECT_FALSE(g.report()->visible);
  }
}

TEST(DailyReport, PreviousDayFromTheSavedCopyAndBackToToday) {
  ReportGame g;
  g.playing(5);  // now day 6; the saved copy holds day 5
  g.app->updateRealTime("money", 1234);
  const int32_t live = g.app->money;
  const double saved = g.app->gameRecord["money"].num();
  ASSERT_NE(live, saved);
  g.press(g.nav3->btn_stat);
  g.step(20);
  ASSERT_TRUE(g.part("btn_prev")->visible);
  EXPECT_FALSE(g.part("btn_today")->visible);
  EXPECT_EQ(g.text("day_t")->text(), "DAY - 6");
  EXPECT_EQ(g.text("balance_t")->text(), std::to_string(live));

  g.sound->clear();
  g.pressPart("btn_prev");
  EXPECT_EQ(g.sound->sounds, std::vector<std::string>{"click2"});
  EXPECT_NEAR(g.report()->scaleX, 0.9, 0.01);  // the page turns
  g.step(20);
  EXPECT_EQ(g.text("day_t")->text(), "DAY - 5");
  EXPECT_EQ(g.text("balance_t")->text(), std::to_string(static_cast<long long>(saved)));
  EXPECT_FALSE(g.report()->statIsi()->isToday);
  EXPECT_FALSE(g.part("btn_prev")->visible);
  EXPECT_TRUE(g.part("btn_today")->visible);

  g.pressPart("btn_today");
  g.step(20);
  EXPECT_EQ(g.text("day_t")->text(), "DAY - 6");
  EXPECT_EQ(g.text("balance_t")->text(), std::to_string(live));
  EXPECT_TRUE(g.report()->statIsi()->isToday);
  EXPECT_TRUE(g.part("btn_prev")->visible);

  // On day 1 there is no day before.
  g.closeReport();
  g.app->day = 1;
  g.press(g.nav3->btn_stat);
  g.step(20);
  EXPECT_EQ(g.text("day_t")->text(), "DAY - 1");
  EXPECT_FALSE(g.part("btn_prev")->visible);
  EXPECT_FALSE(g.part("btn_today")->visible);
}

TEST(DailyReport, EarningsAndBalanceColouredBySign) {
  struct Case {
    double income, expend;
    int32_t money;
    const char* earning;
    Color earningColor;
    Color balanceColor;
  };
  const Case cases[] = {
      {0, 0, 0, "0", 0x000000, 0x000000},
      {0, 250, -80, "-250", 0xFF0000, 0xFF0000},
      {1200, 0, 5000, "1200", 0x0000FF, 0x0000FF},
  };
  ReportGame g;
  g.playing(3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.earning);
    Value& misc = g.app->game.slot("MISC");
    for (const char* k : {"Income", "Expend", "Bonus", "Extra", "Expand", "Scenery_Expend", "Tile_Expend"})
      misc.set(k, 0);
    misc.set("Income", c.income);
    misc.set("Expend", c.expend);
    g.app->money = c.money;
    g.press(g.nav3->btn_stat);
    g.step(20);
    EXPECT_EQ(g.text("earning_t")->text(), c.earning);
    EXPECT_EQ(g.text("earning_t")->style.color, c.earningColor);
    EXPECT_EQ(g.text("dollar")->style.color, c.earningColor);
    EXPECT_EQ(g.text("balance_t")->text(), std::to_string(c.money));
    EXPECT_EQ(g.text("balance_t")->style.color, c.balanceColor);
    EXPECT_EQ(g.text("dollar2")->style.color, c.balanceColor);
    g.closeReport();
  }
}

TEST(DailyReport, TheOptionSwitchesWithItsSoundAndTick) {
  ReportGame g;
  g.playing(3);
  g.press(g.nav3->btn_stat);
  g.step(20);
  ASSERT_TRUE(g.app->alwaysShowReport);
  EXPECT_TRUE(g.part("cek_alwaysReport")->visible);
  g.sound->clear();
  g.pressPart("btn_alwaysReport");
  EXPECT_FALSE(g.app->alwaysShowReport);
  EXPECT_FALSE(g.part("cek_alwaysReport")->visible);
  g.pressPart("btn_alwaysReport");
  EXPECT_TRUE(g.app->alwaysShowReport);
  EXPECT_TRUE(g.part("cek_alwaysReport")->visible);
  EXPECT_EQ(g.sound->sounds, (std::vector<std::string>{"click3", "click2"}));
  EXPECT_TRUE(g.report()->visible);  // the switch does not close it

  // Switched off, the next day ends without the report and still saves.
  g.pressPart("btn_alwaysReport");
  g.closeReport();
  const int savesBefore = g.saves;
  const uint32_t day = g.app->day;
  g.toDayEnd();
  EXPECT_FALSE(g.report()->visible);
  EXPECT_EQ(g.saves - savesBefore, 1);
  EXPECT_EQ(g.app->day, day + 1);
}

// Many facilities make a body taller than the view.
void fillFacilities(Application& a, int n) {
  Value& list = a.game.slot("objects").slot("Facility");
  for (int i = 1; i <= n; ++i)
    list.push(Value::record({{"nama_tampil", "Stall" + std::to_string(i)},
                             {"today_income", 10 * i},
                             {"today_expend", 0},
                             {"today_used", i},
                             {"daily_gaji", 0}}));
}

// The report opened from the bottom bar in a resort of n facilities.
StatDialog* reportOf(ReportGame& g, int facilities) {
  g.playing(3);
  fillFacilities(*g.app, facilities);
  g.press(g.nav3->btn_stat);
  g.step(20);
  return g.report();
}

TEST(DailyReport, ALongBodyScrollsByItsBarAndByItsPaper) {
  ReportGame g;
  StatDialog* r = reportOf(g, 8);
  ReportBody* body = r->statIsi();
  const double h = body->bodyHeight();
  ASSERT_GT(h, r->H + 40);
  ASSERT_LT(h, r->H + 90);
  ASSERT_TRUE(r->MSlide()->visible);
  EXPECT_DOUBLE_EQ(body->y, r->HT);
  auto pointer = [&g](RawInput::Type t, double x, double y) {
    g.stage.queueInput(titletest::raw(t, x, y));
    g.step();
  };

  // The knob dragged down past the end of its track: the last row shows.
  Point k = titletest::centerOf(*r->slider());
  pointer(RawInput::MouseMove, k.x, k.y);
  pointer(RawInput::MouseDown, k.x, k.y);
  ASSERT_EQ(r->dragging(), "btn_slide");
  for (double dy = 4; dy <= 160; dy += 4) pointer(RawInput::MouseMove, k.x, k.y + dy);
  pointer(RawInput::MouseUp, k.x, k.y + 160);
  EXPECT_DOUBLE_EQ(r->slider()->y, 145);
  EXPECT_DOUBLE_EQ(body->y, r->HT + r->H - h);
  EXPECT_EQ(r->dragging(), "");

  // The paper dragged further up stays there; dragged down it stops at
  // the top with the knob back at 0.
  const double px = 220, py = 230;
  pointer(RawInput::MouseMove, px, py);
  pointer(RawInput::MouseDown, px, py);
  ASSERT_EQ(r->dragging(), "backStat");
  for (double dy = 5; dy <= 20; dy += 5) pointer(RawInput::MouseMove, px, py - dy);
  EXPECT_DOUBLE_EQ(body->y, r->HT + r->H - h);
  EXPECT_DOUBLE_EQ(r->slider()->y, 145);
  for (double dy = 5; dy <= 30; dy += 5) pointer(RawInput::MouseMove, px, py - 20 + dy);
  // Part way: the knob follows the paper.
  EXPECT_DOUBLE_EQ(body->y, r->HT + r->H - h + 10);
  EXPECT_DOUBLE_EQ(r->slider()->y, ReportScroll::knobForBody(body->y, h));
  for (double dy = 35; dy <= 110; dy += 5) pointer(RawInput::MouseMove, px, py - 20 + dy);
  pointer(RawInput::MouseUp, px, py + 90);
  EXPECT_DOUBLE_EQ(body->y, r->HT);
  EXPECT_DOUBLE_EQ(r->slider()->y, 0);

  // Back to the resort as it was: it fits, no bar, the paper does not drag.
  g.closeReport();
  g.app->game.slot("objects").set("Facility", Value::list());
  g.press(g.nav3->btn_stat);
  g.step(20);
  EXPECT_LE(body->bodyHeight(), r->H);
  EXPECT_FALSE(r->MSlide()->visible);
  EXPECT_DOUBLE_EQ(body->y, r->HT);
  pointer(RawInput::MouseMove, px, py);
  pointer(RawInput::MouseDown, px, py);
  EXPECT_EQ(r->dragging(), "");
}

// A resort of a dozen buildings: its body runs far below the report, yet it
// shows only through the window (the bottom bar and the option stay as they
// were) and a click on the screen below the report closes it.
TEST(DailyReport, ALongBodyShowsOnlyThroughTheWindow) {
  ReportGame g;
  StatDialog* r = reportOf(g, 12);
  ReportBody* body = r->statIsi();
  const Point top = body->localToGlobal({0, 0});
  const double reportBottom = r->getChildByName("panel")->boundsIn(nullptr).bottom();
  ASSERT_GT(top.y + body->bodyHeight(), reportBottom + 10) << "the body should run below the report";

  auto frame = [&g] {
    auto b = std::make_shared<BitmapData>(STAGE_W, STAGE_H, 0, 1);
    gfx::renderStage(g.stage, *b);
    return b;
  };
  const auto with = frame();
  body->visible = false;
  const auto without = frame();
  body->visible = true;
  const Rect window{top.x, r->localToGlobal({0, r->HT}).y, art::REPORT_VIEW_W, r->H};
  int outside = 0;
  for (int y = 0; y < STAGE_H; ++y)
    for (int x = 0; x < STAGE_W; ++x)
      if (with->getPixel32(x + 0.5, y + 0.5) != without->getPixel32(x + 0.5, y + 0.5) &&
          !Rect{window.x - 1, window.y - 1, window.w + 2, window.h + 2}.contains(x + 0.5, y + 0.5))
        ++outside;
  EXPECT_EQ(outside, 0) << "pixels of the body outside its window";

  // The paper below the report is not there to drag: the click closes.
  const double below = (reportBottom + std::min(top.y + body->bodyHeight(), 479.0)) / 2;
  g.clickAt(320, below);
  EXPECT_EQ(r->dragging(), "");
  EXPECT_TRUE(r->closingBegun());
}

}  // namespace
}  // namespace pq::hudtest

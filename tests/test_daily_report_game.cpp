// Three days of a resort with guests, the daily report on its game object:
// at each day's end the report opens with the day that ends, its rows add
// up to the money the day moved (takings, building costs and wages), and
// its close saves the day and starts the next.
#include <memory>
#include <string>
#include <vector>

#include "pack/eventku.h"
#include "screens/panels/stat_dialog.h"
#include "visitor_fixture.h"

namespace pq::guesttest {
namespace {

TEST(DailyReportGame, ThreeDaysEachReportedToTheCoinThenSavedAndTheNextStarted) {
  apptest::TempFolder folder;
  GuestWorld w(folder.path());
  MapContainer& m = w.start();
  Application& a = w.app();
  a.alwaysShowReport = true;
  a.setMoney(12000);
  auto report = std::make_shared<StatDialog>();
  a.statD = report;
  addScreen(a, report);
  report->init(a);
  // The bottom bar opens the report at the day's end, as on the game screen.
  apptest::Harness& h = *w.game.h;
  h.nav3->onReport = [&](bool saved) { report->opened(saved, true); };

  int saves = 0;
  double dayStartMoney = a.money;
  a.events.on(Eventku::AUTO_SAVED, &w, [&] { ++saves; });
  a.events.on(Eventku::AFTER_RECLOAD, &w, [&] { dayStartMoney = a.money; });

  // A walk from the lobby past two cottages, the sauna and an ice-cream
  // stand, bought today.
  w.pave(16, 13, 16, 26);
  w.build("Cottage", 18, 15);
  w.build("Cottage", 18, 18);
  w.build("Sauna", 15, 16);
  w.build("Icecream", 17, 24);
  a.speed_effect = 5;
  w.runClock();
  for (int k : {1, 2, 3, 4, 5, 6}) w.arrive(k);

  struct Day {
    uint32_t day;
    double gain, moved, income;
  };
  std::vector<Day> days;
  for (int frames = 0; frames < 40000 && days.size() < 3; ++frames) {
    w.frame();
    if (!report->visible || report->closingBegun() || report->scaleX < 1) continue;
    // The report of the day that ends, before it is saved.
    const ReportSheet& sheet = report->statIsi()->sheet();
    EXPECT_TRUE(a.onEndDay);
    EXPECT_TRUE(sheet.salaries);
    EXPECT_EQ(report->child<TextField>("day_t")->text(), "DAY - " + std::to_string(a.day));
    EXPECT_DOUBLE_EQ(sheet.gainloss, reportMiscGain(std::as_const(a.game)["MISC"], true)) << "day " << a.day;
    days.push_back({a.day, sheet.gainloss, a.money - dayStartMoney, sheet.income});
    EXPECT_EQ(report->child<TextField>("earning_t")->text(), std::to_string(std::llround(sheet.gainloss)));

    const int savesBefore = saves;
    const uint32_t day = a.day;
    report->clickChild("btn_close");
    EXPECT_EQ(saves, savesBefore + 1) << "day " << day;
    EXPECT_EQ(a.gameRecord["day"].num(), day);
    EXPECT_EQ(a.day, day + 1);
    EXPECT_FALSE(a.onEndDay);
  }
  a.events.offAll(&w);

  ASSERT_EQ(days.size(), 3u);
  double taken = 0;
  for (const Day& d : days) {
    SCOPED_TRACE("day " + std::to_string(d.day));
    EXPECT_DOUBLE_EQ(d.gain, d.moved);
    taken += d.income;
  }
  EXPECT_EQ(days.front().day, 1u);
  EXPECT_GT(taken, 0) << "the guests paid for something in three days";
  // The first day bought the buildings and the walk.
  EXPECT_LT(days.front().gain, -3000);
  (void)m;
}

}  // namespace
}  // namespace pq::guesttest

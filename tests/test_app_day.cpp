// End of day, deficits and subsidies, pause and auto-pause, money entry.
#include "app/live_objects.h"
#include "app_harness.h"
#include "pack/eventku.h"

namespace pq {
namespace {

using apptest::Harness;
using apptest::readBytes;
using apptest::TempFolder;

TEST(AppDay, WagesArePaidBelowZeroAndTheDaysSaveHoldsTheDeficitThePlayerSees) {
  TempFolder dir;
  Harness h(dir.path());
  Application& a = *h.app;
  h.startNewGame();
  a.game.slot("MISC").set("StaffSalary", 9000);
  a.game.slot("MISC").set("JanitorSalary", 1500);
  a.game.slot("MISC").set("Income", 300);
  h.runUntilReport();
  EXPECT_EQ(a.money, -500);
  EXPECT_EQ(a.money_spend, 10500);
  EXPECT_EQ(a.game["MISC"]["Bonus"].num(), 0);  // wages are spending, not a bonus
  EXPECT_TRUE(a.onEndDay);
  EXPECT_TRUE(a.onPaused);
  EXPECT_TRUE(h.moneyD->shown.empty());
  h.closeReport();
  Value stored = Value::fromJson(readBytes(h.storePath()))["gameRecord"];
  EXPECT_EQ(stored["money"].num(), -500);
  // The new day's deficit check is in the save, as on the screen.
  EXPECT_TRUE(stored["isDefisit"].flag());
  EXPECT_EQ(stored["kali_defisit"].num(), 1);
  EXPECT_EQ(stored["day_defisit"].num(), 0);
  EXPECT_EQ(stored["MISC"]["Income"].num(), 300);
  // The new day: totals cleared, then the deficit notice.
  EXPECT_EQ(a.day, 2u);
  EXPECT_EQ(a.game["MISC"]["Income"].num(), 0);
  EXPECT_EQ(a.game["MISC"]["StaffSalary"].num(), 9000);
  EXPECT_EQ(a.money_spend, 0);
  EXPECT_TRUE(a.isDefisit);
  EXPECT_EQ(a.kali_defisit, 1u);
  ASSERT_EQ(h.moneyD->shown.size(), 1u);
  EXPECT_EQ(h.moneyD->shown[0].amount, -500);
  EXPECT_FALSE(h.moneyD->shown[0].bonus);
  EXPECT_FALSE(h.moneyD->shown[0].bankrupt);

  // Loaded, the resort is in the same deficit run, counted once; the next
  // day in the red counts on from there in both.
  Harness loaded(dir.path());
  ASSERT_TRUE(loaded.loadGame());
  loaded.closeReport();
  for (Application* g : {&a, loaded.app.get()}) {
    SCOPED_TRACE(g == &a ? "played on" : "loaded");
    EXPECT_EQ(g->day, 2u);
    EXPECT_TRUE(g->isDefisit);
    EXPECT_EQ(g->kali_defisit, 1u);
    EXPECT_EQ(g->day_defisit, 0u);
  }
  h.runUntilReport();
  h.closeReport();
  loaded.app->game.slot("MISC").set("StaffSalary", 9000);
  loaded.runUntilReport();
  loaded.closeReport();
  for (Application* g : {&a, loaded.app.get()}) {
    SCOPED_TRACE(g == &a ? "played on" : "loaded");
    EXPECT_EQ(g->day, 3u);
    EXPECT_EQ(g->kali_defisit, 1u);
    EXPECT_EQ(g->day_defisit, 1u);
  }
  Value third = Value::fromJson(readBytes(h.storePath()))["gameRecord"];
  EXPECT_EQ(third["day_defisit"].num(), 1);
}

TEST(AppDay, ClosingStatFunctionByOccasion) {
  TempFolder dir;
  Harness h(dir.path());
  Application& a = *h.app;
  h.startNewGame();
  h.runUntilReport();
  std::string before = readBytes(h.storePath());
  // The report opened from the HUD during the day: no save, no new day.
  a.onEndDay = false;
  a.closingStatFunction(false, false, false);
  EXPECT_EQ(a.day, 1u);
  EXPECT_TRUE(h.saved->texts.empty());
  EXPECT_EQ(readBytes(h.storePath()), before);
  EXPECT_FALSE(a.onPaused);
  // The day's result goes to the profit missions each time it is shown.
  h.progress->missions.clear();
  a.checkProfit(1200);
  EXPECT_EQ(h.progress->missions, (std::vector<std::string>{"x_profit", "x_profit2"}));
}

// Days that begin in the red (true) or not; the notices and banners that follow.
TEST(AppDay, DeficitRunsAndSubsidies) {
  struct Day {
    bool red;
    uint32_t dayDefisit, kali;
    bool defisitAfter;
    std::string shown;    // notices: "D" deficit, "K" bankrupt, "S3000" subsidy
    std::string banners;  // banners created, comma-joined
  };
  const std::vector<Day> days = {
      // 1st run: 0, 1, 2 then 3000 with banner 102.
      {true, 0, 1, true, "D", "101"},
      {true, 1, 1, true, "D", "101"},
      {true, 0, 1, false, "DS3000", "101,102:3000"},
      {false, 0, 1, false, "", ""},
      // 2nd run: 1..4 then 5000 with 102.
      {true, 1, 2, true, "D", "101"},
      {true, 2, 2, true, "D", "101"},
      {true, 3, 2, true, "D", "101"},
      {true, 0, 2, false, "DS5000", "101,102:5000"},
      // A day at exactly 0 is not in the red; the run that follows is new.
      {false, 0, 2, false, "", ""},
      // 3rd run: 1..6, then the last subsidy with 103; interrupted once.
      {true, 1, 3, true, "D", "101"},
      {false, 0, 3, false, "", ""},
      {true, 1, 4, true, "K", "101,104"},  // that made it the 4th run
      {true, 2, 4, true, "K", "101,104"},
      {false, 0, 4, false, "", ""},
      {true, 1, 5, true, "K", "101,104"},
  };
  TempFolder dir;
  Harness h(dir.path());
  Application& a = *h.app;
  h.startNewGame();
  h.frame();
  int n = 0;
  for (const Day& d : days) {
    SCOPED_TRACE("day " + std::to_string(++n));
    h.moneyD->shown.clear();
    h.notes->banners.clear();
    a.setMoney(d.red ? -800 : 0);
    double bonusBefore = a.game["MISC"]["Bonus"].num();
    a.checkAfterMoney();
    for (int i = 0; i < 3; ++i) h.frame();  // the notices close themselves
    std::string shown, banners;
    for (auto& m : h.moneyD->shown)
      shown += m.bonus ? "S" + std::to_string(static_cast<int>(m.amount)) : (m.bankrupt ? "K" : "D");
    for (auto& b : h.notes->banners) banners += (banners.empty() ? "" : ",") + b;
    EXPECT_EQ(shown, d.shown);
    EXPECT_EQ(banners, d.banners);
    EXPECT_EQ(a.day_defisit, d.dayDefisit);
    EXPECT_EQ(a.kali_defisit, d.kali);
    EXPECT_EQ(a.isDefisit, d.defisitAfter);
    if (shown.find('S') != std::string::npos) {
      EXPECT_EQ(a.money, -800 + static_cast<int32_t>(a.bonus_subsidi));
      EXPECT_EQ(a.game["MISC"]["Bonus"].num(), bonusBefore + a.bonus_subsidi);
    }
    EXPECT_FALSE(a.autoPaused);
  }
}

TEST(AppDay, ThirdRunEndsWithTheLastSubsidy) {
  TempFolder dir;
  Harness h(dir.path());
  Application& a = *h.app;
  h.startNewGame();
  a.kali_defisit = 2;  // two runs behind
  for (int day = 0; day < 6; ++day) {
    h.notes->banners.clear();
    a.setMoney(-10);
    a.checkAfterMoney();
    h.frame();
    h.frame();
  }
  EXPECT_EQ(h.notes->banners, (std::vector<std::string>{"101", "103:5000"}));
  EXPECT_EQ(a.money, 4990);
  EXPECT_FALSE(a.isDefisit);
}

// Steps: p/P the player's pause on/off, o a dialog opens, c a dialog closes
// (RemoveAutoPaused), i a panel closes itself (RemoveAutoPaused_in),
// d a detail panel opens, e a path edit is pending, E it is not, g the guide
// pop-up shows, G it hides.
TEST(AppPause, AutoPauseTable) {
  struct Case {
    std::string steps;
    bool onPaused, autoPaused, pauseShown;
    bool detailClosed;
  };
  const Case cases[] = {
      {"oo", true, true, false, false},
      {"ooc", false, false, false, false},    // not counted: one leave ends it
      {"ooi", false, false, false, false},
      {"pocp", true, false, true, false},     // the player pauses again by hand
      {"poc", false, false, false, false},    // the player's pause does not come back
      {"po", true, true, true, false},        // pauseD stays beside the badge
      {"doc", false, false, false, true},     // leaving closes the detail panel
      {"deoc", true, true, false, false},     // path edit pending: nothing at all
      {"deoi", true, true, false, false},     // path edit pending: _in holds too
      {"deocEc", false, false, false, true},
      {"dgoc", true, true, false, true},      // the guide holds it, panels close
      {"dgocGc", false, false, false, true},
      {"c", false, false, false, false},
      {"p", true, false, true, false},
      {"pP", false, false, false, false},
      {"i", false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.steps);
    TempFolder dir;
    Harness h(dir.path());
    Application& a = *h.app;
    h.startNewGame();
    a.SettingPauseD(false);
    for (auto& d : h.details) d->closings = 0;
    for (char s : c.steps) {
      switch (s) {
        case 'p': a.SettingPauseD(true); break;
        case 'P': a.SettingPauseD(false); break;
        case 'o': a.CallAutoPaused(); break;
        case 'c': a.RemoveAutoPaused(); break;
        case 'i': a.RemoveAutoPaused_in(); break;
        case 'd': a.DB_object3->setVisible(true); break;
        case 'e': a.adaPathBaru = true; break;
        case 'E': a.adaPathBaru = false; break;
        case 'g': h.guide->popup = true; break;
        case 'G': h.guide->popup = false; break;
      }
    }
    EXPECT_EQ(a.onPaused, c.onPaused);
    EXPECT_EQ(a.autoPaused, c.autoPaused);
    EXPECT_EQ(a.pauseD->isVisible(), c.pauseShown);
    EXPECT_EQ(!a.DB_object3->isVisible(), c.detailClosed || c.steps.find('d') == std::string::npos);
    EXPECT_EQ(h.nav3->paused, c.onPaused);
    EXPECT_EQ(a.tidakPaused(), !c.onPaused && !c.autoPaused);
  }
}

TEST(AppMoney, MoneyEntry) {
  TempFolder dir;
  Harness h(dir.path());
  Application& a = *h.app;
  h.startNewGame();
  h.progress->missions.clear();
  a.updateRealTime("money", -500);
  EXPECT_EQ(a.money, 9500);
  EXPECT_EQ(a.money_spend, 500);
  EXPECT_EQ(a.game["MISC"]["Bonus"].num(), 0);
  EXPECT_EQ(h.progress->missions, (std::vector<std::string>{"x_money", "x_money2", "spend_1"}));
  a.updateRealTime("money", 300, "bonus");
  EXPECT_EQ(a.money, 9800);
  EXPECT_EQ(a.game["MISC"]["Bonus"].num(), 300);
  EXPECT_EQ(a.money_spend, 500);
  // A fraction is cut as the 32-bit field stores it.
  a.updateRealTime("money", 0.75);
  EXPECT_EQ(a.money, 9800);
  a.setMoney(2147483647);
  a.updateRealTime("money", 1);
  EXPECT_EQ(a.money, -2147483647 - 1);
}

TEST(AppMoney, FigureTweensToTheLastTotal) {
  TempFolder dir;
  Stage stage;
  Harness h(dir.path());
  Application& a = *h.app;
  h.startNewGame();
  a.updateRealTime("money", -1000);
  for (int i = 0; i < 10; ++i) stage.step();
  EXPECT_GT(a.money_tampil, 9000);
  EXPECT_LT(a.money_tampil, 10000);
  a.updateRealTime("money", -1000);
  int32_t last = a.money_tampil;
  for (int i = 0; i < 30; ++i) {
    stage.step();
    EXPECT_LE(a.money_tampil, last);  // straight on to the second total
    last = a.money_tampil;
  }
  EXPECT_EQ(a.money_tampil, 8000);
  EXPECT_EQ(h.nav3->moneyShown, 8000);
}

class FakeGuest : public Linkable, public LiveGuest {
 public:
  FakeGuest(double id, bool special, bool single, bool inside) : id_(id), special_(special), single_(single), inside(inside) {}
  double guestId() const override { return id_; }
  bool guestSpecial() const override { return special_; }
  bool guestSingle() const override { return single_; }
  bool guestInsideResort() const override { return inside; }
  double id_;
  bool special_, single_;
  bool inside;
};

class FakeBooth : public Linkable, public LiveBooth {
 public:
  explicit FakeBooth(uint32_t level) : level(level) {}
  uint32_t boothLevel() const override { return level; }
  uint32_t level;
};

TEST(AppCounters, GuestsInsideTheResort) {
  TempFolder dir;
  Harness h(dir.path());
  Application& a = *h.app;
  h.startNewGame();
  FakeGuest single(1, false, true, true), couple(2, false, false, true), special(3, true, true, true),
      outside(4, false, false, false);
  auto gone = std::make_unique<FakeGuest>(5, false, true, true);
  for (FakeGuest* g : {&single, &couple, &special, &outside, gone.get()})
    a.game.slot("visitors").push(Value::record({{"ob", Value::link(g)}}));
  EXPECT_EQ(a.countVisitorInsideResort(), 4u);
  EXPECT_EQ(a.couples, 1u);
  EXPECT_EQ(a.countVisitorInsideResort(true), 1u);
  EXPECT_EQ(a.game["visitorsSpecial_insideResort"].size(), 1u);
  couple.inside = false;
  gone.reset();
  EXPECT_EQ(a.countVisitorInsideResort(), 2u);
  EXPECT_EQ(a.couples, 0u);
  a.realTimeResort("visitor");
  EXPECT_EQ(a.total_visitorInside, 2u);
  // Guests coming in again join the end of the list, in the guests' order.
  outside.inside = couple.inside = true;
  EXPECT_EQ(a.countVisitorInsideResort(), 4u);
  std::vector<double> ids;
  for (const Value& g : a.game["visitors_insideResort"].items()) ids.push_back(g.as<LiveGuest>()->guestId());
  EXPECT_EQ(ids, (std::vector<double>{1, 2, 4}));
}

struct FakeNav1 : Navigator1Api {
  std::map<std::string, std::string> texts;
  void setText(const std::string& f, const std::string& t) override { texts[f] = t; }
};

TEST(AppCounters, LevelsAndCounts) {
  TempFolder dir;
  Harness h(dir.path());
  Application& a = *h.app;
  h.startNewGame();
  std::vector<std::unique_ptr<FakeBooth>> booths;
  auto add = [&](const char* list, const char* kind, uint32_t level) {
    booths.push_back(std::make_unique<FakeBooth>(level));
    a.game.slot("objects").slot(list).push(Value::record({{"jenis", kind}, {"ob", Value::link(booths.back().get())}}));
  };
  for (int i = 0; i < 5; ++i) add("Cottage", "Cottage", 2);
  for (int i = 0; i < 12; ++i) add("Lodge", "Lodge", 3);
  add("Facility", "Gym", 3);
  add("Facility", "Medical", 1);
  a.game.slot("SUM").set("Gym", 1);
  a.updateRealTime("Room", 0, "Cottage");
  EXPECT_EQ(a.jumlah_cottage, 5u);
  EXPECT_EQ(a.ifAdaRoomLevel(2, 12), 17u);  // 5 cottages, then up to 12 lodges
  EXPECT_EQ(a.ifAdaRoomLevel(2, 3), 3u);
  EXPECT_EQ(a.ifAdaCottageLevel(3, 12), 0u);
  EXPECT_EQ(a.ifAdaFacilityLevel("Medical", 1), 0u);  // none counted as built
  EXPECT_EQ(a.ifAdaFacilityLevel("Gym", 2), 1u);
  a.updateRealTime("Facility", 1, "Medical");
  EXPECT_EQ(a.game["SUM"]["Medical"].num(), 1);
  EXPECT_EQ(a.ifAdaFacilityLevel("Medical", 1), 1u);
  EXPECT_TRUE(a.adaFacilityJumlah({"Gym", "Medical", "Pool"}, 2));
  EXPECT_FALSE(a.adaFacilityJumlah({"Gym", "Pool"}, 2));
  a.updateRealTime("Facility", -1, "Medical");
  EXPECT_EQ(a.game["SUM"]["Medical"].num(), 0);

  auto nav1 = std::make_shared<FakeNav1>();
  a.navigator1 = nav1;
  a.game.slot("objects").slot("JanitorRoom").push(Value::record({{"jenis", "JanitorRoom"}}));
  a.game.slot("objects").slot("JanitorRoom").push(Value::record({{"jenis", "JanitorRoom"}}));
  for (int i = 0; i < 5; ++i) a.game.slot("janitors").push(Value::record());
  a.realTimeResort("employee");
  EXPECT_EQ(nav1->texts["employee_t"], "2(5)");
  a.realTimeResort("Room");
  EXPECT_EQ(nav1->texts["room_t"], "17");

  a.game.slot("SUM").set("Hotdog", 2);
  a.game.slot("SUM").set("Taco", 1);
  EXPECT_EQ(a.countMinibooth(true), 2u);
  EXPECT_EQ(a.total_minibooth, 3u);
}

TEST(AppCounters, GuestRatingWeight) {
  TempFolder dir;
  Harness h(dir.path());
  Application& a = *h.app;
  struct Case {
    double popularity, weight;
  };
  for (Case c : {Case{0, 0.00002}, Case{10, 0.00102}, Case{10.1, 0.00001}, Case{50, 0.004}, Case{100, 0.009}}) {
    a.popularity = c.popularity;
    EXPECT_NEAR(a.pengaliValueUser(), c.weight, 1e-9) << c.popularity;
  }
  h.startNewGame();
  a.popularity = 50;
  a.game.slot("MISC").set("ValueUser", 1);
  a.CollectsOutResortValues(2, 120);
  const Value& misc = a.game["MISC"];
  EXPECT_EQ(misc["OutResort"].num(), 2);
  EXPECT_EQ(misc["ValueOutResort"].num(), 120);
  EXPECT_NEAR(misc["RateOutResort"].num(), 60 * 0.04, 1e-9);
  EXPECT_NEAR(a.game["popularity"]["Visitor"].num(), 1 + 2.4, 1e-9);
  EXPECT_NEAR(a.popularity, 50 + 3.4, 1e-9);
}

}  // namespace
}  // namespace pq

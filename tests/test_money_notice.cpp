// The money notice on the real game screen: the face it shows for a deficit,
// a bankrupt resort and a subsidy; its OK (once, by the pointer) handing back
// to the deficit rules with the pause held until it has gone; the runs of
// deficit days and their subsidies seen through it; whole days played into
// the red; and its three faces drawn by the game's own art.
#include "hud_fixture.h"
#include "platform/bitmap.h"
#include "platform/runtime.h"
#include "screens/panels/money_notice.h"
#include "test_files.h"

namespace pq::hudtest {
namespace {

using testfiles::besideTheProgram;

// The game's banners, recorded as "kind" or "kind:text" on their way in.
struct RecordingBanners : NotificationQueue {
  std::shared_ptr<NotificationQueue> inner;
  std::vector<std::string> kinds;
  void createNotif(int kind, bool fromRecord, const Value& record, const std::string& text1,
                   const std::string& text2) override {
    kinds.push_back(std::to_string(kind) + (text1.empty() ? "" : ":" + text1));
    inner->createNotif(kind, fromRecord, record, text1, text2);
  }
  void notificationFunction() override { inner->notificationFunction(); }
  void removeNotifGarbages() override { inner->removeNotifGarbages(); }
  void removeNotif_AllOnReplay() override { inner->removeNotif_AllOnReplay(); }
};

class MoneyNoticeGame : public ::testing::Test {
 protected:
  void SetUp() override {
    g.loadDay(3);
    // The saved day's report, when it opens, is read and closed first.
    if (ScreenClip* report = screenNamed(*g.app, "statD"); report && report->visible) {
      g.step(16);
      report->clickChild("btn_close");
      g.step(16);
    }
    g.waitForBanner();
    notice = dynamic_cast<MoneyNotice*>(g.app->moneyD.get());
    ASSERT_NE(notice, nullptr);
    banners = std::make_shared<RecordingBanners>();
    banners->inner = g.app->notifications;
    g.app->notifications = banners;
  }
  void TearDown() override {
    if (banners) g.app->notifications = banners->inner;
  }
  Application& app() { return *g.app; }
  // The face on show: "D" deficit, "K" bankrupt, "S" and the amount for a subsidy.
  std::string face() const {
    if (notice->currentLabel() == "_bonus") return "S" + notice->bonus_t->text().substr(1);
    return notice->currentLabel() == "_bangkrut" ? "K" : "D";
  }
  // Waits out the pop, then a real click on OK; returns the face it closed.
  std::string pressOk() {
    g.step(16);
    std::string f = face();
    g.press(notice->btn_ok);
    return f;
  }
  // Every notice that comes is read and closed, one after the other.
  std::string closeAll() {
    std::string faces;
    for (int i = 0; i < 4 && notice->visible; ++i) {
      faces += pressOk();
      g.step(16);
    }
    return faces;
  }

  HudGame g;
  MoneyNotice* notice = nullptr;
  std::shared_ptr<RecordingBanners> banners;
};

struct FaceCase {
  const char* name;
  double amount;
  bool bonus, bankrupt;
  const char* label;
  const char* text;
  const char* sound;
};
void PrintTo(const FaceCase& c, std::ostream* os) {
  *os << c.name << ": " << c.amount << (c.bonus ? ", bonus" : "") << (c.bankrupt ? ", bankrupt" : "")
      << " -> " << c.label;
}

class MoneyNoticeFaces : public MoneyNoticeGame, public ::testing::WithParamInterface<FaceCase> {};

TEST_P(MoneyNoticeFaces, ShowsTheFaceAndAmountAndHoldsTheGame) {
  const FaceCase& c = GetParam();
  g.sound->clear();
  notice->showing(c.amount, c.bonus, c.bankrupt);
  EXPECT_EQ(notice->currentLabel(), c.label);
  TextField* shown = c.bonus ? notice->bonus_t : notice->money_t;
  TextField* other = c.bonus ? notice->money_t : notice->bonus_t;
  EXPECT_TRUE(shown->visible);
  EXPECT_FALSE(other->visible);
  EXPECT_EQ(shown->text(), c.text);
  EXPECT_FALSE(notice->money_t->mouseEnabled);
  EXPECT_EQ(g.sound->sounds, std::vector<std::string>{c.sound});
  EXPECT_TRUE(app().autoPaused);
  EXPECT_TRUE(app().onPaused);
  EXPECT_TRUE(app().blackD->isVisible());
  // It pops in from nothing in half a second, over the dim layer.
  EXPECT_TRUE(notice->visible);
  EXPECT_DOUBLE_EQ(notice->scaleX, 0);
  EXPECT_GT(layerOf(notice), layerOf(dynamic_cast<DisplayObject*>(app().blackD.get())));
  g.step(15);
  EXPECT_DOUBLE_EQ(notice->scaleX, 1);
  EXPECT_DOUBLE_EQ(notice->scaleY, 1);
  // The clock stands while it is up.
  uint32_t counter = app().counter;
  g.step(30);
  EXPECT_EQ(app().counter, counter);
}

const FaceCase kFaces[] = {
    {"Deficit", -250, false, false, "_defisit", "-$250", "seat"},
    {"DeepDeficit", -123456, false, false, "_defisit", "-$123456", "seat"},
    {"Bankrupt", -8000, false, true, "_bangkrut", "-$8000", "seat"},
    {"Subsidy", 3000, true, false, "_bonus", "$3000", "cling"},
    {"LaterSubsidy", 5000, true, false, "_bonus", "$5000", "cling"},
};

INSTANTIATE_TEST_SUITE_P(Faces, MoneyNoticeFaces, ::testing::ValuesIn(kFaces),
                         [](const ::testing::TestParamInfo<FaceCase>& i) { return std::string(i.param.name); });

TEST_F(MoneyNoticeGame, OkIsTakenOnceAndTheGameResumesWhenTheNoticeHasGone) {
  // Two deficit days behind in the first run: this one earns the subsidy.
  app().isDefisit = true;
  app().kali_defisit = 1;
  app().day_defisit = 1;
  app().setMoney(-800);
  app().checkAfterMoney();
  ASSERT_TRUE(notice->visible);
  EXPECT_EQ(face(), "D");
  g.step(16);
  g.sound->clear();
  // A double click: the second lands while the notice shrinks away.
  g.press(notice->btn_ok);
  g.press(notice->btn_ok);
  EXPECT_EQ(g.sound->sounds, std::vector<std::string>{"click2"});
  EXPECT_TRUE(app().autoPaused) << "held while it closes";
  EXPECT_TRUE(banners->kinds.empty());
  g.step(15);
  // Gone, the deficit banner up and the subsidy notice in its place, still paused.
  EXPECT_EQ(banners->kinds, std::vector<std::string>{"101"});
  ASSERT_TRUE(notice->visible);
  EXPECT_EQ(face(), "S3000");
  EXPECT_TRUE(app().autoPaused);
  EXPECT_TRUE(app().blackD->isVisible());
  EXPECT_FALSE(app().isDefisit);
  EXPECT_EQ(app().day_defisit, 0u);
  EXPECT_EQ(app().money, -800) << "not paid before its OK";

  g.step(16);
  g.press(notice->btn_ok);
  g.step(3);
  g.press(notice->btn_ok);
  g.step(20);
  EXPECT_FALSE(notice->visible);
  EXPECT_EQ(banners->kinds, (std::vector<std::string>{"101", "102:3000"}));
  EXPECT_EQ(app().money, 2200);
  EXPECT_EQ(app().game["MISC"]["Bonus"].num(), 3000);
  EXPECT_FALSE(app().autoPaused);
  EXPECT_FALSE(app().onPaused);
  EXPECT_FALSE(app().blackD->isVisible());
  EXPECT_FALSE(notice->listeningClicks());
  uint32_t counter = app().counter;
  g.step(5);
  EXPECT_GT(app().counter, counter);
}

TEST_F(MoneyNoticeGame, ANoticeOverAnotherDialogLeavesItsDimLayer) {
  app().CallAutoPaused();
  app().blackD->setVisible(true);  // a dialog that dims is open
  app().setMoney(-10);
  app().checkAfterMoney();
  EXPECT_EQ(closeAll(), "D");
  EXPECT_TRUE(app().blackD->isVisible());
}

// Days that begin in the red (true) or not, and the notices read on each.
TEST_F(MoneyNoticeGame, DeficitRunsAndTheirSubsidiesThroughTheNotice) {
  struct Day {
    bool red;
    const char* faces;
  };
  const Day days[] = {
      // The first run pays 3000 on its third day, the second 5000 on its
      // fourth, the third 5000 (the last) on its sixth.
      {true, "D"}, {true, "D"}, {true, "DS3000"},
      {true, "D"}, {true, "D"}, {true, "D"}, {true, "DS5000"},
      {false, ""},
      {true, "D"}, {true, "D"}, {true, "D"}, {true, "D"}, {true, "D"}, {true, "DS5000"},
      // From the fourth run on: bankrupt on every day in the red, no help.
      {true, "K"}, {true, "K"}, {false, ""}, {true, "K"}, {true, "K"}, {true, "K"}, {true, "K"},
  };
  int n = 0;
  int64_t paid = 0;
  for (const Day& d : days) {
    SCOPED_TRACE("day " + std::to_string(++n));
    app().setMoney(d.red ? -400 : 0);
    app().checkAfterMoney();
    EXPECT_EQ(closeAll(), d.faces);
    EXPECT_FALSE(app().autoPaused);
    paid += app().money - (d.red ? -400 : 0);
  }
  EXPECT_EQ(paid, 3000 + 5000 + 5000);
  std::vector<std::string> subsidies, bankrupt;
  for (const std::string& k : banners->kinds) {
    if (k.rfind("102", 0) == 0 || k.rfind("103", 0) == 0) subsidies.push_back(k);
    if (k == "104") bankrupt.push_back(k);
  }
  EXPECT_EQ(subsidies, (std::vector<std::string>{"102:3000", "102:5000", "103:5000"}));
  EXPECT_EQ(bankrupt.size(), 6u);
  EXPECT_EQ(app().kali_defisit, 5u);
}

// Whole days on the clock with wages and no income: the days in the red
// bring the notice, the third of them the subsidy.
TEST_F(MoneyNoticeGame, WholeDaysIntoTheRedBringTheNoticeAndLaterTheSubsidy) {
  app().alwaysShowReport = false;  // each day ends straight into its save
  app().setMoney(1500);
  app().game.slot("MISC").set("StaffSalary", 1000);
  std::vector<std::string> faces;
  std::vector<int32_t> moneyAtNotice;
  const uint32_t first = app().day;
  for (uint32_t day = first; day < first + 5; ++day) {
    g.tickAt(23.99);
    for (int i = 0; i < 200 && app().day == day; ++i) g.step();
    ASSERT_EQ(app().day, day + 1);
    if (notice->visible) moneyAtNotice.push_back(app().money);
    faces.push_back(closeAll());
    g.waitForBanner();
    g.step(40);  // the toast plays out
    EXPECT_FALSE(app().autoPaused) << "day " << day;
  }
  // The subsidy ends the run; the next day in the red starts another.
  EXPECT_EQ(faces, (std::vector<std::string>{"", "D", "D", "DS3000", "D"}));
  EXPECT_EQ(moneyAtNotice, (std::vector<int32_t>{-500, -1500, -2500, -500}));
  EXPECT_EQ(app().money, -500);
  EXPECT_EQ(banners->kinds, (std::vector<std::string>{"101", "101", "101", "102:3000", "101"}));
  EXPECT_EQ(app().kali_defisit, 2u);
}

// While the notice is up, the end of the save does not let the game run.
TEST_F(MoneyNoticeGame, TheSavesEndKeepsTheGameHeldUnderTheNotice) {
  app().alwaysShowReport = false;
  app().setMoney(-10);
  app().autoSaved();
  app().checkAfterMoney();
  g.step(AutoSavedClip::LAST_FRAME + 5);
  EXPECT_FALSE(g.toast->visible);
  EXPECT_TRUE(notice->visible);
  EXPECT_TRUE(app().autoPaused);
  EXPECT_EQ(closeAll(), "D");
  EXPECT_FALSE(app().autoPaused);
}

TEST_F(MoneyNoticeGame, ThreeFacesDrawnByTheGamesArt) {
  struct Shot {
    const char* name;
    double amount;
    bool bonus, bankrupt;
  };
  const Shot shots[] = {
      {"money_notice_deficit", -2350, false, false},
      {"money_notice_bankrupt", -14820, false, true},
      {"money_notice_subsidy", 5000, true, false},
  };
  for (const Shot& s : shots) {
    notice->showing(s.amount, s.bonus, s.bankrupt);
    g.step(20);
    EXPECT_TRUE(app().blackD->isVisible());
    EXPECT_TRUE(renderStageToPng(g.stage, besideTheProgram(std::string(s.name) + ".png"), 1));
    EXPECT_TRUE(renderStageToPng(g.stage, besideTheProgram(std::string(s.name) + "_x2.png"), 2));
    notice->hiding();
    app().blackD->setVisible(false);
  }
}

}  // namespace
}  // namespace pq::hudtest

// The tips book opened from the toolbar's tips tool in a loaded resort:
// where it opens for the tips waiting, how reading clears the waiting tips
// and the toolbar's badge, the tip that stands on two pages, and a damaged
// page number in the saved tip state.
#include <ostream>

#include "hud_fixture.h"
#include "pack/catalogue.h"
#include "screens/hud/tips_dialog.h"

namespace pq::hudtest {
namespace {

class TipsGame : public HudGame {
 public:
  TipsGame() {
    loadDay(3);
    waitForBanner();
    nav2 = dynamic_cast<Navigator2*>(app->navigator2.get());
    book = dynamic_cast<TipsBook*>(app->dialog_tips.get());
    // No tip raised or read yet.
    Value& tips = app->game.slot("Tips");
    for (const auto& [key, tip] : tips["listing"].entries()) {
      Value t = tip;
      t.set("showed", false);
      t.set("new_tips", false);
    }
    tips.set("NewOnList", Value::list());
    app->labelNewTips();
  }
  void raise(std::initializer_list<const char*> keys) {
    for (const char* k : keys) app->TampilkanNewTips(k);
  }
  void openBook() {
    nav2->selectNavigatorShortcut("tips");
    step(20);
  }
  void pressIn(const std::string& n) {
    ASSERT_TRUE(book->getChildByName(n)) << n;
    press(book->getChildByName(n));
    step(10);
  }
  bool toolbarBadge() const { return nav2->badge("Tips")->visible; }
  size_t waiting() const { return app->game["Tips"]["NewOnList"].size(); }

  Navigator2* nav2 = nullptr;
  TipsBook* book = nullptr;
};

struct OpeningCase {
  const char* name;
  std::vector<const char*> raised;  // queued in this order
  int page;
  bool text, pageBadge, prevShown, prevBadge, nextShown, nextBadge;
};

std::ostream& operator<<(std::ostream& os, const OpeningCase& c) { return os << c.name; }

class TipsBookOpens : public ::testing::TestWithParam<OpeningCase> {};

TEST_P(TipsBookOpens, AtTheOldestWaitingTip) {
  const OpeningCase& c = GetParam();
  TipsGame g;
  ASSERT_NE(g.book, nullptr);
  for (const char* k : c.raised) g.app->TampilkanNewTips(k);
  g.openBook();
  TipsBook& b = *g.book;
  EXPECT_TRUE(b.visible);
  EXPECT_DOUBLE_EQ(b.x, TipsBook::OPEN_X);
  EXPECT_EQ(b.page(), c.page);
  EXPECT_EQ(b.bar.page_t->text(), std::to_string(c.page) + "/21");
  EXPECT_EQ(b.desc_t->visible, c.text);
  EXPECT_EQ(b.markClip->visible, !c.text);
  if (c.text) {
    EXPECT_EQ(b.desc_t->text(), serbi().Tips[b.jenisTips()].text());
  }
  EXPECT_EQ(b.new_Tips->visible, c.pageBadge);
  EXPECT_EQ(b.bar.prev->visible, c.prevShown);
  EXPECT_EQ(b.new_prev->visible, c.prevBadge);
  EXPECT_EQ(b.bar.next->visible, c.nextShown);
  EXPECT_EQ(b.new_next->visible, c.nextBadge);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TipsBookOpens,
    ::testing::Values(
        OpeningCase{"NoTipRaised", {}, 1, false, false, false, false, true, false},
        // Pages 20, 3 and 7, queued in that order.
        OpeningCase{"QueueTwentyThreeSeven", {"extraUpgrade", "scenery1", "icon_destroy"}, 20, true, true, true, true,
                    true, false},
        OpeningCase{"OnlyALaterTipWaits", {"expandResort"}, 21, true, true, true, false, false, false},
        // The tip of pages 11 and 16 opens at its later page.
        OpeningCase{"TheTipOfTwoPages", {"upgradeBooth"}, 16, true, true, true, false, true, false}),
    [](const ::testing::TestParamInfo<OpeningCase>& info) { return std::string(info.param.name); });

TEST(TipsBook, ReadingTheWaitingTipsClearsThemAndTheToolbarBadge) {
  TipsGame g;
  g.raise({"extraUpgrade", "scenery1", "icon_destroy"});
  EXPECT_TRUE(g.toolbarBadge());
  g.openBook();
  EXPECT_EQ(g.waiting(), 2u);  // page 20 was read on opening
  // Back to page 7: read; its earlier neighbour still waits.
  for (int i = 0; i < 13; ++i) g.pressIn("btn_prev");
  EXPECT_EQ(g.book->page(), 7);
  EXPECT_TRUE(g.book->new_Tips->visible);
  EXPECT_TRUE(g.book->new_prev->visible);
  EXPECT_FALSE(g.book->new_next->visible);
  EXPECT_TRUE(g.toolbarBadge());
  for (int i = 0; i < 4; ++i) g.pressIn("btn_prev");
  EXPECT_EQ(g.book->page(), 3);
  EXPECT_EQ(g.waiting(), 0u);
  EXPECT_FALSE(g.toolbarBadge());
  EXPECT_FALSE(g.book->new_prev->visible);
  // A read tip shows its text without the page badge from then on.
  g.pressIn("btn_next");
  g.pressIn("btn_prev");
  EXPECT_TRUE(g.book->desc_t->visible);
  EXPECT_FALSE(g.book->new_Tips->visible);
  // The first page hides the previous button; the counter stops at 1.
  g.pressIn("btn_prev");
  g.pressIn("btn_prev");
  EXPECT_EQ(g.book->page(), 1);
  EXPECT_FALSE(g.book->bar.prev->visible);
  g.book->prevNextData(true);
  EXPECT_EQ(g.book->bar.page_t->text(), "1/21");
  // The close button returns the toolbar to the arrow and slides the book out.
  g.pressIn("btn_close");
  g.step(15);
  EXPECT_FALSE(g.book->visible);
  EXPECT_EQ(g.nav2->_select, g.nav2->tool("arrowMouse"));
}

TEST(TipsBook, TheTipOfTwoPagesShowsOnBothOnceReadAndTheGameGoesOn) {
  TipsGame g;
  g.raise({"upgradeBooth"});
  g.openBook();
  uint32_t before = g.app->counter;
  g.step(5);
  EXPECT_NE(g.app->counter, before);  // the book does not pause
  const std::string text = serbi().Tips["upgradeBooth"].text();
  for (int i = 0; i < 5; ++i) g.pressIn("btn_prev");
  ASSERT_EQ(g.book->page(), 11);
  EXPECT_TRUE(g.book->desc_t->visible);
  EXPECT_EQ(g.book->desc_t->text(), text);
  EXPECT_FALSE(g.book->new_Tips->visible);
  // The last page hides the next button and the counter stops at 21.
  for (int i = 0; i < 12; ++i) g.pressIn("btn_next");
  EXPECT_EQ(g.book->page(), 21);
  EXPECT_FALSE(g.book->bar.next->visible);
  g.book->prevNextData(false, true);
  EXPECT_EQ(g.book->bar.page_t->text(), "21/21");
}

TEST(TipsBook, ADamagedPageNumberIsKeptInsideTheBook) {
  for (double damaged : {0.0, -4.0, 99.0, 1e12}) {
    SCOPED_TRACE(damaged);
    TipsGame g;
    g.raise({"scenery1"});
    g.app->game.slot("Tips").slot("listing").slot("scenery1").set("_page", damaged);
    g.openBook();
    EXPECT_GE(g.book->page(), 1);
    EXPECT_LE(g.book->page(), 21);
    EXPECT_EQ(g.book->page(), damaged < 1 ? 1 : 21);
  }
}

}  // namespace
}  // namespace pq::hudtest

// The achievements panel and the legend opened from the bottom bar of a
// loaded resort: the panel's locks from the awards, its hover line and the
// clock held while it is open; the legend's five pages, the special guests
// met or not, and its research point given once.
#include <algorithm>
#include <ostream>

#include "hud_fixture.h"
#include "art/achievement_art.h"
#include "pack/catalogue.h"
#include "pack/missions.h"
#include "screens/hud/acv_dialog.h"
#include "screens/hud/legend_dialog.h"

namespace pq::hudtest {
namespace {

class DialogGame : public HudGame {
 public:
  DialogGame() {
    loadDay(3);
    waitForBanner();
    acv = dynamic_cast<AcvDialog*>(screenNamed(*app, "acvD"));
    legend = dynamic_cast<LegendDialog*>(screenNamed(*app, "legendD"));
  }
  void pressIn(ScreenClip* s, const std::string& n) {
    ASSERT_TRUE(s->getChildByName(n)) << n;
    press(s->getChildByName(n));
    step(20);
  }
  bool heard(const std::string& id) const {
    return std::find(sound->sounds.begin(), sound->sounds.end(), id) != sound->sounds.end();
  }
  bool clockRuns() {
    uint32_t before = app->counter;
    step(3);
    return app->counter != before;
  }
  // The achievements awarded, in the state record (the pop-ups aside).
  void award(const std::vector<std::string>& keys) {
    for (const std::string& k : keys) app->game.slot("ACV").set(k, true);
  }
  int locks() const {
    int n = 0;
    for (const std::string& k : art::achievementFrames())
      if (acv->badge(k)->getChildByName("locked")->visible) ++n;
    return n;
  }
  AcvDialog* acv = nullptr;
  LegendDialog* legend = nullptr;
};

// ---- The achievements panel ----------------------------------------------------

struct LockCase {
  const char* name;
  std::vector<std::string> awarded;
  int locked;
};

std::ostream& operator<<(std::ostream& os, const LockCase& c) { return os << c.name; }

class AcvLocks : public ::testing::TestWithParam<LockCase> {};

TEST_P(AcvLocks, FollowTheAwardsWhenThePanelOpens) {
  const LockCase& c = GetParam();
  DialogGame g;
  ASSERT_NE(g.acv, nullptr);
  for (const auto& [key, flag] : g.app->game["ACV"].entries())
    if (key != "completed") g.app->game.slot("ACV").set(key, false);
  g.award(c.awarded);
  g.press(g.nav3->btn_acv);
  g.step(20);
  ASSERT_TRUE(g.acv->visible);
  EXPECT_EQ(g.locks(), c.locked);
  for (const std::string& k : c.awarded) EXPECT_FALSE(g.acv->badge(k)->getChildByName("locked")->visible) << k;
}

std::vector<std::string> allFifteen() { return art::achievementFrames(); }

INSTANTIATE_TEST_SUITE_P(Table, AcvLocks,
                         ::testing::Values(LockCase{"NewGame", {}, 15}, LockCase{"AfterTheCredits", {"acv_credit"}, 14},
                                           LockCase{"AllFifteen", allFifteen(), 0}),
                         [](const ::testing::TestParamInfo<LockCase>& info) { return std::string(info.param.name); });

TEST(AcvPanel, PointingShowsTheTextHoldsTheClockAndAnAwardWaitsForTheNextOpening) {
  DialogGame g;
  g.app->game.slot("ACV").set("acv_credit", false);
  // A key without its medal is skipped.
  g.app->game.slot("ACV").set("acv_unknown", true);
  ASSERT_TRUE(g.clockRuns());
  g.sound->clear();
  g.press(g.nav3->btn_acv);
  g.step(20);
  EXPECT_TRUE(g.heard("click1"));
  EXPECT_TRUE(g.sound->fades.back().out);
  EXPECT_FALSE(g.app->blackD->isVisible());  // the panel brings its own dim
  EXPECT_FALSE(g.clockRuns());
  // Locked or not, a medal shows its title and condition.
  const std::string text = achievementPanelText(serbi().Achievements["acv_credit"]);
  for (const char* part : {"locked", "btn"}) {
    SCOPED_TRACE(part);
    Point p = centerOf(*g.acv->badge("acv_credit"));
    g.stage.queueInput({RawInput::MouseMove, 20, 20, 0, ""});
    g.step();
    if (std::string(part) == "btn") g.acv->badge("acv_credit")->getChildByName("locked")->visible = false;
    g.stage.queueInput({RawInput::MouseMove, p.x, p.y, 0, ""});
    g.step();
    EXPECT_EQ(g.acv->desc_t->text(), text);
  }
  Point close = centerOf(*g.acv->getChildByName("btn_close"));
  g.stage.queueInput({RawInput::MouseMove, close.x, close.y, 0, ""});
  g.step();
  EXPECT_EQ(g.acv->desc_t->text(), "");
  // Awarded while open: shown the next time.
  g.award({"acv_credit"});
  g.acv->badge("acv_credit")->getChildByName("locked")->visible = true;
  g.step();
  EXPECT_TRUE(g.acv->badge("acv_credit")->getChildByName("locked")->visible);
  g.pressIn(g.acv, "btn_close");
  EXPECT_FALSE(g.acv->visible);
  EXPECT_TRUE(g.clockRuns());
  EXPECT_TRUE(g.sound->fades.back().in);
  g.press(g.nav3->btn_acv);
  g.step(20);
  EXPECT_FALSE(g.acv->badge("acv_credit")->getChildByName("locked")->visible);
}

// ---- The legend -------------------------------------------------------------------

TEST(Legend, PagesOneToFiveWithTheSpecialGuestsOnTheLast) {
  DialogGame g;
  ASSERT_NE(g.legend, nullptr);
  g.app->game.slot("specialVisitor").slot("Visitor27").set("pernah", true);
  g.press(g.nav3->btn_legend);
  g.step(20);
  LegendDialog& l = *g.legend;
  ASSERT_TRUE(l.visible);
  EXPECT_FALSE(g.clockRuns());
  struct Page {
    int page;
    bool prev, next, special;
  };
  const Page pages[] = {{1, false, true, false}, {2, true, true, false}, {3, true, true, false},
                        {4, true, true, false},  {5, true, false, true}};
  for (const Page& p : pages) {
    SCOPED_TRACE(p.page);
    EXPECT_EQ(l.page(), p.page);
    EXPECT_EQ(l.legend->currentFrame(), p.page);
    EXPECT_EQ(l.bar.page_t->text(), std::to_string(p.page) + "/5");
    EXPECT_EQ(l.bar.prev->visible, p.prev);
    EXPECT_EQ(l.bar.next->visible, p.next);
    EXPECT_EQ(l.legend_special->visible, p.special);
    if (p.next) g.pressIn(&l, "btn_next");
  }
  // The guest met shows its name and picture; the others their number.
  for (int n = 25; n <= 29; ++n) {
    SCOPED_TRACE(n);
    const std::string entry = "Visitor" + std::to_string(n);
    bool met = n == 27;
    EXPECT_EQ(l.legend_special->nameText(n)->text(),
              met ? "#" + g.app->namaSpecial(entry) : "#Special Guest " + std::to_string(n - 24));
    EXPECT_EQ(l.legend_special->picture(n)->currentLabel(), entry + (met ? "_on" : "_off"));
  }
  // A guest met while the book is open shows after it returns to page 1.
  g.app->game.slot("specialVisitor").slot("Visitor25").set("pernah", true);
  g.pressIn(&l, "btn_prev");
  EXPECT_EQ(l.legend_special->nameText(25)->text(), "#Special Guest 1");
  for (int i = 0; i < 3; ++i) g.pressIn(&l, "btn_prev");
  EXPECT_EQ(l.page(), 1);
  EXPECT_EQ(l.legend_special->nameText(25)->text(), "#" + g.app->namaSpecial("Visitor25"));
  // Closing by the dimmed area; the next opening is on page 1 again.
  g.pressIn(&l, "btn_next");
  l.clickChild("btn_bg");
  g.step(20);
  EXPECT_FALSE(l.visible);
  EXPECT_TRUE(g.clockRuns());
  g.press(g.nav3->btn_legend);
  g.step(20);
  EXPECT_EQ(l.page(), 1);
  EXPECT_FALSE(l.bar.prev->visible);
}

TEST(Legend, TheFirstOpeningInAResortGivesOneResearchPoint) {
  DialogGame g;
  g.app->game.slot("RP_khusus").set("click_legend", 0);
  double khusus = g.app->game["totalRP"]["Khusus"].num();
  uint32_t rp = g.app->RP;
  for (int i = 0; i < 3; ++i) {
    g.press(g.nav3->btn_legend);
    g.step(20);
    ASSERT_TRUE(g.legend->visible);
    g.pressIn(g.legend, "btn_close");
  }
  EXPECT_EQ(g.app->game["RP_khusus"]["click_legend"].num(), 1);
  EXPECT_EQ(g.app->game["totalRP"]["Khusus"].num(), khusus + 1);
  EXPECT_EQ(g.app->RP, rp + 1);
}

}  // namespace
}  // namespace pq::hudtest

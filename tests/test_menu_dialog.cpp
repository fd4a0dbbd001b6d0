// The in-game menu and its exit confirmation, driven with the pointer like
// a player would: opening from the bottom bar pauses and dims, the three
// ways to close it resume at once, the options, the credits and the
// confirmation's no come back to the paused menu, and yes leaves for the
// title menu without saving and without leaving anything behind.
#include <filesystem>

#include "hud_fixture.h"
#include "pack/eventku.h"
#include "screens/hud/menu_dialog.h"

namespace pq::hudtest {
namespace {

struct GuideSpy : titletest::RecordingGuide {
  std::vector<bool> hidden;  // IfSedangGuide's argument: true hides the guide
  void IfSedangGuide(bool on) override { hidden.push_back(on); }
};

class MenuGame : public HudGame {
 public:
  MenuGame() {
    spy = std::make_shared<GuideSpy>();
    app->guide = spy;
  }
  ScreenClip* screen(const std::string& n) { return screenNamed(*app, n); }
  ScreenClip* menu() { return screen("menuD"); }
  ScreenClip* warning() { return screen("warningExitD"); }
  // The bottom bar's menu button, then the pop to its end.
  void openMenu() {
    press(nav3->btn_menu);
    step(10);
  }
  // A real click on a named button of a screen.
  void pressIn(ScreenClip* s, const std::string& n) {
    ASSERT_NE(s, nullptr);
    press(s->getChildByName(n));
  }
  bool clockRuns() {
    uint32_t before = app->counter;
    step(3);
    return app->counter != before;
  }
  std::shared_ptr<GuideSpy> spy;
};

TEST(MenuDialog, OpensFromTheBottomBarPausedAndEachCloserResumesAtOnce) {
  struct Case {
    const char* closer;
  };
  for (Case c : {Case{"btn_resume"}, Case{"btn_close"}, Case{"btn_bg"}}) {
    SCOPED_TRACE(c.closer);
    MenuGame g;
    g.loadDay(3);
    g.waitForBanner();
    ASSERT_TRUE(g.clockRuns());
    ScreenClip* menu = g.menu();
    ASSERT_TRUE(dynamic_cast<MenuDialog*>(menu));
    g.sound->clear();
    g.spy->hidden.clear();

    g.press(g.nav3->btn_menu);
    // It scales in from nothing.
    EXPECT_TRUE(menu->visible);
    EXPECT_LT(menu->scaleX, 0.5);
    EXPECT_TRUE(g.app->autoPaused);
    EXPECT_TRUE(g.app->onPaused);
    EXPECT_TRUE(g.nav3->btn_play->visible);
    EXPECT_TRUE(g.flow->blackD->visible);
    EXPECT_TRUE(menu->listeningClicks());
    EXPECT_EQ(g.sound->sounds, std::vector<std::string>{"click1"});
    EXPECT_EQ(g.spy->hidden, std::vector<bool>{true});
    g.step(10);
    EXPECT_DOUBLE_EQ(menu->scaleX, 1);
    EXPECT_EQ(static_cast<MenuDialog*>(menu)->placeText()->text(), "SUNNY BAY");
    EXPECT_FALSE(g.clockRuns());

    g.sound->clear();
    if (std::string(c.closer) == "btn_bg")
      g.clickAt(60, 240);  // the dimmed screen beside the menu
    else
      g.pressIn(menu, c.closer);
    // Gone at once, no closing animation.
    EXPECT_FALSE(menu->visible);
    EXPECT_FALSE(menu->listeningClicks());
    EXPECT_FALSE(g.flow->blackD->visible);
    EXPECT_FALSE(g.app->autoPaused);
    EXPECT_FALSE(g.app->onPaused);
    EXPECT_TRUE(g.nav3->btn_pause->visible);
    EXPECT_EQ(g.sound->sounds, std::vector<std::string>{"click3"});
    EXPECT_EQ(g.spy->hidden, (std::vector<bool>{true, false}));
    // The menu leaves the music alone.
    EXPECT_TRUE(g.sound->fades.empty());
    EXPECT_TRUE(g.clockRuns());
  }
}

TEST(MenuDialog, SubDialogsComeBackToThePausedMenuAndCancellingKeepsPlaying) {
  struct Case {
    const char* button;
    const char* sound;
    const char* dialog;
    const char* back;  // the sub-dialog's button that returns to the menu
    const char* backSound;
  };
  for (Case c : {Case{"btn_option", "click1", "optionD", "btn_close", "click1"},
                 Case{"btn_credit", "click2", "creditD", "btn_close", "click3"},
                 Case{"btn_exit", "click3", "warningExitD", "btn_no", "click3"}}) {
    SCOPED_TRACE(c.button);
    MenuGame g;
    g.loadDay(3);
    g.waitForBanner();
    const std::string stored = apptest::readBytes(g.app->myCookies.path());
    g.openMenu();
    ScreenClip* menu = g.menu();
    ScreenClip* sub = g.screen(c.dialog);
    ASSERT_NE(sub, nullptr);
    g.sound->clear();
    g.pressIn(menu, c.button);
    EXPECT_FALSE(menu->visible);
    EXPECT_TRUE(menu->listeningClicks());  // kept for the way back
    EXPECT_TRUE(sub->visible);
    // The credits earn their achievement: its pop-up waits under them (and
    // under the menu they go back to) for its chime.
    EXPECT_EQ(g.sound->sounds, std::vector<std::string>{c.sound});
    g.step(20);
    EXPECT_TRUE(g.app->autoPaused);
    EXPECT_TRUE(g.flow->blackD->visible);

    g.sound->clear();
    g.pressIn(sub, c.back);
    EXPECT_TRUE(menu->visible);
    EXPECT_EQ(g.sound->sounds, std::vector<std::string>{c.backSound}) << "the pop-up waits under the menu too";
    if (std::string(c.back) == "btn_no") {
      // The confirmation shrinks away and takes no second answer meanwhile.
      g.step();
      EXPECT_TRUE(sub->visible);
      g.pressIn(sub, "btn_yes");
      ASSERT_TRUE(g.app->MapSprite);
    }
    g.step(12);
    EXPECT_FALSE(sub->visible);
    EXPECT_TRUE(g.app->autoPaused);
    EXPECT_TRUE(g.flow->blackD->visible);
    EXPECT_FALSE(g.clockRuns());

    // Resume: play goes on where it was, nothing was saved.
    g.pressIn(menu, "btn_resume");
    EXPECT_FALSE(g.app->autoPaused);
    EXPECT_TRUE(g.clockRuns());
    EXPECT_TRUE(g.app->MapSprite);
    EXPECT_EQ(apptest::readBytes(g.app->myCookies.path()), stored);
  }
}

TEST(MenuDialog, YesLeavesForTheTitleWithoutSavingAndLeavesNothingBehind) {
  MenuGame g;
  titletest::storeSavedGame(g.folder.path(), "ROUND ROBIN", 2);
  const std::string stored = apptest::readBytes(g.app->myCookies.path());
  g.toTitle();
  const int children = g.app->numChildren();
  const size_t tweensAtTitle = tweens().active();
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE(round);
    const bool load = round < 2;
    if (load) {
      g.loadStoredGame();
    } else {
      g.startNewGame("ROUND " + std::string(1, static_cast<char>('A' + round)));
    }
    g.waitForPlay();
    g.skipReport();  // a loaded resort's report of its saved day
    ASSERT_TRUE(g.app->MapSprite);
    std::weak_ptr<GameMap> map = g.app->MapSprite;
    g.waitForBanner();
    g.app->money += 5000;  // play since the last save
    g.openMenu();
    ASSERT_TRUE(g.menu()->visible);
    g.pressIn(g.menu(), "btn_exit");
    g.step(10);
    g.sound->clear();
    g.pressIn(g.warning(), "btn_yes");
    EXPECT_EQ(g.sound->sounds.front(), "click1");
    g.waitForMenuRest();

    EXPECT_TRUE(map.expired());
    EXPECT_TRUE(g.menu()->released());
    EXPECT_TRUE(g.warning()->released());
    EXPECT_FALSE(g.menu()->visible);
    EXPECT_FALSE(g.warning()->visible);
    EXPECT_FALSE(g.flow->blackD->visible);
    EXPECT_FALSE(g.app->autoPaused);
    titletest::expectBackAtTitleWithNothingLeft(g, children, tweensAtTitle);
    // Nothing was written on leaving: the stored resort is as it was, and a
    // new game's wiped store stays empty.
    if (load)
      EXPECT_EQ(apptest::readBytes(g.app->myCookies.path()), stored);
    else
      EXPECT_FALSE(std::filesystem::exists(g.app->myCookies.path()));
  }
}

}  // namespace
}  // namespace pq::hudtest

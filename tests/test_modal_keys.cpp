// The pause under a modal dialog: the dialog takes the keyboard (no tool
// changes, no pause lifts), the day's end runs once however the pause goes,
// and a click on the map that opens no panel pauses nothing.
#include <ostream>

#include "app_harness.h"
#include "map_input_fixture.h"

namespace pq {
namespace {

// The toolbar's shortcut as the real one handles it: the arrow and drag
// tools lift the auto-pause when no panel is open.
struct LiftingToolbar : inputtest::Toolbar {
  void selectNavigatorShortcut(const std::string& name) override {
    inputtest::Toolbar::selectNavigatorShortcut(name);
    app->RemoveAutoPaused();
  }
};

struct ModalCase {
  const char* name;
  // Opens the dialog on the game object (auto-paused as it opens).
  void (*open)(Application& a, std::vector<DisplayPtr>& keep);
};

std::ostream& operator<<(std::ostream& os, const ModalCase& c) { return os << c.name; }

void openPanel(Application& a, PanelApi& p) {
  p.setVisible(true);
  a.CallAutoPaused();
}

// A dialog that lies on the game object under its instance name.
void openNamed(Application& a, std::vector<DisplayPtr>& keep, const char* n) {
  auto d = std::make_shared<Sprite>();
  d->name = n;
  a.addChild(d);
  keep.push_back(d);
  a.CallAutoPaused();
}

const ModalCase kModals[] = {
    {"Report", [](Application& a, std::vector<DisplayPtr>&) { openPanel(a, *a.statD); }},
    {"MoneyNotice", [](Application& a, std::vector<DisplayPtr>&) { openPanel(a, *a.moneyD); }},
    {"Shop", [](Application& a, std::vector<DisplayPtr>&) { openPanel(a, *a.dialog_extra); }},
    {"ExpansionDialog", [](Application& a, std::vector<DisplayPtr>&) { openPanel(a, *a.expandD); }},
    {"StarNotice", [](Application& a, std::vector<DisplayPtr>&) { openPanel(a, *a.uplevelD); }},
    {"DestroyConfirmation", [](Application& a, std::vector<DisplayPtr>&) { openPanel(a, *a.warningDestroy); }},
    {"InGameMenu", [](Application& a, std::vector<DisplayPtr>& k) { openNamed(a, k, "menuD"); }},
    {"ExitConfirmation", [](Application& a, std::vector<DisplayPtr>& k) { openNamed(a, k, "warningExitD"); }},
    {"Options", [](Application& a, std::vector<DisplayPtr>& k) { openNamed(a, k, "optionD"); }},
};

class ModalKeys : public ::testing::TestWithParam<ModalCase> {
 protected:
  void SetUp() override {
    t.start(0);
    auto bar = std::make_shared<LiftingToolbar>();
    bar->app = &t.app();
    t.toolbar = bar;
    t.app().navigator2 = bar;
    t.app().adaPathBaru = false;
  }
  inputtest::InputGame t;
  std::vector<DisplayPtr> keep;
};

TEST_P(ModalKeys, NoShortcutChangesAToolOrLiftsThePause) {
  Application& a = t.app();
  GetParam().open(a, keep);
  ASSERT_TRUE(a.modalDialogOpen());
  const uint32_t counter = a.counter;
  // H, V, Q, Esc, M and the arrows.
  for (int key : {72, 86, 81, 27, 77, int(KEY_LEFT), int(KEY_UP)}) {
    t.keyDown(key);
    t.keyUp(key);
  }
  t.step(10);
  EXPECT_TRUE(t.toolbar->calls.empty()) << t.toolbar->calls.front();
  EXPECT_EQ(t.topBar->hideClicks, 0);
  EXPECT_TRUE(a.autoPaused);
  EXPECT_TRUE(a.onPaused);
  EXPECT_EQ(a.counter, counter);
  EXPECT_FALSE(a.isLeft || a.isUp);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, ModalKeys, ::testing::ValuesIn(kModals),
                         [](const ::testing::TestParamInfo<ModalCase>& i) { return std::string(i.param.name); });

TEST(ModalKeysGame, WithNoDialogOpenTheShortcutsStillWork) {
  inputtest::InputGame t;
  t.start(0);
  Application& a = t.app();
  EXPECT_FALSE(a.modalDialogOpen());
  t.keyDown(72);
  t.keyDown(86);
  t.keyDown(81);
  EXPECT_EQ(t.toolbar->calls, (std::vector<std::string>{"dragMouse", "arrowMouse"}));
  EXPECT_EQ(t.topBar->hideClicks, 1);
}

// A building whose panel does not open (none built for its kind yet): the
// click opens no pause, and the game runs on.
TEST(ModalKeysGame, AClickThatOpensNoPanelOpensNoPause) {
  inputtest::InputGame t;
  MapContainer& m = t.start(0);
  (void)m;
  Application& a = t.app();
  t.booth("Cottage", 22, 14);
  a.adaPathBaru = false;
  auto none = std::make_shared<DetailPanelApi>();
  a.DB_object0 = a.DB_object1 = none;
  a.SettingPauseD(false);
  t.click({22, 14});
  EXPECT_FALSE(none->isVisible());
  EXPECT_FALSE(a.autoPaused);
  EXPECT_FALSE(a.onPaused);
  const uint32_t counter = a.counter;
  t.step(5);
  EXPECT_GT(a.counter, counter);
}

// The report of a day's end held open while the pause is lifted under it
// (by a key, a panel or the player's play button): the clock stays, the
// day's wages are charged once and the day rolls over once, at the close.
TEST(ModalKeysGame, TheDaysEndRunsOnceWhateverHappensToThePause) {
  apptest::TempFolder dir;
  apptest::Harness h(dir.path());
  Application& a = *h.app;
  h.startNewGame();
  a.game.slot("MISC").set("StaffSalary", 700);
  h.runUntilReport();
  ASSERT_TRUE(a.onEndDay);
  const int32_t afterWages = a.money;
  const uint32_t counter = a.counter;
  a.RemoveAutoPaused();
  a.SettingPauseD(false);
  for (int i = 0; i < 400; ++i) a.runFrame();
  EXPECT_EQ(a.money, afterWages);
  EXPECT_EQ(a.counter, counter);
  EXPECT_EQ(a.day, 1u);
  EXPECT_EQ(h.nav3->reports.size(), 1u);
  h.closeReport();
  EXPECT_EQ(a.day, 2u);
  EXPECT_EQ(a.money, afterWages);
  EXPECT_EQ(h.nav3->reports.size(), 1u);
}

}  // namespace
}  // namespace pq

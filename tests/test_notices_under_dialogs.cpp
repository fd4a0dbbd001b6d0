// Banners and notices that come while a dialog is open (an unlock, a
// janitor going to sleep, a new mission, the star notice, the quick-destroy
// notice, the autosave toast, an achievement pop-up) leave the dialog's
// buttons as they were: they are drawn beneath it and show fully once it
// closes.
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "pack/instance/notif.h"
#include "pack/map/map_container.h"
#include "platform/bitmap.h"
#include "platform/render_cache.h"
#include "screens/hud/ui_kit.h"
#include "test_shop_fixture.h"

namespace pq::shoptest {
namespace {

struct DialogCase {
  const char* name;
  std::function<void(ShopGame&)> open;
  const char* screen;  // its instance name
};

std::ostream& operator<<(std::ostream& os, const DialogCase& c) { return os << c.name; }

const DialogCase kDialogs[] = {
    {"Report", [](ShopGame& g) { g.press(g.nav3->btn_stat); }, "statD"},
    {"Shop", [](ShopGame& g) { g.chooseTool("extra"); }, "dialog_extra"},
    {"Expansion", [](ShopGame& g) { g.app->expandD->opened(); }, "expandD"},
    {"MoneyNotice", [](ShopGame& g) { g.app->moneyD->showing(-1200, true, false); }, "moneyD"},
};

std::shared_ptr<BitmapData> frame(Stage& stage) {
  auto b = std::make_shared<BitmapData>(STAGE_W, STAGE_H, 0, 1);
  gfx::renderStage(stage, *b);
  return b;
}

// The visible buttons inside a screen, with their names.
void buttonsOf(DisplayObject& o, std::vector<DisplayObject*>& out) {
  for (const auto& c : o.children()) {
    if (!c->visible) continue;
    if (dynamic_cast<Button*>(c.get()))
      out.push_back(c.get());
    else
      buttonsOf(*c, out);
  }
}

// The stage pixels that differ between two frames, of all or of those a
// button covers fully (its see-through corners and edges show what is under).
int changed(const BitmapData& a, const BitmapData& b, const DisplayObject* button = nullptr) {
  BitmapData solid(STAGE_W, STAGE_H, 0, 1);
  if (button) solid.drawObject(*button, button->globalMatrix());
  int n = 0;
  for (int y = 0; y < STAGE_H; ++y)
    for (int x = 0; x < STAGE_W; ++x) {
      if (button && (solid.getPixel32(x + 0.5, y + 0.5) >> 24) != 0xFF) continue;
      n += a.getPixel32(x + 0.5, y + 0.5) != b.getPixel32(x + 0.5, y + 0.5);
    }
  return n;
}

class NoticesUnderADialog : public ::testing::TestWithParam<DialogCase> {};

TEST_P(NoticesUnderADialog, LeaveItsButtonsAsTheyWere) {
  const DialogCase& c = GetParam();
  ShopGame g;
  g.play(2, 10000);
  c.open(g);
  g.step(30);
  ScreenClip* dialog = screenNamed(*g.app, c.screen);
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(dialog->visible);
  const auto before = frame(g.stage);

  g.app->createNotif(7);
  g.app->createNotif(2, false, Value(), "Room", "Lodge");
  g.app->createNotif(4);
  g.app->createNotif(8);
  g.app->uplevelD->showing(3, g.app.get(), 0, 0);
  g.app->quickdestroyNotif->showing();
  g.app->autoSavedClip->isi("DAY 3 AUTOSAVED");
  g.app->progression->createAchievement("acv_credit");
  g.step(30);
  ASSERT_TRUE(dialog->visible);
  const auto after = frame(g.stage);
  ASSERT_GT(changed(*before, *after), 0) << "the notices should be on the screen";

  std::vector<DisplayObject*> buttons;
  buttonsOf(*dialog, buttons);
  ASSERT_FALSE(buttons.empty());
  for (DisplayObject* b : buttons) {
    if (b->name == "btn_bg") continue;  // the dimmed screen around the dialog
    EXPECT_EQ(changed(*before, *after, b), 0) << b->name << " was covered";
  }
}

INSTANTIATE_TEST_SUITE_P(Dialogs, NoticesUnderADialog, ::testing::ValuesIn(kDialogs),
                         [](const ::testing::TestParamInfo<DialogCase>& i) { return std::string(i.param.name); });

// A star reached under the report: its notice waits beneath, and once the
// report closes it is there to be closed.
TEST(NoticesUnderADialog, TheStarNoticeShowsOnceTheReportCloses) {
  ShopGame g;
  g.play(2, 10000);
  g.press(g.nav3->btn_stat);
  g.step(30);
  ScreenClip* report = screenNamed(*g.app, "statD");
  ASSERT_TRUE(report->visible);
  g.app->uplevelD->showing(3, g.app.get(), 0, 0);
  auto* notice = dynamic_cast<ScreenClip*>(g.app->uplevelD.get());
  ASSERT_NE(notice, nullptr);
  g.step(30);
  EXPECT_LT(g.app->getChildIndex(notice), g.app->getChildIndex(report));
  g.press(report->getChildByName("btn_close"));
  g.step(30);
  ASSERT_FALSE(report->visible);
  ASSERT_TRUE(notice->visible);
  DisplayObject* ok = hudtest::findNamed(notice, "btn_ok");
  ASSERT_NE(ok, nullptr);
  const Point p = hudtest::centerOf(*ok);
  EXPECT_TRUE(notice->contains(g.stage.hitObject(p.x, p.y)));
}

// Panels and lists are no dialogs: the star notice comes over them whole,
// its OK at hand, and still under a dialog opened after it.
TEST(NoticesUnderADialog, TheStarNoticeComesOverAnOpenPanel) {
  ShopGame g;
  g.play(2, 10000);
  Application& a = *g.app;
  a.focusing = mapOf(a)->lobby.get();
  a.clickDB_object();
  auto* panel = dynamic_cast<DisplayObject*>(a.DB_object1.get());
  ASSERT_TRUE(panel && panel->visible);
  a.uplevelD->showing(3, &a, 0, 0);
  auto* notice = dynamic_cast<ScreenClip*>(a.uplevelD.get());
  g.step(30);
  EXPECT_GT(a.getChildIndex(notice), a.getChildIndex(panel)) << "the notice is under the panel";
  DisplayObject* ok = hudtest::findNamed(notice, "btn_ok");
  ASSERT_NE(ok, nullptr);
  const Point p = hudtest::centerOf(*ok);
  EXPECT_TRUE(notice->contains(g.stage.hitObject(p.x, p.y)));
  g.press(g.nav3->btn_stat);
  g.step(30);
  ScreenClip* report = screenNamed(a, "statD");
  ASSERT_TRUE(report->visible);
  EXPECT_LT(a.getChildIndex(notice), a.getChildIndex(report));
}

}  // namespace
}  // namespace pq::shoptest

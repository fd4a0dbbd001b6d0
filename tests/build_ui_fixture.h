// The build toolbar, its menus, the property card, the quick-destroy notice
// and the banner queue on a headless game with the real map, with the
// tooltip and the toolbar's other dialogs recorded.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "map_fixture.h"
#include "pack/instance/notif.h"
#include "pack/instance/temporary_object.h"
#include "platform/tween.h"
#include "screens/hud/build_menus.h"
#include "screens/hud/navigator2.h"
#include "screens/hud/property_card.h"

namespace pq::builduitest {

struct RecTooltip : TooltipApi {
  std::string text;  // "" while hidden
  void isi(const std::string& t, bool) override {
    text = t;
    setVisible(true);
  }
  void hiding() override {
    text.clear();
    setVisible(false);
  }
};

// The tips book, the shop or the expansion dialog, as the toolbar sees it.
struct RecDialog : ToolDialogApi {
  int inits = 0, opens = 0, closings = 0, autoClosings = 0;
  std::vector<std::string> unlocked;
  void init(Application&, bool) override { ++inits; }
  void opened() override {
    ++opens;
    setVisible(true);
  }
  void closing() override {
    ++closings;
    setVisible(false);
  }
  void closingAuto() override {
    ++autoClosings;
    setVisible(false);
  }
  void acceptNewUnlocked(const std::string& kind) override { unlocked.push_back(kind); }
};

struct RecTips : DialogTipsApi {
  int opens = 0, closings = 0;
  void opened() override {
    ++opens;
    setVisible(true);
  }
  void closing() override {
    ++closings;
    setVisible(false);
  }
};

class BuildUi {
 public:
  explicit BuildUi(int32_t money = 10000) : g(folder.path()) {
    tweens().killAll();
    g.start(0);
    Application& a = app();
    a.setMoney(money);
    tip = std::make_shared<RecTooltip>();
    tips = std::make_shared<RecTips>();
    shop = std::make_shared<RecDialog>();
    expand = std::make_shared<RecDialog>();
    a.balonD = tip;
    a.dialog_tips = tips;
    a.dialog_extra = shop;
    a.expandD = expand;
    installBuildUi(a);
    nav = static_cast<Navigator2*>(a.navigator2.get());
    banners = static_cast<BannerQueue*>(a.notifications.get());
    nav->init(a);
    g.sounds->ids.clear();
  }
  ~BuildUi() {
    app().CancelOrDoneTempObject();
    nav->removingAll();
    tweens().killAll();
  }

  Application& app() { return g.app(); }
  MapContainer& map() { return g.map(); }
  std::vector<std::string>& sounds() { return g.sounds->ids; }

  Clip* tool(const std::string& s) { return nav->tool(s); }
  std::string selected() { return nav->shortName(nav->_select); }
  // The tools showing frame 2.
  std::vector<std::string> down() {
    std::vector<std::string> out;
    for (const std::string& s : Navigator2::toolNames())
      if (tool(s)->currentFrame() == 2) out.push_back(s);
    return out;
  }
  void click(const std::string& s) { nav->clickChild("btn_" + s); }
  void hover(const std::string& s) { nav->overNavigator2("btn_" + s); }
  // A click on an entry of an open menu, as the toolbar's handler gets it.
  void clickEntry(BuildMenu& menu, const std::string& entry) {
    DisplayObject* target = menu.getChildByName(entry);
    ASSERT_NE(target, nullptr) << entry;
    MouseEvent e{MouseEventType::Click, 0, 0, target, &menu};
    nav->clickOnNavigator2Dialog(e);
  }
  std::string hoverEntry(BuildMenu& menu, const std::string& entry) {
    DisplayObject* target = menu.getChildByName(entry);
    EXPECT_NE(target, nullptr) << entry;
    if (!target) return "";
    MouseEvent e{MouseEventType::Move, 0, 0, target, &menu};
    nav->overOnNavigator2Dialog(e);
    return tip->text;
  }
  // Tweens run as the stage runs them.
  void frames(int n) {
    for (int i = 0; i < n; ++i) tweens().step();
  }
  bool gridShown() { return map().gridCanvas && map().gridCanvas->visible; }
  bool placing() { return app().tempObject->ada; }
  // The texts of the banner records raised so far.
  std::vector<std::string> bannerTexts() {
    std::vector<std::string> out;
    for (const Value& r : app().game["notif"].items()) out.push_back(r["strings"].text());
    return out;
  }

  apptest::TempFolder folder;
  maptest::MapGame g;
  std::shared_ptr<RecTooltip> tip;
  std::shared_ptr<RecTips> tips;
  std::shared_ptr<RecDialog> shop, expand;
  Navigator2* nav = nullptr;
  BannerQueue* banners = nullptr;
};

}  // namespace pq::builduitest

// The build side of the game screen drawn with the game's own art over a
// new resort, saved as PNG pictures beside the test program: the toolbar,
// each open build menu, the banners, the property card and the
// quick-destroy notice.
#include "build_ui_fixture.h"
#include "test_files.h"
#include "pack/map/map_art_kinds.h"
#include "platform/runtime.h"
#include "platform/stage.h"
#include "screens/hud/ui_kit.h"

namespace pq::builduitest {
namespace {

using testfiles::besideTheProgram;

// Plays one continuous session on a started map and saves a picture at each stage. The checks look
// only at what shot() returns, so they compare no pixels. The fixture puts the game, a tooltip and
// the build interface on a stage of its own. After that, run() moves time forward and shot()
// renders whatever the stage holds at that moment. Each step of the test builds on the state left
// by the one before, so moving a step changes the later pictures.
class Screens {
 public:
  Screens() : g(folder.path()) {
    tweens().killAll();
    useMapArt();
    Application::cacheBuilder = buildMapFrameCaches;
    g.h = std::make_unique<apptest::Harness>(folder.path());
    g.h->app->sound = g.sounds;
    useMapContainer(*g.h->app);
    g.start(0);
    Application& a = g.app();
    stage.addChild(g.h->app);
    a.MapSprite->x = 60;
    a.MapSprite->y = 700;
    tooltip = std::make_shared<Tooltip>();
    a.balonD = tooltip;
    addScreen(a, tooltip, layer::TOOLTIP);
    tooltip->init(a);
    installBuildUi(a);
    nav = static_cast<Navigator2*>(a.navigator2.get());
    nav->init(a);
    nav->opening();
    run(20);
  }
  // An unfinished placement is ended while the toolbar and map still exist. The tweens are shared
  // by the whole program, so they are killed here, or they would go on into the next test.
  ~Screens() {
    g.app().CancelOrDoneTempObject();
    nav->removingAll();
    tweens().killAll();
    stage.removeChildren();
  }
  // Notices are advanced by hand, once after each stage step, so banners and tweens move on
  // together.
  void run(int frames) {
    for (int i = 0; i < frames; ++i) {
      stage.step();
      g.app().notificationFunction();
    }
  }
  bool shot(const std::string& name) { return renderStageToPng(stage, besideTheProgram(name), 2); }

  // Declared before the game because members are built in this order and g takes its path; it is
  // also destroyed after g.
  apptest::TempFolder folder;
  maptest::MapGame g;
  Stage stage;
  std::shared_ptr<Tooltip> tooltip;
  Navigator2* nav = nullptr;
};

TEST(BuildUiScreens, ToolbarMenusBannersAndCard) {
  Screens s;
  Application& a = s.g.app();
  a.game.slot("UNLOCKED_new").set("Room", true);
  s.nav->checkNewOpen();
  s.nav->tampilkanNewIcon("Facility", "Hotdog");
  a.game.slot("UNLOCKED").set("Hotdog", true);
  a.game.slot("UNLOCKED").set("Lodge", true);
  a.game.slot("UNLOCKED").set("PLANT_4", true);
  a.game.slot("EXTRA").set("wallpaper", true);
  s.nav->settingPrice("Scenery");
  s.nav->updateData("Room", 3, "Cottage");
  s.nav->updateData("Facility", 1, "Sauna");
  s.tooltip->x = 40;
  s.tooltip->y = 172;
  s.nav->overNavigator2("btn_room");
  s.run(2);
  EXPECT_TRUE(s.shot("build_toolbar.png"));

  // Each menu is opened straight from the previous one, and the 20 frames give the change time to
  // play out before the picture.
  for (const char* tool : {"room", "facility", "scenery", "tile"}) {
    s.nav->selectNavigator(s.nav->tool(tool));
    s.run(20);
    EXPECT_TRUE(s.shot(std::string("build_menu_") + tool + ".png"));
  }
  s.nav->_selectOnDefault();

  // No frame runs between these calls, so all the notices are already waiting when the 30 frames
  // begin.
  a.createNotif(1);
  a.createNotif(2, false, Value(), "Facility", "Hotdog");
  a.createNotif(2, false, Value(), "Scenery", "PLANT_4");
  a.createNotif(4);
  a.createNotif(5, false, Value(), "Odessa Plink", "special27");
  a.createNotif(100);
  a.createNotif(101);
  a.createNotif(102, false, Value(), "3000");
  s.run(30);
  EXPECT_TRUE(s.shot("build_banners.png"));

  s.nav->selectNavigator(s.nav->tool("tile"));
  s.run(20);
  DisplayObject* entry = s.nav->dialog_tile->getChildByName("btn_TILE_6");
  ASSERT_NE(entry, nullptr);
  // The click goes directly to the handler with the entry and its dialog filled in, so the
  // position can stay at 0, 0.
  MouseEvent e{MouseEventType::Click, 0, 0, entry, s.nav->dialog_tile.get()};
  s.nav->clickOnNavigator2Dialog(e);
  s.run(20);
  EXPECT_TRUE(s.shot("build_card_tile.png"));
  a.CancelOrDoneTempObject();
  s.nav->selectNavigator(s.nav->tool("room"));
  s.run(20);
  DisplayObject* lodge = s.nav->dialog_room->getChildByName("btn_Lodge");
  MouseEvent e2{MouseEventType::Click, 0, 0, lodge, s.nav->dialog_room.get()};
  s.nav->clickOnNavigator2Dialog(e2);
  s.run(20);
  EXPECT_TRUE(s.shot("build_card_lodge.png"));
  a.CancelOrDoneTempObject();
  s.run(20);

  s.nav->selectNavigator(s.nav->tool("destroy"));
  s.run(5);
  EXPECT_TRUE(s.shot("build_quick_destroy.png"));
}

}  // namespace
}  // namespace pq::builduitest

// The game's entry point: makes the game object with its art, map, sound,
// input and screens, and puts it on the stage; its timeline then shows the
// title menu.
#include "app/start.h"

#include <memory>

#include "app/app_sound.h"
#include "app/application.h"
#include "app/map_input.h"
#include "app/progression.h"
#include "pack/instance/booths/booth.h"
#include "pack/instance/visitor.h"
#include "pack/instance/visitor_arrivals.h"
#include "pack/map/map_art_kinds.h"
#include "pack/map/map_container.h"
#include "platform/contextmenu.h"
#include "platform/runtime.h"
#include "platform/web.h"
#include "platform/stage.h"
#include "screens/hud/expand_dialog.h"
#include "screens/hud/hud_bars.h"
#include "screens/hud/menu_dialog.h"
#include "screens/hud/navigator2.h"
#include "screens/hud/shop_dialog.h"
#include "screens/hud/title_flow.h"
#include "screens/hud/title_screens.h"
#include "screens/hud/uplevel_notice.h"
#include "screens/panels/lists.h"
#include "screens/panels/money_notice.h"
#include "screens/panels/stat_dialog.h"
#include "screens/panels/warning_destroy.h"

namespace pq {

std::shared_ptr<Application> makeGame(const RunOptions& opts) {
  // The frame caches are drawn from the map's art when the game object is made.
  useMapArt();
  Application::cacheBuilder = buildMapFrameCaches;
  auto app = std::make_shared<Application>();
  useMapContainer(*app);
  registerBoothKinds();
  registerVisitorKinds();
  installArrivals(*app);
  installProgression(*app);
  useMapInput(*app);
  installSound(*app);
  auto flow = std::make_shared<GameFlow>(*app, opts.developer);
  app->flow = flow;
  flow->install();
  // The game-screen panels, each at its layer (addScreen of screens/hud/ui_kit.h);
  // the game-screen set-up initialises them by name and leaving releases them.
  installHudBars(*app);
  installBuildUi(*app);
  installMenuDialogs(*app);
  installShopDialog(*app);
  installExpandDialog(*app);
  installWarningDestroy(*app);
  installStatDialog(*app);
  installManagementLists(*app);
  installMoneyNotice(*app);
  installUplevelNotice(*app);
  return app;
}

void startGame(Stage& stage, const RunOptions& opts) {
  // The right-click menu carries one entry: the studio's site.
  ContextMenu::get().clearItems();
  ContextMenu::get().addItem("Quillmark", [] { openUrl(links::studioSite()); });
  auto app = makeGame(opts);
  stage.addChild(app);
  if (opts.developer) installGuestSpawner(stage, *app);
}

}  // namespace pq

// The game's entry point: the outer timeline with its start-up work,
// preloader and splashes, and the game object with its art, map, sound,
// input and screens; the game object's timeline then shows the title menu.
#include "app/start.h"

#include <memory>

#include "app/app_sound.h"
#include "app/app_tutorial.h"
#include "app/application.h"
#include "app/map_input.h"
#include "app/progression.h"
#include "art/sounds.h"
#include "art/startup_art.h"
#include "pack/instance/booths/booth.h"
#include "pack/instance/visitor.h"
#include "pack/instance/visitor_arrivals.h"
#include "pack/map/map_art_kinds.h"
#include "pack/map/map_container.h"
#include "platform/contextmenu.h"
#include "platform/quality.h"
#include "platform/runtime.h"
#include "platform/web.h"
#include "platform/stage.h"
#include "platform/tween.h"
#include "screens/guide/opening.h"
#include "screens/guide/startup_screens.h"
#include "screens/hud/expand_dialog.h"
#include "screens/hud/hud_bars.h"
#include "screens/hud/hud_dialogs.h"
#include "screens/hud/menu_dialog.h"
#include "screens/hud/navigator2.h"
#include "screens/hud/shop_dialog.h"
#include "screens/hud/title_flow.h"
#include "screens/hud/title_screens.h"
#include "screens/hud/uplevel_notice.h"
#include "screens/panels/detail_frame.h"
#include "screens/panels/lists.h"
#include "screens/panels/money_notice.h"
#include "screens/panels/stat_dialog.h"
#include "screens/panels/warning_destroy.h"

namespace pq {

std::vector<std::function<void()>> gameSteps(const RunOptions& opts, std::shared_ptr<Application>& app) {
  std::vector<std::function<void()>> steps;
  steps.push_back([&app] {
    useMapArt();
    Application::cacheBuilder = nullptr;  // started once the game object is made
    app = std::make_shared<Application>();
    useMapContainer(*app);
    registerBoothKinds();
    registerVisitorKinds();
    installArrivals(*app);
    installProgression(*app);
    useMapInput(*app);
    installSound(*app);
    GameSound::renderQuality = [](const std::string& q) { setRenderQuality(q); };
    installRescale(*app);
  });
  steps.push_back([opts, &app] {
    auto flow = std::make_shared<GameFlow>(*app, opts.developer);
    app->flow = flow;
    flow->install();
    // A new game's opening (scripted players ask for it with `tutorial play`).
    if (opts.tutorial) {
      flow->playOpening = playOpeningOf;
      app->guide = std::make_shared<GuideTutorial>(*app);
    }
  });
  // The game-screen panels, each at its layer (addScreen of screens/hud/ui_kit.h);
  // the game-screen set-up initialises them by name and leaving releases them.
  steps.push_back([&app] {
    installHudBars(*app);
    installBuildUi(*app);
    installMenuDialogs(*app);
    installShopDialog(*app);
    installExpandDialog(*app);
  });
  steps.push_back([opts, &app] {
    installDetailPanels(*app);
    installWarningDestroy(*app);
    installStatDialog(*app);
    installManagementLists(*app);
    installMoneyNotice(*app);
    installUplevelNotice(*app);
    installHudDialogs(*app, opts.developer);
    // The frame caches are drawn from the map's art on the workers from now
    // on (the workers would only slow the making of the game object), and
    // again when the render quality changes.
    Application::cacheBuilder = buildMapFrameCaches;
    buildMapFrameCaches(*app);
  });
  return steps;
}

std::shared_ptr<Application> makeGame(const RunOptions& opts) {
  std::shared_ptr<Application> app;
  for (auto& step : gameSteps(opts, app)) step();
  return app;
}

// ---- The outer timeline ------------------------------------------------------------

namespace {

const ClipKind& mainKind() {
  static const ClipKind k = ClipKind("Main", 13)
                                .label(4, "splash_sponsor")
                                .label(5, "splash_qm")
                                .label(6, "pre_app")
                                .loops(false);
  return k;
}

}  // namespace

MainTimeline::MainTimeline(RunOptions opts, Stage& stage) : Clip(mainKind()), opts_(std::move(opts)), stage_(stage) {
  name = "Main";
  auto black = std::make_shared<Shape>([](Painter& p) {
    p.rect(0, 0, STAGE_W, STAGE_H);
    p.fill(0x000000);
  });
  backdrop_ = addChild(black);
  preloader = std::make_shared<Preloader>();
  addChild(preloader);
  splash_sponsor = std::make_shared<Splash>("splash_sponsor", art::SponsorSplashClip(), "dragonIcon", "sponsor_site");
  addChild(splash_sponsor);
  splash_qm = std::make_shared<Splash>("splash_qm", art::StudioSplashClip(), "anim", "studio_site");
  addChild(splash_qm);

  // The start-up work the preloader counts: the sounds and the game object,
  // which ends by starting its frame caches on the workers. The splashes and
  // the title need none of them, so they go on drawing meanwhile; the map
  // takes them in when it is built.
  work_ = art::gameSoundSteps();
  for (auto& step : gameSteps(opts_, game)) work_.push_back(step);

  addFrameScript(1, [this](Clip& c) {
    c.stop();
    // No tracking is sent from a local program unless a tracking host is
    // set, and then without the program's path.
    postForm(setting("tracking_host"), "/track.php", {{"id", "palmquay"}, {"ui", "desktop"}});
    ContextMenu::get().clearItems();
    ContextMenu::get().addItem("Quillmark", [this] { gotoDeveloperWebsite(); });
  });
  addFrameScript(3, [this](Clip& c) {
    c.stop();
    tweens().to(preloader.get(), 0.5, {{"alpha", 0}}, TweenOptions{ease::linear, 0, false, false, {}, [this] {
                                                       gotoAndStop("splash_sponsor");
                                                     }});
  });
  addFrameScript(4, [this](Clip& c) {
    c.stop();
    preloader->visible = false;
    initSplashSponsor();
  });
  addFrameScript(5, [this](Clip& c) {
    c.stop();
    splash_sponsor->visible = false;
    initSplashQM();
  });
  addFrameScript(6, [this](Clip&) { splash_qm->visible = false; });
  addFrameScript(13, [this](Clip& c) {
    c.stop();
    handOver_ = true;
  });
  stage_.startingUp = true;
  // The work and the hand-over run after the frame's timelines, so the game
  // object's first frame is the next one.
  stage_.addFrameHandler(this, [this] {
    if (handOver_)
      handOver();
    else if (currentFrame() == 1)
      startupStep();
  });
}

MainTimeline::~MainTimeline() {
  // Torn down with the stage itself: its handlers go with it.
  if (Stage::isLive(&stage_)) stage_.removeFrameHandler(this);
}

void MainTimeline::startupStep() {
  if (done_ < work_.size()) {
    work_[done_]();
    ++done_;
  }
  preloader->progress(static_cast<double>(done_), static_cast<double>(work_.size()));
  if (done_ >= work_.size()) onPreloaderComplete();
}

void MainTimeline::onPreloaderComplete() { gotoAndStop(3); }

void MainTimeline::initSplashSponsor() {
  std::weak_ptr<DisplayObject> life = weak_from_this();
  splash_sponsor->init([this, life] {
    if (!life.expired()) gotoAndStop("splash_qm");
  });
}

void MainTimeline::initSplashQM() {
  std::weak_ptr<DisplayObject> life = weak_from_this();
  splash_qm->init([this, life] {
    if (!life.expired()) gotoAndPlay("pre_app");
  });
}

void MainTimeline::gotoSponsorWebsite() { openSettingPage("sponsor_site"); }
void MainTimeline::gotoDeveloperWebsite() { openUrl(links::studioSite()); }

void MainTimeline::handOver() {
  handOver_ = false;
  stage_.removeFrameHandler(this);
  for (auto* o : {static_cast<DisplayObject*>(preloader.get()), static_cast<DisplayObject*>(splash_sponsor.get()),
                  static_cast<DisplayObject*>(splash_qm.get()), backdrop_})
    o->removeFromParent();
  backdrop_ = nullptr;
  if (!game) game = makeGame(opts_);
  addChild(game);
  if (opts_.developer) installGuestSpawner(stage_, *game);
  stage_.startingUp = false;
}

void startGame(Stage& stage, const RunOptions& opts) {
  stage.addChild(std::make_shared<MainTimeline>(opts, stage));
}

}  // namespace pq

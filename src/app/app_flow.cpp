// The game object's construction, its timeline frames and the small steps of
// entering a game that carry no screen work.
#include "app/app_tutorial.h"
#include "app/application.h"
#include "pack/catalogue.h"
#include "pack/co.h"
#include "platform/registry.h"
#include "platform/rescale.h"
#include "platform/stage.h"
#include "platform/tween.h"

namespace pq {

// Optional hook: buildCaches skips it when it is empty.
std::function<void(Application&)> Application::cacheBuilder;

const std::vector<std::string> Application::initWithGame = {
    "uplevelD",   "followD",    "statD",          "optionD",    "warningExitD", "menuD",      "acvD",
    "legendD",    "d_visitor",  "d_employee",     "d_room",     "d_facility",   "d_scenery",  "expandD",
    "dialog_extra", "dayAnime", "navigator1",     "navigator3", "navigator2",   "dialog_scenery", "dialog_tips",
    "warningDestroy", "DB_object0", "DB_object1", "DB_object3", "DB_object4",   "DB_object5", "DB_object6"};

// The pointer code looks instance names up in this list to decide what counts as a panel and may
// be dragged.
const std::vector<std::string> Application::DBO = {"DB_object0", "DB_object1", "DB_object2", "DB_object3",
                                                   "DB_object4", "DB_object5", "DB_object6", "warningDestroy"};

// Caps the stored figure at 20: 35 gives 20, while 12.5 passes unchanged.
double ProgressionRules::popularityVisitor(const Application& app) {
  double v = app.game["popularity"]["Visitor"].num();
  return v > 20 ? 20 : v;
}

namespace {

// The labelled frames 3, 4 and 11 are the ones registerFrameScripts hooks, so both must change
// together.
const ClipKind& applicationKind() {
  static const ClipKind k = ClipKind("Application", 11).label(3, "menu").label(4, "pre_load").label(11, "game").loops(false);
  return k;
}

}  // namespace

Application::Application() : Clip(applicationKind()) {
  name = "Application";
  registerFrameScripts();
  // Inside the class a plain FR is the member, so the constant needs its namespace.
  FR = static_cast<uint32_t>(pq::FR);
  buildCaches();
  CreateNewVariables();
  gameRecord = Value::record();
  Notif_Temp = Value::list();
  Notif_Temp.set("belum", Value::list());
  Notif_Temp.set("tampil", Value::list());
  guide = std::make_shared<SkipTutorial>(*this);
}

Application::~Application() {
  cacheWork.reset();  // stops the workers still drawing
  dropRescaleWork();  // and those drawing its art at a new scale
  // The tween is registered under the address of money_tampil, so it must go before that member
  // does.
  tweens().killTweensOf(&money_tampil);
  if (stage_) {
    // The handlers are keyed by the addresses of members, which must still be the same ones used
    // at registration.
    stage_->removeFrameHandler(&mainLoopKey_);
    stage_->removeFrameHandler(&tempLoopKey_);
  }
  // Objects on the game object's display (the map and its tiles among
  // them) deregister from `events` when they go; release them while the bus
  // still exists, before the members are destroyed.
  removeChildren();
  MapSprite.reset();
}

void Application::registerFrameScripts() {
  addFrameScript(3, [this](Clip&) {
    stop();
    flow->initMainMenu();
  });
  addFrameScript(4, [this](Clip&) { flow->PreLoad(); });
  addFrameScript(11, [this](Clip&) {
    stop();
    flow->CallProgram();
  });
}

// The builder may leave cacheWork pending. The ground tile is then not picked here but in
// waitForCaches, once the work has finished. Entry 25 needs at least 26 tiles; with fewer,
// plantedGround is null.
void Application::buildCaches() {
  if (cacheBuilder) cacheBuilder(*this);
  if (!cacheWork) plantedGround = RenderTile.size() > 25 ? RenderTile[25] : nullptr;
}

// Finishes pending work and drops it, so a repeated call returns at once.
void Application::waitForCaches() {
  if (!cacheWork) return;
  cacheWork->finish(*this);
  cacheWork.reset();
  plantedGround = RenderTile.size() > 25 ? RenderTile[25] : nullptr;
}

// With no work pending both numbers are the count of cached images, which reads as complete. Empty
// caches give {0, 0}, so a caller must not divide by the total unchecked.
std::pair<int, int> Application::cacheProgress() const {
  if (cacheWork) return {cacheWork->done(), cacheWork->total()};
  const int n = static_cast<int>(RenderTile.size() + RenderPlant.size() + RenderBoothTile.size() + RenderWall.size());
  return {n, n};
}

void Application::showMemoryUsage(bool reclaim) {
  if (reclaim) reclaimMemory();
}

void Application::setMoney(int32_t amount) {
  // A tween still running would go on moving the displayed amount towards its old target after the
  // assignment below.
  tweens().killTweensOf(&money_tampil);
  money = amount;
  money_tampil = amount;
  moneyShown_ = amount;
}

void Application::DefaultUsedVars() {
  isMuteAll = fadeInMusic = fadeOutMusic = fadeChangeMusic = false;
  canStartPan = true;
  autoGeser = onPaused = autoPaused = playerPaused = onAlphaTransparant = false;
  isLeft = isRight = isUp = isDown = false;
  lemparPath = adaPathBaru = afterDB2_path = false;
  onGeneralAlpha = pausedAnimation = onMouseDestroy = onMouseDrag = false;
  jeda_enter = 0;
  xspeed = yspeed = 0;
  focusing = nullptr;
  tempDrag = nullptr;
  autoTarget = nullptr;
  Notif_Temp = Value::list();
  Notif_Temp.set("belum", Value::list());
  Notif_Temp.set("tampil", Value::list());
  Mission_Temp = Value::list();
  jeda_visitor = 0;
  maxjeda_visitor = 1;
  bus_dummy = bus_bonus = bus_counter_dummy = bus_counter_bonus = 0;
  bus_jeda_dummy = 5;
  bus_jeda_bonus = 7;
}

// The result can be null, and callers test it before use.
Stage* Application::frameStage() const {
  if (stage_) return stage_;
  return stage();
}

void Application::CatchMapSprite() {
  // The map is built from the cached art, so pending cache work has to finish first.
  waitForCaches();
  MapSprite = mapFactory ? mapFactory(*this) : std::make_shared<GameMap>();
  MapSprite->name = "MapSprite";
  MapSprite->x = 80;
  MapSprite->y = 240;
  addChildAt(MapSprite, 0);
  Value tilesDat = Value::record();
  const Value& tiles = game["tiles"];
  // Builds an index from cell to position in the tiles list: a record at position 7 with ptile (3,
  // 4) is stored as "tile_3_4" = 7. Records without a point are skipped but still take up a
  // position.
  for (size_t k = 0; k < tiles.size(); ++k) {
    const Value& cell = tiles[k]["ptile"];
    if (!cell.isPoint()) continue;
    tilesDat.set("tile_" + std::to_string(toInt32(cell.x())) + "_" + std::to_string(toInt32(cell.y())),
                 static_cast<double>(k));
  }
  game.set("tilesDat", tilesDat);
  MapSprite->CatchClipI(*this);
}

// Returns false when the stored record can't be read, and then none of the steps below run. The
// level is read from the game data, so the map size has to be set after loading.
bool Application::loadDataGame(bool fromStore) {
  if (fromStore) {
    if (!FromDataRecord()) return false;
  } else {
    DefaultGameVars();
  }
  countTotalAcv();
  hitungPopularity(true);
  CalculateHour();
  initializatinAreaMap(game["EXPAND"].u32());
  const Value& largest = serbi().EXPAND[2];
  COLS_MAX = largest["COLS"].u32();
  ROWS_MAX = largest["ROWS"].u32();
  return true;
}

void Application::initializatinAreaMap(uint32_t level) {
  const Value& sizes = serbi().EXPAND;
  // A level past the table falls back to the last size: with three sizes, level 7 becomes 2.
  if (level >= sizes.size()) level = static_cast<uint32_t>(sizes.size() - 1);
  COLS = sizes[static_cast<int>(level)]["COLS"].u32();
  ROWS = sizes[static_cast<int>(level)]["ROWS"].u32();
}

void Application::dataForAchievement() {
  count_upgrade_booth = 0;
  money_spend = 0;
}

// Rebuilds the queue of open missions in list order, so its first key is the mission now in play.
// Five entries with two cleared give misi_complete 2 and a queue of three.
void Application::dataForMission() {
  misi_complete = 0;
  Mission_Temp = Value::list();
  for (const Value& m : game["Missions"].items()) {
    if (m["cleared"].flag())
      ++misi_complete;
    else
      Mission_Temp.push(m["initial"].text());
  }
}

void Application::randomPlayerName() {
  const Value& names = serbi().resortName;
  // An empty list leaves playerName as it was.
  if (names.empty()) return;
  playerName = names[co::randomRangeR(static_cast<int>(names.size()))].text();
}

}  // namespace pq

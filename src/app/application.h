// The game object: the controller of the whole game. It owns the live state
// record `game` and its stored copy `gameRecord`, the clock, the money, every
// pause, mode and setting flag, the frame caches and the screen panels, and it
// is the event bus on which every game event is dispatched.
//
// Its operations are split by concern over the app_*.cpp files. Operations
// that belong to later subsystems (progression, arrivals, banners, camera,
// sound, tutorial, title screens) are forwarded to the replaceable services
// of services.h; the panels are reached through the interfaces of panels.h.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/game_map.h"
#include "app/panels.h"
#include "app/services.h"
#include "platform/bitmap.h"
#include "platform/clip.h"
#include "platform/events.h"
#include "platform/geom.h"
#include "platform/rescale.h"
#include "platform/store.h"
#include "platform/value.h"

namespace pq {

class Stage;
class MapObject;

// The object being placed (ended by `CancelOrDoneTempObject`); the placement
// code derives its class from this.
class TempObjectBase : public Sprite {
 public:
  bool ada = false;   // a placement is in progress
  std::string jenis;  // "Tile", "Scenery" or "Booth"
  std::string sub;    // the kind
  Value REF;          // the kind's catalogue record
  uint32_t price = 0; // what the placing click tests against the money
  virtual void removingAll() {}
};

// How the stored game looked when the title menu last read it: FromBackup
// when the stored file was refused and the backup of the day before is
// offered in its place.
enum class SavedGameState { None, Ok, Unreadable, FromBackup };

class Application : public Clip {
 public:
  Application();
  ~Application() override;

  // ---- Constants -------------------------------------------------------
  static constexpr double SIZE_ = 24;  // half the width of a map cell
  // The last day the 32-bit clock counts: the day after it plays again.
  static constexpr uint32_t kMaxDay = 300000;
  static constexpr int kNameChars = 20;  // the name box's length
  static constexpr const char* game_version = "1.1";

  // ---- Event bus -------------------------------------------------------
  EventBus events;
  void dispatch(const std::string& name) { events.dispatch(name); }

  // ---- State and persistence --------------------------------------------
  Value game;        // the live state record
  Value gameRecord;  // the stored copy (and the day report's previous day)
  Store myCookies{"dataq"};
  bool adaSave = false;
  std::string playerName;
  uint32_t day = 0;
  int32_t money = 0;
  int32_t money_tampil = 0;
  int32_t money_spend = 0;
  uint32_t cheatPlus = 0;
  uint32_t star = 0;
  uint32_t RP = 0, batasRP = 0;
  double RP_persenFix = 0;
  double popularity = 0, popularity_fix = 0;
  uint32_t maxVisitor = 0;
  uint32_t misi_complete = 0, acv_complete = 0;
  Value Mission_Temp = Value::list();  // keys of the missions not cleared, in play order
  uint32_t count_upgrade_booth = 0;
  uint32_t total_booth = 0, total_minibooth = 0, jumlah_cottage = 0, jumlah_lodge = 0, total_visitorInside = 0,
           couples = 0;
  Value TempList_Pop;
  Value Notif_Temp;  // list with the named parts `belum` and `tampil`
  bool isDefisit = false;
  uint32_t day_defisit = 0, kali_defisit = 0;
  bool deficitCounted = false;  // the new day's run was counted before the day's save
  uint32_t bonus_subsidi = 0;
  bool onEndDay = false;
  bool firstCall = false;
  bool alwaysShowReport = true;

  // What the title menu found in the store, and why it could not be read.
  SavedGameState savedGameState = SavedGameState::None;
  std::string savedGameProblem;  // "" unless Unreadable or FromBackup
  std::string savedGameSetAside; // where the unreadable file was moved
  // The last save's write failed (the previous save is kept whole).
  bool lastSaveFailed = false;
  std::string lastSaveError;
  // Where problems with the store are written (standard error by default).
  static std::function<void(const std::string&)> logProblem;

  // ---- Clock and flow --------------------------------------------------
  uint32_t FR = 0;
  uint32_t counter = 0;
  uint32_t sec = 0;
  double minute = 0, hour = 0, hourDay = 0;
  uint32_t minuteDay = 0;
  uint32_t max_sec = 9;
  uint32_t max_minute = 60;
  uint32_t speed = 1;
  uint32_t speed_effect = 1;
  uint32_t rday = 0;
  bool animeDay = false;
  bool endTutorial = false;
  bool onPaused = false, autoPaused = false;
  // The pause the player chose with the pause button (not an auto-pause).
  bool playerPaused = false;
  bool pausedAnimation = false;
  bool ismainloop = false;
  bool belum_event = false;
  bool endrecording = false;
  bool janitorBubu = false;
  uint32_t jeda_enter = 0;
  bool isPreEnterGame = false, isInitObjectRecord = false;
  bool firstLoad = false;
  bool opening_anime = false, opening_ending = false;
  ClipPtr opening;
  bool sedangGuide = false;
  DisplayPtr GuideD, GuideIn;
  Value tutorial;
  bool useTileTutorial = false;

  // ---- Map, input and camera -------------------------------------------
  std::shared_ptr<GameMap> MapSprite;
  uint32_t ROWS = 0, COLS = 0;
  uint32_t ROWS_MAX = 0, COLS_MAX = 0;
  // The map object under the pointer that a click acts on (moved only by
  // `onFocus`; whoever removes an object from the map clears it first).
  MapObject* focusing = nullptr;
  DisplayObject* tempDrag = nullptr;  // the detail panel being dragged
  Point mouseTile, CPOINT;
  bool onMouseDestroy = false, onMouseDrag = false;
  bool onGeneralAlpha = false, onAlphaTransparant = false;
  bool lemparPath = false, adaPathBaru = false, afterDB2_path = false;
  bool canStartPan = false, autoGeser = false, isLeft = false, isRight = false, isUp = false, isDown = false;
  double xspeed = 0, yspeed = 0;
  double acc = 0.5;
  double maxspeed = 10;
  Point dragPt, globalPoint;
  double dragx = 0, dragy = 0;
  MapObject* autoTarget = nullptr;  // the object the camera glides to

  // ---- Arrival scheduling ----------------------------------------------
  uint32_t jeda_visitor = 0, maxjeda_visitor = 0;
  bool teruskan = false, isMaxVisitor = false;
  double rand = 0, bantuRand = 0;
  uint32_t bus_dummy = 0, bus_bonus = 0;
  uint32_t bus_counter_dummy = 0, bus_counter_bonus = 0, bus_jeda_dummy = 0, bus_jeda_bonus = 0;
  bool RP_visitorDayMobil = false, RP_specialVisitorDayMobil = false;

  // ---- Audio and settings ----------------------------------------------
  std::string isQuality = "high";
  uint32_t jenisMusic = 2;
  uint32_t ganti_music = 0;
  std::string music, sfx;  // names of the sounds playing
  int musicChannel = -1, sfxChannel = -1;
  double musicVol = 1, sfxVol = 1;
  double musicTransform = 1, sfxTransform = 1;
  bool isMuteAll = false;
  bool fadeInMusic = false, fadeOutMusic = false, fadeChangeMusic = false;
  Value soundBook = Value::record();  // sound id -> library sound name

  // ---- Pre-rendered frame caches (entry n - 1 is catalogue frame n) -------
  std::vector<BitmapPtr> RenderTile;       // 50 x 26
  std::vector<BitmapPtr> RenderPlant;      // 70 x 50
  std::vector<BitmapPtr> RenderBoothTile;  // 240 x 136
  std::vector<BitmapPtr> RenderWall;       // 240 x 136
  BitmapPtr plantedGround;                 // frame 26 of the tile cache
  // Fills the four caches; set by the art code before the game object is
  // made (none: the caches stay empty).
  static std::function<void(Application&)> cacheBuilder;
  // The caches being drawn on worker threads, from the builder's start until
  // waitForCaches() takes them in (the map does when it is built). A
  // preloader can show cacheProgress(): the frames drawn, of all frames.
  struct CacheWork {
    virtual ~CacheWork() = default;
    virtual void finish(Application& app) = 0;  // waits, then fills the caches
    virtual void waitFor(int frames) = 0;       // until that many are drawn
    virtual int done() const = 0;
    virtual int total() const = 0;
  };
  std::unique_ptr<CacheWork> cacheWork;
  void waitForCaches();
  std::pair<int, int> cacheProgress() const;
  // The pixel scale the builder draws at (0: the render scale).
  double cacheScale = 0;
  // A change of render scale: the caches drawn again at the new scale in
  // the background (null while the start-up's caches are still drawn).
  std::unique_ptr<RescaleWork> startRescale(double scale);

  // ---- Panels ----------------------------------------------------------
  std::shared_ptr<Navigator1Api> navigator1 = std::make_shared<Navigator1Api>();
  std::shared_ptr<Navigator2Api> navigator2 = std::make_shared<Navigator2Api>();
  std::shared_ptr<Navigator3Api> navigator3 = std::make_shared<Navigator3Api>();
  std::shared_ptr<AutoSavedClipApi> autoSavedClip = std::make_shared<AutoSavedClipApi>();
  std::shared_ptr<AutoPausedClipApi> autoPausedClip = std::make_shared<AutoPausedClipApi>();
  std::shared_ptr<PanelApi> pauseD = std::make_shared<PanelApi>();
  std::shared_ptr<StatDApi> statD = std::make_shared<StatDApi>();
  std::shared_ptr<DayAnimeApi> dayAnime = std::make_shared<DayAnimeApi>();
  std::shared_ptr<MoneyDApi> moneyD = std::make_shared<MoneyDApi>();
  std::shared_ptr<UplevelDApi> uplevelD = std::make_shared<UplevelDApi>();
  std::shared_ptr<WaitLayarApi> waitLayar = std::make_shared<WaitLayarApi>();
  // The dim layers behind the modal dialogs (`blackD`) and the lists
  // (`blackD2`), the tooltip and the two transition covers.
  std::shared_ptr<PanelApi> blackD = std::make_shared<PanelApi>();
  std::shared_ptr<PanelApi> blackD2 = std::make_shared<PanelApi>();
  std::shared_ptr<TooltipApi> balonD = std::make_shared<TooltipApi>();
  std::shared_ptr<CoverApi> tutup = std::make_shared<CoverApi>();
  std::shared_ptr<CoverApi> tutupD = std::make_shared<CoverApi>();
  std::shared_ptr<DetailPanelApi> DB_object0 = std::make_shared<DetailPanelApi>();
  std::shared_ptr<DetailPanelApi> DB_object1 = std::make_shared<DetailPanelApi>();
  std::shared_ptr<DetailPanelApi> DB_object2 = std::make_shared<DetailPanelApi>();
  std::shared_ptr<DetailPanelApi> DB_object3 = std::make_shared<DetailPanelApi>();
  std::shared_ptr<DetailPanelApi> DB_object4 = std::make_shared<DetailPanelApi>();
  std::shared_ptr<DetailPanelApi> DB_object5 = std::make_shared<DetailPanelApi>();
  std::shared_ptr<DetailPanelApi> DB_object6 = std::make_shared<DetailPanelApi>();
  std::shared_ptr<WarningDestroyApi> warningDestroy = std::make_shared<WarningDestroyApi>();
  std::shared_ptr<PropertyCardApi> propertyD = std::make_shared<PropertyCardApi>();
  std::shared_ptr<QuickDestroyNotifApi> quickdestroyNotif = std::make_shared<QuickDestroyNotifApi>();
  std::shared_ptr<SceneryMenuApi> dialog_scenery = std::make_shared<SceneryMenuApi>();
  std::shared_ptr<ToolDialogApi> dialog_extra = std::make_shared<ToolDialogApi>();
  std::shared_ptr<ToolDialogApi> expandD = std::make_shared<ToolDialogApi>();
  std::shared_ptr<DialogTipsApi> dialog_tips = std::make_shared<DialogTipsApi>();
  std::shared_ptr<NavigatorXApi> navigatorX;  // only in developer runs
  std::shared_ptr<FollowDApi> followD = std::make_shared<FollowDApi>();
  std::shared_ptr<TempObjectBase> tempObject = std::make_shared<TempObjectBase>();
  DisplayPtr mouseCursor, mousing;

  // ---- Tables ----------------------------------------------------------
  static const std::vector<std::string> initWithGame;  // panels released on leaving the game
  static const std::vector<std::string> DBO;           // panels a drag stays alive over
  std::map<std::string, int> shortcut;                 // keyboard action -> key code

  // ---- Services of later subsystems (replaceable) ----------------------
  std::shared_ptr<ProgressionRules> progression = std::make_shared<ProgressionRules>();
  std::shared_ptr<ArrivalRules> arrivals = std::make_shared<ArrivalRules>();
  std::shared_ptr<NotificationQueue> notifications = std::make_shared<NotificationQueue>();
  std::shared_ptr<CameraControl> camera = std::make_shared<CameraControl>();
  std::shared_ptr<SoundControl> sound = std::make_shared<SoundControl>();
  std::shared_ptr<TutorialGuide> guide = std::make_shared<TutorialGuide>();
  std::shared_ptr<TitleFlow> flow = std::make_shared<TitleFlow>();
  std::shared_ptr<PlayInput> playInput = std::make_shared<PlayInput>();
  // Makes the map container (none: a map that does nothing).
  std::function<std::shared_ptr<GameMap>(Application&)> mapFactory;

  // ---- Construction and small operations (app_flow.cpp) ----------------
  void showMemoryUsage(bool reclaim = false);
  void setMoney(int32_t amount = 0);
  void DefaultUsedVars();
  // The stage whose frames drive the loops: the one set here, else the one
  // this object is on. A stage set here must outlive the game object, which
  // takes its handlers off it when destroyed.
  Stage* frameStage() const;
  void setFrameStage(Stage* s) { stage_ = s; }
  // Creates the map container (without the display set-up of the title flow).
  void CatchMapSprite();
  // Title-menu and entry steps that carry no screen work.
  // False (nothing loaded) when the stored record cannot be used.
  bool loadDataGame(bool fromStore = true);
  void initializatinAreaMap(uint32_t level);
  void dataForAchievement();
  void dataForMission();
  void randomPlayerName();

  // ---- Clock, main loop and tick (app_clock.cpp) ------------------------
  uint32_t CounterHour(uint32_t h) const { return max_sec * (max_minute * h); }
  void CalculateHour();
  uint32_t HitungHari() const;
  void TimerFunction();
  uint32_t counterToTick(uint32_t n) const { return FR ? n / FR : 0; }
  void tambahEvent(bool ignored = false);
  void MainLoop();
  void Temp_MainLoop();
  void DoSomethingAfterTick();
  void visitorSpecialFunction();
  void removeSampahGarbages();
  void removeSampahGarbages_All();
  // Loop switching on the frame stage.
  void attachTempMainLoop();
  void removeTempMainloop();
  void attachMainLoop();
  void removeMainLoop();
  bool mainLoopAttached() const { return mainLoopOn_; }
  bool tempLoopAttached() const { return tempLoopOn_; }
  // Runs the attached per-frame handler once, for a game object that is on
  // no stage (headless runs).
  void runFrame();

  // ---- State record (app_state.cpp) --------------------------------------
  void CreateNewVariables();
  void DefaultGameVars();
  void CreateTempData_baruBuat();
  std::string namaSpecial(const std::string& kind) const;

  // ---- Saved record and store (app_save.cpp) ------------------------------
  void autoSaved();
  void SaveData() { autoSaved(); }
  void NeedToGameRecord();
  // Loads `gameRecord` into `game`; false (nothing changed) when the record
  // is not a saved game of this program.
  bool FromDataRecord();
  void CheckLocalData();
  void ClearData(bool removeFile = true);
  // "" when the value has the shape of a saved game, else what is wrong.
  static std::string checkSavedRecord(const Value& rec);
  // Mends in a read record what the game itself could never have made
  // (app_save_repair.cpp); returns a line for each mend.
  static std::vector<std::string> repairSavedRecord(Value& rec);
  // A restore that met a value it cannot use: the stored file is set aside
  // and the title menu tells why when it opens.
  void refuseRestore(const std::string& why);
  // New game: the stored resort becomes the backup (or, when an earlier
  // file was set aside, is kept under its own name); false, with the file
  // left in place and the reason logged, when that fails.
  bool keepStoredForNewResort();
  // Counts of tile kinds are not saved: the map rebuilds them from its
  // tiles once a loaded game's tiles are on the map.
  void rebuildTileSums();
  // The rebuild of a loaded game's map objects from their records, with the
  // tile counts brought in line afterwards.
  // False when a record stopped the restore (the file is then refused).
  bool rebuildSavedObjects();
  // The map sprite with its tiles and the lobby; false as above.
  bool buildMap();

  // ---- Counters and money (app_counters.cpp) ------------------------------
  void updateRealTime(const std::string& kind, double amount = 0, const std::string& sub = "",
                      const Value& extra = Value());
  void realTimeResort(const std::string& kind);
  void ubahNominal(int32_t target);
  void gantiTeksMoney();
  void CollectsVisitorValues();
  void CollectsOutResortValues(double count, double value);
  double pengaliValueUser() const;
  uint32_t countVisitorInsideResort(bool couplesOnly = false);
  uint32_t countMinibooth(bool kinds = false);
  void countTotalBooth();
  uint32_t checkTotalRooms() const { return jumlah_cottage + jumlah_lodge; }
  uint32_t checkTotalCottage() const { return jumlah_cottage; }
  uint32_t checkTotalLodge() const { return jumlah_lodge; }
  uint32_t checkTotalFacility() const;
  uint32_t checkTotalJanitorRoom() const;
  uint32_t checkTotalBooths() const { return checkTotalRooms() + checkTotalFacility(); }
  uint32_t checkTotalScenery() const;
  uint32_t checkTotalJanitors() const;
  // A janitor cleaned a pile: research points of `Janitor`, the day's count
  // of cleaned trash and its missions.
  void Janitor_addRPTiapCleanSampah(uint32_t points);
  bool adaFacilityJumlah(const std::vector<std::string>& kinds, uint32_t n) const;
  uint32_t ifAdaCottageLevel(uint32_t level, uint32_t stopAt = 1) const;
  uint32_t ifAdaLodgeLevel(uint32_t level, uint32_t stopAt = 1) const;
  uint32_t ifAdaRoomLevel(uint32_t level, uint32_t stopAt = 1) const;
  uint32_t ifAdaFacilityLevel(const std::string& kind, uint32_t level, uint32_t stopAt = 1) const;

  // ---- Pause (app_pause.cpp) -------------------------------------------
  void CallAutoPaused();
  void RemoveAutoPaused();
  void RemoveAutoPaused_in();
  void SettingPauseD(bool paused = false);
  // A detail panel closing (or the click on empty map that closes it) ends
  // the auto-pause it brought and gives back the player's pause if one was
  // on before; `closeAll` also closes the other panels, as
  // RemoveAutoPaused does.
  void RemovePanelPause(bool closeAll = false);
  bool detailPanelOpen() const;
  bool tidakPaused() const { return !onPaused && !autoPaused && !pausedAnimation; }
  // A modal dialog is open (the report, the money notice, the shop, the
  // expansion dialog, the star notice, the destroy confirmation, the in-game
  // menu and its dialogs): it takes the keyboard.
  bool modalDialogOpen() const;
  void warningDestroy_active(bool open = true);
  void Close_warningDestroy();
  void CloseAll_DB_objects();

  // ---- End of day, new day, deficits (app_endofday.cpp) -------------------
  void reportEndDay();
  void closingStatFunction(bool endDay = false, bool save = false, bool nextDay = true);
  void checkProfit(double gain);
  void autoSavedDataCalling();
  void continueDayGame();
  void reloadDayRecord();
  void anime_startNewDay();
  void startNewDay();
  void FirstCallNextDay();
  void CheckOnFirstStat();
  void ShowFirstReport();
  void Boothing() {}
  void checkAfterMoney();
  void countDeficitDay();
  void nextDayNumber();  // the day after, or the last day again
  void effectAfterMoneyNotice(bool bonus = false, bool bankrupt = false);

  // ---- Name pools and tips (app_names.cpp) ------------------------------
  void raiseMaleName();
  void raiseFemaleName();
  void raiseCoupleName();
  void raiseStaffName();
  Value raiseName(const std::string& kind) const;
  // Draws a name from a pool ("Male", "Female", "Couple", "Staff"),
  // rebuilding the pool when it has run empty.
  std::string drawName(const std::string& pool);
  void TampilkanNewTips(const std::string& key, bool onlyAfterTutorial = false);
  void labelNewTips();
  void updateTampilanTips(const std::string& key);

  // ---- Outside pages, follow bonus, developer panel (app_links.cpp) ---------
  // The pages open through openUrl (platform/web.h); an unset address opens
  // nothing.
  void gotoSponsorWebsite();
  void gotoDeveloperWebsite();
  void gotoDeveloperYoutube();
  // With the bonus: true once the page opened and its follow is booked (the
  // bonus paid the first time in a game); false when it did not open.
  // Without: whether the page opened.
  bool gotoSponsorFB(bool bonus = false);
  bool gotoDeveloperFB(bool bonus = false);
  // The follow dialog's likes: "likeSponsor" or "likeDeveloper"; "coin1" on
  // success, "seat" otherwise.
  bool addOtherBonus(const std::string& page);
  // The developer panel's buttons, with its typed row and column.
  void clickNavigatorX(const std::string& name, const std::string& row = "", const std::string& column = "");
  void overNavigatorX();
  // Wipes the stored game only: the running game goes on as it is.
  void ClearStoredData();
  // The title menu's developer money (`cheatPlus`) and the money with it
  // added when the game screen starts; neither goes past the money's range.
  void addCheatPlus(uint32_t amount);
  int32_t moneyWithCheat() const;
  // A typed cell number: one or two digits below the limit, else -1.
  static int cellNumber(const std::string& typed, uint32_t limit);

  // ---- Placement, paths, views and money ----------------------------------
  // (app_placement.cpp, app_paths.cpp, app_views.cpp, app_notify.cpp,
  // app_build_hooks.cpp)
  // The one affordability test; a failure raises banner 1 "NOT ENOUGH MONEY".
  bool CheckMoney(const std::string& kind = "", double amount = 0, const std::string& key = "");
  // "none", "destroy" or "drag".
  void ChangeCursor(const std::string& mode);
  // Starts placing a "Tile", "Scenery" or "Booth" of a kind.
  void CreateTemporary(const std::string& jenis, const Value& REF, const std::string& sub);
  void CancelOrDoneTempObject();
  void ShowPropertyTemp();
  void ClosePropertyTemp();
  void RemovePropertyTemp();
  void RemoveTempObject();
  void ShowGridAndAlpha(bool on = true);
  void checkDariNavigator2(bool fromToolbar = false);
  void show_mouse(bool arrow = true, bool drag = false, bool reset = false);
  void MousingHide();
  void PlaySound(const std::string& id);
  void checkingGuide(const std::string& source, bool second = true, const Value& cell = Value());
  // The placing verdict at the anchor cell while the tutorial limits
  // building to its cells (app_tutorial.cpp).
  void CheckTempObjectVal_Guide(int row, int column);
  // The ghost, the custom cursor and the money texts for a game screen
  // whose map has just been made (called once when the game screen starts).
  void initBuildTools();
  // The validity test of the object being placed, for a pointer event's
  // target, its parent and its grandparent (over the map sprite when one of
  // them is it).
  void CheckTempObjectVal(const DisplayObject* target, const DisplayObject* parent = nullptr,
                          const DisplayObject* grandparent = nullptr);
  void tempObject_falsePosition();
  // The placing branch of the map's mouse-down handler `ClickContainer`:
  // tests the money and builds what the ghost holds on its valid cell.
  void ClickContainerPlacing();
  // Drag-painting: a pointer move over the map sprite with the button held.
  void OnDrawTile(bool buttonDown);
  void InsideProp(const TempObjectBase& ghost, bool tileOrPlant = true);
  // Deferred path recompute: served at once while the tutorial runs.
  void acceptLemparPathOnGuide();
  // A path recompute is pending (stale tables or a request): nothing lifts
  // the pause until it has run.
  bool pathPending() const { return adaPathBaru || lemparPath; }
  // Asks for the full recompute: "Updating Path" when the tables are stale,
  // served on the spot during the tutorial.
  void requestPathRecompute();
  // Hide buildings and transparency.
  void ClickHideObject();
  void GeneralAlphaCalled(bool on);
  void AllObjectsAlpha(bool on = true);
  // Banners of a loaded game and the floating money texts.
  void createObjectRecord_Notif(const Value& record);
  void insertMoneyClip(const Value& text, const MapObject* object, bool tip = false);
  void insertMoneyClip(const Value& text, Point centered, bool tip = false);

  // ---- Map input, selection, camera and expansion -------------------------
  // (app_input.cpp, app_select.cpp, app_camera.cpp, app_expand.cpp)
  std::string mousingFrame;  // the highlight's frame: "default", "tile", "none", "true"
  std::shared_ptr<BadgeApi> stageAutoPaused = std::make_shared<BadgeApi>();  // the map moves
  // The management lists; the direction keys do not pan while one is shown.
  std::shared_ptr<PanelApi> d_visitor = std::make_shared<PanelApi>();
  std::shared_ptr<PanelApi> d_employee = std::make_shared<PanelApi>();
  std::shared_ptr<PanelApi> d_room = std::make_shared<PanelApi>();
  std::shared_ptr<PanelApi> d_facility = std::make_shared<PanelApi>();
  std::shared_ptr<PanelApi> d_scenery = std::make_shared<PanelApi>();
  // The keyboard shortcuts in lookup order: each action with its keys,
  // "Key_" + key code.
  struct Shortcut {
    std::string action;
    std::vector<std::string> keys;
  };
  static const std::vector<Shortcut> shortcuts;
  // The first action holding the key code, or "".
  static std::string shortcutAction(int keyCode);

  // Pointer, hover and focus.
  void MouseMainMoving(MouseEvent& e);
  void moveCursor();
  void MouseOnMap();
  void MouseOnObject();
  bool CheckIfJanitorVisitor();
  void onFocus(MapObject* object = nullptr, bool on = true);
  void OverContainer();
  void ClickContainer();
  void addRP_khususClickOnStage(const std::string& kind);
  // A one-time research point of `RP_khusus`: given (and counted in
  // `totalRP.Khusus`) only while its flag is unset; true when given.
  bool giveFirstPoint(const std::string& flag);
  void setMousing(const std::string& frame);  // the highlight's frame
  // Panel dragging and the cursor over panels.
  void StageMouseOver(MouseEvent& e);
  void StageMouseDown(MouseEvent& e);
  void StageMouseUp(MouseEvent& e);
  void RemoveTempDrag();
  void BoundTempDragPos();
  // The detail-panel dispatch.
  void clickDB_object(bool destroyMode = false, bool fromList = false);
  void DB_object0_active(bool open = true, MapObject* object = nullptr);
  void DB_object1_active(bool open = true, MapObject* building = nullptr);
  void DB_object2_active(bool open = true);
  void DB_object3_active(bool open = true);
  void DB_object4_active(bool open = true, MapObject* guest = nullptr, bool docked = false);
  void DB_object5_active(bool open = true, MapObject* room = nullptr);
  void DB_object6_active(bool open = true, MapObject* stand = nullptr);
  // Keeps a panel inside x 45 .. 625 and y 50 .. 400.
  void cekDB_objectPos(DisplayObject& panel);
  void CekDB_objectPos(DisplayObject& panel) { cekDB_objectPos(panel); }
  void IfSedangGuideS(bool on = true) { guide->IfSedangGuideS(on); }
  // Keys, camera and speed.
  void PressKey(int keyCode);
  void ReleaseKey(int keyCode);
  bool IsTabClosed() const;
  void SpeedAcceleration(bool keys = true);
  void MovePan(double dx, double dy);
  void StartPan();
  void DoPan();
  void StopPan();
  void RemovePanMapContainer();
  void gotoTarget(MapObject* object);
  void BoundAutoGeser();
  void SettingSpeed(uint32_t value, bool silent = false);
  // Land expansion: buys the next level (banner 1 when the money is short).
  void acceptPurchaseExpand();
  void updateOtherExpend(const std::string& key, double amount = 0);

  // ---- Forwarded to the services ---------------------------------------
  void CheckMissions(const std::string& key = "", double value = 0, double extra = 0) {
    progression->CheckMissions(key, value, extra);
  }
  void setNextMissions() { progression->setNextMissions(); }
  void CheckAchievements(const std::string& key, double value = 0) { progression->CheckAchievements(key, value); }
  void CheckAchievements_spc(const std::string& key, double value = -1) {
    progression->CheckAchievements_spc(key, value);
  }
  void countTotalAcv() { progression->countTotalAcv(); }
  void hitungPopularity(bool fullRecount = false) { progression->hitungPopularity(fullRecount); }
  double popularityVisitor() const { return progression->popularityVisitor(*this); }
  void hitungTotalRP(bool fullRecount = false, uint32_t points = 0) { progression->hitungTotalRP(fullRecount, points); }
  // The third argument changes nothing.
  void updatePopularityBooth_onAdd(const std::string& category, const std::string& kind, bool = true) {
    progression->updatePopularityBooth_onAdd(category, kind);
  }
  void updatePopularityLobby() { progression->updatePopularityLobby(); }
  void updateStars(bool force = false) { progression->updateStars(force); }
  void updateRP() { progression->updateRP(); }
  void unlockedPlant(const std::string& key) { progression->unlockedPlant(key); }
  void acceptPurchaseToGame(const std::string& key) { progression->acceptPurchaseToGame(key); }
  void khususUnlockedExpand2() { progression->khususUnlockedExpand2(); }
  uint32_t countUnlockedBooth() { return progression->countUnlockedBooth(); }
  void createAchievement(const std::string& key) { progression->createAchievement(key); }
  void visitorFunction(bool daytime = true) { arrivals->visitorFunction(daytime); }
  void mobilFunction(bool daytime = true) { arrivals->mobilFunction(daytime); }
  void chanceSpecialVisitor(int kind, int facilities = 0) { arrivals->chanceSpecialVisitor(kind, facilities); }
  void createNotif(int kind, bool fromRecord = false, const Value& record = Value(), const std::string& text1 = "",
                   const std::string& text2 = "") {
    notifications->createNotif(kind, fromRecord, record, text1, text2);
  }
  void notificationFunction() { notifications->notificationFunction(); }
  void removeNotifGarbages() { notifications->removeNotifGarbages(); }
  void removeNotif_AllOnReplay() { notifications->removeNotif_AllOnReplay(); }
  void MoveAuto() { camera->MoveAuto(); }
  void MoveWithPress() { camera->MoveWithPress(); }
  void MusicLoopEffects() { sound->MusicLoopEffects(); }
  void CallFadeInOutMusic(bool fadeIn, bool fadeOut = false, bool change = false) {
    sound->CallFadeInOutMusic(fadeIn, fadeOut, change);
  }
  void PlayMusic() { sound->PlayMusic(); }
  void BuangMusic(uint32_t mode) { sound->BuangMusic(mode); }
  void LoopMusic() { sound->LoopMusic(); }
  void LoopOnMenu() { sound->LoopOnMenu(); }
  void attachLoopOnMenu() { sound->attachLoopOnMenu(); }
  void SettingSound(double volume = 1) { sound->SettingSound(volume); }
  void SettingMusic(double volume = 1) { sound->SettingMusic(volume); }
  void SetSoundMusicMenu() { sound->SetSoundMusicMenu(); }
  void SettingQuality() { sound->SettingQuality(); }
  void IfSedangGuide(bool on = true) { guide->IfSedangGuide(on); }

 private:
  bool payFollowBonus(const std::string& flag);
  void registerFrameScripts();
  void buildCaches();
  Stage* stage_ = nullptr;
  // Keys of the per-frame handlers on the stage.
  char mainLoopKey_ = 0, tempLoopKey_ = 0;
  bool mainLoopOn_ = false, tempLoopOn_ = false;
  double moneyShown_ = 0;  // the tweened figure behind `money_tampil`
  // A restore refused since the title menu last read the store: why, and
  // where its file went.
  std::string refusedRestore_, refusedSetAside_;
};

// Hands the platform's changes of render scale to this game object.
void installRescale(Application& app);

}  // namespace pq

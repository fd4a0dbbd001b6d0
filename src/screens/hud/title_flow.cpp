/*
 * Carries the player from the title menu into a game and back. `install` builds the screens once
 * and hands the shared ones to the game object; `initMainMenu` resets the title and attaches the
 * click listener, and `ClickMainMenu` turns element names into menu moves, sound changes or a new
 * or loaded game. `CallProgram` then sets up the game screen and starts a frame handler that
 * rebuilds the saved objects, waits, and leads on to `removeOpening`. `BackToCover` tears all this
 * down and returns to the title. `clickId_`, `jedaOn_` and the two handler keys track what is
 * attached, so attaching and removing must stay paired.
 */
#include "screens/hud/title_flow.h"

#include <utility>

#include "app/application.h"
#include "art/title_art.h"
#include "pack/eventku.h"
#include "platform/stage.h"
#include "platform/store.h"

namespace pq {

using namespace art;

namespace {

// The note under the menu when the stored resort could not be read.
class SaveNote : public ScreenClip {
 public:
  // Starts hidden. `initMainMenu` and `loadGame` reveal it, and `initMainMenu` also rewrites
  // `note2_t` to match whether the bad record was set aside. With the mouse off, the note takes no
  // clicks itself.
  SaveNote() {
    name = "saveNote";
    layer = layer::TITLE;
    x = 320;
    y = 424;
    mouseEnabled = mouseChildren = false;
    addShape([](Painter& p) {
      p.roundRect(-176 + 2, -19 + 3, 352, 38, 10);
      p.fill(SHADOW, 0.25);
      p.roundRect(-176, -19, 352, 38, 10);
      p.fill(0xFFF3E8, 1, true);
      p.stroke(BAD, 1.6);
      // A small warning sign.
      p.polygon({{-156, 9}, {-146, -9}, {-136, 9}});
      p.fill(FLOWER_YELLOW, 1, true);
      p.stroke(shade(BAD, -0.3), 1);
      TextStyle s = titleStyle(13, shade(BAD, -0.35));
      s.align = TextAlign::Center;
      p.text("!", -146, -5, s);
    });
    addText("note_t", centered(titleStyle(13, shade(BAD, -0.35))), -128, -16, 290, 18,
            "The saved resort could not be read.");
    addText("note2_t", centered(bodyStyle(11, 0x6A4A38)), -128, 1, 290, 16,
            "It was put aside safely. Start a new resort to play.");
    visible = false;
  }
};

// The on and off toggles are placed on the same spot, (606, 30), so `SetSoundMusicMenu` has to
// keep exactly one of them visible. The icon lambda copies `on` because it draws after this
// function has returned.
std::shared_ptr<Button> soundToggle(const std::string& n, bool on) {
  ButtonStyle st;
  st.round = true;
  st.tone = on ? Tone::Sea : Tone::Wood;
  st.icon = [on](Painter& p) { drawSpeaker(p, on, 17); };
  auto b = std::make_shared<Button>(n, "", 38, 38, st);
  b->x = 606;
  b->y = 30;
  return b;
}

}  // namespace

// Gives null when no flow is installed or when the installed flow is of another class, so callers
// must test the result.
GameFlow* gameFlowOf(Application& app) { return dynamic_cast<GameFlow*>(app.flow.get()); }

GameFlow::GameFlow(Application& app, bool developer) : app_(app), developer_(developer) {}

// The click, frame and key handlers capture this object, so they must be gone before it is. The
// game object is held by reference and has to be still usable here.
GameFlow::~GameFlow() {
  if (clickId_) app_.removeMouseListener(clickId_);
  if (Stage* s = app_.frameStage()) {
    s->removeFrameHandler(&jedaKey_);
    s->removeKeyHandler(&leaveKey_);
  }
}

const std::vector<std::string>& GameFlow::gameScreenOrder() {
  static const std::vector<std::string> v = {
      "autoSavedClip", "dayAnime",   "balonD",  "DB_object0", "DB_object1", "DB_object2", "DB_object3",
      "DB_object4",    "DB_object5", "DB_object6", "warningDestroy", "moneyD", "uplevelD", "expandD",
      "navigator2",    "navigator1", "navigator3", "optionD", "legendD",   "menuD",      "statD",
      "followD",       "acvD",       "warningExitD", "creditD",  "navigatorX"};
  return v;
}

// The sound and developer buttons are not screen clips, so they are placed by hand: just before
// the first screen clip of a layer above the title's, or at the end when there is none. Appending
// them blindly would draw them over the dialogs and covers of the game.
void GameFlow::insertTitleChild(const DisplayPtr& obj) {
  int index = app_.numChildren();
  for (int i = 0; i < app_.numChildren(); ++i)
    if (dynamic_cast<ScreenClip*>(app_.getChildAt(i)) && layerOf(app_.getChildAt(i)) > layer::TITLE) {
      index = i;
      break;
    }
  app_.addChildAt(obj, index);
}

void GameFlow::install() {
  // `initMainMenu` calls this on each return to the title, so a second run must not add a second
  // set of screens.
  if (installed_) return;
  installed_ = true;
  scene = std::make_shared<TitleScene>();
  addScreen(app_, scene, layer::TITLE);
  mainMenuD = std::make_shared<TitleMenu>();
  addScreen(app_, mainMenuD, layer::TITLE);
  saveNote = std::make_shared<SaveNote>();
  addScreen(app_, saveNote, layer::TITLE);
  btnMusic = soundToggle("btn_music", true);
  btnMute = soundToggle("btn_mute", false);
  insertTitleChild(btnMusic);
  insertTitleChild(btnMute);
  if (developer_) {
    // The developer's money control: only in developer runs.
    ButtonStyle st;
    st.round = true;
    st.tone = Tone::Accent;
    st.icon = [](Painter& p) { drawCoinIcon(p, 20); };
    btnCheat = std::make_shared<Button>("btn_cheat", "", 34, 34, st);
    btnCheat->x = 30;
    btnCheat->y = 30;
    insertTitleChild(btnCheat);
  }
  boxInputName = std::make_shared<BoxInputName>();
  addScreen(app_, boxInputName, layer::TITLE);
  boxLoadGame = std::make_shared<BoxLoadGame>();
  addScreen(app_, boxLoadGame, layer::TITLE);
  optionD1 = std::make_shared<OptionsDialog>(false);
  addScreen(app_, optionD1, layer::TITLE);
  // Closing the title's options sends the menu to "stand", whose frame script plays the buttons in
  // again. The click that opened the options had sent the menu to "standby1", which hides them.
  optionD1->onClosedTitle = [this] { mainMenuD->gotoAndStop("stand"); };
  creditD = std::make_shared<CreditsDialog>();
  addScreen(app_, creditD, layer::TITLE);
  creditD->onClosedTitle = [this] { tutup->showing(); };

  optionD = std::make_shared<OptionsDialog>(true);
  addScreen(app_, optionD, layer::DIALOGS);
  blackD = std::make_shared<DimLayer>("blackD");
  addScreen(app_, blackD, layer::DIM);
  blackD2 = std::make_shared<DimLayer>("blackD2");
  addScreen(app_, blackD2, layer::DIM_LISTS);
  waitLayar = std::make_shared<WaitScreen>("waitLayar");
  addScreen(app_, waitLayar, layer::WAIT);
  tutup = std::make_shared<Cover>("tutup");
  addScreen(app_, tutup, layer::COVER);
  tutupD = std::make_shared<Cover>("tutupD");
  addScreen(app_, tutupD, layer::COVER);
  balonD = std::make_shared<Tooltip>();
  addScreen(app_, balonD, layer::TOOLTIP);

  // The game object shares these six with the flow, so code that knows only the game object
  // reaches the same screens.
  app_.waitLayar = waitLayar;
  app_.blackD = blackD;
  app_.blackD2 = blackD2;
  app_.balonD = balonD;
  app_.tutup = tutup;
  app_.tutupD = tutupD;
}

// Turning the title off also hides the sound toggles, the note and both dialogs. Turning it on
// leaves those alone, because their state depends on the mute flag and the stored record, which
// `initMainMenu` looks at later.
void GameFlow::showTitle(bool on) {
  for (DisplayObject* o : {static_cast<DisplayObject*>(scene.get()), static_cast<DisplayObject*>(mainMenuD.get())})
    o->visible = on;
  if (!on) {
    btnMusic->visible = btnMute->visible = false;
    saveNote->visible = false;
    boxInputName->hiding();
    boxLoadGame->hiding();
  }
  if (btnCheat) btnCheat->visible = on;
}

// ---- Title menu ----------------------------------------------------------------

void GameFlow::initMainMenu() {
  // Everything below uses the screens, so they have to exist first.
  install();
  Application& a = app_;
  a.showMemoryUsage(true);
  a.cheatPlus = 0;
  mainMenuD->child<TextField>("version_t")->setText(std::string("ver.") + Application::game_version);
  showTitle(true);
  scene->replayTitle();
  waitLayar->hiding();
  blackD->visible = blackD2->visible = false;
  balonD->hiding();
  tutup->showing();
  creditD->init(a, false);
  optionD1->init(a);
  boxInputName->init(a);
  boxLoadGame->init(a);
  // Must run before the note and `MenuIfAdaSave`, which read the `savedGameState` and `adaSave` of
  // the check.
  a.CheckLocalData();
  saveNote->visible = a.savedGameState == SavedGameState::Unreadable;
  if (auto* t = saveNote->child<TextField>("note2_t"))
    t->setText(a.savedGameSetAside.empty() ? "Start a new resort to play."
                                           : "It was put aside safely. Start a new resort to play.");
  // The mute flag and the music requests start clear; the volumes stay.
  a.isMuteAll = false;
  a.fadeInMusic = a.fadeOutMusic = a.fadeChangeMusic = false;
  a.CallFadeInOutMusic(true, false, false);
  a.firstCall = a.onEndDay = a.isPreEnterGame = a.isInitObjectRecord = false;
  MenuIfAdaSave();
  mainMenuD->gotoAndStop("stand");
  // Drops a listener left from an earlier visit before adding one. Otherwise its id would be
  // overwritten, it could no longer be removed, and one click would be handled twice.
  RemoveAllMainMenuListeners();
  clickId_ = a.addMouseListener(MouseEventType::Click, [this](MouseEvent& e) { ClickMainMenu(e); });
  a.mouseEnabled = false;
  SetSoundMusicMenu();
  // The track is changed only when another one is set, so music already playing as number 1 is not
  // restarted.
  if (a.jenisMusic != 1) {
    a.BuangMusic(1);
    a.jenisMusic = 1;
    a.PlayMusic();
  }
  a.attachLoopOnMenu();
}

void GameFlow::RemoveAllMainMenuListeners() {
  if (clickId_) app_.removeMouseListener(clickId_);
  clickId_ = 0;
}

// Without a stored resort the load button is darkened and takes no clicks.
// `TitleMenu::animateGhosts` copies this colour transform to the button's moving copy, so the tint
// also holds during the transitions. The pointer is used unchecked: "btn_load" must stay in the
// menu's button table.
void GameFlow::MenuIfAdaSave() {
  Button* load = mainMenuD->button("btn_load");
  if (app_.adaSave) {
    load->colorTransform = ColorTransform{};
    load->mouseEnabled = true;
    load->buttonMode = true;
  } else {
    load->colorTransform = darkTint();
    load->mouseEnabled = false;
    load->buttonMode = false;
  }
}

void GameFlow::SetSoundMusicMenu() {
  btnMute->visible = app_.isMuteAll;
  btnMusic->visible = !app_.isMuteAll;
  app_.SetSoundMusicMenu();
}

// Searches the display tree depth first and takes the first match, shown or hidden. A name used by
// both dialogs, such as "btn_ok", therefore reaches the one that comes first in the tree. Nothing
// happens for an unknown name or while no click listener is attached.
void GameFlow::clickTitle(const std::string& instanceName) {
  DisplayObject* target = nullptr;
  std::function<DisplayObject*(DisplayObject*)> find = [&](DisplayObject* o) -> DisplayObject* {
    for (const auto& c : o->children()) {
      if (c->name == instanceName) return c.get();
      if (DisplayObject* d = find(c.get())) return d;
    }
    return nullptr;
  };
  target = find(&app_);
  if (!target) return;
  MouseEvent e{MouseEventType::Click, 0, 0, target, &app_};
  if (clickId_) ClickMainMenu(e);
}

void GameFlow::ClickMainMenu(MouseEvent& e) {
  if (!e.target) return;
  Application& a = app_;
  // The click may land on a part inside a button, so the walk climbs from the target to the
  // element that bears the resolved name. Its parent `box` then tells the OK and CANCEL buttons of
  // the two dialogs apart, since they share their names.
  const std::string n = ScreenClip::nameOf(e.target, &a);
  DisplayObject* target = e.target;
  while (target && target->name != n) target = target->parent();
  const DisplayObject* box = target ? target->parent() : nullptr;
  auto fadeOut = [&a] { a.CallFadeInOutMusic(false, true, false); };
  auto fadeIn = [&a] { a.CallFadeInOutMusic(true, false, false); };

  if (n == "btn_playGame") {
    a.PlaySound("click1");
    mainMenuD->gotoAndPlay("init_load");
  } else if (n == "btn_back") {
    a.PlaySound("click1");
    mainMenuD->gotoAndStop("stand");
  } else if (n == "btn_newGame") {
    fadeOut();
    a.PlaySound("click1");
    mainMenuD->gotoAndPlay("standby1");
    a.randomPlayerName();
    boxInputName->showing(a.playerName);
  } else if (n == "btn_cancel" && box == boxInputName.get()) {
    fadeIn();
    a.PlaySound("click1");
    mainMenuD->gotoAndPlay("init_load");
    boxInputName->hiding();
  } else if (n == "btn_ok" && box == boxInputName.get()) {
    fadeOut();
    a.PlaySound("click1");
    newGame();
  } else if (n == "btn_load") {
    fadeOut();
    a.PlaySound("click1");
    mainMenuD->gotoAndPlay("standby1");
    // A record without a text name keeps the current player name. The stored day counts from 0, so
    // the dialog gets one more: day 0 reads "DAY-1".
    a.playerName = a.gameRecord["playerName"].isText() ? a.gameRecord["playerName"].text() : a.playerName;
    boxLoadGame->isi(a.playerName, a.day + 1);
    boxLoadGame->showing();
  } else if (n == "btn_cancel" && box == boxLoadGame.get()) {
    fadeIn();
    a.PlaySound("click1");
    mainMenuD->gotoAndPlay("init_load");
    boxLoadGame->hiding();
  } else if (n == "btn_ok" && box == boxLoadGame.get()) {
    a.PlaySound("click1");
    loadGame();
  } else if (n == "btn_music") {
    // This button shows while sound is on, so clicking it mutes. `SetSoundMusicMenu` then swaps it
    // for `btn_mute`, whose branch sets both volumes to 1 rather than to what they were before
    // muting.
    a.isMuteAll = true;
    a.CallFadeInOutMusic(false, false, false);
    a.PlaySound("click1");
    a.sfxVol = a.musicVol = 0;
    a.sfxTransform = 0;
    a.SettingSound(0);
    a.SettingMusic(0);
    SetSoundMusicMenu();
  } else if (n == "btn_mute") {
    a.isMuteAll = false;
    fadeIn();
    a.PlaySound("click1");
    a.sfxVol = a.musicVol = 1;
    a.sfxTransform = 1;
    a.SettingSound(1);
    a.SettingMusic(1);
    SetSoundMusicMenu();
  } else if (n == "btn_option") {
    a.PlaySound("click1");
    optionD1->opened();
    mainMenuD->gotoAndPlay("standby1");
  } else if (n == "btn_credit") {
    a.PlaySound("click1");
    creditD->opened();
  } else if (n == "btn_more" || n == "btn_sponsor") {
    a.PlaySound("click1");
    a.gotoSponsorWebsite();
  } else if (n == "btn_developer") {
    a.PlaySound("click1");
    a.gotoDeveloperWebsite();
  } else if (n == "btn_cheat" && developer_) {
    a.addCheatPlus(10000);
  }
}

void GameFlow::newGame() {
  Application& a = app_;
  // The stored resort stays as the backup until the new one is saved.
  if (a.adaSave) {
    // This has to come before `ClearData`. Only a record that reads back as Ok is written again,
    // so a failed read never stores an empty value.
    Value stored;
    if (a.myCookies.read(stored) == Store::ReadResult::Ok) a.myCookies.write(stored);
  }
  a.ClearData();
  MenuIfAdaSave();
  // The typed name is assigned after this call, so whatever the call leaves in `playerName` is
  // replaced by the player's choice.
  a.loadDataGame(false);
  a.playerName = boxInputName->input()->text();
  boxInputName->hiding();
  RemoveAllMainMenuListeners();
  tutup->showing();
  GoToGame0();
}

void GameFlow::loadGame() {
  Application& a = app_;
  boxLoadGame->hiding();
  // No title click may arrive while the record is loading or once the game is on its way. The
  // failure branch below attaches the listener again, since the player stays on the title.
  RemoveAllMainMenuListeners();
  if (!a.loadDataGame(true)) {
    // The record turned out unusable: stay on the title and say so.
    a.CheckLocalData();
    // The load has already failed, so the state is forced to Unreadable even if the fresh check
    // finds nothing wrong. With `adaSave` cleared, `MenuIfAdaSave` then disables the load button
    // and the same record cannot be tried again from the menu.
    if (a.savedGameState != SavedGameState::Unreadable) {
      a.savedGameState = SavedGameState::Unreadable;
      a.adaSave = false;
    }
    saveNote->visible = true;
    MenuIfAdaSave();
    // The click on the load button had faded the music out, so staying on the title has to bring
    // it back.
    a.CallFadeInOutMusic(true, false, false);
    mainMenuD->gotoAndPlay("init_load");
    clickId_ = a.addMouseListener(MouseEventType::Click, [this](MouseEvent& e) { ClickMainMenu(e); });
    return;
  }
  GoToGame0();
}

void GameFlow::GoToGame0() {
  optionD1->removingAll();
  creditD->removingAll();
  app_.gotoAndPlay("pre_load");
}

void GameFlow::PreLoad() { waitLayar->showing2("build map"); }

// ---- Game screen -----------------------------------------------------------------

void GameFlow::CallProgram() {
  Application& a = app_;
  showTitle(false);
  a.showMemoryUsage(true);
  if (a.navigatorX) a.navigatorX->setText("size_t", std::to_string(a.myCookies.sizeBytes()) + " byte");
  a.firstLoad = true;
  // Day 0 means a new game. With `day` 0, `endTutorial` and `opening_ending` are false and
  // `opening_anime` is true, so the opening and the tutorial follow; with `day` 3 all three are
  // reversed and play starts directly with the report.
  a.endTutorial = a.day != 0;
  a.opening_anime = !a.endTutorial;
  a.opening_ending = a.endTutorial;
  a.sedangGuide = a.animeDay = a.ismainloop = a.endrecording = a.useTileTutorial = a.belum_event = false;
  a.setMoney(a.moneyWithCheat());

  if (a.mousing) {
    a.mousing->x = a.mousing->y = -50;
    a.mousing->mouseEnabled = a.mousing->mouseChildren = false;
  }
  a.playInput->clearFocus();
  a.focusing = nullptr;
  a.RemoveTempObject();
  a.autoPausedClip->setVisible(false);
  a.quickdestroyNotif->setVisible(false);
  a.dataForAchievement();
  a.dataForMission();
  a.propertyD->callDefault();
  // Names found as screen clips are initialised here. "navigator2" and "expandD" have their own
  // branches for when that lookup finds nothing; any other name that is not found is passed over
  // silently.
  for (const std::string& n : gameScreenOrder()) {
    bool flag = n == "acvD" || n == "creditD";
    if (ScreenClip* s = screenNamed(a, n)) {
      s->init(a, flag);
    } else if (n == "navigator2") {
      a.navigator2->init(a);
    } else if (n == "expandD") {
      a.expandD->init(a);
    }
  }

  a.navigator3->jalanJam(a.hourDay);
  a.blackD->setVisible(false);
  a.blackD2->setVisible(false);
  a.navigator3->setMoney(a.money);
  a.countTotalBooth();
  a.countMinibooth();
  a.realTimeResort("popularity");
  a.navigator1->setText("visitor_t", "0");
  a.realTimeResort("employee");
  a.realTimeResort("scenery");
  a.updateRealTime("Room", 0, "Cottage");
  a.updateRealTime("Room", 0, "Lodge");
  a.updateRealTime("JanitorRoom", 0, "JanitorRoom");
  for (const char* k : {"Sauna", "Gym", "Jacuzi", "Arcade", "Spa", "Pool", "Golf", "Medical", "Bar", "Minimarket",
                        "JapanResto", "BaratResto", "IndiaResto", "Icecream", "Hotdog", "Taco", "Giftshop"})
    a.updateRealTime("Facility", 0, k);
  a.hitungTotalRP(true);
  a.SettingPauseD();
  // Both flags must be clear before the frame handler starts, because the first call of
  // `JedaToCreateGamePlay` rebuilds the saved objects only then.
  a.isPreEnterGame = a.isInitObjectRecord = false;
  tutup->showing();
  a.CatchMapSprite();
  a.MapSprite->initObject();
  a.initBuildTools();  // the placing ghost and the tool cursors

  jedaOn_ = true;
  if (Stage* s = a.frameStage()) {
    // The handler holds a plain `this`, so a weak pointer to the game object is checked before
    // each call. The address of `jedaKey_` identifies the handler for removal; the value of that
    // field is not used.
    std::weak_ptr<DisplayObject> life = a.weak_from_this();
    s->addFrameHandler(&jedaKey_, [this, life] {
      if (!life.expired()) JedaToCreateGamePlay();
    });
  }
}

// Runs once a frame in two stages. The first call rebuilds the saved objects, sets both flags and
// returns. Later calls count `jeda_enter` up until `counterToTick` gives a value other than 0;
// then the handler removes itself and play begins, through `playOpening` if it is set and the
// opening is still due.
void GameFlow::JedaToCreateGamePlay() {
  Application& a = app_;
  if (!jedaOn_) return;
  if (!a.isPreEnterGame && !a.isInitObjectRecord) {
    waitLayar->showing2("initialize objects");
    a.CallFadeInOutMusic(false, false, true);
    a.rebuildSavedObjects();
    a.realTimeResort("visitor");
    a.isPreEnterGame = a.isInitObjectRecord = true;
    return;
  }
  ++a.jeda_enter;
  if (a.counterToTick(a.jeda_enter) == 0) return;
  a.jeda_enter = 0;
  a.removeTempMainloop();
  jedaOn_ = false;
  if (Stage* s = a.frameStage()) s->removeFrameHandler(&jedaKey_);
  waitLayar->hiding();
  tutupD->showing();
  if (a.opening_ending || !playOpening)
    removeOpening();
  else
    playOpening(a);
}

// The start of play, reached directly for a resort past day 0 or when no opening is set, otherwise
// from the opening when it ends. Input is attached here and not earlier, so the player cannot act
// on the map during the wait.
void GameFlow::removeOpening() {
  Application& a = app_;
  // The three bars slide in.
  for (const char* n : {"navigator1", "navigator2", "navigator3"}) {
    if (ScreenClip* s = screenNamed(a, n))
      s->opening();
    else if (std::string(n) == "navigator2")
      a.navigator2->opening();
  }
  a.opening_anime = false;
  a.opening_ending = true;
  a.playInput->attach();
  a.canStartPan = true;
  if (developer_)
    if (Stage* s = a.frameStage()) {
      std::weak_ptr<DisplayObject> life = a.weak_from_this();
      // Works only while a map exists, and on the key going down. `BackToCover` removes it by the
      // same key address.
      s->addKeyHandler(&leaveKey_, [this, life, s](const KeyEvent& k) {
        if (!life.expired() && k.down && k.keyCode == KEY_ESCAPE && s->isKeyDown(KEY_CONTROL) && app_.MapSprite)
          BackToCover();
      });
    }
  if (a.endTutorial) {
    a.navigator2->openIntroduction("dragMouse");
    a.ShowFirstReport();
  } else {
    a.guide->CreateTutorial();
  }
}

// Stops the main loop and drops the game object's tick subscriptions. `all` goes straight to the
// input's `detach`; `BackToCover` calls this with true at the start and with false near the end.
void GameFlow::RemoveAllMainListeners(bool all) {
  Application& a = app_;
  a.removeTempMainloop();
  a.removeMainLoop();
  a.playInput->detach(all);
  a.events.off(Eventku::FPS_TICK, &a);
  a.events.off(Eventku::AFTER_TICK, &a);
  a.events.off(Eventku::AFTER_RECLOAD, &a);
}

// Teardown runs from the outside in: first handlers and input, then guides, notices and panels,
// then the map, and last the variables and the timeline. Stopping the handlers first keeps a tick
// or a key from reaching objects that are half removed.
void GameFlow::BackToCover() {
  Application& a = app_;
  // A game left during its start-up wait stops waiting.
  jedaOn_ = false;
  if (Stage* s = a.frameStage()) {
    s->removeFrameHandler(&jedaKey_);
    s->removeKeyHandler(&leaveKey_);
  }
  RemoveAllMainListeners();
  a.playInput->clearFocus();
  a.focusing = nullptr;
  a.autoTarget = nullptr;
  a.tempDrag = nullptr;
  a.guide->removeGuide();
  a.GuideD.reset();
  a.GuideIn.reset();
  a.removeNotif_AllOnReplay();
  a.removeSampahGarbages_All();
  a.tempObject->removingAll();
  a.tempObject->removeFromParent();
  // The title has the system arrow, whatever tool was on.
  a.ChangeCursor("none");
  if (a.mouseCursor) a.mouseCursor->removeFromParent();
  // Panels that the lookup does not return as screen clips are cleaned up by name. A new panel of
  // that kind in `initWithGame` needs its own branch here, or it keeps its state into the next
  // game.
  for (const std::string& n : Application::initWithGame) {
    if (ScreenClip* s = screenNamed(a, n))
      s->removingAll();
    else if (n == "navigator2")
      a.navigator2->removingAll();
    else if (n == "dialog_scenery")
      a.dialog_scenery->removingAll();
    else if (n == "dialog_extra")
      a.dialog_extra->removingAll();
    else if (n == "expandD")
      a.expandD->removingAll();
    else if (n == "dialog_tips")
      a.dialog_tips->removingAll();
  }
  a.TempList_Pop = Value();
  a.Mission_Temp = Value::list();
  // Sent while the map still exists, so listeners that clean up can still reach it. The map is
  // released just after.
  a.dispatch(Eventku::REMOVING_ALL);
  a.dispatch(Eventku::REMOVING_TILE);
  if (a.MapSprite) {
    a.MapSprite->removingAll();
    a.MapSprite->removeFromParent();
    a.MapSprite.reset();
  }
  if (a.opening) {
    a.opening->removeFromParent();
    a.opening.reset();
  }
  RemoveAllMainListeners(false);
  balonD->hiding();
  waitLayar->hiding();
  a.CreateNewVariables();
  a.showMemoryUsage(true);
  // Comes last because the menu frame starts `initMainMenu`, which expects the old game to be
  // gone.
  a.gotoAndStop("menu");
}

}  // namespace pq

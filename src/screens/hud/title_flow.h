// The game's passage from the title menu into the game screen and back:
// the title screen and its one click handler, the wait screen, the
// game-screen set-up, the start-up wait, the start of play and the teardown
// when the player leaves a game.
//
// Made by start-up and installed as the game object's `flow`:
//   auto flow = std::make_shared<GameFlow>(app, developer);
//   app.flow = flow;
//   flow->install();  // puts the title screen and the shared screens on app
// The game object's timeline then calls initMainMenu (frame 3), PreLoad
// (frame 4) and CallProgram (frame 11).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/services.h"
#include "screens/hud/title_screens.h"
#include "screens/hud/ui_kit.h"

namespace pq {

class Application;

class GameFlow : public TitleFlow {
 public:
  GameFlow(Application& app, bool developer);
  ~GameFlow() override;
  GameFlow(const GameFlow&) = delete;
  GameFlow& operator=(const GameFlow&) = delete;

  // Builds the title screen and the shared screens (once).
  void install();

  // ---- The timeline's frames ---------------------------------------------
  void initMainMenu() override;
  void PreLoad() override;
  void CallProgram() override;
  void removeOpening() override;
  void BackToCover() override;

  // ---- Title screen ---------------------------------------------------------
  void ClickMainMenu(MouseEvent& e);
  void RemoveAllMainMenuListeners();
  // The note under the menu: the stored resort refused, or its backup offered.
  void showSaveNote();
  bool mainMenuListening() const { return clickId_ != 0; }
  void MenuIfAdaSave();
  void SetSoundMusicMenu();
  void GoToGame0();
  // Runs the title handler as a click on the named element would (tests).
  void clickTitle(const std::string& instanceName);

  // ---- Game screen ----------------------------------------------------------
  void JedaToCreateGamePlay();
  bool startupWaitAttached() const { return jedaOn_; }
  void RemoveAllMainListeners(bool all = true);
  // Plays the opening of a new game, which calls removeOpening() when it
  // ends; unset: play starts at once.
  std::function<void(Application&)> playOpening;

  // The names of the game-screen clips set up with the game object, in the
  // order of the set-up (the flag passed to init is true for "acvD" and
  // "creditD").
  static const std::vector<std::string>& gameScreenOrder();

  // ---- The screens ------------------------------------------------------------
  std::shared_ptr<TitleScene> scene;
  std::shared_ptr<TitleMenu> mainMenuD;
  std::shared_ptr<BoxInputName> boxInputName;
  std::shared_ptr<BoxLoadGame> boxLoadGame;
  std::shared_ptr<OptionsDialog> optionD1, optionD;
  std::shared_ptr<CreditsDialog> creditD;
  std::shared_ptr<Button> btnMusic, btnMute, btnCheat;
  std::shared_ptr<ScreenClip> saveNote;  // "the saved resort could not be read"
  std::shared_ptr<WaitScreen> waitLayar;
  std::shared_ptr<Cover> tutup, tutupD;
  std::shared_ptr<Tooltip> balonD;
  std::shared_ptr<DimLayer> blackD, blackD2;

  bool developer() const { return developer_; }

 private:
  void showTitle(bool on);
  void newGame();
  void loadGame();
  void insertTitleChild(const DisplayPtr& obj);
  Application& app_;
  bool developer_;
  bool installed_ = false;
  int clickId_ = 0;
  bool jedaOn_ = false;
  bool restoreStopped_ = false;  // the map's restore stopped on a saved value
  char jedaKey_ = 0;
  char leaveKey_ = 0;  // the developer's Control + Escape back to the title
};

// The game flow of a game object, when it is a GameFlow.
GameFlow* gameFlowOf(Application& app);

}  // namespace pq

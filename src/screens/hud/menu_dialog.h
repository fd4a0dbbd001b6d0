// The in-game menu `menuD`, opened by the bottom bar's menu button, and its
// exit confirmation `warningExitD`.
//
// The menu pauses the game and dims the screen while it is open (or hidden
// behind one of its sub-dialogs): resume, the options `optionD`, the credits
// `creditD` and leaving the game through the confirmation. The options,
// the credits and the confirmation's no show the menu again; the
// confirmation's yes returns to the title menu without saving.
#pragma once

#include "screens/hud/ui_kit.h"

namespace pq {

class MenuDialog : public ScreenClip {
 public:
  MenuDialog();
  // Pauses, dims, pops in (0.25 s, elastic) and listens to its clicks.
  void opened() override;
  TextField* placeText() const { return place_; }
  TextField* dayText() const { return day_; }

 protected:
  void setup() override;
  void clicked(const std::string& n, DisplayObject& target) override;

 private:
  // Hides the menu and opens the named sub-dialog over the dim layer.
  void toSubDialog(const std::string& sound, const std::string& dialogName);
  TextField* place_ = nullptr;
  TextField* day_ = nullptr;
};

class WarningExitDialog : public ScreenClip {
 public:
  WarningExitDialog();
  // Pops in; the menu under it has already paused and dimmed.
  void opened() override;

 protected:
  void setup() override;
  void clicked(const std::string& n, DisplayObject& target) override;
};

// Puts both dialogs on the game object (once); the game-screen set-up
// initialises them by name and leaving the game releases them.
void installMenuDialogs(Application& app);

}  // namespace pq

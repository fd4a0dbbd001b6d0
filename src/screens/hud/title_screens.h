// The title screen's clips: the animated scene, the menu `mainMenuD` with
// its three resting states, the name box `BoxInputName`, the load box
// `BoxLoadGame`, the options dialogs `optionD1` / `optionD` and the credits
// `creditD`. Their clicks on the title screen reach the game object's one
// title handler (GameFlow::ClickMainMenu) by instance name.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/links.h"
#include "screens/hud/ui_kit.h"

namespace pq {

class BitmapData;

// The sunny resort behind the menu, with its swaying palms, drifting clouds,
// gulls, glints and surf. Takes no clicks.
class TitleScene : public ScreenClip {
 public:
  TitleScene();
  void advanceFrame() override;
  // The big title lettering pops in again.
  void replayTitle();

 private:
  struct Mover {
    DisplayObject* obj;
    double baseX, baseY, speed, phase;
  };
  std::vector<Mover> clouds_, gulls_;
  std::vector<DisplayObject*> crowns_;
  std::vector<double> crownBase_;
  std::vector<DisplayObject*> letters_;
  std::vector<double> letterY_;
  std::shared_ptr<Shape> surf_;
  std::vector<std::shared_ptr<Shape>> surfFrames_;
  int tick_ = 0;
  int titleTick_ = 0;
};

// The title menu: nine buttons in three groups and `version_t`.
// Frames: 1 "stand" (hide all, play the entrance from "anime"), 2..27
// entrance, 27 rest on the main set, 28 "init_load" to 38 rest on the game
// set, 39 "standby1" to 49 rest with neither set.
class TitleMenu : public ScreenClip {
 public:
  TitleMenu();
  static const std::vector<std::string>& mainSet();
  static const std::vector<std::string>& gameSet();
  static const std::vector<std::string>& linkSet();
  Button* button(const std::string& n) const;
  void showSet(const std::vector<std::string>& names, bool on);
  void advanceFrame() override;

  // Frame scripts.
  void onFrame1();
  void onFrame27();
  void onFrame28();
  void onFrame38();
  void onFrame39();

 private:
  struct Ghost {
    std::string button;
    std::shared_ptr<Sprite> holder;
  };
  void animateGhosts();
  Ghost* ghost(const std::string& n);
  std::vector<Ghost> ghosts_;
  std::vector<std::string> leaving_;  // the set that was shown when "standby1" began
};

// The new-game name box.
class BoxInputName : public ScreenClip {
 public:
  BoxInputName();
  void init(Application& m, bool flag = false) override;
  void showing(const std::string& proposed);
  void hiding() override;
  TextField* input() const { return input_.get(); }
  static constexpr int MAX_CHARS = 20;

 protected:
  void resting() override { hiding(); }

 private:
  std::shared_ptr<TextField> input_;
  std::shared_ptr<Cover> cover_;
};

// The load box: the stored resort's name and day.
class BoxLoadGame : public ScreenClip {
 public:
  BoxLoadGame();
  void init(Application& m, bool flag = false) override;
  void isi(const std::string& name, uint32_t day);
  void showing() override;
  void hiding() override;
  TextField* player() const { return player_.get(); }
  TextField* dayText() const { return day_.get(); }

 protected:
  void resting() override { hiding(); }

 private:
  std::shared_ptr<TextField> player_, day_;
  std::shared_ptr<Cover> cover_;
};

// The options: quality and the two volumes. `inGame` false: the title
// screen's `optionD1` (backdrop `layar`, shown at once); true: the game
// screen's `optionD` (its `btn_bg`, a quick pop).
class OptionsDialog : public ScreenClip {
 public:
  explicit OptionsDialog(bool inGame);
  void init(Application& m, bool flag = false) override;
  void opened() override;
  void closed() override;
  void removingAll() override;
  void settingQuality(const std::string& q);
  VolumeSlider* musicBar() const { return music_.get(); }
  VolumeSlider* soundBar() const { return sound_.get(); }
  bool inGame() const { return inGame_; }
  // Called when the title options close (the title menu goes to "stand").
  std::function<void()> onClosedTitle;

 protected:
  void setup() override;
  void clicked(const std::string& n, DisplayObject& target) override;

 private:
  void closeButton();
  bool inGame_;
  std::shared_ptr<VolumeSlider> music_, sound_;
  SliderDrag drag_;
};

// The credits: a scroll inside its frame, with the studio's two links.
class CreditsDialog : public ScreenClip {
 public:
  CreditsDialog();
  void init(Application& m, bool flag = false) override;
  void opened() override;
  void closing() override;
  void removingAll() override;
  bool inGame() const { return inGame_; }
  // The scroll's frame (227 frames: 1 rest, "anime" from 2, 227 loops).
  Clip* creditTeks() const;
  // Called when the title credits close (the cover plays).
  std::function<void()> onClosedTitle;

 protected:
  void setup() override;
  void clicked(const std::string& n, DisplayObject& target) override;

 private:
  bool inGame_ = false;
};

}  // namespace pq

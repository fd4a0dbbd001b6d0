// The small clips that tell the player about the game's flow: the badge of
// the auto-pause `autoPausedClip` (a panel or dialog holds the game), the
// pause sign `pauseD` (the player paused), and the autosave toast
// `autoSavedClip` (the day is being saved, or could not be saved).
#pragma once

#include <memory>
#include <string>

#include "app/panels.h"
#include "screens/hud/ui_kit.h"

namespace pq {

// Frame 1 at rest; "anim" from frame 2, resting at frame 6; "closed" from
// frame 7, hidden at frame 12.
class AutoPausedClip : public PanelClip<AutoPausedClipApi> {
 public:
  AutoPausedClip();
  void init(Application& m, bool flag = false) override;
  void callPlay() override;
  void closed() override;
  void hiding() override;

 protected:
  void setup() override;
  void resting() override { hiding(); }
};

// The player's pause sign: shown and hidden by the game object only.
class PauseScreen : public ScreenClip, public PanelApi {
 public:
  PauseScreen();
  bool isVisible() const override { return visible; }
  void setVisible(bool on) override;

 protected:
  void setup() override;
  void resting() override { visible = false; }
};

// Labels "stand" (frame 1), "anim" (from 2), "stopwhile" (30, where it
// holds until the save is done) and "continue_anim" (31 to 47, where it
// hides). The text `isi_t` and the check mark `chk` are in the child `clip`
// over the plate `bg_saved`; a failed save shows its text in the bad colour
// with a warning sign `err` instead of the check mark, and stays up longer.
class AutoSavedClip : public PanelClip<AutoSavedClipApi> {
 public:
  AutoSavedClip();
  static constexpr int HOLD_FRAME = 30;
  static constexpr int LAST_FRAME = 47;
  // How long a failed save's toast stays at its hold after the save ended.
  static constexpr double FAILED_HOLD_SECONDS = 3;

  Sprite* clip = nullptr;
  TextField* isi_t = nullptr;
  DisplayObject* chk = nullptr;
  DisplayObject* err = nullptr;
  DisplayObject* bg_saved = nullptr;
  bool failed() const { return failed_; }

  using ScreenClip::init;
  void init() override;
  void hiding() override;
  void isi(const std::string& text) override;
  void isiFailed(const std::string& text) override;
  void showing() override;
  void continueAnim() override;
  std::string currentLabel() const override { return Clip::currentLabel(); }
  void removingAll() override;

 protected:
  void setup() override;
  void resting() override { hiding(); }

 private:
  void setText(const std::string& text);
  void pose(int frame);
  bool failed_ = false;
  double textW_ = 0;
};

}  // namespace pq

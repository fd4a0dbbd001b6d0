// The achievement pop-up: a medal and a plate with the achievement's title
// and reward, popping open near the top of the screen. Pop-ups wait in the
// queue `achievements` and only its head plays: it opens (0.75 s, elastic),
// holds 42 frames and closes (0.5 s), then leaves the queue and the next one
// opens. It counts displayed frames, so it plays while the game is paused.
#pragma once

#include <string>

#include "app/app_achievements.h"
#include "screens/hud/ui_kit.h"

namespace pq {

class Achievement : public ScreenClip {
 public:
  Achievement();
  ~Achievement() override;

  static constexpr double posisiX = 252, posisiY = 65;
  static constexpr uint32_t HOLD_FRAMES = 42;
  static constexpr double OPEN_SECONDS = 0.75, CLOSE_SECONDS = 0.5;

  std::string jenis;
  uint32_t counter = 0;
  bool garbage = false;
  bool startplay = false;
  bool standby = false;
  TextField* desc_t = nullptr;
  TextField* bonus_t = nullptr;

  // Sets up a new pop-up for the key, appends its entry to the queue and
  // puts it, hidden, on the game object.
  void creating(Application& main, const std::string& key, AchievementQueue& queue);
  // One displayed frame: start when at the head of the queue, then hold and
  // close.
  void playThis();
  // Leaving the game screen: off the screen, listeners, tweens and links gone.
  void removingAll() override;

 protected:
  void setup() override;
  void resting() override {}

 private:
  bool atHead() const;
  void start();
  void reopen();
  void popOpen();  // the elastic pop from nothing; fully open sets `standby`
  void close();
  void closeDone();
  void unlisten();
  AchievementQueue* queue_ = nullptr;
  bool waited_ = false;   // hidden under a dialog after it had opened
  bool closing_ = false;  // its closing has begun
};

}  // namespace pq

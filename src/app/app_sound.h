// The game object's sound service: effects by short id through `soundBook`,
// the one music channel with its track choice and its three fades, the
// volumes and mute-all, and the render quality. Nothing here is stored.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/services.h"

namespace pq {

class Application;
class Stage;

// Where the service sends its sounds: the platform's player by default.
class SoundOutput {
 public:
  virtual ~SoundOutput() = default;
  // A channel, or -1 when nothing plays. loops: -1 repeats for ever.
  virtual int play(const std::string& name, double volume, int loops, std::function<void()> onComplete);
  virtual void setVolume(int channel, double volume);
  virtual void stop(int channel);
};

class GameSound : public SoundControl {
 public:
  explicit GameSound(Application& app, std::shared_ptr<SoundOutput> out = nullptr);
  ~GameSound() override;

  void MusicLoopEffects() override;
  void CallFadeInOutMusic(bool fadeIn, bool fadeOut, bool change) override;
  void playSound(const std::string& id) override;
  void PlayMusic() override;
  void BuangMusic(uint32_t mode) override;
  void LoopMusic() override;
  void LoopOnMenu() override;
  void attachLoopOnMenu() override;
  void SettingSound(double volume) override;
  void SettingMusic(double volume) override;
  void SetSoundMusicMenu() override;
  void SettingQuality() override;

  // The render quality last applied ("high" until one is).
  const std::string& appliedQuality() const { return quality_; }
  // Hands a quality level to the display; when unset the level is only kept.
  static std::function<void(const std::string& level)> renderQuality;

 private:
  void apply();  // the playing channel takes the music volume
  void trackEnded(uint64_t play);
  Application& app_;
  std::shared_ptr<SoundOutput> out_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // keys and guards the stage handler
  Stage* menuStage_ = nullptr;
  bool menuLoopAttached_ = false;
  uint64_t musicPlay_ = 0;  // numbers the tracks started, so a late completion of an old one is ignored
  std::string quality_ = "high";
};

// The effect ids of `soundBook` with their library sounds, in table order.
const std::vector<std::pair<std::string, std::string>>& soundBookTable();

// Gives the game object its sound service (sending sounds to `out`, the
// platform's player by default), fills `soundBook`, and renders the sound
// library once when audio is available (never in headless runs).
void installSound(Application& app, std::shared_ptr<SoundOutput> out = nullptr);

// The player's sound controls as the title menu and the options dialogs use them.
// The title menu's toggle: `btn_music` mutes (true), `btn_mute` unmutes (false).
void menuMuteToggle(Application& app, bool mute);
// Volume sliders: 0 to 1, kept to two decimals; above 0 clears mute-all first.
void musicSlider(Application& app, double volume);
void soundSlider(Application& app, double volume);
// The options dialogs' default button.
void soundDefaults(Application& app);
// Chooses "high", "medium" or "low"; false (nothing changed) for any other text.
bool chooseQuality(Application& app, const std::string& level);
// The sound part of each opening of the title menu: mute and the requests
// cleared, a fade-in requested, the toggle shown, the title track started,
// and the menu's per-frame music step attached.
void soundOnTitleMenu(Application& app);

}  // namespace pq

// Sound effects and music, looked up by name. Sounds are synthesised by the
// game and registered as sample buffers. With no audio device (or headless)
// everything still works and plays nothing.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace pq {

// Mono float samples at Audio::RATE, -1..1.
struct SoundSamples {
  std::vector<float> data;
  bool stereo = false;  // interleaved L/R when true
};

class Audio {
 public:
  static constexpr int RATE = 44100;
  static Audio& get();

  // Opens the device; false (and silent from then on) when there is none.
  bool open(bool enabled = true);
  void close();
  bool available() const { return open_; }

  void registerSound(const std::string& name, SoundSamples samples);
  bool hasSound(const std::string& name) const;
  std::vector<std::string> soundNames() const;

  // Plays a sound; returns a channel number (or -1 when silent / unknown).
  // loops: extra repetitions (-1 forever). onComplete runs on the game
  // thread in a later frame when the channel ends (not when stopped).
  int play(const std::string& name, double volume = 1, int loops = 0, std::function<void()> onComplete = {});
  void setVolume(int channel, double volume);
  void stop(int channel);
  void stopAll();
  bool playing(int channel) const;
  // Delivers completion events; called once per frame by the loop.
  void pump();

 private:
  Audio() = default;
  struct Impl;
  Impl* impl();
  bool open_ = false;
};

}  // namespace pq

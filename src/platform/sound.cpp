#include "platform/sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <utility>

namespace pq {

namespace {
constexpr int kChannels = 32;
}  // namespace

namespace detail {

struct AudioState {
  struct Sound {
    std::vector<int16_t> pcm;  // interleaved stereo
    Mix_Chunk* chunk = nullptr;
  };
  std::map<std::string, Sound> sounds;

  // Plays started on each channel and not yet reported, oldest first. A
  // channel is reused only after its play ended, and every end (natural or
  // halted) queues the channel once, so each report belongs to the front.
  struct Pending {
    std::function<void()> onComplete;
    bool stopped = false;
  };
  std::deque<Pending> pending[kChannels];  // game thread only

  // Channels whose play ended, filled on the audio thread, emptied by pump().
  std::mutex queueMutex;
  std::vector<int> ended;

  void makeChunk(Sound& s) {
    if (s.chunk || s.pcm.empty()) return;
    s.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(s.pcm.data()),
                                static_cast<Uint32>(s.pcm.size() * sizeof(int16_t)));
  }
  void freeChunk(Sound& s) {
    if (s.chunk) Mix_FreeChunk(s.chunk);  // a raw chunk does not own the buffer
    s.chunk = nullptr;
  }
};

}  // namespace detail

struct Audio::Impl : detail::AudioState {};

namespace {

detail::AudioState* gImpl = nullptr;

// Runs on the audio thread (or inside Mix_HaltChannel): only queues.
void channelFinished(int channel) {
  if (!gImpl) return;
  std::lock_guard<std::mutex> lock(gImpl->queueMutex);
  gImpl->ended.push_back(channel);
}

int toMixVolume(double v) {
  if (!std::isfinite(v)) return 0;
  return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * MIX_MAX_VOLUME));
}

bool headlessRun() {
  const char* h = std::getenv("PALMQUAY_HEADLESS");
  return h && std::strcmp(h, "1") == 0;
}

}  // namespace

Audio& Audio::get() {
  static Audio audio;
  return audio;
}

Audio::Impl* Audio::impl() {
  // Never destroyed: the audio thread may still report while the program exits.
  static Impl* data = new Impl;
  gImpl = data;
  return data;
}

bool Audio::open(bool enabled) {
  if (open_) return true;
  if (!enabled || headlessRun()) return false;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  // No format changes allowed: SDL converts, so our raw chunks stay valid.
  if (Mix_OpenAudioDevice(RATE, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Impl* d = impl();
  Mix_AllocateChannels(kChannels);
  Mix_ChannelFinished(channelFinished);
  for (auto& [name, s] : d->sounds) d->makeChunk(s);
  open_ = true;
  return true;
}

void Audio::close() {
  if (!open_) return;
  Impl* d = impl();
  Mix_ChannelFinished(nullptr);
  Mix_HaltChannel(-1);
  for (auto& [name, s] : d->sounds) d->freeChunk(s);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  for (auto& p : d->pending) p.clear();
  {
    std::lock_guard<std::mutex> lock(d->queueMutex);
    d->ended.clear();
  }
  open_ = false;
}

void Audio::registerSound(const std::string& name, SoundSamples samples) {
  Impl* d = impl();
  detail::AudioState::Sound s;
  auto toS16 = [](float f) {
    if (!std::isfinite(f)) f = 0;
    return static_cast<int16_t>(std::lround(std::clamp(f, -1.0f, 1.0f) * 32767.0f));
  };
  if (samples.stereo) {
    s.pcm.reserve(samples.data.size() & ~size_t(1));
    for (size_t i = 0; i + 1 < samples.data.size(); i += 2) {
      s.pcm.push_back(toS16(samples.data[i]));
      s.pcm.push_back(toS16(samples.data[i + 1]));
    }
  } else {
    s.pcm.reserve(samples.data.size() * 2);
    for (float f : samples.data) {
      int16_t v = toS16(f);
      s.pcm.push_back(v);
      s.pcm.push_back(v);
    }
  }
  auto it = d->sounds.find(name);
  if (it != d->sounds.end()) {
    if (open_ && it->second.chunk) {
      for (int ch = 0; ch < kChannels; ++ch)
        if (Mix_Playing(ch) && Mix_GetChunk(ch) == it->second.chunk) stop(ch);
      d->freeChunk(it->second);
    }
    it->second = std::move(s);
  } else {
    it = d->sounds.emplace(name, std::move(s)).first;
  }
  if (open_) d->makeChunk(it->second);
}

bool Audio::hasSound(const std::string& name) const {
  return const_cast<Audio*>(this)->impl()->sounds.count(name) != 0;
}

std::vector<std::string> Audio::soundNames() const {
  std::vector<std::string> out;
  for (auto& [name, s] : const_cast<Audio*>(this)->impl()->sounds) out.push_back(name);
  return out;
}

int Audio::play(const std::string& name, double volume, int loops, std::function<void()> onComplete) {
  if (!open_) return -1;
  Impl* d = impl();
  auto it = d->sounds.find(name);
  if (it == d->sounds.end() || !it->second.chunk) return -1;
  // Pick the channel ourselves so its volume is set before it starts.
  int channel = -1;
  for (int ch = 0; ch < kChannels && channel < 0; ++ch)
    if (!Mix_Playing(ch)) channel = ch;
  if (channel < 0) return -1;
  Mix_Volume(channel, toMixVolume(volume));
  if (Mix_PlayChannel(channel, it->second.chunk, loops < 0 ? -1 : loops) < 0) return -1;
  d->pending[channel].push_back({std::move(onComplete), false});
  return channel;
}

void Audio::setVolume(int channel, double volume) {
  if (!open_ || channel < 0 || channel >= kChannels) return;
  Mix_Volume(channel, toMixVolume(volume));
}

void Audio::stop(int channel) {
  if (!open_ || channel < 0 || channel >= kChannels) return;
  Impl* d = impl();
  if (!d->pending[channel].empty()) d->pending[channel].back().stopped = true;
  Mix_HaltChannel(channel);
}

void Audio::stopAll() {
  if (!open_) return;
  Impl* d = impl();
  for (auto& list : d->pending)
    for (auto& p : list) p.stopped = true;
  Mix_HaltChannel(-1);
}

bool Audio::playing(int channel) const {
  if (!open_ || channel < 0 || channel >= kChannels) return false;
  return Mix_Playing(channel) != 0;
}

void Audio::pump() {
  Impl* d = impl();
  std::vector<int> done;
  {
    std::lock_guard<std::mutex> lock(d->queueMutex);
    done.swap(d->ended);
  }
  for (int ch : done) {
    if (ch < 0 || ch >= kChannels || d->pending[ch].empty()) continue;
    Impl::Pending p = std::move(d->pending[ch].front());
    d->pending[ch].pop_front();
    if (!p.stopped && p.onComplete) p.onComplete();  // may play or stop sounds
  }
}

}  // namespace pq

/*
 * Plays sound effects and one music track through a `SoundOutput`, with the volumes, channels and
 * fade requests kept on the Application, where its methods read and write them. `PlayMusic` picks
 * a track from `jenisMusic` and the moment, and `BuangMusic` lets the current one go.
 * `MusicLoopEffects`, attached to the stage as a frame handler, moves the volume towards the
 * pending request and swaps tracks at the bottom of a fade. The free functions at the end are the
 * menu controls; `installSound` has to run before `menuMuteToggle`, which uses `app.sound`
 * directly.
 */
#include "app/app_sound.h"

#include <algorithm>
#include <cmath>

#include "app/application.h"
#include "art/sounds.h"
#include "platform/sound.h"
#include "platform/stage.h"

namespace pq {

std::function<void(const std::string&)> GameSound::renderQuality;

int SoundOutput::play(const std::string& name, double volume, int loops, std::function<void()> onComplete) {
  return Audio::get().play(name, volume, loops, std::move(onComplete));
}
void SoundOutput::setVolume(int channel, double volume) { Audio::get().setVolume(channel, volume); }
void SoundOutput::stop(int channel) { Audio::get().stop(channel); }

namespace {

double volumeOf(double v) { return std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 0.0; }

// The night spans midnight, hence the "or": hours 18 to 23 and 0 to 5 count, 6 is day.
bool isNight(const Application& a) { return a.hourDay >= 18 || a.hourDay < 6; }

// Searches depth first and returns the first match, so with duplicate names the earlier branch
// wins. The root itself is not tested.
DisplayObject* findNamed(const DisplayObject& root, const std::string& name) {
  for (const DisplayPtr& c : root.children()) {
    if (c->name == name) return c.get();
    if (DisplayObject* d = findNamed(*c, name)) return d;
  }
  return nullptr;
}

}  // namespace

GameSound::GameSound(Application& app, std::shared_ptr<SoundOutput> out)
    : app_(app), out_(out ? std::move(out) : std::make_shared<SoundOutput>()) {}

GameSound::~GameSound() {
  // Only a stage still running can be told; otherwise the handler's guard
  // keeps it silent.
  if (menuStage_ && Stage::current() == menuStage_) menuStage_->removeFrameHandler(alive_.get());
}

// With no track playing only `musicTransform` holds the volume, and the next `PlayMusic` starts
// from it.
void GameSound::apply() {
  if (app_.musicChannel >= 0) out_->setVolume(app_.musicChannel, app_.musicTransform);
}

void GameSound::playSound(const std::string& id) {
  Application& a = app_;
  if (!a.isMuteAll && a.soundBook.isRecord() && a.soundBook.has(id)) {
    a.sfx = a.soundBook[id].text();
    int ch = out_->play(a.sfx, a.sfxTransform, 0, {});
    a.sfxChannel = ch < 0 ? -1 : ch;
    // A free channel cannot still carry the track: that one has ended and
    // its completion will start it again.
    if (ch >= 0 && ch == a.musicChannel) a.musicChannel = -1;
  }
  // Runs even when nothing new was played, so an effect still sounding takes the current volume.
  if (a.sfxChannel >= 0) out_->setVolume(a.sfxChannel, a.sfxTransform);
}

void GameSound::PlayMusic() {
  Application& a = app_;
  // One track at a time: a caller that wants another must free the channel through `BuangMusic`
  // first.
  if (a.musicChannel >= 0) return;
  double& v = a.musicTransform;
  // A pending fade-in starts from at most a tenth of the chosen volume: with `musicVol` 0.8 the
  // track begins at 0.08 or lower.
  if (!a.isMuteAll && a.fadeInMusic && v > 0.1 * a.musicVol) v = 0.1 * a.musicVol;
  if (a.isMuteAll) v = 0;
  const bool held = a.sedangGuide || a.opening_anime;
  std::string made;
  // Each case either names the track for this moment or asks for a change. Types 2 and 4 are for
  // the day, 3 for the night; type 5 has no case of its own and takes the default.
  switch (a.jenisMusic) {
    case 1: made = "BGMusic1"; break;
    case 2:
    case 4:
      if (held || isNight(a))
        a.fadeChangeMusic = true;
      else
        made = a.jenisMusic == 2 ? "BGMusic2" : "BGMusic4";
      break;
    case 3:
      if (held || !isNight(a))
        a.fadeChangeMusic = true;
      else
        made = "BGMusic3";
      break;
    case 6:
      if (a.opening_anime)
        made = "BGMusic4";
      else
        a.fadeChangeMusic = true;
      break;
    default:
      if (a.sedangGuide)
        made = "BGMusic5";
      else
        a.fadeChangeMusic = true;
      break;
  }
  // A track that does not fit the moment plays the previous one again; the
  // change request then fades it down and starts the fitting one.
  if (!made.empty()) a.music = made;
  if (a.music.empty()) return;
  const uint64_t play = ++musicPlay_;
  std::weak_ptr<bool> alive = alive_;
  // Tracks repeat on the device itself so the wrap is seamless; a
  // completion only comes when the platform ends one.
  int ch = out_->play(a.music, v, -1, [this, alive, play] {
    if (!alive.expired()) trackEnded(play);
  });
  a.musicChannel = ch < 0 ? -1 : ch;
  if (ch >= 0 && ch == a.sfxChannel) a.sfxChannel = -1;  // that effect is over
}

// Compares the number captured at the start with the current one: if track 3 was replaced by track
// 4, the late end of 3 is ignored and does not restart the music.
void GameSound::trackEnded(uint64_t play) {
  if (play != musicPlay_) return;
  app_.musicChannel = -1;  // already over: nothing to stop
  LoopMusic();
}

// Mode 0 starts the music again at once; any other mode leaves silence, so the caller can change
// `jenisMusic` before calling `PlayMusic`.
void GameSound::BuangMusic(uint32_t mode) {
  if (app_.musicChannel >= 0) out_->stop(app_.musicChannel);
  app_.musicChannel = -1;
  ++musicPlay_;
  if (mode == 0) PlayMusic();
}

void GameSound::LoopMusic() { BuangMusic(0); }

// Replaces all three requests together. `MusicLoopEffects` tests change first, then fade-out, then
// fade-in, so only one acts in a step.
void GameSound::CallFadeInOutMusic(bool fadeIn, bool fadeOut, bool change) {
  app_.fadeInMusic = fadeIn;
  app_.fadeOutMusic = fadeOut;
  app_.fadeChangeMusic = change;
}

void GameSound::MusicLoopEffects() {
  Application& a = app_;
  a.ganti_music = a.jenisMusic;
  const bool onGame = a.currentLabel() == "game";
  if (onGame) {
    // Until the first load is over the opening decides the music: 6 during the opening, 5 while
    // the guide runs, then 2. `firstLoad` is cleared only once type 2 is in place.
    if (a.firstLoad) {
      if (a.opening_ending && !a.endTutorial) {
        a.ganti_music = 5;
        if (a.jenisMusic != 5) a.fadeChangeMusic = true;
        a.sedangGuide = true;
      } else if (a.opening_ending) {
        if (a.jenisMusic == 2) {
          a.firstLoad = false;
        } else {
          a.ganti_music = 2;
          a.fadeChangeMusic = true;
        }
      } else {
        a.ganti_music = 6;
        if (a.jenisMusic != 6) a.fadeChangeMusic = true;
        a.opening_anime = true;
      }
    } else {
      // After that the clock decides: 3 at night, and by day 2 on even `rday` and 4 on odd.
      a.ganti_music = isNight(a) ? 3 : (a.rday % 2 == 0 ? 2 : 4);
      if (a.jenisMusic != a.ganti_music) a.fadeChangeMusic = true;
    }
  }
  if (a.musicChannel < 0) return;  // the requests wait for a track

  double& v = a.musicTransform;
  if (a.fadeChangeMusic) {
    // The fade stops at 0.05, or at the chosen volume when that is lower, so a quiet setting is
    // never exceeded. From 0.06 a step gives 0.04, which is lifted back to 0.05.
    const double floor = a.musicVol < 0.05 ? a.musicVol : 0.05;
    if (v > 0.05 || (v > a.musicVol && a.musicVol < 0.05)) {
      v -= 0.02;
      if (v < 0.05) v = floor;
      apply();
    } else {
      v = floor;
      apply();
      if (onGame) {
        if (a.jenisMusic != a.ganti_music) {
          // The order matters: `PlayMusic` returns while a channel is held and chooses by
          // `jenisMusic`, so the old track goes first and the new type is set before the start.
          BuangMusic(1);
          v = floor;
          a.jenisMusic = a.ganti_music;
          PlayMusic();
        }
        // Comes after `PlayMusic`, which may itself have raised the change request; this clears it
        // and lets the track rise.
        CallFadeInOutMusic(true, false, false);
      }
    }
  } else if (a.fadeOutMusic) {
    // A duck goes down to 35 percent of the music volume: from 1 it drops to 0.75, then by 0.01 a
    // step to 0.35, where the request ends.
    const double duck = 0.35 * a.musicVol;
    if (v > duck) {
      if (v > 0.75)
        v = 0.75;
      else
        v -= 0.01;
      if (v < duck) v = duck;
      apply();
    } else {
      a.fadeOutMusic = false;
      v = duck;
      apply();
    }
  } else if (a.fadeInMusic) {
    if (v < a.musicVol) {
      // Skips the faintest part by jumping to 0.12, then adds 0.005 a step. The cap below is
      // needed because 0.12 can exceed a chosen volume of 0.1.
      if (v < 0.12 && a.musicVol >= 0.1)
        v = 0.12;
      else
        v += 0.005;
      if (v > a.musicVol) v = a.musicVol;
      apply();
    } else {
      a.fadeInMusic = false;
      v = a.musicVol;
      apply();
    }
  }
}

void GameSound::LoopOnMenu() { MusicLoopEffects(); }

void GameSound::attachLoopOnMenu() {
  if (menuLoopAttached_) return;
  Stage* s = app_.frameStage();
  if (!s) return;  // not on a stage yet: the next call attaches
  const void* key = alive_.get();
  // Clears any handler under the same key first, so the music step is not run twice a frame.
  s->removeFrameHandler(key);
  std::weak_ptr<bool> alive = alive_;
  s->addFrameHandler(key, [this, alive] {
    if (!alive.expired()) LoopOnMenu();
  });
  menuStage_ = s;
  menuLoopAttached_ = true;
}

void GameSound::SettingSound(double volume) {
  Application& a = app_;
  a.sfxVol = a.isMuteAll ? 0 : volumeOf(volume);
  a.sfxTransform = a.sfxVol;
  if (a.sfxChannel >= 0) out_->setVolume(a.sfxChannel, a.sfxTransform);
}

void GameSound::SettingMusic(double volume) {
  Application& a = app_;
  // While muted, any requested volume is stored as 0, so callers clear `isMuteAll` before they set
  // a volume.
  if (a.isMuteAll) {
    a.musicVol = 0;
    a.musicTransform = 0;
    apply();
    return;
  }
  a.musicVol = volumeOf(volume);
  // A running duck or fade-in only takes the new aim.
  if (!a.fadeOutMusic && !a.fadeInMusic) {
    a.musicTransform = a.musicVol;
    apply();
  }
}

void GameSound::SetSoundMusicMenu() {
  DisplayObject* on = findNamed(app_, "btn_music");
  DisplayObject* off = findNamed(app_, "btn_mute");
  if (on) on->visible = !app_.isMuteAll;
  if (off) off->visible = app_.isMuteAll;
}

void GameSound::SettingQuality() {
  const std::string& q = app_.isQuality;
  if (q != "high" && q != "medium" && q != "low") return;  // keeps the level in use
  quality_ = q;
  // The display gets the new level before the caches are rebuilt, since they are drawn with it.
  if (renderQuality) renderQuality(q);
  // The frame caches are drawn again at the new quality (the other art is
  // redrawn as it is next shown).
  if (Application::cacheBuilder) {
    Application::cacheBuilder(app_);
    app_.waitForCaches();
  }
}

const std::vector<std::pair<std::string, std::string>>& soundBookTable() {
  static const std::vector<std::pair<std::string, std::string>> t = {
      {"click1", "ClickSound1"}, {"click2", "ClickSound2"}, {"click3", "ClickSound3"}, {"build", "BuildSound"},
      {"adding", "Adding"},      {"seat", "Seat"},          {"glick", "Glick"},        {"zip", "Zip"},
      {"destroy1", "Destroy1"},  {"destroy2", "Destroy2"},  {"coin1", "Coin1"},        {"bonus1", "BonusCoin1"},
      {"pop1", "Pop1"},          {"upgrade", "Upgrade"},    {"fired", "Fired"},        {"pause", "PauseSound"},
      {"notif", "NotifSound"},   {"deskbell", "Deskbell"},  {"cling", "Cling"},        {"blub", "Blub"},
      {"blub2", "Blub2"},        {"tick", "Ticking"},       {"car1", "TrukSound"},     {"car2", "Car2"},
      {"klakson", "Klakson"},    {"cengkling", "Cengkling"}, {"puh", "Puh"}};
  return t;
}

void installSound(Application& app, std::shared_ptr<SoundOutput> out) {
  // A book that already has entries is kept as it is.
  if (!app.soundBook.isRecord() || app.soundBook.empty()) {
    Value book = Value::record();
    for (const auto& [id, name] : soundBookTable()) book.set(id, name);
    app.soundBook = book;
  }
  app.sound = std::make_shared<GameSound>(app, std::move(out));
  art::registerGameSounds();
}

void menuMuteToggle(Application& app, bool mute) {
  // Set before the click, which `playSound` drops while muted. The fade request also precedes the
  // volume, so that on unmuting the music rises gradually instead of jumping to 1.
  app.isMuteAll = mute;
  if (mute)
    app.CallFadeInOutMusic(false, false, false);
  else
    app.CallFadeInOutMusic(true, false, false);
  app.sound->playSound("click1");
  app.SettingSound(mute ? 0 : 1);
  app.SettingMusic(mute ? 0 : 1);
  app.SetSoundMusicMenu();
}

namespace {
// Rounding can reach zero: 0.004 becomes 0 and so does not lift the mute, while 0.346 becomes
// 0.35.
double sliderValue(double v) { return std::round(volumeOf(v) * 100) / 100; }
}  // namespace

void musicSlider(Application& app, double volume) {
  double v = sliderValue(volume);
  if (v > 0) app.isMuteAll = false;
  app.SettingMusic(v);
}

void soundSlider(Application& app, double volume) {
  double v = sliderValue(volume);
  if (v > 0) app.isMuteAll = false;
  app.SettingSound(v);
}

void soundDefaults(Application& app) {
  chooseQuality(app, "high");
  app.isMuteAll = false;
  app.musicVol = 1;
  app.SettingMusic(1);
  app.sfxVol = 1;
  app.SettingSound(1);
}

bool chooseQuality(Application& app, const std::string& level) {
  if (level != "high" && level != "medium" && level != "low") return false;
  // Choosing the level in use succeeds without the cost of rebuilding the caches.
  if (app.isQuality != level) {
    app.isQuality = level;
    app.SettingQuality();
  }
  return true;
}

void soundOnTitleMenu(Application& app) {
  app.isMuteAll = false;
  app.CallFadeInOutMusic(true, false, false);
  app.SetSoundMusicMenu();
  // A title track already chosen plays on when the menu opens again.
  if (app.jenisMusic != 1) {
    app.BuangMusic(1);
    app.jenisMusic = 1;
    app.PlayMusic();
  }
  app.attachLoopOnMenu();
}

}  // namespace pq

// The game's sound library: every effect and every music loop is made by
// code at start-up from the synthesiser toolkit and registered with the
// audio player under its library name ("ClickSound1", "Coin1", "BGMusic2").
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/sound.h"

namespace pq::art {

// Library names of the short effects and of the music loops.
const std::vector<std::string>& effectSoundNames();
const std::vector<std::string>& musicSoundNames();

// Renders one library sound at Audio::RATE (empty for an unknown name).
// Music loops are made to wrap seamlessly.
SoundSamples renderGameSound(const std::string& name);

// The same work as registerGameSounds, cut into steps to run in order (one
// a frame while the preloader counts them); none when the sounds are
// registered already or audio is not available (unless forced).
std::vector<std::function<void()>> gameSoundSteps(bool force = false);

// Renders and registers every library sound with the audio player, once per
// run. Skipped when audio is not available (no device, headless) unless
// forced. True when the sounds are registered.
bool registerGameSounds(bool force = false);

// Wall-clock seconds the last full render took (0 before one ran).
double lastSynthesisSeconds();

}  // namespace pq::art

// A small synthesiser toolkit: the game's sound effects and music are made
// from these pieces at start-up. Samples are mono floats at Audio::RATE.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/sound.h"

namespace pq::synth {

constexpr double kRate = Audio::RATE;
using Buffer = std::vector<float>;

// Frequency of a note name: "C4", "F#3", "Bb2" (A4 = 440 Hz). A rest ("",
// "-" or "r") is 0. Anything else throws std::invalid_argument.
double noteFreq(const std::string& name);

size_t samplesFor(double seconds);

enum class Wave { Sine, Triangle, Square, Noise };

// Noise without touching the game's random source, so making sounds never
// changes a run.
class Noise {
 public:
  explicit Noise(uint64_t seed = 0x5EEDu) : state_(seed | 1) {}
  float next();  // -1..1
 private:
  uint64_t state_;
};

// One sample of a waveform at a phase in cycles. Square has softened edges.
float wave(Wave w, double phase, Noise* noise = nullptr);

struct Adsr {
  double attack = 0.005, decay = 0.1, sustain = 0.7, release = 0.1;
  // Level at time t for a note held for `held` seconds; 0 from held + release.
  double at(double t, double held) const;
  double length(double held) const { return held + release; }
};

// A plain oscillator note shaped by an envelope.
Buffer tone(Wave w, double freq, double held, const Adsr& env, double volume = 1);
// Struck bar: a few decaying partials (marimba-like when steel = false,
// steel-drum-like otherwise), damped after `held` seconds.
Buffer mallet(double freq, double held, double volume = 1, bool steel = false);
// Round, soft bass note.
Buffer bass(double freq, double held, double volume = 1);
// A short filtered noise burst (shaker, brush).
Buffer shaker(double held, double volume = 1);

// One-pole low-pass, in place.
void lowPass(Buffer& b, double cutoffHz);
// Adds src into dst from offset, scaled; grows dst unless wrap, in which
// case what runs past the end comes back in at the start.
void mixInto(Buffer& dst, const Buffer& src, size_t offset, double gain = 1, bool wrap = false);
// Scales so the loudest sample is `peak` (when there is any sound).
void normalize(Buffer& b, double peak = 0.8);
// Short linear fades at both ends, for one-shot effects.
void fadeEdges(Buffer& b, double seconds = 0.004);
SoundSamples toSound(Buffer b);

enum class Instrument { Marimba, SteelDrum, Bass, Shaker };

struct Note {
  double beat;       // start, in beats from the loop start
  std::string note;  // note name (ignored by the shaker)
  double length;     // held, in beats
  Instrument instrument;
  double volume = 1;
};

// Renders a tune as exactly `beats` beats at `bpm`, made to loop: sound that
// rings past the end is folded back into the start, so the wrap is seamless.
SoundSamples sequence(const std::vector<Note>& notes, double bpm, double beats, double peak = 0.7);

}  // namespace pq::synth

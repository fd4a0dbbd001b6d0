/*
 * Synthesises the game's sound effects and looping tunes and registers them with the audio player.
 * Effects are small recipes that layer struck partials, gliding tones and noise, and all leave
 * through finishEffect. Tunes collect chords and notes in a Tune, whose render mixes cached
 * instrument voices into a loop without a seam. Two tables tie names to functions and serve the
 * name lists, single renders and registration alike. Registration is a list of steps to be run in
 * order: the first starts the tunes on other threads, later ones wait for them, and the last marks
 * the work done.
 */
#include "art/sounds.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <future>
#include <map>
#include <numbers>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <tuple>
#include <utility>

#include "platform/synth.h"

namespace pq::art {

namespace {

using synth::Buffer;
constexpr double kRate = synth::kRate;
constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2 * kPi;

size_t samples(double seconds) { return synth::samplesFor(seconds); }

// Equal temperament around A4, MIDI note 69 at 440 Hz: 81 gives 880, and 60 gives about 261.6.
double midiFreq(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

int midiOf(const std::string& note) {
  double f = synth::noteFreq(note);
  // The inverse of midiFreq, rounded because note frequencies are not exact powers. A frequency
  // that is not positive becomes -1, which render turns into 0 Hz, and addPartial then adds
  // nothing, so such a note is silent.
  return f > 0 ? static_cast<int>(std::lround(69 + 12 * std::log2(f / 440.0))) : -1;
}

// ---- Building blocks -------------------------------------------------------

// Adds a sine partial that falls to 1/e every `tau` seconds (tau <= 0: no
// decay), turned as a phasor so no sine is taken per sample.
void addPartial(Buffer& b, double freq, double gain, double tau, size_t from = 0) {
  // Written as !(freq > 0) so that NaN is turned away too. Partials above 45 percent of the sample
  // rate are dropped, since anything past half the rate would fold back as a false lower tone;
  // high notes therefore simply lose their top partials.
  if (!(freq > 0) || freq > kRate * 0.45 || from >= b.size()) return;
  const double w = kTwoPi * freq / kRate;
  const double r = tau > 0 ? std::exp(-1.0 / (tau * kRate)) : 1.0;
  // One multiplication by this complex number turns the phasor by one sample's angle and shrinks
  // it by r, so after tau seconds the level is 1/e.
  const double c = std::cos(w) * r, s = std::sin(w) * r;
  // The output is the imaginary part, which begins at zero, so a partial starts without a click
  // and peaks near gain.
  double re = gain, im = 0;
  for (size_t i = from; i < b.size(); ++i) {
    b[i] += static_cast<float>(im);
    // The new real part waits in next because the following line still needs the old one.
    const double next = re * c - im * s;
    im = re * s + im * c;
    re = next;
  }
}

// Raised-cosine attack, hold until `held`, raised-cosine release; silence
// after. Only the edges are computed.
void shape(Buffer& b, double attack, double held, double release) {
  const size_t a = std::min(samples(attack), b.size());
  // The factor rises from 0 at i = 0 through 0.5 half way. With an attack of no samples the loop
  // does not run, so there is no division by zero.
  for (size_t i = 0; i < a; ++i) b[i] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * i / a));
  const size_t h = std::min(samples(held), b.size());
  const size_t r = samples(release);
  for (size_t i = h; i < b.size(); ++i) {
    size_t k = i - h;
    // Testing k >= r first silences everything after the release and also avoids dividing by zero
    // when r is 0.
    b[i] *= k >= r ? 0.0f : static_cast<float>(0.5 + 0.5 * std::cos(kPi * k / r));
  }
}

// One-pole low-pass that treats the buffer as a loop: a first lap warms the
// filter so the wrap stays seamless.
void loopLowPass(Buffer& b, double cutoffHz) {
  if (b.empty() || !(cutoffHz > 0)) return;
  const double a = 1 - std::exp(-kTwoPi * cutoffHz / kRate);
  double y = 0;
  // This lap only brings y to the value it has at the loop's end; the second lap starts from
  // there, so the first sample follows on from the last.
  for (float s : b) y += a * (s - y);
  for (float& s : b) {
    y += a * (s - y);
    s = static_cast<float>(y);
  }
}

// Feedback echo on a loop: y[n] = x[n] + g * y[n - d], settled over laps.
void loopEcho(Buffer& b, size_t delay, double gain) {
  const size_t n = b.size();
  // The delay has to be shorter than the loop, as the wrapped index i + n - delay would otherwise
  // run past the end; a delay of 0 would make a sample feed itself.
  if (n == 0 || delay == 0 || delay >= n || !(gain > 0)) return;
  const Buffer dry = b;
  const float g = static_cast<float>(gain);
  // The first lap takes the dry tail as the echo's past; later laps read a tail that already
  // carries echoes. What is still missing shrinks by the gain at every repeat, so three laps are
  // ample for the night tune's gain of 0.3.
  for (int lap = 0; lap < 3; ++lap) {
    // The opening samples have no earlier sample in the buffer, so they read the loop's end: with
    // n = 100 and delay = 30, sample 0 takes sample 70.
    for (size_t i = 0; i < delay; ++i) b[i] = dry[i] + g * b[i + n - delay];
    for (size_t i = delay; i < n; ++i) b[i] = dry[i] + g * b[i - delay];
  }
}

// A constant offset is inaudible but takes up headroom and would count in the loudness measured
// afterwards.
void removeDc(Buffer& b) {
  if (b.empty()) return;
  double sum = 0;
  for (float s : b) sum += s;
  const float mean = static_cast<float>(sum / static_cast<double>(b.size()));
  for (float& s : b) s -= mean;
}

// Adds src into a loop at `at`, wrapping past the end.
void mixWrap(Buffer& loop, const Buffer& src, size_t at, float gain) {
  const size_t n = loop.size();
  if (n == 0) return;
  size_t pos = at % n;
  size_t i = 0;
  while (i < src.size()) {
    // Copies in stretches up to the loop's end: a 30-sample source placed at 90 in a loop of 100
    // fills 90 to 99, then 0 to 19. A source longer than the loop goes round again and adds to
    // itself.
    const size_t run = std::min(src.size() - i, n - pos);
    float* dst = loop.data() + pos;
    const float* s = src.data() + i;
    for (size_t k = 0; k < run; ++k) dst[k] += gain * s[k];
    i += run;
    pos = 0;
  }
}

void put(Buffer& dst, const Buffer& src, double at, double gain = 1) { synth::mixInto(dst, src, samples(at), gain); }

// ---- Instrument voices -----------------------------------------------------

Buffer marimbaVoice(double f, double held) {
  // Higher notes die away sooner: 0.55 s at 262 Hz, about 0.43 s at 524 Hz, held between 0.2 and
  // 0.9.
  const double tau = std::clamp(0.55 * std::pow(262.0 / f, 0.35), 0.2, 0.9);
  // After five decay times less than 1 percent is left, so a long note stops there and costs no
  // further samples.
  const double ring = std::min(held, 5 * tau);
  const double release = 0.08;
  Buffer b(samples(ring + release));
  addPartial(b, f, 1.0, tau);
  addPartial(b, f * 3.93, 0.2, tau * 0.16);
  addPartial(b, f * 9.8, 0.04, tau * 0.05);
  shape(b, 0.002, ring, release);
  return b;
}

Buffer steelVoice(double f, double held) {
  const double tau = std::clamp(0.75 * std::pow(262.0 / f, 0.3), 0.3, 1.1);
  const double ring = std::min(held + 0.1, 4 * tau);
  const double release = 0.1;
  Buffer b(samples(ring + release));
  addPartial(b, f, 1.0, tau);
  // The octave blooms a moment after the strike, as on a pan.
  addPartial(b, f * 2.003, 0.5, tau * 0.5);
  // Cancels the octave above at the strike, since both have the same pitch and phase and opposite
  // gains. This one fades in 25 ms, so the octave emerges as it goes.
  addPartial(b, f * 2.003, -0.5, 0.025);
  addPartial(b, f * 3.0, 0.18, tau * 0.3);
  addPartial(b, f * 4.01, 0.07, tau * 0.18);
  shape(b, 0.004, ring, release);
  return b;
}

Buffer bassVoice(double f, double held) {
  const double release = 0.1;
  Buffer b(samples(held + release));
  addPartial(b, f, 1.0, 1.4);
  addPartial(b, f * 2, 0.3, 0.3);
  addPartial(b, f * 3, 0.1, 0.08);
  shape(b, 0.012, held, release);
  return b;
}

Buffer padVoice(double f, double held) {
  const double release = 0.9;
  Buffer b(samples(held + release));
  // A tau of 0 keeps the partials steady. The two near-equal ones beat at 0.0045 times the pitch,
  // about once a second at 220 Hz. The release of 0.9 s runs on past the held time, so one chord
  // melts into the next.
  addPartial(b, f, 0.5, 0);
  addPartial(b, f * 1.0045, 0.5, 0);  // slow beating, a soft chorus
  addPartial(b, f * 2.002, 0.1, 0);
  shape(b, 0.4, held, release);
  return b;
}

Buffer shakerVoice(double dur, uint64_t seed) {
  Buffer b(samples(dur));
  synth::Noise noise(seed);
  const double lowA = 1 - std::exp(-kTwoPi * 1800 / kRate);
  const double highA = 1 - std::exp(-kTwoPi * 6500 / kRate);
  const double decay = std::exp(-1.0 / (dur * 0.25 * kRate));
  double lo = 0, hi = 0, env = 1;
  for (size_t i = 0; i < b.size(); ++i) {
    double x = noise.next();
    // Noise limited to 6500 Hz, minus the part of it below 1800 Hz, leaves the band between. The
    // fade has a time constant of a quarter of dur, so little is left when the sound ends.
    hi += highA * (x - hi);
    lo += lowA * (hi - lo);
    b[i] = static_cast<float>((hi - lo) * env);
    env *= decay;
  }
  shape(b, 0.003, dur - 0.01, 0.01);
  return b;
}

// ---- Tunes -----------------------------------------------------------------

enum class Inst { Marimba, Steel, Bass, Pad, Shaker };

// Beats count from the start of the tune, not of the bar. Events may be added in any order,
// because render places each by its own beat.
struct Event {
  double beat;
  Inst inst;
  int midi;     // -1 for the shaker
  double len;   // beats
  double vol;
};

struct Chord {
  int root = 0;                // pitch class
  std::vector<int> intervals;  // from the root
  double beat = 0, len = 4;
};

Chord parseChord(const std::string& name) {
  static const int kPc[7] = {9, 11, 0, 2, 4, 5, 7};
  if (name.empty() || name[0] < 'A' || name[0] > 'G') throw std::invalid_argument("bad chord " + name);
  Chord c;
  c.root = kPc[name[0] - 'A'];
  size_t i = 1;
  if (i < name.size() && (name[i] == '#' || name[i] == 'b')) c.root += name[i++] == '#' ? 1 : -1;
  // Folds accidentals back into 0 to 11: Cb is -1 and becomes 11, B# is 12 and becomes 0.
  c.root = (c.root + 12) % 12;
  const std::string q = name.substr(i);
  if (q.empty()) c.intervals = {0, 4, 7};
  else if (q == "m") c.intervals = {0, 3, 7};
  else if (q == "7") c.intervals = {0, 4, 7, 10};
  else if (q == "maj7") c.intervals = {0, 4, 7, 11};
  else if (q == "m7") c.intervals = {0, 3, 7, 10};
  else if (q == "sus4") c.intervals = {0, 5, 7};
  else throw std::invalid_argument("bad chord " + name);
  return c;
}

// The pitch of a pitch class within [low, low + 12).
int inRange(int pc, int low) { return low + ((pc - low) % 12 + 12) % 12; }

// The chord text has to be given before the bass, off-beat, arpeggio or pad methods, since they
// walk chords_ and add nothing while it is empty; melody and shaker do not use it. Each method
// only appends events, and the sound is made in render.
class Tune {
 public:
  // Bars have four beats. The number of bars sets the loop's length and should match the chord
  // text, because render folds later events back to the start.
  Tune(double bpm, int bars) : bpm_(bpm), beats_(4.0 * bars) {}
  double beatSec() const { return 60.0 / bpm_; }

  void note(double beat, Inst inst, int midi, double len, double vol) {
    // A small, fixed variation of touch keeps repeated notes alive.
    double touch = 0.9 + 0.1 * std::abs(std::sin(events_.size() * 12.9898 + beat * 78.233));
    // The touch lies between 0.9 and 1 and depends on the beat and the number of events so far. A
    // tune therefore renders the same each time, but an inserted note slightly changes the volume
    // of those added after it.
    events_.push_back({beat, inst, midi, len, vol * touch});
  }

  // "E5:1 G5:0.5 r:1": notes with their lengths in beats, one after another.
  double melody(double beat, Inst inst, const std::string& text, double vol) {
    std::istringstream in(text);
    std::string token;
    while (in >> token) {
      size_t colon = token.find(':');
      if (colon == std::string::npos) throw std::invalid_argument("bad melody token " + token);
      std::string name = token.substr(0, colon);
      double len = std::stod(token.substr(colon + 1));
      // A rest adds no event but still moves the beat on. From beat 0, "E5:1 G5:0.5 r:1" puts
      // notes at 0 and 1 and returns 2.5, where the next phrase starts.
      if (name != "r") note(beat, inst, midiOf(name), len, vol);
      beat += len;
    }
    return beat;
  }

  // "F | Bb | Em Am": one chord per bar, or chords sharing a bar evenly.
  void chords(const std::string& text) {
    std::istringstream in(text);
    std::string bar;
    double beat = 0;
    while (std::getline(in, bar, '|')) {
      std::istringstream names(bar);
      std::vector<std::string> list;
      std::string n;
      while (names >> n) list.push_back(n);
      for (size_t k = 0; k < list.size(); ++k) {
        Chord c = parseChord(list[k]);
        // Chords in a bar share its four beats: in the G tune, "Bm Em" is the eleventh bar, so Bm
        // starts at beat 40 and Em at 42.
        c.len = 4.0 / list.size();
        c.beat = beat + k * c.len;
        chords_.push_back(c);
      }
      beat += 4;
    }
  }

  int bassRoot(const Chord& c) const { return inRange(c.root, 40); }  // E2..D#3
  int bassFifth(const Chord& c) const {
    int r = bassRoot(c);
    // Keeps the fifth at or below 52 by taking the same note an octave lower: for G, 43 gives 50;
    // for C, 48 would give 55 and gives 43 instead.
    return r + 7 > 52 ? r - 5 : r + 7;
  }

  // Island bass: root, pushed root, fifth, pickup.
  void bassCalypso(double vol) {
    for (const Chord& c : chords_) {
      note(c.beat, Inst::Bass, bassRoot(c), 1.1, vol);
      note(c.beat + 1.5, Inst::Bass, bassRoot(c), 0.4, vol * 0.7);
      // A chord sharing its bar has no room for the second half of the pattern, whose notes would
      // sound over the next chord.
      if (c.len >= 4) {
        note(c.beat + 2, Inst::Bass, bassFifth(c), 1.1, vol * 0.9);
        // The pickup is the root an octave up if that stays within 55, else the fifth: F goes from
        // 41 to 53, while C would reach 60 and takes 43.
        note(c.beat + 3.5, Inst::Bass, bassRoot(c) + 12 > 55 ? bassFifth(c) : bassRoot(c) + 12, 0.4, vol * 0.6);
      }
    }
  }
  void bassRelaxed(double vol) {
    for (const Chord& c : chords_) {
      note(c.beat, Inst::Bass, bassRoot(c), std::min(1.8, c.len - 0.2), vol);
      if (c.len >= 4) note(c.beat + 2, Inst::Bass, bassFifth(c), 1.8, vol * 0.85);
    }
  }
  void bassLong(double vol) {
    for (const Chord& c : chords_) note(c.beat, Inst::Bass, bassRoot(c), c.len - 0.3, vol);
  }

  std::vector<int> voicing(const Chord& c, int low) const {
    std::vector<int> v;
    // Each tone is folded into the octave above low, so chords stay in one register and the root
    // need not be lowest: C major from 55 becomes 55, 60, 64. Sorting lets arpeggio patterns count
    // from the bottom.
    for (int iv : c.intervals) v.push_back(inRange(c.root + iv, low));
    std::sort(v.begin(), v.end());
    return v;
  }

  // Chord stabs on the off-beats.
  void offbeats(Inst inst, double vol, int low = 55) {
    for (const Chord& c : chords_)
      for (double b = 0.5; b < c.len; b += 1)
        for (int m : voicing(c, low)) note(c.beat + b, inst, m, 0.35, vol);
  }

  // Broken chords: chord tones stepped through a pattern of indexes.
  void arpeggio(Inst inst, double vol, double step, const std::vector<int>& pattern, int low = 60) {
    // The counter runs on across chords, so a pattern longer than a chord continues in the next
    // one instead of starting over.
    size_t k = 0;
    for (const Chord& c : chords_) {
      std::vector<int> v = voicing(c, low);
      // Adds the lowest tone an octave up, so index 3 exists for triads too; C major from 60 gives
      // 60, 64, 67, 72. For a seventh chord index 3 is its fourth tone.
      v.push_back(v.front() + 12);
      // The small margin keeps rounding in b from letting in an extra note on the next chord's
      // first beat.
      for (double b = 0; b < c.len - 1e-9; b += step, ++k) {
        int idx = pattern[k % pattern.size()];
        note(c.beat + b, inst, v[static_cast<size_t>(idx) % v.size()], step * 1.5, vol);
      }
    }
  }

  void pads(double vol, int low = 57) {
    for (const Chord& c : chords_)
      for (int m : voicing(c, low)) note(c.beat, Inst::Pad, m, c.len - 0.2, vol);
  }

  void shaker(double step, double accent, double soft) {
    int k = 0;
    for (double b = 0; b < beats_ - 1e-9; b += step, ++k) {
      bool on = std::fmod(b, 1.0) > 0.01;  // the off-beat carries the accent
      note(b, Inst::Shaker, -1, step, on ? accent : soft);
    }
  }

  // The tunes fill this by position, as in {0.09, 0.6, 6000, 0, 0}, so reordering the fields would
  // silently change their sound.
  struct Mix {
    double rms = 0.09;  // tunes sit a little under the effects
    double peak = 0.6;
    double lowPassHz = 6000;
    double echoBeats = 0, echoGain = 0;
  };

  SoundSamples render(const Mix& mix) const {
    const double sec = beatSec();
    Buffer loop(samples(beats_ * sec), 0.0f);
    if (loop.empty()) return {};
    std::map<std::tuple<int, int, size_t>, Buffer> voices;  // one render per distinct note
    int shakes = 0;
    for (const Event& e : events_) {
      const size_t held = samples(e.len * sec);
      // Shaker hits take turns among three noise seeds, so a fast rhythm does not repeat one
      // identical sample; other instruments are told apart by their note.
      int variant = e.inst == Inst::Shaker ? shakes++ % 3 : e.midi;
      // Volume is left out of the key because it is applied while mixing, so loud and soft hits
      // share one rendered voice. The held length is compared in whole samples, not as a
      // floating-point number.
      auto key = std::make_tuple(static_cast<int>(e.inst), variant, held);
      auto it = voices.find(key);
      if (it == voices.end()) {
        const double f = e.midi >= 0 ? midiFreq(e.midi) : 0;
        const double h = e.len * sec;
        Buffer v;
        switch (e.inst) {
          case Inst::Marimba: v = marimbaVoice(f, h); break;
          case Inst::Steel: v = steelVoice(f, h); break;
          case Inst::Bass: v = bassVoice(f, h); break;
          case Inst::Pad: v = padVoice(f, h); break;
          case Inst::Shaker: v = shakerVoice(std::min(h, 0.09), 0x5A5A + variant); break;
        }
        it = voices.emplace(key, std::move(v)).first;
      }
      // fmod brings an event at or past the end back to the start, and mixWrap carries ringing
      // tails over the seam, so the loop's opening already contains the sound of its ending.
      mixWrap(loop, it->second, samples(std::fmod(e.beat, beats_) * sec), static_cast<float>(e.vol));
    }
    // Filter, echo and offset removal come before the measurement because each of them changes the
    // level.
    loopLowPass(loop, mix.lowPassHz);
    if (mix.echoGain > 0) loopEcho(loop, samples(mix.echoBeats * sec), mix.echoGain);
    removeDc(loop);
    // Every tune at the same loudness, its peak kept clear of clipping.
    double sum = 0;
    float top = 0;
    for (float s : loop) {
      sum += double(s) * s;
      top = std::max(top, std::fabs(s));
    }
    const double rms = std::sqrt(sum / static_cast<double>(loop.size()));
    if (rms > 1e-9) {
      // The smaller gain wins, so loudness yields to the peak limit: an rms of 0.2 and a peak of
      // 1.5 ask for 0.45 and 0.4 under the default mix, and 0.4 is used. The test above keeps a
      // silent loop from dividing by zero.
      const float gain = static_cast<float>(std::min(mix.rms / rms, mix.peak / top));
      for (float& s : loop) s *= gain;
    }
    return synth::toSound(std::move(loop));
  }

 private:
  double bpm_, beats_;
  std::vector<Event> events_;
  std::vector<Chord> chords_;
};

// Title: a bright calypso in F, steel drum over marimba stabs.
SoundSamples titleTune() {
  Tune t(116, 16);
  t.chords("F | Bb | C | F | Dm | Bb | C | C7 | F | Bb | C | Am | Dm | Gm | C | F");
  // Carries the end of one bar to the next, so each string has to add up to four beats or all
  // later bars slip against the chords.
  double b = 0;
  for (const char* bar : {
           "C5:0.5 F5:0.5 A5:1 G5:0.5 A5:0.5 C6:1", "D6:1.5 C6:0.5 Bb5:1 A5:1", "G5:1 E5:0.5 G5:0.5 C6:1 Bb5:1",
           "A5:3 r:1", "F5:0.5 A5:0.5 D6:1 C6:0.5 A5:0.5 F5:1", "D5:0.5 F5:0.5 Bb5:1 A5:0.5 G5:0.5 F5:1",
           "E5:1 G5:1 C6:1 E6:1", "D6:0.5 C6:0.5 Bb5:0.5 G5:0.5 E5:2", "C5:0.5 F5:0.5 A5:1 G5:0.5 A5:0.5 C6:1",
           "F6:1.5 D6:0.5 C6:1 Bb5:1", "A5:0.5 G5:0.5 E5:1 G5:1 C6:1", "C6:1.5 A5:0.5 E5:2", "F5:1 A5:1 D6:1 F6:1",
           "E6:0.5 D6:0.5 Bb5:1 G5:1 D6:1", "C6:1 Bb5:0.5 G5:0.5 E5:1 G5:1", "F5:2 r:2"})
    b = t.melody(b, Inst::Steel, bar, 1.0);
  t.offbeats(Inst::Marimba, 0.22);
  t.bassCalypso(0.9);
  t.shaker(0.25, 0.3, 0.15);
  return t.render({0.09, 0.6, 6000, 0, 0});
}

// Day, even days: an easy marimba tune in C over broken chords.
SoundSamples dayTuneA() {
  Tune t(92, 12);
  t.chords("C | Am | F | G | C | Em | F | G | Am | F | Dm | G");
  double b = 0;
  for (const char* bar : {"E5:1 G5:1 C6:1.5 r:0.5", "A5:1 G5:0.5 E5:0.5 C5:2", "F5:1 A5:1 C6:1 A5:1", "G5:2 D5:1 r:1",
                          "E5:0.5 G5:0.5 C6:1 D6:1 E6:1", "D6:1 B5:1 G5:2", "A5:1 C6:1 F6:1 E6:0.5 D6:0.5", "D6:3 r:1",
                          "C6:1 A5:1 E5:1 A5:1", "C6:1 A5:0.5 F5:0.5 A5:2", "F5:1 E5:0.5 D5:0.5 A5:2",
                          "G5:1 B5:1 D6:1 r:1"})
    b = t.melody(b, Inst::Marimba, bar, 1.0);
  // Eight steps of half a beat make one bar, so with one chord to a bar the pattern starts afresh
  // on every chord.
  t.arpeggio(Inst::Marimba, 0.3, 0.5, {0, 1, 2, 3, 2, 1, 2, 1});
  t.bassRelaxed(0.85);
  t.shaker(0.5, 0.22, 0.1);
  return t.render({0.09, 0.6, 5500, 0, 0});
}

// Night: slow and dreamy in A minor, soft pads and an echoing marimba.
SoundSamples nightTune() {
  Tune t(72, 8);
  t.chords("Am7 | Fmaj7 | Dm7 | Em7 | Am7 | Fmaj7 | Dm7 | G");
  double b = 0;
  for (const char* bar : {"E5:1.5 C5:0.5 A4:2", "r:1 A4:0.5 C5:0.5 E5:2", "F5:1.5 E5:0.5 D5:1 C5:1", "B4:2 G4:1 r:1",
                          "E5:1 G5:1 A5:1.5 G5:0.5", "E5:1 C5:1 A4:2", "D5:1 F5:1 A5:1 G5:0.5 F5:0.5", "D5:2 B4:1 r:1"})
    b = t.melody(b, Inst::Marimba, bar, 0.9);
  t.arpeggio(Inst::Marimba, 0.16, 1.0, {0, 2, 1, 3}, 57);
  t.pads(0.14);
  t.bassLong(0.7);
  // The echo comes after 0.75 beats, which at 72 beats a minute is 0.625 s. The low cutoff of 3500
  // Hz darkens the whole mix.
  return t.render({0.08, 0.6, 3500, 0.75, 0.3});
}

// Day, odd days (and the opening): a lively steel-drum tune in G.
SoundSamples dayTuneB() {
  Tune t(108, 12);
  t.chords("G | Em | C | D | G | Em | Am | D | C | D | Bm Em | Am D");
  double b = 0;
  for (const char* bar : {"D5:0.5 G5:0.5 B5:1 A5:0.5 G5:0.5 D5:1", "E5:1 G5:0.5 B5:0.5 E6:1.5 D6:0.5",
                          "C6:1 B5:0.5 A5:0.5 G5:1 E5:1", "F#5:1 A5:1 D6:2", "B5:0.5 D6:0.5 B5:0.5 G5:0.5 A5:1 B5:1",
                          "G5:1 E5:1 B4:1 E5:1", "C6:1 A5:0.5 E5:0.5 A5:1 C6:1", "D6:1.5 C6:0.5 A5:1 F#5:1",
                          "E5:0.5 G5:0.5 C6:1 E6:1 D6:1", "C6:0.5 A5:0.5 F#5:1 D5:1 F#5:1", "D6:1 B5:1 G5:1 E5:1",
                          "A5:1 C6:1 D6:1 r:1"})
    b = t.melody(b, Inst::Steel, bar, 1.0);
  t.offbeats(Inst::Steel, 0.12, 59);
  t.arpeggio(Inst::Marimba, 0.18, 1.0, {0, 2}, 52);
  t.bassCalypso(0.85);
  t.shaker(0.25, 0.26, 0.12);
  return t.render({0.09, 0.6, 6000, 0, 0});
}

// Tutorial: gentle and light in D, plenty of room for reading.
SoundSamples tutorialTune() {
  Tune t(88, 12);
  t.chords("D | Bm | G | A | D | Bm | Em | A | G | A | F#m Bm | Em A");
  double b = 0;
  for (const char* bar : {"F#5:1 A5:1 D6:2", "D6:1 C#6:0.5 B5:0.5 F#5:2", "G5:1 B5:1 D6:1 B5:1", "A5:2 E5:1 r:1",
                          "F#5:1 A5:1 D6:1 E6:1", "F#6:1 E6:0.5 D6:0.5 B5:2", "G5:1 B5:1 E6:1 D6:1", "C#6:3 r:1",
                          "B5:1 G5:1 D5:1 G5:1", "C#6:1 A5:1 E5:1 A5:1", "C#6:1 A5:1 B5:1 F#5:1", "G5:1 E5:1 A5:1 r:1"})
    b = t.melody(b, Inst::Marimba, bar, 0.85);
  t.arpeggio(Inst::Marimba, 0.22, 0.5, {0, 2, 1, 2}, 57);
  t.pads(0.07, 62);
  t.bassRelaxed(0.75);
  // At one shake per beat every hit falls on the beat and takes the soft volume; the accent volume
  // does not come into play.
  t.shaker(1.0, 0.12, 0.12);
  return t.render({0.085, 0.6, 5000, 0, 0});
}

// ---- Effects ---------------------------------------------------------------

// A struck bar or bell: partials as {ratio, gain, decay seconds}.
Buffer struck(double f, std::initializer_list<std::array<double, 3>> partials, double dur) {
  Buffer b(samples(dur));
  for (const auto& p : partials) addPartial(b, f * p[0], p[1], p[2]);
  shape(b, 0.0015, dur - 0.03, 0.03);
  return b;
}

// A sine gliding from f0 to f1 over `glide` seconds, fading by `tau`, with
// some second harmonic for body.
Buffer chirp(double f0, double f1, double glide, double tau, double dur, double second = 0) {
  Buffer b(samples(dur));
  // A constant factor per sample makes the glide even in musical pitch: half way from 250 to 1400
  // Hz the tone is near 592, not 825. The lower limit of 1 avoids a division by zero for a glide
  // of no length.
  const double ratio = std::pow(f1 / f0, 1.0 / std::max(1.0, glide * kRate));
  const double decay = tau > 0 ? std::exp(-1.0 / (tau * kRate)) : 1.0;
  const size_t glideEnd = samples(glide);
  double f = f0, phase = 0, env = 1;
  for (size_t i = 0; i < b.size(); ++i) {
    b[i] = static_cast<float>(env * (std::sin(phase) + second * std::sin(2 * phase)));
    // The phase is summed sample by sample, so a change of frequency bends the wave without a
    // jump, which would click.
    phase += kTwoPi * f / kRate;
    if (i < glideEnd) f *= ratio;
    env *= decay;
  }
  shape(b, 0.002, dur - 0.02, 0.02);
  return b;
}

// Band-passed noise with a quick strike and an exponential fade.
Buffer noiseBurst(double dur, double tau, double lowHz, double highHz, uint64_t seed) {
  Buffer b(samples(dur));
  synth::Noise noise(seed);
  const double la = 1 - std::exp(-kTwoPi * lowHz / kRate);
  const double ha = 1 - std::exp(-kTwoPi * highHz / kRate);
  const double decay = std::exp(-1.0 / (tau * kRate));
  double lo = 0, hi = 0, env = 1;
  for (size_t i = 0; i < b.size(); ++i) {
    // The same band-pass as in shakerVoice, with the limits as parameters; lowHz has to lie well
    // below highHz or the difference nearly vanishes.
    hi += ha * (noise.next() - hi);
    lo += la * (hi - lo);
    b[i] = static_cast<float>((hi - lo) * env);
    env *= decay;
  }
  shape(b, 0.002, dur - 0.02, 0.02);
  return b;
}

// A held oscillator tone with a plain envelope.
Buffer held(synth::Wave w, double f, double dur, double attack = 0.008, double release = 0.05) {
  return synth::tone(w, f, dur, synth::Adsr{attack, 0.06, 0.75, release});
}

// An engine hum: a low buzz of harmonics whose pitch drifts, fading in and out.
Buffer engine(double f0, double f1, double dur, double fadeIn, double fadeOut, int harmonics) {
  Buffer b(samples(dur));
  synth::Noise noise(0xCA2);
  double phase = 0, rumble = 0;
  const double ra = 1 - std::exp(-kTwoPi * 120 / kRate);
  for (size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    // The pitch reaches f1 after 60 percent of the sound and then stays: the truck, 1.6 s long,
    // arrives at 62 Hz after 0.96 s.
    double u = std::min(1.0, t / (dur * 0.6));
    double f = f0 + (f1 - f0) * u;
    f *= 1 + 0.02 * std::sin(kTwoPi * 7 * t);  // the engine's beat
    phase += kTwoPi * f / kRate;
    double s = 0;
    // Weighting harmonic k by 1/k gives a buzz close to a sawtooth; more harmonics make it
    // rougher.
    for (int k = 1; k <= harmonics; ++k) s += std::sin(k * phase) / k;
    rumble += ra * (noise.next() - rumble);
    b[i] = static_cast<float>(s + 2.0 * rumble);
  }
  // Filtered before the fades, so that shape has the last word and the hum really ends in silence.
  synth::lowPass(b, 700);
  shape(b, fadeIn, dur - fadeOut, fadeOut);
  return b;
}

// Loudest 30 ms stretch, as root mean square.
double loudness(const Buffer& b) {
  // Taking the loudest short window instead of the whole buffer keeps a long quiet tail from
  // making an effect count as soft and be raised too far.
  const size_t w = std::max<size_t>(1, samples(0.03));
  double sum = 0, best = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    sum += double(b[i]) * b[i];
    // Drops the sample leaving the window, so the sum is updated in two operations rather than
    // added up again at each position.
    if (i >= w) sum -= double(b[i - w]) * b[i - w];
    best = std::max(best, sum / static_cast<double>(std::min(i + 1, w)));
  }
  return std::sqrt(std::max(0.0, best));
}

// Every effect ends here: highs softened, edges faded, and brought to the
// same loudness (with the peak kept well below clipping).
SoundSamples finishEffect(Buffer b) {
  synth::lowPass(b, 7000);
  synth::fadeEdges(b, 0.003);
  const double level = loudness(b);
  float peak = 0;
  for (float s : b) peak = std::max(peak, std::fabs(s));
  if (level > 1e-9 && peak > 1e-9) {
    // Aims at a loudness of 0.16 but limits the peak to 0.7: level 0.1 with peak 1 asks for 1.6
    // and gets 0.7, so sharp clicks end up softer than the target.
    double gain = 0.16 / level;
    gain = std::min(gain, 0.7 / peak);
    for (float& s : b) s = static_cast<float>(s * gain);
  }
  return synth::toSound(std::move(b));
}

Buffer clickSound1() {
  Buffer b = struck(1100, {{1, 1, 0.012}, {2.7, 0.3, 0.006}}, 0.07);
  put(b, chirp(180, 120, 0.02, 0.015, 0.05), 0, 0.5);
  return b;
}
Buffer clickSound2() { return struck(1500, {{1, 1, 0.01}, {2.4, 0.25, 0.005}}, 0.05); }
Buffer clickSound3() {
  Buffer b = chirp(900, 550, 0.04, 0.025, 0.08);
  put(b, struck(600, {{1, 0.6, 0.02}}, 0.08), 0);
  return b;
}

// A falling thump, a short noise and two higher partials, all starting together. The seed changes
// only the noise, so buildSound's three knocks differ slightly.
Buffer knock(uint64_t seed) {
  Buffer b = chirp(220, 140, 0.03, 0.04, 0.13);
  put(b, noiseBurst(0.08, 0.015, 300, 3000, seed), 0, 0.6);
  put(b, struck(520, {{1, 0.5, 0.03}, {2.3, 0.2, 0.015}}, 0.1), 0);
  return b;
}
Buffer buildSound() {
  Buffer b;
  put(b, knock(11), 0);
  put(b, knock(12), 0.16, 0.85);
  put(b, knock(13), 0.32);
  return b;
}

Buffer adding() {
  Buffer b;
  put(b, struck(784, {{1, 1, 0.18}, {3.93, 0.2, 0.03}}, 0.3), 0);
  put(b, struck(1047, {{1, 1, 0.22}, {3.93, 0.2, 0.03}}, 0.4), 0.11);
  return b;
}

Buffer seat() {
  Buffer b;
  put(b, held(synth::Wave::Triangle, 330, 0.13), 0);
  put(b, held(synth::Wave::Triangle, 262, 0.22, 0.008, 0.12), 0.16);
  synth::lowPass(b, 1500);
  return b;
}

Buffer glick() { return chirp(700, 1300, 0.03, 0.03, 0.09, 0.2); }

Buffer zip() {
  // With a tau of 0 the sweep keeps its full level until the closing release of 20 ms.
  Buffer b = chirp(250, 1400, 0.16, 0, 0.19, 0.3);
  put(b, noiseBurst(0.12, 0.05, 1000, 4000, 21), 0.06, 0.25);
  return b;
}

Buffer destroy1() {
  Buffer b = noiseBurst(0.5, 0.12, 150, 2500, 31);
  // Lowers only the noise present so far; the layers put in afterwards keep their own gains.
  for (float& s : b) s *= 0.8f;
  put(b, chirp(160, 50, 0.3, 0.15, 0.45), 0);
  put(b, noiseBurst(0.05, 0.01, 800, 4000, 32), 0.08, 0.4);
  put(b, noiseBurst(0.05, 0.01, 800, 4000, 33), 0.17, 0.35);
  put(b, noiseBurst(0.05, 0.01, 800, 4000, 34), 0.25, 0.3);
  return b;
}

Buffer destroy2() {
  Buffer b = noiseBurst(0.35, 0.08, 1200, 5000, 41);
  for (float& s : b) s *= 0.5f;
  put(b, noiseBurst(0.06, 0.015, 1500, 5000, 42), 0.05, 0.4);
  put(b, noiseBurst(0.06, 0.015, 1500, 5000, 43), 0.12, 0.35);
  put(b, chirp(300, 180, 0.05, 0.04, 0.1), 0, 0.5);
  return b;
}

Buffer coin1() {
  Buffer b;
  put(b, struck(988, {{1, 1, 0.08}, {2, 0.25, 0.05}, {3, 0.1, 0.03}}, 0.1), 0);
  put(b, struck(1319, {{1, 1, 0.25}, {2, 0.25, 0.12}, {3, 0.08, 0.06}}, 0.42), 0.07);
  return b;
}

Buffer bonusCoin1() {
  Buffer b;
  const double notes[] = {523, 659, 784, 1047};
  for (int i = 0; i < 4; ++i)
    put(b, struck(notes[i], {{1, 1, 0.3}, {2, 0.4, 0.15}, {3, 0.15, 0.08}}, i == 3 ? 0.6 : 0.45), 0.07 * i);
  return b;
}

Buffer pop1() { return chirp(350, 900, 0.04, 0.03, 0.08, 0.1); }

Buffer upgradeJingle() {
  // Three rising notes 0.09 s apart lead to the high one at 0.3 s, which lands together with a
  // quiet C major chord on marimba.
  Buffer b;
  const double notes[] = {523, 659, 784};
  for (int i = 0; i < 3; ++i) put(b, steelVoice(notes[i], 0.12), 0.09 * i);
  put(b, steelVoice(1047, 0.45), 0.3);
  for (double f : {262.0, 330.0, 392.0}) put(b, marimbaVoice(f, 0.5), 0.3, 0.35);
  return b;
}

Buffer fired() {
  Buffer b;
  put(b, marimbaVoice(392, 0.14), 0);
  put(b, marimbaVoice(311, 0.14), 0.14);
  put(b, marimbaVoice(262, 0.4), 0.28);
  return b;
}

Buffer pauseSound() {
  Buffer b = struck(659, {{1, 1, 0.2}, {3.93, 0.15, 0.03}}, 0.35);
  put(b, struck(988, {{1, 0.7, 0.18}, {3.93, 0.1, 0.03}}, 0.35), 0);
  return b;
}

Buffer notifSound() {
  Buffer b;
  put(b, steelVoice(587, 0.1), 0);
  put(b, steelVoice(880, 0.25), 0.1);
  return b;
}

Buffer deskbell() {
  Buffer b = struck(1480, {{1, 1, 0.5}, {2.32, 0.35, 0.2}, {4.1, 0.12, 0.08}}, 0.9);
  put(b, noiseBurst(0.02, 0.004, 2000, 6000, 51), 0, 0.2);
  return b;
}

Buffer cling() {
  Buffer b;
  put(b, struck(1175, {{1, 1, 0.25}, {2, 0.2, 0.08}}, 0.5), 0);
  put(b, struck(1568, {{1, 0.8, 0.25}, {2, 0.15, 0.08}}, 0.5), 0.06);
  return b;
}

Buffer blub() { return chirp(220, 520, 0.07, 0.05, 0.12); }
Buffer blub2() { return chirp(380, 800, 0.05, 0.04, 0.1); }

Buffer ticking() {
  Buffer b;
  for (int i = 0; i < 4; ++i)
    put(b, struck(i % 2 ? 950 : 1200, {{1, 1, 0.015}, {2.6, 0.3, 0.006}}, 0.05), 0.25 * i);
  return b;
}

Buffer trukSound() { return engine(50, 62, 1.6, 0.35, 0.5, 6); }
Buffer car2() { return engine(80, 92, 1.1, 0.25, 0.4, 5); }

Buffer klakson() {
  Buffer beep = held(synth::Wave::Square, 392, 0.11, 0.005, 0.03);
  // Both notes are merged into beep first, so the two hoots are the same pair of tones; at 0.11 s
  // each and 0.18 s apart they leave a gap of 0.07 s.
  put(beep, held(synth::Wave::Square, 494, 0.11, 0.005, 0.03), 0);
  Buffer b;
  put(b, beep, 0);
  put(b, beep, 0.18);
  synth::lowPass(b, 1800);
  synth::lowPass(b, 2500);
  return b;
}

Buffer cengkling() {
  Buffer b;
  put(b, marimbaVoice(523, 0.3), 0, 0.5);
  put(b, steelVoice(1047, 0.2), 0);
  put(b, struck(1568, {{1, 1, 0.35}, {2, 0.2, 0.1}}, 0.6), 0.08);
  return b;
}

Buffer puh() {
  Buffer b = noiseBurst(0.18, 0.05, 200, 1500, 61);
  for (float& s : b) s *= 0.7f;
  put(b, chirp(260, 130, 0.12, 0.06, 0.18), 0, 0.6);
  return b;
}

using EffectFn = Buffer (*)();
// Holds functions rather than sounds, so listing names renders nothing. The order is also that of
// effectSoundNames and of the registration steps.
const std::vector<std::pair<std::string, EffectFn>>& effectTable() {
  static const std::vector<std::pair<std::string, EffectFn>> t = {
      {"ClickSound1", clickSound1}, {"ClickSound2", clickSound2}, {"ClickSound3", clickSound3},
      {"BuildSound", buildSound},   {"Adding", adding},           {"Seat", seat},
      {"Glick", glick},             {"Zip", zip},                 {"Destroy1", destroy1},
      {"Destroy2", destroy2},       {"Coin1", coin1},             {"BonusCoin1", bonusCoin1},
      {"Pop1", pop1},               {"Upgrade", upgradeJingle},   {"Fired", fired},
      {"PauseSound", pauseSound},   {"NotifSound", notifSound},   {"Deskbell", deskbell},
      {"Cling", cling},             {"Blub", blub},               {"Blub2", blub2},
      {"Ticking", ticking},         {"TrukSound", trukSound},     {"Car2", car2},
      {"Klakson", klakson},         {"Cengkling", cengkling},     {"Puh", puh}};
  return t;
}

using TuneFn = SoundSamples (*)();
// gameSoundSteps runs these functions at the same time on separate threads, so a tune must not
// write to anything shared. The numbers do not follow the time of day: BGMusic3 is the night tune,
// between the two day tunes.
const std::vector<std::pair<std::string, TuneFn>>& tuneTable() {
  static const std::vector<std::pair<std::string, TuneFn>> t = {{"BGMusic1", titleTune},
                                                                {"BGMusic2", dayTuneA},
                                                                {"BGMusic3", nightTune},
                                                                {"BGMusic4", dayTuneB},
                                                                {"BGMusic5", tutorialTune}};
  return t;
}

// Both are set by the last registration step, so they keep their starting values until a whole run
// has finished.
bool g_registered = false;
double g_seconds = 0;

}  // namespace

const std::vector<std::string>& effectSoundNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (auto& [name, fn] : effectTable()) n.push_back(name);
    return n;
  }();
  return names;
}

const std::vector<std::string>& musicSoundNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (auto& [name, fn] : tuneTable()) n.push_back(name);
    return n;
  }();
  return names;
}

// Renders anew on each call and keeps no copy. Effects pass through finishEffect, whereas tunes
// have already set their level in Tune::render; an unknown name gives an empty result.
SoundSamples renderGameSound(const std::string& name) {
  for (auto& [n, fn] : effectTable())
    if (n == name) return finishEffect(fn());
  for (auto& [n, fn] : tuneTable())
    if (n == name) return fn();
  return {};
}

std::vector<std::function<void()>> gameSoundSteps(bool force) {
  std::vector<std::function<void()>> steps;
  // Once the sounds are registered the list is empty, even with force, which overrides only the
  // check for an available player.
  if (g_registered || (!force && !Audio::get().available())) return steps;
  struct Work {
    std::chrono::steady_clock::time_point start;
    std::vector<std::future<SoundSamples>> tunes;
  };
  // The steps share this object, so the start time and the pending tunes live for as long as any
  // step is still held.
  auto work = std::make_shared<Work>();
  // The tunes render side by side (they share nothing) while the effects are
  // made one a step; the player is fed from this thread only.
  steps.push_back([work] {
    work->start = std::chrono::steady_clock::now();
    for (auto& entry : tuneTable()) {
      try {
        work->tunes.push_back(std::async(std::launch::async, entry.second));
      } catch (const std::system_error&) {  // no threads to spare: render here
        work->tunes.push_back(std::async(std::launch::deferred, entry.second));
      }
    }
  });
  for (auto& [name, fn] : effectTable())
    steps.push_back([name = name, fn = fn] { Audio::get().registerSound(name, finishEffect(fn())); });
  // Step i takes future i, which works because both loops follow tuneTable's order. get() waits
  // until that tune is ready, or renders it now if it was deferred, and can be called only once
  // per future, so no step may be run twice.
  for (size_t i = 0; i < tuneTable().size(); ++i)
    steps.push_back([work, i] { Audio::get().registerSound(tuneTable()[i].first, work->tunes[i].get()); });
  steps.push_back([work] {
    // Counted from the moment the first step ran, so pauses the caller makes between steps are
    // included.
    g_seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - work->start).count();
    g_registered = true;
  });
  return steps;
}

// Runs all steps in one go and returns when the last tune is in. The result is also true when an
// earlier run had already registered the sounds, and false when no player is available and force
// is not set.
bool registerGameSounds(bool force) {
  for (auto& step : gameSoundSteps(force)) step();
  return g_registered;
}

double lastSynthesisSeconds() { return g_seconds; }

}  // namespace pq::art

#include "platform/synth.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace pq::synth {

namespace {
constexpr double kTwoPi = 2 * std::numbers::pi;
}  // namespace

double noteFreq(const std::string& name) {
  if (name.empty() || name == "-" || name == "r" || name == "R") return 0;
  static const int kSemis[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  size_t i = 0;
  char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[i++])));
  if (letter < 'A' || letter > 'G') throw std::invalid_argument("bad note \"" + name + "\"");
  int semi = kSemis[letter - 'A'];
  while (i < name.size() && (name[i] == '#' || name[i] == 'b')) semi += name[i++] == '#' ? 1 : -1;
  bool negative = i < name.size() && name[i] == '-';
  if (negative) ++i;
  if (i == name.size() || i + 1 < name.size() || !std::isdigit(static_cast<unsigned char>(name[i])))
    throw std::invalid_argument("bad note \"" + name + "\"");
  int octave = (name[i] - '0') * (negative ? -1 : 1);
  int midi = (octave + 1) * 12 + semi;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

size_t samplesFor(double seconds) {
  if (!(seconds > 0)) return 0;
  return static_cast<size_t>(std::llround(seconds * kRate));
}

float Noise::next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 7;
  state_ ^= state_ << 17;
  return static_cast<float>(static_cast<double>(state_ >> 11) * 0x1.0p-52 - 1.0);
}

float wave(Wave w, double phase, Noise* noise) {
  double p = phase - std::floor(phase);
  switch (w) {
    case Wave::Sine: return static_cast<float>(std::sin(kTwoPi * p));
    case Wave::Triangle: return static_cast<float>(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
    case Wave::Square: {
      // A saturated sine: square-ish, without the harsh corners.
      static const double kNorm = std::tanh(5.0);
      return static_cast<float>(std::tanh(5.0 * std::sin(kTwoPi * p)) / kNorm);
    }
    case Wave::Noise: {
      static Noise shared;
      return (noise ? noise : &shared)->next();
    }
  }
  return 0;
}

double Adsr::at(double t, double held) const {
  if (t < 0) return 0;
  auto before = [&](double u) {
    if (u < attack) return attack > 0 ? u / attack : 1.0;
    u -= attack;
    if (u < decay) return 1 - (1 - sustain) * (u / decay);
    return sustain;
  };
  if (t <= held) return before(t);
  double level = before(held);
  if (release <= 0) return 0;
  double r = (t - held) / release;
  return r >= 1 ? 0 : level * (1 - r);
}

Buffer tone(Wave w, double freq, double held, const Adsr& env, double volume) {
  Buffer b(samplesFor(env.length(held)));
  Noise noise;
  for (size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    b[i] = static_cast<float>(volume * env.at(t, held) * wave(w, freq * t, &noise));
  }
  return b;
}

Buffer mallet(double freq, double held, double volume, bool steel) {
  struct Partial {
    double ratio, gain, decay;  // decay: seconds to fall to 1/e
  };
  // Marimba bars ring at about 1, 4 and 10 times the fundamental; pans at
  // nearly harmonic 1, 2 and 3 with a slower fade.
  static const Partial kMarimba[] = {{1.0, 1.0, 0.45}, {3.93, 0.25, 0.09}, {9.8, 0.06, 0.03}};
  static const Partial kSteel[] = {{1.0, 1.0, 0.7}, {2.005, 0.45, 0.35}, {2.997, 0.2, 0.18}, {4.01, 0.08, 0.1}};
  const Partial* parts = steel ? kSteel : kMarimba;
  size_t count = steel ? std::size(kSteel) : std::size(kMarimba);
  const double attack = 0.003, release = 0.06;
  Buffer b(samplesFor(held + release));
  for (size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    double s = 0;
    for (size_t k = 0; k < count; ++k) {
      double f = freq * parts[k].ratio;
      if (f > kRate * 0.45) continue;
      s += parts[k].gain * std::exp(-t / parts[k].decay) * std::sin(kTwoPi * f * t);
    }
    double gate = t < attack ? t / attack : 1.0;
    if (t > held) gate *= std::max(0.0, 1 - (t - held) / release);
    b[i] = static_cast<float>(volume * 0.7 * gate * s);
  }
  return b;
}

Buffer bass(double freq, double held, double volume) {
  Adsr env{0.012, 0.25, 0.6, 0.08};
  Buffer b(samplesFor(env.length(held)));
  for (size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    double s = std::sin(kTwoPi * freq * t) + 0.25 * wave(Wave::Triangle, 2 * freq * t);
    b[i] = static_cast<float>(volume * 0.75 * env.at(t, held) * s);
  }
  lowPass(b, 900);
  return b;
}

Buffer shaker(double held, double volume) {
  Adsr env{0.004, held, 0.0, 0.02};
  Buffer b = tone(Wave::Noise, 0, held, env, volume * 0.35);
  lowPass(b, 5000);
  return b;
}

void lowPass(Buffer& b, double cutoffHz) {
  if (b.empty() || !(cutoffHz > 0)) return;
  double a = 1 - std::exp(-kTwoPi * cutoffHz / kRate);
  double y = 0;
  for (float& s : b) {
    y += a * (s - y);
    s = static_cast<float>(y);
  }
}

void mixInto(Buffer& dst, const Buffer& src, size_t offset, double gain, bool wrap) {
  if (src.empty()) return;
  if (wrap) {
    if (dst.empty()) return;
    size_t n = dst.size();
    for (size_t i = 0; i < src.size(); ++i) dst[(offset + i) % n] += static_cast<float>(gain * src[i]);
    return;
  }
  if (dst.size() < offset + src.size()) dst.resize(offset + src.size(), 0.0f);
  for (size_t i = 0; i < src.size(); ++i) dst[offset + i] += static_cast<float>(gain * src[i]);
}

void normalize(Buffer& b, double peak) {
  float top = 0;
  for (float s : b) top = std::max(top, std::fabs(s));
  if (top <= 1e-9f) return;
  float k = static_cast<float>(peak / top);
  for (float& s : b) s *= k;
}

void fadeEdges(Buffer& b, double seconds) {
  size_t n = std::min(samplesFor(seconds), b.size() / 2);
  for (size_t i = 0; i < n; ++i) {
    float k = static_cast<float>(i) / static_cast<float>(n);
    b[i] *= k;
    b[b.size() - 1 - i] *= k;
  }
}

SoundSamples toSound(Buffer b) {
  SoundSamples s;
  s.data = std::move(b);
  return s;
}

SoundSamples sequence(const std::vector<Note>& notes, double bpm, double beats, double peak) {
  if (!(bpm > 0) || !(beats > 0)) return {};
  const double beatSec = 60.0 / bpm;
  Buffer loop(samplesFor(beats * beatSec), 0.0f);
  if (loop.empty()) return {};
  for (const Note& n : notes) {
    double held = n.length * beatSec;
    double freq = n.instrument == Instrument::Shaker ? 0 : noteFreq(n.note);
    if (n.instrument != Instrument::Shaker && freq == 0) continue;  // a rest
    Buffer voice;
    switch (n.instrument) {
      case Instrument::Marimba: voice = mallet(freq, held, n.volume, false); break;
      case Instrument::SteelDrum: voice = mallet(freq, held, n.volume, true); break;
      case Instrument::Bass: voice = bass(freq, held, n.volume); break;
      case Instrument::Shaker: voice = shaker(held, n.volume); break;
    }
    double start = std::fmod(n.beat * beatSec, beats * beatSec);
    if (start < 0) start += beats * beatSec;
    mixInto(loop, voice, samplesFor(start) % loop.size(), 1.0, true);
  }
  normalize(loop, peak);
  return toSound(std::move(loop));
}

}  // namespace pq::synth

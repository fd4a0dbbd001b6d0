/*
 * Draws all numbers from one generator shared by the whole program. Seeding refills its four state
 * words through the splitmix step and each draw advances them, so equal seeds followed by equal
 * calls give equal results. The state has no lock, so calls must not overlap between threads.
 */
#include "platform/random.h"

namespace pq {

namespace {

// xoshiro256** seeded through splitmix64.
struct Xoshiro {
  uint64_t s[4] = {};
  uint64_t seed = 1;

  explicit Xoshiro(uint64_t sd) { reseed(sd); }

  static uint64_t splitmix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  static uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

  void reseed(uint64_t sd) {
    seed = sd;
    uint64_t x = sd;
    for (auto& w : s) w = splitmix(x);
  }

  uint64_t next() {
    uint64_t result = rotl(s[1] * 5, 7) * 9;
    uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = rotl(s[3], 45);
    return result;
  }
};

Xoshiro& source() {
  // Built at first use, with seed 1 until seedRandom is called.
  static Xoshiro gen(1);
  return gen;
}

}  // namespace

void seedRandom(uint64_t seed) { source().reseed(seed); }

double random01() {
  // The top 53 bits as a fraction: exactly representable, never 1.
  return static_cast<double>(source().next() >> 11) * 0x1.0p-53;
}

uint64_t randomSeed() { return source().seed; }

}  // namespace pq

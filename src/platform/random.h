// The one random source behind every draw of the game: uniform in [0, 1),
// seedable, so a run is the same for the same seed.
#pragma once

#include <cstdint>

namespace pq {

void seedRandom(uint64_t seed);
double random01();  // uniform in [0, 1)
uint64_t randomSeed();  // the seed in use

}  // namespace pq

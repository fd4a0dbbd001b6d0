// The nine small facilities and the four stands: their painters are drawn
// by the booth_art_small_*.cpp files; the construction clips live in
// booth_art_small_build.cpp.
#include "art/booth_art_kinds.h"
#include "art/booth_art_small_parts.h"

namespace pq::art {

void registerBoothPaintersSmall() {
  smallbooth::registerLeisure();
  smallbooth::registerDining();
  smallbooth::registerStands();
}

}  // namespace pq::art

// The nine small facilities and the four stands; the construction clips.
#include "art/booth_art.h"
#include "art/booth_art_kinds.h"

namespace pq::art {

void registerBoothPaintersSmall() {}

const ClipKind& BuildProgressAnim(int n) {
  (void)n;
  static const ClipKind k = ClipKind("BuildProgressAnim", BUILD_FRAMES).loops(false);
  return k;
}

const ClipKind& BuildProgressDecor(int n) {
  (void)n;
  static const ClipKind k("BuildProgressDecor", 1);
  return k;
}

const ClipKind& BuildSmoke() {
  static const ClipKind k("BuildSmoke", 1);
  return k;
}

}  // namespace pq::art

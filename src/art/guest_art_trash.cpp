// The three trash piles guests drop on the paths.
#include "art/art_util.h"
#include "art/guest_art.h"

namespace pq::art {

const ClipKind& TrashClip() {
  static const ClipKind k = ClipKind("Sampah", 3).loops(false).script(1, [](Clip& c) { c.stop(); });
  return k;
}

}  // namespace pq::art

// The lobby, the rooms, the large facilities and the janitor's room; the
// block images, hover outlines, footprint markers and the lobby's badge.
#include "art/booth_art.h"
#include "art/booth_art_kinds.h"

namespace pq::art {

void registerBoothPaintersLarge() {}

void drawBoothBlock(Painter& p, int frame) { (void)p, (void)frame; }

const ClipKind& BoothOnFocus(int rows, int cols) {
  (void)rows, (void)cols;
  static const ClipKind k = ClipKind("BoothOnFocus", 2).label(1, "showing").label(2, "hiding");
  return k;
}

const ClipKind& BoothBlok() {
  static const ClipKind k = ClipKind("BoothBlok", 7)
                                .label(1, "x1_1")
                                .label(2, "x2_2")
                                .label(3, "x2_3")
                                .label(4, "x3_3")
                                .label(5, "x3_4")
                                .label(6, "x4_4")
                                .label(7, "x4_2");
  return k;
}

const ClipKind& LobbyNotif() {
  static const ClipKind k("LobbyNotif", 2);
  return k;
}

}  // namespace pq::art

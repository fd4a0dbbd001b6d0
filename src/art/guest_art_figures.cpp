// The guests' walking figures: 21 looks and the 8 couples made of them.
#include <string>
#include <vector>

#include "art/art_util.h"
#include "art/guest_art.h"

namespace pq::art {

bool isCoupleKind(int kind) { return kind >= 17 && kind <= 24; }

int coupleLook(int kind, int partner) {
  static const int looks[8][2] = {{2, 1}, {4, 3}, {6, 5}, {8, 7}, {9, 10}, {11, 12}, {13, 14}, {15, 16}};
  if (!isCoupleKind(kind)) return kind;
  return looks[kind - 17][partner ? 1 : 0];
}

void drawGuestFigure(Painter&, int, Pose, int, Side) {}

const ClipKind& VisitorClip(int kind) {
  static const ClipKind empty("Visitor0", 1);
  if (kind < 1 || kind > GUEST_KINDS) return empty;
  static const std::vector<ClipKind> kinds = [] {
    std::vector<ClipKind> v;
    for (int i = 1; i <= GUEST_KINDS; ++i) {
      ClipKind c("Visitor" + std::to_string(i), visitorframe::COUNT);
      c.label(visitorframe::STAND_FRONT, "stand_front").label(visitorframe::STAND_BACK, "stand_back");
      c.label(visitorframe::WALK_FRONT, "walk_front").label(visitorframe::WALK_BACK, "walk_back");
      v.push_back(c);
    }
    return v;
  }();
  return kinds[kind - 1];
}

const ClipKind& VisitorGround() {
  static const ClipKind k = ClipKind("VisitorGround", 2).label(1, "showing").label(2, "hiding");
  return k;
}

const ClipKind& VisitorOnFocus() {
  static const ClipKind k = ClipKind("VisitorOnFocus", 13).label(1, "showing").label(13, "hiding");
  return k;
}

}  // namespace pq::art

// The thought balloon over guests and janitors.
#include "art/art_util.h"
#include "art/guest_art.h"

namespace pq::art {

const std::vector<std::string>& balloonLabels() {
  static const std::vector<std::string> labels = {
      "very_happy", "happy",      "neutral",  "upset",    "very_upset", "sleepy",   "Cottage",
      "Lodge",      "Sauna",      "Gym",      "Bar",      "Jacuzi",     "Arcade",   "IndiaResto",
      "Spa",        "JapanResto", "BaratResto", "Medical", "Minimarket", "Pool",    "Golf",
      "Icecream",   "Hotdog",     "Taco",     "Giftshop", "checkOut",   "Outer",    "cant",
      "leaving"};
  return labels;
}

const ClipKind& BalloonClip() {
  static const ClipKind k = [] {
    const auto& labels = balloonLabels();
    ClipKind c("Balon_272", static_cast<int>(labels.size()) + 1);
    for (size_t i = 0; i < labels.size(); ++i) c.label(static_cast<int>(i) + 2, labels[i]);
    c.script(1, [](Clip& clip) { clip.stop(); }).loops(false);
    return c;
  }();
  return k;
}

}  // namespace pq::art

// The mission ticker's pieces in the lane of the bottom bar: the line `dyn`
// (the mission text with its counter behind it) and the check mark `cawang`
// that plays behind the counter when the mission is met. The bar moves them
// (`isiFlowTeks`, `closingFlowTeks` of `Navigator3`).
#pragma once

#include <cstdint>
#include <string>

#include "platform/clip.h"
#include "platform/display.h"

namespace pq {

class TextField;
class Navigator3;

// `dyn`: the mission text `isi_t` and the counter `count_t`, with the hidden
// measuring texts `dum_t` (text and counter) and `countdum_t` (the counter).
class TickerLine : public Sprite {
 public:
  TickerLine();

  TextField* isi_t = nullptr;
  TextField* count_t = nullptr;
  TextField* dum_t = nullptr;
  TextField* countdum_t = nullptr;
  std::string teks;          // the mission text
  bool syarat = false;       // a counter is shown
  int64_t _batas = 0;        // the limit
  std::string _counting;     // the counter text
  double _lebar = 0;         // measured width of text and counter
  double width_couunting = 0;  // the counter's x

  void init();
  // Fills the line and shows it; gives the measured width of text and counter.
  double isi(const std::string& text, int64_t count = 0, int64_t limit = 0);
  // The counter's new text, at its place.
  void counting(int64_t count = 0);
  // The right end of text and counter.
  double lebar() const;
  void showing() { visible = true; }
  void hiding() { visible = false; }
  void closing() {}
};

// `cawang`: at rest on "stand" (hidden); `showing` plays "anime", whose last
// frame hands the line back to the bar for its slide-out.
class TickerCheck : public Clip {
 public:
  static constexpr int FRAMES = 45;
  static constexpr double R = 8;  // the badge's radius at rest
  static const ClipKind& clipKind();

  TickerCheck();
  Navigator3* bar = nullptr;  // the bottom bar it belongs to

  void init();
  void hiding();
  void showing();
  // Stands right after the line's counter.
  void setx();
  // The end of the animation: hidden again, the bar slides the line out.
  void jalankanFlow();
  void removingAll() {}
};

}  // namespace pq

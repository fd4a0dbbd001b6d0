// The legend `legendD`, opened by the bottom bar's book: five pages in the
// clip `legend` (frames 1 to 5) paged with `btn_prev` / `btn_next` and the
// counter `page_t`; page 5 carries the overlay `legend_special` with the
// five special guests, each shown once it has visited (`pernah`). The
// legend pauses the game while open and closes with `btn_close` or the
// dimmed area `btn_bg`.
#pragma once

#include <string>

#include "screens/hud/page_bar.h"
#include "screens/hud/ui_kit.h"

namespace pq {

// The special guests' overlay: for n 25 to 29 the picture `Visitor`n and
// the name `Visitor`n`_t`.
class LegendSpecial : public Sprite {
 public:
  LegendSpecial();
  // Each picture on "_on" with "#" + the guest's name once met, else on
  // "_off" with "#Special Guest " + (n - 24).
  void init(Application& main);
  Clip* picture(int n) const;
  TextField* nameText(int n) const;
};

class LegendDialog : public ScreenClip {
 public:
  static constexpr int PAGES = 5;
  LegendDialog();
  void opened() override;
  void updateData() override;
  void callDefault() override { _page = 1; }
  // Page 1, its counter and arrows, the special guests read again.
  void defaultData();
  void closed() override;
  int page() const { return _page; }

  Clip* legend = nullptr;
  LegendSpecial* legend_special = nullptr;
  PageBar bar;

 protected:
  void setup() override;
  void clicked(const std::string& n, DisplayObject& target) override;

 private:
  void turn(int step);
  int _page = 1;
};

}  // namespace pq

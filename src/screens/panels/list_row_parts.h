// Small builders the list rows share: mouse-blind texts and shapes, the row
// buttons with their icons, and the level stars.
#pragma once

#include <functional>
#include <string>

#include "screens/hud/ui_kit.h"

namespace pq {

// A row's bar (experience, stamina): its width is the bar's state, at most
// `full`, drawn `scale` times as wide.
class RowBar : public Shape {
 public:
  RowBar(const std::string& instanceName, double full, double scale, bool stamina);
  double full() const { return full_; }
  double barWidth() const { return w_; }
  void setBarWidth(double w);

 private:
  double full_, w_ = 0;
};

}  // namespace pq

namespace pq::listrow {

TextField* text(Sprite& row, const std::string& n, const TextStyle& st, double x, double y, double w, double h);
DisplayObject* shape(Sprite& row, std::function<void(Painter&)> draw, double x, double y,
                     const std::string& n = "", bool mouse = false);
Button* button(Sprite& row, const std::string& n, art::Tone tone, std::function<void(Painter&)> icon, double x,
               double y, double w = 34, double h = 28, bool round = false);
// Three level stars `star1` .. `star3` from (x, y), `step` apart.
void stars(Sprite& row, DisplayObject* out[3], double x, double y, double step = 14, double r = 6.2);
void showStars(DisplayObject* const star[3], uint32_t level, bool shown = true);
// A picture clip of the row, stopped, at (x, y) and scale s.
Clip* picture(Sprite& row, const ClipKind& kind, const std::string& n, double x, double y, double s = 1);

}  // namespace pq::listrow

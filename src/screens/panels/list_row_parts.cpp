/*
 * The builders name a part, place it, add it to the row and hand back plain pointers; the row's
 * child list is what keeps the part alive. The names matter, since the lists tell clicks and
 * hovers apart by them.
 */
#include "screens/panels/list_row_parts.h"

#include <algorithm>

#include "art/list_art.h"
#include "art/ui_art.h"

namespace pq {

// The painter reads w_ when it draws, so a new width needs only a store and an invalidate. The
// scale stretches the drawing and leaves barWidth() alone.
RowBar::RowBar(const std::string& instanceName, double full, double scale, bool stamina) : full_(full) {
  name = instanceName;
  setDraw([this, scale, stamina](Painter& p) { art::lists::drawBarFill(p, w_ * scale, 8, stamina); });
}

void RowBar::setBarWidth(double w) {
  // On a bar of 50, a width of 60 becomes 50 and -5 becomes 0; an unchanged width costs no redraw.
  w = std::clamp(w, 0.0, full_);
  if (w == w_) return;
  w_ = w;
  invalidate();
}

}  // namespace pq

namespace pq::listrow {

TextField* text(Sprite& row, const std::string& n, const TextStyle& st, double x, double y, double w, double h) {
  auto t = makeText(st, w, h);
  t->name = n;
  t->x = x;
  t->y = y;
  t->mouseEnabled = false;
  row.addChild(t);
  return t.get();
}

DisplayObject* shape(Sprite& row, std::function<void(Painter&)> draw, double x, double y, const std::string& n,
                     bool mouse) {
  auto s = std::make_shared<Shape>(std::move(draw));
  s->name = n;
  s->x = x;
  s->y = y;
  s->mouseEnabled = mouse;
  row.addChild(s);
  return s.get();
}

Button* button(Sprite& row, const std::string& n, art::Tone tone, std::function<void(Painter&)> icon, double x,
               double y, double w, double h, bool round) {
  ButtonStyle st;
  st.tone = tone;
  st.round = round;
  st.icon = std::move(icon);
  auto b = std::make_shared<Button>(n, "", w, h, st);
  b->x = x;
  b->y = y;
  row.addChild(b);
  return b.get();
}

// From x = 236 with a step of 14 the stars stand at 236, 250 and 264.
void stars(Sprite& row, DisplayObject* out[3], double x, double y, double step, double r) {
  for (int i = 0; i < 3; ++i)
    out[i] = shape(row, [r](Painter& p) { art::drawStar(p, 0, 0, r); }, x + step * i, y,
                   "star" + std::to_string(i + 1));
}

// Level 2 lights the first two stars, level 0 none, and a level above 3 all three.
void showStars(DisplayObject* const star[3], uint32_t level, bool shown) {
  for (uint32_t i = 0; i < 3; ++i) star[i]->visible = shown && i < level;
}

Clip* picture(Sprite& row, const ClipKind& kind, const std::string& n, double x, double y, double s) {
  auto c = makeClip(kind, n);
  c->stop();
  c->x = x;
  c->y = y;
  c->scaleX = c->scaleY = s;
  row.addChild(c);
  return c.get();
}

}  // namespace pq::listrow

/*
 * Builds the two arrows and the counter as children of a screen, then switches them by page
 * number. add() must run before show(), which uses the pointers it stores; the screen's child list
 * keeps the objects alive, not the bar.
 */
#include "screens/hud/page_bar.h"

#include <string>

#include "art/book_art.h"

namespace pq {

namespace {

constexpr double ARROW_W = 36, ARROW_H = 26;

std::shared_ptr<Button> arrowButton(const std::string& name, bool forward) {
  ButtonStyle st;
  st.tone = art::Tone::Sea;
  st.icon = [forward](Painter& p) { art::drawPageArrow(p, forward); };
  return std::make_shared<Button>(name, "", ARROW_W, ARROW_H, st);
}

}  // namespace

void PageBar::add(ScreenClip& screen, double cx, double y, double span) {
  auto back = arrowButton("btn_prev", false);
  back->x = cx - span - ARROW_W / 2;
  back->y = y - ARROW_H / 2;
  screen.addChild(back);
  prev = back.get();
  auto forward = arrowButton("btn_next", true);
  forward->x = cx + span - ARROW_W / 2;
  forward->y = y - ARROW_H / 2;
  screen.addChild(forward);
  next = forward.get();
  // Leaves 4 between the counter and each arrow: a span of 82 gives inner arrow edges at 64 from
  // the centre and a width of 120, so 60 each way.
  double w = 2 * span - ARROW_W - 8;
  page_t = screen.addText("page_t", art::centered(art::titleStyle(14, 0x5A3F22)), cx - w / 2, y - 10, w, 20, "1/1");
}

void PageBar::show(int page, int pages) {
  page_t->setText(std::to_string(page) + "/" + std::to_string(pages));
  prev->visible = page > 1;
  next->visible = page < pages;
}

int clampPage(double page, int pages) {
  // Written as !(page >= 1) so that NaN, which fails every comparison, also gives 1.
  if (pages < 1 || !(page >= 1)) return 1;
  // Compared before the cast, since a double too large for an int must not be converted. 2.7
  // becomes 2.
  return page >= pages ? pages : static_cast<int>(page);
}

}  // namespace pq

// The page bar of the two books (the tips book and the legend): the arrow
// buttons `btn_prev` and `btn_next` and the counter `page_t` ("3/21")
// between them.
#pragma once

#include "screens/hud/ui_kit.h"

namespace pq {

struct PageBar {
  Button* prev = nullptr;
  Button* next = nullptr;
  TextField* page_t = nullptr;
  // Adds the three to a screen: the arrows centred at (cx - span, y) and
  // (cx + span, y), the counter between them.
  void add(ScreenClip& screen, double cx, double y, double span);
  // The counter shows the page of the pages; each arrow shows exactly while
  // there is a page on its side.
  void show(int page, int pages);
};

// A page number kept within 1 .. pages (1 when there are none, or for a
// number that is not one).
int clampPage(double page, int pages);

}  // namespace pq

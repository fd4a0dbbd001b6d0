/*
 * Shows the tips one page at a time in a book that slides in from its closed place. opened() finds
 * the page to start on and prevNextData() moves from there, storing the tip's key in jenisTips_
 * and passing it to main->updateTampilanTips(). showDescription() and hideDescription() switch the
 * page between the tip's text and a placeholder. Page numbers come from the game's saved Tips data
 * and are clamped before use.
 */
#include "screens/hud/tips_dialog.h"

#include <utility>

#include "app/application.h"
#include "art/book_art.h"
#include "art/build_ui_art.h"
#include "pack/catalogue.h"

namespace pq {

using namespace art::tips;

TipsBook::TipsBook() {
  name = "dialog_tips";
  layer = layer::PANELS;
  visible = false;
}

void TipsBook::setup() {
  addShape([](Painter& p) { art::drawTipsBook(p); }, 0, 0, "bg")->mouseEnabled = true;
  desc_t = addText("desc_t", art::tipTextStyle(), PAGE_X + 12, PAGE_Y + 13, PAGE_W - 50, PAGE_H - 16);
  markClip = addClip(art::TipPlaceholder(), "markClip", W / 2, PAGE_Y + PAGE_H / 2 + 4);
  quiet(markClip);
  new_Tips = addClip(art::NewBadge(), "new_Tips", PAGE_X + 20, PAGE_Y + 4);
  quiet(new_Tips);
  bar.add(*this, W / 2, H - 24, 82);
  new_prev = addClip(art::NewBadge(), "new_prev", bar.prev->x + 6, bar.prev->y);
  new_next = addClip(art::NewBadge(), "new_next", bar.next->x + 30, bar.next->y);
  addCloseButton(W - 6, 4);
}

void TipsBook::init(Application& m, bool flag) {
  ScreenClip::init(m, flag);
  quiet(new_prev);
  quiet(new_next);
}

void TipsBook::resting() {
  stopTweens();
  closed();
  x = CLOSED_X;
  y = Y;
  alpha = 1;
}

int TipsBook::pageOf(const std::string& key) const {
  if (!main) return 1;
  // A damaged page number stays inside the book.
  return clampPage(main->game["Tips"]["listing"][key]["_page"].num(), _totalPage);
}

void TipsBook::opened() {
  if (!main) return;
  visible = true;
  alpha = 0;
  TweenOptions o;
  o.ease = ease::cubicInOut;
  tweenSelf(0.5, {{"x", OPEN_X}, {"alpha", 1.0}}, o);
  listenClicks();
  new_prev->visible = new_next->visible = false;
  _totalPage = static_cast<int>(serbi().Tips["listing"].size());
  const Value& queue = main->game["Tips"]["NewOnList"];
  // Opens at the first tip in the queue of new ones, or at page 1 when the queue is empty.
  _page = queue.empty() ? 1 : pageOf(queue[0].text());
  prevNextData();
}

void TipsBook::prevNextData(bool back, bool forward) {
  if (!main) return;
  if (back) _page = _page - 1;
  if (forward) _page = _page + 1;
  // Stepping past an end stays there: forward from 21 of 21 gives 22, which is clamped to 21.
  _page = clampPage(_page, _totalPage);
  if (back || forward) {
    finishTweens();
    alpha = 0.75;
    TweenOptions o;
    o.ease = ease::cubicInOut;
    tweenSelf(0.25, {{"alpha", 1.0}}, o);
  }
  bar.show(_page, std::max(_totalPage, 1));
  // The clamp gives page 1 even for an empty listing, so this return must come before the listing
  // is indexed.
  if (_totalPage < 1) {
    jenisTips_.clear();
    hideDescription();
    return;
  }
  // Pages count from 1 and the listing from 0. The key is stored before the call below because
  // showDescription() reads the text by it.
  jenisTips_ = serbi().Tips["listing"][_page - 1].text();
  main->updateTampilanTips(jenisTips_);
  bool before = false, after = false;
  // Marks the arrows that lead to new tips. With page 5 open, new tips on 2 and 9 light both
  // badges; one on page 5 itself lights neither.
  for (const Value& key : main->game["Tips"]["NewOnList"].items()) {
    int at = pageOf(key.text());
    before = before || at < _page;
    after = after || at > _page;
  }
  new_prev->visible = before;
  new_next->visible = after;
}

void TipsBook::showDescription(bool isNew) {
  new_Tips->visible = isNew;
  desc_t->setText(serbi().Tips[jenisTips_].text());
  desc_t->visible = true;
  markClip->visible = false;
}

void TipsBook::hideDescription() {
  new_Tips->visible = false;
  desc_t->visible = false;
  markClip->visible = true;
}

void TipsBook::clicked(const std::string& n, DisplayObject&) {
  if (!main) return;
  if (n == "btn_close") {
    playSound("click3");
    main->navigator2->_selectOnDefault();
  } else if (n == "btn_next" || n == "btn_prev") {
    finishTweens();
    playSound("click2");
    prevNextData(n == "btn_prev", n == "btn_next");
  }
}

void TipsBook::closing() {
  finishTweens();
  // Clicks stop at once, so the arrows and the close button do not react during the 0.25 s slide;
  // the book is hidden when it ends.
  stopClicks();
  TweenOptions o;
  o.ease = ease::cubicInOut;
  o.onComplete = [this] { visible = false; };
  tweenSelf(0.25, {{"x", CLOSED_X}, {"alpha", 1.0}}, o);
}

void TipsBook::removingAll() { ScreenClip::removingAll(); }

}  // namespace pq

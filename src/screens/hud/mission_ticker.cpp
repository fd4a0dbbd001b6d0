/*
 * Lays out one line of mission text with an optional counter, and plays a check mark at its right
 * end. The visible text and counter are two fields in different colours, so hidden twins measure
 * them: one holds text and counter together, the other the counter alone. The check mark takes its
 * place from that measurement, and its last frame calls the bar to move the line out.
 */
#include "screens/hud/mission_ticker.h"

#include "art/ticker_art.h"
#include "art/ui_art.h"
#include "platform/text.h"
#include "screens/hud/navigator3.h"

namespace pq {

namespace {

// The text and its counter share one face, so the measured widths line up;
// the counter only takes another colour.
TextStyle lineStyle(Color c) { return art::bodyStyle(13, c); }
constexpr Color TEXT = 0x4A3520, COUNTER = 0xC0572B;

std::shared_ptr<TextField> quietText(const char* name, Color c) {
  auto t = std::make_shared<TextField>(lineStyle(c), 10, 18);
  t->name = name;
  t->autoSize = true;
  t->multiline = false;
  t->mouseEnabled = false;
  return t;
}

}  // namespace

// ---- The line -------------------------------------------------------------------

TickerLine::TickerLine() {
  name = "dyn";
  mouseEnabled = mouseChildren = false;
  visible = false;
  auto text = quietText("isi_t", TEXT);
  auto count = quietText("count_t", COUNTER);
  auto dum = quietText("dum_t", TEXT);
  auto countDum = quietText("countdum_t", COUNTER);
  isi_t = text.get();
  count_t = count.get();
  dum_t = dum.get();
  countdum_t = countDum.get();
  for (auto& t : {text, count, dum, countDum}) addChild(t);
  init();
}

void TickerLine::init() {
  dum_t->visible = false;
  countdum_t->visible = false;
  dum_t->x = countdum_t->x = 0;
}

double TickerLine::isi(const std::string& text, int64_t count, int64_t limit) {
  teks = text;
  isi_t->setText(text);
  syarat = limit > 0;
  _batas = limit;
  // Has to run before the widths are read, since it fills the measuring texts. If text and counter
  // measure 120 together and the counter 30, the counter starts at x 90.
  counting(count);
  _lebar = dum_t->textWidth();
  if (syarat) {
    width_couunting = _lebar - countdum_t->textWidth();
    count_t->x = width_couunting;
  }
  visible = true;
  return _lebar;
}

// Leaves the counter's x alone: the text before it is unchanged, so only its right end moves.
void TickerLine::counting(int64_t count) {
  std::string line = teks;
  if (syarat) {
    _counting = "(" + std::to_string(count) + "/" + std::to_string(_batas) + ")";
    line += _counting;
    count_t->setText(_counting);
    countdum_t->setText(_counting);
    count_t->visible = true;
  } else {
    count_t->visible = false;
  }
  dum_t->setText(line);
}

// Includes the line's own x, so the result moves with the line, unlike `_lebar`.
double TickerLine::lebar() const { return x + dum_t->textWidth(); }

// ---- The check mark ---------------------------------------------------------------

const ClipKind& TickerCheck::clipKind() {
  static const ClipKind k = ClipKind("TickerCheck", FRAMES)
                                .label(1, "stand")
                                .label(2, "anime")
                                .art([](Painter& p, int frame) {
                                  if (frame < 2) return;
                                  p.translate(R + 7, 0);
                                  // The progress runs from 0 on frame 2 to 1 on frame 45, (45 - 2)
                                  // / 43.
                                  art::drawTickerCheck(p, R, (frame - 2.0) / (FRAMES - 2));
                                });
  return k;
}

TickerCheck::TickerCheck() : Clip(clipKind()) {
  name = "cawang";
  addFrameScript(1, [](Clip& c) { c.stop(); });
  addFrameScript(FRAMES, [](Clip& c) {
    c.stop();
    static_cast<TickerCheck&>(c).jalankanFlow();
  });
  init();
}

void TickerCheck::init() {
  mouseEnabled = mouseChildren = false;
  hiding();
}

void TickerCheck::hiding() {
  visible = false;
  gotoAndStop("stand");
}

void TickerCheck::showing() {
  visible = true;
  gotoAndPlay("anime");
}

void TickerCheck::setx() {
  // Reads the right end once; if the line moves or its counter grows, the mark needs another call.
  if (bar && bar->dyn) x = bar->dyn->lebar();
}

void TickerCheck::jalankanFlow() {
  hiding();
  if (bar) bar->closingFlowTeks();
}

}  // namespace pq

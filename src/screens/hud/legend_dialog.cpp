/*
 * Runs a paged book in which `_page` is the one piece of state: `updateData` derives the frame,
 * the guests' overlay and the counter from it. Opening goes through `defaultData` and then
 * `updateData`, while the arrows reach `updateData` through `turn`. Closing puts the number back
 * to 1.
 */
#include "screens/hud/legend_dialog.h"

#include "app/application.h"
#include "art/book_art.h"
#include "art/ui_art.h"

namespace pq {

using namespace art::legend;

namespace {

constexpr double PICTURE_STEP = 80;
constexpr double PICTURE_Y = PAGE_TOP + 90;

}  // namespace

// ---- legend_special ----------------------------------------------------------------

LegendSpecial::LegendSpecial() {
  name = "legend_special";
  mouseEnabled = mouseChildren = false;
  for (int n = 25; n <= 29; ++n) {
    // The middle guest, 27, stands at x 0; 25 stands at -160 and 29 at 160.
    double x = (n - 27) * PICTURE_STEP;
    auto pic = makeClip(art::SpecialGuestPictures(), "Visitor" + std::to_string(n));
    pic->x = x;
    pic->y = PICTURE_Y;
    pic->gotoAndStop("Visitor" + std::to_string(n) + "_off");
    addChild(pic);
    auto t = makeText(art::specialNameStyle(), PICTURE_STEP - 4, 30);
    t->name = "Visitor" + std::to_string(n) + "_t";
    t->style.wrapWidth = PICTURE_STEP - 4;
    t->x = x - (PICTURE_STEP - 4) / 2;
    t->y = PICTURE_Y + 44;
    addChild(t);
  }
}

Clip* LegendSpecial::picture(int n) const {
  return dynamic_cast<Clip*>(getChildByName("Visitor" + std::to_string(n)));
}

TextField* LegendSpecial::nameText(int n) const {
  return dynamic_cast<TextField*>(getChildByName("Visitor" + std::to_string(n) + "_t"));
}

void LegendSpecial::init(Application& main) {
  for (int n = 25; n <= 29; ++n) {
    const std::string entry = "Visitor" + std::to_string(n);
    bool met = main.game["specialVisitor"][entry]["pernah"].flag();
    picture(n)->gotoAndStop(entry + (met ? "_on" : "_off"));
    nameText(n)->setText(met ? "#" + main.namaSpecial(entry) : "#Special Guest " + std::to_string(n - 24));
  }
}

// ---- legendD -----------------------------------------------------------------------

LegendDialog::LegendDialog() { centreDialog("legendD"); }

void LegendDialog::setup() {
  DisplayObject* bg = addBackgroundButton();
  bg->buttonMode = true;
  addDialogPanel(W, H, "LEGEND", 170);
  legend = addClip(art::LegendPages(), "legend");
  quiet(legend);
  auto special = std::make_shared<LegendSpecial>();
  legend_special = special.get();
  addChild(special);
  bar.add(*this, 0, H / 2 - 28, 110);
  addCloseButton(W / 2 - 10, -H / 2 + 10);
}

void LegendDialog::opened() {
  if (!main) return;
  finishTweens();
  openModal(Form::Pop);
  defaultData();
  updateData();
}

// Sets the number and the counter but not the frame of `legend`, so the book must be on page 1
// already or `updateData` has to follow.
void LegendDialog::defaultData() {
  _page = 1;
  bar.show(_page, PAGES);
  if (main) legend_special->init(*main);
}

void LegendDialog::updateData() {
  // A damaged page number stays inside the book.
  _page = clampPage(_page, PAGES);
  legend->gotoAndStop(_page);
  legend_special->visible = _page == PAGES;
  bar.show(_page, PAGES);
}

void LegendDialog::closed() {
  ScreenClip::closed();
  callDefault();
}

void LegendDialog::turn(int step) {
  // Ends a fade left from a quick earlier turn, which could otherwise go on writing `alpha` over
  // the new 0.5.
  finishTweens();
  playSound("glick");
  alpha = 0.5;
  TweenOptions o;
  tweenSelf(0.25, {{"alpha", 1.0}}, o);
  _page += step;
  updateData();
  // Back on the first page the special guests are read again.
  if (_page == 1) defaultData();
}

void LegendDialog::clicked(const std::string& n, DisplayObject&) {
  if (!main) return;
  if (n == "btn_next") {
    turn(1);
  } else if (n == "btn_prev") {
    turn(-1);
  } else if (n == "btn_close" || n == "btn_bg") {
    closeModal();
  }
}

}  // namespace pq

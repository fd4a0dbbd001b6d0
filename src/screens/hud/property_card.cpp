/*
 * Lays out a card that slides between two resting places, and a plain notice that is shown or
 * hidden. fill() sets the card's texts and picture; callOpen() and callClose() move and fade it,
 * and callDefault() hides it. The back button calls whatever function wireBack() stored last.
 */
#include "screens/hud/property_card.h"

#include "art/build_ui_art.h"
#include "platform/painter.h"
#include "platform/tween.h"

namespace pq {

PropertyCard::PropertyCard() {
  name = "propertyD";
  layer = layer::PANELS;
  using art::CARD_H;
  using art::CARD_W;
  auto bg = std::make_shared<Shape>([](Painter& p) { art::drawPropertyCard(p); });
  bg->name = "bg";
  addChild(bg);
  title_t = makeText(art::cardTitleStyle(), CARD_W - 16, 18);
  title_t->name = "title_t";
  title_t->x = -CARD_W / 2 + 8;
  title_t->y = -CARD_H / 2 + 6;
  title_t->mouseEnabled = false;
  addChild(title_t);
  pic = makeClip(art::PropertyPictures(), "pic");
  pic->stop();
  pic->mouseEnabled = false;
  pic->x = -CARD_W / 2 + 40;
  pic->y = -6;
  addChild(pic);
  price_t = makeText(art::cardPriceStyle(), 64, 20);
  price_t->name = "price_t";
  price_t->x = 0;
  price_t->y = -30;
  price_t->mouseEnabled = false;
  addChild(price_t);
  desc_t = makeText(art::cardDescStyle(), 68, 30);
  desc_t->name = "desc_t";
  desc_t->x = 0;
  desc_t->y = -8;
  desc_t->mouseEnabled = false;
  addChild(desc_t);
  ButtonStyle back;
  back.tone = art::Tone::Bad;
  back.fontSize = 12;
  btn_back = std::make_shared<Button>("btn_back", "BACK", 60, 24, back);
  btn_back->x = -30;
  btn_back->y = CARD_H / 2 - 34;
  addChild(btn_back);
  btn_back->onClick([this](MouseEvent&) {
    // The handler may end placing and unwire itself.
    auto fn = onBack_;
    // An empty function means nothing is wired; calling it would throw.
    if (fn) fn();
  });
  visible = false;
}

void PropertyCard::callDefault() { visible = false; }

void PropertyCard::fill(const std::string& title, const std::string& picLabel, const std::string& price,
                        const std::string& desc) {
  title_t->setText(title);
  // A picture label the clip lacks falls back to frame 1, so the card does not keep the previous
  // item's picture.
  if (pic->kind().frameOfLabel(picLabel) > 0)
    pic->gotoAndStop(picLabel);
  else
    pic->gotoAndStop(1);
  price_t->setText(price);
  desc_t->setText(desc);
}

void PropertyCard::callOpen() {
  // An earlier slide is finished first, then the card is put back at its hidden place, so each
  // opening starts from x 700 at alpha 0.
  finishTweens();
  x = HIDDEN_X;
  y = SHOWN_Y;
  visible = true;
  alpha = 0;
  TweenOptions o;
  o.ease = ease::cubicInOut;
  tweenSelf(0.5, {{"x", SHOWN_X}, {"y", SHOWN_Y}, {"alpha", 1.0}}, o);
}

void PropertyCard::callClose() {
  TweenOptions o;
  // The card stays visible during the slide and is hidden at its end.
  o.onComplete = [this] { callDefault(); };
  tweenSelf(0.5, {{"x", HIDDEN_X}, {"y", SHOWN_Y}, {"alpha", 0.0}}, o);
}

QuickDestroyNotice::QuickDestroyNotice() : PanelClip(art::QuickDestroyNotice()) {
  name = "quickdestroyNotif";
  layer = layer::BANNERS;
  stop();
  // The notice takes no mouse, so clicks on it reach what lies beneath.
  mouseEnabled = mouseChildren = false;
  x = 320;
  y = 48;
  visible = false;
}

}  // namespace pq

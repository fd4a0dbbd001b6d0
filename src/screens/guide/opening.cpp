/*
 * Plays the opening as a timed clip whose frame scripts give the sounds, reveal the sponsor button
 * and start the ending. playOpeningOf creates it, init places it and anime starts it; at frame 176
 * ending fades it, and endingComplete then tells the game flow and removes it. The button's
 * handlers act only while listening_ is set, from init until the ending.
 */
#include "screens/guide/opening.h"

#include "app/application.h"
#include "art/startup_art.h"
#include "platform/tween.h"
#include "platform/web.h"
#include "screens/hud/title_screens.h"

namespace pq {

Opening::Opening() : Clip(art::OpeningClip()) {
  name = "opening";
  auto btn = std::make_shared<Shape>(art::drawOpeningSponsorButton);
  btn->name = "btn_sponsor";
  btn->x = 596;
  btn->y = 436;
  btn->buttonMode = true;
  btn_sponsor = addChild(btn);
  auto caption = makeClip(art::SponsorCaptionClip(), "sponsor_teks");
  caption->x = 540;
  caption->y = 396;
  caption->mouseEnabled = false;
  sponsor_teks = static_cast<Clip*>(addChild(caption));
  btn_sponsor->onClick([this](MouseEvent&) {
    if (listening_) ClickSponsor();
  });
  btn_sponsor->onOver([this](MouseEvent&) {
    if (listening_) OverSponsor();
  });
  btn_sponsor->onOut([this](MouseEvent&) {
    if (listening_) OutSponsor();
  });
  addFrameScript(1, [](Clip& c) { c.stop(); });
  addFrameScript(2, [this](Clip&) {
    if (main) main->PlaySound("car1");
  });
  addFrameScript(21, [this](Clip&) { btn_sponsor->visible = true; });
  addFrameScript(72, [this](Clip&) {
    if (main) main->PlaySound("build");
  });
  addFrameScript(136, [this](Clip&) {
    if (main) main->PlaySound("cengkling");
  });
  addFrameScript(176, [this](Clip& c) {
    c.stop();
    ending();
  });
}

void Opening::init(Application& m, int index) {
  main = &m;
  // Clamped to the child range: a negative index goes to the bottom, one past the end to the top.
  m.addChildAt(shared_from_this(), std::max(0, std::min(index, m.numChildren())));
  visible = false;
  sponsor_teks->visible = false;
  btn_sponsor->visible = false;
  listening_ = true;
}

void Opening::anime() {
  visible = true;
  gotoAndPlay("anime");
}

void Opening::ending() {
  listening_ = false;
  // With listening_ off, a mouse-out no longer closes the caption, so it is closed here.
  OutSponsor();
  tweens().killTweensOf(this, true);
  tweens().to(this, 0.25, {{"alpha", 0.5}}, TweenOptions{ease::cubicInOut, 0, false, false, {}, [this] {
                                              endingComplete();
                                            }});
}

void Opening::endingComplete() {
  // Resetting m->opening or leaving the parent may release the last other reference, so `keep`
  // holds the object to the end.
  auto keep = shared_from_this();
  visible = false;
  Application* m = main;
  main = nullptr;
  if (m) {
    m->flow->removeOpening();
    if (m->opening.get() == this) m->opening.reset();
  }
  removeFromParent();
}

void Opening::ClickSponsor() {
  if (main) main->PlaySound("click3");
  openUrl(links::sponsorSite());
}

void Opening::OverSponsor() {
  sponsor_teks->visible = true;
  sponsor_teks->gotoAndPlay("anime");
}

void Opening::OutSponsor() {
  sponsor_teks->visible = false;
  sponsor_teks->gotoAndStop(1);
}

void playOpeningOf(Application& app) {
  auto op = std::make_shared<Opening>();
  app.opening = op;
  auto* wait = dynamic_cast<DisplayObject*>(app.waitLayar.get());
  // Inserting at the wait screen's own index puts the opening just beneath it; without a wait
  // screen it goes on top.
  int index = wait ? app.getChildIndex(wait) : app.numChildren();
  op->init(app, index < 0 ? app.numChildren() : index);
  op->anime();
}

}  // namespace pq

/*
 * Shows the start-up progress as a percentage and plays splashes that can open a web page when
 * clicked. The preloader turns a ratio into a short string, and show sets one digit clip per
 * character of it. A splash stays hidden until init stores its callback and starts the animation;
 * the script on the last frame then calls removeThis, which stops the clicks and runs that
 * callback.
 */
#include "screens/guide/startup_screens.h"

#include <algorithm>
#include <cmath>

#include "art/startup_art.h"
#include "platform/web.h"

namespace pq {

void openSettingPage(const std::string& urlSetting) {
  std::string address = setting(urlSetting);
  if (!address.empty()) openUrl(address);
}

// ---- Preloader ------------------------------------------------------------------

Preloader::Preloader() {
  name = "preloader";
  buttonMode = true;
  addChild(std::make_shared<Shape>(art::drawPreloaderBackdrop));
  auto row = std::make_shared<Sprite>();
  row->name = "digits";
  row->y = art::PRELOAD_DIGITS_Y;
  digits_ = addChild(row);
  bayang_persen = makeClip(art::PreloaderShadowClip(), "bayang_persen");
  bayang_persen->x = -8;
  digits_->addChild(bayang_persen);
  for (int i = 0; i < 4; ++i) {
    persen[i] = makeClip(art::PreloaderDigitClip(), "persen" + std::to_string(i + 1));
    persen[i]->x = art::PRELOAD_DIGIT_W * (i + 0.5);
    digits_->addChild(persen[i]);
  }
  // The resting art: "0%".
  strings = "0%";
  show();
  onClick([](MouseEvent&) { openSettingPage("sponsor_site"); });
}

void Preloader::progress(double loaded, double total) {
  double q = loaded / total * 100;
  // A total of zero gives NaN (0 / 0) or infinity (5 / 0), and neither can be rounded to an int.
  if (!std::isfinite(q)) return;
  percent = std::clamp(static_cast<int>(std::lround(q)), 0, 100);
  if (percent == tmp_percent) return;
  strings = std::to_string(percent) + "%";
  show();
  tmp_percent = percent;
}

void Preloader::show() {
  pjg = static_cast<int>(strings.size());
  bayang_persen->gotoAndStop(pjg);
  for (int i = 0; i < 4; ++i) {
    persen[i]->visible = i < pjg;
    if (i < pjg) persen[i]->gotoAndStop(std::string("no_") + strings[static_cast<size_t>(i)]);
  }
  // Centres the text on PRELOAD_DIGITS_X: the clips of "42%" sit at 0.5, 1.5 and 2.5 digit widths,
  // so the row moves left by 1.5 widths.
  digits_->x = art::PRELOAD_DIGITS_X - pjg * art::PRELOAD_DIGIT_W / 2;
}

// ---- Splash ---------------------------------------------------------------------

Splash::Splash(const std::string& instanceName, const ClipKind& anim, const std::string& animName,
               const std::string& urlSetting)
    : urlSetting_(urlSetting) {
  name = instanceName;
  anim_ = makeClip(anim, animName);
  anim_->stop();
  anim_->addFrameScript(anim.frames(), [this](Clip& c) {
    c.stop();
    removeThis();
  });
  addChild(anim_);
  visible = false;
  onClick([this](MouseEvent&) {
    if (listening_) clickThis();
  });
}

void Splash::init(std::function<void()> then) {
  main_ = std::move(then);
  visible = true;
  buttonMode = true;
  listening_ = true;
  anim_->gotoAndPlay(1);
}

void Splash::clickThis() { openSettingPage(urlSetting_); }

void Splash::removeThis() {
  listening_ = false;
  buttonMode = false;
  // The member is emptied before the call, so the callback may call init again without its new
  // callback being wiped afterwards.
  auto then = std::move(main_);
  main_ = nullptr;
  if (then) then();
}

}  // namespace pq

// The options dialogs: the title screen's `optionD1` and the game screen's
// `optionD`.
#include "app/application.h"
#include "art/art_util.h"
#include "screens/hud/title_screens.h"

namespace pq {

using namespace art;

namespace {

// Positions below are measured from the dialog's centre, so -OPT_W / 2 and -OPT_H / 2 give the
// panel's top left corner. The panel's painter measures from that corner instead: its 150 is
// -OPT_H / 2 + 150 for a child.
constexpr double OPT_W = 340, OPT_H = 284;
const char* const kQualities[] = {"low", "medium", "high"};

std::string upper(std::string s) {
  // toupper() is undefined for negative values, which a plain char can hold, so each goes through
  // unsigned char.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

OptionsDialog::OptionsDialog(bool inGame) : inGame_(inGame) {
  centreDialog(inGame ? "optionD" : "optionD1", inGame ? layer::DIALOGS : layer::TITLE);
}

void OptionsDialog::setup() {
  if (inGame_) {
    // The dimmed area around the dialog closes it.
    addBackgroundButton();
  } else {
    // Added before the panel, so it lies behind it. The offsets are half of 640 by 480 and move
    // its corner up and left of the dialog's centre.
    auto layar = std::make_shared<WaitScreen>("layar");
    layar->x = -320;
    layar->y = -240;
    addChild(layar);
  }
  addDialogPanel(OPT_W, OPT_H, "OPTIONS", 180, [](Painter& p) {
    drawDivider(p, 26, 112, OPT_W - 52);
    // Speaker icons beside the sliders.
    for (double yy : {150.0, 196.0}) {
      // Without the save and restore, the second icon's translation would add to the first's.
      p.save();
      p.translate(OPT_W - 52, yy);
      drawSpeaker(p, true, 16, shade(FRAME, -0.2));
      p.restore();
    }
  });
  TextStyle label = titleStyle(16, 0x5A3F22);
  addText("quality_label", label, -OPT_W / 2 + 28, -OPT_H / 2 + 34, 200, 22, "QUALITY");
  const double qx[] = {-138, -42, 54};
  for (int i = 0; i < 3; ++i) {
    std::string q = kQualities[i];
    addButton("btn_" + q, upper(q), qx[i], -OPT_H / 2 + 62, 86, 34, Tone::Sea, 15);
    // The label of the quality in use: the pressed look, not a button.
    auto teks = std::make_shared<Shape>([q](Painter& p) {
      drawButton(p, 86, 34, Tone::Good, Face::Pressed);
      TextStyle s = buttonStyle(15);
      TextSize sz = p.measureText(upper(q), s);
      // Centres the text across the 86 wide face and down a 30.5 high band starting at 2.5: a text
      // 18.5 high starts at 8.5.
      p.text(upper(q), 43, 2.5 + (30.5 - sz.height) / 2, s);
    });
    // settingQuality() and init() find the labels by "teks_" and the buttons by "btn_" plus the
    // quality, so these names must stay in step with kQualities.
    teks->name = "teks_" + q;
    teks->x = qx[i];
    teks->y = -OPT_H / 2 + 62;
    teks->mouseEnabled = false;
    teks->visible = false;
    addChild(teks);
  }
  addText("music_label", label, -OPT_W / 2 + 28, -OPT_H / 2 + 138, 110, 22, "MUSIC");
  addText("sound_label", label, -OPT_W / 2 + 28, -OPT_H / 2 + 184, 110, 22, "SOUND");
  music_ = std::make_shared<VolumeSlider>("music_volbar");
  music_->x = -OPT_W / 2 + 150;
  music_->y = -OPT_H / 2 + 150;
  music_->scaleX = music_->scaleY = 1;
  addChild(music_);
  sound_ = std::make_shared<VolumeSlider>("sound_volbar");
  sound_->x = -OPT_W / 2 + 150;
  sound_->y = -OPT_H / 2 + 196;
  addChild(sound_);
  addButton("btn_default", "DEFAULT", -66, OPT_H / 2 - 62, 132, 38, Tone::Wood, 16);
  addCloseButton(OPT_W / 2 - 10, -OPT_H / 2 + 10);
}

void OptionsDialog::init(Application& m, bool flag) {
  (void)flag;
  main = &m;
  ensureSetup();
  drag_.detach();
  // The labels are looked up by the names setup() gave them, so ensureSetup() has to come first.
  for (const char* q : kQualities) quiet(getChildByName(std::string("teks_") + q));
  closed();
}

void OptionsDialog::opened() {
  if (!main) return;
  // A closing pop still running is ended before the dialog is shown again; otherwise its closed()
  // could arrive after the reopening.
  finishTweens();
  if (!inGame_) {
    visible = true;
    scaleX = scaleY = 1;
    if (auto* layar = child<WaitScreen>("layar")) layar->showing();
    listenClicks();
    // Passing the quality already in use changes no setting; it just brings the buttons and labels
    // in line with it.
    settingQuality(main->isQuality);
  } else {
    settingQuality(main->isQuality);
  }
  music_->init(*main, "music");
  sound_->init(*main, "sound");
  // Paired with the detach() in closed(), so the sliders are wired for dragging just while the
  // dialog is open.
  drag_.attach(*this, music_.get(), sound_.get());
  if (inGame_) {
    popIn(0.25, ease::cubicInOut);
    listenClicks();
  }
}

void OptionsDialog::closed() {
  ScreenClip::closed();
  if (!inGame_)
    if (auto* layar = child<WaitScreen>("layar")) layar->hiding();
  drag_.detach();
}

void OptionsDialog::removingAll() {
  if (inGame_) {
    stopTweens();
    closed();
    // From here opened() and clicked() return at once, until init() sets main again.
    main = nullptr;
    return;
  }
  ScreenClip::removingAll();
  drag_.detach();
}

// Stores and applies the quality if it differs from the one in use, then swaps button and label
// for each quality. Going from "low" to "high" brings btn_low back, hides btn_high and shows
// teks_high in its place.
void OptionsDialog::settingQuality(const std::string& q) {
  if (main && q != main->isQuality) {
    main->isQuality = q;
    main->SettingQuality();
  }
  // Read again after SettingQuality(), so the display follows what the application holds rather
  // than what was asked for.
  const std::string& now = main ? main->isQuality : q;
  for (const char* k : kQualities) {
    bool current = now == k;
    if (auto* b = getChildByName(std::string("btn_") + k)) b->visible = !current;
    if (auto* t = getChildByName(std::string("teks_") + k)) t->visible = current;
  }
}

void OptionsDialog::closeButton() {
  if (inGame_) {
    finishTweens();
    playSound("click1");
    // In the game closed() waits for the end of the 0.25 s pop, while the menu below is back at
    // once. The title dialog closes without a pop, then calls onClosedTitle if one is set.
    popOut(0.25, ease::cubicInOut, [this] { closed(); });
    if (main) {
      if (auto* menu = main->getChildByName("menuD")) menu->visible = true;
      main->navigator3->setSoundMusic();
    }
  } else {
    playSound("click1");
    closed();
    if (onClosedTitle) onClosedTitle();
  }
}

void OptionsDialog::clicked(const std::string& n, DisplayObject& target) {
  (void)target;
  if (!main) return;
  for (const char* q : kQualities)
    if (n == std::string("btn_") + q) {
      playSound("click3");
      settingQuality(q);
      return;
    }
  if (n == "btn_default") {
    if (inGame_) {
      finishTweens();
      // The dip to 0.75 and the fade back show that the reset was taken. Tweens still running are
      // finished first so that they do not pull on alpha too.
      alpha = 0.75;
      TweenOptions o;
      o.ease = ease::cubicInOut;
      tweens().to(this, 0.25, {{"alpha", 1}}, o);
      playSound("click3");
      settingQuality("high");
      main->isMuteAll = false;
      main->musicVol = 1;
      music_->setHandle(1);
      main->SettingMusic(1);
      main->sfxVol = 1;
      main->sfxTransform = 1;
      sound_->setHandle(1);
      main->SettingSound(1);
    } else {
      playSound("click3");
      settingQuality("high");
      main->musicVol = 1;
      music_->setHandle(1);
      main->sfxVol = 1;
      sound_->setHandle(1);
    }
    return;
  }
  // The title dialog has no background button, so btn_bg counts just in the game.
  if (n == "btn_close" || (inGame_ && n == "btn_bg")) closeButton();
}

}  // namespace pq

// The program's start-up screens: the preloader that counts the start-up
// work in percent, and the two splashes (the sponsor's, then the studio's)
// that follow it. The outer timeline (app/start.cpp) shows them in turn.
#pragma once

#include <functional>
#include <string>

#include "platform/clip.h"

namespace pq {

class Preloader : public Sprite {
 public:
  Preloader();

  // The loading information: `loaded` of `total` done. Draws only when the
  // rounded percentage changes; a total of zero changes nothing.
  void progress(double loaded, double total);

  int percent = 0;      // the percentage now, 0 to 100
  int tmp_percent = 0;  // the percentage last shown
  std::string strings;  // the text shown ("42%")
  int pjg = 0;          // its length
  ClipPtr persen[4];
  ClipPtr bayang_persen;

 private:
  void show();
  DisplayObject* digits_ = nullptr;
};

// A splash over the whole stage: its animation plays once, a click opens the
// owner's page (only when its address setting is set), and the last frame
// calls `removeThis`.
class Splash : public Sprite {
 public:
  // `animName` names the animation child; `urlSetting` the address setting.
  Splash(const std::string& instanceName, const ClipKind& anim, const std::string& animName,
         const std::string& urlSetting);
  // Starts it; `then` moves the outer timeline on when the animation ends.
  void init(std::function<void()> then);
  void clickThis();
  void removeThis();
  Clip* anim() const { return anim_.get(); }

 private:
  ClipPtr anim_;
  std::string urlSetting_;
  std::function<void()> main_;
  bool listening_ = false;
};

// Opens the page of an address setting; nothing when the setting is unset.
void openSettingPage(const std::string& urlSetting);

}  // namespace pq

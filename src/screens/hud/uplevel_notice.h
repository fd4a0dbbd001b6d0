// The star level-up notice `uplevelD`: pops up when the resort reaches a new
// star, shows the star and what it pays, and closes with its OK button. It
// keeps the two amounts it shows (`bonusLevel`, `bonusRP`), which the star
// rules then pay; closing it changes nothing in the game, nor does it pause.
#pragma once

#include <memory>
#include <string>

#include "app/panels.h"
#include "screens/hud/ui_kit.h"

namespace pq {

class UplevelNotice : public PanelClip<UplevelDApi> {
 public:
  UplevelNotice();

  // The game screen's set-up, by name, and the notice's own set-up: the texts
  // take no mouse, then hidden.
  void init(Application& m, bool flag = false) override;
  void init() override;
  void showing(uint32_t level, Application* m = nullptr, uint32_t money = 0, uint32_t points = 0) override;
  void showing() override { visible = true; }
  void closing() override;
  void hiding() override;
  void removingAll() override;

  TextField* level_t = nullptr;
  TextField* bonus_t = nullptr;
  DisplayObject* maxt = nullptr;
  Button* btn_ok = nullptr;

  // Where it rests while shown (the stage's centre).
  static constexpr double SHOWN_X = 320, SHOWN_Y = 232;

 protected:
  void setup() override;
  void resting() override { hiding(); }
  void clicked(const std::string& childName, DisplayObject& target) override;
};

// Puts the notice on the game object (once) as its `uplevelD`.
void installUplevelNotice(Application& app);

}  // namespace pq

// The achievements panel `acvD`, opened by the bottom bar's trophy: the
// fifteen achievements as medals, each a clip named by its key holding its
// pointer area `btn` and, while not awarded, the lock `locked`. Pointing at
// a medal shows its title and condition in `desc_t`. The panel pauses the
// game while open, brings its own dim `blackD` (the game screen's is hidden)
// and closes with `btn_close`; the locks are set when it opens.
#pragma once

#include <string>

#include "screens/hud/ui_kit.h"

namespace pq {

class AcvDialog : public ScreenClip {
 public:
  AcvDialog();
  void opened() override;
  // Every medal's lock from `ACV` of `game` (keys without a medal skipped).
  void updateData() override;
  void removingAll() override;

  // The medal of an achievement key, or null.
  Sprite* badge(const std::string& key) const;
  TextField* desc_t = nullptr;

 protected:
  void setup() override;
  void clicked(const std::string& n, DisplayObject& target) override;
  void hovered(const std::string& n, DisplayObject* target) override;

 private:
  Sprite* clip = nullptr;  // the medal being set during updateData
};

}  // namespace pq

// The day banner `dayAnime`: when a day begins, "DAY " and its number slide
// across a ribbon over the map for five seconds; at the end the banner hides
// and lets the day start (`startNewDay` of the game object).
#pragma once

#include <memory>
#include <string>

#include "app/panels.h"
#include "screens/hud/ui_kit.h"

namespace pq {

class DayAnime : public PanelClip<DayAnimeApi> {
 public:
  DayAnime();

  // The scroll in seconds and the text's start x (its left edge); at the end
  // the text's right edge stands at END_RIGHT.
  static constexpr double SCROLL_SECONDS = 5;
  static constexpr double START_X = 400;
  static constexpr double END_RIGHT = 50;

  TextField* berita_t = nullptr;
  TextField* tmp_t = nullptr;
  double kanan = 0;  // the measured text width
  double kiri = 0;   // the text's end x

  void init(Application& m, bool flag = false) override;
  void hiding() override;
  void isiBerita(const std::string& text) override;
  double beritaLength();
  void dayAnimeComplete();
  void removingAll() override;


 protected:
  void setup() override;
  void resting() override { hiding(); }

 private:
  // A copy of the banner that fades out after it hid, so it never cuts.
  void fadeOutCopy();
  DisplayObject* ribbon_ = nullptr;
  std::shared_ptr<DisplayObject> outro_;
};

}  // namespace pq

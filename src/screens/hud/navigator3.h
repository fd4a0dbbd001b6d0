// The bottom bar `navigator3`: the clock with its day and night icons, the
// day, the pause and play buttons and the three speeds, the money and the
// popularity, the buttons of the report, the legend, the achievements, the
// follow dialog and the in-game menu, and the music and sound sliders. The
// mission ticker runs in the lane along its top. It waits below the screen
// and slides up when the opening ends.
#pragma once

#include <memory>
#include <string>

#include "app/panels.h"
#include "screens/hud/mission_ticker.h"
#include "screens/hud/ui_kit.h"

namespace pq {

class Button;

// The clock `jam`: the hands `panjang` (one turn an hour) and `pendek` (one
// turn in twelve hours), the icons `siang` and `malam` and the glow
// `blinking` shown while a day begins.
class ClockJam : public Sprite {
 public:
  ClockJam();
  DisplayObject* panjang = nullptr;
  DisplayObject* pendek = nullptr;
  DisplayObject* siang = nullptr;
  DisplayObject* malam = nullptr;
  Clip* blinking = nullptr;
  void jalanJam(double hours);
  void toSiang();
  void toMalam();
  void showBlinking(bool on = true);
};

class Navigator3 : public PanelClip<Navigator3Api> {
 public:
  Navigator3();

  // ---- Children (placed by the art) -------------------------------------
  Button* btn_pause = nullptr;
  Button* btn_play = nullptr;
  Button* btn_speed1 = nullptr;
  Button* btn_speed2 = nullptr;
  Button* btn_speed3 = nullptr;
  Button* btn_stat = nullptr;
  Button* btn_legend = nullptr;
  Button* btn_acv = nullptr;
  Button* btn_menu = nullptr;
  Button* btn_follow = nullptr;
  TextField* money_t = nullptr;
  TextField* dollar = nullptr;
  TextField* pop_t = nullptr;
  TextField* day_t = nullptr;
  ClockJam* jam = nullptr;
  VolumeSlider* music_volbar = nullptr;
  VolumeSlider* sound_volbar = nullptr;
  Button* speedButton(uint32_t speed) const;

  // The knob being dragged, or null.
  VolumeSlider* tempDrag() const { return drag_.held(); }

  // The mission ticker's pieces go into the lane along the bar's top: under
  // the plates at both ends of the lane, over the lane itself.
  void addTickerPiece(const DisplayPtr& piece);

  // ---- Operations -------------------------------------------------------------
  void init(Application& m, bool flag = false) override;
  void callDefault() override;
  void opening() override;
  void removingAll() override;
  void settingSpeed() override;
  void setDay() override;
  void setMoney(int32_t amount = 0) override;
  void setPopularityText(const std::string& text) override;
  void showPaused(bool paused) override;
  void setSoundMusic() override;
  void statEndDay(bool saved = false) override;
  void jalanJam(double hourOfDay) override { jam->jalanJam(hourOfDay); }
  void toSiang() override { jam->toSiang(); }
  void toMalam() override { jam->toMalam(); }
  void showBlinking(bool on) override { jam->showBlinking(on); }

  // ---- The mission ticker -------------------------------------------------------
  // Where the line enters, where its middle rests and where it leaves to.
  static constexpr double FLOW_START = 550, FLOW_CENTER = 300, FLOW_EXIT = 75;
  static constexpr double FLOW_IN_SECONDS = 8, FLOW_OUT_SECONDS = 1;
  TickerLine* dyn = nullptr;
  TickerCheck* cawang = nullptr;
  TextField* bonus_t = nullptr;
  double txt_width = 0;  // measured width of text and counter, minus 7
  double kanan = 0, tengah = 0, kiri = 0;
  void isiFlowTeks(const std::string& missionKey, const std::string& text, int64_t count = 0,
                   int64_t limit = 0) override;
  void setBonusTeks(const std::string& text) override;
  void countMissionUpdate(int64_t count = 0) override;
  void acceptFlow() override;
  void closingFlowTeks();
  void completeTengahFlow();
  void completeLeftFlow();

  // Runs the click (or hover) handler as a pointer on this part would.
  void clickOn(DisplayObject& target);
  void hoverOn(DisplayObject* target);


 protected:
  void setup() override;
  void resting() override {}
  void clicked(const std::string& childName, DisplayObject& target) override;
  void hovered(const std::string& childName, DisplayObject* target) override;

 private:
  // A dialog the bar opens, or null while it is not on the game screen.
  ScreenClip* dialog(const std::string& instanceName) const;
  SliderDrag drag_;
  DisplayObject* tickerMark_ = nullptr;
};

}  // namespace pq

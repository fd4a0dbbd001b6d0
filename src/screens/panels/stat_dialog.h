// The daily report `statD`: the modal dialog that shows one day's books
// (the body `statIsi`), the day's earnings and the balance. It opens from
// the bottom bar at any time, at the end of a day and right after a load;
// it looks back one day, switches the automatic report, scrolls a long
// body with its bar `MSlide`, and on closing hands back to the game
// object's `closingStatFunction`, which saves at a day's end and starts
// the next day.
#pragma once

#include <memory>
#include <string>

#include "screens/hud/ui_kit.h"
#include "screens/panels/report_body.h"

namespace pq {

// The scroll geometry: the knob's travel of 145 runs over the body's
// overflow of the 160-high view, and the bar shows exactly when there is
// an overflow.
struct ReportScroll {
  static constexpr double H = 160;       // the view
  static constexpr double HT = -68.65;   // the body's top position
  static constexpr double TRAVEL = 145;  // the knob's
  static bool shows(double bodyH) { return bodyH > H; }
  // Body y for a knob y (clamped), and the knob y for a body y (clamped).
  static double bodyForKnob(double knobY, double bodyH);
  static double knobForBody(double bodyY, double bodyH);
  static double clampKnob(double knobY);
  static double clampBody(double bodyY, double bodyH);
};

class StatDialog : public PanelClip<StatDApi> {
 public:
  StatDialog();

  // The game object's view (StatDApi) and the clip's life cycle.
  void init(Application& m, bool flag = false) override;
  void opened(bool saved, bool nextDay) override;
  void opened() override { opened(false, true); }
  void temporaryStat() override;
  void closing() override;
  void closed() override;
  void removingAll() override;

  double H = ReportScroll::H, HT = ReportScroll::HT;
  uint32_t day = 0, day_report = 0;
  bool onEndDay = false;
  double balance = 0;
  bool _saved = false, _nextDay = false;

  ReportBody* statIsi() const { return body_.get(); }
  DisplayObject* MSlide() const { return slide_.get(); }
  DisplayObject* slider() const { return knob_.get(); }
  // Which part is being dragged: "btn_slide", "backStat" or "".
  const std::string& dragging() const { return drag_; }
  // From the first click of a closing until the next opening.
  bool closingBegun() const { return closing_; }

 protected:
  void setup() override;
  void clicked(const std::string& n, DisplayObject& target) override;

 private:
  void refresh();
  void switchDay(int step);
  void showSign(const std::string& field, const std::string& sign, double amount);
  void listenPointer();
  void stopPointer();
  void pressed(MouseEvent& e);
  void moved(MouseEvent& e);
  void endDrag();
  void bind();
  double pointerY(const MouseEvent& e) const;

  std::shared_ptr<ReportBody> body_;
  std::shared_ptr<Sprite> slide_, knob_;
  std::string drag_;
  double grab_ = 0;  // the pointer's offset from the dragged part's top
  bool closing_ = false;
  int downId_ = 0, upId_ = 0, moveId_ = 0;
};

// Puts the report on the game object (once) as its `statD`.
void installStatDialog(Application& app);

}  // namespace pq

// The screen panels as the game object uses them. Each panel of the game
// screen derives from its interface here; the bases do nothing (a panel not
// built yet just stays hidden), so the game object can run headless.
#pragma once

#include <cstdint>
#include <string>

#include "platform/display.h"

namespace pq {

class MapObject;

// Shown or hidden; the base keeps the flag itself.
class PanelApi {
 public:
  virtual ~PanelApi() = default;
  virtual bool isVisible() const { return shown_; }
  virtual void setVisible(bool on) { shown_ = on; }

 private:
  bool shown_ = false;
};

// Top bar: the resort counters `employee_t`, `visitor_t`, `room_t`,
// `scenery_t`, `facility_t`.
class Navigator1Api : public PanelApi {
 public:
  virtual void setText(const std::string& field, const std::string& text) { (void)field, (void)text; }
};

// Build toolbar.
class Navigator2Api : public PanelApi {
 public:
  // Count of a building kind in its build menu.
  virtual void updateData(const std::string& category, double count, const std::string& kind) {
    (void)category, (void)count, (void)kind;
  }
  // The new-tips badge `new_Tips`.
  virtual void setNewTipsVisible(bool on) { (void)on; }
};

// Bottom bar with its clock face `jam`.
class Navigator3Api : public PanelApi {
 public:
  virtual void setMoney(int32_t amount) { (void)amount; }
  virtual void setDay() {}
  virtual void setPopularityText(const std::string& text) { (void)text; }  // `pop_t`
  // `btn_pause` / `btn_play`: paused shows the play button.
  virtual void showPaused(bool paused) { (void)paused; }
  // Opens the daily report `statD` (saved flag).
  virtual void statEndDay(bool saved) { (void)saved; }
  // The clock face.
  virtual void jalanJam(double hourOfDay) { (void)hourOfDay; }
  virtual void toSiang() {}
  virtual void toMalam() {}
  virtual void showBlinking(bool on) { (void)on; }
};

// The autosave banner.
class AutoSavedClipApi : public PanelApi {
 public:
  // Shows the text and plays to the label "stopwhile", where it holds.
  virtual void isi(const std::string& text) { (void)text; label_ = "stopwhile"; }
  // The same banner telling that the day could not be saved.
  virtual void isiFailed(const std::string& text) { isi(text); }
  virtual void continueAnim() { label_ = "continue_anim"; }
  virtual std::string currentLabel() const { return label_; }

 private:
  std::string label_;
};

// The auto-pause badge.
class AutoPausedClipApi : public PanelApi {
 public:
  virtual void callPlay() {}
  virtual void closed() {}
};

// The daily report.
class StatDApi : public PanelApi {
 public:
  virtual void opened(bool saved, bool nextDay) { (void)saved, (void)nextDay; }
  virtual void temporaryStat() {}
};

// The new-day banner: scrolls the text, then calls `startNewDay()` of the
// game object.
class DayAnimeApi : public PanelApi {
 public:
  virtual void isiBerita(const std::string& text) { (void)text; }
};

// The money notice: deficit, bankrupt and subsidy forms.
class MoneyDApi : public PanelApi {
 public:
  virtual void showing(double amount, bool bonus, bool bankrupt) { (void)amount, (void)bonus, (void)bankrupt; }
};

// The please-wait screen.
class WaitLayarApi : public PanelApi {
 public:
  virtual void showing2(const std::string& text) { (void)text; }
  virtual void showing() {}
  virtual void hiding() {}
};

// A detail panel `DB_object0` .. `DB_object6`.
class DetailPanelApi : public PanelApi {
 public:
  virtual void closing() {}
};

// The destroy confirmation.
class WarningDestroyApi : public PanelApi {
 public:
  virtual void selecting(MapObject* building) { (void)building; }
  virtual void closing() {}
};

// The tips book.
class DialogTipsApi : public PanelApi {
 public:
  virtual void showDescription(bool markedNew) { (void)markedNew; }
  virtual void hideDescription() {}
};

// The developer panel's text fields (`size_t`, `visitorpop_t`, ...).
class NavigatorXApi : public PanelApi {
 public:
  virtual void setText(const std::string& field, const std::string& text) { (void)field, (void)text; }
};

}  // namespace pq

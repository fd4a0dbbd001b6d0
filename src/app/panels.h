// The screen panels as the game object uses them. Each panel of the game
// screen derives from its interface here; the bases do nothing (a panel not
// built yet just stays hidden), so the game object can run headless.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/display.h"

namespace pq {

class Application;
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
  // The hide-buildings button `btn_alpha` (the Q key): toggles its look and
  // calls `ClickHideObject()` of the game object.
  virtual void clickHideObject() {}
  // Life cycle for a game screen: set up above the screen, slide in, reset,
  // release.
  virtual void init(Application& main, bool flag = false) { (void)main, (void)flag; }
  virtual void opening() {}
  virtual void callDefault() {}
  virtual void removingAll() {}
  // The research bar: `rp_bar` width (at most 70) and `rp_t` "RP (n%)".
  virtual void updateRP(double width = 0, double percent = 0) { (void)width, (void)percent; }
  // The upgrade badge of "room" or "facility".
  virtual void setNotif(const std::string& tab, bool on = false) { (void)tab, (void)on; }
  // "Room" or "Facility": the badge from the buildings that can be upgraded.
  virtual void checkMoreUpgrade(const std::string& group) { (void)group; }
  // A list closed itself (true) or the open tab was clicked again (false).
  virtual void _selectOnDefault(bool onlyButton = false) { (void)onlyButton; }
  // The sponsor button's hover caption goes (the pointer moved onto the map).
  virtual void hideSponsorCaption() {}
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

  // Life cycle: set up for a game screen, slide in, release.
  virtual void init(Application& main, bool flag = false) { (void)main, (void)flag; }
  virtual void opening() {}
  virtual void removingAll() {}
  // Back to the arrow tool (the flag has no effect).
  virtual void _selectOnDefault(bool flag = false) { (void)flag; }
  // A janitor's room placement ended: the arrow shows as selected.
  virtual void _cekOnDefault() {}
  // Esc or M while quick destroy is on.
  virtual void removeOnMouseDestroy() {}
  // V and H: "arrowMouse", "dragMouse".
  virtual void selectNavigatorShortcut(const std::string& name) { (void)name; }
  // An unlock of a category ("Room", "Facility", "Scenery", "Extra",
  // "Expand"), with the kind unlocked.
  virtual void tampilkanNewIcon(const std::string& category, const std::string& kind = "") {
    (void)category, (void)kind;
  }
  // Plant prices after a bought discount ("Scenery"; other groups: nothing).
  virtual void settingPrice(const std::string& group) { (void)group; }
  // Tutorial hooks.
  virtual void introduction1() {}
  virtual void openIntroduction(const std::string& name) { (void)name; }
  virtual void tempLocked(const std::string& name, bool locked = true) { (void)name, (void)locked; }
  virtual void openIntroduction_all() {}
  virtual void openTempLocked() {}
};

// The plant menu `dialog_scenery`: its price tables by plant kind
// ("PLANT_1" .. "PLANT_8").
class SceneryMenuApi {
 public:
  virtual ~SceneryMenuApi() = default;
  // The price paid now (after a bought discount); -1 for an unknown kind.
  virtual int pricing(const std::string& kind) const { (void)kind; return -1; }
  // The discount in percent now applied (0: none).
  virtual int discount(const std::string& kind) const { (void)kind; return 0; }
  virtual void removingAll() {}
};

// A dialog the build toolbar opens: the tips book, the resort-upgrade shop
// `dialog_extra`, the expansion dialog `expandD`.
class ToolDialogApi : public PanelApi {
 public:
  virtual void init(Application& main, bool flag = false) { (void)main, (void)flag; }
  virtual void opened() { setVisible(true); }
  virtual void closing() { setVisible(false); }
  // The expansion dialog's close that also resumes the game.
  virtual void closingAuto() { closing(); }
  // A kind newly unlocked ("Expand1", "Expand2" for the expansion dialog).
  virtual void acceptNewUnlocked(const std::string& kind) { (void)kind; }
  virtual void removingAll() {}
};

// The property card shown while placing.
class PropertyCardApi : public PanelApi {
 public:
  virtual void callDefault() { setVisible(false); }
  virtual void callOpen() { setVisible(true); }
  virtual void callClose() { setVisible(false); }
  // `title_t`, the frame label of `pic`, `price_t`, `desc_t`.
  virtual void fill(const std::string& title, const std::string& picLabel, const std::string& price,
                    const std::string& desc) {
    (void)title, (void)picLabel, (void)price, (void)desc;
  }
  // The click of `btn_back`; an empty function unwires it.
  virtual void wireBack(std::function<void()> onBack) { (void)onBack; }
};

// The one tooltip `balonD`: one or two lines (split at the first newline;
// the second line, or a single line, may carry colour markup), to the right
// of its origin or, with right false, to its left.
class TooltipApi : public PanelApi {
 public:
  virtual void isi(const std::string& text = "", bool right = true) { (void)text, (void)right; setVisible(true); }
  virtual void hiding() { setVisible(false); }
  // Follows the pointer (game-object coordinates).
  virtual void moveTo(double x, double y) { (void)x, (void)y; }
};

// A badge only shown or hidden (the map-moving badge `stageAutoPaused`).
class BadgeApi : public PanelApi {
 public:
  virtual void showing() { setVisible(true); }
  virtual void hiding() { setVisible(false); }
};

// The quick-destroy notice: visible exactly while quick destroy is on.
class QuickDestroyNotifApi : public PanelApi {
 public:
  virtual void showing() { setVisible(true); }
  virtual void hiding() { setVisible(false); }
};

// Bottom bar with its clock face `jam`.
class Navigator3Api : public PanelApi {
 public:
  virtual void setMoney(int32_t amount) { (void)amount; }
  virtual void setDay() {}
  virtual void setPopularityText(const std::string& text) { (void)text; }  // `pop_t`
  // `btn_pause` / `btn_play`: paused shows the play button.
  virtual void showPaused(bool paused) { (void)paused; }
  // Opens the daily report `statD` (saved flag). The report auto-pauses the
  // game and, when closed, calls `closingStatFunction` of the game object
  // with `onEndDay` as it found it, the saved flag and true.
  virtual void statEndDay(bool saved) { (void)saved; }
  // The clock face.
  virtual void jalanJam(double hourOfDay) { (void)hourOfDay; }
  virtual void toSiang() {}
  virtual void toMalam() {}
  virtual void showBlinking(bool on) { (void)on; }
  // The speed buttons: the one of the game object's `speed` hidden.
  virtual void settingSpeed() {}
  // Its volume sliders re-read both volumes.
  virtual void setSoundMusic() {}
  // ---- The mission ticker ----------------------------------------------
  // Written only by the ticker, read by the mission rules.
  bool adaFlowTeks = false;  // a mission text is on the ticker
  bool centerFlow = false;   // the text rests in the middle
  std::string jenis_flow;    // the key of the mission on the ticker, "" when none
  // Starts a mission's text sliding in; a limit below 1 shows no counter.
  virtual void isiFlowTeks(const std::string& missionKey, const std::string& text, int64_t count = 0,
                           int64_t limit = 0) {
    (void)missionKey, (void)text, (void)count, (void)limit;
  }
  virtual void setBonusTeks(const std::string& text) { (void)text; }
  virtual void countMissionUpdate(int64_t count = 0) { (void)count; }
  // The mission is met: the check mark plays, then the text slides out.
  virtual void acceptFlow() {}
  // Life cycle for a game screen: set up below the screen, slide in, reset,
  // release.
  virtual void init(Application& main, bool flag = false) { (void)main, (void)flag; }
  virtual void opening() {}
  virtual void callDefault() {}
  virtual void removingAll() {}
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
  // Set up hidden for a game screen; back at rest, hidden.
  virtual void init() { label_.clear(); }
  virtual void hiding() { label_.clear(); }

 private:
  std::string label_;
};

// The auto-pause badge.
class AutoPausedClipApi : public PanelApi {
 public:
  virtual void callPlay() {}
  virtual void closed() {}
  // Hidden at once (the bottom bar's reset).
  virtual void hiding() {}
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
  // Set up hidden for a game screen; release (the scroll stops unfinished).
  virtual void init(Application& main, bool flag = false) { (void)main, (void)flag; }
  virtual void removingAll() {}
};

// The money notice: deficit, bankrupt and subsidy forms.
class MoneyDApi : public PanelApi {
 public:
  // Auto-pauses the game; its OK button closes it and calls
  // `RemoveAutoPaused_in()` and `effectAfterMoneyNotice(bonus, bankrupt)`.
  virtual void showing(double amount, bool bonus, bool bankrupt) { (void)amount, (void)bonus, (void)bankrupt; }
};

// The star level-up notice: shows the star reached and holds the two
// bonuses it shows, which the star rules then pay.
class UplevelDApi : public PanelApi {
 public:
  virtual void init() { hiding(); }
  virtual void showing(uint32_t level, Application* main = nullptr, uint32_t bonusLevel_ = 0, uint32_t bonusRP_ = 0) {
    (void)level, (void)main;
    bonusLevel = bonusLevel_;
    bonusRP = bonusRP_;
  }
  virtual void closing() { hiding(); }
  virtual void hiding() { setVisible(false); }
  virtual void removingAll() {}
  uint32_t bonusLevel = 0, bonusRP = 0;
};

// The please-wait screen.
class WaitLayarApi : public PanelApi {
 public:
  virtual void showing2(const std::string& text) { (void)text; }
  virtual void showing() {}
  virtual void hiding() {}
};

// A transition cover (`tutup`, `tutupD`): plays its covering animation and
// hides itself.
class CoverApi : public PanelApi {
 public:
  virtual void showing() {}
  virtual void hiding() { setVisible(false); }
};

// A detail panel `DB_object0` .. `DB_object6`.
class DetailPanelApi : public PanelApi {
 public:
  virtual void closing() {}
  // Opens for an object: calls its `selecting(true)`, fills, places and
  // shows itself (the guest panel docked beside the building panel).
  virtual void selecting(MapObject* object, bool docked = false) { (void)object, (void)docked; }
  // It is open on an object (`select`).
  virtual bool select() const { return isVisible(); }
  // The object shown (`selectedOb`): null while closed and once the object
  // is gone from the map.
  virtual MapObject* selectedObject() const { return nullptr; }
  // The building panel and the guest panel beside it are open as a pair
  // (`double`); each panel clears its own when it closes.
  bool double_ = false;
};

// The destroy confirmation.
class WarningDestroyApi : public PanelApi {
 public:
  virtual void selecting(MapObject* building) { (void)building; }
  virtual void closing() {}
};

// The tips book.
class DialogTipsApi : public ToolDialogApi {
 public:
  virtual void showDescription(bool markedNew) { (void)markedNew; }
  virtual void hideDescription() {}
};

// The follow dialog: a page followed ("likeSponsor" or "likeQM", already
// set in `game`) shows as followed.
class FollowDApi : public PanelApi {
 public:
  virtual void acceptLike(const std::string& flag) { (void)flag; }
};

// The developer panel's text fields (`size_t`, `visitorpop_t`, ...).
class NavigatorXApi : public PanelApi {
 public:
  virtual void setText(const std::string& field, const std::string& text) { (void)field, (void)text; }
};

}  // namespace pq

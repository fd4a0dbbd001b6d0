// The top bar `navigator1`: the resort's name, its star and research bar,
// the five tabs with their counts that open the management lists (with the
// upgrade badges of the room and facility tabs), the hide-buildings toggle
// and the sponsor button with its caption. It waits above the screen and
// slides down when the opening ends.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/panels.h"
#include "screens/hud/ui_kit.h"

namespace pq {

class Button;

// The research bar's fill: its width is the bar's state.
class RpBar : public Shape {
 public:
  RpBar();
  double barWidth() const { return w_; }
  void setBarWidth(double w);

 private:
  double w_ = 0;
};

// The hide-buildings toggle `btn_alpha`: labels "none" (off, frame 1) and
// "selected" (on, frame 2), with the buttons `btn_normal` (shown while off)
// and `btn_release` (shown while on).
class HideToggle : public Clip {
 public:
  HideToggle();
  bool onSelected = false;
  Button* btn_normal = nullptr;
  Button* btn_release = nullptr;
  void init();
  void onClick();
  void hideButton(bool normal = false, bool release = false);
};

// The sponsor button's hover caption `sponsor_teks`: frame 1 at rest, the
// label "anime" from frame 2, stopped at frame 9.
class SponsorCaption : public Clip {
 public:
  SponsorCaption();
  void anime();
  void hiding();
};

class Navigator1 : public PanelClip<Navigator1Api> {
 public:
  Navigator1();

  // The five tabs in their fixed order.
  static const std::vector<std::string>& tabNames();

  Clip* _select = nullptr;

  // ---- Children (placed by the art) -------------------------------------
  TextField* title_t = nullptr;
  TextField* star_t = nullptr;
  TextField* researchPoint_t = nullptr;
  TextField* rp_t = nullptr;
  RpBar* rp_bar = nullptr;
  DisplayObject* bg = nullptr;
  HideToggle* btn_alpha = nullptr;
  Button* btn_sponsor = nullptr;
  SponsorCaption* sponsor_teks = nullptr;
  Clip* tab(const std::string& tabName) const;          // "btn_room"
  TextField* countText(const std::string& field) const;  // "room_t"
  Button* notifOf(const std::string& tabShort) const;    // "room", "facility"

  // ---- Operations -------------------------------------------------------------
  void init(Application& m, bool flag = false) override;
  void callDefault() override;
  void opening() override;
  void removingAll() override;
  void onSelected(Clip* tabClip, bool on = true);
  void buttonOnSelect(Clip* tabClip, bool on = true);
  void onDefault(Clip* tabClip);
  void _selectOnDefault(bool onlyButton = false) override;
  void clickHideObject() override;
  void checkMoreUpgrade(const std::string& group) override;
  bool IfAdaUpgrade(const std::string& kind) const;
  void setNotif(const std::string& tabShort, bool on = false) override;
  void updateRP(double width = 0, double percent = 0) override;
  void setText(const std::string& field, const std::string& text) override;
  void hideSponsorCaption() override;

  // The list a tab opens, or null while that list is not on the game screen.
  ScreenClip* listOf(const Clip* tabClip) const;

  // Runs the click handler as a pointer click on this part of the bar would.
  void clickOn(DisplayObject& target);


 protected:
  void setup() override;
  void resting() override {}
  void clicked(const std::string& childName, DisplayObject& target) override;
  void hovered(const std::string& childName, DisplayObject* target) override;

 private:
  void clickTab(Clip* tabClip);
  std::vector<Clip*> tabs_;
};

}  // namespace pq

// The developer panel `navigatorX`, on the game screen of developer runs
// only (--developer), folded behind its corner tab until that is clicked:
// read-outs the game object keeps up to date (`size_t`,
// `mouse_t`, `visitorpop_t`, `mapsprite_t`) and buttons that place road
// tiles, save or wipe the stored game, send the guests to check out and
// drop trash on the cell typed in `pos1_t` (row) and `pos2_t` (column).
// The game object handles its clicks (`clickNavigatorX`) once play has
// started, and the pointer over it hides the tooltip and the cell marker.
#pragma once

#include <string>

#include "app/panels.h"
#include "screens/hud/ui_kit.h"

namespace pq {

class NavigatorX : public PanelClip<NavigatorXApi> {
 public:
  NavigatorX();
  static constexpr double X = 492, Y = 96;
  // Shown and listening for one game screen; the leaving of the game
  // (the "removingAll" event) releases it.
  void init(Application& m, bool flag = false) override;
  void removingAll() override;
  void setText(const std::string& field, const std::string& text) override;
  TextField* field(const std::string& name) const;
  // The panel unfolded (its tab `btn_devTab` folds and unfolds it).
  bool unfolded() const { return body_ && body_->visible; }

 protected:
  void setup() override;
  void resting() override {}
  void clicked(const std::string& n, DisplayObject& target) override;
  void hovered(const std::string& n, DisplayObject* target) override;

 private:
  Sprite* body_ = nullptr;
};

// Puts the panel on the game object (once) as its `navigatorX`.
void installNavigatorX(Application& app);

}  // namespace pq

// The expansion dialog `expandD`, opened by the build toolbar's expand
// tool: the resort's current map size and the two land expansions
// `note_expand1` and `note_expand2`, each bought, for sale (the next level,
// once unlocked) or locked. A purchase closes the dialog and hands over to
// the game object's `acceptPurchaseExpand`; the game stays paused while the
// dialog is open.
#pragma once

#include <memory>
#include <string>

#include "platform/value.h"
#include "screens/hud/ui_kit.h"

namespace pq {

class ExpandNote : public Sprite {
 public:
  explicit ExpandNote(const std::string& instanceName);

  // n: the expansion offered (1 or 2); size: its catalogue size record.
  void isi(int n, const Value& size, double price, Application& main);
  // Bought, for sale (the button enabled only when the money covers the
  // price) or locked.
  void checkIt(double price, Application& main);
  void purchase();

  int n_expand = 0;

  TextField* level_t() const { return level_.get(); }
  TextField* area_t() const { return area_.get(); }
  TextField* price_t() const { return price_.get(); }
  Button* btn_purchase() const { return purchase_.get(); }
  Button* btn_locked() const { return locked_.get(); }
  DisplayObject* checklist() const { return check_.get(); }
  Clip* back() const { return back_.get(); }

 private:
  void show(const std::string& state);
  ClipPtr back_, pic_;
  DisplayPtr check_;
  TextPtr level_, area_, price_;
  std::shared_ptr<Button> purchase_, locked_;
};

class DialogExpand : public PanelClip<ToolDialogApi> {
 public:
  DialogExpand();

  void init(Application& m, bool flag = false) override;
  void opened() override;
  void updateData() override;
  // Scales out (0.5 s, elastic), then hides.
  void closing() override;
  // Resumes the game, then closes.
  void closingAuto() override;
  void hiding() override;
  void removingAll() override;
  // Shows the badge "new_" + key ("Expand1", "Expand2").
  void acceptNewUnlocked(const std::string& key) override;
  // With setUp the badge follows its flag; without, both go off.
  void closeClip(const std::string& key, bool setUp = false);

  ExpandNote* note(int n) const { return n == 1 ? note1_.get() : n == 2 ? note2_.get() : nullptr; }
  DisplayObject* newBadge(const std::string& key) const;
  TextField* now_t() const { return now_; }

 protected:
  void setup() override;
  void resting() override { hiding(); }
  void clicked(const std::string& n, DisplayObject& target) override;
  void hovered(const std::string& n, DisplayObject* target) override;

 private:
  std::shared_ptr<ExpandNote> note1_, note2_;
  TextField* now_ = nullptr;
  bool closing_ = false;
};

// Puts the dialog on the game object as its `expandD` (once).
void installExpandDialog(Application& app);

}  // namespace pq

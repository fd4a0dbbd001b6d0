// The resort-upgrade shop `dialog_extra`, opened by the build toolbar's
// resort-upgrade tool: the fifteen upgrades on three pages of six entries
// `note_1` .. `note_6`, each locked (too few stars), for sale or bought.
// A purchase pays the price, flags the upgrade in `EXTRA` and hands it to
// the game object's `acceptPurchaseToGame`. The game stays paused and the
// screen dimmed while the shop is open.
#pragma once

#include <memory>
#include <string>

#include "platform/value.h"
#include "screens/hud/ui_kit.h"

namespace pq {

// Small pieces the shop and the expansion dialog share.
namespace shopui {
// A text field that takes no mouse, at (x, y).
TextPtr quietText(const TextStyle& style, double x, double y, double w, double h);
ButtonStyle buttonStyleOf(art::Tone tone, double fontSize, bool round = false);
// The foot of an entry: the price `price_t`, the purchase button
// `btn_purchase`, the lock `btn_locked` in its place and the bought mark
// `checklist`, added to the entry where the layout puts them.
struct PurchaseLayout {
  double priceX, priceY, priceSize;
  double buttonX, buttonY, buttonW, buttonH;
  art::Tone buyTone;
  double checkX, checkY;
};
struct PurchaseParts {
  TextPtr price;
  std::shared_ptr<Button> purchase, locked;
  DisplayPtr check;
};
PurchaseParts addPurchaseParts(Sprite& entry, const PurchaseLayout& l);
// The nearest object of the type on the way up from o (o included).
template <class T>
T* ancestorOf(DisplayObject* o) {
  for (; o; o = o->parent())
    if (auto* t = dynamic_cast<T*>(o)) return t;
  return nullptr;
}
}  // namespace shopui

// The star badge `star_unlock`: the star `star1` and the text `star_t`.
class StarUnlockBadge : public Sprite {
 public:
  StarUnlockBadge();
  // star_t := n + " to unlock".
  void isi(uint32_t n = 0);
  TextField* star_t() const { return text_.get(); }

 private:
  TextPtr text_;
};

// One entry of the shop.
class ExtraNote : public Sprite {
 public:
  explicit ExtraNote(const std::string& instanceName);

  // Fills and shows the entry: locked while the star level is below the
  // upgrade's `need_star`, else bought or for sale.
  void isi(Application& main, int index, const std::string& key, const Value& record, bool bought = false);
  void purchase();  // the bought state
  void unlocked();  // the for-sale state
  void hiding() { visible = false; }

  int num = -1;
  std::string temp_str;
  Value _data;
  bool _locked = false;

  TextField* name_t() const { return name_.get(); }
  TextField* effect_t() const { return effect_.get(); }
  TextField* price_t() const { return price_.get(); }
  Clip* icon_mc() const { return icon_.get(); }
  DisplayObject* locked_icon() const { return lockIcon_.get(); }
  Button* btn_purchase() const { return purchase_.get(); }
  Button* btn_locked() const { return locked_.get(); }
  DisplayObject* checklist() const { return check_.get(); }
  StarUnlockBadge* star_unlock() const { return star_.get(); }
  Clip* back() const { return back_.get(); }

 private:
  // One of the entry's looks: "sale", "locked" or "bought" (the card's labels).
  void show(const std::string& state);
  void effectColor(uint32_t rgb);
  ClipPtr back_, icon_;
  DisplayPtr lockIcon_, check_;
  TextPtr name_, effect_, price_;
  std::shared_ptr<Button> purchase_, locked_;
  std::shared_ptr<StarUnlockBadge> star_;
};

class DialogExtra : public PanelClip<ToolDialogApi> {
 public:
  DialogExtra();

  void init(Application& m, bool flag = false) override;
  void opened() override;
  void closed() override;
  // Does nothing: the shop closes only by its own buttons.
  void closing() override {}
  void removingAll() override;
  void prevNextData(bool prev = false, bool next = false);
  // Shows or hides the badge "new_" + entry name.
  void acceptNewUnlocked(const std::string& entryName, bool on);
  void acceptNewUnlocked(const std::string& kind) override { acceptNewUnlocked(kind, false); }

  int _page = 1;
  int maxPage = 3;
  int max_data = 0;
  int _file = 0, _max_file = 0;

  ExtraNote* note(int i) const;  // 1 .. 6
  DisplayObject* newBadge(const std::string& entryName) const;
  TextField* page_t() const { return page_; }

 protected:
  void setup() override;
  void clicked(const std::string& n, DisplayObject& target) override;
  void hovered(const std::string& n, DisplayObject* target) override;

 private:
  void buy(ExtraNote& entry);
  void showUnlockTip(const ExtraNote& entry);
  void closeShop();
  std::shared_ptr<ExtraNote> notes_[6];
  TextField* page_ = nullptr;
};

// Puts the shop on the game object as its `dialog_extra` (once).
void installShopDialog(Application& app);

}  // namespace pq

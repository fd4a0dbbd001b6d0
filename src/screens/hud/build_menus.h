// The four build menus that slide out beside the build toolbar: rooms
// `dialog_room`, facilities `dialog_facility`, plants `dialog_scenery` and
// tiles `dialog_tile`. Each shows one entry `btn_` + kind per buildable
// kind, a lock cover `locked_` + kind over each kind not yet unlocked, a
// "new" badge `new_` + kind and, for rooms and facilities, the built-count
// badge kind + `_sum`. The menus are passive: the toolbar handles the mouse
// over an open menu. The plant menu also keeps the plant price tables.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/panels.h"
#include "platform/clip.h"
#include "platform/display.h"
#include "platform/text.h"
#include "platform/value.h"
#include "screens/hud/ui_kit.h"

namespace pq {

class Application;

// The built-count badge (`dialog_jum_text`).
class CountBadge : public Sprite {
 public:
  CountBadge();
  TextPtr isi_t;
  void isi(const std::string& text);
};

class BuildMenu : public PanelClip<ToolDialogApi> {
 public:
  struct Layout {
    double openX, y, closedX;
    int columns;
    double cellW, cellH;
    bool locks;   // lock covers and "new" badges
    bool counts;  // built-count badges
  };
  // section: the catalogue section of the kinds ("Booth", "Scenery", "Tile").
  BuildMenu(const std::string& instanceName, const std::string& title, const std::string& section,
            std::vector<std::string> kinds, Layout l);

  const std::vector<std::string>& kinds() const { return kinds_; }
  const Layout& layout() const { return layout_; }
  double panelWidth() const { return panelW_; }
  double panelHeight() const { return panelH_; }

  // Children by kind.
  Button* button(const std::string& kind) const;
  Button* cover(const std::string& kind) const;
  DisplayObject* newBadge(const std::string& kind) const;
  CountBadge* countBadge(const std::string& kind) const;
  TextField* priceText(const std::string& kind) const;


  // Life cycle: `init` keeps the game object and ends hidden at the closed x.
  void init(Application& m, bool flag = false) override;
  void callDefault() override;
  void opened() override;
  void closing() override;
  void acceptNewUnlocked(const std::string& kind) override;
  void removingAll() override;

  // The game object: the one kept, else the parent the menu lies on.
  Application* game() const;

 protected:
  void resting() override { callDefault(); }
  // The category flag of `UNLOCKED_new` ("" for the tile menu).
  virtual std::string category() const = 0;
  bool hasLocks() const { return layout_.locks; }
  bool hasCounts() const { return layout_.counts; }
  virtual std::string priceOf(const std::string& kind) const = 0;
  virtual bool discountedPrice(const std::string& kind) const { (void)kind; return false; }
  // Whether the kind's "new" badge shows when the menu is set up.
  virtual bool newAtInit(const std::string& kind) const;
  void refreshPrices();

 private:
  void build(const std::string& title);
  std::string section_;
  std::vector<std::string> kinds_;
  Layout layout_;
  double panelW_ = 0, panelH_ = 0;
  std::map<std::string, std::shared_ptr<Button>> buttons_, covers_;
  std::map<std::string, TextPtr> prices_, coverPrices_;
  std::map<std::string, DisplayPtr> badges_;
  std::map<std::string, std::shared_ptr<CountBadge>> counts_;
};

class DialogRoom : public BuildMenu {
 public:
  DialogRoom();

 protected:
  std::string category() const override { return "Room"; }
  bool newAtInit(const std::string& kind) const override;
  std::string priceOf(const std::string& kind) const override;
};

class DialogFacility : public BuildMenu {
 public:
  DialogFacility();

 protected:
  std::string category() const override { return "Facility"; }
  std::string priceOf(const std::string& kind) const override;
};

class DialogScenery : public BuildMenu, public SceneryMenuApi {
 public:
  DialogScenery();
  void callDefault() override;
  void removingAll() override;
  int pricing(const std::string& kind) const override;
  int discount(const std::string& kind) const override;
  // Recomputes both tables from the bought upgrades `EXTRA`.
  void settingPrice(const Value& extra);

 protected:
  std::string category() const override { return "Scenery"; }
  bool newAtInit(const std::string& kind) const override;
  std::string priceOf(const std::string& kind) const override;
  bool discountedPrice(const std::string& kind) const override { return discount(kind) > 0; }

 private:
  std::map<std::string, int> pricing_, discount_;
};

class DialogTile : public BuildMenu {
 public:
  DialogTile();
  // The tutorial's lock of the nine grass tiles.
  void tempLocked();
  void openTempLocked();

 protected:
  std::string category() const override { return ""; }
  std::string priceOf(const std::string& kind) const override;
};

}  // namespace pq

// The build toolbar `navigator2`: the column of eleven tools at the left edge
// of the game screen. It opens the four build menus, the tips book, the
// resort-upgrade shop and the expansion dialog, starts placing a janitor's
// room, and switches the map's mouse mode between select, drag and quick
// destroy. Exactly one tool is selected at a time, the arrow by default.
// While a build menu is open the toolbar handles the mouse over it: the
// entry tooltips and the click that tests the money and starts placing.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/panels.h"
#include "platform/clip.h"
#include "platform/display.h"
#include "screens/hud/ui_kit.h"

namespace pq {

class Application;
class BuildMenu;
class DialogRoom;
class DialogFacility;
class DialogScenery;
class DialogTile;

class Navigator2 : public PanelClip<Navigator2Api> {
 public:
  Navigator2();
  ~Navigator2() override;

  // Short names of the tools, top to bottom.
  static const std::vector<std::string>& toolNames();
  // The screen y of each tool's centre once the bar has slid in (x 21).
  static double toolY(const std::string& shortName);

  Clip* _select = nullptr;

  // The four build menus (the game object shows them on its own display).
  std::shared_ptr<DialogRoom> dialog_room;
  std::shared_ptr<DialogFacility> dialog_facility;
  std::shared_ptr<DialogScenery> dialog_scenery;
  std::shared_ptr<DialogTile> dialog_tile;

  // A tool by short name ("room") or instance name ("btn_room").
  Clip* tool(const std::string& name) const;
  DisplayObject* cover(const std::string& shortName) const;  // its `_locked`
  DisplayObject* badge(const std::string& category) const;   // `new_` + category
  std::string shortName(const DisplayObject* tool) const;


  // Life cycle.
  void init(Application& m, bool flag = false) override;
  void callDefault() override;
  void checkNewOpen();
  void openExpand();
  void setNewUnlocked(const std::string& category);
  void opening() override;
  void removingAll() override;

  // Badges.
  void tampilkanNewIcon(const std::string& category, const std::string& kind = "") override;
  void matikanNewIcon(const std::string& category);
  void setNewTipsVisible(bool on) override;

  // Tutorial hooks.
  void introduction1() override;
  void openIntroduction(const std::string& name) override;
  void tempLocked(const std::string& name, bool locked = true) override;
  void openIntroduction_all() override;
  void openTempLocked() override;

  // Tools.
  void selectNavigatorShortcut(const std::string& name) override;
  void selectNavigator(Clip* tool);
  void _selectOnDefault(bool flag = false) override;
  void _cekOnDefault() override;
  void removeOnMouseDestroy() override;

  // Menus.
  void updateData(const std::string& group, double n, const std::string& kind) override;
  void settingPrice(const std::string& group) override;

  // Pointer handlers: the bar's own (registered by init) and those it puts
  // on an open menu or the tips book; public so that tests can drive them.
  void clickNavigator2(const std::string& childName);
  void overNavigator2(const std::string& childName);
  void overOnNavigator2Dialog(MouseEvent& e);
  void clickOnNavigator2Dialog(MouseEvent& e);

  // The tooltip text of a menu entry (empty: the tooltip hides).
  std::string menuTooltip(const std::string& menu, const std::string& entry) const;
  static std::string toolTooltip(const std::string& shortName, bool expandUnlocked);

 protected:
  void resting() override {}
  void clicked(const std::string& childName, DisplayObject& target) override;
  void hovered(const std::string& childName, DisplayObject* target) override;

 private:
  void onSelected(Clip* tool, bool on);
  ToolDialogApi* dialogOf(const std::string& shortName) const;
  BuildMenu* menuOf(const std::string& shortName) const;
  void listenDialog(ToolDialogApi* d);
  void unlistenDialog(ToolDialogApi* d);
  void firstUse(const std::string& flag);
  void showFrames();

  std::map<std::string, ClipPtr> tools_;
  std::map<std::string, ClipPtr> covers_;
  std::map<std::string, ClipPtr> badges_;
  struct DialogListeners {
    DisplayObject* target;
    std::vector<int> ids;
  };
  std::map<ToolDialogApi*, DialogListeners> dialogListeners_;
};

// Makes the build toolbar, its menus, the property card, the quick-destroy
// notice and the banner queue, gives them to the game object and puts them
// on its display (menus under the toolbar, card and notice above).
void installBuildUi(Application& app);

}  // namespace pq

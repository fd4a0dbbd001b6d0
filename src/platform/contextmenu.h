// The right-click menu: the game's own entries in a small panel drawn on
// the stage, above everything. Clicking an entry closes the menu and runs
// it; clicking anywhere else or pressing Escape just closes it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display.h"

namespace pq {

class Stage;

class ContextMenu {
 public:
  static ContextMenu& get();

  // Entries, shown in the order added.
  void addItem(const std::string& caption, std::function<void()> action);
  void clearItems();
  std::vector<std::string> captions() const;

  // Makes right-clicks on the stage open the menu.
  void install(Stage& stage);
  // Opens the menu at a stage point (kept inside the stage); does nothing
  // without entries.
  void open(Stage& stage, double x, double y);
  void close();
  bool isOpen() const;
  // The panel while open (for tests), or nullptr.
  DisplayObject* panel() const;
  // Closes the menu and lets go of its display objects (before the stage ends).
  void release();

 private:
  ContextMenu() = default;
  struct Item {
    std::string caption;
    std::function<void()> action;
  };
  void choose(size_t index);
  std::vector<Item> items_;
  std::shared_ptr<DisplayObject> root_;
  DisplayObject* panel_ = nullptr;
  Stage* stage_ = nullptr;
};

}  // namespace pq

// The right-click menu, drawn with the display list.
#include "platform/contextmenu.h"

#include <algorithm>
#include <cmath>

#include "platform/painter.h"
#include "platform/stage.h"
#include "platform/text.h"

namespace pq {

namespace {

constexpr double ROW_H = 22, PAD_X = 12, PAD_Y = 5, MIN_W = 110, RADIUS = 6;
constexpr Color PANEL = 0xFFF8E7, FRAME = 0xB98A4E, EDGE = 0x7A5530, ACCENT = 0xF29F3D;

TextStyle captionStyle() {
  TextStyle s;
  s.size = 13;
  s.color = EDGE;
  return s;
}

}  // namespace

ContextMenu& ContextMenu::get() {
  static ContextMenu menu;
  return menu;
}

void ContextMenu::addItem(const std::string& caption, std::function<void()> action) {
  items_.push_back({caption, std::move(action)});
}

// Closes first, because the rows of an open menu refer to the items by index.
void ContextMenu::clearItems() {
  close();
  items_.clear();
}

std::vector<std::string> ContextMenu::captions() const {
  std::vector<std::string> out;
  for (auto& it : items_) out.push_back(it.caption);
  return out;
}

void ContextMenu::install(Stage& stage) {
  stage.onContextMenu = [this, &stage](double x, double y) { open(stage, x, y); };
}

// stage_ doubles as the open flag: open() sets it last among the members, close() clears it first.
bool ContextMenu::isOpen() const { return stage_ != nullptr; }

DisplayObject* ContextMenu::panel() const { return isOpen() ? panel_ : nullptr; }

void ContextMenu::open(Stage& stage, double x, double y) {
  // Comes before the test for items, so a request with nothing to show still closes the menu that
  // was open.
  close();
  if (items_.empty()) return;
  const TextStyle style = captionStyle();
  double textW = 0;
  for (auto& it : items_) textW = std::max(textW, measureText(it.caption, style).width);
  // A widest caption of 100 gives 100 + 24 = 124; one of 60 gives 84 and is raised to 110. Three
  // items make a height of 66 + 10 = 76.
  const double w = std::max(MIN_W, std::ceil(textW + 2 * PAD_X));
  const double h = items_.size() * ROW_H + 2 * PAD_Y;

  auto root = makeSprite("contextMenu");
  // Everything outside the panel: a click there only closes the menu.
  auto catcher = makeSprite("outside");
  catcher->hitArea = Rect{0, 0, double(STAGE_W), double(STAGE_H)};
  catcher->onDown([this](MouseEvent&) { close(); });
  // Added before the panel, so the panel lies above it and clicks on the rows do not end up here.
  root->addChild(catcher);

  auto panel = makeSprite("panel");
  // Keeps the panel 4 units off the right and bottom edges. The inner max keeps the upper bound
  // from falling below 0, which std::clamp needs; a panel too large for the stage sits at 0.
  panel->x = std::clamp(std::round(x), 0.0, std::max(0.0, STAGE_W - w - 4));
  panel->y = std::clamp(std::round(y), 0.0, std::max(0.0, STAGE_H - h - 4));
  panel->hitArea = Rect{0, 0, w, h};
  auto back = std::make_shared<Shape>([w, h](Painter& p) {
    p.roundRect(3, 3, w, h, RADIUS);
    p.fill(0x000000, 0.25);
    p.roundRect(-1, -1, w + 2, h + 2, RADIUS + 1);
    p.fill(EDGE);
    p.roundRect(0, 0, w, h, RADIUS);
    p.fill(PANEL, 1, true);
    p.stroke(FRAME, 2);
  });
  back->mouseEnabled = false;
  panel->addChild(back);

  for (size_t i = 0; i < items_.size(); ++i) {
    auto row = makeSprite("item" + std::to_string(i));
    row->x = 3;
    row->y = PAD_Y + i * ROW_H;
    row->hitArea = Rect{0, 0, w - 6, ROW_H};
    row->buttonMode = true;
    // The row itself is the mouse target, not its glow or caption, so its over, out and click
    // handlers cover the whole row.
    row->mouseChildren = false;
    auto glow = std::make_shared<Shape>([w](Painter& p) {
      p.roundRect(0, 1, w - 6, ROW_H - 2, 4);
      p.fill(ACCENT, 0.45);
    });
    glow->visible = false;
    row->addChild(glow);
    auto caption = makeText(style, w - 2 * PAD_X, ROW_H, items_[i].caption);
    // The row already sits 3 in from the panel's edge, so 9 here puts the text at PAD_X = 12 in
    // the panel.
    caption->x = PAD_X - 3;
    caption->y = std::round((ROW_H - caption->textHeight()) / 2);
    row->addChild(caption);
    Shape* glowPtr = glow.get();
    row->onOver([glowPtr](MouseEvent&) { glowPtr->visible = true; });
    row->onOut([glowPtr](MouseEvent&) { glowPtr->visible = false; });
    row->onClick([this, i](MouseEvent&) { choose(i); });
    panel->addChild(row);
  }
  panel_ = panel.get();
  root->addChild(panel);
  stage.addChild(root);
  // Lets go of the previous menu's objects, which close() had left alive.
  root_ = root;
  stage_ = &stage;

  // Stays above whatever the game adds while it is open.
  stage.addFrameHandler(this, [this] {
    if (!stage_ || !root_) return;
    // Something else took the menu off the stage; closing also removes the two handlers and clears
    // the open state.
    if (root_->parent() != stage_) {
      close();
      return;
    }
    int last = stage_->numChildren() - 1;
    if (stage_->getChildIndex(root_.get()) != last) stage_->setChildIndex(root_.get(), last);
  });
  stage.addKeyHandler(this, [this](const KeyEvent& e) {
    if (e.down && e.keyCode == KEY_ESCAPE) close();
  });
}

void ContextMenu::choose(size_t index) {
  if (index >= items_.size()) return;
  // Copied out, since the action may change the items while it runs. Closing comes before the
  // call, so a menu the action opens is not closed again.
  auto action = items_[index].action;
  close();
  if (action) action();
}

void ContextMenu::close() {
  if (!stage_) return;
  Stage* stage = stage_;
  // Cleared before anything is removed, so a nested call to close() returns at once and the frame
  // handler sees a closed menu.
  stage_ = nullptr;
  panel_ = nullptr;
  stage->removeFrameHandler(this);
  stage->removeKeyHandler(this);
  // The objects stay alive until the next open: a handler of theirs may be
  // what is running now.
  if (root_ && root_->parent()) root_->removeFromParent();
}

// Unlike close(), this drops the menu's own hold on its objects, so it must not be called from a
// handler of one of them.
void ContextMenu::release() {
  close();
  root_.reset();
}

}  // namespace pq

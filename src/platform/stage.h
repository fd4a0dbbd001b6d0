// The stage: the root of the display list, 640 by 480 units at FR frames a
// second. It owns the frame step and turns raw input into display-object
// mouse events and stage key events. The window back-end and the script
// player feed it the same raw input.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display.h"

namespace pq {

constexpr int STAGE_W = 640;
constexpr int STAGE_H = 480;
constexpr int FR = 30;

class TextField;

// Key codes (the keyboard's character for letters and digits, upper case).
enum Key : int {
  KEY_NONE = 0,
  KEY_BACKSPACE = 8,
  KEY_TAB = 9,
  KEY_RETURN = 13,
  KEY_SHIFT = 16,
  KEY_CONTROL = 17,
  KEY_ESCAPE = 27,
  KEY_SPACE = 32,
  KEY_LEFT = 37,
  KEY_UP = 38,
  KEY_RIGHT = 39,
  KEY_DOWN = 40,
  KEY_DELETE = 46,
  KEY_HOME = 36,
  KEY_END = 35,
  // '0'..'9' = 48..57, 'A'..'Z' = 65..90
};

// "Escape", "Return", "Space", "Left", ..., "A", "7"; KEY_NONE when unknown.
int keyFromName(const std::string& name);
std::string keyName(int code);

struct KeyEvent {
  int keyCode = 0;
  bool down = true;
};

struct RawInput {
  enum Type { MouseMove, MouseDown, MouseUp, RightDown, KeyDown, KeyUp, Text } type;
  double x = 0, y = 0;  // stage units
  int key = 0;
  std::string text;
};

class Stage : public DisplayObject {
 public:
  Stage();
  ~Stage() override;

  // Raw input, queued and handled at the start of the next step.
  void queueInput(RawInput in);
  // One frame: input, timelines, tweens, frame handlers.
  void step();
  uint64_t frameCount() const { return frames_; }

  // Per-frame handlers, run in the order added; removing one during a step
  // stops it from running in that step. Keyed by owner.
  void addFrameHandler(const void* owner, std::function<void()> fn);
  void removeFrameHandler(const void* owner);
  bool hasFrameHandler(const void* owner) const;

  // Key handlers on the stage.
  void addKeyHandler(const void* owner, std::function<void(const KeyEvent&)> fn);
  void removeKeyHandler(const void* owner);

  // Stage-level mouse handlers (after the display objects' handlers).
  void addStageMouseHandler(const void* owner, std::function<void(MouseEvent&)> fn);
  void removeStageMouseHandler(const void* owner);

  double pointerX() const { return mouse_.x; }
  double pointerY() const { return mouse_.y; }
  bool buttonDown() const { return buttonDown_; }
  bool isKeyDown(int code) const;

  void setFocus(TextField* field);
  TextField* focus() const { return focus_; }

  // The program's start-up (its preloader and splashes) is running: the
  // scripted player and a frame limit count their frames from its end.
  bool startingUp = false;

  // The system cursor (the window shows or hides it).
  bool cursorVisible = true;
  bool handCursor() const;  // pointer over a buttonMode object

  // The deepest mouse-enabled object under the stage point.
  DisplayObject* hitObject(double sx, double sy) const;

  // Drag support for DisplayObject::startDrag.
  void beginDrag(DisplayObject* obj, bool lockCenter, std::optional<Rect> bounds);
  void endDrag(DisplayObject* obj);

  // Called by the right-click menu back-end.
  std::function<void(double x, double y)> onContextMenu;

  static Stage* current();  // the stage of the running program
  // False once the stage's own destructor has begun (its children go after it).
  static bool isLive(const Stage* stage);

 private:
  void handle(const RawInput& in);
  void mouseEvent(MouseEventType t, DisplayObject* target, double x, double y);
  void updateDrag();
  void updateOver(DisplayObject* hit);
  void advanceTree(DisplayObject* o);
  // The children kept alive for o's walk, let go once it is done.
  [[gnu::noinline]] static void releaseKept(DisplayObject* o);
  TextField* liveFocus();  // the focused field, or nullptr once it is gone
  DisplayObject* pointerTarget();  // hit under the pointer, hover updated
  template <class Fn>
  struct Handler {
    const void* owner;
    Fn fn;
    bool removed = false;
  };
  std::vector<RawInput> queue_;
  std::vector<DisplayObject*> walk_;  // advanceTree's snapshots of children, a stack
  std::vector<Handler<std::function<void()>>> frameHandlers_;
  std::vector<Handler<std::function<void(const KeyEvent&)>>> keyHandlers_;
  std::vector<Handler<std::function<void(MouseEvent&)>>> mouseHandlers_;
  Point mouse_;
  bool buttonDown_ = false;
  std::weak_ptr<DisplayObject> pressed_;
  bool pressedStage_ = false;  // the last press hit nothing but the stage
  bool pointerSeen_ = false;   // some mouse input has placed the pointer
  std::vector<std::weak_ptr<DisplayObject>> overChain_;
  std::vector<int> keysDown_;
  TextField* focus_ = nullptr;
  std::weak_ptr<DisplayObject> focusRef_;
  struct Drag {
    std::weak_ptr<DisplayObject> obj;
    Point offset;
    std::optional<Rect> bounds;
  } drag_;
  uint64_t frames_ = 0;
};

}  // namespace pq

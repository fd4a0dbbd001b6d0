// The display list: nested display objects drawn back to front, with
// transforms, alpha, colour transforms, visibility and mouse handling.
//
// Children are owned by their parent (shared_ptr); game code may also keep
// shared_ptrs to objects that are off the list. Everything here runs without
// a window; the renderer (render.h) turns a tree into pixels.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/geom.h"
#include "platform/value.h"

namespace pq {

class DisplayObject;
class Stage;
class Painter;
class BitmapData;
using DisplayPtr = std::shared_ptr<DisplayObject>;

enum class MouseEventType { Down, Up, Click, Over, Out, Move, RightClick };

struct MouseEvent {
  MouseEventType type;
  double stageX = 0, stageY = 0;
  DisplayObject* target = nullptr;         // the deepest object hit
  DisplayObject* currentTarget = nullptr;  // the object whose handler runs
  bool stopped = false;
  void stopPropagation() { stopped = true; }
};

using MouseHandler = std::function<void(MouseEvent&)>;

// The content an object draws of its own (below its children), as a bitmap
// at the render scale with its top-left corner at `origin` in local units.
struct Content {
  const BitmapData* bitmap = nullptr;
  Point origin;
  bool smoothing = true;
  // An old drawing shown stretched until it is drawn again at the render
  // scale.
  bool standIn = false;
};

class DisplayObject : public Linkable, public std::enable_shared_from_this<DisplayObject> {
 public:
  DisplayObject();
  ~DisplayObject() override;
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;

 private:
  // First, beside the object's start: what the frame walk reads of every
  // object, then the fields a moving object writes.
  DisplayObject* parent_ = nullptr;
  std::vector<DisplayPtr> children_;
  int orderSlot_ = -1;  // its place in a reorderChildren under way

 protected:
  // Its advanceFrame does nothing for now: the walk passes it over while it
  // has no children (a plain clip that is stopped sets it).
  bool walkSkip_ = false;

 public:
  bool visible = true;
  bool mouseEnabled = true;   // this object can be the target of mouse events
  bool mouseChildren = true;  // its children can
  bool buttonMode = false;    // shows a hand cursor over it
  double x = 0, y = 0;
  double scaleX = 1, scaleY = 1;
  double rotation = 0;  // degrees, clockwise
  double alpha = 1;
  std::string name;
  ColorTransform colorTransform;
  // When set, hit tests use this local rectangle instead of the drawn pixels.
  std::optional<Rect> hitArea;
  // When set, the object and its children are drawn and hit only inside
  // this local rectangle (drawing keeps to its box on the target, rounded
  // to whole pixels).
  std::optional<Rect> clipRect;
  // Whether the stage point, mapped by m (local -> stage), lies inside the
  // clip rectangle (always, when there is none).
  bool insideClip(const Matrix& m, double stageX, double stageY) const;

  // Hierarchy.
  DisplayObject* parent() const { return parent_; }
  DisplayObject* addChild(DisplayPtr child);
  DisplayObject* addChildAt(DisplayPtr child, int index);
  DisplayPtr removeChild(DisplayObject* child);
  DisplayPtr removeChildAt(int index);
  void removeChildren();
  DisplayPtr removeFromParent();
  int numChildren() const { return static_cast<int>(children_.size()); }
  DisplayObject* getChildAt(int index) const;
  int getChildIndex(const DisplayObject* child) const;  // -1 when not a child
  void setChildIndex(DisplayObject* child, int index);
  // Puts the given children first, in the given order, and the others after
  // them in their own order, in one pass (for a large re-sort). Objects that
  // are not children are passed over.
  void reorderChildren(const std::vector<DisplayObject*>& first);
  void swapChildren(DisplayObject* a, DisplayObject* b);
  DisplayObject* getChildByName(const std::string& childName) const;
  bool contains(const DisplayObject* other) const;  // itself or a descendant
  const std::vector<DisplayPtr>& children() const { return children_; }
  template <class T>
  T* child(const std::string& childName) const {
    return dynamic_cast<T*>(getChildByName(childName));
  }
  Stage* stage() const;  // the stage this object is on, or nullptr

  // Geometry.
  Matrix localMatrix() const;   // local -> parent
  Matrix globalMatrix() const;  // local -> stage
  Point localToGlobal(Point p) const;
  Point globalToLocal(Point p) const;
  // Bounds of own content and visible children, in local units.
  Rect localBounds() const;
  Rect boundsIn(const DisplayObject* space) const;  // nullptr: stage space
  double width() const { return boundsIn(parent_).w; }
  double height() const { return boundsIn(parent_).h; }
  double mouseX() const;  // the pointer in local units
  double mouseY() const;
  // True when the stage point hits this object (its drawn pixels, or its
  // bounds when shapeFlag is false). Ignores mouseEnabled.
  bool hitTestPoint(double stageX, double stageY, bool shapeFlag = true) const;

  // Dragging: the object follows the pointer until stopDrag.
  void startDrag(bool lockCenter = false, std::optional<Rect> bounds = std::nullopt);
  void stopDrag();

  // Mouse events. Handlers of a type run in the order added; events bubble
  // from the target up through its parents.
  int addMouseListener(MouseEventType type, MouseHandler handler);
  void removeMouseListener(int id);
  void removeMouseListeners(MouseEventType type);
  void removeAllMouseListeners();
  // Shorthands that add a listener.
  void onClick(MouseHandler h) { addMouseListener(MouseEventType::Click, std::move(h)); }
  void onDown(MouseHandler h) { addMouseListener(MouseEventType::Down, std::move(h)); }
  void onUp(MouseHandler h) { addMouseListener(MouseEventType::Up, std::move(h)); }
  void onOver(MouseHandler h) { addMouseListener(MouseEventType::Over, std::move(h)); }
  void onOut(MouseHandler h) { addMouseListener(MouseEventType::Out, std::move(h)); }
  void onMove(MouseHandler h) { addMouseListener(MouseEventType::Move, std::move(h)); }
  bool hasMouseListener(MouseEventType type) const;
  void dispatchMouse(MouseEvent& e);  // runs this object's handlers of e.type

  // Own content (none for a plain sprite). Subclasses return their bitmap.
  virtual Content content() const { return {}; }
  // Own content's local bounds (defaults to the content bitmap's).
  virtual Rect contentBounds() const;
  // Whether the local point hits drawn content (alpha test on the content).
  virtual bool hitContent(double lx, double ly) const;
  // Whether a picture has ink at (lx, ly), in the object's own units.
  static bool hitInk(const Content& c, double lx, double ly);
  // Called once per frame for every object on the stage (timelines step here).
  virtual void advanceFrame() {}
  // Asks the memory for what advanceFrame will read, a little before it runs.
  virtual void prefetchFrame() const { prefetchOwn(); }

  // The caches of drawn content depend on the render scale; the renderer
  // asks for them at this scale (stage units to pixels).
  static double renderScale();
  static void setRenderScale(double s);

 protected:
  // The object's start and the fields the frame walk reads.
  void prefetchOwn() const {
    __builtin_prefetch(this);
    __builtin_prefetch(&parent_);
    __builtin_prefetch(&visible);
  }
  // Lets subclasses run code when added to or removed from the stage.
  virtual void addedToStage() {}
  virtual void removedFromStage() {}

 private:
  friend class Stage;
  void setParent(DisplayObject* p);
  void notifyStage(bool added);
  // The frame walk visits bare pointers: a child taken off an object whose
  // children it is visiting is kept alive until that object is done. One
  // for all stages, so a stage stepped inside another's walk keeps both.
  struct FrameWalk {
    std::vector<DisplayObject*> path;  // the objects being visited, outermost first
    std::vector<std::pair<DisplayObject*, DisplayPtr>> kept;  // (former parent, child)
  };
  static FrameWalk frameWalk_;
  struct Listener {
    int id;
    MouseEventType type;
    MouseHandler fn;
  };
  std::vector<Listener> listeners_;
  int nextListener_ = 1;
};

// A plain container.
class Sprite : public DisplayObject {};

// An object whose content is drawn once by a function and cached; call
// invalidate() after changing what the function draws.
class Shape : public DisplayObject {
 public:
  using DrawFn = std::function<void(Painter&)>;
  Shape() = default;
  explicit Shape(DrawFn fn) : draw_(std::move(fn)) {}
  void setDraw(DrawFn fn);
  void invalidate();
  Content content() const override;
  // Any scale's picture answers: a new scale's is left to the drawing.
  bool hitContent(double lx, double ly) const override;

 private:
  DrawFn draw_;
  mutable std::shared_ptr<BitmapData> cache_;
  mutable Point origin_;
  mutable double cachedScale_ = 0;
};

// Shows a bitmap (top-left at the object's origin).
class Bitmap : public DisplayObject {
 public:
  Bitmap() = default;
  explicit Bitmap(std::shared_ptr<BitmapData> data, bool smoothing = true)
      : data(std::move(data)), smoothing(smoothing) {}
  std::shared_ptr<BitmapData> data;
  bool smoothing = true;
  Content content() const override;
  Rect contentBounds() const override;
};

DisplayPtr makeSprite(const std::string& name = "");

}  // namespace pq

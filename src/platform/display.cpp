/*
 * Keeps a tree of display objects in order and works out where an object lies, which stage points
 * hit it and which mouse handlers run. Parents own their children through shared pointers and a
 * child points back with a bare one, so adding and removing update both sides. Matrices built by
 * climbing towards the root feed the bounds, the hit tests and the pointer conversion. The stage
 * hooks run while the object is linked to its stage: after insertion, but before removal. Hooks
 * and handlers may change the tree or the listeners, so the loops that call them work from copies.
 */
#include "platform/display.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "platform/bitmap.h"
#include "platform/stage.h"
#include "platform/text.h"

namespace pq {

namespace {

double g_renderScale = 1;

// Maps a stage point into the local space of m (local -> stage); false when
// m squashes everything to a line (scale 0), which hits nothing.
bool toLocal(const Matrix& m, double sx, double sy, Point& out) {
  // inverted() returns the identity for a zero determinant, so without this test a collapsed
  // object would be hit at raw stage coordinates.
  if (m.a * m.d - m.b * m.c == 0) return false;
  out = m.inverted().apply(Point{sx, sy});
  return true;
}

// Whether the stage point hits the object's own content (or its hit area).
bool ownHit(const DisplayObject& o, const Matrix& m, double sx, double sy) {
  Point p;
  if (!toLocal(m, sx, sy, p)) return false;
  if (o.hitArea) return o.hitArea->contains(p.x, p.y);
  return o.hitContent(p.x, p.y);
}

// Tests the clip first, since it hides the children too. Hidden children are skipped, but o's own
// visible flag is not looked at.
bool deepHit(const DisplayObject& o, const Matrix& m, double sx, double sy) {
  if (!o.insideClip(m, sx, sy)) return false;
  if (ownHit(o, m, sx, sy)) return true;
  for (auto& c : o.children())
    if (c->visible && deepHit(*c, m * c->localMatrix(), sx, sy)) return true;
  return false;
}

// Maps each object's box through its full matrix and joins the results, so a rotated object counts
// with its upright enclosing box. Empty boxes drop out in united(), which keeps a container
// without content from pulling its origin in. The clip comes last because it also cuts what the
// children added.
Rect boundsWith(const DisplayObject& o, const Matrix& m) {
  Rect r = m.apply(o.contentBounds());
  for (auto& c : o.children())
    if (c->visible) r = r.united(boundsWith(*c, m * c->localMatrix()));
  if (o.clipRect) r = r.intersected(m.apply(*o.clipRect));
  return r;
}

bool isStage(const DisplayObject* o) { return dynamic_cast<const Stage*>(o) != nullptr; }

}  // namespace

DisplayObject::FrameWalk DisplayObject::frameWalk_;

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() {
  // Children that live on elsewhere lose their parent.
  for (auto& c : children_) c->parent_ = nullptr;
}

void DisplayObject::setParent(DisplayObject* p) { parent_ = p; }

// Needs the parent link to the stage intact in both directions: stage() is used here to find the
// focus, and hooks may call it as well. An object's own hook runs before those of its children.
void DisplayObject::notifyStage(bool added) {
  if (!added) {
    // A focused field leaving the stage loses the focus.
    if (Stage* s = stage(); s && s->focus() && contains(s->focus())) s->setFocus(nullptr);
  }
  if (added)
    addedToStage();
  else
    removedFromStage();
  // The copy keeps the loop valid and the children alive while hooks change the list; a child that
  // has left this parent meanwhile is skipped.
  auto kids = children_;
  for (auto& c : kids)
    if (c->parent_ == this) c->notifyStage(added);
}

DisplayObject* DisplayObject::addChild(DisplayPtr child) {
  return addChildAt(std::move(child), numChildren());
}

DisplayObject* DisplayObject::addChildAt(DisplayPtr child, int index) {
  if (!child) return nullptr;
  // contains() counts the object itself, so this also refuses adding an object to itself. A cycle
  // would make every climb through parent_ endless.
  if (child->contains(this)) throw std::invalid_argument("addChild: an object cannot contain itself or its parent");
  DisplayObject* raw = child.get();
  if (raw->parent_ == this) {
    // Already here: only move it.
    auto it = std::find(children_.begin(), children_.end(), child);
    children_.erase(it);
    // The index applies to the list without the child. With A, B, C, addChild(A) passes 3, which
    // is clamped to 2 after the erase and gives B, C, A. No stage hooks run for such a move.
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, std::move(child));
    return raw;
  }
  if (raw->parent_) raw->parent_->removeChild(raw);
  // Clamped after the removal above, whose hooks may have changed this list.
  index = std::clamp(index, 0, numChildren());
  children_.insert(children_.begin() + index, std::move(child));
  raw->setParent(this);
  if (stage()) raw->notifyStage(true);
  return raw;
}

DisplayPtr DisplayObject::removeChild(DisplayObject* child) {
  if (!child || child->parent_ != this) return nullptr;
  // Hold it while its removal hooks run.
  DisplayPtr keep;
  for (auto& c : children_)
    if (c.get() == child) keep = c;
  if (!keep) return nullptr;
  // Runs before the unlinking so that stage() still finds the stage inside the hooks.
  if (stage()) child->notifyStage(false);
  // The hooks may have moved it already.
  auto it = std::find(children_.begin(), children_.end(), keep);
  if (it != children_.end()) {
    children_.erase(it);
    child->setParent(nullptr);
    auto& path = frameWalk_.path;
    if (std::find(path.begin(), path.end(), this) != path.end()) frameWalk_.kept.emplace_back(this, keep);
  }
  return keep;
}

DisplayPtr DisplayObject::removeChildAt(int index) {
  if (index < 0 || index >= numChildren()) return nullptr;
  return removeChild(children_[index].get());
}

// removeChild edits children_, hence the copy. A child that a hook has already moved elsewhere
// fails its parent check and is left alone.
void DisplayObject::removeChildren() {
  auto kids = children_;
  for (auto& c : kids) removeChild(c.get());
}

DisplayPtr DisplayObject::removeFromParent() {
  if (!parent_) return nullptr;
  return parent_->removeChild(this);
}

DisplayObject* DisplayObject::getChildAt(int index) const {
  if (index < 0 || index >= numChildren()) return nullptr;
  return children_[index].get();
}

int DisplayObject::getChildIndex(const DisplayObject* child) const {
  for (int i = 0; i < numChildren(); ++i)
    if (children_[i].get() == child) return i;
  return -1;
}

// The index counts places after the child is taken out: moving A to 2 in A, B, C, D gives B, C, A,
// D. The stage hooks are not run.
void DisplayObject::setChildIndex(DisplayObject* child, int index) {
  int from = getChildIndex(child);
  if (from < 0) return;
  DisplayPtr keep = children_[from];
  children_.erase(children_.begin() + from);
  index = std::clamp(index, 0, numChildren());
  children_.insert(children_.begin() + index, std::move(keep));
}

void DisplayObject::reorderChildren(const std::vector<DisplayObject*>& first) {
  // Each listed child is given its place (its first listing counts), then
  // the children move to their places or, unlisted, behind them.
  int listed = 0;
  // With children A, B, C, D and the list C, A, C, C gets slot 0 and A slot 1, and the repeated C
  // is ignored. The result is C, A, B, D.
  for (DisplayObject* d : first)
    if (d && d->parent_ == this && d->orderSlot_ < 0) d->orderSlot_ = listed++;
  std::vector<DisplayPtr> order(static_cast<size_t>(listed));
  order.reserve(children_.size());
  for (auto& c : children_) {
    const int slot = c->orderSlot_;
    if (slot < 0) {
      order.push_back(std::move(c));
    } else {
      // Back to -1, or the next reorder would take this child for one already listed.
      c->orderSlot_ = -1;
      order[static_cast<size_t>(slot)] = std::move(c);
    }
  }
  children_.swap(order);
}

void DisplayObject::swapChildren(DisplayObject* a, DisplayObject* b) {
  int i = getChildIndex(a), j = getChildIndex(b);
  if (i < 0 || j < 0) return;
  std::swap(children_[i], children_[j]);
}

DisplayObject* DisplayObject::getChildByName(const std::string& childName) const {
  for (auto& c : children_)
    if (c->name == childName) return c.get();
  return nullptr;
}

bool DisplayObject::contains(const DisplayObject* other) const {
  for (const DisplayObject* o = other; o; o = o->parent_)
    if (o == this) return true;
  return false;
}

// Climbs to the root, which is a Stage only when the object is on one; a detached tree gives
// nullptr. The cost grows with the depth.
Stage* DisplayObject::stage() const {
  const DisplayObject* o = this;
  while (o->parent_) o = o->parent_;
  return dynamic_cast<Stage*>(const_cast<DisplayObject*>(o));
}

// Scales first, then rotates, then moves. With rotation 90, scaleX 2 and position (10, 5), the
// local point (1, 0) lands at (10, 7), give or take rounding.
Matrix DisplayObject::localMatrix() const {
  double r = rotation * std::numbers::pi / 180;
  double cs = std::cos(r), sn = std::sin(r);
  if (rotation == 0) cs = 1, sn = 0;
  return {cs * scaleX, sn * scaleX, -sn * scaleY, cs * scaleY, x, y};
}

Matrix DisplayObject::globalMatrix() const {
  Matrix m;
  // The stage's own coordinates are stage space.
  for (const DisplayObject* o = this; o && !isStage(o); o = o->parent_) m = o->localMatrix() * m;
  return m;
}

Point DisplayObject::localToGlobal(Point p) const { return globalMatrix().apply(p); }

// With a scale of 0 the inverse is the identity, so the stage point comes back unchanged.
Point DisplayObject::globalToLocal(Point p) const { return globalMatrix().inverted().apply(p); }

Rect DisplayObject::localBounds() const { return boundsWith(*this, Matrix{}); }

Rect DisplayObject::boundsIn(const DisplayObject* space) const {
  if (space == this) return localBounds();
  Matrix m = globalMatrix();
  // Reads right to left: local to stage, then stage to the given space. With the parent as space,
  // content 50 wide at scaleX 2 and no rotation measures 100.
  if (space) m = space->globalMatrix().inverted() * m;
  return boundsWith(*this, m);
}

// An object off the list uses the current stage's pointer, converted through whatever ancestors it
// has; without a stage the answer is 0.
double DisplayObject::mouseX() const {
  Stage* s = stage();
  if (!s) s = Stage::current();
  if (!s) return 0;
  return globalToLocal({s->pointerX(), s->pointerY()}).x;
}

double DisplayObject::mouseY() const {
  Stage* s = stage();
  if (!s) s = Stage::current();
  if (!s) return 0;
  return globalToLocal({s->pointerX(), s->pointerY()}).y;
}

bool DisplayObject::insideClip(const Matrix& m, double stageX, double stageY) const {
  if (!clipRect) return true;
  Point p;
  return toLocal(m, stageX, stageY, p) && clipRect->contains(p.x, p.y);
}

bool DisplayObject::hitTestPoint(double stageX, double stageY, bool shapeFlag) const {
  // What an ancestor's clip hides is not there to hit.
  for (const DisplayObject* a = parent_; a; a = a->parent_)
    if (!a->insideClip(a->globalMatrix(), stageX, stageY)) return false;
  // The box test ignores hitArea and also accepts the empty corners around a rotated object.
  if (!shapeFlag) return boundsIn(nullptr).contains(stageX, stageY);
  return deepHit(*this, globalMatrix(), stageX, stageY);
}

void DisplayObject::startDrag(bool lockCenter, std::optional<Rect> bounds) {
  Stage* s = stage();
  if (!s) s = Stage::current();
  if (s) s->beginDrag(this, lockCenter, bounds);
}

void DisplayObject::stopDrag() {
  Stage* s = stage();
  if (!s) s = Stage::current();
  if (s) s->endDrag(this);
}

// Ids count up per object and are not reused, so an old id cannot remove a later listener. The
// same number on another object means a different listener.
int DisplayObject::addMouseListener(MouseEventType type, MouseHandler handler) {
  int id = nextListener_++;
  listeners_.push_back({id, type, std::move(handler)});
  return id;
}

void DisplayObject::removeMouseListener(int id) {
  std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

void DisplayObject::removeMouseListeners(MouseEventType type) {
  std::erase_if(listeners_, [type](const Listener& l) { return l.type == type; });
}

void DisplayObject::removeAllMouseListeners() { listeners_.clear(); }

bool DisplayObject::hasMouseListener(MouseEventType type) const {
  return std::any_of(listeners_.begin(), listeners_.end(), [type](const Listener& l) { return l.type == type; });
}

void DisplayObject::dispatchMouse(MouseEvent& e) {
  // Handlers may remove listeners, add new ones (first called next time) or
  // drop the last reference to this object.
  DisplayPtr keep = weak_from_this().lock();
  // Ids are collected first and looked up again before each call, because a handler may shift or
  // erase entries. e.stopped is not checked here, so the object's remaining handlers still run
  // after stopPropagation().
  std::vector<int> ids;
  for (auto& l : listeners_)
    if (l.type == e.type) ids.push_back(l.id);
  for (int id : ids) {
    auto it = std::find_if(listeners_.begin(), listeners_.end(), [id](const Listener& l) { return l.id == id; });
    if (it == listeners_.end()) continue;
    // Calls a copy, since a handler that removes itself would otherwise destroy the function while
    // it runs.
    MouseHandler fn = it->fn;
    e.currentTarget = this;
    fn(e);
  }
}

Rect DisplayObject::contentBounds() const {
  Content c = content();
  if (!c.bitmap) return {};
  return {c.origin.x, c.origin.y, static_cast<double>(c.bitmap->width()), static_cast<double>(c.bitmap->height())};
}

bool DisplayObject::hitContent(double lx, double ly) const { return hitInk(content(), lx, ly); }

// Any alpha above 0 counts as ink. For a 10 by 10 bitmap with origin (-5, -5), the point (2, 3)
// reads pixel (7, 8), while x = 5 is already outside because the right edge is excluded.
bool DisplayObject::hitInk(const Content& c, double lx, double ly) {
  if (!c.bitmap) return false;
  Rect r{c.origin.x, c.origin.y, static_cast<double>(c.bitmap->width()), static_cast<double>(c.bitmap->height())};
  if (!r.contains(lx, ly)) return false;
  return (c.bitmap->getPixel32(lx - c.origin.x, ly - c.origin.y) >> 24) != 0;
}

double DisplayObject::renderScale() { return g_renderScale; }

// Zero, negative, infinite and NaN scales are ignored and the previous one stays. The value is
// shared by all objects.
void DisplayObject::setRenderScale(double s) {
  if (std::isfinite(s) && s > 0) g_renderScale = s;
}

void Shape::setDraw(DrawFn fn) {
  draw_ = std::move(fn);
  invalidate();
}

void Shape::invalidate() {
  cache_.reset();
  // setRenderScale never accepts 0, so this cannot match a real render scale.
  cachedScale_ = 0;
}

DisplayPtr makeSprite(const std::string& name) {
  // Creating it through make_shared is what lets dispatchMouse lock a reference to the sprite
  // during its handlers.
  auto s = std::make_shared<Sprite>();
  s->name = name;
  return s;
}

}  // namespace pq

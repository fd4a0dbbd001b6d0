#include "platform/stage.h"

#include <algorithm>

#include "platform/text.h"
#include "platform/tween.h"

namespace pq {

namespace {

std::vector<Stage*> g_stages;  // live stages, the newest last

// How far ahead the frame walk fetches a child's own fields, and asks it
// for what its frame will read.
constexpr size_t kFetchAhead = 4;
constexpr size_t kAskAhead = 2;

// Handler lists are only compacted when no list of any stage is being run,
// so indexes stay valid through nested dispatches.
int g_running = 0;

struct RunGuard {
  RunGuard() { ++g_running; }
  ~RunGuard() { --g_running; }
};

template <class H>
void compact(std::vector<H>& v) {
  if (g_running == 0) std::erase_if(v, [](const H& h) { return h.removed; });
}

// Runs the handlers present when called; ones removed meanwhile are skipped,
// ones added meanwhile wait for the next call.
template <class H, class... A>
void runAll(std::vector<H>& v, A&... args) {
  {
    RunGuard g;
    size_t n = v.size();
    for (size_t i = 0; i < n; ++i) {
      if (v[i].removed) continue;
      auto fn = v[i].fn;
      fn(args...);
    }
  }
  compact(v);
}

template <class H, class F>
void addHandler(std::vector<H>& v, const void* owner, F fn) {
  // One handler per owner: a new one replaces the old.
  for (auto& h : v)
    if (h.owner == owner) h.removed = true;
  v.push_back({owner, std::move(fn)});
  compact(v);
}

template <class H>
void removeHandler(std::vector<H>& v, const void* owner) {
  for (auto& h : v)
    if (h.owner == owner) h.removed = true;
  compact(v);
}

bool isEditKey(int key) {
  switch (key) {
    case KEY_BACKSPACE:
    case KEY_DELETE:
    case KEY_LEFT:
    case KEY_RIGHT:
    case KEY_HOME:
    case KEY_END:
      return true;
    default:
      return false;
  }
}

// The deepest mouse-enabled object hit in o's subtree; m maps o to stage.
DisplayObject* findTarget(DisplayObject* o, const Matrix& m, double sx, double sy) {
  if (!o->visible || !o->insideClip(m, sx, sy)) return nullptr;
  auto& kids = o->children();
  if (o->mouseChildren) {
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
      if (DisplayObject* t = findTarget(it->get(), m * (*it)->localMatrix(), sx, sy)) return t;
  } else if (o->mouseEnabled) {
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
      if ((*it)->visible && (*it)->hitTestPoint(sx, sy)) return o;
  }
  if (!o->mouseEnabled) return nullptr;
  if (m.a * m.d - m.b * m.c == 0) return nullptr;
  Point p = m.inverted().apply(Point{sx, sy});
  bool hit = o->hitArea ? o->hitArea->contains(p.x, p.y) : o->hitContent(p.x, p.y);
  return hit ? o : nullptr;
}

}  // namespace

Stage::Stage() {
  name = "stage";
  g_stages.push_back(this);
}

Stage::~Stage() { std::erase(g_stages, this); }

Stage* Stage::current() { return g_stages.empty() ? nullptr : g_stages.back(); }

bool Stage::isLive(const Stage* stage) { return std::find(g_stages.begin(), g_stages.end(), stage) != g_stages.end(); }

void Stage::queueInput(RawInput in) { queue_.push_back(std::move(in)); }

void Stage::step() {
  // 1. input
  auto inputs = std::move(queue_);
  queue_.clear();
  bool moved = false;
  for (auto& in : inputs) {
    handle(in);
    moved = moved || in.type == RawInput::MouseMove || in.type == RawInput::MouseDown ||
            in.type == RawInput::MouseUp || in.type == RawInput::RightDown;
  }
  // Objects that moved, appeared or went away under a still pointer.
  if (moved)
    pointerSeen_ = true;
  else if (pointerSeen_)
    updateOver(hitObject(mouse_.x, mouse_.y));
  // 2. timelines, parents before children
  advanceTree(this);
  // 3. tweens
  tweens().step();
  // 4. frame handlers
  runAll(frameHandlers_);
  ++frames_;
}

void Stage::advanceTree(DisplayObject* o) {
  o->advanceFrame();
  // Scripts may remove or destroy siblings: walk a snapshot and skip the
  // ones taken off meanwhile (kept alive until o is done). The snapshots of
  // the whole walk share one stack, each dropped when its children are done.
  const size_t base = walk_.size();
  frameWalk_.path.push_back(o);
  struct Drop {
    Stage& stage;
    size_t base;
    DisplayObject* o;
    ~Drop() {
      stage.walk_.resize(base);
      frameWalk_.path.pop_back();
      if (!frameWalk_.kept.empty()) releaseKept(o);
    }
  } drop{*this, base, o};
  for (const DisplayPtr& c : o->children()) walk_.push_back(c.get());
  const size_t end = walk_.size();
  for (size_t i = base; i < end; ++i) {
    // The children a few places on are asked from memory while this one
    // runs: a large layer's children lie scattered over the heap.
    if (i + kFetchAhead < end) {
      const DisplayObject* next = walk_[i + kFetchAhead];
      __builtin_prefetch(next);
      __builtin_prefetch(&next->parent_);
    }
    if (i + kAskAhead < end) {
      const DisplayObject* next = walk_[i + kAskAhead];
      next->prefetchFrame();
      if (!next->children_.empty()) __builtin_prefetch(next->children_.data());
    }
    // The next one's children, once its list is in: a guest's body and
    // balloon are allocated apart from it.
    if (i + 1 < end)
      for (const DisplayPtr& k : walk_[i + 1]->children_) {
        __builtin_prefetch(k.get());
        __builtin_prefetch(&k->visible);
        __builtin_prefetch(&k->parent_);
      }
    DisplayObject* c = walk_[i];
    if (c->parent() == o && !(c->walkSkip_ && c->children_.empty())) advanceTree(c);
  }
}

void Stage::releaseKept(DisplayObject* o) {
  // Released after they leave the list: their destructors may take other
  // children off.
  std::vector<DisplayPtr> released;
  std::erase_if(frameWalk_.kept, [&](auto& k) {
    if (k.first != o) return false;
    released.push_back(std::move(k.second));
    return true;
  });
}

void Stage::addFrameHandler(const void* owner, std::function<void()> fn) {
  addHandler(frameHandlers_, owner, std::move(fn));
}

void Stage::removeFrameHandler(const void* owner) { removeHandler(frameHandlers_, owner); }

bool Stage::hasFrameHandler(const void* owner) const {
  return std::any_of(frameHandlers_.begin(), frameHandlers_.end(),
                     [owner](auto& h) { return h.owner == owner && !h.removed; });
}

void Stage::addKeyHandler(const void* owner, std::function<void(const KeyEvent&)> fn) {
  addHandler(keyHandlers_, owner, std::move(fn));
}

void Stage::removeKeyHandler(const void* owner) { removeHandler(keyHandlers_, owner); }

void Stage::addStageMouseHandler(const void* owner, std::function<void(MouseEvent&)> fn) {
  addHandler(mouseHandlers_, owner, std::move(fn));
}

void Stage::removeStageMouseHandler(const void* owner) { removeHandler(mouseHandlers_, owner); }

bool Stage::isKeyDown(int code) const {
  return std::find(keysDown_.begin(), keysDown_.end(), code) != keysDown_.end();
}

void Stage::setFocus(TextField* field) {
  // Only fields owned by a shared_ptr (as every object on a stage is) can
  // hold the focus, so a destroyed field is never typed into.
  focusRef_ = field ? field->weak_from_this() : std::weak_ptr<DisplayObject>();
  focus_ = focusRef_.expired() ? nullptr : field;
}

bool Stage::handCursor() const {
  for (auto& w : overChain_)
    if (auto o = w.lock(); o && o->buttonMode) return true;
  return false;
}

DisplayObject* Stage::hitObject(double sx, double sy) const {
  if (!visible || !mouseChildren) return nullptr;
  auto& kids = children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it)
    if (DisplayObject* t = findTarget(it->get(), (*it)->localMatrix(), sx, sy)) return t;
  return nullptr;
}

void Stage::beginDrag(DisplayObject* obj, bool lockCenter, std::optional<Rect> bounds) {
  if (!obj) return;
  drag_ = {};
  auto ref = obj->weak_from_this();
  if (ref.expired()) return;  // only objects owned by a shared_ptr can be dragged
  drag_.obj = ref;
  if (bounds) {
    Rect b = *bounds;
    if (b.w < 0) b.x += b.w, b.w = -b.w;
    if (b.h < 0) b.y += b.h, b.h = -b.h;
    drag_.bounds = b;
  }
  if (!lockCenter && obj->parent()) {
    Point p = obj->parent()->globalToLocal(mouse_);
    drag_.offset = {p.x - obj->x, p.y - obj->y};
  }
  updateDrag();
}

void Stage::endDrag(DisplayObject* obj) {
  auto d = drag_.obj.lock();
  if (!obj || d.get() == obj) drag_ = {};
}

void Stage::updateDrag() {
  auto d = drag_.obj.lock();
  if (!d || !d->parent()) return;
  Point p = d->parent()->globalToLocal(mouse_);
  double nx = p.x - drag_.offset.x, ny = p.y - drag_.offset.y;
  if (drag_.bounds) {
    const Rect& b = *drag_.bounds;
    nx = std::clamp(nx, b.x, b.x + b.w);
    ny = std::clamp(ny, b.y, b.y + b.h);
  }
  d->x = nx;
  d->y = ny;
}

void Stage::updateOver(DisplayObject* hit) {
  // The hovered chain, target first, without the stage.
  std::vector<DisplayPtr> now;
  for (DisplayObject* o = hit; o && o != this; o = o->parent())
    if (auto p = o->weak_from_this().lock()) now.push_back(std::move(p));
  std::vector<DisplayPtr> before;
  for (auto& w : overChain_)
    if (auto p = w.lock()) before.push_back(std::move(p));
  overChain_.clear();
  for (auto& p : now) overChain_.push_back(p);
  auto in = [](const std::vector<DisplayPtr>& v, const DisplayPtr& p) {
    return std::find(v.begin(), v.end(), p) != v.end();
  };
  // Out on the objects left (deepest first), then Over on the ones entered
  // (outermost first). Neither bubbles.
  for (auto& p : before) {
    if (in(now, p)) continue;
    MouseEvent e{MouseEventType::Out, mouse_.x, mouse_.y, p.get(), p.get()};
    p->dispatchMouse(e);
    runAll(mouseHandlers_, e);
  }
  for (auto it = now.rbegin(); it != now.rend(); ++it) {
    if (in(before, *it)) continue;
    MouseEvent e{MouseEventType::Over, mouse_.x, mouse_.y, it->get(), it->get()};
    (*it)->dispatchMouse(e);
    runAll(mouseHandlers_, e);
  }
}

void Stage::mouseEvent(MouseEventType t, DisplayObject* target, double x, double y) {
  if (!target) target = this;
  // The path is fixed before any handler runs; handlers may take objects
  // off the list, so the path is held.
  std::vector<DisplayObject*> path;
  std::vector<DisplayPtr> keep;
  for (DisplayObject* o = target; o; o = o->parent()) {
    path.push_back(o);
    if (auto p = o->weak_from_this().lock()) keep.push_back(std::move(p));
  }
  MouseEvent e{t, x, y, target, target};
  for (DisplayObject* o : path) {
    if (e.stopped) break;
    o->dispatchMouse(e);
  }
  e.currentTarget = this;
  runAll(mouseHandlers_, e);
}

// The object under the pointer after the hover chain was updated (whose
// handlers may have changed the tree).
DisplayObject* Stage::pointerTarget() {
  DisplayObject* hit = hitObject(mouse_.x, mouse_.y);
  DisplayPtr held = hit ? hit->weak_from_this().lock() : nullptr;
  updateOver(hit);
  if (hit && hit->stage() != this) hit = hitObject(mouse_.x, mouse_.y);
  return hit ? hit : this;
}

void Stage::handle(const RawInput& in) {
  switch (in.type) {
    case RawInput::MouseMove: {
      mouse_ = {in.x, in.y};
      updateDrag();
      DisplayObject* target = pointerTarget();
      mouseEvent(MouseEventType::Move, target, mouse_.x, mouse_.y);
      break;
    }
    case RawInput::MouseDown: {
      mouse_ = {in.x, in.y};
      buttonDown_ = true;
      updateDrag();
      DisplayObject* target = pointerTarget();
      // Pressing anywhere but on an input field takes the focus away.
      auto* field = dynamic_cast<TextField*>(target);
      setFocus(field && field->input ? field : nullptr);
      pressedStage_ = target == this;
      pressed_ = pressedStage_ ? std::weak_ptr<DisplayObject>() : target->weak_from_this();
      mouseEvent(MouseEventType::Down, target, mouse_.x, mouse_.y);
      break;
    }
    case RawInput::MouseUp: {
      mouse_ = {in.x, in.y};
      buttonDown_ = false;
      updateDrag();
      DisplayObject* target = pointerTarget();
      // The click goes to the pressed object when the release is over it or
      // one of its children; it is decided before the Up handlers run.
      DisplayPtr clickOn = pressed_.lock();
      if (clickOn && !clickOn->contains(target)) clickOn.reset();
      bool clickStage = pressedStage_ && target == this;
      pressed_.reset();
      pressedStage_ = false;
      mouseEvent(MouseEventType::Up, target, mouse_.x, mouse_.y);
      if (clickOn && clickOn->stage() == this)
        mouseEvent(MouseEventType::Click, clickOn.get(), mouse_.x, mouse_.y);
      else if (clickStage)
        mouseEvent(MouseEventType::Click, this, mouse_.x, mouse_.y);
      break;
    }
    case RawInput::RightDown: {
      mouse_ = {in.x, in.y};
      DisplayObject* target = pointerTarget();
      mouseEvent(MouseEventType::RightClick, target, mouse_.x, mouse_.y);
      if (onContextMenu) {
        auto fn = onContextMenu;
        fn(mouse_.x, mouse_.y);
      }
      break;
    }
    case RawInput::KeyDown: {
      if (!isKeyDown(in.key)) keysDown_.push_back(in.key);
      // With a field focused its editing keys are its own; Return goes to
      // its onEnter when it has one. Every other key goes to the game.
      if (TextField* f = liveFocus()) {
        if (isEditKey(in.key)) {
          switch (in.key) {
            case KEY_BACKSPACE: f->keyBackspace(); break;
            case KEY_DELETE: f->keyDelete(); break;
            case KEY_LEFT: f->keyLeft(); break;
            case KEY_RIGHT: f->keyRight(); break;
            case KEY_HOME: f->keyHome(); break;
            case KEY_END: f->keyEnd(); break;
            default: break;
          }
          return;
        }
        if (in.key == KEY_RETURN && f->onEnter) {
          auto keep = f->weak_from_this().lock();
          auto fn = f->onEnter;
          fn();
          return;
        }
      }
      KeyEvent e{in.key, true};
      runAll(keyHandlers_, e);
      break;
    }
    case RawInput::KeyUp: {
      std::erase(keysDown_, in.key);
      KeyEvent e{in.key, false};
      runAll(keyHandlers_, e);
      break;
    }
    case RawInput::Text:
      if (TextField* f = liveFocus(); f && f->input) {
        auto keep = f->weak_from_this().lock();
        f->typeText(in.text);
      }
      break;
  }
}

TextField* Stage::liveFocus() {
  if (focus_ && focusRef_.expired()) focus_ = nullptr;
  return focus_;
}

}  // namespace pq

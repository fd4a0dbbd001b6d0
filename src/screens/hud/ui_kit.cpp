/*
 * Implements the shared behaviour of screen clips and the button they use. A screen builds its
 * children once, on first init, then rests hidden; opening it registers one click handler that
 * turns whatever was hit into an instance name and passes it to the subclass. Opening and closing
 * run as tweens on the clip itself, and a running tween is finished before the next starts,
 * because its completion step may still have to hide the screen. The button keeps its state in a
 * few flags and derives the visible face from them after each change.
 */
#include "screens/hud/ui_kit.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "app/application.h"
#include "art/art_util.h"
#include "platform/stage.h"

namespace pq {

namespace {

const ClipKind& plainKind() {
  static const ClipKind k = ClipKind("ScreenClip", 1);
  return k;
}

// Depth-first search that does not test the root itself. The first match wins, so a match nested
// inside an earlier child is found before a later direct child of the same name.
DisplayObject* findNamed(DisplayObject* root, const std::string& n) {
  for (const auto& c : root->children()) {
    if (c->name == n) return c.get();
    if (DisplayObject* d = findNamed(c.get(), n)) return d;
  }
  return nullptr;
}

}  // namespace

// ---- ScreenClip ----------------------------------------------------------------

ScreenClip::ScreenClip() : Clip(plainKind()) {}
ScreenClip::ScreenClip(const ClipKind& kind) : Clip(kind) {}

// Tweens are keyed by this raw pointer, so they must go before the object does.
ScreenClip::~ScreenClip() { tweens().killTweensOf(this); }

void ScreenClip::ensureSetup() {
  if (setup_) return;
  // Set before setup() runs, so a nested call cannot build the children twice. It is not reset by
  // removingAll(), so a later init reuses the existing children.
  setup_ = true;
  setup();
}

void ScreenClip::init(Application& m, bool flag) {
  (void)flag;
  // `main` is stored first so setup() can use it, and resting() comes last because overrides may
  // touch the children setup() builds.
  main = &m;
  ensureSetup();
  resting();
}

void ScreenClip::closed() {
  visible = false;
  stopClicks();
  stopHover();
}

void ScreenClip::removingAll() {
  // Running tweens are dropped without their completion steps, so a pending closed() or caller's
  // callback does not run on a released screen.
  stopTweens();
  // The stop calls also zero the stored ids. Removing the listeners alone would leave the ids set,
  // and listenClicks() would then return early after a new init.
  stopClicks();
  stopHover();
  removeAllMouseListeners();
  visible = false;
  main = nullptr;
}

void ScreenClip::listenClicks() {
  if (clickId_) return;
  clickId_ = addMouseListener(MouseEventType::Click, [this](MouseEvent& e) {
    if (!e.target) return;
    std::string n = nameOf(e.target, this);
    // Holds a reference while the handler runs, since the handler may remove the clicked object
    // from its parent. For an object no shared_ptr owns, lock() gives null instead of throwing.
    DisplayPtr keep = e.target->weak_from_this().lock();
    clicked(n, *e.target);
  });
}

void ScreenClip::stopClicks() {
  if (clickId_) removeMouseListener(clickId_);
  clickId_ = 0;
}

void ScreenClip::listenHover() {
  if (moveId_) return;
  lastHover_.clear();
  moveId_ = addMouseListener(MouseEventType::Move, [this](MouseEvent& e) {
    std::string n = e.target ? nameOf(e.target, this) : "";
    // Move events arrive for every pointer step, so only a change of name is passed on. With the
    // last name starting empty, moving over unnamed ground first reports nothing.
    if (n == lastHover_) return;
    lastHover_ = n;
    hovered(n, e.target);
  });
  outId_ = addMouseListener(MouseEventType::Out, [this](MouseEvent&) {
    if (lastHover_.empty()) return;
    lastHover_.clear();
    hovered("", nullptr);
  });
}

void ScreenClip::stopHover() {
  if (moveId_) removeMouseListener(moveId_);
  if (outId_) removeMouseListener(outId_);
  moveId_ = outId_ = 0;
  // The name is forgotten without a hovered("") call, so a subclass that highlights children must
  // undo that itself.
  lastHover_.clear();
}

std::string ScreenClip::nameOf(const DisplayObject* target, const DisplayObject* within) {
  // The outermost button on the way up wins (its parts are unnamed or
  // private); else the nearest named object.
  std::string named;
  // Returns at the first Button met going up, even when a named part inside it was noted earlier.
  // `within` is not tested, so a hit on the bare clip gives "".
  for (const DisplayObject* o = target; o && o != within; o = o->parent()) {
    if (dynamic_cast<const Button*>(o)) return o->name;
    if (named.empty() && !o->name.empty()) named = o->name;
  }
  return named;
}

// Calls the handler directly, so it works without a registered click listener and on children that
// are hidden or disabled. An unknown name does nothing.
void ScreenClip::clickChild(const std::string& childName) {
  DisplayObject* c = findNamed(this, childName);
  if (!c) return;
  DisplayPtr keep = c->weak_from_this().lock();
  clicked(childName, *c);
}

void ScreenClip::finishTweens() { tweens().killTweensOf(this, true); }
void ScreenClip::stopTweens() { tweens().killTweensOf(this, false); }

int ScreenClip::tweenSelf(double seconds, std::vector<std::pair<std::string, double>> props, TweenOptions opts) {
  finishTweens();
  return tweens().to(this, seconds, std::move(props), std::move(opts));
}

void ScreenClip::popIn(double seconds, ease::Fn e, std::function<void()> then) {
  // Must precede the resets below: finishing a pending popOut leaves the scale at 0 and may run
  // closed(), which would hide the clip again.
  finishTweens();
  scaleX = scaleY = 0;
  alpha = 1;
  visible = true;
  TweenOptions o;
  o.ease = e;
  o.onComplete = std::move(then);
  tweens().to(this, seconds, {{"scale", 1}}, o);
}

// Shrinks from the current scale and does not hide the clip; `then` has to do that.
void ScreenClip::popOut(double seconds, ease::Fn e, std::function<void()> then) {
  TweenOptions o;
  o.ease = e;
  o.onComplete = std::move(then);
  tweenSelf(seconds, {{"scale", 0}}, std::move(o));
}

void ScreenClip::fadeIn(double seconds, ease::Fn e) {
  finishTweens();
  alpha = 0;
  // An earlier popOut may have left the scale at 0, which would keep a faded-in clip invisible.
  scaleX = scaleY = 1;
  visible = true;
  TweenOptions o;
  o.ease = e;
  tweens().to(this, seconds, {{"alpha", 1}}, o);
}

void ScreenClip::openModal(Form f, bool hover) {
  // A close still running is completed here, so its closed() cannot later hide the reopened dialog
  // or remove the click listener registered below.
  finishTweens();
  form_ = f;
  if (main) {
    main->CallAutoPaused();
    main->blackD->setVisible(true);
  }
  fill();
  switch (f) {
    case Form::Pop: popIn(0.5, ease::cubicInOut); break;
    case Form::QuickElastic: popIn(0.25, ease::elasticInOut); break;
    case Form::QuickPop: popIn(0.25, ease::cubicInOut); break;
    case Form::NoticePop: popIn(0.5, ease::elasticInOut); break;
    case Form::Fade: fadeIn(0.5); break;
    case Form::QuickFade: fadeIn(0.25); break;
  }
  listenClicks();
  if (hover) listenHover();
}

void ScreenClip::closeModal() {
  // With Form::Pop, a second close within the 0.5 s pop finishes the first one here. closed()
  // hides the clip, and the check below returns, so the sound and the pause release do not happen
  // twice.
  finishTweens();
  if (!visible) return;  // a closing already brought to its end
  playSound("click3");
  switch (form_) {
    case Form::Pop: popOut(0.5, ease::cubicInOut, [this] { closed(); }); break;
    case Form::QuickPop: popOut(0.25, ease::cubicInOut, [this] { closed(); }); break;
    case Form::NoticePop: popOut(0.5, ease::elasticInOut, [this] { closed(); }); break;
    // QuickElastic, Fade and QuickFade have no closing tween and hide at once.
    default: closed(); break;
  }
  if (!main) return;
  // The dim layer and the pause are released as the pop out starts, not when it ends.
  main->blackD->setVisible(false);
  main->RemoveAutoPaused();
  main->IfSedangGuide(false);
  main->CallFadeInOutMusic(true, false, main->fadeChangeMusic);
}

void ScreenClip::centreDialog(const std::string& instanceName, int atLayer) {
  name = instanceName;
  layer = atLayer;
  x = STAGE_W / 2;
  y = STAGE_H / 2;
  visible = false;
}

DisplayObject* ScreenClip::addBackgroundButton() {
  auto bg = std::make_shared<Sprite>();
  bg->name = "btn_bg";
  // Undoes the dialog's centring: from an origin at (320, 240) the area starts at stage (0, 0). As
  // a child it scales with the clip, so it spans the whole stage only at scale 1.
  bg->x = -STAGE_W / 2;
  bg->y = -STAGE_H / 2;
  bg->hitArea = Rect{0, 0, STAGE_W, STAGE_H};
  bg->buttonMode = true;
  addChild(bg);
  return bg.get();
}

Button* ScreenClip::addButton(const std::string& childName, const std::string& label, double x, double y, double w,
                              double h, art::Tone tone, double fontSize) {
  ButtonStyle st;
  st.tone = tone;
  st.fontSize = fontSize;
  auto b = std::make_shared<Button>(childName, label, w, h, st);
  b->x = x;
  b->y = y;
  addChild(b);
  // The child list owns the button; the returned pointer is valid only while the button stays
  // alive there.
  return b.get();
}

Button* ScreenClip::addCloseButton(double cx, double cy, const std::string& childName) {
  auto b = closeButton(childName);
  b->x = cx;
  b->y = cy;
  addChild(b);
  return b.get();
}

TextField* ScreenClip::addText(const std::string& childName, const TextStyle& style, double x, double y, double w,
                               double h, const std::string& text) {
  auto t = makeText(style, w, h, text);
  t->name = childName;
  t->x = x;
  t->y = y;
  t->mouseEnabled = false;
  addChild(t);
  return t.get();
}

Shape* ScreenClip::addShape(std::function<void(Painter&)> draw, double x, double y, const std::string& childName) {
  auto s = std::make_shared<Shape>(std::move(draw));
  s->name = childName;
  s->x = x;
  s->y = y;
  s->mouseEnabled = false;
  addChild(s);
  return s.get();
}

Shape* ScreenClip::addDialogPanel(double w, double h, const std::string& title, double plateW,
                                  std::function<void(Painter&)> more, bool catchesPointer,
                                  const std::string& childName) {
  Shape* panel = addShape([w, h, plateW, more = std::move(more)](Painter& p) {
    // Shifts the drawing only. The hit area below is in the shape's own coordinates and so starts
    // at -w/2, -h/2; for 400 by 300 both cover (-200, -150) to (200, 150).
    p.translate(-w / 2, -h / 2);
    art::drawPanel(p, w, h);
    art::drawTitlePlate(p, w / 2, -12, plateW, 32);
    if (more) more(p);
  }, 0, 0, childName);
  if (catchesPointer) {
    panel->mouseEnabled = true;
    panel->hitArea = Rect{-w / 2, -h / 2, w, h};
  }
  addText("title_t", art::buttonStyle(18), -w / 2, -h / 2 - 8, w, 26, title);
  return panel;
}

Clip* ScreenClip::addClip(const ClipKind& kind, const std::string& childName, double x, double y) {
  auto c = makeClip(kind, childName);
  c->x = x;
  c->y = y;
  addChild(c);
  return c.get();
}

void ScreenClip::quiet(DisplayObject* o) {
  if (!o) return;
  o->mouseEnabled = false;
  o->mouseChildren = false;
}

void ScreenClip::playSound(const std::string& id) {
  if (main) main->PlaySound(id);
}

// ---- Button ----------------------------------------------------------------

Button::Button(const std::string& instanceName, const std::string& label, double w, double h, ButtonStyle style)
    : label_(label), w_(w), h_(h), style_(std::move(style)) {
  name = instanceName;
  buttonMode = true;
  // Makes the button itself the click target instead of its faces, label or padlock.
  mouseChildren = false;
  if (style_.round)
    hitArea = Rect{-w / 2, -w / 2, w, w};
  else
    hitArea = Rect{0, 0, w, h};
  const art::Face faces[3] = {art::Face::Normal, art::Face::Hover, art::Face::Pressed};
  for (int i = 0; i < 3; ++i) {
    art::Face f = faces[i];
    // The painters read the button's own fields through `this`; the faces are its children and are
    // not meant to outlive it.
    auto s = std::make_shared<Shape>([this, f](Painter& p) {
      if (style_.round)
        art::drawRoundButton(p, w_ / 2, style_.tone, f);
      else
        art::drawButton(p, w_, h_, style_.tone, f);
      if (style_.icon) {
        double dy = f == art::Face::Pressed ? (style_.round ? 1.5 : 2.5) : 0;
        double cx = style_.round ? 0 : (style_.iconX > 0 ? style_.iconX : w_ / 2);
        double cy = style_.round ? 0 : (h_ - 3.5) / 2;
        p.save();
        p.translate(cx, cy + dy);
        style_.icon(p);
        p.restore();
      }
    });
    s->mouseEnabled = false;
    s->visible = i == 0;
    faces_[i] = s;
    addChild(s);
  }
  text_ = makeText(art::buttonStyle(style_.fontSize), w, h, "");
  text_->mouseEnabled = false;
  addChild(text_);
  // Comes after the faces and text field exist, because setLabel() ends in showFace(), which uses
  // both.
  setLabel(label);

  onOver([this](MouseEvent&) {
    over_ = true;
    showFace();
  });
  onOut([this](MouseEvent&) {
    over_ = false;
    // A release outside the button may not reach it, so leaving also ends the press; otherwise
    // returning would show the pressed face.
    down_ = false;
    showFace();
  });
  onDown([this](MouseEvent&) {
    down_ = true;
    showFace();
  });
  onUp([this](MouseEvent&) {
    down_ = false;
    showFace();
  });
}

void Button::setLabel(const std::string& text) {
  label_ = text;
  text_->setText(text);
  text_->visible = !text.empty();
  double th = text.empty() ? 0 : text_->textHeight();
  double left = style_.round ? -w_ / 2 : 0;
  text_->boxWidth = w_;
  text_->x = left;
  double top = style_.round ? -w_ / 2 : 0;
  double faceH = style_.round ? w_ : h_ - 3.5;
  // Centres the text in the face height. For h 30 and text 18 high this gives (26.5 - 18) / 2 -
  // 0.5 = 3.75, and showFace() draws it at 6.25 when pressed.
  labelY_ = top + (faceH - th) / 2 - 0.5;
  text_->invalidate();
  showFace();
}

art::Face Button::face() const {
  if (selected_ || (down_ && over_)) return art::Face::Pressed;
  if (over_) return art::Face::Hover;
  return art::Face::Normal;
}

void Button::showFace() {
  art::Face f = face();
  // Relies on art::Face numbering Normal, Hover, Pressed as 0, 1, 2, the order the constructor
  // fills faces_ in.
  for (int i = 0; i < 3; ++i) faces_[i]->visible = static_cast<int>(f) == i;
  text_->y = labelY_ + (f == art::Face::Pressed ? 2.5 : 0);
}

void Button::setEnabled(bool on, double disabledAlpha) {
  enabled_ = on;
  alpha = on ? 1 : disabledAlpha;
  mouseEnabled = on;
  buttonMode = on;
  // A disabled button takes no mouse and may miss the out or up event, so a stale hover or press
  // is cleared here. A selected button still shows its pressed face.
  if (!on) over_ = down_ = false;
  showFace();
}

// Changes only the look: a locked button still takes clicks, so the click handler has to check
// locked(). The padlock is made on the first lock, then shown or hidden.
void Button::setLocked(bool on) {
  locked_ = on;
  if (on && !lock_) {
    lock_ = makeClip(art::PadlockClip(), "");
    lock_->mouseEnabled = false;
    addChild(lock_);
  }
  if (lock_) {
    lock_->visible = on;
    lock_->x = style_.round ? w_ * 0.28 : w_ - 8;
    lock_->y = style_.round ? w_ * 0.22 : 6;
  }
  ColorTransform grey = ColorTransform::tint(0x8C8C8C, 0.55);
  for (auto& f : faces_) f->colorTransform = on ? grey : ColorTransform{};
  text_->colorTransform = on ? grey : ColorTransform{};
}

void Button::setSelected(bool on) {
  selected_ = on;
  showFace();
}

std::shared_ptr<Shape> Button::ghost() const {
  // Everything is captured by value, so the copy can outlive the button and does not follow later
  // label changes. Padlock, grey tint and pressed state are left out. The layout repeats the
  // constructor's and setLabel()'s arithmetic, so change them together.
  auto g = std::make_shared<Shape>([w = w_, h = h_, st = style_, label = label_](Painter& p) {
    if (st.round)
      art::drawRoundButton(p, w / 2, st.tone, art::Face::Normal);
    else
      art::drawButton(p, w, h, st.tone, art::Face::Normal);
    if (st.icon) {
      p.save();
      p.translate(st.round ? 0 : (st.iconX > 0 ? st.iconX : w / 2), st.round ? 0 : (h - 3.5) / 2);
      st.icon(p);
      p.restore();
    }
    if (!label.empty()) {
      TextStyle ts = art::buttonStyle(st.fontSize);
      TextSize sz = p.measureText(label, ts);
      double left = st.round ? -w / 2 : 0;
      double top = st.round ? -w / 2 : 0;
      double faceH = st.round ? w : h - 3.5;
      p.text(label, left + w / 2, top + (faceH - sz.height) / 2 - 0.5, ts);
    }
  });
  g->mouseEnabled = false;
  g->x = x;
  g->y = y;
  return g;
}

std::shared_ptr<Button> closeButton(const std::string& instanceName) {
  ButtonStyle st;
  st.round = true;
  st.tone = art::Tone::Bad;
  st.icon = [](Painter& p) {
    double a = art::CLOSE_R * 0.42;
    p.setRoundJoins(true);
    // The cross is stroked twice, dark at 5.2 and then white at 3.2, leaving a dark rim 1 unit
    // wide on each side.
    for (int pass = 0; pass < 2; ++pass) {
      p.newPath();
      p.moveTo(-a, -a);
      p.lineTo(a, a);
      p.moveTo(a, -a);
      p.lineTo(-a, a);
      if (pass == 0)
        p.stroke(shade(art::toneColor(art::Tone::Bad), -0.55), 5.2);
      else
        p.stroke(0xFFFFFF, 3.2);
    }
  };
  // A round button takes its width as the diameter, hence twice the radius.
  return std::make_shared<Button>(instanceName, "", art::CLOSE_R * 2, art::CLOSE_R * 2, st);
}

}  // namespace pq

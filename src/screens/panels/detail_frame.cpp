/*
 * Carries out the opening, placing and release steps that the detail panels share, along with the
 * link through which they reach their map object. selecting() stores the object in shown_ before
 * it marks, fills, places and fades in, so a panel's fill can already read the link. closing()
 * takes the marker off the object and lets go, while init() and removingAll() let go without
 * touching it. advanceFrame() checks the link and asks the game to close the panel when a selected
 * object has gone.
 */
#include "screens/panels/detail_frame.h"

#include "app/application.h"
#include "pack/instance/booths/booth.h"
#include "pack/instance/janitor.h"
#include "pack/instance/plant.h"
#include "pack/instance/visitor.h"
#include "pack/map/map_object.h"
#include "platform/value.h"

namespace pq {

// ---- The link ------------------------------------------------------------------

void ObjectLink::set(MapObject* ob) {
  // Clearing first means that an object with neither a display nor a link token leaves the link
  // empty, not pointing at the previous object.
  reset();
  if (!ob) return;
  if (DisplayObject* d = ob->display())
    life_ = d->weak_from_this();
  else if (auto* l = dynamic_cast<Linkable*>(ob))
    life_ = l->linkToken();
  else
    return;
  ob_ = ob;
}

void ObjectLink::reset() {
  ob_ = nullptr;
  life_.reset();
}

MapObject* ObjectLink::get() const {
  // The token is tested before ob_ is dereferenced, because after it expires the raw pointer may
  // dangle.
  if (!ob_ || life_.expired()) return nullptr;
  return releasedFromMap(*ob_) ? nullptr : ob_;
}

// The object must still be alive, since its fields are read. Each class marks its release
// differently: a Booth by a null parent_, a Janitor or Visitor by an empty REC or the garbage
// flag, a Plant by an empty REF. Other classes count as still on the map.
bool releasedFromMap(const MapObject& ob) {
  if (auto* b = dynamic_cast<const Booth*>(&ob)) return b->parent_ == nullptr;
  if (auto* j = dynamic_cast<const Janitor*>(&ob)) return j->REC.isNull() || j->garbage;
  if (auto* v = dynamic_cast<const Visitor*>(&ob)) return v->REC.isNull() || v->garbage;
  if (auto* p = dynamic_cast<const Plant*>(&ob)) return p->REF.isNull();
  return false;
}

// ---- Small helpers -------------------------------------------------------------

std::string numText(double v) { return Value(v).str(); }
std::string dollars(double v) { return "$" + numText(v); }

// Null is accepted, so a lookup by name can be passed straight in. A Button handles the change
// itself; other parts get their alpha and mouse flags set directly.
void setPartEnabled(DisplayObject* part, bool on, double dim) {
  if (!part) return;
  if (auto* b = dynamic_cast<Button*>(part)) {
    b->setEnabled(on, dim);
    return;
  }
  part->alpha = on ? 1 : dim;
  part->mouseEnabled = part->mouseChildren = on;
}

// Level 2 shows star1 and star2 and hides star3; a level above 3 shows all three, and a missing
// star is skipped.
void showStars(DisplayObject& parent, uint32_t level) {
  for (uint32_t i = 1; i <= 3; ++i)
    if (DisplayObject* s = parent.getChildByName("star" + std::to_string(i))) s->visible = i <= level;
}

// ---- The frame -------------------------------------------------------------------

DetailPanel::DetailPanel(const std::string& instanceName, const ClipKind& art, double right, double bottom)
    : PanelClip(art), right_(right), bottom_(bottom) {
  name = instanceName;
  layer = layer::PANELS;
  stop();
  visible = false;
}

void DetailPanel::init(Application& m, bool flag) {
  // A new game screen: whatever the last one showed is forgotten without
  // being touched (its map may be gone).
  select_ = false;
  double_ = false;
  shown_.reset();
  // Zero stands for "not placed yet", so the first positioning() of the new game uses the default
  // corner again.
  posingx = posingy = 0;
  ScreenClip::init(m, flag);
}

void DetailPanel::selecting(MapObject* ob, bool docked) {
  if (!main || !ob || !shows(*ob)) return;
  // Tweens are finished before the link is set, so one that ends in closing() cannot drop the
  // object being opened.
  finishTweens();
  shown_.set(ob);
  // The link can be empty even after set(), for instance for an object already released from the
  // map; the opening then stops before anything is marked.
  if (!shown_.get()) return;
  ob->selecting(true);
  select_ = true;
  fillPanel(*ob);
  place(docked);
  alpha = 0;
  fadeIn(0.25);
  listenClicks();
}

void DetailPanel::positioning() {
  // With right_ at 625, a panel 240 wide first gets x = 385. Once posingx and posingy are
  // non-zero, x and y are kept and only the clamp below runs.
  if (posingx == 0) posingx = x = right_ - width();
  if (posingy == 0) posingy = y = bottom_ - height();
  if (main) main->cekDB_objectPos(*this);
}

void DetailPanel::removeSelectObject() {
  select_ = false;
  if (MapObject* ob = shown_.get()) {
    ob->selecting(false);
    ob->removeColorSelected();
  }
  shown_.reset();
}

void DetailPanel::closing() {
  double_ = false;
  removeSelectObject();
  closed();
}

void DetailPanel::removingAll() {
  ScreenClip::removingAll();
  shown_.reset();
  select_ = false;
  double_ = false;
}

void DetailPanel::advanceFrame() {
  PanelClip::advanceFrame();
  // The object left the map while the panel was open.
  if (select_ && main && !shown_.get()) closeByGame();
}

void DetailPanel::closeBuildingPanel() {
  playSound("click3");
  // Copied before the close, so the tutorial test after it does not depend on the member.
  Application* m = main;
  closeByGame();
  if (m && !m->endTutorial) m->IfSedangGuideS(false);
}

// The lookup gives null for a child of another type as well as for a missing one.
TextField* DetailPanel::textNamed(const std::string& n) const {
  return dynamic_cast<TextField*>(const_cast<DetailPanel*>(this)->getChildByName(n));
}
Clip* DetailPanel::clipNamed(const std::string& n) const {
  return dynamic_cast<Clip*>(const_cast<DetailPanel*>(this)->getChildByName(n));
}
Button* DetailPanel::buttonNamed(const std::string& n) const {
  return dynamic_cast<Button*>(const_cast<DetailPanel*>(this)->getChildByName(n));
}

TextField* DetailPanel::text(const std::string& n, const TextStyle& st, double tx, double ty, double w, double h) {
  TextStyle s = st;
  if (s.wrapWidth == 0) s.wrapWidth = w;
  return addText(n, s, tx, ty, w, h);
}

Clip* DetailPanel::picture(const ClipKind& kind, const std::string& n, double px, double py, double scale) {
  Clip* c = addClip(kind, n, px, py);
  c->gotoAndStop(1);
  c->scaleX = c->scaleY = scale;
  quiet(c);
  return c;
}

// With x0 = 40 and step = 18 the stars stand at 40, 58 and 76, under the names that showStars()
// looks up.
void DetailPanel::addStars(double x0, double sy, double step, double r) {
  for (int i = 0; i < 3; ++i)
    addShape([r](Painter& p) { art::drawStar(p, 0, 0, r); }, x0 + i * step, sy, "star" + std::to_string(i + 1));
}

void DetailPanel::addTitleAndClose(double w, double size) {
  text("title_t", art::centered(art::buttonStyle(size)), 22, 12, w - 60, 20);
  addCloseButton(w - 18, 18);
}

void DetailPanel::showFrame(Clip* c, const std::string& label) {
  // A label the clip does not have leaves it on its current frame.
  if (c && c->kind().frameOfLabel(label) > 0) c->gotoAndStop(label);
}

}  // namespace pq

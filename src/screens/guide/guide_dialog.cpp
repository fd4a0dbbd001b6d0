/*
 * Builds the tutorial's overlay and switches it from step to step. GuideDialog::showing arranges
 * icons, arrow, sounds and tools for one step, then passes the step's text to the box; a click
 * reports the current step to main->guide. The parts are children reached through raw pointers, so
 * running tweens on them are killed before removal. The janitor's-room guide is a separate
 * one-shot: init grows it, a click shrinks it, and the end of that tween removes it.
 */
#include "screens/guide/guide_dialog.h"

#include <memory>

#include "app/application.h"
#include "art/guide_art.h"
#include "art/ui_art.h"
#include "platform/text.h"
#include "platform/tween.h"
#include "screens/hud/ui_kit.h"

namespace pq {

using namespace art;

namespace {

TweenOptions eased(ease::Fn e, std::function<void()> then = {}) {
  TweenOptions o;
  o.ease = e;
  o.onComplete = std::move(then);
  return o;
}

// Starts hidden and ignores the mouse, so an icon, puff or arrow lying over a tool doesn't swallow
// its click.
ClipPtr quietClip(const ClipKind& kind, const std::string& name) {
  auto c = makeClip(kind, name);
  c->mouseEnabled = c->mouseChildren = false;
  c->visible = false;
  return c;
}

}  // namespace

// ---- The text box ---------------------------------------------------------------

GuideBox::GuideBox() {
  name = "Guide";
  addChild(std::make_shared<Shape>(drawGuideBox));
  auto m = makeClip(MascotClip(), "marco");
  m->x = GUIDE_BOX_LEFT + 42;
  m->y = GUIDE_BOX_TOP + GUIDE_BOX_H - 20;
  marco = static_cast<Clip*>(addChild(m));
  TextStyle st = bodyStyle(14);
  st.wrapWidth = GUIDE_BOX_W - 112;
  auto t = std::make_shared<TextField>(st, GUIDE_BOX_W - 112, GUIDE_BOX_H - 30);
  t->name = "isi_t";
  t->x = GUIDE_BOX_LEFT + 92;
  t->y = GUIDE_BOX_TOP + 16;
  t->mouseEnabled = false;
  isi_t = static_cast<TextField*>(addChild(t));
  auto next = std::make_shared<Shape>(drawGuideNext);
  next->name = "btn_next";
  next->x = GUIDE_BOX_LEFT + GUIDE_BOX_W - 20;
  next->y = GUIDE_BOX_TOP + GUIDE_BOX_H - 18;
  btn_next = addChild(next);
  auto ex = makeClip(GuideExampleClip(), "contoh");
  ex->mouseEnabled = false;
  contoh = static_cast<Clip*>(addChild(ex));
  exampleAbove();
  init();
}

void GuideBox::exampleAbove() {
  contoh->x = GUIDE_BOX_LEFT + 20;
  contoh->y = GUIDE_BOX_TOP - 88;
}

void GuideBox::init() {
  centerP = {310, 180};
  marco->gotoAndStop("stand");
  hiding();
  hideExample();
}

// A box that is not shown grows from nothing where it stands, and `center` is ignored; a shown one
// either travels to centerP or stays put while its text pops. The choice hangs on `ada`, not on
// `visible`, so a box hidden by temporaryHide still counts as shown.
void GuideBox::showing(const std::string& text, bool center) {
  isi_t->setText(text);
  if (!ada) {
    ada = true;
    visible = true;
    scaleX = scaleY = 0;
    tweens().to(this, 0.5, {{"scale", 1}}, eased(ease::elasticInOut));
  } else if (center) {
    tweens().to(this, 0.5, {{"x", centerP.x}, {"y", centerP.y}, {"scale", 1}}, eased(ease::elasticIn));
  } else {
    isi_t->scaleX = isi_t->scaleY = 0;
    tweens().to(isi_t, 0.5, {{"scale", 1}}, eased(ease::elasticInOut));
  }
}

void GuideBox::moveToRight(bool stay) {
  if (stay) return;
  hideExample();
  tweens().to(this, 0.5, {{"x", 510}, {"y", centerP.y}}, eased(ease::elasticIn));
}

// Jumps instead of gliding, so the tweens go first: a move still running from moveToRight would
// overwrite x and y.
void GuideBox::moveBelowTheRoom() {
  tweens().killTweensOf(this);
  x = 510;
  y = 322;
  contoh->x = GUIDE_BOX_LEFT - 125;
  contoh->y = GUIDE_BOX_TOP + 20;
}

void GuideBox::defaultCenter() {
  exampleAbove();
  tweens().to(this, 0.5, {{"x", centerP.x}, {"y", centerP.y}}, eased(ease::elasticIn));
}

// Undoes what closeBox leaves behind, a box at (580, 60) with scale 0, so the next showing grows
// from the resting point. Tweens still running would go on changing these values, so they are
// killed first.
void GuideBox::hiding() {
  tweens().killTweensOf(this);
  ada = false;
  visible = false;
  x = centerP.x;
  y = centerP.y;
  scaleX = scaleY = 1;
  exampleAbove();
}

void GuideBox::marcoAnime(const std::string& label, bool stopThere) {
  if (stopThere)
    marco->gotoAndStop(label);
  else
    marco->gotoAndPlay(label);
}

void GuideBox::showExample(const std::string& label) {
  contoh->visible = true;
  contoh->gotoAndStop(label);
  contoh->alpha = 0;
  tweens().to(contoh, 1, {{"alpha", 1}});
}

void GuideBox::hideExample() {
  tweens().killTweensOf(contoh);
  contoh->visible = false;
}

// ---- The dialog ---------------------------------------------------------------------

GuideDialog::GuideDialog() {
  name = "GuideD";
  auto dim = std::make_shared<Shape>([](Painter& p) { drawDim(p, 0.45); });
  dim->name = "blackD";
  blackD = addChild(dim);
  for (int i = 0; i < 5; ++i) {
    std::string n = i == 0 ? "" : std::to_string(i + 1);
    icon_clip[i] = static_cast<Clip*>(addChild(quietClip(GuideIconClip(), "icon_clip" + n)));
    asap[i] = static_cast<Clip*>(addChild(quietClip(GuidePuffClip(), "asap" + n)));
    // A puff plays once and hides itself at frame 16; puff() makes it visible again and restarts
    // it at frame 2.
    asap[i]->addFrameScript(16, [](Clip& c) {
      c.stop();
      c.visible = false;
    });
  }
  panah = static_cast<Clip*>(addChild(quietClip(GuideArrowClip(), "panah")));
  auto m = quietClip(GuideMissionPointerClip(), "mission");
  m->x = 440;
  m->y = 410;
  mission = static_cast<Clip*>(addChild(m));
  auto box = std::make_shared<GuideBox>();
  Guide = box.get();
  addChild(box);
  ButtonStyle st;
  st.tone = Tone::Wood;
  st.fontSize = 13;
  auto skip = std::make_shared<Button>("btn_skip", "SKIP", 84, 30, st);
  skip->x = 548;
  skip->y = 54;
  btn_skip = addChild(skip);
  // One handler serves the whole dialog. Walking up from the target finds a hit on the skip button
  // or on something inside it; other clicks pass an empty name, which clickFunction takes as a
  // wish to go on.
  onClick([this](MouseEvent& e) {
    if (!listening_) return;
    std::string n;
    for (DisplayObject* o = e.target; o && o != this; o = o->parent())
      if (o == btn_skip) n = "btn_skip";
    clickFunction(n);
  });
}

// The tween made by closeBox calls back into this dialog, so it must not outlive it.
GuideDialog::~GuideDialog() { tweens().killTweensOf(Guide); }

void GuideDialog::init(Application& m) {
  main = &m;
  mission->visible = false;
  btn_skip->visible = true;
  hiding();
  cannotClick(false);
  tmpHide = false;
  skipped = false;
  // Must follow hiding(), which turns listening off.
  listening_ = true;
}

void GuideDialog::hiding() {
  visible = false;
  for (int i = 0; i < 5; ++i) icon_clip[i]->visible = asap[i]->visible = false;
  panah->visible = false;
  blackD->visible = false;
  Guide->init();
  listening_ = false;
}

// Stops clicks from moving the tutorial on, while the skip button still works: clickFunction tests
// for it before canClick.
void GuideDialog::cannotClick(bool blocked) {
  canClick = !blocked;
  Guide->btn_next->visible = !blocked;
  Guide->buttonMode = !blocked;
}

// Hides the box alone; arrow, icons and the dialog itself stay. The box keeps `ada`, so its own
// showing() won't set `visible` again: a later step has to call temporaryHide(false) for its text
// to be seen. tmpHide also keeps hideSementara2 from bringing the box back.
void GuideDialog::temporaryHide(bool on) {
  Guide->visible = !on;
  tmpHide = on;
}

void GuideDialog::icon(int i, double x, double y, const std::string& label) {
  icon_clip[i]->x = x;
  icon_clip[i]->y = y;
  icon_clip[i]->visible = true;
  icon_clip[i]->gotoAndPlay(label);
}

void GuideDialog::puff(int i, double x, double y) {
  asap[i]->x = x;
  asap[i]->y = y;
  asap[i]->visible = true;
  asap[i]->gotoAndPlay(2);
}

// Each tool has two places for the arrow: "room" puts it at (49, 175) playing "left", and with
// intoDialog at (80, 125) playing "top". An unlisted tool leaves the arrow as it was.
void GuideDialog::panahNav(const std::string& tool, bool intoDialog) {
  struct Spot {
    const char* tool;
    Point at, into;
    const char* atDir;
    const char* intoDir;
  };
  static const Spot spots[] = {{"room", {49, 175}, {80, 125}, "left", "top"},
                               {"tile", {49, 262}, {140, 220}, "left", "left"},
                               {"scenery", {53, 240}, {140, 250}, "left", "left"}};
  for (const Spot& s : spots) {
    if (tool != s.tool) continue;
    Point p = intoDialog ? s.into : s.at;
    panah->x = p.x;
    panah->y = p.y;
    panah->visible = true;
    panah->gotoAndPlay(intoDialog ? s.intoDir : s.atDir);
  }
}

// Shared by guide_bye and the skip, so it hides the icons whatever step was on. The puffs use the
// slots and heights that navi_all gives its icons, which is why 3 is left out.
void GuideDialog::openingAll() {
  for (auto* c : icon_clip) c->visible = false;
  puff(0, 21, 205);
  puff(1, 21, 290);
  puff(2, 21, 320);
  puff(4, 21, 355);
  if (main) main->navigator2->openIntroduction_all();
}

// Steps that only arrange the screen, such as navi_room or to_top, have no entry and give "",
// which showing() takes as no new text for the box.
std::string GuideDialog::stepText(const std::string& step, const std::string& playerName) {
  if (step == "introduction")
    return "Hi, " + playerName + "! Welcome to the resort business. Build your island into the finest resort around.";
  static const std::pair<const char*, const char*> texts[] = {
      {"introduction2", "Let's begin the tutorial. I will guide you through the next steps."},
      {"intro_area", "Your resort is built on the sand inside the hedges."},
      {"intro_room", "Rooms earn your income: guests pay to stay in them."},
      {"open_room", "Let's build your first room! Open the room tool."},
      {"intro_tiles", "Tiles are walkable or unwalkable. Guests walk only on the walkable ones."},
      {"intro_tiles2", "Only grass tiles can carry plants."},
      {"open_tiles", "Lay two walkable tiles on the marked cells to connect your new room."},
      {"intro_scenery", "Well done! Now place a plant: scenery makes the resort popular."},
      {"intro_extra", "Resort upgrades make new buildings available."},
      {"intro_tips", "The tips button gives you advice whenever you need it."},
      {"intro_drag", "Move the view by dragging the map, or with the A, S, W and D keys."},
      {"navi_all", "Great work! Explore the other menus and build more."},
      {"guide_bye", "You're ready! Finish the missions and grow your resort."},
  };
  for (auto& [s, t] : texts)
    if (step == s) return t;
  return "";
}

// The branches build on each other, so their order matters: open_room hides the icon that
// intro_room placed at (21, 175) and plays a puff there, and intro_tiles takes away the mission
// pointer. A new step must clear what it inherits. Before init and after removingAll, main is null
// and the call does nothing.
void GuideDialog::showing(const std::string& step) {
  if (!main) return;
  Application& a = *main;
  visible = true;
  Navigator2Api& nav = *a.navigator2;
  auto blub = [&a] { a.PlaySound("blub"); };
  bool known = true;
  if (step == "introduction") {
    nav.tempLocked("dragMouse");
    a.PlaySound("pause");
  } else if (step == "introduction2") {
    Guide->marcoAnime("walk_center");
  } else if (step == "intro_area") {
    Guide->showExample("area");
  } else if (step == "intro_room") {
    Guide->moveToRight();
    icon(0, 21, 175, "room");
    mission->visible = true;
    mission->play();
  } else if (step == "open_room") {
    Guide->marcoAnime("bush_left");
    icon_clip[0]->visible = false;
    puff(0, 21, 175);
    blub();
    nav.openIntroduction("room");
    panahNav("room");
    // From here a click on the box no longer moves on, so the next step has to come from another
    // caller of showing(). intro_tiles lifts the block, open_tiles sets it again and intro_extra
    // lifts it for good.
    cannotClick(true);
  } else if (step == "navi_room") {
    Guide->marcoAnime("walk_center");
    panahNav("room", true);
    temporaryHide(true);
  } else if (step == "intro_tiles") {
    // The room is built: the mission bar has been shown, and the box comes
    // back where it leaves the room and its tiles' cells in sight.
    mission->visible = false;
    Guide->moveBelowTheRoom();
    temporaryHide(false);
    nav.tempLocked("room");
    Guide->showExample("walk_unwalk");
    Guide->marcoAnime("walk_tile");
    icon(0, 21, 262, "tile");
    cannotClick(false);
  } else if (step == "intro_tiles2") {
    Guide->marcoAnime("walk_left");
    Guide->showExample("intro_grass");
  } else if (step == "open_tiles") {
    cannotClick(true);
    Guide->showExample("tile_blok");
    Guide->marcoAnime("walk_center");
    icon_clip[0]->visible = false;
    puff(0, 21, 262);
    blub();
    nav.openIntroduction("tile");
    panahNav("tile");
  } else if (step == "navi_tiles") {
    temporaryHide(true);
    panahNav("tile", true);
    Guide->marcoAnime("walk_left");
  } else if (step == "intro_scenery") {
    temporaryHide(false);
    nav.tempLocked("tile");
    Guide->hideExample();
    Guide->marcoAnime("walk_center");
    puff(0, 21, 235);
    blub();
    nav.openIntroduction("scenery");
    panahNav("scenery");
  } else if (step == "open_scenery") {
    panahNav("scenery");
  } else if (step == "navi_scenery") {
    temporaryHide(true);
    panahNav("scenery", true);
  } else if (step == "intro_extra") {
    temporaryHide(false);
    nav.tempLocked("scenery");
    icon(0, 21, 385, "extra");
    cannotClick(false);
    Guide->marcoAnime("walk_left");
  } else if (step == "intro_tips") {
    puff(3, 21, 385);
    blub();
    nav.openIntroduction("extra");
    nav.tempLocked("extra");
    icon(0, 21, 80, "tips");
    Guide->marcoAnime("walk_center");
  } else if (step == "intro_drag") {
    nav.openIntroduction("tips");
    nav.tempLocked("tips");
    puff(0, 21, 80);
    blub();
    Guide->marcoAnime("walk_left");
    icon(0, 21, 135, "drag");
  } else if (step == "navi_all") {
    puff(0, 21, 135);
    Guide->marcoAnime("walk_center");
    icon(0, 21, 205, "facility");
    icon(1, 21, 290, "janitor");
    icon(2, 21, 320, "destroy");
    icon(4, 21, 355, "expand");
    Guide->defaultCenter();
  } else if (step == "guide_bye") {
    // The farewell speaks of the missions: their bar is pointed at again.
    mission->visible = true;
    mission->play();
    btn_skip->visible = false;
    showBlack();
    blub();
    Guide->marcoAnime("bye");
    openingAll();
  } else if (step == "to_top") {
    mission->visible = false;
    a.PlaySound("zip");
    // The box takes a second to close, so by the time hidingGuide reports spesifikasi it already
    // reads "to_top", set after this chain.
    hiding2();
    hideBlack();
    nav.openTempLocked();
  } else {
    known = false;
  }
  spesifikasi = step;
  std::string text = known ? stepText(step, a.playerName) : "";
  if (!text.empty()) Guide->showing(text, step == "navi_all");
}

void GuideDialog::clickFunction(const std::string& targetName) {
  if (!main || skipped) return;
  if (targetName == "btn_skip") {
    // The first skip ends the tutorial; the dialog hears nothing more.
    skipped = true;
    listening_ = false;
    main->PlaySound("click2");
    hiding3();
    hideBlack();
    openingAll();
  } else if (canClick) {
    main->PlaySound("click2");
    main->guide->ShowedGuide(spesifikasi);
  }
}

void GuideDialog::showBlack() { blackD->visible = true; }
void GuideDialog::hideBlack() { blackD->visible = false; }

// Shrinks the box toward (580, 60), and only then does the dialog hide and report. The weak
// pointer covers a dialog destroyed in that second; without the test the callback would use a dead
// `this`. `skip` chooses between reporting the last step and ending the whole tutorial.
void GuideDialog::closeBox(bool skip) {
  tweens().killTweensOf(Guide, true);
  std::weak_ptr<DisplayObject> life = weak_from_this();
  tweens().to(Guide, 1, {{"x", 580}, {"y", 60}, {"scale", 0}}, eased(ease::elasticInOut, [this, life, skip] {
                if (life.expired()) return;
                if (skip)
                  hidingGuide3();
                else
                  hidingGuide();
              }));
}

void GuideDialog::hiding2() { closeBox(false); }
void GuideDialog::hiding3() { closeBox(true); }

void GuideDialog::hidingGuide() {
  // Holds the dialog until the method returns, in case the call below releases the last other
  // reference.
  auto keep = shared_from_this();
  visible = false;
  if (main) main->guide->ShowedGuide(spesifikasi);
}

void GuideDialog::hidingGuide3() {
  auto keep = shared_from_this();
  visible = false;
  if (main) main->guide->forcingEndTutorial();
}

void GuideDialog::hideSementara(bool shown) {
  visible = shown;
  hideSementara2(shown);
}

// Bringing the dialog back does not override a temporaryHide: the box stays away until a step
// shows it.
void GuideDialog::hideSementara2(bool shown) {
  if (!tmpHide) Guide->visible = shown;
}

// The text and the example have tweens of their own, so killing the box's is not enough. With main
// null, later calls to showing or clickFunction do nothing.
void GuideDialog::removingAll() {
  tweens().killTweensOf(Guide);
  tweens().killTweensOf(Guide->isi_t);
  tweens().killTweensOf(Guide->contoh);
  listening_ = false;
  main = nullptr;
  removeFromParent();
}

// ---- The janitor's-room guide ---------------------------------------------------------

GuideInGame::GuideInGame() {
  name = "GuideIn";
  auto bg = std::make_shared<Shape>([](Painter& p) { drawDim(p, 0.35); });
  bg->name = "btn_bg";
  btn_bg = addChild(bg);
  auto box = std::make_shared<Shape>(drawGuideInGameBox);
  box->name = "Guide";
  box->x = 320;
  box->y = 230;
  Guide = addChild(box);
  auto hint = std::make_shared<Shape>(drawClickAnyHint);
  hint->name = "clickAny";
  hint->x = 320;
  hint->y = 360;
  hint->mouseEnabled = false;
  clickAny = addChild(hint);
  onClick([this](MouseEvent&) {
    if (listening_) clicked();
  });
}

void GuideInGame::init(Application& m) {
  main = &m;
  // Goes in at the cursor's index, which keeps the cursor above the guide; with no cursor, or one
  // that is not a child, the guide goes on top.
  int at = m.mouseCursor ? m.getChildIndex(m.mouseCursor.get()) : -1;
  m.addChildAt(shared_from_this(), at < 0 ? m.numChildren() : at);
  m.PlaySound("pause");
  m.CancelOrDoneTempObject();
  listening_ = true;
  tweens().killTweensOf(Guide, true);
  clickAny->visible = false;
  Guide->scaleX = Guide->scaleY = 0;
  // The hint waits until the box has grown. An earlier click is still heard, and clicked() then
  // kills this tween.
  tweens().to(Guide, 1, {{"scale", 1}}, eased(ease::elasticInOut, [this] { clickAny->visible = true; }));
}

void GuideInGame::clicked() {
  clickAny->visible = false;
  if (main) main->PlaySound("click2");
  // Off at once, so a second click during the half-second shrink can't start it over.
  listening_ = false;
  tweens().killTweensOf(Guide);
  tweens().to(Guide, 0.5, {{"scale", 0}}, eased(ease::elasticInOut, [this] { removingAll(); }));
}

void GuideInGame::removingAll() {
  auto keep = shared_from_this();
  tweens().killTweensOf(Guide);
  listening_ = false;
  removeFromParent();
  // main is cleared before the call, so if removeGuideInGame leads back here the second pass stops
  // at the null test; `keep` holds the object until the end.
  Application* m = main;
  main = nullptr;
  if (m) m->guide->removeGuideInGame();
}

}  // namespace pq

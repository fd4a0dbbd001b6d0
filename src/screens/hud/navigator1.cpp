/*
 * Runs the top bar: the resort's name and research figures, five tabs that each open a list, the
 * hide toggle and the sponsor button. `_select` is the tab whose list is open, or null, and the
 * tab's frame, the shelf `bg`, the list and the pause have to change together with it. A click
 * goes from `clicked` through `clickTab` to `onSelected`, which opens or closes the list that
 * `listOf` finds. `init` brings everything to the closed state with the bar above the screen, and
 * `opening` then slides it in.
 */
#include "screens/hud/navigator1.h"

#include <algorithm>

#include "app/application.h"
#include "art/hud_art.h"
#include "art/ui_art.h"
#include "pack/map/map_object.h"
#include "platform/text.h"
#include "screens/hud/title_screens.h"

namespace pq {

using namespace art::hud;

namespace {

const ClipKind& tabKind() {
  // Built once and shared by the five tabs: frame 1 is the tab at rest, frame 2 the selected one.
  static const ClipKind k = ClipKind("NavigatorTab", 2)
                                .script(1, [](Clip& c) { c.stop(); })
                                .art([](Painter& p, int frame) { art::drawTab(p, TAB_W, TAB_H, frame == 2); });
  return k;
}

const ClipKind& toggleKind() {
  static const ClipKind k =
      ClipKind("HideToggle", 2).label(1, "none").label(2, "selected").script(1, [](Clip& c) { c.stop(); });
  return k;
}

constexpr int CAPTION_FRAMES = 9;
constexpr double CAPTION_W = 124, CAPTION_H = 22;

const ClipKind& captionKind() {
  static const ClipKind k = ClipKind("SponsorCaption", CAPTION_FRAMES)
                                .label(2, "anime")
                                .script(1, [](Clip& c) { c.stop(); })
                                .script(CAPTION_FRAMES, [](Clip& c) { c.stop(); });
  return k;
}

// The tab's push button: an invisible hit area that brightens on hover.
class TabHit : public Sprite {
 public:
  TabHit() {
    name = "btn";
    buttonMode = true;
    // With its children out of the pointer's reach the hit area itself is the click's target, so
    // the target's parent is the tab, which is what `clicked` looks for.
    mouseChildren = false;
    hitArea = Rect{0, 0, TAB_W, TAB_H};
    auto glow = std::make_shared<Shape>([](Painter& p) {
      p.roundRect(1, 1, TAB_W - 2, TAB_H - 4, 7);
      p.fill(0xFFFFFF, 0.16);
    });
    glow->mouseEnabled = false;
    glow->visible = false;
    glow_ = glow.get();
    addChild(glow);
    onOver([this](MouseEvent&) { glow_->visible = true; });
    onOut([this](MouseEvent&) { glow_->visible = false; });
  }

 private:
  DisplayObject* glow_;
};

struct TabInfo {
  const char* name;
  const char* count;
  const char* icon;
};

// The order gives the places from left to right. The tab names must agree with those in `listOf`,
// or a tab finds no list and its clicks do nothing.
const TabInfo kTabs[] = {{"btn_employee", "employee_t", "employee"},
                         {"btn_visitor", "visitor_t", "visitor"},
                         {"btn_room", "room_t", "room"},
                         {"btn_scenery", "scenery_t", "scenery"},
                         {"btn_facility", "facility_t", "facility"}};

// Searches depth first and returns the first match, because the counts sit inside the tabs and not
// directly on the bar. The root itself is not compared.
DisplayObject* findNamed(const DisplayObject* root, const std::string& n) {
  for (const auto& c : root->children()) {
    if (c->name == n) return c.get();
    if (DisplayObject* d = findNamed(c.get(), n)) return d;
  }
  return nullptr;
}

// Shrinks a text to its box's width when it would run over.
void fitText(TextField* t) {
  double w = t->textWidth();
  // A text 110 wide in a box of 88 is scaled to 0.8. One that fits gets 1, which also undoes an
  // earlier shrink.
  double s = w > t->boxWidth && w > 0 ? t->boxWidth / w : 1;
  t->scaleX = t->scaleY = s;
}

TextStyle countStyle() {
  TextStyle s = art::numberStyle(12, 0xFFFFFF);
  s.outlineWidth = 2.2;
  s.outlineColor = 0x5A3A1A;
  return s;
}

std::string number(double v) { return Value(v).str(); }

}  // namespace

// ---- Small clips --------------------------------------------------------------

RpBar::RpBar() {
  name = "rp_bar";
  mouseEnabled = false;
  setDraw([this](Painter& p) { art::drawRpFill(p, w_, 9); });
}

void RpBar::setBarWidth(double w) {
  // A negative width counts as empty, and an unchanged one returns before a redraw is asked for.
  w = std::max(0.0, w);
  if (w == w_) return;
  w_ = w;
  invalidate();
}

// The clip has no drawing of its own: two buttons lie on the same spot and exactly one of them is
// visible at a time.
HideToggle::HideToggle() : Clip(toggleKind()) {
  name = "btn_alpha";
  ButtonStyle normal;
  normal.tone = art::Tone::Wood;
  normal.icon = [](Painter& p) { art::drawHideIcon(p, false, 19); };
  auto a = std::make_shared<Button>("btn_normal", "", 36, 35, normal);
  ButtonStyle release;
  release.tone = art::Tone::Accent;
  release.icon = [](Painter& p) { art::drawHideIcon(p, true, 19); };
  auto b = std::make_shared<Button>("btn_release", "", 36, 35, release);
  btn_normal = a.get();
  btn_release = b.get();
  addChild(a);
  addChild(b);
  b->visible = false;
}

void HideToggle::init() {
  buttonMode = true;
  gotoAndStop("none");
  onSelected = false;
  hideButton(true, false);
}

// Changes only the toggle's own flag and look; `clickHideObject` of the bar passes the click on to
// the game.
void HideToggle::onClick() {
  onSelected = !onSelected;
  if (onSelected) {
    gotoAndStop("selected");
    hideButton(false, true);
  } else {
    gotoAndStop("none");
    hideButton(true, false);
  }
}

void HideToggle::hideButton(bool normal, bool release) {
  btn_normal->visible = normal;
  btn_release->visible = release;
}

SponsorCaption::SponsorCaption() : Clip(captionKind()) {
  name = "sponsor_teks";
  mouseEnabled = false;
  mouseChildren = false;
  const double notch = 78;
  auto plate = std::make_shared<Shape>(
      [notch](Painter& p) { art::drawCaptionPlate(p, CAPTION_W, CAPTION_H, notch); });
  // The plate has to be the first child, because the entrance below tells it from the text by that
  // place.
  addChild(plate);
  auto text = makeText(art::centered(art::bodyStyle(11)), CAPTION_W, 16, "Play more free games!");
  text->y = 3;
  addChild(text);
  // The entrance: a short drop with a fade, frames 2 to 9.
  for (int f = 1; f <= CAPTION_FRAMES; ++f)
    addFrameScript(f, [f](Clip& c) {
      double t = f <= 1 ? 0 : (f - 1.0) / (CAPTION_FRAMES - 1.0);
      // Eases out: frame 5 gives t 0.5 and e 0.75, so the caption is three quarters opaque and
      // 1.25 above its place. Frame 9 gives 1 and 0.
      double e = 1 - (1 - t) * (1 - t);
      c.alpha = f <= 1 ? 0 : e;
      // The 3 repeats the text's resting y set above; if one changes, the other must follow.
      for (const auto& ch : c.children()) ch->y = (ch == c.children().front() ? 0 : 3) - 5 * (1 - e);
    });
  visible = false;
}

void SponsorCaption::anime() {
  visible = true;
  gotoAndPlay("anime");
}

void SponsorCaption::hiding() { visible = false; }

// ---- The bar ----------------------------------------------------------------

Navigator1::Navigator1() {
  name = "navigator1";
  // Over the lists' dim layer, so its tabs switch lists while one is open.
  layer = layer::DIM_LISTS + 5;
  ensureSetup();
}

const std::vector<std::string>& Navigator1::tabNames() {
  static const std::vector<std::string> names = {"btn_employee", "btn_visitor", "btn_room", "btn_scenery",
                                                 "btn_facility"};
  return names;
}

void Navigator1::setup() {
  // The wood takes the pointer, so clicks on the bar never reach the map.
  Shape* wood = addShape([](Painter& p) { art::drawTopBar(p); }, 0, 0, "bar_bg");
  wood->mouseEnabled = true;

  TextStyle nameStyle = art::titleStyle(15, art::PANEL);
  nameStyle.outlineWidth = 2.4;
  nameStyle.outlineColor = 0x4A2E12;
  title_t = addText("title_t", nameStyle, NAME_X + 7, NAME_Y + 1, NAME_W - 14, 19);

  addShape([](Painter& p) { art::drawStar(p, 0, 0, 10.5, art::GOLD); }, NAME_X + 14, NAME_Y + 27);
  TextStyle starStyle = art::centered(art::numberStyle(9, 0x5A3A08));
  star_t = addText("star_t", starStyle, NAME_X + 4, NAME_Y + 21.5, 20, 12, "0");

  const double trackX = NAME_X + 30, trackY = NAME_Y + 23;
  addShape([](Painter& p) { art::drawRpTrack(p, 70, 9); }, trackX, trackY);
  auto bar = std::make_shared<RpBar>();
  bar->x = trackX;
  bar->y = trackY;
  rp_bar = bar.get();
  addChild(bar);
  TextStyle rpStyle = art::centered(art::numberStyle(8, 0xFFFFFF));
  rpStyle.outlineWidth = 1.5;
  rpStyle.outlineColor = 0x2E4A1A;
  rp_t = addText("rp_t", rpStyle, trackX, trackY - 0.5, 70, 10, "RP (0%)");
  TextStyle pointsStyle = art::numberStyle(10, art::PANEL);
  pointsStyle.outlineWidth = 1.8;
  pointsStyle.outlineColor = 0x4A2E12;
  researchPoint_t = addText("researchPoint_t", pointsStyle, trackX + 76, trackY - 2.5, 88, 14, "0/50");

  // The backdrop of the tabs while a list is open.
  Shape* shelf = addShape([](Painter& p) { art::drawTabShelf(p, TAB_STEP * 4 + TAB_W + 10, TAB_H + 6); },
                          TAB_X - 5, TAB_Y - 3, "bg");
  bg = shelf;

  for (int i = 0; i < 5; ++i) {
    const TabInfo& info = kTabs[i];
    Clip* t = addClip(tabKind(), info.name, TAB_X + i * TAB_STEP, TAB_Y);
    std::string icon = info.icon;
    auto pic = std::make_shared<Shape>([icon](Painter& p) { art::drawTabIcon(p, icon, 21); });
    pic->x = 15;
    pic->y = TAB_H / 2 - 1;
    pic->mouseEnabled = false;
    t->addChild(pic);
    auto count = makeText(countStyle(), 31, 16, "0");
    count->name = info.count;
    count->x = 26;
    count->y = TAB_H / 2 - 9;
    count->mouseEnabled = false;
    t->addChild(count);
    // Added after the icon and the count, which do not take the pointer, so the whole tab answers
    // as one button.
    t->addChild(std::make_shared<TabHit>());
    // Only these two tabs get a badge. For the others `notifOf` gives null and `setNotif` does
    // nothing.
    if (icon == "room" || icon == "facility") {
      ButtonStyle st;
      st.round = true;
      st.tone = art::Tone::Good;
      st.icon = [](Painter& p) {
        p.polygon({{0, -4.5}, {4.2, 0.2}, {1.6, 0.2}, {1.6, 4.5}, {-1.6, 4.5}, {-1.6, 0.2}, {-4.2, 0.2}});
        p.fill(0xFFFFFF);
      };
      auto badge = std::make_shared<Button>("notif", "", 15, 15, st);
      badge->x = TAB_W - 7;
      badge->y = 8;
      badge->visible = false;
      // The badge is a direct child of the tab like the hit area, so a click on it counts as a
      // click on the tab.
      t->addChild(badge);
    }
    tabs_.push_back(t);
  }

  auto toggle = std::make_shared<HideToggle>();
  toggle->x = ALPHA_X;
  toggle->y = ALPHA_Y;
  btn_alpha = toggle.get();
  addChild(toggle);

  btn_sponsor = addButton("btn_sponsor", "MORE GAMES", SPONSOR_X, SPONSOR_Y, 80, 31, art::Tone::Sea, 11.5);

  auto caption = std::make_shared<SponsorCaption>();
  // Half the button's width is 40 and the plate's notch lies at 78, so the notch points at the
  // middle of the button.
  caption->x = SPONSOR_X + 40 - 78;
  caption->y = TOP_H + 2;
  sponsor_teks = caption.get();
  addChild(caption);
  // The caption belongs to its button: it goes when the pointer leaves it,
  // for the map, another bar or anything else.
  btn_sponsor->onOut([caption = caption.get()](MouseEvent&) { caption->hiding(); });
}

Clip* Navigator1::tab(const std::string& tabName) const {
  for (Clip* t : tabs_)
    if (t->name == tabName) return t;
  return nullptr;
}

TextField* Navigator1::countText(const std::string& field) const {
  return dynamic_cast<TextField*>(findNamed(this, field));
}

Button* Navigator1::notifOf(const std::string& tabShort) const {
  Clip* t = tab("btn_" + tabShort);
  return t ? t->child<Button>("notif") : nullptr;
}

// Gives null without `main`, for an unknown tab and while the list's field is empty or holds
// something other than a `ScreenClip`. The plain pointer stays valid through the application's
// field, not through the local copy.
ScreenClip* Navigator1::listOf(const Clip* tabClip) const {
  if (!main || !tabClip) return nullptr;
  const std::string& n = tabClip->name;
  std::shared_ptr<PanelApi> list = n == "btn_employee" ? main->d_employee
                                   : n == "btn_visitor" ? main->d_visitor
                                   : n == "btn_room"    ? main->d_room
                                   : n == "btn_scenery" ? main->d_scenery
                                   : n == "btn_facility" ? main->d_facility
                                                         : nullptr;
  return dynamic_cast<ScreenClip*>(list.get());
}

void Navigator1::init(Application& m, bool) {
  // Set before `callDefault`, because `listOf` finds no list without it and the lists would miss
  // their own `init`.
  main = &m;
  ensureSetup();
  visible = true;
  for (Clip* t : tabs_) t->child<TabHit>("btn")->buttonMode = true;
  title_t->setText(m.playerName);
  fitText(title_t);
  // Parks the bar above the screen, from where `opening` slides it to y 0.
  y = -75;
  callDefault();
  listenClicks();
  listenHover();
}

// Resets the look and the selection without closing a list through `onSelected`; each list that
// exists is initialised again instead.
void Navigator1::callDefault() {
  bg->visible = false;
  _select = nullptr;
  for (Clip* t : tabs_) onDefault(t);
  btn_alpha->init();
  sponsor_teks->hiding();
  setNotif("room", false);
  setNotif("facility", false);
}

void Navigator1::opening() {
  finishTweens();
  tweenSelf(0.5, {{"y", 0}});
}

void Navigator1::removingAll() {
  ScreenClip::removingAll();
  // Forgets the tab, so a later click is not taken for a second click on an open list.
  _select = nullptr;
}

void Navigator1::onDefault(Clip* tabClip) {
  tabClip->gotoAndStop(1);
  // `listOf` gives a list only while `main` is set, so `*main` can be used here.
  if (ScreenClip* list = listOf(tabClip)) list->init(*main);
}

void Navigator1::buttonOnSelect(Clip* tabClip, bool on) {
  if (tabClip) tabClip->gotoAndStop(on ? 2 : 1);
}

// Changes the tab and its list but neither `_select` nor the shelf nor the pause, which are left
// to the callers. Without `main` only the tab's frame changes.
void Navigator1::onSelected(Clip* tabClip, bool on) {
  buttonOnSelect(tabClip, on);
  ScreenClip* list = listOf(tabClip);
  if (!main) return;
  if (on) {
    main->IfSedangGuide();
    if (list) list->opened();
  } else {
    main->IfSedangGuide(false);
    main->blackD2->setVisible(false);
    if (list) list->closing();
  }
}

// With `onlyButton` the tab goes back to rest but its list gets no `closing` call; otherwise the
// list is closed too. Both ways end with no tab selected, the shelf hidden and the pause lifted,
// even if nothing was selected before.
void Navigator1::_selectOnDefault(bool onlyButton) {
  if (onlyButton) {
    if (_select) _select->gotoAndStop(1);
  } else if (_select) {
    onSelected(_select, false);
  }
  bg->visible = false;
  _select = nullptr;
  if (main) main->RemoveAutoPaused();
}

void Navigator1::clickHideObject() {
  btn_alpha->onClick();
  if (main) main->ClickHideObject();
}

// Stops at the first booth that can be upgraded and is not a `minibooth`. A missing kind gives
// false, and entries that are no records or hold no `MapBooth` are passed over.
bool Navigator1::IfAdaUpgrade(const std::string& kind) const {
  if (!main) return false;
  const Value& objects = main->game["objects"];
  if (!objects.has(kind)) return false;
  for (const Value& rec : objects.at(kind)) {
    if (!rec.isRecord()) continue;
    auto* booth = rec["ob"].as<MapBooth>();
    if (booth && booth->canUpgrade && !booth->minibooth) return true;
  }
  return false;
}

// One badge stands for the whole group: "Room" covers cottages and lodges, so a single upgradable
// one of either kind lights it. An unknown group returns before a badge is touched.
void Navigator1::checkMoreUpgrade(const std::string& group) {
  bool found = false;
  if (group == "Facility")
    found = IfAdaUpgrade("Facility");
  else if (group == "Room")
    found = IfAdaUpgrade("Cottage") || IfAdaUpgrade("Lodge");
  else
    return;
  std::string lower = group == "Room" ? "room" : "facility";
  setNotif(lower, found);
}

void Navigator1::setNotif(const std::string& tabShort, bool on) {
  if (Button* b = notifOf(tabShort)) b->visible = on;
}

// Width and percentage arrive separately and are not compared, so the caller has to keep them in
// agreement.
void Navigator1::updateRP(double width, double percent) {
  rp_bar->setBarWidth(width);
  rp_t->setText("RP (" + number(percent) + "%)");
}

void Navigator1::setText(const std::string& field, const std::string& text) {
  TextField* t = dynamic_cast<TextField*>(findNamed(this, field));
  // An unknown field name is ignored.
  if (!t) return;
  t->setText(text);
  // Fitted again after each change, since the new text may be wider or narrower than the last.
  fitText(t);
}

void Navigator1::hideSponsorCaption() { sponsor_teks->hiding(); }

void Navigator1::clickOn(DisplayObject& target) { clicked(nameOf(&target, this), target); }

void Navigator1::clicked(const std::string& childName, DisplayObject& target) {
  if (!main) return;
  // Runs for each click handled here, even one that then matches no button.
  main->CancelOrDoneTempObject();
  // The buttons of the toggle and the tabs lie one level down, so they are known by their parent's
  // name: `btn_normal` and `btn_release` both lead to `btn_alpha`.
  const DisplayObject* parent = target.parent();
  const std::string parentName = parent ? parent->name : "";
  if (parentName == "btn_alpha") {
    clickHideObject();
    return;
  }
  if (Clip* t = tab(parentName)) {
    clickTab(t);
    return;
  }
  if (childName == "btn_sponsor") {
    main->PlaySound("click1");
    main->gotoSponsorWebsite();
  }
}

void Navigator1::clickTab(Clip* t) {
  // A list that is not on the game screen yet: the tab does nothing.
  if (!listOf(t)) return;
  // A second click on the open tab closes its list, with the pause and the shelf.
  if (t == _select) {
    _selectOnDefault();
    main->PlaySound("click3");
    return;
  }
  // When switching from rooms to visitors the room list closes first, then `_select` moves and the
  // visitor list opens. The pause is not lifted in between, because `_selectOnDefault` is left out
  // on this path.
  if (_select) onSelected(_select, false);
  _select = t;
  onSelected(t);
  if (!main) return;
  main->PlaySound("click1");
  main->CloseAll_DB_objects();
  main->navigator2->_selectOnDefault();
  main->CallAutoPaused();
  bg->visible = true;
  main->TampilkanNewTips("clickNavigator1", true);
}

void Navigator1::hovered(const std::string& childName, DisplayObject*) {
  if (!main) return;
  // A pointer over something without a name changes nothing, so a caption already shown stays.
  if (childName.empty()) return;
  main->show_mouse();
  // Only the sponsor button brings up the caption; moving onto another named child hides it.
  if (childName == "btn_sponsor")
    sponsor_teks->anime();
  else
    sponsor_teks->hiding();
}

}  // namespace pq

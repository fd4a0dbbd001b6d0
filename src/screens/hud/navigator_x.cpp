/*
 * Lays out a small developer panel from two tables and hands its clicks to the game object by
 * button name, together with the text of the row and column fields. setup() builds everything and
 * then moves it into `body_`, which the corner tab shows and hides; field() therefore searches
 * `body_` and not the panel. init() shows the panel and subscribes it to the game's REMOVING_ALL
 * event, whose handler removes the subscriptions and empties the two input fields.
 */
#include "screens/hud/navigator_x.h"

#include "app/application.h"
#include "art/hud_art.h"
#include "art/ui_art.h"
#include "pack/eventku.h"

namespace pq {

using namespace art;

namespace {

constexpr double PANEL_W = 142, PANEL_H = 282;
constexpr double ROW_H = 16;

struct ReadOut {
  const char* name;
  const char* label;
};

// The names are the keys that setText() takes. The well behind the rows is sized for four of them,
// so a fifth entry needs a taller well and a lower start for the buttons.
const ReadOut kReadOuts[] = {
    {"size_t", "save"}, {"mouse_t", "cell"}, {"visitorpop_t", "guests"}, {"mapsprite_t", "map"}};

struct DevButton {
  const char* name;
  const char* label;
  Tone tone;
};

// clicked() passes these names on unchanged, so renaming one here also changes what
// clickNavigatorX() receives.
const DevButton kButtons[] = {{"btn_aspal", "ASPHALT", Tone::Wood},   {"btn_trotoar", "SIDEWALK", Tone::Wood},
                              {"btn_save", "SAVE NOW", Tone::Good},   {"btn_clear", "CLEAR SAVE", Tone::Bad},
                              {"btn_checkout", "CHECK OUT", Tone::Sea}};

}  // namespace

NavigatorX::NavigatorX() {
  name = "navigatorX";
  layer = layer::HUD;
  x = X;
  y = Y;
  visible = false;
}

void NavigatorX::setup() {
  Shape* bg = addShape([](Painter& p) {
    drawPanel(p, PANEL_W, PANEL_H, 10, 6);
    drawWell(p, 10, 22, PANEL_W - 20, 4 * ROW_H + 6, 5);
  }, 0, 0, "bg");
  bg->mouseEnabled = true;
  addText("title_t", centered(titleStyle(12, 0x5A3F22)), 0, 6, PANEL_W, 16, "DEVELOPER");
  double y0 = 25;
  for (const ReadOut& r : kReadOuts) {
    addText(std::string(r.name) + "_label", numberStyle(9, 0x8A6A48), 14, y0, 40, ROW_H, r.label);
    addText(r.name, numberStyle(9, 0x3A2A18), 52, y0, PANEL_W - 64, ROW_H, "");
    y0 += ROW_H;
  }
  // Five buttons at steps of 28 take `by` from 100 to 240, where the trash row begins. Its label
  // ends at 240 + 26 + 12 = 278, just inside the panel height of 282.
  double by = 100;
  for (const DevButton& b : kButtons) {
    addButton(b.name, b.label, 12, by, PANEL_W - 24, 24, b.tone, 12);
    by += 28;
  }
  // The trash drop: row, column, and its button.
  addShape([](Painter& p) {
    drawWell(p, 12, 0, 34, 22, 5);
    drawWell(p, 52, 0, 34, 22, 5);
  }, 0, by + 1);
  addText("pos_label", numberStyle(9, 0x8A6A48), 14, by + 26, 80, 12, "row  col");
  for (int i = 0; i < 2; ++i) {
    auto t = makeText(centered(numberStyle(12, 0x3A2A18)), 30, 18, "");
    t->name = i == 0 ? "pos1_t" : "pos2_t";
    t->input = true;
    t->multiline = false;
    // Digits only and at most two of them, so the text is 0 to 99 or empty; an empty field is
    // passed on as it is.
    t->restrict = "0-9";
    t->maxChars = 2;
    t->x = 14 + i * 40;
    t->y = by + 3;
    addChild(t);
  }
  addButton("sampahBtn", "TRASH", 92, by, PANEL_W - 104, 24, Tone::Accent, 12);
  // All of it folds away behind a small tab at the corner, so that the map
  // under it stays free while the panel is not wanted.
  auto body = std::make_shared<Sprite>();
  body->name = "body";
  // Taking child 0 each time and appending it keeps the stacking order. The loop must run before
  // `body` and the tab are added, or they would be swept into it too.
  while (numChildren() > 0) {
    DisplayPtr c = removeChild(getChildAt(0));
    body->addChild(c);
  }
  body->visible = false;
  body_ = body.get();
  addChild(body);
  ButtonStyle st;
  st.round = true;
  st.tone = Tone::Wood;
  st.icon = [](Painter& p) { drawCogIcon(p, 13); };
  auto tab = std::make_shared<Button>("btn_devTab", "", 24, 24, st);
  tab->x = PANEL_W - 12;
  tab->y = 12;
  addChild(tab);
}

// Gives null before setup() has made `body_`, for an unknown name, and for a child that is not a
// text field.
TextField* NavigatorX::field(const std::string& n) const {
  return dynamic_cast<TextField*>(body_ ? body_->getChildByName(n) : nullptr);
}

void NavigatorX::init(Application& m, bool flag) {
  ScreenClip::init(m, flag);
  visible = true;
  listenClicks();
  listenHover();
  // Dropping an earlier subscription first keeps a repeated init() from running removingAll()
  // twice for one event.
  m.events.off(Eventku::REMOVING_ALL, this);
  m.events.on(Eventku::REMOVING_ALL, this, [this] { removingAll(); });
}

void NavigatorX::removingAll() {
  if (main) main->events.offAll(this);
  for (const char* f : {"pos1_t", "pos2_t"})
    if (TextField* t = field(f)) t->setText("");
  ScreenClip::removingAll();
}

void NavigatorX::setText(const std::string& f, const std::string& text) {
  ensureSetup();
  if (TextField* t = field(f)) t->setText(text);
}

void NavigatorX::clicked(const std::string& n, DisplayObject&) {
  // The tab is handled ahead of the guard, so the panel folds and unfolds even before play starts.
  if (n == "btn_devTab") {
    body_->visible = !body_->visible;
    return;
  }
  // The buttons work once play has started.
  if (!main || !main->opening_ending || !main->MapSprite) return;
  main->clickNavigatorX(n, field("pos1_t")->text(), field("pos2_t")->text());
}

void NavigatorX::hovered(const std::string& n, DisplayObject*) {
  if (main && !n.empty()) main->overNavigatorX();
}

void installNavigatorX(Application& app) {
  // The cast tests for this very type, so a different object held in `navigatorX` is replaced,
  // while a second call leaves the existing panel alone.
  if (dynamic_cast<NavigatorX*>(app.navigatorX.get())) return;  // once
  auto panel = std::make_shared<NavigatorX>();
  app.navigatorX = panel;
  addScreen(app, panel);
}

}  // namespace pq

/*
 * Builds and animates the title: the moving backdrop, the menu and the dialogs for naming and
 * loading a resort. `TitleScene` computes positions from frame counters instead of adding up small
 * steps. `TitleMenu` is driven by its timeline: frame scripts show or hide the real buttons, and
 * between those frames `animateGhosts` moves copies of them. The dialogs only fill, show and hide
 * themselves; the game flow handles their clicks and finds the buttons by name, so the names must
 * match on both sides.
 */
#include "screens/hud/title_screens.h"

#include <algorithm>
#include <cmath>

#include "app/application.h"
#include "art/art_util.h"
#include "art/title_art.h"
#include "platform/stage.h"

namespace pq {

using namespace art;

namespace {

// Turns a frame count into progress. A step that has not begun gives a negative quotient and so 0,
// which the callers treat as not yet shown; a finished one stays at 1.
double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

}  // namespace

// ---- TitleScene --------------------------------------------------------------

TitleScene::TitleScene() {
  name = "titleScene";
  layer = layer::TITLE;
  mouseEnabled = mouseChildren = false;
  auto bg = std::make_shared<Shape>(drawTitleScene);
  bg->name = "scene";
  addChild(bg);

  // Glints on the sea.
  const Point glints[] = {{140, 198}, {196, 226}, {300, 214}, {350, 240}, {420, 206},
                          {250, 262}, {380, 276}, {60, 236},  {470, 248}, {330, 298}};
  int i = 0;
  for (Point g : glints) {
    auto c = makeClip(GlintClip(), "");
    c->x = g.x;
    c->y = g.y;
    // Spreads the starting frames so the glints do not flash together: the first four start at
    // frames 1, 18, 35 and 12.
    c->gotoAndPlay(1 + (i * 17) % 40);
    addChild(c);
    ++i;
  }
  // The surf.
  surf_ = std::make_shared<Shape>([](Painter& p) { drawSurf(p, 0); });
  addChild(surf_);
  // The flag on the lodge.
  auto flag = makeClip(FlagClip(), "flag");
  flag->x = 554;
  flag->y = 214;
  addChild(flag);

  // Clouds and gulls.
  const double cloudSpec[][4] = {{150, 36, 110, 0.18}, {470, 84, 86, 0.12}, {300, 150, 64, 0.22}};
  for (auto& c : cloudSpec) {
    double w = c[2];
    auto s = std::make_shared<Shape>([w](Painter& p) { drawCloud(p, w); });
    s->x = c[0];
    s->y = c[1];
    // Index 1 is right above the backdrop, so the clouds pass behind the glints, surf and flag
    // added before them. The columns of the table are x, y, width and speed per frame. `clouds_`
    // keeps plain pointers, which are valid as long as the clouds remain children.
    addChildAt(s, 1);
    clouds_.push_back({s.get(), c[0], c[1], c[3], 0});
  }
  const double gullSpec[][3] = {{80, 128, 0.55}, {420, 150, 0.42}};
  int gi = 0;
  for (auto& g : gullSpec) {
    auto c = makeClip(GullClip(), "");
    c->x = g[0];
    c->y = g[1];
    c->gotoAndPlay(1 + gi * 3);
    addChild(c);
    gulls_.push_back({c.get(), g[0], g[1], g[2], gi * 2.0});
    ++gi;
  }

  // Palm crowns.
  int n = 0;
  const PalmSpot* palms = titlePalms(n);
  for (int k = 0; k < n; ++k) {
    PalmSpot ps = palms[k];
    auto holder = std::make_shared<Sprite>();
    holder->x = ps.x;
    holder->y = ps.y;
    auto crown = std::make_shared<Shape>([ps](Painter& p) { drawPalmCrown(p, ps.size, ps.flip); });
    holder->addChild(crown);
    addChild(holder);
    crowns_.push_back(holder.get());
    // The resting lean in degrees, to one side or the other by `flip`; `advanceFrame` swings the
    // crown around it.
    crownBase_.push_back(ps.flip ? 1.5 : -1.5);
  }

  // The lettering, one letter each so they can bob.
  const double size = 76;
  const std::vector<std::string> word = {"P", "a", "l", "m", " ", "Q", "u", "a", "y"};
  double total = 0;
  for (auto& l : word) total += titleLetterAdvance(l, size);
  // The widths are summed first so the word can be centred on x 320. The space moves `x` on but
  // gets no sprite, which leaves eight letters.
  double x = 320 - total / 2;
  for (auto& l : word) {
    double adv = titleLetterAdvance(l, size);
    if (l != " ") {
      TextSize sz = measureText(l, titleStyle(size));
      auto holder = std::make_shared<Sprite>();
      // The holder sits at the letter's centre and the drawing is shifted back by half its size,
      // so scaling makes the letter grow from its middle.
      holder->x = x + sz.width / 2;
      holder->y = 14 + sz.height / 2;
      auto s = std::make_shared<Shape>([l, size](Painter& p) { drawTitleLetter(p, l, size); });
      s->x = -sz.width / 2;
      s->y = -sz.height / 2;
      holder->addChild(s);
      addChild(holder);
      letters_.push_back(holder.get());
      letterY_.push_back(holder->y);
    }
    x += adv;
  }
  auto ribbon = std::make_shared<Shape>([](Painter& p) { drawTitleRibbon(p, "BUILD YOUR ISLAND RESORT", 250); });
  ribbon->x = 320;
  ribbon->y = 126;
  ribbon->name = "ribbon";
  addChild(ribbon);
  // The ribbon joins the list last, as the ninth entry. It therefore pops in after the letters,
  // and `advanceFrame` knows it by that last place.
  letters_.push_back(ribbon.get());
  letterY_.push_back(ribbon->y);
}

// Only the lettering starts over. Clouds, gulls, palms and surf run on `tick_` and carry on
// without a jump.
void TitleScene::replayTitle() { titleTick_ = 0; }

void TitleScene::advanceFrame() {
  ScreenClip::advanceFrame();
  ++tick_;
  ++titleTick_;
  double t = tick_ / double(FR);
  for (auto& c : clouds_) {
    double x = c.baseX + tick_ * c.speed;
    double span = 640 + 200;
    // Wraps x into the range -100 to 740, so a cloud leaves on the right and comes back from
    // beyond the left edge. The one that starts at 470 with speed 0.12 gets there after 270 / 0.12
    // = 2250 frames.
    c.obj->x = std::fmod(x + 100, span) - 100;
  }
  for (auto& g : gulls_) {
    double x = g.baseX + tick_ * g.speed;
    g.obj->x = std::fmod(x + 40, 720) - 40;
    g.obj->y = g.baseY + std::sin(t * 0.9 + g.phase) * 6;
  }
  for (size_t i = 0; i < crowns_.size(); ++i)
    crowns_[i]->rotation = crownBase_[i] + std::sin(t * 1.1 + i * 1.7) * 2.6;
  surf_->y = std::sin(t * 1.4) * 2.4;
  surf_->alpha = 0.75 + 0.25 * std::sin(t * 1.4 + 1);
  // The letters pop in one after another, then bob gently.
  for (size_t i = 0; i < letters_.size(); ++i) {
    // Entry i starts 3 frames after the one before and takes 14 frames. The first is full size at
    // tick 14; the ribbon, with i = 8, starts after tick 24 and is done at 38. Until its start an
    // entry is hidden.
    double p = clamp01((titleTick_ - 3.0 * i) / 14.0);
    double s = p <= 0 ? 0 : ease::backOut(p);
    letters_[i]->scaleX = letters_[i]->scaleY = s;
    letters_[i]->visible = s > 0;
    // The ribbon, last in the list, bobs half as far as the letters.
    letters_[i]->y = letterY_[i] + std::sin(t * 2 + i * 0.7) * (i + 1 == letters_.size() ? 1.2 : 2.4);
  }
}

// ---- TitleMenu ---------------------------------------------------------------

namespace {

// The timeline has three stretches: 2 to 27 brings in the main page, 28 to 38 swaps it for the
// game page, and 39 to 49 clears the buttons for a dialog. Each ends in a stop. The scripts cast
// the clip to `TitleMenu` unchecked, so no other class may use this kind.
const ClipKind& titleMenuKind() {
  static const ClipKind k = ClipKind("mainMenuD", 49)
                                .label(1, "stand")
                                .label(2, "anime")
                                .label(28, "init_load")
                                .label(39, "standby1")
                                .loops(false)
                                .script(1, [](Clip& c) { static_cast<TitleMenu&>(c).onFrame1(); })
                                .script(27, [](Clip& c) { static_cast<TitleMenu&>(c).onFrame27(); })
                                .script(28, [](Clip& c) { static_cast<TitleMenu&>(c).onFrame28(); })
                                .script(38, [](Clip& c) { static_cast<TitleMenu&>(c).onFrame38(); })
                                .script(39, [](Clip& c) { static_cast<TitleMenu&>(c).onFrame39(); })
                                .script(49, [](Clip& c) { c.stop(); });
  return k;
}

// `cx` is the button's centre but `y` is its top edge: "btn_playGame" with centre 320 and width
// 200 gets x 220. A null `icon` means a plain text button.
struct MenuButtonSpec {
  const char* name;
  const char* label;
  double cx, y, w, h, font;
  Tone tone;
  void (*icon)(Painter&, double);
};

const MenuButtonSpec kMenuButtons[] = {
    {"btn_playGame", "PLAY", 320, 204, 200, 54, 27, Tone::Good, nullptr},
    {"btn_option", "OPTIONS", 320, 268, 176, 42, 18, Tone::Sea, nullptr},
    {"btn_credit", "CREDITS", 320, 318, 176, 42, 18, Tone::Sea, nullptr},
    {"btn_more", "MORE GAMES", 320, 368, 176, 42, 18, Tone::Accent, nullptr},
    {"btn_newGame", "NEW GAME", 320, 214, 200, 50, 22, Tone::Good, nullptr},
    {"btn_load", "LOAD GAME", 320, 274, 200, 50, 22, Tone::Accent, nullptr},
    {"btn_back", "BACK", 320, 336, 130, 40, 17, Tone::Wood, nullptr},
    {"btn_sponsor", "    GAMES", 72, 440, 112, 32, 14, Tone::Wood, drawGamepadIcon},
    {"btn_developer", "    QUILLMARK", 566, 440, 128, 32, 14, Tone::Wood, drawQuillIcon},
};

}  // namespace

// `animateGhosts` reads these sets by fixed index, four, three and two names, and their order is
// the order of appearance. Shortening one without changing its loop would read past the end.
const std::vector<std::string>& TitleMenu::mainSet() {
  static const std::vector<std::string> v = {"btn_playGame", "btn_option", "btn_credit", "btn_more"};
  return v;
}
const std::vector<std::string>& TitleMenu::gameSet() {
  static const std::vector<std::string> v = {"btn_newGame", "btn_load", "btn_back"};
  return v;
}
const std::vector<std::string>& TitleMenu::linkSet() {
  static const std::vector<std::string> v = {"btn_sponsor", "btn_developer"};
  return v;
}

TitleMenu::TitleMenu() : ScreenClip(titleMenuKind()) {
  name = "mainMenuD";
  layer = layer::TITLE;
  for (const auto& b : kMenuButtons) {
    ButtonStyle st;
    st.tone = b.tone;
    st.fontSize = b.font;
    if (b.icon) {
      auto draw = b.icon;
      st.icon = [draw](Painter& p) { draw(p, 18); };
      st.iconX = 18;
    }
    auto btn = std::make_shared<Button>(b.name, b.label, b.w, b.h, st);
    btn->x = b.cx - b.w / 2;
    btn->y = b.y;
    btn->visible = false;
    // The ghost that animates while the real button is hidden.
    auto holder = std::make_shared<Sprite>();
    // The holder stands at the button's centre with the copy shifted back by half its size, so the
    // copy scales around the middle and lines up with the real button at full scale.
    holder->x = b.cx;
    holder->y = b.y + b.h / 2;
    holder->visible = false;
    holder->mouseEnabled = holder->mouseChildren = false;
    auto g = btn->ghost();
    g->x = -b.w / 2;
    g->y = -b.h / 2;
    holder->addChild(g);
    addChild(holder);
    addChild(btn);
    ghosts_.push_back({b.name, holder});
  }
  TextStyle vs = numberStyle(10, 0xFFFFFF);
  vs.outlineWidth = 2;
  vs.outlineColor = 0x6A4420;
  vs.align = TextAlign::Center;
  addText("version_t", vs, 270, 462, 100, 14, "");
}

Button* TitleMenu::button(const std::string& n) const { return child<Button>(n); }

void TitleMenu::showSet(const std::vector<std::string>& names, bool on) {
  for (auto& n : names)
    if (Button* b = button(n)) b->visible = on;
}

TitleMenu::Ghost* TitleMenu::ghost(const std::string& n) {
  for (auto& g : ghosts_)
    if (g.button == n) return &g;
  return nullptr;
}

// Passed through at once: it hides the real buttons and plays on into "anime", so sending the menu
// to "stand" replays the entrance.
void TitleMenu::onFrame1() {
  showSet(mainSet(), false);
  showSet(gameSet(), false);
  showSet(linkSet(), false);
  gotoAndPlay("anime");
}

// The entrance ends here. `animateGhosts` shows nothing on this frame, so the real buttons take
// the places of their copies and can be clicked.
void TitleMenu::onFrame27() {
  stop();
  showSet(mainSet(), true);
  showSet(linkSet(), true);
}

// The two link buttons are left alone and stay usable on the game page.
void TitleMenu::onFrame28() { showSet(mainSet(), false); }

void TitleMenu::onFrame38() {
  stop();
  showSet(gameSet(), true);
}

void TitleMenu::onFrame39() {
  // The visible buttons have to be noted before they are hidden, because `animateGhosts` shrinks
  // just those. Leaving from the main page notes four names, from the game page three.
  leaving_.clear();
  for (const auto* set : {&mainSet(), &gameSet()})
    for (auto& n : *set)
      if (Button* b = button(n); b && b->visible) leaving_.push_back(n);
  showSet(gameSet(), false);
  showSet(mainSet(), false);
}

void TitleMenu::advanceFrame() {
  // The timeline moves first, so the copies are placed for the new frame and any script it ran has
  // already updated the buttons.
  ScreenClip::advanceFrame();
  animateGhosts();
}

// Hides all the copies, then shows those the current frame calls for; on the resting frames 1, 27,
// 38 and 49 none are shown. The helper `set` takes a scale and a vertical offset from the button's
// resting place, and treats a scale of about 0 as hidden.
void TitleMenu::animateGhosts() {
  const int f = currentFrame();
  for (auto& g : ghosts_) g.holder->visible = false;
  auto set = [&](const std::string& n, double s, double dy = 0) {
    Ghost* g = ghost(n);
    if (!g || s <= 0.001) return;
    g->holder->visible = true;
    g->holder->scaleX = g->holder->scaleY = s;
    if (Button* b = button(n)) g->holder->colorTransform = b->colorTransform;
    // Opacity runs ahead of size and is full from two thirds of the scale on.
    g->holder->alpha = std::min(1.0, s * 1.5);
    // The result is used unchecked. That holds because the copies are made from this same table,
    // so a name that has a copy also has an entry.
    const auto* layout = std::find_if(std::begin(kMenuButtons), std::end(kMenuButtons),
                                    [&](const MenuButtonSpec& b) { return n == b.name; });
    g->holder->y = layout->y + layout->h / 2 + dy;
  };
  if (f >= 2 && f < 27) {
    // Each main button takes 11 frames, so the last is in place at 22. The links start at 13 and
    // 15 and finish at 24 and 26, just before frame 27 shows the real ones. A later start or
    // longer move would be cut off there.
    const int starts[] = {2, 5, 8, 11};
    for (int i = 0; i < 4; ++i) {
      double t = clamp01((f - starts[i]) / 11.0);
      if (t > 0) set(mainSet()[i], ease::backOut(t), (1 - t) * 24);
    }
    for (int i = 0; i < 2; ++i) {
      double t = clamp01((f - 13 - 2 * i) / 11.0);
      if (t > 0) set(linkSet()[i], ease::backOut(t), (1 - t) * 16);
    }
  } else if (f >= 28 && f < 38) {
    // The main buttons are gone by frame 32, while the game buttons start at 28, 30 and 32 and
    // take 6 frames each. The third is at 5/6 of its move on frame 37, and frame 38 puts the real
    // button in its place.
    double out = clamp01((f - 28) / 4.0);
    for (auto& n : mainSet()) set(n, 1 - ease::quadIn(out));
    for (int i = 0; i < 3; ++i) {
      double t = clamp01((f - 28 - 2 * i) / 6.0);
      if (t > 0) set(gameSet()[i], ease::backOut(t), (1 - t) * 18);
    }
  } else if (f >= 39 && f < 49) {
    // Shrinks over 6 frames while rising 10 pixels. At frame 42 `out` is 0.5, so the scale is 1 -
    // 0.25 = 0.75 and the copy is 5 pixels up.
    double out = clamp01((f - 39) / 6.0);
    for (auto& n : leaving_) set(n, 1 - ease::quadIn(out), -out * 10);
  }
}

// ---- BoxInputName ------------------------------------------------------------

namespace {

constexpr double NAME_W = 330, NAME_H = 190;
constexpr double LOAD_W = 340, LOAD_H = 206;

// The stage dimmed behind a title dialog centred at (320, 262).
void addDimmedStage(ScreenClip& box) {
  box.addShape([](Painter& p) {
    // Drawn from the dialog's own origin, so the offset cancels its position and starts at the
    // stage corner (0, 0). A dialog moved elsewhere needs a different offset.
    p.rect(-320, -262, STAGE_W, STAGE_H);
    p.fill(0x0E2A3A, 0.28);
  });
}

// The dialog's transition cover over its w by h panel.
std::shared_ptr<Cover> addPanelCover(ScreenClip& box, double w, double h) {
  auto cover = std::make_shared<Cover>("tutup", w, h, 16);
  cover->x = -w / 2;
  cover->y = -h / 2;
  box.addChild(cover);
  return cover;
}

}  // namespace

BoxInputName::BoxInputName() {
  name = "BoxInputName";
  layer = layer::TITLE;
  x = 320;
  y = 262;
  addDimmedStage(*this);
  addDialogPanel(NAME_W, NAME_H, "NAME YOUR RESORT", 230,
                 [](Painter& p) { drawWell(p, 34, 80, NAME_W - 68, 38, 8); }, false, "");
  addText("hint_t", centered(bodyStyle(14)), -NAME_W / 2, -NAME_H / 2 + 40, NAME_W, 20,
          "What shall your island resort be called?");
  TextStyle is = titleStyle(21, 0x3A2A18);
  input_ = makeText(is, NAME_W - 96, 30, "");
  input_->name = "input_t";
  input_->input = true;
  input_->multiline = false;
  input_->x = -NAME_W / 2 + 48;
  input_->y = -NAME_H / 2 + 84;
  addChild(input_);
  addButton("btn_ok", "OK", -126, 36, 116, 42, Tone::Good, 19);
  addButton("btn_cancel", "CANCEL", 10, 36, 116, 42, Tone::Bad, 19);
  cover_ = addPanelCover(*this, NAME_W, NAME_H);
  visible = false;
}

void BoxInputName::init(Application& m, bool flag) {
  (void)flag;
  main = &m;
  mouseEnabled = false;
  // Typing is limited to letters of the plain alphabet and spaces, so digits and punctuation are
  // refused.
  input_->restrict = "A-Za-z ";
  input_->maxChars = MAX_CHARS;
  hiding();
}

void BoxInputName::showing(const std::string& proposed) {
  input_->setText(proposed);
  cover_->showing();
  input_->setFocus();
  // Selects up to 20 characters, so a proposed name of that length or less is replaced as soon as
  // the player types.
  input_->setSelection(0, 20);
  visible = true;
}

void BoxInputName::hiding() {
  cover_->hiding();
  // Gives up the keyboard only if this field holds it, so focus held elsewhere is kept. The stage
  // is null while the dialog is not on one.
  if (Stage* s = stage(); s && s->focus() == input_.get()) s->setFocus(nullptr);
  visible = false;
}

// ---- BoxLoadGame ---------------------------------------------------------------

BoxLoadGame::BoxLoadGame() {
  name = "BoxLoadGame";
  layer = layer::TITLE;
  x = 320;
  y = 262;
  addDimmedStage(*this);
  addDialogPanel(LOAD_W, LOAD_H, "LOAD YOUR RESORT", 220, [](Painter& p) {
    p.save();
    p.translate(28, 42);
    p.rotate(-4);
    drawPostcard(p, 104, 78);
    p.restore();
    drawDivider(p, 150, 98, 160);
  }, false, "");
  addText("caption_t", bodyStyle(12, 0x8A6A48), -LOAD_W / 2 + 150, -LOAD_H / 2 + 40, 170, 16, "Your resort");
  TextField* pt = addText("player_t", titleStyle(20, 0x3A2A18), -LOAD_W / 2 + 150, -LOAD_H / 2 + 56, 172, 28, "");
  // `addText` returns a plain pointer; the shared one is taken from the field itself so that the
  // member shares ownership with the display tree.
  player_ = std::static_pointer_cast<TextField>(pt->shared_from_this());
  TextField* dt = addText("day_t", titleStyle(18, shade(ACCENT, -0.35)), -LOAD_W / 2 + 150, -LOAD_H / 2 + 106, 172, 26, "");
  day_ = std::static_pointer_cast<TextField>(dt->shared_from_this());
  addButton("btn_ok", "LOAD", -132, 44, 120, 42, Tone::Good, 19);
  addButton("btn_cancel", "CANCEL", 12, 44, 120, 42, Tone::Bad, 19);
  cover_ = addPanelCover(*this, LOAD_W, LOAD_H);
  visible = false;
}

void BoxLoadGame::init(Application& m, bool flag) {
  (void)flag;
  main = &m;
  mouseEnabled = false;
  hiding();
}

// Fills in the texts and does not open the dialog, so call it before `showing`. `dayNumber` is
// printed as given; the caller has already added 1 to the stored day.
void BoxLoadGame::isi(const std::string& resort, uint32_t dayNumber) {
  player_->setText(resort);
  day_->setText("DAY-" + std::to_string(dayNumber));
}

void BoxLoadGame::showing() {
  cover_->showing();
  visible = true;
}

void BoxLoadGame::hiding() {
  cover_->hiding();
  visible = false;
}

}  // namespace pq

/*
 * Holds the in-game menu and the question asked before leaving, which share one pause and one dim
 * layer. The menu sets both up when it opens and keeps them while it is merely hidden behind a
 * sub-dialog. From there the question either makes the menu visible again or closes both dialogs,
 * lifts the pause and the dimming, and hands over to `flow`. An exit path that skips one of these
 * steps would leave the game paused or dark.
 */
#include "screens/hud/menu_dialog.h"

#include "app/application.h"
#include "art/hud_art.h"
#include "art/menu_art.h"

namespace pq {

using namespace art;

namespace {

constexpr double MENU_W = 284, MENU_H = 336;
constexpr double BTN_W = 212, BTN_H = 44;
constexpr double EXIT_W = 388, EXIT_H = 226;

struct MenuButton {
  const char* name;
  const char* label;
  double y;  // from the panel's top
  Tone tone;
  void (*icon)(Painter&);
};

// The first three buttons are 54 apart, 10 more than their height. CREDITS ends at 244, so the
// divider at 254 separates it from EXIT GAME at 268.
const MenuButton kButtons[] = {
    {"btn_resume", "RESUME", 92, Tone::Good, [](Painter& p) { drawPlayGlyph(p, 16, 0xFFFFFF); }},
    {"btn_option", "OPTIONS", 146, Tone::Sea, [](Painter& p) { drawCogIcon(p, 19); }},
    {"btn_credit", "CREDITS", 200, Tone::Sea, [](Painter& p) { drawScrollIcon(p, 20); }},
    {"btn_exit", "EXIT GAME", 268, Tone::Bad, [](Painter& p) { drawDoorIcon(p, 20); }},
};

// The small round plate an icon sits on, at the left of a menu button.
void iconPlate(Painter& p, Tone tone) {
  p.circle(0, 0, 14);
  p.fill(shade(toneColor(tone), -0.28), 0.55);
}

}  // namespace

// ---- menuD ---------------------------------------------------------------------

MenuDialog::MenuDialog() {
  centreDialog("menuD");
}

void MenuDialog::setup() {
  // The dimmed area around the menu closes it like resume.
  addBackgroundButton();

  addDialogPanel(MENU_W, MENU_H, "MENU", 170, [](Painter& p) {
    drawWell(p, 32, 32, MENU_W - 64, 46, 8);
    drawDivider(p, 30, 254, MENU_W - 60);
  });
  // The resort and its day.
  place_ = addText("place_t", centered(titleStyle(17, 0x5A3F22)), -MENU_W / 2 + 36, -MENU_H / 2 + 35, MENU_W - 72,
                   24, "");
  day_ = addText("day_t", centered(bodyStyle(12, 0x9A7A58)), -MENU_W / 2 + 36, -MENU_H / 2 + 58, MENU_W - 72, 16, "");

  for (const MenuButton& b : kButtons) {
    ButtonStyle st;
    st.tone = b.tone;
    st.fontSize = 18;
    // Tone and drawing function are copied into the closure, which the button goes on using after
    // this round of the loop.
    Tone tone = b.tone;
    auto draw = b.icon;
    st.icon = [tone, draw](Painter& p) {
      iconPlate(p, tone);
      draw(p);
    };
    st.iconX = 27;
    auto btn = std::make_shared<Button>(b.name, std::string("   ") + b.label, BTN_W, BTN_H, st);
    btn->x = -BTN_W / 2;
    // The panel's top lies 168 above the centre, so RESUME gets y -168 + 92 = -76.
    btn->y = -MENU_H / 2 + b.y;
    addChild(btn);
  }
  addCloseButton(MENU_W / 2 - 10, -MENU_H / 2 + 10);
}

void MenuDialog::opened() {
  if (!main) return;
  // Name and day are read at each opening, as the day moves on between two of them.
  place_->setText(main->playerName.empty() ? "YOUR RESORT" : main->playerName);
  day_->setText("DAY " + std::to_string(main->day));
  openModal(Form::QuickElastic);
}

void MenuDialog::toSubDialog(const std::string& sound, const std::string& dialogName) {
  ScreenClip* d = screenNamed(*main, dialogName);
  // Tested before the menu is hidden, so an unknown name leaves the menu on screen and usable.
  if (!d) return;
  playSound(sound);
  visible = false;  // its click handler stays for the return
  d->opened();
}

void MenuDialog::clicked(const std::string& n, DisplayObject& target) {
  (void)target;
  if (!main) return;
  if (n == "btn_option") {
    toSubDialog("click1", "optionD");
  } else if (n == "btn_credit") {
    toSubDialog("click2", "creditD");
  } else if (n == "btn_exit") {
    toSubDialog("click3", "warningExitD");
  } else if (n == "btn_close" || n == "btn_resume" || n == "btn_bg") {
    // Closes at once, without an animation.
    playSound("click3");
    // Taken before `closed()`, so the steps after it do not depend on the member `main`.
    Application& a = *main;
    finishTweens();
    closed();
    a.blackD->setVisible(false);
    a.RemoveAutoPaused();
    a.IfSedangGuide(false);
  }
}

// ---- warningExitD ------------------------------------------------------------------

WarningExitDialog::WarningExitDialog() {
  centreDialog("warningExitD");
}

void WarningExitDialog::setup() {
  addDialogPanel(EXIT_W, EXIT_H, "EXIT GAME", 190, [](Painter& p) {
    // Shift and scale apply to the signpost alone; `restore` keeps them off anything drawn later.
    p.save();
    p.translate(80, 104);
    p.scale(1.2, 1.2);
    drawExitSignpost(p);
    p.restore();
  });
  TextStyle q = titleStyle(19, 0x5A3F22);
  q.wrapWidth = 220;
  addText("question_t", q, -EXIT_W / 2 + 148, -EXIT_H / 2 + 36, 224, 52,
          "Leave your resort and go back to the title menu?");
  TextStyle note = bodyStyle(13, 0x8A5A3A);
  note.wrapWidth = 220;
  addText("note_t", note, -EXIT_W / 2 + 148, -EXIT_H / 2 + 96, 224, 40,
          "Anything done since the last save at the end of a day will be lost.");
  addButton("btn_yes", "YES", -EXIT_W / 2 + 150, EXIT_H / 2 - 66, 100, 42, Tone::Bad, 18);
  addButton("btn_no", "NO", -EXIT_W / 2 + 262, EXIT_H / 2 - 66, 100, 42, Tone::Good, 18);
}

void WarningExitDialog::opened() {
  if (!main) return;
  // Starts the animation and the clicks directly instead of through `openModal`, so it relies on
  // being opened from the open menu.
  popIn(0.25, ease::elasticInOut);
  listenClicks();
}

void WarningExitDialog::clicked(const std::string& n, DisplayObject& target) {
  (void)target;
  if (!main) return;
  Application& a = *main;
  if (n == "btn_no") {
    playSound("click3");
    // The vanishing dialog takes no second answer.
    stopClicks();
    // `closed()` waits for the end of the animation, while the menu below is visible at once and
    // still has its click handler.
    popOut(0.25, ease::cubicInOut, [this] { closed(); });
    if (auto* menu = screenNamed(a, "menuD")) menu->visible = true;
  } else if (n == "btn_yes") {
    playSound("click1");
    // The menu was only hidden by `toSubDialog`, so it still has to be closed for good here.
    if (auto* menu = screenNamed(a, "menuD")) menu->closed();
    finishTweens();
    closed();
    a.blackD->setVisible(false);
    a.RemoveAutoPaused();
    // Comes last, when both dialogs are closed and the pause and the dim layer are gone.
    a.flow->BackToCover();
  }
}

// ---- Installation -------------------------------------------------------------------

void installMenuDialogs(Application& app) {
  // `menuD` answers for both dialogs, which are added together.
  if (dynamic_cast<MenuDialog*>(screenNamed(app, "menuD"))) return;  // once
  addScreen(app, std::make_shared<MenuDialog>(), layer::DIALOGS);
  addScreen(app, std::make_shared<WarningExitDialog>(), layer::DIALOGS);
}

}  // namespace pq

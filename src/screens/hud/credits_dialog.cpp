// The credits `creditD`: the makers' names scrolling in a wooden window.
#include <algorithm>
#include <cmath>

#include "app/application.h"
#include "art/art_util.h"
#include "art/title_art.h"
#include "platform/bitmap.h"
#include "screens/hud/title_screens.h"

namespace pq {

using namespace art;

namespace {

constexpr double CR_W = 380, CR_H = 356;
constexpr double WIN_W = 300, WIN_H = 206;
// The rise runs from frame 2 to this frame, 225 steps, however long the text is.
constexpr int SCROLL_END = 227;

// The kind picks both the row height and the text style; a gap takes up height but paints nothing.
struct CreditLine {
  const char* text;
  int kind;  // 0 heading, 1 name, 2 big title, 3 small note, 4 gap
};

// Rows stack from top to bottom in this order. The height sum and the painter walk the same table,
// so an added row lengthens the travel by itself; the frame count stays fixed, so the text then
// also rises faster.
const CreditLine kCredits[] = {
    {"PALM QUAY", 2},
    {"a game by Quillmark", 3},
    {"", 4},
    {"GAME DESIGN", 0},
    {"Mira Santoso", 1},
    {"Tomas Reyes", 1},
    {"", 4},
    {"PROGRAMMING", 0},
    {"Jonah Pratt", 1},
    {"Ayu Lestari", 1},
    {"Felix Moreau", 1},
    {"", 4},
    {"ART AND ANIMATION", 0},
    {"Kiri Nakamura", 1},
    {"Dewi Anggraini", 1},
    {"", 4},
    {"SOUND AND MUSIC", 0},
    {"Leon Okafor", 1},
    {"", 4},
    {"TESTING", 0},
    {"Sam Whitfield", 1},
    {"Rina Hartono", 1},
    {"", 4},
    {"MADE WITH", 0},
    {"SDL, Cairo and Pango", 1},
    {"", 4},
    {"Thanks for playing!", 2},
};

double lineHeight(int kind) {
  switch (kind) {
    case 0: return 24;
    case 1: return 21;
    case 2: return 34;
    case 3: return 20;
    default: return 14;
  }
}

TextStyle lineStyle(int kind) {
  switch (kind) {
    case 0: return centered(titleStyle(15, shade(ACCENT, -0.3)));
    case 1: return centered(bodyStyle(16, 0x3A2A18));
    case 2: return centered(titleStyle(26, 0x2A8A84));
    default: return centered(bodyStyle(13, 0x8A6A48));
  }
}

// Two titles (68), one note (20), six headings (144), eleven names (231) and seven gaps (98) give
// 561.
double creditsHeight() {
  double h = 0;
  for (auto& l : kCredits) h += lineHeight(l.kind);
  return h;
}

// The scrolling text: frame 1 rests; from "anime" (2) the text rises through
// the window; frame 227 starts it again.
const ClipKind& creditTeksKind() {
  static const ClipKind k = ClipKind("creditTeks", SCROLL_END)
                                .label(2, "anime")
                                .loops(false)
                                .script(1, [](Clip& c) { c.stop(); })
                                .script(SCROLL_END, [](Clip& c) {
                                  c.stop();
                                  // Goes back to frame 2, not 1, because the script on frame 1
                                  // would stop the clip.
                                  c.gotoAndPlay("anime");
                                });
  return k;
}

class CreditScroll : public Clip {
 public:
  CreditScroll() : Clip(creditTeksKind()) { name = "creditTeks"; }

  // The picture depends on the current frame, so the slice is copied again after each advance.
  void advanceFrame() override {
    Clip::advanceFrame();
    show();
  }
  // Rewinds and hides. Since `visible` is already false when `show` runs, a reset before the first
  // play returns early and paints nothing.
  void callDefault() {
    visible = false;
    gotoAndStop(1);
    show();
  }
  void startPlaying() {
    gotoAndPlay("anime");
    // Must be set before `show`, which would otherwise skip the first drawing.
    visible = true;
    show();
  }

 private:
  // Paints the whole text once into `full_`; `show` then only copies a window-high slice of it for
  // each frame.
  void build() {
    // Drawn again at a new render scale: the text is not kept as steps.
    if (full_ && std::abs(full_->scale() - DisplayObject::renderScale()) < 1e-9) return;
    double h = creditsHeight();
    // One empty window height lies above the text and one below: 561 + 2 * 206 = 973 rows. So the
    // first and last slices are blank, and the text enters from below and leaves at the top.
    full_ = std::make_shared<BitmapData>(static_cast<int>(WIN_W), static_cast<int>(h + 2 * WIN_H));
    full_->paint([h](Painter& p) {
      double y = WIN_H;
      for (auto& l : kCredits) {
        if (l.kind != 4) {
          TextStyle s = lineStyle(l.kind);
          TextSize sz = p.measureText(l.text, s);
          p.text(l.text, WIN_W / 2, y + (lineHeight(l.kind) - sz.height) / 2, s);
          if (l.kind == 2) {
            drawStar(p, WIN_W / 2 - sz.width / 2 - 14, y + lineHeight(l.kind) / 2, 6);
            drawStar(p, WIN_W / 2 + sz.width / 2 + 14, y + lineHeight(l.kind) / 2, 6);
          }
        }
        y += lineHeight(l.kind);
      }
      (void)h;
    });
    window_ = std::make_shared<BitmapData>(static_cast<int>(WIN_W), static_cast<int>(WIN_H));
    // On a rebuild the existing child takes the new pixels, so no second view is added.
    if (view_) {
      view_->data = window_;
      return;
    }
    view_ = std::make_shared<Bitmap>(window_);
    view_->name = "teks";
    view_->mouseEnabled = false;
    addChild(view_);
  }
  void show() {
    // The text is drawn when the credits first play.
    if (!visible && !full_) return;
    build();
    int f = currentFrame();
    // The text height plus one window, 561 + 206 = 767. Frames 1 and 2 give offset 0; frame 102
    // gives 100 / 225 of the way, rounded to 341; frame 227 gives 767, where the last row has just
    // left the window.
    double travel = creditsHeight() + WIN_H;
    double t = f <= 2 ? 0 : (f - 2) / double(SCROLL_END - 2);
    double offset = std::round(t * travel);
    // Wipes the previous slice before the next one is copied in.
    window_->fillRect({0, 0, WIN_W, WIN_H}, 0);
    window_->copyPixels(*full_, {0, offset, WIN_W, WIN_H}, {0, 0}, false);
  }
  std::shared_ptr<BitmapData> full_, window_;
  std::shared_ptr<Bitmap> view_;
};

}  // namespace

CreditsDialog::CreditsDialog() {
  centreDialog("creditD");
}

// The child order matters: the text lies over the frame and the fades over the text. `opened`,
// `closing` and `creditTeks` find these children by name, so the names must stay in step.
void CreditsDialog::setup() {
  addDialogPanel(CR_W, CR_H, "CREDITS", 180, {}, true, "");

  auto mc = std::make_shared<Sprite>();
  mc->name = "creditMC";
  // Lifts the window to make room for the buttons: the frame ends at -26 + 103 + 8 = 85 and the
  // buttons start at 178 - 64 = 114.
  mc->y = -26;
  auto rangka = std::make_shared<Shape>([](Painter& p) {
    double x0 = -WIN_W / 2 - 8, y0 = -WIN_H / 2 - 8;
    p.roundRect(x0 + 3, y0 + 4, WIN_W + 16, WIN_H + 16, 10);
    p.fill(SHADOW, 0.2);
    p.roundRect(x0, y0, WIN_W + 16, WIN_H + 16, 10);
    p.fillLinear({0, y0}, {0, y0 + WIN_H + 16}, {{0, shade(FRAME, 0.2)}, {1, shade(FRAME, -0.15)}}, true);
    p.stroke(FRAME_EDGE, 1.6);
    p.roundRect(-WIN_W / 2, -WIN_H / 2, WIN_W, WIN_H, 5);
    p.fill(0xFFFCF2, 1, true);
    p.stroke(FRAME_EDGE, 1.2);
  });
  rangka->name = "rangka";
  rangka->mouseEnabled = false;
  mc->addChild(rangka);
  auto teks = std::make_shared<CreditScroll>();
  // The scroll draws from its top left corner, while the frame is drawn around 0 so that it can
  // scale from its centre; hence the shift by half a window.
  teks->x = -WIN_W / 2;
  teks->y = -WIN_H / 2;
  teks->mouseEnabled = false;
  mc->addChild(teks);
  // Soft paper fades at the window's top and bottom edges.
  auto fades = std::make_shared<Shape>([](Painter& p) {
    // The strips use the paper's own colour, opaque at the window's edge and clear 22 pixels
    // inside, so rows seem to dissolve into the paper.
    p.rect(-WIN_W / 2 + 1, -WIN_H / 2 + 1, WIN_W - 2, 22);
    p.fillLinear({0, -WIN_H / 2}, {0, -WIN_H / 2 + 22}, {{0, 0xFFFCF2, 1}, {1, 0xFFFCF2, 0}});
    p.rect(-WIN_W / 2 + 1, WIN_H / 2 - 23, WIN_W - 2, 22);
    p.fillLinear({0, WIN_H / 2 - 23}, {0, WIN_H / 2 - 1}, {{0, 0xFFFCF2, 0}, {1, 0xFFFCF2, 1}});
  });
  fades->mouseEnabled = false;
  fades->name = "fades";
  mc->addChild(fades);
  mc->mouseEnabled = mc->mouseChildren = false;
  addChild(mc);

  ButtonStyle fb;
  fb.tone = Tone::Sea;
  fb.fontSize = 15;
  fb.icon = [](Painter& p) { drawThumbIcon(p, 18); };
  fb.iconX = 22;
  auto bfb = std::make_shared<Button>("btn_fb", "    OUR PAGE", 150, 38, fb);
  bfb->x = -160;
  bfb->y = CR_H / 2 - 64;
  addChild(bfb);
  ButtonStyle yt = fb;
  yt.tone = Tone::Accent;
  yt.icon = [](Painter& p) { drawPlayIcon(p, 18); };
  auto byt = std::make_shared<Button>("btn_youtube", "    OUR VIDEOS", 150, 38, yt);
  byt->x = 10;
  byt->y = CR_H / 2 - 64;
  addChild(byt);
  addCloseButton(CR_W / 2 - 10, -CR_H / 2 + 10);
}

// Null until `setup` has built the window.
Clip* CreditsDialog::creditTeks() const {
  auto* mc = getChildByName("creditMC");
  return mc ? mc->child<Clip>("creditTeks") : nullptr;
}

// The flag tells whether the dialog was opened from a running game; it decides on the achievement
// and on what appears after closing. The children must exist before `closing` resets them.
void CreditsDialog::init(Application& m, bool flag) {
  main = &m;
  inGame_ = flag;
  ensureSetup();
  visible = false;
  closing();
}

// Relies on `init` having built the children, as they are used here without a check.
void CreditsDialog::opened() {
  visible = true;
  // The frame pops, then the text scrolls.
  auto* mc = getChildByName("creditMC");
  auto* rangka = mc->getChildByName("rangka");
  auto* teks = static_cast<CreditScroll*>(creditTeks());
  tweens().killTweensOf(rangka, true);
  // Comes after the tween is killed, so the text is rewound and hidden whatever the earlier pop
  // had started.
  teks->callDefault();
  rangka->scaleX = rangka->scaleY = 0;
  TweenOptions o;
  o.ease = ease::elasticInOut;
  // The text waits for the frame to reach full size, so it doesn't scroll over a frame still
  // growing.
  o.onComplete = [teks] { teks->startPlaying(); };
  tweens().to(rangka, 0.5, {{"scale", 1}}, o);
  if (inGame_ && main) main->CheckAchievements("acv_credit");
  listenClicks();
}

void CreditsDialog::closing() {
  if (auto* mc = getChildByName("creditMC")) {
    // Without this a close during the half-second pop could still start the text in a hidden
    // dialog.
    tweens().killTweensOf(mc->getChildByName("rangka"), true);
    static_cast<CreditScroll*>(creditTeks())->callDefault();
  }
  visible = false;
  stopClicks();
}

void CreditsDialog::removingAll() {
  closing();
  ScreenClip::removingAll();
}

void CreditsDialog::clicked(const std::string& n, DisplayObject& target) {
  (void)target;
  if (n == "btn_close") {
    playSound("click3");
    closing();
    // In a game the menu `menuD` shows again; on the title screen the owner's callback, if set,
    // takes over.
    if (inGame_) {
      if (main)
        if (auto* menu = main->getChildByName("menuD")) menu->visible = true;
    } else if (onClosedTitle) {
      onClosedTitle();
    }
  } else if (n == "btn_fb") {
    playSound("click2");
    if (main) main->gotoDeveloperFB();
  } else if (n == "btn_youtube") {
    playSound("click2");
    if (main) main->gotoDeveloperYoutube();
  }
}

}  // namespace pq

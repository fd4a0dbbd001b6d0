// The UI kit every screen of the game is built from.
//
// ScreenClip — the base class of every panel, dialog, bar, notice and list.
//   A clip (optionally with a ClipKind for its own frames) holding named
//   children. Life cycle, overridden as the screen needs:
//     init(main, flag)   one-time set-up for a screen; stores `main`, then
//                        calls setup() once per instance (build children
//                        there), then resting(): by default closed().
//     opened()/showing() fill and show (dialogs register clicks here).
//     updateData()       refresh without reopening.
//     closing()          begin closing; the default hides at once (closed()).
//     closed()/hiding()  the final hidden state; listeners of the opening go.
//     callDefault()      back to first page / tab, nothing selected.
//     removingAll()      release: tweens killed, every listener removed,
//                        `main` dropped. Only a new init brings it back.
//   Pointer: listenClicks() / listenHover() register THE one click handler
//   and THE one hover handler on the clip; override
//     clicked(name, target)  name = instance name of the innermost named
//                            child under the pointer (see nameOf),
//     hovered(name, target)  called when the named child under the pointer
//                            changes ("" when the pointer leaves the clip).
//   Tweens on the clip itself go through tweenSelf(), which first brings the
//   clip's running tweens to their end (their completion steps run first);
//   finishTweens() does only that. The common open/close forms:
//     popIn(s, ease, then) / popOut(s, ease, then) scale 0 <-> 1,
//     fadeIn(s) alpha 0 -> 1,
//     openModal(form) / closeModal(): the modal dialog steps (auto-pause,
//     the dim layer `blackD`, the pop, the click listener; on close "click3",
//     the pop out, `blackD` hidden, RemoveAutoPaused, IfSedangGuide(false),
//     the music fade-in).
//   Children: addButton(), addText(), addShape(), addClip() create named
//   children; centreDialog() places a modal dialog, addBackgroundButton() and
//   addDialogPanel() give it the closing `btn_bg` and its framed panel;
//   quiet(obj) makes a child ignore the mouse. Every clickable child gets the
//   hand pointer.
//
// Button — the one button: rounded (or round), a tone, a text label and/or
//   an icon, normal / hover / pressed faces, setEnabled(false, alpha) for the
//   disabled look (alpha 0.35 on panels and rows, 0.5 on shop purchases) that
//   ignores the mouse, setLocked(true) for a padlock and a dimmed face.
//   closeButton() makes the `btn_close` of every dialog.
//   A button's children never take the mouse: the click target is the button.
//
// Tooltip (`balonD`), DimLayer (`blackD`, `blackD2`), WaitScreen
// (`waitLayar`, and the options backdrop `layar`), Cover (`tutup`, `tutupD`
// and the boxes' own covers) and VolumeSlider (`music_volbar`,
// `sound_volbar`) are the shared screens.
//
// addScreen(app, clip, layer) puts a screen clip on the game object at its
// layer (constants below); screenNamed(app, name) finds a screen clip by its
// instance name (through the game object's typed fields or its children).
//
// Conventions:
// - A screen clip lies directly on the game object under its instance name
//   ("menuD", "statD"), so the game-screen set-up finds it by that name and
//   calls init(main, flag) in its fixed order (GameFlow::gameScreenOrder),
//   and leaving the game calls removingAll() on the names of
//   Application::initWithGame. A panel that is also one of panels.h's
//   interfaces with an init of its own gets only ScreenClip::init.
// - Dialogs keep their origin at their centre (x 320, y 240) and draw around
//   it, so the pops scale from the middle.
// - Text fields and decorations never take the mouse (addText / addShape
//   make them so); the click target is always a named button or part.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/panels.h"
#include "art/ui_art.h"
#include "platform/clip.h"
#include "platform/text.h"
#include "platform/tween.h"

namespace pq {

class Application;

// Layers of the game object's children, bottom to top.
namespace layer {
constexpr int MAP = 0;          // MapSprite
constexpr int WORLD = 50;       // things over the map (markers, money texts)
constexpr int HUD = 100;        // the three bars, tickers, badges
constexpr int BANNERS = 150;    // banners, toasts, pop-ups: under every panel and dialog
constexpr int PANELS = 200;     // detail panels, build menus, cards
constexpr int DIM_LISTS = 290;  // blackD2
constexpr int LISTS = 300;      // the five management lists
constexpr int STAR_NOTICE = 350;  // the star notice: over the panels and lists, under the dialogs
constexpr int DIM = 390;        // blackD
constexpr int DIALOGS = 400;    // modal dialogs
constexpr int NOTICES = 500;    // the money notice, over the dialogs
constexpr int TITLE = 600;      // the title screen
constexpr int WAIT = 700;       // waitLayar (the opening goes just below)
constexpr int COVER = 800;      // tutup, tutupD
constexpr int TOOLTIP = 900;    // balonD
constexpr int CURSOR = 1000;    // the custom cursor
}  // namespace layer

class Button;

class ScreenClip : public Clip {
 public:
  ScreenClip();
  explicit ScreenClip(const ClipKind& kind);
  ~ScreenClip() override;

  Application* main = nullptr;
  int layer = layer::PANELS;

  // ---- Life cycle ----------------------------------------------------------
  virtual void init(Application& m, bool flag = false);
  virtual void opened() { visible = true; }
  virtual void showing() { visible = true; }
  virtual void updateData() {}
  virtual void closing() { closed(); }
  virtual void closed();
  virtual void hiding() { closed(); }
  virtual void callDefault() {}
  virtual void removingAll();
  // Bars only: slide into view when play starts.
  virtual void opening() {}
  bool released() const { return main == nullptr; }

  // ---- Pointer -------------------------------------------------------------
  void listenClicks();
  void stopClicks();
  bool listeningClicks() const { return clickId_ != 0; }
  void listenHover();
  void stopHover();
  bool listeningHover() const { return moveId_ != 0; }
  // The instance name a click on `target` stands for: the target's own name,
  // or, for an unnamed part or one inside a button, the name of the nearest
  // named ancestor below `within`.
  static std::string nameOf(const DisplayObject* target, const DisplayObject* within);
  // Runs the click handler as a click on the named child would (tests and
  // keyboard shortcuts).
  void clickChild(const std::string& childName);

  // ---- Tweens ----------------------------------------------------------------
  // Brings the tweens running on this clip to their end.
  void finishTweens();
  void stopTweens();
  int tweenSelf(double seconds, std::vector<std::pair<std::string, double>> props, TweenOptions opts = {});
  void popIn(double seconds = 0.5, ease::Fn e = ease::cubicInOut, std::function<void()> then = {});
  void popOut(double seconds = 0.5, ease::Fn e = ease::cubicInOut, std::function<void()> then = {});
  void fadeIn(double seconds = 0.5, ease::Fn e = ease::cubicInOut);

  enum class Form { Pop, QuickElastic, QuickPop, NoticePop, Fade, QuickFade };
  // The modal dialog's opening: finish tweens, auto-pause, `blackD` shown,
  // fill(), the form's tween in, clicks (and hover when asked) registered.
  void openModal(Form form, bool hover = false);
  // The modal close by `btn_close` / `btn_bg`.
  void closeModal();
  Form form() const { return form_; }

  // ---- Children --------------------------------------------------------------
  // A modal dialog's place: its instance name on its layer, the origin at the
  // stage's centre, hidden until it opens.
  void centreDialog(const std::string& instanceName, int atLayer = layer::DIALOGS);
  // `btn_bg`: the whole stage around a centred dialog as one button, which
  // the dialog's click handler takes as a close.
  DisplayObject* addBackgroundButton();
  Button* addButton(const std::string& childName, const std::string& label, double x, double y, double w,
                    double h, art::Tone tone = art::Tone::Accent, double fontSize = 15);
  Button* addCloseButton(double cx, double cy, const std::string& childName = "btn_close");
  TextField* addText(const std::string& childName, const TextStyle& style, double x, double y, double w, double h,
                     const std::string& text = "");
  Shape* addShape(std::function<void(Painter&)> draw, double x = 0, double y = 0, const std::string& childName = "");
  Clip* addClip(const ClipKind& kind, const std::string& childName, double x = 0, double y = 0);
  // A dialog's framed w by h panel centred on the clip with its title
  // `title_t` on a plate plateW wide; `more` draws the panel's own details
  // (origin at the panel's top-left corner). A panel that catches the
  // pointer keeps clicks from reaching what lies under it.
  Shape* addDialogPanel(double w, double h, const std::string& title, double plateW,
                        std::function<void(Painter&)> more = {}, bool catchesPointer = true,
                        const std::string& childName = "panel");
  static void quiet(DisplayObject* o);

  void playSound(const std::string& id);

 protected:
  virtual void setup() {}       // build the children (once per instance)
  virtual void resting() { closed(); }
  virtual void fill() {}        // the contents, called by openModal
  virtual void clicked(const std::string& childName, DisplayObject& target) { (void)childName, (void)target; }
  virtual void hovered(const std::string& childName, DisplayObject* target) { (void)childName, (void)target; }
  bool setupDone() const { return setup_; }
  void ensureSetup();

 private:
  int clickId_ = 0, moveId_ = 0, outId_ = 0;
  std::string lastHover_;
  bool setup_ = false;
  Form form_ = Form::Pop;
};

using ScreenPtr = std::shared_ptr<ScreenClip>;

// ---- Button ----------------------------------------------------------------

struct ButtonStyle {
  art::Tone tone = art::Tone::Accent;
  bool round = false;  // a round button of radius w / 2, centred on its origin
  double fontSize = 15;
  // Draws an icon centred on (0, 0) of the face (optional).
  std::function<void(Painter&)> icon;
  double iconX = 0;  // icon centre, from the face's left (0: the middle)
};

class Button : public Sprite {
 public:
  Button(const std::string& instanceName, const std::string& label, double w, double h, ButtonStyle style = {});

  const std::string& label() const { return label_; }
  void setLabel(const std::string& text);
  double faceWidth() const { return w_; }
  double faceHeight() const { return h_; }

  void setEnabled(bool on, double disabledAlpha = 0.35);
  bool enabled() const { return enabled_; }
  void setLocked(bool on);
  bool locked() const { return locked_; }
  void setSelected(bool on);  // shows the pressed face while selected
  art::Face face() const;

  // A copy of the button's normal look that takes no mouse (for animated
  // entrances).
  std::shared_ptr<Shape> ghost() const;

 private:
  void showFace();
  std::string label_;
  double w_, h_;
  ButtonStyle style_;
  std::shared_ptr<Shape> faces_[3];
  std::shared_ptr<TextField> text_;
  std::shared_ptr<Clip> lock_;
  double labelY_ = 0;
  bool over_ = false, down_ = false, enabled_ = true, locked_ = false, selected_ = false;
};

std::shared_ptr<Button> closeButton(const std::string& instanceName = "btn_close");

// ---- Shared screens --------------------------------------------------------

// A screen clip that is also the game object's view of a panel (an
// interface of app/panels.h): the panel is shown exactly when the clip is
// visible.
template <class Api>
class PanelClip : public ScreenClip, public Api {
 public:
  using ScreenClip::ScreenClip;
  bool isVisible() const override { return visible; }
  void setVisible(bool on) override { visible = on; }
};

// `blackD` / `blackD2`: the whole stage dimmed; it takes the clicks so the
// screen below does not.
class DimLayer : public ScreenClip, public PanelApi {
 public:
  explicit DimLayer(const std::string& instanceName, double alpha = 0.45);
  bool isVisible() const override { return visible; }
  void setVisible(bool on) override { visible = on; }
};

// The one tooltip `balonD`: isi(text, right) shows one line or two (split
// at "\n"; a third line is not shown) to the right of its origin or, with
// right false, to its left. It never takes the mouse.
class Tooltip : public PanelClip<TooltipApi> {
 public:
  Tooltip();
  void init(Application& m, bool flag = false) override;
  void isi(const std::string& text = "", bool right = true) override;
  void hiding() override;
  // It follows the pointer.
  void moveTo(double px, double py) override {
    x = px;
    y = py;
  }

 protected:
  void setup() override;
  void resting() override { hiding(); }
};

// The transition cover: labels "stand" (frame 1, rest, hidden) and "anim"
// (frames 2 to 13). showing() plays "anim" from its start; frame 13 stops
// and hides it. Covers the w by h rectangle from its origin.
class Cover : public ScreenClip, public CoverApi {
 public:
  explicit Cover(const std::string& instanceName, double w = 640, double h = 480, double radius = 0);
  void showing() override;
  void hiding() override;
  bool isVisible() const override { return visible; }
  void setVisible(bool on) override { visible = on; }
};

// The please-wait screen with its one text child `desc`.
class WaitScreen : public PanelClip<WaitLayarApi> {
 public:
  explicit WaitScreen(const std::string& instanceName = "waitLayar");
  void showing() override;
  void showing2(const std::string& text) override;
  void hiding() override;
  TextField* desc() const { return desc_.get(); }

 private:
  std::shared_ptr<TextField> desc_;
};

// The shape of a volume slider: its track length, the knob's y (the groove
// runs along it), and how wide the filled part is: the knob's x, or (the
// bottom bar's form) the knob's x + 2, which is 0 only for a slider set up
// at volume 0.
struct SliderForm {
  double W = 74;
  double knobY = 0;
  bool barFill = false;
};
inline constexpr SliderForm BAR_SLIDER{60, 4, true};

// A volume slider (`music_volbar` / `sound_volbar`): the handle `dragger`
// and the filled track `box`, W units long (74 in the options dialogs, 60
// on the bottom bar).
class VolumeSlider : public Sprite {
 public:
  explicit VolumeSlider(const std::string& instanceName, SliderForm form = {});
  const double W;
  const SliderForm form;
  Application* main = nullptr;
  std::string jenis;  // "music" or "sound"
  double htg = 0;
  DisplayObject* dragger() const { return dragger_.get(); }
  DisplayObject* box() const { return box_.get(); }
  void init(Application& m, const std::string& kind);
  // The handle and the track from the game object's volume.
  void addedBar();
  // Clamps the handle, sets `htg` and applies the volume.
  void settingDragBar();
  // Moves the handle to a fraction of the track (0..1) without applying.
  void setHandle(double fraction);
  double fillWidth() const { return fillW_; }

 private:
  void showFill(double w);
  double fillW_ = 0;
  std::shared_ptr<Sprite> dragger_;
  std::shared_ptr<Shape> box_;
};

// The drag of a dialog's two volume sliders (mouse down on a `dragger`,
// moves, mouse up), as both options dialogs and the bottom bar use it.
class SliderDrag {
 public:
  void attach(DisplayObject& owner, VolumeSlider* music, VolumeSlider* sound);
  void detach();
  VolumeSlider* held() const { return held_; }

 private:
  DisplayObject* owner_ = nullptr;
  VolumeSlider *music_ = nullptr, *sound_ = nullptr, *held_ = nullptr;
  int down_ = 0, up_ = 0, move_ = 0;
};

// ---- The game object's screens ---------------------------------------------

// Puts the clip on the game object at its layer (above the children of lower
// or equal layers, below higher ones).
void addScreen(Application& app, const ScreenPtr& clip, int atLayer);
void addScreen(Application& app, const ScreenPtr& clip);
// Puts a new T on the game object at its own layer and holds it in the game
// object's field `slot`, once: a slot already holding a T is left alone.
template <class T, class Slot>
void addScreenOnce(Application& app, Slot& slot) {
  if (dynamic_cast<T*>(slot.get())) return;
  auto clip = std::make_shared<T>();
  slot = clip;
  addScreen(app, clip);
}
// The layer of a child of the game object (ScreenClip::layer; others 0).
int layerOf(const DisplayObject* child);
// A screen clip by instance name: the game object's typed panel fields
// first, then its children.
ScreenClip* screenNamed(Application& app, const std::string& instanceName);

// A 50 % black tint for a button that cannot be used (the load button).
ColorTransform darkTint();

}  // namespace pq

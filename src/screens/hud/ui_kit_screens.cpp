// The shared screens of the kit: dim layers, the tooltip, the covers, the
// please-wait screen, the volume sliders, and the game object's screen list.
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>

#include "app/application.h"
#include "art/art_util.h"
#include "platform/stage.h"
#include "screens/hud/ui_kit.h"

namespace pq {

using namespace art;

// ---- DimLayer --------------------------------------------------------------

DimLayer::DimLayer(const std::string& instanceName, double a) {
  name = instanceName;
  // The name on the left is the member, while the one before the colons can only be a namespace or
  // type. The instance called blackD2 goes on its own layer; other dim layers share layer::DIM.
  layer = instanceName == "blackD2" ? layer::DIM_LISTS : layer::DIM;
  auto s = std::make_shared<Shape>([a](Painter& p) { drawDim(p, a); });
  s->name = "dim";
  addChild(s);
  // The hit area spans the whole stage, whatever opacity the dim is drawn with.
  hitArea = Rect{0, 0, STAGE_W, STAGE_H};
  visible = false;
}

// ---- Tooltip ---------------------------------------------------------------

namespace {

constexpr double BODY1_H = 22;
constexpr double BODY2_H = 36;
constexpr Color BALLOON_FILL = 0xFFF8E7;
constexpr Color BALLOON_EDGE = 0x7A5530;

// The middle piece, drawn at the width it is given.
class StretchPiece : public Shape {
 public:
  explicit StretchPiece(double h) : h_(h) {
    // The closure captures the piece itself rather than a width, so each redraw reads the current
    // w_. A width of zero draws nothing, not even the edge lines.
    setDraw([this](Painter& p) {
      if (w_ <= 0) return;
      p.rect(0, 0, w_ + 0.5, h_);
      p.fill(BALLOON_FILL);
      p.rect(0, 0, w_ + 0.5, 1.3);
      p.fill(BALLOON_EDGE);
      p.rect(0, h_ - 1.3, w_ + 0.5, 1.3);
      p.fill(BALLOON_EDGE);
    });
  }
  double pieceWidth() const { return w_; }
  void setPieceWidth(double w) {
    // Text narrower than the caps allow for gives a negative width here, which becomes zero. An
    // unchanged width returns early and spares a redraw.
    w = std::max(0.0, w);
    if (w == w_) return;
    w_ = w;
    invalidate();
  }

 private:
  double w_ = 0, h_;
};

// The frame `parte`: caps `part1` / `part3` around the middle `part2`.
class BalloonFrame : public Sprite {
 public:
  explicit BalloonFrame(double h) {
    name = "parte";
    auto p1 = std::make_shared<Shape>([h](Painter& p) {
      // Left cap with the tail that points down at the pointer.
      p.newPath();
      p.moveTo(9, 0.65);
      p.lineTo(7, 0.65);
      p.curveTo(2.5, 0.65, 0.65, 2.5, 0.65, 7);
      p.lineTo(0.65, h - 7);
      p.curveTo(0.65, h - 4, 1.5, h - 2, 3, h - 1);
      // The tail's tip lies 12 below the frame and 1.25 left of it. BalloonBody's y and the
      // frame's x of 1.25 cancel these offsets, so change them together.
      p.lineTo(-1.25, h + 12);
      p.lineTo(9, h - 0.65);
      p.closePath();
      p.fill(BALLOON_FILL, 1, true);
      p.stroke(BALLOON_EDGE, 1.3);
      // Covers the vertical edge that closing the path leaves at x = 9. It stops 1.3 short at top
      // and bottom so the outline there stays joined to the middle piece.
      p.rect(8.4, 1.3, 2, h - 2.6);
      p.fill(BALLOON_FILL);
    });
    p1->name = "part1";
    auto p2 = std::make_shared<StretchPiece>(h);
    p2->name = "part2";
    p2->x = 8;
    auto p3 = std::make_shared<Shape>([h](Painter& p) {
      // This path stays open on the left, so the stroke draws no line where the cap meets the
      // middle.
      p.newPath();
      p.moveTo(0, 0.65);
      p.lineTo(3, 0.65);
      p.curveTo(7.5, 0.65, 9.35, 2.5, 9.35, 7);
      p.lineTo(9.35, h - 7);
      p.curveTo(9.35, h - 2.5, 7.5, h - 0.65, 3, h - 0.65);
      p.lineTo(0, h - 0.65);
      p.fill(BALLOON_FILL, 1, true);
      p.stroke(BALLOON_EDGE, 1.3);
      p.rect(0, 1.3, 1.5, h - 2.6);
      p.fill(BALLOON_FILL);
    });
    p3->name = "part3";
    for (auto& s : {std::static_pointer_cast<DisplayObject>(p1), std::static_pointer_cast<DisplayObject>(p2),
                    std::static_pointer_cast<DisplayObject>(p3)})
      s->mouseEnabled = false;
    addChild(p1);
    addChild(p2);
    addChild(p3);
    // Plain pointers to children this sprite holds, so they are good for as long as the frame
    // keeps those children.
    part2_ = p2.get();
    part3_ = p3.get();
  }
  StretchPiece* part2() const { return part2_; }
  DisplayObject* part3() const { return part3_; }

  // Places the right cap and picks the side the balloon opens to. It reads the middle's width, so
  // setPieceWidth must run first. The cap overlaps the middle by 1 to hide the seam: a middle 52
  // wide at x = 8 puts the cap at 59. Opening left mirrors the whole frame, tail included, about
  // its own x.
  void ind(bool right) {
    part3_->x = part2_->x + part2_->pieceWidth() - 1;
    if (right) {
      scaleX = 1;
      x = 1.25;
    } else {
      scaleX = -1;
    }
  }

 private:
  StretchPiece* part2_;
  DisplayObject* part3_;
};

TextStyle balloonText() { return bodyStyle(12, 0x4A3520); }

class BalloonBody : public Sprite {
 public:
  BalloonBody(const std::string& instanceName, bool twoLines) : two_(twoLines) {
    name = instanceName;
    double h = twoLines ? BODY2_H : BODY1_H;
    // Lifts the body so that the tail ends at height 0. With one line h is 22 and y is -34; the
    // tail's tip at h + 12 = 34 then lands on the tooltip's own origin.
    y = -12 - h;
    frame_ = std::make_shared<BalloonFrame>(h);
    frame_->x = 1.25;
    addChild(frame_);
    first_ = makeText(balloonText(), 10, 16, "");
    first_->name = "isi_t";
    first_->autoSize = true;
    first_->y = twoLines ? 3 : 3.5;
    addChild(first_);
    if (twoLines) {
      second_ = makeText(balloonText(), 10, 16, "");
      second_->name = "isi2_t";
      second_->autoSize = true;
      second_->y = 18;
      addChild(second_);
    }
    mouseEnabled = mouseChildren = false;
  }
  void init() {
    first_->setText("");
    if (second_) second_->setText("");
    visible = false;
  }
  // Fills the texts before measuring them, since the frame is sized from the wider line. In the
  // two-line body the first line is set as plain text and the second as HTML; the one-line body
  // reads its text as HTML.
  void isi(const std::string& a, const std::string& b, bool right) {
    double w;
    if (two_) {
      first_->setText(a);
      second_->setHtml(b);
      w = std::max(first_->textWidth(), second_->textWidth());
    } else {
      first_->setHtml(a);
      w = first_->textWidth();
    }
    // The middle is 8 narrower than the text because the caps carry the rest. Text 60 wide gives a
    // middle of 52.
    frame_->part2()->setPieceWidth(w - 8);
    frame_->ind(right);
    // The texts are siblings of the frame, so mirroring the frame does not flip them. They are
    // shifted instead: to the left, text 60 wide starts at -64.25 and ends at -4.25.
    double tx = right ? 8.5 : -(4.25 + w);
    first_->x = tx;
    if (second_) second_->x = tx;
    visible = true;
  }
  void hiding() { visible = false; }
  BalloonFrame* frame() const { return frame_.get(); }

 private:
  bool two_;
  std::shared_ptr<BalloonFrame> frame_;
  std::shared_ptr<TextField> first_, second_;
};

}  // namespace

Tooltip::Tooltip() {
  name = "balonD";
  layer = layer::TOOLTIP;
  visible = false;
}

void Tooltip::setup() {
  addChild(std::make_shared<BalloonBody>("balon_single", false));
  addChild(std::make_shared<BalloonBody>("balon_line", true));
}

void Tooltip::init(Application& m, bool flag) {
  (void)flag;
  main = &m;
  // The two bodies must exist before the lookups below, whose results are used without a null
  // check.
  ensureSetup();
  mouseEnabled = mouseChildren = false;
  child<BalloonBody>("balon_single")->init();
  child<BalloonBody>("balon_line")->init();
  hiding();
}

// Picks the body by whether the text has a line break, and hides the other so the two never
// overlap.
void Tooltip::isi(const std::string& text, bool right) {
  ensureSetup();
  auto* single = child<BalloonBody>("balon_single");
  auto* line = child<BalloonBody>("balon_line");
  size_t nl = text.find('\n');
  if (nl == std::string::npos) {
    line->hiding();
    single->isi(text, "", right);
  } else {
    std::string first = text.substr(0, nl);
    std::string rest = text.substr(nl + 1);
    size_t nl2 = rest.find('\n');
    // There is room for two lines, so what follows a second break is dropped: "A\nB\nC" shows A
    // and B.
    if (nl2 != std::string::npos) rest.erase(nl2);
    single->hiding();
    line->isi(first, rest, right);
  }
  visible = true;
}

// Hides the tooltip as a whole and leaves the bodies' own flags alone; isi sets those again before
// the next showing.
void Tooltip::hiding() { visible = false; }

// ---- Cover -----------------------------------------------------------------

namespace {

constexpr int COVER_FRAMES = 13;

void drawIris(Painter& p, double w, double h, double t) {
  double cx = w / 2, cy = h / 2;
  // Half the diagonal plus 8, so the opening and both rings end beyond the corners. A 640 by 480
  // cover gives 400 + 8 = 408, and halfway through the cubic easing the radius is just 51.
  double maxR = std::sqrt(cx * cx + cy * cy) + 8;
  double r = maxR * ease::cubicIn(t);
  p.newPath();
  p.rect(0, 0, w, h);
  // The circle is swept backwards, against the rectangle, so the fill leaves it open as a hole. Up
  // to a radius of 0.5 the cover stays solid.
  if (r > 0.5) p.arc(cx, cy, r, 360, 0);
  p.fillLinear({0, 0}, {0, h}, {{0, 0x2E8FB0}, {0.55, SEA}, {1, 0x2A9C94}});
  if (r > 0.5) {
    p.newPath();
    p.arc(cx, cy, r, 0, 360);
    p.stroke(SAND, 7);
    p.newPath();
    p.arc(cx, cy, r + 5, 0, 360);
    p.stroke(0xFFFFFF, 2, 0.8);
  }
}

void drawFlash(Painter& p, double w, double h, double radius, double t) {
  p.roundRect(0, 0, w, h, radius);
  p.fill(0xFFFFFF, 0.85 * (1 - ease::quadOut(t)));
  // A shine sweeping across.
  double sx = -60 + (w + 120) * ease::cubicOut(t);
  // The clip keeps the band inside the rounded corners; save and restore stop it from affecting
  // later drawing.
  p.save();
  p.roundRect(0, 0, w, h, radius);
  p.clipPath();
  p.polygon({{sx, 0}, {sx + 38, 0}, {sx + 8, h}, {sx - 30, h}});
  p.fill(0xFFFFFF, 0.55 * (1 - t));
  p.restore();
}

// Builds one clip kind per size and radius and keeps it in a static map, so the returned reference
// stays good for the covers made from it. The sizes are compared exactly.
const ClipKind& coverKind(double w, double h, double radius) {
  static std::map<std::tuple<double, double, double>, std::unique_ptr<ClipKind>> kinds;
  auto& k = kinds[{w, h, radius}];
  if (!k) {
    k = std::make_unique<ClipKind>("Cover", COVER_FRAMES);
    k->label(1, "stand")
        .label(2, "anim")
        .script(1, [](Clip& c) { c.stop(); })
        .script(COVER_FRAMES,
                [](Clip& c) {
                  c.stop();
                  // The script receives the base Clip, hence the cast. Reaching the last frame
                  // makes the cover hide itself, so a caller of showing need not do it.
                  if (auto* cv = dynamic_cast<Cover*>(&c)) cv->hiding();
                })
        .art([w, h, radius](Painter& p, int frame) {
          if (frame < 2) return;
          // Frame 1 is the empty resting frame. Frame 2 gives t = 0 and frame 13 gives 11 / 11 =
          // 1.
          double t = (frame - 2) / double(COVER_FRAMES - 2);
          // A rounded cover gets the white flash; a square one gets the opening iris.
          if (radius > 0)
            drawFlash(p, w, h, radius, t);
          else
            drawIris(p, w, h, t);
        });
  }
  return *k;
}

}  // namespace

Cover::Cover(const std::string& instanceName, double w, double h, double radius)
    : ScreenClip(coverKind(w, h, radius)) {
  name = instanceName;
  layer = layer::COVER;
  mouseEnabled = mouseChildren = false;
  visible = false;
  gotoAndStop(1);
}

void Cover::showing() {
  visible = true;
  gotoAndPlay("anim");
}

// Runs from the last frame's script as well as from callers, and puts the clip back on its empty
// frame.
void Cover::hiding() {
  visible = false;
  gotoAndStop("stand");
}

// ---- WaitScreen --------------------------------------------------------------

namespace {

constexpr int BALL_FRAMES = 24;

const ClipKind& beachBallKind() {
  static const ClipKind k = ClipKind("BeachBall", BALL_FRAMES).art([](Painter& p, int frame) {
    // Runs from 0 to 23/24 and stops short of 1, since that would repeat frame 1 and make the loop
    // stutter.
    double t = (frame - 1) / double(BALL_FRAMES);
    // The absolute sine gives two bounces per loop, 14 high at frames 7 and 19, while the ball
    // turns once.
    double bounce = std::abs(std::sin(t * PI * 2)) * 14;
    double r = 24;
    // Shadow shrinks while the ball is up.
    softShadow(p, 0, r + 20, r * (1 - bounce / 50), 5, 0.28);
    double cy = 14 - bounce;
    const Color colors[6] = {0xE8463A, 0xFFFFFF, 0xFFD23F, 0xFFFFFF, 0x3FA6E0, 0xFFFFFF};
    double spin = t * 360;
    for (int i = 0; i < 6; ++i) {
      p.newPath();
      p.moveTo(0, cy);
      p.arc(0, cy, r, spin + i * 60, spin + i * 60 + 60);
      p.closePath();
      p.fill(colors[i]);
    }
    p.circle(0, cy, r);
    p.fillRadial({-r * 0.4, cy - r * 0.45}, r * 1.6, {{0, 0xFFFFFF, 0.35}, {0.5, 0xFFFFFF, 0}, {1, 0x000000, 0.25}},
                 true);
    p.stroke(0x7A5530, 1.5);
    p.circle(0, cy, 4);
    p.fill(0xFFFFFF, 1, true);
    p.stroke(0x7A5530, 1);
  });
  return k;
}

void drawWaitBackdrop(Painter& p) {
  p.rect(0, 0, STAGE_W, STAGE_H);
  p.fillLinear({0, 0}, {0, STAGE_H}, {{0, 0x2E8FB0}, {0.6, SEA}, {1, 0x2A9C94}});
  // Soft light rays from the middle.
  for (int i = 0; i < 12; ++i) {
    double a0 = i * 30 * PI / 180, a1 = a0 + 12 * PI / 180;
    p.polygon({{320, 210}, {320 + std::cos(a0) * 600, 210 + std::sin(a0) * 600},
               {320 + std::cos(a1) * 600, 210 + std::sin(a1) * 600}});
    p.fill(0xFFFFFF, 0.05);
  }
  p.circle(320, 210, 150);
  p.fillRadial({320, 210}, 150, {{0, 0xFFFFFF, 0.22}, {1, 0xFFFFFF, 0}});
  // Waves along the bottom.
  for (int row = 0; row < 3; ++row) {
    double y = 400 + row * 26;
    p.newPath();
    p.moveTo(0, y);
    // The steps include STAGE_W itself, so the last wave runs past the right edge and leaves no
    // gap. The control point 9 above the line raises the crest by 4.5.
    for (int x = 0; x <= STAGE_W; x += 40) p.quadTo(x + 20, y - 9, x + 40, y);
    p.lineTo(STAGE_W, STAGE_H);
    p.lineTo(0, STAGE_H);
    p.closePath();
    p.fill(0xFFFFFF, 0.07 + row * 0.03);
  }
}

}  // namespace

WaitScreen::WaitScreen(const std::string& instanceName) {
  name = instanceName;
  layer = layer::WAIT;
  // The instance named layar is a plain see-through dim without the ball. Both forms have the text
  // field, so showing2 works on either.
  const bool backdropOnly = instanceName == "layar";
  if (backdropOnly) {
    addShape([](Painter& p) {
      p.rect(0, 0, STAGE_W, STAGE_H);
      p.fill(0x0E2A3A, 0.55);
    });
  } else {
    addShape(drawWaitBackdrop);
    auto ball = makeClip(beachBallKind(), "ball");
    ball->x = 320;
    ball->y = 200;
    ball->mouseEnabled = false;
    addChild(ball);
  }
  TextStyle st = buttonStyle(24);
  st.outlineWidth = 3;
  st.outlineColor = 0x1F5A6E;
  desc_ = makeText(st, STAGE_W, 70, "");
  desc_->name = "desc";
  desc_->y = 262;
  desc_->mouseEnabled = false;
  desc_->visible = false;
  addChild(desc_);
  hitArea = Rect{0, 0, STAGE_W, STAGE_H};
  visible = false;
}

void WaitScreen::showing() {
  // Clears what an earlier showing2 may have left in view, as hiding does not touch the text.
  desc_->visible = false;
  visible = true;
}

void WaitScreen::showing2(const std::string& text) {
  desc_->setText(text);
  desc_->visible = true;
  visible = true;
}

void WaitScreen::hiding() { visible = false; }

// ---- VolumeSlider ------------------------------------------------------------

VolumeSlider::VolumeSlider(const std::string& instanceName, SliderForm f) : W(f.W), form(f) {
  name = instanceName;
  // The groove.
  auto track = std::make_shared<Sprite>();
  track->name = "track";
  const double w = W, gy = form.knobY;
  auto groove = std::make_shared<Shape>([w, gy](Painter& p) {
    p.roundRect(-4, gy - 5, w + 8, 10, 5);
    p.fill(shade(FRAME, -0.25), 1, true);
    p.stroke(FRAME_EDGE, 1.2);
    p.roundRect(-3, gy - 4, w + 6, 3, 2);
    p.fill(SHADOW, 0.18);
  });
  groove->name = "groove";
  track->addChild(groove);
  addChild(track);
  // The filled part.
  box_ = std::make_shared<Shape>();
  // The holder puts the fill two levels below the slider, like the groove and the knob. SliderDrag
  // climbs exactly two parents from the mouse target to find the slider, so keep this depth.
  auto boxHolder = std::make_shared<Sprite>();
  boxHolder->name = "box";
  boxHolder->addChild(box_);
  addChild(boxHolder);
  box_->name = "fill";
  // The handle.
  dragger_ = std::make_shared<Sprite>();
  // SliderDrag recognises a grab by this name on the target's parent, so renaming it would stop
  // dragging.
  dragger_->name = "dragger";
  dragger_->buttonMode = true;
  auto knob = std::make_shared<Shape>([](Painter& p) {
    p.circle(1.5, 2.5, 9);
    p.fill(SHADOW, 0.25);
    p.circle(0, 0, 9);
    p.fillRadial({-3, -4}, 13, {{0, 0xFFE3B0}, {0.6, ACCENT}, {1, shade(ACCENT, -0.2)}}, true);
    p.stroke(shade(ACCENT, -0.55), 1.4);
    p.circle(-2.5, -3, 3);
    p.fill(0xFFFFFF, 0.5);
  });
  knob->name = "knob";
  dragger_->addChild(knob);
  addChild(dragger_);
  setHandle(1);
}

void VolumeSlider::init(Application& m, const std::string& kind) {
  main = &m;
  jenis = kind;
  dragger_->buttonMode = true;
  addedBar();
}

// Gives the bar a new draw closure holding the width by value. The bar reaches 3 past both ends to
// fill the groove's rounded ends, so zero width has to draw nothing at all.
void VolumeSlider::showFill(double w) {
  fillW_ = w;
  const double gy = form.knobY;
  box_->setDraw([w, gy](Painter& p) {
    if (w <= 0) return;
    p.roundRect(-3, gy - 3.5, w + 6, 7, 3.5);
    p.fillLinear({0, gy - 3.5}, {0, gy + 3.5}, {{0, 0x9BE07A}, {1, GOOD}}, true);
    p.stroke(shade(GOOD, -0.4), 1);
  });
}

// Moves the handle and the fill without touching the game's volume. The fraction is held to 0..1;
// with W = 100, 0.5 puts the handle at 50 and the fill at 50, or 52 when barFill is set.
void VolumeSlider::setHandle(double fraction) {
  double x = std::clamp(fraction, 0.0, 1.0) * W;
  dragger_->x = x;
  dragger_->y = form.knobY;
  showFill(form.barFill ? (x > 0 ? x + 2 : 0) : x);
}

// Brings the slider in line with the game's current volume. A kind other than "music" reads the
// effects volume, and without a game object the handle goes to zero.
void VolumeSlider::addedBar() {
  double v = 0;
  if (main) v = jenis == "music" ? main->musicVol : main->sfxVol;
  setHandle(v);
  htg = dragger_->x / W;
}

// Turns the handle's position into a volume, the reverse of addedBar. The handle is first pulled
// back onto the groove, in x and in y.
void VolumeSlider::settingDragBar() {
  double x = std::clamp(dragger_->x, 0.0, W);
  dragger_->x = x;
  dragger_->y = form.knobY;
  showFill(form.barFill ? x + 2 : x);
  htg = x / W;
  if (!main) return;
  // Moving above zero lifts the mute for both music and effects. This has to come before the
  // assignments below, which read the flag.
  if (htg > 0) main->isMuteAll = false;
  // The game gets the volume in hundredths while htg keeps the exact fraction: 37 of 120 is 0.3083
  // and is stored as 0.31.
  double v = std::round(htg * 100) / 100;
  if (jenis == "music") {
    main->musicVol = main->isMuteAll ? 0 : v;
    main->SettingMusic(v);
  } else {
    main->sfxVol = main->isMuteAll ? 0 : v;
    main->sfxTransform = main->sfxVol;
    main->SettingSound(v);
  }
}

// ---- SliderDrag ----------------------------------------------------------------

namespace {

// Climbs n parents and gives null if the tree ends sooner, or if it started from null.
const DisplayObject* up(const DisplayObject* o, int n) {
  while (o && n-- > 0) o = o->parent();
  return o;
}

}  // namespace

void SliderDrag::attach(DisplayObject& owner, VolumeSlider* music, VolumeSlider* sound) {
  // Drops earlier listeners first, so attaching again does not handle each event twice. The new
  // ones capture this object, and owner and sliders are kept as plain pointers, so all of them
  // must stay alive until detach.
  detach();
  owner_ = &owner;
  music_ = music;
  sound_ = sound;
  down_ = owner.addMouseListener(MouseEventType::Down, [this](MouseEvent& e) {
    const DisplayObject* parent = up(e.target, 1);
    if (!parent || parent->name != "dragger") return;
    const DisplayObject* slider = up(e.target, 2);
    // A grandparent with a name other than music_volbar counts as the sound slider; no grandparent
    // means nothing is held.
    held_ = slider && slider->name == "music_volbar" ? music_ : sound_;
    if (held_) held_->dragger()->startDrag();
  });
  move_ = owner.addMouseListener(MouseEventType::Move, [this](MouseEvent& e) {
    if (!held_) return;
    VolumeSlider* s = held_;
    const DisplayObject* grand = up(e.target, 2);
    bool inSlider = grand && (grand->name == "music_volbar" || grand->name == "sound_volbar");
    // Leaving both sliders ends the drag as a release would. The local s keeps the slider at hand
    // after held_ is cleared, so its last position is still applied below.
    if (!inSlider) {
      s->dragger()->stopDrag();
      held_ = nullptr;
    }
    s->settingDragBar();
  });
  up_ = owner.addMouseListener(MouseEventType::Up, [this](MouseEvent&) {
    if (!held_) return;
    VolumeSlider* s = held_;
    s->dragger()->stopDrag();
    held_ = nullptr;
    s->settingDragBar();
  });
}

// Ends a drag under way without applying its position, then removes the listeners. An id of 0
// means none was added, so calling this twice, or before attach, does nothing.
void SliderDrag::detach() {
  if (held_) held_->dragger()->stopDrag();
  held_ = nullptr;
  if (owner_) {
    for (int id : {down_, up_, move_})
      if (id) owner_->removeMouseListener(id);
  }
  down_ = up_ = move_ = 0;
  owner_ = nullptr;
}

// ---- The game object's screens -------------------------------------------------

int layerOf(const DisplayObject* child) {
  // Screens carry their own layer. Other children are the map, known by its name, or count as the
  // world, as does a null child.
  if (auto* s = dynamic_cast<const ScreenClip*>(child)) return s->layer;
  if (child && child->name == "MapSprite") return layer::MAP;
  return layer::WORLD;
}

void addScreen(Application& app, const ScreenPtr& clip, int atLayer) {
  clip->layer = atLayer;
  addScreen(app, clip);
}

void addScreen(Application& app, const ScreenPtr& clip) {
  // Taken out before the search, so that the index is counted without it. Adding a screen again
  // therefore moves it to the top of its layer.
  if (clip->parent() == &app) clip->removeFromParent();
  int index = app.numChildren();
  // Finds the first child on a higher layer and inserts before it, after those on the same layer.
  // Among layers 0, 2, 2, 5 a new 2 goes to index 3. This relies on the children already being in
  // layer order.
  for (int i = 0; i < app.numChildren(); ++i)
    if (layerOf(app.getChildAt(i)) > clip->layer) {
      index = i;
      break;
    }
  app.addChildAt(clip, index);
}

// Looks among the game object's own members first, so a screen held there is found even when it is
// not a child. An empty member falls through to the search by instance name.
ScreenClip* screenNamed(Application& app, const std::string& n) {
  auto as = [](const auto& ptr) { return dynamic_cast<ScreenClip*>(ptr.get()); };
  // The keys are lookup names and need not match the member: stageAutoPaused gives autoPausedClip.
  // The table is built anew on every call, so it follows members that have been replaced.
  const std::pair<const char*, ScreenClip*> typed[] = {
      {"navigator1", as(app.navigator1)},       {"navigator2", as(app.navigator2)},
      {"navigator3", as(app.navigator3)},       {"autoSavedClip", as(app.autoSavedClip)},
      {"stageAutoPaused", as(app.autoPausedClip)}, {"pauseD", as(app.pauseD)},
      {"statD", as(app.statD)},                 {"dayAnime", as(app.dayAnime)},
      {"moneyD", as(app.moneyD)},               {"waitLayar", as(app.waitLayar)},
      {"DB_object0", as(app.DB_object0)},       {"DB_object1", as(app.DB_object1)},
      {"DB_object2", as(app.DB_object2)},       {"DB_object3", as(app.DB_object3)},
      {"DB_object4", as(app.DB_object4)},       {"DB_object5", as(app.DB_object5)},
      {"DB_object6", as(app.DB_object6)},       {"warningDestroy", as(app.warningDestroy)},
      {"propertyD", as(app.propertyD)},         {"quickdestroyNotif", as(app.quickdestroyNotif)},
      {"dialog_scenery", as(app.dialog_scenery)}, {"dialog_extra", as(app.dialog_extra)},
      {"expandD", as(app.expandD)},             {"dialog_tips", as(app.dialog_tips)},
      {"navigatorX", as(app.navigatorX)},       {"blackD", as(app.blackD)},
      {"blackD2", as(app.blackD2)},             {"balonD", as(app.balonD)},
      {"tutup", as(app.tutup)},                 {"tutupD", as(app.tutupD)},
  };
  for (auto& [key, clip] : typed)
    if (n == key && clip) return clip;
  for (const auto& c : app.children())
    if (c->name == n)
      if (auto* s = dynamic_cast<ScreenClip*>(c.get())) return s;
  return nullptr;
}

ColorTransform darkTint() { return ColorTransform::tint(0x000000, 0.5); }

}  // namespace pq

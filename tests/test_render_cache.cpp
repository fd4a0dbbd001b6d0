// The stage renderer that keeps its frame: after every kind of change to the
// tree, its bitmaps or the target, the kept frame must be pixel for pixel
// what a full repaint draws, and an unchanged frame touches nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "platform/bitmap.h"
#include "platform/clip.h"
#include "platform/display.h"
#include "platform/painter.h"
#include "platform/render_cache.h"
#include "platform/stage.h"
#include "platform/text.h"

using namespace pq;

namespace {

// The kind is built once, on the first call, and the same one is handed out afterwards. Its art
// differs per frame: frame 1 is a red disc of radius 9, frame 2 a blue one of radius 6. Going from
// 1 to 2 therefore has to bring back the ring of background that the smaller disc no longer
// covers.
const ClipKind& lampKind() {
  static const ClipKind k = ClipKind("CacheLamp", 3).art([](Painter& p, int frame) {
    if (frame == 3) return;  // draws nothing
    p.circle(10, 10, frame == 1 ? 9 : 6);
    p.fill(frame == 1 ? 0xE04020 : 0x2040E0, 0.8);
  });
  return k;
}

// Stripes, so that a wrong offset or a missed region shows.
std::shared_ptr<BitmapData> stripes(int w, int h, uint32_t a, uint32_t b, double scale = 0) {
  auto d = std::make_shared<BitmapData>(w, h, a, scale);
  // The period is 6 units, the first 3 of them in colour b. At w = 40 the last stripe starts at 36
  // and column 39 keeps colour a. The casts are needed because an int variable inside braces does
  // not narrow to double implicitly.
  for (int x = 0; x < w; x += 6) d->fillRect({double(x), 0, 3, double(h)}, b);
  return d;
}

// A stage with the kinds of objects the game draws: a large canvas under
// everything, a layer of overlapping sprites (clip, bitmaps, a shape, a
// text field), and a transformed group, drawn at 2 pixels a unit.
struct Scene {
  // A Scene must be built inside the test body, after the fixture's SetUp has set the render scale
  // to 2, so that its objects are made at the same scale as the target. The renderer and the
  // target live as long as the scene, which is what lets one frame build on the last.
  Stage stage;
  BitmapData target{STAGE_W, STAGE_H, 0, 2};
  gfx::StageRenderer renderer;
  std::shared_ptr<Bitmap> canvas, b, c, scaled;
  std::shared_ptr<Sprite> layer, group;
  ClipPtr lamp;
  std::shared_ptr<Shape> shape;
  std::shared_ptr<TextField> text;

  Scene() {
    canvas = std::make_shared<Bitmap>(stripes(520, 360, 0xFF306090, 0xFF60A0C0));
    canvas->x = 40;
    canvas->y = 30;
    stage.addChild(canvas);
    layer = std::make_shared<Sprite>();
    layer->x = 10;
    layer->y = 20;
    stage.addChild(layer);
    lamp = makeClip(lampKind(), "lamp");
    lamp->stop();
    lamp->x = 100;
    lamp->y = 100;
    layer->addChild(lamp);
    // Within the layer b covers x 108 to 148 and y 104 to 134, and the lamp's disc x 101 to 119
    // and y 101 to 119, so they overlap. Both of b's colours are translucent, so a change to the
    // lamp or to their order shows through it.
    b = std::make_shared<Bitmap>(stripes(40, 30, 0x80FF8000, 0xC0008000));
    b->x = 108;
    b->y = 104;
    layer->addChild(b);
    c = std::make_shared<Bitmap>(stripes(30, 30, 0xFFF0F0F0, 0xFF202020));
    c->x = 300;
    c->y = 200;
    layer->addChild(c);
    shape = std::make_shared<Shape>([](Painter& p) {
      p.roundRect(0, 0, 50, 24, 6);
      p.fill(0x40C060, 0.9);
    });
    // On the stage this is x 210.5 and y 170.25. At 2 pixels a unit that gives pixel 421 across,
    // which is whole, but 340.5 down, so the top and bottom edges fall between pixel rows.
    shape->x = 200.5;
    shape->y = 150.25;
    layer->addChild(shape);
    text = std::make_shared<TextField>(TextStyle{}, 120, 20);
    text->setText("Palm Quay");
    text->x = 60;
    text->y = 300;
    layer->addChild(text);
    group = std::make_shared<Sprite>();
    group->x = 420;
    group->y = 260;
    // The rotation, together with the uneven scale of the bitmap inside, gives the scene one entry
    // that cannot be drawn by copying its pixels straight across.
    group->rotation = 12;
    stage.addChild(group);
    scaled = std::make_shared<Bitmap>(stripes(24, 18, 0xFFC03060, 0xFF30C060));
    scaled->scaleX = 1.5;
    scaled->scaleY = 1.25;
    group->addChild(scaled);
  }

  void render() { renderer.render(stage, target); }

  // The pixels that differ from a full repaint, with the first of them.
  std::string differences() const {
    // The reference starts from cleared pixels with the size and scale of the target, and it is
    // drawn without the scene's renderer, so comparing does not disturb the frame that renderer
    // keeps.
    BitmapData full(STAGE_W, STAGE_H, 0, 2);
    gfx::renderStage(stage, full);
    int n = 0, fx = -1, fy = -1;
    for (int y = 0; y < full.pixelHeight(); ++y)
      for (int x = 0; x < full.pixelWidth(); ++x)
        if (full.pixels()[y * full.pixelWidth() + x] != target.pixels()[y * target.pixelWidth() + x]) {
          // The scan goes row by row, so this is the topmost difference, and the leftmost within
          // its row. The position is in pixels: halve it for stage units.
          if (n++ == 0) fx = x, fy = y;
        }
    // The empty string means equal. Tests compare against it so that a failure prints the count
    // and the place.
    if (n == 0) return "";
    return std::to_string(n) + " pixels differ, the first at (" + std::to_string(fx) + ", " + std::to_string(fy) + ")";
  }
};

class RenderCache : public ::testing::Test {
 protected:
  // The render scale is static, shared by every test in the process, so the old value is saved
  // here and put back in TearDown.
  void SetUp() override {
    oldScale_ = DisplayObject::renderScale();
    DisplayObject::setRenderScale(2);
  }
  void TearDown() override { DisplayObject::setRenderScale(oldScale_); }
  double oldScale_ = 1;
};

// One test case. prepare shapes the scene before anything is rendered, and apply makes the change
// whose repaint is tested. apply may render frames of its own, but its last change is left for the
// test to render.
struct Mutation {
  const char* name;
  std::function<void(Scene&)> apply;
  std::function<void(Scene&)> prepare = nullptr;  // before the first frame
};
// GoogleTest finds this by argument lookup and prints the case's name instead of the bytes of the
// struct.
void PrintTo(const Mutation& c, std::ostream* os) { *os << c.name; }

// Each change after one frame, and after many unchanged frames (when the
// renderer keeps the calm entries composited apart).
class RenderCacheMutation : public RenderCache, public ::testing::WithParamInterface<std::tuple<Mutation, bool>> {};

// A second bitmap showing c's pixels (shared), tinted, beside it.
Bitmap& addTwin(Scene& s, const ColorTransform& ct) {
  // The twin lies at x 340 to 370 and y 120 to 150 in the layer, clear of c at 300 to 330 and 200
  // to 230, so a mistake in either one is not hidden by the other.
  auto t = std::make_shared<Bitmap>(s.c->data->clone());
  t->name = "twin";
  t->x = 340;
  t->y = 120;
  t->colorTransform = ct;
  s.layer->addChild(t);
  // The local pointer ends here, so the reference relies on the layer to keep the child alive.
  return *t;
}
// The lookup result is dereferenced unchecked, so addTwin must have run on this scene first.
Bitmap& twin(Scene& s) { return *s.layer->child<Bitmap>("twin"); }

// Scaled and rotated bitmaps across the rows a whole-target paint would be
// cut into bands at (the quarters of the target), and one along its height.
void addAcrossTheBands(Scene& s) {
  const double quarter = STAGE_H / 4.0;
  for (int k = 1; k < 4; ++k) {
    auto d = std::make_shared<Bitmap>(stripes(30, 20, 0xC0A03070, 0xFF70A030));
    d->x = 60 + 120 * k;
    // The scaled height is 20 * 0.95 = 19, so taking off half of it, 9.5, centres the unrotated
    // bitmap on the quarter line. The rotation then grows with k: 7, 14 and 21 degrees.
    d->y = k * quarter - 9.5;
    d->scaleX = 1.3;
    d->scaleY = 0.95;
    d->rotation = 7 * k;
    s.stage.addChild(d);
  }
  auto tall = std::make_shared<Bitmap>(stripes(12, 40, 0xFF2050A0, 0xFFA05020));
  tall->x = 600.5;
  // The bitmap is 40 units high, so this factor stretches it to exactly the stage height and it
  // crosses all three quarter lines.
  tall->scaleY = STAGE_H / 40.0;
  s.stage.addChild(tall);
}

// Each entry is a name, the change and, where needed, a preparation. The names become test names,
// so they must be unique and hold just letters, digits and underscores. The lambdas capture
// nothing: all they need is reached through the scene.
const Mutation kMutations[] = {
    {"SpriteMovedByWholeUnits", [](Scene& s) { s.b->x += 7; }},
    {"ScaledAcrossTheBandsMoved", [](Scene& s) { s.stage.getChildAt(s.stage.numChildren() - 1)->x += 0.4; },
     [](Scene& s) {
       addAcrossTheBands(s);
       // The tall bitmap was added last. With it gone the last child is the one rotated by 21
       // degrees, and that is what the change moves, by 0.4 units or 0.8 of a pixel.
       s.stage.removeChildAt(s.stage.numChildren() - 1);
     }},
    {"ScaledAcrossTheBandsPanned",
     [](Scene& s) {
       // Every direct child of the stage moves by the same 12 pixels, the rotated group and the
       // scaled bitmaps included, so this is a pan in which some entries are not plain copies.
       for (int i = 0; i < s.stage.numChildren(); ++i) s.stage.getChildAt(i)->x -= 6;
     },
     addAcrossTheBands},
    {"SpriteMovedByAFraction", [](Scene& s) { s.b->y += 0.3; }},
    {"ShapeAtAFractionMoved", [](Scene& s) { s.shape->x += 1.75; }},
    {"ContainerMoved", [](Scene& s) { s.layer->x -= 13; }},
    {"GroupRotated", [](Scene& s) { s.group->rotation += 20; }},
    {"ChildScaled", [](Scene& s) { s.c->scaleX = 0.7; }},
    {"OverlappingChildrenSwapped", [](Scene& s) { s.layer->swapChildren(s.lamp.get(), s.b.get()); }},
    {"ChildRaisedToTheTop", [](Scene& s) { s.layer->setChildIndex(s.lamp.get(), s.layer->numChildren() - 1); }},
    {"ChildAdded",
     [](Scene& s) {
       auto d = std::make_shared<Bitmap>(stripes(20, 20, 0xFF000000, 0xFFFFFF00));
       d->x = 115;
       d->y = 110;
       // Index 1 puts it above the lamp and below b. It covers x 115 to 135 and y 110 to 130,
       // wholly under the translucent b, so b has to be drawn again over it.
       s.layer->addChildAt(d, 1);
     }},
    {"ChildRemoved", [](Scene& s) { s.b->removeFromParent(); }},
    {"AllRemoved", [](Scene& s) { s.stage.removeChildren(); }},
    {"ChildHidden", [](Scene& s) { s.lamp->visible = false; }},
    {"ContainerHidden", [](Scene& s) { s.layer->visible = false; }},
    {"AlphaHalved", [](Scene& s) { s.b->alpha = 0.5; }},
    {"ContainerAlphaToZero", [](Scene& s) { s.layer->alpha = 0; }},
    {"TintedChild", [](Scene& s) { s.c->colorTransform = ColorTransform::tint(0xFF0000, 0.5); }},
    {"TintedContainer", [](Scene& s) { s.layer->colorTransform = ColorTransform::tint(0x0000FF, 0.3); }},
    {"ColourTransformOfATransformedGroup", [](Scene& s) { s.group->colorTransform.aMul = 0.6; }},
    {"TintedChildMoved", [](Scene& s) { s.b->x += 3; },
     [](Scene& s) { s.b->colorTransform = ColorTransform::tint(0x000000, 0.5); }},
    {"TintChanged", [](Scene& s) { s.b->colorTransform = ColorTransform::tint(0x00FF00, 0.4); },
     [](Scene& s) { s.b->colorTransform = ColorTransform::tint(0x000000, 0.5); }},
    {"TintedBitmapPixelsFilled", [](Scene& s) { s.c->data->fillRect({4, 4, 6, 5}, 0x8000FF00); },
     [](Scene& s) { s.c->colorTransform = ColorTransform::tint(0x000000, 0.5); }},
    {"TintedBitmapReplaced", [](Scene& s) { s.c->data = stripes(30, 30, 0x80FF8000, 0xFF0000FF); },
     [](Scene& s) { s.c->colorTransform = ColorTransform::tint(0x000000, 0.5); }},
    {"TintedChildHalfFaded", [](Scene& s) { s.c->alpha = 0.5; },
     [](Scene& s) { s.c->colorTransform = ColorTransform::tint(0x3050FF, 0.6); }},
    {"TintRemoved", [](Scene& s) { s.c->colorTransform = ColorTransform{}; },
     [](Scene& s) { s.c->colorTransform = ColorTransform::tint(0x000000, 0.5); }},
    {"TintedTwinAdded", [](Scene& s) { addTwin(s, ColorTransform::tint(0x000000, 0.5)); },
     [](Scene& s) { s.c->colorTransform = ColorTransform::tint(0x000000, 0.5); }},
    {"TintedTwinDrawnOn", [](Scene& s) { twin(s).data->fillRect({2, 3, 9, 7}, 0xFF00C0FF); },
     [](Scene& s) {
       s.c->colorTransform = ColorTransform::tint(0x000000, 0.5);
       // c and its twin begin with equal pixels and an equal tint, so they look the same until the
       // change draws on one. The other must then keep its old look.
       addTwin(s, s.c->colorTransform);
     }},
    {"TintedBitmapWithATwinDrawnOn", [](Scene& s) { s.c->data->fillRect({2, 3, 9, 7}, 0xFF00C0FF); },
     [](Scene& s) {
       s.c->colorTransform = ColorTransform::tint(0x000000, 0.5);
       // The same start as the case before, but here the drawing goes to c and the twin has to
       // stay as it was.
       addTwin(s, s.c->colorTransform);
     }},
    {"TwinTintedApart", [](Scene& s) { twin(s).colorTransform = ColorTransform::tint(0x20FF40, 0.7); },
     [](Scene& s) {
       s.c->colorTransform = ColorTransform::tint(0x000000, 0.5);
       // The pixels stay equal here and just the tints part, so a tinted picture cannot be told
       // apart by its pixels alone.
       addTwin(s, s.c->colorTransform);
     }},
    {"ClipFrameChanged", [](Scene& s) { s.lamp->gotoAndStop(2); }},
    {"ClipFrameDrawsNothing", [](Scene& s) { s.lamp->gotoAndStop(3); }},
    {"ShapeRedrawn",
     [](Scene& s) {
       // The new disc covers 20 by 20 units where the old shape covered 50 by 24, so the part to
       // its right and below must go back to what lies behind.
       s.shape->setDraw([](Painter& p) {
         p.circle(10, 10, 10);
         p.fill(0x101010);
       });
     }},
    {"TextChanged", [](Scene& s) { s.text->setText("Palm Quay Resort"); }},
    {"BitmapPixelsFilled", [](Scene& s) { s.c->data->fillRect({4, 4, 6, 5}, 0xFF00FF00); }},
    {"BitmapInkErasedAtItsEdge", [](Scene& s) { s.c->data->fillRect({15, 0, 15, 30}, 0); }},
    {"CanvasPixelsCopied",
     [](Scene& s) {
       BitmapData tile(24, 12, 0xFFFFFF00);
       s.canvas->data->copyPixels(tile, {0, 0, 24, 12}, {100, 80});
     }},
    {"CanvasPixelChangedManyTimes",
     [](Scene& s) {
       // Twenty separate changes fall between two frames, on a diagonal from (10, 5) to (219,
       // 138). The added colour reaches 19 * 9 = 171, so it stays in the blue byte and the alpha
       // stays full.
       for (int i = 0; i < 20; ++i) s.canvas->data->setPixel32(10 + 11 * i, 5 + 7 * i, 0xFF000000 + i * 9);
     }},
    {"ScaledBitmapPixelsChanged", [](Scene& s) { s.scaled->data->fillRect({3, 3, 2, 2}, 0xFFFFFFFF); }},
    {"ScaledBitmapLosesSmoothing", [](Scene& s) { s.scaled->smoothing = false; }},
    {"BitmapReplaced", [](Scene& s) { s.b->data = stripes(40, 30, 0xFF8000FF, 0x40FFFFFF); }},
    {"SpriteMovedHalfOffTheTarget", [](Scene& s) { s.c->x = 630 - s.layer->x; }},
    {"SpriteMovedOnFromOffTheTarget",
     [](Scene& s) {
       s.c->x = 900;
       // The frame in between matters: the renderer has to draw once without the sprite in view,
       // and then bring it back from that state.
       s.render();
       s.c->x = 500;
     }},
    {"TargetDrawnOnBySomeoneElse", [](Scene& s) { s.target.fillRect({0, 0, 200, 100}, 0xFF000000); }},
    {"StageColourTransform", [](Scene& s) { s.stage.colorTransform = ColorTransform::tint(0x00FF00, 0.2); }},
    {"ContainerClipped", [](Scene& s) { s.layer->clipRect = Rect{95, 95, 60.5, 40}; }},
    {"ClippedChildMoved", [](Scene& s) { s.b->y += 9; }, [](Scene& s) { s.layer->clipRect = Rect{95, 95, 60, 40}; }},
    {"ClipMovedOverStillChildren", [](Scene& s) { s.layer->clipRect = Rect{101, 90, 60, 40}; },
     [](Scene& s) { s.layer->clipRect = Rect{95, 95, 60, 40}; }},
    {"ClippedContainerMoved", [](Scene& s) { s.layer->x += 6; }, [](Scene& s) { s.layer->clipRect = Rect{95, 95, 60, 40}; }},
    {"ClipOfATransformedGroup", [](Scene& s) { s.group->clipRect = Rect{4, 2, 20, 14}; }},
    {"ClipDropped", [](Scene& s) { s.layer->clipRect.reset(); }, [](Scene& s) { s.layer->clipRect = Rect{95, 95, 60, 40}; }},
    {"PannedByWholePixels",
     [](Scene& s) {
       // Both pointers are cast to the common base because the braced list needs a single type.
       // The step of 5 and -3 units is 10 and -6 pixels. The group is removed beforehand, so all
       // that is left on the stage moves together.
       for (auto* o : {static_cast<DisplayObject*>(s.canvas.get()), static_cast<DisplayObject*>(s.layer.get())})
         o->x += 5, o->y -= 3;
     },
     [](Scene& s) { s.group->removeFromParent(); }},
    {"PannedTwiceThenStopped",
     [](Scene& s) {
       // Three panned frames of 4 pixels each are rendered here. The jump of 80 pixels along the
       // other axis is left for the test's own render.
       for (int i = 0; i < 3; ++i) {
         s.canvas->x -= 2;
         s.layer->x -= 2;
         s.render();
       }
       s.canvas->y += 40;
       s.layer->y += 40;
     },
     [](Scene& s) { s.group->removeFromParent(); }},
    {"PannedWithAnotherChange",
     [](Scene& s) {
       s.canvas->x += 4;
       s.layer->x += 4;
       // The lamp changes in the same frame as the pan, so shifting the kept pixels is not enough:
       // the lamp's place must also be drawn anew.
       s.lamp->gotoAndStop(2);
     },
     [](Scene& s) { s.group->removeFromParent(); }},
    {"PannedWhileTheCanvasChanges",
     [](Scene& s) {
       for (int i = 0; i < 3; ++i) {
         s.canvas->x += 3;
         s.layer->x += 3;
         // The canvas is drawn on and moved before the same render, with the blocks at x 40, 70
         // and 100. The changed area therefore has to be placed with the new position of the
         // canvas, not the old one.
         s.canvas->data->fillRect({double(40 + 30 * i), 50, 12, 8}, 0xFF000000 + 0x300000 * i);
         s.render();
       }
       // A last step without any drawing, so the frame the test checks is a pan that follows
       // frames in which the pixels changed too.
       s.canvas->x += 3;
       s.layer->x += 3;
     },
     [](Scene& s) { s.group->removeFromParent(); }},
    {"PannedWithTintedSprites",
     [](Scene& s) {
       s.canvas->x -= 6;
       s.layer->x -= 6;
     },
     [](Scene& s) {
       s.group->removeFromParent();
       // The tint sits on the layer, so each sprite in it gets it by inheritance while the canvas
       // stays untinted, and both move by the same 12 pixels.
       s.layer->colorTransform = ColorTransform::tint(0x000000, 0.5);
     }},
    {"CanvasDrawnOnWhereOffTheTargetThenShown",
     [](Scene& s) {
       s.canvas->data->fillRect({0, 300, 520, 40}, 0);
       s.canvas->data->fillRect({200, 320, 30, 10}, 0xFFFF0000);
       // With the canvas at STAGE_H - 120 its rows from 120 on lie below the target, so the
       // drawing at rows 300 to 340 shows nothing in this frame. Moving the canvas back to y 30
       // brings those rows to 330 to 370 on the stage, and they must appear as drawn.
       s.render();
       s.canvas->y = 30;
     },
     [](Scene& s) { s.canvas->y = STAGE_H - 120; }},
    {"PannedByAFraction",
     [](Scene& s) {
       // A quarter of a unit is half a pixel: the canvas goes from pixel 80 to 80.5, so this pan
       // cannot be had by shifting whole pixels.
       s.canvas->x += 0.25;
       s.layer->x += 0.25;
     },
     [](Scene& s) { s.group->removeFromParent(); }},
};

TEST_P(RenderCacheMutation, KeptFrameMatchesAFullRepaint) {
  const auto& [m, settled] = GetParam();
  Scene s;
  if (m.prepare) m.prepare(s);
  for (int i = settled ? 40 : 1; i > 0; --i) s.render();
  // Checked before the change and fatal, so that a scene already drawn wrong is not blamed on the
  // mutation.
  ASSERT_EQ(s.differences(), "") << "first frames";
  m.apply(s);
  s.render();
  EXPECT_EQ(s.differences(), "") << "after the change";
  // Nothing changes before this frame. It catches a repaint that looked right but left the
  // renderer with stale notes about what it had drawn.
  s.render();
  EXPECT_EQ(s.differences(), "") << "a frame later";
}

// Combine runs each mutation twice, after 1 frame and after 40, for example as ChildAdded and
// ChildAdded_Settled.
INSTANTIATE_TEST_SUITE_P(Changes, RenderCacheMutation, ::testing::Combine(::testing::ValuesIn(kMutations), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<Mutation, bool>>& i) {
                           return std::string(std::get<0>(i.param).name) + (std::get<1>(i.param) ? "_Settled" : "");
                         });

TEST_F(RenderCache, AnUnchangedFrameTouchesNoPixels) {
  Scene s;
  s.render();
  // The first frame's own painting is dropped here; otherwise the check at the end would still
  // find it.
  s.target.takeDirty();
  const uint64_t v = s.target.version();
  s.render();
  EXPECT_EQ(s.target.version(), v);
  EXPECT_TRUE(s.target.takeDirty().empty());
}

TEST_F(RenderCache, OnlyTheChangedAreaIsRedrawn) {
  Scene s;
  s.render();
  s.target.takeDirty();
  // The lamp moves by one unit: its old and new box, in pixels.
  s.lamp->x += 1;
  s.render();
  Rect dirty = s.target.takeDirty();
  EXPECT_FALSE(dirty.empty());
  // The disc is 18 units across. Its old and new places together span 19 by 18 units, or 38 by 36
  // pixels, and the limit of 44 by 40 leaves a small margin for soft edges.
  EXPECT_LE(dirty.w * dirty.h, 44.0 * 40.0);
  EXPECT_EQ(s.differences(), "");
}

TEST_F(RenderCache, CalmEntriesAreKeptInTheBaseAndAPanScrollsIt) {
  Scene s;
  // The group stays put in the pan below, so it is taken out: then all remaining entries move by
  // one offset.
  s.group->removeFromParent();
  s.render();
  // After a single frame no entry has yet been still for long enough to go into the base.
  EXPECT_EQ(s.renderer.stats().baseEntries, 0);
  for (int i = 0; i < 40; ++i) s.render();
  const int all = s.renderer.stats().entries;
  // Forty unchanged frames later every entry is in the base, and the last of those frames drew
  // nothing.
  EXPECT_EQ(s.renderer.stats().baseEntries, all);
  EXPECT_EQ(s.renderer.stats().redrawn, 0);
  // A pan: the base moves, and only the strip it uncovers is drawn again.
  s.canvas->x -= 4;
  s.layer->x -= 4;
  s.render();
  gfx::StageRenderer::Stats st = s.renderer.stats();
  EXPECT_TRUE(st.baseScrolled);
  EXPECT_EQ(st.baseEntries, all);
  // The pan of 4 units is 8 pixels, so the uncovered strip is 8 pixels wide and as high as the
  // target.
  EXPECT_EQ(st.baseRedrawn, 8 * s.target.pixelHeight());
  EXPECT_EQ(s.differences(), "");
  // An entry that keeps changing leaves the base after a while; the base
  // then ends below it.
  for (int i = 0; i < 60; ++i) {
    // The lamp alternates between frames 1 and 2, so it looks different from one render to the
    // next.
    s.lamp->gotoAndStop(1 + i % 2);
    s.render();
  }
  // The lamp is the first child of the layer, so just the canvas lies below it. The sprites above
  // are still, yet they leave the base as well, since it holds an unbroken run from the bottom up.
  EXPECT_EQ(s.renderer.stats().baseEntries, 1);  // the canvas under it
  EXPECT_FALSE(s.renderer.stats().baseScrolled);
  EXPECT_EQ(s.differences(), "");
}

TEST_F(RenderCache, ATargetSwitchedToOrResizedIsPaintedWhole) {
  Scene s;
  s.render();
  // Opaque black differs from the cleared reference, so anything the renderer left unpainted or
  // blended onto would show in the comparison.
  BitmapData other(STAGE_W, STAGE_H, 0xFF000000, 2);
  s.renderer.render(s.stage, other);
  BitmapData full(STAGE_W, STAGE_H, 0, 2);
  gfx::renderStage(s.stage, full);
  // The rows lie without gaps and a pixel takes 4 bytes, so one compare covers the whole frame.
  EXPECT_EQ(std::memcmp(other.pixels(), full.pixels(), size_t(full.pixelWidth()) * full.pixelHeight() * 4), 0);
  // Back to the first target, which the renderer no longer holds as its own.
  s.b->x += 3;
  s.render();
  EXPECT_EQ(s.differences(), "");
}

TEST(BitmapChanges, ChangedSinceCoversEveryChangeAfterAVersion) {
  BitmapData b(100, 100, 0, 1);
  const uint64_t v0 = b.version();
  EXPECT_TRUE(b.changedSince(v0).empty());
  b.fillRect({10, 10, 5, 5}, 0xFF000000);
  const uint64_t v1 = b.version();
  b.fillRect({50, 60, 4, 4}, 0xFF000000);
  EXPECT_EQ(b.changedSince(v1), (Rect{50, 60, 4, 4}));
  // The two changes are reported as one box around both: from (10, 10) to (54, 64), hence 44 by
  // 54.
  EXPECT_EQ(b.changedSince(v0), (Rect{10, 10, 44, 54}));
  // Far more changes than the history holds: still all covered.
  for (int i = 0; i < 30; ++i) b.setPixel32(i * 3, 90, 0xFFFFFFFF);
  Rect r = b.changedSince(v1);
  // The pixels run from x 0 to 87 in row 90, and the earlier rectangle starts at y 60. The checks
  // are inequalities because the answer may be larger than the exact box, but must not be smaller.
  EXPECT_LE(r.x, 0);
  EXPECT_GE(r.right(), 88);
  EXPECT_LE(r.y, 60);
  EXPECT_GE(r.bottom(), 91);
  EXPECT_TRUE(b.changedSince(b.version()).empty());
  // Every bitmap has its own id, also where an address is reused.
  auto a1 = std::make_unique<BitmapData>(4, 4);
  uint64_t id1 = a1->id();
  // Freed before the next one is made, so that the allocator may hand out the same address again.
  a1.reset();
  auto a2 = std::make_unique<BitmapData>(4, 4);
  EXPECT_NE(a2->id(), id1);
}

// Ink asked for some rows, the pixels changed, then asked for others: the
// bands given equal those of a bitmap freshly made of the same pixels.
struct InkCase {
  const char* name;
  std::function<void(BitmapData&)> change;
  int askedBefore0, askedBefore1;  // the rows asked for before the change
};
void PrintTo(const InkCase& c, std::ostream* os) { *os << c.name; }

class BitmapInk : public ::testing::TestWithParam<InkCase> {};

// The first ink call gives the bitmap something to remember, and the change may make it outdated.
// What it answers afterwards is held against a bitmap that has not been asked before.
TEST_P(BitmapInk, EveryBandAskedForIsThatOfTheFreshPixels) {
  const InkCase& c = GetParam();
  BitmapData b(100, 200, 0, 1);
  b.fillRect({20, 10, 30, 150}, 0xFF204060);
  b.fillRect({70, 120, 10, 20}, 0x80FFFFFF);
  (void)b.ink(c.askedBefore0, c.askedBefore1);
  c.change(b);
  BitmapData fresh(100, 200, 0, 1);
  fresh.copyPixels(b, {0, 0, 100, 200}, {0, 0}, false);
  const auto& want = fresh.ink();
  // Asks for rows 0 to 50, 70 to 120 and 140 to 190. The gaps in between are left for the full
  // request below, which must join bands already asked for with bands that were not.
  for (int y0 = 0; y0 < 200; y0 += 70) {
    const auto& got = b.ink(y0, y0 + 50);
    // Bands are indexed from the top of the bitmap, not from y0. The first one is the band holding
    // y0, even if it starts above it.
    for (int k = y0 / BitmapData::INK_BAND; k * BitmapData::INK_BAND < std::min(y0 + 50, 200); ++k) {
      EXPECT_EQ(got[k].x1, want[k].x1) << "band " << k;
      EXPECT_EQ(got[k].x2, want[k].x2) << "band " << k;
    }
  }
  const auto& all = b.ink();
  // Fatal, because the loop below indexes both lists by the size of one.
  ASSERT_EQ(all.size(), want.size());
  for (size_t k = 0; k < all.size(); ++k)
    EXPECT_TRUE(all[k].x1 == want[k].x1 && all[k].x2 == want[k].x2) << "band " << k;
}

INSTANTIATE_TEST_SUITE_P(
    Changes, BitmapInk,
    ::testing::Values(
        InkCase{"InkAddedInRowsNotAskedFor", [](BitmapData& b) { b.fillRect({5, 180, 90, 6}, 0xFF000000); }, 0, 64},
        InkCase{"InkErasedInRowsAskedFor", [](BitmapData& b) { b.fillRect({0, 0, 100, 100}, 0); }, 0, 200},
        InkCase{"InkWidenedAcrossBandsAskedForInPart", [](BitmapData& b) { b.fillRect({0, 50, 100, 40}, 0xFF0000FF); },
                60, 70},
        InkCase{"MoreChangesThanTheHistoryHolds",
                [](BitmapData& b) {
                  for (int i = 0; i < 30; ++i) b.setPixel32(3 * i, 6 * i + 5, 0xFFFFFFFF);
                },
                0, 200},
        InkCase{"WrittenThroughItsPixels",
                [](BitmapData& b) {
                  b.pixels()[150 * b.pixelWidth() + 95] = 0xFF00FF00;
                  // The line above writes straight into memory without a drawing call, so this is
                  // what reports the change, with the same column 95 and row 150.
                  b.markDirty({95, 150, 1, 1});
                },
                100, 200},
        InkCase{"GivenAnotherBitmapsPixels",
                [](BitmapData& b) {
                  BitmapData other(100, 200, 0, 1);
                  other.fillRect({90, 190, 5, 5}, 0xFF808080);
                  // The other bitmap ends with the lambda, so b has to keep the shared pixels by
                  // itself for the checks that follow.
                  b.sharePixels(other);
                },
                0, 200},
        InkCase{"NoChange", [](BitmapData&) {}, 30, 90}),
    [](const ::testing::TestParamInfo<InkCase>& i) { return std::string(i.param.name); });

// A large bitmap on huge pages holds what one on ordinary pages does,
// whatever it is made with and drawn through.
struct HugeCase {
  const char* name;
  uint32_t fill;
  std::function<void(BitmapData&)> draw;
};
void PrintTo(const HugeCase& c, std::ostream* os) { *os << c.name; }

class HugePages : public ::testing::TestWithParam<HugeCase> {};

TEST_P(HugePages, HoldTheSamePixels) {
  const HugeCase& c = GetParam();
  // Makes the same bitmap and the same drawing with or without huge pages and returns a copy of
  // the pixels, since the bitmap itself ends with the call.
  auto pixelsOf = [&](bool huge) {
    BitmapData b(2400, 1800, c.fill, 1);
    b.keepSteps();
    // Called after the bitmap was made with its fill and before drawing, so the fill must carry
    // over as well.
    if (huge) b.useHugePages();
    c.draw(b);
    return std::vector<uint32_t>(b.pixels(), b.pixels() + size_t(b.pixelWidth()) * b.pixelHeight());
  };
  const auto plain = pixelsOf(false);
  // Two blank bitmaps would be equal too, so this makes sure that something was drawn.
  ASSERT_TRUE(std::any_of(plain.begin(), plain.end(), [](uint32_t p) { return p != 0; }));
  EXPECT_TRUE(pixelsOf(true) == plain);
}

void stampTiles(BitmapData& b) {
  BitmapData tile(40, 20, 0x80C08040, 1);
  // The tiles run down a diagonal from (7, 3) to (1957, 1563), all inside 2400 by 1800. The steps
  // of 50 and 40 exceed the tile's 40 by 20, so no two overlap.
  for (int k = 0; k < 40; ++k) b.copyPixels(tile, {0, 0, 40, 20}, {double(50 * k + 7), double(40 * k + 3)});
}

INSTANTIATE_TEST_SUITE_P(
    Canvas, HugePages,
    ::testing::Values(HugeCase{"TransparentThenStamped", 0, stampTiles},
                      HugeCase{"FilledThenStamped", 0xFF336699, stampTiles},
                      HugeCase{"StampedThenMostlyCleared",
                               0,
                               [](BitmapData& b) {
                                 stampTiles(b);
                                 // Clears rows 100 to 1600. The first two tiles stay whole, the
                                 // third, at rows 83 to 103, loses its last 3 rows, and the others
                                 // go entirely.
                                 b.fillRect({0, 100, 2400, 1500}, 0);
                               }},
                      HugeCase{"StampedThenDrawnAgainAtAnotherScale",
                               0,
                               [](BitmapData& b) {
                                 stampTiles(b);
                                 b.redrawAt(2);
                                 // Stamped again so that drawing after the change of scale is
                                 // covered too, not just the redrawing itself.
                                 stampTiles(b);
                               }}),
    [](const ::testing::TestParamInfo<HugeCase>& i) { return std::string(i.param.name); });

}  // namespace

namespace {

// The colour transform in fixed point against the same sums in doubles:
// every alpha with every channel value it can carry, within one unit.
struct TransformCase {
  const char* name;
  ColorTransform ct;
};
void PrintTo(const TransformCase& c, std::ostream* os) { *os << c.name; }

class ColourTransformPrecision : public ::testing::TestWithParam<TransformCase> {};

// The reference for one pixel. Channels are stored multiplied by alpha, so each is divided by it,
// transformed and clamped, then multiplied by the new alpha. With alpha 128, red 64 and a red
// factor of 1.7: 0.5 becomes 0.85, and 0.85 * 128 gives 109.
uint32_t exactTransform(uint32_t p, const ColorTransform& ct) {
  auto to255 = [](double v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
  const uint32_t a = p >> 24;
  // Avoids dividing by zero, and means that an alpha offset does not raise a fully clear pixel.
  if (a == 0) return p;
  const double fa = a / 255.0, na = std::clamp(fa * ct.aMul + ct.aOff, 0.0, 1.0);
  auto ch = [&](int shift, double mul, double off) {
    double v = ((p >> shift) & 0xFF) / 255.0 / fa;
    return to255(std::clamp(v * mul + off, 0.0, 1.0) * na) << shift;
  };
  return (to255(na) << 24) | ch(16, ct.rMul, ct.rOff) | ch(8, ct.gMul, ct.gOff) | ch(0, ct.bMul, ct.bOff);
}

TEST_P(ColourTransformPrecision, WithinOneUnitOfTheExactSums) {
  const ColorTransform& ct = GetParam().ct;
  // One row per alpha (a stride wider than the row), the channels 0..alpha.
  const int w = 256, stride = 260;
  std::vector<uint32_t> px(size_t(stride) * 256, 0xDEADBEEF), in;
  for (uint32_t a = 0; a < 256; ++a)
    for (uint32_t c = 0; c < 256; ++c) {
      // Capped at a, since a channel multiplied by alpha cannot exceed it. At a = 100 and c = 200
      // this gives red 100, green 55 and blue 100.
      const uint32_t r = std::min(c, a), g = std::min(255 - c, a), b = std::min(c / 2, a);
      px[a * stride + c] = a << 24 | r << 16 | g << 8 | b;
    }
  in = px;
  // Works in place, which is why the input was copied first. The stride is given in bytes, 260 * 4
  // = 1040.
  gfx::applyColorTransform(px.data(), w, 256, stride * 4, ct);
  int worst = 0;
  for (int y = 0; y < 256; ++y) {
    for (int x = 0; x < w; ++x) {
      const uint32_t want = exactTransform(in[y * stride + x], ct), got = px[y * stride + x];
      // The shifts 0, 8, 16 and 24 take in blue, green, red and alpha, so the new alpha is held to
      // the same limit as the colours.
      for (int shift = 0; shift < 32; shift += 8)
        worst = std::max(worst, std::abs(int((want >> shift) & 0xFF) - int((got >> shift) & 0xFF)));
    }
    for (int x = w; x < stride; ++x) ASSERT_EQ(px[y * stride + x], 0xDEADBEEF) << "past the row";
  }
  EXPECT_LE(worst, 1);
}

ColorTransform scaled(double mul, double aMul, double aOff) {
  ColorTransform t;
  t.rMul = mul;
  t.gMul = mul * 0.8;
  t.bMul = mul * 1.2;
  t.aMul = aMul;
  t.aOff = aOff;
  return t;
}

// The cases reach both ends of the range: AlphaRaised adds 0.3, so alphas from 179 up are clamped
// to full, and AlphaToZero must leave every pixel entirely zero.
INSTANTIATE_TEST_SUITE_P(
    Transforms, ColourTransformPrecision,
    ::testing::Values(TransformCase{"DarkTint", ColorTransform::tint(0x000000, 0.5)},
                      TransformCase{"GreyTint", ColorTransform::tint(0x8C8C8C, 0.55)},
                      TransformCase{"SelectionTint", ColorTransform::tint(0xFF0099, 0.6)},
                      TransformCase{"FullTint", ColorTransform::tint(0x3366FF, 1)},
                      TransformCase{"Brightened", scaled(1.7, 1, 0)},
                      TransformCase{"Faded", scaled(1, 0.4, 0)},
                      TransformCase{"AlphaRaised", scaled(0.9, 1, 0.3)},
                      TransformCase{"AlphaToZero", scaled(1, 0, 0)}),
    [](const ::testing::TestParamInfo<TransformCase>& i) { return std::string(i.param.name); });

}  // namespace

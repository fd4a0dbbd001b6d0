/*
 * Builds small trees of display objects and checks child order, parent links, stage notices,
 * coordinate conversion, bounds and pointer hits. Tests make their own objects, so the tree never
 * carries over between them, but the render scale is a static setting of DisplayObject and does.
 * Expected coordinates can be worked by hand: scale first, then rotate, then add the object's
 * position, repeated for each parent up to the stage. The last group runs one test body over two
 * kinds of drawn object and counts how often their art is drawn.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include "display_fixture.h"
#include "platform/bitmap.h"
#include "platform/clip.h"
#include "platform/display.h"
#include "platform/painter.h"
#include "platform/stage.h"

using namespace pq;
using pq::testing::Box;
using pq::testing::makeBox;

namespace {

// Joins the names from the bottom child to the top one, so with one-letter names a single string
// comparison checks both order and membership.
std::string childNames(const DisplayObject& o) {
  std::string s;
  for (auto& c : o.children()) s += c->name;
  return s;
}

// Rotations go through floating-point sines and cosines, so a coordinate that is exact on paper
// may be off by a tiny rounding error. Exact comparison would fail on it.
void expectNear(Point p, double x, double y) {
  EXPECT_NEAR(p.x, x, 1e-9);
  EXPECT_NEAR(p.y, y, 1e-9);
}

}  // namespace

TEST(DisplayTree, ChildListOperations) {
  auto root = makeSprite("root");
  auto other = makeSprite("other");
  auto a = makeSprite("a"), b = makeSprite("b"), c = makeSprite("c");
  root->addChild(a);
  root->addChild(b);
  root->addChildAt(c, 0);
  EXPECT_EQ(childNames(*root), "cab");
  // The order is now c, a, b: inserting c at index 0 pushed a from 0 to 1.
  EXPECT_EQ(root->getChildIndex(a.get()), 1);
  EXPECT_EQ(root->getChildByName("b"), b.get());
  EXPECT_EQ(root->getChildByName("nope"), nullptr);
  // An index past the end gives null, whereas setChildIndex below clamps one.
  EXPECT_EQ(root->getChildAt(5), nullptr);

  root->setChildIndex(c.get(), 99);  // clamped to the top
  EXPECT_EQ(childNames(*root), "abc");
  root->swapChildren(a.get(), c.get());
  EXPECT_EQ(childNames(*root), "cba");
  root->addChild(c);  // re-adding moves it to the top, once
  EXPECT_EQ(childNames(*root), "bac");

  // Adding to another parent takes it off the first.
  other->addChild(a);
  EXPECT_EQ(childNames(*root), "bc");
  EXPECT_EQ(a->parent(), other.get());

  EXPECT_EQ(root->removeChild(a.get()), nullptr);  // not its child
  // The removed child comes back as an owning pointer, and its parent link is cleared at the same
  // time.
  EXPECT_EQ(root->removeChildAt(0), b);
  EXPECT_EQ(b->parent(), nullptr);
  EXPECT_EQ(c->removeFromParent(), c);
  EXPECT_EQ(root->numChildren(), 0);
}

// The depth sort's one-pass restack: listed children first in list order
// (a repeat, a stranger and a null are passed over), the rest behind them in
// their own order; a second reorder starts afresh.
TEST(DisplayTree, ReorderPutsTheListedChildrenFirst) {
  auto root = makeSprite("root");
  auto stranger = makeSprite("x");
  std::vector<DisplayPtr> kids;
  for (const char* n : {"a", "b", "c", "d", "e"}) {
    kids.push_back(makeSprite(n));
    root->addChild(kids.back());
  }
  // Turns a letter into the child made for it, 'a' being index 0. It relies on kids being filled
  // in alphabetical order and works for 'a' to 'e' only.
  auto at = [&](char n) { return kids[static_cast<size_t>(n - 'a')].get(); };
  root->reorderChildren({at('d'), stranger.get(), at('b'), nullptr, at('d'), at('e')});
  EXPECT_EQ(childNames(*root), "dbeac");
  EXPECT_EQ(at('a')->parent(), root.get());
  root->reorderChildren({at('c'), at('a')});
  EXPECT_EQ(childNames(*root), "cadbe");
  root->reorderChildren({});
  EXPECT_EQ(childNames(*root), "cadbe");
}

TEST(DisplayTree, ContainsAndCycles) {
  auto root = makeSprite("root");
  auto mid = makeSprite("mid");
  auto leaf = makeSprite("leaf");
  root->addChild(mid);
  mid->addChild(leaf);
  EXPECT_TRUE(root->contains(leaf.get()));
  // An object counts as containing itself, which is also why adding mid to itself is refused
  // below.
  EXPECT_TRUE(leaf->contains(leaf.get()));
  EXPECT_FALSE(leaf->contains(root.get()));
  EXPECT_THROW(leaf->addChild(root), std::invalid_argument);
  EXPECT_THROW(mid->addChild(mid), std::invalid_argument);
  // The refused calls left the tree as it was: leaf still hangs under mid.
  EXPECT_EQ(leaf->parent(), mid.get());

  // A child kept elsewhere outlives its parent and loses it.
  mid.reset();
  // Dropping the local handle to mid did not destroy it, as root's child list still held it.
  // Releasing root frees both, and leaf survives through its own handle.
  root.reset();
  EXPECT_EQ(leaf->parent(), nullptr);
}

namespace {
// Records stage notices as "+name" and "-name". The log is borrowed, so the string must outlive
// the object.
struct Hooked : Sprite {
  std::string* log;
  explicit Hooked(std::string* l) : log(l) {}
  void addedToStage() override { *log += "+" + name; }
  void removedFromStage() override { *log += "-" + name; }
};
}  // namespace

TEST(DisplayTree, StageHooksReachTheWholeSubtree) {
  std::string log;
  Stage stage;
  auto outer = std::make_shared<Hooked>(&log);
  outer->name = "o";
  auto inner = std::make_shared<Hooked>(&log);
  inner->name = "i";
  outer->addChild(inner);
  EXPECT_EQ(log, "");  // not on a stage yet
  stage.addChild(outer);
  // One attach notifies the whole subtree, parent before child.
  EXPECT_EQ(log, "+o+i");
  EXPECT_EQ(inner->stage(), &stage);
  outer->removeFromParent();
  // Removal runs in the same parent-first order, not in reverse.
  EXPECT_EQ(log, "+o+i-o-i");
  EXPECT_EQ(inner->stage(), nullptr);
}

TEST(DisplayGeometry, LocalAndGlobalPointsThroughNestedTransforms) {
  Stage stage;
  auto parent = makeSprite("p");
  parent->x = 100;
  parent->y = 50;
  parent->scaleX = parent->scaleY = 2;
  parent->rotation = 90;  // clockwise: +x points down the screen
  auto child = makeSprite("c");
  child->x = 10;
  child->scaleX = 0.5;
  parent->addChild(child);
  stage.addChild(parent);

  expectNear(child->localToGlobal({0, 0}), 100, 70);
  // Worked through: x 4 is halved to 2 and moved by 10 to give (12, 0) in the parent. Doubling
  // gives (24, 0), the quarter turn (0, 24), and adding (100, 50) gives (100, 74).
  expectNear(child->localToGlobal({4, 0}), 100, 74);
  // Here (0, 3) becomes (10, 3) in the parent, then (20, 6). The clockwise turn maps (x, y) to
  // (-y, x), so (-6, 20), and the position brings it to (94, 70).
  expectNear(child->localToGlobal({0, 3}), 94, 70);
  Point back = child->globalToLocal(child->localToGlobal({7.5, -2}));
  expectNear(back, 7.5, -2);
  expectNear(parent->globalToLocal({100, 70}), 10, 0);
}

TEST(DisplayGeometry, BoundsFollowTransformsAndSkipHiddenChildren) {
  auto root = makeSprite("root");
  auto box = makeBox("box", 10, 20, 30, 10);
  auto hidden = makeBox("hidden", 500, 500, 10, 10);
  // Were it counted, the root's bounds would stretch to 510 on both axes.
  hidden->visible = false;
  root->addChild(box);
  root->addChild(hidden);
  EXPECT_EQ(root->localBounds(), (Rect{10, 20, 30, 10}));

  box->rotation = 90;  // the 30 by 10 box now hangs 10 wide, 30 down, left of its origin
  Rect r = root->localBounds();
  EXPECT_NEAR(r.x, 0, 1e-9);
  EXPECT_NEAR(r.y, 20, 1e-9);
  EXPECT_NEAR(r.w, 10, 1e-9);
  EXPECT_NEAR(r.h, 30, 1e-9);
  // Width and height are measured in the parent's units after rotation, so they swap here.
  EXPECT_NEAR(box->width(), 10, 1e-9);
  EXPECT_NEAR(box->height(), 30, 1e-9);

  root->scaleX = 2;
  EXPECT_NEAR(root->width(), 20, 1e-9);
  // Measuring in the box's space undoes its rotation, and the root's own scale of 2 plays no part.
  EXPECT_NEAR(root->boundsIn(box.get()).w, 30, 1e-9);  // in the box's own units
}

TEST(DisplayGeometry, AClipRectangleCutsTheBoundsAndTheHits) {
  Stage stage;
  auto root = makeSprite("root");
  root->x = 50;
  auto box = makeBox("box", 0, 0, 100, 40);
  root->addChild(box);
  stage.addChild(root);
  root->clipRect = Rect{10, 10, 30, 50};
  // The box spans 0 to 100 by 0 to 40 and the clip 10 to 40 by 10 to 60, so the overlap is 30 by
  // 30.
  EXPECT_EQ(root->localBounds(), (Rect{10, 10, 30, 30}));
  EXPECT_TRUE(root->hitTestPoint(70, 20));
  EXPECT_FALSE(root->hitTestPoint(100, 20));  // the box, but past the clip
  // Stage (55, 5) is (5, 5) in the box, inside its content, but above and left of the root's clip.
  // An object's own hit test therefore obeys its ancestors' clips too.
  EXPECT_FALSE(box->hitTestPoint(55, 5));
}

TEST(DisplayHit, HitTestPointUsesShapesAreasAndTransforms) {
  Stage stage;
  auto parent = makeSprite("p");
  parent->x = 100;
  parent->scaleX = parent->scaleY = 2;
  auto box = makeBox("box", 10, 10, 10, 10);  // stage 120..140
  box->rotation = 45;
  parent->addChild(box);
  stage.addChild(parent);

  // The rotated square is a diamond: its bounding box corner misses the
  // shape but hits with shapeFlag false.
  Point centre = box->localToGlobal({5, 5});
  EXPECT_TRUE(parent->hitTestPoint(centre.x, centre.y));
  // A null target space means stage coordinates, the same ones hitTestPoint takes.
  Rect bb = box->boundsIn(nullptr);
  EXPECT_FALSE(box->hitTestPoint(bb.x + 1, bb.y + 1));
  EXPECT_TRUE(box->hitTestPoint(bb.x + 1, bb.y + 1, false));

  // A hit area replaces the content.
  box->rotation = 0;
  box->hitArea = Rect{20, 0, 5, 5};
  EXPECT_FALSE(box->hitTestPoint(130, 30));
  // The area is in the box's own units: x runs from 100 + 2 * (10 + 20) = 160 to 170 on the stage,
  // and y from 20 to 30.
  EXPECT_TRUE(box->hitTestPoint(165, 25));

  // Squashed flat, it hits nothing.
  box->hitArea.reset();
  box->scaleY = 0;
  // A zero scale has no inverse, so a stage point cannot be mapped back into the box, even one
  // lying on the flattened line.
  EXPECT_FALSE(box->hitTestPoint(130, 20));
}

namespace {
// Content from a bitmap whose left half is opaque.
struct HalfBitmap : DisplayObject {
  // Owns the pixels, since content() hands out only a raw pointer to them.
  std::shared_ptr<BitmapData> bmp = std::make_shared<BitmapData>(8, 4, 0, 1.0);
  HalfBitmap() { bmp->fillRect({0, 0, 4, 4}, 0xFF336699); }
  Content content() const override { return {bmp.get(), {-2, -1}, true}; }
};
}  // namespace

TEST(DisplayHit, DefaultContentHitTestsBitmapAlpha) {
  HalfBitmap o;
  EXPECT_EQ(o.contentBounds(), (Rect{-2, -1, 8, 4}));
  EXPECT_TRUE(o.hitContent(-2, -1));
  // Subtracting the offset (-2, -1) gives bitmap position (3.5, 3.5), in the last opaque column.
  // The next check lands at x 4.5, just past it.
  EXPECT_TRUE(o.hitContent(1.5, 2.5));
  EXPECT_FALSE(o.hitContent(2.5, 0));  // transparent half
  EXPECT_FALSE(o.hitContent(-2.5, 0));  // outside
  EXPECT_FALSE(Sprite().hitContent(0, 0));
  EXPECT_TRUE(Sprite().contentBounds().empty());
}

TEST(DisplayHit, StageTargetHonoursVisibilityAndMouseFlags) {
  // stage: background, panel(at 100,100){ button{ label } }, overlay on top
  struct Scene {
    Stage stage;
    std::shared_ptr<Box> background = makeBox("background", 0, 0, 640, 480);
    DisplayPtr panel = makeSprite("panel");
    std::shared_ptr<Box> button = makeBox("button", 0, 0, 50, 20);
    std::shared_ptr<Box> label = makeBox("label", 5, 5, 20, 10);
    std::shared_ptr<Box> overlay = makeBox("overlay", 0, 0, 640, 480);
    Scene() {
      panel->x = panel->y = 100;
      // The overlay covers the whole stage on top of everything, so with both flags off each case
      // also proves that the pointer passes through it.
      overlay->mouseEnabled = false;
      overlay->mouseChildren = false;
      stage.addChild(background);
      stage.addChild(panel);
      panel->addChild(button);
      button->addChild(label);
      stage.addChild(overlay);
    }
  };
  struct Case {
    const char* what;
    std::function<void(Scene&)> setup;
    double x, y;
    const char* expected;  // "" for nothing
  };
  const Case cases[] = {
      {"deepest object", [](Scene&) {}, 110, 110, "label"},
      {"parent beside the child", [](Scene&) {}, 140, 110, "button"},
      {"child not mouse-enabled", [](Scene& s) { s.label->mouseEnabled = false; }, 110, 110, "button"},
      {"mouseChildren off", [](Scene& s) { s.button->mouseChildren = false; }, 110, 110, "button"},
      {"container without content", [](Scene& s) { s.panel->mouseChildren = false; }, 110, 110, "panel"},
      {"subtree off passes through",
       [](Scene& s) {
         s.button->mouseEnabled = false;
         // With both flags off neither button nor label can answer, and the panel has no content
         // of its own, so the search falls to the background.
         s.button->mouseChildren = false;
       },
       110, 110, "background"},
      {"hidden child", [](Scene& s) { s.label->visible = false; }, 110, 110, "button"},
      {"hidden container", [](Scene& s) { s.panel->visible = false; }, 110, 110, "background"},
      {"enabled overlay on top", [](Scene& s) { s.overlay->mouseEnabled = true; }, 110, 110, "overlay"},
      {"nothing there", [](Scene& s) { s.background->visible = false; }, 300, 300, ""},
      {"inside the parent's clip", [](Scene& s) { s.panel->clipRect = Rect{0, 0, 15, 15}; }, 110, 110, "label"},
      {"outside the parent's clip", [](Scene& s) { s.panel->clipRect = Rect{0, 0, 15, 15}; }, 120, 110, "background"},
      {"clipped when mouseChildren is off",
       [](Scene& s) {
         s.panel->clipRect = Rect{0, 0, 15, 15};
         // The point is (30, 10) in the panel: inside the 50 by 20 button but beyond the clip's
         // 15.
         s.button->mouseChildren = false;
       },
       130, 110, "background"},
      {"transformed parent",
       [](Scene& s) {
         s.panel->scaleX = 2;
         // The point (80, 92) is (-20, -8) from the panel. Undoing the half turn gives (20, 8) and
         // undoing the scale (10, 8), which is inside the label.
         s.panel->rotation = 180;
       },
       100 - 2 * 10, 100 - 8, "label"},
  };
  for (const Case& c : cases) {
    // Each row changes its scene, so it needs a fresh one.
    Scene s;
    c.setup(s);
    DisplayObject* hit = s.stage.hitObject(c.x, c.y);
    EXPECT_EQ(hit ? hit->name : std::string(), c.expected) << c.what;
  }
}

TEST(DisplayObjectStatics, RenderScaleDefaultsToOneAndRefusesNonsense) {
  EXPECT_EQ(DisplayObject::renderScale(), 1);
  DisplayObject::setRenderScale(2);
  EXPECT_EQ(DisplayObject::renderScale(), 2);
  DisplayObject::setRenderScale(0);
  DisplayObject::setRenderScale(NAN);
  // Zero and NaN were ignored and the last good value kept.
  EXPECT_EQ(DisplayObject::renderScale(), 2);
  // The setting is static, so later tests would otherwise inherit 2.
  DisplayObject::setRenderScale(1);
}

// After a change of render scale a hit test answers from the picture drawn
// at the old scale: drawing the new one is left to the renderer and its
// budget, so the frame that takes a new scale in does not draw the art of
// every object under the pointer. With no picture yet, the hit draws one.
struct ScaleHitCase {
  const char* name;
  std::function<DisplayPtr(std::function<void(Painter&)> art)> make;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// ScaleHitCase.
void PrintTo(const ScaleHitCase& c, std::ostream* os) { *os << c.name; }

class ScaleHit : public ::testing::TestWithParam<ScaleHitCase> {};

TEST_P(ScaleHit, AnswersFromTheOldScalesPictureAndDrawsNothing) {
  int drawn = 0;
  // Counts each drawing. The count is captured by reference, so the art may run only while this
  // test body does.
  auto art = [&drawn](Painter& p) {
    ++drawn;
    p.rect(0, 0, 20, 10);
    p.fill(0x336699);
  };
  pq::testing::RenderScaleGuard scale(2);
  Stage stage;
  DisplayPtr o = GetParam().make(art);
  o->x = 100;
  stage.addChild(o);
  EXPECT_TRUE(o->hitTestPoint(105, 5));
  EXPECT_EQ(drawn, 1);
  DisplayObject::setRenderScale(3);
  // The art is 20 by 10 units at any scale, so with the object at x 100 the edges stay at 120 and
  // 10 even though the picture is still the one made at scale 2.
  EXPECT_TRUE(o->hitTestPoint(119, 9));
  EXPECT_FALSE(o->hitTestPoint(121, 5));
  EXPECT_FALSE(o->hitTestPoint(105, 11));
  EXPECT_EQ(drawn, 1) << "a hit test drew the art at the new scale";
  // Asking for the content is what draws at the new scale. This is an ASSERT because the pointer
  // is dereferenced next.
  ASSERT_NE(o->content().bitmap, nullptr);
  EXPECT_EQ(drawn, 2);
  EXPECT_DOUBLE_EQ(o->content().bitmap->scale(), 3);
  EXPECT_TRUE(o->hitTestPoint(105, 5));
  EXPECT_EQ(drawn, 2);
}

INSTANTIATE_TEST_SUITE_P(
    DisplayHit, ScaleHit,
    ::testing::Values(ScaleHitCase{"Clip",
                                   [](std::function<void(Painter&)> art) -> DisplayPtr {
                                     // Static, so the kind still exists after this lambda returns
                                     // and the clip is in use.
                                     static ClipKind kind("ScaleHitClip", 1);
                                     kind.art([art](Painter& p, int) { art(p); });
                                     return makeClip(kind, "clip");
                                   }},
                      ScaleHitCase{"Shape",
                                   [](std::function<void(Painter&)> art) -> DisplayPtr {
                                     return std::make_shared<Shape>(art);
                                   }}),
    [](const ::testing::TestParamInfo<ScaleHitCase>& i) { return std::string(i.param.name); });

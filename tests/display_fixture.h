// Small display objects for tests of the display list and the stage: a box
// that hits its rectangle, without drawing anything. And the render scale
// set for a scope, put back at its end even when an assertion returns early.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/display.h"

namespace pq::testing {

class Box : public DisplayObject {
 public:
  explicit Box(Rect r) : r_(r) {}
  Rect contentBounds() const override { return r_; }
  bool hitContent(double lx, double ly) const override { return r_.contains(lx, ly); }

 private:
  Rect r_;
};

inline std::shared_ptr<Box> makeBox(const std::string& name, double x, double y, double w, double h) {
  auto b = std::make_shared<Box>(Rect{0, 0, w, h});
  b->name = name;
  b->x = x;
  b->y = y;
  return b;
}

class RenderScaleGuard {
 public:
  explicit RenderScaleGuard(double scale) : old_(DisplayObject::renderScale()) { DisplayObject::setRenderScale(scale); }
  ~RenderScaleGuard() { DisplayObject::setRenderScale(old_); }
  RenderScaleGuard(const RenderScaleGuard&) = delete;
  RenderScaleGuard& operator=(const RenderScaleGuard&) = delete;

 private:
  double old_;
};

// Art tests draw at the game's scale of 2.
class AtRenderScale2 : public ::testing::Test {
 private:
  RenderScaleGuard scale_{2};
};

}  // namespace pq::testing

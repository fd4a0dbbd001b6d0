// Small display objects for tests of the display list and the stage: a box
// that hits its rectangle, without drawing anything.
#pragma once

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

}  // namespace pq::testing

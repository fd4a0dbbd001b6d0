/*
 * Small stateless helpers that work on plain numbers, on Values and on display objects handed in
 * by the caller. The random helpers scale one draw of random01, and the decimal ones go through
 * RoundDecNumber, so they share its way of rounding halves. Functions that change a display object
 * accept null and then do nothing.
 */
#include "pack/co.h"

#include <cmath>
#include <numbers>

#include "platform/random.h"

namespace pq::co {

namespace {
// Halves go toward the higher number also below zero: -2.5 gives -2, where std::round would give
// -3.
double roundHalfUp(double v) { return std::floor(v + 0.5); }
}  // namespace

int randomRange(int low, int high) {
  // Worked out as a double, so a wide range cannot overflow int. From 2 to 5 the span is 4, one
  // part for each result.
  double span = static_cast<double>(high) - low + 1;
  return static_cast<int>(std::floor(random01() * span) + low);
}

int randomRangeR(int n) {
  if (n <= 1) return 0;
  return static_cast<int>(roundHalfUp(random01() * (n - 1)));
}

double randomRangeDec(double low, double high, int decimals) {
  return RoundDecNumber(low + random01() * (high - low), decimals);
}

double RoundDecNumber(double value, int decimals, bool down) {
  double p = std::pow(10.0, decimals);
  return (down ? std::floor(value * p) : roundHalfUp(value * p)) / p;
}

Value cloning(const Value& v) { return v.clone(); }
Value cloningRecord(const Value& v) { return v.clone(); }

double angleF(double x1, double y1, double x2, double y2) {
  return std::atan2(y1 - y2, x1 - x2) * 180 / std::numbers::pi;
}
double angleFx(double degrees) { return std::cos(degrees * std::numbers::pi / 180); }
double angleFy(double degrees) { return std::sin(degrees * std::numbers::pi / 180); }

double distPos(double x1, double y1, double x2, double y2) {
  double dx = x1 - x2, dy = y1 - y2;
  return std::sqrt(dx * dx + dy * dy);
}

bool isSamePoint(Point a, Point b) { return a.x == b.x && a.y == b.y; }
bool isSamePoint(const Value& a, const Value& b) { return a.x() == b.x() && a.y() == b.y(); }

void setPosition(DisplayObject* obj, Point p) {
  if (!obj) return;
  obj->x = p.x;
  obj->y = p.y;
}

void combineColor(DisplayObject* obj, bool selected, bool over, bool active, double strength) {
  if (!obj) return;
  // Just the active object with no other state loses its tint; an inactive one goes on and is
  // darkened with black.
  if (!selected && !over && active) {
    obj->colorTransform = ColorTransform{};
    return;
  }
  Color c = 0x000000;
  double a = strength;
  if (selected && over) {
    if (active) {
      c = 0xFF0099;
      // The one case that ignores `strength`.
      a = 0.6;
    } else {
      c = 0x330066;
    }
  } else if (selected) {
    c = active ? 0xFF0000 : 0x660000;
  } else if (over) {
    c = active ? 0x0066FF : 0x660099;
  }
  obj->colorTransform = ColorTransform::tint(c, a);
}

void changeTint(DisplayObject* obj, bool on) {
  if (!obj) return;
  obj->colorTransform = on ? ColorTransform::tint(0x000000, 0.5) : ColorTransform{};
}

void setBrightness(DisplayObject*, const Value&) {}

int getIndexOf(const Value& list, const std::string& field, const Value& value, bool fromEnd) {
  const auto& items = list.items();
  auto matches = [&](const Value& rec) {
    if (!rec.isRecord()) return false;
    // A record without the field counts as a match when null is searched for.
    return rec.has(field) ? rec.at(field) == value : value.isNull();
  };
  int n = static_cast<int>(items.size());
  for (int k = 0; k < n; ++k) {
    int i = fromEnd ? n - 1 - k : k;
    if (matches(items[i])) return i;
  }
  return -1;
}

}  // namespace pq::co

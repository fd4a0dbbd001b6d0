/*
 * Converts between map cells and screen points, words opening hours, and finds or removes list
 * records by a field. findTile undoes the centred form of findTileCoord_point, so the two must
 * change together. Both list searches read through fieldOf, so a missing field compares as null.
 */
#include "pack/rumus.h"

#include <cmath>

#include "platform/random.h"

namespace pq::rumus {

namespace {
// Ties go up for negatives too: -2.5 gives -2, where std::round gives -3.
double roundHalfUp(double v) { return std::floor(v + 0.5); }

// In C++ -1 % 24 is -1, so 24 is added to reach 23.
int hourOfDay(int hour) { return ((hour % 24) + 24) % 24; }

// A record's field, null when absent (also on frozen records).
const Value& fieldOf(const Value& rec, const std::string& field) {
  // Static because a reference to it is returned.
  static const Value none;
  return rec.isRecord() && rec.has(field) ? rec.at(field) : none;
}

std::string twoDigits(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }
}  // namespace

Point findTileCoord_point(Point cell, double size, bool centred) {
  double s = size == 0 ? SIZE_ : size;
  double r = cell.x, c = cell.y;
  Point p{(c - r) * s, -((c + r) * s / 2)};
  if (centred) {
    p.x += s;
    p.y -= s / 2;
  }
  return p;
}

double findTileCoord(Point cell, const std::string& axis, double size, bool centred) {
  Point p = findTileCoord_point(cell, size, centred);
  return axis == "x" ? p.x : p.y;
}

Point findTile(double screenY, double screenX, double size) {
  double s = size == 0 ? SIZE_ : size;
  // Cell (2, 5) at size 24 is centred at x 96, y -96: a is 48 and b is 144, so row 2 and column 6
  // - 1 = 5.
  double a = (2 * -screenY - screenX) / 2;
  double b = screenX + a;
  return {roundHalfUp(a / s), roundHalfUp(b / s) - 1};
}

std::string ampm(int hour) {
  int h = hourOfDay(hour);
  if (h == 0) return "24 Hours";
  if (h <= 12) return twoDigits(h) + ".00 am";
  return twoDigits(h - 12) + ".00 pm";
}

std::string hoursText(int open, int close) {
  if (hourOfDay(open) == 0) return "24 Hours";
  // Closing at midnight is worded here, since ampm gives "24 Hours" for 0.
  return ampm(open) + "-" + (hourOfDay(close) == 0 ? std::string("00.00 am") : ampm(close));
}

void spliceArrayObject(Value& list, const Value& value, const std::string& field) {
  if (!list.isList()) return;
  const auto& items = list.items();
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i].isRecord() && fieldOf(items[i], field) == value) {
      list.removeAt(static_cast<int>(i));
      return;
    }
  }
}

int searchCompareIndex(const Value& list, const Value& other, int index, const std::string& field) {
  if (!other.isList() || index < 0 || static_cast<size_t>(index) >= other.size()) return -1;
  const Value& ref = other[index];
  if (!ref.isRecord()) return -1;
  // When ref lacks the field, null is what gets searched for.
  const Value& wanted = fieldOf(ref, field);
  const auto& items = list.items();
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i].isRecord() && fieldOf(items[i], field) == wanted) return static_cast<int>(i);
  return -1;
}

double hitungBoost(double low, double high) { return low + random01() * (high - low); }

}  // namespace pq::rumus

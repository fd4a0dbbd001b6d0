// General helpers: random numbers in ranges, decimal rounding, deep copies,
// angles and distances, the state tints of map objects, point comparison
// and a search in a list of records. All randomness comes from random01().
#pragma once

#include <string>

#include "platform/display.h"
#include "platform/geom.h"
#include "platform/value.h"

namespace pq::co {

// A whole number from low to high, both included. With high below low it
// falls between them (low itself when high = low - 1).
int randomRange(int low, int high);
// An index 0..n-1; the first and the last come half as often as the others.
int randomRangeR(int n);
// A real from low toward high, rounded to `decimals`.
double randomRangeDec(double low, double high, int decimals = 2);
// Rounded to `decimals` with halves up (or cut down when down).
double RoundDecNumber(double value, int decimals, bool down = false);

// Deep copies sharing nothing with the source; named members of lists kept.
Value cloning(const Value& v);
Value cloningRecord(const Value& v);

// Direction from the second point to the first, in degrees (-180..180).
double angleF(double x1, double y1, double x2, double y2);
double angleFx(double degrees);  // cosine
double angleFy(double degrees);  // sine
double distPos(double x1, double y1, double x2, double y2);

bool isSamePoint(Point a, Point b);
bool isSamePoint(const Value& a, const Value& b);  // x and y of two points
void setPosition(DisplayObject* obj, Point p = {});

// Tints a map object by its state; nothing when obj is null.
void combineColor(DisplayObject* obj, bool selected, bool over, bool active, double strength = 0.5);
// Greys an object out (black at half strength) or clears its tint.
void changeTint(DisplayObject* obj, bool on = true);
// Kept for its callers; changes nothing.
void setBrightness(DisplayObject* obj, const Value& options = {});

// Position of the first (or with fromEnd the last) record whose field
// equals the value, or -1.
int getIndexOf(const Value& list, const std::string& field, const Value& value, bool fromEnd = false);

}  // namespace pq::co

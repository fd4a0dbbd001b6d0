// Map formulas: a cell (x = row, y = column) and its point on the map's
// screen, the cell under a screen point, building hours as text, and two
// searches in lists of records.
#pragma once

#include <string>

#include "platform/geom.h"
#include "platform/value.h"

namespace pq::rumus {

// Half the width of a cell's 48 by 24 diamond.
constexpr double SIZE_ = 24;

// Screen point of a cell: the lower-left corner of its bounding box, or its
// centre when centred. A size of 0 means SIZE_.
Point findTileCoord_point(Point cell, double size = SIZE_, bool centred = false);
// One coordinate of that point: x for axis "x", y for any other axis.
double findTileCoord(Point cell, const std::string& axis, double size = SIZE_, bool centred = false);
// The cell under a screen point. Screen y comes first.
Point findTile(double screenY, double screenX, double size = SIZE_);

// Opening-hours text of an hour: "24 Hours" for 0, "06.00 am", "12.00 am",
// "01.00 pm" ...
std::string ampm(int hour);
// A building's hours, "05.00 pm-05.00 am"; "24 Hours" when it opens at 0.
std::string hoursText(int open, int close);

// Removes the first record of the list whose field equals the value.
void spliceArrayObject(Value& list, const Value& value, const std::string& field);
// Position in list of the first record whose field equals that field of
// other[index]; -1 when none does (or other has no record there).
int searchCompareIndex(const Value& list, const Value& other, int index, const std::string& field);

// A random real from low (included) toward high.
double hitungBoost(double low, double high);

}  // namespace pq::rumus

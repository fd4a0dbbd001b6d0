// The art tests' contact sheets: each cell of a sheet is checked for what
// its picture must show (something drawn, all of it inside the cell, and
// looks that differ where they should), and the sheet itself is written as
// a PNG for looking at only when the environment variable PQ_SHEETS names a
// folder: PQ_SHEETS=/tmp/sheets build/palmquay_tests --gtest_filter='*Sheet*'
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/geom.h"

namespace pq {

class Painter;

namespace artsheet {

struct Cell {
  std::string caption;
  std::function<void(Painter&)> draw;  // around the cell's origin
};

// What is wrong with the cells' pictures, one line each ("" when nothing
// is): a cell that draws nothing, a cell that draws outside `frame` (its
// box in units around the origin), and, with `distinct`, two cells that
// draw the same picture. The cells are drawn alone at the scale.
std::string problems(const std::vector<Cell>& cells, const Rect& frame, double scale, bool distinct);

// The path in the folder PQ_SHEETS names for a sheet's file, or "" when no
// sheets are asked for.
std::string askedPath(const std::string& file);

}  // namespace artsheet
}  // namespace pq

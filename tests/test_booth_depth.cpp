// Depth order of a building and the plants around it: a plant on a cell in
// front of the footprint (the row below its first row, the column before
// its first column) lies above the building's art, one behind it (the row
// after its last row, the column after its last column) below, for the
// square, the long and the large footprints.
#include <string>

#include "visit_fixture.h"

namespace pq::guesttest {
namespace {

class PlantsAround : public VisitGame, public ::testing::WithParamInterface<std::string> {};

TEST_P(PlantsAround, FrontPlantsLieAboveTheBuildingAndBackOnesBelow) {
  Booth& b = w->build(GetParam(), 23, 17);
  const int r = static_cast<int>(b.ptile.x), c = static_cast<int>(b.ptile.y);
  const int rows = static_cast<int>(b.ROWS), cols = static_cast<int>(b.COLS);
  struct Around {
    int x, y;
    bool front;
  };
  std::vector<Around> cells;
  for (int j = 0; j < cols; ++j) {
    cells.push_back({r - rows, c + j, true});  // before the first row
    cells.push_back({r + 1, c + j, false});    // after the last row
  }
  for (int i = 0; i < rows; ++i) {
    cells.push_back({r - i, c - 1, true});    // before the first column
    cells.push_back({r - i, c + cols, false});  // after the last column
  }
  for (const Around& a : cells) m->creatingPlant(a.x, a.y, 1);
  m->flushDepth();
  const int at = m->objContainer->getChildIndex(b.display());
  ASSERT_GE(at, 0);
  for (const Around& a : cells) {
    const auto it = m->plants.find(cellKey(a.x, a.y));
    ASSERT_NE(it, m->plants.end()) << a.x << "," << a.y;
    const int p = m->objContainer->getChildIndex(it->second.get());
    EXPECT_EQ(p > at, a.front) << "plant on " << a.x << "," << a.y;
  }
}

INSTANTIATE_TEST_SUITE_P(Footprints, PlantsAround, ::testing::Values("Spa", "Pool", "Golf"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace pq::guesttest

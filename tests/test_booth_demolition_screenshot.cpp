// Buildings of several sizes drawn with the game's own art before and after
// their demolition, a stand among them demolished while it serves: nothing
// of them is left but their default ground. Saved as PNG pictures beside the
// test program.
#include "art/build_art.h"
#include "pack/map/map_art_kinds.h"
#include "pack/rumus.h"
#include "test_files.h"
#include "visitor_fixture.h"

namespace pq::guesttest {
namespace {

class DemolitionPicture : public GameArtTest {
 protected:
  bool snap(Point c, const std::string& file) { return snapCell(c, 400, 300, 2, file); }
};

TEST_F(DemolitionPicture, BuildingsBeforeAndAfterTheirDemolition) {
  w->pave(22, 14, 22, 22);
  Booth& pool = w->build("Pool", 21, 14);
  Booth& bar = w->build("Bar", 21, 19);
  Booth& stand = w->build("Hotdog", 23, 20);
  Booth& cottage = w->build("Cottage", 25, 15);
  Booth& keep = w->build("Gym", 25, 19);
  stand.opened = true;
  stand.tutupBoothKhusus();
  Visitor& v = w->guest(2);
  v.keliling = v.enterResort = v.punyaTujuan = v.movingOut = v.moving = false;
  v.money = v.visual_money = 2000;
  stand.pushAntrian(&v);
  stand.entering0(&v);
  stand.entering();
  w->frames(40);
  EXPECT_TRUE(snap({23, 18}, "demolition_before.png"));

  std::vector<std::vector<Point>> footprints;
  for (Booth* b : {&pool, &bar, &stand, &cottage}) {
    std::vector<Point> cells;
    for (uint32_t i = 0; i < b->ROWS; ++i)
      for (uint32_t j = 0; j < b->COLS; ++j) cells.push_back({b->ptile.x - i, b->ptile.y + j});
    footprints.push_back(cells);
    b->destroy(false, true);
  }
  w->frames(40);
  EXPECT_TRUE(snap({23, 18}, "demolition_after.png"));
  for (const auto& cells : footprints)
    for (Point c : cells) EXPECT_FALSE(m->map.areaAt(c)->isi) << c.x << "_" << c.y;
  EXPECT_TRUE(keep.builded) << "the gym beside them stands";
}

}  // namespace
}  // namespace pq::guesttest

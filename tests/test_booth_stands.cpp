// Stands with real guests: a guest wandering beside a stand on the lobby's
// forecourt.
#include "visit_fixture.h"

namespace pq::guesttest {
namespace {

using Stands = VisitGame;

// A stand on the forecourt at (15, 20) leaves its cell paved in the shared
// grid, so the wander tables lead through it while the stand's own grid
// closes it. A guest that keeps the stand as its target while it wanders,
// and whose interrupted move points into the stand's cell, used to resume
// that move for ever: standing at (15, 21) with the wander ticks used up.
TEST_F(Stands, AWandererWhoseMoveIntoTheStandIsRefusedTurnsAndWalksOn) {
  Booth& stand = w->build("Icecream", 15, 20);
  ASSERT_TRUE(m->map.walkable.get(15, 20)) << "the forecourt stays paved under the stand";
  ASSERT_FALSE(stand.map.get(15, 20));
  Visitor& v = guestAt(4, 15, 21, 500);
  v.sendTo(v.targetOf(&stand));
  v.tr = 3;
  v.tpoint = stand.targetCell(3);  // (14, 20), by the forecourt's top
  v.acceptKeliling(2, 3);
  v.kelilingTimer = 0;
  Tile* far = m->map.tile(12, 20);
  ASSERT_TRUE(far && far->step(0, 15, 21));
  v.randomTag = far;
  v.randomTile = far->ptile;
  v.dir(0, -1);
  v.setMoveVariables();
  v.moving = false;
  app().speed_effect = 3;
  const Point start = v.vtile;
  ASSERT_TRUE(w->until([&] { return v.vtile != start; }, 1500))
      << v.nama << " wandering " << v.keliling << " moving " << v.moving;
}

}  // namespace
}  // namespace pq::guesttest

// Janitors at work: stepping out, the nearest-unclaimed search, the claim,
// cleaning by level, wandering inside the area, the bounded choice of a
// wander cell, and a cleaning janitor saved and loaded.
#include "janitor_fixture.h"

namespace pq::janitortest {
namespace {

bool insideArea(const JanitorRoom& r, const Janitor& j) {
  return std::abs(j.vtile.x - r.ptile.x) <= (r.areaRangeX / 2) && std::abs(j.vtile.y - r.ptile.y) <= (r.areaRangeY / 2);
}

using JanitorWork = JanitorTest;

TEST_F(JanitorWork, StepsOutOntoANeighbourThenCleansThePileAndEarnsAPoint) {
  JanitorRoom& r = room();
  Janitor& j = janitor(r);
  EXPECT_TRUE(j.insideRoom);
  EXPECT_FALSE(j.visible);
  // First seen on one of the four cells next to the room.
  ASSERT_TRUE(until([&] { return !j.insideRoom; }, 2000));
  EXPECT_TRUE(j.visible);
  EXPECT_TRUE(r.outPoint.MAP.has(static_cast<int>(j.vtile.x), static_cast<int>(j.vtile.y)))
      << j.vtile.x << "," << j.vtile.y;

  Sampah* pile = drop(RX + 2, RY - 3, 2);
  ASSERT_TRUE(pile);
  const double points = game()["totalRP"]["Janitor"].num();
  bool strayed = false;
  ASSERT_TRUE(until([&] {
    strayed = strayed || !insideArea(r, j);
    return pile->garbage;
  }));
  EXPECT_FALSE(strayed);
  EXPECT_EQ(pile->timing, 0);
  EXPECT_EQ(pile->janitor, -1);
  EXPECT_FALSE(pile->visible);
  EXPECT_EQ(game()["totalRP"]["Janitor"].num(), points + 1);
  EXPECT_EQ(misc("SampahDay"), 1);
  EXPECT_FALSE(j.punyaTarget);
  // The game object removes it on a later tick.
  app().removeSampahGarbages();
  EXPECT_TRUE(game()["sampah"].empty());
  EXPECT_FALSE(m->map.tile(RX + 2, RY - 3)->adaSampah);
}

}  // namespace
}  // namespace pq::janitortest

// Janitors at work: stepping out, the nearest-unclaimed search, the claim,
// cleaning by level, wandering inside the area, the bounded choice of a
// wander cell, and a cleaning janitor saved and loaded.
#include <functional>
#include <set>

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


// Two overlapping rooms, their four janitors and heavy littering through
// three days on the real clock, the nights and the new days between:
// nobody leaves its area, a pile is held and headed for by one janitor at
// most, the litter is gone by each evening, and every janitor sleeps in its
// room at night and is out again the next morning.
TEST_F(JanitorWork, TwoRoomsKeepAHeavilyLitteredSquareCleanOverThreeDays) {
  JanitorRoom& r1 = room(RX, RY, 6);
  JanitorRoom& r2 = room(RX + 4, RY + 4, 5);
  for (JanitorRoom* r : {&r1, &r2}) {
    ASSERT_TRUE(r->upgrade());
    ASSERT_TRUE(r->addJanitorExt(true));
  }
  w->paths();
  std::vector<std::pair<JanitorRoom*, Janitor*>> staff;
  for (JanitorRoom* r : {&r1, &r2})
    for (MapJanitor* j : r->myJanitor) staff.push_back({r, dynamic_cast<Janitor*>(j)});
  // Promoted once; each keeps its own bedtime (21:10 at the earliest).
  for (auto& [r, j] : staff) ASSERT_TRUE(j->promote());
  w->runClock();
  seedRandom(7);
  std::string fault;
  auto check = [&] {
    for (auto& [r, j] : staff) {
      const int half = static_cast<int>(r->areaRangeX / 2);
      if (!j->insideRoom && (std::abs(j->vtile.x - r->ptile.x) > half || std::abs(j->vtile.y - r->ptile.y) > half))
        fault = j->name + " left its area";
    }
    for (const Value& rec : game()["sampah"].items()) {
      auto* pile = rec["ob"].as<Sampah>();
      if (!pile || pile->garbage) continue;
      int heading = 0;
      for (auto& [r, j] : staff) heading += j->sampahTag.get() == pile;
      if (heading > 1) fault = pile->name + " is targeted twice";
      if (pile->onTarget && heading == 0) fault = pile->name + " is marked targeted by nobody";
      if (pile->janitor != -1) {
        bool held = false;
        for (auto& [r, j] : staff) held = held || (static_cast<int32_t>(j->id) == pile->janitor && j->sampahTag.get() == pile);
        if (!held) fault = pile->name + " is held by no live janitor";
      }
    }
  };
  // Frames on the real clock, the invariants checked on each, until the
  // hour of the day (or a fault).
  auto runTo = [&](uint32_t day, double hour, const std::function<void()>& each) {
    return until(
        [&] {
          check();
          if (!fault.empty() || (app().day == day && app().hourDay >= hour)) return true;
          each();
          return false;
        },
        200000, 1000000);
  };
  for (uint32_t day = 1; day <= 3; ++day) {
    SCOPED_TRACE("day " + std::to_string(day));
    // Litter from 10:00 to 16:00, one pile every five ticks on a free cell.
    int dropped = 0;
    ASSERT_TRUE(runTo(day, 16, [&] {
      if (app().counter % 150 != 0) return;
      // A cell of one of the two areas (9 by 9 at level 2).
      const JanitorRoom* r = random01() < 0.5 ? &r1 : &r2;
      const int x = static_cast<int>(r->ptile.x) - 4 + static_cast<int>(random01() * 9);
      const int y = static_cast<int>(r->ptile.y) - 4 + static_cast<int>(random01() * 9);
      Tile* t = m->map.tile(x, y);
      if (t && t->walkable && !t->adaSampah) {
        t->createSampah(1 + static_cast<int>(random01() * 3));
        ++dropped;
      }
    }));
    EXPECT_EQ(fault, "");
    EXPECT_GT(dropped, 15);
    // By 20:00 the square is clean.
    ASSERT_TRUE(runTo(day, 20, [] {}));
    EXPECT_EQ(fault, "");
    EXPECT_EQ(game()["sampah"].size(), 0u);
    EXPECT_EQ(misc("SampahDay"), dropped);
    if (day == 3) break;
    // Through the night into the next morning: each sleeps in its room,
    // then is out and awake by 10:00.
    std::set<Janitor*> slept;
    ASSERT_TRUE(runTo(day + 1, 10, [&] {
      for (auto& [r, j] : staff)
        if (j->bubu && j->insideRoom) slept.insert(j);
    }));
    EXPECT_EQ(fault, "");
    EXPECT_EQ(slept.size(), staff.size());
    for (auto& [r, j] : staff) EXPECT_FALSE(j->bubu || j->insideRoom) << j->name;
  }
}

}  // namespace
}  // namespace pq::janitortest

/*
 * Checks the stateless helpers behind the game against small worked tables: cell and screen
 * coordinates, hour texts, list searches, random draws, rounding, cloning, angles and tints. The
 * coordinate tests go forward, backward and then round trip over a 50 by 50 map, so a change to
 * one direction shows up against the other. Tests that draw random numbers seed the shared
 * generator first, which makes their statistical bounds repeatable. Edge cases such as swapped
 * bounds, holes in a list, missing records and null objects stand in the tables as part of the
 * expected behaviour.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "pack/co.h"
#include "pack/rumus.h"
#include "platform/random.h"

using pq::Point;
using pq::Value;
namespace rumus = pq::rumus;
namespace co = pq::co;

// The plain point is x = (column - row) * size and y = -(row + column) * size / 2; centring adds
// size to x and takes size / 2 from y. Cell {10, 20} at 24 gives 240 and -360, centred 264 and
// -372.
TEST(Rumus, CellToScreen) {
  struct Case {
    Point cell;
    double size;
    bool centred;
    Point expected;
  };
  const Case cases[] = {
      {{0, 0}, 24, false, {0, 0}},
      {{0, 0}, 24, true, {24, -12}},
      {{10, 20}, 24, true, {264, -372}},
      {{10, 20}, 24, false, {240, -360}},
      {{1, 0}, 24, false, {-24, -12}},  // a row up: left and up
      {{0, 1}, 24, false, {24, -12}},   // a column up: right and up
      {{10, 20}, 0, true, {264, -372}},  // size 0 is the default
      {{2, 5}, 12, true, {48, -48}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.cell.x << "," << c.cell.y << " size " << c.size << " centred " << c.centred);
    Point p = rumus::findTileCoord_point(c.cell, c.size, c.centred);
    EXPECT_EQ(p, c.expected);
    // "x" selects the horizontal value, and another text such as "anything" falls through to the
    // vertical one.
    EXPECT_EQ(rumus::findTileCoord(c.cell, "x", c.size, c.centred), c.expected.x);
    EXPECT_EQ(rumus::findTileCoord(c.cell, "y", c.size, c.centred), c.expected.y);
    EXPECT_EQ(rumus::findTileCoord(c.cell, "anything", c.size, c.centred), c.expected.y);
  }
  EXPECT_EQ(rumus::SIZE_, 24);
}

TEST(Rumus, ScreenToCell) {
  struct Case {
    // The vertical coordinate comes first, as in findTile, the reverse of the order in a Point.
    double y, x;
    Point cell;
  };
  const Case cases[] = {
      {-372, 264, {10, 20}},
      {-12, 24, {0, 0}},
      {0, 0, {0, -1}},      // a plain point is the centre of the cell one column down
      {-360, 240, {10, 19}},
      {-12, 1, {0, 0}},     // near the left corner, still inside
      {-12, 46.9, {0, 0}},  // near the right corner
      {-12, 48, {0, 1}},    // on the right corner: the higher index wins
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "findTile(" << c.y << ", " << c.x << ")");
    EXPECT_EQ(rumus::findTile(c.y, c.x), c.cell);
  }
}

TEST(Rumus, ScreenToCellInvertsTheCentredPointOverTheMap) {
  for (int r = 0; r < 50; ++r) {
    // Column 0 is included on purpose: its plain point belongs to column -1, so findTile must not
    // clamp to the map.
    for (int c = 0; c < 50; ++c) {
      Point centre = rumus::findTileCoord_point({double(r), double(c)}, 24, true);
      ASSERT_EQ(rumus::findTile(centre.y, centre.x), (Point{double(r), double(c)})) << r << "," << c;
      Point plain = rumus::findTileCoord_point({double(r), double(c)});
      ASSERT_EQ(rumus::findTile(plain.y, plain.x), (Point{double(r), double(c - 1)})) << r << "," << c;
      // Points well inside the diamond find the same cell.
      for (auto [dx, dy] : {std::pair{-20.0, 0.0}, {20.0, 0.0}, {0.0, -10.0}, {0.0, 10.0}, {8.0, 5.0}}) {
        // With half-width 24 and half-height 12 a point is inside while |dx| / 24 + |dy| / 12 is
        // below 1. The offsets reach 20 / 24 = 0.83 and, for {8, 5}, 0.75.
        ASSERT_EQ(rumus::findTile(centre.y + dy, centre.x + dx), (Point{double(r), double(c)}))
            << r << "," << c << " offset " << dx << "," << dy;
      }
    }
  }
}

TEST(Rumus, HoursTexts) {
  // Hour 0 stands for round the clock, 12 still reads as am, and pm begins at 13 with "01.00 pm".
  const std::pair<int, const char*> hours[] = {
      {0, "24 Hours"},    {1, "01.00 am"},  {6, "06.00 am"},  {9, "09.00 am"},   {10, "10.00 am"},
      {12, "12.00 am"},   {13, "01.00 pm"}, {17, "05.00 pm"}, {21, "09.00 pm"},  {22, "10.00 pm"},
      {23, "11.00 pm"},
  };
  for (auto [h, text] : hours) EXPECT_EQ(rumus::ampm(h), text) << h;

  struct Case {
    int open, close;
    const char* text;
  };
  // An opening hour of 0 gives "24 Hours" whatever the closing hour is, while a closing hour of 0
  // is written "00.00 am".
  const Case buildings[] = {
      {17, 5, "05.00 pm-05.00 am"},
      {6, 0, "06.00 am-00.00 am"},
      {8, 22, "08.00 am-10.00 pm"},
      {10, 12, "10.00 am-12.00 am"},
      {0, 12, "24 Hours"},
      {0, 0, "24 Hours"},
  };
  for (const Case& c : buildings) EXPECT_EQ(rumus::hoursText(c.open, c.close), c.text) << c.open << "-" << c.close;
}

// Two default-made objects differ only in identity, so a match on "ob" compares the link and not
// the content.
TEST(Rumus, SpliceArrayObjectRemovesOnlyTheFirstMatch) {
  pq::Linkable plantA, plantB;
  Value list = Value::list({Value::record({{"ob", Value::link(&plantA)}, {"n", 1}}),
                            Value(),  // a hole is skipped
                            Value::record({{"ob", Value::link(&plantB)}, {"n", 2}}),
                            Value::record({{"ob", Value::link(&plantA)}, {"n", 3}})});
  // A named member lives beside the indexed entries: it does not count in size() and must survive
  // the removal.
  list.set("Sum", 3);

  rumus::spliceArrayObject(list, Value::link(&plantA), "ob");
  // Four entries become three: the hole stays at index 0, plant B moves to 1 and the second record
  // of plant A to 2.
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[1]["n"].num(), 2);
  EXPECT_EQ(list[2]["n"].num(), 3);
  EXPECT_EQ(list["Sum"].num(), 3);

  pq::Linkable stranger;
  rumus::spliceArrayObject(list, Value::link(&stranger), "ob");
  EXPECT_EQ(list.size(), 3u);
  // Works on plain values too. Removing n = 2 leaves the hole and the record with n = 3.
  rumus::spliceArrayObject(list, Value(2), "n");
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[1]["n"].num(), 3);
}

TEST(Rumus, SearchCompareIndex) {
  auto guests = [](std::initializer_list<int> ids) {
    Value l = Value::list();
    for (int id : ids) l.push(Value::record({{"id", id}}));
    return l;
  };
  Value inside = guests({4, 7, 9, 7});
  Value records = guests({7, 1, 9});
  // The number picks a record, and its id is looked up in the first list: record 0 has id 7, found
  // at index 1 and not at the later 3. Id 1 is absent, so record 1 gives -1.
  EXPECT_EQ(rumus::searchCompareIndex(inside, records, 0, "id"), 1);
  EXPECT_EQ(rumus::searchCompareIndex(inside, records, 1, "id"), -1);
  EXPECT_EQ(rumus::searchCompareIndex(inside, records, 2, "id"), 2);
  EXPECT_EQ(rumus::searchCompareIndex(Value::list(), records, 0, "id"), -1);
  EXPECT_EQ(rumus::searchCompareIndex(inside, records, 3, "id"), -1);  // no record there
  EXPECT_EQ(rumus::searchCompareIndex(inside, records, -1, "id"), -1);
}

TEST(Rumus, HitungBoostStaysBetweenTheBounds) {
  pq::seedRandom(99);
  double lowest = 10, highest = 0;
  for (int i = 0; i < 5000; ++i) {
    double v = rumus::hitungBoost(2, 5);
    ASSERT_GE(v, 2);
    // The upper bound is exclusive, though the 5000 draws must come within 0.01 of it.
    ASSERT_LT(v, 5);
    lowest = std::min(lowest, v);
    highest = std::max(highest, v);
  }
  EXPECT_LT(lowest, 2.01);
  EXPECT_GT(highest, 4.99);
  EXPECT_EQ(rumus::hitungBoost(3, 3), 3);
  // Reversed bounds fall between them too.
  double r = rumus::hitungBoost(5, 2);
  // With swapped bounds the exclusive end moves along: the first argument, 5, can come up and the
  // second, 2, cannot.
  EXPECT_GT(r, 2);
  EXPECT_LE(r, 5);
}

TEST(Co, RandomRangeEdgeCases) {
  pq::seedRandom(7);
  struct Case {
    int low, high;
    std::set<int> allowed;
  };
  // Swapped bounds follow from flooring low + u * (high - low + 1) with u below 1. For 10 and 7
  // the span is -2, so the draws lie above 8 and floor to 8 or 9; for 10 and 9 the span is 0 and
  // leaves 10.
  const Case cases[] = {
      {1, 1, {1}},
      {10, 8, {9}},
      {10, 9, {10}},
      {10, 7, {8, 9}},
      {10, 6, {7, 8, 9}},
      {-3, 3, {-3, -2, -1, 0, 1, 2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "randomRange(" << c.low << ", " << c.high << ")");
    std::set<int> seen;
    // With at most seven allowed values, 2000 draws make a missing one practically impossible.
    for (int i = 0; i < 2000; ++i) {
      int v = co::randomRange(c.low, c.high);
      ASSERT_TRUE(c.allowed.count(v)) << v;
      seen.insert(v);
    }
    EXPECT_EQ(seen, c.allowed);  // every allowed value comes up
  }
}

TEST(Co, RandomRangeIsUniformAndHighBelowLowIsEven) {
  pq::seedRandom(2024);
  const int draws = 60000;
  std::map<int, int> counts;
  for (int i = 0; i < draws; ++i) counts[co::randomRange(1, 6)]++;
  ASSERT_EQ(counts.size(), 6u);
  // At 60000 draws the standard deviation of a share of 1/6 is about 0.0015, so 0.01 leaves more
  // than six of them.
  for (auto [v, n] : counts) EXPECT_NEAR(n / double(draws), 1 / 6.0, 0.01) << v;

  counts.clear();
  for (int i = 0; i < draws; ++i) counts[co::randomRange(10, 6)]++;
  ASSERT_EQ(counts.size(), 3u);
  for (auto [v, n] : counts) EXPECT_NEAR(n / double(draws), 1 / 3.0, 0.015) << v;
}

TEST(Co, RandomRangeRHalvesTheEnds) {
  pq::seedRandom(12345);
  const int draws = 100000;
  std::array<int, 6> counts{};
  for (int i = 0; i < draws; ++i) {
    int v = co::randomRangeR(6);
    ASSERT_GE(v, 0);
    ASSERT_LE(v, 5);
    counts[v]++;
  }
  // The shares fit rounding a draw from 0 to 5 to the nearest whole number: an inner value
  // collects a width of 1 out of 5, an end only half of that.
  const double expected[] = {0.1, 0.2, 0.2, 0.2, 0.2, 0.1};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(counts[i] / double(draws), expected[i], 0.006) << i;

  // One value leaves 0 as the sole result, and two values are both ends at once.
  for (int i = 0; i < 100; ++i) ASSERT_EQ(co::randomRangeR(1), 0);
  std::set<int> two;
  for (int i = 0; i < 200; ++i) two.insert(co::randomRangeR(2));
  EXPECT_EQ(two, (std::set<int>{0, 1}));
}

TEST(Co, RandomRangeDecHasTwoDecimals) {
  pq::seedRandom(5);
  double lowest = 1, highest = 0;
  for (int i = 0; i < 5000; ++i) {
    double v = co::randomRangeDec(0.5, 1);
    ASSERT_GE(v, 0.5);
    ASSERT_LE(v, 1.0);
    // A decimal like 0.57 has no exact binary form, so the test for two decimals needs a
    // tolerance.
    ASSERT_NEAR(v * 100, std::round(v * 100), 1e-6) << v;
    lowest = std::min(lowest, v);
    highest = std::max(highest, v);
  }
  // Both ends are reachable: 0.50 to 1.00 holds just 51 values for 5000 draws.
  EXPECT_EQ(lowest, 0.5);
  EXPECT_EQ(highest, 1.0);
  double whole = co::randomRangeDec(1, 10, 0);
  EXPECT_EQ(whole, std::floor(whole));
}

TEST(Co, RoundDecNumber) {
  struct Case {
    double value;
    int decimals;
    bool down;
    double expected;
  };
  // Halves go up toward positive infinity, so 2.25 becomes 2.3 but -2.25 becomes -2.2. Rounding
  // down means toward negative infinity and not toward zero: -1.01 becomes -1.1.
  const Case cases[] = {
      {12.345, 1, true, 12.3}, {99.95, 1, false, 100}, {2.25, 1, false, 2.3}, {-2.25, 1, false, -2.2},
      {1.5, 0, false, 2},      {-1.5, 0, false, -1},   {0.125, 2, false, 0.13}, {12.349, 2, true, 12.34},
      {-1.01, 1, true, -1.1},  {7, 2, false, 7},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(co::RoundDecNumber(c.value, c.decimals, c.down), c.expected)
        << c.value << " to " << c.decimals << (c.down ? " down" : "");
  }
}

TEST(Co, CloningKeepsNamedMembersAndSharesNothing) {
  Value plants = Value::list({Value::record({{"sub", 4}})});
  plants.set("Sum", 1);
  plants.set("Sub_Pop", Value::record({{"PLANT_4", 1}}));
  // Both functions must copy deeply. The writes below touch a named member, a nested record, an
  // entry and the length, and the source must keep all four.
  for (auto copyOf : {&co::cloning, &co::cloningRecord}) {
    Value copy = copyOf(plants);
    EXPECT_TRUE(copy.deepEquals(plants));
    copy.set("Sum", 5);
    copy.slot("Sub_Pop").set("PLANT_4", 0);
    copy.slot(0).set("sub", 9);
    copy.push(1);
    EXPECT_EQ(plants["Sum"].num(), 1);
    EXPECT_EQ(plants["Sub_Pop"]["PLANT_4"].num(), 1);
    EXPECT_EQ(plants[0]["sub"].num(), 4);
    EXPECT_EQ(plants.size(), 1u);
  }
}

TEST(Co, AnglesAndDistances) {
  struct Case {
    double x1, y1, x2, y2, angle;
  };
  // The angle is in degrees and points from the second position to the first: {0, 0} seen from {3,
  // 3} lies at -135.
  const Case cases[] = {
      {10, 0, 0, 0, 0}, {0, 10, 0, 0, 90}, {-10, 0, 0, 0, 180}, {0, -10, 0, 0, -90}, {5, 5, 0, 0, 45},
      {0, 0, 3, 3, -135},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(co::angleF(c.x1, c.y1, c.x2, c.y2), c.angle, 1e-12) << c.x1 << "," << c.y1;
  }
  EXPECT_NEAR(co::angleFx(90), 0, 1e-12);
  EXPECT_NEAR(co::angleFy(90), 1, 1e-12);
  EXPECT_NEAR(co::angleFx(180), -1, 1e-12);
  EXPECT_NEAR(co::angleFy(-90), -1, 1e-12);
  EXPECT_EQ(co::distPos(3, 4, 0, 0), 5);
  EXPECT_EQ(co::distPos(1, 1, 1, 1), 0);
}

TEST(Co, PointsAndPositions) {
  EXPECT_TRUE(co::isSamePoint(Point{1, 2}, Point{1, 2}));
  EXPECT_FALSE(co::isSamePoint(Point{1, 2}, Point{2, 1}));
  EXPECT_TRUE(co::isSamePoint(Value::point(3, 4), Value::point(3, 4)));
  EXPECT_FALSE(co::isSamePoint(Value::point(3, 4), Value::point(3, 5)));

  auto obj = std::make_shared<pq::DisplayObject>();
  co::setPosition(obj.get(), {12, -7});
  EXPECT_EQ(obj->x, 12);
  EXPECT_EQ(obj->y, -7);
  // Without a point the object goes to the origin; a null object, as in the last call, is ignored.
  co::setPosition(obj.get());
  EXPECT_EQ(obj->x, 0);
  co::setPosition(nullptr, {1, 1});
}

TEST(Co, CombineColorTintTable) {
  struct Case {
    bool selected, over, active;
    double strength;
    bool plain;
    pq::Color color;
    double applied;
  };
  const Case cases[] = {
      {false, false, true, 0.5, true, 0, 0},
      {false, false, false, 0.5, false, 0x000000, 0.5},
      {true, true, true, 0.5, false, 0xFF0099, 0.6},
      {true, true, true, 0.25, false, 0xFF0099, 0.6},  // fixed strength
      {true, true, false, 0.5, false, 0x330066, 0.5},
      {true, false, true, 0.25, false, 0xFF0000, 0.25},
      {true, false, false, 0.5, false, 0x660000, 0.5},
      {false, true, true, 0.5, false, 0x0066FF, 0.5},
      {false, true, false, 0.25, false, 0x660099, 0.25},
  };
  auto obj = std::make_shared<pq::DisplayObject>();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.selected << c.over << c.active << " at " << c.strength);
    // Starting from an old tint makes the plain row prove that combineColor clears it, and the
    // other rows that it replaces it.
    obj->colorTransform = pq::ColorTransform::tint(0x123456, 0.9);  // a previous state
    co::combineColor(obj.get(), c.selected, c.over, c.active, c.strength);
    if (c.plain) {
      EXPECT_TRUE(obj->colorTransform.identity());
    } else {
      // For 0x330066 at 0.5 the red of a white pixel ends at 0.5 + 0.5 * 51 / 255 = 0.6.
      EXPECT_EQ(obj->colorTransform, pq::ColorTransform::tint(c.color, c.applied));
      // A white pixel under the tint: (1 - A) + A * c.
      EXPECT_NEAR(obj->colorTransform.rMul + obj->colorTransform.rOff,
                  1 - c.applied + c.applied * ((c.color >> 16) & 0xFF) / 255.0, 1e-12);
    }
  }
  co::combineColor(nullptr, true, true, true);  // absent object: nothing happens

  co::changeTint(obj.get());
  EXPECT_EQ(obj->colorTransform, pq::ColorTransform::tint(0x000000, 0.5));
  // The object is already darkened here, so the unchanged result shows that a second call does not
  // add up.
  co::setBrightness(obj.get());
  EXPECT_EQ(obj->colorTransform, pq::ColorTransform::tint(0x000000, 0.5));
  co::changeTint(obj.get(), false);
  EXPECT_TRUE(obj->colorTransform.identity());
  co::changeTint(nullptr);
}

TEST(Co, GetIndexOf) {
  Value list = Value::list({Value::record({{"id", 1}, {"sub", "A"}}), Value(), Value::record({{"id", 2}, {"sub", "B"}}),
                            Value::record({{"id", 3}, {"sub", "A"}})});
  EXPECT_EQ(co::getIndexOf(list, "sub", "A"), 0);
  // The last argument turns the search round to start at the end: "A" stands at 0 and 3, so the
  // answer changes from 0 to 3.
  EXPECT_EQ(co::getIndexOf(list, "sub", "A", true), 3);
  EXPECT_EQ(co::getIndexOf(list, "sub", "B", true), 2);
  EXPECT_EQ(co::getIndexOf(list, "sub", "C"), -1);
  EXPECT_EQ(co::getIndexOf(Value::list(), "sub", "A"), -1);
  Value frozen = list.clone();
  frozen.freeze();
  EXPECT_EQ(co::getIndexOf(frozen, "missing", 1), -1);  // no throw on a frozen list
}

// The janitor's room: its work area by level and its walk map, the square
// cut at the map's edge, hiring and its prices, the research points of a
// full room, the area overlay, demolition, and save and load.
#include "art/janitor_art.h"
#include "janitor_fixture.h"

namespace pq::janitortest {
namespace {

using JanitorRoomTest = JanitorTest;

struct AreaCase {
  uint32_t level;
  uint32_t side;
  uint32_t wage;
};
void PrintTo(const AreaCase& c, std::ostream* os) {
  *os << "level " << c.level << ": side " << c.side << ", wage " << c.wage;
}

class JanitorRoomArea : public JanitorTest, public ::testing::WithParamInterface<AreaCase> {};

TEST_P(JanitorRoomArea, TheAreaAndTheWalkMapFollowTheLevel) {
  const AreaCase c = GetParam();
  // Paved well beyond the largest area, so only the area closes the map.
  JanitorRoom& r = room(RX, RY, 7);
  while (r.level_ < c.level) ASSERT_TRUE(r.upgrade());
  EXPECT_EQ(r.areaRangeX, c.side);
  EXPECT_EQ(r.myArea.size(), c.side * c.side);
  EXPECT_EQ(r.gajiPokok_janitor, c.wage);
  EXPECT_EQ(r.tileArea.size(), 121u);
  EXPECT_EQ(r.tpointAr[r.tr_center], r.ptile);
  const int half = static_cast<int>(c.side / 2);
  for (int x = RX - 7; x <= RX + 7; ++x)
    for (int y = RY - 7; y <= RY + 7; ++y) {
      const bool inside = std::abs(x - RX) <= half && std::abs(y - RY) <= half;
      EXPECT_EQ(r.map.get(x, y), inside) << x << "," << y;
    }
  // The tables reach the area's corner from the room's cell.
  const int corner = r.targetIndex(RX + half, RY + half);
  ASSERT_GE(corner, 0);
  EXPECT_TRUE(r.step(static_cast<size_t>(corner), RX, RY));
}

INSTANTIATE_TEST_SUITE_P(Levels, JanitorRoomArea,
                         ::testing::Values(AreaCase{1, 7, 15}, AreaCase{2, 9, 20}, AreaCase{3, 11, 25}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

TEST_F(JanitorRoomTest, TheWalkMapOpensOnlyInsideTheAreaAndFollowsTheTiles) {
  JanitorRoom& r = room();
  // Unpaved cells inside stay closed; the room's own cell is open.
  EXPECT_TRUE(r.map.get(RX, RY));
  EXPECT_FALSE(r.map.get(RX + 3, RY + 4));
  // A path tile outside the area never opens it; one inside does, and its
  // removal closes it again.
  m->creatingTile(RX + 4, RY, 1);
  EXPECT_FALSE(r.map.get(RX + 4, RY));
  m->map.tile(RX + 2, RY + 2)->destroy();
  EXPECT_FALSE(r.map.get(RX + 2, RY + 2));
  m->creatingTile(RX + 2, RY + 2, 1);
  EXPECT_TRUE(r.map.get(RX + 2, RY + 2));
}

TEST_F(JanitorRoomTest, NearTheMapsEdgeTheSquareIsCutToTheGrid) {
  auto b = m->creatingBooth("JanitorRoom", 2, 47);
  ASSERT_TRUE(b);
  auto& r = dynamic_cast<JanitorRoom&>(*b);
  // Rows -3..7 and columns 42..52 cut to rows 0..7 and columns 42..49.
  EXPECT_EQ(r.tileArea.size(), 8u * 8u);
  for (Point p : r.tileArea) {
    EXPECT_TRUE(inGrid(static_cast<int>(p.x), static_cast<int>(p.y))) << p.x << "," << p.y;
  }
  EXPECT_EQ(r.tpointAr[r.tr_center], r.ptile);
  // Level 1 keeps rows 0..5 and columns 44..49 of its 7 by 7.
  EXPECT_EQ(r.myArea.size(), 6u * 6u);
}

TEST_F(JanitorRoomTest, ANewRoomComesWithOneFreeJanitorAndOffersNoHire) {
  pave(RX, RY, 3);
  const double money = app().money;
  auto& r = dynamic_cast<JanitorRoom&>(w->build("JanitorRoom", RX, RY));
  EXPECT_EQ(app().money, money - 300);
  ASSERT_EQ(r.myJanitor.size(), 1u);
  EXPECT_FALSE(r.canHire());
  EXPECT_EQ(misc("JanitorSalary"), 20);
  EXPECT_EQ(game()["janitors"].size(), 1u);
}

TEST_F(JanitorRoomTest, HirePricesFollowThePlaceInTheRoomAfterFiringToo) {
  JanitorRoom& r = room();
  ASSERT_TRUE(r.upgrade());
  ASSERT_TRUE(r.upgrade());
  const double rp = game()["totalRP"]["JanitorRoom"].num();
  auto hire = [&] {
    const double before = app().money;
    EXPECT_TRUE(r.addJanitorExt(true));
    return before - app().money;
  };
  EXPECT_EQ(hire(), 210);
  EXPECT_EQ(hire(), 250);
  // A full room: one research point, and no fourth janitor.
  EXPECT_EQ(game()["totalRP"]["JanitorRoom"].num(), rp + 1);
  EXPECT_FALSE(r.addJanitorExt(true));
  EXPECT_FALSE(r.addJanitorExt(false));
  // Fire them all: the next one costs 150, and filling the room again gives
  // no second point.
  while (!r.myJanitor.empty()) janitor(r).destroy();
  EXPECT_EQ(misc("JanitorSalary"), 0);
  EXPECT_TRUE(game()["janitors"].empty());
  EXPECT_EQ(hire(), 150);
  EXPECT_EQ(hire(), 210);
  EXPECT_EQ(hire(), 250);
  EXPECT_EQ(game()["totalRP"]["JanitorRoom"].num(), rp + 1);
}

TEST_F(JanitorRoomTest, HiringWithoutTheMoneyHiresNobody) {
  JanitorRoom& r = room();
  ASSERT_TRUE(r.upgrade());
  app().setMoney(100);
  EXPECT_FALSE(r.addJanitorExt(true));
  EXPECT_EQ(r.myJanitor.size(), 1u);
  EXPECT_EQ(app().money, 100);
}

TEST_F(JanitorRoomTest, TheOverlayShowsTheLevelWhileHoveredOrSelected) {
  mapArt().janitorArea = &art::JanitorAreaClip();
  JanitorRoom& r = room();
  auto* area = dynamic_cast<Clip*>(r.area.get());
  ASSERT_TRUE(area);
  EXPECT_FALSE(area->visible);
  r.settingFocus();
  EXPECT_TRUE(area->visible);
  EXPECT_EQ(area->currentFrame(), 1);
  r.hidingFocus();
  EXPECT_FALSE(area->visible);
  r.selecting(true);
  ASSERT_TRUE(r.upgrade());
  EXPECT_TRUE(area->visible);
  EXPECT_EQ(area->currentFrame(), 2);
  r.selecting(false);
  EXPECT_FALSE(area->visible);
}

TEST_F(JanitorRoomTest, DemolitionFiresEveryJanitorAndFreesTheirPile) {
  JanitorRoom& r = room();
  ASSERT_TRUE(r.upgrade());
  ASSERT_TRUE(r.addJanitorExt(true));
  Sampah* pile = drop(RX + 1, RY + 1);
  Janitor& j = janitor(r);
  j.adaSampahOnArea();
  ASSERT_TRUE(pile->onTarget);
  r.destroy();
  EXPECT_TRUE(game()["janitors"].empty());
  EXPECT_EQ(misc("JanitorSalary"), 0);
  EXPECT_FALSE(pile->onTarget);
  EXPECT_EQ(pile->janitor, -1);
}

TEST_F(JanitorRoomTest, ALevelThreeRoomKeepsItsWageAndItsJanitorsThroughSaveAndLoad) {
  JanitorRoom& r = room();
  ASSERT_TRUE(r.upgrade());
  ASSERT_TRUE(r.upgrade());
  ASSERT_TRUE(r.addJanitorExt(true));
  const uint32_t first = janitor(r, 0).id, second = janitor(r, 1).id;
  const std::string name = janitor(r, 1).nama_tampil;
  save();
  const Value& saved = std::as_const(app().gameRecord)["objects"]["JanitorRoom"][0];
  ASSERT_EQ(saved["myJanitor"].size(), 2u);
  EXPECT_EQ(saved["myJanitor"][1]["nama_tampil"].text(), name);
  // The free one came with the level-1 room; the hired one with level 3.
  EXPECT_EQ(saved["myJanitor"][0]["daily_gaji"].num(), 20);
  EXPECT_EQ(saved["myJanitor"][1]["daily_gaji"].num(), 40);

  reload();
  ASSERT_EQ(game()["objects"]["JanitorRoom"].size(), 1u);
  JanitorRoom* loaded = firstRoom();
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->gajiPokok_janitor, 25u);
  EXPECT_EQ(loaded->myArea.size(), 121u);
  ASSERT_EQ(loaded->myJanitor.size(), 2u);
  EXPECT_EQ(janitor(*loaded, 0).id, first);
  EXPECT_EQ(janitor(*loaded, 1).id, second);
  EXPECT_EQ(janitor(*loaded, 1).nama_tampil, name);
  EXPECT_EQ(misc("JanitorSalary"), 60);
  ASSERT_TRUE(loaded->addJanitorExt(true));
  EXPECT_EQ(janitor(*loaded, 2).daily_gaji, 40);
}

TEST_F(JanitorRoomTest, AJanitorWhoseRecordIsMissingIsSkippedOnLoad) {
  JanitorRoom& r = room();
  ASSERT_TRUE(r.upgrade());
  ASSERT_TRUE(r.addJanitorExt(true));
  const uint32_t kept = janitor(r, 1).id;
  save();
  // The stored game loses the first janitor's record.
  Value stored;
  ASSERT_EQ(app().myCookies.read(stored), Store::ReadResult::Ok);
  Value recs = std::as_const(stored)["gameRecord"]["janitors"];
  ASSERT_EQ(recs.size(), 2u);
  recs.removeAt(0);
  ASSERT_TRUE(app().myCookies.write(stored));
  reload();
  JanitorRoom* loaded = firstRoom();
  ASSERT_TRUE(loaded);
  ASSERT_EQ(loaded->myJanitor.size(), 1u);
  EXPECT_EQ(janitor(*loaded).id, kept);
}

// A janitor hired before the room was finished would be dropped from the
// room's list when the free one arrives, yet walk and be paid on.
TEST_F(JanitorRoomTest, ARoomUnderConstructionHiresNobodyAndGetsOnlyItsFreeJanitor) {
  pave(RX, RY, 3);
  auto& r = dynamic_cast<JanitorRoom&>(*m->creatingBooth("JanitorRoom", RX, RY));
  ASSERT_FALSE(r.builded);
  const double money = app().money;
  EXPECT_FALSE(r.canHire());
  EXPECT_FALSE(r.addJanitorExt(true));
  EXPECT_EQ(app().money, money);
  for (int i = 0; i < 400 && !r.builded; ++i) w->frame();
  ASSERT_TRUE(r.builded);
  ASSERT_EQ(r.myJanitor.size(), 1u);
  EXPECT_EQ(game()["janitors"].size(), 1u);
  EXPECT_EQ(game()["janitors"][0]["ob"].as<Janitor>(), r.myJanitor[0]);
  EXPECT_EQ(misc("JanitorSalary"), 20);
}

TEST_F(JanitorRoomTest, ARoomSavedUnderConstructionGetsItsFreeJanitorWhenFinishedAfterLoad) {
  pave(RX, RY, 3);
  auto b = m->creatingBooth("JanitorRoom", RX, RY);
  ASSERT_TRUE(b);
  ASSERT_FALSE(b->builded);
  EXPECT_TRUE(game()["janitors"].empty());
  save();
  reload();
  JanitorRoom* loaded = firstRoom();
  ASSERT_TRUE(loaded);
  for (int i = 0; i < 400 && !loaded->builded; ++i) w->frame();
  ASSERT_TRUE(loaded->builded);
  EXPECT_EQ(loaded->myJanitor.size(), 1u);
  EXPECT_EQ(game()["janitors"].size(), 1u);
  EXPECT_EQ(misc("JanitorSalary"), 20);
}

}  // namespace
}  // namespace pq::janitortest

// Trash piles: their kinds, record and cell, one pile a cell, removal by the
// game object one a tick in list order, and save and load.
#include "visitor_fixture.h"

namespace pq::guesttest {
namespace {

// Creates piles on a paved strip and follows each one as two linked things, the Sampah object on
// its tile and its record in the game's `sampah` list. Collecting a pile only flags and hides it;
// a later removeSampahGarbages call takes out one flagged pile, its record and the tile's mark
// together. Changes to the object reach the record at a save, and a load builds the object again
// from that record.
struct PileCase {
  uint32_t kind;
  double timing, minMood;
};
void PrintTo(const PileCase& c, std::ostream* os) {
  *os << "kind " << c.kind << ": timing " << c.timing << ", mood " << c.minMood;
}

class PileKinds : public ::testing::TestWithParam<PileCase> {};

TEST_P(PileKinds, CleaningWorkAndMoodByKind) {
  EXPECT_EQ(Sampah::timingOf(GetParam().kind), GetParam().timing);
  EXPECT_EQ(Sampah::minMoodOf(GetParam().kind), GetParam().minMood);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PileKinds,
                         ::testing::Values(PileCase{1, 90, -0.05}, PileCase{2, 120, -0.075}, PileCase{3, 150, -0.1}),
                         [](const auto& info) { return "Kind" + std::to_string(info.param.kind); });

class Trash : public ::testing::Test {
 protected:
  void SetUp() override {
    w = std::make_unique<GuestWorld>(folder.path());
    m = &w->start();
    // Paves (16, 14) to (16, 20), the strip that holds the piles in these tests.
    w->pave(16, 14, 16, 20);
  }
  Application& app() { return w->app(); }
  const Value& piles() { return std::as_const(app().game)["sampah"]; }
  // Gives null when the tile has no pile; the tile itself must exist.
  Sampah* pileAt(int x, int y) { return dynamic_cast<Sampah*>(m->map.tile(x, y)->sampah); }

  apptest::TempFolder folder;
  std::unique_ptr<GuestWorld> w;
  MapContainer* m = nullptr;
};

TEST_F(Trash, APileTakesItsNumberRecordAndCell) {
  // Read before the pile is made, since creating it takes this number and moves the counter on by
  // one.
  const uint32_t first = std::as_const(app().game)["ID"]["Sampah"].u32();
  m->map.tile(16, 15)->createSampah(2);
  ASSERT_EQ(piles().size(), 1u);
  const Value& r = piles()[0];
  EXPECT_EQ(r["id"].u32(), first);
  EXPECT_EQ(std::as_const(app().game)["ID"]["Sampah"].u32(), first + 1);
  for (const char* k : {"ob", "id", "ptile", "jenis", "timing", "tag", "garbage", "onTarget", "onCleaning", "janitor"})
    EXPECT_TRUE(r.has(k)) << k;
  // With the ten names checked above, this also catches a key added by mistake.
  EXPECT_EQ(r.size(), 10u);
  EXPECT_EQ(r["tag"].text(), "16_15");
  EXPECT_EQ(r["timing"].num(), 120);
  EXPECT_EQ(r["janitor"].num(), -1);
  Sampah* p = pileAt(16, 15);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->name, "sampah_" + std::to_string(first));
  EXPECT_EQ(p->parent(), m->tileBoothSprite.get());
  EXPECT_EQ(p->posisi, m->map.tile(16, 15)->centerPoint);
  EXPECT_TRUE(m->map.tile(16, 15)->adaSampah);
}

TEST_F(Trash, OnePileACellAndNoneOffThePaving) {
  m->map.tile(16, 15)->createSampah(1);
  m->map.tile(16, 15)->createSampah(3);
  m->map.tile(18, 18)->createSampah(1);  // sand
  EXPECT_EQ(piles().size(), 1u);
  // The second call on the cell changed nothing: the pile keeps kind 1 rather than turning into
  // kind 3.
  EXPECT_EQ(pileAt(16, 15)->jenis, 1u);
  // A paving tile holding trash cannot be destroyed.
  m->map.tile(16, 15)->checkIfCanDestroy();
  EXPECT_FALSE(m->map.tile(16, 15)->canDestroy);
}

TEST_F(Trash, CollectedPilesLeaveOneATickInListOrder) {
  for (int y = 15; y <= 18; ++y) m->map.tile(16, y)->createSampah(1);
  // Flagged in the order 17, 15, 18 but removed as 15, 17, 18, which shows that the place in the
  // list decides and not the time of collection.
  for (int y : {17, 15, 18}) {
    pileAt(16, y)->garbage = true;
    pileAt(16, y)->isRemoved();
    EXPECT_FALSE(pileAt(16, y)->visible);
  }
  std::vector<std::string> left;
  auto tags = [&] {
    std::vector<std::string> t;
    for (const Value& r : piles()) t.push_back(r["tag"].text());
    return t;
  };
  app().removeSampahGarbages();
  EXPECT_EQ(tags(), (std::vector<std::string>{"16_16", "16_17", "16_18"}));
  EXPECT_FALSE(m->map.tile(16, 15)->adaSampah);
  app().removeSampahGarbages();
  EXPECT_EQ(tags(), (std::vector<std::string>{"16_16", "16_18"}));
  app().removeSampahGarbages();
  EXPECT_EQ(tags(), (std::vector<std::string>{"16_16"}));
  // No flagged pile is left, so a further call must leave 16_16 alone.
  app().removeSampahGarbages();
  EXPECT_EQ(tags(), (std::vector<std::string>{"16_16"}));
  EXPECT_TRUE(m->map.tile(16, 16)->adaSampah);
}

TEST_F(Trash, ASavedPileComesBackWithItsWorkAndACollectedOneGoesAtTheNextCleanUp) {
  m->map.tile(16, 15)->createSampah(3);
  m->map.tile(16, 16)->createSampah(1);
  Sampah* half = pileAt(16, 15);
  // Less than the 150 a new pile of kind 3 starts with, so a restore that reset the work would
  // show.
  half->timing = 40;
  half->onCleaning = true;
  half->janitor = 2;
  pileAt(16, 16)->garbage = true;
  pileAt(16, 16)->isRemoved();
  app().SaveData();
  // Setting the object's field did not touch the record; the save copied it over.
  EXPECT_EQ(piles()[0]["timing"].num(), 40) << "refreshed at the save";
  EXPECT_EQ(piles()[0]["ob"].linked(), static_cast<Linkable*>(half)) << "linked again after it";
  w.reset();
  w = std::make_unique<GuestWorld>(folder.path());
  m = &w->load();
  Sampah* back = pileAt(16, 15);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->timing, 40);
  EXPECT_TRUE(back->onCleaning);
  EXPECT_EQ(back->janitor, 2);
  EXPECT_EQ(back->jenis, 3u);
  Sampah* collected = pileAt(16, 16);
  ASSERT_NE(collected, nullptr);
  // Being hidden is not restored, but `garbage` is, so the next clean-up still finds the pile and
  // removes it.
  EXPECT_TRUE(collected->visible) << "shown again until removed";
  EXPECT_TRUE(collected->garbage);
  app().removeSampahGarbages();
  EXPECT_FALSE(m->map.tile(16, 16)->adaSampah);
  EXPECT_EQ(piles().size(), 1u);
}

TEST_F(Trash, LeavingTheGameScreenKeepsTheRecords) {
  m->map.tile(16, 15)->createSampah(1);
  // Taken before the clean-up, so the record can still be inspected whatever happens to the list.
  Value kept = piles()[0];
  app().removeSampahGarbages_All();
  // The link to the object is cut, while the data needed to build the pile again stays.
  EXPECT_TRUE(std::as_const(kept)["ob"].isNull());
  EXPECT_EQ(std::as_const(kept)["tag"].text(), "16_15");
}

}  // namespace
}  // namespace pq::guesttest

// A guest's creation (name, gate and exit cells, mood, money by popularity),
// its record, the refresh at a save, and the restore: a walk saved midway
// goes on, and links to buildings, rooms and lobby lines that are gone are
// dropped instead of left dangling.
#include <set>

#include "pack/rumus.h"
#include "visitor_fixture.h"

namespace pq::guesttest {
namespace {

// Runs guests through a GuestWorld built on a temporary folder and checks both their live fields
// and the record each one keeps in REC. The money cases need no world and call the bounds
// directly, while the gate cases rebuild the world for each map level. Restore tests save, drop
// the world, build another on the same folder and find the guest again by id, because pointers
// into the old world die with it. Two tests put broken data in between, one in the stored game and
// one in a cloned record, so the restore meets names that lead nowhere.
struct BandCase {
  const char* name;
  double popularity;
  int32_t base;
  bool special;
  int32_t low, high;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BandCase; without it a failing case is printed as raw bytes.
void PrintTo(const BandCase& c, std::ostream* os) {
  *os << c.name << ": popularity " << c.popularity << ", base " << c.base << (c.special ? ", special" : "") << " -> "
      << c.low << ".." << c.high;
}

class MoneyBands : public ::testing::TestWithParam<BandCase> {};

TEST_P(MoneyBands, BoundsFollowPopularityAndBaseMoney) {
  const BandCase& c = GetParam();
  EXPECT_EQ(Visitor::startingMoneyLow(c.popularity, c.base, c.special), c.low);
  EXPECT_EQ(Visitor::startingMoneyHigh(c.popularity, c.base, c.special), c.high);
}

// The high bound is a share of the base: 5000 at popularity 3 gives 1250, a quarter. At popularity
// 40 the share drops once the base reaches ten thousand, from 6800 of 8000 to 7000 of 10000. The
// last two rows cover bounds that would cross: a base of 1500 at popularity 95 still yields an
// ordered pair, 1500 and 1700, and a quarter of 1000 would lie below the special low of 1225, so
// the high becomes 1226.
INSTANTIATE_TEST_SUITE_P(
    Table, MoneyBands,
    ::testing::Values(BandCase{"LowPopularity", 3, 5000, false, 225, 1250},
                      BandCase{"BandTenEdge", 10, 5000, false, 350, 1750},
                      BandCase{"Fifteen", 15, 20000, false, 400, 6000},
                      BandCase{"SpecialAtFortyFive", 45, 17000, true, 1850, 12750},
                      BandCase{"FortyBelowTenThousand", 40, 8000, false, 750, 6800},
                      BandCase{"FortyFromTenThousand", 40, 10000, false, 750, 7000},
                      BandCase{"Eighty", 80, 9000, false, 1400, 9000},
                      BandCase{"AboveNinety", 95, 25000, false, 1700, 25000},
                      BandCase{"AboveNinetySmallBase", 95, 1500, false, 1500, 1700},
                      BandCase{"SpecialLiftsTheUpperBound", 3, 1000, true, 1225, 1226}),
    [](const auto& info) { return std::string(info.param.name); });

class GuestRecord : public ::testing::Test {
 protected:
  void SetUp() override {
    w = std::make_unique<GuestWorld>(folder.path());
    m = &w->start();
  }
  Application& app() { return w->app(); }
  // Reads through a const reference, so a check cannot change the record it looks at.
  const Value& recOf(const Visitor& v) { return std::as_const(v.REC); }
  Booth& gymOnWalkway() { return w->gymOnWalkway(); }
  Visitor& guestAt(int kind, int x, int y) { return w->idleAt(kind, x, y); }
  // Saves, and loads the save into a fresh game and map.
  void saveAndLoad() {
    app().SaveData();
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_FALSE(app().lastSaveFailed) << app().lastSaveError;
    // The old world is destroyed before the next one opens the same folder; assigning directly
    // would have both alive at once. Every Visitor, Booth and Tile reference taken earlier dangles
    // from here, so callers first copy the ids, names and positions they compare.
    w.reset();
    w = std::make_unique<GuestWorld>(folder.path());
    m = &w->load();
  }

  // Declared before the world so that it is destroyed after it: members go in reverse order, and
  // the world uses this folder.
  apptest::TempFolder folder;
  std::unique_ptr<GuestWorld> w;
  // Borrowed from the current world; set it again whenever the world is replaced or loads a game.
  MapContainer* m = nullptr;
};

TEST_F(GuestRecord, ACoupleIsMrAndMrsWithTheirGender) {
  Visitor& v = w->guest(17);
  // rfind with position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(v.nama_tampil.rfind("Mr/Mrs ", 0), 0u) << v.nama_tampil;
  EXPECT_EQ(v.gender, "their");
  EXPECT_FALSE(v.single);
  EXPECT_EQ(w->guest(2).gender, "his");
  EXPECT_EQ(w->guest(1).gender, "her");
  EXPECT_EQ(w->guest(25).nama_tampil, serbi().dataOb["Visitor"]["Visitor25"]["nick"].text());
}

TEST_F(GuestRecord, TheNamePoolRefillsOnceUsedUp) {
  // One name is left in the pool: the first guest takes it and leaves the list empty, and the
  // second has to trigger the refill.
  app().game.slot("TempData").slot("ListName").set("Female", Value::list({"Ada Lane"}));
  EXPECT_EQ(w->guest(1).nama_tampil, "Ada Lane");
  EXPECT_TRUE(std::as_const(app().game)["TempData"]["ListName"]["Female"].empty());
  w->guest(1);
  // A full pool holds 17 * 31 = 527 names, and the guest that caused the refill has already taken
  // one, leaving 526.
  EXPECT_EQ(std::as_const(app().game)["TempData"]["ListName"]["Female"].size(), 17u * 31u - 1);
}

TEST_F(GuestRecord, NewGuestStartsWithItsMoodMoneyAndNinetyEightKeys) {
  // Set before any guest is created, because the starting money is drawn from the bounds for the
  // popularity at that moment.
  app().popularity = 3;
  for (int i = 0; i < 20; ++i) {
    Visitor& v = w->guest(1 + i % 24);
    const int32_t base = std::as_const(v.REF)["money"].i32();
    EXPECT_GE(v.money, Visitor::startingMoneyLow(3, base, false));
    EXPECT_LE(v.money, Visitor::startingMoneyHigh(3, base, false));
    EXPECT_EQ(v.visual_money, v.money);
    EXPECT_GE(v.mood, 0.55 * v.maxMood);
    EXPECT_LT(v.mood, 0.70 * v.maxMood);
    EXPECT_EQ(v.hygieneCounter, 50);
    EXPECT_EQ(v.nomorAntrianLobby, -1);
    EXPECT_EQ(v.name, "visitor_" + std::to_string(v.id));
  }
  const Value& r = recOf(*w->last());
  EXPECT_EQ(r.size(), 99u) << "98 keys and `ob`";
  // The key appears only after something was collected; the save test below counts 100 keys for
  // that reason.
  EXPECT_FALSE(r.has("collects"));
  for (const char* k : {"destination", "temp_destination", "bookedRoom", "myob", "onStand"}) EXPECT_TRUE(r[k].isNull()) << k;
  EXPECT_EQ(r["ob"].linked(), static_cast<Linkable*>(w->last()));
}

TEST_F(GuestRecord, APasserByHasNoMoneyAndNeverEntersTheResort) {
  Visitor& v = w->guest(3, true);
  EXPECT_EQ(v.money, 0);
  EXPECT_TRUE(v.movingOut);
  EXPECT_EQ(v.dest_category, "Outer");
  w->wake(v);
  ASSERT_TRUE(w->until([&] { return v.garbage; }, 8000));
  EXPECT_FALSE(v.insideResort);
  EXPECT_EQ(app().total_visitorInside, 0u);
}

// Every walker starts on its gate's entry cell and leaves by the gate's exit
// cell, at every map size; a guest by car starts on a drop cell.
class GateCells : public GuestRecord, public ::testing::WithParamInterface<int> {};

// Gates 0 to 2 enter at column 3 and leave at C - 3, gates 3 to 5 the other way round, and the row
// is 7 + gate % 3. Gate 4, for example, enters at (8, C - 3) and leaves at (8, 3).
TEST_P(GateCells, EntryAndExitFollowTheGateAndMapSize) {
  const int level = GetParam();
  // SetUp has already started a world at its default size, so it is replaced by one at the level
  // under test.
  w.reset();
  w = std::make_unique<GuestWorld>(folder.path());
  m = &w->start(level);
  const int C = serbi().EXPAND[level]["COLS"].i();
  std::set<int> gates;
  for (int i = 0; i < 40; ++i) {
    Visitor& v = w->guest(1);
    gates.insert(v.io);
    const int row = 7 + v.io % 3;
    EXPECT_EQ(v.ptile, v.io < 3 ? cell(row, 3) : cell(row, C - 3)) << "gate " << v.io;
    EXPECT_EQ(v.outer_point, v.io < 3 ? cell(row, C - 3) : cell(row, 3)) << "gate " << v.io;
  }
  EXPECT_EQ(gates.size(), 6u);
  const std::set<std::pair<double, double>> drops = {{6, 20}, {6, 21}, {6, 22}, {7, 22}};
  for (int i = 0; i < 8; ++i) {
    // A guest by car ignores the gate's entry cell, but its gate still decides where it leaves.
    Visitor& v = w->guest(2, false, true);
    EXPECT_TRUE(drops.count({v.ptile.x, v.ptile.y})) << v.ptile.x << "," << v.ptile.y;
    const int row = 7 + v.io % 3;
    EXPECT_EQ(v.outer_point, v.io < 3 ? cell(row, C - 3) : cell(row, 3));
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, GateCells, ::testing::Values(0, 1, 2),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

TEST_F(GuestRecord, ASaveRefreshesTheRecordAndDropsTheLiveLink) {
  Booth& gym = gymOnWalkway();
  Visitor& v = guestAt(2, 12, 20);
  v.sendTo(v.targetOf(&gym));
  w->frames(10);
  v.collects.push(Value::record({{"nama", gym.name}}));
  bool checked = false;
  // The handler runs inside SaveData, the only moment the record can be seen with `ob` null; once
  // SaveData returns the link is back.
  app().events.on(Eventku::AUTO_SAVED, this, [&] {
    const Value& r = recOf(v);
    checked = true;
    EXPECT_TRUE(r["ob"].isNull());
    EXPECT_EQ(r["destination"].text(), gym.name);
    EXPECT_EQ(r["dest_category"].text(), "Gym");
    EXPECT_EQ(r["posisi"].x(), v.posisi.x);
    EXPECT_EQ(r["vtile"].x(), v.vtile.x);
    EXPECT_EQ(r["collects"].size(), 1u);
    EXPECT_EQ(r.size(), 100u) << "`collects` is the one key added";
  });
  app().SaveData();
  // The handler captures locals by reference, so it has to go before they leave scope.
  app().events.offAll(this);
  // Without this flag the test would pass even if the event never fired and none of the checks
  // above ran.
  EXPECT_TRUE(checked);
  EXPECT_EQ(recOf(v)["ob"].linked(), static_cast<Linkable*>(&v));
}

TEST_F(GuestRecord, AWalkSavedMidwayGoesOnAfterLoading) {
  Booth& gym = gymOnWalkway();
  const std::string gymName = gym.name;
  Visitor& v = guestAt(2, 12, 20);
  v.sendTo(v.targetOf(&gym));
  // Stops in the middle of a move, so the position lies between cells and the restore has to bring
  // back the step as well as the cell.
  ASSERT_TRUE(w->until([&] { return v.moving && v.vtile.x == 16; }, 3000));
  const uint32_t id = v.id;
  const Point at = v.posisi, to = v.tpoint, next = v.gtpoint;
  const double mood = v.mood;
  const int32_t money = v.money;
  saveAndLoad();
  Visitor* back = w->guestById(id);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->posisi, at);
  EXPECT_EQ(back->tpoint, to);
  EXPECT_EQ(back->gtpoint, next);
  EXPECT_TRUE(back->moving);
  EXPECT_DOUBLE_EQ(back->mood, mood);
  EXPECT_EQ(back->money, money);
  EXPECT_EQ(back->destinationName, gymName);
  ASSERT_TRUE(back->destination);
  // The record holds only the building's name; the restored link must point at the booth object of
  // the new map.
  EXPECT_EQ(back->destination.booth, std::as_const(m->booths)[gymName].as<Booth>());
  EXPECT_EQ(back->x, at.x) << "placed where it was";
  Booth* again = back->destination.booth;
  ASSERT_TRUE(w->until([&] { return !back->punyaTujuan; }, 4000));
  EXPECT_TRUE(again->outPoint.MAP.has(int(back->vtile.x), int(back->vtile.y)));
}

// The trash under a guest cost it its mood when it stepped there; a load
// does not step it there again.
TEST_F(GuestRecord, AGuestSavedOnTrashKeepsItsMoodAfterLoading) {
  // Piles are refused off the paving, so the guest's cell is paved first.
  w->pave(16, 14, 16, 26);
  Visitor& v = guestAt(2, 16, 20);
  Tile* t = m->map.tile(16, 20);
  ASSERT_NE(t, nullptr);
  t->createSampah(1);
  ASSERT_TRUE(t->adaSampah);
  const uint32_t id = v.id;
  // Read after the pile exists, so the comparison covers the load alone.
  const double mood = v.mood;
  saveAndLoad();
  Visitor* back = w->guestById(id);
  ASSERT_NE(back, nullptr);
  ASSERT_TRUE(m->map.tile(16, 20)->adaSampah) << "the pile came back under it";
  EXPECT_DOUBLE_EQ(back->mood, mood);
}

// Back to the title and load in the same session: the buildings keep their
// names, the guests their targets, and the game saves as it was loaded.
TEST_F(GuestRecord, ALoadAfterPlayInTheSameGameKeepsEveryNameAndSavesTheSame) {
  Booth& gym = gymOnWalkway();
  const std::string gymName = gym.name;
  Visitor& v = guestAt(2, 12, 20);
  v.sendTo(v.targetOf(&gym));
  const uint32_t id = v.id;
  app().SaveData();
  std::string saved;
  for (int round = 0; round < 2; ++round) {
    // The same Application stays alive here, unlike in saveAndLoad, so the old buildings, tiles
    // and sprites must be cleared before loading or they would meet the restored ones.
    app().dispatch(Eventku::REMOVING_ALL);
    app().dispatch(Eventku::REMOVING_TILE);
    app().MapSprite->removingAll();
    m = &w->load();
    EXPECT_TRUE(std::as_const(m->booths)[gymName].as<Booth>()) << "round " << round;
    Visitor* back = w->guestById(id);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->destinationName, gymName);
    EXPECT_TRUE(back->destination);
    app().SaveData();
    const std::string text = app().gameRecord.toJson();
    // Round 0 only stores its text as the baseline; the two texts compared both come from a game
    // that was loaded and saved at once.
    if (round == 1) {
      EXPECT_TRUE(text == saved) << "a loaded game saves as it was loaded";
    }
    saved = text;
  }
}

TEST_F(GuestRecord, AGuestWhoseBuildingIsGoneIsRestoredWithoutIt) {
  Booth& gym = gymOnWalkway();
  Visitor& v = guestAt(2, 17, 24);
  v.sendTo(v.targetOf(&gym));
  // Queued and served there, by the record.
  v.antriAtBooth = v.insideBooth = true;
  // Holds a weak and a raw pointer to the same booth.
  v.myob = {gym.weak_from_this(), &gym};
  v.bookedRoom = nullptr;
  const uint32_t id = v.id;
  app().SaveData();
  // The building's record goes from the stored game.
  Value saved;
  app().myCookies.read(saved);
  Value facilities = std::as_const(saved)["gameRecord"]["objects"]["Facility"];
  ASSERT_EQ(facilities.size(), 1u);
  // The test relies on this value sharing its contents with `saved`: the clearing has to reach the
  // tree written on the next line.
  facilities.clear();
  ASSERT_TRUE(app().myCookies.write(saved));
  w.reset();
  w = std::make_unique<GuestWorld>(folder.path());
  m = &w->load();
  Visitor* back = w->guestById(id);
  ASSERT_NE(back, nullptr);
  EXPECT_FALSE(back->destination);
  EXPECT_FALSE(back->myob.get());
  EXPECT_FALSE(back->antriAtBooth || back->insideBooth || back->punyaTujuan);
  EXPECT_EQ(back->destinationName, "");
  EXPECT_TRUE(back->visible);
  // It goes on as an idle guest.
  w->wake(*back);
  // Ends the wait before the next search for a target, so a single tick is enough to see the guest
  // act.
  back->jedaCariTujuan = 0;
  w->tick();
  EXPECT_TRUE(back->keliling || back->punyaTujuan);
}

TEST_F(GuestRecord, AnExitNameIsNotTrustedAfterTheLandGrew) {
  // The gate is not chosen by the caller, so guests are created until one has gate 1. Its row is 7
  // + 1 = 8, which makes the exit (8, 34) now and (8, 40) after the expansion.
  Visitor* g = &w->guest(1);
  while (g->io != 1) g = &w->guest(1);
  Visitor& v = *g;
  v.vtile = cell(8, 25);
  v.coordinatePosition();
  v.find_vtile();
  v.enterResort = v.keliling = false;
  v.outResort();
  const uint32_t id = v.id;
  ASSERT_EQ(v.destinationName, "outer_8_34");
  app().acceptPurchaseExpand();
  w->frames(80);
  app().RemoveAutoPaused();
  saveAndLoad();
  Visitor* back = w->guestById(id);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->outer_point, cell(8, 40));
  EXPECT_EQ(back->destinationName, "outer_8_40");
  ASSERT_TRUE(w->until([&] { return back->garbage; }, 6000));
  EXPECT_EQ(back->vtile, cell(8, 40));
}

TEST_F(GuestRecord, DamagedNamesInARecordAreDroppedNotFollowed) {
  Visitor& v = guestAt(2, 17, 24);
  app().SaveData();
  // A clone, so the live guest's record keeps its values; the new id lets the restored guest be
  // told apart from it.
  Value r = recOf(v).clone();
  r.set("id", 500);
  r.set("jenis", 40);
  r.set("room_category", "Penthouse");
  r.set("canBookedRoom", true);
  r.set("bookedRoom", "Cottage_77");
  r.set("insideRoom", true);
  r.set("myob", "Sauna_9");
  r.set("destination", "Gym_42");
  // Far outside the map, while `vtile` is still valid, so the position is rebuilt from the cell.
  r.set("posisi", Value::point(1e12, -5));
  app().game.slot("visitors").push(r);
  m->createObjectRecord_visitor(r);
  Visitor* back = w->guestById(500);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->jenis, 1u);
  EXPECT_EQ(back->room_category, "");
  EXPECT_FALSE(back->canBookedRoom);
  EXPECT_EQ(back->bookedRoom, nullptr);
  EXPECT_FALSE(back->insideRoom);
  EXPECT_FALSE(back->myob.get());
  EXPECT_FALSE(back->destination);
  EXPECT_EQ(back->vtile, cell(17, 24));
  EXPECT_EQ(back->posisi, rumus::findTileCoord_point(cell(17, 24), 24, true)) << "on its cell's centre";
  // Its day goes on without writing a count for a kind that does not exist.
  w->wake(*back);
  for (int i = 0; i < 20; ++i) w->tick();
  // Booking counts are stored under the room category plus `_booked`, so an unknown category kept
  // by the guest could create a stray key.
  EXPECT_FALSE(std::as_const(app().game).has("Penthouse_booked"));
}

}  // namespace
}  // namespace pq::guesttest

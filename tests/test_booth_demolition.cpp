// Demolition of buildings: every kind frees its cells, its lists and its
// record and leaves room for a new building; the research points of the
// first and later demolitions; what is not offered does not happen; the panel
// it came from closes; leaving the game screen releases buildings and keeps
// their records; a busy stand sends its customer and its queue away unpaid.
#include <string>
#include <utility>
#include <vector>

#include "app/panels.h"
#include "booth_fixture.h"
#include "pack/eventku.h"
#include "pack/instance/booths/booth_kinds.h"
#include "visit_fixture.h"

namespace pq::boothtest {
namespace {

class Demolition : public ::testing::Test {
 protected:
  void SetUp() override { m = &w.start(); }
  const Value& game() { return std::as_const(w.app().game); }
  double khusus() { return game()["totalRP"]["Khusus"].num(); }
  // A finished building of the kind at the anchor.
  Booth& built(const std::string& kind, int x = kX, int y = kY) {
    Booth& b = w.build(kind, x, y);
    w.finish(b);
    EXPECT_TRUE(b.builded) << kind;
    return b;
  }
  // The footprint cells of a building, (r - i, c + j).
  static std::vector<Point> cells(const Booth& b) {
    std::vector<Point> out;
    for (uint32_t i = 0; i < b.ROWS; ++i)
      for (uint32_t j = 0; j < b.COLS; ++j) out.push_back({b.ptile.x - i, b.ptile.y + j});
    return out;
  }
  static constexpr int kX = 22, kY = 14;
  apptest::TempFolder folder;
  BoothWorld w{folder.path()};
  MapContainer* m = nullptr;
};

class KindDemolition : public Demolition, public ::testing::WithParamInterface<const char*> {};

TEST_P(KindDemolition, FreesItsCellsListsAndRecordAndMakesRoomForANewOne) {
  const std::string kind = GetParam();
  const Value before = game().clone();
  Booth& b = built(kind);
  const std::string name = b.name, mainJenis = b.mainJenis;
  const bool room = b.akuRoom, janitors = b.akuJroom;
  const std::string listName = room ? kind : mainJenis;
  const std::vector<Point> footprint = cells(b);
  for (Point c : footprint) ASSERT_EQ(m->map.areaAt(c)->isi_apa, &b) << c.x << "_" << c.y;
  ASSERT_EQ(game()["objects"][listName].size(), before["objects"][listName].size() + 1);
  const Value pop = janitors ? w.app().TempList_Pop["JanitorRoom"] : w.app().TempList_Pop[mainJenis][kind];
  const size_t ranked = pop.size();

  b.destroy(false, true);

  for (Point c : footprint) {
    SCOPED_TRACE(std::to_string(c.x) + "_" + std::to_string(c.y));
    const AreaCell* a = m->map.areaAt(c);
    EXPECT_FALSE(a->isi);
    EXPECT_EQ(a->isi_apa, nullptr);
    EXPECT_TRUE(a->lahan && !a->idefault) << "placeable again";
    const Tile* t = m->map.tile(c);
    EXPECT_EQ(t->jenis, t->jdefault) << "its default terrain";
  }
  EXPECT_FALSE(m->booths.has(name));
  EXPECT_FALSE(m->destinationList.has(name));
  EXPECT_EQ(game()["objects"][listName].size(), before["objects"][listName].size());
  if (pop.isList()) {
    EXPECT_EQ(pop.size(), ranked - 1) << "its popularity entry is gone";
  }
  EXPECT_EQ(game()["SUM"][kind].num(), before["SUM"][kind].num());
  EXPECT_EQ(game()["MISC"]["StaffSalary"].num(), before["MISC"]["StaffSalary"].num()) << "its staff are not paid";
  if (room) {
    const Value& free = std::as_const(m->rooms)[kind];
    for (const Value& r : free.items()) EXPECT_NE(r.linked(), &b);
  }
  EXPECT_EQ(w.app().focusing, nullptr);

  // A new building takes the same cells, and the game still saves.
  Booth& again = built(kind);
  EXPECT_NE(again.name, name) << "numbers are not given out again";
  for (Point c : footprint) EXPECT_EQ(m->map.areaAt(c)->isi_apa, &again);
  for (int f = 0; f < 30; ++f) w.frame();
  w.app().day = 2;
  w.savedBytes();
}

INSTANTIATE_TEST_SUITE_P(EveryKind, KindDemolition,
                         ::testing::Values("Cottage", "Lodge", "Icecream", "Hotdog", "Taco", "Giftshop", "Arcade",
                                           "Sauna", "Jacuzi", "Gym", "Pool", "Medical", "Minimarket", "Bar", "Spa",
                                           "JapanResto", "BaratResto", "IndiaResto", "Golf", "JanitorRoom"),
                         [](const auto& info) { return std::string(info.param); });

// The first demolition of each category pays more than the later ones; a
// room pays only once and a janitor's room never.
TEST_F(Demolition, ResearchPointsOfFirstAndLaterDemolitions) {
  struct Step {
    const char* kind;
    double points;
  };
  const std::vector<Step> steps = {
      {"Cottage", 1}, {"Lodge", 0},  {"Cottage", 0},  {"Taco", 2},        {"Icecream", 1}, {"Taco", 1},
      {"Sauna", 2},   {"Golf", 1},   {"Sauna", 1},    {"JanitorRoom", 0}, {"JanitorRoom", 0},
  };
  // Its first fired janitor would pay a point of its own.
  w.app().game.slot("RP_khusus").set("fire_a_janitor", 1);
  std::vector<uint32_t>& reported = w.game.progress->rpGains;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.kind);
    Booth& b = built(s.kind);
    const double was = khusus();
    reported.clear();
    b.destroy();
    EXPECT_EQ(khusus() - was, s.points);
    EXPECT_EQ(reported, s.points ? std::vector<uint32_t>{static_cast<uint32_t>(s.points)} : std::vector<uint32_t>{});
  }
  const Value& flags = game()["RP_khusus"];
  EXPECT_EQ(flags["destroy_a_room"].num(), 1);
  EXPECT_EQ(flags["destroy_a_standbooth"].num(), 2);
  EXPECT_EQ(flags["destroy_a_facility"].num(), 2);
}

// Demolition the panels do not offer does not happen: the lobby, a walk-in
// facility or room still under construction. A stand is offered at any time.
TEST_F(Demolition, WhatIsNotOfferedStays) {
  Booth& sauna = w.build("Sauna", kX, kY);
  Booth& lodge = w.build("Lodge", 18, 14);
  for (Booth* b : {&w.lobby(), &sauna, &lodge}) {
    SCOPED_TRACE(b->name);
    const std::string name = b->name;
    EXPECT_FALSE(b->demolitionOffered());
    const double khususBefore = khusus();
    b->destroy(false, true);
    EXPECT_TRUE(m->destinationList.has(name));
    EXPECT_EQ(m->map.areaAt(b->ptile)->isi_apa, b);
    EXPECT_EQ(khusus(), khususBefore);
  }
  EXPECT_EQ(game()["objects"]["Facility"].size(), 1u);
  EXPECT_EQ(game()["objects"]["Lodge"].size(), 1u);
  Booth& stand = w.build("Hotdog", 24, 20);
  EXPECT_TRUE(stand.demolitionOffered()) << "a stand under construction";
  w.finish(sauna);
  EXPECT_TRUE(sauna.demolitionOffered());
  EXPECT_FALSE(w.lobby().demolitionOffered());
}

// Demolishing one of three saunas lowers their count and ranks the two
// left.
TEST_F(Demolition, OneOfThreeSaunasLowersTheirCount) {
  std::vector<Booth*> saunas;
  for (int y : {12, 16, 20}) saunas.push_back(&built("Sauna", kX, y));
  ASSERT_EQ(game()["SUM"]["Sauna"].num(), 3);
  const Value ranks = w.app().TempList_Pop["Facility"]["Sauna"];
  ASSERT_EQ(ranks.size(), 3u);
  const Value gone = saunas[1]->boothSort;
  saunas[1]->destroy(true);
  EXPECT_EQ(game()["SUM"]["Sauna"].num(), 2);
  EXPECT_EQ(ranks.size(), 2u);
  EXPECT_EQ(ranks.indexOf(gone), -1);
  EXPECT_EQ(game()["objects"]["Facility"].size(), 2u);
}

// The panel the demolition came from closes: the janitor's room's, the
// stand's or the building panel, or the confirmation; from a list, none.
TEST_F(Demolition, ThePanelItCameFromCloses) {
  std::vector<std::string> closed;
  struct Panel : DetailPanelApi {
    std::vector<std::string>* log;
    std::string name;
    Panel(std::vector<std::string>* l, std::string n) : log(l), name(std::move(n)) {}
    void closing() override { log->push_back(name); }
  };
  struct Confirmation : WarningDestroyApi {
    std::vector<std::string>* log;
    explicit Confirmation(std::vector<std::string>* l) : log(l) {}
    void closing() override { log->push_back("warningDestroy"); }
  };
  Application& a = w.app();
  a.DB_object1 = std::make_shared<Panel>(&closed, "DB_object1");
  a.DB_object5 = std::make_shared<Panel>(&closed, "DB_object5");
  a.DB_object6 = std::make_shared<Panel>(&closed, "DB_object6");
  a.warningDestroy = std::make_shared<Confirmation>(&closed);
  struct Case {
    const char* kind;
    bool fromPanel, fromConfirm;
    std::vector<std::string> closes;
  };
  const std::vector<Case> cases = {
      {"Sauna", true, false, {"DB_object1"}},       {"Cottage", true, false, {"DB_object1"}},
      {"Taco", true, false, {"DB_object6"}},        {"JanitorRoom", true, false, {"DB_object5"}},
      {"Gym", false, true, {"warningDestroy"}},     {"Hotdog", false, true, {"warningDestroy"}},
      {"Lodge", false, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Booth& b = built(c.kind);
    closed.clear();
    b.destroy(c.fromPanel, c.fromConfirm);
    EXPECT_EQ(closed, c.closes);
  }
}

// Leaving the game screen releases every building: each stops answering the
// clock and lets go of its record, and no record leaves the state record.
TEST_F(Demolition, LeavingTheGameScreenReleasesBuildingsAndKeepsTheirRecords) {
  Booth& sauna = built("Sauna", kX, 12);
  Booth& room = built("JanitorRoom", kX, 18);
  Booth& stand = w.build("Taco", kX, 20);  // still under construction
  auto& janitors = dynamic_cast<JanitorRoom&>(room).myJanitor;
  ASSERT_FALSE(janitors.empty());
  const Value records = game()["objects"].clone();
  std::vector<Value> recs;
  for (Booth* b : {&sauna, &room, &stand}) recs.push_back(b->REC);
  const bool open = sauna.opened;

  w.app().dispatch(Eventku::REMOVING_ALL);

  for (const char* list : {"Facility", "JanitorRoom", "Lobby"})
    EXPECT_EQ(game()["objects"][list].size(), records[list].size()) << list;
  for (const Value& r : recs) EXPECT_TRUE(r["ob"].isNull());
  EXPECT_TRUE(janitors.empty()) << "the janitor's room drops its janitors";
  for (Booth* b : {&sauna, &room, &stand}) EXPECT_TRUE(b->REC.isNull()) << b->name;
  w.app().dispatch(open ? Eventku::MALAM : Eventku::SIANG);
  EXPECT_EQ(sauna.opened, open) << "a released building answers no event";
  for (int f = 0; f < 80; ++f) w.frame();
  EXPECT_FALSE(stand.builded) << "nor does its construction run on";
}

}  // namespace
}  // namespace pq::boothtest

namespace pq::guesttest {
namespace {

using StandDemolition = VisitGame;

// A stand demolished while it serves: the customer pays nothing and takes
// the cancelled mood, every guest drops the stand, and the guests walk on.
TEST_F(StandDemolition, ABusyStandSendsItsCustomerAndQueueAwayUnpaid) {
  Booth& stand = w->build("Icecream", 17, 20);
  Visitor& served = guestAt(2, 16, 20);
  Visitor& first = guestAt(2, 16, 21);
  Visitor& second = guestAt(2, 16, 19);
  for (Visitor* v : {&served, &first, &second}) {
    queueAt(*v, stand);
    v->antriAtBoothStand = true;
    v->mood = 50;
  }
  stand.entering0(&served);
  stand.entering();
  ASSERT_EQ(stand.customer, &served);
  ASSERT_FALSE(stand.canDestroy);
  const double resort = app().money, income = misc("Income"), khusus = app().game["totalRP"]["Khusus"].num();
  ASSERT_EQ(app().game["SUM"]["Icecream"].num(), 1);

  stand.destroy(true);

  EXPECT_EQ(app().money, resort);
  EXPECT_EQ(misc("Income"), income);
  EXPECT_EQ(served.money, 1000) << "a cancelled service is not paid";
  EXPECT_LT(served.mood, first.mood) << "the cancelled mood on top of the lost target";
  EXPECT_LT(first.mood, 50);
  for (Visitor* v : {&served, &first, &second}) {
    SCOPED_TRACE(v->nama);
    EXPECT_FALSE(v->punyaTujuan);
    EXPECT_FALSE(v->destination);
    EXPECT_FALSE(v->antriAtBooth || v->antriAtBoothStand);
    EXPECT_FALSE(v->insideBooth || v->activityInBooth);
    EXPECT_FALSE(v->onStand);
  }
  EXPECT_EQ(second.mood, first.mood);
  EXPECT_EQ(app().game["SUM"]["Icecream"].num(), 0);
  EXPECT_EQ(app().game["totalRP"]["Khusus"].num() - khusus, 2) << "the first stand demolished";
  // Nobody holds the stand any more: the guests go on with their day.
  for (int i = 0; i < 300; ++i) w->tick();
  app().SaveData();
  EXPECT_FALSE(app().lastSaveFailed) << app().lastSaveError;
}

// A walk-in facility with a customer inside is not demolished; once the
// customer is out it is.
TEST_F(StandDemolition, AFacilityInUseWaitsForItsCustomer) {
  Booth& g = gym();
  Visitor& v = guestAt(2, 17, 24);
  queueAt(v, g);
  g.entering0(&v);
  g.destroy(true);
  EXPECT_TRUE(m->destinationList.has(g.name));
  EXPECT_EQ(g.customer, &v);
  g.entering();
  g.out(nullptr);
  ASSERT_TRUE(g.canDestroy);
  const std::string name = g.name;
  g.destroy(true);
  EXPECT_FALSE(m->destinationList.has(name));
}

}  // namespace
}  // namespace pq::guesttest

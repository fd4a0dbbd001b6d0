// Stands with real guests: the price each kind draws within a guest's
// money, the sixth guest refused, one guest on each waiting place (a full
// cell sends the guest to another side; places free only when empty and
// taken again after a load; five guests walking up), the customer after a
// load, and a guest wandering beside a stand on the lobby's forecourt.
#include <algorithm>
#include <set>

#include "visit_fixture.h"

namespace pq::guesttest {
namespace {

using Stands = VisitGame;

// ---- Price bounds ------------------------------------------------------------------

struct PriceCase {
  const char* name;
  const char* kind;
  int32_t money;
  bool joins;
  int32_t lowest, highest;  // of the drawn prices
};
void PrintTo(const PriceCase& c, std::ostream* os) {
  *os << c.name << ": " << c.kind << ", money " << c.money << " -> " << (c.joins ? "joins" : "turns away")
      << ", prices " << c.lowest << ".." << c.highest;
}

class StandPrice : public VisitGame, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(StandPrice, TheGuestJoinsWhenTheLowerPriceIsWithinItsMoneyAndPaysWithinBoth) {
  const PriceCase& c = GetParam();
  w->setHour(14);  // every stand open
  Booth& stand = w->build(c.kind, 17, 20);
  Visitor& v = guestAt(2, 16, 20, c.money);
  v.newDestination(v.targetOf(&stand));
  v.keliling = false;
  v.checkIfOnTruePos();
  ASSERT_EQ(v.antriAtBoothStand, c.joins);
  ASSERT_EQ(stand.visitor_antri.size(), c.joins ? 1u : 0u);
  if (!c.joins) return;
  std::set<int32_t> drawn{v.cost};
  for (int i = 0; i < 400; ++i) {
    stand.pushAntrian(&v);  // already queued: only the price is drawn again
    drawn.insert(v.cost);
  }
  EXPECT_EQ(*drawn.begin(), c.lowest);
  EXPECT_EQ(*drawn.rbegin(), c.highest);
  EXPECT_EQ(stand.visitor_antri.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, StandPrice,
    ::testing::Values(PriceCase{"TacoSixMoney", "Taco", 6, true, 3, 6},
                      PriceCase{"TacoThreeMoney", "Taco", 3, true, 3, 3},
                      PriceCase{"TacoTwoMoney", "Taco", 2, false, 0, 0},
                      PriceCase{"IcecreamRich", "Icecream", 500, true, 3, 9},
                      PriceCase{"HotdogRich", "Hotdog", 500, true, 3, 10},
                      PriceCase{"TacoRich", "Taco", 500, true, 3, 11},
                      PriceCase{"GiftshopRich", "Giftshop", 500, true, 4, 13},
                      PriceCase{"GiftshopFourMoney", "Giftshop", 4, true, 4, 4},
                      PriceCase{"GiftshopThreeMoney", "Giftshop", 3, false, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Waiting places --------------------------------------------------------------------

// A stand above the walkway at (15, 18) with three paved queue cells:
// (16, 18) on the walkway, (15, 17) and (15, 19) paved beside it.
class StandPlaces : public VisitGame {
 protected:
  Booth& stand() {
    if (!stand_) {
      w->pave(15, 17, 15, 17);
      w->pave(15, 19, 15, 19);
      stand_ = &w->build("Hotdog", 15, 18);
    }
    return *stand_;
  }
  static std::string cellName(Point c) { return shortKey(int(c.x), int(c.y)); }
  // The guest arrives on the stand's queue cell k.
  Visitor& arrive(Booth& b, int k, Visitor* who = nullptr) {
    const Point c = b.targetCell(static_cast<size_t>(k));
    Visitor& v = who ? *who : guestAt(2, int(c.x), int(c.y), 500);
    if (!who) v.newDestination(v.targetOf(&b));
    v.tr = k;
    v.tpoint = c;
    v.vtile = c;
    v.coordinatePosition();
    v.find_vtile();
    v.keliling = false;
    v.checkIfOnTruePos();
    return v;
  }
  // Every waiting guest's (cell, place), which must all differ, and the
  // stand's taken flags, which must be exactly those.
  void expectOwnPlaces(Booth& b, const std::vector<Visitor*>& waiting) {
    std::set<std::pair<std::string, uint32_t>> held;
    for (Visitor* v : waiting) {
      ASSERT_TRUE(v->onStand) << v->nama;
      const std::string cell = std::as_const(b.antri_tr)["tr_" + std::to_string(v->onStand_tr)].str();
      EXPECT_EQ(cell, v->nama) << "the place is on the guest's own cell";
      EXPECT_TRUE(held.insert({cell, v->onStand_p}).second) << cell << " place " << v->onStand_p << " shared";
    }
    for (const auto& [cell, places] : std::as_const(b.antri).entries())
      for (uint32_t p = 0; p < 2; ++p)
        EXPECT_EQ(places[static_cast<int>(p)].flag(), held.count({cell, p}) == 1) << cell << " place " << p;
  }
  Booth* stand_ = nullptr;
};

TEST_F(StandPlaces, FiveGuestsEachHaveTheirOwnPlaceAndTheSixthIsRefused) {
  Booth& b = stand();
  std::vector<Visitor*> waiting;
  for (int k : {4, 4, 2, 2, 3}) waiting.push_back(&arrive(b, k));
  ASSERT_EQ(b.visitor_antri.size(), 5u);
  expectOwnPlaces(b, waiting);
  Visitor& sixth = arrive(b, 3);
  EXPECT_FALSE(sixth.antriAtBoothStand);
  EXPECT_EQ(b.visitor_antri.size(), 5u);
  EXPECT_EQ(sixth.balon->_jenis, "cant");
  const Value& black = std::as_const(sixth.tujuanList)["BlackList"];
  ASSERT_EQ(black.size(), 1u);
  EXPECT_EQ(black[0].str(), b.name);
  expectOwnPlaces(b, waiting);
}

TEST_F(StandPlaces, AThirdGuestOnAFullCellGoesToAnotherSideWithAFreePlace) {
  Booth& b = stand();
  Visitor& a = arrive(b, 4);
  Visitor& c = arrive(b, 4);
  ASSERT_EQ(c.onStand_p, 1u);
  Visitor& third = arrive(b, 4);
  EXPECT_FALSE(third.antriAtBoothStand) << "not on a held place";
  EXPECT_EQ(b.visitor_antri.size(), 2u);
  ASSERT_TRUE(third.tr == 2 || third.tr == 3) << third.tr;
  EXPECT_EQ(third.tpoint, b.targetCell(static_cast<size_t>(third.tr)));
  EXPECT_TRUE(std::as_const(third.tujuanList)["BlackList"].empty());
  // On the cell it was sent to it takes place 0 there.
  arrive(b, third.tr, &third);
  EXPECT_EQ(third.onStand_p, 0u);
  expectOwnPlaces(b, {&a, &c, &third});
}

TEST_F(StandPlaces, WithOneReachableCellAThirdGuestGivesUpRatherThanShare) {
  Booth& b = w->build("Hotdog", 17, 20);  // of its cells only (16, 20), k = 3, is paved
  Visitor& a = arrive(b, 3);
  Visitor& c = arrive(b, 3);
  Visitor& third = arrive(b, 3);
  EXPECT_FALSE(third.antriAtBoothStand);
  EXPECT_EQ(third.balon->_jenis, "cant");
  EXPECT_EQ(b.visitor_antri.size(), 2u);
  expectOwnPlaces(b, {&a, &c});
}

TEST_F(StandPlaces, APlaceShowsFreeOnlyOnceItsOwnGuestIsServed) {
  Booth& b = stand();
  Visitor& first = arrive(b, 4);
  Visitor& second = arrive(b, 4);
  // The second is served first (the first steps away and comes back later).
  b.entering0(&second);
  b.entering();
  b.out(nullptr);
  expectOwnPlaces(b, {&first});
  Visitor& next = arrive(b, 4);
  EXPECT_EQ(next.onStand_p, 1u) << "the freed place is taken again";
  expectOwnPlaces(b, {&first, &next});
}

TEST_F(StandPlaces, RestoredWaitingGuestsShowTheirPlacesTakenAfterALoad) {
  Booth& b = stand();
  std::vector<uint32_t> ids;
  for (int k : {4, 4, 2}) ids.push_back(arrive(b, k).id);
  const std::string name = b.name;
  saveAndLoad();
  app().dispatch(Eventku::SIANG);
  Booth* back = nullptr;
  for (const Value& r : std::as_const(app().game)["objects"]["Facility"])
    if (auto* f = r["ob"].as<Booth>(); f && f->name == name) back = f;
  ASSERT_TRUE(back);
  std::vector<Visitor*> waiting;
  for (uint32_t id : ids) {
    Visitor* v = w->guestById(id);
    ASSERT_TRUE(v) << id;
    waiting.push_back(v);
  }
  ASSERT_EQ(back->visitor_antri.size(), 3u);
  expectOwnPlaces(*back, waiting);
  // A guest arriving on the full cell after the load is sent elsewhere.
  Visitor& late = arrive(*back, 4);
  EXPECT_FALSE(late.antriAtBoothStand);
  EXPECT_TRUE(late.tr == 1 || late.tr == 2) << late.tr;
}

TEST_F(StandPlaces, ACustomerRestoredMidSaleIsServedForItsFullBaseTimeWithItsBalloonHidden) {
  Booth& b = stand();
  Visitor& v = arrive(b, 4);
  b.entering0(&v);
  b.entering();
  ASSERT_EQ(b.customer, &v);
  ASSERT_TRUE(v.memasuki && v.insideBooth);
  const int32_t base = static_cast<int32_t>(v.dataUsedTimer("Hotdog"));
  b.used_timer = 1;  // nearly done when saved
  const uint32_t id = v.id;
  const std::string name = b.name;
  saveAndLoad();
  Booth* back = nullptr;
  for (const Value& r : std::as_const(app().game)["objects"]["Facility"])
    if (auto* f = r["ob"].as<Booth>(); f && f->name == name) back = f;
  ASSERT_TRUE(back);
  Visitor* g = w->guestById(id);
  ASSERT_TRUE(g);
  ASSERT_EQ(back->customer, g);
  EXPECT_EQ(back->used_timer, base);
  EXPECT_EQ(back->single, g->single);
  EXPECT_TRUE(g->balon->_jenis.empty()) << g->balon->_jenis;
  EXPECT_TRUE(g->visible) << "served in sight";
  // The sale runs out; the guest pays and steps off its place.
  const int32_t money = g->money;
  app().speed_effect = 3;
  ASSERT_TRUE(w->until([&] { return !g->onStand; }, 3000)) << g->nama;
  EXPECT_EQ(back->used, 1u);
  EXPECT_LT(g->money, money);
  expectOwnPlaces(*back, {});
}

TEST_F(StandPlaces, FiveGuestsWalkUpWaitOnTheirOwnPlacesAndAreServedInTurn) {
  Booth& b = stand();
  // Served guests may leave the map: each is read only while it lives.
  std::vector<std::weak_ptr<DisplayObject>> guests;
  auto living = [&] {
    std::vector<Visitor*> out;
    for (auto& g : guests)
      if (auto p = g.lock()) out.push_back(static_cast<Visitor*>(p.get()));
    return out;
  };
  for (int i = 0; i < 5; ++i) {
    Visitor& v = guestAt(2 + i, 16, 16, 500);
    v.sendTo(v.targetOf(&b));
    guests.push_back(v.weak_from_this());
  }
  app().speed_effect = 3;
  size_t mostWaiting = 0;
  bool slowed = false;
  const bool done = w->until([&] {
    if (b.customer && !slowed) {
      b.used_timer = 60;  // a long first sale, so that the others gather
      slowed = true;
    }
    std::vector<Visitor*> waiting;  // the customer keeps its place while served
    for (Visitor* v : living())
      if (v->onStand) waiting.push_back(v);
    mostWaiting = std::max(mostWaiting, waiting.size());
    expectOwnPlaces(b, waiting);
    return b.used == 5 || ::testing::Test::HasFailure();
  }, 8000);
  ASSERT_FALSE(::testing::Test::HasFailure());
  EXPECT_TRUE(done) << "served " << b.used;
  EXPECT_GE(mostWaiting, 4u) << "more guests held places at once than the stand has cells";
  for (Visitor* v : living()) EXPECT_FALSE(v->onStand) << v->nama;
  expectOwnPlaces(b, {});
}

// ---- Closing mid-sale ---------------------------------------------------------------------

struct CloseSaleCase {
  const char* name;
  uint32_t ticksIn;  // of the customer's sale when the stand closes
};
void PrintTo(const CloseSaleCase& c, std::ostream* os) { *os << c.name << ": " << c.ticksIn << " ticks in"; }

class StandClosing : public StandPlaces, public ::testing::WithParamInterface<CloseSaleCase> {};

// The customer's sale is finished and paid once under way, cancelled when
// not yet begun; the guest still waiting is admitted after closing and
// sent away unpaid at its next tick.
TEST_P(StandClosing, TheSaleUnderWayIsPaidAndTheWaitingGuestIsLetInAndCancelled) {
  const CloseSaleCase& c = GetParam();
  Booth& b = stand();
  Visitor& first = arrive(b, 4);
  Visitor& second = arrive(b, 4);
  ASSERT_EQ(b.visitor_antri.size(), 2u);
  const int32_t firstMoney = first.money, secondMoney = second.money;
  app().speed_effect = 3;
  ASSERT_TRUE(w->until([&] { return b.customer != nullptr; }, 3000));
  Visitor* served = dynamic_cast<Visitor*>(b.customer);
  ASSERT_TRUE(served);
  b.used_timer = 40;
  ASSERT_TRUE(w->until([&] { return served->boothUsed_counter == c.ticksIn && (c.ticksIn == 0 || served->activityInBooth); }, 3000));
  const bool paid = c.ticksIn >= 1;
  Visitor* waiting = served == &first ? &second : &first;
  const uint32_t servedId = served->id, waitingId = waiting->id;
  const int32_t servedMoney = served == &first ? firstMoney : secondMoney;
  const int32_t waitingMoney = served == &first ? secondMoney : firstMoney;
  w->setHour(b._closeTime);
  bool letIn = false;
  auto done = [&] {
    Visitor* s = w->guestById(servedId);
    Visitor* q = w->guestById(waitingId);
    letIn = letIn || (q && b.customer == q);
    return (!s || !s->onStand) && (!q || !q->onStand) && !b.customer;
  };
  ASSERT_TRUE(w->until(done, 6000));
  EXPECT_FALSE(b.opened);
  EXPECT_TRUE(b.closedAnim) << "the closed look once both have gone";
  EXPECT_EQ(b.used, paid ? 1u : 0u);
  if (Visitor* s = w->guestById(servedId)) {
    if (paid)
      EXPECT_LT(s->money, servedMoney) << "the sale under way is paid";
    else
      EXPECT_EQ(s->money, servedMoney) << "a sale not yet begun is cancelled";
  }
  Visitor* q = w->guestById(waitingId);
  ASSERT_TRUE(q);
  EXPECT_TRUE(letIn) << "the waiting guest is still admitted after closing";
  EXPECT_EQ(q->money, waitingMoney) << "the guest let in after closing pays nothing";
  EXPECT_TRUE(b.visitor_antri.empty());
  expectOwnPlaces(b, {});
}

INSTANTIATE_TEST_SUITE_P(TicksIn, StandClosing,
                         ::testing::Values(CloseSaleCase{"NoTickIn", 0}, CloseSaleCase{"OneTickIn", 1},
                                           CloseSaleCase{"FiveTicksIn", 5}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Beside the forecourt ---------------------------------------------------------------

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

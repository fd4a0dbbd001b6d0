// Depth order: the keys of the main list, the lazy re-sort that happens once
// a frame (never by drawing), removals, the front list and the building floors.
#include <algorithm>
#include <array>
#include <functional>
#include <ostream>

#include "map_fixture.h"

namespace pq::maptest {
namespace {

class MapDepth : public ::testing::Test {
 protected:
  void SetUp() override {
    g = std::make_unique<MapGame>(folder.path());
    m = &g->start(0);
  }
  int indexOf(DisplayObject* d) { return m->objContainer->getChildIndex(d); }
  FakeGuest* guestAt(Point cell) {
    m->creatingVisitor(1);
    auto* guest = m->visitors[m->visitors.size() - 1]["ob"].as<FakeGuest>();
    m->InsertTabs(*guest);
    guest->placeAt(*m, cell);
    m->AppliedNewTabs();
    return guest;
  }
  // Draws the map sprite once, as a frame would.
  void draw() {
    BitmapData target(64, 64);
    target.drawObject(*m, Matrix{});
  }

  apptest::TempFolder folder;
  std::unique_ptr<MapGame> g;
  MapContainer* m = nullptr;
};

TEST_F(MapDepth, EqualScreenDepthTiesOnTheColumn) {
  m->creatingPlant(20, 15, 1);
  m->creatingPlant(15, 20, 2);
  m->flushDepth();
  Plant* a = m->plants.at(cellKey(20, 15)).get();
  Plant* b = m->plants.at(cellKey(15, 20)).get();
  EXPECT_EQ(a->bound1, 420);
  EXPECT_EQ(b->bound1, 420);
  EXPECT_LT(indexOf(a), indexOf(b));
}

TEST_F(MapDepth, ObjectsFurtherBackAreDrawnFirst) {
  m->creatingPlant(25, 20, 1);
  FakeGuest* guest = guestAt({20, 15});
  m->flushDepth();
  Plant* p = m->plants.at(cellKey(25, 20)).get();
  EXPECT_LT(indexOf(p), indexOf(guest));
  // The lobby (bound1 408, nearer than both) lies above them.
  EXPECT_GT(indexOf(m->lobby->display()), indexOf(guest));
  // A front-list palm lies in a layer above the whole object layer.
  Plant* front = m->plants.at(cellKey(3, 27)).get();
  EXPECT_GT(m->getChildIndex(front->parent()), m->getChildIndex(m->objContainer.get()));
  // Main-list keys: bound1 whole at insertion, bound3 the column.
  auto e = m->tabs.ref.at(p->name);
  EXPECT_EQ(e->bound1, 540);
  EXPECT_EQ(e->bound3, 20);
}

TEST_F(MapDepth, MovesAreSortedOnceWhenTheLayerStepsAndNeverByDrawing) {
  m->creatingPlant(22, 18, 1);
  FakeGuest* guest = guestAt({24, 20});
  m->flushDepth();
  Plant* p = m->plants.at(cellKey(22, 18)).get();
  ASSERT_LT(indexOf(guest), indexOf(p));
  // The guest walks to the front in several steps; each asks for a re-sort.
  for (Point c : {Point{23, 19}, Point{21, 19}, Point{20, 15}}) {
    guest->placeAt(*m, c);
    m->AppliedNewTabs();
  }
  EXPECT_TRUE(m->depthPending());
  EXPECT_LT(indexOf(guest), indexOf(p));  // not restacked yet
  // Drawing reads the order: the children step in the same order whether
  // or not a frame was drawn.
  draw();
  EXPECT_TRUE(m->depthPending());
  EXPECT_LT(indexOf(guest), indexOf(p));
  // The layer's step restacks before its children step.
  m->objContainer->advanceFrame();
  EXPECT_FALSE(m->depthPending());
  EXPECT_GT(indexOf(guest), indexOf(p));
}

TEST_F(MapDepth, RemovalResortsUnlessQuiet) {
  m->creatingPlant(20, 15, 1);
  m->creatingPlant(21, 16, 1);
  m->flushDepth();
  m->plants.at(cellKey(20, 15))->destroy(true);
  EXPECT_FALSE(m->depthPending());
  m->plants.at(cellKey(21, 16))->destroy();
  EXPECT_TRUE(m->depthPending());
  // Every entry left still names an object on the map.
  for (auto& e : m->tabs.obj) EXPECT_TRUE(m->tabs.ref.at(e->mc->objectName()));
}

TEST_F(MapDepth, FloorsStayAboveTrashAfterTheirSort) {
  auto floorA = std::make_shared<Sprite>();
  auto floorB = std::make_shared<Sprite>();
  m->tileBoothSprite->addChild(floorA);
  m->tileBoothSprite->addChild(floorB);
  m->lantaiDepth.push_back({floorA, 20, 300, 300});
  m->lantaiDepth.push_back({floorB, 18, 400, 400});
  m->addNewTile(20, 15, 1);
  m->map.tile(20, 15)->createSampah();
  DisplayObject* trash = m->tileBoothSprite->getChildAt(m->tileBoothSprite->numChildren() - 1);
  ASSERT_NE(trash, floorB.get());
  m->AppliedNewTabs_lantai();
  int n = m->tileBoothSprite->numChildren();
  EXPECT_EQ(m->tileBoothSprite->getChildAt(n - 2), floorB.get());  // further back: lower
  EXPECT_EQ(m->tileBoothSprite->getChildAt(n - 1), floorA.get());
  EXPECT_LT(m->tileBoothSprite->getChildIndex(trash), n - 2);
}

// Whatever the keys, the re-sort leaves the list and the layer in the order
// of a full stable sort of the list as it stood: a few entries stepping out
// of place, a list far out of order and ties on every key.
struct ResortCase {
  const char* name;
  // The keys (bound1, bound3, bound2) of the i-th of n guests.
  std::function<std::array<double, 3>(int i, int n)> keys;
};

void PrintTo(const ResortCase& c, std::ostream* os) { *os << c.name; }

class MapDepthResort : public MapDepth, public ::testing::WithParamInterface<ResortCase> {};

TEST_P(MapDepthResort, LeavesTheOrderOfAFullStableSort) {
  constexpr int kGuests = 60;
  std::vector<FakeGuest*> guests;
  for (int i = 0; i < kGuests; ++i) guests.push_back(guestAt({20, 15}));
  // First in order, back to front.
  for (int i = 0; i < kGuests; ++i) {
    auto& e = *m->tabs.ref.at(guests[static_cast<size_t>(i)]->name);
    e.bound1 = 1000 - 10.0 * i;
    e.bound3 = e.bound2 = 0;
  }
  m->flushDepth();
  for (int i = 0; i < kGuests; ++i) {
    auto& e = *m->tabs.ref.at(guests[static_cast<size_t>(i)]->name);
    auto k = GetParam().keys(i, kGuests);
    e.bound1 = k[0];
    e.bound3 = k[1];
    e.bound2 = k[2];
  }
  std::vector<DepthEntryPtr> expected = m->tabs.obj;
  std::stable_sort(expected.begin(), expected.end(), [](const DepthEntryPtr& a, const DepthEntryPtr& b) {
    if (a->bound1 != b->bound1) return a->bound1 > b->bound1;
    if (a->bound3 != b->bound3) return a->bound3 < b->bound3;
    return a->bound2 < b->bound2;
  });
  m->AppliedNewTabs();
  m->flushDepth();
  ASSERT_EQ(m->tabs.obj, expected);
  int at = 0;
  for (auto& e : expected) {
    DisplayObject* d = e->mc->display();
    if (d && d->parent() == m->objContainer.get()) {
      EXPECT_EQ(indexOf(d), at++) << e->mc->objectName();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, MapDepthResort,
    ::testing::Values(
        ResortCase{"OneGuestStepsFarForward",
                   [](int i, int) { return std::array<double, 3>{i == 5 ? 445.0 : 1000 - 10.0 * i, 0, 0}; }},
        ResortCase{"EveryTenthStepsBackARow",
                   [](int i, int) { return std::array<double, 3>{1000 - 10.0 * i + (i % 10 == 3 ? 25 : 0), 0, 0}; }},
        ResortCase{"WholeListReversed", [](int i, int) { return std::array<double, 3>{100.0 + i, 0, 0}; }},
        ResortCase{"TiesOnEveryKey",
                   [](int i, int) {
                     return std::array<double, 3>{i % 2 ? 300.0 : 310.0, double(i * 7 % 3), double(i * 5 % 2)};
                   }},
        // Many entries on a few rows, out of order within each.
        ResortCase{"CrowdedRowsOutOfOrderWithin",
                   [](int i, int) {
                     return std::array<double, 3>{300.0 + (i % 4) * 12, double(i * 13 % 7), double(i * 3 % 5)};
                   }},
        // Bounds that are not whole rows, and rows too far apart to count.
        ResortCase{"FractionalBounds",
                   [](int i, int) { return std::array<double, 3>{1000 - 10.0 * i + (i % 7 == 2 ? 15.5 : 0.25), 0, 0}; }},
        ResortCase{"RowsFarApart",
                   [](int i, int) { return std::array<double, 3>{i % 3 == 0 ? 1e9 : 10.0 * i, double(i % 2), 0}; }}),
    [](const ::testing::TestParamInfo<ResortCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pq::maptest

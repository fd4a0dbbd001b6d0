// Land expansion: buying a level through the money test and the money entry,
// and the re-zoned map, which inside its new square is exactly the map laid
// directly at that level (terrain, land, fence, default scenery, crabs,
// exits, and every path owner's grid and tables).
#include <algorithm>
#include <map>

#include "map_input_fixture.h"

namespace pq::inputtest {
namespace {

using maptest::frameAt;

// What the comparison looks at, cell by cell inside the square and owner by
// owner.
struct MapShot {
  int rows = 0, cols = 0;
  std::map<std::string, std::string> cells;  // cell key -> its description
  std::map<std::string, int> plants;         // cell key -> plant kind
  WalkGrid walkable;
  std::vector<uint32_t> crabs;
  std::map<std::string, std::pair<WalkGrid, std::vector<StepTable>>> owners;
  std::map<std::string, bool> exits;  // active
  std::vector<int> bounds;
  Point boundHorz, boundVert;
};

MapShot shoot(MapContainer& m) {
  MapShot s;
  s.rows = m.ROWS;
  s.cols = m.COLS;
  for (int x = 0; x < m.ROWS; ++x)
    for (int y = 0; y < m.COLS; ++y) {
      Tile* t = m.map.tile(x, y);
      const AreaCell& a = m.map.area[x][y];
      s.cells[cellKey(x, y)] = "kind " + std::to_string(t->jenis) + " back " + std::to_string(t->jdefault) +
                               " lahan " + std::to_string(a.lahan) + " isi " + std::to_string(a.isi) + " default " +
                               std::to_string(a.idefault) + "/" + std::to_string(t->idefault) + " drawn " +
                               std::to_string(frameAt(*m.tileCanvas, m, x, y)) + " grid " +
                               std::to_string(frameAt(*m.gridCanvas, m, x, y));
    }
  for (auto& [key, p] : m.plants) s.plants[key] = static_cast<int>(p->jenis);
  s.walkable = m.map.walkable;
  const BitmapData& crabs = *m.accCanvas->data;
  s.crabs.assign(crabs.pixels(), crabs.pixels() + crabs.pixelWidth() * crabs.pixelHeight());
  auto own = [&](const std::string& name, const PathOwner& o) { s.owners[name] = {o.map, o.pathsGo}; };
  own("lobby", *m.lobby);
  for (MapBooth* b : m.boothOwners()) own(b->objectName(), *b);
  for (Tile* t : m.tilesPath) own(t->name, *t);
  for (auto& o : m.outerList) {
    s.exits[o->name] = o->detect;
    own(o->name, *o);
  }
  s.bounds = {m.lahan_x, m.lahan_y, m.bound_x, m.bound_y, m.bound2_x, m.bound2_y, m.bound3_x, m.bound3_y};
  s.boundHorz = m.boundHorz;
  s.boundVert = m.boundVert;
  return s;
}

// Differences, the first few of them spelled out.
std::vector<std::string> compare(const MapShot& a, const MapShot& b) {
  std::vector<std::string> out;
  auto add = [&](const std::string& s) {
    if (out.size() < 25) out.push_back(s);
  };
  if (a.rows != b.rows || a.cols != b.cols) add("size");
  for (auto& [k, v] : a.cells)
    if (b.cells.at(k) != v) add(k + ": " + v + " | " + b.cells.at(k));
  for (auto& [k, v] : a.plants)
    if (!b.plants.count(k) || b.plants.at(k) != v) add("plant " + k + " " + std::to_string(v));
  for (auto& [k, v] : b.plants)
    if (!a.plants.count(k)) add("plant only in the second: " + k + " " + std::to_string(v));
  for (int x = 0; x < 50; ++x)
    for (int y = 0; y < 50; ++y)
      if (a.walkable.get(x, y) != b.walkable.get(x, y)) add("walkable " + cellKey(x, y));
  if (a.crabs != b.crabs) add("crab layer");
  for (auto& [k, v] : a.owners) {
    if (!b.owners.count(k)) {
      add("owner only in the first: " + k);
      continue;
    }
    const auto& w = b.owners.at(k);
    if (!(v.first == w.first)) add("grid of " + k);
    if (v.second != w.second) add("tables of " + k);
  }
  if (a.owners.size() != b.owners.size()) add("owner count");
  if (a.exits != b.exits) add("active exits");
  if (a.bounds != b.bounds || !(a.boundHorz == b.boundHorz) || !(a.boundVert == b.boundVert)) add("bounds");
  return out;
}

// The same player's resort on any map: a path off the pre-laid one, a
// plant and a cottage, with every table computed.
void furnish(InputGame& t) {
  MapContainer& m = t.map();
  for (Point c : {Point{16, 20}, Point{16, 21}, Point{17, 21}, Point{18, 21}, Point{18, 22}}) {
    m.addNewTile(int(c.x), int(c.y), 1);
  }
  m.addNewTile(20, 24, 6);
  m.creatingPlant(20, 24, 3);
  m.creatingPlant(20, 15, 1);
  t.booth("Cottage", 22, 14);
  m.updateFindingPath2(false, false);
  t.app().adaPathBaru = false;
}

class MapExpand : public ::testing::Test {
 protected:
  Application& a() { return t.app(); }
  void buy() {
    a().expandD->opened();
    a().acceptPurchaseExpand();
  }
  InputGame t;
};

TEST_F(MapExpand, ExpandingGivesTheMapLaidDirectlyAtThatLevel) {
  MapContainer& m = t.start(0);
  furnish(t);
  a().setMoney(200000);
  buy();
  t.step(70);
  MapShot one = shoot(m);
  buy();
  t.step(70);
  MapShot two = shoot(m);

  for (int level : {1, 2}) {
    SCOPED_TRACE(level);
    InputGame direct;
    direct.start(level);
    furnish(direct);
    std::vector<std::string> diff = compare(level == 1 ? one : two, shoot(direct.map()));
    for (const std::string& d : diff) ADD_FAILURE() << d;
  }
}

TEST_F(MapExpand, TheFirstExpansionMovesRoadFenceDressingAndCrabs) {
  MapContainer& m = t.start(0);
  furnish(t);
  std::vector<std::string> before;
  for (const Value& r : a().game["tiles"]) before.push_back(r["ptile"].str() + r["jenis"].str());
  ASSERT_EQ(m.plants.at(cellKey(10, 33))->jenis, 7u);  // the far-edge palm of (10, 46)
  ASSERT_EQ(frameAt(*m.accCanvas, m, 32, 39), 28);     // the crab of (45, 39)
  a().setMoney(20000);
  buy();

  EXPECT_TRUE(m.map.area[31][32].lahan);
  EXPECT_FALSE(m.map.area[32][32].lahan);
  EXPECT_EQ(frameAt(*m.gridCanvas, m, 31, 32), 25);
  for (Point c : {Point{32, 20}, Point{20, 33}, Point{32, 33}, Point{10, 30}, Point{28, 11}})
    EXPECT_EQ(m.plants.at(cellKey(int(c.x), int(c.y)))->jenis, 99u) << c.x << "," << c.y;
  for (Point c : {Point{26, 20}, Point{20, 27}, Point{10, 21}})
    EXPECT_EQ(m.plants.count(cellKey(int(c.x), int(c.y))), 0u) << c.x << "," << c.y;
  EXPECT_EQ(m.map.tile(36, 20)->jenis, 83u);
  EXPECT_EQ(m.map.tile(20, 38)->jenis, 83u);
  EXPECT_EQ(m.map.tile(30, 20)->jenis, 80u);  // the old far road is land now
  // Outside the square the new road stops at its edge.
  EXPECT_EQ(m.map.tile(36, 45)->jenis, 0u);
  EXPECT_EQ(m.map.tile(30, 45)->jenis, 0u);
  EXPECT_EQ(m.plants.at(cellKey(10, 33))->jenis, 99u);  // the palm's old cell is on the new fence
  EXPECT_EQ(m.plants.at(cellKey(10, 39))->jenis, 7u);
  EXPECT_EQ(frameAt(*m.accCanvas, m, 32, 39), 0);
  EXPECT_EQ(frameAt(*m.accCanvas, m, 38, 39), 28);
  // The exits on column 40 find their way now.
  for (auto& o : m.outerList)
    if (o->ptile.y == 40) {
      EXPECT_TRUE(o->detect) << o->name;
      EXPECT_FALSE(o->pathsGo.empty() || o->pathsGo[0].empty()) << o->name;
    }
  // The player's things stay as they were.
  std::vector<std::string> after;
  for (const Value& r : a().game["tiles"]) after.push_back(r["ptile"].str() + r["jenis"].str());
  EXPECT_EQ(before, after);
  EXPECT_EQ(m.plants.at(cellKey(20, 24))->jenis, 3u);
  EXPECT_EQ(m.map.tile(16, 20)->jenis, 1u);
}

TEST_F(MapExpand, ThePurchasePaysThroughTheMoneyEntryAndHandsOverToTheMap) {
  MapContainer& m = t.start(0);
  a().setMoney(19999);
  buy();
  EXPECT_EQ(t.banners(), std::vector<std::string>{"1"});
  EXPECT_EQ(a().game["EXPAND"].i(), 0);
  EXPECT_EQ(a().money, 19999);
  EXPECT_EQ(m.ROWS, 37);
  EXPECT_FALSE(a().autoPaused);

  a().setMoney(20000);
  buy();
  EXPECT_EQ(a().money, 0);
  EXPECT_EQ(t.bottomBar->moneyShown, 0);  // through the money entry
  EXPECT_EQ(a().game["MISC"]["Expand"].num(), 20000);
  EXPECT_EQ(a().game["EXPAND"].i(), 1);
  EXPECT_EQ(a().ROWS, 43u);
  EXPECT_EQ(m.ROWS, 43);
  EXPECT_EQ(m.COLS, 43);
  EXPECT_EQ(t.wait->texts.back(), "Expanding Resort To Level 2\nArea (43 x 43)");
  EXPECT_EQ(a().game["totalRP"]["Khusus"].num(), 5);
  EXPECT_EQ(t.progress->rpGains.back(), 5u);
  EXPECT_EQ(t.progress->otherPop, std::vector<double>{1});
  EXPECT_EQ(t.progress->recounts, std::vector<std::string>{"expand"});
  EXPECT_NE(std::find(t.progress->missions.begin(), t.progress->missions.end(), "expand1"),
            t.progress->missions.end());
  EXPECT_EQ(std::count(t.progress->achievements.begin(), t.progress->achievements.end(), "acv_awesomeContractor"), 1);
  EXPECT_EQ(std::count(t.sounds().begin(), t.sounds().end(), "coin1"), 1);
  EXPECT_TRUE(a().autoPaused);

  // The wait screen stays up 2 seconds and one frame; then the toolbar goes
  // back to its default tool, which closes the dialog and resumes the game.
  t.toolbar->calls.clear();
  t.step(60);
  EXPECT_TRUE(t.wait->isVisible());
  EXPECT_TRUE(a().autoPaused);
  t.step();
  EXPECT_FALSE(t.wait->isVisible());
  EXPECT_EQ(t.toolbar->calls, std::vector<std::string>{"default"});
  EXPECT_FALSE(a().autoPaused);

  // The second level, then nothing more to buy.
  a().setMoney(125000);
  buy();
  EXPECT_EQ(a().money, 0);
  EXPECT_EQ(a().game["EXPAND"].i(), 2);
  EXPECT_EQ(t.wait->texts.back(), "Expanding Resort To Level 3\nArea (50 x 50)");
  EXPECT_EQ(a().game["totalRP"]["Khusus"].num(), 13);
  t.step(61);
  a().setMoney(500000);
  buy();
  EXPECT_EQ(a().money, 500000);
  EXPECT_EQ(a().game["EXPAND"].i(), 2);
}

TEST_F(MapExpand, CarsOnTheFarRoadGoAndOthersStay) {
  MapContainer& m = t.start(0);
  Value cars = a().game["objects"]["Mobil"];
  if (!cars.isList()) {
    cars = Value::list();
    a().game.slot("objects").set("Mobil", cars);
  }
  std::vector<std::shared_ptr<Car>> made;
  for (int lane : {4, 1, 4}) {
    auto c = std::make_shared<Car>();
    c->name = "Mobil_" + std::to_string(made.size());
    c->io = lane;
    c->list = cars;
    m.objContainer->addChild(c);
    cars.push(Value::record({{"ob", Value::link(c.get())}}));
    made.push_back(c);
  }
  a().setMoney(20000);
  buy();
  EXPECT_EQ(made[0]->forced, 1);
  EXPECT_EQ(made[1]->forced, 0);
  EXPECT_EQ(made[2]->forced, 1);
  ASSERT_EQ(cars.size(), 1u);
  EXPECT_EQ(cars[0]["ob"].linked(), made[1].get());
}

}  // namespace
}  // namespace pq::inputtest

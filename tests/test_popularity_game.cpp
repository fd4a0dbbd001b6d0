// Popularity in a played resort: the real buildings, plants and tiles feed
// the running value, which stays the full recount of the record through
// building, planting, paving, upgrading, demolishing, upgrades bought and an
// expansion; a saved resort loads with the value it was saved with.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/progression.h"
#include "visitor_fixture.h"

namespace pq::guesttest {
namespace {

// Each test plays a world that SetUp starts in a temporary folder. Changes go through step, which
// runs one and then compares the running value with a full recount, so a drift shows up at the
// step that caused it.
class PopularityInPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    w = std::make_unique<GuestWorld>(folder.path());
    w->start(1);
    installProgression(app());
  }
  Application& app() { return w->app(); }
  MapContainer& map() { return w->map(); }
  // The cast to a reference throws if another progression is installed, so installProgression has
  // to run before rules() or step() is used.
  PopularityRules& rules() { return dynamic_cast<Progression&>(*app().progression).popularity; }
  double pop(const char* key) { return std::as_const(app().game)["popularity"][key].num(); }

  // After each step the running value is the recount of the record.
  void step(const std::string& what, const std::function<void()>& act) {
    SCOPED_TRACE(what);
    const double before = app().popularity;
    act();
    EXPECT_LE(app().popularity, 100);
    EXPECT_NEAR(app().popularity, rules().countPopularity(), 1e-9);
    // Keeps the signed change of each step, so a test can ask afterwards through moves.back()
    // whether the last one raised or lowered the value.
    moves.push_back(app().popularity - before);
  }
  Booth& build(const std::string& kind, int x, int y) {
    Booth& b = w->build(kind, x, y);
    built.push_back(&b);
    return b;
  }

  // Declared before the world, so it is destroyed after it, and the folder outlives the game that
  // saves into it.
  apptest::TempFolder folder;
  std::unique_ptr<GuestWorld> w;
  // Non-owning, in build order, which the test indexes by: 0 to 6 are the cottages, 7 to 10 the
  // stands, and the last is the second janitor's room.
  std::vector<Booth*> built;
  std::vector<double> moves;
};

TEST_F(PopularityInPlay, RunningValueStaysTheRecountAndSurvivesALoad) {
  std::vector<Booth*> cottages;
  step("seven cottages", [&] {
    for (int y : {14, 17, 20, 23, 26, 29}) cottages.push_back(&build("Cottage", 18, y));
    cottages.push_back(&build("Cottage", 20, 14));
  });
  // Level 1: six count fully, the least popular at its level × 0.1.
  std::vector<double> p;
  for (Booth* c : cottages) p.push_back(c->popularity);
  // Reverse iterators sort downwards, so p[0] to p[5] are the six most popular cottages and p[6]
  // is the least.
  std::sort(p.rbegin(), p.rend());
  double want = p[6] * 0.1;
  for (int i = 0; i < 6; ++i) want += p[static_cast<size_t>(i)];
  EXPECT_NEAR(pop("Cottage"), want, 1e-9);

  step("four ice-cream stands", [&] {
    for (int y : {17, 20, 24, 27}) build("Icecream", 20, y);
  });
  step("a sauna, a lodge and two janitor's rooms", [&] {
    build("Sauna", 24, 14);
    build("Lodge", 15, 23);
    build("JanitorRoom", 15, 28);
    build("JanitorRoom", 15, 31);
  });
  EXPECT_GT(pop("JanitorRoom"), 0);
  step("eleven canna and a few tiles", [&] {
    for (int y = 18; y <= 28; ++y) map().CreateNewObject("Scenery", "1", cell(23, y));
    for (int y = 18; y <= 22; ++y) map().CreateNewObject("Tile", "5", cell(24, y));
    for (int y = 24; y <= 28; ++y) map().CreateNewObject("Tile", "1", cell(24, y));
  });
  EXPECT_EQ(std::as_const(app().game)["objects"]["Scenery"]["Sum"][0].num(), 11);
  // The sums are indexed one below the kind: kind "5", laid on rows 18 to 22, is counted at 4, as
  // the eleven plants of kind "1" are at 0.
  EXPECT_EQ(std::as_const(app().game)["objects"]["TileSum"][4].num(), 5);
  EXPECT_GT(moves.back(), 0);
  step("upgrades of a cottage, the lobby and a janitor's room", [&] {
    EXPECT_TRUE(cottages[6]->upgrade());
    EXPECT_TRUE(dynamic_cast<Booth&>(*map().lobby).upgrade());
    EXPECT_TRUE(built.back()->upgrade());
  });
  EXPECT_GT(pop("Lobby"), 0);
  step("a cottage and a stand demolished", [&] {
    cottages[0]->destroy();
    built[7]->destroy();
  });
  EXPECT_LT(moves.back(), 0);
  step("gardening and a mood upgrade bought", [&] {
    for (const char* key : {"gardening", "heater"}) {
      app().game.slot("EXTRA").set(key, true);
      app().acceptPurchaseToGame(key);
    }
  });
  step("the second expansion", [&] {
    app().setMoney(125000);
    app().acceptPurchaseExpand();
  });
  EXPECT_EQ(std::as_const(app().game)["EXPAND"].i(), 2);

  const double running = app().popularity;
  const std::string saved = std::as_const(app().game)["popularity"].toJson();
  app().SaveData();
  ASSERT_FALSE(app().lastSaveFailed) << app().lastSaveError;
  // The old world goes first; assigning straight away would construct the new one on the same
  // folder while the old one still existed.
  w.reset();
  w = std::make_unique<GuestWorld>(folder.path());
  // Progression goes in before load() here, so the saved record is read with the rules already in
  // place.
  installProgression(app());
  w->load();
  EXPECT_EQ(std::as_const(app().game)["popularity"].toJson(), saved);
  EXPECT_NEAR(app().popularity, running, 1e-9);
  const auto band = PopularityRules::guestCapBand(app().popularity_fix, app().jumlah_cottage);
  EXPECT_GE(app().maxVisitor, band.lo);
  EXPECT_LE(app().maxVisitor, band.hi);
  // The loaded resort goes on from the same record.
  step("a cottage after the load", [&] { build("Cottage", 20, 17); });
}

}  // namespace
}  // namespace pq::guesttest

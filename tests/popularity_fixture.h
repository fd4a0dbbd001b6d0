// A headless new game whose popularity, upgrade and research rules are the
// real ones, with the missions and achievements they test recorded instead
// of run, and small stand-ins for ranked buildings.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/live_objects.h"
#include "app/progression.h"
#include "app_harness.h"

namespace pq::poptest {

struct WatchedProgression : Progression {
  using Progression::Progression;
  std::vector<std::string> checks;  // "mission:" or "achievement:" + key
  void CheckMissions(const std::string& key, double, double) override { checks.push_back("mission:" + key); }
  void CheckAchievements(const std::string& key, double) override { checks.push_back("achievement:" + key); }
  void CheckAchievements_spc(const std::string& key, double) override { checks.push_back("achievement:" + key); }
  bool checked(const std::string& what) const {
    for (const std::string& c : checks)
      if (c == what) return true;
    return false;
  }
};

struct ToolbarBadges : Navigator2Api {
  std::vector<std::string> shown;  // category + "/" + kind
  void tampilkanNewIcon(const std::string& category, const std::string& kind) override {
    shown.push_back(category + "/" + kind);
  }
};

struct WaitScreen : WaitLayarApi {
  std::vector<std::string> texts;
  void showing2(const std::string& text) override { texts.push_back(text); }
};

// A building as a ranking entry sees it: a live link and a level.
struct RankedBooth : Linkable, LiveBooth {
  explicit RankedBooth(uint32_t l) : level(l) {}
  uint32_t level;
  uint32_t boothLevel() const override { return level; }
};

class PopularityGame {
 public:
  explicit PopularityGame(const std::string& folder) : h(folder) {
    progress = std::make_shared<WatchedProgression>(*h.app);
    badges = std::make_shared<ToolbarBadges>();
    wait = std::make_shared<WaitScreen>();
    h.app->progression = progress;
    h.app->navigator2 = badges;
    h.app->waitLayar = wait;
    h.startNewGame();
  }

  Application& app() { return *h.app; }
  PopularityRules& rules() { return progress->popularity; }
  const Value& game() { return std::as_const(app().game); }
  const Value& record() { return game()["popularity"]; }
  double pop(const char* key) { return record()[key].num(); }
  void setPop(const std::string& key, double v) { app().game.slot("popularity").set(key, v); }

  void setPlants(int kind, double n) {
    app().game.slot("objects").slot("Scenery").slot("Sum").set(kind - 1, n);
  }
  void setTiles(int kind, double n) { app().game.slot("objects").slot("TileSum").set(kind - 1, n); }
  double plantValue(int kind) { return game()["objects"]["Scenery"]["Sub_Pop"][kind - 1].num(); }
  double tileValue(int kind) { return game()["objects"]["TileSum"]["Sub_Pop"][kind - 1].num(); }
  // Plants of a kind planted (or removed) as the map does it: the count,
  // then the update.
  void plant(int kind, double n) {
    setPlants(kind, n);
    app().progression->updateSceneryPopularity_onAdd(kind);
  }
  void pave(int kind, double n) {
    setTiles(kind, n);
    app().progression->updateTilePopularity_onAdd(kind);
  }

  // Ranking entries of a kind ("JanitorRoom" for the janitor's rooms).
  struct Entry {
    double popularity;
    uint32_t level = 1;
    bool gone = false;
  };
  void rank(const std::string& group, const std::string& kind, const std::vector<Entry>& entries) {
    Value& lists = app().TempList_Pop;
    Value& list = group == "JanitorRoom" ? lists.slot("JanitorRoom") : lists.slot(group).slot(kind);
    for (const Entry& e : entries) {
      booths.push_back(std::make_unique<RankedBooth>(e.level));
      list.push(Value::record({{"ob", Value::link(booths.back().get())},
                               {"id", static_cast<double>(booths.size())},
                               {"popularity", e.popularity}}));
      if (e.gone) booths.back().reset();
    }
  }

  // The running value recomputed from the record as it now stands.
  void recount() { app().hitungPopularity(true); }

  apptest::Harness h;
  std::shared_ptr<WatchedProgression> progress;
  std::shared_ptr<ToolbarBadges> badges;
  std::shared_ptr<WaitScreen> wait;
  std::vector<std::unique_ptr<RankedBooth>> booths;
};

// A test on a fresh popularity game.
class PopularityTest : public ::testing::Test {
 protected:
  apptest::TempFolder folder;
  PopularityGame g{folder.path()};
  Application& app() { return g.app(); }
};

}  // namespace pq::poptest

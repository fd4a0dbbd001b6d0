// Janitor's rooms and their janitors on the real map of a headless game
// (the guests' world: real buildings, trash and path tables), with helpers
// to build a paved room, reach its janitors, drop trash and run steps and
// ticks.
#pragma once

#include <memory>
#include <string>

#include "pack/instance/janitor.h"
#include "pack/instance/tile.h"
#include "visitor_fixture.h"

namespace pq::janitortest {

using guesttest::cell;
using guesttest::GuestWorld;

class JanitorTest : public ::testing::Test {
 protected:
  // The room's cell and the paved square around it (7 by 7: the level-1
  // area).
  static constexpr int RX = 20, RY = 16;

  void SetUp() override {
    w = std::make_unique<GuestWorld>(folder.path());
    m = &w->start();
  }
  Application& app() { return w->app(); }
  const Value& game() { return std::as_const(app().game); }
  double misc(const char* key) { return game()["MISC"][key].num(); }

  // The saved game in a new world, as a player loading it would see it.
  MapContainer& reload() {
    w.reset();
    w = std::make_unique<GuestWorld>(folder.path());
    m = &w->load();
    return *m;
  }
  // Saves as at the end of a day.
  void save() {
    app().SaveData();
    ASSERT_FALSE(app().lastSaveFailed) << app().lastSaveError;
  }
  // The room of the game's first janitor's-room record.
  JanitorRoom* firstRoom() { return game()["objects"]["JanitorRoom"][0]["ob"].as<JanitorRoom>(); }
  // Paves the square around (x, y) but the cell itself.
  void pave(int x, int y, int half) {
    for (int i = x - half; i <= x + half; ++i)
      for (int j = y - half; j <= y + half; ++j)
        if (i != x || j != y) m->creatingTile(i, j, 1);
  }

  // A finished room at (x, y) with the cells around it paved (half side
  // `half`, the room's own cell left to the room).
  JanitorRoom& room(int x = RX, int y = RY, int half = 3) {
    pave(x, y, half);
    auto& b = dynamic_cast<JanitorRoom&>(w->build("JanitorRoom", x, y));
    return b;
  }
  Janitor& janitor(JanitorRoom& r, size_t i = 0) { return *dynamic_cast<Janitor*>(r.myJanitor.at(i)); }
  Sampah* drop(int x, int y, int kind = 1) {
    Tile* t = m->map.tile(x, y);
    t->createSampah(kind);
    return dynamic_cast<Sampah*>(t->sampah);
  }
  // The janitor ready to act (its first tick taken).
  void ready(Janitor& j) {
    if (!j.readyAction) j.activities();
  }
  // Frames with a tick after every `perTick` frames (a second of play at
  // speed 1) until done.
  bool until(const std::function<bool()>& done, int budget = 20000, int perTick = 30) {
    return w->until(done, budget, perTick);
  }

  apptest::TempFolder folder;
  std::unique_ptr<GuestWorld> w;
  MapContainer* m = nullptr;
};

}  // namespace pq::janitortest

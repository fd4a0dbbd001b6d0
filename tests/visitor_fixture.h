// Guests on the real map of a headless game: the real buildings, guests
// and trash piles, the game object on a stage so that frames run as in
// play, and helpers to pave, build, make guests and run frames and ticks.
// The clock stands still unless a test starts it; ticks can be sent one by
// one.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "map_fixture.h"
#include "pack/rumus.h"
#include "pack/instance/balon.h"
#include "pack/instance/booths/booth.h"
#include "pack/instance/booths/booth_kinds.h"
#include "pack/instance/sampah.h"
#include "pack/instance/visitor.h"
#include "platform/random.h"
#include "platform/stage.h"
#include "test_files.h"

namespace pq::guesttest {

// A body clip with the four pose labels, one frame each.
inline const ClipKind& testVisitorKind() {
  static const ClipKind k = ClipKind("TestVisitor", 4)
                                .label(1, "stand_front")
                                .label(2, "stand_back")
                                .label(3, "walk_front")
                                .label(4, "walk_back");
  return k;
}

class GuestWorld {
 public:
  explicit GuestWorld(const std::string& folder) : game(folder) {
    registerBoothKinds();
    registerVisitorKinds();
    mapArt().visitorClip = [](int) { return &testVisitorKind(); };
    stage.addChild(game.h->app);
    game.h->app->setFrameStage(&stage);
  }
  ~GuestWorld() {
    if (game.h) game.h->app->removeFromParent();
  }

  // A new resort at the level, at 10:00 of day 1, with money to build.
  MapContainer& start(int level = 0) {
    MapContainer& m = game.start(level);
    app().endTutorial = true;
    app().setMoney(1000000);
    app().day = 1;
    setHour(10);
    return m;
  }
  // The saved game in a fresh map (the restore moves the clock to the
  // next day's midnight; the hour is put back to 10:00).
  MapContainer& load() {
    MapContainer& m = game.load();
    setHour(10);
    return m;
  }
  void setHour(double h) {
    Application& a = app();
    a.counter = static_cast<uint32_t>((a.day - 1) * 24 * 540 + h * 540);
    a.CalculateHour();
  }
  // The real clock: ticks come from the main loop as in play.
  void runClock() {
    app().tambahEvent();
    app().attachMainLoop();
  }

  Application& app() { return game.app(); }
  MapContainer& map() { return game.map(); }
  // The game's own art from now on: a fresh game object that builds its
  // frame caches from it, for pictures of what a player sees. Call before
  // start().
  void useGameArt(const std::string& folder) {
    useMapArt();
    Application::cacheBuilder = buildMapFrameCaches;
    game.h->app->removeFromParent();
    game.h = std::make_unique<apptest::Harness>(folder);
    useMapContainer(*game.h->app);
    stage.addChild(game.h->app);
    game.h->app->setFrameStage(&stage);
  }

  // A walkway from the pre-laid entrance path along row 16 to a gym whose
  // ring reaches row 17 (footprint rows 18..19, columns 24..25).
  Booth& gymOnWalkway() {
    pave(16, 14, 16, 26);
    pave(17, 24, 17, 24);
    return build("Gym", 19, 24);
  }

  // Paves the rectangle of cells (a paving kind) and recomputes every path
  // table.
  void pave(int x0, int y0, int x1, int y1, int kind = 1) {
    for (int x = x0; x <= x1; ++x)
      for (int y = y0; y <= y1; ++y) map().creatingTile(x, y, kind);
    paths();
  }
  void paths() { map().updateFindingPath2(false, false); }
  // A finished building of the kind at its anchor, with the tables redone.
  Booth& build(const std::string& kind, int x, int y) {
    auto b = map().creatingBooth(kind, x, y);
    EXPECT_TRUE(b) << kind;
    auto* booth = dynamic_cast<Booth*>(b.get());
    for (int i = 0; i < 400 && !booth->builded; ++i) frame();
    EXPECT_TRUE(booth->builded) << kind;
    paths();
    app().dispatch(app().hourDay >= 6 && app().hourDay <= 18 ? Eventku::SIANG : Eventku::MALAM);
    return *booth;
  }

  // A new guest of the kind, for a test that places it and sends it where
  // it wants: its first move takes no room (a room count promised on
  // arrival would hold a place at the lobby's check-in side).
  Visitor& guest(int kind, bool passerBy = false, bool byCar = false) {
    Visitor& v = arrive(kind, passerBy, byCar);
    if (!v.canBookedRoom) return v;
    if (auto* lobby = dynamic_cast<Lobby*>(map().lobby.get())) lobby->forgetGuest(&v);
    const std::string key = v.room_category + "_booked";
    app().game.set(key, std::as_const(app().game)[key].num() - 1);
    v.canBookedRoom = v.checkIn = v.punyaTujuan = false;
    v.room_category.clear();
    v.destination.reset();
    v.temp_destination.reset();
    Value& rooms = v.tujuanList.slot("Room");
    rooms.set("visited", true);
    v.goFirstMove();
    rooms.set("visited", false);
    return v;
  }
  // A new guest standing idle on the cell inside the resort, stepping.
  Visitor& idleAt(int kind, int x, int y) {
    Visitor& v = guest(kind);
    placeIdle(v, x, y);
    wake(v);
    return v;
  }
  // Puts the guest, with no target and not moving, on the cell.
  static void placeIdle(Visitor& v, int x, int y) {
    v.keliling = v.enterResort = v.punyaTujuan = v.movingOut = v.moving = false;
    v.destination.reset();
    v.temp_destination.reset();
    v.destinationName.clear();
    v.dest_category.clear();
    v.vtile = {double(x), double(y)};
    v.coordinatePosition();
    v.find_vtile();
  }
  // A new guest of the kind with its whole first move.
  Visitor& arrive(int kind, bool passerBy = false, bool byCar = false) {
    map().creatingVisitor(kind, passerBy, byCar);
    return *last();
  }
  Visitor* last() {
    const Value& vs = std::as_const(app().game)["visitors"];
    return vs.empty() ? nullptr : vs[static_cast<int>(vs.size() - 1)]["ob"].as<Visitor>();
  }
  // The guest whose record has the id, or null.
  Visitor* guestById(uint32_t id) {
    for (const Value& r : std::as_const(app().game)["visitors"])
      if (auto* v = r["ob"].as<Visitor>(); v && v->id == id) return v;
    return nullptr;
  }
  size_t guests() const { return std::as_const(game.h->app->game)["visitors"].size(); }

  void frame() {
    stage.step();
    game.h->frame();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  // One tick: the day or night event buildings open and close by, then the
  // tick itself.
  void tick() {
    Application& a = app();
    a.dispatch(a.hourDay >= 6 && a.hourDay <= 18 ? Eventku::SIANG : Eventku::MALAM);
    a.dispatch(Eventku::AFTER_TICK);
  }
  // Frames with a tick after every `perTick` frames (steps first, as the
  // stage runs them before the main loop), until the condition holds;
  // false when the budget ran out first.
  bool until(const std::function<bool()>& done, int budget = 20000, int perTick = 6) {
    for (int i = 0; i < budget; ++i) {
      if (done()) return true;
      frame();
      if (i % perTick == perTick - 1) tick();
    }
    return done();
  }
  // A guest's first tick, which attaches its steps.
  void wake(Visitor& v) {
    if (v.readyAction) return;
    if (v.dummy)
      v.activities_dummy();
    else
      v.activities();
  }

  Stage stage;
  maptest::MapGame game;
};

// A test on a guests' world drawn with the game's own art, the resort
// started at the level.
class GameArtTest : public ::testing::Test {
 protected:
  explicit GameArtTest(int level = 0) : level_(level) {}
  void SetUp() override {
    w = std::make_unique<GuestWorld>(folder.path());
    w->useGameArt(folder.path());
    m = &w->start(level_);
  }
  Application& app() { return w->app(); }
  // The game drawn at the scale around a map cell, saved as the file.
  bool snapCell(Point c, int width, int height, double scale, const std::string& file) {
    Point at = app().MapSprite->localToGlobal(rumus::findTileCoord_point(c, 24, true));
    return testfiles::saveCloseUp(app(), at.x, at.y, width, height, scale, file);
  }

  apptest::TempFolder folder;
  std::unique_ptr<GuestWorld> w;
  MapContainer* m = nullptr;

 private:
  int level_;
};

// Cells as points.
inline Point cell(int x, int y) { return {double(x), double(y)}; }

// The first guest kind (1..24) whose liked facilities hold the kind.
inline int kindLiking(const std::string& facility) {
  for (int k = 1; k <= 24; ++k)
    for (const Value& f : serbi().dataOb["Visitor"]["Visitor" + std::to_string(k)]["likes"]["Facility"][0])
      if (f.text() == facility) return k;
  return 0;
}

}  // namespace pq::guesttest

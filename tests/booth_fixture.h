// The real building kinds on the real map of a headless game, with the game
// object on a stage so that display frames run as in play, construction
// clips of their own to tell which was chosen, and a small guest that
// re-links to the buildings its record names when it is restored.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/live_objects.h"
#include "map_fixture.h"
#include "pack/instance/booths/booth.h"
#include "pack/instance/booths/booth_kinds.h"
#include "platform/stage.h"

namespace pq::boothtest {

// A guest with an id. Its record names the building whose queue or customer
// place it holds (`myob`) and the room it stays in or holds (`bookedRoom`);
// restored, it re-links to both as a guest does.
class QueueGuest : public Sprite, public MapGuest, public LiveGuest {
 public:
  const std::string& objectName() const override { return name; }
  DisplayObject* display() override { return this; }
  using MapObject::onOver;
  double guestId() const override { return id_; }
  bool guestSpecial() const override { return false; }
  bool guestSingle() const override { return true; }
  bool guestInsideResort() const override { return true; }

  void creating(MapContainer& m, int kind, bool fromRecord, bool, bool, const Value& record) override {
    main_ = m.main;
    REC = fromRecord ? record : Value::record({{"jenis", kind}, {"id", ++lastId()}});
    id_ = REC["id"].num();
    name = "visitor_" + REC["id"].str();
    REC.set("ob", Value::link(this));
    if (!fromRecord) main_->game.slot("visitors").push(REC);
    m.objContainer->addChild(shared_from_this());
    main_->events.on(Eventku::AUTO_SAVED, this, [this] { REC.set("ob", Value()); });
    main_->events.on(Eventku::END_SAVED, this, [this] { REC.set("ob", Value::link(this)); });
    main_->events.on(Eventku::REMOVING_ALL, this, [this] { main_->events.offAll(this); });
    if (!fromRecord) return;
    for (const char* key : {"myob", "bookedRoom"})
      if (auto* b = std::as_const(m.booths)[REC[key].text()].as<Booth>()) b->checkOverRecord(this, REC["id"].i32());
  }
  ~QueueGuest() override {
    if (main_) main_->events.offAll(this);
  }
  static int& lastId() {
    static int n = 0;
    return n;
  }
  Value REC;
  double id_ = 0;
  Application* main_ = nullptr;
};

// Construction clips named after their footprint number, so a test can tell
// which one a building plays; 75 frames that stop on the last.
inline const ClipKind& testBuildKind(int n) {
  static std::vector<std::unique_ptr<ClipKind>> kinds = [] {
    std::vector<std::unique_ptr<ClipKind>> v;
    for (int i = 1; i <= 6; ++i) {
      v.push_back(std::make_unique<ClipKind>("BuildProgress" + std::to_string(i), 75));
      v.back()->loops(false);
    }
    return v;
  }();
  return *kinds.at(static_cast<size_t>(n - 1));
}

inline const ClipKind& testSmokeKind() {
  static const ClipKind k("Smoke", 4);
  return k;
}

class BoothWorld {
 public:
  explicit BoothWorld(const std::string& folder) : game(folder) {
    registerBoothKinds();
    mapKinds().visitor = [] { return std::make_shared<QueueGuest>(); };
    mapArt().buildProgressAnim = [](int n) { return &testBuildKind(n); };
    mapArt().buildSmoke = &testSmokeKind();
    stage.addChild(game.h->app);
    game.h->app->setFrameStage(&stage);
  }
  ~BoothWorld() {
    if (game.h) game.h->app->removeFromParent();
  }
  // A new resort, or the saved one.
  MapContainer& start(int level = 0) {
    MapContainer& m = game.start(level);
    app().endTutorial = true;
    app().setMoney(1000000);
    return m;
  }
  MapContainer& load() { return game.load(); }

  Application& app() { return game.app(); }
  MapContainer& map() { return game.map(); }
  Booth* booth(const std::string& name) { return std::as_const(map().booths)[name].as<Booth>(); }
  Booth& lobby() { return *dynamic_cast<Booth*>(map().lobby.get()); }

  // A new building of the kind at its anchor cell.
  Booth& build(const std::string& kind, int x, int y) {
    auto b = map().creatingBooth(kind, x, y);
    if (!b) throw std::runtime_error("no building of kind " + kind);
    return *dynamic_cast<Booth*>(b.get());
  }
  // One displayed frame of the game.
  void frame() {
    stage.step();
    game.h->frame();
  }
  // Frames until the building is finished; the number of frames it took.
  int finish(Booth& b, int budget = 300) {
    int n = 0;
    while (!b.builded && n < budget) {
      frame();
      ++n;
    }
    return n;
  }
  // The saved game as the store holds it.
  std::string savedBytes() {
    app().SaveData();
    EXPECT_FALSE(app().lastSaveFailed) << app().lastSaveError;
    return apptest::readBytes(game.h->storePath());
  }

  Stage stage;
  maptest::MapGame game;
};

}  // namespace pq::boothtest

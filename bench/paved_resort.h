// A level-3 resort for the benches, fully built up by the caller: the map
// loaded with the booth and guest kinds, a day under way, money to spend.
// frame() runs one displayed frame at whatever speed the caller sets, with
// a tick of decisions every sixth frame, and the depth re-sort.
#pragma once

#include <cstdint>
#include <memory>

#include "app/application.h"
#include "pack/eventku.h"
#include "pack/instance/booths/booth_kinds.h"
#include "pack/instance/visitor.h"
#include "pack/map/map_container.h"
#include "platform/random.h"
#include "platform/stage.h"

namespace pq {

struct PavedResort {
  Stage stage;
  std::shared_ptr<Application> app;
  MapContainer* map = nullptr;
  uint64_t frames = 0;

  explicit PavedResort(uint64_t seed) {
    seedRandom(seed);
    mapKinds() = MapKinds{};
    registerBoothKinds();
    registerVisitorKinds();
    app = std::make_shared<Application>();
    app->mapFactory = [](Application&) { return std::make_shared<MapContainer>(); };
    stage.addChild(app);
    app->setFrameStage(&stage);
    app->loadDataGame(false);
    app->game.set("EXPAND", 2);
    app->initializatinAreaMap(2);
    app->CatchMapSprite();
    app->MapSprite->initObject();
    app->day = 1;
    app->endTutorial = true;
    app->setMoney(100000000);
    app->counter = 10 * 540;
    app->CalculateHour();
    map = mapOf(*app);
    map->createObjectRecord();
  }
  PavedResort(const PavedResort&) = delete;
  PavedResort& operator=(const PavedResort&) = delete;

  // One frame; onTick runs after a tick's events, before the re-sort.
  template <class OnTick>
  void frame(OnTick&& onTick) {
    stage.step();
    if (++frames % 6 == 0) {
      app->dispatch(Eventku::SIANG);
      app->dispatch(Eventku::AFTER_TICK);
      onTick();
    }
    map->flushDepth();
  }
  void frame() {
    frame([] {});
  }

  ~PavedResort() {
    app->dispatch(Eventku::REMOVING_ALL);
    app->dispatch(Eventku::REMOVING_TILE);
    app->MapSprite->removingAll();
    app->removeFromParent();
    mapKinds() = MapKinds{};
  }
};

}  // namespace pq

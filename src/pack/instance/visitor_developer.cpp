// Developer runs: keys that bring guests, cars and buses onto the map of a
// game in play, so a scripted player can watch them (the arrivals come with
// later work).
#include <memory>

#include "app/application.h"
#include "pack/instance/visitor.h"
#include "pack/map/map_container.h"
#include "platform/stage.h"

namespace pq {

void installGuestSpawner(Stage& stage, Application& app) {
  static char key = 0;
  std::weak_ptr<DisplayObject> life = app.weak_from_this();
  Application* a = &app;
  auto nextKind = std::make_shared<int>(0);
  stage.addKeyHandler(&key, [life, a, nextKind](const KeyEvent& k) {
    if (life.expired() || !k.down) return;
    // Keys typed into a text field are the field's.
    if (Stage* s = a->frameStage(); s && s->focus()) return;
    MapContainer* m = mapOf(*a);
    if (!m || !m->main || !a->mainLoopAttached()) return;
    if (k.keyCode == 'G') {
      m->newVisitor();
    } else if (k.keyCode == 'P') {
      m->newVisitor(true);
    } else if (k.keyCode == 'K') {
      *nextKind = *nextKind % 29 + 1;
      m->creatingVisitor(*nextKind);
    } else if (k.keyCode == 'B') {
      m->newMobil(false);
    } else if (k.keyCode == 'V') {
      m->newMobil(true);
    }
  });
}

}  // namespace pq

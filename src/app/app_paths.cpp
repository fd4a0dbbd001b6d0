// The deferred path recompute as the game object drives it: map edits only
// mark the path tables stale; leaving an edit tool asks for one full
// recompute, which the main loop runs on a paused frame behind "Updating
// Path". Until it has run, nothing lifts the pause (see `pathPending`).
#include "app/application.h"
#include "pack/map/map_container.h"

namespace pq {

namespace {
constexpr const char* kUpdatingPath = "Updating Path";
}  // namespace

void Application::checkDariNavigator2(bool) {
  if (adaPathBaru) {
    waitLayar->showing2(kUpdatingPath);
    lemparPath = true;
  } else {
    RemoveAutoPaused();
  }
}

void Application::requestPathRecompute() {
  if (adaPathBaru) waitLayar->showing2(kUpdatingPath);
  lemparPath = true;
  acceptLemparPathOnGuide();
}

void Application::acceptLemparPathOnGuide() {
  // The main loop that serves requests does not run during the tutorial.
  if (endTutorial) return;
  if (!DB_object2->isVisible() && MapSprite) MapSprite->updateFindingPath2();
  RemoveAutoPaused();
}

}  // namespace pq

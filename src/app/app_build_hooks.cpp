// Small services of the game object that the build side of the game uses
// everywhere: sound effects by id and the tutorial's step test.
#include "app/application.h"

namespace pq {

void Application::PlaySound(const std::string& id) {
  if (!isMuteAll) sound->playSound(id);
}

void Application::checkingGuide(const std::string& source, bool second, const Value& cell) {
  if (endTutorial) return;
  guide->checkingGuide(source, second, cell);
}

}  // namespace pq

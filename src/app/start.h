// The game's entry point: puts the game on the stage once the program runs.
#pragma once

#include <memory>

namespace pq {

class Application;
class Stage;
struct RunOptions;

// The game object with its art, map and screens, not yet on a stage.
std::shared_ptr<Application> makeGame(const RunOptions& opts);
void startGame(Stage& stage, const RunOptions& opts);

}  // namespace pq

// The game's entry point: puts the game on the stage once the program runs.
#pragma once

namespace pq {

class Stage;
struct RunOptions;

void startGame(Stage& stage, const RunOptions& opts);

}  // namespace pq

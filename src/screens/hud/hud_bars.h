// Puts the bars around the game screen on the game object: the top bar
// `navigator1`, the bottom bar `navigator3`, the day banner `dayAnime`, the
// pause badge `autoPausedClip`, the player's pause sign `pauseD` and the
// autosave toast `autoSavedClip`. The game-screen set-up then initialises
// them by name and the return to the title menu releases them.
#pragma once

namespace pq {

class Application;

void installHudBars(Application& app);

}  // namespace pq

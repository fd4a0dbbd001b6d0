// The opening of a new resort: the resort being built over the map, with a
// button to the sponsor's page; at its end it hands play back to the game
// (`removeOpening`), which starts the tutorial.
#pragma once

#include "platform/clip.h"

namespace pq {

class Application;

class Opening : public Clip {
 public:
  Opening();

  // Keeps the game object and puts itself among its children at `index`
  // (just below the wait screen when given its index); button hidden.
  void init(Application& m, int index);
  // Shows itself and plays from "anime".
  void anime();
  // The button goes dead and the clip fades to half; then endingComplete.
  void ending();
  void endingComplete();

  void ClickSponsor();
  void OverSponsor();
  void OutSponsor();

  Application* main = nullptr;
  DisplayObject* btn_sponsor = nullptr;
  Clip* sponsor_teks = nullptr;

 private:
  bool listening_ = false;
};

// Creates the opening of a new game below the wait screen and plays it (the
// game flow's `playOpening`).
void playOpeningOf(Application& app);

}  // namespace pq

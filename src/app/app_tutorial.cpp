#include "app/app_tutorial.h"

#include "app/application.h"

namespace pq {

void SkipTutorial::CreateTutorial() {
  Application& a = app_;
  // Start: the reduced loop runs until the first day banner ends.
  a.useTileTutorial = false;
  a.endTutorial = false;
  a.attachTempMainLoop();
  a.navigator3->toSiang();
  a.FirstCallNextDay();
  a.tambahEvent();
  // End at once.
  a.sedangGuide = false;
  a.endTutorial = true;
  a.navigator2->openIntroduction_all();
  a.anime_startNewDay();
  a.setNextMissions();
}

}  // namespace pq

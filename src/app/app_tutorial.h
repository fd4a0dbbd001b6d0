// The tutorial guide as the game has it now: there is no guided tour yet,
// so a new game's tutorial ends as soon as it starts, the way skipping it
// does (day 1 begins with its banner, then the clock runs).
#pragma once

#include "app/services.h"

namespace pq {

class Application;

class SkipTutorial : public TutorialGuide {
 public:
  explicit SkipTutorial(Application& app) : app_(app) {}
  void CreateTutorial() override;

 private:
  Application& app_;
};

}  // namespace pq

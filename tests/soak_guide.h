// The first minutes in the soak: once play runs, the opening and the
// tutorial are over and left nothing behind, the one-off guide of the first
// janitor's room holds the pause while it shows, and the render quality is
// one of its three levels.
#pragma once

#include <string>

#include "app/application.h"

namespace pq::soak {

class GuideWatch {
 public:
  // "" while every invariant holds, else what broke.
  std::string check(const Application& app) const {
    if (!app.mainLoopAttached()) return "";
    if (!app.endTutorial || app.GuideD || app.useTileTutorial || app.sedangGuide)
      return "play runs while the tutorial is not over";
    if (app.opening) return "play runs while the opening is still on the game screen";
    if (app.GuideIn && !app.autoPaused) return "the janitor's-room guide shows without the pause";
    if (app.isQuality != "high" && app.isQuality != "medium" && app.isQuality != "low")
      return "the render quality is \"" + app.isQuality + "\"";
    return "";
  }
};

}  // namespace pq::soak

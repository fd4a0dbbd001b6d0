/*
 * Creates the six screens around the game view, stores each in its field of the application and
 * adds it, hidden, on its own layer.
 */
#include "screens/hud/hud_bars.h"

#include "app/application.h"
#include "screens/hud/badges.h"
#include "screens/hud/day_anime.h"
#include "screens/hud/navigator1.h"
#include "screens/hud/navigator3.h"

namespace pq {

void installHudBars(Application& app) {
  // The type of `navigator1` stands for all six: once it holds a `Navigator1`, a further call
  // changes nothing.
  if (dynamic_cast<Navigator1*>(app.navigator1.get())) return;  // once
  auto top = std::make_shared<Navigator1>();
  auto bottom = std::make_shared<Navigator3>();
  auto banner = std::make_shared<DayAnime>();
  auto badge = std::make_shared<AutoPausedClip>();
  auto sign = std::make_shared<PauseScreen>();
  auto toast = std::make_shared<AutoSavedClip>();
  app.navigator1 = top;
  app.navigator3 = bottom;
  app.dayAnime = banner;
  app.autoPausedClip = badge;
  app.pauseD = sign;
  app.autoSavedClip = toast;
  // The bars wait off screen (and hidden) until the game screen sets them up.
  for (const ScreenPtr& s : std::initializer_list<ScreenPtr>{top, bottom, banner, badge, sign, toast}) {
    addScreen(app, s, s->layer);
    s->visible = false;
  }
}

}  // namespace pq

/*
 * Adds the dialogs to the application, each behind a test that keeps a repeated call from making a
 * second one.
 */
#include "screens/hud/hud_dialogs.h"

#include "app/application.h"
#include "screens/hud/acv_dialog.h"
#include "screens/hud/follow_dialog.h"
#include "screens/hud/legend_dialog.h"
#include "screens/hud/navigator_x.h"
#include "screens/hud/tips_dialog.h"

namespace pq {

void installHudDialogs(Application& app, bool developer) {
  addScreenOnce<TipsBook>(app, app.dialog_tips);
  addScreenOnce<FollowDialog>(app, app.followD);
  // Found by name and then cast, so another kind of screen under that name does not count.
  if (!dynamic_cast<LegendDialog*>(screenNamed(app, "legendD")))
    addScreen(app, std::make_shared<LegendDialog>(), layer::DIALOGS);
  if (!dynamic_cast<AcvDialog*>(screenNamed(app, "acvD")))
    addScreen(app, std::make_shared<AcvDialog>(), layer::DIALOGS);
  if (developer) installNavigatorX(app);
}

}  // namespace pq

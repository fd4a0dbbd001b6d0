// Puts the seven detail panels on the game object in place of its stand-ins.
#include "app/application.h"
#include "screens/panels/detail_booth_panels.h"
#include "screens/panels/detail_guest_panel.h"
#include "screens/panels/detail_janitor_panels.h"
#include "screens/panels/detail_scenery_panel.h"

namespace pq {

void installDetailPanels(Application& app) {
  addScreenOnce<UnderConstructionPanel>(app, app.DB_object0);
  addScreenOnce<BoothPanel>(app, app.DB_object1);
  addScreenOnce<SceneryPanel>(app, app.DB_object2);
  addScreenOnce<JanitorPanel>(app, app.DB_object3);
  addScreenOnce<GuestPanel>(app, app.DB_object4);
  addScreenOnce<JanitorRoomPanel>(app, app.DB_object5);
  addScreenOnce<StandPanel>(app, app.DB_object6);
}

}  // namespace pq

/*
 * Creates the management lists, stores each in its slot on the game object and adds it as a
 * screen.
 */
#include "screens/panels/lists.h"

#include <memory>

#include "app/application.h"
#include "screens/panels/list_booths.h"
#include "screens/panels/list_guests.h"
#include "screens/panels/list_plants.h"
#include "screens/panels/list_staff.h"

namespace pq {

namespace {

template <class T, class... Args>
void installList(Application& app, std::shared_ptr<PanelApi>& slot, Args&&... args) {
  // A slot that already holds a list of this type is left alone, so a second call adds nothing.
  // The test is per slot, which lets BoothList fill two of them.
  if (dynamic_cast<T*>(slot.get())) return;
  auto list = std::make_shared<T>(std::forward<Args>(args)...);
  slot = list;
  addScreen(app, list);
}

}  // namespace

void installManagementLists(Application& app) {
  installList<BoothList>(app, app.d_room, "Room");
  installList<BoothList>(app, app.d_facility, "Facility");
  installList<StaffList>(app, app.d_employee);
  installList<PlantList>(app, app.d_scenery);
  installList<GuestList>(app, app.d_visitor);
}

}  // namespace pq

// The five management lists the top bar's tabs open.
#pragma once

namespace pq {

class Application;

// Puts the lists on the game object (once) as its `d_room`, `d_facility`,
// `d_employee`, `d_scenery` and `d_visitor`.
void installManagementLists(Application& app);

}  // namespace pq

/*
 * Makes the game object hold a newly built set of progression rules.
 */
#include "app/progression.h"

#include <memory>

#include "app/application.h"

namespace pq {

void installProgression(Application& app) { app.progression = std::make_shared<Progression>(app); }

}  // namespace pq

#include "app/app_popularity.h"

#include "app/application.h"

namespace pq {

double PopularityRules::popularityVisitor(const Application& app) {
  double v = app.game["popularity"]["Visitor"].num();
  return v > 20 ? 20 : v;
}

}  // namespace pq

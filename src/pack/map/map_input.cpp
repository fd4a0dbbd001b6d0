// The map's side of the pointer input: the cell under a point, the agent on
// top of a cell, and the two selection markers.
#include "app/application.h"
#include "pack/map/map_container.h"
#include "pack/rumus.h"

namespace pq {

Point MapContainer::cellAt(Point local) const { return rumus::findTile(local.y, local.x, SIZE_); }

MapObject* MapContainer::topAgentAt(Point cell) {
  if (!main || !objContainer) return nullptr;
  // The child order is the drawing order once a pending re-sort is done.
  flushDepth();
  MapObject* best = nullptr;
  int bestIndex = 0;
  auto consider = [&](MapObject* o) {
    DisplayObject* d = o->display();
    int index = d ? objContainer->getChildIndex(d) : -1;
    if (!best || index > bestIndex) {
      best = o;
      bestIndex = index;
    }
  };
  const Value& js = main->game["janitors"];
  if (js.isList())
    for (const Value& r : js)
      if (auto* j = r["ob"].as<MapJanitor>(); j && !j->garbage && !j->insideRoom && j->vtile == cell) consider(j);
  const Value& vs = main->game["visitors"];
  if (vs.isList())
    for (const Value& r : vs)
      if (auto* g = r["ob"].as<MapGuest>();
          g && !g->garbage && g->vtile == cell && !g->memasuki && !g->insideBooth && !g->insideRoom)
        consider(g);
  return best;
}

void MapContainer::showingSelectD(Point at, const std::string& label) {
  if (!selectD) return;
  if (selectD->kind().frameOfLabel(label) > 0) selectD->gotoAndStop(label);
  selectD->x = at.x;
  selectD->y = at.y;
  selectD->visible = true;
}

void MapContainer::hidingSelectD() {
  if (selectD) selectD->visible = false;
}

void MapContainer::showingSelectPeople(Point at) {
  if (!selectPeople) return;
  selectPeople->x = at.x;
  selectPeople->y = at.y;
  selectPeople->visible = true;
}

void MapContainer::hidingSelectPeople() {
  if (selectPeople) selectPeople->visible = false;
}

}  // namespace pq

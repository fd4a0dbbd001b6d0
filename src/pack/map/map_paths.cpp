// The path tables of every destination: the search over each owner's own
// grid, the patches of single cells, and the full recompute in its order.
#include "app/application.h"
#include "pack/instance/outer.h"
#include "pack/instance/tile.h"
#include "pack/map/map_container.h"

namespace pq {

// Collects the live buildings from the object records, in the fixed order of the four lists; a
// record whose "ob" holds no booth is passed over. The lobby is not among them, so callers handle
// it apart.
std::vector<MapBooth*> MapContainer::boothOwners() const {
  std::vector<MapBooth*> out;
  if (!main) return out;
  const Value& objs = main->game["objects"];
  for (const char* list : {"Cottage", "Lodge", "Facility", "JanitorRoom"}) {
    const Value& recs = objs[list];
    if (!recs.isList()) continue;
    for (const Value& r : recs)
      if (auto* b = r["ob"].as<MapBooth>()) out.push_back(b);
  }
  return out;
}

void MapContainer::findPath(PathOwner& owner, bool showArrows) {
  (void)showArrows;  // the arrows are a debugging aid nothing asks for
  search.findPath(owner, COLS);
}

void MapContainer::findPath_outers(bool unused, bool showArrows) {
  (void)unused;
  int level = main ? main->game["EXPAND"].i() : 0;
  for (auto& o : outerList) {
    // Every exit is refreshed for the current level, but one with detect off is not searched and
    // keeps the tables it had.
    o->updatePathVars(level);
    if (o->detect) findPath(*o, showArrows);
  }
}

void MapContainer::findPathTile_update() {
  for (Tile* t : tilesPath) findPath(*t);
}

void MapContainer::updateTilesPath_rec() {
  for (Tile* t : tilesPath) {
    t->updateOtherTilePath();
    findPath(*t);
  }
}

// Patches one cell in the grids of the lobby, buildings and path tiles without searching, so their
// step tables stay as they were until findPath runs again. Exits are left out here:
// findPath_outers refreshes them before it searches.
void MapContainer::updateTilesPath_all(Point cell, bool walkable) {
  if (lobby) lobby->updatePathVars(cell, walkable);
  for (MapBooth* b : boothOwners()) b->updatePathVars(cell, walkable);
  for (Tile* t : tilesPath) t->updatePathVars(cell, walkable);
}

void MapContainer::updateFindingPath2(bool afterwards, bool skipTiles) {
  if (lobby) findPath(*lobby);
  for (MapBooth* b : boothOwners()) findPath(*b);
  findPath_outers();
  if (!skipTiles) findPathTile_update();
  // doLemparAfterPath dereferences main unchecked, so the null test has to stay in front of it.
  if (afterwards && main) {
    doLemparAfterPath();
    main->CheckMissions("connect_tiles");
  }
}

void MapContainer::detectPath() {
  updateFindingPath2(false, true);
  if (main) main->isPreEnterGame = true;
}

void MapContainer::doLemparAfterPath() {
  Application& a = *main;
  a.lemparPath = false;
  a.adaPathBaru = false;
  if (a.afterDB2_path) {
    a.afterDB2_path = false;
    if (!a.onMouseDestroy) a.RemoveAutoPaused_in();
  } else if (!a.onMouseDestroy && !(a.tempObject && a.tempObject->sub == "JanitorRoom")) {
    a.RemoveAutoPaused();
  }
  if (a.waitLayar) a.waitLayar->hiding();
}

void MapContainer::lemparPath_DB_TilesSceneries() {
  if (!main) return;
  Application& a = *main;
  // A path change noted in adaPathBaru becomes a pending recompute here. Setting afterDB2_path
  // skips the first RemoveAutoPaused below and makes doLemparAfterPath take its
  // RemoveAutoPaused_in branch once the search is done.
  if (a.adaPathBaru) {
    a.afterDB2_path = true;
    if (a.waitLayar) a.waitLayar->showing2("Updating Path");
    a.lemparPath = true;
  }
  if (a.DB_object2) {
    a.DB_object2->closing();
    a.DB_object2->setVisible(false);
  }
  if (!a.afterDB2_path) a.RemoveAutoPaused();
  // During the tutorial the request is served on the spot.
  if (a.lemparPath && !a.endTutorial) {
    if (!(a.DB_object2 && a.DB_object2->isVisible())) updateFindingPath2();
    a.RemoveAutoPaused();
  }
}

}  // namespace pq

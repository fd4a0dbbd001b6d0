// The detail panels in the soak: the random player clicks an object of the
// map with the arrow tool and works its panel through the panel's own
// buttons (upgrade, demolish, rotate, hire, promote, fire, fold the list,
// destroy a plant or a tile, close). Its invariants: the click opens the one
// panel of the object's kind on that object, an open panel always shows a
// live object, and an open panel holds the auto-pause.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "app/application.h"
#include "pack/instance/booths/booth_kinds.h"
#include "pack/instance/janitor.h"
#include "pack/instance/plant.h"
#include "pack/instance/tile.h"
#include "pack/instance/visitor.h"
#include "pack/map/map_container.h"
#include "screens/panels/detail_janitor_panels.h"

namespace pq::soak {

class SoakPanels {
 public:
  // Puts the panels on a (new or reloaded) game object and sets them up.
  void entered(Application& app) {
    installDetailPanels(app);
    for (DetailPanel* p : panels(app)) p->init(app);
  }

  // One click on a map object and one press in its panel; the action's
  // name, or "" when there was nothing to click. A broken invariant goes to
  // `failed`.
  std::string act(Application& app, MapContainer& map, std::mt19937_64& rng, std::string& failed) {
    // A kind of object first, then one of that kind.
    std::vector<std::vector<MapObject*>> kinds;
    for (auto& group : candidates(app, map))
      if (!group.empty()) kinds.push_back(std::move(group));
    if (kinds.empty()) return "";
    const std::vector<MapObject*>& obs = kinds[rng() % kinds.size()];
    MapObject* ob = obs[rng() % obs.size()];
    app.lemparPath = app.adaPathBaru = false;
    app.focusing = ob;
    app.clickDB_object();
    DetailPanel* open = nullptr;
    for (DetailPanel* p : panels(app))
      if (p->select()) {
        if (open && !(p->name == "DB_object4" && open->name == "DB_object1")) {
          failed = open->name + " and " + p->name + " are open together";
          return "panel";
        }
        if (!open || open->name != "DB_object1") open = p;
      }
    if (!open) {
      failed = "a click on " + ob->objectName() + " opened no panel";
      return "panel";
    }
    if (open->selectedObject() != ob) {
      failed = open->name + " opened on another object than " + ob->objectName();
      return "panel";
    }
    const std::vector<std::string> buttons = pressable(*open);
    const std::string press = buttons[rng() % buttons.size()];
    if (press == "row") {
      auto& room = dynamic_cast<JanitorRoomPanel&>(*open);
      room.callShowList();
      std::vector<RoomJanitorRow*> rows;
      for (int i = 0; i < 3; ++i)
        if (room.jan(i).visible) rows.push_back(&room.jan(i));
      if (rows.empty()) {
        room.addJanitor();
        return "panel hire";
      }
      RoomJanitorRow& row = *rows[rng() % rows.size()];
      if (rng() % 2) {
        room.acceptPromote(row);
        return "panel promote";
      }
      room.acceptFire(row);
      return "panel fire from the room";
    }
    if (getenv("PQ_SOAK_TRACE")) std::printf("panel %s %s on %s\n", open->name.c_str(), press.c_str(), ob->objectName().c_str());
    open->clickChild(press);
    return "panel " + open->name + " " + press;
  }

  // An open panel shows a live object and holds the auto-pause.
  std::string check(Application& app) {
    for (DetailPanel* p : panels(app)) {
      if (!p->select()) continue;
      if (!p->selectedObject()) return p->name + " is open on an object that is gone";
      if (!app.autoPaused) return p->name + " is open while the game runs";
    }
    return "";
  }

 private:
  static std::vector<DetailPanel*> panels(Application& app) {
    std::vector<DetailPanel*> out;
    for (auto* slot : {&app.DB_object0, &app.DB_object1, &app.DB_object2, &app.DB_object3, &app.DB_object4,
                       &app.DB_object5, &app.DB_object6})
      if (auto* p = dynamic_cast<DetailPanel*>(slot->get())) out.push_back(p);
    return out;
  }

  // What the pointer may click: buildings, janitors and guests on the map,
  // plants and player tiles.
  // By kind: buildings, janitors, guests, plants, tiles.
  static std::vector<std::vector<MapObject*>> candidates(Application& app, MapContainer& map) {
    std::vector<std::vector<MapObject*>> out(5);
    for (MapBooth* b : map.boothOwners()) out[0].push_back(b);
    for (const Value& r : std::as_const(app.game)["janitors"])
      if (auto* j = r["ob"].as<Janitor>(); j && !j->garbage && !j->insideRoom) out[1].push_back(j);
    for (const Value& r : std::as_const(app.game)["visitors"])
      if (auto* v = r["ob"].as<Visitor>();
          v && !v->garbage && v->insideResort && !v->memasuki && !v->insideBooth && !v->insideRoom)
        out[2].push_back(v);
    for (auto& [key, plant] : map.plants)
      if (plant && !plant->idefault) out[3].push_back(plant.get());
    for (const Value& r : std::as_const(app.game)["tiles"])
      if (auto* t = r["ob"].as<Tile>()) out[4].push_back(t);
    return out;
  }

  static std::vector<std::string> pressable(DetailPanel& p) {
    std::vector<std::string> out = {"btn_close"};
    for (const char* n : {"btn_upgrade", "btn_destroy", "btn_rotate", "btn_promote", "btn_fire", "btn_show", "btn_hide"})
      if (Button* b = p.buttonNamed(n); b && b->visible && b->enabled()) out.push_back(n);
    if (p.name == "DB_object5") out.push_back("row");
    return out;
  }
};

}  // namespace pq::soak

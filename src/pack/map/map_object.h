// What the map asks of the objects on it.
//
// MapObject: a depth-sorted object of the map's object layers and a
// selectable object of the hover, selection and panel code. Plants, tiles,
// buildings, janitors and guests implement it (tiles take no depth entry).
//
// MapBooth, MapGuest, MapCar and MapTrash: the two-step creation the map's
// factory drives for the kinds of other subsystems; they register a
// constructor under their kind name (see map_factory.h).
#pragma once

#include <memory>
#include <string>

#include "pack/map/path_owner.h"
#include "platform/display.h"
#include "platform/value.h"

namespace pq {

class MapContainer;

class MapObject {
 public:
  virtual ~MapObject() = default;

  // Its name: the key of the depth lists and registries.
  virtual const std::string& objectName() const = 0;
  // The display object the depth lists restack (null for a tile).
  virtual DisplayObject* display() { return nullptr; }

  // Depth keys: absolute screen y of its reference cell, its column, and a
  // second screen y used as the last key.
  double bound1 = 0, bound2 = 0, ydepth = 0;

  // Selection state and what panels and markers read. (A display object
  // that is a MapObject names `using MapObject::onOver;` to pick the flag
  // over DisplayObject's mouse shorthand of that name.)
  bool onSelected = false, onOver = false;
  Point centered;        // where money texts rise from
  bool idefault = false; // a default object, not the player's
  bool canDestroy = true;
  Value REF;             // its catalogue record (last: a step seldom reads it)

  // Leaves its container and registries (called by the map's destroyITabs).
  virtual void removingData() {}

  virtual void settingFocus() { onOver = true; }
  virtual void hidingFocus() { onOver = false; }
  virtual void changeColor(bool selected, bool over) { (void)selected, (void)over; }
  virtual void removeColorSelected() { changeColor(onSelected, false); }
  virtual void selecting(bool on) { onSelected = on; }
  // Removes the object from the map and the game, refunding nothing. The two
  // flags mean, by kind: a plant (no re-sort, from the panel); a tile
  // (expansion, from the panel); a building (from the panel, from the
  // confirmation); janitors and guests take none.
  virtual void destroy(bool flag1 = false, bool flag2 = false) { (void)flag1, (void)flag2; }
  // All but tiles: the first jump of the camera to an object of its sort.
  virtual bool offersGoToTarget() const { return true; }
  virtual void acceptGoToTarget() {}
  // Plants and buildings: whether it is drawn while buildings are hidden.
  virtual void alphaObject(bool hide) { (void)hide; }
};

// A building as the map's factory and path code see it.
class MapBooth : public MapObject, public PathOwner {
 public:
  // Sets the building up at its anchor cell (Booth's own creation).
  virtual void creating(MapContainer& map, bool fromRecord, const Value& record, Point cell) = 0;
  virtual void asDefault() { idefault = true; }

  // What the selection and the panel dispatch read.
  bool builded = true;              // construction finished
  // What the top bar's upgrade badges read: the building can be upgraded
  // now, and it is one of the four one-tile stands.
  bool canUpgrade = false;
  bool minibooth = false;
  MapObject* customer = nullptr;    // the guest being served or staying
};

// A guest (or passer-by) as the factory creates it.
class MapGuest : public MapObject {
 public:
  virtual void creating(MapContainer& map, int kind, bool fromRecord, bool passerBy, bool byCar,
                        const Value& record) = 0;
  Point vtile;  // the cell it stands on
  // Never focused by the pointer while finished, entering a building or
  // inside a building or room.
  bool garbage = false, memasuki = false, insideBooth = false, insideRoom = false;

  // What a building reads and writes of its customer: cash and the cash
  // shown, the stay's bill taken at its first room entry, the raw mood, its
  // percentage and face, the special flag, the ticks of the current service
  // and its room.
  int32_t money = 0, visual_money = 0, spending_temp = 0;
  double mood = 0, persenMood = 0;
  std::string smiley = "neutral";
  bool special = false;
  uint32_t boothUsed_counter = 0;
  MapBooth* bookedRoom = nullptr;
  Value collects = Value::list();  // the services it had, one entry each
  // Cash changes by the amount; the shown cash then copies it (setShown) or
  // moves by the amount too (addShown).
  virtual void updateMoney(double amount, bool setShown = false, bool addShown = false) {
    money = toInt32(money + amount);
    if (setShown) visual_money = money;
    if (addShown) visual_money = toInt32(visual_money + amount);
  }
  // A mood event of a building (the guest's own rule applies it).
  virtual void boostMood(const std::string& kind, double value = 0) { (void)kind, (void)value; }
};

// A janitor as the pointer and the panel dispatch see it.
class MapJanitor : public MapObject {
 public:
  Point vtile;  // the cell it stands on
  bool garbage = false, insideRoom = false;
};

// A car or bus.
class MapCar : public MapObject {
 public:
  virtual void creating(MapContainer& map, const std::string& kind, bool fromRecord, bool passing,
                        const Value& record, int specialKind) = 0;
  int io = 0;  // its lane; 4: the far road
  // Takes the car off the map at once (its record too).
  virtual void paksaDestroy() {}
};

// A trash pile, created through the tile of its cell.
class MapTrash {
 public:
  virtual ~MapTrash() = default;
  virtual void creating(MapContainer& map, Point cell, int kind, bool fromRecord, const Value& record) = 0;
};

}  // namespace pq

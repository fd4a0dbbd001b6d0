// A car or bus `Mobil` on the roads at the edge of the map. A passing one
// only crosses the map on its lane; a bringing one drives in on lane 0,
// stops at (5, 19), lets its passengers out one a tick (they become guests)
// and drives off. It keeps its record in `Mobil` of `objects`, counts itself
// in the game object's `bus_dummy` or `bus_bonus`, and is taken off the far
// road when the land grows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "pack/map/map_container.h"
#include "pack/map/map_object.h"
#include "platform/clip.h"
#include "platform/value.h"

namespace pq {

class Application;
class MapContainer;
class Tile;

class Mobil : public Clip, public MapCar {
 public:
  Mobil();
  ~Mobil() override;

  const std::string& objectName() const override { return name; }
  DisplayObject* display() override { return this; }
  using MapObject::onOver;

  // The cap of passengers for a kind at a popularity (0..100).
  static uint32_t passengerCap(const std::string& kind, double popularity);
  // The frame label of a kind, direction and (bus) colour.
  static std::string frameLabel(const std::string& kind, int direction, int colour);
  // The label of the vehicle's look: a special guest's is its own.
  static std::string labelOf(const std::string& kind, int direction, int colour, bool special);
  static constexpr double ACCELERATION = 0.5;
  static constexpr Point STOP{5, 19};

  Application* main = nullptr;
  MapContainer* parent_ = nullptr;
  Value REC;
  bool rec = false;

  // Identity and role (`io` is MapCar's).
  uint32_t id = 0;
  std::string jenis = "Box";
  int32_t colorb = 0;
  bool dummy = false;
  int32_t arah = 1;
  bool specialVisitor = false;
  int32_t jenis_spcVisitor = 0;
  // Passengers.
  uint32_t maxVisitor = 1, jumlahV = 0, jumlah_turun = 0;
  bool penumpang = false, udahStop = false;
  // Route.
  Point ptile, outer_point, stop_point, vtile, gtpoint, gopoint, posisi;
  std::string nama;
  // Motion.
  double speed = 2, speedMax = 7;
  double angle = 0, angleX = 0, angleY = 0, speedX = 0, speedY = 0;
  int32_t dirx = 0, diry = 0;
  bool moving = false, truePos = false, movingOut = false;
  // Not saved.
  bool readyAction = false, soundPlayed = false;
  uint32_t stopCountdown = 1;  // ticks to wait at the stop once all are out
  DepthEntryPtr Tab;

  void creating(MapContainer& map, const std::string& kind, bool fromRecord, bool passing, const Value& record,
                int specialKind) override;
  void activitiesOnTick();
  void advanceFrame() override;
  void movingStep();
  void paksaDestroy() override;
  void destroy(bool = false, bool = false) override;
  void removingData() override;
  void removingAll(bool listeners = true);
  void autoSaved();
  void endSaved();

 private:
  // The keys a save refreshes (and a new record starts with).
  void writeMotion();
  void routeCells();
  // Heads for a screen point: `gopoint`, the angle and the speed vector.
  void aimAt(Point goal);
  void find_vtile();
  void updateDepth();
  void letOneOut();
  void show();
  bool listening_ = false;
  bool inserted_ = false;
  int cellX_ = -1, cellY_ = -1;
};

}  // namespace pq

// A trash pile `Sampah` on one walkable cell: three kinds (small, middle,
// large) with their cleaning work and the mood a guest loses stepping on
// it, its record in `sampah` of `game`, the flags janitors share it by, and
// its removal once collected.
#pragma once

#include <cstdint>
#include <string>

#include "app/live_objects.h"
#include "pack/map/map_object.h"
#include "platform/clip.h"
#include "platform/value.h"

namespace pq {

class MapContainer;
class Tile;

class Sampah : public Clip, public MapTrash, public LiveTrash {
 public:
  Sampah();
  ~Sampah() override;

  uint32_t id = 0;
  uint32_t jenis = 1;   // 1..3
  double timing = 0;    // cleaning work still to do
  double minMood = 0;   // the mood change of a guest stepping on it
  Point ptile;
  std::string tag;      // row + "_" + column
  Point posisi;         // the cell's centre
  bool onTarget = false, onCleaning = false, garbage = false;
  int32_t janitor = -1;
  MapContainer* parent_ = nullptr;
  // The game object whose events the pile listens to, while it lives (the
  // pile may outlast its map when the display tree is torn down).
  std::weak_ptr<DisplayObject> appLife_;
  Value REC;
  Tile* REF_TILE = nullptr;
  bool rec = false;

  // Cleaning work and mood effect of a kind.
  static double timingOf(uint32_t kind);
  static double minMoodOf(uint32_t kind);

  void creating(MapContainer& map, Point cell, int kind, bool fromRecord, const Value& record) override;
  // The janitor that finished it takes it off the map (it stays listed).
  void isRemoved();
  // The game object's clean-up: off the map, the cell clean, the record gone.
  void isRemovedAndCleaned() override;
  // Teardown on leaving the game screen: the record stays.
  void isRemovedWithListeners() override;
  bool trashGarbage() const override { return garbage; }
  void autoSaved();
  void endSaved();

 private:
  void release();
  bool listening_ = false;
};

}  // namespace pq

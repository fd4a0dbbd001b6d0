// One cell of the map grid: its terrain kind, drawn into the map's shared
// tile bitmap, whether it can be walked on or planted, a player-built tile
// with its saved record, its own path table when it is a walkable path
// tile, and the trash lying on it. Never a display object of its own.
#pragma once

#include <cstdint>
#include <string>

#include "pack/map/map_object.h"
#include "pack/map/path_owner.h"
#include "platform/value.h"

namespace pq {

class Application;
class MapContainer;
struct AreaCell;
class WalkGrid;

class Tile : public Linkable, public MapObject, public PathOwner {
 public:
  Tile() = default;
  ~Tile() override;

  std::string name;  // "tile_" + x + "_" + y
  const std::string& objectName() const override { return name; }

  Point posisi;       // the cell's screen point; also the tile's x and y
  Point centerPoint;  // the cell's centre (the same as `centered`)
  Point dp;           // where its frame is stamped in the full-map bitmaps
  double x = 0, y = 0;
  uint32_t jenis = 0;     // current kind
  uint32_t jdefault = 0;  // the kind it returns to
  bool walkable = false;
  bool plenty = false;
  bool planted = false;
  bool tile_tutorial = false;
  bool ipath = false;
  bool adaSampah = false;
  MapTrash* sampah = nullptr;
  Value REC;  // its record in `tiles` (player tiles only)
  AreaCell* mapAreaREF = nullptr;
  WalkGrid* parentMapWalkable = nullptr;
  bool mapWalkableREF = false;
  MapContainer* parent_ = nullptr;
  Application* main = nullptr;

  void creating(MapContainer& map, Point cell, uint32_t kind);
  void fjenis(uint32_t kind, bool draw = true);
  void fjenis2(uint32_t kind, bool draw = true);
  void drawOnCanvas();
  void clearBitmap();
  void changeToDefault(uint32_t kind, bool path = false, bool reg = false, bool expansion = false);
  void changeToBuild(uint32_t kind, bool fromRecord = false, const Value& record = Value());
  void reInit();
  void reklamation();
  void kosongkanTile();
  void insertToTilesPath(bool copyGrid = true);
  void updateOtherTilePath();
  void updatePathVars(Point cell, bool walkable) override;
  void accept_WalkableREF();
  // flag1: from the expansion; flag2: from the tile panel.
  void destroy(bool expansion = false, bool fromPanel = false) override;
  void destroy_onExpand();
  void tileJikaLahan();
  void checkIfCanDestroy();
  void createSampah(int kind = 1, bool fromRecord = false, const Value& record = Value());
  void tileKotor(MapTrash* trash);
  void sampahBersih();
  void updateMoney(double amount);
  void removingAll();

  // Selectable object: the hover only sets the flag; the map's marker shows
  // the selection.
  void selecting(bool on) override;
  void changeColor(bool, bool) override {}
  void removeColorSelected() override {}
  bool offersGoToTarget() const override { return false; }

  // The catalogue row's frame and flags of the current kind.
  int frame() const { return fr_; }

 private:
  void autoSaved();
  void endSaved();
  bool inTilesPath() const;
  void leaveTilesPath();
  int fr_ = 0;
  bool listening_ = false;
};

}  // namespace pq

// A piece of scenery on one cell: a plant the player bought (kinds 1 to 8),
// default scenery laid by the map (palms 7 and decorations 10 to 17), or a
// fence post (99). It occupies its cell, makes it unwalkable, shows its
// picture from the plant frames and marks bare ground with a decal.
#pragma once

#include <cstdint>
#include <string>

#include "pack/map/map_object.h"
#include "platform/bitmap.h"
#include "platform/clip.h"
#include "platform/display.h"

namespace pq {

class Application;
class MapContainer;
class Tile;
struct AreaCell;

class Plant : public Sprite, public MapObject {
 public:
  Plant();
  ~Plant() override;

  const std::string& objectName() const override { return name; }
  DisplayObject* display() override { return this; }
  // The hover flag, not the display object's mouse shorthand.
  using MapObject::onOver;

  uint32_t jenis = 0;
  Point ptile;
  bool pagar = false;    // a fence post
  bool onGrass = false;  // bought plants: stands on a grass tile
  Tile* mapTileREF = nullptr;
  AreaCell* mapAreaREF = nullptr;
  Value REC;  // bought plants: its record in `Scenery` of `objects`
  MapContainer* parent_ = nullptr;
  Application* main = nullptr;

  // Children: the two highlight clips and the holder of the own picture.
  ClipPtr ground, onfocus;
  std::shared_ptr<Sprite> mclip;
  std::shared_ptr<Bitmap> canvasI;  // 70 by 50, bottom edge on the origin

  void creating(MapContainer& map, const Value& record, uint32_t kind, Point cell, bool front);
  void drawOnCanvas();
  void drawGroundOnCanvas();
  void clearGroundBitmap();
  void alphaObject2(bool hide = true);
  void updateMoney(double amount);
  void removingData() override;
  void removingAll();

  void settingFocus() override;
  void hidingFocus() override;
  void changeColor(bool selected, bool over) override;
  void selecting(bool on) override;
  // flag1: no re-sort (the expansion); flag2: from the tile and plant panel.
  void destroy(bool noResort = false, bool fromPanel = false) override;
  void acceptGoToTarget() override;
  void alphaObject(bool hide = true) override;

 private:
  void purchase();
  bool listening_ = false;
};

}  // namespace pq

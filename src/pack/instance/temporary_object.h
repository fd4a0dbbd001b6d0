// The object being placed (the game object's `tempObject`): a ghost of the
// chosen tile, plant or building that snaps to the cell under the pointer
// and shows its footprint in a valid or an invalid look. It never takes
// mouse events.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "app/application.h"
#include "platform/clip.h"
#include "platform/display.h"
#include "platform/geom.h"
#include "platform/value.h"

namespace pq {

class TemporaryObject : public TempObjectBase {
 public:
  TemporaryObject();

  Application* main = nullptr;
  double SIZE_ = 24;
  bool single = true;  // tiles and plants: one cell, no footprint test
  Point CPOINT;        // anchor offset from the pointer's cell: always (0, 0)
  Point mtile;         // anchor cell of the last validity test
  bool truePos = false;
  // The last validity test found the pointer over the map (the test after
  // a build looks at the same pointer again).
  bool overMap = false;

  // Footprint clips in this order; `ground` is the one in use.
  static const std::array<std::string, 6> groundR;
  ClipPtr ground;
  ClipPtr area_janitor;
  std::shared_ptr<Bitmap> clipBitmap;

  // The footprint clip of a kind: "ground1x1" for tiles, plants and stands.
  static std::string footprintOf(const std::string& jenis, const std::string& sub, const Value& REF);
  Clip* groundClip(const std::string& name) const;

  void init(Application& game);
  // Loads a kind; false (and nothing loaded) when it cannot be placed.
  bool CathTemp(const Value& REF, const std::string& jenis, const std::string& sub);
  void drawOnCanvas();
  void SetGround();
  void groundAnim(bool valid = true);
  void ontileDefault();
  void clearBitmap();
  void empty();
  void removingAll() override;

  // The ghost of the game object, made and initialised on first use.
  static TemporaryObject& of(Application& app);

 private:
  std::array<ClipPtr, 6> grounds_;
};

}  // namespace pq

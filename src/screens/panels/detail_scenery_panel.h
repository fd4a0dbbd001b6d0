// The tile and plant panel `DB_object2`: the object's name and picture,
// whether a tile can be destroyed now and whether it can be walked on or
// planted, and its destruction. A destroyed plant or tile closes the panel
// itself (a tile through the path recompute it may start).
#pragma once

#include <string>

#include "screens/panels/detail_frame.h"

namespace pq {

class Tile;

// The tile's description `desc_t` while the tutorial has ended or not.
std::string tileDescription(const Tile& t, bool endTutorial);

class SceneryPanel : public DetailPanel {
 public:
  SceneryPanel();
  void acceptDestroy();

 protected:
  void setup() override;
  bool shows(MapObject& ob) const override;
  void fillPanel(MapObject& ob) override;
  void closeByGame() override;
  void clicked(const std::string& n, DisplayObject& target) override;
};

}  // namespace pq

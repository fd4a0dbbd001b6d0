// The rows of a janitor's room's janitor list: a janitor row (`jan1` ..
// `jan3`: the janitor's head, name, stars, stamina bar, promote and fire)
// and a hiring row (`addJan1` .. `addJan3`: the price of the next janitor
// and its hire button). The room panel `DB_object5` lays them out; any list
// of janitors may use them the same way.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "screens/hud/ui_kit.h"
#include "screens/panels/detail_frame.h"

namespace pq {

class Janitor;
class JanitorRoom;

// The stamina text of a janitor row's tooltip.
std::string janitorStaminaText(const Janitor& j);

class RoomJanitorRow : public Sprite {
 public:
  explicit RoomJanitorRow(const std::string& instanceName);
  void init();
  // Fills the row with the janitor of a slot and shows it.
  void isi(Janitor* janitor, uint32_t slot);
  void updateData();
  void hiding();
  void removingAll();
  Janitor* janitor() const;

  uint32_t nom = 0;
  ObjectLink objek;
  std::string descOn;

 private:
  double barW_ = 0;
};

class RoomHireRow : public Sprite {
 public:
  explicit RoomHireRow(const std::string& instanceName);
  void init();
  // Fills the row for a slot of a room holding `count` janitors: only the
  // next free slot can be hired; later ones are dimmed.
  void isi(const JanitorRoom& room, uint32_t slot, uint32_t count);
  void updateData(const JanitorRoom& room);
  void setAutoEnabled(bool on = true);
  void hiding();

  uint32_t _data = 0;
};

// The row a child of a list belongs to (null for none).
RoomJanitorRow* roomJanitorRowOf(DisplayObject* child);
RoomHireRow* roomHireRowOf(DisplayObject* child);

}  // namespace pq

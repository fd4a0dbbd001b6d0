// The guest panel `DB_object4`: a guest's name, figure, mood, money, booked
// room and check-in day, the facility it uses now, the kinds it likes and
// its thought bubble. Opened alone for a clicked guest, or docked beside the
// building panel for the building's guest.
#pragma once

#include <string>

#include "screens/panels/detail_frame.h"

namespace pq {

class Visitor;

// The guest kind's liked room and facilities, one "- NAME" a line.
std::string guestLikesText(const Visitor& v);

class GuestPanel : public DetailPanel {
 public:
  GuestPanel();
  void positioning(bool docked);
  void positioning() override { positioning(false); }

 protected:
  void setup() override;
  bool shows(MapObject& ob) const override;
  void fillPanel(MapObject& ob) override;
  void closeByGame() override;
  void place(bool docked) override { positioning(docked); }
  void clicked(const std::string& n, DisplayObject& target) override;
};

}  // namespace pq

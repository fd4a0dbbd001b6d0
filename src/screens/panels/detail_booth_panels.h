// The building panels: `DB_object0` (a building still under construction),
// `DB_object1` (a built room, walk-in facility or the lobby: its level,
// hours, use, experience, prices, upgrade and demolition) and `DB_object6`
// (a built stand: its hours, use and goods, rotation and demolition).
#pragma once

#include <cstdint>
#include <string>

#include "screens/panels/detail_frame.h"

namespace pq {

class Booth;

// The description of `DB_object1` for a building and the player's money.
std::string boothDescription(const Booth& b, int32_t money);
// Its price line `price_t`: "-" for the lobby, a range for the minimarket.
std::string boothPriceText(const Booth& b);
// What a stand sells, as `DB_object6` says it.
std::string standDescription(const Booth& b);

class UnderConstructionPanel : public DetailPanel {
 public:
  UnderConstructionPanel();

 protected:
  void setup() override;
  bool shows(MapObject& ob) const override;
  void fillPanel(MapObject& ob) override;
  void closeByGame() override;
  void clicked(const std::string& n, DisplayObject& target) override;
};

class BoothPanel : public DetailPanel {
 public:
  BoothPanel();
  void updateData() override;
  void acceptUpgrade();
  void acceptDestroy();
  // The category of the building shown ("Lobby", "Room", "Facility").
  std::string mainJenis;

 protected:
  void setup() override;
  bool shows(MapObject& ob) const override;
  void fillPanel(MapObject& ob) override;
  void closeByGame() override;
  void clicked(const std::string& n, DisplayObject& target) override;
};

class StandPanel : public DetailPanel {
 public:
  StandPanel();
  void updateData() override;
  void acceptDestroy();
  void acceptRotate();

 protected:
  void setup() override;
  bool shows(MapObject& ob) const override;
  void fillPanel(MapObject& ob) override;
  void closeByGame() override;
  void clicked(const std::string& n, DisplayObject& target) override;
};

}  // namespace pq

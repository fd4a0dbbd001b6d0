// The janitor panel `DB_object3` (one janitor: stamina, mood, level,
// promotion and firing) and the janitor's room panel `DB_object5` (its
// level and work area, its janitors as rows, the hiring rows up to its
// level, upgrade, rotation, demolition and the folding list).
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "screens/panels/detail_frame.h"
#include "screens/panels/detail_janitor_rows.h"

namespace pq {

class Janitor;
class JanitorRoom;

// The janitors of a room in hiring order, without the places still kept for
// janitors being restored.
std::vector<Janitor*> roomJanitors(const JanitorRoom& room);

class JanitorPanel : public DetailPanel {
 public:
  JanitorPanel();
  void updateData() override;
  void acceptPromote();
  void acceptDestroy();

 protected:
  void setup() override;
  bool shows(MapObject& ob) const override;
  void fillPanel(MapObject& ob) override;
  void closeByGame() override;
  void clicked(const std::string& n, DisplayObject& target) override;
};

class JanitorRoomPanel : public DetailPanel {
 public:
  JanitorRoomPanel();
  void init(Application& m, bool flag = false) override;
  void removingAll() override;
  void updateData() override;
  void showData();
  void callShowList();
  void callHideList();
  void isi(bool show);
  void addJanitor();
  void acceptFire(RoomJanitorRow& row);
  void acceptPromote(RoomJanitorRow& row);
  void acceptUpgrade();
  void acceptDestroy();
  void acceptRotate();

  // The janitor list is folded; kept from one opening to the next.
  bool hideList = true;
  RoomJanitorRow& jan(int i) { return *jan_[static_cast<size_t>(i)]; }
  RoomHireRow& addJan(int i) { return *addJan_[static_cast<size_t>(i)]; }

  static constexpr double LIST_Y = 205;

 protected:
  void setup() override;
  bool shows(MapObject& ob) const override;
  void fillPanel(MapObject& ob) override;
  void closeByGame() override;
  void clicked(const std::string& n, DisplayObject& target) override;
  void hovered(const std::string& n, DisplayObject* target) override;

 private:
  void layList(double height);
  std::array<std::shared_ptr<RoomJanitorRow>, 3> jan_;
  std::array<std::shared_ptr<RoomHireRow>, 3> addJan_;
};

}  // namespace pq

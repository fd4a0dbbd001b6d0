// The 21 building kinds, each a class named like its kind. The service every
// kind gives is the building base's (booth_service.cpp), the lobby's desk
// its own (booth_lobby_desk.cpp); here each kind binds its catalogue entry
// and sets its targets, service spot and queue limit, and the lobby, the
// rooms and the janitor's room keep records of their own.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "pack/instance/booths/booth.h"

namespace pq {

// ---- The lobby (booth_lobby.cpp) ---------------------------------------------------

class Lobby : public Booth {
 public:
  uint32_t maxQueue_in = 8, maxIn = 4, maxQueue_out = 5;
  uint32_t Mwork_in = 125, Mwork_out = 15;
  int32_t counter1 = 0;
  uint32_t counter2 = 0;
  int32_t queue_in = 0, queue_out = 0;
  bool full_queue_in = false, full_queue_out = false;
  // The two check-in lines and the check-out line, head first, each with
  // its joining order `urut`; null: a place kept for a guest still to be
  // restored.
  struct Lines {
    std::array<std::vector<MapGuest*>, 2> in;
    std::vector<MapGuest*> in_urut;
    std::vector<MapGuest*> out;
    std::vector<MapGuest*> out_urut;
  } queue;
  // Spot positions of the lines (screen points) and their taken flags.
  struct Spots {
    std::array<std::vector<Point>, 2> in;
    std::vector<Point> out;
    Value in_isi = Value::list();
    Value out_isi = Value::list();
  } posisiAntrian;
  Point door_in, door_out;

  void initial() override;
  void overrideVars() override;
  void acceptTileKhusus() override;
  void khususLobby() override;
  void hitungPosisiAntrian() override;
  void temp_record() override;
  void overrideRecord() override;
  void initRecVarsCreated() override;
  void cekBridgeVisitorRecord(MapGuest* guest, int32_t guestId) override;
  void acceptPurchaseUniform() override;
  void acceptPurchaseTreadmill() override;
  void out(MapGuest* guest) override;
  void dropUnclaimedQueue() override;

  // ---- The desk (booth_lobby_desk.cpp) ----------------------------------------
  // "in" for the check-in side, anything else for the check-out side.
  bool checkFull(const std::string& side) const;
  void checkDataQueue(const std::string& side, MapGuest* guest);
  bool checkQueue_in(MapGuest* guest) const;
  bool checkQueue_out(MapGuest* guest) const;
  void addQueue(const std::string& side, MapGuest* guest);
  void acceptPositionAntri_In(MapGuest* guest);
  void acceptPositionAntri_Out(MapGuest* guest);
  bool checkDilayani(MapGuest* guest) const;
  void queueProccessIn(MapGuest* guest);
  void queueProccessOut(MapGuest* guest);
  void popMyAntrianAtLobby_in(int line);
  void popMyAntrianAtLobby_out();
  // A guest that leaves the map leaves its line and its bound count.
  void forgetGuest(MapGuest* guest);
  // The guests on the map bound for each side, and whether one is being
  // served at its desk.
  struct Bound {
    int32_t in = 0, out = 0;
    bool servingIn = false, servingOut = false;
  };
  Bound boundGuests() const;
  // The bound counts, their full flags and the desk's step counters taken
  // again from the guests on the map (after a restore, whose save may lack
  // some of them).
  void recountBoundGuests();

 private:
  // The lobby's own keys of its record.
  void writeOwnKeys(Value& rec) const;
  // Every guest of a line takes the spot of its index, its flags follow.
  void seatLine(std::vector<MapGuest*>& line, const std::vector<Point>& spots, Value& flags, bool moveUp);
};

// ---- Guest rooms (booth_rooms.cpp) --------------------------------------------------

// A room: free, held for a checked-in guest on its way (`temp_booked`),
// booked for that guest's stay, free again after its check-out. While the
// guest is inside, its figure clips `visitor1` (and a couple's partner
// `visitor2`) in the art stand in for it: sit, lie down, sleep under the
// blanket `selimut`, wake and walk out; the guest calls in once per tick or
// step and the room acts on figure 1's current label.
class GuestRoom : public Booth {
 public:
  bool sleeping = false;
  bool temp_booked = false;
  bool matikanLampu = false;
  bool anime_bubu = false;
  bool wake = false;
  int32_t startBubu = -1;
  // The customer's guest kind (the reserved sign's frame) and the looks of
  // the two figures.
  uint32_t guestKind = 0, look1 = 0, look2 = 0;
  std::string label1;  // the last label read from figure 1

  // The reserved sign, shown while the guest is out; its picture `pic`
  // shows frame n for guest kind n. (The blanket and the figures are the
  // art's inside clips.)
  ClipPtr reserved;
  ClipPtr pic;

  void initClip() override;
  void overrideVars() override;
  void temp_record() override;
  void overrideRecord() override;
  void initRecVarsCreated() override;
  void removeTempBooked() override;
  void reservedCheck(bool show = true) override;
  void enteringAnim() override;
  // The guest's calls while it rests or sleeps inside, and when it wakes.
  void checkDuduk();
  void ditidurkan();
  // Figure 1's frame scripts: the end of a lie-down, the start of waking.
  void pakaiSelimut() override;
  void bukaSelimut() override;
  void goActivity() override;
  void cekGoOutside() override;
  void boothStandby() override;
  bool roomSleeping() override;
  void roomSelimut() override;
  void bridgeContinue() override;
  void acceptGoToTarget() override;
  // After the guests are restored: the sign of a guest out in the resort,
  // and a stay or hold whose guest did not come back is let go.
  void dropUnclaimedQueue() override;

 protected:
  void initRoom(const std::string& kind, std::vector<Point> targets, uint32_t centre);

 private:
  // Takes the customer: its single flag, kind and the figures' looks.
  void takeGuest();
  // The reserved sign, made on first use.
  void ensureSign();
  // Plays a segment on figure 1, and on figure 2 for a couple.
  void playFigures(const std::string& segment);
  // Figure 1's current label is "v" + its look + the suffix.
  bool figureAt(const char* suffix);
  bool figureAtCenter() { return figureAt("_center1") || figureAt("_center2"); }
  void refreshTint() { changeColor(onSelected, onOver); }
};

class Cottage : public GuestRoom {
 public:
  void initial() override;
};

class Lodge : public GuestRoom {
 public:
  void initial() override;
};

// ---- The janitor's room (booth_janitor_room.cpp) -----------------------------------

class JanitorRoom : public Booth {
 public:
  std::vector<MapJanitor*> myJanitor;  // null: a janitor still to be restored
  std::vector<Point> tileArea;
  uint32_t tr_center = 0;
  Value myArea = Value::list();
  uint32_t areaRangeX = 0, areaRangeY = 0;
  uint32_t gajiPokok_janitor = 15;
  bool RP_reachMaxJanitor = false, RP_reachLevelMaxJanitor = false;

  void initial() override;
  void overrideVars() override;
  void initRecVarsCreated() override;
  void acceptTileKhusus() override;
  void settingMapKhusus() override;
  void settingArea() override;
  void updatePathArea(Point cell, bool walkable) override;
  void temp_record() override;
  void overrideRecord() override;
  void removeOverride() override;
  void acceptGoToTarget() override;
  void addJanitor() override;
  // Hires one janitor, paying its hire price; true when hired.
  bool addJanitorExt(bool pay);
  void creatingJanitor(bool fromRecord, bool hired);
  void destroyJanitor(MapJanitor* janitor);
  void destroyJanitors() override;
  void checkRPJanitorMaxLevel();
  void largerArea() override;
  void tambahArea(bool add) override;
  void areaShowing() override;
  void areaSelectedShowing() override;
  // The hire price of the next janitor (by the number it already has).
  uint32_t hirePrice() const;
  // A free place for a janitor below the room's level.
  bool canHire() const { return builded && myJanitor.size() < level_; }

 private:
  bool savedUnbuilt_ = false;  // loaded from a record saved under construction
  bool janitorsAdded_ = false;
};

// ---- Walk-in facilities and stands (booth_kinds.cpp) -------------------------------

// A walk-in facility of the catalogue: its targets, service spot and queue
// limit; while a guest is served its figures inside show it (the visit of
// each kind and its staff: booth_facility_clips.cpp).
class WalkInFacility : public Booth {
 public:
  uint32_t _jenisVisitor1 = 0, _jenisCustomer = 0;
  std::string _label;  // figure 1's label read last

  void initClip() override;
  void roomSelimut() override;
  void outAnim(MapGuest* guest) override;
  void enteringAnim() override;
  void goActivity() override;
  void cekGoOutside() override;
  void tutupBoothKhusus() override;
  void bridgeContinue() override;
  // The customer's single flag, kind and the looks of both figures.
  void initializeCustomer();
  std::string visitor1label();

 protected:
  void initFacility(const std::string& kind, std::vector<Point> targets, uint32_t centre, uint32_t maxQueue);

 private:
  // Plays a segment on figure 1, and on figure 2 for a couple.
  void playFigures(const std::string& segment, const std::string& partnerSegment);
  // Both figures hidden, the customer shown on the service spot facing front.
  void stepOut();
};

class Sauna : public WalkInFacility {
 public:
  void initial() override;
};
class Gym : public WalkInFacility {
 public:
  void initial() override;
};
class Bar : public WalkInFacility {
 public:
  void initial() override;
};
class Jacuzi : public WalkInFacility {
 public:
  void initial() override;
};
class Arcade : public WalkInFacility {
 public:
  void initial() override;
};
class IndiaResto : public WalkInFacility {
 public:
  void initial() override;
};
class Spa : public WalkInFacility {
 public:
  void initial() override;
};
class JapanResto : public WalkInFacility {
 public:
  void initial() override;
};
class BaratResto : public WalkInFacility {
 public:
  void initial() override;
};
class Medical : public WalkInFacility {
 public:
  void initial() override;
};
class Minimarket : public WalkInFacility {
 public:
  void initial() override;
};
class Pool : public WalkInFacility {
 public:
  void initial() override;
};
class Golf : public WalkInFacility {
 public:
  void initial() override;
};

// A stand: its own cell and its four neighbours, where guests wait. Its
// staff shows while it is open (the ice-cream stand: its shutter while it
// is closed); the gift shop's seller also animates each sale.
class Stand : public Booth {
 public:
  void initial() override;
  void initClip() override;
  void tutupBoothKhusus() override;
  void enteringAnim() override;
  void outAnim(MapGuest* guest) override;
  // After a load (booth_stands.cpp): the customer is served for its full
  // base time again.
  void bridgeContinue() override;

 protected:
  explicit Stand(std::string kind) : kind_(std::move(kind)) {}

 private:
  std::string kind_;
};

class Icecream : public Stand {
 public:
  Icecream() : Stand("Icecream") {}
  // Also keeps a fresh copy of its spots.
  void overrideRecord() override;
};
class Hotdog : public Stand {
 public:
  Hotdog() : Stand("Hotdog") {}
};
class Taco : public Stand {
 public:
  Taco() : Stand("Taco") {}
};
class Giftshop : public Stand {
 public:
  Giftshop() : Stand("Giftshop") {}
};

}  // namespace pq

// A building on the resort map: the base of the 21 kinds (booth_kinds.h).
// It holds the links to its catalogue entry and record, the kind flags, the
// footprint and path-owner fields, the depth keys, the service, level, money
// and opening-hours state, and the hooks the kinds override.
//
// The work is split by concern: booth.cpp (creation, hover, hooks),
// booth_record.cpp (record, save, restore, day roll-over),
// booth_footprint.cpp (footprint, floors, walls, construction),
// booth_hours.cpp (opening hours), booth_levels.cpp (experience, levels),
// booth_money.cpp (money, tips, mood effects, tint, mirroring).
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "app/live_objects.h"
#include "pack/map/map_object.h"
#include "platform/bitmap.h"
#include "platform/clip.h"
#include "platform/display.h"
#include "platform/value.h"

namespace pq {

class Application;
class MapContainer;
struct MapModel;

class Booth : public Sprite, public MapBooth, public LiveBooth {
 public:
  Booth();
  ~Booth() override;

  const std::string& objectName() const override { return name; }
  DisplayObject* display() override { return this; }
  // The hover flag, not the display object's mouse shorthand.
  using MapObject::onOver;
  uint32_t boothLevel() const override { return level_; }

  // ---- Identity and links ------------------------------------------------
  Application* main = nullptr;
  MapContainer* parent_ = nullptr;
  Value REC;          // its record inside `game`
  bool rec = false;   // created from a record
  std::string jenis;
  std::string mainJenis;
  uint32_t id = 0;
  std::string nama_tampil;
  Value boothSort;    // its entry of `TempList_Pop` once finished, else null
  MapModel* parentMapTiles = nullptr;

  // Kind flags, fixed at creation.
  bool akuLobby = false, akuRoom = false, akuFacility = false, akuJroom = false;
  bool akuCottage = false, akuMinimarket = false, akuMedical = false, akuPool = false, akuBar = false,
       akuGolf = false, akuBaratResto = false, akuHotdog = false, akuJacuzi = false;
  bool standbooth = false;
  bool restobooth = false;

  // ---- Footprint and paths -----------------------------------------------
  uint32_t ROWS = 1, COLS = 1;
  uint32_t center = 0;
  // Stands: the waiting spots on the four neighbours (`antri` of
  // `tpointAr`, with `antri_tr`, `antri_angle`, `antri_point`, `around`).
  Value antri = Value::record();
  Value antri_tr = Value::record();
  Value antri_angle = Value::record();
  Value antri_point = Value::record();
  Value around = Value::list();

  // ---- Depth and anchors -------------------------------------------------
  double SIZE_ = 24;
  double dimX = 0, dimY = 0;

  // ---- Construction and display ------------------------------------------
  ClipPtr mclip;      // the kind's art, `mclip_mc`
  ClipPtr onfocus;    // the hover outline, `onfocus_mc`
  ClipPtr bloking;    // the footprint marker, `blok`
  ClipPtr notif;      // the lobby's upgrade badge
  std::shared_ptr<Sprite> buildMC;  // the construction clip while building
  ClipPtr build1;     // its 75-frame animation
  std::shared_ptr<Bitmap> lantaiI, wallI, wall_alpha;  // 240 by 136
  const std::vector<BitmapPtr>* renderI = nullptr;      // `RenderBoothTile`
  const std::vector<BitmapPtr>* renderWallI = nullptr;  // `RenderWall`
  Sprite* canvasSprite = nullptr;  // the map's floor layer
  DisplayPtr area;                 // the janitor's room's work-area overlay
  Point blokPos;                   // where its block image sits in the block layer

  // ---- Service -----------------------------------------------------------
  bool booked = false;
  // Queued guests, the one being served included; null: a place kept for a
  // guest still to be restored.
  std::vector<MapGuest*> visitor_antri;
  uint32_t max_antri = 0;
  uint32_t jeda_booked = 5;
  bool canceled = false;
  bool single = true;
  int32_t used_timer = 0;
  double persen_usedtimer = std::numeric_limits<double>::quiet_NaN();

  // ---- Levels, experience and prices -------------------------------------
  uint32_t level_ = 1;
  uint32_t expPoint = 0, expMax = 0, expMaxTotal = 0;
  uint32_t up_price = 0, booked_price = 0, max_price = 0;
  bool moneyUpgrade = false;
  std::array<uint32_t, 4> XP{};

  // ---- Money, counts and popularity --------------------------------------
  uint32_t used = 0, today_used = 0;
  uint32_t total_income = 0, today_income = 0, lastDay_income = 0;
  int32_t today_expend = 0;
  uint32_t daily_gaji = 0;
  bool simpanGaji = false;
  double popularity = 0;
  double todayPop_kumu = 0;
  uint32_t batas_maximumPop = 0;
  uint32_t uniform_val = 0, treadmill_val = 0;
  uint32_t reinitHour = 0;
  bool adaScenery = false;

  // ---- Opening hours -----------------------------------------------------
  bool opened = false;
  bool closedAnim = false;
  uint32_t _openTime = 0, _closeTime = 0, _minHour = 0, _maxHour = 0;
  bool OpenBigger = false;
  std::string _ampm;

  // ---- Creation (booth.cpp) ------------------------------------------------
  void creating(MapContainer& map, bool fromRecord, const Value& record, Point cell) override;
  void callREF();
  void initProperties();
  void settingFocus() override;
  void hidingFocus() override;
  void changeName(const std::string& text);
  // The footprint label: "x" + ROWS + "_" + COLS.
  std::string footprintLabel() const;
  // The catalogue's value of a level in a per-level list (0 when the list is
  // short; a plain number serves every level).
  double levelValue(const char* key, uint32_t level) const;

  // ---- Hooks, in their order in the class (bodies in booth.cpp unless noted)
  virtual void initial() {}
  virtual void initClip() {}
  virtual void overrideRecord();
  virtual void removeOverride() {}
  virtual void temp_record();           // booth_record.cpp
  virtual void initRecVarsCreated();    // booth_record.cpp
  virtual bool upgrade();               // booth_levels.cpp
  virtual void updatePathArea(Point cell, bool walkable) { (void)cell, (void)walkable; }
  // The own grid takes the cell's new walkability, then the area hook runs.
  void updatePathVars(Point cell, bool walkable) override {
    map.set(cell, walkable);
    updatePathArea(cell, walkable);
  }
  virtual void roomSelimut() {}
  // The rooms' blanket on and off: the calls of their figure clips'
  // frame scripts (booth_clips.h).
  virtual void pakaiSelimut() {}
  virtual void bukaSelimut() {}
  virtual void out(MapGuest* guest = nullptr);
  virtual void boothStandby() {}
  virtual void removeTempBooked() {}
  virtual void overrideVars() {}
  virtual void acceptTileKhusus() {}
  virtual void hitungPosisiAntrian() {}
  virtual void placed() {}
  virtual void khususLobby() {}
  virtual void settingArea() {}
  virtual void checkAnim() {}
  virtual void outAnim(MapGuest* guest) { (void)guest; }
  virtual void enteringAnim();
  virtual void goActivity() {}
  // Without figures of its own the customer simply shows again
  // (booth_service.cpp).
  virtual void cekGoOutside();
  virtual void tambahArea(bool add) { (void)add; }
  virtual void areaShowing() {}
  virtual void areaSelectedShowing() {}
  virtual void settingMapKhusus() {}
  virtual void addJanitor() {}
  virtual void largerArea() {}
  virtual void tutupBoothKhusus() {}
  virtual bool roomSleeping() { return opened; }
  virtual void bridgeContinue() {}
  virtual void destroyJanitors() {}
  virtual void reservedCheck(bool show) { (void)show; }
  virtual void cekBridgeVisitorRecord(MapGuest* guest, int32_t guestId) { (void)guest, (void)guestId; }
  void acceptGoToTarget() override;
  virtual void acceptPurchaseUniform();    // booth_money.cpp
  virtual void acceptPurchaseTreadmill();  // booth_money.cpp

  // ---- Record, save and restore (booth_record.cpp) -------------------------
  void initFirstVarsCreated();
  void autoSaved();
  void endSaved();
  void checkOverRecord(MapGuest* guest, int32_t guestId);
  void Boothing();
  void endDayRecord();
  void reloadDayRecord();
  // After the guests are restored: drops the queue places nobody came back
  // to; a facility booked for a guest that did not come back is free again.
  virtual void dropUnclaimedQueue();
  // Queue places, the kept ones included.
  bool queueEmpty() const { return visitor_antri.empty(); }

  // ---- A stand's waiting places (booth_stands.cpp) ---------------------------
  // The free place (0 or 1) on a queue cell of the stand, or -1 when both
  // are taken or the cell is not one of its own.
  int freeStandPlace(const std::string& cell) const;
  // Takes or frees a place (nothing for a cell or place the stand lacks).
  void markStandPlace(const std::string& cell, uint32_t place, bool taken);
  // A restored guest waiting at the stand takes its place again (the other
  // one of its cell when its own is taken).
  void claimStandPlace(MapGuest* guest);

  // ---- Footprint, floors, walls, construction (booth_footprint.cpp) --------
  void initInsideAndOutPoint();
  void drawOnCanvas();
  void clearLantai();
  void clearBitmapWallLantai();
  void newBitmapWallLantai();
  void wallOnEnter(bool seeThrough = true);
  void wallOnEnter_tick();
  void alphaObject(bool placing = true) override;
  void startBuild();
  void buildFunction();
  void endBuildAnimasi();
  // The frame numbers of the current level's floor, wall and see-through
  // wall in the sheets (0: none).
  int floorFrame() const;
  int wallFrame() const;
  int wallAlphaFrame() const;

  // ---- Demolition and teardown (booth_demolition.cpp) ----------------------
  // Whether demolition is offered now: while `canDestroy` holds, and for a
  // stand at any time (the lobby never). destroy() does nothing otherwise.
  bool demolitionOffered() const;
  void destroy(bool fromPanel = false, bool fromConfirm = false) override;
  void addRP_khususDestroy();
  void removingData() override;
  void removingAllBooth();

  // ---- Service (booth_service.cpp) -----------------------------------------
  // The working values of the last payment.
  uint32_t total_pay = 0, total_tip = 0;
  // Fixes the guest's price and appends it to the queue once.
  void pushAntrian(MapGuest* guest);
  // Takes the guest out of the queue (nothing when it is not there).
  void popAntrian(MapGuest* guest);
  // A finished facility can be demolished when it has no booking and
  // nobody waits: `canDestroy` follows its queue.
  void followQueue();
  // Admission of a facility's queued guest, or of a room's guest.
  void entering0(MapGuest* guest);
  // The customer stands on its spot: the service (or the stay) begins.
  void entering();
  // The end of a room's stay, after its guest checked out.
  void removeBookingData();
  // The customer's history entry.
  void collectsVisit();
  // The building goes: the guest just let out and every queued guest give
  // their target up.
  void callAwayQueue(MapGuest* served);
  // Works out the customer's service time again from its base.
  void initUsedTimer();
  // The service time of a base time at a level with the two reductions.
  static int32_t serviceTime(int32_t base, double persen, bool minimarket, uint32_t reduction);

  // ---- Opening hours (booth_hours.cpp) -------------------------------------
  uint32_t openTime() const { return _openTime; }
  void openTime(uint32_t hour);
  void openingBooth();
  void closingBooth();
  void openOrCloseBooth();
  void tutupCalled();
  void tutupBooth();
  void ampm();

  // ---- Experience and levels (booth_levels.cpp) ----------------------------
  void acceptLevelObject();
  void checkForUpgrade(int mode = 1);
  void createNotifTab(const std::string& category, bool on = false);
  void updateLevel();
  void upgradePopularity();
  void addRP_upgradeLevel();
  void addExpPoint(const std::string& event, const std::string& face = "", const std::string& step = "",
                   bool special = false);
  void reupdatePopularity();
  double getXP(bool percent = false) const;
  std::string roomlevelType() const;

  // ---- Money, tips, mood effects, tint, mirroring (booth_money.cpp) --------
  void updateMoney(const std::string& tag, MapGuest* guest = nullptr, double amount = 0, bool setShown = false,
                   bool addShown = false);
  uint32_t addUangTip(MapGuest* guest, bool forRoom = false);
  void boostMoodVisitor(const std::string& event, MapGuest* guest);
  void changeColor(bool selected, bool hovered) override;
  void removeColorSelected() override;
  void selecting(bool on) override;
  void acceptRotate();
  // The game object's hour of the day as a whole hour.
  uint32_t hourDay() const;
  // The kind's entry of `RP_createData` of `game` (null when it has none).
  Value RP_createData() const;
  uint32_t RP_rotate() const;
  void RP_rotate(uint32_t v);
  uint32_t RP_goto_facility() const;
  void RP_goto_facility(uint32_t v);

  // hours, levels, money
  // The kind has staff (catalogue `sumStaff` above 0).
  bool hasStaff() const;
  // An entry of the catalogue record `REF`, null when the kind has none.
  const Value& refEntry(const std::string& key) const;
  // Adds to a number of a record (a missing entry counts as 0).
  static void addTo(Value& rec, const std::string& key, double amount);
  // The lobby's badge `notif`: shown while an upgrade is offered, frame 2
  // while hovered.
  void showLobbyNotif();
  // Sorts the kind's free-room list of the map by `booked_price`.
  void sortFreeRooms();
  // Writes the popularity into `boothSort` and ranks it (the lobby: its own
  // rule).
  void pushPopularity();
  // The guests' popularity sum `ValueUser` grows by a served face's value.
  void addVisitorValue(const std::string& face, bool special);

 protected:
  // The kinds' `initial`: binds the catalogue entry and the children.
  void bindKind(const std::string& kind);
  // The first keys of every record: adaScenery, ob, jenis, id, idefault,
  // ptile.
  Value identityRecord() const;
  // The general keys of a new facility or room record, in the order written.
  Value newRecord() const;
  // Today's and all-time counts and income, in the order written.
  void writeCounts(Value& rec) const;
  // The creation charge: the sound and the level-1 price as a "build" expense.
  void chargeBuild();
  // Copies the record's entries into the fields of the same names, but for
  // the keys never restored and the skipped ones.
  void restoreFields(const std::vector<std::string>& skip = {});
  // A first-time action of `RP_khusus`: the flag set and one research point.
  void giveFirstPoint(const std::string& flag);
  // Research points of a new room or janitor's room by build count: the
  // first unset of the kind's three flags of `RP_createData` is set and picks
  // the amount of `addPoint` (the fourth once all are set), added to the
  // category of `totalRP` and reported.
  void addBuildPoints(const std::string& category);

 private:
  void placeOnMap();
  bool listening_ = false;
  bool building_ = false;  // the construction's frame handler is on
};

// Registers the 21 kinds with the map's factory.
void registerBoothKinds();

}  // namespace pq

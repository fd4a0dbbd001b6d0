// A guest `Visitor`: one person or couple of the 29 kinds (or a passer-by)
// walking on the resort map. It holds its catalogue row and its record in
// `visitors` of `game`, walks cell by cell along the path tables of its
// target (a building, the lobby, an exit, a wander tile), shows its thought
// balloon, changes mood, drops trash and counts itself in and out of the
// resort.
//
// The work is split by concern: visitor.cpp (creation, identity, focus,
// teardown), visitor_record.cpp (record, save, restore and re-linking),
// visitor_move.cpp (steps, path following, wandering, depth),
// visitor_mood.cpp (mood events, hygiene, littering), visitor_choice.cpp
// (preferences, searches, the first move), visitor_day.cpp (the tick,
// targets, the leave chances, wandering by ticks and the end of a guest),
// visitor_stay.cpp (the stay in the room), visitor_visit.cpp
// (arrival, queues, admission, service and rooms), visitor_lobby.cpp (the
// lobby's lines and desks, the room picked at the desk).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/live_objects.h"
#include "pack/map/map_container.h"
#include "pack/map/map_object.h"
#include "platform/clip.h"
#include "platform/display.h"
#include "platform/value.h"

namespace pq {

class Application;
class Booth;
class GuestRoom;
class Outer;
class Tile;
class Balon_272;

// A link to a building the guest uses, safe once the building is gone.
struct BoothLink {
  std::weak_ptr<DisplayObject> life;
  Booth* ob = nullptr;
  Booth* get() const { return ob && !life.expired() ? ob : nullptr; }
  void reset() {
    life.reset();
    ob = nullptr;
  }
};

// What a guest walks to: a building (the lobby included) or an exit.
struct GuestTarget {
  std::weak_ptr<DisplayObject> life;
  PathOwner* owner = nullptr;
  Booth* booth = nullptr;  // null for an exit
  Outer* outer = nullptr;  // null for a building
  std::string name;
  PathOwner* get() const { return owner && !life.expired() ? owner : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { *this = GuestTarget{}; }
};

class Visitor : public Sprite, public MapGuest, public LiveGuest {
 public:
  Visitor();
  ~Visitor() override;

  const std::string& objectName() const override { return name; }
  DisplayObject* display() override { return this; }
  using MapObject::onOver;
  double guestId() const override { return id; }
  bool guestSpecial() const override { return special; }
  bool guestSingle() const override { return single; }
  bool guestInsideResort() const override { return insideResort; }
  void guestCheckOut() override { goCheckOut(); }

  // ---- A walking step's state, kept together: a frame reads it for every
  // guest (saved values among them).
  Application* main = nullptr;
  MapContainer* parent_ = nullptr;
  ClipPtr mclip;  // the body (a display child, as the balloon)
  std::shared_ptr<Balon_272> balon;
  Tile* mapTileREF = nullptr;
  Tile* randomTag = nullptr;
  Point posisi, tpoint, gtpoint, gopoint;
  double speed = 1;
  double angle = 0, angleX = 0, angleY = 0, speedX = 0, speedY = 0;
  int32_t dirx = 0, diry = 0;
  int32_t tr = 0;
  int32_t kelilingTimer = 0;
  uint32_t maxTimer = 0, ptimer = 0;
  uint32_t jeda_frame = 0;
  bool moving = false, truePos = false, adaJalan = false, punyaTujuan = false, adaDiTujuan = false;
  bool keliling = false, enterResort = false, movingOut = false, insideResort = false;
  bool antriAtBooth = false, antriAtBoothStand = false, doorBooth = false;
  bool punyaNomorLobby = false, onTRLobby = false;
  bool dummy = false, inserted = false;

 private:
  bool moveAttached_ = false;
  int pose_ = -1;                // the body's pose shown (see gerakArah)
  int cellX_ = -1, cellY_ = -1;  // vtile as whole numbers

 public:
  double maxMood = 1;
  std::string nama;  // current cell, row + "_" + column
  DepthEntryPtr Tab;  // written at each cell change
  Value REC;  // its record in `visitors` (null until made)

  // ---- Links and fixed properties ------------------------------------------
  std::optional<Point> doorPoint, randomTile;
  std::string destinationName, dest_category;
  Value SPEC_DATA;  // special guests: their entry of `specialVisitor`
  bool rec = false;
  std::string gender;  // "his", "her" or "their"
  double speedRange = 2;
  int32_t hygCounter = 40;
  double sampah_chance = 1;
  uint32_t jamMalam = 21;
  Point ptile;  // entry cell
  Point outer_point;
  uint32_t tickTimer = 0;
  Value temp_list = Value::record();
  bool halfBaldOldMan = false, shortHairedOldLady = false;
  bool readyAction = false;
  bool old = false;

  // Display children (the body and the balloon are above).
  ClipPtr ground, onfocus;

  // ---- Identity ------------------------------------------------------------
  uint32_t jenis = 1;
  uint32_t id = 0;
  int32_t io = 0;
  std::string nama_tampil;
  bool car = false;

  // ---- Points --------------------------------------------------------------
  std::optional<Point> antri_point, onStand;
  Point vtile_temp;

  // ---- Links ---------------------------------------------------------------
  GuestTarget destination, temp_destination;
  BoothLink myob, bookedRoomLink;  // bookedRoom (of MapGuest) follows bookedRoomLink

  // ---- Values (refreshed at every save) -------------------------------------
  uint32_t enterResortX = 0;
  bool outCounted = false;
  uint32_t jedaCariTujuan = 0, jedaCariJalan = 0, jeda_cariDoorLagi = 0;
  bool afterActivity = false;
  uint32_t onStand_tr = 0, onStand_p = 0;
  int32_t cost = 0;
  bool activityInBooth = false;
  bool goDoorBooth = false;
  bool canBookedRoom = false;
  std::string room_category;
  bool checkIn = false, checkOut = false, antriAtLobbyIn = false, antriAtLobbyOut = false;
  int32_t nomorAntrianLobby = -1;
  bool dilayani = false, lobby_cek = false, lobby_checkOut = false, cancelFromLobby = false;
  bool siapMasukRoom = false;
  bool istirahat = false;
  uint32_t istirahatTimer = 0;
  bool bubu = false;
  int32_t jamTidur = 0, menitJamTidur = 0, jamBangun = 0, menitBangun = 0, dayBubu = -1;
  uint32_t jedaBackToRoom = 0;
  int32_t dayEnter = 0, dayStay = 0, hourOut = 0;
  uint32_t room_stay = 0;
  int32_t hygieneCounter = 50;
  bool single = true;
  // Time keys.
  int32_t jamCheckIn_lobby = 0;
  uint32_t jamMaxKeliling = 0, jamEnterResort = 0, jamPulang = 0;

  // ---- Not saved -----------------------------------------------------------
  uint32_t chosen = 0;  // index of the door cell in the building's ring
  // The wander bag: `keep` the tiles still to visit (`used` never fills).
  struct TilesBag {
    std::vector<Tile*> keep, used;
  } tiles_bag;
  Value tujuanList;  // the preference list: `Room`, `Facility` and `BlackList`
  // The candidates of a search of one kind: reachable or not, each also
  // split off by what the guest can afford, nearest first.
  struct Candidate {
    Booth* ob = nullptr;
    int dmin = 0;
  };
  struct CandidateLists {
    std::vector<Candidate> path, path_afford, no_path, no_path_afford;
    void clear() {
      path.clear();
      path_afford.clear();
      no_path.clear();
      no_path_afford.clear();
    }
  };
  std::unordered_map<std::string, CandidateLists> temp_lists;  // by kind, the last search's
  // The clock of the last tick.
  uint32_t day = 0;
  double hourDay = 0;
  uint32_t hourDayInt = 0;
  bool tengahMalam = false, sudahMalam = false, isJamTidur = false, isJamBangun = false, isJamPulang = false;

  // ---- Creation (visitor.cpp) ------------------------------------------------
  void creating(MapContainer& map, int kind, bool fromRecord, bool passerBy, bool byCar,
                const Value& record) override;
  void updateOuterStage();
  void setMood(double value);  // the write of `mood`: the percentage follows
  void coordinatePosition(bool move = true);
  // Starting money from the running popularity and the kind's base money.
  static int32_t startingMoneyLow(double popularity, int32_t base, bool special);
  static int32_t startingMoneyHigh(double popularity, int32_t base, bool special);
  // Hover and selection.
  void settingFocus() override;
  void hidingFocus() override;
  void changeColor(bool selected, bool over) override;
  void removeColorSelected() override { changeColor(onSelected, false); }
  void selecting(bool on) override;
  void acceptGoToTarget() override;
  // Teardown: `removingAll` drops every link (with the listeners when
  // asked); `removingData` takes the guest off the map.
  void removingData() override;
  void removingAll(bool listeners = true);
  void removeListeners();

  // ---- Record (visitor_record.cpp) ---------------------------------------------
  void new_record();
  void autoSaved();
  void endSaved();
  void initRecVarsCreated(bool skip = false);

  // ---- Steps (visitor_move.cpp) ------------------------------------------------
  void advanceFrame() override;  // the frame loop once attached
  void prefetchFrame() const override;
  void movingFunction();
  void movingFunction_dummy();
  void movingActivities();
  void movingActivities_dummy();
  bool ifOnNextTile();
  bool ifJalanBelumDihapus();
  void setMoveVariables(bool stay = false);
  bool checkMoveVars(int dx, int dy, bool targetGrid = false, bool insideGrid = false);
  bool ifAdaJalan();
  void cariJalanTerdekat();
  bool ifTujuanStillOnStage();
  bool ifSyaratTujuanOk();
  bool isDestinationOnList();
  void doSaatPunyaTujuan();
  void checkIfOnTruePos();
  void checkIfOnTruePos_dummy();
  void doOnTujuan();
  void keluarDariBooth();
  // Wandering.
  void processing_keliling();
  void getRandomJalan();
  void calculateRandomTag();
  void checkStandByRandomTag();
  void findAndKeepTileBag();
  bool adaTilePath(const PathOwner& owner) const;
  // Short moves onto a lobby spot and a stand spot.
  void movingSmallLobby();
  void movingSmall();
  double hitungJarakToPlace(Point p) const;
  // The door cell of the building being left.
  void findingDoorBooth();
  void checkIfOnTruePosDoor();
  // Facing, body frame, position, cell and depth.
  void gerakArah();
  void dir(int dx, int dy);
  void updateCoordinate(bool apply = true);
  void find_vtile(bool withDepth = true);
  void updateDepth(double offset1 = 0, double offset2 = 0, bool keep = false);
  void checkDepth();

  // ---- Mood, hygiene and litter (visitor_mood.cpp) -------------------------------
  void boostMood(const std::string& kind, double value = 0) override;
  void changeMood(double amount, bool cap = false);
  void moodChanging();
  void chanceBuangSampah();
  void setHygieneCounter();
  // The change of the mood by an event kind (the lobby's cancel caps it
  // instead), for a guest of that mood that holds a target or not.
  static double moodEventChange(const std::string& kind, double value, double mood, bool holdsTarget);
  // The roll of 0..51 at or under which a littering test drops trash.
  static double litterThreshold(double chance, const std::string& face, double persen);
  // No trash is dropped in the entrance area.
  static bool litterForbiddenCell(int x, int y);

  // ---- The tick and targets (visitor_day.cpp) -----------------------------------
  void activities();
  void activities_dummy();
  void calculate_tick();
  void serviceCount();
  void doorBooth_tick();
  void newDestination(const GuestTarget& target);
  // The spot around a stand the guest walks to.
  uint32_t findRandom_tr(const Booth& stand);
  void outResort();
  // The leaving value for the resort's popularity, once, when a guest that
  // turned to leave crosses out of the resort.
  void ratePopEffect();
  void cobaEnterResortDulu();
  void findDestination();
  // What the leave-chance table reads of an idle guest without a room.
  struct LeaveState {
    bool old = false, timeUp = false, night = false, afterMidnight = false, veryUpset = false;
    int32_t money = 0;
    int placesUsed = 0;
    double tickTimer = 0, jamPulang = 0;
  };
  // The chance in percent that such a guest leaves now.
  static double leaveChance(const LeaveState& s);
  void acceptKeliling(int lowest, int highest);
  void destinationGakJadi();
  void causeOfDestroyBooth();
  void ifMasihInginCariRoom();
  void IfPengenKeRoom();
  void removeMovingFunction();
  // Bound for check-in while its room kind has no free room: after a short
  // wait it gives the check-in up, its bound count and held room released
  // (true on the tick it does).
  bool giveUpCheckInWithoutRoom();
  static constexpr uint32_t kNoRoomWait = 12;
  void destroy(bool = false, bool = false) override;
  // It has reached its exit and goes at its next tick.
  bool finished() const { return garbage && movingOut; }
  // A guest that leaves: its special guest's entry and its record in
  // `visitors` settled (once), so no save keeps it.
  void settleDeparture();
  // The target of a building, the lobby or an exit by its name (null when
  // the map has no such object).
  GuestTarget targetNamed(const std::string& name) const;
  GuestTarget targetOf(MapBooth* building) const;
  GuestTarget exitTarget() const;
  // Sends the guest to a target now (scripted players and tests): a walk to
  // a building's ring, to the lobby's arrival cell or out by its exit.
  void sendTo(const GuestTarget& target);

  // The map tile of a cell, or null.
  Tile* tileAt(Point cell) const;

  // ---- Preferences, searches and the first move (visitor_choice.cpp) -------------
  void RListFacility();
  // The candidates of a kind: "Room" searches the free rooms of the kind,
  // any other category the facility buildings of the kind.
  CandidateLists& insertListTemp(const std::string& category, const std::string& kind);
  // A building of the facility kind into `temp_destination`: reachable ones
  // first (nearest), then unreachable ones (at random).
  bool cariFacility(const std::string& kind, bool reachable = true, bool unreachable = true, bool affordOnly = false);
  // The pick of a search: the nearest reachable candidate, else one of the
  // unreachable at random; affordable ones first (only, with affordOnly).
  static Booth* pickCandidate(const CandidateLists& c, bool reachable, bool unreachable, bool affordOnly);
  // Whether the guest is willing to visit the building now (its position
  // in the resort's facility list); lowers the re-visit cool-downs.
  bool ifSyaratCollects(const std::string& buildingName, const std::string& kind, int position);
  void goFirstMove();
  bool ifCanCheckIn();
  bool roomCheckList(const std::string& kind, int position = 0);
  // A room of the kind can still be promised: fewer held than free, and a
  // free one the guest can pay (left in `temp_destination`).
  bool roomCategoryTersedia(const std::string& kind);

  // ---- Visits (visitor_visit.cpp) -------------------------------------------------
  void useFacility(Booth* building);
  void useRoom(Booth* room);
  // False on the stay's first entry (its nights fixed and its bill held).
  bool isRoomStay(uint32_t pricePerNight);
  void startEntering0Room(Booth* room);
  void startActivityRoom(bool first);
  void initBubuTimer();
  // The kind's base service time at a building kind, in ticks.
  uint32_t dataUsedTimer(const std::string& kind) const;
  void insertAntrianAtStandBooth(uint32_t place, const std::string& cell);
  void gaJadiAntriBooth();
  void leavingAntriBooth(bool leaving = true);
  bool ifBoothIsOpened() const;
  bool ifUangCukup() const;
  bool antrianBelumMax() const;
  bool ifCanEnteringBooth();
  bool ifTerlanjurMasuk() const { return false; }
  // Leaves every queue and waiting place the guest holds at its target
  // (and a service it is in): a guest that gives up or goes leaves no
  // place behind; one that leaves the map hands its room back.
  void leaveQueue(bool leavingMap = false);

  // ---- The stay in the room (visitor_stay.cpp) --------------------------------------
  void realtimeJamMalam_Tidur_RoomStay();
  void oshBubu();
  void oshBangun();
  void insideRoomActivity_tick();
  void goCheckOut();
  // The idle choice's first rule: asleep outside the room, it heads there.
  bool stayIdleChoice();
  // The destination search's turn back to rest once `jedaBackToRoom` ran out.
  bool stayBackToRest();
  // Nothing found for a guest with a room: a short wander, or back to rest.
  void stayNothingFound(double roll);

  // ---- The lobby (visitor_lobby.cpp) ----------------------------------------------
  void processing_atLobby();
  void movingToTR();
  void onTPointLobby();
  void changePosisiAntrian();
  void processing_antriAtLobbyIn();
  void processing_antriAtLobbyOut();
  void goOutLobby();
  // Off the desk's door cell: the lobby is no longer the target.
  void stepOffTheDesk();
  void removeLobbyData();
  void removeBookedRoomData();
  // The room search at the desk: a free room of the kind is picked into
  // `temp_destination`, reachable and affordable first.
  bool roomCategoryTersedia_path(const std::string& kind, bool reachable = true, bool unreachable = true);
  // The liked room kinds tried in order; the one that has a room becomes
  // `room_category`.
  bool roomCategoryAda_all_path();
  // The kind's free-room list is not empty.
  bool roomCategoryAda(const std::string& kind) const;
  // Clamps the held count of `room_category` to its free rooms.
  void checkTempBookedCount();
  // Moves the guest's held count from one room kind to another.
  void moveHeldCount(const std::string& from, const std::string& to);

 private:
  // Admission at a reached target (rooms, queues, stands); false when the
  // guest is in none of those phases.
  bool admitAtTarget();
  // The destination tests of an arrival (after the walk-in, wander and exit
  // rules).
  void destinationArrivalTests();
  // The liked kinds in order, reachable and affordable buildings first,
  // then any affordable one; the first found becomes the target.
  bool searchLikedFacilities(bool sound);
  // The building found in `temp_destination` becomes the target: its
  // balloon (and the sound) and the walk there.
  void takeFoundTarget(bool sound);
  void tickTargetChecks();
  void idleChoice();
  void heldRoomChange(const std::string& kind, int change);
  bool onMAPof(const Booth& b) const;
  void linkRestored();
  Booth* boothNamed(const std::string& name) const;
  // The room of the stay as a room, and the walk back to it.
  GuestRoom* stayRoom() const;
  void backToRoom();
  bool listening_ = false;
  bool departureSettled_ = false;
  uint32_t noRoomWait_ = 0;  // ticks bound for check-in with no free room of its kind
};

// Registers the guest and the trash pile with the map's factory.
void registerVisitorKinds();

class Stage;
// Developer runs: during play the key G brings a guest (of the map's choice
// of kind), P a passer-by, K one guest of each kind in turn (1..29), B a car
// or bus bringing guests and V a passing one.
void installGuestSpawner(Stage& stage, Application& app);

}  // namespace pq

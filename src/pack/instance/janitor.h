// A janitor `Janitor` of a janitor's room: it lives inside its room's work
// area, steps out to find and clean trash, wanders when there is none, and
// walks home to rest when tired and to sleep at night. It holds its staff
// row of the catalogue and its record in `janitors` of `game`.
//
// The work is split by concern: janitor.cpp (creation, record, restore,
// hover, firing, teardown), janitor_staff.cpp (levels, promotion, salary,
// stamina and face, the sleep clock, rest in the room), janitor_work.cpp
// (the tick, the steps, trash search and cleaning, wandering, the door and
// the walk home, facing, cell and depth).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "pack/map/map_container.h"
#include "pack/map/map_object.h"
#include "platform/clip.h"
#include "platform/display.h"
#include "platform/value.h"

namespace pq {

class Application;
class JanitorRoom;
class Sampah;
class Tile;
class Balon_272;

// A link to a trash pile, safe once the pile is gone.
struct TrashLink {
  std::weak_ptr<DisplayObject> life;
  Sampah* ob = nullptr;
  Sampah* get() const { return ob && !life.expired() ? ob : nullptr; }
  void reset() {
    life.reset();
    ob = nullptr;
  }
};

class Janitor : public Sprite, public MapJanitor {
 public:
  Janitor();
  ~Janitor() override;

  const std::string& objectName() const override { return name; }
  DisplayObject* display() override { return this; }
  using MapObject::onOver;

  // ---- Links ---------------------------------------------------------------
  Application* main = nullptr;
  MapContainer* parent_ = nullptr;
  JanitorRoom* room = nullptr;
  Value REC;  // its record in `janitors`
  bool rec = false;
  ClipPtr mclip, ground, onfocus;
  std::shared_ptr<Balon_272> balon;

  // ---- Identity --------------------------------------------------------------
  uint32_t id = 0;
  std::string nama_tampil;
  std::string jenis = "Janitor";

  // ---- Level and money --------------------------------------------------------
  uint32_t level_ = 1;
  uint32_t expPoint = 0, expMax = 0, up_price = 0;
  int32_t daily_gaji = 0;
  uint32_t today_expend = 0;

  // ---- Stamina ---------------------------------------------------------------
  double mood = 0, maxMood = 0, moodPersen = 0, moodPersen_fix = 0, moodMin = 0;
  std::string smiley = "very_happy", smiley_fix = "very_happy";

  // ---- Rest and sleep ----------------------------------------------------------
  bool bubu = false, istirahat = false;
  uint32_t istirahatTimer = 0;
  int32_t jamTidur = 0, menitJamTidur = 0, jamBangun = 0, menitBangun = 0, dayBubu = -1;

  // ---- Room state --------------------------------------------------------------
  bool adaDiTujuan = false, goDoorBooth = false, doorBooth = false, gotoRoom = false;
  std::optional<Point> doorPoint;
  uint32_t jeda_cariDoorLagi = 0;

  // ---- Work --------------------------------------------------------------------
  bool punyaTarget = false, working = false, keliling = false;
  int32_t kelilingTimer = 0;
  uint32_t jedaCariSampah = 0, jedaCariJalan = 0;
  Value targetTag;  // the trash target's area entry, or null
  TrashLink sampahTag;
  std::optional<Point> sampahTile, randomTile;
  Value randomTag;  // the wander target's area entry, or null
  int32_t tr_tujuan = 0;
  uint32_t maxTimer = 0, ptimer = 0;
  struct TilesBag {
    std::vector<Value> keep;  // area entries still to visit, in order
  } tiles_bag;

  // ---- Movement ----------------------------------------------------------------
  Point posisi, gtpoint, gopoint;
  int32_t dirx = 0, diry = 0;
  double angle = 0, angleX = 0, angleY = 0, speed = 1, speedX = 0, speedY = 0, speedWork = 1;
  bool moving = false, truePos = false, adaJalan = false;
  std::string nama;     // current cell, row + "_" + column
  int32_t tr_now = -1;  // its index in the room's targets, -1 outside them
  Tile* mapTileREF = nullptr;
  DepthEntryPtr Tab;
  bool readyAction = false, inserted = false;

  // ---- The clock of the last tick ----------------------------------------------
  uint32_t day = 0;
  double hourDay = 0;
  uint32_t hourDayInt = 0;
  bool tengahMalam = false, isJamTidur = false, isJamBangun = false;

  // ---- Creation, record, hover, firing (janitor.cpp) ------------------------------
  // From a record (`fromRecord`), or new; `paid`: hired by the player.
  void creating(MapContainer& map, JanitorRoom& room, bool fromRecord, bool paid, const Value& record = Value());
  void new_record();
  void autoSaved();
  void endSaved();
  void initRecVarsCreated();
  void settingFocus() override;
  void hidingFocus() override;
  void changeColor(bool selected, bool over) override;
  void removeColorSelected() override { changeColor(onSelected, false); }
  void selecting(bool on) override;
  void acceptGoToTarget() override;
  // Fires the janitor.
  void destroy(bool = false, bool = false) override;
  void removingData() override;
  void removingAll(bool listeners = true);
  // Its position in its room's list (0 when it is not there).
  size_t roomSlot() const;

  // ---- Levels, money, stamina, sleep and rest (janitor_staff.cpp) ----------------
  bool canUpgrade() const { return level_ < 3 && expPoint >= expMax; }
  bool promote();
  void updateLevel();
  void acceptLevelObject();
  void acceptPurchaseUniform();
  void acceptPurchaseTreadmill();
  // The stamina maximum of a level, with the "treadmill" upgrade.
  double maxMoodOf(uint32_t level) const;
  void boostMood(double amount = 0);
  void moodChanging(bool force = false);
  void updateMoney(double amount);
  // The daily salary in the room for a janitor level.
  int32_t salaryFor(uint32_t janitorLevel) const;
  void Boothing();
  void calculate_tick();
  void realtimeJamMalam_Tidur();
  void randomJamBangun();
  void randomJamTidur();
  void sampaiDiRoom();
  void insideRoomActivity_tick();

  // ---- Decisions and steps (janitor_work.cpp) -------------------------------------
  void advanceFrame() override;
  void activities();
  void movingFunction();
  void movingActivities();
  bool adaSampahOnArea();
  void claimAndClean();
  void dropTarget();
  void releaseTarget();
  void acceptKeliling(int low, int high);
  void startGoingHome();
  void processing_keliling();
  void processing_target();
  void processing_home();
  void processing_door();
  // Bounded searches: false when no cell could be chosen.
  bool calculateRandomTag();
  bool findDoorTarget();
  void findAndKeepTileBag();
  void checkStandByRandomTag();
  bool checkMoveVars(int dx, int dy);
  void setMoveVariables();
  // One step of a move; true on arriving at the next cell.
  bool ifOnNextTile();
  bool stepToward(int target);
  void cariJalanTerdekat(Point goal);
  void find_vtile();
  void updateDepth();
  void gerakArah();
  void dir(int dx, int dy);
  // The label the figure shows now.
  std::string poseLabel() const;
  // How many bag refills one search for a wander or door cell may make.
  static constexpr int kBagRefills = 3;

 private:
  bool moveAttached_ = false;
  bool listening_ = false;
  bool back_ = false, mirrored_ = false;
  std::string pose_;
  int cellX_ = -1, cellY_ = -1;
  bool openInRoom(int x, int y) const;
  Tile* tileAt(Point cell) const;
  void releaseTrash(bool fired);
};

}  // namespace pq

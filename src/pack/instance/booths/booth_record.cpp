// A building's record: the values of a new building, save, restore,
// re-linking its guests and the day's roll-over.
#include <algorithm>
#include <cstdio>
#include <utility>
#include <variant>
#include <vector>

#include "app/application.h"
#include "app/live_objects.h"
#include "pack/catalogue.h"
#include "pack/instance/booths/booth.h"
#include "pack/map/map_container.h"

namespace pq {

namespace {

using Field = std::variant<bool Booth::*, uint32_t Booth::*, int32_t Booth::*, double Booth::*, std::string Booth::*>;
// Ties a record key to the Booth member that holds its value. The variant carries the member's
// type, so one table serves bool, unsigned, signed, double and string fields.
struct Named {
  const char* key;
  Field field;
};

// The fields a record names, by key.
const std::vector<Named>& recordFields() {
  // Built on the first call and constant afterwards, which keeps the Field pointers handed out by
  // fieldOf valid. A key missing here is skipped by both restoreFields and the refresh loop of
  // autoSaved.
  static const std::vector<Named> t = {
      {"adaScenery", &Booth::adaScenery},   {"idefault", &Booth::idefault},
      {"builded", &Booth::builded},         {"booked", &Booth::booked},
      {"canceled", &Booth::canceled},       {"canDestroy", &Booth::canDestroy},
      {"expPoint", &Booth::expPoint},       {"level_", &Booth::level_},
      {"opened", &Booth::opened},           {"popularity", &Booth::popularity},
      {"persen_usedtimer", &Booth::persen_usedtimer},
      {"simpanGaji", &Booth::simpanGaji},   {"today_used", &Booth::today_used},
      {"total_income", &Booth::total_income}, {"today_income", &Booth::today_income},
      {"today_expend", &Booth::today_expend}, {"todayPop_kumu", &Booth::todayPop_kumu},
      {"used", &Booth::used},               {"used_timer", &Booth::used_timer},
      {"id", &Booth::id},                   {"nama_tampil", &Booth::nama_tampil},
      {"daily_gaji", &Booth::daily_gaji},   {"single", &Booth::single}};
  return t;
}

// Refreshed at every save where the record holds them (the first 19, and
// the player-given name, which would otherwise be lost on a reload).
bool isSaveKey(const std::string& k) {
  // The table's id, daily_gaji and single are left out here. autoSaved writes the last two itself
  // for a facility, a room writes single in overrideRecord, and id keeps the value the record was
  // made with.
  static const std::vector<std::string> keys = {
      "adaScenery", "idefault",     "builded",      "booked",       "canceled",    "canDestroy", "expPoint",
      "level_",     "opened",       "popularity",   "persen_usedtimer", "simpanGaji", "today_used", "total_income",
      "today_income", "today_expend", "todayPop_kumu", "used",       "used_timer",  "nama_tampil"};
  return std::find(keys.begin(), keys.end(), k) != keys.end();
}

// Keys that restoreFields passes over. Of these, idefault alone has an entry in recordFields, so
// it is refreshed at a save but not read back; the others have no field to receive them.
bool isNotSave(const std::string& k) {
  static const std::vector<std::string> keys = {"ob",       "jenis",         "idefault",  "ptile",
                                                "customer", "visitor_antri", "antriStand"};
  return std::find(keys.begin(), keys.end(), k) != keys.end();
}

// The visitor is instantiated once per alternative of Field, so each member type must be one a
// Value can be built from.
Value fieldValue(const Booth& b, const Field& f) {
  return std::visit([&](auto m) { return Value(b.*m); }, f);
}

// Reads the value with the accessor that fits the member's type. A new alternative in Field needs
// its own branch here, or it falls into the text case.
void setField(Booth& b, const Field& f, const Value& v) {
  std::visit(
      [&](auto m) {
        using T = std::remove_reference_t<decltype(b.*m)>;
        // The type of b.*m is a reference, so without the remove_reference above none of these
        // comparisons would match.
        if constexpr (std::is_same_v<T, bool>)
          b.*m = v.flag();
        else if constexpr (std::is_same_v<T, uint32_t>)
          b.*m = v.u32();
        else if constexpr (std::is_same_v<T, int32_t>)
          b.*m = v.i32();
        else if constexpr (std::is_same_v<T, double>)
          b.*m = v.num();
        else
          b.*m = v.str();
      },
      f);
}

const Field* fieldOf(const std::string& key) {
  for (const Named& n : recordFields())
    if (key == n.key) return &n.field;
  return nullptr;
}

void trace(const std::string& s) { std::fprintf(stderr, "building: %s\n", s.c_str()); }

// Gives -1 for null as well as for an object that is not a LiveGuest; checkOverRecord likewise
// reads a saved customer of -1 as nobody.
double guestIdOf(MapObject* guest) {
  auto* g = dynamic_cast<LiveGuest*>(guest);
  return g ? g->guestId() : -1;
}

}  // namespace

// ---- A new building -----------------------------------------------------------

void Booth::initFirstVarsCreated() {
  level_ = 1;
  canDestroy = builded = opened = booked = canceled = adaScenery = simpanGaji = false;
  customer = nullptr;
  used_timer = 0;
  used = expPoint = 0;
  single = true;
  // The kind's own starting values go in here. An override may change what is set above, such as
  // single, but popularity and the income counts are assigned below and would overwrite its
  // choice.
  overrideVars();
  popularity = 0;
  // The id must be set before this runs, since it ends the shown name: a text of "Shop " with id 4
  // gives "Shop 4". A lobby keeps the name it has.
  if (!akuLobby) nama_tampil = refEntry("nic").text() + std::to_string(id);
  total_income = today_income = lastDay_income = today_used = daily_gaji = 0;
  today_expend = 0;
  todayPop_kumu = 0;
}

Value Booth::identityRecord() const {
  return Value::record({{"adaScenery", adaScenery},
                        {"ob", Value::link(this)},
                        {"jenis", jenis},
                        {"id", id},
                        {"idefault", idefault},
                        {"ptile", Value::point(ptile.x, ptile.y)}});
}

// The part of a fresh record that facilities and rooms share. Both temp_record versions add their
// own keys to it, and a key left out there is not added by the refresh loop at a later save.
Value Booth::newRecord() const {
  Value r = identityRecord();
  r.set("builded", builded);
  r.set("booked", booked);
  r.set("boothSort", Value());
  r.set("canDestroy", canDestroy);
  r.set("canceled", canceled);
  r.set("customer", Value());
  return r;
}

// These counts are all in recordFields and isSaveKey, so once written here they are refreshed at
// each save and read back on a restore.
void Booth::writeCounts(Value& r) const {
  r.set("today_used", today_used);
  r.set("total_income", total_income);
  r.set("today_income", today_income);
  r.set("today_expend", today_expend);
  r.set("todayPop_kumu", todayPop_kumu);
  r.set("used", used);
  r.set("used_timer", used_timer);
}

void Booth::chargeBuild() {
  if (parent_) parent_->PlaySound("coin1");
  // The cost goes in as a negative amount: a level 1 price of 500 is booked as -500.
  updateMoney("build", nullptr, -levelValue("price", 1));
}

void Booth::temp_record() {
  Value r = newRecord();
  r.set("daily_gaji", daily_gaji);
  r.set("expPoint", expPoint);
  r.set("level_", level_);
  r.set("nama_tampil", nama_tampil);
  r.set("opened", opened);
  r.set("popularity", popularity);
  // A minibooth's record holds antriStand, its table of taken places, in place of this key.
  // autoSaved refreshes existing keys, so it does not bring persen_usedtimer back for a minibooth.
  if (!minibooth) r.set("persen_usedtimer", persen_usedtimer);
  r.set("single", single);
  r.set("simpanGaji", simpanGaji);
  writeCounts(r);
  r.set("visitor_antri", Value::list());
  if (minibooth) r.set("antriStand", antri.clone());
  main->game.slot("objects").slot("Facility").push(r);
  // REC must be set for autoSaved and endSaved to do anything; both return at once when it is not
  // a record.
  REC = r;
  chargeBuild();

  // Research points: 1, or the kind's first and later amounts.
  Value& game = main->game;
  const Value& create = std::as_const(game)["RP_createData"];
  uint32_t points = 1;
  if (create.has(jenis)) {
    const Value& add = serbi().ResearchPoint["addPoint"][jenis];
    // A stored 0 means this kind has not yet earned its first amount. With amounts 5 and 2, the
    // first building gives 5 and turns the flag to 1, and later ones give 2. A kind without an
    // entry gives 1.
    if (create[jenis].num() == 0) {
      points = add[0].u32();
      game.slot("RP_createData").set(jenis, 1);
    } else {
      points = add[1].u32();
    }
  }
  addTo(game.slot("totalRP"), "Facility", points);
  main->hitungTotalRP(false, points);
  main->adaPathBaru = true;
}

// Walks to the first of up to three flags still at 0, sets it and pays the amount at that
// position. Flags 1, 0, 0 pay amount 1 and become 1, 1, 0; once all three are set, amount 3 is
// paid every time.
void Booth::addBuildPoints(const std::string& category) {
  Value& flags = main->game.slot("RP_createData").slot(jenis);
  size_t i = 0;
  while (i < 3 && i < flags.size() && std::as_const(flags)[static_cast<int>(i)].num() != 0) ++i;
  if (i < 3 && i < flags.size()) flags.set(static_cast<int>(i), 1);
  const uint32_t points = serbi().ResearchPoint["addPoint"][jenis][static_cast<int>(std::min<size_t>(i, 3))].u32();
  addTo(main->game.slot("totalRP"), category, points);
  main->hitungTotalRP(false, points);
}

// ---- Restore -------------------------------------------------------------------

void Booth::restoreFields(const std::vector<std::string>& skip) {
  const Value& r = REC;
  for (const auto& [key, v] : r.entries()) {
    // The skip list lets a caller hold back further keys for its kind, on top of those in
    // isNotSave.
    if (isNotSave(key) || std::find(skip.begin(), skip.end(), key) != skip.end()) continue;
    if (const Field* f = fieldOf(key)) setField(*this, *f, v);
  }
  // The level picks prices, reductions and art labels, so it is brought into range before anything
  // uses it: 0 becomes 1 and 7 becomes 3, with a line in the trace.
  if (level_ < 1 || level_ > 3) {
    uint32_t fixed = std::clamp<uint32_t>(level_, 1, 3);
    trace(jenis + "_" + std::to_string(id) + ": saved level " + std::to_string(level_) + " is not 1 to 3; level " +
          std::to_string(fixed) + " is used");
    level_ = fixed;
  }
}

// First step of a restore. Guests are not linked yet, so the queue gets one null per saved id;
// checkOverRecord then fills the places and dropUnclaimedQueue removes those still empty.
void Booth::initRecVarsCreated() {
  restoreFields();
  if (minibooth && std::as_const(REC).has("antriStand")) antri = std::as_const(REC)["antriStand"].clone();
  if (akuFacility) visitor_antri.assign(std::as_const(REC)["visitor_antri"].size(), nullptr);
  customer = nullptr;
}

// Called with one restored guest and its id. It claims the guest's part as customer, its place in
// the queue, or both, by comparing the id with the saved numbers.
void Booth::checkOverRecord(MapGuest* guest, int32_t guestId) {
  const Value& r = REC;
  const Value& saved = r["customer"];
  if (saved.num() == -1)
    customer = nullptr;
  else if (saved.isNumber() && saved.num() == guestId)
    customer = guest;
  // A room leaves the free list only for the guest that booked it: one that
  // only held it is still on its way.
  if (akuRoom && booked && parent_) {
    Value free = std::as_const(parent_->rooms)[jenis];
    for (size_t i = 0; free.isList() && i < free.size(); ++i)
      if (std::as_const(free)[static_cast<int>(i)].linked() == this) {
        // The loop stops right after the removal, because the indexes behind it have shifted.
        free.removeAt(static_cast<int>(i));
        break;
      }
  }
  if (akuFacility) {
    const Value& ids = r["visitor_antri"];
    for (size_t i = 0; i < ids.size() && i < visitor_antri.size(); ++i)
      if (ids[static_cast<int>(i)].num() == guestId && !visitor_antri[i]) {
        // Filling the place with the same index keeps the saved order: with saved ids 7, 3 and
        // guest 3 restored first, the guest still stands second. A place already taken is passed
        // over.
        visitor_antri[i] = guest;
        break;
      }
  }
}

// Must follow the last checkOverRecord, since a null here means that no guest claimed the place.
// Running it earlier would shrink the queue and shift the places against the saved ids.
void Booth::dropUnclaimedQueue() {
  visitor_antri.erase(std::remove(visitor_antri.begin(), visitor_antri.end(), nullptr), visitor_antri.end());
  // A booking without a customer would never reach out(), which ends a facility's visit, so the
  // building would stay occupied.
  if (akuFacility && booked && !customer) {
    trace(name + ": booked for a guest that is gone; it is free again");
    booked = canceled = false;
    wallOnEnter(false);
  }
  followQueue();
}

// ---- Save ----------------------------------------------------------------------

void Booth::autoSaved() {
  if (!REC.isRecord()) return;
  const Value& r = REC;
  // Goes through the keys the record already holds, so this loop refreshes values but adds no key.
  for (const std::string& key : r.keys())
    if (isSaveKey(key))
      if (const Field* f = fieldOf(key)) REC.set(key, fieldValue(*this, *f));
  if (!akuJroom) {
    if (akuFacility) {
      REC.set("daily_gaji", daily_gaji);
      REC.set("single", single);
      Value ids = Value::list();
      // Guests are saved as ids in queue order, and null places are left out.
      for (MapGuest* g : visitor_antri)
        if (g) ids.push(guestIdOf(g));
      REC.set("visitor_antri", ids);
    }
  }
  overrideRecord();
  // From here the links to the live building are taken out of the record and the booths table, so
  // the saved data holds none. endSaved must follow to put them back.
  REC.set("ob", Value());
  if (parent_ && std::as_const(parent_->booths).has(name)) parent_->booths.set(name, Value());
  if (!akuLobby) REC.set("boothSort", Value());
}

// Counterpart of autoSaved, restoring the links it cleared under the same conditions.
void Booth::endSaved() {
  if (!REC.isRecord()) return;
  REC.set("ob", Value::link(this));
  if (!akuLobby) REC.set("boothSort", boothSort);
  if (parent_ && std::as_const(parent_->booths).has(name)) parent_->booths.set(name, Value::link(this));
}

// ---- The day's roll-over ------------------------------------------------------

void Booth::Boothing() { endDayRecord(); }

void Booth::endDayRecord() {
  // Has to come before the reset, which sets today_income to 0. The totals, total_income and used,
  // run on across days.
  lastDay_income = today_income;
  reloadDayRecord();
}

void Booth::reloadDayRecord() {
  today_income = today_used = 0;
  today_expend = 0;
  todayPop_kumu = 0;
}

}  // namespace pq

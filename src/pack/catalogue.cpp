// Builds the catalogue once, checks it and freezes it; the entry and exit
// cell resolution; the self-check of every section.
#include "pack/catalogue.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>

#include "pack/catalogue_build.h"
#include "pack/catalogue_check.h"
#include "pack/catalogue_checks.h"
#include "pack/catalogue_lookup.h"

namespace pq {

// ---- builder helpers ------------------------------------------------------

namespace catbuild {

// One list shared by put, rec and selfCheck. Being a function-local static, it exists from the
// first call, whichever builder makes it. buildCatalogue empties it before the builders run, and
// selfCheck copies its entries into the report.
std::vector<std::string>& buildProblems() {
  static std::vector<std::string> problems;
  return problems;
}

// A duplicate key is noted rather than thrown, so the build goes on and one self-check can report
// every clash. The later value then replaces the earlier one in the slot. `where` only serves the
// message. The returned reference is the stored value itself, so a caller can go on filling it in
// place.
Value& put(Value& parent, const std::string& key, Value v, const std::string& where) {
  if (parent.has(key))
    buildProblems().push_back("duplicate key \"" + key + "\"" + (where.empty() ? "" : " in " + where));
  Value& slot = parent.slot(key);
  slot = std::move(v);
  return slot;
}

Value rec(std::initializer_list<Value::Entry> entries) {
  Value r = Value::record();
  for (const auto& e : entries) {
    // Tested before set, because afterwards the key would be there in any case. The first entry's
    // key names the record in the message, as the record does not know yet where it will be
    // stored.
    if (r.has(e.first))
      buildProblems().push_back("duplicate key \"" + e.first + "\" in a record starting with \"" +
                                entries.begin()->first + "\"");
    r.set(e.first, e.second);
  }
  return r;
}

// Each pair is row first, then column, so a point's x() is a row and its y() a column. enterArrayI
// and outerArrayI read the tables in that order.
Value points(std::initializer_list<std::pair<int, int>> cells) {
  Value out = Value::list();
  for (const auto& [row, col] : cells) out.push(Value::point(row, col));
  return out;
}

Value texts(std::initializer_list<const char*> items) {
  Value out = Value::list();
  for (const char* s : items) out.push(s);
  return out;
}

Value numbers(std::initializer_list<double> items) {
  Value out = Value::list();
  for (double d : items) out.push(d);
  return out;
}

}  // namespace catbuild

// ---- small rules ----------------------------------------------------------

int frameIndex(int frame) {
  // Frame 1 gives index 0. Zero and negative frames throw instead of yielding a negative index;
  // there is no upper limit here, so the caller still has to compare the result with its own list.
  if (frame < 1) throw ValueError("frame " + std::to_string(frame) + " is not a drawn frame (frames count from 1)");
  return frame - 1;
}

// The opening hour counts as open and the closing hour as closed. With 8 to 20, hour 8 is open and
// hour 20 is not. An opening hour of 0 means open all day, whatever `closed` holds.
bool isOpenAt(int opened, int closed, int hour) {
  if (opened == 0) return true;
  if (opened < closed) return hour >= opened && hour < closed;
  // Hours that run past midnight: with 22 to 4, hour 23 passes the first test, hour 3 passes the
  // second, and hour 12 fails both.
  if (opened > closed) return hour >= opened || hour < closed;
  return true;  // equal non-zero hours: a full day round
}

bool isOpenAt(const Value& kind, int hour) { return isOpenAt(kind.at("opened").i(), kind.at("closed").i(), hour); }

// ---- the catalogue --------------------------------------------------------

namespace {

// Runs the builders in the order the header gives, then checks, then freezes. The check has to
// wait for all of them because it compares sections with each other: plants and booths, for
// example, are looked up against Extra_Upgrade, which the last builder fills.
Catalogue buildCatalogue() {
  Catalogue c;
  catbuild::buildProblems().clear();
  buildMapTables(c);
  buildTilesAndPlants(c);
  buildBooths(c);
  buildGuestsAndStaff(c);
  buildMissions(c);
  buildProgress(c);

  std::string problems = selfCheck(c);
  if (!problems.empty()) {
    // The whole report is printed before the abort, so a debug build stops with every problem
    // listed. With NDEBUG defined the report is all that happens, and the catalogue is frozen and
    // returned as it was built.
    std::fprintf(stderr, "catalogue self-check failed:\n%s", problems.c_str());
#ifndef NDEBUG
    std::abort();
#endif
  }

  // Freezing comes last, since the builders write to these values. The list is kept by hand: a
  // Value member added to Catalogue must be added here to become read-only, and to `members` in
  // selfCheck to be checked.
  for (Value* v : {&c.dataOb, &c.Mission, &c.Achievements, &c.Extra_Upgrade, &c.Unlocked, &c.ResearchPoint, &c.Tips,
                   &c.EXPAND, &c.enterArray, &c.outerArray, &c.enterByCar, &c.enterCar, &c.outerCar,
                   &c.tileTutorial, &c.resortName})
    v->freeze();
  return c;
}

// Levels count from 0, so with three map sizes 0, 1 and 2 are accepted. Both entry and exit
// lookups pass through here first, so a bad level throws before any table is read.
const Value& mapSize(const Catalogue& c, int level) {
  if (!c.EXPAND.isList() || level < 0 || static_cast<size_t>(level) >= c.EXPAND.size())
    throw ValueError("expansion level " + std::to_string(level) + " out of range");
  return c.EXPAND[level];
}

// Bounds check shared by the entry and exit tables; `name` only tells the reader of the error
// which table was meant.
const Value& cell(const Value& table, int index, const char* name) {
  if (!table.isList() || index < 0 || static_cast<size_t>(index) >= table.size())
    throw ValueError(std::string("index ") + std::to_string(index) + " out of range of " + name);
  return table[index];
}

}  // namespace

// The language runs this initialisation once, even when several threads make the first call
// together; the others wait for it. Builders and checks must work on the Catalogue they are handed
// and never call serbi(), because entering the initialisation again while it runs is undefined
// behaviour.
const Catalogue& serbi() {
  static const Catalogue catalogue = buildCatalogue();
  return catalogue;
}

// The tables hold fixed cells plus the markers 0 and -1, which stand for places counted back from
// the far edge, so one table serves every map size. The result keeps the table's order: x is the
// row, y the column.
Point Catalogue::enterArrayI(const std::string& kind, int index, int level) const {
  const Value& size = mapSize(*this, level);
  double cols = size.at("COLS").num(), rows = size.at("ROWS").num();
  if (kind == "car") {
    const Value& p = cell(enterCar, index, "enterCar");
    double row = p.x(), col = p.y();
    // On a 40 by 40 map a car entry stored as (0, -1) becomes row 40 - 3 = 37 and column 40 - 6 =
    // 34. Other values are used as they stand.
    col = col == 0 ? cols - 5 : col == -1 ? cols - 6 : col;
    row = row == 0 ? rows - 3 : row == -1 ? rows - 6 : row;
    return {row, col};
  }
  if (kind == "people" || kind == "bycar") {
    const Value& p = kind == "people" ? cell(enterArray, index, "enterArray") : cell(enterByCar, index, "enterByCar");
    // Here only a column of 0 is a marker: on a 40 column map it becomes 37. The row is returned
    // as stored, even when it is 0 or -1.
    double col = p.y() == 0 ? cols - 3 : p.y();
    return {p.x(), col};
  }
  throw ValueError("unknown entry kind \"" + kind + "\"");
}

Point Catalogue::outerArrayI(const std::string& kind, int index, int level) const {
  const Value& size = mapSize(*this, level);
  double cols = size.at("COLS").num(), rows = size.at("ROWS").num();
  // Unlike enterArrayI, an unknown kind does not throw; whatever is not "people" reads the
  // outerCar table.
  const Value& p = kind == "people" ? cell(outerArray, index, "outerArray") : cell(outerCar, index, "outerCar");
  double row = p.x(), col = p.y();
  // The markers differ from those of a car entry: column 0 is cols - 3 here, not cols - 5, and row
  // -1 is the fixed row 1, not rows - 6. On a 40 by 40 map (-1, 0) gives row 1, column 37.
  col = col == 0 ? cols - 3 : col == -1 ? cols - 6 : col;
  row = row == 0 ? rows - 3 : row == -1 ? 1 : row;
  return {row, col};
}

// ---- self-check -----------------------------------------------------------

namespace {

using catcheck::whole;

// Each method reports through fail and returns instead of throwing, so one run gathers as many
// problems as it can. When need gives null there is no value to test, and the method ends there.
struct Checker : catcheck::Problems {
  // A non-null result is a list of exactly n entries, so callers may read index 0 to n - 1 without
  // testing the size again.
  const Value* list(const Value& rec, const std::string& key, size_t n, const std::string& where) {
    const Value* v = need(rec, key, where);
    if (!v) return nullptr;
    if (!v->isList() || v->size() != n) {
      fail(where + "." + key + ": expected a list of " + std::to_string(n));
      return nullptr;
    }
    return v;
  }
  void number(const Value& rec, const std::string& key, const std::string& where) {
    if (const Value* v = need(rec, key, where); v && !v->isNumber()) fail(where + "." + key + ": not a number");
  }
  void text(const Value& rec, const std::string& key, const std::string& where) {
    if (const Value* v = need(rec, key, where); v && !v->isText()) fail(where + "." + key + ": not a text");
  }
  void flag(const Value& rec, const std::string& key, const std::string& where) {
    if (const Value* v = need(rec, key, where); v && !v->isFlag()) fail(where + "." + key + ": not a flag");
  }
  void money(const Value& rec, const std::string& key, const std::string& where) {
    if (const Value* v = need(rec, key, where); v && !whole(*v)) fail(where + "." + key + ": not whole money");
  }
  void moneyList(const Value& rec, const std::string& key, size_t n, const std::string& where) {
    if (const Value* v = list(rec, key, n, where))
      for (const Value& e : *v)
        if (!whole(e)) fail(where + "." + key + ": not whole money");
  }
  void numberList(const Value& rec, const std::string& key, size_t n, const std::string& where) {
    if (const Value* v = list(rec, key, n, where))
      for (const Value& e : *v)
        if (!e.isNumber()) fail(where + "." + key + ": not a list of numbers");
  }
  // A drawn frame: a whole number counted from 1.
  void frame(const Value& rec, const std::string& key, const std::string& where) {
    // whole is tested first, so num() is compared only for a whole number. Frame 0 is reported,
    // frame 1 passes.
    if (const Value* v = need(rec, key, where); v && (!whole(*v) || v->num() < 1))
      fail(where + "." + key + ": drawn frame " + v->str() + " below 1");
  }
  // Equal ends are allowed: [3, 3] passes, [5, 3] is reported. The size is tested before the two
  // entries are read, so the order of the conditions matters.
  void pair(const Value& v, const std::string& where) {
    if (!v.isList() || v.size() != 2 || !v[0].isNumber() || !v[1].isNumber() || v[0].num() > v[1].num())
      fail(where + ": expected a pair [low, high]");
  }
  void pointList(const Value& v, size_t n, const std::string& where) {
    if (!v.isList() || v.size() != n) {
      fail(where + ": expected a list of " + std::to_string(n) + " points");
      return;
    }
    for (const Value& p : v)
      if (!p.isPoint()) fail(where + ": not a point");
  }
  void textList(const Value& v, size_t n, const std::string& where) {
    if (!v.isList() || v.size() != n) {
      fail(where + ": expected a list of " + std::to_string(n) + " texts");
      return;
    }
    for (const Value& t : v)
      if (!t.isText() || t.text().empty()) fail(where + ": not a text");
  }
};

// The number after a key's prefix ("TILE_83" -> 83), or -1.
int keyNumber(const std::string& key, const std::string& prefix) {
  // rfind with position 0 can match only at the start, so this is a "starts with" test. A bare
  // prefix such as "TILE_" has no digits and gives -1 as well.
  if (key.rfind(prefix, 0) != 0 || key.size() == prefix.size()) return -1;
  int n = 0;
  for (size_t i = prefix.size(); i < key.size(); ++i) {
    if (key[i] < '0' || key[i] > '9') return -1;
    n = n * 10 + (key[i] - '0');
  }
  // Writing the number back and comparing refuses leading zeros: "TILE_083" reads as 83, but "83"
  // differs from "083", so the result is -1. That way two spellings cannot pass for the same kind.
  return std::to_string(n) == key.substr(prefix.size()) ? n : -1;
}

void checkMapTables(Checker& k, const Catalogue& c) {
  if (!c.EXPAND.isList() || c.EXPAND.size() != 3) {
    k.fail("EXPAND: expected 3 map sizes");
  } else {
    // Starting at 0 forces the first map to have a positive size. Each later one must be strictly
    // larger than the one before, so sizes 20, 30, 30 are reported at index 2.
    double last = 0;
    for (size_t i = 0; i < 3; ++i) {
      const Value& e = c.EXPAND[i];
      std::string where = "EXPAND[" + std::to_string(i) + "]";
      const Value* cols = k.need(e, "COLS", where);
      const Value* rows = k.need(e, "ROWS", where);
      if (cols && rows && (!whole(*cols) || cols->num() != rows->num() || cols->num() <= last))
        k.fail(where + ": COLS and ROWS must be equal and grow with the level");
      if (cols) last = cols->num();
      if (const Value* lahan = k.need(e, "lahan", where); lahan && !lahan->isPoint()) k.fail(where + ".lahan: not a point");
    }
    k.moneyList(c.EXPAND, "price", 3, "EXPAND");
  }
  k.pointList(c.enterArray, 6, "enterArray");
  k.pointList(c.outerArray, 6, "outerArray");
  k.pointList(c.enterByCar, 4, "enterByCar");
  k.pointList(c.enterCar, 5, "enterCar");
  k.pointList(c.outerCar, 5, "outerCar");
  k.textList(c.tileTutorial, 6, "tileTutorial");
  if (c.tileTutorial.isList())
    for (const Value& t : c.tileTutorial) {
      // The text is split at its first underscore. The letters put in front let keyNumber check
      // each half: "12_7" becomes "r12" and "c7", giving 12 and 7. An empty half leaves only the
      // prefix and fails, and "1_2_3" fails because "2_3" is not all digits.
      auto bar = t.text().find('_');
      if (bar == std::string::npos || keyNumber("r" + t.text().substr(0, bar), "r") < 0 ||
          keyNumber("c" + t.text().substr(bar + 1), "c") < 0)
        k.fail("tileTutorial: \"" + t.text() + "\" is not row_column");
    }
  k.textList(c.resortName, 11, "resortName");
}

// Kinds with a frame number 0 that nothing ever draws.
const std::set<std::string> kUndrawn = {"TILE_81", "TILE_97", "PLANT_0", "PLANT_9"};

void checkTiles(Checker& k, const Value& tiles) {
  if (!tiles.isRecord() || tiles.size() != 26) k.fail("Tile: expected 26 tile kinds");
  // A wrong count is reported but the kinds present are still checked; only a value that is no
  // record ends the check, since it has no entries to walk.
  if (!tiles.isRecord()) return;
  for (const auto& [key, t] : tiles.entries()) {
    std::string where = "Tile." + key;
    int n = keyNumber(key, "TILE_");
    if (n < 0) k.fail(where + ": key is not TILE_ and a number");
    if (!kUndrawn.count(key)) k.frame(t, "fr", where);
    // Its frame number has already been checked above, so the remaining tests, which expect the
    // full set of keys, are skipped.
    if (key == "TILE_15") {
      if (t.size() != 1) k.fail(where + ": a picture only, expected just \"fr\"");
      continue;
    }
    // The nine are "fr" and the eight keys looked up below. Since each of those is asked for by
    // name, the count catches a key too many. A key added to the tiles needs this number raised
    // and a check of its own.
    if (t.size() != 9) k.fail(where + ": expected 9 keys");
    k.text(t, "nama", where);
    k.text(t, "lbl", where);
    k.flag(t, "walkable", where);
    k.flag(t, "plenty", where);
    k.money(t, "price", where);
    k.number(t, "pop", where);
    if (const Value* m = k.need(t, "mainJenis", where); m && m->num() != 0 && m->num() != 1)
      k.fail(where + ".mainJenis: expected 0 or 1");
    if (const Value* j = k.need(t, "jenis", where); j && j->num() != n) k.fail(where + ".jenis: differs from the key");
  }
}

void checkPlants(Checker& k, const Value& plants, const Catalogue& c) {
  if (!plants.isRecord() || plants.size() != 20) k.fail("Scenery: expected 19 plant kinds and listing");
  if (!plants.isRecord()) return;
  std::set<std::string> buyable;
  for (const auto& [key, p] : plants.entries()) {
    // The listing lies in the same record as the plants, which is why the count above is 19 kinds
    // plus one.
    if (key == "listing") continue;
    std::string where = "Scenery." + key;
    if (keyNumber(key, "PLANT_") < 0) k.fail(where + ": key is not PLANT_ and a number");
    k.text(p, "nama", where);
    k.text(p, "lbl", where);
    k.number(p, "jenis", where);
    k.money(p, "price", where);
    k.number(p, "pop", where);
    if (!kUndrawn.count(key)) k.frame(p, "fr", where);
    // Either unlock key is enough to count as buyable here. The listing pass below then asks for
    // both, so a listed plant carrying only one of the rules is reported there.
    if (p.has("unlocked_level") || p.has("unlocked_persen")) buyable.insert(key);
  }
  const Value* listing = k.need(plants, "listing", "Scenery");
  if (!listing) return;
  std::set<std::string> listed;
  for (const Value& key : *listing) {
    std::string where = "Scenery.listing " + key.str();
    if (!listed.insert(key.str()).second) k.fail(where + ": listed twice");
    // isText comes first because has and at need the key as text. The continue keeps at() from
    // being called for a plant that does not exist, which would be an error.
    if (!key.isText() || !plants.has(key.text())) {
      k.fail(where + ": no such plant");
      continue;
    }
    const Value& p = plants.at(key.text());
    k.number(p, "unlocked_level", where);
    k.number(p, "unlocked_persen", where);
    if (p.has("jenis") && p.at("jenis").num() != keyNumber(key.text(), "PLANT_"))
      k.fail(where + ": jenis differs from the key");
  }
  // Comparing the sets works both ways: it finds a plant with unlock rules that is not listed, and
  // a listed plant without them. Order in the listing plays no part.
  if (listed != buyable) k.fail("Scenery: the plants with unlock rules are not the listed ones");

  // The price cuts read their percent from the resort upgrades.
  if (c.Extra_Upgrade.isRecord())
    for (const Value& key : *listing) {
      // An empty name means the plant has no price cut to look up. Otherwise the upgrade must
      // exist and hold a number in `val`.
      std::string up = plantPriceCutUpgrade(key.str());
      if (up.empty()) continue;
      if (!c.Extra_Upgrade.has(up) || !c.Extra_Upgrade.at(up).has("val") ||
          !c.Extra_Upgrade.at(up).at("val").isNumber())
        k.fail("Scenery." + key.str() + ": price-cut upgrade " + up + " has no val");
    }
}

// Checked by name, so a kind left out of the build is reported. A new kind needs an entry here and
// a higher count in checkBooths, and for a facility also a longer dataOb.listing.
const char* const kBoothKinds[] = {"Lobby",  "Cottage",    "Lodge",      "Icecream",   "Hotdog",     "Taco",
                                   "Giftshop", "Arcade",   "Sauna",      "Jacuzi",     "Gym",        "Pool",
                                   "Medical", "Minimarket", "Bar",       "Spa",        "JapanResto", "BaratResto",
                                   "IndiaResto", "Golf",   "JanitorRoom"};

// The ground mark of a footprint.
int blokOf(const std::string& name, int rows, int cols) {
  // The lobby is decided by name before its footprint is looked at. For the rest orientation
  // matters: 3 rows by 4 columns is 54, while 4 by 3 has no mark and gives -1. As `blok` must be
  // at least 1, a footprint without a mark is always reported.
  if (name == "Lobby") return 50;
  if (rows == 2 && cols == 2) return 51;
  if (rows == 3 && cols == 3) return 52;
  if (rows == 4 && cols == 4) return 53;
  if (rows == 3 && cols == 4) return 54;
  if (rows == 1 && cols == 1) return 55;
  if (rows == 2 && cols == 3) return 56;
  return -1;
}

void checkBooth(Checker& k, const std::string& name, const Value& b, const Catalogue& c) {
  std::string where = "Booth." + name;
  for (const char* key : {"nama", "nic", "mainJenis", "jenis"}) k.text(b, key, where);
  if (b.has("jenis") && b.at("jenis").text() != name) k.fail(where + ".jenis: differs from the key");
  for (const char* key : {"fr", "wall", "wall_alpha", "blok"}) k.frame(b, key, where);
  const Value* rows = k.need(b, "ROWS", where);
  const Value* cols = k.need(b, "COLS", where);
  const Value* stand = k.need(b, "standbooth", where);
  // The rest depends on the footprint, so without these three keys the booth is not checked
  // further.
  if (!rows || !cols || !stand) return;
  // A booth without mainJenis gets an empty category, which the category test below reports as
  // unknown.
  const std::string cat = b.has("mainJenis") ? b.at("mainJenis").text() : "";
  bool oneTile = rows->num() == 1 && cols->num() == 1;
  if (stand->flag() != oneTile) k.fail(where + ".standbooth: differs from the footprint");
  if (b.has("blok") && b.at("blok").num() != blokOf(name, rows->i(), cols->i()))
    k.fail(where + ".blok: not the footprint's ground mark");

  for (const char* key : {"opened", "closed"})
    if (const Value* h = k.need(b, key, where); h && (!whole(*h) || h->num() < 0 || h->num() > 23))
      k.fail(where + "." + key + ": not an hour 0..23");
  // Zero is left out because isOpenAt takes an opening hour of 0 as open all day, so 0 and 0 is a
  // valid pair.
  if (b.has("opened") && b.has("closed") && b.at("opened").num() != 0 && b.at("opened").num() == b.at("closed").num())
    k.fail(where + ": opened equals closed");

  // A stand is a facility on a single tile. The footprint alone does not make one: a 1 by 1 booth
  // of another category has standbooth set but is checked with three levels.
  bool isStand = oneTile && cat == "Facility";
  bool isJanitor = cat == "JanitorRoom";
  bool walkIn = cat == "Facility" && !oneTile;
  if (cat != "Lobby" && cat != "Room" && cat != "Facility" && cat != "JanitorRoom")
    k.fail(where + ".mainJenis: unknown category \"" + cat + "\"");

  k.moneyList(b, "price", 3, where);
  k.number(b, "drainpop", where);
  k.numberList(b, "pop", 4, where);
  // Length of the tables that hold one entry per level: a stand has a single level, the others
  // three. `price` and `pop` keep their fixed lengths for both.
  size_t levels = isStand ? 1 : 3;
  if (const Value* exp = k.list(b, "Exp", levels, where); exp && (*exp)[0].num() != 0)
    k.fail(where + ".Exp: entry 0 must be 0");
  if (!isJanitor) {
    if (cat != "Lobby") k.moneyList(b, "booked_price", 3, where);
    k.number(b, "sumStaff", where);
    k.moneyList(b, "salary", levels, where);
    k.numberList(b, "UT", levels, where);
    // One row per level: a stand has one row of 1 entry, other booths three rows of 4.
    if (const Value* add = k.list(b, "Exp_add", levels, where))
      for (const Value& row : *add)
        if (!row.isList() || row.size() != (isStand ? 1u : 4u)) k.fail(where + ".Exp_add: wrong row length");
  } else {
    // The janitor room is paid for through these two lists in place of booked_price and salary, so
    // the tables of the other branch are not asked for.
    k.moneyList(b, "hire_price", 3, where);
    k.moneyList(b, "gaji_pokok", 3, where);
  }
  if (isStand) {
    k.number(b, "Xmax", where);
    if (b.has("RP_upgrade")) k.fail(where + ": a stand has no RP_upgrade");
  } else if (const Value* rp = k.list(b, "RP_upgrade", 3, where); rp && (*rp)[0].num() != 0) {
    k.fail(where + ".RP_upgrade: entry 0 must be 0");
  }

  // Mood effects.
  if (cat == "Lobby" || cat == "Facility") {
    // The shape of `served` follows the category: three numbers for the lobby, one [low, high]
    // pair for a stand, and a list of three pairs for a facility larger than one tile.
    const Value* mood = k.need(b, "boostMood", where);
    if (mood && cat == "Lobby") {
      k.numberList(*mood, "served", 3, where + ".boostMood");
    } else if (mood && isStand) {
      if (const Value* s = k.need(*mood, "served", where + ".boostMood")) k.pair(*s, where + ".boostMood.served");
      if (const Value* s = k.need(*mood, "canceled", where + ".boostMood")) k.pair(*s, where + ".boostMood.canceled");
    } else if (mood && walkIn) {
      const Value* served = k.list(*mood, "served", 3, where + ".boostMood");
      if (served)
        for (const Value& p : *served) k.pair(p, where + ".boostMood.served");
      const Value* canceled = k.need(*mood, "canceled", where + ".boostMood");
      // `canceled` is derived data, so it is computed again from `served` with canceledMood and
      // compared. Changing `served` by hand without updating `canceled` is reported here.
      if (served && canceled && !canceled->deepEquals(canceledMood(*served)))
        k.fail(where + ".boostMood.canceled: not a quarter of served");
    }
  }

  // Facilities name the upgrade that unlocks them (null: open from the start),
  // and that upgrade names the facility back.
  if (cat == "Facility") {
    // The link is checked from both ends: the named upgrade must exist, and its `unlocked` must be
    // this booth's name. Two facilities naming the same upgrade therefore cannot both pass.
    const Value* up = k.need(b, "extraUpgrade", where);
    if (up && !up->isNull() && !up->isText()) k.fail(where + ".extraUpgrade: not a key or null");
    if (up && up->isText() && c.Extra_Upgrade.isRecord()) {
      if (!c.Extra_Upgrade.has(up->text()))
        k.fail(where + ".extraUpgrade: no resort upgrade \"" + up->text() + "\"");
      else if (c.Extra_Upgrade.at(up->text())["unlocked"].text() != name)
        k.fail(where + ".extraUpgrade: upgrade \"" + up->text() + "\" unlocks another kind");
    }
  } else if (b.has("extraUpgrade")) {
    // For other categories the key itself is the problem, even if it holds null.
    k.fail(where + ": only facilities have extraUpgrade");
  }
}

void checkBooths(Checker& k, const Catalogue& c) {
  const Value* booths = k.need(c.dataOb, "Booth", "dataOb");
  if (!booths) return;
  if (booths->size() != 22) k.fail("Booth: expected 21 kinds and boostMood");
  for (const char* name : kBoothKinds) {
    if (const Value* b = k.need(*booths, name, "Booth")) {
      k.section(name, [&] { checkBooth(k, name, *b, c); });
    }
  }
  if (const Value* mood = k.need(*booths, "boostMood", "Booth")) {
    k.number(*mood, "targeted", "Booth.boostMood");
    k.numberList(*mood, "antri", 3, "Booth.boostMood");
    k.numberList(*mood, "masuk", 3, "Booth.boostMood");
  }

  // The menu order names every facility kind once.
  const Value* listing = k.list(c.dataOb, "listing", 17, "dataOb");
  if (!listing) return;
  std::set<std::string> listed;
  for (const Value& name : *listing) {
    if (!listed.insert(name.str()).second) k.fail("dataOb.listing: " + name.str() + " listed twice");
    // The conditions run from left to right: text first, then a known booth, and only then its
    // category is read.
    if (!name.isText() || !booths->has(name.text()) || (*booths)[name.text()]["mainJenis"].text() != "Facility")
      k.fail("dataOb.listing: " + name.str() + " is not a facility kind");
  }
  // The other direction: every facility in the record must be in the listing. boostMood lies among
  // the kinds, so entries without a mainJenis are passed over.
  for (const auto& [name, b] : booths->entries())
    if (b.isRecord() && b.has("mainJenis") && b.at("mainJenis").text() == "Facility" && !listed.count(name))
      k.fail("dataOb.listing: facility " + name + " missing");
}

}  // namespace

// Reports the problems noted while building first, then the presence of the sections, then their
// contents. It only reads the catalogue.
std::string selfCheck(const Catalogue& c) {
  Checker k;
  for (const std::string& p : catbuild::buildProblems()) k.fail(p);

  // Every section is there.
  const std::pair<const char*, const Value*> members[] = {
      {"dataOb", &c.dataOb},         {"Mission", &c.Mission},   {"Achievements", &c.Achievements},
      {"Extra_Upgrade", &c.Extra_Upgrade}, {"Unlocked", &c.Unlocked}, {"ResearchPoint", &c.ResearchPoint},
      {"Tips", &c.Tips},             {"EXPAND", &c.EXPAND},     {"enterArray", &c.enterArray},
      {"outerArray", &c.outerArray}, {"enterByCar", &c.enterByCar}, {"enterCar", &c.enterCar},
      {"outerCar", &c.outerCar},     {"tileTutorial", &c.tileTutorial}, {"resortName", &c.resortName}};
  for (const auto& [name, v] : members)
    if (!v->isContainer()) k.fail(std::string("catalogue member ") + name + " missing");
  // A section absent from dataOb is reported here by name, so the calls below simply skip Tile or
  // Scenery when it is not there.
  for (const char* s : {"Tile", "Scenery", "Booth", "listing", "Smiley", "usedTimer", "jamTidur", "istirahatTimer",
                        "jamBangun", "Visitor", "Employee"})
    k.need(c.dataOb, s, "dataOb");

  k.section("map tables", [&] { checkMapTables(k, c); });
  k.section("Tile", [&] {
    if (c.dataOb.has("Tile")) checkTiles(k, c.dataOb.at("Tile"));
  });
  k.section("Scenery", [&] {
    if (c.dataOb.has("Scenery")) checkPlants(k, c.dataOb.at("Scenery"), c);
  });
  k.section("Booth", [&] { checkBooths(k, c); });

  // The guest, staff, mission and progression sections bring their own checks.
  k.section("guests and progress", [&] { k.append(selfCheckGuestsAndProgress(c)); });
  return k.result();
}

}  // namespace pq

// The check of a saved record: the shape this game writes, as deeply as the
// restore reads it, and numbers it can keep. The same check passes a record
// before it is saved and after it is read, so what loads can be saved.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "app/app_tables.h"
#include "app/application.h"

namespace pq {

namespace {

using namespace apptables;

// ---- Shape of a saved record ----------------------------------------------

// Numbers beyond this size are no count the game keeps: they could only
// grow into infinities that no save can hold.
constexpr double kLargestNumber = 1e15;

// Tests isNumber first, so num() is read only from a number. NaN and both infinities fail, and the
// limit counts on either side: 1e15 and -1e15 still pass.
bool finite(const Value& v) {
  return v.isNumber() && std::isfinite(v.num()) && std::fabs(v.num()) <= kLargestNumber;
}

bool wholeIn(const Value& v, double lo, double hi) {
  return finite(v) && v.num() == std::trunc(v.num()) && v.num() >= lo && v.num() <= hi;
}

// Gathers the outcome of a run of tests while keeping just the first problem. A test returns
// whether its own value passed and notes a failure through fail, so callers can chain tests with
// && to stop early, or ignore the results and ask ok() at the end.
class ShapeCheck {
 public:
  // No problem text means success, so a reason handed to fail must not be empty, or the failure
  // would go unseen.
  bool ok() const { return problem_.empty(); }
  const std::string& problem() const { return problem_; }

  // Later reasons are dropped: after "day is out of range", a failure in money leaves the text as
  // it is. The constant false lets a test end in an "or fail" and still yield its own result.
  bool fail(const std::string& why) {
    if (problem_.empty()) problem_ = why;
    return false;
  }
  bool record(const Value& v, const std::string& what) { return v.isRecord() || fail(what + " is not a record"); }
  bool list(const Value& v, const std::string& what) { return v.isList() || fail(what + " is not a list"); }
  bool text(const Value& v, const std::string& what) { return v.isText() || fail(what + " is not a text"); }
  bool flag(const Value& v, const std::string& what) { return v.isFlag() || fail(what + " is not a flag"); }
  bool number(const Value& v, const std::string& what) { return finite(v) || fail(what + " is not a number"); }
  bool whole(const Value& v, double lo, double hi, const std::string& what) {
    return wholeIn(v, lo, hi) || fail(what + " is out of range");
  }

  bool numbers(const Value& rec, const std::vector<std::string>& keys, const std::string& what) {
    if (!record(rec, what)) return false;
    for (const std::string& k : keys)
      if (!number(rec[k], what + "." + k)) return false;
    return true;
  }
  bool flags(const Value& rec, const std::vector<std::string>& keys, const std::string& what) {
    if (!record(rec, what)) return false;
    for (const std::string& k : keys)
      if (!flag(rec[k], what + "." + k)) return false;
    return true;
  }
  bool listOfRecords(const Value& v, const std::string& what) {
    return list(v, what) && itemsAre(v, what, "a record", [](const Value& i) { return i.isRecord(); });
  }
  // The length has to match exactly and is tested before the items, so a list of two numbers where
  // three are due is reported as a wrong length.
  bool listOfNumbers(const Value& v, size_t n, const std::string& what) {
    if (!list(v, what)) return false;
    if (v.size() != n) return fail(what + " has the wrong length");
    return itemsAre(v, what, "a number", finite);
  }
  bool listOfTexts(const Value& v, const std::string& what) {
    return list(v, what) && itemsAre(v, what, "a text", [](const Value& i) { return i.isText(); });
  }
  // What the restore indexes into: a list or a record, or nothing.
  bool listOrNone(const Value& v, const std::string& what) { return v.isNull() || list(v, what); }
  bool recordOrNone(const Value& v, const std::string& what) { return v.isNull() || record(v, what); }
  bool textOrNone(const Value& v, const std::string& what) { return v.isNull() || text(v, what); }
  // Null items are let through as well as a null value, so a list with gaps passes here though
  // listOfRecords would refuse it.
  bool recordsOrNone(const Value& v, const std::string& what) {
    return listOrNone(v, what) &&
           itemsAre(v, what, "a record", [](const Value& i) { return i.isRecord() || i.isNull(); });
  }

 private:
  // Runs test over what items() yields and stops at the first item refused; the message names the
  // list, not the item's position. Named members of a list, such as Sum on the Scenery list, need
  // checks of their own.
  template <class Test>
  bool itemsAre(const Value& v, const std::string& what, const char* kind, Test test) {
    for (const Value& item : v.items())
      if (!test(item)) return fail(what + " holds something that is not " + kind);
    return true;
  }
  std::string problem_;
};

// Every number of the record, at any depth, of a size the game counts (a
// number that is not finite is a value the store keeps, as in a building's
// service share before its first service); `where` gets the path of the
// first one that is not.
bool numbersInRange(const Value& v, std::string& where) {
  // The opposite of finite on one point: NaN and infinities pass here, and only a finite number
  // beyond 1e15 on either side is refused.
  auto inRange = [](double d) { return !std::isfinite(d) || std::fabs(d) <= kLargestNumber; };
  if (v.isNumber()) return inRange(v.num());
  if (v.isPoint()) return inRange(v.x()) && inRange(v.y());
  if (!v.isContainer()) return true;
  // The path is built from the inside out as the recursion returns: a bad popularity in the first
  // facility gives popularity, then 0.popularity, Facility.0.popularity and at last
  // objects.Facility.0.popularity. For this, where must start empty.
  for (const auto& [k, item] : v.entries())
    if (!numbersInRange(item, where)) {
      where = where.empty() ? k : k + "." + where;
      return false;
    }
  if (v.isList()) {
    int i = 0;
    for (const Value& item : v.items()) {
      if (!numbersInRange(item, where)) {
        where = where.empty() ? std::to_string(i) : std::to_string(i) + "." + where;
        return false;
      }
      ++i;
    }
  }
  return true;
}

// A number the resort's totals are summed from: finite and in range when
// the record has it.
bool summedNumber(ShapeCheck& c, const Value& rec, const char* key, const std::string& what) {
  // A missing key passes, but a key that is there must hold a finite number; unlike in
  // numbersInRange, NaN does not pass.
  return !rec.has(key) || c.number(rec[key], what + "." + key);
}

// ---- The object records, as deeply as their restore reads them --------------

void checkBuilding(ShapeCheck& c, const Value& b, const std::string& what) {
  // The && chain is used for its stopping, not its value: the first failed test ends it and the
  // reason stays in c, which callers read through ok().
  summedNumber(c, b, "popularity", what) && summedNumber(c, b, "todayPop_kumu", what) && c.textOrNone(b["jenis"], what + ".jenis") && c.textOrNone(b["nama_tampil"], what + ".nama_tampil") &&
      c.listOrNone(b["visitor_antri"], what + ".visitor_antri") &&
      c.recordsOrNone(b["myJanitor"], what + ".myJanitor");
  if (c.ok() && b.has("antriStand") && c.record(b["antriStand"], what + ".antriStand"))
    for (const auto& [k, places] : b["antriStand"].entries())
      if (!c.listOrNone(places, what + ".antriStand." + k)) break;
}

void checkLobby(ShapeCheck& c, const Value& lobby) {
  checkBuilding(c, lobby, "Lobby");
  const Value& q = lobby["queue"];
  if (!(c.ok() && c.recordOrNone(q, "Lobby.queue"))) return;
  const Value& in = q["in"];
  const Value& out = q["out"];
  // Each container is tested before what lies in it. The in queue holds lists at positions 0 and 1
  // besides its named urut, while out is only asked for urut.
  c.listOrNone(in, "Lobby.queue.in") && c.listOrNone(in[0], "Lobby.queue.in.0") &&
      c.listOrNone(in[1], "Lobby.queue.in.1") && c.listOrNone(in["urut"], "Lobby.queue.in.urut") &&
      c.listOrNone(out, "Lobby.queue.out") && c.listOrNone(out["urut"], "Lobby.queue.out.urut") &&
      c.listOrNone(lobby["in_isi"], "Lobby.in_isi") && c.listOrNone(lobby["out_isi"], "Lobby.out_isi");
}

// A guest's preference list: its facility and room lists of records (their
// named members index them by kind), and the buildings it gave up.
void checkPreferences(ShapeCheck& c, const Value& prefs, const std::string& what) {
  if (!c.listOrNone(prefs, what)) return;
  for (const char* part : {"Facility", "Room"})
    if (!c.recordsOrNone(prefs[part], what + "." + part)) return;
  c.listOrNone(prefs["BlackList"], what + ".BlackList");
}

void checkGuest(ShapeCheck& c, const Value& g, const std::string& what) {
  if (!summedNumber(c, g, "mood", what)) return;
  checkPreferences(c, g["tujuanList"], what + ".tujuanList");
  c.ok() && c.recordsOrNone(g["collects"], what + ".collects");
}

// Expects objects, its Lobby and the lists walked here to have passed the shape tests already, as
// checkSavedRecord makes sure, and c to be without a problem on entry. From then on ok() is asked
// before each item, so the first bad one ends the walk.
void checkObjectRecords(ShapeCheck& c, const Value& rec) {
  const Value& objects = rec["objects"];
  checkLobby(c, objects["Lobby"]);
  for (const char* list : {"Facility", "Cottage", "Lodge", "JanitorRoom"}) {
    int i = 0;
    for (const Value& b : objects[list].items()) {
      if (!c.ok()) return;
      checkBuilding(c, b, std::string(list) + "." + std::to_string(i++));
    }
  }
  int i = 0;
  for (const Value& g : rec["visitors"].items()) {
    if (!c.ok()) return;
    checkGuest(c, g, "visitors." + std::to_string(i++));
  }
}

// -1, 0 or 1 as the dotted version a is older, the same or newer than b;
// nullopt-like 2 when a is not a version.
int compareVersion(const std::string& a, const std::string& b) {
  // Splits a version into its numbers and refuses whatever is not digits parted by single dots. An
  // empty text, "1..2", "v1" and "1.2." all give false, the last because the loop runs out after
  // the dot without having ended on a digit.
  auto parts = [](const std::string& s, std::vector<long>& out) {
    size_t i = 0;
    while (i < s.size()) {
      size_t j = i;
      while (j < s.size() && s[j] >= '0' && s[j] <= '9') ++j;
      // At most six digits a part, so the largest is 999999 and stol can neither overflow nor meet
      // an empty text.
      if (j == i || j - i > 6) return false;
      out.push_back(std::stol(s.substr(i, j - i)));
      if (j == s.size()) return true;
      if (s[j] != '.') return false;
      i = j + 1;
    }
    return false;
  };
  std::vector<long> pa, pb;
  // 2 stands apart from the three orderings, so a caller must test for it before asking whether
  // the result is above 0.
  if (!parts(a, pa) || !parts(b, pb)) return 2;
  for (size_t i = 0; i < std::max(pa.size(), pb.size()); ++i) {
    // Parts are compared as numbers and the shorter version is filled up with zeros: 1.10 is newer
    // than 1.9, and 1.2 equals 1.2.0.
    long x = i < pa.size() ? pa[i] : 0, y = i < pb.size() ? pb[i] : 0;
    if (x != y) return x < y ? -1 : 1;
  }
  return 0;
}

}  // namespace

// Returns an empty text for a record that passes, otherwise the first problem as a message. The
// tests run in stages with a return after a failed one, because later stages index into containers
// that earlier ones have shown to be of the right kind.
std::string Application::checkSavedRecord(const Value& rec) {
  ShapeCheck c;
  if (!rec.isRecord()) return "the stored value is not a saved resort";
  if (!rec["game_version"].isText()) return "the stored value is not a saved resort";
  int cmp = compareVersion(rec["game_version"].text(), game_version);
  if (cmp == 2) return "the stored value is not a saved resort";
  if (cmp > 0) return "the resort was saved by a newer version (" + rec["game_version"].text() + ")";

  c.text(rec["playerName"], "playerName") && c.whole(rec["EXPAND"], 0, 2, "EXPAND") &&
      c.whole(rec["day"], 1, Application::kMaxDay, "day") &&
      c.whole(rec["money"], std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), "money") &&
      c.whole(rec["star"], 0, 11, "star") && c.number(rec["Cottage_booked"], "Cottage_booked") &&
      c.number(rec["Lodge_booked"], "Lodge_booked");
  if (!c.ok()) return c.problem();

  const Value& create = rec["RP_createData"];
  if (c.list(create, "RP_createData")) {
    for (const std::string& k : kRpCreateTriples) c.listOfNumbers(create[k], 3, "RP_createData." + k);
    for (const std::string& k : kRpCreateSingles) c.number(create[k], "RP_createData." + k);
  }
  // The keys expected in SUM and popularity are put together from the shared tables, so a kind
  // added to kFacilityKinds becomes required in both, and a record without it is refused.
  std::vector<std::string> sumKeys = kFacilityKinds;
  sumKeys.push_back("Tile");
  std::vector<std::string> popKeys = kPopularityHead;
  popKeys.insert(popKeys.end(), kFacilityKinds.begin(), kFacilityKinds.end());
  popKeys.push_back("Lain");
  c.ok() && c.numbers(rec["ID"], kIdKeys, "ID") && c.numbers(rec["SUM"], sumKeys, "SUM") &&
      c.numbers(rec["MISC"], kMiscKeys, "MISC") && c.numbers(rec["popularity"], popKeys, "popularity") &&
      c.flags(rec["UNLOCKED"], kUnlockedKeys, "UNLOCKED") && c.flags(rec["EXTRA"], kUpgrades, "EXTRA") &&
      c.flags(rec["ACV"], kAchievementKeys, "ACV") && c.numbers(rec["totalRP"], kTotalRpKeys, "totalRP") &&
      c.numbers(rec["RP_khusus"], kRpKhususKeys, "RP_khusus") && c.record(rec["UNLOCKED_new"], "UNLOCKED_new");
  if (!c.ok()) return c.problem();
  for (const auto& [k, v] : rec["UNLOCKED_new"].entries()) c.flag(v, "UNLOCKED_new." + k);

  const Value& special = rec["specialVisitor"];
  if (c.record(special, "specialVisitor")) {
    for (const std::string& g : kSpecialGuests) {
      const Value& s = special[g];
      c.record(s, "specialVisitor." + g) && c.flag(s["ada"], g + ".ada") && c.flag(s["pernah"], g + ".pernah") &&
          c.number(s["last_mood"], g + ".last_mood") && c.number(s["last_visit"], g + ".last_visit") &&
          c.number(s["add_day"], g + ".add_day");
    }
  }
  for (const char* k : {"notif", "tiles", "janitors", "sampah", "visitors"}) c.listOfRecords(rec[k], k);
  if (!c.ok()) return c.problem();

  const Value& objects = rec["objects"];
  if (c.record(objects, "objects")) {
    const Value& scenery = objects["Scenery"];
    // Scenery is a list that also carries the named lists Sum and Sub_Pop, each of exactly eight
    // numbers.
    c.listOfRecords(scenery, "objects.Scenery") && c.listOfNumbers(scenery["Sum"], 8, "Scenery.Sum") &&
        c.listOfNumbers(scenery["Sub_Pop"], 8, "Scenery.Sub_Pop") && c.record(objects["Lobby"], "objects.Lobby");
    for (const char* k : {"Facility", "Cottage", "Lodge", "Mobil", "JanitorRoom"})
      c.listOfRecords(objects[k], std::string("objects.") + k);
  }
  if (!c.ok()) return c.problem();

  // TempData, its ListName and each name pool may be missing; what is there must be of the right
  // kind, with only texts in a pool.
  if (rec.has("TempData")) {
    const Value& temp = rec["TempData"];
    if (c.record(temp, "TempData") && temp.has("ListName") && c.record(temp["ListName"], "ListName"))
      for (const std::string& p : kNamePools)
        if (temp["ListName"].has(p)) c.listOfTexts(temp["ListName"][p], "ListName." + p);
  }

  const Value& missions = rec["Missions"];
  if (c.listOfRecords(missions, "Missions"))
    for (const Value& m : missions.items())
      if (!(c.text(m["initial"], "Missions.initial") && c.flag(m["cleared"], "Missions.cleared"))) break;

  const Value& tips = rec["Tips"];
  if (c.record(tips, "Tips") && c.record(tips["listing"], "Tips.listing") &&
      c.listOfTexts(tips["NewOnList"], "Tips.NewOnList")) {
    for (const auto& [k, t] : tips["listing"].entries()) {
      if (!(c.record(t, "Tips." + k) && c.flag(t["showed"], "Tips." + k + ".showed") &&
            c.flag(t["new_tips"], "Tips." + k + ".new_tips") && c.number(t["_page"], "Tips." + k + "._page")))
        break;
    }
  }

  // The upper bound is the largest unsigned 32-bit value, so both counts fit such an integer
  // without wrapping.
  c.ok() && c.flag(rec["isDefisit"], "isDefisit") && c.whole(rec["day_defisit"], 0, 4294967295.0, "day_defisit") &&
      c.whole(rec["kali_defisit"], 0, 4294967295.0, "kali_defisit");
  if (c.ok()) checkObjectRecords(c, rec);
  if (!c.ok()) return c.problem();
  std::string where;
  // A last pass over the whole record reaches numbers that none of the checks above name, such as
  // a huge value under an unknown key.
  if (!numbersInRange(rec, where)) return where + " is not a number the game can keep";
  return "";
}

}  // namespace pq

// The saved record, the local store "dataq" and the save protocol.
//
// The store is the game's only outside input: a stored value is checked
// against the shape this game writes before any of it is used, and a file
// that is not a readable saved game is moved aside, never loaded and never
// overwritten.
#include <cmath>
#include <cstdio>
#include <limits>
#include <utility>

#include "app/app_tables.h"
#include "app/application.h"
#include "pack/catalogue.h"
#include "pack/eventku.h"

namespace pq {

namespace {

using namespace apptables;

// Drops links to objects that are gone from a copy and refuses a link to a
// live object (its owner did not clear it at save-start).
void scrubLinks(Value& v) {
  if (!v.isContainer()) return;
  for (const auto& [k, item] : std::as_const(v).entries()) {
    if (item.isLink()) {
      if (item.linked()) throw ValueError("a live object is still linked");
      v.set(k, Value());
    } else if (item.isContainer()) {
      Value child = item;  // shares the container
      scrubLinks(child);
    }
  }
  if (v.isList()) {
    for (Value& item : v) {
      if (item.isLink()) {
        if (item.linked()) throw ValueError("a live object is still linked");
        item = Value();
      } else if (item.isContainer()) {
        scrubLinks(item);
      }
    }
  }
}

// Whether the value holds a link; throws on a link to a live object.
bool holdsLinks(const Value& v) {
  if (v.isLink()) {
    if (v.linked()) throw ValueError("a live object is still linked");
    return true;
  }
  if (!v.isContainer()) return false;
  bool found = false;
  for (const auto& entry : v.entries()) found = holdsLinks(entry.second) || found;
  if (v.isList())
    for (const Value& item : v.items()) found = holdsLinks(item) || found;
  return found;
}

// The deep copy of a saved part: shares nothing with the source, keeps the
// named members of lists and holds no link.
Value saveCopy(const Value& v) {
  Value out = v.clone();
  if (holdsLinks(out)) scrubLinks(out);
  return out;
}

// ---- Shape of a saved record ----------------------------------------------

// The largest day whose next midnight still fits the 32-bit clock.
constexpr double kMaxDay = 300000;

bool finite(const Value& v) { return v.isNumber() && std::isfinite(v.num()); }

bool wholeIn(const Value& v, double lo, double hi) {
  return finite(v) && v.num() == std::trunc(v.num()) && v.num() >= lo && v.num() <= hi;
}

class ShapeCheck {
 public:
  bool ok() const { return problem_.empty(); }
  const std::string& problem() const { return problem_; }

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
    if (!list(v, what)) return false;
    for (const Value& item : v.items())
      if (!item.isRecord()) return fail(what + " holds something that is not a record");
    return true;
  }
  bool listOfNumbers(const Value& v, size_t n, const std::string& what) {
    if (!list(v, what)) return false;
    if (v.size() != n) return fail(what + " has the wrong length");
    for (const Value& item : v.items())
      if (!finite(item)) return fail(what + " holds something that is not a number");
    return true;
  }
  bool listOfTexts(const Value& v, const std::string& what) {
    if (!list(v, what)) return false;
    for (const Value& item : v.items())
      if (!item.isText()) return fail(what + " holds something that is not a text");
    return true;
  }

 private:
  std::string problem_;
};

// -1, 0 or 1 as the dotted version a is older, the same or newer than b;
// nullopt-like 2 when a is not a version.
int compareVersion(const std::string& a, const std::string& b) {
  auto parts = [](const std::string& s, std::vector<long>& out) {
    size_t i = 0;
    while (i < s.size()) {
      size_t j = i;
      while (j < s.size() && s[j] >= '0' && s[j] <= '9') ++j;
      if (j == i || j - i > 6) return false;
      out.push_back(std::stol(s.substr(i, j - i)));
      if (j == s.size()) return true;
      if (s[j] != '.') return false;
      i = j + 1;
    }
    return false;
  };
  std::vector<long> pa, pb;
  if (!parts(a, pa) || !parts(b, pb)) return 2;
  for (size_t i = 0; i < std::max(pa.size(), pb.size()); ++i) {
    long x = i < pa.size() ? pa[i] : 0, y = i < pb.size() ? pb[i] : 0;
    if (x != y) return x < y ? -1 : 1;
  }
  return 0;
}

// Puts the saved missions into the catalogue's order, in place: each key of
// the catalogue list is swapped into its position; a key the saved list
// lacks comes in uncleared, and entries the catalogue does not know are
// dropped.
void orderMissions(Value& saved) {
  const Value& order = serbi().Mission["listing"];
  for (size_t p = 0; p < order.size(); ++p) {
    const std::string& key = order[p].text();
    if (p < saved.size() && saved[p]["initial"].text() == key) continue;
    int found = -1;
    for (size_t j = p; j < saved.size(); ++j)
      if (saved[j]["initial"].text() == key) {
        found = static_cast<int>(j);
        break;
      }
    if (found < 0) {
      saved.insert(static_cast<int>(std::min(p, saved.size())),
                   Value::record({{"initial", key}, {"cleared", false}, {"onsort", 0}}));
      continue;
    }
    Value a = saved[p];
    saved.set(p, saved[found]);
    saved.set(found, a);
  }
  while (saved.size() > order.size()) saved.pop();
}

}  // namespace

std::function<void(const std::string&)> Application::logProblem = [](const std::string& what) {
  std::fprintf(stderr, "palmquay: %s\n", what.c_str());
};

std::string Application::checkSavedRecord(const Value& rec) {
  ShapeCheck c;
  if (!rec.isRecord()) return "the stored value is not a saved resort";
  if (!rec["game_version"].isText()) return "the stored value is not a saved resort";
  int cmp = compareVersion(rec["game_version"].text(), game_version);
  if (cmp == 2) return "the stored value is not a saved resort";
  if (cmp > 0) return "the resort was saved by a newer version (" + rec["game_version"].text() + ")";

  c.text(rec["playerName"], "playerName") && c.whole(rec["EXPAND"], 0, 2, "EXPAND") &&
      c.whole(rec["day"], 1, kMaxDay, "day") &&
      c.whole(rec["money"], std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), "money") &&
      c.whole(rec["star"], 0, 11, "star") && c.number(rec["Cottage_booked"], "Cottage_booked") &&
      c.number(rec["Lodge_booked"], "Lodge_booked");
  if (!c.ok()) return c.problem();

  const Value& create = rec["RP_createData"];
  if (c.list(create, "RP_createData")) {
    for (const std::string& k : kRpCreateTriples) c.listOfNumbers(create[k], 3, "RP_createData." + k);
    for (const std::string& k : kRpCreateSingles) c.number(create[k], "RP_createData." + k);
  }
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
    c.listOfRecords(scenery, "objects.Scenery") && c.listOfNumbers(scenery["Sum"], 8, "Scenery.Sum") &&
        c.listOfNumbers(scenery["Sub_Pop"], 8, "Scenery.Sub_Pop") && c.record(objects["Lobby"], "objects.Lobby");
    for (const char* k : {"Facility", "Cottage", "Lodge", "Mobil", "JanitorRoom"})
      c.listOfRecords(objects[k], std::string("objects.") + k);
  }
  if (!c.ok()) return c.problem();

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

  c.ok() && c.flag(rec["isDefisit"], "isDefisit") && c.whole(rec["day_defisit"], 0, 4294967295.0, "day_defisit") &&
      c.whole(rec["kali_defisit"], 0, 4294967295.0, "kali_defisit");
  return c.problem();
}

void Application::NeedToGameRecord() {
  Value rec = Value::record();
  rec.set("game_version", game_version);
  rec.set("playerName", playerName);
  rec.set("EXPAND", game["EXPAND"].num());
  rec.set("day", day);
  rec.set("money", money);
  rec.set("star", star);
  rec.set("Cottage_booked", game["Cottage_booked"].num());
  rec.set("Lodge_booked", game["Lodge_booked"].num());
  auto part = [&](const std::string& key, const Value& from) {
    try {
      rec.set(key, saveCopy(from));
    } catch (const ValueError& e) {
      throw ValueError(key + ": " + e.what());
    }
  };
  for (const char* k : {"RP_createData", "ID", "SUM", "MISC", "popularity", "UNLOCKED", "UNLOCKED_new", "EXTRA",
                        "ACV", "totalRP", "RP_khusus", "specialVisitor", "notif", "tiles"})
    part(k, game[k]);
  Value objects = Value::record();
  const Value& live = game["objects"];
  for (const std::string& k : kSavedObjectLists) {
    try {
      objects.set(k, saveCopy(live[k]));
    } catch (const ValueError& e) {
      throw ValueError("objects." + k + ": " + e.what());
    }
  }
  rec.set("objects", objects);
  for (const char* k : {"janitors", "sampah", "TempData", "visitors", "Missions", "Tips"}) part(k, game[k]);
  rec.set("isDefisit", isDefisit);
  rec.set("day_defisit", day_defisit);
  rec.set("kali_defisit", kali_defisit);
  gameRecord = rec;
}

void Application::autoSaved() {
  endrecording = false;
  if (!alwaysShowReport) CallAutoPaused();
  const std::string dayText = "DAY " + std::to_string(day);
  autoSavedClip->isi(dayText + " AUTOSAVED");
  dispatch(Eventku::AUTO_SAVED);
  std::string error;
  bool copied = true;
  const Value previous = gameRecord;
  try {
    NeedToGameRecord();
  } catch (const ValueError& e) {
    copied = false;
    error = std::string("the resort could not be copied for saving: ") + e.what();
  }
  // A record the loader would refuse is never written: the last save stays.
  if (copied) {
    std::string problem = checkSavedRecord(gameRecord);
    if (!problem.empty()) {
      copied = false;
      error = "the resort would not load again (" + problem + ")";
    }
  }
  dispatch(Eventku::END_SAVED);
  if (!copied) gameRecord = previous;  // still the stored copy
  bool written = copied && myCookies.write(Value::record({{"gameRecord", gameRecord}}), &error);
  lastSaveFailed = !written;
  lastSaveError = written ? "" : error;
  if (!written) {
    if (logProblem) logProblem("day " + std::to_string(day) + " was not saved: " + error);
    autoSavedClip->isiFailed(dayText + " NOT SAVED");
  }
  if (navigatorX) navigatorX->setText("size_t", std::to_string(myCookies.sizeBytes()) + " byte");
  endrecording = true;
}

void Application::CheckLocalData() {
  DefaultUsedVars();
  adaSave = false;
  savedGameState = SavedGameState::None;
  savedGameProblem.clear();
  savedGameSetAside.clear();

  // No file: no saved game. An empty file is as damaged as any other.
  Value stored;
  std::string error;
  Store::ReadResult read = myCookies.read(stored, &error);
  if (read == Store::ReadResult::Missing) return;
  std::string problem;
  if (read == Store::ReadResult::Damaged) {
    problem = error.empty() ? "the stored file is damaged" : error;
  } else if (!stored.isRecord() || !stored.has("gameRecord")) {
    problem = "the stored value is not a saved resort";
  } else {
    problem = checkSavedRecord(stored["gameRecord"]);
  }
  if (!problem.empty()) {
    savedGameState = SavedGameState::Unreadable;
    savedGameProblem = problem;
    savedGameSetAside = myCookies.setAside();
    if (logProblem) logProblem("the saved resort could not be read (" + problem + ")" +
               (savedGameSetAside.empty() ? "" : "; it was moved to " + savedGameSetAside));
    gameRecord = Value::record();
    return;
  }
  gameRecord = stored["gameRecord"];
  adaSave = true;
  savedGameState = SavedGameState::Ok;
  playerName = gameRecord["playerName"].text();
  day = gameRecord["day"].u32();
  setMoney(gameRecord["money"].i32());
}

bool Application::FromDataRecord() {
  Value& rec = gameRecord;
  std::string problem = checkSavedRecord(rec);
  if (!problem.empty()) {
    if (logProblem) logProblem("the saved resort could not be loaded (" + problem + ")");
    return false;
  }
  game.set("EXPAND", rec["EXPAND"].num());
  hour = static_cast<double>(day) * 24;
  counter = CounterHour(day * 24);
  star = rec["star"].u32();
  game.set("Cottage_booked", rec["Cottage_booked"].num());
  game.set("Lodge_booked", rec["Lodge_booked"].num());
  for (const char* k :
       {"RP_createData", "MISC", "ID", "SUM", "popularity", "totalRP", "RP_khusus", "UNLOCKED", "UNLOCKED_new"})
    game.set(k, rec[k].clone());
  if (star == 11 && game["UNLOCKED_new"]["Extra"].flag()) game.slot("UNLOCKED_new").set("Extra", false);
  for (const char* k : {"EXTRA", "ACV", "specialVisitor"}) game.set(k, rec[k].clone());
  Value& objects = game.slot("objects");
  for (const char* k : {"Lobby", "Scenery", "Facility", "Cottage", "Lodge", "Mobil", "JanitorRoom"})
    objects.set(k, rec["objects"][k].clone());
  game.set("visitors", rec["visitors"].clone());
  orderMissions(rec.slot("Missions"));
  game.set("Missions", rec["Missions"].clone());
  for (const char* k : {"Tips", "janitors", "sampah", "notif", "tiles"}) game.set(k, rec[k].clone());
  // A queued tip the tips book has no page for could never be read.
  Value& queue = game.slot("Tips").slot("NewOnList");
  const Value& listing = game["Tips"]["listing"];
  for (int i = static_cast<int>(queue.size()) - 1; i >= 0; --i)
    if (!listing.has(queue[i].text())) queue.removeAt(i);
  isDefisit = rec["isDefisit"].flag();
  day_defisit = rec["day_defisit"].u32();
  kali_defisit = rec["kali_defisit"].u32();
  if (rec.has("TempData")) game.set("TempData", rec["TempData"].clone());
  CreateTempData_baruBuat();
  return true;
}

void Application::ClearData() {
  myCookies.clear();
  if (navigatorX) navigatorX->setText("size_t", std::to_string(myCookies.sizeBytes()) + " byte");
  CreateNewVariables();
  gameRecord = Value::record();
  adaSave = false;
}

void Application::rebuildTileSums() {
  if (MapSprite) {
    MapSprite->rebuildTileSums();
    return;
  }
  // No map: no tiles stand, so every count is 0.
  Value fresh = Value::list();
  Value subPop = Value::list();
  for (int i = 0; i < 13; ++i) {
    fresh.push(0);
    subPop.push(0);
  }
  fresh.set("Sub_Pop", subPop);
  game.slot("objects").set("TileSum", fresh);
}

void Application::rebuildSavedObjects() {
  if (!MapSprite) return;
  MapSprite->createObjectRecord();
  rebuildTileSums();
}

}  // namespace pq

// The saved record, the local store "dataq" and the save protocol.
//
// The store is the game's only outside input: a stored value is checked
// against the shape this game writes before any of it is used, and a file
// that is not a readable saved game is moved aside, never loaded and never
// overwritten.
#include <cstdio>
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
  if (written && !myCookies.note().empty() && logProblem)
    logProblem("day " + std::to_string(day) + " was saved, but " + myCookies.note());
  lastSaveFailed = !written;
  lastSaveError = written ? "" : error;
  if (!written) {
    if (logProblem) logProblem("day " + std::to_string(day) + " was not saved: " + error);
    autoSavedClip->isiFailed(dayText + " NOT SAVED");
  }
  if (navigatorX) navigatorX->setText("size_t", std::to_string(myCookies.sizeBytes()) + " byte");
  endrecording = true;
}

namespace {

// Why the stored value is not a saved resort ("" when it is); `rec` gets
// its record, mended where the game could never have made it.
std::string storedProblem(Store::ReadResult read, const Value& stored, const std::string& error, Value& rec) {
  if (read == Store::ReadResult::Damaged) return error.empty() ? "the stored file is damaged" : error;
  if (!stored.isRecord() || !stored.has("gameRecord")) return "the stored value is not a saved resort";
  rec = stored["gameRecord"];
  if (!rec.isRecord()) return "the stored value is not a saved resort";
  std::vector<std::string> mended;
  try {
    mended = Application::repairSavedRecord(rec);
  } catch (const ValueError& e) {
    return e.what();
  }
  std::string problem = Application::checkSavedRecord(rec);
  if (problem.empty() && Application::logProblem)
    for (const std::string& m : mended) Application::logProblem("the saved resort was mended: " + m);
  return problem;
}

}  // namespace

void Application::CheckLocalData() {
  DefaultUsedVars();
  adaSave = false;
  savedGameState = SavedGameState::None;
  savedGameProblem.clear();
  savedGameSetAside.clear();
  gameRecord = Value::record();

  // A restore refused since the last look: its file is already aside.
  std::string problem = std::exchange(refusedRestore_, "");
  std::string setAside = std::exchange(refusedSetAside_, "");
  Value rec;
  if (problem.empty()) {
    // No file: no saved game. An empty file is as damaged as any other.
    Value stored;
    std::string error;
    Store::ReadResult read = myCookies.read(stored, &error);
    if (read == Store::ReadResult::Missing) return;
    problem = storedProblem(read, stored, error, rec);
    if (!problem.empty()) setAside = myCookies.setAside();
  }
  if (!problem.empty()) {
    savedGameProblem = problem;
    savedGameSetAside = setAside;
    if (logProblem)
      logProblem("the saved resort could not be read (" + problem + ")" +
                 (setAside.empty() ? "" : "; it was moved to " + setAside));
    // The backup, the save of the day before, takes its place when it reads.
    Value stored;
    std::string error;
    Store::ReadResult read = myCookies.readBackup(stored, &error);
    std::string backupProblem = read == Store::ReadResult::Missing ? "no backup" : storedProblem(read, stored, error, rec);
    if (backupProblem.empty() && !myCookies.promoteBackup(&error)) backupProblem = error;
    if (!backupProblem.empty()) {
      savedGameState = SavedGameState::Unreadable;
      if (read != Store::ReadResult::Missing && logProblem)
        logProblem("the backup could not be used either (" + backupProblem + ")");
      return;
    }
    savedGameState = SavedGameState::FromBackup;
    if (logProblem) logProblem("the backup of the day before is offered in its place");
  } else {
    savedGameState = SavedGameState::Ok;
  }
  gameRecord = rec;
  adaSave = true;
  playerName = gameRecord["playerName"].text();
  day = gameRecord["day"].u32();
  setMoney(gameRecord["money"].i32());
}

void Application::refuseRestore(const std::string& why) {
  refusedRestore_ = why.empty() ? "a saved object could not be restored" : why;
  refusedSetAside_ = myCookies.setAside();
  if (logProblem)
    logProblem("the saved resort could not be restored (" + refusedRestore_ + ")" +
               (refusedSetAside_.empty() ? "" : "; it was moved to " + refusedSetAside_));
  adaSave = false;
  gameRecord = Value::record();
}

bool Application::keepStoredForNewResort() {
  // A file set aside earlier may be the only other copy of this resort:
  // then its saves are kept under their own names, never overwritten.
  if (myCookies.hasSetAside()) {
    for (const std::string& kept : myCookies.keepAside())
      if (logProblem) logProblem("the earlier resort was kept as " + kept);
    return true;
  }
  std::string error;
  if (myCookies.keepAsBackup(&error)) return true;
  if (logProblem) logProblem("the saved resort stays in place: " + error);
  return false;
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
  // The day's save holds the next day's deficit run: the day the load
  // starts is not counted again.
  deficitCounted = true;
  if (rec.has("TempData")) game.set("TempData", rec["TempData"].clone());
  CreateTempData_baruBuat();
  return true;
}

void Application::ClearData(bool removeFile) {
  if (removeFile) myCookies.clear();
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

bool Application::buildMap() {
  try {
    CatchMapSprite();
    MapSprite->initObject();
  } catch (const std::exception& e) {
    if (!adaSave) throw;  // a new resort: no saved record to blame
    refuseRestore(e.what());
    return false;
  }
  return true;
}

bool Application::rebuildSavedObjects() {
  if (!MapSprite) return true;
  try {
    MapSprite->createObjectRecord();
  } catch (const std::exception& e) {
    refuseRestore(e.what());
    return false;
  }
  rebuildTileSums();
  return true;
}

}  // namespace pq

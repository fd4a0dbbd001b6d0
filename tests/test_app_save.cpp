// The save protocol, the store and the load, damaged stores included.
#include <sys/stat.h>

#include <functional>
#include <limits>

#include "app/live_objects.h"
#include "app_harness.h"
#include "pack/catalogue.h"
#include "pack/eventku.h"

namespace pq {
namespace {

using apptest::Harness;
using apptest::readBytes;
using apptest::TempFolder;
using apptest::writeBytes;

// A live map object that follows the save protocol: its record links it
// while the game runs and drops the link between save-start and save-end.
class FakeOwner : public Linkable {
 public:
  // The record is shared, not copied: the Value kept here and the one pushed into a game list must
  // be the same record, or the handlers' changes would not show up in the save. Passing false for
  // clearsLink makes an owner that leaves its link in place.
  FakeOwner(Application& app, Value record, bool clearsLink = true) : app_(app), rec_(std::move(record)) {
    rec_.set("ob", Value::link(this));
    // Runs at save-start, before the game record is copied. The saved_at mark lets a test prove
    // that changes made by an owner at this moment still get into the store.
    app_.events.on(Eventku::AUTO_SAVED, this, [this, clearsLink] {
      rec_.set("saved_at", static_cast<double>(app_.day));
      if (clearsLink) rec_.set("ob", Value());
      sawLinkDuringSave = false;
    });
    // Save-end restores the link, so the object is reachable from its record again once the copy
    // has been taken.
    app_.events.on(Eventku::END_SAVED, this, [this] { rec_.set("ob", Value::link(this)); });
  }
  // The handlers capture this, so they must leave the bus before the object dies. The destructor
  // uses app_, so an owner must also be destroyed before its Application; tests get this by
  // declaring owners after the Harness.
  ~FakeOwner() override { app_.events.offAll(this); }
  Value& record() { return rec_; }
  bool sawLinkDuringSave = true;

 private:
  Application& app_;
  Value rec_;
};

// Fills the saved lists of a running game with records of every shape.
void populate(Application& a, std::vector<std::unique_ptr<FakeOwner>>& owners) {
  // Pushes the owner's own record handle, so the list entry and the owner keep seeing the same
  // data.
  auto own = [&](Value& list, Value rec) {
    owners.push_back(std::make_unique<FakeOwner>(a, rec));
    list.push(owners.back()->record());
  };
  for (int i = 0; i < 5; ++i)
    own(a.game.slot("tiles"), Value::record({{"jenis", 1 + i}, {"ptile", Value::point(12 + i, 20)}}));
  // Quotes and a non-ASCII dash in the name exercise string escaping in the JSON, and 120.5 a
  // fractional number.
  own(a.game.slot("objects").slot("Cottage"),
      Value::record({{"jenis", "Cottage"}, {"nama_tampil", "Sea \"View\" — 1"}, {"today_income", 120.5}}));
  own(a.game.slot("visitors"), Value::record({{"id", 3}, {"mood", 61.25}, {"tujuanList", Value::list({"Cottage_1"})}}));
  own(a.game.slot("janitors"), Value::record({{"id", 1}, {"target", Value::point(3, 4)}}));
  own(a.game.slot("sampah"), Value::record({{"jenis", 2}, {"ptile", Value::point(14, 22)}}));
  own(a.game.slot("notif"), Value::record({{"jenis", 5}, {"counter", 40}}));
  own(a.game.slot("objects").slot("Mobil"), Value::record({{"jenis", "Bus"}, {"speed", 1.75}}));
  a.game.slot("objects").slot("Scenery").slot("Sum").set(2, 4);
  // 0.35 has no exact binary form, so it comes back equal only if numbers are written with enough
  // digits; the save-load-save test compares it exactly.
  a.game.slot("objects").slot("Scenery").slot("Sub_Pop").set(2, 0.35);
  a.game.slot("MISC").set("ValueUser", 12.125);
  a.game.slot("UNLOCKED_new").set("PLANT_4", true);
  // Drawing one name builds the female pool, so the saved TempData holds a partly used list
  // instead of nothing.
  a.drawName("Female");
}

TEST(AppSave, SaveAtDayThreeReloadsAtMidnightOfDayFourAfterItsReport) {
  TempFolder dir;
  std::string bytes;
  int32_t moneyAfterWages = 0;
  {
    // The inner scope destroys the first game before a second one opens the same folder, so all
    // that the second knows comes from the file.
    Harness h(dir.path());
    Application& a = *h.app;
    h.startNewGame("HARBOUR");
    a.game.slot("MISC").set("StaffSalary", 700);
    a.game.slot("MISC").set("JanitorSalary", 100);
    h.runUntilDay(3);
    h.runUntilReport();
    EXPECT_EQ(a.day, 3u);
    moneyAfterWages = a.money;
    // Wages are 700 + 100 = 800 a day and have been paid three times by the report of day 3: 10000
    // - 2400 = 7600.
    EXPECT_EQ(moneyAfterWages, 10000 - 3 * 800);
    // The save is announced once the report is closed, so the store is read after this and not
    // before.
    h.closeReport();
    EXPECT_EQ(h.saved->texts.back(), "DAY 3 AUTOSAVED");
    bytes = readBytes(h.storePath());
    Value stored = Value::fromJson(bytes)["gameRecord"];
    EXPECT_EQ(stored["day"].num(), 3);
    EXPECT_EQ(stored["money"].num(), moneyAfterWages);
    EXPECT_EQ(stored["playerName"].text(), "HARBOUR");
    EXPECT_EQ(stored["game_version"].text(), "1.1");
  }
  Harness h(dir.path());
  Application& a = *h.app;
  // Keeps the harness from closing the report by itself, so the state between loading and closing
  // it can be checked.
  h.closeReports = false;
  ASSERT_TRUE(h.loadGame());
  EXPECT_EQ(a.playerName, "HARBOUR");
  EXPECT_EQ(a.day, 3u);  // the load box offers day 4
  EXPECT_EQ(a.money, moneyAfterWages);
  // The clock is rebuilt from the saved day at 540 counts an hour: 540 * 24 * 3 = 38880, which is
  // hour 72, the midnight that ends day 3. HitungHari therefore gives 72 / 24 + 1 = 4 while day
  // stays 3 until the report closes.
  EXPECT_EQ(a.counter, 540u * 24 * 3);
  EXPECT_DOUBLE_EQ(a.hour, 72);
  EXPECT_DOUBLE_EQ(a.hourDay, 0);
  EXPECT_EQ(a.HitungHari(), 4u);
  EXPECT_TRUE(a.endTutorial);
  EXPECT_TRUE(a.onEndDay);
  EXPECT_TRUE(a.firstCall);
  EXPECT_EQ(h.nav3->reports, std::vector<bool>{false});  // the saved day's report, not to be saved
  EXPECT_TRUE(h.nav3->night);
  EXPECT_TRUE(a.onPaused);

  // Closing a report reopened by a load moves on to day 4 but must skip the two steps of a normal
  // day end, paying wages and saving; otherwise each load would cost the player 800.
  h.closeReport();
  EXPECT_EQ(a.day, 4u);
  EXPECT_EQ(a.money, moneyAfterWages);  // no wages again
  EXPECT_EQ(readBytes(h.storePath()), bytes);  // nothing saved
  EXPECT_TRUE(h.saved->texts.empty());
  EXPECT_FALSE(a.onEndDay);
  EXPECT_TRUE(a.animeDay);
  EXPECT_EQ(h.dayAnime->texts, std::vector<std::string>{"DAY 4"});
  // The banner ends, the main loop starts and the clock runs from 00:00.
  for (int i = 0; i < 151; ++i) h.frame();
  EXPECT_TRUE(a.mainLoopAttached());
  EXPECT_GT(a.counter, 540u * 24 * 3);
  // At 540 counts an hour, 0.01 hours is 5.4 counts, so the clock has advanced by only a few
  // counts since the banner ended.
  EXPECT_LT(a.hourDay, 0.01);
}

TEST(AppSave, NoLiveLinkReachesTheStoreAndLinksComeBack) {
  TempFolder dir;
  Harness h(dir.path());
  Application& a = *h.app;
  h.startNewGame();
  std::vector<std::unique_ptr<FakeOwner>> owners;
  populate(a, owners);
  // One call runs the whole protocol: owners drop their links at save-start, the record is copied
  // and written, and save-end links them again.
  a.autoSaved();
  ASSERT_FALSE(a.lastSaveFailed) << a.lastSaveError;
  std::string bytes = readBytes(h.storePath());
  Value stored = Value::fromJson(bytes)["gameRecord"];
  for (const char* list : {"tiles", "visitors", "janitors", "sampah", "notif"})
    for (const Value& rec : stored[list].items()) {
      EXPECT_TRUE(rec["ob"].isNull()) << list;
      EXPECT_EQ(rec["saved_at"].num(), 1) << list;  // written by its owner at save-start
    }
  EXPECT_TRUE(stored["objects"]["Cottage"][0]["ob"].isNull());
  // Live records link their objects again; the saved record shares nothing.
  for (auto& o : owners) EXPECT_EQ(o->record()["ob"].linked(), o.get());
  // gameRecord is the in-memory copy of the last save. Its links are still null although the live
  // ones are back, and its points are still points, not a JSON form of them.
  EXPECT_TRUE(a.gameRecord["tiles"][0]["ob"].isNull());
  EXPECT_TRUE(a.gameRecord["tiles"][0]["ptile"].isPoint());
  // Changing the live tile to 99 must leave the saved 1 alone, which shows that the copy is deep
  // and not a second handle to the same records.
  a.game.slot("tiles").slot(0).set("jenis", 99);
  EXPECT_EQ(a.gameRecord["tiles"][0]["jenis"].num(), 1);
  // Not saved: the run-time parts of the record.
  for (const char* k : {"map", "tabs", "destinationList", "tilesDat", "achievements", "likeSponsor"})
    EXPECT_FALSE(stored.has(k)) << k;
  EXPECT_FALSE(stored["objects"].has("TileSum"));
  EXPECT_FALSE(stored["objects"].has("booths"));
}

TEST(AppSave, SaveLoadSaveGivesTheSameBytes) {
  TempFolder dir;
  std::string first;
  {
    Harness h(dir.path());
    Application& a = *h.app;
    h.startNewGame("SAME \u00e9 BYTES");
    std::vector<std::unique_ptr<FakeOwner>> owners;
    populate(a, owners);
    // The amount ends in a half, while the loader refuses fractional money, so the load below also
    // shows that no half reaches the store.
    a.updateRealTime("money", -1234.5);
    a.isDefisit = true;
    a.day_defisit = 2;
    a.kali_defisit = 1;
    a.star = 3;
    a.autoSaved();
    first = readBytes(h.storePath());
  }
  Harness h(dir.path());
  Application& a = *h.app;
  ASSERT_TRUE(h.loadGame());
  EXPECT_TRUE(a.isDefisit);
  EXPECT_EQ(a.kali_defisit, 1u);
  EXPECT_EQ(a.game["objects"]["Scenery"]["Sub_Pop"][2].num(), 0.35);
  // No FakeOwner exists in this second run, so nothing marks or relinks the records: what was
  // loaded is written back as it is. Equal bytes also require a stable key order and number
  // format.
  a.autoSaved();
  EXPECT_EQ(readBytes(h.storePath()), first);
}

TEST(AppSave, LoadPutsMissionsIntoCatalogueOrder) {
  TempFolder dir;
  {
    Harness h(dir.path());
    h.startNewGame();
    // A single cleared mission serves as the marker that must follow its key, not its position,
    // through the reordering.
    h.app->game.slot("Missions").slot(5).set("cleared", true);
    h.app->autoSaved();
  }
  Value stored = Value::fromJson(readBytes(dir.path() + "/dataq.json"));
  const Value& missions = stored["gameRecord"]["Missions"];
  std::string clearedKey = missions[5]["initial"].text();
  // Reverse the list, drop one mission and add one the catalogue lacks.
  Value reversed = Value::list();
  for (int i = static_cast<int>(missions.size()) - 1; i >= 0; --i) reversed.push(missions[i]);
  std::string dropped = reversed[10]["initial"].text();
  // Index 10 of the reversed list is missions[size - 11]. It has to be a mission other than the
  // cleared one, because a dropped mission returns from the catalogue uncleared and the marker
  // would be lost.
  reversed.removeAt(10);
  reversed.push(Value::record({{"initial", "not_a_mission"}, {"cleared", true}, {"onsort", 0}}));
  stored.slot("gameRecord").set("Missions", reversed);
  writeBytes(dir.path() + "/dataq.json", stored.toJson());

  Harness h(dir.path());
  ASSERT_TRUE(h.loadGame());
  const Value& loaded = h.app->game["Missions"];
  const Value& order = serbi().Mission["listing"];
  ASSERT_EQ(loaded.size(), order.size());
  // Equal sizes and matching keys show that the dropped mission was put back and the unknown one
  // discarded, even though the unknown one was cleared and had onsort 0.
  for (size_t i = 0; i < order.size(); ++i) {
    EXPECT_EQ(loaded[i]["initial"].text(), order[i].text());
    EXPECT_EQ(loaded[i]["cleared"].flag(), order[i].text() == clearedKey) << order[i].text();
  }
  (void)dropped;
}

TEST(AppSave, LoadEdgeCases) {
  TempFolder dir;
  {
    Harness h(dir.path());
    h.startNewGame();
    h.app->star = 11;
    h.app->game.slot("UNLOCKED_new").set("Extra", true);
    h.app->game.set("likeQM", true);
    h.app->drawName("Staff");
    h.app->autoSaved();
  }
  Value stored = Value::fromJson(readBytes(dir.path() + "/dataq.json"));
  // A save without TempData must still load; the Staff pool drawn from above then comes back as an
  // empty list.
  stored.slot("gameRecord").erase("TempData");
  writeBytes(dir.path() + "/dataq.json", stored.toJson());
  Harness h(dir.path());
  ASSERT_TRUE(h.loadGame());
  Application& a = *h.app;
  EXPECT_FALSE(a.game["UNLOCKED_new"]["Extra"].flag());  // all 11 stars: no badge
  // The save was made with likeQM set to true, so the load itself resets it.
  EXPECT_FALSE(a.game["likeQM"].flag());
  EXPECT_FALSE(a.game.has("likeSponsor"));
  EXPECT_TRUE(a.game["TempData"]["ListName"]["Staff"].deepEquals(Value::list()));
}

TEST(AppSave, NewGameWipesTheStore) {
  TempFolder dir;
  {
    Harness h(dir.path());
    h.startNewGame();
    h.app->autoSaved();
  }
  Harness h(dir.path());
  h.app->CheckLocalData();
  EXPECT_TRUE(h.app->adaSave);
  // Starting a new game empties the store at once, without waiting for the first autosave; the
  // check after it finds no save to offer.
  h.startNewGame();
  h.app->CheckLocalData();
  EXPECT_FALSE(h.app->adaSave);
  EXPECT_EQ(h.app->myCookies.sizeBytes(), 0u);
}

TEST(AppSave, AFailedWriteKeepsThePreviousSaveAndTellsThePlayer) {
  TempFolder dir;
  Harness h(dir.path());
  Application& a = *h.app;
  h.startNewGame();
  a.autoSaved();
  ASSERT_FALSE(a.lastSaveFailed);
  std::string before = readBytes(h.storePath());
  // The store's temporary file cannot be created.
  ASSERT_EQ(mkdir((h.storePath() + ".tmp").c_str(), 0755), 0);
  // A directory now occupies the temporary file's name, so the write fails before the real store
  // is touched. Day and money are changed so that a store overwritten by mistake would differ from
  // the earlier bytes.
  a.day = 2;
  a.updateRealTime("money", -50);
  a.autoSaved();
  EXPECT_TRUE(a.lastSaveFailed);
  EXPECT_FALSE(a.lastSaveError.empty());
  EXPECT_EQ(h.saved->failures, std::vector<std::string>{"DAY 2 NOT SAVED"});
  EXPECT_EQ(readBytes(h.storePath()), before);
  EXPECT_TRUE(a.endrecording);  // the banner still plays on
  // A failed save must not stall the game: endrecording is set as after a good save, and the main
  // loop then lets the banner continue exactly once.
  a.MainLoop();
  EXPECT_EQ(h.saved->continued, 1);
  // The next save tries again.
  rmdir((h.storePath() + ".tmp").c_str());
  // With the directory gone the same call succeeds and clears the failure flag, so the store now
  // holds day 2.
  a.autoSaved();
  EXPECT_FALSE(a.lastSaveFailed);
  EXPECT_EQ(Value::fromJson(readBytes(h.storePath()))["gameRecord"]["day"].num(), 2);
}

TEST(AppSave, ALinkLeftByItsOwnerFailsTheSaveAndKeepsThePreviousOne) {
  TempFolder dir;
  Harness h(dir.path());
  Application& a = *h.app;
  h.startNewGame();
  a.autoSaved();
  std::string before = readBytes(h.storePath());
  // Kept to show that a failed save also leaves the in-memory gameRecord alone, not just the file.
  Value previous = a.gameRecord;
  // The false argument makes this owner ignore the save-start duty, so its link is still in the
  // record when the save is checked.
  FakeOwner careless(a, Value::record({{"jenis", 3}}), false);
  a.game.slot("visitors").push(careless.record());
  a.autoSaved();
  EXPECT_TRUE(a.lastSaveFailed);
  // The error has to name the list holding the link, so that the careless owner can be found.
  EXPECT_NE(a.lastSaveError.find("visitors"), std::string::npos) << a.lastSaveError;
  EXPECT_EQ(readBytes(h.storePath()), before);
  EXPECT_EQ(a.gameRecord, previous);
  EXPECT_EQ(h.saved->failures.size(), 1u);
}

// A record the loader would refuse is never written: the previous save stays
// whole and loadable, the day shows as not saved and the log names the key.
struct RefusedCase {
  // Becomes part of the test's name, where GoogleTest accepts only letters, digits and
  // underscores, and must be unique in the table.
  const char* name;
  // Applied to the running game just before the save, after day has been set to 2.
  std::function<void(Application&)> damage;
  // Looked for as a substring of both the save error and the logged problem.
  const char* key;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RefusedCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name << " -> " << c.key; }

class AppSaveRefused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(AppSaveRefused, KeepsThePreviousSaveAndNamesTheKey) {
  const RefusedCase& c = GetParam();
  TempFolder dir;
  Harness h(dir.path());
  Application& a = *h.app;
  h.startNewGame();
  a.autoSaved();
  ASSERT_FALSE(a.lastSaveFailed) << a.lastSaveError;
  const std::string before = readBytes(h.storePath());
  const Value previous = a.gameRecord;
  // Emptied so that the count below covers just the refused save and not problems logged earlier
  // in the process.
  apptest::loggedProblems().clear();
  a.day = 2;
  c.damage(a);
  a.autoSaved();
  // Read after the damage, because one case changes the day itself: its message must say day
  // 400000, not day 2.
  const std::string day = std::to_string(a.day);
  EXPECT_TRUE(a.lastSaveFailed);
  EXPECT_NE(a.lastSaveError.find(c.key), std::string::npos) << a.lastSaveError;
  EXPECT_EQ(readBytes(h.storePath()), before);
  EXPECT_EQ(a.gameRecord, previous);
  EXPECT_EQ(h.saved->failures, std::vector<std::string>{"DAY " + day + " NOT SAVED"});
  ASSERT_EQ(apptest::loggedProblems().size(), 1u);
  EXPECT_NE(apptest::loggedProblems()[0].find("day " + day + " was not saved"), std::string::npos);
  EXPECT_NE(apptest::loggedProblems()[0].find(c.key), std::string::npos) << apptest::loggedProblems()[0];
  // Reads the store again as the title menu would, proving that the kept file is loadable and not
  // merely unchanged.
  a.CheckLocalData();
  EXPECT_EQ(a.savedGameState, SavedGameState::Ok) << a.savedGameProblem;
}

// Each row breaks one rule of the loader. The last one follows from the clock: the counter is
// restored as 540 * 24 = 12960 counts a day, and 400000 days would need 5184000000, more than the
// 4294967295 a 32-bit counter can hold.
INSTANTIATE_TEST_SUITE_P(
    Table, AppSaveRefused,
    ::testing::Values(
        RefusedCase{"null_flag", [](Application& a) { a.game.slot("UNLOCKED_new").set("Icecream", Value()); },
                    "UNLOCKED_new.Icecream"},
        RefusedCase{"count_as_text", [](Application& a) { a.game.slot("MISC").set("Income", "lots"); }, "MISC.Income"},
        RefusedCase{"tile_as_number", [](Application& a) { a.game.slot("tiles").push(4); }, "tiles"},
        RefusedCase{"bookings_not_a_number",
                    [](Application& a) { a.game.set("Cottage_booked", std::numeric_limits<double>::quiet_NaN()); },
                    "Cottage_booked"},
        RefusedCase{"day_past_the_clock", [](Application& a) { a.day = 400000; }, "day"}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

// ---- Damaged stores ---------------------------------------------------------

std::string validStoreBytes(const std::string& folder) {
  Harness h(folder);
  h.startNewGame();
  // Declared after the Harness so that the owners are destroyed first, while the event bus they
  // unsubscribe from still exists.
  std::vector<std::unique_ptr<FakeOwner>> owners;
  populate(*h.app, owners);
  h.app->autoSaved();
  return readBytes(h.storePath());
}

// Loading the bytes: never crashes; either refused (moved aside) or loads.
bool tryLoad(const std::string& folder, const std::string& bytes, bool expectRefused) {
  // The file has to be in place before the Harness is built and the store examined.
  writeBytes(folder + "/dataq.json", bytes);
  Harness h(folder);
  Application& a = *h.app;
  a.CheckLocalData();
  // Refused: the store becomes empty, but the player's file is kept byte for byte under another
  // name.
  if (!a.adaSave) {
    EXPECT_EQ(a.savedGameState, SavedGameState::Unreadable);
    EXPECT_FALSE(a.savedGameProblem.empty());
    EXPECT_EQ(a.myCookies.sizeBytes(), 0u);
    EXPECT_EQ(readBytes(a.savedGameSetAside), bytes);
    // Removed so that no set-aside file from this input is left in the folder for the next one.
    std::filesystem::remove(a.savedGameSetAside);
    // Loading is tried anyway: it must fail by itself rather than rely on the menu to hide the
    // option.
    EXPECT_FALSE(a.loadDataGame(true));
    a.CheckLocalData();  // the title menu opens again: nothing to offer, nothing to tell
    EXPECT_EQ(a.savedGameState, SavedGameState::None);
    return false;
  }
  // With expectRefused false both outcomes pass; the caller only learns from the return value
  // which one it was. With true, reaching this point is a failure.
  EXPECT_FALSE(expectRefused);
  EXPECT_TRUE(h.loadGame());
  h.closeReport();
  // Whatever the loader accepts must also satisfy the checks made before writing, or a player
  // could load a game that can never be saved.
  a.autoSaved();
  EXPECT_FALSE(a.lastSaveFailed) << a.lastSaveError;
  std::filesystem::remove(folder + "/dataq.json");
  return true;
}

TEST(AppSaveDamaged, FixturesAreSetAsideAndNotLoaded) {
  TempFolder dir;
  std::string valid = validStoreBytes(dir.path());
  Value rec = Value::fromJson(valid);
  auto with = [&](const std::function<void(Value&)>& change) {
    // Works on a clone, so each fixture carries its own single change and rec stays valid for the
    // next one.
    Value copy = rec.clone();
    change(copy.slot("gameRecord"));
    return copy.toJson();
  };
  std::string randomBytes;
  // The fixed seed gives the same 4096 bytes in each run, so a failure can be repeated.
  seedRandom(99);
  for (int i = 0; i < 4096; ++i) randomBytes.push_back(static_cast<char>(random01() * 256));
  const std::pair<const char*, std::string> fixtures[] = {
      {"empty file", ""},
      {"truncated JSON", valid.substr(0, valid.size() / 2)},
      {"random bytes", randomBytes},
      {"a list", "[1, 2, 3]"},
      {"another program's record", R"({"settings": {"volume": 3}})"},
      {"no saved game inside", R"({"gameRecord": 5})"},
      {"day as text", with([](Value& g) { g.set("day", "three"); })},
      {"day zero", with([](Value& g) { g.set("day", 0); })},
      {"fractional money", with([](Value& g) { g.set("money", 10.5); })},
      {"money beyond 32 bits", with([](Value& g) { g.set("money", 5e10); })},
      {"expansion level 7", with([](Value& g) { g.set("EXPAND", 7); })},
      {"star 12", with([](Value& g) { g.set("star", 12); })},
      {"missions not a list", with([](Value& g) { g.set("Missions", Value::record()); })},
      {"a mission without key", with([](Value& g) { g.slot("Missions").slot(3).erase("initial"); })},
      {"tiles holding a number", with([](Value& g) { g.slot("tiles").push(4); })},
      {"objects missing", with([](Value& g) { g.erase("objects"); })},
      {"scenery sums short", with([](Value& g) { g.slot("objects").slot("Scenery").slot("Sum").pop(); })},
      {"MISC entry not a number", with([](Value& g) { g.slot("MISC").set("Income", Value::list()); })},
      {"a flag that is a number", with([](Value& g) { g.slot("UNLOCKED").set("Cottage", 1); })},
      {"a name pool of numbers",
       with([](Value& g) { g.slot("TempData").slot("ListName").set("Male", Value::list({1})); })},
      {"tips queue of records", with([](Value& g) { g.slot("Tips").slot("NewOnList").push(Value::record()); })},
      {"not a number", with([](Value& g) { g.set("Cottage_booked", std::nan("")); })},
      {"a newer version", with([](Value& g) { g.set("game_version", "1.2"); })},
      {"no version", with([](Value& g) { g.erase("game_version"); })},
      {"a version that is no version", with([](Value& g) { g.set("game_version", "beta"); })},
  };
  for (const auto& [what, bytes] : fixtures) {
    SCOPED_TRACE(what);
    EXPECT_FALSE(tryLoad(dir.path(), bytes, true));
  }
  // The untouched record and an older version still load.
  EXPECT_TRUE(tryLoad(dir.path(), valid, false));
  // Versions are ordered, not just compared for equality: the game writes 1.1, accepts 1.0 and
  // refuses 1.2.
  EXPECT_TRUE(tryLoad(dir.path(), with([](Value& g) { g.set("game_version", "1.0"); }), false));
}

// Every value of the saved record in turn replaced by values of other
// shapes, and the file cut at many places: nothing crashes, and whatever
// is accepted loads and saves again.
TEST(AppSaveDamaged, NoShapeOrCutCrashesTheLoad) {
  TempFolder dir;
  std::string valid = validStoreBytes(dir.path());
  Value rec = Value::fromJson(valid);
  std::vector<std::vector<std::string>> paths;
  // A std::function rather than auto, because the lambda calls itself. Paths of one key are left
  // out, so gameRecord as a whole is not replaced, and the walk stops at four keys: gameRecord,
  // objects, Scenery, Sum is replaced as a whole, but its elements are not.
  std::function<void(const Value&, std::vector<std::string>)> walk = [&](const Value& v, std::vector<std::string> p) {
    if (p.size() > 1) paths.push_back(p);
    if (p.size() >= 4) return;
    for (const auto& [k, item] : v.entries()) {
      auto q = p;
      q.push_back(k);
      walk(item, q);
    }
  };
  walk(rec, {});
  const Value replacements[] = {Value("x"), Value(-1.5), Value::list(), Value::record(), Value()};
  int accepted = 0;
  for (const auto& p : paths) {
    for (const Value& r : replacements) {
      Value copy = rec.clone();
      Value* at = &copy;
      // Stops one key short of the end, leaving at on the parent, whose last key is then
      // overwritten.
      for (size_t i = 0; i + 1 < p.size(); ++i) at = &at->slot(p[i]);
      at->set(p.back(), r.clone());
      SCOPED_TRACE(p.back());
      // Some replacements are legal, such as text where text belongs, so either result is fine
      // here; tryLoad itself checks that the refusal or the load was carried through properly.
      if (tryLoad(dir.path(), copy.toJson(), false)) ++accepted;
    }
  }
  // Guards against a hollow pass: a walk that found almost nothing, or a loader that refused
  // everything, would otherwise satisfy the loop above.
  EXPECT_GT(paths.size(), 100u);
  EXPECT_GT(accepted, 0);
  // Steps through the file in about 37 cuts: for 3700 bytes the step is 100 and the cuts fall at
  // 1, 101 and so on to 3601. The store must have at least 37 bytes, or the step would be zero and
  // the loop would not end.
  for (size_t cut = 1; cut < valid.size(); cut += valid.size() / 37) {
    SCOPED_TRACE(cut);
    EXPECT_FALSE(tryLoad(dir.path(), valid.substr(0, cut), true));
  }
}

}  // namespace
}  // namespace pq

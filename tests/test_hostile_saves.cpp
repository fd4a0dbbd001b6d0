// Hostile saves of a played resort: each is refused and put aside, or
// mended, and either way the game plays on and its next save loads. The
// resort is played by the soak to mid-afternoon, so the save holds guests in
// queues and buildings, janitors, stands and cars as play leaves them.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <ostream>
#include <set>
#include <string>

#include "app_harness.h"
#include "pack/instance/visitor_arrivals.h"
#include "soak_world.h"

namespace pq {
namespace {

using apptest::loggedProblems;
using apptest::readBytes;
using apptest::TempFolder;
using apptest::writeBytes;

// The saved record of the played resort (played once per test program).
const Value& playedRecord() {
  static const Value rec = [] {
    TempFolder folder;
    soak::Soak s(folder.path(), 5);
    s.start();
    s.play(3);
    Application& a = s.app();
    for (int i = 0; i < 20000 && (a.hourDay < 15 || a.onPaused); ++i) s.world().frame();
    a.SaveData();
    return Value::fromJson(readBytes(a.myCookies.path()))["gameRecord"];
  }();
  return rec;
}

// The first record of the list that passes the test (a test fails without).
Value& firstOf(Value& list, const std::function<bool(const Value&)>& test) {
  for (Value& r : list)
    if (test(r)) return r;
  ADD_FAILURE() << "the played resort has no such record";
  static Value none;
  none = Value::record();
  return none;
}
Value& building(Value& rec, const char* list, const std::string& kind = "") {
  return firstOf(rec.slot("objects").slot(list), [&](const Value& b) { return kind.empty() || b["jenis"].text() == kind; });
}
Value& guest(Value& rec) { return firstOf(rec.slot("visitors"), [](const Value& g) { return !g["dummy"].flag(); }); }
Value& guestOfKind(Value& rec, bool couple) {
  return firstOf(rec.slot("visitors"), [&](const Value& g) {
    const int k = g["jenis"].i();
    return (k >= 17 && k <= 24) == couple;
  });
}

// Plays on for a while at full speed from a loaded or new resort, then
// saves; the save must be written.
void playOnAndSave(guesttest::GuestWorld& w) {
  Application& a = w.app();
  w.game.h->closeReport();
  installArrivals(a);
  w.runClock();
  a.alwaysShowReport = false;
  a.SettingSpeed(3, true);
  for (int i = 0; i < 900; ++i) w.frame();
  a.SaveData();
  EXPECT_FALSE(a.lastSaveFailed) << a.lastSaveError;
}

// The store's file loads into a fresh map, as the title would offer it.
void expectNextSaveLoads(const std::string& folder) {
  guesttest::GuestWorld w(folder);
  Application& a = w.app();
  ASSERT_TRUE(w.game.h->loadGame()) << a.savedGameProblem;
  EXPECT_EQ(a.savedGameState, SavedGameState::Ok);
}

struct HostileCase {
  const char* name;
  std::function<void(Value&)> damage;
  bool refused;      // else mended
  const char* says;  // in the title's problem, or in the log of the mend
  std::function<void(Application&)> after = nullptr;  // checks of the mended resort
};

void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.name; }

class HostileSave : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileSave, IsRefusedOrMendedAndTheGamePlaysOn) {
  const HostileCase& c = GetParam();
  TempFolder dir;
  Value rec = playedRecord().clone();
  c.damage(rec);
  const std::string bytes = Value::record({{"gameRecord", rec}}).toJson();
  writeBytes(dir.path() + "/dataq.json", bytes);
  // PQ_HOSTILE_KEEP=DIR keeps each case's file as DIR/NAME/dataq.json (the
  // scripted player's saves are made so).
  if (const char* keep = std::getenv("PQ_HOSTILE_KEEP")) {
    std::filesystem::create_directories(std::string(keep) + "/" + c.name);
    writeBytes(std::string(keep) + "/" + c.name + "/dataq.json", bytes);
  }
  loggedProblems().clear();
  {
    guesttest::GuestWorld w(dir.path());
    Application& a = w.app();
    const bool loaded = w.game.h->loadGame();
    auto logged = [&] {
      std::string all;
      for (const std::string& l : loggedProblems()) all += l + "\n";
      return all;
    };
    if (c.refused) {
      ASSERT_FALSE(loaded);
      // The title menu says why (a restore that stopped comes back to it);
      // the file is aside, byte for byte.
      if (a.savedGameState == SavedGameState::Ok) a.CheckLocalData();
      EXPECT_EQ(a.savedGameState, SavedGameState::Unreadable);
      EXPECT_NE(a.savedGameProblem.find(c.says), std::string::npos) << a.savedGameProblem;
      EXPECT_FALSE(a.adaSave);
      ASSERT_FALSE(a.savedGameSetAside.empty());
      EXPECT_EQ(readBytes(a.savedGameSetAside), bytes);
      EXPECT_FALSE(std::filesystem::exists(dir.path() + "/dataq.json"));
    } else {
      ASSERT_TRUE(loaded) << a.savedGameProblem << "\n" << logged();
      EXPECT_NE(logged().find(c.says), std::string::npos) << logged();
      if (c.after) c.after(a);
      playOnAndSave(w);
    }
  }
  if (c.refused) {
    // A new resort plays and saves.
    guesttest::GuestWorld w(dir.path());
    w.start(1);
    playOnAndSave(w);
  }
  expectNextSaveLoads(dir.path());
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Table, HostileSave,
    ::testing::Values(
        // A record the restore reads into: refused by the title's check.
        HostileCase{"lobby_queue_not_a_record",
                    [](Value& r) { r.slot("objects").slot("Lobby").set("queue", 4); }, true, "Lobby.queue"},
        HostileCase{"lobby_queue_in_not_a_list",
                    [](Value& r) { r.slot("objects").slot("Lobby").slot("queue").set("in", "x"); }, true,
                    "Lobby.queue.in"},
        HostileCase{"lobby_check_in_line_not_a_list",
                    [](Value& r) { r.slot("objects").slot("Lobby").slot("queue").slot("in").set(1, Value::record({{"a", 1}})); },
                    true, "Lobby.queue.in.1"},
        HostileCase{"lobby_queue_out_a_record",
                    [](Value& r) { r.slot("objects").slot("Lobby").slot("queue").set("out", Value::record({{"a", 1}})); },
                    true, "Lobby.queue.out"},
        HostileCase{"stand_places_not_a_record",
                    [](Value& r) { building(r, "Facility", "Icecream").set("antriStand", 3); }, true, "antriStand"},
        HostileCase{"stand_places_of_a_cell_a_number",
                    [](Value& r) {
                      Value& places = building(r, "Facility", "Icecream").slot("antriStand");
                      for (const std::string& k : places.keys()) places.set(k, 1);
                    },
                    true, "antriStand."},
        HostileCase{"facility_queue_a_record",
                    [](Value& r) { building(r, "Facility").set("visitor_antri", Value::record({{"a", 1}})); }, true,
                    "visitor_antri"},
        HostileCase{"janitor_room_staff_of_numbers",
                    [](Value& r) { building(r, "JanitorRoom").set("myJanitor", Value::list({1, 2})); }, true,
                    "myJanitor"},
        HostileCase{"room_name_a_list",
                    [](Value& r) { building(r, "Cottage").set("nama_tampil", Value::list({1})); }, true, "nama_tampil"},
        HostileCase{"guest_preferences_of_numbers",
                    [](Value& r) { guest(r).slot("tujuanList").set("Facility", Value::list({1, 2})); }, true,
                    "tujuanList.Facility"},
        HostileCase{"guest_visits_of_texts",
                    [](Value& r) { guest(r).set("collects", Value::list({"Gym_1"})); }, true, "collects"},
        // Numbers the resort's totals are summed from, and numbers past any
        // count: refused, so that what loads can be saved.
        HostileCase{"building_popularity_past_any_count",
                    [](Value& r) { building(r, "Facility").set("popularity", 1e308); }, true, "popularity"},
        HostileCase{"building_popularity_not_a_number",
                    [](Value& r) { building(r, "Facility").set("popularity", kNaN); }, true, "popularity"},
        HostileCase{"guest_mood_not_a_number", [](Value& r) { guest(r).set("mood", kNaN); }, true, "mood"},
        HostileCase{"car_speed_past_any_count",
                    [](Value& r) { r.slot("objects").slot("Mobil").push(Value::record({{"jenis", "Bus"}, {"speed", 1e300}})); },
                    true, "speed"},
        HostileCase{"day_past_the_clock", [](Value& r) { r.set("day", Application::kMaxDay + 1); }, true, "day"},
        HostileCase{"janitor_number_past_any_count", [](Value& r) { r.slot("janitors").slot(0).set("mood", -1e300); },
                    true, "janitors.0.mood"},
        // Kinds and cells the restore mends itself: each object is left out
        // or takes a kind it can have.
        HostileCase{"car_of_no_kind", [](Value& r) { r.slot("objects").slot("Mobil").push(Value::record({{"jenis", 5}})); },
                    false, ""},
        HostileCase{"building_of_an_unknown_kind", [](Value& r) { building(r, "Facility").set("jenis", "Castle"); },
                    false, ""},
        HostileCase{"banner_of_an_unknown_kind", [](Value& r) { r.slot("notif").push(Value::record({{"jenis", 999}})); },
                    false, ""},
        HostileCase{"trash_of_an_unknown_kind",
                    [](Value& r) { r.slot("sampah").push(Value::record({{"jenis", 99}, {"ptile", Value::point(20, 20)}})); },
                    false, ""},
        HostileCase{"tile_of_an_unknown_kind", [](Value& r) { r.slot("tiles").slot(0).set("jenis", 99); }, false, ""},
        HostileCase{"plant_off_the_map",
                    [](Value& r) {
                      r.slot("objects").slot("Scenery").push(Value::record({{"jenis", 3}, {"ptile", Value::point(-5, 3)}}));
                    },
                    false, ""},
        HostileCase{"guest_of_an_unknown_kind", [](Value& r) { guest(r).set("jenis", 99); }, false, ""},
        // What the game could never make: mended, with a line in the log.
        HostileCase{"single_guest_saved_as_a_couple", [](Value& r) { guestOfKind(r, false).set("single", false); },
                    false, "",
                    [](Application& a) {
                      for (const Value& g : std::as_const(a.game)["visitors"].items())
                        if (auto* v = g["ob"].as<Visitor>()) {
                          EXPECT_EQ(v->single, v->jenis < 17 || v->jenis > 24);
                        }
                    }},
        HostileCase{"couple_flag_null", [](Value& r) { guestOfKind(r, false).set("single", Value()); }, false, ""},
        HostileCase{"resort_name_past_the_name_box",
                    [](Value& r) { r.set("playerName", std::string(100000, 'A') + "\u00e9"); }, false,
                    "the resort's name was cut to 20 characters",
                    [](Application& a) { EXPECT_EQ(a.playerName, std::string(20, 'A')); }},
        HostileCase{"guests_sharing_ids",
                    [](Value& r) {
                      Value& list = r.slot("visitors");
                      const Value first = list[0];
                      for (int i = 0; i < 5; ++i) {
                        Value copy = first.clone();
                        list.push(copy);
                      }
                    },
                    false, "5 guests that shared an id were given new ones",
                    [](Application& a) {
                      std::set<uint32_t> ids;
                      for (const Value& g : std::as_const(a.game)["visitors"].items())
                        EXPECT_TRUE(ids.insert(g["id"].u32()).second) << g["id"].u32();
                      EXPECT_GT(std::as_const(a.game)["ID"]["Visitor"].u32(), *ids.rbegin());
                    }},
        HostileCase{"more_guests_than_the_resort_can_hold",
                    [](Value& r) {
                      Value& list = r.slot("visitors");
                      const Value first = list[0];
                      while (list.size() < 560) list.push(first.clone());
                    },
                    false, "60 guests beyond the 500 the resort can hold were left out",
                    [](Application& a) { EXPECT_LE(std::as_const(a.game)["visitors"].size(), 500u); }}),
    [](const ::testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pq

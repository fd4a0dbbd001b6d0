// The end-of-day save (the whole protocol: save-start, copy, save-end, the
// synced write of the store) and the load of a full resort: a 50 by 50 map
// with 800 tile records, 300 plants, 60 buildings, 150 guests, janitors,
// trash, cars, banners and full name pools.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/application.h"
#include "pack/eventku.h"
#include "platform/random.h"
#include "platform/store.h"

namespace {

using pq::Application;
using pq::Value;

// A live object of a saved list, following the save protocol.
class Owner : public pq::Linkable {
 public:
  // The link to this object goes into the record at once. AUTO_SAVED then blanks it and END_SAVED
  // puts it back, so between the two events the record holds no pointer to a live object.
  Owner(Application& app, Value rec) : app_(app), rec_(std::move(rec)) {
    rec_.set("ob", Value::link(this));
    app_.events.on(pq::Eventku::AUTO_SAVED, this, [this] { rec_.set("ob", Value()); });
    app_.events.on(pq::Eventku::END_SAVED, this, [this] { rec_.set("ob", Value::link(this)); });
  }
  // Both handlers capture this, so they have to leave the event list before the object goes. The
  // application must therefore outlive its owners.
  ~Owner() override { app_.events.offAll(this); }
  const Value& record() const { return rec_; }

 private:
  Application& app_;
  Value rec_;
};

struct FullResort {
  std::string folder;
  std::shared_ptr<Application> app;
  std::vector<std::unique_ptr<Owner>> owners;

  FullResort() {
    char tmpl[] = "/tmp/pq-bench-XXXXXX";
    // mkdtemp fills in the X's in place, which is why the template is a writable array and not a
    // string literal.
    folder = mkdtemp(tmpl);
    // The store is pointed at the temporary folder before the application exists, so nothing done
    // here reads or writes a save elsewhere.
    pq::Store::setFolder(folder);
    // A fixed seed makes random draws during the set-up repeat from run to run.
    pq::seedRandom(3);
    app = std::make_shared<Application>();
    Application& a = *app;
    a.ClearData();
    a.loadDataGame(false);
    a.playerName = "FULL RESORT";
    a.day = 40;
    Value& g = a.game;
    auto own = [&](Value& list, Value rec) {
      owners.push_back(std::make_unique<Owner>(a, std::move(rec)));
      // rec was moved into the owner above, so the record is taken back from the owner, with its
      // link already set.
      list.push(owners.back()->record());
    };
    // Forty tiles to a column, with no position used twice: i = 0 lies at (10, 5) and i = 799 at
    // (29, 44), inside the 50 by 50 map.
    for (int i = 0; i < 800; ++i)
      own(g.slot("tiles"), Value::record({{"jenis", 1 + i % 13},
                                          {"ptile", Value::point(10 + i / 40, 5 + i % 40)},
                                          {"fr", 1 + i % 26},
                                          {"walkable", i % 3 != 0},
                                          {"idefault", i % 9 == 0},
                                          {"adaSampah", false},
                                          {"sampah", Value()}}));
    for (int i = 0; i < 300; ++i)
      own(g.slot("objects").slot("Scenery"), Value::record({{"jenis", 1 + i % 8},
                                                            {"ptile", Value::point(12 + i / 25, 12 + i % 25)},
                                                            {"onGrass", i % 2 == 0},
                                                            {"idefault", i < 40}}));
    const char* kinds[] = {"Cottage", "Lodge", "Facility"};
    // Gives 20 cottages, 15 lodges and 25 gyms. The gyms are filed under Facility, so the limits
    // 20 and 35 here must match those that pick the list at the end of the loop.
    for (int b = 0; b < 60; ++b) {
      Value rec = Value::record();
      rec.set("jenis", b < 20 ? "Cottage" : b < 35 ? "Lodge" : "Gym");
      rec.set("ptile", Value::point(12 + b % 14, 12 + b / 4));
      rec.set("nama_tampil", "Building number " + std::to_string(b));
      for (const char* f : {"today_income", "today_expend", "today_used", "total_income", "lastDay_income",
                            "last_used", "last_expend", "popularity", "exp", "daily_gaji", "todayPop_kumu"})
        rec.set(f, 125.5 + b);
      rec.set("level_", 1 + b % 3);
      rec.set("builded", true);
      rec.set("opened", b % 4 != 0);
      rec.set("customer", b % 5 == 0 ? -1 : b);
      Value queue = Value::list();
      // Four numbers to a building, none shared between queues: b = 2 gets 8 to 11.
      for (int q = 0; q < 4; ++q) queue.push(b * 4 + q);
      rec.set("visitor_antri", queue);
      rec.set("boothSort", Value());
      own(g.slot("objects").slot(kinds[b < 20 ? 0 : b < 35 ? 1 : 2]), rec);
    }
    // The lobby is a single record set by name, not a list entry, and has no owner, so the save
    // events don't touch it.
    g.slot("objects").set("Lobby",
                          Value::record({{"jenis", "Lobby"}, {"nama_tampil", "Lobby"}, {"today_income", 900}}));
    Value rooms = Value::list();
    for (int i = 0; i < 3; ++i) rooms.push(Value::record({{"id", i}, {"nama_tampil", "Staff " + std::to_string(i)},
                                                          {"today_expend", 30}, {"daily_gaji", 60}}));
    // Only the room has an owner; the three staff records nested in it carry no link.
    own(g.slot("objects").slot("JanitorRoom"), Value::record({{"jenis", "JanitorRoom"}, {"myJanitor", rooms}}));
    for (int v = 0; v < 150; ++v) {
      Value rec = Value::record();
      rec.set("id", v + 1);
      rec.set("jenis", 1 + v % 29);
      rec.set("nama_tampil", "Guest " + std::to_string(v));
      rec.set("vtile", Value::point(10 + v % 30, 5 + v % 40));
      // Quarter steps mix whole and fractional numbers in the save: for v = 2, f = 3 gives 2.75
      // and f = 4 gives 3.
      for (int f = 0; f < 30; ++f) rec.set("field" + std::to_string(f), f * 0.25 + v);
      Value targets = Value::list();
      // The numbers wrap at 20, the count of cottages: v = 18 lists 18, 19, 0, 1, 2, 3.
      for (int t = 0; t < 6; ++t) targets.push("Cottage_" + std::to_string((v + t) % 20));
      rec.set("tujuanList", targets);
      Value collects = Value::list();
      for (int t = 0; t < 8; ++t) collects.push(Value::record({{"jenis", "Gym"}, {"mood", 0.5 * t}}));
      rec.set("collects", collects);
      own(g.slot("visitors"), rec);
    }
    for (int j = 0; j < 12; ++j)
      own(g.slot("janitors"), Value::record({{"id", j}, {"target", Value::point(j, j)}, {"level", 2}}));
    for (int s = 0; s < 25; ++s)
      own(g.slot("sampah"), Value::record({{"jenis", 1 + s % 3}, {"ptile", Value::point(15, s)}, {"timing", s}}));
    for (int m = 0; m < 6; ++m) own(g.slot("objects").slot("Mobil"), Value::record({{"jenis", "Bus"}, {"speed", 2.5}}));
    for (int n = 0; n < 40; ++n)
      own(g.slot("notif"), Value::record({{"jenis", 2}, {"counter", n}, {"ending", true}, {"garbage", false}}));
    for (const char* pool : {"Male", "Female", "Couple", "Staff"}) a.drawName(pool);
    // One save up front, so a load benchmark run alone through a filter still finds a saved game.
    a.autoSaved();
  }
  ~FullResort() {
    // Each owner unregisters from the application's events as it dies, so the owners go before the
    // application is released.
    owners.clear();
    app.reset();
    std::error_code ec;
    // With the error code a failed removal is ignored; an exception leaving a destructor would end
    // the program.
    std::filesystem::remove_all(folder, ec);
  }
};

// Built on the first call, which each benchmark makes before its timed loop, then shared: a
// benchmark starts from the state the one before it left.
FullResort& resort() {
  static FullResort r;
  return r;
}

void BM_SaveFullProtocol(benchmark::State& state) {
  Application& a = *resort().app;
  for (auto _ : state) a.autoSaved();
  state.counters["bytes"] = static_cast<double>(a.myCookies.sizeBytes());
}
BENCHMARK(BM_SaveFullProtocol)->Unit(benchmark::kMillisecond);

void BM_LoadSavedGame(benchmark::State& state) {
  Application& a = *resort().app;
  for (auto _ : state) {
    a.CheckLocalData();
    benchmark::DoNotOptimize(a.loadDataGame(true));
  }
}
BENCHMARK(BM_LoadSavedGame)->Unit(benchmark::kMillisecond);

// The parts of the two that are the game object's own: the save protocol
// without the store's write, and the load from the record in memory (the
// store itself is read when the title menu opens).
void BM_SaveCopyOnly(benchmark::State& state) {
  Application& a = *resort().app;
  for (auto _ : state) {
    // The order matters: links are dropped, the record is made, links are restored. Without the
    // last step the next pass would start with the links still blank.
    a.dispatch(pq::Eventku::AUTO_SAVED);
    a.NeedToGameRecord();
    a.dispatch(pq::Eventku::END_SAVED);
  }
}
BENCHMARK(BM_SaveCopyOnly)->Unit(benchmark::kMillisecond);

void BM_LoadFromMemory(benchmark::State& state) {
  Application& a = *resort().app;
  // Called once before the loop, so its cost stays out of the timing, unlike in BM_LoadSavedGame.
  a.CheckLocalData();
  for (auto _ : state) benchmark::DoNotOptimize(a.loadDataGame(true));
}
BENCHMARK(BM_LoadFromMemory)->Unit(benchmark::kMillisecond);

void BM_SaveThenLoad(benchmark::State& state) {
  Application& a = *resort().app;
  for (auto _ : state) {
    a.autoSaved();
    a.CheckLocalData();
    benchmark::DoNotOptimize(a.loadDataGame(true));
  }
}
BENCHMARK(BM_SaveThenLoad)->Unit(benchmark::kMillisecond);

}  // namespace

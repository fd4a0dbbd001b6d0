// A new game with the real mission rules and a ticker that only records what
// the rules ask of it; its state (idle, sliding in, resting) is set by the
// test. Small resorts are made of bare live objects linked from records, so
// each condition can be put just at or just below its target.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/progression.h"
#include "app_harness.h"
#include "pack/catalogue.h"
#include "pack/instance/booths/booth.h"
#include "pack/instance/janitor.h"
#include "pack/instance/plant.h"

namespace pq::missiontest {

struct RecordingTicker : Navigator3Api {
  struct Handed {
    std::string key, text;
    int64_t count, limit;
  };
  std::vector<Handed> handed;
  std::vector<int64_t> counts;  // every counter refresh
  std::vector<std::string> bonuses;
  int checks = 0;               // acceptFlow calls
  std::function<void()> onAccept;

  void isiFlowTeks(const std::string& key, const std::string& text, int64_t count, int64_t limit) override {
    handed.push_back({key, text, count, limit});
    slideIn(key);
  }
  void setBonusTeks(const std::string& text) override { bonuses.push_back(text); }
  void countMissionUpdate(int64_t count) override { counts.push_back(count); }
  void acceptFlow() override {
    ++checks;
    if (onAccept) onAccept();
  }

  void slideIn(const std::string& key) {
    jenis_flow = key;
    adaFlowTeks = true;
    centerFlow = false;
  }
  void rest(const std::string& key) {
    slideIn(key);
    centerFlow = true;
  }
  void slideOut() { centerFlow = false; }
  void idle() {
    jenis_flow.clear();
    adaFlowTeks = centerFlow = false;
  }
};

// A guest as the counters of guests inside see it.
struct FakeGuest : Linkable, LiveGuest {
  double id = 0;
  bool special = false, single = true, inside = true;
  double guestId() const override { return id; }
  bool guestSpecial() const override { return special; }
  bool guestSingle() const override { return single; }
  bool guestInsideResort() const override { return inside; }
};

class MissionWorld {
 public:
  MissionWorld() : h(dir.path()) {
    h.startNewGame();
    app().progression = std::make_shared<Progression>(app());
    ticker = std::make_shared<RecordingTicker>();
    app().navigator3 = ticker;
    for (const char* list : {"Cottage", "Lodge", "Facility", "JanitorRoom", "Scenery"}) {
      Value& l = app().game.slot("objects").slot(list);
      while (!l.empty()) l.removeAt(0);
    }
  }

  Application& app() { return *h.app; }
  MissionRules& rules() { return static_cast<Progression&>(*app().progression).missions; }

  // ---- Small resorts ---------------------------------------------------------------
  Booth& booth(const char* list, const std::string& kind, uint32_t level = 1) {
    auto b = std::make_shared<Booth>();
    b->jenis = kind;
    b->mainJenis = list;
    b->level_ = level;
    b->restobooth = kind == "JapanResto" || kind == "BaratResto" || kind == "IndiaResto";
    booths_.push_back(b);
    app().game.slot("objects").slot(list).push(
        Value::record({{"ob", Value::link(b.get())}, {"jenis", kind}, {"id", static_cast<double>(booths_.size())}}));
    return *b;
  }
  Booth& cottage(uint32_t level = 1) { return booth("Cottage", "Cottage", level); }
  Booth& lodge(uint32_t level = 1) { return booth("Lodge", "Lodge", level); }
  Booth& janitorRoom(uint32_t level = 1) { return booth("JanitorRoom", "JanitorRoom", level); }
  // A facility or stand of a kind, counted in `SUM`.
  Booth& facility(const std::string& kind, uint32_t level = 1) {
    Value& sum = app().game.slot("SUM").slot(kind);
    sum = sum.num() + 1;
    return booth("Facility", kind, level);
  }
  // n rooms, cottages and lodges by turns.
  void rooms(int n, uint32_t level = 1, bool booked = false) {
    for (int i = 0; i < n; ++i) (i % 2 ? lodge(level) : cottage(level)).booked = booked;
  }
  void facilities(int n, uint32_t level = 1) {
    for (int i = 0; i < n; ++i) facility("Sauna", level);
  }
  Plant& plant(uint32_t kind = 1, bool onGrass = false) {
    auto p = std::make_shared<Plant>();
    p->jenis = kind;
    p->onGrass = onGrass;
    plants_.push_back(p);
    app().game.slot("objects").slot("Scenery").push(Value::record({{"ob", Value::link(p.get())}, {"jenis", kind}}));
    return *p;
  }
  void plants(int n, uint32_t kind = 1, bool onGrass = false) {
    for (int i = 0; i < n; ++i) plant(kind, onGrass);
  }
  Janitor& janitor(uint32_t level = 1, bool garbage = false) {
    auto j = std::make_shared<Janitor>();
    j->level_ = level;
    j->garbage = garbage;
    janitors_.push_back(j);
    app().game.slot("janitors").push(Value::record({{"ob", Value::link(j.get())}}));
    return *j;
  }
  FakeGuest& guest(bool special = false, bool single = true, bool inside = true) {
    auto g = std::make_shared<FakeGuest>();
    g->id = static_cast<double>(guests_.size() + 1);
    g->special = special;
    g->single = single;
    g->inside = inside;
    guests_.push_back(g);
    app().game.slot("visitors").push(Value::record({{"ob", Value::link(g.get())}, {"id", g->id}}));
    return *g;
  }
  // The lobby (this game object's map stands empty: one is put in).
  Booth& lobby() {
    if (auto* b = app().game["objects"]["Lobby"]["ob"].as<Booth>()) return *b;
    auto b = std::make_shared<Booth>();
    b->jenis = b->mainJenis = "Lobby";
    booths_.push_back(b);
    app().game.slot("objects").set("Lobby", Value::record({{"ob", Value::link(b.get())}, {"id", 1}}));
    return *b;
  }
  // The counts the events would have left: rooms and guests inside.
  void refresh() {
    app().jumlah_cottage = static_cast<uint32_t>(app().game["objects"]["Cottage"].size());
    app().jumlah_lodge = static_cast<uint32_t>(app().game["objects"]["Lodge"].size());
    app().countVisitorInsideResort();
  }

  // ---- The missions ----------------------------------------------------------------
  // The missions before `key` cleared: `key` is the head.
  void headAt(const std::string& key) {
    Value& list = app().game.slot("Missions");
    bool before = true;
    for (Value& m : list) {
      if (m["initial"].text() == key) before = false;
      m.set("cleared", before);
    }
    app().dataForMission();
    ASSERT_FALSE(app().Mission_Temp.empty());
    ASSERT_EQ(app().Mission_Temp[0].text(), key);
  }
  bool cleared(const std::string& key) const {
    for (const Value& m : h.app->game["Missions"].items())
      if (m["initial"].text() == key) return m["cleared"].flag();
    ADD_FAILURE() << "no mission " << key;
    return false;
  }
  std::string head() const { return h.app->Mission_Temp.empty() ? "" : h.app->Mission_Temp[0].text(); }

  apptest::TempFolder dir;
  apptest::Harness h;
  std::shared_ptr<RecordingTicker> ticker;

 private:
  std::vector<std::shared_ptr<Booth>> booths_;
  std::vector<std::shared_ptr<Plant>> plants_;
  std::vector<std::shared_ptr<Janitor>> janitors_;
  std::vector<std::shared_ptr<FakeGuest>> guests_;
};

}  // namespace pq::missiontest

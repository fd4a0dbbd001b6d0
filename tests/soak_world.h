// A seeded soak: a small resort played headless at the fastest speed on the
// real clock, with random player actions (build, pave, plant, demolish,
// upgrade, hire, speed, save and reload mid-day, the management lists'
// operations, soak_lists.h, the detail panels' buttons, soak_panels.h), and
// the resort's
// invariants checked after every tick. The first broken invariant stops
// the run with the day, tick, seed and what failed.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "pack/instance/booths/booth_kinds.h"
#include "pack/instance/janitor.h"
#include "pack/instance/visitor_arrivals.h"
#include "soak_guide.h"
#include "soak_hud.h"
#include "soak_lists.h"
#include "soak_panels.h"
#include "soak_progress.h"
#include "soak_rescale.h"
#include "soak_saves.h"
#include "soak_stuck.h"
#include "visitor_fixture.h"

namespace pq::soak {

// A plot: the kind built there (when it stands) and its anchor cell.
struct Plot {
  const char* kind;
  int x, y;
};

// The walks (x0, y0, x1, y1) and the plots facing them.
inline const std::vector<std::array<int, 4>>& soakWalks() {
  static const std::vector<std::array<int, 4>> w = {
      {16, 13, 16, 32}, {21, 13, 21, 32}, {26, 13, 26, 32}, {16, 13, 30, 13}};
  return w;
}
inline const std::vector<Plot>& soakPlots() {
  static const std::vector<Plot> p = {
      {"Arcade", 18, 14},     {"Gym", 18, 17},         {"Jacuzi", 18, 20},     {"Sauna", 18, 23},
      {"Spa", 18, 26},        {"Bar", 18, 29},         {"BaratResto", 20, 14}, {"IndiaResto", 20, 17},
      {"JapanResto", 20, 20}, {"Hotdog", 20, 24},      {"Taco", 20, 27},       {"Giftshop", 20, 30},
      {"Medical", 24, 14},    {"Minimarket", 24, 18},  {"Pool", 24, 22},       {"Golf", 25, 27},
      {"Icecream", 25, 32},   {"Cottage", 15, 15},     {"Cottage", 15, 19},    {"Lodge", 15, 23},
      {"JanitorRoom", 15, 28}, {"JanitorRoom", 15, 31},
  };
  return p;
}

class Soak {
 public:
  // The day's end with the daily report shown (its close saves the day) or
  // hidden (the day's tick saves it).
  Soak(const std::string& folder, uint64_t seed, bool reportShown = false)
      : folder_(folder), seed_(seed), rng_(seed) {
    reportShown_ = reportShown;
    w_ = std::make_unique<guesttest::GuestWorld>(folder_);
    progress_.install(*w_->game.h);
  }

  // What failed, or empty while every invariant holds.
  const std::string& failure() const { return failure_; }
  uint32_t reloads = 0, actions = 0, checks = 0;
  size_t mostGuests = 0, mostPiles = 0, mostJanitors = 0;
  std::map<std::string, uint32_t> done;  // actions by name

  // The new resort with its walks and a first set of buildings.
  void start() {
    w_->start(1);
    progress_.entered(app(), true);
    lists_.entered(app());
    panels_.entered(app());
    dayStartMoney_ = app().money;
    app().alwaysShowReport = reportShown_;
    // Crossings are paved once, as the placement allows.
    for (const auto& r : soakWalks())
      for (int x = r[0]; x <= r[2]; ++x)
        for (int y = r[1]; y <= r[3]; ++y)
          if (placeable({double(x), double(y)})) map().CreateNewObject("Tile", "Tile_1", {double(x), double(y)});
    for (size_t i = 0; i < soakPlots().size(); ++i)
      if (i % 2 == 0 || std::string(soakPlots()[i].kind) == "JanitorRoom") buildPlot(i);
    w_->paths();
    runClock();
    noteLedger();
  }

  // Plays until `days` more days have begun, or an invariant breaks.
  bool play(uint32_t days, const std::function<void(const std::string&)>& progress = nullptr) {
    const uint32_t endDay = app().day + days;
    uint64_t frames = 0;
    uint32_t lastDay = app().day;
    while (app().day < endDay && failure_.empty()) {
      if (frames % 45 == 44) act();
      if (!failure_.empty()) break;
      const uint32_t tick = app().sec;
      const uint32_t day = app().day;
      w_->frame();
      progress_.frame();
      ++frames;
      if (app().sec != tick || app().day != day) check();
      if (app().day != lastDay) {
        lastDay = app().day;
        if (std::string s = checkDaySave(app(), lastDay - 1); !s.empty()) fail(s);
        roundTrip("the end of day " + std::to_string(lastDay - 1), false);
        if (std::string s = rescale_.dayEnded(app()); !s.empty()) fail(s);
        if (progress) progress(summary());
      }
      if (frames > uint64_t(days) * 40000) fail("the clock stood still for " + std::to_string(frames) + " frames");
    }
    return failure_.empty();
  }

  std::string summary() const {
    const Application& a = *w_->game.h->app;
    return "day " + std::to_string(a.day) + ": " + std::to_string(guestCount()) + " guests, money " +
           std::to_string(a.money) + ", popularity " + Value(a.popularity_fix).str() + "%, star " +
           std::to_string(a.star) + ", " + std::to_string(a.misi_complete) + " missions, " +
           std::to_string(a.acv_complete) + " achievements, " + std::to_string(reloads) + " reloads, " + std::to_string(actions) +
           " actions, " + std::to_string(checks) + " ticks checked";
  }

  Application& app() { return w_->app(); }
  MapContainer& map() { return w_->map(); }
  guesttest::GuestWorld& world() { return *w_; }

 private:
  // ---- The player -------------------------------------------------------------------
  // The guests arrive by the game's own schedule, capped by the popularity
  // the resort earns.
  void economy() {
    if (!dynamic_cast<GuestArrivals*>(app().arrivals.get())) installArrivals(app());
  }
  void runClock() {
    economy();
    watchTheDay();
    w_->runClock();
    app().SettingSpeed(3, true);
  }
  Booth* standing(size_t plot) {
    auto it = built_.find(plot);
    return it == built_.end() ? nullptr : it->second;
  }
  void buildPlot(size_t i) {
    const Plot& p = soakPlots()[i];
    map().CreateNewObject("Booth", p.kind, {double(p.x), double(p.y)});
    for (MapBooth* mb : map().boothOwners())
      if (auto* b = dynamic_cast<Booth*>(mb); b && b->jenis == p.kind && int(b->ptile.x) == p.x && int(b->ptile.y) == p.y)
        built_[i] = b;
  }
  // The placement's test of a single cell: bought land, not the resort's
  // own ground, nothing on it.
  bool placeable(Point c) {
    AreaCell* a = map().map.areaAt(c);
    return a && a->lahan && !a->idefault && !a->isi;
  }
  // A grass tile of the player's with nothing planted on it.
  bool onGrass(Point c) {
    AreaCell* a = map().map.areaAt(c);
    auto* t = a && a->lahan && !a->idefault && a->isi ? dynamic_cast<Tile*>(a->isi_apa) : nullptr;
    return t && t->plenty && !t->planted && t->jenis >= 5 && t->jenis <= 13;
  }
  // A cell of the open ground right of the last walk, empty or not.
  Point openCell() {
    std::uniform_int_distribution<int> x(27, 31), y(14, 32);
    return {double(x(rng_)), double(y(rng_))};
  }

  void act() {
    ++actions;
    std::uniform_int_distribution<int> pick(0, 199);
    const int r = pick(rng_);
    const std::string before = failure_;
    noteLedger();
    // The player spends only what the resort can spare.
    const bool spare = app().money > 30000;
    if (!spare && (r < 45 || (r >= 55 && r < 75) || (r >= 85 && r < 90))) {
      name("wait");
    } else if (r < 20) {
      name("build");
      std::vector<size_t> empty;
      for (size_t i = 0; i < soakPlots().size(); ++i)
        if (!standing(i)) empty.push_back(i);
      if (!empty.empty()) {
        buildPlot(empty[std::uniform_int_distribution<size_t>(0, empty.size() - 1)(rng_)]);
        w_->paths();
      }
    } else if (r < 35) {
      name("pave");
      Point c = openCell();
      if (placeable(c)) {
        // Paving, or now and then grass.
        const unsigned k = rng_() % 4;
        map().CreateNewObject("Tile", "Tile_" + std::to_string(k == 3 ? 5 : 1 + k), c);
        w_->paths();
      }
    } else if (r < 45) {
      name("plant");
      Point c = openCell();
      if (placeable(c) || onGrass(c)) map().CreateNewObject("Scenery", "Scenery_" + std::to_string(1 + rng_() % 8), c);
    } else if (r < 55) {
      name("demolish");
      std::vector<size_t> up;
      for (auto& [i, b] : built_) up.push_back(i);
      if (!up.empty()) {
        size_t i = up[std::uniform_int_distribution<size_t>(0, up.size() - 1)(rng_)];
        Booth* b = built_[i];
        // Through the confirmed panel, as the player does; a building still
        // in use stays.
        b->destroy(true, true);
        const auto owners = map().boothOwners();
        if (std::find(owners.begin(), owners.end(), static_cast<MapBooth*>(b)) == owners.end()) {
          built_.erase(i);
          w_->paths();
        }
      }
    } else if (r < 70) {
      name("upgrade");
      if (!built_.empty()) {
        auto it = built_.begin();
        std::advance(it, std::uniform_int_distribution<size_t>(0, built_.size() - 1)(rng_));
        lastAction_ += " of the " + it->second->jenis + " at " + std::to_string(soakPlots()[it->first].x) + "," +
                       std::to_string(soakPlots()[it->first].y) + " (tick " + std::to_string(app().counter) + ")";
        it->second->upgrade();
      }
    } else if (r < 75) {
      name("hire");
      for (auto& [i, b] : built_)
        if (auto* room = dynamic_cast<JanitorRoom*>(b)) {
          room->addJanitorExt(true);
          break;
        }
    } else if (r < 84) {
      name("speed");
      app().SettingSpeed(1 + uint32_t(rng_() % 3), true);
    } else if (r < 85) {
      name("save and reload");
      roundTrip("a mid-day reload", true);
      return;
    } else if (r < 90) {
      name("buy an upgrade");
      buyUpgrade();
    } else if (r < 110) {
      useList();
    } else if (r < 125 && spare) {
      usePanel();
    } else {
      name("wait");
    }
    noteLedger();
  }
  // One action through a management list; a building it demolished leaves
  // the plots.
  void useList() {
    std::string broken;
    const std::string what = lists_.act(app(), rng_, broken);
    name(what.empty() ? "list look" : what);
    if (!broken.empty()) return fail(broken);
    afterPanels();
  }
  // One click on the map and a press in the panel it opened.
  void usePanel() {
    std::string broken;
    const std::string what = panels_.act(app(), map(), rng_, broken);
    name(what.empty() ? "panel look" : what);
    if (!broken.empty()) return fail(broken);
    if (std::string s = panels_.check(app()); !s.empty()) return fail(s);
    afterPanels();
  }
  // Buildings demolished by a list or a panel leave the plots; an open panel
  // is closed.
  void afterPanels() {
    const auto owners = map().boothOwners();
    for (auto it = built_.begin(); it != built_.end();)
      if (std::find(owners.begin(), owners.end(), static_cast<MapBooth*>(it->second)) == owners.end())
        it = built_.erase(it);
      else
        ++it;
    w_->paths();
    // A jump opened a panel, which paused the game: the player closes it,
    // and the stale path tables of the soak's own edits are recomputed on
    // the paused frames as the game does when an edit tool is left.
    app().CloseAll_DB_objects();
    if (app().autoPaused && app().pathPending()) app().requestPathRecompute();
    for (int i = 0; i < 200 && app().autoPaused && app().pathPending(); ++i) w_->frame();
    app().RemoveAutoPaused();
  }
  // As the shop sells one: a resort upgrade the stars allow, not yet bought.
  void buyUpgrade() {
    Application& a = app();
    std::vector<std::string> offer;
    for (const Value& k : serbi().Extra_Upgrade["listing"].items())
      if (!std::as_const(a.game)["EXTRA"][k.text()].flag() &&
          serbi().Extra_Upgrade[k.text()]["need_star"].num() <= a.star)
        offer.push_back(k.text());
    if (offer.empty()) return;
    const std::string key = offer[std::uniform_int_distribution<size_t>(0, offer.size() - 1)(rng_)];
    const double price = serbi().Extra_Upgrade[key]["price"].num();
    if (!a.CheckMoney("", price)) return;
    lastAction_ += " (" + key + ")";
    a.updateRealTime("money", -price);
    a.updateOtherExpend("Extra", price);
    a.game.slot("EXTRA").set(key, true);
    a.game.slot("UNLOCKED_new").set(key, false);
    a.acceptPurchaseToGame(key);
  }
  void name(const std::string& what) {
    ++done[what];
    lastAction_ = what;
    if (getenv("PQ_SOAK_TRACE")) std::printf("action day %u %.2fh: %s\n", app().day, app().hourDay, what.c_str());
  }

  // Loads the last save into a fresh game and saves it at once, then
  // loads that and saves again: the last two saves agree to the byte. (The
  // first load may move what keeps the hour, a mid-day save being loaded at
  // the next day's start, and restarts a facility's service time from its
  // base.) `save` first saves mid-day. The game plays on from the last load.
  void roundTrip(const std::string& when, bool save) {
    saving_ = true;
    roundTripSaves(when, save);
    saving_ = false;
    if (failure_.empty()) check();
  }
  void roundTripSaves(const std::string& when, bool save) {
    if (save) app().SaveData();
    if (app().lastSaveFailed) return fail("the save at " + when + " failed: " + app().lastSaveError);
    std::string last;
    for (int i = 0; i < 2; ++i) {
      reload();
      app().SaveData();
      if (app().lastSaveFailed) return fail("the save after loading at " + when + " failed: " + app().lastSaveError);
      std::string bytes = apptest::readBytes(app().myCookies.path());
      if (i == 1 && bytes != last) return fail("load and save again after " + when + " differ " + firstDiff(last, bytes));
      last = std::move(bytes);
    }
  }
  void reload() {
    ++reloads;
    const uint32_t speed = app().speed;
    w_.reset();
    w_ = std::make_unique<guesttest::GuestWorld>(folder_);
    progress_.install(*w_->game.h);
    // Loaded as the title menu loads: the clock stands at the next day's
    // start and the first report opens; closing it starts the day.
    w_->game.load();
    progress_.entered(app(), false);
    lists_.entered(app());
    panels_.entered(app());
    app().alwaysShowReport = reportShown_;
    economy();
    watchTheDay();
    app().SettingSpeed(speed ? speed : 3, true);
    // The buildings again, by their plots.
    built_.clear();
    for (MapBooth* mb : map().boothOwners())
      if (auto* b = dynamic_cast<Booth*>(mb))
        for (size_t i = 0; i < soakPlots().size(); ++i)
          if (b->jenis == soakPlots()[i].kind && int(b->ptile.x) == soakPlots()[i].x &&
              int(b->ptile.y) == soakPlots()[i].y)
            built_[i] = b;
    noteLedger();
  }
  static std::string firstDiff(const std::string& a, const std::string& b) {
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    if (const char* keep = getenv("PQ_SOAK_KEEP")) {
      apptest::writeBytes(std::string(keep) + ".first", a);
      apptest::writeBytes(std::string(keep) + ".second", b);
    }
    const size_t from = i > 60 ? i - 60 : 0;
    return "at byte " + std::to_string(i) + ": \"" + a.substr(from, 120) + "\" against \"" + b.substr(from, 120) + "\"";
  }

  // ---- The money ledger ---------------------------------------------------------------
  // Every change of the money is a building's takings, a bonus, a cost
  // booked as spent (buildings, upgrades, janitors), a resort upgrade or land
  // bought, or the salaries.
  struct Ledger {
    double money = 0, income = 0, expend = 0, bonus = 0, bought = 0;
  };
  Ledger ledgerNow() {
    const Value& misc = std::as_const(app().game)["MISC"];
    return {double(app().money), misc["Income"].num(), misc["Expend"].num(), misc["Bonus"].num(),
            misc["Extra"].num() + misc["Expand"].num()};
  }
  void noteLedger() { ledger_ = ledgerNow(); }
  // The day's end books the salaries without counting them as spent; the
  // new day starts the day's counters at zero.
  void watchTheDay() {
    app().events.on(Eventku::AUTO_SAVED, this, [this] {
      if (!app().onEndDay || saving_) return;
      const Value& misc = std::as_const(app().game)["MISC"];
      ledger_.money -= misc["StaffSalary"].num() + misc["JanitorSalary"].num();
      checkLedger();
      if (std::string s = progress_.dayEnded(app(), dayStartMoney_); !s.empty()) fail("at the day's end, " + s);
    });
    app().events.on(Eventku::END_SAVED, this, [this] {
      if (std::string s = StuckWatch::savedGuests(app().gameRecord); !s.empty()) fail(s);
    });
    app().events.on(Eventku::AFTER_RECLOAD, this, [this] {
      dayStartMoney_ = app().money;
      ledgerGap_ += app().money - ledger_.money;
      ledger_ = ledgerNow();
    });
  }
  void checkLedger() {
    const Ledger now = ledgerNow();
    const double expected = (now.income - ledger_.income) - (now.expend - ledger_.expend) + (now.bonus - ledger_.bonus) -
                            (now.bought - ledger_.bought);
    const double moved = now.money - ledger_.money;
    if (std::abs(moved - expected) > 0.5)
      ledgerGap_ += moved - expected;
    ledger_ = now;
  }

  // ---- The invariants -------------------------------------------------------------------
  size_t guestCount() const { return std::as_const(w_->game.h->app->game)["visitors"].size(); }

  void check() {
    ++checks;
    const Value& game = std::as_const(app().game);
    // Held room counts between zero and the free rooms.
    for (const char* kind : {"Cottage", "Lodge"}) {
      const double held = game[std::string(kind) + "_booked"].num();
      const Value& free = std::as_const(map().rooms)[kind];
      const double cap = free.isList() ? double(free.size()) : 0;
      if (held < 0 || held > cap)
        return fail(std::string(kind) + "_booked is " + Value(held).str() + " with " + Value(cap).str() + " free");
    }
    // Guest records and live guests.
    std::set<const MapObject*> guests;
    std::set<uint32_t> ids;
    for (const Value& r : game["visitors"]) {
      auto* v = r["ob"].as<Visitor>();
      if (!v) return fail("a guest record without its guest");
      if (!ids.insert(v->id).second) return fail("two guest records with id " + std::to_string(v->id));
      if (v->garbage) return fail("guest " + std::to_string(v->id) + " is finished but still recorded");
      guests.insert(v);
    }
    mostGuests = std::max(mostGuests, guests.size());
    // Janitor records and live janitors.
    std::set<const Janitor*> janitors;
    for (const Value& r : game["janitors"]) {
      auto* j = r["ob"].as<Janitor>();
      if (!j) return fail("the janitor record " + r["id"].str() + " (room " + r["room"].str() + ") without its janitor");
      if (!janitors.insert(j).second) return fail("two janitor records of one janitor");
    }
    mostJanitors = std::max(mostJanitors, janitors.size());
    // Buildings: queues, customers and rooms link live guests.
    std::set<const MapBooth*> booths;
    std::vector<Booth*> all;
    for (MapBooth* mb : map().boothOwners()) {
      booths.insert(mb);
      if (auto* b = dynamic_cast<Booth*>(mb)) all.push_back(b);
    }
    if (auto* lobby = dynamic_cast<Booth*>(map().lobby.get())) {
      booths.insert(lobby);
      all.push_back(lobby);
    }
    for (Booth* b : all) {
      const std::string who = b->jenis + " at " + std::to_string(int(b->ptile.x)) + "," + std::to_string(int(b->ptile.y));
      for (MapGuest* g : b->visitor_antri)
        if (!guests.count(g)) return fail("the queue of the " + who + " holds a guest that is gone");
      if (b->customer && !guests.count(b->customer) && !janitors.count(dynamic_cast<const Janitor*>(b->customer)))
        return fail("the customer of the " + who + " is gone");
      if (auto* jr = dynamic_cast<JanitorRoom*>(b)) {
        for (MapJanitor* mj : jr->myJanitor)
          if (mj && !janitors.count(dynamic_cast<const Janitor*>(mj)))
            return fail("the " + who + " lists a janitor that is gone");
      }
    }
    for (const MapObject* g : guests) {
      auto* v = dynamic_cast<const Visitor*>(g);
      if (v->bookedRoom && !booths.count(v->bookedRoom))
        return fail("guest " + std::to_string(v->id) + " holds a room that is gone");
    }
    // Janitors in their areas; claimed piles claimed by one live janitor.
    std::map<const Sampah*, std::vector<const Janitor*>> claims;
    for (const Janitor* j : janitors) {
      if (!j->room || !booths.count(j->room)) return fail("janitor " + std::to_string(j->id) + " has no room");
      const auto& listed = j->room->myJanitor;
      if (std::find(listed.begin(), listed.end(), static_cast<const MapJanitor*>(j)) == listed.end())
        return fail("janitor " + std::to_string(j->id) + " is not listed by its room");
      if (Sampah* s = j->sampahTag.get()) claims[s].push_back(j);
      if (j->insideRoom || j->garbage) continue;
      bool in = false;
      for (Point p : j->room->tileArea)
        if (int(p.x) == int(j->vtile.x) && int(p.y) == int(j->vtile.y)) in = true;
      for (Point p : j->room->outPoint)
        if (int(p.x) == int(j->vtile.x) && int(p.y) == int(j->vtile.y)) in = true;
      if (!in)
        return fail("janitor " + std::to_string(j->id) + " stands at " + std::to_string(int(j->vtile.x)) + "," +
                    std::to_string(int(j->vtile.y)) + " outside its area");
    }
    std::set<std::pair<int, int>> piles;
    size_t pileCount = 0;
    for (const Value& r : game["sampah"]) {
      auto* s = r["ob"].as<Sampah>();
      if (!s) return fail("a trash record without its pile");
      if (s->garbage) continue;
      ++pileCount;
      if (!piles.insert({int(s->ptile.x), int(s->ptile.y)}).second)
        return fail("two piles on the cell " + std::to_string(int(s->ptile.x)) + "," + std::to_string(int(s->ptile.y)));
      if (s->onTarget) {
        auto c = claims.find(s);
        const size_t n = c == claims.end() ? 0 : c->second.size();
        if (n != 1)
          return fail("the pile at " + std::to_string(int(s->ptile.x)) + "," + std::to_string(int(s->ptile.y)) +
                      " is claimed by " + std::to_string(n) + " live janitors");
      }
    }
    mostPiles = std::max(mostPiles, pileCount);
    if (std::string s = progress_.check(app()); !s.empty()) return fail(s);
    if (std::string s = stuck_.check(app(), map()); !s.empty()) return fail(s);
    if (std::string s = checkTipsAndFollows(app()); !s.empty()) return fail(s);
    if (std::string s = lists_.check(app()); !s.empty()) return fail(s);
    if (std::string s = guide_.check(app()); !s.empty()) return fail(s);
    if (std::string s = panels_.check(app()); !s.empty()) return fail(s);
    checkLedger();
    if (std::abs(ledgerGap_) > 0.5) return fail("the money moved by " + Value(ledgerGap_).str() + " more than its ledger");
    if (::testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed()) return fail("a check of the game object failed (above)");
  }

  void fail(const std::string& what) {
    if (!failure_.empty()) return;
    failure_ = "day " + std::to_string(app().day) + ", tick " + std::to_string(app().counter) + ", seed " +
               std::to_string(seed_) + ", after " + lastAction_ + ": " + what;
  }

  std::string folder_;
  uint64_t seed_;
  std::mt19937_64 rng_;
  std::unique_ptr<guesttest::GuestWorld> w_;
  std::map<size_t, Booth*> built_;
  std::string failure_, lastAction_ = "the start";
  Ledger ledger_;
  double ledgerGap_ = 0;
  double dayStartMoney_ = 0;
  ProgressWatch progress_;
  StuckWatch stuck_;
  RescaleWatch rescale_;
  bool reportShown_ = false;
  SoakLists lists_;
  GuideWatch guide_;
  SoakPanels panels_;
  bool saving_ = false;  // the soak's own save, not the day's
};

}  // namespace pq::soak

// The soak's view of the resort's progression: the real rules on the game
// object, a bottom-bar ticker that hands missions over in a few frames, and
// the invariants of popularity, research, missions, achievements, upgrades,
// expansion, deficits and the day's report.
#pragma once

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "app/app_research.h"
#include "app/progression.h"
#include "pack/catalogue.h"
#include "app_harness.h"
#include "screens/panels/report_sheet.h"

namespace pq::soak {

// The ticker in a hurry: a mission comes to rest two frames after it is
// handed over and leaves five frames after it is met.
struct QuickTicker : apptest::FakeNav3 {
  Application* app = nullptr;
  int arriving = 0, leaving = 0;
  std::set<std::string>* shown = nullptr;  // every mission key that came to rest

  void isiFlowTeks(const std::string& key, const std::string&, int64_t, int64_t) override {
    adaFlowTeks = true;
    centerFlow = false;
    jenis_flow = key;
    arriving = 2;
  }
  void acceptFlow() override { leaving = 5; }
  void step() {
    if (arriving > 0 && --arriving == 0) {
      centerFlow = true;
      shown->insert(jenis_flow);
      app->CheckMissions();
    }
    if (leaving > 0 && --leaving == 0) {
      adaFlowTeks = centerFlow = false;
      jenis_flow.clear();
      app->setNextMissions();
    }
  }
};

class ProgressWatch {
 public:
  // The real rules and the quick ticker on a fresh harness, before its game
  // starts or loads.
  void install(apptest::Harness& h) {
    Application& a = *h.app;
    installProgression(a);
    auto t = std::make_shared<QuickTicker>();
    t->app = &a;
    t->onReport = h.nav3->onReport;
    t->shown = &shown_;
    h.nav3 = t;
    a.navigator3 = t;
    ticker_ = t;
  }
  // After the start or the load: the totals as the game screen counts them.
  void entered(Application& a, bool newGame) {
    a.hitungTotalRP(true);
    if (newGame) a.setNextMissions();
  }
  void frame() {
    if (auto t = ticker_.lock()) t->step();
  }

  // What broke, or "".
  std::string check(Application& a) {
    const Value& game = std::as_const(a.game);
    if (std::string s = checkStarMatchesPoints(a); !s.empty()) return s;
    auto* rules = dynamic_cast<Progression*>(a.progression.get());
    if (!rules) return "the progression rules are not the game's";
    if (a.popularity <= 100) {
      const double full = rules->popularity.countPopularity();
      if (std::abs(full - a.popularity) > 1e-6)
        return "popularity " + Value(a.popularity).str() + " is not its full recount " + Value(full).str();
    }
    // Missions: the open ones are the uncleared keys in play order, and a
    // cleared one stays cleared and was on the ticker first.
    const Value& missions = game["Missions"];
    size_t open = 0;
    for (const Value& m : missions.items()) {
      const std::string key = m["initial"].str();
      if (m["cleared"].flag()) {
        if (!cleared_.count(key)) {
          if (!shown_.count(key)) return "mission " + key + " was cleared without being shown";
          cleared_.insert(key);
        }
      } else {
        if (cleared_.count(key)) return "mission " + key + " is no longer cleared";
        if (open >= a.Mission_Temp.size() || a.Mission_Temp[int(open)].text() != key)
          return "mission " + key + " is open but not next in the open list";
        ++open;
      }
    }
    if (open != a.Mission_Temp.size()) return "the open list holds missions that are cleared";
    if (a.misi_complete + open != missions.size())
      return std::to_string(a.misi_complete) + " missions counted cleared of " + std::to_string(missions.size()) +
             " with " + std::to_string(open) + " open";
    // Achievements: flags never go back; the count and the completed set.
    uint32_t awarded = 0;
    for (const auto& [key, v] : game["ACV"].entries()) {
      if (key == "completed") continue;
      if (v.flag()) {
        ++awarded;
        acv_.insert(key);
      } else if (acv_.count(key)) {
        return "achievement " + key + " is no longer awarded";
      }
    }
    if (awarded != a.acv_complete) return "acv_complete is " + std::to_string(a.acv_complete) + " with " +
                                          std::to_string(awarded) + " achievements awarded";
    if (game["ACV"]["completed"].flag() != (awarded >= 14)) return "the completed set disagrees with its count";
    // Upgrades unlock their kinds; the land matches its level.
    for (const Value& k : serbi().Extra_Upgrade["listing"].items())
      if (const std::string key = k.text(); game["EXTRA"][key].flag()) {
        const std::string kind = serbi().Extra_Upgrade[key]["unlocked"].str();
        if (!kind.empty() && !game["UNLOCKED"][kind].flag()) return "the upgrade " + key + " left " + kind + " locked";
      }
    const uint32_t level = game["EXPAND"].u32();
    if (level > 2) return "expansion level " + std::to_string(level);
    if (a.COLS != serbi().EXPAND[int(level)]["COLS"].u32() || a.ROWS != serbi().EXPAND[int(level)]["ROWS"].u32())
      return "the map size is not that of expansion level " + std::to_string(level);
    // Deficit runs.
    if (!a.isDefisit && a.day_defisit != 0) return "deficit days counted outside a deficit";
    if (a.kali_defisit < kali_) return "the count of deficit runs went down";
    kali_ = a.kali_defisit;
    return "";
  }

  // At a day's end (the save while the day is ending): the report's gain is
  // the money the day moved and agrees with the day's books.
  std::string dayEnded(const Application& a, double moneyAtDayStart) {
    const ReportSheet sheet = makeReportSheet(a, true);
    const double moved = a.money - moneyAtDayStart;
    const double books = reportMiscGain(std::as_const(a.game)["MISC"], true);
    if (std::abs(sheet.gainloss - moved) > 0.5 || std::abs(sheet.gainloss - books) > 0.5)
      return "the report's gain " + Value(sheet.gainloss).str() + " against the money moved " + Value(moved).str() +
             " and the books " + Value(books).str();
    return "";
  }

 private:
  std::weak_ptr<QuickTicker> ticker_;
  std::set<std::string> shown_, cleared_, acv_;
  uint32_t kali_ = 0;
};

}  // namespace pq::soak

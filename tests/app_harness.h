// A headless game object wired to small fakes of the panels and services,
// with the game-screen steps of the title flow and the tutorial reduced to
// their state changes, so tests can start or load a game and play whole days
// frame by frame.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/application.h"
#include "pack/eventku.h"
#include "platform/random.h"
#include "platform/stage.h"
#include "platform/store.h"

namespace pq::apptest {

// A fresh folder for the store, removed at the end.
class TempFolder {
 public:
  TempFolder() {
    char tmpl[] = "/tmp/pq-app-XXXXXX";
    path_ = mkdtemp(tmpl);
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

inline std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

inline void writeBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

struct FakeNav3 : Navigator3Api {
  int32_t moneyShown = 0;
  int dayCalls = 0;
  std::vector<bool> reports;  // saved flag of every report opened
  bool paused = false;
  bool night = false;
  std::function<void(bool)> onReport;
  void setMoney(int32_t amount) override { moneyShown = amount; }
  void setDay() override { ++dayCalls; }
  void showPaused(bool p) override { paused = p; }
  void statEndDay(bool saved) override {
    reports.push_back(saved);
    if (onReport) onReport(saved);
  }
  void toSiang() override { night = false; }
  void toMalam() override { night = true; }
};

struct FakeStatD : StatDApi {
  int refreshes = 0;
  void temporaryStat() override { ++refreshes; }
};

struct FakeAutoSaved : AutoSavedClipApi {
  std::vector<std::string> texts, failures;
  int continued = 0;
  void isi(const std::string& text) override {
    texts.push_back(text);
    AutoSavedClipApi::isi(text);
  }
  void isiFailed(const std::string& text) override {
    failures.push_back(text);
    AutoSavedClipApi::isi(text);
  }
  void continueAnim() override {
    ++continued;
    AutoSavedClipApi::continueAnim();
  }
};

struct FakeDayAnime : DayAnimeApi {
  std::vector<std::string> texts;
  int framesLeft = -1;  // the banner scrolls for 5 s
  void isiBerita(const std::string& text) override {
    texts.push_back(text);
    framesLeft = 5 * 30;
  }
};

struct MoneyNotice {
  double amount;
  bool bonus, bankrupt;
};

struct FakeMoneyD : MoneyDApi {
  std::vector<MoneyNotice> shown;
  bool open = false;
  Application* app = nullptr;
  void showing(double amount, bool bonus, bool bankrupt) override {
    shown.push_back({amount, bonus, bankrupt});
    open = true;
    app->CallAutoPaused();
  }
};

struct FakeDetail : DetailPanelApi {
  int closings = 0;
  void closing() override {
    ++closings;
    setVisible(false);
  }
};

struct FakeNotifications : NotificationQueue {
  std::vector<std::string> banners;  // "kind" or "kind:text"
  void createNotif(int kind, bool, const Value&, const std::string& text1, const std::string&) override {
    banners.push_back(text1.empty() ? std::to_string(kind) : std::to_string(kind) + ":" + text1);
  }
};

struct FakeProgression : ProgressionRules {
  std::vector<std::string> missions;  // every CheckMissions key
  void CheckMissions(const std::string& key, double, double) override { missions.push_back(key); }
};

struct FakeGuide : TutorialGuide {
  bool popup = false;
  bool guidePopupShown() const override { return popup; }
};

// Problems the game object reported about the store, newest last.
inline std::vector<std::string>& loggedProblems() {
  static std::vector<std::string> lines;
  return lines;
}

// Every end-of-day save of a game object: the record it built passes the
// check the loader applies, so a day played in any test also proves its save
// would load again. A test that breaks the record on purpose turns it off.
class SavedShapeCheck {
 public:
  explicit SavedShapeCheck(const std::shared_ptr<Application>& a) : app_(a) {
    a->events.on(Eventku::AUTO_SAVED, this, [this] {
      if (auto game = app_.lock()) before_ = game->gameRecord.identity();
    });
    a->events.on(Eventku::END_SAVED, this, [this] { check(); });
  }
  ~SavedShapeCheck() {
    if (auto a = app_.lock()) a->events.offAll(this);
  }
  SavedShapeCheck(const SavedShapeCheck&) = delete;
  SavedShapeCheck& operator=(const SavedShapeCheck&) = delete;

  bool on = true;
  int checked = 0;

 private:
  void check() {
    auto a = app_.lock();
    // Only a record the save has just built; one that could not be copied
    // leaves the previous record in place.
    if (!a || !on || !a->onEndDay || a->gameRecord.identity() == before_) return;
    ++checked;
    EXPECT_EQ(Application::checkSavedRecord(a->gameRecord), "") << "the save of day " << a->day;
  }
  std::weak_ptr<Application> app_;
  const void* before_ = nullptr;
};

// The game object with its fakes. The report, the new-day banner and the
// money notice close by themselves, as a player clicking through would.
class Harness {
 public:
  explicit Harness(const std::string& folder, uint64_t seed = 7) {
    Store::setFolder(folder);
    seedRandom(seed);
    Application::logProblem = [](const std::string& what) { loggedProblems().push_back(what); };
    app = std::make_shared<Application>();
    nav3 = std::make_shared<FakeNav3>();
    statD = std::make_shared<FakeStatD>();
    saved = std::make_shared<FakeAutoSaved>();
    dayAnime = std::make_shared<FakeDayAnime>();
    moneyD = std::make_shared<FakeMoneyD>();
    notes = std::make_shared<FakeNotifications>();
    progress = std::make_shared<FakeProgression>();
    guide = std::make_shared<FakeGuide>();
    savedShapes = std::make_unique<SavedShapeCheck>(app);
    moneyD->app = app.get();
    app->navigator3 = nav3;
    app->statD = statD;
    app->autoSavedClip = saved;
    app->dayAnime = dayAnime;
    app->moneyD = moneyD;
    app->notifications = notes;
    app->progression = progress;
    app->guide = guide;
    for (auto* p : {&app->DB_object0, &app->DB_object1, &app->DB_object2, &app->DB_object3, &app->DB_object4,
                    &app->DB_object5, &app->DB_object6}) {
      auto d = std::make_shared<FakeDetail>();
      details.push_back(d);
      *p = d;
    }
    // The day report: opening auto-pauses; it is closed a frame later.
    nav3->onReport = [this](bool savedFlag) {
      reportSaved = savedFlag;
      reportEndDay = app->onEndDay;
      reportOpen = true;
      statD->setVisible(true);
      app->CallAutoPaused();
      if (app->onEndDay) app->checkProfit(0);
    };
  }

  // The title menu, a confirmed new game, the game screen and the tutorial
  // (which ends at once), up to the first banner of day 1.
  void startNewGame(const std::string& name = "TEST RESORT") {
    app->CheckLocalData();
    app->ClearData();
    app->loadDataGame(false);
    app->playerName = name;
    enterGameScreen();
    app->tambahEvent();
    app->attachTempMainLoop();
    app->FirstCallNextDay();
    app->endTutorial = true;
    app->anime_startNewDay();
  }

  // The title menu and a confirmed load; false when nothing can be loaded.
  bool loadGame() {
    app->CheckLocalData();
    if (!app->adaSave) return false;
    if (!app->loadDataGame(true)) return false;
    if (!enterGameScreen() || !app->rebuildSavedObjects()) return false;
    app->ShowFirstReport();
    return true;
  }

  bool enterGameScreen() {
    app->firstLoad = true;
    app->endTutorial = app->day != 0;
    app->opening_anime = !app->endTutorial;
    app->opening_ending = app->endTutorial;
    app->sedangGuide = app->animeDay = app->ismainloop = app->endrecording = false;
    app->useTileTutorial = app->belum_event = false;
    app->setMoney(app->money + static_cast<int32_t>(app->cheatPlus));
    app->dataForAchievement();
    app->dataForMission();
    app->SettingPauseD();
    return app->buildMap();
  }

  // One frame of the game and of the self-closing panels.
  void frame() {
    app->runFrame();
    ++frames;
    if (reportOpen && closeReports) {
      reportOpen = false;
      statD->setVisible(false);
      app->closingStatFunction(reportEndDay, reportSaved, true);
    }
    if (moneyD->open) {
      moneyD->open = false;
      MoneyNotice n = moneyD->shown.back();
      app->RemoveAutoPaused_in();
      app->effectAfterMoneyNotice(n.bonus, n.bankrupt);
    }
    if (dayAnime->framesLeft > 0 && --dayAnime->framesLeft == 0) app->startNewDay();
  }

  // Frames until `day` reaches the target (or the frame budget runs out).
  void runUntilDay(uint32_t target, uint64_t budget = 200000) {
    for (uint64_t i = 0; i < budget && app->day < target; ++i) frame();
  }
  // Frames until the clock stands at the next midnight report.
  void runUntilReport(uint64_t budget = 200000) {
    bool was = closeReports;
    closeReports = false;
    for (uint64_t i = 0; i < budget && !reportOpen; ++i) frame();
    closeReports = was;
  }
  void closeReport() {
    reportOpen = false;
    statD->setVisible(false);
    app->closingStatFunction(reportEndDay, reportSaved, true);
  }

  std::string storePath() const { return app->myCookies.path(); }

  std::shared_ptr<Application> app;
  std::shared_ptr<FakeNav3> nav3;
  std::shared_ptr<FakeStatD> statD;
  std::shared_ptr<FakeAutoSaved> saved;
  std::shared_ptr<FakeDayAnime> dayAnime;
  std::shared_ptr<FakeMoneyD> moneyD;
  std::shared_ptr<FakeNotifications> notes;
  std::shared_ptr<FakeProgression> progress;
  std::shared_ptr<FakeGuide> guide;
  std::unique_ptr<SavedShapeCheck> savedShapes;
  std::vector<std::shared_ptr<FakeDetail>> details;
  bool closeReports = true;
  bool reportOpen = false, reportSaved = false, reportEndDay = false;
  uint64_t frames = 0;
};

}  // namespace pq::apptest

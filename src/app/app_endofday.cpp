// End of day, the change of day, and the deficits and subsidies looked at
// when a day begins.
#include "app/app_tables.h"
#include "app/application.h"
#include "pack/eventku.h"

namespace pq {

void Application::reportEndDay() {
  const Value& misc = game["MISC"];
  updateRealTime("money", -(misc["StaffSalary"].num() + misc["JanitorSalary"].num()));
}

// Order matters: the mission and deficit steps run before the save, so the saved game holds them,
// and the new day starts after it.
void Application::closingStatFunction(bool endDay, bool save, bool nextDay) {
  CheckOnFirstStat();
  statD->temporaryStat();
  // Stale path tables are never dropped: their recompute is asked for, and
  // it resumes the game once it has run.
  if (adaPathBaru && !lemparPath) requestPathRecompute();
  RemoveAutoPaused();
  IfSedangGuide(false);
  if (endDay && save) {
    // The day's save holds the new day's deficit run, as the player sees it.
    if (nextDay) {
      countDeficitDay();
      // checkAfterMoney, reached through anime_startNewDay below, reads this flag and skips its
      // own count, so one change of day is counted once.
      deficitCounted = true;
    }
    autoSavedDataCalling();
  }
  firstCall = false;
  if (nextDay) {
    continueDayGame();
    anime_startNewDay();
    CheckAchievements_spc("unlocked_booth");
  }
  onEndDay = false;
}

// ShowFirstReport raises firstCall, so the next mission is requested once per report, and not
// before the tutorial has ended.
void Application::CheckOnFirstStat() {
  if (firstCall && endTutorial) setNextMissions();
  firstCall = false;
  tambahEvent();
}

void Application::checkProfit(double gain) {
  CheckMissions("x_profit", gain, gain);
  CheckMissions("x_profit2", gain, gain);
  showMemoryUsage(true);
}

void Application::autoSavedDataCalling() {
  autoSaved();
  showMemoryUsage(true);
}

void Application::nextDayNumber() {
  if (day < kMaxDay) {
    day += 1;
    return;
  }
  // The last day the clock counts plays again, so every day can be saved.
  counter -= CounterHour(24);
  CalculateHour();
}

void Application::continueDayGame() {
  nextDayNumber();
  // Taken after the day number moves: day 7 gives 1, day 8 gives 0.
  rday = day % 2;
  navigator3->setDay();
  reloadDayRecord();
  waitLayar->hiding();
}

// The daily figures are zeroed before the event and the mission check, so both work on the new
// day's values.
void Application::reloadDayRecord() {
  RP_specialVisitorDayMobil = false;
  RP_visitorDayMobil = false;
  Value& misc = game.slot("MISC");
  for (const std::string& k : apptables::kMiscDaily) misc.set(k, 0);
  money_spend = 0;
  janitorBubu = false;
  dispatch(Eventku::AFTER_RECLOAD);
  CheckMissions();
}

void Application::anime_startNewDay() {
  animeDay = true;
  sound->playSound("tick");
  dayAnime->isiBerita("DAY " + std::to_string(day));
  navigator3->showBlinking(true);
  TampilkanNewTips("moveStage", true);
  TampilkanNewTips("clickOnObject", true);
  checkAfterMoney();
}

// Ends what anime_startNewDay began. Without animeDay set it does nothing, so a second call is
// harmless.
void Application::startNewDay() {
  if (!animeDay) return;
  navigator3->showBlinking(false);
  animeDay = false;
  // The temporary loop is removed before the main one is attached, and ismainloop prevents a
  // second attachment.
  if (!ismainloop) {
    removeTempMainloop();
    attachMainLoop();
    ismainloop = true;
  }
}

void Application::FirstCallNextDay() {
  if (day < HitungHari()) {
    nextDayNumber();
    navigator3->setDay();
    reloadDayRecord();
  }
}

void Application::ShowFirstReport() {
  CalculateHour();
  navigator3->jalanJam(hourDay);
  navigator3->toMalam();
  firstCall = true;
  onEndDay = true;
  navigator3->statEndDay(false);
  navigator3->setDay();
}

// kali_defisit counts runs of deficit and day_defisit the days in the current run. The first run
// starts at 0 and later runs at 1; recovery clears the days but keeps the number of runs.
void Application::countDeficitDay() {
  if (money < 0) {
    if (isDefisit) {
      day_defisit += 1;
    } else {
      isDefisit = true;
      day_defisit = kali_defisit == 0 ? 0 : 1;
      kali_defisit += 1;
    }
  } else if (isDefisit) {
    isDefisit = false;
    day_defisit = 0;
  }
}

void Application::checkAfterMoney() {
  if (!deficitCounted) countDeficitDay();
  deficitCounted = false;
  if (money < 0) moneyD->showing(money, false, kali_defisit > 3);
}

// Without bonus this may offer a subsidy; the later call with bonus pays the stored bonus_subsidi.
void Application::effectAfterMoneyNotice(bool bonus, bool bankrupt) {
  if (bonus) {
    createNotif(kali_defisit == 3 ? 103 : 102, false, Value(), std::to_string(bonus_subsidi));
    updateRealTime("money", bonus_subsidi, "bonus");
    return;
  }
  createNotif(101);
  if (bankrupt) {
    createNotif(104);
  } else if (kali_defisit < 4 && day_defisit >= 2 * kali_defisit) {
    // Run 1 offers 3000 once day_defisit reaches 2, its third counted day (0, 1, 2). Runs 2 and 3
    // offer 5000 at 4 and 6. Closing the run here means a day still below zero opens the next run.
    bonus_subsidi = kali_defisit == 1 ? 3000 : 5000;
    moneyD->showing(bonus_subsidi, true, false);
    isDefisit = false;
    day_defisit = 0;
  }
}

}  // namespace pq

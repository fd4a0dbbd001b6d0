// A janitor's level and promotion, its salary and money, the two staff
// upgrades, its stamina and face, its sleep clock and its rest in the room.
#include <algorithm>

#include "app/application.h"
#include "pack/catalogue.h"
#include "pack/co.h"
#include "pack/instance/balon.h"
#include "pack/instance/booths/booth_kinds.h"
#include "pack/instance/janitor.h"
#include "platform/random.h"

namespace pq {

namespace {

// A plain number counts for every level. A list is read at level - 1, clamped at both ends: level
// 0 reads the first entry and level 5 of a three-entry list reads the third. An empty list or any
// other kind gives 0.
double levelOf(const Value& list, uint32_t level) {
  if (list.isNumber()) return list.num();
  if (!list.isList() || list.empty()) return 0;
  const size_t i = std::min<size_t>(std::max<uint32_t>(level, 1) - 1, list.size() - 1);
  return list[static_cast<int>(i)].num();
}

bool extraBought(const Application* app, const char* key) {
  return app && std::as_const(app->game)["EXTRA"][key].flag();
}

}  // namespace

// ---- Level, salary and money ------------------------------------------------------

double Janitor::maxMoodOf(uint32_t level) const {
  return levelOf(REF["MAX_MOOD"], level) + (extraBought(main, "treadmill") ? 1 : 0);
}

int32_t Janitor::salaryFor(uint32_t tableLevel) const {
  const double base = room ? room->gajiPokok_janitor : 15;
  return toInt32(base + levelOf(REF["gaji_pokok"], tableLevel));
}

// The price and experience are read for the next level, the two speeds for the current one. At
// level 3 there is no next entry, so up_price keeps its last value.
void Janitor::acceptLevelObject() {
  if (level_ < 3) {
    up_price = toUint32(levelOf(REF["price"], level_ + 1));
    expMax = toUint32(levelOf(REF["Exp"], level_ + 1));
  } else {
    expMax = toUint32(levelOf(REF["Exp"], 3));
  }
  // The speed is rebuilt from the table, so the uniform's point has to be added again here;
  // otherwise a promotion would lose what acceptPurchaseUniform gave.
  speedWork = levelOf(REF["speedWork"], level_) + (extraBought(main, "uniform") ? 1 : 0);
  speed = levelOf(REF["speed"], level_);
}

bool Janitor::promote() {
  // At level 3 there is nothing to buy.
  if (!main || !canUpgrade()) return false;
  if (!main->CheckMoney("", up_price)) return false;
  main->PlaySound("upgrade");
  // The price is paid before updateLevel, which replaces up_price with the price of the following
  // level.
  updateMoney(-static_cast<double>(up_price));
  updateLevel();
  if (level_ == 3) {
    if (room) room->checkRPJanitorMaxLevel();
    main->CheckMissions("x_promote");
    main->CheckMissions("x_promote2");
  }
  return true;
}

void Janitor::updateLevel() {
  if (level_ < 3) {
    const uint32_t old = level_;
    ++level_;
    maxMood = maxMoodOf(level_);
    const double plainOld = levelOf(REF["MAX_MOOD"], old);
    // maxMood is already the new one, so the boost is capped by it. With table values 10 and 12,
    // the treadmill bought, mood 5 and new level 2, the gain is (13 - 10) + 0.1 * 2 * 5 = 4.
    boostMood((maxMood - plainOld) + 0.1 * level_ * mood);
    if (main) {
      Value& misc = main->game.slot("MISC");
      // The old salary leaves the shared total before daily_gaji is overwritten, then the new one
      // goes in.
      misc.set("JanitorSalary", std::as_const(misc)["JanitorSalary"].num() - daily_gaji);
      daily_gaji = salaryFor(level_);
      misc.set("JanitorSalary", std::as_const(misc)["JanitorSalary"].num() + daily_gaji);
    }
  }
  acceptLevelObject();
}

void Janitor::acceptPurchaseUniform() { speedWork += 1; }

void Janitor::acceptPurchaseTreadmill() {
  // The maximum grows first, so the quarter is taken of the new one: from 7 to 8, mood gains 2.
  maxMood += 1;
  mood += 0.25 * maxMood;
}

// Both expense totals take the size of the amount, and only updateRealTime sees its sign: -50 adds
// 50 to each total and passes -50 on.
void Janitor::updateMoney(double amount) {
  if (!main) return;
  const double spent = amount < 0 ? -amount : amount;
  today_expend += toUint32(spent);
  Value& misc = main->game.slot("MISC");
  misc.set("Expend", std::as_const(misc)["Expend"].num() + spent);
  main->updateRealTime("money", amount);
}

void Janitor::Boothing() { today_expend = 0; }

// ---- Stamina and face ---------------------------------------------------------------

void Janitor::boostMood(double amount) {
  if (amount > 0) {
    mood = std::min(mood + amount, maxMood);
  } else {
    // The size of a zero or negative amount is not used; the loss depends on the mood left, the
    // level and whether it is working. At level 2, working, with mood 4 of 10, it is 0.1 + (1 -
    // 0.4) = 0.7.
    const double persen = maxMood > 0 ? mood / maxMood * 100 : 0;
    moodMin = persen < 10 ? 0.25 : persen < 20 ? 0.2 : persen < 35 ? 0.15 : persen < 50 ? 0.1 : persen < 75 ? 0.05 : 0.025;
    const double loss = working ? moodMin + (1 - 0.2 * level_) : moodMin;
    mood = std::max(0.0, mood - loss);
  }
  moodChanging();
}

void Janitor::moodChanging(bool force) {
  moodPersen = maxMood > 0 ? mood / maxMood * 100 : 0;
  moodPersen_fix = co::RoundDecNumber(moodPersen, 1);
  const std::string before = smiley;
  smiley = smiley_fix = checkMood(moodPersen_fix);
  // Inside the room the face is worked out but not shown or acted on, unless a waking janitor
  // forces it.
  if (insideRoom && !force) return;
  if (bubu || istirahat) {
    smiley = "sleepy";
  } else {
    if (smiley == "very_upset" || (smiley == "upset" && random01() * 100 < 10)) smiley = "sleepy";
    // Setting the rest flag is what makes activities() send the janitor home.
    if (smiley == "sleepy") istirahat = true;
  }
  if (smiley != before && balon) balon->setBalon(smiley, 7);
}

// ---- Sleep clock -----------------------------------------------------------------------

void Janitor::calculate_tick() {
  if (!main) return;
  day = main->day;
  hourDay = main->hourDay;
  hourDayInt = static_cast<uint32_t>(hourDay);
  tengahMalam = hourDay >= 0 && hourDay < 5;
  // With jamTidur 22, bedtime covers 22.5 and 3.0 but not 22.0 exactly.
  isJamTidur = tengahMalam || hourDay > jamTidur;
  isJamBangun = jamBangun != 0 && !isJamTidur && hourDay > 5 && static_cast<int32_t>(hourDayInt) >= jamBangun;
}

void Janitor::realtimeJamMalam_Tidur() {
  // dayBubu is the day it last reached the room to sleep, which stops a second sleep on that day.
  if (!main || bubu || dayBubu == static_cast<int32_t>(day) || !isJamTidur) return;
  if (static_cast<int32_t>(main->minuteDay) >= menitJamTidur || tengahMalam) {
    bubu = true;
    randomJamBangun();
  }
}

void Janitor::randomJamBangun() {
  // The bounds are 8 and 9 at level 1, 5 and 8 at level 2, 4 and 8 at level 3.
  jamBangun = level_ <= 1 ? co::randomRange(8, 9) : co::randomRange(8 - static_cast<int>(level_) - 1, 8);
  menitBangun = co::randomRange(10, 50);
}

void Janitor::randomJamTidur() {
  jamTidur = co::randomRange(21, 23 + static_cast<int>(level_) - 1);
  menitJamTidur = co::randomRange(10, 59);
}

// ---- Home and the room -----------------------------------------------------------------

void Janitor::sampaiDiRoom() {
  if (!main) return;
  const int lv = static_cast<int>(level_);
  if (bubu) {
    dayBubu = static_cast<int32_t>(day);
    if (!main->janitorBubu) {
      main->createNotif(7);
      main->janitorBubu = true;
    }
  } else if (istirahat && hourDay < 22) {
    main->createNotif(8);
  }
  // The rest is counted in ticks and shortens with the level: bounds 23 and 58 at level 1, 21 and
  // 56 at level 3.
  if (istirahat) istirahatTimer = static_cast<uint32_t>(co::randomRange(25 - lv - 1, 60 - lv - 1));
  gotoRoom = false;
  moving = truePos = false;
  insideRoom = adaDiTujuan = true;
  visible = false;
  if (onOver) hidingFocus();
}

void Janitor::insideRoomActivity_tick() {
  if (bubu) {
    if (isJamBangun && main && static_cast<int32_t>(main->minuteDay) >= menitBangun) {
      // Both flags are cleared before moodChanging, which would otherwise set the sleepy face
      // again. It is forced because insideRoom is still set.
      bubu = istirahat = false;
      mood = maxMood;
      moodChanging(true);
      goDoorBooth = true;
    }
    return;
  }
  if (!istirahat) {
    goDoorBooth = true;  // ready: it goes out
    return;
  }
  if (istirahatTimer > 0) {
    --istirahatTimer;
  } else {
    istirahat = false;
    mood = maxMood;
    moodChanging(true);
    goDoorBooth = true;
  }
}

}  // namespace pq

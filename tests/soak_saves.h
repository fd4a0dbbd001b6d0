// The soak's view of the store at each day's start: the day's save holds the
// day that ended and the deficit run the player sees, and the store never
// set a file aside.
#pragma once

#include <filesystem>
#include <string>

#include "app/application.h"
#include "platform/store.h"

namespace pq::soak {

inline std::string checkDaySave(const Application& a, uint32_t endedDay) {
  Value stored;
  std::string error;
  if (a.myCookies.read(stored, &error) != Store::ReadResult::Ok)
    return "the save of day " + std::to_string(endedDay) + " does not read: " + error;
  const Value& rec = stored["gameRecord"];
  if (rec["day"].u32() != endedDay)
    return "the day's save is of day " + rec["day"].str() + ", not " + std::to_string(endedDay);
  if (rec["kali_defisit"].u32() != a.kali_defisit)
    return "the day's save counts " + rec["kali_defisit"].str() + " deficit runs, the game " +
           std::to_string(a.kali_defisit);
  // The run on the screen is the saved one; only a subsidy offered at the
  // new day's notice may have ended it since.
  const bool savedRun = rec["isDefisit"].flag();
  if ((a.isDefisit && !savedRun) || (a.isDefisit && rec["day_defisit"].u32() != a.day_defisit))
    return "the day's save holds another deficit run than the game shows (saved: " +
           std::string(savedRun ? "in the red for " + rec["day_defisit"].str() + " days" : "no deficit") + ")";
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(Store::folder(), ec)) {
    const std::string name = e.path().filename().string();
    if (name.find(".damaged-") != std::string::npos || name.find(".kept-") != std::string::npos)
      return "the store set " + name + " aside";
  }
  return "";
}

}  // namespace pq::soak

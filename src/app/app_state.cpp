// The state record: its empty skeleton and the defaults of a new game.
#include "app/app_tables.h"
#include "app/application.h"
#include "pack/catalogue.h"

namespace pq {

namespace {

using namespace apptables;

Value zeros(size_t n) {
  Value v = Value::list();
  for (size_t i = 0; i < n; ++i) v.push(0);
  return v;
}

Value recordOf(const std::vector<std::string>& keys, const Value& each) {
  Value r = Value::record();
  for (const std::string& k : keys) r[k] = each;
  return r;
}

}  // namespace

void Application::CreateNewVariables() {
  Value objects = Value::record();
  objects["outers"] = Value::record();
  objects["booths"] = Value::record();
  objects["Lobby"] = Value::record();
  objects["Cottage"] = Value::list();
  objects["Lodge"] = Value::list();
  objects["Facility"] = Value::list();
  objects["JanitorRoom"] = Value::list();
  Value scenery = Value::list();
  scenery["Sum"] = zeros(8);
  scenery["Sub_Pop"] = zeros(8);
  objects["Scenery"] = scenery;
  Value tileSum = zeros(13);
  tileSum["Sub_Pop"] = zeros(13);
  objects["TileSum"] = tileSum;
  objects["Mobil"] = Value::list();

  Value pools = Value::record();
  for (const std::string& p : kNamePools) pools[p] = Value::list();
  Value tempData = Value::record();
  tempData["ListName"] = pools;

  game = Value::record();
  game["map"] = Value::record();
  game["objects"] = objects;
  game["tabs"] = Value::list();
  game["visitors"] = Value::list();
  game["janitors"] = Value::list();
  game["sampah"] = Value::list();
  game["notif"] = Value::list();
  game["achievements"] = Value::list();
  game["visitors_insideResort"] = Value::list();
  game["visitorsSpecial_insideResort"] = Value::list();
  game["destinationList"] = Value::record();
  game["tiles"] = Value::list();
  game["tilesDat"] = Value::record();
  game["TempData"] = tempData;

  alwaysShowReport = true;
  Value facilityPop = Value::record();
  for (const std::string& k : kFacilityMenu) facilityPop[k] = Value::list();
  Value rooms = Value::record();
  rooms["Cottage"] = Value::list();
  rooms["Lodge"] = Value::list();
  TempList_Pop = Value::record();
  TempList_Pop["Facility"] = facilityPop;
  TempList_Pop["JanitorRoom"] = Value::list();
  TempList_Pop["Room"] = rooms;
  speed = 1;
  speed_effect = 1;
}

void Application::DefaultGameVars() {
  game["Cottage_booked"] = 0;
  game["Lodge_booked"] = 0;
  day = 0;
  setMoney(10000);
  star = 0;
  RP = 0;
  game["EXPAND"] = 0;
  game["likeSponsor"] = false;
  game["likeQM"] = false;

  Value create = Value::list();
  for (const std::string& k : kRpCreateTriples) create[k] = zeros(3);
  for (const std::string& k : kRpCreateSingles) create[k] = 0;
  game["RP_createData"] = create;

  game["ID"] = recordOf(kIdKeys, 1);
  Value sum = recordOf(kFacilityKinds, 0);
  sum["Tile"] = 0;
  game["SUM"] = sum;
  Value pop = recordOf(kPopularityHead, 0);
  for (const std::string& k : kFacilityKinds) pop[k] = 0;
  pop["Lain"] = 0;
  game["popularity"] = pop;
  game["MISC"] = recordOf(kMiscKeys, 0);
  Value unlocked = recordOf(kUnlockedKeys, false);
  for (const std::string& k : kUnlockedAtStart) unlocked[k] = true;
  game["UNLOCKED"] = unlocked;
  game["UNLOCKED_new"] = recordOf(kUnlockedNewKeys, false);
  game["EXTRA"] = recordOf(kUpgrades, false);
  game["ACV"] = recordOf(kAchievementKeys, false);
  Value special = Value::record();
  for (const std::string& k : kSpecialGuests)
    special[k] = Value::record({{"ada", false}, {"pernah", false}, {"last_mood", 0}, {"last_visit", 0}, {"add_day", 0}});
  game["specialVisitor"] = special;
  game["totalRP"] = recordOf(kTotalRpKeys, 0);
  game["RP_khusus"] = recordOf(kRpKhususKeys, 0);

  Value missions = Value::list();
  for (const Value& key : serbi().Mission["listing"].items())
    missions.push(Value::record({{"initial", key.text()}, {"cleared", false}, {"onsort", 0}}));
  game["Missions"] = missions;

  Value listing = Value::record();
  const Value& tipOrder = serbi().Tips["listing"];
  for (size_t i = 0; i < tipOrder.size(); ++i) {
    Value& tip = listing[tipOrder[i].text()];
    tip["showed"] = false;
    tip["new_tips"] = false;
    tip["_page"] = static_cast<double>(i + 1);
  }
  game["Tips"] = Value::record({{"listing", listing}, {"NewOnList", Value::list()}});

  isDefisit = false;
  day_defisit = 0;
  kali_defisit = 0;
  CreateTempData_baruBuat();
  counter = CounterHour(8);
}

void Application::CreateTempData_baruBuat() {
  Value& temp = game["TempData"];
  if (temp.isRecord() && temp["ListName"].isRecord()) return;
  if (!temp.isRecord()) temp = Value::record();
  temp["ListName"] = Value::record();
  raiseMaleName();
  raiseFemaleName();
  raiseCoupleName();
  raiseStaffName();
}

std::string Application::namaSpecial(const std::string& kind) const {
  const Value& guests = serbi().dataOb["Visitor"];
  if (!guests.has(kind)) return "";
  const Value& rec = guests[kind];
  return rec.has("nick") ? rec["nick"].text() : "";
}

}  // namespace pq

// The state record: its empty skeleton and the defaults of a new game.
#include "app/app_tables.h"
#include "app/application.h"
#include "pack/catalogue.h"

namespace pq {

namespace {

using namespace apptables;

// A length of 0 gives an empty list.
Value zeros(size_t n) {
  Value v = Value::list();
  for (size_t i = 0; i < n; ++i) v.push(0);
  return v;
}

// Gives each key the same starting value; callers then add or overwrite single keys, as `UNLOCKED`
// and `popularity` do below.
Value recordOf(const std::vector<std::string>& keys, const Value& each) {
  Value r = Value::record();
  for (const std::string& k : keys) r.set(k, each);
  return r;
}

}  // namespace

// Replaces `game` as a whole, so whatever it held is gone. It belongs before `DefaultGameVars`,
// which adds its entries to the record made here.
void Application::CreateNewVariables() {
  Value objects = Value::record();
  objects.set("outers", Value::record());
  objects.set("booths", Value::record());
  objects.set("Lobby", Value::record());
  objects.set("Cottage", Value::list());
  objects.set("Lodge", Value::list());
  objects.set("Facility", Value::list());
  objects.set("JanitorRoom", Value::list());
  Value scenery = Value::list();
  // The list carries two named lists beside its items, each with 8 zeros.
  scenery.set("Sum", zeros(8));
  scenery.set("Sub_Pop", zeros(8));
  objects.set("Scenery", scenery);
  Value tileSum = zeros(13);
  // Both `TileSum` and the `Sub_Pop` it carries have 13 entries, so one index fits either.
  tileSum.set("Sub_Pop", zeros(13));
  objects.set("TileSum", tileSum);
  objects.set("Mobil", Value::list());

  Value pools = Value::record();
  for (const std::string& p : kNamePools) pools.set(p, Value::list());
  Value tempData = Value::record();
  tempData.set("ListName", pools);

  game = Value::record();
  game.set("map", Value::record());
  game.set("objects", objects);
  game.set("tabs", Value::list());
  game.set("visitors", Value::list());
  game.set("janitors", Value::list());
  game.set("sampah", Value::list());
  game.set("notif", Value::list());
  game.set("achievements", Value::list());
  game.set("visitors_insideResort", Value::list());
  game.set("visitorsSpecial_insideResort", Value::list());
  game.set("destinationList", Value::record());
  game.set("tiles", Value::list());
  game.set("tilesDat", Value::record());
  game.set("TempData", tempData);

  alwaysShowReport = true;
  Value facilityPop = Value::record();
  // One empty list for each of the 17 facility kinds, while the two room kinds get theirs under
  // `Room` below.
  for (const std::string& k : kFacilityMenu) facilityPop.set(k, Value::list());
  Value rooms = Value::record();
  rooms.set("Cottage", Value::list());
  rooms.set("Lodge", Value::list());
  TempList_Pop = Value::record();
  TempList_Pop.set("Facility", facilityPop);
  TempList_Pop.set("JanitorRoom", Value::list());
  TempList_Pop.set("Room", rooms);
  speed = 1;
  speed_effect = 1;
}

void Application::DefaultGameVars() {
  game.set("Cottage_booked", 0);
  game.set("Lodge_booked", 0);
  day = 0;
  setMoney(10000);
  star = 0;
  RP = 0;
  game.set("EXPAND", 0);
  game.set("likeSponsor", false);
  game.set("likeQM", false);

  Value create = Value::list();
  // The entries have two shapes: Cottage, Lodge and JanitorRoom hold three zeros, the kinds in the
  // next loop a single number.
  for (const std::string& k : kRpCreateTriples) create.set(k, zeros(3));
  for (const std::string& k : kRpCreateSingles) create.set(k, 0);
  game.set("RP_createData", create);

  // Starts each kind at 1, unlike the counts around it, which start at 0.
  game.set("ID", recordOf(kIdKeys, 1));
  Value sum = recordOf(kFacilityKinds, 0);
  sum.set("Tile", 0);
  game.set("SUM", sum);
  // The record is built from the head groups, then the 17 facility kinds, then `Lain`: 28 entries,
  // each 0.
  Value pop = recordOf(kPopularityHead, 0);
  for (const std::string& k : kFacilityKinds) pop.set(k, 0);
  pop.set("Lain", 0);
  game.set("popularity", pop);
  game.set("MISC", recordOf(kMiscKeys, 0));
  Value unlocked = recordOf(kUnlockedKeys, false);
  // Opens a few kinds on top of a record where everything is locked, so this loop has to come
  // after the line above.
  for (const std::string& k : kUnlockedAtStart) unlocked.set(k, true);
  game.set("UNLOCKED", unlocked);
  game.set("UNLOCKED_new", recordOf(kUnlockedNewKeys, false));
  game.set("EXTRA", recordOf(kUpgrades, false));
  game.set("ACV", recordOf(kAchievementKeys, false));
  Value special = Value::record();
  for (const std::string& k : kSpecialGuests)
    special.set(
        k, Value::record({{"ada", false}, {"pernah", false}, {"last_mood", 0}, {"last_visit", 0}, {"add_day", 0}}));
  game.set("specialVisitor", special);
  game.set("totalRP", recordOf(kTotalRpKeys, 0));
  game.set("RP_khusus", recordOf(kRpKhususKeys, 0));

  Value missions = Value::list();
  // One entry for each mission of the catalogue, in listing order and not yet cleared. The
  // catalogue must be loaded by now, and so must the tips read below.
  for (const Value& key : serbi().Mission["listing"].items())
    missions.push(Value::record({{"initial", key.text()}, {"cleared", false}, {"onsort", 0}}));
  game.set("Missions", missions);

  Value listing = Value::record();
  const Value& tipOrder = serbi().Tips["listing"];
  for (size_t i = 0; i < tipOrder.size(); ++i) {
    // Works on the entry inside `listing` through a reference, so the three fields land there
    // directly.
    Value& tip = listing.slot(tipOrder[i].text());
    tip.set("showed", false);
    tip.set("new_tips", false);
    // Pages count from 1: the first tip, at index 0, gets page 1.
    tip.set("_page", static_cast<double>(i + 1));
  }
  game.set("Tips", Value::record({{"listing", listing}, {"NewOnList", Value::list()}}));

  isDefisit = false;
  day_defisit = 0;
  kali_defisit = 0;
  deficitCounted = false;
  CreateTempData_baruBuat();
  counter = CounterHour(8);
}

void Application::CreateTempData_baruBuat() {
  Value& temp = game.slot("TempData");
  // An existing `ListName` record ends the call, so names already there are kept.
  // `CreateNewVariables` leaves such a record with empty pools, and the raise calls are then not
  // reached from here.
  if (temp.isRecord() && temp["ListName"].isRecord()) return;
  // Anything other than a record is replaced, since the name pools are stored by key.
  if (!temp.isRecord()) temp = Value::record();
  temp.set("ListName", Value::record());
  raiseMaleName();
  raiseFemaleName();
  raiseCoupleName();
  raiseStaffName();
}

// Returns empty text both for an unknown kind and for a guest without a `nick`, so a caller cannot
// tell the two apart.
std::string Application::namaSpecial(const std::string& kind) const {
  const Value& guests = serbi().dataOb["Visitor"];
  if (!guests.has(kind)) return "";
  const Value& rec = guests[kind];
  return rec.has("nick") ? rec["nick"].text() : "";
}

}  // namespace pq

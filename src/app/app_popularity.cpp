/*
 * Turns changes to plants, tiles, buildings, the lobby and upgrades into changes of the running
 * popularity. The `popularity` record holds raw, uncapped sums; rates and caps are applied when a
 * component is read. An update therefore notes the old raw sum, writes the new one and moves
 * `app.popularity` by the difference of the two capped results, so the old sum has to be read
 * first. Building updates also rank the kind's list before summing it, because the rank decides
 * how much a building counts. Completed updates end in afterUpdate, which refreshes the shown
 * value and draws a new guest cap.
 */
#include "app/app_popularity.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "app/application.h"
#include "app/live_objects.h"
#include "pack/catalogue.h"
#include "pack/co.h"
#include "pack/instance/booths/booth.h"
#include "pack/instance/janitor.h"

namespace pq {

namespace {

// Raw sums are multiplied by these rates before the cap applies: a raw `Booth` of 100 gives 60 and
// so just reaches its cap, as a raw `JanitorRoom` of 100 does with 10.
constexpr double kSceneryRate = 0.15, kBoothRate = 0.6, kJanitorRoomRate = 0.1;
constexpr double kBoothCap = 60, kJanitorRoomCap = 10, kVisitorCap = 20;
// Plants of one kind that count fully: 10, and 25 more per expansion level;
// every further plant counts three quarters.
constexpr int kFullPlants = 10, kFullPlantsPerLevel = 25;
constexpr double kExtraPlantShare = 0.75;

// This is a reference into the live record, so a caller that needs an old number must copy it out
// before writing.
const Value& record(const Application& app) { return app.game["popularity"]; }
double field(const Application& app, const char* key) { return record(app)[key].num(); }

// The hook is a std::function that may be empty, and calling an empty one would throw.
void problem(const std::string& what) {
  if (Application::logProblem) Application::logProblem(what);
}

// The catalogue row of a building kind, or null for an unknown kind.
const Value* boothRow(const std::string& kind) {
  const Value& booths = serbi().dataOb["Booth"];
  return booths.has(kind) ? &booths.at(kind) : nullptr;
}

}  // namespace

// ---- Guest cap ----------------------------------------------------------------

PopularityRules::CapBand PopularityRules::guestCapBand(double p, uint32_t cottages) {
  // Each band: its upper popularity, the lower bound, and the upper bound
  // as a fixed number or as a share of the popularity (its fraction cut).
  struct Row {
    // Exclusive: a popularity of exactly 10 belongs to the row that ends at 13.
    double below;
    uint32_t lo;
    double hiFixed, hiShare;
  };
  // Rows must stay in rising order of `below`, because the first match ends the search.
  static constexpr Row rows[] = {
      {1, 2, 2, 0},     {2, 3, 5, 0},      {6, 4, 6, 0},      {8, 4, 7, 0},     {10, 5, 8, 0},
      {13, 6, 9, 0},    {17, 5, 0, 0.15},  {20, 8, 0, 0.25},  {25, 9, 0, 0.35}, {35, 11, 0, 0.45},
      {45, 14, 0, 0.65}, {51, 17, 0, 0.75}, {60, 19, 0, 0.8},  {75, 20, 0, 0.85}, {85, 20, 0, 0.9},
      {90, 20, 0, 0.95}, {95, 20, 0, 1},    {98, 20, 95, 0},   {100, 20, 98, 0},
  };
  // This band stays in force when no row matches, that is from a popularity of 100 up.
  CapBand band{25, 101};
  for (const Row& r : rows) {
    if (p < r.below) {
      band.lo = r.lo;
      // A popularity of 30 falls in the row below 35: the lower bound is 11 and the upper 30 *
      // 0.45 = 13.5, cut to 13.
      band.hi = r.hiShare > 0 ? static_cast<uint32_t>(std::max(0.0, p * r.hiShare)) : static_cast<uint32_t>(r.hiFixed);
      break;
    }
  }
  // The extra 2 come once, however many cottages there are: at popularity 5 the band is 4 to 6,
  // and 7 or more cottages make it 4 to 8.
  if (p < 10 && cottages > band.hi) band.hi += 2;
  // At the low end of a share row the share can fall under the lower bound. A popularity of 17
  // gives 8 and 4.25 cut to 4, so the upper bound becomes 10.
  if (band.hi < band.lo) band.hi = band.lo + 2;
  return band;
}

// Each call draws `maxVisitor` anew, so the guest cap can change even when the popularity did not.
// The achievement checks are left out on a full recount.
void PopularityRules::hitungPopularity(bool fullRecount) {
  Application& a = app_;
  if (fullRecount) a.popularity = countPopularity();
  a.popularity_fix = a.popularity < 100 ? co::RoundDecNumber(a.popularity, 1) : 100.0;
  if (!fullRecount) {
    a.CheckAchievements_spc("mood_visitor");
    a.CheckAchievements("acv_masterDev");
  }
  // The band follows the shown value, so it has to be set first; a running value above 100 counts
  // as 100 here.
  const CapBand band = guestCapBand(a.popularity_fix, a.jumlah_cottage);
  a.maxVisitor = static_cast<uint32_t>(co::randomRange(static_cast<int>(band.lo), static_cast<int>(band.hi)));
}

// ---- Components -----------------------------------------------------------------

double PopularityRules::sceneryCap() const { return app_.game["EXTRA"]["gardening"].flag() ? 15 : 10; }

// Added to the base value of each plant and tile, so "gardening" changes the raw sums as well as
// the cap.
double PopularityRules::gardeningBonus() const { return app_.game["EXTRA"]["gardening"].flag() ? 0.1 : 0; }

// Plants and tiles share one cap: raw sums of 50 and 30 give 12, which is cut to 10 without
// "gardening".
double PopularityRules::popularitySceneryEtc() const {
  return std::min((field(app_, "Scenery") + field(app_, "Tile")) * kSceneryRate, sceneryCap());
}

double PopularityRules::popularityBooth() const { return std::min(field(app_, "Booth") * kBoothRate, kBoothCap); }

double PopularityRules::popularityJanitorKumulatif() const {
  return std::min(field(app_, "JanitorRoom") * kJanitorRoomRate, kJanitorRoomCap);
}

double PopularityRules::popularityVisitor(const Application& app) const {
  return std::min(field(app, "Visitor"), kVisitorCap);
}

// This part has no rate, only a cap that grows with the expansion level. The clamp keeps the index
// inside the three caps.
double PopularityRules::popularityLain() const {
  const double caps[] = {4, 7, 10};
  const int level = std::clamp(app_.game["EXPAND"].i(), 0, 2);
  return std::min(field(app_, "Lain"), caps[level]);
}

double PopularityRules::componentSum() const {
  return popularitySceneryEtc() + popularityBooth() + popularityJanitorKumulatif() + popularityVisitor(app_) +
         popularityLain();
}

double PopularityRules::countPopularity() const { return std::clamp(componentSum(), 0.0, 100.0); }

// Must run after the running value has moved, since the shown popularity and the guest cap are
// derived from it.
void PopularityRules::afterUpdate() {
  hitungPopularity(false);
  app_.realTimeResort("popularity");
}

// ---- Plants and tiles -----------------------------------------------------------

double PopularityRules::sceneryKindValue(int kind) const {
  // With a base of 0.4, 20 plants and no expansion, 10 count fully and 10 at three quarters: 4 + 3
  // = 7. Kinds count from 1 but the `Sum` list from 0. A kind missing from the catalogue has a
  // base of 0 plus the gardening bonus.
  const Value& plants = serbi().dataOb["Scenery"];
  const std::string key = "PLANT_" + std::to_string(kind);
  const double base = (plants.has(key) ? plants.at(key)["pop"].num() : 0) + gardeningBonus();
  const double n = app_.game["objects"]["Scenery"]["Sum"][kind - 1].num();
  const double full = std::min(n, static_cast<double>(kFullPlants + kFullPlantsPerLevel * app_.game["EXPAND"].i()));
  return base * full + base * (n - full) * kExtraPlantShare;
}

// Unlike plants, tiles have no falling share: each further tile of a kind adds the same amount.
double PopularityRules::tileKindValue(int kind) const {
  const Value& tiles = serbi().dataOb["Tile"];
  const std::string key = "TILE_" + std::to_string(kind);
  const double base = (tiles.has(key) ? tiles.at(key)["pop"].num() : 0) + gardeningBonus();
  return base * app_.game["objects"]["TileSum"][kind - 1].num();
}

// `oldSum` is the raw sum before the record was written; the new one is read from the record.
// Going from 64 to 70 under a cap of 10 moves the popularity from 9.6 to 10, so by 0.4. Both sides
// use the present cap, so a change of the cap itself needs effectExtraExpandTo_SceneryTile.
void PopularityRules::moveSceneryComponent(double oldSum) {
  const double cap = sceneryCap();
  const double before = std::min(cap, oldSum * kSceneryRate);
  const double now = std::max(0.0, std::min(cap, (field(app_, "Scenery") + field(app_, "Tile")) * kSceneryRate));
  app_.popularity += now - before;
}

void PopularityRules::updateKindValue(const char* part, Value& subPop, int kind, double value, bool init) {
  Value& pop = app_.game.slot("popularity");
  const double oldSum = pop["Scenery"].num() + pop["Tile"].num();
  // In init mode the part was already reset, so taking off the entry still held in `Sub_Pop` would
  // subtract it twice.
  const double old = init ? 0 : subPop[kind - 1].num();
  pop.set(part, std::max(0.0, pop[part].num() - old + value));
  // Stored only after the old entry was used above; the next update subtracts this number. With a
  // part of 12, an old value of 3 and a new one of 4.5, the part becomes 13.5.
  subPop.set(kind - 1, value);
  if (!init) moveSceneryComponent(oldSum);
}

void PopularityRules::updateSubScenery_popularity(int kind, bool init) {
  updateKindValue("Scenery", app_.game.slot("objects").slot("Scenery").slot("Sub_Pop"), kind, sceneryKindValue(kind),
                  init);
}

void PopularityRules::updateSubTile_popularity(int kind, bool init) {
  updateKindValue("Tile", app_.game.slot("objects").slot("TileSum").slot("Sub_Pop"), kind, tileKindValue(kind), init);
}

// Kinds out of range are ignored silently. With `recount` false the running value still moves, but
// the shown value and guest cap wait for a later afterUpdate.
void PopularityRules::updateSceneryPopularity_onAdd(int kind, bool recount, bool init) {
  if (kind < 1 || kind > 8) return;
  updateSubScenery_popularity(kind, init);
  if (recount && !init) afterUpdate();
}

void PopularityRules::updateTilePopularity_onAdd(int kind, bool recount, bool init) {
  if (kind < 1 || kind > 13) return;
  updateSubTile_popularity(kind, init);
  if (recount && !init) afterUpdate();
}

// ---- Buildings ------------------------------------------------------------------

Value* PopularityRules::rankingOf(const std::string& group, const std::string& kind) {
  // Janitor rooms share one list whatever their kind; other groups have a list per kind. A missing
  // list is created empty in place, so the pointer leads to the stored one.
  Value& lists = app_.TempList_Pop;
  if (!lists.isRecord()) return nullptr;
  Value& list = group == "JanitorRoom" ? lists.slot("JanitorRoom") : lists.slot(group).slot(kind);
  if (!list.isList()) list = Value::list();
  return &list;
}

// Highest popularity comes first, which updateSubBooth_popularity relies on when it gives the
// first places full weight.
void PopularityRules::sortOnSubBooth_popularity(const std::string& group, const std::string& kind) {
  Value* list = rankingOf(group, kind);
  if (!list) return;
  std::vector<Value> ranked(list->begin(), list->end());
  // Equal popularity keeps the order the buildings were finished in.
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const Value& a, const Value& b) { return a["popularity"].num() > b["popularity"].num(); });
  for (size_t i = 0; i < ranked.size(); ++i) list->set(static_cast<int>(i), ranked[i]);
}

// The first `drainpop` + `EXPAND` buildings of a kind count fully, later ones by a tenth, times
// their level unless they are stands. With 2 + 1 = 3 full places, a fourth building of popularity
// 8 and level 2 adds 1.6, or 0.8 as a stand. Janitor rooms all count fully.
void PopularityRules::updateSubBooth_popularity(const std::string& group, const std::string& kind) {
  const bool janitorRooms = group == "JanitorRoom";
  const Value* row = boothRow(kind);
  Value* list = rankingOf(group, kind);
  if (!list || (!janitorRooms && !row)) return;
  const int fullCount = janitorRooms ? 0 : (*row)["drainpop"].i() + app_.game["EXPAND"].i();
  const bool stand = !janitorRooms && (*row)["standbooth"].flag();
  double sum = 0;
  int counted = 0;
  for (const Value& entry : std::as_const(*list)) {
    const Value& ob = entry["ob"];
    // An entry without an object adds nothing and uses up no full place.
    if (ob.isNull()) continue;
    const double p = entry["popularity"].num();
    if (janitorRooms || counted < fullCount) {
      sum += p;
    } else if (stand) {
      sum += p * 0.1;
    } else {
      const auto* booth = ob.as<LiveBooth>();
      sum += p * (booth ? booth->boothLevel() : 1) * 0.1;
    }
    ++counted;
  }
  Value& pop = app_.game.slot("popularity");
  if (janitorRooms) {
    pop.set("JanitorRoom", sum);
    return;
  }
  // The record keeps each kind's sum beside its group's, so only this kind's share is exchanged: a
  // group at 50 whose kind goes from 12 to 15 becomes 53. The old kind sum must be read before the
  // next line replaces it.
  pop.set(group, pop[group].num() + sum - pop[kind].num());
  pop.set(kind, sum);
}

// The group's own entry must already hold its new value. `Booth` then moves by the group's raw
// change, and the popularity by the capped change: from 95 to 105 raw is 57 to 60, so 3 points.
void PopularityRules::updateBooth_TotalPopularity(const std::string& group, double oldGroupValue) {
  Value& pop = app_.game.slot("popularity");
  const double oldBooth = pop["Booth"].num();
  const double booth = oldBooth + pop[group].num() - oldGroupValue;
  pop.set("Booth", booth);
  app_.popularity += std::min(booth * kBoothRate, kBoothCap) - std::min(oldBooth * kBoothRate, kBoothCap);
  if (app_.popularity < 0) app_.popularity = 0;
}

// Janitor rooms form a component of their own and never enter `Booth`.
void PopularityRules::updateJanitorRoom_TotalPopularity(double oldValue) {
  const double now = field(app_, "JanitorRoom");
  app_.popularity += std::min(now * kJanitorRoomRate, kJanitorRoomCap) -
                     std::min(oldValue * kJanitorRoomRate, kJanitorRoomCap);
  if (app_.popularity < 0) app_.popularity = 0;
}

void PopularityRules::updatePopularityBooth_onAdd(const std::string& group, const std::string& kind) {
  if (group == "JanitorRoom") {
    const double old = field(app_, "JanitorRoom");
    sortOnSubBooth_popularity(group, kind);
    updateSubBooth_popularity(group, kind);
    updateJanitorRoom_TotalPopularity(old);
  } else if (group == "Room" || group == "Facility") {
    // Tested before anything is sorted or written, so an unknown kind leaves the record and the
    // running value as they were.
    if (!boothRow(kind)) {
      problem("popularity: no building kind \"" + kind + "\" to rank");
      return;
    }
    const double old = record(app_)[group].num();
    sortOnSubBooth_popularity(group, kind);
    updateSubBooth_popularity(group, kind);
    updateBooth_TotalPopularity(group, old);
  } else {
    return;
  }
  afterUpdate();
}

// Without a lobby object the old value is written back, so the popularity stays put, though
// afterUpdate still draws a new guest cap.
void PopularityRules::updatePopularityLobby() {
  const double old = field(app_, "Lobby");
  const auto* lobby = app_.game["objects"]["Lobby"]["ob"].as<Booth>();
  app_.game.slot("popularity").set("Lobby", lobby ? lobby->popularity : old);
  updateBooth_TotalPopularity("Lobby", old);
  afterUpdate();
}

// ---- Other: upgrades and expansions ------------------------------------------------

void PopularityRules::updateSubLain_Popularity(double amount) {
  // Measured through the cap on both sides: with no expansion, raw 3.5 plus 0.75 is 4.25, which
  // counts as 4, so the popularity rises by 0.5.
  const double before = popularityLain();
  Value& pop = app_.game.slot("popularity");
  pop.set("Lain", pop["Lain"].num() + amount);
  app_.popularity += popularityLain() - before;
  afterUpdate();
}

// Takes the whole old component out, rebuilds the raw sums in init mode and adds the new component
// once. An expansion changes only how many plants count fully, so tiles are rebuilt for
// "gardening" alone. If that lifts the raw sum from 80 to 96, 10 goes out and 14.4 comes in.
void PopularityRules::effectExtraExpandTo_SceneryTile(const std::string& reason) {
  const bool gardening = reason == "gardening";
  Value& pop = app_.game.slot("popularity");
  const double oldSum = pop["Scenery"].num() + pop["Tile"].num();
  // The gardening flag is already set; its old part was capped at 10.
  const double oldCap = gardening ? 10 : sceneryCap();
  app_.popularity -= std::min(oldSum * kSceneryRate, oldCap);
  pop.set("Scenery", 0);
  if (gardening) {
    pop.set("Tile", 0);
    for (int kind = 5; kind <= 13; ++kind) updateTilePopularity_onAdd(kind, false, true);
  }
  for (int kind = 1; kind <= 8; ++kind) updateSceneryPopularity_onAdd(kind, false, true);
  app_.popularity += popularitySceneryEtc();
  afterUpdate();
}

void PopularityRules::acceptPurchaseToGame(const std::string& key) {
  Application& a = app_;
  const Value& upgrades = serbi().Extra_Upgrade;
  if (!upgrades.has(key) || !upgrades.at(key).isRecord() || !upgrades.at(key).has("unlocked")) {
    problem("resort upgrade: no upgrade \"" + key + "\" to apply");
    return;
  }
  const std::string kind = upgrades.at(key).at("unlocked").text();
  const Value* row = boothRow(kind);
  // The unlock is skipped for a kind that is no building or is already unlocked, but the upgrade's
  // own effect below still applies.
  if (row && !a.game["UNLOCKED"][kind].flag()) {
    const std::string category = row->at("mainJenis").text();
    a.game.slot("UNLOCKED").set(kind, true);
    a.game.slot("UNLOCKED_new").set(category, true);
    a.navigator2->tampilkanNewIcon(category, kind);
    a.createNotif(2, false, Value(), category, kind);
    const double unlocked = a.countUnlockedBooth();
    a.CheckMissions("x_unlocked", unlocked);
    a.CheckAchievements_spc("unlocked_booth", unlocked);
  }
  a.CheckMissions("all_extraUpgrade");

  // These amounts go into the raw `Lain` sum, so near its cap the popularity gains less or
  // nothing.
  if (key == "heater" || key == "towel") {
    updateSubLain_Popularity(0.75);
  } else if (key == "wifi") {
    updateSubLain_Popularity(1);
  } else if (key == "aid") {
    updateSubLain_Popularity(0.5);
  } else if (key == "gardening") {
    effectExtraExpandTo_SceneryTile("gardening");
  } else if (key == "uniform" || key == "treadmill") {
    const bool uniform = key == "uniform";
    // Brings the upgrade to the lobby, janitors and facilities already in the game; entries whose
    // object is missing or of another type are passed over.
    if (auto* lobby = a.game["objects"]["Lobby"]["ob"].as<Booth>())
      uniform ? lobby->acceptPurchaseUniform() : lobby->acceptPurchaseTreadmill();
    for (const Value& r : a.game["janitors"].items())
      if (auto* j = r["ob"].as<Janitor>()) uniform ? j->acceptPurchaseUniform() : j->acceptPurchaseTreadmill();
    for (const Value& r : a.game["objects"]["Facility"].items())
      if (auto* b = r["ob"].as<Booth>()) uniform ? b->acceptPurchaseUniform() : b->acceptPurchaseTreadmill();
  }
}

void PopularityRules::khususUnlockedExpand2() {
  Application& a = app_;
  const Value& unlocked = a.game["UNLOCKED"];
  // Completes ResearchRules::unlockEntry, which sets the `Expand2` flag without announcing it
  // while no expansion is bought. The level must be exactly 1, so nothing is marked before the
  // first expansion or after the second.
  if (!unlocked["Expand2"].flag() || a.game["EXPAND"].i() != 1 || !unlocked["Expand1"].flag()) return;
  a.game.slot("UNLOCKED_new").set("Expand2", true);
  a.navigator2->tampilkanNewIcon("Expand", "Expand2");
}

}  // namespace pq

/*
 * Tests the player's missions one at a time and pays for those that are met. A table ties a
 * mission key to a way of counting and a target; evaluate applies a row, while CheckMissions_sub
 * decides whether the head of Mission_Temp may be tested now. Game events arrive with a key and a
 * count, and an empty key asks for a recount. A met head is marked, paid and taken off the queue
 * by clearHead, after which setNextMissions puts the next head on the ticker. Outside that
 * hand-over, the ticker and the queue's head must name the same mission.
 */
#include "app/app_missions.h"

#include "app/app_research.h"
#include "app/app_tables.h"
#include "app/application.h"
#include "pack/catalogue.h"
#include "pack/instance/booths/booth.h"
#include "pack/instance/janitor.h"
#include "pack/instance/plant.h"
#include "pack/missions.h"

namespace pq {

namespace {

const Value& objectsOf(const Application& a, const char* list) { return a.game["objects"][list]; }

// The records of a list whose live building passes the test, stopping at t.
template <class Test>
uint32_t countBooths(const Value& records, uint32_t t, Test test) {
  // Records without a live Booth are skipped, and the result never exceeds t.
  uint32_t n = 0;
  for (const Value& rec : records.items()) {
    if (n >= t) break;
    if (auto* b = rec["ob"].as<Booth>(); b && test(*b)) ++n;
  }
  return n;
}

// ---- The conditions ------------------------------------------------------------

using CountFn = int64_t (*)(MissionRules&, Application&, double v);
using MetFn = bool (*)(MissionRules&, Application&, int64_t count);

// One mission key: byN keys take the caller's n as their count in an event
// test; the rest count afresh at every test. A key without `met` is met once
// its count reaches `need`.
struct Rule {
  const char* key;
  bool byN;
  CountFn count;
  // Ignored when met is given.
  int64_t need;
  // Gets the count already made, so it can judge that number or look at the game state instead.
  MetFn met = nullptr;
};

int64_t rooms(Application& a) { return a.checkTotalRooms(); }
int64_t plants(Application& a) { return a.checkTotalScenery(); }
int64_t facilities(Application& a) { return a.checkTotalFacility(); }
// Rooms, facilities and janitor rooms together; scenery and the lobby are not added.
int64_t booths(Application& a) { return rooms(a) + facilities(a) + a.checkTotalJanitorRoom(); }
int64_t janitors(Application& a) { return a.checkTotalJanitors(); }
int64_t specialsInside(Application& a) {
  // The entry may not be a list, and then nobody is counted.
  const Value& l = a.game["visitorsSpecial_insideResort"];
  return l.isList() ? static_cast<int64_t>(l.size()) : 0;
}
int64_t sumOf(Application& a, const char* kind) { return a.game["SUM"][kind].i32(); }
// Turns the flag into 0 or 1, so that a need of 1 works like any other count.
int64_t specialSent(Application& a, const char* guest) { return a.game["specialVisitor"][guest]["ada"].flag() ? 1 : 0; }

// Wraps a row's expression in a lambda without captures, which converts to the plain function
// pointer in Rule. The expression may use r, a and v; the casts to void silence warnings for those
// it leaves out.
#define COUNT(expr) [](MissionRules & r, Application & a, double v) -> int64_t { \
  (void)r, (void)a, (void)v;                                                      \
  return (expr);                                                                  \
}
// The same for met, with the finished count in place of v.
#define MET(expr) [](MissionRules & r, Application & a, int64_t count) -> bool { \
  (void)r, (void)a, (void)count;                                                \
  return (expr);                                                                \
}

const Rule kRules[] = {
    {"build_room", true, COUNT(rooms(a)), 1},
    {"connect_tiles", false, COUNT(0), 0, MET(r.CheckRoomWithPath())},
    {"put_scenery", true, COUNT(plants(a)), 1},
    {"build_facility", true, COUNT(facilities(a)), 1},
    {"scenery_grass", false, COUNT(r.hitungSceneryOnGrass(1)), 1},
    {"one_stayed", false, COUNT(r.hitungBookedRoom(1)), 1},
    {"one_janitor", false, COUNT(janitors(a)), 1},
    {"x_money", false, COUNT(a.money), 2500},
    {"x_tree", true, COUNT(plants(a)), 12},
    {"x_facilityRoom", true, COUNT(rooms(a) + facilities(a)), 8},
    {"x_janitor", false, COUNT(janitors(a)), 4},
    {"xx_tree", true, COUNT(plants(a)), 20},
    {"x_stayed", false, COUNT(r.hitungBookedRoom(8)), 8},
    {"x_profit", false, COUNT(static_cast<int64_t>(v)), 0, MET(count >= 1000)},
    {"x_room", true, COUNT(rooms(a)), 12},
    {"one_facilityUpgrade", false, COUNT(r.countAdaFacilityLevel(2, 1)), 1},
    {"x_customer", false, COUNT(r.countTotalCustomer_facility(25)), 25},
    {"first_meal", false, COUNT(r.checkOnMeal(1)), 1},
    {"x_facility", false, COUNT(r.facilityKindsBuilt(5)), 5},
    {"janitorRoom_upgrade", false, COUNT(r.ifAdaJanitorRoomLevel(3, 1)), 1},
    {"x_promote", false, COUNT(r.ifAdaJanitorLevel(3, 3)), 3},
    {"x_facilityUpgrade", false, COUNT(r.countAdaFacilityLevel(2, 3)), 3},
    {"x_maple", false, COUNT(r.countSubTotalScenery(8, 10)), 10},
    {"x_cottageUpgrade", false, COUNT(a.ifAdaCottageLevel(2, 3)), 3},
    {"stars_5", false, COUNT(a.star), 5},
    {"one_lodge", true, COUNT(a.jumlah_lodge), 1},
    {"first_spcVisitor", false, COUNT(specialsInside(a)), 1},
    {"x_unlocked", true, COUNT(r.countUnlockedBooth()), 10},
    {"expand1", false, COUNT(0), 0, MET(a.game["EXPAND"].num() >= 1)},
    {"x_profit2", false, COUNT(static_cast<int64_t>(v)), 0, MET(count >= 2500)},
    {"xx_facility", false, COUNT(facilities(a)), 15},
    {"x_lodge", true, COUNT(a.jumlah_lodge), 4},
    {"x_visitors", true, COUNT(a.countVisitorInsideResort()), 25},
    {"xx_tree2", true, COUNT(plants(a)), 40},
    {"x_facilityUpgrade2", false, COUNT(r.countAdaFacilityLevel(3, 3)), 3},
    {"x_customer2", false, COUNT(r.countTotalCustomer_facility(80)), 80},
    {"lobby_upgrade", false, COUNT(r.lobbyLevel()), 2},
    {"x_giftshop", false, COUNT(sumOf(a, "Giftshop")), 2},
    {"spend_1", false, COUNT(a.money_spend), 15000},
    {"xx_stayed", false, COUNT(r.hitungBookedRoom(15)), 15},
    {"x_minibooth", true, COUNT(a.countMinibooth(true)), 4},
    {"x_booths", true, COUNT(booths(a)), 35},
    {"x_medical", false, COUNT(sumOf(a, "Medical")), 1},
    {"x_jacuziFullUpgrade", false, COUNT(a.ifAdaFacilityLevel("Jacuzi", 3, 1)), 1},
    {"xx_room", true, COUNT(rooms(a)), 20},
    {"x_janitorRoom", false, COUNT(r.ifAdaJanitorRoomLevel(3, 4)), 4},
    {"x_medicine", false, COUNT(r.countSubTotalUsed("Medical", 11)), 11},
    {"x_barFullUpgrade", false, COUNT(a.ifAdaFacilityLevel("Bar", 3, 1)), 1},
    {"brisella", false, COUNT(specialSent(a, "Visitor25")), 1},
    {"x_baratResto", false, COUNT(sumOf(a, "BaratResto")), 1},
    {"x_cottageFullUpgrade", false, COUNT(a.ifAdaCottageLevel(3, 3)), 3},
    {"x_facilityStar", false, COUNT(r.countAdaFacilityLevel(2, 10)), 10},
    {"x_roomStar", false, COUNT(a.ifAdaRoomLevel(2, 12)), 12},
    {"x_customer3", false, COUNT(r.countTotalCustomer_facility(110)), 110},
    {"x_facilityUpgrade3", false, COUNT(r.countAdaFacilityLevel(3, 7)), 7},
    {"x_minimarket", false, COUNT(sumOf(a, "Minimarket")), 2},
    {"mr_gumbo", false, COUNT(specialSent(a, "Visitor26")), 1},
    {"x_couples", true, COUNT(a.countVisitorInsideResort(true)), 10},
    {"x_lodgeUpgrade", false, COUNT(a.ifAdaLodgeLevel(2, 3)), 3},
    {"x_visitors2", true, COUNT(a.countVisitorInsideResort()), 50},
    {"expand2", false, COUNT(0), 0, MET(a.game["EXPAND"].num() >= 2)},
    {"xx_tree3", true, COUNT(plants(a)), 70},
    {"x_buyers", false, COUNT(r.countSubTotalUsed("Minimarket", 100)), 100},
    {"x_medicine2", false, COUNT(r.countSubTotalUsed("Medical", 55)), 55},
    {"x_lodgeFullUpgrade", false, COUNT(a.ifAdaLodgeLevel(3, 1)), 1},
    {"x_money2", false, COUNT(a.money), 100000},
    {"odessa_plink", false, COUNT(specialSent(a, "Visitor27")), 1},
    {"xx_lodge", true, COUNT(a.jumlah_lodge), 15},
    {"xxx_facility", false, COUNT(r.facilityKindsBuilt(15)), 15},
    {"x_customer4", false, COUNT(r.countTotalCustomer_facility(200)), 200},
    {"x_booths2", true, COUNT(booths(a)), 60},
    {"x_lobbyUsed", false, COUNT(r.lobbyUsed()), 750},
    {"x_trash", false, COUNT(a.game["MISC"]["SampahDay"].i32()), 5},
    {"cyrus", false, COUNT(specialSent(a, "Visitor28")), 1},
    {"x_roomUpgrade", false, COUNT(a.ifAdaRoomLevel(3, 10)), 10},
    {"xx_tree4", true, COUNT(plants(a)), 90},
    {"x_medicalUpgrade", false, COUNT(a.ifAdaFacilityLevel("Medical", 2, 1)), 1},
    {"thaddeus", false, COUNT(specialSent(a, "Visitor29")), 1},
    {"all_extraUpgrade", false, COUNT(r.jumlahExtraUpgrade()), 15},
    {"x_PoolGolf", false, COUNT(sumOf(a, "Pool") > 0 && sumOf(a, "Golf") > 0 ? 2 : 1), 2},
    {"x_buyers2", false, COUNT(r.countSubTotalUsed("Minimarket", 250)), 250},
    {"all_booth", false, COUNT(r.allKindsBuilt()), 20},
    {"x_spcVisitor", false, COUNT(specialsInside(a)), 2},
    {"x_trash2", false, COUNT(a.game["MISC"]["SampahDay"].i32()), 10},
    {"x_promote2", false, COUNT(r.ifAdaJanitorLevel(3, 20)), 20},
    {"x_acv", false, COUNT((a.countTotalAcv(), a.acv_complete)), 12},
    {"xx_tree5", true, COUNT(plants(a)), 120},
    {"x_medicalUpgrade2", false, COUNT(a.ifAdaFacilityLevel("Medical", 3, 1)), 1},
    {"x_visitors3", true, COUNT(a.countVisitorInsideResort()), 75},
    {"lobby_upgrade2", false, COUNT(r.lobbyLevel()), 3},
    {"x_poolFullUpgrade", false, COUNT(a.ifAdaFacilityLevel("Pool", 3, 1)), 1},
    {"x_spcVisitor2", false, COUNT(specialsInside(a)), 3},
    // Met with 14 achievements awarded (the catalogue's target says 15).
    {"complete_acv", false, COUNT((a.countTotalAcv(), a.acv_complete)), 0, MET(a.game["ACV"]["completed"].flag())},
    // The 94th itself: met once the other 93 are cleared.
    {"complete_mission", false, COUNT(a.misi_complete), 93},
};

#undef COUNT
#undef MET

// Null for an unknown key, which evaluate turns into an empty verdict.
const Rule* ruleOf(const std::string& key) {
  for (const Rule& r : kRules)
    if (key == r.key) return &r;
  return nullptr;
}

}  // namespace

// ---- Counting ---------------------------------------------------------------------

uint32_t MissionRules::hitungSceneryOnGrass(uint32_t t) const {
  uint32_t n = 0;
  for (const Value& rec : objectsOf(app_, "Scenery").items()) {
    // Tested before the next record, so the walk ends as soon as the target is reached.
    if (n >= t) break;
    if (auto* p = rec["ob"].as<Plant>(); p && p->onGrass) ++n;
  }
  return n;
}

uint32_t MissionRules::countSubTotalScenery(uint32_t kind, uint32_t t) const {
  uint32_t n = 0;
  for (const Value& rec : objectsOf(app_, "Scenery").items()) {
    if (n >= t) break;
    if (auto* p = rec["ob"].as<Plant>(); p && p->jenis == kind) ++n;
  }
  return n;
}

uint32_t MissionRules::hitungBookedRoom(uint32_t t) const {
  auto booked = [](const Booth& b) { return b.booked; };
  uint32_t n = countBooths(objectsOf(app_, "Cottage"), t, booked);
  // Lodges fill what cottages left open: with t = 8 and 5 booked cottages, at most 3 lodges are
  // counted.
  if (n < t) n += countBooths(objectsOf(app_, "Lodge"), t - n, booked);
  return n;
}

uint32_t MissionRules::checkOnMeal(uint32_t t) const {
  // A restaurant counts while it is booked, so this reflects the present moment and not past
  // meals.
  return countBooths(objectsOf(app_, "Facility"), t, [](const Booth& b) { return b.restobooth && b.booked; });
}

uint32_t MissionRules::countTotalCustomer_facility(uint32_t t) const {
  uint32_t sum = 0;
  for (const Value& rec : objectsOf(app_, "Facility").items()) {
    if (sum >= t) break;
    // A whole building is added at a time, so the sum can pass t: with t = 25, 23 plus 4 returns
    // 27. It reads today_used, unlike countSubTotalUsed, which reads used.
    if (auto* b = rec["ob"].as<Booth>()) sum += b->today_used;
  }
  return sum;
}

uint32_t MissionRules::ifAdaJanitorLevel(uint32_t level, uint32_t t) const {
  uint32_t n = 0;
  for (const Value& rec : app_.game["janitors"].items()) {
    if (n >= t) break;
    // Janitors marked garbage are left out even though their record is still in the list. A higher
    // level than asked for counts too.
    if (auto* j = rec["ob"].as<Janitor>(); j && !j->garbage && j->level_ >= level) ++n;
  }
  return n;
}

uint32_t MissionRules::ifAdaJanitorRoomLevel(uint32_t level, uint32_t t) const {
  return countBooths(objectsOf(app_, "JanitorRoom"), t, [level](const Booth& b) { return b.level_ >= level; });
}

uint32_t MissionRules::countAdaFacilityLevel(uint32_t level, uint32_t t) const {
  // Levels at or above the one asked for count, so a facility raised to 3 still serves a level 2
  // mission.
  return countBooths(objectsOf(app_, "Facility"), t, [level](const Booth& b) { return b.level_ >= level; });
}

uint32_t MissionRules::countSubTotalUsed(const std::string& kind, uint32_t t) const {
  // With none of this kind built, the walk over all facilities is skipped.
  if (!(app_.game["SUM"][kind].num() > 0)) return 0;
  uint32_t sum = 0;
  for (const Value& rec : objectsOf(app_, "Facility").items()) {
    if (sum >= t) break;
    if (auto* b = rec["ob"].as<Booth>(); b && b->jenis == kind) sum += b->used;
  }
  return sum;
}

// Entries that aren't flags are passed over, so other values stored in EXTRA don't raise the
// count.
uint32_t MissionRules::jumlahExtraUpgrade() const {
  uint32_t n = 0;
  for (const auto& [key, v] : app_.game["EXTRA"].entries())
    if (v.isFlag() && v.flag()) ++n;
  return n;
}

uint32_t MissionRules::countUnlockedBooth() const {
  const Value& unlocked = app_.game["UNLOCKED"];
  uint32_t n = 0;
  // Cottage and Lodge are counted by name, apart from the kinds in the catalogue's listing.
  for (const char* k : {"Cottage", "Lodge"})
    if (unlocked[k].flag()) ++n;
  for (const Value& kind : serbi().dataOb["listing"].items())
    if (unlocked[kind.text()].flag()) ++n;
  return n;
}

// True once any cottage has a stored path that contains cell (12, 20). Lodges and other buildings
// are not looked at.
bool MissionRules::CheckRoomWithPath() const {
  for (const Value& rec : objectsOf(app_, "Cottage").items()) {
    auto* b = rec["ob"].as<Booth>();
    if (!b) continue;
    // The two arrays may differ in length, so the index is held below both.
    for (size_t k = 0; k < b->tpointAr.size() && k < b->pathsGo.size(); ++k)
      if (b->pathsGo[k].has(12, 20)) return true;
  }
  return false;
}

uint32_t MissionRules::facilityKindsBuilt(uint32_t t) const {
  uint32_t n = 0;
  for (const auto& [key, v] : app_.game["SUM"].entries()) {
    if (n >= t) break;
    // Tiles have a sum of their own but are not a facility kind.
    if (key != "Tile" && v.num() > 0) ++n;
  }
  return n;
}

uint32_t MissionRules::allKindsBuilt() const {
  uint32_t n = 0;
  for (const char* list : {"Cottage", "Lodge", "JanitorRoom"})
    if (!objectsOf(app_, list).empty()) ++n;
  // The largest limit means no early stop, so every kind in SUM with a positive sum is counted, on
  // top of up to three for the lists.
  return n + facilityKindsBuilt(UINT32_MAX);
}

// The lobby is one record and not a list. Without a live lobby the level is 0, which meets no
// lobby mission.
uint32_t MissionRules::lobbyLevel() const {
  auto* lobby = app_.game["objects"]["Lobby"]["ob"].as<Booth>();
  return lobby ? lobby->level_ : 0;
}

uint32_t MissionRules::lobbyUsed() const {
  auto* lobby = app_.game["objects"]["Lobby"]["ob"].as<Booth>();
  return lobby ? lobby->used : 0;
}

// ---- The test ---------------------------------------------------------------------

bool MissionRules::knows(const std::string& key) { return ruleOf(key) != nullptr; }

// The caller's n is trusted for byN rows unless a recount is asked for: "x_tree" with n = 12 is
// met at once, while a recount walks the plants. Other rows ignore n and count afresh.
MissionRules::Verdict MissionRules::evaluate(const std::string& key, double n, double v, bool recount) {
  const Rule* rule = ruleOf(key);
  if (!rule) return {};
  Verdict out;
  out.count = rule->byN && !recount ? static_cast<int64_t>(n) : rule->count(*this, app_, v);
  out.met = rule->met ? rule->met(*this, app_, out.count) : out.count >= rule->need;
  // A side effect of the test: it also happens when the caller is merely peeking.
  if (key == "scenery_grass" && out.met) app_.TampilkanNewTips("scenery1", true);
  return out;
}

// The pointer leads into the game's own list, so a change made through it is a change to the game
// data. It must not be kept across changes to that list.
Value* MissionRules::entryOf(const std::string& key) {
  if (!app_.game["Missions"].isList()) return nullptr;
  Value& list = app_.game.slot("Missions");
  for (Value& entry : list)
    if (entry["initial"].text() == key) return &entry;
  return nullptr;
}

// An empty key recounts the mission shown, and a key matching the ticker is handled as an event.
// Other keys are dropped, so callers can report events without knowing which mission is active.
void MissionRules::CheckMissions(const std::string& key, double n, double v) {
  const Navigator3Api& ticker = *app_.navigator3;
  if (!ticker.adaFlowTeks) return;
  if (key.empty())
    CheckMissions_sub("", n, v);
  else if (key == ticker.jenis_flow)
    CheckMissions_sub(key, n, v, false, true);
}

int64_t MissionRules::CheckMissions_sub(const std::string& key, double n, double v, bool peek, bool fromEvent) {
  Navigator3Api& ticker = *app_.navigator3;
  // Only the hand-over's own peek looks at a mission the ticker does not
  // show yet; every other test needs the head on the ticker, so a mission
  // is never cleared before it was shown.
  const bool handOver = peek && !fromEvent;
  // An event that arrives before the text is centred becomes a peek: the count on the ticker
  // moves, but the mission isn't cleared yet.
  if (fromEvent) peek = !ticker.centerFlow;
  if (!ticker.centerFlow && !peek) return 0;
  if (app_.Mission_Temp.empty()) return 0;
  // A copy, because clearHead removes this element from the queue while still holding a reference
  // to the key.
  const std::string head = app_.Mission_Temp[0].text();
  if (!handOver && head != ticker.jenis_flow) return 0;
  Value* entry = entryOf(head);
  if (!entry || (*entry)["cleared"].flag()) return 0;
  const Value& catalogue = serbi().Mission;
  if (!catalogue.has(head)) return 0;
  // A peek or an empty key can't rely on the caller's n. The next line makes an exception for
  // missions whose batas is below 1: there a peek keeps n for byN rows.
  bool recount = peek || key.empty();
  if (peek && catalogue[head]["batas"].num() < 1) recount = false;
  // Without a recount, n belongs to the mission named by key, so it must not be applied to another
  // head.
  if (!recount && key != head) return 0;

  Verdict verdict = evaluate(head, n, v, recount);
  if (peek) {
    // The hand-over gets the number as the return value instead, since the ticker doesn't show
    // this mission yet.
    if (fromEvent) ticker.countMissionUpdate(verdict.count);
    return verdict.count;
  }
  ticker.countMissionUpdate(verdict.count);
  if (verdict.met) clearHead(head);
  return 0;
}

void MissionRules::clearHead(const std::string& key) {
  const double bonus = serbi().Mission[key]["bonus"].num();
  // Marked before the payment, because updateRealTime can lead back into the mission tests; they
  // stop at a cleared head.
  if (Value* entry = entryOf(key)) entry->set("cleared", true);
  app_.navigator3->acceptFlow();
  app_.PlaySound("bonus1");
  // The cleared entry is still the head here, so the money missions and the
  // achievements this payment re-tests find nothing to test.
  app_.updateRealTime("money", bonus, "bonus");
  ++app_.misi_complete;
  // The head is compared again after the payment, so a queue that changed meanwhile doesn't lose a
  // different mission.
  if (!app_.Mission_Temp.empty() && app_.Mission_Temp[0].text() == key) app_.Mission_Temp.removeAt(0);
  // From the fifth cleared mission on.
  if (app_.misi_complete > 4) app_.TampilkanNewTips("clearedMission", true);
  if (app_.endTutorial) giveSpecialRP(app_, 1);
}

// If the ticker already shows a mission, this is just another test of it. Otherwise the head of
// the queue is shown, unless the queue is empty or the catalogue doesn't know the key.
void MissionRules::setNextMissions(const std::string& key, double n, double v) {
  Navigator3Api& ticker = *app_.navigator3;
  if (ticker.adaFlowTeks) {
    CheckMissions_sub(key, n, v);
    return;
  }
  if (app_.Mission_Temp.empty()) return;
  const std::string head = app_.Mission_Temp[0].text();
  const Value& catalogue = serbi().Mission;
  if (!catalogue.has(head)) return;
  const Value& mission = catalogue[head];
  app_.createNotif(4);
  // Peeks with n = 0 so that the ticker starts from present progress: a mission for 12 trees
  // begins at 7 if 7 already stand. Even a count that meets the target clears nothing here; that
  // waits for a later test.
  int64_t count = CheckMissions_sub(head, 0, 0, true);
  ticker.isiFlowTeks(head, mission["desc"].text(), count, mission["batas"].i32());
  ticker.setBonusTeks(missionBonusText(mission));
}

}  // namespace pq

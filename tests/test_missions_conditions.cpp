// Every mission's condition on a small resort put just at its target and
// just below it: at the target the re-test at the ticker's centre clears it
// and shows the count, one short it stays.
#include <climits>
#include <functional>

#include "app/app_tables.h"
#include "test_missions_fixture.h"

namespace pq {
namespace {

using missiontest::MissionWorld;

using Make = std::function<void(MissionWorld&, int n)>;

// How the mission is tested: the re-test without a key, or the day's end
// with n as the day's gain.
enum class Call { ReTest, DayEnd };

// Each row is run twice in separate worlds, with make called for n = met and then for n = shortOf.
// x_tree gets 12 plants and must clear with 12 shown, then 11 plants and must stay open with 11
// shown.
struct Case {
  const char* key;
  Make make;
  int met, shortOf;           // the n that meets it, the n that falls short
  // Any negative value stands for n itself, so a row cannot expect a negative count. Rows whose
  // shown count differs from n spell it out: expand1 is met at EXPAND 1 and still shows 0.
  int countMet = -1;          // the count shown at met (-1: n)
  int countShort = -1;        // ... and one short
  Call call = Call::ReTest;
};

// ---- Ways to build n of something ------------------------------------------------------

Make rooms(uint32_t level = 1) {
  // The level is captured by value because the lambda is stored in kCases and runs after this
  // function has returned. The rooms alternate, so n = 3 gives two cottages and a lodge.
  return [level](MissionWorld& w, int n) {
    w.rooms(n, level);
    // This room catches a count that ignores levels: x_roomStar one short has 11 rooms at level 2
    // plus this one at level 1, 12 in all, and must stay open.
    if (level > 1) w.cottage(level - 1);  // one below the level asked for
  };
}
Make bookedRooms() {
  return [](MissionWorld& w, int n) {
    // One short, x_stayed has 7 booked rooms and the two free ones, 9 in all, so counting every
    // room would pass its target of 8.
    w.rooms(n, 1, true);
    w.cottage();  // free
    w.lodge();    // free
  };
}
Make cottages(uint32_t level) {
  return [level](MissionWorld& w, int n) {
    for (int i = 0; i < n; ++i) w.cottage(level);
    if (level > 1) w.cottage(level - 1);
    w.lodge(3);  // lodges do not count
  };
}
Make lodges(uint32_t level) {
  return [level](MissionWorld& w, int n) {
    for (int i = 0; i < n; ++i) w.lodge(level);
    // With n = 0 this cottage is the one room added, so x_lodgeFullUpgrade must stay open although
    // a room of level 3 stands.
    w.cottage(3);  // cottages do not count
  };
}
Make plants(uint32_t kind = 1, bool grass = false) {
  return [kind, grass](MissionWorld& w, int n) {
    w.plants(n, kind, grass);
    // One short, x_maple has 9 plants of kind 8 and one of kind 7; counting both kinds would reach
    // 10 and clear it. Kind 1 gets no such extra, as its missions accept plants of that kind
    // without a rival.
    if (kind != 1) w.plant(kind == 8 ? 7 : 1, grass);  // another kind
    if (grass) w.plant(1, false);                       // on sand
  };
}
Make facilities(uint32_t level = 1) {
  return [level](MissionWorld& w, int n) {
    // The n buildings are all saunas, so these missions count buildings, not different kinds;
    // kindsBuilt() covers the latter.
    w.facilities(n, level);
    if (level > 1) w.facility("Gym", level - 1);
  };
}
Make facilityOfKind(const char* kind, uint32_t level) {
  return [kind, level](MissionWorld& w, int n) {
    for (int i = 0; i < n; ++i) w.facility(kind, level);
    // With n = 0 the resort still holds this kind one level too low and another kind at level 3,
    // so kind and level must match in the same building. The level passed in has to be at least 2
    // for this extra to make sense.
    w.facility(kind, level - 1);
    w.facility(std::string(kind) == "Pool" ? "Golf" : "Pool", 3);  // another kind at the level
  };
}
Make janitorRooms(uint32_t level) {
  return [level](MissionWorld& w, int n) {
    for (int i = 0; i < n; ++i) w.janitorRoom(level);
    w.janitorRoom(level - 1);
  };
}
Make janitors(uint32_t level = 1) {
  return [level](MissionWorld& w, int n) {
    for (int i = 0; i < n; ++i) w.janitor(level);
    // One short, x_promote has 2 janitors that count, one a level too low and one fired: 4 in all
    // against a target of 3. At level 1 neither extra is added, so n = 0 adds no janitor.
    if (level > 1) {
      w.janitor(level - 1);
      w.janitor(level, true);  // fired, about to leave
    }
  };
}
Make sum(const char* kind) {
  return [kind](MissionWorld& w, int n) {
    // The tally is written directly with no building behind it, so these missions are tested on
    // SUM alone. The large Tile entry exposes a total taken over the whole record.
    w.app().game.slot("SUM").set(kind, n);
    w.app().game.slot("SUM").set("Tile", 40);
  };
}
// n facility and stand kinds built (tiles do not count).
Make kindsBuilt() {
  return [](MissionWorld& w, int n) {
    Value& s = w.app().game.slot("SUM");
    int i = 0;
    // The first n kinds get 1 and the rest are set to 0 explicitly, so the result does not depend
    // on what SUM held before.
    for (const std::string& k : apptables::kFacilityKinds) s.set(k, i++ < n ? 1 : 0);
    s.set("Tile", 12);
  };
}
// n of the four stand kinds built, each twice.
Make standKinds() {
  return [](MissionWorld& w, int n) {
    // Two of each separate kinds from pieces: n = 3 gives 6 stands of 3 kinds, and x_minibooth,
    // which asks for 4 kinds, must stay open. n also indexes kStands, so it must not exceed that
    // table's size.
    for (int i = 0; i < n; ++i) w.app().game.slot("SUM").set(apptables::kStands[i], 2);
  };
}
// n of the 20 building kinds: a cottage, a janitor's room, the 17 facility
// kinds, and a lodge only for the twentieth.
Make allKinds() {
  return [](MissionWorld& w, int n) {
    w.cottage();
    w.janitorRoom();
    // The cottage and the janitor's room account for the 2 taken off. n = 19 gives 1 + 1 + 17; n =
    // 20 would ask for 18 facility kinds, is capped at 17, and gets its last kind from the lodge.
    kindsBuilt()(w, std::min(n - 2, 17));
    if (n == 20) w.lodge();
  };
}
Make usedToday() {
  return [](MissionWorld& w, int n) {
    w.facility("Sauna").today_used = n / 2;
    // Taking the remainder keeps odd numbers whole: 25 splits into 12 and 13. The count is met by
    // the sum over both kinds, not by one building.
    w.facility("Icecream").today_used = n - n / 2;
    w.facility("Gym").used = 500;  // all time, not today
  };
}
Make usedAllTime(const char* kind) {
  return [kind](MissionWorld& w, int n) {
    // Two buildings of the kind share the uses, 11 as 3 and 8, so neither reaches the target
    // alone.
    w.facility(kind).used = n / 3;
    w.facility(kind).used = n - n / 3;
    w.facility("Sauna").used = 500;
  };
}
Make meals() {
  return [](MissionWorld& w, int n) {
    for (int i = 0; i < n; ++i) w.facility("JapanResto").booked = true;
    w.facility("BaratResto");               // free
    w.facility("Icecream").booked = true;   // not a meal
  };
}
Make guestsInside(bool special = false, bool couples = false) {
  return [special, couples](MissionWorld& w, int n) {
    // One short, x_couples has 9 guests inside who are not single, one such guest outside and one
    // single guest inside: 11 guests against a target of 10.
    for (int i = 0; i < n; ++i) w.guest(special, !couples);
    w.guest(special, !couples, false);  // still outside
    if (couples) w.guest(false, true);  // a single guest
  };
}
Make specialSent(const char* guest) {
  return [guest](MissionWorld& w, int n) {
    w.app().game.slot("specialVisitor").slot(guest).set("ada", n > 0);
    // The other special guests are marked in both runs, so a condition that looked at the wrong
    // guest would clear at n = 0.
    for (const std::string& g : apptables::kSpecialGuests)
      if (g != guest) w.app().game.slot("specialVisitor").slot(g).set("ada", true);
  };
}
Make flags(const char* record, const std::vector<std::string>& keys) {
  return [record, keys](MissionWorld& w, int n) {
    Value& r = w.app().game.slot(record);
    // Keys from the n-th on are written as false, not left alone, so flags already set in the new
    // game cannot raise the count.
    for (size_t i = 0; i < keys.size(); ++i) r.set(keys[i], static_cast<int>(i) < n);
  };
}
Make unlocked() {
  return [](MissionWorld& w, int n) {
    std::vector<std::string> kinds = {"Cottage", "Lodge"};
    // The catalogue is read when the lambda runs, not while kCases is being built. n = 10 unlocks
    // Cottage, Lodge and the first eight kinds listed.
    for (const Value& k : serbi().dataOb["listing"].items()) kinds.push_back(k.text());
    flags("UNLOCKED", kinds)(w, n);
    w.app().game.slot("UNLOCKED").set("PLANT_4", true);  // plants are not building kinds
  };
}
// For missions that depend on a single number or setting of the application and need no buildings.
Make field(std::function<void(Application&, int)> set) {
  return [set](MissionWorld& w, int n) { set(w.app(), n); };
}
// A cottage whose door's path reaches the start walkway (cell 12_20), or,
// one short, a cottage whose path does not and a lodge whose path does.
Make roomWithPath() {
  return [](MissionWorld& w, int n) {
    auto pathTo = [](Booth& b, int x, int y) {
      b.tpointAr = {{0, 0}, {1, 0}};
      b.pathsGo.resize(2);
      b.pathsGo[1].setCode(padIndex(x, y), STEP_XP);
    };
    // n becomes the column: 1 ends the path at 12_20, 0 at 13_20, one cell beside the walkway.
    pathTo(w.cottage(), n ? 12 : 13, 20);
    if (!n) pathTo(w.lodge(), 12, 20);
  };
}
Make poolAndGolf() {
  return [](MissionWorld& w, int n) {
    // The pool stands in both runs, so the falling-short case is n = 1, not 0.
    w.facility("Pool");
    if (n == 2) w.facility("Golf");
  };
}

const std::vector<std::string>& achievementsButCompleted() {
  // The key dropped is whichever stands last in the table, so "completed" must stay at its end.
  // The static list is built on the first call and outlives every use of the reference.
  static const std::vector<std::string> keys(apptables::kAchievementKeys.begin(), apptables::kAchievementKeys.end() - 1);
  return keys;
}

// Mixed rows split n so that the parts add up to it: x_booths at 35 builds 11 rooms, 11
// facilities, a janitor's room and 12 more facilities. x_profit sets money to 50000 in both runs,
// so a balance mistaken for the day's gain would show.
const Case kCases[] = {
    {"build_room", rooms(), 1, 0},
    {"connect_tiles", roomWithPath(), 1, 0, 0, 0},
    {"put_scenery", plants(), 1, 0},
    {"build_facility", facilities(), 1, 0},
    {"scenery_grass", plants(1, true), 1, 0},
    {"one_stayed", bookedRooms(), 1, 0},
    {"one_janitor", janitors(), 1, 0},
    {"x_money", field([](Application& a, int n) { a.money = n; }), 2500, 2499},
    {"x_tree", plants(), 12, 11},
    {"x_facilityRoom", [](MissionWorld& w, int n) { w.rooms(n / 2), w.facilities(n - n / 2); }, 8, 7},
    {"x_janitor", janitors(), 4, 3},
    {"xx_tree", plants(), 20, 19},
    {"x_stayed", bookedRooms(), 8, 7},
    {"x_profit", [](MissionWorld& w, int) { w.app().money = 50000; }, 1000, 999, -1, -1, Call::DayEnd},
    {"x_room", rooms(), 12, 11},
    {"one_facilityUpgrade", facilities(2), 1, 0},
    {"x_customer", usedToday(), 25, 24},
    {"first_meal", meals(), 1, 0},
    {"x_facility", kindsBuilt(), 5, 4},
    {"janitorRoom_upgrade", janitorRooms(3), 1, 0},
    {"x_promote", janitors(3), 3, 2},
    {"x_facilityUpgrade", facilities(2), 3, 2},
    {"x_maple", plants(8), 10, 9},
    {"x_cottageUpgrade", cottages(2), 3, 2},
    {"stars_5", field([](Application& a, int n) { a.star = n; }), 5, 4},
    {"one_lodge", lodges(1), 1, 0},
    {"first_spcVisitor", guestsInside(true), 1, 0},
    {"x_unlocked", unlocked(), 10, 9},
    {"expand1", field([](Application& a, int n) { a.game.set("EXPAND", n); }), 1, 0, 0, 0},
    {"x_profit2", [](MissionWorld&, int) {}, 2500, 2499, -1, -1, Call::DayEnd},
    {"xx_facility", facilities(), 15, 14},
    {"x_lodge", lodges(1), 4, 3},
    {"x_visitors", guestsInside(), 25, 24},
    {"xx_tree2", plants(), 40, 39},
    {"x_facilityUpgrade2", facilities(3), 3, 2},
    {"x_customer2", usedToday(), 80, 79},
    {"lobby_upgrade", [](MissionWorld& w, int n) { w.lobby().level_ = n; }, 2, 1},
    {"x_giftshop", sum("Giftshop"), 2, 1},
    {"spend_1", field([](Application& a, int n) { a.money_spend = n; }), 15000, 14999},
    {"xx_stayed", bookedRooms(), 15, 14},
    {"x_minibooth", standKinds(), 4, 3},
    {"x_booths", [](MissionWorld& w, int n) { w.rooms(n / 3), w.facilities(n / 3), w.janitorRoom(), w.facilities(n - 2 * (n / 3) - 1); }, 35, 34},
    {"x_medical", sum("Medical"), 1, 0},
    {"x_jacuziFullUpgrade", facilityOfKind("Jacuzi", 3), 1, 0},
    {"xx_room", rooms(), 20, 19},
    {"x_janitorRoom", janitorRooms(3), 4, 3},
    {"x_medicine", usedAllTime("Medical"), 11, 10},
    {"x_barFullUpgrade", facilityOfKind("Bar", 3), 1, 0},
    {"brisella", specialSent("Visitor25"), 1, 0},
    {"x_baratResto", sum("BaratResto"), 1, 0},
    {"x_cottageFullUpgrade", cottages(3), 3, 2},
    {"x_facilityStar", facilities(2), 10, 9},
    {"x_roomStar", rooms(2), 12, 11},
    {"x_customer3", usedToday(), 110, 109},
    {"x_facilityUpgrade3", facilities(3), 7, 6},
    {"x_minimarket", sum("Minimarket"), 2, 1},
    {"mr_gumbo", specialSent("Visitor26"), 1, 0},
    {"x_couples", guestsInside(false, true), 10, 9},
    {"x_lodgeUpgrade", lodges(2), 3, 2},
    {"x_visitors2", guestsInside(), 50, 49},
    {"expand2", field([](Application& a, int n) { a.game.set("EXPAND", n); }), 2, 1, 0, 0},
    {"xx_tree3", plants(), 70, 69},
    {"x_buyers", usedAllTime("Minimarket"), 100, 99},
    {"x_medicine2", usedAllTime("Medical"), 55, 54},
    {"x_lodgeFullUpgrade", lodges(3), 1, 0},
    {"x_money2", field([](Application& a, int n) { a.money = n; }), 100000, 99999},
    {"odessa_plink", specialSent("Visitor27"), 1, 0},
    {"xx_lodge", lodges(1), 15, 14},
    {"xxx_facility", kindsBuilt(), 15, 14},
    {"x_customer4", usedToday(), 200, 199},
    {"x_booths2", [](MissionWorld& w, int n) { w.rooms(n - 2), w.janitorRoom(), w.facility("Taco"); }, 60, 59},
    {"x_lobbyUsed", [](MissionWorld& w, int n) { w.lobby().used = n; }, 750, 749},
    {"x_trash", field([](Application& a, int n) { a.game.slot("MISC").set("SampahDay", n); }), 5, 4},
    {"cyrus", specialSent("Visitor28"), 1, 0},
    {"x_roomUpgrade", rooms(3), 10, 9},
    {"xx_tree4", plants(), 90, 89},
    {"x_medicalUpgrade", facilityOfKind("Medical", 2), 1, 0},
    {"thaddeus", specialSent("Visitor29"), 1, 0},
    {"all_extraUpgrade", flags("EXTRA", apptables::kUpgrades), 15, 14},
    // Neither or only one of the two shows 1.
    {"x_PoolGolf", poolAndGolf(), 2, 1},
    {"x_buyers2", usedAllTime("Minimarket"), 250, 249},
    {"all_booth", allKinds(), 20, 19},
    {"x_spcVisitor", guestsInside(true), 2, 1},
    {"x_trash2", field([](Application& a, int n) { a.game.slot("MISC").set("SampahDay", n); }), 10, 9},
    {"x_promote2", janitors(3), 20, 19},
    {"x_acv", flags("ACV", achievementsButCompleted()), 12, 11},
    {"xx_tree5", plants(), 120, 119},
    {"x_medicalUpgrade2", facilityOfKind("Medical", 3), 1, 0},
    {"x_visitors3", guestsInside(), 75, 74},
    {"lobby_upgrade2", [](MissionWorld& w, int n) { w.lobby().level_ = n; }, 3, 2},
    {"x_poolFullUpgrade", facilityOfKind("Pool", 3), 1, 0},
    {"x_spcVisitor2", guestsInside(true), 3, 2},
    // 14 awarded meet it, though the ticker's target is 15.
    {"complete_acv", flags("ACV", achievementsButCompleted()), 14, 13},
    {"complete_mission", field([](Application& a, int n) { a.misi_complete = n; }), 93, 92},
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.key; }

class MissionCondition : public ::testing::TestWithParam<Case> {};

// Builds the resort at n, puts the mission on the ticker at rest and tests
// it the way its case says; gives the count the ticker was shown.
int64_t testAt(MissionWorld& w, const Case& c, int n) {
  // This comes before make because it also leaves misi_complete at the number of missions cleared.
  // Run afterwards, it would turn complete_mission's 92 into 93 and the falling-short case would
  // clear.
  w.headAt(c.key);
  if (c.key == std::string("complete_mission")) w.app().misi_complete = 0;
  c.make(w, n);
  // The builders add records but leave the room totals untouched, so the totals must be brought up
  // to date after make and before the test.
  w.refresh();
  // The ticker has to be at rest with this key; while idle or sliding, a re-test clears nothing.
  w.ticker->rest(c.key);
  if (c.call == Call::DayEnd)
    w.app().checkProfit(n);
  else
    w.app().CheckMissions();
  // No row expects this value, so a missing refresh fails the comparison of counts instead of
  // reading the front of an empty vector.
  if (w.ticker->counts.empty()) return INT64_MIN;
  return w.ticker->counts.front();
}

TEST_P(MissionCondition, IsMetAtItsTargetAndNotOneShort) {
  const Case& c = GetParam();
  {
    // Each half needs its own world: clearing moves the head on and pays a bonus, and the builders
    // add objects without removing earlier ones.
    MissionWorld w;
    int64_t shown = testAt(w, c, c.met);
    EXPECT_TRUE(w.cleared(c.key)) << "at " << c.met;
    EXPECT_EQ(shown, c.countMet < 0 ? c.met : c.countMet) << "the count shown at " << c.met;
    EXPECT_EQ(w.ticker->checks, 1);
  }
  {
    MissionWorld w;
    int64_t shown = testAt(w, c, c.shortOf);
    EXPECT_FALSE(w.cleared(c.key)) << "at " << c.shortOf;
    EXPECT_EQ(shown, c.countShort < 0 ? c.shortOf : c.countShort) << "the count shown at " << c.shortOf;
    // No check mark may start one short, which also catches a clearing of some other mission.
    EXPECT_EQ(w.ticker->checks, 0);
  }
}

// The mission keys double as test names, so they must be unique and hold just letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(AllMissions, MissionCondition, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.key); });

// Guards the table against a mission added to the play order without a rule or a row here. It does
// not look the other way, for rows whose key is not listed.
TEST(MissionConditions, EveryMissionOfThePlayOrderHasACondition) {
  for (const Value& key : serbi().Mission["listing"].items()) {
    EXPECT_TRUE(MissionRules::knows(key.text())) << key.text();
    bool tabled = false;
    for (const Case& c : kCases) tabled = tabled || key.text() == c.key;
    EXPECT_TRUE(tabled) << key.text() << " is tested above";
  }
}

}  // namespace
}  // namespace pq

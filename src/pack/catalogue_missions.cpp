// Missions in play order and the achievements.
#include <string>

#include "pack/catalogue.h"
#include "pack/catalogue_build.h"
#include "pack/missions.h"

namespace pq {

namespace {

// Whole numbers shown without a fraction; anything else as it reads.
std::string shown(const Value& v) { return v.str(); }

// Filled by position from the table below. The key names the mission's record in c.Mission and
// also appears in `listing`, so it must be unique and must not be "listing" itself.
struct MissionRow {
  const char* key;
  int bonus;
  // The count to reach, and also the switch for the counter in missionBarText: 0 shows none. Goals
  // such as the $1000 of x_profit appear only in the text and have 0 here. The last two rows hold
  // table sizes typed in by hand: 15 for the achievement rows and 94 for the mission rows, the
  // last one included. Adding a row to either table means raising them.
  int batas;
  // Rows with a counter end their text in a space, because missionBarText appends "(" directly.
  const char* desc;
};

// Play order.
const MissionRow kMissions[] = {
      {"build_room", 500, 0, "Build a room on your resort "},
      {"connect_tiles", 500, 0, "Connected room with main road "},
      {"put_scenery", 500, 0, "Put a plant on your resort "},
      {"build_facility", 750, 0, "Build a facility on your resort "},
      {"scenery_grass", 750, 0, "Put a plant on grass tile "},
      {"one_stayed", 750, 1, "Have at least 1 visitor stayed on your resort "},
      {"one_janitor", 500, 1, "Hire at least 1 cleaning service "},
      {"x_money", 1000, 2500, "Total money $2500 "},
      {"x_tree", 1000, 12, "Have 12 plants on your resort "},
      {"x_facilityRoom", 2500, 8, "Have total 8 facilities and rooms on your resort "},
      {"x_janitor", 1500, 4, "Have 4 cleaning service staffs on your resort "},
      {"xx_tree", 1000, 20, "Have 20 plants on your resort "},
      {"x_stayed", 1000, 8, "Have 8 booked rooms on your resort "},
      {"x_profit", 1000, 0, "Earn $1000 profit at end day "},
      {"x_room", 5000, 12, "Have 12 rooms on your resort "},
      {"one_facilityUpgrade", 4000, 0, "Upgrade at least one facility "},
      {"x_customer", 2000, 25, "Have customers using facility 25 times in a day "},
      {"first_meal", 2000, 0, "Served your first meal "},
      {"x_facility", 5000, 5, "Build 5 booth 'types' of facility "},
      {"janitorRoom_upgrade", 2500, 0, "Have one Janitor's Room with full upgrade "},
      {"x_promote", 3000, 3, "Have 3 janitors with full promote "},
      {"x_facilityUpgrade", 5000, 3, "Have 3 facilities with two stars or more "},
      {"x_maple", 1200, 10, "Have 10 maple trees "},
      {"x_cottageUpgrade", 4000, 3, "Have 3 Cottages with two stars or more "},
      {"stars_5", 5000, 5, "Reach 5 Resort's Stars "},
      {"one_lodge", 1500, 0, "Have one lodge room "},
      {"first_spcVisitor", 3500, 0, "Have your first special visitor inside your resort "},
      {"x_unlocked", 1500, 10, "Have at least 10 booths unlocked "},
      {"expand1", 5000, 0, "Expand your resort land "},
      {"x_profit2", 1500, 0, "Earn $2500 profit  at end day "},
      {"xx_facility", 12500, 15, "Have total 15 facilities "},
      {"x_lodge", 3000, 4, "Have at least 4 lodge "},
      {"x_visitors", 3000, 25, "Have 25 visitors inside your resort "},
      {"xx_tree2", 2500, 40, "Have 40 plants on your resort "},
      {"x_facilityUpgrade2", 5000, 3, "Have 3 facilities with full upgrade "},
      {"x_customer2", 2000, 80, "Have customers using facility 80 times in a day "},
      {"lobby_upgrade", 5000, 0, "Upgrade your lobby room"},
      {"x_giftshop", 1000, 2, "Have at least 2 Giftshops "},
      {"spend_1", 5000, 15000, "Spend $15000 money in a day "},
      {"xx_stayed", 7000, 15, "Have 15 booked rooms on your resort "},
      {"x_minibooth", 2500, 4, "Have all kind of minibooths "},
      {"x_booths", 15000, 35, "Have total 35 facilities and rooms on your resort "},
      {"x_medical", 3000, 0, "Have at least 1 Medical Center "},
      {"x_jacuziFullUpgrade", 4500, 0, "Have at least 1 full upgrade Jacuzzi "},
      {"xx_room", 6500, 20, "Have 20 rooms on your resort "},
      {"x_janitorRoom", 3500, 4, "Have 4 Janitor's Room with full upgrade "},
      {"x_medicine", 2500, 11, "'Medical Center(s)' has been used 11 times "},
      {"x_barFullUpgrade", 3500, 0, "Have at least 1 full upgrade Bar and Lounge "},
      {"brisella", 7000, 0, "'Brisella' inside your resort "},
      {"x_baratResto", 2500, 0, "Have at least 1 West Restaurant "},
      {"x_cottageFullUpgrade", 4500, 3, "Have at least 3 full upgrade Cottage "},
      {"x_facilityStar", 8000, 10, "Have 10 facilities with two stars or more "},
      {"x_roomStar", 4000, 12, "Have 12 rooms with two stars or more "},
      {"x_customer3", 7000, 110, "Have customers using facility 110 times in a day "},
      {"x_facilityUpgrade3", 7500, 7, "Have 7 facilities with full upgrade "},
      {"x_minimarket", 5000, 2, "Have at least 2 Minimarket "},
      {"mr_gumbo", 7000, 0, "'Mr.Gumbo' inside your resort "},
      {"x_couples", 3000, 10, "There are 10 couples inside your resort "},
      {"x_lodgeUpgrade", 4500, 3, "Have 3 Lodges with two stars or more "},
      {"x_visitors2", 3250, 50, "Have 50 visitors inside your resort "},
      {"expand2", 10000, 0, "Expand your resort land twice "},
      {"xx_tree3", 4000, 70, "Have 70 plants on your resort "},
      {"x_buyers", 3500, 100, "'Minimarket(s)' has been used 100 times "},
      {"x_medicine2", 5000, 55, "'Medical Center(s)' has been used 55 times "},
      {"x_lodgeFullUpgrade", 5000, 0, "Have at least 1 full upgrade Lodge "},
      {"x_money2", 10000, 100000, "Total money $100000 "},
      {"odessa_plink", 7000, 0, "'Odessa Plink' inside your resort "},
      {"xx_lodge", 5000, 15, "Have at least 15 lodge "},
      {"xxx_facility", 10000, 15, "Have 15 booth 'types' of facility "},
      {"x_customer4", 2000, 200, "Have customers using facility 200 times in a day "},
      {"x_booths2", 15000, 60, "Have total 60 booths "},
      {"x_lobbyUsed", 5000, 750, "Your Lobby has been used 750 times "},
      {"x_trash", 3000, 5, "Janitor  staffs clean 5 trash in one day "},
      {"cyrus", 7000, 0, "'Cyrus Mubble' inside your resort "},
      {"x_roomUpgrade", 15000, 10, "Have 10 rooms with full upgrade "},
      {"xx_tree4", 4000, 90, "Have 90 plants on your resort "},
      {"x_medicalUpgrade", 4000, 0, "Have at least 1 Medical Center with two stars or more "},
      {"thaddeus", 7000, 0, "'Thaddeus Prong' inside your resort "},
      {"all_extraUpgrade", 50000, 15, "Buy all extra upgrades "},
      {"x_PoolGolf", 10000, 2, "Have Swiming Pool and Golf "},
      {"x_buyers2", 6000, 250, "'Minimarket(s)' has been used 250 times "},
      {"all_booth", 25000, 20, "Build all kind of booth on your resort "},
      {"x_spcVisitor", 10000, 2, "Have 2 special visitors inside your resort "},
      {"x_trash2", 3000, 10, "Janitor  staffs clean 10 trash in one day "},
      {"x_promote2", 6000, 20, "Have 20 janitors with full promote "},
      {"x_acv", 10000, 12, "At least 12 achievements completed "},
      {"xx_tree5", 4000, 120, "Have 120 plants on your resort "},
      {"x_medicalUpgrade2", 9000, 0, "Have at least 1 Medical Center with full upgrade "},
      {"x_visitors3", 3000, 75, "Have 75 visitors inside your resort "},
      {"lobby_upgrade2", 10000, 0, "Fully upgrade your lobby room "},
      {"x_poolFullUpgrade", 9000, 0, "Have at least 1 full upgrade Swimming Pool "},
      {"x_spcVisitor2", 10000, 3, "Have 3 special visitors inside your resort "},
      {"complete_acv", 50000, 15, "Achievements completed "},
      {"complete_mission", 100000, 94, "All missions completed "},
};

// Also filled by position; bonus and rp are neighbours of the same type, so swapping them would
// compile and only show in the reward text.
struct AchievementRow {
  const char* key;
  const char* nama;
  const char* desc;
  int bonus;
  // Stored under the key "RP", in capitals, which is the key achievementRewardText reads.
  int rp;
};

// The number of rows here is repeated as `batas` of the complete_acv mission.
const AchievementRow kAchievements[] = {
      {"acv_credit", "ENTER THE CREDIT", "Nice to meet you! :)", 1500, 2},
      {"acv_goodResort", "GOOD RESORT", "Popularity 17% + 50% visitors happy", 4000, 4},
      {"acv_loveBeingHere", "I LOVE BEING HERE", "Popularity 50% + 75% visitor happy", 11000, 7},
      {"acv_goodResearch", "GOOD RESEARCH", "10 booths upgraded", 7500, 5},
      {"acv_growingResort", "GROWING RESORT", "Unlock 10 booths", 5000, 4},
      {"acv_rookieResort", "ROOKIE RESORT", "Have 10 visitors inside resort", 1000, 3},
      {"acv_famousResort", "FAMOUS RESORT", "All special visitors visited your resort", 12000, 8},
      {"acv_marvelousResort", "MARVELOUS RESORT", "Unlocked all booth types", 15000, 7},
      {"acv_grandResort", "GRAND RESORT", "Have total 25 booths", 8000, 6},
      {"acv_awesomeContractor", "AWESOME CONTRACTOR", "Expand Resort to level 2", 10000, 8},
      {"acv_expertContractor", "EXPERT CONTRACTOR", "Expand Resort to level 3", 15000, 9},
      {"acv_superDev", "SUPER DEVELOPER", "Popularity 70% + Build all booth types", 17000, 9},
      {"acv_masterDev", "MASTER DEVELOPER", "Popularity 100% reached + Expert Contractor", 50000, 10},
      {"acv_greenBucks", "GREEN BUCKS", "Have total money $250.000", 60000, 10},
      {"acv_bagOfGold", "BAG OF GOLD", "Have total money $500.000", 70000, 10},
};

}  // namespace

// Adds a counter to the description when the mission has a goal of 1 or more. For x_tree with a
// count of 5 the result is "Have 12 plants on your resort (5/12)". The count is not capped, so 15
// plants read (15/12). The argument must be a mission record, not the `listing` that is kept in
// the same parent.
std::string missionBarText(const Value& mission, double count) {
  std::string out = mission["desc"].text();
  const Value& batas = mission["batas"];
  // With a goal of 0 a counter would read like "(3/0)", so those missions show their description
  // alone and the count is ignored.
  if (batas.num() >= 1) out += "(" + shown(Value(count)) + "/" + shown(batas) + ")";
  return out;
}

// There is a space after the dollar sign here, unlike in the achievement reward: build_room gives
// "$ 500".
std::string missionBonusText(const Value& mission) { return "$ " + shown(mission["bonus"]); }

// Puts the money first and the points after a gap of five spaces: acv_credit gives "+$1500
// RP+2".
std::string achievementRewardText(const Value& achievement) {
  std::string out = "+$" + shown(achievement["bonus"]);
  const Value& rp = achievement["RP"];
  // An achievement with no points shows only the money, not "RP+0".
  if (rp.num() > 0) out += "     RP+" + shown(rp);
  return out;
}

// Joins title and condition in one line, as in "GROWING RESORT: Unlock 10 booths".
std::string achievementPanelText(const Value& achievement) {
  return achievement["nama"].text() + ": " + achievement["desc"].text();
}

// Links a guest kind to the mission about that guest: 25 gives "brisella" and 29 gives "thaddeus".
// The order is that of kSpecials in the guest tables, and each string must equal a key in
// kMissions, since nothing here checks that the mission exists.
std::string specialGuestMission(int guestKind) {
  static const char* const keys[] = {"brisella", "mr_gumbo", "odessa_plink", "cyrus", "thaddeus"};
  // Keeps the index below within 0 to 4. Ordinary guests, couples and numbers out of range get an
  // empty string, so callers must test for that before looking up a mission.
  if (guestKind < 25 || guestKind > 29) return "";
  return keys[guestKind - 25];
}

// Turns the two constant tables into catalogue records by key. The texts above read the field
// names written here, so a renamed field must be renamed there too.
void buildMissions(Catalogue& c) {
  using catbuild::put;
  // Holds the keys in table order. It gives the play order as a list of its own, so that order
  // need not be drawn from the keys of the record.
  Value listing = Value::list();
  for (const MissionRow& m : kMissions) {
    Value r = Value::record();
    std::string w = std::string("Mission.") + m.key;
    put(r, "desc", m.desc, w);
    put(r, "bonus", m.bonus, w);
    put(r, "batas", m.batas, w);
    put(c.Mission, m.key, r, "Mission");
    // Pushed in the same pass that stores the record, so every key in `listing` has a mission
    // behind it and the two cannot drift apart.
    listing.push(m.key);
  }
  // Sits among the mission records under its own key. Code that walks all keys of c.Mission has to
  // skip it; walking `listing` meets missions only.
  put(c.Mission, "listing", listing, "Mission");

  // Achievements get no list of their order, and their parent holds nothing but achievement
  // records.
  for (const AchievementRow& a : kAchievements) {
    Value r = Value::record();
    std::string w = std::string("Achievements.") + a.key;
    put(r, "nama", a.nama, w);
    put(r, "desc", a.desc, w);
    put(r, "bonus", a.bonus, w);
    put(r, "RP", a.rp, w);
    put(c.Achievements, a.key, r, "Achievements");
  }
}

}  // namespace pq

// Key tables of the state record, shared by the new-game defaults and the
// check of a loaded record.
#pragma once

#include <string>
#include <vector>

namespace pq::apptables {

// The 17 facility kinds in the order of `SUM` and `popularity`.
inline const std::vector<std::string> kFacilityKinds = {
    "Sauna", "Gym", "Jacuzi", "Arcade", "Spa", "Pool", "Golf", "Medical", "Bar",
    "Minimarket", "JapanResto", "BaratResto", "IndiaResto", "Icecream", "Hotdog", "Taco", "Giftshop"};

// The same kinds in menu order (the ranking lists).
inline const std::vector<std::string> kFacilityMenu = {
    "Icecream", "Hotdog", "Taco", "Giftshop", "Arcade", "Sauna", "Jacuzi", "Gym", "Pool",
    "Medical", "Minimarket", "Bar", "Spa", "JapanResto", "BaratResto", "IndiaResto", "Golf"};

// These are the first four of `kFacilityMenu` and the last four of `kFacilityKinds`, in the same
// order.
inline const std::vector<std::string> kStands = {"Icecream", "Hotdog", "Taco", "Giftshop"};

// All 17 facility kinds appear here among the other numbered things. A new kind needs an entry in
// this table too, or its number would be missing from the `ID` record of a new game.
inline const std::vector<std::string> kIdKeys = {
    "Lobby", "Visitor", "Janitor", "Cottage", "Lodge", "Sauna", "Gym", "Jacuzi", "Arcade",
    "Spa", "Pool", "Golf", "Medical", "Bar", "Minimarket", "JapanResto", "BaratResto", "IndiaResto",
    "Icecream", "Hotdog", "Taco", "Giftshop", "JanitorRoom", "Notif", "Sampah", "Mobil", "Achievement"};

// The groups that come before the facility kinds in `popularity`. `Facility` and `Room` are
// entries of their own beside the single kinds.
inline const std::vector<std::string> kPopularityHead = {"Scenery", "Tile",  "Booth",    "JanitorRoom", "Visitor",
                                                         "Lobby",   "Room",  "Facility", "Cottage",     "Lodge"};

// Every key of `kMiscDaily` is also in this table. The salaries, the `Last` values and the five
// visitor entries are not in the daily list.
inline const std::vector<std::string> kMiscKeys = {
    "Income", "Expend", "Scenery_Expend", "Tile_Expend", "StaffSalary", "JanitorSalary", "SampahDay",
    "OutResort", "ValueOutResort", "RateOutResort", "ValueUser", "Bonus", "Expand", "Extra",
    "LastIncome", "LastExpend", "Visitor25", "Visitor26", "Visitor27", "Visitor28", "Visitor29"};

// Cleared at each new day.
inline const std::vector<std::string> kMiscDaily = {"Income",    "Expend", "Tile_Expend", "Scenery_Expend",
                                                    "SampahDay", "Bonus",  "Expand",      "Extra"};

// Holds 29 keys: two room kinds, 17 facility kinds, two expansions and eight plants. Each starts
// locked unless `kUnlockedAtStart` names it.
inline const std::vector<std::string> kUnlockedKeys = {
    "Cottage", "Lodge", "Sauna", "Gym", "Jacuzi", "Arcade", "Spa", "Pool", "Golf", "Medical",
    "Bar", "Minimarket", "JapanResto", "BaratResto", "IndiaResto", "Icecream", "Hotdog", "Taco",
    "Giftshop", "Expand1", "Expand2", "PLANT_1", "PLANT_2", "PLANT_3", "PLANT_4", "PLANT_5", "PLANT_6",
    "PLANT_7", "PLANT_8"};
// Must stay a subset of `kUnlockedKeys`: a misspelt name would set a key of its own and leave the
// intended one locked.
inline const std::vector<std::string> kUnlockedAtStart = {"Cottage", "Sauna", "Icecream",
                                                          "PLANT_1", "PLANT_2", "PLANT_3"};

// All 15 names are repeated in `kUnlockedNewKeys`, so a new upgrade has to be added to both
// tables.
inline const std::vector<std::string> kUpgrades = {"heater", "wifi", "irrigation", "treadmill", "aid",
                                                   "wine",   "gardening", "towel", "uniform", "bamboo",
                                                   "palm",   "leaf", "sauce", "wallpaper", "meat"};

// Mixes five groups (Tips, Room, Facility, Extra, Scenery) with the two expansions and the 15
// upgrades, 22 keys in all. A new game sets each to false.
inline const std::vector<std::string> kUnlockedNewKeys = {
    "Tips", "Room", "Facility", "Expand1", "Expand2", "Extra", "heater", "wifi", "irrigation", "treadmill", "aid",
    "wine", "gardening", "towel", "uniform", "bamboo", "palm", "leaf", "sauce", "wallpaper", "meat", "Scenery"};

// Fifteen achievements and then `completed`, which has no `acv_` prefix; a loop over the table
// meets that key as well.
inline const std::vector<std::string> kAchievementKeys = {
    "acv_credit",          "acv_goodResort",        "acv_loveBeingHere", "acv_goodResearch",
    "acv_growingResort",   "acv_rookieResort",      "acv_famousResort",  "acv_marvelousResort",
    "acv_grandResort",     "acv_awesomeContractor", "acv_expertContractor", "acv_superDev",
    "acv_masterDev",       "acv_greenBucks",        "acv_bagOfGold",     "completed"};

// The same five names close `kMiscKeys`, so a guest added here needs an entry there to have a
// `MISC` value from the start.
inline const std::vector<std::string> kSpecialGuests = {"Visitor25", "Visitor26", "Visitor27", "Visitor28",
                                                        "Visitor29"};
// `DefaultGameVars` writes these five fields by hand, the first two as false and the others as 0.
// A change here has to be made there as well.
inline const std::vector<std::string> kSpecialGuestFields = {"ada", "pernah", "last_mood", "last_visit", "add_day"};

// A new game starts each total at 0. `Facility` and `Room` stand for whole groups here, with no
// entry for a single kind.
inline const std::vector<std::string> kTotalRpKeys = {"Scenery", "Tile", "Khusus", "Facility", "Room",
                                                      "Lobby", "JanitorRoom", "Janitor", "Mobil"};

// One number for each kind of player action, 0 in a new game. The keys are matched as text, so the
// mixed spelling, as in `goto_janitorRoom`, has to be kept.
inline const std::vector<std::string> kRpKhususKeys = {
    "destroy_scenery", "all_scenery", "goto_scenery", "destroy_tile_walkable", "destroy_tile_unwalkable",
    "all_tile", "goto_visitor", "goto_visitor_room", "goto_visitor_facility", "goto_janitor",
    "goto_janitorRoom", "fire_a_janitor", "rotate_a_booth", "goto_facility", "goto_cottage", "goto_lodge",
    "click_legend", "click_extraUpgrade", "click_tips", "click_hideBuildings", "destroy_a_room",
    "destroy_a_facility", "destroy_a_standbooth", "change_cottage_name", "change_lodge_name",
    "change_facility_name", "click_a_janitor", "click_a_visitor", "click_a_scenery", "click_a_tile",
    "click_lobby", "click_a_booth"};

// These keys hold a list of three zeros in `RP_createData`, while those of the next table hold a
// plain number. Moving a key between the tables changes the shape of its value.
inline const std::vector<std::string> kRpCreateTriples = {"Cottage", "Lodge", "JanitorRoom"};
inline const std::vector<std::string> kRpCreateSingles = {"Medical", "Golf", "Pool", "Minimarket"};

// Each name gets an empty list in `ListName`. The raise calls in `CreateTempData_baruBuat` follow
// the same order, one for each pool.
inline const std::vector<std::string> kNamePools = {"Male", "Female", "Couple", "Staff"};

// Lists of `objects` that are saved, in the order written.
inline const std::vector<std::string> kSavedObjectLists = {"Scenery", "Lobby", "Facility", "Cottage",
                                                           "Lodge", "Mobil", "JanitorRoom"};

}  // namespace pq::apptables

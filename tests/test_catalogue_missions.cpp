// Missions in play order, the mission bar's counter text, the achievements
// and their pop-up lines.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "catalogue_fresh_fixture.h"
#include "pack/catalogue.h"
#include "pack/missions.h"

namespace pq {
namespace {

// Checks the mission and achievement records that serbi() returns against tables of literal
// values, and the texts built from them. The mission section holds the records under their keys
// plus a listing that fixes play order, so the tests go from a place in the listing to a key and
// from the key to a record. The last two tests use the fixture's catalogue c: one damages it and
// looks for the matching complaint, the other builds the missions into it and searches the build
// problems.
const Value& mission(const char* key) { return serbi().Mission[key]; }

TEST(CatalogueMissions, PlayOrderNamesEveryMissionOnce) {
  const Value& listing = serbi().Mission["listing"];
  // ASSERT rather than EXPECT, because the next lines read entries 0 and 93 and a shorter list
  // would have nothing there.
  ASSERT_EQ(listing.size(), 94u);
  EXPECT_EQ(listing[0].text(), "build_room");
  EXPECT_EQ(listing[93].text(), "complete_mission");
  std::set<std::string> keys;
  for (const Value& k : listing) {
    // insert().second is false for a key met before, so a repeat fails under its own name. With
    // the size check above this proves 94 different keys.
    EXPECT_TRUE(keys.insert(k.text()).second) << k.text();
    EXPECT_TRUE(serbi().Mission[k.text()].isRecord()) << k.text();
  }
  // The 94 different keys each have a record, so a size of 95 leaves no room for a mission that
  // the listing forgets.
  EXPECT_EQ(serbi().Mission.size(), 95u);  // the 94 records and listing

  const struct {
    int position;  // from 1
    const char* key;
    int bonus, batas;
    const char* desc;
  } cases[] = {
      {1, "build_room", 500, 0, "Build a room on your resort "},
      {8, "x_money", 1000, 2500, "Total money $2500 "},
      {30, "x_profit2", 1500, 0, "Earn $2500 profit  at end day "},
      {37, "lobby_upgrade", 5000, 0, "Upgrade your lobby room"},
      {49, "brisella", 7000, 0, "'Brisella' inside your resort "},
      {73, "x_trash", 3000, 5, "Janitor  staffs clean 5 trash in one day "},
      {80, "x_PoolGolf", 10000, 2, "Have Swiming Pool and Golf "},
      {84, "x_trash2", 3000, 10, "Janitor  staffs clean 10 trash in one day "},
      {93, "complete_acv", 50000, 15, "Achievements completed "},
      {94, "complete_mission", 100000, 94, "All missions completed "},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(t.key);
    // Positions count from 1 and the list from 0: position 94 reads entry 93.
    EXPECT_EQ(listing[t.position - 1].text(), t.key);
    const Value& m = mission(t.key);
    EXPECT_EQ(m["bonus"].i(), t.bonus);
    EXPECT_EQ(m["batas"].i(), t.batas);
    EXPECT_EQ(m["desc"].text(), t.desc);
  }

  // Only lobby_upgrade lacks the trailing blank.
  for (const Value& k : listing) {
    const std::string& desc = mission(k.text().c_str())["desc"].text();
    // Comparing two truth values tests both directions: a blank after lobby_upgrade fails just as
    // a missing one elsewhere does.
    EXPECT_EQ(desc.back() == ' ', k.text() != "lobby_upgrade") << k.text();
  }
}

TEST(CatalogueMissions, CounterTexts) {
  // A mission without a target shows its description unchanged whatever the count, so
  // connect_tiles reads the same at 0 and at 3. With a target, the count and batas follow in
  // brackets, and the description's own trailing blank separates them: x_money at 1740 ends in
  // "$2500 (1740/2500)".
  const struct {
    const char* key;
    double count;
    const char* bar;
  } cases[] = {
      {"connect_tiles", 0, "Connected room with main road "},
      {"connect_tiles", 3, "Connected room with main road "},
      {"x_money", 0, "Total money $2500 (0/2500)"},
      {"x_money", 1740, "Total money $2500 (1740/2500)"},
      {"one_stayed", 1, "Have at least 1 visitor stayed on your resort (1/1)"},
      {"lobby_upgrade", 0, "Upgrade your lobby room"},
      {"x_profit2", 0, "Earn $2500 profit  at end day "},
      {"x_trash", 3, "Janitor  staffs clean 5 trash in one day (3/5)"},
      {"complete_mission", 93, "All missions completed (93/94)"},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(t.key);
    EXPECT_EQ(missionBarText(mission(t.key), t.count), t.bar);
  }
  // The mission bonus has a blank after the dollar sign, unlike the achievement reward, which
  // reads "+$1500".
  EXPECT_EQ(missionBonusText(mission("x_money")), "$ 1000");
  EXPECT_EQ(missionBonusText(mission("complete_mission")), "$ 100000");
}

TEST(CatalogueMissions, AchievementsAndTheirPopUps) {
  const Value& acv = serbi().Achievements;
  EXPECT_EQ(acv.size(), 15u);
  // Without a listing among the achievements, the section's size is the number of achievements
  // itself, which the complete_acv check below relies on.
  EXPECT_FALSE(acv.has("listing"));
  const struct {
    const char* key;
    const char* nama;
    const char* desc;
    const char* reward;
  } cases[] = {
      {"acv_credit", "ENTER THE CREDIT", "Nice to meet you! :)", "+$1500     RP+2"},
      {"acv_goodResort", "GOOD RESORT", "Popularity 17% + 50% visitors happy", "+$4000     RP+4"},
      {"acv_masterDev", "MASTER DEVELOPER", "Popularity 100% reached + Expert Contractor", "+$50000     RP+10"},
      {"acv_greenBucks", "GREEN BUCKS", "Have total money $250.000", "+$60000     RP+10"},
      {"acv_bagOfGold", "BAG OF GOLD", "Have total money $500.000", "+$70000     RP+10"},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(t.key);
    const Value& a = acv[t.key];
    EXPECT_EQ(a["nama"].text(), t.nama);
    EXPECT_EQ(achievementPanelText(a), std::string(t.nama) + ": " + t.desc);
    EXPECT_EQ(achievementRewardText(a), t.reward);
  }
  // No research points: the money alone.
  EXPECT_EQ(achievementRewardText(Value::record({{"bonus", 250}, {"RP", 0}})), "+$250");

  // The achievement and upgrade counters match their sections.
  EXPECT_EQ(mission("complete_acv")["batas"].i(), static_cast<int>(acv.size()));
  // Upgrades are counted through their listing, because that section holds the listing and other
  // entries beside the upgrade records.
  EXPECT_EQ(mission("all_extraUpgrade")["batas"].i(), static_cast<int>(serbi().Extra_Upgrade["listing"].size()));
}

TEST(CatalogueMissions, SpecialGuestMissions) {
  const struct {
    int kind;
    // Kinds 25 to 29 have a mission. Their neighbours 24 and 30, and kind 0, give an empty key
    // instead of an error.
    const char* key;
  } cases[] = {{24, ""},          {25, "brisella"}, {26, "mr_gumbo"}, {27, "odessa_plink"},
               {28, "cyrus"},     {29, "thaddeus"}, {30, ""},         {0, ""}};
  for (const auto& t : cases) {
    SCOPED_TRACE(t.kind);
    EXPECT_EQ(specialGuestMission(t.kind), t.key);
    // An empty key has no record to look up, so these checks run just for the five guests. Their
    // batas of 0 means no counter in the mission bar.
    if (*t.key) {
      EXPECT_TRUE(serbi().Mission.has(t.key));
      EXPECT_EQ(mission(t.key)["batas"].i(), 0);
    }
  }
}

using CatalogueMissionsChecks = pq::testing::FreshCatalogue;

TEST_F(CatalogueMissionsChecks, ReportBrokenMissions) {
  expectReported({
      {"mission left out of the order", [](Catalogue& c) { c.Mission.slot("listing").removeAt(10); },
       "Mission.listing"},
      {"order swapped",
       [](Catalogue& c) {
         // After the swap the listing still has 94 different keys, so counting or looking for
         // repeats cannot notice it; the order itself has to be compared. The first key is kept
         // aside before entry 0 is overwritten.
         Value& l = c.Mission.slot("listing");
         Value first = l[0];
         l.set(0, l[1]);
         l.set(1, first);
       },
       "Mission.listing: not the mission records in their order"},
      {"wrong final target", [](Catalogue& c) { c.Mission.slot("complete_mission").set("batas", 93); },
       "Mission.complete_mission.batas"},
      {"no bonus", [](Catalogue& c) { c.Mission.slot("x_tree").set("bonus", 0); }, "Mission.x_tree.bonus"},
      {"achievement lost", [](Catalogue& c) { c.Achievements.erase("acv_credit"); }, "Achievements: expected 15"},
  });
}

TEST_F(CatalogueMissionsChecks, KeysWrittenTwiceAreKept) {
  // The build has to run first, since the loop then searches the problems for the repeated
  // build_room key. A match on part of the message is enough, and found stays true once set.
  buildMissions(c);
  bool found = false;
  for (const std::string& p : catbuild::buildProblems())
    found = found || p.find("duplicate key \"build_room\"") != std::string::npos;
  EXPECT_TRUE(found);
}

}  // namespace
}  // namespace pq

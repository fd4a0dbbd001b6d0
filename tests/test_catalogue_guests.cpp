// Guest kinds, mood bands, the derived lists of other facilities, per-kind
// tables, arrival chances by time of day, name pools and the janitor record.
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalogue_fresh_fixture.h"
#include "pack/catalogue.h"
#include "pack/catalogue_checks.h"
#include "pack/catalogue_guests.h"

namespace pq {
namespace {

// Holds the guest and staff data of the shared catalogue against expected values written out here:
// mood bands, guest kinds, derived facility lists, arrival chances, names and janitor levels. The
// plain tests read the one catalogue that serbi() returns, through data() and kind(), and leave it
// as it is. The tests on the CatalogueGuestsChecks fixture change a catalogue or build its
// sections again, then look for the matching complaint. Value's == asks for the very same record
// and deepEquals for equal content, and several tests rest on that difference.
const Value& data() { return serbi().dataOb; }
// Guest kinds are numbered from 1 and stored under a joined key, so kind(17) reads "Visitor17".
// The number is not a list index; the per-kind tables further down need kind - 1 instead. An
// absent key throws ValueError rather than giving an empty record.
const Value& kind(int k) { return data()["Visitor"]["Visitor" + std::to_string(k)]; }

// Copies the entries into plain strings in list order, so a comparison with a vector checks the
// order as well as the contents, and a failure prints the names.
std::vector<std::string> textsOf(const Value& list) {
  std::vector<std::string> out;
  for (const Value& v : list) out.push_back(v.text());
  return out;
}

// The check returns its findings as text, so a failure here prints what it found.
TEST(CatalogueGuests, SectionChecksAreClean) { EXPECT_EQ(selfCheckGuestsAndProgress(serbi()), ""); }

TEST(CatalogueGuests, MoodBandsAtTheirBorders) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Each border belongs to the band below it: 80 is still happy and 80.1 very_happy, 35 is
  // very_upset and 35.1 upset. Moods beyond the ends, such as 150 and -4, take the outermost band.
  // NaN compares false with any number, so it needs a defined band too, and very_upset is the one
  // expected.
  const struct {
    double mood;
    const char* face;
  } cases[] = {
      {150, "very_happy"}, {80.1, "very_happy"}, {80, "happy"},   {65.1, "happy"},      {65, "neutral"},
      {55.1, "neutral"},   {55, "upset"},        {35.1, "upset"}, {35, "very_upset"},   {0, "very_upset"},
      {-4, "very_upset"},  {nan, "very_upset"},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(t.mood);
    EXPECT_EQ(checkMood(t.mood), t.face);
  }

  // Faces: display name and value; "sleepy" is never a band.
  const struct {
    const char* face;
    const char* nama;
    double nilai;
  } faces[] = {{"very_happy", "VERY HAPPY", 2}, {"happy", "HAPPY", 1},           {"neutral", "NEUTRAL", 0},
               {"upset", "UPSET", -1.5},        {"very_upset", "VERY UPSET", -2.5}, {"sleepy", "SLEEPY", 0}};
  for (const auto& f : faces) {
    SCOPED_TRACE(f.face);
    const Value& rec = data()["Smiley"][f.face];
    EXPECT_EQ(rec["nama"].text(), f.nama);
    // Plain equality works on these doubles because values such as -1.5 and -2.5 are exact in
    // binary.
    EXPECT_EQ(rec["nilai"].num(), f.nilai);
  }
  // Steps of 0.5 are exact in binary, so the loop meets the borders 35, 55, 65 and 80 themselves
  // among its 205 moods.
  for (double m = -1; m <= 101; m += 0.5) EXPECT_NE(checkMood(m), "sleepy");
}

TEST(CatalogueGuests, SinglesCouplesOldAndSpecialKinds) {
  // The rows sit at the edges of the kind ranges: 10 is the last young single, 11 and 16 the first
  // and last old singles, 17 and 21 bound the young couples, 22 and 24 the old ones, and 25 to 29
  // are the special guests.
  const struct {
    int kind, sex;
    bool old;
    int jenis1, jenis2;  // 0: not a couple
    const char* nick;    // nullptr: not special
    int car;
    int maxK;
  } cases[] = {
      {1, 1, false, 0, 0, nullptr, 0, 12},         {2, 0, false, 0, 0, nullptr, 0, 12},
      {10, 1, false, 0, 0, nullptr, 0, 12},        {11, 0, true, 0, 0, nullptr, 0, 8},
      {16, 1, true, 0, 0, nullptr, 0, 8},          {17, 3, false, 2, 1, nullptr, 0, 12},
      {21, 3, false, 9, 10, nullptr, 0, 12},       {22, 3, true, 11, 12, nullptr, 0, 9},
      {24, 3, true, 15, 16, nullptr, 0, 9},        {25, 1, false, 0, 0, "Brisella", 1, 12},
      {26, 1, false, 0, 0, "Mr. Gumbo", 1, 12},    {27, 1, false, 0, 0, "Odessa Plink", 0, 12},
      {28, 1, false, 0, 0, "Cyrus Mubble", 0, 12}, {29, 1, false, 0, 0, "Thaddeus Prong", 1, 12},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(t.kind);
    const Value& v = kind(t.kind);
    EXPECT_EQ(v["jenis"].i(), t.kind);
    EXPECT_EQ(v["sex"].i(), t.sex);
    EXPECT_EQ(v["old"].flag(), t.old);
    EXPECT_EQ(v["maxK"].i(), t.maxK);
    // A single has no jenis1 key at all, not a zero, so presence is compared first; reading the
    // absent key would throw.
    EXPECT_EQ(v.has("jenis1"), t.jenis1 != 0);
    if (t.jenis1) {
      EXPECT_EQ(v["jenis1"].i(), t.jenis1);
      EXPECT_EQ(v["jenis2"].i(), t.jenis2);
    }
    // Kinds without a nick skip the car check, so the 0 in their rows is never compared.
    EXPECT_EQ(v.has("nick"), t.nick != nullptr);
    if (t.nick) {
      EXPECT_EQ(v["nick"].text(), t.nick);
      EXPECT_EQ(v["car"].i(), t.car);
    }
    // Every kind shares the one Smiley record.
    EXPECT_TRUE(v["smiley"] == data()["Smiley"]);
  }

  // The factory's kind lists.
  const Value& visitor = data()["Visitor"];
  // Cottage and Lodge split kinds 1 to 24 without overlap, and so do Old and TanpaOld. The last
  // two lists are combinations: Cottage without its old kinds 11, 14 and 23 leaves the nine of
  // Cottage_TanpaOld. The special guests 25 to 29 are in none of the six.
  const struct {
    const char* name;
    std::vector<int> kinds;
  } lists[] = {
      {"Cottage", {2, 3, 6, 7, 9, 10, 11, 14, 17, 19, 21, 23}},
      {"Lodge", {1, 4, 5, 8, 12, 13, 15, 16, 18, 20, 22, 24}},
      {"Old", {11, 12, 13, 14, 15, 16, 22, 23, 24}},
      {"TanpaOld", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 17, 18, 19, 20, 21}},
      {"Cottage_TanpaOld", {2, 3, 6, 7, 9, 10, 17, 19, 21}},
      {"Lodge_TanpaOld", {1, 4, 5, 8, 18, 20}},
  };
  for (const auto& l : lists) {
    SCOPED_TRACE(l.name);
    std::vector<int> got;
    // Collected in stored order, so the right kinds in another order fail too.
    for (const Value& k : visitor[l.name]) got.push_back(k.i());
    EXPECT_EQ(got, l.kinds);
  }
  EXPECT_TRUE(visitor["halfBaldOldMan"]["Visitor21"].flag());
  // A kind outside the group has no key there, so it is tested with has(); reading it would throw.
  EXPECT_FALSE(visitor["halfBaldOldMan"].has("Visitor12"));
  EXPECT_TRUE(visitor["shortHairedOldLady"]["Visitor23"].flag());
}

TEST(CatalogueGuests, OtherFacilitiesAreTheListingLessTheLikedKinds) {
  // The 17 listed facilities less Giftshop, Arcade, Jacuzi and IndiaResto leave these 13, still in
  // the listing's order.
  EXPECT_EQ(textsOf(kind(1)["Other"]),
            (std::vector<std::string>{"Icecream", "Hotdog", "Taco", "Sauna", "Gym", "Pool", "Medical", "Minimarket",
                                      "Bar", "Spa", "JapanResto", "BaratResto", "Golf"}));
  // Kind 18 names "Gym" twice: both places stay, the second removes nothing.
  const Value& liked18 = kind(18)["likes"]["Facility"][0];
  EXPECT_EQ(liked18[3].text(), "Gym");
  EXPECT_EQ(liked18[5].text(), "Gym");
  EXPECT_EQ(liked18.size(), 7u);
  // Kind 18 likes six different facilities in seven places, so 17 - 6 = 11 remain; subtracting the
  // list sizes would give 10.
  EXPECT_EQ(kind(18)["Other"].size(), 11u);
  EXPECT_EQ(kind(27)["Other"].size(), 10u);
  EXPECT_EQ(kind(16)["Other"].size(), 12u);

  const Value& listing = data()["listing"];
  Value all = otherFacility(listing, Value::list());
  EXPECT_TRUE(all.deepEquals(listing));
  EXPECT_FALSE(all == listing);  // a new list, not the listing itself
  // Changing one result must not reach the listing or later results: after this push the next call
  // still gives 17 entries.
  all.push("Golf");
  EXPECT_EQ(otherFacility(listing, Value::list()).size(), 17u);
  EXPECT_FALSE(otherFacility(listing, Value::list()) == otherFacility(listing, Value::list()));

  // Unknown kinds are passed over; one given kind takes out one entry.
  Value twice = Value::list({"A", "Golf", "A"});
  Value less = otherFacility(twice, Value::list({"A", "Castle"}));
  // The first "A" goes and the second stays. The size of 3 checked next shows that the list passed
  // in was not altered.
  EXPECT_EQ(textsOf(less), (std::vector<std::string>{"Golf", "A"}));
  EXPECT_EQ(twice.size(), 3u);
}

TEST(CatalogueGuests, RoomsUseTimesAndPerKindTables) {
  EXPECT_EQ(textsOf(kind(27)["likes"]["Room"]), std::vector<std::string>{"Lodge"});
  EXPECT_EQ(textsOf(kind(28)["likes"]["Room"]), std::vector<std::string>{"Lodge"});
  EXPECT_EQ(kind(29)["likes"]["Room"].size(), 2u);
  EXPECT_EQ(kind(29)["likes"]["Room2"].i(), 0);

  const Value& used = data()["usedTimer"];
  EXPECT_EQ(used["Sauna"][28].i(), 42);
  EXPECT_EQ(used["Icecream"][3].i(), 4);
  EXPECT_EQ(used["Golf"][0].i(), 80);
  EXPECT_EQ(used.size(), 17u);
  // Each facility has one time for each of the 29 kinds, so index 28 used above is the last entry.
  for (const auto& [facility, times] : used.entries()) EXPECT_EQ(times.size(), 29u) << facility;

  // Bedtime, rest and wake-up pairs, indexed by kind - 1.
  const struct {
    int kind;
    int bed[2], rest[2], wake[2];
  } timing[] = {{1, {20, 21}, {25, 50}, {6, 8}},  {14, {19, 21}, {25, 50}, {8, 9}},
                {21, {19, 23}, {25, 50}, {5, 9}}, {24, {20, 21}, {25, 50}, {7, 9}},
                {25, {19, 22}, {15, 45}, {8, 10}}, {29, {19, 22}, {15, 45}, {8, 10}}};
  for (const auto& t : timing) {
    SCOPED_TRACE(t.kind);
    const int i = t.kind - 1;
    EXPECT_EQ(data()["jamTidur"][i][0].i(), t.bed[0]);
    EXPECT_EQ(data()["jamTidur"][i][1].i(), t.bed[1]);
    EXPECT_EQ(data()["istirahatTimer"][i][0].i(), t.rest[0]);
    EXPECT_EQ(data()["istirahatTimer"][i][1].i(), t.rest[1]);
    EXPECT_EQ(data()["jamBangun"][i][0].i(), t.wake[0]);
    EXPECT_EQ(data()["jamBangun"][i][1].i(), t.wake[1]);
  }
  for (const char* table : {"jamTidur", "istirahatTimer", "jamBangun"}) EXPECT_EQ(data()[table].size(), 29u);
  // Index 29 is one past the end. Using the kind itself as the index would throw for kind 29, but
  // for a smaller kind it would quietly read the next kind's row.
  EXPECT_THROW(data()["jamTidur"][29], ValueError);
}

TEST(CatalogueGuests, ArrivalChanceByTimeOfDay) {
  const Value& chances = data()["Visitor"]["PROB_RANGE"];
  // arrivalChanceEntry() gives a place in PROB_RANGE, not the chance itself. Bands change on the
  // full hour with one exception: 18:00 still has 40 and 18:01 has 30. Midnight also starts a new
  // band, from 5 at 23:59 to 15 at 0:00.
  const struct {
    int hour, minute, chance;
  } cases[] = {
      {9, 0, 50},   {14, 59, 50}, {15, 0, 40}, {18, 0, 40},  {18, 1, 30},  {18, 30, 30}, {20, 59, 30},
      {21, 0, 15},  {21, 59, 15}, {22, 0, 5},  {23, 59, 5},  {0, 0, 15},   {5, 59, 15},  {6, 0, 25},
      {8, 59, 25},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(std::to_string(t.hour) + ":" + std::to_string(t.minute));
    EXPECT_EQ(chances[arrivalChanceEntry(t.hour, t.minute)].i(), t.chance);
  }
}

TEST(CatalogueGuests, NamePoolsGiveDistinctNames) {
  const Value& visitor = data()["Visitor"];
  // Joins every first name with every second one and counts the different results. The set drops
  // repeats, so an entry written twice in either pool pulls the count below the product of the
  // pool sizes.
  auto fullNames = [](const Value& first, const Value& second) {
    std::set<std::string> names;
    for (const Value& f : first)
      for (const Value& s : second) names.insert(f.text() + " " + s.text());
    return names.size();
  };
  EXPECT_EQ(fullNames(visitor["FIRSTNAME_MALE"], visitor["SECONDNAME_MALE"]), 620u);
  EXPECT_EQ(fullNames(visitor["FIRSTNAME_FEMALE"], visitor["SECONDNAME_FEMALE"]), 527u);
  // With a single first part the count is simply the number of different couple surnames.
  EXPECT_EQ(fullNames(Value::list({"Mr/Mrs"}), visitor["COUPLE_NAME"]), 31u);
  const Value& employee = data()["Employee"];
  EXPECT_EQ(fullNames(employee["FIRSTNAME"], employee["SECONDNAME"]), 100u);
}

TEST(CatalogueGuests, JanitorPromotionAndWages) {
  const Value& j = data()["Employee"]["Janitor"];
  // Offered at once below level 3 (no experience needed), priced by the
  // current level.
  EXPECT_EQ(j["Exp"][0].i(), 0);
  EXPECT_EQ(j["Exp"][1].i(), 0);
  EXPECT_EQ(j["price"][1].i(), 100);
  EXPECT_EQ(j["price"][2].i(), 200);
  const struct {
    int level, stamina, wagePart;
    double speed;
  } levels[] = {{1, 3, 5, 1}, {2, 4, 10, 1.5}, {3, 5, 15, 2}};
  // These lists are read with level - 1, while price above is read with the level itself. A level
  // 2 janitor has MAX_MOOD[1] = 4 and gaji_pokok[1] = 10, but is promoted for price[2] = 200.
  for (const auto& l : levels) {
    SCOPED_TRACE(l.level);
    EXPECT_EQ(j["MAX_MOOD"][l.level - 1].i(), l.stamina);
    EXPECT_EQ(j["gaji_pokok"][l.level - 1].i(), l.wagePart);
    EXPECT_EQ(j["speed"][l.level - 1].num(), l.speed);
    EXPECT_EQ(j["speedWork"][l.level - 1].num(), l.speed);
  }
  EXPECT_EQ(j["nama"].text(), "JANITOR");
  EXPECT_TRUE(j["smiley"] == data()["Smiley"]);
}

using CatalogueGuestsChecks = pq::testing::FreshCatalogue;

TEST_F(CatalogueGuestsChecks, ReportBrokenGuestValues) {
  // The explicit Value& hands back the slot itself; without it the lambda would return a copy of
  // the Value.
  auto visitor = [](Catalogue& c) -> Value& { return c.dataOb.slot("Visitor"); };
  // Each entry holds a label, one change and the text that must name the damaged place. The copied
  // smiley is the subtle case: clone() has equal content, so it takes an identity test to notice
  // it. The pop() cases leave a list one entry short, such as 28 wake-up pairs instead of 29.
  expectReported({
      {"Other not derived", [&](Catalogue& c) { visitor(c).slot("Visitor5").slot("Other").push("Golf"); },
       "Visitor.Visitor5.Other"},
      {"kind list off", [&](Catalogue& c) { visitor(c).slot("Lodge").pop(); }, "Visitor.Lodge"},
      {"couple of two men", [&](Catalogue& c) { visitor(c).slot("Visitor17").set("jenis2", 4); },
       "jenis1 must be a man"},
      {"weights fall",
       [&](Catalogue& c) { visitor(c).slot("Visitor3").slot("likes").slot("Facility").slot(1).set(1, 20); },
       "Visitor.Visitor3.likes.Facility"},
      {"use times short", [&](Catalogue& c) { c.dataOb.slot("usedTimer").slot("Gym").pop(); }, "usedTimer.Gym"},
      {"timing list short", [&](Catalogue& c) { c.dataOb.slot("jamBangun").pop(); }, "dataOb.jamBangun"},
      {"face band moved", [&](Catalogue& c) { c.dataOb.slot("Smiley").slot("happy").set("range_b", 85); },
       "Smiley.happy"},
      {"smiley copied", [&](Catalogue& c) { visitor(c).slot("Visitor9").set("smiley", c.dataOb["Smiley"].clone()); },
       "Visitor.Visitor9.smiley"},
      {"surname pools differ", [&](Catalogue& c) { visitor(c).slot("COUPLE_NAME").set(0, "Other"); },
       "surname pools differ"},
      {"name twice", [&](Catalogue& c) { c.dataOb.slot("Employee").slot("FIRSTNAME").set(1, "Arnold"); },
       "Employee.FIRSTNAME"},
  });
}

TEST_F(CatalogueGuestsChecks, KeysWrittenTwiceAreKept) {
  buildGuestsAndStaff(c);  // a second time over the same sections
  bool found = false;
  // Searched by substring over the whole list, since the second build may report other keys as
  // well and their order does not matter here.
  for (const std::string& p : catbuild::buildProblems()) found = found || p.find("duplicate key \"Visitor\"") != std::string::npos;
  EXPECT_TRUE(found);
}

}  // namespace
}  // namespace pq

/*
 * Checks the guest, staff, mission, upgrade, unlock, research point and tip sections of a built
 * catalogue and returns the problems as text, one a line, empty when none was reported. One Check
 * collects the reports of six groups, which read the catalogue without changing it. Its lookups
 * report a bad entry themselves and return nullptr, so callers just skip what depends on it. Many
 * rules compare sections with each other, such as upgrades with building kinds. Expected counts,
 * such as 29 guest kinds or 15 upgrades, are written into the code and must change with the data.
 */
#include "pack/catalogue_checks.h"

#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "pack/catalogue_check.h"
#include "pack/catalogue_guests.h"
#include "pack/missions.h"

namespace pq {

namespace {

using catcheck::whole;

// Adds lookups by shape to the problem collector. The pointers they return lead into the
// catalogue's own entries, so they hold only while those entries stay in place.
class Check : public catcheck::Problems {
 public:
  // A list of n entries (any n when n is 0).
  const Value* list(const Value& rec, const std::string& key, size_t n, const std::string& where) {
    const Value* v = need(rec, key, where);
    // n is tested for 0 before the size is compared, which is how callers with lists of varying
    // length switch the length rule off.
    if (v && (!v->isList() || (n && v->size() != n))) {
      fail(where + "." + key + ": expected a list of " + std::to_string(n));
      return nullptr;
    }
    return v;
  }
  const Value* text(const Value& rec, const std::string& key, const std::string& where) {
    const Value* v = need(rec, key, where);
    // An empty text counts as a failure, the same as a value of another type.
    if (v && (!v->isText() || v->text().empty())) {
      fail(where + "." + key + ": not a text");
      return nullptr;
    }
    return v;
  }
  // A whole number from low to high.
  const Value* whole(const Value& rec, const std::string& key, double low, double high, const std::string& where) {
    const Value* v = need(rec, key, where);
    // The qualified name is needed: inside the class, this member hides the free function of the
    // same name. Both bounds are allowed values, and a fraction such as 2.5 fails even when it
    // lies between them.
    if (v && (!catcheck::whole(*v) || v->num() < low || v->num() > high)) {
      // The bounds are printed through Value because std::to_string on a double would write 1 as
      // 1.000000.
      fail(where + "." + key + ": " + v->str() + " is not a whole number from " + Value(low).str() + " to " +
           Value(high).str());
      return nullptr;
    }
    return v;
  }
  const Value* number(const Value& rec, const std::string& key, const std::string& where) {
    const Value* v = need(rec, key, where);
    // Sets no range and accepts fractions; callers that need a limit, as for speed, test it on the
    // returned entry.
    if (v && !v->isNumber()) {
      fail(where + "." + key + ": not a number");
      return nullptr;
    }
    return v;
  }
  void pairs(const Value& rec, const std::string& key, size_t n, const std::string& where) {
    const Value* v = list(rec, key, n, where);
    if (!v) return;
    // Goes on after a bad pair, so each one gets its own line with its index, counted from 0, as
    // in dataOb.jamTidur[3].
    for (size_t i = 0; i < v->size(); ++i) pair((*v)[i], where + "." + key + "[" + std::to_string(i) + "]");
  }
  void pair(const Value& p, const std::string& where) {
    // The type and size tests stand before the indexing, so p[0] and p[1] are read only from a
    // list of two. Equal ends are fine: [5, 5] passes, [6, 5] does not.
    if (!p.isList() || p.size() != 2 || !p[0].isNumber() || !p[1].isNumber() || p[0].num() > p[1].num())
      fail(where + ": expected a pair [low, high]");
  }
  // Texts, none empty and none twice.
  void texts(const Value& rec, const std::string& key, size_t n, const std::string& where) {
    const Value* v = list(rec, key, n, where);
    if (!v) return;
    std::set<std::string> seen;
    for (const Value& t : *v) {
      // Entries that are empty or not texts stay out of the set, so two empty names are reported
      // as "not a text" twice and not as a repeat.
      if (!t.isText() || t.text().empty()) fail(where + "." + key + ": not a text");
      else if (!seen.insert(t.text()).second) fail(where + "." + key + ": \"" + t.text() + "\" twice");
    }
  }
};

std::string kindKey(int k) { return "Visitor" + std::to_string(k); }
// The kind numbers fall into fixed ranges: 1 to 10 single and not old, 11 to 16 single and old, 17
// to 21 couples, 22 to 24 old couples, 25 to 29 special guests. These three tests are the
// yardstick for the records' sex and old entries, so moving a kind to another number means
// changing them too.
bool isCouple(int k) { return k >= 17 && k <= 24; }
bool isOld(int k) { return (k >= 11 && k <= 16) || (k >= 22 && k <= 24); }
bool isSpecial(int k) { return k >= 25 && k <= 29; }

// ---- guests and staff -----------------------------------------------------

void checkSmiley(Check& k, const Value& smiley) {
  // The count catches a face too many, the lookups below a face that is missing; together they pin
  // the section to exactly these six names.
  if (smiley.size() != 6) k.fail("Smiley: expected 6 faces");
  for (const char* face : {"very_happy", "happy", "neutral", "upset", "very_upset", "sleepy"}) {
    std::string where = std::string("Smiley.") + face;
    const Value* f = k.need(smiley, face, "Smiley");
    if (!f) continue;
    k.text(*f, "nama", where);
    k.number(*f, "nilai", where);
    // The lower end is left out of the band, so it is probed 0.05 above range_a: for a band from
    // 20 to 40, moods 20.05 and 40 must both give the face. Moods in between are not probed.
    // sleepy is exempt and just needs two numbers.
    const Value* a = k.number(*f, "range_a", where);
    const Value* b = k.number(*f, "range_b", where);
    // The band (range_a, range_b] is the one checkMood gives the face for.
    if (a && b && std::string(face) != "sleepy" &&
        (checkMood(b->num()) != face || checkMood(a->num() + 0.05) != face))
      k.fail(where + ": range_a and range_b are not the band checkMood gives");
  }
}

void checkUsedTimer(Check& k, const Value& used, const Value& listing) {
  std::set<std::string> facilities;
  for (const Value& f : listing) facilities.insert(f.text());
  std::set<std::string> keys;
  for (const auto& [kind, times] : used.entries()) {
    // Recorded before the list is examined, so a facility with a malformed list is not also
    // reported as a missing key.
    keys.insert(kind);
    std::string where = "usedTimer." + kind;
    if (!times.isList() || times.size() != 29) {
      k.fail(where + ": expected 29 use times");
      continue;
    }
    for (const Value& t : times)
      if (!whole(t) || t.num() < 1) k.fail(where + ": use time " + t.str() + " is not a whole number of ticks");
  }
  // Compares the two sets of names, whatever their order. The 17 in the message holds because the
  // caller passes a listing already checked for that length.
  if (keys != facilities) k.fail("usedTimer: keys are not the 17 facility kinds");
}

// Kind numbers 1..24 that pass a test, as data lists hold them.
Value kindsWhere(const Value& visitor, bool (*test)(const Value& rec, int kind)) {
  // Rebuilt in rising order, since the result is compared with a stored list. When the records
  // agree with isOld(), the test for old gives 11 to 16 and then 22 to 24. Special guests, 25 and
  // up, are left out, and a kind without a record is skipped because checkGuests() reports it.
  Value out = Value::list();
  for (int kind = 1; kind <= 24; ++kind) {
    std::string key = kindKey(kind);
    if (visitor.has(key) && test(visitor.at(key), kind)) out.push(kind);
  }
  return out;
}

// Only the first room kind counts: a guest liking Lodge and then Cottage belongs to the Lodge list
// alone. The static null gives guests without a room a reference that outlives the call.
const Value& firstRoom(const Value& rec) {
  static const Value none;
  if (!rec.has("likes") || !rec.at("likes").has("Room") || rec.at("likes").at("Room").empty()) return none;
  return rec.at("likes").at("Room")[0];
}

// Tests one guest record against the ranges of its kind number and against the sections it refers
// to. The whole Visitor section is passed as well because a couple is checked through the records
// of its two persons.
void checkGuestKind(Check& k, int kind, const Value& v, const Value& visitor, const Value& smiley,
                    const Value& listing, const Value& booths) {
  std::string where = "Visitor." + kindKey(kind);
  if (const Value* j = k.need(v, "jenis", where); j && j->num() != kind) k.fail(where + ".jenis: differs from the key");
  const Value* sex = k.need(v, "sex", where);
  if (sex) {
    double s = sex->num();
    // Couples carry 3, special guests 1, and single guests 0 for a man or 1 for a woman.
    bool ok = isCouple(kind) ? s == 3 : isSpecial(kind) ? s == 1 : (s == 0 || s == 1);
    if (!ok) k.fail(where + ".sex: " + sex->str() + " does not fit the kind");
  }
  if (const Value* old = k.need(v, "old", where); old && (!old->isFlag() || old->flag() != isOld(kind)))
    k.fail(where + ".old: differs from the old kinds");

  if (isCouple(kind)) {
    // The range 1 to 16 admits single persons only, so a couple can't name another couple or a
    // special guest.
    const Value* j1 = k.whole(v, "jenis1", 1, 16, where);
    const Value* j2 = k.whole(v, "jenis2", 1, 16, where);
    // First the man, then the woman; an old couple is two old persons.
    if (j1 && j2) {
      const Value& man = visitor[kindKey(j1->i())];
      const Value& woman = visitor[kindKey(j2->i())];
      if (man["sex"].num() != 0 || woman["sex"].num() != 1)
        k.fail(where + ": jenis1 must be a man and jenis2 a woman");
      // Both persons must match the couple's own age group: for kind 22 both need old true, for
      // kind 17 both need it false.
      if (man["old"].flag() != isOld(kind) || woman["old"].flag() != isOld(kind))
        k.fail(where + ": the couple's persons differ in age from the couple");
    }
  } else if (v.has("jenis1") || v.has("jenis2")) {
    // The mere presence of a key is a fault here, whatever its value; the same goes for nick and
    // car below.
    k.fail(where + ": jenis1 and jenis2 belong to couples only");
  }
  if (isSpecial(kind)) {
    k.text(v, "nick", where);
    k.whole(v, "car", 0, 1, where);
  } else if (v.has("nick") || v.has("car")) {
    k.fail(where + ": nick and car belong to special guests only");
  }

  if (const Value* speed = k.number(v, "speed", where); speed && speed->num() <= 0) k.fail(where + ".speed: not above 0");
  k.whole(v, "MAX_MOOD", 1, 100, where);
  k.whole(v, "money", 1, 1e9, where);
  k.whole(v, "room_stay", 1, 30, where);
  k.whole(v, "tip", 1, 1e6, where);
  k.whole(v, "hygiene", 1, 5, where);
  k.whole(v, "hygCounter", 1, 1e6, where);
  k.whole(v, "medical_prob", 0, 100, where);
  k.whole(v, "maxK", 2, 24, where);
  if (const Value* s = k.need(v, "smiley", where); s && *s != smiley) k.fail(where + ".smiley: not the Smiley section");

  const Value* likes = k.need(v, "likes", where);
  if (!likes) return;
  // Asked for with any length, since one or two rooms are both valid and the limit is tested
  // separately.
  if (const Value* rooms = k.list(*likes, "Room", 0, where + ".likes")) {
    if (rooms->empty() || rooms->size() > 2) k.fail(where + ".likes.Room: expected one or two room kinds");
    for (const Value& r : *rooms)
      if (!r.isText() || !booths.has(r.text()) || booths.at(r.text())["mainJenis"].text() != "Room")
        k.fail(where + ".likes.Room: " + r.str() + " is not a room kind");
  }
  k.whole(*likes, "Room2", 0, 100, where + ".likes");
  // Two parallel lists: the kinds, then their weights. The tests that follow need both, so a wrong
  // shape ends the check of this guest.
  const Value* facility = k.list(*likes, "Facility", 2, where + ".likes");
  if (!facility) return;
  const Value& liked = (*facility)[0];
  const Value& weights = (*facility)[1];
  if (!liked.isList() || !weights.isList() || liked.empty() || liked.size() != weights.size()) {
    k.fail(where + ".likes.Facility: kinds and weights must be two lists of one length");
    return;
  }
  for (const Value& f : liked)
    if (listing.indexOf(f) < 0) k.fail(where + ".likes.Facility: " + f.str() + " is not a facility kind");
  // Weights are rising totals, not separate shares: [50, 80, 100] passes. [50, 30, 20] gives three
  // reports, one for 30, one for 20 and one for not ending at 100. Starting from 0 also forces the
  // first weight above 0.
  double last = 0;
  for (const Value& w : weights) {
    if (!whole(w) || w.num() <= last) k.fail(where + ".likes.Facility: weights must rise");
    last = w.num();
  }
  if (last != 100) k.fail(where + ".likes.Facility: the last weight must be 100");
  // Other is worked out afresh from the listing and the liked kinds, so a change to either must be
  // carried into the stored value.
  if (const Value* other = k.need(v, "Other", where); other && !other->deepEquals(otherFacility(listing, liked)))
    k.fail(where + ".Other: differs from the facility listing less the liked kinds");
}

void checkKindLists(Check& k, const Value& visitor) {
  struct Derived {
    const char* name;
    bool (*test)(const Value& rec, int kind);
  };
  // The stored lists repeat what the guest records already say, and each is rebuilt here from its
  // own test. The lambdas capture nothing, which lets them convert to the plain function pointers
  // of Derived.
  const Derived lists[] = {
      {"Cottage", [](const Value& r, int) { return firstRoom(r).text() == "Cottage"; }},
      {"Lodge", [](const Value& r, int) { return firstRoom(r).text() == "Lodge"; }},
      {"Old", [](const Value& r, int) { return r["old"].flag(); }},
      {"TanpaOld", [](const Value& r, int) { return !r["old"].flag(); }},
      {"Cottage_TanpaOld", [](const Value& r, int) { return !r["old"].flag() && firstRoom(r).text() == "Cottage"; }},
      {"Lodge_TanpaOld", [](const Value& r, int) { return !r["old"].flag() && firstRoom(r).text() == "Lodge"; }},
  };
  for (const Derived& d : lists)
    if (const Value* v = k.need(visitor, d.name, "Visitor"); v && !v->deepEquals(kindsWhere(visitor, d.test)))
      k.fail(std::string("Visitor.") + d.name + ": differs from the kinds' records");

  for (const char* set : {"halfBaldOldMan", "shortHairedOldLady"}) {
    const Value* s = k.need(visitor, set, "Visitor");
    if (!s) continue;
    if (!s->isRecord() || s->empty()) k.fail(std::string("Visitor.") + set + ": expected a set of kind keys");
    // These sets are records with a kind key leading to true, so a key with false is reported and
    // not read as "not in the set".
    for (const auto& [key, on] : s->entries())
      if (!visitor.has(key) || !on.isFlag() || !on.flag())
        k.fail(std::string("Visitor.") + set + ": " + key + " is not a kind marked true");
  }

  if (const Value* h = k.need(visitor, "HYGIENE_RANGE", "Visitor")) {
    k.list(*h, "chance", 5, "Visitor.HYGIENE_RANGE");
    if (const Value* sampah = k.list(*h, "sampah", 5, "Visitor.HYGIENE_RANGE"))
      for (const Value& row : *sampah) {
        // A row of the wrong length or with one bad number gets a single report, because ok stays
        // false once it has failed.
        bool ok = row.isList() && row.size() == 5;
        for (const Value& t : row) ok = ok && whole(t) && t.num() >= 1 && t.num() <= 3;
        if (!ok) k.fail("Visitor.HYGIENE_RANGE.sampah: expected rows of 5 trash kinds 1..3");
      }
  }
  k.list(visitor, "PROB_RANGE", 6, "Visitor");
}

void checkNamePools(Check& k, const Value& visitor, const Value& employee) {
  k.texts(visitor, "FIRSTNAME_MALE", 20, "Visitor");
  k.texts(visitor, "FIRSTNAME_FEMALE", 17, "Visitor");
  for (const char* pool : {"SECONDNAME_MALE", "SECONDNAME_FEMALE", "COUPLE_NAME"}) k.texts(visitor, pool, 31, "Visitor");
  if (visitor.has("FIRSTNAME_MALE")) {
    // Exactly one first name holding a space is expected; none or two of them are reported alike.
    int twoWords = 0;
    for (const Value& n : visitor.at("FIRSTNAME_MALE"))
      if (n.text().find(' ') != std::string::npos) ++twoWords;
    if (twoWords != 1) k.fail("Visitor.FIRSTNAME_MALE: expected one first name of two words");
  }
  if (visitor.has("SECONDNAME_MALE") && visitor.has("SECONDNAME_FEMALE") && visitor.has("COUPLE_NAME")) {
    // Comparing one pool with the other two is enough to show that the three agree, so a surname
    // has to be edited in all three places.
    const Value& male = visitor.at("SECONDNAME_MALE");
    if (!male.deepEquals(visitor.at("SECONDNAME_FEMALE")) || !male.deepEquals(visitor.at("COUPLE_NAME")))
      k.fail("Visitor: the three surname pools differ");
  }
  k.texts(employee, "FIRSTNAME", 10, "Employee");
  k.texts(employee, "SECONDNAME", 10, "Employee");
}

void checkJanitor(Check& k, const Value& employee, const Value& smiley) {
  const Value* j = k.need(employee, "Janitor", "Employee");
  if (!j) return;
  const std::string where = "Employee.Janitor";
  k.text(*j, "nama", where);
  for (const char* key : {"MAX_MOOD", "price", "gaji_pokok", "Exp", "Exp_add", "speedWork", "speed", "pop",
                          "breakTimer", "sleepMinus"})
    if (const Value* l = k.list(*j, key, 3, where))
      for (const Value& e : *l)
        if (!e.isNumber()) k.fail(where + "." + key + ": not a list of numbers");
  // One pair for each timing here, unlike the lists of 29 pairs under the same names in dataOb.
  for (const char* key : {"jamTidur", "istirahatTimer", "jamBangun"})
    if (const Value* p = k.need(*j, key, where)) k.pair(*p, where + "." + key);
  if (const Value* s = k.need(*j, "smiley", where); s && *s != smiley) k.fail(where + ".smiley: not the Smiley section");
}

void checkGuests(Check& k, const Catalogue& c) {
  const Value& d = c.dataOb;
  const Value* smiley = k.need(d, "Smiley", "dataOb");
  const Value* listing = k.list(d, "listing", 17, "dataOb");
  const Value* booths = k.need(d, "Booth", "dataOb");
  if (smiley) checkSmiley(k, *smiley);
  // Runs only with a listing of the right length; otherwise the key comparison would repeat a
  // problem already reported.
  if (const Value* used = k.need(d, "usedTimer", "dataOb"); used && listing) checkUsedTimer(k, *used, *listing);
  for (const char* timing : {"jamTidur", "istirahatTimer", "jamBangun"}) k.pairs(d, timing, 29, "dataOb");

  const Value* visitor = k.need(d, "Visitor", "dataOb");
  if (visitor && smiley && listing && booths) {
    // Visitor also holds lists and name pools, so the records are counted by their key prefix. The
    // count notices a thirtieth kind, and the loop after it names one that is missing.
    int kinds = 0;
    for (const auto& [key, rec] : visitor->entries())
      if (key.rfind("Visitor", 0) == 0) ++kinds;
    if (kinds != 29) k.fail("Visitor: expected 29 kinds, found " + std::to_string(kinds));
    for (int kind = 1; kind <= 29; ++kind)
      if (const Value* v = k.need(*visitor, kindKey(kind), "Visitor"))
        checkGuestKind(k, kind, *v, *visitor, *smiley, *listing, *booths);
    checkKindLists(k, *visitor);
  }
  const Value* employee = k.need(d, "Employee", "dataOb");
  if (employee && smiley) checkJanitor(k, *employee, *smiley);
  if (visitor && employee) checkNamePools(k, *visitor, *employee);
  if (const Value* m = k.need(d, "MaximumPembanding", "dataOb")) {
    k.list(*m, "Pengunjung", 7, "MaximumPembanding");
    k.list(*m, "Pengguna", 7, "MaximumPembanding");
  }
}

// ---- missions and achievements --------------------------------------------

void checkMissions(Check& k, const Catalogue& c) {
  const Value* listing = k.list(c.Mission, "listing", 94, "Mission");
  // Without a usable listing the whole group ends here, the achievements included.
  if (!listing) return;
  std::vector<std::string> recordKeys;
  for (const auto& [key, m] : c.Mission.entries()) {
    if (key == "listing") continue;
    recordKeys.push_back(key);
    std::string where = "Mission." + key;
    if (!m.isRecord() || m.size() != 3) k.fail(where + ": expected desc, bonus and batas");
    k.text(m, "desc", where);
    k.whole(m, "bonus", 1, 1e9, where);
    // batas may be 0, while bonus must be at least 1.
    k.whole(m, "batas", 0, 1e9, where);
  }
  std::vector<std::string> order;
  std::set<std::string> seen;
  for (const Value& key : *listing) {
    order.push_back(key.str());
    if (!seen.insert(key.str()).second) k.fail("Mission.listing: " + key.str() + " twice");
  }
  // Comparing the sequences covers names and order at once: a mission left out of the listing, a
  // listed key without a record and two swapped entries all fail here.
  if (order != recordKeys) k.fail("Mission.listing: not the mission records in their order");

  // Counters that count whole sections.
  auto target = [&](const char* key, size_t n, const char* what) {
    // Says nothing when the mission itself is absent; its batas is compared only if the record
    // exists.
    if (c.Mission.has(key) && c.Mission.at(key)["batas"].num() != static_cast<double>(n))
      k.fail(std::string("Mission.") + key + ".batas: differs from the number of " + what);
  };
  // The listing counts complete_mission itself as well, so with 94 missions its batas has to be
  // 94. Adding a mission, an achievement or an upgrade means raising the matching batas.
  target("complete_mission", listing->size(), "missions");
  target("complete_acv", c.Achievements.size(), "achievements");
  if (c.Extra_Upgrade.has("listing")) target("all_extraUpgrade", c.Extra_Upgrade.at("listing").size(), "upgrades");
  // The mission key is computed from the guest number, so each special guest kind needs a mission
  // under that exact key.
  for (int kind = 25; kind <= 29; ++kind)
    if (!c.Mission.has(specialGuestMission(kind)))
      k.fail("Mission: no mission " + specialGuestMission(kind) + " for special guest " + std::to_string(kind));

  if (!c.Achievements.isRecord() || c.Achievements.size() != 15) k.fail("Achievements: expected 15");
  for (const auto& [key, a] : c.Achievements.entries()) {
    std::string where = "Achievements." + key;
    if (key.rfind("acv_", 0) != 0) k.fail(where + ": key is not acv_ and a name");
    k.text(a, "nama", where);
    k.text(a, "desc", where);
    k.whole(a, "bonus", 1, 1e9, where);
    k.whole(a, "RP", 0, 1e6, where);
  }
}

// ---- upgrades, unlocks, research points, tips ------------------------------

const char* const kShopOrder[] = {"treadmill", "leaf",   "wallpaper", "heater",     "sauce",
                                  "wine",      "palm",   "towel",     "meat",       "bamboo",
                                  "aid",       "uniform", "irrigation", "wifi",     "gardening"};

void checkUpgrades(Check& k, const Catalogue& c) {
  const Value& up = c.Extra_Upgrade;
  const Value* listing = k.list(up, "listing", 15, "Extra_Upgrade");
  if (!listing) return;
  Value expected = Value::list();
  for (const char* key : kShopOrder) expected.push(key);
  if (!listing->deepEquals(expected)) k.fail("Extra_Upgrade.listing: not the shop order");
  // 26 members in total. With the listing, the 15 upgrades and the ten star lists looked up by
  // name, a stray extra key shows up in this count.
  if (up.size() != 15 + 1 + 10) k.fail("Extra_Upgrade: expected 15 upgrades, listing and level_1 to level_10");

  // May be null: a missing Booth is reported with the guests, and here it just turns off the
  // comparison with building kinds.
  const Value* booths = c.dataOb.has("Booth") ? &c.dataOb.at("Booth") : nullptr;
  const std::set<std::string> withVal = {"leaf", "wallpaper", "sauce", "gardening"};
  for (const Value& keyV : *listing) {
    const std::string key = keyV.str();
    const Value* u = k.need(up, key, "Extra_Upgrade");
    if (!u) continue;
    std::string where = "Extra_Upgrade." + key;
    k.text(*u, "name", where);
    k.text(*u, "effect", where);
    k.whole(*u, "price", 1, 1e9, where);
    k.whole(*u, "need_star", 1, 10, where);
    if (withVal.count(key)) k.whole(*u, "val", 1, 100, where);
    else if (u->has("val")) k.fail(where + ": has a val");
    // The kind it unlocks names this upgrade back.
    if (const Value* kind = k.text(*u, "unlocked", where); kind && booths) {
      if (!booths->has(kind->text()))
        k.fail(where + ".unlocked: no building kind \"" + kind->text() + "\"");
      else if (booths->at(kind->text())["extraUpgrade"].text() != key)
        k.fail(where + ".unlocked: " + kind->text() + " does not name this upgrade");
    }
  }

  // Each upgrade is offered once, at the star equal to its need_star.
  std::set<std::string> offered;
  for (int star = 1; star <= 10; ++star) {
    std::string member = "level_" + std::to_string(star);
    // Any length is accepted, so a star may offer several upgrades or none.
    const Value* keys = k.list(up, member, 0, "Extra_Upgrade");
    if (!keys) continue;
    for (const Value& key : *keys) {
      if (!offered.insert(key.str()).second) k.fail("Extra_Upgrade." + member + ": " + key.str() + " offered twice");
      if (!up.has(key.str()) || up.at(key.str())["need_star"].num() != star)
        k.fail("Extra_Upgrade." + member + ": " + key.str() + " does not need " + std::to_string(star) + " stars");
    }
  }
  // Repeats and unknown keys are reported in the loop, so what this count adds is an upgrade that
  // no star offers.
  if (offered.size() != 15) k.fail("Extra_Upgrade: not every upgrade is offered at a star");
}

void checkUnlocks(Check& k, const Catalogue& c) {
  const Value* booths = c.dataOb.has("Booth") ? &c.dataOb.at("Booth") : nullptr;
  for (const auto& [member, entries] : c.Unlocked.entries()) {
    std::string where = "Unlocked." + member;
    if (member.rfind("level_", 0) != 0) k.fail(where + ": key is not level_ and a star");
    if (!entries.isList() || entries.empty()) k.fail(where + ": expected a list of unlocks");
    // Expansions share these lists with building kinds but have no Booth record, so their two
    // names are let through first.
    for (const Value& e : entries)
      if (e.text() != "Expand1" && e.text() != "Expand2" && booths && !booths->has(e.text()))
        k.fail(where + ": " + e.str() + " is neither a building kind nor an expansion");
  }
  // These three stars must have an entry; other stars may be absent. Empty lists were already
  // reported in the loop.
  for (const char* star : {"level_0", "level_5", "level_8"}) k.list(c.Unlocked, star, 0, "Unlocked");
}

void checkResearchPoints(Check& k, const Catalogue& c) {
  const Value& rp = c.ResearchPoint;
  if (const Value* levels = k.list(rp, "level_", 11, "ResearchPoint")) {
    // Starting at 0 requires the first threshold to be above 0, and equal neighbours count as not
    // rising.
    double last = 0;
    for (const Value& t : *levels) {
      if (!whole(t) || t.num() <= last) k.fail("ResearchPoint.level_: thresholds must rise");
      last = t.num();
    }
  }
  // The first two amounts are free and the rest follow from them: after 100 and 200 come 300, 500
  // and 800. Changing an early amount therefore changes those after it.
  if (const Value* money = k.list(rp, "bonusLevel", 11, "ResearchPoint"))
    for (size_t i = 2; i < money->size(); ++i)
      if ((*money)[i].num() != (*money)[i - 1].num() + (*money)[i - 2].num())
        k.fail("ResearchPoint.bonusLevel[" + std::to_string(i) + "]: not the sum of the two before");
  k.list(rp, "bonusRP", 11, "ResearchPoint");

  const Value* add = k.need(rp, "addPoint", "ResearchPoint");
  if (!add) return;
  for (const char* kind : {"Cottage", "Lodge", "JanitorRoom"}) k.list(*add, kind, 4, "ResearchPoint.addPoint");
  for (const char* kind : {"Medical", "Golf", "Pool", "Minimarket"}) k.list(*add, kind, 3, "ResearchPoint.addPoint");
  k.whole(*add, "Expand1", 1, 1000, "ResearchPoint.addPoint");
  k.whole(*add, "Expand2", 1, 1000, "ResearchPoint.addPoint");
  // Three kinds with 4 numbers, four kinds with 3 and the two expansions make 9, so this catches
  // an entry not named above.
  if (add->size() != 9) k.fail("ResearchPoint.addPoint: expected 9 entries");
}

void checkTips(Check& k, const Catalogue& c) {
  // The listing has 21 places for 20 texts, so when each text is listed, one of them appears
  // twice; repeats are therefore not reported.
  const Value* pages = k.list(c.Tips, "listing", 21, "Tips");
  if (!pages) return;
  std::set<std::string> listed;
  for (const Value& p : *pages) {
    listed.insert(p.str());
    // "listing" is itself a key of Tips, so has() alone would accept it as a tip.
    if (!c.Tips.has(p.str()) || p.str() == "listing") k.fail("Tips.listing: no tip " + p.str());
  }
  int texts = 0;
  for (const auto& [key, text] : c.Tips.entries()) {
    if (key == "listing") continue;
    ++texts;
    std::string where = "Tips." + key;
    if (!listed.count(key)) k.fail(where + ": on no page");
    const std::string& t = text.text();
    // Counts line breaks plus one, so a text with two breaks has three lines, the most allowed.
    // The test below looks at emptiness before back(), which is undefined on an empty string.
    size_t lines = 1;
    for (char ch : t) lines += ch == '\n';
    if (!text.isText() || t.empty() || lines > 3 || t.find("\n\n") != std::string::npos || t.back() == '\n')
      k.fail(where + ": expected one to three lines of text");
  }
  if (texts != 20) k.fail("Tips: expected 20 texts, found " + std::to_string(texts));
}

}  // namespace

// Each group runs in its own section, so a ValueError ends that group alone: what it reported
// before stays, one line with the group's name is added, and the next group still runs. Exceptions
// of other types pass through to the caller.
std::string selfCheckGuestsAndProgress(const Catalogue& c) {
  Check k;
  k.section("guests and staff", [&] { checkGuests(k, c); });
  k.section("Mission", [&] { checkMissions(k, c); });
  k.section("Extra_Upgrade", [&] { checkUpgrades(k, c); });
  k.section("Unlocked", [&] { checkUnlocks(k, c); });
  k.section("ResearchPoint", [&] { checkResearchPoints(k, c); });
  k.section("Tips", [&] { checkTips(k, c); });
  return k.result();
}

}  // namespace pq

// Guest kinds, mood faces, per-kind timing tables and the staff records.
#include <string>
#include <utility>
#include <vector>

#include "pack/catalogue.h"
#include "pack/catalogue_build.h"
#include "pack/catalogue_guests.h"

namespace pq {

// Boundaries are strict, so a mood equal to a limit drops to the lower band: 80 gives "happy", 65
// "neutral", 55 "upset" and 35 "very_upset". Nothing is clamped: 120 is still "very_happy" and -5
// is "very_upset". The strings returned are keys of the Smiley record made by buildSmiley, so a
// renamed face must be renamed in both places.
std::string checkMood(double mood) {
  // NaN fails every comparison and lands in the last band.
  if (mood > 80) return "very_happy";
  // The tests run from the highest limit down and the first match wins, which is why no test needs
  // an upper bound. Reordering them would let a lower band catch high moods.
  if (mood > 65) return "happy";
  if (mood > 55) return "neutral";
  if (mood > 35) return "upset";
  return "very_upset";
}

// Used by buildGuestsAndStaff to fill `Other` of a guest kind: what the facility listing holds
// beyond the facilities that kind likes. The order of the listing is kept.
Value otherFacility(const Value& listing, const Value& kinds) {
  Value out = Value::list();
  for (const Value& k : listing) out.push(k);
  for (const Value& k : kinds) {
    // Only the first match goes, so a kind given twice takes out a second entry if the listing has
    // one and otherwise gets -1 and does nothing. The test for -1 must come before removeAt.
    int at = out.indexOf(k);
    if (at >= 0) out.removeAt(at);
  }
  return out;
}

// The result is a position in `PROB_RANGE`, which has six entries, so the values returned here and
// the length of that list must change together. At 10:00 the result is 0, which selects 50; at
// 23:00 it is 5, which selects 5. The arguments are not checked.
int arrivalChanceEntry(int hour, int minute) {
  // Minutes since midnight make the bands plain number comparisons: 18:00 is 1080 and still entry
  // 1, while 18:01 is 1081 and entry 2.
  int m = hour * 60 + minute;
  if (m >= 9 * 60 && m < 15 * 60) return 0;
  if (m >= 15 * 60 && m <= 18 * 60) return 1;
  if (m > 18 * 60 && m < 21 * 60) return 2;
  if (m >= 6 * 60 && m < 9 * 60) return 3;
  // With 22:00 onwards taken here, the last return is left with two separate stretches: 21:00 to
  // 21:59, and the hours before 06:00.
  if (m >= 22 * 60) return 5;
  return 4;  // 21:00 to before 22:00, and midnight to before 06:00
}

namespace {

using catbuild::numbers;
using catbuild::put;
using catbuild::texts;

// Gives the two-entry [low, high] list in which the bedtime, rest and wake-up ranges are stored in
// the catalogue.
Value pair(double low, double high) { return Value::list({low, high}); }

struct Range {
  int low, high;
};

// The rows of guestKinds() fill this struct by position, so the order of the fields is part of the
// table. A field added or moved here needs the same change in every row, and two swapped numbers
// of the same type would compile without complaint.
struct GuestKind {
  int sex;
  // Kind numbers of the two partners. In the couple rows jenis1 is a kind with sex 0 and jenis2
  // one with sex 1: kind 17 joins kinds 2 and 1, kind 24 joins 15 and 16.
  int jenis1, jenis2;  // couples only (0: none)
  double speed;
  int maxMood, money, roomStay, tip, hygiene, hygCounter, medicalProb, maxK;
  bool old;
  std::vector<const char*> rooms;
  int room2;
  // The weights are running totals that rise to 100 in every row. Kind 1 has 35, 60, 80, 100, so
  // the shares are 35, 25, 20 and 20. To change one share, shift the totals after it as well and
  // keep the last at 100.
  std::vector<std::pair<const char*, int>> facility;  // kind, cumulative weight
  // These ranges do not go into the guest's own record; buildGuestsAndStaff collects them in three
  // lists directly under dataOb.
  Range jamTidur, istirahat, jamBangun;
};

// Shared by kinds 1 to 24; kinds 25 to 29 use the kSpecial ranges instead.
const Range kRest{25, 50};
const Range kSpecialBed{19, 22}, kSpecialRest{15, 45}, kSpecialWake{8, 10};

// Kinds 1..29: person, money and habits; rooms and liked facilities; bedtime,
// rest and wake-up ranges.
const std::vector<GuestKind>& guestKinds() {
  // Built once, on the first call. A row's position is its kind number less one, and other data
  // relies on those numbers: jenis1 and jenis2, the kind lists in buildGuestsAndStaff, kSpecials
  // and the usedTimer rows. Inserting a row in the middle renumbers all the kinds after it, so
  // these would have to be changed too.
  static const std::vector<GuestKind> kinds = {
      {1, 0, 0, 1.15, 3, 5000, 2, 4, 3, 40, 35, 12, false, {"Lodge", "Cottage"}, 10,
       {{"Arcade", 35}, {"IndiaResto", 60}, {"Jacuzi", 80}, {"Giftshop", 100}}, {20, 21}, kRest, {6, 8}},
      {0, 0, 0, 1, 3, 5000, 2, 3, 2, 39, 40, 12, false, {"Cottage", "Lodge"}, 10,
       {{"JapanResto", 35}, {"Arcade", 60}, {"Sauna", 80}, {"Taco", 100}}, {20, 22}, kRest, {5, 8}},
      {1, 0, 0, 1.8, 2, 6500, 2, 2, 4, 38, 29, 12, false, {"Cottage", "Lodge"}, 9,
       {{"Pool", 35}, {"Arcade", 60}, {"Spa", 80}, {"JapanResto", 100}}, {21, 23}, kRest, {6, 8}},
      {0, 0, 0, 1.2, 4, 7000, 2, 3, 1, 33, 25, 12, false, {"Lodge", "Cottage"}, 7,
       {{"Golf", 35}, {"BaratResto", 60}, {"Pool", 80}, {"Bar", 100}}, {21, 23}, kRest, {5, 8}},
      {1, 0, 0, 2, 3, 8000, 2, 2, 5, 36, 25, 12, false, {"Lodge", "Cottage"}, 11,
       {{"Pool", 35}, {"Jacuzi", 60}, {"Sauna", 80}, {"Minimarket", 100}}, {21, 23}, kRest, {5, 8}},
      {0, 0, 0, 1.5, 1, 8800, 2, 3, 3, 32, 30, 12, false, {"Cottage", "Lodge"}, 9,
       {{"IndiaResto", 35}, {"Bar", 60}, {"Arcade", 80}, {"Taco", 100}}, {21, 23}, kRest, {6, 8}},
      {1, 0, 0, 0.95, 2, 9250, 2, 4, 5, 37, 45, 12, false, {"Cottage", "Lodge"}, 10,
       {{"Giftshop", 35}, {"Icecream", 60}, {"Gym", 80}, {"Sauna", 100}}, {21, 23}, kRest, {6, 7}},
      {0, 0, 0, 1.5, 4, 9500, 2, 5, 1, 32, 45, 12, false, {"Lodge", "Cottage"}, 10,
       {{"Bar", 35}, {"BaratResto", 60}, {"Jacuzi", 80}, {"Hotdog", 100}}, {21, 23}, kRest, {6, 8}},
      {0, 0, 0, 1.4, 2, 9800, 3, 4, 2, 36, 45, 12, false, {"Cottage", "Lodge"}, 10,
       {{"Arcade", 35}, {"Gym", 60}, {"Golf", 80}, {"Pool", 100}}, {21, 23}, kRest, {5, 8}},
      {1, 0, 0, 1.35, 2, 10000, 3, 5, 2, 35, 45, 12, false, {"Cottage", "Lodge"}, 3,
       {{"IndiaResto", 35}, {"JapanResto", 60}, {"Sauna", 80}, {"Minimarket", 100}}, {21, 23}, kRest, {5, 7}},
      {0, 0, 0, 0.75, 2, 11000, 2, 2, 2, 34, 95, 8, true, {"Cottage", "Lodge"}, 11,
       {{"Jacuzi", 35}, {"Sauna", 60}, {"Giftshop", 80}, {"BaratResto", 100}}, {20, 21}, kRest, {7, 9}},
      {1, 0, 0, 0.95, 3, 11200, 3, 3, 3, 35, 85, 8, true, {"Lodge", "Cottage"}, 11,
       {{"Icecream", 35}, {"Pool", 60}, {"JapanResto", 80}, {"Sauna", 100}}, {20, 21}, kRest, {7, 9}},
      {0, 0, 0, 0.6, 4, 12500, 3, 2, 2, 34, 90, 8, true, {"Lodge", "Cottage"}, 10,
       {{"Golf", 35}, {"Spa", 60}, {"Medical", 80}, {"BaratResto", 100}}, {20, 22}, kRest, {7, 8}},
      {1, 0, 0, 0.8, 1, 13000, 3, 3, 5, 33, 85, 8, true, {"Cottage", "Lodge"}, 10,
       {{"IndiaResto", 35}, {"Gym", 60}, {"Giftshop", 80}, {"Minimarket", 100}}, {19, 21}, kRest, {8, 9}},
      {0, 0, 0, 0.75, 4, 9500, 2, 4, 2, 32, 90, 8, true, {"Lodge", "Cottage"}, 13,
       {{"Arcade", 35}, {"Jacuzi", 60}, {"Taco", 80}, {"Sauna", 100}}, {19, 21}, kRest, {8, 9}},
      {1, 0, 0, 0.7, 4, 9800, 2, 4, 2, 35, 95, 8, true, {"Lodge", "Cottage"}, 12,
       {{"Minimarket", 30}, {"Hotdog", 55}, {"Jacuzi", 73}, {"Spa", 88}, {"Pool", 100}}, {20, 21}, kRest, {7, 9}},
      {3, 2, 1, 0.95, 3, 12500, 1, 6, 3, 37, 75, 12, false, {"Cottage", "Lodge"}, 15,
       {{"Bar", 20}, {"Hotdog", 35}, {"Taco", 50}, {"Giftshop", 70}, {"Golf", 80}, {"Gym", 90}, {"IndiaResto", 100}},
       {21, 23}, kRest, {6, 8}},
      {3, 4, 3, 0.95, 4, 13000, 3, 5, 4, 38, 45, 12, false, {"Lodge", "Cottage"}, 15,
       {{"Bar", 20}, {"BaratResto", 35}, {"Spa", 50}, {"Gym", 70}, {"Jacuzi", 80}, {"Gym", 90}, {"Arcade", 100}},
       {21, 23}, kRest, {6, 7}},
      {3, 6, 5, 0.95, 3, 13500, 2, 4, 5, 37, 60, 12, false, {"Cottage", "Lodge"}, 15,
       {{"BaratResto", 20}, {"Hotdog", 35}, {"Taco", 50}, {"Icecream", 70}, {"JapanResto", 80}, {"Spa", 90},
        {"IndiaResto", 100}},
       {21, 23}, kRest, {6, 8}},
      {3, 8, 7, 0.95, 2, 13700, 3, 5, 4, 36, 55, 12, false, {"Lodge", "Cottage"}, 15,
       {{"IndiaResto", 20}, {"Bar", 35}, {"Pool", 50}, {"Jacuzi", 70}, {"Minimarket", 80}, {"Hotdog", 90},
        {"Giftshop", 100}},
       {21, 23}, kRest, {6, 8}},
      {3, 9, 10, 0.95, 3, 13500, 3, 4, 3, 48, 50, 12, false, {"Cottage", "Lodge"}, 15,
       {{"IndiaResto", 20}, {"Minimarket", 35}, {"Golf", 50}, {"Hotdog", 70}, {"JapanResto", 80}, {"Sauna", 90},
        {"Taco", 100}},
       {19, 23}, kRest, {5, 9}},
      {3, 11, 12, 1, 4, 14550, 3, 6, 2, 33, 90, 9, true, {"Lodge", "Cottage"}, 20,
       {{"Pool", 20}, {"BaratResto", 35}, {"Gym", 50}, {"Giftshop", 70}, {"Jacuzi", 80}, {"Golf", 90}, {"Sauna", 100}},
       {19, 21}, kRest, {7, 8}},
      {3, 13, 14, 0.95, 3, 14500, 3, 7, 1, 32, 95, 9, true, {"Cottage", "Lodge"}, 30,
       {{"Golf", 20}, {"Medical", 35}, {"JapanResto", 50}, {"Taco", 70}, {"Jacuzi", 80}, {"Spa", 90}, {"Sauna", 100}},
       {20, 21}, kRest, {7, 9}},
      {3, 15, 16, 0.7, 2, 15000, 2, 4, 1, 30, 98, 9, true, {"Lodge", "Cottage"}, 25,
       {{"Medical", 20}, {"Golf", 35}, {"IndiaResto", 50}, {"Minimarket", 70}, {"Gym", 80}, {"Hotdog", 90},
        {"Giftshop", 100}},
       {20, 21}, kRest, {7, 9}},
      {1, 0, 0, 0.8, 2, 17000, 3, 12, 5, 43, 75, 12, false, {"Lodge", "Cottage"}, 8,
       {{"Golf", 20}, {"Bar", 35}, {"Pool", 50}, {"Gym", 70}, {"Arcade", 80}, {"Medical", 90}, {"Taco", 100}},
       kSpecialBed, kSpecialRest, kSpecialWake},
      {1, 0, 0, 1.4, 3, 18500, 3, 13, 5, 43, 90, 12, false, {"Lodge", "Cottage"}, 6,
       {{"Minimarket", 20}, {"Pool", 35}, {"Golf", 50}, {"Spa", 70}, {"Giftshop", 80}, {"Medical", 90},
        {"Icecream", 100}},
       kSpecialBed, kSpecialRest, kSpecialWake},
      {1, 0, 0, 0.95, 2, 20000, 3, 14, 5, 43, 75, 12, false, {"Lodge"}, 0,
       {{"Icecream", 20}, {"Taco", 35}, {"JapanResto", 50}, {"IndiaResto", 70}, {"BaratResto", 80}, {"Bar", 90},
        {"Hotdog", 100}},
       kSpecialBed, kSpecialRest, kSpecialWake},
      {1, 0, 0, 0.5, 4, 24000, 3, 20, 5, 43, 90, 12, false, {"Lodge"}, 0,
       {{"Medical", 20}, {"Pool", 35}, {"Spa", 50}, {"Sauna", 70}, {"Jacuzi", 80}, {"IndiaResto", 90},
        {"Icecream", 100}},
       kSpecialBed, kSpecialRest, kSpecialWake},
      {1, 0, 0, 1.35, 3, 25000, 3, 15, 5, 43, 80, 12, false, {"Lodge", "Cottage"}, 0,
       {{"Minimarket", 20}, {"Golf", 35}, {"Arcade", 50}, {"Giftshop", 70}, {"JapanResto", 80}, {"Gym", 90},
        {"Spa", 100}},
       kSpecialBed, kSpecialRest, kSpecialWake},
  };
  return kinds;
}

// Extra data for the guest kinds from 25 up, kept apart because the other kinds have neither a
// nick nor a car.
struct SpecialGuest {
  const char* nick;
  int car;  // 1 bus, 0 box car
};

// Entry kind - 25, so kind 25 is entry 0 and kind 29 entry 4. The table must have a row for each
// guest kind from 25 up, since the lookup has no bounds check. specialGuestMission() lists its
// mission keys in the same order.
const SpecialGuest kSpecials[5] = {
    {"Brisella", 1}, {"Mr. Gumbo", 1}, {"Odessa Plink", 0}, {"Cyrus Mubble", 0}, {"Thaddeus Prong", 1}};

// The result is stored as dataOb.Smiley and is also placed in every guest record and in the
// janitor record, so a change to a face here reaches all of them.
Value buildSmiley() {
  Value smiley = Value::record();
  // Fills one face record completely before storing it under its key; `where` is the path handed
  // to put for the fields, for example "Smiley.happy".
  auto face = [&](const char* key, const char* nama, double a, double b, double nilai) {
    Value f = Value::record();
    std::string where = std::string("Smiley.") + key;
    put(f, "nama", nama, where);
    put(f, "range_a", a, where);
    put(f, "range_b", b, where);
    put(f, "nilai", nilai, where);
    put(smiley, key, f, "Smiley");
  };
  // The limits 80, 65, 55 and 35 are written here and again in checkMood. Neither reads the other,
  // so a moved limit must be changed in both. A limit shared by two faces, such as 80, counts for
  // the lower one in checkMood.
  face("very_happy", "VERY HAPPY", 80, 100, 2);
  face("happy", "HAPPY", 65, 80, 1);
  face("neutral", "NEUTRAL", 55, 65, 0);
  face("upset", "UPSET", 35, 55, -1.5);
  face("very_upset", "VERY UPSET", 0, 35, -2.5);
  // Has no mood band of its own: range_a and range_b are both 0, and checkMood never returns this
  // key.
  face("sleepy", "SLEEPY", 0, 0, 0);
  return smiley;
}

// One list of times per facility kind, each with 29 numbers, as many as there are guest kinds. A
// new guest kind therefore needs one more number in every row, at the position that matches its
// place in guestKinds().
Value buildUsedTimer() {
  Value t = Value::record();
  auto row = [&](const char* kind, std::initializer_list<double> times) { put(t, kind, numbers(times), "usedTimer"); };
  row("Sauna", {20, 21, 21, 20, 22, 22, 20, 21, 22, 20, 30, 30, 29, 28, 27, 27, 25, 26, 24, 25, 26, 28, 28, 28, 30,
                30, 30, 31, 42});
  row("Gym", {30, 31, 31, 30, 32, 32, 30, 31, 32, 30, 40, 40, 39, 38, 37, 38, 35, 36, 34, 32, 36, 38, 38, 37, 40,
              40, 40, 41, 42});
  row("Jacuzi", {25, 26, 26, 25, 27, 27, 25, 26, 27, 25, 35, 35, 34, 34, 34, 35, 30, 31, 29, 28, 35, 35, 34, 35, 40,
                 40, 40, 41, 42});
  row("Arcade", {25, 26, 26, 25, 27, 27, 25, 26, 27, 26, 35, 35, 34, 33, 33, 35, 30, 31, 29, 28, 35, 35, 34, 35, 32,
                 32, 35, 35, 35});
  row("Spa", {35, 36, 36, 35, 37, 37, 35, 36, 37, 36, 45, 45, 42, 44, 43, 43, 40, 41, 39, 42, 42, 45, 44, 45, 45,
              45, 44, 45, 45});
  row("Pool", {50, 51, 51, 50, 52, 52, 50, 51, 50, 48, 60, 60, 55, 56, 55, 57, 55, 56, 54, 55, 54, 61, 58, 60, 60,
               60, 60, 60, 60});
  row("Medical", {30, 31, 31, 30, 32, 32, 30, 31, 30, 31, 40, 40, 40, 37, 38, 39, 35, 36, 34, 37, 38, 42, 40, 41,
                  40, 40, 41, 40, 40});
  row("Golf", {80, 81, 81, 79, 82, 82, 80, 81, 81, 79, 90, 90, 90, 85, 88, 87, 85, 85, 84, 82, 80, 90, 80, 85, 80,
               80, 85, 80, 80});
  row("Minimarket", {55, 56, 56, 55, 57, 57, 55, 56, 57, 57, 65, 65, 63, 63, 62, 60, 60, 58, 59, 57, 58, 65, 65, 66,
                     75, 75, 76, 75, 75});
  row("IndiaResto", {35, 36, 36, 35, 37, 37, 35, 36, 37, 35, 45, 44, 43, 42, 44, 40, 40, 39, 38, 37, 38, 44, 40, 44,
                     40, 40, 40, 40, 40});
  row("JapanResto", {30, 31, 31, 30, 32, 32, 30, 31, 32, 30, 40, 38, 38, 37, 39, 40, 35, 36, 34, 34, 38, 41, 40, 41,
                     40, 40, 40, 40, 40});
  row("BaratResto", {40, 41, 41, 40, 42, 42, 40, 41, 42, 40, 50, 49, 48, 47, 46, 43, 45, 44, 43, 42, 38, 47, 46, 45,
                     35, 35, 35, 40, 40});
  row("Bar", {40, 41, 41, 40, 42, 42, 40, 41, 42, 40, 50, 49, 48, 48, 46, 43, 45, 44, 42, 43, 38, 48, 45, 45, 35,
              35, 35, 40, 40});
  row("Icecream", {5, 5, 5, 4, 6, 5, 5, 4, 4, 4, 6, 5, 7, 6, 6, 6, 4, 7, 7, 6, 5, 5, 5, 6, 10, 10, 11, 11, 11});
  row("Taco", {5, 4, 4, 5, 5, 6, 6, 4, 6, 6, 6, 5, 6, 6, 6, 6, 7, 5, 6, 6, 5, 6, 5, 7, 11, 10, 10, 11, 11});
  row("Giftshop", {5, 5, 5, 4, 6, 6, 5, 5, 4, 5, 6, 5, 7, 6, 6, 6, 4, 6, 7, 6, 4, 5, 5, 7, 11, 11, 11, 11, 11});
  row("Hotdog", {5, 5, 5, 4, 6, 6, 5, 6, 4, 4, 6, 5, 6, 5, 5, 6, 5, 7, 5, 7, 6, 5, 6, 6, 10, 10, 11, 11, 11});
  return t;
}

// The three surname pools share one list of names, in one order.
Value surnames() {
  // Every call makes a new list, so the three pools are filled by three separate calls and an edit
  // to the names here changes all of them.
  return texts({"Anderson", "Baker",    "Coleman",   "Dalton",  "Ellison",  "Fairbanks", "Garcia", "Hartley",
                "Ingram",   "Jensen",   "Kingsley",  "Lawson",  "Mendoza",  "Nolan",     "Oakley", "Palmer",
                "Quinn",    "Reyes",    "Sullivan",  "Tanaka",  "Underwood", "Valdez",   "Whitaker", "Young",
                "Zimmer",   "Bennett",  "Carver",    "Delgado", "Fletcher", "Holloway",  "Marlowe"});
}

// Makes a record whose keys are guest keys, so {9, 11} becomes Visitor9: true and Visitor11: true.
// Membership can then be tested by key, without a search. Kinds that are left out have no key at
// all, not a false one.
Value setOf(std::initializer_list<int> kinds, const std::string& where) {
  Value s = Value::record();
  for (int k : kinds) put(s, "Visitor" + std::to_string(k), true, where);
  return s;
}

// The counterpart of setOf for groups stored as plain lists of kind numbers, where an entry can be
// picked by position.
Value kindList(std::initializer_list<double> kinds) { return numbers(kinds); }

// The lists of three numbers belong together by position: entry 0 has price 0, gaji_pokok 5 and
// speed 1, and entry 2 has 200, 15 and 2. Adding a step means adding an entry to each of them. The
// single values and the [low, high] pairs hold for all three entries.
Value buildJanitor(const Value& smiley) {
  Value j = Value::record();
  const std::string w = "Employee.Janitor";
  put(j, "nama", "JANITOR", w);
  put(j, "jenis", 1, w);
  put(j, "sex", 0, w);
  put(j, "MAX_MOOD", numbers({3, 4, 5}), w);
  put(j, "smiley", smiley, w);
  put(j, "price", numbers({0, 100, 200}), w);
  put(j, "gaji_pokok", numbers({5, 10, 15}), w);
  put(j, "Exp", numbers({0, 0, 0}), w);
  put(j, "Exp_add", numbers({1, 1, 1}), w);
  put(j, "speedWork", numbers({1, 1.5, 2}), w);
  put(j, "speed", numbers({1, 1.5, 2}), w);
  put(j, "pop", numbers({0.25, 0.5, 0.75}), w);
  // Unlike those of the guest kinds, these ranges are kept inside the record itself.
  put(j, "jamTidur", pair(21, 23), w);
  put(j, "istirahatTimer", pair(25, 60), w);
  put(j, "jamBangun", pair(8, 9), w);
  // Falls from entry to entry, while the other three-entry lists rise or stay level.
  put(j, "breakTimer", numbers({50, 40, 30}), w);
  put(j, "sleepTimer", 125, w);
  put(j, "sleepMinus", numbers({0.25, 0.5, 1}), w);
  return j;
}

}  // namespace

// Must run after the section that fills dataOb.listing, because `Other` of each guest kind is
// worked out here from that listing and not updated later. Records are filled first and attached
// to their parent afterwards.
void buildGuestsAndStaff(Catalogue& c) {
  Value& dataOb = c.dataOb;
  Value smiley = buildSmiley();
  put(dataOb, "Smiley", smiley, "dataOb");
  put(dataOb, "usedTimer", buildUsedTimer(), "dataOb");

  // The other facilities of each kind are derived from the facility listing,
  // which the building section fills first.
  Value listing = Value::list();
  // The check on the container comes first, so has() is asked only when dataOb can hold keys.
  if (dataOb.isContainer() && dataOb.has("listing")) {
    // Goes through a const reference, so the const form of operator[] is used for what is purely a
    // read.
    listing = std::as_const(dataOb)["listing"];
  } else {
    // The build goes on with an empty listing. Every guest kind then gets an empty `Other`, and
    // this entry in the problem list is what tells why.
    catbuild::buildProblems().push_back("Visitor: facility listing missing while the guest kinds were built");
  }

  Value visitor = Value::record();
  // Filled in step with the loop below, one entry per guest kind, so the entry for a kind is at
  // kind - 1: kind 25 is entry 24 and has bedtime [19, 22].
  Value jamTidur = Value::list(), istirahat = Value::list(), jamBangun = Value::list();
  const auto& kinds = guestKinds();
  for (size_t i = 0; i < kinds.size(); ++i) {
    const GuestKind& g = kinds[i];
    // Kinds count from 1 while the table counts from 0; the first row becomes "Visitor1".
    int kind = static_cast<int>(i) + 1;
    std::string key = "Visitor" + std::to_string(kind);
    std::string w = "Visitor." + key;
    Value v = Value::record();
    put(v, "jenis", kind, w);
    put(v, "sex", g.sex, w);
    // Sex 3 marks a couple. Other records lack jenis1 and jenis2 altogether; the zeros in the
    // table are not copied, so a reader must check sex or the key first.
    if (g.sex == 3) {
      put(v, "jenis1", g.jenis1, w);
      put(v, "jenis2", g.jenis2, w);
    }
    // Kind 27, for example, takes kSpecials entry 2, "Odessa Plink" with car 0. The limit 25 and
    // the size of kSpecials depend on each other.
    if (kind >= 25) {
      put(v, "nick", kSpecials[kind - 25].nick, w);
      put(v, "car", kSpecials[kind - 25].car, w);
    }
    put(v, "speed", g.speed, w);
    put(v, "MAX_MOOD", g.maxMood, w);
    put(v, "money", g.money, w);
    put(v, "room_stay", g.roomStay, w);
    put(v, "tip", g.tip, w);
    put(v, "hygiene", g.hygiene, w);
    put(v, "hygCounter", g.hygCounter, w);
    put(v, "medical_prob", g.medicalProb, w);
    put(v, "maxK", g.maxK, w);
    put(v, "old", g.old, w);
    put(v, "smiley", smiley, w);

    Value rooms = Value::list();
    for (const char* r : g.rooms) rooms.push(r);
    // Two lists of equal length, pushed together so that entry i of one belongs to entry i of the
    // other. For kind 1 `Facility` becomes [[Arcade, IndiaResto, Jacuzi, Giftshop], [35, 60, 80,
    // 100]].
    Value liked = Value::list(), weights = Value::list();
    for (const auto& [facility, weight] : g.facility) {
      liked.push(facility);
      weights.push(weight);
    }
    Value likes = Value::record();
    put(likes, "Room", rooms, w + ".likes");
    put(likes, "Room2", g.room2, w + ".likes");
    put(likes, "Facility", Value::list({liked, weights}), w + ".likes");
    put(v, "likes", likes, w);
    // Only the names are passed, not the weights, as otherFacility compares entries with those of
    // the listing.
    put(v, "Other", otherFacility(listing, liked), w);
    put(visitor, key, v, "Visitor");

    jamTidur.push(pair(g.jamTidur.low, g.jamTidur.high));
    istirahat.push(pair(g.istirahat.low, g.istirahat.high));
    jamBangun.push(pair(g.jamBangun.low, g.jamBangun.high));
  }

  const std::string w = "Visitor";
  // These six lists repeat by hand what guestKinds() says. A kind is under Cottage or Lodge by the
  // first entry of its `rooms`, and under Old or TanpaOld by its `old` flag; the last two lists
  // are the Cottage and Lodge kinds without the old ones. Kind 11 is in Cottage and Old, so it is
  // missing from Cottage_TanpaOld. Kinds 25 to 29 are in none of them. Changing a row's first room
  // or flag means changing the lists too.
  put(visitor, "Cottage", kindList({2, 3, 6, 7, 9, 10, 11, 14, 17, 19, 21, 23}), w);
  put(visitor, "Lodge", kindList({1, 4, 5, 8, 12, 13, 15, 16, 18, 20, 22, 24}), w);
  put(visitor, "Old", kindList({11, 12, 13, 14, 15, 16, 22, 23, 24}), w);
  put(visitor, "TanpaOld", kindList({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 17, 18, 19, 20, 21}), w);
  put(visitor, "Cottage_TanpaOld", kindList({2, 3, 6, 7, 9, 10, 17, 19, 21}), w);
  put(visitor, "Lodge_TanpaOld", kindList({1, 4, 5, 8, 18, 20}), w);
  // Couples are in these two sets through a partner: 21 through kind 9, 22 through 11 and 24
  // through 15. In the second set 22, 23 and 24 follow from 12, 14 and 16. Kinds 22 and 24 are
  // therefore in both.
  put(visitor, "halfBaldOldMan", setOf({9, 11, 15, 21, 22, 24}, "Visitor.halfBaldOldMan"), w);
  put(visitor, "shortHairedOldLady", setOf({12, 14, 16, 22, 23, 24}, "Visitor.shortHairedOldLady"), w);

  Value hygiene = Value::record();
  put(hygiene, "chance", numbers({3, 2.5, 2, 1.5, 1}), "Visitor.HYGIENE_RANGE");
  // Five lists of five numbers, as many lists as `chance` has entries; `hygiene` in the guest
  // table also runs from 1 to 5. Extending one of the three calls for a look at the others.
  put(hygiene, "sampah",
      Value::list({numbers({1, 2, 2, 3, 3}), numbers({1, 2, 2, 2, 3}), numbers({1, 1, 2, 2, 3}),
                   numbers({1, 1, 1, 2, 2}), numbers({1, 1, 1, 1, 2})}),
      "Visitor.HYGIENE_RANGE");
  put(visitor, "HYGIENE_RANGE", hygiene, w);
  // Read by position with the result of arrivalChanceEntry: 50 for 09:00 to 14:59, down to 5 from
  // 22:00. The order follows that function's numbering, not the clock, as entry 3 is the early
  // morning.
  put(visitor, "PROB_RANGE", numbers({50, 40, 30, 25, 15, 5}), w);

  put(visitor, "FIRSTNAME_MALE",
      texts({"Adrian", "Ben", "Carlos", "Daniel", "Eddie", "Felix", "George", "Henry", "Ivan", "Jack", "Kevin", "Leo",
             "Marco", "Nathan", "Oscar", "Patrick", "Rafael", "Samuel", "Thomas", "John Paul"}),
      w);
  put(visitor, "SECONDNAME_MALE", surnames(), w);
  put(visitor, "FIRSTNAME_FEMALE",
      texts({"Alice", "Bella", "Clara", "Daisy", "Emma", "Fiona", "Grace", "Hannah", "Isabel", "Julia", "Kate",
             "Lily", "Maya", "Nina", "Olivia", "Rosa", "Sophie"}),
      w);
  put(visitor, "SECONDNAME_FEMALE", surnames(), w);
  put(visitor, "COUPLE_NAME", surnames(), w);
  put(dataOb, "Visitor", visitor, "dataOb");

  // Stored beside Visitor, not in it, so these lists have to be read with the kind number less one
  // and not with the guest key.
  put(dataOb, "jamTidur", jamTidur, "dataOb");
  put(dataOb, "istirahatTimer", istirahat, "dataOb");
  put(dataOb, "jamBangun", jamBangun, "dataOb");

  Value employee = Value::record();
  put(employee, "Janitor", buildJanitor(smiley), "Employee");
  put(employee, "FIRSTNAME",
      texts({"Arnold", "Bruno", "Dennis", "Ernie", "Frank", "Gus", "Hector", "Manny", "Rudy", "Wally"}), "Employee");
  put(employee, "SECONDNAME",
      texts({"Brooks", "Crane", "Finch", "Hale", "Moss", "Pike", "Reed", "Stone", "Tully", "Wade"}), "Employee");
  put(dataOb, "Employee", employee, "dataOb");

  Value compare = Value::record();
  put(compare, "Pengunjung", numbers({10, 20, 30, 40, 50, 60, 70}), "MaximumPembanding");
  put(compare, "Pengguna", numbers({10, 20, 30, 40, 50, 60, 70}), "MaximumPembanding");
  put(dataOb, "MaximumPembanding", compare, "dataOb");
}

}  // namespace pq

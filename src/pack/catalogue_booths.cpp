// The 21 building kinds (dataOb.Booth), the mood record every building shares
// and the facility kinds in menu order (dataOb.listing).
#include "pack/catalogue.h"
#include "pack/catalogue_build.h"
#include "pack/catalogue_lookup.h"

namespace pq {

namespace {

using catbuild::put;
using catbuild::rec;

Value L(std::initializer_list<Value> items) { return Value::list(items); }

// extraUpgrade of a kind: a key, null (open from the start) or no entry.
constexpr const char* kOpen = nullptr;
// Compared as text in kind(), while kOpen is recognised by being a null pointer. An upgrade key
// spelled "-" would be taken for "no entry".
constexpr const char* kNoEntry = "-";

// Names, footprint, pictures, hours and the upgrade that unlocks the kind.
void kind(Value& booths, const char* name, const char* nama, const char* nic, const char* mainJenis, int rows,
          int cols, int fr, int wall, int wallAlpha, int blok, int opened, int closed, const char* extraUpgrade) {
  // standbooth is worked out from the footprint, so it can't disagree with ROWS and COLS: Hotdog
  // at 1 by 1 gets true, Lobby at 4 by 2 gets false. JanitorRoom is 1 by 1 too and gets true,
  // although its mainJenis is not Facility.
  Value r = rec({{"nama", nama},
                 {"nic", nic},
                 {"ROWS", rows},
                 {"COLS", cols},
                 {"standbooth", rows == 1 && cols == 1},
                 {"mainJenis", mainJenis},
                 {"jenis", name},
                 {"fr", fr},
                 {"wall", wall},
                 {"wall_alpha", wallAlpha},
                 {"blok", blok},
                 {"opened", opened},
                 {"closed", closed}});
  // The null test has to come first, because building a std::string from a null pointer is
  // undefined behaviour. An open kind ends up with the key present and null, a kind with no entry
  // lacks the key.
  if (extraUpgrade == kOpen)
    put(r, "extraUpgrade", Value());
  else if (std::string(extraUpgrade) != kNoEntry)
    put(r, "extraUpgrade", extraUpgrade);
  // A second row with the same name would be reported and replace the whole record, so the money,
  // experience and mood rows of a kind must come after its kind row.
  put(booths, name, r, "Booth");
}

// Writes the non-null values into the kind's record; a null leaves the key out.
void fill(Value& booths, const char* name, std::initializer_list<Value::Entry> entries) {
  Value& r = booths.slot(name);
  for (const auto& e : entries)
    if (!e.second.isNull()) put(r, e.first, e.second, name);
}

// A null argument means the kind has no such entry, so readers must test for the key. JanitorRoom
// passes null for booked_price, sumStaff and salary and gets just price, drainpop and pop from
// here.
void money(Value& booths, const char* name, Value price, Value bookedPrice, Value sumStaff, Value salary, int drainpop,
           Value pop) {
  fill(booths, name,
       {{"price", price},
        {"booked_price", bookedPrice},
        {"sumStaff", sumStaff},
        {"salary", salary},
        {"drainpop", drainpop},
        {"pop", pop}});
}

// The four stands have Xmax and no RP_upgrade; the three-level kinds have RP_upgrade and no Xmax.
void experience(Value& booths, const char* name, Value exp, Value xmax, Value expAdd, Value rpUpgrade, Value ut) {
  fill(booths, name, {{"Exp", exp}, {"Xmax", xmax}, {"Exp_add", expAdd}, {"RP_upgrade", rpUpgrade}, {"UT", ut}});
}

// Nests the effects one level deeper, under boostMood. Cottage, Lodge and JanitorRoom have no mood
// row below and so no boostMood entry.
void mood(Value& booths, const char* name, Value served, Value canceled = Value()) {
  Value m = rec({{"served", served}});
  if (!canceled.isNull()) put(m, "canceled", canceled);
  fill(booths, name, {{"boostMood", m}});
}

const Value null;

}  // namespace

// Returns a new list with a quarter of both numbers of each pair: Arcade's first pair [0.02, 0.04]
// gives [0.005, 0.01]. It needs a list of pairs; a stand's served is one flat pair of numbers and
// does not fit.
Value canceledMood(const Value& served) {
  Value out = Value::list();
  for (const Value& pair : served) out.push(Value::list({pair[0].num() / 4, pair[1].num() / 4}));
  return out;
}

// The order matters: the kind rows create the records, the tables add to them, the loop then reads
// served to derive canceled, and the shared boostMood goes in after that loop because it has no
// mainJenis for the loop to read.
void buildBooths(Catalogue& c) {
  Value b = Value::record();

  //   kind          nama                 nic               mainJenis      ROWS COLS fr wall alpha blok open close extraUpgrade
  kind(b, "Lobby", "LOBBY RESORT", "LOBBY", "Lobby", 4, 2, 1, 1, 4, 50, 0, 0, kNoEntry);
  kind(b, "Cottage", "COTTAGE", "COTTAGE", "Room", 2, 2, 4, 13, 16, 51, 0, 0, kNoEntry);
  // In these rows blok goes with the footprint: 50 for 4 by 2, 51 for 2 by 2, 52 for 3 by 3, 53
  // for 4 by 4, 54 for 3 by 4, 55 for 1 by 1 and 56 for this 2 by 3.
  kind(b, "Lodge", "LODGE", "LODGE", "Room", 2, 3, 7, 7, 10, 56, 0, 0, kNoEntry);
  kind(b, "Icecream", "ICE CREAM", "ICE CREAM", "Facility", 1, 1, 19, 37, 38, 55, 9, 20, kOpen);
  // The upgrade's own record names the kind back in its unlocked entry and the self-check compares
  // the two, so "wallpaper" here and "Hotdog" there have to change together.
  kind(b, "Hotdog", "HOTDOG", "HOTDOG", "Facility", 1, 1, 19, 41, 42, 55, 8, 19, "wallpaper");
  kind(b, "Taco", "TACO", "TACO", "Facility", 1, 1, 19, 39, 40, 55, 12, 23, "sauce");
  kind(b, "Giftshop", "GIFTSHOP", "GIFTSHOP", "Facility", 1, 1, 19, 43, 44, 55, 13, 22, "meat");
  kind(b, "Arcade", "ARCADE GAMEZONE", "GAMEZONE", "Facility", 2, 2, 13, 25, 28, 51, 10, 21, "wine");
  kind(b, "Sauna", "SAUNA", "SAUNA", "Facility", 2, 2, 41, 89, 92, 51, 6, 20, kOpen);
  kind(b, "Jacuzi", "JACCUZI", "JACCUZI", "Facility", 2, 2, 32, 71, 74, 51, 6, 0, "heater");
  kind(b, "Gym", "FITNESS CENTER", "FITNESS C.", "Facility", 2, 2, 47, 101, 104, 51, 6, 21, "treadmill");
  kind(b, "Pool", "SWIMMING POOL", "POOL", "Facility", 3, 4, 20, 47, 50, 54, 6, 0, "wifi");
  kind(b, "Medical", "MEDICAL CENTER", "MEDICAL C.", "Facility", 3, 3, 38, 83, 86, 52, 7, 23, "aid");
  kind(b, "Minimarket", "MINIMARKET", "MINI MARKET", "Facility", 3, 3, 35, 77, 80, 52, 0, 0, "irrigation");
  // Hours can run past midnight: closed 5 is less than opened 17, so a plain test for opened <=
  // hour < closed would never hold for this kind.
  kind(b, "Bar", "BAR AND LOUNGE", "BAR", "Facility", 2, 2, 29, 65, 68, 51, 17, 5, "leaf");
  kind(b, "Spa", "SPA AND MASSAGE", "SPA", "Facility", 2, 2, 44, 95, 98, 51, 6, 21, "towel");
  kind(b, "JapanResto", "JAPAN RESTAURANT", "JAPAN RESTO", "Facility", 2, 2, 23, 53, 56, 51, 15, 22, "bamboo");
  kind(b, "BaratResto", "WEST RESTAURANT", "WEST RESTO", "Facility", 2, 2, 26, 59, 62, 51, 14, 21, "uniform");
  kind(b, "IndiaResto", "INDIA RESTAURANT", "INDIA RESTO", "Facility", 2, 2, 16, 31, 34, 51, 8, 20, "palm");
  kind(b, "Golf", "GOLF YARD", "GOLF", "Facility", 4, 4, 10, 19, 22, 53, 6, 17, "gardening");
  kind(b, "JanitorRoom", "JANITOR'S ROOM", "JANITOR'S ROOM", "JanitorRoom", 1, 1, 19, 45, 46, 55, 0, 0, kNoEntry);

  //    kind          price                    booked_price           sumStaff salary drainpop pop
  money(b, "Lobby", L({0, 10000, 20000}), null, 2, L({36, 60, 72}), 1, L({0, 3, 5, 0}));
  money(b, "Cottage", L({1000, 1200, 1440}), L({100, 120, 192}), 0, L({0, 0, 0}), 5, L({1, 1.55, 2, 0.5}));
  money(b, "Lodge", L({2500, 3000, 4000}), L({250, 300, 480}), 0, L({0, 0, 0}), 5, L({1, 1.75, 2.25, 0.75}));
  // The stands pad price and booked_price with zeros to three places, but their salary, and their
  // Exp and UT further down, hold a single number, so a level index beyond the first finds nothing
  // there.
  money(b, "Icecream", L({750, 0, 0}), L({3, 9, 0}), 1, L({9}), 3, L({0.5, 0, 0, 0.2}));
  money(b, "Hotdog", L({800, 0, 0}), L({3, 10, 0}), 1, L({10}), 3, L({0.55, 0, 0, 0.25}));
  money(b, "Taco", L({800, 0, 0}), L({3, 11, 0}), 1, L({14}), 3, L({0.6, 0, 0, 0.3}));
  money(b, "Giftshop", L({900, 0, 0}), L({4, 13, 0}), 1, L({15}), 3, L({0.7, 0, 0, 0.4}));
  money(b, "Arcade", L({4000, 4800, 6400}), L({80, 96, 256}), 0, L({0, 0, 0}), 2, L({0.25, 0.5, 0.75, 0.15}));
  money(b, "Sauna", L({1200, 1440, 1920}), L({24, 29, 77}), 0, L({0, 0, 0}), 2, L({0.25, 0.5, 0.75, 0.15}));
  money(b, "Jacuzi", L({3000, 3600, 4800}), L({60, 72, 192}), 0, L({0, 0, 0}), 2, L({0.25, 0.5, 0.75, 0.15}));
  money(b, "Gym", L({1500, 1800, 2400}), L({30, 36, 96}), 0, L({0, 0, 0}), 2, L({0.25, 0.5, 0.75, 0.15}));
  money(b, "Pool", L({9000, 10800, 14400}), L({180, 216, 576}), 0, L({0, 0, 0}), 2, L({0.6, 0.75, 1, 0.3}));
  money(b, "Medical", L({7500, 9000, 9600}), L({150, 180, 480}), 1, L({35, 42, 50}), 1, L({0.65, 0.75, 1, 0.35}));
  money(b, "Minimarket", L({8000, 9600, 12800}), L({150, 192, 450}), 1, L({31, 39, 43}), 2,
        L({0.6, 0.75, 1, 0.3}));
  money(b, "Bar", L({2500, 3000, 4000}), L({50, 60, 160}), 1, L({30, 36, 42}), 2, L({0.25, 0.5, 0.75, 0.15}));
  money(b, "Spa", L({6000, 7200, 9600}), L({120, 144, 384}), 1, L({38, 45, 53}), 2, L({0.35, 0.5, 0.75, 0.15}));
  money(b, "JapanResto", L({5500, 6600, 8800}), L({110, 132, 352}), 1, L({18, 22, 25}), 2,
        L({0.25, 0.5, 0.75, 0.15}));
  money(b, "BaratResto", L({6000, 7200, 9600}), L({120, 144, 384}), 1, L({18, 22, 25}), 2,
        L({0.25, 0.5, 0.75, 0.15}));
  money(b, "IndiaResto", L({5000, 6000, 8000}), L({100, 120, 320}), 1, L({30, 36, 42}), 2,
        L({0.25, 0.5, 0.75, 0.15}));
  money(b, "Golf", L({12000, 14400, 19200}), L({240, 288, 768}), 0, L({0, 0, 0}), 2, L({0.75, 0.85, 1, 0.4}));
  money(b, "JanitorRoom", L({300, 500, 800}), null, null, null, 3, L({0.75, 1.25, 1.75, 0.5}));
  // fill() is called directly because money() has no place for these two keys, which no other kind
  // has.
  fill(b, "JanitorRoom", {{"hire_price", L({150, 210, 250})}, {"gaji_pokok", L({15, 20, 25})}});

  //         kind          Exp               Xmax Exp_add (levels 1, 2, 3)                               RP_upgrade    UT
  experience(b, "Lobby", L({0, 350, 1000}), null, L({L({2, 1, 1, 1}), L({4, 3, 2, 1}), L({6, 5, 2, 1})}),
             L({0, 6, 10}), L({0, 0, 0}));
  experience(b, "Cottage", L({0, 12, 28}), null, L({L({2, 2, 1, 1}), L({3, 2, 2, 1}), L({5, 4, 2, 1})}),
             L({0, 3, 8}), L({0, 0, 0}));
  experience(b, "Lodge", L({0, 13, 30}), null, L({L({3, 2, 1, 1}), L({4, 3, 2, 1}), L({6, 5, 2, 1})}),
             L({0, 4, 9}), L({0, 0, 0}));
  // A stand's Exp_add is still a list of rows, [[1]], so a row is picked before a number just as
  // for the three-level kinds.
  experience(b, "Icecream", L({0}), 120, L({L({1})}), null, L({0}));
  experience(b, "Hotdog", L({0}), 110, L({L({1})}), null, L({0}));
  experience(b, "Taco", L({0}), 105, L({L({1})}), null, L({0}));
  experience(b, "Giftshop", L({0}), 100, L({L({1})}), null, L({0}));
  experience(b, "Arcade", L({0, 50, 121}), null, L({L({2, 1, 1, 1}), L({3, 2, 1, 1}), L({4, 3, 2, 1})}),
             L({0, 3, 7}), L({0, 2, 5}));
  experience(b, "Sauna", L({0, 32, 95}), null, L({L({1, 1, 1, 1}), L({2, 2, 1, 1}), L({3, 2, 2, 1})}),
             L({0, 3, 7}), L({0, 2, 5}));
  experience(b, "Jacuzi", L({0, 40, 111}), null, L({L({1, 1, 1, 1}), L({2, 2, 1, 1}), L({3, 2, 2, 1})}),
             L({0, 3, 7}), L({0, 2, 5}));
  experience(b, "Gym", L({0, 42, 102}), null, L({L({1, 1, 1, 1}), L({2, 2, 1, 1}), L({3, 2, 2, 1})}),
             L({0, 3, 7}), L({0, 2, 5}));
  experience(b, "Pool", L({0, 73, 191}), null, L({L({3, 2, 2, 1}), L({4, 3, 2, 2}), L({5, 4, 3, 2})}),
             L({0, 6, 9}), L({0, 4, 7}));
  experience(b, "Medical", L({0, 30, 90}), null, L({L({3, 2, 1, 1}), L({4, 3, 2, 1}), L({5, 4, 3, 1})}),
             L({0, 5, 8}), L({0, 3, 6}));
  experience(b, "Minimarket", L({0, 60, 185}), null, L({L({3, 2, 2, 1}), L({4, 3, 2, 1}), L({5, 4, 3, 1})}),
             L({0, 5, 8}), L({0, 0, 0}));
  experience(b, "Bar", L({0, 35, 98}), null, L({L({1, 1, 1, 1}), L({2, 2, 1, 1}), L({3, 2, 2, 1})}),
             L({0, 3, 7}), L({0, 2, 5}));
  experience(b, "Spa", L({0, 51, 145}), null, L({L({2, 1, 1, 1}), L({3, 2, 1, 1}), L({4, 3, 2, 1})}),
             L({0, 4, 7}), L({0, 2, 5}));
  experience(b, "JapanResto", L({0, 50, 142}), null, L({L({2, 1, 1, 1}), L({3, 2, 1, 1}), L({4, 3, 2, 1})}),
             L({0, 3, 7}), L({0, 2, 5}));
  experience(b, "BaratResto", L({0, 52, 147}), null, L({L({2, 1, 1, 1}), L({3, 2, 1, 1}), L({4, 3, 2, 1})}),
             L({0, 4, 7}), L({0, 2, 5}));
  experience(b, "IndiaResto", L({0, 52, 140}), null, L({L({2, 1, 1, 1}), L({3, 2, 1, 1}), L({4, 3, 2, 1})}),
             L({0, 3, 7}), L({0, 2, 5}));
  experience(b, "Golf", L({0, 80, 200}), null, L({L({4, 3, 2, 1}), L({5, 4, 3, 2}), L({6, 5, 4, 2})}),
             L({0, 8, 10}), L({0, 4, 7}));
  experience(b, "JanitorRoom", L({0, 0, 0}), null, null, L({0, 1, 2}), null);

  // Mood effects. The lobby's `served` is one value per level; the stands'
  // one pair with their own `canceled`; the walk-in facilities' one pair per
  // level, their `canceled` derived below.
  mood(b, "Lobby", L({0.1, 0.2, 0.3}));
  mood(b, "Icecream", L({0.15, 0.3}), L({0.05, 0.075}));
  // A stand's canceled does not follow the quarter rule and has to be written out: 0.4 goes with
  // 0.09 here, where a quarter would be 0.1.
  mood(b, "Hotdog", L({0.15, 0.4}), L({0.075, 0.09}));
  mood(b, "Taco", L({0.15, 0.4}), L({0.075, 0.09}));
  mood(b, "Giftshop", L({0.1, 0.25}), L({0.05, 0.075}));
  mood(b, "Arcade", L({L({0.02, 0.04}), L({0.03, 0.05}), L({0.05, 0.06})}));
  mood(b, "Sauna", L({L({0.025, 0.04}), L({0.03, 0.05}), L({0.05, 0.075})}));
  mood(b, "Jacuzi", L({L({0.03, 0.05}), L({0.035, 0.06}), L({0.055, 0.075})}));
  mood(b, "Gym", L({L({0.03, 0.07}), L({0.035, 0.075}), L({0.055, 0.09})}));
  mood(b, "Pool", L({L({0.03, 0.07}), L({0.035, 0.075}), L({0.055, 0.09})}));
  mood(b, "Medical", L({L({0.03, 0.07}), L({0.035, 0.075}), L({0.055, 0.09})}));
  mood(b, "Minimarket", L({L({0.035, 0.1}), L({0.04, 0.12}), L({0.065, 0.15})}));
  mood(b, "Bar", L({L({0.035, 0.09}), L({0.04, 0.1}), L({0.07, 0.1})}));
  mood(b, "Spa", L({L({0.035, 0.05}), L({0.04, 0.07}), L({0.065, 0.07})}));
  mood(b, "JapanResto", L({L({0.035, 0.1}), L({0.04, 0.12}), L({0.07, 0.12})}));
  mood(b, "BaratResto", L({L({0.04, 0.08}), L({0.045, 0.12}), L({0.075, 0.12})}));
  mood(b, "IndiaResto", L({L({0.035, 0.07}), L({0.04, 0.09}), L({0.065, 0.09})}));
  mood(b, "Golf", L({L({0.04, 0.1}), L({0.055, 0.12}), L({0.1, 0.15})}));

  // Every kind is filled: now the walk-in facilities' cancellation losses.
  for (auto& [name, r] : b.entries()) {
    // Leaves 13 of the 21 kinds: the lobby, the two room kinds and the janitor room are not
    // Facility, and the four stands bring their own canceled. A new facility larger than 1 by 1
    // lands here and needs a mood() row made of pairs.
    if (r["mainJenis"].text() != "Facility" || r["standbooth"].flag()) continue;
    Value boost = r["boostMood"];
    put(boost, "canceled", canceledMood(boost["served"]), name);
  }

  // Shared by every building, beside the kinds.
  put(b, "boostMood",
      rec({{"targeted", 0.02}, {"antri", L({0.007, 0.01, 0.0125})}, {"masuk", L({0.01, 0.0125, 0.0175})}}), "Booth");

  // Booth now has 22 entries, the 21 kinds and boostMood, so code that walks it must allow for
  // boostMood, which has no price or mainJenis. The listing below is written by hand and has to
  // match the Facility kinds: 21 less Lobby, Cottage, Lodge and JanitorRoom is 17.
  put(c.dataOb, "Booth", b, "dataOb");
  // The facility kinds in menu order.
  put(c.dataOb, "listing",
      L({"Icecream", "Hotdog", "Taco", "Giftshop", "Arcade", "Sauna", "Jacuzi", "Gym", "Pool", "Medical",
         "Minimarket", "Bar", "Spa", "JapanResto", "BaratResto", "IndiaResto", "Golf"}),
      "dataOb");
}

}  // namespace pq

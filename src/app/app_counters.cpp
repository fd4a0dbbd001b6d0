// The money entry, the resort counters and the guests' share of popularity.
#include <cmath>
#include <unordered_set>
#include <vector>

#include "app/app_tables.h"
#include "app/application.h"
#include "app/live_objects.h"
#include "platform/tween.h"

namespace pq {

namespace {

std::string whole(double n) { return Value(std::trunc(n)).str(); }

}  // namespace

// Call this after the change it reports: rooms and janitor rooms are counted again from their
// records and ignore `amount`, while money and facility counts are moved by it, down if it is
// negative. The closing realTimeResort has no branch for "money", so that kind ends here.
void Application::updateRealTime(const std::string& kind, double amount, const std::string& sub, const Value&) {
  if (kind == "money") {
    money = toInt32(static_cast<double>(money) + amount);
    if (sub == "bonus") {
      Value& bonus = game.slot("MISC").slot("Bonus");
      bonus = bonus.num() + amount;
    }
    // The new balance must be stored before these checks, since the money achievements compare
    // against it. An award pays its bonus through this same method, so the call can nest; the
    // award marks its key before paying, which keeps it from being given twice.
    ubahNominal(money);
    CheckAchievements("acv_greenBucks");
    CheckAchievements("acv_bagOfGold");
    CheckMissions("x_money");
    CheckMissions("x_money2");
    if (amount < 0) {
      // Spending is kept as a positive running total: an amount of -500 adds 500.
      money_spend = toInt32(static_cast<double>(money_spend) + std::fabs(amount));
      CheckMissions("spend_1");
    }
  } else if (kind == "Room") {
    const Value& objects = game["objects"];
    navigator2->updateData("Room", static_cast<double>(objects[sub].size()), sub);
    CheckMissions("connect_tiles");
    CheckMissions("all_booth");
  } else if (kind == "Facility") {
    // SUM holds one count per facility kind, apart from the record list that checkTotalFacility
    // counts. The two must change together, because missions, achievements and ifAdaFacilityLevel
    // read SUM.
    Value& count = game.slot("SUM").slot(sub);
    count = count.num() + amount;
    navigator2->updateData("Facility", count.num(), sub);
    CheckMissions("x_facility");
    if (sub == "Giftshop")
      CheckMissions("x_giftshop");
    else if (sub == "Medical")
      CheckMissions("x_medical");
    else if (sub == "Minimarket")
      CheckMissions("x_minimarket");
    else if (sub == "BaratResto")
      CheckMissions("x_baratResto");
    else if (sub == "Pool" || sub == "Golf")
      CheckMissions("x_PoolGolf");
    CheckMissions("xx_facility");
    CheckMissions("xxx_facility");
    CheckMissions("all_booth");
  } else if (kind == "JanitorRoom") {
    navigator2->updateData("JanitorRoom", checkTotalJanitorRoom(), sub);
    CheckMissions("all_booth");
  }
  realTimeResort(kind);
}

// Refreshes the figures of one area: totals are taken again, shown on the panels and handed to the
// missions that depend on them. An unknown kind does nothing.
void Application::realTimeResort(const std::string& kind) {
  if (kind == "popularity") {
    navigator3->setPopularityText(Value(popularity_fix).str() + "%");
  } else if (kind == "employee" || kind == "JanitorRoom") {
    navigator1->setText("employee_t", std::to_string(checkTotalJanitorRoom()) + "(" +
                                          std::to_string(checkTotalJanitors()) + ")");
    CheckMissions("one_janitor");
    CheckMissions("x_janitor");
    double n = checkTotalJanitorRoom() + checkTotalFacility() + checkTotalRooms();
    CheckMissions("x_booths", n);
    CheckMissions("x_booths2", n);
  } else if (kind == "visitor") {
    // This count must come first, because it also refreshes `couples`, which x_couples is given
    // below.
    uint32_t n = countVisitorInsideResort();
    total_visitorInside = n;
    navigator1->setText("visitor_t", std::to_string(n));
    CheckMissions("first_spcVisitor");
    for (const char* k : {"x_visitors", "x_visitors2", "x_visitors3"}) CheckMissions(k, n);
    CheckMissions("x_couples", couples);
    for (const char* k : {"brisella", "mr_gumbo", "odessa_plink", "cyrus", "thaddeus", "x_spcVisitor", "x_spcVisitor2"})
      CheckMissions(k);
    CheckAchievements("acv_rookieResort", n);
  } else if (kind == "Room") {
    // Cottages and lodges have no part in the SUM update, so these two counters are what the
    // achievements and the special guests' conditions read.
    jumlah_cottage = static_cast<uint32_t>(game["objects"]["Cottage"].size());
    jumlah_lodge = static_cast<uint32_t>(game["objects"]["Lodge"].size());
    double n = checkTotalRooms();
    navigator1->setText("room_t", whole(n));
    for (const char* k : {"build_room", "x_room", "xx_room"}) CheckMissions(k, n);
    for (const char* k : {"one_lodge", "x_lodge", "xx_lodge"}) CheckMissions(k, jumlah_lodge);
    // `n` grows from mission to mission: 8 rooms are tested alone, then 13 with 5 facilities, then
    // 15 with 2 janitor rooms.
    n += checkTotalFacility();
    CheckMissions("x_facilityRoom", n);
    n += checkTotalJanitorRoom();
    CheckMissions("x_booths", n);
    CheckMissions("x_booths2", n);
  } else if (kind == "scenery") {
    double n = checkTotalScenery();
    navigator1->setText("scenery_t", whole(n));
    CheckMissions("put_scenery", n);
    CheckMissions("scenery_grass");
    CheckMissions("x_maple");
    for (const char* k : {"x_tree", "xx_tree", "xx_tree2", "xx_tree3", "xx_tree4", "xx_tree5"}) CheckMissions(k, n);
  } else if (kind == "Facility") {
    double n = checkTotalFacility();
    navigator1->setText("facility_t", whole(n));
    CheckMissions("build_facility", n);
    n += checkTotalRooms();
    CheckMissions("x_facilityRoom", n);
    n += checkTotalJanitorRoom();
    CheckMissions("x_booths", n);
    CheckMissions("x_booths2", n);
    // Passes the number of different stand kinds built, not the number of stands.
    CheckMissions("x_minibooth", countMinibooth(true));
  }
}

// Rolls the displayed money towards `target`; `money` itself already holds the new balance. A
// running roll is stopped first and the new one starts from the figure on show, so a payment
// arriving when 1200 is displayed continues from 1200 without a jump.
void Application::ubahNominal(int32_t target) {
  tweens().killTweensOf(&money_tampil);
  moneyShown_ = money_tampil;
  TweenOptions opts;
  opts.round = true;
  opts.onUpdate = [this] {
    money_tampil = toInt32(moneyShown_);
    gantiTeksMoney();
  };
  tweens().to(&money_tampil, 0.8, {{&moneyShown_, static_cast<double>(target)}}, opts);
}

void Application::gantiTeksMoney() { navigator3->setMoney(money_tampil); }

void Application::CollectsVisitorValues() {
  // Only the change in the guests' share is added to the total, leaving the other shares alone: a
  // share going from 10 to 12 adds 2. It therefore has to be read both before and after the write.
  double before = popularityVisitor();
  const Value& misc = game["MISC"];
  game.slot("popularity").set("Visitor", misc["ValueUser"].num() + misc["RateOutResort"].num());
  double after = popularityVisitor();
  popularity += after - before;
  hitungPopularity();
  realTimeResort("popularity");
  if (navigatorX) navigatorX->setText("visitorpop_t", game["popularity"]["Visitor"].str() + "%");
}

// Adds to running sums and derives a rate from their average. With 4 guests worth 300 in all the
// average is 75; at popularity 50 the factor is 0.004 * 10, so the rate is 3.
void Application::CollectsOutResortValues(double count, double value) {
  Value& misc = game.slot("MISC");
  misc.set("OutResort", misc["OutResort"].num() + count);
  misc.set("ValueOutResort", misc["ValueOutResort"].num() + value);
  double out = misc["OutResort"].num();
  // No rated guest yet: no average to take.
  misc.set("RateOutResort", out != 0 ? misc["ValueOutResort"].num() / out * (pengaliValueUser() * 10) : 0.0);
  CollectsVisitorValues();
}

// Popularity 50 gives x = 0.2 and a factor of 0.004. When x is not positive, the 0.051 offset
// keeps the factor above zero down to popularity 0, where it is 0.00002.
double Application::pengaliValueUser() const {
  double x = popularity * 0.005 - 0.05;
  return x > 0 ? x * 0.02 : (0.051 + x) * 0.02;
}

// More than a query: it brings both inside lists into line with `visitors` and recounts `couples`.
// The flag changes only which number is returned.
uint32_t Application::countVisitorInsideResort(bool couplesOnly) {
  couples = 0;
  // The lists are edited through these two variables and never stored back, so the method depends
  // on a copied Value sharing its list with the original.
  Value regular = game["visitors_insideResort"];
  Value special = game["visitorsSpecial_insideResort"];
  if (!regular.isList()) game.set("visitors_insideResort", regular = Value::list());
  if (!special.isList()) game.set("visitorsSpecial_insideResort", special = Value::list());
  // Guests that are gone leave the lists.
  for (Value* l : {&regular, &special})
    for (int i = static_cast<int>(l->size()) - 1; i >= 0; --i)
      if (!(*l)[i].as<LiveGuest>()) l->removeAt(i);
  // Each list's guests by id, so the pass below is linear in the guests.
  std::unordered_set<double> in[2];
  // Index 0 is the regular list and 1 the special one. The pointer needs no test here because
  // entries without a live guest have just been removed.
  for (int k = 0; k < 2; ++k)
    for (const Value& g : (k ? special : regular).items()) in[k].insert(g.as<LiveGuest>()->guestId());
  std::unordered_set<double> leaving[2];
  for (const Value& rec : game["visitors"].items()) {
    auto* guest = rec["ob"].as<LiveGuest>();
    if (!guest) continue;
    const int k = guest->guestSpecial() ? 1 : 0;
    const double id = guest->guestId();
    if (guest->guestInsideResort()) {
      // The insert succeeds only for an id not yet in the set, so a guest already listed isn't
      // added again.
      if (in[k].insert(id).second) (k ? special : regular).push(rec["ob"]);
      if (!guest->guestSpecial() && !guest->guestSingle()) ++couples;
    } else if (in[k].erase(id)) {
      // The guest is outside but still listed. The removal waits, so that the list is searched
      // once for all who left instead of once per guest.
      leaving[k].insert(id);
    }
  }
  // The first entry of each guest that left goes.
  for (int k = 0; k < 2; ++k) {
    if (leaving[k].empty()) continue;
    Value& list = k ? special : regular;
    std::vector<int> gone;
    for (int i = 0; i < static_cast<int>(list.size()); ++i)
      if (leaving[k].erase(list[i].as<LiveGuest>()->guestId())) gone.push_back(i);
    // Removing from the back keeps the remaining indexes valid: with 1 and 4 to go, taking 4 first
    // leaves entry 1 in place.
    for (auto i = gone.rbegin(); i != gone.rend(); ++i) list.removeAt(*i);
  }
  if (couplesOnly) return couples;
  return static_cast<uint32_t>(regular.size() + special.size());
}

// Stores the number of stands in total_minibooth on every call; the return value is the number of
// kinds built, or 0 when `kinds` is false. Counts of 3, 0 and 2 store 5 and return 2.
uint32_t Application::countMinibooth(bool kinds) {
  const Value& sum = game["SUM"];
  double total = 0;
  uint32_t built = 0;
  for (const std::string& k : apptables::kStands) {
    total += sum[k].num();
    if (sum[k].num() > 0) ++built;
  }
  total_minibooth = toUint32(total);
  return kinds ? built : 0;
}

void Application::countTotalBooth() {
  // Must be set before the checks: acv_grandResort compares total_booth with 25.
  total_booth = checkTotalBooths();
  CheckAchievements("acv_grandResort");
  CheckAchievements("acv_superDev");
}

uint32_t Application::checkTotalFacility() const {
  return static_cast<uint32_t>(game["objects"]["Facility"].size());
}
uint32_t Application::checkTotalJanitorRoom() const {
  return static_cast<uint32_t>(game["objects"]["JanitorRoom"].size());
}
uint32_t Application::checkTotalScenery() const { return static_cast<uint32_t>(game["objects"]["Scenery"].size()); }
uint32_t Application::checkTotalJanitors() const { return static_cast<uint32_t>(game["janitors"].size()); }

// Credits the points to the janitors' share and raises SampahDay by one per call, however many
// points were given. Both are written before the trash missions are tested.
void Application::Janitor_addRPTiapCleanSampah(uint32_t points) {
  Value& total = game.slot("totalRP");
  total.set("Janitor", std::as_const(total)["Janitor"].num() + points);
  Value& misc = game.slot("MISC");
  misc.set("SampahDay", std::as_const(misc)["SampahDay"].num() + 1);
  hitungTotalRP(false, points);
  CheckMissions("x_trash");
  CheckMissions("x_trash2");
}

// Tests for `n` different kinds, not `n` buildings: three pools and no golf course count as 1 of
// {Pool, Golf}. With `n` at 0 the answer is true.
bool Application::adaFacilityJumlah(const std::vector<std::string>& kinds, uint32_t n) const {
  uint32_t found = 0;
  const Value& sum = game["SUM"];
  for (const std::string& k : kinds) {
    if (found >= n) break;
    if (sum[k].num() > 0) ++found;
  }
  return found >= n;
}

namespace {

// Counts records whose booth has reached `level` or more, stopping at `stopAt`, so the result is
// capped there and is no full total. Records without a live booth are passed over, and an empty
// `kind` accepts every kind.
uint32_t countAtLevel(const Value& records, uint32_t level, uint32_t stopAt, const std::string& kind = "") {
  uint32_t n = 0;
  for (const Value& rec : records.items()) {
    if (n >= stopAt) break;
    if (!kind.empty() && rec["jenis"].text() != kind) continue;
    auto* booth = rec["ob"].as<LiveBooth>();
    if (booth && booth->boothLevel() >= level) ++n;
  }
  return n;
}

}  // namespace

uint32_t Application::ifAdaCottageLevel(uint32_t level, uint32_t stopAt) const {
  return countAtLevel(game["objects"]["Cottage"], level, stopAt);
}

uint32_t Application::ifAdaLodgeLevel(uint32_t level, uint32_t stopAt) const {
  return countAtLevel(game["objects"]["Lodge"], level, stopAt);
}

uint32_t Application::ifAdaRoomLevel(uint32_t level, uint32_t stopAt) const {
  uint32_t n = ifAdaCottageLevel(level, stopAt);
  // Lodges are counted up to the full `stopAt` again, so the sum can exceed it: with a stop of 3,
  // 2 cottages and 3 lodges give 5. Compare the result with >=, not ==.
  if (n < stopAt) n += ifAdaLodgeLevel(level, stopAt);
  return n;
}

uint32_t Application::ifAdaFacilityLevel(const std::string& kind, uint32_t level, uint32_t stopAt) const {
  // Spares the walk through all facilities when none of this kind is counted in SUM.
  if (game["SUM"][kind].num() == 0) return 0;
  return countAtLevel(game["objects"]["Facility"], level, stopAt, kind);
}

}  // namespace pq

// A guest's choices: its preference list, the search for a building of a
// facility kind (with the re-visit test), the first move on arrival and the
// promise of a room count.
#include <algorithm>
#include <unordered_map>

#include "app/application.h"
#include "pack/catalogue.h"
#include "pack/co.h"
#include "pack/instance/balon.h"
#include "pack/instance/booths/booth.h"
#include "pack/instance/booths/booth_kinds.h"
#include "pack/instance/visitor.h"
#include "platform/random.h"

namespace pq {

namespace {

// A kind missing from the catalogue is no stand kind: `has` is asked first, so the flag is read
// from a real entry only.
bool isStandKind(const std::string& kind) {
  const Value& booths = serbi().dataOb["Booth"];
  return booths.has(kind) && booths[kind]["standbooth"].flag();
}

double roll100() { return random01() * 100; }

// The facility records of a resort by kind, each with its position in the
// list `Facility` of `objects`. Made again at every new tick of the clock and
// whenever the list changed under it.
struct FacilityIndex {
  // The weak link tells whether the building still lives. It is asked before the raw pointer is
  // compared, since a new building could stand at the address of a freed one.
  struct Entry {
    int position;
    std::weak_ptr<DisplayObject> life;
    Booth* booth;
  };
  const Application* app = nullptr;
  const void* items = nullptr;
  size_t size = 0;
  uint32_t counter = 0;
  std::unordered_map<std::string, std::vector<Entry>> byKind;
  static const std::vector<Entry> none;

  // Compares the application, the list's address and size, and the clock's counter. A record
  // exchanged for another within one tick leaves all four alike, which is why `of` also checks the
  // entries it hands out.
  bool stale(const Application& a, const Value& list) const {
    return app != &a || items != &list.items() || size != list.size() || counter != a.counter;
  }
  void rebuild(const Application& a, const Value& list) {
    app = &a;
    items = &list.items();
    size = list.size();
    counter = a.counter;
    // The vectors are emptied but the keys stay, so a kind whose last building is gone answers
    // with an empty list.
    for (auto& [kind, entries] : byKind) entries.clear();
    int position = 0;
    for (const Value& r : list) {
      if (auto* b = r["ob"].as<Booth>()) byKind[b->jenis].push_back({position, b->weak_from_this(), b});
      // Records that are no `Booth` are counted too, so the position stays the index in the list
      // itself.
      ++position;
    }
  }
  // The entries of a kind; a record moved or gone since the index was made
  // makes it again.
  const std::vector<Entry>& of(const Application& a, const Value& list, const std::string& kind) {
    if (stale(a, list)) rebuild(a, list);
    auto it = byKind.find(kind);
    if (it == byKind.end()) return none;
    for (const Entry& e : it->second)
      if (e.life.expired() || std::as_const(list)[e.position]["ob"].as<Booth>() != e.booth) {
        // The rebuild empties the very vector this loop walks, so the loop is left at once and the
        // kind looked up again. The reference returned holds only until the next rebuild.
        rebuild(a, list);
        it = byKind.find(kind);
        return it == byKind.end() ? none : it->second;
      }
    return it->second;
  }
};
const std::vector<FacilityIndex::Entry> FacilityIndex::none;

FacilityIndex& facilityIndex() {
  // One index is shared by the guests; the first search after a change pays for the rebuild.
  static FacilityIndex index;
  return index;
}

}  // namespace

// ---- The preference list -----------------------------------------------------------

void Visitor::RListFacility() {
  // Both lists carry a name key beside their entries: the kind's name holds the index of its
  // entry, so a reader finds it as `list[list[kind].i()]`. The index is taken before the push,
  // while the size is still the place the entry will get.
  Value rooms = Value::list(), facilities = Value::list();
  tujuanList = Value::list();
  tujuanList.set("BlackList", Value::list());
  const Value& likes = std::as_const(REF)["likes"];
  for (const Value& k : likes["Room"]) {
    rooms.set(k.text(), static_cast<int>(rooms.size()));
    rooms.push(Value::record({{"jenis", k.text()}, {"visit", 0}, {"maxVisit", 1}}));
  }
  rooms.set("visited", false);

  std::vector<std::string> kinds;
  std::vector<double> bounds;
  for (const Value& k : likes["Facility"][0]) kinds.push_back(k.text());
  for (const Value& b : likes["Facility"][1]) bounds.push_back(b.num());
  // A liked kind without a bound of its own gets 100, and bounds beyond the last kind are cut off,
  // so both vectors can be erased from at the same index.
  bounds.resize(kinds.size(), 100);
  int c = 7;
  auto entry = [](const std::string& kind, int maxVisit) {
    return Value::record({{"jenis", kind}, {"visit", 0}, {"maxVisit", maxVisit}});
  };
  while (!kinds.empty()) {
    if (kinds.size() == 1) {
      // The last kind left needs no draw and takes the present `c` as its limit.
      Value e = entry(kinds[0], c);
      e.set("counter", 0);
      facilities.push(e);
      kinds.clear();
      break;
    }
    size_t j = kinds.size();
    // The first bound at or above the roll picks the kind: with bounds 30, 60 and 100, a roll of
    // 45 picks the second. Once the 100 has been drawn and erased, a roll of 80 finds none, `j`
    // stays at the end and the roll is repeated.
    while (j == kinds.size()) {
      const double r = roll100();
      j = static_cast<size_t>(std::find_if(bounds.begin(), bounds.end(), [&](double b) { return b >= r; }) -
                              bounds.begin());
    }
    // A stand kind leaves `c` as it is; another kind lowers it, so kinds drawn later tend to get
    // fewer visits.
    if (isStandKind(kinds[j])) {
      facilities.push(entry(kinds[j], co::randomRange(c, c + 2)));
    } else {
      facilities.push(entry(kinds[j], co::randomRange(c, c + 1)));
      --c;
    }
    kinds.erase(kinds.begin() + static_cast<long>(j));
    bounds.erase(bounds.begin() + static_cast<long>(j));
  }
  // Five drawn kinds that are no stands bring `c` from 7 to 2; the other kinds then start from 3.
  c = std::max(c, 3);
  std::vector<std::string> others;
  for (const Value& k : std::as_const(REF)["Other"]) others.push_back(k.text());
  while (!others.empty()) {
    const auto i = static_cast<size_t>(co::randomRangeR(static_cast<int>(others.size())));
    if (isStandKind(others[i])) {
      facilities.push(entry(others[i], co::randomRange(2, 3)));
    } else {
      facilities.push(entry(others[i], c));
      // Stops at 1, so that a kind far down the list can still be visited once.
      if (c > 1) --c;
    }
    others.erase(others.begin() + static_cast<long>(i));
  }

  // Most visits first, and equal limits keep the order they were drawn in. Sorting moves the
  // entries, so the name keys are written only now, into a new list; `searchLikedFacilities` walks
  // it in this order.
  std::vector<Value> sorted(facilities.begin(), facilities.end());
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const Value& a, const Value& b) { return a["maxVisit"].num() > b["maxVisit"].num(); });
  Value ordered = Value::list();
  for (const Value& e : sorted) {
    ordered.set(e["jenis"].text(), static_cast<int>(ordered.size()));
    ordered.push(e);
  }
  tujuanList.set("Room", rooms);
  tujuanList.set("Facility", ordered);
}

// ---- Candidates and the facility search ------------------------------------------------

Visitor::CandidateLists& Visitor::insertListTemp(const std::string& category, const std::string& kind) {
  // The lists of a kind live in `temp_lists` and are filled again by the next call for that kind,
  // so the reference is good only until then. The affordable lists repeat entries of the other
  // two.
  CandidateLists& lists = temp_lists[kind];
  lists.clear();
  if (!parent_ || !main) return lists;
  // Price and purse are compared in 64 bits, so a purse below zero stays below a price of 0
  // instead of wrapping to a huge unsigned sum.
  const int64_t purse = money;
  auto place = [&](Booth* b) {
    // Distance in cells along both axes: from (7, 6) to (10, 4) it is 3 + 2 = 5.
    const int d = std::abs(static_cast<int>(b->ptile.x) - cellX_) + std::abs(static_cast<int>(b->ptile.y) - cellY_);
    const bool afford = static_cast<int64_t>(b->booked_price) <= purse;
    if (b->step(b->center, cellX_, cellY_)) {
      lists.path.push_back({b, d});
      if (afford) lists.path_afford.push_back({b, d});
    } else {
      lists.no_path.push_back({b, d});
      if (afford) lists.no_path_afford.push_back({b, d});
    }
  };
  if (category == "Room") {
    for (const Value& r : std::as_const(parent_->rooms)[kind]) {
      auto* room = r.as<GuestRoom>();
      if (room && room->builded && !room->temp_booked && !room->booked) place(room);
    }
  } else {
    const Value& list = std::as_const(main->game)["objects"]["Facility"];
    const Value& black = std::as_const(tujuanList)["BlackList"];
    for (const FacilityIndex::Entry& e : facilityIndex().of(*main, list, kind)) {
      Booth* b = e.booth;
      if (!b->builded || !b->opened || b->visitor_antri.size() >= b->max_antri) continue;
      // This test changes state: it counts down the re-visit wait and may roll. It therefore runs
      // only for buildings that are open and have a queue place, and it comes before the
      // blacklist, so a blacklisted building's wait runs down too.
      if (!ifSyaratCollects(b->name, kind, e.position)) continue;
      if (black.indexOf(Value(b->name)) >= 0) continue;
      place(b);
    }
  }
  // Nearest first, which lets `pickCandidate` take the front; equal distances keep the order of
  // the source list.
  for (auto* l : {&lists.path, &lists.path_afford, &lists.no_path, &lists.no_path_afford})
    std::stable_sort(l->begin(), l->end(), [](const Candidate& a, const Candidate& b) { return a.dmin < b.dmin; });
  return lists;
}

bool Visitor::cariFacility(const std::string& kind, bool reachable, bool unreachable, bool affordOnly) {
  const Value& list = std::as_const(tujuanList)["Facility"];
  if (!list.has(kind)) return false;
  const Value& e = list[list[kind].i()];
  // A kind whose visits are used up is refused, except that an old guest may go on to Medical.
  if (!(old && kind == "Medical") && !(e["visit"].num() < e["maxVisit"].num())) return false;
  if (kind == "Medical" && !(random01() * 101 <= std::as_const(REF)["medical_prob"].num())) return false;
  Booth* chosen = pickCandidate(insertListTemp("Facility", kind), reachable, unreachable, affordOnly);
  if (!chosen) return false;
  // Written on success only. After a false answer `temp_destination` still holds whatever was
  // there before.
  temp_destination = targetOf(chosen);
  return true;
}

// A reachable building wins over an unreachable one, and an affordable one over a dearer one.
// Among the reachable the nearest is taken, among the unreachable a random one. With `affordOnly`
// the dearer lists are left alone, and null means that nothing fits.
Booth* Visitor::pickCandidate(const CandidateLists& c, bool reachable, bool unreachable, bool affordOnly) {
  Booth* chosen = nullptr;
  if (reachable) {
    if (!c.path_afford.empty())
      chosen = c.path_afford.front().ob;
    else if (!affordOnly && !c.path.empty())
      chosen = c.path.front().ob;
  }
  auto anyOf = [](const std::vector<Candidate>& l) {
    return l[static_cast<size_t>(co::randomRangeR(static_cast<int>(l.size())))].ob;
  };
  if (!chosen && unreachable) {
    if (!c.no_path_afford.empty())
      chosen = anyOf(c.no_path_afford);
    else if (!affordOnly && !c.no_path.empty())
      chosen = anyOf(c.no_path);
  }
  return chosen;
}

// Decides whether a building may be a candidate, by what the guest visited before. The chances are
// in percent and grow with the share of visits used, an early list position and the popularity.
bool Visitor::ifSyaratCollects(const std::string& buildingName, const std::string& kind, int i) {
  const Value& list = std::as_const(tujuanList)["Facility"];
  const double n = static_cast<double>(list.size());
  // The length of the guest's preference list less the building's position in the resort's list:
  // with 12 kinds, position 3 gives 9 and position 20 gives -8, which lowers the chance.
  const double d = n - i;
  const Value& e = list.has(kind) ? list[list[kind].i()] : Value();
  const double v = e["visit"].num(), M = e["maxVisit"].num();
  const double r = M > 0 ? std::min(v / M, M) : 0;
  const bool x = v >= M;
  const double F = main ? std::as_const(main->game)["popularity"]["Facility"].num() : 0;
  const double P = main ? main->popularity : 0;
  const double m = mood;
  const bool front = i < 5;
  auto rolled = [](double chance) { return roll100() <= chance; };
  // The first five buildings of the resort's list pass without a roll.
  auto firstTime = [&] { return front || rolled(r + d + F); };

  if (collects.empty()) return firstTime();
  const Value& last = collects[static_cast<int>(collects.size() - 1)];
  int k = -1;
  // Searched from the end, so the building's latest entry is the one found.
  for (int j = static_cast<int>(collects.size()) - 1; j >= 0; --j)
    if (collects[j]["nama"].text() == buildingName) {
      k = j;
      break;
    }
  const bool lastHere = last["nama"].text() == buildingName;
  if (!lastHere && k < 0) {
    if (last["jenis"].text() != kind) return firstTime();
    if (v <= 0) return true;
    // A building not yet visited, of the same kind as the last one. With r 0.25, d 9, F 20, P 50,
    // mood 80, a front position and visits left: 0.25 + 4.5 + 10 + 3.75 + 1.2 = 19.7 percent. The
    // caps are 30 once the visits are used up and 50 before.
    const double chance = x ? std::min(r + 0.1 * d + (front ? 0.05 * F + 0.05 * P + 0.01 * m : 0.025 * F + 0.025 * P), 30.0)
                            : std::min(r + 0.5 * d + (front ? 0.5 * F + 0.075 * P + 0.015 * m : 0.05 * F + 0.05 * P), 50.0);
    return rolled(chance);
  }
  const int at = lastHere ? static_cast<int>(collects.size() - 1) : k;
  Value& entry = collects.slot(at);
  // The building visited last and one visited earlier wait on separate counters.
  const char* key = lastHere ? "counter2" : "counter";
  double count = std::as_const(entry)[key].num();
  // The wait counts calls of this test, not ticks. A count of 24 refuses 23 times; the 24th call
  // brings it to 0 and goes on to the roll.
  if (count > 0) entry.set(key, --count);
  if (count > 0) return false;
  const double plain = r + 0.5 * d + 0.01 * F + (front ? 0.05 * P + 0.025 * m : 0.025 * P);
  double chance;
  if (lastHere)
    chance = x ? std::min(r + 0.01 * F + (front ? 0.05 * d + 0.025 * P + 0.015 * m : 0.005 * d + 0.01 * P), 10.0) : plain;
  else
    chance = x ? std::min(r + (front ? 0.1 * d + 0.01 * F + 0.05 * P + 0.015 * m : 0.05 * d + 0.01 * F + 0.025 * P), 15.0)
               : plain;
  const bool pass = rolled(chance);
  // A new wait is set whatever the roll gave, and a longer one after a pass, so that a building
  // just let through is not offered again at the next search.
  if (lastHere)
    entry.set(key, pass ? (x ? 240 : 100) : (x ? 120 : 64));
  else
    entry.set(key, pass ? 180 : 24);
  return pass;
}

bool Visitor::searchLikedFacilities(bool sound) {
  const Value& list = std::as_const(tujuanList)["Facility"];
  // The first pass looks at reachable buildings of all the kinds before the second admits
  // unreachable ones, so a less liked kind with a way beats a better liked one without. When the
  // first pass finds nothing, the re-visit waits can be counted down twice in one search.
  for (int pass = 0; pass < 2; ++pass)
    for (const Value& e : list)
      if (cariFacility(e["jenis"].text(), true, pass == 1, true)) {
        takeFoundTarget(sound);
        return true;
      }
  return false;
}

void Visitor::takeFoundTarget(bool sound) {
  Booth* b = temp_destination.booth;
  // The building may have gone since the search, so the target itself is tested beside the
  // pointer.
  if (!b || !temp_destination) return;
  if (sound && main) main->PlaySound("blub2");
  if (balon) balon->setBalon(b->jenis, 7);
  newDestination(temp_destination);
}

// ---- The first move and the room promise -----------------------------------------------

void Visitor::goFirstMove() {
  if (dummy) {
    outResort();
    return;
  }
  // `ifCanCheckIn` has already promised a room count and left a room in `temp_destination`, but
  // the guest walks to the lobby first, as the room is given at the desk.
  if (ifCanCheckIn() && parent_ && parent_->lobby) {
    canBookedRoom = true;
    newDestination(targetOf(parent_->lobby.get()));
  }
  if (!punyaTujuan) {
    canBookedRoom = false;
    // About three guests in ten skip the search and enter the resort first.
    if (roll100() > 70) {
      cobaEnterResortDulu();
    } else {
      for (const Value& e : std::as_const(tujuanList)["Facility"])
        if (cariFacility(e["jenis"].text())) {
          takeFoundTarget(false);
          break;
        }
    }
  }
  if (punyaTujuan) return;
  // Special guests and those who came by car do not turn away here; of the rest about a quarter
  // do.
  if (special || car || roll100() > 25)
    cobaEnterResortDulu();
  else
    outResort();
}

bool Visitor::ifCanCheckIn() {
  auto* lobby = parent_ ? dynamic_cast<Lobby*>(parent_->lobby.get()) : nullptr;
  const Value& rooms = std::as_const(tujuanList)["Room"];
  if (!lobby || lobby->checkFull("in") || rooms["visited"].flag()) return false;
  for (size_t i = 0; i < rooms.size(); ++i)
    if (roomCheckList(rooms[static_cast<int>(i)]["jenis"].text(), static_cast<int>(i))) break;
  // `roomCheckList` sets this flag when it promises a room, so a guest that had a target before
  // the call is answered with true as well.
  return punyaTujuan;
}

bool Visitor::roomCheckList(const std::string& kind, int position) {
  const Value& rooms = std::as_const(tujuanList)["Room"];
  const Value& e = rooms.has(kind) ? rooms[rooms[kind].i()] : rooms[position];
  if (!(e["visit"].num() < e["maxVisit"].num())) return false;
  // The second choice needs a building of its kind and a roll against `Room2`; the first choice
  // skips both.
  if (position == 1) {
    const uint32_t built = !main ? 0 : kind == "Cottage" ? main->jumlah_cottage : main->jumlah_lodge;
    if (built < 1 || !(roll100() <= std::as_const(REF)["likes"]["Room2"].num())) return false;
  }
  if (!roomCategoryTersedia(kind)) return false;
  room_category = kind;
  // From here the guest holds one count of this kind, which has to be given back if the check-in
  // comes to nothing.
  heldRoomChange(kind, 1);
  punyaTujuan = true;
  return true;
}

bool Visitor::roomCategoryTersedia(const std::string& kind) {
  if (!parent_ || !main) return false;
  const Value& free = std::as_const(parent_->rooms)[kind];
  const double f = free.isList() ? static_cast<double>(free.size()) : 0;
  const double h = std::as_const(main->game)[kind + "_booked"].num();
  // Promised rooms are still in the free list: with three free and three promised, nothing is left
  // for this guest.
  if (!(h < f)) return false;
  for (const Value& r : free) {
    auto* room = r.as<Booth>();
    if (room && static_cast<int64_t>(room->booked_price) <= money) {
      temp_destination = targetOf(room);
      return true;
    }
  }
  return false;
}

// Adds to or takes from the promised rooms of a kind and keeps the count between 0 and the free
// rooms. With 2 free and 2 held, a change of 1 leaves 2. A change of 0 only clamps again, and an
// empty kind does nothing.
void Visitor::heldRoomChange(const std::string& kind, int change) {
  if (!main || kind.empty()) return;
  Value& game = main->game;
  const std::string key = kind + "_booked";
  // A count read as a signed number: one pushed below zero by the desk's
  // change of kind is 0 again, not the whole free list.
  const double held = std::as_const(game)[key].num() + change;
  const Value& free = parent_ ? std::as_const(parent_->rooms)[kind] : Value();
  const double cap = free.isList() ? static_cast<double>(free.size()) : 0;
  game.set(key, std::clamp(held, 0.0, cap));
}

}  // namespace pq

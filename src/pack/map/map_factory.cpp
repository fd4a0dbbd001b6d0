// The map's factory: what the player places, the guests and cars the arrival
// rules ask for, and the rebuild of every saved object from its record.
#include <cstdio>

#include "app/application.h"
#include "pack/catalogue.h"
#include "pack/co.h"
#include "pack/instance/booths/booth.h"
#include "pack/instance/plant.h"
#include "pack/instance/tile.h"
#include "pack/map/map_container.h"
#include "platform/random.h"

namespace pq {

namespace {

void trace(const std::string& s) { std::fprintf(stderr, "map: %s\n", s.c_str()); }

// The kind number of a tile or plant `sub`: "3", or a catalogue key "TILE_3".
int kindNumber(const std::string& sub) {
  // rfind takes the part after the last underscore, so "TILE_3" gives "3", and a string without an
  // underscore is read whole.
  size_t us = sub.rfind('_');
  std::string digits = us == std::string::npos ? sub : sub.substr(us + 1);
  // At most three digits may pass, which keeps stoi from overflowing or throwing. Empty, signed or
  // mixed text gives -1, which the callers' lower bound of 1 then rejects.
  if (digits.empty() || digits.size() > 3 || digits.find_first_not_of("0123456789") != std::string::npos) return -1;
  return std::stoi(digits);
}

// A snapshot of a record list, so the rebuild walks exactly the saved records.
std::vector<Value> recordsOf(const Value& list) {
  std::vector<Value> out;
  // Anything but a list yields an empty vector, so a rebuild step over an absent list runs zero
  // times. Entries that are not records are dropped here, and the restore functions need no test
  // for them.
  if (list.isList())
    for (const Value& r : list)
      if (r.isRecord()) out.push_back(r);
  return out;
}

int randomEntry(const Value& list) { return list[co::randomRangeR(static_cast<int>(list.size()))].i(); }

}  // namespace

// An unknown jenis matches no branch and does nothing. The cell's coordinates are cut to whole
// numbers first.
void MapContainer::CreateNewObject(const std::string& jenis, const std::string& sub, Point mtile) {
  int x = static_cast<int>(mtile.x), y = static_cast<int>(mtile.y);
  if (jenis == "Tile") {
    int k = kindNumber(sub);
    // Kinds run from 1 to 13, the same range as the 13 counters of rebuildTileSums, which index by
    // kind minus one. "TILE_14" leaves here before anything is placed or played.
    if (k < 1 || k > 13) return;
    creatingTile(x, y, k);
    PlaySound("coin1");
  } else if (jenis == "Scenery") {
    int k = kindNumber(sub);
    if (k < 1 || k > 8) return;
    creatingPlant(x, y, k);
  } else if (jenis == "Booth") {
    creatingBooth(sub, x, y);
    if (sub == "Cottage" || sub == "Lodge") PlaySound("build");
  }
}

// Shared by the player's placement and the restore from a record. The maker registered under the
// kind name constructs the building, creating() sets it up, and only then does it enter the
// registries and depth lists. The result is null when no building could be made, so a caller that
// uses it must test it.
std::shared_ptr<MapBooth> MapContainer::creatingBooth(const std::string& kind, int x, int y, bool asDefault,
                                                      bool fromRecord, const Value& record) {
  auto it = mapKinds().booths.find(kind);
  if (it == mapKinds().booths.end() || !it->second) {
    trace("no building kind \"" + kind + "\"; nothing built");
    return nullptr;
  }
  std::shared_ptr<MapBooth> b = it->second();
  if (!b) return nullptr;
  // Second step of the creation: the maker takes no arguments, so the building learns its map,
  // cell and record only here. Everything below reads the object and has to stay after this call.
  b->creating(*this, fromRecord, record, {double(x), double(y)});
  if (asDefault) b->asDefault();
  // The object's name is the key here and in destinationList below, so both registries must be
  // given the same one.
  booths.set(b->objectName(), Value::link(dynamic_cast<Linkable*>(b.get())));
  InsertTabs(*b);
  AppliedNewTabs();
  AppliedNewTabs_lantai();
  destinationList.set(b->objectName(), true);
  return b;
}

void MapContainer::newVisitor(bool passerBy, bool byCar, bool daytime) {
  (void)daytime;
  Application& a = *main;
  const Value& vis = serbi().dataOb["Visitor"];
  double booked = a.game["Cottage_booked"].num() + a.game["Lodge_booked"].num();
  // Both totals are cut to whole numbers before the subtraction: 10 rooms with 4 booked leave 6.
  double freeRooms = static_cast<double>(static_cast<int64_t>(a.checkTotalRooms()) - static_cast<int64_t>(booked));
  // True from hour 21 through hour 5, and around the clock while day is below 2. Hours 6 and 20
  // still count as daytime.
  bool quiet = a.hourDay > 20 || a.hourDay < 6 || a.day < 2;
  auto randomKind = [&] { return quiet ? randomEntry(vis["TanpaOld"]) : co::randomRange(1, 24); };

  int kind;
  // With no room free the kind is drawn without regard to rooms. This branch also keeps the
  // divisions further down from meeting a zero.
  if (freeRooms <= 0) {
    kind = randomKind();
  } else {
    // Before day 8 the draw is fixed at 1 and can't exceed 95, so a guest is matched to the free
    // rooms whenever there are any. From day 8 on, a draw such as 97 goes to the general pick
    // instead.
    double d = a.day < 8 ? 1 : random01() * 100;
    if (d > 95) {
      kind = randomKind();
    } else {
      // Each kind's share of the free rooms. With 6 cottages of which 2 are booked and 6 rooms
      // free in all, c is 4 / 6, about 0.67.
      double c = (a.jumlah_cottage - a.game["Cottage_booked"].num()) / freeRooms;
      double l = (a.jumlah_lodge - a.game["Lodge_booked"].num()) / freeRooms;
      bool lodge;
      if (c > l)
        lodge = l > 0 ? random01() > l : false;
      else
        lodge = true;
      if (lodge)
        kind = randomEntry(quiet ? vis["Lodge_TanpaOld"] : vis["Lodge"]);
      else
        kind = randomEntry(quiet ? vis["Cottage_TanpaOld"] : vis["Cottage"]);
    }
  }
  creatingVisitor(kind, passerBy, byCar);
}

// Unlike creatingBooth, it enters the guest in no registry itself; that is left to creating().
// Without a registered maker no guest appears and nothing is logged.
void MapContainer::creatingVisitor(int kind, bool passerBy, bool byCar, bool fromRecord, const Value& record) {
  auto& make = mapKinds().visitor;
  if (!make) return;
  auto v = make();
  if (v) v->creating(*this, kind, fromRecord, passerBy, byCar, record);
}

void MapContainer::newMobil(bool passing) {
  double r = random01() * 100;
  // A draw of 60 gives a Bus, while exactly 45 still gives a Box.
  creatingCar(r > 45 ? "Bus" : "Box", passing);
}

void MapContainer::newVisitorSpecial(int kind) {
  const Value& vis = serbi().dataOb["Visitor"];
  std::string key = "Visitor" + std::to_string(kind);
  // Kind 7 is looked up as "Visitor7". A missing entry, or a car value other than 1, falls back to
  // the Box.
  bool bus = vis.has(key) && vis[key]["car"].num() == 1;
  creatingCar(bus ? "Bus" : "Box", false, false, Value(), kind);
}

// The order of the flags differs from MapCar::creating: passing comes first here, fromRecord first
// there. Both are bool, so the compiler won't notice a swap.
void MapContainer::creatingCar(const std::string& kind, bool passing, bool fromRecord, const Value& record,
                               int specialKind) {
  auto& make = mapKinds().mobil;
  if (!make) return;
  auto c = make();
  if (c) c->creating(*this, kind, fromRecord, passing, record, specialKind);
}

void MapContainer::createObjectRecord(const std::string& what, const Value& record) {
  int x, y;
  // x and y start without a value and may be read only after cellOf succeeds.
  if (!cellOf(record["ptile"], x, y)) {
    trace("saved " + what + " record without a cell on the map; skipped");
    return;
  }
  int k = record["jenis"].i();
  if (what == "Scenery") {
    if (k < 1 || k > 8) {
      trace("saved plant at " + cellKey(x, y) + " has no plant kind (" + record["jenis"].str() + "); skipped");
      return;
    }
    creatingPlant(x, y, k, false, true, record);
  } else if (what == "tiles") {
    if (k < 1 || k > 13) return;
    addNewTile(x, y, k, true, record);
  }
}

void MapContainer::createObjectRecord_booth(const Value& record) {
  int x, y;
  // The kind is tested first, so a record without a text kind is turned away before its cell is
  // parsed.
  if (!record["jenis"].isText() || !cellOf(record["ptile"], x, y)) {
    trace("saved building record without a kind or a cell; skipped");
    return;
  }
  creatingBooth(record["jenis"].text(), x, y, false, true, record);
}

void MapContainer::createObjectRecord_Mobil(const Value& record) {
  creatingCar(record["jenis"].text(), false, true, record);
}

void MapContainer::createObjectRecord_visitor(const Value& record) {
  // The record's "dummy" flag becomes passerBy and its "car" flag becomes byCar.
  creatingVisitor(record["jenis"].i(), record["dummy"].flag(), record["car"].flag(), true, record);
}

void MapContainer::createObjectRecord_sampah(const Value& record) {
  int x, y;
  if (!cellOf(record["ptile"], x, y)) return;
  // Trash is created through its tile, so the tiles must be back on the map before this runs; a
  // pile whose cell has no tile is silently dropped.
  if (Tile* t = map.tile(x, y)) t->createSampah(record["jenis"].i(), true, record);
}

void MapContainer::createSampah(int x, int y) {
  if (Tile* t = map.tile(x, y)) t->createSampah(1);
}

void MapContainer::rebuildTileSums() {
  if (!main) return;
  Value& game = main->game;
  Value sums = game["objects"]["TileSum"];
  if (!sums.isList()) {
    sums = Value::list();
    game.slot("objects").set("TileSum", sums);
  }
  sums.resize(13);
  double counts[13] = {};
  // Default tiles and tiles without a record are left out of the count.
  for (const auto& t : map.cells)
    if (t && t->REC.isRecord() && !t->idefault && t->jenis >= 1 && t->jenis <= 13) counts[t->jenis - 1] += 1;
  const Value& g = game;
  double bonus = g["EXTRA"]["gardening"].flag() ? 0.1 : 0;
  Value sub = Value::list();
  for (int k = 0; k < 13; ++k) {
    sums.set(k, counts[k]);
    double pop = serbi().dataOb["Tile"]["TILE_" + std::to_string(k + 1)]["pop"].num();
    // The bonus is added per tile, before multiplying: a pop of 0.5 with gardening and 10 tiles
    // gives (0.5 + 0.1) * 10 = 6.
    sub.push((pop + bonus) * counts[k]);
  }
  sums.set("Sub_Pop", sub);
}

// A new game needs just the path tables. For a loaded game the order matters: the tables are built
// after every building, janitor's rooms included, and before the cars and guests. Unclaimed queue
// places can be told apart only once the guests are back.
void MapContainer::createObjectRecord() {
  if (!main) return;
  if (!loadedGame()) {
    detectPath();
    return;
  }
  Value& game = main->game;
  Value objs = game["objects"];
  // 0. The tile counts are not saved: take them from the tiles just restored.
  rebuildTileSums();
  // 1. Plants.
  for (const Value& r : recordsOf(objs["Scenery"])) createObjectRecord("Scenery", r);
  // 2. Cottages, lodges, facilities.
  for (const char* list : {"Cottage", "Lodge", "Facility"})
    for (const Value& r : recordsOf(objs[list])) createObjectRecord_booth(r);
  // 3. Trash.
  for (const Value& r : recordsOf(game["sampah"])) createObjectRecord_sampah(r);
  // 4. Janitor's rooms (they restore their janitors).
  for (const Value& r : recordsOf(objs["JanitorRoom"])) createObjectRecord_booth(r);
  // 5. The path tables.
  detectPath();
  // 6. Cars.
  for (const Value& r : recordsOf(objs["Mobil"])) createObjectRecord_Mobil(r);
  // 7. Guests.
  for (const Value& r : recordsOf(game["visitors"])) createObjectRecord_visitor(r);
  // Queue places kept for guests that did not come back are dropped.
  for (MapBooth* b : boothOwners())
    if (auto* booth = dynamic_cast<Booth*>(b)) booth->dropUnclaimedQueue();
  // The lobby is held in its own member and handled apart from the loop. The cast of an absent
  // lobby gives null and skips it.
  if (auto* l = dynamic_cast<Booth*>(lobby.get())) l->dropUnclaimedQueue();
  // 8. One re-sort.
  AppliedNewTabs();
  // 9. Banners.
  for (const Value& r : recordsOf(game["notif"])) main->createNotif(0, true, r);
}

}  // namespace pq

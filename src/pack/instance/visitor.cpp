// A guest's creation (new or from its record), identity, name, gates,
// starting mood and money, hover and selection, and its release.
#include "pack/instance/visitor.h"

#include <cstdio>

#include "app/application.h"
#include "pack/catalogue.h"
#include "pack/co.h"
#include "pack/eventku.h"
#include "pack/instance/balon.h"
#include "pack/instance/booths/booth.h"
#include "pack/instance/car.h"
#include "pack/instance/outer.h"
#include "pack/instance/sampah.h"
#include "pack/instance/tile.h"
#include "pack/map/map_art_kinds.h"
#include "pack/rumus.h"
#include "platform/random.h"

namespace pq {

namespace {

void trace(const std::string& s) { std::fprintf(stderr, "guest: %s\n", s.c_str()); }

// Shows or hides a marker by its "showing" and "hiding" labels.
void showMarker(Clip& c, bool on, bool plays) {
  c.visible = on;
  const char* label = on ? "showing" : "hiding";
  // Frame 0 stands for a missing label: the visibility set above still holds, but the clip is not
  // moved.
  if (c.kind().frameOfLabel(label) == 0) return;
  if (on && plays)
    c.gotoAndPlay(label);
  else
    c.gotoAndStop(label);
}

ClipPtr partClip(const ClipKind* kind, const char* name) {
  auto c = makeClip(kindOrEmpty(kind), name);
  c->mouseEnabled = false;
  c->mouseChildren = false;
  c->stop();
  return c;
}

// One row of the starting-money table: the popularity it reaches (inclusive),
// the low bound, and the high bound's factor times a multiplier for base
// money below 10000 and from 10000.
struct MoneyBand {
  double upTo;
  int32_t low;
  double lowBase, lowTimes, highBase, highTimes;
};

// The rows must stay in rising order of upTo, because bandOf() takes the first that fits:
// popularity 5 uses the first row and 5.1 the second. The last row catches everything higher.
constexpr MoneyBand kMoneyBands[] = {
    {5, 225, 0.05, 5, 0.05, 5},  {10, 350, 0.07, 5, 0.07, 5},   {15, 400, 0.15, 2, 0.15, 2},
    {20, 575, 0.2, 2, 0.2, 2},   {25, 650, 0.3, 2, 0.3, 2},     {35, 700, 0.35, 2, 0.35, 2},
    {40, 750, 0.85, 1, 0.7, 1},  {50, 850, 0.9, 1, 0.75, 1},    {60, 1000, 0.95, 1, 0.8, 1},
    {70, 1250, 0.95, 1, 0.85, 1}, {80, 1400, 1, 1, 0.9, 1},     {90, 1500, 1, 1, 0.95, 1},
    {1e300, 1700, 1, 1, 1, 1}};

const MoneyBand& bandOf(double popularity) {
  for (const MoneyBand& b : kMoneyBands)
    if (popularity <= b.upTo) return b;
  // Reached when no comparison holds, as with a popularity that is not a number.
  return kMoneyBands[std::size(kMoneyBands) - 1];
}

// The two bounds of the drawn money.
std::pair<int32_t, int32_t> moneyBounds(double popularity, int32_t base, bool special) {
  // Popularity 12 with base 2000 falls in the 15 row: 0.15 * 2000 * 2 = 600, so the money lies
  // between 400 and 600.
  const MoneyBand& b = bandOf(popularity);
  double high = base < 10000 ? b.lowBase * base * b.lowTimes : b.highBase * base * b.highTimes;
  int32_t h = toInt32(high);
  // A bound that comes out as 0 or above the base is replaced by the base itself.
  if (h == 0 || h > base) h = base;
  int32_t lower = std::min(b.low, base);
  // The band's low figure is also a floor for the upper bound: base 100 at popularity 5 gives 100
  // to 225.
  int32_t upper = std::max(b.low, h);
  if (special) {
    // The bonus raises only the lower bound, so the upper one may have to follow: 400 to 600
    // becomes 1400 to 1401.
    lower += 1000;
    if (upper < lower) upper = lower + 1;
  }
  return {lower, upper};
}

}  // namespace

// This and startingMoneyHigh() each return one end of the range that creating() draws from.
int32_t Visitor::startingMoneyLow(double popularity, int32_t base, bool isSpecial) {
  return moneyBounds(popularity, base, isSpecial).first;
}

int32_t Visitor::startingMoneyHigh(double popularity, int32_t base, bool isSpecial) {
  return moneyBounds(popularity, base, isSpecial).second;
}

Visitor::Visitor() = default;

Visitor::~Visitor() {
  if (main && listening_) main->events.offAll(this);
}

Tile* Visitor::tileAt(Point cell) const { return parent_ ? parent_->map.tile(cell) : nullptr; }

// Keeps the mood and its percentage in step, so mood should be changed through here once maxMood
// is known: 130 of 200 gives 65.
void Visitor::setMood(double value) {
  mood = value;
  persenMood = co::RoundDecNumber(mood / maxMood * 100, 1);
}

// Depends on the gate in io, so that has to be chosen or restored first; expansion levels outside
// 0 to 2 use the nearest valid one.
void Visitor::updateOuterStage() {
  int level = main ? std::as_const(main->game)["EXPAND"].i() : 0;
  outer_point = serbi().outerArrayI("people", io, std::clamp(level, 0, 2));
}

void Visitor::coordinatePosition(bool move) {
  posisi = rumus::findTileCoord_point(vtile, rumus::SIZE_, true);
  if (move) updateCoordinate();
}

// Builds a new guest, or restores one when fromRecord is set. The catalogue values come first
// because both ways rely on them, then identity and state, and last the map entry and the events.
void Visitor::creating(MapContainer& m, int kind, bool fromRecord, bool passerBy, bool byCar, const Value& record) {
  // 1-3. The map, the game object, the kind and its catalogue row.
  parent_ = &m;
  main = m.main;
  rec = fromRecord;
  // The kind in the record overrides the argument.
  if (fromRecord) kind = record["jenis"].i();
  const Value& rows = serbi().dataOb["Visitor"];
  if (kind < 1 || kind > 29) {
    trace("kind " + std::to_string(kind) + " is not a guest kind 1 to 29; it walks as kind 1");
    kind = 1;
  }
  jenis = static_cast<uint32_t>(kind);
  REF = rows["Visitor" + std::to_string(kind)];
  const Value& ref = REF;
  maxMood = ref["MAX_MOOD"].num();
  // The clamp keeps the table index in range: hygiene 1 reads entry 0, and 7 is treated as 5 and
  // reads entry 4.
  int hygiene = std::clamp(ref["hygiene"].i(), 1, 5);
  sampah_chance = rows["HYGIENE_RANGE"]["chance"][hygiene - 1].num();
  int sex = ref["sex"].i();
  gender = sex == 0 ? "his" : sex == 1 ? "her" : "their";
  // Only sex 3 is a couple; other values above 1 also get "their" but still count as single.
  single = sex != 3;
  hygCounter = ref["hygCounter"].i32();
  speed = ref["speed"].num();
  speedRange = speed * 2;
  old = ref["old"].flag();
  const Value& night = serbi().dataOb["jamTidur"][kind - 1];
  jamMalam = static_cast<uint32_t>(co::randomRange(night[0].i(), night[1].i()));
  // Kinds 25 to 29 are the special guests; the others get an empty SPEC_DATA.
  special = kind > 24 && kind <= 29;
  SPEC_DATA = special ? std::as_const(main->game)["specialVisitor"]["Visitor" + std::to_string(kind)] : Value();
  tujuanList = Value::list();
  for (const char* part : {"Room", "Facility", "BlackList"}) tujuanList.set(part, Value::list());

  // The figure: body and balloon; the ground ring and hover marker join
  // it when it is first hovered.
  const MapArtKinds& art = mapArt();
  mclip = partClip(art.visitorClip ? art.visitorClip(kind) : nullptr, "mclip");
  balon = std::make_shared<Balon_272>();
  balon->init(this, main);
  addChild(mclip);
  addChild(balon);
  mouseEnabled = false;
  mouseChildren = false;

  if (fromRecord) {
    REC = record;
    REC.set("ob", Value::link(this));
    initRecVarsCreated();
  } else {
    // 4. Identity.
    Value& game = main->game;
    id = std::as_const(game)["ID"]["Visitor"].u32();
    // The counter moves on at once so that the next guest gets another number; the name made from
    // it is the key of the depth entry looked up below.
    game.slot("ID").set("Visitor", id + 1);
    name = "visitor_" + std::to_string(id);
    dummy = passerBy;
    car = byCar;
    // 5. The display name.
    if (special) {
      nama_tampil = ref["nick"].text();
    } else {
      std::string drawn = main->drawName(sex == 0 ? "Male" : sex == 1 ? "Female" : "Couple");
      nama_tampil = single ? drawn : "Mr/Mrs " + drawn;
    }
    // 6. Gate, entry and exit cells.
    io = co::randomRangeR(6);
    int level = std::clamp(std::as_const(game)["EXPAND"].i(), 0, 2);
    // A guest by car starts at one of the car entries, but the gate in io is still needed for the
    // outer point that updateOuterStage() picks.
    ptile = byCar ? serbi().enterArrayI("bycar", co::randomRangeR(4), level) : serbi().enterArrayI("people", io, level);
    updateOuterStage();
    // 7. First values.
    setMood(0.55 * maxMood + random01() * 0.15 * maxMood);
    nomorAntrianLobby = -1;
    dayBubu = -1;
    hygieneCounter = 50;
    if (!dummy) RListFacility();
    // 8-9. The start cell and the record.
    vtile = ptile;
    new_record();
    // 10. Starting money.
    if (!dummy) {
      auto [low, high] = moneyBounds(main->popularity, ref["money"].i32(), special);
      updateMoney(co::randomRange(low, high), true);
    }
    // 11.
    coordinatePosition();
  }

  // 12. The look flags.
  if (!dummy) {
    const std::string key = "Visitor" + std::to_string(kind);
    const Value& bald = rows["halfBaldOldMan"];
    const Value& lady = rows["shortHairedOldLady"];
    halfBaldOldMan = bald.has(key) && bald[key].flag();
    shortHairedOldLady = lady.has(key) && lady[key].flag();
  }
  // 13. On the map's object layer.
  updateCoordinate();
  // shared_from_this() requires the guest to be held by a shared pointer already, as the factory
  // in registerVisitorKinds() arranges.
  if (m.objContainer) m.objContainer->addChild(shared_from_this());
  main->events.on(Eventku::REMOVING_ALL, this, [this] { removingAll(); });
  // Set from the first subscription on, so a teardown also drops the ones added further down.
  listening_ = true;
  // 14. A restored guest inside counts its time from its entry hour.
  if (rec && insideResort) {
    int h = static_cast<int>(main->hourDay - jamEnterResort);
    // Carries the count over midnight: entered at 22 and now 2 gives -20, which becomes 4 hours.
    if (h < 0) h += 24;
    tickTimer = main->CounterHour(static_cast<uint32_t>(h));
  }
  // 15. Clock, cell and depth entry. A restored guest was already on its
  // cell: the trash there does not cost it its mood a second time.
  calculate_tick();
  const double keptMood = mood;
  find_vtile();
  if (rec) setMood(keptMood);
  m.InsertTabs(*this);
  if (auto it = m.tabs.ref.find(name); it != m.tabs.ref.end()) Tab = it->second;
  inserted = true;
  // 16. Body and face.
  if (rec) {
    gerakArah();
    smiley = checkMood(persenMood);
  } else {
    m.AppliedNewTabs();
    goFirstMove();
    // Set after goFirstMove() so that a new guest begins standing still and facing one fixed way,
    // whatever that call left in these fields.
    dirx = -1;
    diry = 0;
    moving = false;
    gerakArah();
    smiley = checkMood(persenMood);
  }
  // 17. Save and tick listeners.
  main->events.on(Eventku::AUTO_SAVED, this, [this] { autoSaved(); });
  main->events.on(Eventku::END_SAVED, this, [this] { endSaved(); });
  // Subscribed after the setup above, so a tick finds the guest complete. dummy is read on each
  // tick, so a change to it takes effect at the next one.
  main->events.on(Eventku::AFTER_TICK, this, [this] { dummy ? activities_dummy() : activities(); });
  // 18. A special guest announces itself.
  if (special) {
    // Only a new guest with somewhere to go, or about to enter, is announced; the mission and
    // achievement checks below are for one restored inside the resort.
    if (!rec && (punyaTujuan || enterResort))
      main->createNotif(5, false, Value(), nama_tampil, "special" + std::to_string(kind));
    if (SPEC_DATA.isRecord()) SPEC_DATA.set("ada", true);
    if (rec && insideResort) {
      main->CheckMissions("first_spcVisitor");
      main->CheckMissions("x_spcVisitor");
      main->CheckAchievements("acv_famousResort");
    }
  }
}

// ---- Hover and selection ---------------------------------------------------------

void Visitor::settingFocus() {
  onOver = true;
  if (!ground) {
    const MapArtKinds& art = mapArt();
    ground = partClip(art.visitorGround, "ground");
    onfocus = partClip(art.visitorOnFocus, "onfocus");
    addChildAt(ground, 0);
    // The marker goes directly above the body, which leaves the balloon on top of it.
    addChildAt(onfocus, getChildIndex(mclip.get()) + 1);
  }
  showMarker(*onfocus, true, true);
  showMarker(*ground, true, false);
  changeColor(onSelected, onOver);
}

void Visitor::hidingFocus() {
  onOver = false;
  // The marker clips do not exist before the first hover, so both are tested.
  if (onfocus) showMarker(*onfocus, false, true);
  if (ground) showMarker(*ground, false, false);
  changeColor(onSelected, onOver);
}

void Visitor::changeColor(bool selected, bool over) {
  // The colour comes from both flags together, so ending a hover leaves a selected guest marked as
  // selected.
  co::combineColor(mclip.get(), selected, over, true);
  if ((selected || over) && balon) balon->showingPop();
}

void Visitor::selecting(bool on) {
  onSelected = on;
  if (parent_) {
    if (on)
      parent_->showingSelectPeople(posisi);
    else
      parent_->hidingSelectPeople();
  }
  changeColor(onSelected, onOver);
}

void Visitor::acceptGoToTarget() {
  if (main) main->giveFirstPoint("goto_visitor");
}

// ---- Release --------------------------------------------------------------------

void Visitor::removeListeners() {
  // Movement is stopped as well as the events; clearing the flag keeps a later call or the
  // destructor from unsubscribing again.
  removeMovingFunction();
  if (main && listening_) main->events.offAll(this);
  listening_ = false;
}

void Visitor::removingData() {
  // Holds the guest alive through this method, since leaving the display tree may drop the last
  // other owner.
  auto self = shared_from_this();
  removeFromParent();
  removingAll(false);
}

// With listeners false the subscriptions stay in place. main is kept here, so removeListeners() or
// the destructor can still drop them.
void Visitor::removingAll(bool listeners) {
  if (listeners) removeListeners();
  // The link is cleared before REC is let go, so that the record does not keep pointing at a
  // released guest.
  if (REC.isRecord()) REC.set("ob", Value());
  SPEC_DATA = Value();
  randomTag = nullptr;
  tiles_bag.keep.clear();
  tiles_bag.used.clear();
  mapTileREF = nullptr;
  Tab = nullptr;
  inserted = false;
  temp_list = Value::record();
  temp_lists.clear();
  destination.reset();
  temp_destination.reset();
  myob.reset();
  bookedRoomLink.reset();
  bookedRoom = nullptr;
  parent_ = nullptr;
  REC = Value();
}

// ---- Registration -----------------------------------------------------------------

void registerVisitorKinds() {
  // Until these factories are set, Tile::createSampah() finds none and makes no pile.
  MapKinds& k = mapKinds();
  k.visitor = [] { return std::make_shared<Visitor>(); };
  k.sampah = [] { return std::make_shared<Sampah>(); };
  k.mobil = [] { return std::make_shared<Mobil>(); };
}

}  // namespace pq

// Creation of a building, its hover, its demolition and release, and the
// hooks with a body of their own.
#include "pack/instance/booths/booth.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "app/application.h"
#include "app/live_objects.h"
#include "pack/bitmap/bitmap_utility.h"
#include "pack/catalogue.h"
#include "pack/eventku.h"
#include "pack/instance/booths/booth_clips.h"
#include "pack/instance/tile.h"
#include "pack/map/map_art_kinds.h"
#include "pack/map/map_container.h"
#include "pack/rumus.h"

namespace pq {

namespace {

// A clip of an art kind that may be missing.
ClipPtr artClip(const ClipKind* kind, const std::string& name) {
  // callREF uses the returned clips without a null test, so a missing kind still has to give a
  // clip that can be stopped, hidden and added.
  auto c = makeClip(kindOrEmpty(kind), name);
  c->mouseEnabled = false;
  return c;
}

}  // namespace

Booth::Booth() = default;

Booth::~Booth() {
  // The handlers registered in creating capture the raw this pointer, so they have to be gone
  // before the object is. A building that was never placed has listening_ false and nothing to
  // take off.
  if (main && listening_) main->events.offAll(this);
}

double Booth::levelValue(const char* key, uint32_t level) const {
  const Value& list = refEntry(key);
  if (list.isNumber()) return list.num();
  if (!list.isList() || level < 1 || level > list.size()) return 0;
  // Levels count from 1 and the list from 0: with the list 10, 20, 30, level 2 reads index 1 and
  // gives 20, while levels 0 and 4 give 0.
  return list[static_cast<int>(level - 1)].num();
}

std::string Booth::footprintLabel() const { return "x" + std::to_string(ROWS) + "_" + std::to_string(COLS); }

void Booth::bindKind(const std::string& kind) {
  // REF has to be set first, because callREF takes the footprint and the kind from it.
  REF = serbi().dataOb["Booth"][kind];
  callREF();
}

void Booth::callREF() {
  const MapArtKinds& art = mapArt();
  COLS = refEntry("COLS").u32();
  ROWS = refEntry("ROWS").u32();
  const std::string kind = refEntry("jenis").text();
  mclip = artClip(art.boothArt ? art.boothArt(kind) : nullptr, "mclip_mc");
  onfocus = artClip(art.boothOnFocus ? art.boothOnFocus(int(ROWS), int(COLS)) : nullptr, "onfocus_mc");
  bloking = artClip(art.boothBlok, "blok");
  mclip->stop();
  onfocus->stop();
  onfocus->visible = false;
  bloking->visible = false;
  const std::string label = footprintLabel();
  // A footprint of 2 rows and 3 columns looks for the label "x2_3". Art without that label is just
  // stopped where it stands.
  if (bloking->kind().frameOfLabel(label) > 0)
    bloking->gotoAndStop(label);
  else
    bloking->stop();
  // Later children lie over earlier ones, so the outline and the marker cover the art, and the
  // lobby's badge covers them all.
  addChild(mclip);
  addChild(onfocus);
  addChild(bloking);
  if (kind == "Lobby") {
    notif = artClip(art.lobbyNotif, "notif");
    notif->stop();
    addChild(notif);
  }
  mouseEnabled = false;
  mouseChildren = false;
  reservedCheck(false);
  // The figures go into mclip before initClip runs, so a kind's override can already find them
  // there.
  addInsideClips(kind, *mclip);
  initClip();
}

void Booth::initProperties() {
  parentMapTiles = parent_ ? &parent_->map : nullptr;
  area = nullptr;
  closedAnim = idefault = onSelected = onOver = canUpgrade = moneyUpgrade = false;
  jenis = refEntry("jenis").text();
  mainJenis = refEntry("mainJenis").text();
  akuLobby = jenis == "Lobby";
  akuRoom = mainJenis == "Room";
  akuFacility = mainJenis == "Facility";
  akuJroom = jenis == "JanitorRoom";
  akuCottage = jenis == "Cottage";
  akuMinimarket = jenis == "Minimarket";
  akuMedical = jenis == "Medical";
  akuPool = jenis == "Pool";
  akuBar = jenis == "Bar";
  akuGolf = jenis == "Golf";
  akuBaratResto = jenis == "BaratResto";
  akuHotdog = jenis == "Hotdog";
  akuJacuzi = jenis == "Jacuzi";
  standbooth = refEntry("standbooth").flag();
  minibooth = standbooth && !akuJroom;
  restobooth = akuBar || akuBaratResto || jenis == "JapanResto" || jenis == "IndiaResto";
  jeda_booked = 5;
  uniform_val = treadmill_val = reinitHour = 0;
  // A stand has a single maximum. The other kinds add up their three levels, so 100, 200 and 300
  // give 600; a sum of 0 is replaced by 1000.
  if (minibooth) {
    expMaxTotal = refEntry("Xmax").u32();
  } else {
    double sum = levelValue("Exp", 1) + levelValue("Exp", 2) + levelValue("Exp", 3);
    expMaxTotal = sum == 0 ? 1000 : toUint32(sum);
  }
  _closeTime = refEntry("closed").u32();
  openTime(refEntry("opened").u32());
  ptile = Point{};
}

void Booth::creating(MapContainer& m, bool fromRecord, const Value& record, Point cell) {
  parent_ = &m;
  main = m.main;
  // The kinds bind their catalogue entry in initial, and initProperties reads its flags and hours
  // from that entry, so this order has to stay.
  initial();
  initProperties();
  // A lobby without a saved record (a damaged save) is laid anew.
  if (fromRecord && akuLobby && !(record.isRecord() && record.has("id"))) {
    std::fprintf(stderr, "building: the saved lobby has no record; a new lobby is laid\n");
    fromRecord = false;
  }
  rec = fromRecord;
  SIZE_ = m.SIZE_;
  dimX = m.dimX;
  dimY = m.dimY;
  canvasSprite = m.tileBoothSprite.get();
  renderI = main ? &main->RenderBoothTile : nullptr;
  renderWallI = main ? &main->RenderWall : nullptr;
  wallI = std::make_shared<Bitmap>(BitmapUtility::Blank(240, 136));
  wall_alpha = std::make_shared<Bitmap>(BitmapUtility::Blank(240, 136));
  boothSort = Value();

  Value& game = main->game;
  if (fromRecord) {
    REC = record;
    // The record points back at this object, so the link has to be renewed for each restored
    // building.
    REC.set("ob", Value::link(this));
    ptile = cell;
    initRecVarsCreated();
    // A saved number that is missing or already taken gets the next one, so
    // no building hides another.
    const std::string saved = jenis + "_" + std::to_string(id);
    if (id == 0 || (!akuLobby && std::as_const(m.booths).has(saved))) {
      // The entry under "ID" is the next free number of the kind. If a saved Bar_3 is taken and
      // the entry says 7, the building becomes Bar_7 and the entry 8; the record gets the new
      // number too.
      const uint32_t next = std::as_const(game)["ID"][jenis].u32();
      std::fprintf(stderr, "building: saved %s has %s; it becomes %s_%u\n", jenis.c_str(),
                   id == 0 ? "no number" : ("the taken number " + std::to_string(id)).c_str(), jenis.c_str(), next);
      id = next;
      game.slot("ID").set(jenis, id + 1);
      REC.set("id", id);
    }
  } else {
    id = std::as_const(game)["ID"][jenis].u32();
    game.slot("ID").set(jenis, id + 1);
    initFirstVarsCreated();
    ptile = cell;
  }
  batas_maximumPop = refEntry("drainpop").u32() + std::as_const(game)["EXPAND"].u32();
  // The number must be final here, since the name has the same form as the keys tested in m.booths
  // above.
  name = jenis + "_" + std::to_string(id);
  placeOnMap();

  // The walls under everything else; the see-through one hidden.
  for (auto* w : {wall_alpha.get(), wallI.get()}) {
    w->x = -25;
    w->y = -84;
    w->mouseEnabled = false;
  }
  // Both go in at index 0, so the second call pushes the first bitmap up: wallI ends lowest,
  // wall_alpha next, then the art.
  addChildAt(wall_alpha, 0);
  addChildAt(wallI, 0);
  wall_alpha->visible = false;
  m.objContainer->addChild(shared_from_this());
  // Set together with the first registration, so the destructor knows there are handlers to
  // remove.
  listening_ = true;
  main->events.on(Eventku::REMOVING_ALL, this, [this] { removingAllBooth(); });

  outPoint.clear();
  outPoint.MAP.clear();
  clearPaths();
  acceptTileKhusus();
  if (akuJroom) {
    opened = true;
    absoluteTargets = true;
    searchInside = false;
  } else {
    // The search starts from the map's walkability, and updatePathVars then changes this grid cell
    // by cell. The kind's own changes in settingMapKhusus come after it, or this assignment would
    // overwrite them.
    map = m.map.walkable;
    searchInside = true;
  }
  settingMapKhusus();
  initInsideAndOutPoint();
  khususLobby();
  if (akuLobby) {
    if (notif) notif->visible = false;
    hitungPosisiAntrian();
    builded = opened = true;
  } else {
    placed();
  }

  // A restored building skips this block, so loading a game does not add its staff's pay to
  // "StaffSalary" again. A salary of 50 with a staff of 2 adds 100.
  if (!fromRecord) {
    temp_record();
    main->countTotalBooth();
    if (!akuJroom) {
      daily_gaji = toUint32(levelValue("salary", level_) * refEntry("sumStaff").num());
      if (!simpanGaji) {
        Value& misc = game.slot("MISC");
        addTo(misc, "StaffSalary", daily_gaji);
        simpanGaji = true;
      }
    }
  }

  // The lobby has no construction. Another building ends its construction at once when it is
  // already built, and otherwise starts it.
  if (akuLobby) {
    drawOnCanvas();
    acceptLevelObject();
  } else if (builded) {
    endBuildAnimasi();
  } else {
    startBuild();
  }
  main->realTimeResort(mainJenis);
  // Upgrades bought before this building was created are applied to it now.
  const Value& extra = std::as_const(game)["EXTRA"];
  if (extra["uniform"].flag()) acceptPurchaseUniform();
  if (extra["treadmill"].flag()) acceptPurchaseTreadmill();
  // An opening hour of 0 means no opening hours: the building is opened here and does not listen
  // for the day and night events.
  if (_openTime == 0) {
    opened = true;
  } else {
    main->events.on(Eventku::SIANG, this, [this] { openingBooth(); });
    main->events.on(Eventku::MALAM, this, [this] { closingBooth(); });
  }
  main->events.on(Eventku::AUTO_SAVED, this, [this] { autoSaved(); });
  main->events.on(Eventku::END_SAVED, this, [this] { endSaved(); });
  main->events.on(Eventku::AFTER_RECLOAD, this, [this] { Boothing(); });
}

void Booth::placeOnMap() {
  // The x of a cell is its row and the y its column.
  const double r = ptile.x, c = ptile.y;
  const double mm = std::min(ROWS, COLS);
  Point at = rumus::findTileCoord_point(ptile, SIZE_);
  x = at.x;
  y = at.y;
  ydepth = c + COLS - 1;
  // For row 10, column 4, 2 rows and 3 columns, mm is 2: ydepth is 6, bound1 is (10 - 2 + 2 + 4) *
  // 12 = 168 and bound2 is (10 - 2 + 1 + 4) * 12 = 156.
  bound1 = (r - ROWS + mm + c) * 12;
  bound2 = (r - mm + 1 + c) * 12;
  // Measured before creating adds the wall bitmaps, so their size does not move the anchor.
  const double h = localBounds().h;
  centered = {x + (ROWS == 1 ? 24 : 60), akuLobby ? y - 12 : y - (h - 12)};
}

void Booth::settingFocus() {
  // The flag changes before the calls below, as the badge and the tint depend on it.
  onOver = true;
  if (akuJroom) areaShowing();
  showLobbyNotif();
  onfocus->visible = true;
  changeColor(onSelected, onOver);
}

void Booth::hidingFocus() {
  onOver = false;
  onfocus->visible = false;
  if (akuJroom) areaShowing();
  showLobbyNotif();
  changeColor(onSelected, onOver);
}

void Booth::changeName(const std::string& text) { nama_tampil = text; }

// ---- Hooks with a body -----------------------------------------------------------

void Booth::overrideRecord() {
  auto* guest = dynamic_cast<LiveGuest*>(customer);
  // No customer, or one that is not a live guest, is saved as -1.
  REC.set("customer", guest ? guest->guestId() : -1);
}

void Booth::enteringAnim() {
  if (auto* guest = dynamic_cast<LiveGuest*>(customer)) single = guest->guestSingle();
}

void Booth::giveFirstPoint(const std::string& flag) {
  if (main) main->giveFirstPoint(flag);
}

void Booth::acceptGoToTarget() {
  if (akuFacility) giveFirstPoint("goto_facility");
}

}  // namespace pq

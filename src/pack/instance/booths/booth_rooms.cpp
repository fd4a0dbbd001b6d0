// The two guest-room kinds: their targets, the hold, the reserved sign, the
// figures inside (sit, lie down, blanket, wake, walk out), the lights and
// their record.
#include <cstdio>
#include <utility>

#include "app/application.h"
#include "pack/instance/balon.h"
#include "pack/instance/booths/booth_clips.h"
#include "pack/instance/booths/booth_kinds.h"
#include "pack/instance/visitor.h"
#include "pack/map/map_art_kinds.h"

namespace pq {

namespace {

// The staying guest as the room drives it, or null.
Visitor* guestOf(MapObject* customer) { return dynamic_cast<Visitor*>(customer); }

}  // namespace

// Shared set-up of both room kinds; they differ in name, target tiles and centre number. The flags
// cleared here are a room's own and are not touched by overrideVars.
void GuestRoom::initRoom(const std::string& kind, std::vector<Point> targets, uint32_t centre) {
  bindKind(kind);
  tpointAr = std::move(targets);
  center = centre;
  temp_booked = matikanLampu = anime_bubu = false;
}

// Two columns, 0 and -1, by two rows. The lodge below has the same columns with a third row.
void Cottage::initial() { initRoom("Cottage", {{0, 0}, {-1, 0}, {0, 1}, {-1, 1}}, 1); }

void Lodge::initial() { initRoom("Lodge", {{0, 0}, {-1, 0}, {0, 1}, {-1, 1}, {0, 2}, {-1, 2}}, 3); }

void GuestRoom::initClip() {
  // A clip may be absent from the room's art, in which case its pointer is null; the figure
  // methods therefore test each one before use.
  const InsideClips in = insideClips(*mclip);
  if (in.selimut) in.selimut->hiding();
  if (in.visitor1) in.visitor1->init();
  if (in.visitor2) in.visitor2->hiding();
}

// Called from initFirstVarsCreated. A startBubu of -1 means no start is stored, the same value a
// restore uses when the record lacks the key.
void GuestRoom::overrideVars() {
  sleeping = wake = false;
  startBubu = -1;
}

void GuestRoom::temp_record() {
  main->adaPathBaru = true;
  Value r = newRecord();
  r.set("expPoint", expPoint);
  r.set("level_", level_);
  r.set("nama_tampil", nama_tampil);
  r.set("opened", opened);
  r.set("popularity", popularity);
  r.set("single", single);
  r.set("sleeping", sleeping);
  r.set("simpanGaji", simpanGaji);
  r.set("startBubu", startBubu);
  r.set("temp_booked", temp_booked);
  writeCounts(r);
  r.set("wake", wake);
  // A room is filed under its own kind, not under "Facility" as other buildings are, and its
  // research points go through addBuildPoints with three first-time steps.
  main->game.slot("objects").slot(jenis).push(r);
  REC = r;
  chargeBuild();
  addBuildPoints("Room");
}

// Runs inside autoSaved. The sleeping state, the hold and startBubu are not in recordFields, so
// the refresh loop there cannot save them.
void GuestRoom::overrideRecord() {
  REC.set("startBubu", startBubu);
  REC.set("sleeping", sleeping);
  REC.set("single", single);
  REC.set("temp_booked", temp_booked);
  REC.set("wake", wake);
  Booth::overrideRecord();
}

void GuestRoom::initRecVarsCreated() {
  restoreFields();
  const Value& r = REC;
  sleeping = r["sleeping"].flag();
  temp_booked = r["temp_booked"].flag();
  wake = r["wake"].flag();
  startBubu = r.has("startBubu") ? r["startBubu"].i32() : -1;
  // These two are not saved. Starting them at false lets bridgeContinue play the lying-down again
  // for a guest who was asleep.
  matikanLampu = anime_bubu = false;
  customer = nullptr;
}

void GuestRoom::removeTempBooked() {
  temp_booked = false;
  if (!main) return;
  // A held count never goes below none.
  Value& game = main->game;
  const double held = std::as_const(game)[jenis + "_booked"].num();
  // The count is shared by all rooms of the kind: 3 becomes 2, while 1, 0 and a stray negative all
  // become 0.
  game.set(jenis + "_booked", held > 1 ? held - 1 : 0);
}

// ---- The reserved sign ----------------------------------------------------------

void GuestRoom::ensureSign() {
  // The sign is built once, on first use, so every call after that returns here.
  if (reserved) return;
  const MapArtKinds& art = mapArt();
  reserved = makeClip(kindOrEmpty(art.roomReserved), "reserved");
  pic = makeClip(kindOrEmpty(art.roomReservedPic), "pic");
  reserved->stop();
  pic->stop();
  reserved->mouseEnabled = pic->mouseEnabled = false;
  reserved->visible = false;
  // As a child of the sign, the picture shows and hides with it.
  reserved->addChild(pic);
  addChild(reserved);
}

void GuestRoom::reservedCheck(bool show) {
  ensureSign();
  if (show) {
    // The picture's frames are numbered by guest kind from 1. A kind of 0 or one past the last
    // frame leaves the picture as it is, and the sign still shows.
    if (guestKind >= 1 && static_cast<int>(guestKind) <= pic->totalFrames()) pic->gotoAndStop(static_cast<int>(guestKind));
    reserved->visible = true;
  } else {
    reserved->visible = false;
  }
}

// ---- The figures inside ---------------------------------------------------------

void GuestRoom::takeGuest() {
  Visitor* g = guestOf(customer);
  if (!g) return;
  single = g->single;
  guestKind = g->jenis;
  // A single guest is drawn by its own kind. A couple takes one look per partner from its
  // reference entry, and look2 stays 0 for a single.
  look1 = single ? g->jenis : g->REF["jenis1"].u32();
  look2 = single ? 0 : g->REF["jenis2"].u32();
}

void GuestRoom::playFigures(const std::string& segment) {
  const InsideClips in = insideClips(*mclip);
  if (in.visitor1) {
    in.visitor1->jenis = look1;
    in.visitor1->anime(segment);
  }
  if (!single && in.visitor2) {
    in.visitor2->jenis = look2;
    in.visitor2->anime(segment);
  }
}

bool GuestRoom::figureAt(const char* suffix) {
  const InsideClips in = insideClips(*mclip);
  if (!in.visitor1) return false;
  // Besides answering, this stores the figure's current label in label1. The first figure stands
  // for both partners of a couple.
  label1 = in.visitor1->currentLabel();
  return label1 == lookLabel(look1, suffix);
}

void GuestRoom::enteringAnim() {
  Visitor* g = guestOf(customer);
  if (!g) {
    Booth::enteringAnim();
    return;
  }
  takeGuest();
  // Must come before the guest is hidden: ditidurkan uses the guest's visibility to tell that it
  // has just walked in and lies down straight from the centre.
  if (g->bubu) {
    ditidurkan();
    return;
  }
  matikanLampu = anime_bubu = false;
  g->visible = false;
  playFigures("center_to_duduk");
}

void GuestRoom::checkDuduk() {
  Visitor* g = guestOf(customer);
  if (!g || !figureAtCenter()) return;
  g->visible = false;
  playFigures("center_to_duduk");
}

// May be called repeatedly. A figure caught between poses starts nothing and leaves anime_bubu
// false, so a later call tries again, while the timer and the lights below are handled on the
// first call.
void GuestRoom::ditidurkan() {
  Visitor* g = guestOf(customer);
  if (!g) return;
  if (!anime_bubu) {
    const InsideClips in = insideClips(*mclip);
    if (g->visible) {
      g->visible = false;
      playFigures("center_to_sleep");
      anime_bubu = true;
    } else if (in.visitor1 && in.visitor1->visible) {
      if (figureAt("_duduk")) {
        playFigures("duduk_to_sleep");
        anime_bubu = true;
      } else if (figureAtCenter()) {
        playFigures("center_to_sleep");
        anime_bubu = true;
      }
    }
  }
  if (!matikanLampu) {
    g->initBubuTimer();
    matikanLampu = true;
    if (akuCottage) refreshTint();
  }
}

void GuestRoom::pakaiSelimut() {
  if (InsidePropClip* blanket = insideClips(*mclip).selimut) {
    // The blanket's frame is chosen before it is shown, so that it does not appear with the look
    // of another level.
    roomSelimut();
    blanket->visible = true;
  }
  sleeping = true;
  refreshTint();
}

void GuestRoom::bukaSelimut() {
  if (InsidePropClip* blanket = insideClips(*mclip).selimut) blanket->hiding();
  // Tested before sleeping is cleared below, as only a guest who was under the blanket has to be
  // woken.
  if (sleeping && customer) {
    anime_bubu = false;
    goActivity();
  }
  sleeping = matikanLampu = false;
  // Comes after the flags are cleared, since roomSleeping works out the light from them.
  refreshTint();
}

void GuestRoom::goActivity() {
  const InsideClips in = insideClips(*mclip);
  if (!in.visitor1 || !in.visitor1->visible) return;
  if (figureAt("_sleep1") || figureAt("_sleep2"))
    playFigures("sleep_to_center");
  else if (figureAt("_duduk"))
    playFigures("duduk_to_center");
}

void GuestRoom::cekGoOutside() {
  Visitor* g = guestOf(customer);
  if (!g) return;
  // Leaving takes more than one call: the first starts the figure towards the centre, and a call
  // made once it stands there turns the guest to the door and swaps the figures for the walking
  // guest.
  if (!figureAtCenter()) {
    goActivity();
    return;
  }
  g->dir(0, -1);
  g->gerakArah();
  const InsideClips in = insideClips(*mclip);
  if (in.visitor1) in.visitor1->hiding();
  if (in.visitor2) in.visitor2->hiding();
  g->visible = true;
}

void GuestRoom::boothStandby() {
  if (BoothGuestClip* v1 = insideClips(*mclip).visitor1) v1->standby();
}

bool GuestRoom::roomSleeping() {
  // A cottage goes dark when its guest starts to lie down, a lodge under the
  // blanket.
  return akuCottage ? !(sleeping || matikanLampu) : !sleeping;
}

void GuestRoom::roomSelimut() {
  InsidePropClip* blanket = mclip ? insideClips(*mclip).selimut : nullptr;
  if (!blanket) return;
  // A level 2 room with a couple looks for "level_2_double". When the art has no such label, the
  // blanket keeps its frame.
  const std::string label = "level_" + std::to_string(level_) + (single ? "_single" : "_double");
  if (blanket->kind().frameOfLabel(label) > 0) blanket->gotoAndStop(label);
}

void GuestRoom::bridgeContinue() {
  if (!customer) return;
  // Done before the test for being inside, so the looks and the sign's kind are known for a guest
  // who is out as well.
  takeGuest();
  Visitor* g = guestOf(customer);
  // A guest already stepping out through the door walks on in sight.
  if (!g || !g->insideRoom || g->doorBooth) return;
  if (g->balon) g->balon->forceToClose();
  enteringAnim();
  wallOnEnter(false);
}

void GuestRoom::dropUnclaimedQueue() {
  Booth::dropUnclaimedQueue();
  // A restored guest that names the room as its stay, target or place.
  bool claimed = false;
  if (main)
    for (const Value& r : std::as_const(main->game)["visitors"])
      if (r["ob"].linked())
        for (const char* key : {"bookedRoom", "destination", "temp_destination", "myob"})
          claimed = claimed || (r[key].isText() && r[key].text() == name);
  // The base method frees facilities only, so a room is judged here by whether a visitor record
  // with a live link names it. Freeing goes through removeBookingData, which also returns the room
  // to the free list.
  if (booked && !claimed) {
    std::fprintf(stderr, "building: %s was booked for a guest that is gone; it is free again\n", name.c_str());
    removeBookingData();
  } else if (Visitor* g = guestOf(customer); g && !g->insideRoom) {
    // Sets the guest kind that the sign's picture is chosen by, so it comes before reservedCheck.
    takeGuest();
    reservedCheck();
  }
  if (temp_booked && !claimed) temp_booked = false;
}

void GuestRoom::acceptGoToTarget() { giveFirstPoint(akuCottage ? "goto_cottage" : "goto_lodge"); }

}  // namespace pq

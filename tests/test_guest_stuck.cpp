// Guests and buildings that must never stay stuck: a guest at its exit when
// the day saves, a check-in whose room kind has no free room, the lobby's
// counts and a facility's booking after a load whose save lacks guests,
// `canDestroy` following the queue, and the special guests' bus.
#include <algorithm>

#include "art/car_art.h"
#include "pack/instance/booths/booth_clips.h"
#include "pack/instance/car.h"
#include "visit_fixture.h"

namespace pq::guesttest {
namespace {

class StuckGuests : public VisitGame {
 protected:
  GuestTarget lobbyTarget(Visitor& v) { return v.targetOf(m->lobby.get()); }
  // A guest bound for check-in that has stepped into a line.
  Visitor& inLine() {
    Visitor& v = guestAt(2, 9, 22);
    v.sendTo(lobbyTarget(v));
    v.antriAtLobbyIn = true;
    v.processing_atLobby();
    return v;
  }
  // The guest's record goes from `visitors`, as from a save that lacks it.
  void loseRecordOf(const Visitor& v) {
    Value list = std::as_const(app().game)["visitors"];
    for (size_t i = 0; i < list.size(); ++i)
      if (std::as_const(list)[static_cast<int>(i)]["ob"].linked() == &v) {
        list.removeAt(static_cast<int>(i));
        return;
      }
    ADD_FAILURE() << "no record of " << v.name;
  }
  // Whether the stored save holds a guest of the id.
  bool savedGuest(uint32_t id) {
    Value stored;
    app().myCookies.read(stored);
    for (const Value& r : std::as_const(stored)["gameRecord"]["visitors"])
      if (r["id"].num() == id) return true;
    return false;
  }
  // Frames (no ticks, so nobody decides anything) until the guest is at its
  // exit with its walk over.
  bool walkOut(Visitor& v, int budget = 8000) {
    v.outResort();
    for (int i = 0; i < budget && !v.finished(); ++i) w->frame();
    return v.finished();
  }
};

// The day's save runs inside the game object's tick, before the finished
// guest's own tick takes it off the map: the save leaves it out.
TEST_F(StuckGuests, AGuestAtItsExitWhenTheDaySavesIsNotSavedAndGoesAtItsTick) {
  Visitor& v = guestAt(2, 16, 20);
  const uint32_t id = v.id;
  ASSERT_TRUE(walkOut(v));
  const size_t before = w->guests();
  app().SaveData();
  ASSERT_FALSE(app().lastSaveFailed) << app().lastSaveError;
  EXPECT_FALSE(savedGuest(id));
  EXPECT_EQ(w->guests(), before - 1) << "its record is settled at the save";
  w->tick();
  EXPECT_EQ(w->guestById(id), nullptr);
  saveAndLoad();
  EXPECT_EQ(w->guestById(id), nullptr);
}

// A special guest that reaches its exit as the day saves may come again:
// its entry says it is gone, with its next visit drawn.
TEST_F(StuckGuests, ASpecialGuestSavedAtItsExitIsGoneAndMayComeAgain) {
  Visitor& v = guestAt(2, 16, 20);
  Value entry = Value::record({{"ada", true}, {"pernah", true}});
  app().game.slot("specialVisitor").set("Visitor25", entry);
  v.special = true;
  v.SPEC_DATA = entry;
  ASSERT_TRUE(walkOut(v));
  app().SaveData();
  Value stored;
  app().myCookies.read(stored);
  const Value& saved = std::as_const(stored)["gameRecord"]["specialVisitor"]["Visitor25"];
  EXPECT_FALSE(saved["ada"].flag());
  EXPECT_TRUE(saved["pernah"].flag());
  EXPECT_GE(saved["add_day"].num(), 1);
  w->tick();
  EXPECT_FALSE(std::as_const(app().game)["specialVisitor"]["Visitor25"]["ada"].flag());
}

// A save written before this was mended holds a guest on its exit cell with
// its walk over: loaded, it leaves at its first tick.
TEST_F(StuckGuests, AFinishedGuestInAnOlderSaveLeavesAtItsFirstTick) {
  Visitor& v = guestAt(2, 16, 20);
  const uint32_t id = v.id;
  app().SaveData();
  Value stored;
  app().myCookies.read(stored);
  for (Value r : std::as_const(stored)["gameRecord"]["visitors"])
    if (r["id"].num() == id) {
      r.set("movingOut", true);
      r.set("adaDiTujuan", true);
      r.set("punyaTujuan", false);
      r.set("truePos", true);
      r.set("dest_category", "");
      r.set("destinationName", "");
      r.set("destination", Value());
    }
  ASSERT_TRUE(app().myCookies.write(stored));
  w.reset();
  w = std::make_unique<GuestWorld>(folder.path());
  m = &w->load();
  Visitor* back = w->guestById(id);
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(back->finished());
  w->tick();
  EXPECT_EQ(w->guestById(id), nullptr);
}

// A guest saved while it steps out of its room through the door is loaded
// in sight and walks on out; the room's figures stay off. Put back into
// the figures, it walked the resort unseen, and asleep in its room again
// it lay in a room whose figure never lay down, so it never came out.
TEST_F(StuckGuests, AGuestSavedSteppingOutOfItsRoomIsLoadedWalkingOutInSight) {
  auto& room = dynamic_cast<GuestRoom&>(w->build("Cottage", 18, 15));
  Visitor& v = guestAt(2, 16, 16);
  v.newDestination(v.targetOf(&room));
  GuestWorld::placeIdle(v, int(v.tpoint.x), int(v.tpoint.y));
  v.newDestination(v.targetOf(&room));
  room.entering0(&v);
  room.entering();
  v.adaDiTujuan = true;
  ASSERT_TRUE(v.insideRoom);
  ASSERT_TRUE(w->until([&] { return v.doorBooth && v.visible && v.moving; }));
  const uint32_t id = v.id;
  const std::string name = room.name;

  saveAndLoad();
  Visitor* back = w->guestById(id);
  auto* again = dynamic_cast<GuestRoom*>(m->booths.at(name).as<Booth>());
  ASSERT_TRUE(back && again);
  ASSERT_TRUE(back->doorBooth && back->insideRoom);
  EXPECT_TRUE(back->visible);
  EXPECT_FALSE(insideClips(*again->mclip).visitor1->visible) << insideClips(*again->mclip).visitor1->currentLabel();
  EXPECT_TRUE(w->until([&] { return !back->insideRoom && !back->doorBooth; }, 2000));
  EXPECT_TRUE(back->visible);
  EXPECT_EQ(again->customer, back) << "the room stays the guest's";
}

// A guest whose own room the player cut off, asleep and later checking
// out: with no way to the room it wanders a little and gives the walk up,
// and checking out it heads for the lobby instead of standing for ever
// where the way ended.
TEST_F(StuckGuests, AGuestCutOffFromItsRoomGivesTheWalkUpAndGoesToCheckOut) {
  auto& room = dynamic_cast<GuestRoom&>(w->build("Cottage", 18, 15));
  Visitor& v = guestAt(2, 16, 22);
  room.entering0(&v);  // its room, as after its first entry
  room.entering();
  room.out(nullptr);
  GuestWorld::placeIdle(v, 16, 22);
  v.adaDiTujuan = v.istirahat = false;
  v.visible = true;
  for (int y = 17; y <= 19; ++y) m->map.tile(16, y)->destroy();
  w->paths();

  v.bubu = true;
  ASSERT_TRUE(w->until([&] { return v.destinationName == room.name; }, 200));
  w->until([] { return false; }, 300);
  v.goCheckOut();
  EXPECT_TRUE(w->until([&] { return v.dest_category == "Lobby"; }, 3000))
      << "still heading for " << v.destinationName << " from " << v.vtile.x << "," << v.vtile.y;
}

// No cottage or lodge is free (none built, the last one demolished or given
// to another guest): the guest bound for check-in waits a few ticks, then
// gives the check-in up and its counts go.
TEST_F(StuckGuests, ACheckInWhoseRoomKindHasNoFreeRoomGivesUpAndReleasesItsCount) {
  Booth& room = w->build("Cottage", 18, 20);
  Visitor& v = guestAt(2, 9, 22);
  v.sendTo(lobbyTarget(v));
  ASSERT_EQ(v.dest_category, "Lobby");
  ASSERT_EQ(lobby().queue_in, 1);
  const std::string kind = v.room_category;
  ASSERT_FALSE(kind.empty());
  ASSERT_EQ(held(kind), 1);
  // The room is demolished on the guest's way.
  room.destroy();
  Value free = std::as_const(m->rooms)[kind];
  ASSERT_TRUE(!free.isList() || free.empty());
  int ticks = 0;
  while (v.dest_category == "Lobby" && ticks < 100) {
    w->tick();
    ++ticks;
  }
  EXPECT_LE(ticks, static_cast<int>(Visitor::kNoRoomWait));
  EXPECT_NE(v.dest_category, "Lobby");
  EXPECT_FALSE(v.checkIn || v.canBookedRoom);
  EXPECT_EQ(lobby().queue_in, 0);
  EXPECT_FALSE(lobby().full_queue_in);
  EXPECT_EQ(held(kind), 0);
}

// A guest with a free room of its kind keeps its way to the desk.
TEST_F(StuckGuests, ACheckInWithAFreeRoomKeepsWaitingForItsLine) {
  w->build("Cottage", 18, 20);
  Visitor& v = guestAt(2, 9, 22);
  v.sendTo(lobbyTarget(v));
  for (uint32_t i = 0; i < 3 * Visitor::kNoRoomWait; ++i) w->tick();
  EXPECT_EQ(v.dest_category, "Lobby");
  EXPECT_EQ(lobby().queue_in, 1);
}

// After a load whose save lacks guests of the lobby's lines, its counts, full
// flags and step counters come from the guests that are there.
TEST_F(StuckGuests, AfterALoadLackingGuestsTheLobbyCountsComeFromTheGuestsInItsLines) {
  w->build("Cottage", 18, 20);
  w->build("Cottage", 18, 24);
  std::vector<Visitor*> line;
  for (int i = 0; i < 8; ++i) line.push_back(&inLine());
  Lobby& l = lobby();
  ASSERT_EQ(l.queue_in, 8);
  ASSERT_TRUE(l.full_queue_in);
  Visitor& head = *dynamic_cast<Visitor*>(l.queue.in_urut.front());
  for (int i = 0; i < 31; ++i) l.queueProccessIn(&head);
  ASSERT_EQ(l.counter1, 30);
  std::vector<uint32_t> kept;
  for (Visitor* v : line)
    if (v == &head || v == line[5] || v == line[6])
      loseRecordOf(*v);
    else
      kept.push_back(v->id);
  saveAndLoad();
  Lobby& r = lobby();
  EXPECT_EQ(r.queue_in, 5);
  EXPECT_FALSE(r.full_queue_in);
  EXPECT_EQ(r.queue_out, 0);
  EXPECT_EQ(r.counter1, 0) << "the served guest is gone";
  EXPECT_EQ(r.counter2, 0u);
  EXPECT_EQ(r.queue.in[0].size() + r.queue.in[1].size(), 5u);
  for (uint32_t id : kept) EXPECT_NE(w->guestById(id), nullptr);
}

// The guest at the desk came back: its service goes on at the saved count.
TEST_F(StuckGuests, AfterALoadTheGuestAtTheDeskKeepsItsSteps) {
  w->build("Cottage", 18, 20);
  Visitor& head = inLine();
  Visitor& next = inLine();
  Lobby& l = lobby();
  for (int i = 0; i < 21; ++i) l.queueProccessIn(&head);
  ASSERT_EQ(l.counter1, 20);
  loseRecordOf(next);
  saveAndLoad();
  EXPECT_EQ(lobby().counter1, 20);
  EXPECT_EQ(lobby().queue_in, 1);
}

// A facility saved in the middle of a service whose guest the save lacks is
// free again after the load: it serves and can be demolished.
TEST_F(StuckGuests, AFacilityBookedForAGuestTheSaveLacksIsFreeAfterTheLoad) {
  Booth& g = gym();
  Visitor& served = guestAt(2, 17, 24);
  queueAt(served, g);
  g.entering0(&served);
  ASSERT_TRUE(g.booked);
  ASSERT_FALSE(g.canDestroy);
  const std::string name = g.name;
  loseRecordOf(served);
  saveAndLoad();
  Booth* back = std::as_const(m->booths)[name].as<Booth>();
  ASSERT_NE(back, nullptr);
  EXPECT_FALSE(back->booked);
  EXPECT_EQ(back->customer, nullptr);
  EXPECT_TRUE(back->canDestroy);
  EXPECT_TRUE(back->demolitionOffered());
}

// `canDestroy` is true for a finished facility with no booking and nobody
// waiting: it follows the queue, after a load as in play.
TEST_F(StuckGuests, CanDestroyFollowsTheQueueInPlayAndAfterALoad) {
  Booth& g = gym();
  ASSERT_TRUE(g.canDestroy);
  Visitor& v = guestAt(2, 17, 24);
  queueAt(v, g);
  EXPECT_FALSE(g.canDestroy) << "a guest waits";
  v.destinationGakJadi();
  EXPECT_TRUE(g.queueEmpty());
  EXPECT_TRUE(g.canDestroy) << "the guest gave up";

  queueAt(v, g);
  const uint32_t id = v.id;
  const std::string name = g.name;
  saveAndLoad();
  Booth* back = std::as_const(m->booths)[name].as<Booth>();
  ASSERT_NE(back, nullptr);
  EXPECT_FALSE(back->canDestroy);
  Visitor* again = w->guestById(id);
  ASSERT_NE(again, nullptr);
  again->destinationGakJadi();
  EXPECT_TRUE(back->queueEmpty());
  EXPECT_TRUE(back->canDestroy) << "its waiting guest gave up; no served guest had to leave first";
}

// ---- The special guests' bus -------------------------------------------------------------

TEST(SpecialGuestBus, EveryLabelAVehicleAsksForIsDrawn) {
  const ClipKind& art = art::MobilClip();
  for (const char* kind : {"Box", "Bus"})
    for (int direction : {1, -1})
      for (int colour : {1, 2})
        for (bool special : {false, true}) {
          const std::string label = Mobil::labelOf(kind, direction, colour, special);
          EXPECT_GT(art.frameOfLabel(label), 0) << label;
        }
  // The coach is not the plain bus.
  EXPECT_NE(art.frameOfLabel(Mobil::labelOf("Bus", 1, 1, true)), art.frameOfLabel(Mobil::labelOf("Bus", 1, 1, false)));
}

}  // namespace
}  // namespace pq::guesttest

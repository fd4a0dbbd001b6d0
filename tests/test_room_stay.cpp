// Guest rooms with a guest inside: the figures sit, lie down and stand up
// by figure 1's labels, the blanket and the lights follow the figure's
// frame scripts, a couple plays both figures, the walk out hands the guest
// back at the centre, the reserved sign shows who has the room, an upgrade
// swaps the blanket at once. The figures are small fakes with the labels
// and scripts a room relies on.
#include <memory>
#include <string>
#include <vector>

#include "pack/instance/booths/booth_clips.h"
#include "visitor_fixture.h"

namespace pq::guesttest {
namespace {

// The room that holds a figure clip (figure, art, room).
GuestRoom* roomOf(Clip& c) {
  DisplayObject* art = c.parent();
  return art ? dynamic_cast<GuestRoom*>(art->parent()) : nullptr;
}

// A room guest clip for the looks: "stand", "none", then per look its five
// segments of four frames each, every one ending on its position label and
// a stop. Figure 1 calls the blanket on at the end of both lie-downs and
// off on the first frame of the wake; `log` hears every call it makes.
std::unique_ptr<ClipKind> fakeFigureKind(const std::vector<uint32_t>& looks, bool first,
                                         std::shared_ptr<std::vector<std::string>> log) {
  struct Seg {
    const char* name;
    const char* end;
    int script;  // 0 stop, 1 stop and blanket on, 2 blanket off at the start, stop at the end
  };
  static const Seg segs[] = {{"center_to_duduk", "_duduk", 0},
                             {"duduk_to_center", "_center1", 0},
                             {"center_to_sleep", "_sleep1", 1},
                             {"sleep_to_center", "_center2", 2},
                             {"duduk_to_sleep", "_sleep2", 1}};
  auto k = std::make_unique<ClipKind>(first ? "FakeRoomFigure1" : "FakeRoomFigure2",
                                      2 + static_cast<int>(looks.size()) * 20);
  k->label(1, "stand").label(2, "none");
  k->script(1, [](Clip& c) { c.stop(); }).script(2, [](Clip& c) { c.stop(); });
  int f = 3;
  for (uint32_t look : looks)
    for (const Seg& s : segs) {
      k->label(f, lookLabel(look, std::string("_") + s.name));
      k->label(f + 3, lookLabel(look, s.end));
      if (s.script == 2 && first)
        k->script(f, [log](Clip& c) {
          log->push_back("off");
          if (GuestRoom* r = roomOf(c)) r->bukaSelimut();
        });
      const bool on = s.script == 1 && first;
      k->script(f + 3, [log, on](Clip& c) {
        c.stop();
        if (!on) return;
        log->push_back("on");
        if (GuestRoom* r = roomOf(c)) r->pakaiSelimut();
      });
      f += 4;
    }
  return k;
}

const ClipKind& fakeBlanketKind() {
  static const ClipKind k = [] {
    ClipKind c("FakeBlanket", 6);
    for (int l = 1; l <= 3; ++l)
      c.label(2 * l - 1, "level_" + std::to_string(l) + "_single").label(2 * l, "level_" + std::to_string(l) + "_double");
    return c;
  }();
  return k;
}

const ClipKind& fakeSignPicKind() {
  static const ClipKind k("FakeSignPic", 29);
  return k;
}

// The looks of the test guests: kind 3 alone, the couple of kind 17 (2 and
// 1), kind 21's (9 and 10).
const std::vector<uint32_t> kLooks1{2, 3, 9};
const std::vector<uint32_t> kLooks2{1, 10};

class RoomStay : public ::testing::Test {
 protected:
  void SetUp() override {
    w = std::make_unique<GuestWorld>(folder.path());
    mapArt().roomReservedPic = &fakeSignPicKind();
    w->start();
  }

  // A finished room of the kind with the fake figures and blanket in its art.
  GuestRoom& room(const std::string& kind) {
    auto& r = dynamic_cast<GuestRoom&>(w->build(kind, 22, 17));
    for (const char* n : {"visitor1", "visitor2", "selimut"})
      if (DisplayObject* old = r.mclip->getChildByName(n)) r.mclip->removeChild(old);
    v1Kind = fakeFigureKind(kLooks1, true, log);
    v2Kind = fakeFigureKind(kLooks2, false, log);
    auto v1 = std::make_shared<BoothGuestClip>(*v1Kind, GuestClipStyle::Room);
    auto v2 = std::make_shared<BoothGuestClip>(*v2Kind, GuestClipStyle::Room);
    auto blanket = std::make_shared<InsidePropClip>(fakeBlanketKind());
    blanket->name = "selimut";
    v1->name = "visitor1";
    v2->name = "visitor2";
    r.mclip->addChild(v1);
    r.mclip->addChild(v2);
    r.mclip->addChild(blanket);
    r.initClip();
    return r;
  }
  // A guest of the kind that has the room and stands inside it at the
  // centre, still showing its own figure.
  Visitor& stayer(GuestRoom& r, int kind, bool asleep = false) {
    Visitor& g = w->guest(kind);
    g.bubu = asleep;
    g.insideRoom = true;
    g.bookedRoom = &r;
    g.bookedRoomLink = {r.weak_from_this(), &r};
    g.visible = true;
    r.booked = true;
    r.customer = &g;
    return g;
  }
  BoothGuestClip& fig1(GuestRoom& r) { return *insideClips(*r.mclip).visitor1; }
  BoothGuestClip& fig2(GuestRoom& r) { return *insideClips(*r.mclip).visitor2; }
  InsidePropClip& blanket(GuestRoom& r) { return *insideClips(*r.mclip).selimut; }
  // Frames until figure 1 rests under the label of its look (false when it
  // never gets there).
  bool settle(GuestRoom& r, const std::string& suffix, int budget = 40) {
    for (int i = 0; i < budget; ++i) {
      if (fig1(r).currentLabel() == lookLabel(r.look1, suffix) && !fig1(r).isPlaying()) return true;
      w->frame();
    }
    return false;
  }
  bool dark(GuestRoom& r) { return !r.roomSleeping(); }
  // Saves, and loads the save into a fresh game and map.
  void saveAndLoad() {
    w->app().SaveData();
    ASSERT_FALSE(w->app().lastSaveFailed) << w->app().lastSaveError;
    w.reset();
    w = std::make_unique<GuestWorld>(folder.path());
    mapArt().roomReservedPic = &fakeSignPicKind();
    w->load();
  }

  apptest::TempFolder folder;
  std::unique_ptr<GuestWorld> w;
  std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();
  std::unique_ptr<ClipKind> v1Kind, v2Kind;
};

// ---- A whole night, by kind: when each goes dark ------------------------------------

struct NightCase {
  const char* kind;
  bool darkWhileLyingDown;  // a cottage goes dark when the lie-down starts
};
void PrintTo(const NightCase& c, std::ostream* os) {
  *os << c.kind << (c.darkWhileLyingDown ? ": dark while lying down" : ": lit while lying down");
}

class RoomNight : public RoomStay, public ::testing::WithParamInterface<NightCase> {};

TEST_P(RoomNight, SitLieDownSleepWakeAndWalkOutFollowTheFigureScripts) {
  GuestRoom& r = room(GetParam().kind);
  Visitor& g = stayer(r, 3);
  ASSERT_TRUE(r.roomSleeping());

  r.enteringAnim();
  EXPECT_FALSE(g.visible) << "the figures stand in for the guest";
  EXPECT_TRUE(fig1(r).visible);
  EXPECT_EQ(fig1(r).jenis, 3u);
  EXPECT_FALSE(fig2(r).visible) << "a single guest shows one figure";
  ASSERT_TRUE(settle(r, "_duduk"));

  // Resting: seated, nothing to do.
  r.checkDuduk();
  EXPECT_EQ(fig1(r).currentLabel(), "v3_duduk");

  // Bedtime: the seated guest lies down from the seat; the wake time is drawn.
  r.ditidurkan();
  EXPECT_TRUE(r.anime_bubu);
  EXPECT_EQ(fig1(r).currentLabel(), "v3_duduk_to_sleep");
  EXPECT_EQ(g.dayBubu, static_cast<int32_t>(w->app().day));
  EXPECT_EQ(dark(r), GetParam().darkWhileLyingDown);
  EXPECT_FALSE(blanket(r).visible);
  EXPECT_FALSE(r.sleeping);
  // Further ticks while it lies down change nothing.
  r.ditidurkan();
  EXPECT_EQ(fig1(r).currentLabel(), "v3_duduk_to_sleep");

  ASSERT_TRUE(settle(r, "_sleep2"));
  EXPECT_EQ(*log, (std::vector<std::string>{"on"}));
  EXPECT_TRUE(r.sleeping);
  EXPECT_TRUE(blanket(r).visible);
  EXPECT_EQ(blanket(r).currentLabel(), "level_1_single");
  EXPECT_TRUE(dark(r));

  // Waking: the guest takes the blanket off; the wake segment's own call
  // from its first frame starts nothing new.
  r.bukaSelimut();
  EXPECT_EQ(*log, (std::vector<std::string>{"on", "off"}));
  EXPECT_FALSE(blanket(r).visible);
  EXPECT_FALSE(r.sleeping);
  EXPECT_FALSE(dark(r));
  EXPECT_EQ(fig1(r).currentLabel(), "v3_sleep_to_center");
  w->frame();
  EXPECT_EQ(fig1(r).currentLabel(), "v3_sleep_to_center") << "the wake segment was not restarted";

  // Walking out: not yet at the centre, then handed back facing lower columns.
  r.cekGoOutside();
  EXPECT_FALSE(g.visible);
  ASSERT_TRUE(settle(r, "_center2"));
  r.cekGoOutside();
  EXPECT_TRUE(g.visible);
  EXPECT_EQ(g.dirx, 0);
  EXPECT_EQ(g.diry, -1);
  EXPECT_FALSE(fig1(r).visible);
  EXPECT_EQ(fig1(r).currentLabel(), "stand");
  r.boothStandby();
  EXPECT_EQ(fig1(r).currentLabel(), "none");
  EXPECT_FALSE(fig1(r).visible);
  EXPECT_EQ(*log, (std::vector<std::string>{"on", "off"}));
}

INSTANTIATE_TEST_SUITE_P(Kinds, RoomNight,
                         ::testing::Values(NightCase{"Cottage", true}, NightCase{"Lodge", false}),
                         [](const auto& info) { return std::string(info.param.kind); });

// ---- Edge paths of the figures ------------------------------------------------------

TEST_F(RoomStay, AGuestEnteringAtBedtimeLiesDownFromTheCentreAndNeverSits) {
  GuestRoom& r = room("Cottage");
  Visitor& g = stayer(r, 3, true);
  r.enteringAnim();
  EXPECT_FALSE(g.visible);
  EXPECT_EQ(fig1(r).currentLabel(), "v3_center_to_sleep");
  EXPECT_TRUE(dark(r)) << "the cottage is dark from the first lie-down frame";
  for (int i = 0; i < 10; ++i) {
    EXPECT_NE(fig1(r).currentLabel(), "v3_duduk");
    w->frame();
  }
  EXPECT_EQ(fig1(r).currentLabel(), "v3_sleep1");
  EXPECT_TRUE(blanket(r).visible);
  EXPECT_TRUE(r.sleeping);
}

TEST_F(RoomStay, ACoupleMovesBothFiguresAndSleepsUnderTheDoubleBlanket) {
  GuestRoom& r = room("Lodge");
  stayer(r, 21);
  r.enteringAnim();
  EXPECT_FALSE(r.single);
  EXPECT_EQ(fig1(r).jenis, 9u);
  EXPECT_EQ(fig2(r).jenis, 10u);
  EXPECT_TRUE(fig2(r).visible);
  ASSERT_TRUE(settle(r, "_duduk"));
  EXPECT_EQ(fig2(r).currentLabel(), "v10_duduk");
  r.ditidurkan();
  EXPECT_EQ(fig2(r).currentLabel(), "v10_duduk_to_sleep");
  ASSERT_TRUE(settle(r, "_sleep2"));
  EXPECT_EQ(fig2(r).currentLabel(), "v10_sleep2");
  EXPECT_EQ(blanket(r).currentLabel(), "level_1_double");
  // Only figure 1 calls the room.
  EXPECT_EQ(*log, (std::vector<std::string>{"on"}));
  r.bukaSelimut();
  EXPECT_EQ(fig2(r).currentLabel(), "v10_sleep_to_center");
}

TEST_F(RoomStay, ARestingGuestThatStoodUpSitsAgainAndLeavesFromTheCentre) {
  GuestRoom& r = room("Cottage");
  Visitor& g = stayer(r, 3);
  r.enteringAnim();
  ASSERT_TRUE(settle(r, "_duduk"));
  // Wanting to leave: it stands up first and stays hidden meanwhile.
  r.cekGoOutside();
  EXPECT_EQ(fig1(r).currentLabel(), "v3_duduk_to_center");
  EXPECT_FALSE(g.visible);
  ASSERT_TRUE(settle(r, "_center1"));
  // A resting tick at the centre seats it again.
  r.checkDuduk();
  EXPECT_EQ(fig1(r).currentLabel(), "v3_center_to_duduk");
  ASSERT_TRUE(settle(r, "_duduk"));
  // And the seated guest whose bedtime comes lies down from the seat.
  r.ditidurkan();
  EXPECT_EQ(fig1(r).currentLabel(), "v3_duduk_to_sleep");
}

TEST_F(RoomStay, BedtimeDuringASegmentWaitsForTheNextTickButTheLightsGoOut) {
  GuestRoom& r = room("Cottage");
  Visitor& g = stayer(r, 3);
  r.enteringAnim();
  w->frame();
  ASSERT_EQ(fig1(r).currentLabel(), "v3_center_to_duduk");
  r.ditidurkan();
  EXPECT_FALSE(r.anime_bubu) << "a figure inside a segment is left alone";
  EXPECT_EQ(fig1(r).currentLabel(), "v3_center_to_duduk");
  EXPECT_TRUE(r.matikanLampu);
  EXPECT_EQ(g.dayBubu, static_cast<int32_t>(w->app().day));
  ASSERT_TRUE(settle(r, "_duduk"));
  r.ditidurkan();
  EXPECT_TRUE(r.anime_bubu);
  EXPECT_EQ(fig1(r).currentLabel(), "v3_duduk_to_sleep");
}

TEST_F(RoomStay, ASleeperMadeToLeaveWakesThroughTheWakeSegment) {
  GuestRoom& r = room("Lodge");
  Visitor& g = stayer(r, 3, true);
  r.enteringAnim();
  ASSERT_TRUE(settle(r, "_sleep1"));
  ASSERT_TRUE(dark(r));
  r.cekGoOutside();
  EXPECT_EQ(fig1(r).currentLabel(), "v3_sleep_to_center");
  EXPECT_FALSE(blanket(r).visible) << "the wake segment's first frame takes the blanket off";
  EXPECT_FALSE(r.sleeping);
  EXPECT_FALSE(dark(r));
  ASSERT_TRUE(settle(r, "_center2"));
  r.cekGoOutside();
  EXPECT_TRUE(g.visible);
}

TEST_F(RoomStay, AnUpgradeUnderTheBlanketShowsTheNewLevelsBlanketAtOnce) {
  GuestRoom& r = room("Cottage");
  stayer(r, 3, true);
  r.enteringAnim();
  ASSERT_TRUE(settle(r, "_sleep1"));
  ASSERT_EQ(blanket(r).currentLabel(), "level_1_single");
  r.level_ = 2;
  r.acceptLevelObject();
  EXPECT_EQ(blanket(r).currentLabel(), "level_2_single");
  EXPECT_TRUE(blanket(r).visible);
}

// ---- The stay through the building's visit steps, and a save while asleep ------------

// The room's guest the way the desk and the walk bring it: held, then
// admitted at the room, inside, out, back, checked out.
TEST_F(RoomStay, FreeHeldBookedAndOutStatesOfAStay) {
  auto& r = dynamic_cast<GuestRoom&>(w->build("Cottage", 22, 17));
  MapContainer& m = w->map();
  auto listed = [&] {
    for (const Value& e : std::as_const(m.rooms)["Cottage"])
      if (e.linked() == &r) return true;
    return false;
  };
  auto held = [&] { return std::as_const(w->app().game)["Cottage_booked"].num(); };
  // Free: on its kind's free list.
  EXPECT_TRUE(listed());
  EXPECT_FALSE(r.booked || r.temp_booked);
  EXPECT_TRUE(r.canDestroy);
  EXPECT_FALSE(r.reserved->visible);

  // Held, then given up on the way: the guest's held count goes back, and
  // never below none when given up twice.
  Visitor& g = w->guest(3);
  w->app().game.set("Cottage_booked", 1);
  r.temp_booked = true;
  r.removeTempBooked();
  EXPECT_FALSE(r.temp_booked);
  EXPECT_EQ(held(), 0);
  r.removeTempBooked();
  EXPECT_EQ(held(), 0);
  EXPECT_TRUE(listed()) << "a held room stays on the free list";

  // Booked at the first arrival; inside.
  r.entering0(&g);
  EXPECT_TRUE(r.booked);
  EXPECT_EQ(r.customer, &g);
  EXPECT_EQ(g.bookedRoom, &r);
  EXPECT_FALSE(listed());
  EXPECT_FALSE(r.canDestroy);
  r.entering();
  EXPECT_TRUE(g.insideRoom);
  EXPECT_FALSE(g.visible);
  EXPECT_EQ(r.used, 1u);
  EXPECT_FALSE(r.reserved->visible);

  // Out in the resort: still booked for it, the sign shows its kind.
  r.out();
  EXPECT_FALSE(g.insideRoom);
  EXPECT_TRUE(r.booked);
  EXPECT_EQ(r.customer, &g);
  EXPECT_FALSE(r.canDestroy);
  EXPECT_TRUE(r.reserved->visible);
  EXPECT_EQ(r.pic->currentFrame(), 3);
  EXPECT_EQ(insideClips(*r.mclip).visitor1->currentLabel(), "none");

  // Back again: no new use, the sign is off.
  r.entering0(&g);
  r.entering();
  EXPECT_EQ(r.used, 1u);
  EXPECT_FALSE(r.reserved->visible);
  r.out();

  // Checked out: free again.
  r.removeBookingData();
  EXPECT_TRUE(listed());
  EXPECT_FALSE(r.booked);
  EXPECT_EQ(r.customer, nullptr);
  EXPECT_TRUE(r.canDestroy);
  EXPECT_FALSE(r.reserved->visible);
}

// Asleep under the blanket, saved and loaded: the figure of the game's own
// room clips lies down again from the centre, the blanket comes on at the
// end of the segment, and the room stays dark all the while.
TEST_P(RoomNight, SleepGoesOnAcrossASaveAndLoad) {
  const std::string kind = GetParam().kind;
  auto& r = dynamic_cast<GuestRoom&>(w->build(kind, 22, 17));
  Visitor& g = w->guest(3);
  g.bubu = true;
  r.entering0(&g);
  r.entering();
  for (int i = 0; i < 400 && !r.sleeping; ++i) w->frame();
  ASSERT_TRUE(r.sleeping) << insideClips(*r.mclip).visitor1->currentLabel();
  ASSERT_TRUE(insideClips(*r.mclip).selimut->visible);
  const std::string name = r.name;
  const uint32_t id = g.id;

  saveAndLoad();
  auto* room = dynamic_cast<GuestRoom*>(w->map().booths.at(name).as<Booth>());
  Visitor* guest = w->guestById(id);
  ASSERT_TRUE(room && guest);
  EXPECT_EQ(room->customer, guest);
  EXPECT_TRUE(room->booked);
  EXPECT_TRUE(guest->insideRoom && guest->bubu);
  EXPECT_FALSE(guest->visible) << "the figures show the guest";
  BoothGuestClip& fig = *insideClips(*room->mclip).visitor1;
  InsidePropClip& blanket = *insideClips(*room->mclip).selimut;
  EXPECT_EQ(fig.currentLabel(), lookLabel(3, "_center_to_sleep"));
  EXPECT_FALSE(blanket.visible);
  int frames = 0;
  for (; frames < 400 && !blanket.visible; ++frames) {
    EXPECT_FALSE(room->roomSleeping()) << "dark at frame " << frames;
    w->frame();
  }
  EXPECT_TRUE(blanket.visible);
  EXPECT_GT(frames, 0);
  EXPECT_EQ(fig.currentLabel(), lookLabel(3, "_sleep1"));
  EXPECT_FALSE(room->roomSleeping());
}

// A load: a guest out in the resort gets its sign back at once; a room
// booked for a guest the save no longer holds, or held for nobody on the
// way, is free again.
TEST_F(RoomStay, ALoadShowsTheSignOfAGuestOutAndFreesRoomsNobodyCameBackFor) {
  auto& out = dynamic_cast<GuestRoom&>(w->build("Cottage", 22, 17));
  auto& lost = dynamic_cast<GuestRoom&>(w->build("Cottage", 22, 20));
  auto& held = dynamic_cast<GuestRoom&>(w->build("Cottage", 22, 23));
  Visitor& g1 = w->guest(3);
  Visitor& g2 = w->guest(5);
  for (auto [r, g] : {std::pair{&out, &g1}, std::pair{&lost, &g2}}) {
    r->entering0(g);
    r->entering();
    r->out();
  }
  held.temp_booked = true;
  // The second guest's record is missing from the save.
  Value guests = std::as_const(w->app().game)["visitors"];
  for (size_t i = 0; i < guests.size(); ++i)
    if (std::as_const(guests)[static_cast<int>(i)]["ob"].as<Visitor>() == &g2) guests.removeAt(static_cast<int>(i));
  const uint32_t id1 = g1.id;
  const std::string names[] = {out.name, lost.name, held.name};
  saveAndLoad();

  auto room = [&](int i) { return dynamic_cast<GuestRoom*>(w->map().booths.at(names[i]).as<Booth>()); };
  auto listed = [&](GuestRoom* r) {
    for (const Value& e : std::as_const(w->map().rooms)["Cottage"])
      if (e.linked() == r) return true;
    return false;
  };
  ASSERT_TRUE(room(0) && room(1) && room(2));
  EXPECT_TRUE(room(0)->booked);
  EXPECT_EQ(room(0)->customer, w->guestById(id1));
  EXPECT_TRUE(room(0)->reserved->visible);
  EXPECT_EQ(room(0)->pic->currentFrame(), 3);
  EXPECT_FALSE(listed(room(0)));
  EXPECT_FALSE(room(1)->booked);
  EXPECT_TRUE(room(1)->canDestroy);
  EXPECT_FALSE(room(1)->reserved->visible);
  EXPECT_TRUE(listed(room(1)));
  EXPECT_FALSE(room(2)->temp_booked);
}

// Every guest kind through a whole night in the game's own room clips: it
// sits, lies down, sleeps under the blanket, wakes and is handed back at
// the centre, so no guest is left waiting inside for a label.
TEST_P(RoomNight, EveryGuestKindSleepsAndWalksOutWithTheRoomsOwnClips) {
  auto& r = dynamic_cast<GuestRoom&>(w->build(GetParam().kind, 22, 17));
  const BoothGuestClip& fig = *insideClips(*r.mclip).visitor1;
  auto rest = [&](const char* a, const char* b = nullptr) {
    for (int i = 0; i < 600; ++i) {
      const std::string l = fig.currentLabel();
      if (!fig.isPlaying() && (l == lookLabel(r.look1, a) || (b && l == lookLabel(r.look1, b)))) return true;
      w->frame();
    }
    return false;
  };
  for (int kind = 1; kind <= 29; ++kind) {
    SCOPED_TRACE("guest kind " + std::to_string(kind));
    Visitor& g = w->guest(kind);
    r.entering0(&g);
    r.entering();
    ASSERT_TRUE(rest("_duduk"));
    r.ditidurkan();
    ASSERT_TRUE(rest("_sleep1", "_sleep2"));
    EXPECT_TRUE(r.sleeping);
    EXPECT_TRUE(insideClips(*r.mclip).selimut->visible);
    EXPECT_EQ(insideClips(*r.mclip).selimut->currentLabel(), std::string("level_1_") + (g.single ? "single" : "double"));
    r.bukaSelimut();
    ASSERT_TRUE(rest("_center1", "_center2"));
    r.cekGoOutside();
    EXPECT_TRUE(g.visible);
    r.out();
    r.removeBookingData();
    g.bookedRoom = nullptr;
    g.bookedRoomLink.reset();
  }
}

// ---- The reserved sign --------------------------------------------------------------

class ReservedSign : public RoomStay, public ::testing::WithParamInterface<int> {};

TEST_P(ReservedSign, ShowsTheKindOfTheGuestOutAndHidesWhenItIsBack) {
  GuestRoom& r = room("Cottage");
  ASSERT_TRUE(r.reserved);
  EXPECT_FALSE(r.reserved->visible) << "a new room shows no sign";
  stayer(r, GetParam());
  r.enteringAnim();
  r.reservedCheck();
  EXPECT_TRUE(r.reserved->visible);
  EXPECT_EQ(r.pic->currentFrame(), GetParam());
  r.reservedCheck(false);
  EXPECT_FALSE(r.reserved->visible);
}

INSTANTIATE_TEST_SUITE_P(GuestKinds, ReservedSign, ::testing::Values(3, 21, 27),
                         [](const auto& info) { return "kind" + std::to_string(info.param); });

}  // namespace
}  // namespace pq::guesttest

// The lobby's desk with real guests: the step on which a check-in decides,
// with and without the upgrades and when one is bought mid-service; the
// choice of line and the strict order between the line heads; the held room
// counts through a check-in, a fallback to another kind and a turn-away; the
// check-out's bill in the room's income; a save and load mid-queue, with a
// place nobody came back to; and one guest's whole road.
#include "visit_fixture.h"

namespace pq::guesttest {
namespace {

// The tests share these helpers, which put guests straight into a line and drive the desk by
// calling its step functions. That way each test counts desk steps itself and depends on no
// walking or frame timing. Only the last test lets the world run.
class LobbyDesk : public VisitGame {
 protected:
  // A cottage whose ring touches the walkway at (16, 20) and (16, 21).
  Booth& cottage() {
    // Built on first use and then reused, so a test can call this freely without adding a second
    // room. The pointer does not survive a save and load, so tests that reload reset it to null.
    if (!cottage_) cottage_ = &w->build("Cottage", 18, 20);
    return *cottage_;
  }
  GuestTarget lobbyTarget(Visitor& v) { return v.targetOf(m->lobby.get()); }
  // A guest heading to check in that has just stepped into a line.
  Visitor& inLine(int kind = 2, int32_t cash = 1000) {
    // The order matters: the guest needs the lobby as its destination and the queue flag set
    // before processing_atLobby() can place it in a line. The line it got is then in v.tr, counted
    // from 1.
    Visitor& v = guestAt(kind, 9, 22, cash);
    v.sendTo(lobbyTarget(v));
    v.antriAtLobbyIn = true;
    v.processing_atLobby();
    return v;
  }
  // A guest with its room, in the check-out line.
  Visitor& leaving(Booth& room, int32_t bill) {
    // Skips the whole stay by setting up its end state: room and guest point at each other, the
    // room counts as booked and the bill is already in spending_temp.
    Visitor& v = guestAt(2, 14, 20);
    v.bookedRoomLink = {room.weak_from_this(), &room};
    v.bookedRoom = &room;
    room.booked = true;
    room.customer = &v;
    v.spending_temp = bill;
    v.room_stay = 1;
    v.newDestination(lobbyTarget(v));
    v.antriAtLobbyOut = true;
    v.processing_atLobby();
    return v;
  }
  // Desk steps until the check-in decides; the number of steps taken.
  int stepsToDecide(Visitor& v, int budget = 400) {
    // Stops on either outcome, a room given or a refusal, so the caller must check which one came.
    // The budget keeps a stalled desk from looping forever; it returns 400 and the test fails on
    // the number. A first step that only rings the bell is counted too.
    int n = 0;
    while (!v.lobby_cek && !v.cancelFromLobby && n < budget) {
      lobby().queueProccessIn(&v);
      ++n;
    }
    return n;
  }
  void buy(const char* upgrade) {
    // The flag alone is not enough for these two: the lobby also has to accept the purchase, which
    // is where the tests expect its step count to change. Other upgrades, such as the wine, only
    // need their flag.
    app().game.slot("EXTRA").set(upgrade, true);
    if (std::string(upgrade) == "uniform") lobby().acceptPurchaseUniform();
    if (std::string(upgrade) == "treadmill") lobby().acceptPurchaseTreadmill();
  }
  Booth* cottage_ = nullptr;
};

// ---- The desk's count of steps --------------------------------------------------------------

struct StepCase {
  const char* name;
  bool uniform, treadmill;
  // Number of the queueProccessIn() call that decides, with the bell call included, so it is one
  // more than the counted steps.
  int decidesOn;
};
void PrintTo(const StepCase& c, std::ostream* os) {
  *os << c.name << (c.uniform ? ": uniform" : ": no uniform") << (c.treadmill ? ", treadmill" : "") << " -> decides on "
      << c.decidesOn;
}

// LobbyDesk is a plain fixture, so the parameter comes in through WithParamInterface beside it.
class DeskSteps : public LobbyDesk, public ::testing::WithParamInterface<StepCase> {};

TEST_P(DeskSteps, TheFirstStepRingsTheBellAndTheCountDecides) {
  const StepCase& c = GetParam();
  cottage();
  if (c.uniform) buy("uniform");
  if (c.treadmill) buy("treadmill");
  Visitor& v = inLine();
  ASSERT_TRUE(lobby().checkDilayani(&v)) << "the first guest is at the desk at once";
  lobby().queueProccessIn(&v);
  EXPECT_TRUE(v.dilayani);
  EXPECT_EQ(lobby().counter1, 0) << "the bell counts no step";
  // The bell call was made above by hand, hence the added one: without upgrades 125 further calls
  // decide, and 125 + 1 = 126.
  EXPECT_EQ(stepsToDecide(v) + 1, c.decidesOn);
  EXPECT_TRUE(v.lobby_cek);
  EXPECT_EQ(lobby().counter1, 0);
  EXPECT_EQ(v.temp_destination.booth, &cottage());
  EXPECT_EQ(lobby().today_used, 1u);
}

// The uniform saves 15 steps and the treadmill 10, and the savings add up: 126 - 15 = 111, 126 -
// 10 = 116, 126 - 25 = 101.
INSTANTIATE_TEST_SUITE_P(Upgrades, DeskSteps,
                         ::testing::Values(StepCase{"None", false, false, 126}, StepCase{"Uniform", true, false, 111},
                                           StepCase{"Treadmill", false, true, 116},
                                           StepCase{"Both", true, true, 101}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LobbyDesk, AnUpgradeBoughtMidServiceDecidesOnTheNextStep) {
  cottage();
  Visitor& v = inLine();
  // One call for the bell and 110 counted. That is short of the 125 needed without upgrades but
  // already past the 100 needed with both, so a desk testing for an exact match would never
  // decide.
  for (int i = 0; i < 111; ++i) lobby().queueProccessIn(&v);
  ASSERT_EQ(lobby().counter1, 110);
  buy("uniform");
  buy("treadmill");
  ASSERT_EQ(lobby().Mwork_in, 100u);
  lobby().queueProccessIn(&v);
  EXPECT_TRUE(v.lobby_cek) << "a counter past the new count does not run on";
  EXPECT_EQ(lobby().counter1, 0);

  Visitor& out = leaving(cottage(), 100);
  // The bell and 8 counted steps; the limit then drops to 7, below the counter, and the next call
  // must still finish the check-out.
  for (int i = 0; i < 9; ++i) lobby().queueProccessOut(&out);
  ASSERT_EQ(lobby().counter2, 8u);
  lobby().Mwork_out = 7;  // the check-out side alike
  lobby().queueProccessOut(&out);
  EXPECT_TRUE(out.lobby_checkOut);
}

// ---- Lines ----------------------------------------------------------------------------------

struct LineCase {
  const char* name;
  int line1, line2;
  int joins;
};
void PrintTo(const LineCase& c, std::ostream* os) {
  *os << c.name << ": lines " << c.line1 << "/" << c.line2 << " -> joins " << c.joins;
}

class LineChoice : public LobbyDesk, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LineChoice, TheShorterLineWinsAndATieGoesToTheFirst) {
  const LineCase& c = GetParam();
  cottage();
  Lobby& l = lobby();
  // Filled in turn, so the lines hold what the case asks.
  for (int i = 0; i < c.line1 + c.line2; ++i) inLine();
  l.queue.in[0].resize(static_cast<size_t>(c.line1));
  l.queue.in[1].resize(static_cast<size_t>(c.line2));
  Visitor& v = inLine();
  EXPECT_EQ(v.tr, c.joins);
  const auto& line = l.queue.in[static_cast<size_t>(c.joins - 1)];
  ASSERT_FALSE(line.empty());
  EXPECT_EQ(line.back(), &v);
  // Spots count from 0 while v.tr counts from 1, so the newcomer's number is the line length less
  // one, and the same index picks its standing point.
  EXPECT_EQ(v.nomorAntrianLobby, static_cast<int32_t>(line.size() - 1));
  EXPECT_EQ(*v.antri_point, l.posisiAntrian.in[static_cast<size_t>(c.joins - 1)][line.size() - 1]);
  EXPECT_EQ(std::as_const(l.posisiAntrian.in_isi)[c.joins - 1].size(), 4u) << "a flag for every spot";
}

INSTANTIATE_TEST_SUITE_P(Lengths, LineChoice,
                         ::testing::Values(LineCase{"BothEmpty", 0, 0, 1}, LineCase{"SecondShorter", 2, 1, 2},
                                           LineCase{"BothTwo", 2, 2, 1}, LineCase{"FirstShorter", 1, 2, 1},
                                           LineCase{"ThreeAndThree", 3, 3, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LobbyDesk, TheLineHeadsAreServedStrictlyInTheOrderTheyJoined) {
  cottage();
  w->build("Cottage", 18, 24);
  Lobby& l = lobby();
  Visitor& first = inLine();
  Visitor& second = inLine();
  Visitor& third = inLine();
  ASSERT_EQ(first.tr, 1);
  ASSERT_EQ(second.tr, 2);
  ASSERT_EQ(third.tr, 1);
  EXPECT_EQ(second.nomorAntrianLobby, 0);
  EXPECT_TRUE(l.checkDilayani(&first));
  EXPECT_FALSE(l.checkDilayani(&second)) << "waits at spot 0 while an earlier guest is served";
  stepsToDecide(first);
  ASSERT_TRUE(first.lobby_cek);
  EXPECT_FALSE(l.checkDilayani(&second)) << "still at the desk until it reaches the door cell";
  // A decision does not take the guest out of the count; only the pop does, which brings it from 3
  // to 2.
  EXPECT_EQ(l.queue_in, 3);
  l.popMyAntrianAtLobby_in(first.tr);
  EXPECT_TRUE(l.checkDilayani(&second));
  EXPECT_EQ(third.nomorAntrianLobby, 0) << "the line moved up";
  EXPECT_EQ(*third.antri_point, l.posisiAntrian.in[0][0]);
  EXPECT_FALSE(l.checkDilayani(&third));
  EXPECT_EQ(std::as_const(l.posisiAntrian.in_isi)[0][0].num(), 1);
  EXPECT_EQ(std::as_const(l.posisiAntrian.in_isi)[0][1].num(), 0);
  EXPECT_EQ(l.queue_in, 2);
}

TEST_F(LobbyDesk, TheEighthGuestBoundForCheckInFillsTheSideUntilOneLeavesTheDesk) {
  cottage();
  Lobby& l = lobby();
  std::vector<Visitor*> guests;
  for (int i = 0; i < 8; ++i) {
    guests.push_back(&inLine());
    // Two lines of four spots make eight places, so the side is full only once the guest with
    // index 7 has joined.
    EXPECT_EQ(l.checkFull("in"), i == 7) << i;
  }
  EXPECT_FALSE(l.checkQueue_in(nullptr));
  EXPECT_EQ(l.queue.in[0].size(), 4u);
  EXPECT_EQ(l.queue.in[1].size(), 4u);
  stepsToDecide(*guests[0]);
  l.popMyAntrianAtLobby_in(1);
  EXPECT_FALSE(l.checkFull("in"));
  EXPECT_TRUE(l.checkQueue_in(nullptr));
  EXPECT_EQ(l.queue_in, 7);
}

TEST_F(LobbyDesk, AGuestThatLeavesTheMapAtTheDeskLeavesNoStepsBehind) {
  cottage();
  Lobby& l = lobby();
  Visitor& first = inLine();
  inLine();  // line 2
  Visitor& third = inLine();
  // The bell and 40 counted steps, leaving a half-done service for the departure to clear. If the
  // counter stayed, the next guest would be served 40 steps too soon.
  for (int i = 0; i < 41; ++i) l.queueProccessIn(&first);
  ASSERT_EQ(l.counter1, 40);
  first.destroy();
  EXPECT_EQ(l.counter1, 0);
  EXPECT_EQ(l.queue_in, 2);
  EXPECT_EQ(l.queue.in[0].size(), 1u);
  EXPECT_EQ(third.nomorAntrianLobby, 0);
  // The joining order across both lines must drop the guest as well, or the desk would go on
  // waiting for it.
  EXPECT_EQ(l.queue.in_urut.size(), 2u);
}

// ---- Held room counts --------------------------------------------------------------------------

TEST_F(LobbyDesk, HeldCountsFollowTheRoomTheDeskGivesAndNeverDrift) {
  // A held count stands for a room promised to a guest that has not yet entered it. It is taken on
  // joining the line, moved if the desk gives another kind, and released on entry or refusal.
  Booth& room = cottage();
  w->build("Lodge", 22, 15);
  // Kind 1 asks for a lodge but can pay only a cottage.
  Visitor& v = inLine(1, 150);
  ASSERT_EQ(v.room_category, "Lodge");
  ASSERT_EQ(held("Lodge"), 1);
  stepsToDecide(v);
  ASSERT_TRUE(v.lobby_cek);
  EXPECT_EQ(v.room_category, "Cottage");
  EXPECT_EQ(v.temp_destination.booth, &room);
  EXPECT_EQ(held("Lodge"), 0) << "the asked kind gives its count back";
  EXPECT_EQ(held("Cottage"), 1) << "the given kind holds it";
  // The desk leaves its choice in temp_destination. Making it the real destination and entering by
  // hand replaces the walk to the room.
  v.newDestination(v.temp_destination);
  room.entering0(&v);
  EXPECT_EQ(held("Cottage"), 0);
  EXPECT_EQ(held("Lodge"), 0);

  // Turned away: no room it can pay, the count goes back.
  Visitor& poor = inLine(2, 50);
  ASSERT_EQ(held("Cottage"), 0) << "no free cottage left to hold";
  app().game.set("Lodge_booked", 0);
  stepsToDecide(poor);
  ASSERT_TRUE(poor.cancelFromLobby);
  // The desk only marks the refusal; the guest's own queue step has to run before the counts and
  // canBookedRoom are checked.
  poor.processing_antriAtLobbyIn();
  EXPECT_FALSE(poor.canBookedRoom);
  EXPECT_EQ(held("Cottage"), 0);
  EXPECT_EQ(held("Lodge"), 0);
}

// ---- Check-out ---------------------------------------------------------------------------------

TEST_F(LobbyDesk, TheBillAndTipOfACheckOutGoToTheRoomNotTheLobby) {
  Booth& room = cottage();
  app().game.slot("EXTRA").set("wine", true);
  Visitor& v = leaving(room, 100);
  v.setMood(0.9 * v.maxMood);
  // The guest's 1000 already excludes the bill of 100, while the shown sum still includes it.
  // After the check-out both must agree at 1000 less the tip.
  v.visual_money = 1100;  // the bill still shows until the check-out
  // Taken before the service so that the checks below measure only what this check-out adds.
  const double resort = app().money, income = misc("Income");
  const uint32_t lobbyIncome = lobby().total_income;
  const double popularity = lobby().popularity;
  ASSERT_TRUE(lobby().checkDilayani(&v));
  int steps = 0;
  while (!v.lobby_checkOut && steps < 100) {
    lobby().queueProccessOut(&v);
    ++steps;
  }
  EXPECT_EQ(steps, 16) << "the bell, then 15 counted steps";
  const uint32_t tip = lobby().total_tip;
  EXPECT_GT(tip, 0u) << "the wine brings a tip";
  EXPECT_EQ(room.total_income, 100 + tip);
  EXPECT_EQ(room.today_income, 100 + tip);
  EXPECT_EQ(lobby().total_income, lobbyIncome);
  EXPECT_EQ(lobby().popularity, popularity) << "no check-out term at level 1";
  EXPECT_EQ(misc("Income") - income, 100 + tip);
  EXPECT_EQ(app().money - resort, 100 + tip);
  EXPECT_EQ(v.money, 1000 - static_cast<int32_t>(tip)) << "the bill left its money at the first entry";
  EXPECT_EQ(v.visual_money, 1000 - static_cast<int32_t>(tip));

  // The wall tick runs while the guest is still in the line; the pop then empties it, which must
  // bring the walls back.
  lobby().wallOnEnter_tick();
  lobby().popMyAntrianAtLobby_out();
  EXPECT_TRUE(lobby().queue.out.empty());
  EXPECT_EQ(lobby().queue_out, 0);
  ASSERT_TRUE(lobby().wallI);
  EXPECT_TRUE(lobby().wallI->visible) << "the last guest gone, the walls are back";
}

// ---- Save and load --------------------------------------------------------------------------------

TEST_F(LobbyDesk, ASaveMidQueueComesBackWithTheSameLinesSpotsAndCount) {
  cottage();
  w->build("Cottage", 18, 24);
  Lobby& l = lobby();
  std::vector<uint32_t> in1, in2;
  for (int i = 0; i < 3; ++i) {
    Visitor& v = inLine();
    (v.tr == 1 ? in1 : in2).push_back(v.id);
  }
  Visitor& head = *w->guestById(in1[0]);
  // The bell and 50 counted steps, so the save falls in the middle of a service.
  for (int i = 0; i < 51; ++i) l.queueProccessIn(&head);
  ASSERT_EQ(l.counter1, 50);
  // Only ids are kept across the load, since the guests are looked up afresh by id afterwards.
  const uint32_t out = leaving(cottage(), 100).id;
  const int32_t boundIn = l.queue_in, boundOut = l.queue_out;
  saveAndLoad();
  cottage_ = nullptr;
  Lobby& r = lobby();
  auto ids = [](const std::vector<MapGuest*>& line) {
    std::vector<uint32_t> v;
    // An empty place becomes 0, so a guest lost in the load would show up as a difference from the
    // saved ids.
    for (MapGuest* g : line) v.push_back(g ? dynamic_cast<Visitor*>(g)->id : 0);
    return v;
  };
  EXPECT_EQ(ids(r.queue.in[0]), in1);
  EXPECT_EQ(ids(r.queue.in[1]), in2);
  EXPECT_EQ(ids(r.queue.out), std::vector<uint32_t>{out});
  EXPECT_EQ(ids(r.queue.in_urut).size(), 3u);
  EXPECT_EQ(r.counter1, 50);
  EXPECT_EQ(r.queue_in, boundIn);
  EXPECT_EQ(r.queue_out, boundOut);
  EXPECT_EQ(std::as_const(r.posisiAntrian.in_isi)[0].size(), 4u);
  EXPECT_EQ(r.posisiAntrian.out_isi.size(), 5u);
  Visitor* back = w->guestById(in1[0]);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->nomorAntrianLobby, 0);
  EXPECT_TRUE(back->dilayani);
  ASSERT_TRUE(r.checkDilayani(back));
  // 125 - 50 = 75. A bell rung again after the load would make it 76, which is why dilayani has to
  // be restored too.
  EXPECT_EQ(stepsToDecide(*back), 75) << "the service resumes at the saved count";
}

TEST_F(LobbyDesk, AHeadPlaceNobodyCameBackToDoesNotStallTheDesk) {
  cottage();
  Visitor& gone = inLine();
  inLine();  // line 2
  Visitor& behind = inLine();
  ASSERT_EQ(behind.tr, 1);
  ASSERT_EQ(behind.nomorAntrianLobby, 1);
  const uint32_t id = behind.id;
  // The head's record is lost while the line still names it.
  Value list = std::as_const(app().game)["visitors"];
  // The record is found by the object it links to. The loop stops after the removal, as the later
  // indexes have shifted.
  for (size_t i = 0; i < list.size(); ++i)
    if (std::as_const(list)[static_cast<int>(i)]["ob"].linked() == &gone) {
      list.removeAt(static_cast<int>(i));
      break;
    }
  saveAndLoad();
  cottage_ = nullptr;
  Visitor* b = w->guestById(id);
  ASSERT_TRUE(b);
  Lobby& r = lobby();
  // The load drops the empty place instead of keeping a null head, which could never be served and
  // would block everyone behind it.
  ASSERT_EQ(r.queue.in[0].size(), 1u);
  EXPECT_EQ(b->nomorAntrianLobby, 0) << "moved up to the desk";
  EXPECT_EQ(*b->antri_point, r.posisiAntrian.in[0][0]);
  EXPECT_EQ(std::as_const(r.posisiAntrian.in_isi)[0][1].num(), 0);
  // The head of line 2 joined before it and is served first; then it.
  Visitor* second = dynamic_cast<Visitor*>(r.queue.in[1].front());
  ASSERT_TRUE(second);
  stepsToDecide(*second);
  r.popMyAntrianAtLobby_in(2);
  EXPECT_TRUE(r.checkDilayani(b));
}

// ---- One guest's road --------------------------------------------------------------------------------

TEST_F(LobbyDesk, AGuestChecksInStaysInItsCottageChecksOutAndLeaves) {
  Booth& room = cottage();
  Visitor& v = guestAt(2, 16, 14, 1000);
  const double resort = app().money;
  // The fastest speed, so that the walks fit within the step limits given to until().
  app().speed_effect = 5;
  v.sendTo(lobbyTarget(v));
  ASSERT_TRUE(w->until([&] { return v.dilayani; }, 4000)) << v.nama;
  EXPECT_EQ(v.vtile, cell(11, 22)) << "at the desk of line 1";
  ASSERT_TRUE(w->until([&] { return v.dest_category == "Cottage"; }, 4000)) << v.nama;
  EXPECT_EQ(v.vtile, lobby().door_in);
  EXPECT_TRUE(lobby().queue.in[0].empty());
  EXPECT_EQ(lobby().queue_in, 0);
  ASSERT_TRUE(w->until([&] { return v.insideRoom; }, 4000)) << v.nama;
  EXPECT_EQ(v.bookedRoom, &room);
  EXPECT_EQ(held("Cottage"), 0);
  // The guest pays on entering the room, but the resort and the room book the income only at the
  // check-out, which is why those sums are checked further down.
  EXPECT_EQ(v.money, 1000 - static_cast<int32_t>(room.booked_price));

  // The rest over, it goes out and later comes to check out.
  v.goDoorBooth = true;
  ASSERT_TRUE(w->until([&] { return !v.insideRoom && !v.doorBooth; }, 4000)) << v.nama;
  // Going out for a walk does not free the room; it stays booked until the check-out.
  EXPECT_TRUE(room.booked);
  v.keliling = false;
  v.checkOut = true;
  v.sendTo(lobbyTarget(v));
  ASSERT_TRUE(w->until([&] { return v.lobby_checkOut; }, 4000)) << v.nama;
  ASSERT_TRUE(w->until([&] { return v.dest_category == "Outer"; }, 4000)) << v.nama;
  EXPECT_EQ(v.vtile, lobby().door_out);
  // Exactly the price, with no tip, because the wine was not bought here.
  EXPECT_EQ(room.total_income, room.booked_price);
  EXPECT_EQ(lobby().total_income, 0u);
  EXPECT_EQ(app().money - resort, room.booked_price);
  EXPECT_FALSE(room.booked);
  EXPECT_EQ(std::as_const(m->rooms)["Cottage"].size(), 1u);
  EXPECT_EQ(lobby().queue_out, 0);
  EXPECT_TRUE(lobby().queue.out.empty());
  // Copied first because the guest is removed from the world during the wait, after which v must
  // not be used.
  const uint32_t id = v.id;
  EXPECT_TRUE(w->until([&] { return w->guestById(id) == nullptr; }, 6000)) << "gone by its exit";
}

}  // namespace
}  // namespace pq::guesttest

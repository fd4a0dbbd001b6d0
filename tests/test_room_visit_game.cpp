// Three game days of a new resort at the fastest speed: two cottages, the
// sauna and an ice-cream stand on a walk to the lobby; guests brought in
// two waves check in at the desk (those without a room are turned away),
// walk to their cottages, rest, go out to the sauna and the stand, sleep
// under the blanket, wake, check out and leave. After every frame the
// day's income equals what the buildings took today, the resort's money
// equals its start plus every building's income less the salaries, and
// what the guests spent equals the buildings' income plus the bills still
// held. Pictures of the check-in lines, a sleeping guest's dark cottage and
// the lobby at work are written beside the test program.
#include <map>
#include <string>
#include <vector>

#include "pack/instance/booths/booth_clips.h"
#include "pack/map/map_art_kinds.h"
#include "test_files.h"
#include "visitor_fixture.h"

namespace pq::guesttest {
namespace {

// Guest kinds that hold a cottage when they come to check in, by the first
// of the sauna and the ice-cream stand in their liked facilities.
struct Likers {
  std::vector<int> sauna, stand;
};
Likers cottageGuests() {
  Likers l;
  for (int k = 1; k <= 24; ++k) {
    const Value& row = serbi().dataOb["Visitor"]["Visitor" + std::to_string(k)];
    if (row["likes"]["Room"][0].text() != "Cottage") continue;
    for (const Value& f : row["likes"]["Facility"][0]) {
      if (f.text() == "Sauna") l.sauna.push_back(k);
      if (f.text() == "Sauna" || f.text() == "Icecream") {
        if (f.text() == "Icecream") l.stand.push_back(k);
        break;
      }
    }
  }
  return l;
}

// What the test saw of one guest.
struct Seen {
  int32_t firstMoney = 0, money = 0, bill = 0;
  bool checkedIn = false, checkedOut = false, billPaid = false, gone = false;
};

class VisitGame : public GameArtTest {
 protected:
  void SetUp() override {
    GameArtTest::SetUp();
    app().alwaysShowReport = false;
  }

  // The buildings' incomes.
  double todayIncome() const {
    double sum = 0;
    for (const auto& b : buildings) sum += b->today_income;
    return sum + dynamic_cast<Booth*>(m->lobby.get())->today_income;
  }
  double totalIncome() const {
    double sum = 0;
    for (const auto& b : buildings) sum += b->total_income;
    return sum + dynamic_cast<Booth*>(m->lobby.get())->total_income;
  }
  // A wave of guests at the gate, each sent to check in.
  void wave(const std::vector<int>& kinds) {
    for (int k : kinds) {
      Visitor& v = w->guest(k);
      v.sendTo(v.targetOf(m->lobby.get()));
      seen[v.id].firstMoney = seen[v.id].money = v.money;
    }
  }
  // What every guest on the map shows now.
  void look() {
    std::map<uint32_t, bool> here;
    for (const Value& r : std::as_const(app().game)["visitors"]) {
      auto* v = r["ob"].as<Visitor>();
      if (!v || !seen.count(v->id)) continue;
      here[v->id] = true;
      Seen& s = seen[v->id];
      s.money = v->money;
      if (v->room_stay > 0) {
        s.checkedIn = true;
        s.bill = v->spending_temp;
      }
      if (v->lobby_checkOut) s.checkedOut = s.billPaid = true;
    }
    for (auto& [id, s] : seen)
      if (!here.count(id)) s.gone = true;
  }
  // Draws the map with the map point (cx, cy) in the middle of a picture.
  void snap(const std::string& file, double cx, double cy, int width = 520, int height = 320, double scale = 2) {
    EXPECT_TRUE(testfiles::saveCloseUp(*m, cx, cy, width, height, scale, file));
  }
  Point onMap(const Booth& b) const { return {b.x + 48, b.y - 30}; }

  std::vector<Booth*> buildings;
  std::map<uint32_t, Seen> seen;
};

TEST_F(VisitGame, ThreeDaysOfCheckInStaysVisitsAndCheckOutAgreeToTheCoin) {
  const Likers likers = cottageGuests();
  ASSERT_GE(likers.sauna.size(), 2u);
  ASSERT_GE(likers.stand.size(), 1u);
  const int sauna1 = likers.sauna[0], sauna2 = likers.sauna[1], stand1 = likers.stand[0];
  app().setMoney(10000);
  // The walk along row 16 from the forecourt, the buildings on both sides.
  w->pave(16, 13, 16, 26);
  auto& cottageA = dynamic_cast<GuestRoom&>(w->build("Cottage", 18, 15));
  auto& cottageB = dynamic_cast<GuestRoom&>(w->build("Cottage", 18, 18));
  Booth& sauna = w->build("Sauna", 15, 16);
  Booth& stand = w->build("Icecream", 17, 24);
  buildings = {&cottageA, &cottageB, &sauna, &stand};
  Booth& lobby = *dynamic_cast<Booth*>(m->lobby.get());
  ASSERT_LT(app().money, 10000 - 1000 - 1000 - 1200 - 750 + 1);
  const double money0 = app().money;
  const double income0 = totalIncome();
  double salaries = 0;

  app().speed_effect = 5;
  w->runClock();
  bool sawLines = false, sawDark = false, sawDesk = false, wave2 = false;
  double farthestSpent = 0;
  wave({sauna1, stand1, sauna2, stand1});
  int frames = 0;
  while (app().day < 4 && frames < 30000) {
    const uint32_t day = app().day;
    const Value& misc = std::as_const(app().game)["MISC"];
    const double dueSalary = misc["StaffSalary"].num() + misc["JanitorSalary"].num();
    w->frame();
    ++frames;
    if (app().day != day) salaries += dueSalary;
    look();
    // The books, after every frame.
    ASSERT_DOUBLE_EQ(std::as_const(app().game)["MISC"]["Income"].num(), todayIncome()) << "day " << app().day;
    ASSERT_DOUBLE_EQ(app().money, money0 + totalIncome() - income0 - salaries) << "day " << app().day;
    double spent = 0, held = 0;
    for (const auto& [id, s] : seen) {
      spent += s.firstMoney - s.money;
      if (s.checkedIn && !s.billPaid) held += s.bill;
    }
    ASSERT_DOUBLE_EQ(spent, totalIncome() - income0 + held) << "day " << app().day;
    farthestSpent = spent;

    // The second wave comes on day 2 once the first guests have left both
    // cottages.
    const bool free = !cottageA.booked && !cottageB.booked && !cottageA.temp_booked && !cottageB.temp_booked;
    if (!wave2 && app().day == 2 && free) {
      wave2 = true;
      wave({stand1, sauna1, stand1});
    }
    auto* L = dynamic_cast<Lobby*>(&lobby);
    const size_t inLines = L->queue.in[0].size() + L->queue.in[1].size();
    if (!sawLines && inLines >= 3) {
      sawLines = true;
      snap("visit_checkin_lines.png", lobby.x + 60, lobby.y - 40);
    }
    bool serving = false;
    for (const auto& line : L->queue.in)
      if (!line.empty() && line.front())
        if (auto* v = dynamic_cast<Visitor*>(line.front()); v && v->dilayani) serving = true;
    if (!sawDesk && serving && inLines >= 2 && app().day >= 2) {
      sawDesk = true;
      snap("visit_lobby_at_work.png", lobby.x + 60, lobby.y - 40);
    }
    for (GuestRoom* r : {&cottageA, &cottageB})
      if (!sawDark && r->sleeping && !r->roomSleeping() && insideClips(*r->mclip).selimut->visible) {
        sawDark = true;
        snap("visit_sleeping_cottage.png", onMap(*r).x, onMap(*r).y, 300, 190, 3);
      }
  }
  EXPECT_EQ(app().day, 4u) << "three days played in " << frames << " frames";
  EXPECT_TRUE(wave2) << "both cottages were free again on day 2";
  EXPECT_TRUE(sawLines) << "guests stood in the check-in lines";
  EXPECT_TRUE(sawDesk) << "the desk served a guest";
  EXPECT_TRUE(sawDark) << "a guest slept under the blanket in a dark cottage";

  // Who did what.
  int stayed = 0, paid = 0, turnedAway = 0;
  for (const auto& [id, s] : seen) {
    stayed += s.checkedIn;
    paid += s.checkedOut;
    turnedAway += !s.checkedIn && s.gone;
  }
  EXPECT_GE(stayed, 4) << "two cottages, two nights";
  EXPECT_GE(paid, 4) << "every stay was checked out and paid";
  EXPECT_GE(turnedAway, 1) << "more guests came than there were rooms";
  EXPECT_GT(sauna.used, 0u);
  EXPECT_GT(stand.used, 0u);
  EXPECT_GE(cottageA.used + cottageB.used, 4u);
  EXPECT_GT(cottageA.total_income, 0u);
  EXPECT_GT(cottageB.total_income, 0u);
  EXPECT_EQ(lobby.total_income, 0u) << "the bills go to the rooms";
  EXPECT_GT(farthestSpent, 0);
}

}  // namespace
}  // namespace pq::guesttest

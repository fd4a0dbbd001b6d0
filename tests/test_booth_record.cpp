// Building records through the game's own save and load: every kind comes
// back as it was saved (finished or still under construction) and saves the
// same bytes again; a given name survives; guests re-link to their queue
// places and rooms, and places nobody came back to are dropped.
#include <iterator>
#include <string>
#include <vector>

#include "booth_fixture.h"

namespace pq::boothtest {
namespace {

class BoothRecord : public ::testing::Test {
 protected:
  apptest::TempFolder folder;
};

struct Placed {
  const char* kind;
  int x, y;
};

// Every kind but the lobby, on the largest land, clear of the lobby.
const Placed kEveryKind[] = {
    {"Golf", 18, 13},       {"Pool", 18, 18},       {"Medical", 18, 24},   {"Minimarket", 18, 29},
    {"Lodge", 18, 34},      {"Cottage", 23, 13},    {"Sauna", 23, 18},     {"Gym", 23, 24},
    {"Bar", 23, 29},        {"Jacuzi", 23, 34},     {"Arcade", 28, 13},    {"IndiaResto", 28, 18},
    {"Spa", 28, 24},        {"JapanResto", 28, 29}, {"BaratResto", 28, 34}, {"Icecream", 33, 13},
    {"Hotdog", 33, 18},     {"Taco", 33, 24},       {"Giftshop", 33, 29},  {"JanitorRoom", 33, 34}};

// "" when the two texts are the same, else the text around the first byte
// where they differ.
std::string firstDifference(const std::string& a, const std::string& b) {
  size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  if (i == a.size() && i == b.size()) return "";
  size_t from = i < 200 ? 0 : i - 200;
  return "at " + std::to_string(i) + ":\n  " + a.substr(from, 260) + "\n  " + b.substr(from, 260);
}

TEST_F(BoothRecord, EveryKindComesBackAndSavesTheSameBytes) {
  std::string first;
  std::vector<std::string> names;
  std::vector<bool> finished;
  std::vector<Point> cells;
  {
    BoothWorld w(folder.path());
    w.start(2);
    // Every other one is finished; the rest are saved under construction.
    std::vector<Booth*> built;
    for (size_t i = 0; i < std::size(kEveryKind); i += 2) {
      built.push_back(&w.build(kEveryKind[i].kind, kEveryKind[i].x, kEveryKind[i].y));
      w.finish(*built.back());
    }
    for (size_t i = 1; i < std::size(kEveryKind); i += 2)
      built.push_back(&w.build(kEveryKind[i].kind, kEveryKind[i].x, kEveryKind[i].y));
    for (int f = 0; f < 10; ++f) w.frame();
    built[0]->changeName("HOLE IN ONE");
    for (Booth* b : built) {
      names.push_back(b->name);
      finished.push_back(b->builded);
      cells.push_back(b->ptile);
    }
    // Saved at the day's end, as the game does: a loaded game starts at midnight.
    w.app().hourDay = 0;
    w.app().dispatch(Eventku::MALAM);
    w.app().day = 3;
    first = w.savedBytes();
  }
  BoothWorld w(folder.path());
  w.load();
  for (size_t i = 0; i < names.size(); ++i) {
    SCOPED_TRACE(names[i]);
    Booth* b = w.booth(names[i]);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->builded, finished[i]);
    EXPECT_EQ(static_cast<bool>(b->buildMC), !finished[i]) << "an unfinished one builds again";
    EXPECT_EQ(b->ptile, cells[i]);
  }
  EXPECT_EQ(w.booth("Golf_1")->nama_tampil, "HOLE IN ONE");
  EXPECT_EQ(w.lobby().name, "Lobby_1");
  EXPECT_EQ(firstDifference(w.savedBytes(), first), "");
  // The unfinished ones finish as new, and the game saves them finished.
  for (const std::string& n : names) w.finish(*w.booth(n));
  for (const std::string& n : names) EXPECT_TRUE(w.booth(n)->builded) << n;
  EXPECT_NE(w.savedBytes(), first);
}

TEST_F(BoothRecord, AQueuePlaceWhoseGuestDidNotComeBackIsDropped) {
  {
    BoothWorld w(folder.path());
    w.start();
    Booth& sauna = w.build("Sauna", 20, 14);
    w.finish(sauna);
    for (int i = 0; i < 3; ++i) {
      w.map().creatingVisitor(1);
      Value& visitors = w.app().game.slot("visitors");
      Value& rec = visitors.slot(static_cast<int>(visitors.size()) - 1);
      rec.set("myob", "Sauna_1");
      sauna.visitor_antri.push_back(rec["ob"].as<MapGuest>());
    }
    sauna.canDestroy = false;
    // The middle guest is gone before the save.
    w.app().game.slot("visitors").removeAt(1);
    w.app().day = 2;
    w.savedBytes();
  }
  BoothWorld w(folder.path());
  w.load();
  Booth& sauna = *w.booth("Sauna_1");
  const Value& visitors = std::as_const(w.app().game)["visitors"];
  ASSERT_EQ(visitors.size(), 2u);
  ASSERT_EQ(sauna.visitor_antri.size(), 2u) << "the lost guest's place is dropped";
  EXPECT_EQ(sauna.visitor_antri[0], visitors[0]["ob"].as<MapGuest>());
  EXPECT_EQ(sauna.visitor_antri[1], visitors[1]["ob"].as<MapGuest>());
  EXPECT_FALSE(sauna.canDestroy);
  EXPECT_EQ(sauna.customer, nullptr);
}

struct RoomCase {
  const char* name;
  bool booked;     // the guest stays in it, or only holds it on its way
  size_t freeAfter;
};
void PrintTo(const RoomCase& c, std::ostream* os) {
  *os << c.name << (c.booked ? ": booked" : ": held") << " -> " << c.freeAfter << " free";
}

class BoothRoomRecord : public BoothRecord, public ::testing::WithParamInterface<RoomCase> {};

TEST_P(BoothRoomRecord, ARoomLeavesTheFreeListOnlyForItsStayingGuest) {
  const RoomCase& c = GetParam();
  {
    BoothWorld w(folder.path());
    w.start();
    auto& room = dynamic_cast<GuestRoom&>(w.build("Cottage", 20, 14));
    w.finish(room);
    w.map().creatingVisitor(2);
    Value& visitors = w.app().game.slot("visitors");
    visitors.slot(0).set("bookedRoom", "Cottage_1");
    room.booked = c.booked;
    room.temp_booked = !c.booked;
    w.app().day = 2;
    w.savedBytes();
  }
  BoothWorld w(folder.path());
  w.load();
  auto* room = dynamic_cast<GuestRoom*>(w.booth("Cottage_1"));
  ASSERT_TRUE(room);
  EXPECT_EQ(room->booked, c.booked);
  EXPECT_EQ(room->temp_booked, !c.booked);
  EXPECT_EQ(std::as_const(w.map().rooms)["Cottage"].size(), c.freeAfter);
}

std::string roomName(const ::testing::TestParamInfo<RoomCase>& i) { return i.param.name; }

INSTANTIATE_TEST_SUITE_P(Guests, BoothRoomRecord,
                         ::testing::Values(RoomCase{"Booked", true, 0}, RoomCase{"OnlyHeld", false, 1}), roomName);

TEST_F(BoothRecord, TheDayRollsOverIntoLastDaysIncome) {
  BoothWorld w(folder.path());
  w.start();
  Booth& bar = w.build("Bar", 20, 14);
  bar.today_income = 120;
  bar.today_used = 3;
  bar.today_expend = 40;
  w.app().dispatch(Eventku::AFTER_RECLOAD);
  EXPECT_EQ(bar.lastDay_income, 120u);
  EXPECT_EQ(bar.today_income, 0u);
  EXPECT_EQ(bar.today_used, 0u);
  EXPECT_EQ(bar.today_expend, 0);
}

}  // namespace
}  // namespace pq::boothtest

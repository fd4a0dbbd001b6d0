// Two game days of a resort with one of every walk-in facility and stand,
// on the real clock at the fastest speed: guests walk in from the gate to
// each building in turn, are served there and pay. Every building serves
// on both days, no queue outgrows its limit, no guest steps in the pool; a picture of each facility in use (figures inside, staff
// at work) is written beside the test program.
#include <map>
#include <string>
#include <vector>

#include "pack/instance/booths/booth_clips.h"
#include "test_files.h"
#include "visitor_fixture.h"

namespace pq::guesttest {
namespace {

class FacilityGame : public GameArtTest {
 protected:
  FacilityGame() : GameArtTest(1) {}
  void SetUp() override {
    GameArtTest::SetUp();
    app().alwaysShowReport = false;
  }
  void snap(const Booth& b, const std::string& file) {
    EXPECT_TRUE(testfiles::saveCloseUp(*m, b.x + 24 * b.COLS, b.y - 40, 300, 220, 2, file));
  }
};

TEST_F(FacilityGame, EveryFacilityAndStandServesGuestsOnTwoDays) {
  // Three walks from the gate's walk, joined down the left; the buildings
  // face them.
  w->pave(16, 13, 16, 32);
  w->pave(21, 13, 21, 32);
  w->pave(26, 13, 26, 32);
  w->pave(16, 13, 30, 13);
  struct Spot {
    const char* kind;
    int x, y;
  };
  const std::vector<Spot> spots = {
      {"Arcade", 18, 14},     {"Gym", 18, 17},        {"Jacuzi", 18, 20},     {"Sauna", 18, 23},
      {"Spa", 18, 26},        {"Bar", 18, 29},        {"BaratResto", 20, 14}, {"IndiaResto", 20, 17},
      {"JapanResto", 20, 20}, {"Hotdog", 20, 24},     {"Taco", 20, 27},       {"Giftshop", 20, 30},
      {"Medical", 24, 14},    {"Minimarket", 24, 18}, {"Pool", 24, 22},       {"Golf", 25, 27},
      {"Icecream", 25, 32},
  };
  std::vector<Booth*> built;
  for (const Spot& s : spots) built.push_back(&w->build(s.kind, s.x, s.y));
  w->paths();

  // The guest sent to each building: its id, the building's uses and the
  // frame when it was sent.
  struct Sent {
    uint32_t id = 0, used = 0;
    int frame = 0;
  };
  std::map<Booth*, Sent> sent;
  int stalled = 0;
  std::map<Booth*, std::vector<uint32_t>> uses;  // uses on each day
  std::map<Booth*, bool> pictured;
  w->setHour(7);
  app().speed_effect = 5;
  w->runClock();
  const uint32_t day0 = app().day;
  int frames = 0, kind = 0;
  for (Booth* b : built) uses[b] = {b->used};
  while (app().day < day0 + 2 && frames < 20000) {
    const uint32_t day = app().day;
    // Each open building gets the next guest once the one sent before has
    // been served or has left, or has not come in half a day.
    for (Booth* b : built) {
      if (!b->opened || !b->visitor_antri.empty()) continue;
      if (sent.count(b)) {
        const Sent& s = sent[b];
        const Visitor* g = w->guestById(s.id);
        const bool served = b->used > s.used, gone = !g;
        if (!served && !gone && frames - s.frame < 1200) continue;
        // A guest that changed its mind (left for the exit, or for another
        // building) did not stall on the way.
        stalled += !served && !gone && g->destinationName == b->name;
      }
      Visitor& v = w->guest(1 + kind++ % 16);
      v.money = v.visual_money = 5000;
      v.sendTo(v.targetOf(b));
      sent[b] = {v.id, b->used, frames};
    }
    w->frame();
    ++frames;
    // No queue ever grows past its building's limit (the golf yard's one
    // guest), and no guest stands in the pool's water.
    for (Booth* b : built) ASSERT_LE(b->visitor_antri.size(), b->max_antri) << b->jenis;
    for (const Value& r : std::as_const(app().game)["visitors"])
      if (auto* v = r["ob"].as<Visitor>()) {
        ASSERT_FALSE(v->vtile == Point(23, 23) || v->vtile == Point(23, 24)) << v->nama << " in the pool's water";
      }
    if (app().day != day)
      for (Booth* b : built) uses[b].push_back(b->used);
    for (Booth* b : built) {
      const InsideClips in = insideClips(*b->mclip);
      if (pictured[b] || !in.visitor1 || !in.visitor1->visible) continue;
      // Pictured once the figures have been inside a while.
      if (Visitor* c = dynamic_cast<Visitor*>(b->customer); c && c->activityInBooth && c->boothUsed_counter > 3) {
        pictured[b] = true;
        snap(*b, "facility_game_" + b->jenis + ".png");
      }
    }
  }
  ASSERT_EQ(app().day, day0 + 2) << "two days played in " << frames << " frames";
  EXPECT_LE(stalled, 2) << "guests that did not come in half a day";
  for (Booth* b : built) {
    SCOPED_TRACE(b->jenis);
    ASSERT_EQ(uses[b].size(), 3u);
    EXPECT_GT(uses[b][1], uses[b][0]) << "served on the first day";
    EXPECT_GT(uses[b][2], uses[b][1]) << "served on the second day";
    EXPECT_GT(b->total_income, 0u);
    if (!b->minibooth) {
      EXPECT_TRUE(pictured[b]) << "pictured in use";
    }
  }
}

}  // namespace
}  // namespace pq::guesttest

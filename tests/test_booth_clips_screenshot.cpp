// Every walk-in facility and stand in use, drawn with the game's own art
// through the map: a couple or a single guest admitted to each, their
// figures inside, the staff at work, the stands open (the ice-cream stand
// also closed), saved as PNG pictures beside the test program.
#include "art/build_art.h"
#include "pack/instance/booths/booth_clips.h"
#include "pack/map/map_art_kinds.h"
#include "pack/rumus.h"
#include "test_files.h"
#include "visitor_fixture.h"

namespace pq::guesttest {
namespace {

class FacilitiesPicture : public GameArtTest {
 protected:
  FacilitiesPicture() : GameArtTest(1) {}  // land enough for all of them inside the hedge
  // A guest of the kind admitted to the building, its figures taking over.
  void admit(Booth& b, int kind) {
    Visitor& v = w->guest(kind);
    v.keliling = v.enterResort = v.punyaTujuan = v.movingOut = v.moving = false;
    v.destination.reset();
    v.money = v.visual_money = 2000;
    b.pushAntrian(&v);
    b.entering0(&v);
    b.entering();
  }
};

TEST_F(FacilitiesPicture, EveryFacilityAndStandInUse) {
  struct Spot {
    const char* kind;
    int x, y, guest;
  };
  const std::vector<Spot> spots = {
      {"Arcade", 19, 14, 21},    {"Gym", 19, 17, 3},         {"Jacuzi", 19, 20, 22},   {"Sauna", 19, 23, 20},
      {"Spa", 19, 26, 27},       {"Bar", 22, 14, 18},        {"BaratResto", 22, 17, 6}, {"IndiaResto", 22, 20, 19},
      {"JapanResto", 22, 23, 24}, {"Medical", 26, 14, 12},   {"Minimarket", 26, 18, 23}, {"Pool", 26, 22, 17},
      {"Golf", 27, 27, 9},       {"Icecream", 23, 27, 0},    {"Hotdog", 23, 29, 0},    {"Taco", 21, 29, 0},
      {"Giftshop", 19, 29, 0},
  };
  std::vector<Booth*> built;
  for (const Spot& s : spots) {
    Booth& b = w->build(s.kind, s.x, s.y);
    b.opened = true;
    b.tutupBoothKhusus();
    if (s.guest) admit(b, s.guest);
    built.push_back(&b);
  }
  // Let the walk-ins reach their places (the longest, the medical centre's,
  // takes 119 frames), the ball fly and the staff serve.
  w->frames(140);
  for (Booth* b : built) {
    const InsideClips in = insideClips(*b->mclip);
    if (b->jenis == "Icecream" || b->jenis == "Hotdog" || b->jenis == "Taco" || b->jenis == "Giftshop") continue;
    ASSERT_NE(in.visitor1, nullptr) << b->jenis;
    EXPECT_TRUE(in.visitor1->visible) << b->jenis;
  }
  EXPECT_TRUE(snapCell({22, 21}, 640, 480, 2, "facilities_in_use.png"));
  EXPECT_TRUE(snapCell({20, 19}, 400, 300, 3, "facilities_in_use_small.png"));
  EXPECT_TRUE(snapCell({25, 20}, 400, 300, 3, "facilities_in_use_large.png"));
  Booth& ice = *built[13];
  ice.opened = false;
  ice.tutupBoothKhusus();
  EXPECT_TRUE(insideClips(*ice.mclip).tutup->visible);
  EXPECT_TRUE(snapCell({22, 28}, 240, 180, 3, "facilities_stands.png"));
}

}  // namespace
}  // namespace pq::guesttest

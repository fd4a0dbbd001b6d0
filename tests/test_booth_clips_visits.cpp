// The facilities and stands drive their inside clips: a couple admitted to
// each walk-in kind shows in both figures with the couple's looks; a short
// service waits for the walk-in to rest before the return starts; the guest
// steps out only once figure 1 is back at the centre (a restaurant guest at
// once); the staff serves, then stands, and hides when closed; the stands'
// staff and the ice-cream stand's shutter follow the opening hours.
#include <string>
#include <vector>

#include "pack/instance/booths/booth_clips.h"
#include "visit_fixture.h"

namespace pq::guesttest {
namespace {

struct KindCase {
  std::string kind;
  int x, y;
  std::vector<std::string> rests;  // labels the return may start from
  std::string back;                // the return segment
  bool staffed;
};

std::string kindName(const ::testing::TestParamInfo<KindCase>& info) { return info.param.kind; }
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.kind; }

// The guest admitted and standing on the service spot: the building's
// figures take over.
InsideClips admit(Booth& b, Visitor& v) {
  b.pushAntrian(&v);
  b.entering0(&v);
  b.entering();
  return insideClips(*b.mclip);
}

class FacilityVisit : public VisitGame, public ::testing::WithParamInterface<KindCase> {};

TEST_P(FacilityVisit, TheCoupleStepsOutOnlyOnceFigureOneIsBackAtTheCentre) {
  const KindCase& c = GetParam();
  Booth& b = w->build(c.kind, c.x, c.y);
  Visitor& v = guestAt(21, 16, 14);  // a couple: looks 9 and 10
  const InsideClips in = admit(b, v);
  ASSERT_NE(in.visitor1, nullptr);
  ASSERT_NE(in.visitor2, nullptr);
  EXPECT_FALSE(v.visible);
  EXPECT_TRUE(in.visitor1->visible);
  EXPECT_TRUE(in.visitor2->visible);
  EXPECT_EQ(in.visitor1->jenis, 9u);
  EXPECT_EQ(in.visitor2->jenis, 10u);
  if (c.staffed) {
    ASSERT_NE(in.employee, nullptr);
    EXPECT_TRUE(in.employee->visible);
    EXPECT_EQ(in.employee->currentLabel(), "anim");
  }
  // Its service over at once: it asks at every step.
  bool rested = false, returned = false;
  std::string before;
  for (int f = 0; f < 800 && !v.visible; ++f) {
    before = in.visitor1->currentLabel();
    for (const std::string& r : c.rests) rested = rested || before == lookLabel(9, r);
    b.cekGoOutside();
    const std::string after = in.visitor1->currentLabel();
    if (after == segmentLabel(9, c.back) && !returned) {
      returned = true;
      EXPECT_TRUE(rested) << "the return started before the walk-in rested";
      EXPECT_EQ(in.visitor2->currentLabel(), segmentLabel(10, c.back)) << "the partner returns with it";
    }
    if (!v.visible) w->frame();
  }
  ASSERT_TRUE(v.visible);
  EXPECT_TRUE(returned);
  EXPECT_EQ(before, lookLabel(9, "_center"));
  EXPECT_FALSE(in.visitor1->visible);
  EXPECT_FALSE(in.visitor2->visible);
  b.out(nullptr);
  if (c.staffed) {
    EXPECT_EQ(in.employee->visible, b.opened);
    w->frames(40);
    if (b.opened) {
      EXPECT_EQ(in.employee->currentLabel(), "stand");
    }
  }
}

const std::vector<KindCase> kActivityKinds = {
    KindCase{"Arcade", 19, 24, {"_place"}, "place_to_center", false},
    KindCase{"Gym", 19, 24, {"_place"}, "place_to_center", false},
    KindCase{"Jacuzi", 19, 24, {"_anim", "_swim"}, "anim_to_center", false},
    KindCase{"Sauna", 19, 24, {"_duduk"}, "duduk_to_center", false},
    KindCase{"Spa", 19, 24, {"_place"}, "place_to_center", true},
    KindCase{"Medical", 21, 23, {"_place"}, "place_to_center", true},
    KindCase{"Minimarket", 21, 23, {"_place"}, "place_to_center", true},
    KindCase{"Pool", 21, 23, {"_anim", "_swim"}, "anim_to_center", false},
    KindCase{"Golf", 22, 23, {"_place"}, "out", false}};

INSTANTIATE_TEST_SUITE_P(Kinds, FacilityVisit, ::testing::ValuesIn(kActivityKinds), kindName);

// A fake figure 1 holding, for look 9 and for look 8, one stopped frame
// under every label any kind plays or waits for: the building is asked to
// let its guest out under each, and must step it out only under its own
// look's "_center", start its return only under its own resting labels, and
// do nothing under any other.
class FakeFigure : public VisitGame, public ::testing::WithParamInterface<KindCase> {};

TEST_P(FakeFigure, TheBuildingActsOnlyOnTheLabelsOfItsKind) {
  const KindCase& c = GetParam();
  const std::vector<std::string> segments = {"center_to_place", "place_to_center", "anim",           "anim_to_center",
                                             "out",             "goswim",          "center_to_duduk", "duduk_to_center"};
  const std::vector<std::string> rests = {"_place", "_duduk", "_swim", "_anim", "_center"};
  std::vector<std::string> labels = {"stand"};
  for (uint32_t look : {9u, 8u}) {
    for (const std::string& s : segments) labels.push_back(segmentLabel(look, s));
    for (const std::string& r : rests) labels.push_back(lookLabel(look, r));
  }
  ClipKind kind("fake_figure", static_cast<int>(labels.size()));
  for (size_t i = 0; i < labels.size(); ++i) {
    kind.label(static_cast<int>(i) + 1, labels[i]);
    kind.script(static_cast<int>(i) + 1, [](Clip& clip) { clip.stop(); });
  }

  Booth& b = w->build(c.kind, c.x, c.y);
  BoothGuestClip* real = insideClips(*b.mclip).visitor1;
  ASSERT_NE(real, nullptr);
  DisplayObject* art = real->parent();
  const int at = art->getChildIndex(real);
  art->removeChild(real);
  auto fake = std::make_shared<BoothGuestClip>(kind, GuestClipStyle::Facility);
  fake->name = "visitor1";
  art->addChildAt(fake, at);
  ASSERT_EQ(insideClips(*b.mclip).visitor1, fake.get());

  Visitor& v = guestAt(9, 16, 14);  // a single guest: look 9
  admit(b, v);
  ASSERT_FALSE(v.visible);
  for (const std::string& label : labels) {
    SCOPED_TRACE(label);
    fake->gotoAndStop(label);
    fake->visible = true;
    v.visible = false;
    b.cekGoOutside();
    const bool out = label == lookLabel(9, "_center");
    bool rest = false;
    for (const std::string& r : c.rests) rest = rest || label == lookLabel(9, r);
    EXPECT_EQ(v.visible, out) << "stepped out";
    EXPECT_EQ(fake->visible, !out);
    const std::string after = out ? "stand" : rest ? segmentLabel(9, c.back) : label;
    EXPECT_EQ(fake->currentLabel(), after) << "the return started, or nothing happened";
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, FakeFigure, ::testing::ValuesIn(kActivityKinds), kindName);

class RestaurantVisit : public VisitGame, public ::testing::WithParamInterface<std::string> {};

TEST_P(RestaurantVisit, TheDinersSitStillWhileServedAndStepOutAtOnce) {
  Booth& b = w->build(GetParam(), 19, 24);
  Visitor& v = guestAt(23, 16, 14);  // a couple: looks 13 and 14
  const InsideClips in = admit(b, v);
  ASSERT_NE(in.visitor1, nullptr);
  ASSERT_NE(in.employee, nullptr);
  EXPECT_EQ(in.visitor1->currentFrame(), 13);
  EXPECT_EQ(in.visitor2->currentFrame(), 14);
  EXPECT_TRUE(in.employee->visible);
  w->frames(200);
  EXPECT_EQ(in.employee->currentLabel(), "anim") << "serving goes on";
  b.cekGoOutside();
  EXPECT_TRUE(v.visible);
  EXPECT_FALSE(in.visitor1->visible);
  b.out(nullptr);
  EXPECT_EQ(in.employee->visible, b.opened);
  EXPECT_EQ(in.employee->currentLabel(), "stand");
  // Closed: hidden; opened again: standing.
  b.opened = false;
  b.tutupBoothKhusus();
  EXPECT_FALSE(in.employee->visible);
  b.opened = true;
  b.tutupBoothKhusus();
  EXPECT_TRUE(in.employee->visible);
  EXPECT_EQ(in.employee->currentLabel(), "stand");
}

INSTANTIATE_TEST_SUITE_P(Kinds, RestaurantVisit, ::testing::Values("Bar", "BaratResto", "IndiaResto", "JapanResto"),
                         [](const auto& info) { return info.param; });

using StandLook = VisitGame;

TEST_F(StandLook, StaffShowsWhileOpenAndTheShutterWhileClosed) {
  struct Case {
    const char* kind;
    int x, y;
  };
  for (const Case& c : {Case{"Icecream", 17, 20}, Case{"Hotdog", 17, 18}, Case{"Giftshop", 17, 16}}) {
    SCOPED_TRACE(c.kind);
    Booth& b = w->build(c.kind, c.x, c.y);
    const InsideClips in = insideClips(*b.mclip);
    for (bool open : {false, true, false}) {
      b.opened = open;
      b.tutupBoothKhusus();
      if (in.tutup) {
        EXPECT_EQ(in.tutup->visible, !open);
      }
      if (in.employee) {
        EXPECT_EQ(in.employee->visible, open);
      }
    }
    EXPECT_TRUE(in.tutup || in.employee);
  }
}

}  // namespace
}  // namespace pq::guesttest

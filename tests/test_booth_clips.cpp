// The clips inside buildings: every look of every guest clip has every
// segment its building plays and reaches every label its building waits
// for; the frame scripts call back on the right frames (blanket, ball,
// towel, repeats); the staff clips' operations; looks of guest kinds; the
// segment lengths that set each visit's pace. Every kind with its clips at
// its main moments and at every step of its visit shows them inside its
// cell; the sheets of them (booth_clips_sheet_N.png, booth_clips_steps_N.png)
// are written when PQ_SHEETS names a folder (art_sheet_check.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "art/booth_art.h"
#include "art/booth_clip_art.h"
#include "art_sheet_check.h"
#include "display_fixture.h"
#include "pack/catalogue.h"
#include "pack/instance/booths/booth.h"
#include "pack/instance/booths/booth_clips.h"
#include "platform/bitmap.h"
#include "platform/painter.h"

namespace pq {
namespace {

// Looks the first figure can take: 1 to 16 and 25 to 29. The numbers between are no looks of their
// own here; guest kind 21, for example, is a couple drawn as looks 9 and 10 (see
// GuestKindsMapToTheLooksOfBothFigures).
const std::vector<uint32_t> kLooks1 = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 25, 26, 27, 28, 29};
// Looks the partner can take. They include the second halves of the couples tested below: 1 beside
// 2, 10 beside 9, 14 beside 13 and 16 beside 15.
const std::vector<uint32_t> kLooks2 = {1, 3, 5, 7, 10, 12, 14, 16};

// A building that counts the blanket calls of its figures.
class CountingRoom : public Booth {
 public:
  int on = 0, off = 0;
  void pakaiSelimut() override { ++on; }
  void bukaSelimut() override { ++off; }
};

// A building of a kind with its art clip and inside clips, headless.
struct Building {
  std::shared_ptr<CountingRoom> booth = std::make_shared<CountingRoom>();
  ClipPtr art;
  InsideClips clips;
  // addInsideClips() gets only the kind and the art, so the art's place under the booth is what
  // ties the inside clips to it. The tests depend on that tie: the blanket calls reach
  // CountingRoom, and ball and towel follow `booth->level_`.
  explicit Building(const std::string& kind) {
    art = makeClip(art::BoothArt(kind), "mclip_mc");
    booth->addChild(art);
    addInsideClips(kind, *art);
    clips = insideClips(*art);
    // As on the stage: the first step after creation only shows the frame.
    std::function<void(DisplayObject&)> settle = [&](DisplayObject& o) {
      // Steps each child before its own children, at every depth below the art but not the art
      // itself. With that first step used up, each later advanceFrame() in a test counts as one
      // real frame.
      for (const auto& c : o.children()) {
        c->advanceFrame();
        settle(*c);
      }
    };
    settle(*art);
  }
};

// Advances a clip until it stops (at most `limit` frames); the frames run.
int runUntilStopped(Clip& c, int limit = 400) {
  // Returns the number of steps taken: 0 for a clip that already stands still, and `limit` for one
  // that was still playing when the count ran out. The default of 400 leaves ample room, as the
  // longest segment in the pace table below has 124 frames.
  int n = 0;
  while (c.isPlaying() && n < limit) {
    c.advanceFrame();
    ++n;
  }
  return n;
}

// ---- The label validator -------------------------------------------------------

// One step of a visit: the segment played, and the label the building waits
// for once the clip has stopped (or, for a repeating segment, a label it
// must pass while it goes on playing).
struct Step {
  std::string segment;
  std::vector<std::string> waitFor;  // any of these
  // Set for a segment that must keep playing. The next step then starts from a running clip, not
  // from a stopped one.
  bool repeats = false;
};

// One figure of one building with its whole visit. The steps run in order on the same clip, so
// each starts where the one before it left the figure.
struct ClipCase {
  std::string kind, child;
  bool partner;
  std::vector<Step> steps;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ClipCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const ClipCase& c, std::ostream* os) {
  *os << c.kind << " " << c.child << (c.partner ? " with partner" : "") << ", " << c.steps.size() << " steps";
}

// GoogleTest wants unique names made of letters, digits and underscores. Kind plus child gives
// that, as in "Cottage_visitor1", as long as clipCases() lists a figure of a kind only once.
std::string caseName(const ::testing::TestParamInfo<ClipCase>& info) {
  return info.param.kind + "_" + info.param.child;
}

// A chain through the room: sit, get up, lie down, get up, sit, lie down straight from the seat,
// get up. Five segments are covered in seven steps. The bed is reached both from the middle
// ("_sleep1") and from the seat ("_sleep2"), and after the second way the return may end under
// either centre label.
const std::vector<Step> kRoomSteps = {{"center_to_duduk", {"_duduk"}},   {"duduk_to_center", {"_center1"}},
                                      {"center_to_sleep", {"_sleep1"}},  {"sleep_to_center", {"_center2"}},
                                      {"center_to_duduk", {"_duduk"}},   {"duduk_to_sleep", {"_sleep2"}},
                                      {"sleep_to_center", {"_center1", "_center2"}}};
const std::vector<Step> kPlaceSteps = {{"center_to_place", {"_place"}}, {"place_to_center", {"_center"}}};

std::vector<ClipCase> clipCases() {
  std::vector<ClipCase> out;
  for (const char* k : {"Cottage", "Lodge"})
    for (bool partner : {false, true}) out.push_back({k, partner ? "visitor2" : "visitor1", partner, kRoomSteps});
  for (const char* k : {"Arcade", "Gym", "Medical", "Minimarket", "Spa"})
    for (bool partner : {false, true}) {
      // Both figures share the two place steps. Only the minimarket partner has its first step
      // replaced, by one that must go on playing under "_center_to_place" instead of stopping at
      // "_place".
      ClipCase c{k, partner ? "visitor2" : "visitor1", partner, kPlaceSteps};
      // The minimarket's partner walks its aisles again and again.
      if (partner && std::string(k) == "Minimarket") c.steps[0] = {"center_to_place", {"_center_to_place"}, true};
      out.push_back(c);
    }
  out.push_back({"Sauna", "visitor1", false, {{"center_to_duduk", {"_duduk"}}, {"duduk_to_center", {"_center"}}}});
  out.push_back({"Sauna", "visitor2", true, {{"center_to_duduk", {"_duduk"}}, {"duduk_to_center", {"_center"}}}});
  // The first bather repeats, passing "_swim" or "_anim" on the way, while the partner in the next
  // case plays the same segment once and stops. The pool pair below is split in the same way.
  out.push_back({"Jacuzi", "visitor1", false, {{"anim", {"_swim", "_anim"}, true}, {"anim_to_center", {"_center"}}}});
  out.push_back({"Jacuzi", "visitor2", true, {{"anim", {"_anim"}}, {"anim_to_center", {"_center"}}}});
  out.push_back({"Golf", "visitor1", false, {{"anim", {"_place"}}, {"out", {"_center"}}}});
  out.push_back({"Golf", "visitor2", true, {{"anim", {"_place"}}, {"out", {"_center"}}}});
  out.push_back({"Pool", "visitor1", false, {{"goswim", {"_swim", "_anim"}, true}, {"anim_to_center", {"_center"}}}});
  out.push_back({"Pool", "visitor2", true, {{"anim", {"_anim"}}, {"anim_to_center", {"_center"}}}});
  return out;
}

class EveryLook : public ::testing::TestWithParam<ClipCase> {};

TEST_P(EveryLook, PlaysEverySegmentToTheLabelItsBuildingWaitsFor) {
  const ClipCase& c = GetParam();
  for (uint32_t look : c.partner ? kLooks2 : kLooks1) {
    SCOPED_TRACE("look " + std::to_string(look));
    // A new building for each look, so that no frame, visibility or label is carried over from the
    // look before.
    Building b(c.kind);
    BoothGuestClip* clip = c.partner ? b.clips.visitor2 : b.clips.visitor1;
    ASSERT_NE(clip, nullptr);
    clip->jenis = look;
    for (const Step& s : c.steps) {
      SCOPED_TRACE(s.segment);
      // frameOfLabel() gives 0 for a label the clip lacks. Stopping here names the absent segment,
      // where going on would only show a wrong end label.
      ASSERT_GT(clip->kind().frameOfLabel(segmentLabel(look, s.segment)), 0);
      clip->anime(s.segment);
      EXPECT_TRUE(clip->visible);
      auto waited = [&] {
        for (const std::string& w : s.waitFor)
          if (atLabel(*clip, look, w)) return true;
        return false;
      };
      if (s.repeats) {
        // It never stops and comes under a waited label again and again.
        int seen = 0;
        // `seen` counts frames spent under a waited label, not passes through the loop. More than
        // 100 of 600 frames means the building has many chances to notice the label while the clip
        // runs.
        for (int f = 0; f < 600; ++f) {
          clip->advanceFrame();
          ASSERT_TRUE(clip->isPlaying());
          // A match at position 0 means "starts with", and the underscore belongs to the test:
          // "v1_" must not accept "v12_". A loop that ran on into the next look's frames would
          // fail here.
          ASSERT_EQ(clip->currentLabel().rfind("v" + std::to_string(look) + "_", 0), 0u) << clip->currentLabel();
          seen += waited();
        }
        EXPECT_GT(seen, 100);
      } else {
        runUntilStopped(*clip);
        EXPECT_FALSE(clip->isPlaying());
        EXPECT_TRUE(waited()) << clip->currentLabel();
      }
    }
    // Hiding also rewinds: from wherever the last step ended, the clip goes back to the "stand"
    // label it had before the visit.
    clip->hiding();
    EXPECT_FALSE(clip->visible);
    EXPECT_EQ(clip->currentLabel(), "stand");
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryLook, ::testing::ValuesIn(clipCases()), caseName);

// ---- The room scripts ------------------------------------------------------------

TEST(RoomClips, FrameScriptsComeInTheirOrderInEveryLook) {
  using art::InsideCue;
  // Five segments, six cues. Read with the blanket test below, the ends of the two sitting
  // segments and of waking are plain stops, both ways of lying down end in PakaiSelimut, which
  // also halts the clip, and BukaSelimut is the one cue at a segment's start, that of waking.
  const std::vector<InsideCue> order = {InsideCue::Stop,        InsideCue::Stop, InsideCue::PakaiSelimut,
                                        InsideCue::BukaSelimut, InsideCue::Stop, InsideCue::PakaiSelimut};
  for (const char* name : {"vcustomer1_cottage_139", "vcustomer1_lodge_45"}) {
    const art::InsideLayout* l = art::insideLayout(name);
    ASSERT_NE(l, nullptr);
    const ClipKind* kind = insideClipKind(name);
    for (uint32_t look : kLooks1) {
      const int from = kind->frameOfLabel(segmentLabel(look, "center_to_duduk"));
      // Ends one past the look's last frame, so the look covers `from` up to but not including
      // `to`. For the last look in the clip the bound on frames() ends the search.
      int to = from;
      while (to <= kind->frames() && kind->currentLabelAt(to).rfind("v" + std::to_string(look) + "_", 0) == 0) ++to;
      std::vector<InsideCue> seen;
      for (const auto& c : l->cues)
        if (c.frame >= from && c.frame < to) seen.push_back(c.cue);
      EXPECT_EQ(seen, order) << name << " look " << look;
    }
  }
}

TEST(RoomClips, TheBlanketCallsFireAtTheEndOfLyingDownAndTheStartOfWaking) {
  for (const char* kind : {"Cottage", "Lodge"}) {
    Building b(kind);
    BoothGuestClip& v1 = *b.clips.visitor1;
    v1.init();
    v1.jenis = 9;
    v1.anime("center_to_sleep");
    // Not while walking to the bed; once, on its last frame.
    while (v1.isPlaying()) {
      // Checked before each step, so the step that stops the clip is judged only after the loop. A
      // call made any earlier on the way to the bed is caught here.
      EXPECT_EQ(b.booth->on, 0);
      v1.advanceFrame();
    }
    EXPECT_EQ(b.booth->on, 1);
    EXPECT_TRUE(atLabel(v1, 9, "_sleep1"));
    v1.anime("sleep_to_center");
    // No frame has been advanced since anime(), so the script of the segment's first frame must
    // run as part of the jump itself.
    EXPECT_EQ(b.booth->off, 1);  // its first frame
    runUntilStopped(v1);
    EXPECT_EQ(b.booth->off, 1);
    EXPECT_EQ(b.booth->on, 1);
    // The partner calls nothing.
    BoothGuestClip& v2 = *b.clips.visitor2;
    // The partner lies down and wakes just as the first figure did, yet both counters must stay at
    // 1. Otherwise a couple would put the blanket on and take it off twice.
    v2.jenis = 10;
    v2.anime("center_to_sleep");
    runUntilStopped(v2);
    v2.anime("sleep_to_center");
    runUntilStopped(v2);
    EXPECT_EQ(b.booth->on, 1);
    EXPECT_EQ(b.booth->off, 1);
    // Leaving: hidden on "stand", then resting on "none".
    v1.hiding();
    v1.standby();
    EXPECT_FALSE(v1.visible);
    EXPECT_EQ(v1.currentLabel(), "none");
  }
}

TEST(RoomClips, TheBlanketHasAFrameForEveryLevelAndStay) {
  for (const char* kind : {"Cottage", "Lodge"}) {
    Building b(kind);
    ASSERT_NE(b.clips.selimut, nullptr);
    EXPECT_FALSE(b.clips.selimut->visible);
    // Six labels for each kind, from "level_1_single" to "level_3_double". A label that is absent
    // would come back as frame 0.
    for (int level = 1; level <= 3; ++level)
      for (const char* stay : {"_single", "_double"})
        EXPECT_GT(b.clips.selimut->kind().frameOfLabel("level_" + std::to_string(level) + stay), 0) << kind;
  }
}

// ---- Golf, spa, jacuzzi -----------------------------------------------------------

TEST(GolfClips, TheBallStartsAtThePlaceAndTakesAnUpgradeAtTheNextSwing) {
  Building b("Golf");
  BoothGuestClip& v1 = *b.clips.visitor1;
  GolfBallClip* ball = b.clips.bola;
  ASSERT_NE(ball, nullptr);
  v1.init();
  EXPECT_FALSE(ball->visible);
  v1.jenis = 5;
  v1.anime("anim");
  // The ball stays hidden throughout the walk. The step that brings the golfer to "_place" and
  // stops him is also the one that shows the ball, so it is checked right after the loop.
  while (v1.isPlaying()) {
    EXPECT_FALSE(ball->visible);
    v1.advanceFrame();
  }
  EXPECT_TRUE(atLabel(v1, 5, "_place"));
  EXPECT_TRUE(ball->visible);
  EXPECT_EQ(ball->currentLabel(), "anim1");
  // Upgraded during the swing: the level-1 swing finishes, then level 2.
  for (int f = 0; f < 20; ++f) ball->advanceFrame();
  ball->anime();  // asking again for the same level changes nothing
  // 20 steps from the first frame of "anim1" put the ball 20 frames further on. Had the second
  // anime() restarted the swing, it would be back at the label.
  EXPECT_EQ(ball->currentFrame(), ball->kind().frameOfLabel("anim1") + 20);
  // Changed in mid-swing. The ball takes up the new level only when the running swing ends, so the
  // loop below counts the steps to that change; its limit of 200 keeps a ball that never changes
  // from hanging the test.
  b.booth->level_ = 2;
  int frames = 0;
  while (ball->currentLabel() == "anim1" && frames < 200) {
    ball->advanceFrame();
    ++frames;
  }
  EXPECT_EQ(ball->currentLabel(), "anim2");
  // The level-1 swing has 96 frames and the ball stands 20 past its first, so 75 steps bring it to
  // the last frame, 95 past the first. That frame is never left showing, as the jump to "anim2"
  // happens within the same step.
  EXPECT_EQ(frames, 96 - 1 - 20);  // entering its last frame starts the next swing
  // The ball keeps playing during "out"; hiding the golfer hides it.
  v1.anime("out");
  for (int f = 0; f < 5; ++f) v1.advanceFrame(), ball->advanceFrame();
  EXPECT_TRUE(ball->isPlaying());
  v1.hiding();
  EXPECT_FALSE(ball->visible);
  EXPECT_EQ(ball->currentLabel(), "stand");
}

TEST(SpaClips, TheTowelShowsAtTheLevelWhileTheGuestRestsAndHidesWithTheReturn) {
  Building b("Spa");
  // Set before the guest lies down, because the towel's frame is its level: frame 2 at level 2.
  b.booth->level_ = 2;
  BoothGuestClip& v1 = *b.clips.visitor1;
  InsidePropClip* towel = b.clips.selimut;
  ASSERT_NE(towel, nullptr);
  v1.hiding();
  EXPECT_FALSE(towel->visible);
  v1.jenis = 27;
  v1.anime("center_to_place");
  while (v1.isPlaying()) {
    EXPECT_FALSE(towel->visible);
    v1.advanceFrame();
  }
  // The building waits for "_place" and finds it.
  EXPECT_TRUE(atLabel(v1, 27, "_place"));
  EXPECT_TRUE(towel->visible);
  EXPECT_EQ(towel->currentFrame(), 2);
  v1.anime("place_to_center");
  // Checked without a step in between: the towel goes as the return starts, not when the guest has
  // reached the centre.
  EXPECT_FALSE(towel->visible);
  // A second rest on the same clips shows that the towel can come back after it was hidden. Then
  // hiding() is tried from the resting place, where no return segment has run to take the towel
  // away.
  v1.anime("center_to_place");
  runUntilStopped(v1);
  EXPECT_TRUE(towel->visible);
  v1.hiding();
  EXPECT_FALSE(towel->visible);
}

TEST(JacuzziClips, TheBathLeftAloneRepeatsWithoutEnd) {
  Building b("Jacuzi");
  BoothGuestClip& v1 = *b.clips.visitor1;
  v1.jenis = 29;
  v1.anime("anim");
  // The first frame of the bath, where anime() has just put the clip. Coming back to it is what
  // counts as one repeat.
  const int start = v1.currentFrame();
  int returns = 0;
  for (int f = 0; f < 1000; ++f) {
    v1.advanceFrame();
    ASSERT_TRUE(v1.isPlaying());
    returns += v1.currentFrame() == start;
  }
  // Ten returns in 1000 steps allow a loop of up to 100 frames. The bath segments in the pace
  // table have 65 and 68 frames, which would give 15 and 14 returns.
  EXPECT_GE(returns, 10);
}

// ---- Drawing ---------------------------------------------------------------------

TEST(InsideClipDrawing, AFrameShowsItsCachedPictureWhereItStandsAndRestingFramesKeepMoving) {
  const testing::RenderScaleGuard scale(2);
  Building b("Sauna");
  BoothGuestClip& v1 = *b.clips.visitor1;
  const art::InsideLayout* l = art::insideLayout(v1.kind().name());
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(v1.content().bitmap, nullptr);  // "stand" draws nothing
  v1.jenis = 12;
  v1.anime("center_to_duduk");
  for (int f = 0; f < 3; ++f) v1.advanceFrame();
  const int frame = v1.currentFrame();
  // Asks for the picture of this frame at level 1, the level of a new building. A result of 0
  // means there is nothing to draw, hence the check before the picture is used.
  const int pic = l->pictureAt(frame, 1, 0);
  ASSERT_GT(pic, 0);
  const Content want = l->pictures->frameContent(pic);
  const Content got = v1.content();
  EXPECT_EQ(got.bitmap, want.bitmap);  // the shared cache, not a copy
  // A clip's picture is stored once and moved into place for each frame: its own origin plus that
  // frame's `at`. Frames count from 1 and the vector from 0, hence `frame - 1`.
  EXPECT_DOUBLE_EQ(got.origin.x, want.origin.x + l->frame[frame - 1].at.x);
  EXPECT_DOUBLE_EQ(got.origin.y, want.origin.y + l->frame[frame - 1].at.y);
  // Seated in the steam, stopped: the picture still changes.
  runUntilStopped(v1);
  ASSERT_TRUE(atLabel(v1, 12, "_duduk"));
  const int rest = v1.currentFrame();
  const BitmapData* first = v1.content().bitmap;
  bool changed = false;
  // Steps a stopped clip and leaves the loop at the first new picture. The checks after it show
  // that neither the current frame nor the stopped state changed, so the steam moves without the
  // clip playing on.
  for (int f = 0; f < 60 && !changed; ++f) {
    v1.advanceFrame();
    changed = v1.content().bitmap != first;
  }
  EXPECT_TRUE(changed);
  EXPECT_EQ(v1.currentFrame(), rest);
  EXPECT_FALSE(v1.isPlaying());
}

// ---- Staff -------------------------------------------------------------------------

struct StaffCase {
  std::string kind;
  int animStops;  // the frame "anim" stops at, 0 when it repeats
};

TEST(StaffClips, ServeRepeatOrStopAndEndStanding) {
  // Zero marks staff who serve until told otherwise. Only the Spa and Giftshop clips come to rest
  // by themselves, on frames 16 and 6 counted from the start of the clip, not from the "anim"
  // label.
  const std::vector<StaffCase> cases = {{"Medical", 0},    {"Spa", 16}, {"Giftshop", 6},   {"Minimarket", 0},
                                        {"BaratResto", 0}, {"Bar", 0},  {"IndiaResto", 0}, {"JapanResto", 0}};
  for (const StaffCase& c : cases) {
    SCOPED_TRACE(c.kind);
    Building b(c.kind);
    BoothStaffClip* e = b.clips.employee;
    ASSERT_NE(e, nullptr);
    EXPECT_FALSE(e->visible);
    e->anim();
    EXPECT_TRUE(e->visible);
    EXPECT_EQ(e->currentLabel(), "anim");
    // The limit doubles as the answer: a repeating clip uses up all 500 steps, and the check below
    // takes that as proof that it did not stop.
    int n = runUntilStopped(*e, 500);
    if (c.animStops) {
      EXPECT_EQ(e->currentFrame(), c.animStops);
    } else {
      EXPECT_EQ(n, 500);
      EXPECT_EQ(e->currentLabel(), "anim");
    }
    // Must end the service from either state, a clip still repeating or one already at rest, and
    // bring both to "stand" while still visible. Only hiding() then takes the figure away.
    e->anim2();
    EXPECT_TRUE(e->visible);
    runUntilStopped(*e);
    EXPECT_EQ(e->currentLabel(), "stand");
    e->hiding();
    EXPECT_FALSE(e->visible);
    EXPECT_EQ(e->currentLabel(), "stand");
  }
  if (const ClipKind* med = insideClipKind("emp_medical_335")) {
    EXPECT_NE(med->scriptAt(160), nullptr);
    EXPECT_NE(med->scriptAt(174), nullptr);
  }
}

TEST(StandClips, VendorsShutterAndPennant) {
  for (const char* k : {"Hotdog", "Taco", "Giftshop"}) {
    Building b(k);
    ASSERT_NE(b.clips.employee, nullptr) << k;
    EXPECT_FALSE(b.clips.employee->visible);
  }
  Building ice("Icecream");
  ASSERT_NE(ice.clips.tutup, nullptr);
  EXPECT_FALSE(ice.clips.tutup->visible);
  DisplayObject* clip = ice.art->getChildByName("clip");
  ASSERT_NE(clip, nullptr);
  // The moving part of the stand must not take the mouse.
  EXPECT_FALSE(clip->mouseEnabled);
  for (const char* k : {"Lobby", "JanitorRoom"}) {
    Building b(k);
    EXPECT_EQ(b.art->numChildren(), 0) << k;
  }
}

// ---- Looks ------------------------------------------------------------------------

TEST(InsideLooks, GuestKindsMapToTheLooksOfBothFigures) {
  struct Case {
    uint32_t kind, v1, v2;
  };
  // Kinds 1, 10 and 27 are single guests who keep their own number as look. In a couple the first
  // figure may have the higher one, as kind 17 gives 2 and 1. Kinds 0 and 30 lie outside the
  // guests and give no look at all.
  const std::vector<Case> cases = {{21, 9, 10}, {10, 10, 0}, {27, 27, 0}, {17, 2, 1}, {24, 15, 16},
                                   {23, 13, 14}, {1, 1, 0},  {0, 0, 0},   {30, 0, 0}};
  for (const Case& c : cases) {
    InsideLooks l = insideLooks(c.kind);
    EXPECT_EQ(l.v1, c.v1) << c.kind;
    EXPECT_EQ(l.v2, c.v2) << c.kind;
    // A look of 0 means there is no such figure, so the range checks apply only to looks that are
    // set.
    if (l.v1) {
      EXPECT_TRUE(isVisitor1Look(l.v1));
    }
    if (l.v2) {
      EXPECT_TRUE(isVisitor2Look(l.v2));
    }
  }
}

TEST(InsideLooks, ARestaurantGuestIsTheStillFrameOfItsLook) {
  for (const char* k : {"Bar", "BaratResto", "IndiaResto", "JapanResto"}) {
    Building b(k);
    BoothGuestClip& v1 = *b.clips.visitor1;
    BoothGuestClip& v2 = *b.clips.visitor2;
    for (uint32_t look : kLooks1) {
      v1.jenis = look;
      v1.anime();
      // These clips have no segments: anime() without a name goes to the frame whose number is the
      // look and stays there, so look 27 is frame 27.
      EXPECT_EQ(v1.currentFrame(), static_cast<int>(look)) << k;
      EXPECT_FALSE(v1.isPlaying());
      EXPECT_TRUE(v1.visible);
      EXPECT_NE(v1.content().bitmap, nullptr) << k << " look " << look;
    }
    InsideLooks couple = insideLooks(23);
    v1.jenis = couple.v1;
    v2.jenis = couple.v2;
    v1.anime();
    v2.anime();
    EXPECT_EQ(v1.currentFrame(), 13);
    EXPECT_EQ(v2.currentFrame(), 14);
    v1.hiding();
    EXPECT_FALSE(v1.visible);
  }
}

// ---- Pace --------------------------------------------------------------------------

// Frames from a segment's label to the next segment's label (or the end of
// the look), for a look that is not the first.
int segmentLength(const ClipKind& k, uint32_t look, const std::string& seg, const std::string& next) {
  int a = k.frameOfLabel(segmentLabel(look, seg));
  // An empty `next` and a label the clip lacks both leave 0 here, and both mean that the segment
  // runs to the end of its look.
  int e = next.empty() ? 0 : k.frameOfLabel(segmentLabel(look, next));
  if (!e) {
    // The end of the look: the next look's first label, or the end.
    e = a + 1;
    while (e <= k.frames() && k.currentLabelAt(e).rfind("v" + std::to_string(look) + "_", 0) == 0) ++e;
  }
  // `e` is the first frame after the segment, so the difference is its full length. With labels on
  // frames 30 and 44 it would be 14 frames, 30 to 43.
  return e - a;
}

TEST(InsideClipPace, SegmentsHaveTheirLengths) {
  struct Pace {
    const char* clip;
    uint32_t look;
    const char* first;
    const char* second;
    // Expected frames of the `first` and the `second` segment. `first` is measured up to the label
    // of `second`, so the two must follow each other in the clip.
    int in, out;
  };
  const std::vector<Pace> cases = {
      {"vcustomer1_arcade_277", 7, "center_to_place", "place_to_center", 14, 14},
      {"vcustomer2_Arcade_276", 7, "center_to_place", "place_to_center", 12, 12},
      {"vcustomer1_gym_365", 7, "center_to_place", "place_to_center", 49, 14},
      {"vcustomer2_gym_364", 7, "center_to_place", "place_to_center", 11, 11},
      {"vcustomer1_jacuzi_324", 7, "anim", "anim_to_center", 65, 7},
      {"vcustomer1_jacuzi_324", 27, "anim", "anim_to_center", 68, 7},
      {"vcustomer2_Jacuzi_325", 7, "anim", "anim_to_center", 11, 7},
      {"vcustomer1_golf_146", 7, "anim", "out", 21, 12},
      {"vcustomer2_golf_163", 7, "anim", "out", 19, 12},
      {"vcustomer1_medical_342", 7, "center_to_place", "place_to_center", 119, 10},
      {"vcustomer2_Medical_334", 7, "center_to_place", "place_to_center", 32, 10},
      {"vcustomer1_Minimarket_330", 7, "center_to_place", "place_to_center", 101, 31},
      {"vcustomer2_Minimarket_329", 7, "center_to_place", "place_to_center", 102, 15},
      {"vcustomer1_poo_204", 7, "goswim", "anim", 21, 124},
      {"vcustomer1_poo_204", 7, "anim", "anim_to_center", 124, 7},
      {"vcustomer2_Pool_268", 7, "anim", "anim_to_center", 14, 11},
      {"vcustomer1_sauna_347", 7, "center_to_duduk", "duduk_to_center", 11, 10},
      {"vcustomer2_Sauna_346", 7, "center_to_duduk", "duduk_to_center", 11, 10},
      {"vcustomer1_spa_357", 7, "center_to_place", "place_to_center", 11, 10},
      {"vcustomer2_spa_356", 7, "center_to_place", "place_to_center", 11, 10},
  };
  for (const Pace& c : cases) {
    const ClipKind* k = insideClipKind(c.clip);
    ASSERT_NE(k, nullptr) << c.clip;
    EXPECT_EQ(segmentLength(*k, c.look, c.first, c.second), c.in) << c.clip << " " << c.first;
    // Only the pool's "goswim" row has "anim" second, and there another segment follows: without
    // its label the 7 frames of "anim_to_center" would be added to the 124 of "anim". In the other
    // rows the second segment is the last of its look.
    std::string after = std::string(c.second) == "anim" ? "anim_to_center" : "";
    int out = segmentLength(*k, c.look, c.second, after);
    EXPECT_EQ(out, c.out) << c.clip << " " << c.second;
  }
  const ClipKind* ball = insideClipKind("vcustomer_bolaGolf_147");
  ASSERT_NE(ball, nullptr);
  // The golf test above counts its steps from this 96, so the two have to change together.
  EXPECT_EQ(ball->frameOfLabel("anim2") - ball->frameOfLabel("anim1"), 96);
  EXPECT_EQ(ball->frameOfLabel("anim3") - ball->frameOfLabel("anim2"), 97);
  // No label follows "anim3", so one past the last frame stands in for it.
  EXPECT_EQ(ball->frames() + 1 - ball->frameOfLabel("anim3"), 117);
}

// ---- The sheet ------------------------------------------------------------------------

// A moment of a building: its level and the frames its clips show.
struct Moment {
  std::string kind, caption;
  int level;
  std::vector<std::pair<std::string, int>> frames;  // clip name, frame
};

// A cell of the game's size and the building's origin in it.
constexpr double CELL_W = 225, CELL_H = 162, CELL_X = 25, CELL_Y = 106;

// A building at its level with its clips drawn from their pictures around
// its origin; with `clips` false, the building alone.
void drawMoment(Painter& p, const Moment& mo, bool clips = true) {
  const Value& ref = serbi().dataOb["Booth"][mo.kind];
  // A stand has one floor frame for all its levels and no wall, so its level is not added. For a
  // facility the levels lie one after another: level 3 is drawn from `fr` + 2 and `wall` + 2.
  const bool stand = ref["standbooth"].flag();
  art::BoothTileClip().drawFrame(p, ref["fr"].i() + (stand ? 0 : mo.level - 1));
  if (!stand) art::BoothWallClip().drawFrame(p, ref["wall"].i() + mo.level - 1);
  art::BoothArt(mo.kind).drawFrame(p, mo.level);
  if (!clips) return;
  for (const auto& [clip, frame] : mo.frames) {
    const art::InsideLayout* l = art::insideLayout(clip);
    // A failed ASSERT leaves only this function, and the caller goes on with the next cell. It
    // also requires the function to return void.
    ASSERT_NE(l, nullptr) << clip;
    // Frame 0 is what the lookup in the sheet test returns for an unknown clip or label, so a
    // mistyped name fails here with its moment's caption.
    ASSERT_GT(frame, 0) << mo.kind << " " << mo.caption << " " << clip;
    int pic = l->pictureAt(frame, static_cast<uint32_t>(mo.level), 0);
    // Some frames show nothing at this level. They are skipped, not failed; expectMomentsShow() is
    // what judges whether the clips can be seen.
    if (!pic) continue;
    p.save();
    p.translate(l->frame[frame - 1].at.x, l->frame[frame - 1].at.y);
    l->pictures->drawFrame(p, pic);
    p.restore();
  }
}

// Each moment's clips show inside its cell, beside the building alone.
void expectMomentsShow(const std::vector<Moment>& m) {
  // The cell as seen from the building's origin: x from -25 to 200 and y from -106 to 56.
  constexpr Rect frame{-CELL_X, -CELL_Y, CELL_W, CELL_H};
  for (const Moment& mo : m) {
    const std::string name = mo.kind + " level " + std::to_string(mo.level) + ": " + mo.caption;
    // The same building drawn twice, first without its clips, which gives the second drawing
    // something to be compared with. The lambdas hold their own copy of the moment, so the cells
    // don't depend on the loop variable.
    const std::vector<artsheet::Cell> pair = {{mo.kind + " alone", [mo](Painter& p) { drawMoment(p, mo, false); }},
                                              {name, [mo](Painter& p) { drawMoment(p, mo); }}};
    EXPECT_EQ(artsheet::problems(pair, frame, 2, true), "");
  }
}

// Pages of cells, each a moment, `zoom` times the game's size.
void drawPages(const std::string& prefix, const std::vector<Moment>& m, size_t cols, size_t perPage, double zoom) {
  const double CW = CELL_W * zoom, CH = CELL_H * zoom, CX = CELL_X * zoom, CY = CELL_Y * zoom, ZOOM = zoom;
  for (size_t page = 0; page * perPage < m.size(); ++page) {
    const size_t count = std::min(perPage, m.size() - page * perPage);
    // Rounds up, so a short last page is only as tall as it needs. The 29 moments of the main
    // sheet, 4 to a page in 2 columns, make 8 pages: seven with 2 rows, and the last with one
    // moment in 1 row.
    const int rows = static_cast<int>((count + cols - 1) / cols);
    BitmapData sheet(static_cast<int>(CW * cols), static_cast<int>(CH * rows), 0xFFE9F4F7, 1);
    sheet.paint([&](Painter& p) {
      TextStyle st;
      st.size = 9;
      st.color = 0x33485A;
      st.font = "DejaVu Sans";
      for (size_t n = 0; n < count; ++n) {
        const Moment& mo = m[page * perPage + n];
        double x = (n % cols) * CW, y = (n / cols) * CH;
        p.newPath();
        p.rect(x + 1, y + 1, CW - 2, CH - 2);
        p.fill(0xF2E6C4);
        p.save();
        p.translate(x + CX, y + CY);
        p.scale(ZOOM, ZOOM);
        drawMoment(p, mo);
        p.restore();
        // Drawn after restore(), outside the zoom, so captions keep their size whatever `zoom` is.
        p.text(mo.kind + " level " + std::to_string(mo.level) + ": " + mo.caption, x + 6, y + CH - 16, st);
      }
    });
    EXPECT_TRUE(sheet.savePng(prefix + std::to_string(page + 1) + ".png"));
  }
}

TEST(InsideClipSheet, EveryKindShowsItsClipsAtItsMainMomentsInsideItsCell) {
  const testing::RenderScaleGuard scale(2);
  // Finds a frame by label; look 0 takes the label as it stands, for staff, blankets and the ball.
  // The offset is added only to a label that was found. Otherwise an unknown label with offset 13
  // would pass as frame 13 and escape the check in drawMoment().
  auto f = [](const std::string& clip, uint32_t look, const std::string& label, int offset = 0) {
    const ClipKind* k = insideClipKind(clip);
    int n = k ? k->frameOfLabel(look ? segmentLabel(look, label) : label) : 0;
    return std::pair<std::string, int>{clip, n ? n + offset : 0};
  };
  std::vector<Moment> m;
  for (auto [kind, v1, v2, blanket] : {std::tuple{"Cottage", "vcustomer1_cottage_139", "vcustomer2_cottage_137", "selimut_cottage"},
                                       std::tuple{"Lodge", "vcustomer1_lodge_45", "vcustomer2_Lodge_130", "selimut_lodge"}}) {
    m.push_back({kind, "walking in", 1, {f(v1, 9, "center_to_duduk", 5), f(v2, 10, "center_to_duduk", 5)}});
    m.push_back({kind, "seated", 2, {f(v1, 9, "duduk"), f(v2, 10, "duduk")}});
    // The blanket's label has to agree with the moment's level and the number of sleepers: level 3
    // with looks 9 and 10 takes "level_3_double", and the lone look 27 at level 1 takes
    // "level_1_single".
    m.push_back({kind, "asleep, double", 3, {f(v1, 9, "sleep1"), f(v2, 10, "sleep1"), f(blanket, 0, "level_3_double")}});
    m.push_back({kind, "asleep, single", 1, {f(v1, 27, "sleep1"), f(blanket, 0, "level_1_single")}});
    m.push_back({kind, "lying down", 2, {f(v1, 9, "center_to_sleep", 13), f(v2, 10, "center_to_sleep", 13)}});
  }
  m.push_back({"Arcade", "playing", 3, {f("vcustomer1_arcade_277", 9, "place"), f("vcustomer2_Arcade_276", 10, "place")}});
  m.push_back({"Gym", "running", 3, {f("vcustomer1_gym_365", 27, "center_to_place", 20), f("vcustomer2_gym_364", 10, "place")}});
  m.push_back({"Jacuzi", "bathing", 2, {f("vcustomer1_jacuzi_324", 9, "swim"), f("vcustomer2_Jacuzi_325", 10, "anim", 9)}});
  m.push_back({"Sauna", "steaming", 3, {f("vcustomer1_sauna_347", 9, "duduk"), f("vcustomer2_Sauna_346", 10, "duduk")}});
  m.push_back({"Pool", "swimming", 3, {f("vcustomer1_poo_204", 27, "anim", 30), f("vcustomer2_Pool_268", 10, "anim", 12)}});
  m.push_back({"Golf", "swing", 1, {f("vcustomer1_golf_146", 9, "place"), f("vcustomer2_golf_163", 10, "anim", 18),
                                    f("vcustomer_bolaGolf_147", 0, "anim1", 12)}});
  m.push_back({"Golf", "ball flying, level 3", 3, {f("vcustomer1_golf_146", 9, "place"), f("vcustomer_bolaGolf_147", 0, "anim3", 40)}});
  m.push_back({"Medical", "at the desk", 1, {f("vcustomer1_medical_342", 27, "center_to_place", 30), f("emp_medical_335", 0, "stand")}});
  m.push_back({"Medical", "in bed", 3, {f("vcustomer1_medical_342", 9, "place"), f("vcustomer2_Medical_334", 10, "place"), f("emp_medical_335", 0, "anim", 40)}});
  m.push_back({"Minimarket", "shopping", 2, {f("vcustomer1_Minimarket_330", 9, "place"), f("vcustomer2_Minimarket_329", 10, "center_to_place", 20), f("employeeMinimarket", 0, "anim", 4)}});
  // Clips are painted in the order listed, so the towel must come after the guest it covers. Its
  // frame is given directly as 2, the moment's level.
  m.push_back({"Spa", "massage", 2, {f("vcustomer1_spa_357", 27, "place"), {"booth_selimutSpa_359", 2}, f("EmployeeSpa_352", 0, "anim", 14), f("vcustomer2_spa_356", 10, "place")}});
  // The diners are given as bare frame numbers because in the restaurants the look is the frame;
  // only the staff need a label lookup.
  for (auto [kind, v1, v2, e] : {std::tuple{"Bar", "vcustomer1_Bar", "vcustomer2_Bar", "employeeBar"},
                                 std::tuple{"IndiaResto", "vcustomer1_IndiaResto_283", "vcustomer2_IndiaResto", "employeeIndiaResto"},
                                 std::tuple{"JapanResto", "vcustomer1_JapanResto", "vcustomer2_JapanResto", "employeeJapanResto"},
                                 std::tuple{"BaratResto", "vcustomer1_BaratResto", "vcustomer2_BaratResto", "BaratRestoemp_297"}})
    m.push_back({kind, "dining", 1, {{v1, 9}, {v2, 10}, f(e, 0, "anim", 6)}});
  m.push_back({"Hotdog", "open", 1, {{"employeeHotdog", 1}}});
  m.push_back({"Taco", "open", 1, {{"employeeTaco", 1}}});
  m.push_back({"Giftshop", "a sale", 1, {f("employeeGiftshop_309", 0, "anim", 3)}});
  m.push_back({"Icecream", "closed", 1, {{"tutupIcecream", 1}, {"clipIcecream", 5}}});

  // Runs every time, while the pages are drawn only when a folder was asked for, so the check does
  // not depend on writing pictures.
  expectMomentsShow(m);
  if (std::string prefix = artsheet::askedPath("booth_clips_sheet_"); !prefix.empty()) drawPages(prefix, m, 2, 4, 3.2);
}

// Every labelled position of look 9 in each kind's first clip (the partner,
// look 10, at the same step where it has it), at the levels in turn.
TEST(InsideClipSheet, EveryStepOfEveryKindShowsItsClipsInsideItsCell) {
  const testing::RenderScaleGuard scale(2);
  std::vector<Moment> m;
  // Goes on counting from one kind to the next, so that the steps take levels 1, 2, 3, 1 and so on
  // across the whole list.
  int level = 0;
  for (const auto& [kind, r] : serbi().dataOb["Booth"].entries()) {
    if (!r.has("ROWS")) continue;
    std::string v1, v2;
    for (const art::InsideChild& c : art::insideChildren(kind)) {
      if (c.child == "visitor1") v1 = c.clip;
      if (c.child == "visitor2") v2 = c.clip;
    }
    // Kinds without a first figure have no visit to show, and the four restaurants show each look
    // as one still frame, without labelled steps.
    if (v1.empty() || kind == "Bar" || kind == "BaratResto" || kind == "IndiaResto" || kind == "JapanResto") continue;
    const art::InsideLayout* l1 = art::insideLayout(v1);
    ASSERT_NE(l1, nullptr) << v1;
    const ClipKind* k2 = v2.empty() ? nullptr : insideClipKind(v2);
    for (size_t n = 0; n < l1->labels.size(); ++n) {
      const auto& [frame, label] = l1->labels[n];
      if (label.rfind("v9_", 0) != 0) continue;
      // A step ends where the next label begins, even if that label belongs to another look; after
      // the clip's last label it ends one past the last frame.
      const int end = n + 1 < l1->labels.size() ? l1->labels[n + 1].first : l1->frames + 1;
      // The middle of the step, rounded down: a step from frame 100 with the next label on 111 is
      // shown at 105.
      const int at = frame + (end - frame) / 2;
      Moment mo{kind, label.substr(3), level % 3 + 1, {{v1, at}}};
      // The partner at the same point of its own (maybe shorter) step.
      if (int f2 = k2 ? k2->frameOfLabel("v10_" + label.substr(3)) : 0) {
        int e2 = f2 + 1;
        while (e2 <= k2->frames() && k2->labelAt(e2).empty()) ++e2;
        // Scales the position to the length of the partner's step: 7 frames into a step of 14
        // becomes 6 frames into one of 12. Multiplying before dividing keeps the integer fraction
        // from falling to 0, and max() avoids a division by zero when two labels share a frame.
        mo.frames.push_back({v2, f2 + (e2 - f2) * (at - frame) / std::max(1, end - frame)});
      }
      m.push_back(mo);
      ++level;
    }
  }
  expectMomentsShow(m);
  if (std::string prefix = artsheet::askedPath("booth_clips_steps_"); !prefix.empty()) drawPages(prefix, m, 4, 12, 1.6);
}

}  // namespace
}  // namespace pq

// The guests' art: every body clip has its four labels with walk cycles that
// move and play by themselves, the 29 kinds all look different, the other
// poses stay where their callers expect them, and the balloon, ring, marker
// and trash draw what they should. A contact sheet of everything and a paved
// patch full of walkers are checked cell by cell and guest by guest, and
// written (guest_art_sheet.png, guest_art_scene.png, and _1x at the game's
// smallest size) when PQ_SHEETS names a folder (art_sheet_check.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "art/guest_art.h"
#include "art_sheet_check.h"
#include "art/map_art.h"
#include "platform/bitmap.h"
#include "platform/clip.h"
#include "platform/display.h"
#include "platform/painter.h"

namespace pq {
namespace {

using art::Pose;
using art::Side;

// Every test here runs through this fixture or one derived from it. The render scale is static
// state on DisplayObject, so it outlives a test: SetUp keeps the value it found and TearDown puts
// it back, which stops a scale of 2 from leaking into other tests in the same process.
class GuestArt : public ::testing::Test {
 protected:
  void SetUp() override {
    oldScale_ = DisplayObject::renderScale();
    DisplayObject::setRenderScale(2);
  }
  void TearDown() override { DisplayObject::setRenderScale(oldScale_); }
  double oldScale_ = 1;
};

// Edges may touch. An empty rectangle could pass by its position alone, so callers assert that the
// bounds are not empty before they ask.
bool inside(const Rect& r, const Rect& box) {
  return r.x >= box.x && r.y >= box.y && r.right() <= box.right() && r.bottom() <= box.bottom();
}

std::string rectText(const Rect& r) {
  return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.w) + " x " +
         std::to_string(r.h) + ")";
}

// A picture as pixels: painted into a 64 by 80 box with the origin at (32, 60).
std::vector<uint32_t> pixelsOf(const std::function<void(Painter&)>& draw) {
  // The fill colour 0 leaves unpainted pixels with zero alpha, which is how difference() tells ink
  // from background.
  BitmapData b(64, 80, 0, 2);
  b.paint([&](Painter& p) {
    p.translate(32, 60);
    draw(p);
  });
  // Copied out, because the bitmap and its pixel buffer end with this function.
  return {b.pixels(), b.pixels() + b.pixelWidth() * b.pixelHeight()};
}

// The share of pixels (of those either picture inks) that differ clearly.
double difference(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
  // Both pictures must have the same size, since the loop runs over a and indexes b with the same
  // number; pixelsOf() guarantees that. Two blank pictures give 0, so they count as equal and fail
  // the "differs by more than" checks.
  int ink = 0, differ = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    // A pixel that is transparent in both is left out, so the size of the empty margin doesn't
    // water down the share.
    if (!(a[i] >> 24) && !(b[i] >> 24)) continue;
    ++ink;
    int d = 0;
    // The widest gap of the four bytes decides, alpha included, so ink against nothing counts too.
    // 0xFF204060 against 0xFF205090 has gaps of 48, 16, 0 and 0; 48 is over 40, so the pixel
    // differs. A gap of exactly 40 does not.
    for (int s : {0, 8, 16, 24}) d = std::max(d, std::abs(int((a[i] >> s) & 0xFF) - int((b[i] >> s) & 0xFF)));
    differ += d > 40;
  }
  return ink ? double(differ) / ink : 0;
}

// Where a walker's frames may reach: a single person, a couple (wider), and
// the tall props and hats of a few.
constexpr Rect FIGURE_BOX{-22, -40, 44, 48};

TEST_F(GuestArt, BodyClipsHaveTheirLabelsAndStayAroundTheFeet) {
  for (int kind = 1; kind <= art::GUEST_KINDS; ++kind) {
    SCOPED_TRACE("Visitor" + std::to_string(kind));
    const ClipKind& k = art::VisitorClip(kind);
    EXPECT_EQ(k.name(), "Visitor" + std::to_string(kind));
    // Asking again must give the very same object. sheetRows() depends on this lifetime: its cells
    // keep references to these clips after it has returned.
    EXPECT_EQ(&k, &art::VisitorClip(kind));
    EXPECT_EQ(k.frameOfLabel("stand_front"), art::visitorframe::STAND_FRONT);
    EXPECT_EQ(k.frameOfLabel("stand_back"), art::visitorframe::STAND_BACK);
    EXPECT_EQ(k.frameOfLabel("walk_front"), art::visitorframe::WALK_FRONT);
    EXPECT_EQ(k.frameOfLabel("walk_back"), art::visitorframe::WALK_BACK);
    for (int f = 1; f <= k.frames(); ++f) {
      Rect r = k.frameBounds(f);
      // An assert rather than an expect, since the box and height checks below mean nothing for an
      // empty frame.
      ASSERT_FALSE(r.empty()) << "frame " << f;
      EXPECT_TRUE(inside(r, FIGURE_BOX)) << "frame " << f << " " << rectText(r);
      // Feet on the ground: the lowest ink (shoes, shadow) is near y = 0.
      EXPECT_GT(r.bottom(), -0.5) << "frame " << f;
      EXPECT_LT(r.bottom(), 6) << "frame " << f;
      // Big enough to be a person: at least 26 units tall.
      EXPECT_GT(r.h, 26) << "frame " << f;
    }
  }
  // Kinds just outside 1 to 29 must still give a usable clip: 0 has its name, and 30 has a first
  // frame with no ink.
  EXPECT_EQ(art::VisitorClip(0).name(), "Visitor0");
  EXPECT_TRUE(art::VisitorClip(30).frameBounds(1).empty());
}

TEST_F(GuestArt, WalkCyclesMoveEveryPoseAndLoopByThemselves) {
  using namespace art::visitorframe;
  for (int kind = 1; kind <= art::GUEST_KINDS; ++kind) {
    SCOPED_TRACE("Visitor" + std::to_string(kind));
    for (Side side : {Side::Front, Side::Back}) {
      std::vector<std::vector<uint32_t>> poses;
      // The poses are drawn directly by number, from 1, and not by clip frame; in the clip each
      // pose begins WALK_HOLD frames after the one before.
      for (int f = 1; f <= WALK_POSES; ++f)
        poses.push_back(pixelsOf([&](Painter& p) { art::drawGuestFigure(p, kind, Pose::Walk, f, side); }));
      // The modulus also compares the last pose with the first, so the seam of the loop has to
      // move like any other step.
      for (int f = 0; f < WALK_POSES; ++f)
        EXPECT_GT(difference(poses[f], poses[(f + 1) % WALK_POSES]), 0.04)
            << (side == Side::Front ? "front" : "back") << " pose " << f + 1 << " to the next";
    }
  }
  // A clip sent to a walk label by gotoAndStop walks on, round its own
  // cycle; a stand label stops.
  auto clip = makeClip(art::VisitorClip(5));
  clip->advanceFrame();
  clip->gotoAndStop("walk_back");
  // Two rounds show every frame of the cycle twice, the last as long as the others.
  std::vector<int> seen(COUNT + 1, 0);
  // Any 2 * WALK_LEN steps in a row round the cycle meet each of its frames exactly twice,
  // wherever the first step lands. A skipped frame, one held too long or one outside the cycle
  // therefore shows as a wrong count below. Slot 0 of seen stays unused because frames count from
  // 1.
  for (int i = 0; i < 2 * WALK_LEN; ++i) {
    clip->advanceFrame();
    ++seen[clip->currentFrame()];
    EXPECT_EQ(clip->currentLabel(), "walk_back");
  }
  for (int f = 1; f <= COUNT; ++f) EXPECT_EQ(seen[f], f >= WALK_BACK && f < WALK_BACK + WALK_LEN ? 2 : 0) << f;
  clip->gotoAndStop("stand_front");
  clip->advanceFrame();
  EXPECT_EQ(clip->currentFrame(), STAND_FRONT);
  EXPECT_FALSE(clip->isPlaying());
}

TEST_F(GuestArt, EveryKindLooksDifferentFromEveryOther) {
  for (Side side : {Side::Front, Side::Back}) {
    std::vector<std::vector<uint32_t>> kinds;
    for (int kind = 1; kind <= art::GUEST_KINDS; ++kind)
      kinds.push_back(pixelsOf([&](Painter& p) { art::drawGuestFigure(p, kind, Pose::Stand, 1, side); }));
    // Starting b after a compares each pair once: 29 kinds make 406 pairs for each side.
    for (int a = 0; a < art::GUEST_KINDS; ++a)
      for (int b = a + 1; b < art::GUEST_KINDS; ++b)
        EXPECT_GT(difference(kinds[a], kinds[b]), 0.2)
            << "kinds " << a + 1 << " and " << b + 1 << (side == Side::Front ? " from the front" : " from behind");
  }
}

TEST_F(GuestArt, CouplesAreTheirTwoLooks) {
  // Indexed by kind - 17, with the look for index 0 first. Kind 20 reads looks[3], so its people
  // are kinds 8 and 7. The order within a pair matters, and outside 17 to 24 both indexes must
  // give back the kind itself, so callers need not ask isCoupleKind() first.
  const int looks[8][2] = {{2, 1}, {4, 3}, {6, 5}, {8, 7}, {9, 10}, {11, 12}, {13, 14}, {15, 16}};
  for (int kind = 1; kind <= art::GUEST_KINDS; ++kind) {
    bool couple = kind >= 17 && kind <= 24;
    EXPECT_EQ(art::isCoupleKind(kind), couple) << kind;
    EXPECT_EQ(art::coupleLook(kind, 0), couple ? looks[kind - 17][0] : kind) << kind;
    EXPECT_EQ(art::coupleLook(kind, 1), couple ? looks[kind - 17][1] : kind) << kind;
    // Two people side by side are wider than one.
    Rect r = art::VisitorClip(kind).frameBounds(art::visitorframe::STAND_FRONT);
    if (couple) {
      EXPECT_GT(r.w, 22) << kind;
    }
  }
}

struct PoseCase {
  const char* name;
  Pose pose;
  Rect box;  // where every frame of every kind must stay
};
// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// PoseCase. Without it, parameters would be printed as raw bytes.
void PrintTo(const PoseCase& c, std::ostream* os) {
  *os << c.name << ": box (" << c.box.x << ", " << c.box.y << ", " << c.box.w << "x" << c.box.h << ")";
}

class GuestPoses : public GuestArt, public ::testing::WithParamInterface<PoseCase> {};

// A picture's ink bounds, through a clip kind so the platform measures it.
Rect inkOf(std::function<void(Painter&)> draw) {
  // One frame is enough: the drawing ignores the frame number, and the bounds are measured before
  // this returns, so callers may capture their locals by reference.
  ClipKind k("probe", 1);
  k.art([draw](Painter& p, int) { draw(p); });
  return k.frameBounds(1);
}

TEST_P(GuestPoses, EveryKindDrawsInsideItsPlace) {
  const PoseCase& c = GetParam();
  for (int kind = 1; kind <= art::GUEST_KINDS; ++kind)
    for (Side side : {Side::Front, Side::Back})
      for (int f = 1; f <= 4; ++f) {
        // Each pose is measured for 29 kinds, two sides and four frames, 232 drawings in all,
        // against the one box of its case.
        Rect r = inkOf([=](Painter& p) { art::drawGuestFigure(p, kind, c.pose, f, side); });
        ASSERT_FALSE(r.empty()) << "kind " << kind << " frame " << f;
        EXPECT_TRUE(inside(r, c.box)) << "kind " << kind << " frame " << f << " " << rectText(r);
      }
  // The kinds on either side of the valid range must draw nothing at all, in each pose.
  EXPECT_TRUE(inkOf([&](Painter& p) { art::drawGuestFigure(p, 0, c.pose); }).empty());
  EXPECT_TRUE(inkOf([&](Painter& p) { art::drawGuestFigure(p, 30, c.pose); }).empty());
}

// The boxes are x, y, width and height from the origin, so Sit may reach down to y = 13, Lie to 18
// and Swim only to 4. The name field becomes the end of the test's name, so it must be unique and
// hold only characters GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Poses, GuestPoses,
                         ::testing::Values(PoseCase{"Sit", Pose::Sit, {-22, -34, 44, 47}},
                                           PoseCase{"Lie", Pose::Lie, {-24, -18, 48, 36}},
                                           // Nothing under the water but the ripples.
                                           PoseCase{"Swim", Pose::Swim, {-22, -32, 44, 36}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GuestArt, BalloonHasEveryKindAndDrawsItAboveTheHead) {
  const ClipKind& k = art::BalloonClip();
  EXPECT_EQ(k.name(), "Balon_272");
  // Frame 1 is the resting state: no ink, and a fresh clip stops there until it is sent to a
  // label.
  EXPECT_TRUE(k.frameBounds(1).empty());
  auto balloon = makeClip(k);
  balloon->advanceFrame();
  EXPECT_FALSE(balloon->isPlaying());
  // The labels are compared in order as well as by spelling. The order counts here because
  // drawScene() picks its balloons by index.
  const std::vector<std::string> expected = {
      "very_happy", "happy",  "neutral",    "upset",      "very_upset", "sleepy", "Cottage", "Lodge",
      "Sauna",      "Gym",    "Bar",        "Jacuzi",     "Arcade",     "IndiaResto", "Spa", "JapanResto",
      "BaratResto", "Medical", "Minimarket", "Pool",      "Golf",       "Icecream", "Hotdog", "Taco",
      "Giftshop",   "checkOut", "Outer",     "cant",       "leaving"};
  EXPECT_EQ(art::balloonLabels(), expected);
  std::vector<std::vector<uint32_t>> pictures;
  for (const auto& label : expected) {
    SCOPED_TRACE(label);
    int f = k.frameOfLabel(label);
    // A label on frame 1 would point at the empty resting frame.
    ASSERT_GT(f, 1);
    Rect r = k.frameBounds(f);
    ASSERT_FALSE(r.empty());
    EXPECT_TRUE(inside(r, {-17, -63, 34, 31})) << rectText(r);
    // The cloud sits over a figure's head and its hat.
    EXPECT_LT(r.bottom(), -32);
    // pixelsOf() shows y from -60 to 20 around its origin, while a balloon may reach up to -63.
    // Moved down by 30, the allowed span from -63 to -32 lands on rows 27 to 58 of the 80, so
    // nothing is cut off.
    pictures.push_back(pixelsOf([&](Painter& p) {
      p.translate(0, 30);
      k.drawFrame(p, f);
    }));
  }
  for (size_t a = 0; a < pictures.size(); ++a)
    for (size_t b = a + 1; b < pictures.size(); ++b)
      EXPECT_GT(difference(pictures[a], pictures[b]), 0.05) << expected[a] << " and " << expected[b];
}

TEST_F(GuestArt, RingMarkerAndTrash) {
  const ClipKind& ring = art::VisitorGround();
  EXPECT_EQ(ring.frameOfLabel("showing"), 1);
  EXPECT_EQ(ring.frameOfLabel("hiding"), 2);
  Rect r = ring.frameBounds(1);
  EXPECT_NEAR(r.x + r.w / 2, 0, 0.5);
  EXPECT_NEAR(r.y + r.h / 2, 0, 0.5);
  EXPECT_GT(r.w, 24);
  EXPECT_TRUE(ring.frameBounds(2).empty());

  const ClipKind& focus = art::VisitorOnFocus();
  EXPECT_EQ(focus.frameOfLabel("showing"), 1);
  EXPECT_EQ(focus.frameOfLabel("hiding"), 13);
  for (int f = 1; f <= 12; ++f) {
    Rect a = focus.frameBounds(f);
    ASSERT_FALSE(a.empty()) << f;
    EXPECT_TRUE(inside(a, {-8, -51, 16, 15})) << f << " " << rectText(a);
  }
  EXPECT_TRUE(focus.frameBounds(13).empty());
  auto marker = makeClip(focus);
  marker->advanceFrame();
  // Thirty steps are more than two rounds of the 12 showing frames, enough to catch a loop that
  // runs on into the hiding frame.
  for (int i = 0; i < 30; ++i) {
    marker->advanceFrame();
    EXPECT_LE(marker->currentFrame(), 12);
  }
  // Even when told to play, the marker must be on the hiding frame after a step.
  marker->gotoAndPlay("hiding");
  marker->advanceFrame();
  EXPECT_EQ(marker->currentFrame(), 13);

  const ClipKind& trash = art::TrashClip();
  EXPECT_EQ(trash.frames(), 3);
  std::vector<std::vector<uint32_t>> piles;
  for (int f = 1; f <= 3; ++f) {
    Rect t = trash.frameBounds(f);
    ASSERT_FALSE(t.empty()) << f;
    EXPECT_TRUE(inside(t, {-13, -8, 26, 14})) << f << " " << rectText(t);
    piles.push_back(pixelsOf([&](Painter& p) { trash.drawFrame(p, f); }));
  }
  EXPECT_GT(difference(piles[0], piles[1]), 0.3);
  EXPECT_GT(difference(piles[1], piles[2]), 0.3);
  EXPECT_GT(difference(piles[0], piles[2]), 0.3);
}

// ---- The contact sheet ----------------------------------------------------

constexpr double CW = 46, CH = 58;  // a cell
// The caption column to the left of the cells, in the same units as the cell size.
constexpr double LABEL_W = 92;

struct Row {
  std::string caption;
  std::vector<artsheet::Cell> cells;
};

// Every kind in every pose, the balloons, and the ring, marker and trash.
std::vector<Row> sheetRows() {
  using namespace art::visitorframe;
  std::vector<Row> rows;
  // Entry 0 is a filler so that a kind can index the table directly. The table holds exactly kinds
  // 1 to 29 and has to grow along with GUEST_KINDS.
  const char* names[30] = {"",
                           "1 woman, tote",
                           "2 man, camera",
                           "3 woman, shades",
                           "4 man, cap",
                           "5 woman, scarf",
                           "6 man, shades",
                           "7 woman, backpack",
                           "8 man, fedora",
                           "9 man, coconut",
                           "10 woman, handbag",
                           "11 old man, stick",
                           "12 old lady, bag",
                           "13 old man, flat cap",
                           "14 old lady, glasses",
                           "15 old man, cane",
                           "16 old lady, visor",
                           "17 couple 2+1",
                           "18 couple 4+3",
                           "19 couple 6+5",
                           "20 couple 8+7",
                           "21 couple 9+10",
                           "22 couple 11+12",
                           "23 couple 13+14",
                           "24 couple 15+16",
                           "25 Brisella",
                           "26 Mr. Gumbo",
                           "27 Odessa Plink",
                           "28 Cyrus Mubble",
                           "29 Thaddeus Prong"};
  for (int kind = 1; kind <= art::GUEST_KINDS; ++kind) {
    Row row{names[kind], {}};
    const ClipKind& k = art::VisitorClip(kind);
    for (int start : {STAND_FRONT, WALK_FRONT, STAND_BACK, WALK_BACK}) {
      // A stand label gives one cell and a walk label one for each pose. Stepping by WALK_HOLD
      // picks the first frame of each pose and skips the repeats that only hold it.
      int n = start == STAND_FRONT || start == STAND_BACK ? 1 : WALK_POSES;
      for (int i = 0; i < n; ++i)
        row.cells.push_back({k.labelAt(start) + " " + std::to_string(i + 1),
                             [&k, f = start + i * WALK_HOLD](Painter& p) { k.drawFrame(p, f); }});
    }
    // Mirrored, as the other two facings show them.
    row.cells.push_back({"walk_front mirrored", [&k](Painter& p) {
                           // The flip is around x = 0, the middle of the cell, so the figure stays
                           // centred.
                           p.scale(-1, 1);
                           k.drawFrame(p, WALK_FRONT);
                         }});
    row.cells.push_back({"walk_back mirrored", [&k](Painter& p) {
                           p.scale(-1, 1);
                           k.drawFrame(p, WALK_BACK + 2 * WALK_HOLD);
                         }});
    const char* sides[] = {" front", " back"};
    for (Pose pose : {Pose::Sit, Pose::Lie, Pose::Swim})
      for (Side side : {Side::Front, Side::Back})
        row.cells.push_back({std::string(pose == Pose::Sit ? "sit" : pose == Pose::Lie ? "lie" : "swim") +
                                 sides[side == Side::Back],
                             [=](Painter& p) {
                               // These poses reach below the origin, and a cell has only 8 units
                               // there. Lifting them brings the lowest allowed ink from 13 to 4
                               // for Sit, from 18 to 8 for Lie and from 4 to 0 for Swim.
                               p.translate(0, pose == Pose::Sit ? -9 : pose == Pose::Lie ? -10 : -4);
                               art::drawGuestFigure(p, kind, pose, pose == Pose::Sit ? 2 : 1, side);
                             }});
    rows.push_back(row);
  }
  Row balloons{"balloon", {}};
  for (const auto& label : art::balloonLabels())
    balloons.cells.push_back({label, [label](Painter& p) {
                                // Brings the balloon's span of -63 to -32 down to -25 to 6, within
                                // the cell's -50 to 8.
                                p.translate(0, 38);
                                art::BalloonClip().drawFrame(p, art::BalloonClip().frameOfLabel(label));
                              }});
  rows.push_back(balloons);
  Row extras{"ring, marker, trash", {}};
  extras.cells.push_back({"ring and marker", [](Painter& p) {
                            art::VisitorGround().drawFrame(p, 1);
                            art::VisitorOnFocus().drawFrame(p, 1);
                            art::VisitorClip(3).drawFrame(p, STAND_FRONT);
                          }});
  extras.cells.push_back({"ring and balloon", [](Painter& p) {
                            // At full size the balloon's top at -63 would leave the cell, which
                            // ends at -50; at 0.6 it comes to about -38.
                            p.scale(0.6, 0.6);  // the balloon stands high above the figure
                            art::VisitorGround().drawFrame(p, 1);
                            art::VisitorClip(20).drawFrame(p, WALK_FRONT);
                            art::BalloonClip().drawFrame(p, art::BalloonClip().frameOfLabel("happy"));
                          }});
  for (int f = 1; f <= 3; ++f)
    extras.cells.push_back({"trash " + std::to_string(f), [f](Painter& p) {
                              p.translate(0, -10);
                              art::TrashClip().drawFrame(p, f);
                            }});
  rows.push_back(extras);
  return rows;
}

// Where a cell's art may reach around its origin (the cell's bottom middle,
// 8 units up).
constexpr Rect CELL_FRAME{-CW / 2, -(CH - 8), CW, CH};

void drawSheet(const std::string& path, const std::vector<Row>& rows, double scale) {
  size_t cols = 0;
  // The longest row sets the width; shorter rows leave plain background at their end.
  for (const auto& r : rows) cols = std::max(cols, r.cells.size());
  BitmapData sheet(static_cast<int>(LABEL_W + CW * cols), static_cast<int>(CH * rows.size()), 0xFFE9F4F7, scale);
  sheet.paint([&](Painter& p) {
    TextStyle st;
    st.size = 8;
    st.color = 0x33485A;
    st.font = "DejaVu Sans";
    for (size_t ln = 0; ln < rows.size(); ++ln) {
      double y = ln * CH;
      p.text(rows[ln].caption, 4, y + CH / 2 - 6, st);
      for (size_t n = 0; n < rows[ln].cells.size(); ++n) {
        double x = LABEL_W + n * CW;
        p.newPath();
        p.rect(x + 0.5, y + 0.5, CW - 1, CH - 1);
        p.fill((n + ln) % 2 ? 0xF2E6C4 : 0xEEDDB4);
        // Cells move and scale the painter without undoing it, so each is drawn between a save and
        // a restore. Otherwise one cell's shift would carry over to all that follow.
        p.save();
        // The origin matches CELL_FRAME. The third cell of the second row starts at (184, 58), so
        // its figure stands at (207, 108).
        p.translate(x + CW / 2, y + CH - 8);
        rows[ln].cells[n].draw(p);
        p.restore();
      }
    }
  });
  EXPECT_TRUE(sheet.savePng(path));
}

// A patch of paved resort with guests of every kind walking every way, a
// couple, balloons and trash, drawn back to front as the map does (or the
// paving and trash alone), and where each guest stands in it.
struct Scene {
  std::unique_ptr<BitmapData> picture;
  // Filled in drawing order, not by kind.
  std::vector<Point> guests;
};

Scene drawScene(double scale, bool withGuests = true) {
  using namespace art::visitorframe;
  constexpr int N = 8;
  constexpr double OX = 200, OY = 230;
  // One column more goes 24 right and 12 up, one row more 24 left and 12 up. Row 2, column 3 gives
  // (224, 170). A smaller y is therefore farther away.
  auto cellPoint = [](int row, int col) { return Point{(col - row) * 24.0 + OX, -(col + row) * 12.0 + OY}; };
  struct Walker {
    int kind, row, col, frame;
    bool mirrored;
    std::string balloon;
  };
  std::vector<Walker> walkers;
  for (int kind = 1; kind <= art::GUEST_KINDS; ++kind) {
    // Kinds that are 8 apart would share both row and column; adding kind / N moves each later
    // group on by one column, so no two guests share a cell. Kind 8 stands at row 0, column 1, and
    // kind 16 at row 0, column 2.
    int row = (kind * 5) % N, col = (kind * 3 + kind / N) % N;
    bool back = kind % 3 == 0, walking = kind % 4 != 1;
    // Remainders of the kind spread the variety without chance, so each run draws the same scene.
    // Every third kind shows its back, every fourth stands still, and kind * 3 starts the walkers
    // at different points of the cycle.
    int frame = walking ? (back ? WALK_BACK : WALK_FRONT) + (kind * 3) % WALK_LEN : (back ? STAND_BACK : STAND_FRONT);
    // Kinds 5, 10, 15, 20 and 25 get a balloon; kind 5 takes label 5, "sleepy". An empty string
    // means no balloon.
    std::string balloon = kind % 5 == 0 ? art::balloonLabels()[kind % art::balloonLabels().size()] : "";
    walkers.push_back({kind, row, col, frame, kind % 2 == 0, balloon});
  }
  // Smallest y first, so nearer guests are painted over those behind them.
  std::sort(walkers.begin(), walkers.end(),
            [&](const Walker& a, const Walker& b) { return cellPoint(a.row, a.col).y < cellPoint(b.row, b.col).y; });
  Scene out;
  out.picture = std::make_unique<BitmapData>(400, 260, 0xFFF2D9A0, scale);
  out.picture->paint([&](Painter& p) {
    // Counting down paints the far tiles before the near ones, as with the guests.
    for (int row = N - 1; row >= 0; --row)
      for (int col = N - 1; col >= 0; --col) {
        Point at = cellPoint(row, col);
        p.save();
        p.translate(at.x, at.y);
        art::TileClip().drawFrame(p, (row + col) % 5 == 0 ? tileframe::PAVING_3 : tileframe::PAVING_1);
        p.restore();
      }
    const int trash[3][2] = {{1, 6}, {5, 2}, {6, 6}};
    for (int i = 0; i < 3; ++i) {
      Point at = cellPoint(trash[i][0], trash[i][1]);
      p.save();
      // The same shift as the guests get below, equal to one column step, so trash and feet use
      // the same spot relative to their cells.
      p.translate(at.x + 24, at.y - 12);
      art::TrashClip().drawFrame(p, i + 1);
      p.restore();
    }
    for (const Walker& w : walkers) {
      Point at = cellPoint(w.row, w.col);
      // Recorded before the check on withGuests, so the list is filled even when no guest is
      // drawn.
      out.guests.push_back({at.x + 24, at.y - 12});
      if (!withGuests) continue;
      p.save();
      p.translate(at.x + 24, at.y - 12);
      if (w.kind == 7) art::VisitorGround().drawFrame(p, 1);
      // A second save keeps the mirroring to the body alone; the marker and the balloon, drawn
      // after the restore, would otherwise be flipped with it.
      p.save();
      if (w.mirrored) p.scale(-1, 1);
      art::VisitorClip(w.kind).drawFrame(p, w.frame);
      p.restore();
      if (w.kind == 7) art::VisitorOnFocus().drawFrame(p, 1);
      if (!w.balloon.empty()) art::BalloonClip().drawFrame(p, art::BalloonClip().frameOfLabel(w.balloon));
      p.restore();
    }
  });
  return out;
}

// Every cell of the sheet draws its figure inside the cell, and the poses
// of a kind all look different; in the scene every guest shows.
TEST_F(GuestArt, TheSheetsCellsAndTheScenesGuestsAllShow) {
  const std::vector<Row> rows = sheetRows();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.caption);
    // The helper's text is expected to be empty. The last argument is false only for the extras
    // row, whose cells are separate pieces and not poses of one kind.
    EXPECT_EQ(artsheet::problems(r.cells, CELL_FRAME, 2, r.caption != "ring, marker, trash"), "");
  }
  // The two pictures differ only in the guests and what is drawn with them, so a changed pixel is
  // ink they added to the paving.
  const Scene scene = drawScene(2), ground = drawScene(2, false);
  for (size_t i = 0; i < scene.guests.size(); ++i) {
    const Point at = scene.guests[i];
    int changed = 0;
    // Half-unit steps match the pixels at scale 2. The window of 16 by 30 units above the feet
    // gives 1920 samples, of which more than 40 must change.
    for (double y = at.y - 30; y < at.y; y += 0.5)
      for (double x = at.x - 8; x < at.x + 8; x += 0.5)
        changed += scene.picture->getPixel32(x, y) != ground.picture->getPixel32(x, y);
    EXPECT_GT(changed, 40) << "the guest at (" << at.x << ", " << at.y << ") hardly shows";
  }
  for (double s : {2.0, 1.0}) {
    const std::string x = s == 1 ? "_1x" : "";
    // An empty path means no picture was asked for, so a usual run draws and writes nothing here.
    if (std::string path = artsheet::askedPath("guest_art_sheet" + x + ".png"); !path.empty()) drawSheet(path, rows, s);
    if (std::string path = artsheet::askedPath("guest_art_scene" + x + ".png"); !path.empty()) {
      // Drawn anew at the wanted scale, since the scene used for the checks above exists only at
      // 2.
      EXPECT_TRUE(drawScene(s).picture->savePng(path));
    }
  }
}

}  // namespace
}  // namespace pq

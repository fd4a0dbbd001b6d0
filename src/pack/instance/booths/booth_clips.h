// The clips inside buildings: the guest figures that stand in for a guest
// while it is inside a room or a walk-in facility, the partner of a couple,
// the staff, and the props (blanket, towel, golf ball, shutter).
//
// Each one is a named child of the building's art clip `mclip`:
//
//   kind                      visitor1 / visitor2   employee   props
//   Cottage, Lodge            room guest clips      -          selimut (blanket)
//   Arcade, Gym, Jacuzi,      guest clips           -          -
//   Pool, Sauna
//   Golf                      guest clips           -          bola (child of visitor1)
//   Medical, Minimarket       guest clips           staff      -
//   Spa                       guest clips           staff      selimut (towel)
//   Bar and the 3 restaurants restaurant clips      staff      -
//   Giftshop, Hotdog, Taco    -                     staff      -
//   Icecream                  -                     -          tutup (shutter), clip
//
// A building finds them with insideClips(*mclip) (null where a kind has
// none). They are put in when the building's art is made (addInsideClips,
// from Booth::callREF, before initClip) hidden and stopped on "stand", so
// every kind starts with them hidden whether or not it calls init/hiding.
//
// Guest clip timelines. Frame "stand" near the start; the room clips also
// "none" (the empty standby pose). Then, for each look, its segments one
// after the other: a segment starts at the label "v" + look + "_" + segment
// (segmentLabel) and stops at its end unless a frame script chains it; the
// inner labels "v" + look + suffix ("_place", "_center", "_sleep1", ...)
// mark where the building waits (atLabel). A restaurant clip has no
// segments: its frame n is the still pose of look n.
//
// Calls back into the building: the room visitor1 clips' frame scripts call
// Booth::pakaiSelimut (virtual; the rooms override it) at the end of
// "center_to_sleep" / "duduk_to_sleep" and Booth::bukaSelimut on the first
// frame of "sleep_to_center"; the golf ball and the spa clip read `level_`
// of their building (the spa's treatment pose of every level reports
// "v" + look + "_place"). These scripts belong to the kinds of
// insideClipKind.
//
// Fakes for tests: the classes below take any ClipKind, so a test can build
// a small kind with the labels it needs and add it under the child's name.
#pragma once

#include <cstdint>
#include <string>

#include "platform/clip.h"

namespace pq {

class Booth;
struct InsideArt;

// ---- Looks ------------------------------------------------------------------

// visitor1 clips hold looks 1..16 and 25..29, visitor2 clips 1, 3, 5, 7, 10,
// 12, 14 and 16.
bool isVisitor1Look(uint32_t look);
bool isVisitor2Look(uint32_t look);

// The looks a guest kind is shown with: a single kind (1..16, 25..29) its own
// number in visitor1 and 0 (nothing) in visitor2; a couple (catalogue `sex`
// 3, kinds 17..24) its `jenis1` in visitor1 and `jenis2` in visitor2.
struct InsideLooks {
  uint32_t v1 = 0;
  uint32_t v2 = 0;  // 0: visitor2 stays hidden
  bool couple() const { return v2 != 0; }
};
InsideLooks insideLooks(uint32_t guestKind);

// ---- Labels -----------------------------------------------------------------

// "v" + look + "_" + segment: look 7, "center_to_place" -> "v7_center_to_place".
std::string segmentLabel(uint32_t look, const std::string& segment);
// "v" + look + suffix, suffix with its underscore: (7, "_place") -> "v7_place".
std::string lookLabel(uint32_t look, const std::string& suffix);
// Whether the clip's current label is "v" + look + suffix.
bool atLabel(const Clip& clip, uint32_t look, const std::string& suffix);

// The building whose art holds a clip (walking up the parents), or null.
Booth* boothOf(const DisplayObject& clip);

// ---- The clips -------------------------------------------------------------------

// A clip inside a building's art. A clip made from one of the kinds of
// insideClipKind draws its frames' cached pictures (a stopped clip may
// still show an idle motion); a fake kind draws what its own art draws.
class InsideClip : public Clip {
 public:
  explicit InsideClip(const ClipKind& kind);
  Content content() const override;
  // Hit on what it draws, not on its kind's frames.
  bool hitContent(double lx, double ly) const override { return hitInk(content(), lx, ly); }
  void advanceFrame() override;
  // `level_` of the building whose art holds the clip (1 when none).
  uint32_t boothLevel() const;

 private:
  const InsideArt* art_ = nullptr;
  uint64_t tick_ = 0;
};

// Guest clips (visitor1, visitor2).
enum class GuestClipStyle {
  Room,        // Cottage, Lodge: init, standby, "none"; blanket scripts
  Facility,    // the walk-in facilities but golf, spa and the restaurants
  Golf,        // also sets up and hides its ball `bola`
  Spa,         // also hides the art's towel `selimut`
  Restaurant,  // Bar and the restaurants: still frames, anime() only
};

class BoothGuestClip : public InsideClip {
 public:
  BoothGuestClip(const ClipKind& kind, GuestClipStyle style);
  GuestClipStyle style() const { return style_; }

  // The look to show; the building writes it before anime.
  uint32_t jenis = 0;

  // Hides the clip and stops it on "stand" (golf: hides the ball too; spa:
  // hides the towel too; a restaurant clip only hides).
  void hiding();
  // As hiding; golf first sets up its ball.
  void init();
  // Plays from segmentLabel(jenis, segment) and shows the clip. A label the
  // clip lacks hides it and leaves its frame.
  void anime(const std::string& segment);
  // Restaurant clips: stops on frame `jenis` (the still pose) and shows.
  void anime();
  // Room clips: stops on "none", visibility untouched.
  void standby();

  // The golf clip's ball, or null.
  class GolfBallClip* bola() const;
  // The spa's towel (the sibling `selimut`), or null.
  class InsidePropClip* towel() const;

 private:
  GuestClipStyle style_;
};

// Staff clips (employee): frames "stand", "anim" (serving) and, where the
// kind has it, "anim2" (a short move ending on "stand"). Whether "anim"
// repeats or stops at its end is the kind's frame scripts.
class BoothStaffClip : public InsideClip {
 public:
  explicit BoothStaffClip(const ClipKind& kind);
  // Stops on "stand", hides.
  void hiding();
  // Shows, plays "anim".
  void anim();
  // Shows; plays "anim2" where the kind has it, else stops on "stand".
  void anim2();
};

// The golf ball (bola, child of the golf visitor1): frame "stand" and one
// swing per building level, "anim1".."anim3". Each swing's last frame starts
// the swing of the building's current level again.
class GolfBallClip : public InsideClip {
 public:
  explicit GolfBallClip(const ClipKind& kind);
  void init();        // as hiding
  void hiding();      // hides, stops on "stand"
  void anime();       // animeAgain unless already on "anim" + level
  void animeAgain();  // plays "anim" + level, shows
};

// Props: the rooms' blanket (frames "level_L_single", "level_L_double"), the
// spa's towel (frame L), the ice-cream stand's shutter `tutup` and `clip`.
class InsidePropClip : public InsideClip {
 public:
  explicit InsidePropClip(const ClipKind& kind);
  // Stops on a frame (number or label) and shows.
  void showing(int frame = 1);
  void showing(const std::string& label);
  // Hides, keeping the frame.
  void hiding();
};

// ---- Finding and making them --------------------------------------------------

struct InsideClips {
  BoothGuestClip* visitor1 = nullptr;
  BoothGuestClip* visitor2 = nullptr;
  BoothStaffClip* employee = nullptr;
  InsidePropClip* selimut = nullptr;  // rooms: the blanket; spa: the towel
  InsidePropClip* tutup = nullptr;    // the ice-cream stand's shutter
  GolfBallClip* bola = nullptr;
};
InsideClips insideClips(const DisplayObject& art);

// Puts a kind's clips into its art clip, hidden and stopped on "stand" (the
// props hidden). A kind without clips (Lobby, JanitorRoom, unknown) gets
// none.
void addInsideClips(const std::string& kind, DisplayObject& art);

// The clip kinds by name (as in the table above: "vcustomer1_cottage_139",
// "BaratRestoemp_297", "vcustomer_bolaGolf_147", ...); null when unknown.
const ClipKind* insideClipKind(const std::string& name);

}  // namespace pq

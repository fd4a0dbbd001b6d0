// How the inside clips' layouts are put together (art use only): one shared
// picture list for every clip (so a look's walk poses are drawn once for all
// buildings), and a builder that lays out a clip's frames look by look.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "art/booth_art_util.h"
#include "art/booth_clip_art.h"
#include "art/guest_art.h"

namespace pq::art::inside {

using DrawFn = std::function<void(Painter&)>;

// The shared pictures: a key names each one, so asking twice gives the same
// number. Numbers count from 1.
int picture(const std::string& key, DrawFn draw);

// A guest look in a pose: the figure as guest_art draws it, mirrored,
// scaled about its origin, and, when `cutBelow` is set, only what lies above
// y = cutBelow of its own space (a figure behind a counter or in water).
struct GuestPic {
  int look = 1;
  Pose pose = Pose::Stand;
  int frame = 1;
  Side side = Side::Front;
  bool mirror = false;
  double scale = 1;
  double cutBelow = 1e9;
  Color stool = 0;  // a round stool under a seated figure (0: none)
  int steam = 0;  // 1..4: sauna steam rising round the figure, in four phases
};
int guestPicture(const GuestPic& g);

// Sauna steam puffs round a seated figure (phase 1..4).
void steamPuffs(Painter& p, int phase);

// The side and mirroring of a walk along a screen direction (guest_art.h:
// front walks toward the lower left, back toward the upper right).
void facing(Point dir, Side& side, bool& mirror);

// Building-space point of a footprint point.
inline Point pt(double i, double j, double z = 0) { return bp(i, j, z); }

// "v" + look + "_" + a segment or position name.
std::string lookLabel(int look, const std::string& name);
// A look standing, facing a side.
inline GuestPic standing(int look, Side side = Side::Front, bool mirror = false) {
  return {look, Pose::Stand, 1, side, mirror};
}
// A stopped frame that keeps moving: the pose's frames first..last taking
// turns every `hold` displayed frames.
InsideFrame idle(const GuestPic& g, Point at, int first, int last, int hold);

class Builder {
 public:
  explicit Builder(std::string name);
  // The clip's first frame, "stand": nothing shown, stopped.
  void standFrame();
  // The end of a return: "v" + look + "_center", the look standing at the
  // centre facing front, stopped.
  void atCentre(int look, Point centre);
  int next() const { return static_cast<int>(layout_.frame.size()) + 1; }
  // A label on the next frame added.
  void label(const std::string& l);
  // A cue on the last frame added.
  void cue(InsideCue c, const std::string& arg = "");
  void add(const InsideFrame& f);
  void add(int pic, Point at, int n = 1);
  void blank(int n = 1);
  // n frames of the look walking from a to b (the first frame at a, the
  // last one step short of b), the walk cycle running on.
  void walk(int look, Point a, Point b, int n, double scale = 1);
  // n frames moving from a to b in even steps (the first at a, the last one
  // step short of b), frame k (0..n-1) showing pic(k).
  void along(Point a, Point b, int n, const std::function<int(int k)>& pic);
  // n frames of one pose at a point, cycling frames first..last of the pose,
  // each held `hold` frames.
  void pose(const GuestPic& g, Point at, int n, int first = 1, int last = 1, int hold = 1);
  InsideLayout finish();

 private:
  InsideLayout layout_;
  std::string pendingLabel_;
  int walkStep_ = 0;
};

// Registers a finished layout under its name.
void keep(InsideLayout layout);
// Registers a kind's children.
void children(const std::string& kind, std::vector<InsideChild> list);

// The groups (booth_clip_art_<group>.cpp), run once before the pictures'
// clip kind is made.
void buildRooms();
void buildActivities();  // arcade, gym, jacuzzi, golf, sauna, pool
void buildServices();    // medical, minimarket, spa, the restaurants
void buildStands();

// The 21 visitor1 looks and the 8 visitor2 looks, in clip order.
const std::vector<int>& looks1();
const std::vector<int>& looks2();

// ---- Staff figures ----------------------------------------------------------

enum class Uniform { Nurse, Shopkeeper, Masseuse, Chef, Barman, Waiter, Sushi, Curry, Vendor, Gift };
enum class StaffMove { Stand, Serve, Wave, Reach, Bow, Walk };
// A staff member standing (feet at the origin), facing front or back,
// mirrored or not, at step t (0..1) of a move (Walk: of the walk cycle).
void drawStaff(Painter& p, Uniform u, StaffMove m, double t, Side side, bool mirror);
// `cutBelow`, `cutAbove`: only what lies between these heights of the
// figure's own space is drawn (a counter in front, a roof's brim above).
int staffPicture(Uniform u, StaffMove m, int step, int steps, Side side, bool mirror, double cutBelow = 1e9,
                 double cutAbove = -1e9);

}  // namespace pq::art::inside

// The inside clips' shared pictures, the layout builder and the registry.
#include "art/booth_clip_art.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "art/booth_clip_art_parts.h"

namespace pq::art {

namespace inside {

namespace {

// Turns drawing functions into numbered pictures and arranges those numbers into named frame
// sequences. Builder code registers each picture under a key, gets its 1-based number back and
// stores it in a layout's frames, where 0 means nothing is drawn. The first lookup runs all the
// builders, then wraps the finished picture list in one clip kind that the layouts share. Pictures
// and layouts live in function-local statics, so registering has to be over before that kind is
// sized.
struct Pictures {
  std::map<std::string, int> byKey;
  std::vector<DrawFn> draw;
};
Pictures& pictures() {
  static Pictures p;
  return p;
}

struct Registry {
  std::map<std::string, InsideLayout> layouts;
  std::map<std::string, std::vector<InsideChild>> children;
  std::unique_ptr<ClipKind> kind;
};
Registry& registry() {
  static Registry r;
  return r;
}

}  // namespace

void steamPuffs(Painter& p, int phase) {
  // Three soft puffs drifting up past the figure, each a quarter cycle on.
  for (int k = 0; k < 3; ++k) {
    // Puffs sit a third of a cycle apart and each phase advances them a quarter, so phase 5
    // repeats phase 1. Phase 2 puts the first puff at t = 0.25, y = -18.5. Alpha is zero at both
    // ends of the cycle, which hides the jump back down.
    double t = std::fmod((phase - 1) / 4.0 + k / 3.0, 1.0);
    double x = -7 + k * 7 + std::sin((t + k) * 2 * PI) * 2, y = -12 - t * 26;
    double r = 3.2 + t * 3.5, a = 0.45 * std::sin(t * PI);
    p.newPath();
    p.circle(x, y, r);
    p.fillRadial({x, y}, r, {{0, 0xFFFFFF, a}, {1, 0xFFFFFF, 0}});
  }
}

// A known key returns its existing number and drops the new draw function, so the key must spell
// out everything that changes the drawing.
int picture(const std::string& key, DrawFn draw) {
  Pictures& p = pictures();
  auto it = p.byKey.find(key);
  if (it != p.byKey.end()) return it->second;
  p.draw.push_back(std::move(draw));
  int n = static_cast<int>(p.draw.size());
  p.byKey.emplace(key, n);
  return n;
}

int guestPicture(const GuestPic& g) {
  // Scale is keyed to hundredths and the cut to tenths; guests differing by less can share the
  // picture registered first.
  std::string key = "g" + std::to_string(g.look) + "/" + std::to_string(static_cast<int>(g.pose)) + "/" +
                    std::to_string(g.frame) + "/" + (g.side == Side::Back ? "b" : "f") + (g.mirror ? "m" : "") +
                    "/" + std::to_string(std::lround(g.scale * 100)) + "/" +
                    (g.cutBelow < 1e8 ? std::to_string(std::lround(g.cutBelow * 10)) : "") + "/" +
                    std::to_string(g.steam) + "/" + std::to_string(g.stool);
  return picture(key, [g](Painter& p) {
    p.save();
    // The clip is set before the scaling below, so cutBelow is in unscaled units. It cuts the
    // stool too, but not the steam, which is painted after restore().
    if (g.cutBelow < 1e8) {
      p.newPath();
      p.rect(-60, -80, 120, 80 + g.cutBelow);
      p.clipPath();
    }
    if (g.stool) {
      // Legs down to the floor (the seat's height below) and the cushion.
      softShadow(p, 1.5, 7.5, 5, 2, 0.25);
      p.newPath();
      p.rect(-0.6, 0, 1.2, 6.5);
      p.fill(0x5A5E66);
      p.newPath();
      p.ellipse(0, 1.2, 4.2, 2.1);
      p.fill(shade(g.stool, -0.25));
      p.newPath();
      p.ellipse(0, 0.4, 4.2, 2.1);
      fillOutlined(p, g.stool, 0.5);
    }
    p.scale(g.mirror ? -g.scale : g.scale, g.scale);
    drawGuestFigure(p, g.look, g.pose, g.frame, g.side);
    p.restore();
    if (g.steam > 0) steamPuffs(p, g.steam);
  });
}

// Screen y grows downward, so moving down or level shows the front and moving up the back. The
// unmirrored front faces left and the unmirrored back right: (5, -3) gives an unmirrored back, (5,
// 0) a mirrored front. A zero direction gives an unmirrored front.
void facing(Point dir, Side& side, bool& mirror) {
  if (dir.y > 0.01 || (std::abs(dir.y) <= 0.01 && dir.x <= 0)) {
    side = Side::Front;
    mirror = dir.x > 0;
  } else if (std::abs(dir.y) <= 0.01) {
    side = Side::Front;
    mirror = true;
  } else {
    side = Side::Back;
    mirror = dir.x < 0;
  }
}

std::string lookLabel(int look, const std::string& name) { return "v" + std::to_string(look) + "_" + name; }

// Packs the whole animation into a single layout frame, so it keeps moving while the clip is
// stopped there; pictureAt() picks the picture from the tick.
InsideFrame idle(const GuestPic& g, Point at, int first, int last, int hold) {
  GuestPic q = g;
  q.frame = first;
  InsideFrame f{guestPicture(q), at};
  for (int k = first + 1; k <= last; ++k) {
    q.frame = k;
    f.more.push_back(guestPicture(q));
  }
  f.hold = hold;
  return f;
}

Builder::Builder(std::string name) { layout_.name = std::move(name); }

void Builder::standFrame() {
  label("stand");
  blank();
  cue(InsideCue::Stop);
}

void Builder::atCentre(int look, Point centre) {
  label(lookLabel(look, "center"));
  add(guestPicture(standing(look)), centre);
  cue(InsideCue::Stop);
}

// Held until the next frame is added, blank ones included; a second label before then replaces the
// first.
void Builder::label(const std::string& l) { pendingLabel_ = l; }

// Belongs to the frame added last, so call it after add().
void Builder::cue(InsideCue c, const std::string& arg) { layout_.cues.push_back({next() - 1, c, arg}); }

void Builder::add(const InsideFrame& f) {
  if (!pendingLabel_.empty()) {
    layout_.labels.emplace_back(next(), pendingLabel_);
    pendingLabel_.clear();
  }
  layout_.frame.push_back(f);
}

void Builder::add(int pic, Point at, int n) {
  for (int k = 0; k < n; ++k) add(InsideFrame{pic, at});
}

void Builder::blank(int n) { add(0, {}, n); }

void Builder::walk(int look, Point a, Point b, int n, double scale) {
  Side side;
  bool mirror;
  facing({b.x - a.x, b.y - a.y}, side, mirror);
  along(a, b, n, [&](int) {
    // Each walking pose lasts two frames. The step count carries over between calls, so the stride
    // doesn't restart where two walks join.
    int f = (walkStep_ / 2) % visitorframe::WALK_POSES + 1;
    ++walkStep_;
    return guestPicture({look, Pose::Walk, f, side, mirror, scale});
  });
}

// Starts on a but stops one step short of b: n = 4 gives t = 0, 0.25, 0.5, 0.75. The next stretch
// can then start at b without doubling a frame.
void Builder::along(Point a, Point b, int n, const std::function<int(int k)>& pic) {
  for (int k = 0; k < n; ++k) {
    double t = static_cast<double>(k) / n;
    Point at{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    add(pic(k), at);
  }
}

void Builder::pose(const GuestPic& g, Point at, int n, int first, int last, int hold) {
  int span = last - first + 1;
  for (int k = 0; k < n; ++k) {
    GuestPic q = g;
    // With first 1, last 3 and hold 2 the frames run 1 1 2 2 3 3 1 1. The max() calls keep a zero
    // hold or an empty range from dividing by zero.
    q.frame = first + (k / std::max(1, hold)) % std::max(1, span);
    add(guestPicture(q), at);
  }
}

InsideLayout Builder::finish() {
  layout_.frames = static_cast<int>(layout_.frame.size());
  // Moves the layout out, so this must be the last call on a builder.
  return std::move(layout_);
}

void keep(InsideLayout layout) {
  // Copied first because the layout is moved from on the next line.
  std::string name = layout.name;
  registry().layouts[name] = std::move(layout);
}

void children(const std::string& kind, std::vector<InsideChild> list) { registry().children[kind] = std::move(list); }

const std::vector<int>& looks1() {
  static const std::vector<int> v = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 25, 26, 27, 28, 29};
  return v;
}
const std::vector<int>& looks2() {
  static const std::vector<int> v = {1, 3, 5, 7, 10, 12, 14, 16};
  return v;
}

int staffPicture(Uniform u, StaffMove m, int step, int steps, Side side, bool mirror, double cutBelow,
                 double cutAbove) {
  std::string key = "s" + std::to_string(static_cast<int>(u)) + "/" + std::to_string(static_cast<int>(m)) + "/" +
                    std::to_string(step) + "/" + std::to_string(steps) + (side == Side::Back ? "b" : "f") +
                    (mirror ? "m" : "") + (cutBelow < 1e8 ? "/" + std::to_string(std::lround(cutBelow * 10)) : "") +
                    (cutAbove > -1e8 ? "^" + std::to_string(std::lround(cutAbove * 10)) : "");
  return picture(key, [=](Painter& p) {
    p.save();
    if (cutBelow < 1e8 || cutAbove > -1e8) {
      // A side without a cut falls back to -80 or 20: cutBelow = 5 alone leaves y from -80 to 5
      // visible.
      const double top = std::max(-80.0, cutAbove), bottom = std::min(20.0, cutBelow);
      p.newPath();
      p.rect(-60, top, 120, bottom - top);
      p.clipPath();
    }
    drawStaff(p, u, m, steps > 0 ? static_cast<double>(step) / steps : 0, side, mirror);
    p.restore();
  });
}

namespace {

// Runs the builders once, on first use. They must register through registry() and never reach this
// function, since re-entering a static's initialiser is undefined.
const Registry& built() {
  static const bool once = [] {
    buildRooms();
    buildActivities();
    buildServices();
    buildStands();
    Registry& r = registry();
    const auto& draw = pictures().draw;
    r.kind = std::make_unique<ClipKind>("InsidePictures", std::max<int>(1, static_cast<int>(draw.size())));
    r.kind->art([&draw](Painter& p, int frame) {
      if (frame >= 1 && frame <= static_cast<int>(draw.size())) draw[frame - 1](p);
    });
    // The layouts only borrow the kind; the registry owns it.
    for (auto& [name, l] : r.layouts) l.pictures = r.kind.get();
    return true;
  }();
  (void)once;
  return registry();
}

}  // namespace

}  // namespace inside

int InsideLayout::pictureAt(int f, uint32_t level, uint64_t tick) const {
  if (f < 1 || f > static_cast<int>(frame.size())) return 0;
  const InsideFrame& fr = frame[f - 1];
  if (fr.picture == 0) return 0;
  if (fr.more.empty()) return fr.picture;
  const int n = static_cast<int>(fr.more.size()) + 1;
  // By level, values clamp to 1..n: with three pictures, level 0 shows the first and level 7 the
  // third. By tick they loop: with hold 10, tick 25 shows the third and tick 30 the first again.
  int k = fr.byLevel ? static_cast<int>(std::clamp<uint32_t>(level, 1, static_cast<uint32_t>(n))) - 1
                     : static_cast<int>((tick / static_cast<uint64_t>(std::max(1, fr.hold))) % n);
  return k == 0 ? fr.picture : fr.more[k - 1];
}

const InsideLayout* insideLayout(const std::string& name) {
  const auto& r = inside::built();
  auto it = r.layouts.find(name);
  return it == r.layouts.end() ? nullptr : &it->second;
}

const std::vector<InsideChild>& insideChildren(const std::string& kind) {
  // Static so that the reference returned for an unknown kind stays valid.
  static const std::vector<InsideChild> none;
  const auto& r = inside::built();
  auto it = r.children.find(kind);
  return it == r.children.end() ? none : it->second;
}

std::vector<std::string> insideClipNames() {
  std::vector<std::string> out;
  for (const auto& [name, l] : inside::built().layouts) out.push_back(name);
  return out;
}

}  // namespace pq::art

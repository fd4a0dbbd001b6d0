// The stage renderer that keeps its last frame.
//
// Each frame it lists what the tree draws (one entry per object with
// content, in drawing order) and compares the list with the last frame's:
// only the pixels under entries that appeared, went, moved, changed their
// look or their place in the order, and under the changed parts of bitmaps,
// are drawn again, by every entry that touches them.
//
// The entries at the bottom of the list that have stayed the same for a
// while (the ground under everything) are kept composited in a base layer
// of their own; a redrawn area starts from a copy of it and draws only the
// entries above. When all of the base moves by whole pixels (the view
// pans), the base is scrolled and only the uncovered strips are drawn.
//
// Plain placements (whole-pixel offsets, no colour transform) go straight
// to pixman; the rest through cairo as in renderStage, so the pixels are
// the same. A whole-pixel placement under a colour transform draws a copy of
// its bitmap with the transform applied, kept while bitmap and transform
// stay the same: transforming the pixels before an exact copy is the same
// as after.
#include <pixman.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/render.h"
#include "platform/stage.h"

namespace pq::gfx {

namespace {

// Frames an entry must stay the same before it may join the base, and the
// least number of frames between two rebuilds of the base.
constexpr int CALM_FRAMES = 20;

struct Item {
  const DisplayObject* key;
  const BitmapData* bitmap;  // valid during the frame it was listed in only
  const BitmapData* drawn;   // what is painted: the bitmap, or its transformed copy
  uint64_t bitmapId, version;
  Matrix dm;  // bitmap pixels -> target pixels
  double alpha;
  ColorTransform ct;
  bool smooth;
  bool offset;         // dm is a whole-pixel offset
  bool plain;          // ... and there is no colour transform
  int calm;            // frames it has stayed the same
  pixman_box32_t box;  // target pixels it may touch
  bool clipped;        // an ancestor's clip rectangle keeps it to `clip`
  pixman_box32_t clip;
  bool standIn;  // shown only until drawn again at the target's scale
};

bool sameMatrix(const Matrix& a, const Matrix& b) {
  return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}

pixman_box32_t roundOut(const Rect& r) {
  return {static_cast<int32_t>(std::floor(r.x)), static_cast<int32_t>(std::floor(r.y)),
          static_cast<int32_t>(std::ceil(r.right())), static_cast<int32_t>(std::ceil(r.bottom()))};
}

pixman_box32_t intersect(const pixman_box32_t& a, const pixman_box32_t& b) {
  return {std::max(a.x1, b.x1), std::max(a.y1, b.y1), std::min(a.x2, b.x2), std::min(a.y2, b.y2)};
}

bool emptyBox(const pixman_box32_t& b) { return b.x2 <= b.x1 || b.y2 <= b.y1; }

bool overlap(const pixman_box32_t& a, const pixman_box32_t& b) {
  return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
}

bool inside(const pixman_box32_t& a, const pixman_box32_t& b) {
  return a.x1 >= b.x1 && a.y1 >= b.y1 && a.x2 <= b.x2 && a.y2 <= b.y2;
}

// cairo's conversion of an alpha to the 16 bits of a solid mask.
uint16_t alphaShort(double a) { return static_cast<uint16_t>(std::clamp(a, 0.0, 1.0) * 65535.0 + 0.5); }

// The target pixels a change of the bitmap's pixel rectangle r touches.
// The changed pixels r of an entry's bitmap, on the screen, within its box.
pixman_box32_t changedBox(const Item& it, const Rect& r, const pixman_box32_t& within) {
  if (it.offset) return intersect(roundOut({r.x + it.dm.tx, r.y + it.dm.ty, r.w, r.h}), within);
  // Filtering reaches one source pixel around.
  return intersect(roundOut(it.dm.apply(Rect{r.x - 1, r.y - 1, r.w + 2, r.h + 2})), within);
}

// Compares a run of this frame's entries with a run of the last frame's and
// lists the boxes whose pixels may differ between the two.
class Differ {
 public:
  // A whole-pixel move of an entry that changed in nothing else but,
  // perhaps, some of its pixels.
  struct Move {
    int dx = 0, dy = 0;
    long area = 0;  // of the largest entry that moved so; 0: none did
  };

  // Compares with the old run moved by (dx, dy) (its pixels scrolled with
  // it); returns the move of the largest entry that only moved.
  Move diff(const Item* now, int n, const Item* before, int m, int dx, int dy, std::vector<pixman_box32_t>& out) {
    keys_.clear();
    for (int j = 0; j < m; ++j) keys_.push_back({before[j].key, j});
    std::sort(keys_.begin(), keys_.end());
    matched_.assign(m, 0);
    seq_.clear();
    seqItem_.clear();
    same_.clear();
    Move move;
    for (int i = 0; i < n; ++i) {
      const Item& it = now[i];
      auto at = std::lower_bound(keys_.begin(), keys_.end(), std::make_pair(it.key, -1));
      if (at == keys_.end() || at->first != it.key) {
        out.push_back(it.box);
        continue;
      }
      const Item& old = before[at->second];
      matched_[at->second] = 1;
      seq_.push_back(at->second);
      seqItem_.push_back(i);
      const bool look = sameLook(it, old, dx, dy);
      if (!look) {
        out.push_back(shifted(old.box, dx, dy));
        out.push_back(it.box);
        if (it.plain && old.plain && sameLook(it, old, int(it.dm.tx - old.dm.tx), int(it.dm.ty - old.dm.ty))) {
          long area = long(it.box.x2 - it.box.x1) * (it.box.y2 - it.box.y1);
          if (area > move.area) move = {int(it.dm.tx - old.dm.tx), int(it.dm.ty - old.dm.ty), area};
        }
      } else if (it.version != old.version) {
        Rect r = it.bitmap->changedSince(old.version);
        if (!r.empty()) {
          out.push_back(changedBox(it, r, it.box));
          // Ink erased where the entry no longer reaches.
          const pixman_box32_t was = shifted(old.box, dx, dy);
          if (was.x1 < it.box.x1 || was.y1 < it.box.y1 || was.x2 > it.box.x2 || was.y2 > it.box.y2)
            out.push_back(changedBox(it, r, was));
        }
      }
      same_.push_back(look && it.version == old.version);
    }
    for (int j = 0; j < m; ++j)
      if (!matched_[j]) out.push_back(shifted(before[j].box, dx, dy));
    // Entries that changed places with others: all but a longest run kept
    // in the old order.
    markInOrder();
    for (size_t k = 0; k < seq_.size(); ++k)
      if (!inOrder_[k]) {
        out.push_back(shifted(before[seq_[k]].box, dx, dy));
        out.push_back(now[seqItem_[k]].box);
        same_[k] = 0;
      }
    return move;
  }

  // The entries matched by the last diff (old and new index), and whether
  // each stayed the same (moved with the run) in its place.
  const std::vector<int>& matchedOld() const { return seq_; }
  const std::vector<int>& matchedNow() const { return seqItem_; }
  bool stayed(size_t k) const { return same_[k]; }

 private:
  static pixman_box32_t shifted(const pixman_box32_t& b, int dx, int dy) {
    return {b.x1 + dx, b.y1 + dy, b.x2 + dx, b.y2 + dy};
  }

  // The same look, the old one moved by (dx, dy). Transformed entries never
  // move exactly with scrolled pixels.
  static bool sameLook(const Item& a, const Item& b, int dx, int dy) {
    if (a.bitmapId != b.bitmapId || a.alpha != b.alpha || a.smooth != b.smooth || !(a.ct == b.ct)) return false;
    if (a.clipped != b.clipped) return false;
    if (a.clipped) {
      const pixman_box32_t moved = shifted(b.clip, dx, dy);
      if (a.clip.x1 != moved.x1 || a.clip.y1 != moved.y1 || a.clip.x2 != moved.x2 || a.clip.y2 != moved.y2) return false;
    }
    if (dx == 0 && dy == 0) return sameMatrix(a.dm, b.dm);
    return a.offset && b.offset && a.dm.tx == b.dm.tx + dx && a.dm.ty == b.dm.ty + dy;
  }

  // inOrder_[k]: seq_[k] belongs to a longest increasing subsequence.
  void markInOrder() {
    const int n = static_cast<int>(seq_.size());
    inOrder_.assign(n, 0);
    tails_.clear();
    prev_.assign(n, -1);
    for (int k = 0; k < n; ++k) {
      auto pos = std::lower_bound(tails_.begin(), tails_.end(), seq_[k], [&](int t, int v) { return seq_[t] < v; });
      if (pos != tails_.begin()) prev_[k] = *(pos - 1);
      if (pos == tails_.end())
        tails_.push_back(k);
      else
        *pos = k;
    }
    for (int k = tails_.empty() ? -1 : tails_.back(); k >= 0; k = prev_[k]) inOrder_[k] = 1;
  }

  std::vector<std::pair<const DisplayObject*, int>> keys_;
  std::vector<int> seq_, seqItem_, tails_, prev_;
  std::vector<char> inOrder_, matched_, same_;
};

long areaOf(const std::vector<pixman_box32_t>& boxes) {
  long a = 0;
  for (const auto& b : boxes)
    if (b.x2 > b.x1 && b.y2 > b.y1) a += long(b.x2 - b.x1) * (b.y2 - b.y1);
  return a;
}

}  // namespace

struct StageRenderer::Impl {
  std::vector<Item> items, last;
  Differ differ;
  std::vector<pixman_box32_t> dirty, merged;
  uint64_t targetId = 0, targetVersion = 0;
  double scale = 1;
  pixman_box32_t bounds{};
  Rect boundsRect;

  // The base layer: the first baseEnd entries of the last list over the
  // background, or none.
  std::unique_ptr<BitmapData> base;
  bool baseValid = false;
  int baseEnd = 0;
  int sinceRebuild = 0;

  // clip: the target pixels the clip rectangles of obj's ancestors let
  // through (nullptr: none).
  void collect(const DisplayObject& obj, const Matrix& m, double alpha, const ColorTransform& ct,
               const pixman_box32_t* clip) {
    pixman_box32_t own;
    if (obj.clipRect) {
      own = roundOut(clipPixels(*obj.clipRect, m, scale));
      own = intersect(clip ? *clip : bounds, own);
      if (emptyBox(own)) return;
      clip = &own;
    }
    Content c = obj.content();
    if (c.bitmap) add(obj, c, m, alpha, ct, clip);
    for (const auto& child : obj.children()) {
      if (!child->visible || child->alpha <= 0) continue;
      const ColorTransform& mine = child->colorTransform;
      collect(*child, m * child->localMatrix(), alpha * child->alpha, mine.identity() ? ct : ct.concat(mine), clip);
    }
  }

  void add(const DisplayObject& obj, const Content& c, const Matrix& m, double alpha, const ColorTransform& ct,
           const pixman_box32_t* clip) {
    const BitmapData& b = *c.bitmap;
    Matrix dm;
    if (!contentMatrix(b, c.origin, m, scale, dm)) return;
    Rect vis = dm.apply(Rect{0, 0, double(b.pixelWidth()), double(b.pixelHeight())}).intersected(boundsRect);
    if (vis.empty()) return;
    Item it{&obj, &b, &b, b.id(), b.version(), dm, std::min(alpha, 1.0), ct, c.smoothing, false, false, 0,
            intersect(roundOut(vis), clip ? *clip : bounds), clip != nullptr, clip ? *clip : bounds, c.standIn};
    if (emptyBox(it.box)) return;
    it.offset = dm.a == 1 && dm.d == 1 && dm.b == 0 && dm.c == 0;
    it.plain = it.offset && ct.identity();
    if (it.offset && !it.plain) {
      it.drawn = &transformed(obj, b, ct);
      it.plain = true;
    }
    if (it.offset) {
      // Only the inked part of an unscaled bitmap can change a pixel (of
      // its rows in the box: the others are not looked at).
      const int tx = static_cast<int>(dm.tx), ty = static_cast<int>(dm.ty);
      const int band = BitmapData::INK_BAND;
      const int r0 = std::max(it.box.y1 - ty, 0), r1 = std::min(it.box.y2 - ty, b.pixelHeight());
      const auto& ink = b.ink(r0, r1);
      pixman_box32_t box{INT32_MAX, -1, INT32_MIN, -1};
      for (int k = r0 / band; k * band < r1; ++k) {
        if (ink[k].x1 >= ink[k].x2) continue;
        box.x1 = std::min(box.x1, ink[k].x1);
        box.x2 = std::max(box.x2, ink[k].x2);
        if (box.y1 < 0) box.y1 = k * band;
        box.y2 = std::min((k + 1) * band, b.pixelHeight());
      }
      if (box.y1 < 0) return;
      it.box = intersect({box.x1 + tx, box.y1 + ty, box.x2 + tx, box.y2 + ty}, it.box);
      if (emptyBox(it.box)) return;
    }
    items.push_back(it);
  }

  // The transformed copies of bitmaps, by the object showing them; the ones
  // not shown in a frame are let go after it. Objects showing the same
  // pixels in the same colours share the copy's pixels.
  struct Kept {
    uint64_t bitmapId = 0, version = 0;
    ColorTransform ct;
    std::unique_ptr<BitmapData> copy;
    const uint32_t* from = nullptr;  // the source's pixels, when used in this frame
    bool used = false;
  };
  std::unordered_map<const DisplayObject*, Kept> kept;

  const BitmapData& transformed(const DisplayObject& obj, const BitmapData& b, const ColorTransform& ct) {
    Kept& k = kept[&obj];
    k.used = true;
    k.from = b.pixels();
    if (k.copy && k.bitmapId == b.id() && k.version == b.version() && k.ct == ct) return *k.copy;
    k.bitmapId = b.id();
    k.version = b.version();
    k.ct = ct;
    const bool fresh = !k.copy || k.copy->pixelWidth() != b.pixelWidth() ||
                       k.copy->pixelHeight() != b.pixelHeight() || k.copy->scale() != b.scale();
    if (fresh) k.copy = std::make_unique<BitmapData>(b.width(), b.height(), 0, b.scale());
    // Nothing is drawn while a frame is collected: a copy made or kept in
    // it from the same pixels holds what this one would (shared once made).
    for (auto& [o, other] : kept)
      if (&other != &k && other.used && other.from == k.from && other.copy && other.ct == ct &&
          other.copy->pixelWidth() == b.pixelWidth() && other.copy->pixelHeight() == b.pixelHeight() &&
          other.copy->scale() == b.scale()) {
        twins.push_back({k.copy.get(), other.copy.get()});
        return *k.copy;
      }
    // A new copy shares the pixels, copied at its first write (the
    // transparent runs left unwritten).
    const bool shared = fresh && k.copy->sharePixels(b);
    copies.push_back({k.copy.get(), &b, ct, shared});
    return *k.copy;
  }

  // The copies made in a frame: their pixels are drawn once the frame is
  // collected, on threads of their own when there are many; then the twins
  // take the pixels of the copy they share.
  struct Copy {
    BitmapData* copy;
    const BitmapData* from;
    ColorTransform ct;
    bool shared;  // shows from's pixels until written
  };
  std::vector<Copy> copies;
  std::vector<std::pair<BitmapData*, const BitmapData*>> twins;

  static void makeCopy(const Copy& c) {
    const BitmapData& b = *c.from;
    if (!c.shared) std::memcpy(c.copy->pixels(), b.pixels(), size_t(b.pixelWidth()) * b.pixelHeight() * 4);
    applyColorTransform(c.copy->pixels(), b.pixelWidth(), b.pixelHeight(), b.stride(), c.ct);
    c.copy->markDirty({0, 0, double(b.pixelWidth()), double(b.pixelHeight())});
  }

  void makeCopies() {
    long pixels = 0;
    for (const Copy& c : copies) {
      c.from->settle();  // steps run here, never on the threads
      pixels += long(c.from->pixelWidth()) * c.from->pixelHeight();
    }
    const int n = static_cast<int>(std::min({threads(), long(copies.size()), pixels / BAND_PIXELS}));
    if (n < 2) {
      for (const Copy& c : copies) makeCopy(c);
    } else {
      std::atomic<size_t> next{0};
      auto work = [&] {
        for (size_t i; (i = next++) < copies.size();) makeCopy(copies[i]);
      };
      std::vector<std::thread> workers;
      for (int t = 1; t < n; ++t) workers.emplace_back(work);
      work();
      for (auto& t : workers) t.join();
    }
    for (auto& [copy, from] : twins) copy->sharePixels(*from);
    copies.clear();
    twins.clear();
  }

  void dropUnusedCopies() {
    std::erase_if(kept, [](auto& e) { return !e.second.used; });
    for (auto& [obj, k] : kept) k.used = false;
  }

  // How long each entry has stayed the same: carried over from its match in
  // the last list when it stayed (the last diff's verdict).
  void countCalm(int from, int to) {
    for (int i = from; i < to; ++i) items[i].calm = 0;
    const auto& olds = differ.matchedOld();
    const auto& nows = differ.matchedNow();
    for (size_t k = 0; k < olds.size(); ++k)
      if (differ.stayed(k)) items[nows[k]].calm = last[olds[k]].calm + 1;
  }

  // Merges boxes into disjoint ones (overlapping boxes become their bounding
  // box); when they cover most of the target, the target. Transformed
  // entries among [from, to) are drawn whole or not at all: pixman steps its
  // samples along a row from where the drawn area starts, so a part of one
  // may round differently from the whole.
  void merge(const std::vector<pixman_box32_t>& boxes, int from, int to) {
    merged.clear();
    for (const pixman_box32_t& b : boxes) addMerged(b);
    for (bool grown = true; grown;) {
      grown = false;
      for (int i = from; i < to; ++i) {
        const Item& it = items[i];
        if (it.offset) continue;
        for (const pixman_box32_t& m : merged)
          if (overlap(m, it.box) && !inside(it.box, m)) {
            addMerged(it.box);
            grown = true;
            break;
          }
      }
    }
    long area = 0;
    for (const auto& b : merged) area += long(b.x2 - b.x1) * (b.y2 - b.y1);
    if (area * 2 > long(bounds.x2) * bounds.y2) merged.assign(1, bounds);
  }

  void addMerged(pixman_box32_t b) {
    b = intersect(b, bounds);
    if (emptyBox(b)) return;
    for (size_t k = 0; k < merged.size();) {
      const pixman_box32_t& m = merged[k];
      if (overlap(m, b)) {
        b = {std::min(b.x1, m.x1), std::min(b.y1, m.y1), std::max(b.x2, m.x2), std::max(b.y2, m.y2)};
        merged[k] = merged.back();
        merged.pop_back();
        k = 0;  // the grown box may now meet boxes already passed
      } else {
        ++k;
      }
    }
    merged.push_back(b);
  }

  // Draws the box of dst: from the base's copy (or the background), then
  // the entries [from, to), clipped to the box. A large box is drawn in
  // bands at once, each on a thread of its own.
  void paintBox(BitmapData& dst, const pixman_box32_t& box, const BitmapData* under, int from, int to) {
    const std::vector<int32_t> cuts = bandCuts(box, from, to);
    if (cuts.size() <= 2) {
      Views own;
      paintPart(own, dst, box, under, from, to);
      return;
    }
    // What the bands read is made ready here: the target's pixels its own,
    // every waiting drawing step run, the entries' ink known.
    (void)dst.pixels();
    if (under) under->settle();
    for (int i = from; i < to; ++i) {
      const Item& it = items[i];
      if (!overlap(it.box, box)) continue;
      it.drawn->settle();
      if (it.plain) {
        const pixman_box32_t in = intersect(it.box, box);
        const int ty = static_cast<int>(it.dm.ty);
        (void)it.drawn->ink(in.y1 - ty, in.y2 - ty);
      }
    }
    auto band = [&](size_t k) {
      Views views(true);
      paintPart(views, dst, {box.x1, cuts[k], box.x2, cuts[k + 1]}, under, from, to);
    };
    std::vector<std::thread> workers;
    for (size_t k = 1; k + 1 < cuts.size(); ++k) workers.emplace_back(band, k);
    band(0);
    for (auto& t : workers) t.join();
  }

  // The rows a box is cut into bands at (its top and bottom included): none
  // inside an entry drawn through cairo, which is drawn whole as a full
  // repaint draws it (a stand-in is drawn whole once it is drawn again).
  std::vector<int32_t> bandCuts(const pixman_box32_t& box, int from, int to) const {
    const int32_t h = box.y2 - box.y1;
    const long area = long(box.x2 - box.x1) * h;
    const int bands = static_cast<int>(std::min(threads(), area / BAND_PIXELS));
    if (bands < 2) return {box.y1, box.y2};
    // crossed[r] > 0: row box.y1 + r is inside such an entry.
    std::vector<int> crossed(h + 1, 0);
    for (int i = from; i < to; ++i) {
      const Item& it = items[i];
      if (it.plain || it.standIn || !overlap(it.box, box)) continue;
      const int32_t y1 = std::max(it.box.y1, box.y1), y2 = std::min(it.box.y2, box.y2);
      if (y2 - y1 < 2) continue;
      ++crossed[y1 - box.y1 + 1];
      --crossed[y2 - box.y1];
    }
    for (int32_t r = 1; r <= h; ++r) crossed[r] += crossed[r - 1];
    std::vector<int32_t> cuts{box.y1};
    for (int k = 1; k < bands; ++k) {
      const int32_t want = h * k / bands, reach = h / (2 * bands);
      for (int32_t d = 0; d <= reach; ++d) {
        const int32_t r = crossed[want - d] == 0 ? want - d : crossed[want + d] == 0 ? want + d : -1;
        if (r > cuts.back() - box.y1 && r < h) {
          cuts.push_back(box.y1 + r);
          break;
        }
      }
    }
    cuts.push_back(box.y2);
    return cuts;
  }
  // At most this many threads draw at once, each at least this many pixels.
  static long threads() {
    static const long n = std::clamp<long>(std::thread::hardware_concurrency(), 1, 4);
    return n;
  }
  static constexpr long BAND_PIXELS = 1 << 18;

  // The views a drawing goes through: the bitmaps' own (main thread only),
  // or views of a band's own over the same pixels.
  class Views {
   public:
    explicit Views(bool own = false) : own_(own) {}
    ~Views() {
      for (auto& [b, v] : images_) pixman_image_unref(v);
      for (auto& [b, v] : surfaces_) cairo_surface_destroy(v);
    }
    Views(const Views&) = delete;
    Views& operator=(const Views&) = delete;
    pixman_image_t* image(const BitmapData& b) {
      if (!own_) return static_cast<pixman_image_t*>(b.pixmanImage());
      pixman_image_t*& v = images_[&b];
      if (!v) v = pixman_image_create_bits(PIXMAN_a8r8g8b8, b.pixelWidth(), b.pixelHeight(), bits(b), b.stride());
      return v;
    }
    // Null: the bitmap's own.
    cairo_surface_t* surface(const BitmapData& b) {
      if (!own_) return nullptr;
      cairo_surface_t*& v = surfaces_[&b];
      if (!v)
        v = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bits(b)), CAIRO_FORMAT_ARGB32,
                                                b.pixelWidth(), b.pixelHeight(), b.stride());
      return v;
    }

   private:
    static uint32_t* bits(const BitmapData& b) { return const_cast<uint32_t*>(b.pixels()); }
    bool own_;
    std::unordered_map<const BitmapData*, pixman_image_t*> images_;
    std::unordered_map<const BitmapData*, cairo_surface_t*> surfaces_;
  };

  void paintPart(Views& views, BitmapData& dst, const pixman_box32_t& box, const BitmapData* under, int from, int to) {
    pixman_image_t* img = views.image(dst);
    cairo_surface_t* surface = views.surface(dst);
    if (!surface) surface = static_cast<cairo_surface_t*>(dst.surface());
    if (under) {
      pixman_image_composite32(PIXMAN_OP_SRC, views.image(*under), nullptr, img, box.x1, box.y1, 0, 0, box.x1, box.y1,
                               box.x2 - box.x1, box.y2 - box.y1);
    } else {
      const uint32_t bg = STAGE_BACKGROUND;
      auto ch = [&](int shift) { return static_cast<uint16_t>(((bg >> shift) & 0xFF) * 257); };
      pixman_color_t bgColor{ch(16), ch(8), ch(0), ch(24)};
      pixman_image_fill_boxes(PIXMAN_OP_SRC, img, &bgColor, 1, &box);
    }
    const Rect clip{double(box.x1), double(box.y1), double(box.x2 - box.x1), double(box.y2 - box.y1)};
    cairo_t* cr = nullptr;
    for (int i = from; i < to; ++i) {
      const Item& it = items[i];
      const pixman_box32_t in = intersect(it.box, box);
      if (emptyBox(in)) continue;
      const BitmapData& b = *it.drawn;
      if (it.plain) {
        if (cr) cairo_surface_flush(surface);
        pixman_image_t* mask = nullptr;
        if (it.alpha < 1) {
          pixman_color_t a{0, 0, 0, alphaShort(it.alpha)};
          mask = pixman_image_create_solid_fill(&a);
        }
        // Band by band, only where there is ink.
        const int32_t tx = static_cast<int32_t>(it.dm.tx), ty = static_cast<int32_t>(it.dm.ty);
        const auto& ink = b.ink(in.y1 - ty, in.y2 - ty);
        const int band = BitmapData::INK_BAND;
        pixman_image_t* src = views.image(b);
        for (int k = (in.y1 - ty) / band; k <= (in.y2 - 1 - ty) / band; ++k) {
          const BitmapData::InkSpan& span = ink[k];
          const pixman_box32_t part =
              intersect({span.x1 + tx, k * band + ty, span.x2 + tx, std::min((k + 1) * band, b.pixelHeight()) + ty}, in);
          if (emptyBox(part)) continue;
          pixman_image_composite32(PIXMAN_OP_OVER, src, mask, img, part.x1 - tx, part.y1 - ty, 0, 0, part.x1, part.y1,
                                   part.x2 - part.x1, part.y2 - part.y1);
        }
        if (mask) pixman_image_unref(mask);
        continue;
      }
      cairo_surface_mark_dirty(surface);
      if (!cr) {
        cr = cairo_create(surface);
        cairo_rectangle(cr, clip.x, clip.y, clip.w, clip.h);
        cairo_clip(cr);
      }
      Rect vis = it.dm.apply(Rect{0, 0, double(b.pixelWidth()), double(b.pixelHeight())}).intersected(clip);
      if (it.clipped) {
        const pixman_box32_t c = intersect(it.clip, box);
        vis = vis.intersected({double(c.x1), double(c.y1), double(c.x2 - c.x1), double(c.y2 - c.y1)});
        if (vis.empty()) continue;
        cairo_save(cr);
        cairo_rectangle(cr, c.x1, c.y1, c.x2 - c.x1, c.y2 - c.y1);
        cairo_clip(cr);
        paintContent(cr, b, it.dm, vis, it.smooth, it.alpha, it.ct, views.surface(b));
        cairo_restore(cr);
        continue;
      }
      if (!vis.empty()) paintContent(cr, b, it.dm, vis, it.smooth, it.alpha, it.ct, views.surface(b));
    }
    if (cr) {
      cairo_destroy(cr);
      cairo_surface_flush(surface);
    }
  }

  // Paints the merged boxes; returns their area.
  long paintMerged(BitmapData& dst, const BitmapData* under, int from, int to) {
    long area = 0;
    for (const auto& b : merged) {
      paintBox(dst, b, under, from, to);
      area += long(b.x2 - b.x1) * (b.y2 - b.y1);
    }
    return area;
  }

  // The boxes a move of the base's pixels by (dx, dy) uncovers.
  void uncovered(int dx, int dy, std::vector<pixman_box32_t>& out) const {
    const int w = bounds.x2, h = bounds.y2;
    if (dy > 0) out.push_back({0, 0, w, dy});
    if (dy < 0) out.push_back({0, h + dy, w, h});
    if (dx > 0) out.push_back({0, 0, dx, h});
    if (dx < 0) out.push_back({w + dx, 0, w, h});
  }

  // Moves the base's pixels by (dx, dy) (less than its size).
  void scrollBase(int dx, int dy) {
    const int w = base->pixelWidth(), h = base->pixelHeight();
    auto* surface = static_cast<cairo_surface_t*>(base->surface());
    cairo_surface_flush(surface);
    uint32_t* px = base->pixels();
    const int cols = w - std::abs(dx);
    auto row = [&](int y) {
      std::memmove(px + size_t(y) * w + std::max(dx, 0), px + size_t(y - dy) * w + std::max(-dx, 0), cols * 4);
    };
    if (dy > 0)
      for (int y = h - 1; y >= dy; --y) row(y);
    else
      for (int y = 0; y < h + dy; ++y) row(y);
    cairo_surface_mark_dirty(surface);
  }

  // Brings the base up to this frame: its entries are now items[0, end).
  // Returns end, or 0 when there is no base.
  int updateBase(const BitmapData& target) {
    ++sinceRebuild;
    if (base && (base->pixelWidth() != target.pixelWidth() || base->pixelHeight() != target.pixelHeight() ||
                 base->scale() != target.scale()))
      base.reset(), baseValid = false;
    // The base ends before the entry that ended it last frame, or when that
    // one has gone (out of view), before the next one of last frame still
    // listed; the diff below sees whatever else came or went.
    int end = -1;
    if (baseValid) {
      end = int(items.size());
      if (baseEnd < int(last.size())) {
        const DisplayObject* stop = last[baseEnd].key;
        int found = -1;
        for (int i = 0; i < int(items.size()) && found < 0; ++i)
          if (items[i].key == stop) found = i;
        if (found < 0) {
          listed.clear();
          for (int i = 0; i < int(items.size()); ++i) listed.emplace(items[i].key, i);
          for (int k = baseEnd + 1; k < int(last.size()) && found < 0; ++k)
            if (auto at = listed.find(last[k].key); at != listed.end()) found = at->second;
        }
        if (found >= 0) end = found;
      }
    }
    // What changed in the base. When its largest entry moved by whole
    // pixels (the view pans), compare with the old base moved so too, and
    // scroll the base when that leaves less to draw.
    int dx = 0, dy = 0;
    baseDirty.clear();
    if (baseValid) {
      Differ::Move mv = differ.diff(items.data(), end, last.data(), baseEnd, 0, 0, baseDirty);
      const long all = long(bounds.x2) * bounds.y2;
      if (mv.area * 4 >= all && std::abs(mv.dx) < bounds.x2 && std::abs(mv.dy) < bounds.y2) {
        scrollDirty.clear();
        uncovered(mv.dx, mv.dy, scrollDirty);
        differ.diff(items.data(), end, last.data(), baseEnd, mv.dx, mv.dy, scrollDirty);
        if (areaOf(scrollDirty) < areaOf(baseDirty)) {
          dx = mv.dx, dy = mv.dy;
          std::swap(baseDirty, scrollDirty);
          // A pan keeps the base: what moved with it stays calm, and so does
          // what the move brought into view.
          countCalm(0, end);
          for (int i = 0; i < end; ++i) items[i].calm = std::max(items[i].calm, CALM_FRAMES);
        }
      }
    }
    // The calm entries at the bottom: where the base should end.
    int calmEnd = 0;
    while (calmEnd < int(items.size()) && items[calmEnd].calm >= CALM_FRAMES) ++calmEnd;
    if ((!baseValid || calmEnd != end) && sinceRebuild >= CALM_FRAMES) {
      sinceRebuild = 0;
      baseValid = calmEnd > 0;
      baseEnd = calmEnd;
      if (!baseValid) return 0;
      if (!base) base = std::make_unique<BitmapData>(STAGE_W, STAGE_H, 0, target.scale());
      merged.assign(1, bounds);
      stats.baseRedrawn = paintMerged(*base, nullptr, 0, calmEnd);
      return calmEnd;
    }
    if (!baseValid) return 0;
    if (dx != 0 || dy != 0) {
      scrollBase(dx, dy);
      stats.baseScrolled = true;
    }
    merge(baseDirty, 0, end);
    stats.baseRedrawn = paintMerged(*base, nullptr, 0, end);
    baseEnd = end;
    return end;
  }

  std::vector<pixman_box32_t> baseDirty, scrollDirty;
  std::unordered_map<const DisplayObject*, int> listed;
  Stats stats;
};

StageRenderer::StageRenderer() : impl_(std::make_unique<Impl>()) {}
StageRenderer::~StageRenderer() = default;

StageRenderer::Stats StageRenderer::stats() const { return impl_->stats; }

void StageRenderer::reset() {
  impl_->last.clear();
  impl_->targetId = 0;
  impl_->baseValid = false;
}

void StageRenderer::render(const Stage& stage, BitmapData& target) {
  Impl& r = *impl_;
  const int pw = target.pixelWidth(), ph = target.pixelHeight();
  if (pw == 0 || ph == 0) return;
  (void)target.pixels();  // pixels of its own before drawing into its surface
  if (target.scale() != r.scale) r.last.clear(), r.baseValid = false;
  r.scale = target.scale();
  r.bounds = {0, 0, pw, ph};
  r.boundsRect = {0, 0, double(pw), double(ph)};
  r.stats = {};
  r.items.clear();
  if (stage.visible && stage.alpha > 0) r.collect(stage, stage.localMatrix(), stage.alpha, stage.colorTransform, nullptr);
  r.makeCopies();
  r.dirty.clear();
  r.differ.diff(r.items.data(), int(r.items.size()), r.last.data(), int(r.last.size()), 0, 0, r.dirty);
  r.countCalm(0, int(r.items.size()));
  const int end = r.updateBase(target);
  // A target drawn on by anyone else, or another one, is painted whole.
  if (target.id() != r.targetId || target.version() != r.targetVersion) r.dirty.assign(1, r.bounds);
  r.merge(r.dirty, end, int(r.items.size()));
  if (!r.merged.empty()) {
    auto* surface = static_cast<cairo_surface_t*>(target.surface());
    cairo_surface_flush(surface);
    r.stats.redrawn = r.paintMerged(target, end > 0 ? r.base.get() : nullptr, end, int(r.items.size()));
    Rect changed;
    for (const auto& b : r.merged)
      changed = changed.united({double(b.x1), double(b.y1), double(b.x2 - b.x1), double(b.y2 - b.y1)});
    cairo_surface_mark_dirty(surface);
    target.markDirty(changed);
  }
  r.stats.entries = int(r.items.size());
  r.stats.baseEntries = end;
  r.targetId = target.id();
  r.targetVersion = target.version();
  r.dropUnusedCopies();
  std::swap(r.items, r.last);
}

}  // namespace pq::gfx

// The stage renderer that keeps its last frame. Each frame it lists what the
// tree draws (one entry per object with content, in drawing order) and
// compares the list with the last frame's: only the pixels under entries
// that appeared, went, moved, changed their look or their order, and under
// the changed parts of bitmaps, are cleared and drawn again, by every entry
// that touches them. Plain placements (whole-pixel offsets, no colour
// transform) go straight to pixman; the rest through cairo as in
// renderStage, so the pixels are the same.
#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render.h"
#include "platform/stage.h"

namespace pq::gfx {

namespace {

struct Item {
  const DisplayObject* key;
  const BitmapData* bitmap;  // valid during the frame it was listed in only
  uint64_t bitmapId, version;
  Matrix dm;  // bitmap pixels -> target pixels
  double alpha;
  ColorTransform ct;
  bool smooth;
  bool plain;           // a whole-pixel offset, no colour transform
  pixman_box32_t box;   // target pixels it may touch
};

bool sameMatrix(const Matrix& a, const Matrix& b) {
  return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}

bool sameLook(const Item& a, const Item& b) {
  return a.bitmapId == b.bitmapId && sameMatrix(a.dm, b.dm) && a.alpha == b.alpha && a.smooth == b.smooth &&
         a.ct == b.ct;
}

pixman_box32_t roundOut(const Rect& r) {
  return {static_cast<int32_t>(std::floor(r.x)), static_cast<int32_t>(std::floor(r.y)),
          static_cast<int32_t>(std::ceil(r.right())), static_cast<int32_t>(std::ceil(r.bottom()))};
}

pixman_box32_t intersect(const pixman_box32_t& a, const pixman_box32_t& b) {
  return {std::max(a.x1, b.x1), std::max(a.y1, b.y1), std::min(a.x2, b.x2), std::min(a.y2, b.y2)};
}

// cairo's conversion of an alpha to the 16 bits of a solid mask.
uint16_t alphaShort(double a) { return static_cast<uint16_t>(std::clamp(a, 0.0, 1.0) * 65535.0 + 0.5); }

}  // namespace

struct StageRenderer::Impl {
  std::vector<Item> items, last;
  // Keys of the last frame's entries, sorted, with their index.
  std::vector<std::pair<const DisplayObject*, int>> lastKeys;
  std::vector<pixman_box32_t> dirty, merged;
  // Longest run of matched entries kept in order: old indices in new order.
  std::vector<int> seq, seqItem, tails, prev;
  std::vector<char> inOrder, matched;
  uint64_t targetId = 0, targetVersion = 0;
  double scale = 1;
  pixman_box32_t bounds{};
  Rect boundsRect;

  void collect(const DisplayObject& obj, const Matrix& m, double alpha, const ColorTransform& ct) {
    Content c = obj.content();
    if (c.bitmap) add(obj, c, m, alpha, ct);
    for (const auto& child : obj.children()) {
      if (!child->visible || child->alpha <= 0) continue;
      const ColorTransform& own = child->colorTransform;
      collect(*child, m * child->localMatrix(), alpha * child->alpha, own.identity() ? ct : ct.concat(own));
    }
  }

  void add(const DisplayObject& obj, const Content& c, const Matrix& m, double alpha, const ColorTransform& ct) {
    const BitmapData& b = *c.bitmap;
    Matrix dm;
    if (!contentMatrix(b, c.origin, m, scale, dm)) return;
    Rect vis = dm.apply(Rect{0, 0, double(b.pixelWidth()), double(b.pixelHeight())}).intersected(boundsRect);
    if (vis.empty()) return;
    Item it{&obj, &b, b.id(), b.version(), dm, std::min(alpha, 1.0), ct, c.smoothing, false, intersect(roundOut(vis), bounds)};
    it.plain = dm.a == 1 && dm.d == 1 && dm.b == 0 && dm.c == 0 && ct.identity();
    items.push_back(it);
  }

  // The target pixels a change of the bitmap's pixel rectangle r touches.
  static pixman_box32_t changedBox(const Item& it, const Rect& r) {
    if (it.plain) return intersect(roundOut({r.x + it.dm.tx, r.y + it.dm.ty, r.w, r.h}), it.box);
    // Filtering reaches one source pixel around.
    return intersect(roundOut(it.dm.apply(Rect{r.x - 1, r.y - 1, r.w + 2, r.h + 2})), it.box);
  }

  void diff() {
    lastKeys.clear();
    for (int j = 0; j < int(last.size()); ++j) lastKeys.push_back({last[j].key, j});
    std::sort(lastKeys.begin(), lastKeys.end());
    matched.assign(last.size(), 0);
    seq.clear();
    seqItem.clear();
    for (int i = 0; i < int(items.size()); ++i) {
      const Item& it = items[i];
      auto at = std::lower_bound(lastKeys.begin(), lastKeys.end(), std::make_pair(it.key, -1));
      if (at == lastKeys.end() || at->first != it.key) {
        dirty.push_back(it.box);
        continue;
      }
      const Item& old = last[at->second];
      matched[at->second] = 1;
      seq.push_back(at->second);
      seqItem.push_back(i);
      if (!sameLook(it, old)) {
        dirty.push_back(old.box);
        dirty.push_back(it.box);
      } else if (it.version != old.version) {
        Rect r = it.bitmap->changedSince(old.version);
        if (!r.empty()) dirty.push_back(changedBox(it, r));
      }
    }
    for (int j = 0; j < int(last.size()); ++j)
      if (!matched[j]) dirty.push_back(last[j].box);
    // Entries that changed places with others: all but a longest run kept
    // in the old order.
    markInOrder();
    for (size_t k = 0; k < seq.size(); ++k)
      if (!inOrder[k]) {
        dirty.push_back(last[seq[k]].box);
        dirty.push_back(items[seqItem[k]].box);
      }
  }

  // inOrder[k]: seq[k] belongs to a longest increasing subsequence of seq.
  void markInOrder() {
    const int n = static_cast<int>(seq.size());
    inOrder.assign(n, 0);
    tails.clear();
    prev.assign(n, -1);
    for (int k = 0; k < n; ++k) {
      auto pos = std::lower_bound(tails.begin(), tails.end(), seq[k], [&](int t, int v) { return seq[t] < v; });
      if (pos != tails.begin()) prev[k] = *(pos - 1);
      if (pos == tails.end())
        tails.push_back(k);
      else
        *pos = k;
    }
    for (int k = tails.empty() ? -1 : tails.back(); k >= 0; k = prev[k]) inOrder[k] = 1;
  }

  // Merges the dirty boxes into disjoint ones (overlapping boxes become
  // their bounding box); when they cover most of the target, the target.
  // Transformed entries are drawn whole or not at all: pixman steps its
  // samples along a row from where the drawn area starts, so a part of one
  // may round differently from the whole.
  void mergeDirty() {
    merged.clear();
    for (const pixman_box32_t& b : dirty) addMerged(b);
    for (bool grown = true; grown;) {
      grown = false;
      for (const Item& it : items) {
        if (it.plain || (it.dm.a == 1 && it.dm.d == 1 && it.dm.b == 0 && it.dm.c == 0)) continue;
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

  static bool overlap(const pixman_box32_t& a, const pixman_box32_t& b) {
    return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
  }
  static bool inside(const pixman_box32_t& a, const pixman_box32_t& b) {
    return a.x1 >= b.x1 && a.y1 >= b.y1 && a.x2 <= b.x2 && a.y2 <= b.y2;
  }

  void addMerged(pixman_box32_t b) {
    b = intersect(b, bounds);
    if (b.x2 <= b.x1 || b.y2 <= b.y1) return;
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

  // Clears the box to the background and draws every entry touching it,
  // clipped to it.
  void paintBox(BitmapData& target, const pixman_box32_t& box) {
    auto* dst = static_cast<pixman_image_t*>(target.pixmanImage());
    auto* surface = static_cast<cairo_surface_t*>(target.surface());
    const uint32_t bg = STAGE_BACKGROUND;
    auto ch = [&](int shift) { return static_cast<uint16_t>(((bg >> shift) & 0xFF) * 257); };
    pixman_color_t bgColor{ch(16), ch(8), ch(0), ch(24)};
    pixman_image_fill_boxes(PIXMAN_OP_SRC, dst, &bgColor, 1, &box);
    const Rect clip{double(box.x1), double(box.y1), double(box.x2 - box.x1), double(box.y2 - box.y1)};
    cairo_t* cr = nullptr;
    for (const Item& it : items) {
      const pixman_box32_t in = intersect(it.box, box);
      if (in.x2 <= in.x1 || in.y2 <= in.y1) continue;
      const BitmapData& b = *it.bitmap;
      if (it.plain) {
        if (cr) cairo_surface_flush(surface);
        pixman_image_t* mask = nullptr;
        if (it.alpha < 1) {
          pixman_color_t a{0, 0, 0, alphaShort(it.alpha)};
          mask = pixman_image_create_solid_fill(&a);
        }
        const int32_t tx = static_cast<int32_t>(it.dm.tx), ty = static_cast<int32_t>(it.dm.ty);
        pixman_image_composite32(PIXMAN_OP_OVER, static_cast<pixman_image_t*>(b.pixmanImage()), mask, dst, in.x1 - tx,
                                 in.y1 - ty, 0, 0, in.x1, in.y1, in.x2 - in.x1, in.y2 - in.y1);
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
      if (!vis.empty()) paintContent(cr, b, it.dm, vis, it.smooth, it.alpha, it.ct);
    }
    if (cr) cairo_destroy(cr);
  }
};

StageRenderer::StageRenderer() : impl_(std::make_unique<Impl>()) {}
StageRenderer::~StageRenderer() = default;

void StageRenderer::reset() {
  impl_->last.clear();
  impl_->targetId = 0;
}

void StageRenderer::render(const Stage& stage, BitmapData& target) {
  Impl& r = *impl_;
  const int pw = target.pixelWidth(), ph = target.pixelHeight();
  if (pw == 0 || ph == 0) return;
  r.scale = target.scale();
  r.bounds = {0, 0, pw, ph};
  r.boundsRect = {0, 0, double(pw), double(ph)};
  r.items.clear();
  if (stage.visible && stage.alpha > 0) r.collect(stage, stage.localMatrix(), stage.alpha, stage.colorTransform);
  r.dirty.clear();
  // A target drawn on by anyone else, or another one, is painted whole.
  if (target.id() != r.targetId || target.version() != r.targetVersion)
    r.dirty.push_back(r.bounds);
  else
    r.diff();
  r.mergeDirty();
  if (!r.merged.empty()) {
    auto* surface = static_cast<cairo_surface_t*>(target.surface());
    cairo_surface_flush(surface);
    Rect changed;
    for (const auto& b : r.merged) {
      r.paintBox(target, b);
      changed = changed.united({double(b.x1), double(b.y1), double(b.x2 - b.x1), double(b.y2 - b.y1)});
    }
    cairo_surface_flush(surface);
    cairo_surface_mark_dirty(surface);
    target.markDirty(changed);
  }
  r.targetId = target.id();
  r.targetVersion = target.version();
  std::swap(r.items, r.last);
}

}  // namespace pq::gfx

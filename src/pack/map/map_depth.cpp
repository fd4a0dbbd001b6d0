// Depth order of the map's objects: the main list (objContainer), the front
// list (frontContainer) and the building floors (tileBoothSprite).
#include <algorithm>
#include <cmath>
#include <memory_resource>

#include "app/application.h"
#include "pack/map/map_container.h"

namespace pq {

namespace {

// Entries ahead of the one read are asked from memory: they lie scattered.
constexpr size_t kAhead = 8;

// The entries side by side, apart from the larger objects they stand for:
// the re-sort reads every one each frame. Main thread only; never
// destroyed, as entries may be let go of while statics are torn down.
std::pmr::memory_resource* entryPool() {
  static auto* pool = new std::pmr::unsynchronized_pool_resource;
  return pool;
}

bool before(const DepthList::Key& a, const DepthList::Key& b) {
  if (a.bound1 != b.bound1) return a.bound1 > b.bound1;
  if (a.bound3 != b.bound3) return a.bound3 < b.bound3;
  return a.bound2 < b.bound2;
}

// The main list's bound1 are whole numbers (screen rows) over a span not
// much wider than the list: the keys are counted into their rows, back
// first and in list order, and each row is put in order by bound3 and
// bound2 by insertion, as a row changes little from one frame to the next.
// The cost stays the same per entry however crowded the rows. False, with
// the keys untouched, when the bounds are not of that kind.
bool sortByRows(DepthList& l) {
  auto& keys = l.keys;
  const size_t n = keys.size();
  double lo = keys[0].bound1, hi = lo;
  for (const DepthList::Key& k : keys) {
    if (!std::isfinite(k.bound1) || k.bound1 != std::floor(k.bound1)) return false;
    lo = std::min(lo, k.bound1);
    hi = std::max(hi, k.bound1);
  }
  if (hi - lo > 4.0 * static_cast<double>(n) + 1024) return false;
  auto& start = l.rowStart;
  start.assign(static_cast<size_t>(hi - lo) + 2, 0);
  for (const DepthList::Key& k : keys) ++start[static_cast<size_t>(hi - k.bound1) + 1];
  for (size_t r = 1; r < start.size(); ++r) start[r] += start[r - 1];
  auto& out = l.moved;
  out.resize(n);
  for (const DepthList::Key& k : keys) out[start[static_cast<size_t>(hi - k.bound1)]++] = k;
  // start[r] is now where row r + 1 begins.
  size_t from = 0;
  for (size_t r = 0; r + 1 < start.size(); ++r) {
    const size_t to = start[r];
    for (size_t i = from + 1; i < to; ++i) {
      if (!before(out[i], out[i - 1])) continue;
      const DepthList::Key k = out[i];
      size_t j = i;
      for (; j > from && before(k, out[j - 1]); --j) out[j] = out[j - 1];
      out[j] = k;
    }
    from = to;
  }
  keys.swap(out);
  return true;
}

// Last frame's order with the entries that moved out of step with their
// neighbours: those are taken out, sorted apart and merged back, ties going
// by the place in the list, which is the full stable sort's order.
void sortByMerging(DepthList& l) {
  auto& keys = l.keys;
  const size_t n = keys.size();
  auto byPlace = [](const DepthList::Key& a, const DepthList::Key& b) {
    if (before(a, b)) return true;
    return !before(b, a) && a.at < b.at;
  };
  auto& kept = l.kept;
  auto& moved = l.moved;
  kept.clear();
  moved.clear();
  for (size_t i = 0; i < n; ++i) {
    const DepthList::Key& k = keys[i];
    const bool out = (!kept.empty() && before(k, kept.back())) || (i + 1 < n && before(keys[i + 1], k));
    (out ? moved : kept).push_back(k);
  }
  std::sort(moved.begin(), moved.end(), byPlace);
  std::merge(kept.begin(), kept.end(), moved.begin(), moved.end(), keys.begin(), byPlace);
}

// Further back first: bound1 descending, then bound3 and bound2 ascending;
// equal entries keep their order. The bounds are copied side by side
// first, so the sort reads one array instead of every entry, and a list
// already in order is left as it is.
void sortList(DepthList& l) {
  auto& keys = l.keys;
  const size_t n = l.obj.size();
  keys.resize(n);
  for (size_t i = 0; i < n; ++i) {
    if (i + kAhead < n) __builtin_prefetch(l.obj[i + kAhead].get());
    const DepthEntry& e = *l.obj[i];
    keys[i] = {e.bound1, e.bound3, e.bound2, i};
  }
  if (std::is_sorted(keys.begin(), keys.end(), before)) return;
  if (!sortByRows(l)) sortByMerging(l);
  l.sorted.resize(keys.size());
  for (size_t i = 0; i < keys.size(); ++i) l.sorted[i] = std::move(l.obj[keys[i].at]);
  l.obj.swap(l.sorted);
}

DepthEntryPtr makeEntry(MapObject& o, bool wholeBound1) {
  auto e = std::allocate_shared<DepthEntry>(std::pmr::polymorphic_allocator<DepthEntry>(entryPool()));
  e->mc = &o;
  e->shown = o.display();
  e->bound1 = wholeBound1 ? std::trunc(o.bound1) : o.bound1;
  e->bound2 = o.bound2;
  e->bound3 = o.ydepth;
  return e;
}

// Moves the listed objects to the child positions 0, 1, 2 ... of the
// container in list order (in one pass when any is out of place). An entry
// leaves the list when its object is taken off the map (destroyITabs), so
// no name is looked up here.
void restack(DepthList& l, DisplayObject* container) {
  if (!container) return;
  std::vector<DisplayObject*>& order = l.order;
  const size_t n = l.obj.size();
  // The objects first, then those on the container, in place or not.
  order.resize(n);
  for (size_t i = 0; i < n; ++i) order[i] = l.obj[i]->shown;
  size_t kept = 0;
  bool inPlace = true;
  for (size_t i = 0; i < n; ++i) {
    if (i + kAhead < n && order[i + kAhead]) __builtin_prefetch(order[i + kAhead]);
    DisplayObject* d = order[i];
    if (!d || d->parent() != container) continue;
    if (inPlace && container->getChildAt(static_cast<int>(kept)) != d) inPlace = false;
    order[kept++] = d;
  }
  order.resize(kept);
  if (!inPlace) container->reorderChildren(order);
}

}  // namespace

void MapContainer::InsertTabs(MapObject& obj) {
  auto e = makeEntry(obj, true);
  tabs.obj.push_back(e);
  tabs.ref[obj.objectName()] = e;
}

void MapContainer::InsertTabsAlwaysFront(MapObject& obj) {
  auto e = makeEntry(obj, false);
  tabs.front.obj.push_back(e);
  tabs.front.ref[obj.objectName()] = e;
}

void MapContainer::AppliedNewTabs() { depthPending_ = true; }

void MapContainer::flushDepth() {
  if (!depthPending_) return;
  depthPending_ = false;
  sortList(tabs);
  SetObjectDepth(tabs);
}

void MapContainer::SetObjectDepth(DepthList& lists) { restack(lists, objContainer.get()); }

void MapContainer::AppliedNewTabsAlwaysFront() {
  sortList(tabs.front);
  SetObjectDepthAlwaysFront(tabs.front);
}

void MapContainer::SetObjectDepthAlwaysFront(DepthList& lists) { restack(lists, frontContainer.get()); }

void MapContainer::AppliedNewTabs_lantai() {
  std::stable_sort(lantaiDepth.begin(), lantaiDepth.end(), [](const FloorEntry& a, const FloorEntry& b) {
    if (a.bound1 != b.bound1) return a.bound1 > b.bound1;
    return a.ydepth < b.ydepth;
  });
  SetObjectDepth_lantai();
}

void MapContainer::SetObjectDepth_lantai() {
  if (!tileBoothSprite) return;
  // Raising each floor to the top in sorted order leaves the floors on the
  // topmost positions, in that order, above trash and area overlays.
  for (auto& f : lantaiDepth) {
    if (!f.ob || f.ob->parent() != tileBoothSprite.get()) continue;
    tileBoothSprite->setChildIndex(f.ob.get(), tileBoothSprite->numChildren() - 1);
  }
}

void MapContainer::destroyITabs(MapObject& obj, bool removeDepth, bool updatePaths, bool unwalk, bool quiet) {
  auto* owner = dynamic_cast<PathOwner*>(&obj);
  Point cell = owner ? owner->ptile : Point{-1, -1};
  if (unwalk && owner && map.walkable.get(cell)) map.walkable.set(cell, false);
  if (removeDepth) {
    auto it = std::find_if(tabs.obj.begin(), tabs.obj.end(), [&](const DepthEntryPtr& e) { return e->mc == &obj; });
    if (it != tabs.obj.end()) tabs.obj.erase(it);
    auto r = tabs.ref.find(obj.objectName());
    if (r != tabs.ref.end()) r->second = nullptr;
    obj.removingData();
    if (!quiet) AppliedNewTabs();
  }
  if (updatePaths && owner) {
    updateTilesPath_all(cell, false);
    if (!quiet && main) main->adaPathBaru = true;
  }
}

}  // namespace pq

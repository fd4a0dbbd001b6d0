// Bitmaps: premultiplied ARGB32 pixels shared with a cairo image surface.
#include "platform/bitmap.h"

#include <pixman.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

#include "platform/clip.h"
#include "platform/display.h"
#include "platform/painter.h"
#include "platform/render.h"

namespace pq {

namespace {

constexpr int MAX_PIXELS_SIDE = 32767;  // cairo's limit for image surfaces

uint32_t premultiply(uint32_t argb) {
  uint32_t a = argb >> 24;
  if (a == 255) return argb;
  if (a == 0) return 0;
  auto ch = [&](int shift) { return (((argb >> shift) & 0xFF) * a + 127) / 255 << shift; };
  return (a << 24) | ch(16) | ch(8) | ch(0);
}

uint32_t unpremultiply(uint32_t p) {
  uint32_t a = p >> 24;
  if (a == 255) return p;
  if (a == 0) return 0;
  auto ch = [&](int shift) { return std::min<uint32_t>(255, (((p >> shift) & 0xFF) * 255 + a / 2) / a) << shift; };
  return (a << 24) | ch(16) | ch(8) | ch(0);
}

// Source over destination, both premultiplied.
inline uint32_t over(uint32_t s, uint32_t d) {
  uint32_t sa = s >> 24;
  if (sa == 255) return s;
  if (sa == 0) return d;
  uint32_t inv = 255 - sa;
  uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    uint32_t v = ((s >> shift) & 0xFF) + (((d >> shift) & 0xFF) * inv + 127) / 255;
    out |= std::min<uint32_t>(v, 255) << shift;
  }
  return out;
}

// Brings in the pages under n pixels for writing before they are read: a
// page never touched is then taken at one fault, not mapped blank for the
// read first and copied again at the write.
void touchForWriting(uint32_t* p, int n) {
  const uintptr_t end = reinterpret_cast<uintptr_t>(p + n);
  for (uintptr_t at = reinterpret_cast<uintptr_t>(p); at < end; at = (at / 4096 + 1) * 4096)
    __atomic_fetch_or(reinterpret_cast<uint32_t*>(at), 0u, __ATOMIC_RELAXED);
}

int toPixel(double units, double scale) { return static_cast<int>(std::lround(units * scale)); }

struct PixelRect {
  int x0, y0, x1, y1;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
};

PixelRect pixelRect(const Rect& r, double scale, int pw, int ph) {
  PixelRect p{toPixel(r.x, scale), toPixel(r.y, scale), toPixel(r.right(), scale), toPixel(r.bottom(), scale)};
  p.x0 = std::max(p.x0, 0);
  p.y0 = std::max(p.y0, 0);
  p.x1 = std::min(p.x1, pw);
  p.y1 = std::min(p.y1, ph);
  return p;
}

bool sameScale(double a, double b) { return std::abs(a - b) < 1e-9; }

std::atomic<uint64_t> g_nextBitmapId{1};

}  // namespace

BitmapData::BitmapData(int w, int h, uint32_t fillArgb, double scale)
    : w_(std::max(w, 0)),
      h_(std::max(h, 0)),
      scale_(scale > 0 ? scale : DisplayObject::renderScale()),
      id_(newId()) {
  if (!(scale_ > 0)) scale_ = 1;
  allocate(fillArgb);
}

void BitmapData::allocate(uint32_t fillArgb) {
  double pw = std::ceil(w_ * scale_ - 1e-9), ph = std::ceil(h_ * scale_ - 1e-9);
  if (pw > MAX_PIXELS_SIDE || ph > MAX_PIXELS_SIDE)
    throw std::length_error("bitmap of " + std::to_string(w_) + " by " + std::to_string(h_) + " units at scale " +
                            std::to_string(scale_) + " is too large");
  pw_ = static_cast<int>(pw);
  ph_ = static_cast<int>(ph);
  // Transparent pixels come zeroed from the allocator (fresh pages need no
  // second pass); others are filled.
  const size_t n = static_cast<size_t>(pw_) * ph_;
  const uint32_t fill = premultiply(fillArgb);
  px_ = newPixels(n, fill == 0, huge_);
  if (fill != 0) std::fill_n(px_.get(), n, fill);
}

namespace {
// From this size on a buffer is mapped by itself: memory the allocator
// reuses would be cleared (and so taken) whole, and what it frees would
// stay with the process.
constexpr size_t MAPPED_BYTES = 128 * 1024;
constexpr size_t HUGE_BYTES = 16 << 20, HUGE_PAGE = 2 << 20;
}  // namespace

namespace {

// Large buffers are unmapped on a thread of their own: giving back the
// pages of a screen at a high scale takes the time of a frame.
constexpr size_t UNMAPPED_LATER_BYTES = 1 << 20, UNMAPPED_STEP = 256 << 10;
std::atomic<bool> g_unmapperGone{false};

class Unmapper {
 public:
  Unmapper() : thread_([this] { run(); }) {}
  ~Unmapper() {
    {
      std::lock_guard<std::mutex> l(mutex_);
      stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
    g_unmapperGone = true;
  }
  void add(void* p, size_t bytes) {
    {
      std::lock_guard<std::mutex> l(mutex_);
      queue_.push_back({p, bytes});
    }
    wake_.notify_one();
  }

 private:
  void run() {
    std::unique_lock<std::mutex> l(mutex_);
    for (;;) {
      wake_.wait(l, [&] { return stop_ || !queue_.empty(); });
      std::vector<std::pair<void*, size_t>> now;
      now.swap(queue_);
      l.unlock();
      for (auto [p, bytes] : now) {
        // The pages go a few at a time, so that the main thread's mappings
        // never wait long for the mappings' lock.
        for (size_t at = 0; at < bytes; at += UNMAPPED_STEP)
          madvise(static_cast<char*>(p) + at, std::min(UNMAPPED_STEP, bytes - at), MADV_DONTNEED);
        munmap(p, bytes);
      }
      l.lock();
      if (stop_ && queue_.empty()) return;
    }
  }
  std::mutex mutex_;
  std::condition_variable wake_;
  std::vector<std::pair<void*, size_t>> queue_;
  bool stop_ = false;
  std::thread thread_;
};

void unmap(void* p, size_t bytes) {
  if (bytes < UNMAPPED_LATER_BYTES || g_unmapperGone) {
    munmap(p, bytes);
    return;
  }
  static Unmapper later;
  later.add(p, bytes);
}

}  // namespace

void BitmapData::Free::operator()(uint32_t* p) const {
  if (mappedBytes)
    unmap(p, mappedBytes);
  else
    std::free(p);
}

std::shared_ptr<uint32_t[]> BitmapData::newPixels(size_t n, bool zeroed, bool huge) {
  const size_t bytes = (n ? n : 1) * 4;
  if (huge && bytes >= HUGE_BYTES) {
    // Each first touch of a huge page takes a single fault instead of
    // hundreds (the pixels start on one).
    void* mem = mmap(nullptr, bytes + HUGE_PAGE, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mem != MAP_FAILED) {
      char* at = static_cast<char*>(mem);
      char* start = reinterpret_cast<char*>((reinterpret_cast<uintptr_t>(at) + HUGE_PAGE - 1) & ~(HUGE_PAGE - 1));
      if (start > at) munmap(at, start - at);
      const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
      const size_t kept = (bytes + page - 1) / page * page;
      if (at + bytes + HUGE_PAGE > start + kept) munmap(start + kept, at + bytes + HUGE_PAGE - (start + kept));
      madvise(start, bytes, MADV_HUGEPAGE);
      return std::shared_ptr<uint32_t[]>(reinterpret_cast<uint32_t*>(start), Free{bytes});
    }
  }
  if (bytes >= MAPPED_BYTES) {
    // Short of mappings, the allocator's memory does.
    void* mem = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mem != MAP_FAILED) return std::shared_ptr<uint32_t[]>(static_cast<uint32_t*>(mem), Free{bytes});
  }
  auto* mem = static_cast<uint32_t*>(zeroed ? std::calloc(bytes, 1) : std::malloc(bytes));
  if (!mem) throw std::bad_alloc();
  return std::shared_ptr<uint32_t[]>(mem, Free{});
}

// Clears pixels [from, to); on a mapped buffer of its own, a long run's
// pages wholly inside are given back instead (they read as zeros from then
// on). Shorter runs are written: a bitmap cleared and drawn again frame after
// frame keeps its pages.
void BitmapData::clearPixels(size_t from, size_t to) {
  constexpr size_t RELEASED_PIXELS = 1 << 20;
  uint32_t* px = px_.get();
  const Free* f = std::get_deleter<Free>(px_);
  if (to - from >= RELEASED_PIXELS && f && f->mappedBytes && px_.use_count() == 1) {
    const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE)) / 4;  // pixels; the buffer starts on a page
    const size_t a = (from + page - 1) / page * page, b = to / page * page;
    if (b > a && madvise(px + a, (b - a) * 4, MADV_DONTNEED) == 0) {
      std::fill(px + from, px + a, 0u);
      std::fill(px + b, px + to, 0u);
      return;
    }
  }
  std::fill(px + from, px + to, 0u);
}

uint64_t BitmapData::newId() { return g_nextBitmapId++; }

BitmapData::~BitmapData() {
  if (kept_) keepNoMore(this);
  dropViews();
}

// The cairo surface and pixman image over the pixels, made again on demand.
void BitmapData::useHugePages() {
  if (huge_) return;
  huge_ = true;
  const size_t n = static_cast<size_t>(pw_) * ph_;
  if (version_ != 0 || px_.use_count() != 1 || n * 4 < HUGE_BYTES) return;
  // Not drawn on yet: every pixel is still the fill.
  const uint32_t fill = px_[0];
  dropViews();
  px_ = newPixels(n, fill == 0, true);
  if (fill != 0) std::fill_n(px_.get(), n, fill);
}

void BitmapData::dropViews() {
  if (surface_) cairo_surface_destroy(static_cast<cairo_surface_t*>(surface_));
  if (pixman_) pixman_image_unref(static_cast<pixman_image_t*>(pixman_));
  surface_ = nullptr;
  pixman_ = nullptr;
}

void BitmapData::unshare() {
  const size_t n = static_cast<size_t>(pw_) * ph_;
  auto mem = newPixels(n, true, huge_);
  // Runs of transparent pixels are there already: the pages they fill stay
  // unwritten.
  constexpr size_t RUN = 1024;
  const uint32_t* from = px_.get();
  for (size_t i = 0; i < n; i += RUN) {
    const size_t k = std::min(RUN, n - i);
    if (std::any_of(from + i, from + i + k, [](uint32_t p) { return p != 0; }))
      std::memcpy(mem.get() + i, from + i, k * 4);
  }
  dropViews();
  px_ = std::move(mem);
}

bool BitmapData::sharePixels(const BitmapData& src) {
  settle();
  src.settle();
  if (&src == this || src.pw_ != pw_ || src.ph_ != ph_ || !sameScale(src.scale_, scale_)) return false;
  if (kept_ && !kept_->inStep) kept_->replayable = false;
  if (src.surface_) cairo_surface_flush(static_cast<cairo_surface_t*>(src.surface_));
  dropViews();
  px_ = src.px_;
  markDirty({0, 0, double(pw_), double(ph_)});
  return true;
}

std::shared_ptr<BitmapData> BitmapData::clone() const {
  auto b = std::make_shared<BitmapData>(w_, h_, 0, scale_);
  b->sharePixels(*this);  // copied when either is written to
  return b;
}

void* BitmapData::surface() const {
  settle();
  if (!surface_) {
    cairo_surface_t* s;
    if (pw_ == 0 || ph_ == 0)
      s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 0, 0);
    else
      s = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(px_.get())),
                                              CAIRO_FORMAT_ARGB32, pw_, ph_, stride());
    surface_ = s;
  }
  return surface_;
}

void* BitmapData::pixmanImage() const {
  settle();
  if (!pixman_ && pw_ > 0 && ph_ > 0)
    pixman_ = pixman_image_create_bits(PIXMAN_a8r8g8b8, pw_, ph_, const_cast<uint32_t*>(px_.get()), stride());
  return pixman_;
}

uint32_t BitmapData::getPixel32(double x, double y) const {
  settle();
  int px = static_cast<int>(std::floor(x * scale_ + 1e-9)), py = static_cast<int>(std::floor(y * scale_ + 1e-9));
  if (px < 0 || py < 0 || px >= pw_ || py >= ph_) return 0;
  if (surface_) cairo_surface_flush(static_cast<cairo_surface_t*>(surface_));
  return unpremultiply(px_[static_cast<size_t>(py) * pw_ + px]);
}

void BitmapData::setPixel32(double x, double y, uint32_t argb) {
  // One stage unit: the block of pixels it covers at this scale.
  fillRect({std::floor(x), std::floor(y), 1, 1}, argb);
}

void BitmapData::fillRect(const Rect& r, uint32_t argb) {
  if (kept_ && !kept_->inStep) {
    // Kept as a step; one over the whole bitmap makes the steps before it moot.
    if (r.x <= 0 && r.y <= 0 && r.right() >= w_ && r.bottom() >= h_) {
      kept_->steps.clear();
      kept_->ran = 0;
      ++kept_->clears;
    }
    draw([r, argb](BitmapData& b) { b.fillRect(r, argb); });
    return;
  }
  own();
  PixelRect p = pixelRect(r, scale_, pw_, ph_);
  if (p.empty()) return;
  if (surface_) cairo_surface_flush(static_cast<cairo_surface_t*>(surface_));
  uint32_t v = premultiply(argb);
  auto holds = [&](int y) {
    const uint32_t* row = &px_[static_cast<size_t>(y) * pw_ + p.x0];
    return std::all_of(row, row + (p.x1 - p.x0), [v](uint32_t q) { return q == v; });
  };
  for (int y = p.y0; y < p.y1; ++y) {
    // Rows that already hold the colour are left alone: a page never
    // written (a blank canvas) stays unallocated.
    if (holds(y)) continue;
    if (v == 0 && p.x0 == 0 && p.x1 == pw_) {
      // Whole rows cleared: a run of them at once, its pages given back.
      int y1 = y + 1;
      while (y1 < p.y1 && !holds(y1)) ++y1;
      clearPixels(static_cast<size_t>(y) * pw_, static_cast<size_t>(y1) * pw_);
      y = y1;
      continue;
    }
    std::fill_n(&px_[static_cast<size_t>(y) * pw_ + p.x0], p.x1 - p.x0, v);
  }
  if (surface_) cairo_surface_mark_dirty(static_cast<cairo_surface_t*>(surface_));
  markDirty({double(p.x0), double(p.y0), double(p.x1 - p.x0), double(p.y1 - p.y0)});
}

void BitmapData::copyPixels(const BitmapData& src, const Rect& srcRect, Point dest, bool mergeAlpha) {
  own();
  src.settle();
  if (srcRect.empty() || src.pw_ == 0 || src.ph_ == 0 || pw_ == 0 || ph_ == 0) return;
  if (!sameScale(src.scale_, scale_)) {
    // Different pixel sizes: let cairo resample.
    cairo_t* cr = cairo_create(static_cast<cairo_surface_t*>(surface()));
    Rect target{dest.x * scale_, dest.y * scale_, srcRect.w * scale_, srcRect.h * scale_};
    cairo_rectangle(cr, std::round(target.x), std::round(target.y), std::round(target.right()) - std::round(target.x),
                    std::round(target.bottom()) - std::round(target.y));
    cairo_clip(cr);
    cairo_translate(cr, target.x, target.y);
    cairo_scale(cr, scale_ / src.scale_, scale_ / src.scale_);
    cairo_set_source_surface(cr, static_cast<cairo_surface_t*>(src.surface()), -srcRect.x * src.scale_,
                             -srcRect.y * src.scale_);
    cairo_pattern_set_filter(cairo_get_source(cr), gfx::bitmapFilter());
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_set_operator(cr, mergeAlpha ? CAIRO_OPERATOR_OVER : CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    double x1, y1, x2, y2;
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    cairo_user_to_device(cr, &x1, &y1);
    cairo_user_to_device(cr, &x2, &y2);
    cairo_destroy(cr);
    cairo_surface_mark_dirty(static_cast<cairo_surface_t*>(surface_));
    markDirty(Rect{std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1)}.intersected(
        {0, 0, double(pw_), double(ph_)}));
    return;
  }
  int sx0 = toPixel(srcRect.x, scale_), sy0 = toPixel(srcRect.y, scale_);
  int sx1 = toPixel(srcRect.right(), scale_), sy1 = toPixel(srcRect.bottom(), scale_);
  int dx0 = toPixel(dest.x, scale_), dy0 = toPixel(dest.y, scale_);
  // Clip to the source, then to the destination.
  if (sx0 < 0) dx0 -= sx0, sx0 = 0;
  if (sy0 < 0) dy0 -= sy0, sy0 = 0;
  sx1 = std::min(sx1, src.pw_);
  sy1 = std::min(sy1, src.ph_);
  if (dx0 < 0) sx0 -= dx0, dx0 = 0;
  if (dy0 < 0) sy0 -= dy0, dy0 = 0;
  int w = std::min(sx1 - sx0, pw_ - dx0), h = std::min(sy1 - sy0, ph_ - dy0);
  if (w <= 0 || h <= 0) return;
  if (src.surface_) cairo_surface_flush(static_cast<cairo_surface_t*>(src.surface_));
  if (surface_) cairo_surface_flush(static_cast<cairo_surface_t*>(surface_));
  if (mergeAlpha && &src != this) {
    // Pixman's source-over on premultiplied pixels rounds as over() does,
    // many pixels at a time. The source gets an image of its own for this
    // copy: frame caches are read by several threads at once.
    pixman_image_t* from = pixman_image_create_bits(PIXMAN_a8r8g8b8, src.pw_, src.ph_,
                                                    const_cast<uint32_t*>(src.px_.get()), src.stride());
    auto* to = static_cast<pixman_image_t*>(pixmanImage());
    // Only the source's inked columns, a block of rows at a time: over a
    // transparent pixel the destination stays as it is, its pages unwritten.
    auto inked = [&](int y) {
      const uint32_t* row = &src.px_[static_cast<size_t>(sy0 + y) * src.pw_ + sx0];
      int a = 0, b = w;
      while (a < b && row[a] == 0) ++a;
      while (b > a && row[b - 1] == 0) --b;
      return std::pair{a, b};
    };
    constexpr int BLOCK = 16;
    for (int y = 0; y < h;) {
      auto [a, b] = inked(y);
      int y1 = y + 1;
      for (; a < b && y1 < h && y1 - y < BLOCK; ++y1) {
        auto [c, d] = inked(y1);
        if (c >= d) break;
        a = std::min(a, c);
        b = std::max(b, d);
      }
      if (a < b) {
        for (int r = y; r < y1; ++r) touchForWriting(&px_[static_cast<size_t>(dy0 + r) * pw_ + dx0 + a], b - a);
        pixman_image_composite32(PIXMAN_OP_OVER, from, nullptr, to, sx0 + a, sy0 + y, 0, 0, dx0 + a, dy0 + y, b - a,
                                 y1 - y);
      }
      y = y1;
    }
    pixman_image_unref(from);
    if (surface_) cairo_surface_mark_dirty(static_cast<cairo_surface_t*>(surface_));
    markDirty({double(dx0), double(dy0), double(w), double(h)});
    return;
  }
  // A copy within one bitmap may overlap: read from a snapshot of the rows.
  std::vector<uint32_t> snapshot;
  const uint32_t* from = src.px_.get();
  int fromStride = src.pw_;
  if (&src == this) {
    snapshot.resize(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
      std::memcpy(&snapshot[static_cast<size_t>(y) * w], &px_[static_cast<size_t>(sy0 + y) * pw_ + sx0],
                  sizeof(uint32_t) * w);
    from = snapshot.data();
    fromStride = w;
    sx0 = sy0 = 0;
  }
  for (int y = 0; y < h; ++y) {
    const uint32_t* s = from + static_cast<size_t>(sy0 + y) * fromStride + sx0;
    uint32_t* d = &px_[static_cast<size_t>(dy0 + y) * pw_ + dx0];
    // Only changed pixels are written, so the untouched pages of a blank
    // canvas stay unallocated.
    if (!mergeAlpha) {
      if (std::memcmp(d, s, sizeof(uint32_t) * w) != 0) std::memcpy(d, s, sizeof(uint32_t) * w);
    } else {
      for (int x = 0; x < w; ++x)
        if (s[x] != 0) {
          const uint32_t v = over(s[x], d[x]);
          if (v != d[x]) d[x] = v;
        }
    }
  }
  if (surface_) cairo_surface_mark_dirty(static_cast<cairo_surface_t*>(surface_));
  markDirty({double(dx0), double(dy0), double(w), double(h)});
}

void BitmapData::clearWhereMask(const BitmapData& mask, const Rect& srcRect, Point dest) {
  own();
  mask.settle();
  if (srcRect.empty() || mask.pw_ == 0 || mask.ph_ == 0 || pw_ == 0 || ph_ == 0) return;
  if (mask.surface_) cairo_surface_flush(static_cast<cairo_surface_t*>(mask.surface_));
  if (surface_) cairo_surface_flush(static_cast<cairo_surface_t*>(surface_));
  const double ms = mask.scale_;
  int mx0 = toPixel(srcRect.x, ms), my0 = toPixel(srcRect.y, ms);
  int mx1 = toPixel(srcRect.right(), ms), my1 = toPixel(srcRect.bottom(), ms);
  auto maskAt = [&](int mx, int my) -> bool {
    if (mx < mx0 || my < my0 || mx >= mx1 || my >= my1) return false;
    if (mx < 0 || my < 0 || mx >= mask.pw_ || my >= mask.ph_) return false;
    return mask.px_[static_cast<size_t>(my) * mask.pw_ + mx] != 0;
  };
  int tx0 = toPixel(dest.x, scale_), ty0 = toPixel(dest.y, scale_);
  int tx1, ty1;
  bool same = sameScale(ms, scale_);
  if (same) {
    tx1 = tx0 + (mx1 - mx0);
    ty1 = ty0 + (my1 - my0);
  } else {
    tx1 = toPixel(dest.x + srcRect.w, scale_);
    ty1 = toPixel(dest.y + srcRect.h, scale_);
  }
  int cx0 = std::max(tx0, 0), cy0 = std::max(ty0, 0), cx1 = std::min(tx1, pw_), cy1 = std::min(ty1, ph_);
  if (cx1 <= cx0 || cy1 <= cy0) return;
  for (int ty = cy0; ty < cy1; ++ty) {
    uint32_t* row = &px_[static_cast<size_t>(ty) * pw_];
    for (int tx = cx0; tx < cx1; ++tx) {
      int mx, my;
      if (same) {
        mx = mx0 + (tx - tx0);
        my = my0 + (ty - ty0);
      } else {
        mx = static_cast<int>(std::floor(((tx + 0.5) / scale_ - dest.x + srcRect.x) * ms));
        my = static_cast<int>(std::floor(((ty + 0.5) / scale_ - dest.y + srcRect.y) * ms));
      }
      if (row[tx] != 0 && maskAt(mx, my)) row[tx] = 0;
    }
  }
  if (surface_) cairo_surface_mark_dirty(static_cast<cairo_surface_t*>(surface_));
  markDirty({double(cx0), double(cy0), double(cx1 - cx0), double(cy1 - cy0)});
}

void BitmapData::drawFrame(const ClipKind& kind, int frame, double tx, double ty, bool smoothing) {
  own();
  if (pw_ == 0 || ph_ == 0 || !kind.hasArt()) return;
  if (!sameScale(scale_, DisplayObject::renderScale())) {
    // The cache is at the render scale: draw the vector art itself instead.
    paint([&](Painter& p) {
      p.translate(tx, ty);
      kind.drawFrame(p, frame);
    });
    return;
  }
  Content c = kind.frameContent(frame);
  if (c.bitmap) blitArt(*c.bitmap, c.origin, c.smoothing, tx, ty, smoothing);
}

void BitmapData::drawFrameUncached(const ClipKind& kind, int frame, double tx, double ty, bool smoothing) {
  own();
  if (pw_ == 0 || ph_ == 0 || !kind.hasArt()) return;
  ClipKind::FrameArt art = kind.recordFrame(frame, scale_);
  if (art.bitmap) blitArt(*art.bitmap, art.origin, true, tx, ty, smoothing);
}

// Frame art recorded at this bitmap's scale, drawn with its origin at (tx, ty).
void BitmapData::blitArt(const BitmapData& b, Point origin, bool artSmoothing, double tx, double ty, bool smoothing) {
  own();
  if (b.pixelWidth() == 0 || b.pixelHeight() == 0) return;
  double x = (tx + origin.x) * scale_, y = (ty + origin.y) * scale_;
  cairo_t* cr = cairo_create(static_cast<cairo_surface_t*>(surface()));
  cairo_rectangle(cr, x, y, b.pixelWidth(), b.pixelHeight());
  cairo_set_source_surface(cr, static_cast<cairo_surface_t*>(b.surface()), x, y);
  cairo_pattern_set_filter(cairo_get_source(cr), gfx::bitmapFilter(smoothing && artSmoothing));
  cairo_fill(cr);
  cairo_destroy(cr);
  cairo_surface_mark_dirty(static_cast<cairo_surface_t*>(surface_));
  markDirty(Rect{std::floor(x), std::floor(y), double(b.pixelWidth() + 1), double(b.pixelHeight() + 1)}.intersected(
      {0, 0, double(pw_), double(ph_)}));
}

void BitmapData::drawObject(const DisplayObject& obj, const Matrix& m, bool smoothing) {
  own();
  if (pw_ == 0 || ph_ == 0) return;
  cairo_t* cr = cairo_create(static_cast<cairo_surface_t*>(surface()));
  gfx::drawTree(cr, scale_, obj, m, false, smoothing);
  cairo_destroy(cr);
  cairo_surface_mark_dirty(static_cast<cairo_surface_t*>(surface_));
  markDirty({0, 0, double(pw_), double(ph_)});
}

void BitmapData::paint(const std::function<void(Painter&)>& fn) {
  own();
  if (pw_ == 0 || ph_ == 0) return;
  cairo_t* cr = gfx::createContext(*this);
  Painter::Impl impl{cr, scale_};
  {
    Painter p(&impl);
    fn(p);
  }
  cairo_destroy(cr);
  cairo_surface_mark_dirty(static_cast<cairo_surface_t*>(surface_));
  markDirty({0, 0, double(pw_), double(ph_)});
}

Rect BitmapData::takeDirty() {
  settle();
  Rect r = dirty_;
  dirty_ = {};
  return r;
}

void BitmapData::markDirty(const Rect& pixelRect) {
  dirty_ = dirty_.united(pixelRect);
  ++version_;
  if (changes_ == HISTORY) {
    history_[1].rect = history_[1].rect.united(history_[0].rect);
    std::move(history_ + 1, history_ + HISTORY, history_);
    --changes_;
  }
  history_[changes_++] = {version_, pixelRect};
}

Rect BitmapData::changedSince(uint64_t version) const {
  settle();
  Rect r;
  for (int i = changes_ - 1; i >= 0 && history_[i].version > version; --i) r = r.united(history_[i].rect);
  return r;
}

const std::vector<BitmapData::InkSpan>& BitmapData::ink(int y0, int y1) const {
  settle();
  const int bands = (ph_ + INK_BAND - 1) / INK_BAND;
  if (!inkKnown_) {
    ink_.assign(bands, {});
    inkFresh_.assign(bands, 0);
    inkVersion_ = version_;
    inkKnown_ = true;
  } else if (inkVersion_ != version_) {
    // The bands the changes since met are looked at again when asked for.
    Rect r = changedSince(inkVersion_).intersected({0, 0, double(pw_), double(ph_)});
    if (!r.empty()) {
      const int c0 = static_cast<int>(std::floor(r.y)) / INK_BAND;
      const int c1 = std::min(bands, (static_cast<int>(std::ceil(r.bottom())) + INK_BAND - 1) / INK_BAND);
      std::fill(inkFresh_.begin() + c0, inkFresh_.begin() + std::max(c0, c1), 0);
    }
    inkVersion_ = version_;
  }
  const int b0 = std::max(y0, 0) / INK_BAND, b1 = std::min(bands, (std::min(y1, ph_) + INK_BAND - 1) / INK_BAND);
  bool flushed = false;
  for (int b = b0; b < b1; ++b) {
    if (inkFresh_[b]) continue;
    if (!flushed && surface_) cairo_surface_flush(static_cast<cairo_surface_t*>(surface_));
    flushed = true;
    int x1 = pw_, x2 = 0;
    for (int y = b * INK_BAND; y < std::min(ph_, (b + 1) * INK_BAND); ++y) {
      const uint32_t* row = &px_[static_cast<size_t>(y) * pw_];
      const uint32_t* first = std::find_if(row, row + pw_, [](uint32_t p) { return p != 0; });
      if (first == row + pw_) continue;
      const uint32_t* last = row + pw_;
      while (last[-1] == 0) --last;
      x1 = std::min(x1, static_cast<int>(first - row));
      x2 = std::max(x2, static_cast<int>(last - row));
    }
    ink_[b] = x1 < x2 ? InkSpan{x1, x2} : InkSpan{};
    inkFresh_[b] = 1;
  }
  return ink_;
}

bool BitmapData::savePng(const std::string& path) const {
  settle();
  if (pw_ == 0 || ph_ == 0) return false;
  auto* s = static_cast<cairo_surface_t*>(surface());
  cairo_surface_flush(s);
  return cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

namespace gfx {

cairo_t* createContext(BitmapData& b) {
  cairo_t* cr = cairo_create(static_cast<cairo_surface_t*>(b.surface()));
  cairo_scale(cr, b.scale(), b.scale());
  cairo_set_antialias(cr, artAntialias());
  return cr;
}

}  // namespace gfx

}  // namespace pq

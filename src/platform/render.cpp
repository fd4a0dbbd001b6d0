// The renderer: display-object trees into cairo targets, and recorded art.
#include "platform/render.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>

#include "platform/quality.h"
#include "platform/stage.h"

namespace pq::gfx {

// The render quality in use (see platform/quality.h).
RenderQuality g_quality = RenderQuality::High;

namespace {

// Passed down the tree walk unchanged, except that drawNode narrows the clip in a copy for the
// subtree of a clipped object.
struct Ctx {
  cairo_t* cr;
  double scale;
  bool smoothing;
  Rect clip;  // device pixels
};

cairo_matrix_t toCairo(const Matrix& m) {
  cairo_matrix_t cm;
  cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
  return cm;
}

void paintBitmap(cairo_t* cr, const BitmapData& b, cairo_surface_t* src, const cairo_matrix_t& dm, bool smoothing,
                 double alpha) {
  cairo_save(cr);
  // Replaces the current matrix instead of adding to it, so dm must be the whole mapping from
  // bitmap pixels to target pixels.
  cairo_set_matrix(cr, &dm);
  cairo_rectangle(cr, 0, 0, b.pixelWidth(), b.pixelHeight());
  cairo_clip(cr);
  cairo_set_source_surface(cr, src ? src : static_cast<cairo_surface_t*>(b.surface()), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), bitmapFilter(smoothing));
  if (alpha >= 1)
    cairo_paint(cr);
  else
    cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
}

void drawInside(Ctx& ctx, const DisplayObject& obj, const Matrix& m, double alpha, const ColorTransform& ct);

void drawContent(Ctx& ctx, const Content& c, const Matrix& m, double alpha, const ColorTransform& ct) {
  const BitmapData& b = *c.bitmap;
  Matrix dm;
  if (!contentMatrix(b, c.origin, m, ctx.scale, dm)) return;
  // Only the part inside the target's clip is ever touched.
  Rect vis = dm.apply(Rect{0, 0, double(b.pixelWidth()), double(b.pixelHeight())}).intersected(ctx.clip);
  if (vis.empty()) return;
  paintContent(ctx.cr, b, dm, vis, ctx.smoothing && c.smoothing, alpha, ct);
}

void drawNode(Ctx& ctx, const DisplayObject& obj, const Matrix& m, double alpha, const ColorTransform& ct) {
  if (obj.clipRect) {
    Ctx inner = ctx;
    // The narrowed clip is used twice: in inner, to skip content that cannot show, and in cairo
    // below, to cut the pixels.
    inner.clip = ctx.clip.intersected(clipPixels(*obj.clipRect, m, ctx.scale));
    if (inner.clip.empty()) return;
    cairo_save(ctx.cr);
    cairo_rectangle(ctx.cr, inner.clip.x, inner.clip.y, inner.clip.w, inner.clip.h);
    cairo_clip(ctx.cr);
    drawInside(inner, obj, m, alpha, ct);
    cairo_restore(ctx.cr);
    return;
  }
  drawInside(ctx, obj, m, alpha, ct);
}

// Draws the object's own content first and then its children in order, so later children cover
// earlier ones. Alphas multiply on the way down: 0.5 inside 0.5 draws at 0.25, each bitmap faded
// on its own.
void drawInside(Ctx& ctx, const DisplayObject& obj, const Matrix& m, double alpha, const ColorTransform& ct) {
  Content c = obj.content();
  if (c.bitmap) drawContent(ctx, c, m, alpha, ct);
  for (const auto& child : obj.children()) {
    if (!child->visible || child->alpha <= 0) continue;
    drawNode(ctx, *child, m * child->localMatrix(), alpha * child->alpha, ct.concat(child->colorTransform));
  }
}

uint32_t to255(double v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); }

}  // namespace

Rect clipPixels(const Rect& local, const Matrix& m, double scale) {
  const Rect r = (Matrix{scale, 0, 0, scale, 0, 0} * m).apply(local);
  const double x0 = std::round(r.x), y0 = std::round(r.y);
  return {x0, y0, std::round(r.right()) - x0, std::round(r.bottom()) - y0};
}

bool contentMatrix(const BitmapData& b, Point origin, const Matrix& m, double scale, Matrix& dm) {
  if (b.pixelWidth() <= 0 || b.pixelHeight() <= 0) return false;
  const double inv = 1 / b.scale();
  // Applied from right to left: bitmap pixels to local units at origin, then through m, then to
  // target pixels. A bitmap of scale 2 at origin (3, 0), with m the identity and a target scale of
  // 2, gets a = 1 and tx = 6.
  dm = Matrix{scale, 0, 0, scale, 0, 0} * m * Matrix{inv, 0, 0, inv, origin.x, origin.y};
  // Unscaled content lands on whole pixels: sharp, and pixman copies it
  // without filtering.
  if (std::abs(dm.a - 1) < 1e-9 && std::abs(dm.d - 1) < 1e-9 && std::abs(dm.b) < 1e-9 && std::abs(dm.c) < 1e-9) {
    // Writes exact ones and zeros, since StageRenderer compares with == to find whole-pixel
    // offsets.
    dm = {1, 0, 0, 1, std::round(dm.tx), std::round(dm.ty)};
  }
  double det = dm.a * dm.d - dm.b * dm.c;
  // Rejects matrices that collapse the bitmap or hold NaN or infinity, because cairo enters an
  // error state on a matrix it cannot invert.
  return std::isfinite(det) && std::abs(det) >= 1e-12;
}

void paintContent(cairo_t* cr, const BitmapData& b, const Matrix& dm, const Rect& vis, bool smooth, double alpha,
                  const ColorTransform& ct, cairo_surface_t* src) {
  cairo_matrix_t cdm = toCairo(dm);
  alpha = std::min(alpha, 1.0);
  if (ct.identity()) {
    paintBitmap(cr, b, src, cdm, smooth, alpha);
    return;
  }
  // A colour transform works on this object's pixels: draw them into a
  // group the size of their visible box, transform, then composite.
  double x0 = std::floor(vis.x), y0 = std::floor(vis.y);
  // Rounded outward, so edge pixels that are only partly covered still belong to the group.
  double x1 = std::ceil(vis.right()), y1 = std::ceil(vis.bottom());
  cairo_save(cr);
  cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
  cairo_clip(cr);
  cairo_push_group_with_content(cr, CAIRO_CONTENT_COLOR_ALPHA);
  // Drawn at full alpha: the colour transform must see the object's own pixels, and its alpha is
  // applied once, when the group is composited.
  paintBitmap(cr, b, src, cdm, smooth, 1);
  cairo_pattern_t* group = cairo_pop_group(cr);
  cairo_surface_t* gs = nullptr;
  if (cairo_pattern_get_surface(group, &gs) == CAIRO_STATUS_SUCCESS &&
      cairo_surface_get_type(gs) == CAIRO_SURFACE_TYPE_IMAGE) {
    // Cairo must finish its drawing before the pixels are touched directly, and be told afterwards
    // that they changed.
    cairo_surface_flush(gs);
    applyColorTransform(reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(gs)), cairo_image_surface_get_width(gs),
                        cairo_image_surface_get_height(gs), cairo_image_surface_get_stride(gs), ct);
    cairo_surface_mark_dirty(gs);
  }
  cairo_set_source(cr, group);
  if (alpha >= 1)
    cairo_paint(cr);
  else
    cairo_paint_with_alpha(cr, alpha);
  cairo_pattern_destroy(group);
  cairo_restore(cr);
}

void drawTree(cairo_t* cr, double scale, const DisplayObject& obj, const Matrix& m, bool withOwnState,
              bool smoothing) {
  double x1, y1, x2, y2;
  // These extents are in user space and count as pixels only because the matrix is the identity
  // here.
  cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
  Ctx ctx{cr, scale, smoothing, {x1, y1, x2 - x1, y2 - y1}};
  if (ctx.clip.empty()) return;
  if (withOwnState) {
    if (!obj.visible || obj.alpha <= 0) return;
    drawNode(ctx, obj, m * obj.localMatrix(), obj.alpha, obj.colorTransform);
  } else {
    drawNode(ctx, obj, m, 1, ColorTransform{});
  }
}

void renderStage(const Stage& stage, BitmapData& target) {
  // This rectangle is in stage units, while the markDirty at the end takes pixels.
  target.fillRect({0, 0, double(STAGE_W), double(STAGE_H)}, STAGE_BACKGROUND);
  if (target.pixelWidth() == 0 || target.pixelHeight() == 0) return;
  auto* surface = static_cast<cairo_surface_t*>(target.surface());
  cairo_t* cr = cairo_create(surface);
  drawTree(cr, target.scale(), stage, Matrix{}, true);
  cairo_destroy(cr);
  cairo_surface_mark_dirty(surface);
  target.markDirty({0, 0, double(target.pixelWidth()), double(target.pixelHeight())});
}

// Works in place on premultiplied ARGB. The factors depend only on a pixel's alpha, so they are
// worked out once for each alpha and then looked up.
void applyColorTransform(uint32_t* px, int w, int h, int strideBytes, const ColorTransform& ct) {
  if (!px || ct.identity() || w <= 0 || h <= 0) return;
  // For each alpha a: the new alpha, and each channel's c -> c * k + o
  // clamped to [0, hi] (the un-premultiplied v * mul + off, clamped to
  // 0..1, premultiplied by the new alpha), in 16.16 fixed point.
  struct Row {
    int64_t k[3], o[3], hi;
    uint32_t alpha;
  };
  // Entry 0 is left unset; the pixel loop skips transparent pixels before any lookup, so they stay
  // transparent even with a positive aOff.
  std::array<Row, 256> t;
  const double mul[3] = {ct.rMul, ct.gMul, ct.bMul}, off[3] = {ct.rOff, ct.gOff, ct.bOff};
  constexpr double ONE = 65536;
  for (int a = 1; a < 256; ++a) {
    const double na = std::clamp(a / 255.0 * ct.aMul + ct.aOff, 0.0, 1.0), NA = na * 255;
    Row& r = t[a];
    r.alpha = to255(na) << 24;
    r.hi = std::llround(NA * ONE);
    for (int ch = 0; ch < 3; ++ch) {
      // Dividing by a undoes the old premultiplication and NA applies the new one. With aMul 0.5
      // and a = 200, NA is 100, so k is 0.5 for a multiplier of 1 and a stored red of 120 becomes
      // 60.
      r.k[ch] = std::llround(mul[ch] * NA / a * ONE);
      r.o[ch] = std::llround(off[ch] * NA * ONE);
    }
  }
  auto channel = [](uint32_t c, int64_t k, int64_t o, int64_t hi) {
    // Adding 32768, half of 65536, rounds to nearest. The limit hi keeps a channel from exceeding
    // the new alpha, as premultiplied pixels require.
    return static_cast<uint32_t>((std::clamp<int64_t>(c * k + o, 0, hi) + 32768) >> 16);
  };
  for (int y = 0; y < h; ++y) {
    // The stride is in bytes, so rows are stepped through a byte pointer.
    uint32_t* row = reinterpret_cast<uint32_t*>(reinterpret_cast<unsigned char*>(px) + static_cast<size_t>(y) * strideBytes);
    for (uint32_t* p = row; p != row + w; ++p) {
      const uint32_t v = *p, a = v >> 24;
      if (a == 0) continue;
      const Row& r = t[a];
      *p = r.alpha | channel((v >> 16) & 0xFF, r.k[0], r.o[0], r.hi) << 16 |
           channel((v >> 8) & 0xFF, r.k[1], r.o[1], r.hi) << 8 | channel(v & 0xFF, r.k[2], r.o[2], r.hi);
    }
  }
}

// Runs draw once into an unbounded recording, measures the ink, then replays it into a bitmap just
// large enough. The painter exists only during the call, so draw must not keep it.
Art recordArt(const std::function<void(Painter&)>& draw, double scale) {
  Art art;
  cairo_surface_t* rec = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
  cairo_t* cr = cairo_create(rec);
  cairo_scale(cr, scale, scale);
  cairo_set_antialias(cr, artAntialias());
  {
    Painter::Impl impl{cr, scale};
    Painter p(&impl);
    draw(p);
  }
  cairo_destroy(cr);
  double x, y, w, h;
  cairo_recording_surface_ink_extents(rec, &x, &y, &w, &h);
  // Written as a negation so that NaN sizes also count as empty.
  if (!(w > 0 && h > 0) || !std::isfinite(w) || !std::isfinite(h)) {
    art.bitmap = std::make_shared<BitmapData>(0, 0, 0, scale);
    cairo_surface_destroy(rec);
    return art;
  }
  // Whole pixels around the ink, kept inside what a bitmap can hold.
  constexpr double LIMIT = 16383;
  // The small tolerance absorbs rounding noise: an edge at 9.9999999 starts at pixel 10 and does
  // not add an almost empty column.
  double px0 = std::clamp(std::floor(x + 1e-6), -LIMIT, LIMIT), py0 = std::clamp(std::floor(y + 1e-6), -LIMIT, LIMIT);
  double px1 = std::clamp(std::ceil(x + w - 1e-6), -LIMIT, LIMIT), py1 = std::clamp(std::ceil(y + h - 1e-6), -LIMIT, LIMIT);
  if (px1 <= px0 || py1 <= py0) {
    art.bitmap = std::make_shared<BitmapData>(0, 0, 0, scale);
    cairo_surface_destroy(rec);
    return art;
  }
  // The bitmap is sized in whole units, so 101 pixels at scale 2 are 50.5 units and ask for 51.
  // The bounds below keep the 50.5.
  int uw = static_cast<int>(std::ceil((px1 - px0) / scale - 1e-9));
  int uh = static_cast<int>(std::ceil((py1 - py0) / scale - 1e-9));
  art.bitmap = std::make_shared<BitmapData>(uw, uh, 0, scale);
  auto* surface = static_cast<cairo_surface_t*>(art.bitmap->surface());
  cairo_t* out = cairo_create(surface);
  // Moves the ink's top-left pixel to (0, 0). The shift is a whole number of pixels, so the
  // antialiasing matches the recorded position.
  cairo_set_source_surface(out, rec, -px0, -py0);
  cairo_paint(out);
  cairo_destroy(out);
  cairo_surface_mark_dirty(surface);
  art.bitmap->markDirty({0, 0, double(art.bitmap->pixelWidth()), double(art.bitmap->pixelHeight())});
  art.origin = {px0 / scale, py0 / scale};
  art.bounds = {art.origin.x, art.origin.y, (px1 - px0) / scale, (py1 - py0) / scale};
  cairo_surface_destroy(rec);
  return art;
}

cairo_antialias_t artAntialias() {
  switch (g_quality) {
    case RenderQuality::Medium: return CAIRO_ANTIALIAS_FAST;
    case RenderQuality::Low: return CAIRO_ANTIALIAS_NONE;
    default: return CAIRO_ANTIALIAS_GRAY;
  }
}

cairo_filter_t bitmapFilter(bool smoothing) {
  return smoothing && g_quality != RenderQuality::Low ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST;
}

// At render scale 2 the keys are 2, 1002 and 2002 for high, medium and low; they stay apart as
// long as scales are below 1000.
double artCacheKey() { return DisplayObject::renderScale() + 1000.0 * static_cast<int>(g_quality); }

namespace {

// The art budget in force: its time left, in nanoseconds (main thread only).
bool g_budgeted = false, g_spendNext = false;
int64_t g_budgetLeft = 0;
int g_putOff = 0;

int64_t nowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

ArtBudget::ArtBudget(double ms) {
  g_budgeted = true;
  // A negative balance means the budget is already spent, so after spendNext even the first
  // drawing may wait. The flag is cleared below and affects one budget only.
  g_budgetLeft = g_spendNext ? -1 : static_cast<int64_t>(ms * 1e6);
  g_spendNext = false;
  g_putOff = 0;
}

void ArtBudget::spendNext() { g_spendNext = true; }

// Once the budget ends, artMayWait returns false again and drawing is not put off.
ArtBudget::~ArtBudget() { g_budgeted = false; }

int ArtBudget::putOff() const { return g_putOff; }

// A budget of nothing still lets one drawing through: every picture moves on.
bool artMayWait() {
  // Tests the time already used and not the cost of the coming drawing, so the drawing that
  // overruns the budget is still finished.
  if (!g_budgeted || g_budgetLeft >= 0) return false;
  ++g_putOff;
  return true;
}

// A start of 0 marks a timer begun without a budget; the destructor then charges nothing, even if
// a budget has begun since.
ArtTimer::ArtTimer() : start_(g_budgeted ? nowNs() : 0) {}

ArtTimer::~ArtTimer() {
  if (g_budgeted && start_) g_budgetLeft -= nowNs() - start_;
}

}  // namespace pq::gfx

namespace pq {

void setRenderQuality(RenderQuality q) { gfx::g_quality = q; }
RenderQuality renderQuality() { return gfx::g_quality; }

bool setRenderQuality(const std::string& name) {
  // Names must match exactly, so "High" is refused and the quality stays as it was.
  static const std::pair<const char*, RenderQuality> levels[] = {
      {"high", RenderQuality::High}, {"medium", RenderQuality::Medium}, {"low", RenderQuality::Low}};
  for (auto& [n, q] : levels)
    if (name == n) {
      setRenderQuality(q);
      return true;
    }
  return false;
}

}  // namespace pq

// Painter over a cairo context whose user space is stage units.
#include "platform/painter.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "platform/bitmap.h"
#include "platform/render.h"
#include "platform/text.h"

namespace pq {

namespace {

constexpr double DEG = std::numbers::pi / 180.0;

// The shifts 16, 8 and 0 pick red, green and blue, so c is read as 0xRRGGBB; opacity comes only
// from alpha, which cairo clamps to 0..1.
void setColor(cairo_t* cr, Color c, double alpha) {
  cairo_set_source_rgba(cr, channel(c, 16), channel(c, 8), channel(c, 0), alpha);
}

// Stops that share an offset keep their order in the list, so two at 0.5 make a hard edge there.
void addStops(cairo_pattern_t* pat, const std::vector<GradientStop>& stops) {
  for (const auto& s : stops)
    cairo_pattern_add_color_stop_rgba(pat, std::clamp(s.offset, 0.0, 1.0), channel(s.color, 16),
                                      channel(s.color, 8), channel(s.color, 0), s.alpha);
}

// cairo_fill uses the path up; preserve keeps it, for instance to stroke the outline of the shape
// just filled.
void finishFill(cairo_t* cr, bool preserve) {
  if (preserve)
    cairo_fill_preserve(cr);
  else
    cairo_fill(cr);
}

// A zero scale would leave the context in a permanent error state.
double nonZero(double v) { return v == 0 ? 1e-6 : v; }

}  // namespace

// The painter borrows impl and frees nothing. Whoever made the cairo context must keep it alive
// longer than the painter and destroy it, as recordArt does.
Painter::Painter(Impl* impl) : impl_(impl) {}
Painter::~Painter() = default;

// Saves the transform, clip, source and line settings but not the current path. Each save needs
// its restore, or cairo puts the context into an error state or leaves settings behind.
void Painter::save() { cairo_save(impl_->cr); }
void Painter::restore() { cairo_restore(impl_->cr); }
void Painter::translate(double dx, double dy) { cairo_translate(impl_->cr, dx, dy); }
void Painter::scale(double sx, double sy) { cairo_scale(impl_->cr, nonZero(sx), nonZero(sy)); }
void Painter::rotate(double degrees) { cairo_rotate(impl_->cr, degrees * DEG); }
void Painter::transform(const Matrix& m) {
  // Only a determinant of exactly 0 is refused: a=2, b=4, c=1, d=2 gives 2*2 - 4*1 = 0 and leaves
  // the transform as it was.
  if (m.a * m.d - m.b * m.c == 0) return;  // would break the context for good
  cairo_matrix_t cm;
  cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
  cairo_transform(impl_->cr, &cm);
}

void Painter::newPath() { cairo_new_path(impl_->cr); }
void Painter::moveTo(double x, double y) { cairo_move_to(impl_->cr, x, y); }
void Painter::lineTo(double x, double y) { cairo_line_to(impl_->cr, x, y); }
void Painter::curveTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
  cairo_curve_to(impl_->cr, c1x, c1y, c2x, c2y, x, y);
}

// Cairo has only cubic curves, so both cubic controls are put two thirds of the way from an end to
// the quadratic control. From (0,0) with control (3,3) to (6,0) they are (2,2) and (4,2), which
// gives exactly the same curve.
void Painter::quadTo(double cx, double cy, double x, double y) {
  cairo_t* cr = impl_->cr;
  // With no current point the curve starts at its own control point, as cairo_curve_to itself
  // does.
  if (!cairo_has_current_point(cr)) cairo_move_to(cr, cx, cy);
  double x0, y0;
  cairo_get_current_point(cr, &x0, &y0);
  cairo_curve_to(cr, x0 + 2.0 / 3.0 * (cx - x0), y0 + 2.0 / 3.0 * (cy - y0), x + 2.0 / 3.0 * (cx - x),
                 y + 2.0 / 3.0 * (cy - y), x, y);
}

void Painter::arc(double cx, double cy, double r, double fromDeg, double toDeg) {
  if (r <= 0) return;
  // The order of the angles sets the direction. For 0 to -90, cairo_arc would add full turns to
  // the end and sweep 270 degrees forward; the negative form sweeps the 90 degrees back.
  if (toDeg >= fromDeg)
    cairo_arc(impl_->cr, cx, cy, r, fromDeg * DEG, toDeg * DEG);
  else
    cairo_arc_negative(impl_->cr, cx, cy, r, fromDeg * DEG, toDeg * DEG);
}

void Painter::closePath() { cairo_close_path(impl_->cr); }

void Painter::rect(double x, double y, double w, double h) { cairo_rectangle(impl_->cr, x, y, w, h); }

void Painter::roundRect(double x, double y, double w, double h, double r) {
  // The radius stops at half the shorter side, so a 100 by 20 box asked for 15 gets 10. The abs
  // keeps the upper limit from falling below 0, which std::clamp does not allow.
  r = std::clamp(r, 0.0, std::min(std::abs(w), std::abs(h)) / 2);
  if (r <= 0) {
    rect(x, y, w, h);
    return;
  }
  cairo_t* cr = impl_->cr;
  // Drops the current point, so no line runs from an earlier shape to the first corner. The
  // straight sides come from cairo joining each arc to the end of the one before.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -90 * DEG, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, 90 * DEG);
  cairo_arc(cr, x + r, y + h - r, r, 90 * DEG, 180 * DEG);
  cairo_arc(cr, x + r, y + r, r, 180 * DEG, 270 * DEG);
  cairo_close_path(cr);
}

void Painter::ellipse(double cx, double cy, double rx, double ry) {
  if (rx <= 0 || ry <= 0) return;
  cairo_t* cr = impl_->cr;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
  cairo_close_path(cr);
  // Cairo has already stored the path through the scaled matrix, so restoring here keeps the
  // ellipse while a later stroke gets an even line width instead of one stretched by rx and ry.
  cairo_restore(cr);
}

// The explicit vector selects the other overload; passing pts straight on would call this one
// again.
void Painter::polygon(std::initializer_list<Point> pts) { polygon(std::vector<Point>(pts)); }

void Painter::polygon(const std::vector<Point>& pts) {
  if (pts.empty()) return;
  cairo_t* cr = impl_->cr;
  cairo_move_to(cr, pts[0].x, pts[0].y);
  for (size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].x, pts[i].y);
  cairo_close_path(cr);
}

void Painter::fill(Color c, double alpha, bool preserve) {
  setColor(impl_->cr, c, alpha);
  finishFill(impl_->cr, preserve);
}

void Painter::fillLinear(Point from, Point to, const std::vector<GradientStop>& stops, bool preserve) {
  cairo_pattern_t* pat = cairo_pattern_create_linear(from.x, from.y, to.x, to.y);
  addStops(pat, stops);
  // Cairo takes its own reference to the pattern, so destroying ours after the fill is right. The
  // gradient's points are fixed to the user space in force at this call.
  cairo_set_source(impl_->cr, pat);
  finishFill(impl_->cr, preserve);
  cairo_pattern_destroy(pat);
}

void Painter::fillRadial(Point center, double radius, const std::vector<GradientStop>& stops, bool preserve) {
  // Offset 0 lies at the centre and 1 at the radius. The tiny minimum keeps the outer circle from
  // shrinking onto the inner one or going negative.
  cairo_pattern_t* pat = cairo_pattern_create_radial(center.x, center.y, 0, center.x, center.y, std::max(radius, 1e-6));
  addStops(pat, stops);
  cairo_set_source(impl_->cr, pat);
  finishFill(impl_->cr, preserve);
  cairo_pattern_destroy(pat);
}

void Painter::stroke(Color c, double width, double alpha, bool preserve) {
  cairo_t* cr = impl_->cr;
  setColor(cr, c, alpha);
  // The width is in user space, so a scale in force at the stroke also scales the line.
  cairo_set_line_width(cr, width);
  if (preserve)
    cairo_stroke_preserve(cr);
  else
    cairo_stroke(cr);
}

void Painter::setDash(std::initializer_list<double> dashes) {
  std::vector<double> d(dashes);
  // Lengths alternate between on and off, and a single number serves for both. Negative lengths,
  // or all zeros, put the cairo context into an error state.
  cairo_set_dash(impl_->cr, d.data(), static_cast<int>(d.size()), 0);
}

// Switches the line caps as well as the joins, so open ends also grow by half the line width when
// on.
void Painter::setRoundJoins(bool on) {
  cairo_set_line_join(impl_->cr, on ? CAIRO_LINE_JOIN_ROUND : CAIRO_LINE_JOIN_MITER);
  cairo_set_line_cap(impl_->cr, on ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
}

// Uses up the path and can only narrow the clip; to widen it again, restore a save made before
// this call.
void Painter::clipPath() { cairo_clip(impl_->cr); }

// Pushing a group also saves the state and popping restores it, so transforms and clips set inside
// the layer end with it. Saves made inside must be restored before endLayer.
void Painter::beginLayer() { cairo_push_group(impl_->cr); }

void Painter::endLayer(double alpha) {
  cairo_t* cr = impl_->cr;
  cairo_pattern_t* group = cairo_pop_group(cr);
  cairo_save(cr);
  // A layer recorded without bounds (a clip kind's art) is painted only over
  // its own ink, so the recording's extents stay measurable.
  cairo_surface_t* s = nullptr;
  // Stays true for layers that are not recordings, which are painted whole under the current clip.
  bool ink = true;
  if (cairo_pattern_get_surface(group, &s) == CAIRO_STATUS_SUCCESS &&
      cairo_surface_get_type(s) == CAIRO_SURFACE_TYPE_RECORDING) {
    double x, y, w, h;
    cairo_recording_surface_ink_extents(s, &x, &y, &w, &h);
    ink = w > 0 && h > 0;
    if (ink) {
      // The pattern's matrix maps user space to the layer's; back again.
      cairo_matrix_t m;
      cairo_pattern_get_matrix(group, &m);
      cairo_matrix_invert(&m);
      double l = INFINITY, t = INFINITY, r = -INFINITY, b = -INFINITY;
      // All four corners are mapped because a rotated or sheared transform can make any of them
      // the outermost.
      for (auto [px, py] : {std::pair{x, y}, {x + w, y}, {x, y + h}, {x + w, y + h}}) {
        cairo_matrix_transform_point(&m, &px, &py);
        l = std::min(l, px), t = std::min(t, py), r = std::max(r, px), b = std::max(b, py);
      }
      cairo_rectangle(cr, l, t, r - l, b - t);
      cairo_clip(cr);
    }
  }
  if (ink) {
    cairo_set_source(cr, group);
    cairo_paint_with_alpha(cr, std::clamp(alpha, 0.0, 1.0));
  }
  cairo_restore(cr);
  cairo_pattern_destroy(group);
}

void Painter::text(const std::string& s, double x, double y, const TextStyle& style, bool markup) {
  if (s.empty()) return;
  cairo_t* cr = impl_->cr;
  PangoLayout* layout = gfx::makeLayout(cr, s, style, markup, style.wrapWidth);
  Rect ext = gfx::layoutExtents(layout);
  // With a wrap width the lines are aligned inside it; otherwise around x.
  double box = style.wrapWidth > 0 ? style.wrapWidth : ext.w;
  // For text 40 wide without wrapping at x = 100, left becomes 80 when centred and 60 when
  // right-aligned.
  double left = x;
  if (style.align == TextAlign::Center) left = x - box / 2;
  if (style.align == TextAlign::Right) left = x - box;
  // Removes the layout's own left offset so the text starts at left. With a wrap width that offset
  // is the alignment inside the box and has to stay.
  if (style.wrapWidth <= 0) left -= ext.x;
  gfx::showLayout(cr, layout, style, left, y);
  g_object_unref(layout);
}

TextSize Painter::measureText(const std::string& s, const TextStyle& style, bool markup) {
  // The qualifier reaches the free function; a plain measureText would find this member again.
  return pq::measureText(s, style, markup);
}

void Painter::drawBitmap(const BitmapData& b, double x, double y, double alpha) {
  if (b.pixelWidth() <= 0 || b.pixelHeight() <= 0 || alpha <= 0) return;
  cairo_t* cr = impl_->cr;
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // Turns bitmap pixels into stage units: 200 pixels at scale 2 cover 100 units.
  cairo_scale(cr, 1 / b.scale(), 1 / b.scale());
  cairo_set_source_surface(cr, static_cast<cairo_surface_t*>(b.surface()), 0, 0);
  // The filter belongs to the pattern made by the line above, so it must be set after the source.
  cairo_pattern_set_filter(cairo_get_source(cr), gfx::bitmapFilter());
  cairo_rectangle(cr, 0, 0, b.pixelWidth(), b.pixelHeight());
  cairo_clip(cr);
  cairo_paint_with_alpha(cr, std::min(alpha, 1.0));
  cairo_restore(cr);
}

}  // namespace pq

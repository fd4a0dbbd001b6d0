// Vector drawing for the game's art: paths, fills, gradients, strokes, text
// and bitmaps. All coordinates are in stage units; the painter maps them to
// the pixels of its target at the render scale.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/geom.h"

namespace pq {

class BitmapData;

struct GradientStop {
  double offset;  // 0..1
  Color color;
  double alpha = 1;
};

enum class TextAlign { Left, Center, Right };

struct TextStyle {
  std::string font = "Comic Neue";
  double size = 12;  // pixels
  bool bold = true;
  bool italic = false;
  Color color = 0x000000;
  TextAlign align = TextAlign::Left;
  double lineSpacing = 0;  // extra pixels between lines
  // An outline drawn under the glyphs (for text on pictures); 0 for none.
  double outlineWidth = 0;
  Color outlineColor = 0x000000;
  double wrapWidth = 0;  // > 0: wrap lines at this width
};

struct TextSize {
  double width = 0, height = 0;
};

class Painter {
 public:
  // Painters are made by the platform (BitmapData::paint, ClipKind art).
  struct Impl;
  explicit Painter(Impl* impl);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  void save();
  void restore();
  void translate(double dx, double dy);
  void scale(double sx, double sy);
  void rotate(double degrees);
  // Applies m after the current transform (shears for text on slanted
  // faces); a matrix that cannot be inverted is ignored.
  void transform(const Matrix& m);

  // Paths.
  void newPath();
  void moveTo(double x, double y);
  void lineTo(double x, double y);
  void curveTo(double c1x, double c1y, double c2x, double c2y, double x, double y);
  void quadTo(double cx, double cy, double x, double y);
  void arc(double cx, double cy, double r, double fromDeg, double toDeg);
  void closePath();
  void rect(double x, double y, double w, double h);
  void roundRect(double x, double y, double w, double h, double r);
  void ellipse(double cx, double cy, double rx, double ry);
  void circle(double cx, double cy, double r) { ellipse(cx, cy, r, r); }
  void polygon(std::initializer_list<Point> pts);
  void polygon(const std::vector<Point>& pts);

  // Painting the current path; the path is kept only with preserve.
  void fill(Color c, double alpha = 1, bool preserve = false);
  void fillLinear(Point from, Point to, const std::vector<GradientStop>& stops, bool preserve = false);
  void fillRadial(Point center, double radius, const std::vector<GradientStop>& stops, bool preserve = false);
  void stroke(Color c, double width = 1, double alpha = 1, bool preserve = false);
  void setDash(std::initializer_list<double> dashes);  // empty: solid
  void setRoundJoins(bool on);
  // Restricts later painting to the current path.
  void clipPath();
  // Painting between these goes to a layer of its own, composited at
  // `alpha` when the layer ends (a faded group, overlaps painted once).
  void beginLayer();
  void endLayer(double alpha = 1);

  // Text drawn with its top-left corner (or top-centre, top-right by
  // alignment) at (x, y). Markup: see TextField::setHtml.
  void text(const std::string& s, double x, double y, const TextStyle& style, bool markup = false);
  TextSize measureText(const std::string& s, const TextStyle& style, bool markup = false);

  // Bitmaps, top-left at (x, y), in stage units.
  void drawBitmap(const BitmapData& b, double x, double y, double alpha = 1);

  Impl* impl() { return impl_; }

 private:
  Impl* impl_;
};

}  // namespace pq

/*
 * Renders each cell by itself into an offscreen bitmap and judges the pixels, so one cell's stray
 * ink can't hide in a neighbour's. The counts and the raw pixels of each picture are kept until
 * the end, because the comparison of looks needs them all. Finding the sheet's output path is
 * independent of this.
 */
#include "art_sheet_check.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "platform/bitmap.h"
#include "platform/painter.h"

namespace pq::artsheet {

namespace {

// A cell drawn alone on a clear box its frame's size larger on every side.
struct Picture {
  std::vector<uint32_t> pixels;
  int inked = 0, outside = 0;
};

Picture pictureOf(const Cell& cell, const Rect& frame, double scale) {
  const int w = static_cast<int>(std::ceil(frame.w * 3)), h = static_cast<int>(std::ceil(frame.h * 3));
  BitmapData b(w, h, 0, scale);
  // Puts the frame in the middle third: with x = -10 and w = 20, ox is 30, so the frame spans 20
  // to 40 of a box 60 wide.
  const double ox = frame.w - frame.x, oy = frame.h - frame.y;
  b.paint([&](Painter& p) {
    p.translate(ox, oy);
    cell.draw(p);
  });
  Picture pic;
  pic.pixels.assign(b.pixels(), b.pixels() + b.pixelWidth() * b.pixelHeight());
  // The frame in pixels, with a pixel's slack for smoothing at its edges.
  const double x0 = (ox + frame.x) * scale - 1, y0 = (oy + frame.y) * scale - 1;
  const double x1 = (ox + frame.right()) * scale + 1, y1 = (oy + frame.bottom()) * scale + 1;
  for (int y = 0; y < b.pixelHeight(); ++y)
    for (int x = 0; x < b.pixelWidth(); ++x) {
      // Any nonzero top byte counts as ink, however faint.
      if (!(pic.pixels[y * b.pixelWidth() + x] >> 24)) continue;
      ++pic.inked;
      pic.outside += x < x0 || x >= x1 || y < y0 || y >= y1;
    }
  return pic;
}

}  // namespace

std::string problems(const std::vector<Cell>& cells, const Rect& frame, double scale, bool distinct) {
  std::string out;
  std::vector<Picture> pics;
  for (const Cell& c : cells) {
    pics.push_back(pictureOf(c, frame, scale));
    const Picture& p = pics.back();
    if (p.inked == 0) out += c.caption + ": draws nothing\n";
    if (p.outside > 0) out += c.caption + ": " + std::to_string(p.outside) + " pixels outside its cell\n";
  }
  // Blank cells are skipped here, having been reported above; three identical cells give three
  // lines, one per pair.
  if (distinct)
    for (size_t i = 0; i < pics.size(); ++i)
      for (size_t j = i + 1; j < pics.size(); ++j)
        if (pics[i].inked && pics[i].pixels == pics[j].pixels)
          out += cells[i].caption + " and " + cells[j].caption + " look the same\n";
  return out;
}

std::string askedPath(const std::string& file) {
  const char* folder = std::getenv("PQ_SHEETS");
  if (!folder || !*folder) return "";
  // Creates missing parents too, and throws if it fails.
  std::filesystem::create_directories(folder);
  return (std::filesystem::path(folder) / file).string();
}

}  // namespace artsheet

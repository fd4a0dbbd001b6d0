// The rooms' reserved sign: every guest kind shows a picture inside the
// tag's window, and nothing of it spills out of the window. Writes a sheet
// of both rooms with the tag and every picture (room_sign_sheet.png) to
// judge by eye.
#include <gtest/gtest.h>

#include <string>

#include "art/booth_art.h"
#include "art/room_sign_art.h"
#include "platform/bitmap.h"
#include "platform/painter.h"

namespace pq {
namespace {

// The picture of a kind alone, on a clear bitmap, drawn at (ox, oy).
constexpr int PW = 120, PH = 120;
constexpr double OX = 20, OY = 140;

// Ink pixels of a bitmap inside and outside a circle.
struct Ink {
  int inside = 0, outside = 0;
};
Ink inkAround(const BitmapData& b, double cx, double cy, double r) {
  Ink ink;
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < b.width(); ++x) {
      if ((b.getPixel32(x + 0.5, y + 0.5) >> 24) == 0) continue;
      const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      (dx * dx + dy * dy <= r * r ? ink.inside : ink.outside)++;
    }
  return ink;
}

TEST(RoomSignArt, EveryGuestKindFillsTheWindowAndStaysInIt) {
  const ClipKind& pic = art::RoomReservedPic();
  ASSERT_EQ(pic.frames(), 29);
  // Where the window is: the tag's pale-blue disc, found from the tag.
  BitmapData tag(PW, PH, 0, 1);
  tag.drawFrame(art::RoomReservedSign(), 1, OX, OY);
  double sx = 0, sy = 0;
  int n = 0;
  for (int y = 0; y < PH; ++y)
    for (int x = 0; x < PW; ++x)
      if (tag.getPixel32(x + 0.5, y + 0.5) == 0xFFBFE3F2) sx += x + 0.5, sy += y + 0.5, ++n;
  ASSERT_GT(n, 20) << "the tag has a window";
  const double cx = sx / n, cy = sy / n;
  for (int kind = 1; kind <= 29; ++kind) {
    BitmapData b(PW, PH, 0, 1);
    b.drawFrame(pic, kind, OX, OY);
    const Ink ink = inkAround(b, cx, cy, 9);
    EXPECT_GT(ink.inside, 40) << "kind " << kind << " shows next to nothing";
    EXPECT_EQ(ink.outside, 0) << "kind " << kind << " spills out of the window";
  }
}

TEST(RoomSignArt, WritesASheet) {
  constexpr int CW = 130, CH = 130;
  BitmapData sheet(CW * 8, CH * 5, 0xFFF2D9A0, 2);
  sheet.paint([&](Painter& p) {
    const char* rooms[] = {"Cottage", "Lodge"};
    for (int i = 0; i < 2; ++i) {
      p.save();
      p.translate(10 + i * 2 * CW, CH - 10);
      art::BoothArt(rooms[i]).drawFrame(p, 1);
      art::RoomReservedSign().drawFrame(p, 1);
      art::RoomReservedPic().drawFrame(p, 3 + i * 14);
      p.restore();
    }
    // Every tag three times larger.
    for (int kind = 1; kind <= 29; ++kind) {
      const int at = kind + 7;
      p.save();
      p.translate((at % 8) * CW - 80, (at / 8) * CH + 300);
      p.scale(3, 3);
      art::RoomReservedSign().drawFrame(p, 1);
      art::RoomReservedPic().drawFrame(p, kind);
      p.restore();
    }
  });
  EXPECT_TRUE(sheet.savePng("room_sign_sheet.png"));
}

}  // namespace
}  // namespace pq

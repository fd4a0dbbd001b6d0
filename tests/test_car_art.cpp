// The cars' and buses' art: every label of the clip draws a vehicle around
// its road cell, the two directions are mirror images in extent, the bus is
// longer than the car, the two bus colours and the special guests' cars
// differ from the everyday ones, and every vehicle looks its own inside its
// cell of the sheet, written (car_art_sheet.png: each vehicle on a stretch
// of road) when PQ_SHEETS names a folder (art_sheet_check.h).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "art/car_art.h"
#include "art_sheet_check.h"
#include "art/map_art.h"
#include "platform/bitmap.h"
#include "platform/display.h"
#include "platform/painter.h"

namespace pq {
namespace {

class CarArt : public ::testing::Test {
 protected:
  void SetUp() override {
    oldScale_ = DisplayObject::renderScale();
    DisplayObject::setRenderScale(2);
  }
  void TearDown() override { DisplayObject::setRenderScale(oldScale_); }
  double oldScale_ = 1;
};

Rect boundsOf(const std::string& label) {
  const ClipKind& k = art::MobilClip();
  return k.frameBounds(k.frameOfLabel(label));
}

// The share of pixels that differ between two frames drawn into one box.
double difference(const std::string& a, const std::string& b) {
  auto pixels = [](const std::string& label) {
    BitmapData bm(120, 80, 0, 1);
    bm.paint([&](Painter& p) {
      p.translate(60, 50);
      art::MobilClip().drawFrame(p, art::MobilClip().frameOfLabel(label));
    });
    return std::vector<uint32_t>(bm.pixels(), bm.pixels() + bm.pixelWidth() * bm.pixelHeight());
  };
  auto pa = pixels(a), pb = pixels(b);
  int ink = 0, differ = 0;
  for (size_t i = 0; i < pa.size(); ++i) {
    if (!(pa[i] >> 24) && !(pb[i] >> 24)) continue;
    ++ink;
    if (pa[i] != pb[i]) ++differ;
  }
  return ink ? double(differ) / ink : 0;
}

TEST_F(CarArt, EveryLabelDrawsAVehicleOnItsCell) {
  const ClipKind& k = art::MobilClip();
  ASSERT_EQ(static_cast<size_t>(k.frames()), art::mobilLabels().size());
  EXPECT_EQ(k.frameOfLabel("Box_arah1"), 1);
  for (const std::string& l : art::mobilLabels()) {
    SCOPED_TRACE(l);
    ASSERT_GT(k.frameOfLabel(l), 0);
    Rect r = boundsOf(l);
    ASSERT_FALSE(r.empty());
    // Around the cell's centre, standing up from the road.
    EXPECT_LT(r.x, -10);
    EXPECT_GT(r.right(), 10);
    EXPECT_GT(r.bottom(), 0);
    EXPECT_LT(r.bottom(), 24);
    EXPECT_LT(r.y, -12);
    EXPECT_GT(r.y, -50);
  }
  for (const char* l : {"Box_arah1", "Box_arah-1", "Bus_arah11", "Bus_arah12", "Bus_arah-11", "Bus_arah-12"})
    EXPECT_GT(k.frameOfLabel(l), 0) << l;
}

TEST_F(CarArt, DirectionsMirrorAndTheBusIsBigger) {
  for (const char* base : {"Box_arah", "Bus_arah"}) {
    std::string suffix = std::string(base) == "Bus_arah" ? "1" : "";
    Rect a = boundsOf(base + std::string("1") + suffix), b = boundsOf(base + std::string("-1") + suffix);
    EXPECT_NEAR(a.x, -b.right(), 1.5) << base;
    EXPECT_NEAR(a.w, b.w, 1.5) << base;
    EXPECT_NEAR(a.y, b.y, 0.5) << base;
  }
  Rect car = boundsOf("Box_arah1"), bus = boundsOf("Bus_arah11");
  EXPECT_GT(bus.w, car.w * 1.4);
  EXPECT_GT(bus.h, car.h * 1.2);
}

TEST_F(CarArt, ColoursAndTheSpecialGuestsCarsStandApart) {
  EXPECT_GT(difference("Bus_arah11", "Bus_arah12"), 0.3);
  EXPECT_GT(difference("Box_arah1", "Box_arah1_vip"), 0.3);
  EXPECT_GT(difference("Bus_arah11", "Bus_arah1_vip"), 0.3);
  EXPECT_GT(difference("Bus_arah-12", "Bus_arah-1_vip"), 0.3);
}

// The sheet: each vehicle on a stretch of road, five to a line, its cell
// 105 by 150 around the vehicle's cell.
constexpr Rect CELL_FRAME{-52.5, -100, 105, 150};

void drawVehicle(Painter& p, const std::string& label) {
  art::MobilClip().drawFrame(p, art::MobilClip().frameOfLabel(label));
}

TEST_F(CarArt, EveryVehicleOfTheSheetLooksItsOwnInsideItsCell) {
  const auto& labels = art::mobilLabels();
  std::vector<artsheet::Cell> cells;
  for (const std::string& label : labels) cells.push_back({label, [label](Painter& p) { drawVehicle(p, label); }});
  EXPECT_EQ(artsheet::problems(cells, CELL_FRAME, 2, true), "");
  const std::string path = artsheet::askedPath("car_art_sheet.png");
  if (path.empty()) return;
  BitmapData sheet(560, 300, 0xFFF2D9A0, 2);
  sheet.paint([&](Painter& p) {
    for (size_t i = 0; i < labels.size(); ++i) {
      const double cx = 70 + (i % 5) * 105.0, cy = 100 + (i / 5) * 150.0;
      const bool right = labels[i].find("arah-1") != std::string::npos;
      // Three cells of road under the vehicle, along its way.
      for (int s = -1; s <= 1; ++s) {
        p.save();
        p.translate(cx + (right ? 24 : -24) * s - 24, cy + 12 * s + 12);
        art::TileClip().drawFrame(p, pq::tileframe::ASPHALT);
        p.restore();
      }
      p.save();
      p.translate(cx, cy);
      drawVehicle(p, labels[i]);
      p.restore();
    }
  });
  EXPECT_TRUE(sheet.savePng(path));
}

}  // namespace
}  // namespace pq

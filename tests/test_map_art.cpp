// The map's art: every frame draws what it should where it should, ground
// tiles meet without seams through the map's stamp-and-erase drawing, and
// the catalogue's labels find the catalogue's frames. Writes a contact sheet
// (map_art_sheet.png) and a sample patch of map (map_art_patch.png) into
// the current directory for looking at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "art/map_art.h"
#include "pack/catalogue.h"
#include "platform/bitmap.h"
#include "platform/display.h"
#include "platform/painter.h"

namespace pq {
namespace {

class MapArt : public ::testing::Test {
 protected:
  void SetUp() override {
    oldScale_ = DisplayObject::renderScale();
    DisplayObject::setRenderScale(2);
  }
  void TearDown() override { DisplayObject::setRenderScale(oldScale_); }
  double oldScale_ = 1;
};

uint32_t alphaAt(const BitmapData& b, int px, int py) { return b.pixels()[static_cast<size_t>(py) * b.pixelWidth() + px] >> 24; }

// A frame through the map's frame cache: a bitmap of w by h with the clip
// drawn at the cache's offset.
std::shared_ptr<BitmapData> cached(const ClipKind& k, int frame, int w, int h, double ox, double oy) {
  auto b = std::make_shared<BitmapData>(w, h, 0);
  b->drawFrame(k, frame, ox, oy);
  return b;
}
std::shared_ptr<BitmapData> tileFrame(int f) { return cached(art::TileClip(), f, 50, 26, 0, 25); }
std::shared_ptr<BitmapData> plantFrame(int f) { return cached(art::SceneryClip(), f, 70, 50, 0, 51); }

// How far (in units of height) a point of a tile frame lies outside the
// cell diamond (negative inside).
double outsideDiamond(double x, double y) {
  // Diamond centre (24, 13) in the 50 by 26 frame, half sizes 24 and 12.
  return (std::abs(x - 24) / 24 + std::abs(y - 13) / 12 - 1) * 12;
}

int inkPixels(const BitmapData& b) {
  int n = 0;
  for (int y = 0; y < b.pixelHeight(); ++y)
    for (int x = 0; x < b.pixelWidth(); ++x) n += alphaAt(b, x, y) > 0;
  return n;
}

bool isGround(int f) {
  return f != tileframe::MASK && f != tileframe::GRID && f != tileframe::PLANTED_GROUND && f != tileframe::CRAB;
}

TEST_F(MapArt, GroundTilesCoverTheirDiamondAndLittleMore) {
  auto mask = tileFrame(tileframe::MASK);
  const double s = mask->scale();
  for (int f = 1; f <= tileframe::COUNT; ++f) {
    SCOPED_TRACE("tile frame " + std::to_string(f));
    auto b = tileFrame(f);
    int holes = 0, spill = 0, unmasked = 0;
    for (int py = 0; py < b->pixelHeight(); ++py)
      for (int px = 0; px < b->pixelWidth(); ++px) {
        double d = outsideDiamond((px + 0.5) / s, (py + 0.5) / s);
        uint32_t a = alphaAt(*b, px, py);
        if (d > 1.6 && a > 0) ++spill;
        if (!isGround(f)) {
          if (d > 0.8 && a > 0) ++spill;
          continue;
        }
        if (d < -0.2 && a < 255) ++holes;
        // Everything the mask clears, the picture paints over opaquely.
        if (alphaAt(*mask, px, py) > 0 && a < 255) ++unmasked;
      }
    EXPECT_EQ(holes, 0);
    EXPECT_EQ(spill, 0);
    EXPECT_EQ(unmasked, 0);
  }
  // The mask stays clear of every neighbour's pixels.
  int maskSpill = 0;
  for (int py = 0; py < mask->pixelHeight(); ++py)
    for (int px = 0; px < mask->pixelWidth(); ++px)
      if (alphaAt(*mask, px, py) > 0 && outsideDiamond((px + 0.5) / s, (py + 0.5) / s) > 0) ++maskSpill;
  EXPECT_EQ(maskSpill, 0);
}

TEST_F(MapArt, EveryFrameThatShouldDrawDrawsInsideItsCache) {
  struct Case {
    const ClipKind& kind;
    std::vector<int> empty;  // frames drawing nothing
    Rect cache;              // where the cache keeps the clip, in clip units (empty: no cache)
  };
  const Case cases[] = {
      {art::TileClip(), {}, {0, -25, 50, 26}},
      {art::SceneryClip(), {plantframe::EMPTY}, {0, -51, 70, 50}},
      {art::PlantedGroundClip(), {}, {0, -25, 50, 26}},
      {art::CrabClip(), {}, {0, -25, 50, 26}},
      {art::GridClip(), {}, {0, -25, 50, 26}},
      {art::FenceClip(), {}, {0, -51, 70, 50}},
      {art::SandTile(), {}, {0, 0, art::SAND_FILL_W, art::SAND_FILL_H}},
      {art::PlantGround(), {2}, {}},
      {art::PlantOnFocus(), {13}, {}},
      {art::CellHighlight(), {}, {}},
      {art::SelectD(), {}, {}},
      {art::SelectPeople(), {}, {}},
      {art::BorderGuide(), {}, {}},
      {art::ExitMarker(), {1}, {}},
  };
  for (const auto& c : cases) {
    for (int f = 1; f <= c.kind.frames(); ++f) {
      SCOPED_TRACE(c.kind.name() + " frame " + std::to_string(f));
      bool shouldBeEmpty = std::find(c.empty.begin(), c.empty.end(), f) != c.empty.end();
      Rect r = c.kind.frameBounds(f);
      EXPECT_EQ(r.empty(), shouldBeEmpty);
      if (!r.empty() && !c.cache.empty()) {
        EXPECT_GE(r.x, c.cache.x - 1e-9);
        EXPECT_GE(r.y, c.cache.y - 1e-9);
        EXPECT_LE(r.right(), c.cache.right() + 1e-9);
        EXPECT_LE(r.bottom(), c.cache.bottom() + 1e-9);
      }
    }
  }
  // Decals keep to their cell.
  for (int f : {tileframe::GRID, tileframe::PLANTED_GROUND, tileframe::CRAB}) {
    SCOPED_TRACE("decal " + std::to_string(f));
    EXPECT_GT(inkPixels(*tileFrame(f)), 200);
  }
}

TEST_F(MapArt, CatalogueLabelsFindTheCatalogueFrames) {
  const Catalogue& cat = serbi();
  struct Section {
    const char* name;
    const ClipKind& kind;
  };
  for (const Section& s : {Section{"Tile", art::TileClip()}, Section{"Scenery", art::SceneryClip()}}) {
    const Value& sec = cat.dataOb[s.name];
    int checked = 0;
    for (const auto& key : sec.keys()) {
      const Value& r = sec[key];
      if (!r.isRecord() || !r.has("lbl") || !r.has("fr") || r["fr"].i() <= 0) continue;
      SCOPED_TRACE(std::string(s.name) + " " + key);
      EXPECT_EQ(s.kind.frameOfLabel(r["lbl"].text()), r["fr"].i());
      EXPECT_LE(r["fr"].i(), s.kind.frames());
      ++checked;
    }
    EXPECT_GT(checked, 10);
  }
  // The fixed frames of the tile cache.
  EXPECT_EQ(cat.dataOb["Tile"]["TILE_15"]["fr"].i(), tileframe::PLANTED_GROUND);
  EXPECT_EQ(cat.dataOb["Tile"]["TILE_93"]["fr"].i(), tileframe::GRID);
}

// A little map drawn the way the map draws: cells stamped at their drawing
// points into one bitmap, re-kinded by erasing with the mask and stamping
// the new kind.
class Patch {
 public:
  explicit Patch(int n = 8) : N(n), W(n * 48 + 4), H(n * 24 + 60), bmp_(std::make_shared<BitmapData>(W, H, 0)) {}
  // Drawing point of cell (x, y) in the patch bitmap.
  Point dp(int x, int y) const { return {(y - x) * 24.0 + (N - 1) * 24.0, H - 25 - (y + x) * 12.0 - 8}; }
  void stamp(int x, int y, int frame) {
    auto f = tileFrame(frame);
    bmp_->copyPixels(*f, {0, 0, 50, 26}, dp(x, y));
  }
  void erase(int x, int y) { bmp_->clearWhereMask(*tileFrame(tileframe::MASK), {0, 0, 50, 26}, dp(x, y)); }
  void rekind(int x, int y, int frame) {
    erase(x, y);
    stamp(x, y, frame);
  }
  void fill(const std::function<int(int, int)>& kindOf) {
    for (int x = 0; x < N; ++x)
      for (int y = 0; y < N; ++y) stamp(x, y, kindOf(x, y));
  }
  // Pixels of inner cells (not on the patch's rim) that are not opaque.
  int seeThrough() const {
    int n = 0;
    const double s = bmp_->scale();
    for (int x = 1; x < N - 1; ++x)
      for (int y = 1; y < N - 1; ++y) {
        Point o = dp(x, y);
        for (int py = static_cast<int>(o.y * s); py < static_cast<int>((o.y + 26) * s); ++py)
          for (int px = static_cast<int>(o.x * s); px < static_cast<int>((o.x + 50) * s); ++px) {
            double d = outsideDiamond((px + 0.5) / s - o.x, (py + 0.5) / s - o.y);
            if (d <= 0 && alphaAt(*bmp_, px, py) < 255) ++n;
          }
      }
    return n;
  }
  BitmapData& bitmap() { return *bmp_; }
  const int N, W, H;

 private:
  std::shared_ptr<BitmapData> bmp_;
};

TEST_F(MapArt, TilesMeetWithoutSeamsThroughBuildAndDestroy) {
  struct Case {
    const char* what;
    int before, after;
  };
  const Case cases[] = {
      {"sand to paving", tileframe::SAND, tileframe::PAVING_1},
      {"sand to stone", tileframe::SAND, tileframe::PAVING_2},
      {"sand to grass", tileframe::SAND, tileframe::GRASS_0},
      {"grass corner to sand", tileframe::GRASS_1, tileframe::SAND},
      {"asphalt to beach", tileframe::ASPHALT, tileframe::EMPTY},
      {"sidewalk to lobby", tileframe::SIDEWALK, tileframe::LOBBY_3},
  };
  // Headless runs draw at scale 1, the window at 2 (or more).
  for (double scale : {1.0, 2.0, 3.0}) {
    DisplayObject::setRenderScale(scale);
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + " at scale " + std::to_string(scale));
      Patch patch;
      patch.fill([&](int, int) { return c.before; });
      EXPECT_EQ(patch.seeThrough(), 0);
      // Lay a path, one cell after another, then take part of it away.
      for (int y = 1; y < patch.N - 1; ++y) patch.rekind(3, y, c.after);
      for (int x = 1; x < patch.N - 1; ++x) patch.rekind(x, 4, c.after);
      EXPECT_EQ(patch.seeThrough(), 0);
      patch.rekind(3, 2, c.before);
      patch.rekind(4, 4, c.before);
      EXPECT_EQ(patch.seeThrough(), 0);
    }
  }
}

// Pictures for looking at: contact sheets of every frame and a sample patch.
struct SheetRow {
  const ClipKind* kind;
  Point origin;  // where the clip's origin sits in a sheet cell
};

bool writeSheet(const std::string& path, const std::vector<SheetRow>& rows, int cols, int cw, int ch, double scale) {
  int lines = 0;
  for (const auto& r : rows) lines += (r.kind->frames() + cols - 1) / cols;
  BitmapData sheet(cw * cols, ch * lines, 0xFFE9F4F7, scale);
  int line = 0;
  sheet.paint([&](Painter& p) {
    TextStyle st;
    st.size = 6.5;
    st.color = 0x33485A;
    st.bold = false;
    st.font = "DejaVu Sans";
    for (const auto& r : rows) {
      for (int f = 1; f <= r.kind->frames(); ++f) {
        int col = (f - 1) % cols, ln = line + (f - 1) / cols;
        double x = col * cw, y = ln * ch;
        p.newPath();
        p.rect(x + 1, y + 1, cw - 2, ch - 2);
        p.fill(((col + ln) % 2) ? 0xF7F1E3 : 0xEFE7D4);
        p.save();
        p.translate(x + r.origin.x, y + r.origin.y);
        r.kind->drawFrame(p, f);
        p.restore();
        std::string lbl = r.kind->labelAt(f);
        p.text(r.kind->name() + " " + std::to_string(f) + (lbl.empty() ? "" : " " + lbl), x + 3, y + ch - 10, st);
      }
      line += (r.kind->frames() + cols - 1) / cols;
    }
  });
  return sheet.savePng(path);
}

TEST_F(MapArt, WritesContactSheetsAndSamplePatch) {
  const std::vector<SheetRow> all = {
      {&art::TileClip(), {10, 40}},          {&art::SceneryClip(), {8, 64}},    {&art::SandTile(), {2, 6}},
      {&art::CellHighlight(), {36, 30}},     {&art::PlantGround(), {10, 40}},   {&art::PlantOnFocus(), {10, 72}},
      {&art::SelectD(), {10, 60}},           {&art::SelectPeople(), {36, 64}},  {&art::BorderGuide(), {6, 50}},
      {&art::PlantedGroundClip(), {10, 40}}, {&art::CrabClip(), {10, 40}},      {&art::GridClip(), {10, 40}},
      {&art::FenceClip(), {8, 64}},
  };
  EXPECT_TRUE(writeSheet("map_art_sheet.png", all, 12, 110, 80, 2));
  // The same at a size to look at closely, a few kinds at a time.
  EXPECT_TRUE(writeSheet("map_art_tiles.png", {{&art::TileClip(), {6, 34}}}, 6, 62, 46, 3.5));
  EXPECT_TRUE(writeSheet("map_art_plants.png", {{&art::SceneryClip(), {6, 62}}}, 6, 82, 74, 3));
  EXPECT_TRUE(writeSheet("map_art_markers.png",
                         {{&art::CellHighlight(), {36, 30}}, {&art::PlantGround(), {10, 40}},
                          {&art::SelectD(), {10, 60}}, {&art::BorderGuide(), {6, 50}}},
                         8, 110, 80, 1.5));

  // A sample patch: sand, a paved path, a lawn with plants, the street.
  Patch patch;
  auto kindOf = [](int x, int y) {
    if (x == 0) return tileframe::ASPHALT;
    if (x == 1) return y == 3 || y == 4 ? tileframe::ZEBRA_COLS : tileframe::SIDEWALK;
    if (y == 3 || y == 4) return x % 2 ? tileframe::PAVING_1 : tileframe::PAVING_3;
    if (x >= 5 && y >= 5) return tileframe::GRASS_0;
    if (x == 4 && y >= 5) return y == 7 ? tileframe::GRASS_3 : tileframe::GRASS_7;
    if (y == 7 && x >= 5) return tileframe::PAVING_4;
    if (x >= 5 && y <= 2) return y == 2 ? tileframe::PAVING_2 : tileframe::GRASS_0;
    return tileframe::SAND;
  };
  patch.fill(kindOf);
  EXPECT_EQ(patch.seeThrough(), 0);
  // The planted-ground decals and plants, back to front.
  struct P {
    int x, y, frame;
  };
  const P plants[] = {{7, 1, plantframe::PALM},  {7, 6, plantframe::MAPLE},   {6, 6, plantframe::CEDAR_2},
                      {6, 1, plantframe::BAMBOO}, {5, 6, plantframe::CANNA},   {5, 5, plantframe::PINELLIA},
                      {6, 5, plantframe::CEDAR_1}, {2, 6, plantframe::WINDMILL_PALM}, {2, 1, plantframe::ACC_3},
                      {5, 0, plantframe::ACC_1},  {2, 0, plantframe::FENCE},  {3, 0, plantframe::FENCE},
                      {4, 0, plantframe::FENCE}};
  BitmapData scene(patch.W, patch.H, 0xFFF5E2B0, 2);
  scene.copyPixels(patch.bitmap(), {0, 0, double(patch.W), double(patch.H)}, {0, 0});
  for (const auto& q : plants)
    if (kindOf(q.x, q.y) == tileframe::SAND)
      scene.copyPixels(*tileFrame(tileframe::PLANTED_GROUND), {0, 0, 50, 26}, patch.dp(q.x, q.y));
  scene.copyPixels(*tileFrame(tileframe::CRAB), {0, 0, 50, 26}, patch.dp(3, 6));
  std::vector<P> order(std::begin(plants), std::end(plants));
  std::sort(order.begin(), order.end(), [](const P& a, const P& b) { return a.x + a.y > b.x + b.y; });
  for (const auto& q : order) {
    Point d = patch.dp(q.x, q.y);
    // The plant's own bitmap has its bottom edge on the cell's screen
    // point, which is one unit below the tile frame's bottom row.
    scene.copyPixels(*plantFrame(q.frame), {0, 0, 70, 50}, {d.x, d.y + 25 - 50});
  }
  EXPECT_TRUE(scene.savePng("map_art_patch.png"));

  // The resort's front as the map lays it: beach, street with its line and
  // a crossing, sidewalk, the hedge ring with its gap, the lobby's door
  // cells and the land behind, over the sand fill.
  Patch front(16);
  auto frontKind = [](int x, int y) {
    if (x <= 1) return tileframe::EMPTY;
    if (x == 2) return y == 12 || y == 13 ? tileframe::ZEBRA_ROWS : tileframe::ROAD_LINE_ROWS;
    if (x == 3) return y == 12 || y == 13 ? tileframe::ZEBRA_ROWS : tileframe::ASPHALT;
    if (x <= 6 || y <= 1) return tileframe::SIDEWALK;
    if (x == 7) return y == 8 || y == 9 ? tileframe::LOBBY_2 : tileframe::SIDEWALK;
    if (y == 8 || y == 9) return x <= 11 ? tileframe::PAVING_1 : tileframe::SAND;
    if (x >= 12 && y >= 11) return tileframe::GRASS_0;
    if (x == 10 && y >= 3 && y <= 6) return tileframe::PAVING_4;
    return tileframe::SAND;
  };
  front.fill(frontKind);
  BitmapData fill(front.W, front.H, 0, 2);
  for (int fy = 0; fy < front.H; fy += art::SAND_FILL_H)
    for (int fx = 0; fx < front.W; fx += art::SAND_FILL_W) fill.drawFrame(art::SandTile(), 1, fx, fy, false);
  fill.copyPixels(front.bitmap(), {0, 0, double(front.W), double(front.H)}, {0, 0});
  std::vector<P> things;
  for (int y = 1; y < 16; ++y)
    if (y < 7 || y > 10) things.push_back({7, y, plantframe::FENCE});
  for (int x = 8; x < 16; ++x) things.push_back({x, 1, plantframe::FENCE});
  const P more[] = {{0, 2, plantframe::PALM},   {1, 5, plantframe::PALM_B}, {0, 9, plantframe::ACC_1},
                    {1, 14, plantframe::PALM_C}, {0, 11, plantframe::ACC_6}, {1, 8, plantframe::ACC_4},
                    {13, 12, plantframe::MAPLE},  {14, 13, plantframe::CEDAR_2}, {12, 14, plantframe::CANNA},
                    {9, 4, plantframe::BAMBOO},  {11, 5, plantframe::WINDMILL_PALM}, {12, 3, plantframe::CEDAR_1},
                    {14, 6, plantframe::PALM},   {9, 12, plantframe::PINELLIA}, {13, 9, plantframe::ACC_7}};
  things.insert(things.end(), std::begin(more), std::end(more));
  for (const auto& q : things)
    if (frontKind(q.x, q.y) != tileframe::GRASS_0 && q.frame != plantframe::ACC_1 && q.frame != plantframe::ACC_4 &&
        q.frame != plantframe::ACC_6 && q.frame != plantframe::ACC_7 && q.x > 1)
      fill.copyPixels(*tileFrame(tileframe::PLANTED_GROUND), {0, 0, 50, 26}, front.dp(q.x, q.y));
  fill.copyPixels(*tileFrame(tileframe::CRAB), {0, 0, 50, 26}, front.dp(1, 11));
  fill.copyPixels(*tileFrame(tileframe::CRAB), {0, 0, 50, 26}, front.dp(0, 4));
  std::sort(things.begin(), things.end(), [](const P& a, const P& b) { return a.x + a.y > b.x + b.y; });
  for (const auto& q : things) {
    Point d = front.dp(q.x, q.y);
    fill.copyPixels(*plantFrame(q.frame), {0, 0, 70, 50}, {d.x, d.y + 25 - 50});
  }
  EXPECT_TRUE(fill.savePng("map_art_front.png"));
}

}  // namespace
}  // namespace pq

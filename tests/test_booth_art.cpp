// The buildings' art: floors cover their footprints, the sheets' frames stay
// inside their 240 by 136 caches, every kind has a picture at every level,
// and the outlines, markers and badge draw what they should. A contact sheet
// of every kind is checked cell by cell; it (booth_art_sheet.png, and
// booth_art_sheet_1x.png at the game's smallest size) and a patch of resort
// (booth_art_scene.png) are written when PQ_SHEETS names a folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "art/booth_art.h"
#include "art_sheet_check.h"
#include "art/map_art.h"
#include "pack/catalogue.h"
#include "platform/bitmap.h"
#include "platform/display.h"
#include "platform/painter.h"

namespace pq {
namespace {

// The sheets' cache: 240 by 136 with the building's origin at (25, 84).
constexpr Rect CACHE{-25, -84, 240, 136};
constexpr double OX = 25, OY = 84;

class BoothArt : public ::testing::Test {
 protected:
  void SetUp() override {
    oldScale_ = DisplayObject::renderScale();
    DisplayObject::setRenderScale(2);
  }
  void TearDown() override { DisplayObject::setRenderScale(oldScale_); }
  double oldScale_ = 1;
};

struct Kind {
  std::string name;
  int rows, cols, fr, wall, wallAlpha, blok;
  bool stand;
  bool hasWalls() const { return !stand && name != "JanitorRoom"; }
  int levels() const { return stand ? 1 : 3; }
};

std::vector<Kind> kinds() {
  std::vector<Kind> out;
  for (const auto& [name, r] : serbi().dataOb["Booth"].entries())
    if (r.has("ROWS"))  // not the shared mood record
      out.push_back({name, r["ROWS"].i(), r["COLS"].i(), r["fr"].i(), r["wall"].i(), r["wall_alpha"].i(),
                   r["blok"].i(), r["standbooth"].flag()});
  return out;
}

bool inside(const Rect& r, const Rect& box) {
  return r.x >= box.x - 1e-9 && r.y >= box.y - 1e-9 && r.right() <= box.right() + 1e-9 &&
         r.bottom() <= box.bottom() + 1e-9;
}

uint32_t alphaAt(const BitmapData& b, int px, int py) {
  return b.pixels()[static_cast<size_t>(py) * b.pixelWidth() + px] >> 24;
}

// How far (in units of height) a building-space point lies outside the
// footprint diamond of rows by cols (negative inside).
double outsideFootprint(double x, double y, int rows, int cols) {
  // i and j of the point on the ground: x = 24 (i + j), y = -12 + 12 (i - j).
  double i = (x / 24 + (y + 12) / 12) / 2, j = (x / 24 - (y + 12) / 12) / 2;
  double d = std::max({-i, i - rows, -j, j - cols});
  return d * 12;  // a cell's step across an edge is 12 units of height
}

// Pixels inside the footprint (kept `margin` units in from its edge) that
// the frame leaves less than opaque.
int holes(const ClipKind& k, int frame, int rows, int cols, double margin = 0.6) {
  BitmapData b(static_cast<int>(CACHE.w), static_cast<int>(CACHE.h), 0, 2);
  b.drawFrame(k, frame, OX, OY);
  int n = 0;
  for (int py = 0; py < b.pixelHeight(); ++py)
    for (int px = 0; px < b.pixelWidth(); ++px) {
      double x = (px + 0.5) / 2 - OX, y = (py + 0.5) / 2 - OY;
      if (outsideFootprint(x, y, rows, cols) < -margin && alphaAt(b, px, py) < 255) ++n;
    }
  return n;
}

// The ink of a frame: how many pixels it paints, and their mean alpha.
struct Ink {
  int pixels = 0;
  double alpha = 0;
};
Ink inkOf(const ClipKind& k, int frame) {
  BitmapData b(static_cast<int>(CACHE.w), static_cast<int>(CACHE.h), 0, 2);
  b.drawFrame(k, frame, OX, OY);
  Ink ink;
  double sum = 0;
  for (int py = 0; py < b.pixelHeight(); ++py)
    for (int px = 0; px < b.pixelWidth(); ++px)
      if (uint32_t a = alphaAt(b, px, py)) sum += a, ++ink.pixels;
  ink.alpha = ink.pixels ? sum / ink.pixels : 0;
  return ink;
}

TEST_F(BoothArt, EveryFloorCoversItsFootprintInsideTheCache) {
  for (const Kind& k : kinds())
    for (int l = 1; l <= k.levels(); ++l) {
      int f = k.fr + l - 1;
      SCOPED_TRACE(k.name + " level " + std::to_string(l) + " floor frame " + std::to_string(f));
      Rect r = art::BoothTileClip().frameBounds(f);
      ASSERT_FALSE(r.empty());
      EXPECT_TRUE(inside(r, CACHE));
      EXPECT_EQ(holes(art::BoothTileClip(), f, k.rows, k.cols), 0);
    }
}

TEST_F(BoothArt, BlockImagesAreSlabsOfTheirFootprint) {
  struct Block {
    int frame, rows, cols;
  };
  for (Block b : {Block{50, 4, 2}, {51, 2, 2}, {52, 3, 3}, {53, 4, 4}, {54, 3, 4}, {55, 1, 1}, {56, 2, 3}}) {
    SCOPED_TRACE("block frame " + std::to_string(b.frame));
    Rect r = art::BoothTileClip().frameBounds(b.frame);
    ASSERT_FALSE(r.empty());
    EXPECT_TRUE(inside(r, CACHE));
    EXPECT_EQ(holes(art::BoothTileClip(), b.frame, b.rows, b.cols), 0);
    // A slab: it does not reach a cell beyond its footprint's corners.
    EXPECT_LT(r.right(), 24.0 * (b.rows + b.cols) + 4);
    EXPECT_GT(r.x, -4);
  }
  // Each kind's block image is the one of its footprint.
  for (const Kind& k : kinds()) {
    SCOPED_TRACE(k.name);
    Rect r = art::BoothTileClip().frameBounds(k.blok);
    EXPECT_NEAR(r.w, 24.0 * (k.rows + k.cols), 6);
  }
}

TEST_F(BoothArt, WallsStayInsideTheCacheAndFadeWhenSeeThrough) {
  for (int f = 1; f <= art::BOOTH_WALL_FRAMES; ++f) {
    SCOPED_TRACE("wall frame " + std::to_string(f));
    Rect r = art::BoothWallClip().frameBounds(f);
    if (!r.empty()) {
      EXPECT_TRUE(inside(r, CACHE));
    }
  }
  for (const Kind& k : kinds()) {
    if (!k.hasWalls()) continue;
    for (int l = 1; l <= 3; ++l) {
      SCOPED_TRACE(k.name + " level " + std::to_string(l));
      int solid = k.wall + l - 1, faded = k.wallAlpha + l - 1;
      ASSERT_FALSE(art::BoothWallClip().frameBounds(solid).empty());
      ASSERT_FALSE(art::BoothWallClip().frameBounds(faded).empty());
      // The same shell, about a third as strong.
      Ink a = inkOf(art::BoothWallClip(), solid), b = inkOf(art::BoothWallClip(), faded);
      EXPECT_NEAR(b.pixels, a.pixels, a.pixels * 0.05);
      EXPECT_GT(b.alpha, 0.25 * a.alpha);
      EXPECT_LT(b.alpha, 0.5 * a.alpha);
    }
  }
}

TEST_F(BoothArt, EveryKindHasAPictureAtEveryLevel) {
  for (const Kind& k : kinds()) {
    SCOPED_TRACE(k.name);
    const ClipKind& art = art::BoothArt(k.name);
    EXPECT_EQ(&art, &art::BoothArt(k.name));
    for (int l = 1; l <= 3; ++l) {
      int f = art.frameOfLabel("level_" + std::to_string(l));
      ASSERT_EQ(f, l);
      EXPECT_FALSE(art.frameBounds(f).empty()) << "level " << l;
    }
    EXPECT_EQ(art.frameOfLabel("_build"), 4);
  }
  EXPECT_TRUE(art::BoothArt("NoSuchKind").frameBounds(1).empty());
}

TEST_F(BoothArt, HoverOutlinesMarkersAndBadge) {
  struct Size {
    int rows, cols;
    const char* label;
  };
  const Size sizes[] = {{1, 1, "x1_1"}, {2, 2, "x2_2"}, {2, 3, "x2_3"}, {3, 3, "x3_3"},
                        {3, 4, "x3_4"}, {4, 4, "x4_4"}, {4, 2, "x4_2"}};
  for (const Size& s : sizes) {
    SCOPED_TRACE(s.label);
    const ClipKind& focus = art::BoothOnFocus(s.rows, s.cols);
    EXPECT_EQ(&focus, &art::BoothOnFocus(s.rows, s.cols));
    EXPECT_EQ(focus.frameOfLabel("showing"), 1);
    EXPECT_EQ(focus.frameOfLabel("hiding"), 2);
    // The outline runs round the footprint: its box is the footprint's,
    // give or take the glow.
    Rect r = focus.frameBounds(1);
    ASSERT_FALSE(r.empty());
    EXPECT_NEAR(r.x, 0, 5);
    EXPECT_NEAR(r.right(), 24.0 * (s.rows + s.cols), 5);
    EXPECT_NEAR(r.y, -12.0 * s.cols - 12, 5);
    EXPECT_NEAR(r.bottom(), 12.0 * s.rows - 12, 5);
    EXPECT_TRUE(focus.frameBounds(2).empty());
    int f = art::BoothBlok().frameOfLabel(s.label);
    ASSERT_GT(f, 0);
    Rect b = art::BoothBlok().frameBounds(f);
    EXPECT_NEAR(b.right() - b.x, 24.0 * (s.rows + s.cols), 6);
  }
  EXPECT_NE(&art::BoothOnFocus(2, 3), &art::BoothOnFocus(3, 2));
  // The badge stands above the lobby, a little larger when hovered.
  Rect n1 = art::LobbyNotif().frameBounds(1), n2 = art::LobbyNotif().frameBounds(2);
  ASSERT_FALSE(n1.empty());
  ASSERT_FALSE(n2.empty());
  EXPECT_LT(n1.bottom(), -36);
  EXPECT_GE(n2.w, n1.w);
}

// ---- The contact sheet ----------------------------------------------------

using artsheet::Cell;

constexpr double CW = 250, CH = 190;   // a cell
constexpr double CX = 30, CY = 118;    // the building's origin in a cell
// Where a cell's art may reach around the building's origin: the cell.
constexpr Rect CELL_FRAME{-CX, -CY, CW, CH};

void drawSheet(const std::string& path, const std::vector<std::vector<Cell>>& rows, int cols, double scale) {
  int lines = 0;
  for (const auto& r : rows) lines += static_cast<int>((r.size() + cols - 1) / cols);
  BitmapData sheet(static_cast<int>(CW * cols), static_cast<int>(CH * lines), 0xFFE9F4F7, scale);
  sheet.paint([&](Painter& p) {
    TextStyle st;
    st.size = 9;
    st.color = 0x33485A;
    st.font = "DejaVu Sans";
    int line = 0;
    for (const auto& r : rows) {
      for (size_t n = 0; n < r.size(); ++n) {
        int col = static_cast<int>(n) % cols, ln = line + static_cast<int>(n) / cols;
        double x = col * CW, y = ln * CH;
        p.newPath();
        p.rect(x + 1, y + 1, CW - 2, CH - 2);
        p.fill(((col / 4 + ln) % 2) ? 0xF2E6C4 : 0xEEDDB4);
        p.save();
        p.translate(x + CX, y + CY);
        r[n].draw(p);
        p.restore();
        p.text(r[n].caption, x + 6, y + CH - 16, st);
      }
      line += static_cast<int>((r.size() + cols - 1) / cols);
    }
  });
  EXPECT_TRUE(sheet.savePng(path));
}

std::vector<std::vector<Cell>> sheetRows() {
  std::vector<std::vector<Cell>> rows;
  const auto all = kinds();
  const ClipKind& floors = art::BoothTileClip();
  const ClipKind& walls = art::BoothWallClip();
  // Every kind at its three levels (a stand has one look for all three);
  // the building site is drawn by the construction clips below.
  std::vector<Cell> built;
  for (const Kind& k : all)
    for (int l = 1; l <= (k.stand ? 1 : 3); ++l)
      built.push_back({k.name + " level " + std::to_string(l), [&floors, &walls, k, l](Painter& p) {
                         floors.drawFrame(p, k.fr + (k.stand ? 0 : l - 1));
                         if (k.hasWalls()) walls.drawFrame(p, k.wall + l - 1);
                         art::BoothArt(k.name).drawFrame(p, l);
                       }});
  rows.push_back(built);
  // The doorway look: the see-through walls over the floor, with the art.
  std::vector<Cell> seeThrough;
  for (const Kind& k : all) {
    if (!k.hasWalls()) continue;
    seeThrough.push_back({k.name + " see-through", [&floors, &walls, k](Painter& p) {
                            floors.drawFrame(p, k.fr + 2);
                            walls.drawFrame(p, k.wallAlpha + 2);
                            art::BoothArt(k.name).drawFrame(p, 3);
                          }});
  }
  rows.push_back(seeThrough);
  // The hide-buildings view: block images with the hover outline, and with
  // the hovered marker; the lobby's badge.
  struct Size {
    int frame, rows, cols;
    const char* label;
  };
  const Size sizes[] = {{50, 4, 2, "x4_2"}, {51, 2, 2, "x2_2"}, {52, 3, 3, "x3_3"}, {53, 4, 4, "x4_4"},
                        {54, 3, 4, "x3_4"}, {55, 1, 1, "x1_1"}, {56, 2, 3, "x2_3"}};
  std::vector<Cell> blocks;
  for (const Size& s : sizes)
    blocks.push_back({std::string("block ") + s.label + " + onfocus", [&floors, s](Painter& p) {
                        floors.drawFrame(p, s.frame);
                        art::BoothOnFocus(s.rows, s.cols).drawFrame(p, 1);
                      }});
  for (int f : {1, 2})
    blocks.push_back({"lobby + badge " + std::to_string(f), [&floors, &walls, f](Painter& p) {
                        p.translate(30, 20);
                        p.scale(0.6, 0.6);
                        floors.drawFrame(p, 1);
                        walls.drawFrame(p, 1);
                        art::BoothArt("Lobby").drawFrame(p, 1);
                        art::LobbyNotif().drawFrame(p, f);
                      }});
  for (const Size& s : sizes)
    blocks.push_back({std::string("block + blok ") + s.label, [&floors, s](Painter& p) {
                        floors.drawFrame(p, s.frame);
                        art::BoothBlok().drawFrame(p, art::BoothBlok().frameOfLabel(s.label));
                      }});
  rows.push_back(blocks);
  // The construction of each footprint.
  std::vector<Cell> build;
  for (int n = 1; n <= 6; ++n)
    for (int f : {1, 15, 30, 45, 60, 75})
      build.push_back({"BuildProgress" + std::to_string(n) + " frame " + std::to_string(f), [n, f](Painter& p) {
                         p.scale(0.8, 0.8);  // the larger sites with their cranes fit the cell
                         const ClipKind& decor = art::BuildProgressDecor(n);
                         art::BuildProgressAnim(n).drawFrame(p, f);
                         decor.drawFrame(p, (f - 1) % decor.frames() + 1);
                         if (n == 4) art::BuildSmoke().drawFrame(p, (f - 1) % art::BuildSmoke().frames() + 1);
                       }});
  rows.push_back(build);
  return rows;
}

// A patch of resort with buildings of several kinds and levels standing on
// the beach sand, drawn as the map draws them: every floor first, then the
// buildings back to front.
std::unique_ptr<BitmapData> drawScene(double scale) {
  struct Placed {
    const char* kind;
    int r, c, level;
  };
  const Placed placed[] = {
      {"Lobby", 14, 1, 1},   {"Cottage", 13, 5, 1},  {"Lodge", 13, 9, 2},      {"Icecream", 13, 13, 1},
      {"Medical", 9, 0, 1},  {"Pool", 9, 4, 3},      {"Minimarket", 9, 9, 2},  {"Taco", 10, 13, 1},
      {"JanitorRoom", 4, 1, 2}, {"Sauna", 4, 3, 1},  {"Golf", 5, 6, 2},        {"Bar", 4, 11, 3},
      {"Cottage", 1, 1, 3},  {"Arcade", 1, 11, 2},
  };
  const double W = 760, H = 520, X0 = 370, Y0 = 480;
  auto picture = std::make_unique<BitmapData>(static_cast<int>(W), static_cast<int>(H), 0, scale);
  BitmapData& scene = *picture;
  for (double y = 0; y < H; y += art::SAND_FILL_H)
    for (double x = 0; x < W; x += art::SAND_FILL_W) scene.drawFrame(art::SandTile(), 1, x, y, false);
  std::vector<Kind> all = kinds();
  auto kindOf = [&](const std::string& name) { return *std::find_if(all.begin(), all.end(), [&](const Kind& k) { return k.name == name; }); };
  auto origin = [&](const Placed& q) { return Point{(q.c - q.r) * 24.0 + X0, Y0 - (q.c + q.r) * 12.0}; };
  for (const Placed& q : placed) {
    Kind k = kindOf(q.kind);
    Point o = origin(q);
    scene.drawFrame(art::BoothTileClip(), k.fr + (k.stand ? 0 : q.level - 1), o.x, o.y);
  }
  std::vector<Placed> order(std::begin(placed), std::end(placed));
  std::sort(order.begin(), order.end(), [&](const Placed& a, const Placed& b) {
    return origin(a).y + 12 * kindOf(a.kind).rows < origin(b).y + 12 * kindOf(b.kind).rows;
  });
  for (const Placed& q : order) {
    Kind k = kindOf(q.kind);
    Point o = origin(q);
    if (k.hasWalls()) scene.drawFrame(art::BoothWallClip(), k.wall + q.level - 1, o.x, o.y);
    scene.drawFrame(art::BoothArt(k.name), q.level, o.x, o.y);
  }
  return picture;
}

// Every cell of the sheet draws inside its cell; a kind's levels, the
// see-through looks and the construction's steps all look different.
TEST_F(BoothArt, TheSheetsCellsShowTheirArtInsideTheirCells) {
  const auto rows = sheetRows();
  for (size_t r = 0; r < rows.size(); ++r) {
    SCOPED_TRACE("row " + std::to_string(r + 1));
    EXPECT_EQ(artsheet::problems(rows[r], CELL_FRAME, 2, true), "");
  }
  if (std::string path = artsheet::askedPath("booth_art_sheet.png"); !path.empty()) drawSheet(path, rows, 8, 2);
  if (std::string path = artsheet::askedPath("booth_art_sheet_1x.png"); !path.empty()) drawSheet(path, rows, 8, 1);
  if (std::string path = artsheet::askedPath("booth_art_scene.png"); !path.empty()) {
    EXPECT_TRUE(drawScene(2)->savePng(path));
  }
}

}  // namespace
}  // namespace pq

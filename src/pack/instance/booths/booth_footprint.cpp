// A building's footprint, floor, walls, hide-buildings look and construction.
#include <cmath>
#include <utility>

#include "app/application.h"
#include "pack/bitmap/bitmap_utility.h"
#include "pack/bitmap/blitting_single.h"
#include "pack/co.h"
#include "pack/instance/booths/booth.h"
#include "pack/instance/tile.h"
#include "pack/map/map_art_kinds.h"
#include "pack/map/map_container.h"
#include "pack/rumus.h"

namespace pq {

namespace {

// The construction lasts this many displayed frames, art or none.
constexpr int kBuildFrames = 75;

// Stands in when the art has no construction clip. It does not loop, so cekFinish can find it on
// its last frame.
const ClipKind& plainBuildKind() {
  static const ClipKind k = ClipKind("BuildProgress", kBuildFrames).loops(false);
  return k;
}

// The construction clip: runs its building's `buildFunction` on every
// displayed frame, before its children advance.
class BuildSite : public Sprite {
 public:
  explicit BuildSite(Booth& owner) : owner_(&owner) {}
  void advanceFrame() override {
    if (owner_) owner_->buildFunction();
  }
  // Cuts the link to the building, so a site still held elsewhere no longer calls into it.
  void release() { owner_ = nullptr; }

 private:
  Booth* owner_;
};

// The construction clip number of a footprint label.
int buildProgressOf(const std::string& label) {
  // Labels not listed here use clip 1. Number 4, the single cell, is also the one startBuild gives
  // smoke.
  if (label == "x2_3") return 2;
  if (label == "x3_4") return 3;
  if (label == "x1_1") return 4;
  if (label == "x3_3") return 5;
  if (label == "x4_4") return 6;
  return 1;
}

// `build1` on its last frame: it hides the construction clip and says so.
bool cekFinish(Clip& build1) {
  if (build1.currentFrame() < build1.totalFrames()) return false;
  if (DisplayObject* site = build1.parent()) site->visible = false;
  return true;
}

void setVisible(const std::shared_ptr<Bitmap>& b, bool on) {
  if (b) b->visible = on;
}

}  // namespace

// ---- Footprint ------------------------------------------------------------------

void Booth::initInsideAndOutPoint() {
  // Marks the cells the building occupies and collects the ring of cells around it. `map` holds
  // the building's own cells, while `outPoint.MAP` holds both those cells and the ring.
  if (!parent_) return;
  MapContainer& m = *parent_;
  const int r = static_cast<int>(ptile.x), c = static_cast<int>(ptile.y);
  auto ring = [&](int x, int y) {
    outPoint.push_back({double(x), double(y)});
    outPoint.MAP.add(x, y);
  };
  // A janitor room is one cell: it takes its four direct neighbours as the ring and leaves `map`
  // untouched.
  if (akuJroom) {
    if (Tile* t = m.map.tile(r, c)) t->fjenis(1, false);
    if (AreaCell* a = m.map.areaAt(r, c)) {
      a->isi = true;
      a->isi_apa = this;
    }
    ring(r, c - 1);
    ring(r - 1, c);
    ring(r, c + 1);
    ring(r + 1, c);
    return;
  }
  const int rows = static_cast<int>(ROWS), cols = static_cast<int>(COLS);
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < cols; ++j) {
      const int x = r - i, y = c + j;
      if (Tile* t = m.map.tile(x, y)) t->fjenis(1, false);
      if (AreaCell* a = m.map.areaAt(x, y)) {
        a->isi = true;
        a->isi_apa = this;
      }
      // The pool leaves two cells out of both maps; with `ptile` at (10, 5) they are (9, 6) and
      // (9, 7).
      if (akuPool && i == 1 && (j == 1 || j == 2)) {
        outPoint.MAP.remove(x, y);
        map.set(x, y, false);
      } else {
        outPoint.MAP.add(x, y);
        map.set(x, y, !minibooth);
      }
    }
  // For 2 rows and 3 columns at (10, 5) this adds (10, 8), (9, 8) and (11, 5) to (11, 7). All but
  // the lobby also get the opposite sides, (10, 4), (9, 4) and (8, 5) to (8, 7). The diagonal
  // corners are not part of the ring.
  for (int i = 0; i < rows; ++i) ring(r - i, c + cols);
  for (int j = 0; j < cols; ++j) ring(r + 1, c + j);
  if (!akuLobby) {
    for (int i = 0; i < rows; ++i) ring(r - i, c - 1);
    for (int j = 0; j < cols; ++j) ring(r - rows, c + j);
  }
  if (!minibooth) return;

  // The stand's waiting spots, two on each neighbour, 5 toward the stand.
  const Point at = rumus::findTileCoord_point(ptile, SIZE_);
  // Entry 0 of `tpointAr` is skipped, and a shorter list gives fewer neighbours.
  for (int k = 1; k <= 4 && k < static_cast<int>(tpointAr.size()); ++k) {
    const Point cell = targetCell(static_cast<size_t>(k));
    const int x = static_cast<int>(cell.x), y = static_cast<int>(cell.y);
    const std::string key = shortKey(x, y);
    const Point tileAt = rumus::findTileCoord_point(cell, SIZE_);
    // `v` points from the stand to the neighbour and is 5 long. For a neighbour straight along +x
    // the angle is 0, `v` is (5, 0) and the stored point lies 5 left of the tile's middle, nearer
    // the stand.
    const double a = std::atan2(tileAt.y - at.y, tileAt.x - at.x);
    const Point v{5 * std::cos(a), 5 * std::sin(a)};
    const Point mid = rumus::findTileCoord_point(cell, SIZE_, true);
    antri_angle.set(key, Value::point(v.x, v.y));
    antri_point.set(key, Value::point(mid.x - v.x, mid.y - v.y));
    antri.set(key, Value::list({false, false}));
    // Lookup both ways: "tr_2" gives the cell's key, and that key gives 2.
    antri_tr.set("tr_" + std::to_string(k), key);
    antri_tr.set(key, k);
    around.push(Value::record({{"hub", k}, {"tile", Value::link(m.map.tile(x, y))}}));
  }
}

// ---- Floor, walls and block image ----------------------------------------------

int Booth::floorFrame() const {
  // Each level has its own frame, counted from the entry's first: `fr` 10 at level 3 gives 12.
  // Stands keep one floor for all levels.
  int fr = refEntry("fr").i();
  return standbooth ? fr : fr + static_cast<int>(level_) - 1;
}

int Booth::wallFrame() const { return standbooth ? 0 : refEntry("wall").i() + static_cast<int>(level_) - 1; }

int Booth::wallAlphaFrame() const { return standbooth ? 0 : refEntry("wall_alpha").i() + static_cast<int>(level_) - 1; }

void Booth::drawOnCanvas() {
  if (!parent_ || !renderI) return;
  MapContainer& m = *parent_;
  const double r = ptile.x, c = ptile.y;
  // Kept as a member because clearLantai must erase at the very spot stamped here. With c - r = 2
  // and c + r = 10 it is (`dimX` + 23, `dimY` - 180).
  blokPos = {(c - r) * 24 + dimX - 25, dimY - (c + r) * 12 - 60};
  // The sheets keep a frame's origin at (25, 84) of their 240 by 136 images.
  lantaiI = std::make_shared<Bitmap>(BitmapUtility::Blank(240, 136));
  lantaiI->mouseEnabled = false;
  stampFrame(*lantaiI->data, *renderI, floorFrame(), {0, 0});
  lantaiI->x = (c - r) * 24 - 25;
  lantaiI->y = y - 84;
  tambahArea(true);
  if (canvasSprite) canvasSprite->addChild(lantaiI);
  m.lantaiDepth.push_back({lantaiI, ydepth, bound1, bound2});
  m.AppliedNewTabs_lantai();
  if (m.blokCanvas) stampFrame(*m.blokCanvas->data, *renderI, refEntry("blok").i(), blokPos);
  if (!standbooth && renderWallI) {
    stampFrame(*wallI->data, *renderWallI, wallFrame(), {0, 0});
    stampFrame(*wall_alpha->data, *renderWallI, wallAlphaFrame(), {0, 0});
  }
}

// Undoes drawOnCanvas: the block image, the floor image, its depth entry and the area. It needs
// the same `renderI` and `blokPos` as the drawing did.
void Booth::clearLantai() {
  if (!parent_) return;
  MapContainer& m = *parent_;
  if (!lantaiI) return;  // never finished: nothing was drawn
  if (m.blokCanvas && renderI) eraseWithFrame(*m.blokCanvas->data, *renderI, refEntry("blok").i(), blokPos);
  lantaiI->removeFromParent();
  auto& floors = m.lantaiDepth;
  for (auto it = floors.begin(); it != floors.end(); ++it)
    if (it->ob == lantaiI) {
      floors.erase(it);
      break;
    }
  tambahArea(false);
}

namespace {

using FrameOp = void (*)(BitmapData&, const std::vector<BitmapPtr>&, int, Point);

// The level's floor and, for kinds with walls, both walls, stamped or erased.
void levelImages(Booth& b, FrameOp op) {
  if (!b.renderI) return;
  if (b.lantaiI) op(*b.lantaiI->data, *b.renderI, b.floorFrame(), {0, 0});
  if (!b.standbooth && b.renderWallI) {
    op(*b.wallI->data, *b.renderWallI, b.wallFrame(), {0, 0});
    op(*b.wall_alpha->data, *b.renderWallI, b.wallAlphaFrame(), {0, 0});
  }
}

}  // namespace

// The frames follow the current `level_`, so call this while `level_` is still the drawn one, and
// newBitmapWallLantai after it has changed.
void Booth::clearBitmapWallLantai() { levelImages(*this, eraseWithFrame); }

void Booth::newBitmapWallLantai() { levelImages(*this, stampFrame); }

// ---- Doorway and the hide-buildings view ---------------------------------------

void Booth::wallOnEnter(bool seeThrough) {
  if (main && main->onGeneralAlpha) {
    setVisible(wallI, false);
    setVisible(wall_alpha, false);
    return;
  }
  setVisible(wall_alpha, seeThrough);
  setVisible(wallI, !seeThrough);
}

// Unlike wallOnEnter, this leaves the walls as they are in the hide-buildings view.
void Booth::wallOnEnter_tick() {
  if (main && main->onGeneralAlpha) return;
  setVisible(wall_alpha, true);
  setVisible(wallI, false);
}

void Booth::alphaObject(bool placing) {
  (void)placing;  // the placing or destroying mode changes nothing here
  if (!builded || !main) return;
  // In the hide-buildings view a building still shows while selected, or while the pointer is over
  // it in destroy mode.
  bool shown = !main->onGeneralAlpha || onSelected || (onOver && main->onMouseDestroy);
  if (mclip) mclip->visible = shown;
  setVisible(lantaiI, shown);
  setVisible(wallI, shown);
  setVisible(wall_alpha, false);
}

// ---- Construction ---------------------------------------------------------------

void Booth::startBuild() {
  if (mclip->kind().frameOfLabel("_build") > 0)
    mclip->gotoAndStop("_build");
  else
    mclip->stop();
  const MapArtKinds& art = mapArt();
  const int n = buildProgressOf(footprintLabel());
  auto site = std::make_shared<BuildSite>(*this);
  site->name = "BuildProgress" + std::to_string(n);
  site->mouseEnabled = site->mouseChildren = false;
  const ClipKind* anim = art.buildProgressAnim ? art.buildProgressAnim(n) : nullptr;
  // With no art the plain clip still plays, so the construction comes to its end either way.
  build1 = makeClip(anim ? *anim : plainBuildKind(), "build1");
  site->addChild(build1);
  if (const ClipKind* decor = art.buildProgressDecor ? art.buildProgressDecor(n) : nullptr)
    site->addChild(makeClip(*decor, "decor"));
  if (n == 4 && art.buildSmoke) site->addChild(makeClip(*art.buildSmoke, "asap"));
  buildMC = site;
  addChild(buildMC);
  if (parent_) parent_->PlaySound("build");
  building_ = true;
}

void Booth::buildFunction() {
  if (!building_ || !build1 || !cekFinish(*build1)) return;
  // Cleared first, so a further frame call returns at the top and the building is finished only
  // once.
  building_ = false;
  if (auto* site = dynamic_cast<BuildSite*>(buildMC.get())) site->release();
  buildMC->removeFromParent();
  buildMC = nullptr;
  build1 = nullptr;
  if (parent_) parent_->PlaySound("cengkling");
  endBuildAnimasi();
}

void Booth::endBuildAnimasi() {
  if (!main) return;
  Application& app = *main;
  // Read before `builded` is set below. Work on a building that was already finished skips the
  // counts made for a new one.
  const bool first = !builded;
  if (first && !akuLobby) {
    app.updateRealTime(mainJenis, 1, jenis);
    if (minibooth) app.countMinibooth();
  }
  builded = true;
  // Demolition stays blocked while the building is booked or guests are queuing.
  canDestroy = !booked && visitor_antri.empty();
  acceptLevelObject();
  if (level_ > 1) {
    ++app.count_upgrade_booth;
    app.CheckAchievements("acv_goodResearch");
  }
  if (!akuLobby) {
    Value& lists = app.TempList_Pop;
    Value& list = akuJroom ? lists.slot("JanitorRoom") : lists.slot(mainJenis).slot(jenis);
    if (!list.isList()) list = Value::list();
    // Counted before this building is added. With a limit of 5, the first five get a random
    // popularity between the two level values and the sixth gets the low one. A popularity that is
    // already set is kept.
    const double n = static_cast<double>(list.size());
    if (popularity == 0) {
      const double low = levelValue("pop", 4), high = levelValue("pop", 1);
      popularity = n < batas_maximumPop ? co::randomRangeDec(low, high) : low;
    }
    // The same item goes into the list, `boothSort` and the record; removingData later uses
    // `boothSort` to find the list entry.
    Value item = Value::record({{"ob", Value::link(this)}, {"id", id}, {"popularity", popularity}});
    list.push(item);
    boothSort = item;
    if (REC.isRecord()) REC.set("boothSort", item);
    if (first) app.updatePopularityBooth_onAdd(mainJenis, jenis);
  }
  if (akuRoom && parent_) parent_->rooms.slot(jenis).push(Value::link(this));
  addJanitor();
  drawOnCanvas();
  openOrCloseBooth();
  // If the selected building's construction panel is open, it is swapped for the panel of the
  // finished kind.
  if (onSelected && app.DB_object0->select()) {
    app.DB_object0_active(false);
    if (minibooth) {
      app.DB_object6_active(true, this);
    } else if (akuJroom) {
      areaSelectedShowing();
      app.DB_object5_active(true, this);
    } else {
      app.DB_object1_active(true, this);
    }
  }
  // Comes after drawOnCanvas, so that the new floor image also follows the hide-buildings view.
  alphaObject();
  tutupBoothKhusus();
}

}  // namespace pq

// A headless game with the real map container, simple test art (each tile
// frame n paints the cell diamond in the colour 0x(n)4080, so a pixel tells
// which frame was stamped) and small fakes of the buildings, guests and
// trash that later subsystems provide.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/application.h"
#include "app_harness.h"
#include "pack/catalogue.h"
#include "pack/eventku.h"
#include "pack/instance/outer.h"
#include "pack/instance/plant.h"
#include "pack/instance/tile.h"
#include "pack/map/map_art_kinds.h"
#include "pack/map/map_container.h"
#include "platform/painter.h"

namespace pq::maptest {

// The frame number sits in bits 16 to 23, where frameAt() reads it back: frame 5 becomes 0x054080.
// Numbers above 255 would spill into the byte above and not survive the round trip.
inline Color frameColor(int frame) { return (static_cast<Color>(frame) << 16) | 0x4080; }

inline const ClipKind& testTileKind() {
  // Static because testArt() hands out this object's address, which has to stay valid for as long
  // as any art table holds it.
  static const ClipKind k = ClipKind("TestTile", 30).art([](Painter& p, int f) {
    p.polygon({{0, -12}, {24, -24}, {48, -12}, {24, 0}});
    p.fill(frameColor(f));
  });
  return k;
}

inline const ClipKind& testPlantKind() {
  // Shares frameColor() with the tiles, so a colour read from a bitmap gives the frame number but
  // not whether a tile or a plant painted it.
  static const ClipKind k = ClipKind("TestPlant", 22).art([](Painter& p, int f) {
    p.rect(18, -40, 12, 30);
    p.fill(frameColor(f));
  });
  return k;
}

inline MapArtKinds testArt() {
  MapArtKinds k;
  k.tileClip = &testTileKind();
  k.sceneryClip = &testPlantKind();
  return k;
}

// The frame stamped at a cell's centre in a full-map bitmap (0: nothing).
inline int frameAt(const Bitmap& canvas, MapContainer& m, int x, int y) {
  Point dp = m.drawingPoint(x, y);
  uint32_t px = canvas.data->getPixel32(dp.x + 24, dp.y + 13);
  // A pixel that is not nearly opaque counts as empty, so a blended edge is not mistaken for a
  // frame. A solid 0xFF054080 gives 5. Frame 0 also gives 0, the same answer as an unpainted cell.
  if ((px >> 24) < 0xF0) return 0;
  return static_cast<int>((px >> 16) & 0xFF);
}

// A building with a rectangular footprint growing toward lower rows and
// higher columns from its anchor, its targets, entrances on all four sides
// and its own grid, as buildings set themselves up.
class FakeBooth : public Sprite, public MapBooth {
 public:
  FakeBooth(std::string kind, std::string category, int rows, int cols, std::vector<Point> targets)
      : kind_(std::move(kind)), category_(std::move(category)), rows_(rows), cols_(cols) {
    tpointAr = std::move(targets);
  }
  ~FakeBooth() override {
    // The listeners capture this object, so they must go before it does. main_ stays null until
    // creating() has run, and then there is nothing to drop.
    if (main_) main_->events.offAll(this);
  }
  const std::string& objectName() const override { return name; }
  DisplayObject* display() override { return this; }
  using MapObject::onOver;

  std::vector<Point> footprint() const {
    // A 2 by 3 building anchored at (10, 6) covers rows 10 and 9, columns 6 to 8.
    std::vector<Point> out;
    for (int i = 0; i < rows_; ++i)
      for (int j = 0; j < cols_; ++j) out.push_back({ptile.x - i, ptile.y + j});
    return out;
  }

  void creating(MapContainer& m, bool fromRecord, const Value& record, Point cell) override {
    map_ = &m;
    main_ = m.main;
    Value& game = main_->game;
    ptile = cell;
    if (fromRecord) {
      REC = record;
    } else {
      // The counter is read before it is advanced, so this building takes the current number and
      // the next of its kind gets one more.
      int id = game["ID"][kind_].i();
      game.slot("ID").set(kind_, id + 1);
      REC = Value::record({{"jenis", kind_}, {"ptile", Value::point(cell.x, cell.y)}, {"id", id}});
      // The lobby is a single record under its own key, while other buildings are appended to
      // their category's list. A building made from a record skips this whole branch, so it is
      // neither numbered nor listed a second time.
      if (category_ == "Lobby")
        game.slot("objects").set("Lobby", REC);
      else
        game.slot("objects").slot(category_).push(REC);
      if (category_ != "Lobby") main_->adaPathBaru = true;
    }
    name = kind_ + "_" + std::to_string(REC["id"].i());
    REC.set("ob", Value::link(this));
    map = m.map.walkable;
    searchInside = true;
    outPoint.clear();
    outPoint.MAP.clear();
    // Footprint cells are marked in outPoint.MAP but do not join the outPoint list. The entrances
    // below end up in both.
    for (Point p : footprint()) {
      map.set(p, true);
      outPoint.MAP.add(int(p.x), int(p.y));
      if (Tile* t = m.map.tile(p)) t->fjenis(1, false);
      if (AreaCell* a = m.map.areaAt(p)) {
        a->isi = true;
        a->isi_apa = this;
      }
    }
    // Entrances: the cells around the footprint on its four sides.
    for (int j = 0; j < cols_; ++j) {
      // For 2 rows and 3 columns at (10, 6) this lists rows 11 and 8 at columns 6 to 8, then
      // columns 5 and 9 at rows 10 and 9. That makes ten cells, without the diagonal corners.
      outPoint.push_back({ptile.x + 1, ptile.y + j});
      outPoint.push_back({ptile.x - rows_, ptile.y + j});
    }
    for (int i = 0; i < rows_; ++i) {
      outPoint.push_back({ptile.x - i, ptile.y - 1});
      outPoint.push_back({ptile.x - i, ptile.y + cols_});
    }
    for (Point p : outPoint) outPoint.MAP.add(int(p.x), int(p.y));
    int mm = std::min(rows_, cols_);
    ydepth = cell.y + cols_ - 1;
    // The bounds depend on how far the footprint is from square. The 4 by 2 lobby at (14, 22) has
    // mm = 2, which gives 408 and 420, with ydepth 23.
    bound1 = ((cell.x - rows_ + mm) + cell.y) * 12;
    bound2 = ((cell.x - mm + 1) + cell.y) * 12;
    x = 24 * (cell.y - cell.x);
    y = -12 * (cell.x + cell.y);
    // shared_from_this() needs an owning shared_ptr, so the object must come from make_shared, as
    // the factories in MapGame do, and this cannot move into the constructor.
    m.objContainer->addChild(shared_from_this());
    // From AUTO_SAVED until END_SAVED the record holds no link to this live object. The second
    // listener puts it back.
    main_->events.on(Eventku::AUTO_SAVED, this, [this] { REC.set("ob", Value()); });
    main_->events.on(Eventku::END_SAVED, this, [this] { REC.set("ob", Value::link(this)); });
    main_->events.on(Eventku::REMOVING_ALL, this, [this] {
      main_->events.offAll(this);
      REC.set("ob", Value());
    });
  }

  void removingData() override { removeFromParent(); }

  Value REC;

 protected:
  std::string kind_, category_;
  int rows_, cols_;
  MapContainer* map_ = nullptr;
  Application* main_ = nullptr;
};

// The lobby: 4 by 2 at (14, 22), its two door cells turned into lobby floor.
class FakeLobby : public FakeBooth {
 public:
  FakeLobby()
      : FakeBooth("Lobby", "Lobby", 4, 2, {{-5, 0}, {-3, 0}, {-3, 1}, {0, -2}, {0, -1}, {0, 0}}) {}
  void creating(MapContainer& m, bool fromRecord, const Value& record, Point cell) override {
    // For the anchor (14, 22) the doors are (14, 21) and (10, 22), both just outside the footprint
    // of rows 14 to 11 and columns 22 to 23.
    for (Point d : {Point{cell.x, cell.y - 1}, Point{cell.x - 4, cell.y}})
      if (Tile* t = m.map.tile(d)) t->changeToDefault(94);
    // A record without a "jenis" entry is replaced by an empty value before the base class sees
    // it.
    FakeBooth::creating(m, fromRecord, record.isRecord() && record.has("jenis") ? record : Value(), cell);
    // The base class has just listed entrances on all four sides. They give way to the two doors,
    // so this must come after its creating().
    outPoint.clear();
    outPoint.push_back({cell.x, cell.y - 1});
    outPoint.push_back({cell.x - 4, cell.y});
    for (Point d : outPoint) map.set(d, true);
  }
};

class FakeGuest : public Sprite, public MapGuest {
 public:
  const std::string& objectName() const override { return name; }
  DisplayObject* display() override { return this; }
  using MapObject::onOver;
  void creating(MapContainer& m, int kind, bool fromRecord, bool passerBy, bool byCar, const Value& record) override {
    kind_ = kind;
    REC = fromRecord ? record
                     : Value::record({{"jenis", kind}, {"dummy", passerBy}, {"car", byCar}, {"vtile", Value::point(8, 3)}});
    vtile = {REC["vtile"].x(), REC["vtile"].y()};
    // The counter is shared by the whole process and is not reset here, so names stay distinct
    // across games and a test cannot count on its first guest being number 1.
    name = "visitor_" + std::to_string(++count());
    REC.set("ob", Value::link(this));
    // A restored guest is not added to the visitor list again, but its kind is still recorded
    // below.
    if (!fromRecord) m.visitors.push(REC);
    kinds().push_back(kind);
    m.objContainer->addChild(shared_from_this());
    main_ = m.main;
    main_->events.on(Eventku::AUTO_SAVED, this, [this] { REC.set("ob", Value()); });
    main_->events.on(Eventku::END_SAVED, this, [this] { REC.set("ob", Value::link(this)); });
  }
  ~FakeGuest() override {
    if (main_) main_->events.offAll(this);
  }
  void placeAt(MapContainer& m, Point cell) {
    vtile = cell;
    // A guest fills one cell, so both bounds are equal: cell (10, 6) gives 192. The sprite's x and
    // y are left alone.
    bound1 = bound2 = (cell.x + cell.y) * 12;
    ydepth = cell.y;
    // The map's entry under this name keeps its own copy of the bounds, which must follow the
    // guest. Without an entry only the guest's own fields change.
    if (auto it = m.tabs.ref.find(name); it != m.tabs.ref.end() && it->second) {
      it->second->bound1 = bound1;
      it->second->bound2 = bound2;
      it->second->bound3 = ydepth;
    }
  }
  void removingData() override { removeFromParent(); }
  static int& count() {
    static int n = 0;
    return n;
  }
  static std::vector<int>& kinds() {
    static std::vector<int> k;
    return k;
  }
  Value REC;
  int kind_ = 0;
  Application* main_ = nullptr;
};

class FakeTrash : public Sprite, public MapTrash {
 public:
  void creating(MapContainer& m, Point cell, int kind, bool fromRecord, const Value& record) override {
    (void)kind, (void)fromRecord, (void)record;
    m.tileBoothSprite->addChild(shared_from_this());
    if (Tile* t = m.map.tile(cell)) t->tileKotor(this);
  }
};

struct PlayedSounds : SoundControl {
  std::vector<std::string> ids;
  void playSound(const std::string& id) override { ids.push_back(id); }
};

struct CountingProgress : apptest::FakeProgression {
  std::vector<uint32_t> rpGains;
  std::vector<int> tileUpdates, plantUpdates;
  void hitungTotalRP(bool, uint32_t points) override { rpGains.push_back(points); }
  void updateTilePopularity_onAdd(int kind) override { tileUpdates.push_back(kind); }
  void updateSceneryPopularity_onAdd(int kind) override { plantUpdates.push_back(kind); }
};

// A game on the real map at an expansion level.
class MapGame {
 public:
  explicit MapGame(const std::string& folder) {
    // Must be set before the Harness is made, because the game object builds its caches during
    // construction.
    Application::cacheBuilder = [](Application& a) { buildFrameCaches(a, testArt()); };
    mapArt() = testArt();
    MapKinds& k = mapKinds();
    // The registry is global, so it is emptied first to keep kinds from an earlier game out of
    // this one.
    k = MapKinds{};
    k.booths["Lobby"] = [] { return std::make_shared<FakeLobby>(); };
    k.booths["Cottage"] = [] {
      return std::make_shared<FakeBooth>("Cottage", "Cottage", 2, 2, std::vector<Point>{{1, 0}, {1, 1}});
    };
    k.booths["Gym"] = [] {
      return std::make_shared<FakeBooth>("Gym", "Facility", 2, 3, std::vector<Point>{{1, 1}, {0, 3}});
    };
    k.visitor = [] { return std::make_shared<FakeGuest>(); };
    k.sampah = [] { return std::make_shared<FakeTrash>(); };
    h = std::make_unique<apptest::Harness>(folder);
    sounds = std::make_shared<PlayedSounds>();
    progress = std::make_shared<CountingProgress>();
    h->app->sound = sounds;
    h->app->progression = progress;
    // The harness keeps its own pointer, which has to name the same object as the game's.
    h->progress = progress;
    useMapContainer(*h->app);
  }
  ~MapGame() {
    if (h && h->app->MapSprite) {
      // The removal events go out while the map and its objects still exist, so the listeners can
      // unhook themselves. The global tables are cleared only afterwards.
      h->app->dispatch(Eventku::REMOVING_ALL);
      h->app->dispatch(Eventku::REMOVING_TILE);
      h->app->MapSprite->removingAll();
    }
    mapKinds() = MapKinds{};
    mapArt() = MapArtKinds{};
    Application::cacheBuilder = nullptr;
  }

  // A new game laid at the level, with its path tables.
  MapContainer& start(int level = 0) {
    Application& a = *h->app;
    a.CheckLocalData();
    a.ClearData();
    a.loadDataGame(false);
    a.playerName = "MAP TEST";
    // The level is written after loadDataGame() so that the load cannot replace it, and before the
    // area is laid out for the same level.
    a.game.set("EXPAND", level);
    a.initializatinAreaMap(static_cast<uint32_t>(level));
    h->enterGameScreen();
    a.MapSprite->createObjectRecord();
    return map();
  }
  // The saved game loaded into a fresh map.
  MapContainer& load() {
    EXPECT_TRUE(h->loadGame());
    return map();
  }

  // The result is dereferenced unchecked, so call this after start() or load().
  MapContainer& map() { return *mapOf(*h->app); }
  Application& app() { return *h->app; }

  std::unique_ptr<apptest::Harness> h;
  std::shared_ptr<PlayedSounds> sounds;
  std::shared_ptr<CountingProgress> progress;
};

}  // namespace pq::maptest

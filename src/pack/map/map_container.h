// The resort map `MapContainer` (the game object's `MapSprite`): the fixed
// 50 by 50 grid with its cell tables, the drawing layers (five full-map
// bitmaps and four object containers), the depth lists, the path tables of
// every destination, the registries of map objects and the factory that
// creates and re-creates them.
//
// The work is split by concern: map_layers.cpp (set-up, layers, teardown),
// map_terrain.cpp (terrain, initial map, default objects), map_paths.cpp
// (path tables), map_depth.cpp (depth order), map_factory.cpp (factory and
// rebuild from records).
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/game_map.h"
#include "pack/map/map_object.h"
#include "pack/map/map_types.h"
#include "pack/map/path_owner.h"
#include "platform/bitmap.h"
#include "platform/clip.h"
#include "platform/display.h"
#include "platform/value.h"

namespace pq {

class Application;
class Tile;
class Plant;
class Outer;
class MapContainer;

// One cell of `area` of `map`.
struct AreaCell {
  std::string name;               // its cell key
  bool isi = false;               // something built or planted occupies it
  MapObject* isi_apa = nullptr;   // the occupying tile, plant or building
  bool lahan = false;             // buildable land
  bool idefault = true;           // its content is not the player's
};

// The map record `map`: a tile per cell, the area cells and the global
// walkable grid. Run-time only.
struct MapModel {
  MapModel();
  ~MapModel();
  // The tile of a cell, or null outside the grid.
  Tile* tile(int x, int y) const;
  Tile* tile(Point p) const { return tile(static_cast<int>(p.x), static_cast<int>(p.y)); }
  // `tiles`[cell key]: the tile under "tile_x_y", or null.
  Tile* tiles(const std::string& key) const;
  // `area`[x][y], or null outside the grid.
  AreaCell* areaAt(int x, int y);
  AreaCell* areaAt(Point p) { return areaAt(static_cast<int>(p.x), static_cast<int>(p.y)); }

  std::vector<std::unique_ptr<Tile>> cells;  // x * 50 + y
  std::array<std::array<AreaCell, COLS_MAX>, ROWS_MAX> area;
  WalkGrid walkable;
};

// An entry of a depth list.
struct DepthEntry {
  MapObject* mc = nullptr;
  double bound1 = 0, bound2 = 0, bound3 = 0;
  DisplayObject* shown = nullptr;  // mc->display(), the same for an object's life
};
using DepthEntryPtr = std::shared_ptr<DepthEntry>;

struct DepthList {
  std::vector<DepthEntryPtr> obj;
  std::unordered_map<std::string, DepthEntryPtr> ref;  // null once removed
  std::vector<DisplayObject*> order;                   // the restack's scratch list
  // The sort's scratch: each entry's bounds beside its place in obj.
  struct Key {
    double bound1, bound3, bound2;
    size_t at;
  };
  std::vector<Key> keys, kept, moved;  // kept, moved: the entries in and out of step (moved: also the rows' scratch)
  std::vector<size_t> rowStart;        // the sort by rows: where each row begins
  std::vector<DepthEntryPtr> sorted;
  void clear() {
    obj.clear();
    ref.clear();
  }
};

// `tabs`: the main list and, under `front`, the plants always in front.
struct Tabs : DepthList {
  DepthList front;
};

// An entry of the building floor list `lantaiDepth`.
struct FloorEntry {
  DisplayPtr ob;
  double ydepth = 0, bound1 = 0, bound2 = 0;
};

// The object layer: restacks itself, when its depth order is stale, right
// before it is drawn.
// The object layer. A pending re-sort is done when the layer steps, before
// its children step, so the order they move in never depends on whether a
// frame was drawn; drawing only reads the order.
class DepthLayer : public Sprite {
 public:
  MapContainer* owner = nullptr;
  void advanceFrame() override;
};

// Named constructors of the kinds other subsystems build: building kind
// names ("Lobby", "Cottage", ...), "Visitor", "Mobil" and "Sampah". A kind
// with no constructor yet is not created.
struct MapKinds {
  std::map<std::string, std::function<std::shared_ptr<MapBooth>()>> booths;
  std::function<std::shared_ptr<MapGuest>()> visitor;
  std::function<std::shared_ptr<MapCar>()> mobil;
  std::function<std::shared_ptr<MapTrash>()> sampah;
};
MapKinds& mapKinds();

class MapContainer : public GameMap {
 public:
  MapContainer();
  ~MapContainer() override;

  // ---- Model -------------------------------------------------------------
  Application* main = nullptr;
  MapModel map;
  double SIZE_ = 24;
  int ROWS = 0, COLS = 0;
  int ROWS_MAX = pq::ROWS_MAX, COLS_MAX = pq::COLS_MAX;
  double panjang = 0, tinggi = 0, panjang0 = 0, tinggi0 = 0;
  double dimX = 0, dimY = 0;
  Point boundHorz, boundVert;  // (largest x, smallest x), (smallest y, largest y)
  int ctr_x = 10, ctr_y = 11;
  int lahan_x = 0, lahan_y = 0;
  int bound_x = 0, bound_y = 0, bound2_x = 0, bound2_y = 0, bound3_x = 0, bound3_y = 0;

  // Registries shared with `game` (the same records).
  Value destinationList;  // name -> true
  Value tiles;            // tile records
  Value outers;           // exit name -> link to the exit
  Value booths;           // building name -> link to the building
  Value visitors, janitors;
  // The map's own registries.
  std::shared_ptr<MapBooth> lobby;
  std::map<std::string, std::shared_ptr<Plant>> plants;  // "tile_x_y" -> plant
  std::vector<Tile*> tilesPath;                           // path tiles in registration order
  std::vector<FloorEntry> lantaiDepth;
  Value rooms;  // list holder with the named lists `Cottage` and `Lodge`
  std::vector<std::shared_ptr<Outer>> outerList;  // the exits in creation order
  Tabs tabs;

  // ---- Layers, bottom to top ---------------------------------------------
  std::shared_ptr<Sprite> sandFill;
  std::shared_ptr<Bitmap> tileCanvas, groundCanvas, blokCanvas;
  std::shared_ptr<Sprite> tileBoothSprite;
  std::shared_ptr<Bitmap> accCanvas;
  std::shared_ptr<DepthLayer> objContainer;
  std::shared_ptr<Bitmap> gridCanvas;
  std::shared_ptr<Sprite> otherContainer, frontContainer;
  std::shared_ptr<Shape> pathSprite;
  ClipPtr borderGuide, selectPeople, selectD;

  // ---- Set-up and teardown (map_layers.cpp) -------------------------------
  void CatchClipI(Application& app) override;
  void setBorderGuide(const std::string& label = "");
  void removingAll() override;
  void destroy_outers();
  void updatePanjangNow();
  void mouseDetect(DisplayObject& obj);
  void ShowGrid(bool show = true);
  // Drawing point of a cell in the full-map bitmaps.
  Point drawingPoint(int x, int y) const {
    return {(y - x) * SIZE_ + dimX, dimY - (y + x) * SIZE_ / 2};
  }

  // ---- Terrain and initial map (map_terrain.cpp) --------------------------
  void BuildMap();
  void initObject() override;
  void creatingTile(int x, int y, int kind, bool asDefault = false, bool ipath = false, bool reg = false);
  void addNewTile(int x, int y, int kind, bool fromRecord = false, const Value& record = Value());
  void creatingPlant(int x, int y, int kind, bool asDefault = false, bool fromRecord = false,
                     const Value& record = Value());
  void creatingPlant0(int x, int y, int kind, bool asDefault = false, bool fromRecord = false,
                      const Value& record = Value());
  void CreatingSceneryDefault();
  void CreatingLobbyDefault();
  void CreatingOuters();
  void ObjectForTutorial();
  void alphaObjectDefault(bool hide);
  // The far-edge shift of the initial-map tables for the current size.
  Point shiftedCell(int x, int y) const;
  // Whether a saved game was loaded into `game` (its day has started).
  bool loadedGame() const;

  // ---- Path tables (map_paths.cpp) ------------------------------------------
  void findPath(PathOwner& owner, bool showArrows = false);
  void findPath_outers(bool unused = false, bool showArrows = false);
  void findPathTile_update();
  void updateTilesPath_rec();
  void updateTilesPath_all(Point cell, bool walkable);
  void updateFindingPath2() override { updateFindingPath2(true, false); }
  void updateFindingPath2(bool afterwards, bool skipTiles = false);
  void detectPath();
  // The finishing steps of a recompute asked for by the player.
  void doLemparAfterPath();
  // Every building path owner, in search order: cottages, lodges,
  // facilities, janitor's rooms (each in record order). The lobby is apart.
  std::vector<MapBooth*> boothOwners() const;
  PathSearch search;

  // ---- Depth order (map_depth.cpp) ------------------------------------------
  void InsertTabs(MapObject& obj);
  void InsertTabsAlwaysFront(MapObject& obj);
  // Marks the main list for a re-sort; it is sorted once, before drawing.
  void AppliedNewTabs();
  void AppliedNewTabsAlwaysFront();
  void AppliedNewTabs_lantai();
  void SetObjectDepth(DepthList& lists);
  void SetObjectDepthAlwaysFront(DepthList& lists);
  void SetObjectDepth_lantai();
  void destroyITabs(MapObject& obj, bool removeDepth = true, bool updatePaths = true, bool unwalk = true,
                    bool quiet = false);
  // Sorts and restacks the main list now if a re-sort is pending.
  void flushDepth();
  bool depthPending() const { return depthPending_; }

  // ---- Factory and rebuild (map_factory.cpp) --------------------------------
  void CreateNewObject(const std::string& jenis, const std::string& sub, Point mtile);
  std::shared_ptr<MapBooth> creatingBooth(const std::string& kind, int x, int y, bool asDefault = false,
                                          bool fromRecord = false, const Value& record = Value());
  void newVisitor(bool passerBy = false, bool byCar = false, bool daytime = true);
  void creatingVisitor(int kind, bool passerBy = false, bool byCar = false, bool fromRecord = false,
                       const Value& record = Value());
  void newMobil(bool passing = true);
  void newVisitorSpecial(int kind);
  void creatingCar(const std::string& kind, bool passing = false, bool fromRecord = false,
                   const Value& record = Value(), int specialKind = 0);
  // The whole rebuild of a loaded game (a new game: only the path tables).
  void createObjectRecord() override;
  void createObjectRecord(const std::string& what, const Value& record);
  void createObjectRecord_booth(const Value& record);
  void createObjectRecord_Mobil(const Value& record);
  void createObjectRecord_visitor(const Value& record);
  void createObjectRecord_sampah(const Value& record);
  void createSampah(int x, int y) override;
  // Counts of the player's tiles by kind, with their popularity shares,
  // from the tiles on the map.
  void rebuildTileSums() override;

  // ---- Services used by map objects ----------------------------------------
  void PlaySound(const std::string& id);
  // A money text over an object (the floating text of the map's
  // otherContainer); shown by whoever installs moneyText.
  void insertMoneyClip(const Value& amount, Point centered, bool tip = false);
  std::function<void(const Value& amount, Point centered, bool tip)> moneyText;
  // The tile destroyed from its panel hands over here: asks for the path
  // recompute and closes the panel.
  void lemparPath_DB_TilesSceneries();

  // ---- Pointer input and selection markers (map_input.cpp) ------------------
  // The cell under a point in the map's own coordinates.
  Point cellAt(Point local) const;
  // The agent drawn on top among the janitors and guests standing on the
  // cell that the pointer may focus, or null.
  MapObject* topAgentAt(Point cell);
  // The selection markers: `selectD` on an object's cell with a frame label,
  // `selectPeople` on a guest.
  void showingSelectD(Point at, const std::string& label);
  void hidingSelectD();
  void showingSelectPeople(Point at);
  void hidingSelectPeople();

  // ---- Land expansion (map_expand.cpp) ---------------------------------------
  // Re-zones the map in place for the new level (1 or 2), the game object's
  // ROWS and COLS and `EXPAND` of `game` already set to it; recomputes every
  // path table, then waits two seconds.
  void acceptExpanding(int level);
  void jedaUpdateResort();
  void removeJedaUpdateResort();
  bool expandWaiting() const { return jedaOn_; }
  void buatTileDefaultBaru(const std::string& key, int x, int y, const std::string& zone);
  void jadikanLahanBaru(const std::string& key, int x, int y);
  int bound_update_x = 0, bound_update_y = 0, bound2_update_x = 0, bound2_update_y = 0, bound3_update_x = 0,
      bound3_update_y = 0;
  uint32_t counting_expanding = 0;

  // The record `objects` of `game`.
  Value objects() const;

 private:
  bool depthPending_ = false;
  bool jedaOn_ = false;  // the wait after an expansion runs
};

// The map of the game object, or null when it has none (or another kind).
MapContainer* mapOf(Application& app);
// Makes the game object create this map for its game screen.
void useMapContainer(Application& app);

}  // namespace pq

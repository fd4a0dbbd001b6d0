// Ground kinds (dataOb.Tile) and plants and decorations (dataOb.Scenery),
// with the resort upgrades that cut plant prices.
#include <cmath>

#include "pack/catalogue.h"
#include "pack/catalogue_build.h"
#include "pack/catalogue_lookup.h"

namespace pq {

namespace {

using catbuild::put;
using catbuild::rec;

// Adds one ground kind under `TILE_` and its number, so 5 becomes `TILE_5`. The calls below pass
// the same number again as `jenis`; keep the two equal when adding a tile.
void tile(Value& section, int key, const char* nama, int mainJenis, const char* lbl, int jenis, int fr,
          bool walkable, bool plenty, int price, double pop) {
  put(section, "TILE_" + std::to_string(key),
      rec({{"nama", nama},
           {"mainJenis", mainJenis},
           {"lbl", lbl},
           {"jenis", jenis},
           {"fr", fr},
           {"walkable", walkable},
           {"plenty", plenty},
           {"price", price},
           {"pop", pop}}),
      "Tile");
}

// The six fields that menu plants and decorations have in common, kept in one place so that both
// sorts of record stay alike.
Value plantRecord(const char* nama, const char* lbl, int jenis, int fr, int price, double pop) {
  return rec({{"nama", nama}, {"lbl", lbl}, {"jenis", jenis}, {"fr", fr}, {"price", price}, {"pop", pop}});
}

// A decoration or other plant that is never bought.
void plant(Value& section, int key, const char* nama, const char* lbl, int jenis, int fr, int price, double pop) {
  put(section, "PLANT_" + std::to_string(key), plantRecord(nama, lbl, jenis, fr, price, pop), "Scenery");
}

// A plant of the plant menu, with its unlock rule.
void buyable(Value& section, int key, const char* nama, const char* lbl, int jenis, int fr, int price, double pop,
             int unlockedLevel, double unlockedPersen) {
  // The two unlock fields exist just on plants made here. Code that walks the whole section has to
  // check for them before reading, as decorations lack them.
  Value r = plantRecord(nama, lbl, jenis, fr, price, pop);
  put(r, "unlocked_level", unlockedLevel);
  put(r, "unlocked_persen", unlockedPersen);
  put(section, "PLANT_" + std::to_string(key), r, "Scenery");
}

// Links a plant to the resort upgrade that lowers its price. The upgrade must have a `val` in
// `Extra_Upgrade`, because plantPrice reads the percentage from there.
struct PriceCut {
  const char* plant;
  const char* upgrade;
};
// One upgrade may serve several plants, as `leaf` does for both cedars. A plant should stand here
// once, since the search stops at its first row.
constexpr PriceCut kPriceCuts[] = {
    {"PLANT_5", "leaf"}, {"PLANT_6", "leaf"}, {"PLANT_7", "wallpaper"}, {"PLANT_4", "sauce"}};

}  // namespace

// Builds both sections as local records and puts them into `dataOb` when complete. It reads
// nothing from `Extra_Upgrade`, so it can run before or after buildProgress; plantPrice needs both
// to have run.
void buildTilesAndPlants(Catalogue& c) {
  Value tiles = Value::record();
  //   key  nama                 mainJenis lbl             jenis fr walkable plenty price pop
  tile(tiles, 0, "EMPTY TILE", 0, "_empty", 0, 24, false, false, 0, 0);
  tile(tiles, 1, "TILE 1", 0, "_tile1", 1, 10, true, false, 25, 0);
  tile(tiles, 2, "TILE 2", 0, "_tile2", 2, 11, true, false, 25, 0);
  tile(tiles, 3, "TILE 3", 0, "_tile3", 3, 12, true, false, 25, 0);
  tile(tiles, 4, "TILE 4", 0, "_tile4", 4, 13, true, false, 25, 0);
  // The nine grass kinds, 5 to 13, differ in name, label, `jenis` and frame, and share price and
  // popularity. Their frame is the key plus 9, from 14 to 22.
  tile(tiles, 5, "GRASS (NO CORNER)", 1, "_tile_grass0", 5, 14, false, true, 35, 0.035);
  tile(tiles, 6, "GRASS 1", 1, "_tile_grass1", 6, 15, false, true, 35, 0.035);
  tile(tiles, 7, "GRASS 2", 1, "_tile_grass2", 7, 16, false, true, 35, 0.035);
  tile(tiles, 8, "GRASS 3", 1, "_tile_grass3", 8, 17, false, true, 35, 0.035);
  tile(tiles, 9, "GRASS 4", 1, "_tile_grass4", 9, 18, false, true, 35, 0.035);
  tile(tiles, 10, "GRASS 5", 1, "_tile_grass5", 10, 19, false, true, 35, 0.035);
  tile(tiles, 11, "GRASS 6", 1, "_tile_grass6", 11, 20, false, true, 35, 0.035);
  tile(tiles, 12, "GRASS 7", 1, "_tile_grass7", 12, 21, false, true, 35, 0.035);
  tile(tiles, 13, "GRASS 8", 1, "_tile_grass8", 13, 22, false, true, 35, 0.035);
  // A picture only: the planted ground under a plant on a non-grass cell.
  put(tiles, "TILE_15", rec({{"fr", 26}}), "Tile");
  // Keys jump from 15 to 80 and from 83 to 93, and 14 is unused, so a loop over the numbers must
  // allow for absent tiles. The kinds from here on have price 0 and add no popularity.
  tile(tiles, 80, "SAND TILE", 0, "_sand", 80, 7, false, true, 0, 0);
  tile(tiles, 81, "CORNER TILE", 0, "_corner", 81, 0, false, false, 0, 0);
  tile(tiles, 82, "SIDEWALK TILE", 0, "_trotoar", 82, 8, true, false, 0, 0);
  tile(tiles, 83, "ASPHALT TILE", 0, "_aspal", 83, 9, true, false, 0, 0);
  tile(tiles, 93, "OUTER", 0, "_outer", 93, 25, true, false, 0, 0);
  tile(tiles, 94, "LOBBY TILE 1", 0, "_lobby1", 94, 4, true, false, 0, 0);
  tile(tiles, 95, "LOBBY TILE 2", 0, "_lobby2", 95, 5, true, false, 0, 0);
  tile(tiles, 96, "LOBBY TILE 3", 0, "_lobby3", 96, 6, true, false, 0, 0);
  tile(tiles, 97, "HALANG TILE", 0, "_halang", 97, 0, false, false, 0, 0);
  tile(tiles, 98, "TEHEL TILE", 0, "_tehel", 98, 2, false, false, 0, 0);
  tile(tiles, 99, "TEMP TILE", 0, "_temp", 99, 3, false, false, 0, 0);
  put(c.dataOb, "Tile", tiles, "dataOb");

  Value plants = Value::record();
  //      key nama             lbl                jenis fr price pop
  plant(plants, 0, "EMPTY", "p_empty", 0, 0, 0, 0);
  //        key nama              lbl                jenis fr price pop  unlocked_level unlocked_persen
  buyable(plants, 1, "CANNA", "_plant_canna", 1, 1, 35, 0.06, 0, 0);
  buyable(plants, 2, "PINELLIA", "_plant_pinelia", 2, 2, 40, 0.07, 0, 0);
  buyable(plants, 3, "WINDMILL PALM", "_plant_windmill", 3, 3, 40, 0.08, 0, 0);
  // Price 50 here is the full price. Reductions are worked out by plantPrice when asked and are
  // never written back into the record.
  buyable(plants, 4, "BAMBOO TREE", "_plant_bamboo", 4, 4, 50, 0.09, 0, 50);
  buyable(plants, 5, "CEDAR TREE 1", "_plant_cedar1", 5, 5, 75, 0.105, 1, 5);
  buyable(plants, 6, "CEDAR TREE 2", "_plant_cedar2", 6, 6, 90, 0.115, 1, 75);
  buyable(plants, 7, "PALM TREE", "_plant_palm", 7, 7, 90, 0.14, 2, 15);
  buyable(plants, 8, "MAPLE TREE", "_plant_maple", 8, 8, 100, 0.155, 3, 0);
  plant(plants, 9, "ACC", "_trees", 9, 0, 0, 0);
  plant(plants, 10, "ACC", "acc_1", 10, 12, 0, 0);
  plant(plants, 11, "ACC", "acc_2", 11, 13, 0, 0);
  plant(plants, 12, "ACC", "acc_3", 12, 14, 0, 0);
  // Plants 13, 14 and 15 share `jenis` 13 and differ by label and frame, and from 16 on `jenis` is
  // the key minus 2. A decoration can therefore be identified by its key but not by its `jenis`.
  plant(plants, 13, "ACC", "acc_4", 13, 15, 0, 0);
  plant(plants, 14, "ACC", "acc_5", 13, 16, 0, 0);
  plant(plants, 15, "ACC", "acc_6", 13, 17, 0, 0);
  plant(plants, 16, "ACC", "acc_7", 14, 18, 0, 0);
  plant(plants, 17, "ACC", "acc_8", 15, 19, 0, 0);
  plant(plants, 99, "CORNER PLANT", "p_corner", 99, 10, 0, 0);
  // The plant menu's order.
  put(plants, "listing",
      Value::list({"PLANT_1", "PLANT_2", "PLANT_3", "PLANT_4", "PLANT_5", "PLANT_6", "PLANT_7", "PLANT_8"}),
      "Scenery");
  put(c.dataOb, "Scenery", plants, "dataOb");
}

// Takes a percentage off and drops the fraction, so a broken amount goes in the buyer's favour: 75
// less 10 percent is 67.5 and gives 67.
int cutPrice(int price, double percent) {
  return static_cast<int>(std::trunc(price - percent * 0.01 * price));
}

// Answers from the table alone, whether or not the upgrade has been bought; plantPrice checks
// that.
std::string plantPriceCutUpgrade(const std::string& plantKey) {
  for (const PriceCut& cut : kPriceCuts)
    if (plantKey == cut.plant) return cut.upgrade;
  return "";
}

// The price to pay now, where `extra` holds a flag for each upgrade the resort owns. `PLANT_5`
// costs 75, or 67 once `leaf` is set. `plantKey` must be a key of `Scenery`.
int plantPrice(const Catalogue& c, const std::string& plantKey, const Value& extra) {
  const Value& kind = c.dataOb.at("Scenery").at(plantKey);
  int price = kind.at("price").i();
  std::string upgrade = plantPriceCutUpgrade(plantKey);
  // The tests run from general to specific, so `extra` is searched only if it is a container and
  // the flag is read only if it is there. Whichever test fails, the full price stands.
  if (upgrade.empty() || !extra.isContainer() || !extra.has(upgrade) || !extra.at(upgrade).flag()) return price;
  return cutPrice(price, c.Extra_Upgrade.at(upgrade).at("val").num());
}

}  // namespace pq

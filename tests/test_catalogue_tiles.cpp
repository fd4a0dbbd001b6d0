// Tile and plant kinds: the groups of ground kinds, the picture-only kind,
// drawn frames, the plant menu and its unlock rules, and the price cuts.
#include <gtest/gtest.h>

#include "pack/catalogue.h"
#include "pack/catalogue_lookup.h"

namespace pq {
namespace {

// Checks the ground and plant kinds in the catalogue's dataOb, where a record is found by a key
// made of a prefix and the kind's number. The tests read the records through tile() and plant()
// and compare them with literal tables, then try the functions that use them: frameIndex() for
// pictures and plantPrice() for the shop. Reading a field that a record does not have throws
// ValueError, and several tests rely on that. Frame numbers are also broken on purpose in a copy,
// to see that selfCheck() reports them.
const Value& tile(int kind) { return serbi().dataOb["Tile"]["TILE_" + std::to_string(kind)]; }
const Value& plant(int kind) { return serbi().dataOb["Scenery"]["PLANT_" + std::to_string(kind)]; }

TEST(CatalogueTiles, GroundKindGroups) {
  struct Case {
    int from, to;
    bool walkable, plenty;
    int mainJenis, price;
    double pop;
  };
  // Both ends of a range belong to it, so {5, 13} covers nine kinds. In these groups a kind is
  // never both walkable and plenty, and kind 0 is neither.
  const Case cases[] = {
      {1, 4, true, false, 0, 25, 0},       // paving
      {5, 13, false, true, 1, 35, 0.035},  // grass: carries plants
      {80, 80, false, true, 0, 0, 0},      // sand: the land's default, plantable
      {82, 83, true, false, 0, 0, 0},      // sidewalk and asphalt
      {94, 96, true, false, 0, 0, 0},      // lobby entrance cells
      {0, 0, false, false, 0, 0, 0},
  };
  for (const Case& t : cases)
    for (int k = t.from; k <= t.to; ++k) {
      SCOPED_TRACE(k);
      const Value& r = tile(k);
      // Ground kinds in these ranges repeat their key's number in jenis, which does not hold for
      // plants.
      EXPECT_EQ(r["jenis"].i(), k);
      EXPECT_EQ(r["walkable"].flag(), t.walkable);
      EXPECT_EQ(r["plenty"].flag(), t.plenty);
      EXPECT_EQ(r["mainJenis"].i(), t.mainJenis);
      EXPECT_EQ(r["price"].i(), t.price);
      EXPECT_DOUBLE_EQ(r["pop"].num(), t.pop);
    }
  EXPECT_EQ(tile(5)["nama"].text(), "GRASS (NO CORNER)");
  EXPECT_EQ(tile(82)["lbl"].text(), "_trotoar");
  EXPECT_EQ(serbi().dataOb["Tile"].size(), 26u);
}

TEST(CatalogueTiles, PlantedGroundKindIsAPictureOnly) {
  const Value& t15 = tile(15);
  EXPECT_EQ(t15["fr"].i(), 26);
  // The picture number is the whole record, so code that meets kind 15 cannot ask it for a name, a
  // price or whether it can be walked on.
  EXPECT_EQ(t15.size(), 1u);
  EXPECT_THROW(t15["walkable"], ValueError);
  EXPECT_THROW(t15["nama"], ValueError);
}

TEST(CatalogueTiles, FrameNumbersCountFromOne) {
  EXPECT_EQ(frameIndex(1), 0);
  // Frame 26 is the twenty-sixth picture, found at index 25.
  EXPECT_EQ(frameIndex(tile(15)["fr"].i()), 25);
  EXPECT_EQ(frameIndex(plant(99)["fr"].i()), 9);
  // Kinds nothing draws carry frame 0; asking for their picture is refused
  // rather than read as entry -1.
  for (const Value* r : {&tile(81), &tile(97), &plant(0), &plant(9)}) EXPECT_THROW(frameIndex((*r)["fr"].i()), ValueError);
  EXPECT_THROW(frameIndex(-3), ValueError);

  // The self-check finds a drawn kind with frame 0.
  Catalogue broken = serbi();
  // The tree is cloned before it is edited, so that the broken frames stay in this copy and the
  // catalogue from serbi() keeps its own.
  broken.dataOb = serbi().dataOb.clone();
  broken.dataOb.slot("Tile").slot("TILE_1").set("fr", 0);
  broken.dataOb.slot("Scenery").slot("PLANT_7").set("fr", 0);
  std::string report = selfCheck(broken);
  EXPECT_NE(report.find("Tile.TILE_1.fr"), std::string::npos) << report;
  EXPECT_NE(report.find("Scenery.PLANT_7.fr"), std::string::npos) << report;
  // TILE_81 has frame 0 by intent, as a kind that nothing draws, so the check must tell it from a
  // drawn kind and stay silent.
  EXPECT_EQ(report.find("TILE_81"), std::string::npos) << report;
}

TEST(CatalogueTiles, PlantMenuAndUnlockRules) {
  struct Case {
    const char* key;
    const char* nama;
    int price, level;
    double persen;
  };
  // The rows follow the menu's order, since the loop compares row i with entry i of the listing.
  const Case menu[] = {
      {"PLANT_1", "CANNA", 35, 0, 0},          {"PLANT_2", "PINELLIA", 40, 0, 0},
      {"PLANT_3", "WINDMILL PALM", 40, 0, 0},  {"PLANT_4", "BAMBOO TREE", 50, 0, 50},
      {"PLANT_5", "CEDAR TREE 1", 75, 1, 5},   {"PLANT_6", "CEDAR TREE 2", 90, 1, 75},
      {"PLANT_7", "PALM TREE", 90, 2, 15},     {"PLANT_8", "MAPLE TREE", 100, 3, 0},
  };
  const Value& scenery = serbi().dataOb["Scenery"];
  const Value& listing = scenery["listing"];
  ASSERT_EQ(listing.size(), 8u);
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(menu[i].key);
    EXPECT_EQ(listing[i].text(), menu[i].key);
    const Value& p = scenery[menu[i].key];
    EXPECT_EQ(p["nama"].text(), menu[i].nama);
    EXPECT_EQ(p["price"].i(), menu[i].price);
    EXPECT_EQ(p["unlocked_level"].i(), menu[i].level);
    EXPECT_DOUBLE_EQ(p["unlocked_persen"].num(), menu[i].persen);
    // On the menu jenis does match the key's number: PLANT_1 at entry 0 has jenis 1.
    EXPECT_EQ(p["jenis"].i(), i + 1);
  }
  // Decorations have no unlock rule; their jenis is not their key's number.
  EXPECT_THROW(plant(12)["unlocked_level"], ValueError);
  EXPECT_EQ(plant(16)["jenis"].i(), 14);
  EXPECT_EQ(plant(99)["nama"].text(), "CORNER PLANT");
  EXPECT_EQ(scenery.size(), 20u);  // 19 kinds and listing
}

TEST(CatalogueTiles, PlantPricesUnderBoughtUpgrades) {
  struct Case {
    const char* plant;
    std::vector<const char*> bought;
    int price;
  };
  // A plant reacts to one upgrade at most: PLANT_5 and PLANT_6 to leaf, PLANT_7 to wallpaper,
  // PLANT_4 to sauce. Other upgrades leave its price alone, and PLANT_8 stays at 100 with four
  // bought. The cut is a percentage, so PLANT_6 with leaf costs 90 less 9, or 81.
  const Case cases[] = {
      {"PLANT_5", {}, 75},
      {"PLANT_5", {"leaf"}, 67},  // 67.5 cut down, not rounded
      {"PLANT_6", {"leaf"}, 81},
      {"PLANT_7", {"wallpaper"}, 72},
      {"PLANT_3", {"wallpaper"}, 40},
      {"PLANT_7", {"leaf", "sauce"}, 90},
      {"PLANT_4", {"sauce"}, 45},
      {"PLANT_4", {"leaf", "wallpaper"}, 50},
      {"PLANT_8", {"leaf", "wallpaper", "sauce", "gardening"}, 100},
      {"PLANT_1", {"leaf", "wallpaper", "sauce"}, 35},
  };
  for (const Case& t : cases) {
    // The flags start as false and the bought ones are switched on, so a flag that is present but
    // false is tested as not bought.
    Value extra = Value::record({{"leaf", false}, {"wallpaper", false}, {"sauce", false}, {"gardening", false}});
    std::string trace = t.plant;
    for (const char* k : t.bought) {
      extra.set(k, true);
      trace += std::string(" +") + k;
    }
    SCOPED_TRACE(trace);
    EXPECT_EQ(plantPrice(serbi(), t.plant, extra), t.price);
  }
  // A state record without the flags pays the catalogue price.
  EXPECT_EQ(plantPrice(serbi(), "PLANT_7", Value::record()), 90);
  // A value that is not a record at all is accepted as well and means that nothing was bought.
  EXPECT_EQ(plantPrice(serbi(), "PLANT_7", Value()), 90);
  // A plant that is not on the menu is refused, not sold for 0.
  EXPECT_THROW(plantPrice(serbi(), "PLANT_18", Value::record()), ValueError);
  // 35 less 10 percent is 31.5, and the fraction is dropped.
  EXPECT_EQ(cutPrice(35, 10), 31);
  EXPECT_EQ(plantPriceCutUpgrade("PLANT_6"), "leaf");
  // An empty key says that no upgrade makes this plant cheaper.
  EXPECT_EQ(plantPriceCutUpgrade("PLANT_8"), "");
}

}  // namespace
}  // namespace pq

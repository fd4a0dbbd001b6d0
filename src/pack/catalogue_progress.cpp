// Resort upgrades, star unlocks, research points and the help tips.
#include <string>

#include "pack/catalogue.h"
#include "pack/catalogue_build.h"
#include "pack/progress.h"

namespace pq {

namespace {

using catbuild::numbers;
using catbuild::put;
using catbuild::texts;

// One row becomes one record of `Extra_Upgrade`, stored under `key`. The star is written twice:
// `needStar` goes into the record, while the `level_N` lists in buildProgress are typed by hand,
// so a row that moves to another star needs both changed. `heater`, for example, has 3 here and
// stands in `level_3`.
struct UpgradeRow {
  const char* key;
  const char* name;
  const char* effect;
  const char* unlocked;
  int price;
  int needStar;
  int val;  // -1: no `val`
};

// Shop order.
const UpgradeRow kUpgrades[] = {
    {"treadmill", "Secondhand Treadmill", "Boost staff's stamina", "Gym", 1500, 1, -1},
    {"leaf", "Garnish Leaf", "Reduce cedar tree price", "Bar", 2800, 2, 10},
    {"wallpaper", "Wallpaper", "Reduce palm tree price", "Hotdog", 3250, 3, 20},
    {"heater", "Water Heater", "Boost Visitor Mood in Cottage", "Jacuzi", 4250, 3, -1},
    {"sauce", "Barbeque Sauce", "Reduce bamboo tree prices", "Taco", 3100, 4, 10},
    {"wine", "80 years old wine", "Add extra earnings", "Arcade", 4800, 4, -1},
    {"palm", "Palm Oil", "Add extra earnings Lodge", "IndiaResto", 4500, 5, -1},
    {"towel", "Luxury Towel", "Boost visitor Mood in Lodge", "Spa", 4500, 5, -1},
    {"meat", "Minced Meat", "Add extra earnings from Hot Dog", "Giftshop", 3500, 6, -1},
    {"bamboo", "Bamboo", "Add extra earnings from Cottage", "JapanResto", 4750, 6, -1},
    {"aid", "First Aid Kit", "Boost half bald old man Mood, short haired old lady Mood", "Medical", 4950, 6, -1},
    {"uniform", "Cotton Uniform", "Boost staff' experience", "BaratResto", 5000, 7, -1},
    {"irrigation", "Premium Irrigation", "Extra earnings from West Restaurant", "Minimarket", 5500, 8, -1},
    {"wifi", "Wi Fi Access", "Boost Visitor Mood", "Pool", 5750, 9, -1},
    {"gardening", "Ornamental gardening", "Add extra popularity rate to decoration", "Golf", 6500, 10, 5},
};

// `key` ties a text to its place in `kTipPages`, so a key renamed here must be renamed there as
// well. The key `listing` is taken by the page order in the same section.
struct TipRow {
  const char* key;
  const char* text;
};

// One text per key, in the order of the pages they first appear on.
const TipRow kTips[] = {
    {"moveStage", "Move around your resort with the drag tool,\nor with the A, S, W, D and arrow keys."},
    {"clickOnObject", "Click on any object on your resort\nto open its properties."},
    {"scenery1", "Plants can only be put on grass tiles."},
    {"clearedMission", "Every cleared mission pays you extra money.\nKeep an eye on the mission bar!"},
    {"clickNavigator1",
     "Use the tabs on the top bar to find plants, people and buildings.\nThey also show a building's details\nand let "
     "you promote your staff."},
    {"clickAlphaButton", "The hide buildings button at the top right\nhides everything but your visitors."},
    {"icon_destroy", "The quick destroy tool removes tiles, plants\nand buildings faster."},
    {"exploreObject",
     "Everything you build adds to your resort's popularity.\nExploring earns research points,\nand research points "
     "bring you stars."},
    {"connectTile", "Connect your buildings to walkable tiles,\nor your visitors will not be able to reach them."},
    {"shortcut",
     "Shortcuts: Esc cancels building or leaves the destroy tool,\nV picks the arrow, H picks the drag tool\nand Q "
     "hides the buildings."},
    {"upgradeBooth", "Upgrade your buildings to raise their revenue.\nA building's experience tells when it can be upgraded."},
    {"clickVisitor",
     "Click on a visitor to see their wishes and favourites.\nThe visitors tab finds a visitor or the building they "
     "are in."},
    {"visitor1",
     "Visitors carry cash and stay longer when they have a room.\nTheir mood drives your popularity,\nand trash or poor "
     "service upsets them."},
    {"visitorOld", "Old visitors come in the evening\nand they need a Medical Center."},
    {"specialVisitor", "Special visitors bring a lot of money,\nbut they only come when the conditions are right."},
    {"createJanitorRoom",
     "A Janitor's Room cleans only its own work area,\nso build it near the trash.\nUpgrading it widens the area."},
    {"upgrade_janitorRoom", "Upgrade a Janitor's Room to widen its work area\nand to hire more janitors."},
    {"janitor1",
     "Hire janitors to keep the trash away; they gain experience as they work.\nPromotion makes them better and "
     "restores their stamina,\nbut it raises their wages."},
    {"extraUpgrade", "Resort upgrades are costly, but they help your resort\nand unlock new buildings."},
    {"expandResort", "Expand your resort to get more land.\nYou can buy an expansion twice."},
};

// The dialog's pages; `upgradeBooth` stands on two of them.
const char* const kTipPages[] = {
    "moveStage",      "clickOnObject", "scenery1",     "clearedMission",    "clickNavigator1",     "clickAlphaButton",
    "icon_destroy",   "exploreObject", "connectTile",  "shortcut",          "upgradeBooth",        "clickVisitor",
    "visitor1",       "visitorOld",    "specialVisitor", "upgradeBooth",    "createJanitorRoom",   "upgrade_janitorRoom",
    "janitor1",       "extraUpgrade",  "expandResort",
};

std::string starKey(int star) { return "level_" + std::to_string(star); }

// The list stored for one star, shared by the upgrade and unlock lookups. A star without a list of
// its own is normal and gives an empty list: `Unlocked` has entries for 0, 5 and 8, so star 3
// finds nothing there.
Value listAt(const Value& section, int star) {
  // starForPoints can return 11, one past the last `level_N` key, and that star ends here with an
  // empty list.
  if (star < 0 || star > 10) return Value::list();
  std::string key = starKey(star);
  if (!section.has(key)) return Value::list();
  return section[key];
}

}  // namespace

// Counts thresholds from the lowest up and stops at the first one not reached, so the list must
// stay in rising order. 49 points give star 0, 50 give 1 and 170 give 2. From 14000 points on, all
// eleven thresholds are passed and the result is 11.
int starForPoints(const Catalogue& c, double points) {
  const Value& levels = c.ResearchPoint["level_"];
  int star = 0;
  for (const Value& threshold : levels) {
    if (!(points >= threshold.num())) break;  // NaN reaches nothing
    ++star;
  }
  return star;
}

// The points at which the given star turns into the next one. The star itself is the index,
// because entry 0 is the threshold of star 1: star 0 gives 50 and star 1 gives 170. buildProgress
// must have filled the list first, as an empty one has no valid index.
int starTarget(const Catalogue& c, int star) {
  const Value& levels = c.ResearchPoint["level_"];
  int last = static_cast<int>(levels.size()) - 1;
  // Stars past the end keep the last threshold, so star 11 still gives 14000; negative stars count
  // as 0.
  int at = star < 0 ? 0 : (star > last ? last : star);
  return levels[at].i();
}

Value upgradesAtStar(const Catalogue& c, int star) { return listAt(c.Extra_Upgrade, star); }

Value unlocksAtStar(const Catalogue& c, int star) { return listAt(c.Unlocked, star); }

// Points for the nth building of a kind, counted from 1. Cottage has 2, 2, 3, 2: the third build
// gives 3, and the fourth and later ones give 2. A list needs at least two entries, since a short
// one is read at index 1 from the second build on.
int buildResearchPoints(const Catalogue& c, const std::string& kind, int nth) {
  const Value& add = c.ResearchPoint["addPoint"];
  // A kind with no entry gives 1, and so does one whose entry is a plain number, as with
  // `Expand1`.
  if (!add.has(kind) || !add[kind].isList()) return 1;
  const Value& points = add[kind];
  // Four entries: the first three builds, then every later one. Three entries:
  // the first build, then every later one (the third is not read).
  int later = points.size() >= 4 ? 3 : 1;
  int at = nth < 1 ? 0 : nth - 1;
  if (at > later) at = later;
  return points[at].i();
}

// Page numbers start at 1, which leaves 0 free to mean that the key is on no page. The search runs
// from the back, so a key that stands on two pages gives the later one: `upgradeBooth` is on pages
// 11 and 16 and gives 16.
int tipPage(const Catalogue& c, const std::string& key) {
  const Value& pages = c.Tips["listing"];
  // The size becomes an int before 1 is taken off, so an empty list starts at -1 and the loop is
  // skipped.
  for (int i = static_cast<int>(pages.size()) - 1; i >= 0; --i)
    if (pages[i].text() == key) return i + 1;
  return 0;
}

// Fills the four sections that the lookups above read, so it has to run before them. plantPrice
// also depends on it, because the percentage of a price cut comes from the `val` written here.
void buildProgress(Catalogue& c) {
  Value shop = Value::list();
  for (const UpgradeRow& u : kUpgrades) {
    Value r = Value::record();
    std::string w = std::string("Extra_Upgrade.") + u.key;
    put(r, "name", u.name, w);
    put(r, "effect", u.effect, w);
    put(r, "unlocked", u.unlocked, w);
    put(r, "price", u.price, w);
    put(r, "need_star", u.needStar, w);
    // A negative `val` leaves the field out, so readers must not expect it in each record. A 0
    // would be written.
    if (u.val >= 0) put(r, "val", u.val, w);
    put(c.Extra_Upgrade, u.key, r, "Extra_Upgrade");
    shop.push(u.key);
  }
  // The upgrade records, this order list and the `level_N` lists share one section, so no upgrade
  // may use one of those names as its key.
  put(c.Extra_Upgrade, "listing", shop, "Extra_Upgrade");
  put(c.Extra_Upgrade, "level_1", texts({"treadmill"}), "Extra_Upgrade");
  put(c.Extra_Upgrade, "level_2", texts({"leaf"}), "Extra_Upgrade");
  put(c.Extra_Upgrade, "level_3", texts({"wallpaper", "heater"}), "Extra_Upgrade");
  put(c.Extra_Upgrade, "level_4", texts({"sauce", "wine"}), "Extra_Upgrade");
  put(c.Extra_Upgrade, "level_5", texts({"palm", "towel"}), "Extra_Upgrade");
  put(c.Extra_Upgrade, "level_6", texts({"meat", "bamboo", "aid"}), "Extra_Upgrade");
  put(c.Extra_Upgrade, "level_7", texts({"uniform"}), "Extra_Upgrade");
  put(c.Extra_Upgrade, "level_8", texts({"irrigation"}), "Extra_Upgrade");
  put(c.Extra_Upgrade, "level_9", texts({"wifi"}), "Extra_Upgrade");
  put(c.Extra_Upgrade, "level_10", texts({"gardening"}), "Extra_Upgrade");

  // The names here are building kinds and land expansions, not upgrade keys. Stars left out need
  // no empty entry, since listAt supplies one.
  put(c.Unlocked, "level_0", texts({"Sauna", "Icecream", "Cottage", "JanitorRoom"}), "Unlocked");
  put(c.Unlocked, "level_5", texts({"Lodge", "Expand1"}), "Unlocked");
  put(c.Unlocked, "level_8", texts({"Expand2"}), "Unlocked");

  const std::string rp = "ResearchPoint";
  // The position in this list is the star, so inserting a threshold shifts the later stars. The
  // `level_N` lists and the limit in listAt would then have to follow.
  put(c.ResearchPoint, "level_", numbers({50, 170, 340, 630, 1090, 1500, 2250, 3500, 6500, 10000, 14000}), rp);
  // The two bonus lists have eleven entries each, as many as the thresholds, and should grow
  // together with them.
  put(c.ResearchPoint, "bonusLevel",
      numbers({500, 700, 1200, 1900, 3100, 5000, 8100, 13100, 21200, 34300, 55500}), rp);
  put(c.ResearchPoint, "bonusRP", numbers({5, 10, 15, 25, 40, 60, 100, 175, 300, 500, 750}), rp);
  Value add = Value::record();
  const std::string w = "ResearchPoint.addPoint";
  // The length of a list selects the rule in buildResearchPoints: with four entries the last
  // repeats from the fourth build on, with three the second repeats from the second build on.
  // Adding or dropping an entry therefore changes more than one build.
  put(add, "Cottage", numbers({2, 2, 3, 2}), w);
  put(add, "Lodge", numbers({2, 3, 3, 2}), w);
  put(add, "JanitorRoom", numbers({2, 2, 2, 1}), w);
  for (const char* kind : {"Medical", "Golf", "Pool", "Minimarket"}) put(add, kind, numbers({2, 2, 1}), w);
  put(add, "Expand1", 5, w);
  put(add, "Expand2", 8, w);
  put(c.ResearchPoint, "addPoint", add, rp);

  for (const TipRow& t : kTips) put(c.Tips, t.key, t.text, "Tips");
  // Built from the page table and not from `kTips`, because a text can stand on several pages: 20
  // texts fill 21 pages.
  Value pages = Value::list();
  for (const char* key : kTipPages) pages.push(key);
  put(c.Tips, "listing", pages, "Tips");
}

}  // namespace pq

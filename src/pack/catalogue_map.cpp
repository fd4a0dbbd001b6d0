// Map sizes, the entry and exit cells of walkers and vehicles, the cells the
// tutorial lets the player build on and the default resort names.
#include "pack/catalogue.h"
#include "pack/catalogue_build.h"

namespace pq {

namespace {

void setMember(Value& member, Value v, const char* name) {
  if (!member.isNull()) catbuild::buildProblems().push_back(std::string("catalogue member ") + name + " built twice");
  member = std::move(v);
}

}  // namespace

void buildMapTables(Catalogue& c) {
  using catbuild::points;
  using catbuild::put;
  using catbuild::rec;
  using catbuild::texts;

  // Playable size by expansion level; `lahan` is the land's extent from its
  // origin; price[k] buys level k from level k - 1.
  Value expand = Value::list();
  expand.push(rec({{"COLS", 37}, {"ROWS", 37}, {"lahan", Value::point(16, 16)}}));
  expand.push(rec({{"COLS", 43}, {"ROWS", 43}, {"lahan", Value::point(22, 22)}}));
  expand.push(rec({{"COLS", 50}, {"ROWS", 50}, {"lahan", Value::point(29, 29)}}));
  put(expand, "price", Value::list({0, 20000, 125000}), "EXPAND");
  setMember(c.EXPAND, expand, "EXPAND");

  // Points are (row, column); 0 and -1 stand for cells that depend on the map
  // size and are resolved by enterArrayI / outerArrayI.
  setMember(c.enterArray, points({{7, 3}, {8, 3}, {9, 3}, {7, 0}, {8, 0}, {9, 0}}), "enterArray");
  setMember(c.outerArray, points({{7, 0}, {8, 0}, {9, 0}, {7, 3}, {8, 3}, {9, 3}}), "outerArray");
  setMember(c.enterByCar, points({{6, 20}, {6, 21}, {6, 22}, {7, 22}}), "enterByCar");
  setMember(c.enterCar, points({{5, 0}, {4, 0}, {0, 5}, {0, 6}, {-1, -1}}), "enterCar");
  setMember(c.outerCar, points({{5, 1}, {4, 1}, {1, 5}, {1, 6}, {-1, -1}}), "outerCar");

  setMember(c.tileTutorial, texts({"16_21", "17_21", "17_22", "17_23", "18_22", "18_23"}), "tileTutorial");

  setMember(c.resortName,
            texts({"SUMMER ISLAND", "BULABULA RESORT", "FANTASY LAND", "HAPPY PARADISE", "MY WONDERLAND",
                   "HOME SWEET LAND", "GREEN ISLAND", "RAINBOW ISLE", "SILVER PARADISE", "DIAMOND RESORT",
                   "QUILLMARK"}),
            "resortName");
}

}  // namespace pq

// The walk-in facilities and stands, and the table of the 21 kinds the map's
// factory builds from.
#include "pack/instance/booths/booth_kinds.h"

#include <memory>
#include <utility>

#include "pack/map/map_container.h"

namespace pq {

namespace {

// The whole footprint of a 2 by 2 kind, service spot (-1, 0) at index 1.
const std::vector<Point> kTwoByTwo = {{0, 0}, {-1, 0}, {0, 1}, {-1, 1}};
// The order matters, as `center` is an index into it: 4 is the middle cell (-1, 1) and 5 is (-2,
// 1).
const std::vector<Point> kThreeByThree = {{0, 0},  {-1, 0}, {-2, 0}, {0, 1}, {-1, 1},
                                          {-2, 1}, {0, 2},  {-1, 2}, {-2, 2}};

}  // namespace

// `centre` is an index into `targets` and must be below its size. The list comes by value, so the
// shared footprints above are copied and stay unchanged.
void WalkInFacility::initFacility(const std::string& kind, std::vector<Point> targets, uint32_t centre,
                                  uint32_t maxQueue) {
  bindKind(kind);
  tpointAr = std::move(targets);
  center = centre;
  max_antri = maxQueue;
}

void Sauna::initial() { initFacility("Sauna", kTwoByTwo, 1, 2); }
void Gym::initial() { initFacility("Gym", kTwoByTwo, 1, 2); }
void Bar::initial() { initFacility("Bar", kTwoByTwo, 1, 2); }
void Jacuzi::initial() { initFacility("Jacuzi", kTwoByTwo, 1, 2); }
void Arcade::initial() { initFacility("Arcade", kTwoByTwo, 1, 2); }
void IndiaResto::initial() { initFacility("IndiaResto", kTwoByTwo, 1, 2); }
void Spa::initial() { initFacility("Spa", kTwoByTwo, 1, 2); }
void JapanResto::initial() { initFacility("JapanResto", kTwoByTwo, 1, 2); }
void BaratResto::initial() { initFacility("BaratResto", kTwoByTwo, 1, 2); }
void Medical::initial() { initFacility("Medical", kThreeByThree, 4, 2); }
void Minimarket::initial() { initFacility("Minimarket", kThreeByThree, 5, 2); }

void Pool::initial() {
  std::vector<Point> t = kThreeByThree;
  // Added at the end so the earlier indices hold: the service spot 1 is still (-1, 0) in the 3 by
  // 4 footprint.
  t.insert(t.end(), {{0, 3}, {-1, 3}, {-2, 3}});
  initFacility("Pool", std::move(t), 1, 2);
}

// The targets are the border of a 4 by 4 square, 12 of its 16 cells; the four inner ones are left
// out. Service spot 3 is the corner (-3, 0), and the queue limit is 1.
void Golf::initial() {
  initFacility("Golf",
               {{0, 0}, {-1, 0}, {-2, 0}, {-3, 0}, {0, 1}, {-3, 1}, {0, 2}, {-3, 2}, {0, 3}, {-1, 3}, {-2, 3},
                {-3, 3}},
               3, 1);
}

// One setup serves every stand; the kind comes from the subclass constructor. The queue tables are
// replaced by new empty ones.
void Stand::initial() {
  bindKind(kind_);
  tpointAr = {{0, 0}, {0, -1}, {0, 1}, {-1, 0}, {1, 0}};
  center = 0;
  max_antri = 5;
  antri_tr = Value::record();
  antri_angle = Value::record();
  antri = Value::record();
  antri_point = Value::record();
  around = Value::list();
}

void Icecream::overrideRecord() {
  Booth::overrideRecord();
  // Cloned so that later changes to the live spots do not reach the record.
  REC.set("antriStand", antri.clone());
}

void registerBoothKinds() {
  auto& booths = mapKinds().booths;
  // Stores a function that makes a K under the kind's name; no building is made here. The class is
  // a template argument of the lambda, hence the explicit operator() calls.
  auto add = [&]<class K>(const char* kind) { booths[kind] = [] { return std::make_shared<K>(); }; };
  add.operator()<Lobby>("Lobby");
  add.operator()<Cottage>("Cottage");
  add.operator()<Lodge>("Lodge");
  add.operator()<Sauna>("Sauna");
  add.operator()<Gym>("Gym");
  add.operator()<Bar>("Bar");
  add.operator()<Jacuzi>("Jacuzi");
  add.operator()<Arcade>("Arcade");
  add.operator()<IndiaResto>("IndiaResto");
  add.operator()<Spa>("Spa");
  add.operator()<JapanResto>("JapanResto");
  add.operator()<BaratResto>("BaratResto");
  add.operator()<Medical>("Medical");
  add.operator()<Minimarket>("Minimarket");
  add.operator()<Pool>("Pool");
  add.operator()<Golf>("Golf");
  add.operator()<Icecream>("Icecream");
  add.operator()<Hotdog>("Hotdog");
  add.operator()<Taco>("Taco");
  add.operator()<Giftshop>("Giftshop");
  add.operator()<JanitorRoom>("JanitorRoom");
}

}  // namespace pq

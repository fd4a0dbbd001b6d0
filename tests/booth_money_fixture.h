// Buildings on the real map for the tests of opening hours, levels and money:
// every kind is a probe of the building base that counts its open and closed
// looks, and a small guest stands in for the customer.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "map_fixture.h"
#include "pack/catalogue.h"
#include "pack/instance/booths/booth.h"
#include "platform/random.h"

namespace pq::boothtest {

// The building base with the catalogue entry of a kind and nothing of the
// kind's own: the base rules are all there is to watch.
class ProbeBooth : public Booth {
 public:
  explicit ProbeBooth(std::string kind) : kind_(std::move(kind)) {}
  void initial() override { bindKind(kind_); }
  void tutupBoothKhusus() override { looks.push_back(opened); }
  std::vector<bool> looks;  // each open (true) or closed (false) look put on

 private:
  std::string kind_;
};

// A customer: the catalogue row of its kind, a mood in percent, cash, and
// every mood event a building sends it.
class TestGuest : public Sprite, public MapGuest {
 public:
  explicit TestGuest(int kind = 1, double persen = 70, int32_t cash = 1000) {
    REF = serbi().dataOb["Visitor"]["Visitor" + std::to_string(kind)].clone();
    setMood(persen);
    money = visual_money = cash;
  }
  const std::string& objectName() const override { return name; }
  DisplayObject* display() override { return this; }
  using MapObject::onOver;
  void creating(MapContainer&, int, bool, bool, bool, const Value&) override {}
  void boostMood(const std::string& kind, double value) override { moods.emplace_back(kind, value); }

  double maxMood() const { return REF["MAX_MOOD"].num(); }
  void setMood(double persen) {
    persenMood = persen;
    mood = persen / 100 * maxMood();
    smiley = checkMood(persen);
  }
  std::vector<std::pair<std::string, double>> moods;
};

// Seeds the random source so that the next draw r = u × 100 falls in
// (low, high]; the tables of experience compare r with such bounds.
inline void nextDrawIn(double low, double high) {
  for (uint64_t s = 1; s < 100000; ++s) {
    seedRandom(s);
    double r = random01() * 100;
    if (r > low && r <= high) {
      seedRandom(s);
      return;
    }
  }
  FAIL() << "no seed draws in (" << low << ", " << high << "]";
}

class BoothGame : public ::testing::Test {
 protected:
  void SetUp() override {
    // The map's own lobby stays the map test's; a probe lobby is built
    // apart when a test asks for one.
    map = &game.start();
    for (const auto& [kind, rec] : serbi().dataOb["Booth"].entries()) {
      if (!rec.isRecord() || !rec.has("jenis")) continue;
      mapKinds().booths[kind] = [k = kind] { return std::make_shared<ProbeBooth>(k); };
    }
    app().endTutorial = true;
    app().setMoney(1000000);
  }

  Application& app() { return game.app(); }
  apptest::Harness& harness() { return *game.h; }

  // A new building of the kind at a free cell, its construction played out.
  ProbeBooth& build(const std::string& kind, bool finish = true) {
    Point cell = nextCell();
    auto b = std::dynamic_pointer_cast<ProbeBooth>(map->creatingBooth(kind, int(cell.x), int(cell.y)));
    if (!b) throw std::runtime_error("no building of kind " + kind);
    if (finish) finishBuilding(*b);
    return *b;
  }
  // Display frames of the building (its construction clip) until it is done.
  void finishBuilding(Booth& b) {
    for (int i = 0; i < 200 && !b.builded; ++i) advance(b);
    EXPECT_TRUE(b.builded) << b.jenis;
  }
  // The clock at an hour of the day and the tick's day or night event.
  void tickAt(double hour) {
    app().hourDay = hour;
    app().dispatch(hour >= 6 && hour <= 18 ? Eventku::SIANG : Eventku::MALAM);
  }
  // A customer inside the building, served for some ticks.
  TestGuest& seat(Booth& b, uint32_t ticks, int kind = 1) {
    guests.push_back(std::make_shared<TestGuest>(kind));
    TestGuest& g = *guests.back();
    g.boothUsed_counter = ticks;
    b.customer = &g;
    b.booked = true;
    return g;
  }
  const Value& misc() { return std::as_const(app().game)["MISC"]; }

  apptest::TempFolder folder;
  maptest::MapGame game{folder.path()};
  MapContainer* map = nullptr;
  std::vector<std::shared_ptr<TestGuest>> guests;

 private:
  static void advance(DisplayObject& o) {
    o.advanceFrame();
    std::vector<DisplayPtr> kids = o.children();
    for (auto& c : kids)
      if (c->parent() == &o) advance(*c);
  }
  // Anchor cells well inside the land and clear of the lobby, one golf
  // yard apart.
  Point nextCell() {
    Point p{double(10 + 5 * (used_ / 3)), double(4 + 5 * (used_ % 3))};
    ++used_;
    return p;
  }
  int used_ = 0;
};

}  // namespace pq::boothtest

// A headless game on the real map for the build tests: the map counts its
// full path recompute, the wait screen and the property card remember what
// they showed, arrivals are counted, and a pointer helper drives the ghost
// the way the map's pointer handlers do (the validity test on every move,
// drag-painting just before it while the button is held).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "map_fixture.h"
#include "pack/instance/temporary_object.h"
#include "screens/hud/navigator2.h"

namespace pq::buildtest {

using maptest::FakeBooth;
using maptest::MapGame;

// The map, counting full recomputes asked for by the player.
class CountingMap : public MapContainer {
 public:
  using MapContainer::updateFindingPath2;
  void updateFindingPath2() override {
    ++recomputes;
    MapContainer::updateFindingPath2();
  }
  int recomputes = 0;
};

struct WaitScreen : WaitLayarApi {
  std::vector<std::string> texts;
  void showing2(const std::string& text) override {
    texts.push_back(text);
    setVisible(true);
  }
  void showing() override { setVisible(true); }
  void hiding() override { setVisible(false); }
};

struct Card : PropertyCardApi {
  std::string title, pic, price, desc;
  std::function<void()> back;
  int opens = 0;
  void callOpen() override {
    ++opens;
    setVisible(true);
  }
  void fill(const std::string& t, const std::string& p, const std::string& pr, const std::string& d) override {
    title = t;
    pic = p;
    price = pr;
    desc = d;
  }
  void wireBack(std::function<void()> onBack) override { back = std::move(onBack); }
};

struct Arrivals : ArrivalRules {
  int walkIns = 0;
  void visitorFunction(bool) override { ++walkIns; }
};

// A building that remembers the transparency it was given.
class AlphaBooth : public FakeBooth {
 public:
  using FakeBooth::FakeBooth;
  void alphaObject(bool hide) override {
    hidden = hide;
    ++alphaCalls;
  }
  bool hidden = false;
  int alphaCalls = 0;
};

class BuildGame {
 public:
  explicit BuildGame(const std::string& folder) : g(folder) {
    Application& a = app();
    a.mapFactory = [](Application&) { return std::make_shared<CountingMap>(); };
    wait = std::make_shared<WaitScreen>();
    card = std::make_shared<Card>();
    arrivals = std::make_shared<Arrivals>();
    a.waitLayar = wait;
    a.propertyD = card;
    a.arrivals = arrivals;
    mapKinds().booths["Cottage"] = [] {
      return std::make_shared<AlphaBooth>("Cottage", "Cottage", 2, 2, std::vector<Point>{{1, 0}, {1, 1}});
    };
  }

  // A map at the level, entered as the game screen does, outside the
  // tutorial and not yet running frames.
  CountingMap& start(int level = 0) {
    g.start(level);
    app().endTutorial = true;
    app().initBuildTools();
    return map();
  }
  // A new resort from the title menu up to the running main loop.
  CountingMap& play() {
    Application& a = app();
    g.h->startNewGame();
    a.MapSprite->createObjectRecord();
    a.initBuildTools();
    for (int i = 0; i < 400 && !a.ismainloop; ++i) frame();
    EXPECT_TRUE(a.ismainloop);
    return map();
  }
  void frame() { g.h->frame(); }

  // The pointer moves onto a cell of the map (off the map when x < 0);
  // with the button held the move first paints, as the map's own
  // pointer-move handler runs before the stage's.
  void move(int x, int y, bool held = false) {
    Application& a = app();
    if (held) a.OnDrawTile(true);
    if (x < 0) {
      a.CheckTempObjectVal(nullptr, nullptr, nullptr);
      return;
    }
    a.mouseTile = {double(x), double(y)};
    a.CheckTempObjectVal(a.MapSprite.get(), a.MapSprite->parent(), nullptr);
  }
  void clickAt(int x, int y) {
    move(x, y);
    app().ClickContainerPlacing();
  }
  // Starts placing a catalogue kind ("TILE_1", "PLANT_7", "Cottage").
  void pick(const std::string& key) {
    const Value& ob = serbi().dataOb;
    if (key.rfind("TILE_", 0) == 0)
      app().CreateTemporary("Tile", ob["Tile"][key], key.substr(5));
    else if (key.rfind("PLANT_", 0) == 0)
      app().CreateTemporary("Scenery", ob["Scenery"][key], key.substr(6));
    else
      app().CreateTemporary("Booth", ob["Booth"][key], key);
  }

  Application& app() { return g.app(); }
  CountingMap& map() { return *dynamic_cast<CountingMap*>(app().MapSprite.get()); }
  TemporaryObject& ghost() { return TemporaryObject::of(app()); }
  apptest::FakeNotifications& notes() { return *g.h->notes; }
  std::vector<std::string>& missions() { return g.progress->missions; }

  MapGame g;
  std::shared_ptr<WaitScreen> wait;
  std::shared_ptr<Card> card;
  std::shared_ptr<Arrivals> arrivals;
};

// A click on a build menu entry, as the toolbar receives it.
inline void clickEntry(Navigator2& nav, const std::string& menu, const std::string& entry) {
  auto dialog = std::make_shared<Sprite>();
  dialog->name = menu;
  auto button = std::make_shared<Sprite>();
  button->name = entry;
  dialog->addChild(button);
  MouseEvent e{MouseEventType::Click};
  e.target = button.get();
  nav.clickOnNavigator2Dialog(e);
}

}  // namespace pq::buildtest

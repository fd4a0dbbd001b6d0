// A headless game on the real map with its input of play attached to a
// stage: pointer moves, clicks and keys go through the stage as a player's
// would. Detail panels, the destroy confirmation and the three bars are small
// stand-ins that remember what they were asked and behave as the real ones
// do toward the game object.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/map_input.h"
#include "map_fixture.h"
#include "pack/rumus.h"
#include "platform/stage.h"

namespace pq::inputtest {

using maptest::FakeBooth;
using maptest::MapGame;

// A detail panel: opening selects the object, closing deselects it and
// clears the panel's own `double`.
struct Panel : DetailPanelApi {
  MapObject* ob = nullptr;
  bool docked = false;
  int opens = 0;
  void selecting(MapObject* o, bool d) override {
    ob = o;
    docked = d;
    ++opens;
    if (o) o->selecting(true);
    setVisible(true);
  }
  void closing() override {
    if (!isVisible()) return;
    if (ob) {
      ob->selecting(false);
      ob->removeColorSelected();
    }
    ob = nullptr;
    double_ = false;
    setVisible(false);
  }
};

struct Confirm : WarningDestroyApi {
  MapObject* ob = nullptr;
  void selecting(MapObject* b) override {
    ob = b;
    setVisible(true);
  }
  void closing() override {
    ob = nullptr;
    setVisible(false);
  }
};

// The build toolbar's tool switching as the game object sees it.
struct Toolbar : Navigator2Api {
  Application* app = nullptr;
  std::vector<std::string> calls;
  void _selectOnDefault(bool) override {
    calls.push_back("default");
    if (app->onMouseDrag) return;
    if (app->onMouseDestroy) leaveDestroy();
    app->CancelOrDoneTempObject();
    if (app->expandD->isVisible()) {
      app->expandD->closing();
      app->RemoveAutoPaused();
    }
  }
  void removeOnMouseDestroy() override {
    calls.push_back("leaveDestroy");
    leaveDestroy();
  }
  void selectNavigatorShortcut(const std::string& name) override {
    calls.push_back(name);
    if (app->onMouseDestroy) leaveDestroy();
    app->ChangeCursor(name == "dragMouse" ? "drag" : "none");
  }
  // The destroy tool's button.
  void destroyTool() {
    bool panelOpen = false;
    for (auto* p : {&app->DB_object0, &app->DB_object1, &app->DB_object2, &app->DB_object3, &app->DB_object4,
                    &app->DB_object5, &app->DB_object6})
      panelOpen = panelOpen || (*p)->isVisible();
    app->CloseAll_DB_objects();
    app->ChangeCursor("destroy");
    if (!panelOpen) app->CallAutoPaused();
    app->ShowGridAndAlpha(true);
  }
  void leaveDestroy() {
    app->ChangeCursor("none");
    app->ShowGridAndAlpha(false);
    app->checkDariNavigator2(true);
  }
};

struct TopBar : Navigator1Api {
  int hideClicks = 0;
  void clickHideObject() override { ++hideClicks; }
};

struct BottomBar : apptest::FakeNav3 {
  int speedShown = 0;
  void settingSpeed() override { ++speedShown; }
};

struct WaitScreen : WaitLayarApi {
  std::vector<std::string> texts;
  void showing2(const std::string& text) override {
    texts.push_back(text);
    setVisible(true);
  }
  void hiding() override { setVisible(false); }
};

struct ExpandProgress : maptest::CountingProgress {
  std::vector<double> otherPop;
  std::vector<std::string> recounts, achievements;
  void updateSubLain_Popularity(double amount) override { otherPop.push_back(amount); }
  void effectExtraExpandTo_SceneryTile(const std::string& reason) override { recounts.push_back(reason); }
  void CheckAchievements(const std::string& key, double) override { achievements.push_back(key); }
};

// A walker standing on a cell of the map's object layer.
template <class Base>
class Walker : public Sprite, public Base {
 public:
  const std::string& objectName() const override { return name; }
  DisplayObject* display() override { return this; }
  using MapObject::onOver;
  void put(Point cell) {
    this->vtile = cell;
    x = rumus::findTileCoord_point(cell, 24, true).x;
    y = rumus::findTileCoord_point(cell, 24, true).y;
  }
};
class Guest : public Walker<MapGuest> {
 public:
  void creating(MapContainer&, int, bool, bool, bool, const Value&) override {}
};
using Janitor = Walker<MapJanitor>;

// A car with its lane; forced off, it leaves the map and its list.
class Car : public Sprite, public MapCar {
 public:
  const std::string& objectName() const override { return name; }
  DisplayObject* display() override { return this; }
  using MapObject::onOver;
  void creating(MapContainer&, const std::string&, bool, bool, const Value&, int) override {}
  void paksaDestroy() override {
    ++forced;
    Value cars = list;
    for (size_t i = 0; i < cars.size(); ++i)
      if (cars[i]["ob"].linked() == this) {
        cars.removeAt(static_cast<int>(i));
        break;
      }
    removeFromParent();
  }
  Value list;
  int forced = 0;
};

class InputGame {
 public:
  // With the game's own art instead of the test art when asked.
  explicit InputGame(bool gameArt = false) : g(folder.path()) {
    if (gameArt) {
      useMapArt();
      Application::cacheBuilder = buildMapFrameCaches;
      // The game object builds its caches when it is made.
      g.h = std::make_unique<apptest::Harness>(folder.path());
      g.h->app->sound = g.sounds;
      useMapContainer(*g.h->app);
    }
    Application& a = app();
    mapKinds().booths["Icecream"] = [] {
      return std::make_shared<FakeBooth>("Icecream", "Facility", 1, 1, std::vector<Point>{{1, 0}});
    };
    mapKinds().booths["JanitorRoom"] = [] {
      return std::make_shared<FakeBooth>("JanitorRoom", "JanitorRoom", 1, 1, std::vector<Point>{{1, 0}});
    };
    for (int i = 0; i < 7; ++i) panels.push_back(std::make_shared<Panel>());
    a.DB_object0 = panels[0];
    a.DB_object1 = panels[1];
    a.DB_object2 = panels[2];
    a.DB_object3 = panels[3];
    a.DB_object4 = panels[4];
    a.DB_object5 = panels[5];
    a.DB_object6 = panels[6];
    confirm = std::make_shared<Confirm>();
    a.warningDestroy = confirm;
    toolbar = std::make_shared<Toolbar>();
    toolbar->app = &a;
    a.navigator2 = toolbar;
    topBar = std::make_shared<TopBar>();
    a.navigator1 = topBar;
    bottomBar = std::make_shared<BottomBar>();
    a.navigator3 = bottomBar;
    g.h->nav3 = bottomBar;
    wait = std::make_shared<WaitScreen>();
    a.waitLayar = wait;
    progress = std::make_shared<ExpandProgress>();
    a.progression = progress;
    g.progress = progress;
    g.h->progress = progress;
  }
  ~InputGame() {
    Application& a = app();
    a.playInput->detach(true);
    a.removeMainLoop();
    stage.removeChild(&a);
  }

  // A new game at the level, out of the tutorial, on the stage with its
  // input and main loop attached.
  MapContainer& start(int level = 0) {
    g.start(level);
    Application& a = app();
    a.endTutorial = true;
    a.setFrameStage(&stage);
    stage.addChild(g.h->app);
    a.initBuildTools();
    useMapInput(a);
    a.playInput->attach();
    a.canStartPan = true;
    a.attachMainLoop();
    return map();
  }

  // Stage point of a cell's centre.
  Point at(Point cell) {
    Point c = rumus::findTileCoord_point(cell, 24, true);
    return app().MapSprite->localToGlobal(c);
  }
  void input(RawInput::Type t, Point p, int key = 0) {
    stage.queueInput(RawInput{t, p.x, p.y, key, ""});
  }
  void queueKey(int code, bool down = true) { input(down ? RawInput::KeyDown : RawInput::KeyUp, {}, code); }
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) stage.step();
  }
  void hover(Point cell) {
    input(RawInput::MouseMove, at(cell));
    step();
  }
  void click(Point cell) {
    Point p = at(cell);
    input(RawInput::MouseMove, p);
    input(RawInput::MouseDown, p);
    input(RawInput::MouseUp, p);
    step();
  }
  void keyDown(int code) {
    queueKey(code);
    step();
  }
  void keyUp(int code) {
    queueKey(code, false);
    step();
  }

  // Walkers and buildings made by the test.
  std::shared_ptr<Guest> guest(Point cell) {
    auto w = std::make_shared<Guest>();
    w->name = "visitor_t" + std::to_string(++walkers);
    w->put(cell);
    map().objContainer->addChild(w);
    app().game.slot("visitors").push(Value::record({{"ob", Value::link(w.get())}}));
    keep.push_back(w);
    return w;
  }
  std::shared_ptr<Janitor> janitor(Point cell) {
    auto w = std::make_shared<Janitor>();
    w->name = "janitor_t" + std::to_string(++walkers);
    w->put(cell);
    map().objContainer->addChild(w);
    app().game.slot("janitors").push(Value::record({{"ob", Value::link(w.get())}}));
    keep.push_back(w);
    return w;
  }
  MapBooth* booth(const std::string& kind, int x, int y) {
    auto b = map().creatingBooth(kind, x, y);
    if (!b) return nullptr;
    b->REF = serbi().dataOb["Booth"][kind];
    return b.get();
  }

  Application& app() { return g.app(); }
  MapContainer& map() { return g.map(); }
  Panel& panel(int i) { return *panels[static_cast<size_t>(i)]; }
  std::vector<std::string>& sounds() { return g.sounds->ids; }
  std::vector<std::string>& banners() { return g.h->notes->banners; }

  Stage stage;  // outlives the game on it
  apptest::TempFolder folder;
  MapGame g;
  std::vector<std::shared_ptr<Panel>> panels;
  std::shared_ptr<Confirm> confirm;
  std::shared_ptr<Toolbar> toolbar;
  std::shared_ptr<TopBar> topBar;
  std::shared_ptr<BottomBar> bottomBar;
  std::shared_ptr<WaitScreen> wait;
  std::shared_ptr<ExpandProgress> progress;
  std::vector<DisplayPtr> keep;
  int walkers = 0;
};

}  // namespace pq::inputtest

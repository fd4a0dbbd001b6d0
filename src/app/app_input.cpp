// Pointer input over the map: the cell under the pointer, its highlight, the
// one focused object a click acts on, the click on the map, the first-click
// research points, panel dragging and the cursor over panels; and the
// attaching of the input of play.
#include <algorithm>

#include "app/application.h"
#include "app/map_input.h"
#include "art/map_art.h"
#include "pack/instance/tile.h"
#include "pack/map/map_container.h"
#include "platform/clip.h"
#include "platform/stage.h"

namespace pq {

namespace {

bool inList(const std::string& name, std::initializer_list<const char*> names) {
  return std::any_of(names.begin(), names.end(), [&](const char* n) { return name == n; });
}

bool isPanelName(const std::string& name) {
  return std::find(Application::DBO.begin(), Application::DBO.end(), name) != Application::DBO.end();
}

// A panel by its own instance name or its parent's.
bool isPanelTarget(const DisplayObject* o) {
  return o && (isPanelName(o->name) || (o->parent() && isPanelName(o->parent()->name)));
}

// Returns a reference, so a null object needs a string that outlives the call.
const std::string& nameOf(const DisplayObject* o) {
  static const std::string none;
  return o ? o->name : none;
}

}  // namespace

// ---- Focus and highlight -------------------------------------------------------

void Application::setMousing(const std::string& frame) {
  // The wanted frame is remembered even when there is no highlight clip yet or the clip lacks that
  // label; in those cases nothing is shown.
  mousingFrame = frame;
  if (auto* c = dynamic_cast<Clip*>(mousing.get()); c && c->kind().frameOfLabel(frame) > 0) c->gotoAndStop(frame);
}

// Keeps at most one object focused: the old one is told to hide its focus before another takes
// over. Switching on with null changes nothing, and switching off ignores the object passed.
void Application::onFocus(MapObject* object, bool on) {
  if (on) {
    if (!object) return;
    if (focusing && focusing != object) focusing->hidingFocus();
    focusing = object;
    focusing->settingFocus();
  } else {
    if (focusing) focusing->hidingFocus();
    focusing = nullptr;
  }
}

void Application::moveCursor() {
  double px = mouseX(), py = mouseY();
  if (mouseCursor) {
    mouseCursor->x = px;
    mouseCursor->y = py;
  }
  balonD->moveTo(px, py);
}

void Application::MouseOnMap() {
  MapContainer* m = mapOf(*this);
  if (!m) return;
  mouseTile = m->cellAt({m->mouseX(), m->mouseY()});
  if (mousing) {
    // Projects the cell onto the slanted grid. With SIZE_ at 40, cell (1, 3) lies at x = 2 * 40 +
    // 40 = 120 and y = -(80 + 20) = -100, both relative to the map's position.
    mousing->x = (mouseTile.y - mouseTile.x) * SIZE_ + SIZE_ + m->x;
    mousing->y = -((mouseTile.x + mouseTile.y) * SIZE_ / 2 + SIZE_ / 2) + m->y;
  }
  if (navigatorX)
    navigatorX->setText("mouse_t", std::to_string(static_cast<int>(mouseTile.x)) + "," +
                                       std::to_string(static_cast<int>(mouseTile.y)));
  MouseOnObject();
}

void Application::MouseOnObject() {
  // While the map is dragged or an object is being placed, focus and highlight stay as they are.
  if (onMouseDrag || tempObject->ada) return;
  MapContainer* m = mapOf(*this);
  if (!m) return;
  int x = static_cast<int>(mouseTile.x), y = static_cast<int>(mouseTile.y);
  // x runs over ROWS and y over COLS, so the two limits must not be swapped.
  if (x < 0 || y < 0 || x >= static_cast<int>(ROWS) || y >= static_cast<int>(COLS)) return;
  // People on the cell come before whatever is built there, so this test must stay ahead of the
  // cell lookup.
  if (CheckIfJanitorVisitor()) return;
  AreaCell* a = m->map.areaAt(x, y);
  if (!a) return;
  if (a->idefault) {
    onFocus(nullptr, false);
    setMousing("default");
  } else if (a->isi) {
    // A highlight not built yet counts as shown.
    if (!mousing || mousing->visible) {
      onFocus(a->isi_apa);
      setMousing(dynamic_cast<Tile*>(a->isi_apa) ? "tile" : "none");
    } else {
      onFocus(nullptr, false);
    }
  } else {
    onFocus(nullptr, false);
    setMousing("true");
  }
}

// Returning true tells MouseOnObject that focus and highlight are settled.
bool Application::CheckIfJanitorVisitor() {
  MapContainer* m = mapOf(*this);
  MapObject* agent = m ? m->topAgentAt(mouseTile) : nullptr;
  if (!agent) return false;
  onFocus(agent);
  setMousing("none");
  return true;
}

// ---- Pointer handlers ------------------------------------------------------------

void Application::MouseMainMoving(MouseEvent& e) {
  DisplayObject* t = e.target;
  Stage* s = frameStage();
  bool held = s && s->buttonDown();
  // A target without a parent isn't inside any display, so a pan ends here, as does a panel drag
  // with the button held.
  if (!t || !t->parent()) {
    if (onMouseDrag) RemovePanMapContainer();
    if (held && tempDrag) RemoveTempDrag();
    return;
  }
  moveCursor();
  DisplayObject* p = t->parent();
  DisplayObject* g = p ? p->parent() : nullptr;
  DisplayObject* m = MapSprite.get();
  // The map is recognised as the target, its parent or its grandparent; anything nested deeper
  // counts as outside and parks the highlight.
  if (m && (t == m || p == m || g == m)) {
    MouseOnMap();
  } else if (mousing) {
    mousing->x = -50;
    mousing->y = -50;
  }
  // Placing an object takes precedence over dragging a panel.
  if (tempObject->visible && tempObject->ada && !tempObject->jenis.empty()) {
    CheckTempObjectVal(t, p, g);
  } else if (held && tempDrag) {
    // The panel is bounded while it moves, and the drag is dropped as soon as the pointer is no
    // longer over a panel.
    BoundTempDragPos();
    if (!isPanelTarget(t)) RemoveTempDrag();
  }
}

void Application::OverContainer() {
  show_mouse(false);
  navigator1->hideSponsorCaption();
  if (mousing && !onMouseDrag && !tempObject->ada) mousing->visible = true;
  balonD->hiding();
}

// Placing comes first and returns, so it starts no pan. Otherwise a click with nothing focused
// closes an open panel or lifts the automatic pause, and a click on a focused object goes to
// clickDB_object. Both end in StartPan.
void Application::ClickContainer() {
  if (tempObject->ada) {
    ClickContainerPlacing();
    return;
  }
  if (!focusing) {
    if (detailPanelOpen())
      RemovePanelPause(true);
    else
      RemoveAutoPaused();
    if (!onMouseDestroy) navigator2->_selectOnDefault();
  } else if (!onMouseDrag) {
    if (!onMouseDestroy) PlaySound("glick");
    clickDB_object(onMouseDestroy);
  }
  StartPan();
}

void Application::addRP_khususClickOnStage(const std::string& kind) {
  static const std::vector<std::pair<std::string, std::string>> flags = {
      {"Janitor", "click_a_janitor"}, {"Visitor", "click_a_visitor"}, {"Scenery", "click_a_scenery"},
      {"Tile", "click_a_tile"},       {"Lobby", "click_lobby"},       {"hideBuildings", "click_hideBuildings"}};
  // The default for any kind missing from the table, so "Cottage" ends up as click_a_booth.
  std::string flag = "click_a_booth";
  for (const auto& [k, f] : flags)
    if (k == kind) flag = f;
  giveFirstPoint(flag);
}

// Pays one point the first time a flag is seen and returns true; later calls find the flag set and
// return false. With Khusus at 4, the first click makes it 5 and the second leaves it there.
bool Application::giveFirstPoint(const std::string& flag) {
  if (std::as_const(game)["RP_khusus"][flag].num() != 0) return false;
  game.slot("RP_khusus").set(flag, 1);
  Value& total = game.slot("totalRP");
  total.set("Khusus", std::as_const(total)["Khusus"].num() + 1);
  hitungTotalRP(false, 1);
  return true;
}

// ---- Panel dragging and cursors -----------------------------------------------------

void Application::StageMouseDown(MouseEvent& e) {
  // The target itself must be a panel: pressing a button inside one doesn't start a drag.
  if (!e.target || !isPanelName(e.target->name)) return;
  tempDrag = e.target;
  tempDrag->startDrag();
}

void Application::StageMouseUp(MouseEvent&) { RemoveTempDrag(); }

void Application::RemoveTempDrag() {
  if (!tempDrag) return;
  tempDrag->stopDrag();
  // Has to run before tempDrag is cleared, because BoundTempDragPos works on that pointer.
  BoundTempDragPos();
  tempDrag = nullptr;
}

void Application::BoundTempDragPos() {
  if (tempDrag) cekDB_objectPos(*tempDrag);
}

void Application::StageMouseOver(MouseEvent& e) {
  DisplayObject* o = e.target;
  if (!o) return;
  DisplayObject* p = o->parent();
  DisplayObject* g = p ? p->parent() : nullptr;
  const std::string& n = o->name;
  // DB_object5 is a panel name too, so it is tested ahead of the general panel branch, which would
  // clear the focus. The name is looked for up to the grandparent.
  if (nameOf(o) == "DB_object5" || nameOf(p) == "DB_object5" || nameOf(g) == "DB_object5") {
    if (inList(n, {"btn_promote", "pic"})) {
      show_mouse();
    } else if (inList(n, {"btn_fire", "btn_janitor", "btn_destroy", "btn_upgrade", "btn_close", "btn_show",
                          "btn_hide", "btn_rotate"})) {
      balonD->hiding();
      show_mouse();
    } else {
      show_mouse(false, true);
    }
  } else if (isPanelTarget(o)) {
    balonD->hiding();
    onFocus(nullptr, false);
    if (inList(n, {"btn_destroy", "btn_upgrade", "btn_close", "btn_fire", "btn_promote", "btn_ok", "btn_rotate"}))
      show_mouse();
    else
      show_mouse(false, true);
  } else if (n == "backStat") {
    if (onMouseDestroy || onMouseDrag)
      show_mouse(false);
    else
      show_mouse(false, false, true);
  } else if (n == "statD" || nameOf(p) == "statD") {
    show_mouse();
  }
}

// ---- The input of play ------------------------------------------------------------

MapPlayInput::~MapPlayInput() {
  // The map may be gone before this object; the weak pointer then yields null and there is nothing
  // to deregister.
  if (auto m = map_.lock())
    for (int id : mapListeners_) m->removeMouseListener(id);
}

void MapPlayInput::attach() {
  Application& a = app_;
  // Removes earlier handlers first, so attaching twice doesn't make a click act twice.
  detach(true);
  if (a.MapSprite) {
    DisplayObject& m = *a.MapSprite;
    // Remembers the map that got the listeners, since MapSprite may point to a different one when
    // they are removed.
    map_ = m.weak_from_this();
    mapListeners_ = {
        m.addMouseListener(MouseEventType::Down, [&a](MouseEvent&) { a.ClickContainer(); }),
        m.addMouseListener(MouseEventType::Over, [&a](MouseEvent&) { a.OverContainer(); }),
        m.addMouseListener(MouseEventType::Move,
                           [&a](MouseEvent&) {
                             Stage* s = a.frameStage();
                             a.OnDrawTile(s && s->buttonDown());
                           }),
    };
  }
  Stage* s = a.frameStage();
  if (!s) return;
  // The address of mouseTile serves purely as the key by which detach finds this handler; shortcut
  // does the same for the keys.
  s->addStageMouseHandler(&a.mouseTile, stageMouseHandler(a, [](Application& g, MouseEvent& e) {
                            switch (e.type) {
                              case MouseEventType::Move: g.MouseMainMoving(e); break;
                              case MouseEventType::Down: g.StageMouseDown(e); break;
                              case MouseEventType::Up: g.StageMouseUp(e); break;
                              case MouseEventType::Over: g.StageMouseOver(e); break;
                              default: break;
                            }
                          }));
  std::weak_ptr<DisplayObject> alive = a.weak_from_this();
  // An application not held by a shared pointer has an expired weak pointer from the start. This
  // flag tells that case from one that has since been destroyed, where the handler must not touch
  // it.
  bool owned = !alive.expired();
  s->addKeyHandler(&a.shortcut, [&a, alive, owned](const KeyEvent& e) {
    if (owned && alive.expired()) return;
    if (e.down)
      a.PressKey(e.keyCode);
    else
      a.ReleaseKey(e.keyCode);
  });
}

// Wraps a handler so that it does nothing once a shared application has been destroyed. An
// application that isn't shared gets no such check and must outlive the handler.
std::function<void(MouseEvent&)> stageMouseHandler(Application& app,
                                                   std::function<void(Application&, MouseEvent&)> fn) {
  std::weak_ptr<DisplayObject> alive = app.weak_from_this();
  bool owned = !alive.expired();
  Application* a = &app;
  return [a, alive, owned, fn](MouseEvent& e) {
    if (owned && alive.expired()) return;
    fn(*a, e);
  };
}

// With all false the stage handlers and the pan go but the map's listeners stay; with true those
// are removed as well and the map is forgotten.
void MapPlayInput::detach(bool all) {
  Application& a = app_;
  if (Stage* s = a.frameStage()) {
    s->removeStageMouseHandler(&a.mouseTile);
    s->removeKeyHandler(&a.shortcut);
  }
  a.RemovePanMapContainer();
  if (!all) return;
  if (auto m = map_.lock())
    for (int id : mapListeners_) m->removeMouseListener(id);
  mapListeners_.clear();
  map_.reset();
  if (MapContainer* m = mapOf(a)) m->removeJedaUpdateResort();
}

void MapPlayInput::clearFocus() { app_.onFocus(nullptr, false); }

void useMapInput(Application& app) {
  app.playInput = std::make_shared<MapPlayInput>(app);
  app.camera = std::make_shared<MapCamera>(app);
  if (!app.mousing) {
    // The tile highlight: above the map sprite (which goes to the bottom),
    // below everything added later, blind to the mouse, parked off screen.
    auto highlight = makeClip(art::CellHighlight(), "mousing");
    highlight->stop();
    // The clip sits above the map, so it would otherwise take the pointer events meant for the
    // map.
    highlight->mouseEnabled = false;
    highlight->mouseChildren = false;
    highlight->x = highlight->y = -50;
    app.mousing = highlight;
    app.addChild(highlight);
  }
}

}  // namespace pq

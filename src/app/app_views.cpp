// The pointer tools with their cursors, the hide-buildings view and the
// build view (grid overlay and transparency) used while placing or
// destroying.
#include "app/application.h"
#include "pack/instance/mouse1.h"
#include "pack/map/map_container.h"
#include "platform/stage.h"

namespace pq {

namespace {

// Every building and plant that takes the transparency, in the order the
// view applies it: the lobby, the plants, then the buildings by list.
template <class Fn>
void eachAlphaObject(Application& a, MapContainer* m, Fn fn) {
  if (m && m->lobby) fn(*m->lobby);
  const Value& objs = a.game["objects"];
  for (const char* list : {"Scenery", "JanitorRoom", "Cottage", "Lodge", "Facility"}) {
    const Value& recs = objs[list];
    if (!recs.isList()) continue;
    for (const Value& r : recs)
      if (auto* o = r["ob"].as<MapObject>()) fn(*o);
  }
}

}  // namespace

void Application::ChangeCursor(const std::string& mode) {
  auto* cursor = dynamic_cast<Mouse1*>(mouseCursor.get());
  Stage* s = frameStage();
  bool custom;
  if (mode == "none") {
    onMouseDestroy = onMouseDrag = false;
    quickdestroyNotif->hiding();
    custom = false;
  } else if (mode == "destroy") {
    onMouseDestroy = true;
    quickdestroyNotif->showing();
    onMouseDrag = false;
    custom = true;
  } else {
    onMouseDrag = true;
    onMouseDestroy = false;
    quickdestroyNotif->hiding();
    custom = true;
  }
  // Without a custom cursor the system arrow stays: a pointer is always shown.
  if (s) s->cursorVisible = !custom || !mouseCursor;
  if (cursor)
    cursor->showing(custom);
  else if (mouseCursor)
    mouseCursor->visible = custom;
  if (cursor) cursor->ChangeMouse(mode);
}

void Application::show_mouse(bool arrow, bool drag, bool reset) {
  auto* cursor = dynamic_cast<Mouse1*>(mouseCursor.get());
  auto system = [this](bool on) {
    if (Stage* s = frameStage()) s->cursorVisible = on || !mouseCursor;
  };
  auto custom = [&](const char* mode, bool on) {
    if (cursor) {
      if (mode) cursor->ChangeMouse(mode);
      cursor->showing(on && cursor->jenis != "none");
    } else if (mouseCursor) {
      mouseCursor->visible = on;
    }
  };
  if (arrow) {
    custom(nullptr, false);
    system(true);
  } else if (drag) {
    system(false);
    custom("drag", true);
  } else if (onMouseDestroy) {
    custom("destroy", true);
    system(false);
  } else if (onMouseDrag) {
    custom("drag", true);
    system(false);
  } else if (reset) {
    onMouseDestroy = onMouseDrag = false;
    quickdestroyNotif->hiding();
    system(false);
    custom("drag", true);
  } else {
    custom("none", false);
    system(true);
  }
}

void Application::MousingHide() {
  if (!mousing) return;
  mousing->visible = false;
  mousing->x = 0;
  mousing->y = 0;
}

void Application::ClickHideObject() {
  GeneralAlphaCalled(!onGeneralAlpha);
  TampilkanNewTips("clickAlphaButton", true);
}

void Application::GeneralAlphaCalled(bool on) {
  if (on) {
    PlaySound("click1");
    createNotif(100);
    addRP_khususClickOnStage("hideBuildings");
  } else {
    PlaySound("click3");
  }
  onGeneralAlpha = on;
  AllObjectsAlpha(on);
}

void Application::ShowGridAndAlpha(bool on) {
  AllObjectsAlpha(on);
  if (MapContainer* m = mapOf(*this)) m->ShowGrid(on);
}

void Application::AllObjectsAlpha(bool on) {
  bool apply = true;
  if (onAlphaTransparant) {
    // The hide-buildings view is in force: the build view changes nothing.
    if (onGeneralAlpha)
      apply = false;
    else if (!on)
      onAlphaTransparant = false;
  } else if (on && onGeneralAlpha) {
    onAlphaTransparant = true;
  }
  if (!apply) return;
  MapContainer* m = mapOf(*this);
  if (m) m->alphaObjectDefault(on);
  eachAlphaObject(*this, m, [on](MapObject& o) { o.alphaObject(on); });
}

}  // namespace pq

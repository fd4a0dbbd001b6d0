// Keyboard shortcuts, the camera (key panning with acceleration and
// friction, drag panning, the glide to an object) within the map's bounds,
// and the game speed.
#include <cmath>

#include "app/application.h"
#include "app/map_input.h"
#include "pack/instance/tile.h"
#include "pack/map/map_container.h"
#include "platform/stage.h"

namespace pq {

// Each key is "Key_" plus the decimal key code, the form shortcutAction builds. ReleaseKey doesn't
// read this table, so a movement key added or changed here needs the same change there, or its
// flag is never cleared on release.
const std::vector<Application::Shortcut> Application::shortcuts = {
    {"MoveLeft", {"Key_37", "Key_65"}},  {"MoveRight", {"Key_39", "Key_68"}}, {"MoveUp", {"Key_38", "Key_87"}},
    {"MoveDown", {"Key_40", "Key_83"}},  {"ArrowMouse", {"Key_86"}},          {"DragMouse", {"Key_72"}},
    {"Escape", {"Key_27", "Key_77"}},    {"Hide", {"Key_81"}},
};

// Returns the action of the first entry that lists the key: code 65 becomes "Key_65" and gives
// "MoveLeft". An unbound key gives the empty string, which matches no branch in PressKey.
std::string Application::shortcutAction(int keyCode) {
  const std::string key = "Key_" + std::to_string(keyCode);
  for (const Shortcut& s : shortcuts)
    for (const std::string& k : s.keys)
      if (k == key) return s.action;
  return "";
}

namespace {

// An object's point in the map's own coordinates.
Point mapPointOf(MapObject* o) {
  // A tile is asked first because it carries its own map position; `centered` serves only objects
  // that have no display object.
  if (auto* t = dynamic_cast<Tile*>(o)) return t->posisi;
  if (DisplayObject* d = o->display()) return {d->x, d->y};
  return o->centered;
}

constexpr double kAutoX = 200, kAutoY = 330;  // where a glide brings its object

}  // namespace

// ---- Keys ----------------------------------------------------------------------

void Application::PressKey(int keyCode) {
  // Keys typed into a text field are the field's.
  if (Stage* s = frameStage(); s && s->focus()) return;
  // So are keys pressed under a modal dialog: no tool changes, no pause lifts.
  if (modalDialogOpen()) return;
  const std::string action = shortcutAction(keyCode);
  if (action == "MoveLeft") {
    // The press only raises a flag; SpeedAcceleration turns it into speed on the following frames,
    // so repeated presses of a held key change nothing.
    if (IsTabClosed()) isLeft = true;
  } else if (action == "MoveRight") {
    if (IsTabClosed()) isRight = true;
  } else if (action == "MoveUp") {
    if (IsTabClosed()) isUp = true;
  } else if (action == "MoveDown") {
    if (IsTabClosed()) isDown = true;
  } else if (action == "ArrowMouse") {
    navigator2->selectNavigatorShortcut("arrowMouse");
  } else if (action == "DragMouse") {
    navigator2->selectNavigatorShortcut("dragMouse");
  } else if (action == "Escape") {
    // An object being placed takes the key before the destroy tool does, so one press ends one of
    // them at most.
    if (tempObject->ada) {
      PlaySound("glick");
      CancelOrDoneTempObject();
    } else if (onMouseDestroy) {
      PlaySound("glick");
      navigator2->removeOnMouseDestroy();
    }
  } else if (action == "Hide") {
    navigator1->clickHideObject();
  }
}

// Unlike PressKey, this has no test for text focus, dialogs or open tabs: a key held while one of
// them opens must still clear its flag, or the map would go on scrolling.
void Application::ReleaseKey(int keyCode) {
  // Key codes are the upper-case letters, whatever the caps lock says.
  if (keyCode == KEY_LEFT || keyCode == 'A') isLeft = false;
  if (keyCode == KEY_RIGHT || keyCode == 'D') isRight = false;
  if (keyCode == KEY_UP || keyCode == 'W') isUp = false;
  if (keyCode == KEY_DOWN || keyCode == 'S') isDown = false;
}

bool Application::IsTabClosed() const {
  // A tab that was never created is a null pointer and counts as closed.
  for (const auto* list : {&d_visitor, &d_employee, &d_room, &d_facility, &d_scenery})
    if (*list && (*list)->isVisible()) return false;
  return true;
}

// ---- Camera ---------------------------------------------------------------------

void Application::SpeedAcceleration(bool keys) {
  // One frame of acceleration, then friction. The limit is tested before the step, so a speed may
  // end slightly above it. MoveWithPress waits for a speed of exactly 0, so `acc` has to divide
  // the speeds these steps produce.
  const double stepX = keys ? 2 : 4, stepY = 4;
  const double limit = keys ? maxspeed : maxspeed + 5;
  if (isRight && xspeed < limit) xspeed += stepX;
  if (isLeft && xspeed > -limit) xspeed -= stepX;
  if (isDown && yspeed < limit) yspeed += stepY;
  if (isUp && yspeed > -limit) yspeed -= stepY;
  if (xspeed > 0)
    xspeed -= acc;
  else if (xspeed < 0)
    xspeed += acc;
  if (yspeed > 0)
    yspeed -= acc;
  else if (yspeed < 0)
    yspeed += acc;
}

// Moves the view by (dx, dy), so the map itself shifts the opposite way. The bounds are stored in
// opposite orders: boundHorz.x is the largest x and boundHorz.y the smallest, while boundVert.x is
// the smallest y and boundVert.y the largest.
void Application::MovePan(double dx, double dy) {
  MapContainer* m = mapOf(*this);
  if (!m) return;
  if (dx != 0) {
    m->x -= dx;
    if (m->x > m->boundHorz.x)
      m->x = m->boundHorz.x;
    else if (m->x < m->boundHorz.y)
      m->x = m->boundHorz.y;
    m->x = std::ceil(m->x);
  }
  if (dy != 0) {
    m->y -= dy;
    if (m->y < m->boundVert.x)
      m->y = m->boundVert.x;
    else if (m->y > m->boundVert.y)
      m->y = m->boundVert.y;
    m->y = std::ceil(m->y);
  }
  if (navigatorX) navigatorX->setText("mapsprite_t", Value(m->x).str() + "," + Value(m->y).str());
}

void Application::StartPan() {
  if (!onMouseDrag || autoGeser || !MapSprite) return;
  Stage* s = frameStage();
  if (!s) return;
  // The grab point in the map's own coordinates. Its address is also the key under which the stage
  // handler is added and later removed.
  dragPt = {MapSprite->mouseX(), MapSprite->mouseY()};
  s->addStageMouseHandler(&dragPt, stageMouseHandler(*this, [](Application& a, MouseEvent& e) {
                            if (e.type == MouseEventType::Move)
                              a.DoPan();
                            else if (e.type == MouseEventType::Up)
                              a.StopPan();
                          }));
  // MoveWithPress still runs during a drag, with both speeds at 0; this flag keeps it from lifting
  // the animation pause set here.
  canStartPan = false;
  pausedAnimation = true;
  stageAutoPaused->showing();
}

void Application::DoPan() {
  if (!MapSprite) return;
  // `dragPt` stays fixed because the map moves under the mouse. Grabbed at 100 with the mouse now
  // at 130, dragx is -30, the map's x rises by 30, and the mouse reads 100 again.
  dragx = dragPt.x - MapSprite->mouseX();
  dragy = dragPt.y - MapSprite->mouseY();
  MovePan(dragx, dragy);
}

void Application::StopPan() { RemovePanMapContainer(); }

void Application::RemovePanMapContainer() {
  if (Stage* s = frameStage()) s->removeStageMouseHandler(&dragPt);
  canStartPan = true;
  pausedAnimation = false;
  stageAutoPaused->hiding();
}

void Application::gotoTarget(MapObject* object) {
  if (!object || !MapSprite) return;
  // The glide starts from rest, whatever speed the keys had left.
  xspeed = yspeed = 0;
  autoTarget = object;
  Point p = mapPointOf(object);
  Point screen{p.x + MapSprite->x, p.y + MapSprite->y};
  onFocus(object);
  clickDB_object(false, true);
  // The glide borrows the flags of the movement keys. An object at map x 500 with the map at -100
  // shows at 400, right of 200, so isRight is set and the map's x will fall.
  if (screen.x < kAutoX) isLeft = true;
  if (screen.x > kAutoX) isRight = true;
  if (screen.y < kAutoY) isUp = true;
  if (screen.y > kAutoY) isDown = true;
  if (isLeft || isRight || isUp || isDown) autoGeser = true;
}

// One frame of the glide, using the speed MoveAuto has just updated. An axis steps only if the
// object would still be short of its target afterwards, so it never overshoots: at screen x 205
// with speed 8 it would land on 197, so it stays at 205.
void Application::BoundAutoGeser() {
  MapContainer* m = mapOf(*this);
  bool moved = false;
  if (m && autoTarget) {
    Point t = mapPointOf(autoTarget);
    if (isLeft || isRight) {
      double ahead = t.x - xspeed + m->x;
      if (isLeft) {
        // The bound is tested before the step, so the map may pass its edge for one frame; the
        // next frame puts it back and drops this direction.
        if (m->x > m->boundHorz.x) {
          m->x = m->boundHorz.x;
          isLeft = false;
        } else if (ahead < kAutoX) {
          m->x -= xspeed;
          moved = true;
        }
      }
      if (isRight) {
        if (m->x < m->boundHorz.y) {
          m->x = m->boundHorz.y;
          isRight = false;
        } else if (ahead > kAutoX) {
          m->x -= xspeed;
          moved = true;
        }
      }
      m->x = std::ceil(m->x);
    }
    if (isUp || isDown) {
      double ahead = t.y - yspeed + m->y;
      if (isUp) {
        if (m->y > m->boundVert.y) {
          m->y = m->boundVert.y;
          isUp = false;
        } else if (ahead < kAutoY) {
          m->y -= yspeed;
          moved = true;
        }
      }
      if (isDown) {
        if (m->y < m->boundVert.x) {
          m->y = m->boundVert.x;
          isDown = false;
        } else if (ahead > kAutoY) {
          m->y -= yspeed;
          moved = true;
        }
      }
      m->y = std::ceil(m->y);
    }
  }
  // Nothing moved: both axes have arrived or hit an edge, or the map or target is gone. Clearing
  // autoGeser hands the camera back to MoveWithPress, and the flags must go with it or the map
  // would scroll on as if keys were held.
  if (!moved) {
    xspeed = yspeed = 0;
    autoTarget = nullptr;
    isLeft = isRight = isUp = isDown = false;
    autoGeser = false;
  }
}

void MapCamera::MoveWithPress() {
  Application& a = app_;
  a.SpeedAcceleration();
  a.MovePan(a.xspeed, a.yspeed);
  // Animations stay paused while the map coasts to a stop, and resume only if no drag is holding
  // them.
  if (a.xspeed == 0 && a.yspeed == 0) {
    if (a.canStartPan) {
      a.pausedAnimation = false;
      a.stageAutoPaused->hiding();
    }
  } else {
    a.pausedAnimation = true;
    a.stageAutoPaused->showing();
  }
}

void MapCamera::MoveAuto() {
  app_.SpeedAcceleration(false);
  app_.BoundAutoGeser();
}

// ---- Speed ----------------------------------------------------------------------

void Application::SettingSpeed(uint32_t value, bool silent) {
  speed = value;
  // The amount TimerFunction adds to the clock counter each frame: speed 2 adds 3, speed 3 adds 5,
  // any other value 1.
  speed_effect = value == 2 ? 3 : value == 3 ? 5 : 1;
  if (!silent) navigator3->settingSpeed();
}

}  // namespace pq

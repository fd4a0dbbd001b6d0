/*
 * Draws the mouse cursor as a clip stopped on one frame per mode.
 */
#include "pack/instance/mouse1.h"

#include "art/build_art.h"

namespace pq {

Mouse1::Mouse1() : Clip(art::CursorClip()) {
  name = "mouseCursor";
  mouseEnabled = false;
  mouseChildren = false;
  stop();
}

void Mouse1::init(Application& game) {
  main = &game;
  ChangeMouse("none");
}

void Mouse1::showing(bool on) { visible = on; }

void Mouse1::ChangeMouse(const std::string& mode) {
  // Repeating the current mode does nothing, so it does not hide a cursor that showing made
  // visible.
  if (mode == jenis) return;
  jenis = mode;
  if (mode == "none") {
    gotoAndStop(3);
    visible = false;
  } else if (mode == "drag") {
    gotoAndStop(1);
  } else if (mode == "destroy") {
    gotoAndStop(2);
  }
}

void Mouse1::removingAll() { main = nullptr; }

}  // namespace pq

// The custom pointer cursor `Mouse1`: the drag hand or the destroy hammer,
// shown in place of the system cursor while those tools are on. It follows
// the pointer and never takes mouse events.
#pragma once

#include <string>

#include "platform/clip.h"

namespace pq {

class Application;

class Mouse1 : public Clip {
 public:
  Mouse1();
  Application* main = nullptr;
  std::string jenis;  // the mode: "", "none", "drag", "destroy"

  void init(Application& game);
  void showing(bool on = true);
  // Only when the mode differs: "none" hides it (frame 3), "drag" (frame 1)
  // and "destroy" (frame 2) keep its visibility.
  void ChangeMouse(const std::string& mode = "none");
  void removingAll();
};

}  // namespace pq

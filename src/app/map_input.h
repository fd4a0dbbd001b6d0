// The input of play on the map: the pointer, key and panel-drag handlers of
// the stage and the map sprite, and the camera that pans the map.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "app/services.h"
#include "platform/display.h"

namespace pq {

class Application;

// Attaches the handlers of play to the frame stage and the map sprite.
class MapPlayInput : public PlayInput {
 public:
  explicit MapPlayInput(Application& app) : app_(app) {}
  ~MapPlayInput() override;
  void attach() override;
  void detach(bool all) override;
  void clearFocus() override;

 private:
  Application& app_;
  std::weak_ptr<DisplayObject> map_;
  std::vector<int> mapListeners_;
};

// Key panning and the glide to an object, one step per frame.
class MapCamera : public CameraControl {
 public:
  explicit MapCamera(Application& app) : app_(app) {}
  void MoveWithPress() override;
  void MoveAuto() override;

 private:
  Application& app_;
};

// Gives the game object the input of play and the camera above.
void useMapInput(Application& app);

// A stage handler that calls into the game object only while it lives (the
// stage may outlive it).
std::function<void(MouseEvent&)> stageMouseHandler(Application& app,
                                                   std::function<void(Application&, MouseEvent&)> fn);

}  // namespace pq

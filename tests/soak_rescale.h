// The soak's changes of render scale: at each day's end the scale goes from
// 1 to 2 or back, drawn again as a resized window has it drawn. The state
// record is the same after the change as before it, and every canvas of the
// map could be drawn again from its kept steps (nothing drew on one any
// other way) and now stands at the new scale.
#pragma once

#include <string>

#include "app/application.h"
#include "platform/bitmap.h"
#include "platform/rescale.h"

namespace pq::soak {

class RescaleWatch {
 public:
  std::string dayEnded(Application& a) {
    installRescale(a);  // the game object of the day (a load makes a new one)
    for (BitmapData* b : BitmapData::keptBitmaps())
      if (!b->replayable())
        return "a canvas of " + std::to_string(b->width()) + " by " + std::to_string(b->height()) +
               " was drawn on outside its kept steps";
    const Value before = a.game.clone();
    const double to = DisplayObject::renderScale() == 1 ? 2 : 1;
    requestRenderScale(to);
    if (!finishRescaleNow()) return "the change of scale to " + Value(to).str() + " never came";
    if (!a.game.deepEquals(before)) return "the change of scale to " + Value(to).str() + " changed the state record";
    for (BitmapData* b : BitmapData::keptBitmaps())
      if (b->scale() != to) return "a canvas stayed at scale " + Value(b->scale()).str() + " after the change";
    for (const BitmapPtr& f : a.RenderTile)
      if (f && f->scale() != to) return "a tile frame stayed at scale " + Value(f->scale()).str();
    return "";
  }
};

}  // namespace pq::soak

// The cars and buses on the roads at the edge of the map, as one clip kind
// cached frame by frame.
//
// Space. A vehicle is drawn around its position, the centre of the road
// cell it is on: its body's middle stands on the origin. Direction 1 drives
// toward the lower left of the screen (along a row, columns falling),
// direction -1 toward the lower right (along a column, rows falling); the
// front and the side toward the viewer show in both.
#pragma once

#include <string>
#include <vector>

#include "platform/clip.h"

namespace pq::art {

// The vehicle clip `Mobil`: one stopped frame per label. "Box_arah1" and
// "Box_arah-1" a small car; "Bus_arah11", "Bus_arah12", "Bus_arah-11" and
// "Bus_arah-12" the bus in its two colours (1 sunny yellow, 2 teal). The
// special guests come in their own: "Box_arah1_vip", "Box_arah-1_vip" (a
// long black limousine with gold trim) and "Bus_arah1_vip",
// "Bus_arah-1_vip" (a white and gold touring coach). Frame 1 is
// "Box_arah1".
const ClipKind& MobilClip();
const std::vector<std::string>& mobilLabels();

}  // namespace pq::art

// A guest room's reserved sign: a hanging tag over the room's front, shown
// while its guest is out in the resort, with a picture of who stays there.
#pragma once

#include "platform/clip.h"

namespace pq::art {

// The tag itself (one frame), in the room's own coordinates.
const ClipKind& RoomReservedSign();
// The picture on the tag: frame n is the head of guest kind n (1..29; a
// couple shows both).
const ClipKind& RoomReservedPic();

}  // namespace pq::art

// What the game object reads of live map objects through the `ob` link of
// their records. A building, guest or trash pile class also derives from the
// matching interface here, so `record["ob"].as<LiveGuest>()` finds it.
#pragma once

#include <cstdint>

namespace pq {

// A building (its record sits in a list of `objects`).
class LiveBooth {
 public:
  virtual ~LiveBooth() = default;
  // Its current level `level_`, 1 to 3.
  virtual uint32_t boothLevel() const = 0;
};

// A guest (its record sits in `visitors`).
class LiveGuest {
 public:
  virtual ~LiveGuest() = default;
  virtual double guestId() const = 0;         // `id`
  virtual bool guestSpecial() const = 0;      // `special`
  virtual bool guestSingle() const = 0;       // `single` (false for a couple)
  virtual bool guestInsideResort() const = 0; // `insideResort`
  // Told to check out (`goCheckOut`: only a guest with a room reacts).
  virtual void guestCheckOut() {}
};

// A trash pile (its record sits in `sampah`).
class LiveTrash {
 public:
  virtual ~LiveTrash() = default;
  virtual bool trashGarbage() const = 0;  // `garbage`: cleaned, waiting for removal
  virtual void isRemovedAndCleaned() = 0;
  virtual void isRemovedWithListeners() = 0;
};

}  // namespace pq

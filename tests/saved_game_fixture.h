// A value shaped and sized like a full saved game: tile records, guest
// records with lists, buildings with queues and per-level lists, and the
// named members the state lists carry. Deterministic (no random source).
#pragma once

#include <limits>
#include <string>

#include "platform/value.h"

namespace pq::fixture {

// Builds one record in memory from loop indices alone, so equal arguments give equal content.
// Scalars go in first, then the tile, guest and building lists, each filled through the reference
// that set returns. Guests and buildings refer to each other by id or name, not by link. A nonzero
// building count needs a nonzero guest count, since queue ids are taken modulo guests.
inline Value makeSavedGame(int tiles = 2500, int guests = 150, int buildings = 60) {
  Value game = Value::record();
  game.set("money", 15234.75);
  game.set("day", 42);
  game.set("hour", 13);
  game.set("resortName", "Palm Quay");
  game.set("EXPAND", 1);
  game.set("popularity", 63.25);

  Value& tileList = game.set("tiles", Value::list());
  for (int i = 0; i < tiles; ++i) {
    // Fifty tiles share each x: tile 137 lands at x 2, y 37, and the default 2500 fill 0 to 49
    // both ways.
    tileList.push(Value::record({{"x", i / 50},
                                 {"y", i % 50},
                                 {"jenis", i % 7 == 0 ? "Path" : "Grass"},
                                 {"sub", i % 5},
                                 {"fr", 1 + i % 12},
                                 {"cell", Value::point(i / 50, i % 50)}}));
  }
  // A named member on the list itself, beside its items; code that walks only the items misses it.
  tileList.set("Sum", Value::record({{"Path", tiles / 7}, {"Grass", tiles - tiles / 7}}));

  Value& guestList = game.set("visitors", Value::list());
  for (int g = 0; g < guests; ++g) {
    Value v = Value::record();
    v.set("id", g + 1);
    v.set("kind", 1 + g % 29);
    v.set("name", "Guest " + std::to_string(g));
    v.set("mood", 50.5 + g % 40);
    v.set("money", 120.0 + g * 1.25);
    v.set("pos", Value::point(10 + g % 30, 5 + g % 20));
    v.set("target", Value::point(g % 37, g % 43));
    for (int f = 0; f < 20; ++f) v.set("stat" + std::to_string(f), f * 0.5 + g);
    Value visited = Value::list();
    // The names wrap at a fixed 60, the default building count: guest 55 gets booth55 to booth59,
    // then booth0 to booth2.
    for (int k = 0; k < 8; ++k) visited.push("booth" + std::to_string((g + k) % 60));
    v.set("visited", visited);
    Value wants = Value::list();
    // Weights such as 0.2 * 3 have no exact binary form, unlike the quarters and halves used
    // above.
    for (int k = 0; k < 5; ++k) wants.push(Value::record({{"kind", k}, {"weight", 0.2 * k}}));
    v.set("wants", wants);
    v.set("awake", g % 3 != 0);
    guestList.push(v);
  }
  guestList.set("enter", guests);

  Value& boothList = game.set("booths", Value::list());
  for (int b = 0; b < buildings; ++b) {
    Value booth = Value::record();
    booth.set("id", "booth" + std::to_string(b));
    booth.set("sub", "Cottage");
    booth.set("level", 1 + b % 3);
    booth.set("cell", Value::point(b % 37, (b * 7) % 43));
    booth.set("open", 6);
    booth.set("close", b % 2 ? 0 : 22);
    booth.set("income", 100.0 * b);
    Value queue = Value::list();
    // Ids stay within 1 to guests: building 59, place 5 gives 359 % 150 + 1 = 60.
    for (int q = 0; q < 6; ++q) queue.push(Value::record({{"id", (b * 6 + q) % guests + 1}, {"wait", q * 30}}));
    booth.set("queue", queue);
    Value perLevel = Value::list();
    for (int lv = 0; lv < 3; ++lv) perLevel.push(Value::list({lv * 10, lv * 20 + 5, lv * 1.5}));
    booth.set("perLevel", perLevel);
    boothList.push(booth);
  }
  // Standard JSON has no literal for infinity, so a text form needs its own way to carry it.
  Value misc = Value::record({{"Bonus", 0}, {"nonFinite", Value(std::numeric_limits<double>::infinity())}, {"#tagged", "kept"}});
  game.set("MISC", misc);
  return game;
}

}  // namespace pq::fixture

// A value shaped and sized like a full saved game: tile records, guest
// records with lists, buildings with queues and per-level lists, and the
// named members the state lists carry. Deterministic (no random source).
#pragma once

#include <limits>
#include <string>

#include "platform/value.h"

namespace pq::fixture {

inline Value makeSavedGame(int tiles = 2500, int guests = 150, int buildings = 60) {
  Value game = Value::record();
  game["money"] = 15234.75;
  game["day"] = 42;
  game["hour"] = 13;
  game["resortName"] = "Palm Quay";
  game["EXPAND"] = 1;
  game["popularity"] = 63.25;

  Value& tileList = game["tiles"];
  tileList = Value::list();
  for (int i = 0; i < tiles; ++i) {
    tileList.push(Value::record({{"x", i / 50},
                                 {"y", i % 50},
                                 {"jenis", i % 7 == 0 ? "Path" : "Grass"},
                                 {"sub", i % 5},
                                 {"fr", 1 + i % 12},
                                 {"cell", Value::point(i / 50, i % 50)}}));
  }
  tileList["Sum"] = Value::record({{"Path", tiles / 7}, {"Grass", tiles - tiles / 7}});

  Value& guestList = game["visitors"];
  guestList = Value::list();
  for (int g = 0; g < guests; ++g) {
    Value v = Value::record();
    v["id"] = g + 1;
    v["kind"] = 1 + g % 29;
    v["name"] = "Guest " + std::to_string(g);
    v["mood"] = 50.5 + g % 40;
    v["money"] = 120.0 + g * 1.25;
    v["pos"] = Value::point(10 + g % 30, 5 + g % 20);
    v["target"] = Value::point(g % 37, g % 43);
    for (int f = 0; f < 20; ++f) v["stat" + std::to_string(f)] = f * 0.5 + g;
    Value visited = Value::list();
    for (int k = 0; k < 8; ++k) visited.push("booth" + std::to_string((g + k) % 60));
    v["visited"] = visited;
    Value wants = Value::list();
    for (int k = 0; k < 5; ++k) wants.push(Value::record({{"kind", k}, {"weight", 0.2 * k}}));
    v["wants"] = wants;
    v["awake"] = g % 3 != 0;
    guestList.push(v);
  }
  guestList["enter"] = guests;

  Value& boothList = game["booths"];
  boothList = Value::list();
  for (int b = 0; b < buildings; ++b) {
    Value booth = Value::record();
    booth["id"] = "booth" + std::to_string(b);
    booth["sub"] = "Cottage";
    booth["level"] = 1 + b % 3;
    booth["cell"] = Value::point(b % 37, (b * 7) % 43);
    booth["open"] = 6;
    booth["close"] = b % 2 ? 0 : 22;
    booth["income"] = 100.0 * b;
    Value queue = Value::list();
    for (int q = 0; q < 6; ++q) queue.push(Value::record({{"id", (b * 6 + q) % guests + 1}, {"wait", q * 30}}));
    booth["queue"] = queue;
    Value perLevel = Value::list();
    for (int lv = 0; lv < 3; ++lv) perLevel.push(Value::list({lv * 10, lv * 20 + 5, lv * 1.5}));
    booth["perLevel"] = perLevel;
    boothList.push(booth);
  }
  Value misc = Value::record({{"Bonus", 0}, {"nonFinite", Value(std::numeric_limits<double>::infinity())}, {"#tagged", "kept"}});
  game["MISC"] = misc;
  return game;
}

}  // namespace pq::fixture

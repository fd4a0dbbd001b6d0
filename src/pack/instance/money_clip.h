// A floating money text: rises 50 pixels from an object's centre over 1.5
// seconds in the map's `otherContainer` and removes itself. Green for money
// coming in, orange for a tip, red for money going out and for "leaving".
#pragma once

#include <cstdint>
#include <string>

#include "platform/display.h"
#include "platform/text.h"
#include "platform/value.h"

namespace pq {

class Application;

class MoneyClip : public Sprite {
 public:
  MoneyClip();
  ~MoneyClip() override;

  static constexpr Color GREEN = 0x00CC00;
  static constexpr Color ORANGE = 0xFF6600;
  static constexpr Color RED = 0xFF0000;

  Application* main = nullptr;
  TextPtr teks_t;
  int32_t _money = 0;
  double posy = 0;
  bool garbage = false;

  // text: a whole amount (number or digits, negative for money spent) or
  // the word "leaving"; anchor: the object's `centered` point. Does nothing
  // without a game object or a map to rise in.
  void init(Point anchor, Application* game, const Value& text, bool tip = false);
  void removingAll();

 private:
  void finish();
};

}  // namespace pq

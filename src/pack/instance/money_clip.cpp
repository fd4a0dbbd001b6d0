/*
 * Shows a short text that floats up from a point on the map and then removes itself. init picks
 * the wording, colour and sound, starts the tween and hands the clip to the map's layer. It ends
 * either through finish, when the tween completes, or through removingAll, when the game clears
 * everything; both drop the event handlers and the game pointer before the clip leaves its parent.
 */
#include "pack/instance/money_clip.h"

#include <cmath>
#include <cstdlib>

#include "app/application.h"
#include "art/build_art.h"
#include "pack/eventku.h"
#include "pack/map/map_container.h"
#include "platform/tween.h"

namespace pq {

namespace {

// The text of an amount as the caller wrote it ("25", "-25").
std::string amountText(const Value& v) {
  if (v.isNumber()) {
    double d = v.num();
    // A whole number loses its decimals, so 25.0 becomes "25".
    if (std::isfinite(d) && d == std::trunc(d)) return std::to_string(static_cast<long long>(d));
  }
  return v.str();
}

}  // namespace

MoneyClip::MoneyClip() {
  name = "MoneyClip";
  teks_t = makeText(art::moneyTextStyle(GREEN), 80, 20);
  teks_t->name = "teks_t";
  teks_t->autoSize = true;
  addChild(teks_t);
  mouseEnabled = false;
  mouseChildren = false;
}

MoneyClip::~MoneyClip() {
  if (main) main->events.offAll(this);
}

void MoneyClip::init(Point anchor, Application* game, const Value& text, bool tip) {
  if (!game) return;
  MapContainer* map = mapOf(*game);
  if (!map || !map->otherContainer) return;
  main = game;
  if (tip) anchor.y += 15;
  x = anchor.x;
  posy = anchor.y;
  y = posy;

  std::string s = amountText(text);
  Color color;
  if (s == "leaving" || s == "closed") {
    color = RED;
    main->PlaySound("puh");
  } else {
    _money = toInt32(std::strtod(s.c_str(), nullptr));
    if (_money >= 0) {
      s = "+$" + s;
      color = tip ? ORANGE : GREEN;
    } else {
      // The sign is rebuilt around the dollar mark, so "-25" shows as "-$25". Widening first keeps
      // the lowest 32-bit value from overflowing when negated.
      s = "-$" + std::to_string(-static_cast<int64_t>(_money));
      color = RED;
    }
  }
  teks_t->style = art::moneyTextStyle(color);
  teks_t->setText(s);
  teks_t->invalidate();
  // Centred over the anchor, its baseline just above it.
  teks_t->x = -teks_t->textWidth() / 2;
  teks_t->y = -teks_t->textHeight();

  TweenOptions o;
  o.ease = ease::linear;
  o.onComplete = [this] { finish(); };
  tweens().to(this, 1.5, {{"y", posy - 50}}, o);
  // The layer shares ownership, which keeps the clip alive while it rises.
  map->otherContainer->addChild(shared_from_this());
  main->events.on(Eventku::REMOVING_ALL, this, [this] { removingAll(); });
}

void MoneyClip::finish() {
  garbage = true;
  if (main) main->events.offAll(this);
  main = nullptr;
  // Last: leaving the layer may release this clip.
  removeFromParent();
}

void MoneyClip::removingAll() {
  // The tween goes first, so finish cannot run later on a removed clip.
  tweens().killTweensOf(static_cast<const void*>(static_cast<DisplayObject*>(this)));
  if (main) main->events.offAll(this);
  main = nullptr;
  if (!garbage) {
    garbage = true;
    removeFromParent();
  }
}

}  // namespace pq

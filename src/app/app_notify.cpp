// The one affordability test, the banners of a loaded game and the
// floating money texts over map objects.
#include <cstdio>

#include "app/application.h"
#include "pack/catalogue.h"
#include "pack/instance/money_clip.h"
#include "pack/map/map_object.h"

namespace pq {

bool Application::CheckMoney(const std::string& kind, double amount, const std::string& key) {
  bool ok = true;
  if (amount != 0) {
    ok = money >= amount;
  } else if (kind == "Tile") {
    const Value& tiles = serbi().dataOb["Tile"];
    if (!tiles.has(key) || !tiles.at(key).has("price")) {
      // Not a kind anyone can buy: refused, but not for want of money.
      std::fprintf(stderr, "money: no tile kind \"%s\" to price; refused\n", key.c_str());
      return false;
    }
    ok = money >= tiles.at(key).at("price").num();
  }
  if (!ok) createNotif(1);
  return ok;
}

void Application::createObjectRecord_Notif(const Value& record) { createNotif(0, true, record); }

void Application::insertMoneyClip(const Value& text, const MapObject* object, bool tip) {
  if (object) insertMoneyClip(text, object->centered, tip);
}

void Application::insertMoneyClip(const Value& text, Point centered, bool tip) {
  auto clip = std::make_shared<MoneyClip>();
  clip->init(centered, this, text, tip);
}

}  // namespace pq

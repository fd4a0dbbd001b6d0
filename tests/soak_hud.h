// The soak's invariants of the tips queue and the follow flags: every tip
// waiting in `NewOnList` is a listed tip raised once, not read yet; every
// tip's page is its last page in the catalogue; and with no page opener (the
// soak has none) no page is ever followed, so no follow bonus is paid.
#pragma once

#include <set>
#include <string>

#include "app/application.h"
#include "pack/catalogue.h"

namespace pq::soak {

inline std::string checkTipsAndFollows(const Application& a) {
  const Value& tips = a.game["Tips"];
  const Value& order = serbi().Tips["listing"];
  std::set<std::string> waiting;
  for (const Value& k : tips["NewOnList"].items()) {
    const std::string key = k.text();
    const Value& tip = tips["listing"][key];
    if (tip.isNull()) return "the tip " + key + " waits but is not listed";
    if (!tip["new_tips"].flag() || tip["showed"].flag()) return "the tip " + key + " waits but is not new";
    if (!waiting.insert(key).second) return "the tip " + key + " waits twice";
  }
  for (int page = static_cast<int>(order.size()); page >= 1; --page) {
    const std::string key = order[page - 1].text();
    double last = page;
    for (int later = page + 1; later <= static_cast<int>(order.size()); ++later)
      if (order[later - 1].text() == key) last = later;
    if (tips["listing"][key]["_page"].num() != last) return "the tip " + key + " is not on page " + Value(last).str();
  }
  for (const char* flag : {"likeSponsor", "likeQM"})
    if (a.game[flag].flag()) return std::string("a page was followed (") + flag + ") with no page opener";
  return "";
}

}  // namespace pq::soak

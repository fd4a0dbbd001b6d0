#include "platform/events.h"

#include <algorithm>

namespace pq {

void EventBus::on(const std::string& name, const void* owner, Handler fn) {
  auto& list = lists_[name];
  for (auto& l : list)
    if (l.live && l.owner == owner) {
      l.fn = std::move(fn);
      return;
    }
  list.push_back({owner, std::move(fn), true});
}

void EventBus::off(const std::string& name, const void* owner) {
  auto it = lists_.find(name);
  if (it == lists_.end()) return;
  for (auto& l : it->second)
    if (l.owner == owner) l.live = false;
  compact();
}

void EventBus::offAll(const void* owner) {
  for (auto& [name, list] : lists_)
    for (auto& l : list)
      if (l.owner == owner) l.live = false;
  compact();
}

bool EventBus::has(const std::string& name, const void* owner) const {
  auto it = lists_.find(name);
  if (it == lists_.end()) return false;
  return std::any_of(it->second.begin(), it->second.end(),
                     [owner](const Listener& l) { return l.live && l.owner == owner; });
}

size_t EventBus::count(const std::string& name) const {
  auto it = lists_.find(name);
  if (it == lists_.end()) return 0;
  return static_cast<size_t>(
      std::count_if(it->second.begin(), it->second.end(), [](const Listener& l) { return l.live; }));
}

void EventBus::dispatch(const std::string& name) {
  auto it = lists_.find(name);
  if (it == lists_.end()) return;
  // Listeners are only erased when no dispatch runs, so the list (a map
  // node, which never moves) keeps its first n entries in place; new ones
  // are appended behind them.
  struct Depth {
    EventBus& bus;
    explicit Depth(EventBus& b) : bus(b) { ++bus.depth_; }
    ~Depth() {
      if (--bus.depth_ == 0) bus.compact();
    }
  } depth{*this};
  auto& list = it->second;
  const size_t n = list.size();
  for (size_t i = 0; i < n; ++i) {
    if (!list[i].live || !list[i].fn) continue;
    Handler fn = list[i].fn;  // the handler may replace or remove itself
    fn();
  }
}

void EventBus::clear() {
  for (auto& [name, list] : lists_)
    for (auto& l : list) l.live = false;
  compact();
}

void EventBus::compact() {
  if (depth_ > 0) return;
  for (auto it = lists_.begin(); it != lists_.end();) {
    std::erase_if(it->second, [](const Listener& l) { return !l.live; });
    it = it->second.empty() ? lists_.erase(it) : std::next(it);
  }
}

}  // namespace pq

#include "platform/events.h"

#include <algorithm>

namespace pq {

EventBus::Place* EventBus::placeOn(Places& places, const Channel* ch) {
  for (Place& p : places)
    if (p.ch == ch) return &p;
  return nullptr;
}

const EventBus::Place* EventBus::find(const std::string& name, const void* owner) const {
  auto c = channels_.find(name);
  if (c == channels_.end()) return nullptr;
  auto o = owned_.find(owner);
  if (o == owned_.end()) return nullptr;
  for (const Place& p : o->second)
    if (p.ch == &c->second) return &p;
  return nullptr;
}

void EventBus::on(const std::string& name, const void* owner, Handler fn) {
  Channel& ch = channels_[name];
  Places& places = owned_[owner];
  if (Place* p = placeOn(places, &ch)) {
    ch.list[p->at].fn = std::move(fn);
    return;
  }
  if (places.empty()) places.reserve(4);  // owners mostly listen on a few names
  places.push_back({&ch, ch.list.size()});
  ch.list.push_back({owner, std::move(fn), true});
}

void EventBus::off(const std::string& name, const void* owner) {
  auto c = channels_.find(name);
  if (c == channels_.end()) return;
  auto o = owned_.find(owner);
  if (o == owned_.end()) return;
  Places& places = o->second;
  Place* p = placeOn(places, &c->second);
  if (!p) return;
  Channel& ch = c->second;
  ch.list[p->at].live = false;
  ++ch.dead;
  *p = places.back();
  places.pop_back();
  if (places.empty()) owned_.erase(o);
  tidy(ch);
}

void EventBus::offAll(const void* owner) {
  auto o = owned_.find(owner);
  if (o == owned_.end()) return;
  Places places = std::move(o->second);
  owned_.erase(o);
  for (const Place& p : places) {
    p.ch->list[p.at].live = false;
    ++p.ch->dead;
  }
  for (const Place& p : places) tidy(*p.ch);
}

bool EventBus::has(const std::string& name, const void* owner) const { return find(name, owner) != nullptr; }

size_t EventBus::count(const std::string& name) const {
  auto c = channels_.find(name);
  return c == channels_.end() ? 0 : c->second.live();
}

void EventBus::dispatch(const std::string& name) {
  auto c = channels_.find(name);
  if (c == channels_.end()) return;
  // Listeners are only erased when no dispatch runs, so the list keeps its
  // first n entries in place; new ones are appended behind them.
  struct Depth {
    EventBus& bus;
    explicit Depth(EventBus& b) : bus(b) { ++bus.depth_; }
    ~Depth() {
      if (--bus.depth_ > 0) return;
      std::vector<Channel*> chans;
      chans.swap(bus.tidy_);
      for (Channel* ch : chans) {
        ch->queued = false;
        bus.tidy(*ch);
      }
    }
  } depth{*this};
  auto& list = c->second.list;
  const size_t n = list.size();
  for (size_t i = 0; i < n; ++i) {
    if (!list[i].live || !list[i].fn) continue;
    Handler fn = list[i].fn;  // the handler may replace or remove itself
    fn();
  }
}

void EventBus::clear() {
  owned_.clear();
  for (auto& [name, ch] : channels_) {
    for (auto& l : ch.list) l.live = false;
    ch.dead = ch.list.size();
    tidy(ch);
  }
}

// Drops the gaps once they outnumber the live listeners (so each removal
// pays for its share of the copy), and only when no dispatch is walking a
// list.
void EventBus::tidy(Channel& ch) {
  if (ch.dead == 0 || ch.dead <= ch.live()) return;
  if (depth_ > 0) {
    if (!ch.queued) tidy_.push_back(&ch);
    ch.queued = true;
    return;
  }
  std::erase_if(ch.list, [](const Listener& l) { return !l.live; });
  for (size_t i = 0; i < ch.list.size(); ++i) placeOn(owned_.find(ch.list[i].owner)->second, &ch)->at = i;
  ch.dead = 0;
}

}  // namespace pq

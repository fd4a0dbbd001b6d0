#include "platform/events.h"

#include <algorithm>

namespace pq {

void EventBus::on(const std::string& name, const void* owner, Handler fn) {
  Channel& ch = channels_[name];
  auto [it, fresh] = ch.at.try_emplace(owner, ch.list.size());
  if (!fresh) {
    ch.list[it->second].fn = std::move(fn);
    return;
  }
  ch.list.push_back({owner, std::move(fn), true});
  owned_[owner].push_back(&ch);
}

// Marks the owner's listener of the channel removed (it must be live).
void EventBus::remove(Channel& ch, const void* owner) {
  auto it = ch.at.find(owner);
  ch.list[it->second].live = false;
  ch.at.erase(it);
  ++ch.dead;
  tidy(ch);
}

void EventBus::off(const std::string& name, const void* owner) {
  auto c = channels_.find(name);
  if (c == channels_.end() || !c->second.at.contains(owner)) return;
  Channel& ch = c->second;
  auto o = owned_.find(owner);
  auto& chans = o->second;
  *std::find(chans.begin(), chans.end(), &ch) = chans.back();
  chans.pop_back();
  if (chans.empty()) owned_.erase(o);
  remove(ch, owner);
}

void EventBus::offAll(const void* owner) {
  auto o = owned_.find(owner);
  if (o == owned_.end()) return;
  std::vector<Channel*> chans = std::move(o->second);
  owned_.erase(o);
  for (Channel* ch : chans) remove(*ch, owner);
}

bool EventBus::has(const std::string& name, const void* owner) const {
  auto c = channels_.find(name);
  return c != channels_.end() && c->second.at.contains(owner);
}

size_t EventBus::count(const std::string& name) const {
  auto c = channels_.find(name);
  return c == channels_.end() ? 0 : c->second.at.size();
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
  for (auto& [name, ch] : channels_) {
    for (auto& l : ch.list) l.live = false;
    ch.at.clear();
    ch.dead = ch.list.size();
    tidy(ch);
  }
  owned_.clear();
}

// Drops the gaps once they outnumber the live listeners (so each removal
// pays for its share of the copy), and only when no dispatch is walking a
// list.
void EventBus::tidy(Channel& ch) {
  if (ch.dead == 0 || ch.dead <= ch.at.size()) return;
  if (depth_ > 0) {
    if (!ch.queued) tidy_.push_back(&ch);
    ch.queued = true;
    return;
  }
  std::erase_if(ch.list, [](const Listener& l) { return !l.live; });
  for (size_t i = 0; i < ch.list.size(); ++i) ch.at[ch.list[i].owner] = i;
  ch.dead = 0;
}

}  // namespace pq

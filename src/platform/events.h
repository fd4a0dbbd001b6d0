// A broadcast bus of named events. Dispatch is synchronous, in the order of
// registration. A listener added during a dispatch is first called by the
// next dispatch of that name; a listener removed during a dispatch is not
// called by the rest of it. Adding, finding and removing a listener cost the
// same however many listen.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace pq {

class EventBus {
 public:
  using Handler = std::function<void()>;
  // One handler per (name, owner); adding again replaces it in place.
  void on(const std::string& name, const void* owner, Handler fn);
  void off(const std::string& name, const void* owner);
  void offAll(const void* owner);
  bool has(const std::string& name, const void* owner) const;
  size_t count(const std::string& name) const;
  void dispatch(const std::string& name);
  void clear();

 private:
  struct Listener {
    const void* owner;
    Handler fn;
    bool live = true;
  };
  // The listeners of one name in registration order; removed ones stay as
  // gaps until no dispatch runs and they outnumber the live ones.
  struct Channel {
    std::vector<Listener> list;
    size_t dead = 0;
    bool queued = false;  // in tidy_
    size_t live() const { return list.size() - dead; }
  };
  // Where an owner listens: the channel and its index in the channel's list.
  struct Place {
    Channel* ch;
    size_t at;
  };
  using Places = std::vector<Place>;
  // Channels are never erased (the names are a small fixed set), so the
  // pointers below stay valid.
  std::unordered_map<std::string, Channel> channels_;
  std::unordered_map<const void*, Places> owned_;  // every live listener, by owner
  std::vector<Channel*> tidy_;  // channels with gaps left by removals during a dispatch
  int depth_ = 0;
  static Place* placeOn(Places& places, const Channel* ch);
  const Place* find(const std::string& name, const void* owner) const;
  void tidy(Channel& ch);
};

}  // namespace pq

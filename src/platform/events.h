// A broadcast bus of named events. Dispatch is synchronous, in the order of
// registration. A listener added during a dispatch is first called by the
// next dispatch of that name; a listener removed during a dispatch is not
// called by the rest of it.
#pragma once

#include <functional>
#include <map>
#include <string>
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
  std::map<std::string, std::vector<Listener>> lists_;
  int depth_ = 0;
  void compact();
};

}  // namespace pq

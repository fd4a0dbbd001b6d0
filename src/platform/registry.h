// Lookup by name: building kinds, sounds and figures register a factory
// under their name and are created from it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/value.h"

namespace pq {

template <class T>
class Registry {
 public:
  using Factory = std::function<std::shared_ptr<T>()>;
  void add(const std::string& name, Factory f) { map_[name] = std::move(f); }
  bool has(const std::string& name) const { return map_.count(name) != 0; }
  // Unknown names are a programming error.
  std::shared_ptr<T> create(const std::string& name) const {
    auto it = map_.find(name);
    if (it == map_.end()) throw ValueError("nothing registered under \"" + name + "\"");
    return it->second();
  }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (auto& [k, v] : map_) out.push_back(k);
    return out;
  }

 private:
  std::map<std::string, Factory> map_;
};

// A request to give released memory back; may do nothing.
void reclaimMemory();

}  // namespace pq

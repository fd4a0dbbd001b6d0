// The common part of the catalogue's self-checks: problems are kept one a
// line, a missing entry is reported where it is looked for, and a value error
// inside a group of checks is reported instead of thrown.
#pragma once

#include <cmath>
#include <sstream>
#include <string>

#include "platform/value.h"

namespace pq::catcheck {

inline bool whole(const Value& v) { return v.isNumber() && std::floor(v.num()) == v.num(); }

class Problems {
 public:
  void fail(const std::string& what) { out_ << what << '\n'; }
  // Problems found elsewhere, each line already ending in a line break.
  void append(const std::string& lines) { out_ << lines; }
  std::string result() const { return out_.str(); }

  // The entry, or nullptr (reported) when it is missing.
  const Value* need(const Value& rec, const std::string& key, const std::string& where) {
    if (!rec.isContainer() || !rec.has(key)) {
      fail(where + ": missing \"" + key + "\"");
      return nullptr;
    }
    return &rec.at(key);
  }

  // Runs one group of checks; a value error inside is reported, not thrown.
  template <class F>
  void section(const char* name, F&& f) {
    try {
      f();
    } catch (const ValueError& e) {
      fail(std::string(name) + ": " + e.what());
    }
  }

 private:
  std::ostringstream out_;
};

}  // namespace pq::catcheck

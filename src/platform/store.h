// A named per-user store holding one serialised value, in the per-user data
// folder. Writes go to a temporary file that is synced and renamed into
// place; the previous file is kept as NAME.json.bak.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/value.h"

namespace pq {

class Store {
 public:
  explicit Store(std::string name);

  enum class ReadResult { Missing, Ok, Damaged };
  // Reads the stored value; Damaged (value untouched) when the file is
  // unreadable or not a saved value.
  ReadResult read(Value& out, std::string* error = nullptr) const;
  // Writes the value; false (old file left whole) when it fails.
  bool write(const Value& v, std::string* error = nullptr);
  // Removes the store's file (the backup is kept).
  bool clear();
  uint64_t sizeBytes() const;
  // Moves an unreadable file aside (NAME.json.damaged-N) so it is never
  // overwritten; returns the new path or "".
  std::string setAside();
  std::string path() const;
  std::string backupPath() const;

  // The folder stores live in: set once at start-up (--user-data), else
  // the per-user data folder of the platform.
  static void setFolder(const std::string& dir);
  static std::string folder();

 private:
  std::string name_;
};

}  // namespace pq

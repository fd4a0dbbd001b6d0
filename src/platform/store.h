// A named per-user store holding one serialised value, in the per-user data
// folder. Writes go to a temporary file that is synced and renamed into
// place; the previous file is kept as NAME.json.bak by a link or a rename,
// never a copy, so keeping it needs no free space.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/value.h"

namespace pq {

class Store {
 public:
  explicit Store(std::string name);

  enum class ReadResult { Missing, Ok, Damaged };
  // Reads the stored value; Damaged (value untouched) when the file is
  // unreadable or not a saved value.
  ReadResult read(Value& out, std::string* error = nullptr) const;
  // Reads the backup, as `read` reads the file.
  ReadResult readBackup(Value& out, std::string* error = nullptr) const;
  // Writes the value; false (old file left whole) when it fails. Something
  // standing at the temporary or backup path does not stop the write: the
  // write then says what it could not do in `note()`.
  bool write(const Value& v, std::string* error = nullptr);
  // What the last write could not do although it wrote the file ("" when
  // it did everything).
  const std::string& note() const { return note_; }
  // Makes the stored file the backup (it leaves the file's place); false
  // with the file left where it is when that fails.
  bool keepAsBackup(std::string* error = nullptr);
  // Puts the backup in the file's place (after the file was set aside);
  // false when there is no backup or it cannot be moved.
  bool promoteBackup(std::string* error = nullptr);
  // Moves the file and the backup to NAME.json.kept-N, out of the way of a
  // different resort's saves; returns the new paths.
  std::vector<std::string> keepAside();
  // Whether a file of this store was ever set aside and is still there.
  bool hasSetAside() const;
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
  std::string note_;
};

}  // namespace pq

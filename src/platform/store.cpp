#include "platform/store.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

namespace pq {

namespace {

std::string& folderSetting() {
  static std::string dir;
  return dir;
}

void setError(std::string* error, const std::string& what) {
  if (error) *error = what;
}

std::string sysError(const std::string& what, const std::string& path, int err) {
  return what + " " + path + ": " + std::strerror(err);
}

bool exists(const std::string& p) {
  struct stat st;
  return ::lstat(p.c_str(), &st) == 0;
}

// Creates the folder and its parents; true when it exists afterwards.
bool makeFolder(const std::string& dir) {
  if (dir.empty()) return false;
  struct stat st;
  if (::stat(dir.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
  size_t cut = dir.find_last_of('/');
  if (cut != std::string::npos && cut > 0) makeFolder(dir.substr(0, cut));
  if (::mkdir(dir.c_str(), 0755) == 0) return true;
  return errno == EEXIST && ::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// What identifies a file's content: its size and modification time as the
// file system reports them, and a hash of its bytes.
struct Fingerprint {
  off_t size = -1;
  struct timespec mtime = {};
  size_t hash = 0;

  bool operator==(const Fingerprint& o) const {
    return size == o.size && mtime.tv_sec == o.mtime.tv_sec && mtime.tv_nsec == o.mtime.tv_nsec && hash == o.hash;
  }
};

Fingerprint fingerprint(const struct stat& st, const std::string& bytes) {
  return {st.st_size, st.st_mtim, std::hash<std::string_view>{}(bytes)};
}

// The last file each store path held that this process wrote or read as a
// good save: a file that still matches needs no parsing to be trusted.
class KnownGood {
 public:
  static void remember(const std::string& path, const Fingerprint& f) {
    std::lock_guard<std::mutex> lock(mutex());
    files()[path] = f;
  }
  static void forget(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex());
    files().erase(path);
  }
  static bool matches(const std::string& path, const Fingerprint& f) {
    std::lock_guard<std::mutex> lock(mutex());
    auto it = files().find(path);
    return it != files().end() && it->second == f;
  }

 private:
  static std::mutex& mutex() {
    static std::mutex m;
    return m;
  }
  static std::unordered_map<std::string, Fingerprint>& files() {
    static std::unordered_map<std::string, Fingerprint> known;
    return known;
  }
};

// Reads a whole file, and its status when `st` is given. Returns 0, or the
// errno of the failure.
int readFile(const std::string& p, std::string& out, struct stat* st = nullptr) {
  int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno;
  out.clear();
  struct stat info;
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0)
    out.reserve(static_cast<size_t>(info.st_size));
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      int err = errno;
      ::close(fd);
      return err;
    }
    if (n == 0) break;
    out.append(buf, static_cast<size_t>(n));
  }
  // The status after the read: a change made meanwhile shows in its time.
  if (st && ::fstat(fd, st) != 0) {
    int err = errno;
    ::close(fd);
    return err;
  }
  ::close(fd);
  return 0;
}

// Writes the bytes to a new file and syncs it; `st` gets its status.
// Returns 0 or an errno.
int writeSynced(const std::string& p, const std::string& bytes, struct stat* st = nullptr) {
  int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return errno;
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      int err = errno;
      ::close(fd);
      return err;
    }
    done += static_cast<size_t>(n);
  }
  if (::fsync(fd) != 0 || (st && ::fstat(fd, st) != 0)) {
    int err = errno;
    ::close(fd);
    return err;
  }
  if (::close(fd) != 0) return errno;
  return 0;
}

void syncFolder(const std::string& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);  // some file systems refuse; the rename has happened anyway
  ::close(fd);
}

// Replaces the backup by the current file, which stays in place.
int refreshBackup(const std::string& current, const std::string& backup) {
  std::string fresh = backup + ".tmp";
  ::unlink(fresh.c_str());
  if (::link(current.c_str(), fresh.c_str()) != 0) {
    // No hard links here: copy the bytes instead.
    std::string bytes;
    if (int err = readFile(current, bytes)) return err;
    if (int err = writeSynced(fresh, bytes)) {
      ::unlink(fresh.c_str());
      return err;
    }
  }
  if (::rename(fresh.c_str(), backup.c_str()) != 0) {
    int err = errno;
    ::unlink(fresh.c_str());
    return err;
  }
  return 0;
}

}  // namespace

Store::Store(std::string name) : name_(std::move(name)) {
  if (name_.empty() || name_.find('/') != std::string::npos || name_ == "." || name_ == "..")
    throw std::invalid_argument("bad store name \"" + name_ + "\"");
}

void Store::setFolder(const std::string& dir) {
  std::string d = dir;
  while (d.size() > 1 && d.back() == '/') d.pop_back();
  folderSetting() = d;
}

std::string Store::folder() {
  std::string& dir = folderSetting();
  if (dir.empty()) {
    if (char* pref = SDL_GetPrefPath("Quillmark", "PalmQuay")) {
      dir = pref;
      SDL_free(pref);
    } else {
      const char* home = std::getenv("HOME");
      dir = std::string(home && *home ? home : ".") + "/.palmquay";
    }
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  }
  return dir;
}

std::string Store::path() const { return folder() + "/" + name_ + ".json"; }
std::string Store::backupPath() const { return path() + ".bak"; }

namespace {

// Reads the file at p; when `out` is given it gets the value, else the bytes
// are only checked. A file this process knows as good is not parsed again
// unless its value is wanted.
Store::ReadResult readStored(const std::string& p, Value* out, std::string* error) {
  std::string bytes;
  struct stat st;
  if (int err = readFile(p, bytes, &st)) {
    if (err == ENOENT || err == ENOTDIR) return Store::ReadResult::Missing;
    setError(error, sysError("cannot read", p, err));
    return Store::ReadResult::Damaged;
  }
  if (bytes.empty()) {
    setError(error, p + " is empty");
    return Store::ReadResult::Damaged;
  }
  const Fingerprint f = fingerprint(st, bytes);
  if (!out && KnownGood::matches(p, f)) return Store::ReadResult::Ok;
  try {
    Value v = Value::fromJson(bytes);
    if (out) *out = std::move(v);
  } catch (const std::exception& e) {
    setError(error, p + " is damaged: " + e.what());
    return Store::ReadResult::Damaged;
  }
  KnownGood::remember(p, f);
  return Store::ReadResult::Ok;
}

}  // namespace

Store::ReadResult Store::read(Value& out, std::string* error) const { return readStored(path(), &out, error); }

bool Store::write(const Value& v, std::string* error) {
  std::string bytes;
  try {
    bytes = v.toJson();
  } catch (const std::exception& e) {
    setError(error, std::string("cannot serialise the value: ") + e.what());
    return false;
  }
  const std::string dir = folder();
  if (!makeFolder(dir)) {
    setError(error, sysError("cannot create the folder", dir, errno));
    return false;
  }
  const std::string p = path();
  const std::string tmp = p + ".tmp";
  struct stat written;
  if (int err = writeSynced(tmp, bytes, &written)) {
    ::unlink(tmp.c_str());
    setError(error, sysError("cannot write", tmp, err));
    return false;
  }
  // Keep the previous save as the backup, unless it is itself unreadable:
  // a damaged file never replaces a good backup.
  if (exists(p) && readStored(p, nullptr, nullptr) == ReadResult::Ok) {
    if (int err = refreshBackup(p, backupPath())) {
      ::unlink(tmp.c_str());
      setError(error, sysError("cannot keep the backup", backupPath(), err));
      return false;
    }
  }
  if (::rename(tmp.c_str(), p.c_str()) != 0) {
    int err = errno;
    ::unlink(tmp.c_str());
    setError(error, sysError("cannot replace", p, err));
    return false;
  }
  KnownGood::remember(p, fingerprint(written, bytes));
  syncFolder(dir);
  return true;
}

bool Store::clear() {
  const std::string p = path();
  KnownGood::forget(p);
  if (::unlink(p.c_str()) == 0) {
    syncFolder(folder());
    return true;
  }
  return errno == ENOENT;
}

uint64_t Store::sizeBytes() const {
  struct stat st;
  if (::stat(path().c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return 0;
  return static_cast<uint64_t>(st.st_size);
}

std::string Store::setAside() {
  const std::string p = path();
  KnownGood::forget(p);
  if (!exists(p)) return "";
  for (int n = 1; n < 100000; ++n) {
    std::string target = p + ".damaged-" + std::to_string(n);
    // link() never replaces an existing file, so no earlier copy is lost.
    if (::link(p.c_str(), target.c_str()) == 0) {
      ::unlink(p.c_str());
      syncFolder(folder());
      return target;
    }
    if (errno == EEXIST) continue;
    // No hard links (or a directory): rename into the first free name.
    if (exists(target)) continue;
    if (::rename(p.c_str(), target.c_str()) == 0) {
      syncFolder(folder());
      return target;
    }
    return "";
  }
  return "";
}

}  // namespace pq

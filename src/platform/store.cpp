#include "platform/store.h"

#include <SDL.h>
#include <dirent.h>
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

// Writes the bytes to the open file and syncs it; `st` gets its status.
// Closes the file. Returns 0 or an errno.
int writeSynced(int fd, const std::string& bytes, struct stat* st = nullptr) {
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

// Opens a new temporary file beside `p`: p.tmp, or a fresh p.tmp-XXXXXX
// when something that is no file (a folder) stands there. `tmp` gets its
// path. Returns the descriptor, or -1 with errno set.
int openTemporary(const std::string& p, std::string& tmp) {
  tmp = p + ".tmp";
  struct stat st;
  if (::lstat(tmp.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) ::unlink(tmp.c_str());  // a stale one, or a link
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd >= 0 || (errno != EEXIST && errno != EISDIR)) return fd;
  std::string unique = p + ".tmp-XXXXXX";
  fd = ::mkostemp(unique.data(), O_CLOEXEC);
  if (fd < 0) return -1;
  ::fchmod(fd, 0644);
  tmp = unique;
  return fd;
}

void syncFolder(const std::string& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);  // some file systems refuse; the rename has happened anyway
  ::close(fd);
}

// Makes `current` the backup without copying it: a hard link renamed over
// the backup (the file stays in its place), or where the file system has no
// links, a rename (`moved`: the file has left its place). Returns 0 or an
// errno, with both files as they were.
int linkBackup(const std::string& current, const std::string& backup, bool& moved) {
  moved = false;
  const std::string fresh = backup + ".tmp";
  struct stat st;
  if (::lstat(fresh.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) ::unlink(fresh.c_str());
  if (::link(current.c_str(), fresh.c_str()) == 0) {
    if (::rename(fresh.c_str(), backup.c_str()) == 0) return 0;
    int err = errno;
    ::unlink(fresh.c_str());
    return err;
  }
  if (::rename(current.c_str(), backup.c_str()) != 0) return errno;
  moved = true;
  return 0;
}

// Moves the file at `from` to the first free name `stem-N`, never over an
// existing file; returns the new path or "".
std::string moveToFreeName(const std::string& from, const std::string& stem) {
  for (int n = 1; n < 100000; ++n) {
    std::string target = stem + "-" + std::to_string(n);
    // link() never replaces an existing file, so no earlier copy is lost.
    if (::link(from.c_str(), target.c_str()) == 0) {
      ::unlink(from.c_str());
      return target;
    }
    if (errno == EEXIST) continue;
    // No hard links (or a folder): rename into the first free name.
    if (exists(target)) continue;
    if (::rename(from.c_str(), target.c_str()) == 0) return target;
    return "";
  }
  return "";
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

Store::ReadResult Store::readBackup(Value& out, std::string* error) const {
  return readStored(backupPath(), &out, error);
}

bool Store::write(const Value& v, std::string* error) {
  note_.clear();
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
  std::string tmp;
  struct stat written;
  int fd = openTemporary(p, tmp);
  if (fd < 0) {
    setError(error, sysError("cannot write", tmp, errno));
    return false;
  }
  if (int err = writeSynced(fd, bytes, &written)) {
    ::unlink(tmp.c_str());
    setError(error, sysError("cannot write", tmp, err));
    return false;
  }
  // Keep the previous save as the backup, unless it is itself unreadable:
  // a damaged file never replaces a good backup. A backup that cannot be
  // kept does not stop the save: the new file replaces the old one whole.
  bool moved = false;
  if (exists(p) && readStored(p, nullptr, nullptr) == ReadResult::Ok) {
    if (int err = linkBackup(p, backupPath(), moved)) note_ = sysError("no backup was kept at", backupPath(), err);
  }
  if (::rename(tmp.c_str(), p.c_str()) != 0) {
    int err = errno;
    ::unlink(tmp.c_str());
    if (moved) ::rename(backupPath().c_str(), p.c_str());
    setError(error, sysError("cannot replace", p, err));
    return false;
  }
  KnownGood::remember(p, fingerprint(written, bytes));
  syncFolder(dir);
  return true;
}

bool Store::keepAsBackup(std::string* error) {
  const std::string p = path();
  if (!exists(p)) return true;
  bool moved = false;
  if (int err = linkBackup(p, backupPath(), moved)) {
    setError(error, sysError("cannot keep the save as the backup", backupPath(), err));
    return false;
  }
  syncFolder(folder());
  return true;
}

bool Store::promoteBackup(std::string* error) {
  const std::string p = path(), bak = backupPath();
  if (!exists(bak)) return false;
  if (exists(p)) {
    setError(error, p + " is still there");
    return false;
  }
  KnownGood::forget(bak);
  if (::rename(bak.c_str(), p.c_str()) != 0) {
    setError(error, sysError("cannot put the backup in place of", p, errno));
    return false;
  }
  syncFolder(folder());
  return true;
}

std::vector<std::string> Store::keepAside() {
  std::vector<std::string> kept;
  const std::string p = path();
  for (const std::string& f : {p, backupPath()}) {
    KnownGood::forget(f);
    if (!exists(f)) continue;
    std::string to = moveToFreeName(f, p + ".kept");
    if (!to.empty()) kept.push_back(to);
  }
  if (!kept.empty()) syncFolder(folder());
  return kept;
}

bool Store::hasSetAside() const {
  DIR* d = ::opendir(folder().c_str());
  if (!d) return false;
  const std::string prefix = name_ + ".json.damaged-";
  bool found = false;
  while (dirent* e = ::readdir(d))
    if (std::string_view(e->d_name).substr(0, prefix.size()) == prefix) {
      found = true;
      break;
    }
  ::closedir(d);
  return found;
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
  std::string target = moveToFreeName(p, p + ".damaged");
  if (!target.empty()) syncFolder(folder());
  return target;
}

}  // namespace pq

// A disk with no room left, for the process: while a DiskFull lives, no
// file can grow (writes fail as on a full disk, with EFBIG), while links,
// renames and removals still work as they do on a full disk.
#pragma once

#include <signal.h>
#include <sys/resource.h>

namespace pq::testdisk {

class DiskFull {
 public:
  DiskFull() {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    oldHandler_ = ::signal(SIGXFSZ, SIG_IGN);  // the write fails instead of the process
    rlimit none{0, saved_.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &none);
  }
  ~DiskFull() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    ::signal(SIGXFSZ, oldHandler_);
  }
  DiskFull(const DiskFull&) = delete;
  DiskFull& operator=(const DiskFull&) = delete;

 private:
  rlimit saved_{};
  sighandler_t oldHandler_ = SIG_DFL;
};

}  // namespace pq::testdisk

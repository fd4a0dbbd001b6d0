/*
 * Filters outside addresses before an opener sees them, and sends form posts over a plain socket.
 * openUrl checks the address, records it and calls the opener that was set; openWithDesktop
 * repeats the check, so it also holds when called directly, and then forks the browser helper.
 * postForm builds the whole request on the caller's thread and leaves the network work to a
 * detached one, so a slow host doesn't stall the caller.
 */
#include "platform/web.h"

#include <fcntl.h>
#include <netdb.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace pq {

namespace {

std::string& lastUrl() {
  static std::string url;
  return url;
}

UrlOpener& opener() {
  static UrlOpener o;
  return o;
}

bool hasControl(const std::string& s) {
  for (unsigned char c : s)
    if (c < 0x20 || c == 0x7F) return true;
  return false;
}

bool startsWithNoCase(const std::string& s, const char* prefix) {
  size_t n = std::strlen(prefix);
  if (s.size() < n) return false;
  for (size_t i = 0; i < n; ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  return true;
}

// An address we are willing to hand to the desktop: http or https, a host,
// and no control characters or spaces.
bool safeAddress(const std::string& a) {
  size_t rest;
  if (startsWithNoCase(a, "http://")) rest = 7;
  else if (startsWithNoCase(a, "https://")) rest = 8;
  else return false;
  if (a.size() <= rest || a[rest] == '/' || hasControl(a)) return false;
  return a.find(' ') == std::string::npos;
}

// Runs the browser helper detached (double fork, so nothing is left to
// reap). A close-on-exec pipe tells whether the helper's exec went through:
// it closes without a byte on success, and carries one when exec failed.
bool launch(const std::string& address) {
  const char* argv[] = {"xdg-open", address.c_str(), nullptr};
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return false;
  pid_t child = ::fork();
  if (child < 0) {
    ::close(fds[0]);
    ::close(fds[1]);
    return false;
  }
  if (child == 0) {
    ::close(fds[0]);
    pid_t helper = ::fork();
    if (helper == 0) {
      int null = ::open("/dev/null", O_RDWR);
      if (null >= 0) {
        ::dup2(null, 0);
        ::dup2(null, 1);
        ::dup2(null, 2);
      }
      ::execvp(argv[0], const_cast<char* const*>(argv));
      char failed = 1;
      (void)!::write(fds[1], &failed, 1);
      ::_exit(127);
    }
    if (helper < 0) {
      char failed = 1;
      (void)!::write(fds[1], &failed, 1);
    }
    ::_exit(0);
  }
  ::close(fds[1]);
  int status;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  char byte;
  ssize_t n;
  // Blocks until a byte comes or each write end is closed: the parent's copy just above, the
  // middle process's when it exits, the helper's by exec. If the parent kept its copy open, a
  // successful start would leave this read waiting.
  while ((n = ::read(fds[0], &byte, 1)) < 0 && errno == EINTR) {
  }
  ::close(fds[0]);
  return n == 0;
}

// Form encoding, byte by byte: "a b&c" becomes "a+b%26c", as & is 0x26, with c >> 4 = 2 and c & 15
// = 6.
std::string urlEncode(const std::string& s) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : s) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

bool validHost(const std::string& h) {
  if (h.empty()) return false;
  for (unsigned char c : h)
    if (!(std::isalnum(c) || c == '.' || c == '-' || c == ':' || c == '[' || c == ']')) return false;
  return true;
}

// Takes its arguments by value because it runs on after postForm has returned. Addresses are tried
// in order until one connects; failures are not reported to anyone.
void sendRequest(std::string host, std::string port, std::string request) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (::getaddrinfo(host.c_str(), port.c_str(), &hints, &found) != 0) return;
  for (addrinfo* a = found; a; a = a->ai_next) {
    int fd = ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
    if (fd < 0) continue;
    timeval tv{3, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    if (::connect(fd, a->ai_addr, a->ai_addrlen) == 0) {
      size_t done = 0;
      while (done < request.size()) {
        // send may take only part of the data, hence the offset. MSG_NOSIGNAL turns a closed peer
        // into an error return instead of a SIGPIPE that would end the process.
        ssize_t n = ::send(fd, request.data() + done, request.size() - done, MSG_NOSIGNAL);
        if (n <= 0) break;
        done += static_cast<size_t>(n);
      }
      // Read a little of the answer so the server sees the request through.
      char buf[512];
      (void)::recv(fd, buf, sizeof buf, 0);
      ::close(fd);
      break;
    }
    ::close(fd);
  }
  ::freeaddrinfo(found);
}

}  // namespace

bool openUrl(const std::string& address) {
  if (!safeAddress(address)) return false;
  // Recorded before the opener is looked at, so it is set even when there is none or the launch
  // fails; a rejected address leaves the old value.
  lastUrl() = address;
  const UrlOpener& o = opener();
  if (!o) return false;
  try {
    return o(address);
  } catch (...) {
    return false;
  }
}

void setUrlOpener(UrlOpener o) { opener() = std::move(o); }

bool openWithDesktop(const std::string& address) { return safeAddress(address) && launch(address); }

const std::string& lastOpenedUrl() { return lastUrl(); }

bool postForm(const std::string& host, const std::string& path,
              const std::vector<std::pair<std::string, std::string>>& fields) {
  std::string h = host;
  if (startsWithNoCase(h, "http://")) h.erase(0, 7);
  while (!h.empty() && h.back() == '/') h.pop_back();
  if (!validHost(h)) return false;
  std::string p = path.empty() ? "/" : path;
  // The path goes straight into the request line, where a space or line break would end it early.
  if (p[0] != '/' || hasControl(p) || p.find(' ') != std::string::npos) return false;

  std::string name = h, port = "80";
  size_t colon = h.rfind(':');
  size_t bracket = h.rfind(']');
  // A colon separates the port only after any closing bracket: "[::1]:8080" gives port 8080, while
  // "[::1]" keeps port 80. The brackets come off below because getaddrinfo takes the bare address;
  // the Host header keeps them.
  if (colon != std::string::npos && (bracket == std::string::npos || colon > bracket)) {
    name = h.substr(0, colon);
    port = h.substr(colon + 1);
    if (port.empty()) return false;
  }
  if (name.size() > 2 && name.front() == '[' && name.back() == ']') name = name.substr(1, name.size() - 2);
  if (name.empty()) return false;

  std::string body;
  for (auto& [k, v] : fields) {
    if (!body.empty()) body += '&';
    body += urlEncode(k) + "=" + urlEncode(v);
  }
  std::string request = "POST " + p + " HTTP/1.0\r\nHost: " + h +
                        "\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                        std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
  try {
    std::thread(sendRequest, name, port, std::move(request)).detach();
  } catch (const std::exception&) {
    return false;
  }
  // True means the thread was started, not that the host was reached.
  return true;
}

// "track-host" reads PALMQUAY_TRACK_HOST. A variable that is set but empty gives "", not the
// fallback.
std::string setting(const std::string& name, const std::string& fallback) {
  std::string var = "PALMQUAY_";
  for (unsigned char c : name) var += std::isalnum(c) ? static_cast<char>(std::toupper(c)) : '_';
  const char* v = std::getenv(var.c_str());
  return v ? std::string(v) : fallback;
}

}  // namespace pq

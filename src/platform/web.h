// Outside links and the one HTTP request.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace pq {

// Opens an address in the user's browser through the page opener. Returns
// whether a launch started: an empty address, one that is not a plain
// http/https address, no opener, or an opener that could not start count
// as failure. Nothing is thrown.
bool openUrl(const std::string& address);
// The last address handed to the opener ("" before any).
const std::string& lastOpenedUrl();

// The page opener: takes a checked address, returns whether it launched.
// There is none until the windowed game sets the desktop's; tests put in
// their own. An empty function means none.
using UrlOpener = std::function<bool(const std::string& address)>;
void setUrlOpener(UrlOpener opener);
// The desktop's URL opener (xdg-open, detached): true once the helper
// itself has started.
bool openWithDesktop(const std::string& address);

// Sends form fields by POST to a host's path, in the background, unless no
// host is set (the default): then nothing is sent. Returns whether it tried.
bool postForm(const std::string& host, const std::string& path,
              const std::vector<std::pair<std::string, std::string>>& fields);

// Settings (addresses of outside pages and the tracking host), from
// environment variables PALMQUAY_<NAME> or their defaults.
std::string setting(const std::string& name, const std::string& fallback = "");

}  // namespace pq

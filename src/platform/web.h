// Outside links and the one HTTP request. Both fail silently.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace pq {

// Opens an address in the user's browser (http/https only; errors ignored).
// Headless runs only record it (lastOpenedUrl).
void openUrl(const std::string& address);
const std::string& lastOpenedUrl();

// Sends form fields by POST to a host's path, in the background, unless no
// host is set (the default): then nothing is sent. Returns whether it tried.
bool postForm(const std::string& host, const std::string& path,
              const std::vector<std::pair<std::string, std::string>>& fields);

// Settings (addresses of outside pages and the tracking host), from
// environment variables PALMQUAY_<NAME> or their defaults.
std::string setting(const std::string& name, const std::string& fallback = "");

}  // namespace pq

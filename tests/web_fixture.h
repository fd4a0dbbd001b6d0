// Outside pages in tests: a recording opener stands in for the desktop's
// (no test ever starts a browser), and the page addresses can be set for a
// test's life.
#pragma once

#include <string>
#include <vector>

#include "env_guard.h"
#include "platform/web.h"

namespace pq::webtest {

using envtest::EnvGuard;

// The addresses the tests use.
inline constexpr const char* kSponsorSite = "https://sponsor.example.org/";
inline constexpr const char* kStudioSite = "https://studio.example.org/";
inline constexpr const char* kSponsorSocial = "https://social.example.org/sponsor";
inline constexpr const char* kStudioSocial = "https://social.example.org/studio";
inline constexpr const char* kStudioVideos = "https://videos.example.org/studio";

// All five page addresses set (or, with set false, all unset).
class PageAddresses {
 public:
  explicit PageAddresses(bool set = true)
      : a_("PALMQUAY_SPONSOR_SITE", set ? kSponsorSite : nullptr),
        b_("PALMQUAY_STUDIO_SITE", set ? kStudioSite : nullptr),
        c_("PALMQUAY_SPONSOR_SOCIAL", set ? kSponsorSocial : nullptr),
        d_("PALMQUAY_STUDIO_SOCIAL", set ? kStudioSocial : nullptr),
        e_("PALMQUAY_STUDIO_VIDEOS", set ? kStudioVideos : nullptr) {}

 private:
  EnvGuard a_, b_, c_, d_, e_;
};

// The page opener while it lives: records each address and answers
// `launches` (true: the launch started).
class RecordingOpener {
 public:
  explicit RecordingOpener(bool launches = true) : launches(launches) {
    setUrlOpener([this](const std::string& address) {
      opened.push_back(address);
      return this->launches;
    });
  }
  ~RecordingOpener() { setUrlOpener({}); }
  RecordingOpener(const RecordingOpener&) = delete;
  RecordingOpener& operator=(const RecordingOpener&) = delete;

  bool launches;
  std::vector<std::string> opened;
};

}  // namespace pq::webtest

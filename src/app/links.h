// The addresses of the outside pages. Each is a setting (PALMQUAY_<NAME>,
// see platform/web.h) with no address built in: unset, no page opens.
#pragma once

#include <string>

namespace pq::links {

std::string sponsorSite();    // sponsor_site
std::string studioSite();     // studio_site
std::string sponsorSocial();  // sponsor_social
std::string studioSocial();   // studio_social
std::string studioVideos();   // studio_videos

}  // namespace pq::links

// Outside pages, the follow bonus and the developer panel's buttons.
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "app/app_research.h"
#include "app/application.h"
#include "app/links.h"
#include "app/live_objects.h"
#include "pack/catalogue.h"
#include "platform/web.h"

namespace pq {

namespace links {
std::string sponsorSite() { return setting("sponsor_site"); }
std::string studioSite() { return setting("studio_site"); }
std::string sponsorSocial() { return setting("sponsor_social"); }
std::string studioSocial() { return setting("studio_social"); }
std::string studioVideos() { return setting("studio_videos"); }
}  // namespace links

namespace {

constexpr int32_t FOLLOW_MONEY = 5000;
constexpr uint32_t FOLLOW_POINTS = 10;

}  // namespace

// ---- Pages ------------------------------------------------------------------------

void Application::gotoSponsorWebsite() { openUrl(links::sponsorSite()); }

void Application::gotoDeveloperWebsite() { openUrl(links::studioSite()); }

void Application::gotoDeveloperYoutube() { openUrl(links::studioVideos()); }

// With bonus, the result is true whenever the page opened, even if the reward was paid earlier,
// because payFollowBonus returns true in that case too. A page that fails to open pays nothing and
// leaves the flag unset.
bool Application::gotoSponsorFB(bool bonus) {
  bool opened = openUrl(links::sponsorSocial());
  return bonus ? opened && payFollowBonus("likeSponsor") : opened;
}

bool Application::gotoDeveloperFB(bool bonus) {
  bool opened = openUrl(links::studioSocial());
  return bonus ? opened && payFollowBonus("likeQM") : opened;
}

bool Application::payFollowBonus(const std::string& flag) {
  // A page already followed in this game pays nothing more.
  if (std::as_const(game)[flag].flag()) return true;
  // Set ahead of the payments, so a further call for the same page stops at the test above.
  game.set(flag, true);
  followD->acceptLike(flag);
  updateRealTime("money", FOLLOW_MONEY, "bonus");
  giveSpecialRP(*this, FOLLOW_POINTS);
  return true;
}

// An unknown page name counts as a failure and plays the same sound as a page that didn't open.
// The developer's page name differs from the flag it sets, likeQM.
bool Application::addOtherBonus(const std::string& page) {
  bool ok = page == "likeSponsor" ? gotoSponsorFB(true) : page == "likeDeveloper" ? gotoDeveloperFB(true) : false;
  PlaySound(ok ? "coin1" : "seat");
  return ok;
}

// ---- The developer panel ------------------------------------------------------------

void Application::ClearStoredData() {
  myCookies.clear();
  adaSave = false;
  if (navigatorX) navigatorX->setText("size_t", std::to_string(myCookies.sizeBytes()) + " byte");
}

void Application::clickNavigatorX(const std::string& name, const std::string& row, const std::string& column) {
  // Looks the tile up under "TILE_" plus the kind, such as TILE_83, and does nothing if the
  // catalogue lacks it.
  auto placeTile = [this](const char* kind) {
    const Value& tiles = serbi().dataOb["Tile"];
    std::string key = std::string("TILE_") + kind;
    if (tiles.has(key)) CreateTemporary("Tile", tiles.at(key), kind);
  };
  if (name == "btn_aspal") {
    placeTile("83");
  } else if (name == "btn_trotoar") {
    placeTile("82");
  } else if (name == "btn_save") {
    SaveData();
  } else if (name == "btn_clear") {
    ClearStoredData();
  } else if (name == "btn_checkout") {
    const Value& guests = std::as_const(game)["visitors"];
    for (const Value& rec : guests.items())
      if (auto* guest = rec["ob"].as<LiveGuest>()) guest->guestCheckOut();
  } else if (name == "sampahBtn") {
    int r = cellNumber(row, ROWS), c = cellNumber(column, COLS);
    if (r >= 0 && c >= 0 && MapSprite) MapSprite->createSampah(r, c);
  }
}

// Accepts one or two digits below the limit and returns -1 for everything else. With a limit of
// 12, "07" gives 7, while "12", "100", "-1" and an empty text give -1.
int Application::cellNumber(const std::string& typed, uint32_t limit) {
  if (typed.empty() || typed.size() > 2) return -1;
  int n = 0;
  for (char ch : typed) {
    if (ch < '0' || ch > '9') return -1;
    n = n * 10 + (ch - '0');
  }
  return static_cast<uint32_t>(n) < limit ? n : -1;
}

void Application::addCheatPlus(uint32_t amount) {
  // The sum is made in 64 bits, so it can't wrap before the cap: 2147483000 + 1000 becomes
  // 2147483647.
  cheatPlus = static_cast<uint32_t>(std::min<uint64_t>(uint64_t{cheatPlus} + amount, INT32_MAX));
}

// Added in 64 bits and capped at the top. cheatPlus is never negative, so no lower cap is needed:
// -500 with 2000 gives 1500.
int32_t Application::moneyWithCheat() const {
  return static_cast<int32_t>(std::min<int64_t>(int64_t{money} + cheatPlus, INT32_MAX));
}

void Application::overNavigatorX() {
  balonD->hiding();
  MousingHide();
}

}  // namespace pq

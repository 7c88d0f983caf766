// Every outbound address and service identifier of the game: configuration
// texts fixed at build time, kept here and nowhere else. The services'
// identifiers name the game at the ad, video-ad and rating services (our own
// placeholder services accept any text); the pages are what the links, the
// walkthrough and the house ads open, and each is checked at compile time to
// be an http(s) address with a host.
#pragma once

#include <array>
#include <string_view>

namespace game::ad_config {

inline constexpr const char* kBannerUnit = "kestrin-banner-bottom-01";
inline constexpr const char* kInterstitialUnit = "kestrin-interstitial-01";
inline constexpr const char* kVideoAppId = "kestrin-video-app-01";
inline constexpr const char* kVideoZone = "kestrin-walkthrough-zone-01";
inline constexpr const char* kStoreAppId = "org.kestrin.roomescape";

// The pages the game can open, told by kind.
enum class Page { EscapeGames, HomePage, PrivacyPolicy, DeveloperPage, OtherGameStore, SoundCredits, Walkthrough, Ratings };

struct PageAddress {
  Page page;
  const char* url;
};

inline constexpr std::array<PageAddress, 8> kPages = {{
    {Page::EscapeGames, "https://kestrin-games.example/escape-games"},
    {Page::HomePage, "https://kestrin-games.example/"},
    {Page::PrivacyPolicy, "https://kestrin-games.example/privacy"},
    {Page::DeveloperPage, "https://store.kestrin-games.example/developer/kestrin-games"},
    {Page::OtherGameStore, "https://store.kestrin-games.example/apps/org.kestrin.lanterncellar"},
    {Page::SoundCredits, "https://kestrin-games.example/credits/sounds"},
    {Page::Walkthrough, "https://kestrin-games.example/walkthrough/kestrin"},
    {Page::Ratings, "https://store.kestrin-games.example/apps/org.kestrin.roomescape/reviews"},
}};

constexpr std::string_view address(Page page) {
  for (const PageAddress& p : kPages)
    if (p.page == page) return p.url;
  return {};
}

// An http: or https: address with a host, and nothing that could end it early.
constexpr bool isWebAddress(std::string_view url) {
  for (char c : url)
    if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
  std::string_view rest;
  if (url.substr(0, 8) == "https://") rest = url.substr(8);
  else if (url.substr(0, 7) == "http://") rest = url.substr(7);
  else return false;
  return !rest.empty() && rest.front() != '/' && rest.front() != '?' && rest.front() != '#';
}

constexpr bool everyPageIsAWebAddress() {
  for (const PageAddress& p : kPages)
    if (!isWebAddress(p.url) || address(p.page) != p.url) return false;
  return true;
}
static_assert(everyPageIsAWebAddress(), "every page must be an http(s) address with a host, listed once");

// The house ads: our own promotion of the maker's other escape games, shown
// where no ad network is; their button opens the escape-games page.
// Texts of the catalog (art/texts.json): the headline and the games' names.
inline constexpr const char* kHouseAdHeadline = "housead.headline";
inline constexpr std::array<const char*, 3> kHouseAdGames = {"promo.game.lantern_cellar", "promo.game.clockmakers_attic",
                                                             "promo.game.frost_mill"};
inline constexpr Page kHouseAdPage = Page::EscapeGames;

}  // namespace game::ad_config

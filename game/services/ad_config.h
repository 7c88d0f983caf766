// The ad service's unit identifiers: configuration texts fixed at build time,
// kept here and nowhere else. They name the game's banner and interstitial
// units at the ad service; the placeholder service accepts any text.
#pragma once

namespace game::ad_config {

inline constexpr const char* kBannerUnit = "kestrin-banner-bottom-01";
inline constexpr const char* kInterstitialUnit = "kestrin-interstitial-01";

}  // namespace game::ad_config

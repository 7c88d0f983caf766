/*
 * Builds a house ad from the game's ad constants; it keeps only a pointer to the browser, which
 * must therefore outlive the ad.
 */
#include "apps/kestrin/house_ad_config.h"

#include "game/services/ad_config.h"

namespace app {

plat::HouseAd houseAd(rt::Browser& browser) {
  namespace config = game::ad_config;
  plat::HouseAd ad;
  ad.headline = rt::Text::of(config::kHouseAdHeadline);
  for (const char* game : config::kHouseAdGames) ad.games.push_back(rt::Text::of(game));
  ad.buttonText = rt::Text::of("housead.button");
  ad.url = std::string(config::address(config::kHouseAdPage));
  ad.browser = &browser;
  return ad;
}

}  // namespace app

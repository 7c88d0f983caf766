/*
 * Fills a plat::HouseAd from game::ad_config, copying the games and the address into it; the
 * browser is kept by pointer and must outlive the ad.
 */
#include "apps/kestrin/house_ad_config.h"

#include "game/services/ad_config.h"

namespace app {

plat::HouseAd houseAd(rt::Browser& browser) {
  namespace config = game::ad_config;
  plat::HouseAd ad;
  ad.headline = config::kHouseAdHeadline;
  ad.games.assign(config::kHouseAdGames.begin(), config::kHouseAdGames.end());
  ad.buttonText = "See the games";
  ad.url = std::string(config::address(config::kHouseAdPage));
  ad.browser = &browser;
  return ad;
}

}  // namespace app

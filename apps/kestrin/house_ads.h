// The house ads of the placeholder ad services (the desktop's and the
// browser's): the maker's other escape games, from the game's one place of
// addresses.
#pragma once

#include "platform/desktop/house_ad.h"
#include "runtime/browser.h"

namespace app {

plat::HouseAd gameHouseAd(rt::Browser& browser);

}  // namespace app

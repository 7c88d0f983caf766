// The house ads of our own ad services, as the programs hand them over: the
// maker's other escape games from the game's one place of addresses, and the
// browser their button opens the page in. Shared by the desktop and web programs.
#pragma once

#include "platform/desktop/house_ad.h"

namespace app {

plat::HouseAd houseAd(rt::Browser& browser);

}  // namespace app

// Opening the game's pages: only the addresses of ad_config, by kind, in a
// new browser window. A page that cannot be opened is a debug line and leaves
// the game as it was.
#pragma once

#include "game/services/ad_config.h"

namespace rt {
class Runtime;
}

namespace game {

void openPage(rt::Runtime& runtime, ad_config::Page page);

}  // namespace game
